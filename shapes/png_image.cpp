// The PNG picture over Qt's PNG reader and writer.
#include "shapes/png_image.h"

#include <QBuffer>
#include <QIODevice>
#include <QImageReader>
#include <QImageWriter>
#include <cstdint>

#include "platform/file_io.h"
#include "shapes/picture_file_io.h"

namespace hlxk {
namespace {

constexpr QRgb kRgbMask = 0x00FFFFFF;

// The picture as RGB32 with every pad byte 0xFF.
QImage OpaqueCopy(const QImage& image) {
  QImage out = image.convertToFormat(QImage::Format_RGB32);
  return out;
}

// A freshly decoded picture in the form TPngImage keeps (see the header):
// opaque, keyed, or with its alpha channel.
struct Normalised {
  QImage image;
  bool transparent = false;
  TColor key = clBlack;
};

Normalised Normalise(const QImage& decoded) {
  Normalised n;
  if (!decoded.hasAlphaChannel()) {
    n.image = OpaqueCopy(decoded);
    return n;
  }
  QImage argb = decoded.convertToFormat(QImage::Format_ARGB32);
  // A null image is how Normalise reports failure; LoadFromStream checks for it before changing
  // the picture.
  if (argb.isNull()) return n;
  // Is the alpha channel a colour key in disguise: only fully clear and
  // fully opaque pixels, the clear ones of one colour no opaque pixel has?
  bool binary = true, anyClear = false, oneKey = true;
  QRgb key = 0;
  for (int y = 0; y < argb.height() && binary && oneKey; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      const int a = qAlpha(row[x]);
      if (a == 0) {
        const QRgb c = row[x] & kRgbMask;
        if (!anyClear) key = c, anyClear = true;
        else if (c != key) { oneKey = false; break; }
      } else if (a != 255) {
        binary = false;
        break;
      }
    }
  }
  if (binary && !anyClear) {  // an alpha channel that is opaque everywhere
    n.image = OpaqueCopy(argb);
    return n;
  }
  if (binary && oneKey) {
    // A second pass is needed because an opaque pixel of the key colour may come before the first
    // clear pixel, when the key was not yet known.
    for (int y = 0; y < argb.height() && oneKey; ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
      for (int x = 0; x < argb.width(); ++x)
        if (qAlpha(row[x]) == 255 && (row[x] & kRgbMask) == key) {
          oneKey = false;
          break;
        }
    }
  }
  if (binary && oneKey) {
    QImage rgb(argb.size(), QImage::Format_RGB32);
    if (rgb.isNull()) return n;
    for (int y = 0; y < argb.height(); ++y) {
      const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
      auto* out = reinterpret_cast<QRgb*>(rgb.scanLine(y));
      // Only alpha is replaced; the clear pixels keep their stored colour, which is the key.
      for (int x = 0; x < argb.width(); ++x) out[x] = in[x] | 0xFF000000u;
    }
    n.image = std::move(rgb);
    n.transparent = true;
    n.key = QRgbToColor(key);
    return n;
  }
  // The alpha channel stays when some pixel is partly clear, the clear ones differ in colour, or
  // an opaque pixel shares the key colour.
  n.image = std::move(argb);
  n.transparent = true;
  n.key = clBlack;
  return n;
}

// Colours composed over black, opaque.
QImage ComposedOverBlack(const QImage& argb) {
  QImage out(argb.size(), QImage::Format_RGB32);
  if (out.isNull()) return out;
  for (int y = 0; y < argb.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
    // Premultiplying amounts to composing over black: red 200 at alpha 128 becomes 100. Fully
    // clear pixels turn black whatever colour they stored.
    for (int x = 0; x < argb.width(); ++x) o[x] = qPremultiply(in[x]) | 0xFF000000u;
  }
  return out;
}

bool ReadPng(QIODevice& device, QImage& out) {
  static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
  // Peeking leaves the device position alone, so the reader still finds the signature. Fewer than
  // 8 bytes fail the comparison too.
  if (device.peek(8) != QByteArray(kSignature, 8)) return false;
  QImageReader reader(&device, "png");
  reader.setDecideFormatFromContent(false);
  reader.setAutoTransform(false);
  // The size is asked for before read(), so a refused picture is turned away without decoding its
  // pixels.
  const QSize size = reader.size();
  if (!size.isValid() || !picture_io::PictureSizeAccepted(size.width(), size.height()))
    return false;
  QImage image;
  if (!reader.read(&image) || image.isNull()) return false;
  out = std::move(image);
  return true;
}

}  // namespace

void TPngImage::SetImage(const QImage& image) {
  if (image.isNull()) {
    image_ = QImage();
    return;
  }
  // Both formats let the other methods read each pixel as a QRgb whose colours are not
  // premultiplied.
  image_ = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32)
                                   : image.convertToFormat(QImage::Format_RGB32);
}

void TPngImage::Clear() {
  image_ = QImage();
  Transparent = false;
  TransparentColor = clBlack;
}

QImage TPngImage::DrawingImage() const {
  // An alpha channel takes precedence over the key: Transparent and TransparentColor have no
  // effect on how such a picture is drawn.
  if (image_.isNull() || HasAlpha() || !Transparent) return image_;
  QImage out = image_.convertToFormat(QImage::Format_ARGB32);
  // The mask leaves alpha 0, so storing key in a matching pixel clears it yet keeps its colour,
  // which Normalise needs to find the key again after a save and a load.
  const QRgb key = ColorToQRgb(TransparentColor) & kRgbMask;
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if ((row[x] & kRgbMask) == key) row[x] = key;  // alpha 0
  }
  return out;
}

void TPngImage::Draw(TCanvas& canvas, int x, int y) const {
  if (Empty()) return;
  canvas.DrawImage(x, y, DrawingImage());
}

void TPngImage::StretchDraw(TCanvas& canvas, const TRect& dest) const {
  if (Empty()) return;
  canvas.StretchDrawImage(dest, DrawingImage());
}

void TPngImage::Assign(const TBitmap& bitmap) {
  // RGB32 has no alpha channel, so later drawing goes by the switch and key copied below.
  image_ = bitmap.Empty() ? QImage() : bitmap.Image().convertToFormat(QImage::Format_RGB32);
  Transparent = bitmap.Transparent;
  TransparentColor = ColorToRGB(bitmap.TransparentColor());
}

void TPngImage::AssignTo(TBitmap& bitmap) const {
  // Even an empty picture passes on its transparency settings below; only the pixels are cleared.
  if (image_.isNull()) bitmap.SetImage(QImage());
  else if (HasAlpha()) bitmap.SetImage(ComposedOverBlack(image_));
  else bitmap.SetImage(image_);
  bitmap.SetPixelFormat(pf24bit);
  bitmap.Transparent = Transparent;
  bitmap.SetTransparentColor(TransparentColor);
}

bool TPngImage::LoadFromStream(QIODevice& stream) {
  QImage decoded;
  if (!ReadPng(stream, decoded)) return false;
  Normalised n = Normalise(decoded);
  if (n.image.isNull()) return false;
  // All checks come before these three assignments; a step that can fail placed after them would
  // break the loaders' promise to leave the picture unchanged.
  image_ = std::move(n.image);
  Transparent = n.transparent;
  TransparentColor = n.key;
  return true;
}

bool TPngImage::LoadFromMemory(std::string_view bytes) {
  // fromRawData does not copy, so bytes must stay alive until LoadFromStream returns; the decoded
  // image owns its pixels.
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  return LoadFromStream(buffer);
}

bool TPngImage::LoadFromFile(std::string_view fileName) {
  std::string bytes;
  if (!platform::ReadWholeFile(fileName, bytes)) return false;
  return LoadFromMemory(bytes);
}

// If Transparent is set but no pixel has the key colour, the data comes out opaque everywhere and
// loads back as a plain picture with the switch off.
std::string TPngImage::SaveToMemory() const {
  if (image_.isNull()) return {};
  // A keyed picture is written with its key pixels fully clear (colour
  // kept), which the reader turns back into the key.
  const QImage out = HasAlpha() ? image_ : (Transparent ? DrawingImage() : image_);
  QByteArray data;
  QBuffer buffer(&data);
  if (!buffer.open(QIODevice::WriteOnly)) return {};
  QImageWriter writer(&buffer, "png");
  if (!writer.write(out)) return {};
  // The length is passed explicitly because PNG data contains zero bytes.
  return std::string(data.constData(), static_cast<size_t>(data.size()));
}

bool TPngImage::SaveToFile(std::string_view fileName) const {
  const std::string data = SaveToMemory();
  // An empty string means nothing was encoded, and returning here keeps WriteWholeFile from being
  // called with no data.
  if (data.empty()) return false;
  return platform::WriteWholeFile(fileName, data).ok;
}

}  // namespace hlxk
