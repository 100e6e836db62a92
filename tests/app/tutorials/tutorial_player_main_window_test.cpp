// "打开教程(&T)" in the tutorial menu opens a tutorial and plays it to its
// end through the tutor window: each click on "点我" plays the next step, a
// chained step goes on by itself, the step texts show in the text window,
// each sentence is spoken into its cached file, and the end draws the
// placard on the paper.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>
#include <QToolButton>

#include "blockeditor/block_editor_dialogs.h"
#include "app/tutorials/tutorial_window_fixture.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"
#include "tutorials/tutorial_file.h"
#include "tutorials/tutorial_player.h"
#include "tutorials/ui/lesson_show_windows.h"
#include "tutorials/ui/teach_edit_window.h"
#include "tutorials/ui/tutor_window.h"
#include "tutorials/ui/tutorial_player_windows.h"
#include "tutorials/ui/tutorial_window_services.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class TutorialPlayerMainWindowTest : public testing_support::AnsweredTutorialWindowFixture {
 protected:
  // Events handled until the condition holds (at most a few seconds).
  static bool WaitFor(const std::function<bool()>& condition) {
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < 8000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
  }
  static void Click(QWidget* w, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(w, &release);
  }
};

TEST_F(TutorialPlayerMainWindowTest, OpenTutorialPlaysToItsEnd) {
  TStringList steps;
  for (const char* line : {"voice=第一步\ttxt=选择画笔", "voice=接着\tChain=1\ttxt=[fontsize=30]",
                           "voice=第二步\ttxt=画一个圆", "voice=删掉\tdel=1", "voice=最后一步\ttxt=[close]"})
    steps.Add(platform::Utf8ToGbk(line));
  TTutorialWriteContext context;
  const AnsiString file = platform::JoinPath(window->Form().ProgramFolder(), "play.tzp");
  ASSERT_TRUE(WriteTutorialFile(steps, {}, context, file).ok);
  fakeUi.fileNames.push_back(file);

  QAction* open = hlxk::platform::FindMenuAction(*window, QStringLiteral("N187"));
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->text(), Q("打开教程(&T)"_gbk));
  open->trigger();
  ASSERT_EQ(fakeUi.fileQuestions.size(), 1u);
  EXPECT_EQ(fakeUi.fileQuestions[0].request.filter, "教程文件( *.tzp;*.tzf;*.tch )|*.tzp;*.tzf;*.tch"_gbk);

  TTutorialPlayerWindowsUi& ui = services->PlayerWindows();
  Tdlg_teacher& teacher = ui.Teacher();
  EXPECT_TRUE(teacher.isVisible());
  EXPECT_EQ(teacher.windowTitle(), Q("趣画老师"_gbk));
  TTutorialPlayer& player = services->Player();
  ASSERT_TRUE(WaitFor([&] { return player.TeachStep() == 1 && teacher.Label1()->isEnabled(); }));
  EXPECT_EQ(ui.TextWindow().StepText(), "选择画笔"_gbk);
  const AnsiString speak = window->Form().ProgramFolder() + "\\speak";
  EXPECT_TRUE(platform::FileExists(speak + "\\teach_0.wav")) << "the sentence made into its file";

  // One click: the chained step and the one after it.
  Click(&teacher, QPoint(50, 100));
  ASSERT_TRUE(WaitFor([&] { return player.TeachStep() == 3 && teacher.Label1()->isEnabled(); }));
  EXPECT_EQ(ui.TextWindow().StepText(), "画一个圆"_gbk);
  EXPECT_EQ(ui.TextWindow().Memo->font().pixelSize(), 30);
  Click(&teacher, QPoint(50, 100));
  ASSERT_TRUE(WaitFor([&] { return player.TeachStep() == 5; }));
  EXPECT_FALSE(ui.TextWindow().isVisible()) << "[close]";
  EXPECT_TRUE(window->Form().LessonsOnNextClick) << "the placard after the last step";
  EXPECT_FALSE(platform::FileExists(speak + "\\teach_3.wav")) << "the deleted step is not spoken";
  EXPECT_TRUE(platform::FileExists(speak + "\\teach_4.wav"));

  // A file that is no tutorial is told and plays nothing.
  ASSERT_TRUE(SaveTextFile(window->Form().ProgramFolder() + "\\bad.tzp", "x"));
  fakeUi.fileNames.push_back(window->Form().ProgramFolder() + "\\bad.tzp");
  open->trigger();
  ASSERT_EQ(fakeUi.messages.size(), 1u);
  EXPECT_EQ(player.TeachSteps(), steps);
}

TEST_F(TutorialPlayerMainWindowTest, ATutorialLeftByADownloadPlaysAtTheFirstPaint) {
  TStringList steps;
  steps.Add("voice=" + "下载的"_gbk);
  TTutorialWriteContext context;
  const AnsiString file = platform::JoinPath(window->Form().ProgramFolder(), "down.tch");
  ASSERT_TRUE(WriteTutorialFile(steps, {}, context, file).ok);
  settings.TeachDownFile = file;
  window->Form().FirstPaint(false, true);
  EXPECT_EQ(services->Player().TeachSteps(), steps);
  EXPECT_TRUE(services->PlayerWindows().Teacher().isVisible());
  EXPECT_TRUE(settings.TeachDownFile.empty()) << "played once";

  // One that needs a newer program stays for a later start.
  context.buildNo = "9999";
  ASSERT_TRUE(WriteTutorialFile(steps, {}, context, file).ok);
  settings.TeachDownFile = file;
  window->Form().FirstPaint(false, true);
  EXPECT_EQ(settings.TeachDownFile, file);
}

TEST_F(TutorialPlayerMainWindowTest, TheEditorIsReachedFromTheTutorialMenuTheBlockEditorAndTheHook) {
  QAction* item = hlxk::platform::FindMenuAction(*window, "i_teach_edit");
  ASSERT_NE(item, nullptr);
  auto* menu = qobject_cast<QMenu*>(item->parent());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), Q("教学(&J)"_gbk));
  EXPECT_TRUE(BlockEditorDialogs().TutorialWritingOffered());
  item->trigger();
  ASSERT_TRUE(services->TutorialEditorShowing());
  // The main window's offers reach the hook through the installed services.
  Tdlg_teach_edit& e = *services->TeachEditRecorder().Editor();
  e.SB_Arrow->click();
  EXPECT_TRUE(TutorialServices().WaitingForTarget());
  EXPECT_TRUE(TutorialServices().ButtonClick("SpeedButton15"));
  ASSERT_FALSE(e.Model().Steps().Empty());
  EXPECT_EQ(e.Model().Steps()[0], "voice=圆\tarrow=图标-圆"_gbk);
  // The editor mirrors its steps into the program's player.
  EXPECT_EQ(services->Player().TeachSteps().Count(), e.Model().Steps().Count());
  e.close();
  EXPECT_TRUE(BlockEditorDialogs().WriteTutorial());
  EXPECT_TRUE(e.isVisible());
  e.close();
}

}  // namespace
}  // namespace hlxk
