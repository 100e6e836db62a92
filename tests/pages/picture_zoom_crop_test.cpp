// The picture zoom and crop dialog's model: fitting the view, the selection
// by handles, rubber band, wheel and polygon, the crops, the effects and
// their undoing, and the pictures the callers take.
#include "pages/picture_zoom_crop.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "foundation/model_temp_folder.h"
#include "platform/paths.h"
#include "shapes/png_image.h"

namespace hlxk {
namespace {

using testing_support::ModelTempFolder;

class PictureZoomCropTest : public ::testing::Test {
 protected:
  // A w x h picture: the left half red, the right half blue.
  AnsiString Picture(const char* name, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) image.setPixelColor(x, y, x < w / 2 ? QColor(255, 0, 0) : QColor(0, 0, 255));
    EXPECT_TRUE(image.save(tmp.Fs(name)));
    return tmp.Model(name);
  }
  void Open(TPictureZoomCrop& m, const char* name, int w, int h) {
    m.SetViewSize(1034, 544);
    m.OpenPictureFile(Picture(name, w, h));
  }
  QColor PixelOf(const TBitmap& b, int x, int y) { return b.Image().pixelColor(x, y); }
  ModelTempFolder tmp;
};

TEST_F(PictureZoomCropTest, ViewFitsThePicture) {
  struct Case {
    int w, h;
    double scale;
    TRect rect;
  } cases[] = {{400, 300, 1.0, {317, 122, 717, 422}}, {2000, 1000, 0.512, {5, 16, 1029, 528}}};
  for (const Case& c : cases) {
    TPictureZoomCrop m;
    Open(m, "p.png", c.w, c.h);
    EXPECT_DOUBLE_EQ(m.Scale, c.scale) << c.w;
    EXPECT_EQ(m.PicRect, c.rect) << c.w;
    EXPECT_EQ(m.SizeText(), std::to_string(c.w) + "X" + std::to_string(c.h));
  }
}

// The window's title names the picture by its path on this system.
TEST_F(PictureZoomCropTest, TheCaptionNamesThePictureAsTheSystemWritesIt) {
  using namespace hlxk::literals;
  TPictureZoomCrop m;
  Open(m, "named.png", 40, 30);
  EXPECT_EQ(m.Caption, "图片缩放与裁剪 - "_gbk + platform::QStringToGbk(tmp.Fs("named.png")));
  EXPECT_EQ(m.Caption.find('\\'), AnsiString::npos);
}

TEST_F(PictureZoomCropTest, AspectSelectionAndFixedHandles) {
  TPictureZoomCrop m;
  m.SetViewSize(1034, 544);
  m.LoadPictureFile(Picture("sq.png", 400, 400), 4.0 / 3.0);
  EXPECT_EQ(m.PicRect, (TRect{317, 72, 717, 472}));
  EXPECT_EQ(m.Sel, (TRect{317, 122, 717, 422})) << "400 x 300 centred vertically";
  m.ToggleSelection();
  m.Sel = {400, 200, 600, 300};
  // With a fixed aspect the corner handle does not resize...
  m.MouseMove(400, 200, false);
  EXPECT_EQ(m.Zone, 1);
  m.MouseDown(400, 200);
  m.MouseMove(350, 150, true);
  EXPECT_EQ(m.Sel, (TRect{400, 200, 600, 300}));
  // ... but moving the inside and the wheel still work.
  m.MouseMove(500, 250, false);
  EXPECT_EQ(m.Zone, 9);
  m.MouseDown(500, 250);
  m.MouseMove(510, 260, true);
  EXPECT_EQ(m.Sel, (TRect{410, 210, 610, 310}));
  m.MouseMove(900, 260, true);
  EXPECT_EQ(m.Sel, (TRect{410, 210, 610, 310})) << "a move that leaves the picture does not happen";
  m.Wheel(true);
  EXPECT_EQ(m.Sel, (TRect{405, 208, 615, 313}));
}

TEST_F(PictureZoomCropTest, FreeHandlesAreClampedToThePicture) {
  TPictureZoomCrop m;
    Open(m, "p.png", 400, 300);
  m.ToggleSelection();
  EXPECT_EQ(m.Sel, m.PicRect);
  m.MouseMove(717, 422, false);
  EXPECT_EQ(m.Zone, 3);
  m.MouseDown(717, 422);
  m.MouseMove(600, 900, true);
  EXPECT_EQ(m.Sel, (TRect{317, 122, 600, 422}));
  EXPECT_EQ(m.SizeText(), "[284X301]");
}

TEST_F(PictureZoomCropTest, RubberBandNeedsMoreThanTenPixels) {
  struct Case {
    int w, h;
    bool on;
  } cases[] = {{10, 40, false}, {11, 11, true}, {40, 10, false}};
  for (const Case& c : cases) {
    TPictureZoomCrop m;
    Open(m, "p.png", 400, 300);
    m.MouseDown(400, 200);
    m.MouseMove(400 + c.w, 200 + c.h, true);
    EXPECT_TRUE(m.Rubber);
    m.MouseUp(400 + c.w, 200 + c.h, false);
    EXPECT_EQ(m.SelectionOn, c.on) << c.w << "x" << c.h;
    EXPECT_FALSE(m.Rubber);
  }
}

TEST_F(PictureZoomCropTest, PolygonPointsComeAndGoButNeverBelowThree) {
  TPictureZoomCrop m;
    Open(m, "p.png", 400, 300);
  m.ToggleSelection();
  m.Sel = {400, 200, 500, 300};
  // A right click on an edge of the rectangle makes it a polygon with the
  // new point inserted after the edge's first corner.
  m.MouseDown(400, 250);
  m.MouseUp(400, 250, true);
  ASSERT_EQ(m.Poly.size(), 5u);
  EXPECT_EQ(m.Poly[1], (TPoint{400, 250}));
  // Removing the selected point works down to three points.
  for (size_t left = 4; left >= 3; --left) {
    m.MouseDown(m.Poly[1].x, m.Poly[1].y);
    m.MouseUp(m.Poly[1].x, m.Poly[1].y, true);
    EXPECT_EQ(m.Poly.size(), left);
  }
  const TPoint p = m.Poly[1];
  m.MouseDown(p.x, p.y);
  EXPECT_EQ(m.SelectedPoint, 1);
  m.MouseUp(p.x, p.y, true);
  EXPECT_EQ(m.Poly.size(), 4u) << "with three points a click on one inserts";
  // 不规则图形裁剪 with points: back to their bounding box.
  m.TogglePolygon();
  EXPECT_TRUE(m.Poly.empty());
  m.TogglePolygon();
  EXPECT_EQ(m.Poly.size(), 8u);
}

TEST_F(PictureZoomCropTest, CropsKeepOrRemoveTheSelection) {
  TPictureZoomCrop m;
    Open(m, "p.png", 400, 300);
  m.ToggleSelection();
  EXPECT_FALSE(m.SelectionLeavesSomethingOut()) << "the whole picture is selected: 裁掉选择以外的 is greyed";
  m.Sel = {317 + 150, 122 + 100, 317 + 249, 122 + 199};  // picture (150,100)-(250,200) inclusive
  EXPECT_TRUE(m.SelectionLeavesSomethingOut());
  m.CropOutside();
  EXPECT_EQ(m.Picture().Width(), 100);
  EXPECT_EQ(m.Picture().Height(), 100);
  EXPECT_EQ(PixelOf(m.Picture(), 10, 10), QColor(255, 0, 0));
  EXPECT_EQ(PixelOf(m.Picture(), 90, 10), QColor(0, 0, 255));
  EXPECT_TRUE(m.Changed && m.Reshaped);
  EXPECT_EQ(m.Sel, m.PicRect) << "the whole picture is selected again";

  TPictureZoomCrop inside;
    Open(inside, "q.png", 400, 300);
  inside.ToggleSelection();
  inside.Sel = {317, 122, 317 + 99, 122 + 99};
  inside.CropInside();
  EXPECT_EQ(PixelOf(inside.Picture(), 50, 50), QColor(0, 0, 0));
  EXPECT_EQ(PixelOf(inside.Picture(), 150, 50), QColor(255, 0, 0));
  EXPECT_TRUE(inside.Picture().Transparent) << "black marks the cut-away area";
}

TEST_F(PictureZoomCropTest, EffectsStartFromTheFirstPictureAndRestoreUndoesCrops) {
  TPictureZoomCrop m;
    Open(m, "p.png", 400, 300);
  EXPECT_FALSE(m.HasOriginal()) << "恢复原图 is greyed before an effect";
  m.ApplyEffect(0);  // 去色
  EXPECT_TRUE(m.HasOriginal());
  EXPECT_EQ(PixelOf(m.Picture(), 10, 10), QColor(76, 76, 76)) << "0.3 x 255 rounded half to even";
  m.ToggleSelection();
  m.Sel = {317, 122, 417, 222};
  m.CropOutside();
  ASSERT_EQ(m.Picture().Width(), 101);
  m.RestoreOriginal();
  EXPECT_EQ(m.Picture().Width(), 400) << "the picture before 去色, uncropped";
  EXPECT_EQ(PixelOf(m.Picture(), 10, 10), QColor(255, 0, 0));
  EXPECT_FALSE(m.Changed);
  m.ApplyEffect(1);  // 提取轮廓: red's grey 76 is at least 40
  EXPECT_EQ(PixelOf(m.Picture(), 10, 10), QColor(255, 255, 255));
}

TEST_F(PictureZoomCropTest, TurnsAndResizing) {
  TPictureZoomCrop m;
    Open(m, "p.png", 400, 300);
  m.TurnQuarter(false);
  EXPECT_EQ(m.Picture().Width(), 300);
  EXPECT_EQ(m.Picture().Height(), 400);
  EXPECT_EQ(PixelOf(m.Picture(), 150, 10), QColor(255, 0, 0)) << "the left half is on top after a right turn";
  m.ResizeTo(150, 0);
  EXPECT_EQ(m.Picture().Width(), 300) << "a zero size does nothing";
  m.ResizeTo(150, 200);
  EXPECT_EQ(m.Picture().Width(), 150);
  m.TurnAngle(0);
  EXPECT_EQ(m.Picture().Width(), 150);
  m.TurnAngle(45);
  EXPECT_GT(m.Picture().Width(), 200);
  EXPECT_TRUE(m.Picture().Transparent) << "the corners take the transparent colour";
}

TEST_F(PictureZoomCropTest, ResultsForTheCallers) {
  TPictureZoomCrop m;
    Open(m, "big.png", 1199, 800);
  TPngImage png;
  m.GetFittedPng(png, 600, 400);
  EXPECT_EQ(png.Width(), 1199) << "a whole picture under 1200 is taken as it is";
  m.ToggleSelection();
  m.Sel = {m.PicRect.left, m.PicRect.top, m.PicRect.left + 200, m.PicRect.top + 100};
  m.GetFittedPng(png, 100, 100);  // 299 x 149 picture pixels at scale 0.6675
  EXPECT_EQ(png.Width(), 100);
  EXPECT_EQ(png.Height(), 49);

  TPictureZoomCrop small;
    Open(small, "s.png", 400, 300);
  small.ToggleSelection();
  small.Sel = {317, 122, 617, 322};
  small.GetCroppedPng(png, 800, 600);
  EXPECT_EQ(png.Width(), 800);
  EXPECT_EQ(png.Height(), 600);
  TBitmap jpeg;
  small.GetCroppedJpeg(jpeg, 150, 150);
  EXPECT_EQ(jpeg.Width(), 150);
  EXPECT_EQ(jpeg.Height(), 100);

  const AnsiString first = small.SaveAsNumberedCopy();
  EXPECT_EQ(first, tmp.Model("s_1.png"));
  EXPECT_EQ(small.SaveAsNumberedCopy(), tmp.Model("s_2.png"));
  TPngImage back;
  EXPECT_TRUE(back.LoadFromFile(first));
  TPictureZoomCrop bitmapOnly;
  bitmapOnly.LoadBitmap(small.Picture());
  EXPECT_TRUE(bitmapOnly.SaveAsNumberedCopy().empty()) << "no source, no numbered copy";
}

// A smaller drawing area shows the picture fitted and centred again; the
// rectangle and the polygon stay on the same part of the picture, and going
// back gives them back as they were.
TEST_F(PictureZoomCropTest, ResizedViewRefitsAndKeepsTheSelection) {
  TPictureZoomCrop m;
  Open(m, "big.png", 2000, 1000);
  m.ToggleSelection();
  m.Sel = {105, 116, 505, 316};
  const TRect chosen = m.SelectionInPicture();
  m.SetViewSize(522, 300);
  EXPECT_DOUBLE_EQ(m.Scale, 0.256);
  EXPECT_EQ(m.PicRect, (TRect{5, 22, 517, 278})) << "512 x 256, centred";
  EXPECT_EQ(m.Sel, (TRect{55, 72, 255, 172}));
  EXPECT_EQ(m.SelectionInPicture(), chosen);
  m.SetViewSize(1034, 544);
  EXPECT_EQ(m.Sel, (TRect{105, 116, 505, 316}));
  m.Sel.left = 205;  // the user's change between two refits counts
  m.SetViewSize(522, 300);
  EXPECT_EQ(m.Sel.left, 105);
  m.SetViewSize(1034, 544);
  m.Sel.left = 105;

  m.TogglePolygon();
  const std::vector<TPoint> polygon = m.Poly;
  ASSERT_EQ(polygon.front(), (TPoint{105, 116}));
  m.SetViewSize(522, 300);
  EXPECT_EQ(m.Poly.front(), (TPoint{55, 72}));
  EXPECT_EQ(m.Poly[4], (TPoint{255, 172})) << "the bottom-right point";
  m.SetViewSize(1034, 544);
  EXPECT_EQ(m.Poly, polygon);

  // A small picture stays at its own size and only moves with the centre.
  TPictureZoomCrop small;
  Open(small, "s.png", 400, 300);
  small.ToggleSelection();
  small.Sel = {327, 132, 427, 232};
  small.SetViewSize(834, 444);
  EXPECT_DOUBLE_EQ(small.Scale, 1.0);
  EXPECT_EQ(small.PicRect, (TRect{217, 72, 617, 372}));
  EXPECT_EQ(small.Sel, (TRect{227, 82, 327, 182}));
}

TEST_F(PictureZoomCropTest, UnreadableFileLeavesAnEmptyPicture) {
  tmp.Write("bad.png", "not a picture");
  TPictureZoomCrop m;
  m.SetViewSize(1034, 544);
  m.OpenPictureFile(tmp.Model("bad.png"));
  EXPECT_TRUE(m.Picture().Empty());
  TPngImage png;
  m.GetFittedPng(png, 100, 100);
  EXPECT_TRUE(png.Empty());
  m.CropOutside();
  m.TurnQuarter(true);
  m.ApplyEffect(0);
  EXPECT_TRUE(m.Picture().Empty());
  EXPECT_FALSE(m.Changed);
}

// Each effect on four pixels, the expected values worked out by hand from
// the effects' rules: 去色 grey = round(0.3 r + 0.59 g + 0.11 b); 提取轮廓
// white from grey 40; 油画效果1 the nearest of the 16 standard colours;
// 油画效果2/3 min(255, (255 div n)(v div n + 1)) for n = 15, 20; 水彩效果1-3
// the same for n = 10, 15, 20 with above 180 white and below 60 none.
TEST_F(PictureZoomCropTest, EffectsGivePixelsWorkedOutByHand) {
  QImage image(4, 1, QImage::Format_RGB32);
  const QColor source[4] = {{255, 0, 0}, {100, 50, 201}, {30, 10, 0}, {255, 255, 255}};
  for (int x = 0; x < 4; ++x) image.setPixelColor(x, 0, source[x]);
  ASSERT_TRUE(image.save(tmp.Fs("four.png")));
  struct Case {
    const char* name;
    QColor expected[4];
  } cases[] = {
      {"去色", {{76, 76, 76}, {82, 82, 82}, {15, 15, 15}, {255, 255, 255}}},
      {"提取轮廓", {{255, 255, 255}, {255, 255, 255}, {0, 0, 0}, {255, 255, 255}}},
      {"油画效果1", {{255, 0, 0}, {128, 0, 128}, {0, 0, 0}, {255, 255, 255}}},
      {"油画效果2", {{255, 17, 17}, {119, 68, 238}, {51, 17, 17}, {255, 255, 255}}},
      {"油画效果3", {{156, 12, 12}, {72, 36, 132}, {24, 12, 12}, {156, 156, 156}}},
      {"水彩效果1", {{255, 0, 0}, {255, 150, 255}, {100, 0, 0}, {255, 255, 255}}},
      {"水彩效果2", {{255, 0, 0}, {119, 68, 255}, {0, 0, 0}, {255, 255, 255}}},
      {"水彩效果3", {{156, 0, 0}, {72, 0, 132}, {0, 0, 0}, {156, 156, 156}}},
  };
  TPictureZoomCrop m;
  m.SetViewSize(1034, 544);
  m.OpenPictureFile(tmp.Model("four.png"));
  for (int effect = 0; effect < 8; ++effect) {
    // One after the other: each starts again from the picture as loaded.
    m.ApplyEffect(effect);
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(PixelOf(m.Picture(), x, 0), cases[effect].expected[x]) << cases[effect].name << " pixel " << x;
    EXPECT_TRUE(m.Changed);
  }
  m.RestoreOriginal();
  for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelOf(m.Picture(), x, 0), source[x]) << "恢复原图";
}

// Quarter turns move every pixel: A B C over D E F turns right into D A,
// E B, F C and left into C F, B E, A D.
TEST_F(PictureZoomCropTest, QuarterTurnsMoveEveryPixel) {
  const QColor a(10, 0, 0), b(20, 0, 0), c(30, 0, 0), d(0, 40, 0), e(0, 50, 0), f(0, 0, 60);
  QImage image(3, 2, QImage::Format_RGB32);
  const QColor rows[2][3] = {{a, b, c}, {d, e, f}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) image.setPixelColor(x, y, rows[y][x]);
  ASSERT_TRUE(image.save(tmp.Fs("six.png")));
  const QColor right[3][2] = {{d, a}, {e, b}, {f, c}};
  const QColor left[3][2] = {{c, f}, {b, e}, {a, d}};
  for (const bool turnLeft : {false, true}) {
    TPictureZoomCrop m;
    m.SetViewSize(1034, 544);
    m.OpenPictureFile(tmp.Model("six.png"));
    m.TurnQuarter(turnLeft);
    ASSERT_EQ(m.Picture().Width(), 2);
    ASSERT_EQ(m.Picture().Height(), 3);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 2; ++x)
        EXPECT_EQ(PixelOf(m.Picture(), x, y), turnLeft ? left[y][x] : right[y][x]) << turnLeft << " " << x << "," << y;
    EXPECT_TRUE(m.Changed && m.Reshaped);
    EXPECT_EQ(m.Sel, m.PicRect) << "the whole picture is selected";
  }
}

// A handle dragged past the opposite edge leaves a rectangle the right way
// round, so cropping keeps what it shows instead of emptying the picture.
TEST_F(PictureZoomCropTest, HandleDraggedPastTheOppositeEdgeStillCrops) {
  TPictureZoomCrop m;
  Open(m, "p.png", 400, 300);
  m.ToggleSelection();
  m.Sel = {400, 200, 500, 300};
  m.MouseMove(400, 250, false);
  ASSERT_EQ(m.Zone, 5);
  m.MouseDown(400, 250);
  m.MouseMove(550, 250, true);
  m.MouseUp(550, 250, false);
  EXPECT_EQ(m.Sel, (TRect{500, 200, 550, 300}));
  m.CropOutside();
  EXPECT_EQ(m.Picture().Width(), 51);
  EXPECT_EQ(m.Picture().Height(), 101);
}

TEST_F(PictureZoomCropTest, PolygonCropKeepsTheInsideOnItsBoundingBox) {
  TPictureZoomCrop m;
  Open(m, "p.png", 400, 300);
  m.ToggleSelection();
  // A right-angled triangle over picture (100, 100), (200, 100), (100, 200).
  m.Poly = {{417, 222}, {517, 222}, {417, 322}};
  m.CropOutside();
  ASSERT_EQ(m.Picture().Width(), 100);
  ASSERT_EQ(m.Picture().Height(), 100);
  EXPECT_EQ(PixelOf(m.Picture(), 5, 5), QColor(255, 0, 0)) << "inside";
  EXPECT_EQ(PixelOf(m.Picture(), 90, 90), QColor(0, 0, 0)) << "outside, the transparent black";
  EXPECT_TRUE(m.Picture().Transparent);
  EXPECT_TRUE(m.Poly.empty());
}

TEST_F(PictureZoomCropTest, StartAspectLastsUntilTheDialogCloses) {
  TPictureZoomCrop m;
  Open(m, "p.png", 400, 300);
  m.SetSelectionAspect(16, 9);
  m.ToggleSelection();
  EXPECT_EQ(m.Sel, (TRect{317, 160, 717, 385})) << "400 x 225 centred";
  m.Closed();
  m.ToggleSelection();
  m.ToggleSelection();
  EXPECT_EQ(m.Sel, m.PicRect);

  TPictureZoomCrop fromBitmap;
  fromBitmap.SetViewSize(1034, 544);
  fromBitmap.LoadBitmap(m.Picture());
  EXPECT_EQ(fromBitmap.PicRect, m.PicRect);
  EXPECT_EQ(fromBitmap.Sel, fromBitmap.PicRect);
  EXPECT_TRUE(fromBitmap.SourcePath.empty());
}

// Sizes the memory cannot hold are refused before anything is allocated;
// the picture stays as it was.
TEST_F(PictureZoomCropTest, TooLargeSizesChangeNothing) {
  using namespace hlxk::literals;
  TPictureZoomCrop m;
  Open(m, "p.png", 400, 300);
  const AnsiString problem = m.ResizeTo(60000, 60000);
  EXPECT_EQ(problem.rfind("图片太大(60000x60000)"_gbk, 0), 0u) << platform::GbkToUtf8(problem);
  EXPECT_EQ(m.Picture().Width(), 400);
  EXPECT_FALSE(m.Changed);
  EXPECT_TRUE(m.ResizeTo(200, 150).empty());
  EXPECT_EQ(m.Picture().Width(), 200);
}

}  // namespace
}  // namespace hlxk
