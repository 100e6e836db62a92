// Shapes that answer all-zero bounds (no points yet, or locked) do not pull
// a group's bounds to the page origin.
#include <gtest/gtest.h>

#include "document/group.h"
#include "group_rect_fixtures.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using testing_groups::AddRect;

TEST(GroupEmptyShapeBounds, ShapesWithoutPointsAreNoPointAtTheOrigin) {
  TG g;
  AddRect(g, 100, 50, 200, 80);
  g.AddUnit();
  TU& empty = *g.Unit(g.UnitCount - 1);
  empty.Po.clear();
  ASSERT_EQ(empty.GetBounds(), TRectD{});
  const TRectD expected{100, 50, 200, 80};
  EXPECT_EQ(g.CalcBounds(false), expected);
  EXPECT_EQ(g.GetFullBounds(), expected);
  EXPECT_EQ(g.GetBoundsWithoutBlocks(), expected);

  // Alone, such a shape gives the "nothing counted" answers.
  TG only;
  only.AddUnit();
  only.Unit(0)->Po.clear();
  EXPECT_EQ(only.CalcBounds(false), TRectD{});
  EXPECT_EQ(only.GetFullBounds(), (TRectD{100000, 100000, -100000, -100000}));
}

}  // namespace
}  // namespace hlxk
