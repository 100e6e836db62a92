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

int Floor(double v) { return static_cast<int>(std::floor(v)); }

// Writes the groups ordered by their keys (as numbers, negative ones too;
// equal keys by group index), frees them and reads the text back.
void ResortByKey(TL& layer, bool from_top) {
  std::vector<std::pair<int, int>> entries;  // (key, group index)
  for (int i = 0; i < layer.GroupCount; ++i) {
    const TRectD b = layer.Group(i)->GetBounds();
    const int key = from_top ? Floor(b.top + b.bottom) : Floor(100000 - b.top - b.bottom);
    entries.emplace_back(key, i);
  }
  std::sort(entries.begin(), entries.end());
  AnsiString text;
  for (const auto& e : entries) text += layer.Group(e.second)->WriteText(true, {});
  layer.FreeGroups();
  layer.AddMaterial({}, {}, text, 0, 0, false, false);
  layer.MoveBy(0, 0);
}

}  // namespace

void TL::ApplyPerspective(bool all_shapes, double p1, double p2, double p3, double p4) {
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

void TL::BrightenAll(int step) {
  for (int i = 0; i < GroupCount; ++i) Group(i)->AdjustBrightness(step);
}

bool TL::BrightenSelected(int step) {
  for (int i = 0; i < GroupCount; ++i)
    if (Group(i)->G_select > 0) Group(i)->AdjustBrightness(step);
  return true;
}

// --- Visibility and centres ----------------------------------------------------------

void TL::SetGroupsHidden(bool hide) {
  for (int i = 0; i < GroupCount; ++i) Group(i)->G_Hide = hide;
}

void TL::HiddenFromList(const TStringList& list) {
  for (int i = 0; i < GroupCount; ++i) Group(i)->G_Hide = false;
  for (int k = 0; k < list.Count(); ++k) {
    const int idx = TextToInt(list[k]);
    if (ValidGroup(idx)) Group(idx)->G_Hide = true;
  }
}

bool TL::ZoomAndHideSmall(double factor) {
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (g.G_Hide) continue;
    if (factor != 0) {
      g.ScaleAboutBoundsCenter(factor);
      const TRectD b = g.GetBounds();
      if (b.right - b.left <= 4 && b.bottom - b.top <= 4) g.G_Hide = true;
    } else {
      g.G_Hide = true;
    }
  }
  return true;
}

void TL::ShowPercentage(int percent, bool on) {
  if (percent <= 0) return;
  const int n = std::min(GroupCount, static_cast<int>(std::floor(GroupCount * percent / 100.0)));
  for (int i = 0; i < GroupCount; ++i) Group(i)->Deleted = i < n ? !on : on;
}

void TL::ShowListedPercentage(const std::vector<int>& order, int percent) {
  if (percent <= 0) return;
  const int n = static_cast<int>(std::floor(GroupCount * std::min(percent, 100) / 100.0));
  for (int i = 0; i < GroupCount; ++i) Group(i)->G_Hide = true;
  for (int k = 0; k < n && k < static_cast<int>(order.size()); ++k)
    if (ValidGroup(order[static_cast<size_t>(k)])) Group(order[static_cast<size_t>(k)])->G_Hide = false;
}

void TL::SaveCentres(TStringList& list) {
  list.Clear();
  for (int i = 0; i < GroupCount; ++i) {
    const TPoint c = Group(i)->CenterPoint();
    list.Add(IntToText(c.x) + "," + IntToText(c.y));
  }
}

void TL::RestoreCentres(const TStringList& list) {
  for (int i = 0; i < list.Count() && i < GroupCount; ++i) {
    const AnsiString e = list[i];
    const size_t comma = e.find(',');
    if (comma == AnsiString::npos) continue;
    Group(i)->MoveCenterTo(TextToInt(e.substr(0, comma)), TextToInt(e.substr(comma + 1)));
  }
}

void TL::ZoomGroupsInPlace(double f) {
  for (int i = 0; i < GroupCount; ++i) Group(i)->ScaleAboutBoundsCenter(f);
}

bool TL::NormalizeAll() {
  for (int i = 0; i < GroupCount; ++i) Group(i)->NormalizeUnits();
  return true;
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
  g->UpdateBox();
  TPoint p = g->CenterPoint();
  const int w2 = Floor(g->BoxW / 2);
  const int h2 = Floor(g->BoxH / 2);
  // Each jump repeats while the side still fits and the step is positive;
  // a zero-sized rectangle moves back by 0 once and stops.
  bool moved = false;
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
    const TPoint c = g->CenterPoint();
    g->Deleted = !PointInEllipse(c.x, c.y, (rect.left + rect.right) / 2,
                                 (rect.top + rect.bottom) / 2, W / 2, H / 2);
  }
}

bool TL::DriftWrap(const TRect& rect, int dx, int dy, bool vertical_wrap, bool ellipse) {
  const int H = rect.bottom - rect.top;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    g.MoveBy(dx, dy);
    WrapGroup(rect, i, dx, 0, false);
    if (vertical_wrap) {
      g.UpdateBox();
      if (rect.bottom < g.BoxY + g.BoxH) {
        double up = 0;
        do up += H; while (H > 0 && rect.bottom < g.BoxY + g.BoxH - up);
        g.MoveBy(0, -up);
      }
    }
    if (ellipse) WrapGroup(rect, i, 0, 0, true);
  }
  return true;
}

bool TL::LoopMove(std::string_view text, const TRect& rect, int dx, int dy, bool ellipse,
                  bool copies) {
  if (!text.empty()) {
    FreeGroups();
    AddMaterial({}, {}, text, 0, 0, false, false);
  }
  if (Loop_Move_Bg >= 0) {
    for (int i = Loop_Move_Bg; i < GroupCount; ++i) Group(i)->Deleted = true;
    const AnsiString own = GetText();
    FreeGroups();
    AddMaterial({}, {}, own, 0, 0, false, false);
    Loop_Move_Bg = -1;
  }
  bool made = false;
  if (copies && !ellipse) {
    Loop_Move_Bg = GroupCount;
    const AnsiString own = GetText();
    if (dx != 0) AddMaterial({}, {}, own, dx > 0 ? -rect.right : rect.right, 0, false, false);
    if (dy != 0) AddMaterial({}, {}, own, 0, dy > 0 ? -rect.bottom : rect.bottom, false, false);
    made = true;
  }
  for (int i = 0; i < GroupCount; ++i) {
    Group(i)->MoveBy(dx, dy);
    if (!made) WrapGroup(rect, i, dx, dy, ellipse);
  }
  return true;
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
    g.MoveBy(p.x - cx, p.y - cy);
  }
}

void TL::ScalePositionsAbout(int x, int y, double fx, double fy) {
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    const TRectD b = g.CalcBounds(false);
    const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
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
  for (int i = 0; i < GroupCount; ++i) Group(i)->FlipHorizontalIn(left, width);
}

void TL::MirrorEachGroup(QIODevice*) {
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    const TRectD b = g.GetBounds();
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

namespace {

void EnsureMemory(TStringList& memory, int n) {
  while (memory.Count() < n) memory.Add("0");
}

}  // namespace

bool TL::RandomColourDrift(int range, TStringList& memory) {
  platform::Random().Randomize();
  EnsureMemory(memory, GroupCount);
  for (int i = 0; i < GroupCount; ++i) {
    const int d = TextToInt(memory[i]) + range / 2 - platform::Random().Random(range);
    memory.Delete(i);
    memory.Insert(i, IntToText(d));
    TG& g = *Group(i);
    if (d == 0) continue;
    for (int k = 0; k < g.UnitCount; ++k) {
      TU& u = *g.Unit(k);
      u.PenColor = d > 0 ? ColorLighterBy(u.PenColor, d) : ColorDarkerBy(u.PenColor, -d);
      u.BrushColor = d > 0 ? ColorLighterBy(u.BrushColor, d) : ColorDarkerBy(u.BrushColor, -d);
    }
  }
  return true;
}

void TL::RandomZoomDrift(int range, TStringList& memory) {
  if (range == 0) return;
  platform::Random().Randomize();
  EnsureMemory(memory, GroupCount);
  for (int i = 0; i < GroupCount; ++i) {
    const double d = TextToReal(memory[i]) +
                     double(range / 2 - platform::Random().Random(range)) / (range * 5.0);
    memory.Delete(i);
    memory.Insert(i, RealToText(d));
    Group(i)->ScaleAboutBoundsCenter(d + 1);
  }
}

void TL::RandomTurnDrift(int range, TStringList& memory) {
  if (range == 0) return;
  platform::Random().Randomize();
  EnsureMemory(memory, GroupCount);
  for (int i = 0; i < GroupCount; ++i) {
    const int a = TextToInt(memory[i]) + range / 2 - platform::Random().Random(range);
    memory.Delete(i);
    memory.Insert(i, IntToText(a));
    Group(i)->RotateAtCenter(a);
  }
}

bool TL::RandomWalk(const TRect& rect, int range, int fall, bool wrap, bool ellipse) {
  platform::Random().Randomize();
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    const int d = platform::Random().Random(range) - range / 2;
    const int e = std::max(fall / 3, 2) + platform::Random().Random(fall);
    g.MoveBy(d, e);
    g.UpdateBox();
    if (rect.right <= g.BoxX + g.BoxW)
      g.MoveBy(-d, 0);
    else if (g.BoxX < rect.left)
      g.MoveBy(d, 0);
    if (wrap) WrapGroup(rect, i, d, e, ellipse);
  }
  return true;
}

bool TL::RandomHops(const TRect& rect, int dx, int dy, bool wrap, bool ellipse) {
  platform::Random().Randomize();
  for (int i = 0; i < GroupCount; ++i) {
    const int r = platform::Random().Random(10);
    if (r < 3 || r > 7) continue;
    Group(i)->MoveBy(dx, dy);
    if (wrap) WrapGroup(rect, i, dx, dy, ellipse);
  }
  return true;
}

bool TL::DeleteByArea(int cx, int cy, int half_width, int half_height, bool keep_inside,
                      bool ellipse) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    const bool inside = !g.G_Hide && !g.Deleted &&
                        (ellipse ? g.AllUnitsInEllipse(cx, cy, half_width, half_height)
                                 : g.AllUnitsInBox(cx, cy, half_width, half_height));
    if (inside != keep_inside) {
      g.Deleted = true;
      any = true;
    }
  }
  return any;
}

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

bool CentreMoveAllowed(TG& g, int paper_width, int paper_height, double dx, double dy) {
  const TPoint c = g.CenterPoint();
  const int x = c.x + static_cast<int>(std::floor(dx));
  const int y = c.y + static_cast<int>(std::floor(dy));
  TRect r = g.def_move_Rect;
  if (r == TRect{}) r = TRect{-paper_width, -paper_height, 2 * paper_width, 2 * paper_height};
  return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

}  // namespace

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

void TL::SplitLightCurves(int paper_width, int paper_height) {
  for (int i = 0; i < GroupCount; ++i)
    group_services::ConvertLightCurves(*Group(i), paper_width, paper_height);
}

namespace {
bool IsLineShape(const TU& u) { return !u.deleted && (u.Shape == 81 || u.Shape == 281); }
}  // namespace

int TL::RemoveCurves() {
  int removed = 0;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    for (int k = 0; k < g.UnitCount; ++k) {
      TU& u = *g.Unit(k);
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
    c.several = c.elements;
    c.elements = true;
    c.hidden = c.hidden || g.G_Hide;
    c.positionBlocks = c.positionBlocks || g.HasPositionBlock();
    for (int k = 0; k < g.UnitCount; ++k) {
      const TU& u = *g.Unit(k);
      if (u.deleted) continue;
      c.locked = c.locked || u.locked;
      c.curves = c.curves || IsLineShape(u);
    }
  }
  return c;
}

// --- Light waves -------------------------------------------------------------------------

namespace layer_light_waves {
namespace {
Step g_step = nullptr;
}
void SetStep(Step step) { g_step = step; }
Step CurrentStep() { return g_step; }
}  // namespace layer_light_waves

namespace {

bool WaveAll(TL& layer, layer_light_waves::Wave wave, int frame, int period) {
  const layer_light_waves::Step step = layer_light_waves::CurrentStep();
  if (!step) return false;
  bool any = false;
  for (int i = 0; i < layer.GroupCount; ++i) {
    TG& g = *layer.Group(i);
    for (int k = 0; k < g.UnitCount; ++k) {
      TU& u = *g.Unit(k);
      if (u.deleted) continue;
      if (wave == layer_light_waves::Wave::LightPer && u.light != 151 && u.light != 152) continue;
      if (step(u, wave, frame, period)) any = true;
    }
  }
  return any;
}

}  // namespace

bool TL::LightPerWave(int frame, int period) {
  return WaveAll(*this, layer_light_waves::Wave::LightPer, frame, period);
}
bool TL::LightCodeWave(int frame, int period) {
  return WaveAll(*this, layer_light_waves::Wave::LightCode, frame, period);
}
bool TL::ShadowWave(int frame, int period) {
  return WaveAll(*this, layer_light_waves::Wave::Shadow, frame, period);
}

}  // namespace hlxk
