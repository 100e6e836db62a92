// Figure services of the two-click bone pick and of the pure-white clean-up:
// the selected joint, the placed box of a bone's parts, picking a part and
// the bones' colours.  Bones hold no parts yet, so no bone has a box or a
// part to pick and there is no part colour to change; the figure's own
// fields are left as they are.
#include "shapes/figure_services.h"

namespace hlxk {

int TU::SelectedJoint() const { return selected_joint >= 0 ? selected_joint : po_idx; }

bool TU::BonePlacedBounds(int bone, TRectD& box) const {
  (void)bone;
  box = TRectD{};
  return false;  // no placed parts
}

bool TU::BoneSelectPartAtPoint(int bone, bool grow, TPoint point, TPointD start_joint, double left,
                               double top) {
  (void)bone;
  (void)grow;
  (void)point;
  (void)start_joint;
  (void)left;
  (void)top;
  return false;  // a bone without parts picks nothing
}

void TU::BoneSelectFirstLivePart(int bone) { (void)bone; }

void TU::BonesAvoidPureWhite() {}

}  // namespace hlxk
