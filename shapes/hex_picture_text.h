// Hexadecimal picture text: the bytes of a picture file kept in a text value
// as two upper-case hexadecimal digits per byte, no separators, first byte
// first (the face picture of a shape block is kept this way).
#pragma once

#include <string>
#include <string_view>

#include "platform/gbk.h"

class QIODevice;

namespace hlxk::platform {
class TBitmap;
}  // namespace hlxk::platform

namespace hlxk {

class TPngImage;
class TJpegImage;

// Two upper-case digits per byte.
AnsiString BytesToHexText(std::string_view bytes);
// Every pair of characters (while 2i + 1 <= length) becomes one byte; a pair
// that is not a hexadecimal number becomes 255. Case does not matter; an odd
// last character is dropped.
std::string HexTextToBytes(std::string_view text);

// The picture saved as PNG data; empty for an absent or empty picture.
AnsiString PngToHexText(const TPngImage* png);
// False for an absent picture object or data that does not load (the
// picture is then left as it was).
bool HexTextToPng(std::string_view text, TPngImage* png);
bool HexTextToJpeg(std::string_view text, TJpegImage* jpeg);

}  // namespace hlxk
