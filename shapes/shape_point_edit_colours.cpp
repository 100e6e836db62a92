// Pen and brush colour setters with the kind switches of the spot and glow
// variants, the rectangle overlap of rubber-band selection, and the contour
// texts that the face-part code reads.
#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/text_helpers.h"
#include "shapes/figure/figure_services.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

namespace {

constexpr int kWhite = 16777215;
constexpr int kBlack = 0;

}  // namespace

// --- Colours -------------------------------------------------------------------------------

bool TU::SetPenColour(int colour, bool only_if_selected) {
  if (only_if_selected && select < 1) return false;
  if (Shape == kSkeletonFigureKind) {
    if (select == 1) {
      for (auto& bone : bones) bone->SetFirstPartPenColour(colour);
    } else {
      const int b = SelectedBoneIndex();
      if (b >= 0) bones[static_cast<size_t>(b)]->SetSelectedPartPenColour(colour);
    }
    return true;
  }
  PenColor = colour;
  if (Shape == TShapeKind::kStripeLight || Shape == TShapeKind::kBlob) BrushColor = colour;
  if (PenWidth == 0) PenWidth = 1;
  return true;
}

int TU::SetBrushColour(int colour, bool only_if_selected) {
  if (only_if_selected && select < 1) return 0;
  const bool white = colour == kWhite;
  const bool black = colour == kBlack;
  // The spot (5, 6, 15) and glow (7, 8, 16) kinds come in a white, a black
  // and a coloured form; the colour picks the form.
  auto set_as = [&](int kind) {
    BrushColor = colour;
    Shape = kind;
    return 1;
  };
  switch (Shape) {
    case 5:
      return white ? 0 : set_as(15);
    case 6:
      return black ? 0 : set_as(15);
    case 15:
      return set_as(black ? 6 : white ? 5 : 15);
    case 7:
      return white ? 0 : set_as(16);
    case 8:
      return black ? 0 : set_as(16);
    case 16:
      return set_as(black ? 8 : white ? 7 : 16);
    case 77:
      BrushColor = colour;
      return 1;
    case kSkeletonFigureKind:
      if (select == 1) {
        for (auto& bone : bones) {
          switch (bone->p_idx2) {
            case 4: case 8: case 14: case 18: case 19: case 20: break;  // hands, feet, face
            default: bone->SetFirstPartBrushColour(colour);
          }
        }
      } else {
        const int b = SelectedBoneIndex();
        if (b >= 0) bones[static_cast<size_t>(b)]->SetSelectedPartBrushColour(colour);
      }
      return 1;
    default:
      break;
  }
  BrushColor = colour;
  if (light == 14) light = 0;
  switch (Shape) {
    case 1: case 21: case 22: case 29: case 66: case 72: case 81: case 102: case 281:
      if (light_type == 0) PenColor = colour;
      break;
    case 3000:
      if (light == 7) PenColor = colour;
      break;
    default:
      break;
  }
  return 1;
}

// --- Rubber band -----------------------------------------------------------------------------

bool TU::OverlapsRect(int x1, int y1, int x2, int y2) const {
  if (deleted || locked) return false;
  return x2 > Left && y2 > Top && x1 < Left + Width && y1 < Top + Height;
}

// --- Contours --------------------------------------------------------------------------------

namespace {

// The chain of vertices between the leftmost vertex a and the rightmost
// vertex b whose y sum is larger (lower contour) or smaller (upper), with a
// and b, as page positions sorted by x.
AnsiString ContourText(const TmyPoD& points, int a, int b, int left, int top, bool lower) {
  if (a < 0 || b < 0) return {};
  std::vector<int> inner;
  std::vector<int> outer;
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    if (i == a || i == b) continue;
    if (a < i && i < b)
      inner.push_back(i);
    else
      outer.push_back(i);
  }
  auto y_sum = [&](const std::vector<int>& chain) {
    int sum = 0;
    for (int i : chain) sum = FloorToInt(sum + points[static_cast<size_t>(i)].y);
    return sum;
  };
  const int inner_sum = y_sum(inner);
  const int outer_sum = y_sum(outer);
  const bool take_outer = lower ? outer_sum > inner_sum : outer_sum < inner_sum;
  const std::vector<int>& chain = take_outer ? outer : inner;

  // Keyed by the relative x, ties ordered by the entry; equal entries once.
  std::vector<std::pair<AnsiString, AnsiString>> entries;
  auto add = [&](int i) {
    const TPointD& p = points[static_cast<size_t>(i)];
    const int x = FloorToInt(p.x);
    const int y = FloorToInt(p.y);
    entries.emplace_back(IntToTextPadded(x, 10), IntToText(x + left) + "," + IntToText(y + top));
  };
  add(a);
  for (int i : chain) add(i);
  add(b);
  std::sort(entries.begin(), entries.end());
  entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
  if (!lower) std::reverse(entries.begin(), entries.end());

  AnsiString out;
  for (const auto& e : entries) {
    out += e.second;
    out += ';';
  }
  return out;
}

}  // namespace

AnsiString TU::LowerContourText() const {
  return ContourText(Po, MinXIndex(), MaxXIndex(), LeftInt(), TopInt(), true);
}

AnsiString TU::UpperContourText() const {
  return ContourText(Po, MinXIndex(), MaxXIndex(), LeftInt(), TopInt(), false);
}

AnsiString TU::BaseLowerContourText() const {
  return ContourText(base_po, BaseMinXIndex(), BaseMaxXIndex(), BaseLeftInt(), BaseTopInt(), true);
}

AnsiString TU::BaseUpperContourText() const {
  return ContourText(base_po, BaseMinXIndex(), BaseMaxXIndex(), BaseLeftInt(), BaseTopInt(), false);
}

}  // namespace hlxk
