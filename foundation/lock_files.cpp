#include "foundation/lock_files.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <climits>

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
