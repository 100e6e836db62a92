// The start-up animation's texts and cover.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "editor/start_animation.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "runtime/frame_overlay.h"
#include "support/fake_clock.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Counts pixels that are exactly white, with the alpha byte masked off. Softened letter edges in a
// blend of white and the background do not count, so tests ask for more than zero or for none,
// never for an exact number.
int WhitePixels(const platform::TBitmap& b) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) n += (b.Image().pixel(x, y) & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
  return n;
}

TEST(StartAnimation, TextsAdvanceByThreeLinesEveryFiveSeconds) {
  QTemporaryDir dir;
  const AnsiString exe = platform::QPathToModel(dir.path());
  ASSERT_TRUE(platform::ForceDirectories(exe + "\\start"));
  ASSERT_TRUE(SaveTextFile(exe + "\\start\\text.txt", "一\r\n二\r\n三\r\n四\r\n五\r\n"_gbk));
  fakes::FakeClock clock;
  clock.tick = 1000;
  fakes::ScopedClock use(clock);
  LoadStartTexts(exe);
  InstallStartTextOverlay();
  platform::TBitmap frame(400, 300);
  // A blue ground holds no white pixel, so whatever WhitePixels finds after the overlay has run
  // was drawn by the texts.
  frame.Canvas->Brush->Color = platform::RGB(0, 0, 255);
  frame.Canvas->FillRect(TRect{0, 0, 400, 300});
  frame.Canvas->Font->SetSize(9);
  PaintFrameOverlay(frame);
  EXPECT_EQ(StartTexts().Line, 0);
  EXPECT_GT(WhitePixels(frame), 0);
  // The overlay paints on the caller's own canvas, so it must leave the font size as it found it.
  EXPECT_EQ(frame.Canvas->Font->Size(), 9);
  const std::vector<std::pair<int, int>> steps = {{4000, 0}, {1001, 3}, {5001, 0}};
  for (const auto& [ms, line] : steps) {
    clock.Advance(static_cast<uint32_t>(ms));
    DrawStartTexts(frame);
    EXPECT_EQ(StartTexts().Line, line) << ms;
  }
  // Switched off, nothing is drawn.
  StartTexts().On = false;
  platform::TBitmap clean(100, 100);
  clean.Canvas->Brush->Color = 0;
  clean.Canvas->FillRect(TRect{0, 0, 100, 100});
  DrawStartTexts(clean);
  EXPECT_EQ(WhitePixels(clean), 0);
  // The texts and the overlay outlive a test, so both are put back before the next one runs.
  StartTexts() = TStartTexts{};
  SetFrameOverlay({});
  LoadStartTexts(exe + "\\none");
  EXPECT_EQ(StartTexts().Texts, "");
}

TEST(StartAnimation, CoverCoversTheBackgroundOrABuiltInOneIsPicked) {
  // A 400 x 300 picture must be doubled to reach the width of 800, which makes it 600 high. The
  // 150 rows too many are split evenly: top (450 - 600) / 2 = -75, bottom 525.
  EXPECT_EQ(StartCoverRect(400, 300, 800, 450), (TRect{0, -75, 800, 525}));
  platform::TBitmap back(80, 45);
  fakes::ScriptedRandom random({4});
  fakes::ScopedRandom useRandom(random);
  EXPECT_EQ(PickStartCover("C:\\no\\such.jpg", back), "aa_bk_yewai");
  EXPECT_EQ(StartBackgroundFor(0), "aa_bk_yuanshan");

  QTemporaryDir dir;
  const AnsiString png = platform::QPathToModel(dir.filePath("cover.bmp"));
  platform::TBitmap red(40, 30);
  red.Canvas->Brush->Color = platform::RGB(255, 0, 0);
  red.Canvas->FillRect(TRect{0, 0, 40, 30});
  ASSERT_TRUE(red.SaveToFile(png));
  EXPECT_EQ(PickStartCover(png, back), "");
  // QImage keeps red in the high byte of the three, so pure red reads 0xFF0000.
  EXPECT_EQ(back.Image().pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
}

}  // namespace
}  // namespace hlxk
