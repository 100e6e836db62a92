// Lock files this process makes itself: read by QLockFile as QLockFile's
// own, held until released, and refused where another owner holds them;
// one left behind by an owner that is gone is taken over in place.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <memory>

#include "foundation/lock_files.h"

namespace hlxk {
namespace {

// A file that cannot be opened reads as empty, the same as an empty file.
QByteArray Content(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(HeldLockTest, NamesItsOwnerAsQLockFileDoesAndIsHeldUntilReleased) {
  QTemporaryDir dir;
  const QString ours = dir.filePath(QStringLiteral(".a.hl.lock"));
  const QString qts = dir.filePath(QStringLiteral(".b.hl.lock"));
  std::unique_ptr<THeldLock> held;
  ASSERT_EQ(THeldLock::Take(ours, held), LockTake::Taken);
  ASSERT_TRUE(held);
  {
    QLockFile reference(qts);
    // The reference lock uses a second path because the first is already held. It lives only in
    // this block and is released at its end.
    ASSERT_TRUE(reference.tryLock(0));
    // The same owner lines, byte for byte, as QLockFile writes for this process.
    EXPECT_EQ(Content(ours), Content(qts));
  }
  QLockFile other(ours);
  // A stale time of 0 turns off taking over by age, so the refusal below rests on the owner alone.
  other.setStaleLockTime(0);
  EXPECT_FALSE(other.tryLock(0));
  EXPECT_EQ(other.error(), QLockFile::LockFailedError);
  std::unique_ptr<THeldLock> second;
  // The same process is refused as well: a lock belongs to the object that took it, not to the
  // process.
  EXPECT_EQ(THeldLock::Take(ours, second), LockTake::HeldByOther);
  EXPECT_FALSE(second);
  EXPECT_TRUE(LockFileHeld(ours));

  // Destroying the object is the release. It also removes the file, after which the path can be
  // taken again.
  held.reset();
  EXPECT_FALSE(QFile::exists(ours));
  EXPECT_EQ(THeldLock::Take(ours, second), LockTake::Taken);
}

TEST(HeldLockTest, ALockQLockFileHoldsOrAFolderWithoutRoomIsNotTaken) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral(".c.hl.lock"));
  QLockFile qt(path);
  ASSERT_TRUE(qt.tryLock(0));
  std::unique_ptr<THeldLock> held;
  EXPECT_EQ(THeldLock::Take(path, held), LockTake::HeldByOther);
  qt.unlock();
  EXPECT_EQ(THeldLock::Take(path, held), LockTake::Taken);
  held.reset();

  // The lock file cannot be created in a folder that does not exist. That gives Unchecked, so a
  // caller can tell it from a lock somebody holds.
  EXPECT_EQ(THeldLock::Take(dir.filePath(QStringLiteral("missing/.d.hl.lock")), held), LockTake::Unchecked);
  EXPECT_FALSE(held);
}

// ASSERT needs a void function and leaves only this helper, not the calling test. The bytes are on
// the disk on return, since the QFile closes as it goes out of scope.
void Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// ReadWrite opens without truncating, so the content stays and only the modification time moves
// back, by 3600 seconds or one hour.
void MakeOld(const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
}

TEST(HeldLockTest, ALockLeftByAGoneOwnerIsTakenOverInPlace) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral(".e.hl.lock"));
  // A process id means something only on its own host, so the cases pair the same id once with
  // this host's name and once with another.
  const QByteArray host = QSysInfo::machineHostName().toUtf8();
  std::unique_ptr<THeldLock> held;
  // Declared outside the block because the link cases further down compare against it too.
  QByteArray ours;
  {
    // The reference lines of this process, as QLockFile writes them.
    QLockFile reference(dir.filePath(QStringLiteral(".ref.lock")));
    ASSERT_TRUE(reference.tryLock(0));
    ours = Content(reference.fileName());
    struct Case {
      const char* what;
      QByteArray content;
      bool old;
      LockTake expected;
    } cases[] = {
        {"an owner that is gone, same host", "999999999\nhlxk\n" + host + "\n", false, LockTake::Taken},
        {"no owner named, long ago", "", true, LockTake::Taken},
        {"no owner named, just now", "", false, LockTake::HeldByOther},
        {"garbage, just now", "not a lock", false, LockTake::HeldByOther},
        {"an owner on another host", "999999999\nhlxk\nsome-other-host-" + host + "\n", false, LockTake::HeldByOther},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      Write(path, c.content);
      // Has to follow Write, which would set a fresh modification time again.
      if (c.old) MakeOld(path);
      EXPECT_EQ(THeldLock::Take(path, held), c.expected);
      EXPECT_EQ(held != nullptr, c.expected == LockTake::Taken);
      if (held) {
        EXPECT_EQ(Content(path), ours) << "the owner lines replace the old ones";
        EXPECT_TRUE(LockFileHeld(path));
        std::unique_ptr<THeldLock> second;
        EXPECT_EQ(THeldLock::Take(path, second), LockTake::HeldByOther);
        held.reset();
        EXPECT_FALSE(QFile::exists(path));
      } else {
        EXPECT_EQ(Content(path), c.content) << "a lock not taken is left as it was";
      }
      // A refused lock file is still there and must not reach the next case.
      QFile::remove(path);
    }
  }
  // A lock that is a link is not written through (a symbolic link, or a
  // second name of another file): the other file stays as it was.
  const QString other = dir.filePath(QStringLiteral("picture.png"));
  // The file has the lines of a gone owner and is an hour old, so by content and age it could be
  // taken over. Only its being reached through a link protects it.
  const QByteArray picture = "999999999\nhlxk\n" + host + "\n";
  Write(other, picture);
  MakeOld(other);
  for (const bool symbolic : {true, false}) {
    SCOPED_TRACE(symbolic ? "symbolic link" : "hard link");
    const QByteArray from = QFile::encodeName(other), to = QFile::encodeName(path);
    ASSERT_EQ(symbolic ? ::symlink(from.constData(), to.constData()) : ::link(from.constData(), to.constData()), 0);
    // Both outcomes are accepted. If the lock is taken, the path must have become a separate file
    // with this process's lines.
    if (THeldLock::Take(path, held) == LockTake::Taken) {
      EXPECT_FALSE(QFileInfo(path).isSymLink());
      EXPECT_EQ(Content(path), ours) << "a lock of its own";
    }
    held.reset();
    QFile::remove(path);
    EXPECT_EQ(Content(other), picture);
  }

  // A process holding the file keeps it, whatever it names.
  Write(path, "999999999\nhlxk\n" + host + "\n");
  MakeOld(path);
  // flock belongs to the open file description, so this descriptor conflicts with Take even within
  // one process. Closing it drops the lock, and the same file can then be taken over.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(THeldLock::Take(path, held), LockTake::HeldByOther);
  ::close(fd);
  EXPECT_EQ(THeldLock::Take(path, held), LockTake::Taken);
}

}  // namespace
}  // namespace hlxk
