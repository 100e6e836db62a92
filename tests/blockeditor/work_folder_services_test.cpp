// The temporary folder's clean-up on a temporary folder (sizes given by the
// test) and the splitting of long motion-track files.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <filesystem>

#include "blockeditor/work_folder_services.h"
#include "foundation/caches.h"
#include "foundation/file_helpers.h"
#include "foundation/list_folder_helpers.h"
#include "foundation/small_text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Checks the clean-up of the temporary folder and the splitting of long track files on real files
// in throwaway folders. The clean-up takes its folder sizes from a function, so tests can claim
// gigabytes without writing them. The splitting asks through fake message boxes, whose answers are
// queued before the call. File names for new texts and the editing of a text beside its sound use
// the same fixture as the splitting.
constexpr double kGB = 1048576.0 * 1024.0;

class TempCleanupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    temp = platform::QPathToModel(dir.path());
    cache = temp + "\\tmpmp4";
    ASSERT_TRUE(platform::ForceDirectories(cache));
    VideoCacheIndex().Clear();
  }
  // The index is shared by the whole program, so it is emptied before and after each test to keep
  // entries from reaching the next one.
  void TearDown() override { VideoCacheIndex().Clear(); }
  // A cache folder with one file, last written `age` hours ago.
  void CacheFolder(const char* stamp, int age) {
    const AnsiString folder = cache + "\\" + stamp;
    ASSERT_TRUE(platform::ForceDirectories(folder));
    ASSERT_TRUE(platform::WriteWholeFile(folder + "\\f.jpg", "x"));
    // Set last, because writing f.jpg into the folder would renew the folder's own time and undo
    // the age.
    std::filesystem::last_write_time(platform::ModelToFsPath(folder),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(age));
  }
  bool Exists(const AnsiString& path) const { return platform::DirectoryExists(path) || platform::FileExists(path); }
  QTemporaryDir dir;
  QTemporaryDir outside;
  AnsiString temp, cache;
};

TEST_F(TempCleanupTest, TheMarkerFollowsTheSizeAndNothingGoesBelowTheThreshold) {
  ASSERT_TRUE(platform::ForceDirectories(temp + "\\pro"));
  // At 6 GB the clean-up leaves only the marker and removes nothing, so even pro stays. At 4 GB
  // the next call takes the marker away again.
  EXPECT_EQ(CleanTempFolder(temp, [](std::string_view) { return 6 * kGB; }), 0);
  EXPECT_TRUE(platform::FileExists(cache + "\\rubbish.txt"));
  EXPECT_TRUE(platform::DirectoryExists(temp + "\\pro"));
  CleanTempFolder(temp, [](std::string_view) { return 4 * kGB; });
  EXPECT_FALSE(platform::FileExists(cache + "\\rubbish.txt"));
}

TEST_F(TempCleanupTest, OldestCacheFoldersGoUntilEnoughIsFreedAndOnlyInsideTheCache) {
  for (const char* work : {"pro", "bmpcut", "screenshot", "study", "keep"})
    ASSERT_TRUE(platform::ForceDirectories(temp + "\\" + work));
  CacheFolder("100", 40);
  CacheFolder("200", 30);
  CacheFolder("300", 20);
  CacheFolder("400", 10);
  // A folder outside the cache, reached by a link with a stamp's name and
  // by a hostile index line.
  const AnsiString victim = platform::QPathToModel(outside.path());
  ASSERT_TRUE(platform::WriteWholeFile(victim + "\\precious.txt", "keep"));
  std::filesystem::create_directory_symlink(platform::ModelToFsPath(victim), platform::ModelToFsPath(cache + "\\500"));
  // The lines are deliberately not in order of age, so removing folders in the order of the list
  // would take the wrong ones.
  ASSERT_TRUE(SaveTextToFile(cache + "\\list.txt",
                             "500=link\r\n..\\..=up\r\n400=d\r\n100=a\r\n300=c\r\n200=b\r\n"));
  // 9 GB in all, 2.5 GB a cache folder: (9 - 3) GB is freed by three.
  const AnsiString tempCopy = temp;
  // The temporary folder itself measures 9 GB and any other folder 2.5 GB, whatever is really in
  // it.
  const auto sizes = [tempCopy](std::string_view folder) {
    return folder == tempCopy ? 9 * kGB : 2.5 * kGB;
  };
  // 6 GB have to go: two folders free 5 GB, which is not enough, and the third brings it to 7.5
  // GB. Only cache folders are counted, not the four working folders removed as well.
  EXPECT_EQ(CleanTempFolder(temp, sizes), 3);
  for (const char* work : {"pro", "bmpcut", "screenshot", "study"}) EXPECT_FALSE(Exists(temp + "\\" + work)) << work;
  EXPECT_TRUE(Exists(temp + "\\keep"));
  for (const char* gone : {"100", "200", "300"}) EXPECT_FALSE(Exists(cache + "\\" + gone)) << gone;
  EXPECT_TRUE(Exists(cache + "\\400")) << "the newest stays";
  // Neither the link named 500 nor the line with parent steps may lead the removal out of the
  // cache.
  EXPECT_TRUE(platform::FileExists(victim + "\\precious.txt"));
  TStringList list;
  list.SetText(FileToText(cache + "\\list.txt"));
  // Only the lines of removed folders go. The rest keep their order, including the two that were
  // not followed.
  EXPECT_EQ(list.Lines(), (std::vector<AnsiString>{"500=link", "..\\..=up", "400=d"}));
  EXPECT_NE(FileToText(cache + "\\del.txt").find(",删除3个文件夹"_gbk), AnsiString::npos);
  EXPECT_FALSE(platform::FileExists(cache + "\\rubbish.txt"));
}

TEST_F(TempCleanupTest, WithoutACacheListOnlyTheWorkingFoldersGo) {
  ASSERT_TRUE(platform::ForceDirectories(temp + "\\study"));
  CacheFolder("100", 5);
  // 0 although study is removed, as the count covers cache folders. Folder 100 stays even at 10 GB
  // because no list.txt names it.
  EXPECT_EQ(CleanTempFolder(temp, [](std::string_view) { return 10 * kGB; }), 0);
  EXPECT_FALSE(Exists(temp + "\\study"));
  EXPECT_TRUE(Exists(cache + "\\100"));
}

class TrackSplitTest : public ::testing::Test {
 protected:
  // Writes walk.trk anew each time. The first bodyLines of the lines are body_ori= lines and the
  // others f= lines, so Track(61, 3) has three of the first kind and 58 of the second.
  AnsiString Track(int lines, int bodyLines) {
    AnsiString text;
    for (int i = 0; i < lines; ++i) text += (i < bodyLines ? "body_ori=" : "f=") + std::to_string(i) + "\r\n";
    const AnsiString path = folder + "\\walk.trk";
    EXPECT_TRUE(platform::WriteWholeFile(path, text));
    return path;
  }
  int LinesOf(const char* name) const {
    TStringList l;
    l.SetText(FileToText(folder + "\\" + name));
    return l.Count();
  }
  QTemporaryDir dir;
  // Built from dir, which therefore has to be declared before it.
  AnsiString folder = platform::QPathToModel(dir.path());
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
};

TEST_F(TrackSplitTest, SixtyLinesOpenAndLongerOnesAreNotOpenedWhateverTheAnswer) {
  // False lets the caller open the file; 60 lines is the longest that passes, and no question is
  // asked.
  EXPECT_FALSE(SplitLargeTrackFile(Track(60, 0), folder));
  EXPECT_TRUE(ui.messages.empty());
  ui.answers = {platform::kIdNo};
  // True tells the caller not to open the file, even when the user declines the split.
  EXPECT_TRUE(SplitLargeTrackFile(Track(61, 3), folder));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "文件太大，需要分解，分解吗？"_gbk);
  EXPECT_FALSE(platform::FileExists(folder + "\\walk_1.trk"));

  ui.answers = {platform::kIdYes};
  EXPECT_TRUE(SplitLargeTrackFile(Track(61, 3), folder));
  // The 61 lines without the three body_ori= lines.
  EXPECT_EQ(LinesOf("walk_b.trk"), 58);
  // The 58 lines left make five pieces of ten and a sixth of eight.
  EXPECT_EQ(LinesOf("walk_6.trk"), 8);
  EXPECT_EQ(FileToText(folder + "\\walk_1.trk").find("body_ori="), AnsiString::npos);
}

TEST_F(TrackSplitTest, PiecesOfTenWithoutABodyFileWhenNothingWasDropped) {
  AnsiString path = Track(25, 0);
  TStringList l;
  l.SetText(FileToText(path));
  for (int i = 25; i < 61; ++i) l.Add("f=" + std::to_string(i));
  ASSERT_TRUE(SaveTextToFile(path, l.Text()));
  ui.answers = {platform::kIdYes};
  ASSERT_TRUE(SplitLargeTrackFile(path, folder));
  EXPECT_FALSE(platform::FileExists(folder + "\\walk_b.trk"));
  EXPECT_EQ(LinesOf("walk_1.trk"), 10);
  EXPECT_EQ(LinesOf("walk_7.trk"), 1);
  EXPECT_FALSE(platform::FileExists(folder + "\\walk_8.trk"));
}

TEST_F(TrackSplitTest, PiecesNeverReplaceAFileUnasked) {
  // 67 lines are left after the three body lines, so the split would make seven pieces, walk_2.trk
  // among them.
  const AnsiString path = Track(70, 3);
  ASSERT_TRUE(SaveTextToFile(folder + "\\walk_2.trk", "canary"));
  // Yes to splitting, then No to replacing the piece that is already there.
  ui.answers = {platform::kIdYes, platform::kIdNo};
  EXPECT_TRUE(SplitLargeTrackFile(path, folder));
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "文件已存在，覆盖吗？"_gbk);
  EXPECT_EQ(LinesOf("walk_2.trk"), 1) << "the canary stays";
  // walk_1.trk comes before the clash in number and still is not written, so a refusal cannot
  // leave half a split.
  EXPECT_FALSE(platform::FileExists(folder + "\\walk_1.trk")) << "nothing of the split is written";
  EXPECT_FALSE(platform::FileExists(folder + "\\walk_b.trk"));

  ui.answers = {platform::kIdYes, platform::kIdYes};
  EXPECT_TRUE(SplitLargeTrackFile(path, folder));
  EXPECT_EQ(LinesOf("walk_2.trk"), 10) << "replaced after Yes";
}

TEST_F(TrackSplitTest, NewTextAndFigureFilesTakeTheFirstFreeNameAndNeverOverwrite) {
  EXPECT_EQ(NewTextFileName(folder, "song.mp3"), folder + "\\song.txt");
  EXPECT_EQ(NewTextFileName(folder, "cat.png"), folder + "\\文本.txt"_gbk) << "only a sound lends its name";
  ASSERT_TRUE(platform::WriteWholeFile(folder + "\\文本.txt"_gbk, "x"));
  ASSERT_TRUE(platform::WriteWholeFile(folder + "\\文本1.txt"_gbk, "x"));
  // The plain name and the one with 1 are taken, so counting goes on to 2.
  EXPECT_EQ(NewTextFileName(folder, {}), folder + "\\文本2.txt"_gbk);
  EXPECT_EQ(CartoonFigureFileName(folder), folder + "\\动漫人物.sc"_gbk);
  ASSERT_TRUE(platform::WriteWholeFile(folder + "\\动漫人物.sc"_gbk, "x"));
  EXPECT_EQ(CartoonFigureFileName(folder), folder + "\\动漫人物1.sc"_gbk);
}

TEST_F(TrackSplitTest, TextFilesAreEditedWithTheirSoundAndSavedOnlyOnOk) {
  const AnsiString text = folder + "\\talk.txt", wav = folder + "\\talk.wav", mp3 = folder + "\\talk.mp3";
  ASSERT_TRUE(platform::WriteWholeFile(mp3, "m"));
  std::vector<std::pair<AnsiString, AnsiString>> asked;
  std::optional<AnsiString> answer = AnsiString("one\ntwo");
  // Takes answer by reference, so each later change to it is what the next call of the dialog
  // returns.
  const TTextFileDialog dialog = [&](const AnsiString& t, const AnsiString& sound, const AnsiString& caption) {
    asked.emplace_back(t, sound);
    EXPECT_EQ(caption, "talk.txt");
    return answer;
  };
  ASSERT_TRUE(EditGraphTextFile(text, dialog)) << "a file not there yet starts empty";
  EXPECT_EQ(asked.back(), (std::pair<AnsiString, AnsiString>{"", mp3}));
  EXPECT_EQ(FileToText(text), "one\r\ntwo\r\n");
  // Both sounds now exist, which makes the choice between them visible.
  ASSERT_TRUE(platform::WriteWholeFile(wav, "w"));
  answer.reset();
  EXPECT_FALSE(EditGraphTextFile(text, dialog));
  EXPECT_EQ(asked.back().second, wav) << "the .wav before the .mp3";
  EXPECT_EQ(FileToText(text), "one\r\ntwo\r\n") << "cancelled: unchanged";
  answer = AnsiString("three");
  // Started from the sound, the text is found by its name. The sound passed on is the one given,
  // although a .wav is there too.
  ASSERT_TRUE(EditSoundTextFile(mp3, dialog));
  EXPECT_EQ(asked.back(), (std::pair<AnsiString, AnsiString>{"one\r\ntwo\r\n", mp3}));
  EXPECT_EQ(FileToText(text), "three\r\n");
}

}  // namespace
}  // namespace hlxk
