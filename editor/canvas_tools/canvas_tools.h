// The paper's tools, one class each, and the registry that arms them by
// the named tool mode (editor/tool_modes.h).  The main window's canvas
// input owns one TCanvasTools (TForm1::CanvasTools); the mouse handlers,
// the cursor and the overlay renderer ask it for the armed tool.
//
//   select          selecting, moving, handles, point editing, locate lines
//   draw            an armed drawing tool: holds the shape kind it draws
//   spray           the spray: a drawing tool that stays armed
//   point entry     points of a line or area, or a free stroke
//   colour sucker, colour replace, rubber, zoom
//   drop held, fill area with held   lift-and-drop and paste-as-tool
//   detail repair, free bend, region frame, crop frame   the lens and frames
//   drag stretch    dragging the selected points
//   layer layout open   presses are ignored while the dialog is open
#pragma once

#include <map>
#include <memory>

#include "editor/canvas_tools/canvas_tool.h"

namespace hlxk {

// The drawing tool armed by a drawing button: the next drag draws an
// element of its kind (TShapeKind); a left press with the line, area or
// stripe kinds enters points instead.
class TDrawTool : public TCanvasTool {
 public:
  void Press(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  void Move(TForm1& form, TShiftState shift, int x, int y) override;
  void Release(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  int Cursor(const TForm1& form) const override;
  int Kind() const { return kind_; }
  void SetKind(int kind) { kind_ = kind; }

 private:
  int kind_ = 0;
};

class TCanvasTools {
 public:
  TCanvasTools();
  ~TCanvasTools();
  TCanvasTools(const TCanvasTools&) = delete;
  TCanvasTools& operator=(const TCanvasTools&) = delete;

  // The tool for the form's ToolMode.  The select mode, the draw mode and
  // a mode without a tool of its own give the drawing tool while a drawing
  // tool is armed (TForm1::DrawArmed) and the select tool otherwise.
  TCanvasTool& Armed(const TForm1& form);
  const TCanvasTool& Armed(const TForm1& form) const;
  // The tool registered for a named mode; nullptr for another number.
  TCanvasTool* ForMode(int mode) const;
  TDrawTool& Draw() { return *draw_; }
  const TDrawTool& Draw() const { return *draw_; }

 private:
  std::map<int, std::unique_ptr<TCanvasTool>> tools_;
  TDrawTool* draw_ = nullptr;
  TCanvasTool* select_ = nullptr;
};

}  // namespace hlxk
