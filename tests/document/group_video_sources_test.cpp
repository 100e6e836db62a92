// Opening a video group: the play range worked out from the start second
// and play time, frames extracted by ffmpeg into the video cache over the
// whole range, the sound of the whole video, and the stored form read back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "document/group.h"
#include "document/video_transitions.h"
#include "foundation/caches.h"
#include "foundation/program_switches.h"
#include "foundation/sound_files.h"
#include "platform/data_folder.h"
#include "platform/gbk.h"
#include "platform/paths.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// A program folder with its temporary folder and one 22-second clip
// (64 x 48, with sound) made by ffmpeg, shared by the tests of the suite:
// longer than the 20 seconds of sound and long enough for the ranges below.
class VideoSourcesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    QDir(dir_->path()).mkpath("temp");
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty()) return;
    QProcess p;
    p.start("ffmpeg", {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                       "testsrc=size=64x48:rate=5:duration=22", "-f", "lavfi", "-i",
                       "sine=frequency=440:sample_rate=8000:duration=22", "-shortest",
                       "-pix_fmt", "yuv420p", "-y", dir_->filePath("clip.mp4")});
    if (p.waitForFinished(120000) && p.exitCode() == 0) have_clip_ = true;
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
    InitWorkCaches(platform::kProgramFolderModelPath,
                   AnsiString(platform::kProgramFolderModelPath) + "\\temp");
  }
  void SetUp() override {
    InitWorkCaches(Model(""), Model("temp"));
  }
  void NeedClip() {
    if (!have_clip_) GTEST_SKIP() << "no ffmpeg";
  }
  static AnsiString Model(const QString& name) {
    return platform::QPathToModel(name.isEmpty() ? dir_->path() : dir_->filePath(name));
  }
  static AnsiString Clip() { return Model("clip.mp4"); }
  // A copy of the clip under another name: a cache folder of its own.
  static AnsiString ClipCopy(const QString& name) {
    QFile::copy(dir_->filePath("clip.mp4"), dir_->filePath(name));
    return Model(name);
  }

  static QTemporaryDir* dir_;
  static bool have_clip_;
};
QTemporaryDir* VideoSourcesTest::dir_ = nullptr;
bool VideoSourcesTest::have_clip_ = false;

TEST_F(VideoSourcesTest, StartTwoPlayThreeGivesFramesTwentyOneToFiftyOne) {
  NeedClip();
  TG g;
  EXPECT_TRUE(g.OpenVideo(Clip(), "不要"_gbk, "否"_gbk, "", "2", "3").empty());
  EXPECT_EQ(g.VideoFrame, 21);
  EXPECT_EQ(g.VideoLastFrame, 51);
  EXPECT_FALSE(g.VideoReverse);
  EXPECT_EQ(g.MP4_play_bg, 2);
  EXPECT_EQ(g.MP4_play_Time, 3);
  EXPECT_EQ(g.mode_old_ang, 0);
  // One placeholder shape, set to the frame size.
  ASSERT_EQ(g.UnitCount, 1);
  EXPECT_EQ(g.Unit(0)->Shape, 5555);
  EXPECT_EQ(g.MP4_rect.right, 64);
  EXPECT_EQ(g.MP4_rect.bottom, 48);
  ASSERT_TRUE(g.FrameImage);
  EXPECT_FALSE(g.FrameImage->isNull());
  EXPECT_TRUE(QFile::exists(platform::ModelToQPath(VideoFrameFileName(g.FramesFolder, 50))));
}

TEST_F(VideoSourcesTest, WithoutPlayTimeAStillFrameThatPlaysWholeAfterReading) {
  NeedClip();
  TG g;
  g.OpenVideo(Clip(), "不要"_gbk, "否"_gbk, "", "2", "");
  EXPECT_EQ(g.MP4_play_Time, -1);
  EXPECT_EQ(g.VideoFrame, 21);
  EXPECT_EQ(g.VideoLastFrame, 21);

  TG back;
  back.LoadText(g.WriteText(false, {}), 0, 0, false, true);
  EXPECT_EQ(back.VideoFrame, 21);
  // Every second of the 22-second clip, not the first three minutes or
  // the first 20 seconds.
  EXPECT_GE(back.VideoLastFrame, 215);
  EXPECT_LE(back.VideoLastFrame, 222);
}

TEST_F(VideoSourcesTest, NegativeTimesMeanBackwards) {
  NeedClip();
  TG a;
  a.OpenVideo(Clip(), "不要"_gbk, "否"_gbk, "", "0", "-3");
  EXPECT_EQ(a.MP4_play_Time, 3);
  EXPECT_TRUE(a.VideoReverse);
  EXPECT_EQ(a.VideoLastFrame, 31);
  TG b;
  b.OpenVideo(Clip(), "不要"_gbk, "否"_gbk, "", "-1", "2");
  EXPECT_EQ(b.MP4_play_bg, 0);
  EXPECT_EQ(b.VideoFrame, 1);
  EXPECT_TRUE(b.VideoReverse);
}

TEST_F(VideoSourcesTest, SoundIsTakenOverTheWholeVideo) {
  NeedClip();
  TG g;
  const AnsiString wav = g.OpenVideo(Clip(), "要"_gbk, "是"_gbk, "", "0", "0");
  ASSERT_FALSE(wav.empty());
  EXPECT_EQ(wav.find(ProgramFolderPath + "\\speak\\"), 0u) << wav;
  const QFileInfo info(platform::ModelToQPath(wav));
  ASSERT_TRUE(info.exists());
  // 8000 one-byte samples per second: well past 20 seconds of sound.
  EXPECT_GT(info.size(), 21 * 8000);
  EXPECT_EQ(g.VideoLoop, "是"_gbk);
  EXPECT_FALSE(CachedSoundSeconds(Clip()).empty());
  // A second opening finds the sound made.
  TG again;
  EXPECT_EQ(again.OpenVideo(Clip(), "要"_gbk, "否"_gbk, "", "0", "0"), wav);
}

TEST_F(VideoSourcesTest, BoxedVideoNeitherLoopsNorTakesSoundNorEnds) {
  NeedClip();
  ClearSoundSecondsCache();
  const AnsiString clip = ClipCopy("boxed.mp4");
  TG g;
  g.bl_MP4_box = true;
  EXPECT_TRUE(g.OpenVideo(clip, "要"_gbk, "是"_gbk, "", "1", "2").empty());
  EXPECT_EQ(g.VideoLoop, "否"_gbk);
  EXPECT_TRUE(CachedSoundSeconds(clip).empty());
  g.VideoFrame = g.VideoLastFrame + 5;
  g.CheckVideoEnd();
  EXPECT_EQ(g.VideoFrame, g.VideoLastFrame + 5);
  EXPECT_FALSE(g.VideoFinished);
}

TEST_F(VideoSourcesTest, ALongerRangeLaterExtractsTheMissingFrames) {
  NeedClip();
  const AnsiString clip = ClipCopy("ranges.mp4");
  TG first;
  first.OpenVideo(clip, "不要"_gbk, "否"_gbk, "", "0", "1");
  EXPECT_EQ(first.VideoLastFrame, 11);
  EXPECT_FALSE(QFile::exists(platform::ModelToQPath(VideoFrameFileName(first.FramesFolder, 40))));
  TG whole;
  whole.OpenVideo(clip, "不要"_gbk, "否"_gbk, "", "0", "0");
  EXPECT_EQ(whole.FramesFolder, first.FramesFolder);
  EXPECT_GE(whole.VideoLastFrame, 215);
}

TEST_F(VideoSourcesTest, SetVideoStartMovesTheStartFrame) {
  NeedClip();
  TG g;
  g.OpenVideo(Clip(), "不要"_gbk, "否"_gbk, "", "0", "0");
  g.SetVideoStart("3");
  EXPECT_EQ(g.MP4_play_bg, 3);
  EXPECT_EQ(g.VideoFrame, 31);
  g.SetVideoStart("-2");
  EXPECT_EQ(g.MP4_play_bg, 0);
  EXPECT_EQ(g.VideoFrame, 1);
}

// Frames 1 to 100 already in the cache: no ffmpeg needed.
TEST_F(VideoSourcesTest, FastAndSlowScaleTheFrameRange) {
  const AnsiString file = Model("made.mp4");
  {
    QFile f(platform::ModelToQPath(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not really a video");
  }
  const AnsiString folder = WorkFolderForFile(file, false);
  ASSERT_TRUE(platform::ForceDirectories(folder));
  QImage frame(8, 6, QImage::Format_RGB32);
  frame.fill(Qt::red);
  for (int n = 1; n <= 100; ++n) ASSERT_TRUE(frame.save(platform::ModelToQPath(VideoFrameFileName(folder, n)), "JPG"));
  struct Case {
    const char* mode;
    int last;
  } cases[] = {{"快进", 30}, {"慢放", 303}, {"", 101}};
  for (const Case& c : cases) {
    TG g;
    g.OpenVideo(file, "不要"_gbk, "否"_gbk, platform::Utf8ToGbk(c.mode), "0", "0");
    EXPECT_EQ(g.VideoLastFrame, c.last) << c.mode;
    EXPECT_EQ(g.MP4_rect.right, 8);
  }
}

TEST_F(VideoSourcesTest, MissingFileChangesNothing) {
  TG g;
  EXPECT_TRUE(g.OpenVideo(Model("absent.mp4"), "要"_gbk, "是"_gbk, "", "0", "0").empty());
  EXPECT_EQ(g.UnitCount, 0);
  EXPECT_TRUE(g.MP4_file.empty());
  EXPECT_TRUE(g.ReopenVideo(Model("absent.mp4"), "", "0", "0").empty());
  EXPECT_TRUE(g.MP4_file.empty());
}

}  // namespace
}  // namespace hlxk
