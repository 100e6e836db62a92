// The zoom and crop dialog's window: resizing it refits the picture in the
// drawing area and keeps the user's selection on the same part of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QApplication>
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "foundation/model_temp_folder.h"
#include "pages/ui/picture_zoom_crop_dialog.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using testing_support::ModelTempFolder;

TEST(PictureZoomCropDialogTest, ResizedWindowKeepsThePictureFittedAndTheCrop) {
  ModelTempFolder tmp;
  // 2000 x 1000: the left half red, the right half blue.
  QImage image(2000, 1000, QImage::Format_RGB32);
  for (int x = 0; x < 2000; ++x)
    for (int y = 0; y < 1000; ++y) image.setPixelColor(x, y, x < 1000 ? QColor(255, 0, 0) : QColor(0, 0, 255));
  ASSERT_TRUE(image.save(tmp.Fs("big.png")));

  Tdlg_jpg dialog;
  dialog.show();
  QApplication::processEvents();
  dialog.OpenPictureFile(tmp.Model("big.png"));
  TPictureZoomCrop& m = dialog.Model();
  m.ToggleSelection();
  m.Sel = {m.PicRect.left + 100, m.PicRect.top + 50, m.PicRect.left + 300, m.PicRect.top + 150};
  const TRect chosen = m.SelectionInPicture(), start = m.Sel;
  const QSize first = dialog.size();

  // A window dragged through many sizes, then back.
  for (int step = 0; step < 12; ++step) {
    const QSize size(700 + 53 * step, 420 + 31 * step);
    dialog.resize(size);
    QApplication::processEvents();
    const QWidget* paper = dialog.Paper();
    ASSERT_EQ(m.ViewWidth(), paper->width()) << size.width();
    ASSERT_EQ(m.ViewHeight(), paper->height());
    const double scale = std::min({1.0, (paper->width() - 10) / 2000.0, (paper->height() - 10) / 1000.0});
    EXPECT_DOUBLE_EQ(m.Scale, scale) << "fitted to the new area";
    EXPECT_LE(std::abs(m.PicRect.left + m.PicRect.right - paper->width()), 1) << "centred across";
    EXPECT_LE(std::abs(m.PicRect.top + m.PicRect.bottom - paper->height()), 1) << "centred down";
    // The selection covers the same part of the picture, to a view pixel.
    const TRect kept = m.SelectionInPicture();
    const int pixel = static_cast<int>(1 / m.Scale) + 1;
    EXPECT_LE(std::abs(kept.left - chosen.left), pixel) << size.width();
    EXPECT_LE(std::abs(kept.top - chosen.top), pixel);
    EXPECT_LE(std::abs(kept.right - chosen.right), pixel);
    EXPECT_LE(std::abs(kept.bottom - chosen.bottom), pixel);
  }
  // The window shows the picture where the model put it, darkened outside
  // the selection.
  const QImage shown = dialog.Paper()->grab().toImage();
  const int middle = (m.PicRect.top + m.PicRect.bottom) / 2;
  EXPECT_EQ(shown.pixelColor(m.PicRect.left + 2, middle), QColor(180, 0, 0));
  EXPECT_EQ(shown.pixelColor(m.PicRect.right - 3, middle), QColor(0, 0, 180));
  EXPECT_EQ(shown.pixelColor((m.Sel.left + m.Sel.right) / 2, (m.Sel.top + m.Sel.bottom) / 2), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(1, 1), QColor(180, 180, 180)) << "the white around the picture, darkened";

  dialog.resize(first);
  QApplication::processEvents();
  EXPECT_EQ(m.Sel, start) << "back at the first size, the selection is as the user left it";
}

// The tool bar's commands as the user reaches them: the art effects by their
// menu items, the resize panel with 比例, the angle box; sizes the memory
// cannot hold and damaged files are refused in the user's words.
TEST(PictureZoomCropDialogTest, ToolBarCommandsAndRefusals) {
  using namespace hlxk::literals;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  ModelTempFolder tmp;
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(QColor(255, 0, 0));
  ASSERT_TRUE(image.save(tmp.Fs("red.png")));
  tmp.Write("broken.png", "not a picture");

  Tdlg_jpg dialog;
  dialog.show();
  QApplication::processEvents();
  EXPECT_FALSE(dialog.OpenPictureFile(tmp.Model("broken.png")));
  EXPECT_FALSE(dialog.OpenPictureFile(tmp.Model("missing.png")));
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "图片打不开"_gbk);
  EXPECT_EQ(ui.messages[1].text, "文件不存在"_gbk);
  ui.messages.clear();

  ASSERT_TRUE(dialog.OpenPictureFile(tmp.Model("red.png")));
  TPictureZoomCrop& m = dialog.Model();
  dialog.PopupMenu1->findChild<QAction*>("A1")->trigger();  // 去色
  EXPECT_EQ(m.Picture().Image().pixelColor(0, 0), QColor(76, 76, 76));
  dialog.PopupMenu1->findChild<QAction*>("Z1")->trigger();  // 恢复原图
  EXPECT_EQ(m.Picture().Image().pixelColor(0, 0), QColor(255, 0, 0));

  // 缩放 with 比例: the height follows the typed width.
  dialog.findChild<QToolButton*>("SpeedButton8")->click();
  ASSERT_TRUE(dialog.PnSz->isVisible());
  EXPECT_EQ(dialog.EdW->text(), QStringLiteral("40"));
  dialog.EdW->clear();
  QTest::keyClicks(dialog.EdW, QStringLiteral("80"));
  EXPECT_EQ(dialog.EdH->text(), QStringLiteral("60"));
  dialog.findChild<QPushButton*>("Button1")->click();
  EXPECT_EQ(m.Picture().Width(), 80);
  EXPECT_EQ(m.Picture().Height(), 60);
  EXPECT_TRUE(m.Reshaped);

  // Too large: nothing changes and the user is told.
  dialog.findChild<QToolButton*>("SpeedButton8")->click();
  dialog.EdW->setText(QStringLiteral("60000"));
  dialog.EdH->setText(QStringLiteral("60000"));
  dialog.findChild<QPushButton*>("Button1")->click();
  EXPECT_EQ(m.Picture().Width(), 80);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text.rfind("图片太大(60000x60000)"_gbk, 0), 0u);

  // A text that is no angle turns nothing.
  dialog.findChild<QToolButton*>("SpeedButton6")->click();
  ASSERT_TRUE(dialog.EdAng->isVisible());
  dialog.EdAng->setText(QStringLiteral("abc"));
  dialog.Bn->click();
  EXPECT_FALSE(dialog.EdAng->isVisible());
  EXPECT_EQ(m.Picture().Width(), 80);
  dialog.findChild<QToolButton*>("SpeedButton6")->click();
  dialog.EdAng->setText(QStringLiteral("90"));
  dialog.Bn->click();
  EXPECT_EQ(m.Picture().Height(), 80) << "a free turn of 90 degrees";
}

}  // namespace
}  // namespace hlxk
