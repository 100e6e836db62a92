/*
 * Packs folders into archives and restores them, checking both the bytes of the format and the
 * files that come out. Path turns a UTF-8 name into a model path below the temporary folder;
 * Write, Read and Tree set up and compare what is on disk. Intact archives come from PackFolder,
 * while damaged or hostile ones are put together by Record and FileRecord and wrapped by
 * WriteArchive, so that their sizes and names can be chosen freely. ParseRecords reads records
 * back without UnpackFolder. Tests that count messages put a fake user interface in place before
 * they unpack.
 */
#include "foundation/folder_archive.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>

#include "foundation/packed_file.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Lowest byte first: 9 gives 09 00 00 00. The value is shifted as unsigned, so -1 gives four bytes
// of FF, which the test of a negative length needs.
std::string Int32Le(std::int32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i)
    s[static_cast<size_t>(i)] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
  return s;
}

// One archive record as the format lays it out.
std::string Record(std::string_view nameLine, std::string_view data) {
  // The tag is "N" with three zero bytes, hence the explicit length of 4. Then come the length of
  // the name line and the line itself, which holds the name, a TAB, the data size and CR LF. The
  // size in the line is not compared with data, so a test can make the two disagree.
  return std::string("N\0\0\0", 4) + Int32Le(static_cast<std::int32_t>(nameLine.size())) +
         std::string(nameLine) + std::string(data);
}
// Puts the true size into the name line: "a.txt" with "alpha" gives "a.txt\t5\r\n", nine bytes
// long.
std::string FileRecord(std::string_view gbkName, std::string_view data) {
  return Record(std::string(gbkName) + "\t" + std::to_string(data.size()) + "\r\n", data);
}

// The records of an archive's data: name line -> bytes.
std::vector<std::pair<std::string, std::string>> ParseRecords(std::string_view data) {
  // Goes from record to record by the two lengths. It is meant for well-formed data: a name line
  // without a number after its TAB makes stoul throw.
  std::vector<std::pair<std::string, std::string>> out;
  std::size_t pos = 0;
  // Stops at a wrong tag or when fewer than 8 bytes are left; the check after the loop then
  // reports the rest, so a damaged tail does not pass unseen.
  while (pos + 8 <= data.size() && data[pos] == 'N') {
    // Read as unsigned, because a plain char above 0x7F could be negative and spoil the sum.
    const auto* u = reinterpret_cast<const unsigned char*>(data.data() + pos + 4);
    // The top byte is widened before its shift by 24; as an int, a value of 0x80 or more would
    // reach the sign bit.
    const std::size_t l = u[0] | (u[1] << 8) | (u[2] << 16) | (static_cast<std::size_t>(u[3]) << 24);
    const std::string line(data.substr(pos + 8, l));
    // stoul stops at the CR by itself, so the line end need not be cut off.
    const std::size_t size = std::stoul(line.substr(line.find('\t') + 1));
    out.emplace_back(line, std::string(data.substr(pos + 8 + l, size)));
    // 8 bytes of tag and length, then the name line, then the data.
    pos += 8 + l + size;
  }
  EXPECT_EQ(pos, data.size()) << "bytes after the last record";
  return out;
}

class FolderArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  // Takes UTF-8 with backslashes and gives a GBK model path. Literals in the tests can thus be
  // written as they read, but a result has to go through GbkToUtf8 before it is compared with one.
  AnsiString Path(std::string_view utf8Name) const {
    return platform::JoinPath(platform::QPathToModel(dir_.path()), platform::Utf8ToGbk(utf8Name));
  }
  static QString Fs(const AnsiString& model) { return platform::ModelToQPath(model); }

  // Makes missing parent folders and replaces an existing file. A failed step ends Write but not
  // the test that called it.
  static void Write(const AnsiString& model, std::string_view bytes) {
    QDir().mkpath(QFileInfo(Fs(model)).path());
    QFile f(Fs(model));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
  }
  static std::string Read(const AnsiString& model) {
    QFile f(Fs(model));
    // The marker keeps a file that cannot be opened apart from an empty one, which gives "".
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
  }
  // Follows links, so a link whose target is gone counts as missing. A test that asks about the
  // link itself has to use isSymLink too.
  static bool Exists(const AnsiString& model) { return QFileInfo::exists(Fs(model)); }

  // Writes an archive whose data are the given records.
  void WriteArchive(const AnsiString& archive, std::string_view records) {
    // The extension is the same one that PackFolder puts into its containers, as
    // RecordsFollowTheLayout checks.
    Write(archive, PackBytes(records, ".~tm"));
  }
  // Every file below a folder (relative UTF-8 name -> bytes).
  std::map<std::string, std::string> Tree(const AnsiString& folder) {
    // Relies on ListFolderFiles, so the names have backslashes and links to folders are not
    // entered. A folder that does not exist gives an empty map.
    std::map<std::string, std::string> out;
    TStringList names;
    ListFolderFiles(folder, names);
    for (const auto& n : names) out[platform::GbkToUtf8(n)] = Read(platform::JoinPath(folder, n));
    return out;
  }

  QTemporaryDir dir_;
};

TEST_F(FolderArchiveTest, RecordsFollowTheLayout) {
  Write(Path("src\\a.txt"), "alpha");
  Write(Path("src\\sub\\b.png"), "PNGDATA!");
  Write(Path("src\\c.dat"), "");
  // The two directions answer differently: PackFolder gives 1 for success and 0 for failure,
  // UnpackFolder 0 for success and -1 for failure.
  ASSERT_EQ(PackFolder(Path("src"), Path("out.fzp")), 1);
  EXPECT_FALSE(Exists(Path("out.~tm")));

  const std::string packed = Read(Path("out.fzp"));
  // The container header holds the extension of the packed data at byte 14.
  EXPECT_EQ(packed.substr(14, 4), ".~tm");
  std::string data;
  ASSERT_TRUE(UnpackBytes(packed, data));
  const auto records = ParseRecords(data);
  // Three files went in, but the empty c.dat gets no record.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].first, "a.txt\t5\r\n");
  EXPECT_EQ(records[0].second, "alpha");
  EXPECT_EQ(records[1].first, "sub\\b.png\t8\r\n");
  EXPECT_EQ(records[1].second, "PNGDATA!");
  // The first record byte by byte: the tag, then the length 9 of "a.txt\t5\r\n" with its lowest
  // byte first.
  EXPECT_EQ(data.substr(0, 8), std::string("N\0\0\0\x09\0\0\0", 8));

  ASSERT_EQ(UnpackFolder(Path("dst"), Path("out.fzp")), 0);
  EXPECT_TRUE(QFileInfo(Fs(Path("dst\\sub"))).isDir());
  EXPECT_EQ(Read(Path("dst\\a.txt")), "alpha");
  EXPECT_EQ(Read(Path("dst\\sub\\b.png")), "PNGDATA!");
  EXPECT_FALSE(Exists(Path("dst\\c.dat")));  // empty files get no record
  EXPECT_FALSE(Exists(Path("out.~tm")));
}

TEST_F(FolderArchiveTest, NestedChineseFoldersSurviveARoundTrip) {
  // One name contains a character whose second GBK byte is 0x5C. Code that splits at every
  // backslash byte would cut it in two and restore a wrong folder. Two files are larger than
  // 65,535 bytes, which a 16-bit size could not hold.
  const std::map<std::string, std::string> files = {
      {"模板程序.g", "程序内容\r\n"},
      {"图片/小猫.png", std::string(100'000, '\x89') + "tail"},
      {"图片/深/更深/乗り物.txt", "trail byte 0x5C in this name"},
      {".hidden", "h"},
      {"声音/背景音乐.mp3", std::string(70'000, '\0') + "x"},
  };
  for (const auto& [name, data] : files) Write(Path("作品\\" + name), data);
  ASSERT_EQ(PackFolder(Path("作品"), Path("作品.fzp")), 1);
  // Neither level of the target folder exists yet; the restore makes both.
  ASSERT_EQ(UnpackFolder(Path("恢复\\新的"), Path("作品.fzp")), 0);

  std::map<std::string, std::string> expected;
  for (const auto& [name, data] : files) {
    std::string gbkName = name;
    // Tree gives names with backslashes, so the keys are changed to match. In UTF-8 no multi-byte
    // character contains the byte of "/", so replacing it byte by byte cannot hit one.
    for (auto& c : gbkName) if (c == '/') c = '\\';
    expected[gbkName] = data;
  }
  // Compared inside EXPECT_TRUE, so a failure does not print the large contents.
  EXPECT_TRUE(Tree(Path("恢复\\新的")) == expected);
}

TEST_F(FolderArchiveTest, ListsRelativeNamesDepthFirst) {
  Write(Path("L\\b.txt"), "1");
  Write(Path("L\\a\\z.txt"), "2");
  Write(Path("L\\a\\y\\x.txt"), "3");
  Write(Path("L\\c.txt"), "");
  QDir().mkpath(Fs(Path("L\\empty")));
  TStringList list;
  // The list is emptied before it is filled; "stale" must not show up in the result.
  list.Add("stale");
  ListFolderFiles(Path("L"), list);
  // In each folder the subfolders come before the files, so a\y\x.txt stands before a\z.txt and
  // both before b.txt. The empty c.txt is listed although packing leaves it out, and the empty
  // folder gives no line.
  EXPECT_EQ(list, TStringList("a\\y\\x.txt\r\na\\z.txt\r\nb.txt\r\nc.txt\r\n"));

  TStringList full;
  ListFilesRecursive(Path("L"), full);
  ASSERT_EQ(full.Count(), 4);
  // The same order as above, but with the folder in front of each name.
  EXPECT_EQ(full[2], Path("L") + "\\b.txt");

  // A missing folder empties the list as well, so no names of an earlier call are left.
  ListFolderFiles(Path("no_such_folder"), list);
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(FolderArchiveTest, LinksToFoldersAreNotFollowed) {
  Write(Path("loop\\f.txt"), "f");
  // The link points to the folder it lies in, so following it would go round without end.
  ASSERT_TRUE(QFile::link(Fs(Path("loop")), Fs(Path("loop\\again"))));
  TStringList list;
  ListFolderFiles(Path("loop"), list);
  EXPECT_EQ(list, TStringList("f.txt"));
}

TEST_F(FolderArchiveTest, ExclusionsHoldForOnePacking) {
  Write(Path("t\\page.HLT"), "side file");
  Write(Path("t\\page.hl"), "document");
  Write(Path("t\\first.mp4"), "video 1");
  Write(Path("t\\second.mp4"), "video 2");
  Write(Path("t\\third.mp4"), "video 3");
  // The extension and the names are matched without regard to case. The blank lines in the list
  // must be passed over and not taken as a name or pattern.
  ASSERT_EQ(PackFolder(Path("t"), Path("t.tzf"), ".hlt", "first.mp4\r\n\r\n  \r\nSECOND.MP4"), 1);
  std::string data;
  ASSERT_TRUE(UnpackBytes(Read(Path("t.tzf")), data));
  std::vector<std::string> names;
  for (const auto& r : ParseRecords(data)) names.push_back(r.first.substr(0, r.first.find('\t')));
  EXPECT_EQ(names, (std::vector<std::string>{"page.hl", "third.mp4"}));

  // The same folder packed without exclusions has all five files again, so nothing of the earlier
  // call may be remembered.
  ASSERT_EQ(PackFolder(Path("t"), Path("t.tzf")), 1);
  ASSERT_TRUE(UnpackBytes(Read(Path("t.tzf")), data));
  EXPECT_EQ(ParseRecords(data).size(), 5u);
}

TEST_F(FolderArchiveTest, PackingFailsWithoutSpoilingTheTarget) {
  Write(Path("old.fzp"), "previous archive");
  Write(Path("p\\a.txt"), "a");
  EXPECT_EQ(PackFolder(Path("p"), Path("missing_dir\\x.fzp")), 0);
  // Takes away all permissions, which makes the file unreadable for an ordinary user and so makes
  // packing fail halfway.
  QFile::setPermissions(Fs(Path("p\\a.txt")), QFileDevice::Permissions());
  // Tries whether the file really cannot be read before expecting a failure.
  if (!QFile(Fs(Path("p\\a.txt"))).open(QIODevice::ReadOnly)) {  // not when run as root
    EXPECT_EQ(PackFolder(Path("p"), Path("old.fzp")), 0);
    // The old archive is intact because the target is not touched until everything has been read
    // and packed.
    EXPECT_EQ(Read(Path("old.fzp")), "previous archive");
    EXPECT_FALSE(Exists(Path("old.~tm")));
  }
}

TEST_F(FolderArchiveTest, HostileNamesStayInsideTheFolder) {
  // Names that climb out at the start or in the middle, that are absolute with either separator,
  // that carry a drive letter with or without a separator after it, or that end without a file
  // name.
  const char* names[] = {
      "..\\evil.txt", "sub\\..\\..\\evil.txt", "..", "sub\\..",      "\\evil.txt", "/evil.txt",
      "C:\\evil.txt", "C:evil.txt",            "sub/../../evil.txt", "sub\\",     "a\\..\\b\\..\\..\\evil.txt",
  };
  for (const char* name : names) {
    SCOPED_TRACE(name);
    // Two levels down, so that a name climbing one or two folders still lands inside the temporary
    // folder, where the checks below can find it.
    const AnsiString target = Path("in\\target");
    // The bad record comes first: it is refused and the good one after it still restored, while
    // the result of -1 tells that something was left out.
    WriteArchive(Path("h.fzp"), FileRecord(name, "bad") + FileRecord("good.txt", "fine"));
    EXPECT_EQ(UnpackFolder(target, Path("h.fzp")), -1);
    EXPECT_EQ(Read(platform::JoinPath(target, "good.txt")), "fine");
    EXPECT_FALSE(Exists(Path("in\\evil.txt")));
    EXPECT_FALSE(Exists(Path("evil.txt")));
    EXPECT_FALSE(Exists("\\evil.txt"));
    // Just good.txt, so a refused name was not stored under some changed name either.
    EXPECT_EQ(Tree(target).size(), 1u);
  }
  // Dots inside a name are no parent folder.
  WriteArchive(Path("h.fzp"), FileRecord("a..b.txt", "1") + FileRecord("..x\\y..\\z", "2") +
                                  FileRecord("d\\\\e.txt", "3"));
  // "a..b.txt", "..x" and "y.." merely contain dots. Only a path part that is exactly ".." leads
  // up, so a search for ".." anywhere in the name would refuse too much.
  EXPECT_EQ(UnpackFolder(Path("dots"), Path("h.fzp")), 0);
  EXPECT_EQ(Read(Path("dots\\d\\e.txt")), "3");  // a doubled separator reads as one
  EXPECT_EQ(Read(Path("dots\\a..b.txt")), "1");
  EXPECT_EQ(Read(Path("dots\\..x\\y..\\z")), "2");
}

TEST_F(FolderArchiveTest, DamagedRecordsEndTheRestore) {
  const std::string one = FileRecord("one.txt", "first");
  const std::string two = FileRecord("two.txt", "second");
  // Two kinds of damage are kept apart. When a length or tag is wrong, the start of the next
  // record is unknown: the restore stops with -1 and keeps what it has written. When the record is
  // whole but its line has no usable size, it is passed over and the result stays 0. A size of
  // 2^40 cut to 32 bits would be 0 and would wrongly fall into the second kind.
  const struct {
    const char* what;
    std::string records;
    int result;
    std::map<std::string, std::string> files;
  } cases[] = {
      {"size beyond the end", one + Record("big.bin\t999999\r\n", "short") + two, -1, {{"one.txt", "first"}}},
      {"size of 2^40", one + Record("huge.bin\t1099511627776\r\n", "short") + two, -1, {{"one.txt", "first"}}},
      {"size past every int", one + Record("huge.bin\t99999999999999999999999\r\n", "short") + two, -1,
       {{"one.txt", "first"}}},
      {"name line beyond the end", one + std::string("N\0\0\0", 4) + Int32Le(1 << 30) + "x", -1, {{"one.txt", "first"}}},
      {"negative name line", one + std::string("N\0\0\0", 4) + Int32Le(-1) + two, -1, {{"one.txt", "first"}}},
      {"wrong tag", one + "M" + two.substr(1), -1, {{"one.txt", "first"}}},
      {"short tail", one + std::string("N\0\0", 3), -1, {{"one.txt", "first"}}},
      {"no TAB: skipped", Record("notab.txt\r\n", "") + one + two, 0, {{"one.txt", "first"}, {"two.txt", "second"}}},
      {"size 0 and not a number: skipped",
       Record("zero.txt\t0\r\n", "") + Record("nan.txt\tabc\r\n", "") + Record("neg.txt\t-3\r\n", "") + one, 0,
       {{"one.txt", "first"}}},
      {"zero byte ends the name line", Record(std::string("one.txt\t5\0garbage\r\n", 20), "first"), 0,
       {{"one.txt", "first"}}},
      {"nothing at all", "", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the case before restored, as its files would otherwise count for this one.
    QDir(Fs(Path("d"))).removeRecursively();
    WriteArchive(Path("d.fzp"), std::string(c.records));
    EXPECT_EQ(UnpackFolder(Path("d"), Path("d.fzp")), c.result);
    EXPECT_TRUE(Tree(Path("d")) == c.files);
    EXPECT_FALSE(Exists(Path("d.~tm")));
  }
}

TEST_F(FolderArchiveTest, ARecordThatCannotBeWrittenIsSkipped) {
  // The third record needs a folder "x" where the first record put a file.
  WriteArchive(Path("w.fzp"), FileRecord("x", "a file") + FileRecord("b.txt", "bee") +
                                  FileRecord("x\\c.txt", "sea") + FileRecord("d.txt", "dee"));
  // One failed record makes the result -1, yet the record after it is still restored. So -1 does
  // not mean that the folder is empty.
  EXPECT_EQ(UnpackFolder(Path("w"), Path("w.fzp")), -1);
  // The inner parentheses are needed because the macro would split its argument at the commas in
  // the braces.
  EXPECT_TRUE((Tree(Path("w")) == std::map<std::string, std::string>{{"x", "a file"}, {"b.txt", "bee"}, {"d.txt", "dee"}}));
  EXPECT_FALSE(Exists(Path("w.~tm")));
}

TEST_F(FolderArchiveTest, RestoreReplacesFilesAndNeedsAContainer) {
  Write(Path("r\\a.txt"), "old");
  WriteArchive(Path("r.fzp"), FileRecord("a.txt", "new"));
  EXPECT_EQ(UnpackFolder(Path("r"), Path("r.fzp")), 0);
  EXPECT_EQ(Read(Path("r\\a.txt")), "new");

  Write(Path("plain.fzp"), "no container here");
  // A file that is no container counts as an archive with nothing in it: the folder is made and
  // the answer is 0. So 0 does not prove that a file was restored.
  EXPECT_EQ(UnpackFolder(Path("made\\by\\restore"), Path("plain.fzp")), 0);
  EXPECT_TRUE(QFileInfo(Fs(Path("made\\by\\restore"))).isDir());
  // A missing archive gives 0 too; callers who must tell the difference have to check for the file
  // first.
  EXPECT_EQ(UnpackFolder(Path("q"), Path("missing.fzp")), 0);

  // An archive that carries the temporary extension itself is not destroyed.
  WriteArchive(Path("self.~tm"), FileRecord("s.txt", "self"));
  // Replacing the extension of this archive gives its own name, so the unpacked data must go
  // elsewhere, and the cleanup afterwards must not delete the archive.
  EXPECT_EQ(UnpackFolder(Path("self"), Path("self.~tm")), 0);
  EXPECT_EQ(Read(Path("self\\s.txt")), "self");
  EXPECT_TRUE(Exists(Path("self.~tm")));
}

TEST_F(FolderArchiveTest, LinksInTheTargetAreNeverWrittenThrough) {
  Write(Path("outside\\secret.txt"), "keep");
  QDir().mkpath(Fs(Path("outside\\dir")));
  QDir().mkpath(Fs(Path("t")));
  // A file link and a folder link in the target, a link at the temporary name.
  ASSERT_TRUE(QFile::link(Fs(Path("outside\\secret.txt")), Fs(Path("t\\a.txt"))));
  ASSERT_TRUE(QFile::link(Fs(Path("outside\\dir")), Fs(Path("t\\sub"))));
  // The unpacked data goes to this name first. Opening it for writing without removing the link
  // would overwrite secret.txt.
  ASSERT_TRUE(QFile::link(Fs(Path("outside\\secret.txt")), Fs(Path("l.~tm"))));
  // "SUB" differs from the link "sub" in case alone and is refused as well. If it were not, the
  // outcome would depend on whether a new folder "SUB" is made beside the link.
  WriteArchive(Path("l.fzp"), FileRecord("a.txt", "new a") + FileRecord("sub\\b.txt", "bee") +
                                  FileRecord("SUB\\c.txt", "sea") + FileRecord("d.txt", "dee"));
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  EXPECT_EQ(UnpackFolder(Path("t"), Path("l.fzp")), -1);
  EXPECT_EQ(Read(Path("outside\\secret.txt")), "keep");
  EXPECT_FALSE(Exists(Path("outside\\dir\\b.txt")));
  EXPECT_FALSE(Exists(Path("outside\\dir\\c.txt")));
  // The file link was replaced by the restored file; the folder link stays
  // and its records are refused; the others are restored.
  EXPECT_FALSE(QFileInfo(Fs(Path("t\\a.txt"))).isSymLink());
  EXPECT_EQ(Read(Path("t\\a.txt")), "new a");
  EXPECT_EQ(Read(Path("t\\d.txt")), "dee");
  // exists() follows a link and isSymLink() looks at the name itself; only both together show that
  // nothing is left at the temporary name.
  EXPECT_FALSE(QFileInfo(Fs(Path("l.~tm"))).exists() || QFileInfo(Fs(Path("l.~tm"))).isSymLink());
  // Both refused records share one message, so a bad archive does not open a window for each
  // record.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("sub\\b.txt"), std::string::npos);
  EXPECT_NE(ui.messages[0].text.find("SUB\\c.txt"), std::string::npos);
  EXPECT_NE(ui.messages[0].text.find("路径经过链接"_gbk), std::string::npos);
}

TEST_F(FolderArchiveTest, EveryFailureIsReported) {
  // The messages add up over the whole test: each part below adds one, and the counts run from 1
  // to 4.
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  // A zero byte inside a name: that record is refused, the rest restored.
  WriteArchive(Path("z.fzp"), Record(std::string_view("a.txt\0\\..\\..\\evil.txt\t4\r\n", 25), "evil") +
                                  FileRecord("good.txt", "fine"));
  // The zero byte stands before the TAB, inside the name, and the record is refused. In
  // DamagedRecordsEndTheRestore it stands after the size and merely ends the line. Cutting the
  // name here would restore "a.txt" with bytes meant for another name.
  EXPECT_EQ(UnpackFolder(Path("z"), Path("z.fzp")), -1);
  EXPECT_TRUE((Tree(Path("z")) == std::map<std::string, std::string>{{"good.txt", "fine"}}));
  EXPECT_FALSE(Exists(Path("evil.txt")));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("零字节"_gbk), std::string::npos);

  // A container whose data is cut short.
  const std::string whole = PackBytes(FileRecord("x.txt", std::string(5000, 'x')), ".~tm");
  Write(Path("cut.fzp"), whole.substr(0, whole.size() / 2));
  // A container that is cut short is an error with a message, unlike a file that is no container
  // at all, which gives 0.
  EXPECT_EQ(UnpackFolder(Path("c"), Path("cut.fzp")), -1);
  EXPECT_EQ(ui.messages.size(), 2u);

  // The temporary file cannot be made (a folder stands at its name).
  WriteArchive(Path("n.fzp"), FileRecord("n.txt", "n"));
  // A folder at the temporary name blocks the file for root as well, which a permission bit would
  // not.
  QDir().mkpath(Fs(Path("n.~tm")));
  EXPECT_EQ(UnpackFolder(Path("n"), Path("n.fzp")), -1);
  // Without the temporary file no record can be read, so nothing is restored at all.
  EXPECT_FALSE(Exists(Path("n\\n.txt")));
  EXPECT_EQ(ui.messages.size(), 3u);

  // A record that cannot be written says why.
  WriteArchive(Path("w.fzp"), FileRecord("x", "a file") + FileRecord("x\\c.txt", "sea"));
  EXPECT_EQ(UnpackFolder(Path("w"), Path("w.fzp")), -1);
  ASSERT_EQ(ui.messages.size(), 4u);
  // The message names the record that failed, not just the archive.
  EXPECT_NE(ui.messages[3].text.find("x\\c.txt"), std::string::npos);
}

TEST_F(FolderArchiveTest, DeveloperIndexes) {
  const AnsiString program = Path("prog");
  // The name lines inside the file, in any case, must be dropped: the index takes the name from
  // the file name instead. Otherwise a renamed file would keep its old name.
  Write(Path("prog\\系统素材\\运动轨迹线\\走路.trk"), "name=old\r\ntrack=1,2\r\nNaMe=x\r\nspeed=3\r\n");
  Write(Path("prog\\系统素材\\运动轨迹线\\jump.TRK"), "track=9\n");
  Write(Path("prog\\系统素材\\运动轨迹线\\notes.txt"), "not a track");
  Write(Path("prog\\系统素材\\表情\\笑.hap"), "face=Eye:1;\r\n");
  Write(Path("prog\\系统素材\\表情\\哭.hap"), "face=Mouth:2;");
  // Stands for a file left from an earlier run; building the track index has to remove it.
  Write(Path("prog\\files.res"), "stale");

  EXPECT_TRUE(BuildTrackIndex(program));
  // Each track starts with its file name without the extension, and its lines end in CR LF even
  // where the file had a lone LF. jump.TRK is found in spite of its case, and notes.txt is left
  // out.
  const std::string track = "name=jump\r\ntrack=9\r\nname=走路\r\ntrack=1,2\r\nspeed=3\r\n";
  EXPECT_EQ(Read(Path("prog\\material_track.txt")), platform::Utf8ToGbk(track));
  // The packed file beside the text holds the same bytes, so the two must be written together.
  EXPECT_EQ(UnpackTextFile(Path("prog\\material_track.wzp")), platform::Utf8ToGbk(track));
  EXPECT_FALSE(Exists(Path("prog\\files.res")));

  EXPECT_TRUE(BuildExpressionIndex(program));
  // Expressions get no name line. The file without a line end is given one, or the two faces would
  // run together on one line.
  const std::string smile = "face=Mouth:2;\r\nface=Eye:1;\r\n";  // 哭 sorts before 笑
  EXPECT_EQ(Read(Path("prog\\material_smile.txt")), smile);
  EXPECT_EQ(UnpackTextFile(Path("prog\\material_smile.wzp")), smile);

  // A text file that cannot be written: nothing packed, and the answer says so.
  ASSERT_TRUE(QFile::remove(Fs(Path("prog\\material_track.txt"))));
  // A folder takes the place of the text file, so it cannot be opened for writing, whoever runs
  // the test.
  ASSERT_TRUE(QDir().mkpath(Fs(Path("prog\\material_track.txt"))));
  EXPECT_FALSE(BuildTrackIndex(program));
}

}  // namespace
}  // namespace hlxk
