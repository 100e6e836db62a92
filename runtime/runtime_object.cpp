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

AnsiString TXKArgs::Raw(int i) const { return Has(i) ? items_[i] : AnsiString(); }
AnsiString TXKArgs::Text(int i) const { return Has(i) ? TrimUnquoteArg(items_[i]) : AnsiString(); }
int TXKArgs::Int(int i) const { return TextToInt(Text(i)); }
double TXKArgs::Real(int i) const { return TextToReal(Text(i)); }

// --- Error texts ---------------------------------------------------------------------

AnsiString XkWrongArgsText(std::string_view name) {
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

bool RepeatsContinuously(std::string_view action) {
  return action == "正面走"_gbk || action == "正面跑"_gbk || action == "正面走-握拳"_gbk ||
         action == "正面走-抬手"_gbk || action == "正面走-抱手"_gbk;
}

}  // namespace

TXK::TXK(TRunContext& run, TP* page, int paper_width, int paper_height,
         platform::ClockSource* clock, platform::RandomSource* random)
    : PaperWidth(paper_width),
      PaperHeight(paper_height),
      run_(run),
      clock_(clock ? clock : &platform::Clock()),
      random_(random ? random : &platform::Random()) {
  PointerCharacter = "小明"_gbk;
  run_.CreateMissingHandNames();
  SetMissingHandList(run_.MissingHandNames());
  for (const char* action : kDefaultActions) {
    const AnsiString a = platform::Utf8ToGbk(action);
    DefaultActions.Add(a + "," + (RepeatsContinuously(a) ? "连续"_gbk : "一次"_gbk) + ",,,");
  }
  ResetForRun({});
  Page = page;
}

TXK::~TXK() {
  if (MissingHandList() == run_.MissingHandNames()) SetMissingHandList(nullptr);
  run_.FreeMissingHandNames();
}

void TXK::ResetForRun(std::string_view source_file) {
  // The frame cache of runs that keep one: the program file's cache folder,
  // set once and kept; a folder made anew has no frames for its index.
  if (FrameCacheMode && FrameCacheDir.empty() && !source_file.empty())
    FrameCacheDir = WorkFolderForFile(source_file, false);
  if (!FrameCacheDir.empty() && !platform::DirectoryExists(FrameCacheDir)) {
    platform::ForceDirectories(FrameCacheDir);
    FrameCacheIndex.Clear();
  }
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
  BkZoom = BkZoomDir = 1.0;
  BkSoundSeconds = 0;
  StepCounter = FrameDebt = 0;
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
  BlockOffsetX = BlockOffsetY = 0;
  SizeFactor = 1.0;
  StartTick = clock_->TickCount();
  run_.RecordStartTick = StartTick;
  LineWidth = 1;
  TrackText.clear();
  TrackPoints.clear();
  PlaceAtTarget = false;
  cap_noted_ = false;
  depth_noted_ = false;
}

TStringList& TXK::EnsurePrintLines() {
  if (PrintLines == nullptr) PrintLines = &own_print_lines_;
  return *PrintLines;
}

void TXK::AddDebugLine(std::string_view text) {
  DebugText += text;
  DebugText += "\r\n";
}

platform::TBitmap& TXK::Frame() {
  if (BackBuffer != nullptr) return *BackBuffer;
  if (!own_frame_ || own_frame_->Width() != PaperWidth || own_frame_->Height() != PaperHeight)
    own_frame_ = std::make_unique<platform::TBitmap>(std::max(1, PaperWidth),
                                                     std::max(1, PaperHeight));
  return *own_frame_;
}

std::unique_ptr<TP> PrivatePageCopy(TP& page) {
  auto copy = std::make_unique<TP>();
  copy->RawText = page.GetText(true);
  // The P and PEnd lines belong to the document's writer, not to the body.
  constexpr std::string_view kHead = "P\r\n";
  constexpr std::string_view kTail = "PEnd\r\n";
  std::string_view body = copy->RawText;
  if (body.substr(0, kHead.size()) == kHead) body.remove_prefix(kHead.size());
  if (body.size() >= kTail.size() && body.substr(body.size() - kTail.size()) == kTail)
    body.remove_suffix(kTail.size());
  copy->RawText = AnsiString(body);
  copy->ParseRawText();
  if (copy->LayerCount == 0) copy->AddLayer();
  if (copy->CurrentLayer < 0) copy->CurrentLayer = 0;
  return copy;
}

// --- Names and selection ---------------------------------------------------------------

bool TXK::HasCurrentLayer() const { return Page != nullptr && Page->Current() != nullptr; }

AnsiString TXK::FamilyOf(std::string_view name) {
  const size_t dollar = name.find('$');
  return AnsiString(dollar == std::string_view::npos ? name : name.substr(0, dollar));
}

TG* TXK::SelectedGroup() {
  if (Page == nullptr) return nullptr;
  const auto [layer, group] = Page->FirstSelectedGroup();
  TL* l = Page->Layer(layer);
  return l != nullptr ? l->Group(group) : nullptr;
}

AnsiString TXK::SelectedName() {
  TG* g = SelectedGroup();
  return g != nullptr ? g->GName : AnsiString();
}

AnsiString TXK::RandomDefaultAction() {
  if (DefaultActions.Empty()) return {};
  return DefaultActions[random_->Random(DefaultActions.Count())];
}

TmyFun TXK::xk_select(std::string_view args) {
  TmyFun r;
  if (Page == nullptr) return r;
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

struct TOperation {
  const char* name;
  TPlain plain;
  TWithFolder with_folder;
};

constexpr TOperation kOperations[] = {
    {"xk_select", &TXK::xk_select, nullptr},
    {"xk_exists", &TXK::xk_exists, nullptr},
    {"xk_w", &TXK::xk_w, nullptr},
    {"xk_h", &TXK::xk_h, nullptr},
    {"xk_select_all", &TXK::xk_select_all, nullptr},
    {"xk_select_clear", &TXK::xk_select_clear, nullptr},
    {"xk_load", nullptr, &TXK::LoadMaterial},
    {"xk_load_file", nullptr, &TXK::LoadMaterialFile},
    {"xk_load_all", nullptr, &TXK::xk_load_all},
    {"xk_load_file_all", nullptr, &TXK::xk_load_file_all},
    {"xk_rename", &TXK::xk_rename, nullptr},
    {"xk_show", &TXK::xk_show, nullptr},
    {"xk_del", &TXK::xk_del, nullptr},
    {"xk_mode", &TXK::SetMotionMode, nullptr},
    {"xk_layer_mode", &TXK::xk_layer_mode, nullptr},
    {"xk_layer_bk", &TXK::xk_layer_bk, nullptr},
    {"xk_trk", &TXK::xk_trk, nullptr},
    {"xk_trk_move", &TXK::xk_trk_move, nullptr},
    {"xk_move_rect", &TXK::xk_move_rect, nullptr},
    {"xk_copy_to_trk", &TXK::xk_copy_to_trk, nullptr},
    {"xk_run_one", &TXK::xk_run_one, nullptr},
    {"xk_draw", &TXK::xk_draw, nullptr},
    {"paint", &TXK::xk_draw, nullptr},
    {"delay", &TXK::delay, nullptr},
    {"xk_speak", &TXK::xk_speak, nullptr},
    {"xk_voice", &TXK::xk_voice, nullptr},
    {"xk_playsound", &TXK::xk_playsound, nullptr},
    {"xk_playsound_bk", &TXK::xk_playsound_bk, nullptr},
    {"xk_run", &TXK::xk_run, nullptr},
    {"xk_delay_time", &TXK::xk_delay_time, nullptr},
    {"xk_layer_clear", &TXK::xk_layer_clear, nullptr},
    {"xk_layer_insert", &TXK::xk_layer_insert, nullptr},
    {"xk_layer_copy", &TXK::xk_layer_copy, nullptr},
    {"xk_layer_no", &TXK::xk_layer_no, nullptr},
    {"xk_layer_top", &TXK::xk_layer_top, nullptr},
    {"xk_layer_bottom", &TXK::xk_layer_bottom, nullptr},
    {"xk_layer_get", &TXK::xk_layer_get, nullptr},
    {"xk_layer_put", &TXK::xk_layer_put, nullptr},
    {"xk_layer_show", &TXK::xk_layer_show, nullptr},
    {"xk_layer_tr", &TXK::xk_layer_tr, nullptr},
    {"xk_layer_move", &TXK::xk_layer_move, nullptr},
    {"xk_layer_zoom", &TXK::xk_layer_zoom, nullptr},
    {"xk_layer_rotate", &TXK::xk_layer_rotate, nullptr},
    {"xk_layer_light", &TXK::xk_layer_light, nullptr},
    {"xk_layer_rand_move", &TXK::xk_layer_rand_move, nullptr},
    {"xk_layer_rand_zoom", &TXK::xk_layer_rand_zoom, nullptr},
    {"xk_layer_rand_rotate", &TXK::xk_layer_rand_rotate, nullptr},
    {"xk_layer_view", &TXK::xk_layer_view, nullptr},
    {"xk_layer_wh", &TXK::xk_layer_wh, nullptr},
    {"xk_layer_layout", &TXK::xk_layer_layout, nullptr},
    {"xk_new", &TXK::xk_new, nullptr},
    {"xk_new_b", &TXK::xk_new_b, nullptr},
    {"xk_color", &TXK::xk_color, nullptr},
    {"xk_bcolor", &TXK::xk_bcolor, nullptr},
    {"xk_bkcolor", &TXK::xk_bkcolor, nullptr},
    {"xk_draw_line", &TXK::xk_draw_line, nullptr},
    {"xk_draw_circle", &TXK::xk_draw_circle, nullptr},
    {"xk_draw_pie", &TXK::xk_draw_pie, nullptr},
    {"xk_draw_poly", &TXK::xk_draw_poly, nullptr},
    {"xk_draw_rect", &TXK::xk_draw_rect, nullptr},
    {"xk_draw_ang", &TXK::xk_draw_ang, nullptr},
    {"xk_draw_dia", &TXK::xk_draw_dia, nullptr},
    {"xk_draw_para", &TXK::xk_draw_para, nullptr},
    {"xk_draw_hex", &TXK::xk_draw_hex, nullptr},
    {"xk_draw_trap", &TXK::xk_draw_trap, nullptr},
    {"xk_draw_trk", &TXK::xk_draw_trk, nullptr},
    {"xk_border", &TXK::xk_border, nullptr},
    {"xk_gradual_size", &TXK::xk_gradual_size, nullptr},
    {"xk_d_size", &TXK::xk_d_size, nullptr},
    {"xk_d", &TXK::xk_d, nullptr},
    {"xk_select_color", &TXK::xk_select_color, nullptr},
    {"xk_select_bcolor", &TXK::xk_select_bcolor, nullptr},
    {"xk_color_replace", &TXK::xk_color_replace, nullptr},
    {"xk_light", &TXK::xk_light, nullptr},
    {"xk_color_change", &TXK::xk_color_change, nullptr},
    {"xk_bk", &TXK::xk_bk, nullptr},
    {"xk_read_file", &TXK::xk_read_file, nullptr},
    {"xk_read_jpg", &TXK::xk_read_jpg, nullptr},
    {"xk_text_set", &TXK::xk_text_set, nullptr},
    {"xk_text", &TXK::xk_text, nullptr},
    {"xk_text_l", &TXK::xk_text_l, nullptr},
    {"xk_text_r", &TXK::xk_text_r, nullptr},
    {"xk_png_say", &TXK::xk_png_say, nullptr},
    {"xk_act_m", &TXK::xk_act_m, nullptr},
    {"xk_act_select", &TXK::SelectAction, nullptr},
    {"xk_exp_select", &TXK::SelectExpression, nullptr},
    {"xk_act_exp_select", &TXK::SelectActionAndExpression, nullptr},
    {"xk_person_color", &TXK::SetPersonColour, nullptr},
    {"xk_touch_set", &TXK::SetTouch, nullptr},
    {"xk_person_touch_set", &TXK::SetPersonTouch, nullptr},
    {"xk_add_graph", &TXK::AddPicture, nullptr},
    {"xk_body_cursor", &TXK::xk_body_cursor, nullptr},
    {"xk_body", &TXK::xk_body, nullptr},
    {"xk_zoom", &TXK::xk_zoom, nullptr},
    {"xk_zoom_def", &TXK::xk_zoom_def, nullptr},
    {"xk_zoom_def_w", &TXK::xk_zoom_def_w, nullptr},
    {"xk_zoom_def_h", &TXK::xk_zoom_def_h, nullptr},
    {"xk_expand", &TXK::xk_expand, nullptr},
    {"xk_rotate", &TXK::xk_rotate, nullptr},
    {"xk_rotate_h", &TXK::xk_rotate_h, nullptr},
    {"xk_rotate_v", &TXK::xk_rotate_v, nullptr},
    {"xk_move", &TXK::xk_move, nullptr},
    {"xk_move_to", &TXK::xk_move_to, nullptr},
    {"xk_drag_to", &TXK::xk_move_to, nullptr},
    {"xk_move_xy", &TXK::xk_move_xy, nullptr},
    {"xk_move_x", &TXK::xk_move_x, nullptr},
    {"xk_move_y", &TXK::xk_move_y, nullptr},
    {"xk_move_xr", &TXK::xk_move_xr, nullptr},
    {"xk_move_yd", &TXK::xk_move_yd, nullptr},
    {"xk_select_x", &TXK::xk_select_x, nullptr},
    {"xk_select_y", &TXK::xk_select_y, nullptr},
    {"xk_select_w", &TXK::xk_select_w, nullptr},
    {"xk_select_h", &TXK::xk_select_h, nullptr},
    {"xk_select_cx", &TXK::xk_select_cx, nullptr},
    {"xk_select_cy", &TXK::xk_select_cy, nullptr},
    {"xk_select_xr", &TXK::xk_select_xr, nullptr},
    {"xk_select_yd", &TXK::xk_select_yd, nullptr},
    {"xk_cursor", &TXK::xk_cursor, nullptr},
    {"xk_cursor_dxy", &TXK::xk_cursor_dxy, nullptr},
    {"xk_move_to_cursor", &TXK::xk_move_to_cursor, nullptr},
    {"xk_move_arc", &TXK::xk_move_arc, nullptr},
    {"xk_sc_po", &TXK::xk_sc_po, nullptr},
    {"xk_move_bind", &TXK::xk_move_bind, nullptr},
    {"xk_touch", &TXK::xk_touch, nullptr},
    {"xk_touch_show", &TXK::xk_touch_show, nullptr},
    {"xk_touch_hide", &TXK::xk_touch_hide, nullptr},
    {"xk_touch_if", &TXK::xk_touch_if, nullptr},
    {"xk_timer", &TXK::xk_timer, nullptr},
    {"xk_timer_run", &TXK::xk_timer_run, nullptr},
    {"xk_score", &TXK::xk_score, nullptr},
    {"xk_score_v", &TXK::xk_score_v, nullptr},
    {"xk_button", &TXK::xk_button, nullptr},
    {"xk_grey_box", &TXK::AddGreyBox, nullptr},
    {"xk_set_value", &TXK::xk_set_value, nullptr},
    {"xk_get_value", &TXK::xk_get_value, nullptr},
    {"xk_state", &TXK::xk_state, nullptr},
    {"xk_hide_act", &TXK::xk_hide_act, nullptr},
    {"xk_dialog", &TXK::xk_dialog, nullptr},
    {"xk_restart", &TXK::xk_restart, nullptr},
    {"xk_copy", &TXK::xk_copy, nullptr},
    {"xk_copys", &TXK::xk_copys, nullptr},
    {"xk_put_layer", &TXK::xk_put_layer, nullptr},
    {"xk_body_put", &TXK::xk_body_put, nullptr},
    {"xk_body_get", &TXK::xk_body_get, nullptr},
    {"xk_body_place", &TXK::xk_body_place, nullptr},
    {"xk_shadow", &TXK::xk_shadow, nullptr},
    {"xk_load_to", &TXK::xk_load_to, nullptr},
    {"xk_load_file_to", nullptr, &TXK::xk_load_file_to},
    {"xk_put", &TXK::xk_put, nullptr},
    {"xk_put_to", &TXK::xk_put_to, nullptr},
    {"xk_mouse_select", &TXK::xk_mouse_select, nullptr},
    {"xk_mouse_in", &TXK::xk_mouse_in, nullptr},
    {"xk_select_show", &TXK::xk_select_show, nullptr},
    {"xk_select_move", &TXK::xk_select_move, nullptr},
    {"xk_select_move_to", &TXK::xk_select_move_to, nullptr},
    {"xk_dis", &TXK::xk_dis, nullptr},
    {"xk_text_put", &TXK::xk_text_put, nullptr},
    {"xk_showing", &TXK::xk_showing, nullptr},
};

const TOperation* FindOperation(std::string_view name) {
  for (const TOperation& op : kOperations)
    if (EqualsNoCase(op.name, name)) return &op;
  return nullptr;
}

}  // namespace

bool TXK::IsOperation(std::string_view name) { return FindOperation(name) != nullptr; }

TmyFun TXK::Call(std::string_view name, std::string_view args, std::string_view folder) {
  const TOperation* op = FindOperation(name);
  if (op == nullptr) return {{}, XkUnknownText(name)};
  if (call_depth_ >= kMaxCallDepth) {
    NoteRunTooDeep();
    return {{}, XkTooDeepText()};
  }
  ++call_depth_;
  TmyFun r = op->plain != nullptr ? (this->*op->plain)(args) : (this->*op->with_folder)(args, folder);
  --call_depth_;
  return r;
}

void TXK::NoteRunTooDeep() {
  run_.StopRequested = true;
  if (depth_noted_) return;
  depth_noted_ = true;
  platform::Ui().ShowMessage(XkTooDeepText(), "提示"_gbk, platform::kMsgOk);
}

}  // namespace hlxk
