// Editing a bone's parts as a set: scaling, mirroring, turning and
// stretching the selection or all parts, pens and colours, picking the
// current or the hit part, hidden edges, frame parts, the selection's
// texts, the shaping nudges, the main part, box and tagged parts, and the
// locate points that face parts are measured with.
#include <algorithm>
#include <cmath>

#include "foundation/text_helpers.h"
#include "shapes/colour_math.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

namespace {

// How far beside the selection's bounds a click still keeps the selection.
constexpr double kSelectionGrowth = 8;

}  // namespace

// Scales about the centre of what is chosen. When no part is current, the whole bone is scaled
// even if the selection was wanted.
void TKG::ScaleSelection(bool selection_wanted, double f) {
  TKU* part = selection_wanted ? CurrentPart() : nullptr;
  if (part != nullptr) {
    const AnsiString name = Trim(part->UName);
    // A part with no name, or the only one with its name, is scaled by itself; a name shared by
    // two or more parts goes through ScaleFamily.
    if (name.empty() || CountPartsNamed(name) < 2) {
      const TPointD before = part->Centre();
      part->Scale(f, f);
      part->CommitOffset();
      const TPointD after = part->Centre();
      // Scaling can shift the centre, so the part is moved back by the difference. If the centre
      // went from 10 to 20, the move is -10.
      part->MoveBy(before.x - after.x, before.y - after.y);
    } else {
      ScaleFamily(name, f, f);
    }
  } else {
    const TRectD before = Bounds();
    ScaleAllParts(f, f);
    CommitPartOffsets();
    const TPointD a = RectCentre(before);
    const TPointD b = RectCentre(Bounds());
    MoveAllParts(a.x - b.x, a.y - b.y);
  }
  CommitPartOffsets();
}

// Both locate points take the same factor as the parts, so lengths measured between them keep
// their proportion to the figure. Unlike ScaleSelection, nothing is moved back to the old centre.
void TKG::ScaleWithLocate(double f) {
  ScaleAllParts(f, f);
  locate1 = {locate1.x * f, locate1.y * f};
  locate2 = {locate2.x * f, locate2.y * f};
}

void TKG::MirrorPartsX(double a) {
  for (auto& part : parts) {
    part->MirrorX(a);
    part->RefreshArcs();
  }
}

void TKG::MirrorPartsY(double a) {
  for (auto& part : parts) {
    part->MirrorY(a);
    part->RefreshArcs();
  }
}

void TKG::MirrorPartsXIn(const TRectD& rect) {
  for (auto& part : parts) {
    part->MirrorXInBox(rect);
    part->RefreshArcs();
  }
}

void TKG::MirrorPartsYIn(const TRectD& rect) {
  for (auto& part : parts) {
    part->MirrorYInBox(rect);
    part->RefreshArcs();
  }
}

void TKG::FlipEachPart() {
  for (auto& part : parts) part->FlipHorizontal();
}

void TKG::RotateAllParts(double angle, double cx, double cy) {
  for (auto& part : parts) part->RotateAbout(0, 0, cx, cy, angle);
  CommitPartOffsets();
}

void TKG::RotateSelection(bool selection_wanted, double angle, double cx, double cy, double ox,
                          double oy) {
  TKU* current = selection_wanted ? CurrentPart() : nullptr;
  const AnsiString name = current != nullptr ? Trim(current->UName) : AnsiString{};
  if (current != nullptr && !name.empty()) {
    // Pending offsets are committed before measuring, because the pivot is taken from the bounds
    // of the named parts. Parts match by trimmed name without regard to case, and the given offset
    // shifts the pivot away from their centre.
    CommitPartOffsets();
    const TPointD before = RectCentre(PartBoundsByName(name));
    for (auto& part : parts)
      if (EqualsNoCase(Trim(part->UName), name))
        part->RotateAbout(ox, oy, before.x + ox, before.y + oy, angle);
    // The name's family (eyeballs, lips) follows so that its centre stays.
    const TPointD after = RectCentre(PartBoundsByName(name));
    MoveNamedParts(name, before.x - after.x, before.y - after.y);
    CommitPartOffsets();
  } else if (current != nullptr) {
    current->RotateInBox(angle);
  } else {
    RotateAllParts(angle, cx, cy);
  }
}

void TKG::TurnPartsAboutAxis(double axis, double radius, double angle) {
  // A negative radius (an inverted box) puts every point on the axis, as 0 does.
  const double r = std::max(0.0, radius);
  for (auto& part : parts) part->MapX(angle, r, axis);
}

// Accepts only the right and bottom edge handles; the right one changes width, the bottom one
// height. False means nothing was resized, except for an unnamed current part, whose own result is
// passed on.
bool TKG::ResizeSelectionByHandle(bool selection_wanted, int handle, TPoint cursor,
                                  TPointD origin) {
  if (handle != kPartHitRightEdge && handle != kPartHitBottomEdge) return false;
  CommitPartOffsets();
  TKU* current = selection_wanted ? CurrentPart() : nullptr;
  if (current != nullptr && current->UName.empty())
    return current->ResizeByHandle(handle, cursor.x, cursor.y, origin.x, origin.y, 0, 0);
  // Takes the cursor into the coordinates of the part bounds, which do not include the origin.
  const double cx = cursor.x - origin.x, cy = cursor.y - origin.y;
  const bool across = handle == kPartHitRightEdge;
  // The new size over the old along the handle's direction; 0 when the box
  // has no extent there or the cursor is not past its start.
  auto factor = [&](const TRectD& box) {
    const double old_size = across ? box.right - box.left : box.bottom - box.top;
    if (old_size <= 0) return 0.0;
    // With a box from 10 to 60 and the cursor at 110, the factor is (110 - 10) / 50 = 2. A cursor
    // at or before the near edge gives 0, which the callers reject, so a drag cannot collapse or
    // invert the shape.
    return std::max(0.0, (across ? cx - box.left : cy - box.top) / old_size);
  };
  if (current != nullptr) {
    // A family scales from its design outlines, so repeated drags do not
    // compound.
    const AnsiString name = current->UName;
    const double k = factor(DesignBoundsByName(name));
    if (k <= 0) return false;
    const TRectD before = PartBoundsByName(name);
    for (size_t i = 0; i < parts.size(); ++i) {
      if (!IsFamilyPart(name, i)) continue;
      // The factor was measured on the design bounds, so each part must go back to its design
      // before it is scaled.
      parts[i]->RestoreDesign();
      parts[i]->Scale(across ? k : 1, across ? 1 : k);
    }
    const TRectD after = PartBoundsByName(name);
    // Puts the top left corner back where it was before the drag, so only the dragged edge appears
    // to move.
    MoveNamedParts(name, before.left - after.left, before.top - after.top);
    CommitPartOffsets();
    return true;
  }
  const TRectD box = Bounds();
  // The whole bone is measured on its present bounds, so here each drag builds on the last one, in
  // contrast to the family branch.
  const double k = factor(box);
  if (k <= 0) return false;
  ScaleAllParts(across ? k : 1, across ? 1 : k);
  const TRectD after = Bounds();
  MoveAllParts(box.left - after.left, box.top - after.top);
  return true;
}

void TKG::AddPenWidth(int n) {
  // The width is rounded down before the step is added, so 2.7 plus 1 gives 3, and it is held at 0
  // or above.
  if (TKU* part = CurrentPart()) part->PenWidth = std::max(0.0, std::floor(part->PenWidth) + n);
}

void TKG::SetPenWidth(double w) {
  for (auto& part : parts) part->PenWidth = w;
}

void TKG::LightenCurrent(int percent) {
  if (TKU* part = CurrentPart()) part->BrushColor = ColorLighterBy(part->BrushColor, percent);
}

void TKG::DarkenCurrent(int percent) {
  if (TKU* part = CurrentPart()) part->BrushColor = ColorDarkerBy(part->BrushColor, percent);
}

void TKG::LightenAll(int percent) {
  for (auto& part : parts) part->BrushColor = ColorLighterBy(part->BrushColor, percent);
}

void TKG::DarkenAll(int percent) {
  for (auto& part : parts) part->BrushColor = ColorDarkerBy(part->BrushColor, percent);
}

// A bone without parts counts as clear, and the short circuit keeps front() from being called on
// an empty list.
bool TKG::FirstPartBrushClear() const { return parts.empty() || parts.front()->BrushClear; }

void TKG::ClearSelection() {
  for (auto& part : parts) part->SelectedPoint = -1;
  current_part = -1;
}

// True means the selection changed to the part under the point. False covers both a click that
// keeps the present selection and one that hits nothing; neither clears it.
bool TKG::SelectPartAtPoint(bool grow, TPoint point, TPointD origin) {
  CommitPartOffsets();
  if (parts.empty()) return false;
  if (CurrentPart() != nullptr) {
    // A click on (or, grown, just beside) the selection keeps it, so that
    // the press can drag it.
    const TRectD b = PartOrNameBounds(current_part);
    const double g = grow ? kSelectionGrowth : 0;
    if (point.x >= b.left + origin.x - g && point.x <= b.right + origin.x + g &&
        point.y >= b.top + origin.y - g && point.y <= b.bottom + origin.y + g)
      return false;
  }
  int best = -1;
  int best_area = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    const TKU& part = *parts[i];
    if (!part.HitBounds(point.x, point.y, origin.x, origin.y, 0, 0)) continue;
    const int area = part.BoxArea();
    // The smallest box under the point wins, so a small part lying within a larger one can still
    // be picked. Equal areas leave the earlier part chosen.
    if (best < 0 || area < best_area) {
      best = static_cast<int>(i);
      best_area = area;
    }
  }
  if (best < 0) return false;
  current_part = best;
  return true;
}

void TKG::TogglePoDelOfCurrent() {
  if (TKU* part = CurrentPart()) part->TogglePoDel();
}

void TKG::ClearPoDelOfCurrent() {
  if (TKU* part = CurrentPart()) part->ClearPoDel();
}

// Parts are only flagged and stay in the list, so indexes held elsewhere remain valid. The result
// reports newly flagged parts, so a second call in a row returns false.
bool TKG::RemoveFrameParts() {
  bool removed = false;
  for (auto& part : parts)
    if (!part->Removed && part->Shape == kPartFrameRect) {
      part->Removed = true;
      removed = true;
    }
  return removed;
}

void TKG::RefreshArcs() {
  for (auto& part : parts) part->RefreshArcs();
}

// Gives the text of all parts when none is current, of the current part alone when it has no name,
// and otherwise of the parts with exactly the same name, case and spaces included.
AnsiString TKG::SelectionText() const {
  const TKU* current = CurrentPart();
  AnsiString out;
  for (const auto& part : parts) {
    const bool chosen = current == nullptr || (current->UName.empty()
                                                   ? part.get() == current
                                                   : part->UName == current->UName);
    if (chosen) out += part->BlockText();
  }
  return out;
}

void TKG::AvoidPureWhite() {
  for (auto& part : parts) part->AvoidPureWhite();
}

// The answer is left in hit_part, which is -1 after a miss. Among the parts whose bounds contain
// the cursor, the one with its centre nearest wins, and the earlier one on a tie.
bool TKG::HitNearestByBox(TPoint cursor, TPointD translation) {
  hit_part = -1;
  int best_distance = 0;
  const double tx = translation.x - anchor_x, ty = translation.y - anchor_y;
  for (size_t i = 0; i < parts.size(); ++i) {
    const TKU& part = *parts[i];
    if (!part.HitBounds(cursor.x, cursor.y, tx, ty, 0, 0)) continue;
    const int d = part.DistanceFromCentre(cursor.x, cursor.y, tx, ty, 0, 0);
    if (hit_part < 0 || d < best_distance) {
      hit_part = static_cast<int>(i);
      best_distance = d;
    }
  }
  return hit_part >= 0;
}

bool TKG::HitNearestByEllipse(const TRectD& ellipse, TPoint cursor, TPointD translation) {
  hit_part = -1;
  int best_distance = 0;
  const double tx = translation.x - anchor_x, ty = translation.y - anchor_y;
  const TPointD c = RectCentre(ellipse);
  const double rx = (ellipse.right - ellipse.left) / 2, ry = (ellipse.bottom - ellipse.top) / 2;
  for (size_t i = 0; i < parts.size(); ++i) {
    const TKU& part = *parts[i];
    // The ellipse decides which parts qualify, by having a point inside it, while the cursor
    // decides which of those is nearest.
    if (!part.AnyPointInEllipse(c.x, c.y, rx, ry, tx, ty, 0, 0)) continue;
    const int d = part.DistanceFromCentre(cursor.x, cursor.y, tx, ty, 0, 0);
    if (hit_part < 0 || d < best_distance) {
      hit_part = static_cast<int>(i);
      best_distance = d;
    }
  }
  return hit_part >= 0;
}

void TKG::AdjustSelection(int code) {
  TKU* current = CurrentPart();
  const AnsiString name = current != nullptr ? current->UName : AnsiString{};
  TRectD box;
  if (current == nullptr) box = Bounds();
  else if (!name.empty()) box = PartBoundsByName(name);
  else box = current->Bounds();
  const TPointD c = RectCentre(box);
  // The radii are a quarter of the box, so 80 by 40 gives 20 and 10. Box and centre are worked out
  // once before the loop, so the chosen parts are adjusted against the same frame even as their
  // outlines change.
  const double rx = (box.right - box.left) / 4, ry = (box.bottom - box.top) / 4;
  for (auto& part : parts) {
    const bool chosen = current == nullptr || (!name.empty() ? part->UName == name : part.get() == current);
    if (chosen) part->Adjust(code, c.x, c.y, rx, ry);
  }
  CommitPartOffsets();
}

// Flagged parts stay in the list, so this can be less than parts.size().
int TKG::LivePartCount() const {
  return static_cast<int>(std::count_if(parts.begin(), parts.end(), [](const auto& p) { return !p->Removed; }));
}

void TKG::MakeBoxPart(int w, int h) {
  Clear();
  // Integer halves make an odd size lose one unit: a width of 101 runs from -50 to 50. For 40 by
  // 20 the outline text is "-20,-10;20,-10;20,10;-20,10;", centred on the origin.
  const int hw = w / 2, hh = h / 2;
  const AnsiString po = IntToText(-hw) + "," + IntToText(-hh) + ";" + IntToText(hw) + "," +
                        IntToText(-hh) + ";" + IntToText(hw) + "," + IntToText(hh) + ";" +
                        IntToText(-hw) + "," + IntToText(hh) + ";";
  const int i = AddPart(0, 0, 0, 16777215, po);
  parts[static_cast<size_t>(i)]->BrushClear = true;
  current_part = i;
  CommitPartOffsets();
}

void TKG::RemovePartsByTag(int tag) {
  for (auto& part : parts)
    if (part->tag == tag) part->Removed = true;
  // The selection is dropped even when no part carries the tag.
  current_part = -1;
}

int TKG::MaxGroupNumber() const {
  int out = 0;
  for (const auto& part : parts) out = std::max(out, part->group);
  return out;
}

void TKG::ClearLocatePoints() {
  locate1 = {};
  locate2 = {};
}

// Measures between the locate points when they are set. Otherwise the length is the bone's height
// over the divisor, and a pair of points that far apart is stored: height 120 with divisor 4 gives
// 30.
double TKG::LocateLength(double divisor) {
  double length;
  if (HasLocatePo()) {
    length = std::hypot(locate2.x - locate1.x, locate2.y - locate1.y);
  } else {
    const TRectD b = Bounds();
    const double h = b.bottom - b.top;
    length = divisor != 0 ? h / divisor : 0;
    const double x = (b.right - b.left) / 2;
    locate1 = {x, h / 2 - length / 2};
    locate2 = {x, h / 2 + length / 2};
  }
  // A zero or non-finite length becomes 1, so the result can be used as a divisor. A divisor of 0
  // ends here as well.
  return length == 0 || !std::isfinite(length) ? 1 : length;
}

int TKG::LargestPlainPart() const {
  int best = -1;
  int best_area = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    const TKU& part = *parts[i];
    if (part.Shape != TShapeKind::kArea || part.tag != 0) continue;
    const int area = part.BoxArea();
    // The first candidate is taken whatever its area, so a plain part with no area can still be
    // returned; -1 means there is no untagged area part.
    if (best < 0 || area > best_area) {
      best = static_cast<int>(i);
      best_area = area;
    }
  }
  return best;
}

}  // namespace hlxk
