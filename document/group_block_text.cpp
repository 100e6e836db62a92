// The group's block text G ... GEnd: writer, line reader and stand-alone
// readers, and the other shape texts a group gives.
//
// Block layout: "G", the U blocks of the live shapes, the group keys in a
// fixed order (each only under its condition), "GEnd"; every line ends with
// CR LF.  Group values are written as they are: none of them holds a line
// break.
#include <string>
#include <unordered_map>

#include "document/frame_sequence.h"
#include "document/group.h"
#include "foundation/key_line_writer.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

constexpr int kPictureKind = 3;

// Every group key the line reader takes.
enum class GKey {
  kDesign, kGName, kSCFile, kCartoon, kLocatePo, kSizeMouthOpen, kGHide, kSizeMouthWidth,
  kGSelect, kLongLive, kSizeEyeOpen, kSizeNoseHeight, kSizeSmile, kSizePain, kSizeEyelash,
  kSizeEyecenter, kSizeEyetears, kSizeEyedltx, kSizeEyedltxb, kSizeJawWidth, kSizeJawHeight,
  kSizeTooth, kSizeNoseWidth, kSizeBrow, kGAngleBF, kGAng, kId, kShapeMode, kGraphFile,
  kGscFile, kGraphRectLeft, kGraphRectTop, kGraphRectRight, kGraphRectBottom, kMP4FileLoad,
  kRunRunIdx, kMP4PlayMode, kMP4PlayBg, kMP4PlayTime, kMP4File, kMP4RectLeft, kMP4RectTop,
  kMP4RectRight, kMP4RectBottom, kBlMP4Box, kOrder, kStyle, kTouchDeep, kTouchEvent,
  kTouchEventMode, kTouchEventSpeed, kTouchEventSc, kTouchSc, kBlTouch, kBlTouchPerson,
  kActName, kActValue, kModeStyle, kModeStyleB, kModeContinue, kModeOri, kModeSpeed, kGValue,
  kTrkDx, kModeIdx, kModeOldAng,
};

const std::unordered_map<std::string, GKey>& GroupKeyTable() {
  static const std::unordered_map<std::string, GKey> table = [] {
    const std::pair<const char*, GKey> keys[] = {
        {"design", GKey::kDesign}, {"GName", GKey::kGName}, {"SC_File", GKey::kSCFile},
        {"cartoon", GKey::kCartoon}, {"Locate_Po", GKey::kLocatePo},
        {"size_mouth_open", GKey::kSizeMouthOpen}, {"G_Hide", GKey::kGHide},
        {"size_mouth_width", GKey::kSizeMouthWidth}, {"G_select", GKey::kGSelect},
        {"long_live", GKey::kLongLive}, {"size_eye_open", GKey::kSizeEyeOpen},
        {"size_nose_height", GKey::kSizeNoseHeight}, {"size_smile", GKey::kSizeSmile},
        {"size_pain", GKey::kSizePain}, {"size_eyelash", GKey::kSizeEyelash},
        {"size_eyecenter", GKey::kSizeEyecenter}, {"size_eyetears", GKey::kSizeEyetears},
        {"size_eyedltx", GKey::kSizeEyedltx}, {"size_eyedltxb", GKey::kSizeEyedltxb},
        {"size_jaw_width", GKey::kSizeJawWidth}, {"size_jaw_height", GKey::kSizeJawHeight},
        {"size_tooth", GKey::kSizeTooth}, {"size_nose_width", GKey::kSizeNoseWidth},
        {"size_brow", GKey::kSizeBrow}, {"G_Angle_BF", GKey::kGAngleBF},
        {"G_Angle", GKey::kGAngleBF}, {"G_Ang", GKey::kGAng}, {"id", GKey::kId},
        {"shape_mode", GKey::kShapeMode}, {"graph_file", GKey::kGraphFile},
        {"gsc_file", GKey::kGscFile}, {"graph_rect_left", GKey::kGraphRectLeft},
        {"graph_rect_top", GKey::kGraphRectTop}, {"graph_rect_right", GKey::kGraphRectRight},
        {"graph_rect_bottom", GKey::kGraphRectBottom}, {"MP4_file_load", GKey::kMP4FileLoad},
        {"run_run_idx", GKey::kRunRunIdx}, {"MP4_play_mode", GKey::kMP4PlayMode},
        {"MP4_play_bg", GKey::kMP4PlayBg}, {"MP4_play_Time", GKey::kMP4PlayTime},
        {"MP4_file", GKey::kMP4File}, {"MP4_rect_left", GKey::kMP4RectLeft},
        {"MP4_rect_top", GKey::kMP4RectTop}, {"MP4_rect_right", GKey::kMP4RectRight},
        {"MP4_rect_bottom", GKey::kMP4RectBottom}, {"bl_MP4_box", GKey::kBlMP4Box},
        {"Order", GKey::kOrder}, {"Style", GKey::kStyle}, {"touch_deep", GKey::kTouchDeep},
        {"touch_event", GKey::kTouchEvent}, {"touch_event_mode", GKey::kTouchEventMode},
        {"touch_event_speed", GKey::kTouchEventSpeed}, {"touch_event_sc", GKey::kTouchEventSc},
        {"touch_sc", GKey::kTouchSc}, {"bl_touch", GKey::kBlTouch},
        {"bl_touch_person", GKey::kBlTouchPerson}, {"act_name", GKey::kActName},
        {"act_value", GKey::kActValue}, {"mode_style", GKey::kModeStyle},
        {"mode_style_b", GKey::kModeStyleB}, {"mode_continue", GKey::kModeContinue},
        {"mode_ori", GKey::kModeOri}, {"mode_speed", GKey::kModeSpeed},
        {"G_Value", GKey::kGValue},
        // Written by the writer and read back, so that a stored motion
        // resumes where it was.
        {"trk_dx", GKey::kTrkDx}, {"mode_idx", GKey::kModeIdx},
        {"mode_old_ang", GKey::kModeOldAng},
    };
    std::unordered_map<std::string, GKey> t;
    for (const auto& [name, key] : keys) t.emplace(UpperAscii(name), key);
    return t;
  }();
  return table;
}

// Upper-cased key without allocating for the usual short keys.
bool FindGroupKey(std::string_view key, GKey& out) {
  thread_local std::string upper;
  upper.assign(key);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  const auto& table = GroupKeyTable();
  const auto it = table.find(upper);
  if (it == table.end()) return false;
  out = it->second;
  return true;
}

// Splits a line at its first "=".
void SplitLine(std::string_view line, std::string_view& key, std::string_view& value) {
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) {
    key = line;
    value = {};
  } else {
    key = line.substr(0, eq);
    value = line.substr(eq + 1);
  }
}

}  // namespace

// --- Writer --------------------------------------------------------------------------

AnsiString TG::WriteText(bool with_sc_file, std::string_view joint_list) {
  AnsiString keys = WriteKeys(false, with_sc_file, joint_list);
  if (keys.empty()) return {};
  AnsiString out;
  out.reserve(keys.size() + 11);
  out += "G\r\n";
  out += keys;
  out += "GEnd\r\n";
  return out;
}

AnsiString TG::WriteKeys(bool grey, bool with_sc_file, std::string_view joint_list) {
  if (Deleted || LiveUnitCount() == 0) return {};
  AnsiString out;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (!u->deleted) out += u->BlockTextFiltered(joint_list, grey);
  }
  KeyLineWriter w(out);
  w.TextIfSet("GName", GName);
  if (TutorialEditActive && G_select > 0) w.Int("G_select", G_select);
  w.Flag("long_live", long_live);
  if (with_sc_file) w.TextIfSet("SC_File", SC_File);
  w.Flag("cartoon", cartoon);
  if (G_Hide) w.Line("G_Hide", "1");
  w.IntIfSet("size_mouth_open", size_mouth_open);
  w.IntIfSet("size_mouth_width", size_mouth_width);
  w.IntIfSet("size_eye_open", size_eye_open);
  w.IntIfSet("size_brow", size_brow);
  w.IntIfSet("size_nose_height", size_nose_height);
  w.IntIfSet("size_nose_width", size_nose_width);
  w.IntIfSet("size_tooth", size_tooth);
  w.IntIfSet("size_smile", size_smile);
  w.IntIfSet("size_pain", size_pain);
  w.IntIfSet("size_eyelash", size_eyelash);
  w.IntIfSet("size_eyecenter", size_eyecenter);
  w.IntIfSet("size_eyetears", size_eyetears);
  w.IntIfSet("size_eyedltx", size_eyedltx);
  w.IntIfSet("size_eyedltxb", size_eyedltxb);
  w.IntIfSet("size_jaw_width", size_jaw_width);
  w.IntIfSet("size_jaw_height", size_jaw_height);
  w.RealIfSet("G_Angle_BF", G_Angle_BF);
  w.RealIfSet("G_Ang", G_Ang);
  w.TextIfSet("id", id);
  w.TextIfSet("shape_mode", shape_mode);
  if (!graph_file.empty()) {
    w.Line("graph_file", graph_file);
    w.Rect("graph_rect_", graph_rect);
  }
  if (!gsc_file.empty()) {
    w.Line("gsc_file", gsc_file);
    w.Rect("graph_rect_", graph_rect);
  }
  if (!MP4_file.empty()) {
    w.Line("MP4_file", MP4_file);
    w.Rect("MP4_rect_", MP4_rect);
    // The real boxed state: a video that plays must play again when read.
    w.Flag("bl_MP4_box", bl_MP4_box);
    w.Line("MP4_play_mode", MP4_play_mode);
    w.Int("MP4_play_bg", MP4_play_bg);
    w.Int("MP4_play_Time", MP4_play_Time);
    w.Line("MP4_file_load", "1");
    w.Int("run_run_idx", run_run_idx);
  }
  w.IntIfSet("Order", Order);
  w.IntIfSet("Style", Style);
  w.TextIfSet("mode_style", mode_style);
  w.TextIfSet("mode_ori", mode_ori);
  w.TextIfSet("mode_speed", mode_speed);
  w.TextIfSet("mode_continue", mode_continue);
  w.IntIfSet("G_Value", G_Value);
  w.TextIfSet("act_name", act_name);
  w.IntIfSet("trk_dx", trk_dx);
  w.IntIfSet("mode_idx", mode_idx);
  w.IntIfSet("mode_old_ang", mode_old_ang);
  if (HasLocatePoints()) w.Line("Locate_Po", LocatePointsText());
  return out;
}

// --- Reader ----------------------------------------------------------------------------

void TG::ReadKey(std::string_view key, std::string_view value, int dx, int dy, bool select) {
  // A group key before the first shape of a block is lost.
  if (UnitCount == 0) return;
  TU* last = Unit(UnitCount - 1);
  last->SetReadOffsets(dx, dy);
  if (select) {
    last->select = 1;
    if (UnitCount > 1) {
      Deselect();
      G_select = 1;
    }
  }
  GKey k;
  if (!FindGroupKey(key, k)) {
    last->ReadKey(key, value);
    return;
  }
  switch (k) {
    case GKey::kDesign: DesignLines.Add(AnsiString(value)); break;
    case GKey::kGName: GName.assign(value); break;
    case GKey::kSCFile: SC_File.assign(value); break;
    case GKey::kCartoon: cartoon = IsTrueText(value); break;
    case GKey::kLocatePo: ParseLocatePoints(value); break;
    case GKey::kSizeMouthOpen: size_mouth_open = TextToInt(value); break;
    case GKey::kGHide: G_Hide = IsTrueText(value); break;
    case GKey::kSizeMouthWidth: size_mouth_width = TextToInt(value); break;
    case GKey::kGSelect: G_select = TextToInt(value); break;
    case GKey::kLongLive: long_live = IsTrueText(value); break;
    case GKey::kSizeEyeOpen: size_eye_open = TextToInt(value); break;
    case GKey::kSizeNoseHeight: size_nose_height = TextToInt(value); break;
    case GKey::kSizeSmile: size_smile = TextToInt(value); break;
    case GKey::kSizePain: size_pain = TextToInt(value); break;
    case GKey::kSizeEyelash: size_eyelash = TextToInt(value); break;
    case GKey::kSizeEyecenter: size_eyecenter = TextToInt(value); break;
    case GKey::kSizeEyetears: size_eyetears = TextToInt(value); break;
    case GKey::kSizeEyedltx: size_eyedltx = TextToInt(value); break;
    case GKey::kSizeEyedltxb: size_eyedltxb = TextToInt(value); break;
    case GKey::kSizeJawWidth: size_jaw_width = TextToInt(value); break;
    case GKey::kSizeJawHeight: size_jaw_height = TextToInt(value); break;
    case GKey::kSizeTooth: size_tooth = TextToInt(value); break;
    case GKey::kSizeNoseWidth: size_nose_width = TextToInt(value); break;
    case GKey::kSizeBrow: size_brow = TextToInt(value); break;
    case GKey::kGAngleBF: G_Angle_BF = TextToInt(value); break;
    case GKey::kGAng: G_Ang = TextToReal(value); break;
    case GKey::kId: id.assign(value); break;
    case GKey::kShapeMode: shape_mode.assign(value); break;
    case GKey::kGraphFile:
      graph_file.assign(value);
      if (!Picture) Picture = std::make_unique<TPngImage>();
      SetPictureOrColour(graph_file);
      break;
    case GKey::kGscFile:
      gsc_file.assign(value);
      if (!FrameSequence) FrameSequence = std::make_unique<Tgsc>();
      FrameSequence->Open(gsc_file);
      break;
    case GKey::kGraphRectLeft: graph_rect.left = TextToReal(value); break;
    case GKey::kGraphRectTop: graph_rect.top = TextToReal(value); break;
    case GKey::kGraphRectRight: graph_rect.right = TextToReal(value); break;
    case GKey::kGraphRectBottom: graph_rect.bottom = TextToReal(value); break;
    case GKey::kMP4FileLoad:
      ReopenVideo(MP4_file, MP4_play_mode, IntToText(MP4_play_bg), IntToText(MP4_play_Time));
      break;
    case GKey::kRunRunIdx: run_run_idx = TextToInt(value); break;
    case GKey::kMP4PlayMode: MP4_play_mode.assign(value); break;
    case GKey::kMP4PlayBg: MP4_play_bg = TextToInt(value); break;
    case GKey::kMP4PlayTime: MP4_play_Time = TextToInt(value); break;
    case GKey::kMP4File: MP4_file.assign(value); break;
    case GKey::kMP4RectLeft: MP4_rect.left = TextToReal(value); break;
    case GKey::kMP4RectTop: MP4_rect.top = TextToReal(value); break;
    case GKey::kMP4RectRight: MP4_rect.right = TextToReal(value); break;
    case GKey::kMP4RectBottom: MP4_rect.bottom = TextToReal(value); break;
    case GKey::kBlMP4Box: bl_MP4_box = IsTrueText(value); break;
    case GKey::kOrder: Order = TextToInt(value); break;
    case GKey::kStyle: Style = TextToInt(value); break;
    case GKey::kTouchDeep: touch_deep.assign(value); break;
    case GKey::kTouchEvent: touch_event.assign(value); break;
    case GKey::kTouchEventMode: touch_event_mode.assign(value); break;
    case GKey::kTouchEventSpeed: touch_event_speed.assign(value); break;
    case GKey::kTouchEventSc: touch_event_sc.assign(value); break;
    case GKey::kTouchSc: touch_sc.assign(value); break;
    case GKey::kBlTouch: bl_touch = IsTrueText(value); break;
    case GKey::kBlTouchPerson: bl_touch_person = IsTrueText(value); break;
    case GKey::kActName: act_name.assign(value); break;
    case GKey::kActValue: act_value = TextToInt(value); break;
    case GKey::kModeStyle: mode_style.assign(value); break;
    case GKey::kModeStyleB: mode_style_b.assign(value); break;
    case GKey::kModeContinue: mode_continue.assign(value); break;
    case GKey::kModeOri: mode_ori.assign(value); break;
    case GKey::kModeSpeed: mode_speed.assign(value); break;
    case GKey::kGValue: G_Value = TextToInt(value); break;
    case GKey::kTrkDx: trk_dx = TextToInt(value); break;
    case GKey::kModeIdx: mode_idx = TextToInt(value); break;
    case GKey::kModeOldAng: mode_old_ang = TextToInt(value); break;
  }
}

void TG::ReadKeyIfAny(std::string_view key, std::string_view value) {
  if (UnitCount > 0) ReadKey(key, value, 0, 0, false);
}

namespace {

// The stand-alone reader of LoadText and LoadFirstBlock.
void LoadBlock(TG& g, std::string_view text, int dx, int dy, bool select, bool clear_first,
               bool first_block_only) {
  const TStringList lines(text);
  if (lines.Count() <= 1) return;
  if (clear_first) g.Clear();
  std::string_view key, value;
  for (const AnsiString& line : lines) {
    SplitLine(line, key, value);
    if (EqualsNoCase(key, "GEnd")) {
      if (first_block_only) return;
      continue;
    }
    if (EqualsNoCase(key, "G") || EqualsNoCase(key, "EndU")) continue;
    if (EqualsNoCase(key, "suitStyle")) {
      g.suitStyle.assign(value);
    } else if (EqualsNoCase(key, "SC_File")) {
      g.SC_File.assign(value);
    } else if (EqualsNoCase(key, "cartoon")) {
      g.cartoon = IsTrueText(value);
    } else if (EqualsNoCase(key, "U")) {
      g.AddUnit();
    } else {
      g.ReadKey(key, value, dx, dy, select);
    }
  }
}

}  // namespace

void TG::LoadText(std::string_view text, int dx, int dy, bool select, bool clear_first) {
  LoadBlock(*this, text, dx, dy, select, clear_first, false);
}

void TG::LoadFirstBlock(std::string_view text, int dx, int dy, bool select, bool clear_first) {
  LoadBlock(*this, text, dx, dy, select, clear_first, true);
}

// --- Other shape texts ----------------------------------------------------------------

AnsiString TG::UnitsText(std::string_view joint_list) {
  if (Deleted) return {};
  AnsiString out;
  for (int i = 0; i < UnitCount; ++i)
    if (!Unit(i)->deleted) out += Unit(i)->BlockText(joint_list);
  return out;
}

AnsiString TG::GroupNumberText(int number, std::string_view joint_list) {
  AnsiString out;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (!u->deleted && u->Group == number) out += u->BlockText(joint_list);
  }
  return out;
}

AnsiString TG::SelectedUnitsText(std::string_view joint_list) {
  if (Deleted) return {};
  AnsiString out;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->deleted || u->Shape == kPictureKind) continue;
    if (G_select == 1 || u->select > 0) out += u->BlockText(joint_list);
  }
  return out;
}

AnsiString TG::WriteUnitsGrouped(std::string_view joint_list) {
  if (Deleted) return {};
  const AnsiString number = UnitCount >= 2 ? IntToText(GroupCounter) : AnsiString();
  AnsiString out;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->deleted) continue;
    u->group_no = number;
    if (u->Shape != kPictureKind) out += u->WriteBlock(0, 0, joint_list, false);
  }
  return out;
}

AnsiString TG::UnitsAsGroupsText() {
  if (Deleted) return {};
  AnsiString out;
  for (int i = 0; i < UnitCount; ++i) {
    out += "G\r\n";
    out += Unit(i)->BlockText({});
    out += "GEnd\r\n";
  }
  return out;
}

AnsiString TG::KindSourceLines(int kind) {
  if (Deleted) return {};
  AnsiString out;
  for (int i = 0; i < UnitCount; ++i) out += Unit(i)->SourceLine(kind);
  return out;
}

}  // namespace hlxk
