// The merge project: entries and their commands, the project file, the
// history, the track lists with their loops, the automatic loop count, the
// totals and time lines, and the merge itself on small clips made by ffmpeg
// (joined in list order, muxed, named after the folder, never replacing a
// user's file unasked).
#include "media/video_merge.h"

#include <gtest/gtest.h>

#include <map>

#include "editor/scoped_data_folder.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/ffmpeg_test_support.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/video_facts.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Durations from a table (no ffmpeg needed).
class TableProbe : public TDurationProbe {
 public:
  explicit TableProbe(std::map<AnsiString, AnsiString> durations) : durations_(std::move(durations)) {}
  // The path must match a key exactly. A path that is not in the table gives an empty text, so a
  // test can leave a duration unknown by leaving it out.
  AnsiString DurationText(const AnsiString& path) const override {
    auto it = durations_.find(path);
    return it == durations_.end() ? AnsiString() : it->second;
  }

 private:
  std::map<AnsiString, AnsiString> durations_;
};

// A merge whose probe answers from the table.
struct ProbedMerge {
  // The merge keeps a pointer to the probe beside it in the same object. A ProbedMerge must
  // therefore not be copied or moved, and the tests take a reference to its m instead.
  explicit ProbedMerge(std::map<AnsiString, AnsiString> durations) : probe(std::move(durations)) {
    m.Probe = &probe;
  }
  // The probe is declared before the merge, so it is built first and destroyed last, and the
  // pointer stays valid for the merge's whole life.
  TableProbe probe;
  TVideoMerge m{"C:\\prog"};
};

TStringList Names(const TStringList& paths) {
  TStringList out;
  for (const AnsiString& p : paths) out.Add(platform::ExtractFileName(p));
  return out;
}

TEST(VideoMergeTracks, LoopsKeepTheEndsOutOnlyBeyondTwoVideos) {
  struct Case {
    const char* videos;
    const char* loops;
    bool keepEnds;
    const char* track;
  } cases[] = {
      {"A.mp4 B.mp4 C.mp4 D.mp4", "1", true, "A.mp4 B.mp4 C.mp4 B.mp4 C.mp4 D.mp4"},
      {"A.mp4 B.mp4", "2", true, "A.mp4 B.mp4 A.mp4 B.mp4 A.mp4 B.mp4"},
      {"A.mp4 B.mp4 C.mp4", "1", false, "A.mp4 B.mp4 C.mp4 A.mp4 B.mp4 C.mp4"},
      {"A.mp4 B.mp4 C.mp4", "x", true, "A.mp4 B.mp4 C.mp4"},
      {"A.mp4 B.mp4 C.mp4", "-2", true, "A.mp4 B.mp4 C.mp4"},
  };
  for (const Case& c : cases) {
    TVideoMerge m;
    // An entry is a path, a tab and a duration. The duration stays empty here, because the order
    // of the tracks does not depend on it.
    for (const AnsiString& v : TStringList(ReplaceChar(c.videos, ' ', '\n'))) m.Entries.Add("D:\\v\\" + v + "\t");
    // The sound is put between the videos, so the track lists must sort the kinds apart and still
    // keep the order within each kind.
    m.Entries.Insert(1, "D:\\v\\s.wav\t");
    m.VideoLoops = c.loops;
    m.KeepEndsOut = c.keepEnds;
    m.SoundLoops = "1";
    m.BuildTrackLists();
    // A loop count is the number of extra passes. With four videos and one loop, A and D are
    // played once and B C twice. Two videos have no middle, so the whole list repeats: two loops
    // give three passes. A count that is no number, or is negative, adds no pass.
    EXPECT_EQ(JoinWithChar(Names(m.VideoTrack), ' '), c.track) << c.videos << " loops " << c.loops;
    EXPECT_EQ(JoinWithChar(Names(m.SoundTrack), ' '), "s.wav s.wav") << "the sound loop doubles the sound";
  }
}

TEST(VideoMergeTracks, AutomaticLoopCountReachesTheSoundFromBelow) {
  ProbedMerge m_probed({{"a.mp4", "00:00:02.00"}, {"b.mp4", "00:00:03.00"}, {"c.mp4", "00:00:01.00"},
                          {"s.mp3", "00:00:20.00"}});
  TVideoMerge& m = m_probed.m;
  for (const char* f : {"a.mp4", "b.mp4", "c.mp4", "s.mp3"}) m.AddFile(f);
  int loops = 0;
  m.KeepEndsOut = true;  // V = 6, c = 6 - 2 - 1 = 3: (20 - 6) / 3
  // V is the videos' total and c the part that is repeated, here only b.mp4 with its 3 s. The
  // division rounds down: 14 / 3 gives 4 loops, and 6 + 4 * 3 = 18 s stays below the sound's 20; a
  // fifth loop would run past it.
  ASSERT_TRUE(m.AutoVideoLoops(loops));
  EXPECT_EQ(loops, 4);
  m.SoundLoops = "1";  // S doubles: (40 - 6) / 3
  ASSERT_TRUE(m.AutoVideoLoops(loops));
  // 34 / 3 rounds down to 11, which gives 6 + 33 = 39 s of video for 40 s of sound.
  EXPECT_EQ(loops, 11);
  m.KeepEndsOut = false;  // c = V = 6: (40 - 6) / 6
  ASSERT_TRUE(m.AutoVideoLoops(loops));
  // Now each loop repeats all 6 s, so 34 / 6 rounds down to 5 and the videos last 36 s.
  EXPECT_EQ(loops, 5);
  ProbedMerge none_probed(std::map<AnsiString, AnsiString>{});
  TVideoMerge& none = none_probed.m;
  EXPECT_FALSE(none.AutoVideoLoops(loops)) << "nothing to loop";
}

TEST(VideoMergeList, CommandsFollowTheSelection) {
  ProbedMerge m_probed({{"a.mp4", "1"}, {"b.mp4", "2"}, {"c.wav", "3"}});
  TVideoMerge& m = m_probed.m;
  for (const char* f : {"a.mp4", "b.mp4", "c.wav"}) m.AddFile(f);
  // The move commands return the row to select afterwards. With -1 they only select and leave the
  // list as it was.
  EXPECT_EQ(m.MoveUp(-1), 2) << "上移 without a selection selects the last";
  EXPECT_EQ(m.MoveDown(-1), 0) << "下移 the first";
  EXPECT_EQ(m.MoveDown(0), 1);
  EXPECT_EQ(m.Entries.Text(), "b.mp4\t2\r\na.mp4\t1\r\nc.wav\t3\r\n");
  // A drag: down moves the entry after the drop row's old place.
  EXPECT_EQ(m.MoveEntry(0, 2), 1);
  EXPECT_EQ(m.Entries.Text(), "a.mp4\t1\r\nb.mp4\t2\r\nc.wav\t3\r\n");
  // Moving up needs no such correction: the entry takes the drop row itself and the others go
  // down.
  EXPECT_EQ(m.MoveEntry(2, 0), 0);
  EXPECT_EQ(m.Entries.Text(), "c.wav\t3\r\na.mp4\t1\r\nb.mp4\t2\r\n");
  EXPECT_EQ(m.CopyOne(1), 1);
  // With true only the sounds are copied: c.wav comes once more at the end, while the videos are
  // not repeated.
  m.CopyAll(true);
  EXPECT_EQ(m.Entries.Text(), "c.wav\t3\r\na.mp4\t1\r\na.mp4\t1\r\nb.mp4\t2\r\nc.wav\t3\r\n");
  // The line differs from a.mp4's only in its case, so it counts as a duplicate and is the one
  // removed.
  m.Entries.Add("A.MP4\t1");
  m.RemoveDuplicates();
  EXPECT_EQ(m.Entries.Text(), "c.wav\t3\r\na.mp4\t1\r\nb.mp4\t2\r\n") << "the first of equal lines stays";
  // Five entries are asked for from row 1, but only two are left there. Taking copies them: after
  // the drop below they stand in the list twice.
  m.TakeEntries(1, 5);
  EXPECT_EQ(m.TakenEntries.Count(), 2) << "up to the end of the list";
  m.DropEntries(0);
  EXPECT_EQ(m.Entries.Text(), "a.mp4\t1\r\nb.mp4\t2\r\nc.wav\t3\r\na.mp4\t1\r\nb.mp4\t2\r\n");
  m.SortEntries();
  EXPECT_EQ(m.Entries.Text(), "c.wav\t3\r\na.mp4\t1\r\na.mp4\t1\r\nb.mp4\t2\r\nb.mp4\t2\r\n") << "sounds first";
  EXPECT_TRUE(m.ListHasFile("B.mp4"));
  // The old file is matched without regard to case, and the entry's duration is that of the new
  // file: 1 instead of 3.
  m.ReplaceItemFile("C.WAV", "a.mp4");
  EXPECT_EQ(m.Entries[0], "a.mp4\t1");
  // Row 4 was the last of five, so the selection moves to the new last row, 3.
  EXPECT_EQ(m.DeleteEntry(4), 3);
}

TEST(VideoMergeTimes, TimeLinesAndTotalsCountEachKindApart) {
  ProbedMerge m_probed({{"a.mp4", "00:00:10.50"}, {"s.wav", "00:01:05.50"}, {"b.mp4", "00:00:02.00"}});
  TVideoMerge& m = m_probed.m;
  for (const char* f : {"a.mp4", "s.wav", "b.mp4"}) m.AddFile(f);
  m.BuildTimeInfo();
  // Sounds and videos keep separate clocks. s.wav starts at 0 although a.mp4 stands before it, and
  // b.mp4 starts at 10.5, after the only video before it.
  EXPECT_EQ(m.TimeInfo.Text(), "开始00:0时长10.5\r\n开始00:0时长65.5\r\n开始00:10.5时长2\r\n"_gbk);
  AnsiString sounds, videos;
  m.Totals(sounds, videos);
  // Totals round to whole seconds with a half going up: 65.5 s becomes 01:06, and the videos' 12.5
  // s becomes 00:13.
  EXPECT_EQ(sounds, "音频:文件数1,时长01:06"_gbk);
  EXPECT_EQ(videos, "视频:文件数2,时长00:13"_gbk);
  // Nine more videos make eleven, which brings the video count to two digits and forces the
  // padding of the sound count.
  for (int i = 0; i < 9; ++i) m.AddFile("b.mp4");
  m.Totals(sounds, videos);
  EXPECT_EQ(sounds, "音频:文件数01,时长01:06"_gbk) << "counts padded to the wider";
  ProbedMerge onlyVideo_probed(std::map<AnsiString, AnsiString>{{"a.mp4", "00:00:01.00"}});
  TVideoMerge& onlyVideo = onlyVideo_probed.m;
  onlyVideo.AddFile("a.mp4");
  onlyVideo.Totals(sounds, videos);
  // A kind without files gives an empty text, not a line with a count of 0.
  EXPECT_EQ(sounds, "");
}

TEST(VideoMergeProject, WrittenAndReadBackWithLooseLines) {
  TVideoMerge m;
  m.ProjectFile = "D:\\p\\x.mpj";
  m.ShareTitle = "我的视频"_gbk;
  m.LastVideo = "D:\\p\\p.mp4";
  m.SoundLoops = "1";
  m.VideoLoops = "2";
  m.KeepEndsOut = false;
  m.Entries = TStringList("D:\\p\\a.mp4\t00:00:01.00\r\nD:\\p\\s.wav\t\r\n");
  const AnsiString text = m.ProjectText();
  // The settings come first and the entries after them in list order. KeepEndsOut is written as a
  // digit, and an entry keeps its tab even if its duration is empty.
  EXPECT_EQ(text,
            "proj=D:\\p\\x.mpj\r\nShare_Title=我的视频\r\nlast_Mp4=D:\\p\\p.mp4\r\nEdA=1\r\nEdV=2\r\nCB=0\r\n"
            "file=D:\\p\\a.mp4\t00:00:01.00\r\nfile=D:\\p\\s.wav\t\r\n"_gbk);
  TVideoMerge back;
  // The added lines cover the loose forms: a bare path without "file=", a key that is not known,
  // and a second CB line in another case that overrides the first.
  back.ReadProjectText(text + "D:\\p\\b.mp4\t00:00:02.00\r\nodd=key\r\ncb=TRUE\r\n");
  EXPECT_EQ(back.ProjectFile, m.ProjectFile);
  EXPECT_EQ(back.ShareTitle, m.ShareTitle);
  EXPECT_EQ(back.LastVideo, m.LastVideo);
  EXPECT_EQ(back.SoundLoops, "1");
  EXPECT_EQ(back.VideoLoops, "2");
  EXPECT_TRUE(back.KeepEndsOut) << "a later CB line wins, any case of True";
  EXPECT_EQ(back.Entries.Text(),
            "D:\\p\\a.mp4\t00:00:01.00\r\nD:\\p\\s.wav\t\r\nD:\\p\\b.mp4\t00:00:02.00\r\nodd=key\r\n")
      << "a line without a known key is an entry";
}

TEST(VideoMergeProject, HistoryHoldsTwentyDistinctPaths) {
  testing_support::ScopedDataFolder home;
  ASSERT_TRUE(home.Valid());
  TVideoMerge m(platform::ProgramFolderModelPath());
  // More paths are noted than the history may hold. The newest goes to the front, and the count
  // must stay at kHistoryMax.
  for (int i = 0; i < 25; ++i) m.NoteInHistory("D:\\p" + IntToText(i) + ".mpj");
  m.NoteInHistory("d:\\P3.MPJ");
  ASSERT_EQ(m.History.Count(), TVideoMerge::kHistoryMax);
  EXPECT_EQ(m.History[0], "d:\\P3.MPJ");
  EXPECT_EQ(IndexOfTextNoCase("D:\\p3.mpj", m.History), 0) << "no second copy";
  ASSERT_TRUE(m.WriteHistory());
  // The second merge shares the first one's program folder, so it finds the history and the
  // default project written there.
  TVideoMerge again(m.ExeDir);
  again.ReadHistory();
  EXPECT_EQ(again.History, m.History);
  m.Entries.Add("a.mp4\t");
  ASSERT_TRUE(m.SaveDefaultProject());
  again.LoadDefaultProject();
  EXPECT_EQ(again.Entries.Text(), "a.mp4\t\r\n");
  again.ReadProject(m.ExeDir + "\\absent.mpj");
  EXPECT_EQ(again.Entries.Count(), 1) << "a missing project changes nothing";
}

TEST(VideoMergeNames, PlainFileNames) {
  // The literals are UTF-8 and the merge works on GBK names, so they are converted first; the
  // names in the next loop are plain ASCII and need no conversion.
  for (const char* ok : {"clip_1.mp4", "片头-1.mp4", "a.b.mp4"}) EXPECT_TRUE(TVideoMerge::IsPlainFileName(platform::Utf8ToGbk(ok))) << ok;
  for (const char* bad : {"my clip.mp4", "a(1).mp4", "a,b.mp4", "x?.mp4", "a&b.mp4", "[1].mp4"})
    EXPECT_FALSE(TVideoMerge::IsPlainFileName(bad)) << bad;
  EXPECT_TRUE(TVideoMerge::IsSoundFile("a.M4A"));
  EXPECT_FALSE(TVideoMerge::IsSoundFile("a.mp4"));
  EXPECT_EQ(TVideoMerge::MergedName("D:\\v\\a.mp4"), "D:\\v\\a_merge.mp4");
}

class VideoMergeFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.Valid());
    program = platform::ProgramFolderModelPath();
    work = program + "\\片子"_gbk;
    platform::ForceDirectories(work);
    // The program folder is known only once the data folder is set up, so the merge is built empty
    // and given its folder and log here. The log is declared before the merge and so outlives it.
    merge.ExeDir = program;
    merge.Log = &log;
  }
  // The video clips are made without a sound stream, so sound in a merged result can only have
  // come from the listed sound files.
  AnsiString Clip(const char* name, int seconds, bool video) {
    const AnsiString out = work + "\\" + name, length = IntToText(seconds);
    std::string failed =
        video ? testing_ffmpeg::MakeClip(program, out,
                                         {"-f", "lavfi", "-i", "testsrc=size=64x48:rate=10", "-t", length, "-vcodec",
                                          "libx264", "-pix_fmt", "yuv420p"})
              : testing_ffmpeg::MakeClip(program, out,
                                         {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050", "-t", length});
    EXPECT_EQ(failed, "");
    return out;
  }
  testing_support::ScopedDataFolder home;
  CommandLog log;
  TVideoMerge merge;
  AnsiString program, work;
};

TEST_F(VideoMergeFiles, RefusedBeforeAnythingRuns) {
  EXPECT_EQ(merge.MergeAll().message, "没有文件。"_gbk);
  // The missing file is found before ffmpeg is started, so this test runs where ffmpeg is not
  // installed.
  merge.Entries.Add(work + "\\gone.mp4\t");
  const auto out = merge.MergeAll();
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.message, "文件 ("_gbk + work + "\\gone.mp4) 不存在"_gbk);
}

TEST_F(VideoMergeFiles, VideosAndSoundsJoinIntoTheFoldersNamedVideo) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  for (const auto& [name, seconds, video] :
       {std::tuple{"a.mp4", 1, true}, std::tuple{"b.mp4", 2, true}, std::tuple{"s.wav", 2, false},
        std::tuple{"t.wav", 1, false}})
    merge.AddFile(Clip(name, seconds, video));
  auto out = merge.MergeAll();
  ASSERT_TRUE(out.ok) << platform::GbkToUtf8(out.message) << log.Text();
  EXPECT_FALSE(out.targetTaken);
  // MergeAll leaves the joined video under a working name and reports the wanted target.
  // PlaceResult gives it its final name, so out.result and LastVideo are checked only after this
  // call.
  merge.PlaceResult(out, false);
  EXPECT_EQ(out.result, work + "\\片子.mp4"_gbk);
  EXPECT_EQ(merge.LastVideo, out.result);
  const testing_support::TVideoFacts facts = testing_support::VideoFactsOf(platform::ModelToQPath(out.result));
  EXPECT_EQ(facts.width, 64);
  // The videos last 1 + 2 s, as do the two sounds; the margin allows for rounding to whole frames
  // and sound packets.
  EXPECT_NEAR(facts.seconds, 3.0, 0.35);
  EXPECT_TRUE(facts.soundStreams > 0);
  EXPECT_FALSE(platform::FileExists(TVideoMerge::MergedName(work + "\\a.mp4"))) << "the joined tracks go";
  EXPECT_FALSE(platform::FileExists(work + "\\a_merge_all.mp4")) << "renamed to the folder's name";
}

TEST_F(VideoMergeFiles, OneVideoIsCopiedAndAUsersFileIsReplacedOnlyWhenAsked) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  const AnsiString clip = Clip("only.mp4", 1, true);
  merge.AddFile(clip);
  ASSERT_TRUE(platform::WriteWholeFile(work + "\\片子.mp4"_gbk, "mine").ok);
  auto out = merge.MergeAll();
  ASSERT_TRUE(out.ok);
  // MergeAll only reports that the name is in use and leaves the file there alone. The caller's
  // answer goes to PlaceResult as its second argument.
  EXPECT_TRUE(out.targetTaken);
  EXPECT_EQ(out.target, work + "\\片子.mp4"_gbk);
  merge.PlaceResult(out, false);
  EXPECT_EQ(out.result, work + "\\片子1.mp4"_gbk) << "declined: the next free name";
  EXPECT_EQ(ReadTextFile(work + "\\片子.mp4"_gbk), "mine\r\n");
  EXPECT_TRUE(platform::FileExists(clip)) << "the listed clip keeps its name";
  // The same merge is run again with the answer yes, and this time the user's file gives way.
  out = merge.MergeAll();
  merge.PlaceResult(out, true);
  EXPECT_EQ(out.result, work + "\\片子.mp4"_gbk);
  EXPECT_NE(ReadTextFile(out.result), "mine\r\n");
  // A listed file of the folder's name is never the target.
  merge.Entries.Clear();
  merge.AddFile(out.result);
  // The name is passed over because it is in the list: replacing it would destroy one of the
  // merge's own sources. A file that merely exists is reported through targetTaken instead.
  EXPECT_EQ(merge.TargetFor(out.result), work + "\\片子1.mp4"_gbk);
}

TEST_F(VideoMergeFiles, ConvertAndRenameKeepTheUsersFiles) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  merge.AddFile(Clip("tone.wav", 1, false));
  ASSERT_TRUE(merge.ConvertEntry(0));
  EXPECT_EQ(TVideoMerge::EntryPath(merge.Entries[0]), work + "\\tone.m4a");
  // The source is now tone.m4a itself, so converting to the plain name would write over the file
  // being read.
  ASSERT_TRUE(merge.ConvertEntry(0));
  EXPECT_EQ(TVideoMerge::EntryPath(merge.Entries[0]), work + "\\toneB.m4a") << "an m4a gets a B";
  ASSERT_TRUE(platform::WriteWholeFile(work + "\\toneB.tim", "0:01 hello").ok);
  ASSERT_TRUE(merge.RenameEntry(0, work + "\\voice.m4a"));
  EXPECT_EQ(TVideoMerge::EntryPath(merge.Entries[0]), work + "\\voice.m4a");
  EXPECT_TRUE(platform::FileExists(work + "\\voice.tim")) << "its time script follows";
  // The rename fails because the target folder does not exist. The entry must keep its old path,
  // or it would point at a file that is not there.
  EXPECT_FALSE(merge.RenameEntry(0, work + "\\no\\such\\folder.m4a"));
  EXPECT_EQ(TVideoMerge::EntryPath(merge.Entries[0]), work + "\\voice.m4a");
}

}  // namespace
}  // namespace hlxk
