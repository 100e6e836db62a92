// Element block text from outside: broken nesting, too many blocks and too
// many bytes are refused; plain text and whole blocks pass.
#include <gtest/gtest.h>

#include "document/pasted_text_check.h"
#include "foundation/text_helpers.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

TEST(PastedTextCheck, BlocksMustBeClosedInOrder) {
  const AnsiString broken = "粘贴的元素数据不完整，没有粘贴"_gbk;
  const struct {
    const char* text;
    bool refused;
  } cases[] = {
      {"hello\r\nworld", false},
      {"G\r\nU=1\r\nShape=0\r\nUEnd\r\nGEnd\r\n", false},
      {"g\nu=1\nuend\ngend\n", false},  // keys without case, LF lines
      {"G\r\nU=1\r\nShape=0\r\n", true},
      {"G\r\nGEnd\r\nGEnd\r\n", true},
      {"U=1\r\nUEnd\r\n", true},
      {"G\r\nU=1\r\nGEnd\r\nUEnd\r\n", true},
      {"G\r\nU=1\r\nU=1\r\nUEnd\r\nUEnd\r\nGEnd\r\n", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PastedTextProblem(c.text), c.refused ? broken : AnsiString()) << c.text;
}

TEST(PastedTextCheck, CountsAndSizeAreCapped) {
  AnsiString many;
  for (int i = 0; i <= kMaxPastedGroups; ++i) many += "G\r\nGEnd\r\n";
  EXPECT_EQ(PastedTextProblem(many), "粘贴的元素太多，没有粘贴"_gbk);
  AnsiString shapes = "G\r\n";
  for (int i = 0; i <= kMaxPastedShapes; ++i) shapes += "U=1\r\nUEnd\r\n";
  shapes += "GEnd\r\n";
  EXPECT_EQ(PastedTextProblem(shapes), "粘贴的元素太多，没有粘贴"_gbk);
  EXPECT_EQ(PastedTextProblem(AnsiString(kMaxPastedTextBytes + 1, 'a')),
            "粘贴的内容太大，没有粘贴"_gbk);
  EXPECT_EQ(PastedTextProblem(AnsiString(kMaxPastedTextBytes, 'a')), AnsiString());
}

}  // namespace
}  // namespace hlxk
