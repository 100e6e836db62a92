// Material insertion: material text (a material block, a copied selection, a
// layer's L block or any run of G ... GEnd blocks) becomes groups of the
// layer.  Pasting, loading materials, undo and every rebuild of a layer
// through text come through InsertMaterial.
#include "document/layer.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// The settings that material text gives the current group; the group's own
// reader does not take them from material.
enum class GroupSetting {
  // Marks a key that is no group setting; InsertMaterial then offers the line to ReadGroupKey.
  kNone,
  kGValue,
  kTrkDx,
  kTouchDeep,
  kTouchEvent,
  kTouchEventMode,
  kTouchEventSpeed,
  kTouchEventSc,
  kTouchSc,
  kBlTouch,
  kBlTouchPerson,
  kModeStyle,
  kModeStyleB,
  kActName,
  kModeOri,
  kModeSpeed,
  kModeContinue,
  kModeOldAng,
  kActValue,
  kModeIdx,
  kStyle,
  kBlAsBk,
  kMoveLeft,
  kMoveTop,
  kMoveRight,
  kMoveBottom,
};

// Finds the setting for a key without regard to ASCII case, in two steps: a cheap test of the
// first letter, then a search of the table row by row. "style" passes as S and matches "Style"; a
// key beginning with L is turned away before the search.
GroupSetting SettingOf(std::string_view key) {
  static const struct {
    const char* key;
    GroupSetting setting;
  } kTable[] = {
      {"G_value", GroupSetting::kGValue},
      {"trk_dx", GroupSetting::kTrkDx},
      {"touch_deep", GroupSetting::kTouchDeep},
      {"touch_event", GroupSetting::kTouchEvent},
      {"touch_event_mode", GroupSetting::kTouchEventMode},
      {"touch_event_speed", GroupSetting::kTouchEventSpeed},
      {"touch_event_sc", GroupSetting::kTouchEventSc},
      {"touch_sc", GroupSetting::kTouchSc},
      {"bl_touch", GroupSetting::kBlTouch},
      {"bl_touch_person", GroupSetting::kBlTouchPerson},
      {"mode_style", GroupSetting::kModeStyle},
      {"mode_style_b", GroupSetting::kModeStyleB},
      {"act_name", GroupSetting::kActName},
      {"mode_ori", GroupSetting::kModeOri},
      {"mode_speed", GroupSetting::kModeSpeed},
      {"mode_continue", GroupSetting::kModeContinue},
      {"mode_old_ang", GroupSetting::kModeOldAng},
      {"act_value", GroupSetting::kActValue},
      {"mode_idx", GroupSetting::kModeIdx},
      {"Style", GroupSetting::kStyle},
      {"bl_as_bk", GroupSetting::kBlAsBk},
      {"def_move_Rect_Left", GroupSetting::kMoveLeft},
      {"def_move_Rect_Top", GroupSetting::kMoveTop},
      {"def_move_Rect_Right", GroupSetting::kMoveRight},
      {"def_move_Rect_Bottom", GroupSetting::kMoveBottom},
  };
  // Every setting begins with one of these letters; most shape lines do not.
  const char first = key.empty() ? '\0' : static_cast<char>(key[0] & ~0x20);
  // This list must cover the first letter of every row in the table. A new row beginning with
  // another letter would never be found until its letter is added here.
  if (first != 'G' && first != 'T' && first != 'B' && first != 'M' && first != 'A' &&
      first != 'S' && first != 'D')
    return GroupSetting::kNone;
  for (const auto& row : kTable)
    if (EqualsNoCase(key, row.key)) return row.setting;
  return GroupSetting::kNone;
}

// Numbers go through TextToInt and switches through IsTrueText; the rest is kept as text, among it
// touch_event_speed and mode_speed despite their names.
void ApplySetting(TG& g, GroupSetting s, std::string_view value) {
  const AnsiString v(value);
  switch (s) {
    case GroupSetting::kNone: break;
    case GroupSetting::kGValue: g.G_Value = TextToInt(v); break;
    case GroupSetting::kTrkDx: g.trk_dx = TextToInt(v); break;
    case GroupSetting::kTouchDeep: g.touch_deep = v; break;
    case GroupSetting::kTouchEvent: g.touch_event = v; break;
    case GroupSetting::kTouchEventMode: g.touch_event_mode = v; break;
    case GroupSetting::kTouchEventSpeed: g.touch_event_speed = v; break;
    case GroupSetting::kTouchEventSc: g.touch_event_sc = v; break;
    case GroupSetting::kTouchSc: g.touch_sc = v; break;
    case GroupSetting::kBlTouch: g.bl_touch = IsTrueText(v); break;
    case GroupSetting::kBlTouchPerson: g.bl_touch_person = IsTrueText(v); break;
    case GroupSetting::kModeStyle: g.mode_style = v; break;
    case GroupSetting::kModeStyleB: g.mode_style_b = v; break;
    case GroupSetting::kActName: g.act_name = v; break;
    case GroupSetting::kModeOri: g.mode_ori = v; break;
    case GroupSetting::kModeSpeed: g.mode_speed = v; break;
    case GroupSetting::kModeContinue: g.mode_continue = v; break;
    case GroupSetting::kModeOldAng: g.mode_old_ang = TextToInt(v); break;
    case GroupSetting::kActValue: g.act_value = TextToInt(v); break;
    case GroupSetting::kModeIdx: g.mode_idx = TextToInt(v); break;
    case GroupSetting::kStyle: g.Style = TextToInt(v); break;
    case GroupSetting::kBlAsBk: g.bl_as_bk = IsTrueText(v); break;
    // Each edge comes on its own line, so material that gives only some of them leaves the other
    // edges of the rectangle as they were.
    case GroupSetting::kMoveLeft: g.def_move_Rect.left = TextToInt(v); break;
    case GroupSetting::kMoveTop: g.def_move_Rect.top = TextToInt(v); break;
    case GroupSetting::kMoveRight: g.def_move_Rect.right = TextToInt(v); break;
    case GroupSetting::kMoveBottom: g.def_move_Rect.bottom = TextToInt(v); break;
  }
}

}  // namespace

// Reads the text in one pass, line by line, with CurrentGroup as the cursor: group lines move it,
// setting lines write to it, and the remaining lines go to ReadGroupKey. The result is the cursor
// after the last line, or -1 for text without several lines.
int TL::InsertMaterial(std::string_view group_name, std::string_view material_file,
                       std::string_view text, int dx, int dy, bool select, bool merge,
                       bool /*end_of_group: ending a group needs no step*/) {
  // These fields describe the latest text only. They are reset before the text is tested, so a
  // rejected text clears them too, while CurrentGroup, InsertFirst and InsertEnd keep their
  // values.
  suitStyle.clear();
  suit_ori = 0;
  GroupAdded = false;
  if (!block_lines::HasSeveralLines(text)) return -1;
  // Merging starts with no current group, which is why the result of Group is tested before each
  // use below.
  if (merge) CurrentGroup = -1;
  InsertFirst = GroupCount;

  block_lines::ForEachLine(text, [&](std::string_view line) {
    std::string_view key, value;
    block_lines::SplitLine(line, key, value);

    if (EqualsNoCase(key, "G")) {
      // When merging, a G line appends nothing; AddShapeMerged is given the names and the
      // selection with each shape instead.
      if (!merge) AppendGroup(select);
      if (TG* g = Group(CurrentGroup)) {
        if (!group_name.empty()) g->GName = AnsiString(group_name);
        if (!material_file.empty()) g->SC_File = AnsiString(material_file);
      }
    } else if (EqualsNoCase(key, "suitStyle")) {
      suitStyle = AnsiString(value);
    } else if (EqualsNoCase(key, "suit_ori")) {
      suit_ori = TextToInt(value);
    } else if (EqualsNoCase(key, "PaintOrder")) {
      ReadPaintOrder(value);
    } else if (EqualsNoCase(key, "GEnd")) {
      // Ending a group needs no step.
    } else if (EqualsNoCase(key, "U")) {
      if (merge)
        AddShapeMerged(group_name, material_file, select);
      else
        AddShapeToCurrent();
    } else if (const GroupSetting s = SettingOf(key); s != GroupSetting::kNone) {
      // Settings are tested before the shape keys, so a key found in the table always goes to the
      // group, even in the middle of a shape block.
      if (TG* g = Group(CurrentGroup)) ApplySetting(*g, s, value);
    } else if (GroupAdded) {
      // Group keys to the group, shape keys to its last shape.  The end line
      // of a shape block goes there too, so that a figure knows its block
      // has ended and leaves the lines after it alone.
      ReadGroupKey(key, value, dx, dy, select);
    }
  });

  // The inserted groups are the half-open range from InsertFirst to InsertEnd: if the count grows
  // from 4 to 6, they are groups 4 and 5.
  InsertEnd = GroupCount;
  // The given names are written again after the last line, so they win over any name the text
  // itself brought. Empty arguments leave the names from the text alone.
  for (int i = InsertFirst; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (!material_file.empty()) g.SC_File = AnsiString(material_file);
    if (!group_name.empty()) g.GName = AnsiString(group_name);
  }
  return CurrentGroup;
}

// Centres one group, the last of the layer, and returns its index, or -1 when the layer is empty.
// Note that the paper height comes before the width in the parameters. Halves are kept: a width of
// 801 puts the centre at 400.5.
int TL::InsertMaterialCentred(std::string_view group_name, std::string_view material_file,
                              std::string_view text, int dx, int dy, bool select, bool merge,
                              int paper_height, int paper_width, int segment) {
  AddMaterial(group_name, material_file, text, dx, dy, select, merge);
  if (GroupCount < 1) return -1;
  TG& g = *Group(GroupCount - 1);
  g.CenterFrameAt(paper_width / 2.0, paper_height / 2.0);
  g.run_run_idx = segment;
  return GroupCount - 1;
}

// Puts the shadow in front of all other groups by rebuilding the layer from text: the shadow text
// first, then the layer's own. A name that no group bears, compared without case, returns false
// before anything is changed.
bool TL::AddShadowOf(std::string_view name, std::string_view shadow_text, int angle) {
  bool found = false;
  for (int i = 0; i < GroupCount && !found; ++i) found = EqualsNoCase(Group(i)->GName, name);
  if (!found) return false;
  AnsiString all(shadow_text);
  // The layer's text has to be taken before ClearForRebuild, as the groups are read back from it.
  all += GetText();
  ClearForRebuild();
  // No names are passed, because a given name would be written on every group read back.
  AddMaterial({}, {}, all, 0, 0, false, false);
  if (GroupCount > 0) {
    TG& shadow = *Group(0);
    shadow.GName = AnsiString(name) + "_阴影"_gbk;
    for (int k = 0; k < shadow.UnitCount; ++k) shadow.Unit(k)->Normalize();
    shadow.UpdateBox();
    // The two exact angles are plain shifts and must be tested before the sign: -90 would
    // otherwise lean left by 90. Of the others, -45 leans left by 45 and 45 leans right by 45.
    if (angle == 0)
      shadow.MoveBy(30, -30);
    else if (angle == -90)
      shadow.MoveBy(-30, -30);
    else if (angle < 0)
      shadow.LeanLeft(true, -angle);
    else
      shadow.LeanRight(true, angle);
    // Comes after the shift or lean, so that the base outline stored is that of the shadow in its
    // final place.
    group_services::StoreBase(shadow);
  }
  return true;
}

}  // namespace hlxk
