// Transforms of one face family on a bone: scaling it in place, stretching
// it about its own centre line, bending and shearing it, measuring its
// width at a height, turning it, tapering and cutting it for a face turned
// aside, and turning all parts about a vertical axis for a head looking
// aside.  The reference point of each operation is measured from the family
// as a whole so that the family keeps its place while its parts change.
#include <algorithm>
#include <cmath>

#include "foundation/text_helpers.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"

namespace hlxk {

namespace {

// Calls the part operation on every family part.
template <typename Operation>
void ForFamily(TKG& bone, std::string_view name, Operation operation) {
  for (size_t i = 0; i < bone.parts.size(); ++i)
    if (bone.IsFamilyPart(name, i)) operation(*bone.parts[i]);
}

TPointD CentreOf(const TRectD& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

}  // namespace

bool TKG::IsFamilyPart(std::string_view name, size_t part) const {
  return part < parts.size() && IsNamedPart(name, part, StandIn(name));
}

void TKG::ScaleFamily(std::string_view name, double fx, double fy) {
  const TRectD before = PartBoundsByName(name);
  bool any = false;
  for (size_t i = 0; i < parts.size(); ++i)
    if (IsFamilyPart(name, i)) {
      parts[i]->Scale(fx, fy);
      any = true;
    }
  if (!any) return;
  const TPointD a = CentreOf(before);
  const TPointD b = CentreOf(PartBoundsByName(name));
  MoveNamedParts(name, a.x - b.x, a.y - b.y);
}

void TKG::StretchFamilyX(std::string_view name, double left_factor, double right_factor) {
  const TRectD b = PartBoundsByName(name);
  if (!RectHasArea(b)) return;
  const int cx = FloorToInt((b.left + b.right) / 2);
  ForFamily(*this, name, [&](TKU& u) { u.ScaleXAbout(cx, left_factor, right_factor); });
}

void TKG::StretchFamilyY(std::string_view name, double above_factor, double below_factor) {
  const TRectD b = PartBoundsByName(name);
  if (!RectHasArea(b)) return;
  const int cy = FloorToInt((b.top + b.bottom) / 2);
  ForFamily(*this, name, [&](TKU& u) { u.ScaleYAbout(cy, above_factor, below_factor); });
}

void TKG::StretchFamilyYAt(std::string_view name, double above_factor, double below_factor,
                           double percent) {
  const TRectD b = PartBoundsByName(name);
  if (!RectHasArea(b)) return;
  const int level = FloorToInt(b.top + (b.bottom - b.top) * percent / 100);
  ForFamily(*this, name, [&](TKU& u) { u.ScaleYAbout(level, above_factor, below_factor); });
}

void TKG::BulgeFamily(std::string_view name, const TRectD& rect, double amount) {
  ForFamily(*this, name, [&](TKU& u) { u.ArchY(rect, amount); });
}

TSpanX TKG::FamilyWidthAtY(std::string_view name, double x, double y) const {
  bool any = false;
  TSpanX out{x, x};
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!IsFamilyPart(name, i) || parts[i]->Po.empty()) continue;
    const TSpanX s = parts[i]->SpanAtY(x, y);
    out.left = any ? std::min(out.left, s.left) : s.left;
    out.right = any ? std::max(out.right, s.right) : s.right;
    any = true;
  }
  return out;
}

void TKG::TurnFamilyOutline(std::string_view name, const TRectD& rect, double factor) {
  ForFamily(*this, name, [&](TKU& u) { u.PinchX(rect, factor); });
}

void TKG::TurnFamilyHalf(std::string_view name, const TRectD& rect, double factor,
                         double level) {
  ForFamily(*this, name, [&](TKU& u) { u.SqueezeLeftX(rect, factor); });
  CutFamilyCorner(name, (rect.left + rect.right) / 2, level);
}

void TKG::CutFamilyCorner(std::string_view name, double x, double y) {
  ForFamily(*this, name, [&](TKU& u) { u.CutOffCorner(x, y); });
}

void TKG::NotchFirstOfFamily(std::string_view name, double x, double depth, double top,
                             double bottom) {
  for (size_t i = 0; i < parts.size(); ++i)
    if (IsFamilyPart(name, i)) {
      parts[i]->CutAndClose(top, bottom, depth, x);
      return;
    }
}

int TKG::RotateFamily(std::string_view name, double angle, double cx, double cy, double ox,
                      double oy) {
  for (size_t i = 0; i < parts.size(); ++i)
    if (IsFamilyPart(name, i)) parts[i]->RotateAbout(ox, oy, cx, cy, angle);
  return 1;
}

void TKG::MirrorNamedPartsInPlace(std::string_view name) {
  CommitPartOffsets();
  const TRectD before = PartBoundsByName(name);
  const double w = before.right - before.left;
  for (auto& part : parts)
    if (EqualsNoCase(part->UName, name)) part->MirrorX(w);
  const TRectD after = PartBoundsByName(name);
  MoveNamedParts(name, RectCentre(before).x - RectCentre(after).x,
                 RectCentre(before).y - RectCentre(after).y);
  CommitPartOffsets();
}

void TKG::DropSnapshots() {
  for (auto& part : parts) {
    part->SnapshotPo.clear();
    part->SnapshotLeftTop = {};
  }
}

void TKG::ToggleSnapshots() {
  for (auto& part : parts) part->ToggleSnapshot();
}

void TKG::AnimateFace(int eye_step, int mouth_step) {
  // A part never bound to its bone has no design outline and stays as it is.
  for (auto& part : parts)
    if (!part->DesignPo.empty()) part->RestoreDesign();
  CommitPartOffsets();
  if (eye_step != 0) {
    const double k = 1 + eye_step / 100.0;
    ScaleFamily("Eye_L", k, k);
    ScaleFamily("Eye_R", k, k);
  }
  if (mouth_step != 0) {
    const TRectD mouth = PartBoundsByName("Mouth");
    const TRectD face = PartBoundsByName("Face");
    if (RectHasArea(mouth)) {
      const double m = (mouth.right - mouth.left) / 10;
      double dx = 0, dy = 0;
      if (RectHasArea(face)) {
        // Pushed back inside the face, less the margin, on each side it
        // crosses (the left and top edges win when it is wider than the room).
        if (mouth.right > face.right - m) dx = face.right - m - mouth.right;
        if (mouth.left + dx < face.left + m) dx = face.left + m - mouth.left;
        if (mouth.bottom > face.bottom - m) dy = face.bottom - m - mouth.bottom;
        if (mouth.top + dy < face.top + m) dy = face.top + m - mouth.top;
      }
      MoveNamedParts("Mouth", dx - m, dy);
      const double k = 1 + mouth_step / 100.0;
      ScaleFamily("Mouth", k, k);
    }
  }
  CommitPartOffsets();
}

}  // namespace hlxk
