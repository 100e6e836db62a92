// The overlays over a rendered frame: the caption and its styles, the
// narration crawl and the scrolling pictures, on a paper of 80 x 60.
#include <QImage>

#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "runtime/runtime_fixture.h"
#include "shapes/symbol_drawing.h"
#include "support/golden_picture.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using fakes::RuntimeFixture;

AnsiString G(const char* utf8) { return platform::Utf8ToGbk(utf8); }

class OverlayTest : public RuntimeFixture {
 protected:
  OverlayTest() : frame_(kW, kH) {
    xk_->BackBuffer = &frame_;
    xk_->BkColor = 0x303030;
  }
  int CountColour(TColor colour) const {
    int n = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) n += frame_.Canvas->Pixels(x, y) == colour;
    return n;
  }
  // Rows of the frame holding a pixel of the colour, as runs "from-to".
  std::vector<std::pair<int, int>> Bands(TColor colour) const {
    std::vector<std::pair<int, int>> bands;
    for (int y = 0; y < kH; ++y) {
      bool any = false;
      for (int x = 0; x < kW && !any; ++x) any = frame_.Canvas->Pixels(x, y) == colour;
      if (!any) continue;
      if (!bands.empty() && bands.back().second == y - 1) bands.back().second = y;
      else bands.push_back({y, y});
    }
    return bands;
  }
  platform::TBitmap frame_;
};

TEST_F(OverlayTest, ACaptionOfTwoWordsIsTwoLinesOverTheFrame) {
  xk_->CaptionText = G("甲乙 丙丁");
  xk_->CaptionFontSize = 10;
  xk_->CaptionStyle = G("底部");
  xk_->CaptionFill = G("底-蓝色");
  xk_->CaptionColor = 0x00FFFF;
  xk_->RenderFrame();
  EXPECT_TRUE(testing_pictures::MatchesGoldenPicture(frame_.Image(), "caption_backed_80x60.png"));
  const auto bands = Bands(0xFF0000);  // the blue backing of each line
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_LT(bands[1].second, kH - kH / 20 + 3);  // the last line ends at the bottom place
  EXPECT_EQ(xk_->CaptionLines.Count(), 2);
  // Every line is centred across the frame, and so is its backing: in each
  // row the blue runs from x - r to x + w + r round the middle 40.
  for (const auto& band : bands) {
    const int y = (band.first + band.second) / 2;
    int left = -1, right = -1;
    for (int x = 0; x < kW; ++x)
      if (frame_.Canvas->Pixels(x, y) == 0xFF0000) {
        if (left < 0) left = x;
        right = x;
      }
    ASSERT_GE(left, 0);
    EXPECT_NEAR(left + right + 1, kW, 2) << "row " << y;
  }
  // A timed subtitle takes the caption's place.
  xk_->TimedSubtitle = G("丙");
  xk_->RenderFrame();
  EXPECT_EQ(Bands(0xFF0000).size(), 1u);
}

TEST_F(OverlayTest, AColouredInCaptionShowsItsCharactersAtTheirFrames) {
  // Four characters granted 20 frames at 中速: 4 / 20 x 2.5 = 0.5 a frame.
  xk_->CaptionText = G("一二三四");
  xk_->CaptionFontSize = 9;
  xk_->CaptionStyle = G("中部");
  xk_->CaptionFill = G("涂色-中速");
  xk_->CaptionColor = 0x0000FF;
  xk_->CaptionFrames = 20;
  std::vector<int> positions, red;
  for (int frame = 1; frame <= 9; ++frame) {
    xk_->RenderFrame();
    positions.push_back(xk_->CaptionRevealPos);
    red.push_back(CountColour(0x0000FF));
  }
  EXPECT_DOUBLE_EQ(xk_->CaptionSpeed, 0.5);
  EXPECT_EQ(positions, (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 5}));
  // New characters on frames 1, 3, 5 and 7; complete from frame 7 on.
  EXPECT_GT(red[0], 0);
  for (int i : {2, 4, 6}) EXPECT_GT(red[i], red[i - 1]) << "frame " << i + 1;
  for (int i : {1, 3, 5, 7, 8}) EXPECT_EQ(red[i], red[i - 1]) << "frame " << i + 1;
}

TEST_F(OverlayTest, TheNarrationCrawlRisesThroughItsBoxAndHidesOnceThrough) {
  ASSERT_TRUE(xk_->SetNarrationText(G("第一行\x04第二行\x04第三行,黑体,9,中,中部,黄色,1,3")).Ok());
  ASSERT_EQ(xk_->NarrationLines.Count(), 3);
  xk_->RenderFrame();
  // The first line starts half a line below a box of one line: nothing yet.
  EXPECT_EQ(CountColour(0x00FFFF), 0);
  platform::TBitmap probe(10, 10);
  probe.Canvas->Font->Name = G("黑体");
  probe.Canvas->Font->SetSize(9);
  const int lh = probe.Canvas->TextHeight(G("中"));
  const int pitch = lh + lh / 5;
  EXPECT_EQ(xk_->NarrationC, pitch / 2 + pitch - 3);
  int frames = 1;
  bool seen = false;
  while (!xk_->NarrationHidden && frames < 200) {
    xk_->RenderFrame();
    ++frames;
    seen = seen || CountColour(0x00FFFF) > 0;
    if (frames == 8) {
      EXPECT_TRUE(testing_pictures::MatchesGoldenPicture(frame_.Image(), "narration_crawl_80x60.png"));
    }
    // Beside the golden frame, from the crawl's numbers: the box of one line
    // is drawn at 中部, y = 60 / 2, and nothing shows outside its rows.
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        if (y < kH / 2 || y >= kH / 2 + pitch) {
          ASSERT_EQ(frame_.Canvas->Pixels(x, y), 0x303030) << "frame " << frames << " at " << x << "," << y;
        }
  }
  EXPECT_TRUE(seen);
  // Hidden in the frame where the last line's place passed above the top.
  const int start = pitch / 2 + pitch;
  EXPECT_LT(start - 3 * (frames - 1) + 3 * pitch, 0);
  EXPECT_GE(start - 3 * (frames - 2) + 3 * pitch, 0);
  xk_->RenderFrame();
  EXPECT_EQ(CountColour(0x00FFFF), 0);
}

class PicSayTest : public OverlayTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.Valid());
    // A 10 x 40 picture whose row r has the grey r x 6, so the row seen at
    // a place tells how far the picture has risen.
    QImage picture(10, 40, QImage::Format_RGB32);
    for (int r = 0; r < 40; ++r)
      for (int x = 0; x < 10; ++x) picture.setPixel(x, r, qRgb(r * 6, r * 6, r * 6));
    file_ = platform::ProgramFolderModelPath() + "\\rows.png";
    ASSERT_TRUE(picture.save(platform::ModelToQPath(file_), "PNG"));
  }
  // The grey row of the picture seen at (5, y); -1 for the frame's own colour.
  int RowAt(int y) const {
    const TColor c = frame_.Canvas->Pixels(5, y);
    if (c == 0x303030) return -1;
    return static_cast<int>(c & 0xFF) / 6;
  }
  testing_support::ScopedHome home_;
  AnsiString file_;
};

TEST_F(PicSayTest, APictureRisesIntoItsWindowAndOnOutWithoutAJump) {
  // Window of 20 rows at the top 10, 5 rows a frame, natural size.
  ASSERT_TRUE(xk_->xk_png_say(file_ + ",10,20,100,5,0").Ok());
  xk_->RenderFrame();
  EXPECT_EQ(RowAt(29), -1);  // the first frame shows nothing of it
  for (int frame = 1; frame <= 11; ++frame) {
    xk_->RenderFrame();
    const int risen = 5 * frame;
    SCOPED_TRACE(frame);
    if (risen <= 20) {
      // Its first rows from the window's lower edge up.
      EXPECT_EQ(RowAt(30 - risen), 0);
      EXPECT_EQ(RowAt(29), risen - 1);
      EXPECT_EQ(RowAt(30 - risen - 1), -1);
    } else {
      // The window is full; each frame the rows move on by one step.
      EXPECT_EQ(RowAt(10), risen - 20);
      EXPECT_EQ(RowAt(9), -1);
      const int last = std::min(39, risen - 20 + 19);
      EXPECT_EQ(RowAt(10 + last - (risen - 20)), last);
    }
  }
  xk_->RenderFrame();  // risen 60: nothing is left in the window
  EXPECT_EQ(RowAt(10), -1);
  EXPECT_TRUE(xk_->PicSayDone);
}

TEST_F(PicSayTest, PicturesTakeTurnsAndWaitForACrawl) {
  ASSERT_TRUE(xk_->xk_png_say(file_ + ",10,20,100,40,0").Ok());
  ASSERT_TRUE(xk_->xk_png_say(file_ + ",0,20,50,5,30").Ok());
  xk_->NarrationLines.Add("x");
  xk_->NarrationHidden = false;
  xk_->NarrationFontSize = 9;
  xk_->NarrationA = 1;
  xk_->NarrationB = 0;  // a crawl that never ends
  xk_->RenderFrame();
  EXPECT_EQ(xk_->PicSayIndex, -1);
  xk_->NarrationHidden = true;
  for (int i = 0; i < 3; ++i) xk_->RenderFrame();  // risen 0, 40 (shifted 20), 80 (gone)
  EXPECT_EQ(xk_->PicSayIndex, 0);
  EXPECT_TRUE(xk_->PicSayDone);
  xk_->RenderFrame();
  EXPECT_EQ(xk_->PicSayIndex, 1);
  EXPECT_EQ(xk_->PicSayLeft, 30);
  EXPECT_DOUBLE_EQ(xk_->PicSayScale, 0.5);
  for (int i = 0; i < 40; ++i) xk_->RenderFrame();
  EXPECT_EQ(xk_->PicSayIndex, 2);  // the queue has played out
}

// Attached to the paper, the runtime paints its caption and a crawl that
// stands still at the top of its box while the block editor shows the page.
TEST_F(OverlayTest, OnThePaperTheCrawlStandsStillAtTheTopOfItsBox) {
  TXKCanvasOverlays overlays(*xk_);
  AttachRuntime(&overlays);
  xk_->CaptionText = G("甲");
  xk_->CaptionFontSize = 9;
  xk_->CaptionColor = 0x00FF00;
  ASSERT_TRUE(xk_->SetNarrationText(G("第一行,黑体,9,中,顶部,黄色,1,3")).Ok());
  CanvasMode = 100;
  for (int i = 0; i < 3; ++i) {
    FillBitmap(frame_, 0x303030);
    AttachedRuntime()->DrawCaptionText(frame_);
    AttachedRuntime()->DrawRollText(frame_);
  }
  CanvasMode = 0;
  AttachRuntime(nullptr);
  EXPECT_GT(CountColour(0x00FF00), 0);
  EXPECT_GT(CountColour(0x00FFFF), 0);
  EXPECT_FALSE(xk_->NarrationHidden);
}

TEST_F(OverlayTest, TheTargetCrossWhileItIsAskedFor) {
  xk_->TargetX = 40;
  xk_->TargetY = 30;
  xk_->PaintTargetCross(frame_);
  EXPECT_NE(frame_.Canvas->Pixels(60, 30), 0x0000FF);
  xk_->ShowTargetCross = true;
  xk_->PaintTargetCross(frame_);
  EXPECT_EQ(frame_.Canvas->Pixels(60, 30), 0x0000FF);
  EXPECT_EQ(frame_.Canvas->Pixels(40, 5), 0x0000FF);
}

}  // namespace
}  // namespace hlxk
