// Guide lines: the locateline= text form, pulling lines out of the margin,
// dropping lines that left the paper, the hit order, measuring, hiding and
// clearing, and how they follow the page zoom.
#include <gtest/gtest.h>

#include "editor/editor_form_fixture.h"
#include "platform/canvas.h"
#include "platform/input_events.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using platform::RGB;

class GuideLinesTest : public testing_support::EditorFormTest {
 protected:
  std::vector<double>& V() { return form.Doc.LocateLinesX; }
  std::vector<double>& H() { return form.Doc.LocateLinesY; }
  bool RedAt(int x, int y) { return form.PaperBmp->Canvas->Pixels(x, y) == RGB(255, 0, 0); }
};

TEST_F(GuideLinesTest, TheTextFormKeepsWholePixelsInsideThePaper) {
  const int w = form.Doc.PaperWidth, h = form.Doc.PaperHeight;
  const struct {
    std::vector<double> v, h;
    AnsiString text;
  } cases[] = {
      {{100, 300.7}, {50}, "100,300,;50,"},
      {{2, 3, double(w - 2), double(w - 3)}, {}, "3," + std::to_string(w - 3) + ",;"},
      {{}, {2, double(h - 2)}, ""},  // nothing inside: no text at all
      {{}, {}, ""},
  };
  for (const auto& c : cases) {
    V() = c.v;
    H() = c.h;
    EXPECT_EQ(form.Guides.GuideLinesText(), c.text);
  }
  form.Guides.ClearGuideLines();
  form.Guides.ParseGuideLines("100,300,;50,");
  EXPECT_EQ(V(), (std::vector<double>{100, 300}));
  EXPECT_EQ(H(), (std::vector<double>{50}));
  form.Guides.ParseGuideLines(";70,");
  EXPECT_EQ(V(), (std::vector<double>{100, 300})) << "an empty part keeps its lines";
  EXPECT_EQ(H(), (std::vector<double>{70}));
}

TEST_F(GuideLinesTest, ALinePulledFromTheMarginFollowsTheMouse) {
  form.ScrollBox1MouseDown(TMouseButton::kLeft, {}, -10, 40);  // left of the paper
  ASSERT_TRUE(form.ScrollBox1MouseMove(form.PaperLeft + 120, 40));
  ASSERT_TRUE(form.ScrollBox1MouseMove(form.PaperLeft + 150, 60));
  form.ScrollBox1MouseUp(TMouseButton::kLeft);
  EXPECT_EQ(V(), std::vector<double>{150});
  EXPECT_TRUE(H().empty());
  EXPECT_FALSE(form.ScrollBox1MouseMove(10, 10)) << "no drag after the release";

  // A press and release without a move only drops the selection.
  AddRect(10, 10, 50, 50, RGB(1, 2, 3), true);
  ASSERT_GT(form.SelectedCount(), 0);
  form.ScrollBox1MouseDown(TMouseButton::kLeft, {}, 30, -10);  // above the paper
  form.ScrollBox1MouseUp(TMouseButton::kLeft);
  EXPECT_EQ(form.SelectedCount(), 0);
  EXPECT_EQ(V().size(), 1u);
  EXPECT_TRUE(H().empty());
}

TEST_F(GuideLinesTest, HorizontalLinesWinAndLinesDraggedOffThePaperGo) {
  V() = {100};
  H() = {80};
  EXPECT_EQ(form.LocateLineCodeAt(101, 79), 20000);
  EXPECT_EQ(form.LocateLineCodeAt(103, 200), 10000);
  EXPECT_EQ(form.LocateLineCodeAt(104, 200), -1);

  ASSERT_TRUE(form.DragLocateLine(10000, -5, 0));
  EXPECT_TRUE(form.EndLocateLineDrag(10000, -5, 0));
  EXPECT_TRUE(V().empty());
  EXPECT_EQ(H(), std::vector<double>{80});

  form.M_locateline_hideClick();
  EXPECT_EQ(form.LocateHideCaption, "显示定位线"_gbk);
  EXPECT_EQ(form.LocateLineCodeAt(50, 80), -1) << "hidden lines are never hit";
  form.Guides.SelectedLocateLinesY = {0};
  form.NudgeHorizontalLocateLine(1);
  EXPECT_EQ(H(), std::vector<double>{81}) << "the keys still move it";
  form.M_locateline_hideClick();
  EXPECT_EQ(form.LocateHideCaption, "隐藏定位线"_gbk);

  form.D2Click();
  EXPECT_TRUE(V().empty() && H().empty());
}

TEST_F(GuideLinesTest, MeasuringKeepsTheLastTwoLinesAndArrowsFromTenPixels) {
  V() = {100, 109, 200};
  for (const int i : {0, 1, 2}) EXPECT_TRUE(form.Guides.PickGuideForMeasure(10000 + i, 0, 50));
  EXPECT_EQ(std::pair(form.Guides.MeasureV1, form.Guides.MeasureV2), std::pair(1, 2));
  form.Guides.PickGuideForMeasure(10002, 0, 50);
  EXPECT_EQ(std::pair(form.Guides.MeasureV1, form.Guides.MeasureV2), std::pair(1, 2)) << "the second again: no change";
  EXPECT_FALSE(form.Guides.PickGuideForMeasure(-1, 0, 0));

  // 9 pixels apart: the distance without arrows; 10 apart: with arrows.
  form.Guides.ClearGuideMeasure();
  form.Guides.PickGuideForMeasure(10000, 0, 50);
  form.Guides.PickGuideForMeasure(10001, 0, 50);
  form.RenderPage();
  EXPECT_FALSE(RedAt(104, 50));
  V()[1] = 110;
  form.RenderPage();
  EXPECT_TRUE(RedAt(104, 50));
}

// The zoom keeps the point under the mouse within a pixel; the guide lines
// move with the content; content under 20 pixels does not shrink.
TEST_F(GuideLinesTest, ZoomMovesTheLinesWithTheContent) {
  AddRect(100, 50, 300, 250);
  V() = {100};
  H() = {50};
  form.ZoomInAt(100, 50);
  const TRectD b = form.CurrentPage()->GetBounds();
  EXPECT_NEAR(b.left, 100, 1);
  EXPECT_NEAR(b.top, 50, 1);
  EXPECT_NEAR(b.right - b.left, 220, 1e-6);
  EXPECT_NEAR(V()[0], 100, 1);
  EXPECT_NEAR(H()[0], 50, 1);

  PagesUpTo(2);
  form.Doc.CurPage = 1;
  AddRect(10, 10, 29, 100);  // 19 pixels wide
  EXPECT_FALSE(form.ZoomOutAt(10, 10));
}

}  // namespace
}  // namespace hlxk
