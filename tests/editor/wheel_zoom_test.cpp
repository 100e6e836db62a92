// The wheel: notches over the lists start an accelerating scroll that a
// notch the other way stops at once and that stops by itself; over the
// paper the zoom tool zooms the page and otherwise the selection is zoomed;
// the place-material tool nudges the held material; a waiting program
// records the notch.
#include <gtest/gtest.h>

#include "editor/editor_form_fixture.h"
#include "foundation/program_switches.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_support::EditorFormTest;

// Lays out the two lists and the paper by hand, so a test chooses who receives a notch by its
// screen point alone. Tests that need the pinned strip or the hand area switch them on themselves.
class WheelZoomTest : public EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    // Screen layout: the window's client at (100, 50); the page list at
    // client (0, 0)-(190, 600); the paper on screen at (400, 100), 800x600.
    TForm1::TWheelAreas& a = form.WheelAreas;
    // The list rectangles are relative to this origin, while the paper's is in screen coordinates.
    // Screen (150, 150) is thus client (50, 100), inside the page list, and screen (500, 200) is
    // paper point (100, 100).
    a.clientOrigin = {100, 50};
    a.pageList = {0, 0, 190, 600};
    a.layerList = {1000, 700, 1190, 900};
    a.paper = {400, 100, 400 + form.PaperWidth, 100 + form.PaperHeight};
  }
  bool Down(int x, int y) { return form.FormMouseWheel(true, {}, x, y); }
  bool Up(int x, int y) { return form.FormMouseWheel(false, {}, x, y); }
  // A screen point over the page list / the paper.
  static constexpr int kListX = 100 + 50, kListY = 50 + 100;
  static constexpr int kPaperX = 500, kPaperY = 200;
};

TEST_F(WheelZoomTest, NotchesOverThePageListAccelerateAndTheOtherWayStops) {
  EXPECT_TRUE(Down(kListX, kListY));
  EXPECT_EQ(form.ListScroll.ScrollTarget, 1);
  EXPECT_EQ(form.ListScroll.ScrollSpeed, -10);
  EXPECT_TRUE(form.ListScroll.Timer_ScrollOn);
  Down(kListX, kListY);
  EXPECT_EQ(form.ListScroll.ScrollSpeed, -20);
  // The other way stops at once instead of reversing.
  Up(kListX, kListY);
  // From -20 the opposite notch must give 0. Merely adding 10 would leave -10 and keep the timer
  // running, so the two notches before this check are what tells a stop from a subtraction.
  EXPECT_EQ(form.ListScroll.ScrollSpeed, 0);
  EXPECT_FALSE(form.ListScroll.Timer_ScrollOn);
  // The next notch starts the new direction.
  Up(kListX, kListY);
  EXPECT_EQ(form.ListScroll.ScrollSpeed, 10);
  EXPECT_TRUE(form.ListScroll.Timer_ScrollOn);
  Down(kListX, kListY);
  EXPECT_EQ(form.ListScroll.ScrollSpeed, 0);
}

TEST_F(WheelZoomTest, TheListTestsLeaveTheEdgesOutAndTheLayerListIsTargetTwo) {
  // On the page list's right edge (client x 190): nothing.
  EXPECT_FALSE(Down(100 + 190, kListY));
  // The point is client (190, 100), and a rectangle's right edge does not belong to it. The paper
  // is not there either, so the notch is refused and no target is set.
  EXPECT_EQ(form.ListScroll.ScrollTarget, 0);
  EXPECT_FALSE(form.ListScroll.Timer_ScrollOn);
  EXPECT_TRUE(Down(100 + 1100, 50 + 800));
  EXPECT_EQ(form.ListScroll.ScrollTarget, 2);
}

TEST_F(WheelZoomTest, ScrollTicksMoveThePageListUntilItsEndAndStop) {
  PagesUpTo(8);
  form.PageListHeight = 600;
  form.PageListBmp->SetSize(form.PageListWidth, 600);
  Down(kListX, kListY);
  Down(kListX, kListY);
  const int start = form.PageListTop;
  form.ListScroll.Timer_ScrollTimer();
  EXPECT_EQ(form.PageListTop, start - 20);
  int ticks = 1;
  while (form.ListScroll.Timer_ScrollOn && ticks < 1000) {
    form.ListScroll.Timer_ScrollTimer();
    ++ticks;
  }
  const int row = form.PageRowHeight + 6;
  EXPECT_LT(ticks, form.ListScroll.ScrollTickLimit) << "stopped by the list's end";
  // The end position does not depend on the step of 20: eight rows, each 6 taller than
  // PageRowHeight, end at 598, 2 above the bottom of the 600 high list.
  EXPECT_EQ(form.PageListTop, 600 - 8 * row - 2) << "the last row at the bottom";
}

TEST_F(WheelZoomTest, PinnedStripScrollStopsAfterTheTickLimitOrAtItsEnd) {
  form.WheelAreas.pinnedVisible = true;
  // This rectangle is in screen coordinates: read as a client point, (10, 950) would become (-90,
  // 900) and miss it.
  form.WheelAreas.pinned = {0, 900, 300, 1000};
  const std::vector<int>& steps = view.pinnedStripScrolls;
  bool& at_end = view.pinnedStripAtEnd;
  Up(10, 950);
  EXPECT_EQ(form.ListScroll.ScrollTarget, 10);
  // Each of these 59 ticks sends the view one step, and the sixtieth reaches the limit. With the
  // limit at 3 seconds, a tick is 50 ms.
  for (int i = 0; i < 59; ++i) form.ListScroll.Timer_ScrollTimer();
  EXPECT_TRUE(form.ListScroll.Timer_ScrollOn);
  EXPECT_EQ(steps.size(), 59u);
  EXPECT_EQ(steps.front(), 10);
  form.ListScroll.Timer_ScrollTimer();
  EXPECT_FALSE(form.ListScroll.Timer_ScrollOn) << "3 seconds without a notch";
  Up(10, 950);
  at_end = true;
  form.ListScroll.Timer_ScrollTimer();
  EXPECT_FALSE(form.ListScroll.Timer_ScrollOn) << "the strip's end";
}

TEST_F(WheelZoomTest, NotchOverThePaperWithNothingSelectedChangesNothing) {
  TG& g = AddRect(100, 100, 200, 200);
  const AnsiString before = form.CurrentPage()->GetText(false);
  EXPECT_TRUE(Down(kPaperX, kPaperY));
  EXPECT_TRUE(Up(kPaperX, kPaperY));
  EXPECT_EQ(form.CurrentPage()->GetText(false), before);
  EXPECT_FALSE(form.Doc.DocModified);
  EXPECT_FALSE(form.ListScroll.Timer_ScrollOn);
  (void)g;
}

TEST_F(WheelZoomTest, NotchOverThePaperZoomsTheSelectionAboutItsCentre) {
  TG& g = AddRect(100, 100, 300, 300, platform::RGB(255, 0, 0), true);
  const auto width = [&g] { return g.GetBounds().right - g.GetBounds().left; };
  const double before = width();
  Up(kPaperX, kPaperY);
  EXPECT_NEAR(width(), before * 1.05, 1.0);
  Down(kPaperX, kPaperY);
  // The factors multiply, so one notch each way does not restore the size: 200 * 1.05 = 210, then
  // 210 * 0.95 = 199.5.
  EXPECT_NEAR(width(), before * 1.05 * 0.95, 1.0);
  const TRectD b = g.GetBounds();
  // The pointer at paper point (100, 100) is not the fixed point here, unlike with the zoom tool.
  EXPECT_NEAR((b.left + b.right) / 2, 200, 1.5);
  EXPECT_TRUE(form.Doc.DocModified);
}

TEST_F(WheelZoomTest, ZoomToolZoomsThePageAtThePointerAndTakesOneSnapshot) {
  TG& g = AddRect(100, 100, 200, 200);
  form.ToolMode = kToolZoom;
  form.ZoomUndoTaken = false;
  // The pointer over paper point (100, 100): that corner stays in place.
  Up(400 + 100, 100 + 100);
  EXPECT_TRUE(form.ZoomUndoTaken);
  EXPECT_NEAR(g.GetBounds().left, 100, 1.0);
  // The page zooms by a tenth per notch, twice the selection's step. The width of 100 becomes 110,
  // then 110 * 0.9 = 99, both measured from the fixed edge at 100.
  EXPECT_NEAR(g.GetBounds().right, 210, 1.5);
  Down(400 + 100, 100 + 100);
  EXPECT_NEAR(g.GetBounds().right, 199, 1.5);
}

TEST_F(WheelZoomTest, PlaceMaterialToolNudgesTheHeldMaterial) {
  form.ToolMode = kToolDropHeld;
  form.PlaceX = 50;
  form.PlaceY = 60;
  // Screen (0, 0) lies over none of the areas laid out, so this tool takes the notch without
  // regard to them. Each notch moves by 8: 60, 68, 60, 52.
  Down(0, 0);
  EXPECT_EQ(form.PlaceY, 68);
  Up(0, 0);
  Up(0, 0);
  EXPECT_EQ(form.PlaceY, 52);
  form.WheelMovesX = true;
  Down(0, 0);
  EXPECT_EQ(form.PlaceX, 58);
  EXPECT_EQ(view.floatMessages, (std::vector<AnsiString>{"下移，按一下滚轮可左右移"_gbk,
                                              "上移，按一下滚轮可左右移"_gbk,
                                              "上移，按一下滚轮可左右移"_gbk,
                                              "右移，按一下滚轮可上下移"_gbk}));
}

TEST_F(WheelZoomTest, WaitingProgramRecordsTheNotchAtThePaperPoint) {
  form.RunContext().WaitingForInput = true;
  Down(400 + 30, 100 + 40);
  EXPECT_EQ(form.RunContext().InputEvent, kInputWheelDown);
  EXPECT_EQ(form.RunContext().InputX, 30);
  EXPECT_EQ(form.RunContext().InputY, 40);
  Up(400 + 31, 100 + 41);
  EXPECT_EQ(form.RunContext().InputEvent, kInputWheelUp);
  EXPECT_FALSE(form.ListScroll.Timer_ScrollOn);
}

TEST_F(WheelZoomTest, HandAreaMovesTheHandPanelWithinItsLimits) {
  form.WheelAreas.handVisible = true;
  form.WheelAreas.handOrigin = {2000, 0};
  form.WheelAreas.handAreaHeight = 100;
  form.HandPanelTop = 50;
  form.HandPanelHeight = 20;
  Up(2010, 10);
  // The limit is tested before the step of 8, not after it: 50 is below 100 - 44 = 56, so the
  // panel moves to 58, past the limit, and only the next notch is refused.
  EXPECT_EQ(form.HandPanelTop, 58);
  Up(2010, 10);
  EXPECT_EQ(form.HandPanelTop, 58) << "top stays below the area's height - 44";
  for (int i = 0; i < 10; ++i) Down(2010, 10);
  // The same order applies downwards: 26 + 20 = 46 is above 40 and allows the step to 18, where 38
  // is not. Five of the ten notches move the panel.
  EXPECT_EQ(form.HandPanelTop, 18) << "top + height stays above 40";
  EXPECT_FALSE(form.ListScroll.Timer_ScrollOn);
}

}  // namespace
}  // namespace hlxk
