// The preview of a 视频 statement's element on the page: found by the
// statement's id, its video rewound and played frame by frame over the page
// picture until its next frame is missing.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "blockeditor/statement_video_preview.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "platform/canvas.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/scoped_home.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Plays a two-frame video through TStatementVideoPreview, from Start, which matches the id in the
// statement line with an element on the page, to the Tick that finds no further frame. Each
// successful Tick draws one frame into the page picture, where a single pixel tells which frame it
// was.
TEST(StatementVideoPreview, PlaysTheStatementsVideoFrameByFrameToItsEnd) {
  testing_support::ScopedHome home;
  const AnsiString frames = platform::ProgramFolderModelPath() + "\\frames";
  ASSERT_TRUE(platform::ForceDirectories(frames));
  // Only 00001.jpg (red) and 00002.jpg (blue) exist, so the third Tick is the one that ends the
  // preview.
  for (int n = 1; n <= 2; ++n) {
    QImage frame(8, 8, QImage::Format_RGB32);
    frame.fill(QColor(n == 1 ? 255 : 0, 0, n == 1 ? 0 : 255));
    ASSERT_TRUE(frame.save(platform::ModelToQPath(frames + "\\0000" + std::to_string(n) + ".jpg"), "JPG"));
  }
  TP page;
  page.AddLayer();
  TG& video = *page.Layer(0)->Group(page.Layer(0)->AddGroup(0, 0));
  video.id = "s1";
  video.MP4_file = "clip.mp4";
  video.FramesFolder = frames;
  video.MP4_play_bg = 2;
  video.MP4_rect = {10, 10, 50, 50};

  TStatementVideoPreview preview;
  EXPECT_FALSE(preview.Start(page, "视频=文件:clip.mp4\x03s2\t"_gbk)) << "no element of that statement";
  EXPECT_FALSE(preview.Active());
  ASSERT_TRUE(preview.Start(page, "视频=文件:clip.mp4\x03s1\t"_gbk));
  EXPECT_EQ(video.VideoFrame, 21) << "rewound to its start second";
  EXPECT_EQ(preview.Tag, 1);

  platform::TBitmap picture(80, 60);
  // 45, 45 lies inside MP4_rect but beyond an unscaled 8 × 8 frame placed at 10, 10, so the colour
  // there also shows the stretching.
  const auto pixel = [&] { return picture.Canvas->Pixels(45, 45); };
  ASSERT_TRUE(preview.Tick(page, picture));
  const platform::TColor first = pixel();
  // The low byte of a TColor is red and bits 16 to 23 are blue; JPEG is lossy, hence a limit of
  // 200 instead of exactly 255.
  EXPECT_GT(first & 0xFF, 200u) << "the red first frame";
  ASSERT_TRUE(preview.Tick(page, picture));
  EXPECT_GT((pixel() >> 16) & 0xFF, 200u) << "the blue second frame";
  EXPECT_FALSE(preview.Tick(page, picture)) << "the video's end";
  EXPECT_FALSE(preview.Active());
}

}  // namespace
}  // namespace hlxk
