// The element group: its box and centre, its bounds, the frame rectangle and
// positioning block, the locate points, small queries over the shapes and
// the group numbers of its shapes.
#include <algorithm>
#include <cmath>

#include "document/group.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "shapes/figure/bone.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

constexpr int kPictureKind = 3;
constexpr int kFrameRectangleKind = 2020;
constexpr int kSkeletonKind = 2222;
constexpr int kPatternedFrameKind = 3100;
constexpr int kPositionBlockKind = 5000;
// The sides are reversed on purpose, so the first rectangle widened into it replaces all four:
// left becomes min(100000, 10) = 10 and right max(-100000, 30) = 30. This holds for coordinates
// within 100000 of the origin.
constexpr TRectD kEmptyUnion{100000, 100000, -100000, -100000};

// A shape without points (or a locked one) answers all-zero bounds: that is
// no point at (0, 0) and must not stretch the union to the page origin.
bool Counts(const TRectD& r) {
  // A flat rectangle, such as a straight line's with no height, still counts; reversed and
  // all-zero ones do not.
  return r.right >= r.left && r.bottom >= r.top && !(r == TRectD{});
}

void Widen(TRectD& u, const TRectD& r) {
  u.left = std::min(u.left, r.left);
  u.top = std::min(u.top, r.top);
  u.right = std::max(u.right, r.right);
  u.bottom = std::max(u.bottom, r.bottom);
}

// Rounds down on both sides of zero: -0.5 gives -1, where a plain cast would give 0.
int Floor(double v) { return static_cast<int>(std::floor(v)); }

// Finding has a side effect: the first shape of the kind is brought back if it was deleted, so
// that callers can reuse it instead of adding another. The answer is -1 if there is none.
int FindKindReviving(TG& g, int kind) {
  if (g.Deleted) return -1;
  for (int i = 0; i < g.UnitCount; ++i) {
    TU* u = g.Unit(i);
    if (u->Shape != kind) continue;
    u->deleted = false;
    return i;
  }
  return -1;
}

void SetRectOutline(TU& u, const TRectD& rect) {
  const double w = rect.right - rect.left;
  const double h = rect.bottom - rect.top;
  u.Left = rect.left;
  u.Top = rect.top;
  // The points are relative to Left and Top, which therefore hold the rectangle's corner. They run
  // down the left side, along the bottom and up the right; the closing edge is implied.
  u.Po = {TPointD{0, 0}, TPointD{0, h}, TPointD{w, h}, TPointD{w, 0}};
  u.Normalize();
}

}  // namespace

// --- Box and centre -----------------------------------------------------------------------

int TG::BoxLeft() const { return Floor(BoxX); }
int TG::BoxTop() const { return Floor(BoxY); }
int TG::BoxWidth() const { return Floor(BoxW); }
int TG::BoxHeight() const { return Floor(BoxH); }

// The shapes are normalized before the group box is updated, so that the box is taken from their
// settled state.
void TG::RecalcBounds() {
  for (int i = 0; i < UnitCount; ++i) Unit(i)->Normalize();
  UpdateBox();
}

bool TG::NormalizeUnits() {
  RecalcBounds();
  return true;
}

TPoint TG::RecalcBoundsOrigin() {
  RecalcBounds();
  return TPoint{BoxLeft(), BoxTop()};
}

void TG::RefreshArcs() {
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (!u->arc_mode) continue;
    u->SyncPo3();
    u->ExpandArcs();
  }
}

// A group without bounds answers (0, 0), as its bounds are all zero.
TPointD TG::CenterXY() {
  const TRectD b = GetBounds();
  return TPointD{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
}

TPoint TG::CenterPoint() {
  const TPointD c = CenterXY();
  return TPoint{Floor(c.x), Floor(c.y)};
}

// --- Bounds ---------------------------------------------------------------------------------

TRectD TG::GetBounds() const { return CalcBounds(G_Hide); }

// A picture, frame sequence or video decides the bounds by its own rectangle, before the deleted
// and hidden tests, and the shapes are then not asked. The hidden state is a parameter, so a
// caller can measure a hidden group without changing G_Hide.
TRectD TG::CalcBounds(bool treat_as_hidden) const {
  if (!graph_file.empty() || !gsc_file.empty()) return graph_rect;
  if (!MP4_file.empty()) return MP4_rect;
  if (Deleted || treat_as_hidden) return {};
  TRectD u = kEmptyUnion;
  bool counted = false;
  for (int i = 0; i < UnitCount; ++i) {
    const TU* s = Unit(i);
    if (s->deleted) continue;
    const TRectD b = s->GetBounds();
    if (!Counts(b)) continue;
    Widen(u, b);
    counted = true;
  }
  // Without this flag a group where nothing counts would answer the reversed start rectangle.
  return counted ? u : TRectD{};
}

TRectD TG::GetBoundsInBox() const {
  TRectD b = GetBounds();
  b.left -= BoxX;
  b.right -= BoxX;
  b.top -= BoxY;
  b.bottom -= BoxY;
  return b;
}

// Unlike GetBounds, this looks at the shapes alone and ignores picture and video rectangles. If no
// shape counts, the reversed kEmptyUnion comes back, so right is then less than left.
TRectD TG::GetFullBounds() {
  if (Deleted || G_Hide) return {};
  TRectD u = kEmptyUnion;
  for (int i = 0; i < UnitCount; ++i) {
    TU* s = Unit(i);
    if (s->deleted) continue;
    const TRectD b = s->GetFullBounds();
    if (Counts(b)) Widen(u, b);
  }
  return u;
}

TRectD TG::GetBoundsWithoutBlocks() const {
  if (Deleted || G_Hide) return {};
  TRectD u = kEmptyUnion;
  for (int i = 0; i < UnitCount; ++i) {
    const TU* s = Unit(i);
    if (s->deleted || s->Shape == kPositionBlockKind) continue;
    const TRectD b = s->GetBounds();
    if (Counts(b)) Widen(u, b);
  }
  return u;
}

TRectD TG::PositionBlockBounds() const {
  if (Deleted || G_Hide) return {};
  return FirstPositionBlockBounds();
}

// Answers for the first block even in a hidden or deleted group; PositionBlockBounds adds that
// test.
TRectD TG::FirstPositionBlockBounds() const {
  for (int i = 0; i < UnitCount; ++i)
    if (Unit(i)->Shape == kPositionBlockKind) return Unit(i)->GetBounds();
  return {};
}

// --- Frame rectangle and positioning block ----------------------------------------------

int TG::FindFrameUnit() { return FindKindReviving(*this, kFrameRectangleKind); }

int TG::FindPositionBlock() { return FindKindReviving(*this, kPositionBlockKind); }

// The frames are only marked as deleted and keep their place in the list, so FindFrameUnit can
// bring one back later.
bool TG::DropFrameUnits() {
  if (Deleted) return false;
  bool any = false;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->deleted || u->Shape != kFrameRectangleKind) continue;
    u->deleted = true;
    any = true;
  }
  return any;
}

// An index outside the list is ignored, so the -1 of a failed search may be passed in.
void TG::SetFrameUnitRect(int index, const TRectD& rect, bool show_yellow_frame) {
  if (index < 0 || index >= UnitCount) return;
  TU* u = Unit(index);
  SetRectOutline(*u, rect);
  u->frame_visible = show_yellow_frame;
}

void TG::SetPositionBlockRect(int index, const TRectD& rect) {
  SetFrameUnitRect(index, rect, true);
}

void TG::AddFrameUnit(const TRectD& rect, bool show_yellow_frame) {
  AddUnit();
  Unit(UnitCount - 1)->Shape = kFrameRectangleKind;
  SetFrameUnitRect(UnitCount - 1, rect, show_yellow_frame);
}

void TG::AddPositionBlock(const TRectD& rect) {
  AddUnit();
  Unit(UnitCount - 1)->Shape = kPositionBlockKind;
  SetPositionBlockRect(UnitCount - 1, rect);
}

// Reuses the first positioning block, a deleted one included, and adds a new one only if the group
// has none.
bool TG::SetPositionBlock(const TRectD& rect) {
  const int i = FindPositionBlock();
  if (i >= 0)
    SetPositionBlockRect(i, rect);
  else
    AddPositionBlock(rect);
  return true;
}

// Looking for the frame also revives a deleted one. Without any frame the size of the group box is
// used.
TPoint TG::FrameSize() {
  const int i = FindFrameUnit();
  if (i >= 0) return TPoint{Unit(i)->Width, Unit(i)->Height};
  return TPoint{BoxWidth(), BoxHeight()};
}

void TG::SetHidePositionBlocks(bool on) { HidePositionBlocks = on; }

// Each block is flipped on its own, so blocks in different states stay different.
void TG::TogglePositionBlockLock() {
  for (int i = 0; i < UnitCount; ++i)
    if (Unit(i)->Shape == kPositionBlockKind) Unit(i)->locked = !Unit(i)->locked;
}

bool TG::HasPositionBlock() const {
  for (int i = 0; i < UnitCount; ++i)
    if (Unit(i)->Shape == kPositionBlockKind) return true;
  return false;
}

// --- Locate points ----------------------------------------------------------------------------

void TG::MoveLocatePoints(double dx, double dy) {
  if (!HasLocatePoints()) return;
  for (TPointD& p : Locate_Po) {
    p.x += dx;
    p.y += dy;
  }
}

// The angle is measured against a line straight down the page. Points (50, 10) and (50, 60) run in
// that direction and give 0.
double TG::LocateAngle() const {
  if (!HasLocatePoints()) return 0;
  return LineAngleDeg(Locate_Po[0].x, Locate_Po[0].y, Locate_Po[1].x, Locate_Po[1].y) -
         LineAngleDeg(0, 0, 0, 100);
}

// The points are stored relative to the group box, so the box corner is added before comparing.
// When both are near enough the first one wins.
int TG::LocatePointAt(int x, int y) const {
  for (int k = 0; k < 2; ++k) {
    const int px = Floor(BoxX + Locate_Po[k].x);
    const int py = Floor(BoxY + Locate_Po[k].y);
    if (PointNearPoint(x, y, px, py, 5)) return k;
  }
  return -1;
}

void TG::PaintLocatePoints(TCanvas& canvas) const {
  if (!HasLocatePoints()) return;
  canvas.Pen->Width = 1;
  canvas.Pen->Color = clRed;
  canvas.Pen->Style = psSolid;
  canvas.Brush->Style = bsClear;
  for (const TPointD& p : Locate_Po) {
    const int x = Floor(BoxX + p.x);
    const int y = Floor(BoxY + p.y);
    canvas.Ellipse(x - 5, y - 5, x + 5, y + 5);
    canvas.MoveTo(x - 10, y);
    canvas.LineTo(x + 10, y);
    canvas.MoveTo(x, y - 10);
    canvas.LineTo(x, y + 10);
  }
}

// --- Queries over the shapes ----------------------------------------------------------------

int TG::IndexOfShape(int code) const { return FindShape(code); }

AnsiString TG::SingleShapeCode() const {
  if (LiveUnitCount() != 1) return {};
  return IntToText(Unit(LastLiveUnit())->Shape);
}

bool TG::HasNoPictures() const { return FindShape(kPictureKind) < 0; }

bool TG::HasTrackLine() const {
  for (int i = 0; i < UnitCount; ++i)
    if (Unit(i)->IsLightCurve()) return true;
  return false;
}

// Light values 15 to 18 map to types 1 to 4, so 16 gives 2. Other values, and a group without such
// a frame, give -1.
int TG::PatternFrameType() const {
  const int i = FindShape(kPatternedFrameKind);
  if (i < 0) return -1;
  const int light = Unit(i)->light;
  return (light >= 15 && light <= 18) ? light - 14 : -1;
}

int TG::SingleUnitEditState() const {
  if (G_select <= 0 || LiveUnitCount() != 1) return 0;
  const TU* u = Unit(FirstLiveUnit());
  if (u->Shape == kSkeletonKind && u->select == 2 && u->joint_mode)
    return u->part_editing ? 20 : 10;
  return u->select;
}

// A vertex handle ends the search at once. The group's centre is only remembered, so a later shape
// under the point can still replace it with a vertex of its own.
bool TG::CenterMarkAt(int x, int y, TRect& mark) {
  bool found = false;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (!u->ContainsPoint(x, y)) continue;
    // The shape's own handle: the square round its first vertex under the
    // point.  (Segment and joint handles are the shapes' to offer.)
    for (const TPointD& p : u->Po) {
      const int vx = Floor(u->Left + p.x);
      const int vy = Floor(u->Top + p.y);
      // The right edge is left out but the bottom edge belongs to the square: a vertex at (10, 10)
      // accepts x from 7 to 12 and y from 7 to 13.
      if (x >= vx - 3 && x < vx + 3 && y >= vy - 3 && y <= vy + 3) {
        mark = TRect{vx - 3, vy - 3, vx + 3, vy + 3};
        return true;
      }
    }
    const TPoint c = CenterPoint();
    if (x >= c.x - 3 && x < c.x + 3 && y >= c.y - 3 && y <= c.y + 3) {
      mark = TRect{c.x - 3, c.y - 3, c.x + 3, c.y + 3};
      found = true;
    }
  }
  return found;
}

// Both sides start at centre_x and can only move outwards, so the span always contains it and has
// no width if no edge crosses the line.
void TG::OutlineSpanAtY(int centre_x, int y, int& left, int& right) const {
  left = right = centre_x;
  if (Deleted) return;
  for (int i = 0; i < UnitCount; ++i) {
    const TU* u = Unit(i);
    if (u->deleted || u->Po.size() < 2) continue;
    const size_t n = u->Po.size();
    for (size_t k = 0; k < n; ++k) {
      const TPointD a{u->Left + u->Po[k].x, u->Top + u->Po[k].y};
      // The modulo joins the last point to the first, so each outline is treated as closed.
      const TPointD b{u->Left + u->Po[(k + 1) % n].x, u->Top + u->Po[(k + 1) % n].y};
      // Horizontal edges are skipped too, which keeps the division below from meeting a zero
      // height.
      if ((a.y > y) == (b.y > y)) continue;  // the edge does not cross the line
      // The edge from (0, 0) to (10, 20) meets y = 5 at 0 + 5 * 10 / 20 = 2.5, which is floored to
      // 2.
      const double cx = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
      left = std::min(left, Floor(cx));
      right = std::max(right, Floor(cx));
    }
  }
}

// --- Group numbers and deletion -------------------------------------------------------------

int TG::MaxGroupNumber() const {
  int n = 0;
  for (int i = 0; i < UnitCount; ++i) n = std::max(n, Unit(i)->Group);
  return n;
}

void TG::SetGroupNumber(int n) {
  for (int i = 0; i < UnitCount; ++i) Unit(i)->Group = n;
}

void TG::DeleteGroupedUnits() {
  for (int i = 0; i < UnitCount; ++i)
    if (Unit(i)->Group > 0) Unit(i)->deleted = true;
}

bool TG::DeleteWithUnits() {
  bool any = false;
  for (int i = 0; i < UnitCount; ++i) {
    // The old state must be read before the flag is set; the answer tells whether a shape was
    // still live. The shapes stay in the list, marked as deleted.
    any = any || !Unit(i)->deleted;
    Unit(i)->deleted = true;
  }
  Deleted = true;
  return any;
}

}  // namespace hlxk
