// Copy, cut and paste of element blocks through the system clipboard, the
// automatic group names that cut and delete remove from every page, the
// footer's edit boxes that keep Ctrl+C away from the page, and select all.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "editor/editor_form_fixture.h"
#include "editor/tutorial_services.h"
#include "support/scoped_services.h"
#include "foundation/work_files.h"
#include "platform/input_events.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using platform::RGB;
using testing_support::EditorFormTest;

// Every test starts with "before" on the clipboard. The system clipboard outlives a single test,
// and a command that must not copy is recognised by this text still being there.
class ClipboardCommandsTest : public EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    SetClipboardText("before");
  }
  // Groups of a page's current layer that are not deleted and still have
  // live shapes.
  static int LiveGroups(TP& page) {
    int n = 0;
    TL& layer = *page.Current();
    // A group marked Deleted can still be in the layer's list, so GroupCount alone would overstate
    // what is left after a cut. A group whose shapes are all gone is not counted either.
    for (int i = 0; i < layer.GroupCount; ++i)
      if (!layer.Group(i)->Deleted && layer.Group(i)->LiveUnitCount() > 0) ++n;
    return n;
  }
};

TEST_F(ClipboardCommandsTest, CopyPutsTheSelectionsBlocksOnTheClipboardAndPasteGivesThemBack) {
  TG& a = AddRect(10, 10, 50, 50, RGB(255, 0, 0), true);
  a.GName = "tree";
  AddRect(100, 100, 150, 150, RGB(0, 0, 255));  // not selected: not copied
  TG& c = AddRect(200, 10, 260, 80, RGB(0, 255, 0), true);
  c.GName = "sun";
  // Taken before the copy, as the expected value for both the clipboard and the selection after
  // the paste.
  const AnsiString copied = form.SelectionText();
  ASSERT_FALSE(copied.empty());
  form.Clip_CopyClick();
  EXPECT_EQ(ClipboardText(), copied);

  // Another page of another document.
  TForm1 other;
  // The second form has a document of its own, so the groups can reach it only through the
  // clipboard.
  other.FormCreate(settings);
  other.Clip_PasteClick();
  TP& page = *other.CurrentPage();
  EXPECT_EQ(LiveGroups(page), 2);
  EXPECT_EQ(page.Current()->Group(0)->GName, "tree");
  EXPECT_EQ(page.Current()->Group(1)->GName, "sun");
  // Equal text means names, shapes and positions survived the round trip. It also relies on the
  // first paste onto a foreign page adding no offset.
  EXPECT_EQ(other.SelectionText(), copied) << "the pasted groups are the selection";
  EXPECT_TRUE(other.Doc.DocModified);
}

// The element bar's 剪切 and 复制 buttons, unless the tutorial editor takes
// the click.
TEST_F(ClipboardCommandsTest, TheCutAndCopyButtonsGiveWayToTheTutorialEditor) {
  TG& a = AddRect(10, 10, 50, 50, RGB(255, 0, 0), true);
  const AnsiString copied = form.SelectionText();
  // Returning true claims the click, and the button then leaves both clipboard and page alone.
  struct Recorder : TTutorialServices {
    std::vector<AnsiString> taken;
    bool ButtonClick(const AnsiString& name) override {
      taken.push_back(name);
      return true;
    }
  } recorder;
  {
    // The recorder is in place only inside this block. The same two buttons are pressed again
    // after it, where they act on the page.
    fakes::ScopedTutorials use(recorder);
    form.BN_CopyClick();
    form.BN_CutClick();
  }
  EXPECT_EQ(recorder.taken, (std::vector<AnsiString>{"BN_Copy", "BN_Cut"}));
  EXPECT_EQ(ClipboardText(), "before");
  EXPECT_FALSE(a.Deleted);
  form.BN_CopyClick();
  EXPECT_EQ(ClipboardText(), copied);
  // Copy and cut put the same text on the clipboard. Without this reset the check after the cut
  // would pass on what the copy left behind.
  SetClipboardText("before");
  form.BN_CutClick();
  EXPECT_EQ(ClipboardText(), copied);
  EXPECT_EQ(LiveGroups(*form.CurrentPage()), 0);
}

TEST_F(ClipboardCommandsTest, PasteSelectsOnlyThePastedGroups) {
  TG& a = AddRect(10, 10, 50, 50, RGB(255, 0, 0), true);
  form.Clip_CopyClick();
  form.Clip_PasteClick();
  EXPECT_EQ(a.G_select, 0);
  EXPECT_EQ(LiveGroups(*form.CurrentPage()), 2);
  // Pasted groups are added behind the existing ones, so the copy is group 1 and the original
  // stays group 0.
  EXPECT_GT(Layer().Group(1)->G_select, 0);
}

// Pasted onto the page it was copied from, each copy lands a step further
// on and is the selection; onto another page the first lands in place.
TEST_F(ClipboardCommandsTest, PastesOntoTheirOwnPageLandOffsetAndSelected) {
  AddRect(100, 100, 150, 150, RGB(255, 0, 0), true);
  form.Clip_CopyClick();
  // The offset grows by 20 with each paste of the same block: the copied corner at 100 gives 120
  // for the first copy and 140 for the second.
  for (int k = 1; k <= 2; ++k) {
    form.Clip_PasteClick();
    TG& pasted = *Layer().Group(Layer().GroupCount - 1);
    pasted.UpdateBox();
    EXPECT_EQ(pasted.BoxLeft(), 100 + 20 * k) << k;
    EXPECT_EQ(pasted.BoxTop(), 100 + 20 * k) << k;
    EXPECT_GT(pasted.G_select, 0);
    // The count of one shows that each paste drops the previous copy from the selection.
    EXPECT_EQ(form.SelectedCount(), 1);
  }
  form.AddPageAndShow();
  form.Clip_PasteClick();
  TG& elsewhere = *Layer().Group(Layer().GroupCount - 1);
  elsewhere.UpdateBox();
  // The two earlier pastes do not carry over to the new page: the copy lands at 100, not at 160.
  EXPECT_EQ(elsewhere.BoxLeft(), 100);
}

// Text lines land in the part of the paper the user sees, and a second
// paste of them does not cover the first.
TEST_F(ClipboardCommandsTest, PastedTextLandsWhereTheUserIsLooking) {
  // The visible part starts at 200, 300 and the text goes 40 inside that corner, to 240, 340. The
  // second paste moves on by 20 across and 40 down, to 260, 380.
  view.visiblePaperArea = {200, 300, 600, 600};
  SetClipboardText("hello");
  form.Clip_PasteClick();
  form.Clip_PasteClick();
  TL& layer = Layer();
  ASSERT_EQ(layer.GroupCount, 2);
  EXPECT_EQ(layer.Group(0)->Unit(0)->Left, 240);
  EXPECT_EQ(layer.Group(0)->Unit(0)->Top, 340);
  EXPECT_EQ(layer.Group(1)->Unit(0)->Left, 260);
  EXPECT_EQ(layer.Group(1)->Unit(0)->Top, 380);
  EXPECT_GT(layer.Group(1)->G_select, 0);
}

TEST_F(ClipboardCommandsTest, PasteOfPlainTextGivesTextElementsFromFortyFortyDown) {
  SetClipboardText("one\r\n\r\ntwo\r\nthree");
  form.Clip_PasteClick();
  TL& layer = Layer();
  ASSERT_EQ(layer.GroupCount, 3) << "the empty second line adds nothing";
  const struct {
    const char* text;
    double left, top;
  } expected[] = {{"one", 40, 40}, {"two", 40, 120}, {"three", 40, 160}};
  // Lines are 40 apart and the empty one still uses up its row: "one" is at 40, the gap at 80, so
  // "two" is at 120 and "three" at 160.
  for (int i = 0; i < 3; ++i) {
    const TU& u = *layer.Group(i)->Unit(0);
    EXPECT_EQ(u.Shape, 4);
    EXPECT_EQ(u.Text, expected[i].text);
    EXPECT_EQ(u.Left, expected[i].left);
    EXPECT_EQ(u.Top, expected[i].top);
    EXPECT_EQ(u.FontSize, 20);
  }
  EXPECT_TRUE(form.CurrentPage()->CanUndo());
  // Blanks only: one element "文字".
  form.Doc.CurPage = 0;
  // Unlike the empty line above, a text of blanks does add an element, with a default text in
  // place of the blanks.
  SetClipboardText("   ");
  form.Clip_PasteClick();
  ASSERT_EQ(layer.GroupCount, 4);
  EXPECT_EQ(layer.Group(3)->Unit(0)->Text, "文字"_gbk);
}

TEST_F(ClipboardCommandsTest, TextLinesPastTheBottomStartANewColumnAtForty) {
  form.PaperHeight = 100;
  // With a paper height of 100 the lines at 30 and 70 fit, but the third would be at 110. It moves
  // 120 to the right, from 10 to 130, and starts at 40 rather than at the 30 passed in. The return
  // value is the number of elements added.
  EXPECT_EQ(form.AddTextLines(10, 30, "a\r\nb\r\nc"), 3);
  TL& layer = Layer();
  ASSERT_EQ(layer.GroupCount, 3);
  const double at[3][2] = {{10, 30}, {10, 70}, {130, 40}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(layer.Group(i)->Unit(0)->Left, at[i][0]);
    EXPECT_EQ(layer.Group(i)->Unit(0)->Top, at[i][1]);
  }
}

TEST_F(ClipboardCommandsTest, PasteOfABitmapAddsAPictureElementAndShowsTheBackgroundButton) {
  QImage picture(40, 30, QImage::Format_ARGB32);
  picture.fill(QColor(10, 200, 30));
  QGuiApplication::clipboard()->setImage(picture);
  // Whether a picture can be read back depends on the platform session, so the test asks first and
  // skips instead of failing.
  if (!QGuiApplication::clipboard()->mimeData()->hasImage())
    GTEST_SKIP() << "this session's clipboard keeps no pictures";
  AddRect(10, 10, 50, 50, RGB(255, 0, 0), true);
  form.Clip_PasteClick();
  TL& layer = Layer();
  ASSERT_EQ(layer.GroupCount, 2);
  EXPECT_EQ(layer.Group(0)->G_select, 0) << "the selection was dropped";
  const TU& u = *layer.Group(1)->Unit(0);
  EXPECT_EQ(u.Shape, 3);
  // The element takes the bitmap's size one to one, 40 by 30.
  EXPECT_EQ(u.Width, 40);
  EXPECT_EQ(u.Height, 30);
  EXPECT_TRUE(form.AsBackShown);
  // The next press on the paper hides the button again.
  form.PaperMouseDown(TMouseButton::kLeft, {}, 500, 500);
  form.PaperMouseUp(TMouseButton::kLeft, {}, 500, 500);
  EXPECT_FALSE(form.AsBackShown);
}

TEST_F(ClipboardCommandsTest, PasteOfAPictureFileAddsItAndOtherFilesAddNothing) {
  QTemporaryDir dir;
  QImage picture(20, 10, QImage::Format_ARGB32);
  picture.fill(QColor(0, 0, 255));
  ASSERT_TRUE(picture.save(dir.path() + "/p.png", "PNG"));
  QFile text_file(dir.path() + "/t.txt");
  ASSERT_TRUE(text_file.open(QIODevice::WriteOnly));
  text_file.write("not a picture");
  text_file.close();
  const auto model = [&dir](const char* name) {
    // The clipboard functions take paths in the model's form, so the file system path is converted
    // first.
    return platform::FsToModelPath((dir.path() + "/" + name).toUtf8().toStdString());
  };
  // The text file is both the probe and the first case. Setting the list can succeed and still
  // leave nothing to read back, so both are checked.
  if (!SetClipboardFile(model("t.txt")) || ClipboardFiles(false).empty())
    GTEST_SKIP() << "this session's clipboard keeps no file lists";
  form.Clip_PasteClick();
  // The file's contents must not arrive as a text element either.
  EXPECT_EQ(Layer().GroupCount, 0);
  ASSERT_TRUE(SetClipboardFile(model("p.png")));
  form.Clip_PasteClick();
  ASSERT_EQ(Layer().GroupCount, 1);
  EXPECT_EQ(Layer().Group(0)->Unit(0)->Shape, 3);
  EXPECT_EQ(Layer().Group(0)->Unit(0)->Width, 20);
}

TEST_F(ClipboardCommandsTest, PasteWhileAFooterBoxHasTheFocusIsTheNameBoxs) {
  SetClipboardText("G\r\nGEnd");
  // This flag alone means that some footer box has the focus; groupNameBoxFocused in addition
  // means it is the name box.
  view.editBoxFocused = true;
  bool& name_box = view.groupNameBoxFocused;
  form.Clip_PasteClick();  // the X box: nothing at all
  EXPECT_TRUE(view.groupNamePastes.empty());
  name_box = true;
  form.Clip_PasteClick();
  // The name box receives the text whole, line breaks included, and the page gets no text elements
  // from it.
  EXPECT_EQ(view.groupNamePastes, std::vector<AnsiString>{"G\r\nGEnd"});
  EXPECT_EQ(Layer().GroupCount, 0);
  EXPECT_FALSE(form.Doc.DocModified);
}

TEST_F(ClipboardCommandsTest, PasteWithTheTextPanelShownGoesOnlyToItsBox) {
  SetClipboardText("hello");
  // A visible panel is enough to keep the paste off the page. Without the focus in its box the
  // text goes nowhere.
  view.textPanelVisible = true;
  bool& focused = view.textPanelFocused;
  // A reference, so the checks below read the view's current count.
  const int& pasted = view.textPanelPastes;
  form.Clip_PasteClick();
  EXPECT_EQ(pasted, 0);
  focused = true;
  form.Clip_PasteClick();
  EXPECT_EQ(pasted, 1);
  EXPECT_EQ(Layer().GroupCount, 0);
}

TEST_F(ClipboardCommandsTest, CutCopiesAndMarksTheSelectionDeleted) {
  TG& a = AddRect(10, 10, 50, 50, RGB(255, 0, 0), true);
  const AnsiString copied = form.SelectionText();
  form.Clip_CutClick();
  EXPECT_EQ(ClipboardText(), copied);
  EXPECT_EQ(LiveGroups(*form.CurrentPage()), 0);
  EXPECT_TRUE(form.CurrentPage()->CanUndo());
  (void)a;
}

TEST_F(ClipboardCommandsTest, CopyWithNothingSelectedEmptiesTheClipboard) {
  AddRect(10, 10, 50, 50);
  form.Clip_CopyClick();
  // Copying without a selection still writes: the "before" from SetUp is replaced by an empty
  // text.
  EXPECT_EQ(ClipboardText(), "");
}

TEST_F(ClipboardCommandsTest, FocusedCoordinateBoxKeepsCopyAndCutAwayFromThePage) {
  TG& a = AddRect(10, 10, 50, 50, RGB(255, 0, 0), true);
  view.editBoxFocused = true;
  bool& name_box = view.groupNameBoxFocused;
  AnsiString& selected = view.groupNameSelection;
  selected = "Name";
  form.Clip_CopyClick();
  form.Clip_CutClick();
  EXPECT_EQ(ClipboardText(), "before") << "the X box copies nothing";
  EXPECT_FALSE(a.Deleted);
  name_box = true;
  form.Clip_CopyClick();
  EXPECT_EQ(ClipboardText(), "Name");
  form.Clip_CutClick();
  // The cut empties the box's own selection; selected refers to the view's field, so the change
  // shows here.
  EXPECT_EQ(selected, "");
  EXPECT_FALSE(a.Deleted) << "cutting in the name box leaves the page alone";
  // A real element block goes on the clipboard, so a paste that reached the page would add a
  // second group.
  SetClipboardText(form.SelectionText());
  form.Clip_PasteClick();
  EXPECT_EQ(Layer().GroupCount, 1) << "nor does a paste";
}

TEST_F(ClipboardCommandsTest, AutomaticGroupNames) {
  struct Case {
    const char* name;
    bool automatic;
  };
  // A name is automatic if it is "~auto", in small or capital letters, either alone or followed
  // directly by an underscore. What comes after that underscore is free, so "~auto_x_y" counts,
  // while "~auto1_x" fails at the 1.
  const Case cases[] = {{"~auto", true},     {"~AUTO", true},  {"~auto_1", true},
                        {"~auto_x_y", true}, {"~autox", false}, {"~auto1_x", false},
                        {"auto", false},     {"", false},       {"_~auto", false}};
  for (const Case& c : cases)
    EXPECT_EQ(TForm1::IsAutoGroupName(c.name), c.automatic) << c.name;
}

TEST_F(ClipboardCommandsTest, CutOfAnAutomaticGroupRemovesItFromEveryPage) {
  PagesUpTo(3);
  // Counting down leaves page 0 current for the cut. Only its group is selected; the groups on
  // pages 1 and 2 can go only because they share the name.
  for (int p = 2; p >= 0; --p) {
    form.Doc.CurPage = p;
    TG& g = AddRect(10, 10, 50, 50, RGB(255, 0, 0), p == 0);
    g.GName = "~auto_7";
    // This near miss must survive on every page, which is the one live group counted below.
    AddRect(100, 100, 150, 150).GName = "~autox";
  }
  form.Clip_CutClick();
  for (int p = 0; p < 3; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(LiveGroups(*form.Doc.Page(p)), 1);
  }
  EXPECT_EQ(form.Doc.Page(1)->Current()->Group(1)->GName, "~autox");
}

TEST_F(ClipboardCommandsTest, NameThatOnlyBeginsWithAutoIsCutFromThisPageOnly) {
  PagesUpTo(2);
  form.Doc.CurPage = 1;
  AddRect(10, 10, 50, 50).GName = "~autox";
  // Page 0 is filled last so that it is the current page when the cut runs. Page 1 holds a group
  // of the same name that must stay.
  form.Doc.CurPage = 0;
  AddRect(10, 10, 50, 50, RGB(255, 0, 0), true).GName = "~autox";
  form.Clip_CutClick();
  EXPECT_EQ(LiveGroups(*form.Doc.Page(0)), 0);
  EXPECT_EQ(LiveGroups(*form.Doc.Page(1)), 1);
}

TEST_F(ClipboardCommandsTest, DeleteRemovesTheSelection) {
  TG& a = AddRect(10, 10, 50, 50, RGB(255, 0, 0), true);
  TG& b = AddRect(100, 10, 150, 50);
  form.DeleteSelection();
  EXPECT_TRUE(a.Deleted);
  EXPECT_FALSE(b.Deleted);
  EXPECT_TRUE(form.Doc.DocModified);
}

TEST_F(ClipboardCommandsTest, SelectAllOnAnEmptyOrHiddenLayerSelectsNothingAndSaysNothing) {
  form.M_SelectAllClick();
  EXPECT_EQ(form.SelectAllShapes(), 0);
  AddRect(10, 10, 50, 50);
  Layer().bl_hide = true;
  form.M_SelectAllClick();
  // Covers both earlier clicks, the one on the empty layer and the one on the hidden layer with an
  // element in it.
  EXPECT_TRUE(view.floatMessages.empty());
  Layer().bl_hide = false;
  form.M_SelectAllClick();
  // Exactly one message, for the one element, now that the layer is shown again.
  EXPECT_EQ(view.floatMessages, std::vector<AnsiString>{"基本元素: 1 项"_gbk});
}

TEST_F(ClipboardCommandsTest, BackAndFrontReorderTheSelection) {
  TG& a = AddRect(10, 10, 50, 50, RGB(255, 0, 0), true);
  a.GName = "first";
  AddRect(20, 20, 60, 60).GName = "second";
  form.BringSelectionFront();
  // Reordering changes the groups' indexes, so they are recognised by name: the front is the last
  // index and the back is index 0.
  TL& layer = Layer();
  EXPECT_EQ(layer.Group(layer.GroupCount - 1)->GName, "first");
  form.SendSelectionBack();
  EXPECT_EQ(layer.Group(0)->GName, "first");
}

}  // namespace
}  // namespace hlxk
