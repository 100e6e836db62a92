// The sound clipper's work: the timeline's marks and seeking, the cut
// selection and its bar, the time script beside the sound, the history,
// and cutting and taking a video's sound through the installed ffmpeg.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "foundation/ffmpeg_test_support.h"
#include "foundation/file_helpers.h"
#include "foundation/sound_files.h"
#include "foundation/work_files.h"
#include "media/sound_clipper.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/silent_wav.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using Drag = TSoundClipper::TCutDrag;

class SoundClipperTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  void TearDown() override { FfmpegTool().ffmpegPath.clear(); }
  AnsiString Folder() const { return platform::QPathToModel(dir.path()); }
  AnsiString Path(const char* name) const { return platform::QPathToModel(dir.filePath(QString::fromUtf8(name))); }
  // A silent 8 kHz mono 8-bit WAV of the length.
  AnsiString Wav(const char* name, int ms) const {
    const AnsiString path = Path(name);
    EXPECT_TRUE(platform::WriteWholeFile(path, testing_support::SilentWav(ms)));
    return path;
  }
  // A clipper with a sound of `seconds` open.
  TSoundClipper& Opened(int seconds) {
    EXPECT_TRUE(clipper.Open(Wav("s.wav", seconds * 1000), Folder(), nullptr));
    return clipper;
  }
  QTemporaryDir dir;
  TSoundClipper clipper;
};

TEST_F(SoundClipperTest, TimelineClicksToggleMarksAndSeek) {
  Opened(10);
  // W = 220: 200 pixels for 10 seconds.
  EXPECT_EQ(clipper.PointerX(5, 220), 110);
  EXPECT_EQ(clipper.ReleaseOnTimeline(110, 220), 5000);
  EXPECT_EQ(clipper.Marks, std::vector<int>({110}));
  // Within 2 pixels the mark goes instead of a second one coming.
  EXPECT_EQ(clipper.ReleaseOnTimeline(112, 220), 5100);
  EXPECT_TRUE(clipper.Marks.empty());
  EXPECT_EQ(clipper.ReleaseOnTimeline(60, 220), 2500);
  EXPECT_EQ(clipper.ReleaseOnTimeline(113, 220), 5150);  // 3 away: a second mark
  EXPECT_EQ(clipper.Marks.size(), 2u);
  // Outside the strip the offset is clamped; its end is past the sound.
  EXPECT_EQ(clipper.ReleaseOnTimeline(-40, 220), 0);
  EXPECT_EQ(clipper.ReleaseOnTimeline(400, 220), -1);
  EXPECT_EQ(clipper.Marks.size(), 4u);
  // Marks become clock lines in x order.
  EXPECT_EQ(clipper.MarkTimes(220), TStringList("00:00\r\n00:02\r\n00:05\r\n00:10\r\n"));
}

TEST_F(SoundClipperTest, SoundShorterThanASecondHasNoTimeline) {
  ASSERT_TRUE(clipper.Open(Wav("short.wav", 600), Folder(), nullptr));
  EXPECT_EQ(clipper.LengthMs(), 600);
  EXPECT_EQ(clipper.LengthSeconds(), 0);
  EXPECT_EQ(clipper.ReleaseOnTimeline(50, 220), -1);
  EXPECT_TRUE(clipper.Marks.empty());
  EXPECT_EQ(clipper.CutDragAt(10, 220), Drag::None);
}

TEST_F(SoundClipperTest, CutSelectionsAndTheirDrags) {
  struct Case {
    int length, trim;  // trim 0: "剪辑"
    int start, end;
  };
  for (const Case& c : {Case{100, 0, 15, 85}, Case{7, 0, 1, 5}, Case{8, 10, 0, 8}, Case{8, 8, 0, 8},
                        Case{8, 3, 0, 5}}) {
    Opened(c.length);
    c.trim == 0 ? clipper.BeginCut() : clipper.TrimTail(c.trim);
    EXPECT_EQ(clipper.CutStart, c.start) << c.length << " " << c.trim;
    EXPECT_EQ(clipper.CutEnd, c.end) << c.length << " " << c.trim;
    QFile::remove(dir.filePath("s.wav"));
  }

  Opened(20);  // W = 220: 10 pixels a second
  clipper.CutStart = 5;
  clipper.CutEnd = 15;
  EXPECT_EQ(clipper.CutDragAt(64, 220), Drag::Start);
  EXPECT_EQ(clipper.CutDragAt(164, 220), Drag::End);
  EXPECT_EQ(clipper.CutDragAt(100, 220), Drag::Whole);
  EXPECT_EQ(clipper.CutDragAt(30, 220), Drag::None);
  clipper.DragCut(Drag::Start, 200, 220);  // never reaches the end
  EXPECT_EQ(clipper.CutStart, 14);
  clipper.DragCut(Drag::End, 0, 220);  // never before the start
  EXPECT_EQ(clipper.CutEnd, 15);
  clipper.DragCut(Drag::Start, 60, 220);
  clipper.DragCut(Drag::End, 400, 220);
  EXPECT_EQ(clipper.CutEnd, 20);
  EXPECT_EQ(clipper.PlayFromAfterDrag(Drag::End), 20);
  // The whole selection keeps its length and stays inside the sound.
  clipper.DragCut(Drag::Whole, 20, 220, 3);
  EXPECT_EQ(clipper.CutStart, 0);
  EXPECT_EQ(clipper.CutEnd, 15);
  clipper.DragCut(Drag::Whole, 210, 220, 3);
  EXPECT_EQ(clipper.CutStart, 5);
  EXPECT_EQ(clipper.CutEnd, 20);
  EXPECT_EQ(clipper.PlayFromAfterDrag(Drag::Whole), 5);
}

TEST_F(SoundClipperTest, TimeScriptLivesBesideTheSound) {
  AnsiString script = "kept";
  EXPECT_FALSE(clipper.Open(Path("missing.wav"), Folder(), &script));
  EXPECT_TRUE(clipper.CurrentFile().empty());
  EXPECT_FALSE(clipper.SaveScript("00:01 a"));  // no sound, no script

  const AnsiString a = Wav("a.wav", 2000);
  ASSERT_TRUE(clipper.Open(a, Folder(), &script));
  EXPECT_EQ(script, "kept");  // no .tim: the editor keeps its text
  EXPECT_FALSE(clipper.SaveScript("  \r\n "));
  EXPECT_FALSE(platform::FileExists(Path("a.tim")));
  ASSERT_TRUE(clipper.SaveScript("00:00 一\n00:03 二"_gbk));
  EXPECT_EQ(ReadTextFile(Path("a.tim")), "00:00 一\r\n00:03 二\r\n"_gbk);

  ASSERT_TRUE(clipper.Open(Wav("b.wav", 1000), Folder(), &script));
  ASSERT_TRUE(clipper.Open(a, Folder(), &script));
  EXPECT_EQ(script, "00:00 一\r\n00:03 二\r\n"_gbk);
  EXPECT_TRUE(IsClipperVideo("x.MKV"));
  EXPECT_FALSE(IsClipperVideo("x.wav"));
  EXPECT_FALSE(IsClipperVideo("x.divx"));  // offered by the open dialog, opened as a sound
}

TEST_F(SoundClipperTest, HistoryKeepsThirtyDistinctFilesNewestLast) {
  clipper.LoadHistory(Folder());
  for (int i = 1; i <= 32; ++i) clipper.AddHistory("D:\\s" + std::to_string(i) + ".wav");
  clipper.AddHistory("d:\\S5.WAV");  // equal but for case: moves to the end
  ASSERT_EQ(clipper.History().Count(), 30);
  EXPECT_EQ(clipper.History()[0], "D:\\s3.wav");
  EXPECT_EQ(clipper.History()[29], "d:\\S5.WAV");

  TSoundClipper again;
  again.LoadHistory(Folder());
  EXPECT_EQ(again.History(), clipper.History());
  const AnsiString current = Wav("s32.wav", 1000);
  again.AddHistory(current);
  ASSERT_TRUE(again.Open(current, Folder(), nullptr));
  const TStringList menu = again.HistoryMenu();
  ASSERT_EQ(menu.Count(), 29);  // the open file is left out
  EXPECT_EQ(menu[0], "d:\\S5.WAV");
  EXPECT_EQ(menu[28], "D:\\s4.wav");  // s3 made room for the open file
}

TEST_F(SoundClipperTest, CutCopiesTheSelectionIntoTheNextFreeName) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  Opened(8);
  Wav("s1.wav", 100);  // taken: the cut goes to s2.wav
  clipper.LoadHistory(Folder());
  clipper.TrimTail(3);
  CommandLog log;
  const AnsiString out = clipper.Cut(Folder(), &log);
  ASSERT_EQ(out, Path("s2.wav")) << log.Text();
  EXPECT_NEAR(WavDurationMs(out), 5000, 200);  // a stream copy ends on a packet
  EXPECT_EQ(clipper.History().Count(), 1);
  EXPECT_EQ(clipper.History()[0], out);
  EXPECT_EQ(WavDurationMs(Path("s.wav")), 8000);  // the source is left alone
}

TEST_F(SoundClipperTest, FailedCutGivesNoFile) {
  testing_ffmpeg::RecordingExecutor executor;
  executor.succeed = false;
  testing_ffmpeg::ExecutorScope use(&executor);
  testing_ffmpeg::UseStandInFfmpeg(dir.filePath("ffmpeg"));
  Opened(8);
  clipper.BeginCut();
  EXPECT_TRUE(clipper.Cut(Folder()).empty());
  ASSERT_EQ(executor.runs.size(), 1u);
  EXPECT_TRUE(executor.runs[0].args.contains("00:00:01"));  // the start as a clock
  EXPECT_TRUE(executor.runs[0].args.contains("00:00:05"));  // the length as a clock
}

TEST_F(SoundClipperTest, VideoSoundLeavesTheUsersFilesAlone) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  CommandLine make;
  make.Args({"-f", "lavfi", "-i", "testsrc=size=32x24:rate=5", "-f", "lavfi", "-i",
             "sine=frequency=440:sample_rate=8000", "-t", "2", "-vcodec", "mpeg4", "-acodec", "aac"});
  make.Path(Path("v.mp4")).Arg("-y");
  CommandLog log;
  ASSERT_TRUE(RunFfmpegCommand(Folder(), make, &log)) << log.Text();
  // Files of the user's that carry the video's name.
  testing_ffmpeg::WriteAll(dir.filePath("v.mp3"), "mine");
  testing_ffmpeg::WriteAll(dir.filePath("v.wav"), "mine too");
  const AnsiString wav = VideoSoundToWav(Folder(), Path("v.mp4"), &log);
  ASSERT_EQ(wav, Path("v1.wav")) << log.Text();
  EXPECT_NEAR(WavDurationMs(wav), 2000, 100);
  EXPECT_EQ(testing_ffmpeg::ReadAll(dir.filePath("v.mp3")), "mine");
  EXPECT_EQ(testing_ffmpeg::ReadAll(dir.filePath("v.wav")), "mine too");
  EXPECT_FALSE(platform::FileExists(Path("v1.mp3")));  // the passing MP3 is gone

  EXPECT_TRUE(VideoSoundToWav(Folder(), Path("none.mp4"), &log).empty());
  EXPECT_FALSE(platform::FileExists(Path("none.wav")));
}

}  // namespace
}  // namespace hlxk
