// The frame loop: pacing of live runs against the clock, recorded runs and
// their frame files, the caps of a recording, render order, bindings, and a
// run that leaves the user's document alone.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "runtime/runtime_fixture.h"
#include "shapes/shape_kinds.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using fakes::RuntimeFixture;

class FrameLoopTest : public RuntimeFixture {
 protected:
  // Time passes only while the loop pumps events, a few ms a turn.
  void PumpsTake(uint32_t ms) {
    ui_.onPump = [this, ms] { clock_.Advance(ms); };
  }
};

TEST_F(FrameLoopTest, ASegmentOfNoFramesDoesNothing) {
  xk_->RunSegment(0);
  xk_->RunSegment(-3);
  EXPECT_FALSE(xk_->Prepared);
  EXPECT_EQ(run_.RuntimeFrameCounter, 0);
  EXPECT_EQ(ui_.pumps, 0);
}

TEST_F(FrameLoopTest, ALiveRunIsPacedAtOneFrameEveryHundredMilliseconds) {
  PumpsTake(3);
  xk_->ResetForRun({});
  const uint32_t start = clock_.tick;
  xk_->RunSegment(10);
  EXPECT_EQ(run_.RuntimeFrameCounter, 10);
  EXPECT_EQ(run_.FramesPlayed, 10);
  EXPECT_EQ(run_.SoundClockMs, 1000);
  // Close to one second: never before the schedule, at most a pump late.
  EXPECT_GE(clock_.tick - start, 1000u);
  EXPECT_LE(clock_.tick - start, 1010u);
}

TEST_F(FrameLoopTest, ALiveRunBehindItsScheduleWaitsOneMillisecondAFrame) {
  PumpsTake(1);
  xk_->ResetForRun({});
  clock_.Advance(2000);  // the run has fallen 20 frames behind
  const uint32_t start = clock_.tick;
  const int pumps_before = ui_.pumps;
  xk_->RunSegment(5);
  // Five short waits, no pacing: the run catches up.
  EXPECT_LE(clock_.tick - start, 20u);
  EXPECT_LE(ui_.pumps - pumps_before, 10);
}

TEST_F(FrameLoopTest, StopEndsALiveRunWithinOneFrame) {
  ui_.onPump = [this] {
    clock_.Advance(5);
    if (clock_.tick >= 250) run_.StopRequested = true;
  };
  xk_->ResetForRun({});
  xk_->RunSegment(50);
  EXPECT_EQ(run_.RuntimeFrameCounter, 3);
  EXPECT_LE(clock_.tick, 260u);
}

TEST_F(FrameLoopTest, ARecordedRunWritesNumberedFramesWithoutWaiting) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  xk_->FrameFolder = platform::QStringToGbk(dir.path());
  AddSquare("a", 10, 10, 20);
  run_.Recording = true;
  xk_->StartRecording();
  int pumps = 0;
  ui_.onPump = [&pumps] { ++pumps; };  // no time passes at all
  xk_->RunSegment(3);
  for (const char* name : {"00001.bmp", "00002.bmp", "00003.bmp"})
    EXPECT_TRUE(QFile::exists(dir.filePath(name))) << name;
  EXPECT_FALSE(QFile::exists(dir.filePath("00004.bmp")));
  EXPECT_EQ(run_.FramesDrawn, 3);
  // No time needs to pass, but the event loop has a turn every frame.
  EXPECT_EQ(clock_.tick, 0u);
  EXPECT_GE(pumps, 3);
  // The frame shows the page: the square is there.
  platform::TBitmap frame(1, 1);
  ASSERT_TRUE(frame.LoadFromFile(platform::QStringToGbk(dir.filePath("00003.bmp"))));
  EXPECT_EQ(frame.Canvas->Pixels(20, 20), 0x0000FF);
  EXPECT_EQ(frame.Canvas->Pixels(70, 50), 0xFFFFFF);

  // Transparent frames are PNG files.
  run_.TransparentFrames = true;
  xk_->RunSegment(1);
  EXPECT_TRUE(QFile::exists(dir.filePath("00004.png")));
}

TEST_F(FrameLoopTest, RecordedSilenceGoesOnTheSoundTrackInWholeSeconds) {
  run_.Recording = true;
  xk_->RunSegment(30);
  xk_->RunSegment(5);
  ASSERT_EQ(xk_->SoundTrack.Count(), 1);
  EXPECT_EQ(xk_->SoundTrack[0], "1=3");
  EXPECT_EQ(run_.SoundClockMs, 3500);
}

TEST_F(FrameLoopTest, ARecordingStopsAtItsFrameCapAndSaysSo) {
  run_.Recording = true;
  run_.RuntimeFrameCounter = kMaxRecordedFrame - 1;
  xk_->RunSegment(5);
  EXPECT_EQ(run_.RuntimeFrameCounter, kMaxRecordedFrame + 1);
  xk_->RunSegment(5);  // later segments return at once
  EXPECT_EQ(run_.RuntimeFrameCounter, kMaxRecordedFrame + 1);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_NE(ui_.messages[0].text.find("24001"), AnsiString::npos);
}

TEST_F(FrameLoopTest, APagesRecordingKeepsAtMostItsPagesAndSaysSo) {
  run_.Recording = true;
  run_.RecordPagesMode = true;
  AddSquare("a", 10, 10, 20);
  for (int i = 0; i < kMaxRecordedPages - 2; ++i) xk_->RecordedPages.Add("x");
  xk_->RunSegment(5);
  EXPECT_EQ(xk_->RecordedPages.Count(), kMaxRecordedPages);
  EXPECT_NE(xk_->RecordedPages[kMaxRecordedPages - 1].find("GName=a"), AnsiString::npos);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_NE(ui_.messages[0].text.find("250"), AnsiString::npos);
}

TEST_F(FrameLoopTest, ARecordedWaitCapturesTheSameFrameEveryHundredMilliseconds) {
  run_.Recording = true;
  run_.RecordPagesMode = true;
  xk_->RenderFrame();
  PumpsTake(10);
  xk_->WaitMs(350);
  EXPECT_EQ(xk_->RecordedPages.Count(), 3);
  EXPECT_EQ(run_.RuntimeFrameCounter, 0);
}

TEST_F(FrameLoopTest, RenderOrderBackColourPagePrintLinesTargetCross) {
  xk_->BkColor = 0x00FF00;
  AddSquare("a", 0, 0, 40, 0x0000FF);
  TStringList lines;
  lines.Add("WWWW");
  xk_->PrintLines = &lines;
  xk_->TargetX = 60;
  xk_->TargetY = 30;
  xk_->TraceMode = true;
  xk_->RenderFrame();
  const platform::TBitmap& f = xk_->Frame();
  EXPECT_EQ(f.Canvas->Pixels(5, 5), 0x0000FF);    // the page over the back colour
  EXPECT_EQ(f.Canvas->Pixels(70, 55), 0x00FF00);  // the back colour
  // The print lines are over the page from (20, 20).
  int dark = 0;
  for (int y = 20; y < 36; ++y)
    for (int x = 20; x < 40; ++x)
      if (f.Canvas->Pixels(x, y) == 0x000000) ++dark;
  EXPECT_GT(dark, 5);
  EXPECT_EQ(f.Canvas->Pixels(60, 30), 0x0000FF);  // the red cross last
  EXPECT_EQ(f.Canvas->Pixels(75, 30), 0x0000FF);
  EXPECT_TRUE(run_.FrameRendered);
  EXPECT_FALSE(run_.NeedsRedraw);
}

// The pointer overlay of a drawing replay: the pointer character is put on
// the last drawn point (the page itself changes, seen from the next frame),
// else the drawing hand is drawn on the frame only; with the overlay off
// neither happens.
TEST_F(FrameLoopTest, ThePointerOverlayPlacesThePointerCharacterOrDrawsTheHand) {
  TG& pen = AddSquare("pen", 0, 0, 10, 0x00FF00);
  const auto whiteIn = [this](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += xk_->Frame().Canvas->Pixels(x, y) == 0xFFFFFF ? 1 : 0;
    return n;
  };
  DrawnPoints.last_x = 40;
  DrawnPoints.last_y = 50;
  struct Case {
    bool on;
    const char* character;
    TPoint penCentre;  // after the frame
    bool handOnFrame;
  } cases[] = {
      {false, "pen", {5, 5}, false},
      {true, "pen", {40, 50}, false},
      {true, "", {5, 5}, true},
      {true, "nobody", {5, 5}, false},
  };
  for (const Case& c : cases) {
    pen.MoveBy(5 - pen.CenterPoint().x, 5 - pen.CenterPoint().y);
    run_.DrawingHandShown = c.on;
    xk_->PointerCharacter = c.character;
    xk_->RenderFrame();
    EXPECT_EQ(pen.CenterPoint().x, c.penCentre.x) << c.on << c.character;
    EXPECT_EQ(pen.CenterPoint().y, c.penCentre.y) << c.on << c.character;
    // The hand lies above and right of its pencil tip on the point.
    EXPECT_EQ(whiteIn(40, 10, 80, 50) < 40 * 40, c.handOnFrame) << c.on << c.character;
  }
  EXPECT_EQ(pen.CenterPoint().x, 5) << "the hand is not an element of the page";
}

TEST_F(FrameLoopTest, ABindingToAMissingTargetLeavesTheElementUnbound) {
  TG& g = AddSquare("ball", 10, 10, 10);
  g.Binding.target = "nobdy";  // misspelt
  g.Binding.bound = true;
  xk_->BindActive = true;
  xk_->RenderFrame();
  EXPECT_FALSE(g.Deleted);
  EXPECT_EQ(g.GName, "ball");
  EXPECT_TRUE(g.Binding.target.empty());
  EXPECT_FALSE(g.Binding.bound);
  ASSERT_EQ(ui_.hints.size(), 1u);
  EXPECT_NE(ui_.hints[0].find("nobdy"), AnsiString::npos);
  EXPECT_NE(xk_->DebugText.find("nobdy"), AnsiString::npos);
  xk_->RenderFrame();  // reported once
  EXPECT_EQ(ui_.hints.size(), 1u);
}

TEST_F(FrameLoopTest, ABoundElementFollowsItsTarget) {
  AddSquare("horse", 40, 30, 20);  // centre (50, 40)
  TG& rider = AddSquare("rider", 0, 0, 10);
  rider.Binding.target = "horse";
  rider.Binding.place = "上边"_gbk;
  rider.Binding.bound = true;
  xk_->BindActive = true;
  xk_->RenderFrame();
  const TRectD b = rider.GetBounds();
  EXPECT_DOUBLE_EQ((b.left + b.right) / 2, 50);
  // Above the horse: top 30 - half the rider (5) + (half the horse 10) div 10.
  EXPECT_DOUBLE_EQ((b.top + b.bottom) / 2, 26);
}

TEST_F(FrameLoopTest, ASegmentEndPutsFamiliesBackOnTheirFirstCopy) {
  AddSquare("cat$0", 0, 0, 10).mode_continue = "连续"_gbk;
  AddSquare("cat$1", 0, 0, 10).mode_continue = "连续"_gbk;
  AddSquare("dog$0", 0, 0, 10);
  AddSquare("dog$1", 0, 0, 10);
  // Still copies: the frame's copy animation leaves the counters alone, so
  // only the segment's end changes them.
  for (const char* name : {"cat$0", "dog$0"}) {
    const auto [li, gi] = page_->FindGroupByName(name);
    page_->Layer(li)->Group(gi)->mode_style = "静止"_gbk;
  }
  xk_->CopyCounters.Add("cat=2=1");
  xk_->CopyCounters.Add("dog=2=1");
  xk_->CopyCounters.Add("owl=2=-1");
  xk_->RunSegment(1);
  EXPECT_EQ(xk_->CopyCounters[0], "cat=2=1");  // continuing
  EXPECT_EQ(xk_->CopyCounters[1], "dog=2=0");
  EXPECT_EQ(xk_->CopyCounters[2], "owl=2=-1");  // hidden stays hidden
}

TEST_F(FrameLoopTest, CopyAnimationFollowsTheModeOfCopyZero) {
  struct Case {
    const char* mode;
    const char* speed;
    std::vector<int> frames_with_next;  // motion frame indices 0..14
  };
  const Case cases[] = {
      {"动图动作-中速", "", {4, 9, 14}},
      {"动图动作-高速", "", {2, 5, 8, 11, 14}},
      {"动图动作", "低速", {9}},
      {"动图动作-极高速", "", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {"动作一次", "", {0, 1, 2}},  // one pass through the three copies
      {"站立", "", {}},
      {"静止", "", {}},
  };
  for (const Case& c : cases) {
    page_->ResetToEmptyLayer();
    xk_->CopyCounters.Clear();
    for (int i = 0; i < 3; ++i) AddSquare("cat$" + IntToText(i), 0, 0, 10).G_Hide = i > 0;
    xk_->CopyCounters.Add("cat=3=0");
    TG& copy0 = *Named("cat$0");
    copy0.mode_style = platform::Utf8ToGbk(c.mode);
    copy0.mode_speed = platform::Utf8ToGbk(c.speed);
    std::vector<int> seen;
    for (int idx = 0; idx < 15; ++idx) {
      copy0.mode_idx = idx;
      int count = 0, before = 0, after = 0;
      xk_->FamilyCounter("cat", count, before);
      xk_->AnimateFamilyCopies("cat");
      xk_->FamilyCounter("cat", count, after);
      if (after != before) seen.push_back(idx);
    }
    EXPECT_EQ(seen, c.frames_with_next) << c.mode << " " << c.speed;
  }
}

TEST_F(FrameLoopTest, GroupActsPlayOneStepAFrame) {
  TG& g = AddSquare("wheel", 20, 20, 20);
  g.act_name = "旋转"_gbk;
  g.act_value = 30;
  g.mode_continue = "连续"_gbk;
  run_.Recording = true;
  xk_->RunSegment(2);
  EXPECT_EQ(g.spin_angle, 60);
  xk_->RunSegment(1);
  EXPECT_EQ(g.spin_angle, 90);
}

TEST_F(FrameLoopTest, APatternedFrameScrollsByAQuarterOfItsBoxAndJumpsBack) {
  // light 15 to 18: right, left, down, up; each frame a quarter of the box
  // (20 / 4 = 5) until it has gone more than a whole box, then back home.
  struct Case {
    int light;
    std::vector<TPointD> origins;
  } cases[] = {
      {15, {{25, 20}, {30, 20}, {35, 20}, {40, 20}, {45, 20}, {20, 20}}},
      {16, {{15, 20}, {10, 20}, {5, 20}, {0, 20}, {-5, 20}, {20, 20}}},
      {17, {{20, 25}, {20, 30}, {20, 35}, {20, 40}, {20, 45}, {20, 20}}},
      {18, {{20, 15}, {20, 10}, {20, 5}, {20, 0}, {20, -5}, {20, 20}}},
  };
  for (const Case& c : cases) {
    page_->ResetToEmptyLayer();
    TG& g = AddSquare("frame", 20, 20, 20);
    g.Unit(0)->Shape = TShapeKind::kSymbolBox;  // the patterned frame
    g.Unit(0)->light = c.light;
    std::vector<TPointD> seen;
    xk_->PrepareSegment();
    for (size_t i = 0; i < c.origins.size(); ++i) {
      xk_->PlayOneFrame(static_cast<int>(i));
      const TRectD b = g.GetBounds();
      seen.push_back({b.left, b.top});
    }
    EXPECT_EQ(seen, c.origins) << c.light;
  }
  // Another light value is no scrolling frame.
  page_->ResetToEmptyLayer();
  TG& still = AddSquare("frame", 20, 20, 20);
  still.Unit(0)->Shape = TShapeKind::kSymbolBox;
  still.Unit(0)->light = 3;
  xk_->PrepareSegment();
  xk_->PlayOneFrame(0);
  EXPECT_DOUBLE_EQ(still.GetBounds().left, 20);
}

TEST_F(FrameLoopTest, ARunLeavesTheUsersDocumentPageAlone) {
  TP document(true);
  document.Current()->AddMaterial({}, {}, fakes::SquareGroupText("a", 5, 5, 10), 0, 0, false,
                                  false);
  document.Current()->AddMaterial({}, {}, fakes::SquareGroupText("b", 20, 5, 10), 0, 0, false,
                                  false);
  const AnsiString before = document.GetText(true);

  std::unique_ptr<TP> run_page = PrivatePageCopy(document);
  TXK xk(run_, run_page.get(), kW, kH, &clock_, &random_);
  EXPECT_EQ(xk.xk_select("a").Value, "1");
  xk.xk_del({});
  xk.xk_select("b");
  xk.SetMotionMode("来回移动,右,高速,连续"_gbk);
  xk.RunSegment(3);

  EXPECT_EQ(document.GetText(true), before);
  EXPECT_NE(run_page->GetText(true), before);
  EXPECT_EQ(run_page->FindGroupByName("a").first, -1);
}

}  // namespace
}  // namespace hlxk
