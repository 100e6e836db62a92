#include "platform/gbk.h"

#include <QString>
#include <cerrno>
#include <iconv.h>

namespace hlxk::platform {
namespace {

// One direction's conversion descriptor, opened at its first use on a
// thread and kept for the thread's life: opening one costs several times
// what converting a menu caption does, and a descriptor serves one thread
// at a time.
class TConverter {
 public:
  TConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~TConverter() {
    if (Valid()) iconv_close(cd_);
  }
  TConverter(const TConverter&) = delete;
  TConverter& operator=(const TConverter&) = delete;
  bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t Descriptor() const { return cd_; }

 private:
  iconv_t cd_;
};

const TConverter& GbkToUtf8Converter() {
  thread_local const TConverter converter("UTF-8", "GBK");
  return converter;
}

const TConverter& Utf8ToGbkConverter() {
  thread_local const TConverter converter("GBK", "UTF-8");
  return converter;
}

// One conversion; `bad` is what replaces an input byte that does not
// convert (its length in the target encoding).  Each starts from the
// descriptor's initial state and leaves it there.
std::string Convert(const TConverter& converter, bool fromUtf8, std::string_view in, std::string_view bad) {
  std::string out;
  if (in.empty()) return out;
  if (!converter.Valid()) return std::string(in);
  iconv_t cd = converter.Descriptor();
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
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
    if (fromUtf8) {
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
  return Convert(GbkToUtf8Converter(), false, gbk, "\xEF\xBF\xBD");
}

AnsiString Utf8ToGbk(std::string_view utf8) {
  if (IsAscii(utf8)) return AnsiString(utf8);
  return Convert(Utf8ToGbkConverter(), true, utf8, "?");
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
