// Page playback: the timer's interval, one run through the pages with its
// cache of rendered pages, and the page that is current afterwards.
#include <QFileInfo>

#include "media/playback.h"
#include "mp4_export_fixture.h"

namespace hlxk {
namespace {

// The small document of the export tests.
class PlaybackTest : public testing_media::Mp4ExportTest {};

TEST(PagePlayback, IntervalFollowsTheFrameRate) {
  EXPECT_EQ(TPagePlayback::IntervalFor(12), 83);
  EXPECT_EQ(TPagePlayback::IntervalFor(0), 80);
  EXPECT_EQ(TPagePlayback::IntervalFor(25), 40);
}

TEST_F(PlaybackTest, RunsThroughThePagesOnceAndCachesThem) {
  form.ShowPage(2);
  TPagePlayback play(form);
  play.Start(0);
  EXPECT_TRUE(play.Playing());
  EXPECT_EQ(play.Interval(), 83);
  for (int i = 0; i < 3; ++i) {
    play.Tick();
    EXPECT_TRUE(QFileInfo::exists(platform::ModelToQPath(play.CacheFile(i)))) << i;
  }
  EXPECT_TRUE(play.Playing());
  play.Tick();  // past the last page: the run ends
  EXPECT_FALSE(play.Playing());
  EXPECT_EQ(form.Doc.CurPage, 0);
  EXPECT_FALSE(form.Doc.DocModified);

  // The next run loads unchanged pages from their files and renders a
  // changed one again.
  TBitmap marker(form.PaperWidth, form.PaperHeight);
  marker.Canvas->Brush->Color = platform::RGB(1, 2, 3);
  marker.Canvas->FillRect(TRect{0, 0, form.PaperWidth, form.PaperHeight});
  ASSERT_TRUE(marker.SaveToFile(play.CacheFile(0)));
  ASSERT_TRUE(marker.SaveToFile(play.CacheFile(1)));
  form.Doc.Page(1)->PlaybackCached = false;
  play.Start(0);
  play.Tick();
  EXPECT_EQ(form.PaperBmp->Image().pixel(10, 10) & 0xFFFFFF, marker.Image().pixel(10, 10) & 0xFFFFFF);
  play.Tick();
  EXPECT_NE(form.PaperBmp->Image().pixel(10, 10) & 0xFFFFFF, marker.Image().pixel(10, 10) & 0xFFFFFF);
  TBitmap again;
  ASSERT_TRUE(again.LoadFromFile(play.CacheFile(1)));
  EXPECT_NE(again.Image().pixel(10, 10) & 0xFFFFFF, marker.Image().pixel(10, 10) & 0xFFFFFF);
  // Stopped in the middle: the page reached becomes current.
  play.Stop();
  EXPECT_EQ(form.Doc.CurPage, 2);
}

TEST_F(PlaybackTest, LoopingPlaybackStartsOver) {
  TPagePlayback play(form);
  play.Loop = true;
  play.Start(2);
  play.Tick();
  play.Tick();
  EXPECT_TRUE(play.Playing());
  EXPECT_EQ(play.Position(), 1);
  play.Stop();
}

}  // namespace
}  // namespace hlxk
