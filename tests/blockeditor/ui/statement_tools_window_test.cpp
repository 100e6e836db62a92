// The window's ready-made statements, speaker and role menus, drawing
// person and the words dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>

#include "blockeditor/model_fixture.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blocklang/statement_line_text.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"
#include "support/fake_ui_services.h"
#include "support/fake_program_graph_questions.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Runs the window's ready-made statements and menus against fake UI services and reads the results
// back from the program lines. Tests put catalogue statements into the model, fire a menu item by
// its object name or call a handler, then compare single arguments of the changed lines. The fakes
// are declared before the window, so they are in place when it is built and still there when it is
// destroyed.
class StatementToolsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.show();
    QApplication::processEvents();
  }
  void TearDown() override {
    // A menu that a test left open is closed here, while the window that owns it still exists.
    for (QMenu* m : window.findChildren<QMenu*>()) m->hide();
  }
  AnsiString Line(const AnsiString& keyword, const char* id) const {
    return testing_support::CatalogueLine(window.Model, keyword, id);
  }
  QAction* Item(QMenu* menu, const char* name) const {
    for (QAction* a : menu->actions())
      if (a->objectName() == name) return a;
    // The failure is recorded without ending the test, so the missing name appears in the report.
    ADD_FAILURE() << "no item " << name;
    return nullptr;
  }
  AnsiString Keyword(int i) const { return AnsiString(StatementKeyword(window.Model.ProgramLines[i])); }
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  Tdlg_program_graph window;
};

TEST_F(StatementToolsWindowTest, CoverTakesTheFilePanelsFolderName) {
  QTemporaryDir dir;
  // Only the last part of the path is expected in the statement: a folder ending in \春天 gives 春天
  // as argument 1.
  const AnsiString folder = platform::QPathToModel(dir.path()) + "\\春天"_gbk;
  ASSERT_TRUE(platform::ForceDirectories(folder));
  window.SetCurrentFolder(folder);
  // Seeded so that the empty index checked below proves the cover command cleared it.
  window.Run->Runtime().FrameCacheIndex.Add("1=x");
  Item(window.Word_Menu(), "F2")->trigger();
  ASSERT_EQ(window.Model.ProgramLines.Count(), 1);
  EXPECT_EQ(Keyword(0), "封面"_gbk);
  EXPECT_EQ(TProgramGraphModel::StatementArg(window.Model.ProgramLines[0], 1), "春天"_gbk);
  EXPECT_TRUE(window.Run->Runtime().FrameCacheIndex.Empty());
  Item(window.Word_Menu(), "S7")->trigger();
  // The new statement is looked up at the selection start, because the command leaves the
  // selection on the line it put in.
  EXPECT_EQ(Keyword(window.Model.SelStart), "字幕设置"_gbk);
}

TEST_F(StatementToolsWindowTest, DrawingPersonComesFromTheSelectedMaterial) {
  window.Model.ProgramLines.Add(Line("说话"_gbk, "1"));
  window.Model.ProgramLines.Add(Line("调出素材"_gbk, "2"));
  // Equal start and end select a single row. Row 0 is a speech and gives the refusal; row 1 is a
  // 调出素材 line and gives its material, 兔子.
  window.Model.SelStart = window.Model.SelEnd = 0;
  window.P3Click();
  window.Model.SelStart = window.Model.SelEnd = 1;
  window.P3Click();
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "不是调出素材模块"_gbk);
  EXPECT_EQ(ui.messages[1].text, "已选绘画人:兔子"_gbk);
  EXPECT_EQ(window.Model.ProgramHeader.drawingPerson, "兔子"_gbk);
  EXPECT_TRUE(window.Model.Modified);
}

TEST_F(StatementToolsWindowTest, SpeedMenuListsTheSlowestFirstAndSetsEverySpeech) {
  window.Model.ProgramLines.Add(Line("说话"_gbk, "1"));
  window.Model.ProgramLines.Add(Line("说话"_gbk, "2"));
  window.BuildVoiceSpeedMenu();
  const QList<QAction*> items = window.VoiceSpeedMenu()->actions();
  ASSERT_EQ(items.size(), 5);
  EXPECT_EQ(platform::QStringToGbk(items.front()->text()), "低速"_gbk);
  EXPECT_EQ(platform::QStringToGbk(items.back()->text()), "高速"_gbk);
  // No row was selected beforehand, yet both speeches must take the value in argument 2.
  items.front()->trigger();
  for (int i : {0, 1}) EXPECT_EQ(TProgramGraphModel::StatementArg(window.Model.ProgramLines[i], 2), "低速"_gbk);
}

TEST_F(StatementToolsWindowTest, WordsDialogShowsTheWordsAndWritesThemBack) {
  window.Model.ProgramLines.Add(Line("说话"_gbk, "1"));
  fakes::FakeProgramGraphQuestions questions;
  questions.words = Tdlg_program_graph::TWordsEdit{"再见"_gbk, false};
  window.Questions = &questions;
  Item(window.PopupMenu1(), "N15")->trigger();
  ASSERT_EQ(questions.wordsQuestions.size(), 1u);
  // The dialog gets the bare words with a line end, 你好 plus \r\n, while the statement stores them
  // in quotes, as the written-back "再见" shows.
  EXPECT_EQ(questions.wordsQuestions[0].text, "你好\r\n"_gbk);
  EXPECT_FALSE(questions.wordsQuestions[0].subtitles);
  ASSERT_EQ(window.Model.ProgramLines.Count(), 1);
  EXPECT_EQ(TProgramGraphModel::StatementArg(window.Model.ProgramLines[0], 1), "\"再见\""_gbk);
  // The id is still 1, so the edit kept the statement's identity.
  EXPECT_EQ(TProgramGraphModel::LineId(window.Model.ProgramLines[0]), "1");

  // An empty optional stands for a cancelled dialog, after which the earlier words must remain.
  questions.words.reset();
  Item(window.PopupMenu1(), "N15")->trigger();
  EXPECT_EQ(TProgramGraphModel::StatementArg(window.Model.ProgramLines[0], 1), "\"再见\""_gbk) << "cancelled";
  // The questions object is local but the window belongs to the fixture and lives longer, so the
  // pointer is cleared first.
  window.Questions = nullptr;
}

class StubClipboard : public TEditClipboard {
 public:
  // A whole speech statement with words of its own, so a paste that read the clipboard would show
  // 剪贴板 in the result.
  AnsiString Text() override { return "说话=发音人:,说话:\"剪贴板\""_gbk; }
  void SetText(std::string_view) override {}
  bool HasFiles() override { return false; }
  bool HasPicture() override { return false; }
};

TEST_F(StatementToolsWindowTest, OneLineTextFilePastesItsOwnTextNotTheClipboards) {
  static StubClipboard clipboard;  // outlives the window
  window.Model.Clipboard = &clipboard;
  QTemporaryDir dir;
  const AnsiString file = platform::QPathToModel(dir.path()) + "\\a.txt";
  // The line end belongs to the file, not to the words: the pasted argument is expected without
  // it.
  ASSERT_TRUE(platform::WriteWholeFile(file, "文件里的话\r\n"_gbk));
  window.DropFiles(file);
  for (QAction* a : window.Paste_Txt_Menu()->actions())
    if (a->text() == Q("说话(&S)"_gbk)) a->trigger();
  ASSERT_FALSE(window.Model.ProgramLines.Empty());
  const AnsiString& last = window.Model.ProgramLines[window.Model.ProgramLines.Count() - 1];
  EXPECT_EQ(TProgramGraphModel::StatementArg(last, 1), "\"文件里的话\""_gbk);
  EXPECT_TRUE(window.Model.Modified);
}

}  // namespace
}  // namespace hlxk
