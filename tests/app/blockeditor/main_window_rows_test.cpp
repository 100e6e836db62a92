// File panel rows and new-file commands that hand work to the main window
// beside the block editor: drawings and materials fill the main window's
// material and document lists before the editor closes, and a short motion
// or expression file opens on the figure of the selected statement.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "blockeditor/block_editor_dialogs.h"
#include "blockeditor/ui/program_graph_window.h"
#include "editor/editor_form_fixture.h"
#include "editor/page_services.h"
#include "foundation/program_switches.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/block_editor_hosts.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The main window's list panel as the editor fills it.
class ListsRecorder final : public TPageServices {
 public:
  int fills = 0;
  TStringList materials, documents;
  void FillMaterialLists(const TStringList& m, const TStringList& d) override {
    ++fills;
    materials = m;
    documents = d;
  }
};

// The main window's motion editing, recorded.
class MotionOpening final : public TBlockEditorDialogs {
 public:
  bool offered = true;
  AnsiString figure, file;
  bool MotionEditingOffered() override { return offered; }
  bool OpenMotionFile(const AnsiString& f, const AnsiString& path) override {
    figure = f;
    file = path;
    return true;
  }
};

AnsiString Load(const AnsiString& name) { return "调出素材=名称:"_gbk + name + ",a:\x03id\tcolor=1"; }

class MainWindowRowsTest : public testing_support::EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    root = platform::ProgramFolderModelPath() + "\\work";
    ASSERT_TRUE(platform::ForceDirectories(root));
    for (const char* name : {"猫.sc", "m.trk", "m.hap"})
      ASSERT_TRUE(platform::WriteWholeFile(root + "\\" + platform::Utf8ToGbk(name), "x\r\n").ok);
    // A drawing the main window can open.
    form.Doc.DocFileName = root + "\\a.hl";
    ASSERT_TRUE(form.Doc.SaveCommand());
    form.NewDocument();
    SetPageServices(&lists);
    SetBlockEditorDialogs(&motions);
    window = std::make_unique<Tdlg_program_graph>(FormHosts(form));
    window->show();
    window->SetCurrentFolder(root);
    window->Model.ProgramLines.Clear();
    for (const AnsiString& line : {"延时=秒:1"_gbk, Load("猫"_gbk), "延时=秒:1"_gbk, Load("狗"_gbk), "延时=秒:1"_gbk})
      window->Model.ProgramLines.Add(line);
  }
  void TearDown() override {
    window.reset();
    SetBlockEditorDialogs(nullptr);
    SetPageServices(nullptr);
    EditorFormTest::TearDown();
  }
  void OpenRow(const AnsiString& row) {
    window->FillFileList();
    window->FilePanel().Selected = window->FilePanel().FindRow(row);
    ASSERT_GE(window->FilePanel().Selected, 0) << row;
    window->OpenSelectedRow();
  }
  void Select(int row) { window->Model.SelStart = window->Model.SelEnd = row; }
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  ListsRecorder lists;
  MotionOpening motions;
  std::unique_ptr<Tdlg_program_graph> window;
  AnsiString root;
};

TEST_F(MainWindowRowsTest, DrawingRowFillsTheMainListsAndOpensThere) {
  OpenRow("1=a.hl");
  ASSERT_EQ(lists.fills, 1);
  EXPECT_EQ(lists.materials.Text(), TStringList(root + "\\猫.sc"_gbk).Text()) << "狗 has no file";
  EXPECT_EQ(lists.documents.Text(), TStringList(root + "\\a.hl").Text());
  EXPECT_FALSE(window->isVisible()) << "the editor closed to the main window";
  EXPECT_EQ(form.Doc.DocFileName, root + "\\a.hl");
}

TEST_F(MainWindowRowsTest, MaterialRowAndNewMaterialFillTheListsToo) {
  OpenRow("1=猫.sc"_gbk);
  EXPECT_EQ(lists.fills, 1);
  window->show();
  ui.answers = {platform::kIdNo};  // the edited program is not saved
  window->NewFileCommand("素材文件"_gbk);
  EXPECT_EQ(lists.fills, 2);
  EXPECT_EQ(lists.documents.Count(), 1);
  EXPECT_FALSE(window->isVisible()) << "the material is drawn in the main window";

  // The main window's next save dialog starts on vector materials in the
  // folder shown; the one after it is the plain document dialog again.
  form.Doc.DocFileName.clear();
  EXPECT_FALSE(form.Doc.SaveCommand());
  ASSERT_FALSE(ui.fileQuestions.empty());
  const platform::FileDialogRequest first = ui.fileQuestions.back().request;
  EXPECT_EQ(first.filterIndex, 2);
  EXPECT_EQ(first.defaultExt, "sc");
  EXPECT_EQ(platform::ExtractFilePath(first.defaultPath), root + "\\");
  EXPECT_FALSE(form.Doc.SaveAsCommand());
  EXPECT_EQ(ui.fileQuestions.back().request.filterIndex, 1);
  EXPECT_EQ(ui.fileQuestions.back().request.defaultExt, "hl");
}

TEST_F(MainWindowRowsTest, NewBackgroundsOfThePickerAreMadeInTheResourceFolder) {
  const AnsiString kept = UserResourceFolder;
  UserResourceFolder = root + "\\res";
  ASSERT_TRUE(platform::ForceDirectories(UserResourceFolder));
  // "动画文件": drawn in the main window, saved as a document there.
  window->RunNewItemCommand("动画文件(&A)"_gbk);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(form.Doc.NextSavePreset.filterIndex, 1);
  EXPECT_EQ(form.Doc.NextSavePreset.folder, UserResourceFolder);

  // "图片文件": a picture fitted to the paper into the resource folder.
  window->show();
  const AnsiString picture = root + "\\天空.png"_gbk;
  QImage wide(400, 100, QImage::Format_RGB32);
  wide.fill(Qt::blue);
  ASSERT_TRUE(wide.save(platform::ModelToQPath(picture)));
  ui.fileNames = {picture};
  window->RunNewItemCommand("图片文件(&B)"_gbk);
  const AnsiString made = UserResourceFolder + "\\天空.png"_gbk;
  QImage fitted(platform::ModelToQPath(made));
  ASSERT_FALSE(fitted.isNull());
  EXPECT_EQ(fitted.size(), QSize(form.Doc.PaperWidth, form.Doc.PaperHeight));
  EXPECT_TRUE(window->isVisible()) << "the editor stays with the new background";

  // A picture of that name is replaced only when the user agrees.
  ASSERT_TRUE(platform::WriteWholeFile(made, "kept").ok);
  ui.fileNames = {picture};
  ui.answers = {platform::kIdNo};
  window->RunNewItemCommand("图片文件(&B)"_gbk);
  EXPECT_EQ(ui.messages.back().text, "文件存在，覆盖吗？"_gbk);
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(made, bytes).ok);
  EXPECT_EQ(bytes, "kept");
  UserResourceFolder = kept;
}

TEST_F(MainWindowRowsTest, ShortMotionOpensOnTheFigureOfTheSelectedStatement) {
  const struct {
    int selected;
    const char* row;
    const char* figure;
    int kind;
  } cases[] = {{2, "1=m.trk", "猫", 2}, {4, "1=m.hap", "狗", 3}, {0, "1=m.trk", "猫", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row + std::to_string(c.selected));
    window->show();
    Select(c.selected);
    OpenRow(c.row);
    EXPECT_EQ(motions.figure, platform::Utf8ToGbk(c.figure));
    EXPECT_EQ(motions.file, root + "\\" + AnsiString(c.row + 2));
    EXPECT_EQ(form.Doc.DocKind, c.kind);
    EXPECT_FALSE(window->isVisible());
  }

  // Without the main window's motion editing the editor stays and the
  // main window's document is left alone.
  motions.offered = false;
  motions.figure.clear();
  form.Doc.DocKind = 0;
  window->show();
  Select(4);
  OpenRow("1=m.trk");
  EXPECT_EQ(motions.figure, "狗"_gbk);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(form.Doc.DocKind, 0);
}

}  // namespace
}  // namespace hlxk
