// The block editor window's project buttons and file-menu items over a
// temporary folder: a new project from its button, projects moved away from
// the list, the resource-folder visit with the back and up buttons, and the
// first-action setting of a motion row.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

#include "blockeditor/block_editor_dialogs.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blockeditor/ui/program_folder_window_fixture.h"
#include "blocklang/program_run_state.h"
#include "editor/scoped_data_folder.h"
#include "foundation/program_switches.h"
#include "foundation/work_files.h"
#include "media/phone_shares.h"
#include "media/ui/phone_upload_window.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"
#include "support/fake_program_graph_questions.h"
#include "support/fake_video_projects_owner.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Presses the window's project buttons and menu items over a real folder tree and checks both the
// disk and the file panel. Each test starts in root, which holds one project folder named old,
// with root also set as the panel's work path. Dialogs are answered by fakes queued beforehand, so
// the answers must be in place before the button is pressed. Objects local to a test are handed to
// the window or to global setters as pointers and are taken back at the end of the test.
class VideoProjectsWindowTest : public testing_support::ProgramFolderWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.Valid());
    root = platform::ProgramFolderModelPath() + "\\proj";
    platform::ForceDirectories(root + "\\old");
    // The resource button leads to this folder, so it has to exist before a test presses it.
    UserResourceFolder = platform::ProgramFolderModelPath() + "\\我的资源"_gbk;
    platform::ForceDirectories(UserResourceFolder);
    window.show();
    window.ShowFilePanel(true);
    window.SetCurrentFolder(root);
    // The work path is separate from the folder on show: it is the base under which new projects
    // are made, and it stays put when the panel moves into a project.
    window.FilePanel().WorkPath = root;
  }
  QToolButton* Button(const char* name) const {
    auto* b = window.PnLeft()->findChild<QToolButton*>(name);
    // This check does not stop the test; it puts the button's name in the report.
    EXPECT_NE(b, nullptr) << name;
    return b;
  }
  QAction* Item(QMenu* menu, const AnsiString& caption) const {
    // The search goes depth first: an action's own caption is compared before its submenu is
    // entered, and the first match wins. A caption that is not found gives nullptr without
    // recording a failure.
    for (QAction* a : menu->actions()) {
      if (a->text() == Q(caption)) return a;
      if (a->menu())
        if (QAction* inner = Item(a->menu(), caption)) return inner;
    }
    return nullptr;
  }
};

TEST_F(VideoProjectsWindowTest, TheNewProjectButtonMakesTheProjectAndStartsAnEmptyProgram) {
  window.Model.ProgramLines.Add("标签=名称:甲"_gbk);
  // Unsaved changes make the window ask before it starts an empty program; the answer queued below
  // declines to save.
  window.Model.Modified = true;
  ui.answers = {platform::kIdNo};  // not saved
  fakes::FakeProgramGraphQuestions questions;
  questions.projectName = "小猫"_gbk;
  window.Questions = &questions;
  Button("SB_New_MP4")->click();
  ASSERT_EQ(questions.projectNameQuestions.size(), 1u);
  EXPECT_EQ(questions.projectNameQuestions[0].near->objectName(), "SB_New_MP4");
  EXPECT_FALSE(questions.projectNameQuestions[0].centred) << "from the button, just below it";
  EXPECT_EQ(questions.projectNameQuestions[0].base, root);
  EXPECT_EQ(window.CurrentFolder(), root + "\\小猫"_gbk);
  EXPECT_TRUE(platform::DirectoryExists(root + "\\小猫"_gbk));
  EXPECT_TRUE(window.Model.ProgramLines.Empty());

  // The empty project's "新建" row offers the same, centred over the list.
  ASSERT_GE(window.FilePanel().FindRow("100="_gbk + "新建"_gbk), 0);
  questions.projectName = "小狗"_gbk;
  window.NewItemRow(6);
  ASSERT_EQ(questions.projectNameQuestions.size(), 2u);
  EXPECT_EQ(questions.projectNameQuestions[1].near, window.ListFile());
  EXPECT_TRUE(questions.projectNameQuestions[1].centred);
  // The panel stood in root\小猫 at this point, yet the project lands in root\小狗, beside the first
  // one and not inside it.
  EXPECT_TRUE(platform::DirectoryExists(root + "\\小狗"_gbk)) << "made under the base folder";
  EXPECT_EQ(window.CurrentFolder(), root + "\\小狗"_gbk);
  window.Questions = nullptr;
}

// The start pad of video creation: "新建" without a base folder first
// offers the current one; a history entry opens its program.
TEST_F(VideoProjectsWindowTest, TheStartPadsAnswersMakeAProjectOrOpenAProgram) {
  // Only the work path is cleared. The panel still shows root, so root is the folder the question
  // offers.
  window.FilePanel().WorkPath.clear();
  ui.answers = {platform::kIdYes};
  fakes::FakeProgramGraphQuestions questions;
  questions.projectName = "片"_gbk;
  window.Questions = &questions;
  window.VideoStartAnswer(1, {});
  ASSERT_EQ(questions.projectNameQuestions.size(), 1u);
  EXPECT_TRUE(questions.projectNameQuestions[0].centred);
  EXPECT_EQ(ui.messages.at(0).text, "把文件夹("_gbk + platform::DisplayPath(root) + ")作为工作文件夹吗？"_gbk);
  // Answering yes does more than make one project: the offered folder stays on as the work path.
  EXPECT_EQ(window.FilePanel().WorkPath, root);
  EXPECT_EQ(window.CurrentFolder(), root + "\\片"_gbk);

  const AnsiString program = root + "\\a.g";
  ASSERT_TRUE(platform::WriteWholeFile(program, "标签=名称:甲\r\n"_gbk).ok);
  // Here the second argument carries the program's path, which the call for a new project leaves
  // empty.
  window.VideoStartAnswer(4, program);
  EXPECT_EQ(window.Model.ProgramFileName, program);
  EXPECT_EQ(window.Model.ProgramLines.Count(), 1);
  window.Questions = nullptr;
}

// "新建" while the panel shows no folder: the question names the data
// folder, never an empty one; declining it and then the folder picker makes
// nothing anywhere, a folder chosen there takes the project.
TEST_F(VideoProjectsWindowTest, TheStartPadsNewWithoutAFolderOffersTheDataFolderOrTheChosenOne) {
  const AnsiString data = platform::ProgramFolderModelPath();
  // The base folders the name was asked for.
  struct TBaseQuestions : fakes::FakeProgramGraphQuestions {
    // One entry is added for each name asked, so an empty list proves the command stopped before
    // that question.
    std::vector<AnsiString> bases;
    AnsiString ProjectName(QWidget*, bool, const AnsiString& base) override {
      bases.push_back(base);
      return "片"_gbk;
    }
  } questions;
  std::vector<AnsiString>& bases = questions.bases;
  window.Questions = &questions;
  // Both paths must be cleared, since the current folder would otherwise be offered. The messages
  // are emptied for each round, but the bases are kept, so their count grows from 0 to 1 to 2.
  const auto startWithoutFolder = [&] {
    window.FilePanel().WorkPath.clear();
    window.FilePanel().CurrentFolder.clear();
    ui.messages.clear();
  };

  startWithoutFolder();
  ui.answers = {platform::kIdNo};  // not the data folder, and the picker is cancelled
  window.VideoStartAnswer(1, {});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "把文件夹("_gbk + platform::DisplayPath(data) + ")作为工作文件夹吗？"_gbk);
  EXPECT_TRUE(bases.empty()) << "no name asked, nothing made";
  // Declining must not leave the offered data folder behind as the work path.
  EXPECT_TRUE(window.FilePanel().WorkPath.empty());

  startWithoutFolder();
  ui.answers = {platform::kIdYes};
  window.VideoStartAnswer(1, {});
  ASSERT_EQ(bases.size(), 1u);
  EXPECT_EQ(bases[0], data);
  EXPECT_EQ(window.CurrentFolder(), data + "\\片"_gbk);
  EXPECT_TRUE(home.Exists("片"));

  startWithoutFolder();
  const AnsiString chosen = data + "\\选的"_gbk;
  platform::ForceDirectories(chosen);
  ui.answers = {platform::kIdNo};
  // The folder picker's answer; in the first round none was queued, which counts as cancelling it.
  ui.folderNames = {chosen};
  window.VideoStartAnswer(1, {});
  ASSERT_EQ(bases.size(), 2u);
  EXPECT_EQ(bases[1], chosen);
  EXPECT_EQ(window.CurrentFolder(), chosen + "\\片"_gbk);
  EXPECT_TRUE(home.Exists("选的/片"));
  window.Questions = nullptr;
}

TEST_F(VideoProjectsWindowTest, ProjectsMoveAwayFromTheList) {
  // A file inside the project shows that its contents travel with the folder.
  ASSERT_TRUE(platform::WriteWholeFile(root + "\\old\\a.g", "x").ok);
  const AnsiString away = platform::ProgramFolderModelPath() + "\\done";
  platform::ForceDirectories(away);
  window.FillFileList();
  // Selected is a row index taken from the list as it is now, so the list is filled before the row
  // is looked up.
  window.FilePanel().Selected = window.FilePanel().FindRow("0=old");
  fakes::FakeVideoProjectsOwner owner;
  owner.destination = away;
  owner.keep = {1};
  window.Projects().SetOwner(owner);
  Button("SB_MP4_Move")->click();
  ASSERT_EQ(owner.asked.size(), 1u);
  EXPECT_EQ(owner.asked[0], "将(old)移到("_gbk + away + ")吗？"_gbk);
  EXPECT_TRUE(platform::FileExists(away + "\\old\\a.g"));
  EXPECT_FALSE(platform::DirectoryExists(root + "\\old"));
  EXPECT_LT(window.FilePanel().FindRow("0=old"), 0);
}

TEST_F(VideoProjectsWindowTest, TheResourceVisitSwapsTheButtonsUntilTheUpButtonLeadsBack) {
  QToolButton* resource = Button("SB_Resource");
  QToolButton* back = Button("SB_Back");
  QToolButton* up = Button("SB_Last");
  // isHidden reports the button's own state, whereas isVisible would also depend on its parents
  // being shown.
  EXPECT_TRUE(back->isHidden());
  resource->click();
  EXPECT_EQ(window.CurrentFolder(), UserResourceFolder);
  EXPECT_TRUE(resource->isHidden());
  EXPECT_FALSE(back->isHidden());
  EXPECT_TRUE(Button("SB_R_Move")->isHidden());
  EXPECT_EQ(up->toolTip(), Q("回到原文件夹"_gbk));
  // Other folders may be opened meanwhile; the way back stays.
  window.SetCurrentFolder(platform::ProgramFolderModelPath());
  up->click();
  // The folder just left is the parent of root, so going up one level could not end in root; the
  // button must have used the remembered folder.
  EXPECT_EQ(window.CurrentFolder(), root);
  EXPECT_FALSE(resource->isHidden());
  EXPECT_TRUE(back->isHidden());
  EXPECT_EQ(up->toolTip(), Q("上一层"_gbk));
}

TEST_F(VideoProjectsWindowTest, TheFirstActionItemsWriteTheScaleOfTheSelectedMotion) {
  const AnsiString trk = root + "\\跑.trk"_gbk;
  ASSERT_TRUE(platform::WriteWholeFile(trk, "name=跑\r\ntrack=1\r\n"_gbk).ok);
  window.FillFileList();
  window.FilePanel().Selected = window.FilePanel().FindRow("1=跑.trk"_gbk);
  QAction* one = Item(window.findChild<QMenu*>("N_Track_Bg"), "比例:1.0"_gbk);
  ASSERT_NE(one, nullptr);
  one->trigger();
  // The scale goes in as a line of its own before track=1, and the other lines keep their order.
  EXPECT_EQ(ReadTextFile(trk), "name=跑\r\ntrack_bg=1\r\ntrack=1\r\n"_gbk);
  QAction* half = Item(window.findChild<QMenu*>("N_Track_Bg"), "比例:0.5"_gbk);
  ASSERT_NE(half, nullptr);
  half->trigger();
  // A second choice replaces the value: track_bg=1 becomes track_bg=0.5, with no second line
  // added.
  EXPECT_EQ(ReadTextFile(trk), "name=跑\r\ntrack_bg=0.5\r\ntrack=1\r\n"_gbk);
  for (QAction* a : window.findChildren<QAction*>())
    if (a->text() == Q("取消首动作定位"_gbk)) a->trigger();
  // Cancelling removes the whole line, which brings the file back to the text it started with.
  EXPECT_EQ(ReadTextFile(trk), "name=跑\r\ntrack=1\r\n"_gbk);
}

// The upload button receives through the dialog whose code the upload row
// shows (one server on the phone port); its right press visits the
// temporary material folder first and receives there.
TEST_F(VideoProjectsWindowTest, TheUploadButtonUsesTheRowsDialogAndItsRightPressReceivesInTheStageFolder) {
  // The address source and the port are shared settings outside the window, so both are put back
  // at the end of the test.
  SetPhoneShareAddressSource([] { return AnsiString("127.0.0.1"); });
  SetPhoneSharePort(0);
  window.SetCurrentFolder(root + "\\old");  // empty: the upload row shows its code
  // The lookup goes by object name and yields a plain QDialog; the cast relies on that name
  // belonging to a Tdlg_read_sj.
  auto* rowDialog = static_cast<Tdlg_read_sj*>(window.findChild<QDialog*>("dlg_read_sj"));
  ASSERT_NE(rowDialog, nullptr);
  // The upload dialog as it is shown.
  struct TUploadQuestions : fakes::FakeProgramGraphQuestions {
    Tdlg_read_sj* used = nullptr;
    AnsiString folder;
    bool listening = false;
    // The state is read during the call, at the moment the dialog would be on screen, and
    // returning at once keeps the test from waiting for a user.
    int PhoneUpload(Tdlg_read_sj& d) override {
      used = &d;
      folder = d.Folder();
      listening = d.Server().Running();
      return 0;
    }
  } questions;
  Tdlg_read_sj*& used = questions.used;
  AnsiString& folder = questions.folder;
  bool& listening = questions.listening;
  window.Questions = &questions;
  Button("SpeedButton17")->click();
  EXPECT_EQ(used, rowDialog);
  // A count of one shows that the button reused the row's dialog and did not build another.
  EXPECT_EQ(window.findChildren<QDialog*>("dlg_read_sj").size(), 1);
  EXPECT_EQ(folder, root + "\\old");
  EXPECT_TRUE(listening);

  const AnsiString stage = platform::ProgramFolderModelPath() + "\\stage";
  platform::ForceDirectories(stage);
  // The stage folder is made known through this file, whose whole content is the path.
  ASSERT_TRUE(platform::WriteWholeFile(MaterialStageFile(), stage).ok);
  // Cleared so that the check after the right press cannot pass on the pointer left by the left
  // click.
  used = nullptr;
  // click() acts as a left click only, so the right press is built by hand. sendEvent delivers it
  // before returning and does not take ownership, which lets the event live on the stack.
  QMouseEvent right(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton, Qt::RightButton,
                    Qt::NoModifier);
  QApplication::sendEvent(Button("SpeedButton17"), &right);
  EXPECT_EQ(used, rowDialog);
  EXPECT_EQ(folder, stage);
  EXPECT_EQ(window.CurrentFolder(), stage);
  EXPECT_FALSE(Button("SB_Back")->isHidden()) << "the visit is open, with its way back";
  EXPECT_TRUE(ui.messages.empty()) << "opened without messages";
  window.Questions = nullptr;
  SetPhoneSharePort(kPhonePort);
  SetPhoneShareAddressSource(nullptr);
}

// "新建" of the file menu: the motion and expression files are made for the
// material of the selected statement, "标准人" without one.
TEST_F(VideoProjectsWindowTest, NewMotionAndExpressionFilesAreForTheSelectedStatementsFigure) {
  // Both overrides write to one list, so the final comparison also checks the order of the calls.
  // Returning false reports that no file was made.
  struct Tools : TBlockEditorDialogs {
    std::vector<AnsiString> figures;
    bool NewAction(const AnsiString& material) override {
      figures.push_back(material);
      return false;
    }
    bool NewExpression(const AnsiString& figure) override {
      figures.push_back(figure);
      return false;
    }
  } tools;
  SetBlockEditorDialogs(&tools);
  QMenu* files = window.findChild<QMenu*>("FileMenu");
  ASSERT_NE(files, nullptr);
  // The program is still empty here, so this call must fall back to 标准人.
  Item(files, "表情文件(&M)"_gbk)->trigger();
  window.Model.ProgramLines.Add("调出素材=名称:小猫,大小:150"_gbk);
  // The added statement has to be selected, because the figure comes from the selected row: 名称:小猫
  // gives 小猫.
  window.Model.SelStart = window.Model.SelEnd = 0;
  ui.answers = {platform::kIdNo, platform::kIdNo};  // not saved
  Item(files, "动作文件(&K)"_gbk)->trigger();
  Item(files, "表情文件(&M)"_gbk)->trigger();
  EXPECT_EQ(tools.figures, (std::vector<AnsiString>{"标准人"_gbk, "小猫"_gbk, "小猫"_gbk}));
  // tools is local to this test, so the global pointer must be cleared before it goes away.
  SetBlockEditorDialogs(nullptr);
}

}  // namespace
}  // namespace hlxk
