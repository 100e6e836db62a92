// The page navigation strip's arithmetic and moves, and the drawing
// recorder: snapshots of the page with the stroke being drawn, the limit,
// and the snapshots becoming the pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/group.h"
#include "document/group_rect_fixtures.h"
#include "document/layer.h"
#include "document/page.h"
#include "media/drawing_recorder.h"
#include "media/page_track.h"
#include "support/fake_main_display.h"
#include "support/fake_open_document.h"
#include "support/fake_paper_drawing.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Tests the page strip's pixel and time arithmetic with plain calls, then moves and recordings
// against a real document with a fake display and fake paper. The fake display logs each call as
// text, so the tests check both the page reached and the order of redraws. A recording runs
// through Start, Pressed, Tick and Stop: the press starts the timer, the ticks collect snapshots
// and Stop turns them into pages. Ticks are called by hand, so no test waits for a real timer.
TEST(PageTrack, MapsTheTrackToTheDocument) {
  struct Case {
    int pages, y, page;
  } cases[] = {{10, 0, 0},  {10, 17, 0},  {10, 18, 1},  {10, 179, 9}, {10, 180, -1},
               {10, -1, -1}, {0, 0, -1},   {400, 90, 200}, {1, 179, 0}};
  // The track is 180 pixels high, so 10 pages take 18 pixels each: 17 is still page 0 and 18 is
  // page 1. With 400 pages, 90 * 400 / 180 = 200. Positions outside 0 to 179, or a document
  // without pages, give -1.
  for (const Case& c : cases) EXPECT_EQ(PageAtTrackY(c.pages, c.y), c.page) << c.pages << " " << c.y;
  // The knob starts at 15 and moves by the same scale: 15 + 4 * 180 / 10 = 87.
  EXPECT_EQ(TrackKnobTop(4, 10), 87);
  EXPECT_EQ(TrackKnobTop(0, 10), 15);
  EXPECT_EQ(TrackKnobTop(-1, 10), -1);
  // The page index counts from 0 but is shown from 1. The time uses the index: 25 / 12 gives 2
  // whole seconds, and 43200 / 12 = 3600 gives one hour. A rate of 0 drops the time.
  EXPECT_EQ(TrackHint(25, 12), "26页[00:02]"_gbk);
  EXPECT_EQ(TrackHint(25, 0), "26页"_gbk);
  EXPECT_EQ(TrackHint(12 * 3600, 12), "43201页[01:00:00]"_gbk);
  EXPECT_EQ(TrackHint(-1, 12), "");
}

// The main window's document, display and paper as the strip and the
// recorder see them.
class MainWindowParts : public ::testing::Test {
 protected:
  // Only adds pages; a document that already has n or more keeps them.
  void PagesUpTo(int n) {
    while (doc.PageCount < n) doc.AppendPage(true);
  }
  // Must stay the first member: doc and display below are initialised from it in order of
  // declaration.
  fakes::FakeOpenDocument document;
  TDocument& doc = document.doc;
  fakes::FakeMainDisplay display{&doc};
  fakes::FakePaperDrawing drawing;
};

class PageTrackMoves : public MainWindowParts {};

TEST_F(PageTrackMoves, SecondsAndPageNumbersGoOnlyToPagesThatExist) {
  PagesUpTo(40);
  doc.FrameRate = 12;
  // Second 3 at 12 pages a second is page 36. Second 4 would be page 48, past the 40 pages, so
  // that move fails and leaves CurPage alone.
  EXPECT_TRUE(GoToSecond(doc, display, 3));
  EXPECT_EQ(doc.CurPage, 36);
  EXPECT_EQ(display.calls, (std::vector<std::string>{"ShowPage 36", "ScrollPageListToCurrent", "RefreshPageList"}));
  EXPECT_FALSE(GoToSecond(doc, display, 4));
  EXPECT_EQ(doc.CurPage, 36);
  EXPECT_TRUE(GoToTrackPage(doc, display, 3));
  EXPECT_EQ(doc.CurPage, 3);
  EXPECT_FALSE(GoToTrackPage(doc, display, 40));
  EXPECT_FALSE(GoToTrackPage(doc, display, -1));
  EXPECT_EQ(doc.CurPage, 3);
  // Two successful moves log three calls each; the three refused ones add nothing.
  EXPECT_EQ(display.calls.size(), 6u) << "a page that is not there is not shown";
}

class DrawingRecorderTest : public MainWindowParts {};

TEST_F(DrawingRecorderTest, SnapshotsWithTheStrokeBecomeThePages) {
  doc.FrameRate = 12;
  TL& layer = *doc.Current()->Current();
  TG& g = *layer.Group(layer.AddGroup(0, 0));
  testing_groups::AddRect(g, 10, 10, 30, 30);
  g.UpdateBox();
  TDrawingRecorder recorder(document, display, drawing);
  ASSERT_TRUE(recorder.Start());
  EXPECT_EQ(document.saveQuestions, 1);
  // Matches two frames at 12 a second: 2000 / 12 = 166.67, cut to whole milliseconds. Start alone
  // does not run the timer.
  EXPECT_EQ(recorder.Interval(), 166);
  EXPECT_FALSE(recorder.TimerRunning());
  recorder.Pressed();
  EXPECT_TRUE(recorder.TimerRunning());
  // A snapshot before the stroke, one with a stroke of one point (no
  // group), one with a stroke of three points.
  recorder.Tick();
  drawing.stroke.push_back(TPoint{5, 5});
  recorder.Tick();
  // Blue sits in the high byte of a colour value, so RGB(0, 0, 255) is 255 * 65536 = 16711680, the
  // number expected in the group text.
  drawing.penColour = platform::RGB(0, 0, 255);
  drawing.stroke.push_back(TPoint{6, 7});
  drawing.stroke.push_back(TPoint{8, 9});
  EXPECT_EQ(StrokeAsGroupText(drawing),
            "\r\nG\r\nU=1\r\nLeft=0\r\nTop=0\r\nShape=0\r\nUStyle=1\r\nPenColor=16711680\r\n"
            "BrushColor=16711680\r\nPo=5,5;6,7;8,9;\r\nUEnd\r\nGEnd");
  recorder.Tick();
  EXPECT_EQ(recorder.Snapshots(), 3);
  ASSERT_TRUE(recorder.Stop());
  EXPECT_FALSE(recorder.TimerRunning());
  ASSERT_EQ(doc.PageCount, 3);
  EXPECT_EQ(doc.CurPage, 0);
  EXPECT_TRUE(doc.DocModified);
  EXPECT_EQ(display.calls, (std::vector<std::string>{"ShowPage 0", "RefreshLists", "RenderPage"}));
  // The drawn rectangle is in every snapshot; only the third adds a group for the stroke, since
  // one point makes none.
  const int groups[] = {1, 1, 2};
  for (int i = 0; i < 3; ++i) {
    TP& page = *doc.Page(i);
    // The groups are counted after the raw text is parsed, so keep this call first.
    page.ParseRawText();
    EXPECT_EQ(page.Layer(0)->GroupCount, groups[i]) << i;
  }
  TL& last = *doc.Page(2)->Layer(0);
  EXPECT_EQ(last.Group(1)->Unit(0)->PenColor, platform::RGB(0, 0, 255));
}

TEST_F(DrawingRecorderTest, CancelledSaveQuestionStartsNothing) {
  // Has to be set before Start, which asks the question and gives up on a refusal.
  document.saveAnswer = false;
  TDrawingRecorder recorder(document, display, drawing);
  EXPECT_FALSE(recorder.Start());
  EXPECT_FALSE(recorder.Recording());
}

TEST_F(DrawingRecorderTest, EndsAfterTheLastSnapshotAndKeepsAnEmptyRecordingsDocument) {
  doc.FrameRate = 0;
  TDrawingRecorder recorder(document, display, drawing);
  ASSERT_TRUE(recorder.Start());
  // A frame rate of 0 falls back to a fixed interval instead of dividing by it.
  EXPECT_EQ(recorder.Interval(), 160);
  recorder.Pressed();
  // Filling up to the limit does not end the recording yet; the next tick stops the timer, shows
  // the message and adds no snapshot.
  for (int i = 0; i < kMaxDrawingSnapshots; ++i) recorder.Tick();
  EXPECT_TRUE(recorder.TimerRunning());
  EXPECT_TRUE(display.floatMessages.empty());
  recorder.Tick();  // the 1002nd
  EXPECT_FALSE(recorder.TimerRunning());
  EXPECT_EQ(recorder.Snapshots(), kMaxDrawingSnapshots);
  ASSERT_EQ(display.floatMessages.size(), 1u);
  EXPECT_EQ(display.floatMessages[0], "记录超时"_gbk);
  // A recording stopped before any snapshot leaves the document alone.
  PagesUpTo(2);
  // Pressed is not called here, so no tick ever adds a snapshot and Stop reports false.
  TDrawingRecorder unused(document, display, drawing);
  ASSERT_TRUE(unused.Start());
  EXPECT_FALSE(unused.Stop());
  EXPECT_EQ(doc.PageCount, 2);
}

}  // namespace
}  // namespace hlxk
