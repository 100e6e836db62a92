/*
 * Checks the colour functions channel by channel, mostly through one table. Each ColourCase pairs
 * a function with a colour, an amount and the expected result, and a single parameterised test
 * runs them all. Inversion and the 16-colour palette don't fit that two-argument form and have
 * tests of their own.
 */
#include "platform/canvas.h"
#include "shapes/colour_math.h"

#include <gtest/gtest.h>

namespace hlxk {
namespace {

constexpr int kWhite = RgbColor(255, 255, 255);
constexpr int kBlack = 0;

struct ColourCase {
  const char* name;
  // A plain function pointer. MixColors takes a third argument, so its cases use lambdas without
  // captures, which convert to this type and fix the second colour.
  int (*fn)(int, int);
  int colour;
  int amount;
  int expected;
};

class ColourArithmetic : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourArithmetic, GivesTheChannelValues) {
  const ColourCase& c = GetParam();
  // The name is printed on failure, since the parameterised test itself is known only by its
  // index.
  EXPECT_EQ(c.fn(c.colour, c.amount), c.expected) << c.name;
}

// The lighter and darker steps are a percentage of each channel: at 10, a channel of 200 moves by
// 20. Black at 2 would move by 0, so the minimum of 10 applies. In LightenColor and DarkenColor
// 200 is the full range, so 100 means half way: 100 rises by half of 155 to 177. In a mix, p is
// the share of the first colour. Mixing 9 into 200 at 50 adds -95.5, which rounds down to -96 and
// gives 104; cutting towards zero would give 105.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourArithmetic,
    ::testing::Values(
        // At least a step of 10, and clamped, never wrapped.
        ColourCase{"lighter black", ColorLighterBy, kBlack, 2, RgbColor(10, 10, 10)},
        ColourCase{"darker white", ColorDarkerBy, kWhite, 2, RgbColor(245, 245, 245)},
        ColourCase{"lighter clamps", ColorLighterBy, RgbColor(250, 200, 100), 10,
                   RgbColor(255, 220, 110)},
        ColourCase{"darker clamps", ColorDarkerBy, RgbColor(5, 200, 100), 10,
                   RgbColor(0, 180, 90)},
        ColourCase{"darken percent", ColorDarkenPercent, RgbColor(200, 101, 0), 50,
                   RgbColor(100, 50, 0)},
        ColourCase{"lighten percent", ColorLightenPercent, RgbColor(0, 100, 255), 50,
                   RgbColor(127, 177, 255)},
        // Half-percent steps.
        ColourCase{"lighten half", LightenColor, RgbColor(0, 100, 255), 100,
                   RgbColor(127, 177, 255)},
        ColourCase{"lighten 0", LightenColor, RgbColor(1, 2, 3), 0, RgbColor(1, 2, 3)},
        ColourCase{"lighten 200", LightenColor, RgbColor(1, 2, 3), 200, kWhite},
        ColourCase{"lighten past 200", LightenColor, RgbColor(1, 2, 3), 300, kWhite},
        ColourCase{"darken half", DarkenColor, RgbColor(0, 101, 255), 100, RgbColor(0, 50, 127)},
        ColourCase{"darken 0", DarkenColor, RgbColor(1, 2, 3), 0, RgbColor(1, 2, 3)},
        ColourCase{"darken 200", DarkenColor, RgbColor(1, 2, 3), 200, kBlack},
        ColourCase{"darken past 200", DarkenColor, RgbColor(1, 2, 3), 300, kBlack},
        ColourCase{"percent of button face", PercentOfColor, platform::clBtnFace, 50,
                   RgbColor(118, 116, 108)},
        ColourCase{"percent 100", PercentOfColor, RgbColor(12, 34, 56), 100,
                   RgbColor(12, 34, 56)},
        ColourCase{"percent 0", PercentOfColor, RgbColor(12, 34, 56), 0, kBlack},
        ColourCase{"add", AddToColor, RgbColor(250, 0, 100), 10, RgbColor(255, 10, 110)},
        ColourCase{"subtract", SubtractFromColor, RgbColor(5, 200, 0), 10, RgbColor(0, 190, 0)},
        // Mixing: p limited to 0..100, rounded down also below zero.
        ColourCase{"mix grey", [](int c, int p) { return MixColors(c, kBlack, p); }, kWhite, 30,
                   RgbColor(76, 76, 76)},
        ColourCase{"mix over 100", [](int c, int p) { return MixColors(c, kBlack, p); }, kWhite,
                   150, kWhite},
        ColourCase{"mix below 0", [](int c, int p) { return MixColors(c, kBlack, p); }, kWhite,
                   -5, kBlack},
        ColourCase{"mix floors", [](int c, int p) { return MixColors(c, RgbColor(200, 100, 0), p); },
                   RgbColor(9, 20, 30), 50, RgbColor(104, 60, 15)}));

TEST(ColourMath, InvertIgnoresTheHighByte) {
  EXPECT_EQ(InvertColor(RgbColor(0, 128, 255)), RgbColor(255, 127, 0));
  // A system colour is not looked up here, unlike in PercentOfColor. The low three bytes of the
  // constant are inverted as they stand: 15, 0, 0 becomes 240, 255, 255.
  EXPECT_EQ(InvertColor(platform::clBtnFace), RgbColor(240, 255, 255));
}

TEST(ColourMath, Palette16) {
  EXPECT_EQ(Palette16Color(0), kBlack);
  EXPECT_EQ(Palette16Color(3), RgbColor(128, 128, 0));
  EXPECT_EQ(Palette16Color(7), RgbColor(192, 192, 192));
  // This grey is 127, not the 128 used in entry 3, and it is darker than entry 7 before it.
  EXPECT_EQ(Palette16Color(8), RgbColor(127, 127, 127));
  EXPECT_EQ(Palette16Color(12), RgbColor(0, 0, 255));
  EXPECT_EQ(Palette16Color(15), kWhite);
  // An index outside 0 to 15, on either side, gives white.
  EXPECT_EQ(Palette16Color(99), kWhite);
  EXPECT_EQ(Palette16Color(-1), kWhite);
}

}  // namespace
}  // namespace hlxk
