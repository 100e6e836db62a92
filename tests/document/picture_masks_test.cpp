/*
 * Checks picture masks from the table of GBK names, through the artwork made for a base plus a
 * part digit, to video frames painted through a shape code, an outline or a mask pair. The
 * painting tests share a fixture whose frame 1 is white and whose video rectangle runs from (100,
 * 50) to (190, 110). A pixel therefore reads white where the frame shows and page colour where the
 * mask kept it out.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <set>

#include "document/picture_masks.h"
#include "document/video_frame_fixture.h"
#include "shapes/png_image.h"

namespace hlxk {
namespace {

using testing::VideoFrameFixture;

const QRgb kWhite = qRgb(255, 255, 255);

// These bases are flat colours with no inside or outside, so the shape rules can't apply to them:
// part 0 of "gray" is 200 throughout and has no white pixel at all.
bool IsFilter(const AnsiString& base) {
  static const std::set<AnsiString> filters = {"gray", "darkb", "dark", "red", "green", "blue"};
  return filters.count(base) > 0;
}

TEST(MaskTable, NamesMapToTheirResourceBases) {
  EXPECT_EQ(MaskResourceBase("心形"_gbk), "heart");
  EXPECT_EQ(MaskResourceBase("树叶2"_gbk), "leaf1");
  EXPECT_EQ(MaskResourceBase("涂抹"_gbk), "brush");
  EXPECT_EQ(MaskResourceBase("颜色过滤6"_gbk), "blue");
  EXPECT_EQ(MaskResourceBase("圆形"_gbk), "");
  EXPECT_EQ(MaskResourceBase("heart"), "");
  EXPECT_EQ(MaskResourceBases().size(), 26u);
}

// Every shape pair follows the part rules: part 0 opaque grey levels, white
// inside and black outside; part 1 black with alpha, opaque exactly where
// part 0 is white and clear where it is black.
TEST(MaskArtwork, ShapePairsFollowThePartRules) {
  for (const AnsiString& base : MaskResourceBases()) {
    if (IsFilter(base)) continue;
    const QImage p0 = MaskArtwork(base + "0");
    const QImage p1 = MaskArtwork(base + "1");
    ASSERT_FALSE(p0.isNull()) << base;
    ASSERT_FALSE(p1.isNull()) << base;
    EXPECT_FALSE(p0.hasAlphaChannel()) << base;
    EXPECT_TRUE(p1.hasAlphaChannel()) << base;
    ASSERT_EQ(p0.size(), p1.size()) << base;
    const int longer = std::max(p0.width(), p0.height());
    EXPECT_GE(longer, 400) << base;
    EXPECT_LE(longer, 800) << base;
    long white = 0, black = 0, grey = 0;
    // One flag gathers the result of all pixels, so a broken picture reports once for its base and
    // not once for each bad pixel.
    bool rules_hold = true;
    for (int y = 0; y < p0.height(); ++y)
      for (int x = 0; x < p0.width(); ++x) {
        const QRgb a = p0.pixel(x, y);
        const QRgb b = p1.pixel(x, y);
        if (qRed(a) != qGreen(a) || qGreen(a) != qBlue(a)) rules_hold = false;
        // Only the colour bits are tested here, since part 1 must be black at any alpha. On grey
        // border pixels the alpha itself is left free.
        if ((b & 0xFFFFFF) != 0) rules_hold = false;
        if (qRed(a) == 255) {
          ++white;
          if (qAlpha(b) != 255) rules_hold = false;
        } else if (qRed(a) == 0) {
          ++black;
          if (qAlpha(b) != 0) rules_hold = false;
        } else {
          ++grey;
        }
      }
    EXPECT_TRUE(rules_hold) << base;
    // For a 500 x 500 picture the total is 250000, so it needs more than 50000 white and 25000
    // black pixels, and fewer than 12500 grey ones.
    const long total = static_cast<long>(p0.width()) * p0.height();
    EXPECT_GT(white, total / 5) << base;   // a real shape …
    EXPECT_GT(black, total / 10) << base;  // … with room round it
    EXPECT_LT(grey, total / 20) << base;   // grey only along the border
    EXPECT_EQ(qRed(p0.pixel(0, 0)), 0) << base;
  }
}

TEST(MaskArtwork, FiltersAreFlatColours) {
  struct Case {
    const char* base;
    QRgb part0, part1;
  } cases[] = {
      {"gray", qRgb(200, 200, 200), qRgb(0, 0, 0)},
      {"darkb", qRgb(255, 255, 255), qRgb(70, 70, 70)},
      {"dark", qRgb(255, 255, 255), qRgb(120, 120, 120)},
      {"red", qRgb(100, 200, 200), qRgb(0, 0, 0)},
      {"green", qRgb(200, 100, 200), qRgb(0, 0, 0)},
      {"blue", qRgb(200, 200, 100), qRgb(0, 0, 0)},
  };
  for (const Case& k : cases) {
    for (int part = 0; part < 2; ++part) {
      const QImage image = MaskArtwork(AnsiString(k.base) + char('0' + part));
      ASSERT_EQ(image.size(), QSize(500, 500)) << k.base;
      // QImage compares the format as well as the pixels, so both parts of a filter must be RGB32,
      // unlike part 1 of a shape, which has an alpha channel.
      QImage flat(500, 500, QImage::Format_RGB32);
      flat.fill(part == 0 ? k.part0 : k.part1);
      EXPECT_EQ(image, flat) << k.base << part;
    }
  }
}

TEST(MaskArtwork, NamesIgnoreCaseAndUnknownNamesGiveNothing) {
  EXPECT_EQ(MaskArtwork("HEART0"), MaskArtwork("heart0"));
  // A name needs a known base and a part digit of 0 or 1; anything else gives a null picture.
  EXPECT_TRUE(MaskArtwork("heart").isNull());
  EXPECT_TRUE(MaskArtwork("heart2").isNull());
  EXPECT_TRUE(MaskArtwork("nothing0").isNull());
}

TEST(LoadMaskPicture, LoadsThePartOfTheNamedPair) {
  TG g;
  TPngImage png;
  EXPECT_TRUE(g.LoadMaskPicture(png, "0", "树叶2"_gbk));
  // The name is read as base "leaf1" and part 0, not as a leaf numbered 10.
  EXPECT_EQ(png.Image(), MaskArtwork("LEAF10"));
  EXPECT_TRUE(g.LoadMaskPicture(png, "1", "树叶2"_gbk));
  EXPECT_EQ(png.Image(), MaskArtwork("LEAF11"));
  EXPECT_FALSE(g.LoadMaskPicture(png, "0", "圆形"_gbk));
  EXPECT_EQ(png.Image(), MaskArtwork("LEAF11"));  // left alone
}

class PictureMasks : public VideoFrameFixture {
 protected:
  void SetUp() override {
    // GoogleTest calls only the most derived SetUp, so without this call the base fixture's own
    // preparation would not run.
    VideoFrameFixture::SetUp();
    group_.MP4_rect = {100, 50, 190, 110};  // 90 x 60
    WriteFrame(1, kWhite);
  }
  // Wipes the page back to its plain colour. ORing a frame depends on what is already on the page,
  // so a second painting can be compared with the first only from the same background.
  void Repaint() {
    page_.Canvas->Brush->Style = bsSolid;
    page_.Canvas->Brush->Color = kPage;
    page_.Canvas->FillRect({0, 0, 400, 300});
  }
};

TEST_F(PictureMasks, HexagonShowsTheFrameInsideOnly) {
  group_.PaintVideoFrameMasked(page_, 6);
  // Hexagon (30, 0), (0, 30), (30, 60), (60, 60), (90, 30), (60, 0).
  EXPECT_EQ(At(145, 80), kWhite & 0xFFFFFF);
  // Relative to the rectangle this is (1, 30), just inside the left vertex. The next two are (2,
  // 2), where x + y = 4 falls short of the edge x + y = 30, and (87, 57), where 144 lies beyond
  // the edge x + y = 120.
  EXPECT_EQ(At(101, 80), kWhite & 0xFFFFFF);
  EXPECT_EQ(At(102, 52), PageRgb());
  EXPECT_EQ(At(187, 107), PageRgb());
  EXPECT_EQ(page_.Canvas->CopyMode, cmSrcCopy);
}

TEST_F(PictureMasks, EllipseWithShadowLeavesABlackCrescent) {
  group_.PaintVideoFrameMasked(page_, 2);
  EXPECT_EQ(At(145, 80), kWhite & 0xFFFFFF);
  EXPECT_EQ(At(191, 82), 0u);   // right of the ellipse, inside the shadow
  EXPECT_EQ(At(145, 111), 0u);  // below it
  // One pixel left of the rectangle stays page colour, so the shadow falls to the right and below
  // only.
  EXPECT_EQ(At(99, 80), PageRgb());
  EXPECT_EQ(At(101, 51), PageRgb());
}

TEST_F(PictureMasks, SeeThroughCodesGiveTheSamePicture) {
  WriteFrame(1, qRgb(0, 128, 0));
  group_.PaintVideoFrameMasked(page_, 1);
  EXPECT_EQ(page_.Canvas->Pen->Width, 4);
  // Needs a copy of its own, because the page is wiped and painted again before the comparison.
  const QImage after1 = page_.Image().copy();
  Repaint();
  group_.PaintVideoFrameMasked(page_, 4);
  EXPECT_EQ(page_.Image(), after1);
  // The frame is ORed over the page inside the ellipse only.
  const QRgb centre = At(145, 80);
  // An OR can set bits but not clear them, so the test asks for the bits of 200 and 100 and not
  // for an exact colour. For example, 100 | 128 = 228, and 228 & 100 is still 100.
  EXPECT_EQ(qBlue(centre) & 200, 200);
  EXPECT_EQ(qGreen(centre) & 100, 100);
  EXPECT_EQ(At(101, 51), PageRgb());
}

TEST_F(PictureMasks, CodeThreeOrsTheWholeRectangle) {
  group_.PaintVideoFrameMasked(page_, 3);
  // This corner lies outside the ellipse, where codes 1 and 4 leave the page alone. White ORed
  // with any colour is white.
  EXPECT_EQ(At(101, 51), kWhite & 0xFFFFFF);
  EXPECT_EQ(At(99, 51), PageRgb());
}

TEST_F(PictureMasks, HeartPictureMasksTheFrame) {
  group_.MP4_play_mode = "心形"_gbk;
  group_.PaintVideoFrameInOutline(page_);
  EXPECT_EQ(At(145, 85), kWhite & 0xFFFFFF);  // the middle of the heart
  EXPECT_EQ(At(101, 108), PageRgb());        // a bottom corner
  EXPECT_EQ(At(145, 51), PageRgb());         // the notch at the top
  EXPECT_EQ(group_.LoadedMaskName, "心形"_gbk);
  EXPECT_EQ(page_.Canvas->CopyMode, cmSrcCopy);
}

TEST_F(PictureMasks, MaskPairIsReloadedOnlyWhenThePlayModeChanges) {
  group_.MP4_play_mode = "心形"_gbk;
  group_.PaintVideoFrameInOutline(page_);
  ASSERT_TRUE(group_.MaskPng0 && group_.MaskPng1);
  // Small white markers replace the loaded pair. A second load under the same play mode would
  // overwrite them, so finding them again proves the pair was kept.
  QImage marker(4, 4, QImage::Format_RGB32);
  marker.fill(Qt::white);
  group_.MaskPng0->SetImage(marker);
  group_.MaskPng1->SetImage(marker);
  group_.PaintVideoFrameInOutline(page_);
  EXPECT_EQ(group_.MaskPng0->Image(), marker);
  EXPECT_EQ(group_.MaskPng1->Image(), marker);
  group_.MP4_play_mode = "云朵形"_gbk;
  group_.PaintVideoFrameInOutline(page_);
  EXPECT_EQ(group_.MaskPng0->Image(), MaskArtwork("cloud0"));
  EXPECT_EQ(group_.MaskPng1->Image(), MaskArtwork("cloud1"));
}

TEST_F(PictureMasks, ShapeModeNamesTheMaskWhenThePlayModeIsNone) {
  group_.MP4_play_mode = "无"_gbk;
  group_.shape_mode = "房子"_gbk;
  group_.PaintVideoFrameInOutline(page_);
  EXPECT_EQ(group_.MaskPng0->Image(), MaskArtwork("house0"));
}

TEST_F(PictureMasks, OutlineOfThreePointsWinsOverAnyPicture) {
  group_.MP4_play_mode = "心形"_gbk;
  // The points are relative to the top-left of the video rectangle: (90, 0) becomes (190, 50) in
  // ModeOutlineAbs. With an outline of three points the heart pair isn't even loaded.
  group_.ModeOutline = {{0, 0}, {90, 0}, {0, 60}};
  group_.PaintVideoFrameInOutline(page_);
  EXPECT_EQ(At(102, 52), kWhite & 0xFFFFFF);  // top-left corner: inside the triangle
  EXPECT_EQ(At(187, 107), PageRgb());         // bottom-right: outside
  EXPECT_FALSE(group_.MaskPng0);
  ASSERT_EQ(group_.ModeOutlineAbs.size(), 3u);
  EXPECT_EQ(group_.ModeOutlineAbs[1], (TPoint{190, 50}));
}

TEST_F(PictureMasks, ColourFilterLimitsTheFrameColours) {
  group_.MP4_play_mode = "颜色过滤1"_gbk;  // part 0 grey 200, part 1 black
  group_.PaintVideoFrameInOutline(page_);
  // A filter has no outside, so two opposite corners both come out as the grey of part 0, while x
  // = 99 is still page.
  EXPECT_EQ(At(101, 51), qRgb(200, 200, 200) & 0xFFFFFF);
  EXPECT_EQ(At(188, 108), qRgb(200, 200, 200) & 0xFFFFFF);
  EXPECT_EQ(At(99, 51), PageRgb());
}

TEST_F(PictureMasks, NoFrameDrawsNothing) {
  QDir(dir_.path()).remove("00001.jpg");
  group_.MP4_play_mode = "心形"_gbk;
  group_.PaintVideoFrameInOutline(page_);
  group_.PaintVideoFrameMasked(page_, 0);
  EXPECT_EQ(At(145, 80), PageRgb());
}

TEST_F(PictureMasks, HugeVideoRectangleIsRefusedWithoutHarm) {
  // The rectangle is a million units on each side; a buffer of that size at 4 bytes a pixel would
  // take 4 x 10^12 bytes. The masked and the 半透明1 paintings must leave the page as it was.
  group_.MP4_rect = {-5e5, -5e5, 5e5, 5e5};
  for (int code : {0, 5}) group_.PaintVideoFrameMasked(page_, code);
  group_.MP4_play_mode = "心形"_gbk;
  group_.PaintVideoFrameInOutline(page_);
  group_.MP4_play_mode = "半透明1"_gbk;
  group_.PaintVideoFrameMode(page_);
  EXPECT_EQ(At(200, 100), PageRgb());
  group_.MP4_play_mode = {};
  group_.PaintVideoFrameMode(page_);  // a plain copy is clipped to the page
  EXPECT_EQ(At(200, 100), kWhite & 0xFFFFFF);
}

}  // namespace
}  // namespace hlxk
