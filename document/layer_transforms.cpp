// Operations on every group of a layer at once: perspective with its
// re-sort, colours, visibility, centres and the wrapping moves.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "document/group.h"
#include "document/layer.h"
#include "foundation/ellipse_geometry.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "shapes/colour_math.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// Applies one change across a layer's groups, usually by walking the list from index 0 and leaving
// the geometry or colour work to TG. The perspective methods differ: they project the groups, then
// rebuild the whole list from text in a new order, so earlier group pointers and indices no longer
// hold. Named operations use one of two rules, either the full GName ignoring case or the family
// match. Deleted groups are changed like the others; only Contents leaves them out.
int Floor(double v) { return static_cast<int>(std::floor(v)); }

// Writes the groups ordered by their keys (as numbers, negative ones too;
// equal keys by group index), frees them and reads the text back.
void ResortByKey(TL& layer, bool from_top) {
  std::vector<std::pair<int, int>> entries;  // (key, group index)
  for (int i = 0; i < layer.GroupCount; ++i) {
    const TRectD b = layer.Group(i)->GetBounds();
    // Top plus bottom is twice the vertical centre, so sorting needs no division. A group from 100
    // to 300 gets key 400, or 99600 when counted from the bottom; the first form puts higher
    // groups first, the second lower ones.
    const int key = from_top ? Floor(b.top + b.bottom) : Floor(100000 - b.top - b.bottom);
    entries.emplace_back(key, i);
  }
  // The index is the second part of the pair, so groups with equal keys keep their order although
  // std::sort is not stable.
  std::sort(entries.begin(), entries.end());
  AnsiString text;
  // All texts must be written before FreeGroups, because the sorted entries refer to groups by
  // index.
  for (const auto& e : entries) text += layer.Group(e.second)->WriteText(true, {});
  layer.FreeGroups();
  layer.AddMaterial({}, {}, text, 0, 0, false, false);
  layer.MoveBy(0, 0);
}

}  // namespace

void TL::ApplyPerspective(bool all_shapes, double p1, double p2, double p3, double p4) {
  // Every group is projected before the re-sort, which reads the projected bounds and then
  // replaces the groups.
  for (int i = 0; i < GroupCount; ++i) Group(i)->ProjectPerspective(all_shapes, p1, p2, p3, p4);
  ResortByKey(*this, true);
}

void TL::ApplyPerspectiveBottom(bool all_shapes, double p1, double p2, double p3, double p4) {
  for (int i = 0; i < GroupCount; ++i)
    Group(i)->ProjectPerspectiveBottom(all_shapes, p1, p2, p3, p4);
  ResortByKey(*this, false);
}

void TL::ApplyPerspectiveRight(bool all_shapes, double p1, double p2, double p3, double p4) {
  for (int i = 0; i < GroupCount; ++i)
    Group(i)->ProjectPerspectiveRight(all_shapes, p1, p2, p3, p4);
  ResortByKey(*this, false);
}

void TL::ApplyPerspectiveLeft(bool all_shapes, double p1, double p2, double p3, double p4) {
  for (int i = 0; i < GroupCount; ++i)
    Group(i)->ProjectPerspectiveLeft(all_shapes, p1, p2, p3, p4);
  ResortByKey(*this, false);
}

// --- Colour -----------------------------------------------------------------------

bool TL::AdjustColours(int amount) {
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    for (int k = 0; k < g.UnitCount; ++k) {
      TU& u = *g.Unit(k);
      // The sign picks the direction and the helpers get the size: 30 lightens by 30, -30 darkens
      // by 30. An amount of 0 takes the darkening branch with 0.
      if (amount >= 1) {
        u.PenColor = LightenColor(u.PenColor, amount);
        u.BrushColor = LightenColor(u.BrushColor, amount);
      } else {
        u.PenColor = DarkenColor(u.PenColor, -amount);
        u.BrushColor = DarkenColor(u.BrushColor, -amount);
      }
    }
  }
  return true;
}

void TL::StripeStep(int page_index, int period) {
  for (int i = 0; i < GroupCount; ++i) Group(i)->PulseLightPer(page_index, period);
}

void TL::TransparencyStep(int page_index, int period) {
  for (int i = 0; i < GroupCount; ++i) Group(i)->PulseLight(page_index, period);
}

void TL::ShadowFlickerStep(int page_index, int period) {
  for (int i = 0; i < GroupCount; ++i) Group(i)->PulseShadow(page_index, period);
}

// --- Visibility and centres ----------------------------------------------------------

void TL::SetGroupsHidden(bool hide) {
  for (int i = 0; i < GroupCount; ++i) Group(i)->G_Hide = hide;
}

void TL::HiddenFromList(const TStringList& list) {
  // Showing everything first makes the list the complete set of hidden groups; an empty list hides
  // none.
  for (int i = 0; i < GroupCount; ++i) Group(i)->G_Hide = false;
  for (int k = 0; k < list.Count(); ++k) {
    const int idx = TextToInt(list[k]);
    if (ValidGroup(idx)) Group(idx)->G_Hide = true;
  }
}

bool TL::ZoomAndHideSmall(double factor) {
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    // A hidden group is not scaled, so once this method has hidden a group, later calls leave it
    // alone until something else shows it.
    if (g.G_Hide) continue;
    if (factor != 0) {
      g.ScaleAboutBoundsCenter(factor);
      const TRectD b = g.GetBounds();
      if (b.right - b.left <= 4 && b.bottom - b.top <= 4) g.G_Hide = true;
    } else {
      // A factor of 0 hides without scaling, so the group keeps its size for when it is shown
      // again.
      g.G_Hide = true;
    }
  }
  return true;
}

void TL::ShowListedPercentage(const std::vector<int>& order, int percent) {
  // A percentage of 0 or less leaves visibility as it is; it does not hide the groups.
  if (percent <= 0) return;
  // Rounded down, so 7 groups at 50 percent give 3. Values above 100 count as 100.
  const int n = static_cast<int>(std::floor(GroupCount * std::min(percent, 100) / 100.0));
  for (int i = 0; i < GroupCount; ++i) Group(i)->G_Hide = true;
  // An invalid index in the order still uses up one of the n places, and an order shorter than n
  // shows fewer groups.
  for (int k = 0; k < n && k < static_cast<int>(order.size()); ++k)
    if (ValidGroup(order[static_cast<size_t>(k)])) Group(order[static_cast<size_t>(k)])->G_Hide = false;
}

void TL::ZoomGroupsInPlace(double f) {
  for (int i = 0; i < GroupCount; ++i) Group(i)->ScaleAboutBoundsCenter(f);
}

void TL::SplitApartVertically(int line_y, int step) {
  for (int i = 0; i < GroupCount; ++i) {
    Group(i)->StepAwayVertically(line_y, step);
  }
}

void TL::SplitApartHorizontally(int line_x, int step) {
  for (int i = 0; i < GroupCount; ++i) {
    Group(i)->StepAwayHorizontally(line_x, step);
  }
}

bool TL::RenameGroups(std::string_view old_name, std::string_view new_name) {
  bool any = false;
  // Names compare ignoring ASCII case; an empty name names no group.
  if (old_name.empty()) return false;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (EqualsNoCase(g.GName, old_name)) {
      g.GName = AnsiString(new_name);
      any = true;
    }
  }
  return any;
}

// --- Wrapping moves ---------------------------------------------------------------------

void TL::WrapGroup(const TRect& rect, int index, int dx, int dy, bool ellipse) {
  TG* g = Group(index);
  if (!g) return;
  const int W = rect.right - rect.left;
  const int H = rect.bottom - rect.top;
  // BoxW and BoxH are read just below, so the box has to be refreshed first.
  g->UpdateBox();
  TPoint p = g->CenterPoint();
  const int w2 = Floor(g->BoxW / 2);
  const int h2 = Floor(g->BoxH / 2);
  // Each jump repeats while the side still fits and the step is positive;
  // a zero-sized rectangle moves back by 0 once and stops.
  bool moved = false;
  // Only the edge in the direction of travel is tested, so a wrapped group is not sent straight
  // back. In a rectangle from 0 to 100, a centre at 95 with half width 10 reaches 105 and jumps to
  // -5, coming in again across the left edge.
  if (dx > 0 && rect.right < p.x + w2) {
    do p.x -= W; while (W > 0 && rect.right < p.x + w2);
    moved = true;
  } else if (dx < 0 && p.x - w2 < rect.left) {
    do p.x += W; while (W > 0 && p.x - w2 < rect.left);
    moved = true;
  }
  if (dy > 0 && rect.bottom < p.y + h2) {
    do p.y -= H; while (H > 0 && rect.bottom < p.y + h2);
    moved = true;
  } else if (dy < 0 && p.y - h2 < rect.top) {
    do p.y += H; while (H > 0 && p.y - h2 < rect.top);
    moved = true;
  }
  if (moved) g->MoveCenterTo(p.x, p.y);
  if (ellipse) {
    // The centre is read again because the wrap may just have moved it.
    const TPoint c = g->CenterPoint();
    // Deleted is assigned both ways, so a group that leaves the ellipse disappears and becomes
    // live again once its centre is back inside.
    g->Deleted = !PointInEllipse(c.x, c.y, (rect.left + rect.right) / 2,
                                 (rect.top + rect.bottom) / 2, W / 2, H / 2);
  }
}

// --- Whole-layer geometry -----------------------------------------------------------

void TL::RotateAbout(QIODevice*, int x, int y, double angle) {
  for (int i = 0; i < GroupCount; ++i) Group(i)->RotateUnitsAbout(x, y, angle);
}

void TL::RotatePositionsAbout(QIODevice*, int x, int y, double angle) {
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    g.UpdateBox();
    const double cx = g.BoxX + g.BoxW / 2, cy = g.BoxY + g.BoxH / 2;
    const TPointD p = RotatePointDeg(x, y, cx, cy, angle);
    // Only the centre travels round the point and the group is not turned itself. With 180 degrees
    // about 0, 0, a centre at 100, 0 belongs at -100, 0, so the group moves by -200, 0.
    g.MoveBy(p.x - cx, p.y - cy);
  }
}

void TL::ScalePositionsAbout(int x, int y, double fx, double fy) {
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    const TRectD b = g.CalcBounds(false);
    const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
    // The distance of the centre from the fixed point is scaled, not the group's size. With x =
    // 100, a centre at 160 and fx = 2, the new centre is 220 and the move is 60.
    g.MoveBy(x + fx * (cx - x) - cx, y + fy * (cy - y) - cy);
  }
}

void TL::SpreadFromPoint(int x, int y, double distance) {
  for (int i = 0; i < GroupCount; ++i) Group(i)->MoveAwayFrom(x, y, distance);
}

void TL::RotateGroups(double angle) {
  for (int i = 0; i < GroupCount; ++i) Group(i)->RotateAtCenter(angle);
}

void TL::RotateEachGroup(QIODevice*, double angle) {
  for (int i = 0; i < GroupCount; ++i) {
    Group(i)->UpdateBox();
    Group(i)->Rotate(angle);
  }
}

void TL::MirrorAll(QIODevice*, double left, double width) {
  // All groups share one span, so they change places across it, whereas MirrorEachGroup flips each
  // within its own bounds and leaves it where it stands.
  for (int i = 0; i < GroupCount; ++i) Group(i)->FlipHorizontalIn(left, width);
}

void TL::MirrorEachGroup(QIODevice*) {
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    const TRectD b = g.GetBounds();
    // Bounds without width give nothing to flip.
    if (b.right <= b.left) continue;
    g.FlipHorizontalIn(b.left, b.right - b.left);
  }
}

// --- Named groups -------------------------------------------------------------------

bool TL::CentreNamedTagged(std::string_view name, double x, double y) {
  for (int i = 0; i < GroupCount; ++i)
    if (scene_names::MatchesFamily(*Group(i), name)) Group(i)->CenterAt(x, y);
  return true;
}

bool TL::BrightenNamedTagged(std::string_view name, int step) {
  for (int i = 0; i < GroupCount; ++i)
    if (scene_names::MatchesFamily(*Group(i), name)) Group(i)->AdjustBrightness(step);
  return true;
}

// Compares the full GName ignoring case, not the family. A negative bone moves the whole group, 0
// and above go to MoveFigureParts, and true means that a group matched.
bool TL::MoveNamedGroups(std::string_view name, int bone, double dx, double dy) {
  bool any = false;
  if (name.empty()) return false;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (!EqualsNoCase(g.GName, name)) continue;
    any = true;
    if (bone < 0)
      g.MoveBy(dx, dy);
    else
      g.MoveFigureParts(bone, dx, dy);
  }
  return any;
}

// --- Random drifts --------------------------------------------------------------------

void TL::SqueezeFoldUp(double k) {
  for (int i = 0; i < GroupCount; ++i) Group(i)->TurnHorizontalUp(k);
}
void TL::SqueezeFoldDown(double k) {
  for (int i = 0; i < GroupCount; ++i) Group(i)->TurnHorizontalDown(k);
}
void TL::SqueezeSlantLeft(double k) {
  for (int i = 0; i < GroupCount; ++i) Group(i)->TurnVerticalLeft(k);
}
void TL::SqueezeSlantRight(double k) {
  for (int i = 0; i < GroupCount; ++i) Group(i)->TurnVerticalRight(k);
}

// --- Moves within a range ---------------------------------------------------------------

namespace {

// Tests where the centre would land, not the group's edges, so a group may hang over the limit. A
// move that fails is dropped entirely rather than shortened, and the limits themselves are
// allowed.
bool CentreMoveAllowed(TG& g, int paper_width, int paper_height, double dx, double dy) {
  const TPoint c = g.CenterPoint();
  // Fractions are floored for the test only: dx 0.6 counts as 0 and -0.4 as -1, while the callers
  // move by the exact values.
  const int x = c.x + static_cast<int>(std::floor(dx));
  const int y = c.y + static_cast<int>(std::floor(dy));
  TRect r = g.def_move_Rect;
  // An all-zero rectangle stands for no range of its own. The range is then the paper plus one
  // paper size on each side: 800 by 600 allows x from -800 to 1600 and y from -600 to 1200.
  if (r == TRect{}) r = TRect{-paper_width, -paper_height, 2 * paper_width, 2 * paper_height};
  return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

}  // namespace

// The answer is true even when every move was refused.
bool TL::MoveSelectedWithin(int paper_width, int paper_height, double dx, double dy) {
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (g.G_select > 0 && CentreMoveAllowed(g, paper_width, paper_height, dx, dy))
      g.MoveBy(dx, dy);
  }
  return true;
}

bool TL::MoveNamedTaggedWithin(std::string_view name, int paper_width, int paper_height,
                               double dx, double dy) {
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (scene_names::MatchesFamily(g, name) && CentreMoveAllowed(g, paper_width, paper_height, dx, dy))
      g.MoveBy(dx, dy);
  }
  return true;
}

namespace {
// Shared by RemoveCurves and Contents, so that both agree on which units are curves.
bool IsLineShape(const TU& u) { return !u.deleted && (u.Shape == 81 || u.Shape == 281); }
}  // namespace

int TL::RemoveCurves() {
  int removed = 0;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    for (int k = 0; k < g.UnitCount; ++k) {
      TU& u = *g.Unit(k);
      // Units deleted earlier fail this test, so the result counts only those removed by this
      // call.
      if (!IsLineShape(u)) continue;
      u.MarkDeleted(nullptr);
      ++removed;
    }
  }
  return removed;
}

TLayerContents TL::Contents() const {
  TLayerContents c;
  for (int i = 0; i < GroupCount; ++i) {
    const TG& g = *Group(i);
    if (g.Deleted) continue;
    // Must run before elements is set: the first live group copies false, the second copies true,
    // and several then stays true.
    c.several = c.elements;
    c.elements = true;
    c.hidden = c.hidden || g.G_Hide;
    c.positionBlocks = c.positionBlocks || g.HasPositionBlock();
    for (int k = 0; k < g.UnitCount; ++k) {
      const TU& u = *g.Unit(k);
      // Deleted units must not make the layer look locked or curved.
      if (u.deleted) continue;
      c.locked = c.locked || u.locked;
      c.curves = c.curves || IsLineShape(u);
    }
  }
  return c;
}

}  // namespace hlxk
