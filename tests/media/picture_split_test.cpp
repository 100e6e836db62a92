// Cutting a picture into tiles for a phone: tile sizes and order, dropped
// edge pixels, and counts typed as nonsense.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "media/picture_split.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

TEST(PictureSplitTest, TilesGoDownEachColumnAndDropTheRest) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Every pixel's red tells its column of tiles, its green its row.
  QImage picture(1000, 700, QImage::Format_RGB32);
  for (int y = 0; y < 700; ++y)
    for (int x = 0; x < 1000; ++x) picture.setPixel(x, y, qRgb(x / 333 * 100, y / 233 * 100, 0));
  ASSERT_TRUE(picture.save(dir.filePath("p.png")));
  const AnsiString temp = platform::QPathToModel(dir.path());
  const std::vector<AnsiString> tiles = SplitPictureFile(platform::QPathToModel(dir.filePath("p.png")), 3, 3, temp);
  ASSERT_EQ(tiles.size(), 9u);
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(tiles[k], platform::JoinPath(temp, "split\\split_" + std::to_string(k) + ".jpg"));
    const QImage tile(platform::ModelToQPath(tiles[k]));
    EXPECT_EQ(tile.size(), QSize(333, 233)) << k;
    const QRgb middle = tile.pixel(166, 116);
    EXPECT_NEAR(qRed(middle), k / 3 * 100, 8) << k;
    EXPECT_NEAR(qGreen(middle), k % 3 * 100, 8) << k;
  }
  EXPECT_TRUE(SplitPictureFile(platform::QPathToModel(dir.filePath("none.png")), 3, 3, temp).empty());
}

TEST(PictureSplitTest, CountsBelowOneOrNotNumbersAreOne) {
  struct Case {
    const char* text;
    int count;
  } cases[] = {{"4", 4}, {" 2 ", 2}, {"0", 1}, {"-3", 1}, {"abc", 1}, {"", 1}};
  for (const Case& c : cases) EXPECT_EQ(GridCountOfText(c.text), c.count) << c.text;
}

}  // namespace
}  // namespace hlxk
