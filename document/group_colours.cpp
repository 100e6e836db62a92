// The element group's colour and outline operations: fill and outline
// colours of all or of the selected shapes, lighter and darker steps, the
// reversible brightness step, colour replacement, pen width steps, a few
// flags of the shapes and cutting the selected shapes.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "document/group.h"
#include "foundation/text_helpers.h"
#include "shapes/colour_math.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

namespace {

constexpr int kSkeletonKind = 2222;
constexpr int kWhite = RgbColor(255, 255, 255);

// Without only_selected each shape passes, deleted ones included; otherwise select must be above
// 0.
bool Takes(const TU& u, bool only_selected) { return !only_selected || u.select > 0; }

// The Shape values whose pen follows the brush in SetFillColour.
bool IsLine(int shape) { return shape == 81 || shape == 102 || shape == 281; }

// Each channel by the brightness step: brighter toward 255, darker toward 0.
int BrightnessStep(int colour, int step) {
  // The darkening takes a positive percentage, so a step of -30 is passed on as 30.
  return step > 0 ? ColorLightenPercent(colour, step) : ColorDarkenPercent(colour, -step);
}

}  // namespace

// --- Setting colours and outline ---------------------------------------------------------

bool TG::SetFillColour(int colour, bool only_selected) {
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (!Takes(*u, only_selected)) continue;
    u->BrushColor = colour;
    if (IsLine(u->Shape)) u->PenColor = colour;
    // A shape without an outline gets one of width 1, so setting the fill also ends the effect of
    // ClearOutline.
    if (u->PenWidth == 0) u->PenWidth = 1;
  }
  return true;
}

bool TG::SetOutlineColour(int colour, bool only_selected) {
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (!Takes(*u, only_selected)) continue;
    u->PenColor = colour;
    if (u->Shape == TShapeKind::kLine || u->Shape == TShapeKind::kWaveLine) u->BrushColor = colour;
    if (u->PenWidth == 0) u->PenWidth = 1;
  }
  return true;
}

bool TG::ClearOutline(bool only_selected) {
  // Width 0 stands for no outline. PenColor stays, but the old width is lost: a later
  // SetOutlineColour brings the outline back at width 1.
  for (int i = 0; i < UnitCount; ++i)
    if (Takes(*Unit(i), only_selected)) Unit(i)->PenWidth = 0;
  return true;
}

// Mode "1" lightens the fill, "2" lightens the outline and "3" darkens the outline; other text,
// the empty one included, darkens the fill. The answer is the fill colour of the last shape taken,
// even in the outline modes, and is empty when no shape was taken.
AnsiString TG::StepColourLight(std::string_view mode, bool only_selected) {
  AnsiString answer;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (!Takes(*u, only_selected)) continue;
    if (mode == "1")
      u->BrushColor = AddToColor(u->BrushColor, 10);
    else if (mode == "2")
      u->PenColor = AddToColor(u->PenColor, 10);
    else if (mode == "3")
      u->PenColor = SubtractFromColor(u->PenColor, 10);
    else
      u->BrushColor = SubtractFromColor(u->BrushColor, 10);
    answer = IntToText(u->BrushColor);
  }
  return answer;
}

bool TG::StepSelectedPenWidth(double step) {
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    // The sum is rounded down and kept at 1 or more: 2.5 + 1 gives 3, 1 - 1 gives 1, and 2 + 0.5
    // stays 2. A shape with width 0 therefore gets an outline even from a negative step.
    if (u->select > 0) u->PenWidth = std::max(1.0, std::floor(u->PenWidth + step));
  }
  return true;
}

bool TG::ChangePenWidth(double step) {
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    u->PenWidth = std::max(1.0, std::floor(u->PenWidth + step));
  }
  return true;
}

void TG::SetAllColours(int colour) {
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->IsLightCurve()) continue;
    u->PenColor = colour;
    u->BrushColor = colour;
  }
}

// --- Lighter and darker --------------------------------------------------------------------

void TG::AutoLighter() {
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    // Nothing is kept for a way back. AdjustBrightness sees the changed fill as a recolouring and
    // drops the colours it had kept.
    u->BrushColor = ColorLighterBy(u->BrushColor, 2);
  }
}

void TG::AutoDarker() {
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    u->BrushColor = ColorDarkerBy(u->BrushColor, 2);
  }
}

// Steps add up, since each one works on the colours now shown. The first step other than 0 keeps
// the colours found, and step 0 puts those back however many steps lay between.
void TG::AdjustBrightness(int step) {
  // Records go by position in the group; a shape added at the end starts with an empty record.
  KeptColours.resize(static_cast<size_t>(UnitCount));
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    TKeptColours& kept = KeptColours[static_cast<size_t>(i)];
    if (u->IsLightCurve()) {
      // Set outright rather than added up: step -50 gives 150, and step 0 gives 200 again.
      u->light_per = step + 200;
      continue;
    }
    // Kept colours count only for the same shape still showing what the
    // last step left (not a new shape in its place, nor one recoloured).
    if (kept.unit != u || kept.left_pen != u->PenColor || kept.left_brush != u->BrushColor)
      kept = {};
    if (step != 0) {
      // Filled only while empty, so a second step does not overwrite the first colours with
      // already changed ones.
      if (!kept.unit) kept = {u, u->PenColor, u->BrushColor, 0, 0};
      u->PenColor = BrightnessStep(u->PenColor, step);
      u->BrushColor = BrightnessStep(u->BrushColor, step);
    } else if (kept.unit) {
      u->PenColor = kept.pen;
      u->BrushColor = kept.brush;
    }
    // Noted after the change: the next call compares these with the shape to notice a recolouring
    // in between.
    kept.left_pen = u->PenColor;
    kept.left_brush = u->BrushColor;
  }
}

void TG::ReplacePureWhite() {
  for (int i = 0; i < UnitCount; ++i) Unit(i)->ReplacePureWhite();
}

// --- Replacing colours ---------------------------------------------------------------------

bool TG::ReplaceColour(std::string_view text) {
  // The fields are new colour, old colour and target: "255,0,1" turns outlines of colour 0 into
  // 255. A missing third field means the fill, and text after a third comma is ignored.
  std::string_view f[3];
  for (auto& field : f) {
    const size_t p = text.find(',');
    field = text.substr(0, p);
    text = p == std::string_view::npos ? std::string_view{} : text.substr(p + 1);
  }
  const int new_colour = TextToInt(f[0]);
  const int old_colour = TextToInt(f[1]);
  const bool outline = f[2] == "1";
  bool any = false;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    // A figure's colours are in its parts (figure code): left alone here.
    if (u->Shape == kSkeletonKind) continue;
    int& c = outline ? u->PenColor : u->BrushColor;
    if (c != old_colour) continue;
    c = new_colour;
    any = true;
  }
  return any;
}

// --- Flags -----------------------------------------------------------------------------------

bool TG::SetMainUnitFlag(bool on) {
  for (int i = 0; i < UnitCount; ++i) Unit(i)->bl_main_u = on;
  return true;
}

bool TG::SetMainUnitDownFlag(bool on) {
  for (int i = 0; i < UnitCount; ++i) Unit(i)->bl_main_u_d = on;
  return true;
}

bool TG::ToggleSkin() {
  // Each shape flips its own flag, so a mixed group stays mixed.
  for (int i = 0; i < UnitCount; ++i) Unit(i)->bl_skin = !Unit(i)->bl_skin;
  return true;
}

// --- Cutting ---------------------------------------------------------------------------------

AnsiString TG::CutSelected() {
  // Shapes are only marked deleted and stay in the list, so the indices remain valid. Cutting
  // shapes 0 and 3 answers "0\r\n3\r\n"; with nothing selected the answer is empty.
  AnsiString cut;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->select <= 0) continue;
    u->deleted = true;
    cut += IntToText(i);
    cut += "\r\n";
  }
  return cut;
}

}  // namespace hlxk
