// The recorded-frame editor as the user reaches it: from the media menu on
// the last screen recording, driven by its buttons and mouse, and writing a
// GIF under the name the save question gives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>
#include <vector>

#include "blockeditor/block_editor_dialogs.h"
#include "blockeditor/ui/block_editor_window_services.h"
#include "blockeditor/ui/program_graph_window.h"

#include "editor/main_window_model.h"
#include "foundation/work_files.h"
#include "app/main_window_media_fixture.h"
#include "media/ui/frame_edit_window.h"
#include "shapes/gif_image.h"
#include "support/fake_ui_services.h"
#include "support/video_facts.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Drives the recorded-frame editor from the outside: frames are written as numbered bitmaps, or
// come from a video, the editor is opened by a menu action or by the block editor's dialog, and
// the outcome is read from the window, its frame project and the files on disk. Messages and file
// questions go to a scripted fake, whose file answers must be queued before the click that asks.
// The tests do not own the editor; they fetch it with ExistingFrameEditor() after opening, as it
// can be null.
class FrameEditorWindow : public testing_support::MainWindowMediaTest {
 protected:
  void SetUp() override {
    MainWindowMediaTest::SetUp();
    // Comes after the base SetUp(), which installs ui itself and would overwrite the fake. Only
    // the global services change here; the main window was built with ui.
    platform::SetUi(&fake);
    recording = Form().TempDir + "\\screenshot";
    ASSERT_TRUE(platform::ForceDirectories(recording));
  }
  void TearDown() override {
    // A test that fails halfway can leave the editor showing, so it is hidden while the main
    // window and the media services still exist.
    if (Tdlg_scr_gif* editor = ExistingFrameEditor()) editor->hide();
    // The fake is a member of this class and goes before the base's members do; with ui back in
    // place the window is taken down under the services it was built with.
    platform::SetUi(&ui);
    MainWindowMediaTest::TearDown();
  }
  // Frames 0 … n-1 of 41 x 31 pixels, frame i of grey 10 i.
  void Record(int n) {
    // 10 * i fits a colour byte up to frame 25 (grey 250), so a test that compares greys must stay
    // within 26 frames. The 300-frame test only counts thumbnails.
    for (int i = 0; i < n; ++i) {
      // Both sides are odd, so an uncropped frame can never pass for an even crop.
      TBitmap b(41, 31);
      b.Canvas->Brush->Color = platform::RGB(10 * i, 10 * i, 10 * i);
      b.Canvas->FillRect({0, 0, 41, 31});
      // A failing ASSERT_ leaves this helper only; the calling test runs on with fewer frames.
      ASSERT_TRUE(b.SaveToFile(recording + "\\scr_" + std::to_string(i) + ".bmp"));
    }
  }
  QPushButton* Button(Tdlg_scr_gif& w, const char* name) {
    return w.findChild<QPushButton*>(QString::fromLatin1(name));
  }
  QWidget* Paper(Tdlg_scr_gif& w) { return w.findChild<QWidget*>(QStringLiteral("PaintBox1")); }
  // The paper's popup items as it opens: enabled or greyed.
  static std::vector<bool> PopupEnabled(Tdlg_scr_gif& w) {
    // Emitting the signal by hand runs the handlers that grey the items without a menu coming up
    // on the screen; aboutToHide below completes the pair.
    Q_EMIT w.PopupMenu->aboutToShow();
    std::vector<bool> enabled;
    for (QAction* a : w.PopupMenu->actions()) enabled.push_back(a->isEnabled());
    Q_EMIT w.PopupMenu->aboutToHide();
    return enabled;
  }

  fakes::FakeUiServices fake;
  AnsiString recording;
};

TEST_F(FrameEditorWindow, ReplayOfAnEmptyRecordingSaysSo) {
  Action("Q_ScreenReplay")->trigger();
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text, "没有发现内容"_gbk);
  // The editor object exists after the command, but its window was not shown.
  EXPECT_EQ(MediaServices().TracingWindowState(), TMediaServices::kTracingHidden);
  // Without a frame the paper's popup offers only the size choice.
  Tdlg_scr_gif* editor = ExistingFrameEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(PopupEnabled(*editor), (std::vector<bool>{false, true, false}));
}

TEST_F(FrameEditorWindow, ReplayCutCropAndGif) {
  Record(20);
  Action("Q_ScreenReplay")->trigger();
  Tdlg_scr_gif* editor = ExistingFrameEditor();
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->isVisible());
  EXPECT_EQ(MediaServices().TracingWindowState(), TMediaServices::kTracingVisible);
  EXPECT_TRUE(Form().PnScr.visible) << "the show-and-hide button of the main window";
  EXPECT_EQ(editor->Lab_info->text(), QStringLiteral("00:02"));
  // The label counts from 1, while the markers S and E of the project count from 0: three steps
  // on, S is 3.
  EXPECT_EQ(editor->Lab_InfoB->text(), QStringLiteral("1/20"));
  EXPECT_EQ(PopupEnabled(*editor), (std::vector<bool>{true, true, true})) << "保存为图片文件, 按原图尺寸显示, 复制";
  TFrameProject& p = editor->Project();

  // Three steps of the start marker, then the front cut.
  for (int i = 0; i < 3; ++i) Button(*editor, "BnNext")->click();
  EXPECT_EQ(p.S, 3);
  Button(*editor, "BnCutFront")->click();
  // Frames 0, 1 and 2 lie before the marker and go: 20 - 3 = 17. The list entries keep their
  // recorded numbers, so the first one is now "3".
  EXPECT_EQ(p.Count(), 17);
  EXPECT_EQ(p.FrameList[0], "3");

  // A rubber band over the paper makes a selection; the crop is even.
  QWidget* paper = Paper(*editor);
  ASSERT_NE(paper, nullptr);
  // The corners are taken as tenths of the paper, so the drag stays inside it whatever size the
  // window gives it.
  const QPoint a(paper->width() / 10, paper->height() / 10), b(paper->width() * 9 / 10, paper->height() * 9 / 10);
  QTest::mousePress(paper, Qt::LeftButton, {}, a);
  // While dragging, a move has no button of its own (NoButton) but the left one among those held.
  // It is sent straight to the paper, so the real cursor does not matter.
  QMouseEvent move(QEvent::MouseMove, b, paper->mapToGlobal(b), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(paper, &move);
  QTest::mouseRelease(paper, Qt::LeftButton, {}, b);
  ASSERT_TRUE(editor->SelectionOn());
  EXPECT_TRUE(editor->BnPolygon->isEnabled());
  Button(*editor, "BnPolygon")->click();
  EXPECT_EQ(editor->Polygon().size(), 8u);
  Button(*editor, "BnPolygon")->click();  // back to the rectangle
  EXPECT_TRUE(editor->Polygon().empty());
  // Worked out before the crop, which clears the selection. The band is in paper pixels and is
  // converted to the 41 x 31 picture first, then made even.
  const TRect pic = SelectionInPicture(editor->Selection(), editor->PaperWidth(), editor->PaperHeight(), 41, 31);
  const TSize even = EvenCropSize(pic);
  Button(*editor, "BnCrop")->click();
  EXPECT_FALSE(editor->SelectionOn());
  TBitmap cropped;
  ASSERT_TRUE(p.LoadFrame(0, cropped));
  EXPECT_EQ(cropped.Width(), even.cx);
  EXPECT_EQ(cropped.Height(), even.cy);
  EXPECT_EQ(cropped.Width() % 2, 0);
  EXPECT_EQ(cropped.Height() % 2, 0);

  // The marked range as a GIF, named by the save question.
  const AnsiString gif = Model("cut.gif");
  fake.fileNames.push_back(gif);
  Button(*editor, "BnForward")->click();
  ASSERT_FALSE(fake.fileQuestions.empty());
  EXPECT_EQ(fake.fileQuestions.back().request.defaultExt, "gif");
  ASSERT_FALSE(fake.messages.empty());
  EXPECT_EQ(fake.messages.back().text, "生成完毕"_gbk);
  EXPECT_EQ(p.LastOutputFile, gif);
  TGifImage read;
  ASSERT_TRUE(read.LoadFromFile(gif));
  // Both markers belong to the range, hence the + 1: S = 0 and E = 16 would make 17 frames.
  EXPECT_EQ(static_cast<int>(read.Frames.size()), p.E - p.S + 1);

  // Esc closes the window.
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(MediaServices().TracingWindowState(), TMediaServices::kTracingHidden);
}

TEST_F(FrameEditorWindow, PlaybackEndsWithTheStartMarkerAtZero) {
  Record(3);
  Action("Q_ScreenReplay")->trigger();
  Tdlg_scr_gif* editor = ExistingFrameEditor();
  ASSERT_NE(editor, nullptr);
  Button(*editor, "BnPlay")->click();
  ASSERT_TRUE(editor->Playing());
  // The macro keeps the event loop running while it waits, which the playback needs to advance.
  QTRY_VERIFY_WITH_TIMEOUT(!editor->Playing(), 3000);
  EXPECT_EQ(editor->Project().S, 0);
}

TEST_F(FrameEditorWindow, ThumbnailsAreMadeAsTheyComeIntoView) {
  Record(300);
  Action("Q_ScreenReplay")->trigger();
  Tdlg_scr_gif* editor = ExistingFrameEditor();
  ASSERT_NE(editor, nullptr);
  QTRY_VERIFY(editor->ThumbnailsMade() > 0);
  const int shown = editor->ThumbnailsMade();
  // The bound is loose, as the number in view depends on the window's width; it only has to lie
  // far below 300.
  EXPECT_LT(shown, 40) << "only the row in view";
  // Stepping to the last frame brings its thumbnails into view.
  editor->findChild<QPushButton*>(QStringLiteral("BnLast"))->click();
  QTRY_VERIFY(editor->ThumbnailsMade() > shown);
  // Jumping to the end must not make the thumbnails that were passed over.
  EXPECT_LT(editor->ThumbnailsMade(), 100);
}

TEST_F(FrameEditorWindow, TheBlockEditorCutsAVideoThroughTheEditor) {
  if (!testing_support::HaveFfprobe()) GTEST_SKIP() << "no ffmpeg";
  const AnsiString video = Form().WorkDir + "\\walk.mp4";
  ASSERT_TRUE(platform::ForceDirectories(Form().WorkDir));
  ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=1",
                                         platform::ModelToQPath(video)}),
            0);
  ASSERT_TRUE(BlockEditorDialogs().FrameEditorOffered());
  const AnsiString gif = Model("walk_B.gif");
  fake.fileNames.push_back(gif);
  // Once the frames have come, the user writes the range and closes.
  QTimer poll;
  // EditVideoFrames() returns only when the editor is finished with, so the user's part has to run
  // from a timer inside that call.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    Tdlg_scr_gif* editor = ExistingFrameEditor();
    if (editor == nullptr || !editor->isVisible() || editor->Project().ExtractionPending() || editor->Busy()) return;
    // Stopped before the click: should writing the GIF run the event loop, another tick would
    // press the button again.
    poll.stop();
    editor->findChild<QPushButton*>(QStringLiteral("BnForward"))->click();
    editor->close();
  });
  poll.start(50);
  const std::optional<AnsiString> made = BlockEditorDialogs().EditVideoFrames(video);
  ASSERT_TRUE(made.has_value());
  EXPECT_EQ(*made, gif);
  // The name suggested for walk.mp4 is walk_B.mp4, while the result is the name that was answered.
  EXPECT_NE(fake.fileQuestions.back().request.defaultPath.find("walk_B.mp4"), AnsiString::npos);
  EXPECT_TRUE(platform::FileExists(gif));
}

TEST_F(FrameEditorWindow, ClosingInTheBlockProgrammingLayoutBringsTheBlockEditorBack) {
  auto blockEditor = InstallBlockEditorWindow();
  Record(3);
  for (const bool layout : {false, true}) {
    window->ShowToolPanels(!layout);  // no menu bar: the block-programming layout
    // Hidden anew in both passes, so that a visible block editor can only come from closing the
    // frame editor: it stays away with the tool panels and returns without them.
    blockEditor->Window().hide();
    Action("Q_ScreenReplay")->trigger();
    Tdlg_scr_gif* editor = ExistingFrameEditor();
    ASSERT_NE(editor, nullptr);
    editor->findChild<QPushButton*>(QStringLiteral("BnClose"))->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(blockEditor->Window().isVisible(), layout) << layout;
  }
  blockEditor->Window().hide();
  window->ShowToolPanels(true);
  UninstallBlockEditorWindow();
}

TEST_F(FrameEditorWindow, ADamagedFrameListOpensWithAMessage) {
  Record(2);
  // The list decides, not the bitmaps: two frames are on disk, but one readable line gives a count
  // of 1, and the other line causes the message.
  ASSERT_TRUE(SaveTextFile(recording + "\\no_list.txt", "1\r\nnot a frame\r\n"));
  Action("Q_ScreenReplay")->trigger();
  Tdlg_scr_gif* editor = ExistingFrameEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->Project().Count(), 1);
  ASSERT_FALSE(fake.messages.empty());
  EXPECT_NE(fake.messages.back().text.find("no_list.txt"), AnsiString::npos);
}

}  // namespace
}  // namespace hlxk
