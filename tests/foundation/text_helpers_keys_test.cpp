// Key-and-value look-ups.
#include <gtest/gtest.h>

#include "foundation/text_helpers.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class KeyLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const AnsiString& line : {
             AnsiString("U=1"),                 // 0
             AnsiString("name=Head"),           // 1
             AnsiString("Pen=3"),               // 2
             AnsiString("pen=4"),               // 3
             AnsiString("x"),                   // 4: no "=", the whole line is the key
             AnsiString("=no key"),             // 5
             AnsiString("color="),              // 6
             AnsiString("Note=a=b"),            // 7
             "名字"_gbk + "=" + "值"_gbk,      // 8
             AnsiString("\xb0\x61=trail"),      // 9: trail byte 'a'
             AnsiString("Pen =5"),              // 10: key with a trailing space
             AnsiString(""),                    // 11
         })
      list.Add(line);
  }
  TStringList list;
};

TEST_F(KeyLookupTest, ValueAndIndexOfKey) {
  const struct {
    AnsiString name;
    int index;
    AnsiString value;
  } cases[] = {
      {"U", 0, "1"},
      {"NAME", 1, "Head"},
      {"PEN", 2, "3"},           // the first match wins
      {"pen", 2, "3"},
      {"Pen ", 10, "5"},
      {"x", 4, ""},
      {"X", 4, ""},
      {"color", 6, ""},
      {"note", 7, "a=b"},
      {"名字"_gbk, 8, "值"_gbk},
      {"\xb0\x41", 9, "trail"},  // trail bytes fold too
      {"Na", -1, ""},            // a prefix of a key
      {"name=Head", -1, ""},     // a key never holds "="
      {"missing", -1, ""},
      {"", -1, ""},              // an empty name is refused
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IndexOfKey(c.name, list), c.index) << c.name;
    EXPECT_EQ(ValueOfKey(c.name, list), c.value) << c.name;
  }
}

TEST_F(KeyLookupTest, WholeLinesIgnoringCase) {
  EXPECT_EQ(IndexOfTextNoCase("X", list), 4);
  EXPECT_EQ(IndexOfTextNoCase("PEN=4", list), 3);
  EXPECT_EQ(IndexOfTextNoCase("pen", list), -1);
  EXPECT_EQ(IndexOfTextNoCase("", list), -1);
  EXPECT_EQ(FindTextNoCase("", list), 11);  // an empty text finds the first empty line
  EXPECT_EQ(FindTextNoCase("NOTE=A=B", list), 7);
  EXPECT_EQ(FindTextNoCase("", TStringList("a\r\nb")), -1);
}

TEST(KeyLookupBySepTest, TabSeparatedKeys) {
  TStringList list("a:1\r\nB:2\r\nc->3\r\nkey\tvalue\tmore\r\nOther\tx\r\n\tlead");
  EXPECT_EQ(ValueOfTabKey("KEY", list), "value\tmore");
  EXPECT_EQ(ValueOfTabKey("Other", list), "x");
  EXPECT_EQ(ValueOfTabKey("a:1", list), "");
  EXPECT_EQ(ValueOfTabKey("nothing", list), "");
  // Here an empty name is searched, and finds the line that starts with TAB.
  EXPECT_EQ(ValueOfTabKey("", list), "lead");
}

TEST(ValueOfKeyInTextTest, LinesSplitAsAStringList) {
  const AnsiString text = "a=1\r\nB=2\nc=3\rd\r\ne=x=y\r\n";
  EXPECT_EQ(ValueOfKeyInText("b", text), "2");
  EXPECT_EQ(ValueOfKeyInText("C", text), "3");
  EXPECT_EQ(ValueOfKeyInText("d", text), "");
  EXPECT_EQ(ValueOfKeyInText("E", text), "x=y");
  EXPECT_EQ(ValueOfKeyInText("f", text), "");
  EXPECT_EQ(ValueOfKeyInText("a", ""), "");
  // A zero byte ends the text.
  EXPECT_EQ(ValueOfKeyInText("b", AnsiString("a=1\0b=2\r\n", 10)), "");
  // An empty name is not refused: it matches a line that begins with "=".
  EXPECT_EQ(ValueOfKeyInText("", "a=1\r\n=v\r\n"), "v");
  EXPECT_EQ(ValueOfKeyInText("", "a=1\r\n\r\n=v\r\n"), "");  // the empty line comes first
}

}  // namespace
}  // namespace hlxk
