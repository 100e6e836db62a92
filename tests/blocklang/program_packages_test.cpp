// Folder and program packages, and the built-in help programs.
#include "blocklang/program_packages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "foundation/folder_archive.h"
#include "foundation/packed_file.h"
#include "foundation/program_switches.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/hang_guard.h"

namespace hlxk {
namespace {

// Builds packages byte by byte and checks that unpacking them, listing their programs and playing
// those keep to one folder and one order. Record makes the archive records, WritePackage packs
// them into a file under a temporary root, and the tests then call UnpackProgramPackage before
// PackageProgramNames or RunFolderPrograms, since these read the unpacked folder. Messages to the
// user land in a fake that the tests inspect. The last test needs no folder: it reads program
// names and texts out of a help text.
std::string Int32Le(std::int32_t v) {
  std::string s(4, '\0');
  // The lowest byte comes first: 258 becomes 02 01 00 00. Shifting the unsigned value keeps
  // negative numbers well defined.
  for (int i = 0; i < 4; ++i)
    s[static_cast<size_t>(i)] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
  return s;
}
// One archive record: a name line claiming `size` bytes and the data.
std::string Record(std::string_view name, std::string_view data, size_t size) {
  // The size written here is the caller's claim and may differ from the data's length, which lets
  // a test make a damaged record.
  const std::string line = std::string(name) + "\t" + std::to_string(size) + "\r\n";
  // The length 4 is given because the literal holds zero bytes and would otherwise end after "N".
  // The number counts the name line with its line end: "b.g", a tab, "1" and CR LF make 7.
  return std::string("N\0\0\0", 4) + Int32Le(static_cast<std::int32_t>(line.size())) + line +
         std::string(data);
}
std::string Record(std::string_view name, std::string_view data) {
  return Record(name, data, data.size());
}

class ProgramPackages : public ::testing::Test {
 protected:
  AnsiString Model(const char* name) const {
    return platform::QPathToModel(QDir(root_.path()).filePath(QString::fromUtf8(name)));
  }
  // Makes the parent folders first, so a name such as "gm/old.g" works before gm exists. A failed
  // ASSERT leaves this helper but not the calling test.
  void Write(const char* name, const QByteArray& bytes) {
    const QString path = QDir(root_.path()).filePath(QString::fromUtf8(name));
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  void WritePackage(const char* name, const std::string& records) {
    Write(name, QByteArray::fromStdString(PackBytes(records, ".~tm")));
  }
  // A missing file reads as empty, so comparing with known content also proves that the file
  // exists.
  QByteArray Read(const char* name) const {
    QFile f(QDir(root_.path()).filePath(QString::fromUtf8(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static std::vector<std::string> Names(const TStringList& list) {
    return std::vector<std::string>(list.begin(), list.end());
  }

  QTemporaryDir root_;
  fakes::FakeUiServices ui_;
  // Declared after ui_ so that it is destroyed first, while the fake it refers to still exists.
  fakes::ScopedUi use_{ui_};
};

TEST_F(ProgramPackages, AProgramPackagePlaysItsListOrItsProgramsByName) {
  WritePackage("film.gm", Record("b.g", "B") + Record("a.g", "A") + Record("pic.png", "p"));
  ASSERT_TRUE(UnpackProgramPackage(Model("film.gm"), Model("gm"), true));
  // Without a list the programs come sorted by name, not in package order, and the picture is left
  // out.
  EXPECT_EQ(Names(PackageProgramNames(Model("gm"))), (std::vector<std::string>{"a.g", "b.g"}));

  // The list plays in its order and names only files of the folder.
  WritePackage("film.gm", Record("b.g", "B") + Record("a.g", "A") +
                              Record("list.lst", " b.g \r\n\r\n..\\a.g\r\n/etc/passwd\r\nnone.g\r\na.g\r\n"));
  Write("gm/old.g", "stale");
  ASSERT_TRUE(UnpackProgramPackage(Model("film.gm"), Model("gm"), true));
  EXPECT_FALSE(QFile::exists(platform::ModelToQPath(Model("gm/old.g")))) << "emptied first";
  // Of the list's lines, " b.g " is trimmed and kept, the blank one is skipped, and the parent
  // path, the absolute path and the missing none.g are dropped.
  EXPECT_EQ(Names(PackageProgramNames(Model("gm"))), (std::vector<std::string>{"b.g", "a.g"}));
  EXPECT_EQ(platform::GbkToUtf8(FolderPackageTarget(Model("demo"), Model("x/我的片子.gpk"))),
            platform::GbkToUtf8(Model("demo/我的片子")));
}

// A package is outside input: nothing it holds reaches outside its folder.
TEST_F(ProgramPackages, HostilePackagesStayInsideTheirFolder) {
  Write("outside.g", "mine");
  ASSERT_TRUE(QDir(root_.path()).mkpath("gm"));
  // A write that followed this link would change the "mine" in outside.g.
  ASSERT_TRUE(QFile::link(QDir(root_.path()).filePath("outside.g"), QDir(root_.path()).filePath("gm/link.g")));
  struct Case {
    const char* what;
    std::string records;
    bool refused = true;  // the package counts as damaged
  } cases[] = {
      {"parent", Record("..\\outside.g", "evil")},
      {"deep parent", Record("sub\\..\\..\\outside.g", "evil")},
      {"absolute", Record(platform::GbkToUtf8(Model("outside.g")), "evil")},
      {"root", Record("\\outside.g", "evil")},
      {"drive", Record("C:\\outside.g", "evil")},
      {"through a link", Record("link.g", "evil"), false},  // the link is replaced, not followed
      {"oversize", Record("big.g", "short", 1u << 30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // good.g comes before the damaged record, so it is expected on disk even when the package is
    // refused.
    WritePackage("h.gpk", Record("good.g", "fine") + c.records);
    EXPECT_EQ(UnpackProgramPackage(Model("h.gpk"), Model("gm"), false), !c.refused);
    EXPECT_EQ(Read("outside.g"), "mine");
    EXPECT_EQ(Read("gm/good.g"), "fine");
    // The oversize record claims 1073741824 bytes but carries 5; no part of it may remain as a
    // file.
    EXPECT_FALSE(QFile::exists(platform::ModelToQPath(Model("gm/big.g"))));
  }
  EXPECT_FALSE(ui_.messages.empty()) << "the user is told";
  // A list too large to be one is no list.
  Write("gm/list.lst", QByteArray(2 << 20, 'a'));
  // The list is 2097152 bytes long. good.g is still in the folder, so an empty result shows that a
  // refused list does not fall back to the sorted names.
  EXPECT_TRUE(PackageProgramNames(Model("gm")).Empty());
  EXPECT_FALSE(UnpackProgramPackage(Model("none.gpk"), Model("gm"), false));
}

// A package that is a named pipe is refused at once and said to be no
// plain file; nothing is unpacked.
TEST_F(ProgramPackages, APipeIsRefusedWithoutWaiting) {
  const std::string fifo = platform::ResolveFsPath(Model("pipe.gm"));
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const AnsiString package = Model("pipe.gm");
  const AnsiString folder = Model("piped");
  // Opening a pipe to read normally waits for a writer, and none comes here, so the call runs
  // under a time limit. The paths are captured by value, which leaves the call independent of the
  // test's locals.
  const std::optional<bool> unpacked = testing_support::EndsWithin<bool>(
      std::chrono::seconds(10), fifo, [package, folder] { return UnpackProgramPackage(package, folder, true); });
  ASSERT_TRUE(unpacked.has_value()) << "the reader waited on the pipe";
  EXPECT_FALSE(*unpacked);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_NE(ui_.messages[0].text.find(platform::Utf8ToGbk("不是普通文件")), AnsiString::npos);
}

TEST_F(ProgramPackages, PackageProgramsPlayInOrderFromTheirFolder) {
  WritePackage("film.gm", Record("a.g", "页面=800,600\r\nA=1\r\n") + Record("b.g", "B=1\r\n") +
                              Record("c.g", "C=1\r\n") + Record("list.lst", "b.g\r\na.g\r\nc.g\r\n"));
  ASSERT_TRUE(UnpackProgramPackage(Model("film.gm"), Model("gm"), true));
  const AnsiString resource = UserResourceFolder;
  std::vector<std::string> played;
  EXPECT_TRUE(RunFolderPrograms(Model("gm"), [&](const AnsiString& file, const TStringList& lines) {
    EXPECT_EQ(UserResourceFolder, Model("gm"));
    EXPECT_TRUE(RunState.PackagedRun);
    played.push_back(platform::ExtractFileName(file) + ":" + lines.Text());
    // The size is 1 after b.g, which goes on, and 2 after a.g, which stops the run, so c.g is not
    // played.
    return played.size() < 2;  // stopped after the second
  }));
  EXPECT_EQ(played, (std::vector<std::string>{"b.g:B=1\r\n", "a.g:页面=800,600\r\nA=1\r\n"}));
  // The resource folder and the packaged flag, changed for the callbacks, are put back even though
  // the run was stopped early; the result is still true.
  EXPECT_EQ(UserResourceFolder, resource);
  EXPECT_FALSE(RunState.PackagedRun);
  // A folder without programs gives false, and the callback has nothing to play.
  EXPECT_FALSE(RunFolderPrograms(Model("nothing"), [](const AnsiString&, const TStringList&) { return true; }));
}

TEST(HelpPrograms, RunListAndItemsAreReadFromTheHelpText) {
  const std::string help =
      "x\r\n#START_RUN_LIST\r\n one \r\n\r\ntwo\r\nStart_Run_List_End\r\nthree\r\n"
      "_#_Item=One\r\n画=1\r\n画=2\r\n_#_Item_End\r\n_#_Item=two\r\n_#_Item_End\r\n";
  // Names are trimmed, blank lines skipped, and "three" lies after the end mark.
  const TStringList names = HelpRunList(help);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()), (std::vector<std::string>{"one", "two"}));
  // The item is found whatever its letter case, and its text has no final line end. An empty item
  // and an unknown one both give an empty text.
  EXPECT_EQ(HelpProgramText(help, "one"), "画=1\r\n画=2");
  EXPECT_EQ(HelpProgramText(help, "two"), "");
  EXPECT_EQ(HelpProgramText(help, "three"), "");
}

}  // namespace
}  // namespace hlxk
