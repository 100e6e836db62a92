// Scene operations of the layer: motion modes and actions of named
// groups, tracks and movement rectangles, binding, figures, clamping and
// aligning the whole layer.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "document/layer.h"
#include "document/layer_scene_walk.h"
#include "document/scene_services.h"
#include "foundation/packed_file.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/gbk.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

using scene_names::MatchesBase;
using scene_walk::ForFamily;
using scene_walk::ForSelected;

// A running drawing effect ends before a new mode or action is set.
void EndDrawingEffect(TRunContext& run, TG& g) {
  // Must run while mode_style still holds the old style, since that is what tells whether a
  // drawing effect is under way; a group in any other style is left alone.
  const std::string_view s = g.mode_style;
  if (s == "绘画特效1"_gbk || s == "绘画特效2"_gbk || s == "动态绘画1"_gbk ||
      s == "动态绘画2"_gbk)
    g.StartDrawingEffect(run, "动态绘画结束"_gbk);
}

// Copies the arguments into the group's binding and starts it afresh with zero drift. The figure
// offset is measured from AttachPoint as it is at this moment, so a caller that wants the figure
// moved first has to do so before the call.
void StoreBinding(TG& g, const TL::TBindArgs& a) {
  TG::TBinding& b = g.Binding;
  b.target = a.target;
  b.place = a.place;
  b.dx = a.dx;
  b.dy = a.dy;
  b.mode_text = a.mode_text;
  b.value = a.value;
  b.mode = a.mode;
  // No mode text counts as bound at once, the same as the explicit immediate word; with any other
  // mode the binding is stored with bound false.
  b.bound = a.mode.empty() || a.mode == "立即绑定"_gbk;
  b.stamp = a.stamp;
  g.DriftX = 0;
  g.DriftY = 0;
  // Cleared first so that rebinding to a target does not keep the offset rule of an earlier
  // binding without one.
  b.figure_kept = false;
  if (a.target.empty() && g.IndexOfShape(kSkeletonFigureKind) >= 0) {
    const TPointD anchor = scene_steps::FigureAnchor(g);
    b.figure_kept = true;
    // The offset is anchor minus attach point: an anchor at (120, 80) with AttachPoint (100, 50)
    // gives (20, 30).
    b.figure_dx = anchor.x - g.AttachPoint.x;
    b.figure_dy = anchor.y - g.AttachPoint.y;
  }
}

}  // namespace

// --- Motion modes and actions ------------------------------------------------------------------

bool TL::SetMotionMode(TRunContext& run, std::string_view name, std::string_view mode,
                       TPointD target, std::string_view track_text,
                       std::string_view continuation, std::string_view speed_word,
                       std::string_view ori_word) {
  // Becomes true once a group matches, whatever the mode then does to it.
  bool any = false;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (!MatchesBase(g, name)) continue;
    any = true;
    // Has to come before mode_style is overwritten below, or the running effect would no longer be
    // recognised.
    EndDrawingEffect(run, g);
    g.mode_style.assign(mode);
    g.mode_ori.assign(ori_word);
    g.mode_speed.assign(speed_word);
    g.mode_continue.assign(continuation);
    // A value set together with an action name is kept; 30 stands in when the value is zero or
    // there is no action name.
    if (g.act_value == 0 || g.act_name.empty()) g.act_value = 30;
    g.mode_idx = -1;
    // For a mode that is not a track mode the track text is ignored, and the group keeps its
    // earlier points and divisor.
    if (IsTrackMode(mode)) {
      g.ParseTrackPoints(track_text);
      g.TrackStepDivisor = SpeedDivisor(speed_word);
    }
    // Turns the way to the target into a whole-pixel step whose longer side is about SizeStep.
    // With a target 100 right and 50 down and a step of 5, e is 20 and AimStep becomes (5, 2).
    if (mode == "沿坐标方向"_gbk || mode == "沿目标方向"_gbk) {
      const TPoint c = g.CenterPoint();
      const double s = g.SizeStep();
      const double ddx = target.x - c.x, ddy = target.y - c.y;
      const double e = std::max(std::fabs(ddy), std::fabs(ddx)) / s;
      // When the target is the centre itself e is 0 and the old AimStep stays, which also avoids
      // dividing by zero. Floor rounds towards minus infinity, so -2.5 becomes -3 while 2.5
      // becomes 2.
      if (e != 0)
        g.AimStep = TPoint{static_cast<int>(std::floor(ddx / e)),
                           static_cast<int>(std::floor(ddy / e))};
    }
  }
  return any;
}

// Matches by base name, so one call reaches each group that shares the part before the dollar
// sign. The answer is true even when no group matched.
bool TL::SetAction(TRunContext& run, std::string_view name, std::string_view action, int value) {
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (!MatchesBase(g, name)) continue;
    EndDrawingEffect(run, g);
    g.act_name.assign(action);
    g.act_value = value;
    g.mode_idx = 0;
    if (action == "爆炸"_gbk) {
      // The group is shown while its content is replaced and then gets its own flag back, so a
      // hidden group stays hidden after the action.
      const bool hidden = g.G_Hide;
      g.G_Hide = false;
      g.ReplaceKeepingPlace(ExplosionMaterialText());
      g.G_Hide = hidden;
    } else if (action == "消失"_gbk) {
      g.Clear();
    } else if (action == "死亡"_gbk) {
      g.mode_style = "静止"_gbk;
      // Without its name the group no longer answers to later calls that use the old one.
      g.GName.clear();
    }
  }
  return true;
}

// --- Tracks and movement rectangles --------------------------------------------------------

bool TL::MoveSelectedTracksTo(int x, int y) {
  return ForSelected(*this, [x, y](TG& g) { scene_steps::MoveTrackPointsTo(g, x, y); });
}

bool TL::MoveFamilyTracksTo(std::string_view name, int x, int y) {
  ForFamily(*this, name, [x, y](TG& g) { scene_steps::MoveTrackPointsTo(g, x, y); });
  return false;
}

bool TL::SetSelectedMoveRect(int x1, int y1, int x2, int y2) {
  return ForSelected(*this, [&](TG& g) { g.def_move_Rect = TRect{x1, y1, x2, y2}; });
}

bool TL::SetFamilyMoveRect(std::string_view name, int x1, int y1, int x2, int y2) {
  ForFamily(*this, name, [&](TG& g) { g.def_move_Rect = TRect{x1, y1, x2, y2}; });
  return false;
}

// --- Binding ---------------------------------------------------------------------------------------

bool TL::BindSelected(const TBindArgs& args) {
  ForSelected(*this, [&args](TG& g) { StoreBinding(g, args); });
  return true;
}

bool TL::BindBase(std::string_view name, const TBindArgs& args) {
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (!MatchesBase(g, name)) continue;
    // The figure is centred before StoreBinding measures its offset from AttachPoint; in the other
    // order the binding would record the offset of the place it has just left. BindSelected stores
    // the binding without this move.
    if (args.target.empty() && g.IndexOfShape(kSkeletonFigureKind) >= 0)
      g.CenterAt(g.AttachPoint.x, g.AttachPoint.y);
    StoreBinding(g, args);
  }
  return true;
}

// --- Figures, clamping, aligning -------------------------------------------------------------

bool TL::ScaleFigureParts(double factor) {
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    const int s = g.IndexOfShape(kSkeletonFigureKind);
    // Groups without a figure are passed over unchanged; in the others the one figure that
    // IndexOfShape finds is scaled.
    if (s < 0) continue;
    const TPointD before = scene_steps::FigureAnchor(g);
    Figures().ScaleAllBoneParts(*g.Unit(s), factor);
    const TPointD after = scene_steps::FigureAnchor(g);
    if (after.x != before.x || after.y != before.y)
      g.MoveBy(after.x - before.x, after.y - before.y);
  }
  return true;
}

int TL::ClampToPage(int width, int height) {
  int sum = 0;
  // Each group is clamped even after an earlier one has reported something, and the answers are
  // added up.
  for (int i = 0; i < GroupCount; ++i) sum += Group(i)->ClampToPage(width, height);
  return sum;
}

}  // namespace hlxk
