// The command box in the editor window: typing and voice input, the
// outcome panels, statements inserted by command, files of the file panel
// and the closing commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>

#include "blockeditor/file_panel_model.h"
#include "blockeditor/model_fixture.h"
#include "blockeditor/ui/chat_box.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blocklang/statement_line_text.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"
#include "support/fake_ui_services.h"
#include "support/fake_block_editor_main_window.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Drives the command box of a real editor window and checks what each command does to the program.
// SetUp links the window to a fake main window, shows it and opens the box. Text then goes in
// either as key events around a setText, which follow the typing or voice path, or straight
// through RunCommandText. Results are read from the model's program lines, the two outcome panels,
// the fake services' messages and the main window's count of closes.
class ChatBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.MainWindow = &mainWindow;
    window.show();
    window.SB_WinClick();
    window.SB_Chat()->click();
    QApplication::processEvents();
  }
  void TearDown() override {
    // A menu still open at the end of a test is hidden before the window that owns it is
    // destroyed.
    for (QMenu* m : window.findChildren<QMenu*>()) m->hide();
  }
  TChatBox& box() { return window.ChatBox(); }
  void Key(int key, QEvent::Type type) {
    QKeyEvent e(type, key, Qt::NoModifier);
    QApplication::sendEvent(box().EdChat(), &e);
  }
  // Typed as a person types: key down, text, key up, then Enter.
  void Type(const char* utf8) {
    // The release after the text marks this as typing. Without it the box takes the text as voice
    // input and runs it before Enter.
    Key(Qt::Key_A, QEvent::KeyPress);
    box().EdChat()->setText(QString::fromUtf8(utf8));
    Key(Qt::Key_A, QEvent::KeyRelease);
    Key(Qt::Key_Return, QEvent::KeyPress);
  }
  AnsiString Keyword(int i) const { return AnsiString(StatementKeyword(window.Model.ProgramLines[i])); }
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  fakes::FakeBlockEditorMainWindow mainWindow;
  Tdlg_program_graph window;
  // A reference, so it follows the live counter. The window is declared after the fakes it uses
  // and is therefore destroyed before them.
  const int& mainWindowClosed = mainWindow.closes;
};

TEST_F(ChatBoxTest, TypedCommandIsSentByEnterAndShownWithItsResult) {
  EXPECT_TRUE(box().isVisible());
  EXPECT_EQ(box().Captions().Count(), 60);

  Key(Qt::Key_A, QEvent::KeyPress);
  box().EdChat()->setText("zm");
  Key(Qt::Key_A, QEvent::KeyRelease);
  EXPECT_EQ(window.Model.ProgramLines.Count(), 0) << "typing alone sends nothing";
  Key(Qt::Key_Return, QEvent::KeyPress);
  ASSERT_EQ(window.Model.ProgramLines.Count(), 1) << "zm are the initials of 字幕";
  EXPECT_EQ(Keyword(0), "字幕"_gbk);
  // The first panel shows the text as entered and the command it was resolved to, the second the
  // outcome.
  EXPECT_EQ(platform::QStringToGbk(box().PnChat1()->text()), "zm->字幕"_gbk);
  EXPECT_EQ(platform::QStringToGbk(box().PnChat2()->text()), "OK");
  EXPECT_TRUE(box().EdChat()->text().isEmpty());

  // The typed words go to the selected subtitle; an unknown text then
  // reports that it is no command.
  Type("早上好");
  EXPECT_EQ(TProgramGraphModel::StatementArg(window.Model.ProgramLines[0], 1), "\"早上好\""_gbk);
  EXPECT_EQ(platform::QStringToGbk(box().PnChat2()->text()), "命令不对"_gbk);
}

TEST_F(ChatBoxTest, VoiceInputWithoutKeyUpsSendsAsTheTextArrives) {
  // Three presses with no release are what voice input looks like here, so setText alone runs the
  // command. The closing 。 does not stop 说话 from being recognised.
  for (int i = 0; i < 3; ++i) Key(Qt::Key_A, QEvent::KeyPress);
  box().EdChat()->setText(Q("说话。"_gbk));
  ASSERT_EQ(window.Model.ProgramLines.Count(), 1);
  EXPECT_EQ(Keyword(0), "说话"_gbk);
  EXPECT_TRUE(box().EdChat()->text().isEmpty());

  // Nothing runs while a built-in example is shown.
  window.Model.DemoMode = true;
  for (int i = 0; i < 3; ++i) Key(Qt::Key_A, QEvent::KeyPress);
  box().EdChat()->setText(Q("说话"_gbk));
  Key(Qt::Key_Return, QEvent::KeyPress);
  // Neither the arriving text nor the Enter after it adds a line in demo mode, so the count stays
  // at 1.
  EXPECT_EQ(window.Model.ProgramLines.Count(), 1);
}

TEST_F(ChatBoxTest, OnlyTheExactWordsCloseAndTheyAskTheSaveQuestion) {
  window.Model.ProgramLines.Add(testing_support::CatalogueLine(window.Model, "说话"_gbk, "1"));
  // With unsaved changes a close has to ask first, so an empty message list shows that no
  // near-miss even began to close.
  window.Model.Modified = true;
  for (const char* nearMiss : {"tc", "TC", "推出", "退", "gb", "关"}) {
    SCOPED_TRACE(nearMiss);
    box().RunCommandText(platform::Utf8ToGbk(nearMiss));
  }
  EXPECT_EQ(mainWindowClosed, 0);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(ui.messages.empty()) << "no near-miss asks to save";

  ui.answers = {platform::kIdCancel};
  box().RunCommandText("退出"_gbk);
  EXPECT_EQ(mainWindowClosed, 0) << "cancelled";
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].type, platform::kMsgYesNoCancel);

  ui.answers = {platform::kIdCancel};
  box().RunCommandText("关闭"_gbk);
  EXPECT_TRUE(window.isVisible()) << "cancelled";
  EXPECT_EQ(ui.messages.size(), 2u);

  // "No" gives up the changes and lets the window close, which the fake main window counts once.
  ui.answers = {platform::kIdNo};
  box().RunCommandText("退出"_gbk);
  EXPECT_EQ(mainWindowClosed, 1);
}

TEST_F(ChatBoxTest, SoundOfTheFilePanelBecomesTheBackgroundMusicWithItsText) {
  QTemporaryDir dir;
  const AnsiString folder = platform::QPathToModel(dir.path());
  ASSERT_TRUE(platform::WriteWholeFile(folder + "\\song.wav", "RIFF"));
  // The text file shares the sound's base name. Its two lines become subtitles after the
  // background sound, hence at least three statements.
  ASSERT_TRUE(platform::WriteWholeFile(folder + "\\song.txt", "早上好\r\n再见"_gbk));
  ASSERT_TRUE(platform::WriteWholeFile(folder + "\\pic.png", "x"));
  window.SetCurrentFolder(folder);
  const auto select = [this](const char* name) {
    TFilePanelModel& panel = window.FilePanel();
    // File rows are written "1=name", so the name alone would not be found.
    panel.Selected = panel.FindRow("1=" + platform::Utf8ToGbk(name));
    ASSERT_GE(panel.Selected, 0);
  };

  select("pic.png");
  box().RunCommandText("作为背景音"_gbk);
  EXPECT_EQ(platform::QStringToGbk(box().PnChat2()->text()), "未选声音文件"_gbk);
  EXPECT_EQ(window.Model.ProgramLines.Count(), 0);

  select("song.wav");
  box().RunCommandText("作为背景音"_gbk);
  ASSERT_GE(window.Model.ProgramLines.Count(), 3);
  EXPECT_EQ(Keyword(0), "背景音"_gbk);
  EXPECT_EQ(TProgramGraphModel::StatementArg(window.Model.ProgramLines[0], 0), "song.wav");
  EXPECT_EQ(Keyword(1), "字幕"_gbk);
  EXPECT_EQ(TProgramGraphModel::StatementArg(window.Model.ProgramLines[1], 1), "\"早上好\""_gbk);

  select("pic.png");
  box().RunCommandText("作为背景"_gbk);
  EXPECT_EQ(platform::QStringToGbk(box().PnChat2()->text()), "OK");
  // SelStart is the index of the statement just inserted, wherever the command placed it.
  EXPECT_EQ(TProgramGraphModel::StatementArg(window.Model.ProgramLines[window.Model.SelStart], 0), "pic.png");
}

}  // namespace
}  // namespace hlxk
