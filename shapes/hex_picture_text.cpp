/*
 * Converts picture bytes to hexadecimal text and back; the PNG and JPEG functions add a null check
 * and leave the picture format to the picture object. Decoding text reports no error of its own,
 * so damaged text shows up only if the picture loader rejects the resulting bytes.
 */
#include "shapes/hex_picture_text.h"

#include <QIODevice>

#include "platform/canvas.h"
#include "shapes/jpeg_image.h"
#include "shapes/png_image.h"

namespace hlxk {

namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

AnsiString BytesToHexText(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  AnsiString out;
  out.resize(bytes.size() * 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Without the unsigned step a byte above 127 could be negative and index outside kDigits. Byte
    // 0xAF gives 'A', then 'F'.
    const auto b = static_cast<unsigned char>(bytes[i]);
    out[2 * i] = kDigits[b >> 4];
    out[2 * i + 1] = kDigits[b & 0x0F];
  }
  return out;
}

std::string HexTextToBytes(std::string_view text) {
  std::string out;
  out.resize(text.size() / 2);
  // Bounded by the output size, so 2 * i + 1 stays inside the text even when its length is odd.
  for (size_t i = 0; i < out.size(); ++i) {
    const int hi = HexDigitValue(text[2 * i]);
    const int lo = HexDigitValue(text[2 * i + 1]);
    // A pair that is no hexadecimal number reads as -1, which is byte 255.
    out[i] = static_cast<char>(hi < 0 || lo < 0 ? 0xFF : hi * 16 + lo);
  }
  return out;
}

AnsiString PngToHexText(const TPngImage* png) {
  if (png == nullptr || png->Empty()) return {};
  return BytesToHexText(png->SaveToMemory());
}

bool HexTextToPng(std::string_view text, TPngImage* png) {
  if (png == nullptr) return false;
  return png->LoadFromMemory(HexTextToBytes(text));
}

bool HexTextToJpeg(std::string_view text, TJpegImage* jpeg) {
  if (jpeg == nullptr) return false;
  return jpeg->LoadFromMemory(HexTextToBytes(text));
}

}  // namespace hlxk
