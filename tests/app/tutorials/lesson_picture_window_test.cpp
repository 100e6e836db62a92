// The tutorial picture window on the main window's document: a step's page
// text drawn and zoomed, the example button, the example opened untitled,
// and the tutorial services closing it with the text window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "document/page.h"
#include "app/tutorials/tutorial_window_fixture.h"
#include "platform/file_io.h"
#include "tutorials/ui/lesson_show_windows.h"
#include "tutorials/ui/tutorial_window_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// A filled square as a step carries it: line ends as the bytes 7 and 8.
AnsiString StepSquare(int x, int y, int size) {
  const AnsiString s = std::to_string(size);
  AnsiString text = "L\r\nG\r\nU=1\r\nLeft=" + std::to_string(x) + "\r\nTop=" + std::to_string(y) + "\r\nWidth=" + s +
                    "\r\nHeight=" + s + "\r\nShape=0\r\nPo=0,0;0," + s + ";" + s + "," + s + ";" + s +
                    ",0;\r\nUEnd\r\nGEnd\r\nLEnd\r\n";
  for (char& c : text) c = c == '\r' ? 7 : c == '\n' ? 8 : c;
  return text;
}

class LessonPictureWindowTest : public testing_support::TutorialWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    ShowWithTutorials();
  }
};

TEST_F(LessonPictureWindowTest, PageTextZoomAndClosing) {
  Tdlg_show_Img& picture = services->PictureWindow();
  EXPECT_EQ(&picture, &services->PictureWindow());
  picture.ShowPageText(StepSquare(100, 100, 60));
  EXPECT_TRUE(picture.isVisible());
  const auto bounds = [&picture] { return picture.Page().GetBounds(); };
  EXPECT_NEAR(bounds().right - bounds().left, 60, 2);
  const QImage drawn = picture.Picture();
  QImage white(drawn.size(), drawn.format());
  white.fill(Qt::white);
  EXPECT_NE(drawn, white) << "the square is painted";

  picture.ZoomAt({0, 0}, true);
  EXPECT_NEAR(bounds().right - bounds().left, 66, 2);
  picture.ZoomAt({0, 0}, false);
  picture.ZoomAt({0, 0}, false);
  EXPECT_LT(bounds().right - bounds().left, 60);
  // A page smaller than 20 pixels shrinks no more.
  picture.ShowPageText(StepSquare(0, 0, 15));
  picture.ZoomAt({0, 0}, false);
  EXPECT_NEAR(bounds().right - bounds().left, 15, 1);

  picture.SetExample("  ");
  EXPECT_FALSE(picture.SBOpen->isVisible()) << "a blank example offers nothing";
  EXPECT_TRUE(services->CloseShowWindows());
  EXPECT_FALSE(picture.isVisible());
  EXPECT_LT(bounds().right, bounds().left) << "page emptied";
  EXPECT_FALSE(services->CloseShowWindows()) << "nothing shows";
}

TEST_F(LessonPictureWindowTest, TheExampleOpensUntitled) {
  TForm1& form = window->Form();
  form.AddPageAndShow();
  const AnsiString saved = form.Doc.TempDir + "\\example.hl";
  ASSERT_TRUE(form.Doc.SaveByExtension(saved));
  std::string text;
  ASSERT_TRUE(platform::ReadWholeFile(saved, text).ok);
  form.NewDocument();
  form.Doc.DocModified = false;
  ASSERT_EQ(form.Doc.PageCount, 1);

  Tdlg_show_Img& picture = services->PictureWindow();
  picture.SetExample(text);
  EXPECT_TRUE(picture.SBOpen->isVisible());
  picture.SBOpen->click();
  EXPECT_EQ(form.Doc.PageCount, 2);
  EXPECT_TRUE(form.Doc.DocFileName.empty()) << "the example is nobody's file";
  EXPECT_FALSE(picture.isVisible());
  form.StopPlayback();
}

}  // namespace
}  // namespace hlxk
