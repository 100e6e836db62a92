/*
 * Writes and opens files below one folder, which the constructor opens and holds as a descriptor.
 * Each operation works on a duplicate of it and goes down one name at a time with openat and
 * O_NOFOLLOW, so a renamed or replaced parent path does not redirect it. Writing fills a temporary
 * file beside the target and renames it at the end; reading hands back an open descriptor.
 * CreateFreshFile stands apart and takes a whole path.
 */
#include "platform/contained_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk::platform {

namespace {

using namespace hlxk::literals;

constexpr std::int64_t kChunk = 256 * 1024;

// Closes a descriptor when it goes out of scope.
struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int release() {
    const int f = fd;
    fd = -1;
    return f;
  }
};

bool WriteAllFd(int fd, const char* data, std::int64_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes sets no errno, yet the caller reads it for the reason.
      if (n == 0) errno = ENOSPC;
      return false;
    }
    data += n;
    size -= n;
  }
  return true;
}

// Looks at the entry itself, so a link whose target is gone counts too.
bool IsLinkAt(int dirFd, const std::string& name) {
  struct stat st {};
  return ::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
}

// The entry's spelling on disk when it exists in another letter case.
std::string Spelled(const std::string& dirPath, const std::string& name) {
  const std::string real = FindFileNoCase(dirPath, name);
  // With no match the given name is kept, so that new entries can be created.
  return real.empty() ? name : real;
}

}  // namespace


ContainedFolder::ContainedFolder(const std::string& fsFolder) : path_(fsFolder) {
  // A failure leaves fd_ negative, which each operation reports when it is called.
  fd_ = ::open(fsFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

ContainedFolder::~ContainedFolder() {
  if (fd_ >= 0) ::close(fd_);
}

bool ContainedFolder::WriteFile(const std::vector<std::string>& parts, bool makeFolders, std::int64_t size,
                                const Source& source, AnsiString& reason) const {
  if (fd_ < 0) {
    reason = "目标文件夹无法打开"_gbk;
    return false;
  }
  if (parts.empty()) {
    reason = "文件名为空"_gbk;
    return false;
  }
  Fd dir(::dup(fd_));
  // The path serves only to look up spellings; opening goes through the descriptors.
  std::string dirPath = path_;
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    const std::string name = Spelled(dirPath, parts[i]);
    int child = ::openat(dir.fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (child < 0 && errno == ENOENT && makeFolders) {
      // EEXIST is accepted because someone else may have made the folder meanwhile. The second
      // openat still refuses a link or a plain file there.
      if (::mkdirat(dir.fd, name.c_str(), 0777) != 0 && errno != EEXIST) {
        reason = WriteReason(errno);
        return false;
      }
      child = ::openat(dir.fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    if (child < 0) {
      // O_NOFOLLOW on a link answers ELOOP, or ENOTDIR with O_DIRECTORY.
      reason = WriteReason(IsLinkAt(dir.fd, name) ? ELOOP : errno);
      return false;
    }
    ::close(dir.release());
    dir.fd = child;
    dirPath += "/" + name;
  }

  const std::string leaf = Spelled(dirPath, parts.back());
  std::string temp;
  int out = -1;
  for (int attempt = 0; attempt < 16 && out < 0; ++attempt) {
    // With O_EXCL a name in use is never opened, only tried again under a new number; other errors
    // end the loop.
    temp = ".restore-" + std::to_string(QRandomGenerator::global()->generate64()) + ".tmp";
    out = ::openat(dir.fd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (out < 0 && errno != EEXIST) break;
  }
  if (out < 0) {
    reason = WriteReason(errno);
    return false;
  }
  Fd file(out);
  std::vector<char> buf(static_cast<size_t>(std::min(size, kChunk)));
  bool ok = true;
  int error = 0;
  while (ok && size > 0) {
    // The source may give less than asked. A size of 600 KiB is asked for as 256, 256 and 88 when
    // each request is met in full.
    const std::int64_t got = source(buf.data(), std::min<std::int64_t>(size, kChunk));
    if (got <= 0) {
      ok = false;
      reason = "压缩包数据不完整"_gbk;
      break;
    }
    if (!WriteAllFd(file.fd, buf.data(), got)) {
      ok = false;
      error = errno;
    }
    size -= got;
  }
  // The data must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  if (ok && ::fsync(file.fd) != 0) {
    ok = false;
    error = errno;
  }
  // Some file systems report a failed write only at close. Releasing first keeps Fd from closing
  // the number twice.
  if (::close(file.release()) != 0 && ok) {
    ok = false;
    error = errno;
  }
  // The rename swaps the file in as one step. A link at the target name is itself replaced, and
  // what it points to stays as it was.
  if (ok && ::renameat(dir.fd, temp.c_str(), dir.fd, leaf.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlinkat(dir.fd, temp.c_str(), 0);
    // Zero means the source ran short and the reason is already set.
    if (error != 0) reason = WriteReason(error);
  }
  return ok;
}

// On success the caller owns the descriptor and must close it; -1 means failure.
int ContainedFolder::OpenFileForReading(const std::vector<std::string>& parts,
                                        AnsiString& reason) const {
  if (fd_ < 0) {
    reason = "文件夹无法打开"_gbk;
    return -1;
  }
  if (parts.empty()) {
    reason = "文件名为空"_gbk;
    return -1;
  }
  Fd dir(::dup(fd_));
  std::string dirPath = path_;
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    const std::string name = Spelled(dirPath, parts[i]);
    const int child = ::openat(dir.fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (child < 0) {
      reason = WriteReason(IsLinkAt(dir.fd, name) ? ELOOP : errno);
      return -1;
    }
    ::close(dir.release());
    dir.fd = child;
    dirPath += "/" + name;
  }
  const std::string leaf = Spelled(dirPath, parts.back());
  // O_NONBLOCK keeps the open from waiting on a pipe with no writer; the check on the opened
  // descriptor then turns it away.
  Fd file(::openat(dir.fd, leaf.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
  if (file.fd < 0) {
    reason = WriteReason(IsLinkAt(dir.fd, leaf) ? ELOOP : errno);
    return -1;
  }
  struct stat st {};
  if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    reason = WriteReason(EISDIR);
    return -1;
  }
  return file.release();
}

int CreateFreshFile(const std::string& fsPath, AnsiString& reason) {
  struct stat st {};
  // lstat sees a link itself, so unlink removes the link and not its target.
  if (::lstat(fsPath.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      reason = WriteReason(EISDIR);
      return -1;
    }
    if (::unlink(fsPath.c_str()) != 0) {
      reason = WriteReason(errno);
      return -1;
    }
  }
  // O_EXCL makes this fail if the name has come back since the unlink. The old file is gone even
  // then.
  const int fd = ::open(fsPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) reason = WriteReason(errno);
  return fd;
}

}  // namespace hlxk::platform
