// The merge commands of the main window: the merge and add-to menu entries,
// split screen, interleave, link and combine, the save question before a
// command replaces the document, and pictures that come along.
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>

#include "document/document_commands.h"
#include "document/document_file_fixtures.h"
#include "document/layer.h"
#include "document/layer_page_fixtures.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/settings_file.h"
#include "shapes/picture_store.h"
#include "support/fake_main_window_view.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using docfile_fixtures::TempProgramFolder;
using docfile_fixtures::WriteAll;
using layer_fixtures::Lines;
using layer_fixtures::SquareGroup;

// Runs the merge commands of a real TForm1 on documents written as text into a temporary program
// folder, with fakes answering the dialogs and message boxes. A test first queues the answers and
// sets the files, direction and seconds, then calls the command and inspects form.Doc. Each
// generated page holds a square named by prefix and page number, so the string from Names() shows
// which file's page went where. Pictures live in a side file next to each document, which is why
// some tests fill that store before merging.
AnsiString PictureGroup(const AnsiString& picture) {
  return Lines({"G", "U=1", "Left=0", "Top=0", "Width=10", "Height=10", "Shape=3",
                "png_name=" + picture, "Po=0,0;0,10;10,10;10,0;", "UEnd", "GEnd"});
}

// Pages named prefix0 … each holding a square at x (and the extra groups).
AnsiString NamedDocument(const AnsiString& prefix, int pages, int x = 0,
                         const AnsiString& extra = {}) {
  AnsiString out = "quhuazone=33\r\nHL\r\nPages=" + IntToText(pages) +
                   "\r\nPaperWidth=800\r\nPaperHeight=600\r\n";
  for (int i = 0; i < pages; ++i)
    out += "P\r\nL\r\n" + SquareGroup(x, 0, 100, "GName=" + prefix + IntToText(i) + "\r\n") +
           extra + "LEnd\r\nPEnd\r\n";
  return out + "HLEnd\r\n\r\n";
}

class MainWindowMergeTest : public ::testing::Test {
 protected:
  // FormCreate takes its folders from the settings, so both must point into the temporary folder
  // before it runs; otherwise the form would work outside it.
  void SetUp() override {
    settings.ExeDir = folder.Root();
    settings.TempDir = folder.Path("temp");
    form.FormCreate(settings);
    form.SetView(&view);
  }
  AnsiString File(const AnsiString& name, const AnsiString& text) {
    const AnsiString path = folder.Path(name);
    WriteAll(path, text);
    return path;
  }
  // Stores a picture in the side file of the document at path.
  void StorePicture(const AnsiString& path, const AnsiString& name) {
    // A second document object writes the side file, so the form under test first meets the
    // picture when the merge reads that file.
    TDocument other;
    folder.Setup(other);
    other.DocFileName = path;
    ASSERT_TRUE(other.OpenSideFile());
    const AnsiString source = folder.Path("pic.bin");
    WriteAll(source, "bytes of " + name);
    ASSERT_GE(PictureStoreAddFile(other.SideStream(), name, source), 0);
    // Closed here so that the file is complete and free when the form opens it.
    other.CloseSideFile();
  }
  // Pages are separated by a space and the groups of one page run together, so "x0y0 x1y0" means
  // two pages of two groups each. A group without a name, such as a picture group, adds nothing.
  AnsiString Names() {
    AnsiString out;
    for (int i = 0; i < form.Doc.PageCount; ++i) {
      TP* p = form.Doc.Page(i);
      // A page of an opened document may still be unparsed text; its layers and groups can be
      // counted only after this call.
      p->ParseRawText();
      if (!out.empty()) out += " ";
      for (int l = 0; l < p->LayerCount; ++l)
        for (int g = 0; g < p->Layer(l)->GroupCount; ++g) out += p->Layer(l)->Group(g)->GName;
    }
    return out;
  }
  void OpenDocument(const AnsiString& prefix, int pages) {
    ASSERT_TRUE(form.Doc.OpenByExtension(File(prefix + ".hl", NamedDocument(prefix, pages))));
  }

  // The file list dialog confirms the files, direction and seconds below.
  struct MergeView : fakes::FakeMainWindowView {
    std::vector<AnsiString> files;
    int direction = 0;
    AnsiString seconds = "1";
    bool cancel = false;
    bool MergeFilesDialog(TMergeFilesRequest& r) override {
      // Recorded before the cancel check, so modes also lists the dialogs that were cancelled.
      mergeFilesModes.push_back(r.mode);
      if (cancel) return false;
      r.files = files;
      r.direction = direction;
      r.seconds = seconds;
      return true;
    }
  };

  // The order of these members matters: form uses settings and view and is destroyed before them,
  // and folder goes last, after the form's files are closed.
  TempProgramFolder folder;
  TMainSettings settings;
  MergeView view;
  TForm1 form;
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  // Short names for the view's fields, so that a test can write files = {...}; they must stand
  // after view, to which they are bound.
  std::vector<AnsiString>& files = view.files;
  std::vector<int>& modes = view.mergeFilesModes;
  int& direction = view.direction;
  AnsiString& seconds = view.seconds;
};

TEST_F(MainWindowMergeTest, MergeMenuEntryMergesByTheChosenKind) {
  OpenDocument("a", 2);
  const AnsiString other = File("b.hl", NamedDocument("b", 1, 0, PictureGroup("pic_b")));
  StorePicture(other, "pic_b");
  view.mergeOptions = {0};
  // A menu entry carries "& " after the path, and the command has to cut it off to find the file.
  form.HistoryMenuClick(other + "& ", 1);
  EXPECT_EQ(Names(), "a0 a1 b0");
  EXPECT_EQ(form.Doc.PageCount, 3);
  EXPECT_EQ(form.Doc.CurPage, 2) << "the first added page is current";
  // The picture was stored only with b.hl, so finding it here proves that the merge copied it into
  // the open document's side file.
  EXPECT_GE(PictureStoreFind(form.Doc.SideStream(), "pic_b"), 0);

  view.mergeOptions = {-1};
  form.HistoryMenuClick(other + "& ", 1);
  EXPECT_EQ(form.Doc.PageCount, 3) << "a cancelled option dialog merges nothing";
}

TEST_F(MainWindowMergeTest, ChooseFileToMergeImportsIntoAnEmptyDocument) {
  const AnsiString other = File("b.hl", NamedDocument("b", 2));
  ui.fileNames = {other};
  // This entry's text is no path, so the command asks for a file and gets the one queued in
  // fileNames.
  form.HistoryMenuClick("选择文件...& "_gbk, 2);
  // The empty page the form starts with is replaced, not kept in front: two imported pages give 2,
  // not 3.
  EXPECT_EQ(form.Doc.PageCount, 2);
  EXPECT_EQ(form.Doc.DocFileName, "") << "an import keeps the document untitled";
}

TEST_F(MainWindowMergeTest, AddingToAnotherFileAsksTheSaveQuestionAndCarriesPictures) {
  OpenDocument("a", 1);
  TP* page = form.CurrentPage();
  page->ParseRawText();
  // The picture group has no GName, so the page still reads a0 in the names below.
  page->Layer(0)->AddMaterial({}, {}, PictureGroup("pic_a"), 0, 0, false, false);
  const AnsiString source = folder.Path("a_pic.bin");
  WriteAll(source, "bytes of a");
  ASSERT_GE(PictureStoreAddFile(form.Doc.SideStream(), "pic_a", source), 0);
  // Without this mark there would be nothing to save and the question under test would not come
  // up.
  form.Doc.DocModified = true;
  const AnsiString other = File("c.hl", NamedDocument("c", 2));
  TAddToOptions after;
  after.choice = TAddToOptions::kAfter;
  // One entry for each of the two clicks below.
  view.addToOptions = {after, after};
  ui.answers = {platform::kIdCancel};
  form.AddToMenuClick(other + "& ", 1);
  EXPECT_EQ(form.Doc.PageCount, 1) << "Cancel at the save question keeps everything";
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "保存文件吗?"_gbk);

  // No goes on without saving. The roles then swap: c.hl becomes the open document and the page of
  // a is put after its two pages.
  ui.answers = {platform::kIdNo};
  form.AddToMenuClick(other + "& ", 1);
  EXPECT_EQ(form.Doc.DocFileName, other);
  EXPECT_EQ(Names(), "c0 c1 a0");
  EXPECT_TRUE(form.Doc.DocModified) << "the result is not saved";
  EXPECT_GE(PictureStoreFind(form.Doc.SideStream(), "pic_a"), 0);
}

TEST_F(MainWindowMergeTest, SplitScreenPutsTheSecondFileInTheRightHalf) {
  files = {File("l.hl", NamedDocument("l", 1)), File("r.hl", NamedDocument("r", 2))};
  // Places the files side by side. On paper 800 wide each half is 400, so a square from 0 to 100
  // becomes 0 to 50 on the left and 400 to 450 on the right.
  direction = 1;
  ASSERT_TRUE(form.Merge.M7Click());
  EXPECT_EQ(modes, std::vector<int>{0});
  // The longer file sets the page count.
  ASSERT_EQ(form.Doc.PageCount, 2);
  TP* first = form.Doc.Page(0);
  first->ParseRawText();
  ASSERT_EQ(first->LayerCount, 2);
  const TRectD left = first->Layer(0)->Group(0)->GetBounds();
  const TRectD right = first->Layer(1)->Group(0)->GetBounds();
  EXPECT_DOUBLE_EQ(left.right - left.left, 50);
  EXPECT_DOUBLE_EQ(left.left, 0);
  EXPECT_DOUBLE_EQ(right.left, 400);
  EXPECT_DOUBLE_EQ(right.right, 450);
  EXPECT_DOUBLE_EQ(right.bottom - right.top, 100) << "only x is halved";
  TP* second = form.Doc.Page(1);
  second->ParseRawText();
  // The first file has no second page, yet the second file's square stays in the right half
  // instead of spreading over the paper.
  EXPECT_DOUBLE_EQ(second->Layer(0)->Group(0)->GetBounds().left, 400);
}

TEST_F(MainWindowMergeTest, SplitScreenAndInterleaveNeedTwoFiles) {
  files = {File("l.hl", NamedDocument("l", 1))};
  EXPECT_FALSE(form.Merge.M7Click());
  EXPECT_FALSE(form.Merge.H6Click());
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "文件数不能小于2个文件"_gbk);
  EXPECT_EQ(ui.messages[0].caption, "提示"_gbk);
}

TEST_F(MainWindowMergeTest, InterleaveInBlocks) {
  files = {File("p.hl", NamedDocument("p", 5)), File("s.hl", NamedDocument("s", 5))};
  // With seconds at "1" and two pages a second a block is two pages. The first block holds one
  // page only: p0, then s0 s1, p1 p2, s2 s3, p3 p4, and s4 is what remains.
  form.Doc.FrameRate = 2;
  ASSERT_TRUE(form.Merge.H6Click());
  EXPECT_EQ(Names(), "p0 s0 s1 p1 p2 s2 s3 p3 p4 s4");
  EXPECT_EQ(form.Doc.CurPage, 0);
}

TEST_F(MainWindowMergeTest, LinkAndCombine) {
  files = {File("x.hl", NamedDocument("x", 2)), File("y.hl", NamedDocument("y", 1))};
  ASSERT_TRUE(form.Merge.C10Click());
  EXPECT_EQ(Names(), "x0 x1 y0");
  ui.answers = {platform::kIdNo};  // the linked result is not kept
  ASSERT_TRUE(form.Merge.K7Click());
  // The shorter file's single page is repeated, so y0 lies on both pages of x.
  EXPECT_EQ(Names(), "x0y0 x1y0");
  EXPECT_EQ(form.Doc.DocFileName, "") << "the combination never takes the first file's name";
}

// The open document stays until the files are confirmed: Cancel in the
// file list, or too few files, leaves it as it was, name and mark included.
TEST_F(MainWindowMergeTest, CancelledFileListsLeaveTheDocumentAsItWas) {
  OpenDocument("a", 2);
  form.Doc.DocModified = true;
  // Joins the file name and the text of every page, so that one comparison catches a change in
  // either. Parsing first puts the pages in the same state for each snapshot.
  const auto text = [&] {
    AnsiString all = form.Doc.DocFileName;
    for (int i = 0; i < form.Doc.PageCount; ++i) {
      form.Doc.Page(i)->ParseRawText();
      all += form.Doc.Page(i)->GetTextWithVoice();
    }
    return all;
  };
  const AnsiString before = text();
  // More answers than the six calls below should need, so none of them stops for want of one.
  ui.answers.assign(16, platform::kIdNo);  // do not save first
  for (const bool cancel : {true, false}) {
    view.cancel = cancel;
    files = {File("x.hl", NamedDocument("x", 1))};  // too few for split screen and interleave
    for (bool (TDocumentMerge::*command)() : {&TDocumentMerge::M7Click, &TDocumentMerge::H6Click,
                                              &TDocumentMerge::C10Click, &TDocumentMerge::K7Click}) {
      // The second pass confirms a list of one file, which only the two commands that need a pair
      // are expected to turn down.
      if (!cancel && command != &TDocumentMerge::M7Click && command != &TDocumentMerge::H6Click) continue;
      EXPECT_FALSE((form.Merge.*command)());
      EXPECT_EQ(text(), before);
      EXPECT_TRUE(form.Doc.DocModified);
    }
  }
  // Four cancelled dialogs, then two confirmed ones: the files are counted only after the dialog
  // has closed.
  EXPECT_EQ(modes, (std::vector<int>{0, 1, 2, 3, 0, 1}));
}

TEST_F(MainWindowMergeTest, CancelAtTheSaveQuestionStartsNothing) {
  OpenDocument("a", 2);
  form.Doc.DocModified = true;
  ui.answers = {platform::kIdCancel};
  files = {File("x.hl", NamedDocument("x", 1))};
  EXPECT_FALSE(form.Merge.C10Click());
  // No file list was opened, so the save question comes before it.
  EXPECT_TRUE(modes.empty());
  EXPECT_EQ(Names(), "a0 a1");
}

}  // namespace
}  // namespace hlxk
