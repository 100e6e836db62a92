// Part lists put onto a bone and fitted there: a pasted group of parts
// shrunk to the bone's old width and centred on its old parts.
#include <string_view>

#include "characters/figure_editing.h"
#include "foundation/text_helpers.h"
#include "shapes/figure_services.h"

namespace hlxk {

using figure_editing::BoneAtJoint;
using figure_editing::Joint;

namespace {

TPointD CentreOfBox(const TRectD& b) { return {(b.left + b.right) / 2, (b.top + b.bottom) / 2}; }

bool HasWidthAndHeight(const TRectD& b) { return b.right > b.left && b.bottom > b.top; }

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
  const TRectD old_box = bone->PlacedBounds(false);
  const AnsiString name = bone->NewPartName();
  const int first_new = static_cast<int>(bone->parts.size());
  bone->ReadPartList(name, text, first_new);
  if (first_new < static_cast<int>(bone->parts.size())) bone->current_part = first_new;
  const TRectD new_box = bone->PlacedBoundsByName(name);
  if (!HasWidthAndHeight(new_box)) return;
  RecordDesignFrame(*this, *bone);
  // Never enlarged: only a list wider than the old parts is shrunk.
  if (HasWidthAndHeight(old_box)) {
    const double k = (old_box.right - old_box.left) / (new_box.right - new_box.left);
    if (k < 1) bone->ScaleNamedPartsFromDesign(name, k, k);
    bone->CommitPartOffsets();
    const TPointD c0 = CentreOfBox(old_box);
    const TPointD c1 = CentreOfBox(bone->PlacedBoundsByName(name));
    bone->MoveNamedParts(name, c0.x - c1.x, c0.y - c1.y);
    bone->CommitPartOffsets();
  }
  EnterPartEditing(*this);
}

}  // namespace hlxk
