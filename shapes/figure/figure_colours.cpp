// Fill colours of a skeleton figure: recolouring by category (clothes,
// skin, collar and belt, hair) and lightening or darkening what is
// selected, or the whole figure.
#include <string_view>

#include "foundation/text_helpers.h"
#include "shapes/colour_math.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/figure_services.h"

namespace hlxk {

namespace {

// "--" every part; empty the unnamed parts; else parts named so.
constexpr std::string_view kEveryPart = "--";

// The joint is the end joint of a bone, because the value goes straight to FindBoneByEndJoint.
struct TColourEntry {
  int joint;
  std::string_view selector;
};

struct TColourCategory {
  std::string_view name;  // GBK
  std::vector<TColourEntry> entries;
};

// Built once, on the first call. Joints 0 and 10 stand in two categories on purpose: the first
// category takes their unnamed parts through the empty selector, the third takes the named ones,
// so recolouring one leaves the other alone. Joint 20 is divided by part name in the same way.
const std::vector<TColourCategory>& Categories() {
  static const std::vector<TColourCategory> table = {
      {"衣服"_gbk,
       {{0, ""}, {1, kEveryPart}, {5, kEveryPart}, {2, kEveryPart}, {6, kEveryPart},
        {3, kEveryPart}, {7, kEveryPart}, {12, kEveryPart}, {16, kEveryPart}, {13, kEveryPart},
        {17, kEveryPart}, {10, ""}}},
      {"皮肤"_gbk,
       {{4, kEveryPart}, {8, kEveryPart}, {14, "脚"_gbk}, {18, "脚"_gbk},
        {19, kEveryPart}, {20, "Face"}}},
      {"衣领腰带"_gbk,
       {{0, "衣领"_gbk}, {10, "腰带"_gbk}}},
      {"头发"_gbk,
       {{20, "Hair"}, {20, "Brow_L"}, {20, "Brow_R"}}},
  };
  return table;
}

bool Matches(const TKU& part, std::string_view selector) {
  if (selector == kEveryPart) return true;
  if (selector.empty()) return part.UName.empty();
  return EqualsNoCase(part.UName, selector);
}

}  // namespace

// The category must match byte for byte in GBK; an unknown one changes nothing. Entries whose bone
// is absent are passed over, since the result of SetBonePartsColour is not used.
void TU::ColourFigureParts(std::string_view category, int colour) {
  for (const TColourCategory& c : Categories()) {
    if (c.name != category) continue;
    for (const TColourEntry& e : c.entries) SetBonePartsColour(e.joint, e.selector, colour);
    return;
  }
}

// Returns 0 only when no bone ends at the joint; 1 means the bone was found, even if no part
// matched the selector.
int TU::SetBonePartsColour(int joint, std::string_view selector, int colour) {
  const int b = FindBoneByEndJoint(joint);
  if (b < 0) return 0;
  for (auto& part : bones[static_cast<size_t>(b)]->parts)
    if (Matches(*part, selector)) part->BrushColor = colour;
  return 1;
}

void TU::DarkenSelectedPart(int percent) {
  const int b = CurrentBoneIndex();
  if (b >= 0) bones[static_cast<size_t>(b)]->DarkenCurrent(percent);
}
void TU::LightenSelectedPart(int percent) {
  const int b = CurrentBoneIndex();
  if (b >= 0) bones[static_cast<size_t>(b)]->LightenCurrent(percent);
}
void TU::DarkenAllParts(int percent) {
  for (auto& bone : bones) bone->DarkenAll(percent);
}
void TU::LightenAllParts(int percent) {
  for (auto& bone : bones) bone->LightenAll(percent);
}

// A skeleton figure is filled through its parts, so its own BrushColor stays untouched here.
void TU::DarkenFill(int percent) {
  if (Shape == kSkeletonFigureKind)
    DarkenAllParts(percent);
  else
    BrushColor = ColorDarkerBy(BrushColor, percent);
}

void TU::LightenFill(int percent) {
  if (Shape == kSkeletonFigureKind)
    LightenAllParts(percent);
  else
    BrushColor = ColorLighterBy(BrushColor, percent);
}

}  // namespace hlxk
