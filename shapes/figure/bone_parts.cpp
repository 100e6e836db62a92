// What a bone does with its parts: adding, selecting, duplicating, copying,
// reordering and deleting them; their boxes; moving, refitting and scaling
// them.  Part 0 is the bone's base part: copying, reordering and deleting
// leave it in place.
#include <algorithm>
#include <cmath>

#include "foundation/text_helpers.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"

namespace hlxk {

namespace {

// Bounds of the selected parts' outlines (placed or not); parts without an
// extent in x or y are passed over; all zero when none counts.
template <typename Pick, typename BoxOf>
TRectD BoundsOf(const std::vector<std::unique_ptr<TKU>>& parts, Pick pick, BoxOf box_of) {
  bool any = false;
  // The box starts inside out, so the first counted outline sets all four edges. This relies on
  // coordinates staying within plus or minus 100000.
  TRectD box{100000, 100000, -100000, -100000};
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!pick(i, *parts[i])) continue;
    const TRectD b = box_of(*parts[i]);
    if (!RectHasArea(b)) continue;
    WidenRect(box, b);
    any = true;
  }
  return any ? box : TRectD{};
}

TRectD OutlineBox(const TKU& u) { return u.Bounds(); }
TRectD PlacedBox(const TKU& u) { return u.BoundsWithOffset(); }
TRectD DesignBox(const TKU& u) { return u.DesignBounds(); }

}  // namespace

// --- Adding and selecting ----------------------------------------------------------------------

int TKG::AddPart(int dx, int dy, int shape, int brush_colour, std::string_view outline) {
  auto part = std::make_unique<TKU>();
  part->Left = dx;
  part->Top = dy;
  part->Shape = shape;
  part->BrushColor = brush_colour;
  part->SetPoText(outline);
  parts.push_back(std::move(part));
  current_part = static_cast<int>(parts.size()) - 1;
  return current_part;
}

// When no part is live, or there are no parts, current_part keeps its old value.
void TKG::SelectFirstLivePart() {
  for (size_t i = 0; i < parts.size(); ++i)
    if (!parts[i]->Removed) {
      current_part = static_cast<int>(i);
      return;
    }
}

// Steps over neighbours that share the current part's name, so a run of equally named parts is one
// stop; an unnamed part is a stop of its own. Past the end the selection becomes -1, and the next
// call starts again at 0. With names A, A, B the stops from 0 are 2, -1, 0.
bool TKG::SelectNextPart() {
  if (parts.empty()) return true;
  const int n = static_cast<int>(parts.size());
  if (current_part < 0 || current_part >= n) {
    current_part = 0;
    return true;
  }
  const AnsiString& name = parts[static_cast<size_t>(current_part)]->UName;
  int i = current_part + 1;
  if (!name.empty())
    while (i < n && EqualsNoCase(parts[static_cast<size_t>(i)]->UName, name)) ++i;
  current_part = i < n ? i : -1;
  return true;
}

// Mirror of SelectNextPart, but it lands on the last part of the preceding run. With names A, A, B
// it goes from 2 to 1, then to -1, and from there back to 2.
bool TKG::SelectPreviousPart() {
  if (parts.empty()) return true;
  const int n = static_cast<int>(parts.size());
  if (current_part < 0 || current_part >= n) {
    current_part = n - 1;
    return true;
  }
  const AnsiString& name = parts[static_cast<size_t>(current_part)]->UName;
  int i = current_part - 1;
  if (!name.empty())
    while (i >= 0 && EqualsNoCase(parts[static_cast<size_t>(i)]->UName, name)) --i;
  current_part = i;
  return true;
}

void TKG::DuplicateCurrentPart() {
  const TKU* from = CurrentPart();
  if (from == nullptr) return;
  // Saved before AddPart, which makes the new part the current one.
  const size_t source = static_cast<size_t>(current_part);
  AddPart(0, 0, 0, 0, {});
  const TKU& src = *parts[source];
  TKU& copy = *parts.back();
  // Name, skin flag and design outline are not carried over; the copy keeps what AddPart gave it
  // there.
  copy.Left = src.Left;
  copy.Top = src.Top;
  copy.Width = src.Width;
  copy.Height = src.Height;
  copy.Shape = src.Shape;
  copy.PenWidth = src.PenWidth;
  copy.PenColor = src.PenColor;
  copy.BrushColor = src.BrushColor;
  copy.Po = src.Po;
  // Only the outline is shifted, by 10 in x and y; Left and Top stay equal to the source's.
  for (TPointD& p : copy.Po) {
    p.x += 10;
    p.y += 10;
  }
}

AnsiString TKG::CopyCurrentPartText() {
  // Neither the base part nor an empty selection can be copied; both give an empty text.
  if (current_part <= 0) return {};
  TKU* part = CurrentPart();
  return part != nullptr ? part->BlockText() : AnsiString{};
}

// Gives the lowest free number: with UName_0 and UName_2 present the result is UName_1.
AnsiString TKG::NewPartName() const {
  constexpr int kLast = 30000;
  // Numbers already used, so the search is one pass over the parts.
  std::vector<char> used(kLast + 1, 0);
  for (const auto& part : parts) {
    const AnsiString& name = part->UName;
    if (name.size() <= 6 || !EqualsNoCase(std::string_view(name).substr(0, 6), "UName_")) continue;
    const std::string_view digits = std::string_view(name).substr(6);
    // Five digits at most keep the number far inside the range of int before it is compared with
    // kLast.
    if (digits.size() > 5 || !std::all_of(digits.begin(), digits.end(), [](char c) {
          return c >= '0' && c <= '9';
        }))
      continue;
    const int k = TextToInt(digits);
    // Converting back rejects leading zeros: UName_007 reads as 7 but is a different name from
    // UName_7, so it does not take that number. The bound on k keeps the index inside the table.
    if (k <= kLast && IntToText(k) == digits) used[static_cast<size_t>(k)] = 1;
  }
  int k = 0;
  while (k < kLast && used[static_cast<size_t>(k)]) ++k;
  return "UName_" + IntToText(k);
}

// --- Ordering and deleting through text ----------------------------------------------------------

void TKG::RebuildParts(const std::vector<size_t>& order) {
  // The whole text is collected first, because the blocks are read from the very parts that
  // ReplaceParts replaces. A part whose index is missing from the order is dropped, which is how
  // deletion works. Don't keep pointers to parts across this call.
  AnsiString text;
  for (size_t i : order) text += parts[i]->BlockText();
  ReplaceParts(text);
}

void TKG::SendCurrentPartBack() {
  if (current_part <= 0 || CurrentPart() == nullptr) return;
  const size_t cur = static_cast<size_t>(current_part);
  // With four parts and part 2 current, the order becomes 0, 2, 1, 3.
  std::vector<size_t> order{0, cur};
  for (size_t i = 1; i < parts.size(); ++i)
    if (i != cur) order.push_back(i);
  RebuildParts(order);
  // Set after the rebuild, since the part now sits directly after the base part.
  current_part = 1;
}

void TKG::BringCurrentPartFront() {
  if (current_part <= 0 || CurrentPart() == nullptr) return;
  const size_t cur = static_cast<size_t>(current_part);
  // With four parts and part 1 current, the order becomes 0, 2, 3, 1.
  std::vector<size_t> order{0};
  for (size_t i = 1; i < parts.size(); ++i)
    if (i != cur) order.push_back(i);
  order.push_back(cur);
  RebuildParts(order);
  current_part = static_cast<int>(parts.size()) - 1;
}

// Sets the flag only: the part stays in the list and all indexes hold, unlike in
// DeleteCurrentPart.
void TKG::MarkCurrentPartRemoved() {
  if (TKU* part = CurrentPart()) part->Removed = true;
}

void TKG::DeleteCurrentPart() {
  TKU* part = CurrentPart();
  if (part == nullptr) return;
  // A selected point goes first: that call deletes the point and keeps the part.
  if (part->SelectedPoint >= 0) {
    part->DeleteSelectedPoint();
    return;
  }
  const int kept = current_part;
  // Part 0 is put in unconditionally, so with the base part current the list is rebuilt with
  // nothing left out.
  std::vector<size_t> order{0};
  for (size_t i = 1; i < parts.size(); ++i)
    if (static_cast<int>(i) != kept) order.push_back(i);
  RebuildParts(order);
  // The selection passes to the part that moved into the gap, or to the new last one: deleting
  // part 3 of four leaves three parts and selects 2.
  current_part = parts.empty() ? kept : std::min(kept, static_cast<int>(parts.size()) - 1);
}

// --- Bounds --------------------------------------------------------------------------------------

int TKG::StandIn(std::string_view name) const {
  if (parts.empty() || CountPartsNamed(name) > 0) return -1;
  if (EqualsNoCase(name, "Face")) return 0;
  if (EqualsNoCase(name, "Hair")) return static_cast<int>(parts.size()) - 1;
  return -1;
}

bool TKG::IsNamedPart(std::string_view name, size_t i, int stand_in) const {
  return static_cast<int>(i) == stand_in || IsInFaceFamily(name, static_cast<int>(i));
}

TRectD TKG::Bounds() const {
  // The hidden flag counts here only; the placed and by-name boxes ignore it.
  if (hidden) return TRectD{};
  return BoundsOf(parts, [](size_t, const TKU&) { return true; }, OutlineBox);
}

// Parts with a nonzero tag are left out whatever skip_box_parts says.
TRectD TKG::PlacedBounds(bool skip_box_parts) const {
  return BoundsOf(
      parts,
      [&](size_t, const TKU& u) { return u.tag == 0 && !(skip_box_parts && u.Shape == kPartBox); },
      PlacedBox);
}

TRectD TKG::PartBoundsByName(std::string_view name) const {
  const int stand_in = StandIn(name);
  return BoundsOf(parts, [&](size_t i, const TKU&) { return IsNamedPart(name, i, stand_in); },
                  OutlineBox);
}

TRectD TKG::PlacedBoundsByName(std::string_view name) const {
  const int stand_in = StandIn(name);
  return BoundsOf(parts, [&](size_t i, const TKU&) { return IsNamedPart(name, i, stand_in); },
                  PlacedBox);
}

TRectD TKG::PlacedBoundsOfMouth(std::string_view name) const {
  const bool mouth = EqualsNoCase(name, "Mouth");
  return BoundsOf(
      parts,
      [&](size_t i, const TKU& u) {
        if (u.Shape == kPartBox) return false;
        return mouth ? IsInFaceFamily("Mouth", static_cast<int>(i)) : EqualsNoCase(u.UName, name);
      },
      PlacedBox);
}

TRectD TKG::DesignBoundsByName(std::string_view name) const {
  return BoundsOf(parts, [&](size_t i, const TKU&) { return IsInFaceFamily(name, static_cast<int>(i)); },
                  DesignBox);
}

// A hidden bone, or one whose parts have no extent, gives the point 0, 0.
TPointD TKG::Centre() const {
  const TRectD b = Bounds();
  return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
}

int TKG::DistanceToCentre(TPointD point, TPointD start, TPointD origin) const {
  const TPointD c = Centre();
  // The centre is carried from the bone's own coordinates to those of the point. Centre 10, 10
  // with anchor 10, 10, start 100, 50 and origin 0, 0 lands on 100, 50; the point 103, 54 is then
  // 5 away.
  const double x = c.x + start.x + origin.x - anchor_x;
  const double y = c.y + start.y + origin.y - anchor_y;
  return FloorToInt(std::hypot(point.x - x, point.y - y));
}

// --- Moves --------------------------------------------------------------------------------------

void TKG::MoveNamedParts(std::string_view name, double dx, double dy) {
  for (size_t i = 0; i < parts.size(); ++i)
    if (IsInFaceFamily(name, static_cast<int>(i))) parts[i]->MoveAndCommit(dx, dy);
}

void TKG::CentreNamedPartsAt(std::string_view name, double x, double y) {
  const TRectD b = PartBoundsByName(name);
  if (!RectHasArea(b)) return;
  // A family spanning 10 to 30 in x has its centre at 20, so a target x of 50 moves it by 30.
  MoveNamedParts(name, x - (b.left + b.right) / 2, y - (b.top + b.bottom) / 2);
}

// With no current part the whole bone moves; a named part takes its family along; an unnamed one
// moves alone.
void TKG::MoveCurrent(double dx, double dy) {
  TKU* part = CurrentPart();
  if (part == nullptr)
    MoveAllParts(dx, dy);
  else if (!part->UName.empty())
    MoveNamedParts(part->UName, dx, dy);
  else
    part->MoveAndCommit(dx, dy);
  CommitPartOffsets();
}

// --- Refit and scales --------------------------------------------------------------------------

void TKG::RefitPartsFromDesign(TPointD a, TPointD b) {
  for (auto& part : parts) part->FollowBoundBone(a, b);
}

void TKG::RefitParts(TPointD old_a, TPointD old_b, TPointD new_a, TPointD new_b) {
  // A clear brush on the base part switches refitting off for the whole bone, not just for that
  // part.
  if (parts.empty() || parts.front()->BrushClear) return;
  for (auto& part : parts) part->FollowBone(old_a, old_b, new_a, new_b);
}

void TKG::MirrorPartsAcross(TPointD a, TPointD b) {
  for (auto& part : parts) part->MirrorAcrossLine(a, b);
}

namespace {

// A part never bound to its bone has no design outline: it is scaled as it
// stands instead of losing its outline.
void ScaleFromDesign(TKU& part, double fx, double fy, bool with_pen) {
  if (part.DesignPo.empty())
    part.Scale(fx, fy);
  else if (with_pen)
    part.ScaleDesignAndPen(fx, fy);
  else
    part.ScaleDesign(fx, fy);
}

}  // namespace

void TKG::ScaleAllPartsFromDesign(double fx, double fy) {
  for (auto& part : parts) ScaleFromDesign(*part, fx, fy, false);
}

void TKG::ScaleAllPartsFromDesignWithPen(double fx, double fy) {
  for (auto& part : parts) ScaleFromDesign(*part, fx, fy, true);
}

void TKG::ScaleNamedPartsFromDesign(std::string_view name, double fx, double fy) {
  for (size_t i = 0; i < parts.size(); ++i)
    if (IsInFaceFamily(name, static_cast<int>(i))) ScaleFromDesign(*parts[i], fx, fy, false);
}

// Calls Scale on each part even if it has a design outline, unlike the FromDesign variants.
void TKG::ScaleAllParts(double fx, double fy) {
  for (auto& part : parts) part->Scale(fx, fy);
}

}  // namespace hlxk
