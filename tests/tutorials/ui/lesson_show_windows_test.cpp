// The tutorial text window: its sizes, its letters and its keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextEdit>

#include "platform/qt_text.h"
#include "tutorials/lesson_show_sizes.h"
#include "tutorials/ui/lesson_show_windows.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Checks the size rules of the tutorial windows on plain numbers, then the shared text window. A
// size step moves each edge by a tenth: a width of 600 gives 60 on both sides, so x goes from 100
// to 160 and the width to 480, or to 40 and 720 when growing. The font goes down by 2 but not
// below 10, so 11 stays.
TEST(LessonShowSizes, ShrinkAndGrowAboutTheCentre) {
  EXPECT_EQ(ShrunkShowWindow({100, 50, 600, 400}), QRect(160, 90, 480, 320));
  EXPECT_EQ(ShrunkShowWindow({0, 0, 600, 25}), QRect(0, 0, 600, 25)) << "too low to shrink";
  EXPECT_EQ(ShrunkShowWindow({0, 0, 29, 300}), QRect(0, 0, 29, 300));
  EXPECT_EQ(GrownShowWindow({100, 50, 600, 400}, {1366, 768}), QRect(40, 10, 720, 480));
  EXPECT_EQ(GrownShowWindow({0, 0, 1400, 400}, {1366, 768}), QRect(0, 0, 1400, 400)) << "wider than the screen";
  EXPECT_EQ(SmallerShowFont(14), 12);
  EXPECT_EQ(SmallerShowFont(11), 11);
  EXPECT_EQ(SmallerShowFont(12), 10);
  EXPECT_EQ(SmallerShowFont(10), 10);
}

TEST(LessonShowWindows, TheTextWindowShowsClearsAndClosesOnEsc) {
  // The window is shared, so its state carries over from one use to the next; closing has to clear
  // the text and reset the colour to black.
  Tdlg_show_txt& window = TutorialTextWindow();
  EXPECT_EQ(&window, &TutorialTextWindow()) << "one window";
  window.ShowStepText("第一步\r\n第二步"_gbk);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.Memo->toPlainText(), Q("第一步\n第二步"_gbk));
  window.SetTextColour(Qt::red);
  EXPECT_TRUE(CloseTutorialTextWindow());
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(window.Memo->toPlainText().isEmpty());
  EXPECT_EQ(window.Memo->palette().color(QPalette::Text), QColor(Qt::black));
  EXPECT_FALSE(CloseTutorialTextWindow()) << "not showing";

  window.ShowStepText("x");
  QTest::keyClick(window.Memo, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  // From 24, seven steps of 2 reach 10; the other three must change nothing.
  window.SetFontPixels(24);
  for (QAction* a : window.actions())
    if (a->text() == Q("字号减小(&D)"_gbk))
      for (int i = 0; i < 10; ++i) a->trigger();
  EXPECT_EQ(window.FontPixels(), 10);
}

}  // namespace
}  // namespace hlxk
