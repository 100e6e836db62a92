// The edit menu's tutorial generators: the selected statements need a
// selection, and the steps written go into a tutorial step file named by
// the user (the tutorial editor's place until it takes them).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>

#include "blockeditor/model_fixture.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blocklang/statement_line_text.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"
#include "tutorials/tutorial_file.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class TutorialCommandsWindowTest : public ::testing::Test {
 protected:
  void Trigger(const char* caption) {
    for (QAction* a : window.PopupMenu1()->actions())
      if (a->text() == Q(platform::Utf8ToGbk(caption))) return a->trigger();
    ADD_FAILURE() << "no item " << caption;
  }
  // The steps of the written tutorial file (its settings lines read off).
  TStringList Written(const AnsiString& path) {
    TStringList steps;
    TTutorialSettings settings;
    EXPECT_TRUE(ReadTutorialFile(path, steps, settings, false).ok);
    return steps;
  }
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  Tdlg_program_graph window;
  QTemporaryDir dir;
  AnsiString folder = platform::QPathToModel(dir.path());
};

TEST_F(TutorialCommandsWindowTest, SelectedRowsNeedASelection) {
  testing_support::AddStatements(window.Model, {{"背景"_gbk, "b"}}, -1);
  Trigger("自动生成选择行教程");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "没有选择行?"_gbk);
  EXPECT_TRUE(ui.fileQuestions.empty());
}

TEST_F(TutorialCommandsWindowTest, TheStepsOfTheSelectionAreSavedAsATutorialFile) {
  TProgramGraphModel& m = testing_support::AddStatements(window.Model, {{"背景"_gbk, "b"}, {"位置"_gbk, "p"}}, 1);
  m.ProgramLines[1] = SetParamValue(m.ProgramLines[1], 0, "100");
  m.ProgramFileName = platform::JoinPath(folder, "第2课-小狗.g"_gbk);
  const AnsiString file = platform::JoinPath(folder, "课.tch"_gbk);
  ui.fileNames.push_back(file);
  Trigger("自动生成选择行教程");
  ASSERT_EQ(ui.fileQuestions.size(), 1u);
  EXPECT_TRUE(ui.fileQuestions[0].save);
  EXPECT_EQ(ui.fileQuestions[0].request.defaultPath, folder);
  const TStringList expected("voice=调整一下位置\r\n"
                             "voice=加一模块,\"位置\"\ttxt=[g_add=位置]\r\n"
                             "voice=参数\"坐标X\"设置为\"100\"\tarrow=窗口-图形编程-标签-坐标X\ttxt=[g_para=0,100]\r\n"
                             "voice=点运行图标，看看效果\tarrow=窗口-图形编程-图标-运行\tChain=1\r\n"
                             "voice=[noop]\ttxt=[start_run]\r\n"_gbk);
  EXPECT_EQ(Written(file), expected);
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(file, bytes).ok);
  EXPECT_TRUE(bytes.ends_with("voice=[noop]\ttxt=[start_run]\r\nFontColor=16711680\r\nFontColorB=16777215\r\n"
                              "ver=33\r\nlanguage=\r\n"))
      << "the settings lines follow the steps";

  // The whole program opens with the program's name and ends with the
  // goodbye; the phone lesson is titled after the file.
  ui.fileNames.push_back(file);
  Trigger("自动生成电脑版语音教程");
  const TStringList whole = Written(file);
  ASSERT_GT(whole.Count(), 11);
  EXPECT_EQ(whole[0], "voice=同学好，今天，我们编“一个”程序：小狗"_gbk);
  EXPECT_EQ(whole[whole.Count() - 1], "voice=好，今天的课就讲到这里，同学再见"_gbk);
  ui.fileNames.push_back(file);
  Trigger("自动生成手机版语音教程");
  EXPECT_EQ(Written(file)[1], "voice=今天，我们要编的程序是，第2课-小狗。"_gbk);
  // Cancelling the file question writes nothing and says nothing.
  ASSERT_TRUE(platform::WriteWholeFile(file, "kept").ok);
  Trigger("自动生成电脑版语音教程");
  EXPECT_EQ(Written(file), TStringList("kept"));
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace hlxk
