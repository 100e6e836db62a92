// The layer commands from the Layers menu and the layer popup, driven
// through the dialogs' answers: what they do to the pages, what they refuse
// with which message, and one undo step for each change over pages.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/editor_form_fixture.h"
#include "editor/page_range.h"
#include "editor/tool_modes.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Dialogs are answered in advance: a test stores its answer in the view or in ui, runs a menu
// handler, then reads the pages and the recorded questions and messages.
class LayerCommandsTest : public testing_support::EditorFormTest {
 protected:
  // A rectangle on layer `layer` of page `page` (layers added as needed).
  void RectOn(int page, int layer, double l, double t, double r, double b) {
    // page counts from zero, so page 2 needs a document of three pages.
    PagesUpTo(page + 1);
    TP& p = *form.Doc.Page(page);
    p.ParseRawText();
    while (p.LayerCount <= layer) p.AddLayer();
    // AddRect draws on the current page and layer, so the page is switched for the call and put
    // back after it. The page's own CurrentLayer stays at layer, which is why tests call Current()
    // once their shapes are drawn.
    const int keep = form.Doc.CurPage;
    form.Doc.CurPage = page;
    p.CurrentLayer = layer;
    AddRect(l, t, r, b);
    form.Doc.CurPage = keep;
  }
  // Gives null when the page has no such layer. Bounds and the two centre helpers use the result
  // unchecked, so they need a layer that exists.
  TL* LayerOf(int page, int layer) {
    TP& p = *form.Doc.Page(page);
    p.ParseRawText();
    return p.ValidLayer(layer) ? p.Layer(layer) : nullptr;
  }
  TRectD Bounds(int page, int layer) { return LayerOf(page, layer)->GetBounds(); }
  double CentreX(int page, int layer) {
    const TRectD b = Bounds(page, layer);
    return (b.left + b.right) / 2;
  }
  double CentreY(int page, int layer) {
    const TRectD b = Bounds(page, layer);
    return (b.top + b.bottom) / 2;
  }
  // The left edge of the first group of each layer of the page: tells
  // layers apart after they moved.
  std::vector<double> LayerMarks(int page) {
    // An empty layer is marked -1, so {-1, 10} reads as an empty layer followed by one whose first
    // group starts at x = 10. Shapes meant to be told apart therefore need different left edges.
    TP& p = *form.Doc.Page(page);
    p.ParseRawText();
    std::vector<double> out;
    for (int i = 0; i < p.LayerCount; ++i)
      out.push_back(p.Layer(i)->GroupCount > 0 ? p.Layer(i)->Group(0)->GetBounds().left : -1);
    return out;
  }
  // The page is set first, because CurrentPage() depends on CurPage.
  void Current(int page, int layer) {
    form.Doc.CurPage = page;
    form.CurrentPage()->ParseRawText();
    form.CurrentPage()->CurrentLayer = layer;
  }
  // Declared before use, which refers to it; members are destroyed in reverse order, so the fake
  // outlives its installation.
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
};

// --- Layer numbers up and down -------------------------------------------------------------------

TEST_F(LayerCommandsTest, UpAndDownRefuseAtTheEndsWithTheirMessages) {
  // Layer 0 is the topmost one, so moving up is refused there and moving down is refused on layer
  // 1, the last of the two.
  RectOn(0, 0, 10, 10, 20, 20);
  RectOn(0, 1, 30, 10, 40, 20);
  Current(0, 0);
  form.N140Click();
  ASSERT_EQ(view.floatMessages.size(), 1u);
  EXPECT_EQ(view.floatMessages[0], "已是最上层"_gbk);
  // N140Click refuses with a floating message only, while K3Click, with the same text, opens a
  // message box.
  EXPECT_TRUE(ui.messages.empty());
  form.K3Click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "已是最上层"_gbk);
  Current(0, 1);
  form.J4Click();
  form.L7Click();
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[1].text, "已是最下层"_gbk);
  EXPECT_EQ(ui.messages[2].text, "已是最下层"_gbk);
  EXPECT_EQ(LayerMarks(0), (std::vector<double>{10, 30})) << "nothing moved";
}

TEST_F(LayerCommandsTest, UpMovesTheNumberOnEveryPageOrFromTheCurrentOneAndUndoesAtOnce) {
  for (int page = 0; page < 3; ++page) {
    RectOn(page, 0, 10, 10, 20, 20);
    RectOn(page, 1, 30, 10, 40, 20);
  }
  // On this page layer 1 does not exist, so the command has to pass over it instead of failing on
  // it.
  RectOn(3, 0, 10, 10, 20, 20);  // a page without layer 1
  Current(1, 1);
  form.K3Click();
  // K3Click works from the current page, 1, to the end. Pages 1 and 2 swap their layers, and page
  // 0 keeps its order.
  EXPECT_EQ(LayerMarks(0), (std::vector<double>{10, 30})) << "before the current page";
  EXPECT_EQ(LayerMarks(1), (std::vector<double>{30, 10}));
  EXPECT_EQ(LayerMarks(2), (std::vector<double>{30, 10}));
  EXPECT_EQ(LayerMarks(3), (std::vector<double>{10}));
  // The current layer follows the one that moved, from 1 to 0.
  EXPECT_EQ(form.CurrentPage()->CurrentLayer, 0);
  form.UndoExecute();
  // A single undo brings back both changed pages, so the whole run is one step.
  EXPECT_EQ(LayerMarks(1), (std::vector<double>{10, 30}));
  EXPECT_EQ(LayerMarks(2), (std::vector<double>{10, 30}));

  Current(1, 0);
  form.J4Click();
  // J4Click, unlike K3Click, also changes page 0, which lies before the current page.
  for (int page = 0; page < 3; ++page) EXPECT_EQ(LayerMarks(page), (std::vector<double>{30, 10}));
  EXPECT_EQ(form.CurrentPage()->CurrentLayer, 1);
}

// --- The layer popup ------------------------------------------------------------------------------

TEST_F(LayerCommandsTest, DeleteBelowInsertAndClear) {
  RectOn(0, 0, 10, 10, 20, 20);
  RectOn(0, 1, 30, 10, 40, 20);
  RectOn(0, 2, 50, 10, 60, 20);
  Current(0, 1);
  form.G7Click();
  EXPECT_EQ(view.yesNoQuestions.back(), "删除本图层及以下所有图层吗?"_gbk);
  // With no answer prepared the question counts as refused, so nothing is deleted.
  EXPECT_EQ(form.CurrentPage()->LayerCount, 3) << "answered no";
  view.yesNoAnswers = {1};
  form.G7Click();
  // "Below" means higher numbers: from layer 1 of 0 to 2, layers 1 and 2 go and only the one
  // marked 10 is left.
  EXPECT_EQ(LayerMarks(0), (std::vector<double>{10}));
  form.UndoExecute();
  EXPECT_EQ(LayerMarks(0), (std::vector<double>{10, 30, 50}));

  // From layer 0 every layer is covered, but a page must keep at least one, so an empty one
  // remains.
  Current(0, 0);
  view.yesNoAnswers = {1};
  form.G7Click();
  EXPECT_EQ(LayerMarks(0), (std::vector<double>{-1})) << "one empty layer is left";

  RectOn(0, 0, 10, 10, 20, 20);
  Current(0, 0);
  form.D11Click();
  // The new layer goes in at the current position, 0, and becomes current, which pushes the drawn
  // one down to 1.
  EXPECT_EQ(LayerMarks(0), (std::vector<double>{-1, 10}));
  EXPECT_EQ(form.CurrentPage()->CurrentLayer, 0);

  Current(0, 1);
  view.yesNoAnswers = {1};
  form.R8Click();
  EXPECT_EQ(view.yesNoQuestions.back(), "清空所选图层吗?"_gbk);
  // Clearing takes the groups but keeps the layer, so layer 1 can still be looked up here.
  EXPECT_EQ(LayerOf(0, 1)->GroupCount, 0);
  form.UndoExecute();
  EXPECT_EQ(LayerOf(0, 1)->GroupCount, 1);
}

TEST_F(LayerCommandsTest, MirrorOneLayerAcrossThePaper) {
  RectOn(0, 0, 10, 10, 20, 20);
  RectOn(0, 1, 10, 10, 20, 20);
  Current(0, 1);
  form.S6Click();
  // Mirroring sends x to PaperWidth - x, so the old right edge, 20, becomes the new left edge,
  // PaperWidth - 20.
  EXPECT_NEAR(Bounds(0, 1).left, form.PaperWidth - 20, 1);
  EXPECT_NEAR(Bounds(0, 0).left, 10, 0.01) << "the other layer stays";
}

// --- Chosen-layer operations ----------------------------------------------------------------------

TEST_F(LayerCommandsTest, TheOperationDialogIsSetUpWithTheLockedOrTheCurrentLayer) {
  RectOn(0, 0, 10, 10, 20, 20);
  // Asking for layer 2 also creates an empty layer 1, hence the layer count of 3 below.
  RectOn(0, 2, 10, 10, 20, 20);
  Current(0, 2);
  form.R7Click();
  ASSERT_EQ(view.layerChoices.size(), 1u);
  // Each handler opens the same dialog with its own operation number, which is how the dialog
  // tells what it was opened for.
  EXPECT_EQ(view.layerChoices[0].operation, 0);
  EXPECT_EQ(view.layerChoices[0].layerCount, 3);
  EXPECT_EQ(view.layerChoices[0].currentLayer, 2);
  EXPECT_TRUE(view.layerChoices[0].locked.empty());

  TLayerPageChoice lock;
  lock.layers = {0, 1};
  view.layerChoiceAnswer = lock;
  form.U7Click();
  EXPECT_EQ(view.layerChoices.back().operation, 3);
  // The layers chosen here stay with the document, and the next operation's dialog gets them as
  // its locked layers.
  EXPECT_EQ(form.Doc.LockedLayers, (std::vector<int>{0, 1}));
  form.P7Click();
  EXPECT_EQ(view.layerChoices.back().operation, 7);
  EXPECT_EQ(view.layerChoices.back().locked, (std::vector<int>{0, 1}));
}

TEST_F(LayerCommandsTest, DeleteMergeAndCopyChosenLayersWithTheirRefusals) {
  for (int page = 0; page < 2; ++page)
    for (int layer = 0; layer < 3; ++layer) RectOn(page, layer, 10 + 20 * layer, 10, 20 + 20 * layer, 20);
  // Both pages now have layers marked 10, 30 and 50, from 10 + 20 * layer.
  Current(0, 0);
  TLayerPageChoice answer;
  answer.firstPage = 0;
  answer.lastPage = 1;
  answer.layers = {0, 1, 2};
  view.layerChoiceAnswer = answer;
  form.I6Click();
  EXPECT_EQ(LayerMarks(0).size(), 3u) << "every layer ticked: nothing goes";

  view.layerChoiceAnswer->layers = {1};
  form.V5Click();
  // The count of one also shows that the refused delete above opened no message box; only the
  // merge gives a reason.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "至少要选两层"_gbk);
  EXPECT_EQ(LayerMarks(0).size(), 3u);

  view.layerChoiceAnswer->layers = {0, 2};
  form.V5Click();
  // Layers 0 and 2 become one layer placed after the untouched layer 1. Its first group comes from
  // layer 0, so the marks are 30 and then 10.
  EXPECT_EQ(LayerMarks(0), (std::vector<double>{30, 10})) << "the others first, then the merged one";
  EXPECT_EQ(LayerOf(1, 1)->GroupCount, 2);
  EXPECT_EQ(form.CurrentPage()->CurrentLayer, 0);
  form.UndoExecute();
  EXPECT_EQ(LayerMarks(1), (std::vector<double>{10, 30, 50}));

  view.layerChoiceAnswer->layers = {1};
  // On {10, 30, 50} index 1 is the layer marked 30, and it goes from both pages of the range.
  form.I6Click();
  EXPECT_EQ(LayerMarks(0), (std::vector<double>{10, 50}));
  EXPECT_EQ(LayerMarks(1), (std::vector<double>{10, 50}));
  EXPECT_TRUE(form.Doc.LockedLayers.empty());

  view.layerChoiceAnswer->layers = {0};
  view.layerChoiceAnswer->lastPage = 0;
  form.K6Click();
  // The copy of layer 0 is added at the end, so the mark 10 appears twice.
  EXPECT_EQ(LayerMarks(0), (std::vector<double>{10, 50, 10}));
  EXPECT_EQ(LayerMarks(1), (std::vector<double>{10, 50})) << "outside the range";
}

TEST_F(LayerCommandsTest, RotationWholeAndGradualAboutThePaperCentre) {
  const int cx = form.PaperWidth / 2, cy = form.PaperHeight / 2;
  // The shape's centre lies 100 to the right of the paper's centre, so after a turn its new centre
  // gives the angle directly.
  for (int page = 0; page < 3; ++page) RectOn(page, 0, cx + 90, cy - 10, cx + 110, cy + 10);
  Current(0, 0);
  TLayerPageChoice answer;
  answer.layers = {0};
  answer.firstPage = 0;
  answer.lastPage = 2;
  view.layerChoiceAnswer = answer;
  form.R7Click();
  EXPECT_NEAR(CentreX(2, 0), cx + 100, 0.5) << "angle 0 turns nothing";

  view.layerChoiceAnswer->angle = 180;
  view.layerChoiceAnswer->gradual = true;
  form.R7Click();
  EXPECT_NEAR(CentreX(0, 0), cx + 100, 0.5) << "the first page keeps its state";
  // Over a run of three pages the angle grows evenly from 0: page 0 gets 0, page 1 gets 90 and
  // page 2 gets 180 degrees.
  EXPECT_NEAR(CentreX(1, 0), cx, 1.5);
  // y grows downwards, so cy - 100 is above the centre.
  EXPECT_NEAR(CentreY(1, 0), cy - 100, 1.5) << "a quarter turn against the clock";
  EXPECT_NEAR(CentreX(2, 0), cx - 100, 1.5);
  form.UndoExecute();

  // gradual is still on, but one page offers no steps to spread the angle over, so it gets the
  // full 180 degrees. The undo above put the shape back at cx + 100 first.
  view.layerChoiceAnswer->firstPage = view.layerChoiceAnswer->lastPage = 1;
  form.R7Click();
  EXPECT_NEAR(CentreX(1, 0), cx - 100, 1.5) << "a run of one page turns by the whole angle";
}

TEST_F(LayerCommandsTest, StretchAboutThePaperCentreAndTheCropTool) {
  const int cx = form.PaperWidth / 2, cy = form.PaperHeight / 2;
  RectOn(0, 0, cx + 10, cy - 10, cx + 30, cy + 10);
  Current(0, 0);
  TLayerPageChoice answer;
  answer.layers = {0};
  answer.firstPage = answer.lastPage = 0;
  answer.stretchX = 1.5;
  view.layerChoiceAnswer = answer;
  form.P7Click();
  // Distances from the centre are scaled, not the shape about itself: 10 and 30 become 15 and 45.
  // Only stretchX was set, so the top edge stays.
  EXPECT_NEAR(Bounds(0, 0).left, cx + 15, 0.5);
  EXPECT_NEAR(Bounds(0, 0).right, cx + 45, 0.5);
  EXPECT_NEAR(Bounds(0, 0).top, cy - 10, 0.5);

  form.T8Click();
  EXPECT_EQ(view.layerChoices.back().operation, 8);
  // Cropping does not happen at once: the dialog's answer only arms the frame tool and remembers
  // which layers the frame will cut.
  EXPECT_EQ(form.ToolMode, kToolCropFrame);
  EXPECT_EQ(form.CropLayers, (std::vector<int>{0}));
}

// --- Transform of chosen and merged layers -------------------------------------------------------

TEST_F(LayerCommandsTest, GradualShiftGrowsWithThePageIndex) {
  for (int page = 0; page < 6; ++page) RectOn(page, 0, 100, 100, 120, 120);
  Current(0, 0);
  TLayerTransformRequest answer;
  answer.layers = {0};
  answer.firstPage = 3;
  answer.lastPage = 5;
  answer.shift = true;
  answer.direction = 1;  // 向右
  answer.strength = 10;
  view.layerTransformAnswer = answer;
  form.G8Click();
  EXPECT_NEAR(Bounds(2, 0).left, 100, 0.01);
  // The shift is the strength times the page's index in the document, not its place in the chosen
  // run: page 3 moves by 10 * 3 = 30, page 4 by 40 and page 5 by 50. Page 2 lies outside the run.
  EXPECT_NEAR(Bounds(3, 0).left, 130, 0.01);
  EXPECT_NEAR(Bounds(4, 0).left, 140, 0.01);
  EXPECT_NEAR(Bounds(5, 0).left, 150, 0.01);
  EXPECT_EQ(form.LayerShiftDirection, 1);
  EXPECT_EQ(form.LayerShiftStrength, 10);
  form.UndoExecute();
  view.layerTransformAnswer->direction = 0;  // 向左
  form.G8Click();
  EXPECT_EQ(view.layerTransforms.back().direction, 1) << "the remembered direction comes back";
  // After the undo the shape starts at 100 again, and 100 - 10 * 5 = 50.
  EXPECT_NEAR(Bounds(5, 0).left, 50, 0.01);
}

TEST_F(LayerCommandsTest, MoveToTheMiddleAndZoomAboutTheCentre) {
  RectOn(0, 0, 100, 100, 140, 120);
  Current(0, 0);
  TLayerTransformRequest answer;
  answer.layers = {0};
  answer.firstPage = answer.lastPage = 0;
  answer.move = answer.centre = true;
  answer.zoom = true;
  answer.zoomFactor = "2";
  view.layerTransformAnswer = answer;
  form.G8Click();
  EXPECT_NEAR(CentreX(0, 0), form.PaperWidth / 2, 0.5);
  EXPECT_NEAR(CentreY(0, 0), form.PaperHeight / 2, 0.5);
  // The shape was 40 wide, so a factor of 2 gives 80. Zooming keeps the centre, so the two checks
  // above hold together with it.
  EXPECT_NEAR(Bounds(0, 0).right - Bounds(0, 0).left, 80, 0.5);

  // A fresh request has move, shift and zoom all off; naming a layer is not enough to change it.
  view.layerTransformAnswer = TLayerTransformRequest{};
  view.layerTransformAnswer->layers = {0};
  form.G8Click();
  EXPECT_NEAR(CentreX(0, 0), form.PaperWidth / 2, 0.5) << "nothing chosen, nothing done";
}

TEST_F(LayerCommandsTest, MergedLayersNeedAMergeRecordAndTakeTheLayersFromIt) {
  RectOn(0, 0, 10, 10, 20, 20);
  RectOn(0, 1, 10, 10, 20, 20);
  RectOn(1, 0, 10, 10, 20, 20);
  Current(0, 0);
  TLayerTransformRequest answer;
  answer.move = true;
  answer.x = "5";
  answer.y = "0";
  answer.firstPage = 0;
  answer.lastPage = 1;
  view.layerTransformAnswer = answer;
  form.E12Click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "没有发现新合并的图层"_gbk);
  // The refusal comes before the dialog is opened, so no request reaches the view.
  EXPECT_TRUE(view.layerTransforms.empty());

  // One entry per page, giving the number of layers that were there before the merge. On page 0
  // layers from index 1 on count as merged; page 1 has no entry, so its layers all do.
  form.Doc.MergedLayerCounts = {1};
  form.E12Click();
  EXPECT_EQ(view.layerTransforms.back().layerCount, 0) << "no layer list";
  EXPECT_NEAR(Bounds(0, 0).left, 10, 0.01) << "before the merged layers";
  EXPECT_NEAR(Bounds(0, 1).left, 15, 0.01);
  EXPECT_NEAR(Bounds(1, 0).left, 15, 0.01) << "past the record: every layer";
}

TEST_F(LayerCommandsTest, PerspectiveGrowsFromNothingOnTheFirstPage) {
  for (int page = 0; page < 4; ++page) {
    RectOn(page, 0, 300, 300, 500, 400);
    RectOn(page, 0, 100, 100, 200, 200);
  }
  form.LayerPerspective = TLayerPerspective{0, 0, false, 0};
  // Strength 0 on page 3 gives the reference position that the two other pages are compared with.
  form.ApplyLayerPerspectiveOnPage(3, {0, 5});  // layer 5 is not there: skipped
  form.LayerPerspective.strength = 100;
  form.ApplyLayerPerspectiveOnPage(0, {0});
  form.ApplyLayerPerspectiveOnPage(2, {0});
  const TRectD none = Bounds(3, 0), first = Bounds(0, 0), later = Bounds(2, 0);
  EXPECT_NEAR(first.left, none.left, 0.5) << "page 0 gets the amount 0, as every page with p = 0";
  EXPECT_NEAR(first.top, none.top, 0.5);
  // Horizontal and vertical shifts are added up, so the check asks only that the shape moved, not
  // in which direction.
  EXPECT_GT(std::abs(later.left - none.left) + std::abs(later.top - none.top), 1) << "a later page recedes";
}

// --- Reorder, person layers, locate lines ------------------------------------------------------------

TEST_F(LayerCommandsTest, ReorderKeepsExtraLayersAtTheEnd) {
  for (int layer = 0; layer < 2; ++layer) RectOn(0, layer, 10 + 20 * layer, 10, 20 + 20 * layer, 20);
  // Page 1 gets one layer more than page 0, whose two layers are what the dialog lists.
  for (int layer = 0; layer < 3; ++layer) RectOn(1, layer, 10 + 20 * layer, 10, 20 + 20 * layer, 20);
  Current(0, 0);
  form.F11Click();
  EXPECT_EQ(view.layerOrders.back().layerCount, 2);
  EXPECT_GT(view.paperPaints + view.layerListPaints, 0) << "refreshed even when cancelled";

  TLayerOrderRequest answer;
  // The lines are layer numbers counted from one, in their new order: "2", "1" puts index 1 before
  // index 0. The third layer of page 1 is not named and stays last.
  answer.lines = {"2", "1"};
  answer.rangeKind = kRangeAll;
  view.layerOrderAnswer = answer;
  form.F11Click();
  EXPECT_EQ(LayerMarks(0), (std::vector<double>{30, 10}));
  EXPECT_EQ(LayerMarks(1), (std::vector<double>{30, 10, 50}));
  form.UndoExecute();
  // Limited to the current page, the same order leaves page 1 as the undo restored it.
  view.layerOrderAnswer->rangeKind = kRangeCurrent;
  form.F11Click();
  EXPECT_EQ(LayerMarks(0), (std::vector<double>{30, 10}));
  EXPECT_EQ(LayerMarks(1), (std::vector<double>{10, 30, 50}));
}

TEST_F(LayerCommandsTest, ThePersonOrTheEditedShapeLeavesItsMaterial) {
  TG& g = AddRect(10, 10, 20, 20);
  // Three shapes in one group; the middle one has shape number 2222, which the command treats as
  // the person.
  testing_groups::AddRect(g, 30, 10, 40, 20, 2222);
  testing_groups::AddRect(g, 50, 10, 60, 20);
  // The shapes were added to the group directly, so its box is brought up to date by hand.
  g.UpdateBox();
  form.C9Click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "没有发现活动人物"_gbk) << "nothing selected";
  g.SelectWhole();
  form.C9Click();
  TL& layer = Layer();
  int live = 0, selected = 0;
  for (int i = 0; i < layer.GroupCount; ++i) {
    // Groups marked Deleted still count in GroupCount, so they are skipped before the live ones
    // are counted.
    if (layer.Group(i)->Deleted) continue;
    ++live;
    if (layer.Group(i)->G_select > 0) {
      ++selected;
      EXPECT_EQ(layer.Group(i)->UnitCount, 1);
      EXPECT_EQ(layer.Group(i)->Unit(0)->Shape, 2222) << "the person, selected";
    } else {
      EXPECT_EQ(layer.Group(i)->UnitCount, 2) << "the rest";
    }
  }
  // One group becomes two: the person alone, and the two remaining shapes still together.
  EXPECT_EQ(live, 2);
  EXPECT_EQ(selected, 1);

  form.J8Click();
  EXPECT_EQ(ui.messages.back().text, "没有发现素材中的选择元素"_gbk) << "no shape in point editing";
}

TEST_F(LayerCommandsTest, ThePagesBecomeTheBackgroundsOfANewDocument) {
  RectOn(0, 0, 10, 10, 20, 20);
  RectOn(1, 0, 30, 10, 40, 20);
  // An unmodified document raises no save question, so the command runs straight through; the
  // second half sets the flag to bring the question up.
  form.Doc.DocModified = false;
  form.D10Click();
  ASSERT_EQ(form.Doc.PageCount, 1) << "a new document";
  TP& page = *form.CurrentPage();
  page.ParseRawText();
  EXPECT_EQ(page.Bk_File, "File");
  // Two pages were turned into backgrounds, but the new document has one page and shows one of
  // them, so one entry is left.
  EXPECT_EQ(form.Doc.BackgroundList.Count(), 1) << "the entries no page shows are dropped";
  EXPECT_EQ(page.Layer(0)->GroupCount, 0);

  RectOn(0, 0, 10, 10, 20, 20);
  form.Doc.DocModified = true;
  ui.answers = {platform::kIdCancel};
  form.I7Click();
  EXPECT_EQ(form.CurrentPage()->Layer(0)->GroupCount, 1) << "cancelled at the save question";
}

TEST_F(LayerCommandsTest, AFilesPagesComeInAsLayersAndAddThePagesTheyNeed) {
  TDocument other;
  other.ExeDir = form.Doc.ExeDir;
  for (int i = 0; i < 3; ++i) {
    TP& p = *other.Page(other.AppendPage(true));
    TG& g = *p.Layer(0)->Group(p.Layer(0)->AddGroup(0, 0));
    testing_groups::AddRect(g, 300, 300, 310, 310);
    g.UpdateBox();
  }
  // The file is written by the document's own save, and its path is converted to the form the
  // model uses, so the import below reads a real file.
  const AnsiString path = platform::FsToModelPath(folder.Fs("three.hl").toStdString());
  ASSERT_TRUE(other.SaveDocument(path, true));
  RectOn(0, 0, 10, 10, 20, 20);
  RectOn(1, 0, 30, 10, 40, 20);
  Current(1, 0);
  // With no file name prepared, the file dialog counts as cancelled.
  form.H8Click();
  EXPECT_EQ(form.Doc.PageCount, 2) << "no file chosen";
  ui.fileNames = {path};
  form.H8Click();
  // Three incoming pages start at the current page, index 1: they land on pages 1, 2 and 3, so the
  // document grows from two pages to four.
  ASSERT_EQ(form.Doc.PageCount, 4) << "the last page takes the first incoming page, two are added";
  EXPECT_EQ(LayerMarks(1), (std::vector<double>{300, 30})) << "before the current layer";
  EXPECT_EQ(LayerMarks(0), (std::vector<double>{10}));
  form.UndoExecute();
  // The same undo step also takes away the two added pages.
  EXPECT_EQ(form.Doc.PageCount, 2);
}

TEST_F(LayerCommandsTest, PersonLayersKeptOrRemovedUnlessNothingWouldRemain) {
  RectOn(0, 0, 10, 10, 20, 20);
  RectOn(0, 1, 30, 10, 40, 20);
  // The person joins the group already on layer 1, so that layer keeps its mark of 30.
  testing_groups::AddRect(*LayerOf(0, 1)->Group(0), 50, 10, 60, 20, 2222);
  RectOn(1, 0, 10, 10, 20, 20);  // no person on page 2
  Current(0, 0);
  form.A14Click();
  EXPECT_EQ(LayerMarks(0).size(), 2u) << "cancelled";
  view.figureLayerSplit = 0;
  form.A14Click();
  // Split 0 keeps the layers with a person and drops the rest; split 1 further down does the
  // opposite and leaves the layer marked 10.
  EXPECT_EQ(LayerMarks(0), (std::vector<double>{30}));
  EXPECT_EQ(LayerMarks(1), (std::vector<double>{10})) << "nothing would remain: unchanged";
  form.UndoExecute();
  view.figureLayerSplit = 1;
  form.A14Click();
  EXPECT_EQ(LayerMarks(0), (std::vector<double>{10}));
}

TEST_F(LayerCommandsTest, LocateLinesAtThePaperMiddle) {
  // Hidden at first, to show that adding a line also makes the locate lines visible again.
  form.M_locateline_hide = true;
  form.H7Click();
  form.G9Click();
  EXPECT_FALSE(form.M_locateline_hide);
  ASSERT_EQ(form.Doc.LocateLinesX.size(), 1u);
  // The expected value uses integer division, so with an odd width the line sits on the lower
  // whole number.
  EXPECT_EQ(form.Doc.LocateLinesX[0], form.PaperWidth / 2);
  ASSERT_EQ(form.Doc.LocateLinesY.size(), 1u);
  EXPECT_EQ(form.Doc.LocateLinesY[0], form.PaperHeight / 2);
}

TEST(PageRangeTest, ChoicesAndTheClampedChosenRun) {
  struct Case {
    // from1 and to1 count pages from one, as typed; first and last are the expected zero-based
    // indexes. Chosen pages 2 to 3 give 1 to 2, and 0 to 9 in a document of five pages is clamped
    // to 0 to 4.
    int kind, current, count, from1, to1, first, last;
  } cases[] = {
      {kRangeAll, 2, 5, 1, 1, 0, 4},    {kRangeCurrent, 2, 5, 1, 1, 2, 2},
      {kRangeBelow, 2, 5, 1, 1, 2, 4},  {kRangeAbove, 2, 5, 1, 1, 0, 2},
      {kRangeChosen, 2, 5, 2, 3, 1, 2}, {kRangeChosen, 2, 5, 0, 9, 0, 4},  // "0" / "abc" and past the end
  };
  for (const Case& c : cases) {
    const TPageRange r = PageRangeFor(c.kind, c.current, c.count, c.from1, c.to1);
    EXPECT_EQ(r.first, c.first) << c.kind << " " << c.from1;
    EXPECT_EQ(r.last, c.last) << c.kind << " " << c.to1;
  }
  // A document without pages gives an empty range, so a loop from first to last does nothing.
  EXPECT_EQ(PageRangeFor(kRangeAll, 0, 0, 1, 1).Count(), 0);
}

}  // namespace
}  // namespace hlxk
