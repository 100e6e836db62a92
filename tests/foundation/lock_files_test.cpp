// Lock files this process makes itself: read by QLockFile as QLockFile's
// own, held until released, and refused where another owner holds them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <memory>

#include "foundation/lock_files.h"

namespace hlxk {
namespace {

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
    ASSERT_TRUE(reference.tryLock(0));
    // The same owner lines, byte for byte, as QLockFile writes for this process.
    EXPECT_EQ(Content(ours), Content(qts));
  }
  QLockFile other(ours);
  other.setStaleLockTime(0);
  EXPECT_FALSE(other.tryLock(0));
  EXPECT_EQ(other.error(), QLockFile::LockFailedError);
  std::unique_ptr<THeldLock> second;
  EXPECT_EQ(THeldLock::Take(ours, second), LockTake::HeldByOther);
  EXPECT_FALSE(second);
  EXPECT_TRUE(LockFileHeld(ours));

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

  EXPECT_EQ(THeldLock::Take(dir.filePath(QStringLiteral("missing/.d.hl.lock")), held), LockTake::Unchecked);
  EXPECT_FALSE(held);
}

}  // namespace
}  // namespace hlxk
