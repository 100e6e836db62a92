// The tools that paint with or take colours: the colour sucker, colour
// replace and the rubber.
#include "document/page.h"
#include "editor/canvas_tools/paper_tools.h"
#include "editor/main_window_model.h"
#include "foundation/text_helpers.h"

namespace hlxk {

namespace {

void SetCursor(TForm1& form, int cursor) {
  if (form.PaperCursor != cursor) form.SetPaperCursor(cursor);
}

}  // namespace

// --- Colour sucker: the colour under the pointer becomes the current one ----------------------

void TColourSuckerTool::Press(TForm1& f, TMouseButton button, TShiftState shift, int x, int y) {
  if (!PressReachesTool(f, button, x, y)) return;
  const bool right = button == TMouseButton::kRight;
  // Ctrl or Shift keeps the tool for further picks.
  if (!shift.CtrlOrShift()) {
    f.ToolMode = kToolSelect;
    f.SetPaperCursor(0);
    if (right) return;
  }
  f.SuckedColour = f.PaperPixel(x, y);
  f.SetCurrentColour(f.SuckedColour);
  if (f.SelectedCount() > 0 && !right) {
    if (f.SuckPicks == 0) f.PushLayerUndo();
    f.ApplyPickedColour(f.SuckedColour, false);
    ++f.SuckPicks;
  }
}

void TColourSuckerTool::Move(TForm1& f, TShiftState, int, int) { SetCursor(f, 109); }

void TColourSuckerTool::Release(TForm1& f, TMouseButton button, TShiftState, int x, int y) {
  ReleaseDrawnOrSelected(f, button, x, y);
}

int TColourSuckerTool::Cursor(const TForm1&) const { return 109; }  // SUCKER

// --- Colour replace: the current colour over the pressed colour of the selection -----------

void TColourReplaceTool::Press(TForm1& f, TMouseButton button, TShiftState, int x, int y) {
  if (!PressReachesTool(f, button, x, y)) return;
  TP* page = f.CurrentPage();
  if (page != nullptr && f.SelectedCount() > 0 && f.IsOnSelection(x, y)) {
    f.PushLayerUndo();
    f.PageCommand("replace_color=" + IntToText(f.CurColour) + "," + IntToText(f.PaperPixel(x, y)) +
                  "," + (button == TMouseButton::kRight ? "1" : "0"));
  } else {
    f.ToolMode = kToolSelect;
  }
  f.RenderPage();
}

void TColourReplaceTool::Move(TForm1& f, TShiftState, int, int) {
  SetCursor(f, 114);
  f.PaperPaint();
}

void TColourReplaceTool::Release(TForm1& f, TMouseButton button, TShiftState, int x, int y) {
  ReleaseDrawnOrSelected(f, button, x, y);
}

int TColourReplaceTool::Cursor(const TForm1&) const { return 114; }  // REPLACECOLOR

// --- Rubber: left rubs out, right the second way; a right press on nothing puts it down ----

void TRubberTool::Press(TForm1& f, TMouseButton button, TShiftState, int x, int y) {
  if (!PressReachesTool(f, button, x, y)) return;
  f.MouseIsDown = true;
  if (button != TMouseButton::kRight) {
    f.RubAt(x, y, false);
  } else if (!f.RubAt(x, y, true)) {
    f.ToolMode = kToolSelect;
    f.DrawArmed = false;
    f.SetPaperCursor(0);
  }
}

void TRubberTool::Move(TForm1& f, TShiftState shift, int x, int y) {
  SetCursor(f, 116);
  if (!f.MouseIsDown) return;
  if (shift.right)
    f.RubAt(x, y, true);
  else if (shift.left)
    f.RubAt(x, y, false);
}

void TRubberTool::Release(TForm1& f, TMouseButton, TShiftState, int, int) {
  f.Dragged = f.MouseIsDown = false;
}

int TRubberTool::Cursor(const TForm1&) const { return 116; }  // RUBBER

}  // namespace hlxk
