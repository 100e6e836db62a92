// Figure services of the two-click bone pick and of the pure-white clean-up:
// the selected joint, the placed box of a bone's parts, picking a part and
// the bones' colours.
#include "shapes/figure/figure_services.h"

namespace hlxk {

namespace {

TKG* BoneByIndex(TU& figure, int bone) {
  if (bone < 0 || static_cast<size_t>(bone) >= figure.bones.size()) return nullptr;
  return figure.bones[static_cast<size_t>(bone)].get();
}

}  // namespace

int TU::SelectedJoint() const { return selected_joint >= 0 ? selected_joint : po_idx; }

bool TU::BonePlacedBounds(int bone, TRectD& box) const {
  box = TRectD{};
  if (bone < 0 || static_cast<size_t>(bone) >= bones.size()) return false;
  box = bones[static_cast<size_t>(bone)]->PlacedBounds(false);
  return box.right > box.left || box.bottom > box.top;
}

bool TU::BoneSelectPartAtPoint(int bone, bool grow, TPoint point, TPointD start_joint, double left,
                               double top) {
  TKG* b = BoneByIndex(*this, bone);
  if (b == nullptr) return false;
  // The parts are drawn at the figure's origin shifted by start - anchor.
  return b->SelectPartAtPoint(grow, point,
                              {left + start_joint.x - b->anchor_x, top + start_joint.y - b->anchor_y});
}

void TU::BoneSelectFirstLivePart(int bone) {
  if (TKG* b = BoneByIndex(*this, bone)) b->SelectFirstLivePart();
}

void TU::BonesAvoidPureWhite() {
  for (auto& bone : bones) bone->AvoidPureWhite();
}

}  // namespace hlxk
