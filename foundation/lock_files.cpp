#include "foundation/lock_files.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hlxk {

bool LockFileHeld(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

LockTake TakeLockFile(QLockFile& lock) {
  lock.setStaleLockTime(0);
  if (lock.tryLock(0)) return LockTake::Taken;
  if (lock.error() != QLockFile::LockFailedError) return LockTake::Unchecked;
  qint64 pid = 0;
  QString host, app;
  if (!lock.getLockInfo(&pid, &host, &app) && !LockFileHeld(lock.fileName())) {
    const QDateTime modified = QFileInfo(lock.fileName()).lastModified();
    const bool fresh = modified.isValid() && qAbs(modified.msecsTo(QDateTime::currentDateTime())) < kFreshLockMs;
    if (!fresh && lock.removeStaleLockFile() && lock.tryLock(0)) return LockTake::Taken;
  }
  return LockTake::HeldByOther;
}

namespace {

// The owner lines of this process's lock files, as QLockFile writes them;
// the same for every lock, so made once.
const QByteArray& OwnerLines() {
  static const QByteArray lines = [] {
    const qint64 pid = ::getpid();
    // The program's file name, as QLockFile finds it for a process id.
    QByteArray program;
    char target[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", target, sizeof target);
    if (n > 0) {
      program = QByteArray(target, static_cast<qsizetype>(n));
      if (program.endsWith(" (deleted)")) program.chop(10);
      program = program.mid(program.lastIndexOf('/') + 1);
    }
    return QByteArray::number(pid) + '\n' + program + '\n' + QSysInfo::machineHostName().toUtf8() + '\n' +
           QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
  }();
  return lines;
}

bool WriteAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

// A lock file that stands but that no living process holds, taken over in
// place: every owner keeps an exclusive flock on its lock file while it
// lives, so the flock got here decides between two starts that both find
// it, and nothing is unlinked that another could be making.  Not taken
// (false, the file left as it was) when a process holds it, when it is no
// longer the file at the path, when it is a link (a symbolic one, or a
// name more of another file, which writing it would change), when its
// owner is on another host, or when it names no owner and was made just
// now (an owner between making and locking it).  On success `fd` holds the flock and the owner lines.
bool TakeOverStanding(const QByteArray& encoded, int& fd) {
  fd = ::open(encoded.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  const auto refuse = [&fd] {
    ::close(fd);
    fd = -1;
    return false;
  };
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return refuse();
  struct stat opened {}, named {};
  if (::fstat(fd, &opened) != 0 || ::stat(encoded.constData(), &named) != 0 || opened.st_dev != named.st_dev ||
      opened.st_ino != named.st_ino || !S_ISREG(opened.st_mode) || opened.st_nlink != 1)
    return refuse();
  char text[512];
  const ssize_t n = ::pread(fd, text, sizeof text, 0);
  const QList<QByteArray> lines = QByteArray(text, n > 0 ? static_cast<qsizetype>(n) : 0).split('\n');
  bool named_owner = false;
  if (lines.size() >= 3) lines[0].toLongLong(&named_owner);
  if (named_owner) {
    if (lines[2] != QSysInfo::machineHostName().toUtf8()) return refuse();
  } else {
    const QDateTime modified = QDateTime::fromSecsSinceEpoch(opened.st_mtim.tv_sec);
    if (qAbs(modified.msecsTo(QDateTime::currentDateTime())) < kFreshLockMs) return refuse();
  }
  if (::ftruncate(fd, 0) != 0 || !WriteAll(fd, OwnerLines())) return refuse();
  return true;
}

}  // namespace

LockTake THeldLock::Take(const QString& path, std::unique_ptr<THeldLock>& held) {
  held.reset();
  std::unique_ptr<THeldLock> lock(new THeldLock);
  const QByteArray encoded = QFile::encodeName(path);
  const int fd = ::open(encoded.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd >= 0) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && WriteAll(fd, OwnerLines())) {
      lock->path_ = encoded;
      lock->fd_ = fd;
      held = std::move(lock);
      return LockTake::Taken;
    }
    // Made but not held or not written: gone again, and QLockFile decides.
    ::unlink(encoded.constData());
    ::close(fd);
  } else if (errno == EEXIST) {
    int standing = -1;
    if (TakeOverStanding(encoded, standing)) {
      lock->path_ = encoded;
      lock->fd_ = standing;
      held = std::move(lock);
      return LockTake::Taken;
    }
  }
  lock->taken_ = std::make_unique<QLockFile>(path);
  const LockTake take = TakeLockFile(*lock->taken_);
  if (take == LockTake::Taken) held = std::move(lock);
  return take;
}

THeldLock::~THeldLock() {
  if (fd_ >= 0) {
    // Removed while still held, so that no one takes the name in between.
    ::unlink(path_.constData());
    ::close(fd_);
  }
}

}  // namespace hlxk
