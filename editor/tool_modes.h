// The paper's tool modes (TForm1::ToolMode, also kept in TDocument::ToolMode).
// Each mode has its tool class (editor/canvas_tools/canvas_tools.h).  While
// a drawing button's tool is armed (TForm1::DrawArmed) the mode is
// kToolDraw and the drawing tool holds the shape kind it draws
// (TForm1::ArmShapeKind); the spray keeps its own mode.  The numbers are
// the ones the program always used and never change.
#pragma once

namespace hlxk {

enum TToolMode : int {
  kToolSelect = 0,              // selecting, moving and editing elements
  kToolColourSucker = 1000,     // picking a colour from the paper
  kToolZoom = 1001,             // zooming in and out by clicks and drags
  kToolDraw = 1002,             // an armed drawing tool: the next drag draws its kind
  kToolColourReplace = 1313,    // painting the current colour over a colour
  kToolPointEntry = 1515,       // entering points or a free stroke of a shape
  kToolRubber = 1616,           // rubbing out
  kToolDropHeld = 2020,         // dropping copies of the lifted element
  kToolFillAreaWithHeld = 2021,  // filling a dragged area with copies of it
  kToolDetailRepair = 2345,     // the detail repair window
  kToolFreeBend = 2346,         // the free-bend circle
  kToolRegionFrame = 2347,      // the region frame of a page motion
  kToolLayerLayoutOpen = 2348,  // the layer-layout dialog is open: presses are ignored
  kToolCropFrame = 2349,        // the crop frame
  kToolDragStretch = 12345,     // dragging selected points to stretch
  kToolSpray = 99999,           // the spray (stays armed after each drag; draws random dots)
};

}  // namespace hlxk
