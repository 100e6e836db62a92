// The one rule by which shapes and groups resize a box by its handles.
#include <gtest/gtest.h>

#include <optional>

#include "shapes/box_handles.h"

namespace hlxk {
namespace {

struct HandleCase {
  int handle;
  bool keep_aspect;
  std::optional<double> left, top, width, height;
};

// The box 10, 20 - 110, 70 (100 x 50) dragged to (130, 90); a kept aspect
// gives a width of twice the height.
TEST(BoxHandles, EachHandleMovesItsOwnEdges) {
  const HandleCase cases[] = {
      {1, false, 130, 90, -20, -20},
      {2, false, {}, 90, 120, -20},
      {3, false, {}, {}, 120, 70},
      {4, false, 130, {}, -20, 70},
      {5, false, 130, {}, -20, {}},
      {6, false, {}, 90, {}, -20},
      {7, false, {}, {}, 120, {}},
      {8, false, {}, {}, {}, 70},
      {1, true, 150, 90, -40, -20},
      {2, true, {}, 90, -40, -20},
      {3, true, {}, {}, 140, 70},
      {4, true, -30, {}, 140, 70},
      // Side handles ignore the aspect.
      {5, true, 130, {}, -20, {}},
      {8, true, {}, {}, {}, 70},
  };
  for (const HandleCase& c : cases) {
    const TBoxResize r =
        ResizeBoxByHandle(c.handle, 10, 20, 110, 70, 130, 90, c.keep_aspect, [](double h) { return 2 * h; });
    EXPECT_EQ(r.left, c.left) << c.handle << (c.keep_aspect ? " kept" : "");
    EXPECT_EQ(r.top, c.top) << c.handle << (c.keep_aspect ? " kept" : "");
    EXPECT_EQ(r.width, c.width) << c.handle << (c.keep_aspect ? " kept" : "");
    EXPECT_EQ(r.height, c.height) << c.handle << (c.keep_aspect ? " kept" : "");
  }
}

TEST(BoxHandles, OtherCodesChangeNothing) {
  for (int code : {0, 9, -1, 1005}) {
    const TBoxResize r = ResizeBoxByHandle(code, 0, 0, 10, 10, 5, 5, false, [](double h) { return h; });
    EXPECT_FALSE(r.left || r.top || r.width || r.height) << code;
  }
}

}  // namespace
}  // namespace hlxk
