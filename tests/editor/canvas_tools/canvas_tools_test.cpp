// The registry of the paper's tools: every named tool mode arms a tool of
// its own, the drawing tool holds the shape kind it draws, and the mouse
// handlers go to the armed tool.
#include <gtest/gtest.h>

#include <set>

#include "editor/canvas_tools/canvas_tools.h"
#include "editor/editor_form_fixture.h"
#include "shapes/shape_kinds.h"

namespace hlxk {
namespace {

class CanvasToolRegistryTest : public testing_support::EditorFormTest {};

constexpr int kNamedModes[] = {
    kToolSelect,       kToolColourSucker, kToolZoom,          kToolDraw,
    kToolColourReplace, kToolPointEntry,  kToolRubber,        kToolDropHeld,
    kToolFillAreaWithHeld, kToolDetailRepair, kToolFreeBend,  kToolRegionFrame,
    kToolLayerLayoutOpen, kToolCropFrame, kToolDragStretch,   kToolSpray,
};

TEST_F(CanvasToolRegistryTest, EveryNamedModeHasAToolOfItsOwnAndArmsIt) {
  std::set<const TCanvasTool*> tools;
  for (const int mode : kNamedModes) {
    TCanvasTool* tool = form.CanvasTools.ForMode(mode);
    ASSERT_NE(tool, nullptr) << mode;
    tools.insert(tool);
    if (mode == kToolSelect || mode == kToolDraw) continue;
    for (const bool armed : {false, true}) {
      form.ToolMode = mode;
      form.DrawArmed = armed;
      EXPECT_EQ(&form.CanvasTools.Armed(form), tool) << mode << " drawing armed " << armed;
    }
  }
  EXPECT_EQ(tools.size(), std::size(kNamedModes)) << "one tool each";
  EXPECT_EQ(form.CanvasTools.ForMode(81), nullptr) << "a shape kind is no tool mode";
  EXPECT_EQ(form.CanvasTools.ForMode(kToolDraw), &form.CanvasTools.Draw());
}

TEST_F(CanvasToolRegistryTest, TheSelectAndDrawModesArmTheDrawingToolOnlyWhileADrawingToolIsArmed) {
  TCanvasTool* select = form.CanvasTools.ForMode(kToolSelect);
  TCanvasTool* draw = &form.CanvasTools.Draw();
  for (const int mode : {int{kToolSelect}, int{kToolDraw}, 4711}) {
    form.ToolMode = mode;
    form.DrawArmed = false;
    EXPECT_EQ(&form.CanvasTools.Armed(form), select) << mode;
    form.DrawArmed = true;
    EXPECT_EQ(&form.CanvasTools.Armed(form), draw) << mode;
  }
}

TEST_F(CanvasToolRegistryTest, TheDrawingToolHoldsItsKindAndTheSprayKeepsItsMode) {
  form.SpeedButton15Click();  // the ellipse
  EXPECT_EQ(form.ToolMode, kToolDraw);
  EXPECT_EQ(form.CanvasTools.Draw().Kind(), TShapeKind::kEllipse);
  EXPECT_EQ(form.ArmedShapeKind(), TShapeKind::kEllipse);
  form.ArmShapeKind(TShapeKind::kTable);
  EXPECT_EQ(form.ToolMode, kToolDraw);
  EXPECT_EQ(form.ArmedShapeKind(), TShapeKind::kTable);
  form.SpeedButton52Click();  // the ellipse tool is put down
  form.SpeedButton52Click();  // the spray is armed
  EXPECT_EQ(form.ToolMode, kToolSpray);
  EXPECT_TRUE(form.DrawArmed);
  EXPECT_EQ(form.ArmedShapeKind(), TShapeKind::kRandomDots);
}

TEST_F(CanvasToolRegistryTest, ThePressMoveAndReleaseGoToTheArmedTool) {
  // The ellipse tool's drag makes an ellipse of the dragged box; with the
  // layer-layout dialog open the same drag does nothing.
  form.ToolMode = kToolLayerLayoutOpen;
  form.PaperMouseDown(TMouseButton::kLeft, {}, 10, 10);
  form.PaperMouseMove(TShiftState{.left = true}, 80, 70);
  form.PaperMouseUp(TMouseButton::kLeft, {}, 80, 70);
  EXPECT_EQ(Layer().GroupCount, 0);
  EXPECT_FALSE(form.MouseIsDown);
  form.ToolMode = kToolSelect;
  form.SpeedButton15Click();
  form.PaperMouseDown(TMouseButton::kLeft, {}, 10, 10);
  EXPECT_TRUE(form.MouseIsDown);
  form.PaperMouseMove(TShiftState{.left = true}, 80, 70);
  EXPECT_TRUE(form.DragRectShown);
  form.PaperMouseUp(TMouseButton::kLeft, {}, 80, 70);
  ASSERT_EQ(Layer().GroupCount, 1);
  EXPECT_EQ(Layer().Group(0)->Unit(0)->Shape, TShapeKind::kEllipse);
  EXPECT_EQ(form.ToolModeCursor(), form.CanvasTools.Armed(form).Cursor(form));
}

}  // namespace
}  // namespace hlxk
