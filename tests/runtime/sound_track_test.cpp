// Speech and the run's sound track: recorded entries, the pause counted
// once, the speech cache, clips that could not be made, package play and
// the background sound.  No sound device: clips
// are made by a stand-in synthesiser writing silent wav files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstdint>
#include <string>

#include "foundation/program_switches.h"
#include "foundation/sound_files.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "runtime/runtime_fixture.h"
#include "runtime/sound_track.h"
#include "support/fake_speech.h"
#include "support/scoped_home.h"
#include "support/silent_wav.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_support::SilentWav;

class SoundTrackTest : public fakes::SpeechRunFixture {
 protected:
  void SetUp() override {
    SpeechRunFixture::SetUp();
    speech_.clipMs = 2350;
    speech_.playsAloud = false;
  }
  // How long the sound of the track lasts: its clips ("2="), its seconds of
  // silence ("1=") and, with the pause on, a second after each clip.
  static int TrackMs(const TStringList& track, bool pause) {
    int ms = 0;
    for (const AnsiString& entry : track) {
      if (entry.starts_with("2=")) ms += WavDurationMs(entry.substr(2)) + (pause ? 1000 : 0);
      if (entry.starts_with("1=")) ms += TextToInt(entry.substr(2)) * 1000;
    }
    return ms;
  }

  int Made() const { return speech_.calls.Count(); }
  fakes::FakeSpeech speech_;
};

// A recorded speech of 2.35 s with the pause on: one clip entry, the clock
// 3.35 s, 24 + fine-tune + 10 frames; the track lasts as long as the clock
// says, so the video's sound stays in step with its picture.
TEST_F(SoundTrackTest, RecordedSpeechCountsThePauseOnce) {
  StartRecording();
  run_.SpeechFineTune = 2;
  const AnsiString clip = SpeakLine(*xk_, "v1", "你好"_gbk, 0, "中速"_gbk);
  ASSERT_EQ(xk_->SoundTrack.Count(), 1);
  EXPECT_EQ(xk_->SoundTrack[0], "2=" + RunFolder() + "\\wav_0.wav");
  EXPECT_EQ(WavDurationMs(RunFolder() + "\\wav_0.wav"), 2350);
  EXPECT_EQ(run_.SoundClockMs, 3350);
  EXPECT_EQ(run_.FramesPlayed, 24 + 2 + 10);
  EXPECT_TRUE(speech_.played.Empty());  // nothing is played while recording
  EXPECT_TRUE(run_.SpeechEnded);
  EXPECT_EQ(TrackMs(xk_->SoundTrack, true), run_.SoundClockMs);

  // Extra seconds go on the track and on the clock alike.
  SpeakLine(*xk_, "v1", "再见"_gbk, 1.5, "中速"_gbk);
  ASSERT_EQ(xk_->SoundTrack.Count(), 3);
  EXPECT_EQ(xk_->SoundTrack[1], "2=" + RunFolder() + "\\wav_1.wav");
  EXPECT_EQ(xk_->SoundTrack[2], "1=1");
  EXPECT_EQ(TrackMs(xk_->SoundTrack, true), run_.SoundClockMs);

  // Without the pause neither side counts it.
  run_.SpeechPause = false;
  const int before = run_.SoundClockMs;
  SpeakLine(*xk_, "v1", "你好"_gbk, 0, "中速"_gbk);
  EXPECT_EQ(run_.SoundClockMs, before + 2350);
  EXPECT_EQ(TrackMs(xk_->SoundTrack, false) -
                TrackMs(xk_->SoundTrack, true),
            -3000);  // the three pause seconds, nothing else
  EXPECT_EQ(clip, SpeechCacheFolder() + "\\" + platform::ExtractFileName(clip));
}

// Clips are cached by voice, text and speed.
TEST_F(SoundTrackTest, SpeechIsSynthesisedOncePerVoiceTextAndSpeed) {
  const AnsiString a = SpeakLine(*xk_, "v1", "你好"_gbk, 0, "中速"_gbk);
  EXPECT_EQ(SpeakLine(*xk_, "v1", "你好"_gbk, 0, "中速"_gbk), a);
  EXPECT_EQ(Made(), 1);
  EXPECT_NE(SpeakLine(*xk_, "v1", "你好"_gbk, 0, "高速"_gbk), a);
  EXPECT_NE(SpeakLine(*xk_, "v2", "你好"_gbk, 0, "中速"_gbk), a);
  EXPECT_NE(SpeakLine(*xk_, "v1", "你们好"_gbk, 0, "中速"_gbk), a);
  EXPECT_EQ(Made(), 4);
  EXPECT_EQ(speech_.played.Count(), 5);  // a live run plays every clip
  EXPECT_EQ(speech_.played[0], a);
  EXPECT_TRUE(xk_->SoundTrack.Empty());
}

// A clip that could not be made is left out and named; the track goes on.
TEST_F(SoundTrackTest, AClipThatWasNotMadeIsLeftOutAndReported) {
  StartRecording();
  speech_.clipMs = 0;
  const AnsiString lost = SpeakLine(*xk_, "v1", "失败"_gbk, 2, "中速"_gbk);
  EXPECT_TRUE(xk_->SoundTrack.Empty());
  EXPECT_EQ(run_.SoundClockMs, 0);
  EXPECT_EQ(run_.FramesPlayed, 0);
  EXPECT_NE(MissingFilesText.find(lost + "-不存在"_gbk), AnsiString::npos);
  speech_.clipMs = 1000;
  SpeakLine(*xk_, "v1", "成功"_gbk, 0, "中速"_gbk);
  ASSERT_EQ(xk_->SoundTrack.Count(), 1);
  EXPECT_EQ(xk_->SoundTrack[0], "2=" + RunFolder() + "\\wav_0.wav");
  EXPECT_FALSE(RecordClip(*xk_, RunFolder() + "\\gone.wav"));
  EXPECT_EQ(xk_->SoundTrack.Count(), 1);
}

TEST_F(SoundTrackTest, EmptyTextMissingFolderAndPackagePlay) {
  StartRecording();
  SpeakLine(*xk_, "v1", "", 0, {});
  EXPECT_EQ(run_.FramesPlayed, 10);
  EXPECT_EQ(run_.SoundClockMs, 1000);
  ASSERT_EQ(xk_->SoundTrack.Count(), 1);
  EXPECT_EQ(xk_->SoundTrack[0], "1=1");

  // Package play: the i-th entry's clip comes from the resource folder,
  // after a placeholder.
  UserResourceFolder = platform::ProgramFolderModelPath() + "\\pkg";
  ASSERT_TRUE(platform::ForceDirectories(UserResourceFolder));
  ASSERT_TRUE(platform::WriteWholeFile(UserResourceFolder + "\\1.wav", SilentWav(500)));
  run_.PackagedRun = true;
  EXPECT_EQ(SpeakLine(*xk_, "v1", "包"_gbk, 0, {}), UserResourceFolder + "\\1.wav");
  ASSERT_EQ(xk_->SoundTrack.Count(), 3);
  EXPECT_EQ(xk_->SoundTrack[1], "1");
  EXPECT_EQ(xk_->SoundTrack[2], "2=" + RunFolder() + "\\wav_2.wav");
  EXPECT_EQ(Made(), 0);
  run_.PackagedRun = false;

  // Without the speak folder speech does nothing at all.
  ASSERT_TRUE(QFile::remove(platform::ModelToQPath(RunFolder() + "\\wav_2.wav")));
  QDir(platform::ModelToQPath(SpeechCacheFolder())).removeRecursively();
  EXPECT_TRUE(SpeakLine(*xk_, "v1", "你好"_gbk, 0, {}).empty());
  EXPECT_EQ(xk_->SoundTrack.Count(), 3);
  EXPECT_EQ(Made(), 0);
}

// The background sound of a recorded run goes on the track.
TEST_F(SoundTrackTest, TheBackgroundSoundGoesOnTheTrack) {
  TXK& xk = *xk_;
  RecordBackgroundSound(xk, "bk.m4a");
  EXPECT_EQ(xk.SoundTrack[0], "0=bk.m4a");
}

}  // namespace
}  // namespace hlxk
