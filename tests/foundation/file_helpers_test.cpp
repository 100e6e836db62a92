/*
 * Exercises the file, resource, time stamp, network address, waiting and debug log helpers on a
 * real file system and on fakes. TempFolder gives each test that uses it a temporary folder of its
 * own and points HLXK_HOME into it; FileSearch, DeleteTree, WholeFile, BuiltIn and DebugSwitch are
 * that same fixture under other suite names. Tests prepare files through the file-system paths
 * made by Fs, then hand the helpers the matching path from Model. Conversions that need no disk
 * run as plain tests over case tables. The waiting test runs on a fake clock that moves when the
 * fake user interface is pumped.
 */
#include "foundation/file_helpers.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdlib>

#include "foundation/program_switches.h"
#include "platform/paths.h"
#include "support/fake_clock.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"

// The silence track is the one built-in resource the core has so far.
static void InitBuiltInResources() { Q_INIT_RESOURCE(ffmpeg_silence); }

using namespace hlxk;

namespace {

// A temporary folder that is also the data folder's parent: HLXK_HOME points
// at <tmp>/data for the test.
class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    // The old value is kept so that TearDown can put it back. It is copied into a string before
    // setenv runs, because setenv may invalidate the pointer that getenv returned.
    const char* old = std::getenv("HLXK_HOME");
    // Tells a variable that was not set from one set to an empty text; the first must be unset
    // again, not set to "".
    hadOld_ = old != nullptr;
    if (old) old_ = old;
    data_ = Fs("data");
    QDir().mkpath(QString::fromStdString(data_));
    setenv("HLXK_HOME", data_.c_str(), 1);
  }
  void TearDown() override {
    if (hadOld_) setenv("HLXK_HOME", old_.c_str(), 1);
    else unsetenv("HLXK_HOME");
  }

  // Joins with a forward slash and checks nothing, so rel must be relative. An empty rel gives the
  // temporary folder itself with a slash at its end.
  std::string Fs(const std::string& rel) const { return tmp_.path().toStdString() + "/" + rel; }
  // The model path of a file-system path below the temporary folder.
  AnsiString Model(const std::string& rel) const { return platform::FsToModelPath(Fs(rel)); }

  // Makes missing parent folders and replaces the content of an existing file, so loops may call
  // it again for the same name. A failed open ends Touch but not the test that called it.
  void Touch(const std::string& rel, const QByteArray& bytes = "x") const {
    const QString p = QString::fromStdString(Fs(rel));
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  void MakeDir(const std::string& rel) const { QDir().mkpath(QString::fromStdString(Fs(rel))); }
  // lstat looks at the name itself, so a link counts as existing even when its target is gone.
  bool Exists(const std::string& rel) const {
    struct stat st {};
    return ::lstat(Fs(rel).c_str(), &st) == 0;
  }

  // Deletes the folder and its content when the fixture is destroyed, which is after TearDown.
  QTemporaryDir tmp_;
  std::string data_;
  std::string old_;
  bool hadOld_ = false;
};

// Root is not held back by permission bits, so tests that rely on a refused open or delete skip
// themselves.
bool RunningAsRoot() { return ::geteuid() == 0; }

}  // namespace

// --- names -------------------------------------------------------------------

TEST(FileNames, StripTrailingBackslashRemovesOneSeparator) {
  // In a double-byte character the second byte can be 0x5C, the same value as a backslash. The
  // text 81 5C at the end must stay whole, while 81 5C 5C loses its last byte only, so the helper
  // has to walk the characters from the front instead of looking at the last byte.
  struct Case {
    std::string in, out;
  } cases[] = {
      {"C:\\a\\", "C:\\a"},
      {"C:\\a", "C:\\a"},
      {"C:\\a\\\\", "C:\\a\\"},  // only one
      {"\\", ""},
      {"", ""},
      {"C:\\\x81\x5c", "C:\\\x81\x5c"},          // the second byte of a character
      {"C:\\\x81\x5c\\", "C:\\\x81\x5c"},
  };
  for (const Case& c : cases) EXPECT_EQ(StripTrailingBackslash(c.in), c.out) << c.in;
}

TEST(FileNames, ExtensionTests) {
  // The extension is the part after the last dot of the last path part, compared whole and without
  // regard to case. So "png" has none, ".pngx" is no match, and in "dir.png\file" the dot belongs
  // to the folder.
  struct Case {
    std::string name;
    bool picture, project;
  } cases[] = {
      {"x.JPG", true, false},   {"a.b.png", true, false},   {"png", false, false},
      {"c.jpeg", true, false},  {"d.Gif", true, false},     {"e.bmp", true, false},
      {"f.pngx", false, false}, {"story.HL", false, true},  {"walk.gsc", false, false},
      {"dir.png\\file", false, false}, {"x.", false, false}, {"", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsPictureFileName(c.name), c.picture) << c.name;
    EXPECT_EQ(IsProjectFileName(c.name), c.project) << c.name;
  }
}

// --- searches ------------------------------------------------------------------

using FileSearch = TempFolder;

TEST_F(FileSearch, OnlyPlainFilesMatch) {
  Touch("f/b.PNG");
  Touch("f/a.png");
  Touch("f/.hidden.png");
  Touch("f/note.txt");
  MakeDir("f/folder.png");
  // A pipe has a matching name but is no regular file. Opening it for reading would block, so a
  // search has to judge it by its type.
  ASSERT_EQ(::mkfifo(Fs("f/pipe.png").c_str(), 0600), 0);
  // The target of a relative link is resolved from the folder of the link, here f, not from the
  // working folder.
  ASSERT_EQ(::symlink("a.png", Fs("f/link.png").c_str()), 0);        // a link to a file counts
  ASSERT_EQ(::symlink("folder.png", Fs("f/dirlink.png").c_str()), 0);  // a link to a folder not

  const AnsiString folder = Model("f");
  // The mask ignores case, which brings in b.PNG. The hidden file, the folder, the pipe and the
  // link to the folder are left out.
  EXPECT_EQ(CountFiles(folder, "*.png"), 3);  // a.png, b.PNG, link.png
  EXPECT_EQ(CountFiles(folder + "\\", "*.png"), 3);
  // The three pictures and note.txt; .hidden.png does not count here either.
  EXPECT_EQ(CountFiles(folder, "*.*"), 4);
  // b.PNG was created first, so the answer does not follow the order of creation.
  EXPECT_EQ(FirstFileMatch(folder, "*.png"), "a.png");
  EXPECT_EQ(FirstFileMatch(folder, "B*"), "b.PNG");
  EXPECT_EQ(FirstFileMatch(folder, "*.gif"), "");
  EXPECT_EQ(CountFiles(folder, "*.gif"), 0);
  // An empty mask matches nothing; it does not stand for all files.
  EXPECT_EQ(CountFiles(folder, ""), 0);
  // A missing folder gives the same answers as an empty one, 0 and "", and no error.
  EXPECT_EQ(CountFiles(Model("missing"), "*"), 0);
  EXPECT_EQ(FirstFileMatch(Model("missing"), "*"), "");
}

TEST_F(FileSearch, MaskMayNameASubFolder) {
  Touch("f/sub/x.jpg");
  // The answer is the bare name without "sub\", so a caller has to add the folder part of the mask
  // itself to open the file.
  EXPECT_EQ(FirstFileMatch(Model("f"), "sub\\*.jpg"), "x.jpg");
  EXPECT_EQ(CountFiles(Model("f"), "sub\\*.jpg"), 1);
}

// --- deleting folder trees -------------------------------------------------------

using DeleteTree = TempFolder;

TEST_F(DeleteTree, FlagOffKeepsTheEmptiedFoldersFlagOnRemovesThem) {
  // The first round leaves the empty folders t, t/sub and t/sub/deeper behind; the second fills
  // them again and removes them too.
  for (const bool remove : {false, true}) {
    SCOPED_TRACE(remove);
    Touch("t/a.txt", "12345");
    Touch("t/.hidden", "12");
    Touch("t/sub/b.txt", "123");
    Touch("t/sub/deeper/c.bin", "1234567890");
    // On POSIX the right to delete a file comes from its folder, so mode 0444 on the file itself
    // does not stop it.
    ASSERT_EQ(::chmod(Fs("t/sub/b.txt").c_str(), 0444), 0);  // read-only is deleted too

    EXPECT_TRUE(DeleteFolderTree(Model("t"), remove));
    EXPECT_FALSE(Exists("t/a.txt"));
    EXPECT_FALSE(Exists("t/.hidden"));
    EXPECT_FALSE(Exists("t/sub/b.txt"));
    EXPECT_FALSE(Exists("t/sub/deeper/c.bin"));
    // The inner folder and the top folder follow the flag alike: with false the whole skeleton of
    // folders stays.
    EXPECT_EQ(Exists("t/sub/deeper"), !remove);
    EXPECT_EQ(Exists("t"), !remove);
  }
}

TEST_F(DeleteTree, LinksAreRemovedButNeverFollowed) {
  Touch("outside/keep.txt", "keep");
  Touch("outside/deep/keep2.txt");
  Touch("t/own.txt");
  // One link leads to a folder and one to a file, both by absolute path. A walk that used stat
  // instead of lstat would take dirlink for a plain subfolder and empty the folder outside.
  ASSERT_EQ(::symlink(Fs("outside").c_str(), Fs("t/dirlink").c_str()), 0);
  ASSERT_EQ(::symlink(Fs("outside/keep.txt").c_str(), Fs("t/filelink").c_str()), 0);
  Touch("t/sub/x");
  // From t/sub the relative target leads up two levels to the same outside folder, so the rule is
  // tried one level deeper as well.
  ASSERT_EQ(::symlink("../../outside", Fs("t/sub/up").c_str()), 0);

  EXPECT_TRUE(DeleteFolderTree(Model("t"), true));
  EXPECT_FALSE(Exists("t"));
  EXPECT_TRUE(Exists("outside/keep.txt"));
  EXPECT_TRUE(Exists("outside/deep/keep2.txt"));
}

TEST_F(DeleteTree, AFolderThatIsALinkGoesAsALink) {
  for (const bool remove : {false, true}) {
    SCOPED_TRACE(remove);
    Touch("outside/keep.txt", "keep");
    ASSERT_EQ(::symlink(Fs("outside").c_str(), Fs("temp").c_str()), 0);
    // The separator at the end matters: POSIX calls resolve a link when its name is followed by a
    // slash. It has to be taken off before the path is tested for being a link, or the folder
    // behind it would be emptied.
    EXPECT_TRUE(DeleteFolderTree(Model("temp\\"), remove));
    EXPECT_TRUE(Exists("outside/keep.txt"));
    struct stat st {};
    // Emptied without removing, the name is an empty folder of its own.
    EXPECT_EQ(::lstat(Fs("temp").c_str(), &st) == 0 && S_ISDIR(st.st_mode), !remove);
    ::rmdir(Fs("temp").c_str());
  }
}

TEST_F(DeleteTree, FilesThatCannotBeDeletedStaySilently) {
  if (RunningAsRoot()) GTEST_SKIP() << "root may delete anything";
  Touch("t/a.txt");
  Touch("t/locked/b.txt", "bb");
  // Without write permission on the folder, its entries cannot be removed, whatever the mode of
  // b.txt is. The mode is set back at the end so that the temporary folder can be cleaned up.
  ASSERT_EQ(::chmod(Fs("t/locked").c_str(), 0555), 0);
  // The answer is true although files are left, so true does not prove that the tree is gone.
  // Callers who need that must look for themselves.
  EXPECT_TRUE(DeleteFolderTree(Model("t"), true));
  EXPECT_FALSE(Exists("t/a.txt"));
  EXPECT_TRUE(Exists("t/locked/b.txt"));
  EXPECT_TRUE(Exists("t"));  // not empty, so it stays
  ::chmod(Fs("t/locked").c_str(), 0755);
}

TEST_F(DeleteTree, RefusesTheDataFolderAndWhatHoldsIt) {
  Touch("data/settings.ini");
  Touch("data/temp/x.tmp");
  Touch("other.txt");
  // The data folder is refused in either spelling, with another drive letter, other case and a
  // separator at the end, and with the flag on or off.
  EXPECT_FALSE(DeleteFolderTree("C:\\hlxk", true));
  EXPECT_FALSE(DeleteFolderTree("D:\\HLXK\\", false));
  EXPECT_FALSE(DeleteFolderTree(Model(""), true));  // the folder holding the data folder
  EXPECT_TRUE(Exists("data/settings.ini"));
  EXPECT_TRUE(Exists("other.txt"));

  // A folder inside it is fine, also through a link that leads to it.
  EXPECT_TRUE(DeleteFolderTree("C:\\hlxk\\temp", false));
  EXPECT_FALSE(Exists("data/temp/x.tmp"));
  // With the flag off the temp folder itself survives its emptying.
  EXPECT_TRUE(Exists("data/temp"));
  ASSERT_EQ(::symlink(data_.c_str(), Fs("datalink").c_str()), 0);
  // Any other link given as the folder would just be replaced or removed, as in
  // AFolderThatIsALinkGoesAsALink. A link to the data folder is refused outright, so the check has
  // to compare resolved paths.
  EXPECT_FALSE(DeleteFolderTree(Model("datalink"), true));
  EXPECT_TRUE(Exists("data/settings.ini"));
}

TEST_F(DeleteTree, EmptyOrMissingFolderDoesNothing) {
  // Having nothing to delete counts as success, so false is left for refused folders.
  EXPECT_TRUE(DeleteFolderTree("", true));
  EXPECT_TRUE(DeleteFolderTree(Model("missing"), true));
  Touch("file.txt");
  EXPECT_TRUE(DeleteFolderTree(Model("file.txt"), true));  // a file is no folder
  EXPECT_TRUE(Exists("file.txt"));
}

// --- whole files -----------------------------------------------------------------

using WholeFile = TempFolder;

TEST_F(WholeFile, FileToTextEndsEveryLineInCrLf) {
  // A lone CR, a lone LF and CR LF each end one line, so "a\rb\n\nc" gives four lines with a blank
  // one third. The last line gets its CR LF even if the file has none, but an empty file stays
  // empty. A zero byte ends the text: of the five bytes of "ab\0cd" two are kept. The length is
  // passed for that case because a plain literal would stop at the zero.
  struct Case {
    QByteArray bytes;
    std::string text;
  } cases[] = {
      {"a\nb", "a\r\nb\r\n"},
      {"a\r\nb\r\n", "a\r\nb\r\n"},
      {"a\rb\n\nc", "a\r\nb\r\n\r\nc\r\n"},
      {"", ""},
      {QByteArray("ab\0cd", 5), "ab\r\n"},
  };
  for (const Case& c : cases) {
    Touch("f.txt", c.bytes);
    EXPECT_EQ(FileToText(Model("f.txt")), c.text) << c.bytes.toStdString();
  }
  EXPECT_EQ(FileToText(Model("missing.txt")), "");
}

TEST_F(WholeFile, LockTest) {
  // A name that leads to no regular file is not locked, so false does not mean that the file
  // exists.
  EXPECT_FALSE(IsFileLocked(Model("missing.txt")));
  EXPECT_FALSE(IsFileLocked(""));
  MakeDir("folder");
  EXPECT_FALSE(IsFileLocked(Model("folder")));
  Touch("free.txt");
  EXPECT_FALSE(IsFileLocked(Model("free.txt")));

  // Another open handle with a whole-file lock.
  Touch("held.txt");
  // An flock lock belongs to the open file description, not to the process. The helper's own open
  // of the same file therefore conflicts with this one, and no second process is needed.
  const int fd = ::open(Fs("held.txt").c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  EXPECT_TRUE(IsFileLocked(Model("held.txt")));
  ::close(fd);
  // Closing the last descriptor of that description released the lock; the helper must not have
  // left one of its own behind.
  EXPECT_FALSE(IsFileLocked(Model("held.txt")));
}

TEST_F(WholeFile, RecordLockOfAnotherProcessCounts) {
  Touch("rec.txt", "0123456789");
  // The child reports over ready once it has tried to lock, and then waits on release. Without the
  // first pipe the parent might test too early; without the second the child might already have
  // ended, and its lock with it.
  int ready[2];
  int release[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(release), 0);
  const std::string path = Fs("rec.txt");
  // Record locks set by fcntl belong to the process, and a process never conflicts with its own.
  // Holding the lock in a child is what makes it visible to the helper.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit, so it runs no destructors; otherwise it would delete the
  // temporary folder that the parent still uses.
  if (child == 0) {
    const int fd = ::open(path.c_str(), O_RDWR);
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    // Bytes 2 to 4 of the ten are locked. A lock on any part of the file has to count, so testing
    // just the first byte would miss this one.
    l.l_start = 2;
    l.l_len = 3;
    const char ok = (fd >= 0 && ::fcntl(fd, F_SETLK, &l) == 0) ? '1' : '0';
    (void)!::write(ready[1], &ok, 1);
    char c;
    (void)!::read(release[0], &c, 1);
    ::_exit(0);
  }
  char ok = '0';
  // Blocks until the child has answered; '0' means that it could not open or lock the file.
  ASSERT_EQ(::read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, '1');
  EXPECT_TRUE(IsFileLocked(Model("rec.txt")));
  (void)!::write(release[1], "x", 1);
  ::waitpid(child, nullptr, 0);
  // The child has been waited for by now, so its lock is gone for certain.
  EXPECT_FALSE(IsFileLocked(Model("rec.txt")));
  for (int p : {ready[0], ready[1], release[0], release[1]}) ::close(p);
}

TEST_F(WholeFile, ReadOnlyFileCountsAsLocked) {
  if (RunningAsRoot()) GTEST_SKIP() << "root opens read-only files for writing";
  Touch("ro.txt");
  ASSERT_EQ(::chmod(Fs("ro.txt").c_str(), 0444), 0);
  // No one holds a lock here. A file that cannot be opened for writing is reported the same way,
  // so true does not prove that another program is using it.
  EXPECT_TRUE(IsFileLocked(Model("ro.txt")));
}

// --- built-in resources ------------------------------------------------------------

using BuiltIn = TempFolder;

TEST_F(BuiltIn, ResourcesAreFoundWithoutRegardToCase) {
  // The resource has to be registered before the first lookup, so each test that needs it calls
  // this at its start. Calling it again does no harm.
  InitBuiltInResources();
  EXPECT_FALSE(ExeResourcePath("basewav").isEmpty());
  EXPECT_EQ(ExeResourcePath("BaseWav"), ExeResourcePath("basewav"));
  EXPECT_TRUE(ExeResourcePath("no_such_resource").isEmpty());
  EXPECT_TRUE(ExeResourcePath("").isEmpty());
  // Names are not paths: one that climbs out of the resource folder and comes back to a real entry
  // is still unknown.
  EXPECT_TRUE(ExeResourcePath("../exefile/basewav").isEmpty());
  EXPECT_EQ(ReadExeResourceText("no_such_resource"), "");
}

TEST_F(BuiltIn, SaveWritesTheBytesAndReplacesTheFile) {
  InitBuiltInResources();
  // The expected bytes come from the source file on disk and not through the resource helpers, so
  // an error in the lookup cannot hide itself.
  QFile source(QStringLiteral(HLXK_TEST_DATA "/../../foundation/resources/basewav.m4a"));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  const QByteArray expected = source.readAll();

  // Creates the folder "out" as well, which the saves below rely on: a save does not make missing
  // folders.
  Touch("out/silence.m4a", "old content");
  ASSERT_TRUE(SaveExeResourceToFile("BASEWAV", Model("out/silence.m4a")));
  QFile written(QString::fromStdString(Fs("out/silence.m4a")));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), expected);

  EXPECT_FALSE(SaveExeResourceToFile("no_such_resource", Model("out/none.bin")));
  // The resource is looked up before the target is opened, so an unknown name leaves no empty file
  // behind.
  EXPECT_FALSE(Exists("out/none.bin"));
  EXPECT_FALSE(SaveExeResourceToFile("basewav", Model("missing_folder/x.m4a")));
  EXPECT_FALSE(SaveExeResourceToFile("basewav", ""));
}

TEST_F(BuiltIn, PngLoadRefusesWhatIsNoPng) {
  InitBuiltInResources();
  // The size of 3 by 2 serves as a mark: after both refused loads the image must still have it, so
  // a caller may keep a default picture in the variable.
  QImage image(3, 2, QImage::Format_RGB32);
  EXPECT_FALSE(LoadExeResourcePng("basewav", image));
  EXPECT_FALSE(LoadExeResourcePng("no_such_resource", image));
  EXPECT_EQ(image.size(), QSize(3, 2));
}

TEST(BuiltInText, LineBreaksBecomeCrLfAndAZeroByteEndsTheText) {
  EXPECT_EQ(ResourceBytesToText("a\nb\n"), "a\r\nb\r\n");
  EXPECT_EQ(ResourceBytesToText("a\nb"), "a\r\nb\r\n");
  // The explicit length of 5 carries the zero byte and the "z" into the string. The text ends at
  // the zero, and the cut line "y" still gets its CR LF.
  EXPECT_EQ(ResourceBytesToText(std::string("x\ny\0z", 5)), "x\r\ny\r\n");
  EXPECT_EQ(ResourceBytesToText(""), "");
}

// --- date and time -------------------------------------------------------------------

TEST(TimeStamps, EveryFormOfOneMoment) {
  // The fields run from the year down to the millisecond. The single-digit values show which forms
  // pad with zeros and which do not.
  const double t = EncodeDateTime({2024, 3, 5, 7, 8, 9, 45});
  EXPECT_EQ(DateStamp(t), "2024_3_5");
  EXPECT_EQ(DateTimeStamp(t), "2024_3_5_7_8_9");
  EXPECT_EQ(DateTimeMsStamp(t), "2024_3_5_7_8_9_45");
  // Two digits for each field and no year: 03 05 07 08 09. Stamps of different years can therefore
  // be equal.
  EXPECT_EQ(ShortTimeStamp(t), "0305070809");
  // Four digits for the year, two for each field down to the second, then six for the
  // milliseconds: 45 becomes 000045. With 20 characters throughout, the stamps sort as text in
  // order of time.
  EXPECT_EQ(LongTimeStamp(t), "20240305070809000045");
  EXPECT_EQ(DateText(t), "2024-3-5");
  EXPECT_EQ(TimeText(t), "7:8:9");
  EXPECT_EQ(DateTimeText(t), "2024-3-5 7:8:9");
}

TEST(TimeStamps, EdgesOfTheDay) {
  const double newYearsEve = EncodeDateTime({2023, 12, 31, 23, 59, 59, 0});
  EXPECT_EQ(ShortTimeStamp(newYearsEve), "1231235959");
  EXPECT_EQ(DateTimeMsStamp(newYearsEve), "2023_12_31_23_59_59_0");
  // A year below 1000 is padded to four digits as well, which keeps the length at 20.
  EXPECT_EQ(LongTimeStamp(EncodeDateTime({987, 1, 2, 0, 0, 0, 999})), "09870102000000000999");
  // Within half a millisecond of midnight the value is the next day.
  const double almost = EncodeDateTime({2024, 2, 29, 0, 0, 0, 0}) - 0.0004 / 86400.0;
  // The value lies 0.4 ms before midnight and rounds up to it. The rounding has to carry into the
  // date; cutting the day off first would give the 28th.
  EXPECT_EQ(DateTimeMsStamp(almost), "2024_2_29_0_0_0_0");
  // A value from the system clock decodes as the same moment.
  hlxk::fakes::FakeClock clock;
  clock.SetNow(2025, 10, 1, 12, 30, 15, 500);
  EXPECT_EQ(LongTimeStamp(clock.now), "20251001123015000500");
}

// --- network address -------------------------------------------------------------------

TEST(NetworkAddress, AddressListTextAndItsFirstAddress) {
  // Each entry ends in "; ", the last one too, and the lines of the adapter report keep that blank
  // at their end.
  EXPECT_EQ(AddressListText({{"192.168.1.5", "255.255.255.0"}, {"10.0.0.2", "255.0.0.0"}}),
            "A: 192.168.1.5 M: 255.255.255.0; A: 10.0.0.2 M: 255.0.0.0; ");
  EXPECT_EQ(AddressListText({}), "");
  // The address is what stands between the first ":" and the "M", without blanks. If either mark
  // is missing the answer is empty rather than a guess.
  struct Case {
    std::string text, first;
  } cases[] = {
      {"A: 192.168.1.5 M: 255.255.255.0; A: 10.0.0.2 M: 255.0.0.0; ", "192.168.1.5"},
      {"a: 10.0.0.1 m: 255.0.0.0; ", "10.0.0.1"},  // upper-cased first
      {"A: 10.0.0.1 ", ""},                        // no M
      {"10.0.0.1 M: x", ""},                       // no ":" before the M
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FirstAddressOf(c.text), c.first) << c.text;
}

TEST(NetworkAddress, TheFirstAdapterWithAGatewayGivesTheAddress) {
  const TNetworkAdapter noGateway{"eth0", {{"0.0.0.0", "0.0.0.0"}}, {{"169.254.3.4", "255.255.0.0"}}};
  const TNetworkAdapter withGateway{
      "wlan0", {{"192.168.1.1", "255.255.255.255"}},
      {{"192.168.1.20", "255.255.255.0"}, {"192.168.1.21", "255.255.255.0"}}};
  struct Case {
    std::vector<TNetworkAdapter> adapters;
    bool found;
    std::string address, gateway;
  } cases[] = {
      {{noGateway}, false, "", ""},
      {{noGateway, withGateway}, true, "192.168.1.20", "192.168.1.1"},
      {{withGateway, noGateway}, true, "192.168.1.20", "192.168.1.1"},
      {{}, false, "", ""},
  };
  for (const Case& c : cases) {
    TStringList report;
    AdapterReportOf(c.adapters, report);
    // Each adapter gives four lines: a blank one, its name, its gateways and its addresses.
    // LocalAddressFromReport reads this text back, so a change to the layout must be made on both
    // sides.
    ASSERT_EQ(report.Count(), static_cast<int>(4 * c.adapters.size()));
    AnsiString address, gateway;
    EXPECT_EQ(LocalAddressFromReport(report, address, gateway), c.found);
    // The first address of the chosen adapter is taken, .20 and not .21. If no adapter has a
    // gateway, both texts stay empty.
    EXPECT_EQ(address, c.address);
    EXPECT_EQ(gateway, c.gateway);
  }
}

TEST(NetworkAddress, ReportLinesAndTheSystemAdapters) {
  TStringList report;
  // The report is appended to the list, and what was there before stays; a caller who wants a
  // fresh report clears the list first.
  report.Add("kept");
  AdapterReportOf({{"eth0", {{"0.0.0.0", "0.0.0.0"}}, {{"10.1.2.3", "255.0.0.0"}}}}, report);
  EXPECT_EQ(report.Text(),
            "kept\r\n\r\n Adapter name: eth0\r\nGateways:A: 0.0.0.0 M: 0.0.0.0; \r\n"
            "IP addresses:A: 10.1.2.3 M: 255.0.0.0; \r\n");

  // These are the adapters of the machine that runs the test, so no values can be expected. Each
  // one has at least one gateway and one address entry.
  for (const TNetworkAdapter& a : SystemNetworkAdapters()) {
    EXPECT_FALSE(a.name.empty());
    EXPECT_FALSE(a.gateways.empty());
    EXPECT_FALSE(a.addresses.empty());
  }
  const AnsiString both = GetLocalIpAndGateway();
  // Empty is a valid answer on a machine without a gateway. Otherwise the address stands before
  // the "=".
  if (!both.empty()) {
    EXPECT_EQ(both.substr(0, both.find('=')), GetLocalIpAddress());
  }
}

// --- waiting and the debug log ------------------------------------------------------------

TEST(WaitPumping, PumpsUntilTheTicksHavePassed) {
  // For the third case the counter starts 16 ticks before its wrap-around. Five steps of 10 take
  // it to 34, and the unsigned difference 34 - 0xFFFFFFF0 is 50. Comparing against start + wait
  // instead would go wrong there.
  struct Case {
    uint32_t start, step, wait;
    int minPumps;
  } cases[] = {
      {1000, 10, 0, 1},          // one round also for 0
      {1000, 10, 100, 10},
      {0xFFFFFFF0u, 10, 50, 5},  // across the counter's wrap-around
  };
  for (const Case& c : cases) {
    hlxk::fakes::FakeClock clock;
    hlxk::fakes::ScopedClock useClock(clock);
    hlxk::fakes::FakeUiServices ui;
    hlxk::fakes::ScopedUi useUi(ui);
    clock.tick = c.start;
    // Time moves only inside a pump, so a wait that did not pump would never end.
    ui.onPump = [&] { clock.tick += c.step; };
    WaitPumping(c.wait);
    // The count must be met exactly, not just reached: one pump too many fails as well.
    EXPECT_EQ(ui.pumps, c.minPumps) << c.wait;
    EXPECT_GE(clock.tick - c.start, c.wait);
  }
}

TEST(SystemHelpers, ThisBuildIs64Bit) { EXPECT_TRUE(IsWindows64()); }

TEST(DebugLog, LineOnlyWhenSwitchedOnAppendAlways) {
  // DebugText and DebugOn are global, so they are reset for the tests that run after this one.
  fakes::ScopedSwitchesReset switches_reset;
  DebugText = "start";
  DebugOn = false;
  DebugLogLine("hidden");
  EXPECT_EQ(DebugText, "start");
  DebugLogAppend("a");
  // Append ignores the switch and ends its piece with ";", while a line needs the switch and ends
  // in CR LF.
  EXPECT_EQ(DebugText, "starta;");
  DebugOn = true;
  DebugLogLine("shown");
  EXPECT_EQ(DebugText, "starta;shown\r\n");
}

using DebugSwitch = TempFolder;

TEST_F(DebugSwitch, FileInTheProgramFolderTurnsItOn) {
  // Asked before and after the file appears, so the answer must not be kept from the first call.
  EXPECT_FALSE(DebugFilePresent());
  Touch("data/HLXK.DPR");
  EXPECT_TRUE(DebugFilePresent());
}
