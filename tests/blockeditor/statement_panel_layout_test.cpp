// The statement panel's layout: where labels and editors of a statement's
// items stand, which items are left out, and the small rules of its
// editors (width-height values, the variable button, the step).
#include <gtest/gtest.h>

#include "blockeditor/statement_catalogue.h"
#include "blockeditor/statement_panel_layout.h"
#include "foundation/text_helpers.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using K = TPanelControlKind;

AnsiString Row(const AnsiString& keyword) {
  static const TStringList rows = [] {
    TStringList r;
    AddStatementCatalogueRows(r);
    return r;
  }();
  const int i = IndexOfKey(keyword, rows);
  return i < 0 ? AnsiString() : rows[i];
}

// Six pixels a byte.
class FakeTextMeasure : public TPanelTextMeasure {
 public:
  int TextWidth(const AnsiString& text) const override { return static_cast<int>(text.size()) * 6; }
};
const FakeTextMeasure kMeasure;

TPanelLayout Layout(const AnsiString& line, int width = 800, bool video = true,
                    const AnsiString& previous = {}) {
  TPanelLayoutInput in;
  in.line = line;
  in.previousLine = previous;
  in.panelWidth = width;
  in.videoCreation = video;
  return LayOutStatementPanel(in, kMeasure);
}

const TPanelControl* LabelOf(const TPanelLayout& l, const AnsiString& text) {
  for (const TPanelControl& c : l.controls)
    if (c.kind == K::Label && c.text == text) return &c;
  return nullptr;
}

std::vector<AnsiString> ShownLabels(const TPanelLayout& l) {
  std::vector<AnsiString> out;
  for (const TPanelControl& c : l.controls)
    if (c.kind == K::Label && !c.hidden) out.push_back(c.text);
  return out;
}

TEST(StatementPanelLayoutTest, ItemsFlowAlongRowsAndTheBarStartsTheSecondRow) {
  const TPanelLayout wide = Layout(Row("说话"_gbk));
  // 发音人 (36 wide) at x 10; its 120-wide list box behind it; 说话 next.
  const TPanelControl* voice = LabelOf(wide, "发音人"_gbk);
  ASSERT_NE(voice, nullptr);
  EXPECT_EQ(voice->x, 10);
  EXPECT_EQ(voice->y, 6);
  const TPanelControl& list = wide.controls[1];
  EXPECT_EQ(list.kind, K::ListBox);
  EXPECT_EQ(list.x, 48);
  EXPECT_EQ(list.y, 2);
  EXPECT_EQ(list.width, 120);
  EXPECT_EQ(list.name, "cb_say");
  EXPECT_EQ(list.list, "语音"_gbk);
  EXPECT_EQ(LabelOf(wide, "说话"_gbk)->x, 170);

  // The hidden 完后删除 stands at the second row's start and hides its
  // label; 说话人 takes its place.
  const TPanelControl* gone = LabelOf(wide, "完后删除"_gbk);
  ASSERT_NE(gone, nullptr);
  EXPECT_TRUE(gone->hidden);
  EXPECT_EQ(gone->x, 10);
  EXPECT_EQ(gone->y, 23 + 6);
  const TPanelControl* speaker = LabelOf(wide, "说话人"_gbk);
  EXPECT_EQ(speaker->x, 10);
  EXPECT_EQ(speaker->y, 23 + 6);

  // In a narrow panel the first row wraps where an editor would pass the
  // width minus 40; the bar still starts a row of its own.
  const TPanelLayout narrow = Layout(Row("说话"_gbk), 500);
  EXPECT_EQ(LabelOf(narrow, "字幕"_gbk)->x, 10);
  EXPECT_EQ(LabelOf(narrow, "字幕"_gbk)->y, 23 + 6);
  EXPECT_EQ(LabelOf(narrow, "说话人"_gbk)->y, 46 + 6);
  for (const TPanelControl& c : narrow.controls)
    if (!c.hidden && c.kind != K::Label) {
      EXPECT_LE(c.x, 500 - 40) << c.text;
    }
}

TEST(StatementPanelLayoutTest, ItemsLeftOutByModeAndStatement) {
  const std::vector<AnsiString> children = ShownLabels(Layout(Row("背景"_gbk), 800, false));
  EXPECT_EQ(children, (std::vector<AnsiString>{"背景"_gbk, "底色"_gbk}));
  EXPECT_EQ(ShownLabels(Layout(Row("背景"_gbk), 800, true)).size(), 5u);
  const TPanelLayout bg = Layout(Row("背景"_gbk), 800, false);
  EXPECT_EQ(bg.controls.back().index, 4) << "底色 keeps its own index";
  EXPECT_EQ(bg.controls.back().list, "字幕颜色"_gbk);

  EXPECT_EQ(ShownLabels(Layout(Row("形状修剪"_gbk))), (std::vector<AnsiString>{"形状"_gbk}));

  const TPanelLayout args = Layout(Row("说话"_gbk), 800, true, "变量参数=\x03z"_gbk);
  EXPECT_TRUE(args.controls.empty());
  EXPECT_EQ(args.caption, "参数采用变量1,变量2,变量3,变量4,变量5,变量6,变量7,变量8,变量9,变量10"_gbk);
  EXPECT_EQ(Layout("延时=\x03z"_gbk, 800, true, "变量参数="_gbk).caption, AnsiString());

  TPanelLayoutInput empty;
  empty.line = "  ";
  EXPECT_TRUE(LayOutStatementPanel(empty, kMeasure).showPageButtons);
  empty.hasPackModule = true;
  EXPECT_TRUE(LayOutStatementPanel(empty, kMeasure).showLoopPanel);
  EXPECT_TRUE(Layout("打包模块=a=1\x05" "b=2"_gbk).showPackFields);
  EXPECT_TRUE(Layout("#=说话=发音人:"_gbk).controls.empty());
}

TEST(StatementPanelLayoutTest, EditorsOfEachKind) {
  // The material picker: edit sc (tag 1000 + index), kind button, the
  // system-material and crop buttons.
  const TPanelLayout load = Layout(Row("调出素材"_gbk));
  const TPanelControl& picker = load.controls[1];
  EXPECT_EQ(picker.name, "sc");
  EXPECT_EQ(picker.tag, 1000);
  EXPECT_EQ(picker.text, "兔子"_gbk);
  ASSERT_EQ(load.controls[2].kind, K::Button);
  EXPECT_EQ(load.controls[2].tag, 1);
  EXPECT_EQ(load.controls[3].text, "选择系统素材"_gbk);
  EXPECT_EQ(load.controls[4].text, "图片缩放与裁剪"_gbk);
  EXPECT_EQ(load.controls[4].x, picker.x + picker.width + 2 + 22 + 22);
  // 大小 is a width-height edit with arrows.
  const TPanelControl& size = load.controls[6];
  EXPECT_EQ(size.name, "ed_wh");
  EXPECT_EQ(load.controls[7].kind, K::Arrows);
  EXPECT_EQ(load.controls[7].step, 50);

  // A step edit shows its step in the hint; db_ud 0 makes a clearing one.
  const TPanelLayout run = Layout(Row("运动秒数"_gbk));
  EXPECT_EQ(run.controls[1].hint, "双击增加秒数:0.5"_gbk) << "the double click's step";
  EXPECT_EQ(run.controls[1].doubleClick, TPanelDoubleClick::AddStep);
  const TPanelLayout say = Layout(Row("说话"_gbk));
  EXPECT_EQ(say.controls[say.controls.size() - 2].hint, "双击清空"_gbk);
  EXPECT_EQ(say.controls[say.controls.size() - 2].doubleClick, TPanelDoubleClick::Clear);
  EXPECT_EQ(say.controls[3].doubleClick, TPanelDoubleClick::WidenSpeech);
  EXPECT_EQ(load.controls[1].doubleClick, TPanelDoubleClick::EmptyPicker);
  EXPECT_EQ(say.controls[3].name, "ed_say");

  // The picture edit's two buttons carry their hints.
  const TPanelLayout picture = Layout(Row("图片解说"_gbk));
  ASSERT_EQ(picture.controls[1].name, "hl_png_file");
  EXPECT_EQ(picture.controls[2].text, "文件"_gbk);
  EXPECT_EQ(picture.controls[2].hint, "选择图片文件"_gbk);
  EXPECT_EQ(picture.controls[3].hint, "图片缩放与裁剪"_gbk);

  EXPECT_EQ(EditorRightEdge(0, 10, "x=a:\tstyle0=ed=combobox"), 155);
  EXPECT_EQ(EditorRightEdge(0, 10, "x=a:\tstyle0=ed=memobn"), 32);
  EXPECT_EQ(EditorRightEdge(0, 10, "x=a:\tstyle0=ed=editwav"), 210);
  EXPECT_EQ(EditorRightEdge(0, 10, "x=a:\tstyle0=ed=ed_x;wd=44"), 54);
  EXPECT_EQ(EditorRightEdge(3, 10, "x=a:"), 40);
}

TEST(StatementPanelEditorsTest, WidthHeightVariablesAndSteps) {
  EXPECT_EQ(WidthHeightValue("150-100", "300"), AnsiString("300-200"));
  EXPECT_EQ(WidthHeightValue("150-100", "0"), std::nullopt);
  EXPECT_EQ(WidthHeightValue("0-100", "30"), std::nullopt);
  EXPECT_EQ(WidthHeightValue("150", "30"), AnsiString("30"));

  int tag = 0;
  AnsiString text;
  for (int i = 0; i < 10; ++i) {
    const TVariableClick c = NextVariableClick(tag);
    tag = c.tag;
    text = c.text;
  }
  EXPECT_EQ(text, "变量10"_gbk);
  EXPECT_EQ(NextVariableClick(tag).text, "变量1"_gbk);

  EXPECT_EQ(StepNumberText(" 2.5 ", "双击增加秒数:0.5"_gbk), "3");
  EXPECT_EQ(StepNumberText("1", "x"), "1");
}

}  // namespace
}  // namespace hlxk
