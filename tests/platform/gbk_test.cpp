#include "platform/gbk.h"

#include <QString>
#include <gtest/gtest.h>

#include <cerrno>
#include <iconv.h>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

using namespace hlxk;
using namespace hlxk::platform;

TEST(Gbk, LiteralConvertsToGbkBytes) {
  // 提示 in GBK is CC E1 CA BE.
  EXPECT_EQ("提示"_gbk, std::string("\xCC\xE1\xCA\xBE"));
  EXPECT_EQ(&"提示"_gbk, &"提示"_gbk);  // converted once, kept
  EXPECT_EQ("abc"_gbk, "abc");
}

TEST(Gbk, RoundTripsThroughUtf8AndQString) {
  const std::string gbk = "\xCB\xCE\xCC\xE5 Ab1";  // 宋体 Ab1
  EXPECT_EQ(GbkToUtf8(gbk), "宋体 Ab1");
  EXPECT_EQ(Utf8ToGbk(GbkToUtf8(gbk)), gbk);
  EXPECT_EQ(GbkToQString(gbk), QString::fromUtf8("宋体 Ab1"));
  EXPECT_EQ(QStringToGbk(QString::fromUtf8("宋体 Ab1")), gbk);
}

TEST(Gbk, InvalidBytesHaveDefinedAnswers) {
  // A lone lead byte at the end and the byte 0xFF are not GBK (0x80 is the
  // euro sign of code page 936).
  EXPECT_EQ(GbkToUtf8("a\xFFz"), "a\xEF\xBF\xBDz");
  EXPECT_EQ(GbkToUtf8("ab\xCB"), "ab\xEF\xBF\xBD");
  // A character GBK cannot hold, and broken UTF-8, become '?'.
  EXPECT_EQ(Utf8ToGbk("x\xF0\x9F\x98\x80y"), "x?y");
  EXPECT_EQ(Utf8ToGbk("x\xE5y"), "x?y");
  EXPECT_EQ(GbkToUtf8(""), "");
}

// The conversions keep their converters between calls: a text cut short in
// the middle of a character leaves nothing behind for the next one, and
// threads converting at once each get the right answers.
TEST(Gbk, EveryConversionStartsAfreshOnEveryThread) {
  const std::string song = GbkToUtf8("\xCB\xCE\xCC\xE5");  // 宋体
  ASSERT_EQ(song, "宋体");
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(GbkToUtf8("ab\xCB"), "ab\xEF\xBF\xBD");
    EXPECT_EQ(GbkToUtf8("\xCC\xE5"), "体") << "the cut character's lead byte is not carried on";
    EXPECT_EQ(Utf8ToGbk("x\xE5"), "x?");
    EXPECT_EQ(Utf8ToGbk("体"), "\xCC\xE5");
  }
  std::vector<std::thread> threads;
  std::vector<int> wrong(4, 0);
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t, &wrong] {
      for (int i = 0; i < 2000; ++i) {
        const std::string utf8 = "宋体" + std::to_string(t * 10000 + i);
        if (GbkToUtf8(Utf8ToGbk(utf8)) != utf8) ++wrong[static_cast<size_t>(t)];
      }
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<int>(4, 0));
}


// The conversions answer as the C library's GBK converter does, with the
// replacements above: every single byte and byte pair in both directions,
// every character, the broken UTF-8 forms, and random mixes, each inside
// other text.  The reference is iconv itself, driven as a converter that
// replaces what it refuses.
namespace {

class IconvReference {
 public:
  IconvReference(const char* to, const char* from, bool fromUtf8, std::string bad)
      : cd_(iconv_open(to, from)), fromUtf8_(fromUtf8), bad_(std::move(bad)) {}
  ~IconvReference() { iconv_close(cd_); }
  bool Ready() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  std::string operator()(std::string_view in) const {
    std::string out;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    char buf[256];
    while (left > 0) {
      char* dst = buf;
      size_t room = sizeof buf;
      const size_t r = iconv(cd_, &src, &left, &dst, &room);
      out.append(buf, static_cast<size_t>(dst - buf));
      if (r != static_cast<size_t>(-1) || errno == E2BIG) continue;
      out += bad_;
      ++src;
      --left;
      if (fromUtf8_)
        while (left > 0 && (static_cast<unsigned char>(*src) & 0xC0) == 0x80) {
          ++src;
          --left;
        }
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  iconv_t cd_;
  bool fromUtf8_;
  std::string bad_;
};

std::string Utf8Of(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

}  // namespace

TEST(Gbk, AnswersAsTheCLibraryConverterDoes) {
  const IconvReference toUtf8("UTF-8", "GBK", false, "\xEF\xBF\xBD");
  const IconvReference toGbk("GBK", "UTF-8", true, "?");
  ASSERT_TRUE(toUtf8.Ready() && toGbk.Ready());
  int wrong = 0;
  const auto same = [&wrong](const std::string& got, const std::string& want, std::string_view in) {
    if (got == want || ++wrong > 5) return;
    std::string hex;
    for (unsigned char c : in) hex += QByteArray(1, static_cast<char>(c)).toHex().toStdString() + " ";
    ADD_FAILURE() << "input " << hex;
  };
  const auto both = [&](const std::string& in) {
    same(GbkToUtf8(in), toUtf8(in), in);
    same(Utf8ToGbk(in), toGbk(in), in);
    same(GbkToQString(in).toStdString(), toUtf8(in), in);
  };
  // Every byte and byte pair from 0x80, alone, at the end and inside text.
  for (int a = 0x80; a <= 0xFF; ++a) {
    const std::string one(1, static_cast<char>(a));
    both(one);
    both("x" + one);
    for (int b = 0; b <= 0xFF; ++b) {
      const std::string pair = one + static_cast<char>(b);
      both(pair);
      both("x" + pair + "y");
      both(pair + "\xD6\xD0");  // 中 in GBK after it
    }
  }
  // Every character, and the three-byte forms around the overlong and
  // surrogate edges with good and bad trails.
  for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string u = Utf8Of(c);
    same(Utf8ToGbk("a" + u + "b"), toGbk("a" + u + "b"), u);
  }
  for (int a = 0xE0; a <= 0xF4; ++a)
    for (int b = 0x80; b <= 0xBF; ++b)
      for (int c : {0x41, 0x80, 0xBF, 0xC3})
        for (int d : {-1, 0x41, 0x80, 0xBF}) {
          std::string s{static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)};
          if (d >= 0) s += static_cast<char>(d);
          both("<" + s + ">");
          both(s);
        }
  // Random mixes of ASCII, lead, trail and continuation bytes.
  std::mt19937 random(20270103);
  const unsigned char pool[] = {'a', ' ', 0x40, 0x7F, 0x80, 0x81, 0xA1, 0xB0, 0xBF, 0xC2, 0xCB,
                                0xD6, 0xE4, 0xED, 0xF0, 0xF4, 0xF8, 0xFE, 0xFF, 0xA0, 0x9F, 0x8F};
  for (int round = 0; round < 20000; ++round) {
    std::string s(1 + random() % 12, ' ');
    for (char& ch : s) ch = static_cast<char>(random() % 3 == 0 ? random() % 256 : pool[random() % sizeof pool]);
    both(s);
  }
  EXPECT_EQ(wrong, 0);
}
