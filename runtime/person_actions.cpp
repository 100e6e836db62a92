// Actions and expressions of persons, runtime side: the script-visible
// operations that give elements acts and persons action tracks,
// expressions, colours and touch settings, and that read body places and
// the current action frame.  They only find the element and store words,
// texts and numbers in it; the frames are played by the group's own step
// (runtime/action_frames.cpp, runtime/group_motion*.cpp).
#include <algorithm>
#include <cmath>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "document/scene_services.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "runtime/runtime_object.h"
#include "shapes/figure/bone.h"
#include "shapes/picture_loading.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kFigureKind = 2222;

TU* FirstLiveShape(TG& g) {
  // Empty slots and deleted shapes are passed over, so the result can be null even when UnitCount
  // is above 0.
  for (int i = 0; i < g.UnitCount; ++i)
    if (TU* u = g.Unit(i); u != nullptr && !u->deleted) return u;
  return nullptr;
}

bool IsFigure(TG& g) {
  // The first live shape alone decides; a figure behind another shape does not make the group a
  // figure.
  TU* u = FirstLiveShape(g);
  return u != nullptr && u->Shape == kFigureKind;
}

bool IsStopWord(std::string_view w) {
  // An empty word counts as a stop, so a script that leaves the action or expression empty clears
  // the track.
  return w.empty() || w == "----无----"_gbk;
}

// A track or expression file: a bare name in the package folder when a
// package plays, else in the program's work folder when it is there, else
// the look-up of its kind; a name with a folder only when the file exists.
AnsiString ReadNamedText(std::string_view name, std::string_view extension, bool package_mode,
                         AnsiString (*lookup)(std::string_view)) {
  const auto read = [](const AnsiString& path) {
    std::string bytes;
    // A missing file gives an empty text, which the callers turn into their "no content" answer.
    if (!platform::FileExists(path)) return AnsiString();
    platform::ReadWholeFile(path, bytes, int64_t{16} << 20);
    return AnsiString(bytes);
  };
  const bool has_folder = name.find_first_of("\\/:") != std::string_view::npos;
  // A name with a folder or drive is used as it stands, so it must bring its own extension.
  if (has_folder) return read(AnsiString(name));
  const AnsiString file = AnsiString(name) + AnsiString(extension);
  // A playing package does not fall back on the work folder or the look-up: what it lacks stays
  // empty.
  if (package_mode) return read(UserResourceFolder + "\\" + file);
  if (!ProgramWorkFolder.empty()) {
    const AnsiString text = read(ProgramWorkFolder + "\\" + file);
    if (!text.empty()) return text;
  }
  return lookup(name);
}

// The facing's body of the figure group: the group's own figure.
TU* FigureShape(TG& g) {
  TU* u = FirstLiveShape(g);
  return u != nullptr && u->Shape == kFigureKind ? u : nullptr;
}

}  // namespace

// --- Helpers --------------------------------------------------------------------------------

TG* TXK::FigureGroup() {
  // Null without a page or without the layer that the search names, so each caller has to test the
  // result.
  if (Page == nullptr) return nullptr;
  const auto [l, gi] = Page->FindFigureGroup();
  TL* layer = Page->Layer(l);
  return layer != nullptr ? layer->Group(gi) : nullptr;
}

TPoint TXK::PlaceWordOffset(std::string_view w, double x) const {
  const int W = PaperWidth, H = PaperHeight;
  const auto f = [](double v) { return static_cast<int>(std::floor(v)); };
  // The result is a shift from the present centre x, not a place. On a page 800 wide with x = 300,
  // 居中 gives 100, 偏中 half of that, 50, and 对称 200, which puts the centre at 500, the mirror place.
  if (w == "居中"_gbk) return {f(W / 2 - x), 0};
  if (w == "偏中"_gbk) return {f((W / 2 - x) / 2), 0};
  if (w == "对称"_gbk) return {f(W - 2 * x), 0};
  // Halfway between the page middle and the mirror place: with W = 800 and x = 300 it is 400 +
  // (500 - 400) / 2 - 300 = 150, a centre of 450.
  if (w == "对称偏中"_gbk) return {f(W / 2 + ((W - x) - W / 2) / 2 - x), 0};
  // The words from here on do not depend on x: they shift by a twentieth or a quarter of the page.
  // Floor rounds towards the left and the top, so a width of 810 gives -41 to the left but 40 to
  // the right.
  if (w == "左一点"_gbk) return {f(-W / 20.0), 0};
  if (w == "右一点"_gbk) return {f(W / 20.0), 0};
  if (w == "左一些"_gbk) return {f(-W / 4.0), 0};
  if (w == "右一些"_gbk) return {f(W / 4.0), 0};
  if (w == "上一点"_gbk) return {0, f(-H / 20.0)};
  if (w == "下一点"_gbk) return {0, f(H / 20.0)};
  if (w == "上一些"_gbk) return {0, f(-H / 4.0)};
  if (w == "下一些"_gbk) return {0, f(H / 4.0)};
  // An unknown or empty word means no shift.
  return {0, 0};
}

AnsiString TXK::ReverseLines(std::string_view text) {
  const TStringList lines(text);
  AnsiString out;
  // Each line gets its own line end, the last one too, so the text can be joined with more lines.
  for (int i = lines.Count() - 1; i >= 0; --i) out += lines[i] + "\r\n";
  return out;
}

AnsiString TXK::AddTears(std::string_view text, std::string_view word) {
  const bool cry = word == "大哭"_gbk, tears = word == "流泪"_gbk;
  const TStringList lines(text);
  if (!cry && !tears) return AnsiString(text);
  // The levels go round over the face lines alone: the first four get 1, 4, 5 and 1, whatever
  // other lines stand between them.
  static constexpr int kLevels[] = {1, 4, 5};
  AnsiString out;
  int n = 0;
  for (const AnsiString& line : lines) {
    const size_t eq = line.find('=');
    // A face line without a value is copied unchanged and does not use up a level.
    const bool face = eq != AnsiString::npos && EqualsNoCase(line.substr(0, eq), "face") &&
                      eq + 1 < line.size();
    if (!face) {
      out += line + "\r\n";
      continue;
    }
    const AnsiString item = "Tears:" + IntToText(kLevels[n++ % 3]) + ";";
    AnsiString value = line.substr(eq + 1);
    // 流泪 takes the mouth out, 大哭 keeps it. The emptied part still leaves its semicolon:
    // "Eye:1;Mouth:2;" becomes "Eye:1;;" before the tears are added.
    if (tears) {
      AnsiString kept;
      size_t start = 0;
      while (start < value.size()) {
        size_t end = value.find(';', start);
        if (end == AnsiString::npos) end = value.size();
        const AnsiString part = value.substr(start, end - start);
        const bool mouth = EqualsNoCase(part.substr(0, part.find(':')), "Mouth");
        kept += (mouth ? AnsiString() : part) + ";";
        start = end + 1;
      }
      value = kept;
    }
    // The tears go directly behind the value, so for 大哭, where the value is not rebuilt, it has to
    // end in a semicolon itself.
    out += line.substr(0, eq + 1) + value + item + "\r\n";
  }
  return out;
}

bool TXK::SetRectPlaceholder(int width, int height) {
  // The tests come before the first change, so a false answer means that the group is untouched.
  if (width <= 0 || height <= 0) return false;
  TG* g = SelectedGroup();
  if (g == nullptr || g->UnitCount == 0 || g->Unit(0) == nullptr) return false;
  TU& u = *g->Unit(0);
  u.Po = {{0, 0}, {0, static_cast<double>(height)},
          {static_cast<double>(width), static_cast<double>(height)}, {static_cast<double>(width), 0}};
  u.Width = width;
  u.Height = height;
  // The file name and the loaded picture go together, so the group does not name a picture that it
  // no longer holds.
  g->graph_file.clear();
  g->Picture.reset();
  // The box is worked out after the new corners and sizes are in place.
  g->UpdateBox();
  run_.NeedsRedraw = true;
  return true;
}

void TXK::RestartFigureAction() {
  TG* g = SelectedGroup();
  if (g == nullptr || !IsFigure(*g)) return;
  // Only the progress is reset; the queued lines stay, so the same track plays from its beginning.
  g->mode_idx = 0;
  g->Runtime.action_index = -1;
  g->action_frames_played = 0;
  g->action_done = false;
}

// --- Acts ---------------------------------------------------------------------------------------

namespace {

void GiveAct(TG& g, std::string_view act, int value, bool reset_factor, QIODevice* store) {
  // A drawing mode would go on beside the new act. Emptying the word makes the group still, and
  // StepMode then plays the act alone.
  const AnsiString& m = g.mode_style;
  if (m == "绘画特效1"_gbk || m == "绘画特效2"_gbk || m == "动态绘画1"_gbk || m == "动态绘画2"_gbk)
    g.mode_style.clear();
  g.act_name.assign(act);
  g.act_value = value;
  // Starts the count again, so the act begins at its first step.
  g.mode_idx = 0;
  if (reset_factor) g.act_factor = 1.0;
  if (act == "爆炸"_gbk) {
    const AnsiString text = GetMaterialText("爆炸"_gbk);
    // Without explosion material the group keeps its own shapes and still gets the act word.
    if (!text.empty()) g.ReplaceKeepingPlace(text);
    // A group that was blinked out at this moment would otherwise explode unseen.
    g.G_Hide = false;
  } else if (act == "消失"_gbk) {
    g.Clear();
  } else if (act == "死亡"_gbk) {
    g.mode_style = "静止"_gbk;
    // Without its name the group no longer answers to calls that look for its family.
    g.GName.clear();
  }
  (void)store;
}

}  // namespace

TmyFun TXK::xk_act_m(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  if (a.Count() < 2) return {{}, XkWrongArgsText("xk_act_m")};
  // The arguments are the act, its value and an optional element name; without a name the selected
  // group is meant.
  const AnsiString act = a.Text(0), element = a.Text(2);
  const int value = a.Int(1);
  if (!element.empty()) xk_select("\"" + element + "\"");
  TG* first = SelectedGroup();
  const AnsiString name = !element.empty() ? element : (first ? first->GName : AnsiString());
  // A named element, or a selected one whose name has the dollar mark, stands for its whole
  // family: the act goes to the matching groups of every layer, not just to the selected one.
  if (!element.empty() || HasDollarMark(name)) {
    const AnsiString family = FamilyOf(name);
    for (int li = 0; li < Page->LayerCount; ++li) {
      TL& layer = *Page->Layer(li);
      for (int gi = 0; gi < layer.GroupCount; ++gi) {
        TG& g = *layer.Group(gi);
        if (!g.Deleted && EqualsNoCase(FamilyOf(g.GName), family))
          GiveAct(g, act, value, false, ResourceStream);
      }
    }
  } else if (first != nullptr) {
    // Only this single-group way sets act_factor back to 1; the members of a family keep theirs.
    GiveAct(*first, act, value, true, ResourceStream);
  }
  run_.NeedsRedraw = true;
  return {};
}

// --- Action tracks and expressions -----------------------------------------------------------

TmyFun TXK::SelectAction(std::string_view args) {
  // Kept before any test, so it holds the last call even when that call fails.
  LastActionText = AnsiString(args);
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  if (a.Count() < 2) return {{}, XkWrongArgsText("xk_act_select")};
  const AnsiString action = a.Text(0);
  // Inheriting means that the running track goes on untouched.
  if (action == "-继承-"_gbk) return {};
  if (action == "隐藏"_gbk) {
    // Hiding freezes the figure, and StepMotion then leaves it out. The next action or stop word
    // thaws it through place below.
    if (TG* g = FigureGroup()) g->frozen = true;
    return {};
  }
  const AnsiString mode = a.Text(5);
  // Shared by the stop and the play branch: the shift is worked out from the figure's present
  // bounds, the figure is thawed and its drawing order is emptied.
  const auto place = [&](TG& g) {
    const TRectD b = g.GetBounds();
    const TPoint d = PlaceWordOffset(a.Text(10), (b.left + b.right) / 2);
    g.paint_offset_x = d.x;
    g.paint_offset_y = d.y;
    g.frozen = false;
    g.draw_order.Clear();
  };
  if (IsStopWord(action) || action == "-清除前面动作-"_gbk) {
    TG* g = FigureGroup();
    if (g == nullptr) return {};
    place(*g);
    g->ApplyActionTrack(NoActionWord(), mode);
    g->GrowFrameCacheKey(args);
    return {};
  }
  AnsiString text = ReadNamedText(action, ".trk", PackageMode, GetTrackText);
  // Tested before the figure is looked up, so an empty track is reported even on a page without a
  // figure.
  if (Trim(text).empty()) return {{}, "函数xk_act_select没有内容"_gbk};
  TG* g = FigureGroup();
  if (g == nullptr) return {};
  const TRepeatCounts counts = RepeatWordToCounts(a.Text(1));
  const int k = counts.code;
  // Codes 2 and 3 write the repeats into the text itself: code 3 makes three copies, one after the
  // other.
  if (k == 2 || k == 3) {
    const AnsiString once = text;
    for (int i = 1; i < k; ++i) text += "\r\n" + once;
  }
  // The default track is appended before SlowTrack runs, so it is passed through the slowing
  // together with the action.
  if (k >= 1 && k <= 3) text += "\r\n" + DefaultSkeletonTrack(counts.count) + "\r\n";
  place(*g);
  text = TXK::SlowTrack(text, a.Text(4));
  g->GrowFrameCacheKey(args);
  g->mode_continue = "连续"_gbk;
  // Code 101 asks for a restart after a single pass. For codes 1 to 3 one pass is enough because
  // the copies are already in the text. Other codes take the count, and xk_body treats a count of
  // 0 as endless.
  if (k == 101) {
    g->action_restart = 1;
    g->action_repeats = 1;
  } else if (k >= 1 && k <= 3) {
    g->action_repeats = 1;
  } else {
    g->action_restart = 0;
    g->action_repeats = counts.count;
  }
  const AnsiString flip = a.Text(2) == "反向"_gbk ? "1" : "0";
  if (a.Text(3) == "反序"_gbk) text = ReverseLines(text);
  g->QueueActionTrack(text, mode, flip);
  // Scales arrive in percent: 100 gives 1.0.
  g->part_scale = a.Real(6) / 100;
  g->figure_scale = a.Real(7) / 100;
  g->frame_offset_x = a.Int(8);
  g->frame_offset_y = a.Int(9);
  run_.NeedsRedraw = true;
  // The script gets the number of frames of the action as text.
  return {IntToText(g->ActionFrameCount()), {}};
}

TmyFun TXK::SelectExpression(std::string_view args) {
  LastExpressionText = AnsiString(args);
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  if (a.Count() < 2) return {{}, XkWrongArgsText("xk_exp_select")};
  AnsiString expression = a.Text(0), repeat = a.Text(1);
  const AnsiString preset = a.Text(4), mode = a.Text(3);
  // A preset without an expression needs a track to be shown on, so the eye-rolling one is played
  // once.
  if (expression.empty() && !preset.empty()) {
    expression = "转眼珠"_gbk;
    repeat = "一次"_gbk;
  }
  if (expression == "-继承-"_gbk) return {};
  if (IsStopWord(expression) || expression == "-清除前面表情-"_gbk) {
    TG* g = FigureGroup();
    if (g == nullptr) return {};
    g->GrowFrameCacheKey(args);
    g->ApplyExpressionTrack(NoActionWord(), mode);
    g->speaking_expression = false;
    return {};
  }
  AnsiString text = ReadNamedText(expression, ".hap", PackageMode, GetExpressionText);
  if (Trim(text).empty()) return {{}, "函数xk_exp_select没有内容"_gbk};
  TG* g = FigureGroup();
  if (g == nullptr) return {};
  const size_t slash = expression.find_last_of("\\/");
  // Only the file name is searched for 说话, so a folder of that name does not make the figure
  // speak.
  const AnsiString leaf = slash == AnsiString::npos ? expression : expression.substr(slash + 1);
  g->speaking_expression = leaf.find("说话"_gbk) != AnsiString::npos;
  text = TXK::SlowTrack(text, a.Text(2));
  g->GrowFrameCacheKey(args);
  g->mode_continue = "连续"_gbk;
  g->expr_repeats = RepeatWordToCounts(repeat).count;
  g->SetExpressionPreset(preset);
  // The tears are added after the slowing, so their levels go round over the lines that are really
  // played.
  if (preset == "大哭"_gbk || preset == "流泪"_gbk) text = AddTears(text, preset);
  g->ApplyExpressionTrack(text, mode);
  run_.NeedsRedraw = true;
  return {IntToText(g->ActionFrameCount()), {}};
}

TmyFun TXK::SelectActionAndExpression(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  if (a.Count() < 7) return {{}, XkWrongArgsText("xk_act_exp_select")};
  const AnsiString kind = a.Text(8);
  // The kind word names what is added to the running tracks: 动作表情 both, 动作 the action, 表情 the
  // expression. What it does not name replaces the running track.
  const bool action_adds = kind == "动作表情"_gbk || kind == "动作"_gbk;
  const bool expression_adds = kind == "动作表情"_gbk || kind == "表情"_gbk;
  const AnsiString action_mode = action_adds ? "添加"_gbk : "替换"_gbk;
  const AnsiString expression_mode = expression_adds ? "添加"_gbk : "替换"_gbk;
  std::vector<AnsiString> persons;
  // The word for everybody is spread over the actor list only when that list has at least two
  // names.
  if (a.Text(0) == "_所有_"_gbk && ActorList.Count() >= 2)
    persons = ActorList.Lines();
  else
    persons.push_back(a.Text(0));
  const auto q = [](const AnsiString& s) { return "\"" + s + "\""; };
  // Each call overwrites it, so the answer belongs to the last call made: that of the last
  // person's expression when one is given.
  TmyFun last;
  for (const AnsiString& person : persons) {
    // An empty person keeps the present selection.
    if (!person.empty()) xk_select(q(person));
    // The list is built by position for SelectAction: flip and reverse stay empty, both scales are
    // 100, the two offsets are empty and the place word comes as argument 10.
    if (!a.Text(1).empty())
      last = SelectAction(q(a.Text(1)) + "," + q(a.Text(2)) + ",,," + q(a.Text(3)) + "," +
                          q(action_mode) + ",100,100,,," + q(a.Text(7)));
    // An empty expression skips the call, so the preset in argument 9 counts only together with an
    // expression.
    if (!a.Text(4).empty())
      last = SelectExpression(q(a.Text(4)) + "," + q(a.Text(5)) + "," + q(a.Text(6)) + "," +
                              q(expression_mode) + "," + q(a.Text(9)));
  }
  return last;
}

// --- Colours, touches, pictures ----------------------------------------------------------------

TmyFun TXK::SetPersonColour(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  if (a.Count() < 2) return {{}, XkWrongArgsText("xk_person_color")};
  if (!a.Text(0).empty()) xk_select("\"" + a.Text(0) + "\"");
  TG* g = FigureGroup();
  if (g == nullptr) return {};
  // The colour is stored as the text of its number; an empty word takes the colouring away.
  g->person_colour = a.Text(1).empty() ? AnsiString() : IntToText(ColorOfChineseName(a.Text(1)));
  g->person_colour_part = a.Text(2);
  run_.NeedsRedraw = true;
  return {};
}

TmyFun TXK::SetTouch(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  if (a.Count() < 4) return {{}, XkWrongArgsText("xk_touch_set")};
  xk_select("\"" + a.Text(0) + "\"");
  TG* g = SelectedGroup();
  if (g == nullptr) return {};
  g->bl_touch = true;
  // Marks the touch as one of the element itself; SetPersonTouch sets the same flag to true.
  g->bl_touch_person = false;
  g->touch_sc = a.Text(1);
  g->touch_deep = a.Text(2);
  g->touch_event = a.Text(3);
  g->touch_event_sc = a.Text(4);
  return {};
}

TmyFun TXK::SetPersonTouch(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  if (a.Count() < 7) return {{}, XkWrongArgsText("xk_person_touch_set")};
  if (!a.Text(0).empty()) xk_select("\"" + a.Text(0) + "\"");
  TG* g = FigureGroup();
  if (g == nullptr) return {};
  g->bl_touch = true;
  g->bl_touch_person = true;
  g->touch_sc = a.Text(1);
  g->touch_deep = a.Text(2);
  g->touch_event = a.Text(3);
  // From here the order differs from SetTouch: mode and speed come first, and touch_event_sc is
  // argument 6 instead of 4.
  g->touch_event_mode = a.Text(4);
  g->touch_event_speed = a.Text(5);
  g->touch_event_sc = a.Text(6);
  return {};
}

namespace {

// A larger number is a slower pace; an unknown or empty word gives the middle value, 5.
int PicturePace(std::string_view word) {
  if (word == "极高速"_gbk) return 1;
  if (word == "高速"_gbk) return 3;
  if (word == "低速"_gbk) return 7;
  if (word == "极低速"_gbk) return 9;
  return 5;
}

}  // namespace

TmyFun TXK::AddPicture(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  if (a.Count() < 2) return {{}, XkWrongArgsText("xk_add_graph")};
  TG* g = SelectedGroup();
  if (g == nullptr) return {};
  // The picture joins the list, but it is not loaded here and graph_file stays as it was.
  g->PictureList.Add(FindMaterialFile(a.Text(0)));
  g->SlideInterval = PicturePace(a.Text(1));
  // An empty mode counts as still in StepMotion, so the group stops moving.
  g->mode_style.clear();
  run_.NeedsRedraw = true;
  return {};
}

TmyFun TXK::ShowPicture(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  if (a.Count() < 2) return {{}, XkWrongArgsText("xk_add_graph")};
  TG* g = SelectedGroup();
  if (g == nullptr) return {};
  // Unlike AddPicture this changes the group's own picture at once and leaves PictureList alone.
  g->graph_file = FindMaterialFile(a.Text(0));
  // A group without a picture gets one, so the file is shown either way.
  if (!g->Picture) g->Picture = std::make_unique<TPngImage>();
  LoadImageAsPng(*g->Picture, g->graph_file);
  g->mode_style.clear();
  // The second argument is read as the sibling's speed word.
  if (!a.Text(1).empty()) g->SlideInterval = PicturePace(a.Text(1));
  run_.NeedsRedraw = true;
  return {};
}

// --- Body places and the action frame -------------------------------------------------------

TmyFun TXK::xk_body_cursor(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  TG* g = SelectedGroup();
  TU* u = g != nullptr ? FigureShape(*g) : nullptr;
  if (u == nullptr) return {};
  const AnsiString w = TrimUnquoteArg(args);
  const auto joint = [u](int j) {
    // A joint that the figure lacks counts as (0, 0), so the target then falls on the figure's
    // Left and Top.
    return j >= 0 && j < static_cast<int>(u->Po.size()) ? u->Po[static_cast<size_t>(j)] : TPointD{0, 0};
  };
  const auto mid = [&](int a, int b) {
    const TPointD p = joint(a), q = joint(b);
    return TPointD{(p.x + q.x) / 2, (p.y + q.y) / 2};
  };
  const auto set = [&](TPointD p) {
    // Joints and part bounds are measured from the figure's own corner, so Left and Top are added
    // to get the place on the page.
    TargetX = static_cast<int>(std::floor(u->Left + p.x));
    TargetY = static_cast<int>(std::floor(u->Top + p.y));
  };
  // The target is the middle of the two joints; a pair such as {2, 2} stands for that joint
  // itself. The words are UTF-8 here and are turned into GBK for the comparison with the argument.
  static const std::pair<const char*, std::pair<int, int>> kJoints[] = {
      {"右手", {3, 4}},   {"左手", {7, 8}},   {"右肘", {2, 2}}, {"左肘", {6, 6}},
      {"右脚", {13, 14}}, {"左脚", {17, 18}}, {"右膝", {12, 12}}, {"左膝", {16, 16}},
      {"右肩", {1, 1}},   {"左肩", {5, 5}},   {"胸部", {0, 0}}, {"肚子", {9, 9}},
  };
  for (const auto& [word, j] : kJoints) {
    if (w != platform::Utf8ToGbk(word)) continue;
    set(mid(j.first, j.second));
    return {};
  }
  static const std::pair<const char*, const char*> kHeadParts[] = {
      {"左眼", "Eye_L"}, {"右眼", "Eye_R"}, {"鼻子", "NOSE"}, {"嘴巴", "Mouth"}, {"头发", "Hair"}};
  const int head = u->HeadBoneIndex();
  // Reached only for words that are not in the joint table, so a figure without a head can still
  // give its limbs.
  if (head < 0 || head >= static_cast<int>(u->bones.size())) return {};
  for (const auto& [word, part] : kHeadParts) {
    if (w != platform::Utf8ToGbk(word)) continue;
    const TRectD b = u->bones[static_cast<size_t>(head)]->PartBoundsByName(part);
    set({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
    return {};
  }
  // An unknown word leaves TargetX and TargetY as they were.
  return {};
}

TmyFun TXK::xk_body(std::string_view) {
  if (!HasCurrentLayer()) return {};
  TG* g = SelectedGroup();
  if (g == nullptr) return {};
  int i = g->mode_idx;
  const int n = g->ActionFrameCount();
  if (n > 0) {
    // With 12 frames a count of 14 gives frame 2 on an endless action and 0 on a counted one.
    // Without frames the plain count is returned.
    if (g->action_repeats == 0) i %= n;
    else if (i >= n) i = 0;
  }
  return {IntToText(i), {}};
}

}  // namespace hlxk
