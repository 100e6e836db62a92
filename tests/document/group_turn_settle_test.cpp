// A turn with the box kept settles the group's shapes in place; the
// shapes come out as writing the group and reading it back made them.
#include <gtest/gtest.h>

#include <QImage>

#include "../shapes/figure_fixtures.h"
#include "document/group.h"
#include "platform/canvas.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

// The group written out and read back with its box kept: what the turns
// did before the shapes were settled in place.
void ReloadThroughText(TG& g) {
  const double x = g.BoxX, y = g.BoxY, w = g.BoxW, h = g.BoxH;
  const AnsiString text = g.WriteText(false, {});
  if (text.empty()) return;
  g.LoadText(text, 0, 0, true, true);
  g.RegionMarks.clear();
  for (int i = 0; i < g.UnitCount; ++i) g.Unit(i)->StoreBase();
  g.BoxX = x;
  g.BoxY = y;
  g.BoxW = w;
  g.BoxH = h;
  g.BaseW = w;
  g.BaseH = h;
  g.RecordUnitOffsets(x, y);
  g.BaseRecorded = true;
}

// SetGeometryValue's turn (code 5) done the old way.
void TurnThroughText(TG& g, double angle) {
  const TPointD centre = g.CenterXY();
  g.Rotate(angle);
  ReloadThroughText(g);
  g.RotateFigureParts(angle, centre);
}

AnsiString Block(std::initializer_list<const char*> lines) {
  AnsiString out;
  for (const char* line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

struct Case {
  const char* name;
  AnsiString text;
};

std::vector<Case> Groups() {
  return {
      {"plain shapes",
       Block({"G", "U=1", "Left=10.5", "Top=20.25", "Width=40", "Height=30", "Shape=0", "PenWidth=1.5",
              "Po=0,0;40,3.3;37.7,30;1.25,28;", "UEnd", "U=1", "Left=60", "Top=5", "Width=30", "Height=20",
              "Shape=2", "Po=0,0;30,20;", "UEnd", "U=1", "Left=20", "Top=60", "Width=50", "Height=10",
              "Shape=81", "PenWidth=3", "Po=0,0;25,10;50,0;", "Dot_Size=0.5,0.75,1,", "UEnd", "U=1",
              "Left=5", "Top=40", "Width=20", "Height=20", "Shape=201", "Po=0,0;20,0;20,20;0,20;",
              "b_po=2,2;18,2;18,18;", "UEnd", "U=1", "Left=70", "Top=50", "Width=20", "Height=20",
              "Shape=0", "Po_3=0,0:0;20,0:1;20,20:0;0,20:0;", "UEnd", "GName=PLAIN",
              "Locate_Po=3.5,4;30,40.25", "GEnd"})},
      {"a text",
       Block({"G", "U=1", "Left=0", "Top=0", "Width=411", "Height=84", "Shape=4", "BrushColor=255",
              "FontSize=50", "FontStyle=1", "Po=0,0;0,84;200,84;200,0;", "Text=abc", "UEnd", "GEnd"})},
      {"a picture",
       Block({"G", "U=1", "Left=15", "Top=0", "Width=30", "Height=60", "Shape=3", "png_name=0102030405",
              "big_png_name=0102030406", "Po=15,0;15,60;45,60;45,0", "UEnd", "GEnd"})},
      {"a figure", AnsiString(figure_fixtures::StandardFigureGroupText())},
  };
}

// The shapes of a group as they are and as the next edits of an automatic
// animation frame find them: sized (from the base the turn left), then
// stretched.
AnsiString Shapes(TG& g) { return g.WriteText(true, {}); }

// The group painted on white (the values kept outside the text, such as a
// text's own sizing, show here).
QImage Painted(TG& g) {
  platform::TBitmap page(400, 400);
  page.Canvas->Brush->Color = 0xFFFFFF;
  page.Canvas->FillRect(TRect{0, 0, 400, 400});
  g.PaintInLayer(page, nullptr);
  return page.Image().copy();
}

TEST(GroupTurnSettle, TurnedShapesMatchTheTextRoundTrip) {
  for (const Case& c : Groups()) {
    for (const double angle : {37.3, -90.0, 200.125}) {
      SCOPED_TRACE(std::string(c.name) + " turned by " + std::to_string(angle));
      TG settled, read;
      settled.LoadText(c.text, 0, 0, false, true);
      read.LoadText(c.text, 0, 0, false, true);
      ASSERT_GT(settled.UnitCount, 0);
      settled.SelectAllUnits();
      read.SelectAllUnits();
      settled.UpdateBox();
      read.UpdateBox();

      settled.SetGeometryValue(5, std::to_string(angle));
      TurnThroughText(read, angle);
      ASSERT_EQ(Shapes(settled), Shapes(read));
      EXPECT_EQ(settled.G_select, read.G_select);
      for (int i = 0; i < read.UnitCount; ++i) EXPECT_EQ(settled.Unit(i)->select, read.Unit(i)->select);

      settled.SetGeometryValue(12, "73,41");
      read.SetGeometryValue(12, "73,41");
      EXPECT_EQ(Shapes(settled), Shapes(read));
      settled.SetGeometryValue(8, "2");
      read.SetGeometryValue(8, "2");
      EXPECT_EQ(Shapes(settled), Shapes(read));
      settled.SetGeometryValue(5, "15");
      TurnThroughText(read, 15);
      EXPECT_EQ(Shapes(settled), Shapes(read));
      EXPECT_TRUE(Painted(settled) == Painted(read));
    }
  }
}

TEST(GroupTurnSettle, TurnKeepsTheKeysTheGroupTextLeavesOut) {
  for (const Case& c : Groups()) {
    SCOPED_TRACE(c.name);
    TG g;
    g.LoadText(c.text + "", 0, 0, false, true);
    g.SC_File = "C:\\sc\\bird.sc";
    g.suitStyle = "1001";
    g.DesignLines.Add("Eye_L=1,2=0,0;5,5;");
    g.SelectAllUnits();
    g.UpdateBox();
    g.SetGeometryValue(5, "30");
    EXPECT_EQ(g.SC_File, "C:\\sc\\bird.sc");
    EXPECT_EQ(g.suitStyle, "1001");
    ASSERT_EQ(g.DesignLines.Count(), 1);
    EXPECT_EQ(g.DesignLines[0], "Eye_L=1,2=0,0;5,5;");
  }
}

TEST(GroupTurnSettle, DeletedShapesAndEmptyOutlinesAreDropped) {
  TG settled, read;
  for (TG* g : {&settled, &read}) {
    g->LoadText(Groups()[0].text, 0, 0, false, true);
    g->Unit(1)->deleted = true;
    g->Unit(2)->Po.clear();  // a line without points
    g->SelectAllUnits();
    g->UpdateBox();
  }
  const int before = settled.UnitCount;
  settled.SetGeometryValue(5, "45");
  TurnThroughText(read, 45);
  EXPECT_EQ(settled.UnitCount, before - 2);
  EXPECT_EQ(settled.UnitCount, read.UnitCount);
  EXPECT_EQ(Shapes(settled), Shapes(read));
  EXPECT_EQ(settled.BoxW, read.BoxW);
  EXPECT_EQ(settled.BoxH, read.BoxH);
}

}  // namespace
}  // namespace hlxk
