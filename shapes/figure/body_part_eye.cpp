// Eyes: the white of the eye, the eyeball with its highlight, tears and
// lashes, drawn from a few settings of the part rather than from points;
// and the tears that a figure's expression puts under the head bone's eyes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "foundation/text_helpers.h"
#include "shapes/figure/body_part.h"
#include "shapes/geometry.h"

namespace hlxk {

namespace {

constexpr TColor kTearRim = 122 | (122 << 8) | (122 << 16);
constexpr int kLashes = 20;
// Longest lash drawn; longer ones leave any target at the same angle.
constexpr int kMaxLash = 1 << 20;

void Ellipse64(TCanvas& c, std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
  const TPoint a = ClampDrawPoint(l, t);
  const TPoint z = ClampDrawPoint(r, b);
  c.Ellipse(a.x, a.y, z.x, z.y);
}

void SetPen(TCanvas& c, TColor colour) {
  c.Pen->Style = platform::psSolid;
  c.Pen->Mode = platform::pmCopy;
  c.Pen->Width = 1;
  c.Pen->Color = colour;
}

void SetSolidBrush(TCanvas& c, TColor colour) {
  c.Brush->Bitmap = nullptr;
  c.Brush->Style = platform::bsSolid;
  c.Brush->Color = colour;
}

// A white drop of radius r centred on (x, y): a black edge one pixel down
// and right, then the grey rim in its place.
void DrawTearDrop(TCanvas& c, std::int64_t x, std::int64_t y, std::int64_t r) {
  SetSolidBrush(c, clWhite);
  SetPen(c, clBlack);
  Ellipse64(c, x - r + 1, y - r + 1, x + r + 1, y + r + 1);
  SetPen(c, kTearRim);
  Ellipse64(c, x - r, y - r, x + r, y + r);
}

}  // namespace

void TKU::DrawEye(TBitmap& bitmap, double t1x, double t1y, double t2x, double t2y) {
  ToScreen(t1x, t1y, t2x, t2y);
  if (ScreenPo.empty() || bitmap.Empty()) return;
  TCanvas& canvas = *bitmap.Canvas;
  SetPen(canvas, clWhite);
  SetSolidBrush(canvas, clWhite);
  const std::vector<TPoint64> wide = WidePoints(ScreenPo);
  canvas.Polygon(ClipPolygonToDrawRange(wide));
  StrokeOutline(bitmap, ScreenPo);
  if (no_eyeball) return;

  const TBox64 r = BoxOfPoints(wide);
  const std::int64_t w = r.right - r.left;
  const std::int64_t h = r.bottom - r.top;
  Width = static_cast<double>(w);
  Height = static_cast<double>(h);

  // The eyeball, moved by where the eye looks, and its highlight.
  const std::int64_t cx = (r.left + r.right) / 2 + eyedltx;
  const std::int64_t cy = (r.top + r.bottom) / 2 + eyedlty;
  const std::int64_t rx = w / 4;
  if (rx >= 1) {
    const std::int64_t ry = h / 2;
    SetPen(canvas, BrushColor);
    SetSolidBrush(canvas, BrushColor);
    Ellipse64(canvas, cx - rx + 1, cy - ry + 1, cx + rx, cy + ry);
  }
  if (CenterLight > 0 && CenterLight < rx) {
    const std::int64_t c = CenterLight;
    SetPen(canvas, clWhite);
    SetSolidBrush(canvas, clWhite);
    Ellipse64(canvas, cx - c, cy - c, cx + c, cy + c);
  }

  // Tears below the eye: white drops with a grey rim and a black edge one
  // pixel down and right. Drops below the bitmap are not drawn.
  if (tears > 0) {
    const std::int64_t l = std::max<std::int64_t>(1, w / 6);
    const std::int64_t tx = r.left + w / 2;
    for (std::int64_t k = 0; k < tears; ++k) {
      const std::int64_t ty = r.bottom + l + 3 * l * k;
      if (ty - l > bitmap.Height()) break;
      DrawTearDrop(canvas, tx, ty, l);
    }
  }
  DrawEyelashes(canvas);
}

void TKU::DrawEyelashes(TCanvas& canvas) const {
  if (eyelash <= 0) return;
  const int left = LeftmostPoint();
  const int right = RightmostPoint();
  if (left < 0 || ScreenPo.size() != Po.size()) return;
  SetPen(canvas, clBlack);
  const TPoint L = ScreenPo[static_cast<std::size_t>(left)];
  const TPoint Rt = ScreenPo[static_cast<std::size_t>(right)];
  const TBox64 r = BoxOfPoints(WidePoints(ScreenPo));
  const double w = std::floor(Width);
  const double h = std::floor(Height);

  // The centre lies half the eye's height below the line of its corners.
  const double ex = static_cast<double>(r.left) + std::floor(w / 2);
  const double ey = std::floor((static_cast<double>(L.y) + Rt.y) / 2 + h / 2);
  constexpr double kDeg = 180.0 / 3.14159265358979323846;
  const double b = std::floor(Rt.x - ex);
  const double c = std::floor(ey - Rt.y);
  const double d = c != 0 ? std::atan(b / c) * kDeg : 0;
  const double e = std::floor(ex - L.x);
  const double f = std::floor(ey - L.y);
  const double g = f != 0 ? 180 - std::atan(e / f) * kDeg : 0;

  // The lid: of the points between the corners and the others, the group
  // that lies higher (the smaller sum of y), with both corners.
  const std::size_t lo = static_cast<std::size_t>(std::min(left, right));
  const std::size_t hi = static_cast<std::size_t>(std::max(left, right));
  double between = 0;
  double outside = 0;
  for (std::size_t i = 0; i < Po.size(); ++i) {
    if (i == lo || i == hi) continue;
    double& sum = (i > lo && i < hi) ? between : outside;
    sum = std::floor(sum + Po[i].y);
  }
  const bool lid_between = between <= outside;
  std::vector<TPoint> lid;  // relative to the centre, y up
  for (std::size_t i = 0; i < ScreenPo.size(); ++i) {
    const bool corner = i == lo || i == hi;
    const bool inside = i > lo && i < hi;
    if (corner || inside == lid_between)
      lid.push_back({FloorToInt(ScreenPo[i].x - ex), FloorToInt(ey - ScreenPo[i].y)});
  }

  const double length = std::min(eyelash, kMaxLash);
  for (int j = 0; j < kLashes; ++j) {
    const double m = d + j * (g - d) / kLashes;
    for (std::size_t s = 0; s + 1 < lid.size(); ++s) {
      TPoint hit;
      RayHitsSegment(m, lid[s].x, lid[s].y, lid[s + 1].x, lid[s + 1].y, hit);
      if (hit.x == 0 || hit.y == 0) continue;
      const double rad = m / kDeg;
      const int x0 = FloorToInt(ex + hit.x);
      const int y0 = FloorToInt(ey - hit.y);
      canvas.MoveTo(x0, y0);
      canvas.LineTo(FloorToInt(x0 + std::floor(std::cos(rad) * length)),
                    FloorToInt(y0 - std::floor(length * std::sin(rad))));
      break;
    }
  }
}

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

namespace hlxk {

void TKG::DrawTears(TBitmap& bitmap, double ox, double oy) {
  if (tears_level <= 0 || bitmap.Empty()) return;
  TCanvas& canvas = *bitmap.Canvas;
  canvas.Pen->Width = 1;
  for (const char* eye : {"Eye_L", "Eye_R"}) {
    const TRectD b = PartBoundsByName(eye);
    if (b.left == b.right) continue;
    const double w = b.right - b.left;
    const std::int64_t r = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::floor(w / 6)));
    const std::int64_t x = static_cast<std::int64_t>(std::floor(ox + b.left + w / 2));
    auto drop = [&](std::int64_t k) {
      const std::int64_t y =
          static_cast<std::int64_t>(std::floor(oy + b.bottom + 2)) + r + 3 * r * k;
      DrawTearDrop(canvas, x, y, r);
    };
    // Up to three drops stand in a column; a higher level shows one drop
    // further down, one slot per level above three.
    if (tears_level <= 3) {
      for (int k = 0; k < tears_level; ++k) drop(k);
    } else {
      drop(static_cast<std::int64_t>(tears_level) - 3);
    }
  }
}

}  // namespace hlxk
