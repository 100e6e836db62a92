// The frame overlay editor of the video tool window: the frame's layout in
// the paint box, the grips and what dragging them does in each mode, the
// numbers handed to ffmpeg (argument lists recorded without running it) and,
// on a generated clip, the watermark and the subtitle as ffmpeg lays them.
#include "media/video_overlay.h"

#include <gtest/gtest.h>

#include <QImage>

#include "editor/scoped_data_folder.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/ffmpeg_test_support.h"
#include "media/video_tool.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/video_facts.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// A 320 x 240 frame in a paint box that shows it at half size: the frame
// rectangle is (8, 8) – (168, 128).
void HalfSize(TVideoOverlay& o, int mode) {
  o.OverlayMode = mode;
  o.FramePicture.SetSize(320, 240);
  // The layout keeps 8 pixels free on each side, so 176 x 136 leaves 160 x 120 for the picture,
  // exactly half of 320 x 240. The expected rectangles of the tests that use this helper rest on
  // these numbers, so a change here changes them all.
  o.SetPaperSize(176, 136);
}

TEST(VideoOverlay, FrameIsFittedCentredAndSelected) {
  TVideoOverlay o;
  HalfSize(o, TVideoOverlay::kCrop);
  o.LayoutFrame();
  EXPECT_EQ(o.FrameRect, (TRect{8, 8, 168, 128}));
  EXPECT_EQ(o.Selection, o.FrameRect);
  EXPECT_DOUBLE_EQ(o.Scale(), 0.5);
  // A frame smaller than the box keeps its size.
  o.FramePicture.SetSize(40, 30);
  // A new picture size shows in FrameRect only after another layout. The unscaled frame is
  // centred: (176 - 40) / 2 = 68 and (136 - 30) / 2 = 53.
  o.LayoutFrame();
  EXPECT_EQ(o.FrameRect, (TRect{68, 53, 108, 83}));
}

// Grips are numbered clockwise from the top-left corner for the corners except that 4 is
// bottom-left, then 5 left, 6 top, 7 right, 8 bottom, 9 inside, and 255 for no grip. The point
// (100, 105) lies on the left edge but in the gap below the corner's reach, so it gives 255, while
// (200, 105) still belongs to the top-right corner.
TEST(VideoOverlay, GripsByPoint) {
  TVideoOverlay o;
  o.Selection = {100, 100, 200, 180};
  const struct {
    int x, y, grip;
  } cases[] = {{100, 100, 1}, {104, 103, 1}, {104, 104, 9},  // the top-left corner is 3 pixels high
               {200, 105, 2}, {205, 185, 3}, {95, 180, 4},   {100, 140, 5}, {150, 95, 6},
               {200, 140, 7}, {150, 185, 8}, {150, 140, 9},  {100, 105, 255}, {300, 300, 255}};
  for (const auto& c : cases) EXPECT_EQ(o.GripAt(c.x, c.y), c.grip) << c.x << "," << c.y;
  // The left-edge point that gave 5 above must now give 255, while a point inside keeps 9.
  o.OverlayMode = TVideoOverlay::kSubtitle;
  EXPECT_EQ(o.GripAt(100, 140), 255) << "a subtitle is only moved";
  EXPECT_EQ(o.GripAt(150, 140), 9);
}

// The drag is followed from press to release in crop mode. The frame spans 8 to 168 across, so its
// centre is 88, and each edge that moves takes its opposite with it by the same distance.
TEST(VideoOverlay, CropStaysCentredAndWithinHalfTheFrame) {
  TVideoOverlay o;
  HalfSize(o, TVideoOverlay::kCrop);
  o.LayoutFrame();
  o.Press(8, 60);  // the left edge
  // The left edge goes 30 pixels in, from 8 to 38, so the right edge goes from 168 to 138.
  o.Move(38, 60);
  EXPECT_EQ(o.Selection.left, 38);
  EXPECT_EQ(o.Selection.right, 138) << "the right edge mirrors the left";
  // Far past the centre both edges stop at 88 and the selection has no width. It is collapsed, not
  // turned inside out.
  o.Move(300, 60);
  EXPECT_EQ(o.Selection.left, 88) << "not past the frame's centre";
  EXPECT_EQ(o.Selection.right, 88);
  o.Release();
  // Laying out again brings the selection back to the whole frame. Without it the next press would
  // start from the collapsed one.
  o.LayoutFrame();
  o.Press(168, 128);  // bottom-right corner
  // Across, the corner goes 28 in, so the left edge mirrors to 8 + 28 = 36. Down, 200 lies below
  // the frame and is held at 128, which leaves the top at 8.
  o.Move(140, 200);
  EXPECT_EQ(o.Selection, (TRect{36, 8, 140, 128}));
  o.Release();
  o.Press(88, 60);  // inside: nothing
  o.Move(100, 70);
  EXPECT_EQ(o.Selection, (TRect{36, 8, 140, 128}));
}

TEST(VideoOverlay, CropTenthsOfTheSelection) {
  TVideoOverlay o;
  HalfSize(o, TVideoOverlay::kCrop);
  o.LayoutFrame();  // frame 160 x 120 on the paper
  const struct {
    int width, height, tenthsW, tenthsH;
  } cases[] = {{88, 120, 5, 10}, {30, 120, 1, 10}, {160, 60, 10, 5}, {0, 0, 1, 1}};
  for (const auto& c : cases) {
    o.Selection = {8, 8, 8 + c.width, 8 + c.height};
    int w = 0, h = 0;
    ASSERT_TRUE(o.CropTenths(w, h));
    EXPECT_EQ(w, c.tenthsW) << c.width;
    EXPECT_EQ(h, c.tenthsH) << c.height;
  }
  // With left and right both at 8 the share would be a division by zero, so the method reports
  // failure instead of a number.
  o.FrameRect = {8, 8, 8, 128};
  int w = 0, h = 0;
  EXPECT_FALSE(o.CropTenths(w, h)) << "no frame width, no crop";
}

TEST(VideoOverlay, WatermarkPlacedInVideoPixels) {
  TVideoOverlay o;
  HalfSize(o, TVideoOverlay::kWatermark);
  // The overlay owns its watermark picture through the unique pointer. At half scale its 40 x 30
  // pixels take 20 x 15 on the paper, starting at the frame's corner (8, 8).
  o.WatermarkPicture = std::make_unique<TBitmap>(40, 30);
  o.LayoutOverlay();
  EXPECT_EQ(o.Selection, (TRect{8, 8, 28, 23}));
  // Paper becomes video by taking off the frame's corner and dividing by the scale: (28 - 8) / 0.5
  // = 40 and (23 - 8) / 0.5 = 30.
  EXPECT_EQ(o.VideoSelection(), (TRect{0, 0, 40, 30})) << "the frame's margins do not count";
  o.Press(18, 15);  // inside: moved without clamping
  // The mouse goes 10 right and 6 down on the paper, which is 20 and 12 in the video. The size
  // stays 40 x 30.
  o.Move(28, 21);
  EXPECT_EQ(o.VideoSelection(), (TRect{20, 12, 60, 42}));
  o.Release();
  // After the move the corner is at (38, 29) on the paper, so a press two pixels above it still
  // takes the corner and not the inside.
  o.Press(38, 27);  // the bottom-right corner follows the mouse within the frame
  o.Move(400, 400);
  EXPECT_EQ(o.Selection.right, 168);
  EXPECT_EQ(o.Selection.bottom, 128);
}

// One overlay object is used all through, so each step starts from the state the one before left:
// the shadow distance of 2 set in the middle still counts in the saved picture and in the last
// steps.
TEST(VideoOverlay, SubtitleShadowAndSizes) {
  TVideoOverlay o;
  o.SubtitleText = "Hello"_gbk;
  TBitmap plain(200, 80), shadowed(200, 80);
  o.DrawSubtitle(plain, 0, 0);
  // A copy is needed, because the next DrawSubtitle overwrites TextExtent, and the shadowed size
  // is measured against this one.
  const platform::TSize bare = o.TextExtent;
  ASSERT_GT(bare.cx, 0);
  {
    TVideoOverlay chinese;
    chinese.SubtitleText = "输入字幕"_gbk;
    TBitmap b(200, 80);
    chinese.DrawSubtitle(b, 0, 0);
    // Four characters wider than 40 pixels means more than 10 pixels for each, so they take real
    // room in the default face.
    EXPECT_GT(chinese.TextExtent.cx, 40) << "in the default face " << chinese.SubtitleFont;
  }
  o.ShadowDistance = 2;
  o.DrawSubtitle(shadowed, 0, 0);
  EXPECT_EQ(o.TextExtent.cx, bare.cx + 2);
  EXPECT_EQ(o.TextExtent.cy, bare.cy + 2);
  // The alpha byte is masked off on both sides, so only red, green and blue decide whether a pixel
  // counts.
  const auto count = [](const TBitmap& b, QRgb colour) {
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x) n += (b.Image().pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
  };
  EXPECT_EQ(count(plain, qRgb(1, 1, 1)), 0);
  EXPECT_GT(count(shadowed, qRgb(1, 1, 1)), 0) << "the shadow is written in RGB(1,1,1)";
  // No colour was set before this, so red is what a new overlay writes in.
  EXPECT_GT(count(shadowed, qRgb(255, 0, 0)), 0);

  testing_support::ScopedDataFolder home;
  const AnsiString png = platform::ProgramFolderModelPath() + "\\vtxt.png";
  ASSERT_TRUE(o.SaveSubtitlePicture(png));
  const QImage saved(platform::ModelToQPath(png));
  // The picture is larger than the bare text by 2 for the shadow and 20 for the margin, in both
  // directions.
  EXPECT_EQ(saved.width(), bare.cx + 22);
  EXPECT_EQ(saved.height(), bare.cy + 22);
  EXPECT_EQ(qAlpha(saved.pixel(saved.width() - 1, saved.height() - 1)), 0) << "black is transparent";

  o.SubtitleSize = 6;
  // The first call goes from 6 to 5 and the second changes nothing: 5 is the smallest size.
  o.FontSmaller();
  o.FontSmaller();
  EXPECT_EQ(o.SubtitleSize, 5);
  // Three steps from a distance of 2 end at 0, not at -1.
  o.ShadowNearer(), o.ShadowNearer(), o.ShadowNearer();
  EXPECT_EQ(o.ShadowDistance, 0);
  // Pure black is the transparent colour of the saved picture, so black text would vanish. It is
  // therefore stored as RGB(1, 1, 1), which looks the same and stays visible.
  o.SetSubtitleColour(0);
  EXPECT_EQ(o.SubtitleColour, platform::RGB(1, 1, 1));
}

// The commands of "确定", recorded.
class VideoOverlayCommands : public ::testing::Test {
 protected:
  // The clip holds just a word, no video, so CurrentFile is set directly instead of going through
  // OpenFile, which needs a file that can be probed.
  void SetUp() override {
    ASSERT_TRUE(dir.Valid());
    testing_ffmpeg::UseStandInFfmpeg(dir.Fs("ffmpeg"));
    testing_ffmpeg::WriteAll(dir.Fs("clip.mp4"), "video");
    tool.CurrentFile = dir.Model("clip.mp4");
  }
  // Runs the overlay with a recorder in place of the process runner and returns the arguments of
  // the last command, or an empty list when none was started. The scope is declared after the
  // recorder, so it ends first and never points to a recorder that is gone.
  QStringList Run(TVideoOverlay& o, AnsiString* out = nullptr) {
    testing_ffmpeg::RecordingExecutor rec;
    testing_ffmpeg::ExecutorScope scope(&rec);
    const AnsiString made = tool.RunOverlay(o);
    if (out) *out = made;
    return rec.runs.empty() ? QStringList() : rec.runs.back().args;
  }
  // Gives the argument that follows the first occurrence of the option, or an empty string when
  // the option is absent or stands last.
  static QString After(const QStringList& args, const char* option) {
    const qsizetype at = args.indexOf(option);
    return at >= 0 && at + 1 < args.size() ? args[at + 1] : QString();
  }
  testing_support::ScopedDataFolder home;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  testing_ffmpeg::WorkFolder dir;
  // The tool is built from paths of `dir`, so it must stay declared after it: members are
  // initialized in the order of declaration.
  TVideoTool tool{dir.Model(), dir.Model("temp")};
};

TEST_F(VideoOverlayCommands, CropWatermarkAndSubtitle) {
  TVideoOverlay o;
  HalfSize(o, TVideoOverlay::kCrop);
  o.LayoutFrame();
  o.Selection = {8, 8, 8 + 88, 128};  // 55 % of the width
  AnsiString out;
  QStringList args = Run(o, &out);
  EXPECT_EQ(out, dir.Model("clip_size_cut.mp4"));
  EXPECT_TRUE(After(args, "-vf").startsWith("crop=iw*5/10:ih*10/10,")) << After(args, "-vf").toStdString();
  // 30 of 160 is one tenth, and for a single tenth the filter is written iw/10 instead of iw*1/10.
  o.Selection = {8, 8, 8 + 30, 128};
  ui.answers = {platform::kIdYes};  // the earlier result is replaced
  args = Run(o, &out);
  EXPECT_TRUE(After(args, "-vf").startsWith("crop=iw/10:ih*10/10,"));
  EXPECT_EQ(out, dir.Model("clip_size_cut.mp4"));

  o.OverlayMode = TVideoOverlay::kWatermark;
  testing_ffmpeg::WriteAll(dir.Fs("mark.png"), "png");
  o.WatermarkFile = dir.Model("mark.png");
  // The file mark.png is no readable picture here. The size in the command comes from this bitmap,
  // the path from WatermarkFile.
  o.WatermarkPicture = std::make_unique<TBitmap>(40, 30);
  o.LayoutOverlay();
  args = Run(o, &out);
  EXPECT_EQ(out, dir.Model("clip_pr.mp4"));
  // The order of the inputs matters: the filter names the clip [0:v] and the mark [1:v] by their
  // position.
  EXPECT_EQ(args.mid(0, 4), (QStringList{"-i", dir.Fs("clip.mp4"), "-i", dir.Fs("mark.png")}));
  EXPECT_TRUE(After(args, "-filter_complex").startsWith("[1:v]scale=40:30[s];[0:v][s]overlay=0:0,"));

  o.OverlayMode = TVideoOverlay::kSubtitle;
  o.SubtitleText = "字幕"_gbk;
  // The subtitle starts at the frame's corner (8, 8), so the press at (12, 12) falls inside it and
  // moves it.
  o.LayoutOverlay();
  o.Press(12, 12);
  o.Move(22, 32);  // moved 10, 20 on the paper: 20, 40 in the video
  args = Run(o, &out);
  EXPECT_EQ(out, dir.Model("clip_pr_txt.mp4"));
  EXPECT_EQ(args[3], dir.Fs("temp/vtxt.png"));
  // Unlike the watermark, the subtitle picture gets no scale step and is laid at its own size.
  EXPECT_TRUE(After(args, "-filter_complex").startsWith("[0:v][1:v]overlay=20:40,"));
  EXPECT_FALSE(QImage(dir.Fs("temp/vtxt.png")).isNull());

  // A result the user already has is kept when the question is answered No.
  ui.answers = {platform::kIdNo};
  // The mode is still subtitle, so the name wanted is the one just used. The refusal adds a number
  // before the extension.
  Run(o, &out);
  EXPECT_EQ(out, dir.Model("clip_pr_txt1.mp4"));
}

// Real runs on a 2-second blue clip of 64 x 48.
TEST(VideoOverlayRuns, WatermarkAndSubtitleOnAClip) {
  if (!testing_ffmpeg::HaveFfmpeg() || !testing_support::HaveFfprobe()) GTEST_SKIP() << "no ffmpeg / ffprobe";
  testing_support::ScopedDataFolder home;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  const AnsiString program = platform::ProgramFolderModelPath();
  const AnsiString clip = program + "\\clip.mp4";
  ASSERT_EQ(testing_ffmpeg::MakeClip(program, clip,
                                     {"-f", "lavfi", "-i", "color=c=blue:size=64x48:rate=10", "-t", "2",
                                      "-pix_fmt", "yuv420p"}),
            "");
  const AnsiString mark = program + "\\mark.png";
  QImage red(8, 8, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(platform::ModelToQPath(mark)));

  TVideoTool tool(program, program + "\\temp");
  ASSERT_TRUE(tool.OpenFile(clip));
  TVideoOverlay o;
  ASSERT_TRUE(tool.TakeFirstFrame(o));
  EXPECT_EQ(o.FramePicture.Width(), 64);
  // A file ffmpeg cannot read gets no frame, not the frame of the clip before.
  TVideoTool other(program, program + "\\temp");
  // This tool shares the temp folder with the first one, so a picture left there by the earlier
  // clip must not pass for its frame.
  ASSERT_TRUE(platform::WriteWholeFile(program + "\\bad.mp4", "no video").ok);
  other.CurrentFile = program + "\\bad.mp4";
  TVideoOverlay none;
  EXPECT_FALSE(other.TakeFirstFrame(none));
  const auto firstFrame = [&](const AnsiString& video) {
    const AnsiString picture = program + "\\first.png";
    // EXPECT is used because ASSERT needs a function that returns nothing. A failed call shows up
    // in the callers' check for a null image.
    EXPECT_TRUE(FirstFrameToPicture(program, video, picture));
    return QImage(platform::ModelToQPath(picture));
  };
  const auto checkFacts = [](const AnsiString& video) {
    const auto facts = testing_support::VideoFactsOf(platform::ModelToQPath(video));
    EXPECT_EQ(facts.width, 64);
    EXPECT_EQ(facts.height, 48);
    // At 10 frames a second the tolerance is two and a half frames.
    EXPECT_NEAR(facts.seconds, 2.0, 0.25) << facts;
  };

  // The picture doubled (16 x 16) at (20, 10) of the video.
  o.OverlayMode = TVideoOverlay::kWatermark;
  ASSERT_TRUE(o.LoadWatermark(mark));
  o.SetPaperSize(96, 80);  // frame shown at its own size at (16, 16)
  o.LayoutOverlay();
  ASSERT_DOUBLE_EQ(o.Scale(), 1.0);
  // Less the frame's corner at (16, 16) this is (20, 10) to (36, 26) in the video, twice the 8 x 8
  // mark in each direction.
  o.Selection = {36, 26, 52, 42};
  const AnsiString marked = tool.RunOverlay(o);
  ASSERT_TRUE(platform::FileExists(marked)) << marked;
  checkFacts(marked);
  QImage frame = firstFrame(marked);
  ASSERT_FALSE(frame.isNull());
  // The point is the middle of the square, away from edges that lossy coding blurs. The limits 180
  // and 80 leave room for colours that are not exact.
  EXPECT_GT(qRed(frame.pixel(28, 18)), 180) << "inside the watermark";
  EXPECT_LT(qBlue(frame.pixel(28, 18)), 80);
  EXPECT_GT(qBlue(frame.pixel(5, 40)), 180) << "outside it the clip stays blue";
  EXPECT_LT(qRed(frame.pixel(5, 40)), 80);

  // White text with its transparent margin at (4, 4).
  o.OverlayMode = TVideoOverlay::kSubtitle;
  o.SubtitleText = "HI"_gbk;
  o.SubtitleColour = platform::RGB(255, 255, 255);
  o.SubtitleSize = 12;
  o.LayoutOverlay();
  // 20 less the frame's corner at 16 puts the picture at 4 in the video.
  o.Selection.left = 20, o.Selection.top = 20;
  o.Redraw();
  const AnsiString titled = tool.RunOverlay(o);
  ASSERT_TRUE(platform::FileExists(titled)) << titled;
  checkFacts(titled);
  frame = firstFrame(titled);
  ASSERT_FALSE(frame.isNull());
  int white = 0;
  // Green tells the text from the clip: white is full of it, blue has next to none.
  for (int y = 4; y < 4 + o.TextExtent.cy; ++y)
    for (int x = 4; x < 4 + o.TextExtent.cx; ++x) white += qGreen(frame.pixel(x, y)) > 150;
  EXPECT_GT(white, 3) << "the text is on the frame";
  // Eight pixels past the text is still in the picture's margin. The limits 63 and 47 keep the
  // point within the 64 x 48 frame however wide the font turns out.
  const QRgb margin = frame.pixel(std::min(63, 4 + o.TextExtent.cx + 8), std::min(47, 4 + o.TextExtent.cy + 8));
  EXPECT_GT(qBlue(margin), 180) << "the picture's black margin is transparent";
  EXPECT_LT(qGreen(margin), 80);
}

}  // namespace
}  // namespace hlxk
