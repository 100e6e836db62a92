// The bone of a skeleton figure: its text, its part lists, its locate
// points and the operations that reach all of its parts.
#include "foundation/program_switches.h"
#include "shapes/figure/bone.h"

#include <algorithm>

#include "foundation/block_lines.h"
#include "foundation/ellipse_geometry.h"
#include "foundation/text_helpers.h"
#include "shapes/figure/body_part.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

TKG::TKG() = default;
// Defined here because the header only declares TKU: destroying the unique_ptr elements of parts
// needs the complete type, which body_part.h brings in.
TKG::~TKG() = default;

// Null covers both no selection (-1) and an index past the end of parts, so callers test the
// pointer and need no range check of their own.
TKU* TKG::CurrentPart() const {
  if (current_part < 0 || static_cast<size_t>(current_part) >= parts.size()) return nullptr;
  return parts[static_cast<size_t>(current_part)].get();
}

// --- Bone text --------------------------------------------------------------------------

void TKG::AppendBoneKeys(AnsiString& out, bool with_tagname) const {
  out += "p_idx1=" + IntToText(p_idx1) + "\r\n";
  out += "p_idx2=" + IntToText(p_idx2) + "\r\n";
  if (orient) out += "orient=1\r\n";
  if (with_tagname && !tagname.empty()) out += "tagname=" + tagname + "\r\n";
  // Two equal locate points count as unset, so a pair such as (5, 5) and (5, 5) is not written and
  // does not come back from the text.
  if (HasLocatePo()) out += "Locate_Po=" + LocatePoText() + "\r\n";
}

// The spare drawings go one level deeper than the bone text, whose breaks
// the figure escapes as 05/06: theirs are escaped as 07/08.
void TKG::AppendStoredKeys(AnsiString& out, bool with_tagname) const {
  AppendBoneKeys(out, with_tagname);
  // The spares travel only with the tag name, so a caller that passes false gets exactly the plain
  // bone keys.
  if (!with_tagname) return;
  for (const AnsiString& spare : spare_variants) out += "part_variant=" + EscapeBreaks78(spare) + "\r\n";
  // Slot 0 is the default of the field, so only another place has to be stored, and without spares
  // there is no order to keep.
  if (variant_slot != 0 && !spare_variants.empty()) out += "variant_slot=" + IntToText(variant_slot) + "\r\n";
}


namespace {

// The bone text around the parts' blocks.  keep_empty: the bone is written
// also when no part writes anything.
AnsiString Wrap(const TKG& bone, const AnsiString& blocks, bool bare, bool with_tagname,
                bool keep_empty, void (TKG::*keys)(AnsiString&, bool) const) {
  // With no blocks, a bare text is empty whatever keep_empty says; keep_empty only decides whether
  // a G ... GEnd text with nothing but keys is written.
  if (blocks.empty() && (bare || !keep_empty)) return {};
  AnsiString out;
  if (!bare) out += "G\r\n";
  out += blocks;
  (bone.*keys)(out, with_tagname);
  if (!bare) out += "GEnd\r\n";
  return out;
}

}  // namespace

AnsiString TKG::InUseText() const {
  AnsiString blocks;
  for (const auto& part : parts) blocks += part->WriteBlock(true, false, false, 0, 0);
  // AppendBoneKeys rather than AppendStoredKeys: the spares are listed beside this text by
  // VariantList, and writing them here too would nest them inside the drawing in use.
  return Wrap(*this, blocks, false, true, true, &TKG::AppendBoneKeys);
}

AnsiString TKG::VariantList() const {
  const AnsiString in_use = "1=" + EscapeBreaks56(InUseText()) + "\r\n";
  // A slot beyond the spares is pulled back to the last place; otherwise no turn of the loop would
  // match it and the drawing in use would drop out of the list.
  const size_t slot = static_cast<size_t>(std::clamp(variant_slot, 0, static_cast<int>(spare_variants.size())));
  AnsiString out;
  // The loop runs one turn past the spares so that the drawing in use can also stand last. With
  // spares A and B and slot 1 the lines are 0=A, 1=(in use), 0=B; with slot 2 they are 0=A, 0=B,
  // 1=(in use).
  for (size_t i = 0; i <= spare_variants.size(); ++i) {
    if (i == slot) out += in_use;
    if (i < spare_variants.size()) out += "0=" + EscapeBreaks56(spare_variants[i]) + "\r\n";
  }
  return out;
}

bool TKG::TakeVariantList(std::string_view list, AnsiString& in_use) {
  std::vector<AnsiString> texts;
  int chosen = -1;
  block_lines::ForEachLine(list, [&](std::string_view line) {
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return;
    const std::string_view key = line.substr(0, eq);
    if (key != "1" && key != "0") return;
    // Only the first line marked 1 is chosen; a later one is kept as an ordinary spare.
    if (key == "1" && chosen < 0) chosen = static_cast<int>(texts.size());
    texts.push_back(UnescapeBreaks56(line.substr(eq + 1)));
  });
  // Nothing has been assigned yet, so a list without drawings leaves the bone and in_use as they
  // were.
  if (texts.empty()) return false;
  if (chosen < 0) chosen = 0;
  in_use = texts[static_cast<size_t>(chosen)];
  texts.erase(texts.begin() + chosen);
  spare_variants = std::move(texts);
  // The index of the chosen text equals the number of spares before it, so it serves as the slot
  // once that text is erased. From 0=A, 1=U, 0=B come in_use U, spares A and B and slot 1, which
  // VariantList writes back in the same order.
  variant_slot = chosen;
  return true;
}

AnsiString TKG::WriteText(bool bare, bool template_form, bool bounded, double dx,
                          double dy, bool as_material) const {
  AnsiString blocks;
  for (const auto& part : parts)
    blocks += part->WriteBlock(true, template_form, bounded, dx, dy, as_material);
  return Wrap(*this, blocks, bare, true, true, &TKG::AppendStoredKeys);
}

AnsiString TKG::WriteTaggedText(int tag, bool bare, bool template_form, bool bounded, double dx,
                                double dy) const {
  AnsiString blocks;
  for (const auto& part : parts)
    blocks += part->BlockTextIfTag(tag, true, template_form, bounded, dx, dy);
  // A selection by tag may match nothing, so keep_empty is false and the text is then empty
  // instead of a bone without parts.
  return Wrap(*this, blocks, bare, false, false, &TKG::AppendBoneKeys);
}

AnsiString TKG::WriteTextExcept(std::string_view name, bool bare, bool template_form, bool bounded,
                                double dx, double dy) const {
  // Face and Hair also stand for the first and last part when no live part
  // carries the name.
  const int stand_in = StandIn(name);
  AnsiString blocks;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (IsNamedPart(name, i, stand_in)) continue;
    blocks += parts[i]->WriteBlock(true, template_form, bounded, dx, dy);
  }
  return Wrap(*this, blocks, bare, false, false, &TKG::AppendBoneKeys);
}

AnsiString TKG::SettledText(TPointD start_joint, bool start_known, bool as_material) const {
  AnsiString blocks;
  // The shift is the one the parts are drawn with: with the anchor at x 100 and the start joint at
  // 130 the blocks are written 30 further right. For an unknown joint it is zero and the parts are
  // told so.
  const double sx = start_known ? start_joint.x - anchor_x : 0;
  const double sy = start_known ? start_joint.y - anchor_y : 0;
  for (const auto& part : parts) blocks += part->SettledBlockText(sx, sy, start_known, as_material);
  return Wrap(*this, blocks, false, true, true, &TKG::AppendStoredKeys);
}

// --- Part lists ---------------------------------------------------------------------------

namespace {

// The face-part name of a part-kind word; other words are kept.
AnsiString FacePartNameOf(std::string_view word) {
  static const struct {
    const AnsiString& word;
    const char* name;
  } kNames[] = {
      {"左眼"_gbk, "Eye_L"},       {"左眼珠"_gbk, "Eye_L_B"},    {"右眼"_gbk, "Eye_R"},
      {"右眼珠"_gbk, "Eye_R_B"},   {"左眉"_gbk, "Brow_L"},       {"右眉"_gbk, "Brow_R"},
      {"鼻子"_gbk, "Nose"},        {"嘴巴"_gbk, "Mouth"},        {"嘴唇-上"_gbk, "Mouth_U"},
      {"嘴唇-中"_gbk, "Mouth_C"},  {"嘴唇-下"_gbk, "Mouth_D"},   {"脸"_gbk, "Face"},
      {"头发"_gbk, "Hair"},        {"左耳"_gbk, "Ear_L"},        {"右耳"_gbk, "Ear_R"},
      {"牙齿"_gbk, "Tooth"},       {"其他"_gbk, "Other"},        {"脸部其他"_gbk, "Other"},
  };
  // The comparison is exact, and a word outside the table passes through, so names that already
  // have the face-part form survive repeated reading.
  for (const auto& n : kNames)
    if (word == n.word) return n.name;
  return AnsiString(word);
}

// While a person material is made, eye names follow the side of the
// default name.
AnsiString EyeNameToSide(const AnsiString& name, std::string_view default_name) {
  // With default name Eye_L, for example, Eye_R_B becomes Eye_L_B, while a brow or any other name
  // stays as it is.
  if (!MakingPersonMaterial) return name;
  if (EqualsNoCase(default_name, "Eye_L")) {
    if (EqualsNoCase(name, "Eye_R_B")) return "Eye_L_B";
    if (EqualsNoCase(name, "Eye_R")) return "Eye_L";
  } else if (EqualsNoCase(default_name, "Eye_R")) {
    if (EqualsNoCase(name, "Eye_L_B")) return "Eye_R_B";
    if (EqualsNoCase(name, "Eye_L")) return "Eye_R";
  }
  return name;
}

}  // namespace

void TKG::ReadPartList(std::string_view default_name, std::string_view text, int group) {
  // The part that receives the keys. It is null until the first KU or U line, so unknown keys
  // before that are dropped, and an end line does not reset it.
  TKU* part = nullptr;
  block_lines::ForEachLine(text, [&](std::string_view line) {
    std::string_view key;
    std::string_view value;
    block_lines::SplitLine(line, key, value);
    auto is = [&](std::string_view k) { return EqualsNoCase(key, k); };
    if (is("KU") || is("U")) {
      parts.push_back(std::make_unique<TKU>());
      // The raw pointer stays valid while parts grows, since the vector moves the owning pointers
      // and not the TKU objects.
      part = parts.back().get();
      part->UName.assign(default_name);
      part->group = group;
    } else if (is("design") || is("suit_ori") || is("KUEnd") || is("UEnd")) {
      // consumed
    } else if (is("Locate_po")) {
      SetLocatePoText(value);
    } else if (is("orient")) {
      orient = IsTrueText(value);
    } else if (is("tagname")) {
      tagname.assign(value);
    } else if (is("part_variant") || is("variant_slot")) {
      // a bone's spare drawings belong to the bone they were stored with
    } else if (part != nullptr) {
      // An empty uname must be caught before the general name branch, which would pass the empty
      // value on and wipe the default name given when the part was made.
      if (is("uname") && value.empty()) {
        part->ReadKey("UName", default_name);
      } else if (is("kuname") || is("uname")) {
        part->ReadKey("UName", EyeNameToSide(FacePartNameOf(value), default_name));
      } else {
        part->ReadKey(key, value);
      }
    }
  });
}

// The old parts are destroyed before the text is read, so the view must not point into a string
// that one of them owns.
void TKG::ReplaceParts(std::string_view text) {
  Clear();
  ReadPartList({}, text, 0);
}

void TKG::Clear() {
  parts.clear();
  // These members are indices into parts and would otherwise select unrelated parts once new ones
  // are added.
  current_part = -1;
  join_part_start = -1;
  join_part_end = -1;
}

// --- Locate points and names ------------------------------------------------------------

AnsiString TKG::LocatePoText() const {
  return RealToText(locate1.x) + "," + RealToText(locate1.y) + ";" + RealToText(locate2.x) + "," +
         RealToText(locate2.y);
}

// Reads the form LocatePoText writes, x1,y1;x2,y2. Both points are always overwritten: a text of 7
// sets the first to (7, 0) and reads the second from an empty text.
void TKG::SetLocatePoText(std::string_view text) {
  const size_t semi = text.find(';');
  // Without a semicolon semi is npos, and substr then takes the whole text as the first point.
  const std::string_view first = text.substr(0, semi);
  const std::string_view second = semi == std::string_view::npos ? std::string_view{} : text.substr(semi + 1);
  auto read = [](std::string_view pair, TPointD& p) {
    const size_t comma = pair.find(',');
    p.x = TextToReal(pair.substr(0, comma));
    p.y = comma == std::string_view::npos ? 0 : TextToReal(pair.substr(comma + 1));
  };
  read(first, locate1);
  read(second, locate2);
}

int TKG::CountPartsNamed(std::string_view name) const {
  // Unnamed parts have an empty UName and would all match an empty name.
  if (name.empty()) return 0;
  int n = 0;
  for (const auto& part : parts)
    if (!part->Removed && EqualsNoCase(part->UName, name)) ++n;
  return n;
}

// The relation is one-way: Mouth takes in Mouth_U, but Mouth_U takes in only itself. Removed parts
// are not filtered out here, unlike in CountPartsNamed.
bool TKG::IsInFaceFamily(std::string_view name, int part) const {
  if (part < 0 || static_cast<size_t>(part) >= parts.size()) return false;
  const AnsiString& n = parts[static_cast<size_t>(part)]->UName;
  if (EqualsNoCase(name, "Mouth"))
    return EqualsNoCase(n, "Mouth_U") || EqualsNoCase(n, "Mouth_D") || EqualsNoCase(n, "Mouth_C") ||
           EqualsNoCase(n, "Mouth");
  if (EqualsNoCase(name, "Eye_L")) return EqualsNoCase(n, "Eye_L") || EqualsNoCase(n, "Eye_L_B");
  if (EqualsNoCase(name, "Eye_R")) return EqualsNoCase(n, "Eye_R") || EqualsNoCase(n, "Eye_R_B");
  return EqualsNoCase(n, name);
}

// --- Operations on every part ---------------------------------------------------------------

void TKG::CommitPartOffsets() {
  for (auto& part : parts) part->CommitOffset();
}

void TKG::MoveAnchorTo(double x, double y) {
  // The parts must move before SetAnchor, because the distance is measured from the old anchor.
  // Going from anchor 100 to 130 moves them by 30 and lowers the drawing shift (start joint -
  // anchor) by the same 30, so the picture stays in place.
  for (auto& part : parts) part->MoveBy(x - anchor_x, y - anchor_y);
  SetAnchor(x, y);
}

void TKG::PlaceBetween(TPointD a, TPointD b) {
  for (auto& part : parts) part->BindToBone(a, b);
}

void TKG::MoveAllParts(double dx, double dy) {
  for (auto& part : parts) part->MoveAndCommit(dx, dy);
}

void TKG::ClearArcPolygons() {
  for (auto& part : parts) part->ClearArcPolygon();
}

void TKG::SetSelectedPartPenColour(int colour) {
  TKU* part = CurrentPart();
  if (part == nullptr) return;
  part->PenColor = colour;
  // A part without an outline gets a thin one, so that the chosen colour shows; other widths are
  // kept.
  if (part->PenWidth == 0) part->PenWidth = 1;
}

// The spot kinds are tied to their fill: a tint box given white becomes a glow box and one given
// black a shade box, while a glow box given red (0x0000FF) becomes a tint box. The else chain
// makes at most one switch per call; other kinds only take the colour.
void TKG::SetSelectedPartBrushColour(int colour) {
  TKU* part = CurrentPart();
  if (part == nullptr) return;
  part->BrushColor = colour;
  constexpr int kWhite = 0xFFFFFF;
  if (part->Shape == TShapeKind::kGlowBox && colour != kWhite)
    part->Shape = TShapeKind::kTintBox;
  else if (part->Shape == TShapeKind::kShadeBox && colour != 0)
    part->Shape = TShapeKind::kTintBox;
  else if (part->Shape == TShapeKind::kTintBox && colour == kWhite)
    part->Shape = TShapeKind::kGlowBox;
  else if (part->Shape == TShapeKind::kTintBox && colour == 0)
    part->Shape = TShapeKind::kShadeBox;
}

// Works on part 0 whatever is selected and, unlike the setter for the selected part, leaves a pen
// width of 0 alone.
void TKG::SetFirstPartPenColour(int colour) {
  if (!parts.empty()) parts.front()->PenColor = colour;
}

void TKG::SetFirstPartBrushColour(int colour) {
  if (!parts.empty()) parts.front()->BrushColor = colour;
}

bool TKG::ErasePointsNearOnCurrent(TPoint cursor, bool keep_nearest, TPointD start_joint) {
  TKU* part = CurrentPart();
  if (part == nullptr) return false;
  // The points are stored for the anchor but the cursor is a page position, so the part also gets
  // the shift it is drawn with.
  return part->ErasePointsNear(cursor.x, cursor.y, keep_nearest, start_joint.x - anchor_x,
                               start_joint.y - anchor_y, 0, 0);
}

void TKG::OptimizeParts() {
  for (auto& part : parts) part->OptimizePoints();
}

void TKG::ThinParts() {
  for (auto& part : parts) part->ThinPoints();
}

}  // namespace hlxk
