// The block editor window's work-folder services over a temporary folder:
// text rows edited with their sound and saved, a long motion-track row
// offered for splitting and never opened, and files dropped on the program
// canvas from the file panel and from outside.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "blockeditor/ui/program_graph_window.h"
#include "blocklang/statement_line_text.h"
#include "editor/scoped_data_folder.h"
#include "foundation/program_switches.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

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
  void Write(const AnsiString& path, const AnsiString& text) { ASSERT_TRUE(platform::WriteWholeFile(path, text).ok); }
  AnsiString Read(const AnsiString& path) {
    AnsiString text;
    EXPECT_TRUE(platform::ReadWholeFile(path, text));
    return text;
  }
  void Open(const char* name) {
    window.FillFileList();
    window.SelectFileInPanel(platform::Utf8ToGbk(name));
    window.OpenSelectedRow();
  }
  // A drop of the file on the program canvas at (x, y).
  void Drop(const AnsiString& path, bool fromPanel, int x, int y, QWidget* on = nullptr) {
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(platform::ModelToQPath(path))});
    if (fromPanel) mime.setData("application/x-hlxk-file-panel", "1");
    QDragEnterEvent enter(QPoint(x, y), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Qt delivers a drop only after its drag was accepted on entering.
    QWidget* target = on ? on : window.Paper();
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(x, y), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
  }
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
  std::vector<std::pair<AnsiString, AnsiString>> asked;
  std::optional<AnsiString> answer = AnsiString("new words\nline two");
  window.EditTextFileDialog = [&](const AnsiString& text, const AnsiString& sound, const AnsiString&) {
    asked.emplace_back(text, sound);
    return answer;
  };
  Open("song.txt");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], (std::pair<AnsiString, AnsiString>{"old\r\n", root + "\\song.mp3"}));
  EXPECT_EQ(Read(root + "\\song.txt"), "new words\r\nline two\r\n");
  EXPECT_EQ(window.SelectedFileName(), "song.txt");

  // "配字幕" (also the command box's) on the selected sound: its text file.
  answer = AnsiString("sung");
  window.SelectFileInPanel("song.mp3");
  QAction* soundText = window.findChild<QAction*>("L_sound_text");
  ASSERT_NE(soundText, nullptr);
  soundText->trigger();
  EXPECT_EQ(asked.back(), (std::pair<AnsiString, AnsiString>{"new words\r\nline two\r\n", root + "\\song.mp3"}));
  EXPECT_EQ(Read(root + "\\song.txt"), "sung\r\n");

  answer.reset();
  Open("plain.txt");
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[2].second, "") << "no sound of that name";
  EXPECT_EQ(Read(root + "\\plain.txt"), "x\r\n") << "cancelled: the file stays";
}

TEST_F(WorkFolderWindowTest, ALongTrackRowIsOfferedForSplittingAndNeverOpened) {
  AnsiString track;
  for (int i = 0; i < 61; ++i) track += "track=" + std::to_string(i) + "\r\n";
  Write(root + "\\walk.trk", track);
  bool editorClosed = false;
  window.ShowMainToolbars = [&](bool) { editorClosed = true; };
  ui.answers.push_back(platform::kIdNo);
  Open("walk.trk");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "文件太大，需要分解，分解吗？"_gbk);
  EXPECT_FALSE(editorClosed) << "answered No: not opened";
  EXPECT_FALSE(platform::FileExists(root + "\\walk_1.trk"));

  ui.answers.push_back(platform::kIdYes);
  Open("walk.trk");
  EXPECT_FALSE(editorClosed);
  EXPECT_TRUE(platform::FileExists(root + "\\walk_7.trk"));
  EXPECT_EQ(window.SelectedFileName(), "walk.trk") << "the list is filled again";
}

TEST_F(WorkFolderWindowTest, FilesDroppedOnTheCanvasBecomeStatements) {
  Write(root + "\\cat.png", "png");
  window.Model.LayoutCanvas(300, 400);
  Drop(root + "\\cat.png", true, 40, 30);
  ASSERT_EQ(window.Model.ProgramLines.Count(), 1);
  EXPECT_EQ(StatementKeyword(window.Model.ProgramLines[0]), "调出素材"_gbk);

  Write(outside + "\\dog.png", "png");
  window.Model.SelStart = window.Model.SelEnd = -1;
  Drop(outside + "\\dog.png", false, 40, 500);
  ASSERT_EQ(window.Model.ProgramLines.Count(), 2);
  EXPECT_TRUE(platform::FileExists(root + "\\dog.png")) << "taken into the panel's folder";
  EXPECT_EQ(window.SelectedFileName(), "dog.png");
  Write(outside + "\\hen.png", "png");
  window.Model.SelStart = window.Model.SelEnd = -1;
  Drop(outside + "\\hen.png", false, 5, 5, &window);
  EXPECT_EQ(window.Model.ProgramLines.Count(), 3) << "dropped anywhere on the window";
  Drop(root + "\\cat.png", true, 5, 5, &window);
  EXPECT_EQ(window.Model.ProgramLines.Count(), 3) << "a panel row counts only on the canvas";

  window.ShowFilePanel(false);
  Write(outside + "\\pig.png", "png");
  Drop(outside + "\\pig.png", false, 40, 500);
  EXPECT_EQ(window.Model.ProgramLines.Count(), 3) << "with the panel hidden an outside file is ignored";
  EXPECT_FALSE(platform::FileExists(root + "\\pig.png"));
}

}  // namespace
}  // namespace hlxk
