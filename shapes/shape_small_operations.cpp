// Small operations of a shape that the editor's mouse handling, the page and
// the material dialog call: the two-click bone pick of a skeleton figure,
// the figure's spine length, the line turned into a closed band, and the
// replacement of pure white colours.
#include <cmath>

#include "shapes/figure/figure_services.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

constexpr int kPureWhite = 0xFFFFFF;
constexpr int kNearWhite = 0xFEFEFE;

// The box moved by (dx, dy) holds the point, edges included.
bool BoxHolds(const TRectD& box, double dx, double dy, int x, int y) {
  return x >= box.left + dx && x <= box.right + dx && y >= box.top + dy && y <= box.bottom + dy;
}

}  // namespace

bool TU::PickBoneAt(int x, int y) {
  if (deleted || Shape != kSkeletonFigureKind) return false;
  const int joint = SelectedJoint();
  if (joint < 0) return false;

  // The selected bone's parts in page coordinates.  A joint at which no
  // bone ends has no box, and the click goes to the bone search.
  const int current = FindBoneByEndJoint(joint);
  TRectD box;
  const bool on_current =
      current >= 0 && BonePlacedBounds(current, box) && BoxHolds(box, Left, Top, x, y);

  if (!on_current) {
    // First click: the first bone whose parts are under the point.
    for (size_t i = 0; i < bones.size(); ++i) {
      bones[i]->CommitPartOffsets();
      TRectD bone_box;
      if (!BonePlacedBounds(static_cast<int>(i), bone_box) || !BoxHolds(bone_box, Left, Top, x, y))
        continue;
      selected_joint = bones[i]->p_idx2;
      part_editing = false;
      return true;
    }
    return false;
  }

  // Second click on the selected bone: its parts are edited.
  const TKG& bone = *bones[static_cast<size_t>(current)];
  selected_joint = bone.p_idx2;
  po_idx = bone.p_idx2;
  if (nail_idx >= 0) SavePinBase();
  if (part_editing) {
    TPointD start;
    if (bone.p_idx1 >= 0 && static_cast<size_t>(bone.p_idx1) < Po.size())
      start = Po[static_cast<size_t>(bone.p_idx1)];
    return BoneSelectPartAtPoint(current, part_editing, {x, y}, start, Left, Top);
  }
  BoneSelectFirstLivePart(current);
  part_editing = true;
  return true;
}

double TU::SpineLength() const {
  if (deleted || Shape != kSkeletonFigureKind || Po.size() < 10) return 0;
  const TPointD& a = Po[0];
  const TPointD& b = Po[9];
  return std::floor(PointDistance(a.x, a.y, b.x, b.y));
}

bool TU::LineToRibbon() {
  Shape = 0;
  arc_mode = false;
  ResetPo3();
  const size_t n = Po.size();
  if (n <= 2) return false;
  // Back along the line from the last but one vertex to the second,
  // 4 px lower right: the line becomes a closed band.
  Po.reserve(2 * n - 2);
  for (size_t i = n - 2; i >= 1; --i) Po.push_back({Po_3[i].x + 4, Po_3[i].y + 4});
  // The arc list follows the band, all corners, so that a later arc edit
  // starts from the band and not from the line.
  ResetPo3();
  return false;
}

void TU::ReplacePureWhite() {
  if (deleted) return;
  if (PenColor == kPureWhite) PenColor = kNearWhite;
  if (BrushColor == kPureWhite) BrushColor = kNearWhite;
  if (IsFigureKind(Shape)) BonesAvoidPureWhite();
}

}  // namespace hlxk
