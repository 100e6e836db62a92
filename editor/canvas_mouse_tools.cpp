// The canvas mouse handlers of TForm1, the press: routing to the tutor,
// running programs and waiting statements first, then by tool mode.
#include <cstdlib>

#include "document/layer.h"
#include "document/page.h"
#include "document/page_repeat.h"
#include "editor/block_editor_services.h"
#include "editor/character_tool_services.h"
#include "editor/main_window_model.h"
#include "editor/media_services.h"
#include "editor/program_event_router.h"
#include "editor/program_input.h"
#include "editor/tutorial_services.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/input_events.h"

namespace hlxk {

using namespace hlxk::literals;

void TForm1::StopStartSound() {
  if (!StartSoundOwed) return;
  StartSoundOwed = false;
  MediaServices().StopStartSound();
}

void TForm1::PaperMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const bool right = button == TMouseButton::kRight, middle = button == TMouseButton::kMiddle;
  // A motion preview on the paper ends at a press, which does nothing else.
  if (MotionPreview.Playing()) {
    StopMotionPreview();
    return;
  }
  // 1. The tutorial editor waits for a target click.
  if (TutorialServices().TargetClick(x, y)) return;
  // 2. A tracing layer takes no new elements.
  if (DrawArmed) {
    TP* page = CurrentPage();
    if (page != nullptr) page->ParseRawText();
    TL* layer = page != nullptr ? page->Current() : nullptr;
    if (layer != nullptr && layer->bl_backbmp) {
      ShowFootMessage("描摹图层，不能添加"_gbk);
      DrawArmed = false;
    }
  }
  // 3. The start cover; a swallowed click.
  if (StartCoverPlaying) return;
  if (SwallowNextClick) {
    SwallowNextClick = false;
    UpdateSelectionPanels();
    return;
  }
  // 4. The start sound; the pinned strip.
  StopStartSound();
  View().HidePinnedStrip();
  // 5. The programming workspace shows its block editor window first.
  if (BlockEditorServices().ShowForWorkspace())
    return;
  // 6. A program's picture on the paper (a text run's last frame, the block
  // editor's video preview) ends.
  if (EndProgramPreview()) return;
  // 7. The press point.
  DragRectShown = false;
  DownX = LastX = x;
  DownY = LastY = y;
  DownButton = button;
  Dragged = false;
  if (StopOnClick) StopRequested = true;
  // 8. A program waits for input.
  if (WaitingForInput) {
    RecordMouseInput(right ? kInputRightPress : kInputLeftPress, x, y);
    return;
  }
  // 9. The block editor takes points from the paper.
  if (PointTaking >= 1 && PointTaking <= 99) {
    if (TutorWaitMessage()) return;
    if (!BlockEditorServices().Running()) {
      BlockEditorServices().LeaveTeacherMode();
      AddPickedPoint(x, y, false);
      BlockEditorServices().TakePaperPoint(x, y);
      return;
    }
    // A running block program stops; the press goes on.
    BlockEditorServices().Stop();
  }
  // 10. Running programs that handle canvas events.
  if (RouteProgramMouseDown(button, shift, x, y) != TEventLanguage::kNone) return;
  // 11. The lesson window opens at this click.
  if (LessonsOnNextClick) {
    LessonsOnNextClick = false;
    TutorialServices().OpenLessons();
    return;
  }
  // 12. By tool mode.
  UndoPushed = EditedSomething = PageUndoTaken = false;
  switch (ToolMode) {
    case kToolDetailRepair:
      MouseIsDown = true;
      LastX = x;
      LastY = y;
      RepairMouseDown(x, y, button);
      return;
    case kToolRegionFrame:
    case kToolCropFrame:
      MouseIsDown = true;
      LastX = x;
      LastY = y;
      if (ToolMode == kToolRegionFrame)
        RegionFrameMouseDown(x, y);
      else
        CropFrameMouseDown();
      return;
    case kToolFreeBend:
      FreeBendMouseDown(x, y, button);
      return;
    case kToolLayerLayoutOpen:
      return;
    case kToolDragStretch:
      if (right) {
        ToolMode = kToolSelect;
        StretchMode = false;
      } else {
        MouseIsDown = true;
        Dragged = false;
        PushLayerUndo();
        StartEdit(x, y, shift);
      }
      return;
    case kToolDropHeld:
      if (middle) {
        WheelMovesX = !WheelMovesX;
        ShowFloatMessage(WheelMovesX ? "推动滚轮可左右移位"_gbk : "推动滚轮可上下移位"_gbk);
      } else if (right) {
        EndPlaceTool();
      } else {
        PlaceHeldMaterial(shift, PlaceX, PlaceY);
        if (PendingSoundSeconds > 0) {
          if (RepeatPagesToSeconds(Doc, PlacedPageCount, PendingSoundSeconds) > 0) RefreshPageList();
          PendingSoundSeconds = -1;
        }
        if (OneTimePlacement) {
          OneTimePlacement = false;
          EndPlaceTool();
        }
      }
      return;
    case kToolFillAreaWithHeld:
      MouseIsDown = true;
      LastX = x;
      LastY = y;
      StampRect = {x, y, x, y};
      StampIsRect = right ? 1 : 0;
      return;
    default:
      break;
  }
  if (middle) {
    Bn_ZoomClick();
    LastX = x;
    LastY = y;
    return;
  }
  CommonPress(button, shift, x, y);
}

void TForm1::EndPlaceTool() {
  ToolMode = kToolSelect;
  DrawArmed = false;
  PlacePreviewShown = false;
  SetPaperCursor(0);
  PaperPaint();
  UpdateSelectionPanels();
}

void TForm1::CommonPress(TMouseButton button, TShiftState shift, int x, int y) {
  const bool right = button == TMouseButton::kRight;
  // 1. The recording of the drawing begins with the first press.
  MediaServices().StartDrawingRecording();
  // 2. The keys go to the paper again; the buttons of a paste are hidden.
  KeyTarget = 0;
  View().FocusEdit1();
  if (AsBackShown || CreateMovShown) {
    AsBackShown = CreateMovShown = false;
    View().PasteButtonsChanged();
  }
  GroupDragged = false;
  // 3.
  if (DblClickPending) {
    DblClickPending = false;
    return;
  }
  if (MediaServices().PlaybackRunning()) {
    MediaServices().StopPlayback();
    return;
  }
  // 4. Colour sucker.
  if (ToolMode == kToolColourSucker) {
    const bool keep = shift.CtrlOrShift();
    if (!keep) {
      ToolMode = kToolSelect;
      SetPaperCursor(0);
      if (right) return;
    }
    SuckedColour = PaperPixel(x, y);
    SetCurrentColour(SuckedColour);
    if (SelectedCount() > 0 && !right) {
      if (SuckPicks == 0) PushLayerUndo();
      ApplyPickedColour(SuckedColour, false);
      ++SuckPicks;
    }
    return;
  }
  // 5. Colour replace.
  if (ToolMode == kToolColourReplace) {
    TP* page = CurrentPage();
    if (page != nullptr && SelectedCount() > 0 && IsOnSelection(x, y)) {
      PushLayerUndo();
      PageCommand("replace_color=" + IntToText(CurColour) + "," + IntToText(PaperPixel(x, y)) +
                  "," + (right ? "1" : "0"));
    } else {
      ToolMode = kToolSelect;
    }
    RenderPage();
    return;
  }
  // 6. Point-entry conversions.
  if (button == TMouseButton::kLeft) {
    if (ToolMode == 81 && DrawArmed) {
      PointToolKind = 81;
      ToolMode = kToolPointEntry;
      PointToolState = 1;
      PointToolClosed = false;
    } else if (ToolMode == 77 && DrawArmed) {
      PointToolKind = 77;
      ToolMode = kToolPointEntry;
      PointToolState = 1;
      PointToolClosed = true;
    } else if (ToolMode == 0 && DrawArmed) {
      PointToolKind = 0;
      ToolMode = kToolPointEntry;
      PointToolState = 1;
      PointToolClosed = true;
    }
  }
  if (ToolMode == kToolSpray && right) {
    ToolMode = kToolSelect;
    DrawArmed = false;
    SetPaperCursor(0);
    return;
  }
  if (ToolMode == kToolPointEntry) {
    PointEntryPress(button, x, y);
    return;
  }
  if (ToolMode == kToolRubber) {
    MouseIsDown = true;
    if (!right) {
      RubAt(x, y, false);
    } else if (!RubAt(x, y, true)) {
      ToolMode = kToolSelect;
      DrawArmed = false;
      SetPaperCursor(0);
    }
    return;
  }
  SelectOrDrawPress(button, shift, x, y);
}

void TForm1::PointEntryPress(TMouseButton button, int x, int y) {
  if (PointToolState == 1) {
    if (ToolPoints.Count() > 2) {
      const AnsiString& first = ToolPoints[0];
      const int fx = TextToInt(SplitBefore(",", first)), fy = TextToInt(SplitAfter(",", first));
      if (std::abs(x - fx) <= 5 && std::abs(y - fy) <= 5) {
        if (!PointToolClosed) ToolPoints.Add(first);
        FinishPointShape();
        ToolMode = kToolSelect;
        DrawArmed = false;
        PointToolState = 0;
        UpdateSelectionPanels();
        return;
      }
    }
    if (button == TMouseButton::kLeft) {
      ToolPoints.Add(IntToText(x) + "," + IntToText(y));
      PointerX = x;
      PointerY = y;
      RenderPage();
    }
  } else {
    ToolPoints.Clear();
  }
  if (button != TMouseButton::kRight) {
    MouseIsDown = true;
    return;
  }
  if (ToolPoints.Count() < 2) {
    ToolPoints.Clear();
    ToolMode = PointToolKind;
    PickedPixel = PaperPixel(x, y);
    AddShapeFromDrag(x, y, x, y);
  } else {
    FinishPointShape();
  }
  ToolMode = kToolSelect;
  DrawArmed = false;
  PointToolState = 0;
  UpdateSelectionPanels();
}

void TForm1::SelectOrDrawPress(TMouseButton button, TShiftState shift, int x, int y) {
  RubberBand = false;
  if (DrawArmed) {
    MouseIsDown = true;
    LastX = x;
    LastY = y;
    return;
  }
  MouseIsDown = true;
  Dragged = false;
  LastX = x;
  LastY = y;
  PressSelectedCount = SelectedCount();
  if (ToolMode == kToolZoom) return;
  if (button == TMouseButton::kRight) {
    if (FirstShapeSelectState(x, y) == 2) {
      PushLayerUndo();
      AddOrRemovePoint(x, y);
      CornerButtonEnabled = CanToggleCorners();
      EditedSomething = true;
      return;
    }
    MouseIsDown = false;
    Dragged = false;
    PaperMenuCommandRan = false;
    View().PaperMenu();
    // A command chosen in the menu has done its work: the press that opened
    // the menu must not undo it (drop the selection "全选" made …).
    if (PaperMenuCommandRan) return;
  }
  if (IsOnDirectionCaption(x, y)) {
    CharacterToolServices().ChangeBodyDirection(x, y);
    return;
  }
  if (HoverCode == 21 || HoverCode == 220 || HoverCode == 221) {
    if (FigureJointEditing() || IsOnSelection(x, y))
      StartPointEdit(x, y);
    else
      DropSelection();
    return;
  }
  if (HoverCode > 0) {
    StartEdit(x, y, shift);
    return;
  }
  if (shift.CtrlOrShift()) {
    ToggleSelectAt(x, y);
    UpdateSelectionPanels();
    Toggled = true;
    return;
  }
  if (SelectedCount() == 0) SelectLayerAt(x, y);
  if (IsOnSelection(x, y)) {
    UpdateSelectionPanels();
  } else {
    DropSelection();
    if (!IsDocumentEmpty()) RubberBand = true;
  }
}

bool TForm1::FigureJointEditing() {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  page->ParseRawText();
  const int mode = page->SelectedEditMode();
  return mode == 10 || mode == 20;
}

}  // namespace hlxk
