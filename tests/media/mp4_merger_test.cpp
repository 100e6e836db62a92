// The ordered merge: the kind's texts, the list commands, the output name
// that never replaces a file, motion and expression files joined as text,
// and videos and sounds joined by ffmpeg on small made clips.
#include "media/mp4_merger.h"

#include <gtest/gtest.h>

#include "editor/scoped_data_folder.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/ffmpeg_test_support.h"
#include "foundation/sound_files.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Drives the two mergers as their windows would, without a window. A TMp4Merger gets its kind,
// then its Rows, then MergeList, which leaves the result in OutputFile; the kind decides the
// texts, the output's extension and whether files are joined as text or by ffmpeg. TProjectMerge
// fills its own rows from the videos in a folder's subfolders and joins the ticked ones. Tests on
// files share a fixture with a fresh work folder, and the parts that need ffmpeg are left out
// where it is not installed.
TEST(Mp4MergerKinds, TitleHintAndSilenceButton) {
  struct Case {
    int kind;
    const char* title;
    bool hint, silence;
  } cases[] = {{0, "短视频合并", true, false},    {1, "动画素材文件合并", false, false},
               {2, "声音文件合并", false, true},  {3, "动作文件合并", false, false},
               {4, "表情文件合并", false, false}, {9, "动画素材文件合并", false, false}};
  // Kind 9 stands for an unknown kind, which gets the title of kind 1 with no hint and no silence
  // button. The titles here are UTF-8 while the merger's texts are GBK, so they are converted
  // before comparing.
  for (const Case& c : cases) {
    TMp4Merger m;
    m.SetMergeKind(c.kind);
    EXPECT_EQ(m.Title, platform::Utf8ToGbk(c.title)) << c.kind;
    EXPECT_EQ(m.Hint.empty(), !c.hint) << c.kind;
    EXPECT_EQ(m.SilenceButton, c.silence) << c.kind;
  }
  TMp4Merger m;
  m.SetMergeKind(0);
  EXPECT_EQ(m.Hint, "提示：所有要合并的视频尺寸必须一致。"_gbk);
}

TEST(Mp4MergerList, RowCommandsFollowTheSelection) {
  TMp4Merger m;
  m.Rows = TStringList("a\r\nb\r\nc\r\n");
  // Each command returns the row to select next. With -1 it only selects: the order checked after
  // MoveDown(0) shows that these first two calls moved nothing.
  EXPECT_EQ(m.MoveUp(-1), 2) << "without a selection 上移 selects the last row";
  EXPECT_EQ(m.MoveDown(-1), 0) << "and 下移 the first";
  EXPECT_EQ(m.MoveDown(0), 1);
  EXPECT_EQ(m.Rows.Text(), "b\r\na\r\nc\r\n");
  // The selection follows the moved row: c goes from 2 to 1 and changes places with a.
  EXPECT_EQ(m.MoveUp(2), 1);
  EXPECT_EQ(m.Rows.Text(), "b\r\nc\r\na\r\n");
  // The copy lands next to its original, and the selection stays at 0.
  EXPECT_EQ(m.CopyRow(0), 0);
  EXPECT_EQ(m.Rows.Text(), "b\r\nb\r\nc\r\na\r\n");
  // Removing a from b, b, c, a leaves three rows, so index 3 no longer exists and 2 is returned.
  // Removing row 0 keeps 0, now the next row.
  EXPECT_EQ(m.RemoveRow(3), 2) << "past the end the selection moves to the last row";
  EXPECT_EQ(m.RemoveRow(0), 0);
  EXPECT_EQ(m.Rows.Text(), "b\r\nc\r\n");
  // Silence goes in before the given row, and with -1 at the end: b, c becomes b, silence, c and
  // then b, silence, c, silence.
  EXPECT_EQ(m.InsertSilence(1), 1);
  EXPECT_EQ(m.InsertSilence(-1), 3);
  EXPECT_EQ(m.Rows[1], TMp4Merger::SilenceRow());
  EXPECT_EQ(m.Rows[3], "_一秒静音_"_gbk);
}

class Mp4MergerFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.Valid());
    program = platform::ProgramFolderModelPath();
    work = program + "\\merge";
    platform::ForceDirectories(work);
    // Rows in these tests are bare file names, which the merger looks up in Folder; the results
    // are written there too.
    merger.Folder = work;
    merger.ExeDir = program;
  }
  void Write(const AnsiString& name, const AnsiString& text) {
    ASSERT_TRUE(platform::WriteWholeFile(work + "\\" + name, text).ok);
  }
  // A clip made by ffmpeg from its test sources.
  void MakeClip(const AnsiString& name, int seconds, bool video) {
    // Each video clip has the same 32x24 size and rate, as joining needs, and carries a sound
    // stream. The test sources have no end of their own, so -t after the inputs sets the length.
    // An empty string from the helper means success.
    const AnsiString length = IntToText(seconds), out = work + "\\" + name;
    if (video)
      ASSERT_EQ(testing_ffmpeg::MakeClip(program, out,
                                         {"-f", "lavfi", "-i", "testsrc=size=32x24:rate=10", "-f", "lavfi", "-i",
                                          "sine=frequency=440:sample_rate=22050", "-t", length, "-vcodec", "mpeg4",
                                          "-acodec", "aac"}),
                "");
    else
      ASSERT_EQ(testing_ffmpeg::MakeClip(program, out,
                                         {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050", "-t", length}),
                "");
  }
  // home comes first so that the data folder exists before the other members and is removed after
  // them.
  testing_support::ScopedDataFolder home;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  TMp4Merger merger;
  AnsiString program, work;
};

TEST_F(Mp4MergerFiles, OutputNeverReplacesAFile) {
  merger.SetMergeKind(TMp4Merger::kShortVideos);
  EXPECT_EQ(merger.OutputFor(work + "\\a.mp4"), work + "\\a_合并.mp4"_gbk);
  Write("a_合并.mp4"_gbk, "mine");
  EXPECT_EQ(merger.OutputFor(work + "\\a.mp4"), work + "\\a_合并_1.mp4"_gbk);
  // Sounds are joined into a .wav whatever the first file's type, so an .mp3 changes its extension
  // as well.
  merger.SetMergeKind(TMp4Merger::kSounds);
  EXPECT_EQ(merger.OutputFor(work + "\\a.mp3"), work + "\\a_合并.wav"_gbk);
}

TEST_F(Mp4MergerFiles, TracksAndExpressionsJoinAsText) {
  Write("w.trk", "name=walk\r\nfrom=x\r\np=1\r\n");
  // Other letter cases of the header keys and a line without an equals sign: the keys must still
  // be recognised, and the odd line must be kept.
  Write("r.trk", "NAME=run\r\nFrom=y\r\np=2\r\nnoequals\r\n");
  merger.SetMergeKind(TMp4Merger::kTracks);
  // Names are trimmed, and blank rows and missing files are passed over without failing the merge.
  // The first row, w.trk, names the output.
  merger.Rows = TStringList(" w.trk \r\n\r\nmissing.trk\r\nr.trk\r\n");
  ASSERT_TRUE(merger.MergeList());
  EXPECT_EQ(merger.OutputFile, work + "\\w_合并.trk"_gbk);
  // The name and from lines of both files are gone, replaced by a single name line taken from the
  // output file's name; the other lines follow in list order.
  EXPECT_EQ(ReadTextFile(merger.OutputFile), "name=w_合并\r\np=1\r\np=2\r\nnoequals\r\n"_gbk);
  EXPECT_EQ(ui.messages.back().text, "合并完毕，文件为：w_合并.trk"_gbk);

  Write("s.hap", "name=smile\r\nfrom=keep\r\n");
  merger.SetMergeKind(TMp4Merger::kExpressions);
  merger.Rows = TStringList("s.hap\r\n");
  ASSERT_TRUE(merger.MergeList());
  EXPECT_EQ(ReadTextFile(merger.OutputFile), "name=s_合并\r\nfrom=keep\r\n"_gbk) << "expressions keep from";
}

TEST_F(Mp4MergerFiles, VideosAndSoundsJoinInListOrder) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  MakeClip("a.mp4", 1, true);
  MakeClip("b.mp4", 2, true);
  merger.SetMergeKind(TMp4Merger::kShortVideos);
  merger.Rows = TStringList("a.mp4\r\nb.mp4\r\n");
  ASSERT_TRUE(merger.MergeList());
  CommandLog log;
  // One second and two seconds give 3.
  EXPECT_EQ(ClockToSeconds(MediaDurationClock(program, merger.OutputFile, &log)), 3);

  MakeClip("x.wav", 1, false);
  MakeClip("y.mp3", 1, false);
  merger.SetMergeKind(TMp4Merger::kSounds);
  merger.Rows = TStringList("x.wav\r\n");
  // With -1 the silence is appended, so it must be added before y.mp3 to stand between the two
  // sounds.
  merger.InsertSilence(-1);
  merger.Rows.Add("y.mp3");
  ASSERT_TRUE(merger.MergeList());
  EXPECT_EQ(merger.OutputFile, work + "\\x_合并.wav"_gbk);
  const int ms = WavDurationMs(merger.OutputFile);
  // The three parts make about 3000 ms. The bounds leave room for the padding of mp3 encoding, yet
  // a lost part, near 2000 ms, would fail.
  EXPECT_GT(ms, 2800) << "a second of silence between the two sounds";
  EXPECT_LT(ms, 3400);
}

TEST_F(Mp4MergerFiles, NothingToJoinIsNoMerge) {
  merger.SetMergeKind(TMp4Merger::kShortVideos);
  // Rows of blanks count as an empty list, so this part needs no ffmpeg.
  merger.Rows = TStringList(" \r\n\r\n");
  EXPECT_FALSE(merger.MergeList());
  EXPECT_FALSE(merger.Merged);
  // A plain return, not a skip, as the checks above have already run.
  if (!testing_ffmpeg::HaveFfmpeg()) return;
  merger.Rows = TStringList("absent.mp4\r\n");
  EXPECT_FALSE(merger.MergeList());
  EXPECT_TRUE(ui.messages.empty()) << "a failed merge says nothing";
}

TEST_F(Mp4MergerFiles, ProjectFolderVideosListedTickedAndJoined) {
  for (const char* sub : {"s1", "s2", "s3"}) platform::ForceDirectories(work + "\\" + sub);
  // A subfolder without a video gives no row, so s3 is missing from the two rows expected later.
  Write("s3\\notes.txt", "x");
  TProjectMerge project;
  project.ExeDir = program;
  project.LoadFolder(work);
  EXPECT_TRUE(project.Rows.empty()) << "no videos yet";
  EXPECT_EQ(project.MergeChecked(), "") << "nothing ticked: nothing happens";
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  MakeClip("s1\\1.mp4", 1, true);
  MakeClip("s2\\2.mp4", 2, true);
  project.LoadFolder(work);
  ASSERT_EQ(project.Rows.size(), 2u);
  EXPECT_EQ(TProjectMerge::RowText(project.Rows[0]), "s1[1.mp4]");
  EXPECT_EQ(TProjectMerge::RowText(project.Rows[1]), "s2[2.mp4]");
  EXPECT_TRUE(project.Rows[0].ticked && project.Rows[1].ticked);
  // s2 is now first, and the merged file takes its name from the first ticked row. It is written
  // to the project folder itself, not into s2.
  EXPECT_EQ(project.MoveDown(0), 1);
  EXPECT_EQ(TProjectMerge::RowText(project.Rows[0]), "s2[2.mp4]");
  EXPECT_EQ(project.MoveUp(-1), 1) << "without a selection 上移 selects the last";
  EXPECT_EQ(project.MergeChecked(), "合并完毕,合并后的文件为:s2_合并.mp4"_gbk);
  EXPECT_EQ(project.OutputName, "s2_合并.mp4"_gbk);
  CommandLog log;
  EXPECT_EQ(ClockToSeconds(MediaDurationClock(program, work + "\\s2_合并.mp4"_gbk, &log)), 3);
  // Row 0 is s2 after the move. Without its tick s1 leads and names the output, and the length of
  // 1 second shows that the two seconds of s2 were left out.
  project.Rows[0].ticked = false;
  EXPECT_EQ(project.MergeChecked(), "合并完毕,合并后的文件为:s1_合并.mp4"_gbk) << "only the ticked rows";
  EXPECT_EQ(ClockToSeconds(MediaDurationClock(program, work + "\\s1_合并.mp4"_gbk, &log)), 1);
}

}  // namespace
}  // namespace hlxk
