// A figure's stick skeleton turned into ready-made limb shapes: one
// element group per segment holding one two-outline shape (kind 201) in
// the limb colour, joints taken in whole page pixels.
#include <array>

#include "foundation/text_helpers.h"
#include "shapes/figure/figure_services.h"
#include "shapes/geometry.h"

namespace hlxk {

namespace {

// RGB(255, 198, 75), the colour of ready-made limbs.
constexpr int kLimbColour = 255 | (198 << 8) | (75 << 16);

using Segment = std::array<int, 2>;

// Pairs of start and end joint. The highest index is 20, so the figure needs 21 joints; the order
// here is the order of the groups in the text.
constexpr Segment kSkeletonSegments[] = {{0, 1},   {0, 5},   {0, 9},   {0, 19},  {19, 20},
                                         {10, 15}, {15, 16}, {16, 17}, {17, 18}, {9, 10},
                                         {10, 11}, {11, 12}, {12, 13}, {13, 14}, {1, 2},
                                         {2, 3},   {3, 4},   {5, 6},   {6, 7},   {7, 8}};

// The highest index is 19, so 20 joints are needed.
constexpr Segment kStickSegments[] = {{4, 17},  {17, 18}, {18, 19}, {3, 14}, {14, 15},
                                      {15, 16}, {2, 11},  {11, 12}, {12, 13}, {1, 8},
                                      {8, 9},   {9, 10},  {0, 6},   {6, 7}};

// Every joint of the segments is in the list.
template <size_t N>
bool HasJoints(const TU& u, const Segment (&segments)[N]) {
  // The cast turns a negative index into a huge one, so it fails this test too.
  for (const Segment& s : segments)
    for (int j : s)
      if (static_cast<size_t>(j) >= u.Po.size()) return false;
  return true;
}

// Origin and joint are rounded down separately: 10.6 and 5.7 give 15, not 16. Segments sharing a
// joint get the same pixel. The index must already have passed HasJoints.
TPoint PageJoint(const TU& u, int joint) {
  const TPointD& p = u.Po[static_cast<size_t>(joint)];
  return {FloorToInt(u.Left) + FloorToInt(p.x), FloorToInt(u.Top) + FloorToInt(p.y)};
}

}  // namespace

// The point text is inserted unchanged, and the colour is written as a decimal number, 4966143.
AnsiString TU::LimbShapeBlock(std::string_view point_text) {
  AnsiString out = "G\r\nU=1\r\nshape=201\r\npo=";
  out += point_text;
  out += "\r\nBrushColor=" + IntToText(kLimbColour) + "\r\nUEnd\r\nGEnd\r\n";
  return out;
}

// One missing joint empties the whole result; there is no partial figure.
AnsiString TU::LimbShapesText() const {
  if (Shape != kSkeletonFigureKind || !HasJoints(*this, kSkeletonSegments)) return {};
  AnsiString out;
  for (const Segment& s : kSkeletonSegments) {
    const TPoint a = PageJoint(*this, s[0]);
    const TPoint b = PageJoint(*this, s[1]);
    out += LimbShapeBlock(LimbOutlineTextEnds(a.x, a.y, b.x, b.y, light_x));
  }
  return out;
}

AnsiString TU::StickLimbShapesText() const {
  if (Shape != kStickFigureKind || !HasJoints(*this, kStickSegments) || Po.size() < 6) return {};
  TmyPo body;
  // Joints 0 to 5 form the body outline, in index order. Its group is written ahead of the limbs.
  for (int j = 0; j < 6; ++j) body.push_back(PageJoint(*this, j));
  AnsiString out = LimbShapeBlock(PointsToText(body));
  for (const Segment& s : kStickSegments) {
    const TPoint a = PageJoint(*this, s[0]);
    const TPoint b = PageJoint(*this, s[1]);
    out += LimbShapeBlock(LimbCapsuleText(a.x, a.y, b.x, b.y, light_x));
  }
  return out;
}

}  // namespace hlxk
