/*
 * Pins down how model paths (GBK bytes, backslashes, optional drive letter) turn into UTF-8
 * file-system paths and back, how names are split, joined and matched, and how look-ups on disk
 * ignore letter case. Tests that depend on the data folder run on a fixture that sets HLXK_HOME to
 * a folder below a fresh temporary one and puts the variable back afterwards. The name tests work
 * on strings alone and need no fixture. Expected results are mostly tables, so a new rule is
 * usually one more row.
 */
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>

using namespace hlxk;
using namespace hlxk::platform;

namespace {

// Points the data folder at a temporary folder for one test.
class DataFolderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    // The old value is copied into old_ because setenv may invalidate the pointer getenv returned.
    // hadOld_ keeps a variable that was set but empty apart from one that was not set.
    const char* old = std::getenv("HLXK_HOME");
    hadOld_ = old != nullptr;
    if (old) old_ = old;
    // Only a name so far: the folder appears when a test creates something in it. Being one level
    // below the temporary folder, it can have siblings such as "datax".
    data_ = tmp_.path().toStdString() + "/data";
    setenv("HLXK_HOME", data_.c_str(), 1);
  }
  void TearDown() override {
    if (hadOld_) setenv("HLXK_HOME", old_.c_str(), 1);
    else unsetenv("HLXK_HOME");
  }
  // Creates a file (and its folders) below the temporary folder.
  void Touch(const std::string& fsPath, const QByteArray& bytes = "x") {
    const QString p = QString::fromStdString(fsPath);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    // A failed ASSERT leaves only this helper; the calling test runs on and fails at its own
    // checks.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  QTemporaryDir tmp_;
  std::string data_;
  std::string old_;
  bool hadOld_ = false;
};

using ModelPaths = DataFolderFixture;

}  // namespace

// With a drive letter, whichever it is, a first folder hlxk in any letter case becomes the data
// folder; for other paths the drive is dropped and the rest hangs from the root. Without a drive
// only the separators change, so relative paths stay relative.
TEST_F(ModelPaths, DrivePathsMapIntoTheDataFolderOrTheRoot) {
  struct Case {
    std::string model;
    std::string fs;  // "<data>" stands for the data folder
  } cases[] = {
      {"D:\\hlxk\\我的资源\\a.png"_gbk, "<data>/我的资源/a.png"},
      {"c:/HLXK/temp/x.bmp", "<data>/temp/x.bmp"},
      {"E:\\HlXk", "<data>"},
      {"E:\\hlxk\\", "<data>/"},
      {"C:\\hlxk\\\\temp\\/pro", "<data>/temp/pro"},  // doubled separators
      {"E:\\clips\\a.mp4", "/clips/a.mp4"},
      {"E:\\hlxkx\\a", "/hlxkx/a"},  // only the folder hlxk itself
      {"E:", "/"},
      {"E:\\", "/"},
      {"\\home\\u\\a.hl", "/home/u/a.hl"},
      {"\\hlxk\\a", "/hlxk/a"},  // no drive: not the program folder
      {"sub\\dir/a.txt", "sub/dir/a.txt"},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::string want = c.fs;
    // "<data>" is six characters long, so "<data>/temp/x.bmp" becomes data_ followed by
    // "/temp/x.bmp".
    if (want.rfind("<data>", 0) == 0) want = data_ + want.substr(6);
    EXPECT_EQ(ModelToFsPath(c.model), want) << GbkToUtf8(c.model);
  }
}

TEST_F(ModelPaths, DisplayedPathsTakeThePlatformsForm) {
  EXPECT_EQ(DisplayPath("C:\\hlxk\\我的画.hl"_gbk), Utf8ToGbk(data_ + "/我的画.hl"));
  EXPECT_EQ(DisplayPath("\\home\\u\\我的画.hl"_gbk), "/home/u/我的画.hl"_gbk);
  // A trail byte 0x5C of a double-byte character is no separator.
  EXPECT_EQ(DisplayPath("\\home\\表\\a.hl"_gbk), "/home/表/a.hl"_gbk);
  EXPECT_EQ(DisplayPath(""), "");
}

TEST_F(ModelPaths, FsPathsComeBackBelowTheProgramFolder) {
  bool exact = false;
  // Several drive letters lead into the data folder, but the way back writes C: for it.
  EXPECT_EQ(FsToModelPath(data_ + "/我的资源/猫.png", &exact), "C:\\hlxk\\我的资源\\猫.png"_gbk);
  EXPECT_TRUE(exact);
  EXPECT_EQ(FsToModelPath(data_), "C:\\hlxk");
  EXPECT_EQ(FsToModelPath(data_ + "/"), "C:\\hlxk\\");
  // A sibling whose name merely starts like the data folder stays outside.
  std::string sibling = data_ + "x/a";
  // The file-system form is saved first, because the replace below turns sibling into the expected
  // model path: the same text with backslashes and no drive.
  const std::string fsSibling = sibling;
  std::replace(sibling.begin(), sibling.end(), '/', '\\');
  EXPECT_EQ(FsToModelPath(fsSibling), sibling);
  EXPECT_EQ(FsToModelPath("/home/u/a.hl"), "\\home\\u\\a.hl");
  EXPECT_EQ(FsToModelPath("rel/a.txt"), "rel\\a.txt");
}

TEST_F(ModelPaths, RoundTripsBothWays) {
  const std::string fsPaths[] = {
      data_ + "/temp/play/p_1.bmp",
      data_ + "/我的资源/宋体 文件.sc",
      "/tmp/动画/乗り物.hl",  // 乗 has the GBK trail byte 0x5C
      "relative/名字.txt",
  };
  for (const std::string& fs : fsPaths) {
    bool exact = false;
    const AnsiString model = FsToModelPath(fs, &exact);
    EXPECT_TRUE(exact) << fs;
    // A plain byte search is enough here: GBK trail bytes start at 0x40, so 0x2F is never half of
    // a character. The same search for a backslash could hit one.
    EXPECT_EQ(model.find('/'), std::string::npos) << fs;
    EXPECT_EQ(ModelToFsPath(model), fs);
  }
  // Only model paths already in the form FsToModelPath writes survive this direction unchanged;
  // "D:\\hlxk\\a" would come back with C:.
  const AnsiString models[] = {"C:\\hlxk\\backup\\a.hl", "\\opt\\素材\\b.png"_gbk};
  for (const AnsiString& m : models) EXPECT_EQ(FsToModelPath(ModelToFsPath(m)), m);
}

TEST_F(ModelPaths, CharactersOutsideGbkAreFlagged) {
  // Starts as true, so that the false below must have been written by the call. The four UTF-8
  // bytes of the emoji become a single "?".
  bool exact = true;
  const AnsiString model = FsToModelPath("/tmp/smile\xF0\x9F\x98\x80.png", &exact);
  EXPECT_FALSE(exact);
  EXPECT_EQ(model, "\\tmp\\smile?.png");
}

// In each row filePath and name joined give the path again. The folder form drops the closing
// separator except where it is the root itself ("C:\\", "\\"). The extension runs from the last
// dot of the name, dot included, so "a.b\\c" has none and ".hidden" is all extension.
TEST(PathNames, SplitTable) {
  const AnsiString cheng = "乗"_gbk;  // bytes 81 5C
  // The trail-byte rows below prove something only if this character really ends in the
  // backslash's byte.
  ASSERT_EQ(cheng, std::string("\x81\x5C"));
  struct Case {
    AnsiString path, filePath, dir, name, ext;
  } cases[] = {
      {"C:\\a\\b.txt", "C:\\a\\", "C:\\a", "b.txt", ".txt"},
      {"C:\\b.txt", "C:\\", "C:\\", "b.txt", ".txt"},
      {"C:b.txt", "C:", "C:", "b.txt", ".txt"},
      {"\\b.txt", "\\", "\\", "b.txt", ".txt"},
      {"b.txt", "", "", "b.txt", ".txt"},
      {"a.b\\c", "a.b\\", "a.b", "c", ""},
      {"dir/sub\\x.tar.gz", "dir/sub\\", "dir/sub", "x.tar.gz", ".gz"},
      {"C:\\a\\", "C:\\a\\", "C:\\a", "", ""},
      {"x.", "", "", "x.", "."},
      {".hidden", "", "", ".hidden", ".hidden"},
      {"", "", "", "", ""},
      // A double-byte character ending in 0x5C is no separator.
      {"D:\\" + cheng + "\\" + cheng + ".png", "D:\\" + cheng + "\\", "D:\\" + cheng,
       cheng + ".png", ".png"},
      {"a" + cheng + "b", "", "", "a" + cheng + "b", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(GbkToUtf8(c.path));
    EXPECT_EQ(ExtractFilePath(c.path), c.filePath);
    EXPECT_EQ(ExtractFileDir(c.path), c.dir);
    EXPECT_EQ(ExtractFileName(c.path), c.name);
    EXPECT_EQ(ExtractFileExt(c.path), c.ext);
  }
}

TEST(PathNames, JoinAndChangeExtension) {
  const AnsiString cheng = "乗"_gbk;
  // One separator stands between the parts: one already ending the folder is kept as it is, even
  // "/", and the name's leading one is then dropped. An empty folder adds none, while an empty
  // name still leaves "dir\\".
  struct Join {
    AnsiString dir, name, want;
  } joins[] = {
      {"C:\\hlxk", "temp", "C:\\hlxk\\temp"},
      {"C:\\hlxk\\", "temp", "C:\\hlxk\\temp"},
      {"C:\\hlxk/", "\\temp", "C:\\hlxk/temp"},
      {"C:", "a", "C:\\a"},
      {"", "a.txt", "a.txt"},
      {"dir", "", "dir\\"},
      {cheng, "a", cheng + "\\a"},  // the trail byte 0x5C ends no folder
  };
  for (const Join& j : joins) EXPECT_EQ(JoinPath(j.dir, j.name), j.want) << GbkToUtf8(j.want);

  // Only the part from the name's last dot is replaced: "story.tar.gz" with an empty extension
  // leaves "story.tar". A dot in a folder name does not count.
  struct Change {
    AnsiString path, ext, want;
  } changes[] = {
      {"a\\story.hl", ".hlt", "a\\story.hlt"},
      {"a\\story", ".hl", "a\\story.hl"},
      {"a.b\\story", ".hl", "a.b\\story.hl"},
      {"a\\story.tar.gz", "", "a\\story.tar"},
      {"x.", ".png", "x.png"},
  };
  for (const Change& c : changes) EXPECT_EQ(ChangeFileExt(c.path, c.ext), c.want);
}

// The mask must cover the whole name, in any letter case. A closing ".*" also accepts a name with
// no dot, so "a.*" takes "a" but not "ab", and an empty mask takes everything.
TEST(PathNames, FileMasks) {
  struct Case {
    const char* mask;
    const char* name;
    bool match;
  } cases[] = {
      {"*.*", "noext", true},        {"*", ".hidden", true},
      {"*.png", "A.PNG", true},      {"*.png", "a.png.bak", false},
      {"p_?.bmp", "p_1.bmp", true},  {"p_?.bmp", "p_12.bmp", false},
      {"a*b*c", "aXXbYYc", true},    {"a*b*c", "aXXbYY", false},
      {"a.*", "a", true},            {"a.*", "a.txt", true},
      {"a.*", "ab", false},          {"", "x", true},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchesFileMask(c.mask, c.name), c.match) << c.mask << " " << c.name;
  // "?" stands for one whole double-byte character.
  EXPECT_TRUE(MatchesFileMask("?.sc", "猫.sc"_gbk));
  EXPECT_TRUE(MatchesFileMask("*猫*"_gbk, "小猫咪"_gbk));
}

using DiskPaths = DataFolderFixture;

TEST_F(DiskPaths, FindFileNoCaseFindsTheSpellingOnDisk) {
  const std::string dir = tmp_.path().toStdString();
  Touch(dir + "/Photo.PNG");
  Touch(dir + "/我的Doc.txt");
  QDir().mkpath(QString::fromStdString(dir + "/SubDir"));

  EXPECT_EQ(FindFileNoCase(dir, "Photo.PNG"), "Photo.PNG");
  EXPECT_EQ(FindFileNoCase(dir, "photo.png"), "Photo.PNG");
  EXPECT_EQ(FindFileNoCase(dir, "我的doc.TXT"), "我的Doc.txt");
  EXPECT_EQ(FindFileNoCase(dir, "subdir"), "SubDir");
  // The whole name must match, not a beginning of it. Nothing found, an empty name and a missing
  // folder all give an empty string.
  EXPECT_EQ(FindFileNoCase(dir, "photo.pn"), "");
  EXPECT_EQ(FindFileNoCase(dir, ""), "");
  EXPECT_EQ(FindFileNoCase(dir + "/missing", "a"), "");
}

TEST_F(DiskPaths, ExactSpellingWinsOverOtherCases) {
  const std::string dir = tmp_.path().toStdString();
  // These are three files only on a file system that tells letter case apart; elsewhere they would
  // be one.
  Touch(dir + "/ABC");
  Touch(dir + "/abc");
  Touch(dir + "/Abc");
  EXPECT_EQ(FindFileNoCase(dir, "abc"), "abc");
  EXPECT_EQ(FindFileNoCase(dir, "aBC"), "ABC");  // the first in byte order
}

TEST_F(DiskPaths, ModelPathTestsIgnoreLetterCase) {
  Touch(data_ + "/Temp/Play/P_1.bmp");
  EXPECT_TRUE(FileExists("C:\\hlxk\\temp\\play\\p_1.BMP"));
  EXPECT_FALSE(DirectoryExists("C:\\hlxk\\temp\\play\\p_1.BMP"));
  EXPECT_TRUE(DirectoryExists("d:\\HLXK\\TEMP\\play"));
  EXPECT_FALSE(FileExists("C:\\hlxk\\temp"));
  EXPECT_FALSE(FileExists("C:\\hlxk\\temp\\play\\p_2.bmp"));
  EXPECT_FALSE(FileExists(""));
  // Each part found on disk takes its spelling there (TEMP becomes Temp); from the first missing
  // part on, the text is kept as given, so a path for a new file can be resolved too.
  EXPECT_EQ(ResolveFsPath("C:\\hlxk\\TEMP\\play\\new\\x.txt"), data_ + "/Temp/Play/new/x.txt");
}

TEST_F(DiskPaths, ForceDirectoriesReusesFoldersOfAnotherCase) {
  QDir().mkpath(QString::fromStdString(data_ + "/Backup"));
  EXPECT_TRUE(ForceDirectories("C:\\hlxk\\backup\\2024\\我的"_gbk));
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(data_ + "/Backup/2024/我的")));
  // Were the existing Backup not reused, a second folder differing only in case would stand beside
  // it.
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(data_ + "/backup")));
  EXPECT_FALSE(ForceDirectories(""));
  // A file in the way cannot become a folder.
  Touch(data_ + "/plain");
  EXPECT_FALSE(ForceDirectories("C:\\hlxk\\plain\\sub"));
}

TEST_F(DiskPaths, ListFolderMatchesMasksAndReportsEntries) {
  Touch(data_ + "/list/b.png", "12345");
  Touch(data_ + "/list/A.PNG");
  Touch(data_ + "/list/.hidden.png");
  Touch(data_ + "/list/猫.txt");
  QDir().mkpath(QString::fromStdString(data_ + "/list/sub.png"));

  const auto pngs = ListFolder("C:\\hlxk\\LIST", "*.png");
  // The mask holds for folders as well as files, so sub.png counts. The order is by bytes: "."
  // (0x2E), "A" (0x41), "b" (0x62), "s" (0x73).
  ASSERT_EQ(pngs.size(), 4u);
  EXPECT_EQ(pngs[0].name, ".hidden.png");
  EXPECT_TRUE(pngs[0].hidden);
  EXPECT_EQ(pngs[1].name, "A.PNG");
  EXPECT_EQ(pngs[2].name, "b.png");
  EXPECT_EQ(pngs[2].size, 5u);
  EXPECT_FALSE(pngs[2].isFolder);
  EXPECT_EQ(pngs[3].name, "sub.png");
  EXPECT_TRUE(pngs[3].isFolder);

  const auto all = ListFolder("C:\\hlxk\\list");
  EXPECT_EQ(all.size(), 5u);
  EXPECT_EQ(all.back().name, "猫.txt"_gbk);
  EXPECT_TRUE(ListFolder("C:\\hlxk\\nothing").empty());
}

// A name GBK cannot hold has no model name leading back to it: lists leave it
// out, and only whole-tree work asks for it (to refuse the tree).
TEST_F(DiskPaths, ListFolderLeavesOutNamesGbkCannotHold) {
  Touch(data_ + "/odd/\xF0\x9F\x98\x80.png");  // an emoji
  QDir().mkpath(QString::fromStdString(data_ + "/odd/\xEA\xB0\x80"));  // a Hangul syllable
  Touch(data_ + "/odd/猫.png");

  const auto shown = ListFolder("C:\\hlxk\\odd", "*");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].name, "猫.png"_gbk);

  // The file-system names begin with the bytes E7 (猫), EA (the syllable) and F0 (the emoji), which
  // gives the order checked below. The inexact names carry "?" and nameExact false, so they must
  // not be used to reach the file.
  const auto all = ListFolder("C:\\hlxk\\odd", "*", UnusableNames::listed);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_TRUE(all[0].nameExact);  // byte order of the file-system names
  EXPECT_EQ(all[1].name, "?");
  EXPECT_TRUE(all[1].isFolder);
  EXPECT_FALSE(all[1].nameExact);
  EXPECT_EQ(all[2].name, "?.png");
  EXPECT_FALSE(all[2].nameExact);
}
