#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <limits>

#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "shapes/figure/body_part.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using platform::TBitmap;

constexpr int kSide = 41;  // the lit square: 41 x 41 pixels
constexpr int kAt = 10;    // its top-left corner on the target
constexpr int kCentre = kAt + kSide / 2;
const TColor kUnder = RGB(200, 100, 0);
const TColor kFill = RGB(100, 0, 200);

struct Rgb {
  int r;
  int g;
  int b;
  bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}
Rgb Split(TColor c) { return {GetRValue(c), GetGValue(c), GetBValue(c)}; }

// The channel rules the light codes blend with (m: the mask value).
int ToUnder(int f, int b, int m) { return f + static_cast<int>(std::floor((b - f) * (100 - m) / 100.0)); }
int ToWhite(int f, int, int m) { return f + (255 - f) * (100 - m) / 100; }
int ToBlack(int f, int, int m) { return f - (f * (100 - m) + 199) / 200; }
Rgb Blend(int (*rule)(int, int, int), int m) {
  const Rgb f = Split(kFill);
  const Rgb b = Split(kUnder);
  return {rule(f.r, b.r, m), rule(f.g, b.g, m), rule(f.b, b.b, m)};
}

struct LitScene {
  fakes::ScopedSwitchesReset reset;
  TBitmap bmp{80, 80};
  TKU part;
  LitScene() {
    bmp.Canvas->Brush->Style = platform::bsSolid;
    bmp.Canvas->Brush->Color = kUnder;
    bmp.Canvas->FillRect({0, 0, 80, 80});
    part.BrushColor = kFill;
    part.PenWidth = 0;
  }
  // The square, its points relative to its box, drawn with the box corner
  // in the second translation.
  bool DrawSquare() {
    const TmyPo square{{0, 0}, {kSide - 1, 0}, {kSide - 1, kSide - 1}, {0, kSide - 1}};
    return part.DrawLit(bmp, square, 0, 0, kAt, kAt);
  }
  Rgb At(int x, int y) const { return Split(bmp.Canvas->Pixels(x, y)); }
};
struct LitPart : ::testing::Test, LitScene {};

TEST_F(LitPart, RadialFalloffLowersTheMaskByDistanceTimesRate) {
  // 41 x 41: rate = light_per x 25 / 20; the mask never drops below 1.
  struct Case {
    int light_per;
    int distance;
    int mask;
  };
  const Case cases[] = {
      {2, 0, 100}, {2, 10, 75}, {2, 20, 50}, {8, 5, 50}, {8, 10, 1}, {8, 20, 1},
  };
  for (const Case& c : cases) {
    LitScene fresh;
    fresh.part.light = 21;
    fresh.part.light_per = c.light_per;
    ASSERT_TRUE(fresh.DrawSquare());
    EXPECT_EQ(fresh.At(kCentre + c.distance, kCentre), Blend(ToUnder, c.mask))
        << "light_per " << c.light_per << " at " << c.distance;
    EXPECT_EQ(fresh.At(kCentre, kCentre - c.distance), Blend(ToUnder, c.mask));
  }
}

TEST_F(LitPart, EachFamilyMeasuresItsOwnDistanceAndBlendsItsOwnWay) {
  // Pixels in box coordinates of the 41 x 41 square, centre (20, 20).
  struct Case {
    int light;
    int x;
    int y;
    int mask;
    int (*rule)(int, int, int);
  };
  const Case cases[] = {
      {121, 30, 20, 75, ToWhite},  // radial, to white
      {22, 20, 0, 50, ToBlack},    // radial, at most half dark
      {23, 30, 5, 75, ToUnder},    // row middle: the row runs 0 … 40
      {25, 5, 30, 75, ToUnder},    // column middle
      {27, 30, 0, 75, ToUnder},    // vertical line through the centre
      {129, 0, 24, 90, ToWhite},   // horizontal line
      {41, 0, 10, 75, ToUnder},    // falling diagonal: y = x
      {43, 20, 11, 75, ToUnder},   // rising diagonal: y = 41 - x
      {44, 0, 0, 1, ToBlack},
  };
  for (const Case& c : cases) {
    LitScene fresh;
    fresh.part.light = c.light;
    ASSERT_TRUE(fresh.DrawSquare());
    EXPECT_EQ(fresh.At(kAt + c.x, kAt + c.y), Blend(c.rule, c.mask)) << "light " << c.light;
  }
}

TEST_F(LitPart, LightShiftMovesTheCentreByTwentiethsOfTheBox) {
  part.light = 21;
  part.light_x = 4;   // 20 + floor(4 x 41 / 20) = 28
  part.light_y = -3;  // 20 + floor(-3 x 41 / 20) = 13
  ASSERT_TRUE(DrawSquare());
  EXPECT_EQ(At(kAt + 28, kAt + 13), Blend(ToUnder, 100));
  EXPECT_EQ(At(kAt + 20, kAt + 13), Blend(ToUnder, 80));
}

TEST_F(LitPart, FixedLightShowsTheBackgroundAtItsShareEverywhereInside) {
  struct Case {
    int light;
    Rgb inside;
  };
  const Case cases[] = {
      {11, {125, 25, 150}},  // F + (B - F) / 4
      {12, {150, 50, 100}},  // at 50 %
      {17, {175, 75, 50}},   // 3/4
      {0, {100, 0, 200}},    // not in the table: the fill as it is
      {31, {100, 0, 200}},
  };
  for (const Case& c : cases) {
    LitScene fresh;
    fresh.part.light = c.light;
    ASSERT_TRUE(fresh.DrawSquare());
    for (int y = kAt; y < kAt + kSide; ++y)
      for (int x = kAt; x < kAt + kSide; ++x)
        ASSERT_EQ(fresh.At(x, y), c.inside) << "light " << c.light << " at " << x << ", " << y;
    EXPECT_EQ(fresh.At(kAt - 1, kCentre), Split(kUnder));
    EXPECT_EQ(fresh.At(kAt + kSide, kCentre), Split(kUnder));
  }
}

TEST_F(LitPart, BackgroundOnlyCodesLeaveOutTheFillAndTheShadow) {
  part.PenWidth = 4;
  part.light_shadow = 1;
  part.light = 151;
  ASSERT_TRUE(DrawSquare());
  EXPECT_EQ(At(kCentre, kCentre), (Rgb{250, 150, 50}));           // B + 100 / 2
  EXPECT_EQ(At(kCentre + 10, kCentre), (Rgb{237, 137, 37}));      // B + 75 / 2
  EXPECT_EQ(At(kAt + kSide + 1, kAt + kSide + 1), Split(kUnder));  // no shadow
  LitScene dark;
  dark.part.light = 152;
  ASSERT_TRUE(dark.DrawSquare());
  EXPECT_EQ(dark.At(kCentre, kCentre), (Rgb{150, 50, 0}));
}

TEST_F(LitPart, ShadowIsAGreyCopyMovedByThePenWidth) {
  struct Case {
    int light_shadow;
    double pen_width;
    int x;
    int y;
    bool grey;
  };
  const int before = kAt - 2;
  const int after = kAt + kSide + 1;
  const Case cases[] = {
      {3, 4, before, before, true},    // up and to the left
      {3, 4, after, after, false},
      {3, 0, before, before, false},   // no pen, no shadow
      {1, 4, after, after, true},      // down and to the right
      {2, 4, before, after, true},     // down and to the left
      {4, 4, after, before, true},     // any other: up and to the right
      {0, 4, after, after, false},
  };
  for (const Case& c : cases) {
    LitScene fresh;
    fresh.part.light = 11;
    fresh.part.PenWidth = c.pen_width;
    fresh.part.light_shadow = c.light_shadow;
    fresh.part.light_shadowH = 2;  // LightenColor(0, 60)
    ASSERT_TRUE(fresh.DrawSquare());
    const Rgb expected = c.grey ? Rgb{76, 76, 76} : Split(kUnder);
    EXPECT_EQ(fresh.At(c.x, c.y), expected)
        << "light_shadow " << c.light_shadow << ", pen " << c.pen_width;
    // The part itself stays over its shadow.
    EXPECT_EQ(fresh.At(kCentre, kCentre), (Rgb{125, 25, 150}));
  }
}

TEST_F(LitPart, TwoPointsAreTheBoxOfAnEllipse) {
  part.light = 12;
  ASSERT_TRUE(part.DrawLit(bmp, {{0, 0}, {40, 20}}, 0, 0, kAt, kAt));
  EXPECT_EQ(At(kAt + 20, kAt + 10), (Rgb{150, 50, 100}));
  EXPECT_EQ(At(kAt + 1, kAt + 1), Split(kUnder));  // a corner of the box
  EXPECT_EQ(At(kAt + 20, kAt + 21), Split(kUnder));
}

TEST_F(LitPart, MaskComesFromTheBlueByteOfTheWhiteOnBlackPicture) {
  TBitmap picture(3, 2);
  picture.Canvas->Brush->Color = clBlack;
  picture.Canvas->FillRect({0, 0, 3, 2});
  picture.Canvas->SetPixel(0, 0, clWhite);
  picture.Canvas->SetPixel(1, 0, RGB(0, 0, 1));
  picture.Canvas->SetPixel(2, 1, RGB(255, 255, 0));  // no blue
  ASSERT_TRUE(part.BuildMask(picture));
  ASSERT_EQ(part.Mask.Width(), 3);
  ASSERT_EQ(part.Mask.Height(), 2);
  EXPECT_EQ(part.Mask.At(0, 0), 100);
  EXPECT_EQ(part.Mask.At(1, 0), 100);
  EXPECT_EQ(part.Mask.At(2, 0), 0);
  EXPECT_EQ(part.Mask.At(2, 1), 0);
  EXPECT_FALSE(part.BuildMask(TBitmap()));
  EXPECT_TRUE(part.Mask.Empty());
}

TEST_F(LitPart, TheMaskIsEmptiedAfterDrawing) {
  part.light = 21;
  ASSERT_TRUE(DrawSquare());
  EXPECT_TRUE(part.Mask.Empty());
}

TEST_F(LitPart, APartWhoseMaskCannotBeMadeIsPaintedPlain) {
  // A box far wider than anything the canvas draws: no mask, and the part
  // shows in its fill colour rather than white.
  EdgeSmoothing = false;
  part.light = 21;
  part.PenColor = kFill;
  const TmyPo damaged{{0, 0}, {40, 0}, {1 << 26, 40}, {0, 40}};
  ASSERT_TRUE(part.DrawLit(bmp, damaged, 0, 0, kAt, kAt));
  EXPECT_EQ(At(kAt + 5, kAt + 20), Split(kFill));
  EXPECT_EQ(At(kAt + 5, kAt - 2), Split(kUnder));
  EXPECT_TRUE(part.Mask.Empty());
  LitScene hidden;  // the plain painter leaves a brush-clear part out
  hidden.part.light = 21;
  hidden.part.BrushClear = true;
  ASSERT_TRUE(hidden.part.DrawLit(hidden.bmp, damaged, 0, 0, kAt, kAt));
  EXPECT_EQ(hidden.At(kAt + 5, kAt + 20), Split(kUnder));
}

TEST_F(LitPart, PartsOffTheTargetOrWithoutSizeDrawNothing) {
  part.light = 21;
  EXPECT_FALSE(part.DrawLit(bmp, {}, 0, 0, 0, 0));
  EXPECT_FALSE(part.DrawLit(bmp, {{0, 0}, {-5, 10}}, 0, 0, kAt, kAt));  // ellipse of no width
  EXPECT_TRUE(part.DrawLit(bmp, {{0, 0}, {30, 0}, {30, 30}}, 0, 0, 500, -300));
  for (int y = 0; y < 80; y += 7)
    for (int x = 0; x < 80; x += 7) ASSERT_EQ(At(x, y), Split(kUnder));
}

// Light patches: the picture under the outline lightened or darkened.
struct PatchScene : LitScene {
  PatchScene() {
    part.Shape = kPartLightPatch;
    bmp.Canvas->Brush->Color = RGB(100, 100, 100);
    bmp.Canvas->FillRect({0, 0, 80, 80});
  }
  int Grey(int x, int y) const { return At(x, y).r; }
};
struct LightPatch : ::testing::Test, PatchScene {};

TEST_F(LightPatch, StrokePatchBrightensOnlyAOnePixelStroke) {
  part.light_type = 1;
  part.light = 1;
  part.light_border = 3;
  part.SetPoText("0,0;30,0;");
  part.DrawSoftLight(bmp, 0, 0, 10, 20);
  // 100 + (255 - 100) x 80 / 100
  for (int x = 10; x < 40; ++x) ASSERT_EQ(Grey(x, 20), 224) << x;
  EXPECT_EQ(Grey(20, 19), 100);
  EXPECT_EQ(Grey(20, 21), 100);
  EXPECT_EQ(Grey(40, 20), 100);  // the polyline's last point is not drawn
  PatchScene dimmer;  // light_shadowH divides the strength
  dimmer.part.light_type = 1;
  dimmer.part.light = 1;
  dimmer.part.light_shadowH = 2;
  dimmer.part.SetPoText("0,0;30,0;");
  dimmer.part.DrawSoftLight(dimmer.bmp, 0, 0, 10, 20);
  EXPECT_EQ(dimmer.Grey(20, 20), 162);  // 100 + 155 x 80 / 200
}

TEST_F(LightPatch, FilledPatchRampsItsEdgesOverLightPer) {
  // Darkening by the mask value m: 100 - m on a grey of 100. Ramp width 4:
  // down a column 25, 50, 75, 100 from the cell before the run, 100 … 25 to
  // its end; along the rows the smaller value stays.
  part.light = 2;
  part.light_per = 4;
  part.SetPoText("0,0;30,0;30,20;0,20;");
  part.DrawSoftLight(bmp, 0, 0, 10, 10);
  // The outline covers (10, 10) … (40, 30).
  struct Case {
    int x;
    int y;
    int grey;
  };
  const Case cases[] = {
      {25, 20, 0},    // beyond the ramps: fully darkened
      {25, 10, 50},   // first cell of the column run: 50
      {25, 11, 25},   // 75
      {25, 12, 0},    // 100
      {25, 27, 0},    // the ramp down: 100,
      {25, 28, 25},   // 75,
      {25, 29, 50},   // 50,
      {25, 30, 75},   // and the run's last cell 25
      {11, 20, 25},   // second cell of the row run: 75
      {40, 20, 75},   // last cell of the row run: 25
      {11, 11, 25},   // both ramps: the smaller value, 75
      {5, 20, 100},   // outside
      // The cell before a column run joins the patch: its darkened pixel
      // is laid over the picture in the "or" mode (75 | 100).
      {25, 9, 111},
  };
  for (const Case& c : cases) EXPECT_EQ(Grey(c.x, c.y), c.grey) << c.x << ", " << c.y;
}

TEST_F(LightPatch, ShortRunsMoveBothRampEndsTowardsEachOther) {
  // A run of three cells after the cell before it, ramp width 4: the ramp
  // up keeps 25, 50, the ramp down starts at 100 and reaches 75.
  part.light = 2;
  part.light_per = 4;
  part.SetPoText("0,0;40,0;40,2;0,2;");
  part.DrawSoftLight(bmp, 0, 0, 10, 10);
  EXPECT_EQ(Grey(30, 10), 50);
  EXPECT_EQ(Grey(30, 11), 0);
  EXPECT_EQ(Grey(30, 12), 25);
}

TEST_F(LightPatch, TooSmallOrEmptyPatchesDrawNothing) {
  part.light = 1;
  part.SetPoText("0,0;0,0;");  // 2 x 2
  part.DrawSoftLight(bmp, 0, 0, 20, 20);
  TKU empty;
  empty.Po.clear();
  empty.DrawSoftLight(bmp, 0, 0, 20, 20);
  for (int y = 15; y < 30; ++y)
    for (int x = 15; x < 30; ++x) ASSERT_EQ(Grey(x, y), 100) << x << ", " << y;
}

// The box bitmaps cover only what lies on the target: a part cut by the
// target's edge shows the pixels it shows on a target that holds it whole.
TEST(CutByTheTarget, PartsShowTheSamePixelsAsOnALargerTarget) {
  fakes::ScopedSwitchesReset reset;
  constexpr int kShiftX = 100;  // small (x, y) is large (x + 100, y + 90)
  constexpr int kShiftY = 90;
  auto paper = [](TBitmap& bmp, int dx, int dy) {
    for (int y = 0; y < bmp.Height(); ++y)
      for (int x = 0; x < bmp.Width(); ++x)
        bmp.Canvas->SetPixel(x, y, RGB((x + dx) % 256, (y + dy) % 256, (x + y + dx + dy) % 256));
  };
  const TmyPo outline{{10, 0}, {90, 20}, {110, 70}, {60, 100}, {0, 60}};
  struct Case {
    int light;
    bool patch;
  };
  const Case cases[] = {{21, false}, {23, false}, {25, false}, {43, false},
                        {12, false}, {152, false}, {2, true},  {1, true}};
  for (const Case& c : cases) {
    TBitmap large(260, 260);
    TBitmap small(80, 80);
    paper(large, 0, 0);
    paper(small, kShiftX, kShiftY);
    for (TBitmap* bmp : {&large, &small}) {
      const int dx = bmp == &large ? 0 : -kShiftX;
      const int dy = bmp == &large ? 0 : -kShiftY;
      TKU u;
      u.BrushColor = RGB(30, 200, 90);
      u.light = c.light;
      u.light_per = c.patch ? 6 : 3;
      u.PenWidth = 2;
      u.light_shadow = 2;
      if (c.patch) {
        u.Po.clear();
        for (const TPoint& p : outline) u.Po.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
        u.DrawSoftLight(*bmp, 0, 0, 60 + dx, 60 + dy);
      } else {
        u.DrawLit(*bmp, outline, 0, 0, 60 + dx, 60 + dy);
      }
    }
    int differing = 0;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 80; ++x)
        if (small.Canvas->Pixels(x, y) != large.Canvas->Pixels(x + kShiftX, y + kShiftY)) ++differing;
    EXPECT_EQ(differing, 0) << "light " << c.light << (c.patch ? " patch" : "");
  }
}

TEST(DamagedLitParts, ExtremeSettingsNeitherCrashNorSpillOverTheTarget) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    void (*damage)(TKU&);
  };
  const Case cases[] = {
      {"NaN offset", [](TKU& u) { u.Left = std::numeric_limits<double>::quiet_NaN(); }},
      {"huge offset", [](TKU& u) { u.Top = 1e300; }},
      {"huge light_per", [](TKU& u) { u.light_per = kMax; }},
      {"huge light shift", [](TKU& u) { u.light_x = kMax; u.light_y = kMin; }},
      {"huge pen and shadow", [](TKU& u) { u.PenWidth = 1e12; u.light_shadow = 2; u.light_shadowH = kMax; }},
      {"huge border", [](TKU& u) { u.light_type = 1; u.light_border = kMax; }},
      {"negative border", [](TKU& u) { u.light_type = 1; u.light_border = kMin; }},
      {"huge points", [](TKU& u) { u.SetPoText("-1e300,0;1e300,5;3,1e300;"); }},
  };
  for (const int light : {21, 23, 25, 41, 151, 1, 2}) {
    for (const Case& c : cases) {
      TBitmap bmp(40, 40);
      TKU u;
      u.SetPoText("0,0;30,0;30,30;0,30;");
      u.light = light;
      c.damage(u);
      TmyPo local;
      for (const TPointD& p : u.Po) local.push_back({FloorToInt(p.x), FloorToInt(p.y)});
      const QImage blank = bmp.Image().copy();
      u.DrawLit(bmp, local, nan, 0, 5, 5);
      u.DrawSoftLight(bmp, 0, nan, 5, 5);
      EXPECT_EQ(bmp.Image(), blank) << c.what << ": a place that is no number draws nothing";
      u.DrawLit(bmp, local, 0, 0, 5, 5);
      u.DrawSoftLight(bmp, 0, 0, 5, 5);
      EXPECT_TRUE(u.Mask.Empty()) << c.what;
      EXPECT_EQ(bmp.Width(), 40);
      EXPECT_EQ(bmp.Height(), 40);
    }
  }
}

}  // namespace
}  // namespace hlxk
