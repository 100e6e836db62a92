// Screen recording on the program's main window: "抓屏生成动画或视频" is in
// the media menu and, where the session cannot record, says so without a
// dialog; a recording's end opens the recorded-frame editor on the
// recording, with its frame list and sound count written.
#include <gtest/gtest.h>

#include "app/main_window_media_fixture.h"
#include "foundation/work_files.h"
#include "media/ui/frame_edit_window.h"
#include "media/ui/screen_record_window.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Runs the main window with its message service swapped for a recording fake, so a test can read
// what the user would have been told. One test triggers the menu command; the others skip real
// capture and hand a finished recording straight to RecordingEnded. The fake is installed after
// the base set-up and replaced before the base teardown, so the platform never keeps a pointer to
// a destroyed member.
class ScreenRecordMainWindow : public testing_support::MainWindowMediaTest {
 protected:
  void SetUp() override {
    MainWindowMediaTest::SetUp();
    platform::SetUi(&fake);
  }
  void TearDown() override {
    // The editor is not modal and can still be showing when a test ends; a test that never opened
    // one gets null here.
    if (Tdlg_scr_gif* editor = ExistingFrameEditor()) editor->hide();
    platform::SetUi(&ui);
    MainWindowMediaTest::TearDown();
  }
  fakes::FakeUiServices fake;
};

TEST_F(ScreenRecordMainWindow, TheCommandSaysWhyThisSessionCannotRecord) {
  QAction* command = Action("G2");
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->text(), Q("抓屏生成动画或视频(&G)"_gbk));
  command->trigger();
  // Exactly one message is asserted first, since reading messages[0] of an empty list would be out
  // of range.
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text, "没有可以录制的屏幕：程序没有在X桌面上运行。"_gbk);
  ASSERT_NE(ScreenRecordWindow(), nullptr);
  EXPECT_FALSE(ScreenRecordWindow()->Recording().Active());
}

TEST_F(ScreenRecordMainWindow, TheEndOpensTheFrameEditorOnTheRecording) {
  TScreenRecordWindow* recorder = ScreenRecordWindow();
  ASSERT_NE(recorder, nullptr);
  const AnsiString folder = recorder->RecordingFolder();
  EXPECT_EQ(folder, Form().TempDir + "\\screenshot");
  ASSERT_TRUE(platform::ForceDirectories(folder));
  for (int i = 0; i < 3; ++i) {
    TBitmap b(24, 16);
    // Greys of 0, 40 and 80 make the three pictures differ.
    b.Canvas->Brush->Color = platform::RGB(40 * i, 40 * i, 40 * i);
    b.Canvas->FillRect({0, 0, 24, 16});
    ASSERT_TRUE(b.SaveToFile(platform::JoinPath(folder, "scr_" + std::to_string(i) + ".bmp")));
  }
  TScreenRecordEnd end;
  end.folder = folder;
  end.frames = 3;
  end.soundCount = 2;  // sound_1.wav was recorded
  recorder->RecordingEnded(end);
  EXPECT_TRUE(fake.messages.empty());
  Tdlg_scr_gif* editor = ExistingFrameEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_FALSE(editor->isModal());
  EXPECT_EQ(editor->Project().Count(), 3);
  EXPECT_EQ(editor->Project().SoundFileCount, 2);
  EXPECT_EQ(ReadTextFile(platform::JoinPath(folder, "base.dat")), "max_record_count=2\r\n");
  // One frame number per line with CRLF endings, matching scr_0 to scr_2.
  EXPECT_EQ(ReadTextFile(platform::JoinPath(folder, "no_list.txt")), "0\r\n1\r\n2\r\n");
}

TEST_F(ScreenRecordMainWindow, ARecordingWithoutPicturesFindsNothing) {
  TScreenRecordEnd end;
  end.folder = ScreenRecordWindow()->RecordingFolder();
  // The folder exists but this test puts no picture in it, so the end is reported with a message.
  ASSERT_TRUE(platform::ForceDirectories(end.folder));
  ScreenRecordWindow()->RecordingEnded(end);
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text, "没有发现内容"_gbk);
}

}  // namespace
}  // namespace hlxk
