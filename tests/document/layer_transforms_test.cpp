// Whole-layer effects: percentages, colour steps, centres, wrapping and
// the endless loop move, and the perspective re-sort.
#include <gtest/gtest.h>

#include "document/layer.h"
#include "document/layer_page_fixtures.h"
#include "platform/clock.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using layer_fixtures::SquareGroup;

AnsiString Squares(int n, int size = 10) {
  AnsiString t;
  for (int i = 0; i < n; ++i) t += SquareGroup(i * 20, i * 20, size);
  return t;
}

TEST(LayerTransformsTest, ShowPercentageKeepsTheFirstShare) {
  TL layer;
  layer.AddMaterial({}, {}, Squares(5), 0, 0, false, false);
  layer.ShowPercentage(50, true);
  const bool deleted[] = {false, false, true, true, true};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(layer.Group(i)->Deleted, deleted[i]) << i;
  layer.ShowPercentage(0, false);
  EXPECT_TRUE(layer.Group(4)->Deleted) << "a percentage of 0 does nothing";
  layer.ShowPercentage(500, false);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(layer.Group(i)->Deleted) << "capped at every group";
}

TEST(LayerTransformsTest, AdjustColoursByZeroChangesNothing) {
  TL layer;
  layer.AddMaterial({}, {}, Squares(2), 0, 0, false, false);
  const int pen = layer.Group(0)->Unit(0)->PenColor, brush = layer.Group(0)->Unit(0)->BrushColor;
  EXPECT_TRUE(layer.AdjustColours(0));
  EXPECT_EQ(layer.Group(0)->Unit(0)->PenColor, pen);
  EXPECT_EQ(layer.Group(0)->Unit(0)->BrushColor, brush);
}

TEST(LayerTransformsTest, CentresRoundTrip) {
  TL layer;
  layer.AddMaterial({}, {}, Squares(3), 0, 0, false, false);
  TStringList saved;
  layer.SaveCentres(saved);
  ASSERT_EQ(saved.Count(), 3);
  EXPECT_EQ(saved[1], "25,25");
  layer.MoveBy(33, -7);
  layer.RestoreCentres(saved);
  TStringList again;
  layer.SaveCentres(again);
  EXPECT_EQ(again.Text(), saved.Text());
}

TEST(LayerTransformsTest, HiddenFromListShowsTheOthers) {
  TL layer;
  layer.AddMaterial({}, {}, Squares(3), 0, 0, false, false);
  layer.SetGroupsHidden(true);
  TStringList list;
  list.Add("2");
  list.Add("7");
  layer.HiddenFromList(list);
  EXPECT_FALSE(layer.Group(0)->G_Hide);
  EXPECT_FALSE(layer.Group(1)->G_Hide);
  EXPECT_TRUE(layer.Group(2)->G_Hide);
}

TEST(LayerTransformsTest, WrapJumpsToTheOtherSide) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(95, 40, 10), 0, 0, false, false);
  // Centre (100, 45), half width 5: past the right edge 100 of a 100 wide area.
  layer.WrapGroup(TRect{0, 0, 100, 100}, 0, 1, 0, false);
  EXPECT_EQ(layer.Group(0)->CenterPoint().x, 0);
  EXPECT_EQ(layer.Group(0)->CenterPoint().y, 45);
}

TEST(LayerTransformsTest, WrapInAZeroWidthAreaStops) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(95, 40, 10), 0, 0, false, false);
  layer.WrapGroup(TRect{50, 0, 50, 100}, 0, 1, 0, false);
  EXPECT_EQ(layer.Group(0)->CenterPoint().x, 100) << "moved back by 0 once";
}

TEST(LayerTransformsTest, WrapWithEllipseHidesGroupsOutside) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(45, 45, 10) + SquareGroup(0, 0, 10), 0, 0, false, false);
  layer.WrapGroup(TRect{0, 0, 100, 100}, 0, 0, 0, true);
  layer.WrapGroup(TRect{0, 0, 100, 100}, 1, 0, 0, true);
  EXPECT_FALSE(layer.Group(0)->Deleted);
  EXPECT_TRUE(layer.Group(1)->Deleted);
}

TEST(LayerTransformsTest, LoopMoveMakesOneCopyPerDirection) {
  TL layer;
  const TRect area{0, 0, 200, 100};
  ASSERT_TRUE(layer.LoopMove(SquareGroup(10, 10, 10), area, 5, 5, false, true));
  ASSERT_EQ(layer.GroupCount, 3) << "the layer, one copy left and one copy up";
  EXPECT_EQ(layer.Loop_Move_Bg, 1);
  EXPECT_EQ(layer.Group(0)->CenterPoint(), (TPoint{20, 20}));
  EXPECT_EQ(layer.Group(1)->CenterPoint(), (TPoint{20 - 200, 20}));
  EXPECT_EQ(layer.Group(2)->CenterPoint(), (TPoint{20, 20 - 100}));
  // The next call removes the previous copies first.
  ASSERT_TRUE(layer.LoopMove({}, area, 5, 0, false, true));
  EXPECT_EQ(layer.GroupCount, 2);
  EXPECT_EQ(layer.Group(0)->CenterPoint(), (TPoint{25, 20}));
}

TEST(LayerTransformsTest, PerspectiveResortPaintsLowerGroupsLater) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(0, 200, 10, "GName=low\r\n") +
                                SquareGroup(0, 0, 10, "GName=high\r\n"),
                    0, 0, false, false);
  // A last value of 0 leaves the points where they are: only the re-sort acts.
  layer.ApplyPerspective(true, 300, 400, 0, 0);
  ASSERT_EQ(layer.GroupCount, 2);
  EXPECT_EQ(layer.Group(0)->GName, "high");
  EXPECT_EQ(layer.Group(1)->GName, "low");
  layer.ApplyPerspectiveBottom(true, 300, 400, 0, 0);
  EXPECT_EQ(layer.Group(0)->GName, "low") << "the bottom twin sorts the other way";
}

TEST(LayerTransformsTest, MirrorEachGroupKeepsItsPlace) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(100, 0, 20) + SquareGroup(300, 50, 40), 0, 0, false,
                    false);
  const TRectD a = layer.Group(0)->GetBounds(), b = layer.Group(1)->GetBounds();
  layer.MirrorEachGroup(nullptr);
  EXPECT_EQ(layer.Group(0)->GetBounds(), a);
  EXPECT_EQ(layer.Group(1)->GetBounds(), b);
}

TEST(LayerTransformsTest, NamedWithTagNeedsATag) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(0, 0, 10, "GName=cat\r\n") +
                                SquareGroup(0, 0, 10, "GName=CAT$1\r\n") +
                                SquareGroup(0, 0, 10, "GName=cat$\r\n"),
                    0, 0, false, false);
  layer.NormaliseBoxes();  // centring works from the measured box
  layer.CentreNamedTagged("cat$9", 100, 100);
  EXPECT_EQ(layer.Group(0)->CenterPoint(), (TPoint{5, 5}));
  EXPECT_EQ(layer.Group(1)->CenterPoint(), (TPoint{100, 100}));
  EXPECT_EQ(layer.Group(2)->CenterPoint(), (TPoint{5, 5})) << "an empty tag is no copy";
}

TEST(LayerTransformsTest, MoveSelectedWithinTheWidenedPaper) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(0, 0, 10) + SquareGroup(0, 0, 10), 0, 0, false, false);
  layer.Group(0)->G_select = 1;
  layer.Group(1)->G_select = 1;
  layer.Group(1)->def_move_Rect = TRect{0, 0, 50, 50};
  layer.MoveSelectedWithin(100, 100, 100, 0);
  EXPECT_EQ(layer.Group(0)->CenterPoint().x, 105);
  EXPECT_EQ(layer.Group(1)->CenterPoint().x, 5) << "its own rectangle stops it";
}

TEST(LayerTransformsTest, SplitApartMovesAwayFromTheLine) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(0, 0, 10) + SquareGroup(0, 100, 10), 0, 0, false, false);
  layer.SplitApartVertically(50, 7);
  EXPECT_EQ(layer.Group(0)->CenterPoint().y, 5 - 7);
  EXPECT_EQ(layer.Group(1)->CenterPoint().y, 105 + 7);
}

TEST(LayerTransformsTest, DeleteByAreaKeepsOrDropsTheInside) {
  for (bool keep : {true, false}) {
    TL layer;
    layer.AddMaterial({}, {}, SquareGroup(0, 0, 10) + SquareGroup(200, 200, 10), 0, 0, false,
                      false);
    EXPECT_TRUE(layer.DeleteByArea(5, 5, 20, 20, keep, false));
    EXPECT_EQ(layer.Group(0)->Deleted, !keep) << keep;
    EXPECT_EQ(layer.Group(1)->Deleted, keep) << keep;
  }
}

// A generator that always draws the same value.
class FixedRandom final : public platform::RandomSource {
 public:
  explicit FixedRandom(int v) : v_(v) {}
  int Random(int n) override { return n <= 0 ? 0 : std::min(v_, n - 1); }
  double RandomReal() override { return 0; }
  void Randomize() override {}

 private:
  int v_;
};

TEST(LayerTransformsTest, DriftsKeepTheirMemory) {
  FixedRandom fixed(0);
  platform::SetRandom(&fixed);
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(0, 0, 10) + SquareGroup(20, 0, 10), 0, 0, false, false);
  TStringList memory;
  layer.RandomZoomDrift(0, memory);
  EXPECT_EQ(memory.Count(), 0) << "range 0 leaves the memory alone";
  layer.RandomColourDrift(10, memory);
  ASSERT_EQ(memory.Count(), 2);
  EXPECT_EQ(memory[0], "5");
  layer.RandomColourDrift(10, memory);
  EXPECT_EQ(memory[1], "10") << "the drift accumulates";
  platform::SetRandom(nullptr);
}

TEST(LayerTransformsTest, RandomWalkWrapsAlongItsOwnMove) {
  // Draws 0: d = -range div 2 = -5, e = max(fall div 3, 2) = 2.  A group past
  // the bottom edge wraps up because its vertical move is downwards.
  FixedRandom fixed(0);
  platform::SetRandom(&fixed);
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(45, 95, 10), 0, 0, false, false);
  layer.RandomWalk(TRect{0, 0, 100, 100}, 10, 3, true, false);
  platform::SetRandom(nullptr);
  EXPECT_EQ(layer.Group(0)->CenterPoint(), (TPoint{45, 2}));
}

int g_wave_steps = 0;
bool CountWave(TU&, layer_light_waves::Wave, int, int) { return ++g_wave_steps > 0; }

TEST(LayerTransformsTest, LightPerWaveStepsOnlyItsShapes) {
  TL layer;
  layer.AddMaterial({}, {}, Squares(3), 0, 0, false, false);
  EXPECT_FALSE(layer.LightPerWave(1, 10)) << "no step installed";
  layer.Group(1)->Unit(0)->light = 151;
  layer_light_waves::SetStep(&CountWave);
  g_wave_steps = 0;
  EXPECT_TRUE(layer.LightPerWave(1, 10));
  EXPECT_EQ(g_wave_steps, 1);
  EXPECT_TRUE(layer.ShadowWave(1, 10));
  EXPECT_EQ(g_wave_steps, 4) << "the shadow wave visits every live shape";
  layer_light_waves::SetStep(nullptr);
}

}  // namespace
}  // namespace hlxk
