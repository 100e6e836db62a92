#include "platform/gbk.h"

#include <QString>
#include <cstdint>

namespace hlxk::platform {
namespace {

// kGbkSingle[b - 0x80]: the character of the single byte b (0: none);
// kGbkPairs[(lead - 0x81) * 191 + trail - 0x40]: the character of a
// two-byte code (0: none); kGbkCodes[c - 0x80]: how the character c is
// written (0: GBK has none; below 0x100 a single byte; else lead << 8 |
// trail); kGbkDroppedFirst … kGbkDroppedLast: characters written as
// nothing (none when both are 0).  Made from the C library's GBK converter
// when the program is built (tools/gbk_tables), so the conversions answer
// as it does.
#include "platform/gbk_tables.inc"

constexpr char16_t kReplacement = 0xFFFD;

bool IsAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

// The character of the GBK text at `i` (not ASCII) and its length in bytes;
// length 0 when the bytes there are no character (a lone or broken lead
// byte, 0xFF): the caller replaces one byte and goes on at the next.
char16_t GbkCharAt(std::string_view s, size_t i, size_t& length) {
  const unsigned lead = static_cast<unsigned char>(s[i]);
  if (const char16_t c = kGbkSingle[lead - 0x80]; c != 0) {
    length = 1;
    return c;
  }
  length = 0;
  if (lead < 0x81 || lead > 0xFE || i + 1 >= s.size()) return 0;
  const unsigned trail = static_cast<unsigned char>(s[i + 1]);
  if (trail < 0x40 || trail > 0xFE) return 0;
  const char16_t c = kGbkPairs[(lead - 0x81) * 191 + (trail - 0x40)];
  if (c != 0) length = 2;
  return c;
}

// Walks GBK text, handing each character (U+FFFD for each byte that is no
// character) to `put`.
template <class Put>
void DecodeGbk(std::string_view gbk, Put&& put) {
  for (size_t i = 0; i < gbk.size();) {
    const unsigned char b = static_cast<unsigned char>(gbk[i]);
    if (b < 0x80) {
      put(static_cast<char16_t>(b));
      ++i;
      continue;
    }
    size_t length = 0;
    const char16_t c = GbkCharAt(gbk, i, length);
    put(length != 0 ? c : kReplacement);
    i += length != 0 ? length : 1;
  }
}

void AppendUtf8(std::string& out, char16_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The well-formed UTF-8 character at `i` (not ASCII) and its length; 0 when
// the bytes there are no character (a stray continuation byte, an overlong
// or cut-short sequence, a surrogate, beyond U+10FFFF).
char32_t Utf8CharAt(std::string_view s, size_t i, size_t& length) {
  length = 0;
  const unsigned b0 = static_cast<unsigned char>(s[i]);
  size_t n;
  char32_t c;
  unsigned low = 0x80, high = 0xBF;  // the second byte's range
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2;
    c = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3;
    c = b0 & 0x0F;
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4;
    c = b0 & 0x07;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    const unsigned b = static_cast<unsigned char>(s[i + k]);
    if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) return 0;
    c = c << 6 | (b & 0x3F);
  }
  length = n;
  return c;
}

// Appends the GBK code of `c`; false when GBK has none.
bool AppendGbk(AnsiString& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
    return true;
  }
  if (c > 0xFFFF) return false;
  const unsigned code = kGbkCodes[c - 0x80];
  if (code == 0) return false;
  if (code >= 0x100) out += static_cast<char>(code >> 8);
  out += static_cast<char>(code & 0xFF);
  return true;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
  if (IsAscii(gbk)) return std::string(gbk);
  std::string out;
  out.reserve(gbk.size() * 3 / 2 + 4);
  DecodeGbk(gbk, [&out](char16_t c) { AppendUtf8(out, c); });
  return out;
}

AnsiString Utf8ToGbk(std::string_view utf8) {
  if (IsAscii(utf8)) return AnsiString(utf8);
  AnsiString out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    size_t length = 0;
    const char32_t c = Utf8CharAt(utf8, i, length);
    if (length != 0 && kGbkDroppedFirst != 0 && c >= kGbkDroppedFirst && c <= kGbkDroppedLast) {
      i += length;
      continue;
    }
    if (length != 0 && AppendGbk(out, c)) {
      i += length;
      continue;
    }
    // The refused character, or the broken sequence's start with the
    // continuation bytes after it, becomes one '?'.
    out += '?';
    ++i;
    while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) ++i;
  }
  return out;
}

QString GbkToQString(std::string_view gbk) {
  if (IsAscii(gbk)) return QString::fromLatin1(gbk.data(), static_cast<qsizetype>(gbk.size()));
  QString out;
  out.reserve(static_cast<qsizetype>(gbk.size()));
  DecodeGbk(gbk, [&out](char16_t c) { out.append(QChar(c)); });
  return out;
}

AnsiString QStringToGbk(const QString& s) {
  const QByteArray u = s.toUtf8();
  return Utf8ToGbk(std::string_view(u.constData(), static_cast<size_t>(u.size())));
}

}  // namespace hlxk::platform
