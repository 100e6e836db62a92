// The canvas mouse handlers of TForm1, the release: the start cover, the
// block editor's track line, a waiting input statement and running
// programs first, then the armed tool (editor/canvas_tools/); presses
// beside the paper.
#include "editor/block_editor_services.h"
#include "editor/canvas_tools/canvas_tools.h"
#include "editor/main_window_model.h"
#include "editor/program_event_router.h"
#include "editor/program_input.h"
#include "foundation/program_switches.h"
#include "platform/input_events.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

void TForm1::PaperMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (Cover.EndAtRelease()) {
    NewDocument();
    return;
  }
  // A track line edited in the block editor is saved back to it.
  if (PointTaking == 100) {
    BlockEditorServices().SaveTrackLineEdit();
    Doc.DocModified = false;
  }
  if (WaitingForInput) {
    RecordMouseInput(button == TMouseButton::kRight ? kInputRightRelease : kInputLeftRelease, x, y);
    return;
  }
  if (RouteProgramMouseUp(button, shift, x, y) != TEventLanguage::kNone) return;
  TCanvasTool& tool = CanvasTools.Armed(*this);
  UndoPushed = PageUndoTaken = false;
  tool.Release(*this, button, shift, x, y);
}

bool TForm1::DraggingStraightLine() const {
  return ToolMode == kToolPointEntry && PointToolState == 1 && PointToolKind == TShapeKind::kLine &&
         ToolPoints.Count() > 0;
}

void TForm1::ScrollBox1MouseDown(TMouseButton button, TShiftState, int x, int y) {
  if (Cover.StartCoverPlaying) return;
  StopStartSound();
  View().HidePinnedStrip();
  if (BlockEditorServices().ShowForWorkspace())
    return;
  if (button == TMouseButton::kMiddle) {
    Bn_ZoomClick();
    return;
  }
  if (button == TMouseButton::kRight) {
    View().PaperMenu();
    return;
  }
  // The colour mixer only closes.
  if (MixerVisible) {
    SpeedButton6Click();
    return;
  }
  KeyTarget = 0;
  if (ToolMode == kToolZoom) {
    EndZoomMode();
  } else if (ToolMode == kToolColourSucker) {
    ToolMode = kToolSelect;
  } else if (ToolMode == kToolPointEntry || ToolMode == kToolRubber) {
    ToolMode = kToolSelect;
    ToolPoints.Clear();
    StrokePoints.Clear();
    PointToolState = 0;
    UpdateSelectionPanels();
  } else if (!PagePlaying.StopIfRunning()) {
    BoxDragActive = true;
    BoxDragX = x;
    BoxDragY = y;
    BoxDragOutside = x < 0 || x >= PaperWidth;
    ToolMode = kToolSelect;
    DropSelection();
    View().FocusEdit1();
    RenderPage();
  }
}

}  // namespace hlxk
