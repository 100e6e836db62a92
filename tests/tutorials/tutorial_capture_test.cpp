#include "tutorials/tutorial_capture.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/model_temp_folder.h"
#include "foundation/program_switches.h"
#include "shapes/screen_capture.h"
#include "tutorials/tutorial_state.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_support::ModelTempFolder;

class TutorialCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(tmp.Valid()); }
  void TearDown() override { EndTutorialRecording(); }

  void Begin(int interval, bool withPointers = true) {
    TutorialPointerSwitch pointers;
    if (withPointers) pointers = [this](bool first) { shown.push_back(first); };
    ASSERT_TRUE(BeginTutorialRecording(tmp.Model(), "lesson.tzp", interval, pointers,
                                       RGB(255, 0, 0), RGB(0, 255, 0)));
  }
  // The frame file of a number, as the frames are saved.
  AnsiString FrameFile(const char* number) const {
    return platform::JoinPath(TutorialFrameFolder, AnsiString(number) + ".bmp");
  }
  std::vector<platform::FolderEntry> Frames() const {
    return platform::ListFolder(TutorialFrameFolder, "*.bmp");
  }

  ModelTempFolder tmp;
  std::vector<bool> shown;
};

TEST_F(TutorialCaptureTest, NothingHappensWhileRecordingIsOff) {
  Begin(100);
  EndTutorialRecording();
  EXPECT_FALSE(SetTutorialCaption("x"));
  CaptureTutorialFrame(true);
  EXPECT_TRUE(Frames().empty());
  EXPECT_EQ(TutorialFrameNumber, 1);
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(TutorialCaption.empty());
}

TEST_F(TutorialCaptureTest, PointerPicturesChangeEverySecondFrame) {
  Begin(100);
  for (int i = 0; i < 5; ++i) CaptureTutorialFrameBlink();
  // Frames 1, 3 and 5 switch: first, second, first.
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true}));
  // Frames without blinking leave the pictures alone.
  CaptureTutorialFrame(false);  // frame 6
  CaptureTutorialFrame(false);  // frame 7
  EXPECT_EQ(shown.size(), 3u);
  CaptureTutorialFrameBlink();  // frame 8: even, no switch
  CaptureTutorialFrameBlink();  // frame 9
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));

  // No pointer pictures: frames are still taken.
  Begin(100, false);
  CaptureTutorialFrameBlink();
  EXPECT_EQ(Frames().size(), 1u);
}

TEST_F(TutorialCaptureTest, FrameIsTheDesktopWithoutACaption) {
  Begin(100);
  CaptureTutorialFrame(false);
  TBitmap saved;
  ASSERT_TRUE(saved.LoadFromFile(FrameFile("00001")));
  const TSize desktop = DesktopSize();
  if (desktop.cx > 0) {
    EXPECT_EQ(saved.Width(), desktop.cx);
    EXPECT_EQ(saved.Height(), desktop.cy);
  }
  // The saved frame is the desktop copy as it was taken, nothing drawn on it.
  ASSERT_TRUE(ScreenCaptureBitmap);
  ASSERT_EQ(saved.Width(), ScreenCaptureBitmap->Width());
  ASSERT_EQ(saved.Height(), ScreenCaptureBitmap->Height());
  int differing = 0;
  for (int y = 0; y < saved.Height(); ++y)
    for (int x = 0; x < saved.Width(); ++x)
      if (saved.Canvas->Pixels(x, y) != ScreenCaptureBitmap->Canvas->Pixels(x, y)) ++differing;
  EXPECT_EQ(differing, 0);
}

TEST_F(TutorialCaptureTest, CaptionIsCentredAboveTheBottom) {
  Begin(100);
  ASSERT_TRUE(SetTutorialCaption("你好 hello"_gbk));
  CaptureTutorialFrame(false);
  TBitmap saved;
  ASSERT_TRUE(saved.LoadFromFile(FrameFile("00001")));
  const int W = saved.Width();
  const int H = saved.Height();
  ASSERT_TRUE(ScreenCaptureBitmap);
  ASSERT_EQ(ScreenCaptureBitmap->Width(), W);

  // The caption's text box as the frame measures it.
  TBitmap probe(10, 10);
  probe.Canvas->Font->Name = "黑体"_gbk;
  probe.Canvas->Font->SetSize(40);
  const TSize box = probe.Canvas->TextExtent(TutorialCaption);
  const int x = (W - box.cx) / 2;
  const int y = H - box.cy - box.cy / 5;

  int left = W, right = -1, top = H, bottom = -1, shadow = 0;
  for (int py = 0; py < H; ++py) {
    for (int px = 0; px < W; ++px) {
      const TColor c = saved.Canvas->Pixels(px, py);
      // Only what was drawn over the desktop copy counts.
      if (c == ScreenCaptureBitmap->Canvas->Pixels(px, py)) continue;
      if (c == RGB(0, 255, 0)) ++shadow;
      if (c != RGB(255, 0, 0)) continue;
      left = std::min(left, px);
      right = std::max(right, px);
      top = std::min(top, py);
      bottom = std::max(bottom, py);
    }
  }
  ASSERT_GE(right, 0) << "no caption drawn";
  EXPECT_GT(shadow, 0);
  EXPECT_GE(left, x);
  EXPECT_LT(right, x + box.cx);
  EXPECT_GE(top, y);
  EXPECT_LT(bottom, y + box.cy);
  // Centred: as much room on the left as on the right, within the cell's
  // side bearings.
  EXPECT_NEAR(left, W - 1 - right, box.cy / 4);
}

}  // namespace
}  // namespace hlxk
