// The page's share of the operations on the selected skeleton figure: each
// hands the call to the current layer, or answers the empty value (does
// nothing) without one.
#include "document/page.h"

namespace hlxk {

// Passes each figure operation to the layer that Current() names and returns that layer's answer
// unchanged. The page adds no check of its own beyond the null test, and joints, part names and
// texts go down as given. In the bool methods the && keeps a null layer from being called, so
// false may mean that there was no layer or that the layer declined.
bool TP::SetFigureLimbMaterial(std::string_view limb_word, std::string_view material_text) {
  TL* layer = Current();
  return layer != nullptr && layer->SetFigureLimbMaterial(limb_word, material_text);
}

AnsiString TP::FigureHeadText() {
  TL* layer = Current();
  return layer != nullptr ? layer->FigureHeadText() : AnsiString{};
}

// Without a layer the answer is -1, so the result must be tested before it is used as a joint.
int TP::SelectedFigureJoint() {
  TL* layer = Current();
  return layer != nullptr ? layer->SelectedFigureJoint() : -1;
}

// The missing layer gives a rectangle with all sides zero, which looks the same as an empty one
// from the layer itself.
TRect TP::GetBoneRect(int joint) {
  TL* layer = Current();
  return layer != nullptr ? layer->GetBoneRect(joint) : TRect{};
}

// Nothing is returned, so the caller does not learn whether a layer took the text.
void TP::SetBonePartsEscaped(int joint, std::string_view text) {
  if (TL* layer = Current()) layer->SetBonePartsEscaped(joint, text);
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

bool TP::FigureLensClick(int x, int y) {
  TL* layer = Current();
  return layer != nullptr && layer->FigureLensClick(x, y);
}

bool TP::LensOperation(int code, int cx, int cy, int rx, int ry) {
  TL* layer = Current();
  return layer != nullptr && layer->LensOperation(code, cx, cy, rx, ry);
}

void TP::AddBonePartText(int joint, std::string_view text, std::string_view name) {
  if (TL* layer = Current()) layer->AddBonePartText(joint, text, name);
}

// Empty text stands for a missing layer as well as for an empty answer from the layer.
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

}  // namespace hlxk
