// Bounds and hit tests of a shape: is a point on the shape, on one of its
// handles or on one of its vertices.
#include <algorithm>
#include <cmath>

#include "foundation/text_helpers.h"
#include "shapes/figure/figure_services.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

namespace {

// Vertices and handles are hit within this many pixels in x and in y.
constexpr int kHitTolerance = 3;
// Point editing keeps the shape under the mouse this far outside its box.
constexpr int kPointEditMargin = 12;
// Edge handles need a side longer than this.
constexpr int kEdgeHandleMinSide = 10;

bool Within(double v, double centre, double tol) { return v >= centre - tol && v <= centre + tol; }
bool StrictlyBetween(double v, double lo, double hi) { return v > lo && v < hi; }

int FirstPointWithin(const TmyPoD& points, double left, double top, int x, int y) {
  for (size_t i = 0; i < points.size(); ++i) {
    if (Within(x, left + points[i].x, kHitTolerance) && Within(y, top + points[i].y, kHitTolerance))
      return static_cast<int>(i);
  }
  return -1;
}

// First index whose running border (origin plus the sizes up to and
// including it) lies within the tolerance of v; -1 for none.
int BorderIndexNear(std::string_view sizes_text, double origin, int v) {
  TStringList sizes;
  SplitToList(",", sizes_text, sizes);
  double border = origin;
  for (int i = 0; i < sizes.Count(); ++i) {
    border += TextToReal(sizes[i]);
    if (Within(v, border, kHitTolerance)) return i;
  }
  return -1;
}

}  // namespace

// --- Bounds ------------------------------------------------------------------

TRectD TU::GetBounds() const {
  if (Shape == TShapeKind::kCentredText) return {Left, Top, Left + Width, Top + Height};
  if (deleted || locked || Po.empty()) return {};
  TRectD box{100000, 100000, -100000, -100000};
  for (const TPointD& p : Po) {
    box.left = std::min(box.left, Left + p.x);
    box.top = std::min(box.top, Top + p.y);
    box.right = std::max(box.right, Left + p.x);
    box.bottom = std::max(box.bottom, Top + p.y);
  }
  return box;
}

int64_t TU::BoundsArea() const {
  const TRectD box = GetBounds();
  return static_cast<int64_t>(FloorToInt(box.right - box.left)) *
         static_cast<int64_t>(FloorToInt(box.bottom - box.top));
}

// --- Containment -------------------------------------------------------------

namespace {

// A box turned inside out by a resize past its opposite edge is made
// positive again; the absolute points stay where they are.
void RepairNegativeSize(TU& u) {
  bool changed = false;
  if (u.Width < 0) {
    u.Left += u.Width;
    u.Width = -u.Width;
    for (TPointD& p : u.Po) p.x += u.Width;
    changed = true;
  }
  if (u.Height < 0) {
    u.Top += u.Height;
    u.Height = -u.Height;
    for (TPointD& p : u.Po) p.y += u.Height;
    changed = true;
  }
  if (changed && u.arc_mode) {
    u.SyncPo3();
    u.ExpandArcs();
  }
}

bool InBox(const TU& u, int x, int y, int margin) {
  return x >= u.Left - margin && x <= u.Left + u.Width + margin && y >= u.Top - margin &&
         y <= u.Top + u.Height + margin;
}

}  // namespace

bool TU::ContainsPoint(int x, int y) {
  if (deleted || locked || Shape == TShapeKind::kTouchRegion) return false;
  RepairNegativeSize(*this);
  if (InBox(*this, x, y, 0)) return true;
  return Shape == kSkeletonFigureKind && BoneAt(x, y) >= 0;
}

bool TU::ContainsPointMargin3(int x, int y) { return ContainsPointMargin(x, y, kHitTolerance); }

bool TU::ContainsPointMargin(int x, int y, int m) {
  RepairNegativeSize(*this);
  return InBox(*this, x, y, m);
}

bool TU::HitSelected(int x, int y) {
  if (deleted || locked) return false;
  if (select == 2 && ContainsPointMargin(x, y, kPointEditMargin)) return true;
  if (select > 0 && ContainsPointMargin(x, y, kHitTolerance)) return true;
  return Shape == kSkeletonFigureKind && SelectedBoneHit(x, y) >= 0;
}

// --- Vertices ----------------------------------------------------------------

int TU::VertexAt(int x, int y) const {
  if (deleted || joint_mode) return -1;
  return FirstPointWithin(Po, Left, Top, x, y);
}

int TU::SecondVertexAt(int x, int y) const {
  if (deleted || joint_mode || Shape != TShapeKind::kLimb) return -1;
  return FirstPointWithin(b_po, Left, Top, x, y);
}

// --- Handles -----------------------------------------------------------------

int TU::HitHandle(int x, int y) {
  if (deleted) return -1;
  int result = -1;

  if (Shape == TShapeKind::kTable && select > 0) {
    // Table borders: columns against x, then rows against y.
    light = -1;
    light_type = -1;
    const int column = BorderIndexNear(SplitAfter(";", Text), Left, x);
    if (column >= 0) {
      light = column;
      result = 7;
    } else {
      const int row = BorderIndexNear(SplitBefore(";", Text), Top, y);
      if (row >= 0) {
        light_type = row;
        result = 8;
      }
    }
  }

  if (select == 2) {
    if (VertexAt(x, y) >= 0 || SecondVertexAt(x, y) >= 0) return 20;
    if (Shape == kSkeletonFigureKind) {
      const int code = BoneHandleAt(x, y);
      if (code != -1) return code;
    }
    return 21;
  }

  if (select == 1) {
    const double l = Left, t = Top, r = Left + Width, b = Top + Height;
    const int tol = kHitTolerance;
    if (Within(x, l, tol) && Within(y, t, tol)) return 1;
    if (Within(x, r, tol) && Within(y, t, tol)) return 2;
    if (Within(x, r, tol) && Within(y, b, tol)) return 3;
    if (Within(x, l, tol) && Within(y, b, tol)) return 4;
    if (Width > kEdgeHandleMinSide && Within(x, l, tol) && StrictlyBetween(y, t + tol, b - tol)) return 5;
    if (Height > kEdgeHandleMinSide && StrictlyBetween(x, l + tol, r - tol) && Within(y, t, tol)) return 6;
    if (Width > kEdgeHandleMinSide && Within(x, r, tol) && StrictlyBetween(y, t + tol, b - tol)) return 7;
    if (Height > kEdgeHandleMinSide && StrictlyBetween(x, l + tol, r - tol) && Within(y, b, tol)) return 8;
  }
  return result;
}

}  // namespace hlxk
