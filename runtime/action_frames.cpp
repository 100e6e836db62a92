// Action and expression frames of a person group, the runtime's part of
// TGroupMotion (runtime/group_motion.h): the action track a runtime call
// gives a figure, and the frame step that poses the figure from it and from
// the expression queue frame by frame (the body of the frame's facing,
// mirrored when only the opposite facing exists), puts it back where its
// motion has taken it and recolours it.  What the group keeps of its
// tracks is in document/group_action_tracks.cpp.
#include <algorithm>
#include <cmath>

#include "characters/motion_track.h"
#include "document/group.h"
#include "document/group_motion_services.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "runtime/group_motion.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

using action_frames::AnchorOf;
using action_frames::BodyIndex;
using action_frames::FigureOf;
using action_frames::IsStop;

namespace {

constexpr int kFrameRectKind = 2020;

TPointD CentreOf(const TG& g) {
  const TRectD b = g.GetBounds();
  return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
}

// The body for the facing loaded into the group, its name and selection
// kept; a mirrored body (only the opposite facing exists) is flipped and
// keeps the centre of the group's bounds.
void LoadBody(TG& g, int facing) {
  bool mirrored = false;
  int index = BodyIndex(g, facing);
  if (index < 0) {
    index = BodyIndex(g, -facing);
    mirrored = index >= 0;
  }
  if (index < 0 || index >= g.Runtime.action_frames.Count()) return;
  const AnsiString name = g.GName;
  const int select = g.G_select;
  const TPointD centre = CentreOf(g);
  g.LoadFirstBlock(g.Runtime.action_frames[index], 0, 0, false, true);
  g.GName = name;
  g.G_select = select;
  g.UpdateBox();
  if (mirrored) {
    g.FlipHorizontal();
    const TPointD c = CentreOf(g);
    g.MoveBy(centre.x - c.x, centre.y - c.y);
  }
  g.current_body = facing;
}

// Advances an index over n lines: on for ever (repeats 0) or while plays
// are left, else it stays on the last line.
void Advance(int& index, int n, int repeats, int played) {
  if (n <= 0) return;
  if (repeats == 0 || played / n < repeats) {
    if (++index >= n) index = 0;
  } else if (index < 0 || index >= n) {
    index = n - 1;
  }
}

void RecolourPerson(TG& g) {
  if (g.person_colour.empty()) return;
  TU* u = FigureOf(g);
  if (u == nullptr) return;
  Figures().ColourFigureParts(*u, g.person_colour_part == "头发"_gbk ? "头发"_gbk : "衣服"_gbk,
                              TextToInt(g.person_colour));
}

}  // namespace

int TRuntimeGroupMotion::QueueActionTrack(TG& g, std::string_view text, std::string_view mode,
                                          std::string_view flip) {
  if (g.Runtime.action_frames.Count() == 0) return 0;
  g.action_anchor_taken = false;
  g.Runtime.action_index = -1;
  g.action_head_line.clear();
  g.action_frames_played = 0;
  TStringList& lines = g.Runtime.action_lines;
  if (mode == "替换"_gbk) {
    lines.Clear();
    g.action_flips.Clear();
    g.frame_scale = 0;
  } else if (IsStop(text)) {
    lines.Clear();
    g.action_flips.Clear();
    g.frame_scale = 0;
  }
  if (IsStop(text)) {
    g.action_once = true;
    if (!g.pose_text.empty()) g.LoadFirstBlock(g.pose_text, 0, 0, false, true);
    return 0;
  }
  g.current_body = -1;
  const TStringList track(text);
  int added = 0;
  bool head_next = false;
  for (const AnsiString& line : track) {
    const AnsiString key = Trim(line.substr(0, line.find('=')));
    if (EqualsNoCase(key, "name")) continue;
    if (EqualsNoCase(key, "track_bg")) {
      g.track_scale = TextToReal(line.substr(line.find('=') + 1));
      head_next = true;
      continue;
    }
    if (Trim(line).empty()) continue;
    if (head_next) {
      g.action_head_line = line;
      head_next = false;
      continue;
    }
    lines.Add(line);
    g.action_flips.Add(AnsiString(flip));
    g.action_once = g.action_done = false;
    ++added;
  }
  if (!g.bounds_remembered) {
    g.bounds_remembered = true;
    g.remembered_centre = CentreOf(g);
  }
  if (added > 0 && lines.Count() == added) {
    LoadBody(g, TTrk::FrameDirection(lines[0]));
    const TPointD c = CentreOf(g);
    g.MoveBy(g.remembered_centre.x - c.x, g.remembered_centre.y - c.y);
  }
  return added;
}

namespace {

// "smile=" and the next preset line; the position advances and wraps.
AnsiString PresetLine(TG& g) {
  if (g.expr_preset.Count() == 0) return {};
  if (g.expr_preset_index >= g.expr_preset.Count()) g.expr_preset_index = 0;
  return "smile=" + g.expr_preset[g.expr_preset_index++];
}

// The face line of an action frame.
AnsiString FaceLine(TG& g) {
  if (g.expr_preset_on) return PresetLine(g);
  TStringList& queue = g.Runtime.expression_queue;
  if (queue.Count() == 0) return {};
  int& index = g.Runtime.expression_index;
  const int n = queue.Count();
  const bool used_up = g.expr_repeats > 0 && g.expr_frames_played / n >= g.expr_repeats;
  Advance(index, n, g.expr_repeats, g.expr_frames_played);
  ++g.expr_frames_played;
  if (used_up && g.expr_preset.Count() > 0) {
    g.expr_preset_on = true;
    g.expr_preset_index = 0;
    if (g.action_restart == 1) {
      g.action_once = g.action_done = false;
      g.Runtime.action_index = -1;
    }
    return PresetLine(g);
  }
  if (g.expr_stopped && index == n - 1 && g.expr_preset.Count() > 0) {
    g.expr_preset_on = true;
    g.expr_preset_index = 0;
  }
  return "smile=" + queue[index];
}

}  // namespace

bool TRuntimeGroupMotion::StepActionFrame(TG& g, int frame) {
  TU* figure = FigureOf(g);
  // A person whose posed shapes were handed on after a frame (the frames
  // laid out on pages) has none until the next frame's body is loaded.
  const bool handed_on = g.UnitCount == 0 && g.action_frames_played > 0 && g.Runtime.action_frames.Count() > 0;
  if (figure == nullptr && !handed_on) return false;
  g.TakeActionAnchor();
  const TStringList& lines = g.Runtime.action_lines;
  if (lines.Count() == 0 || g.action_done || g.action_repeats == -1) return StepExpressionFrame(g, frame);
  const int n = lines.Count();
  int& index = g.Runtime.action_index;
  Advance(index, n, g.action_repeats, g.action_frames_played);
  if (g.action_once) {
    if (g.action_done) return false;
    if (index == n - 1) g.action_done = true;
  }
  const AnsiString face = FaceLine(g);
  const AnsiString& line = lines[index];
  const bool mirrored = index < g.action_flips.Count() && g.action_flips[index] == "1";
  const int facing = TTrk::FrameDirection(line);
  if (g.current_body != facing || !Trim(line).empty()) LoadBody(g, facing);
  figure = FigureOf(g);
  if (figure == nullptr) return false;
  const AnsiString text = face + "\r\n\r\n" + line + "\r\nold_track=" + figure->GetPoseLine({}) + "\r\n";
  g.CurrentUnit = g.FirstLiveUnit();
  if (g.frame_scale > 0) {
    g.SetFigureFromTrack(text, false, g.frame_scale, g.frame_scale, 1, 1);
  } else if (g.track_scale != 0) {
    g.frame_scale = g.track_scale > 0 ? g.track_scale : 1.0;
    g.SetFigureFromTrack(text, false, g.frame_scale, g.frame_scale, 1, 1);
  } else {
    g.frame_scale = g.SetFigureFromTrack(text, true, 1, 1, 1, 1);
    if (g.frame_scale <= 0) g.frame_scale = 1.0;
  }
  if (g.figure_scale != 0 && g.figure_scale != 1) g.Scale(g.figure_scale);
  if (g.part_scale != 0 && g.part_scale != 1) Figures().ScaleAllBoneParts(*figure, g.part_scale);
  if (mirrored) {
    const double x = AnchorOf(g).x;
    g.FlipHorizontal();
    g.MoveBy(x - AnchorOf(g).x, 0);
  }
  // Back where the motion has taken the figure: the anchor joint keeps its
  // place plus the mode's displacement.  The modes count that displacement
  // in trk_dx/trk_dy; acc_dx/acc_dy is their own running offset of the same
  // moves, so adding it as well would carry a walker twice as far.
  const TPointD now = AnchorOf(g);
  g.action_anchor_taken = true;
  g.MoveBy(g.anchor_x + g.trk_dx - now.x, g.anchor_y + g.trk_dy - now.y);
  if (g.frame_offset_x != 0 || g.frame_offset_y != 0) g.MoveBy(g.frame_offset_x, g.frame_offset_y);
  ++g.action_frames_played;
  for (int i = 0; i < g.UnitCount; ++i)
    if (TU* u = g.Unit(i); u != nullptr && u->Shape == kFrameRectKind) u->deleted = true;
  g.UpdateBox();
  RecolourPerson(g);
  return true;
}

bool TRuntimeGroupMotion::StepExpressionFrame(TG& g, int frame) {
  TStringList& queue = g.Runtime.expression_queue;
  if (queue.Count() == 0 || g.expr_repeats == -1) return false;
  if (FigureOf(g) == nullptr) return false;
  const AnsiString face = FaceLine(g);
  if (face.empty()) return false;
  if (frame == 0 || g.pose_text.empty()) {
    g.pose_text = g.WriteText(true, {});
  } else {
    const AnsiString name = g.GName;
    const int select = g.G_select;
    g.LoadFirstBlock(g.pose_text, 0, 0, false, true);
    g.GName = name;
    g.G_select = select;
  }
  g.CurrentUnit = g.FirstLiveUnit();
  g.SetFigureFromTrack(face + "\r\n", false, 1, 1, 1, 1);
  g.UpdateBox();
  RecolourPerson(g);
  return true;
}

}  // namespace hlxk
