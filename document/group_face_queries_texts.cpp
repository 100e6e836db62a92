// Texts and small queries of a group: the split of a selection, the
// selection summary, text-path letters as groups, the editable text, the
// named material, the name query, the picture commands and the debug text.
#include <cmath>

#include "document/figure_part_services.h"
#include "document/group.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

namespace {

// The debug text writes its switches as "1" and "0".
AnsiString Flag(bool on) { return on ? "1" : "0"; }

constexpr int kPictureKind = 3;

}  // namespace

// The two calls divide the live shapes between them. With select values 1, 0, 2 the call with true
// gives shapes 0 and 2, and the call with false gives shape 1. The call with false also marks the
// whole group deleted, even when it finds no shape to write.
AnsiString TG::SplitSelectionText(bool selected_part) {
  if (!selected_part) Deleted = true;
  AnsiString blocks;
  for (int i = 0; i < UnitCount; ++i) {
    TU& u = *Unit(i);
    if (u.deleted || (u.select > 0) != selected_part) continue;
    blocks += u.BlockText({});
  }
  // Without a block there is no frame either, so the caller gets an empty text and not a "G" and
  // "GEnd" around nothing.
  if (blocks.empty()) return {};
  AnsiString out = "G\r\n" + blocks;
  if (!GName.empty()) out += "GName=" + GName + "\r\n";
  out += "GEnd\r\n";
  return out;
}

AnsiString TG::QueryName(std::string_view query) const {
  // An empty answer can mean an unknown query, an unselected or deleted group, or a group without
  // a name.
  if (EqualsNoCase(query, "Get_GName") && G_select > 0 && !Deleted) return GName;
  return {};
}

// A text, even an empty one, means the key was a query or command that replies. No value comes
// back for an unknown key and also for gname, which only renames.
std::optional<AnsiString> TG::PictureCommand(std::string_view key, std::string_view value) {
  if (EqualsNoCase(key, "gname")) {
    // The old name decides the suffix: a group that had a face name stays a face, so the value
    // "tom" becomes "tom_face". Otherwise the value is taken as it is.
    GName = IsFaceName(GName) ? AnsiString(value) + "_face" : AnsiString(value);
  } else if (EqualsNoCase(key, "get_bmp_big_name")) {
    // Only the first shape is looked at, and the count is tested before it is fetched. A first
    // shape of another kind gives an empty text.
    if (UnitCount > 0 && Unit(0)->Shape == kPictureKind) return Unit(0)->big_png_name;
    return AnsiString{};
  } else if (EqualsNoCase(key, "set_bmp_big_name_to")) {
    const int picture = FindShape(kPictureKind);
    if (picture >= 0) Unit(picture)->png_name = AnsiString(value);
    return AnsiString{};
  }
  return std::nullopt;
}

AnsiString TG::DebugText() const {
  const TRectD b = GetBounds();
  // Floor rounds down below zero as well: -0.5 is written as -1, where a plain cast would give 0.
  auto floored = [](double v) { return IntToText(static_cast<int>(std::floor(v))); };
  AnsiString out = "G----(" + floored(b.left) + "," + floored(b.top) + "," + floored(b.right) + "," +
                   floored(b.bottom) + ")\r\n";
  out += "GName=" + GName + "\r\n";
  out += "G_delete=" + Flag(Deleted) + "\r\n";
  out += "G_Hide=" + Flag(G_Hide) + "\r\n";
  out += "G_Select=" + IntToText(G_select) + "\r\n";
  for (int i = 0; i < UnitCount; ++i)
    out += "shape=" + IntToText(Unit(i)->Shape) + ",U_delete=" + Flag(Unit(i)->deleted) + "\r\n";
  return out;
}

}  // namespace hlxk
