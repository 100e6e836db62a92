// Capsule outlines of figure limbs, their texts, and arm swings.
#include "shapes/geometry.h"

namespace hlxk {

namespace {

// One pair of outline points across the limb: along is the signed distance from (x1, y1) towards
// (x2, y2), half_width the distance from the axis to either side.
struct LimbRow {
  int along;
  int half_width;
};

// Outline: the near tip, the first point of every row, the far tip, then the
// second point of every row in reverse.
TmyPo LimbPoints(int x1, int y1, int x2, int y2, int r, const std::vector<LimbRow>& rows) {
  const int length = PointDistanceInt(x1, y1, x2, y2);
  const size_t count = 2 * rows.size() + 2;
  TmyPo po(count);
  // The negative distance steps back behind (x1, y1), so this tip lies r outside the near end.
  po[0] = RealPointToInt(PointAlongLine(x1, y1, x2, y2, -r));
  for (size_t j = 0; j < rows.size(); ++j) {
    // The pair comes ordered by x. As all rows share one direction, a keeps to one side of the
    // limb and b to the other, which lets the list run up one side and back down the other.
    const auto [a, b] = CrossBarPointsInt(x1, y1, x2, y2, rows[j].along, rows[j].half_width);
    po[1 + j] = a;
    // With 6 rows count is 14: the tips take 0 and 7, and row 0 takes 1 and 13.
    po[count - 1 - j] = b;
  }
  po[rows.size() + 1] = RealPointToInt(PointAlongLine(x1, y1, x2, y2, length + r));
  return po;
}

AnsiString PointText(int x, int y) { return std::to_string(x) + "," + std::to_string(y) + ";"; }

}  // namespace

// The cap is stepped in thirds of r: for r = 9 the rows 3 and 6 px outside an end have half widths
// 8 and 6.
TmyPo LimbCapsulePoints(int x1, int y1, int x2, int y2, int r) {
  const int length = PointDistanceInt(x1, y1, x2, y2);
  const int r2 = r * 2 / 3;
  const int r3 = r / 3;
  return LimbPoints(x1, y1, x2, y2, r,
                    {{r * -2 / 3, SqrtDiffInt(r, r2)},
                     {-r3, SqrtDiffInt(r, r3)},
                     {0, r},
                     {length, r},
                     {length + r3, SqrtDiffInt(r, r3)},
                     {length + r2, SqrtDiffInt(r, r2)}});
}

// Same caps as LimbCapsulePoints, plus a middle row wider by r / 4: r = 9 bulges to 11.
TmyPo LimbOutlinePoints(int x1, int y1, int x2, int y2, int r) {
  const int length = PointDistanceInt(x1, y1, x2, y2);
  const int r2 = r * 2 / 3;
  const int r3 = r / 3;
  return LimbPoints(x1, y1, x2, y2, r,
                    {{r * -2 / 3, SqrtDiffInt(r, r2)},
                     {-r3, SqrtDiffInt(r, r3)},
                     {0, r},
                     {length / 2, r + r / 4},
                     {length, r},
                     {length + r3, SqrtDiffInt(r, r3)},
                     {length + r2, SqrtDiffInt(r, r2)}});
}

AnsiString LimbCapsuleText(int x1, int y1, int x2, int y2, int r) {
  return PointText(x1, y1) + PointText(x2, y2) + PointsToText(LimbCapsulePoints(x1, y1, x2, y2, r));
}

AnsiString LimbOutlineText(int x1, int y1, int x2, int y2, int r, bool with_ends) {
  AnsiString text;
  if (with_ends) text = PointText(x1, y1) + PointText(x2, y2);
  return text + PointsToText(LimbOutlinePoints(x1, y1, x2, y2, r));
}

AnsiString LimbOutlineTextEnds(int x1, int y1, int x2, int y2, int r) {
  return LimbOutlineText(x1, y1, x2, y2, r, true);
}

}  // namespace hlxk
