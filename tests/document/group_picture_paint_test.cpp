// A picture group on the page: the picture in each display mode (veil,
// spotlight, lasso, clip outline, named mask), the slideshow, flat colours
// that follow the group's size, and the display-mode outline.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "document/group.h"
#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/paths.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// QRgb puts red in the high byte, the reverse of the canvas colours.
constexpr QRgb kPicture = 0x204080;  // RGB(32, 64, 128)
// Red and blue are equal, so the same number serves as QRgb and as a brush colour.
constexpr QRgb kPage = 0x103010;     // RGB(16, 48, 16)

// A 50 x 25 picture of one colour is stretched to 200 x 100 at (100, 50). Since the picture is
// uniform, stretching cannot change a sampled pixel, and a difference must come from the display
// mode.
class PicturePaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    page_.SetSize(400, 300);
    page_.Canvas->Brush->Color = 0x103010;  // the same as kPage in 0xBBGGRR
    page_.Canvas->FillRect({0, 0, 400, 300});
    group_.graph_file = "picture.png";
    group_.graph_rect = {100, 50, 300, 150};
    group_.Picture = std::make_unique<TPngImage>();
    QImage image(50, 25, QImage::Format_RGB32);
    image.fill(kPicture);
    group_.Picture->SetImage(image);
    // The upper-left half of the picture rectangle.
    group_.ModeOutline = {{0, 0}, {200, 0}, {0, 100}};
  }
  // The image's alpha byte is masked off, because the colour constants here have none.
  QRgb At(int x, int y) const { return page_.Image().pixel(x, y) & 0xFFFFFF; }
  // Sets the bits of 0x78 in each channel: 0x204080 becomes 0x7878F8.
  static QRgb Lightened(QRgb c) { return c | 0x787878; }

  TG group_;
  TBitmap page_;
};

// The outline is the triangle under the diagonal from (200, 0) to (0, 100), relative to the
// picture. The sample (120, 60) is (20, 10) there and lies inside; (290, 140) is (190, 90),
// outside the outline but still on the picture.
TEST_F(PicturePaintTest, DisplayModesOverTheOutline) {
  struct Case {
    const char* mode;
    QRgb inside, outside;
  } cases[] = {
      {"", kPicture, kPage},                 // clip: only the inside shows
      {"无", kPicture, kPage},
      {"半透明", Lightened(kPicture), kPicture},  // veil: the inside lightened
      {"聚焦", kPicture, Lightened(kPicture)},    // spotlight: the outside
      {"圈选", kPicture, kPicture},
  };
  for (const Case& c : cases) {
    // The page is refilled for each mode. Otherwise the picture from the case before would remain
    // where a clipping mode leaves the page untouched.
    page_.Canvas->Brush->Color = 0x103010;
    page_.Canvas->FillRect({0, 0, 400, 300});
    group_.shape_mode = platform::Utf8ToGbk(c.mode);
    group_.PaintPicture(page_);
    EXPECT_EQ(At(120, 60), c.inside) << c.mode;
    EXPECT_EQ(At(290, 140), c.outside) << c.mode;
  }
}

// With no outline there is no inside or outside, so even the veil and the spotlight leave the
// colours alone. The second sample is one pixel left of the picture.
TEST_F(PicturePaintTest, WithoutOutlineThePictureIsStretchedPlainly) {
  group_.ModeOutline.clear();
  for (const char* mode : {"", "无", "半透明", "聚焦"}) {
    group_.shape_mode = platform::Utf8ToGbk(mode);
    group_.PaintPicture(page_);
    EXPECT_EQ(At(290, 140), kPicture) << mode;
    EXPECT_EQ(At(99, 60), kPage) << mode;
  }
}

TEST_F(PicturePaintTest, LassoDrawsTheOutlineInRedAtThePicture) {
  group_.shape_mode = "圈选"_gbk;
  group_.PaintPicture(page_);
  // The outline's first edge runs along the top of the picture, from (100, 50) to (300, 50), and
  // this point is its middle.
  EXPECT_EQ(At(200, 50) & 0xFFFFFF, 0xFF0000u);
  // Painting also fills in the page coordinates: (200, 0) plus the picture's corner (100, 50).
  EXPECT_EQ(group_.ModeOutlineAbs[1], (TPoint{300, 50}));
}

TEST_F(PicturePaintTest, NamedMasksShowThePictureInsideOnly) {
  group_.ModeOutline.clear();
  for (const char* mask : {"圆形", "三角形", "心形"}) {
    page_.Canvas->Brush->Color = 0x103010;
    page_.Canvas->FillRect({0, 0, 400, 300});
    group_.shape_mode = platform::Utf8ToGbk(mask);
    // Both masks are dropped before the next name is tried, so no mask made for the previous shape
    // can be reused.
    group_.MaskPng0.reset();
    group_.MaskPng1.reset();
    group_.PaintPicture(page_);
    EXPECT_EQ(At(200, 110), kPicture) << mask;
    // Two pixels in from the corner, a spot that the circle, the triangle and the heart all leave
    // uncovered.
    EXPECT_EQ(At(102, 52), kPage) << mask;
  }
}

TEST_F(PicturePaintTest, NoPictureDrawsNothing) {
  group_.Picture.reset();
  const QImage before = page_.Image().copy();
  group_.PaintPicture(page_);
  EXPECT_EQ(page_.Image(), before);
}

// Pictures in files for the slideshow and the open operations.
class PictureFilesTest : public ::testing::Test {
 protected:
  // Saves a picture of one colour in the temporary folder and returns its path in the form the
  // model takes. PNG is lossless, so the colour can be compared exactly after loading.
  AnsiString Write(const char* name, QRgb colour) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir_.filePath(name);
    EXPECT_TRUE(image.save(path, "PNG"));
    return platform::QPathToModel(path);
  }
  QTemporaryDir dir_;
};

// The picture changes on every fourth paint, but the first change brings up graph_file again. Red
// therefore lasts for seven paints, and the first list entry appears at the eighth.
TEST_F(PictureFilesTest, SlideshowChangesEveryFourthPaint) {
  const AnsiString red = Write("red.png", 0xFF0000);
  const AnsiString green = Write("green.png", 0x00FF00);
  const AnsiString blue = Write("blue.png", 0x0000FF);
  TG g;
  g.OpenPicture(red);
  ASSERT_EQ(g.graph_file, red);
  EXPECT_EQ(g.graph_rect.right - g.graph_rect.left, 20);
  g.PictureList.Add(green);
  g.PictureList.Add(blue);
  TBitmap page(200, 200);
  // Five pixels in from the corner is inside the 20 x 10 picture wherever OpenPicture has placed
  // it.
  const int x = static_cast<int>(g.graph_rect.left) + 5, y = static_cast<int>(g.graph_rect.top) + 5;
  std::vector<QRgb> shown;
  for (int paint = 1; paint <= 16; ++paint) {
    g.PaintPicture(page);
    shown.push_back(page.Image().pixel(x, y) & 0xFFFFFF);
  }
  // Paints 4, 8, 12, 16: graph_file again, entry 0, entry 1, graph_file.
  const std::vector<QRgb> expected = {0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000,
                                      0xFF0000, 0x00FF00, 0x00FF00, 0x00FF00, 0x00FF00, 0x0000FF,
                                      0x0000FF, 0x0000FF, 0x0000FF, 0xFF0000};
  EXPECT_EQ(shown, expected);
}

TEST_F(PictureFilesTest, OpenPictureOfAMissingFileChangesNothing) {
  TG g;
  g.OpenPicture(platform::QPathToModel(dir_.filePath("absent.png")));
  EXPECT_EQ(g.UnitCount, 0);
  EXPECT_TRUE(g.graph_file.empty());
}

// A colour word between double dashes gives a flat picture instead of a file. With no shapes to
// measure it is 150 x 150.
TEST(FlatColourTest, FollowsTheGroupSize) {
  TG g;
  EXPECT_TRUE(g.SetPictureOrColour("--红色--"_gbk));
  ASSERT_TRUE(g.Picture);
  EXPECT_EQ(g.Picture->Width(), 150);  // an empty group
  EXPECT_EQ(g.Picture->Height(), 150);

  TG f;
  f.OpenPicture("--红色--"_gbk);
  ASSERT_EQ(f.UnitCount, 1);
  EXPECT_EQ(f.Unit(0)->Shape, 0);
  // The group becomes 80 x 40 after the colour was opened, and the paint that follows brings the
  // flat picture to that size.
  f.SetUnitsRect(10, 20, 90, 60);
  TBitmap page(200, 200);
  f.PaintPicture(page);
  EXPECT_EQ(f.Picture->Width(), 80);
  EXPECT_EQ(f.Picture->Height(), 40);
  EXPECT_EQ(page.Image().pixel(50, 40) & 0xFFFFFF, 0xFF0000u);
}

TEST(ShapeModeTest, OutlineIsKeptRelativeToTheBounds) {
  TG g;
  g.OpenPicture("--红色--"_gbk);
  // The corner is put at (5, 5) before the mode is set, because the outline is stored relative to
  // it: (10, 10) becomes (5, 5).
  g.graph_rect = {5, 5, 100, 100};  // a picture group's bounds are its picture's
  g.SetShapeMode("圈选=10,10;50,10;30,40;"_gbk);
  EXPECT_EQ(g.shape_mode, "圈选"_gbk);
  EXPECT_EQ(g.ModeOutlineAbs, (TmyPo{{10, 10}, {50, 10}, {30, 40}}));
  EXPECT_EQ(g.ModeOutline, (TmyPo{{5, 5}, {45, 5}, {25, 35}}));
  // A mode given without "=" and points also discards the outline kept from the mode before.
  g.SetShapeMode("半透明"_gbk);
  EXPECT_EQ(g.shape_mode, "半透明"_gbk);
  EXPECT_TRUE(g.ModeOutline.empty());
}

}  // namespace
}  // namespace hlxk
