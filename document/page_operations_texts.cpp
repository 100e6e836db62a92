// More of the page's operations routed to layers: the split and decoration
// texts, region steps, style and picture queries of the current layer, and
// the material replacements, copies, expressions and cartoon steps over
// every layer.
#include "document/page.h"
#include "document/page_scene_walk.h"

namespace hlxk {

bool TP::ConvertSelectedEllipses() {
  TL* layer = Current();
  return layer != nullptr && layer->ConvertSelectedEllipses();
}

AnsiString TP::SplitText() {
  TL* layer = Current();
  return layer != nullptr ? layer->SplitText().text : AnsiString{};
}

int TP::FirstGroupWithStyleOne() const {
  const TL* layer = Current();
  return layer != nullptr ? layer->FirstGroupWithStyleOne() : -1;
}

int TP::SetSelectedShapeStyle(int value) {
  TL* layer = Current();
  return layer != nullptr ? layer->SetSelectedShapeStyle(value) : -1;
}

bool TP::RefitSelectedTexts(TBitmap& bitmap) {
  TL* layer = Current();
  return layer != nullptr && layer->FitTextBoxes(bitmap);
}

bool TP::EditPointCoordinate(QIODevice* side_file, int code, std::string_view value) {
  TL* layer = Current();
  return layer != nullptr && layer->EditPointCoordinate(side_file, code, value);
}

AnsiString TP::GetDecorationText() {
  TL* layer = Current();
  return layer != nullptr ? layer->DecorationText() : AnsiString{};
}

bool TP::CurrentPicture(QIODevice* side_file, TBitmap& bitmap) {
  TL* layer = Current();
  return layer != nullptr && layer->CurrentPicture(side_file, bitmap);
}

AnsiString TP::SeparateDecorations() {
  TL* layer = Current();
  return layer != nullptr ? layer->SeparateDecorations() : AnsiString{};
}

AnsiString TP::SplitSelectionText(bool part) {
  TL* layer = Current();
  return layer != nullptr ? layer->SplitSelectionText(part) : AnsiString{};
}

void TP::RegionRotateSelected(int ex, int ey, double angle, QIODevice* side_file, int rx, int ry) {
  if (TL* layer = Current()) layer->RegionRotateSelected(ex, ey, angle, side_file, rx, ry);
}

void TP::RegionScaleSelected(int ex, int ey, double factor, int rx, int ry) {
  if (TL* layer = Current()) layer->RegionScaleSelected(ex, ey, factor, rx, ry);
}

bool TP::RegionStepFive(const std::array<double, 5>& values) {
  TL* layer = Current();
  return layer != nullptr && layer->RegionStepFive(values);
}

bool TP::ReplaceSelectedShapesByMaterial(std::string_view material_text, double factor) {
  TL* layer = Current();
  return layer != nullptr && layer->ReplaceSelectedShapesByMaterial(material_text, factor);
}

bool TP::FigureJointAt(int x, int y) {
  TL* layer = Current();
  return layer != nullptr && layer->FigureJointAt(x, y);
}

// --- Every layer ------------------------------------------------------------------------------

bool TP::ReplaceNamedMaterial(QIODevice* side_file, std::string_view kind,
                              std::string_view material_text, std::string_view new_name,
                              std::string_view name) {
  return page_walk::AnyLayer(*this, [&](TL& l) {
    return l.ReplaceNamedMaterial(side_file, kind, material_text, new_name, name);
  });
}

bool TP::ReplaceSelectedMaterial(QIODevice* side_file, std::string_view kind,
                                 std::string_view material_text) {
  return page_walk::AnyLayer(
      *this, [&](TL& l) { return l.ReplaceSelectedMaterial(side_file, kind, material_text); });
}

AnsiString TP::NamedGroupCopyText(std::string_view name) {
  return page_walk::FirstText(*this, [name](TL& l) { return l.NamedGroupCopyText(name); });
}

bool TP::ApplyExpressionToSelected(std::string_view expression) {
  return page_walk::AnyLayer(
      *this, [expression](TL& l) { return l.ApplyExpressionToSelected(expression); });
}

bool TP::MakeCartoonHeads(std::string_view text) {
  return page_walk::AnyLayer(*this, [text](TL& l) { return l.MakeCartoonHeads(text); });
}

bool TP::MakeCartoonFaces(std::string_view text) {
  return page_walk::AnyLayer(*this, [text](TL& l) { return l.MakeCartoonFaces(text); });
}

}  // namespace hlxk
