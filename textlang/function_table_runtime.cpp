// The runtime names of the shared function table and how each call's
// result is taken.
#include <unordered_map>

#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "textlang/function_table.h"

namespace hlxk {

namespace {

// CallRuntimeName tests kLocal before any call is made and the other kinds after it. A local row
// may still reach the runtime from its own branch in CallLocal, so a new kLocal row needs a branch
// there as well, or it succeeds with an empty result.
enum class Take {
  kValue,       // the value is the result; an error text is reported
  kNoResult,    // no result; an error text is reported
  kQuiet,       // no result; errors ignored
  kQuoted,      // the value in double quotes
  kInteger,     // the value read as an integer
  kLocal,       // answered here without the runtime
};

struct Row {
  std::string_view name;
  Take take;
};

// In the order of the table: selection and queries, loading, motion, shape
// changes, drawing, layers, text and sound, interaction.
constexpr Row kRows[] = {
    {"xk_select", Take::kValue}, {"xk_select_clear", Take::kNoResult},
    {"xk_select_all", Take::kNoResult}, {"xk_select_x", Take::kValue},
    {"xk_select_y", Take::kValue}, {"xk_select_w", Take::kValue}, {"xk_select_h", Take::kValue},
    {"xk_select_cx", Take::kValue}, {"xk_select_cy", Take::kValue},
    {"xk_select_xr", Take::kValue}, {"xk_select_yd", Take::kValue},
    {"xk_mouse_select", Take::kValue}, {"xk_mouse_in", Take::kValue},
    {"xk_exists", Take::kValue}, {"xk_showing", Take::kValue}, {"xk_state", Take::kValue},
    {"xk_dis", Take::kValue}, {"xk_touch", Take::kValue}, {"xk_touch_if", Take::kValue},
    {"xk_touch_show", Take::kValue}, {"xk_touch_hide", Take::kValue},
    {"xk_select_show", Take::kValue}, {"xk_select_hide", Take::kLocal},
    {"xk_select_move", Take::kValue}, {"xk_select_move_to", Take::kValue},
    {"xk_set_value", Take::kQuiet}, {"xk_get_value", Take::kInteger},
    {"xk_rename", Take::kValue}, {"xk_del", Take::kValue},

    {"xk_path", Take::kLocal}, {"xk_load", Take::kValue}, {"xk_load_all", Take::kValue},
    {"xk_load_to", Take::kValue}, {"xk_put", Take::kValue}, {"xk_put_to", Take::kValue},
    {"xk_load_file", Take::kValue}, {"xk_load_file_all", Take::kValue},
    {"xk_load_file_to", Take::kValue}, {"xk_read_file", Take::kValue},
    {"xk_read_jpg", Take::kValue}, {"xk_new", Take::kLocal}, {"xk_new_b", Take::kValue},
    {"xk_bk", Take::kValue}, {"xk_bkcolor", Take::kValue},

    {"xk_move", Take::kValue}, {"xk_move_to", Take::kValue}, {"xk_drag_to", Take::kLocal},
    {"xk_move_xy", Take::kValue}, {"xk_move_x", Take::kValue}, {"xk_move_y", Take::kValue},
    {"xk_move_xr", Take::kValue}, {"xk_move_yd", Take::kValue},
    {"xk_move_rect", Take::kValue}, {"xk_move_bind", Take::kValue},
    {"xk_move_to_cursor", Take::kValue}, {"xk_cursor", Take::kValue}, {"xk_trk", Take::kValue},
    {"xk_trk_move", Take::kValue}, {"xk_draw_trk", Take::kValue},
    {"xk_copy_to_trk", Take::kValue}, {"xk_mode", Take::kValue}, {"xk_run", Take::kValue},
    {"xk_run_one", Take::kValue}, {"xk_hide_act", Take::kValue}, {"xk_act_m", Take::kValue},
    {"xk_act_select", Take::kValue}, {"xk_exp_select", Take::kValue},
    {"xk_body", Take::kValue}, {"xk_body_cursor", Take::kValue},
    {"xk_body_put", Take::kValue}, {"xk_body_get", Take::kValue},
    {"xk_body_place", Take::kValue},

    {"xk_zoom", Take::kValue}, {"xk_zoom_def", Take::kValue}, {"xk_zoom_def_w", Take::kValue},
    {"xk_zoom_def_h", Take::kValue}, {"xk_expand", Take::kValue}, {"xk_rotate", Take::kValue},
    {"xk_rotate_h", Take::kValue}, {"xk_rotate_v", Take::kValue},
    {"xk_rotate_at", Take::kLocal}, {"xk_light", Take::kValue},
    {"xk_color_change", Take::kValue}, {"xk_select_color", Take::kValue},
    {"xk_select_bcolor", Take::kValue}, {"xk_shadow", Take::kLocal}, {"xk_copy", Take::kValue},
    {"xk_copys", Take::kValue}, {"xk_border", Take::kValue}, {"xk_gradual", Take::kNoResult},
    {"xk_gradual_size", Take::kValue},

    {"xk_color", Take::kValue}, {"xk_bcolor", Take::kValue}, {"xk_draw_color", Take::kLocal},
    {"xk_line_width", Take::kLocal}, {"xk_draw_line", Take::kValue},
    {"xk_draw_circle", Take::kValue}, {"xk_draw_pie", Take::kValue},
    {"xk_draw_poly", Take::kValue}, {"xk_draw_rect", Take::kValue},
    {"xk_draw_ang", Take::kValue}, {"xk_draw_dia", Take::kValue},
    {"xk_draw_para", Take::kValue}, {"xk_draw_hex", Take::kValue},
    {"xk_draw_trap", Take::kValue}, {"xk_d", Take::kValue}, {"xk_d_size", Take::kValue},

    {"xk_layer", Take::kNoResult}, {"xk_layer_add", Take::kInteger},
    {"xk_layer_merge", Take::kQuoted}, {"xk_layer_mode", Take::kValue},
    {"xk_layer_bk", Take::kValue}, {"xk_layer_tr", Take::kValue},
    {"xk_layer_view", Take::kValue}, {"xk_layer_wh", Take::kValue},
    {"xk_layer_layout", Take::kValue}, {"xk_layer_light", Take::kValue},
    {"xk_layer_rand_move", Take::kValue}, {"xk_layer_rand_zoom", Take::kValue},
    {"xk_layer_rand_rotate", Take::kValue}, {"xk_layer_copy", Take::kValue},
    {"xk_layer_insert", Take::kValue}, {"xk_layer_no", Take::kValue},
    {"xk_layer_show", Take::kValue}, {"xk_layer_move", Take::kValue},
    {"xk_layer_zoom", Take::kValue}, {"xk_layer_rotate", Take::kValue},
    {"xk_layer_top", Take::kValue}, {"xk_layer_bottom", Take::kValue},
    {"xk_layer_get", Take::kQuoted}, {"xk_layer_put", Take::kValue},
    {"xk_layer_clear", Take::kValue}, {"xk_put_layer", Take::kValue},

    {"xk_text", Take::kValue}, {"xk_text_l", Take::kValue}, {"xk_text_r", Take::kValue},
    {"xk_text_set", Take::kValue}, {"xk_text_put", Take::kValue}, {"xk_show", Take::kValue},
    {"xk_playsound", Take::kValue}, {"xk_playsound_bk", Take::kValue},
    {"xk_voice", Take::kLocal}, {"xk_speak", Take::kLocal},

    {"xk_dialog", Take::kLocal}, {"xk_button", Take::kLocal}, {"xk_timer", Take::kLocal},
    {"xk_timer_run", Take::kLocal}, {"xk_score", Take::kQuiet}, {"xk_score_v", Take::kQuiet},
    {"xk_restart", Take::kNoResult}, {"xk_w", Take::kLocal}, {"xk_h", Take::kLocal},
    {"paint", Take::kLocal}, {"xk_draw", Take::kLocal}, {"delay", Take::kLocal},
};

// The map is built on the first call and then shared. Its keys are compared byte by byte, case
// included, and emplace keeps the earlier row if a name were listed twice.
const std::unordered_map<std::string_view, Take>& RowIndex() {
  static const std::unordered_map<std::string_view, Take> index = [] {
    std::unordered_map<std::string_view, Take> m;
    for (const Row& r : kRows) m.emplace(r.name, r.take);
    return m;
  }();
  return index;
}

// An error is dropped silently when the context has no report callback; callers that go on to set
// a result test the error text themselves.
void Report(RuntimeCallContext& c, const AnsiString& error) {
  if (!error.empty() && c.report) c.report(error);
}

int ArgCount(const AnsiString& args) {
  TStringList items;
  SplitCommaQuoted(args, items);
  return items.Count();
}

// The rows answered without a plain runtime call (or with one around which
// the language does more).
void CallLocal(std::string_view name, const AnsiString& args, RuntimeCallContext& c,
               AnsiString& result) {
  // CallRuntimeName has filled in a missing runtime and cleared the result before coming here, so
  // the pointer is dereferenced unchecked and a branch that sets no result answers with empty
  // text.
  ScriptRuntime& rt = *c.runtime;
  // This is the entire argument text, trimmed and unquoted as one piece, which suits the names
  // with a single argument. Branches with several arguments work on args instead.
  const AnsiString whole = TrimUnquoteArg(args);
  if (name == "xk_path") {
    rt.MaterialDir = whole;
    while (!rt.MaterialDir.empty() && rt.MaterialDir.back() == '\\') rt.MaterialDir.pop_back();
  } else if (name == "xk_select_hide") {
    rt.SelectionMarksOff = true;
  } else if (name == "xk_draw_color") {
    result = IntToText(TextToInt(whole));
  } else if (name == "xk_line_width") {
    rt.LineWidth = TextToInt(whole);
  } else if (name == "xk_w") {
    result = IntToText(rt.PaperWidth());
  } else if (name == "xk_h") {
    result = IntToText(rt.PaperHeight());
  } else if (name == "xk_voice") {
    rt.RunContext().DefaultVoice = whole;
  } else if (name == "paint" || name == "xk_draw") {
    rt.RenderFrame();
  } else if (name == "delay") {
    rt.WaitMs(TextToInt(whole));
    // The wait comes first, and the script then gets back the number of milliseconds it asked for.
    result = IntToText(TextToInt(whole));
  } else if (name == "xk_rotate_at") {
    // Any count other than three is reported and the runtime is not called at all.
    if (ArgCount(args) != 3) {
      Report(c, XkWrongArgsText(name));
      return;
    }
    Report(c, rt.Call(AnsiString(name), args).ErrorText);
  } else if (name == "xk_shadow") {
    const ScriptResult r = rt.Call(AnsiString(name), IntToText(TextToInt(whole)));
    Report(c, r.ErrorText);
    // TrimUnquote runs before the quotes are added, so a value that already comes quoted does not
    // end up quoted twice.
    if (r.ErrorText.empty()) result = "\"" + TrimUnquote(r.Value) + "\"";
  } else if (name == "xk_new") {
    Report(c, rt.Call(AnsiString(name), args).ErrorText);
    // A frame is drawn for every argument except 1, and also after a call that reported an error.
    if (whole != "1") rt.RenderFrame();
  } else if (name == "xk_drag_to") {
    // With the mouse button up the name is still handled, yet nothing is called; with it down,
    // errors and value are both ignored.
    if (c.mouseDown) rt.Call(AnsiString(name), args);
  } else if (name == "xk_speak") {
    TStringList items;
    SplitScriptArgs(args, items);
    // With exactly two arguments just the first is sent, as it was split; any other count sends
    // the whole unquoted text, so commas inside a sentence survive.
    rt.Call(AnsiString(name), items.Count() == 2 ? items[0] : whole);
  } else if (name == "xk_dialog") {
    const size_t comma = args.find(',');
    AnsiString first = comma == AnsiString::npos ? args : args.substr(0, comma);
    const AnsiString rest = comma == AnsiString::npos ? AnsiString() : args.substr(comma + 1);
    if (c.fillNames) first = c.fillNames(first);
    // The comma is put back whenever there was one, even with nothing after it: "a," stays "a,"
    // and "a" stays "a", so the runtime sees the same number of places.
    const ScriptResult r = rt.Call(AnsiString(name), rest.empty() && comma == AnsiString::npos
                                                         ? first
                                                         : first + "," + rest);
    Report(c, r.ErrorText);
    if (r.ErrorText.empty()) result = r.Value;
  } else if (name == "xk_button") {
    // The statement index follows the call's seven places, so it is never
    // read as a style or a place.
    AnsiString padded = args;
    // Two arguments a,b get five commas and become a,b,,,,, which is seven places; the index then
    // lands in the eighth. Seven or more arguments are not padded.
    for (int i = ArgCount(args); i < 7; ++i) padded += ",";
    const ScriptResult r = rt.Call(AnsiString(name), padded + "," + IntToText(c.statementIndex));
    Report(c, r.ErrorText);
    if (r.ErrorText.empty()) result = r.Value;
    // The program is asked to keep running even when the call reported an error, whereas the timer
    // names below pass false.
    if (c.keepRunning) c.keepRunning(true);
  } else if (name == "xk_timer" || name == "xk_timer_run") {
    // The language has to be in the run context before the timer call, which could otherwise see
    // the value left by an earlier one.
    rt.RunContext().RunLanguage = c.language;
    rt.Call(AnsiString(name), args);
    if (c.keepRunning) c.keepRunning(false);
  }
}

}  // namespace

// The views keep the table's order and point at literals; the vector is built once and the
// reference stays valid for the rest of the program.
const std::vector<std::string_view>& RuntimeNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> v;
    for (const Row& r : kRows) v.push_back(r.name);
    return v;
  }();
  return names;
}

// False means only that the name is not in the table, and then neither result nor context has been
// changed. True means the name was handled, which includes a reported error.
bool CallRuntimeName(std::string_view name, const AnsiString& args, RuntimeCallContext& context,
                     AnsiString& result) {
  const auto it = RowIndex().find(name);
  if (it == RowIndex().end()) return false;
  result.clear();
  // The shared runtime is stored in the caller's context, so later calls with the same context go
  // on using it.
  if (!context.runtime) context.runtime = &TextRuntime();
  const Take take = it->second;
  if (take == Take::kLocal) {
    CallLocal(name, args, context, result);
    return true;
  }
  const ScriptResult r = context.runtime->Call(AnsiString(name), args);
  // This return must stay ahead of Report, or xk_set_value and the score names would begin to show
  // errors.
  if (take == Take::kQuiet) return true;
  Report(context, r.ErrorText);
  // After an error the result stays empty for every kind: a failed xk_get_value gives empty text,
  // not 0.
  if (!r.ErrorText.empty() || take == Take::kNoResult) return true;
  switch (take) {
    case Take::kQuoted:
      result = "\"" + TrimUnquote(r.Value) + "\"";
      break;
    case Take::kInteger:
      result = IntToText(TextToInt(r.Value));
      break;
    default:
      result = r.Value;
  }
  return true;
}

}  // namespace hlxk
