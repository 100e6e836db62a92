// Light curves, gradient kinds and light animation of a shape.
//
// A light curve is a live line (kind 81) whose light type makes it divide
// the paper into a lit and an unlit side. It can be turned into two areas
// bounded by the paper: the shape keeps one (kind 382 below or 384 right),
// the group adds the other (381 above or 383 left) from the returned text.
#include <array>
#include <cstdint>

#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

namespace {

constexpr std::array<int, 23> kGradientKinds = {21, 121, 22, 23, 123, 24, 25, 125, 26, 27,  127, 28,
                                                29, 129, 30, 41, 141, 42, 43, 143, 44, 151, 152};

struct PagePoint {
  std::int64_t x;
  std::int64_t y;
};

// The curve as whole-pixel page points: each point taken down to a whole
// number plus the whole-pixel Left and Top.
std::vector<PagePoint> CurvePoints(const TU& u) {
  std::vector<PagePoint> out;
  out.reserve(u.Po.size() + 4);
  for (const TPointD& p : u.Po)
    out.push_back({static_cast<std::int64_t>(FloorToInt(p.x)) + u.LeftInt(),
                   static_cast<std::int64_t>(FloorToInt(p.y)) + u.TopInt()});
  return out;
}

// Keeps the first area as the shape's points and gives the second as point
// text, both relative to the whole-pixel Left/Top.
AnsiString KeepAndReturn(TU& u, const std::vector<PagePoint>& kept,
                         const std::vector<PagePoint>& returned) {
  const std::int64_t ox = u.LeftInt();
  const std::int64_t oy = u.TopInt();
  AnsiString text;
  for (const PagePoint& p : returned) {
    text += IntToText(static_cast<int>(p.x - ox));
    text += ",";
    text += IntToText(static_cast<int>(p.y - oy));
    text += ";";
  }
  u.Po.clear();
  for (const PagePoint& p : kept)
    u.Po.push_back({static_cast<double>(p.x - ox), static_cast<double>(p.y - oy)});
  return text;
}

// Light animation: r = frame mod cycle (sign of the frame), h = cycle / 2;
// v rises from 0 to h - 1, is 0 at h and rises again after it.
int PulseValue(int frame, int cycle) {
  const int r = static_cast<int>(static_cast<std::int64_t>(frame) % cycle);
  const int h = cycle / 2;
  if (r < h) return r;
  if (r == h) return 0;
  return r - h;
}

}  // namespace

AnsiString TU::LightAreasAcross(int paper_width, int paper_height) {
  std::vector<PagePoint> curve = CurvePoints(*this);
  if (curve.empty()) return {};
  const std::int64_t W = paper_width;
  const std::int64_t H = paper_height;
  const PagePoint f = curve.front();
  const PagePoint l = curve.back();
  std::vector<PagePoint> upper = curve;
  std::vector<PagePoint> lower = curve;
  if (l.x > f.x) {
    upper.insert(upper.end(), {{W, l.y}, {W, 0}, {0, 0}, {0, f.y}});
    lower.insert(lower.end(), {{W, l.y}, {W, H}, {0, H}, {0, f.y}});
  } else {
    upper.insert(upper.end(), {{0, l.y}, {0, 0}, {W, 0}, {W, f.y}});
    lower.insert(lower.end(), {{0, l.y}, {0, H}, {W, H}, {W, f.y}});
  }
  return KeepAndReturn(*this, lower, upper);
}

AnsiString TU::LightAreasDown(int paper_width, int paper_height) {
  std::vector<PagePoint> curve = CurvePoints(*this);
  if (curve.empty()) return {};
  const std::int64_t W = paper_width;
  const std::int64_t H = paper_height;
  const PagePoint f = curve.front();
  const PagePoint l = curve.back();
  std::vector<PagePoint> left = curve;
  std::vector<PagePoint> right = curve;
  if (l.y > f.y) {
    left.insert(left.end(), {{l.x, H}, {0, H}, {0, 0}, {f.x, 0}});
    right.insert(right.end(), {{l.x, H}, {W, H}, {W, 0}, {f.x, 0}});
  } else {
    left.insert(left.end(), {{l.x, 0}, {0, 0}, {0, H}, {f.x, H}});
    right.insert(right.end(), {{l.x, 0}, {W, 0}, {W, H}, {f.x, H}});
  }
  return KeepAndReturn(*this, right, left);
}

AnsiString TU::MakeLightCurveAreas(int paper_width, int paper_height) {
  if (Shape != TShapeKind::kLine) return {};
  if (light_type == 1 || light_type == 11) {
    AnsiString text = LightAreasAcross(paper_width, paper_height);
    Shape = 382;
    light_companion_shape = 381;
    return text;
  }
  if (light_type == 2 || light_type == 12) {
    AnsiString text = LightAreasDown(paper_width, paper_height);
    Shape = 384;
    light_companion_shape = 383;
    return text;
  }
  return {};
}

void TU::CycleGradientLight(bool forward) {
  const int n = static_cast<int>(kGradientKinds.size());
  for (int i = 0; i < n; ++i) {
    if (kGradientKinds[static_cast<std::size_t>(i)] != light) continue;
    const int j = forward ? (i + 1) % n : (i + n - 1) % n;
    light = kGradientKinds[static_cast<std::size_t>(j)];
    return;
  }
  if (LastLightValue < 0) {
    light = kGradientKinds[0];
    LastLightValue = light;
  } else {
    light = LastLightValue;
  }
  if (LastLightPer < 0) {
    LastLightPer = light_per;
  } else {
    light_per = LastLightPer;
  }
}

bool TU::PulseLightPercent(int frame, int cycle) {
  if (deleted || cycle == 0) return false;
  if (light != 151 && light != 152) return false;
  const int r = static_cast<int>(static_cast<std::int64_t>(frame) % cycle);
  const int h = cycle / 2;
  light_per = r <= h ? r + 5 : 2 * h - r + 5;
  return false;
}

bool TU::PulseGlow(int frame, int cycle) {
  if (deleted || cycle == 0) return false;
  if (!(light == 0 || (light >= 11 && light <= 13) || (light >= 200 && light <= 250))) return false;
  light = 200 + (20 - PulseValue(frame, cycle)) / 2;
  return false;
}

bool TU::PulseShadow(int frame, int cycle) {
  if (deleted || cycle == 0) return false;
  light_shadow = 1;
  light_shadowH = PulseValue(frame, cycle);
  return false;
}

}  // namespace hlxk
