// A press on an element panel's button becomes a command: the panel's
// handler compares the pressed button's hint with its known hints, and the
// first match decides which named command goes down the document tree
// (page → current layer → groups → shapes), to the skeleton part editor, or
// which main-window operation runs.  The handlers work on a
// TPanelCommandTarget, the main window's side of the presses; TForm1 gives
// its own (TForm1::PanelTarget, element_panel_target.cpp), tests a recording
// one.
#pragma once

#include "editor/element_panels.h"
#include "platform/gbk.h"
#include "platform/input_events.h"

namespace hlxk {

// Main-window operations of other tools that panel buttons start.
enum class TPanelOperation : int {
  kFreeBendSwitch,      // the free-bend circle on or off
  kShowLightSetPanel,   // the gradient-type strip Pn_Light_set
  kTextureDialog,       // the texture dialog of the selection
  kAddLightLayer,       // 涂一亮层 / 涂一暗层 (light and dark layers)
  kAddDarkLayer,
  kBringToFront,        // element order
  kSendToBack,
  kCopyFigureElement,   // the selected figure part's element to the clipboard
  kPasteFigureElement,  // the clipboard's element onto the figure
  kShowPersonPanel,     // the person panel PnMan
  kMotionDemo,          // the figure's motion demonstration
  kBrighten,            // the colour panel's brighten / darken step
  kDarken,
  kRepairPrevious,      // the detail-repair list: previous / next element
  kRepairNext,
  kRepairRegion,        // argument: the region operation 0 … 8
  kRepairEdit,          // the repaired detail in the face drawing dialog
  kZoomOriginal,        // the zoom tool's sizes
  kZoomPreviousPage,
  kZoomNextPage,
  kZoomRatio,           // argument: percent 10 … 90
  kShowZoomRatio,
  kTracePicture,        // the picture commands
  kPictureTransparent,
  kPictureCut,
  kPictureCopy,
  kPictureSaveAs,
  kPutRandomSize,       // argument 1 on, 0 off: the put-down options
  kPutRandomAngle,
  kPutRandomLight,
  kPutColourMelt,
  kDotWidth,            // argument: the point-entry tool's dot width
  kDotSmoothEdges,      // argument 0 or 1
  kKeepTransparency,    // argument: the transparency value just applied
};

class TPanelCommandTarget {
 public:
  virtual ~TPanelCommandTarget() = default;
  // The tutorial recorder takes the press (the caller then does nothing) /
  // waits for a target (the mouse-down handlers then do nothing).
  virtual bool TutorialTakes(TElementPanel panel, const AnsiString& hint) = 0;
  virtual bool AwaitingTutorialTarget() = 0;
  virtual void PushLayerUndo() = 0;
  // TForm1::RouteNamedCommand (name, arguments, target code).
  virtual void Route(const AnsiString& name, const AnsiString& args, int code) = 0;
  // TForm1::PageCommand (a page edit command; the page's cache goes stale).
  virtual void PageCommand(const AnsiString& command) = 0;
  virtual void Redraw() = 0;
  virtual void DropSelection() = 0;
  virtual void UpdatePanels() = 0;
  // The shared command result text of the last command.
  virtual AnsiString CommandAnswer() = 0;
  virtual void FloatMessage(const AnsiString& text) = 0;
  virtual void FloatAtCursor(int dx, int dy, const AnsiString& text) = 0;
  virtual void FootHint(const AnsiString& text) = 0;
  // The small angle box at the mouse: the number typed, 0 when cancelled.
  virtual int AskAngle(const AnsiString& prompt, int def) = 0;
  // A panel menu (Shadow_Menu, Skeleton_sel_Menu …) at the cursor + (2, 2).
  virtual void PopupMenu(const AnsiString& menu, int tag) = 0;
  virtual int ToolMode() = 0;
  virtual void SetToolMode(int mode) = 0;
  // The colour-replace cursor in the current colour.
  virtual void DrawReplaceColourCursor() = 0;
  virtual int CurColour() = 0;
  virtual int BorderColour() = 0;
  // The repaired shape of the detail-repair tool is a figure (kind 2222);
  // the selected figure's joint (-1 none).
  virtual bool RepairingFigure() = 0;
  virtual int SelectedFigureJoint() = 0;
  // A toggle button of PnGetPut or PnDot pressed.
  virtual void PressToggle(TElementPanel panel, int button) = 0;
  virtual void Run(TPanelOperation operation, int argument) = 0;
};

// The panels' event handlers: a click (the left button released over the
// button), a press of any mouse button, the mouse moving over the button.
void ElementPanelClick(TPanelCommandTarget& target, TElementPanel panel, int button);
void ElementPanelDown(TPanelCommandTarget& target, TElementPanel panel, int button,
                      TMouseButton mouse);
void ElementPanelMove(TPanelCommandTarget& target, TElementPanel panel, int button);
// The part-name boxes: PnLight's and PnLine1's (the shapes take the name and
// the group is hidden) and PnG1's (every shape of the group takes it).
void ShapePartNameChanged(TPanelCommandTarget& target, const AnsiString& name);
void GroupPartNameChanged(TPanelCommandTarget& target, const AnsiString& name);

}  // namespace hlxk
