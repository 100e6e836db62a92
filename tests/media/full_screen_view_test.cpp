// The full-screen viewer's picture: the scale to the screen, the paper's
// centre at the screen's centre, the background, and the moves between
// pages.
#include <gtest/gtest.h>

#include "document/page.h"
#include "editor/editor_form_fixture.h"
#include "media/full_screen_view.h"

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
  ASSERT_TRUE(view.ShowPage(form, 0, screen));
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
  EXPECT_FALSE(view.ShowPage(form, 1, screen));
}

}  // namespace
}  // namespace hlxk
