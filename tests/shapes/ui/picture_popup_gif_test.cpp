// The picture popup of the foundation's windows animates a GIF written by
// the shapes' GIF writer until it closes.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QMovie>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdint>
#include <cstring>

#include "foundation/ui/picture_popup.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "shapes/gif_image.h"

namespace hlxk {
namespace {

class PicturePopupTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(tmp_.isValid()); }
  AnsiString Model(const QString& name) const { return platform::QPathToModel(tmp_.filePath(name)); }
  QTemporaryDir tmp_;
};

TEST_F(PicturePopupTest, AGifIsAnimatedUntilThePopupCloses) {
  TGifImage gif;
  // Two frames of different greys, so that there is something to animate. Every byte of a row gets
  // the same value, at four bytes a pixel.
  for (std::uint8_t shade : {40, 200}) {
    TBitmap frame(120, 90);
    for (int y = 0; y < frame.Height(); ++y) std::memset(frame.ScanLine(y), shade, 120 * 4);
    AddGifFrame(gif, frame, false, 0, 10);
  }
  const AnsiString path = Model("notice.gif");
  // The popup loads the picture by its path, so the file has to be written first.
  ASSERT_TRUE(gif.SaveToFile(path));
  Tdlg_gif popup;
  ASSERT_TRUE(popup.ShowPicture(path, "", 2));
  ASSERT_NE(popup.Gif, nullptr);
  EXPECT_EQ(popup.Image1->movie(), popup.Gif);
  EXPECT_EQ(popup.size(), QSize(120, 90));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // The popup takes the picture's 120 x 90 size and sits in the top right corner of the primary
  // screen: its left edge is the screen's right edge less 120.
  EXPECT_EQ(popup.pos(), QPoint(screen.x() + screen.width() - 120, 0));
  popup.show();
  EXPECT_EQ(popup.Gif->state(), QMovie::Running);
  QTest::mouseClick(popup.SB, Qt::LeftButton);
  EXPECT_FALSE(popup.isVisible());
  // Closing stops the movie but does not delete it, so Gif can still be read here.
  EXPECT_NE(popup.Gif->state(), QMovie::Running);
}

}  // namespace
}  // namespace hlxk
