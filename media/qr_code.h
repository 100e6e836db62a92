// QR codes of the phone windows, through libqrencode: the modules of a text
// and the picture the windows show (black modules on white, a quiet zone of
// four modules, each module `magnification` pixels).
#pragma once

#include <QColor>
#include <QImage>
#include <string_view>
#include <vector>

namespace hlxk {

// The module matrix (row by row, true for a dark module) and its side;
// empty when the text cannot be encoded.
struct TQrModules {
  int side = 0;
  std::vector<bool> dark;
  bool At(int x, int y) const { return dark[static_cast<size_t>(y) * side + x]; }
};
TQrModules QrModulesOf(std::string_view text);

// The picture; a null image when the text cannot be encoded.
QImage QrCodePicture(std::string_view text, int magnification = 4);

// The QR code generator's picture ("二维码产生器"): every pixel with a red,
// green or blue value below 250 takes the colour (near-white stays).
QImage ColouredQrPicture(std::string_view text, QColor colour);
// Saves the picture by the path's extension, ASCII case ignored: ".bmp",
// ".jpg" or ".png"; any other extension writes nothing.  False when nothing
// was written.
bool SaveQrPicture(const QImage& picture, std::string_view path);

}  // namespace hlxk
