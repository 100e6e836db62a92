// Model text is 8-bit GBK held in std::string; conversion to UTF-8 and to
// QString happens only at the edges (file-system paths, what Qt shows).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class QString;

namespace hlxk {

// Every text of the document model, settings and program files: GBK bytes.
using AnsiString = std::string;

// The first byte of a GBK double-byte character.  Its second byte may look
// like ASCII (0x40 to 0x7E, "\\" among them), so byte walks over model text
// step over it.
constexpr bool IsGbkLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

namespace platform {

// GBK bytes to UTF-8.  A byte sequence that is not GBK becomes U+FFFD for
// each offending byte; valid characters around it are kept.
std::string GbkToUtf8(std::string_view gbk);

// UTF-8 to GBK.  A character that GBK cannot hold, or a byte that is not
// valid UTF-8, becomes '?'.
AnsiString Utf8ToGbk(std::string_view utf8);

QString GbkToQString(std::string_view gbk);
AnsiString QStringToGbk(const QString& s);

// A literal's characters as a fixed-size template argument, so each literal
// converts once.
template <std::size_t N>
struct FixedUtf8 {
  char data[N]{};
  constexpr FixedUtf8(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) data[i] = s[i];
  }
  constexpr std::string_view view() const { return {data, N - 1}; }
};

}  // namespace platform

inline namespace literals {
// "提示"_gbk: the UTF-8 literal of the source file as GBK bytes, converted on
// first use and kept.
template <platform::FixedUtf8 S>
const AnsiString& operator""_gbk() {
  static const AnsiString converted = platform::Utf8ToGbk(S.view());
  return converted;
}
}  // namespace literals

}  // namespace hlxk
