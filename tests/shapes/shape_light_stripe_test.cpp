// Stripe light (kind 77): brightening, tinting and darkening what is on the
// page, with the top and bottom quarters fading.
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

std::unique_ptr<TBitmap> GreyPage(int w, int h) {
  auto bmp = std::make_unique<TBitmap>(w, h);
  bmp->Canvas->Brush->Color = RGB(100, 100, 100);
  bmp->Canvas->FillRect({0, 0, w, h});
  return bmp;
}

// A 40 × 40 square at (20, 20): box (19, 19) 42 × 42, quarter q = 10.
std::unique_ptr<TU> AreaStripe(int light, int shadow_h) {
  auto u = std::make_unique<TU>();
  u->Shape = 77;
  u->Po = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
  u->Left = 20;
  u->Top = 20;
  u->Normalize();
  u->light = light;
  u->light_type = 0;
  u->light_per = 1;
  u->light_shadowH = shadow_h;
  u->BrushColor = RGB(200, 0, 100);
  return u;
}

struct StripeCase {
  int light;
  int y;  // page row: 40 is a middle row (v = 1), 24 is row 5 of the box (v = 0.5)
  TColor expected;
};

class AreaStripeTest : public ::testing::TestWithParam<StripeCase> {};

TEST_P(AreaStripeTest, BlendsThePageByTheLight) {
  const StripeCase c = GetParam();
  auto page = GreyPage(80, 80);
  auto u = AreaStripe(c.light, 2);  // e = v × 100 ÷ 200
  u->DrawStripeLight(*page);
  EXPECT_EQ(page->Canvas->Pixels(40, c.y), c.expected) << "light " << c.light;
  EXPECT_EQ(page->Canvas->Pixels(70, 70), RGB(100, 100, 100));  // outside the box
}

INSTANTIATE_TEST_SUITE_P(Lights, AreaStripeTest,
                         ::testing::Values(StripeCase{1, 40, RGB(177, 177, 177)},
                                           // Tinted towards the brush in each channel separately.
                                           StripeCase{2, 40, RGB(150, 50, 100)},
                                           StripeCase{3, 40, RGB(50, 50, 50)},
                                           StripeCase{0, 40, RGB(50, 50, 50)},
                                           // Row 5 of the top quarter: v = 5 ÷ 10.
                                           StripeCase{1, 24, RGB(138, 138, 138)},
                                           StripeCase{2, 24, RGB(125, 75, 100)}));

TEST(StripeLightTest, WithoutAShadowHeightTheStrengthIsTheWeight) {
  auto page = GreyPage(80, 80);
  auto u = AreaStripe(2, 0);  // e = 1 in the middle rows
  u->DrawStripeLight(*page);
  EXPECT_EQ(page->Canvas->Pixels(40, 40), RGB(200, 0, 100));
}

TEST(StripeLightTest, LineStripeLightsOnlyTheLine) {
  auto page = GreyPage(100, 100);
  TU u;
  u.Shape = 77;
  u.Po = {{0, 0}, {40, 0}, {40, 40}};
  u.Left = 20;
  u.Top = 20;
  u.Normalize();
  u.light = 1;
  u.light_type = 1;
  u.light_border = 12;  // margin: box (8, 8) 64 × 64, q = 16
  u.DrawStripeLight(*page);
  // On the line, in a middle row: weight 80, e = 0.8.
  EXPECT_EQ(page->Canvas->Pixels(60, 40), RGB(224, 224, 224));
  EXPECT_EQ(page->Canvas->Pixels(61, 40), RGB(100, 100, 100));
  EXPECT_EQ(page->Canvas->Pixels(40, 40), RGB(100, 100, 100));
}

TEST(StripeLightTest, TooSmallBoxDrawsNothing) {
  auto page = GreyPage(20, 20);
  TU u;
  u.Shape = 77;
  u.Po = {{0, 0}};
  u.Left = 5;
  u.Top = 5;
  u.light = 1;
  u.DrawStripeLight(*page);  // box 2 × 2
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(page->Canvas->Pixels(x, y), RGB(100, 100, 100));
}

TEST(StripeLightTest, HugeStripeStaysOnThePage) {
  auto page = GreyPage(40, 40);
  TU u;
  u.Shape = 77;
  u.Po = {{0, 0}, {3e8, 0}, {3e8, 3e8}, {0, 3e8}};
  u.Left = -1e8;
  u.Top = -1e8;
  u.light = 1;
  u.light_per = 5;
  u.DrawStripeLight(*page);
  EXPECT_EQ(page->Canvas->Pixels(20, 20), RGB(255, 255, 255));  // deep inside: weight 100, v = 1
}

}  // namespace
}  // namespace hlxk
