// TBitmap: size, pixel format, rows, transparency, assignment and files.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cstring>

#include "platform/canvas.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/canvas_detail.h"

namespace hlxk::platform {

using namespace canvas_detail;

namespace {

// Colour reduction of the low pixel formats, on the colour bits of a row.
std::uint32_t Reduce(TPixelFormat format, std::uint32_t px) {
  int r = qRed(px), g = qGreen(px), b = qBlue(px);
  switch (format) {
    // White needs a channel sum of at least 383: grey 128 gives 768 against 765 and turns white,
    // grey 127 gives 762 and turns black.
    case pf1bit: return (r + g + b) * 2 > 3 * 255 ? 0xFFFFFFFFu : kPad;
    case pf4bit: {
      TColor c = SystemPalette16(NearestSystemPalette16(RGB(r, g, b)));
      return ColorToQRgb(c);
    }
    case pf15bit: {
      // The kept high bits are repeated below, so full intensity survives: 255 becomes 31, then
      // 248 | 7 = 255; 200 becomes 25, then 200 | 6 = 206.
      auto five = [](int c) { c >>= 3; return (c << 3) | (c >> 2); };
      return qRgb(five(r), five(g), five(b));
    }
    case pf16bit: {
      auto five = [](int c) { c >>= 3; return (c << 3) | (c >> 2); };
      auto six = [](int c) { c >>= 2; return (c << 2) | (c >> 4); };
      return qRgb(five(r), six(g), five(b));
    }
    default: return px | kPad;
  }
}

TPixelFormat FormatOfBits(int bits) {
  switch (bits) {
    case 1: return pf1bit;
    case 4: return pf4bit;
    case 8: return pf8bit;
    case 16: return pf16bit;
    case 24: return pf24bit;
    case 32: return pf32bit;
    default: return pfCustom;
  }
}

}  // namespace

TBitmap::TBitmap() : canvasStore_(new TCanvas(*this)), Canvas(canvasStore_.get()) {}

TBitmap::TBitmap(int width, int height) : TBitmap() { SetSize(width, height); }

// The painter must end before image_, which it draws on, is destroyed with the members.
TBitmap::~TBitmap() { canvasStore_->EndPainter(); }

void TBitmap::EndPaint() const { canvasStore_->EndPainter(); }

// Keeps the overlapping top-left pixels and gives the new area the brush colour. Negative sizes
// count as 0, a zero side empties the bitmap, and an unchanged size leaves the pixels as they are.
void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == Width() && height == Height()) return;
  EndPaint();
  if (width == 0 || height == 0) {
    image_ = QImage();
    return;
  }
  QImage next(width, height, QImage::Format_RGB32);
  if (next.isNull()) {  // out of memory: an empty bitmap, not a crash
    image_ = QImage();
    return;
  }
  const TBrush& brush = *Canvas->Brush;
  next.fill(brush.Style == bsClear ? QColor(Qt::black) : ColorToQColor(brush.Color));
  if (!image_.isNull()) {
    int w = std::min(width, Width());
    int h = std::min(height, Height());
    for (int y = 0; y < h; ++y)
      std::memcpy(next.scanLine(y), image_.constScanLine(y), static_cast<size_t>(w) * 4);
  }
  image_ = std::move(next);
}

// Four formats reduce the pixels in place; the others are merely recorded. Storage stays at 32
// bits per pixel and the reduction loses colour, so a later switch to pf24bit does not bring it
// back.
void TBitmap::SetPixelFormat(TPixelFormat format) {
  pixelFormat_ = format;
  if (format != pf1bit && format != pf4bit && format != pf15bit && format != pf16bit) return;
  for (int y = 0; y < Height(); ++y) {
    auto row = reinterpret_cast<std::uint32_t*>(ScanLine(y));
    for (int x = 0; x < Width(); ++x) row[x] = Reduce(format, row[x]);
  }
}

std::uint8_t* TBitmap::ScanLine(int y) {
  if (y < 0 || y >= Height()) return nullptr;
  // The painter draws straight into the rows, so it may stay open while
  // they are written; only a shared image, which the write access copies,
  // must not keep it drawing into the old copy.
  if (!image_.isDetached()) EndPaint();
  return image_.scanLine(y);
}

// Reading through constScanLine does not detach, so pixels shared with another image stay shared.
const std::uint8_t* TBitmap::ScanLine(int y) const {
  if (y < 0 || y >= Height()) return nullptr;
  return image_.constScanLine(y);
}

// In auto mode the key is the bottom-left pixel, read anew on each call, so drawing there changes
// it.
TColor TBitmap::TransparentColor() const {
  if (TransparentMode == tmFixed) return transparentColor_;
  if (Empty()) return clBlack;
  return QRgbToColor(reinterpret_cast<const std::uint32_t*>(image_.constScanLine(Height() - 1))[0]);
}

// clDefault selects auto mode and leaves the stored colour alone.
void TBitmap::SetTransparentColor(TColor c) {
  if (c == clDefault) {
    TransparentMode = tmAuto;
    return;
  }
  transparentColor_ = c;
  TransparentMode = tmFixed;
}

void TBitmap::Assign(const TBitmap& source) {
  if (&source == this) return;
  // The image assignment below shares pixels until one side writes, so both painters end first and
  // neither goes on drawing into shared rows.
  EndPaint();
  source.EndPaint();
  image_ = source.image_;
  pixelFormat_ = source.pixelFormat_;
  Transparent = source.Transparent;
  TransparentMode = source.TransparentMode;
  transparentColor_ = source.transparentColor_;
}

const QImage& TBitmap::Image() const {
  EndPaint();
  return image_;
}

void TBitmap::SetImage(const QImage& image) {
  EndPaint();
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
    image_ = QImage();
    return;
  }
  QImage converted = image.format() == QImage::Format_RGB32
                         ? image
                         : image.convertToFormat(QImage::Format_RGB32);
  if (converted.isNull()) {
    image_ = QImage();
    return;
  }
  image_ = std::move(converted);
  // Judged by the incoming image, because the stored one is RGB32 whatever came in.
  if (image.depth() == 1) pixelFormat_ = pf1bit;
  else if (image.depth() <= 8) pixelFormat_ = pf8bit;
  else if (image.depth() == 16) pixelFormat_ = pf16bit;
  else pixelFormat_ = image.hasAlphaChannel() ? pf32bit : pf24bit;
}

bool TBitmap::LoadFromMemory(std::string_view bytes) {
  // A Windows bitmap: "BM", the file header, then the info header whose
  // size tells where the bit count lies.
  if (bytes.size() < 30 || bytes[0] != 'B' || bytes[1] != 'M') return false;
  auto byte = [&](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[i])); };
  unsigned header = byte(14) | (byte(15) << 8) | (byte(16) << 16) | (byte(17) << 24);
  // The info header starts at byte 14. A 12-byte one holds 16-bit sizes, which puts the bit count
  // at 14 + 10 = 24; longer ones have it at 14 + 14 = 28.
  size_t at = header == 12 ? 24 : 28;
  int bits = static_cast<int>(byte(at) | (byte(at + 1) << 8));
  QImage loaded;
  if (!loaded.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                           static_cast<int>(std::min<size_t>(bytes.size(), INT32_MAX)), "BMP"))
    return false;
  if (loaded.isNull()) return false;
  SetImage(loaded);
  if (Empty()) return false;
  // Replaces the format SetImage took from the decoded depth, which can differ from the file's: a
  // 4-bit file decoded to 8-bit indices is still pf4bit.
  pixelFormat_ = FormatOfBits(bits);
  return true;
}

bool TBitmap::LoadFromFile(const AnsiString& path) {
  QFile file(ModelToQPath(path));
  if (!file.open(QIODevice::ReadOnly)) return false;
  QByteArray data = file.readAll();
  return LoadFromMemory(std::string_view(data.constData(), static_cast<size_t>(data.size())));
}

// An empty string means either an empty bitmap or a failed encoding.
std::string TBitmap::SaveToMemory() const {
  if (Empty()) return {};
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  if (!Image().save(&buffer, "BMP")) return {};
  return std::string(data.constData(), static_cast<size_t>(data.size()));
}

bool TBitmap::SaveToFile(const AnsiString& path) const {
  std::string data = SaveToMemory();
  // Returns before WriteWholeFile, so a failed encoding does not touch an existing file.
  if (data.empty()) return false;
  return WriteWholeFile(path, data).ok;
}

}  // namespace hlxk::platform
