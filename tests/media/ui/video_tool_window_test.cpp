// The video tool window's overlay operations as the user reaches them: the
// entry buttons open the editor over the browser in place of the operation
// columns, "确定" runs the mode's command and reports its file, "取消" only
// closes; the file menu's "关闭(&X)" closes the window.
#include "media/ui/video_edit_window.h"
#include "media/ui/video_tool_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "editor/scoped_data_folder.h"
#include "foundation/ffmpeg_test_support.h"
#include "media/ui/video_overlay_editor.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Runs the tool window on a real one-second clip made by ffmpeg and clicks its buttons by object
// name. An entry button shows the overlay editor in place of the operation panel; OK runs the
// command and leaves a new file beside the clip, which the tests look for on disk, and Cancel
// leaves none. Where ffmpeg is not installed, SetUp skips the test before a window is made. The
// picture for a watermark is asked through the fake services, whose answer has to be set before
// the click.
class VideoToolWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
    program = platform::ProgramFolderModelPath();
    clip = program + "\\clip.mp4";
    // MakeClip returns an empty text on success; anything else is shown by the failed check. One
    // second at 10 frames a second gives 10 frames of 64x48.
    ASSERT_EQ(testing_ffmpeg::MakeClip(program, clip,
                                       {"-f", "lavfi", "-i", "testsrc=size=64x48:rate=10", "-t", "1",
                                        "-pix_fmt", "yuv420p"}),
              "");
    window = std::make_unique<Tdlg_video_cut>(program, program + "\\temp");
    window->resize(800, 500);
    // The window must be on screen, because isVisible() is false for a child of a hidden window
    // and the tests rely on it.
    window->show();
    window->OpenFile(clip);
  }
  // The name is the widget's object name. findChild gives null when there is no such button, and
  // callers click the result directly.
  QPushButton* Button(const char* name) { return window->findChild<QPushButton*>(name); }
  // Declared first, so it is in force before SetUp asks for the program folder, and it is undone
  // last, after the window is destroyed.
  testing_support::ScopedDataFolder home;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  AnsiString program, clip;
  std::unique_ptr<Tdlg_video_cut> window;
};

TEST_F(VideoToolWindowTest, CropOpensTheEditorAndOkMakesTheFile) {
  Button("BnCrop")->click();
  ASSERT_TRUE(window->Overlay->isVisible());
  EXPECT_FALSE(window->Pn->isVisible()) << "no other operation can start";
  EXPECT_FALSE(window->Overlay->PnTxt->isVisible());
  // A filled rectangle means that the editor already has the picture laid out; the selection below
  // is worked out from it.
  EXPECT_GT(window->Overlay->Overlay().FrameRect.right, 0);
  Button("BnCrop")->click();  // hidden button, and a second opening does nothing
  TVideoOverlay& o = window->Overlay->Overlay();
  const TRect f = o.FrameRect;
  // Cuts a quarter off the left and the right and keeps the full height: a frame from 0 to 400
  // gives a selection from 100 to 300. It is derived from FrameRect because the selection is in
  // the editor's coordinates, not in video pixels.
  o.Selection = {f.left + (f.right - f.left) / 4, f.top, f.right - (f.right - f.left) / 4, f.bottom};
  window->Overlay->findChild<QPushButton*>("BnOverlayOk")->click();
  EXPECT_FALSE(window->Overlay->isVisible());
  EXPECT_TRUE(window->Pn->isVisible() && window->Pn1->isVisible());
  const AnsiString made = program + "\\clip_size_cut.mp4";
  EXPECT_TRUE(platform::FileExists(made));
  EXPECT_EQ(window->LastResult, made);
  EXPECT_TRUE(window->Lab_File->text().contains("clip_size_cut.mp4"));
}

TEST_F(VideoToolWindowTest, SubtitleBarAndCancel) {
  Button("BnSubtitle")->click();
  ASSERT_TRUE(window->Overlay->isVisible());
  EXPECT_TRUE(window->Overlay->PnTxt->isVisible());
  EXPECT_EQ(window->Overlay->EdTxt->text(), Q("输入字幕"_gbk));
  // The prompt is real subtitle text, not just a hint in the field: the overlay holds it from the
  // start, and later edits replace it there.
  EXPECT_EQ(window->Overlay->Overlay().SubtitleText, "输入字幕"_gbk);
  window->Overlay->EdTxt->setText("abc");
  EXPECT_EQ(window->Overlay->Overlay().SubtitleText, "abc");
  window->Overlay->findChild<QPushButton*>("BnFontBigger")->click();
  EXPECT_EQ(window->Overlay->Overlay().SubtitleSize, 21);
  window->Overlay->findChild<QPushButton*>("BnFont")->click();
  EXPECT_TRUE(window->Overlay->PnColor->isVisible());
  window->Overlay->CheckBold->setChecked(true);
  EXPECT_TRUE(window->Overlay->Overlay().SubtitleBold);
  window->Overlay->findChild<QPushButton*>("BnOverlayCancel")->click();
  EXPECT_FALSE(window->Overlay->isVisible());
  EXPECT_FALSE(platform::FileExists(program + "\\clip_pr_txt.mp4")) << "取消 runs nothing";

  // A watermark whose picture is cancelled opens nothing.
  ui.fileNames = {""};
  // An empty file name is how the fake reports a cancelled file question.
  Button("BnWatermark")->click();
  EXPECT_FALSE(window->Overlay->isVisible());
  const AnsiString mark = program + "\\mark.png";
  QImage red(8, 8, QImage::Format_RGB32);
  red.fill(Qt::red);
  // The picture has to be on disk, since OK below really runs the watermark command with it.
  ASSERT_TRUE(red.save(platform::ModelToQPath(mark)));
  ui.fileNames = {mark};
  Button("BnWatermark")->click();
  ASSERT_TRUE(window->Overlay->isVisible());
  // The same editor had the text bar open for the subtitle before, so opening it for a watermark
  // must hide the bar again.
  EXPECT_FALSE(window->Overlay->PnTxt->isVisible());
  window->Overlay->findChild<QPushButton*>("BnOverlayOk")->click();
  EXPECT_TRUE(platform::FileExists(program + "\\clip_pr.mp4"));
}

TEST_F(VideoToolWindowTest, FileMenuClosesWithItsShortcut) {
  QAction* close = window->Menu->findChild<QAction*>("N_Close");
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X));
  ASSERT_NE(window->Menu->findChild<QAction*>("N_Open"), nullptr);
  close->trigger();
  EXPECT_FALSE(window->isVisible());
}

TEST_F(VideoToolWindowTest, VideoEditOpensTheEditorOnTheVideosFrames) {
  Button("BnVideoEdit")->click();
  // Asked for with the tool window's own folders after the click, this hands back the window that
  // the button opened, which is why it is already visible.
  Tdlg_video_edit& editor = VideoEditWindow(program, program + "\\temp");
  EXPECT_TRUE(editor.isVisible());
  EXPECT_TRUE(platform::DirectoryExists(program + "\\clip_vedit")) << "the frames go beside the video";
  EXPECT_FALSE(editor.Edit().Frames.Empty());
  // The editor is no member of the fixture, so it would stay open after the test if it were not
  // closed here.
  editor.close();
}

}  // namespace
}  // namespace hlxk
