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

}  // namespace hlxk
