// The sound tracks joined with recorded videos: the concat lists and the
// ffmpeg argument lists of each builder, recorded without running ffmpeg,
// and the answers when ffmpeg fails.
#include <gtest/gtest.h>

#include <QFile>

#include "foundation/ffmpeg_commands.h"
#include "foundation/ffmpeg_test_support.h"
#include "runtime/sound_track_assembly.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_ffmpeg::ExecutorScope;
using testing_ffmpeg::ReadAll;
using testing_ffmpeg::RecordingExecutor;
using testing_ffmpeg::WorkFolder;
using testing_ffmpeg::WriteAll;

class SoundTrackAssembly : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(dir.Valid());
    testing_ffmpeg::UseStandInFfmpeg(dir.Fs("ffmpeg-stand-in"));
    for (const char* name : {"a.wav", "b.wav", "c.mp3", "it's.wav", "bk.mp3"}) WriteAll(dir.Fs(name), "s");
  }
  void TearDown() override { FfmpegTool() = FfmpegToolSettings{}; }

  AnsiString M(const QString& name) const { return dir.Model(name); }
  QString F(const QString& name) const { return dir.Fs(name); }
  // Records the runs; the list files a concat run reads are kept in `lists`.
  std::vector<QStringList> Record(const std::function<void()>& build) {
    RecordingExecutor rec;
    rec.succeed = succeed;
    rec.reply = [this](const CommandLine& c) {
      const int i = static_cast<int>(c.args.indexOf("concat"));
      if (i >= 0) lists.push_back(QString::fromUtf8(ReadAll(c.args[i + 4])));
      return QByteArray();
    };
    ExecutorScope scope(&rec);
    build();
    return rec.ArgLists();
  }

  WorkFolder dir;
  bool succeed = true;
  std::vector<QString> lists;
};

TEST_F(SoundTrackAssembly, ConcatListFollowsTheTrackWithOnePausePerClip) {
  struct Case {
    const char* name;
    std::vector<AnsiString> track;
    bool pause;
    std::vector<AnsiString> lines;
    AnsiString background;
  };
  const AnsiString W = "file 'basewav.wav'";
  const std::vector<Case> cases = {
      // Entries after a timed narration ("4=") are kept.
      {"timed narration in the middle",
       {"2=" + M("a.wav"), "1=3", "4=" + M("b.wav"), "2=" + M("c.mp3")},
       true,
       {"file 'a_b.wav'", W, W, W, W, "file 'b_b.wav'", W, "file 'c_b.wav'", W},
       {}},
      {"without the pause", {"2=" + M("a.wav"), "1=2", "2=" + M("b.wav")}, false,
       {"file 'a_b.wav'", W, W, "file 'b_b.wav'"}, {}},
      {"the last background counts, other codes and missing clips count nothing",
       {"0=" + M("x.mp3"), "0=" + M("bk.mp3"), "3=" + M("a.wav"), "2=" + M("gone.wav"), "1",
        "2=" + M("a.wav")},
       false,
       {"file 'a_b.wav'"},
       M("bk.mp3")},
      {"a quote in a name is escaped for the concat reader", {"2=" + M("it's.wav")}, false,
       {"file 'it'\\''s_b.wav'"}, {}},
  };
  for (const Case& c : cases) {
    TStringList track;
    for (const auto& l : c.track) track.Add(l);
    TStringList clips;
    AnsiString background;
    const TStringList lines = SoundTrackConcatList(track, c.pause, clips, background);
    TStringList want;
    for (const auto& l : c.lines) want.Add(l);
    EXPECT_EQ(lines.Text(), want.Text()) << c.name;
    EXPECT_EQ(background, c.background) << c.name;
  }
}

TEST_F(SoundTrackAssembly, BuildSoundTrackConvertsJoinsAndMixesTheBackground) {
  const AnsiString out = M("voice.wav");
  TStringList track;
  track.Add("0=" + M("bk.mp3"));
  track.Add("2=" + M("a.wav"));
  track.Add("1=1");
  track.Add("4=" + M("c.mp3"));
  AnsiString result;
  const auto runs = Record([&] { result = BuildSoundTrack(dir.Model(), track, false, out); });
  EXPECT_EQ(result, out);
  const std::vector<QStringList> expected = {
      {"-i", F("a.wav"), "-ar", "22050", "-ac", "1", F("a_b.wav"), "-y"},
      {"-i", F("c.mp3"), "-ar", "22050", "-ac", "1", F("c_b.wav"), "-y"},
      {"-f", "concat", "-safe", "0", "-i", F("voice.txt"), "-c", "copy", F("voice_b.wav"), "-y"},
      {"-i", F("voice_b.wav"), "-filter:a", "volume=10", F("voice_b_c.wav"), "-y"},
  };
  ASSERT_EQ(runs.size(), 5u);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(runs[i], expected[i]) << i;
  // The mix of the loud clips with the background goes to the output.
  EXPECT_EQ(runs[4].first(2), (QStringList{"-i", F("voice_b_c.wav")}));
  EXPECT_EQ(runs[4].mid(2, 2), (QStringList{"-i", F("bk.mp3")}));
  EXPECT_EQ(runs[4].mid(runs[4].size() - 2), (QStringList{F("voice.wav"), "-y"}));
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0], "file 'a_b.wav'\r\nfile 'basewav.wav'\r\nfile 'c_b.wav'\r\n");
  EXPECT_TRUE(QFile::exists(F("basewav.wav")));
}

TEST_F(SoundTrackAssembly, BuildSoundTrackWithoutClipsOrWhenFfmpegFails) {
  TStringList onlyBackground;
  onlyBackground.Add("0=" + M("bk.mp3"));
  onlyBackground.Add("1=2");
  AnsiString result = "x";
  EXPECT_TRUE(Record([&] { result = BuildSoundTrack(dir.Model(), onlyBackground, true, M("v.wav")); })
                  .empty());
  EXPECT_EQ(result, M("bk.mp3"));
  EXPECT_EQ(BuildSoundTrack(dir.Model(), TStringList(), true, M("v.wav")), "");

  succeed = false;
  TStringList clip;
  clip.Add("2=" + M("a.wav"));
  Record([&] { result = BuildSoundTrack(dir.Model(), clip, true, M("v.wav")); });
  EXPECT_EQ(result, "");
}

TEST_F(SoundTrackAssembly, MixTimedVoicesDelaysEachClipAndMixesThemInTurn) {
  const AnsiString pro = dir.Model();
  TStringList one;
  one.Add("25=" + M("a.wav"));
  AnsiString result;
  auto runs = Record([&] { result = MixTimedVoices(dir.Model(), pro, one, M("out.mp3")); });
  EXPECT_EQ(result, M("out.mp3"));
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs.back().mid(runs.back().size() - 2), (QStringList{F("wavb_0.mp3"), "-y"}));
  EXPECT_TRUE(QFile::exists(F("out.mp3")));

  TStringList three;
  three.Add("0=" + M("a.wav"));
  three.Add("-5=" + M("b.wav"));
  three.Add("0=" + M("c.mp3"));
  runs = Record([&] { result = MixTimedVoices(dir.Model(), pro, three, M("out3.mp3")); });
  EXPECT_EQ(result, M("out3.mp3"));
  ASSERT_EQ(runs.size(), 5u);  // three passes over the silence, two mixes
  EXPECT_EQ(runs[3].first(4), (QStringList{"-i", F("wavb_0.mp3"), "-i", F("wavb_1.mp3")}));
  EXPECT_EQ(runs[3][runs[3].size() - 2], F("wavb_mix_1.mp3"));
  EXPECT_EQ(runs[4].first(4), (QStringList{"-i", F("wavb_mix_1.mp3"), "-i", F("wavb_2.mp3")}));
  EXPECT_EQ(runs[4][runs[4].size() - 2], F("out3.mp3"));

  succeed = false;
  Record([&] { result = MixTimedVoices(dir.Model(), pro, one, M("out.mp3")); });
  EXPECT_EQ(result, "");
}

TEST_F(SoundTrackAssembly, MergeVoicesJoinsClipsAndSilenceInTheSpeakFolder) {
  TStringList list;
  list.Add(M("a.wav"));
  list.Add(dir.Model() + "\\" + "_一秒静音_"_gbk);
  list.Add(M("gone.wav"));
  list.Add(M("b.wav"));
  AnsiString result;
  const auto runs = Record([&] { result = MergeVoices(dir.Model(), list, M("merged.wav")); });
  EXPECT_EQ(result, "ok");
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[1][1], F("basewav.m4a"));
  EXPECT_EQ(runs[1][runs[1].size() - 2], F("speak/v_1.wav"));
  EXPECT_EQ(runs[3], (QStringList{"-f", "concat", "-safe", "0", "-i", F("speak/merge_voices.txt"),
                                  "-c", "copy", F("speak/merged.wav"), "-y"}));
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0], "file 'v_0.wav'\r\nfile 'v_1.wav'\r\nfile 'v_3.wav'\r\n");
  // The result moved to the output; the work files are gone.
  EXPECT_TRUE(QFile::exists(F("merged.wav")));
  for (const char* gone : {"speak/merged.wav", "speak/merge_voices.txt", "speak/v_0.wav", "speak/v_3.wav"})
    EXPECT_FALSE(QFile::exists(F(gone))) << gone;

  succeed = false;
  Record([&] { result = MergeVoices(dir.Model(), list, M("merged.wav")); });
  EXPECT_EQ(result, "");
  EXPECT_EQ(MergeVoices(dir.Model(), TStringList(), M("merged.wav")), "");
}

}  // namespace
}  // namespace hlxk
