// The main window's commands on the selected elements and on layers: text
// properties, merge and split, flips and typed geometry, stacking order,
// lock and unhide, random selection, and the layer menu, each with the undo
// step that brings the work back.
#include <gtest/gtest.h>

#include "editor/editor_form_fixture.h"
#include "support/fake_ui_services.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using platform::RGB;
using testing_support::EditorFormTest;

class ElementCommandsTest : public EditorFormTest {
 protected:
  int LiveGroups() {
    int n = 0;
    for (int i = 0; i < Layer().GroupCount; ++i)
      if (!Layer().Group(i)->Deleted && Layer().Group(i)->LiveUnitCount() > 0) ++n;
    return n;
  }
  // Searches from the end because a higher index lies further in front. Without a live group it
  // falls back to slot 0, so the tests assert the number of live groups before they use it.
  TG& LastLive() {
    for (int i = Layer().GroupCount - 1; i >= 0; --i)
      if (!Layer().Group(i)->Deleted && Layer().Group(i)->LiveUnitCount() > 0)
        return *Layer().Group(i);
    return *Layer().Group(0);
  }
  // A text element of the text; the index of its group.
  int AddText(int x, int y, const char* text, bool select) {
    // The properties are name=value pairs parted by a tab. The size of 20 is the starting value
    // that the undo checks expect back.
    return form.AddElement(x, y, 0, 0, 4, AnsiString("FontSize=20\ttext=") + text, {}, select,
                           false);
  }
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
};

// --- Text properties ---------------------------------------------------------------------------------

TEST_F(ElementCommandsTest, ATextPropertyReachesTheOneSelectedTextOnlyButAlwaysLeavesAnUndoStep) {
  const int one = AddText(10, 10, "one", true);
  ASSERT_EQ(form.Text.SelectedText(), "one");
  EXPECT_TRUE(form.Text.SetTextProperty("FontSize", "33"));
  // The group is looked up by its index each time, so the check after the undo reads what the
  // layer holds then and not a reference taken earlier.
  EXPECT_EQ(Layer().Group(one)->Unit(0)->FontSize, 33);
  form.UndoExecute();
  EXPECT_EQ(Layer().Group(one)->Unit(0)->FontSize, 20) << "undo brings the old size back";

  // Two texts selected: nothing is applied, yet the undo step is there.
  const int two = AddText(100, 100, "two", false);
  Layer().Group(one)->SelectWhole();
  Layer().Group(two)->SelectWhole();
  // Cleared first, so the mark found below can come from the refused call alone and not from
  // adding the texts.
  form.Doc.DocModified = false;
  EXPECT_FALSE(form.Text.SetTextProperty("FontSize", "44"));
  EXPECT_EQ(form.Text.SelectedText(), "");
  EXPECT_TRUE(form.Doc.DocModified);
  EXPECT_TRUE(form.CanUndo());
  EXPECT_EQ(Layer().Group(one)->Unit(0)->FontSize, 20);
}

// The floor of 2 holds for steps down: "2" stays "2". Text that is no number counts as 0 when
// stepping up, so "abc" becomes "1", while stepping down returns it unchanged. The "50" case must
// stay last, because the checks after the loop read the 51 it leaves in the form and in the
// selected text.
TEST_F(ElementCommandsTest, FontSizeStepsStopAtTwoAndReadOtherTextsAsZero) {
  AddText(10, 10, "t", true);
  struct Case {
    const char* text;
    int step;
    const char* after;
  } cases[] = {{"3", -1, "2"}, {"2", -1, "2"}, {"abc", -1, "abc"}, {"abc", 1, "1"}, {"50", 1, "51"}};
  for (const Case& c : cases) {
    EXPECT_EQ(form.Text.FontSizeStep(c.text, c.step), c.after) << c.text << " " << c.step;
  }
  EXPECT_EQ(form.TextFontSize, 51) << "the size is remembered for the next text";
  EXPECT_EQ(Layer().Group(0)->Unit(0)->FontSize, 51);
}

TEST_F(ElementCommandsTest, TheTextPanelMovesOffTheSelectionItCovers) {
  struct Case {
    // The panel is 100 high in a space of 1000. At 250 it covers a selection from 200 to 300 in
    // the upper half and moves to 200 + 100 + 10 = 310. In the lower half the gap above the
    // selection is 20, so room is left for the panel's own height as well.
    int panel_top, selection_top, selection_height, expected;
  } cases[] = {
      {500, 200, 100, 500},  // apart: it stays
      {250, 200, 100, 310},  // upper half: below the selection
      {650, 700, 100, 580},  // lower half: above the selection (700 - 100 - 20)
  };
  for (const Case& c : cases)
    EXPECT_EQ(TTextProperties::TextPanelTopFor(c.panel_top, 100, c.selection_top, c.selection_height, 1000),
              c.expected)
        << c.panel_top;
}

// --- Merge, split, flips, typed geometry -----------------------------------------------------------

TEST_F(ElementCommandsTest, MergeJoinsTheSelectedGroupsInLayerOrderAndUndoBringsThemBack) {
  TG& a = AddRect(0, 0, 10, 10, RGB(1, 0, 0), true);
  a.GName = "A";
  // Unselected, and lying between the selected groups in the layer. It must stay a group of its
  // own and end up below the merged one.
  AddRect(50, 50, 60, 60, RGB(9, 9, 9));
  TG& b = AddRect(20, 0, 30, 10, RGB(2, 0, 0), true);
  b.GName = "B";
  TG& c = AddRect(40, 0, 50, 10, RGB(3, 0, 0), true);
  c.GName = "C";
  form.SB_MergerClick();
  ASSERT_EQ(LiveGroups(), 2);
  TG& merged = LastLive();
  ASSERT_EQ(merged.LiveUnitCount(), 3);
  // The red values 1, 2 and 3 mark the order in which the groups were added, so the first and last
  // shapes show that merging keeps it.
  EXPECT_EQ(merged.Unit(0)->BrushColor, RGB(1, 0, 0));
  EXPECT_EQ(merged.Unit(2)->BrushColor, RGB(3, 0, 0));
  EXPECT_EQ(merged.GName, "") << "the names of the merged groups are gone";
  EXPECT_EQ(merged.G_select, 1);
  EXPECT_EQ(Layer().Group(Layer().GroupCount - 1), &merged) << "above the other groups";

  form.UndoExecute();
  EXPECT_EQ(LiveGroups(), 4);
}

TEST_F(ElementCommandsTest, SplitGivesOneSelectedGroupPerShapeAndUndoBringsTheGroupBack) {
  TG& g = AddRect(0, 0, 10, 10, RGB(1, 0, 0), true);
  g.GName = "four";
  // Adds shapes starting at 20, 40 and 60 beside the one at 0. The group was selected when it held
  // a single shape, so its box and its selection are both renewed afterwards.
  for (int i = 1; i < 4; ++i) testing_groups::AddRect(g, i * 20, 0, i * 20 + 10, 10);
  g.UpdateBox();
  g.SelectWhole();
  form.SB_SplitterClick();
  ASSERT_EQ(LiveGroups(), 4);
  // The new groups are read from the end of the layer, because the split group may still occupy
  // its old slot and shift the indexes.
  for (int i = Layer().GroupCount - 4; i < Layer().GroupCount; ++i) {
    EXPECT_EQ(Layer().Group(i)->LiveUnitCount(), 1);
    EXPECT_EQ(Layer().Group(i)->GName, "");
    EXPECT_GT(Layer().Group(i)->G_select, 0);
  }
  EXPECT_NEAR(Layer().Group(Layer().GroupCount - 1)->GetBounds().left, 60, 1) << "shape order";
  form.UndoExecute();
  ASSERT_EQ(LiveGroups(), 1);
  EXPECT_EQ(LastLive().LiveUnitCount(), 4);
}

TEST_F(ElementCommandsTest, SplitRefusesShadowsAndItsStyleModeOnlyClearsTheOnePieceStyle) {
  TG& shadow = AddRect(0, 0, 10, 10, RGB(1, 0, 0), true);
  shadow.Style = 1;
  form.SB_SplitterClick();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "投影不可打散！"_gbk);
  EXPECT_EQ(ui.messages[0].caption, "提示"_gbk);
  EXPECT_EQ(LiveGroups(), 1);

  // The style goes back to 0 so that the shadow refusal does not step in first. With the button's
  // tag at 1 the same click clears Ustyle and leaves the group in one piece.
  shadow.Style = 0;
  shadow.Unit(0)->Ustyle = 1;
  form.SelectionState.SplitButtonTag = 1;
  form.SB_SplitterClick();
  EXPECT_EQ(LiveGroups(), 1) << "the group count stays";
  EXPECT_EQ(shadow.Unit(0)->Ustyle, 0);
}

TEST_F(ElementCommandsTest, FlipsMirrorTheSelectionAndKeepTheModifiedMark) {
  // Counts how often the flip asks the block editor to store a track line, which must happen once
  // for the one flip made before the check.
  struct Block : TBlockEditorServices {
    int saves = 0;
    void SaveTrackLineEdit() override { ++saves; }
  } block;
  fakes::ScopedBlockEditor use(block);
  TG& g = AddRect(0, 0, 40, 10, RGB(1, 0, 0), true);
  // A tall shape at the left end makes the group lopsided. In a box 40 wide it moves from 0-10 to
  // 30-40 when mirrored, whereas a lone rectangle would look the same after the flip.
  testing_groups::AddRect(g, 0, 0, 10, 40);
  g.UpdateBox();
  g.SelectWhole();
  form.Doc.DocModified = true;
  const TPointD before = g.Unit(1)->Po[1];
  form.SB_R3Click();
  EXPECT_TRUE(form.Doc.DocModified);
  EXPECT_EQ(block.saves, 1) << "a track line being edited goes back into its statement";
  EXPECT_NE(g.Unit(1)->Left, 0) << "the tall shape moved to the other side";
  form.SB_R4Click();
  EXPECT_TRUE(form.Doc.DocModified);
  // Two flips left two undo steps, so it takes both to bring the corner point back to where it
  // was.
  form.UndoExecute();
  form.UndoExecute();
  EXPECT_EQ(Layer().Group(0)->Unit(1)->Po[1], before);
}

TEST_F(ElementCommandsTest, TypedWidthResizesTheSelectedGroup) {
  AddRect(10, 10, 50, 50, RGB(1, 0, 0), true);
  // Field 3 is the width, given as typed text. The group grows from 40 to 120, with a tolerance of
  // 1.
  form.SetSelectionGeometry(3, "120");
  const TRectD b = Layer().Group(0)->GetBounds();
  EXPECT_NEAR(b.right - b.left, 120, 1);
}

// --- Order, lock, visibility, random selection ---------------------------------------------------------

TEST_F(ElementCommandsTest, OneStepForwardPassesTheOverlappingGroupElseGoesToTheFront) {
  TG& low = AddRect(0, 0, 40, 40, RGB(1, 0, 0), true);
  AddRect(20, 20, 60, 60, RGB(2, 0, 0));
  AddRect(200, 200, 240, 240, RGB(3, 0, 0));
  form.MoveForwardOrToFront(false);
  (void)low;
  // The groups are told apart by colour, since their index is what the command changes. The first
  // step passes the overlapping group and stops at 1; from there the group at 200,200 does not
  // overlap, so the second step goes straight to 2.
  EXPECT_EQ(Layer().Group(1)->Unit(0)->BrushColor, RGB(1, 0, 0)) << "just above the group it overlaps";
  form.MoveForwardOrToFront(false);
  EXPECT_EQ(Layer().Group(2)->Unit(0)->BrushColor, RGB(1, 0, 0))
      << "nothing overlaps above: to the very front";
  form.MoveBackwardOrToBack(true);
  EXPECT_EQ(Layer().Group(0)->Unit(0)->BrushColor, RGB(1, 0, 0));
}

TEST_F(ElementCommandsTest, LockUnlockAndUnhide) {
  TG& a = AddRect(0, 0, 10, 10, RGB(1, 0, 0), true);
  TG& b = AddRect(20, 0, 30, 10, RGB(2, 0, 0));
  form.N_LockClick();
  EXPECT_TRUE(a.Unit(0)->locked);
  EXPECT_FALSE(b.Unit(0)->locked);
  EXPECT_EQ(a.G_select, 0) << "the selection is dropped";

  // Selected by hand so that the unlock has a selection to drop: afterwards the groups it unlocked
  // are selected and b is not.
  b.G_select = 1;
  form.SB_LockClick();
  EXPECT_FALSE(a.Unit(0)->locked);
  EXPECT_GT(a.G_select, 0) << "the unlocked group is selected";
  EXPECT_EQ(b.G_select, 0);
  form.SB_LockClick();
  EXPECT_EQ(a.G_select, 0) << "nothing locked: nothing selected";

  b.G_Hide = true;
  form.SB_HideClick();
  EXPECT_FALSE(b.G_Hide);
  EXPECT_GT(b.G_select, 0);
}

TEST_F(ElementCommandsTest, ARandomShareRoundsUp) {
  for (int i = 0; i < 3; ++i) AddRect(i * 20, 0, i * 20 + 10, 10);
  const struct {
    int percent, selected;
  } cases[] = {{10, 1}, {40, 2}, {80, 3}};
  for (const auto& c : cases) {
    form.I_Sel_PerClick(c.percent);
    int n = 0;
    for (int i = 0; i < Layer().GroupCount; ++i) n += Layer().Group(i)->G_select > 0 ? 1 : 0;
    EXPECT_EQ(n, c.selected) << c.percent;
  }
}

TEST_F(ElementCommandsTest, SelectSimilarTakesGroupsWithTheSameOutlineCounts) {
  // The colour differs from the next rectangle's default, yet that one must be selected, so colour
  // plays no part in the match.
  AddRect(0, 0, 10, 10, RGB(1, 0, 0), true);
  AddRect(20, 0, 30, 10);
  TG& other = AddRect(40, 0, 50, 10);
  // One extra point changes the outline's count, which is enough to keep this group out although
  // its rectangle has the same size.
  other.Unit(0)->Po.push_back({5, 5});
  form.S16Click();
  EXPECT_GT(Layer().Group(1)->G_select, 0);
  EXPECT_EQ(other.G_select, 0);
}

// Up means towards index 0. A page with one layer gets the message that at least two are needed;
// with two layers and layer 0 current, the message says it is already the topmost.
TEST_F(ElementCommandsTest, MergingTheTopLayerUpSaysSoAndChangesNothing) {
  form.CurrentPage()->CurrentLayer = 0;
  EXPECT_FALSE(form.MergeLayerUp());
  ASSERT_FALSE(view.floatMessages.empty());
  EXPECT_EQ(view.floatMessages.back(), "至少要两层"_gbk);
  form.CurrentPage()->AddLayer();
  form.CurrentPage()->CurrentLayer = 0;
  EXPECT_FALSE(form.MergeLayerUp());
  EXPECT_EQ(view.floatMessages.back(), "向上合并，已是最上层"_gbk);
  EXPECT_EQ(form.CurrentPage()->LayerCount, 2);
}

TEST_F(ElementCommandsTest, RoundCornersAndTheStretchSwitch) {
  AddRect(0, 0, 10, 10, RGB(1, 0, 0), true);
  for (int i = 0; i < 4; ++i) {
    form.SB_ArcMouseDown(TMouseButton::kLeft);
    // Hidden before the next press, so a label still on show cannot be the reason why the fourth
    // press adds no hint.
    form.Messages.PnFootHint.visible = false;  // the hint's time ran out
  }
  int hints = 0;
  for (const AnsiString& m : view.footMessages) hints += m == "右键清除所有圆角"_gbk ? 1 : 0;
  EXPECT_EQ(hints, 3) << "the hint is shown for the first three uses";
  form.SB_dragClick();
  EXPECT_EQ(form.ToolMode, kToolDragStretch);
  form.SB_dragClick();
  EXPECT_EQ(form.ToolMode, kToolSelect);
}

// --- Layer commands ----------------------------------------------------------------------------------

TEST_F(ElementCommandsTest, MovingDownFromTheLastLayerMakesALayerAndUpFromTheFirstDoesNothing) {
  TP& page = *form.CurrentPage();
  AddRect(0, 0, 10, 10, RGB(1, 0, 0), true);
  // Layer 0 has nothing above it, and unlike the move down this one must not make a layer to
  // receive the selection.
  form.LayerMenu.N_ToLayerUpClick();
  EXPECT_EQ(page.LayerCount, 1);
  EXPECT_EQ(LiveGroups(), 1);
  form.LayerMenu.N_ToLayerClick();
  ASSERT_EQ(page.LayerCount, 2);
  EXPECT_EQ(page.CurrentLayer, 1);
  // The moved group has to arrive still selected, because the move back up further down does not
  // select anything itself.
  EXPECT_EQ(page.Layer(1)->GroupCount, 1);
  EXPECT_TRUE(page.Layer(0)->IsEmpty() || page.Layer(0)->Group(0)->Deleted);

  // A locked layer stays current when the selection moves up from it.
  form.Doc.LockedLayers = {1};
  form.LayerMenu.N_ToLayerUpClick();
  EXPECT_EQ(page.CurrentLayer, 1);
  EXPECT_FALSE(page.Layer(0)->IsEmpty());
}

// The rectangle is left unselected. The layer count covers the first two commands and the page
// count the third, so none of them may create its target before finding that there is nothing to
// put there.
TEST_F(ElementCommandsTest, NothingSelectedMovesAndCopiesNothing) {
  AddRect(0, 0, 10, 10);
  form.LayerMenu.N_ToLayerClick();
  form.LayerMenu.N_NewLayerClick();
  form.LayerMenu.I_CopyOne_To_NextPageClick();
  EXPECT_EQ(form.CurrentPage()->LayerCount, 1);
  EXPECT_EQ(form.Doc.PageCount, 1);
}

TEST_F(ElementCommandsTest, LayerRebuildingCommandsAreUndoneByThePageSnapshot) {
  TP& page = *form.CurrentPage();
  AddRect(0, 0, 10, 10, RGB(1, 0, 0));
  page.AddLayer();
  AddRect(20, 0, 30, 10, RGB(2, 0, 0), true);
  using Command = void (TLayerMenuCommands::*)();
  const struct {
    const char* name;
    Command run;
  } commands[] = {{"new layer", &TLayerMenuCommands::N_NewLayerClick},
                  {"copy layer", &TLayerMenuCommands::L4Click},
                  {"merge all", &TLayerMenuCommands::A6Click}};
  for (const auto& c : commands) {
    // Undoing a page snapshot reads the layers anew, so the page is parsed again before its groups
    // are used and its text is taken. The selection is renewed in every round for the same reason.
    page.ParseRawText();
    const AnsiString before = page.GetText(false);
    Layer().Group(Layer().GroupCount - 1)->SelectWhole();
    (form.LayerMenu.*c.run)();
    // Guards the undo check: a command that did nothing would leave the text equal to before and
    // pass it without testing anything.
    EXPECT_NE(form.CurrentPage()->GetText(false), before) << c.name;
    form.UndoExecute();
    form.CurrentPage()->ParseRawText();
    EXPECT_EQ(form.CurrentPage()->GetText(false), before) << c.name;
  }
}

TEST_F(ElementCommandsTest, MirrorOnAllPagesSkipsPagesWithoutTheLayerAndIsUndoneWhole) {
  PagesUpTo(2);
  TP& first = *form.CurrentPage();
  first.AddLayer();
  first.AddLayer();
  first.CurrentLayer = 2;
  AddRect(0, 0, 10, 10);
  // The page's layers are used directly here, so its raw text has to be parsed first.
  form.Doc.Page(1)->ParseRawText();
  TL& other = *form.Doc.Page(1)->Layer(0);
  TG& g = *other.Group(other.AddGroup(0, 0));
  // Gives the one-layer page something that mirroring would move. If the command fell back to
  // another layer there, the page's text would change.
  testing_groups::AddRect(g, 0, 0, 10, 10);
  const AnsiString second_before = form.Doc.Page(1)->GetText(false);
  form.LayerMenu.N_Layer_HClick();
  // The mirror axis is the middle of the paper, so a rectangle from 0 to 10 ends with its right
  // edge at the paper's width. The single undo then has to bring its left edge back to 0.
  EXPECT_NEAR(first.Layer(2)->Group(0)->GetBounds().right, form.PaperWidth, 1);
  EXPECT_EQ(form.Doc.Page(1)->GetText(false), second_before) << "a page with one layer";
  form.UndoExecute();
  EXPECT_NEAR(form.Doc.Page(0)->Layer(2)->Group(0)->GetBounds().left, 0, 1);
}

TEST_F(ElementCommandsTest, CopyToTheNextPageFromTheLastAddsAPageAndClearsAutomaticNames) {
  form.CurrentPage()->Bk_str = "bk1";
  TG& a = AddRect(0, 0, 10, 10, RGB(1, 0, 0), true);
  // The ~AUTO_ prefix marks an automatic name, which the copy must lose. A name like tree travels
  // with its group.
  a.GName = "~AUTO_7";
  TG& b = AddRect(20, 0, 30, 10, RGB(2, 0, 0), true);
  b.GName = "tree";
  form.LayerMenu.I_CopyOne_To_NextPageClick();
  ASSERT_EQ(form.Doc.PageCount, 2);
  // The page added behind the last one also becomes the current one, so CurrentPage below is the
  // copy's page.
  EXPECT_EQ(form.Doc.CurPage, 1);
  TP& next = *form.CurrentPage();
  EXPECT_EQ(next.Bk_str, "bk1") << "the new page carries the background";
  TL& layer = *next.Current();
  ASSERT_EQ(layer.GroupCount, 2);
  EXPECT_EQ(layer.Group(0)->GName, "");
  EXPECT_EQ(layer.Group(1)->GName, "tree");
}

}  // namespace
}  // namespace hlxk
