// The text form of a string list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/string_list.h"

namespace hlxk {
namespace {

using namespace std::string_literals;
using V = std::vector<AnsiString>;

TEST(StringListTest, SetTextSplitsAtEveryKindOfBreak) {
  const struct {
    std::string text;
    V lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},                 // a break at the end adds no line
      {"a\n", {"a"}},
      {"a\r", {"a"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\r\n", {""}},
      {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {"a\n\rb", {"a", "", "b"}},       // LF CR is two breaks
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\0b\r\nc"s, {"a"}},            // a zero byte ends the text
      {"\0a"s, {}},
      {" a \t\r\n\xb0\xa1", {" a \t", "\xb0\xa1"}},
  };
  for (const auto& c : cases) {
    TStringList list;
    list.Add("old");
    list.SetText(c.text);
    EXPECT_EQ(list.Lines(), c.lines) << c.text;
    EXPECT_EQ(TStringList(c.text).Lines(), c.lines) << c.text;
  }
}

TEST(StringListTest, TextEndsEveryLineWithCrLf) {
  TStringList list;
  EXPECT_EQ(list.Text(), "");
  list.Add("a");
  list.Add("");
  list.Add("b");
  EXPECT_EQ(list.Text(), "a\r\n\r\nb\r\n");
  TStringList back(list.Text());
  EXPECT_EQ(back, list);
  TStringList empty;
  empty.Add("");
  EXPECT_EQ(empty.Text(), "\r\n");
  EXPECT_EQ(TStringList(empty.Text()), empty);
}

}  // namespace
}  // namespace hlxk
