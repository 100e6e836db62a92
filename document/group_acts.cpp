// The acts of a group (act_name with its value act_value): one frame of a
// turn, zoom, shake, press, explosion, colour fade, falling leaves,
// drifting clouds, rippling water, shattering or warping.  The runtime's
// motion step calls StepAct once per frame; rain and snow are not steps but
// the weather overlay of the group's painting (group_weather.cpp).
#include <algorithm>
#include <cmath>

#include "document/group.h"
#include "foundation/caches.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/gbk.h"
#include "shapes/colour_math.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

int Floor(double v) { return static_cast<int>(std::floor(v)); }

bool HasSource(const TG& g) {
  return !g.graph_file.empty() || !g.gsc_file.empty() || !g.MP4_file.empty();
}

// The edit command rotate_ang with the group wholly selected for it.
void TurnWhole(TG& g, QIODevice* picture_store, int angle) {
  const int kept = g.G_select;
  g.G_select = 1;
  g.ExecEditCommand(picture_store, "rotate_ang=" + IntToText(angle));
  g.G_select = kept;
}

// Every turn of 旋转 and 随机旋转 starts again from the outline the group
// had at its first turning frame.
void Rebuild(TG& g) {
  if (!g.snapshot_text.empty()) {
    // The snapshot holds the frame counter and act of its own frame; the
    // running ones go on.
    const AnsiString snapshot = g.snapshot_text;
    const int frame = g.mode_idx, direction = g.mode_old_ang, value = g.act_value;
    const AnsiString act = g.act_name;
    g.LoadText(snapshot, 0, 0, false, true);
    g.mode_idx = frame;
    g.mode_old_ang = direction;
    g.act_value = value;
    g.act_name = act;
    g.RecalcBounds();
  } else {
    g.RecalcBounds();
    g.snapshot_text = g.WriteText(false, {});
    g.spin_angle = 0;
  }
}

// The per-frame random fraction of the group's family (slot "0").
double FamilyFraction(const TG& g) { return RememberedRandomFraction(g.GName, "0"); }

int RandomBelow(int n) { return n > 0 ? platform::Random().Random(n) : 0; }

void Vanish(TG& g) {
  g.Deleted = true;
  g.GName.clear();
}

// Shattering and warping end with the pieces falling.
void StartFalling(TG& g) {
  g.act_name.clear();
  g.mode_continue = "连续"_gbk;
  g.next_mode = "下落"_gbk;
  g.mode_ori = "下"_gbk;
  g.act_value = 30;
}

void FallByName(TG& g, std::string_view kind, int v) {
  const int bottom = Floor(g.GetBounds().bottom);
  const int d = std::clamp(v / 10, 1, 5);
  for (int i = 0; i < g.UnitCount; ++i) {
    TU* u = g.Unit(i);
    if (u->deleted || u->KUName != kind) continue;
    u->Top += d;
    if (u->Top + u->Height > bottom) u->deleted = true;
  }
}

void FadeByName(TG& g, std::string_view kind, int target) {
  for (int i = 0; i < g.UnitCount; ++i) {
    TU* u = g.Unit(i);
    if (u->deleted || u->KUName != kind) continue;
    u->PenColor = MixColors(target, u->PenColor, 5);
    u->BrushColor = MixColors(target, u->BrushColor, 5);
  }
}

// Zoom about the centre with the hidden flag off and the bounds measured.
void ZoomVisible(TG& g, double f) {
  g.RecalcBounds();
  g.ZoomAtCenter(f);
}

}  // namespace

void TG::StepAct(int /*page_width*/, int /*page_height*/, QIODevice* picture_store) {
  const AnsiString& a = act_name;
  if (a.empty()) return;
  const int v = act_value;
  const bool source = HasSource(*this);
  const bool track = Runtime.action_frames.Count() > 0;
  const bool hidden = G_Hide;

  if (a == "旋转"_gbk) {
    if (source) return;
    G_Hide = false;
    RecalcBounds();
    if (!track) {
      Rebuild(*this);
      spin_angle = (spin_angle + v) % 360;
    } else {
      spin_angle += v;
    }
    TurnWhole(*this, picture_store, -spin_angle);
    G_Hide = hidden;
  } else if (a == "随机旋转"_gbk) {
    if (source) return;
    const int t = v / 2 - Floor(v * FamilyFraction(*this));
    if (!track) {
      Rebuild(*this);
      spin_angle = (spin_angle + t) % 360;
    } else {
      spin_angle += t;
    }
    TurnWhole(*this, picture_store, spin_angle);
  } else if (a == "停止"_gbk) {
    // nothing
  } else if (a == "晃动"_gbk) {
    if (source) return;
    const int b = (mode_idx % 4 == 2 || mode_idx % 4 == 3) ? -v : v;
    if (!track) {
      TurnWhole(*this, picture_store, b);
    } else {
      act_factor += b;
      TurnWhole(*this, picture_store, -Floor(act_factor));
    }
  } else if (a == "放大"_gbk || a == "缩小"_gbk) {
    G_Hide = false;
    double f = a == "放大"_gbk ? 1 + v / 100.0 : 1 - v / 100.0;
    if (track) {
      act_factor *= f;
      f = act_factor;
    }
    ZoomVisible(*this, f);
    G_Hide = hidden;
  } else if (a == "随机缩放"_gbk) {
    G_Hide = false;
    ZoomVisible(*this, 1 + (v / 2 - Floor(v * FamilyFraction(*this))) / 100.0);
    G_Hide = hidden;
  } else if (a == "消失"_gbk) {
    Vanish(*this);
  } else if (a == "按钮动作"_gbk) {
    if (mode_idx == 0)
      MoveBy(v, v);
    else if (mode_idx == 1)
      MoveBy(-v, -v);
  } else if (a == "爆炸"_gbk) {
    if (source) return;
    if (mode_idx < 6) {
      G_Hide = false;
      ZoomVisible(*this, 1 + (v / 2 - Floor(v * FamilyFraction(*this))) / 100.0);
      G_Hide = hidden;
    } else {
      Vanish(*this);
    }
  } else if (a == "颜色调亮"_gbk || a == "颜色调暗"_gbk) {
    if (source) return;
    AdjustBrightness(a == "颜色调亮"_gbk ? v : -v);
  } else if (a == "树叶掉落"_gbk) {
    FallByName(*this, "树叶"_gbk, v);
  } else if (a == "花朵掉落"_gbk) {
    FallByName(*this, "花朵"_gbk, v);
  } else if (a == "云朵漂移"_gbk) {
    platform::Random().Randomize();
    const TRectD bd = GetBounds();
    const int l = Floor(bd.left), t = Floor(bd.top), r = Floor(bd.right), b = Floor(bd.bottom);
    for (int i = 0; i < UnitCount; ++i) {
      TU* u = Unit(i);
      if (u->deleted || u->KUName != "云朵"_gbk) continue;
      const int e = RandomBelow(3), f = RandomBelow(3);
      if (e == 1 && f == 1) continue;
      const double nl = u->Left + 1 - e, nt = u->Top + 1 - f;
      if (nl >= l && nl + u->Width <= r && nt >= t && nt + u->Height <= b) {
        u->Left = nl;
        u->Top = nt;
      }
    }
  } else if (a == "水波荡漾"_gbk) {
    platform::Random().Randomize();
    const TRectD bd = GetBounds();
    const int l = Floor(bd.left), r = Floor(bd.right);
    for (int i = 0; i < UnitCount; ++i) {
      TU* u = Unit(i);
      if (u->deleted || u->KUName != "水波"_gbk) continue;
      const int e = RandomBelow(3);
      if (e == 1) continue;
      const double nl = u->Left + 1 - e;
      if (nl >= l && nl + u->Width <= r) u->Left = nl;
    }
  } else if (a == "树叶变绿"_gbk) {
    FadeByName(*this, "树叶"_gbk, 0x008000);
  } else if (a == "花朵变红"_gbk) {
    FadeByName(*this, "花朵"_gbk, 0x0000FF);
  } else if (a == "碎裂"_gbk) {
    platform::Random().Randomize();
    for (int i = 0; i < UnitCount; ++i) {
      TU* u = Unit(i);
      if (u->deleted) continue;
      u->Translate(RandomBelow(u->Width), RandomBelow(u->Height));
      u->RotateAroundPin(picture_store, RandomBelow(60) - 30);
    }
    UpdateBox();
    StartFalling(*this);
  } else if (a == "变形"_gbk) {
    platform::Random().Randomize();
    for (int i = 0; i < UnitCount; ++i) {
      TU* u = Unit(i);
      if (u->deleted) continue;
      const int w = u->Width, h = u->Height;
      for (TPointD& p : u->Po) {
        p.x += RandomBelow(w / 4) - w / 8;
        p.y += RandomBelow(h / 4) - h / 8;
      }
      u->Normalize();
    }
    UpdateBox();
    StartFalling(*this);
  }
}

}  // namespace hlxk
