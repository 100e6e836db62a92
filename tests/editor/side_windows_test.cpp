// The side-window buttons of the main window and the panels that reopen
// those windows: where the panels go, what each button hands to the
// subsystem that owns the window, and page and layer stepping at the ends.
#include <gtest/gtest.h>

#include <QImage>

#include "editor/editor_form_fixture.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class SideWindowsTest : public testing_support::EditorFormTest {
 protected:
  // The base set-up goes first, and the size is set afterwards: the expected rectangles in the
  // tests are worked out from 700 by 500.
  void SetUp() override {
    EditorFormTest::SetUp();
    form.ScrollClientWidth = 700;
    form.ScrollClientHeight = 500;
  }
};

TEST_F(SideWindowsTest, PanelsArePlacedInThePaperAreaWhenShown) {
  form.ShowTracingButton();
  form.ShowSuitViewButton(true);
  form.ShowReferencePictureButton();
  EXPECT_EQ(view.sidePanelChanges, 3);
  struct Case {
    const char* name;
    // A reference, so the check reads the form's own panel and not a copy taken when the table was
    // built.
    const TSidePanel& panel;
    TRect place;
  };
  // Each place follows from the 700 by 500 area. PnScr and PnSuitView sit 2 from the left with
  // their bottom at 500 - 2 = 498; PnJpg sits at the top right, ending at 700 - 1 = 699.
  for (const Case& c : {Case{"PnScr", form.PnScr, {2, 480, 28, 498}},
                        Case{"PnSuitView", form.PnSuitView, {2, 458, 24, 498}},
                        Case{"PnJpg", form.PnJpg, {673, 1, 699, 25}}}) {
    EXPECT_TRUE(c.panel.visible) << c.name;
    EXPECT_EQ(c.panel.place, c.place) << c.name;
  }
  // Placed once: a later resize of the paper area leaves them where they are.
  form.ScrollClientHeight = 300;
  EXPECT_EQ(form.PnScr.place.top, 480);
  // Worked out from the height at the time of the call: bottom 300 - 2 = 298, top 298 - 20 = 278,
  // right 2 + 416 = 418.
  const TRect light = form.LightSetPanelPlace(416, 20);
  EXPECT_EQ(light, (TRect{2, 278, 418, 298})) << "Pn_Light_set goes where it is shown";
}

TEST_F(SideWindowsTest, HidingTheSuitButtonClosesThePreview) {
  struct Characters : TCharacterToolServices {
    int closes = 0, clicks = 0, turns = 0, edits = 0, sides = 0;
    void ChooseFigureSide() override { ++sides; }
    void CloseSuitPreview() override { ++closes; }
    void SuitPreviewClick() override { ++clicks; }
    // One number records both directions: each turn with direction 1 adds 1 and each other turn
    // adds 100, so 101 means one of each.
    void TurnFigure(int direction) override { turns += direction == 1 ? 1 : 100; }
    void EditFigurePart() override { ++edits; }
  } characters;
  fakes::ScopedCharacterTools use(characters);

  form.ShowSuitViewButton(false);
  EXPECT_EQ(view.sidePanelChanges, 0) << "hidden already: the panel stays as it is";
  form.ShowSuitViewButton(true);
  form.SB_SuitViewClick();
  EXPECT_EQ(characters.clicks, 1);
  form.ShowSuitViewButton(false);
  EXPECT_FALSE(form.PnSuitView.visible);
  // One change for showing and one for the hide that followed; the first hide found the panel
  // hidden and adds nothing.
  EXPECT_EQ(view.sidePanelChanges, 2);
  // Both hide calls ask for the preview to be closed, even the first, which left the panel itself
  // alone.
  EXPECT_EQ(characters.closes, 2) << "the preview is closed when it exists";

  form.SpeedButton79Click();
  EXPECT_EQ(characters.turns, 1) << "右侧 turns to the right";
  form.SpeedButton82Click();
  EXPECT_EQ(characters.turns, 101) << "左侧 turns to the left";
  form.SpeedButton83Click();
  EXPECT_EQ(characters.sides, 1);
  form.SB_Edit_unitMouseDown(TMouseButton::kLeft);
  EXPECT_EQ(characters.edits, 1);
  // The right button opens the replacement menu instead of editing, so the edit count stays at 1.
  form.SB_Edit_unitMouseDown(TMouseButton::kRight);
  EXPECT_EQ(characters.edits, 1);
  ASSERT_EQ(view.panelMenus.size(), 1u);
  EXPECT_EQ(view.panelMenus[0], "replace_unit_Menu 0");
}

TEST_F(SideWindowsTest, TheTracingButtonRestoresClosesOrShowsTheWindow) {
  struct Media : TMediaServices {
    int state = kTracingNone;
    std::vector<const char*> calls;
    int TracingWindowState() override { return state; }
    void RestoreTracingWindow() override { calls.push_back("restore"); }
    void CloseTracingWindow() override { calls.push_back("close"); }
    void ShowTracingWindow() override { calls.push_back("show"); }
  } media;
  fakes::ScopedMedia use(media);
  struct Case {
    int state;
    const char* call;
  };
  // Minimised and visible need different calls, while a hidden window and one that does not exist
  // yet are both simply shown.
  for (const Case& c : {Case{TMediaServices::kTracingMinimised, "restore"},
                        Case{TMediaServices::kTracingVisible, "close"},
                        Case{TMediaServices::kTracingHidden, "show"}, Case{TMediaServices::kTracingNone, "show"}}) {
    // The fake is shared by all cases, so the list is emptied to let the size check below count
    // one click only.
    media.calls.clear();
    media.state = c.state;
    form.SpeedButton78Click();
    ASSERT_EQ(media.calls.size(), 1u) << c.state;
    // STREQ compares the characters; comparing the two pointers would depend on how the literals
    // are stored.
    EXPECT_STREQ(media.calls[0], c.call) << "a minimised window is restored, not closed";
  }
}

TEST_F(SideWindowsTest, TheRightButtonOnPasteShowsTheReferencePictureWindow) {
  // Without the window (the tutorials left out): no panel appears.
  form.BN_PasteMouseDown(TMouseButton::kRight);
  EXPECT_FALSE(form.PnJpg.visible);

  struct Tutorials : TTutorialServices {
    int pastes = 0, shows = 0;
    bool takeButton = false;
    // Returning true claims the press for the tutorial side, and the form then does nothing
    // further with it.
    bool ButtonClick(const AnsiString&) override { return takeButton; }
    // The comma expression counts the call and then reports true, meaning the window could be
    // shown; the form takes that as its cue to show PnJpg.
    bool PasteReferencePicture() override { return ++pastes, true; }
    bool ShowReferencePicture() override { return ++shows, true; }
  } tutorials;
  fakes::ScopedTutorials use(tutorials);
  form.BN_PasteMouseDown(TMouseButton::kRight);
  EXPECT_EQ(tutorials.pastes, 1);
  EXPECT_TRUE(form.PnJpg.visible) << "the reopen button shows with the window";
  form.SBJPGClick();
  EXPECT_EQ(tutorials.shows, 1);

  tutorials.takeButton = true;  // the tutorial recorder takes the press
  // The count stays at 1 because the recorder is asked before the paste is carried out.
  form.BN_PasteMouseDown(TMouseButton::kRight);
  EXPECT_EQ(tutorials.pastes, 1);
}

TEST_F(SideWindowsTest, HistoryAndPageSetupButtons) {
  form.SB_HisClick();
  EXPECT_EQ(view.historyPopups, 1);
  form.SpeedButton84Click();
  EXPECT_EQ(view.pageSetups.size(), 1u) << "the page dialog opens";
}

TEST_F(SideWindowsTest, StepsStopAtTheFirstAndLastPageAndLayer) {
  PagesUpTo(3);
  TP& page = *form.CurrentPage();
  // The layer cases below start on page 0 and need a second layer there, or there would be nothing
  // to step to.
  page.AddLayer();
  page.CurrentLayer = 0;
  struct Case {
    // A pointer to the member function lets one table drive all four steps.
    void (TForm1::*step)();
    int page, layer;  // where the step starts
    int pageAfter, layerAfter;
  };
  // The three pages are numbered 0 to 2 and the two layers 0 and 1. NextPage on page 2 and
  // NextLayer on layer 1 stay put, as do the backward steps from 0; the remaining cases move by
  // exactly one.
  for (const Case& c : {Case{&TForm1::PreviousPage, 0, 0, 0, 0}, Case{&TForm1::NextPage, 0, 0, 1, 0},
                        Case{&TForm1::NextPage, 2, 0, 2, 0}, Case{&TForm1::PreviousPage, 2, 0, 1, 0},
                        Case{&TForm1::PreviousLayer, 0, 0, 0, 0}, Case{&TForm1::NextLayer, 0, 0, 0, 1},
                        Case{&TForm1::NextLayer, 0, 1, 0, 1}, Case{&TForm1::PreviousLayer, 0, 1, 0, 0}}) {
    // Page and layer are set again for each case, since the step before may have moved either of
    // them.
    form.ShowPage(c.page);
    form.Doc.Page(c.page)->CurrentLayer = c.layer;
    (form.*c.step)();
    EXPECT_EQ(form.Doc.CurPage, c.pageAfter) << c.page << "," << c.layer;
    // Read from the page that is current after the step, so for a page change this checks the
    // layer of the page arrived at.
    EXPECT_EQ(form.CurrentPage()->CurrentLayer, c.layerAfter) << c.page << "," << c.layer;
  }
}

}  // namespace
}  // namespace hlxk
