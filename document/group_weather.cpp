// The weather overlay of a group: rain or snow over its bounds.
#include "document/group_weather.h"

#include <cmath>

#include "document/group.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/gbk.h"

namespace hlxk {

// Every path answers false, after drawing too, so the result does not tell whether there was any
// weather.
bool TG::PaintWeather(TBitmap& bitmap) {
  const int a = act_value;
  // act_value is the step of both loops below, so zero or less must leave here or the loops would
  // never end.
  if (a <= 0) return false;
  const bool rain = act_name == "下雨"_gbk;
  const bool snow = act_name == "下雪"_gbk;
  if (!rain && !snow) return false;
  const TRectD b = GetBounds();
  const int x0 = static_cast<int>(std::ceil(b.left));
  const int y0 = static_cast<int>(std::ceil(b.top));
  const int w = static_cast<int>(std::floor(b.right - b.left));
  const int h = static_cast<int>(std::floor(b.bottom - b.top));
  // Bounds less than one pixel wide or high floor to 0 and draw nothing.
  if (w <= 0 || h <= 0) return false;
  auto& random = platform::Random();
  random.Randomize();
  TCanvas& c = *bitmap.Canvas;
  c.Pen->Style = psSolid;
  c.Pen->Width = 1;
  if (rain) {
    c.Pen->Color = kRainColour;
    for (int i = 0; i < w; i += a) {
      // The sideways shift is drawn once per column, so the drops of a column share one x; only
      // their heights and lengths vary.
      const int r = random.Random(6);
      for (int j = 0; j < h; j += a) {
        const int y1 = y0 + j + random.Random(4);
        const int y2 = y1 + 3 + random.Random(4);
        // A drop that would reach the bottom edge is left out, not shortened.
        if (y1 < y0 + h && y2 < y0 + h) {
          c.MoveTo(x0 + i + r, y1);
          c.LineTo(x0 + i + r, y2);
        }
      }
    }
  } else {
    c.Pen->Color = clWhite;
    c.Brush->Color = clWhite;
    c.Brush->Style = bsSolid;
    for (int i = 0; i < w; i += a) {
      const int r = random.Random(10);
      for (int j = 0; j < h; j += a) {
        const int s = random.Random(4), t = random.Random(10);
        // One s serves both axes, which keeps each flake round; s = 1 gives a box 3 by 3.
        const int x1 = x0 + i + r, x2 = x1 + s + 2;
        const int y1 = y0 + j + t, y2 = y1 + s + 2;
        if (x2 < x0 + w && y2 < y0 + h) c.Ellipse(x1, y1, x2, y2);
      }
    }
  }
  return false;
}

}  // namespace hlxk
