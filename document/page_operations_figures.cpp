// The page's share of the operations on the selected skeleton figure: each
// hands the call to the current layer, or answers the empty value (does
// nothing) without one.
#include "document/page.h"

namespace hlxk {

bool TP::SetFigureLimbMaterial(std::string_view limb_word, std::string_view material_text) {
  TL* layer = Current();
  return layer != nullptr && layer->SetFigureLimbMaterial(limb_word, material_text);
}

AnsiString TP::FigureHeadText() {
  TL* layer = Current();
  return layer != nullptr ? layer->FigureHeadText() : AnsiString{};
}

AnsiString TP::FigureBoneLine(int joint) {
  TL* layer = Current();
  return layer != nullptr ? layer->FigureBoneLine(joint) : AnsiString{};
}

AnsiString TP::GetBoneText(int joint) {
  TL* layer = Current();
  return layer != nullptr ? layer->GetBoneText(joint) : AnsiString{};
}

int TP::SelectedFigureJoint() {
  TL* layer = Current();
  return layer != nullptr ? layer->SelectedFigureJoint() : -1;
}

TRect TP::GetBoneRect(int joint) {
  TL* layer = Current();
  return layer != nullptr ? layer->GetBoneRect(joint) : TRect{};
}

void TP::SetBonePartsEscaped(int joint, std::string_view text) {
  if (TL* layer = Current()) layer->SetBonePartsEscaped(joint, text);
}

void TP::PlaceBoneParts(int joint, std::string_view text, int a, int b, int c, int d) {
  if (TL* layer = Current()) layer->PlaceBoneParts(joint, text, a, b, c, d);
}

void TP::ColourFigureParts(std::string_view category, int colour) {
  if (TL* layer = Current()) layer->ColourFigureParts(category, colour);
}

bool TP::ReplaceFigureBoneParts(int joint, std::string_view text, bool switch1, bool switch2) {
  TL* layer = Current();
  return layer != nullptr && layer->ReplaceFigureBoneParts(joint, text, switch1, switch2);
}

bool TP::SetFigureBoneItem(int joint, std::string_view text, bool on) {
  TL* layer = Current();
  return layer != nullptr && layer->SetFigureBoneItem(joint, text, on);
}

void TP::SetFigureFacePart(const TFacePartRequest& request) {
  if (TL* layer = Current()) layer->SetFigureFacePart(request);
}

void TP::PlaceFigurePart(int joint, bool mirror, bool frontal, const TRect& source,
                         const TRect& target, std::string_view text,
                         std::string_view part_name) {
  if (TL* layer = Current())
    layer->PlaceFigurePart(joint, mirror, frontal, source, target, text, part_name);
}

bool TP::FigureLensClick(int x, int y) {
  TL* layer = Current();
  return layer != nullptr && layer->FigureLensClick(x, y);
}

bool TP::LensOperation(int code, int cx, int cy, int rx, int ry) {
  TL* layer = Current();
  return layer != nullptr && layer->LensOperation(code, cx, cy, rx, ry);
}

void TP::TurnFigureHead(int a, int b, int c) {
  if (TL* layer = Current()) layer->TurnFigureHead(a, b, c);
}

void TP::SetFigureLimbPose(int joint, const std::array<int, 8>& pose) {
  if (TL* layer = Current()) layer->SetFigureLimbPose(joint, pose);
}

void TP::SetFigureHandMaterial(std::string_view name, bool left_hand, int flags) {
  if (TL* layer = Current()) layer->SetFigureHandMaterial(name, left_hand, flags);
}

void TP::OrderFigureBones(bool skirt, bool foot, bool no_long_top, bool pants_top) {
  if (TL* layer = Current()) layer->OrderFigureBones(skirt, foot, no_long_top, pants_top);
}

void TP::AddBonePartText(int joint, std::string_view text, std::string_view name) {
  if (TL* layer = Current()) layer->AddBonePartText(joint, text, name);
}

void TP::ResetFigureHead() {
  if (TL* layer = Current()) layer->ResetFigureHead();
}

void TP::SetBonePartsByJoint(int joint, std::string_view text) {
  if (TL* layer = Current()) layer->SetBonePartsByJoint(joint, text);
}

AnsiString TP::HeadPartText(std::string_view part_name) {
  TL* layer = Current();
  return layer != nullptr ? layer->HeadPartText(part_name) : AnsiString{};
}

TRectD TP::HeadPartRect(std::string_view part_name) {
  TL* layer = Current();
  return layer != nullptr ? layer->HeadPartRect(part_name) : TRectD{};
}

void TP::SetFacePartByName(std::string_view part_name, std::string_view text, int a, int b,
                           const TRect& rect, unsigned char byte) {
  if (TL* layer = Current()) layer->SetFacePartByName(part_name, text, a, b, rect, byte);
}

bool TP::SelectHeadPartByName(std::string_view part_name) {
  TL* layer = Current();
  return layer != nullptr && layer->SelectHeadPartByName(part_name);
}

}  // namespace hlxk
