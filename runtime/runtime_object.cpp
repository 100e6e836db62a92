// The runtime object: construction, the reset before a run, the argument
// text, names and selection, and the table behind Call.
#include "foundation/program_switches.h"
#include "runtime/runtime_object.h"

#include <QImage>

#include <algorithm>
#include <array>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/caches.h"
#include "foundation/material_lookup.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "runtime/runtime_state.h"

namespace hlxk {

using namespace hlxk::literals;

// --- Argument text ---------------------------------------------------------------

TXKArgs::TXKArgs(std::string_view text) { SplitCommaQuoted(text, items_); }

// An index past the last argument gives empty text, so operations can read optional arguments
// without checking the count first. SetMotionMode relies on this when it reads arguments 3 and 4
// of a call that has three. Raw hands the piece over as it was split, while Text, and through it
// Int and Real, trims and unquotes it.
AnsiString TXKArgs::Raw(int i) const { return Has(i) ? items_[i] : AnsiString(); }
AnsiString TXKArgs::Text(int i) const { return Has(i) ? TrimUnquoteArg(items_[i]) : AnsiString(); }
int TXKArgs::Int(int i) const { return TextToInt(Text(i)); }
double TXKArgs::Real(int i) const { return TextToReal(Text(i)); }

// --- Error texts ---------------------------------------------------------------------

AnsiString XkWrongArgsText(std::string_view name) {
  // The name stands between two GBK pieces, so "xk_mode" gives "函数xk_mode参数不对". Methods that check
  // their own count use this same text, which keeps their answer equal to the one from Call.
  return "函数"_gbk + AnsiString(name) + "参数不对"_gbk;
}
AnsiString XkRunErrorText(std::string_view name) {
  return "函数"_gbk + AnsiString(name) + "运行错误"_gbk;
}
AnsiString XkUnknownText(std::string_view name) {
  return "函数"_gbk + AnsiString(name) + "不存在"_gbk;
}
AnsiString XkTooDeepText() { return "运行嵌套太深，已停止。"_gbk; }

// --- Construction and reset ----------------------------------------------------------

namespace {

// The built-in default actions, in their order; the walking and running
// ones repeat continuously, every other once.
constexpr std::array<const char*, 61> kDefaultActions = {
    "再见", "前后甩手", "叉腰", "双手垂在胸", "右手侧面指示", "左手侧面指示", "哭", "打拍子",
    "打招呼", "抱头", "抱手", "抱拳", "拍胸竖三指", "拍胸竖拇指", "挠头", "挥手", "捂胸",
    "捂胸1", "捂胸2", "掏心窝子", "摆头", "敬礼", "来吧", "欢呼", "欢呼1", "正面走", "正面跑",
    "正面走-握拳", "正面走-抬手", "正面走-抱手", "站立-抬左手", "站立-抬右手", "站立-抱手",
    "站立-插手", "站立-绞腿", "耸肩", "胸前摇手1", "胸前摇手2", "胸前摇手3", "胸前摇手4",
    "解说双手在胸", "讲解", "讲解左手", "讲解右手", "讲课1", "讲课2", "讲课3", "讲课4", "鞠躬",
    "飞吻", "鼓掌1", "鼓掌2", "张开双臂", "踱步左", "踱步右", "伸左手", "伸右手", "抬手", "鼓劲",
    "搂抱", "拥抱"};

// The comparison is of whole names in GBK, so the caller converts the table's entry first.
// "正面走-抱手" repeats, but "抱手" does not.
bool RepeatsContinuously(std::string_view action) {
  return action == "正面走"_gbk || action == "正面跑"_gbk || action == "正面走-握拳"_gbk ||
         action == "正面走-抬手"_gbk || action == "正面走-抱手"_gbk;
}

}  // namespace

// A null clock or random source stands for the platform's own. The clock has to be in place before
// the body runs, because ResetForRun reads its tick count.
TXK::TXK(TRunContext& run, TP* page, int paper_width, int paper_height,
         platform::ClockSource* clock, platform::RandomSource* random)
    : PaperWidth(paper_width),
      PaperHeight(paper_height),
      run_(run),
      clock_(clock ? clock : &platform::Clock()),
      random_(random ? random : &platform::Random()) {
  PointerCharacter = "小明"_gbk;
  // The names are created before their list is registered, as the registered pointer refers to the
  // list that run_ holds. The destructor undoes both steps in reverse.
  run_.CreateMissingHandNames();
  SetMissingHandList(run_.MissingHandNames());
  for (const char* action : kDefaultActions) {
    const AnsiString a = platform::Utf8ToGbk(action);
    // Each entry has five comma-separated fields, the last three blank, as in "挥手,一次,,,".
    // ResetForRun leaves this list alone, so it is filled once for the life of the object.
    DefaultActions.Add(a + "," + (RepeatsContinuously(a) ? "连续"_gbk : "一次"_gbk) + ",,,");
  }
  // The empty file name keeps this first reset from choosing a frame cache folder; a later reset
  // that names the program file can still do so.
  ResetForRun({});
  Page = page;
}

TXK::~TXK() {
  // The registration is withdrawn only while it still points at this run's list, since another
  // object may have registered its own in the meantime. It must happen before the names are freed,
  // or the registered pointer would refer to freed memory.
  if (MissingHandList() == run_.MissingHandNames()) SetMissingHandList(nullptr);
  run_.FreeMissingHandNames();
}

// Puts the state of a run back to its starting values, so that nothing an earlier run set leaks
// into the next. The page, the paper size, the default actions, BackBuffer and PrintLines are
// kept. A new field that a script can change during a run needs a line here. call_depth_ is left
// alone too: Call raises and lowers it in pairs, and zeroing it within a call would unbalance the
// count.
void TXK::ResetForRun(std::string_view source_file) {
  // The frame cache of runs that keep one: the program file's cache folder,
  // set once and kept; a folder made anew has no frames for its index.
  if (FrameCacheMode && FrameCacheDir.empty() && !source_file.empty())
    FrameCacheDir = WorkFolderForFile(source_file, false);
  if (!FrameCacheDir.empty() && !platform::DirectoryExists(FrameCacheDir)) {
    platform::ForceDirectories(FrameCacheDir);
    FrameCacheIndex.Clear();
  }
  // Taken after the folder check above, so the count belongs to the cache this run is going to
  // use.
  CachedFrames = CachedFrameCount();
  MissingFilesText.clear();
  ActorList.Clear();
  // A countdown of an earlier run does not go on.
  CountdownSeconds = 0;
  CountdownAction.clear();
  CountdownTag = 0;
  CountdownRunning = false;
  Prepared = VideoPlaced = PicturePlaced = BkPaused = DebugInfo = TraceMode = false;
  DebugText.clear();
  run_.ResetForRun();
  ResetDrawingHandForRun(run_);
  SoundAccounted = false;
  BkColor = 0xFFFFFF;
  BkPlacement.clear();
  BkEffect.clear();
  BkSpeed.clear();
  BkPicX = BkPicY = 0;
  // Zoom factors start at 1.0, the neutral value of a multiplication, while offsets and positions
  // start at 0.
  BkZoom = BkZoomDir = 1.0;
  BkSoundSeconds = 0;
  StepCounter = FrameDebt = 0;
  // A motion still waiting from the last run would otherwise be applied to whatever is selected in
  // this one.
  PendingTrackMotion = false;
  LastMoveDX = LastMoveDY = 0;
  FillColor = PenColor = 0;
  LabelFont = "黑体"_gbk;
  LabelFontSize = 50;
  TimedSubtitle.clear();
  TimedSubtitles.Clear();
  CaptionFrames = 0;
  CaptionRevealPos = -1;
  CaptionFrameCount = 0;
  CaptionText.clear();
  CaptionLines.Clear();
  CaptionFont = NarrationFont = "黑体"_gbk;
  CaptionFontSize = NarrationFontSize = 24;
  CaptionColor = NarrationColor = 0xFFFFFF;
  CaptionOutline = 0;
  CaptionStyle.clear();
  CaptionFill.clear();
  NarrationPlaceH.clear();
  NarrationPlaceV.clear();
  NarrationLines.Clear();
  NarrationA = 1;
  NarrationB = 3;
  NarrationC = NarrationD = 0;
  NarrationHidden = false;
  PicSayQueue.Clear();
  PicSayIndex = -1;
  PicSayDone = false;
  SpeakerDisplay.clear();
  CurrentSpeaker.clear();
  HiddenSpeaker.clear();
  PendingSpeech.clear();
  DefaultSubtitle.clear();
  SubtitleStartFrame = SubtitleDuration = SubtitleEnd = SpeechEndFrame = SubtitleInSeconds = 0;
  SubtitleIndex = -1;
  // xk_trk shifts each track by these offsets, so values left over from an earlier run would
  // displace every track the new one sets.
  BlockOffsetX = BlockOffsetY = 0;
  SizeFactor = 1.0;
  // One reading of the clock serves both start times, so the two cannot differ by a tick. It comes
  // after run_.ResetForRun, which therefore cannot overwrite the recorded start.
  StartTick = clock_->TickCount();
  run_.RecordStartTick = StartTick;
  LineWidth = 1;
  // With the text empty, xk_copy_to_trk does nothing until xk_trk has given a track in this run.
  TrackText.clear();
  TrackPoints.clear();
  PlaceAtTarget = false;
  cap_noted_ = false;
  // Lets NoteRunTooDeep show its message once more in the new run.
  depth_noted_ = false;
}

TStringList& TXK::EnsurePrintLines() {
  // A list set from outside is used as it is and is not owned here. Without one, PrintLines points
  // at the object's own member from now on, so the pointer must not be used after this object is
  // gone.
  if (PrintLines == nullptr) PrintLines = &own_print_lines_;
  return *PrintLines;
}

void TXK::AddDebugLine(std::string_view text) {
  // Each line is closed by CR LF, also the last, so lines can be appended without looking at what
  // is there. The text grows until ResetForRun clears it.
  DebugText += text;
  DebugText += "\r\n";
}

platform::TBitmap& TXK::Frame() {
  // A back buffer set from outside takes precedence, whatever its size, and stays the property of
  // whoever set it.
  if (BackBuffer != nullptr) return *BackBuffer;
  // The object's own bitmap is made on first use and made again when the paper size has changed. A
  // reference from an earlier call is invalid after that, so ask for the frame again rather than
  // keep it. The lower bound of 1 prevents a bitmap without width or height.
  if (!own_frame_ || own_frame_->Width() != PaperWidth || own_frame_->Height() != PaperHeight)
    own_frame_ = std::make_unique<platform::TBitmap>(std::max(1, PaperWidth),
                                                     std::max(1, PaperHeight));
  return *own_frame_;
}

std::unique_ptr<TP> PrivatePageCopy(TP& page) {
  // The copy is made by way of text: the page writes itself out and a new page parses the result.
  // Changes to the layers of the copy therefore do not reach the original, and what the page text
  // does not carry is not copied.
  auto copy = std::make_unique<TP>();
  copy->RawText = page.GetText(true);
  // The P and PEnd lines belong to the document's writer, not to the body.
  constexpr std::string_view kHead = "P\r\n";
  constexpr std::string_view kTail = "PEnd\r\n";
  std::string_view body = copy->RawText;
  if (body.substr(0, kHead.size()) == kHead) body.remove_prefix(kHead.size());
  // The length is checked first because the subtraction is unsigned and would wrap on a shorter
  // text. With both markers removed, "P\r\nabc\r\nPEnd\r\n" leaves "abc\r\n".
  if (body.size() >= kTail.size() && body.substr(body.size() - kTail.size()) == kTail)
    body.remove_suffix(kTail.size());
  // body still looks into RawText, so its characters are copied to a new string before RawText is
  // replaced.
  copy->RawText = AnsiString(body);
  copy->ParseRawText();
  // Even an empty page ends up with a layer and a current index that is not negative, because most
  // operations do nothing without a current layer. The index is looked at after AddLayer, which
  // may have set it.
  if (copy->LayerCount == 0) copy->AddLayer();
  if (copy->CurrentLayer < 0) copy->CurrentLayer = 0;
  return copy;
}

// --- Names and selection ---------------------------------------------------------------

bool TXK::HasCurrentLayer() const { return Page != nullptr && Page->Current() != nullptr; }

AnsiString TXK::FamilyOf(std::string_view name) {
  // "小明$1" gives "小明"; a name without a dollar sign is its own family, and one that begins with it
  // gives empty text.
  const size_t dollar = name.find('$');
  return AnsiString(dollar == std::string_view::npos ? name : name.substr(0, dollar));
}

// The page answers with a layer index and a group index, which are turned into a pointer here.
// Null means there is no page, or no layer or group for these indices, so callers have to check
// it.
TG* TXK::SelectedGroup() {
  if (Page == nullptr) return nullptr;
  const auto [layer, group] = Page->FirstSelectedGroup();
  TL* l = Page->Layer(layer);
  return l != nullptr ? l->Group(group) : nullptr;
}

AnsiString TXK::SelectedName() {
  // Empty text can mean that nothing is selected or that the selected group has no name. Callers
  // such as SetMotionMode treat both alike.
  TG* g = SelectedGroup();
  return g != nullptr ? g->GName : AnsiString();
}

AnsiString TXK::RandomDefaultAction() {
  // The check comes first so that the random source is not asked to choose from zero entries. The
  // result is the whole entry, such as "挥手,一次,,,", and not the bare action name.
  if (DefaultActions.Empty()) return {};
  return DefaultActions[random_->Random(DefaultActions.Count())];
}

TmyFun TXK::xk_select(std::string_view args) {
  TmyFun r;
  if (Page == nullptr) return r;
  // The old selection goes before the arguments are looked at, so a wrong count or an unknown name
  // leaves nothing selected and gives an empty answer. A script can tell the outcomes apart: "2"
  // for a member of a family, "1" for a plain name.
  Page->DeselectAll();
  const TXKArgs a(args);
  if (a.Count() != 1) return r;
  const AnsiString name = a.Text(0);
  if (HasDollarMark(name)) {
    if (Page->SelectFamilyMember(name, {})) r.Value = "2";
  } else if (Page->SelectByName(name, {})) {
    r.Value = "1";
  }
  if (!r.Value.empty()) run_.NeedsRedraw = true;
  return r;
}

// Neither size needs a page or a layer, so both can be asked while the page is still missing.
TmyFun TXK::xk_w(std::string_view) { return {IntToText(PaperWidth), {}}; }
TmyFun TXK::xk_h(std::string_view) { return {IntToText(PaperHeight), {}}; }

TmyFun TXK::xk_select_all(std::string_view) {
  if (HasCurrentLayer()) {
    if (TL* layer = Page->Current()) layer->SelectAll();
    run_.NeedsRedraw = true;
  }
  return {};
}

TmyFun TXK::xk_select_clear(std::string_view) {
  if (HasCurrentLayer()) {
    Page->DeselectAll();
    run_.NeedsRedraw = true;
  }
  return {};
}

// --- Call --------------------------------------------------------------------------------

namespace {

using TPlain = TmyFun (TXK::*)(std::string_view);
using TWithFolder = TmyFun (TXK::*)(std::string_view, std::string_view);

// How many arguments an operation takes (an empty argument text is one
// empty argument): from min to max (max < 0: no upper bound), or any number
// when the operation reads the whole text or nothing.  A call with another
// count does nothing and answers "函数<name>参数不对", with the family's
// name or its own text where the family shares one.
struct TArgCount {
  // The default pair of 0 and -1 accepts any count, and WrongCountText recognises it without
  // splitting the arguments. If both errorText and errorName are given, errorText wins.
  int min = 0;
  int max = -1;
  const char* errorName = nullptr;  // the name in the text instead of the operation's
  const char* errorText = nullptr;  // the whole text instead of the usual one
};

constexpr TArgCount Any() { return {}; }
constexpr TArgCount Exactly(int n) { return {n, n}; }
constexpr TArgCount One() { return Exactly(1); }
constexpr TArgCount Span(int min, int max) { return {min, max}; }
constexpr TArgCount AtLeast(int n) { return {n, -1}; }
// The edge moves all speak as xk_move_xy.
constexpr TArgCount Edge(int min, int max) { return {min, max, "xk_move_xy"}; }
// The shape family of xk_draw_rect ... xk_draw_trap has one text for all.
constexpr TArgCount Shape() { return {4, -1, nullptr, "函数参数不对"}; }

// Each row fills exactly one of the two method pointers. Call tries plain and otherwise uses
// with_folder without a further test, so a row with neither would call through a null pointer. The
// second form is for methods that also need the folder handed to Call.
struct TOperation {
  const char* name;
  TPlain plain;
  TWithFolder with_folder;
  TArgCount count;
};

// An operation can be called from a script once it has a row here; IsOperation and Call both read
// this table. Two names may share a method, as xk_draw and paint do, or xk_move_to and xk_drag_to.
// The counts are checked before the method runs, so they must leave room for every optional
// argument it reads: xk_mode takes up to 7 because SetMotionMode reads index 6. An empty argument
// text counts as one, so One() lets it through and the method has to cope with it.
constexpr TOperation kOperations[] = {
    {"xk_select", &TXK::xk_select, nullptr, Any()},
    {"xk_exists", &TXK::xk_exists, nullptr, One()},
    {"xk_w", &TXK::xk_w, nullptr, Any()},
    {"xk_h", &TXK::xk_h, nullptr, Any()},
    {"xk_select_all", &TXK::xk_select_all, nullptr, Any()},
    {"xk_select_clear", &TXK::xk_select_clear, nullptr, Any()},
    {"xk_load", nullptr, &TXK::LoadMaterial, Span(1, 2)},
    {"xk_load_file", nullptr, &TXK::LoadMaterialFile, Span(1, 2)},
    {"xk_load_all", nullptr, &TXK::xk_load_all, One()},
    {"xk_load_file_all", nullptr, &TXK::xk_load_file_all, Span(1, 2)},
    {"xk_rename", &TXK::xk_rename, nullptr, One()},
    {"xk_show", &TXK::xk_show, nullptr, Exactly(2)},
    {"xk_del", &TXK::xk_del, nullptr, Any()},
    {"xk_mode", &TXK::SetMotionMode, nullptr, Span(3, 7)},
    {"xk_layer_mode", &TXK::xk_layer_mode, nullptr, Span(3, 4)},
    {"xk_layer_bk", &TXK::xk_layer_bk, nullptr, One()},
    {"xk_trk", &TXK::xk_trk, nullptr, Any()},
    {"xk_trk_move", &TXK::xk_trk_move, nullptr, Exactly(2)},
    {"xk_move_rect", &TXK::xk_move_rect, nullptr, Exactly(4)},
    {"xk_copy_to_trk", &TXK::xk_copy_to_trk, nullptr, Any()},
    {"xk_run_one", &TXK::xk_run_one, nullptr, Any()},
    {"xk_draw", &TXK::xk_draw, nullptr, Any()},
    {"paint", &TXK::xk_draw, nullptr, Any()},
    {"delay", &TXK::delay, nullptr, One()},
    {"xk_speak", &TXK::xk_speak, nullptr, Span(1, 2)},
    {"xk_voice", &TXK::xk_voice, nullptr, One()},
    {"xk_playsound", &TXK::xk_playsound, nullptr, Span(1, 8)},
    {"xk_playsound_bk", &TXK::xk_playsound_bk, nullptr, Span(1, 2)},
    {"xk_run", &TXK::xk_run, nullptr, Span(1, 9)},
    {"xk_delay_time", &TXK::xk_delay_time, nullptr, One()},
    {"xk_layer_clear", &TXK::xk_layer_clear, nullptr, Any()},
    {"xk_layer_insert", &TXK::xk_layer_insert, nullptr, Any()},
    {"xk_layer_copy", &TXK::xk_layer_copy, nullptr, Exactly(2)},
    {"xk_layer_no", &TXK::xk_layer_no, nullptr, Any()},
    {"xk_layer_merge", &TXK::xk_layer_merge, nullptr, Any()},
    {"xk_layer_top", &TXK::xk_layer_top, nullptr, One()},
    {"xk_layer_bottom", &TXK::xk_layer_bottom, nullptr, One()},
    {"xk_layer_get", &TXK::xk_layer_get, nullptr, Any()},
    {"xk_layer_put", &TXK::xk_layer_put, nullptr, Any()},
    {"xk_layer_show", &TXK::xk_layer_show, nullptr, Span(1, 2)},
    {"xk_layer_tr", &TXK::xk_layer_tr, nullptr, One()},
    {"xk_layer_move", &TXK::xk_layer_move, nullptr, Exactly(2)},
    {"xk_layer_zoom", &TXK::xk_layer_zoom, nullptr, One()},
    {"xk_layer_rotate", &TXK::xk_layer_rotate, nullptr, One()},
    {"xk_layer_light", &TXK::xk_layer_light, nullptr, One()},
    {"xk_layer_rand_move", &TXK::xk_layer_rand_move, nullptr, Exactly(2)},
    {"xk_layer_rand_zoom", &TXK::xk_layer_rand_zoom, nullptr, One()},
    {"xk_layer_rand_rotate", &TXK::xk_layer_rand_rotate, nullptr, One()},
    {"xk_layer_view", &TXK::xk_layer_view, nullptr, One()},
    {"xk_layer_wh", &TXK::xk_layer_wh, nullptr, Exactly(2)},
    {"xk_layer_layout", &TXK::xk_layer_layout, nullptr, One()},
    {"xk_new", &TXK::xk_new, nullptr, Any()},
    {"xk_new_b", &TXK::xk_new_b, nullptr, Any()},
    {"xk_color", &TXK::xk_color, nullptr, Any()},
    {"xk_bcolor", &TXK::xk_bcolor, nullptr, Any()},
    {"xk_bkcolor", &TXK::xk_bkcolor, nullptr, Any()},
    {"xk_draw_line", &TXK::xk_draw_line, nullptr, Any()},
    {"xk_draw_circle", &TXK::xk_draw_circle, nullptr, Span(4, 5)},
    {"xk_draw_pie", &TXK::xk_draw_pie, nullptr, Span(6, 7)},
    {"xk_draw_poly", &TXK::xk_draw_poly, nullptr, Any()},
    {"xk_draw_rect", &TXK::xk_draw_rect, nullptr, Shape()},
    {"xk_draw_ang", &TXK::xk_draw_ang, nullptr, Shape()},
    {"xk_draw_dia", &TXK::xk_draw_dia, nullptr, Shape()},
    {"xk_draw_para", &TXK::xk_draw_para, nullptr, Shape()},
    {"xk_draw_hex", &TXK::xk_draw_hex, nullptr, Shape()},
    {"xk_draw_trap", &TXK::xk_draw_trap, nullptr, Shape()},
    {"xk_draw_trk", &TXK::xk_draw_trk, nullptr, One()},
    {"xk_border", &TXK::xk_border, nullptr, One()},
    {"xk_gradual_size", &TXK::xk_gradual_size, nullptr, One()},
    {"xk_d_size", &TXK::xk_d_size, nullptr, One()},
    {"xk_d", &TXK::xk_d, nullptr, One()},
    {"xk_select_color", &TXK::xk_select_color, nullptr, Any()},
    {"xk_select_bcolor", &TXK::xk_select_bcolor, nullptr, Any()},
    {"xk_color_replace", &TXK::xk_color_replace, nullptr, Any()},
    {"xk_light", &TXK::xk_light, nullptr, One()},
    {"xk_color_change", &TXK::xk_color_change, nullptr, One()},
    {"xk_bk", &TXK::xk_bk, nullptr, Any()},
    {"xk_read_file", &TXK::xk_read_file, nullptr, One()},
    {"xk_read_jpg", &TXK::xk_read_jpg, nullptr, One()},
    {"xk_text_set", &TXK::xk_text_set, nullptr, Exactly(3)},
    {"xk_text", &TXK::xk_text, nullptr, Exactly(3)},
    {"xk_text_l", &TXK::xk_text_l, nullptr, Exactly(3)},
    {"xk_text_r", &TXK::xk_text_r, nullptr, Exactly(3)},
    {"xk_png_say", &TXK::xk_png_say, nullptr, AtLeast(6)},
    {"xk_act_m", &TXK::xk_act_m, nullptr, AtLeast(2)},
    {"xk_act_select", &TXK::SelectAction, nullptr, AtLeast(2)},
    {"xk_exp_select", &TXK::SelectExpression, nullptr, AtLeast(2)},
    {"xk_act_exp_select", &TXK::SelectActionAndExpression, nullptr, AtLeast(7)},
    {"xk_person_color", &TXK::SetPersonColour, nullptr, AtLeast(2)},
    {"xk_touch_set", &TXK::SetTouch, nullptr, AtLeast(4)},
    {"xk_person_touch_set", &TXK::SetPersonTouch, nullptr, AtLeast(7)},
    {"xk_add_graph", &TXK::AddPicture, nullptr, AtLeast(2)},
    {"xk_body_cursor", &TXK::xk_body_cursor, nullptr, Any()},
    {"xk_body", &TXK::xk_body, nullptr, Any()},
    {"xk_zoom", &TXK::xk_zoom, nullptr, One()},
    {"xk_zoom_def", &TXK::xk_zoom_def, nullptr, Span(1, 2)},
    {"xk_zoom_def_w", &TXK::xk_zoom_def_w, nullptr, One()},
    {"xk_zoom_def_h", &TXK::xk_zoom_def_h, nullptr, One()},
    {"xk_expand", &TXK::xk_expand, nullptr, Exactly(2)},
    {"xk_rotate", &TXK::xk_rotate, nullptr, Any()},
    {"xk_rotate_h", &TXK::xk_rotate_h, nullptr, Any()},
    {"xk_rotate_v", &TXK::xk_rotate_v, nullptr, Any()},
    {"xk_move", &TXK::xk_move, nullptr, Exactly(2)},
    {"xk_move_to", &TXK::xk_move_to, nullptr, Exactly(2)},
    {"xk_drag_to", &TXK::xk_move_to, nullptr, Exactly(2)},
    {"xk_move_xy", &TXK::xk_move_xy, nullptr, Edge(2, 2)},
    {"xk_move_x", &TXK::xk_move_x, nullptr, Edge(0, 1)},
    {"xk_move_y", &TXK::xk_move_y, nullptr, Edge(0, 1)},
    {"xk_move_xr", &TXK::xk_move_xr, nullptr, Edge(0, 1)},
    {"xk_move_yd", &TXK::xk_move_yd, nullptr, Edge(0, 1)},
    {"xk_select_x", &TXK::xk_select_x, nullptr, Any()},
    {"xk_select_y", &TXK::xk_select_y, nullptr, Any()},
    {"xk_select_w", &TXK::xk_select_w, nullptr, Any()},
    {"xk_select_h", &TXK::xk_select_h, nullptr, Any()},
    {"xk_select_cx", &TXK::xk_select_cx, nullptr, Any()},
    {"xk_select_cy", &TXK::xk_select_cy, nullptr, Any()},
    {"xk_select_xr", &TXK::xk_select_xr, nullptr, Any()},
    {"xk_select_yd", &TXK::xk_select_yd, nullptr, Any()},
    {"xk_cursor", &TXK::xk_cursor, nullptr, Span(2, 3)},
    {"xk_cursor_dxy", &TXK::xk_cursor_dxy, nullptr, Exactly(2)},
    {"xk_move_to_cursor", &TXK::xk_move_to_cursor, nullptr, Span(0, 3)},
    {"xk_move_arc", &TXK::xk_move_arc, nullptr, Exactly(4)},
    {"xk_sc_po", &TXK::xk_sc_po, nullptr, Exactly(3)},
    {"xk_move_bind", &TXK::xk_move_bind, nullptr, Span(1, 9)},
    {"xk_touch", &TXK::xk_touch, nullptr, AtLeast(2)},
    {"xk_touch_show", &TXK::xk_touch_show, nullptr, Any()},
    {"xk_touch_hide", &TXK::xk_touch_hide, nullptr, Any()},
    {"xk_touch_if", &TXK::xk_touch_if, nullptr, Any()},
    {"xk_timer", &TXK::xk_timer, nullptr, Span(1, 3)},
    {"xk_timer_run", &TXK::xk_timer_run, nullptr, One()},
    {"xk_score", &TXK::xk_score, nullptr, One()},
    {"xk_score_v", &TXK::xk_score_v, nullptr, One()},
    {"xk_button", &TXK::xk_button, nullptr, AtLeast(4)},
    {"xk_grey_box", &TXK::AddGreyBox, nullptr, Any()},
    {"xk_set_value", &TXK::xk_set_value, nullptr, Span(1, 2)},
    {"xk_get_value", &TXK::xk_get_value, nullptr, Any()},
    {"xk_state", &TXK::xk_state, nullptr, One()},
    {"xk_hide_act", &TXK::xk_hide_act, nullptr, One()},
    {"xk_dialog", &TXK::xk_dialog, nullptr, Any()},
    {"xk_restart", &TXK::xk_restart, nullptr, Any()},
    {"xk_copy", &TXK::xk_copy, nullptr, Exactly(2)},
    {"xk_copys", &TXK::xk_copys, nullptr, Exactly(2)},
    {"xk_put_layer", &TXK::xk_put_layer, nullptr, Span(1, 2)},
    {"xk_body_put", &TXK::xk_body_put, nullptr, Exactly(3)},
    {"xk_body_get", &TXK::xk_body_get, nullptr, Exactly(2)},
    {"xk_body_place", &TXK::xk_body_place, nullptr, Exactly(2)},
    {"xk_shadow", &TXK::xk_shadow, nullptr, Any()},
    {"xk_load_to", &TXK::xk_load_to, nullptr, Span(5, 6)},
    {"xk_load_file_to", nullptr, &TXK::xk_load_file_to, Span(5, 6)},
    {"xk_put", &TXK::xk_put, nullptr, Any()},
    {"xk_put_to", &TXK::xk_put_to, nullptr, Any()},
    {"xk_mouse_select", &TXK::xk_mouse_select, nullptr, Span(2, 4)},
    {"xk_mouse_in", &TXK::xk_mouse_in, nullptr, Exactly(2)},
    {"xk_select_show", &TXK::xk_select_show, nullptr, Exactly(2)},
    {"xk_select_move", &TXK::xk_select_move, nullptr, Exactly(3)},
    {"xk_select_move_to", &TXK::xk_select_move_to, nullptr, Exactly(3)},
    {"xk_dis", &TXK::xk_dis, nullptr, Exactly(2)},
    {"xk_text_put", &TXK::xk_text_put, nullptr, Exactly(2)},
    {"xk_showing", &TXK::xk_showing, nullptr, One()},
};

// Upper and lower case are treated alike, so "XK_Load" finds xk_load. The search stops at the
// first match, which means a second row of the same name would not be reached. The pointer refers
// to the constant table and stays valid.
const TOperation* FindOperation(std::string_view name) {
  for (const TOperation& op : kOperations)
    if (EqualsNoCase(op.name, name)) return &op;
  return nullptr;
}

// The error text of a call whose argument count the operation does not
// take; empty when it takes it.
AnsiString WrongCountText(const TOperation& op, std::string_view args) {
  const TArgCount& c = op.count;
  // Operations that take any count leave here before the text is split.
  if (c.min == 0 && c.max < 0) return {};
  const int n = TXKArgs(args).Count();
  // For example, xk_load takes one or two arguments, so "a,b,c" with three is refused, while
  // xk_png_say, which has no upper bound, accepts six or more.
  if (n >= c.min && (c.max < 0 || n <= c.max)) return {};
  // The table holds plain UTF-8 literals because it is built at compile time; this text is
  // converted to GBK when it is needed.
  if (c.errorText != nullptr) return platform::Utf8ToGbk(c.errorText);
  // xk_move_x given "1,2" is therefore reported under the name xk_move_xy, but xk_zoom under its
  // own.
  return XkWrongArgsText(c.errorName != nullptr ? c.errorName : op.name);
}

}  // namespace

bool TXK::IsOperation(std::string_view name) { return FindOperation(name) != nullptr; }

// The checks run in a fixed order: unknown name, nesting depth, argument count. Each failure comes
// back as an error text beside an empty value, and the operation is not run.
TmyFun TXK::Call(std::string_view name, std::string_view args, std::string_view folder) {
  const TOperation* op = FindOperation(name);
  if (op == nullptr) return {{}, XkUnknownText(name)};
  // The depth is above zero here when an operation has led back into Call. Once kMaxCallDepth
  // calls are open the next is refused, which ends a script that calls itself without end before
  // the stack runs out.
  if (call_depth_ >= kMaxCallDepth) {
    NoteRunTooDeep();
    return {{}, XkTooDeepText()};
  }
  // Without a current layer an operation answers nothing, whatever it is
  // given.
  if (HasCurrentLayer())
    if (AnsiString wrong = WrongCountText(*op, args); !wrong.empty()) return {{}, std::move(wrong)};
  ++call_depth_;
  // The folder reaches only the operations of the second form; for the others it is dropped.
  TmyFun r = op->plain != nullptr ? (this->*op->plain)(args) : (this->*op->with_folder)(args, folder);
  --call_depth_;
  return r;
}

void TXK::NoteRunTooDeep() {
  // The stop is requested on every refused call, ahead of the early return, so it takes effect
  // even when the message has already been shown.
  run_.StopRequested = true;
  if (depth_noted_) return;
  // Set before the message opens, so that another refusal arriving while the box is up does not
  // open a second one. ResetForRun clears it, which makes this one message per run.
  depth_noted_ = true;
  platform::Ui().ShowMessage(XkTooDeepText(), "提示"_gbk, platform::kMsgOk);
}

}  // namespace hlxk
