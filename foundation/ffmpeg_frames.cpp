// Listing and clearing the plain files of frame folders.
#include <QFile>

#include "foundation/ffmpeg_commands.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"

namespace hlxk {

namespace {

bool IsPlainFile(const platform::FolderEntry& e) { return !e.isFolder && !e.hidden; }

// An empty folder name gives an empty result without any listing, so the deleting functions then
// remove nothing.
std::vector<platform::FolderEntry> PlainFiles(std::string_view folder, std::string_view mask) {
  std::vector<platform::FolderEntry> files;
  if (folder.empty()) return files;
  for (auto& e : platform::ListFolder(folder, mask))
    if (IsPlainFile(e)) files.push_back(std::move(e));
  return files;
}

void RemoveEntry(std::string_view folder, const platform::FolderEntry& e) {
  // The result of the removal is dropped: a file that cannot be deleted stays, and the caller is
  // not told.
  QFile::remove(FsPathOf(platform::JoinPath(folder, e.name)));
}

}  // namespace

// True also for a folder that still holds subfolders or hidden files, as neither counts here.
bool FolderHasNoFiles(std::string_view folder) { return PlainFiles(folder, "*.*").empty(); }

void DeleteFolderFiles(std::string_view folder) {
  // The listing is complete before the first removal, so deleting cannot disturb it.
  for (const auto& e : PlainFiles(folder, "*.*")) RemoveEntry(folder, e);
}

void DeleteFolderFilesByMask(std::string_view folder, std::string_view mask) {
  for (const auto& e : PlainFiles(folder, mask)) RemoveEntry(folder, e);
}

void ListFilesByMask(std::string_view folder, std::string_view mask, TStringList& list) {
  list.Clear();
  for (const auto& e : PlainFiles(folder, mask)) list.Add(e.name);
}

void ListFilesByExtensions(std::string_view folder, const TStringList& extensions,
                           TStringList& list) {
  // Must be a different object from extensions, which would otherwise be emptied here before it is
  // read.
  list.Clear();
  for (const auto& e : PlainFiles(folder, "*")) {
    const AnsiString ext = platform::ExtractFileExt(e.name);
    if (ext.empty()) continue;
    // Extensions are given without the dot: "a.PNG" yields ".PNG", then "PNG", which matches
    // "png".
    if (IndexOfTextNoCase(ext.substr(1), extensions) >= 0) list.Add(e.name);
  }
}

}  // namespace hlxk
