// Part lists put onto a bone and fitted there: a pasted group of parts
// shrunk to the bone's old width and centred on its old parts, and face
// parts fitted into the boxes of the face type (how far the head is
// turned), mirrored for the right-hand copy of a pair, narrowed for turned
// heads and arched; hair fitted against the face it was designed on.
#include <string_view>

#include "foundation/text_helpers.h"
#include "shapes/figure/figure_editing.h"
#include "shapes/figure/figure_services.h"
#include "shapes/perspective.h"

namespace hlxk {

using figure_editing::BoneAtJoint;
using figure_editing::Joint;
using figure_editing::TFamilyGuests;

namespace {

// Both edit flags on and the figure in point editing.
void EnterPartEditing(TU& f) {
  f.joint_mode = true;
  f.part_editing = true;
  f.select = 2;
}

// The bone records its two joints as its parts' design frame.
void RecordDesignFrame(TU& f, TKG& bone) {
  bone.PlaceBetween(Joint(f, bone.p_idx1), Joint(f, bone.p_idx2));
}

}  // namespace

void TU::AddPartGroupFitted(int joint, std::string_view text) {
  TKG* bone = BoneAtJoint(*this, joint);
  if (bone == nullptr) return;
  // Measured before the list is read, so that the pasted parts don't count towards the old box.
  const TRectD old_box = bone->PlacedBounds(false);
  // The unused name sets the pasted parts apart, so the by-name scaling and moving below leave the
  // older parts alone.
  const AnsiString name = bone->NewPartName();
  const int first_new = static_cast<int>(bone->parts.size());
  bone->ReadPartList(name, text, first_new);
  if (first_new < static_cast<int>(bone->parts.size())) bone->current_part = first_new;
  const TRectD new_box = bone->PlacedBoundsByName(name);
  // The parts already read stay on the bone, but nothing is fitted and the editing mode is left as
  // it was.
  if (!RectHasArea(new_box)) return;
  // Must come before the scaling, which works from the parts' design outlines.
  RecordDesignFrame(*this, *bone);
  // Never enlarged: only a list wider than the old parts is shrunk.
  if (RectHasArea(old_box)) {
    // Only widths count: a group 200 wide pasted over parts 100 wide gets 0.5 in both directions,
    // while one 50 wide would get 2 and is left alone. The area test above keeps the divisor above
    // zero.
    const double k = (old_box.right - old_box.left) / (new_box.right - new_box.left);
    if (k < 1) bone->ScaleNamedPartsFromDesign(name, k, k);
    bone->CommitPartOffsets();
    const TPointD c0 = RectCentre(old_box);
    // Measured again, because scaling may have moved the group's centre.
    const TPointD c1 = RectCentre(bone->PlacedBoundsByName(name));
    bone->MoveNamedParts(name, c0.x - c1.x, c0.y - c1.y);
    bone->CommitPartOffsets();
  }
  EnterPartEditing(*this);
}


namespace {

// The face box: the placed box of the Face family (the first part standing
// in), else of all the bone's parts.
TRectD FaceBox(const TKG& bone) {
  const TRectD face = bone.PlacedBoundsByName("Face");
  return RectHasArea(face) ? face : bone.PlacedBounds(false);
}

enum class TAlignX { kCentre, kRight, kLeft };
enum class TAlignY { kCentre, kBottom, kTop };

// Moves the family so that the named edges of its placed box meet those of
// the target.
void AlignFamily(TKG& bone, std::string_view name, const TRectD& target, TAlignX ax, TAlignY ay) {
  const TRectD p = bone.PlacedBoundsByName(name);
  // Both shifts start as centre to centre and are replaced when an edge is asked for: a target
  // right edge at 80 and a family right edge at 70 give a shift of 10.
  double dx = RectCentre(target).x - RectCentre(p).x;
  if (ax == TAlignX::kRight) dx = target.right - p.right;
  if (ax == TAlignX::kLeft) dx = target.left - p.left;
  double dy = RectCentre(target).y - RectCentre(p).y;
  if (ay == TAlignY::kBottom) dy = target.bottom - p.bottom;
  if (ay == TAlignY::kTop) dy = target.top - p.top;
  bone.MoveNamedParts(name, dx, dy);
  bone.CommitPartOffsets();
}

bool IsName(std::string_view a, std::string_view b) { return EqualsNoCase(a, b); }

}  // namespace

std::pair<int, int> TU::ReplaceFacePartByHeight(int joint, std::string_view name, bool mirror, std::string_view text) {
  TKG* bone = BoneAtJoint(*this, joint);
  if (bone == nullptr) return {0, 0};
  // Taken before the exchange, while the old family is still there to be measured; without one,
  // the box of all placed parts serves instead.
  TRectD old_box = bone->PlacedBoundsByName(name);
  if (!RectHasArea(old_box)) old_box = bone->PlacedBounds(false);
  const std::pair<int, int> read = figure_editing::ExchangeFamily(*bone, name, text);
  const TFamilyGuests guests(*bone, name, read);
  const TRectD fresh = bone->PlacedBoundsByName(name);
  if (!RectHasArea(fresh)) return read;
  RecordDesignFrame(*this, *bone);
  // Heights set the factor and it may enlarge: an old part 60 high and a new one 30 high give 2
  // for both directions.
  const double k = (old_box.bottom - old_box.top) / (fresh.bottom - fresh.top);
  bone->ScaleNamedPartsFromDesign(name, k, k);
  bone->CommitPartOffsets();
  // The nose keeps its lower edge where the old one had it; other families keep their centre.
  AlignFamily(*bone, name, old_box, TAlignX::kCentre, IsName(name, "Nose") ? TAlignY::kBottom : TAlignY::kCentre);
  if (mirror) bone->MirrorNamedPartsInPlace(name);
  EnterPartEditing(*this);
  return read;
}

void TU::PlaceFacePartForType(int joint, int type, bool mirror, std::string_view text,
                              std::string_view name, int arch) {
  TKG* bone = BoneAtJoint(*this, joint);
  if (bone == nullptr) return;
  if (type == -1 || IsName(name, "Face")) {
    const TFamilyGuests guests(*bone, name, ReplaceFacePartByHeight(joint, name, mirror, text));
    const TFamilyColours colours = bone->FamilyColours(name);
    // FamilyColours sets colours_found, so it has to run just before this test. The colours go to
    // the base part of the bone at joint 19.
    if (TKG* neck = BoneAtJoint(*this, 19); bone->colours_found && neck != nullptr && !neck->parts.empty()) {
      neck->parts.front()->BrushColor = colours.brush;
      neck->parts.front()->PenColor = colours.pen;
    }
    if (IsName(name, "Face") && type >= 1 && type <= 3) {
      // Indexed by type; entry 0 only fills the slot, as the condition above admits 1 to 3.
      constexpr double kTurn[] = {0, 0.8, 0.5, 0.3};
      bone->TurnFamilyOutline(name, FaceBox(*bone), kTurn[type]);
      bone->CommitPartOffsets();
    }
    return;
  }
  // Measured before the old family is taken off, since the box may come from all the parts of the
  // bone.
  const TRectD face = FaceBox(*bone);
  const double W = face.right - face.left, H = face.bottom - face.top;
  // The old family goes even when nothing replaces it: the early returns below leave the bone
  // without it.
  bone->ReplaceParts(bone->BlockTextExcept(name));
  if (type == 3 && (IsName(name, "Eye_L") || IsName(name, "Brow_L"))) return;
  // At type 3 the nose is not a part of its own: the text goes unread and the Face outline is
  // notched between the nose rectangle's top and bottom. A face 200 wide gives a notch size of 20.
  if (type == 3 && IsName(name, "Nose")) {
    const TRectD nose = FacePartRect(face, type, arch, 0, 0, "Nose");
    bone->NotchFirstOfFamily("Face", RectCentre(face).x, W / 10, nose.top, nose.bottom);
    bone->CommitPartOffsets();
    return;
  }
  if (type >= 1 && type <= 3 && IsName(name, "Ear_L")) return;
  const int first_new = static_cast<int>(bone->parts.size());
  bone->ReadPartList(name, text, first_new);
  if (first_new < static_cast<int>(bone->parts.size())) bone->current_part = first_new;
  const TFamilyGuests guests(*bone, name, {first_new, static_cast<int>(bone->parts.size())});
  const TRectD fresh = bone->PlacedBoundsByName(name);
  if (!RectHasArea(fresh)) return;
  const bool ear = IsName(name, "Ear_L") || IsName(name, "Ear_R");
  double left_x = 0, right_x = 0;
  if (ear) {
    // With H at 240 the usable height is 240 - 30 - 8 = 202, and the level lies 30 + 67.3 + 33.7 =
    // 131 below the top of the face, halfway down that band.
    const double usable = H - H / 8 - H / 30;
    const double level = face.top + H / 8 + usable / 3 + usable / 6;
    // The ears follow the face's span at this level, not the edges of its box, which may lie
    // further out.
    const TSpanX span = bone->FamilyWidthAtY("Face", RectCentre(face).x, level);
    left_x = span.left;
    right_x = span.right;
  }
  const TRectD target = FacePartRect(face, type, arch, left_x, right_x, name);
  double k = 1;
  // Ears are scaled by height and take the Face pen; other families are scaled by width.
  if (ear) {
    bone->SetFamilyPen(name, bone->FamilyPen("Face"));
    k = (target.bottom - target.top) / (fresh.bottom - fresh.top);
  } else {
    k = (target.right - target.left) / (fresh.right - fresh.left);
  }
  RecordDesignFrame(*this, *bone);
  bone->ScaleNamedPartsFromDesign(name, k, k);
  bone->CommitPartOffsets();
  if (ear) {
    // Ears are narrowest at type 0 and keep their full width at type 3, which the test below
    // therefore skips.
    constexpr double kNarrow[] = {0.33, 0.5, 0.8, 1};
    if (type >= 0 && type <= 2) bone->StretchFamilyX(name, kNarrow[type], kNarrow[type]);
    bone->CommitPartOffsets();
  }
  // An ear is aligned by the edge that touches the head: Ear_L by its right edge, Ear_R by its
  // left.
  const TAlignX ax = IsName(name, "Ear_L") ? TAlignX::kRight : IsName(name, "Ear_R") ? TAlignX::kLeft : TAlignX::kCentre;
  const TAlignY ay = IsName(name, "Nose") ? TAlignY::kBottom : IsName(name, "Hair") ? TAlignY::kTop : TAlignY::kCentre;
  AlignFamily(*bone, name, target, ax, ay);
  // Mirroring comes before the narrowing below, which treats the two halves differently and so
  // needs the part in its final orientation.
  if (mirror) bone->MirrorNamedPartsInPlace(name);
  // Turned heads draw the far half of a part in.
  if (type >= 1 && type <= 3) {
    if (IsName(name, "Mouth") || IsName(name, "Nose")) {
      // Only the second factor changes with the type; at type 3 it is 0 and that half collapses.
      constexpr double kFar[] = {1, 0.8, 0.4, 0};
      bone->StretchFamilyX(name, 1, kFar[type]);
    } else if ((IsName(name, "Eye_L") || IsName(name, "Brow_L")) && type <= 2) {
      // Three entries are enough, because type 3 has already returned for these two families.
      constexpr double kBoth[] = {1, 0.8, 0.4};
      bone->StretchFamilyX(name, kBoth[type], kBoth[type]);
    } else if (IsName(name, "Hair")) {
      constexpr double kHalf[] = {1, 0.8, 0.5, 0.3};
      const double level = FacePartRect(face, type, arch, 0, 0, "EAR_L").top;
      bone->TurnFamilyHalf(name, face, kHalf[type], level);
    }
    bone->CommitPartOffsets();
  }
  // The collapsed half has changed the mouth's box, so it is aligned once more, now by its left
  // edge.
  if (IsName(name, "Mouth") && type == 3) AlignFamily(*bone, name, target, TAlignX::kLeft, TAlignY::kCentre);
  // The amount is a thirtieth of the face width, negative for arch 1 and positive for arch 2: a
  // face 150 wide gives -5 or 5. Ears are not arched.
  if ((arch == 1 || arch == 2) &&
      (IsName(name, "Eye_L") || IsName(name, "Eye_R") || IsName(name, "Brow_L") || IsName(name, "Brow_R") ||
       IsName(name, "Mouth") || IsName(name, "Nose") || IsName(name, "Hair") || IsName(name, "Other")))
    bone->BulgeFamily(name, face, arch == 1 ? -W / 30 : W / 30);
  EnterPartEditing(*this);
}

void TU::ReplaceHairFitted(int joint, bool profile_adjust, bool boxes_given, const TRectD& hair_box,
                           const TRectD& design_face_box, std::string_view text, std::string_view name) {
  TKG* bone = BoneAtJoint(*this, joint);
  if (bone == nullptr) return;
  const TRectD face = FaceBox(*bone);
  const double W = face.right - face.left;
  // Read before the old hair is removed, so the new group number lies above those of the removed
  // parts too.
  const int g = bone->MaxGroupNumber();
  bone->ReplaceParts(bone->BlockTextExcept(name));
  // An empty text is a plain removal of the hair.
  if (Trim(text).empty()) return;
  const int first_new = static_cast<int>(bone->parts.size());
  bone->ReadPartList(name, text, g + 1);
  if (first_new < static_cast<int>(bone->parts.size())) bone->current_part = first_new;
  const TFamilyGuests guests(*bone, name, {first_new, static_cast<int>(bone->parts.size())});
  const TRectD fresh = bone->PlacedBoundsByName(name);
  if (!RectHasArea(fresh)) return;
  // The flag covers both boxes, so a caller must supply them together.
  const TRectD hair = boxes_given ? hair_box : fresh;
  const TRectD design = boxes_given ? design_face_box : bone->FittingBox(name);
  const double dw = design.right - design.left;
  if (dw <= 0) return;
  RecordDesignFrame(*this, *bone);
  // Keeps the hair's width in the same proportion to the face as in the design. With W 100, a
  // design face 50 wide and hair 60 wide in both boxes, k is 100 * 1.2 / 60 = 2 and the hair
  // becomes 120 wide.
  const double k = W * ((hair.right - hair.left) / dw) / (fresh.right - fresh.left);
  bone->ScaleNamedPartsFromDesign(name, k, k);
  bone->CommitPartOffsets();
  const double r = W / dw;
  const TRectD now = bone->PlacedBoundsByName(name);
  // Places the hair by its left edge, measured from the face's right edge, and by its top,
  // measured from the face's centre. With the face and design face starting at 0 in the example
  // above and hair.left at -5, the left edge is 100 - 2 * 55 = -10, and half the width of 120 puts
  // the centre at 50.
  bone->CentreNamedPartsAt(name, face.right - r * (design.right - hair.left) + (now.right - now.left) / 2,
                           RectCentre(face).y - r * (RectCentre(design).y - hair.top) +
                               (now.bottom - now.top) / 2);
  bone->CommitPartOffsets();
  if (!profile_adjust) return;
  const TRectD before = bone->PlacedBoundsByName(name);
  const double width_before = before.right - before.left;
  double shift = 0;
  bool turned = true;
  // The further the body is turned, the more unequal the two factors; other orientations are not
  // stretched.
  switch (Body_Ori) {
    case -30: bone->StretchFamilyX(name, 1.5, 0.6); break;
    case -60: bone->StretchFamilyX(name, 2.5, 0.3); break;
    case -90:
      bone->StretchFamilyX(name, 5, 0.3);
      shift = width_before / 20;
      break;
    default: turned = false; break;
  }
  // Recorded again so that the scaling below starts from the stretched outline.
  RecordDesignFrame(*this, *bone);
  const TRectD stretched = bone->PlacedBoundsByName(name);
  // Brings the width back to what it was: hair stretched from 120 to 126 gets about 0.95. A box
  // without width gives 1, which avoids a division by zero.
  const double back = stretched.right > stretched.left ? width_before / (stretched.right - stretched.left) : 1;
  bone->ScaleNamedPartsFromDesign(name, back, 1);
  bone->CommitPartOffsets();
  const TRectD placed = bone->PlacedBoundsByName(name);
  const double face_cx = RectCentre(bone->PlacedBoundsByName("Face")).x;
  // Centres the hair on the face in x only. At -90 it is shifted by a twentieth of its width as
  // well, 6 for hair 120 wide.
  bone->MoveNamedParts(name, face_cx + shift - RectCentre(placed).x, 0);
  bone->CommitPartOffsets();
  // Unturned hair has still been centred by the move above; only the corner cut is left out.
  if (!turned) return;
  // The cut reaches down to the lower edge of the eye slot at -30, and of the brow slot at -60 and
  // -90.
  const TRectD slot = TurnedFacePartRect(face, Body_Ori, Body_Ori == -30 ? "Eye_R" : "Brow_R", 0);
  bone->CutFamilyCorner(name, face_cx, slot.bottom);
}

}  // namespace hlxk
