// The page's share of the canvas mouse steps: each hands the call to the
// current layer, or answers false (does nothing) without one.
#include "document/page.h"

namespace hlxk {

// Sends each mouse step to the current layer in the caller's own coordinates, with no conversion
// here. The page keeps no drag state in these methods, so a press, its drag steps and the commit
// reach the same layer only while the current layer stays the same. A false answer may also mean
// that there is no current layer.
bool TP::MoveSelectionBy(double dx, double dy) {
  TL* layer = Current();
  return layer != nullptr && layer->MoveSelectionBy(dx, dy);
}

bool TP::DragHandle(int x, int y, int handle, bool keep_aspect) {
  TL* layer = Current();
  return layer != nullptr && layer->DragHandle(x, y, handle, keep_aspect);
}

bool TP::DragVertices(int x, int y, int dx, int dy) {
  TL* layer = Current();
  return layer != nullptr && layer->DragVertices(x, y, dx, dy);
}

bool TP::DragStep(int x, int y, int dx, int dy) {
  TL* layer = Current();
  return layer != nullptr && layer->DragStep(x, y, dx, dy);
}

void TP::PressForTransform(int x, int y, bool shift, bool ctrl, bool alt) {
  if (TL* layer = Current()) layer->PressForTransform(x, y, shift, ctrl, alt);
}

// The layer's method has another name: this press goes to PressForShapes, while PressForTransform
// handles the other kind.
void TP::StartPointEdit(int x, int y) {
  if (TL* layer = Current()) layer->PressForShapes(x, y);
}

void TP::CommitVertexDrag() {
  if (TL* layer = Current()) layer->CommitVertexDrag();
}

bool TP::FinishEditCurrent() {
  TL* layer = Current();
  return layer != nullptr && layer->FinishEditCurrent();
}

// Separate from FinishEditCurrent because the layer has two ways to end an edit; the page only
// picks one.
bool TP::FinishEditCurrentKeepBox() {
  TL* layer = Current();
  return layer != nullptr && layer->FinishEditCurrentKeepBox();
}

bool TP::RebaseCurrent() {
  TL* layer = Current();
  return layer != nullptr && layer->RebaseCurrent();
}

bool TP::SetPenColour(int colour) {
  TL* layer = Current();
  return layer != nullptr && layer->SetPenColour(colour);
}

bool TP::CommitPendingShapes(int x, int y) {
  TL* layer = Current();
  return layer != nullptr && layer->CommitPendingShapes(x, y);
}

bool TP::SelectedFigurePartAt(int x, int y) {
  TL* layer = Current();
  return layer != nullptr && layer->SelectedFigurePartAt(x, y);
}

}  // namespace hlxk
