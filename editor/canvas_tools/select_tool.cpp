// The select tool (selecting, moving, handles, point editing, locate
// lines) and the zoom tool, with the steps the other page tools share.
#include <cstdlib>

#include "document/page.h"
#include "editor/canvas_tools/hover_code.h"
#include "editor/canvas_tools/paper_tools.h"
#include "editor/block_editor_services.h"
#include "editor/character_tool_services.h"
#include "editor/main_window_model.h"
#include "editor/media_services.h"
#include "editor/tutorial_services.h"
#include "foundation/program_switches.h"

namespace hlxk {

namespace {

// The current cursor is compared first, so the many moves that keep the same cursor do not call
// SetPaperCursor again.
void SetCursor(TForm1& form, int cursor) {
  if (form.PaperCursor != cursor) form.SetPaperCursor(cursor);
}

// The tests run from strongest to weakest: an armed drawing tool shows the cross whatever lies
// below, and the link point counts once no code has matched. The arrows follow the way a thing can
// move: code 10003 is the upright locate line with index 3, which shifts sideways and so gets the
// west-east arrow.
int CursorForHover(const TForm1& form, int code) {
  if (form.DrawArmed) return TForm1::kCursorCross;
  if (code == 1 || code == 3) return TForm1::kCursorSizeNWSE;
  if (code == 2 || code == 4) return TForm1::kCursorSizeNESW;
  if (code == 5 || code == 7) return TForm1::kCursorSizeWE;
  if (code == 6 || code == 8) return TForm1::kCursorSizeNS;
  if (code == 1005 || code == 1007) return TForm1::kCursorSplitH;
  if (code == 1006 || code == 1008) return TForm1::kCursorSplitV;
  if (IsHover(code, THoverCode::kDirectionCaption)) return TForm1::kCursorHandPoint;
  if (IsHover(code, THoverCode::kVertex) || IsHover(code, THoverCode::kEditFrameHandle))
    return TForm1::kCursorDrag;
  if (IsUprightLocateLine(code)) return TForm1::kCursorSizeWE;
  if (IsLevelLocateLine(code)) return TForm1::kCursorSizeNS;
  if (form.LastHitNearLinkPoint) return TForm1::kCursorDrag;
  return TForm1::kCursorDefault;
}

// Without a button: what is under the pointer, its mark and cursor.
void Hover(TForm1& form, int x, int y) {
  // The code is kept in the form because the next press and drag read HoverCode rather than test
  // the point again.
  form.HoverCode = form.HoverCodeAt(x, y);
  form.UpdateHoverMark(x, y);
  SetCursor(form, CursorForHover(form, form.HoverCode));
}

// The drag of a handle, of points or of the selection.  The layer's undo
// step is taken before the first change of the press, so that one undo
// brings the state before the drag back.
void DragSelection(TForm1& f, TShiftState shift, int x, int y) {
  const bool left_held = shift.left;
  // The steps are measured from the last move, whose point is stored at the end, so each call
  // applies just the new part of the drag.
  const int c = f.HoverCode, dx = x - f.LastX, dy = y - f.LastY;
  // Tells whether this move needs the undo step taken here. Points need the left button; a group
  // in its edit state is left out because its branch below takes the step itself, together with
  // the rebase.
  const bool edits = IsPointEditingHover(c) ? left_held : !IsEditStateHover(c);
  // A move of zero distance takes no undo step, and UndoPushed keeps later moves of the drag from
  // adding more.
  if (edits && !f.UndoPushed && (dx != 0 || dy != 0) && f.SelectedCount() > 0) {
    f.UndoPushed = true;
    f.PushLayerUndo();
  }
  if (IsPointEditingHover(c)) {
    f.EditedSomething = true;
    f.InvalidatePageCache();
    if (left_held) {
      f.HoverMarkShown = false;
      // Ctrl or Shift counts only for a press inside the shape; on a vertex itself the drag moves
      // the selected points with or without them.
      if (IsHover(c, THoverCode::kInPointEditing) && shift.CtrlOrShift())
        f.DragEditedVertices(x, y, dx, dy);
      else
        f.DragSelectedPoints(x, y, dx, dy);
    }
  } else if (IsEditStateHover(c)) {
    if (left_held) {
      // The first move saves the layer and rebases before any point changes; later moves skip both
      // and build on that base.
      if (!f.UndoPushed) {
        f.UndoPushed = true;
        f.PushLayerUndo();
        f.RebaseAfterEdit(x, y);
      }
      f.HoverMarkShown = false;
      f.DragSelectedPoints(x, y, dx, dy);
      // The edit is committed at each move while its base is kept, so the drag can go on from
      // there.
      if (f.CommitPointEditKeepBase(x, y)) f.RenderPage();
    }
  } else if (c > 0) {
    f.EditedSomething = true;
    f.GroupDragged = true;
    // In canvas mode 100 a handle drag acts as if Ctrl or Shift were held.
    if (shift.CtrlOrShift() || CanvasMode == 100) {
      f.DragHandle(x, y, true);
    } else {
      f.HoverMarkShown = false;
      f.DragHandle(x, y, false);
    }
    f.InvalidatePageCache();
  } else {
    // No positive code is left here, so the drag moves the whole selection.
    f.BeginListDrag();
    f.HoverMarkShown = false;
    f.MoveSelectionBy(dx, dy);
    f.InvalidatePageCache();
  }
  // The distance is taken from the press point, not the last move, so slow drags count too: four
  // moves of one pixel to the right give 4 > 3. Dragged later tells the release whether to end a
  // drag or treat the press as a click.
  if (std::abs(x - f.DownX) > 3 || std::abs(y - f.DownY) > 3) f.Dragged = true;
  f.LastX = x;
  f.LastY = y;
}

// Joint editing of a selected figure (edit modes 10 and 20).
bool FigureJointEditing(TForm1& f) {
  TP* page = f.CurrentPage();
  if (page == nullptr) return false;
  page->ParseRawText();
  TL* layer = page->Current();
  // Without a current layer the mode stays 0, which is neither joint mode, so the answer is false.
  const int mode = layer != nullptr ? layer->SelectedEditMode() : 0;
  return mode == 10 || mode == 20;
}


// The release of the select tool: click selection, the end of a drag or
// of a point edit, the figure joint click, the locate lines.
void SelectRelease(TForm1& f, TMouseButton button, int x, int y) {
  const bool right = button == TMouseButton::kRight;
  f.PageNamedCommand("KG_MovePoint_Back", 0, "1");
  // The edits of the press took their undo step before they changed
  // anything (the drag, the point added or removed).
  f.EditedSomething = false;
  if (f.RubberBand) TutorialServices().RectDragged(f.DownX, f.DownY, x, y);
  // The press has already toggled the selection under Ctrl or Shift; going on would let the click
  // selection below change it a second time.
  if (f.Toggled) {
    ClearPressFlags(f);
    return;
  }
  if (f.MouseIsDown) {
    f.EndLocateLineDrag(f.HoverCode, x, y);
    if (!f.Dragged) {
      // The zoom tool is asked before any selecting; a click it takes ends the release here.
      if (f.ZoomToolClick(button, x, y)) {
        ClearPressFlags(f);
        return;
      }
      if (!right) {
        // A left click in joint editing is tried in order: a joint of the figure, a place near the
        // figure, then anywhere else. None of these reaches the ordinary click selection below.
        if (FigureJointEditing(f)) {
          TP* page = f.CurrentPage();
          if (TL* layer = page != nullptr ? page->Current() : nullptr;
              layer != nullptr && layer->FigureJointAt(x, y)) {
            f.RenderPage();
            f.ExitEditShown = false;
          } else if (f.IsNearSelectedFigure(x, y)) {
            f.PageNamedCommand("KG_EditB_set_B", 0, "1");
            f.Doc.DocModified = true;
            f.EndShapeEdit(x, y);
            f.RenderPage();
          } else if (f.ExitEditShown) {
            // Clicks away from the figure alternate: one shows the exit button, the next hides it.
            f.ExitEditShown = false;
            f.View().SidePanelsChanged();
          } else {
            f.ExitEditShown = true;
            // The paper's offset turns the paper point into one of the surrounding area, 20 pixels
            // higher. A click at (100, 80) with the paper at (30, 50) gives (130, 110).
            f.ExitEditAt = {x + f.PaperLeft, y + f.PaperTop - 20};
            f.View().SidePanelsChanged();
          }
          ClearPressFlags(f);
          return;
        }
        if (f.SelectedCount() > 0) f.DeselectOtherLayers();
        // Skipped when the press itself selected something: the count goes from 0 to 1, and 1 <= 0
        // fails. With another element selected before, the press drops it, 0 <= 1 holds, and the
        // click selects what is under the pointer.
        if (f.SelectedCount() <= f.PressSelectedCount) f.ClickSelectAt(x, y, false);
        f.EndShapeEdit(x, y);
        // A click that ends on a locate line keeps the chosen lines; otherwise a remaining
        // selection clears them and their measure.
        if (f.EndLocateLineClick(f.HoverCode, x, y)) {
          f.RenderPage();
        } else if (f.SelectedCount() > 0) {
          f.SelectedLocateLinesX.clear();
          f.SelectedLocateLinesY.clear();
          f.ClearGuideMeasure();
        }
        f.UpdateSelectionPanels();
      } else {
        // PressEditedPoint holds back the click selection of one right click and is then cleared.
        if (f.SelectedCount() <= f.PressSelectedCount && !f.PressEditedPoint) f.ClickSelectAt(x, y, true);
        f.PressEditedPoint = false;
        f.UpdateSelectionPanels();
      }
    } else {
      // After a handle drag the group's text units are fitted to its new size; this needs the
      // paper's bitmap to measure on, hence the test for it.
      if (f.GroupDragged) {
        if (TP* page = f.CurrentPage(); page != nullptr && f.PaperBmp) {
          TL* layer = page->Current();
          TG* group = layer != nullptr ? layer->Current() : nullptr;
          if (group != nullptr && group->FitTextUnits(f.PaperBmp.get())) f.RenderPage();
        }
      }
      f.ReleaseSelectedShapes(x, y);
      if (f.CommitPointEdit(x, y)) f.RenderPage();
      f.View().ShowSelectionRect();
    }
    f.MouseIsDown = false;
  }
  // This also runs when the button state was already cleared. The block editor takes over the
  // canvas contents, and the modified mark is lowered again in this mode.
  if (CanvasMode == 100) {
    BlockEditorServices().SyncFromCanvas(x, y);
    f.Doc.DocModified = false;
  }
  f.Dragged = f.GroupDragged = false;
  f.RubberBand = false;
  // The paper is repainted only if a drag box was showing, and the flag goes down first.
  if (f.DragRectShown) {
    f.DragRectShown = false;
    f.PaperPaint();
  }
}

}  // namespace

// --- Steps shared by the tools ---------------------------------------------------------------

void ClearPressFlags(TForm1& f) {
  // Only flags change here: nothing is repainted, and the last pointer position and the undo flags
  // stay as they are.
  f.Dragged = f.GroupDragged = f.MouseIsDown = f.Toggled = f.RubberBand = false;
  f.DragRectShown = false;
}

bool PressReachesTool(TForm1& f, TMouseButton button, int x, int y) {
  if (button == TMouseButton::kMiddle) {
    f.Bn_ZoomClick();
    // The press point is stored although the tool gets no press, because MovePageWithMiddleButton
    // measures its first step from it.
    f.LastX = x;
    f.LastY = y;
    return false;
  }
  // The recording of the drawing begins with the first press.
  MediaServices().StartDrawingRecording();
  // The keys go to the paper again; the buttons of a paste are hidden.
  f.KeyTarget = 0;
  f.View().FocusEdit1();
  if (f.AsBackShown || f.CreateMovShown) {
    f.AsBackShown = f.CreateMovShown = false;
    f.View().PasteButtonsChanged();
  }
  f.GroupDragged = false;
  // The flag swallows one press and is cleared, so the following press reaches the tool again.
  if (f.DblClickPending) {
    f.DblClickPending = false;
    return false;
  }
  if (f.PagePlaying.StopIfRunning()) return false;
  return true;
}

bool MovePageWithMiddleButton(TForm1& f, TShiftState shift, int x, int y) {
  if (!shift.middle) return false;
  if (!f.PageUndoTaken) {
    f.PageUndoTaken = true;
    f.Doc.SavePageUndoSnapshot();
  }
  // Moves by the step since the last call: x going 100, 104, 109 moves the page by 4 and then 5.
  // The result is true even for a step of zero, so the caller does nothing more while the button
  // is held.
  if (x != f.LastX || y != f.LastY) f.MovePageBy(x - f.LastX, y - f.LastY);
  f.InvalidatePageCache();
  f.RenderPage();
  f.ToolMode = kToolSelect;
  f.LastX = x;
  f.LastY = y;
  return true;
}

void ReleaseDrawnOrSelected(TForm1& f, TMouseButton button, int x, int y) {
  // DrawArmed decides here, not ToolMode, so an element being drawn is finished whichever tool
  // receives the release.
  if (f.DrawArmed)
    ReleaseDrawnElement(f, button, x, y);
  else
    SelectRelease(f, button, x, y);
}

void SelectPress(TForm1& f, TMouseButton button, TShiftState shift, int x, int y) {
  f.RubberBand = false;
  f.MouseIsDown = true;
  f.Dragged = false;
  f.LastX = x;
  f.LastY = y;
  // Counted before the press changes the selection; SelectRelease compares against it.
  f.PressSelectedCount = f.SelectedCount();
  // With the zoom tool the press only records its start; the selection is left alone and the
  // release does the zooming.
  if (f.ToolMode == kToolZoom) return;
  if (button == TMouseButton::kRight) {
    // A right press on a shape in state 2 edits its points instead of opening the menu. The undo
    // step comes before the change.
    if (f.FirstShapeSelectState(x, y) == 2) {
      f.PushLayerUndo();
      f.AddOrRemovePoint(x, y);
      f.CornerButtonEnabled = f.CanToggleCorners();
      f.EditedSomething = true;
      return;
    }
    // The button state is cleared before the menu opens, so later moves are hovering and not a
    // drag. PaperMenuCommandRan is lowered too, so that afterwards it can speak only for this
    // menu. Without a command the press goes on below like a left one.
    f.MouseIsDown = false;
    f.Dragged = false;
    f.PaperMenuCommandRan = false;
    f.View().PaperMenu();
    // A command chosen in the menu has done its work: the press that opened
    // the menu must not undo it (drop the selection "全选" made …).
    if (f.PaperMenuCommandRan) return;
  }
  if (f.IsOnDirectionCaption(x, y)) {
    CharacterToolServices().ChangeBodyDirection(x, y);
    return;
  }
  // A figure in joint editing takes the press wherever it falls; otherwise a press off the
  // selection drops it.
  if (IsHover(f.HoverCode, THoverCode::kInPointEditing) || IsEditStateHover(f.HoverCode)) {
    if (FigureJointEditing(f) || f.IsOnSelection(x, y))
      f.StartPointEdit(x, y);
    else
      f.DropSelection();
    return;
  }
  // Tested before Ctrl and Shift, so on a handle these keys go to StartEdit and do not toggle the
  // selection.
  if (f.HoverCode > 0) {
    f.StartEdit(x, y, shift);
    return;
  }
  if (shift.CtrlOrShift()) {
    f.ToggleSelectAt(x, y);
    f.UpdateSelectionPanels();
    f.Toggled = true;
    return;
  }
  // With nothing selected, the press selects what it hits, so one gesture can both select and drag
  // it.
  if (f.SelectedCount() == 0) f.SelectLayerAt(x, y);
  if (f.IsOnSelection(x, y)) {
    f.UpdateSelectionPanels();
  } else {
    f.DropSelection();
    // An empty document has nothing to catch, so no selecting box is started.
    if (!f.IsDocumentEmpty()) f.RubberBand = true;
  }
}

void SelectMove(TForm1& f, TShiftState shift, int x, int y) {
  if (MovePageWithMiddleButton(f, shift, x, y)) return;
  if (!f.MouseIsDown) {
    Hover(f, x, y);
    return;
  }
  if (f.RubberBand) {
    // Both sides must exceed 10 pixels: from (50, 50) to (70, 58) gives 20 and 8 and selects
    // nothing. LastX and LastY are not updated here, so they stay the fixed corner of the box.
    if (std::abs(x - f.LastX) > 10 && std::abs(y - f.LastY) > 10)
      f.SelectInRect(f.LastX, f.LastY, x, y);
    return;
  }
  if (IsLocateLine(f.HoverCode) && !f.M_locateline_hide) {
    // Without the left button the line is let go; the cleared code keeps later moves and the
    // release from naming it.
    if (shift.left)
      f.DragLocateLine(f.HoverCode, x, y);
    else
      f.HoverCode = HoverValue(THoverCode::kNothing);
    return;
  }
  DragSelection(f, shift, x, y);
}

int SelectOrDrawCursor(const TForm1& f) {
  // What lies under the pointer is not considered here; Hover refines the cursor at the next move.
  return f.DrawArmed ? TForm1::kCursorCross : TForm1::kCursorDefault;
}

// --- The select tool -----------------------------------------------------------------------------

void TSelectTool::Press(TForm1& f, TMouseButton button, TShiftState shift, int x, int y) {
  if (PressReachesTool(f, button, x, y)) SelectPress(f, button, shift, x, y);
}

void TSelectTool::Move(TForm1& f, TShiftState shift, int x, int y) { SelectMove(f, shift, x, y); }

void TSelectTool::Release(TForm1& f, TMouseButton button, TShiftState, int x, int y) {
  ReleaseDrawnOrSelected(f, button, x, y);
}

int TSelectTool::Cursor(const TForm1& f) const { return SelectOrDrawCursor(f); }

// --- The zoom tool: clicks zoom in (left) and out (right), drags move the page ---------------

void TZoomTool::Press(TForm1& f, TMouseButton button, TShiftState shift, int x, int y) {
  if (!PressReachesTool(f, button, x, y)) return;
  if (f.DrawArmed) {
    // A drawing tool armed while zooming: its drag as ever.
    f.RubberBand = false;
    f.MouseIsDown = true;
    f.LastX = x;
    f.LastY = y;
    return;
  }
  SelectPress(f, button, shift, x, y);
}

void TZoomTool::Move(TForm1& f, TShiftState shift, int x, int y) {
  if (MovePageWithMiddleButton(f, shift, x, y)) return;
  // The page is saved at the first move, even without a button, so the snapshot is there before a
  // drag shifts anything.
  if (!f.ZoomUndoTaken) {
    f.ZoomUndoTaken = true;
    f.Doc.SavePageUndoSnapshot();
  }
  if (f.MouseIsDown) {
    // The same limit as in DragSelection; beyond it the release no longer counts as a zoom click.
    if (std::abs(x - f.DownX) > 3 || std::abs(y - f.DownY) > 3) f.Dragged = true;
    if (x != f.LastX || y != f.LastY) f.MovePageBy(x - f.LastX, y - f.LastY);
    f.InvalidatePageCache();
    f.RenderPage();
  }
  SetCursor(f, 112);
  f.LastX = x;
  f.LastY = y;
}

void TZoomTool::Release(TForm1& f, TMouseButton button, TShiftState, int x, int y) {
  // A click without a drag reaches ZoomToolClick by way of SelectRelease.
  ReleaseDrawnOrSelected(f, button, x, y);
}

int TZoomTool::Cursor(const TForm1&) const { return 112; }  // ZOOMOUT

}  // namespace hlxk
