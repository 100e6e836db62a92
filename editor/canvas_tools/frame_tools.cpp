// The repair tools with frames on the paper (the detail repair lens, the
// free-bend circle, the region frame of a page motion, the crop frame),
// the drag-stretch tool and the paper while the layer-layout dialog is
// open.
#include "editor/canvas_tools/paper_tools.h"
#include "editor/main_window_model.h"
#include "foundation/program_switches.h"

namespace hlxk {

namespace {

// Passes paper events to the lens and frame handlers, and drags selected points for the stretch
// tool. The tools keep no drag state of their own: MouseIsDown, Dragged, LastX and LastY live on
// the form and carry a drag from press through moves to release. Frame releases call their handler
// first and clear the flags last. Overlays are drawn by the form or its lens into the picture
// passed in.
void SetCursor(TForm1& form, int cursor) {
  if (form.PaperCursor != cursor) form.SetPaperCursor(cursor);
}

void BeginFrameDrag(TForm1& f, int x, int y) {
  f.MouseIsDown = true;
  f.LastX = x;
  f.LastY = y;
}

void EndFrameDrag(TForm1& f) { f.Dragged = f.MouseIsDown = false; }

}  // namespace

// --- Detail repair lens ---------------------------------------------------------------------------

void TDetailRepairTool::Press(TForm1& f, TMouseButton button, TShiftState, int x, int y) {
  // The drag state is set first, so the lens handler already finds MouseIsDown true and the press
  // point in LastX and LastY.
  BeginFrameDrag(f, x, y);
  f.Lens.RepairMouseDown(x, y, button);
}

void TDetailRepairTool::Move(TForm1& f, TShiftState, int x, int y) { f.Lens.RepairMouseMove(x, y); }

void TDetailRepairTool::Release(TForm1& f, TMouseButton button, TShiftState, int x, int y) {
  // The lens finishes before the flags are cleared, so it can still tell that a drag was under
  // way.
  f.Lens.RepairMouseUp(x, y, button);
  EndFrameDrag(f);
}

int TDetailRepairTool::Cursor(const TForm1&) const { return TForm1::kCursorCross; }

void TDetailRepairTool::DrawOverlay(TForm1& f, TBitmap& picture) { f.Lens.DrawRepairLens(picture); }

// --- Free-bend circle -------------------------------------------------------------------------------

void TFreeBendTool::Press(TForm1& f, TMouseButton button, TShiftState, int x, int y) {
  // No drag state is set here, unlike in the other frame tools; the handler gets the point and the
  // button directly.
  f.FreeBendMouseDown(x, y, button);
}

void TFreeBendTool::Move(TForm1& f, TShiftState, int x, int y) { f.FreeBendMouseMove(x, y); }

void TFreeBendTool::Release(TForm1& f, TMouseButton button, TShiftState, int x, int y) {
  f.FreeBendMouseUp(x, y, button);
  EndFrameDrag(f);
}

int TFreeBendTool::Cursor(const TForm1&) const { return TForm1::kCursorCross; }

void TFreeBendTool::DrawOverlay(TForm1& f, TBitmap& picture) { f.DrawFreeBendCircle(picture); }

// --- Region frame -----------------------------------------------------------------------------------

void TRegionFrameTool::Press(TForm1& f, TMouseButton, TShiftState, int x, int y) {
  BeginFrameDrag(f, x, y);
  f.RegionFrameMouseDown(x, y);
}

void TRegionFrameTool::Move(TForm1& f, TShiftState, int x, int y) {
  // A move with the button held counts as a drag however short it is; a hover leaves Dragged alone
  // but still reaches the frame handler.
  if (f.MouseIsDown) f.Dragged = true;
  f.RegionFrameMouseMove(x, y);
}

void TRegionFrameTool::Release(TForm1& f, TMouseButton, TShiftState, int x, int y) {
  f.RegionFrameMouseUp(x, y);
  EndFrameDrag(f);
}

int TRegionFrameTool::Cursor(const TForm1&) const { return TForm1::kCursorCross; }

void TRegionFrameTool::DrawOverlay(TForm1& f, TBitmap& picture) { f.DrawRegionFrame(picture); }

// --- Crop frame ---------------------------------------------------------------------------------------

void TCropFrameTool::Press(TForm1& f, TMouseButton, TShiftState, int x, int y) {
  BeginFrameDrag(f, x, y);
  // This handler takes no coordinates; the press point is available to it only through the form,
  // where BeginFrameDrag has just stored it.
  f.CropFrameMouseDown();
}

void TCropFrameTool::Move(TForm1& f, TShiftState, int x, int y) { f.CropFrameMouseMove(x, y); }

void TCropFrameTool::Release(TForm1& f, TMouseButton, TShiftState, int x, int y) {
  f.CropFrameMouseUp(x, y);
  EndFrameDrag(f);
}

int TCropFrameTool::Cursor(const TForm1&) const { return TForm1::kCursorCross; }

void TCropFrameTool::DrawOverlay(TForm1& f, TBitmap& picture) { f.DrawCropFrame(picture); }

// --- The layer-layout dialog is open ---------------------------------------------------------------

int TLayerLayoutOpenTool::Cursor(const TForm1&) const { return TForm1::kCursorCross; }

// --- Drag stretch: dragging the selected points; a right press ends it ------------------------

void TDragStretchTool::Press(TForm1& f, TMouseButton button, TShiftState shift, int x, int y) {
  // Leaving before MouseIsDown is set means a right press starts no drag and pushes no undo step.
  // StretchMode is cleared together with ToolMode so that the two agree.
  if (button == TMouseButton::kRight) {
    f.ToolMode = kToolSelect;
    StretchMode = false;
    return;
  }
  f.MouseIsDown = true;
  f.Dragged = false;
  // The layer is saved before the edit starts, and the moves push nothing more, so one undo step
  // covers the whole drag.
  f.PushLayerUndo();
  f.StartEdit(x, y, shift);
}

void TDragStretchTool::Move(TForm1& f, TShiftState, int x, int y) {
  SetCursor(f, TForm1::kCursorSizeAll);
  if (!f.MouseIsDown) return;
  // The last two arguments are the step since the previous move, not the distance from the press.
  // With LastX at 100, moves to 104 and then 110 pass 4 and 6. LastX and LastY must therefore be
  // updated after each step, or the second move would pass 10 and count the first 4 twice.
  f.DragSelectedPoints(x, y, x - f.LastX, y - f.LastY);
  f.RenderPage();
  f.LastX = x;
  f.LastY = y;
}

void TDragStretchTool::Release(TForm1& f, TMouseButton, TShiftState, int, int) {
  // ToolMode stays as it is, so the next left press starts another stretch.
  f.MouseIsDown = false;
}

int TDragStretchTool::Cursor(const TForm1&) const { return TForm1::kCursorSizeAll; }

}  // namespace hlxk
