// Stripe light (kind 77): light stripes over what is already on the page,
// along a line (light_type 1) or over an area with soft edges.
#include <algorithm>
#include <cstdint>

#include "platform/canvas.h"
#include "shapes/geometry.h"
#include "shapes/light_rendering.h"
#include "shapes/shape.h"

namespace hlxk {

// Builds the lit stripe off screen and then swaps it into the page. The outline becomes
// whole-number points, a copy of the page under them is the background, and a white-on-black mask
// of the shape gives the light map. After blending, the shape is blackened on the page and the
// mask is merged over it, so the background has to be copied before the page is touched.
void TU::DrawStripeLight(TBitmap& target) {
  if (target.Empty() || Po.empty()) return;
  const bool line_stripe = light_type == 1;
  const std::int64_t m = line_stripe ? light_border : 1;
  // Local points: the outline rounded down, moved in by the margin.
  std::vector<std::int64_t> xs;
  std::vector<std::int64_t> ys;
  std::int64_t max_x = 0;
  std::int64_t max_y = 0;
  bool first = true;
  for (const TPointD& p : Po) {
    const std::int64_t x = FloorToInt(p.x);
    const std::int64_t y = FloorToInt(p.y);
    xs.push_back(x + m);
    ys.push_back(y + m);
    max_x = first ? x : std::max(max_x, x);
    max_y = first ? y : std::max(max_y, y);
    first = false;
  }
  const std::int64_t bw = max_x + 2 * m;
  const std::int64_t bh = max_y + 2 * m;
  // An area has m = 1, so an outline whose largest x is 0 gives a width of 0 + 2 = 2 and is not
  // drawn.
  if (bw <= 2 || bh <= 2) return;
  // Taking m off here cancels the m added to the points: with LeftInt() 40, m 5 and x 10, the page
  // point is 15 + 35 = 50.
  const std::int64_t left = static_cast<std::int64_t>(LeftInt()) - m;
  const std::int64_t top = static_cast<std::int64_t>(TopInt()) - m;
  const int n = std::max(light_per, 1);
  const int margin = line_stripe ? 0 : EdgeMapMargin(n);
  const TLightBox box = MakeLightBox(left, top, bw, bh, target.Width(), target.Height(), margin);

  if (box.Empty()) return;
  // Page and work-part points as the canvas draws them: an area cut to the
  // range it handles, a line held in it.
  std::vector<TPoint64> page64;
  for (std::size_t i = 0; i < xs.size(); ++i) page64.push_back({xs[i] + left, ys[i] + top});
  auto drawn = [&](std::int64_t dx, std::int64_t dy) {
    if (!line_stripe) return ClipPolygonToDrawRange(page64, dx, dy);
    TmyPo out;
    for (const TPoint64& p : page64) out.push_back(ClampDrawPoint(p.x + dx, p.y + dy));
    return out;
  };
  const TmyPo page_points = drawn(0, 0);
  // The same points, shifted so that the corner of the work part becomes 0,0 in the mask.
  const TmyPo local =
      drawn(-static_cast<std::int64_t>(box.work_left), -static_cast<std::int64_t>(box.work_top));

  TCanvas& tc = *target.Canvas;
  TBitmap background(box.work_width, box.work_height);
  BitBlt(*background.Canvas, 0, 0, box.work_width, box.work_height, tc, box.work_left,
         box.work_top);
  TBitmap mask(box.work_width, box.work_height);
  TCanvas& mc = *mask.Canvas;
  mc.Brush->Color = clBlack;
  mc.FillRect({0, 0, box.work_width, box.work_height});
  mc.Pen->Style = psSolid;
  mc.Pen->Mode = pmCopy;
  mc.Pen->Color = clWhite;
  mc.Pen->Width = 1;
  mc.Brush->Color = clWhite;
  mc.Brush->Style = bsSolid;
  if (line_stripe) {
    mc.Polyline(local);
  } else {
    mc.Polygon(local);
  }
  TLightMap map;
  if (LightMapFromMask(mask, map)) {
    if (line_stripe) {
      // A line gets one even strength, 80, on every pixel it touched; only an area goes through
      // the edge map for soft edges.
      for (int x = 0; x < map.Width(); ++x)
        for (int y = 0; y < map.Height(); ++y)
          if (map.At(x, y) != 0) map.At(x, y) = 80;
    } else {
      ApplyEdgeMap(map, n);
    }
    BlendStripeLight(mask, background, map, box, light, light_shadowH, BrushColor);
  }
  // cmSrcPaint combines by OR, so the shape must be black on the page first: 0 OR colour gives the
  // colour, while the mask's black surround leaves the page as it is.
  tc.Pen->Style = psSolid;
  tc.Pen->Mode = pmCopy;
  tc.Pen->Color = clBlack;
  tc.Pen->Width = 1;
  tc.Brush->Bitmap = nullptr;
  tc.Brush->Color = clBlack;
  tc.Brush->Style = bsSolid;
  if (line_stripe) {
    tc.Polyline(page_points);
  } else {
    tc.Polygon(page_points);
  }
  tc.CopyMode = cmSrcPaint;
  tc.Draw(box.work_left, box.work_top, mask);
  // The copy mode stays with the canvas, so it is set back for later drawing.
  tc.CopyMode = cmSrcCopy;
}

}  // namespace hlxk
