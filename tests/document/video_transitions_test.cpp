/*
 * Checks video transitions at three levels: pure rectangle and file name helpers, the rule applied
 * when the current frame passes the last one, and whole paints judged by sampled page pixels. The
 * painting tests write JPEG frames, set the frame number and call Paint, which passes the mode
 * name on to the group. Frame pixels are compared with a tolerance because JPEG is lossy, while
 * untouched page pixels must match exactly. Paints accumulate on one page, so a test refills it
 * wherever an earlier picture could hide the result.
 */
#include <gtest/gtest.h>

#include "document/video_frame_fixture.h"

namespace hlxk {
namespace {

using testing::VideoFrameFixture;

// qRgb sets the alpha byte to 0xFF, while At masks it off, so these constants are compared through
// Near, which looks at the three colour channels alone.
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kWhite = qRgb(255, 255, 255);

// The number is padded with zeros, so 7 becomes 00007, and 12345 already fills the width. The
// separator is a backslash, which the fixture turns into a slash before it touches the disk.
TEST(VideoTransitionGeometry, FrameFileNamesHaveFiveDigits) {
  EXPECT_EQ(VideoFrameFileName("f", 7), "f\\00007.jpg");
  EXPECT_EQ(VideoFrameFileName("f", 12345), "f\\12345.jpg");
}

TEST(VideoTransitionGeometry, ScaledAndCentredRectangles) {
  EXPECT_EQ(ScaledCentreRect({100, 50, 300, 150}, 0.5), (TRect{150, 75, 250, 125}));
  // A tenth of 200 x 100 is 20 x 10, placed round the unchanged centre (200, 100).
  EXPECT_EQ(ScaledCentreRect({100, 50, 300, 150}, 0.1), (TRect{190, 95, 210, 105}));
  // Half sizes are whole numbers: 11 / 2 = 5 and 7 / 2 = 3 go to both sides of (50, 40), so an odd
  // size comes out one pixel smaller.
  EXPECT_EQ(RectCentredAt({0, 0, 11, 7}, 50, 40), (TRect{45, 37, 55, 43}));
}

// One row of the table: the mode name as UTF-8, the step c, and the rectangle expected at that
// step.
struct EnteringCase {
  const char* mode;
  int c;
  TRect expected;
};

// Moves start just off the 400 x 300 page and cover a tenth of the way per step: from the left, c
// = 0 is shifted by 300 and c = 5 by 150. Splits grow from the centre line, so c = 4 gives 40 to
// each side of x = 200. Pulls keep one edge fixed: c = 3 opens 30 of the 100 rows.
TEST(VideoTransitionGeometry, EnteringRectangles) {
  const TRectD r{100, 50, 300, 150};
  const EnteringCase cases[] = {
      {"左移入", 0, {-200, 50, 0, 150}},   {"左移入", 5, {-50, 50, 150, 150}},
      {"左移入", 10, {100, 50, 300, 150}}, {"右移入", 0, {400, 50, 600, 150}},
      {"上移入", 0, {100, -100, 300, 0}},  {"下移入", 5, {100, 175, 300, 275}},
      {"上下分开", 0, {100, 100, 300, 100}}, {"上下分开", 5, {100, 75, 300, 125}},
      {"左右分开", 4, {160, 50, 240, 150}}, {"下拉打开", 3, {100, 50, 300, 80}},
      {"上拉打开", 3, {100, 120, 300, 150}}, {"左拉打开", 2, {260, 50, 300, 150}},
      {"右拉打开", 2, {100, 50, 140, 150}},
  };
  for (const EnteringCase& k : cases)
    EXPECT_EQ(EnteringRect(platform::Utf8ToGbk(k.mode), r, k.c, 400, 300), k.expected)
        << k.mode << " c=" << k.c;
}

// A looping video restarts at ten frames per second of MP4_play_bg plus one: 3 * 10 + 1 = 31. The
// end counts as passed at 21 with a last frame of 20, not at 20 itself.
TEST(VideoCheckEnd, LoopsOrFinishes) {
  struct Case {
    const char* loop;
    bool paused, boxed;
    int frame;
    int expect_frame;
    bool expect_finished;
  } cases[] = {
      {"是", false, false, 21, 31, false},  // restarts at start second 3
      {"是", true, false, 21, 21, false},   // paused: stays
      {"否", false, false, 21, 21, true},
      {"否", false, true, 21, 21, false},   // boxed videos are left alone
      {"否", false, false, 20, 20, false},  // not past the end yet
  };
  for (const Case& k : cases) {
    TG g;
    g.VideoLoop = platform::Utf8ToGbk(k.loop);
    g.VideoPaused = k.paused;
    g.bl_MP4_box = k.boxed;
    g.MP4_play_bg = 3;
    g.VideoLastFrame = 20;
    g.VideoFrame = k.frame;
    g.CheckVideoEnd();
    EXPECT_EQ(g.VideoFrame, k.expect_frame) << k.loop << k.paused << k.boxed;
    EXPECT_EQ(g.VideoFinished, k.expect_finished) << k.loop << k.paused << k.boxed;
  }
}

class VideoTransitions : public VideoFrameFixture {
 protected:
  // The mode names are UTF-8 in this source but are compared as GBK, so they are converted before
  // the group sees them.
  void Paint(const char* mode) {
    group_.MP4_play_mode = platform::Utf8ToGbk(mode);
    group_.PaintVideoFrameMode(page_);
  }
};

TEST_F(VideoTransitions, MissingFramesDrawNothingOrTheLastFrame) {
  Paint("");
  EXPECT_EQ(At(200, 100), PageRgb());
  WriteFrame(1, kRed);
  Paint("");
  EXPECT_TRUE(Near(At(200, 100), kRed));
  group_.VideoFrame = 2;  // no 00002.jpg: the last frame is repeated
  // The page is cleared so that the red found next can come only from the repeated frame, not from
  // the paint before.
  page_.Canvas->FillRect({0, 0, 400, 300});
  Paint("");
  EXPECT_TRUE(Near(At(200, 100), kRed));
  EXPECT_EQ(group_.LastFrameFile, VideoFrameFileName(group_.FramesFolder, 1));
}

TEST_F(VideoTransitions, UndecodableFrameDrawsNothing) {
  QFile f(FramePath(1));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a jpeg at all");
  // Closing flushes the bytes, so the paint finds an existing file that fails to decode rather
  // than a missing one.
  f.close();
  Paint("");
  EXPECT_EQ(At(200, 100), PageRgb());
}

TEST_F(VideoTransitions, PlainForUnknownAndMiscasedNames) {
  WriteFrame(1, kRed);
  for (const char* mode : {"", "abc", "Lzz"}) {
    page_.Canvas->FillRect({0, 0, 400, 300});
    Paint(mode);
    EXPECT_TRUE(Near(At(101, 51), kRed)) << mode;
    EXPECT_TRUE(Near(At(298, 148), kRed)) << mode;
    // The rectangle's right and bottom edges are exclusive: (298, 148) is painted, (300, 150) is
    // not.
    EXPECT_EQ(At(300, 150), PageRgb()) << mode;
    EXPECT_EQ(At(99, 49), PageRgb()) << mode;
  }
}

// Samples sit a tenth in from either side, well clear of the blurred seam. A vertical flip leaves
// left and right alone, so red returns at x = 120.
TEST_F(VideoTransitions, MirrorsSwapTheHalves) {
  WriteSplitFrame(1, kRed, kBlue);
  Paint("水平镜像");
  EXPECT_TRUE(Near(At(120, 100), kBlue));
  EXPECT_TRUE(Near(At(280, 100), kRed));
  Paint("对称镜像");
  EXPECT_TRUE(Near(At(120, 100), kBlue));
  Paint("垂直镜像");
  EXPECT_TRUE(Near(At(120, 100), kRed));
}

TEST_F(VideoTransitions, FourCopiesOfTheMirroredGrid) {
  WriteSplitFrame(1, kRed, kBlue);
  Paint("镜像田字框");
  // Top-left copy plain (red on its left), top-right mirrored (blue left).
  EXPECT_TRUE(Near(At(110, 60), kRed));
  // Each copy is 100 x 50, so x = 210 is a tenth into the right-hand one. The frame varies only
  // from left to right, hence equal colours in both rows.
  EXPECT_TRUE(Near(At(210, 60), kBlue));
  EXPECT_TRUE(Near(At(110, 140), kRed));
  EXPECT_TRUE(Near(At(210, 140), kBlue));
}

TEST_F(VideoTransitions, CascadeRunsFromCornerToCorner) {
  WriteFrame(1, kRed);
  Paint("右层叠");
  // S(0.72) of 200 x 100 is 144 x 72: copies at top-left and bottom-right.
  EXPECT_TRUE(Near(At(102, 52), kRed));
  EXPECT_TRUE(Near(At(298, 148), kRed));
  // The copies span (100, 50)-(244, 122) and (156, 78)-(300, 150), which leaves the other two
  // corners bare.
  EXPECT_EQ(At(298, 52), PageRgb());
  EXPECT_EQ(At(102, 148), PageRgb());
  page_.Canvas->FillRect({0, 0, 400, 300});
  Paint("左层叠");
  EXPECT_TRUE(Near(At(298, 52), kRed));
  EXPECT_TRUE(Near(At(102, 148), kRed));
  EXPECT_EQ(At(102, 52), PageRgb());
}

// The scale runs from a tenth at c = 0 to the full rectangle at c = 9, so x = 185 lies outside the
// first picture, which spans 190 to 210.
TEST_F(VideoTransitions, PushOutGrowsFromTheCentre) {
  for (int frame : {1, 10, 11}) WriteFrame(frame, kRed);
  group_.VideoFrame = 0;  // c = 0: no 00000.jpg, so write it too
  WriteFrame(0, kRed);
  Paint("中间推出");
  EXPECT_TRUE(Near(At(200, 100), kRed));
  EXPECT_EQ(At(185, 100), PageRgb());  // a tenth of R: 20 x 10 round (200, 100)
  group_.VideoFrame = 9;
  WriteFrame(9, kRed);
  Paint("中间推出");
  EXPECT_TRUE(Near(At(101, 51), kRed));  // full size at c = 9
}

TEST_F(VideoTransitions, EnteringRowsArePlainOnBoxedVideosAndFromFrameTen) {
  WriteFrame(1, kRed);
  WriteFrame(10, kRed);
  group_.bl_MP4_box = true;
  Paint("右移入");
  // Unshifted, the picture covers x = 150; shifted by 270 it would start at x = 370, so this pixel
  // tells the two cases apart.
  EXPECT_TRUE(Near(At(150, 100), kRed));
  page_.Canvas->FillRect({0, 0, 400, 300});
  group_.bl_MP4_box = false;
  Paint("右移入");  // c = 1: shifted right by 9 * 300 / 10 = 270
  EXPECT_EQ(At(150, 100), PageRgb());
  EXPECT_TRUE(Near(At(380, 100), kRed));
  group_.VideoFrame = 10;
  page_.Canvas->FillRect({0, 0, 400, 300});
  Paint("右移入");
  EXPECT_TRUE(Near(At(150, 100), kRed));
}

// At c = 0 the fade is fully transparent and the opening ellipse is empty, so both leave the page
// untouched and no refill is needed before the closing ellipse.
TEST_F(VideoTransitions, FadeAndBlossomAtTheFirstStep) {
  WriteFrame(0, kWhite);
  group_.VideoFrame = 0;
  Paint("逐渐透明");
  EXPECT_EQ(At(200, 100), PageRgb());
  Paint("中心开花");
  EXPECT_EQ(At(200, 100), PageRgb());
  Paint("中心收拢");  // only the corners outside the inscribed ellipse
  EXPECT_EQ(At(200, 100), PageRgb());
  EXPECT_TRUE(Near(At(101, 51), kWhite));
  EXPECT_TRUE(Near(At(298, 148), kWhite));
}

TEST_F(VideoTransitions, HalfTransparentBlendsWithThePage) {
  WriteFrame(1, kWhite);
  Paint("半透明3");  // 50 %
  // Halfway between page and white: (50 + 255) / 2 = 152, (100 + 255) / 2 = 177, (200 + 255) / 2 =
  // 227, rounded down.
  EXPECT_TRUE(Near(At(200, 100), qRgb(152, 177, 227), 3));
}

TEST_F(VideoTransitions, BlindsCopyEveryOtherBand) {
  WriteFrame(1, kWhite);
  Paint("百叶窗2");  // bands of 2 rows from R's top (row 50)
  EXPECT_TRUE(Near(At(200, 50), kWhite));
  EXPECT_TRUE(Near(At(200, 51), kWhite));
  EXPECT_EQ(At(200, 52), PageRgb());
  EXPECT_EQ(At(200, 53), PageRgb());
  EXPECT_TRUE(Near(At(200, 54), kWhite));
}

TEST_F(VideoTransitions, SoftEdgesFadeOnlyAtTheBorder) {
  WriteFrame(1, kWhite);
  Paint("边缘融解3");  // 20 %: 40 columns and 20 rows of fading
  EXPECT_TRUE(Near(At(200, 100), kWhite));
  // Column 105 is 5 columns into the 40 that fade, so its red must lie strictly between the page's
  // 50 and white.
  const QRgb edge = At(105, 100);
  EXPECT_GT(qRed(edge), 50);
  EXPECT_LT(qRed(edge), 200);
  EXPECT_EQ(At(99, 100), PageRgb());
}

TEST_F(VideoTransitions, WhiteTransparentLeavesWhiteOutAndTheWorkBitmapOpaque) {
  WriteSplitFrame(1, kWhite, kRed);
  Paint("白色透明");
  EXPECT_EQ(At(120, 100), PageRgb());
  EXPECT_TRUE(Near(At(280, 100), kRed));
  ASSERT_TRUE(group_.WorkBitmap);
  // The work bitmap outlives the paint, so a transparency flag left on would carry over to
  // whatever uses it next.
  EXPECT_FALSE(group_.WorkBitmap->Transparent);
}

TEST_F(VideoTransitions, PosterizeAndGreyDrawTheWorkPicture) {
  WriteFrame(1, qRgb(130, 70, 40));
  Paint("绘画模式1");
  const QRgb p = At(200, 100);
  // Posterizing rounds to steps of 50 after decoding, so the remainder is tested instead of a
  // colour that JPEG loss might tip to a neighbouring step.
  EXPECT_EQ(qRed(p) % 50, 0);
  EXPECT_EQ(qGreen(p) % 50, 0);
  Paint("黑白");
  const QRgb g = At(200, 100);
  EXPECT_EQ(qRed(g), qGreen(g));
  EXPECT_EQ(qGreen(g), qBlue(g));
}

TEST_F(VideoTransitions, BigAndSmallFrameDrawsTheInnerBox) {
  WriteFrame(1, kRed);
  Paint("大小框");
  // S(0.66) of R: half sizes 66 and 33 round (200, 100).
  EXPECT_EQ(At(134, 100), 0u);
  EXPECT_TRUE(Near(At(120, 100), kRed));
}

// The frame drawn is the last number minus the current one: 20 - 15 = 5 shows blue. At 20 the
// difference is 0, and frame 1 is drawn instead.
TEST_F(VideoTransitions, ReverseDrawsFrameOneAtTheEnd) {
  WriteFrame(1, kRed);
  WriteFrame(5, kBlue);
  group_.VideoFrame = 20;
  group_.MP4_play_mode = {};
  group_.PaintVideoFrameReverse(page_);
  EXPECT_TRUE(Near(At(200, 100), kRed));
  group_.VideoFrame = 15;
  group_.PaintVideoFrameReverse(page_);
  EXPECT_TRUE(Near(At(200, 100), kBlue));
}

TEST_F(VideoTransitions, BoxedAndShadowed) {
  WriteFrame(1, kGreen);
  group_.PaintVideoFrameBoxed(page_);
  EXPECT_EQ(At(100, 100), 0u);
  EXPECT_TRUE(Near(At(200, 100), kGreen));
  // FillRect uses the brush as it stands, so style and colour are set again rather than relying on
  // what the boxed paint left.
  page_.Canvas->Brush->Style = bsSolid;
  page_.Canvas->Brush->Color = kPage;
  page_.Canvas->FillRect({0, 0, 400, 300});
  group_.PaintVideoFrameShadow(page_);
  EXPECT_EQ(At(301, 152), 0u);
  // The shadow is offset downwards as well as to the right, so beside the top right corner the
  // page still shows.
  EXPECT_EQ(At(301, 51), PageRgb());
  EXPECT_TRUE(Near(At(299, 149), kGreen));
}

}  // namespace
}  // namespace hlxk
