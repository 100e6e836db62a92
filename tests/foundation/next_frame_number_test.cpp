// Frame numbering of a long video cache: every frame counts, also past the
// first three minutes (1800 frames at ten per second).
#include <gtest/gtest.h>

#include <QFile>

#include "ffmpeg_test_support.h"
#include "foundation/caches.h"

namespace hlxk {
namespace {

using testing_ffmpeg::WorkFolder;

TEST(NextFrameNumberTest, CountsPastThreeMinutesOfFrames) {
  WorkFolder dir;
  ASSERT_TRUE(dir.Valid());
  for (int n = 1; n <= 1805; ++n) {
    QFile f(dir.Fs(QString("%1.jpg").arg(n, 5, 10, QChar('0'))));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(NextFrameNumber(dir.Model(), ".jpg"), 1806);
  EXPECT_EQ(testing_ffmpeg::ReadAll(dir.Fs("files.txt")), QByteArray("1806"));
}

}  // namespace
}  // namespace hlxk
