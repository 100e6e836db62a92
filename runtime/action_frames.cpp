// Action and expression frames of a person group: the action track and
// the expression queue a runtime call gives a figure, and the frame step
// that poses the figure from them frame by frame (the body of the frame's
// facing, mirrored when only the opposite facing exists), puts it back
// where its motion has taken it and recolours it.
//
// The bodies are the groups of the person material (TG::Runtime
// action_frames, with "facing=index" lines in action_frame_oris); the
// track's frame lines are TG::Runtime action_lines, the face lines
// expression_queue.
#include <algorithm>
#include <cmath>

#include "characters/motion_track.h"
#include "document/group.h"
#include "document/scene_services.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "shapes/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kFigureKind = 2222;
constexpr int kFrameRectKind = 2020;

TU* FigureOf(TG& g) {
  const int i = g.FirstLiveUnit();
  if (i < 0) return nullptr;
  TU* u = g.Unit(i);
  return u != nullptr && u->Shape == kFigureKind ? u : nullptr;
}

TPointD AnchorOf(TG& g) {
  TU* u = FigureOf(g);
  if (u == nullptr || u->Po.size() <= 9) return {0, 0};
  return {u->Left + u->Po[9].x, u->Top + u->Po[9].y};
}

TPointD CentreOf(const TG& g) {
  const TRectD b = g.GetBounds();
  return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
}

bool IsStop(std::string_view text) { return Trim(text).empty() || text == NoActionWord(); }

// Index of the body of a facing among the person's bodies; -1 when none.
int BodyIndex(const TG& g, int facing) {
  for (const AnsiString& line : g.Runtime.action_frame_oris) {
    const size_t eq = line.find('=');
    if (eq == AnsiString::npos) continue;
    if (TextToInt(line.substr(0, eq)) == facing) return TextToInt(line.substr(eq + 1));
  }
  return -1;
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

void TG::GrowFrameCacheKey(std::string_view call_text) {
  frame_cache_key += "$" + AnsiString(call_text) + "$" + GName;
}

void TG::RefreshFigureCache() {
  TStringList& bodies = Runtime.action_frames;
  TU* figure = FigureOf(*this);
  if (bodies.Count() == 0 || figure == nullptr) return;
  const int facing = figure->Body_Ori;
  const AnsiString text = WriteText(true, {});
  const int index = BodyIndex(*this, facing);
  if (index >= 0 && index < bodies.Count()) {
    bodies[index] = text;
    return;
  }
  bodies.Add(text);
  Runtime.action_frame_oris.Add(IntToText(facing) + "=" + IntToText(bodies.Count() - 1));
}

int TG::QueueActionTrack(std::string_view text, std::string_view mode, std::string_view flip) {
  if (Runtime.action_frames.Count() == 0) return 0;
  action_anchor_taken = false;
  Runtime.action_index = -1;
  action_head_line.clear();
  action_frames_played = 0;
  TStringList& lines = Runtime.action_lines;
  if (mode == "替换"_gbk) {
    lines.Clear();
    action_flips.Clear();
    frame_scale = 0;
  } else if (IsStop(text)) {
    lines.Clear();
    action_flips.Clear();
    frame_scale = 0;
  }
  if (IsStop(text)) {
    action_once = true;
    if (!pose_text.empty()) LoadFirstBlock(pose_text, 0, 0, false, true);
    return 0;
  }
  current_body = -1;
  const TStringList track(text);
  int added = 0;
  bool head_next = false;
  for (const AnsiString& line : track) {
    const AnsiString key = Trim(line.substr(0, line.find('=')));
    if (EqualsNoCase(key, "name")) continue;
    if (EqualsNoCase(key, "track_bg")) {
      track_scale = TextToReal(line.substr(line.find('=') + 1));
      head_next = true;
      continue;
    }
    if (Trim(line).empty()) continue;
    if (head_next) {
      action_head_line = line;
      head_next = false;
      continue;
    }
    lines.Add(line);
    action_flips.Add(AnsiString(flip));
    action_once = action_done = false;
    ++added;
  }
  if (!bounds_remembered) {
    bounds_remembered = true;
    remembered_centre = CentreOf(*this);
  }
  if (added > 0 && lines.Count() == added) {
    LoadBody(*this, TTrk::FrameDirection(lines[0]));
    const TPointD c = CentreOf(*this);
    MoveBy(remembered_centre.x - c.x, remembered_centre.y - c.y);
  }
  return added;
}

int TG::ApplyExpressionTrack(std::string_view text, std::string_view mode) {
  if (Runtime.action_frames.Count() == 0) return 0;
  action_anchor_taken = false;
  expr_frames_played = 0;
  Runtime.expression_index = -1;
  TStringList& queue = Runtime.expression_queue;
  if (IsStop(text)) {
    expr_stopped = true;
    queue.Clear();
    return 0;
  }
  if (mode == "替换"_gbk) queue.Clear();
  const TStringList lines(text);
  int added = 0;
  for (const AnsiString& line : lines) {
    // Expression files and the built-in list hold "face=" lines after a
    // "name=" line: each face is the text after the "=" (an empty one a
    // frame without expression); a bare descriptor is taken as it is.
    AnsiString t = Trim(line);
    if (const size_t eq = t.find('='); eq != AnsiString::npos) {
      if (EqualsNoCase(std::string_view(t).substr(0, eq), "name")) continue;
      t = Trim(t.substr(eq + 1));
    } else if (t.empty()) {
      continue;
    }
    queue.Add(t);
    expr_stopped = expr_preset_on = false;
    ++added;
  }
  return added;
}

int TG::ActionFrameCount() const {
  return Runtime.action_lines.Count() > 0 ? Runtime.action_lines.Count()
                                          : Runtime.expression_queue.Count();
}

void TG::SetExpressionPreset(std::string_view name) {
  expr_preset_name.assign(name);
  expr_preset_index = 0;
  if (name.empty()) expr_preset.Clear();
  else expr_preset = ExpressionPresetFrames(name);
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

void TG::TakeActionAnchor() {
  if (action_anchor_taken || action_frames_played != 0) return;
  action_anchor_taken = true;
  acc_dx = acc_dy = 0;
  const TPointD a = AnchorOf(*this);
  anchor_x = a.x;
  anchor_y = a.y;
}

bool TG::StepActionFrame(int frame) {
  TU* figure = FigureOf(*this);
  if (figure == nullptr) return false;
  TakeActionAnchor();
  const TStringList& lines = Runtime.action_lines;
  if (lines.Count() == 0 || action_done || action_repeats == -1) return StepExpressionFrame(frame);
  const int n = lines.Count();
  int& index = Runtime.action_index;
  Advance(index, n, action_repeats, action_frames_played);
  if (action_once) {
    if (action_done) return false;
    if (index == n - 1) action_done = true;
  }
  const AnsiString face = FaceLine(*this);
  const AnsiString& line = lines[index];
  const bool mirrored = index < action_flips.Count() && action_flips[index] == "1";
  const int facing = TTrk::FrameDirection(line);
  if (current_body != facing || !Trim(line).empty()) LoadBody(*this, facing);
  figure = FigureOf(*this);
  if (figure == nullptr) return false;
  const AnsiString text = face + "\r\n\r\n" + line + "\r\nold_track=" + figure->GetPoseLine({}) + "\r\n";
  CurrentUnit = FirstLiveUnit();
  if (frame_scale > 0) {
    SetFigureFromTrack(text, false, frame_scale, frame_scale, 1, 1);
  } else if (track_scale != 0) {
    frame_scale = track_scale > 0 ? track_scale : 1.0;
    SetFigureFromTrack(text, false, frame_scale, frame_scale, 1, 1);
  } else {
    frame_scale = SetFigureFromTrack(text, true, 1, 1, 1, 1);
    if (frame_scale <= 0) frame_scale = 1.0;
  }
  if (figure_scale != 0 && figure_scale != 1) Scale(figure_scale);
  if (part_scale != 0 && part_scale != 1) Scene().ScaleAllBoneParts(*figure, part_scale);
  if (mirrored) {
    const double x = AnchorOf(*this).x;
    FlipHorizontal();
    MoveBy(x - AnchorOf(*this).x, 0);
  }
  // Back where the motion has taken the figure: the anchor joint keeps its
  // place plus the mode's displacement.  The modes count that displacement
  // in trk_dx/trk_dy; acc_dx/acc_dy is their own running offset of the same
  // moves, so adding it as well would carry a walker twice as far.
  const TPointD now = AnchorOf(*this);
  action_anchor_taken = true;
  MoveBy(anchor_x + trk_dx - now.x, anchor_y + trk_dy - now.y);
  if (frame_offset_x != 0 || frame_offset_y != 0) MoveBy(frame_offset_x, frame_offset_y);
  ++action_frames_played;
  for (int i = 0; i < UnitCount; ++i)
    if (TU* u = Unit(i); u != nullptr && u->Shape == kFrameRectKind) u->deleted = true;
  UpdateBox();
  RecolourPerson(*this);
  return true;
}

bool TG::StepExpressionFrame(int frame) {
  TStringList& queue = Runtime.expression_queue;
  if (queue.Count() == 0 || expr_repeats == -1) return false;
  if (FigureOf(*this) == nullptr) return false;
  const AnsiString face = FaceLine(*this);
  if (face.empty()) return false;
  if (frame == 0 || pose_text.empty()) {
    pose_text = WriteText(true, {});
  } else {
    const AnsiString name = GName;
    const int select = G_select;
    LoadFirstBlock(pose_text, 0, 0, false, true);
    GName = name;
    G_select = select;
  }
  CurrentUnit = FirstLiveUnit();
  SetFigureFromTrack(face + "\r\n", false, 1, 1, 1, 1);
  UpdateBox();
  RecolourPerson(*this);
  return true;
}

}  // namespace hlxk
