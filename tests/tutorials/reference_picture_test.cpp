// The reference picture window's scaling, zoom and window sizes, and the
// remembered picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "shapes/png_image.h"
#include "tutorials/reference_picture.h"

namespace hlxk {
namespace {

TEST(ReferencePictureTest, FittingShrinksLargePicturesAndKeepsSmallOnesAtTheirSize) {
  struct Case {
    int pw, ph, ww, wh;
    double scale;
  };
  // The scale is the picture's size divided by its shown size, so 2.0 means half size. The tighter
  // side decides: 1040 / 520 in the first case, 872 / 436 in the second. It does not go below 1
  // for a small picture, and a zero size on either side gives 1 instead of a division by zero.
  for (const Case& c : {Case{1040, 436, 520, 436, 2.0}, Case{520, 872, 520, 436, 2.0},
                        Case{100, 50, 520, 436, 1.0}, Case{0, 0, 520, 436, 1.0}, Case{100, 100, 0, 0, 1.0}}) {
    TReferencePictureScale s;
    s.Fit(c.pw, c.ph, c.ww, c.wh);
    EXPECT_DOUBLE_EQ(s.scale, c.scale) << c.pw << "x" << c.ph;
  }
  TReferencePictureScale s;
  s.Fit(1040, 436, 520, 436);
  // At scale 2 the picture is shown as 520 x 218, which leaves (436 - 218) / 2 = 109 above it.
  EXPECT_EQ(s.PictureRect(1040, 436, 520, 436), (TRect{0, 109, 520, 327}));
  // Another window size moves the picture without a new fit: (600 - 520) / 2 = 40 and (400 - 218)
  // / 2 = 91.
  EXPECT_EQ(s.PictureRect(1040, 436, 600, 400), (TRect{40, 91, 560, 309})) << "centred on the window";
}

TEST(ReferencePictureTest, ZoomMultipliesTheScale) {
  struct Case {
    TReferenceZoom zoom;
    double scale;  // from 2
  };
  // A larger scale means a smaller picture, so zooming out multiplies by more than 1: 2 x 1.15 =
  // 2.3 and, for the wheel, 2 x 1.1 = 2.2. Zooming in uses 0.95 and 0.9. The original size sets 1
  // whatever the scale was.
  for (const Case& c : {Case{TReferenceZoom::kOut, 2.3}, Case{TReferenceZoom::kIn, 1.9},
                        Case{TReferenceZoom::kWheelDown, 2.2}, Case{TReferenceZoom::kWheelUp, 1.8},
                        Case{TReferenceZoom::kOriginal, 1.0}}) {
    TReferencePictureScale s{2};
    s.Zoom(c.zoom);
    EXPECT_NEAR(s.scale, c.scale, 1e-9);
  }
  TReferencePictureScale zero{0};
  EXPECT_EQ(zero.PictureRect(100, 80, 100, 80), (TRect{0, 0, 100, 80})) << "a scale of 0 counts as 1";
}

TEST(ReferencePictureTest, TheWindowCyclesThroughThreeSizes) {
  int step = 0;
  std::vector<TPoint> sizes;
  // Four steps for three sizes: the fourth has to give the first size again.
  for (int i = 0; i < 4; ++i) {
    step = NextReferenceWindowStep(step);
    sizes.push_back(ReferenceWindowSize(step));
  }
  EXPECT_EQ(sizes, (std::vector<TPoint>{{728, 667}, {528, 467}, {288, 227}, {728, 667}}));
}

TEST(ReferencePictureTest, ThePictureIsRememberedByNameOrAsAFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const AnsiString folder = platform::QPathToModel(dir.path());
  const AnsiString ini = folder + "\\__look_jpg.ini";
  TPngImage picture;
  QImage pixels(4, 3, QImage::Format_RGB32);
  pixels.fill(Qt::red);
  picture.SetImage(pixels);

  ASSERT_TRUE(RememberReferencePicture(folder, "C:\\pictures\\cat.jpg", picture));
  // Trimmed, so that a line end in the file does not matter.
  EXPECT_EQ(Trim(FileToText(ini)), "C:\\pictures\\cat.jpg");
  EXPECT_FALSE(platform::FileExists(folder + "\\__look_jpg.png")) << "a named picture is not copied";

  // The call succeeds although it writes nothing, and the earlier name must survive it.
  ASSERT_TRUE(RememberReferencePicture(folder, "_default_", picture));
  EXPECT_EQ(Trim(FileToText(ini)), "C:\\pictures\\cat.jpg") << "_default_ records nothing";

  // A picture without a name has no file to point to, so it is saved as a PNG in the folder and
  // the ini records that path.
  ASSERT_TRUE(RememberReferencePicture(folder, "", picture));
  EXPECT_EQ(Trim(FileToText(ini)), folder + "\\__look_jpg.png");
  QImage kept(platform::ModelToQPath(folder + "\\__look_jpg.png"));
  EXPECT_EQ(kept.size(), QSize(4, 3));

  // The refusal must come before the ini is written, or it would point to a picture that was not
  // saved.
  EXPECT_FALSE(RememberReferencePicture(folder, "", TPngImage())) << "nothing to keep";
  EXPECT_EQ(Trim(FileToText(ini)), folder + "\\__look_jpg.png") << "what was recorded stays";
}

TEST(ReferencePictureTest, TheDemonstrationPageIsTheFirstPageBlockOfTheDocument) {
  struct Case {
    const char* text;
    int backColour;
    const char* page;
    bool found;
  };
  // The page is what stands between the first P line and its PEnd, rewritten with \r\n line ends;
  // a second page is ignored. The colour stays 16777215 when its line is absent and becomes 0 when
  // the line has no number. A PEnd without a P before it is not a page.
  for (const Case& c : {
           Case{"Main_BackColor=255\r\nP\r\nL\r\nLEnd\r\nPEnd\r\nP\r\nx\r\nPEnd\r\nEnd\r\n", 255,
                "L\r\nLEnd\r\n", true},
           Case{"Main_BackColor=blue\np=1\nL\nPEnd\nEnd\n", 0, "L\r\n", true},  // no number; any case
           Case{"Main_BackColor\nP\nPEnd\nEnd", 0, "", true},
           Case{"PaperWidth=800\nPEnd\nEnd\n", 16777215, "", false},
           Case{"Main_BackColor=255\n", 16777215, "", false},  // the last line is not looked at
           Case{"Main_BackColor=9\nP\nL\nLEnd", 9, "L\r\nLEnd\r\n", true},  // no PEnd: to the end
           Case{"", 16777215, "", false},
       }) {
    const TDemoPageText read = ReadDemoPageText(c.text);
    EXPECT_EQ(read.backColour, c.backColour) << c.text;
    EXPECT_EQ(read.pageText, c.page) << c.text;
    EXPECT_EQ(read.found, c.found) << c.text;
  }
}

TEST(ReferencePictureTest, TheSlideCoversTheWayToTheRightEdgeInFiveSteps) {
  // A fifth of the remaining way, without the fraction: (1366 - 520 - 100) / 5 = 149.
  EXPECT_EQ(ReferenceSlideStep(1366, 520, 100), 149);
  EXPECT_EQ(ReferenceSlideStep(1366, 520, 846), 0);
  // The window is 54 too far right, and -54 / 5 is cut toward zero to -10.
  EXPECT_EQ(ReferenceSlideStep(1366, 520, 900), -10) << "back inside from beyond the edge";
}

}  // namespace
}  // namespace hlxk
