#include "editor/small_dialog_models.h"

#include <QFileInfo>
#include <cmath>

#include "foundation/pinyin_initials.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/paths.h"

namespace hlxk {

bool MatchesNameOrInitials(std::string_view query, std::string_view text) {
  static const TGetHZ_PY pinyin;
  const AnsiString q = UpperAscii(query);
  const AnsiString t = UpperAscii(text);
  return t.find(q) != AnsiString::npos || pinyin.PinyinInitials(t).find(q) != AnsiString::npos;
}

void SearchFilesRecursive(std::string_view folder, std::string_view query, TStringList& list,
                          bool contents, int limit, const std::function<void()>& step) {
  if (list.Count() > limit) return;
  for (const platform::FolderEntry& e : platform::ListFolder(folder)) {
    const AnsiString path = AnsiString(folder) + "\\" + e.name;
    if (e.isFolder) {
      if (MatchesNameOrInitials(query, e.name)) list.Add(path);
      if (step) step();
      if (!QFileInfo(platform::ModelToQPath(path)).isSymLink())
        SearchFilesRecursive(path, query, list, contents, limit, step);
      continue;
    }
    if (MatchesNameOrInitials(query, e.name)) {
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

}  // namespace hlxk
