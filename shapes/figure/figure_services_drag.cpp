// Figure services that the shape's mouse code calls: clearing a figure's
// selection, fitting its parts to its bones, bone scaling and the cut
// between two vertices.  The hit tests, the press and the drags of bones
// and parts are in shapes/figure/figure_editing_pointer.cpp.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/text_helpers.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/figure_services.h"
#include "shapes/geometry.h"
#include "shapes/graphics_helpers.h"

namespace hlxk {

namespace {

bool ValidVertex(const TU& u, int i) { return i >= 0 && static_cast<size_t>(i) < u.Po.size(); }

// The fewest vertices an outline keeps after a cut.
constexpr int kMinVerticesAfterCut = 5;

}  // namespace

// --- Selection ---------------------------------------------------------------------

void TU::ClearFigureSelection() {
  for (auto& bone : bones) bone->ClearSelection();
  joint_selected = false;
  joint_mode = false;
  part_editing = false;
  po_idx = -1;
  nail_idx = -1;
  selected_joint = -1;
}

bool TU::ShowVertexDistance(int i, int j) const {
  if (!ValidVertex(*this, i) || !ValidVertex(*this, j)) return false;
  const TPointD& a = Po[static_cast<size_t>(i)];
  const TPointD& b = Po[static_cast<size_t>(j)];
  ShowStatusHint("长度:"_gbk + IntToText(FloorToInt(PointDistance(a.x, a.y, b.x, b.y))));
  return true;
}

bool TU::CutBetweenVertices(int previous, int picked, TShiftState shift) {
  if (!shift.shift && !shift.ctrl) return false;
  if (!ValidVertex(*this, previous) || !ValidVertex(*this, picked)) return false;
  const int lo = std::min(previous, picked);
  const int hi = std::max(previous, picked);
  const int removed = hi - lo - 1;
  if (removed < 1 || static_cast<int>(Po.size()) - removed < kMinVerticesAfterCut) return false;

  Po.erase(Po.begin() + lo + 1, Po.begin() + hi);
  if (static_cast<int>(Po_3.size()) > lo + 1)
    Po_3.erase(Po_3.begin() + lo + 1, Po_3.begin() + std::min(hi, static_cast<int>(Po_3.size())));
  // A pin on a removed vertex goes; one behind the cut moves down with it.
  if (nail_idx > lo && nail_idx < hi)
    nail_idx = -1;
  else if (nail_idx >= hi)
    nail_idx -= removed;
  second_outline_picked = false;
  selected_second_vertex = -1;
  if (previous < picked) {
    po_idx = lo + 1;
    if (nail_idx >= 0) SavePinBase();
  } else {
    po_idx = lo;
  }
  selected_joint = po_idx;
  if (arc_mode) ExpandArcs();
  NormalizeUnlessPicture();
  return true;
}

// --- Press and drag -------------------------------------------------------------------

void TU::FitPartsToBones() {
  for (auto& bone : bones) {
    // A bone whose joints are not in the list keeps its design frame.
    if (!ValidVertex(*this, bone->p_idx1) || !ValidVertex(*this, bone->p_idx2)) continue;
    bone->PlaceBetween(Po[static_cast<size_t>(bone->p_idx1)], Po[static_cast<size_t>(bone->p_idx2)]);
  }
}

// --- Scaling --------------------------------------------------------------------------

namespace {

// Every bone is anchored at its start joint, then its parts are scaled from
// their design frame (lines also in width when `with_pen`).
void ScaleFigureParts(TU& u, double fx, double fy, bool with_pen) {
  for (size_t i = 0; i < u.bones.size(); ++i) {
    TKG& bone = *u.bones[i];
    if (ValidVertex(u, bone.p_idx1)) {
      const TPointD p = u.BoneStartPoint(static_cast<int>(i));
      bone.SetAnchor(p.x, p.y);
    }
    if (with_pen)
      bone.ScaleAllPartsFromDesignWithPen(fx, fy);
    else
      bone.ScaleAllPartsFromDesign(fx, fy);
  }
}

}  // namespace

void TU::ScaleBoneParts(double fx, double fy) { ScaleFigureParts(*this, fx, fy, false); }

void TU::ScaleBones(double fx, double fy) { ScaleFigureParts(*this, fx, fy, true); }

}  // namespace hlxk
