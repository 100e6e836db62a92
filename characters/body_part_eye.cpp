// Eyes: the white of the eye, the eyeball with its highlight, tears and
// lashes, drawn from a few settings of the part.
#include "characters/body_part.h"

namespace hlxk {

void TKU::DrawEye(TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y) {
  ToScreen(t1x, t1y, t2x, t2y);
  TCanvas& canvas = *bitmap.Canvas;
  canvas.Pen->Width = 1;
  canvas.Pen->Style = platform::psSolid;
  canvas.Pen->Color = clWhite;
  canvas.Brush->Color = clWhite;
  canvas.Brush->Style = platform::bsSolid;
  canvas.Polygon(ScreenPo);
  StrokeOutline(bitmap, ScreenPo);
}

void TKU::DrawEyelashes(TCanvas&) const {}

int TKU::LeftmostPoint() const {
  int best = -1;
  for (size_t i = 0; i < Po.size(); ++i)
    if (best < 0 || Po[i].x < Po[static_cast<size_t>(best)].x) best = static_cast<int>(i);
  return best;
}

int TKU::RightmostPoint() const {
  int best = -1;
  for (size_t i = 0; i < Po.size(); ++i)
    if (best < 0 || Po[i].x > Po[static_cast<size_t>(best)].x) best = static_cast<int>(i);
  return best;
}

}  // namespace hlxk
