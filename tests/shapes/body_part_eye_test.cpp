#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <limits>

#include "shapes/figure/body_part.h"
#include "platform/canvas.h"
#include "support/golden_picture.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using platform::TBitmap;

const TColor kPaper = RGB(0, 128, 0);
const TColor kBall = RGB(0, 0, 160);
const TColor kRim = RGB(122, 122, 122);

// An eye whose drawing points span (10, 10) … (50, 30): 40 x 20 pixels.
struct EyeScene {
  fakes::ScopedSwitchesReset reset;
  TBitmap bmp{80, 80};
  TKU eye;
  EyeScene() {
    bmp.Canvas->Brush->Style = platform::bsSolid;
    bmp.Canvas->Brush->Color = kPaper;
    bmp.Canvas->FillRect({0, 0, 80, 80});
    eye.Shape = kPartEye;
    eye.SetPoText("0,10;20,0;40,10;20,20;");
    eye.BrushColor = kBall;
    eye.PenColor = clBlack;
  }
  void Draw() { eye.DrawEye(bmp, 0, 0, 10, 10); }
  TColor At(int x, int y) const { return bmp.Canvas->Pixels(x, y); }
  bool AnyInRows(int top, int bottom, TColor c) const {
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < 80; ++x)
        if (At(x, y) == c) return true;
    return false;
  }
};
struct Eye : ::testing::Test, EyeScene {};

TEST_F(Eye, EyeballIsCentredWithAQuarterOfTheWidthAndHalfTheHeight) {
  Draw();
  EXPECT_EQ(eye.Width, 40);
  EXPECT_EQ(eye.Height, 20);
  // The ball's box: (21, 11) … (40, 30), right and bottom edges outside.
  EXPECT_EQ(At(30, 20), kBall);
  EXPECT_EQ(At(21, 20), kBall);
  EXPECT_EQ(At(39, 20), kBall);
  EXPECT_EQ(At(30, 11), kBall);
  EXPECT_EQ(At(30, 29), kBall);
  EXPECT_EQ(At(20, 20), clWhite);
  EXPECT_EQ(At(40, 20), clWhite);
}

TEST_F(Eye, EyeballMovesWhereTheEyeLooksAndTheOutlineStays) {
  Draw();
  const TmyPo outline = eye.ScreenPo;
  struct Case {
    int dx;
    int dy;
    int x;
    int y;
    TColor colour;
  };
  const Case cases[] = {
      {-2, 0, 19, 20, kBall},  {-2, 0, 37, 20, kBall}, {-2, 0, 38, 20, clWhite},
      {2, 0, 41, 20, kBall},   {2, 0, 22, 20, clWhite}, {0, 2, 30, 31, kBall},
      {0, -2, 30, 28, clWhite},
  };
  for (const Case& c : cases) {
    EyeScene moved;
    moved.eye.eyedltx = c.dx;
    moved.eye.eyedlty = c.dy;
    moved.Draw();
    EXPECT_EQ(moved.At(c.x, c.y), c.colour) << c.dx << ", " << c.dy << " at " << c.x << ", " << c.y;
    EXPECT_EQ(moved.eye.ScreenPo, outline);
    // The corners, which the ball does not reach.
    EXPECT_EQ(moved.At(10, 20), At(10, 20));
    EXPECT_EQ(moved.At(50, 20), At(50, 20));
  }
}

TEST_F(Eye, HighlightShowsOnlyWhenSmallerThanTheBallsHorizontalRadius) {
  struct Case {
    int centre_light;
    bool shown;
  };
  const Case cases[] = {{0, false}, {-3, false}, {3, true}, {9, true}, {10, false}, {25, false}};
  for (const Case& c : cases) {
    EyeScene scene;
    scene.eye.CenterLight = c.centre_light;
    scene.Draw();
    EXPECT_EQ(scene.At(30, 20), c.shown ? clWhite : kBall) << c.centre_light;
  }
  EyeScene small;
  small.eye.CenterLight = 3;  // the box (27, 17) … (33, 23)
  small.Draw();
  EXPECT_EQ(small.At(27, 20), clWhite);
  EXPECT_EQ(small.At(32, 20), clWhite);
  EXPECT_EQ(small.At(33, 20), kBall);
}

TEST_F(Eye, TearsFallBelowTheEyeAtThreeTearRadiiApart) {
  eye.tears = 2;
  Draw();
  // Radius floor(40 / 6) = 6, centres 6 and 24 pixels below the eye.
  EXPECT_EQ(At(30, 36), clWhite);
  EXPECT_EQ(At(30, 54), clWhite);
  EXPECT_EQ(At(24, 36), kRim);        // the grey rim
  EXPECT_EQ(At(36, 37), clBlack);     // the black edge one pixel right
  EXPECT_EQ(At(30, 45), kPaper);      // between the drops
  EXPECT_FALSE(AnyInRows(61, 80, kRim));  // no third drop
}

TEST_F(Eye, NarrowEyeHasNoBallButKeepsItsTearsAndLashes) {
  eye.SetPoText("0,5;1,0;3,5;1,10;");
  eye.CenterLight = 1;
  eye.tears = 1;
  eye.eyelash = 6;
  Draw();
  EXPECT_EQ(eye.Width, 3);
  EXPECT_FALSE(AnyInRows(0, 80, kBall));
  EXPECT_TRUE(AnyInRows(20, 24, kRim));   // the drop just below the eye
  EXPECT_TRUE(AnyInRows(0, 10, clBlack));  // lashes above it
}

TEST_F(Eye, LashesRiseAboveTheUpperLid) {
  struct Case {
    int eyelash;
    bool lashes;
  };
  for (const Case c : {Case{0, false}, Case{-4, false}, Case{5, true}}) {
    EyeScene scene;
    scene.eye.eyelash = c.eyelash;
    scene.Draw();
    // The lid's top is row 10; lashes of 5 pixels reach up to row 5.
    EXPECT_EQ(scene.AnyInRows(5, 10, clBlack), c.lashes) << c.eyelash;
    EXPECT_FALSE(scene.AnyInRows(0, 5, clBlack));
    EXPECT_FALSE(scene.AnyInRows(31, 80, clBlack));  // the lower lid has none
  }
}

TEST_F(Eye, WithoutEyeballOnlyTheWhiteAndTheOutlineAreDrawn) {
  eye.no_eyeball = true;
  eye.CenterLight = 3;
  eye.tears = 2;
  eye.eyelash = 5;
  eye.Width = 7;
  eye.Height = 8;
  Draw();
  EXPECT_EQ(At(30, 20), clWhite);
  EXPECT_EQ(At(30, 36), kPaper);
  EXPECT_FALSE(AnyInRows(0, 10, clBlack));
  EXPECT_EQ(eye.Width, 7);  // not measured again
  EXPECT_EQ(eye.Height, 8);
}

TEST_F(Eye, DamagedSettingsStayWithinTheBitmap) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  EyeScene scene;
  scene.eye.tears = kMax;
  scene.eye.eyelash = kMax;
  scene.eye.CenterLight = kMax;
  scene.eye.eyedltx = kMin;
  scene.eye.eyedlty = kMax;
  scene.Draw();
  EXPECT_EQ(scene.At(30, 75), clWhite);  // drops down to the bitmap's edge
  EyeScene huge;
  huge.eye.SetPoText("-1e300,0;0,-1e300;1e300,5;3,1e300;");
  huge.eye.tears = 5;
  huge.eye.eyelash = 9;
  huge.Draw();
  // An eye far larger than the bitmap: its centred ball covers the middle.
  EXPECT_EQ(huge.At(40, 40), kBall);
  EXPECT_EQ(huge.bmp.Width(), 80);
  EXPECT_EQ(huge.bmp.Height(), 80);
  const QImage before_nan = huge.bmp.Image().copy();
  huge.eye.DrawEye(huge.bmp, std::nan(""), 0, 0, 0);
  EXPECT_EQ(huge.bmp.Image(), before_nan) << "a place that is no number draws nothing";
  TKU empty;
  empty.Po.clear();
  empty.eyelash = 3;
  const QImage before_empty = scene.bmp.Image().copy();
  empty.DrawEye(scene.bmp, 0, 0, 0, 0);
  empty.DrawEyelashes(*scene.bmp.Canvas);
  EXPECT_EQ(scene.bmp.Image(), before_empty) << "an eye without points draws nothing";
  // A plain part with a seam, placed where no number says: nothing either,
  // where the same part at a real place shows.
  TKU plain;
  plain.SetPoText("0,0;20,0;20,20;0,20;");
  plain.BrushColor = clRed;
  plain.AddSeam("2,2;18,18;");
  for (const double nowhere : {std::nan(""), std::numeric_limits<double>::infinity()}) {
    plain.DrawPlain(scene.bmp, nowhere, 0, 5, 5);
    plain.DrawPlain(scene.bmp, 0, 0, 5, nowhere);
  }
  EXPECT_EQ(scene.bmp.Image(), before_empty) << "a part at no place draws nothing";
  plain.DrawPlain(scene.bmp, 0, 0, 5, 5);
  EXPECT_EQ(scene.At(15, 12), clRed);
}

TEST(EyeCorners, LeftmostAndRightmostTakeTheFirstOnATie) {
  struct Case {
    const char* points;
    int leftmost;
    int rightmost;
  };
  const Case cases[] = {
      {"", -1, -1},
      {"5,5;", 0, 0},
      {"10,0;0,5;20,5;0,9;20,1;", 1, 2},
      {"3,3;3,4;3,5;", 0, 0},
  };
  for (const Case& c : cases) {
    TKU u;
    u.SetPoText(c.points);
    EXPECT_EQ(u.LeftmostPoint(), c.leftmost) << c.points;
    EXPECT_EQ(u.RightmostPoint(), c.rightmost) << c.points;
  }
}

// A lit part with its shadow, a light patch and an eye with highlight,
// tears and lashes, pixel for pixel.
TEST(PartPictures, LitPartPatchAndEyeMatchTheFixture) {
  fakes::ScopedSwitchesReset reset;
  TBitmap page(140, 70);
  page.Canvas->Brush->Color = RGB(230, 220, 160);
  page.Canvas->FillRect({0, 0, 140, 70});
  TKU lit;
  lit.BrushColor = RGB(220, 60, 40);
  lit.light = 21;
  lit.light_per = 3;
  lit.light_x = -4;
  lit.light_y = -4;
  lit.PenWidth = 3;
  lit.light_shadow = 1;
  lit.light_shadowH = 2;
  ASSERT_TRUE(lit.DrawLit(page, {{10, 0}, {40, 8}, {44, 40}, {20, 48}, {0, 30}}, 0, 0, 6, 8));
  TKU patch;
  patch.Shape = kPartLightPatch;
  patch.light = 1;
  patch.light_per = 5;
  patch.SetPoText("0,0;24,4;20,30;2,24;");
  patch.DrawSoftLight(page, 0, 0, 24, 20);
  EyeScene scene;
  TKU& eye = scene.eye;
  eye.CenterLight = 3;
  eye.tears = 1;
  eye.eyelash = 5;
  eye.PenWidth = 1;
  eye.DrawEye(page, 0, 0, 80, 14);
  EXPECT_TRUE(testing_pictures::MatchesGoldenPicture(page.Image(), "lit_part_and_eye.png"));

  // Measured from the drawings' own numbers, beside the golden picture.
  const QImage picture = page.Image();
  auto at = [&](int x, int y) { return static_cast<TColor>(page.Canvas->Pixels(x, y)); };
  // The eye's points span (80, 14) ... (120, 34): a ball of radius 10 round
  // (100, 24) with a highlight of 3 in its middle, one tear of radius
  // 40 / 6 = 6 centred 6 below the eye, and the lashes above it.
  EXPECT_EQ(at(100, 24), clWhite) << "highlight";
  EXPECT_EQ(at(93, 24), kBall);
  EXPECT_EQ(at(107, 24), kBall);
  EXPECT_EQ(at(100, 17), kBall);
  EXPECT_EQ(at(84, 24), clWhite) << "the white of the eye beside the ball";
  EXPECT_EQ(at(100, 40), clWhite) << "the tear";
  bool lash = false;
  for (int y = 0; y < 14; ++y)
    for (int x = 80; x <= 120; ++x) lash = lash || at(x, y) == clBlack;
  EXPECT_TRUE(lash);
  // The lit part's outline spans (6, 8) ... (50, 56) and its shadow lies a
  // few pixels beyond it; much of it keeps its red brush's hue.
  int reddish = 0;
  for (int y = 8; y < 56; ++y)
    for (int x = 6; x < 50; ++x) {
      const QRgb c = picture.pixel(x, y);
      reddish += qRed(c) > qGreen(c) + 40 && qRed(c) > qBlue(c) + 40;
    }
  EXPECT_GT(reddish, 200);
  // Nothing is drawn away from the three drawings.
  const TColor paper = RGB(230, 220, 160);
  for (int y = 0; y < 70; ++y)
    for (int x = 0; x < 140; ++x) {
      const bool part = x < 58 && y < 64;
      const bool eye_area = x >= 74 && x <= 126 && y < 50;
      if (!part && !eye_area) { ASSERT_EQ(at(x, y), paper) << x << "," << y; }
    }
}

}  // namespace
}  // namespace hlxk
