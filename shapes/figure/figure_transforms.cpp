// Figure-wide transforms of a skeleton figure: its bones' parts turned,
// mirrored and flipped with the joints, the left and right sides exchanged
// on a mirror, parts moved and rebased, and the figure measured with its
// parts.  Whatever moves joints or parts ends with every bone anchored on
// its start joint, so that the parts are drawn where they were placed.
#include <algorithm>
#include <utility>

#include "shapes/figure/body_part.h"
#include "shapes/figure/figure_services.h"
#include "shapes/geometry.h"

namespace hlxk {

namespace {

// The joints that change places when a figure is mirrored: shoulders,
// elbows, wrists, hand ends, hips, knees, ankles, foot ends.
constexpr std::pair<int, int> kLeftRightJoints[] = {{1, 5},   {2, 6},   {3, 7},   {4, 8},
                                                    {11, 15}, {12, 16}, {13, 17}, {14, 18}};

bool HasJoint(const TU& u, int joint) {
  return joint >= 0 && static_cast<size_t>(joint) < u.Po.size();
}

const TKG* BoneEnding(const TU& u, int joint) {
  const int i = u.FindBoneByEndJoint(joint);
  return i < 0 ? nullptr : u.bones[static_cast<size_t>(i)].get();
}

// Every part point mirrored to k - x (across) or k - y (upside down); each
// bone's anchor takes its start joint's x (y) again.
void MirrorParts(TU& u, double k, bool across) {
  for (size_t i = 0; i < u.bones.size(); ++i) {
    TKG& bone = *u.bones[i];
    if (across)
      bone.MirrorPartsX(k);
    else
      bone.MirrorPartsY(k);
    if (!HasJoint(u, bone.p_idx1)) continue;
    const TPointD start = u.BoneStartPoint(static_cast<int>(i));
    if (across) bone.anchor_x = start.x;
    else bone.anchor_y = start.y;
  }
}

}  // namespace

bool TU::RotateFigure(double a, double cx, double cy) {
  if (Shape != kSkeletonFigureKind) return false;
  for (size_t i = 0; i < bones.size(); ++i) {
    TKG& bone = *bones[i];
    for (auto& part : bone.parts) part->RotateAbout(Left, Top, cx, cy, a);
    if (HasJoint(*this, bone.p_idx1)) {
      const TPointD p = BoneStartPoint(static_cast<int>(i));
      bone.SetAnchor(p.x, p.y);
    }
    bone.CommitPartOffsets();
  }
  return true;
}

bool TU::MirrorFigureParts(double k) {
  if (Shape != kSkeletonFigureKind) return false;
  MirrorParts(*this, k, true);
  // The left hand becomes the right one and back.
  std::swap(Hand_L, Hand_R);
  std::swap(Hand_L_Ang, Hand_R_Ang);
  std::swap(Hand_L_Rotate_H, Hand_R_Rotate_H);
  std::swap(Hand_L_Rotate_V, Hand_R_Rotate_V);
  for (const auto& [left, right] : kLeftRightJoints)
    if (HasJoint(*this, left) && HasJoint(*this, right))
      std::swap(Po[static_cast<size_t>(left)], Po[static_cast<size_t>(right)]);
  for (const auto& [left, right] : kLeftRightJoints) SwapBoneJoints(left, right);
  if (Body_Ori != 0 && Body_Ori != 180) Body_Ori = -Body_Ori;
  SetAnchorsToStartJoints();
  return true;
}

void TU::SwapBoneJoints(int a, int b) {
  auto other = [&](int j) { return j == a ? b : a; };
  for (auto& bone : bones) {
    if (bone->p_idx1 == a || bone->p_idx1 == b) bone->p_idx1 = other(bone->p_idx1);
    else if (bone->p_idx2 == a || bone->p_idx2 == b) bone->p_idx2 = other(bone->p_idx2);
  }
}

bool TU::FlipFigurePartsVertically(double k) {
  if (Shape != kSkeletonFigureKind) return false;
  MirrorParts(*this, k, false);
  return true;
}

TRectD TU::GetFullBounds() {
  TRectD b = GetBounds();
  if (deleted || Shape != kSkeletonFigureKind) return b;
  for (auto& bone : bones) {
    bone->CommitPartOffsets();
    const TRectD p = bone->Bounds();
    if (!(p.right > p.left && p.bottom > p.top)) continue;
    b.left = std::min(b.left, p.left + Left);
    b.top = std::min(b.top, p.top + Top);
    b.right = std::max(b.right, p.right + Left);
    b.bottom = std::max(b.bottom, p.bottom + Top);
  }
  return b;
}

double TU::BoneAngle(int joint) const {
  const TKG* bone = joint < 0 ? nullptr : BoneEnding(*this, joint);
  if (bone == nullptr || !HasJoint(*this, bone->p_idx1) || !HasJoint(*this, bone->p_idx2))
    return 0;
  // Against a bone hanging straight down, the way hand and foot materials
  // are drawn; the torso and the head point up.
  const TPointD a = Po[static_cast<size_t>(bone->p_idx1)];
  const TPointD b = Po[static_cast<size_t>(bone->p_idx2)];
  const double angle = AngleBetweenLines(a, b, TPointD{0, 0}, TPointD{0, 1});
  return joint == 0 || joint == kHeadJoint ? angle + 180 : angle;
}

}  // namespace hlxk
