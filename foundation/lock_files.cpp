#include "foundation/lock_files.h"

#include <QDateTime>
#include <QFileInfo>

namespace hlxk {

LockTake TakeLockFile(QLockFile& lock) {
  lock.setStaleLockTime(0);
  if (lock.tryLock(0)) return LockTake::Taken;
  if (lock.error() != QLockFile::LockFailedError) return LockTake::Unchecked;
  qint64 pid = 0;
  QString host, app;
  if (!lock.getLockInfo(&pid, &host, &app)) {
    const QDateTime modified = QFileInfo(lock.fileName()).lastModified();
    if (modified.isValid() && qAbs(modified.msecsTo(QDateTime::currentDateTime())) > kUnreadableLockAgeMs &&
        lock.removeStaleLockFile() && lock.tryLock(0)) {
      return LockTake::Taken;
    }
  }
  return LockTake::HeldByOther;
}

}  // namespace hlxk
