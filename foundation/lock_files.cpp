#include "foundation/lock_files.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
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

}  // namespace hlxk
