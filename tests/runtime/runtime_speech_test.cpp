// Captioned runs, speakers, timed subtitles, sounds, the background sound
// and the players of the runtime.  No sound device: clips are silent wav
// files written by the tests, the players are stand-ins that note what
// they were asked to play.
#include <gtest/gtest.h>

#include "foundation/program_switches.h"
#include "foundation/sound_files.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/sound_output.h"
#include "runtime/runtime_fixture.h"
#include "runtime/sound_track.h"
#include "support/fake_speech.h"
#include "support/scoped_home.h"
#include "support/silent_wav.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_support::SilentWav;

// A player that notes its calls.
struct NotedPlays {
  TStringList lines;  // "<channel>:<file>@<ms><loop? L>" and "<channel>:stop"
};

class NotingOutput final : public platform::TSoundOutput {
 public:
  NotingOutput(int channel, NotedPlays& plays) : channel_(channel), plays_(plays) {}
  void Play(const AnsiString& file, int startMs, bool loop) override {
    file_ = file;
    plays_.lines.Add(IntToText(channel_) + ":" + platform::ExtractFileName(file) + "@" +
                     IntToText(startMs) + (loop ? "L" : ""));
  }
  void Stop() override { plays_.lines.Add(IntToText(channel_) + ":stop"); }
  AnsiString FileName() const override { return file_; }
  void Release() override { file_.clear(); }
  void PointAt(const AnsiString& file) override {
    file_ = file;
    plays_.lines.Add(IntToText(channel_) + ":point " + platform::ExtractFileName(file));
  }

 private:
  int channel_;
  NotedPlays& plays_;
  AnsiString file_;
};

class RuntimeSpeechTest : public fakes::SpeechRunFixture {
 protected:
  void SetUp() override {
    SpeechRunFixture::SetUp();
    ProgramWorkFolder = platform::ProgramFolderModelPath() + "\\work";
    ASSERT_TRUE(platform::ForceDirectories(ProgramWorkFolder));
    platform::InstallSoundOutputs([this](int channel) {
      return std::make_unique<NotingOutput>(channel, plays_);
    });
    // Only timed speech is made here (no speech helper is installed).
    speech_.clipMs = 0;
    speech_.timedMs = 3500;
    speech_.timedSubtitles = "1500=一\r\n2000=二\r\n"_gbk;
  }
  void TearDown() override {
    SpeechRunFixture::TearDown();
    platform::InstallSoundOutputs({});
  }
  AnsiString WorkSound(const char* name, int ms) {
    const AnsiString path = ProgramWorkFolder + "\\" + name;
    EXPECT_TRUE(platform::WriteWholeFile(path, SilentWav(ms)));
    return path;
  }
  NotedPlays plays_;
  fakes::FakeSpeech speech_;
};

// xk_run: frames, the caption (cleared by an empty one, kept going by
// ".."), the seconds form and its one-frame least.
TEST_F(RuntimeSpeechTest, CaptionedRunsSetTheCaptionAndTheirFrames) {
  xk_->CaptionText = "旧"_gbk;
  struct Case {
    const char* args;
    bool inSeconds;
    int frames;
    const char* caption;
    bool keepsReveal;
  };
  const Case cases[] = {
      {"30", false, 30, "", false},
      {"20,你好", false, 20, "你好", false},
      {"30,..", false, 30, "你好", true},
      {"0.05,-", true, 1, "", false},
      {"2,新", true, 20, "新", false},
      {"0", false, 0, "新", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    xk_->CaptionRevealPos = 7;
    const int before = run_.FramesPlayed;
    xk_->RunWithCaption(platform::Utf8ToGbk(c.args), false, false, c.inSeconds);
    EXPECT_EQ(run_.FramesPlayed - before, c.frames);
    EXPECT_EQ(xk_->CaptionText, platform::Utf8ToGbk(c.caption));
    EXPECT_EQ(xk_->CaptionRevealPos == 7, c.keepsReveal);
  }
  // The script operation is the frames form.
  const int before = run_.FramesPlayed;
  EXPECT_TRUE(xk_->Call("xk_run", "12").Ok());
  EXPECT_EQ(run_.FramesPlayed - before, 12);
  EXPECT_TRUE(xk_->Call("xk_delay_time", "2").Ok());
  EXPECT_EQ(run_.FramesPlayed - before, 32);
}

// Speakers: the selection talks when AutoSpeaker is on; the expression
// text follows the repeat word; crying, actions, "无", the hidden speaker
// and the pause words of a continuing run.
TEST_F(RuntimeSpeechTest, SpeakersTalkWhileTheirCaptionShows) {
  AddSquare("猫"_gbk, 0, 0, 10);
  AddSquare("狗"_gbk, 20, 0, 10);
  xk_->xk_select("猫"_gbk);
  xk_->AutoSpeaker = true;
  xk_->RunWithCaption("20,喵,,", false, false, false);
  EXPECT_EQ(xk_->CurrentSpeaker, "猫"_gbk);
  EXPECT_EQ(xk_->LastExpressionText, "说话,,慢一点,替换,"_gbk);
  EXPECT_TRUE(xk_->LastActionText.empty());

  xk_->AutoIdleAction = true;
  xk_->RunWithCaption("5,汪,--隐藏说话人--,狗,哭,一次,慢,三次,替换"_gbk, false, false, false);
  EXPECT_EQ(xk_->CurrentSpeaker, "狗"_gbk);
  EXPECT_EQ(xk_->HiddenSpeaker, "狗"_gbk);
  EXPECT_EQ(xk_->SelectedName(), "狗"_gbk);
  EXPECT_EQ(xk_->LastExpressionText, "流泪说话1,三次,慢一点,替换,替换"_gbk);
  EXPECT_EQ(xk_->LastActionText, "哭,一次,,,慢,替换,100,100,,"_gbk);

  xk_->LastExpressionText.clear();
  xk_->RunWithCaption("5,好,,无"_gbk, false, false, false);
  EXPECT_TRUE(xk_->CurrentSpeaker.empty());
  EXPECT_TRUE(xk_->LastExpressionText.empty());

  // Every actor for "_所有_" when there are two or more.
  xk_->ActorList.Add("猫"_gbk);
  EXPECT_EQ(xk_->SpeakersOf("_所有_"_gbk).size(), 1u);
  xk_->ActorList.Add("狗"_gbk);
  EXPECT_EQ(xk_->SpeakersOf("_所有_"_gbk), (std::vector<AnsiString>{"猫"_gbk, "狗"_gbk}));

  // A continuing run with a pause word pauses the background, nothing else.
  const int before = run_.FramesPlayed;
  xk_->RunWithCaption("3,,,背景暂停"_gbk, false, true, true);
  EXPECT_TRUE(xk_->BkPaused);
  xk_->RunWithCaption("3,,,背景继续"_gbk, false, true, true);
  EXPECT_FALSE(xk_->BkPaused);
  EXPECT_EQ(run_.FramesPlayed, before);
}

// Timed subtitles follow the speech frame by frame: the second of 1500 ms
// and 2000 ms is taken at the 8th frame, the list is cleared at the 28th.
TEST_F(RuntimeSpeechTest, TimedSubtitlesAdvanceEveryFrame) {
  StartRecording();
  const AnsiString clip = xk_->SpeakLineTimed("v", "一。二。"_gbk, {});
  ASSERT_FALSE(clip.empty());
  ASSERT_EQ(xk_->SoundTrack.Count(), 1);
  EXPECT_EQ(xk_->SoundTrack[0], "4=" + RunFolder() + "\\wav_0.wav");
  EXPECT_EQ(xk_->SpeechEndFrame, 35);
  // No frames of its own: the frames played under it count its time.
  EXPECT_EQ(run_.SoundClockMs, 0);
  EXPECT_EQ(run_.FramesPlayed, 0);
  std::vector<int> changes;
  AnsiString shown;
  for (int frame = 1; frame <= 30; ++frame) {
    xk_->PlayOneFrame(frame);
    if (xk_->TimedSubtitle != shown) {
      shown = xk_->TimedSubtitle;
      changes.push_back(frame);
    }
  }
  EXPECT_EQ(changes, (std::vector<int>{1, 8, 28}));
  EXPECT_TRUE(xk_->TimedSubtitles.Empty());
}

// xk_playsound: found in the work folder, its speaker talks, the clip goes
// on the track and the frames run its length; a missing file is an error
// and runs nothing.  A clip of 200 s and more runs its frames as well.
TEST_F(RuntimeSpeechTest, SoundsPlayWithTheirSpeakersAndFrames) {
  AddSquare("猫"_gbk, 0, 0, 10);
  WorkSound("meow.wav", 1250);
  StartRecording();
  const TmyFun r = xk_->Call("xk_playsound", "meow.wav,喵喵,,,猫"_gbk);
  EXPECT_TRUE(r.Ok()) << r.ErrorText;
  EXPECT_EQ(xk_->CurrentSpeaker, "猫"_gbk);
  EXPECT_EQ(xk_->LastExpressionText, "说话,连续,慢一点,替换"_gbk);
  EXPECT_EQ(xk_->CaptionText, "喵喵"_gbk);
  ASSERT_EQ(xk_->SoundTrack.Count(), 1);
  EXPECT_EQ(xk_->SoundTrack[0], "2=" + RunFolder() + "\\wav_0.wav");
  EXPECT_EQ(xk_->ClipStartFrames.at(0), 0);
  EXPECT_EQ(run_.FramesPlayed, 12 + 10);
  EXPECT_TRUE(xk_->SoundAccounted);

  const int before = run_.FramesPlayed;
  const TmyFun missing = xk_->Call("xk_playsound", "nowhere.wav");
  EXPECT_EQ(missing.ErrorText, "xk_playsound(\"nowhere.wav\")文件不存在"_gbk);
  EXPECT_NE(MissingFilesText.find("nowhere.wav-不存在"_gbk), AnsiString::npos);
  EXPECT_EQ(run_.FramesPlayed, before);

  WorkSound("long.wav", 201000);
  xk_->FrameFolder.clear();  // the long run's frame pictures are not needed here
  ASSERT_TRUE(xk_->Call("xk_playsound", "long.wav,..").Ok());
  EXPECT_EQ(run_.FramesPlayed - before, 2010 + 10);
  EXPECT_EQ(xk_->ClipStartFrames.at(1), before);
  EXPECT_EQ(xk_->CaptionText, "喵喵"_gbk);  // ".." keeps the caption
}

// The background sound: a recorded run lists it and plays nothing; a live
// run plays it on the background player from the start step.  Sounds at a
// time loop from their second.
TEST_F(RuntimeSpeechTest, BackgroundSoundIsListedWhenRecordingAndPlayedLive) {
  const AnsiString music = WorkSound("music.wav", 3000);
  StartRecording();
  EXPECT_TRUE(xk_->Call("xk_playsound_bk", "music.wav").Ok());
  ASSERT_EQ(xk_->SoundTrack.Count(), 1);
  EXPECT_EQ(xk_->SoundTrack[0], "0=" + music);
  EXPECT_EQ(xk_->BkSoundSeconds, 3);
  EXPECT_TRUE(plays_.lines.Empty());

  run_.Recording = false;
  xk_->PlayBackgroundSound("music.wav", 15);
  xk_->PlaySoundAtTime("2.5,\"music.wav\"");
  xk_->PlaySoundAtTime("1,");
  EXPECT_EQ(plays_.lines, TStringList("1:music.wav@1500\r\n1:music.wav@2500L\r\n"));
  EXPECT_EQ(platform::SoundOutput(platform::kBackgroundChannel).FileName(), music);

  // A missing background sound ends silently.
  EXPECT_TRUE(xk_->Call("xk_playsound_bk", "gone.wav").Ok());
}

// The placeholder clips are real WAV files of the temporary folder, made on
// first use, one for each player.
TEST_F(RuntimeSpeechTest, PlaceholderClipsAreSilentWavFilesOfTheirOwn) {
  const AnsiString placeholder = TXK::BaseWavPath(3);
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(placeholder, bytes));
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(8, 4), "WAVE");
  // Both placeholders are files of their own.
  EXPECT_NE(TXK::BaseWavPath(2), placeholder);
  EXPECT_TRUE(platform::FileExists(TXK::BaseWavPath(2)));
}

// A placed video's pending clip is played out by the next segment's
// prelude; without one the pending frames run.
TEST_F(RuntimeSpeechTest, PendingSpeechPlaysBeforeTheNextSegment) {
  StartRecording();
  xk_->PendingSpeech = WorkSound("video.wav", 800);
  xk_->PlayPendingSpeech();
  EXPECT_TRUE(xk_->PendingSpeech.empty());
  ASSERT_EQ(xk_->SoundTrack.Count(), 1);
  EXPECT_EQ(run_.FramesPlayed, 8 + 10);
  run_.PendingRunFrames = 5;
  xk_->PlayPendingSpeech();
  EXPECT_EQ(run_.FramesPlayed, 8 + 10 + 5);
  EXPECT_EQ(run_.PendingRunFrames, 0);
}

// The speech route: the platform's voices (route 1) speak through their own
// service when one is installed, every other route through the helper.
TEST_F(RuntimeSpeechTest, ThePlatformRouteHasItsOwnSynthesiser) {
  speech_.clipMs = 200;
  speech_.platformVoices = true;
  SpeakLine(*xk_, "v", "a", 0, {});
  xk_->SpeechEngine = 1;
  SpeakLine(*xk_, "v", "b", 0, {});
  speech_.platformVoices = false;
  SpeakLine(*xk_, "v", "c", 0, {});
  EXPECT_EQ(speech_.calls, TStringList("helper:v:a\r\nplatform:v:b\r\nhelper:v:c\r\n"));
}

}  // namespace
}  // namespace hlxk
