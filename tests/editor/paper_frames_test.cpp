// The free-bend circle, the region frame of a page motion, the crop frame
// and the shadow copy, driven through the paper's mouse handlers.
#include <gtest/gtest.h>

#include "editor/editor_form_fixture.h"
#include "editor/page_services.h"
#include "editor/paper_frames.h"
#include "support/fake_ui_services.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using testing_support::EditorFormTest;

class PaperFramesTest : public EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    form.SetPaperSize(1000, 600);
  }
  void Press(int x, int y, TMouseButton button = TMouseButton::kLeft) {
    form.PaperMouseDown(button, {}, x, y);
  }
  void Move(int x, int y) {
    TShiftState held;
    held.left = form.MouseIsDown;
    form.PaperMouseMove(held, x, y);
  }
  void Release(int x, int y, TMouseButton button = TMouseButton::kLeft) {
    form.PaperMouseUp(button, {}, x, y);
  }
  void Click(int x, int y, TMouseButton button = TMouseButton::kLeft) {
    Move(x, y);
    Press(x, y, button);
    Release(x, y, button);
  }
  void Drag(int x0, int y0, int x1, int y1) {
    Move(x0, y0);
    Press(x0, y0);
    Move(x1, y1);
    Release(x1, y1);
  }
  static TRectD Bounds(const TG& g) { return g.GetBounds(); }

  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
};

// --- Free-bend circle ---------------------------------------------------------------------------

TEST(FreeBendCircleTest, HitTestOrdersTheBarTheHandleTheCogAndTheInside) {
  TFreeBendCircle f;
  f.centreX = f.centreY = 300;
  f.diameter = 200;
  f.handleX = 300;
  f.handleY = 300 - 5;  // the handle inside the cog: the handle wins
  ASSERT_EQ(f.BarTop(), 313) << "below the centre while the handle is above";
  ASSERT_EQ(f.BarLeft(), 235);
  struct Case {
    int x, y, button, hit;
  } cases[] = {
      {235 + 26, 320, 0, -1},       // the right-hand edge of the first box
      {235 + 27 * 4 + 26, 333, 4, -1},  // the last box's corner
      {300, 294, -1, 1},            // the handle, inside the cog and the circle
      {310, 300, -1, 2},            // the cog inside the circle
      {380, 280, -1, 0},            // inside the circle
      {450, 300, -1, -1},           // outside
  };
  for (const Case& c : cases) {
    EXPECT_EQ(f.HitTest(c.x, c.y), c.button) << c.x << "," << c.y;
    if (c.button < 0) {
      EXPECT_EQ(f.hit, c.hit) << c.x << "," << c.y;
    }
  }
  f.handleY = 400;  // below the centre: the bar goes above it
  EXPECT_EQ(f.BarTop(), 265);
  EXPECT_EQ(FreeBendCogOutline().size(), 32u);
  EXPECT_EQ(FreeBendCogOutline()[8], (TPoint{9, 21}));
}

TEST_F(PaperFramesTest, FreeBendOpensOnTheSelectionAndItsHandleKeepsWithinItsBounds) {
  AddRect(100, 100, 301, 201, platform::RGB(255, 0, 0), true);
  form.ToggleFreeBend();
  ASSERT_EQ(form.ToolMode, kToolFreeBend);
  const TFreeBendCircle& f = form.FreeBend;
  EXPECT_EQ(f.centreX, 200);
  EXPECT_EQ(f.centreY, 150);
  EXPECT_EQ(f.handleY, 150 - 100);
  // The handle dragged to 15 px and to 600 px (beyond half the paper
  // width) is refused; to 150 px it takes the circle's size.
  Drag(200, 50, 215, 150);
  EXPECT_EQ(f.diameter, 200);
  Drag(200, 50, 800, 150);
  EXPECT_EQ(f.diameter, 200);
  Drag(200, 50, 350, 150);
  EXPECT_EQ(f.diameter, 300);
  EXPECT_EQ(f.handleX, 350);
  form.ToggleFreeBend();
  EXPECT_EQ(form.ToolMode, kToolSelect);
  EXPECT_EQ(f.diameter, 300) << "kept between uses";
  // With nothing selected it opens at the paper's top-left corner.
  form.DropSelection();
  form.ToggleFreeBend();
  EXPECT_EQ(f.centreX, 0);
  EXPECT_EQ(f.centreY, 0);
}

TEST_F(PaperFramesTest, FreeBendCogDragPullsThePointsInsideTheCircleAsOneUndoStep) {
  TG& g = AddRect(100, 100, 200, 200, platform::RGB(255, 0, 0), true);
  AddRect(600, 100, 700, 200);  // not selected, far away
  form.FreeBend.diameter = 60;
  form.ToggleFreeBend();
  // Centre (150, 150), radius 30: no corner inside; move the circle onto
  // the top-left corner by dragging its inside, then pull with the cog.
  Drag(160, 160, 110, 110);
  ASSERT_EQ(form.FreeBend.centreX, 100);
  ASSERT_EQ(form.FreeBend.centreY, 100);
  EXPECT_EQ(Bounds(g).left, 100) << "moving the circle changes no page";
  Move(100, 100);
  Press(100, 100);
  Move(95, 90);
  Move(90, 80);
  Release(90, 80);
  const TU& u = *g.Unit(0);
  EXPECT_DOUBLE_EQ(u.Left + u.Po[0].x, 90);
  EXPECT_DOUBLE_EQ(u.Top + u.Po[0].y, 80);
  EXPECT_DOUBLE_EQ(Bounds(g).right, 200) << "the far corners stay";
  EXPECT_DOUBLE_EQ(Bounds(*Layer().Group(1)).left, 600) << "an unselected group stays";
  form.UndoStep();
  EXPECT_DOUBLE_EQ(Bounds(*Layer().Group(0)).left, 100) << "one step brings the corner back";
  EXPECT_DOUBLE_EQ(Bounds(*Layer().Group(0)).top, 100);
}

TEST_F(PaperFramesTest, FreeBendBarSwellsAndTurnsThePointsInsideOnly) {
  TG& g = AddRect(100, 100, 200, 200, platform::RGB(255, 0, 0), true);
  form.FreeBend.diameter = 80;
  form.ToggleFreeBend();
  TFreeBendCircle& f = form.FreeBend;
  // The circle over the bottom-right corner, the handle above it.
  f.centreX = f.centreY = 190;
  f.handleX = 190;
  f.handleY = 150;
  const int bar_y = f.BarTop() + 10, left = f.BarLeft() + 10;
  Click(left + 27 * 2, bar_y);  // "膨胀", left button: 1.05
  const TU& u = *g.Unit(0);
  EXPECT_NEAR(u.Left + u.Po[2].x, 190 + 10 * 1.05, 1e-9);
  EXPECT_NEAR(u.Left + u.Po[0].x, 100, 1e-9) << "the corner outside the circle stays";
  Click(left + 27 * 3, bar_y, TMouseButton::kRight);  // "收缩", fine: 0.99
  EXPECT_NEAR(u.Left + u.Po[2].x, 190 + 10 * 1.05 * 0.99, 1e-9);
  Click(left + 27 * 4, bar_y);  // "关闭"
  EXPECT_EQ(form.ToolMode, kToolSelect);
}

// --- Shadow copy -------------------------------------------------------------------------------

TEST_F(PaperFramesTest, ShadowItemsAddATiltedCopyBehindTheSelectionMirroredByTheirSign) {
  TG& g = AddRect(300, 200, 400, 300, platform::RGB(255, 0, 0), true);
  g.GName = "box";
  const auto shadow_of = [&](int tag) {
    form.N_Shadow0Click(tag);
    TG& shadow = *Layer().Group(0);
    EXPECT_EQ(shadow.GName, "box_阴影"_gbk) << tag;
    const TRectD b = shadow.GetBounds();
    form.UndoStep();
    EXPECT_EQ(Layer().GroupCount, 1) << "undo takes the shadow away";
    Layer().Group(0)->SelectWhole();
    return b;
  };
  const TRectD right = shadow_of(15), left = shadow_of(-15), upright = shadow_of(0);
  EXPECT_EQ(upright.left, 300);
  EXPECT_GT(right.right - right.left, 101) << "tilted";
  // Mirror images about the box's vertical middle line.
  EXPECT_NEAR(right.left + left.right, 700, 1);
  EXPECT_NEAR(right.right + left.left, 700, 1);
}

// --- Region frame ------------------------------------------------------------------------------

TEST_F(PaperFramesTest, RegionFrameButtonsAndEdgesFollowTheirRules) {
  // The motion chosen before the frame opened: three pages of a plain
  // scroll, so that a run shows as the pages it adds.
  AddRect(100, 100, 200, 200);
  form.PendingMotion.kind = 3;
  form.PendingMotion.runPages = 3;
  form.PendingMotion.strength = 10;
  form.OpenRegionFrame();
  TRegionFrame& f = form.MotionFrame;
  EXPECT_EQ(f.area, (TRect{60, 60, 940, 540})) << "an empty frame starts 60 px inside";
  const auto button = [&](int i) { Click(f.BarLeft() + i * 27 + 13, f.BarTop() + 10); };
  button(2);  // "半屏"
  EXPECT_EQ(f.area, (TRect{166, 100, 833, 500}));
  // The right edge dragged past the left one stops 4 px before it.
  Drag(833, 300, 500, 300);
  EXPECT_EQ(f.area.right, 500);
  Drag(500, 300, 150, 300);
  EXPECT_EQ(f.area.right, 500) << "refused beyond the left edge";
  Drag(500, 400, 171, 400);
  EXPECT_EQ(f.area.right, 171);
  button(1);  // "全屏"
  EXPECT_EQ(f.area, (TRect{0, 0, 1000, 600}));
  button(0);
  EXPECT_TRUE(f.oval);
  EXPECT_EQ(form.PaperBmp->Canvas->Pixels(3, 3), platform::RGB(80, 80, 80))
      << "darkened outside the ellipse";
  button(3);  // "确定"
  EXPECT_EQ(form.ToolMode, kToolSelect);
  EXPECT_EQ(form.Doc.PageCount, 3) << "the motion ran";
  form.OpenRegionFrame();
  button(4);  // "取消"
  EXPECT_EQ(form.ToolMode, kToolSelect);
  EXPECT_EQ(form.Doc.PageCount, 3);
}

// --- Crop frame --------------------------------------------------------------------------------

TEST(CropFrameTest, EdgesStayWithinTwentyPixelsAndThePaperPlusTwoHundred) {
  TCropFrame f;
  f.PlaceDefault(1000, 600);
  EXPECT_EQ(f.left, 100);
  EXPECT_EQ(f.top, 60);
  EXPECT_EQ(f.width, 800);
  EXPECT_EQ(f.height, 480);
  bool changed = false;
  f.edge = 3;  // the bottom edge
  EXPECT_TRUE(f.Drag(0, 60 + 801, 0, 0, 1000, 600, changed));
  EXPECT_FALSE(changed) << "801 is beyond 600 + 200";
  EXPECT_TRUE(f.Drag(0, 60 + 800, 0, 0, 1000, 600, changed));
  EXPECT_TRUE(changed);
  f.edge = 1;  // the top edge
  EXPECT_TRUE(f.Drag(0, 60 + 800 - 19, 0, 0, 1000, 600, changed));
  EXPECT_FALSE(changed) << "under 20 px";
  EXPECT_EQ(f.top, 60);
  f.edge = 4;
  EXPECT_TRUE(f.Drag(150, 0, 0, 0, 1000, 600, changed));
  EXPECT_EQ(f.left, 150);
  EXPECT_EQ(f.width, 750);
  // The bar: its bottom on the vertical centre, 195 px wide and centred.
  EXPECT_EQ(f.ButtonRect(0), (TRect{150 + (750 - 195) / 2, 60 + 400 - 20, 150 + 277 + 70, 460}));
  EXPECT_EQ(f.BarButtonAt(150 + 277 + 195, 450), 3) << "right-hand edge included";
  EXPECT_EQ(f.BarButtonAt(150 + 277 + 196, 450), -1);
}

TEST_F(PaperFramesTest, CropCutsTheChosenLayersOnTheChosenPagesAsOneUndoStep) {
  struct View : fakes::FakeMainWindowView {
    bool ChooseLayersAndPages(TLayerPageChoice& choice) override {
      choice.layers = {0, 3};  // layer 3 exists on no page
      choice.firstPage = 0;
      choice.lastPage = choice.pageCount - 1;
      return true;
    }
  } chooser;
  form.SetView(&chooser);
  AddRect(0, 0, 40, 40);       // outside the frame: goes
  AddRect(90, 90, 200, 200);   // across its top-left corner: cut at it
  AddRect(300, 200, 400, 300);  // inside: stays
  PagesUpTo(2);
  form.T8Click();
  ASSERT_EQ(form.ToolMode, kToolCropFrame);
  const TCropFrame& f = form.CropFrame;
  ASSERT_EQ(f.left, 100);
  // A release beside the buttons changes nothing.
  Click(f.left + 5, f.top + 5);
  EXPECT_EQ(form.ToolMode, kToolCropFrame);
  EXPECT_FALSE(Layer().Group(0)->Unit(0)->deleted);
  const TRect cut = f.ButtonRect(0);
  Click(cut.left + 5, cut.top + 5);  // "剪掉框外面的"
  EXPECT_EQ(form.ToolMode, kToolSelect);
  EXPECT_TRUE(Layer().Group(0)->Unit(0)->deleted);
  const TRectD b = Layer().Group(1)->GetBounds();
  EXPECT_DOUBLE_EQ(b.left, 100);
  EXPECT_DOUBLE_EQ(b.top, 90);
  EXPECT_DOUBLE_EQ(b.right, 200);
  EXPECT_DOUBLE_EQ(Layer().Group(2)->GetBounds().left, 300);
  form.UndoStep();
  EXPECT_FALSE(Layer().Group(0)->Unit(0)->deleted) << "the snapshot brings the page back";
  EXPECT_DOUBLE_EQ(Layer().Group(1)->GetBounds().left, 90);
}

TEST_F(PaperFramesTest, CroppingInsideAnEllipseRemovesWhatLiesInIt) {
  AddRect(480, 280, 520, 320);  // inside the ellipse round (500, 300)
  AddRect(300, 290, 700, 310);  // a bar across it
  std::vector<int> layers{0};
  TP& page = *form.CurrentPage();
  EXPECT_EQ(page.CropLayersByFrame(layers, false, true, 100, 100, 300, 500), 1)
      << "the bar's corners all lie outside: it stays whole";
  EXPECT_TRUE(Layer().Group(0)->Unit(0)->deleted);
  EXPECT_EQ(page.CropLayersByFrame({5}, true, false, 10, 10, 0, 0), 0) << "no such layer";
}

TEST_F(PaperFramesTest, PageEdgeClipCountsTheElementsCut) {
  AddRect(-50, 100, 50, 200);
  AddRect(100, 100, 200, 200);
  form.N251Click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "1个元素被裁剪"_gbk);
  EXPECT_DOUBLE_EQ(Layer().Group(0)->GetBounds().left, 0);
  form.N251Click();
  EXPECT_EQ(ui.messages[1].text, "没有元素被裁剪"_gbk);
  EXPECT_EQ(ui.messages[1].caption, "提示"_gbk);
}

}  // namespace
}  // namespace hlxk
