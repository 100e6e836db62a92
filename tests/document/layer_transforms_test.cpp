// Whole-layer effects: colour steps, hiding, wrapping, the perspective
// re-sort, mirroring, moves within the paper and deletion by area.
#include <gtest/gtest.h>

#include "document/layer.h"
#include "document/layer_page_fixtures.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using layer_fixtures::SquareGroup;

// The squares step 20 along the diagonal: three of them start at (0,0), (20,20) and (40,40). A
// size below 20 keeps them apart, and n = 0 gives an empty text.
AnsiString Squares(int n, int size = 10) {
  AnsiString t;
  for (int i = 0; i < n; ++i) t += SquareGroup(i * 20, i * 20, size);
  return t;
}

TEST(LayerTransformsTest, AdjustColoursByZeroChangesNothing) {
  TL layer;
  layer.AddMaterial({}, {}, Squares(2), 0, 0, false, false);
  const int pen = layer.Group(0)->Unit(0)->PenColor, brush = layer.Group(0)->Unit(0)->BrushColor;
  // A step of 0 still answers true, so the result does not tell whether a colour changed.
  EXPECT_TRUE(layer.AdjustColours(0));
  EXPECT_EQ(layer.Group(0)->Unit(0)->PenColor, pen);
  EXPECT_EQ(layer.Group(0)->Unit(0)->BrushColor, brush);
}

TEST(LayerTransformsTest, HiddenFromListShowsTheOthers) {
  TL layer;
  layer.AddMaterial({}, {}, Squares(3), 0, 0, false, false);
  // All groups start hidden, so the checks below show that the call also reveals the groups
  // missing from the list.
  layer.SetGroupsHidden(true);
  TStringList list;
  list.Add("2");
  list.Add("7");
  // The entries are zero-based group indices to hide. 2 hides the third group, and 7 has no group
  // and is passed over.
  layer.HiddenFromList(list);
  EXPECT_FALSE(layer.Group(0)->G_Hide);
  EXPECT_FALSE(layer.Group(1)->G_Hide);
  EXPECT_TRUE(layer.Group(2)->G_Hide);
}

TEST(LayerTransformsTest, WrapJumpsToTheOtherSide) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(95, 40, 10), 0, 0, false, false);
  // Centre (100, 45), half width 5: past the right edge 100 of a 100 wide area.
  layer.WrapGroup(TRect{0, 0, 100, 100}, 0, 1, 0, false);
  // The jump is one area width, 100 - 100 = 0, and the height is untouched.
  EXPECT_EQ(layer.Group(0)->CenterPoint().x, 0);
  EXPECT_EQ(layer.Group(0)->CenterPoint().y, 45);
}

TEST(LayerTransformsTest, WrapInAZeroWidthAreaStops) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(95, 40, 10), 0, 0, false, false);
  // Left and right are both 50, so a jump covers 0 and the group stays past the edge. Repeating
  // the jump until the group is inside would not end.
  layer.WrapGroup(TRect{50, 0, 50, 100}, 0, 1, 0, false);
  EXPECT_EQ(layer.Group(0)->CenterPoint().x, 100) << "moved back by 0 once";
}

TEST(LayerTransformsTest, WrapWithEllipseHidesGroupsOutside) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(45, 45, 10) + SquareGroup(0, 0, 10), 0, 0, false, false);
  layer.WrapGroup(TRect{0, 0, 100, 100}, 0, 0, 0, true);
  // The second square lies inside the rectangle but outside its inscribed ellipse: from its centre
  // (5,5), (45/50)² + (45/50)² = 1.62, which is more than 1.
  layer.WrapGroup(TRect{0, 0, 100, 100}, 1, 0, 0, true);
  EXPECT_FALSE(layer.Group(0)->Deleted);
  EXPECT_TRUE(layer.Group(1)->Deleted);
}

TEST(LayerTransformsTest, PerspectiveResortPaintsLowerGroupsLater) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(0, 200, 10, "GName=low\r\n") +
                                SquareGroup(0, 0, 10, "GName=high\r\n"),
                    0, 0, false, false);
  // A last value of 0 leaves the points where they are: only the re-sort acts.
  layer.ApplyPerspective(true, 300, 400, 0, 0);
  ASSERT_EQ(layer.GroupCount, 2);
  EXPECT_EQ(layer.Group(0)->GName, "high");
  EXPECT_EQ(layer.Group(1)->GName, "low");
  // This works on the order left by the first call, high before low, so a sort that did nothing
  // would fail the check below.
  layer.ApplyPerspectiveBottom(true, 300, 400, 0, 0);
  EXPECT_EQ(layer.Group(0)->GName, "low") << "the bottom twin sorts the other way";
}

TEST(LayerTransformsTest, MirrorEachGroupKeepsItsPlace) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(100, 0, 20) + SquareGroup(300, 50, 40), 0, 0, false,
                    false);
  const TRectD a = layer.Group(0)->GetBounds(), b = layer.Group(1)->GetBounds();
  // Each group is mirrored about its own centre. A shared axis would move these two, as they
  // differ in place and size.
  layer.MirrorEachGroup(nullptr);
  EXPECT_EQ(layer.Group(0)->GetBounds(), a);
  EXPECT_EQ(layer.Group(1)->GetBounds(), b);
}

TEST(LayerTransformsTest, NamedWithTagNeedsATag) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(0, 0, 10, "GName=cat\r\n") +
                                SquareGroup(0, 0, 10, "GName=CAT$1\r\n") +
                                SquareGroup(0, 0, 10, "GName=cat$\r\n"),
                    0, 0, false, false);
  layer.NormaliseBoxes();  // centring works from the measured box
  // The search uses only the part before the $ and ignores case, so cat$9 finds CAT$1. A candidate
  // needs a tag of its own, which leaves out plain cat.
  layer.CentreNamedTagged("cat$9", 100, 100);
  EXPECT_EQ(layer.Group(0)->CenterPoint(), (TPoint{5, 5}));
  EXPECT_EQ(layer.Group(1)->CenterPoint(), (TPoint{100, 100}));
  EXPECT_EQ(layer.Group(2)->CenterPoint(), (TPoint{5, 5})) << "an empty tag is no copy";
}

TEST(LayerTransformsTest, MoveSelectedWithinTheWidenedPaper) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(0, 0, 10) + SquareGroup(0, 0, 10), 0, 0, false, false);
  layer.Group(0)->G_select = 1;
  layer.Group(1)->G_select = 1;
  layer.Group(1)->def_move_Rect = TRect{0, 0, 50, 50};
  // Both centres would go from 5 to 105. That is past the 100 wide paper but within its widened
  // limits, while group 1 is held to 0 to 50 and stays put instead of stopping at 50.
  layer.MoveSelectedWithin(100, 100, 100, 0);
  EXPECT_EQ(layer.Group(0)->CenterPoint().x, 105);
  EXPECT_EQ(layer.Group(1)->CenterPoint().x, 5) << "its own rectangle stops it";
}

TEST(LayerTransformsTest, SplitApartMovesAwayFromTheLine) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(0, 0, 10) + SquareGroup(0, 100, 10), 0, 0, false, false);
  // The squares lie wholly above and wholly below the line at 50, so one moves up by 7 and the
  // other down by 7.
  layer.SplitApartVertically(50, 7);
  EXPECT_EQ(layer.Group(0)->CenterPoint().y, 5 - 7);
  EXPECT_EQ(layer.Group(1)->CenterPoint().y, 105 + 7);
}

}  // namespace
}  // namespace hlxk
