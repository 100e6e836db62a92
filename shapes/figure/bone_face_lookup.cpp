// Face-part look-ups on a bone: whether a family is there, its text, the
// boxes that stand for a family when it is fitted or replaced (box parts of
// kind 5000 first), the bone's main parts and the hair part whose colours
// a turned head shows.
#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "foundation/text_helpers.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"

namespace hlxk {

namespace {

// The first box part, or -1.
int FirstBoxPart(const std::vector<std::unique_ptr<TKU>>& parts) {
  // Parts are scanned in list order, so the lowest index wins when a bone holds several box parts.
  // The callers test the result for being negative before they index with it.
  for (size_t i = 0; i < parts.size(); ++i)
    if (parts[i]->Shape == kPartBox) return static_cast<int>(i);
  return -1;
}

}  // namespace

bool TKG::HasFaceFamily(std::string_view name) const {
  for (size_t i = 0; i < parts.size(); ++i)
    if (IsInFaceFamily(name, static_cast<int>(i))) return true;
  return false;
}

AnsiString TKG::FamilyText(std::string_view name) const {
  AnsiString out;
  // Blocks are joined in part order, so the text lists the family from the lowest index up. A
  // family with no parts gives an empty string.
  for (size_t i = 0; i < parts.size(); ++i)
    if (IsInFaceFamily(name, static_cast<int>(i))) out += parts[i]->WriteBlock(true, false, false, 0, 0);
  return out;
}

// The text is first read into a scratch bone, and the old parts are touched only once it has
// yielded at least one part; otherwise the bone stays as it was and the result is false. With
// parts A, F1, B, F2 and a family of F1 and F2, the outcome is A, the new parts, B: the new ones
// go in where the first old one stood and inherit its group.
bool TKG::ReplaceFamily(std::string_view name, std::string_view text) {
  TKG read;
  read.ReadPartList(name, text, 0);
  if (read.parts.empty()) return false;
  std::vector<std::unique_ptr<TKU>> kept;
  size_t at = 0;
  bool found = false;
  int group = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!IsInFaceFamily(name, static_cast<int>(i))) {
      kept.push_back(std::move(parts[i]));
      continue;
    }
    if (!found) {
      found = true;
      at = kept.size();
      group = parts[i]->group;
    }
  }
  // A family the bone did not have is appended after the other parts, with group 0.
  if (!found) at = kept.size();
  for (auto& part : read.parts) {
    part->group = group;
    part->UpdateSize();
  }
  kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(read.parts.begin()),
              std::make_move_iterator(read.parts.end()));
  // The old family parts were not moved into the kept list, so this assignment destroys them.
  // Indexes have shifted by now, which is why the selection and both cached main parts are reset
  // below.
  parts = std::move(kept);
  current_part = -1;
  join_part_start = join_part_end = -1;
  return true;
}

TRectD TKG::PartOrNameBounds(int part) const {
  if (part < 0 || static_cast<size_t>(part) >= parts.size()) return {};
  const TKU& u = *parts[static_cast<size_t>(part)];
  return u.UName.empty() ? u.Bounds() : PartBoundsByName(u.UName);
}

TRectD TKG::FamilyBoxBounds(std::string_view name) {
  if (parts.empty()) return {};
  CommitPartOffsets();
  for (size_t i = 0; i < parts.size(); ++i)
    if (parts[i]->Shape == kPartBox && IsInFaceFamily(name, static_cast<int>(i))) {
      // Tells EyeBoxBounds and FittingBox whether the result came from a real box part, which they
      // return unchanged, or from the named outlines, which they trim.
      box_found = true;
      return parts[i]->Bounds();
    }
  box_found = false;
  return PartBoundsByName(name);
}

TRectD TKG::EyeBoxBounds(std::string_view name) {
  TRectD box = FamilyBoxBounds(name);
  if (box_found) return box;
  // Without a box part a sixth comes off each side: a box from 0 to 60 becomes 10 to 50. The
  // height is left alone.
  const double sixth = (box.right - box.left) / 6;
  box.left += sixth;
  box.right -= sixth;
  return box;
}

TRectD TKG::FittingBox(std::string_view name) {
  TRectD box = FamilyBoxBounds(name);
  if (box_found) return box;
  const double w = box.right - box.left;
  const double h = box.bottom - box.top;
  box.left += w / 20;
  box.right -= w / 20;
  // The trimmed box starts four fifths of the way down and takes its height from the narrowed
  // width. For 100 by 200 at the origin, left and right become 5 and 95, top 160, and bottom 160 +
  // 90 * 50 / 35, about 288.6, which is below the original bottom.
  box.top += 4 * h / 5;
  box.bottom = box.top + (box.right - box.left) * 50 / 35;
  return box;
}

TRectD TKG::BoxPartBounds() const {
  const int i = FirstBoxPart(parts);
  return i >= 0 ? parts[static_cast<size_t>(i)]->Bounds() : TRectD{};
}

TRectD TKG::BoxOrTopPartBounds() const {
  if (parts.empty()) return {};
  const int box = FirstBoxPart(parts);
  if (box >= 0) return parts[static_cast<size_t>(box)]->Bounds();
  // With no box part the highest part stands in, which is the one with the smallest top value. On
  // a tie the earlier part stays.
  size_t top = 0;
  for (size_t i = 1; i < parts.size(); ++i)
    if (parts[i]->Bounds().top < parts[top]->Bounds().top) top = i;
  return parts[top]->Bounds();
}

TRectD TKG::BoxOrAllBounds() {
  CommitPartOffsets();
  const int box = FirstBoxPart(parts);
  return box >= 0 ? parts[static_cast<size_t>(box)]->Bounds() : Bounds();
}

bool TKG::HasBoxPart() const { return FirstBoxPart(parts) >= 0; }

// Only the size of the rectangle counts: the box part keeps its own centre and gets four new
// corners around it. A bone without a box part, or a zero width or height, leaves everything
// unchanged.
bool TKG::ResizeBoxPart(const TRectD& rect) {
  const int box = FirstBoxPart(parts);
  const double w = rect.right - rect.left;
  const double h = rect.bottom - rect.top;
  if (box < 0 || w == 0 || h == 0) return false;
  TKU& u = *parts[static_cast<size_t>(box)];
  const TPointD c = u.Centre();
  u.Po = {{c.x - w / 2, c.y - h / 2}, {c.x + w / 2, c.y - h / 2}, {c.x + w / 2, c.y + h / 2},
          {c.x - w / 2, c.y + h / 2}};
  u.RefreshArcs();
  return true;
}

int TKG::MainPartIndex(bool upper) {
  if (parts.empty()) return 0;
  // The reference aliases the cache member, so the assignment at the end is remembered. A negative
  // value means not yet chosen; later calls return early and do not drop the arcs again.
  int& cached = upper ? join_part_start : join_part_end;
  if (cached >= 0) return cached;
  int chosen = 0;
  for (size_t i = 0; i < parts.size(); ++i)
    if (upper ? parts[i]->bl_main_u : parts[i]->bl_main_u_d) {
      chosen = static_cast<int>(i);
      break;
    }
  parts[static_cast<size_t>(chosen)]->DropArcs();
  cached = chosen;
  return chosen;
}

void TKG::EnsureFaceHairNames() {
  if (parts.empty()) return;
  if (CountPartsNamed("Hair") == 0) parts.back()->UName = "Hair";
  if (CountPartsNamed("Face") == 0) parts.front()->UName = "Face";
}

void TKG::AddPartNames(std::vector<AnsiString>& names) const {
  for (const auto& part : parts) {
    AnsiString name = UpperAscii(part->UName);
    // The list must already be sorted, since a binary search finds both the duplicate and the
    // insertion place. Names go in upper case, so "Hair" and "HAIR" share one entry.
    const auto at = std::lower_bound(names.begin(), names.end(), name);
    if (at == names.end() || *at != name) names.insert(at, std::move(name));
  }
}

int TKG::LargestHairPart() const {
  int best = -1;
  int best_area = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!EqualsNoCase(parts[i]->UName, "Hair")) continue;
    const int area = parts[i]->BoxArea();
    // Starting from an area of 0 with a strict comparison means a hair part without area is not
    // chosen, and the first of two equal ones wins.
    if (area > best_area) {
      best = static_cast<int>(i);
      best_area = area;
    }
  }
  return best;
}

}  // namespace hlxk
