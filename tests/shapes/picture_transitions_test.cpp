#include "shapes/picture_transitions.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/fake_clock.h"

namespace hlxk {
namespace {

constexpr TColor kOld = RGB(10, 20, 30);

// Every pixel of the next picture is different: red and green from x and
// y, blue fixed.
TColor NextColour(int x, int y) { return RGB(x, y, 200); }

class TransitionTest : public ::testing::Test {
 protected:
  void Make(int w, int h) {
    frame.SetSize(w, h);
    frame.Canvas->Brush->Color = kOld;
    frame.Canvas->FillRect({0, 0, w, h});
    next.SetSize(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) next.Canvas->SetPixel(x, y, NextColour(x, y));
  }
  TColor At(int x, int y) const { return frame.Canvas->Pixels(x, y); }
  bool IsOld(int x, int y) const { return At(x, y) == kOld; }
  bool IsNext(int x, int y) const { return At(x, y) == NextColour(x, y); }
  // The pixels of the frame for which `test` fails.
  int CountWhere(const std::function<bool(int, int)>& test) const {
    int n = 0;
    for (int y = 0; y < frame.Height(); ++y)
      for (int x = 0; x < frame.Width(); ++x)
        if (!test(x, y)) ++n;
    return n;
  }
  void RunAll(int steps, int effect) {
    for (int a = 0; a < steps; ++a) TransitionStep(next, frame, a, steps, effect);
  }

  TBitmap frame;
  TBitmap next;
};

TEST_F(TransitionTest, EveryEffectEndsOnTheNextPicture) {
  fakes::ScriptedRandom random;
  fakes::ScopedRandom useRandom(random);
  for (int effect = 1; effect <= 11; ++effect) {
    SCOPED_TRACE(effect);
    Make(100, 200);
    RunAll(10, effect);
    EXPECT_EQ(CountWhere([&](int x, int y) { return IsNext(x, y); }), 0);
  }
}

TEST_F(TransitionTest, OneStepOfTheGrowingCornerDrawsTheWholePicture) {
  Make(37, 23);
  TransitionStep(next, frame, 0, 1, kTransitionGrowTopLeft);
  EXPECT_EQ(CountWhere([&](int x, int y) { return IsNext(x, y); }), 0);
}

TEST_F(TransitionTest, GrowingEffectsPlaceTheShrunkPicture) {
  struct Case {
    int effect;
    int left, top;  // of the 25 x 10 box of step 0 of 4 on 100 x 40
  };
  for (const Case c : {Case{kTransitionGrowTopLeft, 0, 0}, Case{kTransitionGrowCentre, 37, 15},
                       Case{kTransitionGrowTop, 37, 0}}) {
    SCOPED_TRACE(c.effect);
    Make(100, 40);
    TransitionStep(next, frame, 0, 4, c.effect);
    auto inside = [&](int x, int y) {
      return x >= c.left && x < c.left + 25 && y >= c.top && y < c.top + 10;
    };
    EXPECT_EQ(CountWhere([&](int x, int y) { return inside(x, y) != IsOld(x, y); }), 0);
    // The whole picture, shrunk four times: the box's corners show the
    // picture's corners.
    const TColor first = At(c.left, c.top);
    EXPECT_LT(GetRValue(first), 4);
    EXPECT_LT(GetGValue(first), 4);
    const TColor last = At(c.left + 24, c.top + 9);
    EXPECT_GE(GetRValue(last), 96);
    EXPECT_GE(GetGValue(last), 36);
  }
}

TEST_F(TransitionTest, SlideInBandsShareTheirEnds) {
  Make(100, 30);
  // Step 0 of 10 handles c = 0 … 10: the next picture's columns 0 … 9 sit
  // at the right edge.
  TransitionStep(next, frame, 0, 10, kTransitionSlideIn);
  EXPECT_EQ(At(90, 5), NextColour(0, 5));
  EXPECT_EQ(At(99, 5), NextColour(9, 5));
  EXPECT_TRUE(IsOld(89, 5));
  // Step 9 ends with c = 100: the whole picture in place.
  TransitionStep(next, frame, 9, 10, kTransitionSlideIn);
  EXPECT_EQ(CountWhere([&](int x, int y) { return IsNext(x, y); }), 0);
}

TEST_F(TransitionTest, WipeAndRollUpRevealFromTheirEdge) {
  Make(100, 50);
  TransitionStep(next, frame, 0, 10, kTransitionWipe);
  EXPECT_EQ(CountWhere([&](int x, int y) { return x >= 90 ? IsNext(x, y) : IsOld(x, y); }), 0);

  Make(20, 100);
  // c = 0 … 10: the bottom rows are the next picture's, everything above
  // them is smeared with the row at the edge (row 89).
  TransitionStep(next, frame, 0, 10, kTransitionRollUp);
  EXPECT_TRUE(IsNext(3, 99));
  EXPECT_TRUE(IsNext(3, 89));
  EXPECT_EQ(At(3, 0), NextColour(3, 89));
}

TEST_F(TransitionTest, InterleavedColumnsComeFromOppositeEdges) {
  Make(50, 100);  // columns 0-19, 20-39 and the narrow 40-49
  TransitionStep(next, frame, 0, 10, kTransitionColumns);  // p = 0 … 10
  // Even columns: the bottom 10 rows of the next picture at the top.
  EXPECT_EQ(At(5, 0), NextColour(5, 90));
  EXPECT_EQ(At(45, 9), NextColour(45, 99));
  EXPECT_TRUE(IsOld(5, 10));
  // Odd column: the top 10 rows at the bottom.
  EXPECT_EQ(At(25, 90), NextColour(25, 0));
  EXPECT_TRUE(IsOld(25, 0));
}

TEST_F(TransitionTest, BlindsNeedAFrameOfAHundredRows) {
  Make(40, 99);
  RunAll(5, kTransitionBlinds);
  EXPECT_EQ(CountWhere([&](int x, int y) { return IsOld(x, y); }), 0);

  // Slats of 3 rows; step 0 of 3 handles c = 0 (the last row of every
  // slat above: rows 2, 5, 8 …) and c = 1 (the first row of every slat).
  Make(10, 300);
  TransitionStep(next, frame, 0, 3, kTransitionBlinds);
  EXPECT_EQ(CountWhere([&](int x, int y) { return (y % 3 != 1) ? IsNext(x, y) : IsOld(x, y); }),
            0);
}

TEST_F(TransitionTest, RandomBlocksAreWholeBlocksOfTheGrid) {
  fakes::ScriptedRandom random({1, 0, 2, 1});
  fakes::ScopedRandom useRandom(random);
  Make(130, 90);  // 3 block columns, 2 block rows
  TransitionStep(next, frame, 0, 5, kTransitionBlocks);
  EXPECT_EQ(random.randomizeCalls, 1);
  ASSERT_GE(random.asked.size(), 2u);
  EXPECT_EQ(random.asked[0], 3);
  EXPECT_EQ(random.asked[1], 2);
  // Blocks (1, 0), (2, 1) and then (0, 0) for the unscripted rest.
  auto inBlock = [](int x, int y, int bx, int by) {
    return x >= 40 * bx && x < 40 * bx + 40 && y >= 40 * by && y < 40 * by + 40;
  };
  EXPECT_EQ(CountWhere([&](int x, int y) {
              const bool copied = inBlock(x, y, 1, 0) || inBlock(x, y, 2, 1) || inBlock(x, y, 0, 0);
              return copied ? IsNext(x, y) : IsOld(x, y);
            }),
            0);
}

TEST_F(TransitionTest, RandomBlocksOnASmallFrameUseTheTopLeftBlock) {
  fakes::ScriptedRandom random({5, 5, 5});
  fakes::ScopedRandom useRandom(random);
  Make(30, 20);
  TransitionStep(next, frame, 0, 3, kTransitionBlocks);
  EXPECT_TRUE(random.asked.empty());  // no block column or row to choose
  EXPECT_EQ(CountWhere([&](int x, int y) { return IsNext(x, y); }), 0);

  Make(90, 20);  // two block columns, no block row: the last step copies all
  TransitionStep(next, frame, 2, 3, kTransitionBlocks);
  EXPECT_EQ(CountWhere([&](int x, int y) { return IsNext(x, y); }), 0);
}

TEST_F(TransitionTest, OpeningRectangleGrowsAlongTheLongerSide) {
  Make(100, 60);  // L = 30, k = 20
  TransitionStep(next, frame, 0, 10, kTransitionOpening);  // p = 0 … 3
  auto inside = [](int x, int y) { return x >= 27 && x < 73 && y >= 27 && y < 33; };
  EXPECT_EQ(CountWhere([&](int x, int y) { return inside(x, y) ? IsNext(x, y) : IsOld(x, y); }),
            0);

  Make(60, 100);  // the same turned upright
  TransitionStep(next, frame, 0, 10, 0);
  auto upright = [](int x, int y) { return x >= 27 && x < 33 && y >= 27 && y < 73; };
  EXPECT_EQ(CountWhere([&](int x, int y) { return upright(x, y) ? IsNext(x, y) : IsOld(x, y); }),
            0);
}

TEST_F(TransitionTest, TheNextPictureTakesTheFrameSize) {
  Make(60, 40);
  next.SetSize(30, 20);  // keeps its top-left part; the rest becomes white
  TransitionStep(next, frame, 0, 1, kTransitionGrowTopLeft);
  EXPECT_EQ(next.Width(), 60);
  EXPECT_EQ(next.Height(), 40);
  EXPECT_TRUE(IsNext(29, 19));
  EXPECT_EQ(At(45, 30), clWhite);
}

TEST_F(TransitionTest, NoStepsDrawNothing) {
  Make(20, 20);
  TransitionStep(next, frame, 0, 0, kTransitionGrowTopLeft);
  TransitionStep(next, frame, 0, -3, kTransitionSlideIn);
  EXPECT_EQ(CountWhere([&](int x, int y) { return IsOld(x, y); }), 0);
  TBitmap empty;
  TransitionStep(next, empty, 0, 1, kTransitionGrowTopLeft);
  EXPECT_TRUE(empty.Empty());
}

}  // namespace
}  // namespace hlxk
