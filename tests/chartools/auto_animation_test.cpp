// The automatic animation's arithmetic: frame counts from the settings,
// the eased fractions, the per-frame rectangles and movement values of the
// sixteen kinds, the item of each frame, the positions from a page
// rectangle, edge alignment and the history, and the item blocks.
#include <gtest/gtest.h>

#include <cmath>

#include "chartools/auto_animation.h"
#include "foundation/text_helpers.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

const TAutoRect kStart{0, 0, 100, 80};
const TAutoRect kEnd{400, 0, 500, 80};

TAutoFrame Frame(int kind, int a, int n, int turns = 1) {
  return ComputeAutoAnimFrame(kind, a, n, kStart, kEnd, turns);
}

TEST(AutoAnimationFrames, CountsFromTheSettings) {
  struct Case {
    bool frames;
    const char *total, *per, *fps, *stop;
    int d;
    int T, S, P;
  } cases[] = {
      {false, "2", "0.5", "12", "0", 0, 24, 0, 6},   // seconds: 2 × 12, 0.5 s a picture
      {false, "0", "0", "12", "0", 7, 7, 0, 1},      // no seconds: the default count
      {true, "10", "2", "12", "50", 0, 10, 5, 2},    // frames: half of them still
      {true, "0", "x", "12", "0", 9, 9, 0, 1},       // not a number reads as 0
      {false, "1", "0", "12", "-1", 20, 20, 8, 1},   // -1: still until the pages end
      {false, "1", "0", "12", "300", 0, 12, 12, 1},  // the share is at most the whole
  };
  for (const Case& c : cases) {
    TAutoAnimation a;
    a.FramesMode = c.frames;
    a.TotalText = c.total;
    a.PerPictureText = c.per;
    a.FpsText = c.fps;
    a.StopText = c.stop;
    a.DefaultCount = c.d;
    const TAutoFrameCounts n = a.ReadFrameCounts();
    EXPECT_EQ(n.total, c.T) << c.total << " " << c.stop;
    EXPECT_EQ(n.still, c.S) << c.total << " " << c.stop;
    EXPECT_EQ(n.perPicture, c.P) << c.per;
  }
}

TEST(AutoAnimationFrames, EasedFractionsAreExactRatiosEvenForLongRuns) {
  EXPECT_DOUBLE_EQ(AutoEasedFraction(kAutoSlide, 2, 5), 0.5);
  EXPECT_DOUBLE_EQ(AutoEasedFraction(kAutoSlide, 0, 1), 1.0);
  // 加速: (2^a − 1) / (2^(n−1) − 1), 减速: (2^n − 2^(n−a)) / (2^n − 2).
  EXPECT_DOUBLE_EQ(AutoEasedFraction(kAutoSpeedUp, 2, 5), 3.0 / 15);
  EXPECT_DOUBLE_EQ(AutoEasedFraction(kAutoSlowDown, 2, 5), (32.0 - 8) / 30);
  EXPECT_DOUBLE_EQ(AutoEasedFraction(kAutoSpeedUp, 4, 5), 1.0);
  EXPECT_DOUBLE_EQ(AutoEasedFraction(kAutoSlowDown, 4, 5), 1.0);
  // 3000 frames: beyond any word size, still finite and in order.
  const double early = AutoEasedFraction(kAutoSpeedUp, 1500, 3000);
  const double late = AutoEasedFraction(kAutoSpeedUp, 2998, 3000);
  EXPECT_TRUE(std::isfinite(early));
  EXPECT_LT(early, 1e-100);
  EXPECT_NEAR(late, 0.5, 1e-12);
  EXPECT_NEAR(AutoEasedFraction(kAutoSlowDown, 1, 3000), 0.5, 1e-12);
}

TEST(AutoAnimationFrames, EndsInterpolationAndStillFrames) {
  EXPECT_EQ(Frame(kAutoSlide, 0, 2).rect, kStart);
  EXPECT_EQ(Frame(kAutoSlide, 1, 2).rect, kEnd);
  EXPECT_EQ(Frame(kAutoSlide, 0, 1).rect, kStart);
  EXPECT_EQ(Frame(kAutoSlide, 5, 3).rect, kEnd);  // a still frame
  // Half way: the centre half way, the size kept.
  EXPECT_EQ(Frame(kAutoSlide, 2, 5).rect, (TAutoRect{200, 0, 300, 80}));
  // Growing to twice the size about the moving centre.
  const TAutoFrame grow = ComputeAutoAnimFrame(kAutoSlide, 1, 3, {0, 0, 100, 100}, {0, 0, 300, 300}, 1);
  EXPECT_EQ(grow.rect, (TAutoRect{0, 0, 200, 200}));
}

TEST(AutoAnimationFrames, BounceShakeFlapAndFlash) {
  // 弹跳 over 6: a quarter, a half, a quarter, nothing; the last not lifted.
  const int lifts[] = {0, 20, 40, 20, 0, 0};
  for (int a = 0; a < 6; ++a) {
    const TAutoFrame f = Frame(kAutoBounce, a, 6);
    const TAutoRect plain = Frame(kAutoSlide, a, 6).rect;
    EXPECT_EQ(plain.top - f.rect.top, lifts[a]) << a;
    EXPECT_EQ(f.rect.Height(), 80);
  }
  const int shakes[] = {0, 15, 0, -15, 0, 0};
  for (int a = 0; a < 6; ++a) EXPECT_EQ(Frame(kAutoShake, a, 6).angle, shakes[a]) << a;
  EXPECT_EQ(Frame(kAutoBounceShake, 1, 6).angle, 15);
  EXPECT_EQ(Frame(kAutoSlide, 1, 6).rect.top - Frame(kAutoBounceShake, 1, 6).rect.top, 20);
  // 扇动: −15, 0, 15 in turn, −15 on the last moving frame.
  const int flaps[] = {-15, 0, 15, -15, 0, -15};
  for (int a = 0; a < 6; ++a) EXPECT_EQ(Frame(kAutoFlap, a, 6).flap, flaps[a]) << a;
  // 闪动: phase 1 and 2 shrink by a sixth and two sixths on each side.
  const TAutoFrame flash = Frame(kAutoFlash, 2, 6);
  const TAutoRect plain = Frame(kAutoSlide, 2, 6).rect;
  EXPECT_EQ(flash.rect.left - plain.left, 2 * (100 / 6));
  EXPECT_EQ(plain.bottom - flash.rect.bottom, 2 * (80 / 6));
}

TEST(AutoAnimationFrames, TurnsWalkCrawlAndCreep) {
  const int angles[] = {0, 180, 360, 540, 720};
  for (int a = 0; a < 5; ++a) {
    EXPECT_EQ(Frame(kAutoTurnLeft, a, 5, 2).angle, angles[a]);
    EXPECT_EQ(Frame(kAutoTurnRight, a, 5, 2).angle, -angles[a]);
    EXPECT_EQ(Frame(kAutoFlapTurn, a, 5, 0).angle, angles[a] / 2);  // below 1 counts as 1
  }
  for (int a = 0; a < 7; ++a) {
    EXPECT_EQ(Frame(kAutoWalk, a, 7).walk, a % 2 == 1 && a != 6) << a;
    EXPECT_FALSE(Frame(kAutoSlide, a, 7).walk);
  }
  // The travel is horizontal: crawl and creep flags stay off.
  EXPECT_EQ(Frame(kAutoCrawl, 3, 8).crawl, 3);
  EXPECT_FALSE(Frame(kAutoCrawl, 3, 8).crawlVertical);
  EXPECT_EQ(Frame(kAutoCrawl, 5, 8).crawl, 0);
  EXPECT_EQ(Frame(kAutoCreep, 7, 8).creep, 0);  // the last moving frame
  const TAutoFrame down = ComputeAutoAnimFrame(kAutoCreep, 2, 8, kStart, {0, 300, 100, 380}, 1);
  EXPECT_EQ(down.creep, 2);
  EXPECT_TRUE(down.creepVertical);
}

TEST(AutoAnimationFrames, SwingGoesToTheEndAndBack) {
  // N = 7: M = 3; the step is (400 − 0) div 3 = 133.
  const int lefts[] = {0, 133, 266, 400, 267, 134, 1};
  for (int a = 0; a < 7; ++a) {
    const TAutoFrame f = Frame(kAutoSwing, a, 7);
    EXPECT_EQ(f.rect.left, lefts[a]) << a;
    EXPECT_EQ(f.rect.Width(), 100) << a;
  }
}

TEST(AutoAnimationItems, FramesCycleThroughTheItemsByPictures) {
  TAutoAnimation a;
  EXPECT_EQ(a.FrameItemText(0), "");
  a.Items = {"1", "2", "3"};
  a.FramesMode = true;
  a.TotalText = "10";
  a.StopText = "20";  // 2 still frames
  a.PerPictureText = "2";
  AnsiString seen;
  for (int i = 0; i < 10; ++i) seen += a.FrameItemText(i);
  EXPECT_EQ(seen, "1122331111");
}

TEST(AutoAnimationPositions, PageRectangleRectanglesAlignmentAndHistory) {
  TAutoAnimation a;
  a.BoxWidth = 200;
  a.BoxHeight = 150;
  a.Prepare(5, 12, 800, 600);
  EXPECT_EQ(a.TotalText, "0");
  EXPECT_EQ(a.FpsText, "12");
  EXPECT_FALSE(a.Prepare(5, 12, 800, 600));  // the same paper
  a.SetItemFromSelection("face", "G\r\nGEnd\r\n", 100, 200, 160, 120);
  EXPECT_TRUE(a.FromSelection);
  EXPECT_EQ(a.ItemName, "face");
  EXPECT_EQ(a.StartSize, 20);  // 160 of 800
  EXPECT_DOUBLE_EQ(a.Xs, 45);  // (100 + 80) / 4
  EXPECT_DOUBLE_EQ(a.Ys, 65);  // (200 + 60) / 4
  EXPECT_DOUBLE_EQ(a.Xe, a.Xs);
  EXPECT_EQ(a.EndSize, 20);
  // On the paper: the centre (180, 260), 160 × 120.
  EXPECT_EQ(a.StartRect(800, 600), (TAutoRect{100, 200, 260, 320}));
  // A tall selection (100 × 300) sizes the rectangle by its height, so that
  // it keeps its size inside: 50% is 400 × 300.
  a.SetStartFromPageRect(0, 0, 300, 100);
  EXPECT_EQ(a.StartSize, 50);
  a.SetItemFromSelection("face", "G\r\nGEnd\r\n", 100, 200, 160, 120);

  a.Xe = 150;
  a.EndSize = 40;
  a.AlignEndEdge(0);  // 左边一致: 45 − 20 + 40
  EXPECT_DOUBLE_EQ(a.Xe, 65);
  EXPECT_TRUE(a.ShowFrames);
  a.AlignEndEdge(2);  // 下边一致: floor(15 − 30) + 65
  EXPECT_DOUBLE_EQ(a.Ye, 50);

  a.RememberPositions();
  ASSERT_EQ(a.History().size(), 1u);
  EXPECT_EQ(a.History()[0], "face[45,65,20;65,50,40]");
  a.Xs = a.Ys = 0;
  EXPECT_TRUE(a.ApplyHistoryEntry(a.History()[0] + "& "));
  EXPECT_DOUBLE_EQ(a.Xs, 45);
  EXPECT_EQ(a.EndSize, 40);
  EXPECT_FALSE(a.ApplyHistoryEntry("no brackets"));
  for (int i = 0; i < 30; ++i) a.RememberPositions();
  EXPECT_EQ(a.History().size(), 21u);  // 31 entries: the 10 oldest went
}

TEST(AutoAnimationItems, TextAndPictureBlocks) {
  TAutoTextStyle style;
  style.bold = true;
  style.shade = true;
  EXPECT_EQ(BuildAutoTextElement("你好"_gbk, style, 100, 50),
            "U=1\r\nLeft=0\r\nTop=0\r\nWidth=411\r\nHeight=84\r\nShape=4\r\nBrushColor=255\r\nFontName="_gbk +
                "宋体"_gbk + "\r\nFontSize=50\r\nFontStyle=1\r\nFontShade=1\r\nFontShadeW=1\r\n"
                "Po=0,0;0,50;100,50;100,0;\r\nText=" + "你好"_gbk + "\r\nUEnd\r\n");
  EXPECT_EQ(BuildAutoPictureElement(30, 60, "s1", "b1"),
            "U=1\r\nLeft=15\r\nTop=0\r\nWidth=30\r\nHeight=60\r\nShape=3\r\npng_name=s1\r\nbig_png_name=b1\r\n"
            "Po=15,0;15,60;45,60;45,0\r\n");
  TAutoAnimation a;
  a.ItemName = "鸟"_gbk;
  EXPECT_EQ(a.GeneratedGroupName(45658.5), "~auto_"_gbk + "鸟"_gbk + "_0101120000");
}

}  // namespace
}  // namespace hlxk
