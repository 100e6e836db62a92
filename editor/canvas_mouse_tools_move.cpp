// The canvas mouse handlers of TForm1, the move: a waiting input statement
// and running programs first, the pointer's coordinates, the dragged
// rectangle of an armed drawing tool, then the armed tool
// (editor/canvas_tools/).
#include "editor/block_editor_services.h"
#include "editor/canvas_tools/canvas_tools.h"
#include "editor/main_window_model.h"
#include "editor/program_event_router.h"
#include "editor/program_input.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/input_events.h"

namespace hlxk {

namespace {

// The pointer's coordinates, in the footer and in the block editor; they
// stay as they were while a block or Python-like program takes the moves.
void ShowPointerCoordinates(TForm1& f, int x, int y) {
  const TEventLanguage language = EventLanguage();
  if (language != TEventLanguage::kNone && language != TEventLanguage::kCLike) return;
  f.CoordinatesText = IntToText(x) + "," + IntToText(y);
  BlockEditorServices().ShowPointerCoordinates(x, y);
}

// A drag of an armed drawing tool shows the dragged rectangle.  The
// straight line follows the pointer with the line itself instead (the
// point-entry tool's move).
bool ShowDrawingDrag(TForm1& f, int x, int y) {
  if (!f.DrawArmed || !f.MouseIsDown || f.DraggingStraightLine()) return false;
  f.DrawDragRectangle(f.LastX, f.LastY, x, y);
  return true;
}

}  // namespace

void TForm1::PaperMouseMove(TShiftState shift, int x, int y) {
  if (Cover.StartCoverPlaying) return;
  if (WaitingForInput) {
    RecordMouseInput(kInputMove, x, y);
    return;
  }
  ShowPointerCoordinates(*this, x, y);
  if (RouteProgramMouseMove(shift, x, y) != TEventLanguage::kNone) return;
  if (ShowDrawingDrag(*this, x, y)) return;
  CanvasTools.Armed(*this).Move(*this, shift, x, y);
}

}  // namespace hlxk
