// Controls in rows that wrap: where each one stands for a width.
#include "platform/ui/flow_rows.h"

#include <gtest/gtest.h>

namespace hlxk {
namespace {

TEST(FlowRows, ItemsWrapWhereTheWidthEndsAndStandCentredInTheirRow) {
  const std::vector<QSize> sizes = {{40, 20}, {40, 30}, {40, 20}, {100, 20}};
  // All in one row.
  TFlowRows one = FlowRows(sizes, 1000, 2);
  EXPECT_EQ(one.rows, 1);
  EXPECT_EQ(one.width, 40 + 2 + 40 + 2 + 40 + 2 + 100);
  EXPECT_EQ(one.height, 30);
  EXPECT_EQ(one.places[0], QRect(0, 5, 40, 20)) << "centred in the row of the tallest";
  EXPECT_EQ(one.places[3].left(), 126);

  // 90 wide: two items a row; the wide one alone in its own row, whole.
  TFlowRows narrow = FlowRows(sizes, 90, 2);
  EXPECT_EQ(narrow.rows, 3);
  EXPECT_EQ(narrow.places[1], QRect(42, 0, 40, 30));
  EXPECT_EQ(narrow.places[2], QRect(0, 32, 40, 20));
  EXPECT_EQ(narrow.places[3], QRect(0, 54, 100, 20));
  EXPECT_EQ(narrow.height, 74);
  EXPECT_EQ(narrow.width, 100);

  // An item exactly filling the rest of the row stays in it.
  EXPECT_EQ(FlowRows(sizes, 82, 2).places[1].top(), 0);
  EXPECT_EQ(FlowRows({}, 100, 2).rows, 0);
}

}  // namespace
}  // namespace hlxk
