/*
 * Checks how marked vertices become arcs, how editing marks a vertex or bakes its arc into plain
 * points, and how the drawers paint the result. Po holds the vertices and Po_3 the same points
 * with an arc flag. ExpandArcs reads Po_3, clears the flags next to an arc and leaves whole-number
 * points in arc_outline, relative to the shape's Left and Top. Expected outlines are rebuilt with
 * ArcThroughThree, and the drawing tests probe pixels of a 120 by 90 page.
 */
#include <gtest/gtest.h>

#include <QPainterPath>
#include <cmath>
#include <functional>
#include <vector>

#include "shape_test_support.h"

#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "shapes/antialiased_lines.h"
#include "shapes/colour_math.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"
#include "support/painted_reference.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using testing_support::Block;
using testing_support::ReadShape;

// There must be at least one flag per point, as the index is not checked.
TPo3List Marked(const TmyPoD& points, const std::vector<int>& flags) {
  TPo3List out;
  for (size_t i = 0; i < points.size(); ++i) out.push_back({points[i].x, points[i].y, flags[i]});
  return out;
}

std::vector<int> FlagsOf(const TU& u) {
  std::vector<int> out;
  for (const TPo3Point& v : u.Po_3) out.push_back(v.flag);
  return out;
}

// Rounds down, as ExpandArcs is expected to do with the vertices that stay corners.
TmyPo Rounded(const TmyPoD& points) {
  TmyPo out;
  for (const TPointD& p : points) out.push_back({FloorToInt(p.x), FloorToInt(p.y)});
  return out;
}

const TmyPoD kDiamond = {{20, 0}, {40, 20}, {20, 40}, {0, 20}};
const TmyPoD kRectangle = {{0, 0}, {40, 0}, {40, 30}, {0, 30}};
const TmyPoD kTriangle = {{0, 30}, {20, 0}, {45, 35}};

// The outline expected when exactly the vertices with a final flag of 1
// become arcs between their neighbours.
TmyPo OutlineWithArcsAt(const TmyPoD& points, const std::vector<int>& final_flags) {
  TmyPo out;
  const size_t n = points.size();
  for (size_t j = 0; j < n; ++j) {
    if (final_flags[j] != 1) {
      out.push_back({FloorToInt(points[j].x), FloorToInt(points[j].y)});
      continue;
    }
    // The outline is closed, so vertex 0 takes the last vertex as its previous neighbour and the
    // last one takes vertex 0 as its next. The arc replaces only the vertex itself; the neighbours
    // are added by their own turns of the loop.
    const TmyPo arc = ArcThroughThree(points[j == 0 ? n - 1 : j - 1], points[j], points[(j + 1) % n]);
    EXPECT_FALSE(arc.empty());
    out.insert(out.end(), arc.begin(), arc.end());
  }
  return out;
}

TEST(ExpandArcs, OneArcVertexRunsBetweenItsNeighbours) {
  TU u;
  u.Po_3 = Marked({{0, 20}, {20, 0}, {40, 20}, {20, 40}}, {0, 1, 0, 0});
  u.ExpandArcs();
  const TmyPo arc = ArcThroughThree({0, 20}, {20, 0}, {40, 20});
  ASSERT_GE(arc.size(), 5u);
  // Three corners remain and the arc stands in for vertex 1. It fills indices 1 to arc.size(), so
  // vertex 2 follows at arc.size() + 1.
  ASSERT_EQ(u.arc_outline.size(), 3 + arc.size());
  EXPECT_EQ(u.arc_outline.front(), (TPoint{0, 20}));
  EXPECT_EQ(u.arc_outline[arc.size() + 1], (TPoint{40, 20}));
  EXPECT_EQ(u.arc_outline.back(), (TPoint{20, 40}));
  for (size_t i = 1; i <= arc.size(); ++i) {
    const TPoint p = u.arc_outline[i];
    EXPECT_GT(p.x, 0);
    EXPECT_LT(p.x, 40);
    EXPECT_LE(p.y, 20);  // above the chord of the neighbours, towards the vertex
    EXPECT_GE(p.y, 0);
    if (i > 1) {
      EXPECT_GT(p.x, u.arc_outline[i - 1].x);  // walks from one neighbour to the other
    }
  }
  EXPECT_EQ(FlagsOf(u), (std::vector<int>{0, 1, 0, 0}));
}

TEST(ExpandArcs, MarksOfNeighboursAreCleared) {
  struct Case {
    const char* name;
    TmyPoD points;
    std::vector<int> marks;
    std::vector<int> after;
  };
  // Vertices are handled in index order, and an arc clears the marks on both sides, wrapping round
  // the end. In the triangle vertex 0 comes first and both others are its neighbours, so 1, 1, 1
  // becomes 1, 0, 0.
  const Case cases[] = {
      // Vertex 0 becomes an arc through the last vertex and vertex 1; vertex
      // 1 loses its mark and stays a corner.
      {"FirstTwoOfASquare", kDiamond, {1, 1, 0, 0}, {1, 0, 0, 0}},
      // The last vertex runs from the previous one through it to vertex 0.
      {"LastVertex", kDiamond, {0, 0, 0, 1}, {0, 0, 0, 1}},
      {"TwoApart", kDiamond, {1, 0, 1, 0}, {1, 0, 1, 0}},
      {"EveryVertexOfATriangle", kTriangle, {1, 1, 1}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TU u;
    u.Po_3 = Marked(c.points, c.marks);
    u.ExpandArcs();
    EXPECT_EQ(FlagsOf(u), c.after);
    EXPECT_EQ(u.arc_outline, OutlineWithArcsAt(c.points, c.after));
  }
}

TEST(ExpandArcs, DegenerateArcLeavesACornerAndStillClearsTheNeighbours) {
  TU u;
  // Vertex 1's previous neighbour has the same y: no arc.
  u.Po_3 = Marked(kRectangle, {0, 1, 1, 0});
  u.ExpandArcs();
  EXPECT_EQ(u.arc_outline, Rounded(kRectangle));
  // Vertex 1 keeps its mark although it yields no arc, and it still takes away the mark of vertex
  // 2. The flags therefore depend on the marks alone, not on whether an arc could be computed.
  EXPECT_EQ(FlagsOf(u), (std::vector<int>{0, 1, 0, 0}));
}

TEST(ExpandArcs, PathStampsKeepTheirFlagsAndEmptyListsGiveNothing) {
  TU stamps;
  stamps.Shape = 40;
  // The same marks on the same triangle become 1, 0, 0 for an ordinary shape, so the difference
  // comes from Shape alone.
  stamps.Po_3 = Marked(kTriangle, {1, 1, 1});
  stamps.ExpandArcs();
  EXPECT_EQ(FlagsOf(stamps), (std::vector<int>{1, 1, 1}));

  TU empty;
  // A leftover point is planted first, so the test fails if expanding an empty list merely returns
  // without clearing the old outline.
  empty.arc_outline = {{1, 1}};
  empty.ExpandArcs();
  EXPECT_TRUE(empty.arc_outline.empty());
}

TEST(ExpandArcs, ArcBlockReadsAndWritesBackUnchanged) {
  const AnsiString block =
      Block({"U=1", "Left=10", "Top=20", "Width=40", "Height=40", "BrushClear=0", "border_width=1",
             "Shape=0", "PenWidth=1", "PenColor=0", "BrushColor=32768", "FontSize=50",
             "FontShadeW=3", "dot_xi=1", "Po_3=0,20:0;20,0:1;40,20:0;20,40:0;", "UEnd"});
  // Reading alone must expand the arcs, since nothing here calls ExpandArcs. The block written
  // back has to hold the four marked points and not the expanded outline, or each save would turn
  // the arc into corners.
  auto u = ReadShape(block);
  EXPECT_TRUE(u->arc_mode);
  EXPECT_GT(u->arc_outline.size(), 8u);
  EXPECT_EQ(u->BlockText(""), block);
}

// --- Marking and baking ---------------------------------------------------------------------------

class ArcEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    // The diamond's box already starts at (0, 0), and the tests below count on its points keeping
    // these values through Normalize.
    u_.Po = {{50, 0}, {100, 50}, {50, 100}, {0, 50}};
    u_.Normalize();
  }
  TU u_;
};

TEST_F(ArcEdit, ToggleMarksTheSelectedVertex) {
  u_.po_idx = 0;
  EXPECT_TRUE(u_.ToggleArcAtSelected());
  EXPECT_TRUE(u_.arc_mode);
  EXPECT_EQ(FlagsOf(u_), (std::vector<int>{1, 0, 0, 0}));
  const TmyPo arc = ArcThroughThree({0, 50}, {50, 0}, {100, 50});
  // Toggling also refreshes the outline at once: three corners plus the arc from vertex 3 through
  // vertex 0 to vertex 1.
  EXPECT_EQ(u_.arc_outline.size(), 3 + arc.size());
}

TEST_F(ArcEdit, ToggleOnAMarkedVertexBakesAboutOnePointInSeven) {
  u_.po_idx = 0;
  u_.ToggleArcAtSelected();
  EXPECT_TRUE(u_.ToggleArcAtSelected());
  const TmyPo full = ArcThroughThree({0, 50}, {50, 0}, {100, 50});
  // Every seventh arc point is kept, starting with the first, so the count is size / 7 rounded up.
  // An arc of 50 points would keep 8 of them, at 0, 7 and so on to 49.
  const size_t kept = (full.size() + 6) / 7;
  ASSERT_GT(kept, 2u);
  ASSERT_EQ(u_.Po.size(), 3 + kept);
  EXPECT_EQ(u_.Po[0], (TPointD{static_cast<double>(full[0].x), static_cast<double>(full[0].y)}));
  EXPECT_EQ(u_.Po[1], (TPointD{static_cast<double>(full[7].x), static_cast<double>(full[7].y)}));
  // The kept points take the place of vertex 0, which moves the old vertices 1 to 3 to the indices
  // kept to kept + 2.
  EXPECT_EQ(u_.Po[kept], (TPointD{100, 50}));
  EXPECT_EQ(u_.Po[kept + 2], (TPointD{0, 50}));
  // Po and Po_3 have to stay parallel after the insertion, because a flag belongs to a vertex by
  // index only.
  ASSERT_EQ(u_.Po_3.size(), u_.Po.size());
  for (size_t i = 0; i < u_.Po.size(); ++i) {
    EXPECT_EQ(u_.Po_3[i].flag, 0);
    EXPECT_EQ(u_.Po_3[i].x, u_.Po[i].x);
    EXPECT_EQ(u_.Po_3[i].y, u_.Po[i].y);
  }
  EXPECT_EQ(u_.arc_outline, Rounded(u_.Po));  // no arc left
}

TEST_F(ArcEdit, BakingADegenerateArcOnlyRemovesTheMark) {
  u_.Po = kRectangle;
  u_.Normalize();
  u_.Po_3 = Marked(kRectangle, {0, 1, 0, 0});
  u_.arc_mode = true;
  u_.po_idx = 1;
  // There are no arc points to insert here. The vertex must stay in place, since replacing it with
  // an empty arc would drop a corner of the rectangle.
  EXPECT_TRUE(u_.ToggleArcAtSelected());
  EXPECT_EQ(u_.Po, kRectangle);
  EXPECT_EQ(FlagsOf(u_), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(ArcEdit, ToggleWithoutASelectedVertexDoesNothing) {
  u_.po_idx = -1;
  EXPECT_FALSE(u_.ToggleArcAtSelected());
  EXPECT_FALSE(u_.arc_mode);
  EXPECT_EQ(FlagsOf(u_), (std::vector<int>{0, 0, 0, 0}));
  // With four vertices the valid indices are 0 to 3, so 9 is refused in the same way as -1.
  u_.po_idx = 9;
  EXPECT_FALSE(u_.ToggleArcAtSelected());
}

TEST_F(ArcEdit, ClearResetAndSyncOfTheArcPointList) {
  u_.Po_3 = Marked({{0, 0}, {1, 1}, {2, 2}}, {1, 0, 1});
  // Po_3 starts one entry short and with foreign coordinates. Syncing keeps the flags by index,
  // takes the coordinates from Po and gives the added fourth entry the flag 0. Resetting, below,
  // drops the flags as well.
  u_.SyncPo3();
  EXPECT_EQ(FlagsOf(u_), (std::vector<int>{1, 0, 1, 0}));
  for (size_t i = 0; i < u_.Po.size(); ++i) EXPECT_EQ(u_.Po_3[i].x, u_.Po[i].x);
  u_.ResetPo3();
  EXPECT_EQ(FlagsOf(u_), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(u_.Po_3[1].y, 50);

  u_.arc_mode = true;
  u_.ClearPo3();
  EXPECT_FALSE(u_.arc_mode);
  EXPECT_TRUE(u_.Po_3.empty());
}

TEST(AllowsVertexEdit, ByKindAndStyle) {
  struct Case {
    int shape;
    int ustyle;
    bool allowed;
  };
  // Both the kind and the style can refuse an edit: kind 0 is allowed with style 0 but not with
  // style 1. Style 2 does not block kind 200.
  for (const Case& c : {Case{0, 0, true}, Case{81, 0, true}, Case{0, 1, false}, Case{2, 0, false},
                        Case{4, 0, false}, Case{5, 0, false}, Case{6, 0, false}, Case{15, 0, false},
                        Case{4004, 0, false}, Case{5000, 0, false}, Case{5555, 0, false},
                        Case{200, 2, true}}) {
    TU u;
    u.Shape = c.shape;
    u.Ustyle = c.ustyle;
    EXPECT_EQ(u.AllowsVertexEdit(), c.allowed) << c.shape << "/" << c.ustyle;
  }
}

// --- Drawers ------------------------------------------------------------------------------------

constexpr TColor kPaper = clWhite;

class ArcDrawing : public fakes::SwitchesReset {
 protected:
  void SetUp() override { Paper(kPaper); }
  void Paper(TColor colour) {
    page_.SetSize(120, 90);
    // Tests call this again between drawings. A solid brush makes the fill cover everything,
    // whatever style a drawer left behind.
    page_.Canvas->Brush->Style = bsSolid;
    page_.Canvas->Brush->Color = colour;
    page_.Canvas->FillRect({0, 0, 120, 90});
  }
  // Points are relative to Left and Top: (20, 0) placed at (10, 20) is drawn at (30, 20). Each
  // caller passes points whose smallest x and y are 0, so these sums hold after Normalize too.
  void Place(TU& u, int shape, const TmyPoD& points, double left, double top) {
    u.Shape = shape;
    u.Po = points;
    u.Left = left;
    u.Top = top;
    u.Normalize();
  }
  TColor At(int x, int y) const { return page_.Canvas->Pixels(x, y); }
  // The box of all pixels that differ from the paper.
  TRect Changed(TColor paper, const std::function<bool(TColor)>& wanted, int* hits) const {
    // The box starts inside out, beyond the page on both sides, so the first differing pixel sets
    // all four edges. If nothing differs it stays that way. Right and bottom are the last changed
    // pixels themselves, and the box covers all changed pixels, not only the wanted ones.
    TRect box{1000, 1000, -1, -1};
    *hits = 0;
    for (int y = 0; y < page_.Height(); ++y)
      for (int x = 0; x < page_.Width(); ++x) {
        const TColor c = At(x, y);
        if (c == paper) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
               std::max(box.bottom, y)};
        *hits += wanted(c);
      }
    return box;
  }
  TBitmap page_;
  bool smoothing_;
};

TEST_F(ArcDrawing, WaveLineBendsEveryOddVertexInsideItsBox) {
  TU u;
  Place(u, 281, {{0, 20}, {20, 0}, {40, 20}, {60, 40}, {80, 20}}, 10, 10);
  u.PenColor = clRed;
  EdgeSmoothing = false;
  // No marks are set beforehand: the drawer itself marks vertices 1 and 3 and switches arc_mode
  // on.
  u.DrawWaveLine(page_);
  EXPECT_TRUE(u.arc_mode);
  EXPECT_EQ(FlagsOf(u), (std::vector<int>{0, 1, 0, 1, 0}));
  int red = 0;
  const TRect box = Changed(kPaper, [](TColor c) { return c == clRed; }, &red);
  EXPECT_GT(red, 100);
  // The plain band reaches one pixel beyond the outline's box (10,10)-(90,50).
  EXPECT_GE(box.left, 9);
  EXPECT_GE(box.top, 9);
  EXPECT_LE(box.right, 91);
  EXPECT_LE(box.bottom, 51);
  // The arcs pass close to the bent vertices (30, 10) and (70, 50).
  EXPECT_LE(box.top, 11);
  EXPECT_GE(box.bottom, 49);

  // Smoothed edges mix red with the white page, so few pixels may be pure clRed. The second count
  // accepts any shade where red leads and green equals blue.
  EdgeSmoothing = true;
  Paper(kPaper);
  u.DrawWaveLine(page_);
  int reddish = 0;
  const TRect smooth = Changed(
      kPaper, [](TColor c) { return GetRValue(c) > GetGValue(c) && GetGValue(c) == GetBValue(c); },
      &reddish);
  EXPECT_GT(reddish, 80);
  EXPECT_GE(smooth.left, 10);
  EXPECT_GE(smooth.top, 9);
  EXPECT_LE(smooth.right, 91);
  EXPECT_LE(smooth.bottom, 51);
}

TEST_F(ArcDrawing, WaveAreaClosesOnItsFirstVertexAndFillsInTheBrushColour) {
  TU u;
  Place(u, 200, {{0, 40}, {20, 0}, {40, 40}, {60, 0}, {80, 40}}, 10, 20);
  u.BrushColor = RGB(0, 160, 0);
  u.PenColor = RGB(0, 160, 0);
  u.DrawWaveArea(page_);
  EXPECT_TRUE(u.arc_mode);
  EXPECT_EQ(FlagsOf(u), (std::vector<int>{0, 1, 0, 1, 0}));
  // The outline closes on a copy of the first vertex.
  EXPECT_EQ(u.arc_outline.front(), (TPoint{0, 40}));
  EXPECT_EQ(u.arc_outline.back(), (TPoint{0, 40}));
  // Vertices 0, 2 and 4 stay corners and the closing copy of vertex 0 makes four; the two arcs
  // supply the rest.
  EXPECT_EQ(u.arc_outline.size(), 4 + ArcThroughThree({0, 40}, {20, 0}, {40, 40}).size() +
                                      ArcThroughThree({40, 40}, {60, 0}, {80, 40}).size());
  int green = 0;
  const TRect box = Changed(kPaper, [&](TColor c) { return c == u.BrushColor; }, &green);
  EXPECT_GT(green, 200);
  EXPECT_GE(box.left, 10);
  EXPECT_GE(box.top, 19);
  EXPECT_LE(box.right, 91);
  EXPECT_LE(box.bottom, 61);
  EXPECT_EQ(At(30, 50), u.BrushColor);  // under the first hump
}

TEST_F(ArcDrawing, WaveAreaKeepsItsVerticesAcrossSaves) {
  TU u;
  Place(u, 200, {{0, 40}, {20, 0}, {40, 40}, {60, 0}, {80, 40}}, 10, 20);
  u.DrawWaveArea(page_);
  const AnsiString saved = u.BlockText("");
  auto again = ReadShape(saved);
  // The closing copy belongs in arc_outline only. If it got into Po, there would be 6 vertices
  // here and one more after every draw and save.
  EXPECT_EQ(again->Po.size(), 5u);
  again->DrawWaveArea(page_);
  EXPECT_EQ(again->BlockText(""), saved);
}

TEST_F(ArcDrawing, TurtleLineIsPlainAndCastsItsShadow) {
  TU u;
  Place(u, 81, {{0, 0}, {10, 0}}, 5, 5);
  u.turtle = true;
  u.PenColor = clBlue;
  u.PenWidth = 2;
  u.light_shadow = 1;   // right-down by the pen width
  u.light_shadowH = 2;  // grey lightened by 60 per cent
  u.DrawLineOutline(page_);
  const TColor shadow = LightenColor(clBlack, 60);
  for (int y = 0; y < page_.Height(); ++y)
    for (int x = 0; x < page_.Width(); ++x) {
      TColor want = kPaper;
      // The line from x = 5 to 15 leaves out its end point, so the last blue pixel is 14. It is
      // one pixel high despite PenWidth 2; the width shows only in the shadow, moved by 2 both
      // ways to row 7 and columns 7 to 16. Checking every pixel of the page rules out any other
      // ink.
      if (y == 5 && x >= 5 && x <= 14) want = clBlue;
      if (y == 7 && x >= 7 && x <= 16) want = shadow;
      ASSERT_EQ(At(x, y), want) << x << "," << y;
    }
}

TEST_F(ArcDrawing, ShadowDirections) {
  struct Case {
    int direction;
    TPoint first;  // where the shadow of the line's first point lands
  };
  // The width 3.7 is cut to a shift of 3. From the start (5, 20), direction 2 goes left and down
  // to (2, 23), 3 left and up to (2, 17), and 4 right and up to (8, 17). Direction 7 lands where 4
  // does.
  for (const Case& c : {Case{2, {2, 23}}, Case{3, {2, 17}}, Case{4, {8, 17}}, Case{7, {8, 17}}}) {
    SCOPED_TRACE(c.direction);
    Paper(kPaper);
    TU u;
    Place(u, 81, {{0, 0}, {10, 0}}, 5, 20);
    u.turtle = true;
    u.PenWidth = 3.7;
    u.light_shadow = c.direction;
    u.DrawLineOutline(page_);
    EXPECT_EQ(At(c.first.x, c.first.y), LightenColor(clBlack, 0));
    // The pixel before the shadow must be bare, which fixes the exact column where the shadow
    // starts.
    EXPECT_EQ(At(c.first.x - 1, c.first.y), kPaper);
  }
}

TEST_F(ArcDrawing, MergedLineColourMixesWithThePageUnderTheCentre) {
  const TColor page = RGB(0, 0, 200);
  Paper(page);
  TU u;
  Place(u, 81, {{0, 0}, {10, 0}}, 5, 5);
  u.turtle = true;
  u.PenColor = RGB(200, 0, 0);
  u.color_merge = 1;
  u.DrawLineOutline(page_);
  EXPECT_EQ(At(6, 5), MixColors(page, u.PenColor, 50));
  u.color_merge_per = 30;
  // The second line goes to a fresh row. On the old one it would mix with the colour left by the
  // first line instead of the page.
  u.Top = 8;
  u.DrawLineOutline(page_);
  EXPECT_EQ(At(6, 8), MixColors(page, u.PenColor, 30));
}

TEST_F(ArcDrawing, ThickBorderDrawsTheLineWithAWidePen) {
  TU u;
  Place(u, 81, {{0, 0}, {40, 0}}, 10, 40);
  u.PenColor = RGB(0, 0, 150);
  u.border_width = 200;  // pen width ceil(40 * 0.2 / 2) = 4
  u.DrawLineOutline(page_);
  EXPECT_EQ(At(30, 40), u.PenColor);
  EXPECT_EQ(At(30, 41), u.PenColor);
  EXPECT_EQ(At(30, 39), u.PenColor);
  // A pen 4 pixels wide cannot reach from row 40 to row 44, however it is centred.
  EXPECT_EQ(At(30, 44), kPaper);
}

TEST_F(ArcDrawing, SmoothLineOutlineFollowsTheArcOutline) {
  TU u;
  Place(u, 81, {{0, 20}, {20, 0}, {40, 20}, {20, 40}}, 30, 20);
  u.Po_3 = Marked(u.Po, {0, 1, 0, 0});
  u.arc_mode = true;
  // The marks are set by hand after Place has normalized the shape, so the outline is expanded
  // here. The expected picture below is built from it.
  u.ExpandArcs();
  u.PenColor = RGB(0, 90, 0);
  u.DrawLineOutline(page_);

  TBitmap expected;
  expected.SetSize(120, 90);
  expected.Canvas->Brush->Color = kPaper;
  expected.Canvas->FillRect({0, 0, 120, 90});
  TmyPo absolute = u.arc_outline;
  for (TPoint& p : absolute) {
    p.x += 30;
    p.y += 20;
  }
  DrawSmoothPolyline(expected, absolute, 1, RGB(0, 90, 0));
  // This comparison would pass even if arc_outline itself were wrong, as both pictures come from
  // it. The check after it therefore draws its own path.
  EXPECT_TRUE(page_.Image() == expected.Image());

  // Independently of the expanded outline: the marked point makes the upper
  // half of the circle through (30, 40), (50, 20) and (70, 40), centre
  // (50, 40) and radius 20; the open line goes on straight to (50, 60).
  QPainterPath path(QPointF(30, 40));
  // Qt counts angles anticlockwise from the right, so starting at 180 and sweeping -180 runs from
  // (30, 40) over the top at (50, 20) to (70, 40).
  path.arcTo(QRectF(30, 20, 40, 40), 180, -180);
  path.lineTo(50, 60);
  const QImage band = testing_pictures::PainterMask(120, 90, [&](QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 4));
    p.drawPath(path);
  });
  const QRgb paper = qRgb(GetRValue(kPaper), GetGValue(kPaper), GetBValue(kPaper));
  // Counts drawn pixels that lie outside the 4 pixel band by more than the tolerance of 1. Gaps in
  // the line would go unnoticed here.
  const auto far = testing_pictures::CompareWithMask(page_.Image(), {0, 0}, band, 1, [](QRgb) { return true; },
                                                     testing_pictures::IsColour(paper));
  EXPECT_EQ(far.stray, 0) << "the first at (" << far.first.x() << ", " << far.first.y() << ")";
  // Covers the opposite case: at 41 evenly spaced places along the path some ink must lie within
  // one pixel, so a missing piece fails.
  for (int k = 0; k <= 40; ++k) {
    const QPointF on = path.pointAtPercent(k / 40.0);
    bool inked = false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        inked = inked || At(static_cast<int>(std::lround(on.x())) + dx, static_cast<int>(std::lround(on.y())) + dy) != kPaper;
    EXPECT_TRUE(inked) << "near (" << on.x() << ", " << on.y() << ")";
  }
}

TEST_F(ArcDrawing, BrokenAreaDrawsOnePolygonPerPiece) {
  TU u;
  Place(u, 0, {{0, 0}, {20, 0}, {10, 20}, {40, 0}, {60, 0}, {50, 20}}, 10, 10);
  u.BrushColor = RGB(0, 150, 0);
  // The number is the index of the vertex that starts a new piece, so vertices 0 to 2 and 3 to 5
  // form two triangles. Blanks and empty entries between commas must not add breaks or shift the
  // index.
  for (const char* breaks : {"3", " 3 ,", ",3,,"}) {
    SCOPED_TRACE(breaks);
    Paper(kPaper);
    u.po_break = breaks;
    u.DrawBrokenArea(page_);
    EXPECT_EQ(At(20, 14), u.BrushColor);
    EXPECT_EQ(At(60, 14), u.BrushColor);
    EXPECT_EQ(At(40, 11), kPaper);  // a single polygon would join 2 to 3 here
    EXPECT_EQ(At(35, 10), kPaper);
  }
}

TEST_F(ArcDrawing, BrokenAreaShadowsAreGreyCopies) {
  TU u;
  Place(u, 0, {{0, 0}, {20, 0}, {10, 20}, {40, 0}, {60, 0}, {50, 20}}, 10, 10);
  u.BrushColor = RGB(0, 150, 0);
  u.po_break = "3";
  // Here the two fields act as distances, one for each shadow copy, whereas DrawLineOutline reads
  // them as a direction and a shade.
  u.light_shadow = 3;
  u.light_shadowH = 2;
  u.DrawBrokenArea(page_);
  const TColor grey = RGB(100, 100, 100);
  // The first triangle's corner (30, 10) moves to (33, 13). At row 13 the triangle itself ends
  // near x = 28, so (32, 13) can only be shadow.
  EXPECT_EQ(At(32, 13), grey);  // the copy moved right-down by 3
  EXPECT_EQ(At(8, 8), grey);    // the copy moved left-up by 2
  // The area has to be painted after its shadows, since the shifted copies overlap it at this
  // pixel.
  EXPECT_EQ(At(20, 14), u.BrushColor);
}

TEST_F(ArcDrawing, RoundedAreaFillsWithTheCurrentPenAndBrush) {
  TU u;
  Place(u, 98, {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, 10, 10);
  // Pen and brush are set on the canvas and the shape's own colours are left alone, so the green
  // fill and black outline can only come from the canvas. The probes sit at the middle of the
  // sides, away from the rounded corners.
  page_.Canvas->Pen->Color = clBlack;
  page_.Canvas->Pen->Width = 1;
  page_.Canvas->Brush->Color = RGB(0, 150, 0);
  u.DrawRoundedArea(page_);
  EXPECT_EQ(At(30, 30), RGB(0, 150, 0));
  EXPECT_EQ(At(30, 10), clBlack);  // the outline in the pen
  EXPECT_EQ(At(30, 9), kPaper);
  EXPECT_EQ(At(51, 30), kPaper);
}

}  // namespace
}  // namespace hlxk
