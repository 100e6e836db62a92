// Built-in motion effects of a shape: small animations that play frame by
// frame once the drawing replay has revealed the shape — shakes, bounces,
// wrap-rounds, falls and rises, swings, swelling, colour pulses and leaves
// drifting down — and the clamp that keeps a shape inside the page.
//
// The effect works on this shape object alone; see StepMotionEffect in
// shape.h for what that asks of the runtime.
#include <algorithm>
#include <cmath>
#include <map>

#include "foundation/text_helpers.h"
#include "shapes/colour_math.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// Step size of an effect by draw_tx_size.
int StepSize(const AnsiString& size) {
  if (size == "特大"_gbk) return 20;
  if (size == "大"_gbk) return 12;
  if (size == "中"_gbk) return 8;
  if (size == "小"_gbk) return 4;
  return 2;
}

enum class Effect {
  kNone,
  kShakeX,         // 左右晃动
  kShakeY,         // 上下晃动
  kShakeRandom,    // 随机晃动
  kBounceX,        // 左右来回, 右左来回
  kBounceY,        // 上下来回, 下上来回
  kFall,           // 掉下来
  kRise,           // 升上去
  kWrapRight,      // 左右循环
  kWrapLeft,       // 右左循环
  kWrapDown,       // 上下循环
  kWrapUp,         // 下上循环
  kLighten,        // 颜色调亮
  kDarken,         // 颜色调暗
  kSwingTop,       // 上摆动: turns about the lowest vertex
  kSwingBottom,    // 下摆动: turns about the highest vertex
  kSwell,          // 膨胀
  kDrift,          // 飘落: set up only
  kDriftLeft,      // 左飘落
  kDriftRight,     // 右飘落
};

struct TEffectName {
  const AnsiString& name;
  Effect effect;
  int dx;  // first-frame step in units of m
  int dy;
};

const TEffectName* FindEffect(const AnsiString& mode) {
  static const TEffectName kEffects[] = {
      {"左右晃动"_gbk, Effect::kShakeX, 0, 0},     {"上下晃动"_gbk, Effect::kShakeY, 0, 0},
      {"随机晃动"_gbk, Effect::kShakeRandom, 0, 0}, {"左右来回"_gbk, Effect::kBounceX, 1, 0},
      {"右左来回"_gbk, Effect::kBounceX, -1, 0},    {"上下来回"_gbk, Effect::kBounceY, 0, 1},
      {"下上来回"_gbk, Effect::kBounceY, 0, -1},    {"掉下来"_gbk, Effect::kFall, 0, 1},
      {"升上去"_gbk, Effect::kRise, 0, -1},         {"左右循环"_gbk, Effect::kWrapRight, 1, 0},
      {"右左循环"_gbk, Effect::kWrapLeft, -1, 0},   {"上下循环"_gbk, Effect::kWrapDown, 0, 1},
      {"下上循环"_gbk, Effect::kWrapUp, 0, -1},     {"颜色调亮"_gbk, Effect::kLighten, 0, 0},
      {"颜色调暗"_gbk, Effect::kDarken, 0, 0},      {"上摆动"_gbk, Effect::kSwingTop, 0, 0},
      {"下摆动"_gbk, Effect::kSwingBottom, 0, 0},   {"膨胀"_gbk, Effect::kSwell, 0, 0},
      {"飘落"_gbk, Effect::kDrift, 0, 0},           {"左飘落"_gbk, Effect::kDriftLeft, 0, 0},
      {"右飘落"_gbk, Effect::kDriftRight, 0, 0},
  };
  for (const TEffectName& e : kEffects)
    if (e.name == mode) return &e;
  return nullptr;
}

// The start value, minus m in phase 1 and plus m in phase 3 of four.
double ShakeValue(double start, int m, int p4) {
  if (p4 == 1) return start - m;
  if (p4 == 3) return start + m;
  return start;
}

}  // namespace

bool TU::StepMotionEffect(double ax, double ay, double aw, double ah) {
  if (deleted || draw_tx_mode.empty()) return false;
  TMotionEffectState& e = Work().motion_effect;

  // The effect waits for the drawing replay to reveal the shape, and a
  // grouped shape for the rest of its group.
  if (draw_in_progress) {
    e.was_drawn = true;
    return false;
  }
  if (e.was_drawn) e.started = true;
  if (!e.started) return false;
  if (!group_no.empty() && !e.group_go) return false;

  const int m = StepSize(draw_tx_size);
  const TEffectName* named = FindEffect(draw_tx_mode);
  const Effect effect = named ? named->effect : Effect::kNone;

  if (e.frame == 0) {
    e.start_left = Left;
    e.start_top = Top;
    e.start_width = Width;
    e.start_height = Height;
    e.start_brush_color = BrushColor;
    e.dx = named ? named->dx * m : 0;
    e.dy = named ? named->dy * m : 0;
    switch (effect) {
      case Effect::kSwingTop:
        e.pivot = MaxYIndex();
        e.start_points = Po;
        break;
      case Effect::kSwingBottom:
        e.pivot = MinYIndex();
        e.start_points = Po;
        break;
      case Effect::kSwell:
        e.start_points = Po;
        e.centre = {FloorToInt(Width / 2.0 + Left), FloorToInt(Height / 2.0 + Top)};
        break;
      case Effect::kDrift:
        e.start_points = Po;
        break;
      default:
        break;
    }
    e.frame = 1;  // nothing moves on the first frame
    return false;
  }

  const int frame = e.frame;
  const int p4 = (frame / 5) % 4;
  const int p8 = (frame / 5) % 8;
  const int p6 = frame % 6;
  bool left_area = false;

  switch (effect) {
    case Effect::kShakeX:
      Left = ShakeValue(e.start_left, m, p4);
      break;
    case Effect::kShakeY:
      Top = ShakeValue(e.start_top, m, p4);
      break;
    case Effect::kShakeRandom:
      // A fixed eight-phase round: left, back, right, home; up, back, down, home.
      switch (p8) {
        case 1: Left = e.start_left - m; break;
        case 2: Left = e.start_left; break;
        case 3: Left = e.start_left + m; break;
        case 4: Left = e.start_left; break;
        case 5: Top = e.start_top - m; break;
        case 6: Top = e.start_top; break;
        case 7: Top = e.start_top + m; break;
        default: Top = e.start_top; break;
      }
      break;
    case Effect::kBounceX:
      if (Left + Width + e.dx > ax + aw)
        e.dx = -m;
      else if (Left + e.dx < ax)
        e.dx = m;
      Left += e.dx;
      break;
    case Effect::kBounceY:
      if (Top + Height + e.dy > ay + ah)
        e.dy = -m;
      else if (Top + e.dy < ay)
        e.dy = m;
      Top += e.dy;
      break;
    case Effect::kFall:
      if (Top + Height + e.dy > ay + ah) left_area = true;
      Top += e.dy;
      break;
    case Effect::kRise:
      if (Top + e.dy < ay) left_area = true;
      Top += e.dy;
      break;
    case Effect::kWrapRight:
      if (Left + e.dx + Width > ax + aw)
        Left = ax;
      else
        Left += e.dx;
      break;
    case Effect::kWrapLeft:
      if (Left + e.dx < ax)
        Left = ax + aw - Width;
      else
        Left += e.dx;
      break;
    case Effect::kWrapDown:
      if (Top + e.dy + Height >= ay + ah)
        Top = ay;
      else
        Top += e.dy;
      break;
    case Effect::kWrapUp:
      if (Top + e.dy < ay)
        Top = ay + ah - Height;
      else
        Top += e.dy;
      break;
    case Effect::kLighten:
    case Effect::kDarken: {
      static constexpr int kPulse[6] = {0, 1, 2, 3, 2, 1};
      const int k = kPulse[p6] * m;
      if (k == 0)
        BrushColor = e.start_brush_color;
      else
        BrushColor = effect == Effect::kLighten ? ColorLighterBy(e.start_brush_color, k)
                                                : ColorDarkerBy(e.start_brush_color, k);
      break;
    }
    case Effect::kSwingTop:
    case Effect::kSwingBottom: {
      if (e.pivot < 0 || e.start_points.empty() ||
          static_cast<size_t>(e.pivot) >= e.start_points.size())
        break;
      // Every frame starts from the outline and origin the swing began
      // with, so normalising (or the page clamp) between frames cannot make
      // the shape creep.
      Po = e.start_points;
      Left = e.start_left;
      Top = e.start_top;
      const double a = p4 == 1 ? -m : p4 == 3 ? m : 0;
      if (a != 0) {
        const TPointD pivot = e.start_points[static_cast<size_t>(e.pivot)];
        for (TPointD& p : Po) p = RotatePointDeg(pivot.x, pivot.y, p.x, p.y, a);
      }
      Normalize();
      break;
    }
    case Effect::kSwell: {
      if (e.start_points.empty()) break;
      Po = e.start_points;
      const double f = p4 == 1 ? 1 - m / 100.0 : p4 == 3 ? 1 + m / 100.0 : 1.0;
      if (f == 1.0) {
        Left = e.start_left;
        Top = e.start_top;
      } else {
        double min_x = Po.front().x * f, max_x = min_x;
        double min_y = Po.front().y * f, max_y = min_y;
        for (TPointD& p : Po) {
          p.x *= f;
          p.y *= f;
          min_x = std::min(min_x, p.x);
          max_x = std::max(max_x, p.x);
          min_y = std::min(min_y, p.y);
          max_y = std::max(max_y, p.y);
        }
        // The box centre stays on the centre kept at the start.
        Left = e.centre.x - (min_x + max_x) / 2;
        Top = e.centre.y - (min_y + max_y) / 2;
      }
      Normalize();
      break;
    }
    case Effect::kDriftLeft:
    case Effect::kDriftRight:
      if (frame % 5 == 0) {
        if (effect == Effect::kDriftLeft) {
          if (Left - 2 >= ax) Left -= 2;
        } else if (Left + 2 <= ax + aw) {
          Left += 2;
        }
      }
      if (Top + Height + m > ay + ah) {
        // Down at the bottom: the leaf starts again at the top.
        Top = ay;
        Left = e.start_left;
      } else {
        Top += m;
      }
      break;
    case Effect::kDrift:
    case Effect::kNone:
      break;
  }

  e.frame = frame + 1;
  if (left_area) {
    // Only this shape object is marked; the picture store is left alone.
    deleted = true;
    e.left_area = true;
  }
  return left_area;
}

void TU::ReleaseMotionGroups(const std::vector<TU*>& shapes) {
  auto plays = [](const TU* u) { return u && !u->deleted && !u->draw_tx_mode.empty(); };
  // group_no -> every playing shape of that group has started.
  std::map<AnsiString, bool> ready;
  for (const TU* u : shapes) {
    if (!plays(u) || u->group_no.empty()) continue;
    auto [it, fresh] = ready.emplace(u->group_no, true);
    (void)fresh;
    it->second = it->second && u->Work().motion_effect.started;
  }
  for (TU* u : shapes) {
    if (!plays(u) || u->group_no.empty()) continue;
    if (ready[u->group_no]) u->Work().motion_effect.group_go = true;
  }
}

bool TU::ClampToArea(double w, double h) {
  if (deleted) return false;
  Normalize();
  bool moved = false;
  for (TPointD& p : Po) {
    const double X = Left + p.x;
    const double Y = Top + p.y;
    if (X < 0) {
      p.x = -Left;
      moved = true;
    } else if (X > w) {
      p.x = w - Left;
      moved = true;
    }
    if (Y < 0) {
      p.y = -Top;
      moved = true;
    } else if (Y > h) {
      p.y = h - Top;
      moved = true;
    }
  }
  if (moved && arc_mode) {
    // An arc-mode outline is drawn and saved from its arc list.
    SyncPo3();
    if (!IsPathShape()) ExpandArcs();
  }
  return moved;
}

}  // namespace hlxk
