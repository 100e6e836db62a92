// Editing a bone's parts as a set: scaling, mirroring and turning the
// selection or all parts, pens and colours, picking the current or the hit
// part, the shaping nudges, the main part, box and tagged parts, and the
// locate points that face parts are measured with.
#include <algorithm>
#include <cmath>

#include "characters/body_part.h"
#include "foundation/text_helpers.h"
#include "shapes/bone.h"
#include "shapes/colour_math.h"

namespace hlxk {

namespace {

TPointD CentreOf(const TRectD& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

}  // namespace

// Three cases share one rule: what is scaled keeps its centre. A current part without a name, or
// whose name no second part carries, is scaled alone. A name shared by two or more parts scales
// the whole family through ScaleFamily, which does its own re-centring. Without a current part, or
// when selection_wanted is false, all parts are scaled together.
void TKG::ScaleSelection(bool selection_wanted, double f) {
  TKU* part = selection_wanted ? CurrentPart() : nullptr;
  if (part != nullptr) {
    const AnsiString name = Trim(part->UName);
    if (name.empty() || CountPartsNamed(name) < 2) {
      // The centre is measured before and after and the difference is moved back, so the part
      // stays in place whatever point Scale works from. A centre that went from 20 to 40 is moved
      // by -20.
      const TPointD before = part->Centre();
      part->Scale(f, f);
      part->CommitOffset();
      const TPointD after = part->Centre();
      part->MoveBy(before.x - after.x, before.y - after.y);
    } else {
      ScaleFamily(name, f, f);
    }
  } else {
    const TRectD before = Bounds();
    ScaleAllParts(f, f);
    CommitPartOffsets();
    const TPointD a = CentreOf(before);
    const TPointD b = CentreOf(Bounds());
    MoveAllParts(a.x - b.x, a.y - b.y);
  }
  CommitPartOffsets();
}

// The locate points are offsets from the corner of the bone's box, so they must grow with the
// parts. With f = 2, points (10, 20) and (10, 50) become (20, 40) and (20, 100), and LocateLength
// goes from 30 to 60.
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

void TKG::AddPenWidth(int n) {
  // The fraction is dropped before n is added, and the result stops at 0: 2.7 with n = 1 gives 3,
  // and 1.5 with n = -3 gives 0.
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

int TKG::CurrentBrushColor() const {
  const TKU* part = CurrentPart();
  return part != nullptr ? part->BrushColor : 16777215;
}

// A bone without parts counts as clear. The empty test must come first, because front() on an
// empty vector is undefined.
bool TKG::FirstPartBrushClear() const { return parts.empty() || parts.front()->BrushClear; }

void TKG::ClearSelection() {
  for (auto& part : parts) part->SelectedPoint = -1;
  current_part = -1;
}

// Where boxes overlap, the part with the smallest box wins, so a small part lying on a large one
// can still be picked. The walk runs from the last part to the first and compares strictly, so of
// equal areas the later part stays chosen. A miss sets current_part to -1 and still returns true.
bool TKG::SelectPartAt(TPoint point, TPointD translation) {
  int best = -1;
  int best_area = 0;
  for (size_t k = parts.size(); k-- > 0;) {
    TKU& part = *parts[k];
    if (!part.HitBox(point.x, point.y, translation.x - anchor_x, translation.y - anchor_y, 0, 0))
      continue;
    const int area = part.BoxArea();
    if (best < 0 || area < best_area) {
      best = static_cast<int>(k);
      best_area = area;
    }
  }
  current_part = best;
  return true;
}

// The answer goes into hit_part and leaves current_part alone. Among the parts whose bounds are
// hit, the one with its centre nearest the cursor wins, and the earlier one on a tie.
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
  const TPointD c = CentreOf(ellipse);
  const double rx = (ellipse.right - ellipse.left) / 2, ry = (ellipse.bottom - ellipse.top) / 2;
  for (size_t i = 0; i < parts.size(); ++i) {
    const TKU& part = *parts[i];
    // The ellipse only decides which parts are candidates. They are ranked by distance from the
    // cursor, not from the ellipse's centre.
    if (!part.AnyPointInEllipse(c.x, c.y, rx, ry, tx, ty, 0, 0)) continue;
    const int d = part.DistanceFromCentre(cursor.x, cursor.y, tx, ty, 0, 0);
    if (hit_part < 0 || d < best_distance) {
      hit_part = static_cast<int>(i);
      best_distance = d;
    }
  }
  return hit_part >= 0;
}

// The parts changed are all of them without a current part, those of the same name when the
// current part has one, and otherwise the current part alone. The box is measured once before the
// loop, so each chosen part is adjusted about the same centre even though the earlier ones have
// already changed.
void TKG::AdjustSelection(int code) {
  TKU* current = CurrentPart();
  const AnsiString name = current != nullptr ? current->UName : AnsiString{};
  TRectD box;
  if (current == nullptr) box = Bounds();
  else if (!name.empty()) box = PartBoundsByName(name);
  else box = current->Bounds();
  const TPointD c = CentreOf(box);
  // A quarter of the box's size, not half: a box 40 wide and 20 high gives rx = 10 and ry = 5.
  const double rx = (box.right - box.left) / 4, ry = (box.bottom - box.top) / 4;
  for (auto& part : parts) {
    const bool chosen = current == nullptr || (!name.empty() ? part->UName == name : part.get() == current);
    if (chosen) part->Adjust(code, c.x, c.y, rx, ry);
  }
  CommitPartOffsets();
}

int TKG::LivePartCount() const {
  return static_cast<int>(std::count_if(parts.begin(), parts.end(), [](const auto& p) { return !p->Removed; }));
}

void TKG::EnsureMainPart() {
  if (std::any_of(parts.begin(), parts.end(), [](const auto& p) { return p->bl_main_u; })) return;
  for (auto& part : parts)
    if (part->tag == 0) {
      part->bl_main_u = true;
      part->bl_main_u_d = true;
      return;
    }
}

void TKG::NormalizeParts() {
  for (auto& part : parts) part->Normalize();
}

// Replaces all parts with one rectangle centred on the origin. For w = 10 and h = 6 the outline
// text is "-5,-3;5,-3;5,3;-5,3;". The halves are whole numbers, so an odd width of 5 runs from -2
// to 2.
void TKG::MakeBoxPart(int w, int h) {
  Clear();
  const int hw = w / 2, hh = h / 2;
  const AnsiString po = IntToText(-hw) + "," + IntToText(-hh) + ";" + IntToText(hw) + "," +
                        IntToText(-hh) + ";" + IntToText(hw) + "," + IntToText(hh) + ";" +
                        IntToText(-hw) + "," + IntToText(hh) + ";";
  const int i = AddPart(0, 0, 0, 16777215, po);
  parts[static_cast<size_t>(i)]->BrushClear = true;
  current_part = i;
  CommitPartOffsets();
}

// Parts are only flagged and stay in the list, so the indexes of the others keep their meaning.
// The current part is dropped even when no part has the tag.
void TKG::RemovePartsByTag(int tag) {
  for (auto& part : parts)
    if (part->tag == tag) part->Removed = true;
  current_part = -1;
}

int TKG::MaxGroupNumber() const {
  int out = 0;
  for (const auto& part : parts) out = std::max(out, part->group);
  return out;
}

// Both points are stored relative to the box's left top corner, with the upper one in locate1. For
// a corner at (10, 20), p = (15, 60) and q = (15, 30) give locate1 = (5, 10) and locate2 = (5,
// 40). At equal heights q comes first.
void TKG::SetLocatePoints(TPointD p, TPointD q) {
  const TRectD b = Bounds();
  const TPointD rp{p.x - b.left, p.y - b.top}, rq{q.x - b.left, q.y - b.top};
  const bool p_first = rp.y < rq.y;
  locate1 = p_first ? rp : rq;
  locate2 = p_first ? rq : rp;
}

void TKG::ClearLocatePoints() {
  locate1 = {};
  locate2 = {};
}

double TKG::LocateLength(double divisor) {
  double length;
  if (HasLocatePo()) {
    length = std::hypot(locate2.x - locate1.x, locate2.y - locate1.y);
  } else {
    // Without locate points a vertical pair is placed on the box's centre and stored, so this
    // query also changes the bone. A box 40 wide and 120 high with divisor 3 gives length 40, from
    // (20, 40) to (20, 80).
    const TRectD b = Bounds();
    const double h = b.bottom - b.top;
    length = divisor != 0 ? h / divisor : 0;
    const double x = (b.right - b.left) / 2;
    locate1 = {x, h / 2 - length / 2};
    locate2 = {x, h / 2 + length / 2};
  }
  // Zero, infinity and NaN all become 1, so a caller can divide by the result.
  return length == 0 || !std::isfinite(length) ? 1 : length;
}

// Only parts with both Shape and tag 0 compete. The earlier one wins on equal areas, and -1 means
// that none qualifies.
int TKG::LargestPlainPart() const {
  int best = -1;
  int best_area = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    const TKU& part = *parts[i];
    if (part.Shape != 0 || part.tag != 0) continue;
    const int area = part.BoxArea();
    if (best < 0 || area > best_area) {
      best = static_cast<int>(i);
      best_area = area;
    }
  }
  return best;
}

}  // namespace hlxk
