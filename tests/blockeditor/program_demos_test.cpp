// Demos fetched from the web service, folder packages opened and made, and
// the help show's cycle: a local service on 127.0.0.1 and a data folder of
// the test's own.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <set>

#include "blockeditor/model_fixture.h"
#include "editor/scoped_data_folder.h"
#include "foundation/download_test_server.h"
#include "foundation/folder_archive.h"
#include "foundation/program_switches.h"
#include "foundation/service_settings.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"
#include "support/fake_program_graph_view.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Each test works in a data folder of its own, with a fake UI that gives scripted answers and
// records the messages shown, and a fake view that counts plays after opening. Packages are built
// by the model's own folder packer and then served, opened or compared byte by byte.
class ProgramDemosTest : public testing_support::EditorModelTest {
 protected:
  void SetUp() override {
    // A failed ASSERT leaves SetUp at once, so neither the base set-up nor the program path is
    // reached without a valid folder.
    ASSERT_TRUE(folder.Valid());
    EditorModelTest::SetUp();
    ProgramFolderPath = platform::ProgramFolderModelPath();
    model.SetView(&view);
  }
  // Service base and digests are set through free functions, not through the model, so they would
  // outlive the fixture and reach the next test.
  void TearDown() override { ResetServiceSettings(); }
  AnsiString Path(std::string_view name) const {
    return platform::ProgramFolderModelPath() + "\\" + AnsiString(name);
  }
  // Parent folders are made first, so a nested name such as into\p\demo.g can be given directly. A
  // failed ASSERT leaves only this helper, not the test that called it.
  void Write(std::string_view name, std::string_view text) {
    const AnsiString path = Path(name);
    platform::ForceDirectories(platform::ExtractFileDir(path));
    ASSERT_TRUE(platform::WriteWholeFile(path, text).ok);
  }
  // The result of the read is not checked here; callers judge by the text they get back.
  std::string Read(std::string_view name) {
    std::string text;
    platform::ReadWholeFile(Path(name), text, 1 << 20);
    return text;
  }
  // A folder package holding one program whose only statement is `text`.
  std::string PackageBytes(std::string_view text) {
    Write("src\\demo.g", "标签=名称:"_gbk + AnsiString(text) + "\r\n");
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns a
    // string.
    EXPECT_EQ(PackFolder(Path("src"), Path("made.gpk")), 1);
    return Read("made.gpk");
  }
  fakes::ScopedSwitchesReset switches;
  testing_support::ScopedDataFolder folder;
  fakes::FakeUiServices ui;
  // Holds on to the fake declared just above, so ui must stay declared first: members are
  // destroyed in reverse order.
  fakes::ScopedUi useUi{ui};
  fakes::FakeProgramGraphView view;
  // A reference into view, so it follows the running count and must be declared after it.
  const int& plays = view.playsAfterOpen;
};

TEST_F(ProgramDemosTest, DemoIsFetchedOnlyWithItsDigestAndOnlyOnce) {
  const std::string bytes = PackageBytes("甲"_gbk);
  testing::DownloadTestServer server;
  server.Serve("/demo/d1.gpk", bytes);
  ASSERT_TRUE(server.Start());
  SetWebServiceBase(server.Base() + "/");
  const AnsiString into = Path("show");

  // Without a configured digest nothing is fetched.
  EXPECT_EQ(model.DownloadDemo(into, "d1.gpk", true), 0);
  // No request at all shows that the digest is looked up before the network is used.
  EXPECT_EQ(server.requests, 0);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "d1.gpk下载不成功。"_gbk);

  // A wrong digest: fetched, refused, nothing kept.
  ASSERT_TRUE(SetPackageDigest("d1.gpk", std::string(64, 'a')));
  EXPECT_EQ(model.DownloadDemo(into, "d1.gpk", true), 0);
  // A refused package must not stay in this folder, because a package kept here is later opened
  // without another fetch.
  EXPECT_FALSE(platform::FileExists(Path("temp\\g_demo\\d1.gpk")));

  // The right one: the user is asked before the fetched demo opens; 否
  // keeps it unopened.
  const std::string hex = QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256)
                              .toHex()
                              .toStdString();
  ASSERT_TRUE(SetPackageDigest("d1.gpk", hex));
  ui.messages.clear();
  ui.answers = {platform::kIdNo};
  // The result is 0 although the download succeeded: it tells whether a demo was opened, not
  // whether it was fetched.
  EXPECT_EQ(model.DownloadDemo(into, "d1.gpk", true), 0);
  EXPECT_TRUE(platform::FileExists(Path("temp\\g_demo\\d1.gpk")));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].type, platform::kMsgYesNo);
  EXPECT_TRUE(model.ProgramLines.Empty());

  // Kept packages are not fetched again and open without any question,
  // also a second time over an existing folder.
  const int fetches = server.requests;
  // The first pass creates show\d1, the second finds it there.
  for (int pass = 0; pass < 2; ++pass) {
    ui.messages.clear();
    EXPECT_EQ(model.DownloadDemo(into, "d1.gpk", true), 1);
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(model.ProgramLines.Count(), 1);
    EXPECT_NE(model.ProgramLines[0].find("甲"_gbk), AnsiString::npos);
  }
  EXPECT_EQ(server.requests, fetches);
  // One play for each pass; the opening declined earlier added none.
  EXPECT_EQ(plays, 2);
  // The folder inside the target takes the package's name without its extension: d1.gpk goes to
  // show\d1.
  EXPECT_EQ(model.ProgramFileName, Path("show\\d1\\demo.g"));
}

TEST_F(ProgramDemosTest, DemoNamesThatAreNoPlainFileNameAreRefused) {
  // A step to the parent, a subfolder, a drive path and no name at all. The message repeats the
  // name as given, so the empty one leaves just the fixed text.
  for (const char* name : {"..\\x.gpk", "a\\b.gpk", "C:\\x.gpk", ""}) {
    ui.messages.clear();
    EXPECT_EQ(model.DownloadDemo(Path("show"), name, false), 0) << name;
    ASSERT_EQ(ui.messages.size(), 1u) << name;
    EXPECT_EQ(ui.messages[0].text, AnsiString(name) + "下载不成功。"_gbk);
  }
}

TEST_F(ProgramDemosTest, ExistingPackageFolderIsOverwrittenOnlyOnYes) {
  // The package's file name decides the folder: p.gpk unpacks into into\p, which the next two
  // lines fill beforehand.
  Write("p.gpk", PackageBytes("新"_gbk));
  Write("into\\p\\demo.g", "标签=名称:旧\r\n"_gbk);
  Write("into\\p\\mine.txt", "kept");

  ui.answers = {platform::kIdNo};
  // Answering no still returns 1, because the program already in the folder is opened instead.
  EXPECT_EQ(model.OpenFolderPackage(Path("into"), Path("p.gpk"), true, false), 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "文件夹("_gbk + platform::DisplayPath(Path("into\\p")) + ")已经存在，覆盖吗?"_gbk);
  ASSERT_EQ(model.ProgramLines.Count(), 1);
  EXPECT_NE(model.ProgramLines[0].find("旧"_gbk), AnsiString::npos) << "the existing folder's program";

  ui.answers = {platform::kIdYes};
  model.OpenFolderPackage(Path("into"), Path("p.gpk"), true, false);
  ASSERT_EQ(model.ProgramLines.Count(), 1);
  EXPECT_NE(model.ProgramLines[0].find("新"_gbk), AnsiString::npos);
  // Overwriting replaces the files the package holds and leaves others in the folder alone.
  EXPECT_EQ(Read("into\\p\\mine.txt"), "kept");
  EXPECT_EQ(plays, 0);

  // A package without a program opens nothing and plays nothing.
  Write("empty\\note.txt", "n");
  ASSERT_EQ(PackFolder(Path("empty"), Path("e.gpk")), 1);
  // The last argument asks for playing, unlike in the calls above, so the count staying 0 is due
  // to the missing program. The file name below is still that of the program opened before.
  model.OpenFolderPackage(Path("into"), Path("e.gpk"), false, true);
  EXPECT_EQ(plays, 0);
  EXPECT_EQ(model.ProgramFileName, Path("into\\p\\demo.g"));
}

TEST_F(ProgramDemosTest, FolderIsPackedBesideItselfAndAnOldPackageOnlyReplacedOnYes) {
  const int& released = view.mediaReleases;
  const auto shown = [this] { return view.filesShownInPanel.empty() ? AnsiString() : view.filesShownInPanel.back().second; };
  Write("work\\a.g", "停顿=时间:1\r\n"_gbk);

  // A first packing asks just one question, whether to select the new file; yes puts it in the
  // panel.
  ui.answers = {platform::kIdYes};
  EXPECT_TRUE(model.PackFolderPackage(Path("work")));
  EXPECT_EQ(released, 1);
  EXPECT_EQ(shown(), Path("work.gpk"));
  EXPECT_EQ(ui.messages.back().text, "打包完毕，文件:"_gbk + platform::DisplayPath(Path("work.gpk")) + ",选择打包文件吗？"_gbk);

  const std::string first = Read("work.gpk");
  // A second file makes the new package differ, so comparing bytes tells whether the old one was
  // replaced.
  Write("work\\b.g", "停顿=时间:2\r\n"_gbk);
  ui.answers = {platform::kIdNo};
  EXPECT_FALSE(model.PackFolderPackage(Path("work")));
  EXPECT_EQ(ui.messages.back().text, "打包文件("_gbk + platform::DisplayPath(Path("work.gpk")) + ")已经存在，覆盖吗?"_gbk);
  EXPECT_EQ(Read("work.gpk"), first);

  // Answers are used in order: yes to overwriting, then no to selecting the file. The second one
  // does not affect the result.
  ui.answers = {platform::kIdYes, platform::kIdNo};
  EXPECT_TRUE(model.PackFolderPackage(Path("work")));
  EXPECT_NE(Read("work.gpk"), first);
}

TEST_F(ProgramDemosTest, HelpShowShowsEveryProgramOnceBeforeAnyRepeats) {
  platform::LcgRandom random(7);
  platform::SetRandom(&random);
  // The start marker matches in either case, a name loses its surrounding blanks and the empty
  // line is skipped. x and f lie outside the markers and do not count.
  const char* help =
      "x\r\n#START_RUN_LIST\r\n a \r\nb\r\n\r\nc\r\nd\r\ne\r\nstart_run_list_end\r\nf\r\n";
  EXPECT_TRUE(model.LoadHelpShowNames(help));
  // A second list is refused and the first stays in use, so z never turns up in the cycle below.
  EXPECT_FALSE(model.LoadHelpShowNames("#start_run_list\r\nz\r\nstart_run_list_end"));
  std::set<AnsiString> cycle;
  // The set swallows repeats, so it reaches five names only if five draws gave five different
  // ones.
  for (int i = 0; i < 5; ++i) cycle.insert(model.NextHelpProgramName());
  EXPECT_EQ(cycle, (std::set<AnsiString>{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(model.HelpNotShown.Count(), 0);
  EXPECT_FALSE(model.NextHelpProgramName().empty());
  // The list is refilled with five names and one is drawn at once, which leaves 4.
  EXPECT_EQ(model.HelpNotShown.Count(), 4) << "the sixth starts a new cycle";
  // The generator is a local object, so the global pointer to it must be cleared before the test
  // ends.
  platform::SetRandom(nullptr);
}

}  // namespace
}  // namespace hlxk
