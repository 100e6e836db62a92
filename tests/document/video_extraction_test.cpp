// Extraction of a video's frames over the group's play range.
#include "document/video_extraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "foundation/command_runner.h"

namespace hlxk {
namespace {

TEST(VideoExtractSeconds, CoversThePlayRangeOrTheWholeVideo) {
  struct Case {
    int start, playTime, seconds;
  } cases[] = {
      {0, 5, 5},                       // a range from the start
      {170, 30, 200},                  // a range that ends past three minutes
      {600, 60, 660},                  // a range that starts past three minutes
      {-4, 10, 10},                    // a negative start counts from 0
      {0, 0, kWholeVideoSeconds},      // to the end of the video
      {30, 0, kWholeVideoSeconds},
      {0, -1, kWholeVideoSeconds},     // no play time given
      {2147483000, 2000, kWholeVideoSeconds},  // no overflow
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VideoExtractSeconds(c.start, c.playTime), c.seconds)
        << "start " << c.start << ", play time " << c.playTime;
  }
}

// A 4-second clip made with ffmpeg stands for a long video: every range
// reaching past a small limit must come out whole.
class VideoExtractionClip : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty()) GTEST_SKIP() << "no ffmpeg";
    ASSERT_TRUE(dir_.isValid());
    clip_ = dir_.filePath("clip.mp4");
    QProcess p;
    p.start("ffmpeg", {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                       "testsrc=size=32x24:rate=10:duration=4", "-f", "lavfi", "-i",
                       "sine=frequency=440:duration=4", "-shortest", "-pix_fmt", "yuv420p", "-y",
                       clip_});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    ASSERT_TRUE(QFile::exists(clip_));
  }

  // Frame files 00001.jpg … written into the folder, counted from 1.
  static int CountFrames(const QString& folder) {
    int n = 0;
    while (QFile::exists(folder + QString("/%1.jpg").arg(n + 1, 5, 10, QChar('0')))) ++n;
    return n;
  }

  bool Extract(int start, int playTime, const QString& folder) {
    return ExtractVideoFramesInto(dir_.path().toStdString(), clip_.toStdString(),
                                  folder.toStdString(), VideoExtractSeconds(start, playTime),
                                  &log_);
  }

  QTemporaryDir dir_;
  QString clip_;
  CommandLog log_;
};

TEST_F(VideoExtractionClip, RangePastALimitComesOutWhole) {
  // Start 1 s, play 2 s: seconds 0..3 are needed, more than a 2-second limit.
  const QString frames = dir_.filePath("range");
  ASSERT_TRUE(Extract(1, 2, frames));  // the folder is created
  EXPECT_NE(log_.Text().find("00:00:03"), AnsiString::npos) << log_.Text();
  const int n = CountFrames(frames);
  EXPECT_GE(n, 30);  // frame 31 is second 3: the end of the range
  EXPECT_LE(n, 31);
}

TEST_F(VideoExtractionClip, NoRangeTakesTheWholeVideo) {
  for (int playTime : {0, -1}) {
    const QString frames = dir_.filePath(QString("whole%1").arg(playTime));
    ASSERT_TRUE(Extract(3, playTime, frames));
    const int n = CountFrames(frames);
    EXPECT_GE(n, 39) << "play time " << playTime;  // all 4 seconds
    EXPECT_LE(n, 41) << "play time " << playTime;
  }
}

TEST_F(VideoExtractionClip, MissingVideoWritesNoFrames) {
  const QString frames = dir_.filePath("none");
  EXPECT_FALSE(ExtractVideoFramesInto(dir_.path().toStdString(),
                                      dir_.filePath("absent.mp4").toStdString(),
                                      frames.toStdString(), 10));
  EXPECT_EQ(CountFrames(frames), 0);
}

}  // namespace
}  // namespace hlxk
