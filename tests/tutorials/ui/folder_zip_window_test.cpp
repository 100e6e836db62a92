// The folder package window: its rows, the free names of packs and
// expansions, packing and expanding with their questions, the tutorial
// mode's choice of folder and first tutorial, a hostile package, and the
// settings file that brings the folder back.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include "foundation/folder_archive.h"
#include "foundation/packed_file.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"
#include "support/modal_answers.h"
#include "tutorials/folder_packages.h"
#include "tutorials/ui/folder_zip_window.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Runs the folder package window on real files in one temporary folder and keeps its settings in a
// second one. The name and row helpers are tested on their own first, then the window that builds
// on them: a row is selected, ActOnSelectedRow or ConfirmTutorialFolder acts on it, and the result
// is read from the disk and from the messages caught by the fake UI. Answers have to be queued
// before the action that asks the question.
class FolderZipWindowTest : public ::testing::Test {
 protected:
  // M() is the temporary folder itself, and M("Art") is the path of "Art" inside it.
  AnsiString M(const AnsiString& rel = {}) const {
    const AnsiString root = platform::QPathToModel(dir.path());
    return rel.empty() ? root : root + "\\" + rel;
  }
  // As messages show the path.
  AnsiString D(const AnsiString& rel) const { return platform::DisplayPath(M(rel)); }
  // mkpath also creates missing parents, so "Art\\sub" makes both folders.
  void Folder(const AnsiString& rel) { ASSERT_TRUE(QDir().mkpath(platform::ModelToQPath(M(rel)))); }
  void File(const AnsiString& rel, std::string_view bytes = "x") {
    ASSERT_TRUE(platform::WriteWholeFile(M(rel), bytes).ok) << rel;
  }
  std::string Read(const AnsiString& rel) {
    std::string bytes;
    EXPECT_TRUE(platform::ReadWholeFile(M(rel), bytes).ok) << rel;
    return bytes;
  }
  QTemporaryDir dir;
  // Kept apart from dir so that the settings do not turn up among the files being listed.
  QTemporaryDir program;
  fakes::FakeUiServices ui;
  // Declared after ui, which it refers to. Members are destroyed in reverse order, so the fake is
  // still there when its use ends.
  fakes::ScopedUi useUi{ui};
};

TEST_F(FolderZipWindowTest, RowsListFoldersThenPackagesInNameOrder) {
  Folder("b");
  Folder("A");
  File("z.FZP");
  File("c.fzp");
  File("notes.txt");
  File("c.fzp.bak");
  // The number before "=" gives the kind of row: 0 for a folder, 1 for a package. The extension
  // matches in either case, and "c.fzp.bak" is left out because its last extension differs.
  EXPECT_EQ(FolderPackageRows(M(), kFolderPackageMode).Lines(),
            (std::vector<AnsiString>{"0=A", "0=b", "1=c.fzp", "1=z.FZP"}));
  EXPECT_EQ(FolderPackageRows(M(), kTutorialFolderMode).Lines(), (std::vector<AnsiString>{"0=A", "0=b"}))
      << "the tutorial mode lists no packages";
}

TEST_F(FolderZipWindowTest, FreeNamesCountUpPastWhatExists) {
  Folder("Art");
  File("Art.fzp");
  File("Art_1.fzp");
  // "Art.fzp" and "Art_1.fzp" are taken, so the count reaches 2.
  EXPECT_EQ(FreePackageName(M("Art")), M("Art_2.fzp"));
  // Only the name to be created matters: the folder "Art" exists, but nothing is called "Art_1"
  // without an extension, so the file "Art_1.fzp" does not stand in the way.
  EXPECT_EQ(FreeExpansionFolder(M("Art.fzp")), M("Art_1"));
  EXPECT_EQ(FreeExpansionFolder(M("New.fzp")), M("New"));
}

TEST_F(FolderZipWindowTest, ChosenFolderFollowsTheSelection) {
  const TStringList rows("0=a\r\n1=p.fzp\r\n");
  // The trailing backslash is dropped, so later joins do not double it. With rows present, -1
  // chooses nothing, and neither does a package row.
  EXPECT_EQ(ChosenFolder("C:\\w\\", {}, -1), "C:\\w") << "an empty list chooses the folder itself";
  EXPECT_EQ(ChosenFolder("C:\\w", rows, 0), "C:\\w\\a");
  EXPECT_EQ(ChosenFolder("C:\\w", rows, 1), "");
  EXPECT_EQ(ChosenFolder("C:\\w", rows, -1), "");
}

TEST_F(FolderZipWindowTest, PackingAndExpandingAskFirstAndPickFreeNames) {
  Folder("Art\\sub");
  File("Art\\a.txt", "hello");
  File("Art\\sub\\b.txt", "deep");
  // The two old packages force the free name "Art_2.fzp", and their content would reveal it if
  // packing overwrote one of them.
  File("Art.fzp", "old");
  File("Art_1.fzp", "old");
  Tdlg_folder_zip window(platform::QPathToModel(program.path()));
  window.SetCurrentFolder(M());

  ASSERT_EQ(window.SelectRow("Art"), 0);
  // One queued answer serves one question; the next call finds the queue empty and is answered
  // with Yes.
  ui.answers = {platform::kIdNo};
  window.ActOnSelectedRow();
  EXPECT_FALSE(platform::FileExists(M("Art_2.fzp"))) << "No packs nothing";
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "压缩文件夹["_gbk + D("Art") + "]到文件["_gbk + D("Art_2.fzp") + "]吗?"_gbk);

  ui.messages.clear();
  window.ActOnSelectedRow();  // Yes
  // The first message is the question, the second the report of success.
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "已压缩到文件["_gbk + D("Art_2.fzp") + "]中！"_gbk);
  EXPECT_EQ(Read("Art.fzp"), "old");
  EXPECT_EQ(window.Rows().Lines(), (std::vector<AnsiString>{"0=Art", "1=Art.fzp", "1=Art_1.fzp", "1=Art_2.fzp"}))
      << "the list is refilled";

  ui.messages.clear();
  ASSERT_EQ(window.SelectRow("Art_2.fzp"), 3);
  window.ActOnSelectedRow();
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "解压文件["_gbk + D("Art_2.fzp") + "]到文件夹["_gbk + D("Art_2") + "]吗?"_gbk);
  EXPECT_EQ(ui.messages[1].text, "文件已解压到["_gbk + D("Art_2") + "]中！"_gbk);
  EXPECT_EQ(Read("Art_2\\a.txt"), "hello");
  EXPECT_EQ(Read("Art_2\\sub\\b.txt"), "deep");

  // Expanding beside a folder of the package's name makes the next one.
  ASSERT_EQ(PackFolder(M("Art"), M("Art_2.fzp")), 1);
  // PackFolder rewrote the package without the window's knowledge, so the list is refilled by
  // hand.
  window.FillList();
  // The index is not fixed at 3 here: the folder "Art_2" from the expansion above now stands among
  // the folders and moves the packages down.
  ASSERT_GE(window.SelectRow("Art_2.fzp"), 0);
  window.ActOnSelectedRow();
  EXPECT_EQ(Read("Art_2_1\\a.txt"), "hello");

  // Without a selected row nothing happens.
  ui.messages.clear();
  window.ListBox1->setCurrentRow(-1);
  window.ActOnSelectedRow();
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FolderZipWindowTest, AHostilePackageWritesNothingOutsideItsFolder) {
  // An archive record named "..\escaped.txt", built by hand in the
  // archive's record form.
  const std::string name = "..\\escaped.txt\t4\r\n";
  // The record is the letter N, three zero bytes, the length of the name line in four bytes, the
  // name line itself and then the content.
  std::string record = "N";
  record += std::string(3, '\0');
  const int len = static_cast<int>(name.size());
  // The length is written with its lowest byte first. The name line has 18 bytes, so the four
  // bytes are 12 00 00 00 in hexadecimal.
  for (int i = 0; i < 4; ++i) record += static_cast<char>((len >> (8 * i)) & 0xFF);
  record += name + "evil";
  Folder("work");
  File("work\\bad.fzp", PackBytes(record, ".~tm"));
  Tdlg_folder_zip window(platform::QPathToModel(program.path()));
  window.SetCurrentFolder(M("work"));
  ASSERT_GE(window.SelectRow("bad.fzp"), 0);
  window.ActOnSelectedRow();
  // The package would expand into "work\\bad", so one step up is "work" and two steps up is the
  // temporary folder. Both are checked for the file.
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("escaped.txt"))));
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("work/escaped.txt"))));
  // The question comes first and at least one report follows it. The last message must name the
  // record that was refused, and none may claim success.
  ASSERT_GE(ui.messages.size(), 2u);
  for (const auto& m : ui.messages) EXPECT_EQ(m.text.find("文件已解压到"_gbk), AnsiString::npos) << "no success is told";
  EXPECT_NE(ui.messages.back().text.find("escaped.txt"), AnsiString::npos) << platform::GbkToUtf8(ui.messages.back().text);
}

TEST_F(FolderZipWindowTest, TheMenuShowsTheItemsOfTheSelectedRow) {
  Folder("f");
  File("p.fzp");
  Tdlg_folder_zip window(platform::QPathToModel(program.path()));
  window.SetCurrentFolder(M());
  struct Case {
    const char* row;
    bool pack, expand;
  };
  // The empty name matches no row and stands for a menu opened without a usable selection.
  for (const Case& c : {Case{"", false, false}, Case{"f", true, false}, Case{"p.fzp", false, true}}) {
    window.SelectRow(c.row);
    // The items are set for the current selection, so this has to follow SelectRow.
    window.PrepareMenu();
    EXPECT_EQ(window.I_C->isVisible(), c.pack) << c.row;
    EXPECT_EQ(window.I_D->isVisible(), c.expand) << c.row;
  }
}

TEST_F(FolderZipWindowTest, TheTutorialModeChoosesAFolderAndItsFirstTutorial) {
  Folder("one");
  File("one\\a.tzp");
  Folder("many");
  File("many\\b.tzp");
  File("many\\a.tzp");
  Folder("empty");
  Tdlg_folder_zip window(platform::QPathToModel(program.path()));
  window.SetMode(kTutorialFolderMode, true);
  EXPECT_EQ(window.windowTitle(), Q("文件夹打包生成教程"_gbk));
  EXPECT_TRUE(window.CB->isChecked());
  window.SetCurrentFolder(M());

  window.SelectRow("one");
  EXPECT_TRUE(window.ConfirmTutorialFolder()) << "one tutorial is taken without a question";
  // With a single tutorial there is no choice to remember, so no index.txt is written.
  EXPECT_FALSE(platform::FileExists(M("one\\index.txt")));

  window.ListBox1->setCurrentRow(-1);
  EXPECT_FALSE(window.ConfirmTutorialFolder()) << "no folder row keeps the window open";

  window.SelectRow("many");
  std::vector<QString> offered;
  {
    // The answer is set up before the call below, because the pick dialog blocks until something
    // closes it.
    testing_support::ModalAnswers answers({[&](QWidget* w) {
      EXPECT_EQ(w->windowTitle(), Q("选择教程文件"_gbk));
      auto* list = w->findChild<QListWidget*>();
      for (int i = 0; i < list->count(); ++i) offered.push_back(list->item(i)->text());
      // Row 1 is "b.tzp". Taking the second row shows that the pick is really used and not just
      // the first file.
      list->setCurrentRow(1);
      static_cast<QDialog*>(w)->accept();
    }});
    EXPECT_TRUE(window.ConfirmTutorialFolder());
  }
  // The files were created as b, then a, so the list offers them in name order.
  EXPECT_EQ(offered, (std::vector<QString>{"a.tzp", "b.tzp"}));
  EXPECT_EQ(Read("many\\index.txt"), "b.tzp\r\n");
  {
    // Rejecting the dialog must fail the confirmation and keep the earlier choice in index.txt.
    testing_support::ModalAnswers answers({[](QWidget* w) { static_cast<QDialog*>(w)->reject(); }});
    EXPECT_FALSE(window.ConfirmTutorialFolder()) << "a cancelled pick keeps the window open";
  }
  EXPECT_EQ(Read("many\\index.txt"), "b.tzp\r\n") << "and leaves index.txt as it was";

  // "压缩(&C)" on a folder row acts as "确定".
  window.SelectRow("one");
  window.ActOnSelectedRow();
  EXPECT_EQ(window.result(), QDialog::Accepted);
  // Choosing a folder in this mode asks nothing and packs nothing, so the fake has caught no
  // message.
  EXPECT_TRUE(ui.messages.empty());

  window.SetCurrentFolder(M("empty"));
  EXPECT_EQ(window.SelectedFolder(), M("empty")) << "an empty list chooses the folder itself";
}

TEST_F(FolderZipWindowTest, TheFolderComesBackInTheNextRun) {
  Folder("keep\\inner");
  const AnsiString programFolder = platform::QPathToModel(program.path());
  {
    // The block ends the window, and the state is read from the file only after that.
    Tdlg_folder_zip window(programFolder);
    window.SetCurrentFolder(M("keep"));
    window.SelectRow("inner");
  }
  const std::optional<TFolderZipState> state = LoadFolderZipState(programFolder);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->folder, M("keep"));
  // The selected row is stored in its listed form, with the kind in front.
  EXPECT_EQ(state->file, "0=inner");
  EXPECT_EQ(state->drive.size(), 1u);
  Tdlg_folder_zip again(programFolder);
  EXPECT_EQ(again.CurrentFolder(), M("keep"));

  // A folder that is gone leaves the window where it starts.
  ASSERT_TRUE(SaveFolderZipState(programFolder, {"Q", M("gone"), {}}));
  // The saved state names a folder that does not exist, so the window has to fall back when it
  // loads it.
  Tdlg_folder_zip third(programFolder);
  EXPECT_NE(third.CurrentFolder(), M("gone"));
}

}  // namespace
}  // namespace hlxk
