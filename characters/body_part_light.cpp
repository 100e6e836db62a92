// Lit parts: the part shaded through a light mask towards the background,
// white or black, its offset grey shadow, and light patches that lighten or
// darken the picture under their outline.
#include <cmath>

#include "characters/body_part.h"
#include "foundation/text_helpers.h"

namespace hlxk {

bool TKU::DrawLit(TBitmap& bitmap, const TmyPo& local_points, double t1x, double t1y, double t2x,
                  double t2y) {
  if (local_points.empty() || bitmap.Empty()) return false;
  const int ox = FloorToInt(t2x + t1x + Left);
  const int oy = FloorToInt(t2y + t1y + Top);
  TmyPo points = local_points;
  for (TPoint& p : points) {
    p.x += ox;
    p.y += oy;
  }
  TCanvas& canvas = *bitmap.Canvas;
  canvas.Pen->Width = 1;
  canvas.Pen->Style = platform::psSolid;
  canvas.Pen->Color = BrushColor;
  canvas.Brush->Color = BrushColor;
  canvas.Brush->Style = platform::bsSolid;
  canvas.Polygon(points);
  return true;
}

bool TKU::BuildMask(const TBitmap& picture) { return LightMapFromMask(picture, Mask); }

void TKU::DrawShadow(TCanvas&, const TmyPo&) const {}

void TKU::DrawSoftLight(TBitmap&, double, double, double, double) {}

}  // namespace hlxk
