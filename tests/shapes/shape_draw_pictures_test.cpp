// Picture shapes: the picture's name in the store, drawing stretched and
// clipped, export and the cut to the outline.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/canvas.h"
#include "platform/paths.h"
#include "shapes/picture_store.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"
#include "tests/shapes/shape_draw_test_support.h"

namespace hlxk {
namespace {

using draw_testing::CountColour;
using draw_testing::CountOther;
using draw_testing::InkBox;
using draw_testing::MakeBoxShape;
using draw_testing::MakeShape;
using draw_testing::Page;
using draw_testing::SamePixels;

TEST(ShapeDrawPictures, TurnedPicturesHaveTheirOwnName) {
  struct Case {
    double angle;
    int degrees;
    const char* name;
  };
  for (Case c : {Case{0, 0, "pic"}, Case{90, 90, "pic_r"}, Case{360, 0, "pic"}, Case{359.9, 359, "pic_r"},
                 Case{-30, -30, "pic_r"}, Case{390, 30, "pic_r"}, Case{-720.5, 0, "pic"}}) {
    TU u;
    u.png_name = "pic";
    u.angle = c.angle;
    EXPECT_EQ(u.RotationDegrees(), c.degrees) << c.angle;
    EXPECT_EQ(u.PictureName(), c.name) << c.angle;
  }
}

// A picture store in memory holding a 20 x 10 picture: left half red, right
// half blue, under "pic", and a green one under "pic_r".
class PictureShapes : public ::testing::Test {
 protected:
  void SetUp() override {
    store_.open(QIODevice::ReadWrite);
    ASSERT_GE(PictureStoreAddPng(&store_, "pic", Halves(clRed, clBlue)), 0);
    ASSERT_GE(PictureStoreAddPng(&store_, "pic_r", Halves(clLime, clLime)), 0);
  }

  static TPngImage Halves(TColor left, TColor right) {
    QImage img(20, 10, QImage::Format_RGB32);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 20; ++x) img.setPixel(x, y, ColorToQRgb(x < 10 ? left : right));
    TPngImage png;
    png.SetImage(img);
    return png;
  }

  // A picture shape over the box (10, 10)-(50, 30).
  static std::unique_ptr<TU> Picture(int code = 3) {
    auto u = MakeBoxShape(code, 10, 10, 40, 20);
    u->png_name = "pic";
    return u;
  }

  // The five-point outline of a house: a roof point at the top middle.
  static void MakeHouse(TU& u) { u.Po = {{0, 20}, {40, 20}, {40, 8}, {20, 0}, {0, 8}}; }

  QBuffer store_;
};

TEST_F(PictureShapes, FourPointsStretchThePictureIntoTheBox) {
  for (int code : {3, 33}) {
    auto u = Picture(code);
    auto page = Page(60, 40, clYellow);
    u->Draw(*page, &store_);
    EXPECT_EQ(InkBox(*page, clYellow), (TRect{10, 10, 50, 30})) << code;
    EXPECT_EQ(page->Canvas->Pixels(12, 20), clRed);
    EXPECT_EQ(page->Canvas->Pixels(48, 20), clBlue);
    EXPECT_EQ(CountColour(*page, clRed), 20 * 20);
    EXPECT_GE(u->picture_entry, 0);  // found once, kept
  }
}

TEST_F(PictureShapes, MorePointsClipThePictureToTheOutline) {
  auto u = Picture();
  MakeHouse(*u);
  auto page = Page(60, 40, clYellow);
  u->Draw(*page, &store_);
  // The corners beside the roof stay as they were.
  EXPECT_EQ(page->Canvas->Pixels(11, 11), clYellow);
  EXPECT_EQ(page->Canvas->Pixels(48, 11), clYellow);
  // Below the eaves the picture shows.
  EXPECT_EQ(page->Canvas->Pixels(12, 25), clRed);
  EXPECT_EQ(page->Canvas->Pixels(48, 25), clBlue);
  EXPECT_EQ(page->Canvas->Pixels(30, 12), clBlue);
  // The outline's own pixels on the box's right and bottom edges lie beyond
  // the stretched picture: they stay black.
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      const TColor p = page->Canvas->Pixels(x, y);
      if (p == clYellow || p == clRed || p == clBlue) continue;
      EXPECT_EQ(p, clBlack);
      EXPECT_TRUE(x == 50 || y == 30) << x << "," << y;
    }
  EXPECT_EQ(page->Canvas->CopyMode, cmSrcCopy);
}

TEST_F(PictureShapes, ClippingWorksOnlyOnThePartOnThePage) {
  // A box far larger than the page, mostly off it.
  auto u = Picture();
  u->Left = -100000;
  u->Top = -50;
  u->Width = 200000;
  u->Height = 100;
  u->Po = {{0, 0}, {200000, 0}, {200000, 100}, {100000, 100}, {0, 100}};
  auto page = Page(60, 40, clYellow);
  u->Draw(*page, &store_);
  // The middle of the stretched picture: left half red ends at x = 0.
  EXPECT_EQ(page->Canvas->Pixels(30, 20), clBlue);
  EXPECT_EQ(CountOther(*page, clYellow), 60 * 40);
  // A box entirely off the page draws nothing.
  u->Left = 1000;
  auto page2 = Page(60, 40, clYellow);
  u->Draw(*page2, &store_);
  EXPECT_EQ(CountOther(*page2, clYellow), 0);
}

TEST_F(PictureShapes, TurnedShapesDrawTheTurnedPicture) {
  auto u = Picture();
  u->angle = 90;
  auto page = Page(60, 40);
  u->Draw(*page, &store_);
  EXPECT_EQ(page->Canvas->Pixels(12, 20), clLime);
  u->angle = 360;
  u->picture_entry = -1;
  u->Draw(*page, &store_);
  EXPECT_EQ(page->Canvas->Pixels(12, 20), clRed);
}

TEST_F(PictureShapes, MissingOrUndecodablePicturesDrawNothing) {
  QBuffer junk;
  junk.open(QIODevice::ReadWrite);
  ASSERT_GE(PictureStoreAddFile(&junk, "pic", ""), -1);
  // A store entry whose content is no picture.
  {
    QTemporaryDir dir;
    const AnsiString path = platform::JoinPath(platform::QPathToModel(dir.path()), "bad.png");
    QFile f(platform::ModelToQPath(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\x89PNG garbage that is not a picture");
    f.close();
    ASSERT_GE(PictureStoreAddFile(&junk, "pic", path), 0);
  }
  auto u = Picture();
  auto page = Page(60, 40);
  u->Draw(*page, &junk);
  u->png_name = "other";
  u->picture_entry = -1;
  u->Draw(*page, &store_);
  u->png_name = "";
  u->Draw(*page, &store_);
  u->png_name = "pic";
  u->picture_entry = -1;
  u->Draw(*page, nullptr);
  EXPECT_EQ(CountOther(*page, clWhite), 0);
}

class PictureExport : public PictureShapes {
 protected:
  AnsiString File(const char* name) const {
    return platform::JoinPath(platform::QPathToModel(dir_.path()), name);
  }
  QImage Read(const AnsiString& file) const { return QImage(platform::ModelToQPath(file)); }
  QTemporaryDir dir_;
};

TEST_F(PictureExport, FourPointsSaveTheStoredPictureAsPng) {
  auto u = Picture();
  const AnsiString file = File("out.jpg");  // PNG data whatever the extension
  ASSERT_TRUE(u->ExportImage(&store_, file));
  QFile f(platform::ModelToQPath(file));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.read(4), QByteArray("\x89PNG"));
  const QImage img = Read(file);
  EXPECT_EQ(img.size(), QSize(20, 10));
}

TEST_F(PictureExport, ClippedPicturesByExtension) {
  auto u = Picture();
  MakeHouse(*u);
  const AnsiString png = File("out.PNG");
  ASSERT_TRUE(u->ExportImage(&store_, png));
  const QImage img = Read(png);
  ASSERT_EQ(img.size(), QSize(40, 20));
  EXPECT_EQ(qAlpha(img.pixel(1, 1)), 0);  // outside the outline: see-through
  EXPECT_EQ(img.pixel(2, 15) & 0xFFFFFF, 0xFF0000u);
  const AnsiString bmp = File("out.bmp");
  ASSERT_TRUE(u->ExportImage(&store_, bmp));
  QFile f(platform::ModelToQPath(bmp));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.read(2), QByteArray("BM"));
  const AnsiString jpg = File("out.jpg");
  ASSERT_TRUE(u->ExportImage(&store_, jpg));
  EXPECT_EQ(Read(jpg).size(), QSize(40, 20));
  // A damaged, huge box: refused, nothing allocated or written.
  u->Width = 1 << 30;
  EXPECT_FALSE(u->ExportImage(&store_, File("huge.png")));
  u->CutPictureToOutline(&store_);
  EXPECT_EQ(u->Width, 1 << 30);
  u->Width = 40;
  // No picture: nothing written.
  u->png_name = "missing";
  u->picture_entry = -1;
  EXPECT_FALSE(u->ExportImage(&store_, File("none.png")));
  EXPECT_FALSE(QFile::exists(platform::ModelToQPath(File("none.png"))));
}

TEST_F(PictureShapes, CutShrinksTheBoxToTheOutlineAndKeepsTheLook) {
  auto u = Picture();
  u->Po = {{10, 20}, {30, 20}, {30, 5}, {20, 2}, {10, 5}};
  auto before = Page(60, 40, clYellow);
  u->Draw(*before, &store_);

  u->CutPictureToOutline(&store_);
  EXPECT_EQ(u->Left, 20);
  EXPECT_EQ(u->Top, 12);
  EXPECT_EQ(u->Width, 20);
  EXPECT_EQ(u->Height, 18);
  EXPECT_EQ(u->Po, (TmyPoD{{0, 0}, {0, 18}, {20, 18}, {20, 0}}));
  // The cut picture is black outside the outline and see-through there.
  TPngImage cut;
  ASSERT_TRUE(PictureStoreLoadPng(&store_, "pic", cut));
  EXPECT_EQ(cut.Width(), 20);
  EXPECT_EQ(cut.Height(), 18);
  auto after = Page(60, 40, clYellow);
  u->Draw(*after, &store_);
  // Inside the old outline the page looks as before.
  EXPECT_EQ(after->Canvas->Pixels(25, 25), before->Canvas->Pixels(25, 25));
  EXPECT_EQ(after->Canvas->Pixels(35, 25), before->Canvas->Pixels(35, 25));
  EXPECT_EQ(after->Canvas->Pixels(21, 13), clYellow);  // cut-off corner: see-through
  // Four points or fewer: nothing to cut.
  const TmyPoD kept = u->Po;
  u->CutPictureToOutline(&store_);
  EXPECT_EQ(u->Po, kept);
  EXPECT_EQ(u->Width, 20);
}

}  // namespace
}  // namespace hlxk
