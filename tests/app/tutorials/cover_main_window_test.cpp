// The tutorial cover over the real main window and tutorial editor:
// "当前画布作为背景" writes the page as a JPEG of the whole paper where the
// editor's cover picture then points, "换背景" asks a picture for the editor
// or runs the start cover's background command without it, and the
// editor's cover settings follow the cover's changes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPointer>

#include "app/tutorials/tutorial_window_fixture.h"
#include "document/document_file.h"
#include "editor/settings_file.h"
#include "editor/tutorial_player_host.h"
#include "foundation/ui/form_lookup.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "tutorials/ui/cover_window.h"
#include "tutorials/ui/teach_edit_window.h"
#include "tutorials/ui/tutorial_player_windows.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class CoverMainWindowTest : public testing_support::AnsweredTutorialWindowFixture {
 protected:
  void TearDown() override {
    QPointer<Tdlg_cover> cover = Cover();  // kept by the program: gone with the test
    services.reset();
    delete cover.data();
    AnsweredTutorialWindowFixture::TearDown();
  }
  Tdlg_cover* Cover() {
    for (QObject* f : ApplicationForms())
      if (HasClassName(f, "Tdlg_cover")) return qobject_cast<Tdlg_cover*>(f);
    return nullptr;
  }
  QAction* Item(Tdlg_cover& cover, const char* text) {
    cover.PopupMenu->aboutToShow();
    for (QAction* a : cover.PopupMenu->actions())
      if (a->text() == QString::fromUtf8(text)) return a;
    ADD_FAILURE() << "no item " << text;
    return nullptr;
  }
  AnsiString Temp() const { return window->Form().TempFolder(); }
};

TEST_F(CoverMainWindowTest, CanvasBecomesTheEditorsCoverPicture) {
  services->TeachEditRecorder().OpenEditor();
  Tdlg_teach_edit* editor = services->TeachEditRecorder().Editor();
  ASSERT_NE(editor, nullptr);
  editor->Model().Settings().coverText = "标题"_gbk;
  editor->Model().SetModified(false);
  ASSERT_TRUE(services->PlayerWindows().ShowCover(true));
  Tdlg_cover* cover = Cover();
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->CoverText, "标题"_gbk);

  QAction* canvas = Item(*cover, "当前画布作为背景");
  ASSERT_TRUE(canvas->isEnabled());
  canvas->trigger();
  const AnsiString untitled = platform::JoinPath(Temp(), "_cover.jpg");
  const QImage written(platform::ModelToQPath(untitled), "JPG");
  ASSERT_FALSE(written.isNull()) << "the page saved as a JPEG";
  const TDocument& doc = window->Form().Document();
  EXPECT_EQ(written.size(), QSize(doc.PaperWidth, doc.PaperHeight)) << "the whole paper";
  EXPECT_EQ(cover->BackgroundFile, untitled);
  EXPECT_EQ(editor->Model().Settings().coverPicture, untitled);
  EXPECT_TRUE(editor->Model().Modified());

  // A titled document gives its own name.
  window->Form().Document().DocFileName = platform::JoinPath(Temp(), "story.hl");
  canvas->trigger();
  EXPECT_EQ(editor->Model().Settings().coverPicture, platform::JoinPath(Temp(), "story.jpg"));
  EXPECT_FALSE(QImage(platform::ModelToQPath(platform::JoinPath(Temp(), "story.jpg"))).isNull());

  // The editor's settings follow a layout change; "换背景" asks a picture.
  cover->SetLayout(1);
  EXPECT_EQ(editor->Model().Settings().coverConfig, cover->ConfigText());
  fakeUi.fileNames.push_back(untitled);
  Item(*cover, "换背景")->trigger();
  EXPECT_EQ(editor->Model().Settings().coverPicture, untitled);
  EXPECT_EQ(window->Form().StartCoverPicture(), AnsiString()) << "the start cover is left alone";
}

TEST_F(CoverMainWindowTest, WithoutTheEditorTheStartCoverBackground) {
  // A picture to choose, kept in the start cover folder by the command.
  const AnsiString picture = platform::JoinPath(Temp(), "sky.jpg");
  QImage sky(64, 48, QImage::Format_RGB32);
  sky.fill(Qt::blue);
  ASSERT_TRUE(sky.save(platform::ModelToQPath(picture), "JPG"));

  ASSERT_TRUE(services->PlayerWindows().ShowCover(false));
  Tdlg_cover* cover = Cover();
  ASSERT_NE(cover, nullptr);
  EXPECT_FALSE(Item(*cover, "当前画布作为背景")->isEnabled());

  fakeUi.fileNames.push_back(picture);
  Item(*cover, "换背景")->trigger();
  const AnsiString kept = window->Form().StartCoverPicture();
  ASSERT_FALSE(kept.empty()) << "the background command ran";
  EXPECT_EQ(cover->BackgroundFile, kept);
  window->Form().StopTimedGraphRun();
}

}  // namespace
}  // namespace hlxk
