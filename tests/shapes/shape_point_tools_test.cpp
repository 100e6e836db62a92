/*
 * Checks the point-level edits of a shape: erasing near a position, dropping repeated points,
 * testing and moving points inside an ellipse, the lens kinds, the squeeze and perspective maps,
 * dot sizes and path stamps. Shapes are mostly built from page positions, edited by one call and
 * read back as page positions, so a result compares equal whether or not the call normalised Left
 * and Top. Kind 2222 recurs as the exception: its points are joints, and the edits tried on it
 * here never remove one. A false result does not mean an untouched shape, since an edit that
 * leaves too few points sets the deleted flag instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "foundation/program_switches.h"
#include "shapes/geometry.h"
#include "shapes/path_piece.h"
#include "shapes/shape.h"
#include "shapes/shape_test_support.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using testing_support::ReadShape;

// A shape whose points are given as page positions (Left = Top = 0 until
// it is normalised).
std::unique_ptr<TU> At(TmyPoD page_points, int kind = 0, int select = 2) {
  auto u = std::make_unique<TU>();
  u->Shape = kind;
  u->select = select;
  u->Left = 0;
  u->Top = 0;
  u->Po = std::move(page_points);
  return u;
}

// Adds the shape's own origin back to its points, which undoes whatever Left and Top a normalising
// call has chosen.
TmyPoD Page(const TU& u) {
  TmyPoD out;
  for (const TPointD& p : u.Po) out.push_back({u.Left + p.x, u.Top + p.y});
  return out;
}

void ExpectNear(const TmyPoD& got, const TmyPoD& want, double tol = 1e-9) {
  // A failed ASSERT returns from this helper only, which is enough to keep the loop from indexing
  // past the shorter list; the calling test carries on.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, tol) << i;
    EXPECT_NEAR(got[i].y, want[i].y, tol) << i;
  }
}

// --- Rubber ----------------------------------------------------------------------------------

TEST(PointRubber, RemovesThePointsInTheSquareEdgesIncluded) {
  auto u = At({{110, 90}, {111, 100}, {50, 50}, {90, 110}, {60, 60}});
  // Index 2 names (50, 50), which moves to index 1 once (110, 90) is gone. A kept index would
  // silently select (60, 60), so the call resets it to -1.
  u->po_idx = 2;
  EXPECT_TRUE(u->ErasePointsNear(100, 100, false));
  EXPECT_EQ(Page(*u), (TmyPoD{{111, 100}, {50, 50}, {60, 60}}));
  EXPECT_EQ(u->po_idx, -1);
  EXPECT_EQ(u->Left, 50);  // normalised
}

TEST(PointRubber, KeepNearestLeavesTheClosestPointOfTheSquare) {
  // Squared distances from (100, 100) inside the square are 50 for (95, 95), 5 for (102, 101), 81
  // for (109, 100) and 5 for (101, 102).
  auto u = At({{95, 95}, {50, 50}, {102, 101}, {109, 100}, {60, 60}, {101, 102}});
  EXPECT_TRUE(u->ErasePointsNear(100, 100, true));
  // (102,101) and (101,102) tie: the first one stays.
  EXPECT_EQ(Page(*u), (TmyPoD{{50, 50}, {102, 101}, {60, 60}}));
}

TEST(PointRubber, AllOrNothing) {
  // Both points lie in the square, so the shape is marked deleted and the call still returns
  // false. A caller has to look at the deleted flag as well as the result.
  auto all = At({{100, 100}, {105, 95}});
  EXPECT_FALSE(all->ErasePointsNear(100, 100, false));
  EXPECT_TRUE(all->deleted);

  // With nothing hit, the arc mode and its three arc points survive, but the selected index is
  // cleared all the same.
  auto none = At({{0, 0}, {20, 0}, {20, 20}});
  none->arc_mode = true;
  none->ResetPo3();
  none->po_idx = 1;
  EXPECT_FALSE(none->ErasePointsNear(100, 100, false));
  EXPECT_TRUE(none->arc_mode);
  EXPECT_EQ(none->Po_3.size(), 3u);
  EXPECT_EQ(none->po_idx, -1);

  // One hit is enough to end arc mode and empty Po_3, which would otherwise still describe three
  // points while Po holds two.
  auto some = At({{0, 0}, {20, 0}, {100, 100}});
  some->arc_mode = true;
  some->ResetPo3();
  EXPECT_TRUE(some->ErasePointsNear(100, 100, false));
  EXPECT_FALSE(some->arc_mode);
  EXPECT_TRUE(some->Po_3.empty());
}

TEST(PointRubber, OnlyInPointEditingOfEditableKinds) {
  auto whole = At({{100, 100}, {0, 0}}, 0, 1);
  EXPECT_FALSE(whole->ErasePointsNear(100, 100, false));
  EXPECT_EQ(whole->Po.size(), 2u);
  auto ellipse = At({{100, 100}, {0, 0}, {10, 10}}, 2);
  EXPECT_FALSE(ellipse->ErasePointsNear(100, 100, false));
  EXPECT_EQ(ellipse->Po.size(), 3u);
  auto figure = At({{100, 100}, {0, 0}, {10, 10}}, 2222);
  EXPECT_FALSE(figure->ErasePointsNear(100, 100, false));  // the part's rubber
  EXPECT_EQ(figure->Po.size(), 3u);
}

// --- Clean-up --------------------------------------------------------------------------------

TEST(PointCleanUp, OptimizeAndThin) {
  struct Case {
    const char* name;
    bool thin;
    TmyPoD points;
    TmyPoD want;  // page positions; empty: deleted
  } cases[] = {
      {"optimize drops whole-pixel repeats", false, {{1.2, 1.7}, {1.9, 1.1}, {3, 3}}, {{1, 1}, {3, 3}}},
      {"optimize compares with the dropped predecessor", false,
       {{0, 0}, {5, 5}, {5.5, 5.5}, {5, 5}, {8, 1}}, {{0, 0}, {5, 5}, {8, 1}}},
      {"optimize to one point deletes", false, {{1.2, 1.5}, {1.7, 1.9}}, {}},
      {"one point deletes", false, {{1, 1}}, {}},
      {"thin by 2 x 2 cells", true, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{0, 0}, {2, 2}}},
      {"thin truncates negative cells towards zero", true, {{-1, -1}, {0, 0}, {-2, 0}, {5, 5}},
       {{-1, -1}, {-2, 0}, {5, 5}}},
      {"thin to one point deletes", true, {{0, 0}, {1, 0}, {0, 1}}, {}},
  };
  // Two rows need a trace. Optimising turns (5.5, 5.5) into (5, 5) and drops it, and the next (5,
  // 5) goes too because it is compared with that dropped point. Thinning divides by 2 towards
  // zero, so -1 and 0 both give cell 0 and (0, 0) is lost to (-1, -1), while -2 gives cell -1 and
  // stays.
  for (const auto& c : cases) {
    auto u = At(c.points);
    if (c.thin)
      u->ThinPoints();
    else
      u->OptimizePoints();
    if (c.want.empty()) {
      EXPECT_TRUE(u->deleted) << c.name;
      continue;
    }
    EXPECT_FALSE(u->deleted) << c.name;
    EXPECT_EQ(Page(*u), c.want) << c.name;
  }
}

TEST(PointCleanUp, FiguresKeepEveryJoint) {
  // Bones refer to joints by index, so removing a repeated joint would shift the later ones.
  // Optimising therefore only cuts (10.5, 10.2) to (10, 10) and keeps the repeat.
  auto u = At({{10, 10}, {10.5, 10.2}, {30, 40}}, 2222);
  u->OptimizePoints();
  EXPECT_FALSE(u->deleted);
  EXPECT_EQ(Page(*u), (TmyPoD{{10, 10}, {10, 10}, {30, 40}}));
  u->ThinPoints();
  EXPECT_EQ(u->Po.size(), 3u);
}

TEST(PointCleanUp, DeletedShapesAreLeftAlone) {
  auto u = At({{1.5, 1.5}, {1.5, 1.5}, {9, 9}});
  u->deleted = true;
  u->OptimizePoints();
  EXPECT_EQ(u->Po.size(), 3u);
}

// --- Region tests ------------------------------------------------------------------------------

TEST(PointRegions, Tests) {
  fakes::ScopedSwitchesReset switches_reset;
  auto u = At({{100, 100}, {110, 100}, {100, 108.9}});
  VertexGripRadius = 6;
  // The grip area is a square with its edge included: (106, 94) is 6 away from (100, 100) on both
  // axes, about 8.5 in a straight line, and still hits. (117, 100) is 7 from (110, 100) and
  // misses.
  EXPECT_TRUE(u->HasPointNear(106, 94));
  EXPECT_FALSE(u->HasPointNear(117, 100));

  EXPECT_TRUE(u->AllPointsInEllipse(105, 104, 10, 10));
  EXPECT_FALSE(u->AllPointsInEllipse(100, 100, 5, 5));
  EXPECT_TRUE(u->AnyPointInEllipse(100, 100, 5, 5));
  EXPECT_FALSE(u->AnyPointInEllipse(100, 100, 0, 5));  // no half axis: empty

  // Without points, "all inside" holds and "any inside" does not. A deleted shape differs: it
  // answers false to both.
  auto empty = At({});
  EXPECT_TRUE(empty->AllPointsInEllipse(0, 0, 1, 1));
  EXPECT_FALSE(empty->AnyPointInEllipse(0, 0, 1, 1));

  u->deleted = true;
  EXPECT_FALSE(u->HasPointNear(100, 100));
  EXPECT_FALSE(u->AllPointsInEllipse(105, 104, 10, 10));
  EXPECT_FALSE(u->AnyPointInEllipse(100, 100, 5, 5));
}

// --- Region point edits -----------------------------------------------------------------------

TEST(PointRegions, MoveRotateScaleInTheEllipse) {
  auto u = At({{100, 100}, {103, 100}, {150, 150}});
  EXPECT_TRUE(u->MovePointsInEllipse(100, 100, 5, 5, 2, -1));
  EXPECT_EQ(Page(*u), (TmyPoD{{102, 99}, {105, 99}, {150, 150}}));
  // Left stays 0 although the smallest x is now 102, so code that relies on a tight box has to
  // normalise afterwards.
  EXPECT_EQ(u->Left, 0);  // no normalisation
  EXPECT_FALSE(u->MovePointsInEllipse(0, 0, 5, 5, 2, -1));

  // Rotation: only points within 90 degrees of the reference direction.
  auto r = At({{110, 100}, {90, 100}, {100, 90}, {300, 300}});
  // The reference direction runs from (100, 100) to (120, 100). (110, 100) lies at 0 degrees and
  // (100, 90) at exactly 90, so both turn; (90, 100) lies at 180 and stays although it is inside
  // the ellipse. (300, 300) is outside.
  EXPECT_TRUE(r->RotatePointsInEllipse(100, 100, 120, 100, 20, 20, 90));
  ExpectNear(Page(*r), {RotatePointDeg(100, 100, 110, 100, 90), {90, 100},
                        RotatePointDeg(100, 100, 100, 90, 90), {300, 300}});

  auto s = At({{110, 100}, {100, 120}, {200, 200}});
  EXPECT_TRUE(s->ScalePointsInEllipse(100, 100, 30, 30, 2));
  ExpectNear(Page(*s), {{120, 100}, {100, 140}, {200, 200}});
}

TEST(PointRegions, LensKinds) {
  const TPoint lens{100, 100};
  const TPoint lens_axes{10, 10};
  const TPoint group{50, 50};
  const TPoint quarter{20, 20};
  auto shape = [] { return At({{100, 110}, {95, 100}, {50, 50}, {0, 0}}); };

  // Kind 0 pulls y 2 percent towards the group centre's y of 50: 110 becomes 108.8 and 100 becomes
  // 99. (100, 110) lies exactly on the lens edge and counts as inside.
  auto squeeze = shape();
  EXPECT_TRUE(squeeze->LensOperation(0, lens, lens_axes, group, quarter));
  ExpectNear(Page(*squeeze), {{100, 110 - 60 * 0.02}, {95, 100 - 50 * 0.02}, {50, 50}, {0, 0}});

  // Kind 3 pushes x 2 percent away from the group centre's x of 50: 100 becomes 101 and 95 becomes
  // 95.9.
  auto stretch = shape();
  EXPECT_TRUE(stretch->LensOperation(3, lens, lens_axes, group, quarter));
  ExpectNear(Page(*stretch), {{100 + 50 * 0.02, 110}, {95 + 45 * 0.02, 100}, {50, 50}, {0, 0}});

  // Kinds 4-7 move the group's central ellipse, wherever the lens is.
  auto moved = shape();
  EXPECT_TRUE(moved->LensOperation(4, {500, 500}, lens_axes, group, quarter));
  EXPECT_EQ(Page(*moved), (TmyPoD{{100, 110}, {95, 100}, {48, 50}, {0, 0}}));
  auto down = shape();
  down->LensOperation(7, lens, lens_axes, group, quarter);
  EXPECT_EQ(Page(*down)[2], (TPointD{50, 52}));

  auto trimmed = shape();
  EXPECT_TRUE(trimmed->LensOperation(8, lens, lens_axes, group, quarter));
  EXPECT_EQ(Page(*trimmed), (TmyPoD{{100, 110}, {95, 100}}));
  // Kind 8 keeps only the points inside the lens. Here that is one of three, too few for a shape,
  // so it is deleted.
  auto one_inside = At({{100, 100}, {0, 0}, {10, 10}});
  one_inside->LensOperation(8, lens, lens_axes, group, quarter);
  EXPECT_TRUE(one_inside->deleted);

  auto other = shape();
  EXPECT_FALSE(other->LensOperation(9, lens, lens_axes, group, quarter));
  EXPECT_FALSE(other->LensOperation(0, {500, 500}, lens_axes, group, quarter));  // nothing in it
  other->deleted = true;
  EXPECT_FALSE(other->LensOperation(4, lens, lens_axes, group, quarter));
  // Only one joint is inside the lens, yet the figure keeps both, because trimming does not apply
  // to kind 2222.
  auto figure = At({{100, 100}, {0, 0}}, 2222);
  EXPECT_FALSE(figure->LensOperation(8, lens, lens_axes, group, quarter));
  EXPECT_EQ(figure->Po.size(), 2u);
}

// --- Point maps --------------------------------------------------------------------------------

TEST(PointMaps, Squeezes) {
  auto fold_up = At({{60, 40}, {20, 40}});
  // x keeps half its distance from the line at 40, so 60 becomes 50 and 20 becomes 30, and both
  // points rise by 3. Folding down differs only in the sign of the 3.
  fold_up->SqueezeFoldUp(0.5, 40);
  ExpectNear(Page(*fold_up), {{50, 37}, {30, 37}});
  auto fold_down = At({{60, 40}});
  fold_down->SqueezeFoldDown(0.5, 40);
  ExpectNear(Page(*fold_down), {{50, 43}});

  auto slant = At({{10, 60}, {10, 20}});
  // y halves its distance from 40: 60 becomes 50 and 20 becomes 30. The point below the line
  // slides sideways by the full 10, the one above by only 3.
  slant->SqueezeSlantLeft(0.5, 40);
  ExpectNear(Page(*slant), {{0, 50}, {10 - 3, 30}});
  auto slant_r = At({{10, 60}, {10, 20}});
  slant_r->SqueezeSlantRight(0.5, 40);
  ExpectNear(Page(*slant_r), {{20, 50}, {10 + 3, 30}});
}

// --- Perspective and dot sizes ---------------------------------------------------------------------

TEST(PointMaps, PerspectiveRescalesAndSortsTheDots) {
  auto u = At({{10, 40}, {20, 10}, {30, 25}}, 9);
  // No sizes are stored yet, so the dots start from dot_xi. The dot at y = 10 gets 2 * 0.1 = 0.2
  // and moves to x = 20 * 0.1 = 2. The dots are then ordered by y, and the sizes have to move with
  // them.
  u->dot_xi = 2;
  u->PerspectiveTop(0, 0, 100, 100);  // y stays, x and the dots scale by y / 100
  ExpectNear(Page(*u), {{2, 10}, {7.5, 25}, {4, 40}});
  ASSERT_EQ(u->Dot_Size.size(), 3u);
  EXPECT_NEAR(u->Dot_Size[0], 0.2, 1e-12);
  EXPECT_NEAR(u->Dot_Size[1], 0.5, 1e-12);
  EXPECT_NEAR(u->Dot_Size[2], 0.8, 1e-12);
  EXPECT_EQ(u->Left, 2);  // normalised
}

TEST(PointMaps, PerspectiveOrderOfEqualAndNegativeRows) {
  // Eleven dots on one row follow the text order of their indices.
  TmyPoD row;
  // Ten dots would not show this rule, since the indices 0 to 9 sort alike as text and as numbers;
  // index 10 comes before 2 only as text.
  for (int i = 0; i < 11; ++i) row.push_back({static_cast<double>(i), 50});
  auto u = At(row, 21);
  u->PerspectiveRight(0, 0, 0, 0);  // no change of place
  std::vector<double> xs;
  for (const auto& p : Page(*u)) xs.push_back(p.x);
  EXPECT_EQ(xs, (std::vector<double>{0, 1, 10, 2, 3, 4, 5, 6, 7, 8, 9}));

  // Rows above the box top order by value.
  auto v = At({{0, -1}, {1, -2}, {2, 3}}, 21);
  // Compared as text, -1 would come before -2.
  v->PerspectiveLeft(0, 0, 0, 0);
  EXPECT_EQ(Page(*v), (TmyPoD{{1, -2}, {0, -1}, {2, 3}}));
}

TEST(PointMaps, PerspectiveLeavesPlainShapesDotsAndFiguresAlone) {
  auto plain = At({{10, 40}, {20, 10}}, 8);
  plain->PerspectiveTop(0, 0, 100, 100);
  ExpectNear(Page(*plain), {{4, 40}, {2, 10}});  // not re-sorted
  EXPECT_TRUE(plain->Dot_Size.empty());

  auto figure = At({{10, 40}, {20, 10}}, 2222);
  figure->PerspectiveTop(0, 0, 100, 100);
  EXPECT_EQ(Page(*figure), (TmyPoD{{10, 40}, {20, 10}}));
}

TEST(DotSizes, KindsTextAndReading) {
  TU u;
  for (int kind : {9, 14, 21, 76, 300, 305}) {
    u.Shape = kind;
    EXPECT_TRUE(u.IsDotSizedShape()) << kind;
  }
  for (int kind : {0, 8, 15, 20, 77, 299, 306}) {
    u.Shape = kind;
    EXPECT_FALSE(u.IsDotSizedShape()) << kind;
  }
  EXPECT_EQ(u.WriteDotSizes(), "");
  // An entry counts only when a comma closes it, and one that is not a number becomes 0, which
  // keeps later sizes at their own index. That is why "3,4" below yields just 3.
  u.ReadDotSizes("3,4.5,word,");
  EXPECT_EQ(u.Dot_Size, (std::vector<double>{3, 4.5, 0}));
  EXPECT_EQ(u.WriteDotSizes(), "Dot_Size=3,4.5,0,");
  u.ReadDotSizes("3,4");
  EXPECT_EQ(u.Dot_Size, (std::vector<double>{3}));

  u.Shape = 9;
  u.Dot_Size = {1.5, 0.25};
  u.Po = {{0, 0}, {10, 10}};
  auto back = ReadShape(u.BlockText(""));
  EXPECT_EQ(back->Dot_Size, u.Dot_Size);
}

// --- Path stamps ---------------------------------------------------------------------------------

TEST(PathStampsOut, EachArcPointStampsTheLineOfItsFlag) {
  TU u;
  u.Shape = 34;
  u.Left = 0.5;
  u.Top = 0.5;
  u.Text = "0=0,0;0,0;10,0;10,10;0,10;\r\n0=0,0;0,0;20,0;20,4;0,4;\r\n0=0,0;0,0;30,0;30,6;0,6;";
  u.arc_mode = true;
  // The third value of an arc point picks the line of Text, counted from 0: 2 takes the 30 x 6
  // path and 0 the 10 x 10 one.
  u.Po_3 = {{50, 50, 2}, {10.7, 20.2, 0}, {5, 5, 9}};
  u.Po = {{50, 50}, {10.7, 20.2}, {5, 5}};
  // Sizes go by the index of the arc point, not by its flag. The -1 leaves the first stamp at its
  // own size, and the 2 doubles the second.
  u.Dot_Size = {-1, 2};

  // The expected groups, built piece by piece.
  TU twin;
  twin.AddPathPiece("0=0,0;0,0;30,0;30,6;0,6;", true);
  AnsiString want = twin.PathPiecesToGroup(50 - 15, 50 - 3);  // centred on (50, 50)
  twin.ClearPathPieces();
  twin.AddPathPiece("0=0,0;0,0;10,0;10,10;0,10;", true);
  twin.path_pieces[0]->Scale(2);  // its Dot_Size entry
  // The origin 0.5 and the point 10.7 are rounded down separately, giving 0 + 10 = 10; rounding
  // their sum of 11.2 would give 11. The doubled path is 20 x 20, so half of it, 10, comes off
  // both coordinates.
  want += twin.PathPiecesToGroup(10 - 10, 20 - 10);
  ASSERT_FALSE(want.empty());

  EXPECT_EQ(u.StampPathsAtArcPoints(), want);  // flag 9 has no line: nothing
  u.Text.clear();
  EXPECT_EQ(u.StampPathsAtArcPoints(), "");
}

TEST(PathStampsOut, CentringWithoutPiecesGivesNoOffset) {
  TU u;
  EXPECT_EQ(u.CentrePathPiecesAt(10, 20, 0), (TPoint{0, 0}));
  // With dot_xi at 3 the 10 x 10 path ends up 30 x 30, and taking half of that from the target
  // gives (-5, 5).
  u.dot_xi = 3;
  u.AddPathPiece("0=0,0;0,0;10,0;10,10;0,10;", true);
  EXPECT_EQ(u.CentrePathPiecesAt(10, 20, 0), (TPoint{10 - 15, 20 - 15}));
  EXPECT_EQ(u.path_pieces[0]->extent, (TPoint{30, 30}));
}

}  // namespace
}  // namespace hlxk
