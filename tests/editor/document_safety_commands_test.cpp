// The safety-net and folder commands of the main window (emergency save,
// repair, finding backups, the document's folder), the logo picture, saving
// as material, and a side file that cannot be opened (a footer hint).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "document/document_file.h"
#include "document/document_file_fixtures.h"
#include "document/emergency_save.h"
#include "document/layer.h"
#include "document/page.h"
#include "document/layer_page_fixtures.h"
#include "editor/main_window_model.h"
#include "editor/settings_file.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/png_image.h"
#include "support/fake_main_window_view.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using docfile_fixtures::ReadAll;
using docfile_fixtures::TempProgramFolder;
using docfile_fixtures::WriteAll;

AnsiString DocumentOfPages(int pages) {
  AnsiString text = "quhuazone=33\r\nHL\r\nPages=" + std::to_string(pages) + "\r\n";
  for (int i = 0; i < pages; ++i) text += "P\r\nL\r\nLEnd\r\nPEnd\r\n";
  return text + "HLEnd\r\n\r\n";
}

class SafetyCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.ExeDir = folder.Root();
    settings.TempDir = folder.Path("temp");
    form.FormCreate(settings);
    doc_path = folder.Path("d.hl");
    WriteAll(doc_path, DocumentOfPages(1));
    form.Doc.DocFileName = doc_path;
    ASSERT_TRUE(form.Doc.OpenDocumentFile(false));
    QDir().mkpath(platform::ModelToQPath(form.Doc.BackupDir));
    WriteAll(form.Doc.BackupDir + "\\d_20260101101010.hl", DocumentOfPages(2));
    WriteAll(form.Doc.BackupDir + "\\d_20261230101010.hl", DocumentOfPages(3));
    form.SetView(&view);
  }

  // The list dialog records what it shows and answers list_answer.
  struct ListView : fakes::FakeMainWindowView {
    AnsiString list_caption;
    std::vector<AnsiString> list_items;
    int list_selected = -2;
    int list_answer = -1;
    int ChooseFromList(const AnsiString& caption, const std::vector<AnsiString>& items,
                       int selected) override {
      list_caption = caption;
      list_items = items;
      list_selected = selected;
      return list_answer < 0 ? -1 : list_answer;
    }
  };

  TempProgramFolder folder;
  TMainSettings settings;
  ListView view;
  TForm1 form;
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  AnsiString doc_path;
  AnsiString& list_caption = view.list_caption;
  std::vector<AnsiString>& list_items = view.list_items;
  int& list_selected = view.list_selected;
  int& list_answer = view.list_answer;
};

TEST_F(SafetyCommandsTest, FindingBackupsOffersThemNewestSelectedAndReloadsTheChosenOne) {
  // Cancelled in the list: nothing replaced, nothing asked.
  EXPECT_FALSE(form.O4Click());
  EXPECT_EQ(list_caption, "寻找自动备份文件"_gbk);
  ASSERT_EQ(list_items.size(), 2u);
  EXPECT_EQ(list_items[1], "d_20261230101010.hl");
  EXPECT_EQ(list_selected, 1);
  EXPECT_TRUE(ui.messages.empty());

  // Chosen but the question answered No.
  list_answer = 1;
  ui.answers = {platform::kIdNo};
  EXPECT_FALSE(form.O4Click());
  EXPECT_EQ(ReadAll(doc_path), DocumentOfPages(1));

  // Yes: the backup replaces the file and the open document shows it.
  ui.messages.clear();
  ui.answers = {platform::kIdYes};
  EXPECT_TRUE(form.O4Click());
  EXPECT_EQ(ReadAll(doc_path), DocumentOfPages(3));
  EXPECT_EQ(form.Doc.PageCount, 3);
  EXPECT_EQ(form.Doc.DocFileName, doc_path);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "将替换现有文件，替换后不可恢复，一定要替换吗?"_gbk);
  EXPECT_EQ(ui.messages[1].text, "已替换，请重新打开文件"_gbk);
}

TEST_F(SafetyCommandsTest, NoBackupsOrNoListDialogReplaceNothing) {
  form.SetView(nullptr);  // no list dialog
  EXPECT_FALSE(form.O4Click());
  EXPECT_EQ(ReadAll(doc_path), DocumentOfPages(1));

  form.Doc.DocFileName = folder.Path("other.hl");
  EXPECT_FALSE(form.O4Click());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "没有找到自动备份文件"_gbk);

  form.Doc.DocFileName.clear();
  ui.messages.clear();
  EXPECT_FALSE(form.O4Click());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SafetyCommandsTest, EmergencySaveAndRepairFromTheMenu) {
  form.Doc.AppendPage(true);
  form.N_UrgertClick();
  EXPECT_TRUE(platform::FileExists(platform::JoinPath(form.Doc.UrgentFolder(), "00001.hl")));
  EXPECT_EQ(ReadAll(form.Doc.UrgentMarkerPath()), "FileName=" + doc_path + "\r\n");
  form.Z2Click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "发现2页数据,重新打开软件将自动载入。"_gbk);
}

TEST_F(SafetyCommandsTest, OpenFolderShowsTheDocumentsFolderOnly) {
  const std::vector<AnsiString>& shown = view.openedFolders;
  form.N255Click();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], folder.Root());
  form.Doc.DocFileName.clear();
  form.N255Click();
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(SafetyCommandsTest, OpeningADocumentSwitchesTheGroupedListOffAndListsStartAtTheTop) {
  form.PageGroupMode = true;
  form.PageListTop = form.LayerListTop = 40;
  WriteAll(folder.Path("e.hl"), DocumentOfPages(2));
  ASSERT_TRUE(form.Doc.OpenByExtension(folder.Path("e.hl")));
  EXPECT_FALSE(form.PageGroupMode);
  EXPECT_EQ(form.PageListTop, 2);
  EXPECT_EQ(form.LayerListTop, 2);
}

TEST_F(SafetyCommandsTest, UndoTakesTheNewestSnapshotOnceThenTheLayerHistoryAndRedoComesBack) {
  TP& page = *form.CurrentPage();
  page.ParseRawText();
  EXPECT_FALSE(form.CanUndo());
  // Two layer edits, each after its undo step.
  for (int i = 0; i < 2; ++i) {
    form.PushLayerUndo();
    page.Current()->AddMaterial({}, {}, layer_fixtures::SquareGroup(10 * i, 0, 4), 0, 0, false, false);
  }
  ASSERT_EQ(page.Current()->GroupCount, 2);
  form.UndoExecute();
  EXPECT_EQ(page.Current()->GroupCount, 1);
  EXPECT_TRUE(form.CanRedo());
  form.ReUnDoExecute();  // back to the state after the last edit
  EXPECT_EQ(page.Current()->GroupCount, 2);
  EXPECT_FALSE(form.CanRedo());

  // A page-wide step: the page snapshot, then a second layer on the page.
  form.Doc.SavePageUndoSnapshot();
  page.AddLayer();
  ASSERT_EQ(page.LayerCount, 2);
  form.UndoExecute();  // the page snapshot, once
  EXPECT_EQ(page.LayerCount, 1);
  EXPECT_EQ(page.Current()->GroupCount, 2);
  EXPECT_EQ(form.Doc.PageSnapshotIndex, -1);
  // The layers were read anew: no history is left to step through.
  EXPECT_FALSE(form.CanUndo());
}

// A host that records the material writer's calls.
class MaterialHost : public TDocumentHost {
 public:
  bool WriteCompanion(std::string_view extension, const AnsiString& path) override {
    written.push_back(AnsiString(extension) + " " + path);
    return true;
  }
  std::vector<AnsiString> written;
};

TEST(SideFileOpen, ASideFileThatCannotBeOpenedIsShownInTheFooterHint) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  TempProgramFolder folder;
  TDocument doc;
  folder.Setup(doc);
  // A folder stands where the side file should be.
  doc.DocFileName = folder.Path("x.hl");
  QDir().mkpath(platform::ModelToQPath(folder.Path("x.hlt")));
  EXPECT_FALSE(doc.OpenSideFile());
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_EQ(ui.hints.size(), 1u);
  EXPECT_EQ(ui.hints[0].rfind("无法打开图片文件"_gbk, 0), 0u);
  EXPECT_NE(ui.hints[0].find(platform::DisplayPath(folder.Path("x.hlt"))), AnsiString::npos);
}

}  // namespace
}  // namespace hlxk
