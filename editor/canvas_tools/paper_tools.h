// The paper's tool classes the registry makes (editor/canvas_tools/
// canvas_tools.cpp), and the steps several of them share.  Only the files
// of this folder include it.
#pragma once

#include "editor/canvas_tools/canvas_tools.h"

namespace hlxk {

// --- Steps shared by the tools -------------------------------------------------------------

// The first steps of a press of the tools that work on the page: the
// middle button switches the zoom tool; the drawing recording begins, the
// keys go to the paper again, the paste buttons hide, a pending double
// click and a running playback take the press.  False when the press was
// taken.
bool PressReachesTool(TForm1& form, TMouseButton button, int x, int y);
// A move with the middle button held moves the page (one page undo
// snapshot per press) and leaves the armed tool; false without it.
bool MovePageWithMiddleButton(TForm1& form, TShiftState shift, int x, int y);
// The pointer's press flags cleared at the end of a release.
void ClearPressFlags(TForm1& form);
// The release of an armed drawing tool: the element of its kind over the
// dragged box (a right release of most kinds puts the tool down).
void ReleaseDrawnElement(TForm1& form, TMouseButton button, int x, int y);
// The release of the tools that end like the select tool: an armed
// drawing tool makes its element, otherwise the selection's release.
void ReleaseDrawnOrSelected(TForm1& form, TMouseButton button, int x, int y);
// The select tool's press and move, also for the drawing tools while
// they are not dragging.
void SelectPress(TForm1& form, TMouseButton button, TShiftState shift, int x, int y);
void SelectMove(TForm1& form, TShiftState shift, int x, int y);
// The cursor of the select and the drawing tools.
int SelectOrDrawCursor(const TForm1& form);

// --- The tools -------------------------------------------------------------------------------

class TSelectTool : public TCanvasTool {
 public:
  void Press(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  void Move(TForm1& form, TShiftState shift, int x, int y) override;
  void Release(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  int Cursor(const TForm1& form) const override;
};

class TZoomTool : public TCanvasTool {
 public:
  void Press(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  void Move(TForm1& form, TShiftState shift, int x, int y) override;
  void Release(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  int Cursor(const TForm1& form) const override;
};

class TSprayTool : public TCanvasTool {
 public:
  void Press(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  void Move(TForm1& form, TShiftState shift, int x, int y) override;
  void Release(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  int Cursor(const TForm1& form) const override;
};

class TPointEntryTool : public TCanvasTool {
 public:
  void Press(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  void Move(TForm1& form, TShiftState shift, int x, int y) override;
  void Release(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  int Cursor(const TForm1& form) const override;
  void DrawOverlay(TForm1& form, TBitmap& picture) override;
};

class TColourSuckerTool : public TCanvasTool {
 public:
  void Press(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  void Move(TForm1& form, TShiftState shift, int x, int y) override;
  void Release(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  int Cursor(const TForm1& form) const override;
};

class TColourReplaceTool : public TCanvasTool {
 public:
  void Press(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  void Move(TForm1& form, TShiftState shift, int x, int y) override;
  void Release(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  int Cursor(const TForm1& form) const override;
};

class TRubberTool : public TCanvasTool {
 public:
  void Press(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  void Move(TForm1& form, TShiftState shift, int x, int y) override;
  void Release(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  int Cursor(const TForm1& form) const override;
};

// Lift-and-drop and paste-as-tool: every left press drops a copy of the
// held material where the pointer is.
class TDropHeldTool : public TCanvasTool {
 public:
  void Press(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  void Move(TForm1& form, TShiftState shift, int x, int y) override;
  void Release(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  int Cursor(const TForm1& form) const override;
};

// A dragged area filled with copies of the held material.
class TFillAreaWithHeldTool : public TCanvasTool {
 public:
  void Press(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  void Move(TForm1& form, TShiftState shift, int x, int y) override;
  void Release(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  int Cursor(const TForm1& form) const override;
};

class TDetailRepairTool : public TCanvasTool {
 public:
  void Press(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  void Move(TForm1& form, TShiftState shift, int x, int y) override;
  void Release(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  int Cursor(const TForm1& form) const override;
  void DrawOverlay(TForm1& form, TBitmap& picture) override;
};

class TFreeBendTool : public TCanvasTool {
 public:
  void Press(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  void Move(TForm1& form, TShiftState shift, int x, int y) override;
  void Release(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  int Cursor(const TForm1& form) const override;
  void DrawOverlay(TForm1& form, TBitmap& picture) override;
};

class TRegionFrameTool : public TCanvasTool {
 public:
  void Press(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  void Move(TForm1& form, TShiftState shift, int x, int y) override;
  void Release(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  int Cursor(const TForm1& form) const override;
  void DrawOverlay(TForm1& form, TBitmap& picture) override;
};

class TCropFrameTool : public TCanvasTool {
 public:
  void Press(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  void Move(TForm1& form, TShiftState shift, int x, int y) override;
  void Release(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  int Cursor(const TForm1& form) const override;
  void DrawOverlay(TForm1& form, TBitmap& picture) override;
};

// While the layer-layout dialog is open the paper ignores the mouse.
class TLayerLayoutOpenTool : public TCanvasTool {
 public:
  void Press(TForm1&, TMouseButton, TShiftState, int, int) override {}
  void Move(TForm1&, TShiftState, int, int) override {}
  void Release(TForm1&, TMouseButton, TShiftState, int, int) override {}
  int Cursor(const TForm1& form) const override;
};

class TDragStretchTool : public TCanvasTool {
 public:
  void Press(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  void Move(TForm1& form, TShiftState shift, int x, int y) override;
  void Release(TForm1& form, TMouseButton button, TShiftState shift, int x, int y) override;
  int Cursor(const TForm1& form) const override;
};

}  // namespace hlxk
