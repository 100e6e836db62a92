// The picker without its window: search by first pinyin letters, the
// alphabet strip, picks, action defaults, the palette search and the
// source lists.
#include "blockeditor/material_picker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "blockeditor/program_graph_model.h"
#include "blocklang/statement_line_text.h"
#include "foundation/program_switches.h"
#include "foundation/vocabulary.h"
#include "model_fixture.h"
#include "support/fake_material_list_source.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_support::CatalogueLine;

// Source literals are UTF-8 but the model's texts are GBK, so words are converted before they are
// listed or compared.
TStringList Gbk(std::initializer_list<const char*> words) {
  TStringList out;
  for (const char* w : words) out.Add(platform::Utf8ToGbk(w));
  return out;
}

class MaterialPickerTest : public fakes::SwitchesReset {
 protected:
  void SetUp() override {
    model.LayoutCanvas(600, 400);
    // Kind 3 is what the editor name "act" selects; the other kinds share two neutral names, so a
    // list loaded for the wrong kind shows up at once.
    for (int kind = 2; kind <= 5; ++kind)
      source.kinds[kind] = kind == 3 ? Gbk({"挥手", "舞蹈2", "跳舞", "abc挥手"}) : Gbk({"草地", "天空"});
    // One block has a number after its name and the other has none, which is what later separates
    // 多幅 from 单幅.
    source.index = "____HL_Block=小猫=3\r\n____HL_BlockEnd\r\n____HL_Block=小狗\r\n____HL_BlockEnd\r\n"_gbk;
    model.MaterialLists.Source = &source;
  }
  fakes::FakeMaterialListSource source;
  TProgramGraphModel model;
  // The picker is built on the model, so it is declared after it: members are constructed in this
  // order and destroyed in reverse.
  TMaterialPicker picker{model};
};

TEST_F(MaterialPickerTest, SearchMatchesFirstPinyinLetters) {
  picker.EnterEditor("act", "跳舞"_gbk);
  ASSERT_EQ(picker.Shown.Count(), 5) << "隐藏 leads the action list";
  // The value handed to EnterEditor is found in the list and becomes the selected row.
  EXPECT_EQ(picker.Shown[picker.Selected], "跳舞"_gbk);
  struct Case {
    const char* search;
    std::vector<const char*> shown;
  };
  // A search matches anywhere in the initials: abc挥手 has the initials abcHS, so both "hs" and "HS"
  // find it, and 舞蹈2 is found by WD. 跳舞 gives TW and stays out. A search of blanks shows the whole
  // list, like an empty one.
  const Case cases[] = {
      {"hs", {"挥手", "abc挥手"}},
      {"HS", {"挥手", "abc挥手"}},
      {"WD", {"舞蹈2"}},
      {"  ", {"隐藏", "挥手", "舞蹈2", "跳舞", "abc挥手"}},
      {"", {"隐藏", "挥手", "舞蹈2", "跳舞", "abc挥手"}},
      // Letters of a file name stay as they are in the initials: only
      // its Chinese part finds it.
      {"ABC", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.search);
    picker.SetSearch(c.search);
    ASSERT_EQ(picker.Shown.Count(), static_cast<int>(c.shown.size()));
    for (size_t i = 0; i < c.shown.size(); ++i)
      EXPECT_EQ(picker.Shown[static_cast<int>(i)], platform::Utf8ToGbk(c.shown[i]));
  }
}

TEST_F(MaterialPickerTest, ListKeysAndAlphabetStripEditTheSearch) {
  picker.EnterEditor("act", {});
  EXPECT_EQ(picker.ListKeyPress('h'), TMaterialPicker::TListKey::Appended);
  picker.ListKeyPress('s');
  EXPECT_EQ(picker.Search, "hs");
  EXPECT_EQ(picker.Shown.Count(), 2);
  // A space is not added to the search; it empties it, and the five entries are back.
  EXPECT_EQ(picker.ListKeyPress(' '), TMaterialPicker::TListKey::Cleared);
  EXPECT_EQ(picker.Search, "");
  EXPECT_EQ(picker.Shown.Count(), 5);
  // 27 is the Escape key.
  EXPECT_EQ(picker.ListKeyPress(27), TMaterialPicker::TListKey::Hide);

  picker.AlphabetClick(0);  // above the first letter: still A
  // Letters start at y = 3 and are 12 high, so the letter number is (y - 3) / 12: 303 gives 25,
  // which is Z. Together with the A of the click before, the search is "AZ".
  picker.AlphabetClick(3 + 12 * 25);
  EXPECT_EQ(picker.Search, "AZ");
  picker.AlphabetClick(3 + 12 * 26);  // below Z: nothing
  EXPECT_EQ(picker.Search, "AZ");
  // 3 + 12 * 7 = 87 gives number 7, H, and the next click gives number 18, S. The search then has
  // its full four letters.
  picker.AlphabetClick(3 + 12 * 7);
  picker.AlphabetClick(3 + 12 * 18);
  EXPECT_EQ(picker.Search, "AZHS");
  picker.AlphabetClick(3);  // four letters: the field is emptied instead
  EXPECT_EQ(picker.Search, "");
}

TEST_F(MaterialPickerTest, PickWritesTheEntryOrOpensColoursOrRefreshes) {
  picker.EnterEditor("sc", {});
  // The colour entry and the two blocks; 小猫 is shown without its "=3".
  ASSERT_EQ(picker.Shown.Count(), 3);
  EXPECT_EQ(picker.Shown[0], "--颜色--"_gbk);
  EXPECT_EQ(picker.Shown[1], "小猫"_gbk);

  using W = TMaterialPicker::TPick::TWhat;
  // The colour entry is not a value to write: the pick tells the caller to offer colours instead.
  EXPECT_EQ(picker.Pick(0).what, W::Colours);
  const auto multi = picker.Pick(1);
  EXPECT_EQ(multi.what, W::Written);
  EXPECT_EQ(multi.text, "小猫"_gbk);
  // The shown name has lost its "=3", yet the pick still reports 多幅, so the frame information does
  // not come from the shown text.
  EXPECT_EQ(multi.frames, "多幅"_gbk);
  EXPECT_TRUE(multi.designPreview);
  EXPECT_EQ(picker.Pick(2).frames, "单幅"_gbk);

  picker.SetSearch("XG");
  ASSERT_EQ(picker.Shown.Count(), 1);
  // No row is picked here, so the pick refreshes. The search XG had narrowed the list to 小狗; the
  // refresh drops it as well, otherwise the list would stay at one entry.
  EXPECT_EQ(picker.Pick(-1).what, W::Refreshed);
  EXPECT_EQ(picker.Shown.Count(), 3) << "a refresh shows the whole list";
  EXPECT_EQ(picker.Search, "");

  picker.EnterEditor("act", {});
  // Row 1 is 挥手, behind 隐藏. Unlike a material, an action asks for no preview.
  EXPECT_FALSE(picker.Pick(1).designPreview);
  picker.Refresh();
  EXPECT_EQ(picker.Shown[0], "挥手"_gbk) << "the refreshed action list has no 隐藏";
}

TEST_F(MaterialPickerTest, CategoriesAndTheProgramFolderBeforeSaving) {
  picker.EnterEditor("sc", {});
  const TStringList captions = picker.CategoryCaptions();
  ASSERT_GE(captions.Count(), 5);
  EXPECT_EQ(captions[captions.Count() - 1], "我的暂存文件夹& "_gbk);
  ProgramWorkFolder.clear();
  // The caption is passed exactly as the category list shows it, with its trailing "& ". An empty
  // work folder means the program has not been saved, so there is no folder to list; the call
  // fails and leaves nothing shown.
  EXPECT_FALSE(picker.ChooseCategory("我的程序文件夹& "_gbk));
  EXPECT_TRUE(picker.Shown.Empty());
  EXPECT_TRUE(picker.ChooseCategory("所有& "_gbk));
  // A chosen category lists the two blocks without the colour entry in front.
  EXPECT_EQ(picker.Shown.Count(), 2);
  picker.SetSearch("XM");
  EXPECT_EQ(picker.Shown.Count(), 1) << "the search runs over the kind's list";
}

TEST_F(MaterialPickerTest, ActionPickWritesItsRepeatAndSpeed) {
  struct Case {
    const char* keyword;
    const char* action;
    int repeat, speed;
    const char* repeatValue;
    const char* speedValue;
  };
  // The numbers are the zero-based positions of repeat and speed in a statement, and they differ
  // by keyword: 人物动作 has them at 1 and 4, 说话 at 7 and 8. Repeat and speed are chosen separately:
  // 舞蹈2 and 摇摆舞 both run 连续, but the first at 默认 and the second at 慢一点.
  const Case cases[] = {
      {"人物动作", "舞蹈2", 1, 4, "连续", "默认"},
      {"人物动作", "挥手", 1, 4, "一次", "慢一点"},
      {"字幕", "正面走", 5, 6, "连续", "慢一点"},
      {"动作表情", "背面跑-举手", 2, 3, "连续", "默认"},
      {"说话", "挥手", 7, 8, "一次", "慢一点"},
      {"配音", "摇摆舞", 6, 7, "连续", "慢一点"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword);
    model.ProgramLines.Clear();
    model.ProgramLines.Add(CatalogueLine(model, platform::Utf8ToGbk(c.keyword), "1"));
    // The defaults go into the selected row, so the new line has to be selected before the call.
    model.SelStart = model.SelEnd = 0;
    ASSERT_TRUE(picker.ApplyActionDefaults(platform::Utf8ToGbk(c.action)));
    EXPECT_EQ(StatementParamValue(model.ProgramLines[0], c.repeat), platform::Utf8ToGbk(c.repeatValue));
    EXPECT_EQ(StatementParamValue(model.ProgramLines[0], c.speed), platform::Utf8ToGbk(c.speedValue));
  }
  // Row 0 is still selected, so the refusal comes from the statement itself: 停顿 takes no action,
  // and its line must stay byte for byte the same.
  model.ProgramLines[0] = CatalogueLine(model, "停顿"_gbk, "2");
  const AnsiString before = model.ProgramLines[0];
  EXPECT_FALSE(picker.ApplyActionDefaults("挥手"_gbk));
  EXPECT_EQ(model.ProgramLines[0], before);
  model.SelStart = -1;
  EXPECT_FALSE(picker.ApplyActionDefaults("挥手"_gbk));
}

TEST_F(MaterialPickerTest, TypingOnTheCanvasFiltersThePalette) {
  const int all = model.CatalogueLines.Count();
  // The result says whether the caller should empty its edit: false up to three letters, true at
  // the fourth. The title shows the letters in capitals.
  EXPECT_FALSE(picker.FilterPalette("s"));
  EXPECT_EQ(picker.PaletteTitle, "S");
  const int one = model.PaletteLines.Count();
  EXPECT_LT(one, all);
  for (const AnsiString& row : model.PaletteLines)
    EXPECT_NE(picker.Pinyin().PinyinInitials(SplitBefore("=", row)).find('S'), AnsiString::npos);
  // A fourth letter filters by all four, then the edit is emptied; the
  // palette keeps that filter.
  EXPECT_FALSE(picker.FilterPalette("dc"));
  // D, C, S, C are the initials of 调出素材.
  EXPECT_TRUE(picker.FilterPalette("dcsc"));
  ASSERT_GE(model.PaletteLines.Count(), 1);
  EXPECT_EQ(SplitBefore("=", model.PaletteLines[0]), "调出素材"_gbk);
  EXPECT_FALSE(picker.FilterPalette(""));
  EXPECT_EQ(model.PaletteLines.Count(), all);
  EXPECT_EQ(picker.PaletteTitle, "");
}

TEST(MaterialPickerLists, ColoursDecorationsAndMotionLists) {
  TStringList colours;
  AddColourNames(colours);
  ASSERT_EQ(colours.Count(), 32);
  EXPECT_EQ(colours[0], "--白色--"_gbk);
  EXPECT_EQ(colours[31], "--象牙白--"_gbk);
  // Two dashes on either side make four bytes to cut: "--白色--" is 8 bytes in GBK, and the 4 bytes
  // from position 2 are 白色. Both lookups must agree on the colour.
  for (const AnsiString& c : colours)
    EXPECT_EQ(ColorOfDashedName(c), ColorOfChineseName(c.substr(2, c.size() - 4))) << c;

  TStringList decorations;
  BuildDecorationList(decorations);
  ASSERT_GT(decorations.Count(), 2);
  EXPECT_EQ(decorations[0], "光点"_gbk);
  EXPECT_EQ(decorations[1], "暗点"_gbk);
  const auto& items = decorations.Lines();
  EXPECT_NE(std::find(items.begin(), items.end(), "圆点"_gbk), items.end()) << "captions end before their (&A)";
  for (const AnsiString& d : decorations) EXPECT_EQ(d.find('('), AnsiString::npos) << d;

  TStringList actions;
  BuildActionList(actions);
  // The three special entries stand at the end, so they are checked from the back and the number
  // of real actions may change.
  ASSERT_GE(actions.Count(), 3);
  EXPECT_EQ(actions[actions.Count() - 3], "----无----"_gbk);
  EXPECT_EQ(actions[actions.Count() - 2], "-清除前面动作-"_gbk);
  EXPECT_EQ(actions[actions.Count() - 1], "-继承-"_gbk);
  TStringList expressions;
  BuildExpressionList(expressions);
  EXPECT_EQ(expressions[expressions.Count() - 2], "-清除前面表情-"_gbk);
  TStringList backgrounds;
  BuildBackgroundList(backgrounds);
  EXPECT_EQ(backgrounds[0], "--颜色--"_gbk);
}

}  // namespace
}  // namespace hlxk
