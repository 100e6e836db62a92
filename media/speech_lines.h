// The speech lines of pages as the page speech dialog and the list of all
// speech lines show them: the speaker rows (offline voices, the platform's
// voices, a prepared sound file), what a chosen row means, and one line per
// page that speaks.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TDocument;
class TP;

// The speaker row of a prepared sound file ("声音文件").
AnsiString SoundFileSpeakerRow();

// The short name of a platform voice: the last blank-separated word of its
// full name, trimmed, one pair of surrounding parentheses removed.
AnsiString PlatformVoiceShortName(std::string_view fullName);

// The rows of the speaker list: every offline voice (ListTtsVoices), then
// "系统" + short name + "[系统]=" + full name for each platform voice (empty
// names skipped), last SoundFileSpeakerRow().
void SpeakerRows(const TStringList& platformVoices, TStringList& rows);

// What a row of the speaker list stands for.
struct TSpeaker {
  AnsiString voiceId;      // after the first "="
  AnsiString displayName;  // before the first "["
  int type = 0;            // 100 sound file, 2 platform voice, 0 offline voice
};
TSpeaker ReadSpeakerRow(std::string_view row);

// The first row whose display name and voice id equal the page's (ASCII
// case ignored); for type 100 the sound-file row; −1 when none matches.
int FindSpeakerRow(const TStringList& rows, std::string_view voiceId,
                   std::string_view displayName, int type);

// One line per page that has a speech text, in page order (every page
// parsed first): "<display name>-<speed>" TAB "<text>" TAB "<page index
// from 0>".
void PageVoiceLines(TDocument& doc, TStringList& lines);
// The page index at the end of such a line; −1 when there is none.
int PageOfVoiceLine(std::string_view line);

}  // namespace hlxk
