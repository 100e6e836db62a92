// The equal split's pieces and the mixed video's name.
#include "media/video_convert.h"

#include <gtest/gtest.h>

namespace hlxk {
namespace {

TEST(EqualSplit, PiecesOverlapAndTheLastRunsToTheEnd) {
  struct Case {
    int total, pieces, overlap;
    std::vector<std::pair<int, int>> starts_and_lengths;
  } cases[] = {
      {95, 2, 10, {{0, 57}, {47, 147}}},
      {95, 1, 10, {{0, 195}}},  // the whole video, its length + 100
      {0, 3, 5, {{0, 5}, {0, 5}, {0, 100}}},  // an unreadable length
      {10, 0, 200, {{0, 110}}},  // counts kept within their ranges
  };
  for (const Case& c : cases) {
    const std::vector<TSplitPiece> plan = EqualSplitPlan("D:\\v\\clip.mp4", c.total, c.pieces, c.overlap);
    ASSERT_EQ(plan.size(), c.starts_and_lengths.size()) << c.total << "/" << c.pieces;
    for (size_t i = 0; i < plan.size(); ++i) {
      EXPECT_EQ(plan[i].file, "D:\\v\\clip_cut_" + std::to_string(i + 1) + ".mp4");
      EXPECT_EQ(plan[i].start, c.starts_and_lengths[i].first) << i;
      EXPECT_EQ(plan[i].seconds, c.starts_and_lengths[i].second) << i;
    }
  }
  EXPECT_EQ(MixedVideoName("D:\\v\\a.b.avi"), "D:\\v\\a.b_merge.avi");
}

}  // namespace
}  // namespace hlxk
