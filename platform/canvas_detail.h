// Helpers shared by the canvas's source files; not for use outside them.
#pragma once

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <span>

#include "platform/canvas.h"

namespace hlxk::platform::canvas_detail {

// A colour as it lies in a row (0xFFRRGGBB), system colours resolved.
inline std::uint32_t MemColour(TColor c) { return ColorToQRgb(ColorToRGB(c)); }

inline constexpr std::uint32_t kPad = 0xFF000000u;
inline constexpr std::uint32_t kRgbMask = 0x00FFFFFFu;

// The pen's binary raster operation on the colour bits; the pad stays 0xFF.
inline std::uint32_t Rop2(TPenMode mode, std::uint32_t p, std::uint32_t d) {
  std::uint32_t r;
  switch (mode) {
    case pmBlack: r = 0; break;
    case pmWhite: r = kRgbMask; break;
    case pmNop: r = d; break;
    case pmNot: r = ~d; break;
    case pmCopy: r = p; break;
    case pmNotCopy: r = ~p; break;
    case pmMergePenNot: r = p | ~d; break;
    case pmMaskPenNot: r = p & ~d; break;
    case pmMergeNotPen: r = ~p | d; break;
    case pmMaskNotPen: r = ~p & d; break;
    case pmMerge: r = p | d; break;
    case pmNotMerge: r = ~(p | d); break;
    case pmMask: r = p & d; break;
    case pmNotMask: r = ~(p & d); break;
    case pmXor: r = p ^ d; break;
    case pmNotXor: r = ~(p ^ d); break;
    default: r = p; break;
  }
  return (r & kRgbMask) | kPad;
}

// The same operation as a composition mode of the painter.
QPainter::CompositionMode CompositionFor(TPenMode mode);

// Hatch patterns: 8 x 8 cells repeating from the bitmap origin.
bool HatchBit(TBrushStyle style, int x, int y);
// The brush as the painter draws it (Qt::NoBrush for a clear brush);
// `pattern` is the image of the brush's bitmap, or null.
QBrush MakeQBrush(const TBrush& brush, const QImage* pattern);

// Dash patterns of the one-pixel pen (on, off, on, off … in pixels); empty
// for solid.
std::span<const int> DashPattern(TPenStyle style);

// A colour for the painter.
inline QColor QtColour(TColor c) { return QColor::fromRgb(MemColour(c)); }

}  // namespace hlxk::platform::canvas_detail
