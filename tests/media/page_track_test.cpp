// The page navigation strip's arithmetic and moves, and the drawing
// recorder: snapshots of the page with the stroke being drawn, the limit,
// and the snapshots becoming the pages.
#include <gtest/gtest.h>

#include "document/layer.h"
#include "document/page.h"
#include "editor/editor_form_fixture.h"
#include "media/drawing_recorder.h"
#include "media/page_track.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

TEST(PageTrack, MapsTheTrackToTheDocument) {
  struct Case {
    int pages, y, page;
  } cases[] = {{10, 0, 0},  {10, 17, 0},  {10, 18, 1},  {10, 179, 9}, {10, 180, -1},
               {10, -1, -1}, {0, 0, -1},   {400, 90, 200}, {1, 179, 0}};
  for (const Case& c : cases) EXPECT_EQ(PageAtTrackY(c.pages, c.y), c.page) << c.pages << " " << c.y;
  EXPECT_EQ(TrackKnobTop(4, 10), 87);
  EXPECT_EQ(TrackKnobTop(0, 10), 15);
  EXPECT_EQ(TrackKnobTop(-1, 10), -1);
  EXPECT_EQ(TrackHint(25, 12), "26页[00:02]"_gbk);
  EXPECT_EQ(TrackHint(25, 0), "26页"_gbk);
  EXPECT_EQ(TrackHint(12 * 3600, 12), "43201页[01:00:00]"_gbk);
  EXPECT_EQ(TrackHint(-1, 12), "");
}

class PageTrackMoves : public testing_support::EditorFormTest {};

TEST_F(PageTrackMoves, SecondsAndPageNumbersGoOnlyToPagesThatExist) {
  PagesUpTo(40);
  form.Doc.FrameRate = 12;
  EXPECT_TRUE(GoToSecond(form, 3));
  EXPECT_EQ(form.Doc.CurPage, 36);
  EXPECT_FALSE(GoToSecond(form, 4));
  EXPECT_EQ(form.Doc.CurPage, 36);
  EXPECT_TRUE(GoToTrackPage(form, 3));
  EXPECT_EQ(form.Doc.CurPage, 3);
  EXPECT_FALSE(GoToTrackPage(form, 40));
  EXPECT_FALSE(GoToTrackPage(form, -1));
  EXPECT_EQ(form.Doc.CurPage, 3);
}

class DrawingRecorderTest : public testing_support::EditorFormTest {};

TEST_F(DrawingRecorderTest, SnapshotsWithTheStrokeBecomeThePages) {
  form.Doc.FrameRate = 12;
  AddRect(10, 10, 30, 30);
  TDrawingRecorder recorder(form);
  ASSERT_TRUE(recorder.Start());
  EXPECT_EQ(recorder.Interval(), 166);
  EXPECT_FALSE(recorder.TimerRunning());
  recorder.Pressed();
  EXPECT_TRUE(recorder.TimerRunning());
  // A snapshot before the stroke, one with a stroke of one point (no
  // group), one with a stroke of three points.
  recorder.Tick();
  form.StrokePoints.Add("5,5");
  recorder.Tick();
  form.CurColour = platform::RGB(0, 0, 255);
  form.StrokePoints.Add("6,7");
  form.StrokePoints.Add("8,9");
  EXPECT_EQ(StrokeAsGroupText(form),
            "\r\nG\r\nU=1\r\nLeft=0\r\nTop=0\r\nShape=0\r\nUStyle=1\r\nPenColor=16711680\r\n"
            "BrushColor=16711680\r\nPo=5,5;6,7;8,9;\r\nUEnd\r\nGEnd");
  recorder.Tick();
  EXPECT_EQ(recorder.Snapshots(), 3);
  ASSERT_TRUE(recorder.Stop());
  EXPECT_FALSE(recorder.TimerRunning());
  ASSERT_EQ(form.Doc.PageCount, 3);
  EXPECT_EQ(form.Doc.CurPage, 0);
  const int groups[] = {1, 1, 2};
  for (int i = 0; i < 3; ++i) {
    TP& page = *form.Doc.Page(i);
    page.ParseRawText();
    EXPECT_EQ(page.Layer(0)->GroupCount, groups[i]) << i;
  }
  TL& last = *form.Doc.Page(2)->Layer(0);
  EXPECT_EQ(last.Group(1)->Unit(0)->PenColor, platform::RGB(0, 0, 255));
}

TEST_F(DrawingRecorderTest, EndsAfterTheLastSnapshotAndKeepsAnEmptyRecordingsDocument) {
  form.Doc.FrameRate = 0;
  TDrawingRecorder recorder(form);
  ASSERT_TRUE(recorder.Start());
  EXPECT_EQ(recorder.Interval(), 160);
  recorder.Pressed();
  for (int i = 0; i < kMaxDrawingSnapshots; ++i) recorder.Tick();
  EXPECT_TRUE(recorder.TimerRunning());
  EXPECT_TRUE(view.floatMessages.empty());
  recorder.Tick();  // the 1002nd
  EXPECT_FALSE(recorder.TimerRunning());
  EXPECT_EQ(recorder.Snapshots(), kMaxDrawingSnapshots);
  ASSERT_EQ(view.floatMessages.size(), 1u);
  EXPECT_EQ(view.floatMessages[0], "记录超时"_gbk);
  // A recording stopped before any snapshot leaves the document alone.
  PagesUpTo(2);
  TDrawingRecorder unused(form);
  ASSERT_TRUE(unused.Start());
  EXPECT_FALSE(unused.Stop());
  EXPECT_EQ(form.Doc.PageCount, 2);
}

}  // namespace
}  // namespace hlxk
