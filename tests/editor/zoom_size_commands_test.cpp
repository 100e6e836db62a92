// The zoom tool's switch and the zoom panel's sizes: the remembered size,
// the size of the neighbouring pages, a fraction of the paper; and the
// turning buttons (by 90 degrees, by a typed angle).
#include <gtest/gtest.h>

#include <cmath>

#include "editor/editor_form_fixture.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class ZoomSizeCommandsTest : public testing_support::EditorFormTest {
 protected:
  TRectD Bounds(int page) {
    form.Doc.Page(page)->ParseRawText();
    return form.Doc.Page(page)->GetBounds();
  }
  static void ExpectNear(const TRectD& a, const TRectD& b, double tolerance) {
    EXPECT_NEAR(a.left, b.left, tolerance);
    EXPECT_NEAR(a.top, b.top, tolerance);
    EXPECT_NEAR(a.right, b.right, tolerance);
    EXPECT_NEAR(a.bottom, b.bottom, tolerance);
  }
};

TEST_F(ZoomSizeCommandsTest, OriginalSizeIsTheSizeWhenTheToolWasFirstSwitchedOn) {
  AddRect(100, 100, 200, 160);
  const TRectD original = Bounds(0);
  form.Bn_ZoomClick();
  EXPECT_EQ(form.ToolMode, kToolZoom);
  EXPECT_TRUE(form.ElementPanels.Shown(TElementPanel::kZoom));
  for (int i = 0; i < 3; ++i) form.ZoomInAt(300, 200);
  form.Bn_ZoomClick();  // off
  EXPECT_EQ(form.ToolMode, kToolSelect);
  EXPECT_FALSE(form.ElementPanels.Shown(TElementPanel::kZoom));
  form.Bn_ZoomClick();  // on again: the first remembered size stays
  form.ZoomOutAt(10, 10);
  form.RestoreOriginalSize();
  ExpectNear(Bounds(0), original, 0.5);
  form.RestoreOriginalSize();
  EXPECT_EQ(form.Messages.PnFloat.caption, "没有原始大小"_gbk);
  ExpectNear(Bounds(0), original, 0.5);
}

TEST_F(ZoomSizeCommandsTest, NeighbouringPagesGiveTheirSizeAndTheEndsOnlyTellSo) {
  PagesUpTo(2);
  AddRect(10, 10, 50, 30);
  form.Doc.CurPage = 1;
  AddRect(200, 100, 400, 300);
  const TRectD second = Bounds(1);
  form.MatchNextPageSize();
  EXPECT_EQ(form.Messages.PnFloat.caption, "没有下一页"_gbk);
  ExpectNear(Bounds(1), second, 1e-9);
  form.MatchPreviousPageSize();
  ExpectNear(Bounds(1), {10, 10, 50, 30}, 0.5);
  form.Doc.CurPage = 0;
  form.MatchPreviousPageSize();
  EXPECT_EQ(form.Messages.PnFloat.caption, "没有上一页"_gbk);
  ExpectNear(Bounds(0), {10, 10, 50, 30}, 1e-9);
  form.MatchNextPageSize();
  ExpectNear(Bounds(0), {10, 10, 50, 30}, 0.5);  // the second page is now as large
}

TEST_F(ZoomSizeCommandsTest, AFractionOfThePaperKeepsTheShapeAndCentresIt) {
  AddRect(0, 0, 100, 50);
  form.ScalePageToFraction(0.5);
  const TRectD b = Bounds(0);
  const double w = form.PaperWidth, h = form.PaperHeight;
  const double width = b.right - b.left, height = b.bottom - b.top;
  EXPECT_NEAR(width / height, 2.0, 0.05);
  EXPECT_TRUE(std::abs(width - w / 2) < 1 || std::abs(height - h / 2) < 1);
  EXPECT_LE(width, w / 2 + 1);
  EXPECT_LE(height, h / 2 + 1);
  EXPECT_NEAR((b.left + b.right) / 2, w / 2, 1);
  EXPECT_NEAR((b.top + b.bottom) / 2, h / 2, 1);
}

TEST_F(ZoomSizeCommandsTest, TurningButtons) {
  TG& g = AddRect(0, 0, 40, 20, RGB(1, 2, 3), true);
  TU& u = *g.Unit(0);
  u.Shape = 2;
  u.Po = {{0, 0}, {40, 20}};
  g.G_select = 1;
  // A typed angle: cancelled or 0 sends nothing; 右旋 turns by the negative.
  form.SB_R2MouseDown(TMouseButton::kRight);
  view.smallInputs.push_back("0");
  form.SB_R2MouseDown(TMouseButton::kRight);
  EXPECT_DOUBLE_EQ(g.G_Ang, 0);
  view.smallInputs.push_back("30");
  form.SB_R2MouseDown(TMouseButton::kLeft);
  EXPECT_DOUBLE_EQ(g.G_Ang, 0) << "only the right button asks";
  form.SB_R2MouseDown(TMouseButton::kRight);
  EXPECT_DOUBLE_EQ(g.G_Ang, -30);
  view.smallInputs.push_back("30");
  form.SB_R1MouseDown(TMouseButton::kRight);
  EXPECT_DOUBLE_EQ(g.G_Ang, 0);
  // By 90 degrees, each with an undo step.
  const int undo = Layer().UndoHistory.Count();
  form.SB_R5Click();
  form.SB_R6Click();
  EXPECT_EQ(Layer().UndoHistory.Count(), undo + 2);
}

}  // namespace
}  // namespace hlxk
