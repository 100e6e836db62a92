// Layer motion across pages and the layer effects: where the layer stands
// on each page after a run, the refusals with their messages, and one undo
// step for the whole run.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/editor_form_fixture.h"
#include "support/fake_clock.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Checks where a layer stands on each page after a motion or effect has run over several pages.
// Pages and Square lay out the starting squares, PlaceAt moves the last page's layer to set the
// distance, and X, Y and Width measure the layer's bounds afterwards. Runs start either from a
// click handler with an answer waiting in the view or directly through RunLayerMotion and
// RunLayerEffect. Effects that draw random numbers get a scripted source, so their results can be
// worked out by hand.
class LayerMotionTest : public testing_support::EditorFormTest {
 protected:
  // n pages, each with one 20 × 20 square on layer 0 centred at (x, y).
  void Pages(int n, double x = 100, double y = 100) {
    // A second call adds another square to pages that already have one. It lies on the same spot,
    // so the layer's bounds and centre do not change.
    PagesUpTo(n);
    for (int i = 0; i < n; ++i) Square(i, x, y);
    form.Doc.CurPage = 0;
    form.CurrentPage()->CurrentLayer = 0;
  }
  void Square(int page, double x, double y, int layer = 0) {
    TP& p = *form.Doc.Page(page);
    p.ParseRawText();
    while (p.LayerCount <= layer) p.AddLayer();
    // AddRect draws on the current page and layer, so the page is switched for the call and put
    // back. The page's CurrentLayer stays at the given layer.
    const int keep = form.Doc.CurPage;
    form.Doc.CurPage = page;
    p.CurrentLayer = layer;
    AddRect(x - 10, y - 10, x + 10, y + 10);
    form.Doc.CurPage = keep;
  }
  TL& LayerOf(int page, int layer = 0) {
    TP& p = *form.Doc.Page(page);
    p.ParseRawText();
    return *p.Layer(layer);
  }
  double X(int page, int layer = 0) {
    const TRectD b = LayerOf(page, layer).GetBounds();
    return (b.left + b.right) / 2;
  }
  double Y(int page, int layer = 0) {
    const TRectD b = LayerOf(page, layer).GetBounds();
    return (b.top + b.bottom) / 2;
  }
  double Width(int page) {
    const TRectD b = LayerOf(page).GetBounds();
    return b.right - b.left;
  }
  // Moves page's layer 0 so its centre is at (x, y).
  void PlaceAt(int page, double x, double y) { LayerOf(page).MoveBy(x - X(page), y - Y(page)); }
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
};

TEST_F(LayerMotionTest, TheChecksEndTheMotionWithTheirMessages) {
  Pages(1);
  form.L10Click();
  Pages(3);
  TLayerMotionRequest answer;
  answer.firstPage = 0;
  answer.lastPage = 2;
  view.layerMotionAnswer = answer;
  form.L10Click();
  // The span is still three pages, but the missing layer is what gets reported.
  form.CurrentPage()->CurrentLayer = -1;
  form.L10Click();
  ASSERT_EQ(view.floatMessages.size(), 3u);
  EXPECT_EQ(view.floatMessages[0], "小于2页"_gbk);
  EXPECT_EQ(view.floatMessages[1], "所选页面数量太少"_gbk);
  EXPECT_EQ(view.floatMessages[2], "没有选择图层"_gbk);

  Pages(5);
  // Layer 1 exists on no page at first, so the first page is reported; once Square adds it to page
  // 0, the last page is.
  EXPECT_FALSE(form.RunLayerMotion(1, 0, 10, 0, 4));
  EXPECT_EQ(view.floatMessages.back(), "所选第一页没有1层"_gbk);
  Square(0, 50, 50, 1);
  EXPECT_FALSE(form.RunLayerMotion(1, 0, 10, 0, 4));
  EXPECT_EQ(view.floatMessages.back(), "所选最后一页没有1层"_gbk);

  // First and last page match in place and size. Kind 0 would also accept a change of size, so its
  // message names both; kind 5 names only the displacement.
  EXPECT_FALSE(form.RunLayerMotion(0, 0, 10, 0, 4));
  EXPECT_FALSE(form.RunLayerMotion(0, 5, 10, 0, 4));
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "最后一页与第一页没有位移,也没有缩放"_gbk);
  EXPECT_EQ(ui.messages[1].text, "最后一页与第一页没有位移"_gbk);
  EXPECT_TRUE(form.RunLayerMotion(0, 3, 10, 0, 4)) << "swaying needs no displacement";
}

TEST_F(LayerMotionTest, UniformMotionStepsByTheDistanceOverThePageCount) {
  Pages(5);
  PlaceAt(4, 200, 100);
  TLayerMotionRequest answer;
  answer.firstPage = 0;
  answer.lastPage = 4;
  view.layerMotionAnswer = answer;
  form.L10Click();
  // The distance of 100 is divided by the 5 pages, not by the 4 gaps, so a step is 20 and the last
  // page ends at 180, short of the 200 where it stood.
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(X(i), 100 + 20 * i, 0.01) << "page " << i;
  form.UndoExecute();
  EXPECT_NEAR(X(4), 200, 0.01) << "one undo step";
  EXPECT_NEAR(X(2), 100, 0.01);
}

TEST_F(LayerMotionTest, AcceleratingRunWeighsItsSteps) {
  Pages(8);
  PlaceAt(7, 400, 100);
  ASSERT_TRUE(form.RunLayerMotion(0, 1, 10, 0, 7));
  // Running sums of the steps 1, 1, 2, 2, 4, 4, 8, 8, which add up to 30. Page 0 already takes one
  // step and stands at 100 + 300 × 1 / 30 = 110; page 7 reaches 400.
  const double parts[] = {1, 2, 4, 6, 10, 14, 22, 30};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(X(i), 100 + 300 * parts[i] / 30, 0.01) << "page " << i;
  // Without this undo the first page would still stand at 110 and the next run would have 290 to
  // cover instead of 300.
  form.UndoExecute();
  ASSERT_TRUE(form.RunLayerMotion(0, 2, 10, 0, 7));
  // The same steps in reverse begin with 8, so page 0 goes to 100 + 80 = 180.
  EXPECT_NEAR(X(0), 100 + 300 * 8.0 / 30, 0.01) << "decelerating starts with the heaviest step";
  EXPECT_NEAR(X(7), 400, 0.01);
}

TEST_F(LayerMotionTest, OneFullTurnAboutTheMiddleOfTheRun) {
  Pages(5);
  PlaceAt(4, 300, 100);
  // The centre is the midpoint of 100 and 300 and the radius is 100. Five pages make four quarter
  // turns, so page 1 is at (200, 200) and page 4 is back at the start.
  ASSERT_TRUE(form.RunLayerMotion(0, 7, 10, 0, 4));
  EXPECT_NEAR(X(0), 100, 0.5);
  EXPECT_NEAR(X(2), 300, 0.5) << "half a turn about (200, 100)";
  EXPECT_NEAR(Y(1), 200, 0.5) << "a quarter turn";
  EXPECT_NEAR(X(4), 100, 0.5) << "the last page back on the first page's place";
}

TEST_F(LayerMotionTest, SwayingDrawsOnEveryPage) {
  Pages(5);
  fakes::ScriptedRandom random({2, 8, 3, 0, 5});
  fakes::ScopedRandom use_random(random);
  ASSERT_TRUE(form.RunLayerMotion(0, 3, 10, 0, 4));  // r += 5 - Random(10)
  // The draws 2, 8, 3, 0, 5 give the steps 3, -3, 2, 5, 0, one for each page including the first,
  // and the steps add up from page to page.
  const double sums[] = {3, 0, 2, 7, 7};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(X(i), 100 + sums[i], 0.01) << "page " << i;
  EXPECT_NEAR(Y(3), 100, 0.01);
}

TEST_F(LayerMotionTest, SwayEffectWalksBackAndForth) {
  Pages(10);
  view.layerEffectAnswer = std::pair{0, 50};  // c = 6, b = 3
  form.J7Click();
  // The walk rises by 3 for six pages, then turns. The turning value 15 appears twice because the
  // page after the turn starts from it.
  const double shifts[] = {0, 3, 6, 9, 12, 15, 15, 12, 9, 6};
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(X(i), 100 + shifts[i], 0.01) << "page " << i;
  form.UndoExecute();
  EXPECT_NEAR(X(6), 100, 0.01);
  ASSERT_TRUE(form.RunLayerEffect(0, 1, 5));  // c = 3, b = 1
  // Three pages go one way, then the way back takes six, from 2 through 0 to -3, so the layer
  // swings to both sides of its start.
  const double down[] = {0, 1, 2, 2, 1, 0, -1, -2, -3, -3};
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(Y(i), 100 + down[i], 0.01) << "page " << i;
}

TEST_F(LayerMotionTest, SplittingEffectsMoveAwayFromOrTowardTheMiddle) {
  PagesUpTo(3);
  const double cy = form.PaperHeight / 2.0, cx = form.PaperWidth / 2.0;
  for (int i = 0; i < 3; ++i) {
    // Group 0 lies above the middle but centred across, so it shows the vertical effects 12 and
    // 13; group 1 lies left of the middle and shows the horizontal effects 14 and 15.
    Square(i, cx, cy - 100);
    Square(i, cx - 100, cy + 100);
  }
  form.Doc.CurPage = 0;
  const auto above = [&](int page) { return LayerOf(page).Group(0)->GetBounds().top; };
  const double start = above(2);
  ASSERT_TRUE(form.RunLayerEffect(0, 12, 50));  // b = 5 a page
  EXPECT_NEAR(above(0), start, 0.01);
  EXPECT_LT(above(2), start - 5) << "away from the middle";
  // Each run starts from the layer's present place, so the previous effect is undone before its
  // opposite is tried.
  form.UndoExecute();
  ASSERT_TRUE(form.RunLayerEffect(0, 13, 50));
  EXPECT_GT(above(2), start + 5) << "toward the middle";
  form.UndoExecute();
  const auto left = [&](int page) { return LayerOf(page).Group(1)->GetBounds().left; };
  const double from = left(2);
  ASSERT_TRUE(form.RunLayerEffect(0, 14, 50));
  EXPECT_LT(left(2), from - 5);
  form.UndoExecute();
  ASSERT_TRUE(form.RunLayerEffect(0, 15, 50));
  EXPECT_GT(left(2), from + 5);
}

TEST_F(LayerMotionTest, GradualCountShowsMoreGroupsPageByPage) {
  PagesUpTo(4);
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 10; ++k) Square(i, 50 + 30 * k, 100);
  form.Doc.CurPage = 0;
  const auto shown = [&](int page) {
    int n = 0;
    TL& l = LayerOf(page);
    for (int k = 0; k < l.GroupCount; ++k) n += l.Group(k)->G_Hide ? 0 : 1;
    return n;
  };
  // The shown share starts at 15 percent and grows by 25 a page: 15, 40, 65, 90. Of 10 groups that
  // is 1.5, cut to 1, then 4, 6 and 9.
  ASSERT_TRUE(form.RunLayerEffect(0, 16, 0));  // b = 15, x = 25
  EXPECT_EQ(shown(0), 1);
  EXPECT_EQ(shown(1), 4);
  EXPECT_EQ(shown(3), 9);
  form.UndoExecute();
  // Kind 17 runs through the same shares backwards, so page 2 shows 4 and page 3 shows 1.
  ASSERT_TRUE(form.RunLayerEffect(0, 17, 0));
  EXPECT_EQ(shown(0), 9);
  EXPECT_EQ(shown(2), 4);
  EXPECT_EQ(shown(3), 1) << "fewer page by page";
}

TEST_F(LayerMotionTest, CrossingMovesTheFirstLayerDeeperPageByPage) {
  PagesUpTo(3);
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) Square(i, 50 + 100 * k, 100, k);
  form.Doc.CurPage = 0;
  // The squares stand at 50, 150 and 250 on layers 0, 1 and 2, so the x of 50 identifies the layer
  // that travels, whatever its index has become.
  ASSERT_TRUE(form.RunLayerEffect(0, 18, 50));
  EXPECT_NEAR(X(0, 0), 50, 0.01) << "page 0: the layer stays in front";
  EXPECT_NEAR(X(1, 1), 50, 0.01) << "page 1: behind layer 1";
  EXPECT_NEAR(X(2, 2), 50, 0.01) << "page 2: at the back";

  form.Doc.Page(0)->KeepFirstLayers(1);
  const AnsiString alone = form.Doc.Page(0)->GetText(false);
  // The run still reports success with one layer; only the unchanged page text shows that nothing
  // was done.
  ASSERT_TRUE(form.RunLayerEffect(0, 19, 50));
  EXPECT_EQ(form.Doc.Page(0)->GetText(false), alone) << "one layer: nothing to cross";
}

TEST_F(LayerMotionTest, RandomShowHideKeepsTheDrawnShareAndFillsMissingLayers) {
  PagesUpTo(3);
  for (int k = 0; k < 4; ++k) Square(0, 50 + 30 * k, 100, 1);
  // The second 0 picks from the groups that remain, so it means the original group 1. Half of 4
  // groups makes two draws.
  fakes::ScriptedRandom random({0, 0});  // removes groups 0, then 1
  fakes::ScopedRandom use_random(random);
  form.RandomShowHide(0, 3, 100, 1);  // keep 50 %
  for (int page = 0; page < 3; ++page) {
    TL& l = LayerOf(page, 1);
    // Pages 1 and 2 had no layer 1 and receive all four groups. The unwanted ones are hidden, not
    // deleted, and it is the same pair on each page.
    ASSERT_EQ(l.GroupCount, 4) << "page " << page;
    EXPECT_TRUE(l.Group(0)->G_Hide);
    EXPECT_TRUE(l.Group(1)->G_Hide);
    EXPECT_FALSE(l.Group(2)->G_Hide);
    EXPECT_FALSE(l.Group(3)->G_Hide);
  }
}

}  // namespace
}  // namespace hlxk
