// Regional stretches of the distortion frame.
#include <gtest/gtest.h>

#include <memory>

#include "shapes/shape.h"

namespace hlxk {
namespace {

// Round the centre (50, 50): the corners of a square on the diagonals, and
// one vertex on each side in the middle of its wedge.
const TmyPoD kPoints = {{40, 40}, {60, 40}, {60, 60}, {40, 60},
                        {50, 30}, {50, 70}, {30, 50}, {70, 50}};

std::unique_ptr<TU> Prepared() {
  auto u = std::make_unique<TU>();
  u->Left = 0;
  u->Top = 0;
  u->Po = kPoints;
  u->Normalize();
  u->BeginTransform();  // the copy taken when the drag starts
  return u;
}

TmyPoD Absolute(const TU& u) {
  TmyPoD out;
  for (const TPointD& p : u.Po) out.push_back({u.Left + p.x, u.Top + p.y});
  return out;
}

struct StretchCase {
  const char* name;
  bool (TU::*stretch)(int, int, double, double);
  size_t moved;  // the one vertex of kPoints that lies in the region
  TPointD to;
};

class RegionalStretch : public ::testing::TestWithParam<StretchCase> {};

TEST_P(RegionalStretch, MovesOnlyTheVertexInItsRegion) {
  const StretchCase& c = GetParam();
  auto u = Prepared();
  EXPECT_TRUE(((*u).*c.stretch)(50, 50, 2, 2));
  TmyPoD want = kPoints;
  want[c.moved] = c.to;
  EXPECT_EQ(Absolute(*u), want);
}

const StretchCase kStretches[] = {
    {"UpperLeft", &TU::StretchUpperLeft, 0, {30, 30}},
    {"UpperRight", &TU::StretchUpperRight, 1, {70, 30}},
    {"LowerRight", &TU::StretchLowerRight, 2, {70, 70}},
    {"LowerLeft", &TU::StretchLowerLeft, 3, {30, 70}},
    // The corners lie on the diagonals: no wedge takes them.
    {"TopWedge", &TU::StretchTopWedge, 4, {50, 10}},
    {"BottomWedge", &TU::StretchBottomWedge, 5, {50, 90}},
    {"LeftWedge", &TU::StretchLeftWedge, 6, {10, 50}},
    {"RightWedge", &TU::StretchRightWedge, 7, {90, 50}},
};

INSTANTIATE_TEST_SUITE_P(Handles, RegionalStretch, ::testing::ValuesIn(kStretches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RegionalStretchSteps, EveryCallStartsFromTheDragStart) {
  auto u = Prepared();
  u->StretchUpperLeft(50, 50, 2, 2);
  u->StretchUpperLeft(50, 50, 2, 2);
  EXPECT_EQ(Absolute(*u)[0], (TPointD{30, 30}));
  u->StretchUpperLeft(50, 50, 3, 1);
  EXPECT_EQ(Absolute(*u)[0], (TPointD{20, 40}));
}

TEST(RegionalStretchSteps, FactorOneRoundsAndStillReportsTheRegion) {
  auto u = std::make_unique<TU>();
  u->Left = 0;
  u->Top = 0;
  u->Po = {{40.7, 40.2}, {60, 60}};
  u->Normalize();
  u->BeginTransform();
  EXPECT_TRUE(u->StretchUpperLeft(50, 50, 1, 1));
  EXPECT_EQ(Absolute(*u), (TmyPoD{{40, 40}, {60, 60}}));
}

TEST(RegionalStretchSteps, NoVertexInTheRegion) {
  auto u = std::make_unique<TU>();
  u->Left = 0;
  u->Top = 0;
  u->Po = {{60, 60}, {80, 70}, {50, 90}};
  u->Normalize();
  u->BeginTransform();
  EXPECT_FALSE(u->StretchUpperLeft(50, 50, 2, 2));
  EXPECT_FALSE(u->StretchTopWedge(50, 50, 2, 2));
  EXPECT_EQ(Absolute(*u), (TmyPoD{{60, 60}, {80, 70}, {50, 90}}));
}

TEST(RegionalStretchSteps, ShrinkingFactorsRoundDown) {
  auto u = Prepared();
  // (40, 40) is 10 from the centre: 50 + floor(0.55 * -10) = 44.
  EXPECT_TRUE(u->StretchUpperLeft(50, 50, 0.55, 0.55));
  EXPECT_EQ(Absolute(*u)[0], (TPointD{44, 44}));
}

}  // namespace
}  // namespace hlxk
