// Line light fills: a line (kind 81) lights the page on both sides with
// colour bands, a horizon with sky and ground or a river bank; the one-sided
// kinds 381-384 light their own box only.
//
// A hundred bands are drawn from the line towards the far edge, each moved a
// little further and so smaller than the one before; a point at a fraction t
// of the way from the line to the edge shows band floor(100 t).
#include <algorithm>
#include <cstdint>

#include "platform/canvas.h"
#include "shapes/colour_math.h"
#include "shapes/geometry.h"
#include "shapes/light_rendering.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

namespace {

enum class Side { Above, Below, Left, Right };

struct Bounds {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;
};

struct LinePoint {
  std::int64_t x;
  std::int64_t y;
};

TColor BandColour(const TU& u, Side side, int i) {
  const TColor base = (side == Side::Above || side == Side::Left) ? u.PenColor : u.BrushColor;
  if (side == Side::Above || side == Side::Below) {
    TColor c = LightenColor(base, u.light_type == 1 ? 200 - 2 * i : 2 * i);
    if (u.light_per > 200) {
      c = LightenColor(c, u.light_per - 200);
    } else if (u.light_per < 200) {
      c = DarkenColor(c, 200 - u.light_per);
    }
    return c;
  }
  const int v = static_cast<int>(static_cast<std::int64_t>(u.light_per) * i / 100);
  return LightenColor(base, u.light_type == 12 ? v : u.light_per - v);
}

// The bands of one side: distance d from the line to the far edge.
void DrawBands(const TU& u, TCanvas& canvas, const std::vector<LinePoint>& line, Side side,
               const Bounds& bounds, std::int64_t d) {
  if (line.size() < 2) return;
  const bool vertical = side == Side::Above || side == Side::Below;
  const LinePoint first = line.front();
  const LinePoint last = line.back();
  canvas.Pen->Style = psSolid;
  canvas.Pen->Mode = pmCopy;
  canvas.Pen->Width = 1;
  canvas.Brush->Bitmap = nullptr;
  canvas.Brush->Style = bsSolid;
  TmyPo band;
  for (int i = 0; i < 100; ++i) {
    const std::int64_t di = d * i;
    const std::int64_t s = di >= 0 ? di / 100 : -((-di + 99) / 100);  // floor(d / 100 × i)
    band.clear();
    bool inside = false;
    for (const LinePoint& p : line) {
      std::int64_t x = p.x;
      std::int64_t y = p.y;
      switch (side) {
        case Side::Above:
          y = std::max(y - s, bounds.top);
          inside = inside || y > bounds.top;
          break;
        case Side::Below:
          y = std::min(y + s, bounds.bottom);
          inside = inside || y < bounds.bottom;
          break;
        case Side::Left:
          x = std::max(x - s, bounds.left);
          inside = inside || x > bounds.left;
          break;
        case Side::Right:
          x = std::min(x + s, bounds.right);
          inside = inside || x < bounds.right;
          break;
      }
      band.push_back(ClampDrawPoint(x, y));
    }
    if (!inside) break;
    const TPoint mf = band.front();
    const TPoint ml = band.back();
    auto add = [&band](std::int64_t x, std::int64_t y) { band.push_back(ClampDrawPoint(x, y)); };
    if (vertical) {
      const std::int64_t edge = side == Side::Above ? bounds.top : bounds.bottom;
      // The left end of the line joins the left side.
      const bool left_to_right = last.x >= first.x;
      const std::int64_t near_last = left_to_right ? bounds.right : bounds.left;
      const std::int64_t near_first = left_to_right ? bounds.left : bounds.right;
      add(near_last, ml.y);
      add(near_last, edge);
      add(near_first, edge);
      add(near_first, mf.y);
    } else {
      const std::int64_t edge = side == Side::Left ? bounds.left : bounds.right;
      // The upper end of the line joins the top side.
      const bool downwards = last.y >= first.y;
      const std::int64_t near_last = downwards ? bounds.bottom : bounds.top;
      const std::int64_t near_first = downwards ? bounds.top : bounds.bottom;
      add(ml.x, near_last);
      add(edge, near_last);
      add(edge, near_first);
      add(mf.x, near_first);
    }
    const TColor colour = BandColour(u, side, i);
    canvas.Pen->Color = colour;
    canvas.Brush->Color = colour;
    canvas.Polygon(band);
  }
}

}  // namespace

void TU::DrawLineBands(TBitmap& target) {
  if (target.Empty()) return;
  const bool across = light_type == 1 || light_type == 11;
  const bool down = light_type == 2 || light_type == 12;
  std::vector<LinePoint> line;
  line.reserve(Po.size());
  for (const TPointD& p : Po) line.push_back({FloorToInt(Left + p.x), FloorToInt(Top + p.y)});
  TCanvas& canvas = *target.Canvas;
  const std::int64_t page_w = target.Width();
  const std::int64_t page_h = target.Height();
  if (Shape == TShapeKind::kLine) {
    const Bounds page{0, 0, page_w, page_h};
    if (across) {
      DrawBands(*this, canvas, line, Side::Above, page, FloorToInt(Top + Height));
      DrawBands(*this, canvas, line, Side::Below, page, FloorToInt(page_h - Top - Height));
    } else if (down) {
      DrawBands(*this, canvas, line, Side::Left, page, FloorToInt(Left + Width));
      DrawBands(*this, canvas, line, Side::Right, page, FloorToInt(page_w - Left - Width));
    }
    return;
  }
  if (Shape < 381 || Shape > 384) return;
  // The one-sided areas of a light curve: the curve without the four
  // vertices that close the area along the paper.
  if (line.size() < 4) return;
  line.resize(line.size() - 4);
  const Bounds box{LeftInt(), TopInt(), static_cast<std::int64_t>(LeftInt()) + Width,
                   static_cast<std::int64_t>(TopInt()) + Height};
  switch (Shape) {
    case 381:
      if (across) DrawBands(*this, canvas, line, Side::Above, box, Height);
      break;
    case 382:
      if (across) DrawBands(*this, canvas, line, Side::Below, box, Height);
      break;
    case 383:
      if (down) DrawBands(*this, canvas, line, Side::Left, box, Width);
      break;
    case 384:
      if (down) DrawBands(*this, canvas, line, Side::Right, box, Width);
      break;
    default:
      break;
  }
}

}  // namespace hlxk
