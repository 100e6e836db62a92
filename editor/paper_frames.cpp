/*
 * Hit-tests and drags the frames laid over the paper: a bend circle with a handle, a region frame
 * and a crop frame. A press is first resolved to a part, which the object stores in `hit` or
 * `edge`. `Drag` then reads the stored `edge`, so `HitEdges` must run before it. Bar buttons are
 * looked up separately and are reported by index, -1 for none.
 */
#include "editor/paper_frames.h"

#include <cmath>
#include <cstdlib>

#include "foundation/text_helpers.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

namespace {

// The pitch is one more than the width, so neighbouring boxes never share a column: box 1 starts
// at left + 27, box 0 ends at left + 26.
constexpr int kBoxWidth = 26, kBoxHeight = 20, kBoxPitch = 27;
constexpr int kEdgeBand = 3;

// The button of a bar of boxes at (left, top), -1 none.
int BoxBarButtonAt(int x, int y, int left, int top, int count) {
  for (int i = 0; i < count; ++i) {
    const int x1 = left + i * kBoxPitch;
    if (PointInBox(x, y, x1, top, x1 + kBoxWidth, top + kBoxHeight)) return i;
  }
  return -1;
}

double Distance(int x1, int y1, int x2, int y2) {
  return std::hypot(static_cast<double>(x1 - x2), static_cast<double>(y1 - y2));
}

}  // namespace

// Returns 0 inside, 1 top, 2 right, 3 bottom, 4 left, -1 elsewhere. The edges are tested after the
// inside and win over it, and the band reaches 3 pixels to both sides of the line. At a corner the
// earlier test wins: the top right corner gives 1, not 2.
int FrameEdgeAt(const TRect& f, int x, int y) {
  int edge = -1;
  if (PointInBox(x, y, f.left, f.top, f.right, f.bottom)) edge = 0;
  const bool across = x >= f.left && x <= f.right, down = y >= f.top && y <= f.bottom;
  if (across && std::abs(y - f.top) <= kEdgeBand) return 1;
  if (down && std::abs(x - f.right) <= kEdgeBand) return 2;
  if (across && std::abs(y - f.bottom) <= kEdgeBand) return 3;
  if (down && std::abs(x - f.left) <= kEdgeBand) return 4;
  return edge;
}

// --- Free-bend circle ----------------------------------------------------------------------------

const std::vector<TPoint>& FreeBendCogOutline() {
  static const std::vector<TPoint> cog = [] {
    static const char kCog[] =
        "0,9;0,12;3,13;3,15;2,17;4,19;7,18;8,18;9,21;13,21;14,18;16,18;19,19;20,17;19,15;19,13;"
        "22,12;22,9;19,8;19,6;20,3;19,2;16,3;14,2;13,0;9,0;8,2;7,3;4,1;2,3;3,6;3,8;";
    std::vector<TPoint> points;
    std::string_view rest(kCog);
    while (!rest.empty()) {
      const size_t end = rest.find(';');
      const std::string_view item = rest.substr(0, end);
      const size_t comma = item.find(',');
      points.push_back({TextToInt(item.substr(0, comma)),
                        comma == std::string_view::npos ? 0 : TextToInt(item.substr(comma + 1))});
      // Must come before the removal below: npos + 1 wraps to 0, so nothing would be removed and
      // the loop would not end.
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
    return points;
  }();
  return cog;
}

int TFreeBendCircle::BarButtonAt(int x, int y) const {
  return BoxBarButtonAt(x, y, BarLeft(), BarTop(), kButtons);
}

// A bar button returns its index and leaves `hit` as it was. Otherwise the later tests override
// the earlier ones, so the handle wins over the centre and the centre over the disc. With diameter
// 100 and the handle at the top of the rim, a press 5 pixels above the handle still gives 1.
int TFreeBendCircle::HitTest(int x, int y) {
  const int button = BarButtonAt(x, y);
  if (button >= 0) return button;
  hit = -1;
  const double to_centre = Distance(x, y, centreX, centreY);
  if (to_centre < diameter / 2) hit = 0;
  if (to_centre < 13) hit = 2;
  if (Distance(x, y, handleX, handleY) < 8) hit = 1;
  return -1;
}

void TFreeBendCircle::PlaceOn(const TRectD& b) {
  const int left = static_cast<int>(std::floor(b.left)), top = static_cast<int>(std::floor(b.top));
  centreX = left + static_cast<int>(std::floor(b.right - b.left)) / 2;
  centreY = top + static_cast<int>(std::floor(b.bottom - b.top)) / 2;
  handleX = centreX;
  handleY = centreY - diameter / 2;
}

// --- Region frame ----------------------------------------------------------------------------------

int TRegionFrame::BarButtonAt(int x, int y) const {
  return BoxBarButtonAt(x, y, BarLeft(), BarTop(), 5);
}

void TRegionFrame::HitEdges(int x, int y) { edge = FrameEdgeAt(area, x, y); }

// Moving uses the deltas, while an edge jumps to the pointer itself. Opposite edges stay at least
// 5 pixels apart: with bottom 100, y = 95 is taken and 96 refused.
bool TRegionFrame::Drag(int x, int y, int dx, int dy) {
  switch (edge) {
    case 0:
      area = {area.left + dx, area.top + dy, area.right + dx, area.bottom + dy};
      return dx != 0 || dy != 0;
    case 1:
      if (y + 4 >= area.bottom) return false;
      area.top = y;
      return true;
    case 2:
      if (x - 4 <= area.left) return false;
      area.right = x;
      return true;
    case 3:
      if (y - 4 <= area.top) return false;
      area.bottom = y;
      return true;
    case 4:
      if (x + 4 >= area.right) return false;
      area.left = x;
      return true;
    default:
      return false;
  }
}

// --- Crop frame ------------------------------------------------------------------------------------

TRect TCropFrame::ButtonRect(int button) const {
  static constexpr int kFrom[] = {0, 71, 142, 169}, kTo[] = {70, 141, 168, 195};
  // Centres the 195 pixel row in the frame; in a narrower frame it sticks out on both sides. With
  // left 100 and width 395, x0 is 200 and button 2 spans 342 to 368.
  const int x0 = left + (width - 195) / 2, centre = top + height / 2;
  if (button < 0 || button > 3) return {};
  return {x0 + kFrom[button], centre - 20, x0 + kTo[button], centre};
}

int TCropFrame::BarButtonAt(int x, int y) const {
  for (int i = 0; i < 4; ++i) {
    const TRect r = ButtonRect(i);
    if (PointInBox(x, y, r.left, r.top, r.right, r.bottom)) return i;
  }
  return -1;
}

void TCropFrame::HitEdges(int x, int y) {
  edge = FrameEdgeAt({left, top, left + width, top + height}, x, y);
}

// For an edge the result is true even when the new size is refused; only `changed` tells whether
// the frame differs.
bool TCropFrame::Drag(int x, int y, int dx, int dy, int paper_width, int paper_height,
                      bool& changed) {
  changed = false;
  const auto fits = [](int size, int paper) { return size >= 20 && size <= paper + 200; };
  switch (edge) {
    case 0:
      left += dx;
      top += dy;
      changed = dx != 0 || dy != 0;
      return changed;
    case 1: {
      // The bottom stays put, so the height is worked out before `top` is overwritten: top 50,
      // height 100 and y 80 give height 70.
      const int h = top + height - y;
      if (fits(h, paper_height)) {
        height = h;
        top = y;
        changed = true;
      }
      return true;
    }
    case 3: {
      const int h = y - top;
      if (fits(h, paper_height)) {
        height = h;
        changed = true;
      }
      return true;
    }
    case 2: {
      const int w = x - left;
      if (fits(w, paper_width)) {
        width = w;
        changed = true;
      }
      return true;
    }
    case 4: {
      const int w = left + width - x;
      if (fits(w, paper_width)) {
        width = w;
        left = x;
        changed = true;
      }
      return true;
    }
    default:
      return false;
  }
}

void TCropFrame::PlaceDefault(int paper_width, int paper_height) {
  // A nonzero width means the frame is already placed, and it is kept.
  if (width != 0) return;
  width = 4 * paper_width / 5;
  height = 4 * paper_height / 5;
  left = (paper_width - width) / 2;
  top = (paper_height - height) / 2;
}

}  // namespace hlxk
