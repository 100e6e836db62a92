// The main window's screen recording command: its options dialog, the
// refusal where the session cannot record (before any dialog, nothing
// touched), and what the user is told when a recording ends.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QWidget>

#include "media/ui/screen_record_window.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"
#include "support/fake_work_folders.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Checks the screen recording command without recording anything. The first test drives the
// options dialog alone and reads its check boxes back through Options(). The fixture tests work on
// one recorder: one calls AskScreenCapture and expects a refusal, the other hands finished
// TScreenRecordEnd values straight to RecordingEnded. What the user would be told is read from the
// messages list of the fake UI services, which each case clears first.
TEST(ScreenRecordOptions, DefaultsAndTheRingsFollowThePointer) {
  Tdlg_scr_gif_dlg dialog;
  EXPECT_EQ(dialog.windowTitle(), Q("抓屏选项"_gbk));
  EXPECT_FALSE(dialog.CB_Mouse->isChecked());
  EXPECT_TRUE(dialog.CB_Circle->isChecked());
  EXPECT_FALSE(dialog.CB_Record->isChecked());
  EXPECT_TRUE(dialog.CB->isChecked());
  // isVisible() is false for every child of a hidden window, so the dialog must be shown before
  // the ring box's own state can be told.
  dialog.show();
  EXPECT_FALSE(dialog.CB_Circle->isVisible());
  dialog.CB_Mouse->setChecked(true);
  EXPECT_TRUE(dialog.CB_Circle->isVisible());
  dialog.CB_Record->setChecked(true);
  dialog.CB_Circle->setChecked(false);
  const TScreenRecordOptions o = dialog.Options();
  EXPECT_TRUE(o.recordMouse);
  EXPECT_FALSE(o.clickCircles);
  EXPECT_TRUE(o.recordSound);
  dialog.CB_Mouse->setChecked(false);
  EXPECT_FALSE(dialog.CB_Circle->isVisible());
}

// Members are built in this order and destroyed in reverse: folders needs the path of data, and
// recorder needs folders and window, so recorder stays last.
class ScreenRecordWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(data.isValid()); }
  QTemporaryDir data;
  fakes::FakeWorkFolders folders{platform::QPathToModel(data.path())};
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  QWidget window;
  TScreenRecordWindow recorder{folders, &window};
};

// The tests run without a desktop: the command says so and asks nothing.
TEST_F(ScreenRecordWindowTest, ASessionThatCannotRecordIsToldBeforeTheOptions) {
  ASSERT_TRUE(platform::ForceDirectories(recorder.RecordingFolder()));
  const AnsiString last = platform::JoinPath(recorder.RecordingFolder(), "scr_0.bmp");
  // Stands in for an earlier recording; finding it afterwards shows that the refusal came before
  // the folder was emptied.
  ASSERT_TRUE(platform::WriteWholeFile(last, "last recording").ok);
  // Starts as true so that the false expected below can only come from the call.
  bool hide = true;
  EXPECT_FALSE(recorder.AskScreenCapture(hide));
  EXPECT_FALSE(hide);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "没有可以录制的屏幕：程序没有在X桌面上运行。"_gbk);
  EXPECT_FALSE(recorder.Recording().Active());
  EXPECT_TRUE(platform::FileExists(last));
  EXPECT_EQ(ScreenRecordWindow(), &recorder);
}

TEST_F(ScreenRecordWindowTest, TheEndTellsWhatHappened) {
  struct Case {
    AnsiString problem;
    bool soundMissing;
    int frames;
    std::vector<AnsiString> told;  // the start of each message
  } cases[] = {
      {{}, false, 0, {"没有发现内容"_gbk}},
      {{}, false, 12, {"抓屏完成，共 12 幅画面"_gbk}},
      {"磁盘空间不足"_gbk, false, 5, {"抓屏已停止：磁盘空间不足。已经录下的画面都保留着。"_gbk, "抓屏完成，共 5"_gbk}},
      {{}, true, 3, {"没有可用的录音设备，这次抓屏没有录到声音。"_gbk, "抓屏完成，共 3"_gbk}},
  };
  for (const Case& c : cases) {
    ui.messages.clear();
    TScreenRecordEnd end;
    end.folder = recorder.RecordingFolder();
    end.frames = c.frames;
    end.problem = c.problem;
    end.soundMissing = c.soundMissing;
    recorder.RecordingEnded(end);
    ASSERT_EQ(ui.messages.size(), c.told.size()) << c.frames;
    for (size_t i = 0; i < c.told.size(); ++i) {
      // Compares only as many characters as the expected start has, so the third case accepts any
      // ending after "共 5"; order matters, the problem comes before the summary.
      EXPECT_EQ(ui.messages[i].text.substr(0, c.told[i].size()), c.told[i]) << c.frames << " " << i;
      EXPECT_EQ(ui.messages[i].caption, "提示"_gbk);
    }
  }
}

}  // namespace
}  // namespace hlxk
