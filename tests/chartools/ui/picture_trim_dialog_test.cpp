// The trimming dialog's window: the outline drawn with the mouse and the
// keys on the paint box, the tool bar's turns, and the result on OK.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "chartools/ui/picture_trim_dialog.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

TEST(PictureTrimDialogTest, OutlineDrawnOnThePaperTrimsThePicture) {
  using namespace hlxk::literals;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  QImage image(200, 100, QImage::Format_RGB32);
  image.fill(QColor(0, 0, 200));
  TPngImage given;
  given.SetImage(image);

  Tdlg_bmp_cut& d = PictureTrimDialog();
  d.resize(700, 500);
  d.SetPicture(given);
  bool turned = false;
  QTimer::singleShot(0, [&] {
    QWidget* paper = d.Paper();
    EXPECT_EQ(paper->size(), QSize(200, 100));
    EXPECT_GE(paper->x(), 8);
    // A right click below the bottom edge adds a point there; dragging the
    // top-left corner moves it.
    QTest::mouseClick(paper, Qt::RightButton, {}, QPoint(100, 95));
    EXPECT_EQ(d.Model().TrimOutline.size(), 5u);
    QTest::mousePress(paper, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(paper, QPoint(30, 20));
    QTest::mouseRelease(paper, Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_EQ(d.Model().TrimOutline[0], (TPoint{30, 20}));
    // Delete takes the selected point away; Esc on the paper does not close.
    QTest::keyClick(paper, Qt::Key_Delete);
    EXPECT_EQ(d.Model().TrimOutline.size(), 4u);
    QTest::keyClick(paper, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    // The free turn's panel: a text that is no angle turns nothing.
    d.findChild<QToolButton*>("SpeedButton4")->click();
    EXPECT_TRUE(d.PnAng->isVisible());
    d.EdAng->setText(QStringLiteral("x"));
    d.findChild<QPushButton*>("Button1")->click();
    EXPECT_FALSE(d.PnAng->isVisible());
    EXPECT_EQ(d.Model().Width(), 200);
    d.findChild<QToolButton*>("SB_R6")->click();  // 右旋90度
    turned = d.Paper()->size() == QSize(100, 200);
    d.findChild<QPushButton*>("SpeedButton2")->click();
  });
  ASSERT_EQ(d.exec(), 1);
  EXPECT_TRUE(turned) << "the paper takes the turned picture's size";
  TPngImage result;
  d.GetResult(result);
  // The outline left after (30, 20) was deleted, (10, 90), (100, 95),
  // (190, 90), (190, 10), cut from the turned picture: its box, 180 x 85.
  EXPECT_EQ(result.Width(), 180);
  EXPECT_EQ(result.Height(), 85);
  EXPECT_TRUE(result.Transparent);
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace hlxk
