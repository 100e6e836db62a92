// The thick border band of areas and the thick polyline of lines.
#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"

namespace hlxk {

// Fills one closed ring: the outline forwards, back to its start, then a shrunken copy of it
// backwards.
void TU::DrawThickBorderBand(TBitmap& target, const TmyPo& outline) {
  if (border_width <= 2 || Width <= 0 || Height <= 0 || outline.size() < 3) return;
  double e = border_width / 1000.0;
  // The width is per mille, so widths 3 and 4 pass the first test but end here.
  if (e < 0.005) return;
  e = std::min(e, 0.9);
  // The inset m is the same on all sides. Width 200, height 100 and border 100 give m = 10, ex =
  // 0.9 and ey = 0.8, so the right edge at 200 moves to 190.
  const double m = std::max(Width * e / 2, Height * e / 2);
  const double ex = (Width - 2 * m) / Width;
  const double ey = (Height - 2 * m) / Height;
  // On a flat box the band would meet itself: height 20 with m = 10 leaves ey = 0.
  if (ex <= 0 || ey <= 0) return;

  const double left = Left;
  const double top = Top;
  auto inner = [&](const TPoint& p) {
    const double rx = p.x - left;
    const double ry = p.y - top;
    return TPoint{FloorToInt(left + m + rx * ex), FloorToInt(top + m + ry * ey)};
  };
  TmyPo ring;
  ring.reserve(outline.size() * 2 + 2);
  ring.insert(ring.end(), outline.begin(), outline.end());
  ring.push_back(outline.front());
  ring.push_back(inner(outline.front()));
  for (size_t i = outline.size(); i-- > 0;) ring.push_back(inner(outline[i]));

  TCanvas& c = *target.Canvas;
  c.Pen->Width = 0;
  c.Pen->Color = PenColor;
  c.Brush->Color = PenColor;
  c.Brush->Style = bsSolid;
  c.Polygon(ring);
  c.Pen->Width = 1;
}

void TU::DrawThickPolyline(TBitmap& target, const TmyPo& points) {
  if (border_width <= 2 || Width <= 0 || Height <= 0 || points.size() < 2) return;
  const double e = border_width / 1000.0;
  // Rounding up keeps a thin line visible: 50 per mille of 210 by 100 is 5.25, drawn 6 wide.
  const int width = CeilToInt(std::max(Width * e / 2, Height * e / 2));
  if (width == 0) return;
  TCanvas& c = *target.Canvas;
  c.Pen->Width = width;
  c.Pen->Color = PenColor;
  c.MoveTo(points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) c.LineTo(points[i].x, points[i].y);
  c.Pen->Width = 1;
}

}  // namespace hlxk
