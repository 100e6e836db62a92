// The play modes of a video group (which frame a mode shows at a given
// frame number and direction), the named masks, the mask shapes, and the
// video painter's order of masks, outlines and overlays.
#include <gtest/gtest.h>

#include <climits>

#include "document/group.h"
#include "platform/gbk.h"
#include "video_frame_fixture.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing::VideoFrameFixture;

// Frame n is one flat colour of its own.
QRgb FrameColour(int n) { return qRgb(n * 12, 240 - n * 12, (n * 53) % 256); }

// Reads which frame was painted from the colour of a single pixel: frames 1 to 20 are flat
// colours, and the tests set the group's fields directly instead of opening a video. Positions are
// page coordinates, with the group's box running from (100, 50) to (300, 150).
class VideoModesTest : public VideoFrameFixture {
 protected:
  void SetUp() override {
    VideoFrameFixture::SetUp();
    group_.FrameImage = std::make_unique<QImage>();  // as an opened video has
    for (int n = 1; n <= 20; ++n) WriteFrame(n, FrameColour(n));
  }
  // The frame whose colour is nearest the page at (x, y); 0 for the page.
  int FrameAt(int x, int y) const {
    const QRgb c = At(x, y);
    int best = 0;
    long best_d = LONG_MAX;
    for (int n = 0; n <= 20; ++n) {
      const QRgb f = n == 0 ? PageRgb() : FrameColour(n);
      const long d = std::abs(qRed(c) - qRed(f)) + std::abs(qGreen(c) - qGreen(f)) +
                     std::abs(qBlue(c) - qBlue(f));
      if (d < best_d) {
        best_d = d;
        best = n;
      }
    }
    // Neighbouring frames differ by at least 77 in the summed channels (12 + 12 + 53), so a
    // distance under 40 still points to one frame while allowing small colour changes. -1 means
    // that neither the page nor a frame is close enough.
    return best_d < 40 ? best : -1;
  }
  int CentreFrame() const { return FrameAt(200, 100); }
};

// Reversing counts back from 20, so frame 5 shows 15. In the two-way modes the direction picks the
// half: 顺放倒放 shows 5 with direction 0 and 15 with direction 1. 快进 divides by 0.3, so 3 gives 10
// and 6 gives 20. An empty, unknown or purely decorative mode shows the frame number unchanged.
TEST_F(VideoModesTest, ModeChoosesTheFrame) {
  struct Case {
    const char* mode;
    int frame, direction, shown;
  } cases[] = {
      {"倒放", 5, 0, 15},     {"顺放倒放", 5, 0, 5}, {"顺放倒放", 5, 1, 15},
      {"倒放顺放", 5, 0, 15}, {"倒放顺放", 5, 1, 5}, {"快进", 3, 0, 10},
      {"快进", 6, 0, 20},     {"慢放", 12, 0, 2},   {"", 7, 0, 7},
      {"边框", 7, 0, 7},      {"阴影", 7, 0, 7},    {"未知的模式", 9, 0, 9},
  };
  for (const Case& c : cases) {
    // The page is refilled for each case; otherwise a case that drew nothing would be judged by
    // the previous frame's pixels.
    page_.Canvas->Brush->Color = kPage;
    page_.Canvas->FillRect({0, 0, 400, 300});
    group_.MP4_play_mode = platform::Utf8ToGbk(c.mode);
    group_.VideoFrame = c.frame;
    group_.mode_old_ang = c.direction;
    EXPECT_TRUE(group_.PaintVideoByMode(page_));
    EXPECT_EQ(CentreFrame(), c.shown) << c.mode << " at " << c.frame << ", direction " << c.direction;
  }
}

TEST_F(VideoModesTest, BorderModeDrawsABlackFrame) {
  group_.MP4_play_mode = "边框"_gbk;
  group_.VideoFrame = 4;
  group_.PaintVideoByMode(page_);
  // x = 100 is the left edge of the group's box, where the border lies; the centre must still show
  // the frame.
  EXPECT_EQ(At(100, 100), 0u);
  EXPECT_EQ(CentreFrame(), 4);
}

TEST_F(VideoModesTest, RoundMaskLeavesTheCornersToThePage) {
  group_.MP4_play_mode = "透明"_gbk;  // code 3: the whole rectangle ORed
  group_.VideoFrame = 2;
  group_.PaintVideoByMode(page_);
  // qRgb sets the alpha byte, so it is masked off to leave only the colour bits.
  const QRgb ored = (PageRgb() | FrameColour(2)) & 0xFFFFFF;
  EXPECT_TRUE(Near(At(200, 100), ored)) << std::hex << At(200, 100);
}

TEST_F(VideoModesTest, ShapedPainterRefusesWordsThatNameNoMask) {
  const QImage before = page_.Image().copy();
  for (const char* word : {"", "无", "半透明", "五角形", "顺放倒放"}) {
    EXPECT_FALSE(group_.PaintVideoFrameShaped(page_, platform::Utf8ToGbk(word))) << word;
  }
  EXPECT_EQ(page_.Image(), before);
}

// The mask word comes in as an argument and the play mode has no say: with 倒放 set, frame 6 must
// appear as 6, not as 20 - 6 = 14.
TEST_F(VideoModesTest, ShapedPainterDrawsThroughTheMaskAndKeepsThePlayMode) {
  group_.MP4_play_mode = "倒放"_gbk;
  group_.VideoFrame = 6;
  for (const char* word : {"圆形", "三角形", "六边形", "八边形", "心形"}) {
    page_.Canvas->Brush->Color = kPage;
    page_.Canvas->FillRect({0, 0, 400, 300});
    EXPECT_TRUE(group_.PaintVideoFrameShaped(page_, platform::Utf8ToGbk(word))) << word;
    EXPECT_EQ(group_.MP4_play_mode, "倒放"_gbk);
    EXPECT_EQ(FrameAt(200, 110), 6) << word;  // inside every mask
    EXPECT_EQ(FrameAt(102, 52), 0) << word;   // the top-left corner stays page
  }
}

// An empty play mode and 无 both count as no mode, and then shape_mode supplies the mask.
TEST_F(VideoModesTest, VideoPainterUsesTheShapeModeMaskWithoutPlayMode) {
  group_.shape_mode = "圆形"_gbk;
  group_.VideoFrame = 3;
  for (const char* mode : {"", "无"}) {
    group_.MP4_play_mode = platform::Utf8ToGbk(mode);
    page_.Canvas->Brush->Color = kPage;
    page_.Canvas->FillRect({0, 0, 400, 300});
    group_.PaintVideo(page_);
    EXPECT_EQ(CentreFrame(), 3) << mode;
    EXPECT_EQ(FrameAt(102, 52), 0) << mode;
  }
}

// The outline is relative to the group's box. (120, 60) lies at offset (20, 10), inside the
// triangle; (290, 140) lies at (190, 90), beyond its slanted side, and stays page.
TEST_F(VideoModesTest, VideoPainterClipsToTheModeOutline) {
  group_.ModeOutline = {{0, 0}, {200, 0}, {0, 100}};  // the upper-left half
  group_.VideoFrame = 8;
  group_.PaintVideo(page_);
  EXPECT_EQ(FrameAt(120, 60), 8);
  EXPECT_EQ(FrameAt(290, 140), 0);
}

TEST_F(VideoModesTest, LassoOverlayDrawsTheOutlineInRed) {
  group_.shape_mode = "圈选"_gbk;
  group_.ModeOutline = {{10, 10}, {150, 10}, {80, 90}};
  group_.VideoFrame = 5;
  group_.PaintVideo(page_);
  // Offset (80, 10) is on the outline's top edge, which runs from (10, 10) to (150, 10).
  EXPECT_EQ(At(180, 60), 0xFF0000u);
  ASSERT_FALSE(group_.ModeOutlineAbs.empty());
  // Painting fills ModeOutlineAbs with page coordinates: (10, 10) plus the box's origin (100, 50).
  EXPECT_EQ(group_.ModeOutlineAbs.front(), (TPoint{110, 60}));
  // Offset (100, 90) is outside the triangle yet shows the frame, so with 圈选 the outline is drawn
  // but does not clip.
  EXPECT_EQ(FrameAt(200, 140), 5);
}

// Painting changes state here: each PaintVideo call on the last frame of a looping video flips
// mode_old_ang, so two calls on frame 20 give 1 and then 0. A middle frame, or a video that does
// not loop, leaves it alone.
TEST_F(VideoModesTest, BackAndForthTurnsAtTheEndOfALoopingVideo) {
  group_.MP4_play_mode = "顺放倒放"_gbk;
  group_.VideoLoop = "是"_gbk;
  group_.VideoFrame = 20;
  group_.PaintVideo(page_);
  EXPECT_EQ(group_.mode_old_ang, 1);
  group_.PaintVideo(page_);
  EXPECT_EQ(group_.mode_old_ang, 0);
  group_.VideoFrame = 10;
  group_.PaintVideo(page_);
  EXPECT_EQ(group_.mode_old_ang, 0);
  group_.VideoLoop = "否"_gbk;
  group_.VideoFrame = 20;
  group_.PaintVideo(page_);
  EXPECT_EQ(group_.mode_old_ang, 0);
}

TEST_F(VideoModesTest, ScaledPainterFallsBackToTheLastFrameDrawn) {
  group_.VideoFrame = 3;
  // Divisor 1 shows frame 3 itself and must come first, as it supplies the frame to fall back on.
  // Below, 19 / 0.3 is 63.3, cut to 63.
  group_.PaintVideoFrameScaled(page_, 1);
  EXPECT_EQ(CentreFrame(), 3);
  group_.VideoFrame = 19;
  group_.VideoLastFrame = 40;
  group_.PaintVideoFrameScaled(page_, 0.3);  // frame 63 does not exist
  EXPECT_EQ(CentreFrame(), 3);
  group_.PaintVideoFrameScaled(page_, 0);  // no divisor: nothing drawn, no failure
}

TEST_F(VideoModesTest, VideoOffOrWithoutFrameImageDrawsNothing) {
  const QImage before = page_.Image().copy();
  group_.VideoOff = true;
  group_.PaintVideo(page_);
  EXPECT_EQ(page_.Image(), before);
  // Video is switched on again so that the absent FrameImage is the only reason left for drawing
  // nothing.
  group_.VideoOff = false;
  group_.FrameImage.reset();  // its video file was missing when opened
  group_.PaintVideo(page_);
  EXPECT_EQ(page_.Image(), before);
}

TEST(MaskShapeTest, DrawsTheFourShapesOnly) {
  for (const char* name : {"圆形", "三角形", "六边形", "八边形"})
    EXPECT_TRUE(TG::IsMaskShapeName(platform::Utf8ToGbk(name))) << name;
  // 心形 is refused here although PaintVideoFrameShaped accepts it, so the two lists of names are
  // not interchangeable.
  for (const char* name : {"五角形", "心形", "", "半透明"})
    EXPECT_FALSE(TG::IsMaskShapeName(platform::Utf8ToGbk(name))) << name;

  TBitmap b(100, 80);
  b.Canvas->Brush->Color = clWhite;
  b.Canvas->FillRect({0, 0, 100, 80});
  const QImage before = b.Image().copy();
  EXPECT_FALSE(TG::DrawMaskShape(b, {0, 0, 100, 80}, "五角形"_gbk, "0"));
  EXPECT_EQ(b.Image(), before);

  // Part "0": white on black; the triangle's apex is at the top middle.
  EXPECT_TRUE(TG::DrawMaskShape(b, {0, 0, 100, 80}, "三角形"_gbk, "0"));
  // The bitmap was white, so black here shows that part "0" also paints the area around the shape.
  EXPECT_EQ(b.Image().pixel(5, 5) & 0xFFFFFF, 0u);
  EXPECT_EQ(b.Image().pixel(50, 70) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(b.Image().pixel(90, 10) & 0xFFFFFF, 0u);

  // Part "1": black on what was there.
  b.Canvas->Brush->Color = clWhite;
  // Part "1" leaves the surroundings untouched, so the white must be restored first for the corner
  // check to mean anything.
  b.Canvas->FillRect({0, 0, 100, 80});
  EXPECT_TRUE(TG::DrawMaskShape(b, {0, 0, 100, 80}, "八边形"_gbk, "1"));
  EXPECT_EQ(b.Image().pixel(50, 40) & 0xFFFFFF, 0u);
  EXPECT_EQ(b.Image().pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu);  // the cut corner
  EXPECT_TRUE(TG::DrawMaskShape(b, {0, 0, 100, 80}, "圆形"_gbk, "1"));
  EXPECT_EQ(b.Image().pixel(50, 40) & 0xFFFFFF, 0u);
}

}  // namespace
}  // namespace hlxk
