#include "foundation/lock_files.h"

#include <QFile>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace hlxk {

namespace {

// Whether a process holds the lock file under its lock: a living owner
// (QLockFile) keeps an exclusive flock on it from its creation on.
bool LockFileHeld(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

}  // namespace

LockTake TakeLockFile(QLockFile& lock) {
  lock.setStaleLockTime(0);
  if (lock.tryLock(0)) return LockTake::Taken;
  if (lock.error() != QLockFile::LockFailedError) return LockTake::Unchecked;
  qint64 pid = 0;
  QString host, app;
  if (!lock.getLockInfo(&pid, &host, &app) && !LockFileHeld(lock.fileName()) && lock.removeStaleLockFile() &&
      lock.tryLock(0)) {
    return LockTake::Taken;
  }
  return LockTake::HeldByOther;
}

}  // namespace hlxk
