// The tools of a held material (lift-and-drop, paste-as-tool): dropping
// copies where the pointer is, and filling a dragged area with copies.
#include "document/page_repeat.h"
#include "editor/canvas_tools/paper_tools.h"
#include "editor/main_window_model.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

void SetCursor(TForm1& form, int cursor) {
  if (form.PaperCursor != cursor) form.SetPaperCursor(cursor);
}

void EndPlaceTool(TForm1& f) {
  f.ToolMode = kToolSelect;
  f.DrawArmed = false;
  f.PlacePreviewShown = false;
  f.SetPaperCursor(0);
  f.PaperPaint();
  f.UpdateSelectionPanels();
}

}  // namespace

// --- Dropping the held material -------------------------------------------------------------------

// Left drops a copy (a placed sound repeats the pages to its length; a
// one-time placement puts the tool down), right puts the tool down, the
// middle button turns the wheel's direction.
void TDropHeldTool::Press(TForm1& f, TMouseButton button, TShiftState shift, int, int) {
  if (button == TMouseButton::kMiddle) {
    f.WheelMovesX = !f.WheelMovesX;
    f.ShowFloatMessage(f.WheelMovesX ? "推动滚轮可左右移位"_gbk : "推动滚轮可上下移位"_gbk);
    return;
  }
  if (button == TMouseButton::kRight) {
    EndPlaceTool(f);
    return;
  }
  f.PlaceHeldMaterial(shift, f.PlaceX, f.PlaceY);
  if (f.PendingSoundSeconds > 0) {
    if (RepeatPagesToSeconds(f.Doc, f.PlacedPageCount, f.PendingSoundSeconds) > 0)
      f.RefreshPageList();
    f.PendingSoundSeconds = -1;
  }
  if (f.OneTimePlacement) {
    f.OneTimePlacement = false;
    EndPlaceTool(f);
  }
}

void TDropHeldTool::Move(TForm1& f, TShiftState, int x, int y) {
  SetCursor(f, TForm1::kCursorMultiDrag);
  f.PlaceX = f.LastX = x;
  f.PlaceY = f.LastY = y;
  f.DrawPlacePreview();
}

void TDropHeldTool::Release(TForm1& f, TMouseButton button, TShiftState, int x, int y) {
  ReleaseDrawnOrSelected(f, button, x, y);
}

int TDropHeldTool::Cursor(const TForm1&) const { return TForm1::kCursorMultiDrag; }

// --- Filling an area with the held material -------------------------------------------------------

void TFillAreaWithHeldTool::Press(TForm1& f, TMouseButton button, TShiftState, int x, int y) {
  f.MouseIsDown = true;
  f.LastX = x;
  f.LastY = y;
  f.StampRect = {x, y, x, y};
  // A right drag stamps a rectangle of copies.
  f.StampIsRect = button == TMouseButton::kRight ? 1 : 0;
}

void TFillAreaWithHeldTool::Move(TForm1& f, TShiftState, int x, int y) {
  SetCursor(f, TForm1::kCursorCross);
  if (!f.MouseIsDown) return;
  f.StampRect.right = x;
  f.StampRect.bottom = y;
  f.DrawStampAreaPreview();
}

void TFillAreaWithHeldTool::Release(TForm1& f, TMouseButton button, TShiftState, int x, int y) {
  if (f.MouseIsDown) {
    f.ToolMode = kToolSelect;
    f.StampRect.right = x;
    f.StampRect.bottom = y;
    f.StampHeldMaterial(button, x, y);
  }
  ClearPressFlags(f);
}

int TFillAreaWithHeldTool::Cursor(const TForm1&) const { return TForm1::kCursorCross; }

}  // namespace hlxk
