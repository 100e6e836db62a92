// Frames taken from the frame cache: a second run of an unchanged program
// reads its frames from the cache instead of rendering them, while the page
// still takes every step; a recording copies them into its frame folder.
#include <gtest/gtest.h>

#include <vector>

#include "document/group.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "runtime/runtime_fixture.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

constexpr int kMarker = 0x00FF00;  // a cached picture painted green all over

// Notes the colour in the middle of every frame shown on the paper.
class ShownFrames : public TRuntimeHost {
 public:
  void ShowFrame(const platform::TBitmap& frame) override {
    colours.push_back(frame.Canvas->Pixels(frame.Width() / 2, frame.Height() / 2));
  }
  std::vector<int> colours;
};

class FrameCacheReuse : public fakes::SpeechRunFixture {
 protected:
  void SetUp() override {
    SpeechRunFixture::SetUp();
    xk_->SetHost(&shown_);
    xk_->FrameCacheMode = true;
    xk_->FrameCacheDir = RunFolder() + "\\cache";
  }
  void TearDown() override {
    xk_->SetHost(nullptr);
    SpeechRunFixture::TearDown();
  }
  // One run as the block interpreter makes it: a red ball walking right
  // 20 px a frame for five frames, the statement's marks around it.
  void RunOnce() {
    xk_->ResetForRun({});
    page_->ResetToEmptyLayer();
    AddSquare("球"_gbk, 0, 20, 10);
    xk_->xk_select("球"_gbk);
    xk_->SetMotionMode("走动,右,中速"_gbk);
    run_.FramesDrawn = 0;
    shown_.colours.clear();
    xk_->NoteCacheMark(0, run_.RuntimeFrameCounter);
    xk_->RunSegment(5);
    xk_->NoteCacheMark(1, run_.RuntimeFrameCounter);
  }
  // Cached frame n repainted in the marker colour.
  void MarkCachedFrame(int n) {
    platform::TBitmap green(kW, kH);
    green.Canvas->Brush->Color = static_cast<TColor>(kMarker);
    green.Canvas->FillRect({0, 0, kW, kH});
    ASSERT_TRUE(green.SaveToFile(xk_->CachedFramePath(n, ".bmp")));
  }
  double BallLeft() { return Named("球"_gbk)->GetBounds().left; }

  ShownFrames shown_;
};

TEST_F(FrameCacheReuse, ASecondRunOfAnUnchangedProgramReadsItsFramesFromTheCache) {
  RunOnce();
  EXPECT_EQ(run_.FramesDrawn, 5);
  EXPECT_EQ(xk_->CachedFrameCount(), 5);
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(platform::FileExists(xk_->CachedFramePath(n, ".bmp")));
  const double leftAfterFirst = BallLeft();
  EXPECT_EQ(leftAfterFirst, 100);
  MarkCachedFrame(3);

  RunOnce();
  EXPECT_EQ(run_.FramesDrawn, 0);  // nothing rendered
  ASSERT_EQ(shown_.colours.size(), 5u);
  EXPECT_EQ(shown_.colours[2], kMarker);  // frame 3 is the cached picture
  EXPECT_NE(shown_.colours[1], kMarker);
  // The page took its steps all the same.
  EXPECT_EQ(BallLeft(), leftAfterFirst);
}

// After the edited statement's mark is dropped, the frames up to the mark
// before it come from the cache and the later ones are rendered from a page
// that moved on as if nothing had been cached.
TEST_F(FrameCacheReuse, FramesAfterTheLastMarkAreRenderedFromTheMovedPage) {
  RunOnce();
  xk_->FrameCacheIndex.Clear();
  xk_->FrameCacheIndex.Add("0=0");
  xk_->FrameCacheIndex.Add("1=3");
  RunOnce();
  EXPECT_EQ(run_.FramesDrawn, 2);
  EXPECT_EQ(BallLeft(), 100);
}

TEST_F(FrameCacheReuse, ARecordingCopiesCachedFramesAndCapturesWhatTheyShow) {
  RunOnce();
  MarkCachedFrame(5);
  xk_->FrameCacheMode = false;  // a recording reuses whatever the cache holds
  run_.Recording = true;
  xk_->StartRecording();
  RunOnce();
  EXPECT_EQ(run_.FramesDrawn, 0);
  for (int n = 1; n <= 5; ++n) {
    std::string cached, made;
    ASSERT_TRUE(platform::ReadWholeFile(xk_->CachedFramePath(n, ".bmp"), cached));
    ASSERT_TRUE(platform::ReadWholeFile(xk_->FrameFilePath(n), made)) << n;
    EXPECT_EQ(made, cached) << n;
  }
  // The capture after the statement saves the cached picture, not an older
  // render.
  xk_->CaptureFrame();
  platform::TBitmap last;
  ASSERT_TRUE(last.LoadFromFile(xk_->FrameFilePath(5)));
  EXPECT_EQ(last.Canvas->Pixels(kW / 2, kH / 2), kMarker);
}

// Pages and frame-sequence recordings keep their own kind of frames, and a
// cached picture of another paper size is no frame of this run: each of
// these renders every frame.
TEST_F(FrameCacheReuse, FramesThatAreNotPicturesOfThisRunAreRendered) {
  RunOnce();
  struct Case {
    const char* what;
    bool pages, transparent, recording, resized;
  } cases[] = {
      {"pages recording", true, false, true, false},
      {"frame-sequence recording", false, true, true, false},
      {"live run after the paper was resized", false, false, false, true},
  };
  for (const Case& c : cases) {
    if (c.resized) {
      platform::TBitmap small(kW / 2, kH / 2);
      for (int n = 1; n <= 5; ++n) ASSERT_TRUE(small.SaveToFile(xk_->CachedFramePath(n, ".bmp")));
    }
    run_.RecordPagesMode = c.pages;
    run_.TransparentFrames = c.transparent;
    run_.Recording = c.recording;
    if (c.recording) xk_->StartRecording();
    RunOnce();
    EXPECT_EQ(run_.FramesDrawn, 5) << c.what;
    run_.RecordPagesMode = run_.TransparentFrames = run_.Recording = false;
    xk_->RecordedPages.Clear();
  }
}

}  // namespace
}  // namespace hlxk
