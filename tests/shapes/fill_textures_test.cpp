/*
 * Paints texture fills onto small in-memory bitmaps and compares single pixels or whole images
 * with colours worked out separately. A test usually builds a box shape, sets its texture number
 * and variant, makes a bitmap in the brush colour and passes both to DrawTexture, so pixels left
 * in the brush colour show where nothing was painted. Line patterns are checked against the
 * lighten and darken helpers, pictures against their source image read modulo its size. Further
 * tests cover the catalogue that maps names to these numbers and the loading of built-in pictures
 * by name.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>

#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/string_list.h"
#include "shapes/colour_math.h"
#include "shapes/fill_textures.h"
#include "shapes/hex_picture_text.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"
#include "shapes/texture_pictures.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

std::unique_ptr<TBitmap> Paper(int w, int h, TColor colour = clWhite) {
  auto b = std::make_unique<TBitmap>();
  // The brush colour must be set before the size: nothing is filled explicitly afterwards, so the
  // tests rely on SetSize painting the new area with it.
  b->Canvas->Brush->Color = colour;
  b->SetSize(w, h);
  return b;
}

TColor At(const TBitmap& b, int x, int y) { return b.Canvas->Pixels(x, y); }
TColor At(const QImage& img, int x, int y) { return QRgbToColor(img.pixel(x, y)); }

// A shape whose outline is the box (0, 0)-(w, h).
std::unique_ptr<TU> BoxShape(double w, double h) {
  auto u = std::make_unique<TU>();
  u->Po = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  // A middle grey leaves room for marks both lighter and darker than the fill.
  u->BrushColor = RGB(100, 100, 100);
  return u;
}

TPngImage SolidPng(int w, int h, TColor colour) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(ColorToQColor(colour));
  TPngImage png;
  png.SetImage(img);
  return png;
}

// --- Catalogue and names --------------------------------------------------------

TEST(TextureCatalogue, SixtyLinesInOrder) {
  TStringList list;
  // An entry left in the list beforehand shows that the catalogue replaces the contents; appending
  // would give 61 lines.
  list.Add("old");
  TextureCatalogue(list);
  ASSERT_EQ(list.Count(), 60);
  EXPECT_EQ(list[0], "常用1=base:1,0"_gbk);
  // The first twenty entries run through five textures with four variants each: index 5 gives
  // texture 5 / 4 + 1 = 2 and variant 5 % 4 = 1, index 19 gives 5 and 3.
  EXPECT_EQ(list[5], "常用6=base:2,1"_gbk);
  EXPECT_EQ(list[19], "常用20=base:5,3"_gbk);
  EXPECT_EQ(list[20], "草坪=png:b_texture_1"_gbk);
  EXPECT_EQ(list[45], "树皮1=png:b_texture_6"_gbk);
  // Two neighbouring entries share one name but point to different pictures, so a name alone does
  // not identify a line.
  EXPECT_EQ(list[49], "树皮5=png:b_texture_32"_gbk);
  EXPECT_EQ(list[50], "树皮5=png:b_texture_33"_gbk);
  EXPECT_EQ(list[59], "草地4=png:b_texture_40"_gbk);
}

TEST(TextureCatalogue, SetTextureByName) {
  struct Case {
    const char* name;  // UTF-8
    int texture, variant, light;
    const char* png;
  } cases[] = {
      {"常用6", 2, 1, 0, ""},              // short dark lines every 6 pixels
      {"常用20", 5, 3, 0, ""},
      {"草坪", 1011, 0, 31, "b_texture_1"},
      {"树皮5", 1011, 0, 31, "b_texture_33"},  // both lines apply, the last one stays
      {"不存在", 0, 0, 0, ""},
      {"", 0, 0, 0, ""},
  };
  for (const auto& c : cases) {
    // A fresh shape for each case, so that the zeros expected for an unknown name cannot be hidden
    // by values from the case before.
    TU u;
    // The names are UTF-8 in the table but GBK in the catalogue, so they are converted before the
    // lookup.
    SetTextureByName(u, platform::Utf8ToGbk(c.name));
    EXPECT_EQ(u.light_texture, c.texture) << c.name;
    EXPECT_EQ(u.light_textureH, c.variant) << c.name;
    EXPECT_EQ(u.light, c.light) << c.name;
    EXPECT_EQ(u.light_png_txt, c.png) << c.name;
  }
}

// --- Mark patterns ------------------------------------------------------------------

TEST(FillTextures, DarkLinesOfPattern2OnTheGrid) {
  auto u = BoxShape(40, 40);
  u->light_texture = 2;
  u->light_textureH = 1;  // step 6, DarkenColor(brush, 40)
  auto fill = Paper(40, 40, u->BrushColor);
  DrawTexture(*u, *fill);
  const TColor mark = DarkenColor(u->BrushColor, 40);
  // The expected mark comes from a helper, so its value is pinned once as a literal.
  EXPECT_EQ(mark, RGB(80, 80, 80));
  // The first grid point is (3, 3): the line to (7, -1), end left out.
  EXPECT_EQ(At(*fill, 3, 3), mark);
  // Last pixel of the line: (3, 3), (4, 2), (5, 1), (6, 0), with the end point (7, -1) outside the
  // bitmap anyway.
  EXPECT_EQ(At(*fill, 6, 0), mark);
  EXPECT_EQ(At(*fill, 9, 3), mark);  // next column
  EXPECT_EQ(At(*fill, 3, 9), mark);  // next row
  // The pixels just below and just left of the starting point stay plain, so the mark is one pixel
  // thin and does not run on past its start.
  EXPECT_EQ(At(*fill, 3, 4), u->BrushColor);
  EXPECT_EQ(At(*fill, 2, 3), u->BrushColor);
}

TEST(FillTextures, StaggeredRowsLoseTheHalfStep) {
  for (int type : {0, 1}) {
    auto u = BoxShape(40, 40);
    u->light_texture = 2;
    u->light_textureH = 1;
    u->light_texture_type = type;
    auto fill = Paper(40, 40, u->BrushColor);
    DrawTexture(*u, *fill);
    const TColor mark = DarkenColor(u->BrushColor, 40);
    // Row 1 lies at y = 9: its points at x = 3, 9 … or, staggered, 0, 6 ….
    EXPECT_EQ(At(*fill, 3, 9) == mark, type == 0);
    // The staggered line starting at (0, 9) climbs through (1, 8) and (2, 7) to (3, 6), which is
    // why (3, 9) is plain in that layout.
    EXPECT_EQ(At(*fill, 0, 9) == mark, type == 1);
    EXPECT_EQ(At(*fill, 3, 3), mark);  // even rows keep the half step
  }
}

TEST(FillTextures, EveryPatternAndVariantMarksItsFirstPoint) {
  struct Case {
    int texture, variant;
    int x, y;  // a pixel of the first mark
    bool lighter;
    int amount;
  } cases[] = {
      // Arc from the lower left counter-clockwise to the upper right: through
      // the bottom of the circle round (10, 10), not through its left.
      {1, 0, 10, 19, true, 80},  {1, 1, 10, 19, false, 80}, {1, 2, 10, 10, true, 30},
      {1, 3, 10, 10, false, 30}, {2, 0, 3, 3, true, 80},    {2, 1, 3, 3, false, 40},
      {2, 2, 2, 2, true, 80},    {2, 3, 4, 4, false, 80},   {3, 0, 5, 2, true, 80},
      {3, 1, 2, 8, false, 80},   {3, 2, 2, 2, true, 80},    {3, 3, 3, 5, false, 80},
      {4, 0, 2, 6, true, 80},    {4, 1, 4, 4, false, 80},   {4, 2, 6, 2, true, 80},
      {4, 3, 4, 7, false, 80},
  };
  for (const auto& c : cases) {
    auto u = BoxShape(60, 60);
    u->light_texture = c.texture;
    u->light_textureH = c.variant;
    auto fill = Paper(60, 60, u->BrushColor);
    DrawTexture(*u, *fill);
    const TColor mark =
        c.lighter ? LightenColor(u->BrushColor, c.amount) : DarkenColor(u->BrushColor, c.amount);
    EXPECT_EQ(At(*fill, c.x, c.y), mark) << c.texture << "/" << c.variant;
    // (0, 10) lies on the left side of the circle, where an arc drawn in the opposite direction
    // would pass; the bottom pixel alone would not say that the left is free.
    if (c.texture == 1 && c.variant < 2) {
      EXPECT_EQ(At(*fill, 0, 10), u->BrushColor);
    }
  }
}

TEST(FillTextures, OtherNumbersPaintThePlainFill) {
  struct Case {
    // Variants 4 and -1 lie just outside the valid 0 to 3, and 6 is the first number after the
    // patterns.
    int texture, variant;
  } cases[] = {{1, 4}, {2, -1}, {5, 4}, {6, 0}, {1010, 0}, {1011, 0}, {0, 0}};
  for (const auto& c : cases) {
    auto u = BoxShape(30, 30);
    u->light_texture = c.texture;
    u->light_textureH = c.variant;  // light_png_txt stays empty
    auto fill = Paper(30, 30, u->BrushColor);
    DrawTexture(*u, *fill);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x) ASSERT_EQ(At(*fill, x, y), u->BrushColor) << c.texture;
  }
}

TEST(FillTextures, HugeOutlineOnlyWalksTheFill) {
  // With a step of 6 this box holds about 333 million columns and as many rows, so the test can
  // finish only if the loop is limited to the 24 by 24 bitmap.
  auto u = BoxShape(2e9, 2e9);
  u->light_texture = 2;
  u->light_textureH = 0;
  auto fill = Paper(24, 24, u->BrushColor);
  DrawTexture(*u, *fill);
  EXPECT_EQ(At(*fill, 3, 3), LightenColor(u->BrushColor, 80));
  // A fill that lies far inside the box, given by its origin, looks like one
  // near the corner with marks all round it (multiples of 6: the same phase).
  auto near = Paper(24, 24, u->BrushColor);
  auto far = Paper(24, 24, u->BrushColor);
  DrawTexture(*u, *near, {6, 12});
  DrawTexture(*u, *far, {600000000, 600000000});
  EXPECT_EQ(far->Image(), near->Image());
}

// --- Pictures -------------------------------------------------------------------------

TEST(FillTextures, SmallPicturesCentredOnTheGridInsideTheShape) {
  // Pattern 5 works in the fill, whose corner is the shape's box corner:
  // where the shape stands on the page does not matter.
  const QImage star = PatternPictureImage(1);
  // The comparison below repeats every 20 pixels, so the picture must have exactly that size.
  ASSERT_EQ(star.width(), 20);
  for (double left : {0.0, 300.0}) {
    auto u = BoxShape(40, 40);
    u->Left = left;
    u->Top = left * 2 / 3;
    u->light_texture = 5;
    u->light_textureH = 0;
    auto fill = Paper(40, 40, u->BrushColor);
    DrawTexture(*u, *fill);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) {
        // Copies lie side by side from the corner, centred at 10 and 30: pixel (25, 3) shows
        // picture pixel (5, 3). Black counts as transparent there and lets the brush colour
        // through.
        const TColor p = At(star, x % 20, y % 20);
        ASSERT_EQ(At(*fill, x, y), p == clBlack ? u->BrushColor : p) << x << "," << y;
      }
  }
}

TEST(FillTextures, NamedPictureIsTiledFromTheBoxCorner) {
  auto u = BoxShape(50, 50);
  u->light_texture = 1011;
  u->light_png_txt = "b_texture_13";
  const QImage bricks = TexturePictureImage(13);
  // Must stop here on a null image: its width and height are 0, and the remainders below would
  // divide by zero.
  ASSERT_FALSE(bricks.isNull());
  const int w = bricks.width(), h = bricks.height();
  // Larger than the 50 by 50 box on purpose: the tiles cover the whole bitmap and are not cut off
  // at the outline.
  auto fill = Paper(150, 90);
  DrawTexture(*u, *fill);
  auto moved = Paper(30, 30);
  // The origin is the bitmap's place within the box, so its pixel (0, 0) shows picture pixel (5,
  // 7).
  DrawTexture(*u, *moved, {5, 7});
  for (int y = 0; y < 90; y += 7)
    for (int x = 0; x < 150; x += 5) ASSERT_EQ(At(*fill, x, y), At(bricks, x % w, y % h));
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) ASSERT_EQ(At(*moved, x, y), At(bricks, (x + 5) % w, (y + 7) % h));
}

TEST(FillTextures, PictureFromHexText) {
  QImage img(2, 1, QImage::Format_RGB32);
  img.setPixel(0, 0, ColorToQRgb(clRed));
  img.setPixel(1, 0, ColorToQRgb(clBlue));
  TPngImage png;
  png.SetImage(img);
  auto u = BoxShape(10, 10);
  u->light_texture = 1010;
  u->light_png_txt = PngToHexText(&png);
  auto fill = Paper(5, 3);
  DrawTexture(*u, *fill);
  // The picture is two pixels wide and one high, so even columns are red and odd ones blue in
  // whichever row; column 4 begins a third copy that the edge cuts off.
  EXPECT_EQ(At(*fill, 0, 2), clRed);
  EXPECT_EQ(At(*fill, 3, 1), clBlue);
  EXPECT_EQ(At(*fill, 4, 0), clRed);
  // Text that cannot be read as a picture leaves the bitmap as it was.
  u->light_png_txt = "NOT A PICTURE";
  auto untouched = Paper(5, 3);
  DrawTexture(*u, *untouched);
  EXPECT_EQ(At(*untouched, 0, 0), clWhite);
}

TEST(FillTextures, TilePictureCoversTheBitmap) {
  // The bitmap is no multiple of the 3 by 2 tile, so the last column and row hold cut copies:
  // pixel (6, 4) shows tile pixel (0, 0). The six tile pixels all differ, so a shifted or swapped
  // axis is noticed.
  QImage img(3, 2, QImage::Format_RGB32);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) img.setPixel(x, y, qRgb(10 * x + 1, 10 * y + 1, 7));
  TPngImage png;
  png.SetImage(img);
  auto b = Paper(7, 5);
  TilePicture(*b, png);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) ASSERT_EQ(At(*b, x, y), At(img, x % 3, y % 2)) << x << "," << y;
  auto untouched = Paper(4, 4);
  // An empty picture has no size to step by, so nothing may be painted.
  TilePicture(*untouched, TPngImage());
  EXPECT_EQ(At(*untouched, 0, 0), clWhite);
}

// --- Preview --------------------------------------------------------------------------

class TexturePreview : public ::testing::Test {
 protected:
  void SetUp() override {
    u_ = BoxShape(10, 10);
    u_->Left = 5.7;  // rounded down to 5
    u_->Top = 5;
    u_->light_texture = 1010;
    const TPngImage red = SolidPng(2, 2, RGB(250, 10, 10));
    u_->light_png_txt = PngToHexText(&red);
    u_->PenWidth = 0;
    target_ = Paper(30, 30);
  }
  std::unique_ptr<TU> u_;
  std::unique_ptr<TBitmap> target_;
};

// --- Built-in pictures ------------------------------------------------------------------

TEST(TexturePictures, AllFortyPicturesLoadByName) {
  for (int n = 1; n <= 40; ++n) {
    TPngImage png;
    // Upper case here and lower case in the catalogue: the lookup ignores case.
    ASSERT_TRUE(LoadTexturePicture(1011, "B_TEXTURE_" + std::to_string(n), png)) << n;
    EXPECT_GE(png.Width(), 32) << n;
    EXPECT_GE(png.Height(), 32) << n;
    EXPECT_FALSE(png.HasAlpha()) << n;
  }
  TPngImage none;
  // 0 and 41 lie just outside the range, and 01 is refused although picture 1 exists, so the
  // number must be written without a leading zero.
  for (const char* name : {"b_texture_0", "b_texture_41", "b_texture_01", "b_texture_x", "a_texture_1"})
    EXPECT_FALSE(BuiltInTexturePng(name, none)) << name;
  EXPECT_FALSE(LoadTexturePicture(1011, "no_such_picture", none));
  // The same object went through all the failed loads and must still hold no picture.
  EXPECT_TRUE(none.Empty());
}

TEST(TexturePictures, PatternPicturesAreKeyedOnBlack) {
  for (int n = 1; n <= 4; ++n) {
    TBitmap bmp;
    ASSERT_TRUE(LoadPatternPicture("A_Texture_" + std::to_string(n), bmp)) << n;
    // The flag and the black key together let the brush colour show round the figures when texture
    // 5 is drawn.
    EXPECT_TRUE(bmp.Transparent);
    EXPECT_EQ(bmp.TransparentColor(), clBlack);
    EXPECT_EQ(At(bmp, 0, 0), clBlack) << n;   // background
    EXPECT_NE(At(bmp, 10, 10), clBlack) << n;  // the figure in the middle
  }
  TBitmap none;
  // Four pictures serve the four variants of texture 5, variant 0 using picture 1, so number 5
  // must fail.
  EXPECT_FALSE(BuiltInPatternBitmap("a_texture_5", none));
}

}  // namespace
}  // namespace hlxk
