// The gradient engine: thirteen styles of banded two-colour gradients.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "shapes/gradient_fills.h"

namespace hlxk {

int MulDivRound(int a, int b, int c) {
  if (c == 0) return -1;
  // The product is formed in 64 bits, so two ints cannot overflow it before the division brings it
  // back into range.
  const std::int64_t p = std::int64_t{a} * b;
  // Works on magnitudes: half the divisor is added before the truncating division, and the sign is
  // put back afterwards, so halves round away from zero on both sides. For -1 * 1 / 2 this is (1 +
  // 1) / 2 = 1, answered as -1.
  const std::int64_t q = (std::llabs(p) + std::llabs(c) / 2) / std::llabs(c);
  const std::int64_t v = ((p < 0) != (c < 0)) ? -q : q;
  return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

namespace {

// Real coordinates are drawn truncated towards zero; far-off values are held
// within a range the canvas can take.
int Trunc(double v) {
  // Converting a NaN, an infinity or a value outside int's range to int is undefined, so the first
  // two become 0 and the rest are clamped before the cast.
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::clamp(v, -1073741824.0, 1073741824.0));
}

TPoint At(double x, double y) { return {Trunc(x), Trunc(y)}; }

// Band colours c0 + muldiv(i, c1 - c0, n) per channel; n = 0 (a one-band
// gradient) gives the start colour.
class BandColours {
 public:
  BandColours(TColor start, TColor end, int n)
      : s_(ColorToRGB(start)), e_(ColorToRGB(end)), n_(n) {}
  TColor operator()(int i) const {
    return RGB(Channel(GetRValue(s_), GetRValue(e_), i), Channel(GetGValue(s_), GetGValue(e_), i),
               Channel(GetBValue(s_), GetBValue(e_), i));
  }

 private:
  // The difference may be negative, which gives a falling channel. From 200 to 100 with n = 255, i
  // = 128 adds MulDivRound(128, -100, 255) = -50 and yields 150; i = n gives exactly the end
  // colour.
  int Channel(int c0, int c1, int i) const {
    return n_ == 0 ? c0 : c0 + MulDivRound(i, c1 - c0, n_);
  }
  TColor s_;
  TColor e_;
  int n_;
};

// Both border paths leave the same corner in opposite directions and meet at the corner across.
// Their length, about w + h, is cut into 255 equal steps, and band i is the quadrilateral between
// distances s and s2 on the two paths. For 300 x 210 a step is 2 pixels.
void DiagonalStyle(TCanvas& c, int style, const BandColours& colour, int w, int h) {
  const double o = (static_cast<double>(w) + h) / 255;
  const double W = w, H = h;
  // The two border paths of each style: the point for distance s.
  auto path1 = [&](double s) -> TPoint {
    // Each path turns at a corner once s has used up its first side. In style 6 with w = 4 and h =
    // 3, distance 5 is (3, 1) on path1 and (2, 2) on path2; both have x + y = 4, so the band edge
    // runs at 45 degrees.
    switch (style) {
      case 6: return s < W ? At(s, 0) : At(W - 1, s - W);
      case 7: return s < H ? At(W - 1, s) : At(W - 1 - (s - H), H - 1);
      case 8: return s <= H - 1 ? At(W - 1, H - 1 - s) : At(W - 1 + (H - 1 - s), 0);
      default: return s <= H - 1 ? At(0, H - 1 - s) : At(s - (H - 1), 0);
    }
  };
  auto path2 = [&](double s) -> TPoint {
    switch (style) {
      case 6: return s < H ? At(0, s) : At(s - H, H - 1);
      case 7: return s <= W - 1 ? At(W - 1 - s, 0) : At(0, s - (W - 1));
      case 8: return s <= W - 1 ? At(W - 1 - s, H - 1) : At(0, H - 1 + (W - 1 - s));
      default: return s < W ? At(s, H - 1) : At(W - 1, H - 1 - (s - W));
    }
  };
  // The paths run along the last column and row (W - 1, H - 1), which lie
  // on the bands' outer edges: filled alone, the bands would leave that row
  // and column blank. Each band is therefore outlined in its own colour.
  c.Pen->Style = psSolid;
  c.Pen->Width = 1;
  for (int i = 0; i < 255; ++i) {
    const double s = i * o;
    const double s2 = (i + 1) * o;
    c.Brush->Color = colour(i);
    c.Pen->Color = colour(i);
    c.Polygon({path1(s), path1(s2), path2(s2), path2(s)});
  }
}

void PaintStyle(TCanvas& c, int style, TColor start, TColor end, int w, int h) {
  c.Brush->Style = bsSolid;
  // Filled figures are drawn without an outline; DiagonalStyle turns the pen on again for its own
  // bands.
  c.Pen->Style = psClear;
  c.Pen->Mode = pmCopy;
  switch (style) {
    case 0: {
      const BandColours colour(start, end, 255);
      for (int i = 0; i < 256; ++i) {
        c.Brush->Color = colour(i);
        // The right edge of one band is computed exactly like the left edge of the next, so
        // rounding leaves neither gap nor overlap, and the last edge is w itself. When w is below
        // 256 some bands are empty.
        c.FillRect({MulDivRound(i, w, 256), 0, MulDivRound(i + 1, w, 256), h});
      }
      break;
    }
    case 1: {
      const BandColours colour(start, end, 255);
      for (int i = 0; i < 256; ++i) {
        c.Brush->Color = colour(i);
        c.FillRect({0, MulDivRound(i, h, 256), w, MulDivRound(i + 1, h, 256)});
      }
      break;
    }
    case 2: {
      const BandColours colour(start, end, 155);
      const double dx = (w / 4.0 + w / 2.0) / 155;
      const double dy = (h / 4.0 + h / 2.0) / 155;
      // The ellipses start about a quarter of the size beyond each side so that the first covers
      // the corners: a corner lies at 0.5 of the size from the centre against a half-axis near
      // 0.75, and twice (0.5 / 0.75) squared is 0.89, below 1.
      double l = -w / 4.0, t = -h / 4.0, r = w + w / 4.0 + 4, b = h + h / 4.0 + 4;
      for (int i = 0; i < 156; ++i) {
        l += dx;
        t += dy;
        r -= dx;
        b -= dy;
        c.Brush->Color = colour(i);
        c.Ellipse(Trunc(l), Trunc(t), Trunc(r), Trunc(b));
      }
      break;
    }
    case 3: {
      const BandColours colour(start, end, 255);
      const double dx = (w / 2.0) / 255;
      const double dy = (h / 2.0) / 255;
      double l = 0, t = 0, r = w + 2.0, b = h + 2.0;
      // Painted from the outside in: each rectangle covers the middle of the one before and leaves
      // only a ring of it visible, so the order cannot be reversed.
      for (int i = 0; i < 256; ++i) {
        l += dx;
        t += dy;
        r -= dx;
        b -= dy;
        c.Brush->Color = colour(i);
        c.Rectangle(Trunc(l), Trunc(t), Trunc(r), Trunc(b));
      }
      break;
    }
    case 4: {
      const int n = h / 2;
      const BandColours colour(start, end, n);
      // The loop includes n so that the middle is reached. With h = 5 row 2 is painted twice in
      // the end colour; with h = 4 the pass i = 2 repaints rows 2 and 1, so both middle rows get
      // it. With h = 1, n is 0 and the row takes the start colour.
      for (int i = 0; i <= n; ++i) {
        c.Brush->Color = colour(i);
        c.FillRect({0, i, w, i + 1});
        c.FillRect({0, h - 1 - i, w, h - i});
      }
      break;
    }
    case 5: {
      const int n = w / 2;
      const BandColours colour(start, end, n);
      for (int i = 0; i <= n; ++i) {
        c.Brush->Color = colour(i);
        c.FillRect({i, 0, i + 1, h});
        c.FillRect({w - 1 - i, 0, w - i, h});
      }
      break;
    }
    case 6:
    case 7:
    case 8:
    case 9:
      DiagonalStyle(c, style, BandColours(start, end, 255), w, h);
      break;
    case 10: {
      const BandColours colour(start, end, 255);
      const TPoint centre{w / 2, h / 2};
      // Each pass draws four thin triangles from the centre, one per side, opposite sides running
      // in opposite directions. Neighbouring sides therefore meet in one colour: start at the
      // top-left and bottom-right corners, end at the other two.
      for (int i = 0; i < 256; ++i) {
        const int a0 = MulDivRound(i, w, 255), a1 = MulDivRound(i + 1, w, 255);
        const int b0 = MulDivRound(i, h, 255), b1 = MulDivRound(i + 1, h, 255);
        c.Brush->Color = colour(i);
        c.Polygon({centre, {0, b0}, {0, b1}});
        c.Polygon({centre, {w, h - b0}, {w, h - b1}});
        c.Polygon({centre, {a0, 0}, {a1, 0}});
        c.Polygon({centre, {w - a0, h}, {w - a1, h}});
      }
      break;
    }
    case 11: {
      const BandColours colour(start, end, 255);
      // At i = 0 the four points are the picture's corners. By i = 255 they have moved to (w, h),
      // (0, 0), (w, h), (w, 0), the triangle above the falling diagonal; each polygon is painted
      // over the earlier ones.
      for (int i = 0; i < 256; ++i) {
        const int x = MulDivRound(i, w, 255), y = MulDivRound(i, h, 255);
        c.Brush->Color = colour(i);
        c.Polygon({{x, y}, {0, h - y}, {w, h}, {w, 0}});
      }
      break;
    }
    case 12: {
      const BandColours colour(start, end, 255);
      // Starts as the whole picture; the top-left and bottom-right points then move to the centre,
      // until the figure has shrunk to the diagonal from (0, h) to (w, 0).
      for (int i = 0; i < 256; ++i) {
        const int x = MulDivRound(i, w / 2, 255), y = MulDivRound(i, h / 2, 255);
        c.Brush->Color = colour(i);
        c.Polygon({{x, y}, {0, h}, {w - x, h - y}, {w, 0}});
      }
      break;
    }
    default:
      break;  // the picture stays as it was created
  }
}

}  // namespace

void GradientFillRect(TCanvas& canvas, int style, TColor start, TColor end, const TRect& rect) {
  const int w = rect.right;
  const int h = rect.bottom;
  if (w <= 0 || h <= 0) return;
  // Only the part of the picture that lands on the canvas is kept.
  const TBitmap& dest = canvas.Bitmap();
  const int keepW = std::min(w, dest.Width());
  const int keepH = std::min(h, dest.Height());
  if (keepW <= 0 || keepH <= 0) return;
  TBitmap picture(keepW, keepH);
  // The full w and h are passed, not the kept size, or the gradient would be squeezed into the
  // visible part: with w = 1000 on a bitmap 200 wide, style 0 shows its first fifth. Pen and brush
  // changes stay on the temporary picture's canvas.
  PaintStyle(*picture.Canvas, style, start, end, w, h);
  BitBlt(canvas, 0, 0, keepW, keepH, *picture.Canvas, 0, 0, cmSrcCopy);
}

}  // namespace hlxk
