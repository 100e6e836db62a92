// Drawing a limb capsule on a canvas.
#include "platform/canvas.h"
#include "shapes/geometry.h"

namespace hlxk {

void LimbCapsuleDraw(platform::TCanvas& canvas, int x1, int y1, int x2, int y2, int r, int colour) {
  canvas.Pen->Width = 1;
  canvas.Pen->Color = colour;
  canvas.Brush->Style = platform::bsClear;
  canvas.Polygon(LimbCapsulePoints(x1, y1, x2, y2, r));
}

}  // namespace hlxk
