// One frame of a group's motion: the step frame (the mode survives the
// step, the selection is given back), blinking, the frame scroll, the
// shapes' own effects, the act, and the walking, random, jumping, turning,
// zooming and brightening modes.  Tracks, entries, reveals and the rising
// and falling modes are in group_motion_modes.cpp.
#include "runtime/group_motion.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

#include "document/group.h"
#include "document/scene_services.h"
#include "foundation/caches.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "runtime/runtime_object.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

// --- Words ------------------------------------------------------------------------------------

int SizeRank(std::string_view word) {
  // 特小 and unlisted words both give 1, so the result can serve as a divisor, as in StepEntry.
  if (word == "小"_gbk) return 2;
  if (word == "中"_gbk) return 3;
  if (word == "大"_gbk) return 4;
  if (word == "特大"_gbk) return 5;
  return 1;
}

bool IsSizeWord(std::string_view word) {
  return word == "特大"_gbk || word == "大"_gbk || word == "中"_gbk || word == "小"_gbk ||
         word == "特小"_gbk;
}

// --- Placement rules ------------------------------------------------------------------------

namespace group_motion {

bool PlaysActionTrack(const TG& g) { return g.Runtime.action_lines.Count() > 0; }

bool Accumulates(const TG& g) {
  return PlaysActionTrack(g) || g.act_name == "旋转"_gbk;
}

void FreeMove(TG& g, int dx, int dy) {
  if (!Accumulates(g)) {
    g.MoveBy(dx, dy);
    return;
  }
  // The whole total is applied, not just the last step, because the group is rebuilt or re-posed
  // every frame: after three steps of 5 it moves by bind_dx + 15.
  g.acc_dx += dx;
  g.acc_dy += dy;
  g.MoveBy(g.bind_dx + g.acc_dx, g.bind_dy + g.acc_dy);
}

void StraightMove(TG& g, int dx, int dy) {
  if (PlaysActionTrack(g)) {
    // The anchor has to be there before the totals are added to it. Setting the centre from anchor
    // plus total keeps repeated frames from compounding the move.
    g.TakeActionAnchor();
    g.acc_dx += dx;
    g.acc_dy += dy;
    g.MoveCenterTo(g.anchor_x + g.acc_dx, g.anchor_y + g.acc_dy);
  } else if (g.act_name == "旋转"_gbk) {
    g.acc_dx += dx;
    g.acc_dy += dy;
    g.MoveBy(g.acc_dx, g.acc_dy);
  } else {
    g.MoveBy(dx, dy);
  }
}

TPoint Centre(TG& g) { return g.CenterPoint(); }

bool HasNoPicture(const TG& g) { return g.graph_file.empty() && g.gsc_file.empty() && g.MP4_file.empty(); }

}  // namespace group_motion

using namespace group_motion;

namespace {

// The patterned frame scrolls by a quarter of its box and jumps back once
// it has gone a whole box.
void ScrollFrame(TG& g) {
  const double x = g.BoxX, y = g.BoxY, w = g.BoxW, h = g.BoxH;
  const double ox = g.scroll_origin_x, oy = g.scroll_origin_y;
  switch (g.frame_kind) {
    case 1:
      // With origin 100, width 40 and step 10 the box moves on while x <= 140, so it can reach
      // 150; the next call then moves it by 100 - 150 = -50, back to the origin.
      g.MoveBy(x <= ox + w ? g.scroll_step_x : ox - x, 0);
      break;
    case 2:
      g.MoveBy(ox - w > x ? ox - x : -g.scroll_step_x, 0);
      break;
    case 3:
      g.MoveBy(0, y <= oy + h ? g.scroll_step_y : oy - y);
      break;
    case 4:
      g.MoveBy(0, oy - h > y ? oy - y : -g.scroll_step_y);
      break;
    default:
      break;
  }
}

// Every shape takes one step of its own effect; shapes of one group_no are
// released together once all of them are ready.
void StepShapeEffects(TG& g) {
  std::vector<TU*> shapes;
  shapes.reserve(static_cast<size_t>(g.UnitCount));
  for (int i = 0; i < g.UnitCount; ++i) {
    TU* u = g.Unit(i);
    // Each shape takes its step before ReleaseMotionGroups looks at them, so the release judges
    // this frame's state of the whole group.
    u->StepMotionEffect(g.BoxX, g.BoxY, g.BoxW, g.BoxH);
    shapes.push_back(u);
  }
  TU::ReleaseMotionGroups(shapes);
}

bool IsStillMode(std::string_view mode) {
  return mode.empty() || mode == "静止"_gbk || mode == "清除模式"_gbk || mode == "动作一次"_gbk;
}

bool IsWalkingMode(std::string_view mode) {
  static const AnsiString words[] = {"走动"_gbk,     "跑动"_gbk,     "低速移动"_gbk,
                                     "中速移动"_gbk, "高速移动"_gbk, "沿鼠标方向"_gbk,
                                     "沿坐标方向"_gbk, "沿目标方向"_gbk};
  return std::find(std::begin(words), std::end(words), mode) != std::end(words);
}

void Rotate(TG& g, QIODevice* store, std::string_view degrees) {
  // The edit command runs with the group selected; StepMotion puts the saved selection back after
  // the mode step.
  g.G_select = 1;
  g.ExecEditCommand(store, "rotate_ang=" + AnsiString(degrees));
}

// The direction or size word is made one the mode can use.
void KeepLeftOrRight(TG& g) {
  if (g.mode_ori != "左"_gbk && g.mode_ori != "右"_gbk) g.mode_ori = "左"_gbk;
}
void KeepSizeWord(TG& g) {
  if (!IsSizeWord(g.mode_ori)) g.mode_ori = "中"_gbk;
}

// The walking, random, jumping, turning, zooming and brightening modes.
bool StepMovingMode(TStep& s) {
  TG& g = s.g;
  // A view into g.mode_style: a branch below must not assign that string while the view is still
  // being compared.
  const std::string_view mode = g.mode_style;
  const auto rf = [&](const char* slot) { return RememberedRandomFraction(g.GName, slot); };
  if (IsWalkingMode(mode)) {
    const TPoint v = g.StepVector();
    // When the range test refuses the step, trk_dx and trk_dy stay as they are too, so they count
    // moves that were made.
    if (scene_steps::InMoveRange(g, v.x, v.y, s.W, s.H)) {
      StraightMove(g, v.x, v.y);
      g.trk_dx += v.x;
      g.trk_dy += v.y;
    }
  } else if (mode == "来回移动"_gbk) {
    KeepLeftOrRight(g);
    const TPoint v = g.StepVector();
    // 0 is the way out, set by StepMode on the first frame; 1 walks the same vector backwards.
    if (g.mode_old_ang == 1) {
      if (Accumulates(g)) {
        g.acc_dx += v.x;
        g.acc_dy += v.y;
        g.MoveBy(g.bind_dx - g.acc_dx, g.bind_dy - g.acc_dy);
      } else {
        g.MoveBy(-v.x, -v.y);
      }
      g.trk_dx -= v.x;
      g.trk_dy -= v.y;
    } else {
      FreeMove(g, v.x, v.y);
      g.trk_dx += v.x;
      g.trk_dy += v.y;
    }
  } else if (mode == "循环移动"_gbk) {
    const TPoint v = g.StepVector();
    g.MoveBy(v.x, v.y);
    g.trk_dx += v.x;
    g.trk_dy += v.y;
    const TPoint c = Centre(g);
    // The centre decides: on a page 800 wide a plain group centred at 810 gets wx = -800 and lands
    // at 10. The jump is left out of trk_dx and trk_dy.
    const int wx = c.x > s.W ? -s.W : c.x < 0 ? s.W : 0;
    const int wy = c.y > s.H ? -s.H : c.y < 0 ? s.H : 0;
    if (wx != 0 || wy != 0) FreeMove(g, wx, wy);
  } else if (mode == "随机移动"_gbk || mode == "随机弹跳"_gbk) {
    const TPoint v = g.StepVector();
    const double rf0 = rf("0");
    const double rf1 = rf("1");
    // Half the step minus a random share of it, so the move can go either way: v.x = 10 gives 5 -
    // 3 = 2 for a fraction of 0.3 and 5 - 8 = -3 for 0.8.
    const int dx = v.x / 2 - FloorToInt(v.x * rf0);
    const int dy = v.y / 2 - FloorToInt(v.y * rf1);
    if (mode == "随机移动"_gbk) {
      if (scene_steps::InMoveRange(g, dx, dy, s.W, s.H)) {
        FreeMove(g, dx, dy);
        g.trk_dx += dx;
        g.trk_dy += dy;
      }
    } else {
      g.MoveBy(dx, dy);
      const TRectD b = g.GetBounds();
      // The hop comes from the width: 100 wide with rf1 = 0.25 gives 50 + 10 - 5 = 55. Odd counts
      // go up by it, even ones down.
      const int h = FloorToInt((b.right - b.left) / 2) + 10 - FloorToInt(rf1 * 20);
      g.MoveBy(0, g.mode_idx % 2 != 0 ? -h : h);
    }
  } else if (mode == "随机缩放"_gbk) {
    const TPoint v = g.StepVector();
    g.MoveBy(v.x, v.y);
    // A fraction of 0.25 gives 1 + (8 - 4) / 100 = 1.04; the factor stays between 0.93 and 1.08.
    g.ZoomAtCenter(1 + (8 - FloorToInt(rf("0") * 16)) / 100.0);
  } else if (mode == "随机旋转"_gbk) {
    // True although nothing is done: the mode word is known, so StepMode need not try the other
    // families.
    if (!HasNoPicture(g)) return true;
    const TPoint v = g.StepVector();
    g.MoveBy(v.x, v.y);
    Rotate(g, s.store, IntToText(10 - FloorToInt(rf("0") * 20)));
    g.G_select = 0;
  } else if (mode == "跳跃"_gbk) {
    KeepLeftOrRight(g);
    const TPoint v = g.StepVector();
    const bool acc = Accumulates(g);
    if (acc) {
      g.acc_dx += v.x;
      g.MoveBy(g.acc_dx, 0);
    } else {
      g.MoveBy(v.x, 0);
    }
    g.trk_dx += v.x;
    const TRectD b = g.GetBounds();
    // Half the width, not the height, is the size of the jump; on a plain group an even frame
    // falls by it and the next odd one rises by it.
    const int h = FloorToInt((b.right - b.left) / 2);
    const bool odd = g.mode_idx % 2 != 0;
    if (acc) {
      g.acc_dy += h;
      g.MoveBy(g.bind_dx, odd ? g.bind_dy - g.acc_dy : g.bind_dy + g.acc_dy);
    } else {
      g.MoveBy(0, odd ? -h : h);
    }
    g.trk_dy += odd ? -h : h;
  } else if (mode == "左旋转"_gbk || mode == "右旋转"_gbk) {
    if (!HasNoPicture(g)) return true;
    const TPoint v = g.StepVector();
    g.MoveBy(v.x, v.y);
    g.trk_dx += v.x;
    g.trk_dy += v.y;
    Rotate(g, s.store, mode == "左旋转"_gbk ? "20" : "-20");
  } else if (mode == "晃动"_gbk) {
    if (!g.graph_file.empty() || !g.gsc_file.empty()) {
      const int r = platform::Random().Random(10);
      // Placed from start_cx instead of the present centre, so the shake does not drift: r = 3
      // gives start_cx + 2.
      g.MoveCenterTo(g.start_cx + 5 - r, g.start_cy);
    } else if (g.MP4_file.empty()) {
      const int a = FloorToInt(g.StepVector().x / 50.0);
      // Phases 0 and 1 turn one way, 2 rests, 3 and 4 turn back, so a cycle of five ends at its
      // first angle as long as the step stays the same.
      const int m = g.mode_idx % 5;
      if (m == 0 || m == 1) Rotate(g, s.store, "-" + IntToText(a));
      else if (m == 3 || m == 4) Rotate(g, s.store, IntToText(a));
    }
  } else if (mode == "越来越大"_gbk || mode == "越来越小"_gbk) {
    KeepSizeWord(g);
    const double k = g.StepVector().x / 1000.0;
    g.ZoomAtCenter(mode == "越来越大"_gbk ? 1 + k : 1 - k);
  } else if (mode == "越来越亮"_gbk || mode == "越来越暗"_gbk) {
    if (!HasNoPicture(g)) return true;
    KeepSizeWord(g);
    double q = g.StepVector().x / 5.0;
    if (q <= 0) q = 3;
    g.AdjustBrightness(mode == "越来越亮"_gbk ? FloorToInt(q) : -FloorToInt(q));
  } else if (mode == "左转圈"_gbk || mode == "右转圈"_gbk) {
    if (!HasNoPicture(g)) return true;
    const double deg = (g.mode_idx % 18) * (mode == "左转圈"_gbk ? 20.0 : -20.0);
    const double a = deg * M_PI / 180.0;
    const double tx = g.start_cx + g.start_width * std::cos(a);
    // Page y grows downwards, so the sine is subtracted to make a positive angle run
    // counterclockwise.
    const double ty = g.start_cy - g.start_width * std::sin(a);
    const TPoint c = Centre(g);
    // Moving by the difference from the present centre keeps the rounding of one frame out of the
    // next.
    g.MoveBy(FloorToInt(tx) - c.x, FloorToInt(ty) - c.y);
  } else {
    return false;
  }
  return true;
}

bool IsDrawingMode(std::string_view mode) {
  return mode == "绘画特效1"_gbk || mode == "绘画特效2"_gbk || mode == "动态绘画1"_gbk ||
         mode == "动态绘画2"_gbk || mode == "绘画特效结束"_gbk || mode == "动态绘画结束"_gbk;
}

// The mode step after the frame scroll and the shapes' effects.  A figure
// that plays an action track is posed from its track by the action-track
// step of the frame loop; here its moves only accumulate (Accumulates).
void StepMode(TStep& s) {
  TG& g = s.g;
  const std::string_view mode = g.mode_style;
  if (IsStillMode(mode)) {
    if (PlaysActionTrack(g) && g.mode_idx == 0) g.trk_dx = g.trk_dy = 0;
    g.StepAct(s.W, s.H, s.store);
    ++g.mode_idx;
    s.result.stepped = true;
    return;
  }
  s.result.stepped = true;
  // Shown for the step only; StepMotion writes the saved flag back afterwards.
  g.G_Hide = false;
  // The start place and width are taken before StepAct can move the group; the shaking, circling
  // and entry modes measure from them. Setting mode_idx to 0, as GiveAct does, makes a moving mode
  // take them afresh.
  if (g.mode_idx == 0) {
    const TPointD c = g.CenterXY();
    g.start_cx = c.x;
    g.start_cy = c.y;
    g.mode_old_ang = 0;
    const TRectD b = g.GetBounds();
    g.start_width = FloorToInt(b.right - b.left);
    g.trk_dx = g.trk_dy = 0;
  }
  g.StepAct(s.W, s.H, s.store);
  // The field is read again instead of the view taken before StepAct, so a word changed by the act
  // is the one that counts.
  if (IsDrawingMode(g.mode_style)) {
    const int first = g.FirstLiveUnit();
    if (first >= 0 && g.Unit(first)->Shape == TShapeKind::kSkeletonFigure)
      g.StepFigureDrawing(s.run, g.mode_style);
    else g.StartDrawingEffect(s.run, g.mode_style);
    return;
  }
  if (StepMovingMode(s)) return;
  if (StepTrackMode(s)) return;
  if (StepEntryOrReveal(s)) return;
  // The last family's answer is not needed: a word that none of them knows leaves the group where
  // the act put it.
  StepRiseOrFall(s);
}

}  // namespace

TG::TMotionStepResult TRuntimeGroupMotion::StepMotion(TG& g, TRunContext& run, int frame,
                                                      int page_width, int page_height,
                                                      QIODevice* picture_store, bool /*pace*/,
                                                      AnsiString& name) {
  TG::TMotionStepResult result;
  const int saved_select = g.G_select;
  // mode_style is overwritten from next_mode at the end of the step, so a mode change made during
  // the step lasts only if it is written to next_mode.
  g.next_mode = g.mode_style;
  name = g.GName;
  // A frozen group keeps its name in the answer, a deleted one gives an empty name; in both cases
  // the counters stand still.
  if (g.frozen) return result;
  if (g.Deleted) {
    name.clear();
    return result;
  }

  // Live step.
  const bool finished = run.RunFinished;
  bool stepped_mode = true;
  if (g.mode_style_b == "闪动"_gbk) {
    if (finished) g.G_Hide = false;
    else if (g.mode_idx % 4 == 0) g.G_Hide = !g.G_Hide;
  }
  if (g.mode_style == "闪动"_gbk) {
    if (!finished) {
      if (g.mode_idx % 4 == 0) g.G_Hide = !g.G_Hide;
      // While 闪动 is the main mode and the run goes on, the frame scroll, the shape effects and the
      // act are skipped; mode_style_b blinks without holding them up.
      stepped_mode = false;
    } else {
      g.G_Hide = false;
    }
  }
  if (stepped_mode) {
    const bool hidden = g.G_Hide;
    ScrollFrame(g);
    StepShapeEffects(g);
    // The step holds result by reference, so the turns and the stepped flag set by the mode
    // families reach the caller.
    TStep step{g, run, frame, page_width, page_height, picture_store, result};
    StepMode(step);
    ++g.mode_idx;
    g.G_Hide = hidden;
  }

  g.mode_style = g.next_mode;
  g.G_select = saved_select;
  // Outside the blinking test, so a video plays on while its group blinks.
  if (!g.bl_MP4_box && !g.VideoPaused) ++g.VideoFrame;
  return result;
}

void StepGroupMotion(TG& group, TRunContext& run, int frame, int paper_width, int paper_height,
                     bool single_step, QIODevice* picture_store) {
  AnsiString name;
  const TG::TMotionStepResult r =
      group.StepMotion(run, frame, paper_width, paper_height, picture_store, single_step, name);
  // Stays false for a group that is frozen or deleted, or that blinks as its main mode during the
  // run.
  run.StepMoved = r.stepped;
  run.StepFlipH = r.turn_h;
  run.StepFlipV = r.turn_v;
}

}  // namespace hlxk
