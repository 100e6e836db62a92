#include <gtest/gtest.h>

#include "characters/body_part.h"
#include "foundation/program_switches.h"
#include "platform/canvas.h"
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

}  // namespace
}  // namespace hlxk
