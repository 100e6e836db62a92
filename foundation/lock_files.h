// Lock files with stale detection, over QLockFile: the one-copy lock of the
// data folder and the locks beside open documents.
//
// A lock whose owner process is gone (same host) is stale and taken over.
// A lock whose contents cannot be read — a crash between its creation and
// the write of its owner, a full disk, or an empty file — names no owner to
// check; it is stale unless a process holds it (a living owner keeps an
// exclusive flock on its lock file from the moment it makes it) or it was
// made just now (kFreshLockMs: an owner between making and locking it).  A
// living owner keeps its lock however long it runs.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace hlxk {

inline constexpr qint64 kFreshLockMs = 2'000;

enum class LockTake {
  Taken,        // this object now holds the lock
  HeldByOther,  // a living owner (another process, or another lock object) holds it
  Unchecked,    // the lock file could not be made (folder not writable …)
};

// Tries once, without waiting; the lock's folder must exist.
LockTake TakeLockFile(QLockFile& lock);
// Whether a living process holds the lock file (file-system path) locked.
bool LockFileHeld(const QString& path);

// A lock file this process holds, in QLockFile's layout (process id,
// program name, host name, machine and boot ids), so that QLockFile and
// TakeLockFile read its owner.  Where no lock file stands the lock is made
// straight away: created exclusively, flock'ed, its owner written, and not
// synced to the disk (a lock names a living process; after a crash no
// process holds it, and an unreadable one is stale by the rules above).
// Any other case (a lock already there, a folder that takes none) goes
// through TakeLockFile.  Destroying the holder releases the lock.
class THeldLock {
 public:
  // Tries once, without waiting; `held` gets the lock when the answer is
  // Taken.
  static LockTake Take(const QString& path, std::unique_ptr<THeldLock>& held);
  ~THeldLock();
  THeldLock(const THeldLock&) = delete;
  THeldLock& operator=(const THeldLock&) = delete;

 private:
  THeldLock() = default;
  QByteArray path_;  // encoded; the lock made here
  int fd_ = -1;
  std::unique_ptr<QLockFile> taken_;  // or the lock TakeLockFile took
};

}  // namespace hlxk
