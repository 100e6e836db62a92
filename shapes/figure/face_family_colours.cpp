// Colours, pens and selection of one face family on a bone: the colours of
// its largest part, its outline pen copied to another family, the skin
// parts coloured like the face, and the family made the current part.
#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"

namespace hlxk {

TFamilyColours TKG::FamilyColours(std::string_view name) {
  colours_found = false;
  TFamilyColours out;
  int best = -1;
  int best_area = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!IsFamilyPart(name, i)) continue;
    // Box parts count with area 0; the first part stays chosen on ties.
    const int area = parts[i]->BoxArea();
    if (best < 0 || area > best_area) {
      best = static_cast<int>(i);
      best_area = area;
    }
  }
  if (best < 0) return out;
  out.brush = parts[static_cast<size_t>(best)]->BrushColor;
  out.pen = parts[static_cast<size_t>(best)]->PenColor;
  colours_found = true;
  return out;
}

TPenRecord TKG::FamilyPen(std::string_view name) const {
  for (size_t i = 0; i < parts.size(); ++i)
    if (IsFamilyPart(name, i)) return {true, parts[i]->PenWidth, parts[i]->PenColor};
  return {};
}

void TKG::SetFamilyPen(std::string_view name, const TPenRecord& pen) {
  if (!pen.found) return;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!IsFamilyPart(name, i) || !(parts[i]->PenWidth > 0)) continue;
    parts[i]->PenWidth = pen.width;
    parts[i]->PenColor = pen.colour;
  }
}

bool TKG::SetSkinColours(int brush_colour, int pen_colour) {
  bool any = false;
  for (auto& part : parts) {
    if (!part->bl_skin) continue;
    part->BrushColor = brush_colour;
    part->PenColor = pen_colour;
    any = true;
  }
  return any;
}

bool TKG::SelectFamily(std::string_view name) {
  for (size_t i = 0; i < parts.size(); ++i)
    if (IsFamilyPart(name, i)) {
      current_part = static_cast<int>(i);
      return true;
    }
  return false;
}

}  // namespace hlxk
