// Page playback: the timer's interval, one run through the pages with its
// cache of rendered pages, and the page that is current afterwards.
#include <QFileInfo>

#include "foundation/caches.h"
#include "foundation/ffmpeg_test_support.h"
#include "media/playback.h"
#include "mp4_export_fixture.h"
#include "support/noting_sound_output.h"
#include "runtime/sound_track.h"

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

using fakes::NotedSound;

// The platform voice "speaks" by writing the file it is given.
class SpeakingExecutor : public testing_ffmpeg::RecordingExecutor {
 public:
  int spoken = 0;
  bool Execute(const CommandLine& command, const QString& folder, bool pump,
               const std::function<void(const QByteArray&)>& output, bool& exitOk) override {
    const int w = static_cast<int>(command.args.indexOf(QStringLiteral("-w")));
    if (w < 0) return RecordingExecutor::Execute(command, folder, pump, output, exitOk);
    ++spoken;
    QFile wav(command.args[w + 1]);
    wav.open(QIODevice::WriteOnly);
    wav.write(QByteArray(64, 'w'));
    exitOk = true;
    return true;
  }
};

TEST_F(PlaybackTest, PagesSoundTheirNarrationsOverTheBackgroundSound) {
  std::vector<NotedSound> noted;
  fakes::ScopedNotingSound sound(noted);
  SpeakingExecutor speech;
  testing_ffmpeg::ExecutorScope use(&speech);
  folder.Write("music.wav", "RIFF music");
  folder.Write("said.wav", "RIFF said");
  form.Doc.MainWavFile = Model("music.wav");
  Narrate(0, 100, Model("said.wav"));
  Narrate(2, 2, "你好"_gbk, "espeak");
  form.Doc.Page(2)->voice_speed = "中速"_gbk;
  const AnsiString spokenClip = platform::JoinPath(
      SpeechCacheFolder(), SpeechCacheName("espeak", "你好"_gbk, "中速"_gbk) + ".wav");

  TPagePlayback play(form);
  play.Start(0);
  for (int i = 0; i < 4; ++i) play.Tick();  // three pages, then the end
  EXPECT_FALSE(play.Playing());
  const std::vector<NotedSound> run{{platform::kBackgroundChannel, Model("music.wav")},
                                    {platform::kVoiceChannel, Model("said.wav")},
                                    {platform::kVoiceChannel, spokenClip},
                                    {platform::kVoiceChannel, {}},
                                    {platform::kBackgroundChannel, {}}};
  EXPECT_EQ(noted, run);
  EXPECT_EQ(speech.spoken, 1);

  // The second run speaks nothing again: the clip comes from the cache.  A
  // start in the middle plays no background sound.
  noted.clear();
  play.Start(1);
  play.Tick();
  play.Tick();
  play.Stop();
  EXPECT_EQ(speech.spoken, 1);
  const std::vector<NotedSound> middle{{platform::kVoiceChannel, spokenClip},
                                       {platform::kVoiceChannel, {}},
                                       {platform::kBackgroundChannel, {}}};
  EXPECT_EQ(noted, middle);
  // A stop while nothing plays leaves the channels alone.
  noted.clear();
  play.Stop();
  EXPECT_TRUE(noted.empty());

  // A missing sound file plays nothing and speaks nothing.
  Narrate(0, 100, Model("gone.wav"));
  EXPECT_TRUE(PageNarrationClip(form, *form.Doc.Page(0)).empty());
  EXPECT_EQ(speech.spoken, 1);
}

}  // namespace
}  // namespace hlxk
