// The quick property panels' buttons on statement lines, their place, the
// carried speaker, the frame-cache upkeep and bound-move offsets.
#include "blockeditor/quick_panels.h"

#include <gtest/gtest.h>

#include "blockeditor/program_graph_model.h"
#include "blockeditor/program_run.h"
#include "blocklang/statement_line_text.h"
#include "model_fixture.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using B = TQuickPanels::TButton;

// Drives a TQuickPanels object against an in-memory program model. A test builds statement lines,
// selects a row through SelStart and SelEnd, presses a button or calls a panel function, and reads
// the item back out of the stored line text. The panels work directly on the fixture's model, so a
// press shows in model.ProgramLines at once. The later tests leave the buttons and check where a
// panel stands, whether a timed statement lies above a row, and how the frame index and the bound
// moves follow an edit.
class QuickPanelsTest : public testing_support::EditorModelTest {
 protected:
  // One statement of the keyword, selected, with item n set to value.
  void Select(const char* keyword, int n = -1, const char* value = "") {
    Program({Line(platform::Utf8ToGbk(keyword), "1")});
    // With n left at -1 the line keeps the items Line gave it. An empty value with n set is
    // different: it clears that item, which the cases starting from "" depend on.
    if (n >= 0) model.ProgramLines[0] = SetParamValue(model.ProgramLines[0], n, platform::Utf8ToGbk(value));
    model.SelStart = model.SelEnd = 0;
  }
  // Reads row 0, the single row that Select builds.
  AnsiString Arg(int n) const { return StatementParamValue(model.ProgramLines[0], n); }
  // The values item n takes after each of `presses` presses of the button.
  std::vector<AnsiString> Presses(B button, int n, int presses) {
    std::vector<AnsiString> out;
    // The item is read after each press, so a sequence can go past a limit: 20, 10, 10 shows that
    // a further press leaves the value where it is.
    for (int i = 0; i < presses; ++i) {
      panels.Press(button);
      out.push_back(Arg(n));
    }
    return out;
  }
  static std::vector<AnsiString> Gbk(std::initializer_list<const char*> words) {
    std::vector<AnsiString> out;
    for (const char* w : words) out.push_back(platform::Utf8ToGbk(w));
    return out;
  }
  // The model is a member of the base fixture and is therefore constructed before the panels that
  // take it.
  TQuickPanels panels{model};
};

TEST_F(QuickPanelsTest, ButtonsStepTheirValues) {
  // The length of values is also the number of presses, so adding an expected value adds a press.
  struct Case {
    const char* keyword;
    int n;
    const char* start;
    B button;
    std::vector<const char*> values;
  };
  // The rows pin steps, limits and odd input. 150 drops to 100, then 50, 40 and on to 10, where it
  // stays. 999.95 plus 1 gives 1000, less than the plain sum, and 1.25 plus a tenth is stored as
  // 1.4, with one decimal. An empty repeat of 字幕 acts as 三次, since More gives 四次 and Less gives
  // 二次. Unknown words such as 斜 still lead to a valid value, and some cycles pass through the
  // empty string.
  const Case cases[] = {
      {"调出素材", 1, "150", B::ActorSmaller, {"100", "50", "40", "30", "20", "10", "10"}},
      {"调出素材", 1, "abc", B::ActorBigger, {"50", "100"}},
      {"字幕", 0, "0", B::SecondsDownTenth, {"0"}},
      {"字幕", 0, "999.95", B::SecondsUp1, {"1000"}},
      {"字幕", 0, "1.25", B::SecondsUpTenth, {"1.4"}},
      {"字幕", 7, "", B::SpeakMore, {"四次"}},
      {"字幕", 7, "", B::SpeakLess, {"二次"}},
      {"字幕", 7, "连续", B::SpeakLess, {"连续"}},
      {"字幕", 7, "十次", B::SpeakMore, {"十次"}},
      {"字幕", 8, "", B::EndMouth, {"闭合", "张开"}},
      {"字幕", 8, "大哭", B::EndMouth, {""}},
      {"字幕", 8, "乱写", B::EndMouth, {""}},
      {"字幕", 6, "", B::ActionSpeed, {"慢一点", "再慢一点", "最慢", "默认"}},
      {"动作表情", 2, "", B::RepeatLess, {"连续"}},
      {"动作表情", 2, "三次后插手", B::RepeatMore, {"三次后插手"}},
      {"箭头", 1, "特大", B::ArrowSize, {"10", "20", "30"}},
      {"箭头", 1, "100", B::ArrowSize, {"20"}},
      {"箭头", 0, "右", B::ArrowDirection, {"上", "下", "左", "右"}},
      {"箭头", 0, "斜", B::ArrowDirection, {"上"}},
      {"标签", 6, "紫色", B::LabelColour, {"白色"}},
      {"标签", 6, "粉色", B::LabelColour, {"黑色", "红色"}},
      {"标签", 1, "巨大", B::LabelBigger, {"特小"}},
      {"标签", 1, "乱写", B::LabelBigger, {"小"}},
      {"调出素材", 5, "不变", B::FrontBack, {"最前面", "最后面", "", "最前面"}},
      {"调出素材", 7, "否", B::SameNameReplace, {"是", "", "是"}},
      {"视频", 10, "", B::VideoSmallWindow, {"是", ""}},
      {"停顿", 0, "2", B::PauseDown1, {"1", "0", "0"}},
      {"运动秒数", 0, "", B::PauseUpTenth, {"0.1"}},
  };
  for (const Case& c : cases) {
    // The rows share one assertion, so the trace is what names the failing case.
    SCOPED_TRACE(std::string(c.keyword) + " " + c.start);
    // The program is rebuilt for each case, so no value carries over from the row before.
    Select(c.keyword, c.n, c.start);
    std::vector<AnsiString> expected;
    for (const char* v : c.values) expected.push_back(platform::Utf8ToGbk(v));
    EXPECT_EQ(Presses(c.button, c.n, static_cast<int>(c.values.size())), expected);
  }
}

TEST_F(QuickPanelsTest, ButtonsLeaveOtherStatementsAndOtherItemsAlone) {
  Select("动作表情");
  const AnsiString before = model.ProgramLines[0];
  // 动作表情 has none of the items these buttons step. Press reports that with false, and the
  // comparison of the whole line below would also catch a write to an unrelated item.
  for (B b : {B::SecondsUpTenth, B::SecondsDownTenth, B::SecondsUp1, B::SecondsDown1, B::ArrowSize, B::ActorBigger})
    EXPECT_FALSE(panels.Press(b));
  EXPECT_EQ(model.ProgramLines[0], before);

  Select("标签");
  panels.Press(B::LabelColour);
  EXPECT_EQ(Arg(3), "阴影"_gbk) << "a colour change also sets the border";
  EXPECT_EQ(Arg(0), "标签"_gbk);
  EXPECT_EQ(model.UndoSnapshots.size(), 0u) << "the buttons take no undo snapshot";

  // Items 3 and 8 change together: still empties both, and reverse writes 倒放 into item 3 and 0
  // into item 8.
  Select("视频", 3, "倒放");
  panels.Press(B::VideoStill);
  EXPECT_EQ(Arg(3), "");
  EXPECT_EQ(Arg(8), "");
  panels.Press(B::VideoReverse);
  EXPECT_EQ(Arg(3), "倒放"_gbk);
  EXPECT_EQ(Arg(8), "0");
  EXPECT_TRUE(TQuickPanels::StartsPreview(B::VideoReverse));
  EXPECT_FALSE(TQuickPanels::StartsPreview(B::VideoBigger));

  // Without a selection the button that just worked on this line is refused.
  model.SelStart = model.SelEnd = -1;
  EXPECT_FALSE(panels.Press(B::VideoReverse));
}

TEST_F(QuickPanelsTest, CarriedSpeakerDropsOntoSpeechAndSubtitles) {
  // Extracted from a subtitle: speaker, action, repeat and speed.
  Program({Line("字幕"_gbk, "1"), Line("说话"_gbk, "2"), Line("调出素材"_gbk, "3")});
  // SetParamValue returns a changed line and leaves its argument alone, so each result has to be
  // stored before the next item is set.
  model.ProgramLines[0] = SetParamValue(model.ProgramLines[0], 3, "小明"_gbk);
  model.ProgramLines[0] = SetParamValue(model.ProgramLines[0], 4, "挥手"_gbk);
  model.ProgramLines[0] = SetParamValue(model.ProgramLines[0], 5, "一次"_gbk);
  model.ProgramLines[0] = SetParamValue(model.ProgramLines[0], 6, "最慢"_gbk);
  model.SelStart = model.SelEnd = 0;
  // This menu entry reads instead of writing: items 3 to 6 are joined with tabs into
  // CarriedSpeaker.
  EXPECT_FALSE(panels.SetSpeaker("--提取人与动作--"_gbk)) << "the line is unchanged";
  EXPECT_EQ(panels.CarriedSpeaker, "小明\t挥手\t一次\t最慢"_gbk);

  model.SelStart = model.SelEnd = 1;
  // A copy, because the line is about to be rewritten and its other items are compared with this
  // state.
  const AnsiString speech = model.ProgramLines[1];
  ASSERT_TRUE(panels.ApplyCarriedSpeaker());
  const AnsiString& line = model.ProgramLines[1];
  EXPECT_EQ(StatementParamValue(line, 5), "小明"_gbk);
  EXPECT_EQ(StatementParamValue(line, 6), "挥手"_gbk);
  EXPECT_EQ(StatementParamValue(line, 7), "一次"_gbk);
  EXPECT_EQ(StatementParamValue(line, 8), "最慢"_gbk);
  // The subtitle's items 3 to 6 landed in the speech's items 5 to 8; the remaining items and the
  // id must not move.
  for (int n : {0, 1, 2, 3, 4, 9}) EXPECT_EQ(StatementParamValue(line, n), StatementParamValue(speech, n)) << n;
  EXPECT_EQ(StatementLineId(line), "2");

  // Extracted from a material: a bare name goes to the speaker only.
  model.SelStart = model.SelEnd = 2;
  // The material still has its initial name 兔子. The carried text now holds no tabs, so the drop
  // below replaces item 5 and leaves 挥手 from the first drop in item 6.
  panels.Press(B::ExtractSpeaker);
  EXPECT_EQ(panels.CarriedSpeaker, "兔子"_gbk);
  model.SelStart = model.SelEnd = 1;
  panels.ApplyCarriedSpeaker();
  EXPECT_EQ(StatementParamValue(model.ProgramLines[1], 5), "兔子"_gbk);
  EXPECT_EQ(StatementParamValue(model.ProgramLines[1], 6), "挥手"_gbk);
}

TEST_F(QuickPanelsTest, PanelsStandBesideTheSelectedBlock) {
  Program({Line("字幕"_gbk, "1"), Line("动作表情"_gbk, "2"), Line("停顿"_gbk, "3"), Line("背景"_gbk, "4")});
  model.SelStart = model.SelEnd = 0;
  TQuickPanelPlace p = QuickPanelFor(model);
  EXPECT_EQ(p.panel, TQuickPanel::Mouth);
  EXPECT_TRUE(p.tenthsEnabled);
  EXPECT_EQ(p.width, 224);
  EXPECT_EQ(p.left, model.ColumnCentre(model.ProgramWidth()) + 64);
  EXPECT_EQ(p.top, kRowStep + 30) << "the first row puts the panel below the block";
  model.SelStart = model.SelEnd = 1;
  // The place is a snapshot, so it is asked for again after the selection moves.
  p = QuickPanelFor(model);
  EXPECT_FALSE(p.tenthsEnabled);
  EXPECT_EQ(p.top, 2 * kRowStep - 22);
  model.SelStart = model.SelEnd = 2;
  EXPECT_EQ(QuickPanelFor(model).panel, TQuickPanel::Stop);
  model.SelStart = model.SelEnd = 3;
  EXPECT_EQ(QuickPanelFor(model).panel, TQuickPanel::None);
}

TEST_F(QuickPanelsTest, TimedElementsAboveAnEdit) {
  Program({Line("调出素材"_gbk, "1"), Line("停顿"_gbk, "2"), Line("箭头"_gbk, "3"), Line("停顿"_gbk, "4")});
  EXPECT_FALSE(HasTimedElementAbove(model.ProgramLines, 0));
  EXPECT_FALSE(HasTimedElementAbove(model.ProgramLines, 2)) << "a material living for ever";
  // Row 4 is one past the last line, which puts the whole program above it.
  EXPECT_FALSE(HasTimedElementAbove(model.ProgramLines, 4)) << "an arrow living 0 seconds";
  // Item 4 of a 调出素材 is its life in seconds. With 5 there, row 2 has a timed element above it.
  model.ProgramLines[0] = SetParamValue(model.ProgramLines[0], 4, "5");
  EXPECT_TRUE(HasTimedElementAbove(model.ProgramLines, 2));
  EXPECT_FALSE(HasTimedElementAbove(model.ProgramLines, 0)) << "nothing stands above the first";
}

}  // namespace
}  // namespace hlxk

namespace hlxk {
namespace {

TEST_F(QuickPanelsTest, FrameCacheUpkeepAndBoundMoveOffsets) {
  TBlockProgramRun run(nullptr);
  // The panels borrow the runtime of a local object, so run has to exist for as long as they use
  // it.
  panels.Runtime = &run.Runtime();
  TStringList& cache = run.Runtime().FrameCacheIndex;
  Program({Line("调出素材"_gbk, "1"), Line("停顿"_gbk, "2"), Line("停顿"_gbk, "3")});
  // The number before the equals sign is the statement row. Invalidating from 1 drops rows 1 and 2
  // and keeps row 0.
  cache.SetText("0=0\r\n1=5\r\n2=9\r\n");
  panels.InvalidateFrameCache(1);
  EXPECT_EQ(cache.Text(), "0=0\r\n");
  model.ProgramLines[0] = SetParamValue(model.ProgramLines[0], 4, "3");  // lives 3 seconds
  cache.SetText("0=0\r\n1=5\r\n");
  panels.InvalidateFrameCache(0);
  EXPECT_EQ(cache.Text(), "") << "from statement 0 on, never more";
  // Cutting from row 2 on would keep both entries, 0 and 1. They go because the material in row 0
  // now lives 3 seconds and can reach into later frames.
  cache.SetText("0=0\r\n1=5\r\n");
  panels.InvalidateFrameCache(2);
  EXPECT_TRUE(cache.Empty()) << "a timed element above clears the whole index";

  // The bound moves right below with no material name, and those naming
  // the material further down, get new offsets; an edge place gives 0, 0.
  const auto bound = [&](const char* id, const char* material) {
    AnsiString l = Line("绑定移动"_gbk, id);
    // Item 1 is the place and item 5 the material. Items 3 and 4 start at 7, so a computed 0 can
    // be told from an offset that was left alone.
    l = SetParamValue(l, 1, "上边"_gbk);
    l = SetParamValue(SetParamValue(l, 3, "7"), 4, "7");
    return SetParamValue(l, 5, platform::Utf8ToGbk(material));
  };
  Program({Line("调出素材"_gbk, "1"), bound("2", ""), bound("3", "兔子"), Line("停顿"_gbk, "9"), bound("4", ""),
           bound("5", "兔子"), bound("6", "小猫")});
  model.SelStart = model.SelEnd = 0;
  panels.UpdateBoundMoveOffsets("兔子"_gbk, 100, 50);
  // Rows 1 and 2 follow the material directly. Row 4 is unnamed and cut off by the 停顿, so it keeps
  // 7; row 5 names 兔子 and is updated; row 6 names another material. The blanks for rows 0 and 3
  // are not compared.
  const char* expected[] = {"", "0", "0", "", "7", "0", "7"};
  for (int i : {1, 2, 4, 5, 6}) {
    EXPECT_EQ(StatementParamValue(model.ProgramLines[i], 3), expected[i]) << i;
    EXPECT_EQ(StatementParamValue(model.ProgramLines[i], 4), expected[i]) << i;
  }
}

}  // namespace
}  // namespace hlxk
