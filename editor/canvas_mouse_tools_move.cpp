// The canvas mouse handlers of TForm1, the move: hover codes and cursors,
// drags of the drawing tools, handles, points, the selection and the page.
#include <cstdlib>

#include "document/layer.h"
#include "document/page.h"
#include "editor/block_editor_services.h"
#include "editor/character_tool_services.h"
#include "editor/main_window_model.h"
#include "editor/program_event_router.h"
#include "editor/program_input.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/input_events.h"

namespace hlxk {

namespace {

void SetCursor(TForm1& form, int cursor) {
  if (form.PaperCursor != cursor) form.SetPaperCursor(cursor);
}

}  // namespace

void TForm1::SetCursorForHover(int code) {
  int cursor = kCursorDefault;
  if (DrawArmed) {
    cursor = kCursorCross;
  } else if (code == 1 || code == 3) {
    cursor = kCursorSizeNWSE;
  } else if (code == 2 || code == 4) {
    cursor = kCursorSizeNESW;
  } else if (code == 5 || code == 7) {
    cursor = kCursorSizeWE;
  } else if (code == 6 || code == 8) {
    cursor = kCursorSizeNS;
  } else if (code == 1005 || code == 1007) {
    cursor = kCursorSplitH;
  } else if (code == 1006 || code == 1008) {
    cursor = kCursorSplitV;
  } else if (code == 3333) {
    cursor = kCursorHandPoint;
  } else if (code == 20 || code == 220) {
    cursor = kCursorDrag;
  } else if (code >= 10000 && code <= 19999) {
    cursor = kCursorSizeWE;
  } else if (code >= 20000 && code <= 29999) {
    cursor = kCursorSizeNS;
  } else if (LastHitNearLinkPoint) {
    cursor = kCursorDrag;
  }
  SetCursor(*this, cursor);
}

bool TForm1::ZoomToolDrag(TShiftState, int x, int y) {
  if (ToolMode != kToolZoom) return false;
  if (!ZoomUndoTaken) {
    ZoomUndoTaken = true;
    Doc.SavePageUndoSnapshot();
  }
  if (MouseIsDown) {
    if (std::abs(x - DownX) > 3 || std::abs(y - DownY) > 3) Dragged = true;
    if (x != LastX || y != LastY) MovePageBy(x - LastX, y - LastY);
    InvalidatePageCache();
    RenderPage();
  }
  SetCursor(*this, 112);
  LastX = x;
  LastY = y;
  return true;
}

void TForm1::PaperMouseMove(TShiftState shift, int x, int y) {
  if (StartCoverPlaying) return;
  if (WaitingForInput) {
    RecordMouseInput(kInputMove, x, y);
    return;
  }
  // The pointer's coordinates stay as they were while a block or
  // Python-like program takes the moves.
  const TEventLanguage language = EventLanguage();
  if (language == TEventLanguage::kNone || language == TEventLanguage::kCLike) {
    CoordinatesText = IntToText(x) + "," + IntToText(y);
    BlockEditorServices().ShowPointerCoordinates(x, y);
  }
  if (RouteProgramMouseMove(shift, x, y) != TEventLanguage::kNone) return;
  const bool left_held = shift.left, right_held = shift.right, middle_held = shift.middle;

  // A drag with the straight line follows the pointer with the line itself
  // (the point-entry move below); other tools show the dragged rectangle.
  if (DrawArmed && MouseIsDown && !DraggingStraightLine()) {
    DrawDragRectangle(LastX, LastY, x, y);
    return;
  }
  switch (ToolMode) {
    case kToolDetailRepair:
      RepairMouseMove(x, y);
      return;
    case kToolCropFrame:
      CropFrameMouseMove(x, y);
      return;
    case kToolFreeBend:
      FreeBendMouseMove(x, y);
      return;
    case kToolRegionFrame:
      if (MouseIsDown) Dragged = true;
      RegionFrameMouseMove(x, y);
      return;
    case kToolLayerLayoutOpen:
      return;
    case kToolDragStretch:
      SetCursor(*this, kCursorSizeAll);
      if (MouseIsDown) {
        DragSelectedPoints(x, y, x - LastX, y - LastY);
        RenderPage();
        LastX = x;
        LastY = y;
      }
      return;
    case kToolDropHeld:
      SetCursor(*this, kCursorMultiDrag);
      PlaceX = LastX = x;
      PlaceY = LastY = y;
      DrawPlacePreview();
      return;
    case kToolFillAreaWithHeld:
      SetCursor(*this, kCursorCross);
      if (MouseIsDown) {
        StampRect.right = x;
        StampRect.bottom = y;
        DrawStampAreaPreview();
      }
      return;
    case kToolColourSucker:
      SetCursor(*this, 109);
      return;
    case kToolColourReplace:
      SetCursor(*this, 114);
      PaperPaint();
      return;
    case kToolSpray:
      SetCursor(*this, 117);
      if (!MouseIsDown) return;
      break;
    case kToolPointEntry:
      if (PointToolState == 1) {
        SetCursor(*this, kCursorCross);
        PointerX = x;
        PointerY = y;
        RenderPage();
      } else {
        SetCursor(*this, 115);
        if (MouseIsDown) {
          StrokeMode = shift.CtrlOrShift() || PointToolClosed;
          AddStrokePoint(x, y);
        }
      }
      return;
    case kToolRubber:
      SetCursor(*this, 116);
      if (MouseIsDown) {
        if (right_held)
          RubAt(x, y, true);
        else if (left_held)
          RubAt(x, y, false);
      }
      return;
    default:
      break;
  }
  if (middle_held) {
    if (!PageUndoTaken) {
      PageUndoTaken = true;
      Doc.SavePageUndoSnapshot();
    }
    if (x != LastX || y != LastY) MovePageBy(x - LastX, y - LastY);
    InvalidatePageCache();
    RenderPage();
    ToolMode = kToolSelect;
    LastX = x;
    LastY = y;
    return;
  }
  if (ZoomToolDrag(shift, x, y)) return;
  if (!MouseIsDown) {
    HoverCode = HoverCodeAt(x, y);
    UpdateHoverMark(x, y);
    SetCursorForHover(HoverCode);
    return;
  }
  if (RubberBand) {
    if (std::abs(x - LastX) > 10 && std::abs(y - LastY) > 10) SelectInRect(LastX, LastY, x, y);
    return;
  }
  if (HoverCode >= 10000 && HoverCode <= 29999 && !M_locateline_hide) {
    if (left_held)
      DragLocateLine(HoverCode, x, y);
    else
      HoverCode = -1;
    return;
  }
  // The drag of a handle, of points or of the selection.  The layer's undo
  // step is taken before the first change of the press, so that one undo
  // brings the state before the drag back.
  const int c = HoverCode, dx = x - LastX, dy = y - LastY;
  const bool edits = c == 20 || c == 21 ? left_held : (c != 220 && c != 221);
  if (edits && !UndoPushed && (dx != 0 || dy != 0) && SelectedCount() > 0) {
    UndoPushed = true;
    PushLayerUndo();
  }
  if (c == 20 || c == 21) {
    EditedSomething = true;
    InvalidatePageCache();
    if (left_held) {
      HoverMarkShown = false;
      if (c == 21 && shift.CtrlOrShift())
        DragEditedVertices(x, y, dx, dy);
      else
        DragSelectedPoints(x, y, dx, dy);
    }
  } else if (c == 220 || c == 221) {
    if (left_held) {
      if (!UndoPushed) {
        UndoPushed = true;
        PushLayerUndo();
        RebaseAfterEdit(x, y);
      }
      HoverMarkShown = false;
      DragSelectedPoints(x, y, dx, dy);
      if (CommitPointEditKeepBase(x, y)) RenderPage();
    }
  } else if (c > 0) {
    EditedSomething = true;
    GroupDragged = true;
    if (shift.CtrlOrShift() || CanvasMode == 100) {
      DragHandle(x, y, true);
    } else {
      HoverMarkShown = false;
      DragHandle(x, y, false);
    }
    InvalidatePageCache();
  } else {
    BeginListDrag();
    HoverMarkShown = false;
    MoveSelectionBy(dx, dy);
    InvalidatePageCache();
  }
  if (std::abs(x - DownX) > 3 || std::abs(y - DownY) > 3) Dragged = true;
  LastX = x;
  LastY = y;
}

}  // namespace hlxk
