// The scene effects drawn with the built-in effect pictures: their
// particles' set-up, how each moves frame by frame, and golden frames of
// the birds and a sheet of clouds.
#include <QImage>

#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "runtime/runtime_fixture.h"
#include "runtime/runtime_state.h"
#include "shapes/symbol_drawing.h"
#include "support/golden_picture.h"
#include "support/painted_reference.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class PictureEffects : public fakes::RuntimeFixture {
 protected:
  PictureEffects() : picture_(kW, kH), frame_(kW, kH) {
    FillBitmap(picture_, 0x404040);
    xk_->BkPicture = &picture_;
    xk_->EffectPictures = BuiltInEffectPictures();
    run_.SceneEffectFrame = 0;
  }
  void Effect(const char* word) { xk_->BkEffect = platform::Utf8ToGbk(word); }
  // A paper (and frame) of another size.
  void Paper(int w, int h) {
    xk_->PaperWidth = w;
    xk_->PaperHeight = h;
    frame_.SetSize(w, h);
    picture_.SetSize(w, h);
    FillBitmap(picture_, 0x404040);
  }
  void Paint() { xk_->PaintSceneEffects(frame_); }
  int Marked() {
    int n = 0;
    for (int y = 0; y < frame_.Height(); ++y)
      for (int x = 0; x < frame_.Width(); ++x) n += frame_.Canvas->Pixels(x, y) != 0x404040;
    return n;
  }
  std::vector<TSceneParticle>& P() { return SceneParticles(); }
  platform::TBitmap picture_;
  platform::TBitmap frame_;
};

TEST(EffectPictures, TheBuiltInPicturesHaveTheirSizes) {
  const int sizes[kEffectPictureCount][2] = {{97, 38}, {20, 6},  {20, 6},  {24, 30},
                                             {24, 21}, {24, 20}, {27, 32}, {40, 39},
                                             {40, 39}, {32, 18}, {20, 12}, {39, 13}};
  const TEffectPictures& pictures = BuiltInEffectPictures();
  for (int i = 0; i < kEffectPictureCount; ++i) {
    ASSERT_NE(pictures[i], nullptr);
    EXPECT_EQ(pictures[i]->Width(), sizes[i][0]) << i;
    EXPECT_EQ(pictures[i]->Height(), sizes[i][1]) << i;
    EXPECT_EQ(pictures[i]->Canvas->Pixels(0, pictures[i]->Height() - 1) & 0xFFFFFF, 0) << i;
  }
}

TEST_F(PictureEffects, ParticleSetUpsByTheEffectWord) {
  struct Case {
    const char* word;
    std::vector<int> randoms;
    std::vector<TSceneParticle> particles;
  } cases[] = {
      // Birds: W/2 + 20 - R(40), W/6 + 10 - R(20), wings raised.
      {"双飞鸟", {10, 5, 30, 0}, {{50, 18, 0, 0}, {30, 23, 0, 0}}},
      {"一条鱼", {20, 10}, {{40, 20, 0, 0}}},
      // Three clouds round W/4, W/2, 3W/4 of size 100 + R(250).
      {"云朵", {20, 10, 0, 20, 10, 100, 20, 10, 249},
       {{-30, -6, 0, 100}, {-60, -26, 0, 200}, {-114, -55, 0, 349}}},
      {"星星闪烁", {0, 5, 19, 3, 9}, {{0, 0, 2, 0}}},  // 10 + R(12) = 10 stars
      {"太阳升", {}, {{40, 30, 0, 0}}},
      {"月亮落", {}, {{40, 0, 0, 0}}},
  };
  for (const Case& c : cases) {
    P().clear();
    Effect(c.word);
    random_.ints.assign(c.randoms.begin(), c.randoms.end());
    xk_->SetUpSceneParticles();
    if (std::string_view(c.word) == "星星闪烁") {
      ASSERT_EQ(P().size(), 10u);
      EXPECT_EQ(P()[0].X, 5);
      EXPECT_EQ(P()[0].Y, 19 % (kH / 3));
      EXPECT_EQ(P()[0].A, 5);
      EXPECT_EQ(P()[0].B, 9);
      continue;
    }
    ASSERT_EQ(P().size(), c.particles.size()) << c.word;
    for (size_t i = 0; i < P().size(); ++i) {
      EXPECT_EQ(P()[i].X, c.particles[i].X) << c.word << i;
      EXPECT_EQ(P()[i].Y, c.particles[i].Y) << c.word << i;
      EXPECT_EQ(P()[i].A, c.particles[i].A) << c.word << i;
      EXPECT_EQ(P()[i].B, c.particles[i].B) << c.word << i;
    }
  }
  // A sheet of clouds on 800 x 600: ceil(800 / 150) columns by
  // ceil((800 / 3) / 60) rows.
  Paper(800, 600);
  Effect("一片云");
  xk_->SetUpSceneParticles();
  EXPECT_EQ(P().size(), 6u * 5u);
}

TEST_F(PictureEffects, TwoBirdsAsGoldenFramesBeatingTheirWings) {
  Effect("双飞鸟");
  P() = {{10, 4, 0, 0}, {40, 10, 0, 0}};
  random_.ints.assign(8, 3);  // no jitter
  Paint();
  EXPECT_TRUE(testing_pictures::MatchesGoldenPicture(frame_.Image(), "scene_birds_80x60.png"));
  EXPECT_EQ(P()[0].A, 1);
  const int raised = Marked();
  Paint();
  EXPECT_EQ(P()[0].A, 0);
  EXPECT_NE(Marked(), raised);  // the other wing picture
  EXPECT_EQ(run_.SceneEffectFrame, 0);  // birds are not counted
}

// The two birds' frame built from the rule: the raised-wing picture (the
// second effect picture) ORed onto the background at each bird's place.
TEST_F(PictureEffects, TwoBirdsAreTheirPictureOredAtTheirPlaces) {
  Effect("双飞鸟");
  P() = {{10, 4, 0, 0}, {40, 10, 0, 0}};
  random_.ints.assign(8, 3);  // no jitter
  Paint();
  const QImage bird = BuiltInEffectPictures()[1]->Image().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(bird.size(), QSize(20, 6));
  QImage expected(kW, kH, QImage::Format_RGB32);
  expected.fill(QColor(0x40, 0x40, 0x40));
  for (const QPoint at : {QPoint(10, 4), QPoint(40, 10)})
    for (int y = 0; y < bird.height(); ++y)
      for (int x = 0; x < bird.width(); ++x)
        expected.setPixel(at.x() + x, at.y() + y, expected.pixel(at.x() + x, at.y() + y) | bird.pixel(x, y));
  EXPECT_EQ(testing_pictures::DifferingPixels(frame_.Image().convertToFormat(QImage::Format_RGB32), expected), 0);
}

TEST_F(PictureEffects, BirdsKeepToTheUpperThirdAndWithinThePaper) {
  Effect("单飞鸟");
  P() = {{55, 12, 0, 0}};
  random_.ints = {0, 0};  // +3, +3: the bird would reach y 15 + 6 > 20
  Paint();
  EXPECT_EQ(P()[0].X, 58);
  EXPECT_EQ(P()[0].Y, 12);
  P() = {{57, 2, 0, 0}};
  random_.ints = {0, 5};  // x 60 + 20 reaches the right edge; y -2 + 3 = 3
  Paint();
  EXPECT_EQ(P()[0].X, 57);
  EXPECT_EQ(P()[0].Y, 2);  // ny = 0 is refused (not above 0)
}

TEST_F(PictureEffects, ACloudSheetAsAGoldenFrameMovingOnEveryTenthFrame) {
  Paper(160, 90);
  Effect("一片云");
  random_.ints.assign(40, 10);
  xk_->SetUpSceneParticles();
  ASSERT_EQ(P().size(), 2u);  // two columns, one row
  random_.ints.assign(4, 0);
  Paint();
  EXPECT_TRUE(testing_pictures::MatchesGoldenPicture(frame_.Image(), "scene_clouds_160x90.png"));
  {
    // Measured from the set-up's numbers: two clouds of S = 97 + 10 = 107,
    // centred at x 150 c + 40 - 10 and y 10 - 10, each picture 1 stretched
    // into S x floor(S x 0.39) = 107 x 41; neither could move (nx, ny <= 0
    // or past the paper), so the boxes are (-23, -20) ... (84, 21) and
    // (127, -20) ... (234, 21).
    ASSERT_EQ(P()[0].X, -23);
    ASSERT_EQ(P()[0].Y, -20);
    ASSERT_EQ(P()[1].X, 127);
    ASSERT_EQ(P()[1].B, 107);
    int in_first = 0, in_second = 0;
    for (int y = 0; y < 90; ++y)
      for (int x = 0; x < 160; ++x) {
        if (frame_.Canvas->Pixels(x, y) == 0x404040) continue;
        const bool first = x < 84 && y < 21;
        const bool second = x >= 127 && y < 21;
        ASSERT_TRUE(first || second) << x << "," << y;
        in_first += first;
        in_second += second;
      }
    EXPECT_GT(in_first, 84 * 21 / 4);
    EXPECT_GT(in_second, 33 * 21 / 4);
  }
  EXPECT_EQ(run_.SceneEffectFrame, 1);
  // A cloud that has room to move: counted frames 1 ... 9 leave it alone.
  P() = {{20, 5, 0, 97}};
  random_.ints.assign(40, 0);
  for (int i = 0; i < 9; ++i) Paint();
  EXPECT_EQ(P()[0].X, 20);
  EXPECT_EQ(run_.SceneEffectFrame, 10);
  Paint();
  EXPECT_EQ(P()[0].X, 23);
  EXPECT_EQ(P()[0].Y, 5);  // 8 + 38 is below the upper third of 90
}

TEST_F(PictureEffects, TheSunSetsForGoodAtMidHeightAndTheMoonRises) {
  Paper(100, 200);
  Effect("太阳落");
  P() = {{30, 0, 0, 0}};
  int drawn = 0;
  for (int i = 0; i < 100; ++i) {
    Paint();
    drawn += Marked() > 0;
  }
  // Y 0 ... 61 drawn: at 61 the lower edge would pass 100.
  EXPECT_EQ(drawn, 62);
  EXPECT_EQ(P()[0].A, 1);
  Effect("月亮升");
  P() = {{30, 100, 0, 0}};
  Paint();
  Paint();
  EXPECT_EQ(P()[0].Y, 98);
}

TEST_F(PictureEffects, StarsShowTenFramesAndHideTenByTheirPhase) {
  Effect("星星闪烁");
  std::string seen;
  for (int phase : {9, 10}) {
    P() = {{20, 5, 12, phase}};
    std::string pattern;
    for (int i = 0; i < 12; ++i) {
      Paint();
      pattern += Marked() > 0 ? '*' : '.';
    }
    seen += pattern + " ";
  }
  EXPECT_EQ(seen, "*..........* ..........** ");
  EXPECT_EQ(run_.SceneEffectFrame, 24);
}

TEST_F(PictureEffects, FishMoveOnEveryFifthFrameInTheLowerHalf) {
  Effect("两条鱼");
  P() = {{20, 35, 0, 0}, {40, 40, 0, 0}};
  random_.ints.assign(40, 0);  // +3, +3 whenever they move
  for (int i = 0; i < 6; ++i) Paint();  // moves at counted frames 0 and 5
  EXPECT_EQ(P()[0].X, 26);
  EXPECT_EQ(P()[0].Y, 41);  // 41 + 18 < 60
  EXPECT_EQ(P()[1].X, 46);
  EXPECT_EQ(P()[1].Y, 40);  // 43 + 18 would reach the bottom: stays
}

TEST_F(PictureEffects, LeavesDriftAndFallBackToTheTop) {
  Effect("落叶");
  P() = {{10, 58, 2, 0}};
  random_.ints = {3, 3, 5};  // no sideways step, then down 5: past the bottom
  Paint();
  EXPECT_EQ(P()[0].Y, 0);
  EXPECT_GT(Marked(), 0);
}

TEST_F(PictureEffects, WavesAreNewRipplesEveryFrameInTheLowerThird) {
  Paper(160, 120);
  Effect("波浪");
  random_.asked.clear();
  Paint();
  // (160 / 40 + 1) x (40 / 40 + 1) ripples of three randoms each.
  EXPECT_EQ(random_.asked.size(), 5u * 2u * 3u);
  int above = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 160; ++x) above += frame_.Canvas->Pixels(x, y) != 0x404040;
  EXPECT_EQ(above, 0);
  EXPECT_GT(Marked(), 0);
}

TEST_F(PictureEffects, WithoutLentPicturesNothingIsDrawnAndNothingMoves) {
  xk_->EffectPictures = {};
  for (const char* word : {"双飞鸟", "云朵", "太阳升", "波浪"}) {
    Effect(word);
    P() = {{30, 10, 0, 60}};
    random_.ints.assign(20, 0);
    Paint();
    EXPECT_EQ(Marked(), 0) << word;
    EXPECT_EQ(P()[0].X, 30) << word;
    EXPECT_EQ(P()[0].Y, 10) << word;
  }
  // An empty array draws nothing either.
  xk_->EffectPictures = BuiltInEffectPictures();
  Effect("落叶");
  P().clear();
  Paint();
  EXPECT_EQ(Marked(), 0);
}

}  // namespace
}  // namespace hlxk
