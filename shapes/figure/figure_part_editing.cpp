// Editing what is selected on a skeleton figure: turning, mirroring and
// resetting a part, its family or the whole bone (the hands change their
// hand settings and take their material again instead), copying a limb to
// the other side, and the orient and no-fill flags.
#include <cmath>
#include <string_view>

#include "foundation/text_helpers.h"
#include "shapes/figure/figure_editing.h"
#include "shapes/figure/figure_services.h"

namespace hlxk {

using figure_editing::BoneAtJoint;
using figure_editing::CurrentBone;
using figure_editing::CurrentPart;
using figure_editing::Joint;

namespace {

// The hand settings of one side.
struct THandSide {
  AnsiString& name;
  double& angle;
  bool& turn_h;
  bool& turn_v;
};

THandSide HandOf(TU& f, bool left) {
  if (left) return {f.Hand_L, f.Hand_L_Ang, f.Hand_L_Rotate_H, f.Hand_L_Rotate_V};
  return {f.Hand_R, f.Hand_R_Ang, f.Hand_R_Rotate_H, f.Hand_R_Rotate_V};
}

// The side of a hand joint: 1 left, 0 right, -1 for other joints.
int HandSide(int joint) {
  if (joint == kLeftHandJoint) return 1;
  if (joint == kRightHandJoint) return 0;
  return -1;
}

// Mirrors the selection of the bone across (x) or up-down, keeping its
// centre: a named part's family over its common bounds, an unnamed part in
// its own box, or the whole bone over its bounds.
void MirrorSelection(TU& f, TKG& bone, bool across) {
  bone.CommitPartOffsets();
  TKU* part = f.part_editing ? CurrentPart(bone) : nullptr;
  if (part != nullptr && part->UName.empty()) {
    across ? part->FlipHorizontal() : part->FlipVertical();
    return;
  }
  const bool family = part != nullptr;
  const AnsiString name = family ? part->UName : AnsiString{};
  const TRectD before = family ? bone.PartBoundsByName(name) : bone.Bounds();
  const double span = across ? before.right - before.left : before.bottom - before.top;
  for (size_t i = 0; i < bone.parts.size(); ++i) {
    if (family && !bone.IsInFaceFamily(name, static_cast<int>(i))) continue;
    across ? bone.parts[i]->MirrorX(span) : bone.parts[i]->MirrorY(span);
  }
  const TRectD after = family ? bone.PartBoundsByName(name) : bone.Bounds();
  const TPointD c0 = RectCentre(before), c1 = RectCentre(after);
  if (family)
    bone.MoveNamedParts(name, c0.x - c1.x, c0.y - c1.y);
  else
    bone.MoveAllParts(c0.x - c1.x, c0.y - c1.y);
}

// The joint on the other side of the body, -1 for joints without one.
int MirrorJoint(int joint) {
  constexpr int kPairs[][2] = {{2, 6}, {3, 7}, {4, 8}, {12, 16}, {13, 17}, {14, 18}};
  for (const auto& p : kPairs) {
    if (p[0] == joint) return p[1];
    if (p[1] == joint) return p[0];
  }
  return -1;
}

}  // namespace

bool TU::ReapplyHand(bool left) {
  const THandSide hand = HandOf(*this, left);
  if (hand.name.empty()) return false;
  return ApplyHandMaterial("Name:" + hand.name + ";H:" + (hand.turn_h ? "1" : "0") +
                               ";V:" + (hand.turn_v ? "1" : "0") + ";Ang:" + RealToText(hand.angle) +
                               ";",
                           left);
}

// --- Turning and mirroring ----------------------------------------------------------------------

void TU::RotateSelectedPart(double angle) {
  TKG* bone = CurrentBone(*this);
  if (bone == nullptr) return;
  if (const int side = HandSide(selected_joint); side >= 0) {
    HandOf(*this, side == 1).angle += angle;
    ReapplyHand(side == 1);
    return;
  }
  bone->CommitPartOffsets();
  const TPointD c = bone->Centre();
  bone->RotateSelection(part_editing, angle, c.x, c.y, 0, 0);
}

namespace {

// A hand toggles its turn flag and takes its material again; any other
// bone mirrors its selection.
void FlipSelection(TU& f, bool across) {
  TKG* bone = CurrentBone(f);
  if (bone == nullptr) return;
  if (const int side = HandSide(f.selected_joint); side >= 0) {
    const THandSide hand = HandOf(f, side == 1);
    bool& flag = across ? hand.turn_h : hand.turn_v;
    flag = !flag;
    f.ReapplyHand(side == 1);
    return;
  }
  MirrorSelection(f, *bone, across);
}

}  // namespace

void TU::FlipSelectedPartAcross() { FlipSelection(*this, true); }
void TU::FlipSelectedPartUpDown() { FlipSelection(*this, false); }

void TU::ResetHandTurn() {
  const int side = HandSide(selected_joint);
  if (side < 0 || CurrentBone(*this) == nullptr) return;
  const THandSide hand = HandOf(*this, side == 1);
  hand.angle = 0;
  hand.turn_h = false;
  hand.turn_v = false;
  ReapplyHand(side == 1);
}

// --- The other side -------------------------------------------------------------------------------

void TU::CopyLimbToOtherSide() {
  TKG* bone = CurrentBone(*this);
  if (bone == nullptr) return;
  const int j = bone->p_idx2;
  if (j == kRightHandJoint || j == kLeftHandJoint) {
    const THandSide from = HandOf(*this, j == kLeftHandJoint);
    const THandSide to = HandOf(*this, j != kLeftHandJoint);
    to.name = from.name;
    to.angle = from.angle;
    to.turn_h = from.turn_h;
    to.turn_v = from.turn_v;
  }
  const int m = MirrorJoint(j);
  if (m >= 0) CopyBoneMirrored(j, m);
}

void TU::CopyBoneMirrored(int from_joint, int to_joint) {
  TKG* from = BoneAtJoint(*this, from_joint);
  TKG* to = BoneAtJoint(*this, to_joint);
  if (from == nullptr || to == nullptr) return;
  const TPointD centre = RectCentre(to->Bounds());
  to->ReplaceParts(from->BlockText());
  to->current_part = 0;
  to->FlipEachPart();
  const TPointD now = RectCentre(to->Bounds());
  to->MoveAllParts(centre.x - now.x, centre.y - now.y);
  to->CommitPartOffsets();
  const TPointD start = Joint(*this, to->p_idx1);
  to->SetAnchor(start.x, start.y);
  to->PlaceBetween(start, Joint(*this, to->p_idx2));
  selected_joint = to->p_idx2;
  po_idx = -1;
}

// --- Flags -----------------------------------------------------------------------------------------

void TU::ToggleHandFootOrient() {
  TKG* bone = CurrentBone(*this);
  if (bone == nullptr) return;
  const int start = bone->p_idx1;
  if (start == 3 || start == 7 || start == 13 || start == 17) bone->orient = !bone->orient;
}

void TU::ToggleSelectedPartFill() {
  TKU* part = CurrentPart(*this);
  if (part == nullptr) return;
  part->BrushClear = !part->BrushClear;
  if (part->BrushClear) part->ClearPoDel();
}

}  // namespace hlxk
