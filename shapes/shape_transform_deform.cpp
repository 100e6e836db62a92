// Point deformers of the element group (tilt, taper, quadrant stretch,
// shear), the brush-like ellipse tools, the sideways face turn on a
// cylinder, plain moves and the font re-fit after an edit.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/ellipse_geometry.h"
#include "foundation/small_text_helpers.h"
#include "platform/canvas.h"
#include "shapes/geometry.h"
#include "shapes/coordinate_limit.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"
#include "shapes/shape_transform_points.h"
#include "shapes/shape_transform_support.h"

namespace hlxk {

namespace {

using transform_support::KeepSecondOutline;

// Rounds every vertex to whole page pixels, lets `map` move it and stores
// the result relative to the unrounded origin; then normalises.
template <typename Map>
void MapWholePixels(TU& u, Map map) {
  KeepSecondOutline keep(u);
  const int left = u.LeftInt();
  const int top = u.TopInt();
  for (TPointD& p : u.Po) {
    const TPoint moved = map(TPoint{FloorToInt(p.x) + left, FloorToInt(p.y) + top});
    p = {moved.x - u.Left, moved.y - u.Top};
  }
  u.Normalize();
}

}  // namespace

// --- Tilt, taper, quadrant stretch, shear ------------------------------------------

void TU::TiltAboutCentre(QIODevice* picture_store, double a) {
  if (deleted || Shape == TShapeKind::kEllipse) return;
  Tilt(picture_store, CentreInt().x, CentreInt().y, Width, a);
}

void TU::Tilt(QIODevice* /*picture_store*/, int cx, int /*cy*/, int w, double a) {
  if (deleted || w == 0 || a == 0) return;
  KeepSecondOutline keep(*this);
  // The map's drop, taken at y 0 so that it adds exactly.
  for (TPointD& p : Po) p.y += TiltPoint({Left + p.x, 0}, cx, w, a).y;
  Normalize();
}

void TU::TaperBottom(int cx, int cy, int h) {
  if (deleted || h == 0) return;
  MapWholePixels(*this, [&](TPoint p) { return TaperPoint(p, cx, cy); });
}

void TU::StretchQuadrantV(int cx, int cy, int quadrant, int w, int h) {
  if (deleted || w == 0 || h == 0) return;
  MapWholePixels(*this, [&](TPoint p) { return StretchQuadrantVPoint(p, cx, cy, quadrant); });
}

void TU::StretchQuadrantH(int cx, int cy, int quadrant, int w, int h) {
  if (deleted || w == 0 || h == 0) return;
  MapWholePixels(*this, [&](TPoint p) { return StretchQuadrantHPoint(p, cx, cy, quadrant); });
}

void TU::ShearVertically(int cx, int /*cy*/, int mode, int w, int h) {
  if (deleted || w == 0 || h == 0) return;
  MapWholePixels(*this, [&](TPoint p) { return ShearYPoint(p, cx, mode); });
}

void TU::ShearHorizontally(int /*cx*/, int cy, int mode, int w, int h) {
  if (deleted || w == 0 || h == 0) return;
  MapWholePixels(*this, [&](TPoint p) { return ShearXPoint(p, cy, mode); });
}

// --- Ellipse tools --------------------------------------------------------------------

void TU::RotatePointsInEllipse(int ex, int ey, int rx, int ry, QIODevice* /*picture_store*/,
                               double cx, double cy, double a) {
  if (deleted || IsLightCurve()) return;
  KeepSecondOutline keep(*this);
  angle = a;
  for (TPointD& p : Po) {
    const double x = Left + p.x;
    const double y = Top + p.y;
    if (!PointInEllipse(FloorToInt(x), FloorToInt(y), ex, ey, rx, ry)) continue;
    const TPointD r = RotatePointDeg(cx, cy, x, y, a);
    p = {r.x - Left, r.y - Top};
  }
  Normalize();
}

void TU::PushPointsInEllipse(int ex, int ey, int rx, int ry, double dx, double dy) {
  // The start copy no longer matches after a vertex was added or removed.
  if (deleted || start_po.size() != Po.size()) return;
  KeepSecondOutline keep(*this);
  for (size_t i = 0; i < Po.size(); ++i) {
    const int sx = FloorToInt(start_left + start_po[i].x);
    const int sy = FloorToInt(start_top + start_po[i].y);
    if (!PointInEllipse(sx, sy, ex, ey, rx, ry)) continue;
    Po[i].x += dx;
    Po[i].y += dy;
  }
  Normalize();
}

// --- Face turn ----------------------------------------------------------------------------

void TU::TurnSnapshot() {
  if (deleted) return;
  KeepSecondOutline keep(*this);
  if (face_turn_angle == 0) {
    Work().face_turn_left = LeftInt();
    Work().face_turn_top = TopInt();
    Work().face_turn_points.resize(Po.size());
    for (size_t i = 0; i < Po.size(); ++i)
      Work().face_turn_points[i] = {FloorToInt(Po[i].x), FloorToInt(Po[i].y)};
    Work().face_turn_saved = true;
  } else if (Work().face_turn_saved) {
    Left = Work().face_turn_left;
    Top = Work().face_turn_top;
    Po.resize(Work().face_turn_points.size());
    for (size_t i = 0; i < Po.size(); ++i)
      Po[i] = {static_cast<double>(Work().face_turn_points[i].x), static_cast<double>(Work().face_turn_points[i].y)};
  }
  Normalize();
}

void TU::TurnOnCylinder(int t, double r, int c) {
  if (deleted || Po.empty()) return;
  KeepSecondOutline keep(*this);
  face_turn_angle = t;
  for (TPointD& p : Po) {
    const int dx = FloorToInt(p.x) + LeftInt() - c;
    p.x = c + FloorToInt(CylinderOffset(dx, r, t)) - Left;
  }
  Normalize();
}

void TU::TurnOnCylinderTapered(int t, double r, int c) {
  if (deleted || Po.empty()) return;
  KeepSecondOutline keep(*this);
  face_turn_angle = t;
  // Points near the sides of the part sit on a narrower cylinder.
  const int half = Width / 2;
  for (TPointD& p : Po) {
    const int dx = FloorToInt(p.x) + LeftInt() - c;
    p.x = c + FloorToInt(CylinderOffset(dx, r + half - std::abs(dx), t)) - Left;
  }
  Normalize();
}

// --- Moves --------------------------------------------------------------------------------

void TU::ShiftX(int dx) {
  if (deleted) return;
  Left = ClampCoordinate(Left + dx);
  Normalize();
}

void TU::Translate(double dx, double dy) {
  if (deleted) return;
  Left = ClampCoordinate(Left + dx);
  Top = ClampCoordinate(Top + dy);
  Normalize();
}

// --- Font re-fit -------------------------------------------------------------------------

bool TU::FitAfterEdit(TBitmap* measuring_bitmap) {
  auto_size = true;
  if (deleted || select <= 0) return false;
  if (Shape == TShapeKind::kText || Shape == TShapeKind::kTextFrame) {
    // Without a bitmap there is nothing to measure with; the size stays.
    if (measuring_bitmap != nullptr) {
      TCanvas& canvas = *measuring_bitmap->Canvas;
      const int size = FloorToInt(FontSize);
      canvas.Font->Name = FontName;
      canvas.Font->Style = FontStyle ? TFontStyles{fsBold} : TFontStyles{0};
      canvas.Font->SetSize(size);
      const int fitted =
          std::max(5, std::min(350, FitFontSizeToWidth(measuring_bitmap, Text, Width, size)));
      if (fitted != FontSize) FontSize = fitted;
    }
    return true;
  }
  if (Shape == TShapeKind::kLimb) {
    KeepSecondOutline keep(*this);
    Normalize();
    return true;
  }
  return false;
}

}  // namespace hlxk
