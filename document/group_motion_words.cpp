// What the group's motion words mean and what its track and figure hold
// for the runtime's motion step (runtime/group_motion*.cpp): the step of
// the direction, size and speed words, the size step, the aim toward a
// target, the turning points of the track, and the bones' held props.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "document/group.h"
#include "foundation/text_helpers.h"
#include "platform/gbk.h"
#include "shapes/figure/bone.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

// --- Words ------------------------------------------------------------------------------------

TPoint TG::StepVector() const {
  const std::string_view mode = mode_style;
  if (mode == "沿坐标方向"_gbk || mode == "沿目标方向"_gbk) return AimStep;
  int s = 20;
  if (mode == "中速移动"_gbk || mode == "跑动"_gbk) s = 50;
  else if (mode == "高速移动"_gbk) s = 100;
  struct TRow {
    const AnsiString& word;
    int x, y;
  };
  const TRow rows[] = {{"上"_gbk, 0, -s},   {"下"_gbk, 0, s},     {"左"_gbk, -s, 0},
                       {"右"_gbk, s, 0},    {"左上"_gbk, -s, -s}, {"左下"_gbk, -s, s},
                       {"右上"_gbk, s, -s}, {"右下"_gbk, s, s},   {"特大"_gbk, 120, 120},
                       {"大"_gbk, 80, 80},  {"中"_gbk, 30, 30},   {"小"_gbk, 15, 15},
                       {"特小"_gbk, 5, 5}};
  TPoint v{0, 0};
  for (const TRow& r : rows)
    if (mode_ori == r.word) v = TPoint{r.x, r.y};
  double f = 1;
  const std::string_view speed = mode_speed;
  if (speed == "极高速"_gbk) f = 5;
  else if (speed == "高速"_gbk) f = 3;
  else if (speed == "低速"_gbk) f = 0.6;
  else if (speed == "极低速"_gbk) f = 0.3;
  if (f != 1) v = TPoint{FloorToInt(v.x * f), FloorToInt(v.y * f)};
  return v;
}

int TG::SizeStep() const {
  const std::string_view w = mode_ori;
  if (w == "特大"_gbk) return 80;
  if (w == "大"_gbk) return 60;
  if (w == "小"_gbk) return 20;
  if (w == "特小"_gbk) return 10;
  return 30;  // 中 and any other word
}

void TG::AimAt(int target_x, int target_y) {
  const TPoint c = CenterPoint();
  const double dx = target_x - c.x, dy = target_y - c.y;
  const double e = std::max(std::fabs(dx), std::fabs(dy));
  double f = 1;
  const std::string_view speed = mode_speed;
  if (speed == "高速"_gbk) f = 0.7;
  else if (speed == "中速"_gbk) f = 0.5;
  else if (speed == "低速"_gbk) f = 0.3;
  else if (speed == "极低速"_gbk) f = 0.1;
  const double g = e / (SizeStep() * f);
  if (g != 0) AimStep = TPoint{FloorToInt(dx / g), FloorToInt(dy / g)};
}

bool TG::MovesLeft() const {
  return mode_ori == "左"_gbk ? mode_old_ang == 0 : mode_old_ang != 0;
}

int TG::ClearPropLinks() {
  AttachedToBone = false;
  int first = -1;
  for (int i = 0; i < UnitCount; ++i) {
    TU& u = *Unit(i);
    if (u.Shape != kSkeletonFigureKind) continue;
    for (auto& bone : u.bones) {
      bone->held_layer = -1;
      bone->held_group = -1;
      bone->held_behind = false;
    }
    if (first < 0) first = static_cast<int>(u.bones.size());
  }
  return first;
}

// --- Tracks -----------------------------------------------------------------------------------

bool TG::IsClosedTrack() const {
  const TmyPo& t = TrackPoints;
  return t.size() > 2 && std::abs(t.front().x - t.back().x) < 6 && std::abs(t.front().y - t.back().y) < 6;
}

namespace {

// Point i of the track doubles back across one axis: a strict extreme of
// that axis whose neighbours lie within 10 px of each other.
bool TurnsAt(const TmyPo& t, int i, int n, bool horizontal) {
  if (n > static_cast<int>(t.size())) n = static_cast<int>(t.size());
  if (n <= 2 || i == n - 1 || i <= 1 || i + 1 >= n) return false;
  const auto a = [horizontal](const TPoint& p) { return horizontal ? p.x : p.y; };
  const auto b = [horizontal](const TPoint& p) { return horizontal ? p.y : p.x; };
  const TPoint& p0 = t[static_cast<size_t>(i - 1)];
  const TPoint& p1 = t[static_cast<size_t>(i)];
  const TPoint& p2 = t[static_cast<size_t>(i + 1)];
  if (std::abs(a(p1) - a(p0)) < std::abs(b(p1) - b(p0))) return false;
  const bool extreme = (a(p1) > a(p0) && a(p1) > a(p2)) || (a(p1) < a(p0) && a(p1) < a(p2));
  return extreme && std::abs(a(p2) - a(p0)) <= 10 && std::abs(b(p2) - b(p0)) <= 10;
}

}  // namespace

bool TG::TrackTurnsHorizontally(int i, int n) const { return TurnsAt(TrackPoints, i, n, true); }
bool TG::TrackTurnsVertically(int i, int n) const { return TurnsAt(TrackPoints, i, n, false); }

}  // namespace hlxk
