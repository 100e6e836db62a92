// Typed panel values as stored, and the items children's mode leaves out.
#include <gtest/gtest.h>

#include <vector>

#include "blockeditor/statement_catalogue.h"
#include "blockeditor/statement_panel_values.h"
#include "blocklang/statement_line_text.h"
#include "foundation/text_helpers.h"
#include "platform/string_list.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

TEST(StatementPanelValues, TypedTextIsMadeSafeAndTextValuesAreQuoted) {
  struct Case {
    AnsiString typed;
    bool text;
    AnsiString stored;
  };
  const std::vector<Case> cases = {
      {"a,b:c"_gbk, false, "a，b：c"_gbk},
      {AnsiString("x\x03y\tz\r\n|w"), false, "xyzw"},
      {"你好,小狗"_gbk, true, "\"你好，小狗\""_gbk},
      {"say \"hi\""_gbk, true, "\"say hi\""},
      {"", true, "\"\""},
  };
  for (const Case& c : cases) EXPECT_EQ(StoredPanelValue(c.typed, c.text), c.stored) << c.typed;
  // A stored text value reads back whole as one item of the line.
  const AnsiString line = SetParamValue("说话=说话:,停顿:1"_gbk, 0, StoredPanelValue("一,二:三"_gbk, true));
  EXPECT_EQ(StatementParamValue(line, 1), "1");
}

TEST(StatementPanelValues, ChildrensModeHidesTheLifetimeItemTheCatalogueNames) {
  TStringList rows;
  AddStatementCatalogueRows(rows);
  for (const char* keyword : {"标签", "箭头", "调出素材"}) {
    const AnsiString k = platform::Utf8ToGbk(keyword);
    const AnsiString row = rows[IndexOfKey(k, rows)];
    // The item the rule hides is an item the row really has.
    EXPECT_NE(row.find("存活:"_gbk), AnsiString::npos) << keyword;
    EXPECT_TRUE(HiddenInChildrenMode(k, "存活"_gbk)) << keyword;
    EXPECT_FALSE(HiddenInChildrenMode(k, "坐标X"_gbk)) << keyword;
  }
  EXPECT_TRUE(HiddenInChildrenMode("背景"_gbk, "动画"_gbk));
  EXPECT_FALSE(HiddenInChildrenMode("视频"_gbk, "存活"_gbk));
}

}  // namespace
}  // namespace hlxk
