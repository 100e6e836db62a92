// The element group: moving by an offset or to a point, scaling about the
// page origin or a centre, zooming pictures and videos, and fitting the
// group into a size or a rectangle.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "document/group.h"
#include "document/layer.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "shapes/bitmap_transforms.h"
#include "shapes/coordinate_limit.h"
#include "shapes/figure/figure_services.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// Rounds toward minus infinity, so -0.5 becomes -1 where a plain cast would give 0. Pixels left of
// or above the origin therefore step the same way as those right of it.
int Floor(double v) { return static_cast<int>(std::floor(v)); }

TPointD CentreOf(const TRectD& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Guards the divisions by width and height further down. Only an exact zero is refused; a
// rectangle with swapped edges still passes.
bool HasArea(const TRectD& r) { return r.right - r.left != 0 && r.bottom - r.top != 0; }

void MoveRect(TRectD& r, double dx, double dy) {
  r.left += dx;
  r.right += dx;
  r.top += dy;
  r.bottom += dy;
  ClampCoordinates(r);
}

// The rectangle keeps its centre and is scaled by k.
void ZoomRect(TRectD& r, double k) {
  // Centre and size are read before any edge is written, as they depend on the old edges. With
  // left 10, right 30 and k 2 the centre is 20 and the width 40, giving 0 to 40.
  const TPointD c = CentreOf(r);
  const double w = (r.right - r.left) * k;
  const double h = (r.bottom - r.top) * k;
  r.left = c.x - w / 2;
  r.right = r.left + w;
  r.top = c.y - h / 2;
  r.bottom = r.top + h;
  ClampCoordinates(r);
}

bool ShowsPicture(const TG& g) { return !g.graph_file.empty() || !g.gsc_file.empty(); }

}  // namespace

// --- Moving -------------------------------------------------------------------------------

bool TG::MoveBy(double dx, double dy) {
  // For a dashed name the arguments are a target point, not a distance: with the centre at (50,
  // 40), MoveBy(60, 40) shifts the shapes by (10, 0). For other names the same call shifts them by
  // (60, 40).
  if (IsDashedName(GName)) {
    // The offset is where the centre is to go.
    const TRectD b = GetBounds();
    const double cx = (b.left + b.right) / 2;
    const double cy = BoxY + BoxH / 2;
    for (int i = 0; i < UnitCount; ++i) Unit(i)->Translate(dx - cx, dy - cy);
  } else {
    // The picture and video rectangles are stored apart from the shapes, so they have to be
    // shifted by the same offset or they would part from them.
    if (ShowsPicture(*this)) MoveRect(graph_rect, dx, dy);
    if (!MP4_file.empty()) MoveRect(MP4_rect, dx, dy);
    for (int i = 0; i < UnitCount; ++i) Unit(i)->Translate(dx, dy);
  }
  RecalcBounds();
  return true;
}

bool TG::MoveSelectedUnitsBy(double dx, double dy) {
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->select <= 0) continue;
    // A skeleton figure moves the parts of its current bone.
    if (u->Shape == kSkeletonFigureKind)
      Figures().MoveCurrentFigureParts(*u, dx, dy);
    else
      u->Translate(dx, dy);
  }
  RecalcBounds();
  return true;
}

// Works on each skeleton figure of the group, selected or not, and passes over other shapes. It
// does not call RecalcBounds itself, unlike the moves above.
bool TG::MoveFigureParts(int joint, double dx, double dy) {
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->Shape == kSkeletonFigureKind) Figures().MoveFigureParts(*u, joint, dx, dy);
  }
  return true;
}

int TG::ScaleFigureParts(double k) {
  // Only the first selected shape counts; if that one is not a skeleton figure, nothing is scaled,
  // even when a figure is selected further on. The result is 0 in either case.
  const int i = FirstSelectedUnit();
  if (i >= 0 && Unit(i)->Shape == kSkeletonFigureKind) Figures().ScaleAllBoneParts(*Unit(i), k);
  return 0;
}

void TG::ScaleFigurePose(double old_width, double old_height, double new_width,
                         double new_height) {
  // Only the ratios of new to old size matter, so a zero old size would divide by zero; the pose
  // is then left alone. Going from 200 by 100 to 300 by 100 scales the parts by 1.5 and 1.
  if (old_width == 0 || old_height == 0) return;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->deleted || u->Shape != kSkeletonFigureKind) continue;
    // The order matters: the parts are fitted to the bones before they are scaled, and the bones
    // are anchored to the joints only once the parts have their new size.
    u->FitPartsToBones();
    u->ScaleBoneParts(new_width / old_width, new_height / old_height);
    u->AnchorBonesToJoints();
    u->Normalize();
  }
}

bool TG::CenterAt(double x, double y) {
  // The hidden flag is lifted while the shapes move and the bounds are recomputed, then put back,
  // so the caller finds it unchanged.
  const bool hidden = G_Hide;
  G_Hide = false;
  // Reads the box fields as they stand, without an UpdateBox, so they must be current when this is
  // called. MoveCenterTo refreshes them itself.
  const double cx = BoxX + BoxW / 2;
  const double cy = BoxY + BoxH / 2;
  for (int i = 0; i < UnitCount; ++i) Unit(i)->Translate(x - cx, y - cy);
  // Centres a rectangle on the point itself instead of shifting it along with the shapes, so an
  // earlier gap between the two disappears. A 100 by 40 rectangle sent to (200, 100) spans 150 to
  // 250 and 80 to 120.
  auto recentre = [x, y](TRectD& r) {
    const double w = r.right - r.left;
    const double h = r.bottom - r.top;
    r = {x - w / 2, y - h / 2, x - w / 2 + w, y - h / 2 + h};
  };
  if (ShowsPicture(*this)) recentre(graph_rect);
  if (!MP4_file.empty()) recentre(MP4_rect);
  RecalcBounds();
  G_Hide = hidden;
  return true;
}

// Returns the offset handed to MoveBy, not the new position. The box is refreshed before, since
// the offset is measured from it, and again after the move.
TPointD TG::MoveCenterTo(double x, double y) {
  UpdateBox();
  const TPointD d{x - (BoxX + BoxW / 2), y - (BoxY + BoxH / 2)};
  MoveBy(d.x, d.y);
  UpdateBox();
  return d;
}

void TG::CenterFrameAt(double x, double y) {
  UpdateBox();
  double cx = BoxX + BoxW / 2;
  double cy = BoxY + BoxH / 2;
  const int f = FindFrameUnit();
  // When the group has a frame shape, that shape's centre goes to the point instead of the box's,
  // so shapes sticking out of the frame do not pull it off centre.
  if (f >= 0) {
    const TU* u = Unit(f);
    cx = u->Left + u->Width / 2.0;
    cy = u->Top + u->Height / 2.0;
  }
  MoveBy(x - cx, y - cy);
  UpdateBox();
}

bool TG::MoveOffPageTopLeft() {
  // Puts the bottom right corner of the box on the page origin: with BoxX 30 and BoxW 100 the
  // shift is -130, so the box spans -100 to 0.
  const double dx = -BoxW - BoxX;
  const double dy = -BoxH - BoxY;
  for (int i = 0; i < UnitCount; ++i) Unit(i)->Translate(dx, dy);
  RecalcBounds();
  return true;
}

bool TG::MoveXY(double x, double y) {
  // The box origin goes to (x, y).
  const double dx = x - BoxX;
  const double dy = y - BoxY;
  for (int i = 0; i < UnitCount; ++i) Unit(i)->Translate(dx, dy);
  RecalcBounds();
  return true;
}

void TG::MoveAwayFrom(double x, double y, double step) {
  const TPointD c = CenterXY();
  // The distance is taken between whole pixels, while the target below is added to the unrounded
  // centre, so the step can be off by a fraction of a pixel.
  const int d = PointDistanceInt(Floor(x), Floor(y), Floor(c.x), Floor(c.y));
  const double a = LineAngleDeg(x, y, c.x, c.y) * M_PI / 180;
  const double nx = x + std::cos(a) * (d + step);
  // The sine is subtracted because page y grows downward. From (0, 0) with the centre at (100, 0)
  // and step 20, the centre goes to (120, 0).
  const double ny = y - std::sin(a) * (d + step);
  MoveBy(nx - c.x, ny - c.y);
}

void TG::StepAwayVertically(double y, double step) {
  const TPointD c = CenterXY();
  // A point level with the centre counts as lying below it, so the group steps up.
  // StepAwayHorizontally settles the same tie by stepping left.
  if (y >= c.y)
    MoveBy(0, -step);
  else
    MoveBy(0, step);
}

void TG::StepAwayHorizontally(double x, double step) {
  const TPointD c = CenterXY();
  if (x >= c.x)
    MoveBy(-step, 0);
  else
    MoveBy(step, 0);
}

// --- Scaling ------------------------------------------------------------------------------

bool TG::ScaleXY(double fx, double fy) {
  // Positions grow along with sizes, because the page origin is the fixed point. Callers that want
  // the group to stay in place have to move it back afterwards, as ScaleAboutBoundsCenter does.
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    u->ScaleAll(fx, fy);
    u->Normalize();
  }
  UpdateBox();
  return true;
}

bool TG::ScaleXYWithLocate(double fx, double fy) {
  const bool r = ScaleXY(fx, fy);
  // The locate points lie outside the shapes, so ScaleXY does not reach them. Multiplying the
  // coordinates is enough, since the scaling is about the origin.
  if (HasLocatePoints()) {
    for (TPointD& p : Locate_Po) {
      p.x *= fx;
      p.y *= fy;
      ClampCoordinates(p);
    }
  }
  return r;
}

bool TG::Scale(double k) { return ScaleXYWithLocate(k, k); }

void TG::ScaleAboutBoundsCenter(double k) {
  // The centre is measured before and after scaling, and the difference is moved back. This holds
  // for whatever bounds the shapes really end up with, which a computed centre might miss.
  const TPointD c0 = CentreOf(GetBounds());
  ScaleXYWithLocate(k, k);
  const TPointD c1 = CentreOf(GetBounds());
  MoveBy(c0.x - c1.x, c0.y - c1.y);
}

void TG::ZoomAtCenter(double k) {
  // A picture goes before a video, and either one replaces the shape scaling: the shapes then take
  // the zoomed rectangle. Only a group with neither reaches the scaling below.
  if (ShowsPicture(*this)) {
    ZoomPictureRect(k);
    return;
  }
  if (!MP4_file.empty()) {
    ZoomVideoRect(k);
    return;
  }
  // Read before Scale, which refreshes the box. The shift back uses the floored scaled centre:
  // with cx 101 and k 0.5, 50.5 becomes 50 and the shift is 51, so the centre lands at 101.5, less
  // than one pixel off.
  const double cx = BoxX + BoxW / 2;
  const double cy = BoxY + BoxH / 2;
  Scale(k);
  MoveBy(cx - std::floor(cx * k), cy - std::floor(cy * k));
}

bool TG::ZoomPictureRect(double k) {
  ZoomRect(graph_rect, k);
  // The shapes take the rectangle as ZoomRect left it, after clamping, so picture and shapes agree
  // even at the coordinate limit.
  return SetUnitsRect(graph_rect.left, graph_rect.top, graph_rect.right, graph_rect.bottom);
}

bool TG::ZoomVideoRect(double k) {
  ZoomRect(MP4_rect, k);
  return SetUnitsRect(MP4_rect.left, MP4_rect.top, MP4_rect.right, MP4_rect.bottom);
}

bool TG::SetUnitsRect(double left, double top, double right, double bottom) {
  for (int i = 0; i < UnitCount; ++i) Unit(i)->SetRect(left, top, right, bottom);
  UpdateBox();
  return true;
}

bool TG::ZoomSelected(double k) {
  if (G_select <= 0 || Deleted) return false;
  if (ShowsPicture(*this))
    ZoomPictureRect(k);
  else if (!MP4_file.empty())
    ZoomVideoRect(k);
  else
    ZoomAtCenter(k);
  LastZoom = k;
  return true;
}

bool TG::ZoomTagged(std::string_view name, double k) {
  if (Deleted || !scene_names::MatchesFamily(*this, name)) return false;
  // ZoomAtCenter works from the stored box, so it has to be refreshed first or the group would
  // zoom about an outdated centre.
  UpdateBox();
  ZoomAtCenter(k);
  UpdateBox();
  LastZoom = k;
  return true;
}

bool TG::ScaleNamed(std::string_view name, std::string_view joint_text, double k) {
  if (GName.empty() || DiffersNoCase(name, GName)) return false;
  if (!joint_text.empty()) {
    // One bone's parts of the last live shape scale about their centres.
    const int last = LastLiveUnit();
    if (last >= 0) Figures().ScaleBonePartsAt(*Unit(last), TextToInt(joint_text), k);
    // With a joint text the result is false even when parts were scaled; true is kept for scaling
    // the whole group.
    return false;
  }
  const double cx = BoxX + BoxW / 2;
  const double cy = BoxY + BoxH / 2;
  Scale(k);
  MoveBy(cx - std::floor(cx * k), cy - std::floor(cy * k));
  return true;
}

bool TG::ResizeSelected(double width, double height) {
  if (G_select <= 0 || Deleted) return false;
  const TRectD b0 = GetBounds();
  if (!HasArea(b0)) return false;
  // Width and height get their own factors, so proportions may change: 200 by 100 resized to 100
  // by 100 gives 0.5 and 1. ScaleXY is used, so the locate points stay as they are.
  const bool r = ScaleXY(width / (b0.right - b0.left), height / (b0.bottom - b0.top));
  const TPointD c0 = CentreOf(b0);
  const TPointD c1 = CentreOf(GetBounds());
  MoveBy(c0.x - c1.x, c0.y - c1.y);
  return r;
}

// --- Fitting ------------------------------------------------------------------------------

namespace {

// Every live shape is placed at the box origin plus its recorded offset
// scaled to the new size and takes its base outline scaled the same way.
void ScaleUnitsToBox(TG& g, double width, double height, bool with_light) {
  // BaseW and BaseH are the divisors and must be set, with the offsets recorded, before this runs.
  // With BaseW 200 and width 300, fx is 1.5 and an offset of 15 becomes 22 after flooring.
  if (g.BaseW == 0 || g.BaseH == 0) return;
  const double fx = width / g.BaseW;
  const double fy = height / g.BaseH;
  for (int i = 0; i < g.UnitCount; ++i) {
    TU* u = g.Unit(i);
    // A shape without a recorded offset, such as one added since RecordUnitOffsets, is left
    // untouched instead of reading past the list.
    if (u->deleted || static_cast<size_t>(i) >= g.UnitBaseOffsets.size()) continue;
    const TPointD off = g.UnitBaseOffsets[static_cast<size_t>(i)];
    u->Left = g.BoxX + std::floor(fx * off.x);
    u->Top = g.BoxY + std::floor(fy * off.y);
    if (with_light)
      u->ScaleFromBase(fx, fy);
    else
      u->ScaleFromBaseKeepPen(fx, fy);
  }
}

void SetBoxImpl(TG& g, double left, double top, double width, double height, bool simple) {
  g.UpdateBox();
  // The size before the change becomes the base, so it must be stored before BoxW and BoxH can be
  // overwritten below.
  g.BaseW = g.BoxW;
  g.BaseH = g.BoxH;
  if (simple) {
    g.BoxW = width;
    g.BoxH = height;
  }
  g.RecordUnitOffsets(g.BoxX, g.BoxY);
  ScaleUnitsToBox(g, width, height, !simple);
  g.UpdateBox();
  // Measured from the refreshed box, since flooring the scaled offsets can shift the real edge.
  // The translation then brings that edge to left and top.
  const double dx = left - g.BoxX, dy = top - g.BoxY;
  for (int i = 0; i < g.UnitCount; ++i) g.Unit(i)->Translate(dx, dy);
  g.UpdateBox();
  // The fields end up holding the size asked for, not the measured one, so this must come after
  // the last UpdateBox.
  g.BoxW = width;
  g.BoxH = height;
}

}  // namespace

bool TG::SetBox(double left, double top, double width, double height) {
  SetBoxImpl(*this, left, top, width, height, false);
  return false;
}

bool TG::SetBoxFromBase(double left, double top, double width, double height) {
  SetBoxImpl(*this, left, top, width, height, true);
  return false;
}

bool TG::FitToBox(double width, double height, double angle, double tilt, bool taper,
                  bool centre) {
  // The box to fit lies in the page square like the shapes.
  width = ClampCoordinate(width);
  height = ClampCoordinate(height);
  UpdateBox();
  // The reference size starts as the whole box; a frame shape replaces it below. ox and oy are the
  // frame's offset inside the box and stay 0 without a frame.
  double w0 = BoxW, h0 = BoxH, ox = 0, oy = 0, src_left = BoxX, src_top = BoxY;
  const int f = FindFrameUnit();
  if (f >= 0) {
    const TU* u = Unit(f);
    w0 = u->Width;
    h0 = u->Height;
    ox = u->Left - BoxX;
    oy = u->Top - BoxY;
    src_left = u->Left;
    src_top = u->Top;
  }
  if (w0 == 0 || h0 == 0) return false;
  const TSize fit = ScaleToFit(Floor(w0), Floor(h0), Floor(width), Floor(height));
  BaseW = BoxW;
  BaseH = BoxH;
  RecordUnitOffsets(BoxX, BoxY);
  const double fx = fit.cx / w0, fy = fit.cy / h0;
  // The whole box is scaled by the frame's factor, so shapes outside the frame keep their
  // proportion to it. If a 200 wide frame fits to 100, a 240 wide box becomes 120.
  ScaleUnitsToBox(*this, std::floor(fx * BoxW), std::floor(fy * BoxH), true);
  ScaleFigurePose(w0, h0, fit.cx, fit.cy);
  RefreshArcs();
  UpdateBox();
  if (angle != 0) {
    // Taken before Rotate, because the figure's parts must turn about the same point as the joints
    // did, and the centre may shift once the shapes have turned.
    const TPointD c = CenterXY();
    Rotate(angle);
    // A figure's parts follow its turned joints.
    if (FirstUnitShape() == kSkeletonFigureKind) {
      ReloadKeepingBox();
      RotateFigureParts(angle, c);
    }
    UpdateBox();
  }
  if (tilt != 0) {
    TiltForwardBack(tilt);
    UpdateBox();
  }
  if (taper) TaperBottom();
  if (centre) {
    const TPoint fs = FrameSize();
    // Half the free space, in whole pixels: width 300 and a 200 wide frame give 50. A negative
    // margin means the content is too wide, and it starts at 0 instead.
    const int mx = (Floor(width) - fs.x) / 2;
    const int my = (Floor(height) - fs.y) / 2;
    // Subtracting the scaled frame offset puts the frame's edge, not the box's, on the margin;
    // shapes left of the frame may then lie outside it.
    const double dx = (mx < 0 ? -BoxX : mx - BoxX) - ox * fx;
    const double dy = (my < 0 ? -BoxY : my - BoxY) - oy * fy;
    MoveBy(dx, dy);
  } else {
    MoveBy(-std::floor(src_left), -std::floor(src_top));
  }
  UpdateBox();
  return false;
}

bool TG::ZoomToFit(double width, double height) {
  const TRectD b = GetBounds();
  if (!HasArea(b)) return false;
  // The smaller ratio is taken so that both sides fit: 200 by 100 into 300 by 300 gives 1.5, not
  // 3, hence 300 by 150 centred on (150, 150).
  const double k = std::min(width / (b.right - b.left), height / (b.bottom - b.top));
  const bool r = ScaleXYWithLocate(k, k);
  const TPointD c = CentreOf(GetBounds());
  MoveBy(width / 2 - c.x, height / 2 - c.y);
  return r;
}

bool TG::FitToRect(const TRectD& rect, bool fit_by_width) {
  const TRectD b = GetBounds();
  if (!HasArea(b)) return false;
  // Only the chosen side is matched; the other may stick out evenly. Fitting 200 by 100 by width
  // into 300 by 120 gives a height of 150, 15 over at top and bottom.
  const double k = fit_by_width ? (rect.right - rect.left) / (b.right - b.left)
                                : (rect.bottom - rect.top) / (b.bottom - b.top);
  ScaleXYWithLocate(k, k);
  const TPointD c = CentreOf(GetBounds());
  const TPointD t = CentreOf(rect);
  MoveBy(t.x - c.x, t.y - c.y);
  return true;
}

TG::TFitResult TG::FitBoxScaled(double k, double width, double height) {
  TFitResult r;
  RecalcBoundsOrigin();
  if (BoxW < 2 || BoxH < 2 || width <= 0 || height <= 0) return r;
  // k is the share of the tighter side to fill. A 200 by 100 box in 400 by 400 has ratios 0.5 and
  // 0.25, so k 0.9 gives 1.8 and a width of 360.
  r.factor = k / std::max(BoxW / width, BoxH / height);
  Scale(r.factor);
  RecalcBoundsOrigin();
  // The result reports how far the scaled centre lay right of and below the middle; the move
  // applied is the negative of it.
  r.dx = BoxX + BoxW / 2 - width / 2;
  r.dy = BoxY + BoxH / 2 - height / 2;
  MoveBy(-r.dx, -r.dy);
  return r;
}

}  // namespace hlxk

// --- Elliptic regions -------------------------------------------------------------------

namespace hlxk {

namespace {

constexpr int kFigureKind = 2222;

// A radius of zero or less means there is no ellipse. The drag, rotate and scale methods then
// still treat the selected shapes and skip only the work on points.
bool UsableEllipse(int rx, int ry) { return rx > 0 && ry > 0; }

}  // namespace

bool TG::MarkUnitsInEllipse(int ex, int ey, int rx, int ry) {
  // assign drops the marks of an earlier drag, whereas the resize in RegionDragPoints and
  // SelectUnitsInEllipse keeps them and only adds false for new shapes.
  RegionMarks.assign(static_cast<size_t>(UnitCount), false);
  if (!UsableEllipse(rx, ry)) return false;
  bool any = false;
  for (int i = 0; i < UnitCount; ++i) {
    const TU* u = Unit(i);
    if (u->select >= 1) continue;
    if (u->deleted || u->AnyPointInEllipse(ex, ey, rx, ry)) {
      RegionMarks[static_cast<size_t>(i)] = true;
      any = true;
    }
  }
  return any;
}

bool TG::BeginRegionDrag(int ex, int ey, int rx, int ry) {
  // Each shape's transform is opened before any step moves it, so this call has to come before
  // RegionDragStep. The result is true even when no shape was marked.
  for (int i = 0; i < UnitCount; ++i) Unit(i)->BeginTransform();
  MarkUnitsInEllipse(ex, ey, rx, ry);
  return true;
}

bool TG::RegionDragStep(int ex, int ey, int rx, int ry, double dx, double dy) {
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->select <= 0) continue;
    if (u->Shape == kFigureKind)
      Figures().MoveCurrentFigureParts(*u, dx, dy);
    else
      u->Translate(dx, dy);
  }
  return RegionDragPoints(ex, ey, rx, ry, dx, dy);
}

bool TG::RegionDragPoints(int ex, int ey, int rx, int ry, double dx, double dy) {
  RegionMarks.resize(static_cast<size_t>(UnitCount), false);
  if (UsableEllipse(rx, ry)) {
    for (int i = 0; i < UnitCount; ++i) {
      TU* u = Unit(i);
      // The marks made at the start decide which shapes take part, so one that the ellipse meets
      // later in the drag is not picked up.
      if (u->select > 0 || u->Shape == kFigureKind || !RegionMarks[static_cast<size_t>(i)]) continue;
      u->PushPointsInEllipse(ex, ey, rx, ry, dx, dy);
    }
  }
  RecalcBounds();
  return true;
}

void TG::RegionRotate(int ex, int ey, int rx, int ry, double angle) {
  const TRectD b = SelectedUnitsBounds();
  const int cx = Floor((b.left + b.right) / 2);
  const int cy = Floor((b.top + b.bottom) / 2);
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->select > 0 && u->Shape == kFigureKind)
      Figures().RotateCurrentBone(*u, angle);  // about the bone's own centre
    else if (u->select > 0)
      u->RotateAround(nullptr, cx, cy, angle);
    else if (u->Shape != kFigureKind && UsableEllipse(rx, ry))
      u->RotatePointsInEllipse(ex, ey, rx, ry, nullptr, cx, cy, angle);
  }
  UpdateBox();
}

void TG::RegionScale(int ex, int ey, int rx, int ry, double k) {
  // Must be taken before the loop changes the shapes, as the selection is moved back to this
  // centre at the end.
  const TRectD b0 = SelectedUnitsBounds();
  bool any = false;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    bool changed = false;
    if (u->select > 0 && u->Shape == kFigureKind)
      changed = Figures().ScaleFigure(*u, k);
    else if (u->select > 0)
      changed = u->ScaleAll(k, k);
    else if (u->Shape != kFigureKind && UsableEllipse(rx, ry))
      changed = u->ScalePointsInEllipse(ex, ey, rx, ry, k);
    if (changed) u->Normalize();
    any = any || changed;
  }
  if (any) {
    // Only the selection is put back on its centre.
    const TRectD b1 = SelectedUnitsBounds();
    const TPointD c0 = CentreOf(b0), c1 = CentreOf(b1);
    for (int i = 0; i < UnitCount; ++i) {
      TU* u = Unit(i);
      if (u->select <= 0) continue;
      if (u->Shape == kFigureKind)
        Figures().MoveCurrentFigureParts(*u, c0.x - c1.x, c0.y - c1.y);
      else
        u->Translate(c0.x - c1.x, c0.y - c1.y);
    }
  }
  RecalcBounds();
}

bool TG::SelectUnitsInEllipse(int ex, int ey, int rx, int ry) {
  if (Deleted || G_Hide || !UsableEllipse(rx, ry)) return false;
  RegionMarks.resize(static_cast<size_t>(UnitCount), false);
  bool any = false;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    // A shape has to lie wholly inside, unlike in MarkUnitsInEllipse, where one point is enough.
    // Shapes selected earlier stay selected, so repeated calls add to the selection.
    if (!u->AllPointsInEllipse(ex, ey, rx, ry)) continue;
    u->select = 2;
    RegionMarks[static_cast<size_t>(i)] = true;
    any = true;
  }
  if (any) G_select = 2;
  return any;
}

void TG::ListSelectedIndexes(TStringList& list) const {
  list.Clear();
  for (int i = 0; i < UnitCount; ++i)
    if (Unit(i)->select > 0) list.Add(IntToText(i));
}

}  // namespace hlxk

// --- Replacing the selection ------------------------------------------------------------

namespace hlxk {

bool TG::ReplaceSelectedUnits(std::string_view text, double k) {
  if (Deleted || G_Hide || FirstSelectedUnit() < 0) return false;
  // A figure in part editing: its current bone takes the text as its part.
  TU* first = Unit(FirstSelectedUnit());
  if (first->Shape == kSkeletonFigureKind && first->part_editing)
    return Figures().ReplaceCurrentBonePart(*first, text, k);
  // Has to be read before the loop below clears the selection, since the new shapes are placed on
  // this centre.
  const TRectD b0 = SelectedUnitsBounds();
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->select <= 0) continue;
    // The old shapes are only flagged and keep their places, so indexes do not shift and the
    // shapes LoadText adds start at the old UnitCount.
    u->deleted = true;
    u->select = 0;
  }
  const int first_new = UnitCount;
  LoadText(text, 0, 0, true, false);
  // Selecting just the new shapes lets SelectedUnitsBounds and MoveSelectedUnitsBy work on them
  // alone.
  for (int i = first_new; i < UnitCount; ++i) Unit(i)->select = 2;
  TRectD b1 = SelectedUnitsBounds();
  // If the new shapes have no area, they are neither scaled nor centred and stay where LoadText
  // put them; the old ones are still replaced and the result is true.
  if (b1.right - b1.left > 0 && b1.bottom - b1.top > 0) {
    for (int i = first_new; i < UnitCount; ++i) Unit(i)->ScaleAll(k, k);
    b1 = SelectedUnitsBounds();
    const TPointD c0 = CentreOf(b0), c1 = CentreOf(b1);
    MoveSelectedUnitsBy(c0.x - c1.x, c0.y - c1.y);
  }
  return true;
}

}  // namespace hlxk
