// Previews of files over the paper: their size, the held picture a picture
// preview leaves, an element file and a missing file.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "document/group.h"
#include "editor/file_previews.h"
#include "foundation/work_files.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

TEST(FilePreviews, AtMostHalfThePaperEachWay) {
  // Half the paper is 400 by 225. A picture of the same proportions fills it; one of 100 by 400 is
  // limited by its height, giving 100 * 225 / 400 = 56 across. A zero side gives an empty
  // rectangle.
  EXPECT_EQ(PreviewRect(1920, 1080, 800, 450), (TRect{0, 0, 400, 225}));
  EXPECT_EQ(PreviewRect(100, 400, 800, 450), (TRect{0, 0, 56, 225}));
  EXPECT_EQ(PreviewRect(0, 10, 800, 450), TRect{});
}

TEST(FilePreviews, PicturesBecomeTheHeldPictureAndElementsArePainted) {
  QTemporaryDir dir;
  const AnsiString bmp = platform::QPathToModel(dir.filePath("p.bmp"));
  platform::TBitmap picture(200, 100);
  picture.Canvas->Brush->Color = platform::RGB(0, 128, 0);
  picture.Canvas->FillRect(TRect{0, 0, 200, 100});
  ASSERT_TRUE(picture.SaveToFile(bmp));
  platform::TBitmap preview;
  QImage held;
  ASSERT_TRUE(PreviewPictureFile(bmp, 800, 600, preview, held));
  // The held picture keeps the file's own size, while the preview is enlarged to the half paper's
  // width.
  EXPECT_EQ(held.size(), QSize(200, 100));
  EXPECT_EQ(preview.Width(), 400);
  EXPECT_EQ(preview.Height(), 200);
  EXPECT_FALSE(PreviewPictureFile(bmp + "x", 800, 600, preview, held));
  EXPECT_FALSE(PreviewVideoFile("C:\\hlxk", bmp + "x", 800, 600, preview));

  TG g;
  g.AddUnit(0, 0, 50, 50, 0, platform::RGB(255, 0, 0), {}, {}, 0, 0, false);
  g.UpdateBox();
  const AnsiString element = platform::QPathToModel(dir.filePath("e.sc"));
  ASSERT_TRUE(SaveTextFile(element, g.WriteText(false, {})));
  ASSERT_TRUE(PreviewElementFile(element, 800, 600, nullptr, preview));
  // Unlike a picture, an element gets the whole half paper as its preview, whatever its own
  // proportions.
  EXPECT_EQ(preview.Width(), 400);
  EXPECT_EQ(preview.Height(), 300);
  // Every fifth pixel is sampled both ways. An unscaled square of 50 pixels would give at most 10
  // * 10 = 100 red samples, so more than 100 proves the enlargement.
  int red = 0;
  for (int y = 0; y < 300; y += 5)
    for (int x = 0; x < 400; x += 5) red += (preview.Image().pixel(x, y) & 0xFFFFFF) == 0xFF0000 ? 1 : 0;
  EXPECT_GT(red, 100);  // fitted into the half paper, not a 50-pixel speck
}

}  // namespace
}  // namespace hlxk
