// Which ffmpeg runs, what happens without one, and the word-size check that
// removes a fetched copy.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "ffmpeg_test_support.h"
#include "foundation/ffmpeg_commands.h"

namespace hlxk {
namespace {

using testing_ffmpeg::WorkFolder;
using testing_ffmpeg::WriteAll;

void MakeProgram(const QString& fs) {
  WriteAll(fs, "#!/bin/sh\nexit 0\n");
  QFile::setPermissions(fs, QFile::permissions(fs) | QFileDevice::ExeOwner);
}

// Restores the settings and PATH a test changes.
class FfmpegToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = FfmpegTool();
    path_ = qgetenv("PATH");
    ASSERT_TRUE(dir.Valid());
  }
  void TearDown() override {
    FfmpegTool() = saved_;
    qputenv("PATH", path_);
  }
  // PATH holds only an empty folder of the test's own.
  void NoFfmpegOnPath() {
    QDir(dir.Fs()).mkdir("emptybin");
    qputenv("PATH", dir.Fs("emptybin").toUtf8());
  }

  WorkFolder dir;

 private:
  FfmpegToolSettings saved_;
  QByteArray path_;
};

TEST_F(FfmpegToolTest, ConfiguredThenWorkingFolderThenPath) {
  const QString onPath = QStandardPaths::findExecutable("ffmpeg");
  if (onPath.isEmpty()) GTEST_SKIP() << "no ffmpeg on PATH";
  EXPECT_EQ(FindFfmpeg(dir.Model()), onPath);

  MakeProgram(dir.Fs("ffmpeg"));
  EXPECT_EQ(FindFfmpeg(dir.Model()), dir.Fs("ffmpeg"));

  QDir(dir.Fs()).mkdir("tools");
  MakeProgram(dir.Fs("tools/my ffmpeg"));
  FfmpegTool().ffmpegPath = dir.Model("tools/my ffmpeg");
  EXPECT_EQ(FindFfmpeg(dir.Model()), dir.Fs("tools/my ffmpeg"));

  // A configured program that is gone is passed over.
  FfmpegTool().ffmpegPath = dir.Model("tools/gone");
  EXPECT_EQ(FindFfmpeg(dir.Model()), dir.Fs("ffmpeg"));

  // A file that cannot be run is no tool.
  QFile::setPermissions(dir.Fs("ffmpeg"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(FindFfmpeg(dir.Model()), onPath);
}

TEST_F(FfmpegToolTest, WithoutFfmpegTheFetchIsTriedAndTheBuilderFails) {
  NoFfmpegOnPath();
  FfmpegTool().ffmpegVer = "32";
  EXPECT_FALSE(EnsureFfmpeg(dir.Model()));
  EXPECT_EQ(FfmpegTool().ffmpegVer, HostWordSize());  // recorded for the fetched tool

  WriteAll(dir.Fs("in.mp4"), "x");
  CommandLog log;
  EXPECT_FALSE(ReencodeX264(dir.Model(), dir.Model("in.mp4"), dir.Model("out.mp4"), &log));
  const TStringList lines = log.Lines();
  ASSERT_EQ(lines.Count(), 3);
  EXPECT_EQ(lines[0].rfind("ffmpeg -i ", 0), 0u) << lines[0];
  EXPECT_NE(lines[1].find("ffmpeg"), std::string::npos);
  EXPECT_EQ(lines[2], kCommandEndMarker);
  EXPECT_FALSE(QFileInfo::exists(dir.Fs("out.mp4")));
}

TEST_F(FfmpegToolTest, WordSizeMismatchDeletesOnlyTheFetchedCopy) {
  const QString copy = dir.Fs("ffmpeg");
  MakeProgram(copy);

  FfmpegTool().ffmpegVer = HostWordSize();
  EXPECT_FALSE(DeleteFfmpegOnWordSizeMismatch(dir.Model()));
  EXPECT_TRUE(QFileInfo::exists(copy));

  FfmpegTool().ffmpegVer = HostWordSize() == "64" ? "32" : "64";
  // The configured program is never removed, even when it is that copy.
  FfmpegTool().ffmpegPath = dir.Model("ffmpeg");
  EXPECT_FALSE(DeleteFfmpegOnWordSizeMismatch(dir.Model()));
  EXPECT_TRUE(QFileInfo::exists(copy));
  FfmpegTool().ffmpegPath.clear();

  // Nor one in a folder of PATH.
  qputenv("PATH", dir.Fs().toUtf8());
  EXPECT_FALSE(DeleteFfmpegOnWordSizeMismatch(dir.Model()));
  EXPECT_TRUE(QFileInfo::exists(copy));
  NoFfmpegOnPath();

  EXPECT_TRUE(DeleteFfmpegOnWordSizeMismatch(dir.Model()));
  EXPECT_FALSE(QFileInfo::exists(copy));
  EXPECT_FALSE(DeleteFfmpegOnWordSizeMismatch(dir.Model()));  // nothing left to delete
}

TEST_F(FfmpegToolTest, WordSizeCheckLeavesASystemFfmpegAlone) {
  // The working folder holds only a link to the system's ffmpeg.
  const QString system = QStandardPaths::findExecutable("ffmpeg");
  if (system.isEmpty()) GTEST_SKIP() << "no ffmpeg on PATH";
  ASSERT_TRUE(QFile::link(system, dir.Fs("ffmpeg")));
  FfmpegTool().ffmpegVer = HostWordSize() == "64" ? "32" : "64";
  EXPECT_FALSE(DeleteFfmpegOnWordSizeMismatch(dir.Model()));
  EXPECT_TRUE(QFileInfo::exists(dir.Fs("ffmpeg")));
  EXPECT_TRUE(QFileInfo::exists(system));
}

}  // namespace
}  // namespace hlxk
