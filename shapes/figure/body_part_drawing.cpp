// Painting a body part: its pen, the plain polygon with its outline rules,
// parts cut into several polygons, line parts, brows and seam lines.
#include <cmath>

#include "shapes/figure/body_part.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "shapes/antialiased_lines.h"
#include "shapes/colour_math.h"
#include "shapes/geometry.h"

namespace hlxk {

using platform::TBitmap;
using platform::TCanvas;

namespace {

// Paints one body part onto a bitmap as a filled polygon, as several polygons, as a line or as a
// brow. The drawers of whole parts have ToScreen turn Po and the offsets into whole-pixel ScreenPo
// and then paint from that list, so when ToScreen leaves it empty no outline appears. On the plain
// route the fill comes first, the smoothed outline goes over it and the seam lines come last. Pen
// and brush belong to the canvas and keep their last settings, so painters set them before they
// draw.
constexpr int kShadowGrey = 100 | (100 << 8) | (100 << 16);

bool InPoDel(const std::vector<int>& po_del, size_t i) {
  for (int d : po_del)
    if (d == static_cast<int>(i)) return true;
  return false;
}

// The pen takes the fill colour, so the border pixels belong to the same flat shape; a hollow call
// leaves just that one-pixel border.
void FillPolygon(TCanvas& canvas, const TmyPo& points, int colour, bool hollow) {
  canvas.Pen->Width = 1;
  canvas.Pen->Style = platform::psSolid;
  canvas.Pen->Color = colour;
  canvas.Brush->Color = colour;
  canvas.Brush->Style = hollow ? platform::bsClear : platform::bsSolid;
  canvas.Polygon(points);
}

TmyPo Shifted(const TmyPo& points, int d) {
  TmyPo out = points;
  for (TPoint& p : out) {
    p.x += d;
    p.y += d;
  }
  return out;
}

}  // namespace

void TKU::ApplyPen(TCanvas& canvas) const {
  const int w = FloorToInt(PenWidth);
  canvas.Pen->Style = platform::psSolid;
  // A pen thinner than one pixel cannot be drawn narrower, so it is drawn one pixel wide in a
  // mixed colour. PenWidth 0.5 gives the mix value 40 + 20 = 60, and PenWidth 0 gives 20.
  if (w <= 0) {
    canvas.Pen->Width = 1;
    canvas.Pen->Color = MixColors(PenColor, BrushColor, FloorToInt(PenWidth * 80) + 20);
  } else {
    canvas.Pen->Width = w;
    canvas.Pen->Color = PenColor;
  }
}

void TKU::DrawPlain(TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y) {
  if (BrushClear || Po.empty()) return;
  ToScreen(t1x, t1y, t2x, t2y);
  if (ScreenPo.empty()) return;
  PaintPlainPolygon(bitmap, ScreenPo);
  DrawSeams(bitmap, t1x + t2x, t1y + t2y);
}

void TKU::PaintPlainPolygon(TBitmap& bitmap, const TmyPo& points) const {
  TCanvas& canvas = *bitmap.Canvas;
  canvas.Pen->Width = 1;
  canvas.Pen->Style = platform::psSolid;
  // With smoothing on, the polygon's own border is painted in the fill colour, because the
  // smoothed strokes below supply the visible outline. Without smoothing this pen is the outline,
  // and po_del has no effect.
  canvas.Pen->Color = EdgeSmoothing ? BrushColor : PenColor;
  canvas.Brush->Color = BrushColor;
  canvas.Brush->Style = OutlineOnlyDrawing ? platform::bsClear : platform::bsSolid;
  canvas.Polygon(points);
  if (EdgeSmoothing && PenWidth > 0) {
    if (!po_del.empty())
      StrokeOutlineWithGaps(bitmap, points);
    else
      StrokeOutline(bitmap, points);
  }
}

void TKU::StrokeOutline(TBitmap& bitmap, const TmyPo& points) const {
  if (points.size() < 2) return;
  const int width = std::min(FloorToInt(PenWidth), 1);
  for (size_t i = 0; i < points.size(); ++i) {
    const TPoint a = points[i];
    const TPoint b = points[(i + 1) % points.size()];
    DrawSmoothLine(bitmap, a.x, a.y, b.x, b.y, width, PenColor);
  }
}

void TKU::StrokeOutlineWithGaps(TBitmap& bitmap, const TmyPo& points) const {
  if (points.size() < 2) return;
  const int width = FloorToInt(PenWidth);
  for (size_t i = 0; i < points.size(); ++i) {
    const size_t j = (i + 1) % points.size();
    // An edge is left out when either of its ends is listed. With five points and po_del holding
    // 2, edges 1-2 and 2-3 vanish while 0-1, 3-4 and the closing 4-0 stay.
    if (InPoDel(po_del, i) || InPoDel(po_del, j)) continue;
    DrawSmoothLine(bitmap, points[i].x, points[i].y, points[j].x, points[j].y, width, PenColor);
  }
}

void TKU::DrawBroken(TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y) {
  ToScreen(t1x, t1y, t2x, t2y);
  // The polygons between the break indexes, then the rest.
  std::vector<TmyPo> polygons;
  size_t from = 0;
  TStringList items;
  SplitToList(",", po_break, items);
  // Each index ends one polygon and starts the next: "3,7" with ten points gives 0-2, 3-6 and 7-9.
  for (int k = 0; k < items.Count(); ++k) {
    const AnsiString item = Trim(items[k]);
    if (item.empty()) continue;
    const int n = TextToInt(item);
    // Zero, negative, repeated or descending indexes would give an empty or backward range, so
    // they are passed over.
    if (n <= static_cast<int>(from)) continue;
    // An index past the end is cut to the point count. With ten points "3,20" gives 0-2 and 3-9;
    // from then stands at 20, so nothing is left for the last polygon.
    const size_t to = std::min(static_cast<size_t>(n), ScreenPo.size());
    if (to > from) polygons.emplace_back(ScreenPo.begin() + static_cast<std::ptrdiff_t>(from),
                                         ScreenPo.begin() + static_cast<std::ptrdiff_t>(to));
    from = static_cast<size_t>(n);
  }
  if (from < ScreenPo.size())
    polygons.emplace_back(ScreenPo.begin() + static_cast<std::ptrdiff_t>(from), ScreenPo.end());
  TCanvas& canvas = *bitmap.Canvas;
  if (!OutlineOnlyDrawing) {
    // All shadows are painted before the first fill, so the shadow of one polygon cannot cover its
    // neighbour. light_shadow moves down and right, light_shadowH up and left.
    if (light_shadow > 0)
      for (const TmyPo& p : polygons) FillPolygon(canvas, Shifted(p, light_shadow), kShadowGrey, false);
    if (light_shadowH > 0)
      for (const TmyPo& p : polygons)
        FillPolygon(canvas, Shifted(p, -light_shadowH), kShadowGrey, false);
  }
  for (const TmyPo& p : polygons) FillPolygon(canvas, p, BrushColor, OutlineOnlyDrawing);
}

void TKU::DrawLine(TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y) {
  if (Po.empty()) return;
  TCanvas& canvas = *bitmap.Canvas;
  ApplyPen(canvas);
  canvas.Brush->Color = BrushColor;
  canvas.Brush->Style = BrushClear ? platform::bsClear : platform::bsSolid;
  ToScreen(t1x, t1y, t2x, t2y);
  DrawSmoothPolyline(bitmap, ScreenPo, 1, PenColor);
}

void TKU::DrawBrow(TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y) {
  ToScreen(t1x, t1y, t2x, t2y);
  const size_t n = ScreenPo.size();
  if (n < 4) return;
  const int width = FloorToInt(PenWidth);
  const TmyPo& p = ScreenPo;
  // Screen y grows downwards, so this end stroke appears only if the second point lies more than
  // 10 pixels below the first; the other end follows the same rule.
  if (p[1].y - p[0].y > 10) DrawSmoothLine(bitmap, p[0].x, p[0].y, p[1].x, p[1].y, width, PenColor);
  if (p[n - 2].y - p[n - 1].y > 10)
    DrawSmoothLine(bitmap, p[n - 2].x, p[n - 2].y, p[n - 1].x, p[n - 1].y, width, PenColor);
  // The middle stroke skips two points at each end and needs at least two of its own. With eight
  // points it runs through points 2 to 5.
  if (n >= 6)
    DrawSmoothPolyline(bitmap, std::span<const TPoint>(p.data() + 2, n - 4), width, PenColor);
}

void TKU::DrawSeams(TBitmap& bitmap, double sx, double sy) const {
  if (SeamLines.empty()) return;
  TCanvas& canvas = *bitmap.Canvas;
  canvas.Pen->Color = BrushColor;
  canvas.Pen->Width = 2;
  canvas.Pen->Style = platform::psSolid;
  for (const AnsiString& text : SeamLines) {
    // A temporary part serves as the parser, so seam text has the same format as an outline.
    TKU line;
    line.SetPoText(text);
    TmyPo points;
    for (const TPointD& q : line.Po) points.push_back({FloorToInt(q.x + sx), FloorToInt(q.y + sy)});
    canvas.Polyline(points);
  }
}

}  // namespace hlxk
