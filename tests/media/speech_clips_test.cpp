// Speech clips: the online speech service's requests against a service on
// 127.0.0.1, the speech cache, ready sound files and the voice channel's
// player.
#include <gtest/gtest.h>

#include <httplib.h>

#include <mutex>
#include <thread>

#include "foundation/caches.h"
#include "foundation/packed_file.h"
#include "foundation/service_settings.h"
#include "foundation/program_switches.h"
#include "media/speech_clips.h"
#include "media/web_service_client.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/sound_output.h"
#include "support/fake_ui_services.h"
#include "support/scoped_home.h"
#include "support/silent_wav.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

TEST(SpeechText, PunctuationBecomesFullWidthAndChineseStays) {
  EXPECT_EQ(ToFullWidthPunctuation("你好,世界?"_gbk), "你好，世界？"_gbk);
  // Letters pass through unchanged, and so does the order; only the ASCII marks between them are
  // exchanged for their double-byte forms.
  EXPECT_EQ(ToFullWidthPunctuation("a\"#%&'/;@\\b"), "a＂＃％＆＇／；＠＼b"_gbk);
  // The second byte of a double-byte character is never taken for ASCII.
  const AnsiString withBackslashTrail = "\x81\x5C";
  EXPECT_EQ(ToFullWidthPunctuation(withBackslashTrail), withBackslashTrail);
  // A name from the service becomes part of a request, so whatever could start another path, query
  // or parameter is refused, and so is the empty name.
  for (const char* bad : {"", "a/b", "..", "a\\b", "x?y", "x&y", "a b", "a=b"})
    EXPECT_FALSE(IsPlainServiceName(bad)) << bad;
  EXPECT_TRUE(IsPlainServiceName("job_12.wzp"));
}

// A real HTTP server on the loopback address plays the speech service, and tests steer it through
// the members below. As they stand, these describe a job that goes well: job1 is accepted, the
// third poll names done1.wav, and the clip is 300 ms of silence. Tests change them only between
// fetches, when no request is being answered.
class OnlineSpeechTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.Valid());
    // One handler takes every GET and notes the raw target, with its query still encoded, so a
    // test can compare the exact requests and their order. It runs on the server's threads, hence
    // the lock around the list.
    server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      targets.push_back(req.target);
      // The check request is answered with an empty text until polls reaches readyAfter: with 3,
      // two empty answers come first and the third carries the finished name.
      if (req.path == "/s/mySpeak") res.set_content(job, "text/plain");
      else if (req.path == "/s/chk_mySpeak") res.set_content(++polls >= readyAfter ? finished : "", "text/plain");
      else if (req.path == "/s/get_mySpeak") res.set_content(clip, "audio/wav");
      else if (req.path == "/s/del_mySpeak") res.set_content("", "text/plain");
      else res.status = 404;
    });
    // Binding comes before the thread starts, so the port is known for the base address. The wait
    // for is_running then keeps the first request, or an early stop, from coming before the server
    // listens.
    port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    SetWebServiceBase("http://127.0.0.1:" + std::to_string(port) + "/s/");
    out = platform::ProgramFolderModelPath() + "\\clip.wav";
  }
  void TearDown() override {
    // stop makes listen_after_bind return; without it join would wait forever. The base address
    // and the clip services are global and would otherwise reach into the next test, the latter
    // with lambdas that refer to dead locals.
    server.stop();
    thread.join();
    SetWebServiceBase("");
    ResetSpeechClipServices();
  }
  bool Fetch(const AnsiString& text = "你好,吗?"_gbk) {
    // The limits {5, 1} leave room for the three polls of a good job, while a job that needs a
    // hundred fails quickly.
    return FetchOnlineSpeech(http, "小燕"_gbk, "3", text, out, {5, 1});
  }

  testing_support::ScopedHome home;
  httplib::Server server;
  std::thread thread;
  std::mutex mutex;
  std::vector<std::string> targets;
  int port = 0, polls = 0, readyAfter = 3;
  std::string job = "job1", finished = "done1.wav", clip = testing_support::SilentWav(300);
  AnsiString out;
  TData_Http http;
};

TEST_F(OnlineSpeechTest, AsksPollsFetchesAndDeletesTheJob) {
  ASSERT_TRUE(Fetch());
  const auto q = [](std::string_view v) { return TData_Http::EncodeQueryValue(v); };
  // The text goes out with full-width punctuation although it came in with ASCII marks. Two names
  // are in play: job1, from the first answer, is used for polling and deleting, while done1.wav,
  // from the last poll, is used for the download.
  EXPECT_EQ(targets, (std::vector<std::string>{
                         "/s/mySpeak?vname=" + q("小燕"_gbk) + "&vspeed=3&txt=" + q("你好，吗？"_gbk),
                         "/s/chk_mySpeak?filename=job1", "/s/chk_mySpeak?filename=job1",
                         "/s/chk_mySpeak?filename=job1", "/s/get_mySpeak?filename=done1.wav",
                         "/s/del_mySpeak?filename=job1"}));
  std::string written;
  ASSERT_TRUE(platform::ReadWholeFile(out, written).ok);
  EXPECT_EQ(written, clip);
}

TEST_F(OnlineSpeechTest, PackedClipsAreUnpackedAndBadAnswersWriteNothing) {
  // The ending is in capitals, and the clip must still be unpacked: the file written equals the
  // WAV from before packing.
  finished = "done1.WZP";
  const std::string wav = clip;
  clip = PackBytes(wav, "wav");
  ASSERT_TRUE(Fetch());
  std::string written;
  ASSERT_TRUE(platform::ReadWholeFile(out, written).ok);
  EXPECT_EQ(written, wav);

  struct Case {
    const char* name;
    std::string job, finished;
    int readyAfter;
  };
  for (const Case& c : std::vector<Case>{{"a job name with a path", "../x", "d.wav", 1},
                                         {"a finished name with a query", "job1", "d.wav?x=1", 1},
                                         {"the job never finishes", "job1", "d.wav", 100}}) {
    // The good fetch above left a file at this path; unless it is removed, the check for a missing
    // file would fail for the wrong reason.
    QFile::remove(platform::ModelToQPath(out));
    job = c.job;
    finished = c.finished;
    readyAfter = c.readyAfter;
    // polls counts on across fetches, so without the reset earlier polls would count towards
    // readyAfter in this case.
    polls = 0;
    EXPECT_FALSE(Fetch()) << c.name;
    EXPECT_FALSE(platform::FileExists(out)) << c.name;
  }
  // With nobody listening the fetch returns false as well. TearDown calls stop once more, on a
  // server that has already stopped.
  server.stop();
  EXPECT_FALSE(Fetch());
}

TEST_F(OnlineSpeechTest, ClipsAreMadeOnceAndTakenFromTheCache) {
  int made = 0;
  std::vector<AnsiString> played;
  SpeechClipServices().make = [&](std::string_view, std::string_view, std::string_view, int engine,
                                  const AnsiString& path) {
    ++made;
    EXPECT_EQ(engine, kSpeechOnline);
    return FetchOnlineSpeech(http, "v", "0", "t", path, {5, 1});
  };
  SpeechClipServices().play = [&](const AnsiString& path) {
    played.push_back(path);
    return true;
  };
  const AnsiString path = platform::ProgramFolderModelPath() + "\\speak\\" +
                          SpeechCacheName("小燕"_gbk, "你好"_gbk, "中速"_gbk) + ".wav";
  // The first call makes the clip without playing it and answers with its length, 300 ms, before
  // the path. The second call plays it itself, and the number is then 0.
  EXPECT_EQ(GetSpeechClip("小燕"_gbk, "你好"_gbk, "中速"_gbk, false, kSpeechOnline), "300=" + path);
  EXPECT_EQ(GetSpeechClip("小燕"_gbk, "你好"_gbk, "中速"_gbk, true, kSpeechOnline), "0=" + path);
  // The second call found the file of the first, so nothing was made again.
  EXPECT_EQ(made, 1);
  EXPECT_EQ(played, std::vector<AnsiString>{path});
  // Another speed is another clip; a failed synthesis gives nothing.
  job = "../bad";
  // The speed is part of the cache name, so the stored clip does not match and make runs a second
  // time. The job name now holds a path, the fetch fails, and the result is empty.
  EXPECT_EQ(GetSpeechClip("小燕"_gbk, "你好"_gbk, "高速"_gbk, false, kSpeechOnline), "");
  EXPECT_EQ(made, 2);
}

TEST_F(OnlineSpeechTest, ReadySoundFilesArePlayedOrReportedMissing) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi scope(ui);
  std::vector<AnsiString> played;
  SpeechClipServices().play = [&](const AnsiString& path) {
    played.push_back(path);
    return true;
  };
  const AnsiString missing = platform::ProgramFolderModelPath() + "\\gone.wav";
  // For a ready file the text argument carries the path, and voice and speed stay empty. A missing
  // file gives a hint and an empty result and never reaches the player, as the single entry in
  // played confirms below.
  EXPECT_EQ(GetSpeechClip("", missing, "", true, kSpeechReadyFile), "");
  EXPECT_EQ(ui.hints, std::vector<AnsiString>{platform::DisplayPath(missing) + "不存在"_gbk});
  ASSERT_TRUE(platform::WriteWholeFile(out, clip).ok);
  EXPECT_EQ(GetSpeechClip("", out, "", true, kSpeechReadyFile), "0=" + out);
  EXPECT_EQ(played, std::vector<AnsiString>{out});
}

// A player that is busy for a few looks after each start.
class BusyPlayer : public platform::TSoundOutput {
 public:
  // The log is kept by reference, so it must outlive the player.
  explicit BusyPlayer(std::vector<AnsiString>& log) : log_(log) {}
  void Play(const AnsiString& file, int, bool) override {
    log_.push_back(file);
    // After a start the next two calls of Playing log "busy" and return true; the third returns
    // false.
    busyLooks_ = 2;
  }
  bool Playing() const override {
    if (busyLooks_ == 0) return false;
    --busyLooks_;
    log_.push_back("busy");
    return true;
  }

 private:
  std::vector<AnsiString>& log_;
  // Playing is const in the base class, yet each look has to use up one of the busy ones.
  mutable int busyLooks_ = 0;
};

TEST(PlaySoundFile, WaitsForThePlayingSoundAndRefusesMissingFiles) {
  testing_support::ScopedHome home;
  std::vector<AnsiString> log;
  platform::InstallSoundOutputs([&log](int) { return std::make_unique<BusyPlayer>(log); });
  const AnsiString a = platform::ProgramFolderModelPath() + "\\a.wav";
  ASSERT_TRUE(platform::ForceDirectories(platform::ProgramFolderModelPath()));
  ASSERT_TRUE(platform::WriteWholeFile(a, testing_support::SilentWav(10)).ok);
  // The player is idle at first, so the first call starts at once. The second finds it busy twice
  // and then starts, which gives a, busy, busy, a. The missing file adds no entry, not even a look
  // at the player that is busy again.
  EXPECT_TRUE(PlaySoundFile(a));
  EXPECT_TRUE(PlaySoundFile(a));
  EXPECT_FALSE(PlaySoundFile(a + "x"));
  // The factory refers to the local log and has to be taken out before the log goes away; the same
  // holds for player in the next test.
  platform::InstallSoundOutputs({});
  EXPECT_EQ(log, (std::vector<AnsiString>{a, "busy", "busy", a}));
}

// A player whose sound plays until the test ends it.
class EndingPlayer : public platform::TSoundOutput {
 public:
  void Play(const AnsiString& file, int, bool) override { file_ = file; }
  AnsiString FileName() const override { return file_; }
  void Release() override { file_.clear(); }
  // Lets the test decide when the sound is over, so no real playing time is involved.
  void End() { NotifyEnded(); }

 private:
  AnsiString file_;
};

// The tutor polls MainSoundEnded: cleared when a sound starts (or a missing
// one is asked for), set once the sound has played to its end, when the
// player also lets go of the file.
TEST(PlaySoundFile, TheEndOfTheSoundIsNotedAndTheFileLetGo) {
  fakes::ScopedSwitchesReset switches_reset;
  testing_support::ScopedHome home;
  EndingPlayer* player = nullptr;
  platform::InstallSoundOutputs([&player](int) {
    auto made = std::make_unique<EndingPlayer>();
    // Ownership goes to the caller of the factory; the raw pointer is valid only as long as the
    // installed outputs keep the player.
    player = made.get();
    return made;
  });
  const AnsiString a = platform::ProgramFolderModelPath() + "\\a.wav";
  ASSERT_TRUE(platform::ForceDirectories(platform::ProgramFolderModelPath()));
  ASSERT_TRUE(platform::WriteWholeFile(a, testing_support::SilentWav(10)).ok);
  // Set beforehand, so that false after the call can only come from PlaySoundFile.
  MainSoundEnded = true;
  EXPECT_TRUE(PlaySoundFile(a));
  ASSERT_NE(player, nullptr);
  EXPECT_FALSE(MainSoundEnded);
  EXPECT_EQ(player->FileName(), a);
  player->End();
  EXPECT_TRUE(MainSoundEnded);
  EXPECT_TRUE(player->FileName().empty());

  MainSoundEnded = true;
  EXPECT_FALSE(PlaySoundFile(a + "x"));
  EXPECT_FALSE(MainSoundEnded);
  player->End();  // no sound of PlaySoundFile's is playing: nothing noted
  EXPECT_FALSE(MainSoundEnded);
  platform::InstallSoundOutputs({});
}

}  // namespace
}  // namespace hlxk
