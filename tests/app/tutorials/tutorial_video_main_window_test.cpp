// A tutorial filmed from the real main window: "编写教程(&E)" opens the
// editor, the tutor's menu then offers the video items, and
// "全部生成视频-无语音" films the steps between the cover window and the
// placard on the paper into the tutorial's MP4.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>

#include "app/tutorials/tutorial_window_fixture.h"
#include "foundation/program_switches.h"
#include "foundation/ui/form_lookup.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/video_facts.h"
#include "tutorials/ui/teach_edit_window.h"
#include "tutorials/ui/tutor_window.h"
#include "tutorials/ui/tutorial_player_windows.h"
#include "tutorials/ui/tutorial_window_services.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Films one short tutorial through the menu and measures the result. The menu is inspected twice,
// before and after the editor exists, because the video item's visibility depends on it. The
// steps, speed and cover text go into the editor's model, which is saved as lesson.tch before
// filming, and the film is then read from lesson.mp4 in the same folder. Filming runs on the event
// loop, so the test pumps events until TutorialRecording drops.
class TutorialVideoMainWindowTest : public testing_support::AnsweredTutorialWindowFixture {
 protected:
  static QAction* Item(QMenu* menu, const char* text) {
    for (QAction* a : menu->actions())
      if (a->text() == QString::fromUtf8(text)) return a;
    return nullptr;
  }
};

TEST_F(TutorialVideoMainWindowTest, TheTutorsMenuFilmsTheEditorsTutorial) {
  if (!testing_support::HaveFfprobe()) GTEST_SKIP() << "no ffmpeg";
  Tdlg_teacher& teacher = services->PlayerWindows().Teacher();
  Q_EMIT teacher.PopupMenu1()->aboutToShow();
  ASSERT_NE(Item(teacher.PopupMenu1(), "全部生成视频-无语音"), nullptr);
  EXPECT_FALSE(Item(teacher.PopupMenu1(), "全部生成视频-无语音")->isVisible()) << "no editor yet";

  hlxk::platform::FindMenuAction(*window, "i_teach_edit")->trigger();
  Tdlg_teach_edit& editor = *services->TeachEditRecorder().Editor();
  editor.Model().SetSteps(TStringList(platform::Utf8ToGbk("voice=先点画笔\tarrow=图标-画笔\r\nvoice=画好了")));
  editor.Model().Settings().speed = 500;
  editor.Model().Settings().coverText = "第一课"_gbk;
  const AnsiString tutorial = platform::JoinPath(platform::ProgramFolderModelPath(), "lesson.tch");
  ASSERT_TRUE(editor.Model().Save(tutorial, {}).ok);

  Q_EMIT teacher.PopupMenu1()->aboutToShow();
  QAction* whole = Item(teacher.PopupMenu1(), "全部生成视频-无语音");
  ASSERT_TRUE(whole->isVisible());
  // Queued before the trigger, because the closing question is asked while the loop below is
  // handling events.
  fakeUi.answers.push_back(platform::kIdNo);  // "生成完毕,压缩码？"
  whole->trigger();
  EXPECT_FALSE(editor.isVisible()) << "the editor makes way";
  QElapsedTimer t;
  // The 60 second cap turns a recording that hangs into a failed assertion instead of an endless
  // test.
  t.start();
  while (TutorialRecording && t.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_FALSE(TutorialRecording);
  EXPECT_TRUE(editor.isVisible());
  ASSERT_FALSE(fakeUi.messages.empty());
  EXPECT_EQ(fakeUi.messages.back().text, "生成完毕,压缩码？"_gbk);
  bool coverShown = false, coverMade = false;
  // Two flags are kept, so a cover that was never created cannot pass as one that was closed.
  for (QObject* form : ApplicationForms())
    if (HasClassName(form, "Tdlg_cover")) {
      coverMade = true;
      coverShown = qobject_cast<QWidget*>(form)->isVisible();
    }
  EXPECT_TRUE(coverMade);
  EXPECT_FALSE(coverShown) << "the cover closes after its clip";

  // The cover (2 s), two steps of half a second, the placard (3 s).
  const testing_support::TVideoFacts facts = testing_support::VideoFactsOf(
      platform::ModelToQPath(platform::JoinPath(platform::ProgramFolderModelPath(), "lesson.mp4")));
  EXPECT_TRUE(testing_support::IsProgramFormat(facts)) << facts;
  // 2 + 2 * 0.5 + 3 = 6 seconds. The tolerance is below one step's 0.5 s, so a film lacking a step
  // fails.
  EXPECT_NEAR(facts.seconds, 6.0, 0.4) << facts;
  editor.close();
}

}  // namespace
}  // namespace hlxk
