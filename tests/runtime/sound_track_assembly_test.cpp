// Clips merged into one sound: the concat list and the ffmpeg argument
// lists, recorded without running ffmpeg, and the answer when ffmpeg fails.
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

// Runs MergeVoices on small dummy files in a work folder while a recording executor takes the
// place of ffmpeg, then compares the argument lists, the concat list and the files left behind.
// Record installs that executor only while its callback runs. The succeed flag and the lists
// captured so far live in the fixture, so both carry over from one Record call to the next.
class SoundTrackAssembly : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(dir.Valid());
    testing_ffmpeg::UseStandInFfmpeg(dir.Fs("ffmpeg-stand-in"));
    for (const char* name : {"a.wav", "b.wav", "c.mp3", "it's.wav", "bk.mp3"}) WriteAll(dir.Fs(name), "s");
  }
  // The tool settings outlive the fixture, so they are reset for the tests that follow.
  void TearDown() override { FfmpegTool() = FfmpegToolSettings{}; }

  AnsiString M(const QString& name) const { return dir.Model(name); }
  QString F(const QString& name) const { return dir.Fs(name); }
  // Records the runs; the list files a concat run reads are kept in `lists`.
  std::vector<QStringList> Record(const std::function<void()>& build) {
    // Copies succeed at this point, so a test must set it before calling Record.
    RecordingExecutor rec;
    rec.succeed = succeed;
    rec.reply = [this](const CommandLine& c) {
      const int i = static_cast<int>(c.args.indexOf("concat"));
      // In "-f concat -safe 0 -i list" the word concat is at 1 and the list path at 1 + 4 = 5. The
      // text is read during the run because MergeVoices deletes the list file before it returns.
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

TEST_F(SoundTrackAssembly, MergeVoicesJoinsClipsAndSilenceInTheSpeakFolder) {
  TStringList list;
  list.Add(M("a.wav"));
  list.Add(dir.Model() + "\\" + "_一秒静音_"_gbk);
  list.Add(M("gone.wav"));
  list.Add(M("b.wav"));
  AnsiString result;
  const auto runs = Record([&] { result = MergeVoices(dir.Model(), list, M("merged.wav")); });
  EXPECT_EQ(result, "ok");
  // Three entries give one run each, the missing gone.wav gives none, and the join is the fourth.
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[1][1], F("basewav.m4a"));
  EXPECT_EQ(runs[1][runs[1].size() - 2], F("speak/v_1.wav"));
  EXPECT_EQ(runs[3], (QStringList{"-f", "concat", "-safe", "0", "-i", F("speak/merge_voices.txt"),
                                  "-c", "copy", F("speak/merged.wav"), "-y"}));
  ASSERT_EQ(lists.size(), 1u);
  // Clips are numbered by their place in the list, so the skipped third entry leaves a gap at v_2.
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
