// Transforms of one face family on a bone: scaling it in place, stretching
// it about its own centre line, bending it across a face, turning it, and
// turning all parts about a vertical axis for a head looking aside.  The
// reference point of each operation is measured from the family as a whole
// so that the family keeps its place while its parts change.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "characters/body_part.h"
#include "shapes/bone.h"

namespace hlxk {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// Every point of the part changed by the function; the part's arc points
// follow its outline.
template <typename Change>
void ChangePoints(TKU& part, Change change) {
  for (TPointD& p : part.Po) change(p);
  if (part.ArcMode) {
    part.Po3FromPo();
    part.ClearArcPolygon();
  }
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
  const double cx = std::floor((b.left + b.right) / 2);
  for (size_t i = 0; i < parts.size(); ++i)
    if (IsFamilyPart(name, i))
      ChangePoints(*parts[i], [&](TPointD& p) {
        if (p.x > cx) p.x = cx + right_factor * (p.x - cx);
        else if (p.x < cx) p.x = cx + left_factor * (p.x - cx);
      });
}

void TKG::StretchFamilyY(std::string_view name, double above_factor, double below_factor) {
  const TRectD b = PartBoundsByName(name);
  if (!RectHasArea(b)) return;
  const double cy = std::floor((b.top + b.bottom) / 2);
  for (size_t i = 0; i < parts.size(); ++i)
    if (IsFamilyPart(name, i))
      ChangePoints(*parts[i], [&](TPointD& p) {
        if (p.y < cy) p.y = cy + above_factor * (p.y - cy);
        else if (p.y > cy) p.y = cy + below_factor * (p.y - cy);
      });
}

void TKG::BulgeFamily(std::string_view name, const TRectD& rect, double amount) {
  const double h = (rect.right - rect.left) / 2;
  if (!(h > 0) || amount == 0) return;
  const double c = (rect.left + rect.right) / 2;
  for (size_t i = 0; i < parts.size(); ++i)
    if (IsFamilyPart(name, i))
      ChangePoints(*parts[i], [&](TPointD& p) { p.y += amount * (h - std::fabs(p.x - c)) / h; });
}

int TKG::RotateFamily(std::string_view name, double angle, double cx, double cy, double ox,
                      double oy) {
  for (size_t i = 0; i < parts.size(); ++i)
    if (IsFamilyPart(name, i)) parts[i]->RotateAbout(ox, oy, cx, cy, angle);
  return 1;
}

void TKG::TurnPartsAboutAxis(const TRectD& box, double angle) {
  const double c = (box.left + box.right) / 2;
  const double r = (box.right - box.left) / 2;
  for (auto& part : parts)
    ChangePoints(*part, [&](TPointD& p) {
      if (!(r > 0)) {
        p.x = c;
        return;
      }
      const double turned = std::asin(std::clamp((p.x - c) / r, -1.0, 1.0)) / kDegree - angle;
      if (turned <= -90) p.x = c - r;
      else if (turned >= 90) p.x = c + r;
      else p.x = c + r * std::sin(turned * kDegree);
    });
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

}  // namespace hlxk
