// The page geometry commands: the gradual zoom and squeeze by page index,
// the uniform zoom of one layer about the paper centre, matching the
// previous page's size, mirroring; every change over pages one undo step.
#include <gtest/gtest.h>

#include "editor/editor_form_fixture.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class PageGeometryCommandsTest : public testing_support::EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    form.Doc.PaperWidth = 800;
    form.Doc.PaperHeight = 600;
  }
  // n pages, each holding the same rectangle on its first layer.
  void PagesWithRect(int n, double l, double t, double r, double b) {
    PagesUpTo(n);
    for (int i = 0; i < n; ++i) {
      form.Doc.CurPage = i;
      form.CurrentPage()->ParseRawText();
      form.CurrentPage()->CurrentLayer = 0;
      AddRect(l, t, r, b);
    }
    form.Doc.CurPage = 0;
  }
  TRectD Bounds(int i) {
    form.Doc.Page(i)->ParseRawText();
    return form.Doc.Page(i)->GetBounds();
  }
  static double Width(const TRectD& b) { return b.right - b.left; }

  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
};

TEST_F(PageGeometryCommandsTest, GradualZoomScalesPageIByIStepsAboutThePaperCentre) {
  PagesWithRect(5, 300, 200, 500, 400);
  view.pageZoom = TPageZoomChoice{0, 20};
  EXPECT_TRUE(form.GradualPageTransform(0));
  EXPECT_EQ(view.pageZoomAsked.back(), std::make_pair(0, 5));
  EXPECT_NEAR(Width(Bounds(0)), 200, 0.5) << "page 0 stays";
  EXPECT_NEAR(Width(Bounds(1)), 220, 1);
  EXPECT_NEAR(Width(Bounds(4)), 280, 1);
  const TRectD b4 = Bounds(4);
  EXPECT_NEAR((b4.left + b4.right) / 2, 400, 1.5) << "about the paper centre";

  form.UndoExecute();
  EXPECT_NEAR(Width(Bounds(4)), 200, 0.5) << "one undo step";

  view.pageZoom = TPageZoomChoice{1, 200};
  form.GradualPageTransform(0);
  EXPECT_NEAR(Width(Bounds(1)), 2, 0.5) << "缩小 clamped at 0.01";
  EXPECT_NEAR(Width(Bounds(3)), 2, 0.5);
}

TEST_F(PageGeometryCommandsTest, SqueezeSidewaysHalvesPageOneAndClampsTheRest) {
  PagesWithRect(3, 0, 0, 800, 600);
  view.pageZoom = TPageZoomChoice{1, 100};
  form.GradualPageTransform(2);
  const TRectD b1 = Bounds(1);
  EXPECT_NEAR(Width(b1), 400, 1);
  EXPECT_NEAR(b1.left, 200, 1) << "centred";
  EXPECT_NEAR(b1.bottom - b1.top, 600, 1);
  EXPECT_NEAR(Width(Bounds(2)), 8, 1);
  view.pageZoom.reset();
  EXPECT_FALSE(form.GradualPageTransform(2)) << "cancelled";
}

TEST_F(PageGeometryCommandsTest, GradualShiftMovesPageIByITimesTheStep) {
  PagesWithRect(4, 100, 100, 200, 200);
  view.pageZoom = TPageZoomChoice{2, 5};  // 上移, 5 pixels a page
  form.U6Click();
  EXPECT_EQ(view.pageZoomAsked.back(), std::make_pair(3, 4));
  EXPECT_NEAR(Bounds(0).top, 100, 0.5);
  EXPECT_NEAR(Bounds(3).top, 85, 0.5);
  EXPECT_NEAR(Bounds(3).left, 100, 0.5);
}

TEST_F(PageGeometryCommandsTest, UniformLayerZoomAboutThePaperCentre) {
  PagesWithRect(2, 100, 100, 200, 200);
  view.uniformAnswer = TUniformChangeRequest{};
  view.uniformAnswer->factor = "2";
  form.N15Click();
  ASSERT_FALSE(view.uniformAsked.empty());
  EXPECT_EQ(view.uniformAsked.back().caption, "第0层 统一缩放"_gbk);
  for (int i = 0; i < 2; ++i) {
    const TRectD b = Bounds(i);
    EXPECT_NEAR(b.left, -200, 1) << "scaled to 200 … 400 and moved by -400";
    EXPECT_NEAR(b.top, -100, 1);
    EXPECT_NEAR(Width(b), 200, 1);
  }
  view.uniformAnswer->factor = "abc";
  form.N15Click();
  EXPECT_NEAR(Bounds(0).left, -200, 1) << "a factor that is not a number does nothing";
}

TEST_F(PageGeometryCommandsTest, SameSizeAsThePreviousPage) {
  PagesWithRect(2, 100, 100, 300, 200);
  form.Doc.CurPage = 1;
  form.Z3Click();
  EXPECT_NEAR(Bounds(1).left, 100, 0.5) << "already the same size: not even centred";

  form.Doc.CurPage = 1;
  form.CurrentPage()->ParseRawText();
  form.CurrentPage()->ScaleUniform(0.5);  // 50 … 150 wide 100
  form.Z3Click();
  const TRectD b = Bounds(1);
  EXPECT_NEAR(Width(b), 200, 1);
  EXPECT_NEAR(b.left, 100, 1) << "centred on the previous page's content";
  EXPECT_NEAR(b.top, 100, 1);
}

TEST_F(PageGeometryCommandsTest, MirroringOnePageOrAll) {
  PagesWithRect(2, 100, 0, 300, 50);
  form.B8Click();
  EXPECT_NEAR(Bounds(0).left, 500, 1);
  EXPECT_NEAR(Bounds(1).left, 100, 1);
  form.F8Click();
  EXPECT_NEAR(Bounds(0).left, 100, 1);
  EXPECT_NEAR(Bounds(1).left, 500, 1);
  EXPECT_TRUE(form.Doc.DocModified);
}

}  // namespace
}  // namespace hlxk
