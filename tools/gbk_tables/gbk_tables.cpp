// hlxk_gbk_tables: writes the GBK code tables of platform/gbk.cpp, read from
// the C library's own GBK converter (iconv) when the program is built, so
// that the program's conversions give what that converter gives, byte for
// byte, without opening it at run time.  Not part of the program.
//
//   hlxk_gbk_tables OUT.inc
//
// The tables: the single bytes 0x80 … 0xFF that are characters of their
// own; every two-byte character (lead 0x81 … 0xFE, trail 0x40 … 0xFE); and
// for every character of the Basic Multilingual Plane from U+0080 the GBK
// code it is written as.  The program fails (and the build with it) when
// the converter does something the tables cannot hold: a character outside
// the Basic Multilingual Plane, a byte below 0x80 that is not itself, a
// trail byte outside 0x40 … 0xFE.  The one run of characters beyond the
// plane that the converter leaves out of its output (its answer to the tag
// characters) is written too.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iconv.h>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Answer { kChar, kIncomplete, kIllegal };

// One conversion of `in` to UTF-32 (little-endian): kChar with the code
// points when the whole input converted.
Answer Decode(iconv_t cd, const unsigned char* in, size_t n, std::vector<uint32_t>& out) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* src = reinterpret_cast<char*>(const_cast<unsigned char*>(in));
  size_t left = n;
  uint32_t buf[8];
  char* dst = reinterpret_cast<char*>(buf);
  size_t room = sizeof buf;
  const size_t r = iconv(cd, &src, &left, &dst, &room);
  out.assign(buf, buf + (sizeof buf - room) / 4);
  if (r != static_cast<size_t>(-1) && left == 0) return Answer::kChar;
  return errno == EINVAL ? Answer::kIncomplete : Answer::kIllegal;
}

// The GBK bytes of one code point; nothing when GBK has no such character
// (an empty text: the converter writes the character as nothing).
std::optional<std::string> Encode(iconv_t cd, uint32_t cp) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  uint32_t in = cp;
  char* src = reinterpret_cast<char*>(&in);
  size_t left = 4;
  char buf[16];
  char* dst = buf;
  size_t room = sizeof buf;
  if (iconv(cd, &src, &left, &dst, &room) == static_cast<size_t>(-1) || left != 0) return std::nullopt;
  char* end = dst;
  size_t flushRoom = room;
  iconv(cd, nullptr, nullptr, &end, &flushRoom);
  return std::string(buf, end);
}

int Fail(const char* what, unsigned value) {
  std::fprintf(stderr, "hlxk_gbk_tables: %s (0x%X)\n", what, value);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: hlxk_gbk_tables OUT.inc\n");
    return 2;
  }
  iconv_t dec = iconv_open("UTF-32LE", "GBK");
  iconv_t enc = iconv_open("GBK", "UTF-32LE");
  if (dec == reinterpret_cast<iconv_t>(-1) || enc == reinterpret_cast<iconv_t>(-1))
    return Fail("the C library has no GBK converter", 0);

  std::vector<uint32_t> cps;
  for (unsigned b = 0; b < 0x80; ++b) {
    const unsigned char in = static_cast<unsigned char>(b);
    if (Decode(dec, &in, 1, cps) != Answer::kChar || cps.size() != 1 || cps[0] != b)
      return Fail("a byte below 0x80 is not itself", b);
  }
  uint16_t single[128] = {};
  bool lead[256] = {};
  for (unsigned b = 0x80; b <= 0xFF; ++b) {
    const unsigned char in = static_cast<unsigned char>(b);
    switch (Decode(dec, &in, 1, cps)) {
      case Answer::kChar:
        if (cps.size() != 1 || cps[0] > 0xFFFF || cps[0] == 0) return Fail("a single byte outside the plane", b);
        single[b - 0x80] = static_cast<uint16_t>(cps[0]);
        break;
      case Answer::kIncomplete:
        if (b < 0x81 || b > 0xFE) return Fail("a lead byte outside 0x81 ... 0xFE", b);
        lead[b] = true;
        break;
      case Answer::kIllegal:
        break;
    }
  }
  // [lead - 0x81][trail - 0x40]
  std::vector<uint16_t> pairs(126 * 191, 0);
  for (unsigned l = 0x81; l <= 0xFE; ++l) {
    if (!lead[l]) continue;
    for (unsigned t = 0; t <= 0xFF; ++t) {
      const unsigned char in[2] = {static_cast<unsigned char>(l), static_cast<unsigned char>(t)};
      if (Decode(dec, in, 2, cps) != Answer::kChar) continue;
      if (cps.size() != 1 || cps[0] > 0xFFFF || cps[0] == 0) return Fail("a pair outside the plane", l << 8 | t);
      if (t < 0x40 || t == 0xFF) return Fail("a trail byte outside 0x40 ... 0xFE", l << 8 | t);
      pairs[(l - 0x81) * 191 + (t - 0x40)] = static_cast<uint16_t>(cps[0]);
    }
  }
  // [code point - 0x80]: 0 none; below 0x100 a single byte; else lead << 8 | trail.
  std::vector<uint16_t> codes(0x10000 - 0x80, 0);
  for (uint32_t cp = 0x80; cp <= 0xFFFF; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    const std::optional<std::string> written = Encode(enc, cp);
    if (!written) continue;
    const std::string& g = *written;
    if (g.empty()) return Fail("a character of the plane written as nothing", cp);
    const unsigned b0 = static_cast<unsigned char>(g[0]);
    if (g.size() == 1 && b0 >= 0x80) codes[cp - 0x80] = static_cast<uint16_t>(b0);
    else if (g.size() == 2 && b0 >= 0x81) codes[cp - 0x80] = static_cast<uint16_t>(b0 << 8 | static_cast<unsigned char>(g[1]));
    else return Fail("a character written in a way the table cannot hold", cp);
  }
  // Outside the plane GBK writes nothing but may drop a run of characters
  // (the C library leaves out the tag characters U+E0000 ... U+E007F).
  uint32_t droppedFirst = 0, droppedLast = 0;
  for (uint32_t cp = 0x10000; cp <= 0x10FFFF; ++cp) {
    const std::optional<std::string> written = Encode(enc, cp);
    if (!written) continue;
    if (!written->empty()) return Fail("a character outside the plane that GBK writes", cp);
    if (droppedFirst == 0) droppedFirst = cp;
    else if (cp != droppedLast + 1) return Fail("a second run of dropped characters", cp);
    droppedLast = cp;
  }
  iconv_close(dec);
  iconv_close(enc);

  const std::string tmp = std::string(argv[1]) + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "w");
  if (f == nullptr) return Fail("cannot write the output", 0);
  const auto table = [f](const char* name, const uint16_t* v, size_t n) {
    std::fprintf(f, "constexpr uint16_t %s[%zu] = {", name, n);
    for (size_t i = 0; i < n; ++i) std::fprintf(f, "%s%u,", i % 16 == 0 ? "\n" : "", v[i]);
    std::fprintf(f, "\n};\n");
  };
  std::fprintf(f, "// Made by tools/gbk_tables from the C library's GBK converter.\n");
  table("kGbkSingle", single, 128);
  table("kGbkPairs", pairs.data(), pairs.size());
  table("kGbkCodes", codes.data(), codes.size());
  std::fprintf(f, "constexpr char32_t kGbkDroppedFirst = 0x%X, kGbkDroppedLast = 0x%X;\n", droppedFirst, droppedLast);
  if (std::fclose(f) != 0 || std::rename(tmp.c_str(), argv[1]) != 0) return Fail("cannot write the output", 0);
  return 0;
}
