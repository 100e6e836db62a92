// The slide-show video: which pictures a sound's length uses, the frames
// each picture and transition gives, how a picture is placed with its
// caption, and whole videos made by ffmpeg and read back with ffprobe.
#include "media/pictures_video.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "editor/scoped_data_folder.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/text_helpers.h"
#include "media/media_document_fixture.h"
#include "media/platform_speech.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_work_folders.h"
#include "support/video_facts.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// A picture lasts its own seconds, plus one more when transitions are on, so two seconds with a
// transition give d = 3. The list is cut or repeated to the rounded-up number of pictures that
// covers the sound.
TEST(SlidesForSound, ListRepeatedWhileThePicturesAreShorterThanTheSound) {
  const std::vector<AnsiString> ten = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  const std::vector<AnsiString> two = {"a", "b"};
  struct Case {
    const std::vector<AnsiString>* list;
    int seconds;
    bool transition;
    int sound;
    std::vector<AnsiString> used;
  } cases[] = {
      // d = 3 under 7 s: ⌈7 / 3⌉ = 3 pictures.
      {&ten, 2, true, 7, {"0", "1", "2"}},
      // d = 2 under 30 s: 15 entries alternating.
      {&two, 2, false, 30, {"a", "b", "a", "b", "a", "b", "a", "b", "a", "b", "a", "b", "a", "b", "a"}},
      // No sound, or a sound no longer than one picture: the list unchanged.
      {&two, 2, true, 0, {"a", "b"}},
      {&two, 2, true, 3, {"a", "b"}},
      // Seconds below 1 count as 1: d = 1 under 3 s.
      {&two, 0, false, 3, {"a", "b", "a"}},
  };
  for (const Case& c : cases) {
    TSlideShowOptions o;
    o.secondsPerPicture = c.seconds;
    o.transition = c.transition;
    // Whole lists are compared, so a wrong order at the point where the list starts over fails as
    // well as a wrong count.
    EXPECT_EQ(SlidesForSound(*c.list, o, c.sound), c.used) << c.seconds << " " << c.sound;
  }
  // An empty list can never grow to the length of a sound, so it has to come back empty instead of
  // being repeated.
  EXPECT_TRUE(SlidesForSound({}, TSlideShowOptions{}, 30).empty());
}

// Gives each test its own program and temp folders and small pictures made on the spot. Frames are
// found again by their five-digit numbers, which start at 1.
class SlideFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.Valid());
    folders.program = platform::ProgramFolderModelPath();
    folders.temp = folders.program + "\\temp";
    ASSERT_TRUE(platform::ForceDirectories(folders.temp));
    // Only the name is set here. The folder itself is left for the rendering to create.
    frames = folders.temp + "\\bmps";
  }
  // A picture of one colour with a white square in its top-left corner.
  AnsiString Picture(const char* name, int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    // The limits keep setPixel inside pictures smaller than the 8 × 8 square.
    for (int y = 0; y < std::min(h, 8); ++y)
      for (int x = 0; x < std::min(w, 8); ++x) image.setPixel(x, y, qRgb(255, 255, 255));
    const AnsiString path = folders.program + "\\" + name;
    // The function returns a value, and ASSERT macros work only in void functions, so a failed
    // save is reported with EXPECT. The suffix of the name picks the image format.
    EXPECT_TRUE(image.save(platform::ModelToQPath(path)));
    return path;
  }
  // Counts upwards from 00001.jpg and stops at the first missing number, so a gap in the numbering
  // shows as too small a count.
  int FramesWritten() const {
    int n = 0;
    while (platform::FileExists(frames + "\\" + IntToTextPadded(n + 1, 5) + ".jpg")) ++n;
    return n;
  }
  // Everything but the size keeps its default. The frame counts expected below rest on the default
  // of two seconds per picture.
  static TSlideShowOptions Sized(int w, int h) {
    TSlideShowOptions o;
    o.width = w;
    o.height = h;
    return o;
  }
  // Frames are stored as JPEG, so colours read back from them are near the drawn ones and are
  // checked against thresholds, not for equality.
  QImage Frame(int number) const {
    return QImage(platform::ModelToQPath(frames + "\\" + IntToTextPadded(number, 5) + ".jpg"));
  }

  testing_support::ScopedDataFolder home;
  fakes::FakeWorkFolders folders;
  AnsiString frames;
};

// Ten frames make a second: a picture of two seconds gives 20 and a transition 10. For n entries
// that is 20n + 10(n - 1), so three entries give 60 + 20 = 80.
TEST_F(SlideFrames, StillsAndTransitionsGiveTheirFrameCounts) {
  const AnsiString a = Picture("a.png", 80, 60, Qt::red), b = Picture("b.png", 80, 60, Qt::blue),
                   c = Picture("c.png", 80, 60, Qt::green);
  TSlideShowOptions o = Sized(80, 60);
  struct Case {
    std::vector<AnsiString> entries;
    bool transition;
    int frames;
  } cases[] = {
      {{a}, true, 20},               // one picture: no transition after the last
      {{a, b, c}, true, 80},         // 20 + 10 + 20 + 10 + 20
      {{a, b, c}, false, 60},
      {{a, a}, true, 50},            // a repeated entry is an entry like any other
  };
  // All cases share one frames folder. The third writes 60 frames after the second wrote 80, so
  // numbers 61 to 80 left behind would spoil its count.
  for (const Case& k : cases) {
    o.transition = k.transition;
    int kind = 0;
    const TSlideFrames made = RenderSlideFrames(k.entries, o, frames, kind, {});
    EXPECT_EQ(made.frames, k.frames);
    EXPECT_EQ(FramesWritten(), k.frames) << "an earlier run's frames are deleted first";
    // The kind is passed by reference and moves on by one for each transition, so three entries
    // with transitions leave it at 2 and a run without transitions leaves it at 0.
    EXPECT_EQ(kind, k.transition ? static_cast<int>(k.entries.size()) - 1 : 0);
  }
  // The transition's first frame still shows mostly the picture before it,
  // its last one the next picture.
  o.transition = true;
  int kind = 3;
  // Frames 1 to 20 show a, 21 to 30 the transition and 31 to 50 show b. The pixel (40, 50) lies
  // outside the white corner square, so it carries the picture's own colour.
  RenderSlideFrames({a, b}, o, frames, kind, {});
  EXPECT_EQ(kind, 4);
  EXPECT_GT(qRed(Frame(21).pixel(40, 50)), 200);
  EXPECT_GT(qBlue(Frame(30).pixel(40, 50)), 200);
  EXPECT_LT(qRed(Frame(30).pixel(40, 50)), 60);
}

TEST_F(SlideFrames, TransitionKindCyclesThroughTen) {
  const AnsiString a = Picture("a.png", 40, 30, Qt::red);
  TSlideShowOptions o = Sized(40, 30);
  o.secondsPerPicture = 1;
  int kind = 8;
  // Four entries have three transitions between them. The kind left behind is the one the next
  // transition would use: 8 + 3 = 11, which wraps to 1.
  RenderSlideFrames({a, a, a, a}, o, frames, kind, {});
  EXPECT_EQ(kind, 1) << "8, 9, then 0 and 1";
}

TEST_F(SlideFrames, SmallPicturesAreCentredAtTheirOwnSizeOnBlack) {
  const AnsiString small = Picture("small.png", 20, 10, Qt::red);
  const AnsiString wide = Picture("wide.png", 400, 100, Qt::blue);
  TSlideShowOptions o = Sized(100, 60);
  TBitmap frame;
  ASSERT_TRUE(RenderSlideFrame(small, o, frame));
  // This refers to the image inside frame, so it is read only before frame is rendered again. The
  // later checks ask frame for its image anew.
  const QImage& f = frame.Image();
  ASSERT_EQ(f.size(), QSize(100, 60));
  EXPECT_EQ(QColor(f.pixel(40, 25)), QColor(Qt::white)) << "the corner at (40, 25): not enlarged";
  // The picture starts at (100 - 20) / 2 = 40 and (60 - 10) / 2 = 25, so it covers columns 40 to
  // 59 and rows 25 to 34. This is its last pixel; the next two checks lie one column outside it.
  EXPECT_EQ(qRed(f.pixel(59, 34)), 255);
  // The mask drops the alpha byte, which is set even for black.
  EXPECT_EQ(f.pixel(39, 25) & 0xFFFFFF, 0u);
  EXPECT_EQ(f.pixel(60, 34) & 0xFFFFFF, 0u);
  // A larger picture is reduced to fit: 400 × 100 into 100 × 25, centred.
  ASSERT_TRUE(RenderSlideFrame(wide, o, frame));
  // The reduced picture is 25 rows high and starts near (60 - 25) / 2 = 17, so rows 10 and 50 fall
  // in the black bars and row 30 in the picture.
  EXPECT_EQ(frame.Image().pixel(50, 10) & 0xFFFFFF, 0u);
  EXPECT_GT(qBlue(frame.Image().pixel(50, 30)), 200);
  EXPECT_EQ(frame.Image().pixel(50, 50) & 0xFFFFFF, 0u);
}

TEST_F(SlideFrames, CaptionWritesTheFileNameNearTheBottom) {
  // The picture is black and fills the frame, so outside its corner square only the caption can be
  // bright.
  const AnsiString pic = Picture("标题.png"_gbk.c_str(), 200, 100, Qt::black);
  TSlideShowOptions o = Sized(200, 100);
  o.caption = true;
  o.captionSize = 14;
  TBitmap frame;
  ASSERT_TRUE(RenderSlideFrame(pic, o, frame));
  int whiteBelow = 0, whiteAbove = 0;
  // Starting at row 10 leaves out the white corner square, which takes up rows 0 to 7. The rest is
  // split at the middle row, 50.
  for (int y = 10; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      if (qGreen(frame.Image().pixel(x, y)) > 200) ++(y >= 50 ? whiteBelow : whiteAbove);
  EXPECT_GT(whiteBelow, 20);
  EXPECT_EQ(whiteAbove, 0);
  // Wider videos get larger captions.
  EXPECT_LT(CaptionSizeForWidth(200, 20), CaptionSizeForWidth(800, 20));
}

TEST_F(SlideFrames, UnreadablePicturesGiveNoFramesAndAreNamed) {
  const AnsiString good = Picture("good.png", 40, 30, Qt::red);
  const AnsiString bad = folders.program + "\\bad.jpg";
  ASSERT_TRUE(platform::WriteWholeFile(bad, "not a picture").ok);
  TSlideShowOptions o = Sized(40, 30);
  int kind = 0;
  // The broken file stands on both sides of the good one, so a transition on either side would add
  // to the 20 frames. It is listed twice but reported once.
  const TSlideFrames made = RenderSlideFrames({bad, good, bad}, o, frames, kind, {});
  EXPECT_EQ(made.frames, 20) << "no transition into or out of a picture that cannot be read";
  EXPECT_EQ(made.unreadable, std::vector<AnsiString>{bad});
}

TEST_F(SlideFrames, CancelStopsTheRun) {
  const AnsiString a = Picture("a.png", 40, 30, Qt::red);
  TSlideShowOptions o = Sized(40, 30);
  int kind = 0, steps = 0;
  // The callback is asked after a frame is written and returns false on its fifth call, so that
  // fifth frame still counts.
  const TSlideFrames made = RenderSlideFrames({a, a, a}, o, frames, kind, [&steps] { return ++steps < 5; });
  EXPECT_TRUE(made.cancelled);
  EXPECT_EQ(made.frames, 5);
}

// Adds the external tools to the frame fixture. Where they are missing, each test is skipped, not
// failed.
class SlideVideo : public SlideFrames {
 protected:
  void SetUp() override {
    SlideFrames::SetUp();
    if (!testing_media::HaveFfmpegAndFfprobe()) GTEST_SKIP() << "ffmpeg or ffprobe is missing";
  }
  testing_support::TVideoFacts Facts(const AnsiString& video) {
    return testing_support::VideoFactsOf(platform::ModelToQPath(video));
  }
};

TEST_F(SlideVideo, OnePictureWithoutSoundIsTwoSilentSeconds) {
  const AnsiString a = Picture("a.jpg", 800, 600, Qt::red);
  TSlideShowOptions o = Sized(800, 600);
  const AnsiString out = folders.program + "\\out.mp4";
  int kind = 0;
  CommandLog log;
  // The empty sound means no track and the empty callback means the run cannot be cancelled. The
  // log is printed only if making the video fails.
  const TSlideVideoResult r = MakeSlideVideo(folders, {a}, o, {}, out, kind, {}, &log);
  ASSERT_TRUE(r.made) << r.reason << log.Text();
  EXPECT_EQ(r.frames, 20);
  const testing_support::TVideoFacts f = Facts(out);
  ASSERT_TRUE(f.ok);
  EXPECT_EQ(f.width, 800);
  EXPECT_EQ(f.height, 600);
  // The slack is a little more than the tenth of a second that one frame lasts.
  EXPECT_NEAR(f.seconds, 2.0, 0.15) << f;
  EXPECT_EQ(f.soundStreams, 0);
  // The video is first made under this name in the temp folder, and nothing of it may remain
  // there.
  EXPECT_FALSE(platform::FileExists(folders.temp + "\\bmps_video.mp4"));
  EXPECT_EQ(FramesWritten(), 0) << "the frames go when the video is made";
}

TEST_F(SlideVideo, BackgroundSoundRepeatsThePicturesAndOddSizesBecomeEven) {
  const AnsiString a = Picture("a.png", 81, 61, Qt::red), b = Picture("b.png", 81, 61, Qt::blue);
  const AnsiString sound = folders.program + "\\bk.wav";
  testing_media::WriteTone(platform::ModelToQPath(sound), 5.0);
  TSlideShowOptions o = Sized(81, 61);
  o.secondsPerPicture = 1;
  o.transition = false;
  TSlideSound s;
  s.background = sound;
  // The name holds Chinese characters, so it also has to survive the way through ffmpeg and
  // ffprobe.
  const AnsiString out = folders.program + "\\带声音.mp4"_gbk;
  int kind = 0;
  CommandLog log;
  const TSlideVideoResult r = MakeSlideVideo(folders, {a, b}, o, s, out, kind, {}, &log);
  ASSERT_TRUE(r.made) << r.reason << log.Text();
  EXPECT_GE(r.soundSeconds, 5);
  // One second per picture without transitions gives 10 frames each, so 5 seconds of sound need at
  // least five pictures: a, b, a, b, a.
  EXPECT_GE(r.frames, 50) << "pictures repeated to last the sound";
  const testing_support::TVideoFacts f = Facts(out);
  ASSERT_TRUE(f.ok);
  EXPECT_EQ(f.soundStreams, 1) << f;
  // Common 4:2:0 video needs even sides. Only evenness is checked, so 81 may become 80 or 82.
  EXPECT_EQ(f.width % 2, 0);
  EXPECT_EQ(f.height % 2, 0);
  EXPECT_GE(f.seconds, 4.9) << f;
}

TEST_F(SlideVideo, SpokenTextAloneOrMixedWithTheBackgroundMakesTheTrack) {
  if (!PlatformSpeech().EnsureVoice()) GTEST_SKIP() << "no speech program";
  const AnsiString bk = folders.program + "\\bk.wav";
  testing_media::WriteTone(platform::ModelToQPath(bk), 1.0);
  TSlideSound s;
  s.text = "one two three four five six seven eight";
  CommandLog log;
  const AnsiString track = BuildSlideSoundTrack(folders, s, &log);
  ASSERT_EQ(track, folders.temp + "\\voice_file.m4a") << log.Text();
  const double spoken = testing_support::VideoFactsOf(platform::ModelToQPath(track)).soundSeconds;
  // The speech must outlast the one-second tone. Otherwise a mix cut to the shorter sound could
  // pass the comparison below.
  EXPECT_GT(spoken, 1.0);
  s.background = bk;
  ASSERT_FALSE(BuildSlideSoundTrack(folders, s, &log).empty()) << log.Text();
  EXPECT_GE(testing_support::VideoFactsOf(platform::ModelToQPath(track)).soundSeconds, spoken - 0.1)
      << "the mix lasts the longer of the two";
  // Neither text nor a background file that exists: no track, and no
  // stale one left from before.
  s.text = "  ";
  s.background = folders.program + "\\missing.wav";
  EXPECT_TRUE(BuildSlideSoundTrack(folders, s, &log).empty());
  EXPECT_FALSE(platform::FileExists(track));
}

TEST_F(SlideVideo, NothingReadableLeavesTheOldFileAlone) {
  const AnsiString bad = folders.program + "\\bad.png";
  ASSERT_TRUE(platform::WriteWholeFile(bad, "no picture").ok);
  const AnsiString out = folders.program + "\\old.mp4";
  ASSERT_TRUE(platform::WriteWholeFile(out, "an older video").ok);
  TSlideShowOptions o = Sized(40, 30);
  int kind = 0;
  // Progress callback and log are left to their defaults here.
  const TSlideVideoResult r = MakeSlideVideo(folders, {bad}, o, {}, out, kind);
  EXPECT_FALSE(r.made);
  EXPECT_FALSE(r.reason.empty());
  EXPECT_EQ(r.unreadable, std::vector<AnsiString>{bad});
  std::string kept;
  ASSERT_TRUE(platform::ReadWholeFile(out, kept).ok);
  // Comparing the contents, not just the file's existence, also catches an old video that was
  // emptied or replaced before the run gave up.
  EXPECT_EQ(kept, "an older video");
}

TEST_F(SlideVideo, CancelledRunWritesNoVideo) {
  const AnsiString a = Picture("a.png", 40, 30, Qt::red);
  TSlideShowOptions o = Sized(40, 30);
  const AnsiString out = folders.program + "\\never.mp4";
  int kind = 0;
  // This callback refuses at its first call, so the run ends while frames are still being made.
  const TSlideVideoResult r = MakeSlideVideo(folders, {a, a}, o, {}, out, kind, [] { return false; });
  EXPECT_TRUE(r.cancelled);
  EXPECT_FALSE(r.made);
  EXPECT_FALSE(platform::FileExists(out));
  // Cancelled while ffmpeg ran: every frame is written, the video is not.
  int steps = 0;
  // One picture gives 20 frames and so 20 agreeing calls. The 21st call comes after the last
  // frame, while the video is being made, and is the first to refuse.
  const TSlideVideoResult late = MakeSlideVideo(folders, {a}, o, {}, out, kind, [&steps] { return ++steps <= 20; });
  EXPECT_TRUE(late.cancelled);
  EXPECT_EQ(late.frames, 20);
  EXPECT_FALSE(platform::FileExists(out));
  EXPECT_FALSE(platform::FileExists(folders.temp + "\\bmps_video.mp4"));
}

}  // namespace
}  // namespace hlxk
