/*
 * Encodes a text with libqrencode and turns the modules into a picture, plain or coloured, that
 * can be saved. Failure travels as emptiness: a side of 0 gives a null image, recolouring leaves
 * it null, and SaveQrPicture refuses it.
 */
#include "media/qr_code.h"

#include <qrencode.h>

#include <QBuffer>
#include <QPainter>
#include <string>

#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {

namespace {
constexpr int kQuietZone = 4;
}

TQrModules QrModulesOf(std::string_view text) {
  TQrModules m;
  const std::string data(text);
  if (data.empty()) return m;
  // Case-sensitive 8-bit data at the medium correction level: addresses
  // with their tokens stay exactly as written.
  QRcode* code = QRcode_encodeString8bit(data.c_str(), 0, QR_ECLEVEL_M);
  if (code == nullptr) return m;
  m.side = code->width;
  m.dark.resize(static_cast<size_t>(m.side) * m.side);
  // libqrencode keeps flags in the higher bits of each byte; only the lowest one says dark.
  for (size_t i = 0; i < m.dark.size(); ++i) m.dark[i] = (code->data[i] & 1) != 0;
  QRcode_free(code);
  return m;
}

QImage QrCodePicture(std::string_view text, int magnification) {
  const TQrModules m = QrModulesOf(text);
  if (m.side == 0) return {};
  magnification = std::max(magnification, 1);
  // The quiet zone counts on both sides: 21 modules at magnification 4 make (21 + 8) × 4 = 116
  // pixels, with the first module starting at pixel 16.
  const int side = (m.side + 2 * kQuietZone) * magnification;
  QImage picture(side, side, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter p(&picture);
  for (int y = 0; y < m.side; ++y)
    for (int x = 0; x < m.side; ++x)
      if (m.At(x, y))
        p.fillRect((x + kQuietZone) * magnification, (y + kQuietZone) * magnification,
                   magnification, magnification, Qt::black);
  return picture;
}

QImage ColouredQrPicture(std::string_view text, QColor colour) {
  QImage picture = QrCodePicture(text, 4).convertToFormat(QImage::Format_RGB888);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      // The source picture holds pure black and white only, so this test recolours exactly the
      // dark modules.
      if (c.red() < 250 || c.green() < 250 || c.blue() < 250) picture.setPixelColor(x, y, colour);
    }
  return picture;
}

bool SaveQrPicture(const QImage& picture, std::string_view path) {
  const AnsiString ext = LowerAscii(platform::ExtractFileExt(path));
  const char* format = ext == ".bmp" ? "BMP" : ext == ".jpg" ? "JPG" : ext == ".png" ? "PNG" : nullptr;
  if (format == nullptr || picture.isNull()) return false;
  // Encoding into memory first leaves an existing file untouched when the encoder fails.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, format)) return false;
  return static_cast<bool>(platform::WriteWholeFile(path, std::string_view(bytes.constData(), bytes.size())));
}

}  // namespace hlxk
