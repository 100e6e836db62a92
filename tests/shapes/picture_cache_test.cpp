// The cache of decoded store pictures: a picture is decoded once and then
// painted from the cache, and what is kept never outlives the entry it was
// decoded from (rewritten in place, deleted, cut off, rewritten from outside,
// its store gone) nor the memory limit.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <memory>

#include "platform/canvas.h"
#include "shapes/picture_cache.h"
#include "shapes/picture_store.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"
#include "tests/shapes/shape_draw_test_support.h"

namespace hlxk {
namespace {

using draw_testing::CountColour;
using draw_testing::MakeBoxShape;
using draw_testing::Page;

TPngImage Plain(TColor colour, int w = 20, int h = 10) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(ColorToQRgb(colour));
  TPngImage png;
  png.SetImage(img);
  return png;
}

// Red with a last row of noise: a larger PNG than a plain picture, so that
// a plain one fits into its slot.
TPngImage RedWithNoise() {
  QImage img(20, 10, QImage::Format_RGB32);
  img.fill(ColorToQRgb(clRed));
  for (int x = 0; x < 20; ++x) img.setPixel(x, 9, qRgb(x * 37 % 256, x * 91 % 256, x * 53 % 256));
  TPngImage png;
  png.SetImage(img);
  return png;
}

class PictureCache : public ::testing::Test {
 protected:
  void SetUp() override {
    PictureCacheClear();
    SetPictureCacheLimit(kDefaultPictureCacheBytes);
    store_.open(QIODevice::ReadWrite);
  }
  void TearDown() override {
    PictureCacheClear();
    SetPictureCacheLimit(kDefaultPictureCacheBytes);
  }
  // The picture shape over (0, 0)-(20, 10) painted on a white page: the
  // colour in its middle.
  TColor Painted(TU& u) {
    auto page = Page(30, 20);
    u.Draw(*page, &store_);
    return page->Canvas->Pixels(10, 5);
  }
  std::unique_ptr<TU> Shape(const char* name) {
    auto u = MakeBoxShape(3, 0, 0, 20, 10);
    u->png_name = name;
    return u;
  }
  QBuffer store_;
};

TEST_F(PictureCache, APictureIsDecodedOnceAndPaintsAsDecoded) {
  const int at = PictureStoreAddPng(&store_, "pic", Plain(clRed));
  auto first = PictureCacheLoadAt(&store_, at);
  ASSERT_TRUE(first);
  EXPECT_EQ(PictureCacheLoadAt(&store_, at).get(), first.get());
  EXPECT_EQ(PictureCacheCount(), 1);
  EXPECT_EQ(PictureCacheBytes(), first->picture.Image().sizeInBytes());

  auto u = Shape("pic");
  EXPECT_EQ(Painted(*u), clRed);
  EXPECT_EQ(PictureCacheCount(), 1);
  TPngImage loaded;
  ASSERT_TRUE(u->LoadPicture(&store_, loaded));
  EXPECT_EQ(loaded.Image(), first->picture.Image());

  // A keyed picture keeps its see-through pixels when painted from the cache.
  TPngImage keyed = Plain(clLime);
  keyed.Transparent = true;
  keyed.TransparentColor = clLime;
  PictureStoreAddPng(&store_, "keyed", keyed);
  auto k = Shape("keyed");
  EXPECT_EQ(Painted(*k), clWhite);
  EXPECT_EQ(Painted(*k), clWhite);
}

TEST_F(PictureCache, AnEntryRewrittenInItsPlaceShowsItsNewPicture) {
  // Deleting and adding under the same name reuses the slot: the same
  // offset, other content (as the cut to the outline does).
  const int at = PictureStoreAddPng(&store_, "pic", RedWithNoise());
  auto u = Shape("pic");
  EXPECT_EQ(Painted(*u), clRed);
  PictureStoreDelete(&store_, "pic");
  EXPECT_EQ(PictureCacheCount(), 0);
  ASSERT_EQ(PictureStoreAddPng(&store_, "pic", Plain(clBlue)), at);
  EXPECT_EQ(u->picture_entry, at);
  EXPECT_EQ(Painted(*u), clBlue);

  // Cut back and appended again: the new entry at the old offset.
  store_.buffer().resize(0);
  ASSERT_EQ(PictureStoreAddPng(&store_, "pic", Plain(clLime)), at);
  EXPECT_EQ(Painted(*u), clLime);
}

TEST_F(PictureCache, ChangesBehindTheStoresBackAreNoticed) {
  const int at = PictureStoreAddPng(&store_, "pic", Plain(clRed));
  auto u = Shape("pic");
  EXPECT_EQ(Painted(*u), clRed);
  // The device emptied by its owner: nothing to paint, nothing kept.
  const QByteArray bytes = store_.buffer();
  store_.buffer().clear();
  EXPECT_EQ(Painted(*u), clWhite);
  EXPECT_EQ(PictureCacheCount(), 0);
  // Another store's bytes under the same device: its own picture.
  QBuffer other;
  other.open(QIODevice::ReadWrite);
  PictureStoreAddPng(&other, "other name", Plain(clBlue, 21, 10));
  store_.buffer() = other.buffer();
  ASSERT_EQ(PictureStoreFind(&store_, "other name"), at);
  EXPECT_EQ(Painted(*u), clBlue);
  store_.buffer() = bytes;
  EXPECT_EQ(Painted(*u), clRed);
}

TEST_F(PictureCache, ADestroyedStoreTakesItsPicturesAlong) {
  {
    QBuffer gone;
    gone.open(QIODevice::ReadWrite);
    const int at = PictureStoreAddPng(&gone, "pic", Plain(clRed));
    ASSERT_TRUE(PictureCacheLoadAt(&gone, at));
    ASSERT_TRUE(PictureCacheLoadAt(&store_, PictureStoreAddPng(&store_, "pic", Plain(clBlue))));
    EXPECT_EQ(PictureCacheCount(), 2);
  }
  EXPECT_EQ(PictureCacheCount(), 1);
  EXPECT_EQ(PictureCacheLoadAt(&store_, 0)->picture.Image().pixel(0, 0), ColorToQRgb(clBlue));
}

TEST_F(PictureCache, TheLimitDropsTheLeastRecentlyUsedFirst) {
  const long long one = Plain(clRed, 100, 100).Image().sizeInBytes();
  SetPictureCacheLimit(2 * one);
  const int a = PictureStoreAddPng(&store_, "a", Plain(clRed, 100, 100));
  const int b = PictureStoreAddPng(&store_, "b", Plain(clLime, 100, 100));
  const int c = PictureStoreAddPng(&store_, "c", Plain(clBlue, 100, 100));
  auto kept_a = PictureCacheLoadAt(&store_, a);
  PictureCacheLoadAt(&store_, b);
  EXPECT_EQ(PictureCacheLoadAt(&store_, a).get(), kept_a.get());  // a used again
  PictureCacheLoadAt(&store_, c);                                 // b goes
  EXPECT_EQ(PictureCacheCount(), 2);
  EXPECT_LE(PictureCacheBytes(), 2 * one);
  EXPECT_EQ(PictureCacheLoadAt(&store_, a).get(), kept_a.get());
  // Lowering the limit drops at once; one picture always stays.
  SetPictureCacheLimit(0);
  EXPECT_EQ(PictureCacheCount(), 1);
  // A dropped picture still paints (decoded again).
  auto u = Shape("b");
  EXPECT_EQ(Painted(*u), clLime);
}

}  // namespace
}  // namespace hlxk
