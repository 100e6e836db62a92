// The program's update (signed fetch, check, install, restart request), the
// update check, the demonstration document and the desktop shortcut, against
// a local server and in temporary folders.
#include "editor/self_update.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "editor/main_window_model.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "foundation/download_test_server.h"
#include "foundation/packed_file.h"
#include "foundation/service_settings.h"
#include "platform/data_folder.h"
#include "platform/desktop_entry.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/hang_guard.h"
#include "support/test_signing_key.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using hlxk::testing::DownloadTestServer;

// What an update carries: a program file for this platform, ending with its
// build line.
std::string ProgramOfBuild(std::string_view build, std::string_view channel = kUpdateChannel) {
  // The literal is split after \x7f because a hex escape takes every hex digit that follows, and
  // the E of "ELF" is one. The length 4 covers the byte 0x7f and the three letters, the mark that
  // opens an ELF program file.
  return std::string("\x7f" "ELF", 4) + "the build " + std::string(build) +
         UpdateBuildLine(build, channel);
}
// One above the build 33 that SetUp gives the running program, so this is the smallest step that
// counts as newer.
const std::string kNewProgram = ProgramOfBuild("34");

// Notes the restarts asked for instead of ending the run.
struct RecordedRestarts : TProgramRestarter {
  // Keeps the path and returns, so the code after a restart request goes on running and the test
  // can look at its results.
  void Restart(const QString& programFile) override { programs.push_back(programFile); }
  std::vector<QString> programs;
};

class SelfUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    ASSERT_TRUE(programDir.isValid());
    // Files that the tests write to the data folder are found by the updater through this model
    // path. The program file lies in a different temporary folder, so its folder can be checked
    // for leftovers on its own.
    update.ExeDir = platform::ProgramFolderModelPath();
    update.OwnBuild = "33";
    update.ProgramFile = programDir.filePath(QStringLiteral("hlxk"));
    update.Restarter = &restarts;
    WriteFs(update.ProgramFile, "the running build");
    // The execute permission makes the file differ from one written with ordinary permissions, so
    // the install test notices if the replacement does not take the old permissions over.
    QFile::setPermissions(update.ProgramFile, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    package = PackBytes(kNewProgram, ".exe");
  }

  static void WriteFs(const QString& path, std::string_view bytes) {
    QFile f(path);
    // A failed ASSERT returns from this helper only; the test that called it goes on with its next
    // line.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  static std::string ReadFs(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as empty, which still differs from the non-empty contents
    // the tests compare with.
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
  }
  void StartServer() {
    ASSERT_TRUE(server.Start());
    SetDownloadServiceBase(server.Base());
  }
  // The package and its signature as a fetch leaves them.
  void PlacePackage(std::string_view bytes, std::string_view signature) {
    // The bytes and the signature are stored as given, without a check that they match, so a test
    // can place a pair that must be refused.
    folder.Write("hlxk.wzp", bytes);
    folder.Write("hlxk.wzp.sig", signature);
  }
  // A server with a package and its signature, made the service.
  static void ServeSigned(DownloadTestServer& s, const std::string& name, const std::string& body,
                          const std::string& signature) {
    // The signature is served under the package's own name with ".sig" added. Both are registered
    // before the server starts.
    s.Serve("/hl/download/" + name, body);
    s.Serve("/hl/download/" + name + ".sig", signature);
    ASSERT_TRUE(s.Start());
    SetDownloadServiceBase(s.Base());
  }
  // A main window made at a start, updating the test's program file.
  std::unique_ptr<TForm1> CreatedForm(TMainSettings& settings, bool pending = false) {
    // The order matters: the pending flag, the program file and the restarter have to be set
    // before FormCreate, because a pending update is installed during creation. The form goes on
    // using settings afterwards, for instance to mark a fetched update as pending, so callers
    // declare settings before the form and it is destroyed later.
    StartEditorSession(settings);
    settings.bl_upexe = pending;
    auto form = std::make_unique<TForm1>();
    form->Updater.ProgramFile = update.ProgramFile;
    form->Updater.Restarter = &restarts;
    form->FormCreate(settings);
    return form;
  }

  testing_support::ScopedDataFolder folder;
  testing_support::TestSigningKey key;
  fakes::FakeUiServices ui;
  // Declared after ui for the same reason as any scoped registration: members are destroyed in
  // reverse order, so this one goes first.
  fakes::ScopedUi use{ui};
  QTemporaryDir programDir;
  DownloadTestServer server;
  TSelfUpdate update;
  std::string package;
  RecordedRestarts restarts;
};

TEST(UpdateBuildTest, OnlyAGreaterBuildNumberIsNewer) {
  // The comparison is by number, not by text: "9" sorts after "33" as text but is the smaller
  // build. Surrounding white space is ignored, as in " 34\r\n", while a trailing letter, a sign or
  // markup makes the answer invalid. The last case, 10 to the power 21, does not fit in 64 bits
  // and must be refused instead of wrapping to some other number.
  const struct {
    const char* offered;
    bool newer;
  } cases[] = {{"34", true},   {" 34\r\n", true}, {"33", false}, {"9", false},
               {"", false},    {"34a", false},    {"-40", false}, {"<html>", false},
               {"1000000000000000000000", false}};
  for (const auto& c : cases) EXPECT_EQ(IsNewerBuild(c.offered, "33"), c.newer) << c.offered;
}

TEST(UpdateBuildTest, OnlyAWholeBuildLineAtTheEndIsRead) {
  // The line counts only when a newline precedes it, exactly one newline ends it and nothing
  // follows. A program consisting of the line alone therefore has none, and neither has one with a
  // second newline or more bytes after it. The build must be unbroken digits, and the channel
  // non-empty, lower case and shorter than the 200 letters tried here.
  const struct {
    std::string program;
    const char* build;  // nullptr: no build line
  } cases[] = {
      {"ELF...\nhlxk-update build=34 channel=stable\n", "34"},
      {"ELF...\nhlxk-update build=34 channel=stable", nullptr},
      {"ELF...\nhlxk-update build=34 channel=stable\n\n", nullptr},
      {"hlxk-update build=34 channel=stable\n", nullptr},
      {"ELF\nhlxk-update build=34 channel=stable\nELF\n", nullptr},
      {"ELF\nhlxk-update build=3 4 channel=stable\n", nullptr},
      {"ELF\nhlxk-update build= channel=stable\n", nullptr},
      {"ELF\nhlxk-update build=34 channel=Stable\n", nullptr},
      {"ELF\nhlxk-update build=34 channel=\n", nullptr},
      {"ELF\nhlxk-update build=34 channel=" + std::string(200, 'a') + "\n", nullptr},
  };
  for (const auto& c : cases) {
    std::string build, channel;
    const bool read = ReadUpdateBuildLine(c.program, build, channel);
    EXPECT_EQ(read, c.build != nullptr) << c.program;
    // Both conditions are needed: if a line were read where none is expected, c.build would be
    // null and could not be compared with a string.
    if (read && c.build) {
      EXPECT_EQ(build, c.build);
      EXPECT_EQ(channel, "stable");
    }
  }
}

// A signed fetch stores the package only with a signature that verifies;
// everything else leaves nothing behind.
TEST_F(SelfUpdateTest, OnlyAGenuinePackageIsKeptFromTheService) {
  // An empty body or signature means that the file is not served at all, which differs from
  // serving an empty one: the missing package shows up as a 404 in the message.
  struct Case {
    const char* name;
    std::optional<std::string> body, signature;
    const char* failure;  // part of the message; nullptr: kept
  };
  std::string tampered = package;
  // Flips the lowest bit of the last byte. The length stays the same, so only the signature check
  // can notice the change.
  tampered.back() ^= 1;
  const Case cases[] = {
      {"good", package, key.Sign(package), nullptr},
      {"tampered", tampered, key.Sign(package), "签名不符"},
      {"unsigned", package, std::nullopt, "没有签名"},
      {"short signature", package, key.Sign(package).substr(0, 63), "没有签名"},
      {"missing", std::nullopt, key.Sign(package), "404"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DownloadTestServer s;
    // Each case gets its own path, "/0" to "/4", so no two cases ask for the same address even if
    // their servers were given the same port.
    const std::string dir = "/" + std::to_string(n++);
    if (c.body) s.Serve(dir + "/hl/download/hlxk.wzp", *c.body);
    if (c.signature) s.Serve(dir + "/hl/download/hlxk.wzp.sig", *c.signature);
    ASSERT_TRUE(s.Start());
    SetDownloadServiceBase(s.Base() + dir);
    // The old pair gives both outcomes something to prove: a good fetch has to overwrite it, and a
    // failed one has to remove it instead of leaving it to be installed.
    PlacePackage("an old package", "an old signature");

    AnsiString error;
    const bool ok = update.FetchQuietly(&error);
    EXPECT_EQ(ok, c.failure == nullptr) << platform::GbkToUtf8(error);
    EXPECT_EQ(update.Ready(), c.failure == nullptr);
    if (c.failure == nullptr) {
      EXPECT_EQ(folder.Read("hlxk.wzp"), package);
      EXPECT_EQ(folder.Read("hlxk.wzp.sig"), key.Sign(package));
    } else {
      // The message is in GBK and the expected part is a plain literal, so the message is
      // converted to UTF-8 before the search. A signature cut to 63 bytes is reported as no
      // signature, not as one that does not match.
      EXPECT_NE(platform::GbkToUtf8(error).find(c.failure), std::string::npos)
          << platform::GbkToUtf8(error);
      EXPECT_FALSE(folder.Exists("hlxk.wzp")) << "nothing unverified stays";
      EXPECT_FALSE(folder.Exists("hlxk.wzp.sig"));
    }
  }
}

TEST_F(SelfUpdateTest, InstallReplacesTheProgramFileKeepingItsPermissions) {
  PlacePackage(package, key.Sign(package));
  // Taken before the install, since the file at this path is replaced by it.
  const QFile::Permissions before = QFile::permissions(update.ProgramFile);
  ASSERT_TRUE(update.Install().ok);
  EXPECT_EQ(ReadFs(update.ProgramFile), kNewProgram);
  EXPECT_EQ(QFile::permissions(update.ProgramFile), before);
  EXPECT_FALSE(folder.Exists("hlxk.wzp"));
  EXPECT_FALSE(folder.Exists("hlxk.wzp.sig"));
  // Only the program file itself is left in its folder: no temporary.
  EXPECT_EQ(QDir(programDir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// The package is checked again when it is used: the program folder is the
// user's, and anything may have been put there since the fetch.
TEST_F(SelfUpdateTest, InstallRefusesWhatIsNotTheMakersProgram) {
  // Its case signs this package with the right key, so the signature passes and the refusal has to
  // come from what is inside.
  const std::string foreign = PackBytes("#!/bin/sh\nrm -rf ~\n", ".exe");
  // Genuine packages of builds that are not newer, of another channel, and
  // of a build from before the build line.
  const std::string older = PackBytes(ProgramOfBuild("32"), ".exe");
  // Build 33 equals OwnBuild; an equal build is not newer, so it is not installed again.
  const std::string same = PackBytes(ProgramOfBuild("33"), ".exe");
  // Build 35 would be newer than 33, so the channel is the only reason to refuse it.
  const std::string otherChannel = PackBytes(ProgramOfBuild("35", "beta"), ".exe");
  const std::string noLine = PackBytes(std::string("\x7f" "ELF", 4) + "an earlier build", ".exe");
  // The build line raised under a signature of build 34.
  const std::string lineChanged = PackBytes(ProgramOfBuild("99"), ".exe");
  std::string changed = package;
  // Changes one bit in the middle and leaves the size as it was.
  changed[changed.size() / 2] ^= 0x20;
  const struct {
    const char* name;
    std::string bytes, signature;
    const char* reason;
  } cases[] = {
      {"changed after the fetch", changed, key.Sign(package), "签名不符"},
      {"no signature", package, "", "签名不符"},
      {"signed but not a program", foreign, key.Sign(foreign), "不是本程序"},
      {"signed but not a container", kNewProgram, key.Sign(kNewProgram), "不是本程序"},
      {"an older build", older, key.Sign(older), "不是更新的版本"},
      {"the running build", same, key.Sign(same), "不是更新的版本"},
      {"another channel", otherChannel, key.Sign(otherChannel), "不是更新的版本"},
      {"no build line", noLine, key.Sign(noLine), "不是更新的版本"},
      {"build line changed", lineChanged, key.Sign(package), "签名不符"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlacePackage(c.bytes, c.signature);
    // Ready looks only at the signature. An older build or a script signed with the key is
    // therefore ready, and it is Install that turns it down after unpacking and reading the build
    // line.
    EXPECT_EQ(update.Ready(), std::string_view(c.reason) != "签名不符") << "signed by the maker";
    const platform::FileResult r = update.Install();
    EXPECT_FALSE(r.ok);
    EXPECT_NE(platform::GbkToUtf8(r.reason).find(c.reason), std::string::npos);
    EXPECT_EQ(ReadFs(update.ProgramFile), "the running build");
    EXPECT_FALSE(folder.Exists("hlxk.wzp")) << "a package failing its check is deleted";
  }
}

// The pending update at creation: installed and restarted only when
// verified, the setting cleared and written first; otherwise fetched again.
// A package that is a link to a device or a named pipe is refused by its
// type before a byte of it is read (never up to the size bound, never
// waited on), and the program file stays as it was.
TEST_F(SelfUpdateTest, APackageThatIsNoPlainFileIsRefusedAtOnce) {
  // The system calls below need the real path, not the model path with its backslashes that the
  // updater works with.
  const std::string packed = platform::ResolveFsPath(update.PackedFile());
  // A signature of 64 bytes, so that the package is not refused merely because its signature is
  // missing or too short.
  WriteFs(QString::fromStdString(platform::ResolveFsPath(update.SignatureFile())), std::string(64, 's'));
  ASSERT_EQ(::symlink("/dev/zero", packed.c_str()), 0);
  EXPECT_FALSE(update.Ready());
  EXPECT_FALSE(update.Install().ok);
  EXPECT_EQ(ReadFs(update.ProgramFile), "the running build");

  WriteFs(QString::fromStdString(platform::ResolveFsPath(update.SignatureFile())), std::string(64, 's'));
  // mkfifo fails if the name is taken, so its success also shows that the refused install removed
  // the link to the device.
  ASSERT_EQ(::mkfifo(packed.c_str(), 0600), 0);
  const AnsiString exeDir = update.ExeDir;
  const std::optional<bool> ready =
      testing_support::EndsWithin<bool>(std::chrono::seconds(10), packed, [exeDir] {
        TSelfUpdate pending;
        pending.ExeDir = exeDir;
        return pending.Ready();
      });
  ASSERT_TRUE(ready.has_value()) << "the update reader waited on the pipe";
  EXPECT_FALSE(*ready);
}

TEST_F(SelfUpdateTest, APendingUpdateIsInstalledAtCreationOnlyWhenVerified) {
  // The service offers a good package in all cases, so what differs between them is the flag and
  // the package already in place.
  ServeSigned(server, "hlxk.wzp", package, key.Sign(package));
  struct Case {
    const char* name;
    bool pending;
    std::string placed;  // the package in the program folder; empty: none
    bool installed;
  };
  const Case cases[] = {
      {"not pending", false, package, false},
      {"pending, verified", true, package, true},
      {"pending, tampered", true, package.substr(1), false},
      {"pending, nothing there", true, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so each begins again with the old program file, no noted
    // restart and no package or signature.
    WriteFs(update.ProgramFile, "the running build");
    restarts.programs.clear();
    folder.Write("hlxk.wzp", "");
    QFile::remove(folder.Fs("hlxk.wzp"));
    QFile::remove(folder.Fs("hlxk.wzp.sig"));
    // The signature is that of the genuine package even when the placed bytes are not, which makes
    // the shortened package fail its check.
    if (!c.placed.empty()) PlacePackage(c.placed, key.Sign(package));
    TMainSettings settings;
    const std::unique_ptr<TForm1> form = CreatedForm(settings, c.pending);

    EXPECT_EQ(ReadFs(update.ProgramFile) == kNewProgram, c.installed);
    EXPECT_EQ(restarts.programs.size(), c.installed ? 1u : 0u);
    // After a failed install the flag stays set, so the next start tries again with the newly
    // fetched package. A finished install clears it, as otherwise each start would install and
    // restart once more.
    EXPECT_EQ(settings.bl_upexe, c.pending && !c.installed);
    // A second object reads the settings file afresh, which shows what was written and not merely
    // what is in memory.
    TMainSettings reread;
    reread.ExeDir = settings.ExeDir;
    reread.ReadSettings();
    if (c.installed) {
      EXPECT_FALSE(reread.bl_upexe) << "written before the restart";
    }
    // No events are processed before these checks, so the new fetch is already complete when
    // FormCreate returns.
    if (c.pending && !c.installed) {
      // The bad package went and a good one was fetched for the next start.
      EXPECT_EQ(folder.Read("hlxk.wzp"), package);
      EXPECT_TRUE(form->Updater.Ready());
    }
    EXPECT_EQ(form->Doc.PageCount, 1);  // creation went on
  }
}

TEST_F(SelfUpdateTest, DownloadAndRestartInstallsOnlyAVerifiedArrival) {
  for (const bool good : {false, true}) {
    SCOPED_TRACE(good);
    DownloadTestServer s;
    // One byte is appended for the bad pass, while the signature remains that of the unchanged
    // package.
    ServeSigned(s, "hlxk.wzp", good ? package : package + "x", key.Sign(package));
    TMainSettings settings;
    const std::unique_ptr<TForm1> form = CreatedForm(settings);
    restarts.programs.clear();
    EXPECT_EQ(form->DownloadUpdateAndRestart(), good);
    EXPECT_EQ(restarts.programs.size(), good ? 1u : 0u);
    EXPECT_EQ(ReadFs(update.ProgramFile) == kNewProgram, good);
    // The package is gone in both passes: used up by the install, or removed because it was not
    // verified.
    EXPECT_FALSE(folder.Exists("hlxk.wzp"));
  }
}

// The unsigned build number of the service says "newer", the signed package
// holds an older build: it is fetched, then refused at the next start, and
// the running program stays.
TEST_F(SelfUpdateTest, AnOlderSignedBuildIsRefusedWhateverTheServiceSays) {
  const std::string older = PackBytes(ProgramOfBuild("20"), ".exe");
  // Registered before ServeSigned, which starts the server.
  server.Serve("/hl/download/hlxk.ver", "99\r\n");
  ServeSigned(server, "hlxk.wzp", older, key.Sign(older));
  {
    TMainSettings settings;
    const std::unique_ptr<TForm1> form = CreatedForm(settings);
    ASSERT_TRUE(form->CheckForUpdate());
    QDeadlineTimer deadline(20000);
    // CheckForUpdate only begins the work. The answer and the fetch that follows it need the event
    // loop, so the loop runs until the flag is set or 20 seconds have passed.
    while (!settings.bl_upexe && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(settings.bl_upexe) << "fetched on the service's word";
  }
  TMainSettings settings;
  restarts.programs.clear();
  const std::unique_ptr<TForm1> form = CreatedForm(settings, true);
  EXPECT_EQ(ReadFs(update.ProgramFile), "the running build");
  EXPECT_TRUE(restarts.programs.empty());
  // No package is left after this start, although the service still offers the same one with a
  // matching signature.
  EXPECT_FALSE(folder.Exists("hlxk.wzp"));
}

TEST_F(SelfUpdateTest, TheUpdateCheckAsksTheServiceForItsNewestBuild) {
  struct Answer : TUpdateCheckAnswer {
    void UpdateCheckAnswered(bool n) override { newer = n; }
    // Empty until an answer arrives, which keeps "not answered yet" apart from the answer "not
    // newer".
    std::optional<bool> newer;
  };
  Answer none;
  // Asked before StartServer on purpose: the fixture's data folder has reset the service settings,
  // so there is no address and the call reports that no check was begun.
  EXPECT_FALSE(update.CheckForUpdate("33", none)) << "no service configured";
  server.Serve("/hl/download/hlxk.ver", "34\r\n");
  StartServer();
  for (const bool newer : {true, false}) {
    SCOPED_TRACE(newer);
    // A new receiver for each pass, so the wait below cannot end on the previous answer. It has to
    // stay alive until the queued call has reached it.
    Answer told;
    const std::optional<bool>& answer = told.newer;
    // The service says 34 in both passes; measured against 33 that is newer, against 34 it is not.
    ASSERT_TRUE(update.CheckForUpdate(newer ? "33" : "34", told));
    // The answer reaches this thread through a queued call.
    QDeadlineTimer deadline(20000);
    while (!answer && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, newer);
  }
}

TEST_F(SelfUpdateTest, TheDemoDocumentComesOnlyThroughTheVerifiedPath) {
  std::string demo;
  {
    TMainSettings settings;
    StartEditorSession(settings);
    TForm1 maker;
    maker.FormCreate(settings);
    // Gives the document a second page, so that the opened demo with 2 pages can be told from the
    // 1 page a form starts with.
    maker.AddPageAndShow();
    maker.Doc.DocFileName = maker.ExeDir + "\\made.hl";
    ASSERT_TRUE(maker.Doc.SaveCommand());
    demo = folder.Read("made.hl");
  }
  const std::string demoPackage = PackBytes(demo, ".hl");
  // The refused pass comes first; after the other one demo.hl would already exist and the check
  // for its absence would mean nothing.
  for (const bool signedRight : {false, true}) {
    SCOPED_TRACE(signedRight);
    DownloadTestServer s;
    // The wrong signature is made with the right key but over the unpacked document, so it is well
    // formed and fails only because it belongs to other bytes.
    ServeSigned(s, "demo.wzp", demoPackage, key.Sign(signedRight ? demoPackage : demo));
    TMainSettings settings;
    const std::unique_ptr<TForm1> form = CreatedForm(settings);
    // The fake UI is shared by both passes, so earlier messages are dropped before counting.
    ui.messages.clear();
    EXPECT_EQ(form->OpenDemoDocument(), signedRight);
    EXPECT_EQ(folder.Exists("demo.hl"), signedRight);
    EXPECT_FALSE(folder.Exists("demo.wzp"));
    EXPECT_EQ(form->Doc.PageCount, signedRight ? 2 : 1);
    if (!signedRight) {
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text, "没有发现示例文件"_gbk);
    }
  }
}

// The desktop shortcut in a temporary data home: the entry, its icon, the
// document type and the default handler, keeping what mimeapps.list held.
class DesktopShortcutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    old = qgetenv("XDG_DATA_HOME");
    // qgetenv returns an empty value both for an unset variable and for one set to nothing, so
    // whether it was set is kept separately. TearDown needs this to unset the variable again
    // instead of leaving it empty.
    hadOld = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
  }
  void TearDown() override {
    if (hadOld)
      qputenv("XDG_DATA_HOME", old);
    else
      qunsetenv("XDG_DATA_HOME");
  }
  QString Read(const QString& name) const {
    QFile f(home.filePath(name));
    // A missing file gives an empty string, so the checks for its contents fail without a separate
    // check that it exists.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  QTemporaryDir home;
  QByteArray old;
  bool hadOld = false;
};

TEST_F(DesktopShortcutTest, EntryIconAndDocumentTypeAreInstalled) {
  QDir().mkpath(home.filePath(QStringLiteral("applications")));
  {
    // The enclosing block closes the file, which writes out its buffer, before the shortcut code
    // reads the list.
    QFile list(home.filePath(QStringLiteral("applications/mimeapps.list")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("[Default Applications]\ntext/plain=editor.desktop;\n"
               "application/x-hlxk-document=old.desktop;\n[Added Associations]\nimage/png=viewer.desktop;\n");
  }
  // The path has spaces, characters outside ASCII and a "$", each of which the entry has to carry
  // without changing its meaning.
  const QString program = QStringLiteral("/opt/my apps/趣画 $HOME/hlxk");
  ASSERT_TRUE(CreateDesktopShortcut(program, "趣画"_gbk).ok);

  const QString entry = Read(QStringLiteral("applications/hlxk.desktop"));
  EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
  EXPECT_TRUE(entry.contains(QStringLiteral("\nName=趣画\n")));
  // Quoted, "$" escaped for Exec and that backslash again for the string.
  EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=\"/opt/my apps/趣画 \\\\$HOME/hlxk\" %f\n"))) << qPrintable(entry);
  // Path is a plain string and not a command line, so the same folder appears here without quotes
  // and with its "$" unescaped.
  EXPECT_TRUE(entry.contains(QStringLiteral("\nPath=/opt/my apps/趣画 $HOME/\n")));
  EXPECT_TRUE(entry.contains(QStringLiteral("\nIcon=hlxk\n")));
  EXPECT_TRUE(entry.contains(QStringLiteral("\nMimeType=application/x-hlxk-document;\n")));

  const QImage icon(home.filePath(QStringLiteral("icons/hicolor/256x256/apps/hlxk.png")));
  // An image that cannot be loaded has the size 0 by 0, so this also proves that the icon is there
  // and readable.
  EXPECT_EQ(icon.size(), QSize(256, 256));

  const QString type = Read(QStringLiteral("mime/packages/hlxk.xml"));
  EXPECT_TRUE(type.contains(QStringLiteral("<mime-type type=\"application/x-hlxk-document\">")));
  EXPECT_TRUE(type.contains(QStringLiteral("<glob pattern=\"*.hl\"/>")));

  // The whole text is compared: only the handler of the document type changes from old.desktop to
  // hlxk.desktop, and the other entries, sections and their order stay.
  EXPECT_EQ(Read(QStringLiteral("applications/mimeapps.list")),
            QStringLiteral("[Default Applications]\ntext/plain=editor.desktop;\n"
                           "application/x-hlxk-document=hlxk.desktop;\n[Added Associations]\n"
                           "image/png=viewer.desktop;\n"));
}

TEST_F(DesktopShortcutTest, ExecArgumentsEscapeWhatTheEntryReserves) {
  // Escaping happens twice, once for the quoted argument and once for the string value. A quote
  // becomes a backslash and a quote, and that backslash is then doubled; a single backslash ends
  // up as four. A percent sign is doubled because it would otherwise begin a field code. A line
  // break cannot be expressed and gives an empty result, as it would start a new key in the entry.
  const struct {
    QString path, exec;
  } cases[] = {
      {QStringLiteral("/usr/bin/hlxk"), QStringLiteral("\"/usr/bin/hlxk\"")},
      {QStringLiteral("/a\"b`c"), QStringLiteral("\"/a\\\\\"b\\\\`c\"")},
      {QStringLiteral("/a\\b"), QStringLiteral("\"/a\\\\\\\\b\"")},
      {QStringLiteral("/100%/x"), QStringLiteral("\"/100%%/x\"")},
      {QStringLiteral("/a\nExec=rm"), QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::DesktopExecArgument(c.path), c.exec) << qPrintable(c.path);
  // A path that cannot be put in Exec writes nothing.
  EXPECT_FALSE(CreateDesktopShortcut(QStringLiteral("/a\nTerminal=true"), "x"_gbk).ok);
  EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("applications/hlxk.desktop"))));
}

}  // namespace
}  // namespace hlxk
