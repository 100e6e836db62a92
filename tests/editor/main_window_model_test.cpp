// The main window's model: creation defaults, folders, the first page, the
// start choice and its memory, growing the document and the recent files.
#include <gtest/gtest.h>

#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "platform/paths.h"
#include "support/fake_main_window_view.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Drives TForm1 without a window: a test makes a form, calls FormCreate with the fixture's
// settings and then checks the model's fields and the files in a scoped data folder. FormCreate
// comes first, since it reads the recent files and makes the first page. A test of the start
// choice attaches a fake view before RunStartChoice or FirstPaint, and RecordedWorkspaces notes
// which workspace would be entered. Further forms made in the same test play later program starts,
// sharing state through the settings and the folder.
class MainWindowModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion here ends the test before the session starts on a folder that could not
    // be made.
    ASSERT_TRUE(folder.Valid());
    StartEditorSession(settings);
  }
  testing_support::ScopedDataFolder folder;
  TMainSettings settings;
};

TEST_F(MainWindowModelTest, CreationGivesOneEmptyPageAndDefaults) {
  TForm1 form;
  form.FormCreate(settings);
  EXPECT_EQ(form.Doc.PageCount, 1);
  EXPECT_EQ(form.Doc.CurPage, 0);
  ASSERT_NE(form.CurrentPage(), nullptr);
  EXPECT_EQ(form.CurrentPage()->LayerCount, 1);
  // One page with one layer and nothing drawn still counts as empty.
  EXPECT_TRUE(form.IsDocumentEmpty());
  EXPECT_FALSE(form.Doc.DocModified);
  EXPECT_EQ(form.CurColour, platform::RGB(0, 128, 0));
  EXPECT_EQ(form.ColourPalette[0], 0);
  EXPECT_EQ(form.ColourPalette[9], platform::RGB(157, 41, 51));
  EXPECT_EQ(form.ColourPalette[24], platform::RGB(0, 0, 255));
  // The last slot checked mirrors the current colour, and PaletteSlot starts on it.
  EXPECT_EQ(form.ColourPalette[25], form.CurColour);
  EXPECT_EQ(form.PaletteSlot, 25);
  EXPECT_EQ(form.TextFontName, "宋体"_gbk);
  EXPECT_EQ(form.Doc.DocHeadKey, "quhuazone=33");
  EXPECT_EQ(form.MaterialHeadKey, "HL_Material=33");
  EXPECT_EQ(form.Caption, "智能趣画短片1.0.33"_gbk);
  // A document's path shows in the platform's form.
  form.UpdateCaption("\\home\\u\\我的画.hl"_gbk);
  EXPECT_EQ(form.Caption, "智能趣画短片1.0.33[/home/u/我的画.hl]"_gbk);
  form.UpdateCaption({});
  EXPECT_EQ(form.WorkDir, form.ExeDir + "\\" + "我的资源"_gbk);
  EXPECT_TRUE(platform::DirectoryExists(form.WorkDir));
  // Only the name is fixed at creation; the file itself appears on first use.
  EXPECT_EQ(form.Doc.NewSideFileName, form.ExeDir + "\\_new_tmp.hlt");
  ASSERT_TRUE(form.PaperBmp);
  EXPECT_EQ(form.PaperBmp->Width(), form.PaperWidth);
  EXPECT_EQ(form.UnderlayBmp->Width(), 100);
}

TEST_F(MainWindowModelTest, RecentFilesAreReadAndKeptNewestFirst) {
  // Written before FormCreate, which reads the list once at creation.
  folder.Write("his_files.ini", "C:\\a.hl\r\nC:\\b.hl\r\n");
  TForm1 form;
  form.FormCreate(settings);
  ASSERT_EQ(form.RecentFiles.Count(), 2);
  // Matches C:\b.hl although the case differs, so the entry moves to the front in its new spelling
  // and the count stays 2.
  form.AddRecentFile("c:\\B.HL");
  form.AddRecentFile("C:\\x\\_TMP.tmp");  // never listed
  form.AddRecentFile({});
  ASSERT_EQ(form.RecentFiles.Count(), 2);
  EXPECT_EQ(form.RecentFiles[0], "c:\\B.HL");
  EXPECT_EQ(form.RecentFiles[1], "C:\\a.hl");
  for (int i = 0; i < 30; ++i) form.AddRecentFile("C:\\f" + std::to_string(i) + ".hl");
  // 2 + 30 entries are cut to 20: f29 down to f10 remain, and the two older files drop off the
  // end.
  EXPECT_EQ(form.RecentFiles.Count(), 20);
  // The file matches without a call to save it, so adding an entry also writes the list.
  EXPECT_EQ(folder.Read("his_files.ini"), form.RecentFiles.Text());
}

TEST_F(MainWindowModelTest, AppendNewPageTakesBackgroundTextsNotColour) {
  TForm1 form;
  form.FormCreate(settings);
  TP* first = form.CurrentPage();
  first->Bk_File = "Bmp";
  first->Bk_data = "sky.png";
  first->Bk_str = "x";
  // Any colour but white would do; it lets the check below tell a fresh page's default from a
  // copied value.
  first->BackColor = 255;
  const int index = form.AppendNewPage();
  EXPECT_EQ(index, 1);
  TP* second = form.Doc.Page(1);
  EXPECT_EQ(second->Bk_File, "Bmp");
  EXPECT_EQ(second->Bk_data, "sky.png");
  EXPECT_EQ(second->Bk_str, "x");
  EXPECT_EQ(second->BackColor, kWhite);
  EXPECT_EQ(second->LayerCount, 1);
  // A second page is enough to make the document count as not empty, even with nothing drawn on
  // it.
  EXPECT_FALSE(form.IsDocumentEmpty());
}

TEST_F(MainWindowModelTest, AddPageAndLayerAndShow) {
  TForm1 form;
  form.FormCreate(settings);
  form.AddPageAndShow();
  // Adding with show also moves the current page and its row in the list to the new page and marks
  // the document as changed.
  EXPECT_EQ(form.Doc.PageCount, 2);
  EXPECT_EQ(form.Doc.CurPage, 1);
  EXPECT_EQ(form.CurPageRow, 1);
  EXPECT_TRUE(form.Doc.DocModified);
  form.AddLayerAndShow();
  EXPECT_EQ(form.CurrentPage()->LayerCount, 2);
  EXPECT_EQ(form.CurrentPage()->CurrentLayer, 1);
  EXPECT_EQ(form.Lab_Layers, "2层"_gbk);
  EXPECT_EQ(form.Lab_Papers, "2页"_gbk);
}

TEST_F(MainWindowModelTest, StartChoiceShowsDialogOnlyWithoutRememberedChoice) {
  fakes::FakeMainWindowView view;
  // Two answers are queued though one should be used: a wrongly repeated dialog would then be
  // answered and show up in the count.
  view.startChoices = {kStartVideo, kStartVideo};
  view.rememberStartChoice = true;
  const auto shown = [&view] { return static_cast<int>(view.startDialogs.size()); };
  fakes::RecordedWorkspaces workspaces;
  const std::vector<int>& commands = workspaces.choices;
  TForm1 form;
  form.FormCreate(settings);
  form.SetView(&view);
  EXPECT_EQ(form.RunStartChoice(), kStartVideo);
  EXPECT_EQ(shown(), 1);
  EXPECT_EQ(form.StartIdx, kStartVideo);
  EXPECT_EQ(settings.StartIdx, kStartVideo) << "written to the settings";
  EXPECT_EQ(commands, std::vector<int>{kStartVideo});

  // Next start: remembered, no dialog.
  TMainSettings again;
  // Read back from disk into a new object, so the check covers the saved file and not just the
  // settings in memory.
  again.ReadSettings();
  TForm1 second;
  second.FormCreate(again);
  second.SetView(&view);
  EXPECT_EQ(second.RunStartChoice(), kStartVideo);
  EXPECT_EQ(shown(), 1);
  // Entering another workspace makes it the remembered choice at exit.
  second.CurrentStartChoice = kStartProgramming;
  // Leaving writes CurrentStartChoice into the settings this form was created with, again, and not
  // into the fixture's own.
  second.FormDestroy();
  EXPECT_EQ(again.StartIdx, kStartProgramming);
}

TEST_F(MainWindowModelTest, ClosingTheStartDialogKeepsTheEmptyPage) {
  fakes::FakeMainWindowView view;
  view.startChoices = {kStartClosed};
  fakes::RecordedWorkspaces workspaces;
  TForm1 form;
  form.FormCreate(settings);
  form.SetView(&view);
  EXPECT_EQ(form.RunStartChoice(), kStartClosed);
  EXPECT_EQ(view.startDialogs.size(), 1u);
  EXPECT_TRUE(workspaces.choices.empty());
  // Closing the dialog is not stored as a choice.
  EXPECT_EQ(form.StartIdx, -1);
  EXPECT_EQ(form.Doc.PageCount, 1);
  EXPECT_TRUE(form.IsDocumentEmpty());
}

// The drawing and phone choices start from a fresh untitled document; the
// drawing choice pops up the history menu only when it holds entries.
TEST_F(MainWindowModelTest, DrawingAndPhoneChoicesStartANewDocument) {
  // The drawing choice enters no workspace, so its list of commands is empty, while each phone
  // choice hands on its own number. The upload case has history entries but no popup, which ties
  // the popup to drawing.
  struct Case {
    int choice;
    bool with_history;
    bool popup;
    std::vector<int> commands;
  };
  const Case cases[] = {
      {kStartDrawing, true, true, {}},
      {kStartDrawing, false, false, {}},
      {kStartPhoneUpload, true, false, {kStartPhoneUpload}},
      {kStartPhoneDownload, false, false, {kStartPhoneDownload}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    // The folder is shared by all rounds, so the list is rewritten each time, also to make it
    // empty.
    folder.Write("his_files.ini", c.with_history ? "C:\\a.hl\r\n" : "");
    fakes::FakeMainWindowView view;
    view.startChoices = {c.choice};
    fakes::RecordedWorkspaces workspaces;
    TForm1 form;
    form.FormCreate(settings);
    // Something in the document that the new document must drop.
    form.AppendNewPage();
    form.Doc.DocModified = true;
    form.SetView(&view);
    EXPECT_EQ(form.RunStartChoice(), c.choice);
    EXPECT_EQ(form.Doc.PageCount, 1);
    EXPECT_TRUE(form.IsDocumentEmpty());
    EXPECT_FALSE(form.Doc.DocModified);
    EXPECT_EQ(view.historyPopups, c.popup ? 1 : 0);
    EXPECT_EQ(workspaces.choices, c.commands);
  }
}

TEST_F(MainWindowModelTest, FirstPaintRestoresEmergencySaveInsteadOfStartChoice) {
  fakes::FakeMainWindowView view;  // its start dialog answers kStartClosed
  const auto shown = [&view] { return static_cast<int>(view.startDialogs.size()); };
  {
    // This form goes out of scope without FormDestroy, as when a program ends abruptly; what stays
    // behind is the emergency save and its marker.
    TForm1 form;
    form.FormCreate(settings);
    form.AddPageAndShow();
    form.AddPageAndShow();
    ASSERT_TRUE(form.Doc.EmergencySave());
  }
  TForm1 next;
  next.FormCreate(settings);
  next.SetView(&view);
  // False means that the start choice did not run; the last call in this test returns true because
  // it did.
  EXPECT_FALSE(next.FirstPaint(false, false));
  EXPECT_EQ(shown(), 0);
  // The page from creation and the two added ones.
  EXPECT_EQ(next.Doc.PageCount, 3);
  EXPECT_GE(next.Doc.CurPage, 0);

  // Until a save removes the marker every start restores; without it the
  // start choice runs.
  QFile::remove(platform::ModelToQPath(next.Doc.UrgentMarkerPath()));
  TForm1 teach;
  teach.FormCreate(settings);
  teach.SetView(&view);
  EXPECT_FALSE(teach.FirstPaint(true, false));
  EXPECT_EQ(shown(), 0) << "a tutorial start skips the start choice";
  EXPECT_FALSE(teach.Cover.CoverBackground.empty()) << "but shows a start background";
  // The same form is painted again, now as an ordinary start: with the marker gone and no
  // tutorial, the dialog appears.
  EXPECT_TRUE(teach.FirstPaint(false, false));
  EXPECT_EQ(shown(), 1);
}

TEST_F(MainWindowModelTest, EmptySideFileIsDeletedAtExit) {
  TForm1 form;
  form.FormCreate(settings);
  // The untitled side file is made when something asks for it.
  ASSERT_NE(form.Doc.SideStream(), nullptr);
  // The path is taken while the side file is still open, because it is needed after FormDestroy.
  const QString path = form.Doc.SideFile->fileName();
  EXPECT_TRUE(QFile::exists(path));
  // Nothing was stored in the side file, so leaving removes it.
  form.FormDestroy();
  EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace hlxk
