// The paper's tool modes (TForm1::ToolMode, also kept in TDocument::ToolMode).
// While a drawing tool is armed (TForm1::DrawArmed) the tool mode holds the
// kind of the shape the tool draws instead (2 rectangle, 81 point shape …);
// the modes below are the paper's own tools.  The values are the stored
// ones and never change.
#pragma once

namespace hlxk {

enum TToolMode : int {
  kToolSelect = 0,              // selecting, moving and editing elements
  kToolColourSucker = 1000,     // picking a colour from the paper
  kToolZoom = 1001,             // zooming in and out by clicks and drags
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
  kToolSpray = 99999,           // the spray (stays armed after each drag)
  kToolFlowBox = 3000,          // armed: the next drag draws a flow box
  kToolFlowArrow = 3100,        // armed: the next drag draws a flow arrow
  kToolTable = 10101,           // armed: the next drag draws a table
};

}  // namespace hlxk
