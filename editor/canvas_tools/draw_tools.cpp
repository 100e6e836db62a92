// The drawing tools: the armed drawing tool of a kind, the spray and the
// point-entry tool (points of a line or an area, or a free stroke).
#include <cstdlib>

#include "document/page.h"

#include "editor/canvas_tools/paper_tools.h"
#include "editor/main_window_model.h"
#include "foundation/text_helpers.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

namespace {

void SetCursor(TForm1& form, int cursor) {
  if (form.PaperCursor != cursor) form.SetPaperCursor(cursor);
}

// The press of an armed drawing tool: its drag begins.
void BeginDrawingDrag(TForm1& f, int x, int y) {
  f.RubberBand = false;
  f.MouseIsDown = true;
  f.LastX = x;
  f.LastY = y;
}

// A left press with the line, area or stripe tool armed enters points: the
// point-entry tool takes over, keeping the kind.
bool EntersPoints(int kind) {
  return kind == TShapeKind::kLine || kind == TShapeKind::kStripeLight || kind == TShapeKind::kArea;
}

// A press of the point-entry tool: a point of the line or area (a press
// near the first point closes it), or the start of a free stroke; a right
// press finishes the shape.
void PointEntryPress(TForm1& f, TMouseButton button, int x, int y) {
  if (f.PointToolState == 1) {
    if (f.ToolPoints.Count() > 2) {
      const AnsiString& first = f.ToolPoints[0];
      const int fx = TextToInt(SplitBefore(",", first)), fy = TextToInt(SplitAfter(",", first));
      if (std::abs(x - fx) <= 5 && std::abs(y - fy) <= 5) {
        if (!f.PointToolClosed) f.ToolPoints.Add(first);
        f.FinishPointShape();
        f.ToolMode = kToolSelect;
        f.DrawArmed = false;
        f.PointToolState = 0;
        f.UpdateSelectionPanels();
        return;
      }
    }
    if (button == TMouseButton::kLeft) {
      f.ToolPoints.Add(IntToText(x) + "," + IntToText(y));
      f.PointerX = x;
      f.PointerY = y;
      f.RenderPage();
    }
  } else {
    f.ToolPoints.Clear();
  }
  if (button != TMouseButton::kRight) {
    f.MouseIsDown = true;
    return;
  }
  if (f.ToolPoints.Count() < 2) {
    f.ToolPoints.Clear();
    f.ArmShapeKind(f.PointToolKind);
    f.PickedPixel = f.PaperPixel(x, y);
    f.AddShapeFromDrag(x, y, x, y);
  } else {
    f.FinishPointShape();
  }
  f.ToolMode = kToolSelect;
  f.DrawArmed = false;
  f.PointToolState = 0;
  f.UpdateSelectionPanels();
}

void StraightLineDragRelease(TForm1& f, int x, int y) {
  f.MouseIsDown = false;
  f.DragRectShown = false;
  f.ToolPoints.Add(IntToText(x) + "," + IntToText(y));
  // Further points were clicked before: the drag adds one more corner and
  // the line goes on.  A first drag is the whole line, from press to release.
  if (f.ToolPoints.Count() > 2) {
    f.PointerX = x;
    f.PointerY = y;
    f.RenderPage();
    return;
  }
  f.PushLayerUndo();
  f.FinishPointShape();
  f.ToolMode = kToolSelect;
  f.DrawArmed = false;
  f.PointToolState = 0;
  f.UpdateSelectionPanels();
}

}  // namespace

void ReleaseDrawnElement(TForm1& f, TMouseButton button, int x, int y) {
  f.MouseIsDown = false;
  f.DragRectShown = false;
  const bool sized = x - f.DownX > 20 && y - f.DownY > 20;
  const int x2 = sized ? x : f.DownX, y2 = sized ? y : f.DownY;
  const int kind = f.ArmedShapeKind();
  // A right release draws the line, area, stripe, ellipse and wave kinds
  // too; of the other kinds it puts the tool down.
  if (button == TMouseButton::kRight && kind != TShapeKind::kLine && kind != TShapeKind::kArea &&
      kind != TShapeKind::kStripeLight && kind != TShapeKind::kEllipse &&
      kind != TShapeKind::kWaveLine && kind != TShapeKind::kWaveArea) {
    if (f.SeparateOnRelease) {
      f.PushLayerUndo();
      f.AddShapeFromDragSeparated(f.DownX, f.DownY, x2, y2);
      f.SeparateOnRelease = false;
    }
    f.DrawArmed = false;
    f.ToolMode = kToolSelect;
    f.PaperPaint();
    return;
  }
  f.EditedSomething = false;
  f.PushLayerUndo();
  f.PickedPixel = f.PaperPixel(x, y);
  f.AddShapeFromDrag(f.DownX, f.DownY, x2, y2);
}

// --- The armed drawing tool ---------------------------------------------------------------------

void TDrawTool::Press(TForm1& f, TMouseButton button, TShiftState, int x, int y) {
  if (!PressReachesTool(f, button, x, y)) return;
  const int kind = f.ArmedShapeKind();
  if (button == TMouseButton::kLeft && EntersPoints(kind)) {
    f.PointToolKind = kind;
    f.ToolMode = kToolPointEntry;
    f.PointToolState = 1;
    f.PointToolClosed = kind != TShapeKind::kLine;
    PointEntryPress(f, button, x, y);
    return;
  }
  BeginDrawingDrag(f, x, y);
}

void TDrawTool::Move(TForm1& f, TShiftState shift, int x, int y) { SelectMove(f, shift, x, y); }

void TDrawTool::Release(TForm1& f, TMouseButton button, TShiftState, int x, int y) {
  ReleaseDrawnOrSelected(f, button, x, y);
}

int TDrawTool::Cursor(const TForm1& f) const { return SelectOrDrawCursor(f); }

// --- The spray: draws random dots and stays armed until a right press -------------------------

void TSprayTool::Press(TForm1& f, TMouseButton button, TShiftState shift, int x, int y) {
  if (!PressReachesTool(f, button, x, y)) return;
  if (button == TMouseButton::kRight) {
    f.ToolMode = kToolSelect;
    f.DrawArmed = false;
    f.SetPaperCursor(0);
    return;
  }
  if (f.DrawArmed)
    BeginDrawingDrag(f, x, y);
  else
    SelectPress(f, button, shift, x, y);
}

void TSprayTool::Move(TForm1& f, TShiftState shift, int x, int y) {
  SetCursor(f, 117);
  if (f.MouseIsDown) SelectMove(f, shift, x, y);
}

void TSprayTool::Release(TForm1& f, TMouseButton button, TShiftState, int x, int y) {
  ReleaseDrawnOrSelected(f, button, x, y);
}

int TSprayTool::Cursor(const TForm1&) const { return 117; }  // SPRAY

// --- Point entry ------------------------------------------------------------------------------------

void TPointEntryTool::Press(TForm1& f, TMouseButton button, TShiftState, int x, int y) {
  if (PressReachesTool(f, button, x, y)) PointEntryPress(f, button, x, y);
}

void TPointEntryTool::Move(TForm1& f, TShiftState shift, int x, int y) {
  if (f.PointToolState == 1) {
    SetCursor(f, TForm1::kCursorCross);
    f.PointerX = x;
    f.PointerY = y;
    f.RenderPage();
  } else {
    SetCursor(f, 115);
    if (f.MouseIsDown) {
      f.StrokeMode = shift.CtrlOrShift() || f.PointToolClosed;
      f.AddStrokePoint(x, y);
    }
  }
}

void TPointEntryTool::Release(TForm1& f, TMouseButton, TShiftState shift, int x, int y) {
  if (f.MouseIsDown && f.DraggingStraightLine() &&
      (std::abs(x - f.DownX) > 5 || std::abs(y - f.DownY) > 5)) {
    StraightLineDragRelease(f, x, y);
  } else if (f.MouseIsDown) {
    if (f.StrokePoints.Count() <= 2 && x - f.LastX > 5 && y - f.LastY > 5 &&
        f.ToolPoints.Count() > 0) {
      // A short drag right and down with the tool: one element of the
      // kept kind over the dragged rectangle.
      const AnsiString first = f.ToolPoints[0];
      f.ToolPoints.Clear();
      f.StrokePoints.Clear();
      f.ArmShapeKind(f.PointToolKind);
      f.PointToolState = 0;
      f.AddShapeFromDrag(TextToInt(SplitBefore(",", first)), TextToInt(SplitAfter(",", first)), x,
                         y);
    } else {
      f.FinishStroke(shift);
    }
  }
  f.MouseIsDown = false;
}

int TPointEntryTool::Cursor(const TForm1& f) const {
  return f.PointToolState == 1 ? TForm1::kCursorCross : 115;  // PEN1
}

// The points placed so far and the rubber line, or the free stroke (drawn
// on PaperBmp).
void TPointEntryTool::DrawOverlay(TForm1& f, TBitmap&) { f.DrawPointToolOverlay(); }

}  // namespace hlxk
