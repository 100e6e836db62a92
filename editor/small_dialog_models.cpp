/*
 * Computes what the dialogs show or pass on, mostly as functions that depend on their arguments
 * alone. The file search is the exception: it walks the disk, and it uses the same matching rule
 * for names and for file contents. The ffmpeg box only builds a command here; running it is left
 * to the caller.
 */
#include "editor/small_dialog_models.h"

#include <QFileInfo>
#include <QProcess>
#include <cmath>
#include <string>
#include <utility>

#include "foundation/pinyin_initials.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

// An empty query matches every text, because find reports it at position 0. The pinyin table is
// built once, at the first call, and kept for the later ones.
bool MatchesNameOrInitials(std::string_view query, std::string_view text) {
  static const TGetHZ_PY pinyin;
  const AnsiString q = UpperAscii(query);
  const AnsiString t = UpperAscii(text);
  return t.find(q) != AnsiString::npos || pinyin.PinyinInitials(t).find(q) != AnsiString::npos;
}

void SearchFilesRecursive(std::string_view folder, std::string_view query, TStringList& list,
                          bool contents, int limit, const std::function<void()>& step) {
  // Checked only on entering a folder, so a folder already begun is finished: one with 3000
  // matches adds them all despite a limit of 1000. With exactly 1000 entries the next folder is
  // still searched.
  if (list.Count() > limit) return;
  for (const platform::FolderEntry& e : platform::ListFolder(folder)) {
    const AnsiString path = AnsiString(folder) + "\\" + e.name;
    if (e.isFolder) {
      if (MatchesNameOrInitials(query, e.name)) list.Add(path);
      if (step) step();
      // A link may point back to a folder above it, and following it could recurse without end.
      // The link itself is still listed when its name matches.
      if (!QFileInfo(platform::ModelToQPath(path)).isSymLink())
        SearchFilesRecursive(path, query, list, contents, limit, step);
      continue;
    }
    if (MatchesNameOrInitials(query, e.name)) {
      // A matching name settles the file, so its text is not read and it is listed only once.
      list.Add(path);
    } else if (contents) {
      const AnsiString ext = platform::ExtractFileExt(e.name);
      for (const char* t : {".txt", ".g", ".pas", ".php"})
        if (EqualsNoCase(ext, t)) {
          if (MatchesNameOrInitials(query, ReadTextFile(path))) list.Add(path);
          break;
        }
    }
  }
}

AnsiString ChosenCommand(std::string_view line) {
  return !line.empty() && line[0] == '[' ? AnsiString() : AnsiString(line);
}

AnsiString NamedPathPreview(std::string_view folder, std::string_view name) {
  const AnsiString n = Trim(name);
  if (folder.empty() || n.empty()) return {};
  return AnsiString(folder) + "\\" + n;
}

// "1.5,2;-0.5,3" gives {1, 2} and {-1, 3}: the comma stores x, the semicolon completes the point,
// and the last one is completed after the loop. A number ended by ";" with no x pending is
// dropped, and in "1,2,3;" the second comma replaces x, giving {2, 3}.
std::vector<TPoint> ParseDebugPoints(std::string_view text) {
  std::vector<TPoint> points;
  AnsiString number;
  bool xPending = false;
  int x = 0;
  const auto value = [&number] { return static_cast<int>(std::floor(TextToReal(Trim(number)))); };
  for (char c : text) {
    if (c == ',') {
      x = value();
      xPending = true;
      number.clear();
    } else if (c == ';') {
      if (xPending) points.push_back({x, value()});
      xPending = false;
      number.clear();
    } else {
      number += c;
    }
  }
  if (xPending && !Trim(number).empty()) points.push_back({x, value()});
  return points;
}

AnsiString NextSearchDrive(std::string_view current, const TStringList& drives) {
  if (drives.Empty()) return {};
  for (int i = 0; i < drives.Count(); ++i)
    if (EqualsNoCase(drives[i], current)) return drives[(i + 1) % drives.Count()];
  return drives[0];
}

AnsiString ThousandsText(uint64_t n) {
  if (n == 0) return {};
  const std::string digits = std::to_string(n);
  AnsiString out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where a multiple of three digits remains: 1234567 gets one before index 1 and
    // one before index 4, giving 1,234,567. The test for i > 0 keeps 123456 from starting with a
    // comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

TStringList MemoryStatusLines(const platform::TMemoryStatus& s) {
  TStringList lines;
  lines.Add("内存使用百分比："_gbk + IntToText(s.load) + "%");
  const std::pair<const char*, uint64_t> rows[] = {
      {"实际内存总字节数 ：", s.physTotal},   {"可用的实际内存字节数：", s.physAvail},
      {"分页文件总字节数 ：", s.pageTotal},   {"分页文件可用字节数 ：", s.pageAvail},
      {"虚拟内存的总字节数 ：", s.virtTotal}, {"可用的虚拟内存字节数：", s.virtAvail}};
  // The captions are UTF-8 literals and are converted to match the GBK text of the lines. A figure
  // of 0 leaves its caption with nothing after it.
  for (const auto& [caption, bytes] : rows) lines.Add(platform::Utf8ToGbk(caption) + ThousandsText(bytes));
  return lines;
}

int MemoryGauge(uint64_t available, uint64_t total) {
  if (total == 0) return 0;
  // Shows the share in use: 4 available of 16 gives 75. Without the conversion to double the
  // integer division would give 0, and so 100.
  return static_cast<int>(std::lround((1.0 - static_cast<double>(available) / static_cast<double>(total)) * 100));
}

bool FfmpegBoxCommand(std::string_view typed, CommandLine& command) {
  QStringList words = QProcess::splitCommand(platform::GbkToQString(AnsiString(typed)));
  if (words.isEmpty()) return false;
  // Only the program word is lower-cased, for the comparison; the arguments keep their case, which
  // matters for options and file names.
  const QString program = words.takeFirst().toLower();
  if (program != QLatin1String("ffmpeg") && program != QLatin1String("ffmpeg.exe")) return false;
  // Assigned only after the checks, so a refused line leaves the caller's command as it was.
  command = CommandLine(QStringLiteral("ffmpeg"));
  command.args = words;
  return true;
}

}  // namespace hlxk
