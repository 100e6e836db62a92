// Scene effects over the background: rain and snow grids, darkening and
// brightening, bubbles and the flash, painted into the frame only.
#include <QImage>

#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "runtime/runtime_fixture.h"
#include "shapes/symbol_drawing.h"
#include "support/golden_picture.h"
#include "support/painted_reference.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class SceneEffects : public fakes::RuntimeFixture {
 protected:
  SceneEffects() : picture_(kW, kH), frame_(kW, kH) {
    FillBitmap(picture_, 0x404040);
    xk_->BkPicture = &picture_;
  }
  void Effect(const char* word, const char* speed = "") {
    xk_->BkEffect = platform::Utf8ToGbk(word);
    xk_->BkSpeed = platform::Utf8ToGbk(speed);
  }
  // Pixels of the frame that differ from the background's grey.
  int Marked() {
    int n = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) n += frame_.Canvas->Pixels(x, y) != 0x404040;
    return n;
  }
  platform::TBitmap picture_;
  platform::TBitmap frame_;
};

TEST_F(SceneEffects, RainAsAGoldenFrame) {
  Effect("下大雨");
  random_.ints = {};
  for (int i = 0; i < 200; ++i) random_.ints.push_back((i * 7) % 20);
  xk_->PaintSceneEffects(frame_);
  EXPECT_TRUE(testing_pictures::MatchesGoldenPicture(frame_.Image(), "scene_rain_80x60.png"));
  // The grid of an 80 x 60 paper at cell 20: 5 x 4 cells, two randoms and a
  // length each.
  EXPECT_EQ(random_.asked.size(), 5u * 4u * 3u);
  // The picture itself is untouched: the effect goes into the frame only.
  EXPECT_EQ(picture_.Canvas->Pixels(10, 10), 0x404040);
}

// The same frame built pixel by pixel from the rain's rule: cell d = 20,
// drops up to c = 20; for i = 0 ... W/d and j = 0 ... H/d a white drop from
// (i d + d/2 - R(d), j d + d/2 - R(d)) down len = R(c) pixels, its last
// point left out.
TEST_F(SceneEffects, RainFrameFollowsTheGridRule) {
  Effect("下大雨");
  std::vector<int> answers;
  for (int i = 0; i < 200; ++i) answers.push_back((i * 7) % 20);
  random_.ints.assign(answers.begin(), answers.end());
  xk_->PaintSceneEffects(frame_);
  QImage expected(kW, kH, QImage::Format_RGB32);
  expected.fill(QColor(0x40, 0x40, 0x40));
  size_t k = 0;
  constexpr int d = 20;
  for (int i = 0; i <= kW / d; ++i)
    for (int j = 0; j <= kH / d; ++j) {
      const int x = i * d + d / 2 - answers[k++] % d;
      const int y = j * d + d / 2 - answers[k++] % d;
      const int len = answers[k++] % 20;
      for (int t = 0; t < len; ++t)
        if (x >= 0 && x < kW && y + t >= 0 && y + t < kH) expected.setPixel(x, y + t, qRgb(255, 255, 255));
    }
  EXPECT_EQ(testing_pictures::DifferingPixels(frame_.Image().convertToFormat(QImage::Format_RGB32), expected), 0);
}

TEST_F(SceneEffects, PausedWeatherDrawsNothing) {
  for (const char* word : {"下大雨", "下小雪", "变暗"}) {
    Effect(word);
    xk_->BkPaused = true;
    random_.ints = {5, 5, 5, 5, 5, 5};
    xk_->PaintSceneEffects(frame_);
    EXPECT_EQ(Marked(), 0) << word;
  }
}

TEST_F(SceneEffects, SnowFlakes) {
  Effect("下大雪");
  random_.ints.assign(18, 7);  // each flake at its cell's centre less 7, radius 7
  xk_->PaintSceneEffects(frame_);
  // Cells of 40 on 80 x 60: 3 x 2, two positions and a radius each.
  EXPECT_EQ(random_.asked.size(), 18u);
  EXPECT_EQ(frame_.Canvas->Pixels(6, 9), clWhite);  // the first flake's outline
  EXPECT_EQ(frame_.Canvas->Pixels(30, 30), 0x404040);
}

TEST_F(SceneEffects, DarkeningGrowsUntilPastHalf) {
  Effect("变暗", "高速");
  xk_->BkZoomDir = 1.0;
  xk_->PaintSceneEffects(frame_);
  EXPECT_DOUBLE_EQ(xk_->BkZoomDir, 1.4);
  EXPECT_EQ(frame_.Canvas->Pixels(1, 1), 0x3F3F3F);  // 64 x 98.6 %
  xk_->PaintSceneEffects(frame_);
  EXPECT_NEAR(xk_->BkZoomDir, 1.96, 1e-9);
  for (int i = 0; i < 20; ++i) xk_->PaintSceneEffects(frame_);
  EXPECT_NEAR(xk_->BkZoomDir, 56.69, 0.05);  // stays once above 50
}

TEST_F(SceneEffects, RisingBubblesComeBackFromTheBottom) {
  Effect("气泡上升");
  xk_->BkPlacement.clear();
  SceneParticles() = {{40, 2, 5, 5}};
  random_.ints = {3, 5, 3, 5, 3, 5};  // no sideways step, five up each frame
  xk_->PaintSceneEffects(frame_);
  EXPECT_EQ(SceneParticles()[0].Y, -3);
  xk_->PaintSceneEffects(frame_);
  EXPECT_EQ(SceneParticles()[0].Y, kH + 5);
  // Inside a bubble the frame is lighter; outside it is the background.
  SceneParticles() = {{40, 30, 10, 10}};
  random_.ints = {3, 0};
  xk_->PaintSceneEffects(frame_);
  EXPECT_EQ(frame_.Canvas->Pixels(40, 30), 0x666666);  // 64 + 20 % of 191
  EXPECT_EQ(frame_.Canvas->Pixels(5, 5), 0x404040);
}

TEST_F(SceneEffects, FlashOnFiveFramesOfTen) {
  Effect("闪光");
  run_.SceneEffectFrame = 0;
  std::string pattern;
  for (int i = 0; i < 12; ++i) {
    xk_->PaintSceneEffects(frame_);
    pattern += frame_.Canvas->Pixels(1, 1) == 0x404040 ? '.' : '*';
  }
  EXPECT_EQ(pattern, ".....*****..");
}

}  // namespace
}  // namespace hlxk
