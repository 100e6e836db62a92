// The running copy's end of the second-start line against peers that
// connect and say nothing: the descriptors it holds stay bounded, the idle
// ones are dropped, and a real second start gets through meanwhile.
#include "editor/instance_channel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QUuid>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace hlxk {
namespace {

qsizetype OpenDescriptors() {
  return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size();
}

void PumpFor(int ms) {
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A second start on its own thread (it waits for answers the way a second
// process does) while this thread runs the running copy's events.
bool HandOverFromAnotherThread(const QString& channel, const QString& file) {
  std::atomic<bool> done{false}, ok{false};
  std::thread second([&] {
    ok = HandOverToRunningCopy(channel, file, 5000);
    done = true;
  });
  QDeadlineTimer deadline(20000);
  while (!done && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  second.join();
  return ok;
}

TEST(InstanceChannelTest, IdlePeersAreBoundedAndDroppedWhileASecondStartGetsThrough) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString channel = QStringLiteral("hlxk-test-") + QUuid::createUuid().toString(QUuid::Id128);
  std::vector<QString> handed;
  TInstanceChannel running;
  ASSERT_TRUE(running.Listen(channel, [&](const QString& file) { handed.push_back(file); }));

  // Only this user may connect.
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + channel).constData(), &info), 0);
  EXPECT_TRUE(S_ISSOCK(info.st_mode));
  EXPECT_EQ(info.st_mode & 0077, 0u);

  const qsizetype before = OpenDescriptors();
  constexpr int kIdle = 300;
  std::vector<std::unique_ptr<QLocalSocket>> idle;
  for (int i = 0; i < kIdle; ++i) {
    idle.push_back(std::make_unique<QLocalSocket>());
    idle.back()->connectToServer(channel);
    ASSERT_TRUE(idle.back()->waitForConnected(3000)) << i;
    QCoreApplication::processEvents();
  }
  PumpFor(300);
  // The peers' own ends are this process's too; the running copy adds only
  // a few of its own.
  EXPECT_LE(OpenDescriptors() - before, kIdle + 2 * kMaxOpenHandOvers);

  // A real second start while they are all connected.
  const QString file = QDir(dir.path()).filePath(QStringLiteral("film.hl"));
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_TRUE(HandOverFromAnotherThread(channel, file));
  PumpFor(100);
  EXPECT_EQ(handed, std::vector<QString>{file});

  // Those still held are dropped once they have idled for a few seconds.
  PumpFor(kHandOverIdleMs + 1500);
  int dropped = 0;
  for (const auto& s : idle) {
    s->waitForReadyRead(0);
    dropped += s->state() == QLocalSocket::UnconnectedState ? 1 : 0;
  }
  EXPECT_EQ(dropped, kIdle);
  idle.clear();
  EXPECT_LE(OpenDescriptors() - before, 2);
  EXPECT_TRUE(HandOverFromAnotherThread(channel, QString()));
}

// A socket file a crashed copy left is taken over; the channel's own goes
// with it, and then no second start gets an answer.
TEST(InstanceChannelTest, TheSocketFileIsTakenOverAndGoesWithTheChannel) {
  const QString channel = QStringLiteral("hlxk-test-") + QUuid::createUuid().toString(QUuid::Id128);
  const QByteArray path = QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + channel);
  {
    QFile left(QString::fromLocal8Bit(path));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
  }
  {
    TInstanceChannel running;
    ASSERT_TRUE(running.Listen(channel, {}));
    EXPECT_TRUE(HandOverFromAnotherThread(channel, QString()));
  }
  struct stat info {};
  EXPECT_NE(::stat(path.constData(), &info), 0);
  EXPECT_FALSE(HandOverToRunningCopy(channel, QString(), 500));
}

}  // namespace
}  // namespace hlxk
