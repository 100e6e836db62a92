// The files the statement panel's file buttons hand to the main window: a
// chosen document is opened there, a chosen picture is placed on its
// current page; a file that is not there is only reported.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "blockeditor/main_window_files.h"
#include "editor/editor_form_fixture.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class MainWindowFilesTest : public testing_support::EditorFormTest {
 protected:
  AnsiString Model(const char* name) const { return platform::QPathToModel(folder.Fs(name)); }
  int Groups() { return Layer().GroupCount; }
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
};

TEST_F(MainWindowFilesTest, AMissingFileIsReportedAndNothingElseHappens) {
  AddRect(10, 10, 50, 50);
  const std::function<bool(const AnsiString&)> choices[] = {
      [this](const AnsiString& path) { return OpenChosenDocument(&form, path); },
      [this](const AnsiString& path) { return InsertChosenPicture(&form, &form, path); }};
  for (const auto& chosen : choices) {
    ui.messages.clear();
    EXPECT_FALSE(chosen(Model("gone.hl")));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "文件不存在"_gbk);
    EXPECT_EQ(ui.messages[0].caption, "提示"_gbk);
    EXPECT_EQ(Groups(), 1);
  }
  // Without a main window a missing file is still reported.
  ui.messages.clear();
  EXPECT_FALSE(OpenChosenDocument(nullptr, Model("gone.hl")));
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(MainWindowFilesTest, AChosenDocumentIsOpenedInTheMainWindow) {
  AddRect(10, 10, 50, 50);
  AddRect(60, 10, 90, 50);
  const AnsiString path = Model("two.hl");
  ASSERT_TRUE(form.Doc.SaveDocument(path, false));
  form.NewDocument();
  ASSERT_EQ(Groups(), 0);
  EXPECT_TRUE(OpenChosenDocument(&form, path));
  EXPECT_EQ(Groups(), 2);
}

TEST_F(MainWindowFilesTest, AChosenPictureIsPlacedOnTheCurrentPage) {
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::green);
  ASSERT_TRUE(picture.save(folder.Fs("green.png")));
  EXPECT_TRUE(InsertChosenPicture(&form, &form, Model("green.png")));
  ASSERT_EQ(Groups(), 1);
  EXPECT_NE(Layer().Group(0)->G_select, 0) << "the picture is selected";

  // A damaged picture is reported in the main window's words.
  folder.Write("broken.png", "not a picture");
  EXPECT_FALSE(InsertChosenPicture(&form, &form, Model("broken.png")));
  EXPECT_EQ(Groups(), 1);
  ASSERT_FALSE(view.floatMessages.empty());
  EXPECT_EQ(view.floatMessages.back(), "图片打不开"_gbk);
}

}  // namespace
}  // namespace hlxk
