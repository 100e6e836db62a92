// The block editor window's work-folder services over a temporary folder:
// text rows edited with their sound and saved, a long motion-track row
// offered for splitting and never opened, and files dropped on the program
// canvas from the file panel and from outside.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "blockeditor/block_editor_dialogs.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blocklang/statement_line_text.h"
#include "editor/scoped_data_folder.h"
#include "foundation/program_switches.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"
#include "support/fake_block_editor_main_window.h"
#include "support/fake_program_graph_questions.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Drives a real block editor window over a temporary data folder, with faked message boxes and
// dialogs. Tests write files into the folder shown by the file panel, then open a row, trigger an
// action or drop a file, and check the result on disk, in the program lines and in the recorded
// questions. A second folder beside the first stands for files from elsewhere. Fakes made inside a
// test are handed over as plain pointers, so each has to be taken back before the test ends.
class WorkFolderWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.Valid());
    root = platform::ProgramFolderModelPath() + "\\proj";
    outside = platform::ProgramFolderModelPath() + "\\outside";
    ASSERT_TRUE(platform::ForceDirectories(root));
    ASSERT_TRUE(platform::ForceDirectories(outside));
    window.show();
    window.ShowFilePanel(true);
    window.SetCurrentFolder(root);
  }
  // The ASSERT leaves only this helper when a write fails: the test is marked failed but its body
  // runs on.
  void Write(const AnsiString& path, const AnsiString& text) { ASSERT_TRUE(platform::WriteWholeFile(path, text).ok); }
  AnsiString Read(const AnsiString& path) {
    AnsiString text;
    EXPECT_TRUE(platform::ReadWholeFile(path, text));
    return text;
  }
  // The list is filled again first because the tests write files behind the window's back, and a
  // row has to be listed before it can be selected. The name comes in as UTF-8 and is turned into
  // the GBK the model uses.
  void Open(const char* name) {
    window.FillFileList();
    window.SelectFileInPanel(platform::Utf8ToGbk(name));
    window.OpenSelectedRow();
  }
  // A drop of the file on the program canvas at (x, y).
  void Drop(const AnsiString& path, bool fromPanel, int x, int y, QWidget* on = nullptr) {
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(platform::ModelToQPath(path))});
    // Both kinds of drop carry the same file URL; only this extra format tells a row dragged from
    // the panel from a file of another program.
    if (fromPanel) mime.setData("application/x-hlxk-file-panel", "1");
    QDragEnterEvent enter(QPoint(x, y), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Qt delivers a drop only after its drag was accepted on entering.
    QWidget* target = on ? on : window.Paper();
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(x, y), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns after the handler has run, so the local mime data outlives its use and the
    // caller can check the result at once.
    QApplication::sendEvent(target, &drop);
  }
  // Members are destroyed in reverse order, so the window goes first, while the fake services, the
  // data folder and the switches it uses are still there. Keep it declared after them.
  fakes::ScopedSwitchesReset switches;
  testing_support::ScopedDataFolder home;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  Tdlg_program_graph window;
  AnsiString root, outside;
};

TEST_F(WorkFolderWindowTest, ATextRowIsEditedWithItsSoundAndSavedOnOk) {
  Write(root + "\\song.txt", "old\r\n");
  Write(root + "\\song.mp3", "mp3");
  Write(root + "\\plain.txt", "x\r\n");
  // The text dialog's questions as text and sound.
  struct TTextQuestions : fakes::FakeProgramGraphQuestions {
    std::vector<std::pair<AnsiString, AnsiString>> asked;
    std::optional<AnsiString> EditTextFile(const AnsiString& text, const AnsiString& sound,
                                           const AnsiString& caption) override {
      // Records the question before passing it on, so a cancelled dialog is counted as well.
      asked.emplace_back(text, sound);
      return FakeProgramGraphQuestions::EditTextFile(text, sound, caption);
    }
  } questions;
  questions.textFile = AnsiString("new words\nline two");
  std::vector<std::pair<AnsiString, AnsiString>>& asked = questions.asked;
  // A reference into the fake, not a copy: changing it later in the test changes what the next
  // dialog answers.
  std::optional<AnsiString>& answer = questions.textFile;
  window.Questions = &questions;
  Open("song.txt");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], (std::pair<AnsiString, AnsiString>{"old\r\n", root + "\\song.mp3"}));
  // The dialog's bare line feed is saved as CR LF, and the last line gets an ending it did not
  // have.
  EXPECT_EQ(Read(root + "\\song.txt"), "new words\r\nline two\r\n");
  EXPECT_EQ(window.SelectedFileName(), "song.txt");

  // "配字幕" (also the command box's) on the selected sound: its text file.
  answer = AnsiString("sung");
  // No refill is needed here, since song.mp3 was already in the folder when Open filled the list.
  window.SelectFileInPanel("song.mp3");
  QAction* soundText = window.findChild<QAction*>("L_sound_text");
  ASSERT_NE(soundText, nullptr);
  soundText->trigger();
  EXPECT_EQ(asked.back(), (std::pair<AnsiString, AnsiString>{"new words\r\nline two\r\n", root + "\\song.mp3"}));
  EXPECT_EQ(Read(root + "\\song.txt"), "sung\r\n");

  // An empty optional is the dialog being cancelled, as opposed to an empty text.
  answer.reset();
  Open("plain.txt");
  // The third question overall: song.txt, then the sound's action, then plain.txt.
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[2].second, "") << "no sound of that name";
  EXPECT_EQ(Read(root + "\\plain.txt"), "x\r\n") << "cancelled: the file stays";
  // The window belongs to the fixture and outlives the local questions object.
  window.Questions = nullptr;
}

TEST_F(WorkFolderWindowTest, ALongTrackRowIsOfferedForSplittingAndNeverOpened) {
  AnsiString track;
  // 61 lines, numbered 0 to 60, is one more than a track file may have and still be opened.
  for (int i = 0; i < 61; ++i) track += "track=" + std::to_string(i) + "\r\n";
  Write(root + "\\walk.trk", track);
  fakes::FakeBlockEditorMainWindow mainWindow;
  window.MainWindow = &mainWindow;
  // Closing the editor gives the main window its toolbars back.
  const auto editorClosed = [&mainWindow] { return !mainWindow.toolPanelsShown.empty(); };
  // Queued before the row is opened, because the question is asked and answered within Open.
  ui.answers.push_back(platform::kIdNo);
  Open("walk.trk");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "文件太大，需要分解，分解吗？"_gbk);
  EXPECT_FALSE(editorClosed()) << "answered No: not opened";
  EXPECT_FALSE(platform::FileExists(root + "\\walk_1.trk"));

  ui.answers.push_back(platform::kIdYes);
  Open("walk.trk");
  EXPECT_FALSE(editorClosed());
  // 61 lines cut into tens give six full pieces and a seventh with the one line left over.
  EXPECT_TRUE(platform::FileExists(root + "\\walk_7.trk"));
  EXPECT_EQ(window.SelectedFileName(), "walk.trk") << "the list is filled again";
  window.MainWindow = nullptr;
}

TEST_F(WorkFolderWindowTest, FilesDroppedOnTheCanvasBecomeStatements) {
  Write(root + "\\cat.png", "png");
  window.Model.LayoutCanvas(300, 400);
  Drop(root + "\\cat.png", true, 40, 30);
  ASSERT_EQ(window.Model.ProgramLines.Count(), 1);
  EXPECT_EQ(StatementKeyword(window.Model.ProgramLines[0]), "调出素材"_gbk);

  Write(outside + "\\dog.png", "png");
  // Both ends are reset so that the next drop does not depend on the selection the first one left
  // behind.
  window.Model.SelStart = window.Model.SelEnd = -1;
  Drop(outside + "\\dog.png", false, 40, 500);
  ASSERT_EQ(window.Model.ProgramLines.Count(), 2);
  EXPECT_TRUE(platform::FileExists(root + "\\dog.png")) << "taken into the panel's folder";
  EXPECT_EQ(window.SelectedFileName(), "dog.png");
  Write(outside + "\\hen.png", "png");
  window.Model.SelStart = window.Model.SelEnd = -1;
  // Sent to the window itself instead of the canvas, without the panel's mark.
  Drop(outside + "\\hen.png", false, 5, 5, &window);
  EXPECT_EQ(window.Model.ProgramLines.Count(), 3) << "dropped anywhere on the window";
  // Same target and point as the drop before; only the panel's mark differs, and it alone makes
  // the drop count for nothing.
  Drop(root + "\\cat.png", true, 5, 5, &window);
  EXPECT_EQ(window.Model.ProgramLines.Count(), 3) << "a panel row counts only on the canvas";

  window.ShowFilePanel(false);
  Write(outside + "\\pig.png", "png");
  Drop(outside + "\\pig.png", false, 40, 500);
  EXPECT_EQ(window.Model.ProgramLines.Count(), 3) << "with the panel hidden an outside file is ignored";
  // Ignored means not copied either: no statement is added and no file reaches the folder.
  EXPECT_FALSE(platform::FileExists(root + "\\pig.png"));
}

// The text dialog, recorded: what it was given, answering an edit.
struct TextDialogs : TBlockEditorDialogs {
  std::optional<AnsiString> EditTextFile(const AnsiString& text, const AnsiString& sound, const AnsiString& caption,
                                         const AnsiString& mode) override {
    // Joined as mode, caption, sound and text, the order in which the expected string below is put
    // together.
    asked.push_back(mode + "|" + caption + "|" + sound + "|" + text);
    // Answers as if the user had edited the text, so a caller that saved the answer would be
    // caught by the check of the file.
    return AnsiString("changed");
  }
  std::vector<AnsiString> asked;
};

TEST_F(WorkFolderWindowTest, ALogRowIsShownInTheTextDialogAndNeverRewritten) {
  // The second line is 52 bytes of 0xB0, which GBK reads as 26 two-byte characters. The text must
  // reach the dialog and stay on disk byte for byte.
  const AnsiString text = "ok\r\n"_gbk + AnsiString(26 * 2, '\xB0') + "\r\n";
  Write(root + "\\run.log", text);
  TextDialogs dialogs;
  SetBlockEditorDialogs(&dialogs);
  Open("run.log");
  // Taken back before the first ASSERT, which could leave the test early with the program-wide
  // pointer still on a local object.
  SetBlockEditorDialogs(nullptr);
  ASSERT_EQ(dialogs.asked.size(), 1u);
  // The sound between the two bars is empty, as a log has none.
  EXPECT_EQ(dialogs.asked[0], "空|run.log||"_gbk + text);
  EXPECT_EQ(Read(root + "\\run.log"), text) << "the log is only shown";
}

// New files of the main window, recorded instead of made.
struct NewFiles : TBlockEditorDialogs {
  bool NewExpression(const AnsiString&) override {
    made.push_back("expression");
    return false;
  }
  std::vector<std::string> made;
};

TEST_F(WorkFolderWindowTest, SaveHereAndNewExpressionLiveInTheFileMenu) {
  NewFiles files;
  SetBlockEditorDialogs(&files);
  // Looks through the menu's own actions only, not its submenus, and compares the whole caption
  // with its shortcut mark. Gives null when there is no such item.
  const auto item = [this](QMenu* menu, const char* caption) -> QAction* {
    for (QAction* a : menu->actions())
      if (a->text() == QString::fromUtf8(caption)) return a;
    return nullptr;
  };
  QAction* saveHere = item(window.FileMenu(), "保存到本文件夹(&S)");
  QAction* newExpression = item(window.FileMenu(), "新建表情(&N)");
  ASSERT_NE(saveHere, nullptr);
  ASSERT_NE(newExpression, nullptr);
  saveHere->trigger();
  // The menu is still open when trigger returns, so it has to be hidden before the test goes on.
  EXPECT_TRUE(window.New_SC_Menu()->isVisible());
  window.New_SC_Menu()->hide();
  // Like the file menu's "新建" items, each leaves the main window's next
  // save starting in the folder shown.
  ProgramWorkFolder.clear();
  newExpression->trigger();
  EXPECT_EQ(ProgramWorkFolder, root);
  // Cleared before each item, so the folder found afterwards was set by that item and is not left
  // from the one before.
  ProgramWorkFolder.clear();
  item(window.New_SC_Menu(), "绘画素材(&B)")->trigger();
  EXPECT_EQ(ProgramWorkFolder, root);
  item(window.FileMenu()->findChild<QMenu*>("N_New_File"), "表情文件(&M)")->trigger();
  // Two entries for three triggered items: the drawing item does not go through NewExpression, the
  // only call recorded here.
  EXPECT_EQ(files.made, (std::vector<std::string>{"expression", "expression"}));
  SetBlockEditorDialogs(nullptr);
}

}  // namespace
}  // namespace hlxk
