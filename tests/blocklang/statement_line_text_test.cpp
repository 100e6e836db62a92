// Reading and writing statement lines, block ends and program variables.
#include <gtest/gtest.h>

#include <vector>

#include "blocklang/statement_line_text.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The fields hold "=" and ";" of their own and are joined by TABs, so a split must take everything
// behind the line's first TAB as one piece.
const AnsiString kAttributes = "color=40,143,201\tico=129\tstyle0=ed=ed_text\tstyle1=ed=combobox;ls=字体名"_gbk;

// Builds keyword, "=", parameters, byte 03 with the id, then TAB and attributes. An empty id
// leaves out the 03 byte as well, which gives a line that has no id at all.
AnsiString Line(const AnsiString& params, const AnsiString& id) {
  AnsiString line = "文字解说="_gbk + params;
  if (!id.empty()) line += "\x03" + id;
  return line + "\t" + kAttributes;
}

TEST(StatementLineTest, SplitsIntoKeywordParametersIdAndAttributes) {
  // The quoted a=b brings a second "=", so the keyword has to end at the first one.
  const AnsiString line = Line("文字:\"a=b\",字号:24"_gbk, "46000.5_12_3");
  const StatementLineParts parts = SplitStatementLine(line);
  EXPECT_EQ(parts.keyword, "文字解说"_gbk);
  EXPECT_EQ(parts.params, "文字:\"a=b\",字号:24"_gbk);
  EXPECT_EQ(parts.id, "46000.5_12_3");
  EXPECT_EQ(parts.attributes, kAttributes);
  EXPECT_TRUE(parts.hasId && parts.hasAttributes);
  EXPECT_EQ(StatementKeyword(line), "文字解说"_gbk);
  EXPECT_EQ(StatementParamText(line), "文字:\"a=b\",字号:24"_gbk);
  EXPECT_EQ(StatementLineId(line), "46000.5_12_3");
  EXPECT_EQ(StatementAttributes(line), kAttributes);
  // Items count from 0, and the value keeps its quotes.
  EXPECT_EQ(StatementParamValue(line, 0), "\"a=b\"");

  // Closers read from a file: keyword and id only.
  EXPECT_EQ(StatementKeyword("endif\x03" "1_2_3"), "endif");
  // The literal is in two pieces because a hex escape takes in every hex digit behind it: \x031
  // would be read as one character.
  EXPECT_EQ(StatementLineId("endif\x03" "1_2_3"), "1_2_3");
  EXPECT_EQ(StatementLineId("endif"), "");
  EXPECT_EQ(StatementAttributes("endif"), "");
  // A byte 03 behind the TAB is no id.
  EXPECT_EQ(StatementLineId("a=\tx\x03y"), "");
}

TEST(StatementLineTest, SetParamValueWalksQuotedValues) {
  // The comma inside the quotes separates nothing, so the items are 0 (文字), 1 (字体) and 2 (字号).
  const AnsiString params = "文字:\"你好,小兔\",字体:黑体,字号:24"_gbk;
  struct Case {
    int n;
    AnsiString value, params;
  };
  const std::vector<Case> cases = {
      {2, "30", "文字:\"你好,小兔\",字体:黑体,字号:30"_gbk},
      {1, "宋体"_gbk, "文字:\"你好,小兔\",字体:宋体,字号:24"_gbk},
      {0, "\"再见\""_gbk, "文字:\"再见\",字体:黑体,字号:24"_gbk},
      {0, "", "文字:,字体:黑体,字号:24"_gbk},
  };
  for (const Case& c : cases) {
    // The line carries an id because writing to one without it would add a new id, and the
    // expected text could not be known beforehand.
    const AnsiString out = SetParamValue(Line(params, "7_7_7"), c.n, c.value);
    EXPECT_EQ(out, Line(c.params, "7_7_7")) << c.n;
  }
  // No item 5 (or a negative one): unchanged, also without an id.
  for (const int n : {5, 3, -1}) {
    // With three items, 3 is the first index past the end.
    EXPECT_EQ(SetParamValue(Line(params, "7_7_7"), n, "1"), Line(params, "7_7_7")) << n;
    // An id is added only when a value is really written, so a failed write leaves the line
    // without one.
    EXPECT_EQ(SetParamValue(Line(params, ""), n, "1"), Line(params, "")) << n;
  }
  // An unclosed quote runs to the end: no ":" after it is counted.
  EXPECT_EQ(SetParamValue("a=x:\"1,y:2", 1, "5"), "a=x:\"1,y:2");
}

TEST(StatementLineTest, WritingGivesAMissingIdAndKeepsAnExistingOne) {
  // This line has no 03 byte; the first write must put the id between the parameters and the TAB.
  const AnsiString templ = "大小=大小:150\tcolor=17,112,109\tico=12\tstyle0=ed=ed_wh;ud=50"_gbk;
  const AnsiString written = SetParamValue(templ, 0, "200");
  const StatementLineParts parts = SplitStatementLine(written);
  EXPECT_EQ(parts.params, "大小:200"_gbk);
  ASSERT_TRUE(parts.hasId);
  EXPECT_FALSE(parts.id.empty());
  EXPECT_EQ(parts.attributes, "color=17,112,109\tico=12\tstyle0=ed=ed_wh;ud=50");
  // A second write finds the id already there and changes the value alone.
  const AnsiString again = SetParamValue(written, 0, "250");
  EXPECT_EQ(StatementLineId(again), parts.id);
  // A line without attributes stays without.
  EXPECT_EQ(SetParamValue("备注=文字:\x03" "1_1_1"_gbk, 0, "x"), "备注=文字:x\x03" "1_1_1"_gbk);

  const AnsiString fresh = WithFreshId(again);
  EXPECT_NE(StatementLineId(fresh), parts.id);
  EXPECT_EQ(StatementParamText(fresh), "大小:250"_gbk);
  EXPECT_EQ(StatementAttributes(fresh), parts.attributes);
  // Two calls in a row must also give different ids.
  EXPECT_NE(StatementLineId(WithFreshId(fresh)), StatementLineId(fresh));
}

TEST(StatementLineTest, AttributesAndStylesIgnoreAsciiCase) {
  // Here style0 stands before color and ico, so attributes are found by name and not by place.
  const AnsiString turn = "旋转=角度:30\tstyle0=ud=10\tcolor=17,112,109\tico=38"_gbk;
  EXPECT_EQ(GetRowAttribute(turn, "Color"), "17,112,109");
  EXPECT_EQ(GetRowAttribute(turn, "ICO"), "38");
  EXPECT_EQ(GetRowAttribute(turn, "style0"), "ud=10");
  EXPECT_EQ(GetRowAttribute(turn, "style1"), "");
  EXPECT_EQ(GetRowAttribute("轨迹线="_gbk, "color"), "");
  // A TAB with nothing behind it counts as no attributes.
  EXPECT_EQ(GetRowAttribute("a=b\t", "color"), "");

  // A pair ends at ";" and splits at its first "=", so the hint keeps its comma and its second
  // "=".
  const AnsiString style = "min=-10000;ud=1;dbl=空;hint=时长几秒,负数为倒放=x;UD=5"_gbk;
  EXPECT_EQ(GetStyleValue(style, "Hint"), "时长几秒,负数为倒放=x"_gbk);
  EXPECT_EQ(GetStyleValue(style, "ud"), "1");  // the first pair wins
  EXPECT_EQ(GetStyleValue(style, "min"), "-10000");
  EXPECT_EQ(GetStyleValue(style, "ed"), "");
  EXPECT_EQ(GetStyleValue("", "ed"), "");
}

TStringList Lines(std::initializer_list<AnsiString> lines) {
  TStringList list;
  for (const AnsiString& l : lines) list.Add(l);
  return list;
}

TEST(BlockStructureTest, FindBlockEndCountsNestedOpenersOfTheSameKeyword) {
  const TStringList nested = Lines({"条件=变量:运算器"_gbk, "条件=变量:运算器"_gbk, "endif\x03" "1", "endif"});
  EXPECT_EQ(FindBlockEnd(nested, 0), 3);
  EXPECT_EQ(FindBlockEnd(nested, 1), 2);
  EXPECT_EQ(FindBlockEnd(nested, 2), 2);  // a closer is a one-line statement
  EXPECT_EQ(FindBlockEnd(nested, -1), -1);
  // Index 4 equals the line count, so it is already outside the list.
  EXPECT_EQ(FindBlockEnd(nested, 4), -1);

  const TStringList mixed = Lines({"鼠标单击="_gbk, "循环=次数:5"_gbk, "大小=大小:1"_gbk, "ENDLOOP",
                                   "循环=次数:2"_gbk, "endblock", "停顿=秒数:2"_gbk});
  // The loop at 4 is never closed, yet it does not hold up the search: only openers with the
  // starting line's own keyword add depth.
  EXPECT_EQ(FindBlockEnd(mixed, 0), 5);
  EXPECT_EQ(FindBlockEnd(mixed, 1), 3);  // closers ignore ASCII case
  EXPECT_EQ(FindBlockEnd(mixed, 2), 2);
  EXPECT_EQ(FindBlockEnd(mixed, 4), 5);  // no endloop: the next line
  EXPECT_EQ(FindBlockEnd(mixed, 6), 6);
  // An opener on the last line without its closer stays inside the list.
  EXPECT_EQ(FindBlockEnd(Lines({"停顿="_gbk, "分支=值:1"_gbk}), 1), 1);
}

TEST(BlockStructureTest, OpenersEventBlocksAndVariables) {
  EXPECT_TRUE(IsEventBlock("模块"_gbk));
  EXPECT_TRUE(IsTouchEventBlock("模块"_gbk));
  EXPECT_TRUE(IsEventBlock("定时器"_gbk));
  EXPECT_TRUE(IsEventBlock("手指顺序"_gbk));
  // Touch events are a narrower set: a timer is an event block but no touch event block.
  EXPECT_FALSE(IsTouchEventBlock("定时器"_gbk));
  EXPECT_FALSE(IsEventBlock("否则"_gbk));
  // An empty closer means that the keyword opens no block, which holds for 否则 and for closers
  // themselves.
  EXPECT_EQ(BlockCloserOf("否则"_gbk), "");
  EXPECT_EQ(BlockCloserOf("endif"), "");
  EXPECT_EQ(BlockCloserOf("模块"_gbk), "endblock");
  EXPECT_EQ(BlockCloserOf("按钮"_gbk), "endblock");
  EXPECT_EQ(BlockCloserOf("碰撞事件"_gbk), "endblock");
  EXPECT_EQ(BlockCloserOf("分支"_gbk), "endcase");

  struct Case {
    AnsiString name;
    int index;
  };
  // The names run from 1 to 10 and the index is one less, so 变量10 gives 9. The whole name must
  // match: a leading zero, a trailing space or 11 gives -1.
  const std::vector<Case> cases = {
      {"变量1"_gbk, 0},  {"变量10"_gbk, 9}, {"变量5"_gbk, 4},  {"运算器"_gbk, -1},
      {"", -1},          {"变量"_gbk, -1},  {"变量0"_gbk, -1}, {"变量11"_gbk, -1},
      {"变量01"_gbk, -1}, {"变量1 "_gbk, -1}, {"分支变量"_gbk, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(VariableIndex(c.name), c.index) << c.index;
}

}  // namespace
}  // namespace hlxk
