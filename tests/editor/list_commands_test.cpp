// The page and layer list commands: adding, deleting and moving pages and
// layers, the footer buttons, folding, deleting to the next voice point and
// the whole-document commands of the Pages menu.  Pages are told apart by
// the name of their first layer, which travels with the page text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_form_fixture.h"
#include "editor/page_services.h"
#include "support/fake_ui_services.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Exercises the commands behind the page and layer lists by calling their handlers and reading the
// document back. NamedPages gives each page a recognisable first layer, so Names turns the page
// order into one string that can be compared after a command. RectOn and Bounds do the same job
// for geometry. Answers to dialogs are queued in the view beforehand, and a dialog without an
// answer counts as cancelled. The tests also watch the document's bookkeeping: the modified mark,
// the kind of snapshot, the current page and the merge record, which is dropped once pages really
// change.
class ListCommandsTest : public testing_support::EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    // Fixes the paper centre at (400, 300), which the expected bounds of the centring and zoom
    // tests are worked out from.
    form.Doc.PaperWidth = 800;
    form.Doc.PaperHeight = 600;
  }
  // n pages named "1" ... "n", the first current.
  void NamedPages(int n) {
    PagesUpTo(n);
    for (int i = 0; i < n; ++i) {
      TP& page = *form.Doc.Page(i);
      // The layers have to be parsed from the page text before layer 0 can be named.
      page.ParseRawText();
      page.Layer(0)->LName = std::to_string(i + 1);
    }
    form.Doc.CurPage = 0;
  }
  std::string Names() { return FirstLayerNames(); }
  // A rectangle on page i's first layer.
  TG& RectOn(int i, double l, double t, double r, double b) {
    // AddRect draws on the current page, so it is switched for the call and restored; the page's
    // current layer is left at 0.
    const int was = form.Doc.CurPage;
    form.Doc.CurPage = i;
    form.Doc.Current()->ParseRawText();
    form.Doc.Current()->CurrentLayer = 0;
    TG& g = AddRect(l, t, r, b);
    form.Doc.CurPage = was;
    return g;
  }
  TRectD Bounds(int i) {
    form.Doc.Page(i)->ParseRawText();
    return form.Doc.Page(i)->GetBounds();
  }

  fakes::FakeUiServices ui;
  // Refers to ui and so has to be declared after it.
  fakes::ScopedUi use_ui{ui};
};

TEST_F(ListCommandsTest, DeletingAPageAsksFirstAndTheOnlyPageBecomesOneEmptyLayer) {
  NamedPages(3);
  form.Doc.CurPage = 2;
  form.SB_DelClick();  // no answer: nothing goes
  EXPECT_EQ(Names(), "1,2,3");
  view.yesNoAnswers = {1};
  // Filled by hand so that the check below can see the deletion empty it.
  form.Doc.MergedLayerCounts = {1, 1, 1};
  form.SB_DelClick();
  EXPECT_EQ(Names(), "1,2");
  EXPECT_EQ(form.Doc.CurPage, 1) << "the last page deleted: the new last page is current";
  EXPECT_TRUE(form.Doc.MergedLayerCounts.empty());
  EXPECT_TRUE(form.Doc.DocModified);

  // Two pages are left and two deletions confirmed. The second meets the only page, which is not
  // removed but replaced by one unnamed, empty layer, so the page count never reaches 0.
  view.yesNoAnswers = {1, 1};
  form.SB_DelClick();
  form.SB_DelClick();
  ASSERT_EQ(form.Doc.PageCount, 1);
  TP& only = *form.Doc.Page(0);
  only.ParseRawText();
  ASSERT_EQ(only.LayerCount, 1);
  EXPECT_TRUE(only.Layer(0)->LName.empty());
  EXPECT_EQ(only.Layer(0)->GroupCount, 0);
}

TEST_F(ListCommandsTest, MovingAPageSwapsItWithItsNeighbourAndNotPastTheEnds) {
  NamedPages(3);
  form.Doc.Page(0)->SetVoice("v", "", "一二三"_gbk, "0", 0);
  form.Doc.MergedLayerCounts = {1, 1, 1};
  // Both refused moves have to return before touching the document, or the merge record and the
  // modified mark would change for nothing.
  form.SpeedButton18Click();  // the first page cannot go up
  form.Doc.CurPage = 2;
  form.SpeedButton19Click();  // nor the last one down
  EXPECT_EQ(Names(), "1,2,3");
  EXPECT_FALSE(form.Doc.MergedLayerCounts.empty()) << "a move that did not happen keeps the merge record";
  EXPECT_FALSE(form.Doc.DocModified);

  form.Doc.CurPage = 0;
  // The current page index follows the moved page from 0 to 1, so the next click moves the same
  // page back.
  form.SpeedButton19Click();
  EXPECT_EQ(Names(), "2,1,3");
  EXPECT_EQ(form.Doc.CurPage, 1);
  EXPECT_EQ(form.Doc.Page(1)->voice_txt, "一二三"_gbk) << "the narration goes with its page";
  EXPECT_TRUE(form.Doc.Page(0)->voice_txt.empty());
  EXPECT_TRUE(form.Doc.MergedLayerCounts.empty());
  form.SpeedButton18Click();
  EXPECT_EQ(Names(), "1,2,3");
  EXPECT_EQ(form.Doc.CurPage, 0);
}

TEST_F(ListCommandsTest, LayerButtonsTakeAPageUndoStep) {
  TP& page = *form.CurrentPage();
  page.ParseRawText();
  page.Layer(0)->LName = "bottom";
  // A new layer goes in above the current one and becomes current. Only this page is snapshotted,
  // so the index is 0 and the snapshot is not a document one.
  form.SpeedButton11Click();
  ASSERT_EQ(page.LayerCount, 2);
  EXPECT_EQ(page.CurrentLayer, 1);
  EXPECT_FALSE(form.Doc.SnapshotIsDocument);
  EXPECT_EQ(form.Doc.PageSnapshotIndex, 0);
  page.Current()->LName = "top";
  // This button moves the layer towards index 0 and the next one towards the end; at index 0 it
  // does nothing.
  form.SpeedButton21Click();
  EXPECT_EQ(page.Layer(0)->LName, "top");
  EXPECT_EQ(page.CurrentLayer, 0);
  form.SpeedButton21Click();  // already first
  EXPECT_EQ(page.Layer(0)->LName, "top");
  form.SpeedButton22Click();
  EXPECT_EQ(page.Layer(1)->LName, "top");

  // The footer's "减一层" merges the current layer into the one before it.
  form.LayerFooterCommand(111);
  EXPECT_EQ(form.CurrentPage()->LayerCount, 1);
  form.LayerFooterCommand(111);  // one layer left: refused with its message
  ASSERT_FALSE(view.floatMessages.empty());
  EXPECT_EQ(form.CurrentPage()->LayerCount, 1);

  // Tracing frames in the layer list: the layer commands rest.
  form.TracingFolder = "frames";
  form.SpeedButton11Click();
  // The confirmation is queued, so if the delete went ahead the layer would go. No question was
  // recorded, which shows that the command returns before it asks.
  view.yesNoAnswers = {1};
  form.SB_Del_LayerClick();
  EXPECT_EQ(form.CurrentPage()->LayerCount, 1);
  EXPECT_TRUE(view.yesNoQuestions.empty());
}

TEST_F(ListCommandsTest, LayerNamingTakesTheTypedNameOnly) {
  TL* layer = form.CurrentPage()->Current();
  layer->LName = "old";
  form.Doc.DocModified = false;
  // The input box is preset with the present name, and confirming it unchanged must not mark the
  // document.
  view.smallInputs = {"old"};
  form.LayerFooterCommand(112);
  EXPECT_EQ(view.smallInputPrompts, std::vector<AnsiString>{"输入图层名"_gbk});
  EXPECT_EQ(view.smallInputDefaults, std::vector<AnsiString>{"old"});
  EXPECT_FALSE(form.Doc.DocModified) << "the same name changes nothing";
  // The spaces around the typed text are trimmed before it becomes the name.
  view.smallInputs = {"  sky "};
  form.N118Click();
  EXPECT_EQ(form.CurrentPage()->Current()->LName, "sky");
  EXPECT_TRUE(form.Doc.DocModified);
}

TEST_F(ListCommandsTest, PageFooterButtonsCopyThePages) {
  NamedPages(2);
  // The copy of page 0 goes in right after it and becomes current, hence 1,1,2 with page 1
  // current.
  EXPECT_EQ(form.PageFooterCommand(100), 1);  // "加1页"
  EXPECT_EQ(Names(), "1,1,2");
  EXPECT_EQ(form.Doc.CurPage, 1);
  form.Doc.MergedLayerCounts = {1};
  // The first page is copied to the very end, not next to the current page, so the new page has
  // index 3.
  EXPECT_EQ(form.PageFooterCommand(101), 0);  // "加首页": its press goes on
  EXPECT_EQ(Names(), "1,1,2,1");
  EXPECT_EQ(form.Doc.CurPage, 3);
  EXPECT_TRUE(form.Doc.MergedLayerCounts.empty());
  // "生成N秒" without the dialog's answer changes nothing.
  EXPECT_EQ(form.PageFooterCommand(102), 0);
  EXPECT_EQ(form.Doc.PageCount, 4);
  // Repeating to 1 second at 12 frames a second.
  form.Doc.FrameRate = 12;
  // One second at 12 frames a second needs 12 pages. Four exist, so 8 are added and returned, and
  // the current page stays where it was.
  EXPECT_EQ(form.RepeatPagesToSeconds(1, 1), 8);
  EXPECT_EQ(form.Doc.PageCount, 12);
  EXPECT_EQ(form.Doc.CurPage, 3);
}

TEST_F(ListCommandsTest, FoldingGrowsTheGroupsByASecondUntilOneHoldsAllPages) {
  PagesUpTo(30);
  form.Doc.FrameRate = 12;
  form.N_Bmp_ExpendClick();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "没有折叠"_gbk);
  EXPECT_EQ(ui.messages[0].caption, "提示"_gbk);

  // Collects the first page of each group, which shows how the list is folded without looking at
  // the drawing.
  const auto heads = [&] {
    std::vector<int> pages;
    for (const TForm1::TPageRow& row : form.PageRows)
      if (row.head) pages.push_back(row.page);
    return pages;
  };
  form.Doc.CurPage = 17;
  // The first fold makes groups of one second, 12 pages. The current page jumps from 17 to 0, not
  // to the head of its own group, which is 12.
  form.N_Bmp_FolderClick();
  EXPECT_TRUE(form.PageGroupMode);
  EXPECT_EQ(heads(), (std::vector<int>{0, 12, 24}));
  EXPECT_EQ(form.Doc.CurPage, 0);
  EXPECT_EQ(form.CurPageRow, 0);
  // The size goes from 12 to 24 and then 36. With 30 pages the heads shrink from 0, 12, 24 to 0,
  // 24 and at last to 0 alone.
  form.N_Bmp_FolderClick();
  EXPECT_EQ(heads(), (std::vector<int>{0, 24}));
  form.N_Bmp_FolderClick();
  EXPECT_EQ(heads(), (std::vector<int>{0}));
  EXPECT_EQ(form.PageGroupSize, 36);
  // One group already holds every page, so a further fold leaves the size as it is.
  form.N_Bmp_FolderClick();  // 36 is not below 30
  EXPECT_EQ(form.PageGroupSize, 36);

  // Unfolding steps back by 12 as well: 36, 24, 12. The third click brings the size to 0 and ends
  // group mode, without the message shown when nothing was folded.
  form.N_Bmp_ExpendClick();
  form.N_Bmp_ExpendClick();
  EXPECT_EQ(form.PageGroupSize, 12);
  EXPECT_TRUE(form.PageGroupMode);
  form.N_Bmp_ExpendClick();
  EXPECT_EQ(form.PageGroupSize, 0);
  EXPECT_FALSE(form.PageGroupMode);
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(ListCommandsTest, DeletingToTheNextVoicePoint) {
  struct Case {
    const char* what;
    std::vector<int> voiced;
    int current;
    std::string left;
    int currentAfter;
  };
  // Deletion runs from the current page up to, but not including, the next voiced page. With page
  // 3 voiced and page 1 current, pages 1 and 2 go and 1,4,5 stay. Without a later voice point it
  // runs to the end, and the page before becomes current.
  const Case cases[] = {
      {"the next page is a voice point", {0, 2}, 1, "1,3,4,5", 1},
      {"a later voice point", {3}, 1, "1,4,5", 1},
      {"no later voice point", {0}, 2, "1,2", 1},
      {"nothing left from the first page", {}, 0, "", 0},
  };
  for (const Case& c : cases) {
    // The cases share one document, so the pages that the previous case deleted are filled up
    // again first.
    NamedPages(5);
    while (form.Doc.PageCount > 5) {
      form.Doc.CurPage = form.Doc.PageCount - 1;
      form.DeleteCurrentPage();
    }
    // Names the five pages afresh once the count is right, since the pages left over still carry
    // names from the case before.
    NamedPages(5);
    // Voices from the previous case would act as extra voice points, so they are cleared before
    // this case sets its own.
    for (int i = 0; i < 5; ++i) form.Doc.Page(i)->ClearVoice();
    for (int v : c.voiced) form.Doc.Page(v)->SetVoice("v", "", "话"_gbk, "0", 0);
    form.Doc.CurPage = c.current;
    form.N141Click();
    ASSERT_GE(form.Doc.PageCount, 1) << c.what << ": one page always stays";
    // In the last case all five pages go and one blank page stays. Its first layer has no name, so
    // the string is empty.
    EXPECT_EQ(Names(), c.left) << c.what;
    EXPECT_EQ(form.Doc.CurPage, c.currentAfter) << c.what;
  }
}

TEST_F(ListCommandsTest, ReversingAndReorderingRebuildThePagesWithAWholeDocumentSnapshot) {
  NamedPages(3);
  form.Doc.CurPage = 1;
  form.N125Click();
  EXPECT_EQ(Names(), "3,2,1");
  EXPECT_TRUE(form.Doc.SnapshotIsDocument);
  EXPECT_EQ(form.Doc.CurPage, 1);

  // Reversing a second time restores 1,2,3 as the starting order for the reordering checks.
  form.N125Click();
  form.P2Click();  // cancelled
  EXPECT_EQ(view.pageOrderCounts, std::vector<int>{3});
  EXPECT_EQ(Names(), "1,2,3");
  // The entries are page positions counted from 1, with spaces ignored. A repeated position copies
  // its page, so 3 appears twice and page 2, which is not listed, is dropped.
  view.pageOrder = std::vector<AnsiString>{"3", " 3 ", "1"};
  form.Doc.CurPage = 2;
  form.P2Click();
  EXPECT_EQ(Names(), "3,3,1");
  EXPECT_EQ(form.Doc.CurPage, 2);
  // Numbers outside the pages are skipped; a list naming none changes nothing.
  view.pageOrder = std::vector<AnsiString>{"0", "7", "x", "2"};
  form.P2Click();
  // The 2 means the second position, not the page named 2. The pages are now 3,3,1, so the page
  // that stays is named 3.
  EXPECT_EQ(Names(), "3");
  view.pageOrder = std::vector<AnsiString>{"0", "", "-1"};
  form.P2Click();
  EXPECT_EQ(Names(), "3");
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(ListCommandsTest, CentringAndShiftingMoveEveryPage) {
  PagesUpTo(2);
  RectOn(0, 10, 20, 110, 60);
  RectOn(1, 700, 500, 780, 580);
  form.T6Click();
  // The rectangle is 100 × 40, so its left edge goes to 400 - 50 = 350 and its top to 300 - 20 =
  // 280. Each page is centred on its own bounds.
  EXPECT_EQ(Bounds(0), (TRectD{350, 280, 450, 320}));
  EXPECT_EQ(Bounds(1), (TRectD{360, 260, 440, 340}));
  EXPECT_TRUE(form.Doc.SnapshotIsDocument);

  // The boxes are preset with the measured distances (none measured: 0).
  view.uniformAnswer = TUniformChangeRequest{};
  // The leading space is accepted and gives 5, so the left edge goes from 350 to 355.
  view.uniformAnswer->x = " 5";
  view.uniformAnswer->y = "abc";
  form.D6Click();
  EXPECT_EQ(Bounds(0), (TRectD{355, 280, 455, 320})) << "a text that is not a number moves by 0";
  ASSERT_EQ(view.uniformAsked.size(), 1u);
  EXPECT_EQ(view.uniformAsked[0].caption, "页-统一移位"_gbk);
  EXPECT_EQ(view.uniformAsked[0].x, "0");
  EXPECT_EQ(view.uniformAsked[0].y, "0");
  EXPECT_FALSE(view.uniformAsked[0].faceChoice);
  // No answer means a cancelled dialog, which must leave the document unmarked.
  view.uniformAnswer.reset();
  form.Doc.DocModified = false;
  form.D6Click();
  EXPECT_FALSE(form.Doc.DocModified);
}

TEST_F(ListCommandsTest, UniformZoomKeepsThePaperCentreInPlace) {
  PagesUpTo(2);
  RectOn(0, 0, 0, 800, 600);
  RectOn(1, 400, 300, 500, 400);
  view.uniformAnswer = TUniformChangeRequest{};
  view.uniformAnswer->factor = "0.5";
  form.Z1Click();
  ASSERT_EQ(view.uniformAsked.size(), 1u);
  EXPECT_EQ(view.uniformAsked[0].caption, "统一缩放"_gbk);
  EXPECT_EQ(view.uniformAsked[0].factor, "") << "the box keeps what it showed last";
  EXPECT_FALSE(view.uniformAsked[0].faceChoice);
  // Each coordinate moves halfway to the centre: 0 becomes 400 - 400 × 0.5 = 200 and 800 becomes
  // 600.
  EXPECT_EQ(Bounds(0), (TRectD{200, 150, 600, 450}));
  // The corner at (400, 300) is the paper centre itself and stays; the opposite corner goes from
  // (500, 400) to (450, 350).
  EXPECT_EQ(Bounds(1), (TRectD{400, 300, 450, 350}));
  EXPECT_TRUE(form.Doc.SnapshotIsDocument);
  EXPECT_TRUE(form.Doc.DocModified);

  // Factors that are not positive end before any snapshot.
  for (const char* factor : {"0", "-2", "abc"}) {
    // Both flags are still set by the zoom before, so they are cleared for each factor; otherwise
    // a snapshot taken too early would go unnoticed.
    form.Doc.SnapshotIsDocument = false;
    form.Doc.DocModified = false;
    view.uniformAnswer->factor = factor;
    form.Z1Click();
    EXPECT_FALSE(form.Doc.SnapshotIsDocument) << factor;
    EXPECT_FALSE(form.Doc.DocModified) << factor;
  }

  // 人物胖瘦: only figures change their width; plain shapes stay.
  view.uniformAnswer->factor = "2";
  view.uniformAnswer->fat = true;
  form.Z1Click();
  EXPECT_EQ(Bounds(1), (TRectD{400, 300, 450, 350}));
  view.uniformAnswer->fat = false;

  // A named group selected: no page changes, but the snapshot is taken and
  // the document is marked.
  TG& named = RectOn(0, 10, 10, 20, 20);
  named.GName = "TREE";
  named.SelectWhole();
  view.uniformAnswer->factor = "2";
  form.Z1Click();
  // Page 1 holds no group of that name, and a factor of 2 would have stretched its rectangle to
  // (500, 400).
  EXPECT_EQ(Bounds(1), (TRectD{400, 300, 450, 350}));
  EXPECT_TRUE(form.Doc.SnapshotIsDocument);
  EXPECT_TRUE(form.Doc.DocModified);
}

TEST_F(ListCommandsTest, SameNameReplacementNeedsANamedSelection) {
  struct Materials : TPageServices {
    AnsiString text;
    int asked = 0;
    // Counts the calls, so a test can tell a command that never asked from one whose choice was
    // cancelled. Empty text stands for the cancelled choice.
    AnsiString ChooseMaterialText() override {
      ++asked;
      return text;
    }
  } materials;
  fakes::ScopedPages use_pages(materials);
  form.N_SCClick();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "未选素材"_gbk);
  EXPECT_EQ(materials.asked, 0);

  PagesUpTo(3);
  TG& g = RectOn(0, 10, 10, 20, 20);
  g.GName = "TREE";
  g.SelectWhole();
  RectOn(2, 30, 30, 40, 40).GName = "TREE";
  RectOn(1, 30, 30, 40, 40).GName = "HOUSE";
  // The text is still empty, so the command asks once and ends before any snapshot.
  form.N_SCClick();  // the choice cancelled
  EXPECT_EQ(materials.asked, 1);
  EXPECT_FALSE(form.Doc.SnapshotIsDocument);

  // A house for every tree: the two pages with trees change.
  materials.text = form.Doc.Page(1)->NamedGroupCopyText("HOUSE");
  ASSERT_FALSE(materials.text.empty());
  form.N_SCClick();
  EXPECT_TRUE(form.Doc.SnapshotIsDocument);
  EXPECT_TRUE(form.Doc.DocModified);
  // Pages 0 and 2 are still found under TREE after the click above, so the replacement keeps the
  // old name although the material was a house. A name that occurs nowhere gives 0.
  EXPECT_EQ(form.ReplaceSameNameMaterials("", "TREE", materials.text, "TREE"), 2);
  EXPECT_EQ(form.ReplaceSameNameMaterials("", "NONE", materials.text, "NONE"), 0);
}

TEST_F(ListCommandsTest, TheGroupNameBoxNamesTheOneSelectedGroup) {
  TG& a = AddRect(10, 10, 20, 20, platform::RGB(255, 0, 0), true);
  form.Doc.DocModified = false;
  // The typed text is trimmed and turned to capitals, so it becomes TREE1.
  form.G_Name_EditChange(" tree1 ");
  EXPECT_EQ(a.GName, "TREE1");
  EXPECT_TRUE(form.Doc.DocModified);
  TG& b = AddRect(30, 30, 40, 40, platform::RGB(255, 0, 0), true);
  // Naming the first group set the mark, so it is cleared to show that the next edit, with two
  // groups selected, changes nothing.
  form.Doc.DocModified = false;
  form.G_Name_EditChange("house");
  EXPECT_EQ(a.GName, "TREE1") << "two groups selected: no name is given";
  EXPECT_TRUE(b.GName.empty());
  EXPECT_FALSE(form.Doc.DocModified);
}

}  // namespace
}  // namespace hlxk
