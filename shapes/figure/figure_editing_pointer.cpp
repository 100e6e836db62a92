// The pointer and keyboard side of figure editing, as the shape's generic
// mouse, handle and edit-command code hands it to a skeleton figure: hit
// tests of bones, parts and their handles, the press, the drag of parts and
// of their handles, point clicks, arrow-key moves and steps, deletion, pen
// widths, and the refit of a bone after one of its joints was dragged.
#include <cmath>

#include "shapes/figure/figure_editing.h"
#include "foundation/text_helpers.h"
#include "shapes/figure/figure_services.h"

namespace hlxk {

using figure_editing::BoneAtJoint;
using figure_editing::CurrentBone;
using figure_editing::CurrentPart;
using figure_editing::HasJoint;
using figure_editing::Joint;
using figure_editing::PartOrigin;

namespace {

// Half the band of an edge handle, and the least side that has handles.
constexpr int kEdgeBand = 3;
constexpr int kLeastSide = 10;

// 1007 on the right edge, 1008 on the bottom edge of the box (shifted by o).
int BoxEdgeCode(const TRectD& box, TPointD o, int x, int y) {
  const double l = box.left + o.x, r = box.right + o.x, t = box.top + o.y, b = box.bottom + o.y;
  if (r - kEdgeBand <= x && x <= r + kEdgeBand && t + kEdgeBand < y && y < b - kEdgeBand &&
      r - l > kLeastSide)
    return kPartHitRightEdge;
  if (l + kEdgeBand < x && x < r - kEdgeBand && b - kEdgeBand <= y && y <= b + kEdgeBand &&
      b - t > kLeastSide)
    return kPartHitBottomEdge;
  return -1;
}

// The handle of the bone under the point: the bone's box edges without a
// current part, the part's own handles for an unnamed one, its family's
// box edges for a named one.
int BoneHandleCode(TKG& bone, TPointD o, int x, int y) {
  TKU* part = CurrentPart(bone);
  if (part == nullptr) return BoxEdgeCode(bone.Bounds(), o, x, y);
  if (part->UName.empty()) return part->HitHandle(x, y, o.x, o.y, 0, 0);
  if (part->SelectedPoint >= 0) return -1;
  return BoxEdgeCode(bone.PartBoundsByName(part->UName), o, x, y);
}

// Moves a bone's parts with the pointer (the current part, its family or
// all of them); false when the first part would not move.
bool DragBoneParts(TKG& bone, bool part_editing, int x, int y, double dx, double dy, TPointD o) {
  TKU* current = CurrentPart(bone);
  if (part_editing && current != nullptr) {
    if (bone.CountPartsNamed(current->UName) < 2)
      return current->DragTo(true, x, y, dx, dy, o.x, o.y, 0, 0);
    const AnsiString name = current->UName;
    for (auto& part : bone.parts) {
      if (!EqualsNoCase(part->UName, name)) continue;
      part->MoveBy(dx, dy);
      part->ClearArcPolygon();
    }
    return true;
  }
  if (bone.parts.empty()) return false;
  for (size_t i = 0; i < bone.parts.size(); ++i) {
    const bool moved = bone.parts[i]->DragTo(part_editing, x, y, dx, dy, o.x, o.y, 0, 0);
    if (i == 0 && !moved) return false;
  }
  return true;
}

}  // namespace

// --- Hit tests ----------------------------------------------------------------------------------

int TU::BoneHandleAt(int x, int y) {
  TKG* bone = BoneAtJoint(*this, FocusJoint());
  if (bone == nullptr) return -1;
  return BoneHandleCode(*bone, PartOrigin(*this, *bone), x, y);
}

int TU::SelectedBoneHit(int x, int y) {
  if (selected_joint < 0) return -1;
  const int i = FindBoneByEndJoint(selected_joint);
  if (i < 0) return -1;
  TKG& bone = *bones[static_cast<size_t>(i)];
  TKU* part = CurrentPart(bone);
  const TPointD o = PartOrigin(*this, bone);
  return part != nullptr && part->HitBox(x, y, o.x, o.y, 0, 0) ? i : -1;
}

int TU::BoneAt(int x, int y) {
  for (size_t i = 0; i < bones.size(); ++i) {
    const TPointD o = PartOrigin(*this, *bones[i]);
    for (auto& part : bones[i]->parts)
      if (!part->Removed && part->HitBox(x, y, o.x, o.y, 0, 0)) return static_cast<int>(i);
  }
  return -1;
}

// --- Press and drags ----------------------------------------------------------------------------

void TU::AnchorBonesToJoints() {
  for (auto& bone : bones) {
    bone->CommitPartOffsets();
    // Under the hold-parts flag the parts stay where they were placed.
    if (!hold_parts && HasJoint(*this, bone->p_idx1)) {
      const TPointD p = Po[static_cast<size_t>(bone->p_idx1)];
      bone->MoveAnchorTo(p.x, p.y);
    }
  }
}

void TU::FigurePress(int x, int y) {
  if (Shape != kSkeletonFigureKind) return;
  AnchorBonesToJoints();
  FitPartsToBones();
  ClearPartPolygonCaches();
  if (HasJoint(*this, po_idx)) {
    const TPointD& p = Po[static_cast<size_t>(po_idx)];
    Work().figure_drag = {po_idx, p.x, p.y, Left, Top};
  }
  const int joint = FocusJoint();
  if (joint < 0) return;
  TKG* bone = BoneAtJoint(*this, joint);
  if (bone == nullptr) return;
  if (hold_parts && HasJoint(*this, bone->p_idx1)) {
    const TPointD p = Joint(*this, bone->p_idx1);
    bone->SetAnchor(p.x, p.y);
  }
  if (TKU* part = CurrentPart(*bone)) {
    const TPointD o = PartOrigin(*this, *bone);
    part->SelectPointAt(x, y, o.x, o.y, 0, 0);
  }
}

bool TU::FigureDragJoint(int x, int y, int dx, int dy) {
  if (!joint_mode || selected_joint < 0) return false;
  TKG* bone = BoneAtJoint(*this, selected_joint);
  if (bone == nullptr) return false;
  if (!part_editing && !bone->parts.empty()) bone->current_part = 0;
  return DragBoneParts(*bone, part_editing, x, y, dx, dy, PartOrigin(*this, *bone));
}

bool TU::FigureDragHandle(int code, int x, int y) {
  if (Shape != kSkeletonFigureKind || !joint_mode || selected_joint < 0) return false;
  TKG* bone = BoneAtJoint(*this, selected_joint);
  if (bone == nullptr) return false;
  return bone->ResizeSelectionByHandle(part_editing, code, {x, y}, PartOrigin(*this, *bone));
}

void TU::FigureJointMoved(int joint) {
  TKG* bone = BoneAtJoint(*this, joint);
  if (bone == nullptr) return;
  bone->RefitPartsFromDesign(Joint(*this, bone->p_idx1), Joint(*this, bone->p_idx2));
  // A hand holding a material takes it again, straight.
  if (joint == kLeftHandJoint && !Hand_L.empty()) {
    Hand_L_Ang = 0;
    ReapplyHand(true);
  } else if (joint == kRightHandJoint && !Hand_R.empty()) {
    Hand_R_Ang = 0;
    ReapplyHand(false);
  }
}

// --- Clicks, keys and deletion ------------------------------------------------------------------

bool TU::FigureClickPoint(int x, int y) {
  if (!part_editing || selected_joint < 0) return false;
  TKG* bone = CurrentBone(*this);
  if (bone == nullptr) return false;
  TKU* part = CurrentPart(*bone);
  if (part == nullptr) return false;
  const TPointD o = PartOrigin(*this, *bone);
  part->EditPointAt(x, y, o.x, o.y, 0, 0);
  return true;
}

void TU::FigureMoveSelection(int dx, int dy) {
  if (!joint_mode) return;
  TKG* bone = CurrentBone(*this);
  if (bone == nullptr) return;
  TKU* part = CurrentPart(*bone);
  if (part_editing && part != nullptr) {
    if (!part->UName.empty())
      bone->MoveNamedParts(part->UName, dx, dy);
    else
      part->NudgeSelected(dx, dy);
    return;
  }
  for (auto& p : bone->parts) p->MoveByInt(dx, dy);
}

void TU::FigureSelectNeighbour(int dx, int dy) {
  if (selected_joint < 0) return;
  if (TKU* part = CurrentPart(*this)) part->SelectNextPoint(dx, dy);
}

void TU::FigureDeletePoint() {
  if (selected_joint < 0) return;
  if (TKG* bone = CurrentBone(*this)) bone->DeleteCurrentPart();
}

void TU::FigureLineStep(int step) {
  if (TKG* bone = CurrentBone(*this)) bone->AddPenWidth(step);
}

void TU::FigureApplyLineWidth() {
  for (auto& bone : bones) bone->SetPenWidth(PenWidth);
}

}  // namespace hlxk
