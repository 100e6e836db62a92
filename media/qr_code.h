// QR codes of the phone windows, through libqrencode: the modules of a text
// and the picture the windows show (black modules on white, a quiet zone of
// four modules, each module `magnification` pixels).
#pragma once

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

}  // namespace hlxk
