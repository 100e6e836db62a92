// The classroom reached from the main window: the tutorial menu's
// "智能教学课堂(&N)", the start choice 智能教学, the start argument teach with
// the tutor's greeting, and the tutorial a lesson download left pending;
// lessons come from a service on 127.0.0.1 and open in a fake player.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "app/tutorials/tutorial_window_fixture.h"
#include "media/local_web_service.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_lesson_player.h"
#include "support/modal_answers.h"
#include "tutorials/ui/lesson_window.h"
#include "tutorials/ui/send_teach_dialog.h"
#include "tutorials/ui/tutorial_window_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Runs the classroom, the start paths into it and the receiving of a tutorial from end to end,
// with no outside network and no real player. The fixture's local service answers the few paths
// the windows ask for, and the fake player records what it is told to open or say. Modal windows
// are answered by callbacks set up before the action that opens them. Each test then compares the
// player's records, and where it matters the settings, with what the service sent.
class LessonsMainWindowTest : public testing_support::TutorialWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    // One handler takes each GET and chooses by path, so a wrongly built address ends in the 404
    // branch and the test fails for want of its content. The lists are sent in GBK.
    service.server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      if (req.path == "/hl/study/list.txt") res.set_content("画画=art/list.txt;ico=3;class=A;end=1\r\n"_gbk, "text/plain");
      else if (req.path == "/hl/study/art/list.txt") res.set_content("小猫=cat.tzp;doc=猫\r\n"_gbk, "text/plain");
      else if (req.path == "/hl/study/art/cat.tzp") res.set_content("the lesson's tutorial", "text/plain");
      else if (req.path == "/hl/01/downfilename_t.php" && req.get_param_value("id") == "9")
        res.set_content("path=t\r\nfile=sent.tzp\r\n", "text/plain");
      else if (req.path == "/hl/t/sent.tzp") res.set_content("a sent tutorial", "text/plain");
      else if (req.path == "/hl/01/deldir_t.php") res.set_content("", "text/plain");
      else res.status = 404;
    });
    ASSERT_TRUE(service.Start());
    ShowWithTutorials();
    // Must follow ShowWithTutorials: services is used here and has to exist by then.
    services->SetTutorialPlayer(&player);
  }
  // Searches the menus of the menu bar one level deep, by object name; an item inside a submenu is
  // not found. Null means no such item, which the tests assert against before using it.
  QAction* MenuItem(const char* name) {
    for (QAction* top : window->menuBar()->actions())
      if (top->menu() != nullptr)
        for (QAction* a : top->menu()->actions())
          if (a->objectName() == QLatin1String(name)) return a;
    return nullptr;
  }
  QAction* LessonsItem() { return MenuItem("I_net_teach"); }
  // The lesson window's answer: its first lesson chosen with "确定".
  static void ChooseFirstLesson(QWidget* modal) {
    auto* study = qobject_cast<Tdlg_study*>(modal);
    ASSERT_NE(study, nullptr);
    EXPECT_EQ(study->CourseCount(), 1);
    // The path joins the course's folder with the lesson's file: the course points to art/list.txt
    // and its first lesson is cat.tzp, giving art/cat.tzp.
    EXPECT_EQ(study->SelectedLessonPath(), "art/cat.tzp");
    study->sbOk->click();
  }

  testing_media::LocalWebService service;
  fakes::FakeLessonPlayer player;
};

TEST_F(LessonsMainWindowTest, TheMenuOpensTheClassroomAndStartsTheChosenLesson) {
  QAction* item = LessonsItem();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), Q("智能教学课堂(&N)"_gbk));
  // Set up before the trigger, because the modal window opens and closes inside that call;
  // afterwards the answer can only be counted.
  testing_support::ModalAnswers answers({ChooseFirstLesson});
  item->trigger();
  EXPECT_EQ(answers.answered, 1);
  EXPECT_EQ(player.lessonModes, 1);
  ASSERT_EQ(player.opened.size(), 1u);
  // The bytes come from the player's own record, taken while the file still existed; the path
  // alone would be no use after the deletion checked next.
  EXPECT_EQ(player.openedBytes[0], "the lesson's tutorial");
  EXPECT_FALSE(platform::FileExists(player.opened[0])) << "the downloaded lesson is deleted after opening";
  EXPECT_TRUE(player.spoken.empty()) << "no greeting from the menu";
}

TEST_F(LessonsMainWindowTest, TheStartChoiceOpensTheClassroom) {
  TForm1& form = window->Form();
  form.StartIdx = kStartClassroom;
  testing_support::ModalAnswers answers({[](QWidget* modal) {
    ASSERT_NE(qobject_cast<Tdlg_study*>(modal), nullptr);
    // Closing without a choice must leave the player with nothing opened.
    qobject_cast<QDialog*>(modal)->reject();
  }});
  form.RunStartChoice();
  EXPECT_EQ(answers.answered, 1);
  EXPECT_TRUE(player.opened.empty());
}

TEST_F(LessonsMainWindowTest, TheTeachArgumentGreetsInTheClassroom) {
  testing_support::ModalAnswers answers({[this](QWidget* modal) {
    auto* study = qobject_cast<Tdlg_study*>(modal);
    ASSERT_NE(study, nullptr);
    // The greeting starts 300 ms after the window shows.
    QTimer::singleShot(800, study, [study] { study->reject(); });
  }});
  EXPECT_FALSE(window->Form().FirstPaint(true, false));
  EXPECT_EQ(answers.answered, 1);
  ASSERT_EQ(player.numbers.size(), 1u);
  EXPECT_EQ(player.numbers[0], -102);
  EXPECT_TRUE(player.introduced);
}

TEST_F(LessonsMainWindowTest, APendingTutorialOpensAtTheFirstPaint) {
  // Only the path is compared, so no such file has to exist: the fake player notes the name it was
  // given.
  settings.TeachDownFile = "D:\\temp\\study\\art_cat.tzp";
  player.needsNewer = true;
  EXPECT_FALSE(window->Form().FirstPaint(false, true));
  ASSERT_EQ(player.opened.size(), 1u);
  EXPECT_EQ(player.opened[0], "D:\\temp\\study\\art_cat.tzp");
  // A player that is too old for the tutorial must not lose it. The setting survives the first
  // paint while needsNewer is true, and the second paint opens the same path and clears it.
  EXPECT_EQ(settings.TeachDownFile, "D:\\temp\\study\\art_cat.tzp") << "still needs the update";
  player.needsNewer = false;
  EXPECT_FALSE(window->Form().FirstPaint(false, true));
  EXPECT_EQ(settings.TeachDownFile, "") << "opened: the setting is cleared";
}

TEST_F(LessonsMainWindowTest, AReceivedTutorialIsOpened) {
  // The service answers the file name request for id 9 alone; another user id would get a 404 and
  // nothing would be opened.
  settings.UserId = "9";
  QAction* send = MenuItem("i_send_lesson");
  ASSERT_NE(send, nullptr);
  EXPECT_EQ(send->text(), Q("发送教程(&S)"_gbk));
  QAction* receive = MenuItem("I_recv");
  ASSERT_NE(receive, nullptr);
  EXPECT_EQ(receive->text(), Q("接收教程(&R)"_gbk));
  testing_support::ModalAnswers answers({[](QWidget* modal) {
    auto* dialog = qobject_cast<Tdlg_send_teach*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->Timer1->isActive());
    // Polls at once instead of waiting for the running timer. The answer path=t and file=sent.tzp
    // leads to /hl/t/sent.tzp, whose content the player must receive.
    dialog->Poll();
  }});
  receive->trigger();
  EXPECT_EQ(answers.answered, 1);
  ASSERT_EQ(player.opened.size(), 1u);
  EXPECT_EQ(player.openedBytes[0], "a sent tutorial");
}

}  // namespace
}  // namespace hlxk
