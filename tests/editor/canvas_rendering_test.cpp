// Rendering the current page into the paper picture: effects, paper and
// thumbnail sizes, the background cache, the underlay and the thumbnails.
#include <gtest/gtest.h>

#include "document/document_file.h"

#include "document/group_rect_fixtures.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/canvas_rendering.h"
#include "editor/main_window_model.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "foundation/packed_file.h"
#include "foundation/program_switches.h"
#include "shapes/picture_store.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"
#include "support/fake_main_window_view.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using platform::RGB;

// Checks what rendering writes into the form's bitmaps by reading single pixels back. The first
// two tests call the plain percentage and size functions; the others work on a form model with a
// fake window and look at the paper picture, the background cache and the page list. Flat coloured
// boxes or backgrounds are set on a page, a render is asked for, and the colours at chosen points
// tell what was drawn. A change to the model doesn't show until a call that paints has run, and
// the view's paint counter tells whether a repaint was asked for.
TEST(CanvasRenderingPure, FlashCycleOfFourPages) {
  // The values fit 85 percent spread over the cycle: 12 / 3 = 4 pages, so each page adds 85 / 4 =
  // 21.25, and page 4 starts again at 0.
  const double expected[] = {0, 21.25, 42.5, 63.75, 0};
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(FlashDarkenPercent(i, 12, 3), expected[i]) << i;
  EXPECT_DOUBLE_EQ(FlashDarkenPercent(5, 12, 0), 0);
  // 2 / 3 is 0 in whole numbers. The lower bound of 2 pages gives 85 / 2 = 42.5 and keeps the
  // cycle from becoming a zero divisor.
  EXPECT_DOUBLE_EQ(FlashDarkenPercent(1, 2, 3), 42.5) << "the cycle is at least 2 pages";
}

TEST(CanvasRenderingPure, FadeAndThumbHeights) {
  // The first two arguments give the share, so 5 / 10 of 40 is 20. A third argument of 0 turns the
  // fade off, and a second argument of 0 gives 0 too, without a division by zero.
  EXPECT_DOUBLE_EQ(FadePercent(5, 10, 1, 40), 20);
  EXPECT_DOUBLE_EQ(FadePercent(5, 10, 0, 40), 0);
  EXPECT_DOUBLE_EQ(FadePercent(5, 0, 1, 40), 0);
  // The heights fit a width of 160 with the result held between 60 and 120: 1280 x 720 gives 160 x
  // 720 / 1280 = 90, 3200 x 400 gives 20 and is raised to 60, 400 x 800 gives 320 and is cut to
  // 120. A size of 0 x 0 gets 120.
  struct Case { int w, h, thumb; } cases[] = {
      {800, 600, 120}, {1600, 600, 60}, {3200, 400, 60}, {400, 800, 120}, {1280, 720, 90}, {0, 0, 120}};
  for (const Case& c : cases) EXPECT_EQ(PageThumbHeightFor(c.w, c.h), c.thumb) << c.w << "x" << c.h;
}

class CanvasRenderingTest : public fakes::SwitchesReset {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    StartEditorSession(settings);
    form.FormCreate(settings);
    form.SetView(&view);
  }
  // A filled rectangle on the current layer of the page.
  void AddBox(TP& page, int l, int t, int r, int b, int colour) {
    // Parsing comes before the layer pointer is taken, so it can't replace the layer behind that
    // pointer.
    page.ParseRawText();
    TL* layer = page.Current();
    TG* g = layer->Group(layer->AddGroup(0, 0));
    TU& u = testing_groups::AddRect(*g, l, t, r, b);
    // Brush and pen get the same colour, so a test may sample the edge as well as the inside.
    u.BrushColor = colour;
    u.PenColor = colour;
    // Runs last, so the group's box takes in the new rectangle.
    g->UpdateBox();
  }
  // Reads the finished picture, so it shows the last render and not what was changed on the page
  // since.
  platform::TColor Paper(int x, int y) const { return form.PaperBmp->Canvas->Pixels(x, y); }

  testing_support::ScopedDataFolder folder;
  TMainSettings settings;
  fakes::FakeMainWindowView view;  // the window as the model sees it
  TForm1 form;
  // A reference into the view, so it follows the counter as it grows.
  const int& paints = view.paperPaints;
};

TEST_F(CanvasRenderingTest, RenderPaintsBackColourFrameAndShapes) {
  TP* page = form.CurrentPage();
  page->BackColor = RGB(10, 20, 30);
  AddBox(*page, 100, 100, 200, 200, RGB(255, 0, 0));
  form.RenderPage();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(Paper(150, 150), RGB(255, 0, 0));
  EXPECT_EQ(Paper(300, 300), RGB(10, 20, 30));
  EXPECT_EQ(Paper(0, 5), RGB(180, 180, 180)) << "raised frame, left";
  EXPECT_EQ(Paper(form.PaperWidth - 1, 5), RGB(40, 60, 80)) << "raised frame, right";
  EXPECT_EQ(form.Lab_Papers.substr(0, 1), "1");
}

TEST_F(CanvasRenderingTest, SelectionMarksAreDrawnOnThePaper) {
  TP* page = form.CurrentPage();
  AddBox(*page, 100, 100, 200, 200, RGB(255, 255, 255));
  TG* g = page->Current()->Group(0);
  page->Current()->SelectAll();
  g->G_select = 1;
  form.RenderPage();
  // 100,150 lies on the box's left edge, where the group frame runs. The box is white, so the blue
  // has to come from the mark.
  EXPECT_EQ(Paper(100, 150), RGB(0, 0, 255)) << "blue group frame";
  // This switch is a global, so it is put back right after the render and before the check.
  HideAllSelectionMarks = true;
  form.RenderPage();
  HideAllSelectionMarks = false;
  EXPECT_NE(Paper(100, 150), RGB(0, 0, 255));
}

TEST_F(CanvasRenderingTest, NoCurrentPageKeepsTheLastPicture) {
  form.RenderPage();
  // A marker pixel that the page itself wouldn't produce: a render that did paint would wipe it
  // out.
  form.PaperBmp->Canvas->SetPixel(50, 50, RGB(1, 2, 3));
  form.Doc.CurPage = -1;
  form.RenderPage();
  EXPECT_EQ(Paper(50, 50), RGB(1, 2, 3));
  form.Doc.CurPage = 0;
  form.RenderSuspended = true;
  form.RenderPage();
  EXPECT_EQ(Paper(50, 50), RGB(1, 2, 3));
}

TEST_F(CanvasRenderingTest, PreviousPageUnderlayShowsPaleOnlyAfterTheFirstPage) {
  AddBox(*form.CurrentPage(), 100, 100, 200, 200, RGB(0, 0, 0));
  form.N_CmpLast = true;
  form.RenderPage();
  EXPECT_EQ(Paper(150, 150), RGB(0, 0, 0)) << "first page: drawn normally";
  form.AddPageAndShow();
  // 0 | 80 = 80 makes the black box pale, while 255 | 80 = 255 leaves the white paper at 300,300
  // unchanged.
  EXPECT_EQ(Paper(150, 150), RGB(80, 80, 80)) << "the previous page ORed with grey 80";
  EXPECT_EQ(Paper(300, 300), RGB(255, 255, 255));
  form.N_CmpLast = false;
  form.RenderPage();
  EXPECT_EQ(Paper(150, 150), RGB(255, 255, 255));
}

// The page list shows each page alone: the previous page under the paper
// stays out of the current page's thumbnail.
TEST_F(CanvasRenderingTest, ThumbnailsShowThePageWithoutThePreviousPageBeneath) {
  AddBox(*form.CurrentPage(), 0, 0, form.PaperWidth / 2, form.PaperHeight, RGB(0, 0, 0));
  form.N_CmpLast = true;
  form.AddPageAndShow();
  ASSERT_EQ(Paper(100, 300), RGB(80, 80, 80));  // the underlay on the paper
  const int row = form.PageRowHeight + 6;
  // Scales a paper position into the thumbnail of the given page, so the checks below can name
  // points in paper coordinates.
  const auto thumb = [&](int page, int x, int y) {
    return form.PageListBmp->Canvas->Pixels(form.PageThumbLeft + x * form.PageThumbWidth / form.PaperWidth,
                                            form.PageListTop + page * row + y * form.PageRowHeight / form.PaperHeight);
  };
  // Checked here as AddPageAndShow left it and again after an explicit refresh, so neither way of
  // painting may let the underlay in.
  EXPECT_EQ(thumb(1, 100, 300), RGB(255, 255, 255));
  form.RefreshPageList();
  EXPECT_EQ(thumb(1, 100, 300), RGB(255, 255, 255));
  EXPECT_EQ(thumb(0, 100, 300), RGB(0, 0, 0));
}

TEST_F(CanvasRenderingTest, ResizePaperMakesEvenSizesAndThumbSizes) {
  const int before = paints;
  form.ResizePaper(form.PaperWidth, form.PaperHeight, false);
  EXPECT_EQ(paints, before) << "the same size changes nothing";
  // Odd sizes go down to the even number below: 641 to 640 and 361 to 360.
  form.SetPaperSize(641, 361);
  EXPECT_EQ(form.PaperWidth, 640);
  EXPECT_EQ(form.PaperHeight, 360);
  EXPECT_EQ(form.PaperBmp->Width(), 640);
  EXPECT_EQ(form.BackBmp->Height(), 360);
  // The thumbnails follow the new ratio: 160 x 360 / 640 = 90 for the page's height, and 120 x 640
  // / 360 = 213 for the layer's width.
  EXPECT_EQ(form.PageThumbHeight, 90);
  EXPECT_EQ(form.LayerThumbWidth, 213);
  EXPECT_EQ(form.LayerThumbBmp->Height(), 120);
  form.SetPaperSize(1600, 400);
  // 160 x 400 / 1600 would be 40, so the lower bound of 60 applies.
  EXPECT_EQ(form.PageThumbHeight, 60);
  // A size past the range (a dialog, a program) is bounded before any
  // bitmap is made.
  form.SetPaperSize(20000, 12000);
  // Each side is cut on its own, so 20000 x 12000 loses its ratio and the paper becomes square.
  EXPECT_EQ(form.PaperWidth, kMaxPaperSize);
  EXPECT_EQ(form.PaperBmp->Width(), kMaxPaperSize);
  EXPECT_EQ(form.BackBmp->Height(), kMaxPaperSize);
}

TEST_F(CanvasRenderingTest, BackgroundPictureFromSideFileIsCachedByItsKeys) {
  TPngImage png;
  // The picture has one flat colour, so 300,300 is green however the 4 x 4 pixels are spread over
  // the paper.
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(QColor(0, 200, 0));
  png.SetImage(image);
  ASSERT_TRUE(form.Doc.SideStream());
  ASSERT_GE(PictureStoreAddPng(form.Doc.SideStream(), "bk.png", png), 0);
  TP* page = form.CurrentPage();
  page->Bk_File = "Bmp";
  page->Bk_data = "bk.png";
  form.RenderPage();
  EXPECT_EQ(Paper(300, 300), RGB(0, 200, 0));
  const AnsiString key = form.BgCacheKey;
  // Hiding leaves the page's own background fields alone and lets the white back colour show.
  form.Backgrounds.HideBackground = true;
  form.RenderPage();
  EXPECT_EQ(Paper(300, 300), RGB(255, 255, 255));
  form.Backgrounds.HideBackground = false;
  // Bk_data keeps its name; emptying Bk_File is enough to change the key.
  page->Bk_File.clear();
  form.RenderPage();
  EXPECT_NE(form.BgCacheKey, key) << "new keys rebuild the cache";
  EXPECT_EQ(Paper(300, 300), RGB(255, 255, 255));
}

TEST_F(CanvasRenderingTest, NamedBackgroundStyleIsPaintedFromTheBackColour) {
  TP* page = form.CurrentPage();
  page->BackColor = RGB(0, 0, 200);
  form.RenderPage();
  EXPECT_EQ(Paper(5, 300), RGB(0, 0, 200));
  page->Bk_str = "bk1";  // left to right gradient
  form.RenderPage();
  EXPECT_NE(Paper(5, 300), RGB(0, 0, 200));
  // Both samples lie 5 pixels inside the paper, clear of the frame at its edge, so the difference
  // comes from the gradient.
  EXPECT_NE(Paper(5, 300), Paper(form.PaperWidth - 5, 300));
}

TEST_F(CanvasRenderingTest, LocateLinesCrossThePaperUnlessHidden) {
  TP* page = form.CurrentPage();
  page->BackColor = RGB(255, 255, 255);
  form.Doc.LocateLinesX = {50.7};
  form.Doc.LocateLinesY = {80, 120};
  // Holds indexes and not positions, so 1 marks the line at 120 while the one at 80 keeps the
  // ordinary colour.
  form.Guides.SelectedLocateLinesY = {1};
  form.RenderPage();
  EXPECT_EQ(Paper(50, 300), RGB(232, 142, 118)) << "vertical line, floored position";
  EXPECT_EQ(Paper(300, 80), RGB(232, 142, 118));
  EXPECT_EQ(Paper(300, 120), RGB(255, 0, 0)) << "selected line";
  EXPECT_EQ(Paper(300, 300), RGB(255, 255, 255));
  form.M_locateline_hide = true;
  form.RenderPage();
  EXPECT_EQ(Paper(50, 300), RGB(255, 255, 255));
  EXPECT_EQ(Paper(300, 120), RGB(255, 255, 255));
}

// A built-in background is a layer text painted over the back colour; an
// unknown resource name leaves the plain back colour.
TEST_F(CanvasRenderingTest, BuiltInBackgroundIsPaintedFromItsResource) {
  ASSERT_FALSE(LoadResourceText("aa_bk_cloud1").empty());
  TP* page = form.CurrentPage();
  page->BackColor = RGB(1, 2, 3);
  page->Bk_File = "Res";
  page->Bk_data = "aa_bk_nothing";
  form.RenderPage();
  EXPECT_EQ(Paper(form.PaperWidth / 2, form.PaperHeight / 2), RGB(1, 2, 3));
  page->Bk_data = "aa_bk_cloud1";
  form.RenderPage();
  int changed = 0;
  // Samples every tenth pixel and leaves out a rim of 10 to skip the frame. The picture itself
  // isn't pinned down, just that more than 100 samples differ from the back colour.
  for (int y = 10; y < form.PaperHeight - 10; y += 10)
    for (int x = 10; x < form.PaperWidth - 10; x += 10)
      if (Paper(x, y) != RGB(1, 2, 3)) ++changed;
  EXPECT_GT(changed, 100);
}

TEST_F(CanvasRenderingTest, CurrentThumbnailIsFramedInThePageList) {
  AddBox(*form.CurrentPage(), 0, 0, form.PaperWidth, form.PaperHeight, RGB(0, 0, 255));
  form.RenderPage();
  form.RefreshPageList();
  const int y = form.PageListTop;
  const int x = form.PageThumbLeft;
  EXPECT_EQ(form.PageListBmp->Canvas->Pixels(x + form.PageThumbWidth / 2, y + form.PageRowHeight / 2),
            RGB(0, 0, 255));
  EXPECT_EQ(form.PageListBmp->Canvas->Pixels(x, y + 20), RGB(219, 192, 20));
  form.AddPageAndShow();
  // The first page is now drawn from its own render with a plain frame.
  const int y0 = form.PageListTop;
  EXPECT_EQ(form.PageListBmp->Canvas->Pixels(x, y0 + 20), RGB(0, 0, 0));
  EXPECT_EQ(form.PageListBmp->Canvas->Pixels(x + 10, y0 + 20), RGB(0, 0, 255));
}

// Other pages' list pictures are drawn once and kept until what they are
// drawn from changes: the page itself, its number, the document's fade.
TEST_F(CanvasRenderingTest, OtherPagesThumbnailsAreKeptUntilTheirPageChanges) {
  AddBox(*form.CurrentPage(), 0, 0, form.PaperWidth, form.PaperHeight, RGB(0, 0, 255));
  form.RenderPage();
  form.AddPageAndShow();
  TP* first = form.Doc.Page(0);
  ASSERT_TRUE(first->ListThumb);
  // A QImage's cacheKey changes when its pixels are modified or another image takes its place, so
  // an equal key later shows that the thumbnail wasn't drawn again.
  const qint64 key = first->ListThumb->Image().cacheKey();
  const int x = form.PageThumbLeft + 10;
  auto shown = [&] { return form.PageListBmp->Canvas->Pixels(x, form.PageListTop + 20); };
  EXPECT_EQ(shown(), RGB(0, 0, 255));

  form.RefreshPageList();
  EXPECT_EQ(first->ListThumb->Image().cacheKey(), key) << "drawn again without a change";
  EXPECT_EQ(shown(), RGB(0, 0, 255));

  // The page changed while another one is current.
  first->Current()->Group(0)->Unit(0)->BrushColor = RGB(255, 0, 0);
  // The colours are written straight into the shape with no call that tells the form, so the
  // refresh itself has to notice the change.
  first->Current()->Group(0)->Unit(0)->PenColor = RGB(255, 0, 0);
  form.RefreshPageList();
  EXPECT_EQ(shown(), RGB(255, 0, 0));

  // A fade over the pages darkens every page by its number.
  const qint64 keyBefore = first->ListThumb->Image().cacheKey();
  form.Doc.FadeKind = 2;
  // The fade is set on the document and the page stays untouched, yet its stored picture has to be
  // made anew.
  form.Doc.FadeAmount = 100;
  form.RefreshPageList();
  EXPECT_NE(first->ListThumb->Image().cacheKey(), keyBefore);
}

TEST_F(CanvasRenderingTest, HoverMarkFollowsGroupCentresAndRepaintsOnlyOnChange) {
  AddBox(*form.CurrentPage(), 100, 100, 200, 200, RGB(0, 0, 0));
  const int before = paints;
  // 150,150 is the centre of the box from 100 to 200.
  form.UpdateHoverMark(150, 150);
  EXPECT_TRUE(form.HoverMarkShown);
  EXPECT_EQ(form.HoverMarkGroup, 0);
  EXPECT_EQ(form.HoverMark.right - form.HoverMark.left, 6);
  EXPECT_EQ(paints, before + 1);
  form.UpdateHoverMark(150, 150);
  EXPECT_EQ(paints, before + 1) << "unchanged mark: no repaint";
  // Still inside the box but 30 pixels from its centre, so the mark goes away, and that costs one
  // repaint.
  form.UpdateHoverMark(120, 120);
  EXPECT_FALSE(form.HoverMarkShown);
  EXPECT_EQ(form.HoverMarkGroup, -1);
  EXPECT_EQ(paints, before + 2);
}

}  // namespace
}  // namespace hlxk
