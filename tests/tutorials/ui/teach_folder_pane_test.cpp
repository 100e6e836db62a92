// The tutorial editor's folder pane in the editor window: choosing the work
// folder (its tutorial opened, or an untitled numbered one), saving the main
// window's document into it under the next numbers, the used files and the
// question before one is deleted, attaching files to steps, renames that
// stay in the folder, packing, and the automatic teaching list the player
// asks at the end of a tutorial.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <QListWidget>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "foundation/folder_archive.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_main_display.h"
#include "support/fake_open_document.h"
#include "support/fake_ui_services.h"
#include "support/fake_work_folders.h"
#include "tutorials/teach_edit_fakes.h"
#include "tutorials/tutorial_file.h"
#include "tutorials/ui/teach_edit_hook.h"
#include "tutorials/ui/teach_edit_window.h"
#include "tutorials/ui/teach_folder_pane.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class TeachFolderPaneTest : public ::testing::Test {
 protected:
  TeachFolderPaneTest() {
    folders.program = platform::QPathToModel(dir.path());
    folders.work = platform::JoinPath(folders.program, "lessons\\1");
    platform::ForceDirectories(folders.work);
    recorder.AttachPlayer(&player);
    recorder.AttachDocument(&document);
  }

  Tdlg_teach_edit& Editor() {
    recorder.OpenEditor();
    return *recorder.Editor();
  }
  TTeachFolderPane& Pane() { return Editor().FolderPane(); }
  QToolButton* Button(const char* name) { return Editor().findChild<QToolButton*>(name); }
  AnsiString Lesson(std::string_view folder, std::string_view name = {}) const {
    const AnsiString f = platform::JoinPath(platform::JoinPath(folders.program, "lessons"), folder);
    return name.empty() ? f : platform::JoinPath(f, name);
  }
  void Put(const AnsiString& path, std::string_view bytes = "x") {
    platform::ForceDirectories(platform::ExtractFileDir(path));
    ASSERT_TRUE(platform::WriteWholeFile(path, bytes).ok);
  }
  void PutTutorial(const AnsiString& path, std::initializer_list<const char*> steps) {
    platform::ForceDirectories(platform::ExtractFileDir(path));
    TStringList lines;
    for (const char* s : steps) lines.Add(s);
    TTutorialSettings settings;
    ASSERT_TRUE(WriteTutorialFile(lines, settings, {}, path).ok);
  }
  // "打开文件夹" answered with the folder.
  void ChooseFolder(const AnsiString& folder) {
    ui.folderNames.push_back(folder);
    Button("SpeedButton17")->click();
  }

  QTemporaryDir dir;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  fakes::FakeWorkFolders folders;
  fakes::FakeMainDisplay display;
  fakes::FakeTutorialPlayer player;
  fakes::FakeOpenDocument document;
  QMainWindow main;
  TTeachEditRecorder recorder{folders, display, &main};
};

TEST_F(TeachFolderPaneTest, AFolderWithoutTutorialGetsTheNextUntitledName) {
  Put(Lesson("1", "1.tzp.bak"));
  Put(Lesson("1", "001.hl"));
  Put(Lesson("1", "001.hlt"));
  Editor().Model().SetSteps(TStringList("voice=kept"));
  // Unsaved steps are asked about first: Cancel keeps the folder as it was.
  ui.answers = {platform::kIdCancel};
  Button("SpeedButton17")->click();
  EXPECT_TRUE(Pane().WorkFolder().empty());
  EXPECT_TRUE(ui.folderQuestions.empty());
  Editor().Model().SetModified(false);
  ChooseFolder(Lesson("1"));
  EXPECT_EQ(Pane().WorkFolder(), Lesson("1"));
  EXPECT_EQ(Editor().Model().TutorialFile(), Lesson("1", "1.tzp"));
  EXPECT_FALSE(Editor().Model().Modified());
  EXPECT_EQ(Editor().Model().Count(), 1);  // the steps stay
  EXPECT_EQ(Pane().EffectDocument(), "001.hl");
  // The side file is not listed.
  EXPECT_EQ(Pane().Files().Text(), TStringList("001.hl\r\n1.tzp.bak").Text());
  // A folder holding a tutorial opens it.
  PutTutorial(Lesson("2", "b.tzp"), {"voice=from b"});
  ChooseFolder(Lesson("2"));
  EXPECT_EQ(Editor().Model().TutorialFile(), Lesson("2", "b.tzp"));
  EXPECT_EQ(Editor().Model().Steps()[0], "voice=from b");
  EXPECT_EQ(player.steps.Text(), Editor().Model().Steps().Text());
}

TEST_F(TeachFolderPaneTest, DocumentsSavedUnderTheNextNumbers) {
  ChooseFolder(Lesson("1"));
  Put(Lesson("1", "readme.txt"));
  Pane().FillFiles();
  Button("SB_SaveHL")->click();
  ASSERT_TRUE(platform::FileExists(Lesson("1", "001.hl")));
  EXPECT_EQ(document.doc.DocFileName, Lesson("1", "001.hl"));
  EXPECT_EQ(Pane().SelectedFile(), "001.hl");
  EXPECT_EQ(Pane().LastDocument(), "001.hl");
  // The label names the saved file: the next save asks before overwriting,
  // and No takes a new number.
  ASSERT_EQ(Pane().Label(), "001.hl");
  ui.answers = {platform::kIdNo};
  Button("SB_SaveHL")->click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "覆盖(001.hl)吗？"_gbk);
  EXPECT_TRUE(platform::FileExists(Lesson("1", "002.hl")));
  // Cancel writes nothing.
  ui.answers = {platform::kIdCancel};
  Button("SB_SaveHL")->click();
  EXPECT_FALSE(platform::FileExists(Lesson("1", "003.hl")));
  EXPECT_EQ(Editor().SaveDocumentNumbered(), "003.hl");
}

TEST_F(TeachFolderPaneTest, UsedFileMarkedOnceAndDeletingItAsks) {
  Put(Lesson("1", "001.hl"));
  Put(Lesson("1", "001.hlt"));
  Put(Lesson("1", "002.sc"));
  ChooseFolder(Lesson("1"));
  TStringList steps;
  steps.Add("voice=a\ttxt=[load_sc=001.hl]");
  steps.Add("voice=b\ttxt=[load_sc=001.hl,002.sc]");
  Editor().Model().SetSteps(steps);
  Editor().Refresh();
  EXPECT_EQ(Pane().Used().Text(), TStringList("001.hl\r\n002.sc").Text());
  Pane().SelectFile("001.hl");
  EXPECT_TRUE(Pane().RowDelete->isHidden());  // used: no row button
  ui.answers = {platform::kIdNo};
  Pane().DeleteSelected();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "文件已使用，一定要删除吗?"_gbk);
  EXPECT_TRUE(platform::FileExists(Lesson("1", "001.hl")));
  ui.answers = {platform::kIdYes};
  Pane().DeleteSelected();
  EXPECT_FALSE(platform::FileExists(Lesson("1", "001.hl")));
  EXPECT_FALSE(platform::FileExists(Lesson("1", "001.hlt")));
  EXPECT_EQ(Pane().Files().Text(), TStringList("002.sc").Text());
}

TEST_F(TeachFolderPaneTest, AttachingReplacesOrAppendsTheStepsFiles) {
  Put(Lesson("1", "001.hl"));
  Put(Lesson("1", "002.sc"));
  ChooseFolder(Lesson("1"));
  Editor().Model().SetSteps(TStringList("voice=a"));
  Editor().Model().Select(0);
  Pane().SelectFile("001.hl");
  Pane().AttachSelected(false);
  EXPECT_EQ(Editor().Model().Steps()[0], "voice=a\ttxt=[load_sc=001.hl]");
  Pane().SelectFile("002.sc");
  Pane().AttachSelected(true);
  EXPECT_EQ(Editor().Model().Steps()[0], "voice=a\ttxt=[load_sc=001.hl,002.sc]");
  EXPECT_EQ(player.steps[0], Editor().Model().Steps()[0]);
  EXPECT_EQ(Pane().Used().Count(), 2);
  // Selecting the row walks the label through its files.
  Pane().StepRowSelected(false);
  EXPECT_EQ(Pane().Label(), "001.hl");
  Pane().StepRowSelected(false);
  EXPECT_EQ(Pane().Label(), "002.sc");
  EXPECT_TRUE(Pane().SB_sc_cut->isVisibleTo(&Editor()));
  Pane().DetachStep();
  EXPECT_EQ(Editor().Model().Steps()[0], "voice=a");
  EXPECT_TRUE(Pane().Used().Empty());
}

TEST_F(TeachFolderPaneTest, RenamesStayInTheFolder) {
  Put(Lesson("1", "001.hl"));
  ChooseFolder(Lesson("1"));
  Editor().show();
  for (const char* typed : {"..\\..\\away", "sub/x", ""}) {
    SCOPED_TRACE(typed);
    Pane().SelectFile("001.hl");
    Pane().StartRename();
    Pane().EdRename->setText(QString::fromLatin1(typed));
    Pane().FinishRename();
    EXPECT_TRUE(platform::FileExists(Lesson("1", "001.hl")));
  }
  Pane().SelectFile("001.hl");
  Pane().StartRename();
  Pane().EdRename->setText(QStringLiteral("cat"));
  Pane().FinishRename();
  EXPECT_TRUE(platform::FileExists(Lesson("1", "cat.hl")));
  EXPECT_EQ(Pane().SelectedFile(), "cat.hl");
}

TEST_F(TeachFolderPaneTest, PackingTheWorkFolderAndASiblingFolder) {
  ChooseFolder(Lesson("1"));
  // An untitled tutorial with steps is saved into the folder first.
  Editor().Model().SetSteps(TStringList("voice=a"));
  Put(Lesson("1", "1.mp4"));
  Put(Lesson("1", "2.mp4"));
  Button("SB_Folder_Make")->click();
  ASSERT_TRUE(platform::FileExists(Lesson("1", "1.tzp")));
  ASSERT_TRUE(platform::FileExists(Lesson("1.tzf")));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(ui.messages.back().text.find("已保存！"_gbk), AnsiString::npos);
  const AnsiString out = platform::JoinPath(folders.program, "out");
  ASSERT_EQ(UnpackFolder(out, Lesson("1.tzf")), 0);
  EXPECT_TRUE(platform::FileExists(platform::JoinPath(out, "1.tzp")));
  EXPECT_FALSE(platform::FileExists(platform::JoinPath(out, "1.mp4")));  // the tutorial's video
  EXPECT_TRUE(platform::FileExists(platform::JoinPath(out, "2.mp4")));

  // The folder list: a new numbered folder beside, packed by its button.
  Pane().ToggleFolderList();
  const AnsiString made = Pane().NewFolder();
  EXPECT_EQ(made, "2");
  Put(Lesson("2", "a.hl"));
  Pane().SelectFolder("2");
  Pane().PackSelectedFolder();
  EXPECT_TRUE(platform::FileExists(Lesson("2.tzf")));
  ASSERT_FALSE(display.floatMessages.empty());
  EXPECT_EQ(display.floatMessages.back(), "2  OK");
}

TEST_F(TeachFolderPaneTest, FilesDroppedOnAFolderAreCopiedUnderAFreeName) {
  ChooseFolder(Lesson("1"));
  platform::ForceDirectories(Lesson("2"));
  Put(Lesson("2", "a.png"), "old");
  const AnsiString outside = platform::JoinPath(folders.program, "a.png");
  Put(outside, "new");
  Editor().show();
  Pane().ToggleFolderList();
  QApplication::processEvents();
  Pane().SelectFolder("2");
  ASSERT_EQ(Pane().SelectedFolder(), "2");
  const QRect row = Pane().ListPath->visualItemRect(Pane().ListPath->currentItem());
  ASSERT_FALSE(row.isEmpty());
  ASSERT_EQ(Pane().ListPath->itemAt(row.center()), Pane().ListPath->currentItem());
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(platform::ModelToQPath(outside))});
  QDragEnterEvent enter(row.center(), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Pane().ListPath->viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(row.center()), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Pane().ListPath->viewport(), &drop);
  EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(Lesson("2", "a_复制.png"_gbk), bytes).ok);
  EXPECT_EQ(bytes, "new");
  ASSERT_TRUE(platform::ReadWholeFile(Lesson("2", "a.png"), bytes).ok);
  EXPECT_EQ(bytes, "old");
  EXPECT_TRUE(platform::FileExists(outside)) << "never moved";
}

TEST_F(TeachFolderPaneTest, TheAutomaticListOpensOneFolderAfterTheOther) {
  PutTutorial(Lesson("1", "a.tzp"), {"voice=one"});
  PutTutorial(Lesson("2", "b.tzp"), {"voice=two", "voice=three"});
  ChooseFolder(Lesson("1"));
  EXPECT_FALSE(recorder.OpenNextAutoTutorial());  // nothing to teach
  EXPECT_EQ(player.autoTutorials, &recorder);
  TStringList list;
  list.Add("2");
  list.Add("1");
  Pane().Teaching().SetLines(list);
  ASSERT_TRUE(recorder.OpenNextAutoTutorial());
  EXPECT_EQ(Pane().WorkFolder(), Lesson("2"));
  EXPECT_EQ(Editor().Model().TutorialFile(), Lesson("2", "b.tzp"));
  EXPECT_EQ(player.steps.Count(), 2);
  EXPECT_EQ(player.step, 0);
  ASSERT_TRUE(recorder.OpenNextAutoTutorial());
  EXPECT_EQ(Pane().WorkFolder(), Lesson("1"));
  // A new round starts from the list.
  ASSERT_TRUE(recorder.OpenNextAutoTutorial());
  EXPECT_EQ(Pane().WorkFolder(), Lesson("2"));

  // "启动自动教学(&A)" only with a tutor window: the next tutorial, then the
  // tutor's continuous mode.
  Pane().FillFolders();
  QAction* start = nullptr;
  for (QAction* a : Pane().PathMenu->actions())
    if (platform::QStringToGbk(a->text()) == "启动自动教学(&A)"_gbk) start = a;
  ASSERT_NE(start, nullptr);
  player.tutorShown.clear();
  start->trigger();
  EXPECT_TRUE(player.continuous.empty());
  player.tutorShown.push_back(false);
  start->trigger();
  EXPECT_EQ(Pane().WorkFolder(), Lesson("1"));
  EXPECT_EQ(player.continuous, std::vector<bool>{true});
}

TEST_F(TeachFolderPaneTest, DocumentsOpenInTheMainWindowAfterItsSaveQuestion) {
  Put(Lesson("1", "001.hl"));
  Put(Lesson("1", "002.sc"));
  ChooseFolder(Lesson("1"));
  Pane().SelectFile("001.hl");
  Pane().FileDoubleClicked("001.hl");
  Pane().FileDoubleClicked("002.sc");
  // The label's file opens the same way; a file not listed does nothing.
  Pane().SelectFile("001.hl");
  Pane().AttachSelected(false);  // no step selected: nothing attached
  EXPECT_EQ(document.opened, (std::vector<AnsiString>{Lesson("1", "001.hl"), Lesson("1", "002.sc")}));
  EXPECT_EQ(Pane().LastDocument(), "001.hl");
  EXPECT_TRUE(Pane().Label().empty());  // a material empties the label
}

}  // namespace
}  // namespace hlxk
