#include "foundation/caches.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include "ffmpeg_test_support.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "support/fake_clock.h"

namespace hlxk {
namespace {

using testing_ffmpeg::ReadAll;
using testing_ffmpeg::WorkFolder;
using testing_ffmpeg::WriteAll;

// The program and temporary folders inside a fresh temporary folder.
class CachesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.Valid());
    QDir(dir_.Fs()).mkpath("temp");
    InitWorkCaches(dir_.Model(), dir_.Model("temp"));
  }
  void TearDown() override {
    InitWorkCaches(platform::kProgramFolderModelPath,
                   AnsiString(platform::kProgramFolderModelPath) + "\\temp");
  }
  // Forgets the in-memory indexes, as a new run of the program does.
  void Restart() { InitWorkCaches(dir_.Model(), dir_.Model("temp")); }
  QString CacheFs(const QString& name = {}) const {
    return dir_.Fs("temp/tmpmp4") + (name.isEmpty() ? QString() : "/" + name);
  }

  WorkFolder dir_;
};

TEST_F(CachesTest, StartUpSetsFoldersAndCreatesTheVideoCache) {
  EXPECT_EQ(ProgramFolderPath, dir_.Model());
  EXPECT_EQ(VideoCacheFolder, dir_.Model("temp") + "\\tmpmp4");
  EXPECT_TRUE(QDir(CacheFs()).exists());
  EXPECT_TRUE(VideoCacheIndex().Empty());
  EXPECT_TRUE(SpeechCacheIndex().Empty());
  EXPECT_TRUE(RandomFractionList().Empty());
}

TEST(CacheStampTest, OnlyDigitsAreStamps) {
  EXPECT_TRUE(IsCacheStamp("4500012345678"));
  for (const char* bad : {"", "..", "..\\..\\x", "12a", "1/2", "1 2", "-1"})
    EXPECT_FALSE(IsCacheStamp(bad)) << bad;
}

TEST_F(CachesTest, WorkFolderIsStableForTheSameSourceAlsoAfterARestart) {
  WriteAll(dir_.Fs("clip.mp4"), "x");
  const AnsiString source = dir_.Model("clip.mp4");
  const AnsiString a = WorkFolderForFile(source, false);
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(platform::ExtractFileDir(a), VideoCacheFolder);
  EXPECT_TRUE(IsCacheStamp(platform::ExtractFileName(a)));
  EXPECT_EQ(WorkFolderForFile(source, false), a);
  EXPECT_EQ(VideoCacheIndex().Count(), 1);
  Restart();
  EXPECT_EQ(WorkFolderForFile(source, false), a);
  EXPECT_NE(WorkFolderForFile(dir_.Model("other.mp4"), false), a);
  EXPECT_TRUE(WorkFolderForFile("", false).empty());
}

TEST_F(CachesTest, WorkFolderWithTimeChangesWithTheWriteTime) {
  WriteAll(dir_.Fs("clip.mp4"), "x");
  const AnsiString source = dir_.Model("clip.mp4");
  const AnsiString a = WorkFolderForFile(source, true);
  EXPECT_EQ(WorkFolderForFile(source, true), a);
  QFile f(dir_.Fs("clip.mp4"));
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                            QFileDevice::FileModificationTime));
  f.close();
  const AnsiString b = WorkFolderForFile(source, true);
  EXPECT_NE(b, a);
  EXPECT_EQ(WorkFolderForFile(source, false), WorkFolderForFile(source, false));
}

// A list.txt of 251 lines: the 101 oldest entries and their folders go at the
// first use, 150 lines remain.  A line whose stamp is no stamp names nothing.
TEST_F(CachesTest, VideoIndexIsPrunedOnceAndStaysInsideItsFolder) {
  QDir(dir_.Fs()).mkpath("victim");
  WriteAll(dir_.Fs("victim/keep.txt"), "keep");
  TStringList index;
  index.Add("..=evil");  // would name the temporary folder itself
  for (int i = 1; i <= 250; ++i) {
    const QString stamp = QString::number(1000 + i);
    index.Add(stamp.toStdString() + "=src" + IntToText(i));
    QDir(CacheFs()).mkpath(stamp);
    WriteAll(CacheFs(stamp + "/frame.jpg"), "j");
  }
  WriteAll(CacheFs("list.txt"), QByteArray::fromStdString(index.Text()));

  const AnsiString folder = WorkFolderForFile("src200", false);
  EXPECT_EQ(folder, VideoCacheFolder + "\\1200");
  const TStringList saved(ReadAll(CacheFs("list.txt")).toStdString());
  ASSERT_EQ(saved.Count(), 150);
  EXPECT_EQ(saved[0], "1101=src101");
  for (int i = 1; i <= 100; ++i) EXPECT_FALSE(QDir(CacheFs(QString::number(1000 + i))).exists()) << i;
  EXPECT_TRUE(QDir(CacheFs("1101")).exists());
  EXPECT_TRUE(QFile::exists(dir_.Fs("victim/keep.txt")));
  EXPECT_TRUE(QDir(dir_.Fs("temp")).exists());
}

TEST_F(CachesTest, IndexLineWithABadStampIsNeverUsedAsFolder) {
  WriteAll(CacheFs("list.txt"), "..\\..\\victim=src\r\n");
  const AnsiString folder = WorkFolderForFile("src", false);
  EXPECT_TRUE(IsCacheStamp(platform::ExtractFileName(folder))) << folder;
  EXPECT_EQ(platform::ExtractFileDir(folder), VideoCacheFolder);
}

TEST_F(CachesTest, SpeechCacheNameDependsOnVoiceTextAndSettings) {
  fakes::FakeClock clock;
  fakes::ScopedClock use(clock);
  const AnsiString a = SpeechCacheName("xiaoyan", "hello", "50");
  EXPECT_TRUE(IsCacheStamp(a));
  EXPECT_TRUE(QDir(dir_.Fs("speak")).exists());
  EXPECT_EQ(SpeechCacheName("xiaoyan", "hello", "50"), a);
  // The clock stands still: later entries get "0" appended to stay apart.
  const AnsiString b = SpeechCacheName("xiaoyu", "hello", "50");
  const AnsiString c = SpeechCacheName("xiaoyan", "hellO", "50");
  const AnsiString d = SpeechCacheName("xiaoyan", "hello", "75");
  EXPECT_EQ(b, a + "0");
  EXPECT_EQ(c, a + "00");
  EXPECT_EQ(d, a + "000");
  const TStringList saved(ReadAll(dir_.Fs("speak/voice_lib.txt")).toStdString());
  ASSERT_EQ(saved.Count(), 4);
  EXPECT_EQ(saved[0], a + "=xiaoyan$hello$50");
  Restart();
  EXPECT_EQ(SpeechCacheName("xiaoyan", "hello", "75"), d);
}

TEST_F(CachesTest, SpeechIndexPruningDeletesOnlyCacheFiles) {
  QDir(dir_.Fs()).mkpath("speak");
  WriteAll(dir_.Fs("precious.wav"), "p");
  TStringList index;
  index.Add("..\\precious=v$t$s");
  for (int i = 1; i <= 1000; ++i) {
    index.Add(IntToText(5000 + i) + "=v$t" + IntToText(i) + "$50");
    if (i <= 101) WriteAll(dir_.Fs(QString("speak/%1.wav").arg(5000 + i)), "w");
  }
  WriteAll(dir_.Fs("speak/voice_lib.txt"), QByteArray::fromStdString(index.Text()));
  EXPECT_EQ(SpeechCacheName("v", "t500", "50"), "5500");
  EXPECT_EQ(SpeechCacheIndex().Count(), 900);
  for (int i = 1; i <= 100; ++i) EXPECT_FALSE(QFile::exists(dir_.Fs(QString("speak/%1.wav").arg(5000 + i))));
  EXPECT_TRUE(QFile::exists(dir_.Fs("speak/5101.wav")));
  EXPECT_TRUE(QFile::exists(dir_.Fs("precious.wav")));
}

TEST_F(CachesTest, NextFrameNumberCountsFramesOnceThenKeepsTheCounter) {
  for (int i = 1; i <= 3; ++i) WriteAll(dir_.Fs(QString("%1.jpg").arg(i, 5, 10, QChar('0'))), "j");
  EXPECT_EQ(NextFrameNumber(dir_.Model(), ".jpg"), 4);
  EXPECT_EQ(ReadAll(dir_.Fs("files.txt")), "4");
  WriteAll(dir_.Fs("00004.jpg"), "j");
  EXPECT_EQ(NextFrameNumber(dir_.Model(), ".jpg"), 4);  // the counter file wins
  WriteAll(dir_.Fs("files.txt"), " 0 ");
  EXPECT_EQ(NextFrameNumber(dir_.Model(), ".jpg"), 5);
}

TEST(UniqueStampTest, NeverRepeatsTheLastNumber) {
  fakes::FakeClock clock;
  fakes::ScopedClock useClock(clock);
  fakes::ScriptedRandom random({42, 42, 42, 7});
  fakes::ScopedRandom useRandom(random);
  const AnsiString a = UniqueStamp();
  EXPECT_TRUE(a.starts_with(RealToText(clock.now) + "_42_")) << a;
  const AnsiString b = UniqueStamp();
  EXPECT_TRUE(b.starts_with(RealToText(clock.now) + "_7_")) << b;
  EXPECT_EQ(LastStampNumber(), 7);
  EXPECT_GE(random.randomizeCalls, 2);
}

// The random number only differs from the last one: within one tick of the
// clock it may come back every other stamp, and the run's count of stamps
// keeps the stamps apart.
TEST(UniqueStampTest, StampsOfOneClockTickAllDiffer) {
  fakes::FakeClock clock;
  fakes::ScopedClock useClock(clock);
  fakes::ScriptedRandom random;
  for (int i = 0; i < 200; ++i) random.ints.push_back(i % 2 == 0 ? 42 : 7);
  fakes::ScopedRandom useRandom(random);
  std::set<AnsiString> seen;
  AnsiString previousCount;
  for (int i = 0; i < 100; ++i) {
    const AnsiString stamp = UniqueStamp();
    EXPECT_TRUE(seen.insert(stamp).second) << stamp;
    // "<time>_<number>_<count>": the count grows by one each time.
    const AnsiString count = stamp.substr(stamp.rfind('_') + 1);
    if (!previousCount.empty()) {
      EXPECT_EQ(std::stoull(count), std::stoull(previousCount) + 1);
    }
    previousCount = count;
  }
}

TEST_F(CachesTest, RandomFractionIsRememberedPerMaterialAndTag) {
  fakes::ScriptedRandom random({37, 80});
  fakes::ScopedRandom use(random);
  EXPECT_DOUBLE_EQ(RememberedRandomFraction("tree$1", "x"), 0.37);
  EXPECT_DOUBLE_EQ(RememberedRandomFraction("tree$2", "x"), 0.37);
  EXPECT_DOUBLE_EQ(RememberedRandomFraction("tree", "y"), 0.80);
  EXPECT_DOUBLE_EQ(RememberedRandomFraction("tree", "y"), 0.80);
  EXPECT_EQ(RandomFractionList().Count(), 2);
  EXPECT_EQ(RandomFractionList()[0], "tree_x=0.37");
}

}  // namespace
}  // namespace hlxk
