// The statement catalogue: its rows in palette order, the telling rows byte
// for byte, colours, icons and styles, the help rows and the categories.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "blockeditor/program_graph_model.h"
#include "blockeditor/statement_catalogue.h"
#include "blocklang/statement_line_text.h"
#include "foundation/argument_text.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using platform::RGB;

// Hands an empty list to AddStatementCatalogueRows on each call, so a test sees just what that
// function adds and cannot be affected by another test's list.
TStringList Rows() {
  TStringList rows;
  AddStatementCatalogueRows(rows);
  return rows;
}

// A row holds further "=" signs inside its attributes, as in "背景=背景:,...\tcolor=17,133,55", so the
// cut has to be at the first one to give "背景".
AnsiString Keyword(const AnsiString& row) { return SplitBefore("=", row); }

TEST(StatementCatalogueTest, RowsInPaletteOrder) {
  const TStringList rows = Rows();
  // Asserted rather than expected, because the table below indexes rows directly up to 152 and a
  // shorter list must end the test first.
  ASSERT_EQ(rows.Count(), kCatalogueRowCount);
  struct Case {
    int position;
    AnsiString keyword;
  };
  // The first and last row of every category group and a few between.
  const std::vector<Case> cases = {
      {0, "背景"_gbk},        {14, "说话"_gbk},     {42, "条件"_gbk},     {65, "所有隐藏素材"_gbk},
      {66, "随机移动"_gbk},   {82, "单次运动"_gbk}, {83, "图层添加"_gbk}, {104, "图层作为背景"_gbk},
      {105, "画线"_gbk},      {115, "颜色替换"_gbk}, {116, "运算-数字"_gbk}, {124, "运算器存值"_gbk},
      {125, "鼠标单击"_gbk},  {142, "按钮"_gbk},    {143, "画布显示"_gbk}, {152, "备注"_gbk},
  };
  for (const Case& c : cases) EXPECT_EQ(Keyword(rows[c.position]), c.keyword) << c.position;
  std::set<AnsiString> keywords;
  // insert() reports false in its second member when the keyword is already in the set. Keywords
  // must be unique because the other tests, and the help checks, find a row by keyword alone.
  for (const AnsiString& row : rows) EXPECT_TRUE(keywords.insert(Keyword(row)).second) << row;
}

TEST(StatementCatalogueTest, TellingRowsByteForByte) {
  // These rows also pin the order of the attributes, which is not uniform: 旋转 has its style before
  // its colour, 计时器 has its icon before its colour and starts at style1, and 视频 has no colour at
  // all.
  const std::vector<AnsiString> telling = {
      "背景=背景:,位置与移动:,动画:,速度:,|底色:\tcolor=17,133,55\tico=6\tstyle0=ed=ed_sort;wd=100;dp=30;ls=背景\tstyle1=ed=combobox;wd=80;dp=30;ls=位置与移动\tstyle2=ed=combobox;wd=70;dp=40;ls=背景动画\tstyle3=ed=combobox;wd=60;dp=8;ls=运动速度\tstyle4=ed=combobox;wd=100;dp=30;ls=字幕颜色"_gbk,
      "说话=发音人:,说话:你好,速度:中速,字幕:,|完后删除:,说话人:,动作:,方式:,速度:,停顿:\tcolor=62,35,17\tico=11\tstyle0=ed=combobox;wd=120;dpwd=200;name=cb_say;dp=30;ls=语音\tstyle1=ed=ed_say;wd=100\tstyle2=ed=combobox;wd=50;dp=8;ls=说话速度\tstyle3=ed=ed_word;wd=100\tstyle4=ed=combobox;wd=80;show=0;dp=30;ls=删除素材\tstyle5=ed=combobox;wd=60;dp=30;dpwd=80;name=cb_man;ls=选择说话人素材B\tstyle6=ed=ed_sort;wd=60;dp=30;ls=人物动作\tstyle7=ed=combobox;wd=50;dp=30;dpwd=80;name=cb_act;ls=人物动作方式\tstyle8=ed=combobox;wd=48;dp=12;dpwd=60;name=cb_speed;ls=人物动作速度\tstyle9=min=0;db_ud=0;hint=双击增加秒数"_gbk,
      "视频=文件名:,声音:不要,循环:是,特效:,大小:300,|坐标X:,坐标Y:,开始:0,时长:0,存活:,小窗:\tico=16\tstyle0=ed=editmp4;wd=118\tstyle1=ed=combobox;wd=40;show=0;dp=8;ls=要不要\tstyle2=ed=combobox;wd=40;dp=8;ls=视频循环\tstyle3=ed=combobox;wd=83;dp=30;ls=视频特效\tstyle4=ed=ed_wh;ud=50\tstyle5=ed=ed_x;ud=50\tstyle6=ed=ed_y;ud=50\tstyle7=min=-1;ud=1;hint=从第几秒开始,-1为倒放\tstyle8=min=-10000;ud=1;dbl=空;hint=时长几秒,负数为倒放，双击清空(视频静止)\tstyle9=ed=combobox;wd=65;dp=38;hint=存活时间;ls=标签生存秒数\tstyle10=ed=combobox;wd=40;dp=12;ls=视频循环"_gbk,
      "条件=变量:运算器,关系:等于,值:1\tcolor=0,100,0\tico=34\tstyle0=ed=combobox;wd=150;dp=28;ls=条件变量\tstyle1=ed=combobox;wd=80;dp=8;ls=关系\tstyle2=ed=ed_if;wd=60"_gbk,
      "旋转=角度:30\tstyle0=ud=10\tcolor=17,112,109\tico=38"_gbk,
      "计时器=秒数:30,启动:启动,结束调用模块:\tico=26\tcolor=0,0,0\tstyle1=ed=combobox;wd=80;dp=10;ls=启动不启动\tstyle2=ed=combobox;wd=80;dp=10;ls=模块名"_gbk,
      "鼠标单击=\tcolor=3,56,87\tico=96"_gbk,
  };
  const TStringList rows = Rows();
  for (const AnsiString& want : telling) {
    const int i = IndexOfKey(Keyword(want), rows);
    // IndexOfKey gives a negative index for an unknown keyword, so the test stops here before
    // using it as a position.
    ASSERT_GE(i, 0) << want;
    EXPECT_EQ(rows[i], want);
  }
  // Rows without parameters end right after the "=".
  EXPECT_EQ(rows[IndexOfKey("轨迹线"_gbk, rows)], "轨迹线=\tcolor=104,21,114\tico=19"_gbk);
  // This keyword ends with the one looked up above, so the lookup has to match the whole keyword
  // and not a part of it.
  EXPECT_EQ(rows[IndexOfKey("复制到轨迹线"_gbk, rows)], "复制到轨迹线=\tcolor=17,112,109"_gbk);
}

TEST(StatementCatalogueTest, ColoursAndIconsWithTheirDefaults) {
  const TStringList rows = Rows();
  // One expected look per row, with the values a caller should get after defaults are applied, not
  // the raw attribute text.
  struct Case {
    AnsiString keyword;
    TColor colour;
    int icon;
  };
  const std::vector<Case> cases = {
      {"背景"_gbk, RGB(17, 133, 55), 6},    {"说话"_gbk, RGB(62, 35, 17), 11},
      {"动作表情"_gbk, RGB(8, 61, 1), 144},  {"计时器"_gbk, RGB(0, 0, 0), 26},
      {"旋转"_gbk, RGB(17, 112, 109), 38},  {"鼠标选中"_gbk, RGB(3, 56, 187), 99},
      {"看变量值"_gbk, RGB(255, 50, 50), 93}, {"阴影"_gbk, RGB(170, 112, 109), 53},
      // No colour: 100,0,0.
      {"配音"_gbk, RGB(100, 0, 0), 15},     {"视频"_gbk, RGB(100, 0, 0), 16},
      {"命名素材"_gbk, RGB(100, 0, 0), 37},
  };
  for (const Case& c : cases) {
    const AnsiString& row = rows[IndexOfKey(c.keyword, rows)];
    const StatementLook look = StatementColorAndIcon(row);
    EXPECT_EQ(look.color, c.colour) << row;
    EXPECT_EQ(look.icon, c.icon) << row;
    // The colour can be asked for alone or together with the icon; both ways must agree, including
    // the default for rows without a colour.
    EXPECT_EQ(StatementColor(row), c.colour) << row;
  }
  // No icon: 0.
  for (const AnsiString* k : {&"复制到轨迹线"_gbk, &"轨迹线移动"_gbk, &"显示与隐藏"_gbk, &"素材身份号"_gbk,
                              &"自定义模块"_gbk, &"调用模块"_gbk, &"所有隐藏素材"_gbk, &"取人物坐标"_gbk,
                              &"图层显示与隐藏"_gbk, &"图层运动模式"_gbk, &"图层随机移动"_gbk,
                              &"图层移到坐标"_gbk, &"图层随机缩放"_gbk, &"图层随机旋转"_gbk,
                              &"图层作为背景"_gbk})
    EXPECT_EQ(StatementColorAndIcon(rows[IndexOfKey(*k, rows)]).icon, 0) << *k;
  // Counts over the whole catalogue, where the loop above checks named rows. The total equals the
  // fifteen keywords listed there, so a row that gains or loses its icon shows up even if nobody
  // lists it.
  int withoutIcon = 0;
  for (const AnsiString& row : rows) withoutIcon += GetRowAttribute(row, "ico").empty();
  EXPECT_EQ(withoutIcon, 15);
  // A statement line carries the attributes behind its id; "Color" in any case.
  EXPECT_EQ(StatementColorAndIcon("a=b:1\x03" "1_2_3\tCOLOR=1,2,3\tICO=9").color, RGB(1, 2, 3));
  // The literal is split after \x03 because a hex escape takes in as many hex digits as follow it;
  // written in one piece, the 1 of the id would become part of the escape.
  EXPECT_EQ(StatementColorAndIcon("a=b:1\x03" "1_2_3\tCOLOR=1,2,3\tICO=9").icon, 9);
  // A colour that is not three numbers gives 255,0,0 here, which differs from the 100,0,0 of a
  // missing colour. An icon that is not a number gives 0, the same as a missing one.
  EXPECT_EQ(StatementColorAndIcon("a=b\tcolor=red\tico=x").color, RGB(255, 0, 0));
  EXPECT_EQ(StatementColorAndIcon("a=b\tcolor=red\tico=x").icon, 0);
  EXPECT_EQ(StatementColor("endif"), RGB(100, 0, 0));
}

TEST(StatementCatalogueTest, ParameterStyles) {
  const TStringList rows = Rows();
  // Looks up in two steps: first the attribute "style<n>" of the row, with n counting parameters
  // from 0, then one key inside it. For 说话, 4 and "show" it reads
  // "ed=combobox;wd=80;show=0;dp=30;ls=删除素材" and returns "0". A missing style or key comes back as
  // an empty string.
  const auto style = [&](const AnsiString& keyword, int n, std::string_view key) {
    return GetStyleValue(GetRowAttribute(rows[IndexOfKey(keyword, rows)], "style" + IntToText(n)), key);
  };
  EXPECT_EQ(style("计时器"_gbk, 0, "ed"), "");  // the default numeric editor
  EXPECT_EQ(style("素材身份号"_gbk, 0, "ed"), "");
  EXPECT_EQ(style("计时器"_gbk, 1, "ls"), "启动不启动"_gbk);
  EXPECT_EQ(style("形状修剪"_gbk, 2, "ed"), "ed_shape");
  EXPECT_EQ(style("说话"_gbk, 4, "show"), "0");
  EXPECT_EQ(style("视频"_gbk, 1, "show"), "0");
  EXPECT_EQ(style("配音"_gbk, 3, "show"), "0");
  EXPECT_EQ(style("字幕"_gbk, 2, "show"), "0");
  EXPECT_EQ(style("说话"_gbk, 9, "db_ud"), "0");
  EXPECT_EQ(style("运动秒数"_gbk, 0, "db_ud"), "0.5");
  EXPECT_EQ(style("调出素材"_gbk, 6, "dpwd"), "120");
  EXPECT_EQ(style("调出素材"_gbk, 6, "name"), "cb_mode");
  EXPECT_EQ(style("人物动作"_gbk, 8, "min"), "-2000");
  EXPECT_EQ(style("人物动作"_gbk, 8, "wd"), "40");
  EXPECT_EQ(style("运动次数"_gbk, 0, "hint"), "1次为0.1秒"_gbk);
  // Commas belong to the value, since the parts of a style are separated by ";". Splitting at
  // commas would cut this hint after 空格分行.
  EXPECT_EQ(style("字幕"_gbk, 1, "hint"), "空格分行,空不说话,-号无字幕,双点同上"_gbk);
  EXPECT_EQ(style("对话框"_gbk, 0, "ed"), "ed_say");
  EXPECT_EQ(style("背景音"_gbk, 0, "ed"), "editwavb");
  EXPECT_EQ(style("图片解说"_gbk, 0, "ed"), "editpng");
  EXPECT_EQ(style("配音"_gbk, 0, "ed"), "editwav");
  EXPECT_EQ(style("文字解说"_gbk, 0, "ed"), "ed_text");
  EXPECT_EQ(style("颜色"_gbk, 2, "ed"), "ed_cr_B");
  // Every style names an existing parameter but the one of 形状修剪.
  for (const AnsiString& row : rows) {
    // Each parameter contributes one ":" after its label, so the colons give the number of
    // parameters. 条件 has "变量:运算器,关系:等于,值:1", which makes 3, and style3 to style11 must then be
    // empty. Default values holding a ":" would upset this count.
    const int items = StatementParamText(row).empty() ? 0 : CountCharIn(':', StatementParamText(row));
    if (Keyword(row) == "形状修剪"_gbk) continue;
    for (int n = items; n < 12; ++n) EXPECT_EQ(GetRowAttribute(row, "style" + IntToText(n)), "") << row;
  }
  // The dialog's default holds brackets, kept as they stand.
  EXPECT_EQ(GetLabelledArg(0, StatementParamText(rows[IndexOfKey("对话框"_gbk, rows)])),
            "[变量1]+[变量2]等于多少?"_gbk);
}

TEST(StatementCatalogueTest, HelpRowsCategoriesAndMouthShapes) {
  // The constructor alone fills the lists compared here; nothing is loaded or set up first.
  TProgramGraphModel model;
  EXPECT_EQ(model.CatalogueLines, model.PaletteLines);
  ASSERT_EQ(model.HelpLines.Count(), kHelpRowCount);
  EXPECT_EQ(model.HelpLines[0], "调出素材=调出一个素材，即为活动素材，所有操作均对活动素材"_gbk);
  EXPECT_EQ(model.HelpLines[kHelpRowCount - 1], "备注=备注，便于程序阅读"_gbk);
  int withoutRow = 0;
  // A negative index means the keyword has no catalogue row, and the comparison adds 1 for it.
  // Neither list covers the other, so the gaps are counted in both directions; a new row without a
  // help text changes the second count.
  for (const AnsiString& help : model.HelpLines) withoutRow += IndexOfKey(Keyword(help), model.CatalogueLines) < 0;
  EXPECT_EQ(withoutRow, 7);
  int withoutHelp = 0;
  for (const AnsiString& row : model.CatalogueLines) withoutHelp += IndexOfKey(Keyword(row), model.HelpLines) < 0;
  EXPECT_EQ(withoutHelp, 59);

  ASSERT_EQ(model.CategoryNames.Count(), kCategoryCount);
  EXPECT_EQ(model.CategoryNames[0], "常用"_gbk);
  EXPECT_EQ(model.CategoryNames[7], "其他"_gbk);

  const std::array<int, kCategoryCount> before = {0, 18, 50, 74, 95, 106, 115, 125};
  // These agree with the positions in the palette order test: 66 is 随机移动, 83 图层添加, 105 画线, 116
  // 运算-数字, 125 鼠标单击 and 143 画布显示. Inserting a catalogue row moves the later starts here as well as
  // the positions there.
  const std::array<int, kCategoryCount> after = {0, 18, 66, 83, 105, 116, 125, 143};
  EXPECT_EQ(model.CategoryStarts, before);
  // The starting values hold only until the first opening, so they have to be compared before this
  // call.
  model.PopupMenu2Popup();
  EXPECT_EQ(model.CategoryStarts, after);
  // Computed once: later openings change nothing.
  model.CategoryStarts[2] = 1;
  // The 1 planted above is a marker: a second computation would put 66 back in its place.
  model.PopupMenu2Popup();
  EXPECT_EQ(model.CategoryStarts[2], 1);

  ASSERT_EQ(model.MouthShapes.Count(), 9);
  // Index 0 is the empty entry, so the named shapes run from 1 to 8.
  EXPECT_EQ(model.MouthShapes[0], "");
  EXPECT_EQ(model.MouthShapes[8], "大哭"_gbk);
}

}  // namespace
}  // namespace hlxk
