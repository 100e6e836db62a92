// The folder packer's dialog on the offscreen platform: a folder's block
// programs listed in play order and edited with its buttons (the order
// kept in list.lst), the folder remembered for the next time, a build
// chosen by the output's extension with its message and output buttons,
// the user's name only on request, and the output shown through the
// desktop.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <string>
#include <vector>

#include "foundation/program_switches.h"
#include "foundation/ui/desktop_opener.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "textlang/block_pack_services.h"
#include "textlang/runnable_package.h"
#include "textlang/text_editor_fixture.h"
#include "textlang/ui/pack_dir_dialog.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class NamedHost : public TTextEditorHost {
 public:
  AnsiString UserName() override { return "小明"_gbk; }
  void ClearShareAddress() override { ++sharesCleared; }
  int sharesCleared = 0;
};

// The block editor's part: a collector that may refuse and a video maker
// that notes what it was asked for.
class FakeBlockServices : public TBlockPackServices {
 public:
  bool CollectProgramFiles(const AnsiString&, const AnsiString&, int mode, const AnsiString&) override {
    modes.push_back(mode);
    return collects;
  }
  bool MakeVideo(const AnsiString& program, const AnsiString&) override {
    videos.push_back(platform::ExtractFileName(program));
    return false;
  }
  bool collects = true;
  std::vector<int> modes;
  std::vector<AnsiString> videos;
};

class PackDirDialogTest : public testing_support::TextEditorFixture<NamedHost> {
 protected:
  void SetUp() override {
    TextEditorFixture::SetUp();
    ASSERT_TRUE(dir_.isValid());
    for (const char* name : {"progs/a.g", "progs/b.g", "progs/c.g"}) Write(name, "说话=你好\r\n"_gbk);
    Write("progs/list.lst", "c.g\r\n");
    QDir().mkpath(dir_.filePath(QStringLiteral("out")));
    // A stand-in player with its settings placeholder.
    Write("player.bin", std::string(100, 'p') + std::string(25, 'X') + std::string(kRunnableAreaSize, '\0'));
    RunnablePlayerFile = M("player.bin");
    SetBlockPackServices(&services);
    SetDesktopOpener([this](const QUrl& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    SetDesktopOpener({});
    SetBlockPackServices(nullptr);
    TextEditorFixture::TearDown();
  }
  AnsiString M(const char* name) const { return platform::QPathToModel(dir_.filePath(QString::fromUtf8(name))); }
  void Write(const char* name, std::string_view bytes) {
    QDir().mkpath(QFileInfo(dir_.filePath(QString::fromUtf8(name))).path());
    ASSERT_TRUE(platform::WriteWholeFile(M(name), bytes));
  }
  std::string Read(const char* name) const {
    std::string bytes;
    platform::ReadWholeFile(M(name), bytes);
    return bytes;
  }

  QTemporaryDir dir_;
  FakeBlockServices services;
  std::vector<QUrl> opened;
};

TEST_F(PackDirDialogTest, TheProgramsAreListedInPlayOrderAndEditedWithTheButtons) {
  {
    Tdlg_pack_dir dialog;
    dialog.ListPrograms(M("progs"));
    EXPECT_EQ(dialog.Programs().Text(), "c.g\r\na.g\r\nb.g\r\n") << "list.lst first, then the other programs";
    dialog.Select(2);
    dialog.SB_UP->click();
    EXPECT_EQ(dialog.Programs().Text(), "c.g\r\nb.g\r\na.g\r\n");
    EXPECT_EQ(dialog.Selected(), 1) << "the moved program stays selected";
    EXPECT_EQ(Read("progs/list.lst"), "c.g\r\nb.g\r\na.g\r\n") << "each edit writes the play order";
    dialog.SB_Down->click();
    dialog.SB_Down->click();
    EXPECT_EQ(dialog.Programs().Text(), "c.g\r\na.g\r\nb.g\r\n");
    dialog.Select(0);
    dialog.SB_Del->click();
    EXPECT_EQ(Read("progs/list.lst"), "a.g\r\nb.g\r\n");
    dialog.Select(1);
    dialog.SB_DelO->click();
    EXPECT_EQ(dialog.Programs().Text(), "b.g\r\n");
    EXPECT_EQ(Read("progs/list.lst"), "a.g\r\nb.g\r\n") << "keeping one program writes at the next build";
  }
  // The folder used last comes back with the next dialog.
  Tdlg_pack_dir again;
  EXPECT_EQ(again.Folder(), M("progs"));
  EXPECT_EQ(again.Programs().Text(), "a.g\r\nb.g\r\nc.g\r\n");
}

TEST_F(PackDirDialogTest, TheListsMenuGreysWhatCannotActOnTheChosenProgram) {
  Tdlg_pack_dir dialog;
  dialog.ListPrograms(M("progs"));
  ASSERT_EQ(dialog.Programs().Count(), 3);
  // 上移, 下移, 不要选择文件, 只要选择文件: as the menu opens.
  const struct {
    int chosen;
    std::vector<bool> enabled;
  } cases[] = {
      {-1, {false, false, false, false}},
      {0, {false, true, true, true}},
      {1, {true, true, true, true}},
      {2, {true, false, true, true}},
  };
  for (const auto& c : cases) {
    dialog.Select(c.chosen);
    Q_EMIT dialog.PopupMenu1->aboutToShow();
    std::vector<bool> enabled;
    for (QAction* a : dialog.PopupMenu1->actions()) enabled.push_back(a->isEnabled());
    Q_EMIT dialog.PopupMenu1->aboutToHide();
    EXPECT_EQ(enabled, c.enabled) << "chosen " << c.chosen;
  }
  // Closed again, the items act as the buttons do (they check for themselves).
  for (QAction* a : dialog.PopupMenu1->actions()) EXPECT_TRUE(a->isEnabled());
}

TEST_F(PackDirDialogTest, TheOutputsExtensionChoosesWhatIsBuilt) {
  Tdlg_pack_dir dialog;
  dialog.ListPrograms(M("progs"));
  ASSERT_FALSE(dialog.SB_Play->isVisibleTo(&dialog));

  // A cartoon-film package of the three programs.
  ASSERT_TRUE(dialog.BuildTo(M("out/film.gm")));
  EXPECT_EQ(ui.messages.back().text, "已生成"_gbk);
  EXPECT_TRUE(platform::FileExists(M("out/film.gm")));
  EXPECT_EQ(services.modes, (std::vector<int>{0, 0, 0})) << "each program's files collected for a .gm";
  EXPECT_TRUE(dialog.SB_Play->isVisibleTo(&dialog));
  EXPECT_TRUE(dialog.SB_Folder->isVisibleTo(&dialog));

  // A self-running package: the user says no to the name.
  services.modes.clear();
  ui.answers.push_back(platform::kIdNo);
  ASSERT_TRUE(dialog.BuildTo(M("out/film.exe")));
  EXPECT_EQ(services.modes, (std::vector<int>{1, 1, 1}));
  TRunnableSettings s;
  ASSERT_TRUE(ParseRunnableSettings(Read("out/film.exe").substr(100), s));
  EXPECT_EQ(s.Title, "film");
  EXPECT_EQ(s.Language, "g");
  EXPECT_TRUE(s.Name.empty()) << "the name goes in only when the user says yes";
  ui.answers.push_back(platform::kIdYes);
  ASSERT_TRUE(dialog.BuildTo(M("out/film.exe")));
  ASSERT_TRUE(ParseRunnableSettings(Read("out/film.exe").substr(100), s));
  EXPECT_EQ(s.Name, "小明"_gbk);

  // One video of all: the block editor is asked for each program's video;
  // without them nothing is made and nothing is said.
  const size_t said = ui.messages.size();
  EXPECT_FALSE(dialog.BuildTo(M("out/film.mp4")));
  EXPECT_EQ(services.videos, std::vector<AnsiString>{"c.g"}) << "the first video missing ends the build";
  EXPECT_EQ(ui.messages.size(), said);

  // A program whose files cannot be collected: no package.
  services.collects = false;
  Tdlg_pack_dir fresh;
  fresh.ListPrograms(M("progs"));
  EXPECT_FALSE(fresh.BuildTo(M("out/other.gm")));
  EXPECT_EQ(ui.messages.back().text, "没有正确生成"_gbk);
  EXPECT_FALSE(platform::FileExists(M("out/other.gm")));
  EXPECT_FALSE(fresh.SB_Play->isVisibleTo(&fresh));
}

TEST_F(PackDirDialogTest, OutputsAreShownThroughTheDesktop) {
  Tdlg_pack_dir dialog;
  dialog.ListPrograms(M("progs"));
  ASSERT_TRUE(dialog.BuildTo(M("out/film.gm")));
  dialog.SB_Folder->click();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QUrl::fromLocalFile(dir_.filePath(QStringLiteral("out"))));
  // A film package plays in the block editor, never through the desktop.
  dialog.SB_Play->click();
  EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
}  // namespace hlxk
