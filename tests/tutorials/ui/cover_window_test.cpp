// The tutorial cover: its settings through "_cover_.ini", the background
// covering the window, the tutor picture whose white lets the background
// through, the shadowed text, the wheel and the held cover.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "tutorials/ui/cover_window.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class CoverWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    folder = platform::QPathToModel(dir.path());
  }
  QTemporaryDir dir;
  AnsiString folder;
};

TEST_F(CoverWindow, SettingsTravelThroughTheIniFile) {
  {
    Tdlg_cover cover(folder);
    EXPECT_EQ(cover.ConfigText(), TCoverConfig().ConfigText()) << "no file: the defaults";
    cover.SetLayout(1);  // written at once
    std::string text;
    ASSERT_TRUE(platform::ReadWholeFile(folder + "\\_cover_.ini", text).ok);
    EXPECT_NE(text.find("Layout=1\r\n"), std::string::npos);
    cover.SetTextColour(16777215);
    cover.Config.fontSize = 35;
  }  // and at the end
  Tdlg_cover again(folder);
  EXPECT_EQ(again.Config.layout, 1);
  EXPECT_EQ(again.Config.fontSize, 35);
  EXPECT_EQ(again.Config.textColour, 16777215);
  EXPECT_EQ(again.Config.shadowColour, 0) << "white text has a black shadow";
}

TEST_F(CoverWindow, BackgroundPictureAndText) {
  QImage background(800, 300, QImage::Format_RGB32);
  background.fill(QColor(200, 0, 0));
  const QString jpg = dir.filePath("bk.jpg");
  ASSERT_TRUE(background.save(jpg, "JPG", 100));
  // The tutor: a black top half, a white bottom half.
  QImage tutor(20, 20, QImage::Format_RGB32);
  tutor.fill(Qt::white);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) tutor.setPixelColor(x, y, Qt::black);

  Tdlg_cover cover(folder);
  cover.resize(400, 300);
  cover.Config.imageFactor = 3.0;
  cover.SetUp(platform::QPathToModel(jpg), "标题"_gbk, tutor);
  const QImage& canvas = cover.Canvas;
  ASSERT_EQ(canvas.size(), QSize(400, 300));
  EXPECT_EQ(cover.PictureRect(), QRect(0, 0, 60, 60));
  const auto reddish = [](QColor c) { return c.red() > 150 && c.green() < 60 && c.blue() < 60; };
  EXPECT_TRUE(reddish(canvas.pixelColor(30, 50))) << "white of the picture shows the background";
  EXPECT_EQ(canvas.pixelColor(30, 10), QColor(Qt::black));
  EXPECT_TRUE(reddish(canvas.pixelColor(399, 299))) << "the background covers the window";
  // The red text (on a red background) with its white shadow.
  bool white = false;
  for (int y = 0; y < 300 && !white; ++y)
    for (int x = 60; x < 400 && !white; ++x) white = canvas.pixelColor(x, y) == QColor(Qt::white);
  EXPECT_TRUE(white);

  // A background that cannot be read leaves the canvas as it was.
  const QImage before = canvas.copy();
  cover.SetUp(folder + "\\missing.jpg", "", QImage());
  EXPECT_EQ(cover.Canvas.pixelColor(399, 299), before.pixelColor(399, 299));
}

TEST_F(CoverWindow, WheelAndHeldCover) {
  QImage tutor(20, 20, QImage::Format_RGB32);
  tutor.fill(Qt::black);
  Tdlg_cover cover(folder);
  cover.resize(400, 300);
  cover.SetUp("", "A", tutor);
  cover.WheelAt({5, 5}, true);
  EXPECT_DOUBLE_EQ(cover.Config.imageFactor, 3.2);
  cover.WheelAt({300, 290}, false);
  EXPECT_EQ(cover.Config.fontSize, 75);
  for (int i = 0; i < 40; ++i) cover.WheelAt({300, 290}, false);
  EXPECT_GT(cover.Config.fontSize, 0) << "the font never vanishes";

  QAction* paste = nullptr;
  for (QAction* a : cover.PopupMenu->actions())
    if (a->text() == Q("粘贴封面"_gbk)) paste = a;
  ASSERT_NE(paste, nullptr);
  EXPECT_FALSE(paste->isEnabled());
  cover.SetLayout(2);
  cover.CopyCover();
  EXPECT_TRUE(paste->isEnabled());
  cover.SetCoverText("B");
  cover.SetLayout(0);
  cover.PasteCover();
  EXPECT_EQ(cover.CoverText, "A");
  EXPECT_EQ(cover.Config.layout, 2);
}

}  // namespace
}  // namespace hlxk
