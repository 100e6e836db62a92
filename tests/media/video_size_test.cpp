// The export size: zoom, automatic zoom for 16:9 pictures, even sides and
// proportional typing.
#include <gtest/gtest.h>

#include "media/video_size.h"

namespace hlxk {
namespace {

TEST(VideoSize, OriginalSizeChoosesTheZoom) {
  struct Case {
    int w, h;
    const char* zoom;
    int outW, outH;
  };
  // 16:9 pictures get the first zoom that reaches 1080; others keep the
  // zoom (1), made even.
  const Case cases[] = {
      {1280, 720, "0.85", 1088, 612},
      {800, 450, "1.35", 1080, 608},
      {800, 600, "1", 800, 600},
      {333, 200, "1", 332, 200},
  };
  for (const Case& c : cases) {
    TVideoSizeModel m;
    m.SetOriginalSize(c.w, c.h);
    EXPECT_EQ(m.ZoomText(), c.zoom) << c.w << "x" << c.h;
    EXPECT_EQ(m.Width(), c.outW) << c.w << "x" << c.h;
    EXPECT_EQ(m.Height(), c.outH) << c.w << "x" << c.h;
  }
}

TEST(VideoSize, ZoomThatIsNoNumberChangesNothing) {
  TVideoSizeModel m;
  m.SetOriginalSize(800, 600);
  for (const char* zoom : {"abc", "0", "-1", ""}) {
    m.SetZoomText(zoom);
    EXPECT_EQ(m.Width(), 800) << zoom;
    EXPECT_EQ(m.Height(), 600) << zoom;
  }
  // Blanks around the number are ignored.
  m.SetZoomText(" 2 ");
  EXPECT_EQ(m.Width(), 1600);
  EXPECT_EQ(m.Height(), 1200);
}

TEST(VideoSize, ButtonsAutoAndOriginal) {
  TVideoSizeModel m;
  m.SetOriginalSize(800, 600);
  // 1280 / 800 = 1.6.
  m.AutoZoom(1280);
  EXPECT_EQ(m.ZoomText(), "1.6");
  EXPECT_EQ(m.Width(), 1280);
  m.OriginalSizeButton();
  EXPECT_EQ(m.ZoomText(), "1");
  EXPECT_EQ(m.Width(), 800);
  EXPECT_EQ(m.Height(), 600);
  // A target no zoom reaches leaves everything as it was.
  m.AutoZoom(100000);
  EXPECT_EQ(m.ZoomText(), "1");
}

// Here a typed side is kept as it is and the other follows the original proportions: 301 * 800 /
// 600 is 401.3 and gives 401, with no step to an even number.
TEST(VideoSize, ProportionalTypingKeepsOddValues) {
  TVideoSizeModel m;
  m.SetOriginalSize(800, 600);
  m.TypeWidth("400");
  EXPECT_EQ(m.Height(), 300);
  m.TypeHeight("301");
  EXPECT_EQ(m.Width(), 401);
  m.Proportional = false;
  // With Proportional off the height keeps the 301 typed before.
  m.TypeWidth("123");
  EXPECT_EQ(m.Width(), 123);
  EXPECT_EQ(m.Height(), 301);
}

// Odd sides go down to the next even number, but never below 2, so that no frame ends up without
// pixels.
TEST(VideoSize, FrameSidesForTheEncoder) {
  EXPECT_EQ(EvenFrameSide(333), 332);
  EXPECT_EQ(EvenFrameSide(720), 720);
  EXPECT_EQ(EvenFrameSide(1), 2);
  EXPECT_EQ(EvenFrameSide(0), 2);
}

TEST(VideoOptions, GifOnlyWhenAllowedAndChosenAndNothingWithoutOk) {
  TVideoSizeModel model;
  model.SetOriginalSize(640, 360);
  model.Choices.Kind = 1;
  model.Choices.HighQuality = true;
  model.Choices.Transparent = true;
  // 640 x 360 is a 16:9 picture and gets zoomed, so the expected sides are read from the model,
  // not written as 640 and 360.
  const int w = model.Width(), h = model.Height();
  EXPECT_EQ(VideoOptionsOf(true, true, model), (TVideoOptions{w, h, 1, 11}));
  // When GIF is not allowed, both the kind and the quality number fall to 0, though the model
  // still holds the choices. The size is kept.
  EXPECT_EQ(VideoOptionsOf(false, true, model), (TVideoOptions{w, h, 0, 0}));
  EXPECT_EQ(VideoOptionsOf(true, false, model), TVideoOptions{});
  model.Choices.Kind = 0;
  EXPECT_EQ(VideoOptionsOf(true, true, model), (TVideoOptions{w, h, 0, 0}));
}

}  // namespace
}  // namespace hlxk
