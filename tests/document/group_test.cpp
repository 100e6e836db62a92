/*
 * Checks a group's basic state: its defaults, clearing, point texts, selection, box and queries
 * over its shapes. Most tests append default shapes, mark some deleted or locked, and then call
 * one group method. Many answers depend on how many shapes are still live: a group with one live
 * shape is selected through that shape, a larger one as a whole. The box is kept as stored numbers
 * and changes when UpdateBox is called, not when a shape's fields are written.
 */
#include <gtest/gtest.h>

#include "document/group.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

// A group of n default shapes (kind 0) placed 100 pixels apart.
void AddShapes(TG& g, int n) {
  for (int i = 0; i < n; ++i) g.AddUnit(i * 100, 0, 0, 0, 0, 0, {}, {}, 0, 0, false);
}

TEST(Group, NewGroupHasItsDefaults) {
  TG g;
  EXPECT_EQ(g.UnitCount, 0);
  EXPECT_EQ(g.G_select, 0);
  EXPECT_EQ(g.EditedUnit, -1);
  // For the index fields -1 means none, since 0 is a valid index.
  EXPECT_EQ(g.PictureListIndex, -1);
  EXPECT_EQ(g.SlideInterval, 3);
  EXPECT_EQ(g.program_idx, -1);
  EXPECT_EQ(g.PressHandle, -1);
  ASSERT_EQ(TG::PivotOutline().size(), 32u);
  EXPECT_EQ(TG::PivotOutline().front(), (TPoint{0, 9}));
  EXPECT_EQ(TG::PivotOutline().back(), (TPoint{3, 8}));
  EXPECT_FALSE(g.HasLocatePoints());
  EXPECT_EQ(g.Runtime.zoom, 1.0);
  EXPECT_EQ(g.Runtime.step, 1);
  EXPECT_EQ(g.Runtime.action_index, -1);
}

TEST(Group, ClearFreesShapesAndPicturesButKeepsNameAndSources) {
  TG g;
  AddShapes(g, 2);
  g.GName = "tree$1";
  g.graph_file = "a.png";
  g.MP4_file = "b.mp4";
  g.mode_style = "move";
  g.SC_File = "x.sc";
  g.suitStyle = "s";
  g.EditedUnit = 1;
  g.DesignLines.Add("Nose=1,2=0,0;");
  g.Picture = std::make_unique<TPngImage>();
  g.Locate_Po[1] = {3, 4};
  // Clearing drops shapes, picture, design lines and locate points, but the name, the graph and
  // video file names and the mode style stay. A new field has to be put on one side or the other
  // deliberately.
  g.Clear();
  EXPECT_EQ(g.UnitCount, 0);
  EXPECT_TRUE(g.Units.empty());
  EXPECT_EQ(g.EditedUnit, -1);
  EXPECT_EQ(g.Picture, nullptr);
  EXPECT_TRUE(g.DesignLines.Empty());
  EXPECT_FALSE(g.HasLocatePoints());
  EXPECT_EQ(g.SC_File, "");
  EXPECT_EQ(g.suitStyle, "");
  EXPECT_EQ(g.GName, "tree$1");
  EXPECT_EQ(g.graph_file, "a.png");
  EXPECT_EQ(g.MP4_file, "b.mp4");
  EXPECT_EQ(g.mode_style, "move");
}

TEST(Group, LocatePoints) {
  struct Case {
    TPointD a, b;
    bool present;
  };
  // The pair counts as present as soon as the two points differ on one axis. Equal points mean
  // none, even away from the origin as with 5,5 twice.
  for (const Case& c : {Case{{5, 5}, {5, 5}, false}, Case{{0, 0}, {0, 1}, true},
                        Case{{0, 0}, {2, 0}, true}, Case{{0, 0}, {0, 0}, false}}) {
    TG g;
    g.Locate_Po[0] = c.a;
    g.Locate_Po[1] = c.b;
    EXPECT_EQ(g.HasLocatePoints(), c.present) << c.b.x << "," << c.b.y;
  }
  TG g;
  g.ParseLocatePoints("1.5,-2;30,40.25");
  EXPECT_EQ(g.LocatePointsText(), "1.5,-2;30,40.25");
  // The unreadable x becomes 0 and the missing second point 0,0, instead of the text being
  // refused.
  g.ParseLocatePoints("x,1;;");
  EXPECT_EQ(g.LocatePointsText(), "0,1;0,0");
  g.ClearLocatePoints();
  EXPECT_EQ(g.LocatePointsText(), "0,0;0,0");
}

TEST(Group, OutlineAndTrackPointTexts) {
  TG g;
  g.ParseTrackPoints("1,2;x,3;5");  // two ';': two points, the bad number is 0
  // A point counts only once its semicolon is reached, so the trailing 5 is dropped. The next
  // parse replaces these points rather than adding to them.
  EXPECT_EQ(g.TrackPoints, (TmyPo{{1, 2}, {0, 3}}));
  g.ParseTrackPoints("10,20;30,40;");
  EXPECT_EQ(g.TrackPoints, (TmyPo{{10, 20}, {30, 40}}));
  g.ParseTrackPoints("");
  EXPECT_TRUE(g.TrackPoints.empty());
}

TEST(Group, SelectWholeSelectsEveryShapeOfAOneShapeGroup) {
  TG g;
  AddShapes(g, 2);
  g.Unit(1)->deleted = true;
  // One of the two shapes is live, so the answer is 1 and the group goes to state 2, selected
  // through its shapes.
  EXPECT_EQ(g.SelectWhole(), 1);
  EXPECT_EQ(g.G_select, 2);
  EXPECT_EQ(g.Unit(0)->select, 1);
  EXPECT_EQ(g.Unit(1)->select, 1);  // deleted shapes too
}

TEST(Group, SelectWholeOfSeveralShapesSelectsTheGroup) {
  TG g;
  AddShapes(g, 3);
  g.Unit(0)->select = 1;
  EXPECT_EQ(g.SelectWhole(), 3);
  EXPECT_EQ(g.G_select, 1);
  // Selecting the group as a whole also wipes the earlier selection of shape 0, so the two levels
  // do not overlap.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(g.Unit(i)->select, 0);
}

TEST(Group, NudgeMovesDeletedShapesToo) {
  TG g;
  AddShapes(g, 2);
  g.Unit(1)->deleted = true;
  const double left1 = g.Unit(1)->Left;
  EXPECT_FALSE(g.NudgeUnits(3, -2));
  EXPECT_EQ(g.Unit(0)->Left, 3);
  EXPECT_EQ(g.Unit(0)->Top, -2);
  EXPECT_EQ(g.Unit(1)->Left, left1 + 3);
}

TEST(Group, RubberBandSelection) {
  TG g;
  AddShapes(g, 3);  // boxes 0-80, 100-180, 200-280 across, 0-80 down
  g.Unit(2)->locked = true;
  // Touching the first shape only: one of three live shapes, the group.
  EXPECT_TRUE(g.SelectIfTouched(-10, -10, 10, 10));
  EXPECT_EQ(g.G_select, 1);
  // Only the shapes inside the band, the group's state unchanged.
  g.G_select = 0;
  // Overlap is enough here: the band from 50 to 250 cuts through the first and third box. The
  // third would be taken too if it were not locked.
  EXPECT_TRUE(g.SelectUnitsInRect(50, 0, 250, 50));
  EXPECT_EQ(g.Unit(0)->select, 1);
  EXPECT_EQ(g.Unit(1)->select, 1);
  EXPECT_EQ(g.Unit(2)->select, 0);  // locked
  EXPECT_EQ(g.G_select, 0);
  // Nothing touched: the shapes' selection is cleared, the group left.
  g.G_select = 1;
  g.SelectIfTouched(1000, 1000, 1010, 1010);
  EXPECT_EQ(g.Unit(0)->select, 0);
  EXPECT_EQ(g.G_select, 1);
}

TEST(Group, TouchingTheOnlyLiveShapeSelectsIt) {
  TG g;
  AddShapes(g, 2);
  g.Unit(1)->deleted = true;
  // With one live shape left, the touch selects that shape and sets G_select to 2, where the
  // three-shape group above got 1.
  g.SelectIfTouched(10, 10, 20, 20);
  EXPECT_EQ(g.G_select, 2);
  EXPECT_EQ(g.Unit(0)->select, 1);
}

TEST(Group, DeselectAnswersWhetherAnythingWasSelected) {
  TG g;
  AddShapes(g, 1);
  EXPECT_FALSE(g.Deselect());
  g.G_select = 1;
  // The answer describes the state before the call, and a selection on either level makes it true.
  EXPECT_TRUE(g.Deselect());
  EXPECT_EQ(g.G_select, 0);
  g.Unit(0)->select = 2;
  EXPECT_TRUE(g.Deselect());
  EXPECT_EQ(g.Unit(0)->select, 0);
}

TEST(Group, CaptureDesignTakesTheLiveShapes) {
  TG g;
  AddShapes(g, 3);
  g.Unit(0)->UName = "Nose";
  g.Unit(1)->deleted = true;
  g.CaptureDesign();
  ASSERT_EQ(g.DesignLines.Count(), 2);
  // A line is the name, the position within the group and the outline, parted by equals signs. A
  // shape without a name starts with the equals sign, and the deleted shape at 100 gets no line.
  EXPECT_EQ(g.DesignLines[0], "Nose=0,0=0,40;15,80;65,80;80,40;40,0;");
  EXPECT_EQ(g.DesignLines[1], "=200,0=0,40;15,80;65,80;80,40;40,0;");
}

TEST(Group, BoxIsTheFloorOfTheLiveShapesExtent) {
  TG g;
  AddShapes(g, 2);
  g.Unit(0)->Left = 10.7;
  g.Unit(0)->Width = 20;
  g.Unit(1)->deleted = true;
  // The deleted shape, which starts at 100, would widen the box if it counted. Left 10.7 is
  // floored to 10, and the first update also records the base size.
  EXPECT_TRUE(g.UpdateBox());
  EXPECT_EQ(g.BoxX, 10);
  EXPECT_EQ(g.BoxW, 20);
  EXPECT_EQ(g.BoxH, 80);
  EXPECT_TRUE(g.BaseRecorded);
  EXPECT_EQ(g.BaseW, 20);

  // Without a live shape the box stays as it was (no 100000 by -200000 box).
  g.Unit(0)->deleted = true;
  EXPECT_FALSE(g.UpdateBox());
  EXPECT_EQ(g.BoxX, 10);
  EXPECT_EQ(g.BoxW, 20);

  g.Deleted = true;
  g.BoxX = 1;
  EXPECT_FALSE(g.UpdateBox());
  EXPECT_EQ(g.BoxX, 1);
}

TEST(Group, LiveShapeQueries) {
  TG g;
  AddShapes(g, 3);
  g.Unit(0)->deleted = true;
  g.Unit(2)->Shape = 2020;
  EXPECT_EQ(g.LiveUnitCount(), 2);
  EXPECT_EQ(g.LiveUnitCountNoFrame(), 1);
  EXPECT_EQ(g.FirstLiveUnit(), 1);
  EXPECT_EQ(g.LastLiveUnit(), 2);
  EXPECT_EQ(g.FindShape(2020), 2);
  // Shape 0 has this kind too but is deleted, so the search goes on to index 1.
  EXPECT_EQ(g.FindShape(0), 1);
  EXPECT_EQ(g.FindShape(81), -1);
  g.Deleted = true;
  EXPECT_EQ(g.LiveUnitCount(), 0);
  EXPECT_EQ(g.FirstLiveUnit(), 1);  // does not look at the group's flag
}

}  // namespace
}  // namespace hlxk
