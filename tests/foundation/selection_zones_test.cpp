// The zones of a selection rectangle and what a drag in each does.
#include <gtest/gtest.h>

#include "foundation/selection_zones.h"

namespace hlxk {
namespace {

TEST(SelectionZonesTest, ZonesUnderThePointer) {
  const TRect r{100, 100, 200, 180};
  const struct {
    int x, y, zone;
  } cases[] = {
      {100, 100, 1}, {105, 103, 1}, {105, 104, 9},  // the top-left corner is 3 high
      {200, 100, 2}, {205, 95, 2},  {200, 180, 3},  {96, 184, 4},
      {100, 106, 5}, {100, 105, 0},  // an edge begins strictly past the corner's reach
      {150, 97, 6},  {204, 150, 7},  {150, 185, 8},  {150, 150, 9},
      {101, 140, 5},  // near the left edge is the edge, not the inside
      {150, 100, 6}, {99, 140, 5},   {300, 300, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(SelectionZoneAt(r, c.x, c.y), c.zone) << c.x << "," << c.y;
}

TEST(SelectionZonesTest, DragsMoveCornersToThePointerAndEdgesByTheMovement) {
  const TRect start{100, 100, 200, 180};
  const struct {
    int zone;
    TRect after;
  } cases[] = {
      {1, {150, 90, 200, 180}}, {3, {100, 100, 150, 90}}, {5, {110, 100, 200, 180}},
      {8, {100, 100, 200, 175}}, {9, {110, 95, 210, 175}}, {0, start},
  };
  for (const auto& c : cases) {
    TRect r = start;
    DragSelectionZone(r, c.zone, {150, 90}, 10, -5);
    EXPECT_EQ(r, c.after) << c.zone;
  }
  EXPECT_EQ(NormalisedRect({200, 180, 100, 90}), (TRect{100, 90, 200, 180}));
}

}  // namespace
}  // namespace hlxk
