// The canvas mouse handlers of TForm1, the release: making the dragged
// element, ending drags and click selection; the zoom tool's click; presses
// beside the paper.
#include <cstdlib>

#include "document/layer.h"
#include "document/page.h"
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

bool TForm1::ZoomToolClick(TMouseButton button, int x, int y) {
  if (ToolMode != kToolZoom) return false;
  if (!ZoomUndoTaken) {
    ZoomUndoTaken = true;
    Doc.SavePageUndoSnapshot();
  }
  if (button == TMouseButton::kRight)
    ZoomOutAt(x, y);
  else
    ZoomInAt(x, y);
  return true;
}

void TForm1::ClearPressFlags() {
  Dragged = GroupDragged = MouseIsDown = Toggled = RubberBand = false;
  DragRectShown = false;
}

void TForm1::PaperMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const bool right = button == TMouseButton::kRight;
  if (StartCoverPlaying) {
    StopTimedGraphRun();
    StartCoverPlaying = false;
    NewDocument();
    return;
  }
  if (PointTaking == 100) {
    BlockEditorServices().SaveTrackLineEdit();
    Doc.DocModified = false;
  }
  if (WaitingForInput) {
    RecordMouseInput(right ? kInputRightRelease : kInputLeftRelease, x, y);
    return;
  }
  if (RouteProgramMouseUp(button, shift, x, y) != TEventLanguage::kNone) return;
  if (ToolMode == kToolDragStretch) {
    MouseIsDown = false;
    return;
  }
  UndoPushed = PageUndoTaken = false;
  switch (ToolMode) {
    case kToolPointEntry:
      if (MouseIsDown && DraggingStraightLine() &&
          (std::abs(x - DownX) > 5 || std::abs(y - DownY) > 5)) {
        StraightLineDragRelease(x, y);
      } else if (MouseIsDown) {
        if (StrokePoints.Count() <= 2 && x - LastX > 5 && y - LastY > 5 &&
            ToolPoints.Count() > 0) {
          // A short drag right and down with the tool: one element of the
          // kept kind over the dragged rectangle.
          const AnsiString first = ToolPoints[0];
          ToolPoints.Clear();
          StrokePoints.Clear();
          ToolMode = PointToolKind;
          PointToolState = 0;
          AddShapeFromDrag(TextToInt(SplitBefore(",", first)), TextToInt(SplitAfter(",", first)),
                           x, y);
        } else {
          FinishStroke(shift);
        }
      }
      MouseIsDown = false;
      return;
    case kToolDetailRepair:
      RepairMouseUp(x, y, button);
      Dragged = MouseIsDown = false;
      return;
    case kToolFreeBend:
      FreeBendMouseUp(x, y, button);
      Dragged = MouseIsDown = false;
      return;
    case kToolRegionFrame:
      RegionFrameMouseUp(x, y);
      Dragged = MouseIsDown = false;
      return;
    case kToolCropFrame:
      CropFrameMouseUp(x, y);
      Dragged = MouseIsDown = false;
      return;
    case kToolLayerLayoutOpen:
      return;
    case kToolRubber:
      Dragged = MouseIsDown = false;
      return;
    case kToolFillAreaWithHeld:
      if (MouseIsDown) {
        ToolMode = kToolSelect;
        StampRect.right = x;
        StampRect.bottom = y;
        StampHeldMaterial(button, x, y);
      }
      ClearPressFlags();
      return;
    default:
      break;
  }
  if (DrawArmed) {
    ElementRelease(button, x, y);
    return;
  }
  SelectRelease(button, x, y);
}

bool TForm1::DraggingStraightLine() const {
  return ToolMode == kToolPointEntry && PointToolState == 1 && PointToolKind == 81 &&
         ToolPoints.Count() > 0;
}

void TForm1::StraightLineDragRelease(int x, int y) {
  MouseIsDown = false;
  DragRectShown = false;
  ToolPoints.Add(IntToText(x) + "," + IntToText(y));
  // Further points were clicked before: the drag adds one more corner and
  // the line goes on.  A first drag is the whole line, from press to release.
  if (ToolPoints.Count() > 2) {
    PointerX = x;
    PointerY = y;
    RenderPage();
    return;
  }
  PushLayerUndo();
  FinishPointShape();
  ToolMode = kToolSelect;
  DrawArmed = false;
  PointToolState = 0;
  UpdateSelectionPanels();
}

void TForm1::ElementRelease(TMouseButton button, int x, int y) {
  MouseIsDown = false;
  DragRectShown = false;
  const bool sized = x - DownX > 20 && y - DownY > 20;
  const int x2 = sized ? x : DownX, y2 = sized ? y : DownY;
  const int kind = ToolMode;
  if (button == TMouseButton::kRight && kind != 81 && kind != 0 && kind != 77 && kind != 2 &&
      kind != 281 && kind != 200) {
    if (SeparateOnRelease) {
      PushLayerUndo();
      AddShapeFromDragSeparated(DownX, DownY, x2, y2);
      SeparateOnRelease = false;
    }
    DrawArmed = false;
    ToolMode = kToolSelect;
    PaperPaint();
    return;
  }
  EditedSomething = false;
  PushLayerUndo();
  PickedPixel = PaperPixel(x, y);
  AddShapeFromDrag(DownX, DownY, x2, y2);
}

void TForm1::SelectRelease(TMouseButton button, int x, int y) {
  const bool right = button == TMouseButton::kRight;
  PageNamedCommand("KG_MovePoint_Back", 0, "1");
  // The edits of the press took their undo step before they changed
  // anything (the drag, the point added or removed).
  EditedSomething = false;
  if (RubberBand) TutorialServices().RectDragged(DownX, DownY, x, y);
  if (Toggled) {
    ClearPressFlags();
    return;
  }
  if (MouseIsDown) {
    EndLocateLineDrag(HoverCode, x, y);
    if (!Dragged) {
      if (ZoomToolClick(button, x, y)) {
        ClearPressFlags();
        return;
      }
      if (!right) {
        if (FigureJointEditing()) {
          if (TP* page = CurrentPage(); page != nullptr && page->FigureJointAt(x, y)) {
            RenderPage();
            ExitEditShown = false;
          } else if (IsNearSelectedFigure(x, y)) {
            PageNamedCommand("KG_EditB_set_B", 0, "1");
            Doc.DocModified = true;
            EndShapeEdit(x, y);
            RenderPage();
          } else if (ExitEditShown) {
            ExitEditShown = false;
          } else {
            ExitEditShown = true;
            ExitEditAt = {x + PaperLeft, y + PaperTop - 20};
          }
          ClearPressFlags();
          return;
        }
        if (SelectedCount() > 0) DeselectOtherLayers();
        if (SelectedCount() <= PressSelectedCount) ClickSelectAt(x, y, false);
        EndShapeEdit(x, y);
        if (EndLocateLineClick(HoverCode, x, y)) {
          RenderPage();
        } else if (SelectedCount() > 0) {
          SelectedLocateLinesX.clear();
          SelectedLocateLinesY.clear();
          ClearGuideMeasure();
        }
        UpdateSelectionPanels();
      } else {
        if (SelectedCount() <= PressSelectedCount && !PressEditedPoint) ClickSelectAt(x, y, true);
        PressEditedPoint = false;
        UpdateSelectionPanels();
      }
    } else {
      if (GroupDragged) {
        if (TP* page = CurrentPage(); page != nullptr && PaperBmp) {
          if (page->RefitSelectedTexts(*PaperBmp)) RenderPage();
        }
      }
      ReleaseSelectedShapes(x, y);
      if (CommitPointEdit(x, y)) RenderPage();
      View().ShowSelectionRect();
    }
    MouseIsDown = false;
  }
  if (CanvasMode == 100) {
    BlockEditorServices().SyncFromCanvas(x, y);
    Doc.DocModified = false;
  }
  Dragged = GroupDragged = false;
  RubberBand = false;
  if (DragRectShown) {
    DragRectShown = false;
    PaperPaint();
  }
}

void TForm1::ScrollBox1MouseDown(TMouseButton button, TShiftState, int x, int y) {
  if (StartCoverPlaying) return;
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
  } else if (MediaServices().PlaybackRunning()) {
    MediaServices().StopPlayback();
  } else {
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
