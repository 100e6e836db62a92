// Packing a folder of programs: the play order, the .gm package, the
// self-running package around a player, its hostile forms, and playing one
// headless to its end.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <cstdint>
#include <map>
#include <string>

#include "foundation/folder_archive.h"
#include "foundation/packed_file.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "textlang/program_folder_pack.h"
#include "textlang/runnable_package.h"
#include "textlang/runnable_player.h"
#include "support/hang_guard.h"
#include "textlang/text_editor_fixture.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

std::string Int32Le(std::int32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i)
    s[static_cast<size_t>(i)] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
  return s;
}

// One record of a folder archive, its size line given as it stands.
std::string Record(std::string_view name, std::string_view sizeText, std::string_view data) {
  const std::string line = std::string(name) + "\t" + std::string(sizeText) + "\r\n";
  return std::string("N\0\0\0", 4) + Int32Le(static_cast<std::int32_t>(line.size())) + line + std::string(data);
}
std::string FileRecord(std::string_view name, std::string_view data) {
  return Record(name, std::to_string(data.size()), data);
}

// A stand-in player: some bytes, the placeholder with room behind it, more
// bytes.
std::string FakePlayer(size_t before = 300, size_t room = kRunnableAreaSize) {
  return std::string(before, 'p') + std::string(25, 'X') + std::string(room - 25, '\0') + std::string(200, 'q');
}

class PackTest : public testing_support::TextEditorFixture<TTextEditorHost> {
 protected:
  AnsiString M(const QString& name) const { return platform::QPathToModel(QDir(dir_.path()).filePath(name)); }
  void Write(const QString& name, std::string_view bytes) {
    QDir(dir_.path()).mkpath(QFileInfo(QDir(dir_.path()).filePath(name)).path());
    ASSERT_TRUE(platform::WriteWholeFile(M(name), bytes));
  }
  std::string Read(const QString& name) const {
    std::string bytes;
    platform::ReadWholeFile(M(name), bytes);
    return bytes;
  }
  // Every file under the folder, relative name to bytes.
  std::map<QString, std::string> Tree(const QString& folder) const {
    std::map<QString, std::string> out;
    const QString root = QDir(dir_.path()).filePath(folder);
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString f = it.next();
      QFile file(f);
      file.open(QIODevice::ReadOnly);
      out[QDir(root).relativeFilePath(f)] = file.readAll().toStdString();
    }
    return out;
  }
  // Two C-like programs and their play order; the collector copies the
  // picture each program names on its first line.
  TPackJob TwoPrograms() {
    Write("progs/one.c", "//pic.sc\r\nint main()\r\n{\r\n}\r\n");
    Write("progs/two.c", "//pic.sc\r\nint main()\r\n{\r\n}\r\n");
    Write("progs/pic.sc", "picture");
    Write("progs/list.lst", "two.c\r\none.c\r\n");
    TPackJob job;
    job.folder = M("progs");
    job.programs = TStringList("two.c\r\none.c\r\n");
    job.language = "c";
    job.workFolder = M("work");
    job.collect = [this](const AnsiString& source, const AnsiString& work, int mode, const AnsiString& program) {
      collected.push_back(mode);
      std::string text;
      platform::ReadWholeFile(program, text);
      const AnsiString name = text.substr(2, text.find('\r') - 2);
      return static_cast<bool>(
          platform::CopyWholeFile(platform::JoinPath(source, name), platform::JoinPath(work, name)));
    };
    return job;
  }
  TRunnableJob Runnable() {
    Write("player.bin", FakePlayer());
    TRunnableJob r;
    r.player = M("player.bin");
    r.programFolder = M("");
    r.width = 640;
    r.height = 480;
    r.userName = "小明"_gbk;
    return r;
  }

  QTemporaryDir dir_;
  std::vector<int> collected;
};

TEST_F(PackTest, ProgramListOrderAndEdits) {
  Write("f/a.g", "a");
  Write("f/b.G", "b");
  Write("f/c.g", "c");
  Write("f/note.txt", "n");
  Write("f/list.lst", "c.g\r\ngone.g\r\nB.g\r\n");
  // Listed names whose files exist first (case ignored), then the rest.
  EXPECT_EQ(ListPrograms(M("f")).Text(), "c.g\r\nB.g\r\na.g\r\n");

  const struct {
    const char* what;
    void (*edit)(TStringList&, int&);
    int selected;
    const char* list;
    int after;
  } cases[] = {
      {"up without selection selects the last", MoveProgramUp, -1, "a\r\nb\r\nc\r\n", 2},
      {"up on the first", MoveProgramUp, 0, "a\r\nb\r\nc\r\n", 0},
      {"up", MoveProgramUp, 2, "a\r\nc\r\nb\r\n", 1},
      {"down without selection selects the first", MoveProgramDown, -1, "a\r\nb\r\nc\r\n", 0},
      {"down on the last", MoveProgramDown, 2, "a\r\nb\r\nc\r\n", 2},
      {"down", MoveProgramDown, 0, "b\r\na\r\nc\r\n", 1},
      {"remove the last", RemoveProgram, 2, "a\r\nb\r\n", 1},
      {"keep only", KeepOnlyProgram, 1, "b\r\n", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TStringList list("a\r\nb\r\nc\r\n");
    int selected = c.selected;
    c.edit(list, selected);
    EXPECT_EQ(list.Text(), c.list);
    EXPECT_EQ(selected, c.after);
  }

  ASSERT_TRUE(WriteProgramList(M("f"), TStringList("a.g\r\n")));
  EXPECT_EQ(Read("f/list.lst"), "a.g\r\n");
  EXPECT_EQ(ReadPackDirFolder(M("")), "");
  ASSERT_TRUE(WritePackDirFolder(M(""), M("f") + "\\"));
  EXPECT_EQ(Read("_packdir.ini"), M("f") + "\r\n");
  EXPECT_EQ(ReadPackDirFolder(M("")), M("f"));
}

TEST_F(PackTest, GmPackageRoundTrip) {
  TPackJob job = TwoPrograms();
  Write("work/stale.txt", "left from before");
  ASSERT_TRUE(PackGm(job, M("out.gm")));
  EXPECT_EQ(collected, (std::vector<int>{0, 0}));
  EXPECT_EQ(Read("progs/list.lst"), "two.c\r\none.c\r\n");
  ASSERT_EQ(UnpackFolder(M("back"), M("out.gm")), 0);
  const std::map<QString, std::string> expected = {{"one.c", Read("progs/one.c")},
                                                   {"two.c", Read("progs/two.c")},
                                                   {"pic.sc", "picture"},
                                                   {"list.lst", "two.c\r\none.c\r\n"}};
  EXPECT_EQ(Tree("back"), expected);

  // One program: no list in the package.
  job.programs = TStringList("one.c\r\n");
  ASSERT_TRUE(PackGm(job, M("one.gm")));
  ASSERT_EQ(UnpackFolder(M("back1"), M("one.gm")), 0);
  EXPECT_EQ(Tree("back1").count("list.lst"), 0u);
  EXPECT_EQ(Tree("back1").size(), 2u);

  // A collector that fails, or a listed name that is a path, builds nothing.
  job.collect = [](const AnsiString&, const AnsiString&, int, const AnsiString&) { return false; };
  EXPECT_FALSE(PackGm(job, M("bad.gm")));
  job.collect = {};
  job.programs = TStringList("..\\one.c\r\n");
  EXPECT_FALSE(PackGm(job, M("bad.gm")));
  EXPECT_FALSE(QFile::exists(QDir(dir_.path()).filePath("bad.gm")));
}

TEST_F(PackTest, RunnablePackageRoundTrip) {
  TPackJob job = TwoPrograms();
  TRunnableJob r = Runnable();
  ASSERT_TRUE(PackRunnable(job, r, M("show.exe")));
  EXPECT_EQ(collected, (std::vector<int>{1, 1}));
  EXPECT_FALSE(QFile::exists(QDir(dir_.path()).filePath("hl_run.ddd")));
  EXPECT_TRUE(QFileInfo(QDir(dir_.path()).filePath("show.exe")).isExecutable());

  const std::string player = FakePlayer();
  const std::string package = Read("show.exe");
  ASSERT_GT(package.size(), player.size());
  // The player's bytes stand as they were around the settings block.
  const size_t at = 300;
  const std::string block = package.substr(at, package.find("XXX=XXX\r\n", at + 1) + 9 - at);
  EXPECT_EQ(block, "XXX=XXX\r\nLength=" + std::to_string(player.size()) +
                       "\r\nTitle=show\r\nWidth=640\r\nHeight=480\r\npro=c\r\nXXX=XXX\r\n");
  EXPECT_EQ(package.substr(0, at), player.substr(0, at));
  EXPECT_EQ(package.substr(at + block.size(), player.size() - at - block.size()),
            player.substr(at + block.size(), player.size() - at - block.size()));
  EXPECT_EQ(package.substr(player.size(), kPackedSignature.size()), kPackedSignature);

  TRunnableSettings s;
  AnsiString error;
  ASSERT_TRUE(UnpackRunnable(M("show.exe"), M("back"), s, error)) << error;
  EXPECT_EQ(s.Length, static_cast<std::int64_t>(player.size()));
  EXPECT_EQ(s.Title, "show");
  EXPECT_EQ(s.Name, "");
  EXPECT_EQ(s.Language, "c");
  EXPECT_EQ(Tree("back"), (std::map<QString, std::string>{{"one.c", Read("progs/one.c")},
                                                          {"two.c", Read("progs/two.c")},
                                                          {"pic.sc", "picture"},
                                                          {"list.lst", "two.c\r\none.c\r\n"}}));
  const TStringList order = PackagePrograms(M("back"), "c");
  ASSERT_EQ(order.Count(), 2);
  EXPECT_EQ(platform::ExtractFileName(order[0]), "two.c");

  // The user's name goes in only when asked for.
  r.includeUserName = true;
  ASSERT_TRUE(PackRunnable(job, r, M("named.exe")));
  ASSERT_TRUE(UnpackRunnable(M("named.exe"), M("back2"), s, error));
  EXPECT_EQ(s.Name, "小明"_gbk);
  EXPECT_NE(Read("named.exe").find("Name=" + AnsiString("小明"_gbk) + "\r\n"), std::string::npos);
  EXPECT_EQ(Read("show.exe").find("Name="), std::string::npos);
}

// The placeholder is looked for in the player part only; the block must
// fit behind it there.  A player without one gives no package at all.
TEST_F(PackTest, PlaceholderSearchAtTheEdges) {
  TPackJob job = TwoPrograms();
  TRunnableJob r = Runnable();
  TRunnableSettings probe;
  probe.Length = 12345;  // as many digits as the players below
  probe.Title = "x";
  probe.Width = 640;
  probe.Height = 480;
  probe.Language = "c";
  const size_t blockSize = ComposeRunnableSettings(probe).size();
  const std::string X(25, 'X');
  const struct {
    const char* what;
    std::string player;
    bool built;
  } cases[] = {
      {"at the start", X + std::string(12000, 'a'), true},
      {"across a 10000-byte window border", std::string(9990, 'a') + X + std::string(2000, 'a'), true},
      {"at the last offset the block fits", std::string(12000 - blockSize, 'a') + X + std::string(blockSize - 25, 'a'), true},
      {"one byte too late for the block", std::string(12001 - blockSize, 'a') + X + std::string(blockSize - 26, 'a'), false},
      {"cut short at the player's end", std::string(11990, 'a') + std::string(24, 'X'), false},
      {"absent", std::string(12000, 'a'), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write("player.bin", c.player);
    QFile::remove(QDir(dir_.path()).filePath("p.exe"));
    EXPECT_EQ(PackRunnable(job, r, M("p.exe")), c.built);
    EXPECT_EQ(QFile::exists(QDir(dir_.path()).filePath("p.exe")), c.built);
    if (c.built) {
      const std::string package = Read("p.exe");
      EXPECT_EQ(package.find("XXX=XXX\r\nLength="), c.player.find(X));
    }
  }
  // A placeholder in the packed part does not count: the programs hold one.
  Write("progs/one.c", "//pic.sc\r\n/*" + X + std::string(3000, ' ') + "*/\r\n");
  Write("player.bin", std::string(5000, 'a'));
  EXPECT_FALSE(PackRunnable(job, r, M("p.exe")));
  EXPECT_FALSE(QFile::exists(QDir(dir_.path()).filePath("p.exe")));
  // A missing player gives no package either.
  r.player = M("none.bin");
  EXPECT_FALSE(PackRunnable(job, r, M("p.exe")));
}

TEST_F(PackTest, HostilePackagesStayInsideTheirFolder) {
  const std::string player = FakePlayer();
  auto package = [&](std::int64_t length, const std::string& packed) {
    TRunnableSettings s;
    s.Length = length;
    s.Title = "h";
    s.Language = "c";
    std::string bytes = player;
    const AnsiString block = ComposeRunnableSettings(s);
    bytes.replace(300, block.size(), block);
    return bytes + packed;
  };
  const std::string good = FileRecord("good.c", "int main(){}");
  const std::int64_t n = static_cast<std::int64_t>(player.size());
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"parent folder", package(n, PackBytes(FileRecord("..\\evil.c", "bad") + good, ".~tm"))},
      {"parent inside a name", package(n, PackBytes(FileRecord("sub\\..\\..\\evil.c", "bad") + good, ".~tm"))},
      {"absolute name", package(n, PackBytes(FileRecord("/tmp/evil.c", "bad") + good, ".~tm"))},
      {"drive name", package(n, PackBytes(FileRecord("C:\\evil.c", "bad") + good, ".~tm"))},
      {"record larger than the archive", package(n, PackBytes(good + Record("big.c", "999999", "short"), ".~tm"))},
      {"record size of 2^40", package(n, PackBytes(good + Record("huge.c", "1099511627776", "short") + good, ".~tm"))},
      {"negative name line size",
       package(n, PackBytes(good + std::string("N\0\0\0", 4) + Int32Le(-8) + good, ".~tm"))},
      {"length past the end", package(n + 100000, PackBytes(good, ".~tm"))},
      {"length inside the player", package(10, PackBytes(good, ".~tm"))},
      {"no packed folder", package(n, "")},
      {"damaged container", package(n, PackBytes(good, ".~tm").substr(0, 30))},
      {"plain player", player},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(QDir(dir_.path()).filePath("in")).removeRecursively();
    Write("h.exe", c.bytes);
    TRunnableSettings s;
    AnsiString error;
    EXPECT_FALSE(UnpackRunnable(M("h.exe"), M("in\\target"), s, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(QFile::exists(QDir(dir_.path()).filePath("in/evil.c")));
    EXPECT_FALSE(QFile::exists(QDir(dir_.path()).filePath("evil.c")));
    EXPECT_FALSE(QFile::exists("/tmp/evil.c"));
    const std::map<QString, std::string> tree = Tree("in");
    for (const auto& [name, bytes] : tree) EXPECT_TRUE(name.startsWith("target/")) << name.toStdString();
  }
}

// Links planted where the package is restored (at a file of the target,
// at the temporary file beside it) are replaced, never written through: the
// files they name outside stay as they were.
TEST_F(PackTest, LinksAtTheUnpackTargetAreNotWrittenThrough) {
  TPackJob job = TwoPrograms();
  TRunnableJob r = Runnable();
  ASSERT_TRUE(PackRunnable(job, r, M("show.exe")));
  Write("outside/one.txt", "outside one");
  Write("outside/temp.txt", "outside temp");
  Write("outside/archive.txt", "outside archive");
  const QDir d(dir_.path());
  ASSERT_TRUE(d.mkpath("back"));
  ASSERT_TRUE(QFile::link(d.filePath("outside/one.txt"), d.filePath("back/one.c")));
  ASSERT_TRUE(QFile::link(d.filePath("outside/temp.txt"), d.filePath("back.~tm")));
  ASSERT_TRUE(QFile::link(d.filePath("outside/archive.txt"), d.filePath("back.ddd")));
  TRunnableSettings s;
  AnsiString error;
  ASSERT_TRUE(UnpackRunnable(M("show.exe"), M("back"), s, error)) << error;
  EXPECT_EQ(Read("outside/one.txt"), "outside one");
  EXPECT_EQ(Read("outside/temp.txt"), "outside temp");
  EXPECT_EQ(Read("outside/archive.txt"), "outside archive");
  EXPECT_FALSE(QFileInfo(d.filePath("back/one.c")).isSymLink());
  EXPECT_EQ(Read("back/one.c"), Read("progs/one.c"));
}

// A player may keep its settings area anywhere in its bytes, far past the
// first 64 MiB (a large build); the package is read a piece at a time.  The
// player part is a hole in the file, so the test takes no room on disk.
TEST_F(PackTest, SettingsFarIntoTheFileAreFound) {
  const std::int64_t areaAt = std::int64_t{80} << 20;
  TRunnableSettings settings;
  settings.Length = areaAt + 4096;
  settings.Title = "far";
  settings.Width = 320;
  settings.Height = 240;
  settings.Language = "c";
  const std::string packed = PackBytes(FileRecord("far.c", "int main(){}"), ".~tm");
  {
    QFile f(QDir(dir_.path()).filePath("far.exe"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.seek(areaAt));
    const AnsiString block = ComposeRunnableSettings(settings);
    ASSERT_EQ(f.write(block.data(), static_cast<qint64>(block.size())), static_cast<qint64>(block.size()));
    ASSERT_TRUE(f.seek(settings.Length));
    ASSERT_EQ(f.write(packed.data(), static_cast<qint64>(packed.size())), static_cast<qint64>(packed.size()));
  }
  TRunnableSettings s;
  AnsiString error;
  ASSERT_TRUE(UnpackRunnable(M("far.exe"), M("far"), s, error)) << error;
  EXPECT_EQ(s.Length, settings.Length);
  EXPECT_EQ(s.Title, "far");
  EXPECT_EQ(Tree("far"), (std::map<QString, std::string>{{"far.c", "int main(){}"}}));
}

// A package that is a named pipe is refused at once, not waited on.
TEST_F(PackTest, APipeIsNoPackage) {
  const std::string fifo = QDir(dir_.path()).filePath("pipe.exe").toStdString();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const AnsiString package = M("pipe.exe");
  const AnsiString target = M("piped");
  const std::optional<AnsiString> error =
      testing_support::EndsWithin<AnsiString>(std::chrono::seconds(10), fifo, [package, target] {
        TRunnableSettings s;
        AnsiString why;
        return UnpackRunnable(package, target, s, why) ? AnsiString() : why;
      });
  ASSERT_TRUE(error.has_value()) << "the reader waited on the pipe";
  EXPECT_NE(error->find("不是普通文件"_gbk), AnsiString::npos);
}

TEST_F(PackTest, Mp4MakesOnlyMissingOrOutdatedVideos) {
  TPackJob job = TwoPrograms();
  job.programs = TStringList("two.c\r\none.c\r\ngone.c\r\n");
  std::vector<std::string> made;
  const TVideoMaker maker = [&](const AnsiString& program, const AnsiString& video) {
    made.push_back(platform::ExtractFileName(program));
    return static_cast<bool>(platform::WriteWholeFile(video, "video"));
  };
  PackMp4(job, M("all.mp4"), maker);
  EXPECT_EQ(made, (std::vector<std::string>{"two.c", "one.c"}));
  // Up to date: nothing is made again; a changed program is.
  made.clear();
  PackMp4(job, M("all.mp4"), maker);
  EXPECT_TRUE(made.empty());
  QFile video(QDir(dir_.path()).filePath("progs/one.mp4"));
  ASSERT_TRUE(video.open(QIODevice::ReadWrite));
  video.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
  video.close();
  PackMp4(job, M("all.mp4"), maker);
  EXPECT_EQ(made, (std::vector<std::string>{"one.c"}));
  // A video that cannot be made ends the build.
  QFile::remove(QDir(dir_.path()).filePath("progs/two.mp4"));
  EXPECT_FALSE(PackMp4(job, M("all.mp4"), [](const AnsiString&, const AnsiString&) { return false; }));
}

// A package of a Python-like program plays headless to its end: the program
// reads a file packed beside it and prints what it read.
TEST_F(PackTest, ARunnablePackagePlaysItsProgramToTheEnd) {
  Write("py/show.py", "f = open(\"data.txt\")\r\nprint(f.read())\r\nf.close()\r\nprint(\"end\")\r\n");
  Write("py/data.txt", "packed words");
  TPackJob job;
  job.folder = M("py");
  job.programs = TStringList("show.py\r\n");
  job.language = "p";
  job.workFolder = M("work");
  job.collect = [](const AnsiString& source, const AnsiString& work, int, const AnsiString&) {
    return static_cast<bool>(
        platform::CopyWholeFile(platform::JoinPath(source, "data.txt"), platform::JoinPath(work, "data.txt")));
  };
  ASSERT_TRUE(PackRunnable(job, Runnable(), M("show.exe")));
  QFile::remove(QDir(dir_.path()).filePath("py/data.txt"));

  TRunnableSettings settings;
  AnsiString error;
  ASSERT_TRUE(UnpackRunnable(M("show.exe"), M("play"), settings, error)) << error;
  const TPackagePlay play = PlayPackageFolder(M("play"), settings);
  EXPECT_EQ(play.error, "");
  EXPECT_EQ(play.played, 1);
  EXPECT_EQ(play.printed.Text(), "packed words\r\nend\r\n") << play.messages.Text();

  // A packaged program of nothing but line ends is refused at the line
  // bound before it reaches the interpreter.
  Write("ends/list.lst", "ends.py\r\n");
  Write("ends/ends.py", std::string(size_t{15} << 20, '\n'));
  TRunnableSettings python;
  python.Language = "p";
  const TPackagePlay ends = PlayPackageFolder(M("ends"), python);
  EXPECT_EQ(ends.played, 0);
  EXPECT_NE(ends.error.find("打不开文件"_gbk), AnsiString::npos);

  // A package of the wrong kind is refused with a reason.
  Write("plain.exe", FakePlayer());
  EXPECT_FALSE(UnpackRunnable(M("plain.exe"), M("play"), settings, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace hlxk
