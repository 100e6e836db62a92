// The runtime's group steps used by the scene operations, and the default
// figure and action services.
#include "document/scene_services.h"

#include <algorithm>
#include <cmath>

#include "document/group.h"
#include "document/layer.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "platform/gbk.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

AnsiString NoActionWord() { return "----无----"_gbk; }

// --- Default services ------------------------------------------------------------------

bool SceneServices::FigureReachTo(TG&, int, int) { return false; }

// By default the work goes to the installed figure services; a replacement of this service can
// override the step without touching its callers.
void SceneServices::ScaleAllBoneParts(TU& figure, double k) {
  Figures().ScaleAllBoneParts(figure, k);
}

void SceneServices::ApplyActionTrack(TG& group, std::string_view action, std::string_view mode) {
  group.ApplyActionTrack(action, mode);
}

int SceneServices::ApplyExpressionTrack(TG& group, std::string_view text, std::string_view mode) {
  return group.ApplyExpressionTrack(text, mode);
}

// Keeps each block of the material as one frame of the group and shows the first one at once. The
// return value is the number of blocks, and the two integers are ignored here.
int SceneServices::LoadActionFrames(TG& group, std::string_view material, int, int) {
  TStringList blocks;
  SplitMaterialGroups(material, blocks);
  group.Runtime.action_frames = blocks;
  // The orientation list is rebuilt from empty, one line "<body_ori>=<index>" per block, so line i
  // belongs to block i of action_frames and a later load does not append to an earlier one.
  group.Runtime.action_frame_oris.Clear();
  for (int i = 0; i < blocks.Count(); ++i)
    group.Runtime.action_frame_oris.Add(ValueOfKeyInText("body_ori", blocks[i]) + "=" +
                                        IntToText(i));
  // Material without blocks leaves the drawing as it was, but the stored frames are already
  // replaced by an empty list.
  if (blocks.Count() > 0) {
    // LoadText gets the group itself, so its name and selection are saved first and put back
    // afterwards, whatever the loaded text sets.
    const AnsiString name = group.GName;
    const int select = group.G_select;
    group.LoadText(blocks[0], 0, 0, false, true);
    group.GName = name;
    group.G_select = select;
    group.UpdateBox();
  }
  return blocks.Count();
}

namespace {
SceneServices* g_services = nullptr;
// The default object is made on first use, so a call during start-up finds it ready.
SceneServices& Defaults() {
  static SceneServices defaults;
  return defaults;
}
}  // namespace

SceneServices& Scene() { return g_services != nullptr ? *g_services : Defaults(); }
// Only the pointer is kept: the caller owns the object and must keep it alive while installed.
// Null brings back the defaults.
void SetSceneServices(SceneServices* services) { g_services = services; }

// --- Group steps ---------------------------------------------------------------------------

namespace scene_steps {

namespace {

// Both comparisons are strict, so a box that is only a line or a point has no area. The callers
// rely on this before they divide by a width or height.
bool HasArea(const TRectD& r) { return r.right > r.left && r.bottom > r.top; }

}  // namespace

// Tests where the centre would land after a shift by dx, dy; the group itself is not moved. All
// four edges count as inside.
bool InMoveRange(TG& group, int dx, int dy, int width, int height) {
  const TPoint c = group.CenterPoint();
  const int x = c.x + dx, y = c.y + dy;
  TRect r = group.def_move_Rect;
  // A group without a usable rectangle of its own gets the page plus one page size on every side:
  // for a width of 800, x may run from -800 to 1600.
  if (!(r.left < r.right && r.top < r.bottom))
    r = TRect{-width, -height, 2 * width, 2 * height};
  return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

int MoveTrackPointsTo(TG& group, int x, int y) {
  TmyPo& t = group.TrackPoints;
  if (t.empty()) return 0;
  // The offset is taken before the loop, because the loop moves t[0] too. A track (10,10), (30,20)
  // sent to (50,50) shifts by 40 each way and ends as (50,50), (70,60).
  const int dx = x - t[0].x, dy = y - t[0].y;
  for (TPoint& p : t) {
    p.x += dx;
    p.y += dy;
  }
  return static_cast<int>(t.size());
}

bool ResizeNamed(TG& group, std::string_view name, double width, double height) {
  if (group.Deleted || !scene_names::MatchesFamily(group, name)) return false;
  // The hide flag is lifted while the group is measured and scaled, then restored on the way out,
  // also when the box has no area and nothing was scaled.
  const bool hidden = group.G_Hide;
  group.G_Hide = false;
  bool answer = false;
  const TRectD b0 = group.GetBounds();
  if (HasArea(b0)) {
    // Width and height get separate factors, so the proportions may change: a box 200 by 100 asked
    // to be 100 by 100 is scaled by 0.5 and 1.
    answer = group.ScaleXY(width / (b0.right - b0.left), height / (b0.bottom - b0.top));
    group.UpdateBox();
    const TRectD b1 = group.GetBounds();
    // Scaling may shift the middle of the box, so the group is moved back by the difference
    // between the old and the new centre.
    group.MoveBy((b0.left + b0.right) / 2 - (b1.left + b1.right) / 2,
                 (b0.top + b0.bottom) / 2 - (b1.top + b1.bottom) / 2);
  }
  group.G_Hide = hidden;
  return answer;
}

void ReplaceKeepingPlace(TG& group, std::string_view material) {
  const TRectD b0 = group.GetBounds();
  // Checked before loading: a group without area has no place to keep and stays entirely
  // unchanged.
  if (!HasArea(b0)) return;
  const AnsiString name = group.GName;
  const int value = group.G_Value;
  const int select = group.G_select;
  group.LoadText(material, 0, 0, false, true);
  group.GName = name;
  group.G_Value = value;
  group.G_select = select;
  group.UpdateBox();
  const TRectD b1 = group.GetBounds();
  // From here on the new material is in place; without an area it simply stays unscaled and
  // unmoved.
  if (!HasArea(b1)) return;
  // The larger ratio wins, so the new drawing covers the old box in both directions, with half as
  // much again. Old 100 by 50 and new 50 by 50 give ratios 2 and 1, hence k = 3.
  const double k = 1.5 * std::max((b0.right - b0.left) / (b1.right - b1.left),
                                  (b0.bottom - b0.top) / (b1.bottom - b1.top));
  group.Scale(k);
  const TRectD b2 = group.GetBounds();
  group.MoveBy((b0.left + b0.right) / 2 - (b2.left + b2.right) / 2,
               (b0.top + b0.bottom) / 2 - (b2.top + b2.bottom) / 2);
}

// Pulls single points onto the page instead of shifting whole units, so a unit across the edge is
// flattened against it. Returns how many units changed.
int ClampToPage(TG& group, int width, int height) {
  if (group.Deleted || group.G_Hide) return 0;
  // A page of negative size counts as an empty one.
  width = std::max(width, 0);
  height = std::max(height, 0);
  int moved = 0;
  for (int i = 0; i < group.UnitCount; ++i) {
    TU* u = group.Unit(i);
    if (u->deleted) continue;
    bool any = false;
    for (TPointD& p : u->Po) {
      // Points are stored relative to the unit's corner. With Left 90, p.x 30 and a page width of
      // 100, x is 120, is clamped to 100 and goes back as 10.
      const double x = u->Left + p.x, y = u->Top + p.y;
      const double cx = std::clamp(x, 0.0, static_cast<double>(width));
      const double cy = std::clamp(y, 0.0, static_cast<double>(height));
      if (cx != x || cy != y) {
        p.x = cx - u->Left;
        p.y = cy - u->Top;
        any = true;
      }
    }
    if (any) {
      // Called once after all points are done, since the loop above counts on Left and Top staying
      // fixed.
      u->Normalize();
      ++moved;
    }
  }
  if (moved > 0) group.UpdateBox();
  return moved;
}

int SizeStep(const TG& group) {
  using namespace hlxk::literals;
  const std::string_view w = group.mode_ori;
  if (w == "特大"_gbk) return 80;
  if (w == "大"_gbk) return 60;
  if (w == "中"_gbk) return 30;
  if (w == "小"_gbk) return 20;
  // A word outside this list, the empty one included, falls through to the same 30 as the middle
  // size.
  if (w == "特小"_gbk) return 10;
  return 30;
}

// Gives point 9 of the first live skeleton figure in page coordinates. That figure alone decides:
// if it has fewer than ten points the search ends with a default point, the same answer as for no
// figure.
TPointD FigureAnchor(const TG& group) {
  for (int i = 0; i < group.UnitCount; ++i) {
    const TU* u = group.Unit(i);
    if (u->deleted || u->Shape != kSkeletonFigureKind) continue;
    if (u->Po.size() <= 9) return {};
    return TPointD{u->Left + u->Po[9].x, u->Top + u->Po[9].y};
  }
  return {};
}

}  // namespace scene_steps

}  // namespace hlxk
