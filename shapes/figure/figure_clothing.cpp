// Hands, feet and clothing on a skeleton figure's bones: material texts
// (lists of parts) put on the bone they belong to, sized by the bone and
// the joints around it, turned with the bone, mirrored for the other side
// and placed between the joints; the skin colour that follows the face;
// the bones' paint order for the figure's facing and dress.
#include <array>
#include <cmath>
#include <vector>

#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "shapes/builtin_drawings.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/figure_services.h"

namespace hlxk {

namespace {

// PutBoneMaterial sends codes 0 and 100 both here, and 10 and 30 both to the skirt's joint, so a
// code is not always the joint's own number.
constexpr int kTorsoJoint = 0;
constexpr int kSkirtJoint = 10;

// Both sides must be strictly positive. The placing methods test this before dividing by a box's
// width or height.
bool HasSize(const TRectD& r) { return r.right > r.left && r.bottom > r.top; }
TPointD CentreOf(const TRectD& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The figure keeps ownership of the bone. Null means no bone ends at the joint, which every caller
// has to check.
TKG* BoneEndingAt(TU& u, int joint) {
  const int i = u.FindBoneByEndJoint(joint);
  return i < 0 ? nullptr : u.bones[static_cast<size_t>(i)].get();
}

// A joint number outside the figure's list reads as (0, 0), so lengths and midpoints are still
// computed, but from the origin.
TPointD Joint(const TU& u, int j) {
  return j >= 0 && static_cast<size_t>(j) < u.Po.size() ? u.Po[static_cast<size_t>(j)] : TPointD{};
}

double Distance(TPointD a, TPointD b) { return std::hypot(b.x - a.x, b.y - a.y); }
TPointD Midpoint(TPointD a, TPointD b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// The bone's start and end joints.
TPointD Start(const TU& u, const TKG& b) { return Joint(u, b.p_idx1); }
TPointD End(const TU& u, const TKG& b) { return Joint(u, b.p_idx2); }

// All parts scaled by k about the centre of the box, offsets committed.
void ScaleAbout(TKG& bone, double k, const TRectD& box) {
  // Written as !(k > 0) so that NaN is refused along with zero and negative factors. Two joints on
  // the same spot give k = 0, and the parts then keep their size.
  if (!(k > 0) || !std::isfinite(k)) return;
  bone.ScaleAllParts(k, k);
  bone.CommitPartOffsets();
  // The box must be the one measured before scaling. The move makes up for scaling about the
  // origin: a centre at x = 40 with k = 1.5 goes to 60, and 40 * (1 - 1.5) = -20 brings it back.
  const TPointD c = CentreOf(box);
  bone.MoveAllParts(c.x * (1 - k), c.y * (1 - k));
}

// The box moved so that its centre (or its top centre) lands on the point.
void CentreBoxOn(TKG& bone, const TRectD& box, TPointD at) {
  const TPointD c = CentreOf(box);
  bone.MoveAllParts(at.x - c.x, at.y - c.y);
}

// Only the top edge counts vertically, so long and short clothes hang from the same level.
void HangBoxAt(TKG& bone, const TRectD& box, TPointD top_centre) {
  bone.MoveAllParts(top_centre.x - (box.left + box.right) / 2, top_centre.y - box.top);
}

// Any code other than 1000 to 1004 means the mouth: PutBoneMaterial passes on 1000 to 1099, so
// 1005 and 1050 both replace "Mouth".
const char* FaceFamilyOfCode(int code) {
  switch (code) {
    case 1000: return "Brow_L";
    case 1001: return "Brow_R";
    case 1002: return "Eye_L";
    case 1003: return "Eye_R";
    case 1004: return "Nose";
    default: return "Mouth";
  }
}

}  // namespace

// The text is looked up before anything changes, so a name without a material leaves the figure as
// it was. Each chosen side starts again with no extra angle and no flips, matching the zero and
// false values handed to PlaceHandMaterial.
void TU::SetHandMaterialByName(std::string_view name, bool left, bool right) {
  const AnsiString text = HandMaterialText(name);
  if (text.empty()) return;
  for (const bool is_right : {false, true}) {
    if (is_right ? !right : !left) continue;
    (is_right ? Hand_R : Hand_L) = AnsiString(name);
    (is_right ? Hand_R_Ang : Hand_L_Ang) = 0;
    (is_right ? Hand_R_Rotate_H : Hand_L_Rotate_H) = false;
    (is_right ? Hand_R_Rotate_V : Hand_L_Rotate_V) = false;
    PlaceHandMaterial(is_right ? kRightHandJoint : kLeftHandJoint, text, 0, false, false, is_right);
  }
  if (!left && !right) return;
  // With both hands set, the left one ends up selected.
  const int joint = left ? kLeftHandJoint : kRightHandJoint;
  joint_mode = true;
  select = 2;
  selected_joint = joint;
  if (TKG* bone = BoneEndingAt(*this, joint)) bone->SelectFirstLivePart();
}

// Replaces the hand's parts, then mirrors, turns, scales and centres them on the bone, in that
// order. The angle is added to the bone's own direction; Hand_L_Ang_old or Hand_R_Ang_old keeps
// the direction alone, without the angle.
void TU::PlaceHandMaterial(int joint, std::string_view text, double angle, bool v, bool h,
                           bool right) {
  TKG* bone = BoneEndingAt(*this, joint);
  if (bone == nullptr || Trim(text).empty()) return;
  // The colours of the hand it had carry over to the new one.
  const int main = bone->LargestPlainPart();
  struct {
    double PenWidth = 1;
    int PenColor = 0, BrushColor = 0, light = 0, light_per = 0;
  } kept;
  // Copied out before ReplaceParts, because m refers to a part of the old list. With no such part
  // (main below 0) the material keeps its own colours.
  if (main >= 0) {
    const TKU& m = *bone->parts[static_cast<size_t>(main)];
    kept = {m.PenWidth, m.PenColor, m.BrushColor, m.light, m.light_per};
  }
  bone->ReplaceParts(text);
  bone->CommitPartOffsets();
  const TRectD first_box = bone->PlacedBounds(false);
  if (!HasSize(first_box)) return;
  // The side and v mirror along the same axis, so v on a right hand undoes this mirroring.
  if (right) bone->MirrorPartsXIn(bone->PlacedBounds(false));
  if (h) bone->MirrorPartsYIn(bone->PlacedBounds(false));
  if (v) bone->MirrorPartsXIn(bone->PlacedBounds(false));
  const double direction = BoneAngle(joint);
  (joint == kRightHandJoint ? Hand_R_Ang_old : Hand_L_Ang_old) = direction;
  if (direction + angle != 0) {
    const TPointD c = CentreOf(first_box);
    bone->RotateAllParts(direction + angle, c.x, c.y);
  }
  const TRectD box = bone->PlacedBounds(false);
  if (!HasSize(box)) return;
  const double length = Distance(Start(*this, *bone), End(*this, *bone));
  // The height is that of the box after the turn. A bone 50 long and a box 120 high give 1.2 * 50
  // / 120 = 0.5, so the hand ends 60 high.
  ScaleAbout(*bone, 1.2 * length / (box.bottom - box.top), box);
  CentreBoxOn(*bone, bone->PlacedBounds(false), Midpoint(Start(*this, *bone), End(*this, *bone)));
  if (main >= 0)
    for (auto& part : bone->parts) {
      part->PenWidth = kept.PenWidth;
      part->PenColor = kept.PenColor;
      part->BrushColor = kept.BrushColor;
      part->light = kept.light;
      part->light_per = kept.light_per;
    }
}

// Special codes are sorted out first; what is left is taken as the end joint of the bone to dress.
// False can also come back after the parts were replaced, when the new ones have no measurable
// box.
bool TU::PutBoneMaterial(int code, std::string_view text, bool mirror) {
  if (code == 0 || code == 100) return PutTorsoMaterial(text);
  if (code == 10 || code == 30) return PutSkirtMaterial(text);
  if (code == kLeftFootJoint || code == kRightFootJoint) return PutFootMaterial(code, text, mirror);
  if (code >= 1000 && code <= 1099) return PutFacePartMaterial(code, text);
  // Codes 1100 to 1201 swap the parts inside the present box, with no turning or mirroring. The
  // hand's name is cleared because the text no longer comes from a named material.
  if (code == 1100 || code == 1101) {
    (code == 1100 ? Hand_L : Hand_R).clear();
    return ReplacePartsKeepingBox(code == 1100 ? kLeftHandJoint : kRightHandJoint, text);
  }
  if (code == 1200 || code == 1201)
    return ReplacePartsKeepingBox(code == 1200 ? kLeftFootJoint : kRightFootJoint, text);
  if (code == kLeftHandJoint) Hand_L.clear();
  if (code == kRightHandJoint) Hand_R.clear();
  const int i = FindBoneByEndJoint(code);
  if (i < 0 || Trim(text).empty()) return false;
  TKG& bone = *bones[static_cast<size_t>(i)];
  bone.ReplaceParts(text);
  bone.CommitPartOffsets();
  // Has to follow ReplaceParts, since the new parts bring their own colours. Without a head or
  // face colours they keep them.
  ShareFaceSkinColour(i);
  const TRectD box = bone.PlacedBounds(false);
  if (!HasSize(box)) return false;
  const TPointD a = Start(*this, bone), b = End(*this, bone);
  // Unlike a hand, the part is measured and scaled before it is turned, so its upright height is
  // what is matched to the bone's length.
  ScaleAbout(bone, 1.2 * Distance(a, b) / (box.bottom - box.top), box);
  // A figure seen from behind swaps the sides: at 180 a request to mirror becomes none, and the
  // other way round.
  if (Body_Ori == 180 || Body_Ori == -150 || Body_Ori == -120) mirror = !mirror;
  if (mirror) bone.MirrorPartsXIn(bone.PlacedBounds(false));
  const double direction = BoneAngle(code);
  if (direction != 0) {
    const TPointD c = CentreOf(bone.PlacedBounds(false));
    bone.RotateAllParts(direction, c.x, c.y);
  }
  CentreBoxOn(bone, bone.PlacedBounds(false), Midpoint(a, b));
  return true;
}

bool TU::PutTorsoMaterial(std::string_view text) {
  const int i = FindBoneByEndJoint(kTorsoJoint);
  if (i < 0 || Trim(text).empty()) return false;
  TKG& bone = *bones[static_cast<size_t>(i)];
  bone.ReplaceParts(text);
  bone.CommitPartOffsets();
  ShareFaceSkinColour(i);
  const bool boxed = bone.HasBoxPart();
  const TRectD box = boxed ? bone.BoxPartBounds() : bone.PlacedBounds(false);
  if (!HasSize(box)) return false;
  // Width normally decides: joints 1 and 5 lying 40 apart and a box 96 wide give 1.2 * 40 / 96 =
  // 0.5. At -90 without a box part, the height is matched to twice the distance between joints 0
  // and 9 instead.
  const double k = boxed || Body_Ori != -90
                       ? 1.2 * Distance(Joint(*this, 1), Joint(*this, 5)) / (box.right - box.left)
                       : 2 * Distance(Joint(*this, 0), Joint(*this, 9)) / (box.bottom - box.top);
  ScaleAbout(bone, k, box);
  // Measured again because the scaling changed the box that is about to be hung.
  const TRectD placed = boxed ? bone.BoxPartBounds() : bone.PlacedBounds(false);
  if (!HasSize(placed)) return false;
  HangBoxAt(bone, placed, {Joint(*this, 0).x, (Joint(*this, 0).y + Joint(*this, 19).y) / 2});
  return true;
}

bool TU::PutSkirtMaterial(std::string_view text) {
  const int i = FindBoneByEndJoint(kSkirtJoint);
  if (i < 0 || Trim(text).empty()) return false;
  TKG& bone = *bones[static_cast<size_t>(i)];
  bone.ReplaceParts(text);
  bone.CommitPartOffsets();
  ShareFaceSkinColour(i);
  // The whole bone's bounds stand in when this box has no size; the same choice is made again
  // after scaling.
  TRectD box = bone.BoxOrTopPartBounds();
  if (!HasSize(box)) box = bone.PlacedBounds(false);
  if (!HasSize(box)) return false;
  ScaleAbout(bone, 2 * Distance(Joint(*this, 11), Joint(*this, 15)) / (box.right - box.left), box);
  TRectD top = bone.BoxOrTopPartBounds();
  if (!HasSize(top)) top = bone.PlacedBounds(false);
  HangBoxAt(bone, top, {Joint(*this, 10).x, (Joint(*this, 10).y + Joint(*this, 9).y) / 2});
  return true;
}

bool TU::PutFootMaterial(int joint, std::string_view text, bool mirror) {
  const int i = FindBoneByEndJoint(joint);
  if (i < 0 || Trim(text).empty()) return false;
  TKG& bone = *bones[static_cast<size_t>(i)];
  bone.ReplaceParts(text);
  bone.CommitPartOffsets();
  ShareFaceSkinColour(i);
  const TRectD plain = bone.PlacedBounds(true);
  if (!HasSize(plain)) return false;
  const TPointD a = Start(*this, bone), b = End(*this, bone);
  ScaleAbout(bone, 1.4 * Distance(a, b) / (plain.bottom - plain.top), plain);
  if (mirror) bone.MirrorPartsXIn(bone.PlacedBounds(false));
  const double direction = BoneAngle(joint);
  if (direction != 0) {
    // Taken before the turn, as it serves both as the turning centre and as the size handed to the
    // box part afterwards.
    const TRectD whole = bone.BoxOrAllBounds();
    const TPointD c = CentreOf(whole);
    bone.RotateAllParts(direction, c.x, c.y);
    bone.ResizeBoxPart(whole);
  }
  const TPointD mid = Midpoint(a, b);
  // A box part hangs by its top centre from the bone's middle; without one the whole foot is
  // centred there.
  if (bone.HasBoxPart()) HangBoxAt(bone, bone.BoxPartBounds(), mid);
  else CentreBoxOn(bone, bone.PlacedBounds(false), mid);
  return true;
}

bool TU::PutFacePartMaterial(int code, std::string_view text) {
  TKG* head = BoneEndingAt(*this, kHeadJoint);
  if (head == nullptr || Trim(text).empty()) return false;
  const char* family = FaceFamilyOfCode(code);
  // The old family's box must be read before its parts are dropped, for it gives the new ones
  // their size and place.
  const TRectD old_box = head->FamilyBoxBounds(family);
  if (!HasSize(old_box)) return false;
  head->ReplaceParts(head->BlockTextExcept(family));
  head->ReadPartList(family, text, head->MaxGroupNumber() + 1);
  head->current_part = static_cast<int>(head->parts.size()) - 1;
  const TRectD new_box = head->FamilyBoxBounds(family);
  if (!HasSize(new_box)) return false;
  // Width sets both factors, so proportions hold: an old box 30 wide and a new one 60 by 20 give
  // 0.5, hence 30 by 10.
  head->ScaleFamily(family, (old_box.right - old_box.left) / (new_box.right - new_box.left),
                    (old_box.right - old_box.left) / (new_box.right - new_box.left));
  const TPointD want = CentreOf(old_box);
  const TPointD now = CentreOf(head->FamilyBoxBounds(family));
  head->MoveNamedParts(family, want.x - now.x, want.y - now.y);
  return true;
}

// Fits the new parts to the old box's width and centre; the height follows from the material. The
// joints and the face's skin colour play no part.
bool TU::ReplacePartsKeepingBox(int joint, std::string_view text) {
  TKG* bone = BoneEndingAt(*this, joint);
  if (bone == nullptr || Trim(text).empty()) return false;
  const TRectD before = bone->BoxOrAllBounds();
  if (!HasSize(before)) return false;
  bone->ReplaceParts(text);
  const TRectD after = bone->BoxOrAllBounds();
  if (!HasSize(after)) return false;
  const double k = (before.right - before.left) / (after.right - after.left);
  bone->ScaleAllParts(k, k);
  bone->CommitPartOffsets();
  CentreBoxOn(*bone, bone->BoxOrAllBounds(), CentreOf(before));
  return true;
}

void TU::ReorderBonesForFacing(bool skirt, bool shoes, bool no_long_top, bool pants_top) {
  if (Shape != kSkeletonFigureKind) return;
  if (!skirt)
    if (TKG* hips = BoneEndingAt(*this, kSkirtJoint)) {
      // The second size is half the first in whole numbers: a distance of 45 gives 45 and 22.
      const int f = FloorToInt(std::fabs(Joint(*this, 11).x - Joint(*this, 15).x));
      hips->MakeBoxPart(f, f / 2);
    }
  if (shoes)
    for (const auto& [foot, knee, ankle] : {std::array<int, 3>{kLeftFootJoint, 12, 13},
                                            std::array<int, 3>{kRightFootJoint, 16, 17}}) {
      TKG* bone = BoneEndingAt(*this, foot);
      if (bone == nullptr || bone->HasBoxPart()) continue;
      const TPointD k = Joint(*this, knee), a = Joint(*this, ankle);
      // Shifts the foot by a tenth of the way from knee to ankle, counted from where it stands, so
      // another call shifts it again. With the ankle 80 below the knee it moves down 8.
      bone->MoveAllParts((a.x - k.x) / 10, (a.y - k.y) / 10);
    }
  // The bones are painted in the order the facing and the dress ask for: a
  // figure turned to one side paints its far arm and leg behind the body.
  // Bones of joints the order does not list (a figure that is not the
  // standard one) are kept, painted last in their present order.
  std::vector<bool> taken(bones.size(), false);
  AnsiString text;
  auto take = [&](size_t i) {
    taken[i] = true;
    text += bones[i]->BlockText();
  };
  // Each listed joint takes the first bone not yet taken that ends there. The taken flags make
  // sure every bone is written exactly once.
  for (int joint : BodyPartOrder(Body_Ori, no_long_top, pants_top))
    for (size_t i = 0; i < bones.size(); ++i)
      if (!taken[i] && bones[i]->p_idx2 == joint) {
        take(i);
        break;
      }
  for (size_t i = 0; i < bones.size(); ++i)
    if (!taken[i]) take(i);
  // The bones are read back from the collected text, so bone pointers obtained earlier should not
  // be relied on after this.
  if (!bones.empty()) ReadBones(text);
}

bool TU::ShareFaceSkinColour(int bone) {
  TKG* head = BoneEndingAt(*this, kHeadJoint);
  if (head == nullptr || bone < 0 || static_cast<size_t>(bone) >= bones.size()) return false;
  const TFamilyColours c = head->FamilyColours("Face");
  // Must be read straight after FamilyColours, which reports through this flag whether the colours
  // returned are usable.
  if (!head->colours_found) return false;
  return bones[static_cast<size_t>(bone)]->SetSkinColours(c.brush, c.pen);
}

// Empty when the bone is absent, has no parts or its first part's brush is clear. The suitStyle
// line carries the joint number, so joint 10 writes "suitStyle=10".
AnsiString TU::BoneSuitText(int joint) {
  TKG* bone = BoneEndingAt(*this, joint);
  if (bone == nullptr || bone->parts.empty() || bone->FirstPartBrushClear()) return {};
  return "G\r\nsuitStyle=" + IntToText(joint) + "\r\n" + bone->WriteText(true, false, true, 0, 0) +
         "GEnd\r\n";
}

}  // namespace hlxk
