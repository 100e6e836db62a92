// One tool of the paper.  The main window's mouse handlers do the steps
// every press, move and release takes (the tutor, running programs,
// waiting statements, the press point) and then hand the event to the
// armed tool: the one registered for TForm1::ToolMode in the window's
// TCanvasTools (editor/canvas_tools/canvas_tools.h).  A tool works on the
// window's model it is handed; it keeps no pointer to it.
#pragma once

#include "platform/canvas.h"
#include "platform/input_events.h"

namespace hlxk {

class TForm1;

class TCanvasTool {
 public:
  virtual ~TCanvasTool() = default;
  // A press on the paper (paper coordinates).
  virtual void Press(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) = 0;
  // A move over the paper, with or without a button held (shift says
  // which): the drag of the tool or its hover.
  virtual void Move(TForm1& form, TShiftState shift, int x, int y) = 0;
  // The release of the button of a press.
  virtual void Release(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) = 0;
  // The paper's cursor while the tool is armed.
  virtual int Cursor(const TForm1& form) const = 0;
  // What the tool draws over the rendered page (picture) or into the
  // paper's bitmap; most tools draw nothing there.
  virtual void DrawOverlay(TForm1&, TBitmap&) {}
};

}  // namespace hlxk
