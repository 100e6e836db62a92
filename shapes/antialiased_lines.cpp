// Smooth and plain line drawing into page bitmaps.
#include "shapes/antialiased_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <utility>
#include <vector>

#include "foundation/program_switches.h"
#include "shapes/geometry.h"

namespace hlxk {

namespace {

// One blended channel: the old value weighted by keep, the line's by 1-keep,
// held to 1 .. 254.
std::uint8_t Blend(std::uint8_t old, int line, double keep) {
  const int v = FloorToInt(old * keep + line * (1 - keep));
  if (v <= 0) return 1;
  if (v >= 255) return 254;
  return static_cast<std::uint8_t>(v);
}

// A row of the bitmap fetched once and kept while the walk stays on it.
class RowCache {
 public:
  explicit RowCache(TBitmap& bitmap) : bitmap_(bitmap) {}
  std::uint8_t* Row(int y) {
    if (y != y_) {
      y_ = y;
      row_ = bitmap_.ScanLine(y);  // nullptr outside the bitmap
    }
    return row_;
  }

 private:
  TBitmap& bitmap_;
  int y_ = -1;
  std::uint8_t* row_ = nullptr;
};

struct Channels {
  int r, g, b;
};

void BlendPixel(std::uint8_t* row, int x, int width, const Channels& c, double keep) {
  if (row == nullptr || x < 0 || x >= width) return;
  std::uint8_t* p = row + static_cast<size_t>(x) * TBitmap::kBytesPerPixel;
  p[0] = Blend(p[0], c.b, keep);
  p[1] = Blend(p[1], c.g, keep);
  p[2] = Blend(p[2], c.r, keep);
}

void BlendedWalk(TBitmap& bitmap, int x1, int y1, int x2, int y2, TColor colour) {
  const long long dx = static_cast<long long>(x2) - x1;
  const long long dy = static_cast<long long>(y2) - y1;
  const TColor plain = ColorToRGB(colour);
  const Channels c{GetRValue(plain), GetGValue(plain), GetBValue(plain)};
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  // Two cached rows: one per pixel of the pair (the same row twice for a
  // mostly vertical line).
  RowCache near_row(bitmap);
  RowCache far_row(bitmap);

  if (std::llabs(dx) > std::llabs(dy)) {
    if (dx < 0) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    const double m = (static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1);
    double y = y1;
    int from = x1;
    if (from < 0) {
      y = y1 - from * m;
      from = 0;
    }
    const int to = std::min(x2, width - 1);
    for (int x = from; x <= to; ++x) {
      const int row = FloorToInt(y);
      const double f = y - row;
      BlendPixel(near_row.Row(row), x, width, c, f);
      if (row < height - 1) BlendPixel(far_row.Row(row + 1), x, width, c, 1 - f);
      y += m;
    }
  } else {
    if (dy < 0) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    const double k = (static_cast<double>(x2) - x1) / (static_cast<double>(y2) - y1);
    double x = x1;
    int from = y1;
    if (from < 0) {
      x = x1 - from * k;
      from = 0;
    }
    const int to = std::min(y2, height - 1);
    for (int y = from; y <= to; ++y) {
      const int col = FloorToInt(x);
      const double f = x - col;
      std::uint8_t* row = near_row.Row(y);
      BlendPixel(row, col, width, c, f);
      if (col < width - 1) BlendPixel(row, col + 1, width, c, 1 - f);
      x += k;
    }
  }
}

}  // namespace

void AntialiasedLine(TBitmap& bitmap, int x1, int y1, int x2, int y2, TColor colour) {
  const long long dx = static_cast<long long>(x2) - x1;
  const long long dy = static_cast<long long>(y2) - y1;
  if (dx == 0 && dy == 0) return;
  try {
    if (std::llabs(dx) <= 3 && std::llabs(dy) <= 3) {
      TCanvas& canvas = *bitmap.Canvas;
      canvas.Pen->Width = 1;
      canvas.Pen->Color = colour;
      canvas.MoveTo(x1, y1);
      canvas.LineTo(x2, y2);
      return;
    }
    if (bitmap.Empty()) return;
    bitmap.SetPixelFormat(pf24bit);
    BlendedWalk(bitmap, x1, y1, x2, y2, colour);
  } catch (const std::exception&) {
    // An incomplete line is better than a failed page.
  }
}

namespace {

// The extents AntialiasedLine draws with the canvas pen.
bool ShortSegment(const TPoint& a, const TPoint& b) {
  return std::llabs(static_cast<long long>(b.x) - a.x) <= 3 &&
         std::llabs(static_cast<long long>(b.y) - a.y) <= 3;
}

}  // namespace

void DrawSmoothClosedOutline(TBitmap& bitmap, std::span<const TPoint> points, int width,
                             TColor colour) {
  const size_t n = points.size();
  if (n < 2) return;
  TCanvas& canvas = *bitmap.Canvas;
  // A dash pattern restarts with every line, so only undashed pens draw a
  // run of lines as one polyline; an open path would collect them
  // differently.
  const TPenStyle style = canvas.Pen->Style;
  const bool runs = EdgeSmoothing && width == 1 && !canvas.PathOpen() &&
                    (style == psSolid || style == psInsideFrame || style == psClear);
  if (!runs) {
    for (size_t i = 0; i < n; ++i) {
      const TPoint& a = points[i];
      const TPoint& b = points[(i + 1) % n];
      DrawSmoothLine(bitmap, a.x, a.y, b.x, b.y, width, colour);
    }
    return;
  }
  std::vector<TPoint> run;
  auto flush = [&] {
    if (run.size() >= 2) {
      // As AntialiasedLine draws each short segment: MoveTo, LineTo.
      canvas.Pen->Width = 1;
      canvas.Pen->Color = colour;
      canvas.Polyline(run);
      canvas.MoveTo(run.back().x, run.back().y);
    }
    run.clear();
  };
  for (size_t i = 0; i < n; ++i) {
    const TPoint& a = points[i];
    const TPoint& b = points[(i + 1) % n];
    if (a.x == b.x && a.y == b.y) continue;  // draws nothing, moves nothing
    if (!ShortSegment(a, b)) {
      flush();
      AntialiasedLine(bitmap, a.x, a.y, b.x, b.y, colour);
      continue;
    }
    if (!run.empty() && (run.back().x != a.x || run.back().y != a.y)) flush();
    if (run.empty()) run.push_back(a);
    run.push_back(b);
  }
  flush();
}

std::array<TPoint, 4> ThickLineCorners(int x1, int y1, int x2, int y2, int h) {
  const double a = LineAngleDeg(x1, y1, x2, y2) - 90;
  const int dy = FloorToInt(SinDeg(a) * h);
  const int dx = FloorToInt(h * CosDeg(a));
  return {TPoint{x1 + dx, y1 - dy}, TPoint{x1 - dx, y1 + dy}, TPoint{x2 - dx, y2 + dy},
          TPoint{x2 + dx, y2 - dy}};
}

void ThickLine(TCanvas& canvas, int x1, int y1, int x2, int y2, int h, TColor colour) {
  if (h <= 0) return;
  canvas.Pen->Width = 1;
  canvas.Pen->Color = colour;
  canvas.Pen->Style = psSolid;
  canvas.Brush->Color = colour;
  canvas.Brush->Style = bsSolid;
  const auto corners = ThickLineCorners(x1, y1, x2, y2, h);
  canvas.Polygon(corners);
  if (h > 2) {
    canvas.Ellipse(x1 - h, y1 - h, x1 + h, y1 + h);
    canvas.Ellipse(x2 - h, y2 - h, x2 + h, y2 + h);
  }
}

void DrawSmoothLine(TBitmap& bitmap, int x1, int y1, int x2, int y2, int width, TColor colour) {
  if (width <= 0) return;
  if (!EdgeSmoothing) {
    ThickLine(*bitmap.Canvas, x1, y1, x2, y2, width, colour);
    return;
  }
  if (width == 1) {
    AntialiasedLine(bitmap, x1, y1, x2, y2, colour);
    return;
  }
  const int h = width / 2;
  ThickLine(*bitmap.Canvas, x1, y1, x2, y2, h, colour);
  const auto c = ThickLineCorners(x1, y1, x2, y2, h);
  AntialiasedLine(bitmap, c[0].x, c[0].y, c[3].x, c[3].y, colour);
  AntialiasedLine(bitmap, c[1].x, c[1].y, c[2].x, c[2].y, colour);
}

void DrawSmoothPolyline(TBitmap& bitmap, std::span<const TPoint> points, int width, TColor colour) {
  for (size_t i = 1; i < points.size(); ++i)
    DrawSmoothLine(bitmap, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, width,
                   colour);
}

void PolygonFromMyPo(TCanvas& canvas, std::span<const TPoint> points) {
  if (points.empty()) return;
  canvas.Polygon(points);
}

}  // namespace hlxk
