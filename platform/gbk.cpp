#include "platform/gbk.h"

#include <QString>
#include <cerrno>
#include <iconv.h>

namespace hlxk::platform {
namespace {

// One iconv conversion; `bad` is what replaces an input byte that does not
// convert (its length in the target encoding).
std::string Convert(const char* to, const char* from, std::string_view in, std::string_view bad) {
  std::string out;
  if (in.empty()) return out;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  out.reserve(in.size() * 3 / 2 + 4);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char buf[4096];
  while (srcLeft > 0) {
    char* dst = buf;
    size_t dstLeft = sizeof buf;
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf, static_cast<size_t>(dst - buf));
    if (r != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ (not convertible) or EINVAL (cut short at the end): replace
    // one input byte, or for UTF-8 input the whole broken sequence start.
    out.append(bad);
    ++src;
    --srcLeft;
    if (std::string_view(from) == "UTF-8") {
      // Skip continuation bytes that belonged to the refused character.
      while (srcLeft > 0 && (static_cast<unsigned char>(*src) & 0xC0) == 0x80) {
        ++src;
        --srcLeft;
      }
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  char* dst = buf;
  size_t dstLeft = sizeof buf;
  iconv(cd, nullptr, nullptr, &dst, &dstLeft);
  out.append(buf, static_cast<size_t>(dst - buf));
  iconv_close(cd);
  return out;
}

bool IsAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
  if (IsAscii(gbk)) return std::string(gbk);
  return Convert("UTF-8", "GBK", gbk, "\xEF\xBF\xBD");
}

AnsiString Utf8ToGbk(std::string_view utf8) {
  if (IsAscii(utf8)) return AnsiString(utf8);
  return Convert("GBK", "UTF-8", utf8, "?");
}

QString GbkToQString(std::string_view gbk) {
  const std::string u = GbkToUtf8(gbk);
  return QString::fromUtf8(u.data(), static_cast<qsizetype>(u.size()));
}

AnsiString QStringToGbk(const QString& s) {
  const QByteArray u = s.toUtf8();
  return Utf8ToGbk(std::string_view(u.constData(), static_cast<size_t>(u.size())));
}

}  // namespace hlxk::platform
