// Cutting two outlines where they cross.
#include <gtest/gtest.h>

#include "shapes/link_line.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

// Outlines passed closed, the first point repeated at the end, as the figure
// code hands them over.
const TmyPoD kSquareA = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
const TmyPoD kSquareB = {{5, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 5}};

TEST(LinkLine, SquaresOverlappingAtACornerGiveEachThePieceInsideTheOther) {
  TLink_Line link;
  link.line_a = kSquareA;
  link.line_b = kSquareB;
  ASSERT_TRUE(link.Cut());
  ASSERT_EQ(link.crossings.size(), 2u);
  EXPECT_EQ(link.crossings[0].seg_a, 1);
  EXPECT_EQ(link.crossings[0].seg_b, 0);
  EXPECT_EQ(link.crossings[1].seg_a, 2);
  EXPECT_EQ(link.crossings[1].seg_b, 3);

  EXPECT_EQ(link.piece_a1, (TmyPoD{{10, 5}, {10, 10}, {5, 10}}));
  EXPECT_EQ(link.piece_a2, (TmyPoD{{10, 5}, {10, 0}, {0, 0}, {0, 0}, {0, 10}, {5, 10}}));
  EXPECT_EQ(link.piece_b1, (TmyPoD{{10, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 10}}));
  EXPECT_EQ(link.piece_b2, (TmyPoD{{10, 5}, {5, 5}, {5, 5}, {5, 10}}));

  EXPECT_EQ(link.a1_chosen, 1);
  EXPECT_EQ(link.a2_chosen, 0);
  EXPECT_EQ(link.b1_chosen, 0);
  EXPECT_EQ(link.b2_chosen, 1);
  EXPECT_EQ(link.PieceAText(), "10,5;10,10;5,10;");
  EXPECT_EQ(link.PieceBText(), "10,5;5,5;5,5;5,10;");
}

TEST(LinkLine, OneCrossingIsNoCut) {
  TLink_Line link;
  // Without the repeated first point the closing edges are not tested:
  // only B's top edge meets A's right edge.
  link.line_a = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  link.line_b = {{5, 5}, {15, 5}, {15, 15}, {5, 15}};
  EXPECT_FALSE(link.Cut());
  EXPECT_EQ(link.crossings.size(), 1u);
  EXPECT_EQ(link.PieceAText(), "");
  EXPECT_EQ(link.PieceBText(), "");
  EXPECT_EQ(link.a1_chosen + link.a2_chosen + link.b1_chosen + link.b2_chosen, 0);
}

TEST(LinkLine, AFailedCutClearsTheResultsOfThePreviousOne) {
  TLink_Line link;
  link.line_a = kSquareA;
  link.line_b = kSquareB;
  ASSERT_TRUE(link.Cut());
  link.line_b = {{50, 50}, {60, 60}};
  EXPECT_FALSE(link.Cut());
  EXPECT_TRUE(link.piece_a1.empty());
  EXPECT_TRUE(link.piece_b2.empty());
  EXPECT_EQ(link.a1_chosen + link.b2_chosen, 0);
  EXPECT_TRUE(link.crossings.empty());
}

TEST(LinkLine, TwoCrossingsOnOneSegmentOfAGiveJustThoseTwoPoints) {
  TLink_Line link;
  link.line_a = {{0, 0}, {20, 0}, {20, 10}, {0, 10}, {0, 0}};
  link.line_b = {{5, -5}, {10, 5}, {15, -5}};  // a V through A's top edge
  ASSERT_TRUE(link.Cut());
  EXPECT_EQ(link.piece_a1, (TmyPoD{{7.5, 0}, {12.5, 0}}));
}

TEST(LinkLine, AtMostTenCrossingsBSegmentsOutside) {
  // A zigzag of eight segments between y 0 and 10; B runs along y = 5 and
  // back along y = 6, crossing every zigzag segment twice.
  TmyPoD zigzag;
  for (int i = 0; i <= 8; ++i) zigzag.push_back({i * 5.0, i % 2 == 0 ? 0.0 : 10.0});
  TLink_Line link;
  link.line_a = zigzag;
  link.line_b = {{0, 5}, {60, 5}, {60, 6}, {0, 6}};
  ASSERT_TRUE(link.Cut());
  ASSERT_EQ(link.crossings.size(), 10u);
  for (int j = 0; j < 8; ++j) {
    EXPECT_EQ(link.crossings[static_cast<size_t>(j)].seg_b, 0);
    EXPECT_EQ(link.crossings[static_cast<size_t>(j)].seg_a, j);
  }
  // B's way back meets the zigzag from x 40 downwards; its first two
  // crossings are the last ones recorded.
  EXPECT_EQ(link.crossings[8].seg_b, 2);
  EXPECT_EQ(link.crossings[8].seg_a, 0);
  EXPECT_EQ(link.crossings[9].seg_a, 1);
  // The span over A (0 … 7) beats the span over B (0 … 2).
  EXPECT_EQ(link.chosen_p, 0);
  EXPECT_EQ(link.chosen_q, 7);
}

TEST(LinkLine, LargerSpanOverBChoosesTheBExtremes) {
  // A vertical bar crossed by a B that zigzags across it: every crossing is
  // on A's one long segment, B's segments differ.
  TLink_Line link;
  link.line_a = {{5, -1}, {5, 30}};
  link.line_b = {{0, 0}, {10, 5}, {0, 10}, {10, 15}};
  ASSERT_TRUE(link.Cut());
  ASSERT_EQ(link.crossings.size(), 3u);
  EXPECT_EQ(link.chosen_p, 0);
  EXPECT_EQ(link.chosen_q, 2);
}

TEST(LinkLine, CollinearOverlapIsNoCrossingButSharedEndPointsAre) {
  TLink_Line link;
  link.line_a = {{0, 0}, {10, 0}};
  link.line_b = {{5, 0}, {15, 0}};
  EXPECT_FALSE(link.Cut());
  EXPECT_TRUE(link.crossings.empty());

  // B passes through A's middle vertex: both neighbouring segments report it.
  link.line_a = {{0, 0}, {10, 0}, {20, 0}};
  link.line_b = {{10, -5}, {10, 5}};
  ASSERT_TRUE(link.Cut());
  ASSERT_EQ(link.crossings.size(), 2u);
  EXPECT_EQ(link.crossings[0].seg_a, 0);
  EXPECT_EQ(link.crossings[1].seg_a, 1);
  EXPECT_EQ(link.crossings[0].x, 10);
  EXPECT_EQ(link.crossings[1].x, 10);
}

TEST(LinkLine, TiesChooseB1AndA2) {
  // A diamond inscribed in a square: every piece lies inside both boxes.
  TLink_Line link;
  link.line_a = kSquareA;
  link.line_b = {{5, 0}, {10, 5}, {5, 10}, {0, 5}, {5, 0}};
  ASSERT_TRUE(link.Cut());
  EXPECT_EQ(link.b1_chosen, 1);
  EXPECT_EQ(link.b2_chosen, 0);
  EXPECT_EQ(link.a1_chosen, 0);
  EXPECT_EQ(link.a2_chosen, 1);
}

TEST(LinkLine, TooFewPointsFindNothing) {
  TLink_Line link;
  link.line_a = {{0, 0}};
  link.line_b = kSquareB;
  EXPECT_FALSE(link.Cut());
  link.line_a.clear();
  EXPECT_FALSE(link.Cut());
}

TEST(LinkLine, PointText) {
  EXPECT_EQ(MyPoDToText({}), "");
  EXPECT_EQ(MyPoDToText({{1.5, -2}, {3, 4}}), "1.5,-2;3,4;");
}

TEST(LinkLine, EachShapeMakesOneCrosserAndKeepsIt) {
  TU u;
  TLink_Line& first = u.LineCrosser();
  first.line_a = kSquareA;
  EXPECT_EQ(&u.LineCrosser(), &first);
  EXPECT_EQ(u.LineCrosser().line_a, kSquareA);
}

}  // namespace
}  // namespace hlxk
