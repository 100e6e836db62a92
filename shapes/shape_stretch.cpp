// Turning and stretching a whole outline about a fixed point while the user
// drags: about the pinned vertex and about the centre of the bounds.  Beside
// them: a shape set to a rectangle, an ellipse made a polygon, and the text
// of the colour bands along a shape's sides.
#include <cmath>
#include <utility>
#include <vector>

#include "foundation/ellipse_geometry.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "shapes/colour_math.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"
#include "shapes/shape_text_draw.h"

namespace hlxk {

namespace {

bool ValidIndex(const TmyPoD& points, int i) { return i >= 0 && static_cast<size_t>(i) < points.size(); }

// Every point of the pin base (absolute) is turned by -alpha about f, its
// coordinate along the turned x axis scaled by k about f, and turned by
// beta about f; the results replace the outline and the shape is
// normalised.
void TurnAndStretch(TU& u, TPointD f, double alpha, double beta, double k) {
  u.Po.resize(u.pin_base.size());
  for (size_t i = 0; i < u.pin_base.size(); ++i) {
    const double px = u.pin_base_left + u.pin_base[i].x;
    const double py = u.pin_base_top + u.pin_base[i].y;
    TPointD r = RotatePointDeg(f.x, f.y, px, py, -alpha);
    r.x = f.x + (r.x - f.x) * k;
    r = RotatePointDeg(f.x, f.y, r.x, r.y, beta);
    u.Po[i] = {r.x - u.pin_base_left, r.y - u.pin_base_top};
  }
  u.Left = u.pin_base_left;
  u.Top = u.pin_base_top;
  u.Normalize();
}

// Moves the shape so that vertex i is at the absolute point f again.
void PutVertexAt(TU& u, int i, TPointD f) {
  if (!ValidIndex(u.Po, i)) return;
  u.Left += f.x - (u.Left + u.Po[static_cast<size_t>(i)].x);
  u.Top += f.y - (u.Top + u.Po[static_cast<size_t>(i)].y);
  u.Normalize();
}

TPointD PinnedBasePoint(const TU& u) {
  const TPointD& p = u.pin_base[static_cast<size_t>(u.nail_idx)];
  return {u.pin_base_left + p.x, u.pin_base_top + p.y};
}

}  // namespace

bool TU::SetRect(double x1, double y1, double x2, double y2) {
  if (deleted) return false;
  // The corners are page positions.
  Left = 0;
  Top = 0;
  Po = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}};
  Normalize();
  return true;
}

// --- About the pinned vertex -----------------------------------------------------

bool TU::DragAroundPin(int x, int y) {
  if (deleted || !repeated_pick || pin_base.size() <= 2) return false;
  if (!ValidIndex(pin_base, nail_idx) || !ValidIndex(pin_base, po_idx)) return false;
  const TPointD pin = pin_base[static_cast<size_t>(nail_idx)];
  const TPointD picked = pin_base[static_cast<size_t>(po_idx)];
  const double c = PointDistance(pin.x, pin.y, picked.x, picked.y);
  if (c == 0) return false;
  const TPointD f = PinnedBasePoint(*this);
  // The picked vertex follows the mouse: its distance from the pin sets the
  // stretch.
  const double d = PointDistance(f.x, f.y, x, y);
  const double alpha = PointDirectionDeg(pin.x, pin.y, picked.x, picked.y);
  const double beta = PointDirectionDeg(pin.x, pin.y, x - pin_base_left, y - pin_base_top);
  TurnAndStretch(*this, f, alpha, beta, d / c);
  PutVertexAt(*this, nail_idx, f);
  return false;
}

bool TU::StretchAlongPin(double factor) {
  if (deleted || !ValidIndex(Po, nail_idx) || !ValidIndex(Po, po_idx)) return false;
  SavePinBase();
  if (pin_base.size() <= 2) return false;
  const TPointD pin = pin_base[static_cast<size_t>(nail_idx)];
  const TPointD picked = pin_base[static_cast<size_t>(po_idx)];
  const double alpha = PointDirectionDeg(pin.x, pin.y, picked.x, picked.y);
  const TPointD f = PinnedBasePoint(*this);
  TurnAndStretch(*this, f, alpha, alpha, factor);
  PutVertexAt(*this, nail_idx, f);
  return true;
}

// --- About the centre ------------------------------------------------------------------

bool TU::BeginCentreStretch(int gx, int gy) {
  SavePinBase();
  Work().centre_stretch_grab = {gx, gy};
  const TRectD b = GetBounds();
  Work().centre_stretch_centre = {FloorToInt((b.left + b.right) / 2), FloorToInt((b.top + b.bottom) / 2)};
  return true;
}

bool TU::CentreStretchTo(int x, int y) {
  if (deleted || !StretchMode || pin_base.size() <= 2) return false;
  const TPointD c{static_cast<double>(Work().centre_stretch_centre.x), static_cast<double>(Work().centre_stretch_centre.y)};
  const TPointD g{static_cast<double>(Work().centre_stretch_grab.x), static_cast<double>(Work().centre_stretch_grab.y)};
  const double l = PointDistance(g.x, g.y, c.x, c.y);
  if (l <= 1) return false;
  const double t = PointDistance(x, y, c.x, c.y);
  const double alpha = PointDirectionDeg(c.x, c.y, g.x, g.y);
  const double beta = PointDirectionDeg(c.x, c.y, x, y);
  TurnAndStretch(*this, c, alpha, beta, t / l);
  Left += c.x - (Left + Width / 2.0);
  Top += c.y - (Top + Height / 2.0);
  Normalize();
  return true;
}

// --- Ellipses ----------------------------------------------------------------------------

TmyPo TU::EllipseOutline() const {
  const auto [cx, cy] = CentreInt();
  TmyPo points = EllipsePolygon(cx, cy, Width / 2, Height / 2);
  if (angle != 0) {
    for (TPoint& p : points) p = RotatePointIntDeg(cx, cy, p.x, p.y, angle);
  }
  return points;
}

bool TU::EllipseToPolygon() {
  if (deleted || Shape != TShapeKind::kEllipse) return false;
  const TmyPo outline = EllipseOutline();
  // An ellipse too flat to give an outline stays an ellipse.
  if (outline.empty()) return false;
  Left = 0;
  Top = 0;
  Po.clear();
  Po.reserve(outline.size());
  for (const TPoint& p : outline) Po.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
  Shape = 0;
  arc_mode = false;
  Normalize();
  return true;
}

// --- Colour bands ------------------------------------------------------------------------

void TU::ColourBandsText(int variant, AnsiString& out) {
  out.clear();
  if (Width <= 0 || Height <= 0 || Po.empty()) return;
  const double cx = Width / 2.0 + Left;
  const double cy = Height / 2.0 + Top;
  const double a = colour_band_counter * 0.2 + 0.1;
  const double m1x = Width * a / 2 + 1;
  const double m1y = Height * a / 2 + 1;
  const double s1x = (Width - 2 * m1x) / Width;
  const double s1y = (Height - 2 * m1y) / Height;
  const double g = a + 0.2;
  const double s2x = (Width - Width * g) / Width;
  const double s2y = (Height - Height * g) / Height;

  // Outer and inner points, each list twice over so that a band can wrap.
  const size_t n = Po.size();
  std::vector<AnsiString> outer, inner;
  outer.reserve(2 * n);
  inner.reserve(2 * n);
  for (int pass = 0; pass < 2; ++pass) {
    for (const TPointD& p : Po) {
      const double px = Left + p.x;
      const double py = Top + p.y;
      outer.push_back(RealToText(cx + (px - cx) * s1x) + "," + RealToText(cy + (py - cy) * s1y));
      inner.push_back(RealToText(cx + (px - cx) * s2x) + "," + RealToText(cy + (py - cy) * s2y));
    }
  }

  const int left = MinXIndex();
  const int top = MinYIndex();
  const int right = MaxXIndex();
  const int bottom = MaxYIndex();
  const int colour = variant == 1 ? DarkenColor(BrushColor, 30) : LightenColor(BrushColor, 30);
  const AnsiString centre = IntToText(CentreInt().x) + "," + IntToText(CentreInt().y);
  const std::pair<int, int> bands[] = {{left, bottom}, {bottom, right}, {right, top}, {top, left}};
  for (auto [from, to] : bands) {
    if (to < from) to += static_cast<int>(n);
    AnsiString band;
    for (int i = from; i <= to; ++i) band += outer[static_cast<size_t>(i)] + ";";
    for (int i = to; i >= from; --i) band += inner[static_cast<size_t>(i)] + ";";
    out += "po=" + band + "\r\n";
    out += "center=" + centre + "\r\n";
    out += "color=" + IntToText(colour) + "\r\n";
    out += "PenWidth=0\r\n\t";
  }
  colour_band_counter = colour_band_counter >= 3 ? 0 : colour_band_counter + 1;
}

}  // namespace hlxk
