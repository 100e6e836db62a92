// The tutor window: its menu, the poll that gives "点我" back, the menu
// requests handing their replies to the pointer, continuous mode and the
// small form.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "platform/data_folder.h"
#include "platform/qt_text.h"
#include "support/fake_main_display.h"
#include "support/fake_open_document.h"
#include "support/fake_tutorial_player.h"
#include "support/fake_work_folders.h"
#include "support/scoped_home.h"
#include "tutorials/teach_control.h"
#include "tutorials/ui/tutor_window.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Joins the real player, control and tutor window over fakes. Members are built in the order they
// are declared and hold references to earlier ones, so home stays first and teacher last;
// reordering them would hand out objects not yet constructed.
class TutorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TStringList steps;
    for (const char* line : {"voice=一\tarrow=图标-画笔", "voice=二\tarrow=图标-画笔", "voice=三"})
      steps.Add(platform::Utf8ToGbk(line));
    // Three steps with position 0, so nothing has been played when a test begins.
    player.SetTeachSteps(steps, 0);
  }
  // Captions must match in full, including the "&" shortcut. Null is returned when none does, and
  // several callers use the result unchecked.
  QAction* Item(QMenu* menu, const char* text) {
    for (QAction* a : menu->actions())
      if (a->text() == QString::fromUtf8(text)) return a;
    return nullptr;
  }
  testing_support::ScopedHome home;
  fakes::FakeWorkFolders folders{platform::ProgramFolderModelPath()};
  fakes::FakeOpenDocument document;
  fakes::FakeMainDisplay display;
  fakes::FakeHost host;
  fakes::FakeWindows windows;
  fakes::FakeVoice voice;
  fakes::FakeTargets targets;
  fakes::FakePointer pointer;
  TTutorialPlayer player{host, display, document, folders, windows, voice};
  TTeachControl control{player, targets};
  Tdlg_teacher teacher{control, player, pointer};
};

TEST_F(TutorWindowTest, TheMenuInItsOrder) {
  EXPECT_EQ(teacher.windowTitle(), Q("趣画老师"_gbk));
  EXPECT_EQ(teacher.Label1()->text(), Q("点我"_gbk));
  QStringList captions;
  // Separators have no caption and are skipped, so the check covers the order of the items and not
  // their grouping.
  for (QAction* a : teacher.PopupMenu1()->actions())
    if (!a->isSeparator()) captions << a->text();
  EXPECT_EQ(captions, QStringList({"重听(&R)", "从头开始(&B)", "上一句(&L)", "上三句(&T)", "上五句(&F)", "连续(&S)",
                                   "连续间隔", "选择语音", "关闭语音(&V)", "显示封面", "关闭(&C)"}));
  QAction* delays = Item(teacher.PopupMenu1(), "连续间隔");
  ASSERT_NE(delays, nullptr);
  ASSERT_EQ(delays->menu()->actions().size(), 6);
  // The sixth and last entry of the submenu sets the delay to 5000.
  delays->menu()->actions()[5]->trigger();
  EXPECT_EQ(teacher.ContinuousDelay(), 5000);
  Item(teacher.PopupMenu1(), "关闭语音(&V)")->trigger();
  EXPECT_TRUE(player.TutorVoiceOff());
  Item(teacher.PopupMenu1(), "显示封面")->trigger();
  EXPECT_EQ(windows.calls.back(), "cover") << "the cover shown, its text not required";
}

// The step items are greyed while they have no step to play: without a
// tutorial all of them; going back n sentences only with n sentences behind
// the last one played.
TEST_F(TutorWindowTest, TheStepItemsAreGreyedWithoutAStepToPlay) {
  QMenu* menu = teacher.PopupMenu1();
  const auto offered = [&] {
    // The enabled states are refreshed by this signal, so it is sent before they are read.
    Q_EMIT menu->aboutToShow();
    QStringList on;
    for (const char* text : {"重听(&R)", "从头开始(&B)", "上一句(&L)", "上三句(&T)", "上五句(&F)"})
      if (Item(menu, text)->isEnabled()) on << QString::fromUtf8(text);
    Q_EMIT menu->aboutToHide();
    return on;
  };
  // The position counts the next step, so 3 means the last one played has two behind it: enough to
  // go back one sentence, not three or five.
  player.SetTeachStep(3);  // all three played
  EXPECT_EQ(offered(), QStringList({"重听(&R)", "从头开始(&B)", "上一句(&L)"}));
  player.SetTeachStep(1);  // the first one played: nothing behind it
  EXPECT_EQ(offered(), QStringList({"重听(&R)", "从头开始(&B)"}));
  // With no steps even replay and restart have nothing to play, and all five items are greyed.
  player.SetTeachSteps({}, 0);
  EXPECT_TRUE(offered().isEmpty());
}

TEST_F(TutorWindowTest, TheNextClickAndThePollGiveTheLabelBack) {
  // The request greys the label at once and passes its reply to the pointer, but the step itself
  // runs only in CarryOut. The poll tick after that sees it done and gives the label back.
  teacher.RequestNextStep();
  EXPECT_FALSE(teacher.Label1()->isEnabled());
  EXPECT_EQ(pointer.results, (std::vector<AnsiString>{"120,40"}));
  control.CarryOut();
  teacher.PollTick();
  EXPECT_TRUE(teacher.Label1()->isEnabled()) << "the step is done";
  EXPECT_FALSE(teacher.Polling());

  // A step that never finishes: after 500 ticks "点我" comes back anyway.
  teacher.RequestNextStep();
  // A player that is not ready keeps the step unfinished, so only the tick limit can bring the
  // label back.
  player.readyState = 0;
  // The limit is exact: after 500 ticks the label is still greyed, and tick 501 enables it.
  for (int i = 0; i < 500; ++i) teacher.PollTick();
  EXPECT_FALSE(teacher.Label1()->isEnabled());
  teacher.PollTick();
  EXPECT_TRUE(teacher.Label1()->isEnabled());
}

TEST_F(TutorWindowTest, MenuRequestsStartThePollAndPassTheirReplies) {
  // Plays the first step without the menu, so that replay has a step to repeat.
  control.TeachControlRequest("/teach_do", {});
  control.CarryOut();
  Item(teacher.PopupMenu1(), "重听(&R)")->trigger();
  EXPECT_EQ(pointer.hides, 1) << "the arrow goes first";
  EXPECT_TRUE(teacher.Polling());
  EXPECT_EQ(pointer.results.back(), "120,40");
  control.CarryOut();
  // Replaying repeats step 0 and leaves the position at 1 instead of moving on to 2.
  EXPECT_EQ(player.TeachStep(), 1);
  Item(teacher.PopupMenu1(), "从头开始(&B)")->trigger();
  // Restarting answers "OK" where a replayed step answers with a pair of numbers, and the pointer
  // receives either as it is.
  EXPECT_EQ(pointer.results.back(), "OK");
  control.CarryOut();
  // Restarting goes back to step 0 and plays it, so the position ends at 1 again.
  EXPECT_EQ(player.TeachStep(), 1);
  EXPECT_EQ(voice.played.back(), "teach_0.wav");
}

TEST_F(TutorWindowTest, ContinuousModeAndTheSmallForm) {
  teacher.SetContinuous(true);
  EXPECT_TRUE(teacher.Continuous());
  EXPECT_TRUE(teacher.Label1()->isHidden());
  // Continuous mode raises this player setting to 10, and leaving the mode puts it back to 0.
  EXPECT_EQ(player.notDraggedWarnings, 10);
  teacher.SetContinuous(false);
  EXPECT_FALSE(teacher.Label1()->isHidden());
  EXPECT_EQ(player.notDraggedWarnings, 0);

  teacher.MakeSmall();
  EXPECT_TRUE(teacher.Small());
  EXPECT_EQ(teacher.height(), 56);
  auto* close = teacher.findChild<QToolButton*>(QStringLiteral("SB_Close"));
  auto* small = teacher.findChild<QToolButton*>(QStringLiteral("SB_MinWin"));
  ASSERT_NE(close, nullptr);
  ASSERT_NE(small, nullptr);
  // isHidden tells whether a button was hidden itself, which works although the tutor window is
  // never shown here; isVisible would be false for both. In the small form the close button stays
  // and the shrink button goes.
  EXPECT_FALSE(close->isHidden());
  EXPECT_TRUE(small->isHidden());
  EXPECT_EQ(close->toolTip(), Q("关闭"_gbk));
}

}  // namespace
}  // namespace hlxk
