// Figure services that point editing, the edit commands and the point tools
// call: clicks and deletions on a part, moving and stepping the selection of
// a part, part colours and line widths, the skeleton texts and the region
// tools on a part.  Bones hold no parts yet, so what a part would do is
// nothing here; the shape's own fields are left as they are, so a figure
// keeps its data intact.
#include "shapes/figure_services.h"

namespace hlxk {

// --- Figure ----------------------------------------------------------------------

void TU::FigureEdgeMarkAt(int x, int y, TEdgeMarker& marker) {
  (void)x;
  (void)y;
  // No part edge can lie under the point while bones hold no parts.
  marker.hit = false;
}

void TU::FigureClickPoint(int x, int y) {
  // The click belongs to the selected part of the bone ending at the
  // selected joint; without parts there is nothing to insert into, so the
  // point action is not reported either.
  (void)x;
  (void)y;
}

void TU::FigureDeletePoint() {}

void TU::FigureMoveSelection(int dx, int dy) {
  (void)dx;
  (void)dy;
}

void TU::FigureSelectNeighbour(int dx, int dy) {
  (void)dx;
  (void)dy;
}

void TU::FigureLighten(int step) { (void)step; }
void TU::FigureDarken(int step) { (void)step; }
void TU::FigureLineStep(int step) { (void)step; }
void TU::FigureApplyLineWidth() {}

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
