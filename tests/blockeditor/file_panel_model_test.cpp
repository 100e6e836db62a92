// The workspace file panel's rows on a temporary folder: listing and the
// pseudo rows of an empty folder, multi-selection, type-ahead and kind
// filters, sorting by time, flags, favourites and recent folders.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <QDir>
#include <QFile>
#include <vector>

#include "blockeditor/file_panel_model.h"
#include "blocklang/block_program_file.h"
#include "editor/scoped_data_folder.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Copies the list into plain strings, so that one comparison checks count, order and text together
// and a failure prints both lists in full.
std::vector<std::string> Texts(const TStringList& l) { return {l.begin(), l.end()}; }

// Rows are checked as text: a number, an equals sign and a name. Here 0 marks a folder or the
// parent row, 1 a file, and 100 and 200 the command rows of an empty folder.
class FilePanelModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so no test touches files when the
    // temporary data folder could not be made.
    ASSERT_TRUE(home.Valid());
    panel.ProgramFolder = platform::ProgramFolderModelPath();
    // The listed folder lies below ProgramFolder, so the listings are those of a folder holding
    // just what the test put there.
    root = platform::ProgramFolderModelPath() + "\\work";
    platform::ForceDirectories(root);
  }
  AnsiString Path(std::string_view name) const { return root + "\\" + AnsiString(name); }
  // Makes the parent folders first, so writing "sub\\x.txt" is also how the tests create the
  // folder sub. The ASSERT leaves just this helper: after a failed write the test is marked failed
  // but runs on.
  void Write(std::string_view name, std::string_view text = "x") {
    platform::ForceDirectories(platform::ExtractFileDir(Path(name)));
    ASSERT_TRUE(platform::WriteWholeFile(Path(name), text).ok);
  }
  // Sets the entry's modification time back from now, so a larger number means older. The entry
  // must exist already, because last_write_time throws for a missing path.
  void Age(std::string_view name, int secondsAgo) {
    const std::filesystem::path p = platform::ModelToQPath(Path(name)).toStdString();
    std::filesystem::last_write_time(p, std::filesystem::file_time_type::clock::now() -
                                            std::chrono::seconds(secondsAgo));
  }
  // Declared first, so the data folder is set up before the panel is built and outlives it.
  testing_support::ScopedDataFolder home;
  TFilePanelModel panel;
  AnsiString root;
};

TEST_F(FilePanelModelTest, RowsOfEmptyAndFilledFolders) {
  panel.SetCurrentFolder(root);
  // An empty folder shows its parent row and the two command rows. As soon as it holds entries,
  // the command rows are gone, as the next listing shows.
  EXPECT_EQ(Texts(panel.Rows), (std::vector<std::string>{"0=..", "100=新建"_gbk, "200=扫二维码上传素材"_gbk}));

  Write("b.G");
  Write("A.mp4");
  Write("sub\\x.txt");
  // The line gives b.G the flag 1. The flag file itself stays out of the listing, and FlagOf finds
  // the entry in another case.
  Write(kFlagFileName, "1=b.G\r\n");
  panel.FillFileList("1", "c:\\elsewhere\\b.g");
  EXPECT_EQ(Texts(panel.Rows), (std::vector<std::string>{"0=..", "0=sub", "1=A.mp4", "1=b.G"}));
  EXPECT_EQ(panel.SelectedFileName(), "b.G") << "picked by its file name, case ignored";
  EXPECT_EQ(panel.FlagOf("B.g"), 1);
  // Four rows are listed, so the last index is 3 and 99 is brought back to it.
  panel.FillFileList({}, {}, 99);
  EXPECT_EQ(panel.Selected, 3) << "an index past the end selects the last row";

  // A folder that cannot be read lists nothing at all; a drive root has no
  // parent row and no way up.
  panel.SetCurrentFolder(Path("gone"));
  // The folder was never created; not even the parent row appears, unlike in an empty folder.
  EXPECT_TRUE(panel.Rows.Empty());
  panel.CurrentFolder = "C:";
  EXPECT_FALSE(panel.GoUp());
}

// Notes the folder the panel last published.
class TNotedFolder : public TCurrentFolderObserver {
 public:
  void CurrentFolderChanged(const AnsiString& f) override { folder = f; }
  AnsiString folder;
};

// A folder sub and a package sub.gpk stand side by side, so the second argument has to decide
// which of the two gets selected: false takes the folder, true the package.
TEST_F(FilePanelModelTest, GoingUpSelectsTheFolderJustLeft) {
  Write("sub\\x.txt");
  Write("sub.gpk");
  panel.SetCurrentFolder(Path("sub"));
  TNotedFolder noted;
  // Attached after the panel entered sub, so the noted folder can come just from the step up.
  panel.SetFolderObserver(&noted);
  const AnsiString& published = noted.folder;
  ASSERT_TRUE(panel.GoUpAndSelect(panel.CurrentFolder, false));
  EXPECT_EQ(panel.CurrentFolder, root);
  EXPECT_EQ(published, root);
  EXPECT_EQ(panel.SelectedRow(), "0=sub");
  // The panel already shows root here, and the selection still lands on a row of root: the step
  // goes by the path passed in.
  ASSERT_TRUE(panel.GoUpAndSelect(Path("sub"), true));
  EXPECT_EQ(panel.SelectedRow(), "1=sub.gpk");
}

// PressRow takes the row, then Ctrl, then Shift. It works on row numbers alone: no folder is
// listed in this test, and MultiSel holds the numbers as text.
TEST_F(FilePanelModelTest, CtrlAndShiftPressesBuildTheMultiSelection) {
  const struct {
    const char* what;
    std::vector<int> before;
    int clicked;
    std::vector<std::string> after;
  } cases[] = {
      {"shift below extends downwards", {2, 3}, 5, {"2", "3", "4", "5"}},
      {"shift above keeps the largest", {2, 4}, 0, {"0", "1", "2", "3", "4"}},
      {"shift between runs to the largest", {1, 5}, 3, {"3", "4", "5"}},
      {"shift on nothing takes the row", {}, 4, {"4"}},
  };
  // Shift below the largest chosen row gives the run from the smallest to the clicked one: 2 and
  // 3, then 5, make 2 to 5. Otherwise the run goes from the clicked row to the largest, so 1 and
  // 5, then 3, make 3 to 5 and drop row 1.
  for (const auto& c : cases) {
    // The cases share one panel; rows left from the case before would join the Ctrl presses of the
    // next.
    panel.MultiSel.Clear();
    for (int i : c.before) panel.PressRow(i, true, false);
    panel.PressRow(c.clicked, false, true);
    EXPECT_EQ(Texts(panel.MultiSel), c.after) << c.what;
  }
  // A plain press throws away the earlier choice, here row 4 of the last case, and leaves the
  // pressed row alone.
  panel.PressRow(2, false, false);
  EXPECT_EQ(Texts(panel.MultiSel), (std::vector<std::string>{"2"}));
  EXPECT_EQ(panel.Selected, 2);
}

TEST_F(FilePanelModelTest, TypingAndKindFiltersNarrowTheRows) {
  for (const AnsiString& name : {AnsiString("cab.g"), AnsiString("xAB.txt"), AnsiString("other.png"), "小猫.mp4"_gbk,
                                 AnsiString("clip.AVI"), AnsiString("sub\\x")})
    Write(name);
  panel.SetCurrentFolder(root);
  panel.TypeKey('a');
  // Typed keys add up to "ab", which is looked for anywhere in the name with case ignored. The
  // parent row stays whatever is typed.
  panel.TypeKey('b');
  EXPECT_EQ(Texts(panel.Rows), (std::vector<std::string>{"0=..", "1=cab.g", "1=xAB.txt"}));
  // Key 8 is Backspace. It drops the whole typed text, not one letter: a remaining "a" would still
  // hide other.png and sub.
  panel.TypeKey(8);
  EXPECT_EQ(panel.Rows.Count(), panel.AllRows.Count());
  panel.FilterRowsByTyping("xm");  // pinyin initials of 小猫
  EXPECT_EQ(Texts(panel.Rows), (std::vector<std::string>{"0=..", "1=小猫.mp4"_gbk}));

  using K = TFilePanelModel::TKindFilter;
  panel.FilterRowsByKind(K::Video);
  EXPECT_EQ(Texts(panel.Rows), (std::vector<std::string>{"1=clip.AVI", "1=小猫.mp4"_gbk})) << "no parent, no folders";
  panel.FilterRowsByKind(K::SameAsSelected);
  EXPECT_EQ(panel.Rows.Count(), 2) << "nothing happens without a selection";
  // The video filter has taken other.png out of Rows, so the full list is put back before FindRow
  // can find it.
  panel.Rows = panel.AllRows;
  panel.Selected = panel.FindRow("1=other.png");
  panel.FilterRowsByKind(K::SameAsSelected);
  EXPECT_EQ(Texts(panel.Rows), (std::vector<std::string>{"1=other.png"}));
  // Key 27 is Escape. It ends a kind filter as well as a typed one and clears the selection.
  panel.TypeKey(27);
  EXPECT_EQ(panel.Selected, -1);
  EXPECT_EQ(panel.Rows.Count(), panel.AllRows.Count());
}

TEST_F(FilePanelModelTest, SortingByTimePutsFoldersNewestFirstBeforeFiles) {
  Write("old\\x");
  Write("new\\x");
  Write("a.txt");
  Write("b.txt");
  // Ages are set after all writing, because adding a file to a folder renews the folder's own
  // time.
  Age("old", 5000);
  Age("new", 10);
  Age("a.txt", 1);
  Age("b.txt", 100);
  panel.SetCurrentFolder(root);
  panel.SortRowsByTime();
  // Kind comes before time: a.txt is the newest entry at one second, yet it stands after the
  // folder aged 5000 seconds.
  EXPECT_EQ(Texts(panel.Rows), (std::vector<std::string>{"0=..", "0=new", "0=old", "1=a.txt", "1=b.txt"}));
  // Sorted is false while the rows stand in time order; filling the list again restores the usual
  // order and sets it.
  EXPECT_FALSE(panel.Sorted);
  panel.FillFileList();
  EXPECT_TRUE(panel.Sorted);
}

// Only files and folders take flags: the parent row and the command rows
// of an empty folder are no files.
TEST_F(FilePanelModelTest, OnlyFileAndFolderRowsTakeFlags) {
  const AnsiString flagFile = Path(kFlagFileName);
  panel.SetCurrentFolder(root);
  for (const AnsiString& row : {AnsiString("0=.."), "100=新建"_gbk, "200=扫二维码上传素材"_gbk}) {
    SCOPED_TRACE(platform::GbkToUtf8(row));
    panel.Selected = panel.FindRow(row);
    // Without this stop a row that was not found would leave Selected at -1, and the checks below
    // would pass without having tested the row.
    ASSERT_GE(panel.Selected, 0);
    EXPECT_EQ(panel.SelectedEntryName(), "");
    EXPECT_FALSE(panel.FlagSelected(1));
    EXPECT_TRUE(panel.FlagList.Empty());
    EXPECT_FALSE(platform::FileExists(flagFile)) << "nothing written";
  }
  Write("a.g");
  Write("sub\\x.txt");
  panel.FillFileList();
  for (const char* row : {"1=a.g", "0=sub"}) {
    panel.Selected = panel.FindRow(row);
    EXPECT_TRUE(panel.FlagSelected(3)) << row;
  }
  // Filling the list reads the flag file anew, so the flags checked next have gone to disk and
  // back.
  panel.FillFileList();
  EXPECT_EQ(panel.FlagOf("a.g"), 3) << "read back from the flag file";
  EXPECT_EQ(panel.FlagOf("sub"), 3);
}

TEST_F(FilePanelModelTest, FlagsFollowRenamesAndDeletions) {
  Write("a.g");
  Write("b.g");
  panel.SetCurrentFolder(root);
  panel.SetFlag("a.g", 2, true);
  panel.SetFlag("b.g", 3, true);
  // A second flag for the same name replaces the first. The final list confirms it, holding a
  // single entry for this file.
  panel.SetFlag("a.g", 4, true);
  panel.FillFileList();
  EXPECT_EQ(panel.FlagOf("a.g"), 4);
  EXPECT_EQ(panel.FindRow("1=" + AnsiString(kFlagFileName)), -1) << "the flag file is not listed";
  // Just the flag entry moves to the new name; the file a.g stays on disk and no c.g exists. The
  // entry survives the next listing all the same, so flags are not matched against the files
  // present.
  panel.RenameFlag("a.g", "c.g");
  panel.FillFileList();
  EXPECT_EQ(panel.FlagOf("a.g"), 0);
  EXPECT_EQ(panel.FlagOf("c.g"), 4);
  TStringList gone;
  gone.Add("b.g");
  panel.RemoveFlags(gone);
  panel.FillFileList();
  EXPECT_EQ(Texts(panel.FlagList), (std::vector<std::string>{"4=c.g"}));
}

TEST_F(FilePanelModelTest, FavouritesAndRecentFoldersStayBounded) {
  for (int i = 0; i < 35; ++i) {
    panel.CurrentFolder = "C:\\f" + std::to_string(i);
    panel.StoreFavourite(true);
  }
  TStringList fav = panel.Favourites();
  // Of 35 stored folders 31 remain, the newest at the end: the list may hold one more than 30
  // right after an addition.
  EXPECT_EQ(fav.Count(), 31);
  EXPECT_EQ(fav[30], "C:\\f34");
  panel.CurrentFolder = "C:\\not-stored";
  panel.StoreFavourite(false);
  EXPECT_EQ(panel.Favourites().Count(), 30) << "trimmed to 30 when nothing is removed";

  std::vector<AnsiString> folders;
  for (int i = 0; i < 31; ++i) {
    folders.push_back(Path("r" + std::to_string(i)));
    platform::ForceDirectories(folders.back());
    NoteRecentFolder(panel.ProgramFolder, folders.back());
  }
  // Noting a known folder again moves it to the top and adds no second entry.
  NoteRecentFolder(panel.ProgramFolder, folders[5]);
  panel.CurrentFolder = folders[30];
  const TStringList menu = panel.RecentFoldersForMenu();
  // 31 different folders were noted and 30 are kept, so folder 0 is gone. Folder 30 is the current
  // one and is left out, which gives 29 entries from folder 5 down to folder 1.
  ASSERT_EQ(menu.Count(), 29) << "30 kept, the current folder not offered";
  EXPECT_EQ(menu[0], folders[5]) << "noted again: newest";
  EXPECT_EQ(menu[menu.Count() - 1], folders[1]) << "the 31st dropped the oldest";
}

TEST_F(FilePanelModelTest, FavouriteMenusListTheTemporaryFolderFirstAndTheOldestFavouriteLast) {
  TStringList folders;
  // The list is filled beforehand to show that a call returning false still empties it.
  folders.Add("stale");
  EXPECT_FALSE(panel.FavouriteMenuFolders(true, "C:\\cache", "C:\\temp", folders)) << "no favourites file";
  EXPECT_TRUE(folders.Empty());

  panel.CurrentFolder = "C:\\old";
  panel.StoreFavourite(true);
  panel.CurrentFolder = "C:\\new";
  panel.StoreFavourite(true);
  ASSERT_TRUE(panel.FavouriteMenuFolders(false, "C:\\cache", "C:\\temp", folders));
  using V = std::vector<AnsiString>;
  EXPECT_EQ(V(folders.begin(), folders.end()), (V{"C:\\temp", "C:\\new", "C:\\old"}));
  ASSERT_TRUE(panel.FavouriteMenuFolders(true, "C:\\cache", "C:\\temp", folders));
  EXPECT_EQ(V(folders.begin(), folders.end()),
            (V{"C:\\temp", "C:\\cache", panel.ProgramFolder + "\\系统素材"_gbk, "C:\\new", "C:\\old"}))
      << "developer folders between the temporary folder and the favourites";
  // With an empty cache path four entries are left: the temporary folder, the material folder and
  // the two favourites.
  ASSERT_TRUE(panel.FavouriteMenuFolders(true, "", "C:\\temp", folders));
  EXPECT_EQ(folders.Count(), 4) << "an empty entry is skipped";
}

TEST_F(FilePanelModelTest, WorkPathIsReadAndWrittenAsOneLine) {
  panel.ReadWorkPath();
  EXPECT_TRUE(panel.WorkPath.empty());
  EXPECT_FALSE(panel.WriteWorkPath()) << "nothing written while empty";
  panel.WorkPath = "C:\\proj";
  ASSERT_TRUE(panel.WriteWorkPath());
  // A second model on the same ProgramFolder shares no memory with the first, so the path it reads
  // must come from the file.
  TFilePanelModel other;
  other.ProgramFolder = panel.ProgramFolder;
  other.ReadWorkPath();
  EXPECT_EQ(other.WorkPath, "C:\\proj");
  // Without a base folder the data folder stands in, whatever drive the
  // panel shows: a drive's root is never a project's base.
  other.WorkPath.clear();
  other.CurrentFolder = "D:\\x";
  EXPECT_EQ(other.WorkPathOrDrive(), panel.ProgramFolder);
}

TEST(FilePanelRowIcon, ByKindAndExtension) {
  // The number decides first and the extension counts just for files. Case is ignored, as a.G and
  // v.AVI show, and a file without an extension gets an icon of its own, 119.
  const std::pair<const char*, int> cases[] = {{"0=..", 138}, {"0=sub", 117}, {"100=x", 139}, {"200=x", 154},
                                              {"1=a.G", 118},  {"1=v.AVI", 16}, {"1=p.jpeg", 6}, {"1=t.hlt", 133},
                                              {"1=noext", 119}};
  for (const auto& [row, icon] : cases) EXPECT_EQ(TFilePanelModel::RowIcon(row), icon) << row;
}

}  // namespace
}  // namespace hlxk
