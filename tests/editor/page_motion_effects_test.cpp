// Page motion and page effects: the pages a run adds, the motions' steps by
// page, the effects' counters, and one undo for the whole run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_form_fixture.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Runs page motions and page effects over a document and checks the groups and units they leave on
// single pages. A test draws shapes with AddRect, describes a run with Run and passes it to
// RunPageRun, whose first argument is true for motions and false for effects, then reads the pages
// back through Page. Expected positions rest on the 800 by 600 paper set in SetUp. Where one test
// makes several runs, UndoExecute usually comes between them, so that the later run starts from
// the first drawing.
class PageMotionEffectsTest : public testing_support::EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    form.Doc.PaperWidth = 800;
    form.Doc.PaperHeight = 600;
    form.Doc.FrameRate = 12;
  }
  // The page may still be held as raw text, so it is parsed before its layers are touched. The
  // reference is to the document's own page: writing through it changes what the next run starts
  // from.
  TP& Page(int i) {
    form.Doc.Page(i)->ParseRawText();
    return *form.Doc.Page(i);
  }
  TRectD GroupBounds(int page, int group, int layer = 0) { return Page(page).Layer(layer)->Group(group)->GetBounds(); }
  // The meaning of `kind` depends on the first argument of RunPageRun: 5 is the bounce among the
  // motions but show and hide among the effects.
  static TPageRunChoice Run(int kind, int pages, int strength, int direction = 0, bool loop = false) {
    TPageRunChoice c;
    c.kind = kind;
    c.runPages = pages;
    c.strength = strength;
    c.direction = direction;
    c.loop = loop;
    return c;
  }

  fakes::FakeUiServices ui;
  // Built from `ui`, so it must be declared after it; members are destroyed in reverse order, and
  // `use` is gone before the object it was given.
  fakes::ScopedUi use{ui};
};

TEST_F(PageMotionEffectsTest, MissingPagesRepeatTheDocumentOrItsLastPage) {
  for (bool loopPages : {true, false}) {
    form.Doc.ParseDocument(AnsiString(), false);
    PagesUpTo(2);
    // The layer name is copied with its page, so it tells which page each added one came from.
    for (int i = 0; i < 2; ++i) Page(i).Layer(0)->LName = std::to_string(i);
    // The run covers five pages from page 1, that is pages 1 to 5, so the document must grow from
    // two pages to six.
    form.Doc.CurPage = 1;
    TPageRunChoice c = Run(5, 5, 0);  // a bounce of strength 0 does not move
    c.loopPages = loopPages;
    ASSERT_TRUE(form.RunPageRun(true, c));
    ASSERT_EQ(form.Doc.PageCount, 6);
    std::string names;
    for (int i = 0; i < 6; ++i) names += Page(i).Layer(0)->LName;
    // Pages 2 to 5 are the added ones: "0101" repeats the document, "1111" repeats its last page.
    EXPECT_EQ(names, loopPages ? "010101" : "011111");
    EXPECT_EQ(form.Doc.CurPage, 1);
  }
}

TEST_F(PageMotionEffectsTest, OneUndoTakesBackTheRunWithItsPages) {
  AddRect(100, 100, 200, 200);
  // The answer the view gives when S10Click asks for a run. It must be set before the click.
  view.pageRun = Run(2, 4, 0);
  form.MotionSeconds = 3;
  form.S10Click();
  ASSERT_EQ(view.pageRunsAsked.size(), 1u);
  EXPECT_EQ(view.pageRunsAsked[0].length, 3) << "preset with the last length";
  EXPECT_EQ(form.Doc.PageCount, 4);
  EXPECT_EQ(form.MotionSeconds, 2) << "the confirmed length kept";
  // A single undo has to remove the three added pages and put the shape back as well.
  form.UndoExecute();
  EXPECT_EQ(form.Doc.PageCount, 1);
  EXPECT_NEAR(GroupBounds(0, 0).top, 100, 0.5);
}

TEST_F(PageMotionEffectsTest, FallStepsEightPixelsAPageAndSlants) {
  AddRect(100, 100, 120, 120);
  form.RunPageRun(true, Run(2, 4, 0));
  EXPECT_NEAR(GroupBounds(0, 0).top, 100, 0.5) << "page s takes step 0";
  // The top is 100 + 8 × page: 108 on page 1, 124 on page 3.
  EXPECT_NEAR(GroupBounds(1, 0).top, 108, 0.5);
  EXPECT_NEAR(GroupBounds(3, 0).top, 124, 0.5);
  EXPECT_NEAR(GroupBounds(3, 0).left, 100, 0.5) << "straight down";
  form.UndoExecute();
  form.RunPageRun(true, Run(2, 3, 0, 4));  // 右45度
  EXPECT_NEAR(GroupBounds(2, 0).left, 108, 0.5) << "4 pixels to the right per page";
}

TEST_F(PageMotionEffectsTest, RandomMoveStepsAtLeastAPixel) {
  AddRect(390, 290, 410, 310);
  // The steps are random, so only limits can be checked: steps of 0 or 1 over 30 pages cannot add
  // up to more than 30, and the first check fails only if no page moved.
  form.RunPageRun(true, Run(0, 30, 5, 2));  // 向右 with a = 1
  const double left0 = GroupBounds(0, 0).left, left29 = GroupBounds(29, 0).left;
  EXPECT_GT(left29, left0) << "moving right by 0 or 1 each page, 30 pages";
  EXPECT_LE(left29 - left0, 60);
}

TEST_F(PageMotionEffectsTest, LoopScrollWrapsItsOffsetWithinThePaper) {
  AddRect(0, 0, 100, 100);
  form.RunPageRun(true, Run(3, 11, 100, 1, true));  // 右移, 循环
  EXPECT_EQ(Page(0).Layer(0)->GroupCount, 1) << "page s unchanged";
  EXPECT_NEAR(GroupBounds(0, 0).left, 0, 0.5);
  EXPECT_EQ(Page(8).Layer(0)->GroupCount, 2) << "a copy a paper before on the whole paper";
  // The offset is 8 × 100 = 800, exactly the paper width, and is not yet wrapped; the second group
  // stands at 800 - 800 = 0. One page later 900 becomes 100.
  EXPECT_NEAR(GroupBounds(8, 0).left, 800, 0.5);
  EXPECT_NEAR(GroupBounds(8, 1).left, 0, 0.5);
  EXPECT_NEAR(GroupBounds(9, 0).left, 100, 0.5) << "900 lost the paper width";
  form.UndoExecute();
  form.RunPageRun(true, Run(3, 3, 50, 3, false));  // 下移 without loop
  // Two steps of 50 pixels down.
  EXPECT_NEAR(GroupBounds(2, 0).top, 100, 0.5);
  EXPECT_EQ(Page(2).Layer(0)->GroupCount, 1);
}

TEST_F(PageMotionEffectsTest, APageWithoutTheLayerGetsACopyOfIt) {
  PagesUpTo(3);
  form.Doc.CurPage = 0;
  // Only page 0 gets a second layer; pages 1 and 2 have to be given one by the run.
  form.CurrentPage()->AddLayer();
  form.CurrentPage()->CurrentLayer = 1;
  AddRect(10, 10, 30, 30);
  form.RunPageRun(true, Run(2, 3, 0));
  ASSERT_EQ(Page(2).LayerCount, 2) << "empty layers up to L, then the copy";
  EXPECT_EQ(Page(2).Layer(1)->GroupCount, 1);
  // The copy also takes its page's fall step: 10 + 2 × 8 = 26.
  EXPECT_NEAR(GroupBounds(2, 0, 1).top, 26, 0.5);
}

TEST_F(PageMotionEffectsTest, EffectCountersByPage) {
  // Colour cycle at the neutral strength: period 1, every second page darkened.
  TG& g = AddRect(10, 10, 30, 30, platform::RGB(100, 100, 100));
  (void)g;
  form.RunPageRun(false, Run(7, 4, 100));
  EXPECT_EQ(Page(0).Layer(0)->Group(0)->Unit(0)->BrushColor, platform::RGB(100, 100, 100));
  EXPECT_NE(Page(1).Layer(0)->Group(0)->Unit(0)->BrushColor, platform::RGB(100, 100, 100));
  EXPECT_EQ(Page(2).Layer(0)->Group(0)->Unit(0)->BrushColor, platform::RGB(100, 100, 100));
  form.UndoExecute();

  // Stripes below strength 20 change nothing.
  Page(0).Layer(0)->Group(0)->Unit(0)->light = 151;
  Page(0).Layer(0)->Group(0)->Unit(0)->light_per = 33;
  form.RunPageRun(false, Run(8, 3, 19));
  EXPECT_EQ(Page(2).Layer(0)->Group(0)->Unit(0)->light_per, 33);
  // `light` is still 151, as the run at strength 19 changed nothing. The result 7 replaces the old
  // 33 and is not added to it.
  form.RunPageRun(false, Run(8, 3, 100));  // b = 5: page 2 gives r = 2, 2 + 5
  EXPECT_EQ(Page(2).Layer(0)->Group(0)->Unit(0)->light_per, 7);
}

TEST_F(PageMotionEffectsTest, LightEffectsFollowThePageIndex) {
  AddRect(10, 10, 30, 30);
  // Fetches the unit anew on each call, so no reference is kept across a run or an undo.
  auto shape = [this](int page) -> TU& { return *Page(page).Layer(0)->Group(0)->Unit(0); };
  // Only the stripe kinds of `light` take the stripe wave; a plain shape
  // whose light type reads 151 is not a stripe.
  shape(0).light_type = 151;
  shape(0).light_per = 33;
  form.RunPageRun(false, Run(8, 3, 100));
  // The same run turns 33 into 7 when `light` itself is 151.
  EXPECT_EQ(shape(2).light_per, 33);
  form.UndoExecute();

  // Transparency, b = 10: the glow kind 210, 209, 209, 208 on pages 0 to 3.
  form.RunPageRun(false, Run(9, 4, 100));
  std::vector<int> kinds;
  for (int i = 0; i < 4; ++i) kinds.push_back(shape(i).light);
  EXPECT_EQ(kinds, (std::vector<int>{210, 209, 209, 208}));
  form.UndoExecute();

  // Shadow flicker, b = 5: the shadow on, its depth 0, 1, 0, 1, 2.
  form.RunPageRun(false, Run(10, 5, 100));
  std::vector<int> depths;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(shape(i).light_shadow, 1) << i;
    depths.push_back(shape(i).light_shadowH);
  }
  EXPECT_EQ(depths, (std::vector<int>{0, 1, 0, 1, 2}));
}

TEST_F(PageMotionEffectsTest, MoreAndMoreAddsItsShareOfCopiesOnEveryPage) {
  for (int i = 0; i < 4; ++i) AddRect(100 + 50 * i, 100, 130 + 50 * i, 130);
  form.RunPageRun(false, Run(3, 10, 100));
  EXPECT_EQ(Page(0).Layer(0)->GroupCount, 4);
  // The checked pages fit two more copies per page: 2 × 1 on page 1 and 2 × 9 = 18 on page 9.
  EXPECT_EQ(Page(1).Layer(0)->GroupCount, 4 + 2);
  EXPECT_EQ(Page(9).Layer(0)->GroupCount, 4 + 18);
}

TEST_F(PageMotionEffectsTest, FlickerHidesAndShowsInTurn) {
  AddRect(10, 10, 30, 30);
  // Must be set before the run, because k is worked out from it.
  form.Doc.FrameRate = 10;
  form.RunPageRun(false, Run(6, 5, 40));  // k = max(10 × 20 / 100, 1) = 2
  std::string states;
  for (int i = 0; i < 5; ++i) states += Page(i).Layer(0)->Group(0)->G_Hide ? 'h' : 's';
  // Pages 1 and 2 make one turn of k = 2 pages and pages 3 and 4 the hidden one; page 0 is shown
  // before them.
  EXPECT_EQ(states, "ssshh");
}

TEST_F(PageMotionEffectsTest, ShowHideKeepsHalfTheStrengthInPercentShown) {
  for (int i = 0; i < 10; ++i) AddRect(10 + 40 * i, 10, 40 + 40 * i, 40);
  form.RunPageRun(false, Run(5, 3, 100));  // 50 percent shown
  for (int p = 0; p < 3; ++p) {
    int hidden = 0;
    for (int i = 0; i < 10; ++i) hidden += Page(p).Layer(0)->Group(i)->G_Hide ? 1 : 0;
    // Only the number of hidden groups is checked, not which ones they are.
    EXPECT_EQ(hidden, 5) << "page " << p;
  }
  form.UndoExecute();
  form.RunPageRun(false, Run(5, 3, 200));  // every group shown: nothing to do
  EXPECT_FALSE(Page(1).Layer(0)->Group(0)->G_Hide);
}

}  // namespace
}  // namespace hlxk
