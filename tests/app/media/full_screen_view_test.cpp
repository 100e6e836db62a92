// The full-screen viewer's picture: the scale to the screen, the paper's
// centre at the screen's centre, the background scaled with the shapes, and
// the moves between pages.
#include <gtest/gtest.h>

#include <QImage>

#include "document/page.h"
#include "editor/editor_form_fixture.h"
#include "media/full_screen_view.h"
#include "shapes/picture_store.h"
#include "shapes/png_image.h"

namespace hlxk {
namespace {

using platform::RGB;

TEST(FullScreenView, ScalesThePaperToTheScreen) {
  EXPECT_DOUBLE_EQ(FullScreenScale(1920, 1080, 800, 600), 1.8);
  EXPECT_DOUBLE_EQ(FullScreenScale(1920, 1080, 960, 400), 2.0);
  EXPECT_DOUBLE_EQ(FullScreenScale(100, 100, 0, 600), 1.0);
}

TEST(FullScreenView, MovesStayInsideTheDocument) {
  struct Case {
    TViewerMove move;
    int index, pages, target;
  } cases[] = {
      {TViewerMove::kPrevious, 0, 5, -1}, {TViewerMove::kPrevious, 3, 5, 2},
      {TViewerMove::kNext, 4, 5, -1},     {TViewerMove::kNext, 3, 5, 4},
      {TViewerMove::kFirst, 0, 5, -1},    {TViewerMove::kFirst, 3, 5, 0},
      {TViewerMove::kLast, 4, 5, -1},     {TViewerMove::kLast, 1, 5, 4},
      {TViewerMove::kNext, 0, 1, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ViewerMoveTarget(c.move, c.index, c.pages), c.target) << c.index << "/" << c.pages;
}

class FullScreenViewTest : public testing_support::EditorFormTest {};

TEST_F(FullScreenViewTest, DrawsThePaperCentreAtTheScreenCentreOverTheBackColour) {
  form.SetPaperSize(200, 100);
  TP& page = *form.CurrentPage();
  page.BackColor = RGB(0, 0, 200);
  // A square around the paper's centre and one in its top left corner.
  AddRect(90, 40, 110, 60, RGB(255, 0, 0));
  AddRect(0, 0, 10, 10, RGB(0, 160, 0));
  const AnsiString before = page.GetTextWithVoice();
  platform::TBitmap screen(800, 600);
  TFullScreenView view;
  ASSERT_TRUE(view.ShowPage(form, form, 0, screen));
  // Scale min(4, 6) = 4: the centre square spans 80 pixels around (400, 300),
  // the corner square lies at (0..40, 100..140) in the screen's band.
  EXPECT_EQ(screen.Canvas->Pixels(400, 300), RGB(255, 0, 0));
  EXPECT_EQ(screen.Canvas->Pixels(365, 265), RGB(255, 0, 0));
  EXPECT_EQ(screen.Canvas->Pixels(335, 300), RGB(0, 0, 200));
  EXPECT_EQ(screen.Canvas->Pixels(20, 120), RGB(0, 160, 0));
  EXPECT_EQ(screen.Canvas->Pixels(20, 20), RGB(0, 0, 200));
  EXPECT_EQ(screen.Canvas->Pixels(790, 590), RGB(0, 0, 200));
  // The document's page is as it was.
  EXPECT_EQ(page.GetTextWithVoice(), before);
  EXPECT_FALSE(view.ShowPage(form, form, 1, screen));
}

TEST_F(FullScreenViewTest, BackgroundPictureFillsTheScaledPaperFrame) {
  // A background picture of the paper's size in four coloured quarters,
  // and a shape in the paper's bottom right corner.
  form.SetPaperSize(800, 600);
  QImage quarters(800, 600, QImage::Format_RGB32);
  quarters.fill(QColor(255, 0, 0));
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      if (x >= 400 || y >= 300)
        quarters.setPixel(x, y, x >= 400 && y < 300 ? qRgb(0, 160, 0) : x < 400 ? qRgb(0, 0, 255) : qRgb(250, 200, 0));
  TPngImage png;
  png.SetImage(quarters);
  ASSERT_GE(PictureStoreAddPng(form.Doc.SideStream(), "bk.png", png), 0);
  TP& page = *form.CurrentPage();
  page.BackColor = RGB(40, 40, 40);
  page.Bk_File = "Bmp";
  page.Bk_data = "bk.png";
  AddRect(780, 580, 800, 600, RGB(255, 255, 255));

  // 1366 x 768: the scale is 1.28, the paper's frame 1024 x 768 from x = 171.
  EXPECT_EQ(FullScreenPaperFrame(1366, 768, 800, 600), (TRect{171, 0, 1195, 768}));
  platform::TBitmap screen(1366, 768);
  TFullScreenView view;
  ASSERT_TRUE(view.ShowPage(form, form, 0, screen));
  struct Probe {
    int x, y, colour;
  } probes[] = {
      {173, 2, RGB(255, 0, 0)},      {680, 380, RGB(255, 0, 0)},      // top left quarter, to its corner
      {686, 2, RGB(0, 160, 0)},      {1192, 380, RGB(0, 160, 0)},     // top right
      {173, 388, RGB(0, 0, 255)},    {680, 765, RGB(0, 0, 255)},      // bottom left
      {686, 388, RGB(250, 200, 0)},  {1160, 765, RGB(250, 200, 0)},   // bottom right, beside the shape
      {1185, 758, RGB(255, 255, 255)},                                  // the shape over the corner
      {168, 300, RGB(40, 40, 40)},   {1198, 300, RGB(40, 40, 40)},    // beside the frame
  };
  for (const Probe& p : probes) EXPECT_EQ(screen.Canvas->Pixels(p.x, p.y), p.colour) << p.x << "," << p.y;
}

}  // namespace
}  // namespace hlxk
