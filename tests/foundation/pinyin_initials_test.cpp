#include "foundation/pinyin_initials.h"

#include <gtest/gtest.h>

#include <string>

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The two bytes of the GB2312 character with region-position code r.
std::string CharOfCode(int r) {
  return {static_cast<char>(0xA0 + r / 100), static_cast<char>(0xA0 + r % 100)};
}

class PinyinInitialsTest : public ::testing::Test {
 protected:
  TGetHZ_PY py;
};

TEST_F(PinyinInitialsTest, TablesAreComplete) {
  EXPECT_EQ(py.SectionBoundaries().front(), 1601);
  EXPECT_EQ(py.SectionBoundaries().back(), 5249);
  EXPECT_EQ(std::string(py.SectionLetters().begin(), py.SectionLetters().end()),
            "ABCDEFGHJKLMNOPQRSTWXYZ");
  ASSERT_EQ(py.Level2Letters().size(), 3008u);
  for (const char c : py.Level2Letters()) {
    const bool initial = c == '[' || (c >= 'A' && c <= 'Z' && c != 'I' && c != 'U' && c != 'V');
    EXPECT_TRUE(initial) << "byte " << static_cast<int>(c);
  }
}

TEST_F(PinyinInitialsTest, LevelOneFollowsTheSectionBoundaries) {
  const auto& bounds = py.SectionBoundaries();
  const auto& letters = py.SectionLetters();
  for (size_t k = 0; k < bounds.size(); ++k) {
    SCOPED_TRACE(bounds[k]);
    EXPECT_EQ(py.PinyinInitials(CharOfCode(bounds[k])), std::string(1, letters[k]));
    if (k > 0) {
      EXPECT_EQ(py.PinyinInitials(CharOfCode(bounds[k] - 1)), std::string(1, letters[k - 1]));
    }
  }
  // The last level-1 character (D7 F9) still belongs to Z.
  EXPECT_EQ(py.PinyinInitials(CharOfCode(5589)), "Z");
}

TEST_F(PinyinInitialsTest, LevelTwoComesFromTheTable) {
  const std::string_view table = py.Level2Letters();
  EXPECT_EQ(py.PinyinInitials("\xD8\xA1"), std::string(1, table.front()));
  EXPECT_EQ(py.PinyinInitials("\xF7\xFE"), std::string(1, table.back()));
  EXPECT_EQ(py.PinyinInitials("\xD9\xA1"), std::string(1, table[94]));
  // Characters of the table that names often use.
  struct Case {
    const char* utf8;
    const char* initials;
  };
  const Case cases[] = {
      {"亍", "C"}, {"齄", "Z"}, {"鑫", "X"}, {"琪", "Q"}, {"昊", "H"},
      {"淼", "M"}, {"婧", "J"}, {"曦", "X"}, {"钰", "Y"}, {"杳", "Y"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(py.PinyinInitials(platform::Utf8ToGbk(c.utf8)), c.initials) << c.utf8;
}

TEST_F(PinyinInitialsTest, NamesBecomeTheirFirstLetters) {
  EXPECT_EQ(py.PinyinInitials("小红"_gbk), "XH");
  EXPECT_EQ(py.PinyinInitials("中国"_gbk), "ZG");
  EXPECT_EQ(py.PinyinInitials("a小b"_gbk), "aXb");
  EXPECT_EQ(py.PinyinInitials("背景2号"_gbk), "BJ2H");
}

TEST_F(PinyinInitialsTest, OtherBytesAreCopied) {
  const std::string cases[] = {
      "Ab1",
      "",
      "\xA3\xAC",              // full-width comma (row 3)
      "\xA1\xA1",              // ideographic space (row 1)
      "\xD7\xFA\xD7\xFE",      // row 55's unused positions
      "\xF8\xA1\xFE\xFE",      // beyond GB2312
      "\x81\x40",              // GBK outside GB2312, lead byte below A1
      "\xAA\x40",              // trail byte below A1
      "\xB0",                  // a lone lead byte at the end
  };
  for (const std::string& text : cases) EXPECT_EQ(py.PinyinInitials(text), text);
}

TEST_F(PinyinInitialsTest, ATrailByteBelowA1StartsTheNextCharacter) {
  // B0 then A1 B0 A1: the first byte stands alone only when the second is
  // not above A0; here the pairs are B0 A1 and B0 A1.
  EXPECT_EQ(py.PinyinInitials("\xB0\xA1\xB0\xA1"), "AA");
  // 81 B0 A1: 81 is copied alone, then B0 A1 is a character.
  EXPECT_EQ(py.PinyinInitials("\x81\xB0\xA1"), "\x81" "A");
}

}  // namespace
}  // namespace hlxk
