// The texture chooser: a sample per catalogue entry, drawn as the texture
// fills a shape; the arrangement draws them again; the buttons' results.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "pages/texture_samples.h"
#include "pages/ui/texture_chooser_dialog.h"
#include "platform/canvas.h"
#include "platform/qt_text.h"
#include "shapes/texture_pictures.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The first test draws samples straight into bitmaps and compares their pixels; the second reaches
// them as the icons of the dialog's list. Both use 常用17 to show that the arrangement changes a
// pattern's sample. The second test then runs one dialog through exec several times, once for each
// way of closing it.
TEST(TextureSamplesTest, APictureTextureIsItsPictureTiledAndAPatternMovesWhenStaggered) {
  const TStringList captions = TextureCaptions();
  ASSERT_EQ(captions.Count(), 60);
  EXPECT_EQ(captions[0], "常用1"_gbk);
  EXPECT_EQ(captions[20], "草坪"_gbk);
  EXPECT_EQ(captions[59], "草地4"_gbk);

  platform::TBitmap sample(100, 100);
  DrawTextureSample("草坪"_gbk, 0, sample);
  const QImage lawn = TexturePictureImage(1);
  ASSERT_FALSE(lawn.isNull());
  const QImage drawn = sample.Image();
  // The remainder wraps a sample position back into the picture: the column at width + 3 must
  // equal column 3. The mask drops the alpha byte, so only red, green and blue count.
  for (int y = 0; y < 100; y += 9)
    for (int x = 0; x < 100; x += 7)
      ASSERT_EQ(drawn.pixel(x, y) & 0xFFFFFF, lawn.pixel(x % lawn.width(), y % lawn.height()) & 0xFFFFFF)
          << x << "," << y;

  platform::TBitmap aligned(100, 100), staggered(100, 100);
  DrawTextureSample("常用17"_gbk, 0, aligned);
  DrawTextureSample("常用17"_gbk, 1, staggered);
  EXPECT_NE(aligned.Image(), staggered.Image());
  // A pattern leaves the green between its marks.
  bool green = false;
  // One green pixel (red 0, green 128, blue 0) in the top row is enough, and the scan stops there.
  for (int x = 0; x < 100 && !green; ++x) green = (aligned.Image().pixel(x, 0) & 0xFFFFFF) == 0x008000;
  EXPECT_TRUE(green);
}

TEST(TextureChooserTest, SamplesAreDrawnAgainForTheArrangementAndTheButtonsGiveTheirResults) {
  Tdlg_texture dialog;
  ASSERT_EQ(dialog.ListView1->count(), 60);
  EXPECT_EQ(dialog.GetArrangement(), "0");
  EXPECT_TRUE(dialog.GetTextureName().empty());
  // Rows count from 0, so row 16 is 常用17. Its icon has to be copied before the arrangement
  // changes, or there would be nothing to compare with.
  const QImage before = dialog.ListView1->item(16)->icon().pixmap(100, 100).toImage();
  dialog.ListView1->setCurrentRow(16);
  dialog.Staggered->setChecked(true);
  EXPECT_EQ(dialog.GetArrangement(), "1");
  EXPECT_NE(dialog.ListView1->item(16)->icon().pixmap(100, 100).toImage(), before);
  EXPECT_EQ(dialog.GetTextureName(), "常用17"_gbk) << "the selection stays";

  const struct {
    QPushButton* button;
    int result;
  } buttons[] = {{dialog.Button4, 7}, {dialog.Button3, 6}, {dialog.Button1, 1}, {dialog.Button2, 2}};
  for (const auto& b : buttons) {
    // exec blocks until the dialog closes, so the click is queued beforehand and runs once the
    // dialog's own event loop has started.
    QTimer::singleShot(0, b.button, [button = b.button] { button->click(); });
    EXPECT_EQ(dialog.exec(), b.result) << b.button->text().toStdString();
  }
  // Return goes to the list itself, not to the dialog, and must give the same result as Button1.
  QTimer::singleShot(0, &dialog, [&dialog] {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog.ListView1, &enter);
  });
  EXPECT_EQ(dialog.exec(), 1);
}

}  // namespace
}  // namespace hlxk
