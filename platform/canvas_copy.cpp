// Block copies: Draw, StretchDraw, CopyRect, BitBlt and StretchBlt with the
// ternary raster operations, transparent drawing, and alpha pictures.
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "platform/canvas_detail.h"

namespace hlxk::platform {

using namespace canvas_detail;

namespace {

// The raster operation's result for pattern P, source S, destination D: bit
// i of the code answers the inputs (P, S, D) = bits 2, 1, 0 of i.
std::uint32_t Rop3(std::uint8_t code, std::uint32_t P, std::uint32_t S, std::uint32_t D) {
  std::uint32_t r;
  switch (code) {
    case 0xCC: r = S; break;
    case 0xEE: r = S | D; break;
    case 0x88: r = S & D; break;
    case 0x66: r = S ^ D; break;
    case 0x33: r = ~S; break;
    case 0x44: r = S & ~D; break;
    case 0x11: r = ~(S | D); break;
    case 0xBB: r = ~S | D; break;
    case 0x55: r = ~D; break;
    case 0xAA: r = D; break;
    case 0x00: r = 0; break;
    case 0xFF: r = ~0u; break;
    case 0xF0: r = P; break;
    case 0xC0: r = P & S; break;
    case 0x5A: r = P ^ D; break;
    case 0xFB: r = P | ~S | D; break;
    default:
      r = 0;
      for (int i = 0; i < 8; ++i) {
        if (!(code & (1 << i))) continue;
        r |= ((i & 4) ? P : ~P) & ((i & 2) ? S : ~S) & ((i & 1) ? D : ~D);
      }
      break;
  }
  return (r & kRgbMask) | kPad;
}

// Source index of destination cell j of n when `count` source cells are
// spread over n (nearest cell centre), mirrored on request.
inline std::int64_t SourceIndex(std::int64_t j, std::int64_t n, std::int64_t count, bool mirror) {
  std::int64_t k = (2 * j + 1) * count / (2 * n);
  return mirror ? count - 1 - k : k;
}


// Where a block copy reads and writes, after clipping (see TCanvas::Blit).
struct BlitArea {
  std::int64_t x0, y0, w, h;          // destination box
  std::int64_t s0x, s0y, sw, sh;      // source box
  bool mirrorX, mirrorY;
  std::int64_t srcL, srcT, srcR, srcB;    // the part of the source that exists
  std::int64_t colLo, colHi, rowLo, rowHi;  // destination cells within the clip
  std::int64_t offX, offY;            // where the source image starts in source space
};

// Applies op(S, D) to every destination cell of the area that maps to an
// existing source cell. An unstretched, unmirrored copy walks whole rows
// (the loop the compiler turns into vector code); a stretched or mirrored
// one looks its columns up in a table made once.
template <class RowOf, class Op>
void BlitRows(const BlitArea& a, const QImage& src, RowOf rowOf, Op op) {
  const bool straight = !a.mirrorX && a.w == a.sw;
  std::int64_t jLo = a.colLo, jHi = a.colHi;
  std::vector<int> cols;
  if (straight) {
    jLo = std::max(jLo, a.srcL - a.s0x);
    jHi = std::min(jHi, a.srcR - a.s0x);
    if (jLo >= jHi) return;
  } else {
    cols.resize(static_cast<size_t>(a.colHi - a.colLo));
    for (std::int64_t j = a.colLo; j < a.colHi; ++j) {
      std::int64_t sxAbs = a.s0x + SourceIndex(j, a.w, a.sw, a.mirrorX);
      cols[static_cast<size_t>(j - a.colLo)] =
          sxAbs < a.srcL || sxAbs >= a.srcR ? -1 : static_cast<int>(sxAbs - a.offX);
    }
  }
  for (std::int64_t i = a.rowLo; i < a.rowHi; ++i) {
    std::int64_t syAbs = a.s0y + SourceIndex(i, a.h, a.sh, a.mirrorY);
    if (syAbs < a.srcT || syAbs >= a.srcB) continue;
    auto srow = reinterpret_cast<const std::uint32_t*>(src.constScanLine(static_cast<int>(syAbs - a.offY)));
    std::uint32_t* drow = rowOf(static_cast<int>(a.y0 + i));
    if (straight) {
      const std::uint32_t* s = srow + (a.s0x + jLo - a.offX);
      std::uint32_t* d = drow + (a.x0 + jLo);
      const std::int64_t n = jHi - jLo;
      for (std::int64_t k = 0; k < n; ++k) d[k] = op(s[k], d[k]);
      continue;
    }
    for (std::int64_t j = a.colLo; j < a.colHi; ++j) {
      int scol = cols[static_cast<size_t>(j - a.colLo)];
      if (scol < 0) continue;
      std::uint32_t& D = drow[a.x0 + j];
      D = op(srow[scol], D);
    }
  }
}

}  // namespace

void TCanvas::Blit(int dx, int dy, int dw, int dh, const QImage& srcImage, int sx, int sy, int sw,
                   int sh, TCopyMode rop, bool transparent, TColor key) {
  if (dw == 0 || dh == 0 || sw == 0 || sh == 0 || srcImage.isNull()) return;
  if (owner_.image_.isNull()) return;
  std::int64_t x0 = dx, y0 = dy, w = dw, h = dh, s0x = sx, s0y = sy, swl = sw, shl = sh;
  bool mirrorX = (w < 0) != (swl < 0);
  bool mirrorY = (h < 0) != (shl < 0);
  if (w < 0) { x0 += w; w = -w; }
  if (h < 0) { y0 += h; h = -h; }
  if (swl < 0) { s0x += swl; swl = -swl; }
  if (shl < 0) { s0y += shl; shl = -shl; }

  // The part of the source that exists; cells mapped outside it are left
  // alone in the destination.
  std::int64_t srcL = std::max<std::int64_t>(s0x, 0);
  std::int64_t srcT = std::max<std::int64_t>(s0y, 0);
  std::int64_t srcR = std::min<std::int64_t>(s0x + swl, srcImage.width());
  std::int64_t srcB = std::min<std::int64_t>(s0y + shl, srcImage.height());
  if (srcL >= srcR || srcT >= srcB) return;

  TRect c = Clip();
  std::int64_t colLo = std::max<std::int64_t>(0, c.left - x0);
  std::int64_t colHi = std::min<std::int64_t>(w, c.right - x0);
  std::int64_t rowLo = std::max<std::int64_t>(0, c.top - y0);
  std::int64_t rowHi = std::min<std::int64_t>(h, c.bottom - y0);
  if (colLo >= colHi || rowLo >= rowHi) return;

  // Copying within one bitmap reads from a copy of the source part.
  QImage own;
  const QImage* src = &srcImage;
  std::int64_t offX = 0, offY = 0;
  if (srcImage.constBits() == owner_.image_.constBits()) {
    own = srcImage.copy(QRect(static_cast<int>(srcL), static_cast<int>(srcT),
                              static_cast<int>(srcR - srcL), static_cast<int>(srcB - srcT)));
    src = &own;
    offX = srcL;
    offY = srcT;
  }

  const std::uint8_t code = static_cast<std::uint8_t>((rop >> 16) & 0xFF);
  const std::uint32_t P = MemColour(brush_.Color);
  const std::uint32_t keyMem = MemColour(key) & kRgbMask;
  const BlitArea area{x0, y0, w, h, s0x, s0y, swl, shl, mirrorX, mirrorY,
                      srcL, srcT, srcR, srcB, colLo, colHi, rowLo, rowHi, offX, offY};
  auto rows = [&](auto op) { BlitRows(area, *src, [this](int y) { return Row(y); }, op); };
  if (transparent) {
    rows([keyMem](std::uint32_t S, std::uint32_t D) { return (S & kRgbMask) != keyMem ? S | kPad : D; });
    return;
  }
  // The usual copy modes with their rule spelled out, so that the row loops
  // have no per-pixel dispatch; the rest through the general rule.
  switch (code) {
    case 0xCC: rows([](std::uint32_t S, std::uint32_t) { return S | kPad; }); return;
    case 0xEE: rows([](std::uint32_t S, std::uint32_t D) { return S | D | kPad; }); return;
    case 0x88: rows([](std::uint32_t S, std::uint32_t D) { return (S & D) | kPad; }); return;
    case 0x66: rows([](std::uint32_t S, std::uint32_t D) { return ((S ^ D) & kRgbMask) | kPad; }); return;
    case 0x33: rows([](std::uint32_t S, std::uint32_t) { return ~S | kPad; }); return;
    default:
      rows([code, P](std::uint32_t S, std::uint32_t D) { return Rop3(code, P, S, D); });
      return;
  }
}

void TCanvas::Draw(int x, int y, const TBitmap& source) {
  if (source.Empty()) return;
  Blit(x, y, source.Width(), source.Height(), source.image_, 0, 0, source.Width(), source.Height(),
       CopyMode, source.Transparent, source.TransparentColor());
}

void TCanvas::StretchDraw(const TRect& dest, const TBitmap& source) {
  if (source.Empty()) return;
  Blit(dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top, source.image_, 0, 0,
       source.Width(), source.Height(), CopyMode, source.Transparent, source.TransparentColor());
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect) {
  Blit(dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top, source.owner_.image_,
       sourceRect.left, sourceRect.top, sourceRect.right - sourceRect.left,
       sourceRect.bottom - sourceRect.top, CopyMode, false, clBlack);
}

void TCanvas::DrawImage(int x, int y, const QImage& image) {
  if (image.isNull()) return;
  if (QPainter* p = Painter()) {
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->drawImage(QPoint(x, y), image);
  }
}

void TCanvas::StretchDrawImage(const TRect& dest, const QImage& image) {
  if (image.isNull()) return;
  const long long l = std::min(dest.left, dest.right), r = std::max(dest.left, dest.right);
  const long long t = std::min(dest.top, dest.bottom), b = std::max(dest.top, dest.bottom);
  if (r == l || b == t) return;
  QPainter* p = Painter();
  if (p == nullptr) return;
  p->setCompositionMode(QPainter::CompositionMode_SourceOver);
  // A box that an int rectangle holds is drawn as it is; a larger one (far
  // coordinates from a document) is cut to the bitmap first, with the part
  // of the picture that falls there.
  constexpr long long kPlain = 1 << 24;
  if (l > -kPlain && t > -kPlain && r < kPlain && b < kPlain) {
    p->drawImage(QRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l), static_cast<int>(b - t)),
                 image);
    return;
  }
  const QRectF target(static_cast<double>(l), static_cast<double>(t), static_cast<double>(r - l),
                      static_cast<double>(b - t));
  const QRectF visible = target.intersected(QRectF(0, 0, owner_.Width(), owner_.Height()));
  if (visible.isEmpty()) return;
  const double sx = image.width() / target.width(), sy = image.height() / target.height();
  const QRectF source((visible.left() - target.left()) * sx, (visible.top() - target.top()) * sy,
                      visible.width() * sx, visible.height() * sy);
  p->drawImage(visible, image, source);
}

void BitBlt(TCanvas& dest, int x, int y, int w, int h, const TCanvas& source, int sx, int sy,
            TCopyMode rop) {
  StretchBlt(dest, x, y, w, h, source, sx, sy, w, h, rop);
}

void StretchBlt(TCanvas& dest, int x, int y, int w, int h, const TCanvas& source, int sx, int sy,
                int sw, int sh, TCopyMode rop) {
  dest.Blit(x, y, w, h, source.owner_.image_, sx, sy, sw, sh, rop, false, clBlack);
}

}  // namespace hlxk::platform
