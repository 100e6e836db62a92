// Colours, pen/brush/font state, the canvas's painter, clipping and pixels.
#include <QColor>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cwchar>

#include "platform/canvas.h"
#include "platform/canvas_detail.h"

namespace hlxk::platform {

using namespace canvas_detail;

// ---------------------------------------------------------------------------
// Colours

namespace {

// Fixed values of the system colours (the classic blue desktop theme).
constexpr TColor kSystemColours[] = {
    RGB(212, 208, 200),  // scroll bar
    RGB(0, 78, 152),     // desktop
    RGB(0, 84, 227),     // active caption
    RGB(122, 150, 223),  // inactive caption
    RGB(255, 255, 255),  // menu
    RGB(255, 255, 255),  // window
    RGB(0, 0, 0),        // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(255, 255, 255),  // caption text
    RGB(212, 208, 200),  // active border
    RGB(212, 208, 200),  // inactive border
    RGB(128, 128, 128),  // application work space
    RGB(49, 106, 197),   // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(236, 233, 216),  // button face
    RGB(172, 168, 153),  // button shadow
    RGB(172, 168, 153),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(216, 228, 248),  // inactive caption text
    RGB(255, 255, 255),  // button highlight
    RGB(113, 111, 100),  // 3D dark shadow
    RGB(241, 239, 226),  // 3D light
    RGB(0, 0, 0),        // info text
    RGB(255, 255, 225),  // info background
};

// The index is built of bits: 1 adds red, 2 green and 4 blue at half strength, and 8 makes the
// colour full. The greys break the rule, with the lighter one at 7 and the darker at 8. Both
// palette functions below hand out or take these positions, so the order must stay.
constexpr TColor kPalette16[16] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
};

// a*b/c rounded half away from zero, as the platform's multiply-divide.
int MulDiv(int a, int b, int c) {
  // The product of two ints can pass 32 bits, so it is formed in 64. c must not be zero, since it
  // becomes the divisor.
  long long p = static_cast<long long>(a) * b;
  long long q = c;
  bool negative = (p < 0) != (q < 0);
  p = std::llabs(p);
  q = std::llabs(q);
  // Half the divisor is added to the magnitudes and the sign comes back last, so negative values
  // round like positive ones. MulDiv(-13, 72, 96) gives (936 + 48) / 96 = 10, so -10.
  long long r = (p + q / 2) / q;
  return static_cast<int>(negative ? -r : r);
}

// n pixels of one colour from p on. The C library's wide-character fill
// writes 32-bit units with the widest stores the processor has.
void FillPixels(std::uint32_t* p, size_t n, std::uint32_t colour) {
  // Where wchar_t has another size, wmemset would not write whole pixels, so the plain fill takes
  // over.
  if constexpr (sizeof(wchar_t) == sizeof(std::uint32_t)) {
    std::wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(colour), n);
  } else {
    std::fill(p, p + n, colour);
  }
}

}  // namespace

TColor ColorToRGB(TColor c) {
  auto u = static_cast<std::uint32_t>(c);
  // A top byte of FF marks a system colour whose index is the low byte: 0xFF00000F is entry 15,
  // the button face. Indexes past the table give black. Any other top byte is dropped, so a colour
  // already resolved passes through unchanged.
  if ((u & 0xFF000000u) == 0xFF000000u) {
    unsigned index = u & 0xFFu;
    if (index < std::size(kSystemColours)) return kSystemColours[index];
    return clBlack;
  }
  return static_cast<TColor>(u & 0x00FFFFFFu);
}

QColor ColorToQColor(TColor c) { return QColor::fromRgb(ColorToQRgb(c)); }

TColor QColorToColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

QRgb ColorToQRgb(TColor c) {
  c = ColorToRGB(c);
  // The channels are taken apart and joined again, so the byte orders of the two colour types need
  // not agree.
  return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

TColor QRgbToColor(QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

TColor SystemPalette16(int index) {
  if (index < 0 || index > 15) return clWhite;
  return kPalette16[index];
}

// Picks the entry with the smallest squared distance over the three channels. RGB(200, 0, 0) is 72
// * 72 = 5184 from entry 1 but 55 * 55 = 3025 from entry 9, so 9 wins.
int NearestSystemPalette16(TColor c) {
  c = ColorToRGB(c);
  int best = 0;
  long best_d = -1;
  for (int i = 0; i < 16; ++i) {
    long dr = GetRValue(c) - GetRValue(kPalette16[i]);
    long dg = GetGValue(c) - GetGValue(kPalette16[i]);
    long db = GetBValue(c) - GetBValue(kPalette16[i]);
    long d = dr * dr + dg * dg + db * db;
    // A negative best_d means nothing has been compared yet. The strict comparison keeps the lower
    // index on a tie: RGB(64, 0, 0) lies equally far from entries 0 and 1 and gives 0.
    if (best_d < 0 || d < best_d) {
      best_d = d;
      best = i;
    }
  }
  return best;
}

// ---------------------------------------------------------------------------
// Font size

int TFont::Size() const { return -MulDiv(Height, 72, kPixelsPerInch); }

// A size in points is kept as a negative height, which QtFontOf takes as the pixel size itself; a
// positive height would mean the whole cell. At 96 pixels per inch, 9 points become -12.
void TFont::SetSize(int points) { Height = -MulDiv(points, kPixelsPerInch, 72); }

AnsiString TFont::DefaultName() { return "宋体"_gbk; }

// ---------------------------------------------------------------------------
// Shared helpers

namespace canvas_detail {

// All modes but pmCopy and pmNop map to bitwise operations on the stored pixels. Unlisted modes
// draw like pmCopy.
QPainter::CompositionMode CompositionFor(TPenMode mode) {
  switch (mode) {
    case pmBlack: return QPainter::RasterOp_ClearDestination;
    case pmWhite: return QPainter::RasterOp_SetDestination;
    case pmNop: return QPainter::CompositionMode_Destination;
    case pmNot: return QPainter::RasterOp_NotDestination;
    case pmNotCopy: return QPainter::RasterOp_NotSource;
    case pmMergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case pmMaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case pmMergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    case pmMaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case pmMerge: return QPainter::RasterOp_SourceOrDestination;
    case pmNotMerge: return QPainter::RasterOp_NotSourceAndNotDestination;
    case pmMask: return QPainter::RasterOp_SourceAndDestination;
    case pmNotMask: return QPainter::RasterOp_NotSourceOrNotDestination;
    case pmXor: return QPainter::RasterOp_SourceXorDestination;
    case pmNotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case pmCopy:
    default: return QPainter::CompositionMode_SourceOver;
  }
}

// Tells whether a hatch line covers the pixel, in a cell of 8 by 8 that repeats from the origin.
// MakeQBrush and BrushPixel both ask here, so painter fills and direct fills share one pattern.
bool HatchBit(TBrushStyle style, int x, int y) {
  // The mask also works left of and above the origin: -1 & 7 is 7, so the pattern runs on across
  // zero without a jump.
  int cx = x & 7;
  int cy = y & 7;
  switch (style) {
    case bsHorizontal: return cy == 7;
    case bsVertical: return cx == 4;
    case bsFDiagonal: return cx == cy;
    case bsBDiagonal: return cx == 7 - cy;
    case bsCross: return cy == 7 || cx == 4;
    case bsDiagCross: return cx == cy || cx == 7 - cy;
    default: return false;
  }
}

// A usable pattern image wins over the style, even over bsClear.
QBrush MakeQBrush(const TBrush& brush, const QImage* pattern) {
  if (pattern != nullptr && !pattern->isNull()) return QBrush(*pattern);
  switch (brush.Style) {
    case bsSolid: return QBrush(QtColour(brush.Color));
    case bsClear: return QBrush(Qt::NoBrush);
    default: break;
  }
  QImage cell(8, 8, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels. The ones no hatch line sets must be transparent, so that
  // the background shows between the lines.
  cell.fill(Qt::transparent);
  QRgb c = MemColour(brush.Color);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (HatchBit(brush.Style, x, y)) cell.setPixel(x, y, c);
  return QBrush(cell);
}

// The spans point into static arrays and stay valid after the return. An empty span means the
// style has no dashes.
std::span<const int> DashPattern(TPenStyle style) {
  static constexpr int kDash[] = {18, 6};
  static constexpr int kDot[] = {3, 3};
  static constexpr int kDashDot[] = {9, 6, 3, 6};
  static constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};
  switch (style) {
    case psDash: return kDash;
    case psDot: return kDot;
    case psDashDot: return kDashDot;
    case psDashDotDot: return kDashDotDot;
    default: return {};
  }
}

}  // namespace canvas_detail

// ---------------------------------------------------------------------------
// Canvas: life, painter, clip, pixels, brush pixels

TCanvas::TCanvas(TBitmap& owner)
    : Pen(&pen_), Brush(&brush_), Font(&font_), owner_(owner) {}

// The painter works on the owner's image, so it has to be ended while that image still exists.
TCanvas::~TCanvas() { EndPainter(); }

// Opens the painter at the first need and keeps it for later calls, so settings made by one
// drawing method are still there for the next. The result is null when there is no image or the
// painter cannot start; callers must test it.
QPainter* TCanvas::Painter() {
  if (painter_) return painter_.get();
  if (owner_.image_.isNull()) return nullptr;
  auto p = std::make_unique<QPainter>();
  if (!p->begin(&owner_.image_)) return nullptr;
  // These hints have to follow begin(), which resets the painter's settings.
  p->setRenderHint(QPainter::Antialiasing, false);
  p->setRenderHint(QPainter::TextAntialiasing, false);
  p->setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter_ = std::move(p);
  return painter_.get();
}

void TCanvas::EndPainter() {
  if (!painter_) return;
  painter_->end();
  painter_.reset();
}

// The mode stays on the kept painter until another is set; TextOut therefore sets its own.
void TCanvas::ApplyPenMode(QPainter& p) const { p.setCompositionMode(CompositionFor(pen_.Mode)); }

// Bitwise pen modes can change the kPad bits of the pixels they touch. This sets them again around
// the drawn area; pmCopy needs no such repair.
void TCanvas::FixPad(const QRectF& bounds) {
  if (pen_.Mode == pmCopy) return;
  TRect c = Clip();
  // Rounding outwards plus two pixels covers strokes that spill over the bounds. A left edge of
  // 3.5 starts at 1, and a right edge of 10.2 ends before 13, both cut to the image.
  int l = std::max(c.left, static_cast<int>(std::floor(bounds.left())) - 2);
  int t = std::max(c.top, static_cast<int>(std::floor(bounds.top())) - 2);
  int r = std::min(c.right, static_cast<int>(std::ceil(bounds.right())) + 2);
  int b = std::min(c.bottom, static_cast<int>(std::ceil(bounds.bottom())) + 2);
  for (int y = t; y < b; ++y) {
    std::uint32_t* row = Row(y);
    for (int x = l; x < r; ++x) row[x] |= kPad;
  }
}

TRect TCanvas::Clip() const { return TRect{0, 0, owner_.Width(), owner_.Height()}; }

// y must lie inside the image. The call may end the painter, so a pointer got from Painter()
// earlier must be fetched again afterwards.
std::uint32_t* TCanvas::Row(int y) {
  // A shared image would be copied by the write access; the painter must
  // not keep drawing into the old copy.
  if (!owner_.image_.isDetached()) EndPainter();
  return reinterpret_cast<std::uint32_t*>(owner_.image_.scanLine(y));
}

TRect TCanvas::ClipRect() const { return Clip(); }

TColor TCanvas::Pixels(int x, int y) const {
  TRect c = Clip();
  if (x < c.left || x >= c.right || y < c.top || y >= c.bottom) return clInvalid;
  // The const access reads a shared image without copying it, so the painter can stay open.
  auto row = reinterpret_cast<const std::uint32_t*>(owner_.image_.constScanLine(y));
  return QRgbToColor(row[x]);
}

void TCanvas::SetPixel(int x, int y, TColor colour) {
  TRect c = Clip();
  if (x < c.left || x >= c.right || y < c.top || y >= c.bottom) return;
  Row(y)[x] = MemColour(colour);
}

// Returns false where the brush leaves the pixel alone, and out is then not set. A brush bitmap
// goes before the style and is tiled from the canvas origin.
bool TCanvas::BrushPixel(int x, int y, std::uint32_t& out) const {
  if (brush_.Bitmap != nullptr && !brush_.Bitmap->Empty()) {
    const QImage& img = brush_.Bitmap->image_;
    int bx = x % img.width();
    int by = y % img.height();
    // The remainder keeps the sign of x: for a width of 8, -1 % 8 is -1 and becomes column 7.
    if (bx < 0) bx += img.width();
    if (by < 0) by += img.height();
    out = reinterpret_cast<const std::uint32_t*>(img.constScanLine(by))[bx] | kPad;
    return true;
  }
  switch (brush_.Style) {
    case bsSolid: out = MemColour(brush_.Color); return true;
    case bsClear: return false;
    default:
      if (!HatchBit(brush_.Style, x, y)) return false;
      out = MemColour(brush_.Color);
      return true;
  }
}

void TCanvas::FillSpanWithBrush(int x0, int x1, int y, bool usePenMode) {
  FillBoxWithBrush(x0, y, x1, y + 1, usePenMode);
}

void TCanvas::FillBoxWithBrush(int l, int t, int r, int b, bool usePenMode) {
  // Leaving before Row() spares a shared image the copy when nothing would be drawn.
  if (brush_.Style == bsClear && (brush_.Bitmap == nullptr || brush_.Bitmap->Empty())) return;
  const TRect c = Clip();
  t = std::max(t, c.top);
  b = std::min(b, c.bottom);
  l = std::max(l, c.left);
  r = std::min(r, c.right);
  // Row() below needs a valid line, which an empty box or an empty image does not have.
  if (t >= b || l >= r) return;
  // The rows are reached from the first one's address: one detach check.
  auto* first = reinterpret_cast<std::uint8_t*>(Row(t));
  const qsizetype stride = owner_.image_.bytesPerLine();
  const TPenMode mode = usePenMode ? pen_.Mode : pmCopy;
  const bool plain = (brush_.Bitmap == nullptr || brush_.Bitmap->Empty()) && brush_.Style == bsSolid;
  const std::uint32_t solid = MemColour(brush_.Color);
  for (int y = t; y < b; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(first + (y - t) * stride);
    if (plain && mode == pmCopy) {
      FillPixels(row + l, static_cast<size_t>(r - l), solid);
      continue;
    }
    for (int x = l; x < r; ++x) {
      std::uint32_t colour;
      // Gaps in a hatch keep the old pixel in every pen mode, as Rop2 is not reached for them.
      if (!BrushPixel(x, y, colour)) continue;
      row[x] = Rop2(mode, colour, row[x]);
    }
  }
}

// Fills runs whose x1 is the last pixel, not the one after it. The pen mode plays no part here.
void TCanvas::FillRuns(std::span<const TPixelRun> runs) {
  const bool plain = (brush_.Bitmap == nullptr || brush_.Bitmap->Empty()) && brush_.Style == bsSolid;
  if (!plain) {
    for (const TPixelRun& run : runs) FillRect(TRect{run.x0, run.y, run.x1 + 1, run.y + 1});
    return;
  }
  // One clip and one detach check for all the runs.
  const TRect c = Clip();
  if (runs.empty() || c.left >= c.right || c.top >= c.bottom) return;
  auto* first = reinterpret_cast<std::uint8_t*>(Row(c.top));
  const qsizetype stride = owner_.image_.bytesPerLine();
  const std::uint32_t solid = MemColour(brush_.Color);
  for (const TPixelRun& run : runs) {
    if (run.y < c.top || run.y >= c.bottom) continue;
    // As FillRect takes a box given backwards.
    const std::int64_t end = static_cast<std::int64_t>(run.x1) + 1;
    // The ends are held in 64 bits because x1 + 1 may not fit an int. A run from 2 to 4 fills 2, 3
    // and 4; one from 9 to 4 has end 5 and fills 5 to 8.
    const std::int64_t l = std::max<std::int64_t>(std::min<std::int64_t>(run.x0, end), c.left);
    const std::int64_t r = std::min<std::int64_t>(std::max<std::int64_t>(run.x0, end), c.right);
    if (l >= r) continue;
    auto* row = reinterpret_cast<std::uint32_t*>(first + (run.y - c.top) * stride);
    FillPixels(row + l, static_cast<size_t>(r - l), solid);
  }
}

}  // namespace hlxk::platform
