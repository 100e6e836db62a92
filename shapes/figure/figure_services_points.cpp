// Figure services of the point tools: the bone under edit, the ellipse
// pick and the region tools on a part.  Clicks, deletions, moves, colours
// and line widths of parts are in shapes/figure/figure_editing_pointer.cpp and
// shapes/figure/figure_colours.cpp.
#include <cmath>

#include "shapes/figure/figure_editing.h"
#include "shapes/figure/figure_services.h"

namespace hlxk {

using figure_editing::BoneAtJoint;
using figure_editing::CurrentBone;

namespace {

// The bone's parts become editable with its hit part current.
void EnterPartEditing(TU& figure, TKG& bone) {
  if (bone.hit_part >= 0) bone.current_part = bone.hit_part;
  figure.joint_mode = true;
  figure.part_editing = true;
  figure.select = 2;
}

}  // namespace

int TU::SelectedBoneIndex() {
  if (selected_joint < 0) selected_joint = po_idx;
  return FindBoneByEndJoint(selected_joint);
}

bool TU::PickBoneByEllipse(int x, int y, int rx, int ry) {
  if (deleted) return false;
  const TPoint cursor{x, y};
  // The bone picked before keeps the pick while the point is on one of
  // its parts, so a second click chooses among that bone's parts.
  if (TKG* bone = BoneAtJoint(*this, picked_bone)) {
    selected_joint = picked_bone;
    const TPointD start = BonePaintStart(*bone);
    if (bone->HitNearestByBox(cursor, {Left + start.x, Top + start.y})) {
      EnterPartEditing(*this, *bone);
      return true;
    }
  }
  const TRectD ellipse{static_cast<double>(x - rx), static_cast<double>(y - ry),
                       static_cast<double>(x + rx), static_cast<double>(y + ry)};
  TKG* best = nullptr;
  int best_distance = 0;
  for (auto& bone : bones) {
    const TPointD start = BonePaintStart(*bone);
    if (!bone->HitNearestByEllipse(ellipse, cursor, {Left + start.x, Top + start.y})) continue;
    const int d = bone->DistanceToCentre({static_cast<double>(x), static_cast<double>(y)}, start,
                                         {Left, Top});
    if (best == nullptr || d < best_distance) {
      best = bone.get();
      best_distance = d;
    }
  }
  if (best == nullptr) return false;
  selected_joint = best->p_idx2;
  picked_bone = best->p_idx2;
  EnterPartEditing(*this, *best);
  return true;
}

bool TU::RegionToolOnSelectedPart(int kind) {
  if (select < 2 || !part_editing || kind < 0 || kind > 7) return false;
  TKG* bone = CurrentBone(*this);
  if (bone == nullptr) return false;
  bone->AdjustSelection(kind);
  return true;
}

}  // namespace hlxk
