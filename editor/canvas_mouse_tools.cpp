// The canvas mouse handlers of TForm1, the press: the steps every press
// takes (the tutor, the start cover, running programs and waiting
// statements), then the armed tool (editor/canvas_tools/).
#include "document/layer.h"
#include "document/page.h"
#include "editor/figure_page_checks.h"
#include "editor/block_editor_services.h"
#include "editor/canvas_tools/canvas_tools.h"
#include "editor/main_window_model.h"
#include "editor/media_services.h"
#include "editor/program_event_router.h"
#include "editor/program_input.h"
#include "editor/tutorial_services.h"
#include "foundation/program_switches.h"
#include "platform/input_events.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

using namespace hlxk::literals;

void TForm1::StopStartSound() {
  if (!StartSoundOwed) return;
  StartSoundOwed = false;
  MediaServices().StopStartSound();
}

namespace {

// A motion preview on the paper ends at a press, which does nothing else.
bool EndMotionPreviewAtPress(TForm1& f) {
  if (!f.MotionPreview.Playing()) return false;
  f.MotionPreview.Stop();
  return true;
}

// A tracing layer takes no new elements: the armed drawing tool is put
// down with a message.
void RefuseDrawingOnTracingLayer(TForm1& f) {
  if (!f.DrawArmed) return;
  TP* page = f.CurrentPage();
  if (page != nullptr) page->ParseRawText();
  if (CurrentLayerIsTracing(page)) {
    f.ShowFootMessage("描摹图层，不能添加"_gbk);
    f.DrawArmed = false;
  }
}

// The start cover takes presses; a click a dialog asked to swallow ends
// there.
bool SwallowPress(TForm1& f) {
  if (f.Cover.StartCoverPlaying) return true;
  if (!SwallowNextClick) return false;
  SwallowNextClick = false;
  f.UpdateSelectionPanels();
  return true;
}

// The start sound stops, the pinned strip hides; the programming
// workspace shows its block editor window first, and a program's picture
// on the paper (a text run's last frame, the block editor's video
// preview) ends.  True when the press ends there.
bool LeaveStartAndPrograms(TForm1& f) {
  f.StopStartSound();
  f.View().HidePinnedStrip();
  if (BlockEditorServices().ShowForWorkspace()) return true;
  return f.EndProgramPreview();
}

void TakePressPoint(TForm1& f, TMouseButton button, int x, int y) {
  f.DragRectShown = false;
  f.DownX = f.LastX = x;
  f.DownY = f.LastY = y;
  f.DownButton = button;
  f.Dragged = false;
  if (f.RunContext().StopOnClick) f.RunContext().StopRequested = true;
}

// The block editor takes points from the paper while it is not running;
// a running block program stops and the press goes on.
bool TakePointForBlockEditor(TForm1& f, int x, int y) {
  if (PointTaking < 1 || PointTaking > 99) return false;
  if (f.TutorWaitMessage()) return true;
  if (!BlockEditorServices().Running()) {
    BlockEditorServices().LeaveTeacherMode();
    f.AddPickedPoint(x, y, false);
    BlockEditorServices().TakePaperPoint(x, y);
    return true;
  }
  BlockEditorServices().Stop();
  return false;
}

// A waiting input statement, the block editor's point taking and the
// running programs that handle canvas events take the press first.
bool PressGoesToProgram(TForm1& f, TMouseButton button, TShiftState shift, int x, int y) {
  TRunContext& run = f.RunContext();
  if (run.WaitingForInput) {
    RecordMouseInput(run, button == TMouseButton::kRight ? kInputRightPress : kInputLeftPress, x, y);
    return true;
  }
  if (TakePointForBlockEditor(f, x, y)) return true;
  return RouteProgramMouseDown(run, button, shift, x, y) != TEventLanguage::kNone;
}

// The lesson window opens at this click.
bool OpenLessonsAtPress(TForm1& f) {
  if (!f.LessonsOnNextClick) return false;
  f.LessonsOnNextClick = false;
  // The tutorial's end placard goes.
  f.RenderPage();
  TutorialServices().OpenLessons();
  return true;
}

}  // namespace

void TForm1::PaperMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (EndMotionPreviewAtPress(*this)) return;
  // The tutorial editor waits for a target click.
  if (TutorialServices().TargetClick(x, y)) return;
  RefuseDrawingOnTracingLayer(*this);
  if (SwallowPress(*this) || LeaveStartAndPrograms(*this)) return;
  TakePressPoint(*this, button, x, y);
  if (PressGoesToProgram(*this, button, shift, x, y) || OpenLessonsAtPress(*this)) return;
  UndoPushed = EditedSomething = PageUndoTaken = false;
  CanvasTools.Armed(*this).Press(*this, button, shift, x, y);
}

void TForm1::ArmShapeKind(int kind) {
  // The spray draws random dots in a mode of its own.
  if (kind == TShapeKind::kRandomDots) {
    ToolMode = kToolSpray;
    return;
  }
  ToolMode = kToolDraw;
  CanvasTools.Draw().SetKind(kind);
}

int TForm1::ArmedShapeKind() const {
  // Another mode with a drawing tool armed draws the kind of its own
  // number, as the select mode draws areas (kind 0).
  return ToolMode == kToolDraw ? CanvasTools.Draw().Kind() : ToolMode;
}

}  // namespace hlxk
