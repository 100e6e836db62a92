// The picture trimming dialog's model: the working picture and its first
// outline, editing the outline with the mouse and the keys, zoom, turns and
// mirrors, and the trimmed result.
#include "chartools/picture_trim.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "foundation/model_temp_folder.h"
#include "platform/paths.h"
#include "shapes/picture_loading.h"

namespace hlxk {
namespace {

using testing_support::ModelTempFolder;

// A w x h picture of one colour, with one pure black pixel when asked.
TPngImage Picture(int w, int h, QColor fill, QPoint black = {-1, -1}) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(fill);
  if (image.valid(black)) image.setPixelColor(black, QColor(0, 0, 0));
  TPngImage png;
  png.SetImage(image);
  return png;
}

QColor PixelOf(const TBitmap& b, int x, int y) { return b.Image().pixelColor(x, y); }

// A 100 x 100 picture: the outline (10, 10), (10, 90), (90, 90), (90, 10).
void Square(TPictureTrim& m) { m.SetPicture(Picture(100, 100, QColor(0, 200, 0))); }

TEST(PictureTrimTest, LargePicturesAreWorkedOnAtMost800) {
  TPictureTrim m;
  m.SetPicture(Picture(1600, 1200, QColor(0, 0, 0)));
  EXPECT_EQ(m.Width(), 800);
  EXPECT_EQ(m.Height(), 600);
  EXPECT_EQ(m.TrimOutline, (std::vector<TPoint>{{10, 10}, {10, 590}, {790, 590}, {790, 10}}));
  EXPECT_EQ(PixelOf(m.Working(), 400, 300), QColor(1, 1, 1)) << "pure black is lifted";
  EXPECT_FALSE(m.TrimEdited);
  EXPECT_EQ(m.TrimSel, -1);
}

TEST(PictureTrimTest, UneditedOutlineGivesThePictureAsItWasGiven) {
  TPictureTrim m;
  const TPngImage given = Picture(60, 40, QColor(200, 0, 0), {5, 5});
  m.SetPicture(given);
  m.Rotate(90);
  m.Zoom(1.1);
  m.MirrorH();
  m.MoveSelected(1, 1);  // keys do not count as editing
  TPngImage result;
  m.GetResult(result);
  EXPECT_EQ(result.Image(), given.Image()) << "turns, zooms and mirrors alone are not applied";
}

TEST(PictureTrimTest, RightPressesInsertOrRemovePoints) {
  TPictureTrim m;
  Square(m);
  m.LeftPress(10, 90);
  ASSERT_EQ(m.TrimSel, 1);
  // 4 pixels beside the selected point: a new point, not a removal.
  m.RightPress(14, 90);
  ASSERT_EQ(m.TrimOutline.size(), 5u);
  EXPECT_EQ(m.TrimOutline[1], (TPoint{14, 90})) << "the first edge near it, 0 -> 1, takes it";
  EXPECT_EQ(m.TrimSel, 1);
  EXPECT_TRUE(m.TrimEdited);
  // On the selected point: removed, down to three points and no further.
  m.RightPress(14, 90);
  EXPECT_EQ(m.TrimOutline.size(), 4u);
  EXPECT_EQ(m.TrimSel, -1);
  m.LeftPress(90, 10);
  m.RightPress(90, 10);
  ASSERT_EQ(m.TrimOutline.size(), 3u);
  m.LeftPress(10, 10);
  m.RightPress(10, 10);
  EXPECT_EQ(m.TrimOutline.size(), 3u) << "three points enclose the least";
}

TEST(PictureTrimTest, InsertIndexFollowsTheNearestEdge) {
  TPictureTrim m;
  Square(m);
  struct Case {
    int x, y, after;
    const char* why;
  } cases[] = {
      {10, 50, 0, "on the left edge"},
      {50, 12, 3, "near the closing edge"},
      {50, 97, 1, "far from every edge: the bottom edge's midpoint (50, 90) is nearest"},
      {200, 50, 2, "far right: the right edge's midpoint (90, 50)"},
      {-50, -50, 0, "a tie of the left and top midpoints: the first"},
  };
  for (const Case& c : cases) EXPECT_EQ(m.InsertIndexAt(c.x, c.y), c.after) << c.why;
}

TEST(PictureTrimTest, DeleteKeepsFourPoints) {
  TPictureTrim m;
  Square(m);
  EXPECT_FALSE(m.DeleteKey());
  EXPECT_EQ(m.TrimSel, 0) << "no selection: point 0 is selected";
  EXPECT_FALSE(m.DeleteKey());
  EXPECT_EQ(m.TrimOutline.size(), 4u) << "four points stay";
  m.RightPress(50, 97);  // a fifth point, selected at index 2
  ASSERT_EQ(m.TrimOutline.size(), 5u);
  EXPECT_TRUE(m.DeleteKey());
  EXPECT_EQ(m.TrimOutline.size(), 4u);
  EXPECT_EQ(m.TrimSel, 2) << "the next point";
  m.RightPress(95, 5);  // on the right edge: after point 2
  ASSERT_EQ(m.TrimOutline.size(), 5u);
  ASSERT_EQ(m.TrimOutline[3], (TPoint{95, 5}));
  m.TrimSel = 4;
  EXPECT_TRUE(m.DeleteKey());
  EXPECT_EQ(m.TrimSel, 3) << "the last one removed: the new last point";
  EXPECT_TRUE(m.MoveSelected(1, -1));
  EXPECT_EQ(m.TrimOutline[3], (TPoint{96, 4}));
}

// Pure black inside the outline stays opaque; only the outside becomes
// transparent, and the result is the outline's bounding box.
TEST(PictureTrimTest, TrimmedPictureIsTransparentOutsideTheOutline) {
  TPictureTrim m;
  m.SetPicture(Picture(100, 100, QColor(0, 200, 0), {50, 50}));
  m.LeftPress(10, 10);
  EXPECT_TRUE(m.Dragging);
  m.DragTo(5, 5);
  m.Release();
  EXPECT_TRUE(m.TrimEdited);
  TPngImage result;
  m.GetResult(result);
  ASSERT_EQ(result.Width(), 85) << "right - left of the box 5 ... 90";
  ASSERT_EQ(result.Height(), 85);
  const QImage shown = result.DrawingImage();
  EXPECT_EQ(shown.pixelColor(45, 45), QColor(1, 1, 1)) << "the black pixel, opaque";
  EXPECT_EQ(shown.pixelColor(20, 20), QColor(0, 200, 0));
  EXPECT_EQ(qAlpha(shown.pixel(80, 2)), 0) << "outside the slanted edge from (5, 5) to (90, 10)";
  EXPECT_EQ(qAlpha(shown.pixel(20, 20)), 255);
}

TEST(PictureTrimTest, ZoomScalesPictureAndOutline) {
  TPictureTrim m;
  Square(m);
  EXPECT_TRUE(m.Zoom(1.1).empty());
  EXPECT_EQ(m.Width(), 110);
  EXPECT_EQ(m.TrimOutline, (std::vector<TPoint>{{11, 11}, {11, 99}, {99, 99}, {99, 11}}));
  EXPECT_TRUE(m.Zoom(0.9).empty());
  EXPECT_EQ(m.Width(), 99);
  EXPECT_EQ(m.TrimOutline[1], (TPoint{9, 89}));
  // Past what memory holds: refused, nothing changes.
  EXPECT_FALSE(m.Zoom(1000).empty());
  EXPECT_EQ(m.Width(), 99);
  EXPECT_EQ(m.TrimOutline[1], (TPoint{9, 89}));
}

// A B C over D E F: mirrored C B A over F E D, flipped D E F over A B C,
// turned right D A, E B, F C.  The outline stays.
TEST(PictureTrimTest, MirrorsAndQuarterTurnsMoveEveryPixel) {
  const QColor a(10, 0, 0), b(20, 0, 0), c(30, 0, 0), d(0, 40, 0), e(0, 50, 0), f(0, 0, 60);
  QImage image(3, 2, QImage::Format_RGB32);
  const QColor rows[2][3] = {{a, b, c}, {d, e, f}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) image.setPixelColor(x, y, rows[y][x]);
  TPngImage png;
  png.SetImage(image);
  struct Case {
    const char* name;
    void (*apply)(TPictureTrim&);
    int w, h;
    std::vector<QColor> pixels;  // row by row
  } cases[] = {
      {"水平翻转", [](TPictureTrim& m) { m.MirrorH(); }, 3, 2, {c, b, a, f, e, d}},
      {"垂直翻转", [](TPictureTrim& m) { m.MirrorV(); }, 3, 2, {d, e, f, a, b, c}},
      {"右旋90度", [](TPictureTrim& m) { m.Rotate(90); }, 2, 3, {d, a, e, b, f, c}},
      {"左旋90度", [](TPictureTrim& m) { m.Rotate(-90); }, 2, 3, {c, f, b, e, a, d}},
  };
  for (const Case& k : cases) {
    TPictureTrim m;
    m.SetPicture(png);
    const std::vector<TPoint> outline = m.TrimOutline;
    k.apply(m);
    ASSERT_EQ(m.Width(), k.w) << k.name;
    ASSERT_EQ(m.Height(), k.h) << k.name;
    for (int i = 0; i < k.w * k.h; ++i)
      EXPECT_EQ(PixelOf(m.Working(), i % k.w, i / k.w), k.pixels[i]) << k.name << " pixel " << i;
    EXPECT_EQ(m.TrimOutline, outline) << k.name;
  }
}

TEST(PictureTrimTest, FreeTurnFillsTheCornersWithTheCutAwayBlack) {
  TPictureTrim m;
  Square(m);
  EXPECT_TRUE(m.Rotate(45).empty());
  EXPECT_GT(m.Width(), 130);
  EXPECT_EQ(PixelOf(m.Working(), 1, 1), QColor(0, 0, 0));
  EXPECT_EQ(PixelOf(m.Working(), m.Width() / 2, m.Height() / 2), QColor(0, 200, 0));
  EXPECT_TRUE(m.Rotate(0).empty());
}

TEST(PictureTrimTest, SavedByTheNamesExtension) {
  ModelTempFolder tmp;
  TPictureTrim m;
  Square(m);
  EXPECT_TRUE(m.SaveTrimmed(tmp.Model("face.PNG")));
  EXPECT_TRUE(m.SaveTrimmed(tmp.Model("face.jpg")));
  EXPECT_FALSE(m.SaveTrimmed(tmp.Model("face.bmp")));
  EXPECT_FALSE(platform::FileExists(tmp.Model("face.bmp")));
  TPngImage back;
  ASSERT_TRUE(back.LoadFromFile(tmp.Model("face.PNG")));
  EXPECT_EQ(back.Width(), 80) << "the outline's box, saved whether or not it was edited";
  TPngImage jpeg;
  ASSERT_TRUE(LoadImageAsPng(jpeg, tmp.Model("face.jpg")));
  EXPECT_EQ(jpeg.Height(), 80);
}

TEST(PictureTrimTest, PaperIsCentredAtLeastEightFromTheCorner) {
  EXPECT_EQ(TrimPaperPlace(500, 400, 100, 50), (TPoint{200, 175}));
  EXPECT_EQ(TrimPaperPlace(500, 400, 800, 600), (TPoint{8, 8}));
}

}  // namespace
}  // namespace hlxk
