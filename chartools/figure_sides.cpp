/*
 * Turns a placed group to another facing by swapping its shapes for a body found in its source
 * material. TurnGroupToFacing fetches the text, picks the body for the facing or a mirrored
 * opposite, and has ReplaceKeepingPlace put it in at the old centre and scale. Failures come back
 * as message text, and an empty string means success.
 */
#include "chartools/figure_sides.h"

#include <cmath>
#include <string>

#include "document/group.h"
#include "foundation/material_files.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

// Facings run in steps of 30 from -150 to 180 and wrap: 180 goes up to -150.
int NextFacing(int facing, int direction) {
  if (direction == 1) return facing == 180 ? -150 : facing + 30;
  return facing == -150 ? 180 : facing - 30;
}

AnsiString GroupSourceMaterial(const TG& g, AnsiString& why) {
  why.clear();
  AnsiString text;
  if (!g.SC_File.empty()) {
    std::string bytes;
    // A group with a file never falls back to its name.
    if (!platform::FileExists(g.SC_File) || !platform::ReadWholeFile(g.SC_File, bytes, kMaxMaterialFileBytes).ok) {
      why = "该素材的原始文件位置已变动"_gbk;
      return {};
    }
    text = AnsiString(std::move(bytes));
  } else {
    text = GetMaterialText(g.GName);
    // The standard person's bodies stand one per facing in the standard
    // materials.
    if (Trim(text).empty() && EqualsNoCase(g.GName, StandardPersonName())) text = StandardPersonBodies();
  }
  if (Trim(text).empty()) {
    why = "该素材没有对应原始文件"_gbk;
    return {};
  }
  return text;
}

void ReplaceKeepingPlace(TG& g, const AnsiString& body, bool mirror) {
  // Frame units go before measuring, here and after the replacement, so both spines compare alike.
  g.DropFrameUnits();
  const int spine_before = g.FigureSpineLength();
  g.RecalcBounds();
  const TRectD box = g.GetBounds();
  const AnsiString file = g.SC_File;
  const AnsiString name = g.GName;
  const int selected = g.G_select;
  // The shape being edited stays so (a placed person shows its joints).
  int edited = 0;
  for (int i = 0; i < g.UnitCount && edited == 0; ++i)
    if (!g.Unit(i)->deleted) edited = g.Unit(i)->select;
  g.ReplaceFromText(body);
  g.G_select = selected;
  g.SC_File = file;
  g.DropFrameUnits();
  if (mirror) g.FlipHorizontal();
  const int spine_after = g.FigureSpineLength();
  if (spine_before != 0 && spine_after != 0 && spine_before != spine_after)
    g.Scale(static_cast<double>(spine_before) / spine_after);
  // Centring comes after flipping and scaling, so neither can shift the final place.
  g.MoveCenterTo((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  g.GName = name;
  const int first = g.FirstLiveUnit();
  if (edited > 0 && first >= 0) g.Unit(first)->select = edited;
}

AnsiString TurnGroupToFacing(TG& g, int facing) {
  AnsiString why;
  const AnsiString source = GroupSourceMaterial(g, why);
  if (!why.empty()) return why;
  bool mirror = false;
  AnsiString body = GroupForBodyOrientation(source, facing);
  if (body.empty()) {
    // Without a body for 60, the one for -60 is used and flipped.
    body = GroupForBodyOrientation(source, -facing);
    mirror = true;
  }
  if (body.empty()) return "该素材文件中没有其他侧面"_gbk;
  ReplaceKeepingPlace(g, body, mirror);
  return {};
}

}  // namespace hlxk
