// The layer copy to following pages, taking and putting down a layer, the
// same-name shadow, the layer optimisation and the page list's labels.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/editor_form_fixture.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Drives the layer commands through the form's click handlers and checks the pages they leave
// behind. Each test builds pages with rectangles, queues the user's answers in view, calls a
// handler and reads the result back through Page and Groups, while message boxes collect in ui.
// The page list test compares bitmaps instead of counts. Several tests end with a single
// UndoExecute, which has to take back the whole command, also where it changed more than one page.
class LayerCopyCommandsTest : public testing_support::EditorFormTest {
 protected:
  TP& Page(int i) {
    TP& p = *form.Doc.Page(i);
    // A page can hold its content as raw text, so it is parsed before a test looks at its layers.
    p.ParseRawText();
    return p;
  }
  int Groups(int page, int layer) {
    TP& p = Page(page);
    // A missing layer gives -1, which keeps it apart from a layer that exists but is empty and
    // gives 0.
    return p.ValidLayer(layer) ? p.Layer(layer)->GroupCount : -1;
  }
  fakes::FakeUiServices ui;
  // Declared after ui because it refers to it; members are destroyed in reverse order, so the
  // reference ends first.
  fakes::ScopedUi use{ui};
};

TEST_F(LayerCopyCommandsTest, CopyToNPagesStopsAtTheLastPageAndPaintsOnTop) {
  PagesUpTo(3);
  AddRect(10, 10, 20, 20);
  AddRect(30, 10, 40, 20);
  Page(1).AddLayer();  // page 1: an empty layer 0 and an empty layer 1
  form.Doc.Page(2)->Layer(0)->AddGroup(0, 0);  // page 2: its only layer holds a group
  view.numbers = {0};
  form.NC1Click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "超出范围"_gbk);
  // Ten pages are asked for but only two follow page 0, so the copy reaches pages 1 and 2 and
  // stops.
  view.numbers = {10};
  form.NC1Click();
  EXPECT_EQ(view.numberCaptions.back(), "请输入页数"_gbk);
  EXPECT_EQ(form.Doc.PageCount, 3) << "no page is added";
  // The count stays at 2 because an empty layer is reused; on page 2 no layer is empty, so the
  // count there goes from 1 to 2.
  EXPECT_EQ(Page(1).LayerCount, 2);
  EXPECT_EQ(Groups(1, 1), 2) << "the first empty layer, moved to the top";
  EXPECT_EQ(Page(2).LayerCount, 2);
  EXPECT_EQ(Groups(2, 1), 2) << "a new layer where none was empty";
  form.UndoExecute();
  EXPECT_EQ(Page(2).LayerCount, 1);
}

TEST_F(LayerCopyCommandsTest, ThePutLayerTakesAnEmptyCurrentLayerOrANewOne) {
  AddRect(10, 10, 20, 20);
  AddRect(30, 10, 40, 20);
  form.N_PutLayerClick();
  EXPECT_EQ(form.CurrentPage()->LayerCount, 1) << "nothing held yet";
  form.N_GetLayerClick();
  ASSERT_FALSE(form.HeldLayerText.empty());
  form.N_PutLayerClick();
  ASSERT_EQ(form.CurrentPage()->LayerCount, 2) << "the current layer holds groups: a new one";
  EXPECT_EQ(form.CurrentPage()->CurrentLayer, 1);
  EXPECT_EQ(Groups(0, 1), 2);
  // Emptying the current layer switches the next put from adding a layer to filling this one, so
  // the count has to stay at 2.
  form.CurrentPage()->Current()->FreeGroups();
  form.N_PutLayerClick();
  EXPECT_EQ(form.CurrentPage()->LayerCount, 2) << "an empty current layer is filled";
  EXPECT_EQ(Groups(0, 1), 2);
  form.CurrentPage()->CurrentLayer = 0;
  // Layer 0 now holds 2 + 1 = 3 groups. The B command replaces the content instead of adding a
  // layer, which leaves the 2 held groups, and the undo brings back 3.
  AddRect(50, 50, 60, 60);
  form.N_PutLayerBClick();
  EXPECT_EQ(Groups(0, 0), 2) << "replaced: the extra group is gone";
  form.UndoExecute();
  EXPECT_EQ(Groups(0, 0), 3);
}

TEST_F(LayerCopyCommandsTest, TheHeldLayerGoesOntoTheChosenPages) {
  PagesUpTo(3);
  form.Q4Click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "未提取图层。右击图层选菜单项【提取图层】。"_gbk);
  AddRect(10, 10, 20, 20);
  form.N_GetLayerClick();
  // The pair is the ticked pages, counted from 0 and in no special order, and the mode: 0 puts the
  // layer into a new one, 1 replaces the layer with the same number.
  view.pagesForLayer = std::pair{std::vector<int>{2, 0}, 0};
  form.Q4Click();
  EXPECT_EQ(Page(0).LayerCount, 2) << "放入新图层";
  EXPECT_EQ(Groups(0, 1), 1);
  EXPECT_EQ(Page(1).LayerCount, 1) << "not ticked";
  EXPECT_EQ(Groups(2, 1), 1);
  form.UndoExecute();
  EXPECT_EQ(Page(2).LayerCount, 1) << "one undo step";
  view.pagesForLayer = std::pair{std::vector<int>{1}, 1};
  form.Q4Click();
  EXPECT_EQ(Page(1).LayerCount, 1);
  EXPECT_EQ(Groups(1, 0), 1) << "替换同序号图层: into layer 0";
}

TEST_F(LayerCopyCommandsTest, SameNameShadowGoesToTheFirstGroupOfThatNameOnEachPage) {
  form.V3Click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "未选素材"_gbk);
  PagesUpTo(2);
  TG& cat = AddRect(10, 10, 20, 20, platform::RGB(255, 0, 0), true);
  cat.GName = "CAT";
  AddRect(50, 10, 60, 20).GName = "CAT";
  form.Doc.CurPage = 1;
  AddRect(10, 10, 20, 20).GName = "Cat";  // the same name in other letters
  form.Doc.CurPage = 0;
  // The handler works on the selected group, here the first CAT, so the selection state is brought
  // up to date after the page switches.
  form.UpdateSelectionPanels();
  form.V3Click();
  EXPECT_EQ(Groups(0, 0), 2) << "cancelled";
  // An angle in the view stands for a confirmed dialog; the call before had none and left the page
  // at 2 groups.
  view.shadowAngle = 0;
  form.V3Click();
  ASSERT_EQ(Groups(0, 0), 3) << "one shadow on page 1, for the first CAT only";
  EXPECT_EQ(Page(0).Layer(0)->Group(0)->GName, "CAT_阴影"_gbk) << "below every group";
  EXPECT_EQ(Groups(1, 0), 2);
  EXPECT_TRUE(form.Doc.DocModified);
  // Page 0 is current, yet the undo also removes the shadow on page 1.
  form.UndoExecute();
  EXPECT_EQ(Groups(1, 0), 1);
}

TEST_F(LayerCopyCommandsTest, OptimisingALayerNumberSkipsPagesWithoutIt) {
  PagesUpTo(2);
  Page(0).AddLayer();
  // AddRect draws on the current layer, so the rectangle lands on layer 1, which page 1 does not
  // have.
  Page(0).CurrentLayer = 1;
  AddRect(10, 10, 19.6, 20.3);  // points 9.6 and 10.3 from the corner
  const auto width = [&] {
    const TRectD b = Page(0).Layer(1)->GetBounds();
    return b.right - b.left;
  };
  ui.answers = {platform::kIdNo};
  form.M9Click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].type, platform::kMsgYesNo);
  EXPECT_NEAR(width(), 9.6, 1e-9) << "answered No";
  ui.answers = {platform::kIdYes};
  form.M9Click();
  EXPECT_EQ(ui.messages.back().text, "优化完毕"_gbk);
  EXPECT_EQ(width(), std::round(width())) << "whole pixels";
  // Whether 9.6 becomes 9 or 10, the width moves by at least 0.4, so 0.3 proves a real change.
  EXPECT_GT(std::abs(width() - 9.6), 0.3);
  EXPECT_EQ(Page(1).LayerCount, 1);
}

TEST_F(LayerCopyCommandsTest, TheThumbnailLabelsAreDrawnOnlyWhileSwitchedOn) {
  PagesUpTo(2);
  form.RenderPage();
  form.RefreshPageList();
  form.RefreshPageList();
  // The deep copy keeps these pixels when a later click redraws the list bitmap.
  const QImage plain = form.PageListBmp->Image().copy();
  form.N_Bmp_SnoClick();
  EXPECT_TRUE(form.N_Bmp_Sno);
  const QImage numbered = form.PageListBmp->Image().copy();
  EXPECT_NE(plain, numbered);
  form.N_Bmp_SnoClick();
  EXPECT_EQ(form.PageListBmp->Image(), plain);
  form.N_Bmp_TimeClick();
  EXPECT_NE(form.PageListBmp->Image(), plain);
}

}  // namespace
}  // namespace hlxk
