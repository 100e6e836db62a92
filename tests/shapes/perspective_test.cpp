// Perspective maps, posing warps, face-part boxes and vocabulary, the
// default face template and arc points.
#include <gtest/gtest.h>

#include "shape_test_support.h"
#include "shapes/geometry.h"
#include "shapes/perspective.h"

namespace hlxk {
namespace {

// The maps are held to near exact arithmetic, while the face boxes further down have their own
// 0.01.
constexpr double kEps = 1e-9;

// The expectations do not stop the test, so a wrong x still lets y and the scale s be reported,
// each with the label of its case.
void ExpectMapped(const TPerspectivePoint& got, double x, double y, double s, const char* what) {
  EXPECT_NEAR(got.x, x, kEps) << what;
  EXPECT_NEAR(got.y, y, kEps) << what;
  EXPECT_NEAR(got.s, s, kEps) << what;
}

TEST(Perspective, TopMapSqueezesRowsTowardsTheVanishingRow) {
  // A non-zero X shows that only the distance from X is scaled, not x itself.
  const double X = 20;
  ExpectMapped(PerspectiveToTop({X + 50, 100}, X, 0, 0, 100), X + 50, 100, 1, "bottom row stays");
  ExpectMapped(PerspectiveToTop({X + 50, 0}, X, 0, 0, 100), X, 0, 0, "top row vanishes");
  // s = 50 / 100 = 0.5, so x = 20 + 50 * 0.5 = 45, which is X + 25.
  ExpectMapped(PerspectiveToTop({X + 50, 50}, X, 0, 0, 100), X + 25, 50, 0.5, "middle row halves");
  // The vanishing row lower down: rows 0 … 100 go into 40 … 100.
  ExpectMapped(PerspectiveToTop({X + 10, 0}, X, 40, 0, 100), X, 40, 0, "row 0 onto Y");
}

TEST(Perspective, TheOtherMapsAreTheSameFigureTurned) {
  // Row 0 now keeps its place with scale 1, and row 100 is the one that lands on the vanishing row
  // 50.
  ExpectMapped(PerspectiveToBottom({70, 0}, 20, 50, 0, 100), 70, 0, 1, "bottom: top row stays");
  ExpectMapped(PerspectiveToBottom({70, 100}, 20, 50, 0, 100), 20, 50, 0, "bottom: last row vanishes");
  ExpectMapped(PerspectiveToRight({0, 70}, 50, 20, 100, 0), 0, 70, 1, "right: left column stays");
  ExpectMapped(PerspectiveToRight({100, 70}, 50, 20, 100, 0), 50, 20, 0, "right: last column vanishes");
  // Columns play the part of rows here: s = 50 / 100, so y = 20 + (70 - 20) * 0.5 = 45. x stays at
  // 50 because the vanishing column is 0.
  ExpectMapped(PerspectiveToLeft({50, 70}, 0, 20, 100, 0), 50, 45, 0.5, "left: middle column halves");
  ExpectMapped(PerspectiveToLeft({100, 70}, 0, 20, 100, 0), 100, 70, 1, "left: right column stays");
}

// With a zero extent, or a vanishing line that falls on the side which stays in place, there is no
// range to scale over. The point must then come back as it was, with s = 1 and not 0.
TEST(Perspective, DegenerateExtentsLeaveThePoint) {
  const TPointD p{13, 17};
  struct Case {
    const char* name;
    TPerspectivePoint got;
  };
  const Case cases[] = {
      {"top H=0", PerspectiveToTop(p, 5, 0, 100, 0)},
      {"top Y=H", PerspectiveToTop(p, 5, 60, 100, 60)},
      {"bottom H=0", PerspectiveToBottom(p, 5, 30, 100, 0)},
      {"bottom Y=0", PerspectiveToBottom(p, 5, 0, 100, 100)},
      {"right W=0", PerspectiveToRight(p, 30, 5, 0, 100)},
      {"right X=0", PerspectiveToRight(p, 0, 5, 100, 100)},
      {"left W=0", PerspectiveToLeft(p, 30, 5, 0, 100)},
      {"left X=W", PerspectiveToLeft(p, 100, 5, 100, 100)},
  };
  for (const Case& c : cases) ExpectMapped(c.got, 13, 17, 1, c.name);
}

// The expected edges are written with two decimals, such as 24.44, so the comparison cannot be
// tighter than that rounding.
void ExpectBox(const TRectD& got, double l, double t, double r, double b, const std::string& what) {
  EXPECT_NEAR(got.left, l, 0.01) << what;
  EXPECT_NEAR(got.top, t, 0.01) << what;
  EXPECT_NEAR(got.right, r, 0.01) << what;
  EXPECT_NEAR(got.bottom, b, 0.01) << what;
}

TEST(FacePartBoxes, FrontFace) {
  const TRectD face{0, 0, 200, 200};
  ExpectBox(FacePartRect(face, 1, 0, 0, 0, "EYE_L"), 24.44, 88.12, 74.44, 102.15, "EYE_L");
  ExpectBox(FacePartRect(face, 1, 0, 0, 0, "eye_l"), 24.44, 88.12, 74.44, 102.15, "any case");
  ExpectBox(FacePartRect(face, 1, 0, 0, 0, "Eye_R"), 103.33, 88.12, 153.33, 102.15, "Eye_R");
  // Shift 1 raises and 2 lowers the features by m/16 (m = 168.33).
  ExpectBox(FacePartRect(face, 1, 1, 0, 0, "EYE_L"), 24.44, 77.60, 74.44, 91.63, "raised");
  ExpectBox(FacePartRect(face, 1, 2, 0, 0, "EYE_L"), 24.44, 98.64, 74.44, 112.67, "lowered");
  // Hair reaches 10 past the face on either side and ends above its top edge, so a part box may
  // lie outside the face rectangle.
  ExpectBox(FacePartRect(face, 1, 0, 0, 0, "Hair"), -10, -25.25, 210, -8.42, "Hair");
  ExpectBox(FacePartRect(face, 2, 0, 0, 0, "Brow_L"), 15, 72.69, 55, 78.31, "Brow_L type 2");
  // Type 3 places the nose and the mouth from the left contour.
  ExpectBox(FacePartRect(face, 3, 0, 120, 0, "Nose"), 73.33, 81.11, 113.33, 137.22, "Nose type 3");
  ExpectBox(FacePartRect(face, 3, 0, 120, 0, "Mouth"), 115, 148.44, 175, 170.89, "Mouth type 3");
  // The anchors 30 and 170 mirror each other about the centre 100, and so do the boxes: EAR_L
  // reaches 22.22 outwards to 7.78, EAR_R just as far to 192.22.
  ExpectBox(FacePartRect(face, 1, 0, 30, 170, "EAR_L"), 7.78, 81.11, 47.78, 137.22, "EAR_L");
  ExpectBox(FacePartRect(face, 1, 0, 30, 170, "EAR_R"), 152.22, 81.11, 192.22, 137.22, "EAR_R");
  // A name without a box of its own gives back the whole face, compared exactly.
  EXPECT_EQ(FacePartRect(face, 1, 0, 0, 0, "Chin"), face);
  EXPECT_EQ(FacePartRect(face, 1, 0, 0, 0, "Face"), face);
}

TEST(FacePartBoxes, TurnedFace) {
  const TRectD face{0, 0, 200, 200};
  ExpectBox(TurnedFacePartRect(face, 0, "Eye_L", 0), 30, 88.12, 80, 102.15, "Eye_L 0");
  // -30 and -60 narrow the face by 5 % (W = 190) and shift the features.
  ExpectBox(TurnedFacePartRect(face, -30, "Eye_L", 0), -3.17, 88.12, 44.33, 102.15, "Eye_L -30");
  // The eye is a quarter of the width, 190 / 4 = 47.5 instead of 50. Going from -30 to -60 keeps
  // that width and only moves the box further left.
  ExpectBox(TurnedFacePartRect(face, -60, "Eye_L", 0), -15.83, 88.12, 31.67, 102.15, "Eye_L -60");
  ExpectBox(TurnedFacePartRect(face, -60, "Eye_R", 0), 50.67, 88.12, 98.17, 102.15, "Eye_R -60");
  // The nose is 40 wide, a fifth of the full 200, so the narrowing does not apply at -90.
  ExpectBox(TurnedFacePartRect(face, -90, "Nose", 0), 80, 81.11, 120, 137.22, "Nose -90");
  // Ears: from the anchor, not narrowed.
  ExpectBox(TurnedFacePartRect(face, -30, "Ear_L", 50), 16.67, 81.11, 56.67, 137.22, "Ear_L");
  // The angle decides where the ear lies from its anchor: for 100 the box ends at 46.67 here, but
  // starts at 93.33 at angle 0.
  ExpectBox(TurnedFacePartRect(face, -90, "Ear_R", 100), 6.67, 81.11, 46.67, 137.22, "Ear_R -90");
  ExpectBox(TurnedFacePartRect(face, 0, "Ear_R", 100), 93.33, 81.11, 133.33, 137.22, "Ear_R 0");
  // Hair has a box in FacePartRect but not here, where the whole face comes back.
  EXPECT_EQ(TurnedFacePartRect(face, -30, "Hair", 0), face);
}

TEST(ArcPoints, HalfCirclesOverAChord) {
  const TmyPo upper = ArcPointsUpper(0, 0, 20, 0, 10);
  // One point per column from 0 to 19; the end column 20 is left out.
  ASSERT_EQ(upper.size(), 20u);
  EXPECT_EQ(upper.front(), (TPoint{0, 0}));
  // y grows downwards, so the top of the upper arc is negative.
  EXPECT_EQ(upper[10], (TPoint{10, -10}));
  EXPECT_EQ(upper.back(), (TPoint{19, -5}));  // floor(-sqrt(19))
  const TmyPo lower = ArcPointsLower(0, 0, 20, 0, 10);
  ASSERT_EQ(lower.size(), 20u);
  EXPECT_EQ(lower[10], (TPoint{10, 10}));
  // Right to left covers the same columns.
  EXPECT_EQ(ArcPointsUpper(20, 0, 0, 0, 10), upper);
  // Fractional ends: columns floor(x1) … ceil(x2) - 1.
  EXPECT_EQ(ArcPointsUpper(0.5, 0, 19.5, 0, 10).size(), 20u);
}

TEST(ArcPoints, YAtAColumn) {
  const TmyPo points = {{1, 5}, {2, 7}, {2, 9}};
  // The first point of the column counts, less the second argument: 7 - 3 = 4, where the later
  // point would give 9 - 3 = 6.
  EXPECT_EQ(MyPoYAt(2, 3, points), 4);
  EXPECT_EQ(MyPoYAt(1, 0, points), 5);
  // A column without a point gives plain 0, with nothing subtracted.
  EXPECT_EQ(MyPoYAt(5, 3, points), 0);
}

}  // namespace
}  // namespace hlxk
