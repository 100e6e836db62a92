// The paper's right-button menu: which items fit the selection, and its
// copy commands (copy one in place, replace the material, copy the page,
// copy the layer onto every page).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "editor/editor_form_fixture.h"
#include "editor/element_popup_menu.h"
#include "editor/page_services.h"
#include "foundation/work_files.h"
#include "support/fake_ui_services.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Looking up a name the menu lacks adds it to the map as false. An EXPECT_TRUE therefore proves
// that an item exists as well as that it is visible, while an EXPECT_FALSE says nothing about its
// existence.
std::map<std::string, bool> Shown(const TPopupMenuState& s) {
  std::map<std::string, bool> shown;
  for (const TPopupItemShown& item : PopupMenuShown(s)) shown[item.name] = item.visible;
  return shown;
}

TEST(PopupMenuShown, ItemsFollowTheSelection) {
  // The base state is a page with nothing selected. The states below are copied from it or from
  // one another, so each block tests just the flags it changes.
  TPopupMenuState nothing;
  nothing.page = true;
  auto shown = Shown(nothing);
  EXPECT_TRUE(shown["N_Lock_no"]);
  for (const char* hidden : {"Clip_Cut", "Clip_Copy", "N_ToLayer", "N_ToLayerUp", "N_NewLayer",
                             "N_placeBehind", "N_placeBefore", "N_Lock", "I_CopyOne", "Png_tr",
                             "N_add_light", "I_As_Skin", "N_Add_Loc", "U_Lock", "Clip_Paste"})
    EXPECT_FALSE(shown[hidden]) << hidden;

  TPopupMenuState picture = nothing;
  picture.kind = 3;
  picture.rotatable = true;
  shown = Shown(picture);
  for (const char* item : {"Png_tr", "Png_Cut", "Png_save", "N_Splitter4", "Clip_Cut", "I_CopyOne",
                           "M_SC_Replace", "Y_Get", "N_Lock"})
    EXPECT_TRUE(shown[item]) << item;
  EXPECT_FALSE(shown["N_Lock_no"]);
  EXPECT_FALSE(shown["N_add_light"]) << "light layers need a plain shape";

  // It stays rotatable like the picture, so the changes in the light-layer and Png items come from
  // the kind alone, 3 becoming 0.
  TPopupMenuState polygon = picture;
  polygon.kind = 0;
  EXPECT_TRUE(Shown(polygon)["N_add_dark"]);
  EXPECT_FALSE(Shown(polygon)["Png_tr"]);

  // Mergeable but not rotatable: the order and clipboard items, not the copies.
  TPopupMenuState merge = nothing;
  merge.mergeable = true;
  shown = Shown(merge);
  EXPECT_TRUE(shown["Clip_Copy"]);
  EXPECT_FALSE(shown["I_CopyOne"]);
  EXPECT_FALSE(shown["N_Lock_no"]);

  // A suit page: the connector and skin items only on one plain shape.
  TPopupMenuState suit = polygon;
  // Copied from the polygon, so kind 0, rotatable and page are already set. Changing the kind to 2
  // takes away I_As_Skin but leaves N_Add_Loc, which goes once the page flag is cleared.
  suit.suit = true;
  EXPECT_TRUE(Shown(suit)["I_As_Main_U"]);
  EXPECT_TRUE(Shown(suit)["I_As_Skin"]);
  suit.kind = 2;
  EXPECT_FALSE(Shown(suit)["I_As_Skin"]);
  EXPECT_TRUE(Shown(suit)["N_Add_Loc"]);
  suit.page = false;
  EXPECT_FALSE(Shown(suit)["N_Add_Loc"]);

  TPopupMenuState block = nothing;
  block.positionBlock = true;
  block.pasteable = true;
  EXPECT_TRUE(Shown(block)["U_Lock"]);
  EXPECT_TRUE(Shown(block)["Clip_Paste"]);
  // The position block is still set here, so being rotatable is enough to hide U_Lock.
  block.rotatable = true;
  EXPECT_FALSE(Shown(block)["U_Lock"]);
}

// The order of the branches matters: an item without a caption counts as a separator before its
// parent or command is looked at. A captioned item outside the submenu may lack a command only if
// it is I_As_Main_U, the submenu's own head. The two totals must change along with the menu table.
TEST(PopupMenuItems, EveryItemHasItsCaptionAndCommand) {
  int separators = 0, submenu = 0;
  for (const TPopupMenuItem& item : PopupMenuItems()) {
    if (item.caption == nullptr) {
      ++separators;
    } else if (item.parent != nullptr) {
      ++submenu;
      EXPECT_STREQ(item.parent, "I_As_Main_U");
    } else if (item.run == nullptr) {
      EXPECT_STREQ(item.name, "I_As_Main_U");
    }
  }
  EXPECT_EQ(separators, 5);
  EXPECT_EQ(submenu, 3);
}

// The fake is declared before the scope that refers to it, so it is built first and destroyed
// last. Swapping the two members would leave the scope holding a reference to a destroyed object.
class ElementPopupMenuTest : public testing_support::EditorFormTest {
 protected:
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
};

TEST_F(ElementPopupMenuTest, TheStateReadsThePageAndTheButtons) {
  TG& g = AddRect(0, 0, 10, 10, RGB(1, 0, 0), true);
  form.UpdateSelectionPanels();
  TPopupMenuState s = PopupMenuStateOf(form);
  EXPECT_TRUE(s.page);
  EXPECT_EQ(s.kind, 0);
  EXPECT_TRUE(s.rotatable);
  EXPECT_FALSE(s.suit);
  EXPECT_FALSE(s.positionBlock);
  // These two changes are made without another UpdateSelectionPanels, so the second read has to
  // find the position block and the suit style in the document itself.
  g.AddPositionBlock({0, 0, 5, 5});
  form.CurrentPage()->suitStyle = "10";
  s = PopupMenuStateOf(form);
  EXPECT_TRUE(s.positionBlock);
  EXPECT_TRUE(s.suit);
}

// The second click works on the copy the first one left selected, so the offsets add up: the boxes
// start at 0, 20 and 40 both ways. If the original were copied again, the third group would land
// at 20.
TEST_F(ElementPopupMenuTest, CopyOneTwiceStepsEachCopyOnAndKeepsTheLastSelected) {
  AddRect(0, 0, 10, 10, RGB(1, 0, 0), true);
  form.I_CopyOneClick();
  // This is the text of the first copy, which is the selection when the second click comes. The
  // clipboard must hold exactly this afterwards, not the text of the second copy. The comparison
  // is skipped if the clipboard reads back empty.
  const AnsiString first = form.SelectionText();
  form.I_CopyOneClick();
  TL& layer = Layer();
  ASSERT_EQ(layer.GroupCount, 3);
  for (int i = 0; i < 3; ++i) {
    layer.Group(i)->UpdateBox();
    EXPECT_EQ(static_cast<int>(layer.Group(i)->BoxX), 20 * i) << i;
    EXPECT_EQ(static_cast<int>(layer.Group(i)->BoxY), 20 * i) << i;
  }
  EXPECT_EQ(layer.Group(0)->G_select, 0);
  EXPECT_EQ(layer.Group(1)->G_select, 0);
  EXPECT_GT(layer.Group(2)->G_select, 0);
  if (!ClipboardText().empty()) {
    EXPECT_EQ(ClipboardText(), first);
  }
}

TEST_F(ElementPopupMenuTest, ReplaceMaterialTakesTheChosenOneAndCancelChangesNothing) {
  // Stands in for the material chooser. While the material is unset it plays the cancelled choice,
  // and filling it in later makes the same click a real replacement.
  struct Choose : TPageServices {
    AnsiString material;
    AnsiString ChooseMaterialText() override { return material; }
  } choose;
  fakes::ScopedPages usePages(choose);
  AddRect(0, 0, 10, 10, RGB(1, 0, 0), true);
  TP& page = *form.CurrentPage();
  const AnsiString before = page.GetText(false);
  const int undo_before = page.Current()->UndoHistory.Count();
  form.M_SC_ReplaceClick();
  EXPECT_EQ(page.GetText(false), before);
  EXPECT_EQ(page.Current()->UndoHistory.Count(), undo_before) << "cancel records no undo step";

  // A block with one group holding one triangle, different from the rectangle on the page, so a
  // successful replacement has to change the page text.
  choose.material = "____HL_Block=tree\r\n____log=x\r\nG\r\nU=1\r\nShape=0\r\nColor=255\r\n"
                    "Po=0,0;30,0;30,30;\r\nUEnd\r\nGEnd\r\n____HL_BlockEnd\r\n";
  form.M_SC_ReplaceClick();
  EXPECT_NE(page.GetText(false), before);
  form.UndoExecute();
  // The page is fetched anew after the undo, not through the earlier reference, and parsed before
  // its text is compared.
  form.CurrentPage()->ParseRawText();
  EXPECT_EQ(form.CurrentPage()->GetText(false), before);
}

TEST_F(ElementPopupMenuTest, CopyPageInsertsItRightAfterAndMakesItCurrent) {
  PagesUpTo(3);
  form.Doc.CurPage = 1;
  AddRect(0, 0, 10, 10, RGB(7, 0, 0));
  // One entry for each of the three pages. Inserting a page makes the list stale, so the command
  // must empty it.
  form.Doc.MergedLayerCounts = {1, 1, 1};
  const AnsiString text = form.CurrentPage()->GetText(false);
  form.A5Click();
  ASSERT_EQ(form.Doc.PageCount, 4);
  EXPECT_EQ(form.Doc.CurPage, 2);
  EXPECT_EQ(form.Doc.Page(2)->GetText(false), text);
  EXPECT_EQ(form.Doc.Page(1)->GetText(false), text);
  EXPECT_TRUE(form.Doc.MergedLayerCounts.empty());
  // The blank page that stood at index 2 has moved to 3. Its empty layer shows that the copy was
  // inserted and did not overwrite it.
  form.Doc.Page(3)->ParseRawText();
  EXPECT_EQ(form.Doc.Page(3)->Layer(0)->GroupCount, 0);
}

TEST_F(ElementPopupMenuTest, CopyLayerToAllPagesAddsItAsEachOthersLastLayer) {
  PagesUpTo(3);
  form.Doc.Page(2)->ParseRawText();
  // Page 2 gets a busy first layer and an empty second one, while page 1 keeps a single empty
  // layer. Both end in an empty layer that can take the copy, so their layer counts stay at 2 and
  // 1.
  TG& busy = *form.Doc.Page(2)->Layer(0)->Group(form.Doc.Page(2)->Layer(0)->AddGroup(0, 0));
  testing_groups::AddRect(busy, 0, 0, 5, 5);
  form.Doc.Page(2)->AddLayer();  // empty: it takes the copy
  form.Doc.CurPage = 0;
  AddRect(0, 0, 10, 10, RGB(9, 0, 0));
  form.L2Click();
  for (int i = 1; i < 3; ++i) {
    TP& p = *form.Doc.Page(i);
    p.ParseRawText();
    TL& last = *p.Layer(p.LayerCount - 1);
    ASSERT_EQ(last.GroupCount, 1) << i;
    EXPECT_EQ(last.Group(0)->Unit(0)->BrushColor, RGB(9, 0, 0)) << i;
  }
  EXPECT_EQ(form.Doc.Page(1)->LayerCount, 1) << "the empty layer took the copy";
  EXPECT_EQ(form.Doc.Page(2)->LayerCount, 2);
  EXPECT_EQ(form.Doc.Page(0)->LayerCount, 1);
  // A single undo has to reach page 1 although page 0 is current, which an undo of the current
  // layer alone could not do.
  form.UndoExecute();
  form.Doc.Page(1)->ParseRawText();
  EXPECT_EQ(form.Doc.Page(1)->Layer(0)->GroupCount, 0) << "the document snapshot brings it back";
}

TEST_F(ElementPopupMenuTest, CopyLayerOnOnePageOnlyRecordsTheSnapshot) {
  AddRect(0, 0, 10, 10, RGB(9, 0, 0));
  const AnsiString before = form.CurrentPage()->GetText(false);
  form.L2Click();
  EXPECT_EQ(form.CurrentPage()->GetText(false), before);
  // Added after the click, so that the undo has something to remove. Getting the earlier text back
  // shows that the click took its snapshot even with no other page to copy to.
  AddRect(20, 20, 30, 30);
  form.UndoExecute();
  form.CurrentPage()->ParseRawText();
  EXPECT_EQ(form.CurrentPage()->GetText(false), before);
}

// The figure element's copy goes down the command road: the page is
// redrawn and marked modified, and without a selected part it says so.
TEST_F(ElementPopupMenuTest, CopyFigureElementGoesTheCommandRoad) {
  // Cleared first, so that the flag checked below can only have been set by the command. Nothing
  // is selected, which also brings up the notice.
  form.Doc.DocModified = false;
  form.CopyFigure();
  EXPECT_TRUE(form.Doc.DocModified);
  EXPECT_TRUE(form.Messages.PnFloat.visible);
  EXPECT_EQ(form.Messages.PnFloat.caption, "未选元素"_gbk);
}

}  // namespace
}  // namespace hlxk
