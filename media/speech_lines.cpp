/*
 * Turns voices and speaking pages into rows of text and reads such rows back. SpeakerRows writes
 * the speaker list, ReadSpeakerRow splits one row into voice id, display name and type, and
 * FindSpeakerRow parses row after row until one fits the given voice. PageVoiceLines and
 * PageOfVoiceLine form a second pair: one ends its line with a tab and the page index, the other
 * reads that index back. A separator changed in a writer must be changed in its reader too.
 */
#include "media/speech_lines.h"

#include "document/document_file.h"
#include "document/page.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

AnsiString SoundFileSpeakerRow() { return "声音文件"_gbk; }

AnsiString PlatformVoiceShortName(std::string_view fullName) {
  AnsiString name = Trim(fullName);
  const size_t blank = name.find_last_of(' ');
  if (blank != AnsiString::npos) name = Trim(std::string_view(name).substr(blank + 1));
  // "(Anna)" becomes "Anna". The length test keeps front() and back() off an empty name.
  if (name.size() >= 2 && name.front() == '(' && name.back() == ')') name = name.substr(1, name.size() - 2);
  return name;
}

void SpeakerRows(const TStringList& platformVoices, TStringList& rows) {
  ListTtsVoices(rows);
  for (const AnsiString& full : platformVoices) {
    const AnsiString name = Trim(full);
    if (name.empty()) continue;
    rows.Add("系统"_gbk + PlatformVoiceShortName(name) + "[系统]="_gbk + name);
  }
  rows.Add(SoundFileSpeakerRow());
}

TSpeaker ReadSpeakerRow(std::string_view row) {
  TSpeaker s;
  if (row == SoundFileSpeakerRow()) {
    s.displayName = AnsiString(row);
    s.type = 100;
    return s;
  }
  const size_t eq = row.find('=');
  if (eq != std::string_view::npos) s.voiceId = AnsiString(row.substr(eq + 1));
  // "系统Anna[系统]=Voice Anna" gives the display name "系统Anna", the id "Voice Anna" and type 2.
  // Without "[" the whole row is the display name and the type stays 0.
  const size_t open = row.find('[');
  s.displayName = AnsiString(row.substr(0, open));
  if (open != std::string_view::npos) {
    const size_t close = row.find(']', open);
    const std::string_view kind =
        row.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
    if (kind == "系统"_gbk) s.type = 2;
  }
  return s;
}

int FindSpeakerRow(const TStringList& rows, std::string_view voiceId, std::string_view displayName,
                   int type) {
  for (int i = 0; i < rows.Count(); ++i) {
    if (type == 100) {
      if (rows[i] == SoundFileSpeakerRow()) return i;
      continue;
    }
    const TSpeaker s = ReadSpeakerRow(rows[i]);
    if (s.type != 100 && EqualsNoCase(s.displayName, displayName) && EqualsNoCase(s.voiceId, voiceId))
      return i;
  }
  return -1;
}

void PageVoiceLines(TDocument& doc, TStringList& lines) {
  lines.Clear();
  for (int i = 0; i < doc.PageCount; ++i) {
    TP* page = doc.Page(i);
    if (page == nullptr) continue;
    page->ParseRawText();
    if (page->voice_txt.empty()) continue;
    // The index is the document's, not the line's: when pages 0 and 2 speak, the second line ends
    // in 2.
    lines.Add(page->voice_nameb + "-" + page->voice_speed + "\t" + page->voice_txt + "\t" + IntToText(i));
  }
}

int PageOfVoiceLine(std::string_view line) {
  // The last tab counts, because the spoken text before it may hold tabs of its own.
  const size_t tab = line.find_last_of('\t');
  if (tab == std::string_view::npos) return -1;
  const AnsiString index = Trim(line.substr(tab + 1));
  if (index.empty() || index.find_first_not_of("0123456789") != AnsiString::npos) return -1;
  return TextToInt(index);
}

}  // namespace hlxk
