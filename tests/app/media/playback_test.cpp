// Page playback: the timer's interval, the runs through the pages (once and
// looping) with the page list following and the cache of rendered pages,
// the page that is current afterwards, and the sounds of a run.
#include <QFileInfo>
#include <array>
#include <memory>
#include <vector>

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

// The page on the paper after each tick while the run lasts, checked by
// the colour of the page's own rectangle (page i: its centre at
// (25 + 20 i, 30)).
std::vector<int> PagesShown(TForm1& form, TPagePlayback& play, int ticks) {
  const int colours[] = {platform::RGB(255, 0, 0), platform::RGB(0, 160, 0), platform::RGB(0, 0, 255)};
  std::vector<int> shown;
  for (int i = 0; i < ticks && play.Playing(); ++i) {
    play.Tick();
    if (!play.Playing()) break;
    const int page = form.Doc.CurPage;
    shown.push_back(page);
    EXPECT_EQ(play.Shown(), page);
    EXPECT_EQ(form.CurPageRow, page);
    EXPECT_EQ(form.PaperBmp->Canvas->Pixels(25 + 20 * page, 30), colours[page]) << "tick " << i;
  }
  return shown;
}

TEST_F(PlaybackTest, RunsThroughThePagesOnceAndCachesThem) {
  form.ShowPage(2);
  TPagePlayback play(form, form, form, form);
  play.Start(0, false);
  EXPECT_TRUE(play.Playing());
  EXPECT_FALSE(play.Looping());
  EXPECT_EQ(play.Interval(), 83);
  // One page a tick, the page list following; the tick after the last
  // page ends the run on the first page.
  EXPECT_EQ(PagesShown(form, play, 10), (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(play.Playing());
  EXPECT_EQ(form.Doc.CurPage, 0);
  EXPECT_FALSE(form.Doc.DocModified);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(QFileInfo::exists(platform::ModelToQPath(play.CacheFile(i)))) << i;

  // The next run loads unchanged pages from their files and renders a
  // changed one again.
  TBitmap marker(form.PaperWidth, form.PaperHeight);
  marker.Canvas->Brush->Color = platform::RGB(1, 2, 3);
  marker.Canvas->FillRect(TRect{0, 0, form.PaperWidth, form.PaperHeight});
  ASSERT_TRUE(marker.SaveToFile(play.CacheFile(0)));
  ASSERT_TRUE(marker.SaveToFile(play.CacheFile(1)));
  form.Doc.Page(1)->PlaybackCached = false;
  play.Start(0, false);
  play.Tick();
  EXPECT_EQ(form.PaperBmp->Image().pixel(10, 10) & 0xFFFFFF, marker.Image().pixel(10, 10) & 0xFFFFFF);
  play.Tick();
  EXPECT_NE(form.PaperBmp->Image().pixel(10, 10) & 0xFFFFFF, marker.Image().pixel(10, 10) & 0xFFFFFF);
  TBitmap again;
  ASSERT_TRUE(again.LoadFromFile(play.CacheFile(1)));
  EXPECT_NE(again.Image().pixel(10, 10) & 0xFFFFFF, marker.Image().pixel(10, 10) & 0xFFFFFF);
  // Stopped in the middle: the page on the paper stays current.
  play.Stop();
  EXPECT_FALSE(play.Playing());
  EXPECT_EQ(form.Doc.CurPage, 1);
  // Stopped before the first tick: the start page.
  play.Start(2, false);
  play.Stop();
  EXPECT_EQ(form.Doc.CurPage, 2);
}

TEST_F(PlaybackTest, LoopingPlaybackStartsOver) {
  TPagePlayback play(form, form, form, form);
  play.Start(2, true);
  EXPECT_TRUE(play.Looping());
  EXPECT_EQ(PagesShown(form, play, 7), (std::vector<int>{2, 0, 1, 2, 0, 1, 2}));
  EXPECT_TRUE(play.Playing());
  play.Stop();
  EXPECT_EQ(form.Doc.CurPage, 2);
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

  TPagePlayback play(form, form, form, form);
  play.Start(0, false);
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
  play.Start(1, false);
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
  EXPECT_TRUE(PageNarrationClip(form.Doc, form, *form.Doc.Page(0)).empty());
  EXPECT_EQ(speech.spoken, 1);
}

// Players that go on playing until the test ends their sound.
struct HeldSounds {
  std::array<AnsiString, 2> file;
  std::array<bool, 2> playing{};
  std::array<int, 2> plays{};
};

class HeldSoundOutput : public platform::TSoundOutput {
 public:
  HeldSoundOutput(int channel, HeldSounds& state) : channel_(channel), state_(state) {}
  void Play(const AnsiString& file, int, bool) override {
    state_.file[channel_] = file;
    state_.playing[channel_] = true;
    ++state_.plays[channel_];
  }
  void Stop() override { state_.playing[channel_] = false; }
  bool Playing() const override { return state_.playing[channel_]; }
  AnsiString FileName() const override { return state_.file[channel_]; }

 private:
  int channel_;
  HeldSounds& state_;
};

TEST_F(PlaybackTest, TheLastPageWaitsForTheSoundToEnd) {
  HeldSounds sounds;
  platform::InstallSoundOutputs(
      [&sounds](int channel) { return std::make_unique<HeldSoundOutput>(channel, sounds); });
  struct Restore {
    ~Restore() { platform::InstallSoundOutputs({}); }
  } restore;
  folder.Write("music.wav", "RIFF music");
  folder.Write("said.wav", "RIFF said");
  form.Doc.MainWavFile = Model("music.wav");
  Narrate(2, 100, Model("said.wav"));
  const int bg = platform::kBackgroundChannel, voice = platform::kVoiceChannel;

  TPagePlayback play(form, form, form, form);
  play.Start(0, false);
  EXPECT_EQ(PagesShown(form, play, 3), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(sounds.file[voice], Model("said.wav"));
  // Both sounds go on: the last page stays, the run goes on.
  for (int i = 0; i < 5; ++i) play.Tick();
  EXPECT_TRUE(play.Playing());
  EXPECT_EQ(form.Doc.CurPage, 2);
  sounds.playing[bg] = false;  // the music ends, the narration not yet
  play.Tick();
  EXPECT_TRUE(play.Playing());
  sounds.playing[voice] = false;
  play.Tick();
  EXPECT_FALSE(play.Playing());
  EXPECT_EQ(form.Doc.CurPage, 0);

  // Looping: after the sound the run starts over, with the music again.
  play.Start(0, true);
  EXPECT_EQ(sounds.plays[bg], 2);
  EXPECT_EQ(PagesShown(form, play, 3), (std::vector<int>{0, 1, 2}));
  play.Tick();
  EXPECT_EQ(play.Position(), 3) << "held";
  sounds.playing = {false, false};
  EXPECT_EQ(PagesShown(form, play, 1), (std::vector<int>{0}));
  EXPECT_EQ(sounds.plays[bg], 3);
  play.Stop();
  EXPECT_FALSE(sounds.playing[bg]);

  // A sound another part of the program put on the channel holds nothing.
  form.Doc.MainWavFile.clear();
  play.Start(2, false);
  play.Tick();
  platform::SoundOutput(voice).Play(Model("music.wav"), 0, false);
  play.Tick();
  EXPECT_FALSE(play.Playing());
}

}  // namespace
}  // namespace hlxk
