// The group's shorter block texts: the material form, the selection form of
// copy, cut and drag, the shadow forms, the split forms, the break-apart
// form and the two forms of unselected groups; and the small tests and
// operations behind the merge and break-apart buttons.  Every form is made
// of G ... GEnd blocks with the shapes' U blocks inside, so that material
// insertion turns it back into groups.
#include "document/figure_part_services.h"
#include "document/group.h"
#include "foundation/text_helpers.h"
#include "shapes/shape.h"

#include "foundation/key_line_writer.h"

namespace hlxk {

namespace {

constexpr int kEllipseKind = 2;
constexpr int kSkeletonKind = 2222;
constexpr int kPointEditState = 2;

void TextIfSet(AnsiString& out, std::string_view key, std::string_view value) {
  if (!value.empty()) AppendKeyLine(out, key, value);
}

void IntIfSet(AnsiString& out, std::string_view key, int value) {
  if (value != 0) AppendKeyLine(out, key, IntToText(value));
}

// The name, value, background and movement-rectangle lines that the
// material and selection forms carry.
void AppendCarriedKeys(AnsiString& out, const TG& g) {
  TextIfSet(out, "GName", g.GName);
  IntIfSet(out, "G_Value", g.G_Value);
  if (g.bl_as_bk) AppendKeyLine(out, "bl_as_bk", "1");
  if (g.HasMoveRect()) {
    AppendKeyLine(out, "def_move_Rect_Left", IntToText(g.def_move_Rect.left));
    AppendKeyLine(out, "def_move_Rect_Top", IntToText(g.def_move_Rect.top));
    AppendKeyLine(out, "def_move_Rect_Right", IntToText(g.def_move_Rect.right));
    AppendKeyLine(out, "def_move_Rect_Bottom", IntToText(g.def_move_Rect.bottom));
  }
}

int FirstLiveSelected(const TG& g) {
  for (int i = 0; i < g.UnitCount; ++i) {
    const TU& u = *g.Unit(i);
    if (!u.deleted && u.select > 0) return i;
  }
  return -1;
}

bool LiveAndSelected(const TG& g) { return !g.Deleted && g.G_select > 0; }

// One split-off piece: G, the shape's own block, GName + "_P", GEnd.
AnsiString SplitPiece(TG& g, TU& u) {
  AnsiString out = "G\r\n";
  out += u.BlockText({});
  if (!g.GName.empty()) AppendKeyLine(out, "GName", g.GName + "_P");
  out += "GEnd\r\n";
  return out;
}

// The remainder of a split: the group is marked deleted and the shapes that
// stay become one block under the group's name.
template <typename Stays>
AnsiString SplitRemainder(TG& g, Stays stays) {
  g.Deleted = true;
  AnsiString out = "G\r\n";
  for (int i = 0; i < g.UnitCount; ++i) {
    TU& u = *g.Unit(i);
    if (stays(u)) out += u.BlockText({});
  }
  TextIfSet(out, "GName", g.GName);
  out += "GEnd\r\n";
  return out;
}

}  // namespace

bool TG::HasMoveRect() const {
  return def_move_Rect.left < def_move_Rect.right && def_move_Rect.top < def_move_Rect.bottom;
}

// --- Material and selection forms ----------------------------------------------------

AnsiString TG::WriteMaterialText(bool shadow, std::string_view joint_list) {
  if (Deleted) return {};
  AnsiString out = "G\r\n";
  IntIfSet(out, "Style", (shadow && Style == 0) ? 1 : Style);
  TextIfSet(out, "mode_style", mode_style);
  TextIfSet(out, "mode_style_b", mode_style_b);
  TextIfSet(out, "mode_ori", mode_ori);
  TextIfSet(out, "mode_speed", mode_speed);
  TextIfSet(out, "act_name", act_name);
  IntIfSet(out, "act_value", act_value);
  TextIfSet(out, "mode_continue", mode_continue);
  TextIfSet(out, "touch_deep", touch_deep);
  TextIfSet(out, "touch_event", touch_event);
  TextIfSet(out, "touch_event_mode", touch_event_mode);
  TextIfSet(out, "touch_event_speed", touch_event_speed);
  TextIfSet(out, "touch_event_sc", touch_event_sc);
  TextIfSet(out, "touch_sc", touch_sc);
  if (bl_touch) AppendKeyLine(out, "bl_touch", "1");
  if (bl_touch_person) AppendKeyLine(out, "bl_touch_person", "1");
  for (int i = 0; i < UnitCount; ++i) out += Unit(i)->BlockTextFiltered(joint_list, shadow);
  AppendCarriedKeys(out, *this);
  out += "GEnd\r\n";
  return out;
}

AnsiString TG::WriteSelectionText(std::string_view joint_list) {
  if (Deleted) return {};
  if (G_select == 1) return WriteMaterialText(false, joint_list);
  AnsiString out;
  for (int i = 0; i < UnitCount; ++i) {
    TU& u = *Unit(i);
    if (u.select <= 0) continue;
    const AnsiString block = u.BlockText(joint_list);
    // A deleted shape writes nothing, so it makes no group either.
    if (block.empty()) continue;
    out += "G\r\n";
    out += block;
    AppendCarriedKeys(out, *this);
    out += "GEnd\r\n";
  }
  return out;
}

// --- Shadow forms ------------------------------------------------------------------------

AnsiString TG::WriteShadowText() {
  if (Deleted) return {};
  const int first = FirstLiveSelected(*this);
  if (first >= 0 && Unit(first)->Shape == kSkeletonKind)
    return FigureParts().FigureShadowText(*Unit(first));
  if (G_select == 1) return WriteMaterialText(true, {});
  AnsiString out;
  for (int i = 0; i < UnitCount; ++i) {
    TU& u = *Unit(i);
    if (u.deleted || u.select <= 0) continue;
    out += "G\r\nStyle=1\r\n";
    out += u.BlockTextFiltered({}, true);
    out += "GEnd\r\n";
  }
  return out;
}

// --- Split forms -----------------------------------------------------------------------------

AnsiString TG::SplitFigureText(bool part) {
  if (G_select <= 0) return {};
  if (part) {
    for (int i = 0; i < UnitCount; ++i)
      if (Unit(i)->Shape == kSkeletonKind) return SplitPiece(*this, *Unit(i));
    return {};
  }
  return SplitRemainder(*this, [](const TU& u) { return u.Shape != kSkeletonKind; });
}

AnsiString TG::SplitEditedUnitText(bool part) {
  if (G_select != 3) return {};
  if (part) {
    for (int i = 0; i < UnitCount; ++i)
      if (Unit(i)->select == kPointEditState) return SplitPiece(*this, *Unit(i));
    return {};
  }
  return SplitRemainder(*this, [](const TU& u) { return u.select != kPointEditState; });
}

// --- Break apart and merge ------------------------------------------------------------------

AnsiString TG::AllUnitsTextIfSelected() {
  if (!LiveAndSelected(*this)) return {};
  AnsiString out;
  for (int i = 0; i < UnitCount; ++i) out += Unit(i)->BlockText({});
  return out;
}

bool TG::ConvertSelectedEllipses() {
  if (!LiveAndSelected(*this)) return false;
  bool changed = false;
  for (int i = 0; i < UnitCount; ++i) {
    TU& u = *Unit(i);
    if (u.Shape == kEllipseKind && u.EllipseToPolygon()) changed = true;
  }
  return changed;
}

// --- Unselected forms ---------------------------------------------------------------------------

AnsiString TG::WriteUnselectedText(std::string_view joint_list) {
  if (Deleted || G_select == 1) return {};
  AnsiString out;
  for (int i = 0; i < UnitCount; ++i) {
    TU& u = *Unit(i);
    if (u.select >= 1) continue;
    out += "G\r\n";
    IntIfSet(out, "Style", Style);
    out += u.BlockText(joint_list);
    out += "GEnd\r\n";
  }
  return out;
}

AnsiString TG::WriteUnselectedBlock(std::string_view joint_list) {
  if (Deleted || G_select > 0) return {};
  AnsiString out = "G\r\n";
  IntIfSet(out, "Style", Style);
  for (int i = 0; i < UnitCount; ++i) out += Unit(i)->BlockText(joint_list);
  out += "GEnd\r\n";
  return out;
}

}  // namespace hlxk
