// Exchanging the parts of one bone of a skeleton figure for a part list (a
// new head, a hand or foot material, a face part, a piece of clothing),
// fitted to where the old parts were or to the length of the limb; the
// bone texts saved as materials or carried between figures; the figure
// exported as a plain group of shapes; and the seams where two limb parts
// meet.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "foundation/text_helpers.h"
#include "shapes/figure/figure_editing.h"
#include "shapes/figure/figure_services.h"
#include "shapes/link_line.h"

namespace hlxk {

using figure_editing::BoneAtJoint;
using figure_editing::CurrentBone;
using figure_editing::HasJoint;
using figure_editing::Joint;

namespace {

// The locate factor of hands, heads and clothes, and of feet.
constexpr double kLocateFactor = 1.2;
constexpr double kFootLocateFactor = 1.4;

// `now` must be the box of the parts as they stand at the call, since the shift is the difference
// of the two centres. A target centre of (50, 40) and a box centred on (30, 45) move the parts by
// (20, -5).
void CommitAndMoveCentre(TKG& bone, TPointD centre, const TRectD& now) {
  const TPointD c = RectCentre(now);
  bone.MoveAllParts(centre.x - c.x, centre.y - c.y);
  bone.CommitPartOffsets();
}

}  // namespace

// Returns the half-open index range of the parts read from `text`, which TFamilyGuests takes as
// its range.
std::pair<int, int> figure_editing::ExchangeFamily(TKG& bone, std::string_view name, std::string_view text) {
  // The other parts are saved as text before Clear or ReplaceParts drops them, and the highest
  // group number is likewise read from the old list.
  const AnsiString kept = bone.BlockTextExcept(name);
  const int g = bone.MaxGroupNumber();
  if (EqualsNoCase(name, "Face")) {
    // The face parts come first.
    bone.Clear();
    bone.ReadPartList("Face", text, g + 1);
    const int read = static_cast<int>(bone.parts.size());
    bone.ReadPartList({}, kept, 0);
    bone.current_part = bone.parts.empty() ? -1 : 0;
    return {0, read};
  }
  bone.ReplaceParts(kept);
  const int count = static_cast<int>(bone.parts.size());
  bone.ReadPartList(name, text, count);
  // With four kept parts and two new ones, part 4 becomes current and the range is {4, 6}. If the
  // text yields no part, nothing is current and the range is empty.
  bone.current_part = count < static_cast<int>(bone.parts.size()) ? count : -1;
  return {count, static_cast<int>(bone.parts.size())};
}

// For its lifetime, parts in the range whose names fall outside the family carry the family's
// name, so that calls working by name reach them too. The destructor gives the old names back.
figure_editing::TFamilyGuests::TFamilyGuests(TKG& bone, std::string_view family, std::pair<int, int> range)
    : bone_(bone) {
  const int end = std::min(range.second, static_cast<int>(bone.parts.size()));
  for (int i = std::max(0, range.first); i < end; ++i) {
    if (bone.IsInFaceFamily(family, i)) continue;
    TKU* part = bone.parts[static_cast<size_t>(i)].get();
    names_.emplace_back(part, part->UName);
    part->UName.assign(family);
  }
}

figure_editing::TFamilyGuests::~TFamilyGuests() {
  for (auto& [part, name] : names_)
    for (auto& p : bone_.parts)
      if (p.get() == part) p->UName = name;
}

// --- Replacing a bone's parts ----------------------------------------------------------------------

void TU::ReplaceBonePartsFitted(int joint, std::string_view text) {
  TKG* bone = BoneAtJoint(*this, joint);
  if (bone == nullptr) return;
  // Only the centre of the old box is used; the new size comes from the limb.
  const TRectD old_box = bone->PlacedBounds(false);
  bone->ReplaceParts(text);
  const bool foot = joint == kLeftFootJoint || joint == kRightFootJoint;
  const double length = bone->LocateLength(foot ? kFootLocateFactor : kLocateFactor);
  const TPointD a = Joint(*this, bone->p_idx1), b = Joint(*this, bone->p_idx2);
  // The locate length is that of the new parts: joints 60 apart and a locate length of 120 give k
  // = 0.5.
  const double k = std::hypot(b.x - a.x, b.y - a.y) / length;
  // The parts and their locate points grow alike.
  bone->ScaleWithLocate(k);
  bone->CommitPartOffsets();
  CommitAndMoveCentre(*bone, RectCentre(old_box), bone->PlacedBounds(false));
}

// Unlike ReplaceBonePartsFitted, this keeps the new parts at the size they come in.
void TU::ReplaceBonePartsCentred(int joint, std::string_view text) {
  TKG* bone = BoneAtJoint(*this, joint);
  if (bone == nullptr) return;
  const TPointD centre = RectCentre(bone->PlacedBounds(false));
  bone->ReplaceParts(text);
  bone->CommitPartOffsets();
  CommitAndMoveCentre(*bone, centre, bone->PlacedBounds(false));
}

// True means that the box fit was carried out. False can also come after the parts were exchanged,
// with `replace_only` or when a new box has no area; SetBonePartsAt relies on this and then fits
// the parts itself.
bool TU::ReplaceBonePartsInBox(int joint, std::string_view text, bool replace_only, bool mirror) {
  TKG* bone = BoneAtJoint(*this, joint);
  if (bone == nullptr) return false;
  if (joint == kLeftHandJoint || joint == kRightHandJoint) {
    const bool left = joint == kLeftHandJoint;
    (left ? Hand_L : Hand_R).clear();
    (left ? Hand_L_Ang : Hand_R_Ang) = 0;
    (left ? Hand_L_Rotate_H : Hand_R_Rotate_H) = false;
    (left ? Hand_L_Rotate_V : Hand_R_Rotate_V) = false;
  }
  const bool head = joint == kHeadJoint;
  // The head is fitted by its mouth across and its face down.
  auto across_box = [&] { return head ? bone->PlacedBoundsOfMouth("Mouth") : bone->PlacedBounds(false); };
  auto size_box = [&] { return head ? bone->PlacedBoundsOfMouth("Face") : bone->PlacedBounds(false); };
  // The lambdas measure at the moment of the call, so the old boxes have to be taken before
  // ReplaceParts.
  const TRectD old_across = across_box(), old_size = size_box();
  bone->ReplaceParts(text);
  if (replace_only) {
    bone->CommitPartOffsets();
    return false;
  }
  TRectD new_across = across_box(), new_size = size_box();
  if (!RectHasArea(new_across)) return false;
  if (mirror) {
    bone->CommitPartOffsets();
    // Mirroring sends x to width - x, so a box from 10 to 30 lands on -10 to 10. The place does
    // not matter, because the final move centres the parts again.
    bone->MirrorPartsX(new_across.right - new_across.left);
    bone->CommitPartOffsets();
    new_across = across_box();
    new_size = size_box();
  }
  if (!RectHasArea(new_size)) return false;
  // The larger ratio wins, so the new parts fill the old box in both directions and may overhang
  // in one. An old box of 40 by 60 and a new one of 80 by 80 give max(0.5, 0.75) = 0.75, thus 60
  // by 60.
  const double k = std::max((old_size.right - old_size.left) / (new_size.right - new_size.left),
                            (old_size.bottom - old_size.top) / (new_size.bottom - new_size.top));
  bone->PlaceBetween(Joint(*this, bone->p_idx1), Joint(*this, bone->p_idx2));
  bone->ScaleAllPartsFromDesign(k, k);
  new_across = across_box();
  new_size = size_box();
  bone->MoveAllParts(RectCentre(old_across).x - RectCentre(new_across).x,
                     RectCentre(old_size).y - RectCentre(new_size).y);
  // The old index would point into a list that has been replaced.
  bone->current_part = -1;
  bone->CommitPartOffsets();
  return true;
}

// --- Replacing one family ------------------------------------------------------------------------

void TU::ReplacePartGroupScaled(int joint, std::string_view name, double scale, std::string_view text) {
  TKG* bone = BoneAtJoint(*this, joint);
  if (bone == nullptr) return;
  TRectD old_box = bone->PlacedBoundsByName(name);
  // A family the bone did not have yet is centred on the whole of the old parts.
  if (!RectHasArea(old_box)) old_box = bone->PlacedBounds(false);
  // ExchangeFamily runs first, as an argument. The guard must stay a named local: a temporary
  // would restore the names before the scaling and moving by name below.
  const figure_editing::TFamilyGuests guests(*bone, name, figure_editing::ExchangeFamily(*bone, name, text));
  bone->PlaceBetween(Joint(*this, bone->p_idx1), Joint(*this, bone->p_idx2));
  bone->ScaleNamedPartsFromDesign(name, scale, scale);
  bone->CommitPartOffsets();
  const TPointD c0 = RectCentre(old_box), c1 = RectCentre(bone->PlacedBoundsByName(name));
  bone->MoveNamedParts(name, c0.x - c1.x, c0.y - c1.y);
  bone->CommitPartOffsets();
  joint_mode = true;
  part_editing = true;
  select = 2;
}

bool TU::ReplaceSelectedPartGroup(std::string_view text, double scale) {
  if (selected_joint < 0) return false;
  TKG* bone = BoneAtJoint(*this, selected_joint);
  if (bone == nullptr) return false;
  // Only the hand's material name is dropped here; its angle and turns stay, whereas
  // ReplaceBonePartsInBox resets them too.
  if (selected_joint == kLeftHandJoint) Hand_L.clear();
  if (selected_joint == kRightHandJoint) Hand_R.clear();
  // The name is read before the exchange, which changes the bone's current part.
  const AnsiString name = SelectedPartNameAutoAdd();
  ReplacePartGroupScaled(selected_joint, name, scale, text);
  return true;
}

// --- Bone texts -------------------------------------------------------------------------------------

AnsiString TU::BoneFamilyText(int joint, std::string_view name) {
  TKG* bone = BoneAtJoint(*this, joint);
  return bone != nullptr ? bone->FamilyText(name) : AnsiString{};
}

TRectD TU::BoneFamilyBounds(int joint, std::string_view name) {
  TKG* bone = BoneAtJoint(*this, joint);
  return bone != nullptr ? bone->PartBoundsByName(name) : TRectD{};
}

// --- Limb seams -----------------------------------------------------------------------------------------

bool TU::ClearFirstPartSeam(int joint) {
  if (Shape != kSkeletonFigureKind) return false;
  TKG* bone = BoneAtJoint(*this, joint);
  if (bone == nullptr || bone->parts.empty()) return false;
  bone->parts.front()->ClearSeams();
  return true;
}

// Cuts the closed outlines of the two bones' main parts against each other and gives each part its
// own piece as a seam. True means that the cut was made, even if both pieces came out empty.
bool TU::JoinLimbSeam(int joint_a, int joint_b, bool upper_a, bool upper_b) {
  if (Shape != kSkeletonFigureKind) return false;
  TKG* a = BoneAtJoint(*this, joint_a);
  TKG* b = BoneAtJoint(*this, joint_b);
  if (a == nullptr || b == nullptr || a->parts.empty() || b->parts.empty()) return false;
  TKU& pa = *a->parts[static_cast<size_t>(a->MainPartIndex(upper_a))];
  TKU& pb = *b->parts[static_cast<size_t>(b->MainPartIndex(upper_b))];
  if (pa.BrushClear || pb.BrushClear) return false;
  TLink_Line& cutter = LineCrosser();
  cutter.line_a = pa.ClosedOutline();
  cutter.line_b = pb.ClosedOutline();
  cutter.Cut();
  if (const AnsiString piece = cutter.PieceAText(); !piece.empty()) pa.AddSeam(piece);
  if (const AnsiString piece = cutter.PieceBText(); !piece.empty()) pb.AddSeam(piece);
  return true;
}

void TU::JoinLimbSeams() {
  // Every joint of the table below is cleared before the first join. Clearing inside the join loop
  // would lose seams, as joint 0 takes part in three pairs.
  for (int joint : {2, 3, 6, 7, 12, 13, 16, 17, 0, 19, 4, 8, 14, 18}) ClearFirstPartSeam(joint);
  struct TSeam {
    int a, b;
    bool upper_a, upper_b;
  };
  // The flags go to MainPartIndex, so a bone may offer different parts to its neighbours: joint 3
  // is asked with true against 2 and with false against 4.
  static constexpr TSeam kSeams[] = {{2, 3, false, true},   {6, 7, false, true},
                                     {12, 13, false, true}, {16, 17, false, true},
                                     {0, 2, true, true},    {0, 6, true, true},
                                     {0, 19, true, false},  {3, 4, false, true},
                                     {7, 8, false, true},   {13, 14, false, true},
                                     {17, 18, false, true}};
  // Results are ignored, so a missing bone skips just its own seams.
  for (const TSeam& s : kSeams) JoinLimbSeam(s.a, s.b, s.upper_a, s.upper_b);
}

}  // namespace hlxk
