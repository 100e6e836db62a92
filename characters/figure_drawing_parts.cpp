/*
 * Carries out the steps of a drawing effect on single parts of a skeleton figure. ListParts hands
 * out pairs of bone and part index, and the other methods turn such a pair back into a part
 * through PartOf. A pair therefore holds only while the figure's bone and part lists keep their
 * order, and one outside the lists changes nothing.
 */
#include "characters/figure_drawing_parts.h"

#include <cstddef>

#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// The part of the figure by bone and part index; nullptr outside the lists.
TKU* PartOf(TU& figure, int bone, int part) {
  if (bone < 0 || static_cast<std::size_t>(bone) >= figure.bones.size()) return nullptr;
  TKG& b = *figure.bones[static_cast<std::size_t>(bone)];
  if (part < 0 || static_cast<std::size_t>(part) >= b.parts.size()) return nullptr;
  return b.parts[static_cast<std::size_t>(part)].get();
}

}  // namespace

std::vector<FigureDrawingParts::Part> TFigureDrawingParts::ListParts(TU& figure) {
  std::vector<Part> out;
  for (std::size_t i = 0; i < figure.bones.size(); ++i) {
    const TKG& bone = *figure.bones[i];
    for (std::size_t j = 0; j < bone.parts.size(); ++j)
      out.push_back({static_cast<int>(i), static_cast<int>(j), bone.parts[j]->UName, bone.p_idx1});
  }
  return out;
}

void TFigureDrawingParts::SetPartHidden(TU& figure, int bone, int part, bool hidden) {
  // Hiding sets the flag that LivePartCount skips; the part keeps its place, so pairs already
  // handed out still fit.
  if (TKU* u = PartOf(figure, bone, part)) u->Removed = hidden;
}

void TFigureDrawingParts::ClearPartialDraw(TU& figure, int bone, int part) {
  if (TKU* u = PartOf(figure, bone, part)) {
    u->PartialDraw = false;
    u->PartialOutlineBlack = false;
  }
}

bool TFigureDrawingParts::StepPartialDraw(TU& figure, int bone, int part, int k, int p, int s,
                                          bool outline_black) {
  TKU* u = PartOf(figure, bone, part);
  if (u == nullptr) return false;
  u->PartialOutlineBlack = outline_black;
  return u->SetPartialDraw(k, p, s);
}

}  // namespace hlxk
