// The capture pause label: its first look (red, white 宋体 lines of 14
// points saying 抓屏暂停 / 按F2继续), the box fitted round the lines with
// the outline of each of the nine shapes, the font steps, when it closes
// at resume, and its settings window: the edits relay the lines, the
// colour strip's cells, and the place beside the label inside the screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include "media/ui/screen_record_pause.h"
#include "platform/font_table.h"
#include "platform/qt_text.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

int LineHeight(const Tdlg_scr_gif_pause& label) { return QFontMetrics(label.Line1->font()).height(); }
int TextWidth(const Tdlg_scr_gif_pause& label, const QString& text) {
  return QFontMetrics(label.Line1->font()).horizontalAdvance(text);
}

TEST(CapturePauseLabel, FirstLook) {
  Tdlg_scr_gif_pause label(nullptr);
  EXPECT_EQ(label.palette().color(QPalette::Window), QColor(255, 0, 0));
  EXPECT_TRUE(label.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(label.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(label.parentWidget(), nullptr);
  EXPECT_EQ(label.Line1->text(), Q("抓屏暂停"_gbk));
  EXPECT_EQ(label.Line2->text(), Q("按F2继续"_gbk));
  for (QLabel* line : {label.Line1, label.Line2}) {
    EXPECT_EQ(line->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(line->font().family(), platform::FontFamilyFor("宋体"_gbk));
    EXPECT_EQ(line->font().pointSize(), 14);
    EXPECT_EQ(line->toolTip(), Q("双击修改标签"_gbk));
  }
  EXPECT_EQ(label.Line1->pos(), QPoint(24, 24));
  EXPECT_EQ(label.ShowSeconds, 3);
  EXPECT_EQ(label.Shape, 1);
  EXPECT_EQ(label.FontSize, 14);
  // Both lines inside the box, the window the box and its margins.
  const int h = LineHeight(label);
  EXPECT_EQ(label.Line2->y(), 24 + h + h / 3);
  EXPECT_EQ(label.BoxHeight, 24 + h + h / 3 + h - 5);
  EXPECT_EQ(label.size(), QSize(label.BoxWidth + 30, label.BoxHeight + 30));
  EXPECT_TRUE(label.mask().contains(QPoint(24, 24)));
  // Centred on the screen.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(label.x(), screen.x() + (screen.width() - label.width()) / 2);
}

TEST(CapturePauseLabel, TheBoxFitsTheLines) {
  Tdlg_scr_gif_pause label(nullptr);
  label.SetLabelText("Hello", "");
  const int h = LineHeight(label);
  EXPECT_EQ(label.BoxWidth, TextWidth(label, "Hello") + 18);
  EXPECT_EQ(label.BoxHeight, 24 + h - 5);  // the bottom of line 1
  label.SetLabelText("", "");
  EXPECT_EQ(label.BoxWidth, 20);
  EXPECT_EQ(label.size(), QSize(50, label.BoxHeight + 30));
  label.SetLabelText("ab", "a much longer line");
  EXPECT_EQ(label.BoxWidth, TextWidth(label, "a much longer line") + 18);
  EXPECT_EQ(label.BoxHeight, 24 + h + h / 3 + h - 5);
}

TEST(CapturePauseLabel, EachShapeHasItsTail) {
  Tdlg_scr_gif_pause label(nullptr);
  label.SetLabelText("Caption", "two");
  const int w = label.BoxWidth, h = label.BoxHeight;
  // A point just inside each tail, next to its apex.
  const QPoint tips[9] = {{},
                          {30, 2},
                          {w / 2 + 15, 2},
                          {w, 2},
                          {w + 27, h / 2 + 15},
                          {w, h + 27},
                          {w / 2 + 15, h + 27},
                          {30, h + 27},
                          {2, h / 2 + 15}};
  for (int shape = 0; shape <= 8; ++shape) {
    label.SetShape(shape);
    SCOPED_TRACE(shape);
    EXPECT_EQ(label.size(), QSize(w + 30, h + 30));
    EXPECT_TRUE(label.mask().contains(QPoint(w / 2 + 15, h / 2 + 15)));  // the box
    EXPECT_FALSE(label.mask().contains(QPoint(15, 15)));                 // a rounded corner
    for (int other = 1; other <= 8; ++other)
      EXPECT_EQ(label.mask().contains(tips[other]), other == shape) << other;
  }
}

TEST(CapturePauseLabel, FontSizeSteps) {
  Tdlg_scr_gif_pause label(nullptr);
  label.ChangeFontSize(+1);
  EXPECT_EQ(label.FontSize, 16);
  EXPECT_EQ(label.Line2->font().pointSize(), 16);
  label.FontSize = 14;
  label.ChangeFontSize(-1);
  EXPECT_EQ(label.FontSize, 12);
  label.FontSize = 5;
  label.ChangeFontSize(-1);
  EXPECT_EQ(label.FontSize, 5);
}

TEST(CapturePauseLabel, StaysAfterResumeOnlyAsACaption) {
  struct Case {
    const char *line1, *line2;
    int seconds;
    bool stays;
  } cases[] = {
      {"抓屏暂停", "按F2继续", 3, false}, {"第一步", "按F2继续", 3, false}, {"抓屏暂停", "打开文件", 3, false},
      {"", "打开文件", 3, false},         {"第一步", "打开文件", 0, false}, {"第一步", "打开文件", 2, true},
      {"第一步", "", 2, true},
  };
  for (const Case& c : cases) {
    Tdlg_scr_gif_pause label(nullptr);
    label.SetLabelText(platform::QStringToGbk(QString::fromUtf8(c.line1)),
                       platform::QStringToGbk(QString::fromUtf8(c.line2)));
    label.ShowSeconds = c.seconds;
    label.show();
    label.StartShowTime();
    SCOPED_TRACE(std::string(c.line1) + "/" + c.line2);
    EXPECT_EQ(label.isVisible(), c.stays);
    EXPECT_EQ(label.Timer.isActive(), c.stays);
    if (!c.stays) continue;
    label.TimerTick();
    EXPECT_TRUE(label.isVisible());
    label.TimerTick();
    EXPECT_FALSE(label.isVisible());
    EXPECT_FALSE(label.Timer.isActive());
  }
}

TEST(CapturePauseLabelSettings, EditsRelayTheLinesAndSecondsAreWholeNumbers) {
  Tdlg_scr_gif_pause label(nullptr);
  Tdlg_scr_gif_pause_set& settings = label.MakeSettings();
  EXPECT_EQ(settings.size(), QSize(352, 184));
  settings.Edit1->setText(QStringLiteral("  Hi  "));
  EXPECT_EQ(label.Line1->text(), QStringLiteral("Hi"));
  EXPECT_EQ(label.Line2->text(), QString());  // the empty edit empties line 2
  settings.EditSeconds->setText(QStringLiteral(" 7 "));
  EXPECT_EQ(label.ShowSeconds, 7);
  settings.EditSeconds->setText(QStringLiteral("x"));
  EXPECT_EQ(label.ShowSeconds, 0);
  settings.EditSeconds->setText(QStringLiteral("-2"));
  EXPECT_EQ(label.ShowSeconds, 0);  // a negative number is not taken
  settings.Bold->setChecked(true);
  EXPECT_TRUE(label.Line2->font().bold());
}

TEST(CapturePauseLabelSettings, AShapeBeforeTypingShrinksTheBox) {
  Tdlg_scr_gif_pause label(nullptr);
  Tdlg_scr_gif_pause_set& settings = label.MakeSettings();
  auto* shape4 = settings.findChild<QAbstractButton*>(QStringLiteral("Shape4"));
  ASSERT_NE(shape4, nullptr);
  shape4->click();
  EXPECT_EQ(label.Shape, 4);
  EXPECT_EQ(label.Line1->text(), QString());
  EXPECT_EQ(label.BoxWidth, 20);
}

TEST(CapturePauseLabelSettings, ColourStripCells) {
  Tdlg_scr_gif_pause label(nullptr);
  Tdlg_scr_gif_pause_set& settings = label.MakeSettings();
  const int cell = settings.Strip->width() / 19;
  EXPECT_EQ(settings.CellAt(0), 0);
  EXPECT_EQ(settings.CellAt(cell * 3 + 1), 3);
  EXPECT_EQ(settings.CellAt(cell * 20), -1);
  settings.StripReleased(cell * 4 + 1, true);  // (0, 128, 0) for the lines
  EXPECT_EQ(label.Line1->palette().color(QPalette::WindowText), QColor(0, 128, 0));
  EXPECT_EQ(label.palette().color(QPalette::Window), QColor(255, 0, 0));
  settings.StripReleased(cell * 19 + 1, false);  // (255, 70, 31) behind them
  EXPECT_EQ(label.palette().color(QPalette::Window), QColor(255, 70, 31));
  EXPECT_EQ(Tdlg_scr_gif_pause_set::kColours[14], 0x003472);
}

TEST(CapturePauseLabelSettings, ADoubleClickOnALineOpensThem) {
  Tdlg_scr_gif_pause label(nullptr);
  label.show();
  QTest::mouseDClick(label.Line2, Qt::LeftButton);
  ASSERT_NE(label.Settings(), nullptr);
  EXPECT_TRUE(label.Settings()->isVisible());
  EXPECT_TRUE(label.Settings()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(label.Settings()->parentWidget(), nullptr);
}

TEST(CapturePauseLabelSettings, OpensBesideTheLabelInsideTheScreen) {
  Tdlg_scr_gif_pause label(nullptr);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  label.move(screen.x() + 10, screen.y() + 10);
  label.OpenSettings();
  EXPECT_EQ(label.Settings()->pos(), QPoint(label.x(), label.y() + label.height()));
  label.move(screen.right() - 20, screen.bottom() - 20);
  label.OpenSettings();
  EXPECT_EQ(label.Settings()->pos(), QPoint(screen.right() + 1 - 352, label.y() - 184));
  label.CloseAll();
  EXPECT_FALSE(label.Settings()->isVisible());
}

}  // namespace
}  // namespace hlxk
