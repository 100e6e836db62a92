/*
 * Checks the point lists that outline shapes are built from, and their text form. Curves, rounded
 * corners and limbs are compared point by point with whole-pixel lists, so both rounding and point
 * order are fixed here. The text checks reuse the limb point lists, which ties the text functions
 * to the point functions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "shapes/geometry.h"

namespace hlxk {
namespace {

constexpr double kEps = 1e-9;

TEST(CubicOutline, CubicPointAndSampleCount) {
  const TCubicGroup g{{{0, 0}, {0, 30}, {30, 30}, {30, 0}}};
  EXPECT_EQ(CubicPoint(g, 0), (TPoint{0, 0}));
  EXPECT_EQ(CubicPoint(g, 1), (TPoint{30, 0}));
  // Both axes weigh the points 1, 3, 3, 1 over 8 at t = 0.5: x = (3 * 30 + 30) / 8 = 15 and y = (3
  // * 30 + 3 * 30) / 8 = 22.5.
  EXPECT_EQ(CubicPoint(g, 0.5), (TPoint{15, 23}));  // 22.5 rounded up
  EXPECT_EQ(CubicSampleCount(g), 15);
  EXPECT_EQ(CubicSampleCount(TCubicGroup{{{5, 0}, {-4, 0}, {0, 0}, {0, 0}}}), 4);
}

// The first four points become 15 samples; the two left over cannot form a group and are only
// shifted by the offset, as (7, 8) to (107, 208).
TEST(CubicOutline, GroupsOfFourAndATrailingRest) {
  const TmyPo rounded{{0, 0}, {0, 30}, {30, 30}, {30, 0}, {7, 8}, {9, 10}};
  const TmyPo out = CubicOutlinePoints(rounded, 100, 200);
  ASSERT_EQ(out.size(), 15u + 2u);
  EXPECT_EQ(out[0], (TPoint{100, 200}));
  EXPECT_EQ(out[7], (TPoint{115, 223}));  // t = 7/14
  EXPECT_EQ(out[14], (TPoint{130, 200}));
  EXPECT_EQ(out[15], (TPoint{107, 208}));
  EXPECT_EQ(out[16], (TPoint{109, 210}));
}

// Both groups are 9 px wide, and their four points come back shifted but not sampled.
TEST(CubicOutline, NarrowGroupIsCopied) {
  const TmyPo rounded{{0, 0}, {3, 5}, {6, 5}, {9, 0}, {20, 0}, {20, 5}, {29, 5}, {29, 0}};
  const TmyPo out = CubicOutlinePoints(rounded, -1, 1);
  EXPECT_EQ(out, (TmyPo{{-1, 1}, {2, 6}, {5, 6}, {8, 1}, {19, 1}, {19, 6}, {28, 6}, {28, 1}}));
}

TEST(RoundedOutline, CornerPoints) {
  // Neighbours 5 px away are used themselves; the corner point falls back to
  // the vertex when it leaves the P1..P2 box.
  EXPECT_EQ(RoundCornerPoints({0, 5}, {0, 0}, {5, 0}),
            (std::array<TPoint, 5>{{{0, 5}, {0, 4}, {0, 0}, {4, 0}, {5, 0}}}));
  // A corner with its neighbours further away is cut 8 px from the vertex.
  EXPECT_EQ(RoundCornerPoints({0, 0}, {20, 0}, {20, 20}),
            (std::array<TPoint, 5>{{{12, 0}, {15, 0}, {18, 2}, {19, 4}, {20, 8}}}));
}

// The list starts with the corner at tri[1] and ends with the one at tri[0], whose neighbours wrap
// round the end of the list.
TEST(RoundedOutline, FiveCornerPointsPerVertexStartingAtVertexOne) {
  const TmyPo tri{{0, 0}, {20, 0}, {20, 20}};
  const TmyPo out = RoundedOutlinePoints(tri, 10, 10);
  ASSERT_EQ(out.size(), 15u);
  const auto first = RoundCornerPoints(tri[0], tri[1], tri[2]);
  const auto last = RoundCornerPoints(tri[2], tri[0], tri[1]);
  EXPECT_EQ(out[0], (TPoint{first[0].x + 10, first[0].y + 10}));
  EXPECT_EQ(out[14], (TPoint{last[4].x + 10, last[4].y + 10}));
  // Two points have no corner to round, so they are only shifted.
  EXPECT_EQ(RoundedOutlinePoints({{1, 2}, {3, 4}}, 10, 20), (TmyPo{{11, 22}, {13, 24}}));
  EXPECT_TRUE(RoundedOutlinePoints({}, 10, 20).empty());
}

// The list starts at the tip behind the first end, follows one side to the far tip and returns
// along the other.
TEST(LimbOutlines, Capsule) {
  // r = 3: rows at -2, -1, 0, 10, 11, 12 with half-widths 2, 2, 3, 3, 2, 2.
  EXPECT_EQ(LimbCapsulePoints(0, 0, 10, 0, 3),
            (TmyPo{{-3, 0}, {-2, -2}, {-1, -2}, {0, -3}, {10, -3}, {11, -2}, {12, -2},
                   {13, 0}, {12, 2}, {11, 2}, {10, 3}, {0, 3}, {-1, 2}, {-2, 2}}));
  // The text puts the two axis ends before the outline points.
  EXPECT_EQ(LimbCapsuleText(0, 0, 10, 0, 3),
            "0,0;10,0;-3,0;-2,-2;-1,-2;0,-3;10,-3;11,-2;12,-2;13,0;12,2;11,2;10,3;0,3;-1,2;-2,2;");
  // A leftward limb stays on whole pixels without stray rounding.
  const TmyPo left = LimbCapsulePoints(10, 0, 0, 0, 3);
  EXPECT_EQ(left[0], (TPoint{13, 0}));
  EXPECT_EQ(left[7], (TPoint{-3, 0}));
}

// Compared with a capsule, each side gains a middle point one pixel beyond the radius: (5, -5) and
// (5, 5) for radius 4.
TEST(LimbOutlines, BulgedOutline) {
  const TmyPo po = LimbOutlinePoints(0, 0, 10, 0, 4);
  EXPECT_EQ(po, (TmyPo{{-4, 0}, {-2, -3}, {-1, -3}, {0, -4}, {5, -5}, {10, -4}, {11, -3}, {12, -3},
                       {14, 0}, {12, 3}, {11, 3}, {10, 4}, {5, 5}, {0, 4}, {-1, 3}, {-2, 3}}));
  EXPECT_EQ(LimbOutlineText(0, 0, 10, 0, 4, false), PointsToText(po));
  EXPECT_EQ(LimbOutlineText(0, 0, 10, 0, 4, true), "0,0;10,0;" + PointsToText(po));
  EXPECT_EQ(LimbOutlineTextEnds(0, 0, 10, 0, 4), "0,0;10,0;" + PointsToText(po));
}

// Every item is followed by its separator, the last one too, so an empty list gives an empty text.
TEST(PointTexts, Lists) {
  EXPECT_EQ(PointsToText(TmyPo{{1, 2}, {-3, 4}}), "1,2;-3,4;");
  EXPECT_EQ(PointsToText(TmyPo{}), "");
  const int a[] = {1, -2};
  EXPECT_EQ(IntsToText(a), "1,-2,");
  EXPECT_EQ(RealPointsToText(TmyPoD{{1.5, -2}, {0.25, 3}}), "1.5,-2;0.25,3;");
}

}  // namespace
}  // namespace hlxk
