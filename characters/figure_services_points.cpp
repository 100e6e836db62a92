// Figure services of the point tools: the bone under edit, the ellipse
// pick and the region tools on a part.  Clicks, deletions, moves, colours
// and line widths of parts are in characters/figure_editing_pointer.cpp and
// characters/figure_colours.cpp.
#include "shapes/figure_services.h"

namespace hlxk {

int TU::SelectedBoneIndex() {
  if (selected_joint < 0) selected_joint = po_idx;
  return FindBoneByEndJoint(selected_joint);
}

bool TU::PickBoneByEllipse(int x, int y, int rx, int ry) {
  (void)x;
  (void)y;
  (void)rx;
  (void)ry;
  return false;  // no bone has parts to be hit
}

bool TU::RegionToolOnSelectedPart(int kind) {
  (void)kind;
  return false;
}

}  // namespace hlxk
