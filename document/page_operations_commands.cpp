// The page's edit commands, queries, selection texts, material insertion and
// deletion: each hands the call to the current layer and answers what it
// answers, or the stated default when the page has no current layer.
#include "document/page.h"

namespace hlxk {

bool TP::ExecEditCommand(QIODevice* side_file, std::string_view command, AnsiString* answer) {
  TL* layer = Current();
  return layer != nullptr && layer->ExecEditCommand(side_file, command, answer);
}

std::optional<AnsiString> TP::ExecCommand(std::string_view name, std::string_view value) {
  TL* layer = Current();
  return layer != nullptr ? layer->ExecCommand(name, value) : std::nullopt;
}

AnsiString TP::QueryCommand(QIODevice* side_file, std::string_view name) {
  TL* layer = Current();
  return layer != nullptr ? layer->QueryCommand(side_file, name) : AnsiString{};
}

AnsiString TP::GetSelectionText() {
  TL* layer = Current();
  return layer != nullptr ? layer->WriteSelectionText() : AnsiString{};
}

AnsiString TP::GetShadowText() {
  TL* layer = Current();
  return layer != nullptr ? layer->WriteShadowText() : AnsiString{};
}

AnsiString TP::GetSelectedUnitsText() {
  TL* layer = Current();
  return layer != nullptr ? layer->SelectedUnitsAllText() : AnsiString{};
}

AnsiString TP::CheckMergeSelection() {
  // No group objects to a merge: the layer's check has no message to give.
  if (TL* layer = Current()) layer->MergeCheck();
  return {};
}

int TP::FirstMultiShapeSelected() const {
  const TL* layer = Current();
  return layer != nullptr ? layer->FirstMultiShapeSelected() : -1;
}

int TP::SelectedShapeIndices(TStringList& list) const {
  const TL* layer = Current();
  return layer != nullptr ? layer->SelectedShapeIndices(list) : -1;
}

bool TP::SetTextProperty(QIODevice* side_file, std::string_view property,
                         std::string_view value) {
  TL* layer = Current();
  return layer != nullptr && layer->SetTextProperty(side_file, property, value);
}

bool TP::SetGroupName(QIODevice* side_file, std::string_view name, std::string_view value) {
  TL* layer = Current();
  return layer != nullptr && layer->SetGroupName(side_file, name, value);
}

int TP::AddMaterial(std::string_view text, int dx, int dy, bool select, bool merge) {
  TL* layer = Current();
  if (layer == nullptr) return -1;
  layer->AddMaterial({}, {}, text, dx, dy, select, merge);
  return CurrentLayer;
}

std::pair<int, int> TP::AddNamedMaterial(std::string_view group_name,
                                         std::string_view material_file, std::string_view text,
                                         int dx, int dy, bool select, bool merge) {
  TL* layer = Current();
  if (layer == nullptr) return {-1, -1};
  layer->AddMaterial(group_name, material_file, text, dx, dy, select, merge);
  return {CurrentLayer, layer->GroupCount - 1};
}

bool TP::DeleteSelection(QIODevice* side_file) {
  TL* layer = Current();
  return layer != nullptr && layer->DeleteSelection(side_file);
}

bool TP::CutSelection(QIODevice* side_file) {
  TL* layer = Current();
  return layer != nullptr && layer->DeleteSelectedShapes(side_file);
}

bool TP::DeleteGroupAt(int layer, int group) {
  TL* target = Layer(layer);
  return target != nullptr && target->DeleteGroupAt(group);
}

bool TP::ErasePointsNear(int x, int y, bool keep_nearest) {
  TL* layer = Current();
  return layer != nullptr && layer->ErasePointsNear(x, y, keep_nearest);
}

void TP::TogglePositionBlockLocks() {
  if (TL* layer = Current()) layer->TogglePositionBlockLocks();
}

}  // namespace hlxk
