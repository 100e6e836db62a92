// The page's click selection, handles, point editing and selection queries:
// each hands the call to the current layer and answers what it answers, or
// the stated default when the page has no current layer.
#include "document/page.h"

namespace hlxk {

void TP::ClickSelect(int x, int y, int select_mode, bool skip) {
  if (TL* layer = Current()) layer->ClickSelect(x, y, select_mode, skip);
}

bool TP::LeaveVertexMode() {
  TL* layer = Current();
  return layer != nullptr && layer->LeaveVertexMode();
}

bool TP::DeselectCurrentLayer() {
  TL* layer = Current();
  return layer != nullptr && layer->Deselect();
}

bool TP::DeselectAll() {
  bool any = false;
  for (int i = 0; i < LayerCount; ++i)
    if (Layer(i)->Deselect()) any = true;
  return any;
}

bool TP::PointOnSelection(int x, int y) {
  TL* layer = Current();
  return layer != nullptr && layer->PointOnSelection(x, y);
}

int TP::HandleAt(int x, int y) {
  TL* layer = Current();
  return layer != nullptr ? layer->HandleAt(x, y) : -1;
}

bool TP::ClickPoints(int x, int y, bool* point_changed) {
  TL* layer = Current();
  return layer != nullptr && layer->ClickPoints(x, y, point_changed);
}

int TP::FirstShapeSelectState() const {
  const TL* layer = Current();
  return layer != nullptr ? layer->FirstShapeSelectState() : 0;
}

bool TP::SetBrushColour(int colour) {
  TL* layer = Current();
  return layer != nullptr && layer->SetBrushColour(colour);
}

bool TP::ToggleSelectAt(int x, int y) {
  TL* layer = Current();
  return layer != nullptr && layer->ToggleSelectAt(x, y);
}

bool TP::SelectInRect(int x1, int y1, int x2, int y2) {
  TL* layer = Current();
  return layer != nullptr && layer->SelectInRect(x1, y1, x2, y2);
}

int TP::SelectAll() {
  TL* layer = Current();
  return layer != nullptr ? layer->SelectAll() : 0;
}

int TP::SelectedShapeKind() const {
  const TL* layer = Current();
  return layer != nullptr ? layer->SelectedShapeKind() : -1;
}

int TP::SelectedShapeMode() const {
  const TL* layer = Current();
  return layer != nullptr ? layer->SelectedShapeMode() : -1;
}

int TP::SelectedColour() {
  TL* layer = Current();
  return layer != nullptr ? layer->SelectedColour() : 0;
}

AnsiString TP::SelectedTextBoxText() const {
  const TL* layer = Current();
  return layer != nullptr ? layer->SelectedTextBoxText() : AnsiString{};
}

int TP::SelectedShapeCount() const {
  const TL* layer = Current();
  return layer != nullptr ? layer->SelectedShapeCount() : 0;
}

bool TP::HasSelection() const {
  const TL* layer = Current();
  return layer != nullptr && layer->HasSelection();
}

int TP::SelectedGroupCount() const {
  const TL* layer = Current();
  return layer != nullptr ? layer->SelectedGroupCount() : 0;
}

int TP::SelectedShapeTotal() const {
  const TL* layer = Current();
  return layer != nullptr ? layer->SelectedShapeTotal() : 0;
}

std::pair<int, int> TP::SelectedColours() {
  std::pair<int, int> colours{0, kWhite};
  if (TL* layer = Current()) layer->SelectedColours(colours.first, colours.second);
  return colours;
}

void TP::SelectNext() {
  if (TL* layer = Current()) layer->SelectNext();
}

void TP::SelectPrevious() {
  if (TL* layer = Current()) layer->SelectPrevious();
}

void TP::EditOnlySelected() {
  if (TL* layer = Current()) layer->EditOnlySelected();
}

int TP::SelectedEditMode() {
  TL* layer = Current();
  return layer != nullptr ? layer->SelectedEditMode() : 0;
}

int TP::SelectShapesInEllipse(int cx, int cy, int rx, int ry) {
  TL* layer = Current();
  return layer != nullptr ? layer->SelectShapesInEllipse(cx, cy, rx, ry) : -1;
}

bool TP::MoveSelectedShapesBy(double dx, double dy) {
  TL* layer = Current();
  return layer != nullptr && layer->MoveSelectedShapesBy(dx, dy);
}

bool TP::DragSelectedShapes(int ex, int ey, int rx, int ry, double dx, double dy) {
  TL* layer = Current();
  return layer != nullptr && layer->DragSelectedShapes(ex, ey, rx, ry, dx, dy);
}

bool TP::PrepareRegionDrag(int ex, int ey, int rx, int ry) {
  TL* layer = Current();
  return layer != nullptr && layer->PrepareRegionDrag(ex, ey, rx, ry);
}

void TP::SelectFigureGroups() {
  if (TL* layer = Current()) layer->SelectFigureGroups();
}

void TP::ToggleSelectedSkin() {
  TL* layer = Current();
  if (layer == nullptr) return;
  if (TG* group = layer->Group(layer->FirstSelectedGroup(false))) group->ToggleSkin();
}

}  // namespace hlxk
