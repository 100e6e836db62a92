/*
 * Decides which file a program may reach through a name it gives. Relative names are joined to the
 * base folder, full ones must lie in a listed folder, and a refusal is an empty string. The tests
 * work on the text alone and never look at the disk.
 */
#include "textlang/script_paths.h"

#include "foundation/text_helpers.h"
#include "platform/paths.h"

namespace hlxk {

bool PathClimbsOut(std::string_view name) {
  std::string_view part;
  size_t start = 0;
  // Runs one step past the end so the last part is tested too: "a\.." is caught at i == 4, while
  // "a..b" is one ordinary part and passes.
  for (size_t i = 0; i <= name.size(); ++i) {
    if (i == name.size() || name[i] == '\\' || name[i] == '/') {
      part = name.substr(start, i - start);
      if (part == "..") return true;
      start = i + 1;
    }
  }
  return name == "." || name == "..";
}

bool PathInsideFolder(std::string_view folder, std::string_view pathText) {
  // "/" and "\" alike ("/" is never the second byte of a GBK character).
  const AnsiString path = ReplaceChar(pathText, '/', '\\');
  AnsiString f = ReplaceChar(folder, '/', '\\');
  while (!f.empty() && (f.back() == '\\' || f.back() == '/')) f.pop_back();
  if (f.empty() || PathClimbsOut(path)) return false;
  const AnsiString dir = platform::ExtractFileDir(path);
  // The separator check keeps sibling folders out: for "C:\work", the directory "C:\work2" matches
  // seven characters but has "2" next.
  return EqualsNoCase(dir, f) ||
         (dir.size() > f.size() && EqualsNoCase(std::string_view(dir).substr(0, f.size()), f) &&
          (dir[f.size()] == '\\' || dir[f.size()] == '/'));
}

namespace {

bool IsFullPath(std::string_view name) {
  return !name.empty() &&
         (name[0] == '\\' || name[0] == '/' || (name.size() > 1 && name[1] == ':'));
}

}  // namespace

AnsiString ProgramFilePathFor(std::string_view name, std::string_view baseFolder,
                           const std::vector<AnsiString>& folders) {
  const AnsiString trimmed = Trim(name);
  if (trimmed.empty() || PathClimbsOut(trimmed)) return {};
  if (!IsFullPath(trimmed)) return baseFolder.empty() ? AnsiString() : platform::JoinPath(baseFolder, trimmed);
  for (const AnsiString& folder : folders)
    if (PathInsideFolder(folder, trimmed)) return trimmed;
  return {};
}

}  // namespace hlxk
