#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/canvas.h"
#include "shapes/colour_math.h"
#include "shapes/ornament_glyphs.h"

namespace hlxk {
namespace {

constexpr TColor kPaper = RGB(255, 255, 255);
constexpr TColor kPen = RGB(200, 0, 0);
constexpr TColor kBrush = RGB(0, 0, 160);

// A white bitmap whose canvas has a one-pixel pen and a solid brush.
class GlyphCanvas : public ::testing::Test {
 protected:
  void SetUp() override {
    bmp_.SetSize(120, 120);
    TCanvas& c = *bmp_.Canvas;
    c.Brush->Color = kPaper;
    c.Brush->Style = bsSolid;
    c.FillRect({0, 0, 120, 120});
    c.Pen->Color = kPen;
    c.Pen->Width = 1;
    c.Brush->Color = kBrush;
  }
  TColor At(int x, int y) const { return bmp_.Canvas->Pixels(x, y); }
  int CountOf(TColor colour) const {
    int n = 0;
    for (int y = 0; y < bmp_.Height(); ++y)
      for (int x = 0; x < bmp_.Width(); ++x) n += At(x, y) == colour;
    return n;
  }
  // The figures a glyph adds, as recorded in a path instead of drawn.
  std::vector<TmyPo> Figures(const std::function<void(TCanvas&)>& draw) {
    TCanvas& c = *bmp_.Canvas;
    c.BeginPath();
    draw(c);
    c.EndPath();
    auto out = c.PathPolygons();
    c.AbortPath();
    return out;
  }
  TBitmap bmp_;
};

TEST_F(GlyphCanvas, PolygonGlyphsHaveTheirVertices) {
  struct Case {
    const char* name;
    std::function<void(TCanvas&)> draw;
    std::vector<TmyPo> figures;
  };
  const Case cases[] = {
      {"BowTrianglesR14", [](TCanvas& c) { BowTriangles(c, 50, 50, 14); },
       {{{50, 50}, {41, 41}, {59, 41}}, {{43, 50}, {25, 50}, {34, 59}}, {{57, 50}, {75, 50}, {66, 59}}}},
      {"KitesFourR12", [](TCanvas& c) { KitesFour(c, 50, 50, 12); },
       {{{50, 47}, {46, 39}, {50, 35}, {54, 39}},
        {{50, 53}, {46, 57}, {50, 65}, {54, 57}},
        {{42, 46}, {38, 50}, {42, 58}, {46, 50}},
        {{58, 46}, {54, 50}, {58, 58}, {62, 50}}}},
      {"KitesFourWideR12", [](TCanvas& c) { KitesFourWide(c, 50, 50, 12); },
       {{{50, 47}, {46, 39}, {50, 43}, {54, 39}},
        {{50, 61}, {46, 57}, {50, 65}, {54, 57}},
        {{42, 54}, {38, 50}, {42, 58}, {46, 50}},
        {{58, 54}, {54, 50}, {58, 58}, {62, 50}}}},
      {"LeafRightR20", [](TCanvas& c) { LeafRight(c, 50, 50, 20); },
       {{{55, 31}, {55, 36}, {48, 65}, {44, 70}, {43, 64}, {51, 36}}}},
      {"LeafLeftR20", [](TCanvas& c) { LeafLeft(c, 50, 50, 20); },
       {{{44, 31}, {47, 36}, {56, 64}, {55, 70}, {51, 65}, {43, 37}}}},
      {"LeavesFourR20", [](TCanvas& c) { LeavesFour(c, 50, 50, 20); },
       {{{48, 12}, {48, 17}, {41, 46}, {37, 51}, {36, 45}, {44, 17}},
        {{48, 50}, {48, 55}, {41, 84}, {37, 89}, {36, 83}, {44, 55}},
        {{51, 21}, {54, 26}, {63, 54}, {62, 60}, {58, 55}, {50, 27}},
        {{51, 59}, {54, 64}, {63, 92}, {62, 98}, {58, 93}, {50, 65}}}},
      {"SunSpikedR9", [](TCanvas& c) { SunSpiked(c, 50, 50, 9); },
       {{{50, 50}, {51, 51}, {55, 51}, {59, 50}, {55, 50}, {51, 50}},
        {{50, 50}, {51, 50}, {55, 48}, {57, 46}, {54, 47}, {51, 49}},
        {{50, 50}, {51, 49}, {53, 46}, {54, 43}, {52, 45}, {50, 49}},
        {{50, 50}, {50, 49}, {50, 45}, {50, 41}, {49, 45}, {49, 49}},
        {{50, 50}, {49, 49}, {47, 45}, {45, 43}, {46, 46}, {48, 49}},
        {{50, 50}, {48, 49}, {45, 47}, {42, 46}, {44, 48}, {48, 50}},
        {{50, 50}, {48, 50}, {44, 50}, {41, 50}, {44, 51}, {48, 51}},
        {{50, 50}, {48, 51}, {44, 53}, {42, 55}, {45, 54}, {48, 52}},
        {{50, 50}, {48, 52}, {46, 55}, {45, 58}, {47, 56}, {49, 52}},
        {{50, 50}, {49, 52}, {49, 56}, {50, 59}, {50, 56}, {50, 52}},
        {{50, 50}, {50, 52}, {52, 56}, {54, 58}, {53, 55}, {51, 52}},
        {{50, 50}, {51, 52}, {54, 54}, {57, 55}, {55, 53}, {51, 51}}}},
      {"RaysSixR9", [](TCanvas& c) { RaysSix(c, 20, 20, 9); },
       {{{20, 20}, {29, 20}}, {{20, 20}, {24, 13}}, {{20, 20}, {15, 13}},
        {{20, 20}, {11, 20}}, {{20, 20}, {15, 28}}, {{20, 20}, {24, 28}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Figures(c.draw), c.figures);
  }
}

TEST_F(GlyphCanvas, RaysTwelveDrawTwelveSpokes) {
  const auto rays = Figures([](TCanvas& c) { RaysTwelve(c, 50, 50, 15); });
  ASSERT_EQ(rays.size(), 12u);
  EXPECT_EQ(rays[0], (TmyPo{{50, 50}, {65, 50}}));
  EXPECT_EQ(rays[3], (TmyPo{{50, 50}, {50, 35}}));
  EXPECT_EQ(rays[6], (TmyPo{{50, 50}, {35, 50}}));
  EXPECT_EQ(rays[9], (TmyPo{{50, 50}, {50, 65}}));
}

TEST_F(GlyphCanvas, FlowerFiveSitsOnARingOfSeventeenTenths) {
  FlowerFive(*bmp_.Canvas, 50, 50, 0);
  EXPECT_EQ(CountOf(kPaper), 120 * 120);

  FlowerFive(*bmp_.Canvas, 50, 50, 10);
  // Circle centres at 18, 90, 162, 234 and 306 degrees on radius 17.
  for (TPoint p : {TPoint{66, 45}, TPoint{50, 33}, TPoint{33, 45}, TPoint{40, 64}, TPoint{59, 64}})
    EXPECT_EQ(At(p.x, p.y), kBrush) << p.x << "," << p.y;
  EXPECT_EQ(At(50, 50), kPaper);  // 17 from every centre, beyond the radius
  EXPECT_EQ(At(50, 22), kPaper);  // above the top circle (radius 10 round y = 33)
  EXPECT_EQ(At(50, 23), kPen);    // its outline
}

TEST_F(GlyphCanvas, ShadedBallLightensTowardsItsCentre) {
  const TColor colour = RGB(0, 60, 200);
  ShadedBall(*bmp_.Canvas, 50, 50, colour, 10);
  // Ten discs of step 1: the outermost in the colour, the innermost lightened
  // by 9 * 12.
  EXPECT_EQ(At(40, 50), colour);
  EXPECT_EQ(At(41, 50), LightenColor(colour, 12));
  EXPECT_EQ(At(50, 50), LightenColor(colour, 108));
  EXPECT_EQ(At(39, 50), kPaper);

  SetUp();
  ShadedBall(*bmp_.Canvas, 60, 60, colour, 90);
  // Thirty discs of step 3, lightened by 4 more each: the innermost (radius
  // 3) by 116.
  EXPECT_EQ(At(60, 60), LightenColor(colour, 116));
  EXPECT_EQ(At(0, 60), LightenColor(colour, 40));  // disc 11 has radius 60
}

TEST_F(GlyphCanvas, ShadedBallOfNoSizeDrawsNothing) {
  ShadedBall(*bmp_.Canvas, 50, 50, kPen, 0);
  ShadedBall(*bmp_.Canvas, 50, 50, kPen, -5);
  EXPECT_EQ(CountOf(kPaper), 120 * 120);
}

TEST_F(GlyphCanvas, FlowerTwelveHasPetalsInThePenAndAHeartInTheBrush) {
  FlowerTwelve(*bmp_.Canvas, 50, 50, 12);
  EXPECT_EQ(Figures([](TCanvas& c) { FlowerTwelve(c, 50, 50, 12); })[0],
            (TmyPo{{50, 50}, {58, 52}, {62, 50}, {58, 49}}));
  EXPECT_EQ(At(60, 50), kPen);    // inside the petal at 0 degrees, beyond the heart
  EXPECT_EQ(At(50, 50), kBrush);  // heart of radius 6
  EXPECT_EQ(At(44, 50), kBrush);  // its outline is in the brush colour too
  EXPECT_EQ(bmp_.Canvas->Pen->Color, kPen);
  EXPECT_EQ(bmp_.Canvas->Brush->Color, kBrush);
}

TEST_F(GlyphCanvas, TextOutlineStrokesWithThePenOnly) {
  bmp_.Canvas->Font->SetSize(40);
  TextOutline(*bmp_.Canvas, 10, 10, "H");
  EXPECT_GT(CountOf(kPen), 0);
  EXPECT_EQ(CountOf(kPen) + CountOf(kPaper), 120 * 120);
  EXPECT_FALSE(bmp_.Canvas->PathOpen());
}

// A twelve-point blob symmetric about the vertical axis p0 (top) - p6 (bottom).
const TmyPo kBlob = {{50, 30}, {60, 33}, {67, 40}, {70, 50}, {67, 60}, {60, 67},
                     {50, 70}, {40, 67}, {33, 60}, {30, 50}, {33, 40}, {40, 33}};

TEST_F(GlyphCanvas, ShadedBlobLightensTowardsItsAxis) {
  const TColor colour = RGB(0, 100, 0);
  ShadedBlob(*bmp_.Canvas, colour, 5, 0, kBlob, 8);
  // b = 4: three inner copies, lightened by 20, 40 and 60; the copy at
  // t = 1/8 pulls p9 from x 30 to 35.
  EXPECT_EQ(At(55, 50), LightenColor(colour, 60));
  EXPECT_EQ(At(37, 50), colour);
  EXPECT_EQ(At(34, 50), kPaper);  // the offset moves the blob 5 to the right
  EXPECT_EQ(At(75, 50), colour);

  SetUp();
  ShadedBlob(*bmp_.Canvas, colour, 0, 0, kBlob, 3);  // b = 1: the outline only
  EXPECT_EQ(At(50, 50), colour);
  EXPECT_EQ(At(31, 50), colour);
}

TEST_F(GlyphCanvas, RingedBlobOutlinesItsCopies) {
  const TColor colour = RGB(0, 100, 0);
  RingedBlob(*bmp_.Canvas, colour, 0, 0, kBlob, 8);
  // b = 2: rings at t = 1/4 (p3 and p9 at x 60 and 40) and t = 1/2, where
  // p3 and p9 meet on the axis.
  EXPECT_EQ(At(30, 50), colour);
  EXPECT_EQ(At(40, 50), colour);
  EXPECT_EQ(At(60, 50), colour);
  EXPECT_EQ(At(50, 50), colour);
  EXPECT_EQ(At(45, 50), kPaper);
  EXPECT_EQ(At(35, 50), kPaper);

  SetUp();
  RingedBlob(*bmp_.Canvas, colour, 0, 0, kBlob, 3);  // no copies below size 4
  EXPECT_EQ(At(30, 50), colour);
  EXPECT_EQ(At(40, 50), kPaper);
}

TEST_F(GlyphCanvas, BlobsWithTooFewPointsDrawOnlyTheirOutline) {
  const TmyPo three = {{10, 10}, {40, 10}, {25, 40}};
  ShadedBlob(*bmp_.Canvas, kPen, 0, 0, three, 20);
  EXPECT_EQ(At(25, 20), kPen);
  RingedBlob(*bmp_.Canvas, kPen, 0, 0, {}, 20);
}

TEST_F(GlyphCanvas, EllipseGaugeFillsFromTheBottom) {
  const TColor back = RGB(10, 10, 10);
  const TColor fill = RGB(0, 200, 0);
  struct Case {
    double fraction;
    TColor middle;   // (20, 20)
    TColor low;      // (20, 35)
    TColor high;     // (20, 5)
  };
  for (const Case& c : {Case{0, back, back, back}, Case{0.5, fill, fill, back},
                        Case{1, fill, fill, fill}}) {
    SCOPED_TRACE(c.fraction);
    SetUp();
    TBitmap work(40, 40);
    DrawEllipseGauge(*bmp_.Canvas, 0, 0, 40, 40, 1, back, fill, c.fraction, work);
    EXPECT_EQ(At(20, 20), c.middle);
    EXPECT_EQ(At(20, 35), c.low);
    EXPECT_EQ(At(20, 5), c.high);
    EXPECT_EQ(At(0, 20), fill);   // the outline, always
    EXPECT_EQ(At(1, 1), back);    // the box corner outside the ellipse
    EXPECT_EQ(At(45, 20), kPaper);
  }
}

}  // namespace
}  // namespace hlxk
