// The file panel's picture and animated-material rows in the block editor
// window beside a main window: a double click on a picture opens the zoom
// and crop dialog, whose results become new files or a new drawing, and a
// double click on a .gsc plays it on the main window's paper until the
// program canvas is double-clicked, or the main paper pressed while it shows
// the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "blockeditor/ui/block_editor_window_services.h"
#include "blockeditor/ui/program_graph_window.h"
#include "document/frame_sequence.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/editor_form_fixture.h"
#include "foundation/text_helpers.h"
#include "pages/ui/picture_zoom_crop_dialog.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "shapes/png_image.h"
#include "foundation/program_switches.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"
#include "support/block_editor_hosts.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class PictureAndSequenceRowsTest : public testing_support::EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    root = platform::ProgramFolderModelPath() + "\\work";
    platform::ForceDirectories(root);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(0, 200, 0));
    ASSERT_TRUE(picture.save(platform::ModelToQPath(root + "\\p.png")));
    window = std::make_unique<Tdlg_program_graph>(FormHosts(form));
    window->show();
    window->SetCurrentFolder(root);
  }
  void TearDown() override {
    window.reset();
    EditorFormTest::TearDown();
  }
  // Double-clicks the row while `inDialog` works the zoom and crop dialog.
  void OpenRowWith(const char* row, std::function<void(Tdlg_jpg&)> inDialog) {
    window->FilePanel().Selected = window->FilePanel().FindRow(row);
    bool seen = false;
    QTimer::singleShot(0, [&] {
      Tdlg_jpg& d = PictureZoomCropDialog();
      seen = d.isVisible() && d.CB_Look->isVisible();
      inDialog(d);
    });
    window->OpenSelectedRow();
    EXPECT_TRUE(seen) << "the dialog opened with 临摹 offered";
  }
  // m.gsc of two frames, 20 x 10: red, then blue.
  void MakeSequence() {
    const AnsiString frames = root + "\\frames";
    platform::ForceDirectories(frames);
    for (int i = 1; i <= 2; ++i) {
      QImage frame(20, 10, QImage::Format_RGB32);
      frame.fill(i == 1 ? QColor(255, 0, 0) : QColor(0, 0, 255));
      ASSERT_TRUE(frame.save(platform::ModelToQPath(frames + "\\" + IntToTextPadded(i, 5) + ".png")));
    }
    Tgsc gsc;
    ASSERT_TRUE(gsc.Build(frames, root + "\\m.gsc"));
  }
  fakes::ScopedSwitchesReset switches;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  std::unique_ptr<Tdlg_program_graph> window;
  AnsiString root;
};

TEST_F(PictureAndSequenceRowsTest, TurnedPictureBecomesANewPngBesideIt) {
  const std::string before = [&] {
    std::string bytes;
    platform::ReadWholeFile(root + "\\p.png", bytes, 1 << 20);
    return bytes;
  }();
  OpenRowWith("1=p.png", [](Tdlg_jpg& d) {
    d.findChild<QToolButton*>("SpeedButton5")->click();  // 右旋90度
    d.findChild<QPushButton*>("SpeedButton1")->click();
  });
  ASSERT_TRUE(platform::FileExists(root + "\\p1.png")) << "p.png itself is taken";
  EXPECT_EQ(window->FilePanel().SelectedRow(), "1=p1.png");
  TPngImage turned;
  ASSERT_TRUE(turned.LoadFromFile(root + "\\p1.png"));
  EXPECT_EQ(turned.Width(), 30);
  EXPECT_EQ(turned.Height(), 40);
  std::string after;
  platform::ReadWholeFile(root + "\\p.png", after, 1 << 20);
  EXPECT_EQ(after, before) << "the user's picture stays as it was";

  // Cancelling leaves everything alone.
  OpenRowWith("1=p.png", [](Tdlg_jpg& d) { d.findChild<QPushButton*>("SpeedButton2")->click(); });
  EXPECT_FALSE(platform::FileExists(root + "\\p2.png"));
}

// A damaged picture row is refused in the user's words; the dialog does not
// open and nothing is written beside it.
TEST_F(PictureAndSequenceRowsTest, DamagedPictureRowIsRefused) {
  using namespace hlxk::literals;
  ASSERT_TRUE(platform::WriteWholeFile(root + "\\bad.png", "not a picture").ok);
  window->SetCurrentFolder(root);
  window->FilePanel().Selected = window->FilePanel().FindRow("1=bad.png");
  ASSERT_GE(window->FilePanel().Selected, 0);
  window->OpenSelectedRow();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "图片打不开"_gbk);
  EXPECT_FALSE(PictureZoomCropDialog().isVisible());
  EXPECT_FALSE(platform::FileExists(root + "\\bad1.png"));
}

TEST_F(PictureAndSequenceRowsTest, SmallWindowPutsThePictureOnANewDrawing) {
  AddRect(10, 10, 20, 20);
  form.Doc.DocModified = true;
  ui.answers = {platform::kIdNo};  // the main window's drawing is not kept
  OpenRowWith("1=p.png", [](Tdlg_jpg& d) {
    d.CB_Win->setChecked(true);
    d.findChild<QPushButton*>("SpeedButton1")->click();
  });
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "保存文件吗?"_gbk) << "the main window asked about its drawing";
  TL& layer = Layer();
  ASSERT_EQ(layer.GroupCount, 1) << "a new drawing with the picture on it";
  EXPECT_EQ(form.LastMaterialName, root + "\\p");
}

TEST_F(PictureAndSequenceRowsTest, SequencePlaysOnTheMainPaperUntilTheCanvasIsDoubleClicked) {
  MakeSequence();
  window->SetCurrentFolder(root);
  window->FilePanel().Selected = window->FilePanel().FindRow("1=m.gsc");
  window->OpenSelectedRow();
  ASSERT_TRUE(window->FrameSequencePreviewing());
  QTimer* timer = window->findChild<QTimer*>("Timer_MP4_play");
  ASSERT_NE(timer, nullptr);
  ASSERT_TRUE(timer->isActive());
  const QColor shown[] = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(255, 0, 0)};
  for (const QColor& colour : shown) {
    QMetaObject::invokeMethod(timer, "timeout");
    const int y = window->Paper()->height() / 2;
    EXPECT_EQ(form.PaperBmp->Image().pixelColor(window->Paper()->width() / 2, y), colour)
        << "the frames follow each other and wrap";
  }
  QTest::mouseDClick(window->Paper(), Qt::LeftButton);
  EXPECT_FALSE(window->FrameSequencePreviewing());
  EXPECT_FALSE(timer->isActive());
}

// The main window hears its paper through the editor's services: a press
// while the paper shows the drawing leaves the preview playing, one while it
// shows the program ends it.
TEST_F(PictureAndSequenceRowsTest, MainPaperPressEndsThePreviewWhileItShowsTheProgram) {
  MakeSequence();
  std::unique_ptr<TBlockEditorWindowServices> services = InstallBlockEditorWindow(FormHosts(form));
  Tdlg_program_graph& editor = services->Window();
  editor.show();
  editor.SetCurrentFolder(root);
  editor.FilePanel().Selected = editor.FilePanel().FindRow("1=m.gsc");
  editor.OpenSelectedRow();
  ASSERT_TRUE(editor.PreviewPlaying());
  const auto press = [&] {
    form.PaperMouseDown(TMouseButton::kLeft, {}, 10, 10);
    form.PaperMouseUp(TMouseButton::kLeft, {}, 10, 10);
  };
  CanvasMode = 0;
  press();
  EXPECT_TRUE(editor.PreviewPlaying()) << "the drawing is shown";
  CanvasMode = 100;
  press();
  EXPECT_FALSE(editor.PreviewPlaying());
  EXPECT_FALSE(editor.FrameSequencePreviewing());
  UninstallBlockEditorWindow();
}

}  // namespace
}  // namespace hlxk
