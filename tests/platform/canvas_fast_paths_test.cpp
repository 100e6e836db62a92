// The canvas's fast paths against the plain rules they stand for: block
// copies (whole rows for unstretched copies, a rule per copy mode) and
// one-pixel pen lines (a running remainder instead of a division per pixel),
// each compared pixel for pixel, pad bytes included, with a straightforward
// per-pixel version of the rule on random inputs.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/canvas.h"
#include "tests/platform/canvas_test_support.h"

namespace hlxk::platform {
namespace {

using testing::Blank;

// The pad byte is the top byte of a stored pixel word and the colour the lower three. The
// reference code writes the pad as 0xFF whatever was there before.
constexpr std::uint32_t kPad = 0xFF000000u;
constexpr std::uint32_t kRgb = 0x00FFFFFFu;

// Gives a colour as the word stored in a bitmap row. ColorToRGB runs first so that system colours
// are resolved before the channels are reordered.
std::uint32_t Mem(TColor c) { return ColorToQRgb(ColorToRGB(c)); }

// --- Block copies -----------------------------------------------------------

std::uint32_t SlowRop3(std::uint8_t code, std::uint32_t P, std::uint32_t S, std::uint32_t D) {
  std::uint32_t r = 0;
  // Each bit of the code answers one combination of inputs: bit i applies where pattern, source
  // and destination equal bits 2, 1 and 0 of i. Code 0xCC has bits 2, 3, 6 and 7 set, exactly
  // those with the source bit on, so the result is S.
  for (int i = 0; i < 8; ++i) {
    if (!(code & (1 << i))) continue;
    r |= ((i & 4) ? P : ~P) & ((i & 2) ? S : ~S) & ((i & 1) ? D : ~D);
  }
  // The inverted terms also set or clear pad bits, so the pad is cut off and written afresh.
  return (r & kRgb) | kPad;
}

// Samples at the middle of each cell. Three cells over two source pixels give 1 * 2 / 6 = 0, 3 * 2
// / 6 = 1 and 5 * 2 / 6 = 1. With equal sizes the result is j itself. Callers must pass a positive
// n.
std::int64_t SourceIndex(std::int64_t j, std::int64_t n, std::int64_t count, bool mirror) {
  std::int64_t k = (2 * j + 1) * count / (2 * n);
  return mirror ? count - 1 - k : k;
}

// The copy rule cell by cell: destination cell j of the box takes source
// cell (2j + 1) * sw / 2dw (mirrored for opposite signs), cells mapped
// outside the source or the clip are left alone.
void SlowBlit(QImage& dst, const TRect& clip, int dx, int dy, int dw, int dh, const QImage& src,
              int sx, int sy, int sw, int sh, TCopyMode rop, bool transparent, TColor key,
              TColor brush) {
  // Returning here also keeps SourceIndex from dividing by zero.
  if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return;
  // Sums and products are done in 64 bits so that origins plus sizes cannot overflow.
  std::int64_t x0 = dx, y0 = dy, w = dw, h = dh, s0x = sx, s0y = sy, swl = sw, shl = sh;
  // Mirroring depends on the signs, so it must be decided before the lines below make the sizes
  // positive. Two negative sizes cancel out.
  const bool mirrorX = (w < 0) != (swl < 0);
  const bool mirrorY = (h < 0) != (shl < 0);
  // A negative size extends to the left of its origin: dx = 5 with dw = -3 becomes x0 = 2 with w =
  // 3.
  if (w < 0) { x0 += w; w = -w; }
  if (h < 0) { y0 += h; h = -h; }
  if (swl < 0) { s0x += swl; swl = -swl; }
  if (shl < 0) { s0y += shl; shl = -shl; }
  const QImage source = src.copy();  // the source as it was before the copy
  for (std::int64_t i = 0; i < h; ++i) {
    const std::int64_t y = y0 + i;
    if (y < clip.top || y >= clip.bottom) continue;
    const std::int64_t syAbs = s0y + SourceIndex(i, h, shl, mirrorY);
    // A cell without a source pixel is skipped, not filled, just like a cell outside the clip.
    if (syAbs < 0 || syAbs >= source.height()) continue;
    for (std::int64_t j = 0; j < w; ++j) {
      const std::int64_t x = x0 + j;
      if (x < clip.left || x >= clip.right) continue;
      const std::int64_t sxAbs = s0x + SourceIndex(j, w, swl, mirrorX);
      if (sxAbs < 0 || sxAbs >= source.width()) continue;
      const std::uint32_t S = reinterpret_cast<const std::uint32_t*>(source.constScanLine(static_cast<int>(syAbs)))[sxAbs];
      std::uint32_t& D = reinterpret_cast<std::uint32_t*>(dst.scanLine(static_cast<int>(y)))[x];
      if (transparent) {
        // The key is compared without the pad byte, because RandomBitmap puts random pads into the
        // source.
        if ((S & kRgb) != (Mem(key) & kRgb)) D = S | kPad;
      } else {
        // The operation code is bits 16 to 23 of the copy mode.
        D = SlowRop3(static_cast<std::uint8_t>(rop >> 16), Mem(brush), S, D);
      }
    }
  }
}

// A bitmap of random pixels with random pad bytes; some pixels are `key`.
std::unique_ptr<TBitmap> RandomBitmap(std::mt19937& rng, int w, int h, TColor key) {
  auto bmp = Blank(w, h);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(bmp->ScanLine(y));
    // About one pixel in four is the key, so transparent copies meet both skipped and drawn cells.
    // The others are full random words, pad byte included.
    for (int x = 0; x < w; ++x) row[x] = rng() % 4 == 0 ? Mem(key) : static_cast<std::uint32_t>(rng());
  }
  return bmp;
}

std::vector<std::uint32_t> Words(const TBitmap& bmp) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < bmp.Height(); ++y) {
    // Rows are read one at a time, so nothing depends on how they lie in memory. Whole words are
    // kept, which makes a wrong pad byte fail the comparison too.
    auto* row = reinterpret_cast<const std::uint32_t*>(bmp.ScanLine(y));
    out.insert(out.end(), row, row + bmp.Width());
  }
  return out;
}

TEST(CanvasFastPaths, BlockCopiesMatchTheCellRuleOnRandomBoxes) {
  // The fixed seed repeats the same sequence on each run, so a trial number from a failure message
  // can be found again.
  std::mt19937 rng(4711);
  // The last two entries are bare numbers, so codes beyond the named modes are compared as well.
  const TCopyMode modes[] = {cmSrcCopy,    cmSrcPaint,   cmSrcAnd,  cmSrcInvert, cmNotSrcCopy,
                             cmSrcErase,   cmMergePaint, cmPatCopy, cmPatPaint,  cmMergeCopy,
                             cmBlackness,  cmWhiteness,  cmDstInvert, 0x00B8074A, 0x00E20746};
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int trial = 0; trial < 600; ++trial) {
    const TColor key = pick(0, 3) == 0 ? clBlack : RGB(pick(0, 255), pick(0, 255), pick(0, 255));
    auto dst = RandomBitmap(rng, pick(1, 30), pick(1, 20), key);
    const bool sameBitmap = pick(0, 7) == 0;
    auto own = RandomBitmap(rng, pick(1, 24), pick(1, 16), key);
    TBitmap& src = sameBitmap ? *dst : *own;
    TCanvas& c = *dst->Canvas;
    c.Brush->Color = RGB(pick(0, 255), pick(0, 255), pick(0, 255));
    const TRect clip = c.ClipRect();
    const bool transparent = !sameBitmap && pick(0, 4) == 0;
    const bool stretched = pick(0, 1) == 0;
    int dx = pick(-10, dst->Width() + 2), dy = pick(-10, dst->Height() + 2);
    int sw = src.Width(), sh = src.Height(), sx = 0, sy = 0;
    // StretchDraw takes no source box, so a transparent trial has to use the whole source. The
    // other trials may start before it, run past it or have a negative size.
    if (!transparent) {
      sx = pick(-5, src.Width());
      sy = pick(-5, src.Height());
      sw = pick(1, src.Width() + 5) * (pick(0, 5) == 0 ? -1 : 1);
      sh = pick(1, src.Height() + 5) * (pick(0, 5) == 0 ? -1 : 1);
    }
    // Unstretched trials take the source size with its sign, so they exercise the equal-size copy
    // without mirroring.
    int dw = stretched ? pick(1, 40) * (pick(0, 4) == 0 ? -1 : 1) : sw;
    int dh = stretched ? pick(1, 30) * (pick(0, 4) == 0 ? -1 : 1) : sh;
    const TCopyMode mode = modes[pick(0, static_cast<int>(std::size(modes)) - 1)];

    // The deep copy has to be made before the canvas draws, or both versions would not start from
    // the same pixels.
    QImage expected = dst->Image().copy();
    SlowBlit(expected, clip, dx, dy, dw, dh, src.Image(), sx, sy, sw, sh, mode, transparent, key,
             c.Brush->Color);
    if (transparent) {
      src.Transparent = true;
      src.SetTransparentColor(key);
      // The box is built from its origin and size; a negative dw puts the right edge before the
      // left one, which asks for a mirrored picture.
      c.StretchDraw({dx, dy, dx + dw, dy + dh}, src);
    } else {
      StretchBlt(c, dx, dy, dw, dh, *src.Canvas, sx, sy, sw, sh, mode);
    }
    // The expected image goes back into a TBitmap so that Words reads both sides in the same way.
    TBitmap want;
    want.SetImage(expected);
    ASSERT_EQ(Words(*dst), Words(want))
        << "trial " << trial << " mode " << std::hex << mode << std::dec << " box " << dx << ","
        << dy << " " << dw << "x" << dh << " from " << sx << "," << sy << " " << sw << "x" << sh
        << (transparent ? " transparent" : "") << (sameBitmap ? " same bitmap" : "");
  }
}

// --- One-pixel pen lines ------------------------------------------------------

std::uint32_t SlowRop2(TPenMode mode, std::uint32_t p, std::uint32_t d) {
  std::uint32_t r = p;
  switch (mode) {
    case pmCopy: r = p; break;
    case pmXor: r = p ^ d; break;
    case pmNot: r = ~d; break;
    case pmMerge: r = p | d; break;
    case pmMask: r = p & d; break;
    case pmNotXor: r = ~(p ^ d); break;
    // A mode added to the trials but not here fails the test instead of being compared against
    // plain copying.
    default: ADD_FAILURE() << "mode not in the test's table"; break;
  }
  return (r & kRgb) | kPad;
}

// The line rule: major step i of n sets the pixel at minor offset
// (2 i minorLen + n) div 2n, the last point left out; dash cells by the
// phase carried over the segments, gaps in the solid brush's colour.
void SlowPolyline(QImage& img, const TRect& clip, const std::vector<TPoint>& pts, const TPen& pen,
                  const TBrush& brush, std::span<const int> pattern) {
  // Spreads the run lengths into one flag per pixel, dashes at even indices and gaps at odd ones:
  // {3, 3} becomes three on and three off. The longest patterns used below have 24 cells, within
  // the 32 available.
  bool on[32] = {};
  int patLen = 0;
  for (size_t k = 0; k < pattern.size(); ++k)
    for (int j = 0; j < pattern[k] && patLen < 32; ++j) on[patLen++] = (k % 2 == 0);
  int phase = 0;
  for (size_t s = 0; s + 1 < pts.size(); ++s) {
    const std::int64_t x0 = pts[s].x, y0 = pts[s].y, x1 = pts[s + 1].x, y1 = pts[s + 1].y;
    const std::int64_t dx = x1 - x0, dy = y1 - y0;
    const std::int64_t adx = std::llabs(dx), ady = std::llabs(dy);
    // A segment without length draws nothing and leaves the phase alone; it would also make the
    // division by 2n below a division by zero.
    if (adx == 0 && ady == 0) continue;
    const bool xMajor = adx >= ady;
    const std::int64_t n = xMajor ? adx : ady;
    const std::int64_t minorLen = xMajor ? ady : adx;
    const int ms = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int mis = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const int start = phase;
    // The phase moves on by the full length before any clipping, so pixels outside the bitmap
    // still use up their part of the pattern. In a pattern of 24, a start of 20 and a length of 10
    // give 6 for the next segment.
    if (patLen > 0) phase = static_cast<int>((start + n) % patLen);
    for (std::int64_t i = 0; i < n; ++i) {
      const std::int64_t major = (xMajor ? x0 : y0) + ms * i;
      // For a length of 4 and a minor length of 1 the offsets are 4/8, 6/8, 8/8 and 10/8, that is
      // 0, 0, 1, 1: the line steps over halfway along. Working on the length and applying the sign
      // afterwards makes both directions round alike.
      const std::int64_t minor = (xMajor ? y0 : x0) + mis * ((2 * i * minorLen + n) / (2 * n));
      const std::int64_t x = xMajor ? major : minor, y = xMajor ? minor : major;
      if (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom) continue;
      std::uint32_t colour = Mem(pen.Color);
      if (patLen > 0 && !on[(start + i) % patLen]) {
        // Without a solid brush a gap leaves the page as it is; with one, the gap colour goes
        // through the pen mode like a dash.
        if (brush.Style != bsSolid) continue;
        colour = Mem(brush.Color);
      }
      std::uint32_t& d = reinterpret_cast<std::uint32_t*>(img.scanLine(static_cast<int>(y)))[x];
      d = SlowRop2(pen.Mode, colour, d);
    }
  }
}

TEST(CanvasFastPaths, OnePixelLinesMatchTheStepRuleOnRandomPolylines) {
  std::mt19937 rng(1234);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  struct Style {
    TPenStyle style;
    std::vector<int> pattern;
  };
  // Each pen style is paired with the run lengths that the canvas must use for it, in pixels.
  const Style styles[] = {{psSolid, {}}, {psDash, {18, 6}}, {psDot, {3, 3}},
                          {psDashDot, {9, 6, 3, 6}}, {psDashDotDot, {9, 3, 3, 3, 3, 3}}};
  // pmCopy stands twice to be picked twice as often as any other mode.
  const TPenMode modes[] = {pmCopy, pmCopy, pmXor, pmNot, pmMerge, pmMask, pmNotXor};
  for (int trial = 0; trial < 400; ++trial) {
    auto bmp = RandomBitmap(rng, pick(1, 60), pick(1, 50), clBlack);
    TCanvas& c = *bmp->Canvas;
    const Style& st = styles[pick(0, 4)];
    c.Pen->Style = st.style;
    // Widths 0 and 1 are held to the same rule.
    c.Pen->Width = pick(0, 1);
    c.Pen->Mode = modes[pick(0, static_cast<int>(std::size(modes)) - 1)];
    c.Pen->Color = RGB(pick(0, 255), pick(0, 255), pick(0, 255));
    c.Brush->Style = pick(0, 1) ? bsSolid : bsClear;
    c.Brush->Color = RGB(pick(0, 255), pick(0, 255), pick(0, 255));
    const TRect clip = c.ClipRect();
    std::vector<TPoint> pts;
    const int n = pick(2, 8);
    // About one trial in six has corners up to 100000 away, so most of a line is clipped and the
    // running remainder has to start correctly in the middle of it.
    const int far = pick(0, 5) == 0 ? 100000 : 80;
    for (int i = 0; i < n; ++i) pts.push_back({pick(-far / 4, far), pick(-far / 4, far)});

    QImage expected = bmp->Image().copy();
    SlowPolyline(expected, clip, pts, *c.Pen, *c.Brush, st.pattern);
    c.Polyline(pts);
    TBitmap want;
    want.SetImage(expected);
    ASSERT_EQ(Words(*bmp), Words(want)) << "trial " << trial;
  }
}

}  // namespace
}  // namespace hlxk::platform
