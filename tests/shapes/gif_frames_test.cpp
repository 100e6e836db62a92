// Animated GIFs of a frame folder's numbered frames (the pictures a recorded
// run leaves), and the cover frame of a folder.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/paths.h"
#include "shapes/gif_frames.h"
#include "shapes/gif_image.h"

namespace hlxk {
namespace {

class GifFramesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  AnsiString Folder() const { return platform::QPathToModel(dir.path()); }
  void WriteFrames(int n, TColor colour = platform::RGB(200, 30, 30)) {
    for (int i = 1; i <= n; ++i) {
      platform::TBitmap frame(16, 8);
      frame.Canvas->Brush->Color = colour;
      frame.Canvas->FillRect(TRect{0, 0, 16, 8});
      ASSERT_TRUE(frame.SaveToFile(NumberedFramePath(Folder(), i)));
    }
  }
  QTemporaryDir dir;
};

TEST_F(GifFramesTest, FramesBecomeALoopingGifWithTheirDelay) {
  WriteFrames(3);
  int steps = 0;
  const AnsiString gifFile = Folder() + "\\out.gif";
  ASSERT_TRUE(FramesToGif(Folder(), gifFile, 10, 10, [&](int done, int total) {
    ++steps;
    EXPECT_EQ(total, 3);
    EXPECT_EQ(done, steps);
  }));
  EXPECT_EQ(steps, 3);
  TGifImage gif;
  ASSERT_TRUE(gif.LoadFromFile(gifFile));
  ASSERT_EQ(gif.Frames.size(), 3u);
  EXPECT_TRUE(gif.Frames[0].HasLoop);
  EXPECT_EQ(gif.Frames[0].LoopCount, 0);
  for (const TGifFrame& f : gif.Frames) {
    EXPECT_EQ(f.Delay, 10);
    EXPECT_TRUE(f.Transparent);
  }
  // Codes below 11 use the web palette: every channel a multiple of 51.
  for (TColor c : gif.Frames[0].Palette)
    for (int shift : {0, 8, 16}) EXPECT_EQ(((c >> shift) & 0xFF) % 51, 0u);
}

TEST_F(GifFramesTest, QualityElevenKeepsTheFramesOwnColoursAndAGapEndsTheFrames) {
  WriteFrames(2, platform::RGB(200, 30, 30));
  const AnsiString gifFile = Folder() + "\\hq.gif";
  ASSERT_TRUE(FramesToGif(Folder(), gifFile, 11, 0));
  TGifImage gif;
  ASSERT_TRUE(gif.LoadFromFile(gifFile));
  ASSERT_EQ(gif.Frames.size(), 2u);
  EXPECT_EQ(gif.Frames[0].Delay, 12);
  bool offWebPalette = false;
  for (TColor c : gif.Frames[0].Palette) offWebPalette = offWebPalette || (c & 0xFF) % 51 != 0;
  EXPECT_TRUE(offWebPalette);
  // No frames: nothing is made and false is answered.
  QTemporaryDir empty;
  EXPECT_FALSE(FramesToGif(platform::QPathToModel(empty.path()), gifFile + "2", 0, 10));
}

}  // namespace
}  // namespace hlxk
