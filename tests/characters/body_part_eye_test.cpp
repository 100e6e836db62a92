/*
 * Sets a part's points from text and checks the indices of its leftmost and rightmost points: the
 * lower index wins a tie, and no points give -1.
 */
#include <gtest/gtest.h>

#include "characters/body_part.h"

namespace hlxk {
namespace {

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

}  // namespace
}  // namespace hlxk
