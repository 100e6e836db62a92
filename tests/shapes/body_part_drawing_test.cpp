#include <gtest/gtest.h>

#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "shapes/figure/body_part.h"
#include "shapes/hex_picture_text.h"
#include "shapes/png_image.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using platform::TBitmap;

constexpr int kWhite = 0xFFFFFF;
constexpr int kRed = 0x0000FF;
constexpr int kBlue = 0xFF0000;

struct PartDrawing : ::testing::Test {
  fakes::ScopedSwitchesReset reset;
  TBitmap bmp{60, 60};
  PartDrawing() { Clear(); }
  void Clear() {
    bmp.Canvas->Brush->Style = platform::bsSolid;
    bmp.Canvas->Brush->Color = kWhite;
    bmp.Canvas->FillRect({0, 0, 60, 60});
  }
  int At(int x, int y) const { return static_cast<int>(bmp.Canvas->Pixels(x, y)); }
};

TEST_F(PartDrawing, PlainPartFillsItsPolygonAtTheTranslatedPlace) {
  EdgeSmoothing = false;
  TKU u;
  u.SetPoText("0,0;20,0;20,20;0,20;");
  u.BrushColor = kRed;
  u.PenColor = kBlue;
  u.Left = 5;
  u.DrawPlain(bmp, 10, 10, 0, 0);
  EXPECT_EQ(At(25, 20), kRed);   // inside
  EXPECT_EQ(At(15, 20), kBlue);  // the polygon's own edge in the pen colour
  EXPECT_EQ(At(10, 20), kWhite);
  OutlineOnlyDrawing = true;  // hollow
  TKU v;
  v.SetPoText("40,40;55,40;55,55;40,55;");
  v.BrushColor = kRed;
  v.DrawPlain(bmp, 0, 0, 0, 0);
  EXPECT_EQ(At(47, 47), kWhite);
  u.BrushClear = true;  // not painted at all
  Clear();
  u.DrawPlain(bmp, 10, 10, 0, 0);
  EXPECT_EQ(At(25, 20), kWhite);
}

TEST_F(PartDrawing, SmoothedOutlineLeavesTheEdgesOfNoStrokePoints) {
  EdgeSmoothing = true;
  TKU u;
  u.SetPoText("10,10;50,10;50,50;10,50;");
  u.BrushColor = kWhite;
  u.PenColor = 0;
  u.PenWidth = 2;
  u.po_del = {1};  // the edges 0-1 and 1-2 stay unstroked
  u.DrawPlain(bmp, 0, 0, 0, 0);
  EXPECT_EQ(At(30, 10), kWhite);
  EXPECT_EQ(At(50, 30), kWhite);
  EXPECT_NE(At(30, 50), kWhite);
  EXPECT_NE(At(10, 30), kWhite);
}

TEST_F(PartDrawing, ThinPenBlendsThePenColourOverTheFill) {
  TKU u;
  u.PenWidth = 0.5;
  u.PenColor = 0;
  u.BrushColor = kWhite;
  u.ApplyPen(*bmp.Canvas);
  EXPECT_EQ(bmp.Canvas->Pen->Width, 1);
  // 60 percent black over white.
  EXPECT_EQ(static_cast<int>(bmp.Canvas->Pen->Color), 0x666666);
  u.PenWidth = 3.7;
  u.ApplyPen(*bmp.Canvas);
  EXPECT_EQ(bmp.Canvas->Pen->Width, 3);
  EXPECT_EQ(static_cast<int>(bmp.Canvas->Pen->Color), 0);
}

TEST_F(PartDrawing, CutPartDrawsItsPolygonsWithGreyShadows) {
  TKU u;
  // Two squares in one outline, cut at point 4.
  u.SetPoText("0,0;10,0;10,10;0,10;30,30;40,30;40,40;30,40;");
  u.po_break = " 4 ,";
  u.BrushColor = kRed;
  u.light_shadow = 12;
  u.DrawBroken(bmp, 5, 5, 0, 0);
  EXPECT_EQ(At(10, 10), kRed);
  EXPECT_EQ(At(40, 40), kRed);
  EXPECT_EQ(At(22, 22), 0x646464);  // the first square's shadow moved by 12
  EXPECT_EQ(At(25, 12), kWhite);    // no polygon joins the two squares
}

TEST_F(PartDrawing, SeamsAndBrowStrokes) {
  TKU u;
  u.BrushColor = kRed;
  u.AddSeam("0,30;50,30;");
  u.DrawSeams(bmp, 5, 0);
  EXPECT_EQ(At(20, 30), kRed);
  EXPECT_EQ(At(2, 30), kWhite);  // shifted by 5
  TKU brow;
  brow.PenColor = kBlue;
  brow.PenWidth = 1;
  // The first end hangs 20 pixels below: stroked; the last does not.
  brow.SetPoText("5,25;5,45;10,5;50,5;52,6;");
  brow.DrawBrow(bmp, 0, 0, 0, 0);
  EXPECT_NE(At(5, 35), kWhite);
  EXPECT_EQ(At(30, 5), kWhite) << "five points: no middle polyline (it needs six)";
}


// --- The part painter ---------------------------------------------------------------------

int CountColour(const TBitmap& bmp, int colour) {
  int n = 0;
  for (int y = 0; y < bmp.Height(); ++y)
    for (int x = 0; x < bmp.Width(); ++x)
      if (static_cast<int>(bmp.Canvas->Pixels(x, y)) == colour) ++n;
  return n;
}

TEST_F(PartDrawing, DispatcherDrawsOrSkipsByKindAndFlags) {
  struct Case {
    const char* label;
    int shape;
    int light;
    bool hide;
    bool brush_clear;
    bool removed;
    bool outline_only;
    bool drawn;
  };
  const Case cases[] = {
      {"plain", 0, 0, false, false, false, false, true},
      {"hidden", 0, 0, true, false, false, false, false},
      {"removed", 0, 0, false, false, true, false, false},
      {"clear brush", 0, 0, false, true, false, false, false},
      {"kind 101", 101, 0, false, false, false, false, false},
      {"frame rectangle", 2020, 0, false, false, false, false, false},
      {"box part", 5000, 0, false, false, false, false, false},
      {"light 14 hides", 0, 14, false, false, false, false, false},
      {"light 14 with outlines only", 0, 14, false, false, false, true, true},
      {"two outlines", 201, 0, false, false, false, false, true},
      {"ellipse", 2, 0, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    Clear();
    EdgeSmoothing = false;
    OutlineOnlyDrawing = c.outline_only;
    TKU u;
    u.SetPoText("10,10;50,10;50,50;10,50;");
    u.Shape = c.shape;
    u.light = c.light;
    u.Hide = c.hide;
    u.BrushClear = c.brush_clear;
    u.Removed = c.removed;
    u.BrushColor = kRed;
    u.PenColor = kRed;
    u.Draw(bmp, 0, 0, 0, 0);
    EXPECT_EQ(CountColour(bmp, kRed) > 0, c.drawn) << c.label;
  }
}

TEST_F(PartDrawing, DispatcherRoutesCutPartsAndSpots) {
  TKU cut;
  cut.SetPoText("0,0;10,0;10,10;20,20;30,20;30,30;");
  cut.po_break = "3";
  cut.BrushColor = kRed;
  cut.Draw(bmp, 5, 5, 0, 0);
  EXPECT_EQ(At(10, 8), kRed);   // polygon of points 0-2
  EXPECT_EQ(At(32, 27), kRed);  // polygon of points 3-5
  EXPECT_EQ(At(7, 13), kWhite);

  Clear();
  bmp.Canvas->Brush->Color = 0x404040;
  bmp.Canvas->FillRect({0, 0, 60, 60});
  TKU glow;
  glow.Shape = 5;
  glow.SetPoText("10,10;50,10;50,50;10,50;");
  glow.Draw(bmp, 0, 0, 0, 0);
  EXPECT_GT(At(30, 30) & 0xFF, 0x40);   // brightened at the centre
  EXPECT_EQ(At(1, 1), 0x404040);        // outside the radius
  TKU dark;
  dark.Shape = 6;
  dark.SetPoText("10,10;50,10;50,50;10,50;");
  dark.Draw(bmp, 0, 0, 0, 0);
  dark.Draw(bmp, 0, 0, 0, 0);
  EXPECT_LT(At(30, 30) & 0xFF, 0x40);
}

TEST_F(PartDrawing, FacePictureFitsCentredInThePartsBox) {
  QImage wide(200, 100, QImage::Format_RGB32);
  wide.fill(QColor(0, 0, 255));
  TPngImage png;
  png.SetImage(wide);
  TKU u;
  u.Shape = 133;
  u.ReadKey("face_png", PngToHexText(&png));
  u.SetPoText("0,0;50,0;50,50;0,50;");
  u.Draw(bmp, 5, 5, 0, 0);
  // 50 x 25 centred vertically in the box (5, 5) - (55, 55).
  EXPECT_EQ(At(30, 20), kBlue);
  EXPECT_EQ(At(30, 40), kBlue);
  EXPECT_EQ(At(30, 10), kWhite);
  EXPECT_EQ(At(30, 50), kWhite);
  EXPECT_EQ(u.FacePicture->Width(), 50);
  // The stored text keeps the picture at its full size.
  TPngImage back;
  ASSERT_TRUE(HexTextToPng(u.face_png, &back));
  EXPECT_EQ(back.Width(), 200);
}

TEST_F(PartDrawing, PartialDrawingShowsTheFirstPointsAndMovesThePen) {
  TKU u;
  u.SetPoText("0,0;40,0;40,40;0,40;0,30;0,20;0,10;5,5;10,5;15,5;");
  u.BrushColor = kRed;
  EXPECT_FALSE(u.SetPartialDraw(2, 2, 5)) << "the last step draws whole";
  ASSERT_TRUE(u.SetPartialDraw(1, 4, 5));
  u.Draw(bmp, 0, 0, 0, 0);
  EXPECT_EQ(CountColour(bmp, kRed), 0) << "two points make no polygon";
  ASSERT_TRUE(u.SetPartialDraw(2, 4, 5));
  u.Draw(bmp, 0, 0, 0, 0);
  EXPECT_EQ(At(30, 20), kRed);
  EXPECT_EQ(DrawnPoints.first_x, 0);
  EXPECT_EQ(DrawnPoints.last_y, 30);  // the fifth point
  // A part smaller than the minimum size shows half of it at the first step.
  ASSERT_TRUE(u.SetPartialDraw(1, 10, 100));
  EXPECT_EQ(u.DrawStep, 5);
  EXPECT_FALSE(u.SetPartialDraw(2, 10, 100));
}

// Parts read from a damaged file: points far off any page, a huge measured
// size on a ring pattern, an ellipse with a huge box.  None is painted or
// makes the painter loop or allocate by those sizes.
TEST_F(PartDrawing, DamagedPartsAreSkippedSafely) {
  for (int shape : {0, 2, 5, 78, 81, 100, 102, 133}) {
    TKU u;
    u.Shape = shape;
    u.SetPoText("0,0;1e300,0;1e300,1e300;0,1e300;");
    u.Draw(bmp, 0, 0, 0, 0);
    TKU nan;
    nan.Shape = shape;
    nan.SetPoText("nan,nan;1,1;2,2;");
    nan.Draw(bmp, 0, 0, 0, 0);
    EXPECT_FALSE(u.DrawablePoints()) << shape;
  }
  TKU ring;
  ring.Shape = 78;
  ring.SetPoText("0,0;4,0;8,2;10,6;8,10;4,12;0,12;-4,12;-8,10;-10,6;-8,2;-4,0;");
  ring.BrushColor = kRed;
  ring.Width = 2e9;  // measured before the outline shrank: rings as the outline spans
  ring.Draw(bmp, 30, 30, 0, 0);
  EXPECT_NE(At(30, 36), kWhite);
}

}  // namespace
}  // namespace hlxk
