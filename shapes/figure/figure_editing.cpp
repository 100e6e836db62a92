// Figure editing levels: the whole shape, one bone (the bone ending at the
// selected joint), one part of that bone, one point of that part.  The
// selection commands, Esc, the part point steps, the part texts and names,
// and the small upkeep operations of an edited figure.
#include "shapes/figure/figure_editing.h"

#include <cmath>
#include <string_view>

#include "foundation/block_lines.h"
#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "shapes/figure/figure_services.h"

namespace hlxk {

namespace figure_editing {

// The sign is tested before the cast, since -1 cast to size_t would become a huge index.
bool HasJoint(const TU& figure, int joint) {
  return joint >= 0 && static_cast<size_t>(joint) < figure.Po.size();
}

// A missing joint gives (0, 0), which looks just like a joint at the figure's origin; use HasJoint
// first where the difference matters.
TPointD Joint(const TU& figure, int joint) {
  return HasJoint(figure, joint) ? figure.Po[static_cast<size_t>(joint)] : TPointD{};
}

// The pointer is borrowed: the bones list keeps ownership, so don't hold it across changes to that
// list.
TKG* BoneAtJoint(TU& figure, int joint) {
  const int i = figure.FindBoneByEndJoint(joint);
  return i >= 0 ? figure.bones[static_cast<size_t>(i)].get() : nullptr;
}

TKG* CurrentBone(TU& figure) {
  const int i = figure.CurrentBoneIndex();
  return i >= 0 ? figure.bones[static_cast<size_t>(i)].get() : nullptr;
}

// An index left beyond the end of the parts list counts as no current part.
TKU* CurrentPart(TKG& bone) {
  if (bone.current_part < 0 || static_cast<size_t>(bone.current_part) >= bone.parts.size())
    return nullptr;
  return bone.parts[static_cast<size_t>(bone.current_part)].get();
}

TKU* CurrentPart(TU& figure) {
  TKG* bone = CurrentBone(figure);
  return bone != nullptr ? CurrentPart(*bone) : nullptr;
}

TPointD PartOrigin(const TU& figure, const TKG& bone) {
  const TPointD start = figure.BonePaintStart(bone);
  return {std::floor(figure.Left) + std::floor(start.x) - std::floor(bone.anchor_x),
          std::floor(figure.Top) + std::floor(start.y) - std::floor(bone.anchor_y)};
}

}  // namespace figure_editing

using figure_editing::BoneAtJoint;
using figure_editing::CurrentBone;
using figure_editing::CurrentPart;
using figure_editing::PartOrigin;

// --- Selection levels -----------------------------------------------------------------------

int TU::CurrentPartIndex() {
  // A bone keeps its current_part outside part editing too, so the level has to be tested first.
  if (!part_editing) return -1;
  TKG* bone = CurrentBone(*this);
  return bone != nullptr ? bone->current_part : -1;
}

// Repeated calls with the same joint go deeper. Starting from another joint, SelectBone(4) selects
// the bone, the second call turns part editing on, and each later one steps to the next part.
void TU::SelectBone(int joint) {
  if (joint == selected_joint && select == 2) {
    if (part_editing)
      SelectNextBonePart();
    else
      part_editing = true;
    return;
  }
  // The level changes before any bone is looked up, so a joint without a bone still leaves the
  // figure at level 2, with selected_joint as it was.
  joint_mode = true;
  part_editing = false;
  RefreshPartArcs();
  select = 2;
  if (bones.empty()) return;
  // 100 keeps the bone under edit.
  int i = -1;
  if (joint == 100) {
    i = FindBoneByEndJoint(selected_joint);
    if (i < 0) i = FindBoneByEndJoint(po_idx);
  } else {
    i = FindBoneByEndJoint(joint);
  }
  if (i < 0) return;
  TKG& bone = *bones[static_cast<size_t>(i)];
  // Stores the bone's real end joint, never the 100; after the fallback above this moves the
  // selection to po_idx.
  selected_joint = bone.p_idx2;
  bone.SelectFirstLivePart();
}

namespace {

// Wraps at both ends; adding n keeps the remainder from going negative. With 5 bones, stepping
// back from bone 0 gives (0 - 1 + 5) % 5 = 4. With no current bone, both directions start at bone
// 0.
void StepBone(TU& figure, int step) {
  if (figure.bones.empty()) return;
  const int n = static_cast<int>(figure.bones.size());
  const int current = figure.CurrentBoneIndex();
  const int next = current < 0 ? 0 : (current + step + n) % n;
  TKG& bone = *figure.bones[static_cast<size_t>(next)];
  figure.selected_joint = bone.p_idx2;
  bone.SelectFirstLivePart();
}

}  // namespace

void TU::SelectNextBone() { StepBone(*this, 1); }
void TU::SelectPreviousBone() { StepBone(*this, -1); }

bool TU::CanSelectBone() { return select != 1 && !bones.empty() && CurrentBoneIndex() >= 0; }

// Each call undoes at most one level, innermost first: point, part, part editing, joint mode, then
// select 2 back to 1. The order of the tests is what keeps Esc from skipping a level. Without a
// current bone nothing changes.
void TU::CancelSelectionStep() {
  TKG* bone = CurrentBone(*this);
  if (bone == nullptr) return;
  TKU* part = CurrentPart(*bone);
  if (part != nullptr && part->SelectedPoint >= 0)
    part->SelectedPoint = -1;
  else if (part != nullptr)
    bone->current_part = -1;
  else if (part_editing)
    part_editing = false;
  else if (joint_mode)
    joint_mode = false;
  else if (select == 2)
    select = 1;
}

void TU::CancelPartPoint() {
  if (TKU* part = CurrentPart(*this)) part->SelectedPoint = -1;
}

// Needs a selected joint; po_idx alone is not enough to step parts.
void TU::SelectNextBonePart() {
  if (selected_joint < 0) return;
  if (TKG* bone = CurrentBone(*this)) bone->SelectNextPart();
}

void TU::SelectPreviousBonePart() {
  if (selected_joint < 0) return;
  if (TKG* bone = CurrentBone(*this)) bone->SelectPreviousPart();
}

void TU::RefreshPartArcs() {
  for (auto& bone : bones) bone->RefreshArcs();
}

void TU::CommitAllPartOffsets() {
  for (auto& bone : bones) bone->CommitPartOffsets();
}

// --- Points of the current part -------------------------------------------------------------

namespace {

// With no point selected, both callers land on point 0. After that only step moves on, wrapping
// from the last point to 0; without it the selected point stays. A negative selected_joint becomes
// 0 and remains so even when the call returns false.
bool StepPartPoint(TU& figure, bool step) {
  if (figure.selected_joint < 0) figure.selected_joint = 0;
  TKG* bone = BoneAtJoint(figure, figure.selected_joint);
  if (bone == nullptr) return false;
  figure.selected_joint = bone->p_idx2;
  figure.po_idx = bone->p_idx2;
  // Runs once both joint indexes agree on the bone, and also for a bone without parts.
  if (figure.nail_idx >= 0) figure.SavePinBase();
  if (bone->parts.empty()) return false;
  if (bone->current_part < 0 || static_cast<size_t>(bone->current_part) >= bone->parts.size())
    bone->current_part = 0;
  TKU& part = *bone->parts[static_cast<size_t>(bone->current_part)];
  if (part.Po.empty()) return false;
  if (part.SelectedPoint < 0)
    part.SelectedPoint = 0;
  else if (step)
    part.SelectedPoint = (part.SelectedPoint + 1) % static_cast<int>(part.Po.size());
  return true;
}

}  // namespace

bool TU::SelectNextPartPoint() { return StepPartPoint(*this, true); }
bool TU::SelectPartFirstPoint() { return StepPartPoint(*this, false); }

// --- Names and texts -----------------------------------------------------------------------

AnsiString TU::SelectedPartNameAutoAdd() {
  TKG* bone = CurrentBone(*this);
  if (bone == nullptr) return {};
  TKU* part = CurrentPart(*bone);
  if (part == nullptr) return {};
  // Asking for the name can alter the figure: an unnamed part gets a new name, which it keeps.
  if (part->UName.empty()) part->UName = bone->NewPartName();
  return part->UName;
}

AnsiString TU::SelectedPartText(bool require_part_editing) {
  if (select < 2 || (require_part_editing && !part_editing)) return {};
  const TKG* bone = CurrentBone(*this);
  return bone != nullptr ? bone->SelectionText() : AnsiString{};
}

// The part editing condition applies to skeleton figures only; other shapes just need to be
// selected.
AnsiString TU::SelectionText(bool require_part_editing) {
  if (deleted) return {};
  if (Shape == kSkeletonFigureKind) return SelectedPartText(require_part_editing);
  return select > 0 ? BlockText({}) : AnsiString{};
}

// --- Upkeep ----------------------------------------------------------------------------------

void TU::RestoreMovedJointParts() {
  // figure_drag.vertex doubles as the pending mark: negative means there is nothing to restore.
  if (!hold_parts || Work().figure_drag.vertex < 0) return;
  const int joint = Work().figure_drag.vertex;
  const int i = FindBoneByStartJoint(joint);
  if (i >= 0 && figure_editing::HasJoint(*this, joint)) {
    const TPointD now = Po[static_cast<size_t>(joint)];
    // Shifts the parts by the recorded position minus the present one: recorded x 40 and joint now
    // at 46 moves them by -6. The bone is the one starting at the joint, not ending there.
    bones[static_cast<size_t>(i)]->MoveAllParts(Work().figure_drag.x - now.x, Work().figure_drag.y - now.y);
  }
  // Cleared even when no bone was found, so a second call cannot shift the parts twice.
  Work().figure_drag.vertex = -1;
}

void TU::NameHeadParts() {
  if (TKG* head = BoneAtJoint(*this, kHeadJoint)) head->EnsureFaceHairNames();
}

void TU::RemoveFrameParts() {
  for (auto& bone : bones) bone->RemoveFrameParts();
}

// The bone must end exactly at selected_joint and have a valid current part, otherwise nothing is
// marked.
void TU::MarkSelectedPartRemoved() {
  if (selected_joint < 0) return;
  TKG* bone = BoneAtJoint(*this, selected_joint);
  if (bone != nullptr && CurrentPart(*bone) != nullptr) bone->MarkCurrentPartRemoved();
}

// Parts flagged Removed still sit in the list, so the list sizes cannot be used for this count.
int TU::LivePartCount() const {
  if (Shape != kSkeletonFigureKind) return 0;
  int n = 0;
  for (const auto& bone : bones)
    for (const auto& part : bone->parts)
      if (!part->Removed) ++n;
  return n;
}

void TU::LogBones() const {
  for (size_t i = 0; i < bones.size(); ++i) DebugLogLine("kg ii=" + IntToText(static_cast<int>(i)));
}

int TU::BoneOutlinePointCount() const {
  size_t n = 0;
  for (const auto& bone : bones)
    for (const auto& part : bone->parts)
      if (!part->Removed) n += part->Po.size();
  return static_cast<int>(n);
}

// Only the bone's first part decides the flag; a missing bone or one without parts gives 0. For
// the line "4" with a clear-brushed first part the output is "4=1=0". The joint number is read
// from the trimmed line, but the line is echoed with its spaces, and blank lines produce no
// output.
AnsiString TU::LineFlagsText(std::string_view joint_lines) const {
  AnsiString out;
  block_lines::ForEachLine(joint_lines, [&](std::string_view line) {
    if (Trim(line).empty()) return;
    const int i = FindBoneByEndJoint(TextToInt(Trim(line)));
    const bool clear = i >= 0 && !bones[static_cast<size_t>(i)]->parts.empty() &&
                       bones[static_cast<size_t>(i)]->parts.front()->BrushClear;
    out += AnsiString(line) + "=" + (clear ? "1" : "0") + "=0\r\n";
  });
  return out;
}

}  // namespace hlxk
