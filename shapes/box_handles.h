// The eight resize handles of a box and what a drag of one does to the box.
// Shapes and element groups both resize their boxes by this one rule.
#pragma once

#include <optional>

namespace hlxk {

// Handle codes: 1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left,
// 5 left, 6 top, 7 right, 8 bottom.
inline bool IsBoxHandle(int handle) { return handle >= 1 && handle <= 8; }

// The parts of the box a drag changes; the others stay as they are.
struct TBoxResize {
  std::optional<double> left;
  std::optional<double> top;
  std::optional<double> width;
  std::optional<double> height;
};

// A drag of `handle` to (x, y).  A moved edge goes to the mouse: a moved
// origin edge (left, top) sizes the box from the far edge (right, bottom),
// a moved far edge from the origin (left, top).  With keep_aspect a corner
// handle sets the height from the mouse and the width from
// width_for_height(new height); a left corner then keeps the right edge.
// Nothing changes for a code that is no handle.
template <typename WidthForHeight>
TBoxResize ResizeBoxByHandle(int handle, double left, double top, double right, double bottom, double x,
                             double y, bool keep_aspect, WidthForHeight&& width_for_height) {
  TBoxResize r;
  if (!IsBoxHandle(handle)) return r;
  const bool moves_left = handle == 1 || handle == 4 || handle == 5;
  const bool moves_top = handle == 1 || handle == 2 || handle == 6;
  const bool moves_right = handle == 2 || handle == 3 || handle == 7;
  const bool moves_bottom = handle == 3 || handle == 4 || handle == 8;
  if (moves_top) {
    r.top = y;
    r.height = bottom - y;
  }
  if (moves_bottom) r.height = y - top;
  if (handle <= 4 && keep_aspect) {
    r.width = width_for_height(*r.height);
    if (moves_left) r.left = right - *r.width;
    return r;
  }
  if (moves_left) {
    r.left = x;
    r.width = right - x;
  }
  if (moves_right) r.width = x - left;
  return r;
}

}  // namespace hlxk
