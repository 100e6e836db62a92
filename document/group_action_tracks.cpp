// What a person group keeps of its action and expression tracks: the
// bodies loaded from the person's material, the expression queue, the
// expression preset, the anchor its track starts from, the key of its
// cached frames and the stored body of its facing.  The runtime's action
// frames (runtime/action_frames.cpp) take the action track and pose the
// figure from both tracks frame by frame.
//
// The bodies are the groups of the person material (TG::Runtime
// action_frames, with "facing=index" lines in action_frame_oris); the
// track's frame lines are TG::Runtime action_lines, the face lines
// expression_queue.
#include "document/group.h"
#include "document/group_motion_services.h"
#include "document/scene_services.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

namespace action_frames {

TU* FigureOf(TG& g) {
  const int i = g.FirstLiveUnit();
  if (i < 0) return nullptr;
  TU* u = g.Unit(i);
  return u != nullptr && u->Shape == kSkeletonFigureKind ? u : nullptr;
}

TPointD AnchorOf(TG& g) {
  TU* u = FigureOf(g);
  if (u == nullptr || u->Po.size() <= 9) return {0, 0};
  return {u->Left + u->Po[9].x, u->Top + u->Po[9].y};
}

int BodyIndex(const TG& g, int facing) {
  for (const AnsiString& line : g.Runtime.action_frame_oris) {
    const size_t eq = line.find('=');
    if (eq == AnsiString::npos) continue;
    if (TextToInt(line.substr(0, eq)) == facing) return TextToInt(line.substr(eq + 1));
  }
  return -1;
}

bool IsStop(std::string_view text) { return Trim(text).empty() || text == NoActionWord(); }

}  // namespace action_frames

using namespace action_frames;

int TG::LoadActionFrames(std::string_view material, int, int) {
  TStringList blocks;
  SplitMaterialGroups(material, blocks);
  Runtime.action_frames = blocks;
  Runtime.action_frame_oris.Clear();
  for (int i = 0; i < blocks.Count(); ++i)
    Runtime.action_frame_oris.Add(ValueOfKeyInText("body_ori", blocks[i]) + "=" + IntToText(i));
  if (blocks.Count() > 0) {
    const AnsiString name = GName;
    const int select = G_select;
    LoadText(blocks[0], 0, 0, false, true);
    GName = name;
    G_select = select;
    UpdateBox();
  }
  return blocks.Count();
}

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

void TG::TakeActionAnchor() {
  if (action_anchor_taken || action_frames_played != 0) return;
  action_anchor_taken = true;
  acc_dx = acc_dy = 0;
  const TPointD a = AnchorOf(*this);
  anchor_x = a.x;
  anchor_y = a.y;
}

}  // namespace hlxk
