// Reading, sizing, numbering and listing files and folders.
#include "foundation/work_files.h"

#include <filesystem>
#include <system_error>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {

namespace {

// Only ext is lowered, so the names passed in must be lower case already.
bool ExtIn(std::string_view ext, std::initializer_list<std::string_view> names) {
  const AnsiString e = LowerAscii(ext);
  for (std::string_view n : names)
    if (e == n) return true;
  return false;
}

// The first entry matching the path's name in its folder (any attribute).
bool FirstEntry(std::string_view path, platform::FolderEntry& entry) {
  const AnsiString name = platform::ExtractFileName(path);
  // A path ending in a separator has no name to look for and counts as no match.
  if (name.empty()) return false;
  const auto entries = platform::ListFolder(platform::ExtractFileDir(path), name);
  if (entries.empty()) return false;
  entry = entries.front();
  return true;
}

}  // namespace

AnsiString ReadTextFile(std::string_view path) { return FileToText(path); }

bool SaveTextFile(std::string_view path, std::string_view bytes) {
  return platform::WriteWholeFile(path, bytes).ok;
}

double FileSizeReal(std::string_view path) {
  platform::FolderEntry e;
  if (!FirstEntry(path, e)) return 0;
  // A double holds whole numbers exactly up to 2 to the power of 53, so files beyond the 32-bit
  // range keep their exact size.
  return static_cast<double>(e.size);
}

double FolderSize(std::string_view folder) {
  double total = 0;
  // Hidden and system entries are asked for explicitly, as they count towards the total too.
  // FollowSymlinks is left out, so the walk does not enter linked folders and cannot run in
  // circles.
  QDirIterator it(platform::ModelToQPath(folder), QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    const QFileInfo info = it.fileInfo();
    // isFile looks through a link at its target, so links need the second test; without it a
    // linked file would add its target's size.
    if (info.isFile() && !info.isSymLink()) total += static_cast<double>(info.size());
  }
  return total;
}

AnsiString FreeNumberedName(std::string_view path) {
  const AnsiString ext = platform::ExtractFileExt(path);
  const AnsiString stem(path.substr(0, path.size() - ext.size()));
  // "clip.mp4" is tried as "clip1.mp4", then "clip2.mp4" and so on. Nothing is created here, so
  // asking again before the file is written gives the same name.
  for (int n = 1; n < 1000; ++n) {
    AnsiString name = stem + IntToText(n) + ext;
    if (!platform::FileExists(name)) return name;
  }
  return stem + "1000" + ext;
}

AnsiString InsertBeforeExt(std::string_view name, std::string_view text) {
  return SplitBeforeLast(".", name) + AnsiString(text) + "." + SplitAfterLast(".", name);
}

int PathKind(std::string_view path) {
  if (path.empty()) return -1;
  // Folders go first, because the test below is true for them as well and would answer 1.
  if (platform::DirectoryExists(path)) return 2;
  const QFileInfo info(platform::ModelToQPath(path));
  // exists follows a link and is false when the target is gone; isSymLink still reports such a
  // link as 1.
  if (info.exists() || info.isSymLink()) return 1;
  return -1;
}

bool RenameFileReplacing(std::string_view oldPath, std::string_view newPath) {
  if (oldPath.empty() || newPath.empty()) return false;
  std::error_code error;
  // With the error argument a failure is returned instead of thrown. A move to another file system
  // fails here, since this call does not copy, unlike the file branch of RenamePath.
  std::filesystem::rename(platform::ModelToFsPath(oldPath), platform::ModelToFsPath(newPath), error);
  return !error;
}

bool RenamePath(std::string_view oldPath, std::string_view newPath) {
  if (oldPath.empty() || newPath.empty()) return false;
  const QString from = platform::ModelToQPath(oldPath);
  const QString to = platform::ModelToQPath(newPath);
  const QFileInfo info(from);
  // Both tests come before any change, so a missing source or a taken target leaves everything as
  // it was.
  if (!info.exists() || QFileInfo::exists(to)) return false;
  // A file may move to another file system (copied, then removed); a folder
  // is renamed in place.
  return info.isDir() ? QDir().rename(from, to) : QFile::rename(from, to);
}

AnsiString WindowsTempPath() {
  AnsiString path = platform::QPathToModel(QDir::tempPath());
  if (path.empty() || path.back() != '\\') path += '\\';
  return path;
}

AnsiString FlattenPathName(std::string_view text) {
  AnsiString out(text);
  for (char& c : out)
    if (c == '.' || c == '/' || c == ':' || c == '\\') c = '_';
  return out;
}

int ListFilePathsByExt(std::string_view folder, std::string_view extension, TStringList& list) {
  // The list is emptied before the folder is read, so the returned count covers this folder alone,
  // and a folder without matches leaves an empty list.
  list.Clear();
  const AnsiString mask = extension.empty() ? AnsiString("*.*") : "*." + AnsiString(extension);
  // The separator is added again for each entry, so one at the end of the folder is taken off
  // first to avoid a doubled "\".
  const AnsiString dir = StripTrailingBackslash(folder);
  for (const auto& e : platform::ListFolder(folder, mask))
    if (!e.isFolder && !e.hidden) list.Add(dir + "\\" + e.name);
  return list.Count();
}

bool IsPictureExt(std::string_view ext) { return ExtIn(ext, {"png", "jpg", "jpeg", "gif", "bmp"}); }
bool IsSoundExt(std::string_view ext) { return ExtIn(ext, {"mp3", "wav", "m4a"}); }
bool IsVideoExt(std::string_view ext) { return ExtIn(ext, {"mp4", "avi"}); }

}  // namespace hlxk
