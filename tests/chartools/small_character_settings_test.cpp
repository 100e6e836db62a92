// The small character dialogs' values: shadow slants by direction and size,
// the track scale that is written (none for 1 or a value not above 0), its
// spin steps, the frame-range maximum and the standard person's name.
#include <gtest/gtest.h>

#include "chartools/small_character_settings.h"
#include "foundation/vocabulary.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

TEST(SmallCharacterSettings, ShadowSlants) {
  struct Case {
    int direction, size, angle;
  } cases[] = {{1, 0, 60}, {0, 1, -45}, {1, 3, 0}, {0, 3, -90}, {1, 2, 30}, {0, 0, -60}};
  for (const Case& c : cases) EXPECT_EQ(ShadowAngleFor(c.direction, c.size), c.angle) << c.direction << c.size;
}

TEST(SmallCharacterSettings, TrackScaleAndSteps) {
  for (const char* none : {"1", "1.0", "0", "-0.5", "abc", ""}) EXPECT_EQ(TrackScaleOf(none), "") << none;
  EXPECT_EQ(TrackScaleOf(" 0.8 "), "0.8");
  EXPECT_EQ(StepTrackScale("1", 0.01), "1.01");
  EXPECT_EQ(StepTrackScale("0.5", -0.01), "0.49");
  EXPECT_EQ(FrameRangeMaximum(0), 0);
  EXPECT_EQ(FrameRangeMaximum(10), 1);
  EXPECT_EQ(FrameRangeMaximum(11), 2);
  EXPECT_EQ(StandardPersonName(), "标准人"_gbk);
}

}  // namespace
}  // namespace hlxk
