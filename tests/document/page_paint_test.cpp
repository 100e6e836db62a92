// Page painting: layers in order, the costume caption and the tracing
// underlay picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "document/group_rect_fixtures.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using platform::RGB;
using platform::TBitmap;

class PagePaintTest : public fakes::SwitchesReset {
 protected:
  void SetUp() override {
    // These switches are program-wide, not members of the page. SetBackgroundPicture takes them
    // into account, so each test must start from zero to get a picture without zoom, shift or
    // blur.
    TracingZoom = TracingPosition = TracingBlur = 0;
    PagePlaybackRunning = false;
    // The size of 400 by 300 is the base of the numbers expected from the underlay tests.
    paper.SetSize(400, 300);
    Clear(paper);
  }
  static void Clear(TBitmap& b) {
    b.Canvas->Brush->Color = platform::clWhite;
    b.Canvas->FillRect(TRect{0, 0, b.Width(), b.Height()});
  }
  // A JPEG of one colour; its model path.
  AnsiString Jpeg(int w, int h, QColor colour, const char* name = "u.jpg") {
    // JPEG is lossy even at quality 100, so the tests compare the painted picture with bounds and
    // not with exact colours.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    const QString fs = dir.path() + "/" + name;
    // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
    EXPECT_TRUE(image.save(fs, "JPG", 100));
    return platform::FsToModelPath(fs.toUtf8().toStdString());
  }
  // Declared before page, so it is destroyed after it and the picture files exist for as long as
  // the page does.
  QTemporaryDir dir;
  TBitmap paper;
  TP page{true};
};

TEST_F(PagePaintTest, LayersPaintInOrderAndHiddenOnesOnlyOnRequest) {
  TG* g = page.Current()->Group(page.Current()->AddGroup(0, 0));
  TU& u = testing_groups::AddRect(*g, 10, 10, 50, 50);
  u.BrushColor = u.PenColor = RGB(255, 0, 0);
  // The new layer becomes current, which is why the next Current() call puts the blue rectangle on
  // layer 1.
  page.AddLayer();
  TG* top = page.Current()->Group(page.Current()->AddGroup(0, 0));
  TU& v = testing_groups::AddRect(*top, 30, 30, 70, 70);
  v.BrushColor = v.PenColor = RGB(0, 0, 255);
  page.Paint(paper, nullptr, false);
  // The point (20, 20) lies only in the red rectangle, while (40, 40) lies in both and so shows
  // which layer was painted last.
  EXPECT_EQ(paper.Canvas->Pixels(20, 20), RGB(255, 0, 0));
  EXPECT_EQ(paper.Canvas->Pixels(40, 40), RGB(0, 0, 255)) << "the later layer on top";
  page.Layer(1)->bl_hide = true;
  Clear(paper);
  page.Paint(paper, nullptr, false);
  EXPECT_EQ(paper.Canvas->Pixels(40, 40), RGB(255, 0, 0));
  Clear(paper);
  // PaintLayer shows layer 1 although it is hidden, over a grey ground. The point (200, 200) lies
  // outside both rectangles and shows that ground.
  page.PaintLayer(paper, nullptr, 1);
  EXPECT_EQ(paper.Canvas->Pixels(200, 200), RGB(220, 220, 220));
  EXPECT_EQ(paper.Canvas->Pixels(60, 60), RGB(0, 0, 255));
  Clear(paper);
  // An index past the end or below zero paints nothing, not even the grey ground, so the paper
  // stays white.
  page.PaintLayer(paper, nullptr, 2);
  page.PaintLayer(paper, nullptr, -1);
  EXPECT_EQ(paper.Canvas->Pixels(200, 200), platform::clWhite);
}

TEST_F(PagePaintTest, SuitCaptionShowsFacingLineOnlyBelowKind1000) {
  page.suitStyle = "5";
  page.suit_ori = 90;
  page.Paint(paper, nullptr, false);
  EXPECT_GT(page.OrientationCaptionRect.right, page.OrientationCaptionRect.left);
  EXPECT_EQ(page.OrientationCaptionRect.left, 4);
  page.suitStyle = "1000";
  page.Paint(paper, nullptr, false);
  // The second Paint must reset the rectangle. A leftover from the first would still mark a place
  // where no facing line is shown.
  EXPECT_EQ(page.OrientationCaptionRect.left, 0);
  EXPECT_EQ(page.OrientationCaptionRect.right, 0);
}

TEST_F(PagePaintTest, UnderlayOfPaperAspectFillsThePaper) {
  const AnsiString path = Jpeg(200, 150, QColor(0, 0, 0));
  page.SetBackgroundPicture(paper, path, 0);
  ASSERT_TRUE(page.UnderlayBitmap);
  // The picture of 200 by 150 has the same 4:3 shape as the paper, so it is doubled to 400 by 300
  // and leaves no margin to place it in.
  EXPECT_EQ(page.UnderlayBitmap->Width(), 400);
  EXPECT_EQ(page.UnderlayBitmap->Height(), 300);
  EXPECT_EQ(page.UnderlayX, 0);
  EXPECT_EQ(page.UnderlayY, 0);
  page.Paint(paper, nullptr, false);
  EXPECT_LT(platform::GetRValue(paper.Canvas->Pixels(200, 150)), 10);
}

TEST_F(PagePaintTest, UnderlayPlacementZoomShiftAndBlur) {
  const AnsiString narrow = Jpeg(200, 300, QColor(0, 0, 0), "n.jpg");
  page.SetBackgroundPicture(paper, narrow, 2);
  EXPECT_EQ(page.UnderlayBitmap->Width(), 200);
  EXPECT_EQ(page.UnderlayX, 200) << "placement 2 touches the right edge";
  page.SetBackgroundPicture(paper, narrow, 2);
  // This also prepares the next part: with the path still set, choosing the same picture again
  // would switch it off instead of rebuilding it.
  EXPECT_TRUE(page.UnderlayPath.empty()) << "the same picture again switches it off";

  TracingZoom = 5;
  TracingPosition = -2;
  TracingBlur = 4;
  page.SetBackgroundPicture(paper, narrow, 1);
  // Zoom 5 enlarges the fitted 200 by 300 picture 1.5 times, to 300 by 450. Placement 1 centres
  // it: (400 - 300) / 2 = 50 across and (300 - 450) / 2 = -75 down. Position -2 then moves it up
  // by a further 60.
  EXPECT_EQ(page.UnderlayBitmap->Height(), 450);
  EXPECT_EQ(page.UnderlayBitmap->Width(), 300);
  EXPECT_EQ(page.UnderlayX, 50);
  EXPECT_EQ(page.UnderlayY, -75 - 60);
  const platform::TColor c = page.UnderlayBitmap->Canvas->Pixels(150, 200);
  EXPECT_GE(platform::GetRValue(c), 150) << "blur 4 lightens to at least 150";
}

TEST_F(PagePaintTest, UnderlayIsNotDrawnDuringPlaybackAndBadFilesAreIgnored) {
  page.SetBackgroundPicture(paper, Jpeg(200, 150, QColor(0, 0, 0)), 0);
  PagePlaybackRunning = true;
  page.Paint(paper, nullptr, false);
  EXPECT_EQ(paper.Canvas->Pixels(200, 150), platform::clWhite);
  PagePlaybackRunning = false;

  TP other(true);
  other.SetBackgroundPicture(paper, "C:\\no\\such.jpg", 0);
  // The path is kept even though no picture could be loaded, so a set path does not prove that
  // there is a bitmap to draw.
  EXPECT_EQ(other.UnderlayPath, "C:\\no\\such.jpg");
  EXPECT_FALSE(other.UnderlayBitmap);
  other.Paint(paper, nullptr, false);  // nothing to draw, no crash
}

}  // namespace
}  // namespace hlxk
