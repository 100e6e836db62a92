// Deleting the contents of a folder tree.
//
// The walk goes through directory handles (openat / unlinkat with
// O_NOFOLLOW), so a symbolic link inside the tree is removed as a link and
// never entered, even when it replaces a folder while the walk runs.
#include "foundation/file_helpers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data_folder.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

namespace fs = std::filesystem;

// The entry names of an open folder, "." and ".." left out.
std::vector<std::string> EntryNames(int dirFd) {
  std::vector<std::string> names;
  const int dupFd = ::dup(dirFd);
  if (dupFd < 0) return names;
  DIR* dir = ::fdopendir(dupFd);
  if (!dir) {
    ::close(dupFd);
    return names;
  }
  ::rewinddir(dir);
  while (dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

// Empties the open folder: files first as they come, sub-folders depth
// first; with removeFolders each emptied sub-folder goes too.
void EmptyFolderAt(int dirFd, dev_t device, bool removeFolders) {
  for (const std::string& name : EntryNames(dirFd)) {
    struct stat st {};
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      // Another file system mounted inside the tree is not part of it.
      if (st.st_dev != device) continue;
      const int sub = ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (sub < 0) continue;
      EmptyFolderAt(sub, device, removeFolders);
      ::close(sub);
      if (removeFolders) ::unlinkat(dirFd, name.c_str(), AT_REMOVEDIR);
    } else {
      ::unlinkat(dirFd, name.c_str(), 0);
    }
  }
}

fs::path Canonical(const std::string& path) {
  std::error_code ec;
  fs::path p = fs::canonical(path, ec);
  return ec ? fs::path() : p;
}

// True when `target` is `inner` itself or one of its parents.
bool Holds(const fs::path& target, const fs::path& inner) {
  if (inner.empty()) return false;
  auto t = target.begin();
  auto d = inner.begin();
  for (; t != target.end() && d != inner.end(); ++t, ++d)
    if (*t != *d) break;
  return t == target.end();
}

// Folders whose contents must never be deleted wholesale: the file-system
// root, the home folder, the data folder, the folder of the program file and
// every folder above those two.
bool IsProtectedFolder(const fs::path& target) {
  if (target.empty() || target == target.root_path()) return true;
  if (const char* home = std::getenv("HOME"); home && *home) {
    if (target == Canonical(home)) return true;
  }
  if (Holds(target, Canonical(platform::DataFolderFsPath()))) return true;
  if (QCoreApplication::instance() != nullptr &&
      Holds(target, Canonical(QCoreApplication::applicationDirPath().toStdString())))
    return true;
  return false;
}

// Returns false when the folder is refused.
}  // namespace

bool DeleteFolderTree(std::string_view folder, bool removeFolders) {
  if (folder.empty()) return true;
  std::string given = platform::ResolveFsPath(folder);
  while (given.size() > 1 && given.back() == '/') given.pop_back();
  struct stat own {};
  if (::lstat(given.c_str(), &own) == 0 && S_ISLNK(own.st_mode)) {
    // The folder is itself a link: the link goes, what it points at stays
    // (emptied in place of it is a new, empty folder of the same name).  A
    // link to a folder that must never be emptied is refused as that folder.
    const fs::path to = Canonical(given);  // empty for a link that leads nowhere
    if (!to.empty() && IsProtectedFolder(to)) return false;
    ::unlink(given.c_str());
    if (!removeFolders) ::mkdir(given.c_str(), 0777);
    return true;
  }
  const fs::path target = Canonical(given);
  if (target.empty()) return true;  // nothing there
  if (IsProtectedFolder(target)) return false;
  const int fd = ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  struct stat st {};
  if (::fstat(fd, &st) == 0) EmptyFolderAt(fd, st.st_dev, removeFolders);
  ::close(fd);
  if (removeFolders) ::rmdir(target.c_str());
  return true;
}

}  // namespace hlxk
