// The zoom and crop dialog's window: resizing it refits the picture in the
// drawing area and keeps the user's selection on the same part of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QApplication>
#include <QImage>

#include "foundation/model_temp_folder.h"
#include "pages/ui/picture_zoom_crop_dialog.h"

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

}  // namespace
}  // namespace hlxk
