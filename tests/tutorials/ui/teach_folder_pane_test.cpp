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
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMainWindow>
#include <QScrollBar>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "editor/page_pictures.h"
#include "foundation/folder_archive.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_main_display.h"
#include "support/fake_open_document.h"
#include "support/fake_ui_services.h"
#include "support/fake_work_folders.h"
#include "textlang/text_program_events.h"
#include "tutorials/folder_packages.h"
#include "support/teach_edit_fixture.h"
#include "tutorials/teach_edit_fakes.h"
#include "tutorials/tutorial_file.h"
#include "tutorials/ui/folder_zip_window.h"
#include "tutorials/ui/teach_edit_hook.h"
#include "tutorials/ui/teach_edit_window.h"
#include "tutorials/ui/teach_folder_pane.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The paper as the main window draws it: white with a red block in the
// middle.
class FakePagePictures : public TPagePictures {
 public:
  // The page is 80 by 40, so the 160 by 80 icon expected later is exactly this size doubled.
  // Another ratio here would change the expected icon size and the pixels sampled from it.
  int PaperPixelWidth() const override { return 80; }
  int PaperPixelHeight() const override { return 40; }
  // Page number and flags are ignored, so each call draws the same picture.
  void DrawPageTo(platform::TBitmap& picture, int, bool, bool, bool, bool) override {
    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The block covers x 30 to 49 and y 10 to 29. That leaves the corners white and makes the
    // page's centre (40, 20) red, the two places the icon test looks at.
    for (int y = 10; y < 30; ++y)
      for (int x = 30; x < 50; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
    picture.SetImage(image);
  }
  const platform::TBitmap* PageBackground(int) override { return nullptr; }
};

// The program texts handed to the text editors.
struct RecordingTextEditors : TextProgramEditors {
  // Not owned. It must be set before the first SetProgramText, which dereferences it unchecked,
  // and the vector must outlive the editors.
  std::vector<AnsiString>* programs = nullptr;
  // Records the letter and the text as one string, so a program "x=1" for the letter "c" is kept
  // as "c:x=1\r\n".
  bool SetProgramText(std::string_view letter, const TStringList& lines) override {
    programs->push_back(AnsiString(letter) + ":" + lines.Text());
    return true;
  }
};

// Drives the pane through its real buttons, menus and methods, while dialogs are answered from
// queues. Folder and file names go into ui.folderNames and ui.fileNames, message answers into
// ui.answers, and each must be set before the click that asks, because the question is answered
// during the click. What was asked is read back from ui.messages, ui.folderQuestions and
// ui.fileQuestions.
class TeachFolderPaneTest : public testing_support::TeachEditFixture {
 protected:
  // The document is attached before a test body runs, so saving from the pane and opening from its
  // list act on this fake and can be read from it.
  TeachFolderPaneTest() : TeachEditFixture("lessons\\1") { recorder.AttachDocument(&document); }

  TTeachFolderPane& Pane() { return Editor().FolderPane(); }
  // Looks the button up by object name. An unknown name gives null, and the tests click the result
  // directly.
  QToolButton* Button(const char* name) { return Editor().findChild<QToolButton*>(name); }
  // Without a name the result is the folder itself. So Lesson("1") + ".png" and Lesson("1.tzf")
  // both name files beside the folder, not inside it.
  AnsiString Lesson(std::string_view folder, std::string_view name = {}) const {
    const AnsiString f = platform::JoinPath(platform::JoinPath(folders.program, "lessons"), folder);
    return name.empty() ? f : platform::JoinPath(f, name);
  }
  // Creates the parent folders first, so a test may put a file into a folder that does not exist
  // yet. A failing ASSERT leaves only this helper; the test body goes on.
  void Put(const AnsiString& path, std::string_view bytes = "x") {
    platform::ForceDirectories(platform::ExtractFileDir(path));
    ASSERT_TRUE(platform::WriteWholeFile(path, bytes).ok);
  }
  // Writes the steps through the production writer with default settings, so the pane later reads
  // a genuine tutorial file.
  void PutTutorial(const AnsiString& path, std::initializer_list<const char*> steps) {
    platform::ForceDirectories(platform::ExtractFileDir(path));
    TStringList lines;
    for (const char* s : steps) lines.Add(s);
    TTutorialSettings settings;
    ASSERT_TRUE(WriteTutorialFile(lines, settings, {}, path).ok);
  }
  // "打开文件夹" answered with the folder.
  void ChooseFolder(const AnsiString& folder) {
    // The answer is queued before the click, because the folder question comes up while the click
    // is being handled.
    ui.folderNames.push_back(folder);
    Button("SpeedButton17")->click();
  }

};

// The backup "1.tzp.bak" does not count as a tutorial, so the folder is treated as having none and
// "1.tzp" is still free as the untitled name.
TEST_F(TeachFolderPaneTest, AFolderWithoutTutorialGetsTheNextUntitledName) {
  Put(Lesson("1", "1.tzp.bak"));
  Put(Lesson("1", "001.hl"));
  Put(Lesson("1", "001.hlt"));
  // Setting steps marks the model as modified, which is what brings up the save question below.
  Editor().Model().SetSteps(TStringList("voice=kept"));
  // Unsaved steps are asked about first: Cancel keeps the folder as it was.
  ui.answers = {platform::kIdCancel};
  Button("SpeedButton17")->click();
  EXPECT_TRUE(Pane().WorkFolder().empty());
  // The save question comes before the folder dialog, so Cancel means the dialog was never
  // reached.
  EXPECT_TRUE(ui.folderQuestions.empty());
  // With the flag cleared the next choice goes straight to the folder dialog and needs no queued
  // answer.
  Editor().Model().SetModified(false);
  ChooseFolder(Lesson("1"));
  EXPECT_EQ(Pane().WorkFolder(), Lesson("1"));
  EXPECT_EQ(Editor().Model().TutorialFile(), Lesson("1", "1.tzp"));
  EXPECT_FALSE(Editor().Model().Modified());
  EXPECT_EQ(Editor().Model().Count(), 1);  // the steps stay
  // The folder's only document becomes the effect document without being chosen.
  EXPECT_EQ(Pane().EffectDocument(), "001.hl");
  // The side file is not listed.
  EXPECT_EQ(Pane().Files().Text(), TStringList("001.hl\r\n1.tzp.bak").Text());
  // A folder holding a tutorial opens it.
  PutTutorial(Lesson("2", "b.tzp"), {"voice=from b"});
  ChooseFolder(Lesson("2"));
  EXPECT_EQ(Editor().Model().TutorialFile(), Lesson("2", "b.tzp"));
  EXPECT_EQ(Editor().Model().Steps()[0], "voice=from b");
  // Opening a tutorial also hands its steps to the player, so editor and player hold the same
  // lines.
  EXPECT_EQ(player.steps.Text(), Editor().Model().Steps().Text());
}

TEST_F(TeachFolderPaneTest, DocumentsSavedUnderTheNextNumbers) {
  ChooseFolder(Lesson("1"));
  Put(Lesson("1", "readme.txt"));
  // The file was written behind the pane's back, so the list has to be filled again to show it. A
  // name without a number does not move the numbering, which still starts at 001.
  Pane().FillFiles();
  Button("SB_SaveHL")->click();
  ASSERT_TRUE(platform::FileExists(Lesson("1", "001.hl")));
  EXPECT_EQ(document.doc.DocFileName, Lesson("1", "001.hl"));
  EXPECT_EQ(Pane().SelectedFile(), "001.hl");
  EXPECT_EQ(Pane().LastDocument(), "001.hl");
  // The label names the saved file: the next save asks before overwriting,
  // and No takes a new number.
  ASSERT_EQ(Pane().Label(), "001.hl");
  // No means "not over this one": the document is still saved, under the next free number, 002.
  ui.answers = {platform::kIdNo};
  Button("SB_SaveHL")->click();
  // Exactly one message after two saves shows that the first save, with no label to overwrite,
  // asked nothing.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "覆盖(001.hl)吗？"_gbk);
  EXPECT_TRUE(platform::FileExists(Lesson("1", "002.hl")));
  // Cancel writes nothing.
  ui.answers = {platform::kIdCancel};
  Button("SB_SaveHL")->click();
  EXPECT_FALSE(platform::FileExists(Lesson("1", "003.hl")));
  // The cancelled save used up no number: with 001 and 002 on disk the next one is still 003. The
  // call returns the bare file name, not the path.
  EXPECT_EQ(Editor().SaveDocumentNumbered(), "003.hl");
}

TEST_F(TeachFolderPaneTest, UsedFileMarkedOnceAndDeletingItAsks) {
  Put(Lesson("1", "001.hl"));
  Put(Lesson("1", "001.hlt"));
  Put(Lesson("1", "002.sc"));
  ChooseFolder(Lesson("1"));
  TStringList steps;
  // Both steps load 001.hl, once alone and once in a comma list, so the used list must split the
  // list and drop the duplicate: 001.hl, 002.sc.
  steps.Add("voice=a\ttxt=[load_sc=001.hl]");
  steps.Add("voice=b\ttxt=[load_sc=001.hl,002.sc]");
  Editor().Model().SetSteps(steps);
  // The model was changed directly, so the refresh is needed before the used files are looked at.
  Editor().Refresh();
  EXPECT_EQ(Pane().Used().Text(), TStringList("001.hl\r\n002.sc").Text());
  Pane().SelectFile("001.hl");
  EXPECT_TRUE(Pane().RowDelete->isHidden());  // used: no row button
  ui.answers = {platform::kIdNo};
  Pane().DeleteSelected();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "文件已使用，一定要删除吗?"_gbk);
  EXPECT_TRUE(platform::FileExists(Lesson("1", "001.hl")));
  // Yes deletes the document together with its side file 001.hlt, which would otherwise stay
  // behind unlisted.
  ui.answers = {platform::kIdYes};
  Pane().DeleteSelected();
  EXPECT_FALSE(platform::FileExists(Lesson("1", "001.hl")));
  EXPECT_FALSE(platform::FileExists(Lesson("1", "001.hlt")));
  EXPECT_EQ(Pane().Files().Text(), TStringList("002.sc").Text());
}

// The item of the menu with that caption.
QAction* MenuItem(QMenu* menu, const char* caption) {
  // Both captions are compared as GBK, the menu's text converted from QString and the argument
  // from UTF-8. The "&" of a shortcut is part of the caption and must be given. Without a match
  // the result is null.
  for (QAction* a : menu->actions())
    if (platform::QStringToGbk(a->text()) == platform::Utf8ToGbk(caption)) return a;
  return nullptr;
}

// Whether the item is offered when the menu opens.
bool OfferedWhenOpen(QMenu* menu, QAction* item) {
  // Sending the signal by hand runs the handlers that set the enabled states without popping up a
  // menu, which would wait for input. The state is read between the two signals, as it would be
  // with the menu open.
  Q_EMIT menu->aboutToShow();
  const bool enabled = item->isEnabled();
  Q_EMIT menu->aboutToHide();
  return enabled;
}

TEST_F(TeachFolderPaneTest, TheEffectDocumentAndTheCopiedFolderAreShown) {
  Put(Lesson("1", "001.hl"));
  Put(Lesson("1", "002.hl"));
  Put(Lesson("2", "a.sc"));
  ChooseFolder(Lesson("1"));
  Pane().UpdateButtons();
  // 001.hl is the effect document from the start, so the tooltip names it before anything is
  // chosen.
  EXPECT_EQ(Button("SB_Open_HL")->toolTip(), Q("打开效果图:001.hl"_gbk));

  // "作为效果图(&T)": greyed without a chosen file; the chosen one becomes
  // the effect document, named by the buttons and marked in the list.
  QAction* effect = MenuItem(Pane().FileMenu, "作为效果图(&T)");
  ASSERT_NE(effect, nullptr);
  Pane().ListFiles->setCurrentRow(-1);
  EXPECT_FALSE(OfferedWhenOpen(Pane().FileMenu, effect));
  Pane().SelectFile("002.hl");
  EXPECT_TRUE(OfferedWhenOpen(Pane().FileMenu, effect));
  // Grabbed after the row is selected and before the trigger, so the selection looks the same in
  // both pictures and the difference comes from the effect mark.
  const QImage before = Pane().ListFiles->viewport()->grab().toImage();
  effect->trigger();
  EXPECT_EQ(Pane().EffectDocument(), "002.hl");
  for (const char* name : {"SB_Open_HL", "SB_Open_HLB"}) EXPECT_EQ(Button(name)->toolTip(), Q("打开效果图:002.hl"_gbk)) << name;
  // Lets pending repaints run before the second picture is taken.
  QApplication::processEvents();
  EXPECT_NE(Pane().ListFiles->viewport()->grab().toImage(), before) << "the list marks the effect document";

  // "复制文件夹": greyed without a chosen folder; the copied one is marked
  // and "粘贴文件夹" is offered.
  Pane().ToggleFolderList();  // shown and filled
  QAction* copy = MenuItem(Pane().PathMenu, "复制文件夹");
  QAction* paste = MenuItem(Pane().PathMenu, "粘贴文件夹");
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(paste, nullptr);
  Pane().ListPath->setCurrentRow(-1);
  EXPECT_FALSE(OfferedWhenOpen(Pane().PathMenu, copy));
  // Nothing has been copied yet, so there is nothing to paste whichever row is chosen.
  EXPECT_FALSE(OfferedWhenOpen(Pane().PathMenu, paste));
  Pane().SelectFolder("2");
  // As with the files, the picture is taken with the folder already selected, so only the copy
  // mark can make the later one differ.
  const QImage folders = Pane().ListPath->viewport()->grab().toImage();
  copy->trigger();
  QApplication::processEvents();
  EXPECT_NE(Pane().ListPath->viewport()->grab().toImage(), folders) << "the list marks the copied folder";
  // Copied already, and not pasted into itself; offered on another folder.
  EXPECT_FALSE(OfferedWhenOpen(Pane().PathMenu, copy));
  EXPECT_FALSE(OfferedWhenOpen(Pane().PathMenu, paste));
  Pane().SelectFolder("1");
  EXPECT_TRUE(OfferedWhenOpen(Pane().PathMenu, paste));
}

TEST_F(TeachFolderPaneTest, AttachingReplacesOrAppendsTheStepsFiles) {
  Put(Lesson("1", "001.hl"));
  Put(Lesson("1", "002.sc"));
  ChooseFolder(Lesson("1"));
  Editor().Model().SetSteps(TStringList("voice=a"));
  Editor().Model().Select(0);
  Pane().SelectFile("001.hl");
  // False replaces the step's files. This step has none, so the txt field is added behind a tab.
  Pane().AttachSelected(false);
  EXPECT_EQ(Editor().Model().Steps()[0], "voice=a\ttxt=[load_sc=001.hl]");
  Pane().SelectFile("002.sc");
  // True appends, putting the new name behind a comma inside the same load_sc list.
  Pane().AttachSelected(true);
  EXPECT_EQ(Editor().Model().Steps()[0], "voice=a\ttxt=[load_sc=001.hl,002.sc]");
  // Attaching also updates the player's copy of the step, not only the model's.
  EXPECT_EQ(player.steps[0], Editor().Model().Steps()[0]);
  EXPECT_EQ(Pane().Used().Count(), 2);
  // Selecting the row walks the label through its files.
  Pane().StepRowSelected(false);
  EXPECT_EQ(Pane().Label(), "001.hl");
  Pane().StepRowSelected(false);
  EXPECT_EQ(Pane().Label(), "002.sc");
  // isVisibleTo asks whether the button would show if the editor did, so the editor window itself
  // need not be shown here.
  EXPECT_TRUE(Pane().SB_sc_cut->isVisibleTo(&Editor()));
  // Detaching removes the whole txt field with its tab and not just the last file, so the line is
  // back to "voice=a" and no file counts as used.
  Pane().DetachStep();
  EXPECT_EQ(Editor().Model().Steps()[0], "voice=a");
  EXPECT_TRUE(Pane().Used().Empty());
}

TEST_F(TeachFolderPaneTest, RenamesStayInTheFolder) {
  Put(Lesson("1", "001.hl"));
  ChooseFolder(Lesson("1"));
  Editor().show();
  // One name climbs out of the folder, one contains a separator and one is empty. Each must leave
  // 001.hl where it is.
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
  // Typed without an extension: the file keeps its own, so "cat" becomes cat.hl, and the selection
  // follows the new name.
  Pane().EdRename->setText(QStringLiteral("cat"));
  Pane().FinishRename();
  EXPECT_TRUE(platform::FileExists(Lesson("1", "cat.hl")));
  EXPECT_EQ(Pane().SelectedFile(), "cat.hl");
}

TEST_F(TeachFolderPaneTest, PackingTheWorkFolderAndASiblingFolder) {
  ChooseFolder(Lesson("1"));
  // An untitled tutorial with steps is saved into the folder first.
  Editor().Model().SetSteps(TStringList("voice=a"));
  // 1.mp4 shares its base name with the tutorial 1.tzp and is left out of the package, while 2.mp4
  // goes in as an ordinary file.
  Put(Lesson("1", "1.mp4"));
  Put(Lesson("1", "2.mp4"));
  Button("SB_Folder_Make")->click();
  ASSERT_TRUE(platform::FileExists(Lesson("1", "1.tzp")));
  ASSERT_TRUE(platform::FileExists(Lesson("1.tzf")));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(ui.messages.back().text.find("已保存！"_gbk), AnsiString::npos);
  const AnsiString out = platform::JoinPath(folders.program, "out");
  // Unpacking into a separate folder shows what the archive really holds; 0 means success.
  ASSERT_EQ(UnpackFolder(out, Lesson("1.tzf")), 0);
  EXPECT_TRUE(platform::FileExists(platform::JoinPath(out, "1.tzp")));
  EXPECT_FALSE(platform::FileExists(platform::JoinPath(out, "1.mp4")));  // the tutorial's video
  EXPECT_TRUE(platform::FileExists(platform::JoinPath(out, "2.mp4")));

  // The folder list: a new numbered folder beside, packed by its button.
  Pane().ToggleFolderList();
  // Beside folder "1" the next free number is 2. The archive 1.tzf standing there is a file and
  // takes no number.
  const AnsiString made = Pane().NewFolder();
  EXPECT_EQ(made, "2");
  Put(Lesson("2", "a.hl"));
  Pane().SelectFolder("2");
  Pane().PackSelectedFolder();
  EXPECT_TRUE(platform::FileExists(Lesson("2.tzf")));
  ASSERT_FALSE(display.floatMessages.empty());
  EXPECT_EQ(display.floatMessages.back(), "2  OK");
}

TEST_F(TeachFolderPaneTest, WithoutAWorkFolderTheChosenFolderIsPackedWithItsTargetMarker) {
  PutTutorial(Lesson("2", "a.tzp"), {"voice=a"});
  Put(Lesson("2", "001.hl"));
  Put(Lesson("2", "001.hlt"));
  Put(Lesson("2", kTutorialTargetMarker), "2");
  const AnsiString archive = platform::JoinPath(folders.program, "out.tzf");
  const AnsiString out = platform::JoinPath(folders.program, "out");
  // An untitled tutorial standing in the marked folder presets the box.
  Editor().Model().SetTutorialFile(Lesson("2", "b.tzp"));
  ASSERT_TRUE(Pane().WorkFolder().empty());
  struct Run {
    bool check;
    const char* markerAfter;  // in the folder and in the package; null: none
  };
  bool boxShown = false;
  // The order matters: the first run unchecks the box and so deletes the marker, and the second
  // starts without it and has to write it again.
  for (const Run run : {Run{false, nullptr}, Run{true, "2"}}) {
    SCOPED_TRACE(run.check);
    ui.fileNames.push_back(archive);
    // The click below blocks in the window's modal loop, so the work on the window is queued
    // beforehand and runs inside that loop.
    QTimer::singleShot(0, [&] {
      auto* window = qobject_cast<Tdlg_folder_zip*>(QApplication::activeModalWidget());
      ASSERT_NE(window, nullptr);
      EXPECT_EQ(platform::QStringToGbk(window->windowTitle()), "文件夹打包生成教程"_gbk);
      // Read before the box is changed, so it holds what the window preset from the marker.
      boxShown = window->CB->isChecked();
      window->SetCurrentFolder(platform::JoinPath(folders.program, "lessons"));
      ASSERT_EQ(window->SelectRow("2"), 1);
      window->CB->setChecked(run.check);
      window->Confirm();
      // If Confirm leaves the window open, rejecting it ends the modal loop; otherwise the click
      // would never return.
      if (window->isVisible()) window->reject();
    });
    Button("SB_Folder_Make")->click();
    ASSERT_FALSE(ui.fileQuestions.empty());
    EXPECT_TRUE(ui.fileQuestions.back().save);
    EXPECT_EQ(ui.fileQuestions.back().request.filter, "教程压缩文件( *.tzf )|*.tzf"_gbk);
    // The suggested archive stands beside the packed folder and takes its name, here
    // lessons\2.tzf.
    EXPECT_EQ(ui.fileQuestions.back().request.defaultPath, Lesson("2") + ".tzf");
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().text, "OK");
    platform::ForceDirectories(out);
    ASSERT_EQ(UnpackFolder(out, archive), 0);
    EXPECT_TRUE(platform::FileExists(platform::JoinPath(out, "a.tzp")));
    EXPECT_TRUE(platform::FileExists(platform::JoinPath(out, "001.hl")));
    EXPECT_FALSE(platform::FileExists(platform::JoinPath(out, "001.hlt")));  // side files stay out
    // The same expectation holds for the source folder and the unpacked copy: both have the marker
    // reading "2", or neither has it.
    for (const AnsiString& at : {Lesson("2"), out}) {
      std::string marker;
      const bool there = platform::ReadWholeFile(platform::JoinPath(at, kTutorialTargetMarker), marker).ok;
      EXPECT_EQ(there, run.markerAfter != nullptr) << at;
      if (there) { EXPECT_EQ(marker, run.markerAfter); }
    }
    // Emptied between the runs, so files unpacked by the first cannot satisfy the checks of the
    // second.
    QDir(platform::ModelToQPath(out)).removeRecursively();
    // The first run found the marker, the second one the marker deleted.
    EXPECT_EQ(boxShown, !run.check);
  }
  // Cancelled at the save dialog: nothing packed, the marker left alone.
  QFile::remove(platform::ModelToQPath(archive));
  QTimer::singleShot(0, [] {
    auto* window = qobject_cast<Tdlg_folder_zip*>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    window->SelectRow("2");
    window->CB->setChecked(false);
    window->Confirm();
    if (window->isVisible()) window->reject();
  });
  // No file name is queued this time, so the save dialog counts as cancelled. The marker from the
  // second run is still in the folder, and the unchecked box must not delete it.
  const size_t asked = ui.fileQuestions.size();
  Button("SB_Folder_Make")->click();
  EXPECT_EQ(ui.fileQuestions.size(), asked + 1);
  EXPECT_FALSE(platform::FileExists(archive));
  EXPECT_TRUE(platform::FileExists(Lesson("2", kTutorialTargetMarker)));
}

TEST_F(TeachFolderPaneTest, DoubleClickOnTheOpenTutorialRunsItsProgram) {
  std::vector<AnsiString> programs;
  auto editors = std::make_unique<RecordingTextEditors>();
  editors->programs = &programs;
  SetTextEditors(std::move(editors));
  // The arrow value makes this step a program to run, and its txt field "x=1" is the program text.
  // The other step has no such arrow and yields no program.
  const AnsiString run = "voice=run\tarrow="_gbk + "直接运行程序"_gbk + "\ttxt=x=1";
  PutTutorial(Lesson("1", "a.tzp"), {"voice=one", run.c_str()});
  PutTutorial(Lesson("1", "b.tzp"), {"voice=two"});
  ChooseFolder(Lesson("1"));
  // The folder holds two tutorials, so a.tzp is opened by name to be sure which one is current.
  ASSERT_TRUE(Editor().OpenTutorialPath(Lesson("1", "a.tzp")));
  Pane().FileDoubleClicked("a.tzp");
  EXPECT_EQ(programs, std::vector<AnsiString>{"c:x=1\r\n"});
  EXPECT_EQ(Editor().Model().Count(), 2) << "not opened again";
  // Another tutorial of the folder is opened.
  Pane().FileDoubleClicked("b.tzp");
  EXPECT_EQ(Editor().Model().TutorialFile(), Lesson("1", "b.tzp"));
  EXPECT_EQ(programs.size(), 1u);
  // The editors write into the local vector, so they are taken out before it goes out of scope.
  SetTextEditors(nullptr);
}

TEST_F(TeachFolderPaneTest, DraggingOverTheTopRowOfAScrolledFolderListSelectsTheRowAbove) {
  // Folders 101 to 130 make the list longer than its view, so that it can scroll.
  for (int i = 1; i <= 30; ++i) platform::ForceDirectories(Lesson(IntToText(100 + i)));
  ChooseFolder(Lesson("1"));
  Editor().show();
  Pane().ToggleFolderList();
  QApplication::processEvents();
  QListWidget* list = Pane().ListPath;
  ASSERT_GT(list->verticalScrollBar()->maximum(), 4) << "the list must scroll";
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(platform::ModelToQPath(Lesson("1")))});
  const auto dragOver = [&](int row) {
    const QPoint at = list->visualItemRect(list->item(row)).center();
    // Entering and moving take the same path (a move event sent outside a
    // real drag never reaches the list).
    QDragEnterEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &move);
    EXPECT_TRUE(move.isAccepted());
    return list->currentRow();
  };
  // The item under the viewport's corner is the topmost row in sight, whatever the scroll
  // position.
  const auto topRow = [&] { return list->row(list->itemAt(QPoint(1, 1))); };
  list->verticalScrollBar()->setValue(0);
  // At the very top there is no row above, so row 0 selects itself.
  EXPECT_EQ(dragOver(topRow()), 0) << "not scrolled: the row itself";
  EXPECT_EQ(dragOver(2), 2);
  list->verticalScrollBar()->setValue(4);
  QApplication::processEvents();
  const int top = topRow();
  ASSERT_GT(top, 0);
  EXPECT_EQ(dragOver(top + 1), top + 1);
  // Only the topmost visible row steps back by one, which lets a drag reach rows scrolled out of
  // sight. The row below it still selects itself.
  EXPECT_EQ(dragOver(top), top - 1);
}

TEST_F(TeachFolderPaneTest, TheFolderIconKeepsThePagesTransparency) {
  FakePagePictures pictures;
  recorder.AttachPictures(&pictures);
  // The temporary folder is set and created before the icon button is used.
  folders.temp = platform::JoinPath(folders.program, "temp");
  platform::ForceDirectories(folders.temp);
  ChooseFolder(Lesson("1"));
  Button("SB_Icon")->click();
  QImage icon(platform::ModelToQPath(Lesson("1") + ".png"));
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.size(), QSize(160, 80));  // fitted, keeping the aspect
  // Icon pixel (2, 2) comes from page pixel (1, 1), far from the red block, and has to be fully
  // transparent.
  EXPECT_EQ(qAlpha(icon.pixel(2, 2)), 0) << "white stays transparent";
  // The icon is twice the page's size, so its pixel (80, 40) is the page's (40, 20), inside the
  // block and fully opaque.
  EXPECT_EQ(icon.pixel(80, 40), qRgba(255, 0, 0, 255));
  ASSERT_FALSE(display.floatMessages.empty());
  EXPECT_EQ(display.floatMessages.back(), "小图标已生成:"_gbk + "1.png");
  // An existing icon is replaced only when the user says so.
  ui.answers.push_back(platform::kIdNo);
  // The bytes are no picture at all, so if the icon were written again the comparison below would
  // fail.
  platform::WriteWholeFile(Lesson("1") + ".png", "keep");
  Button("SB_Icon")->click();
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(Lesson("1") + ".png", bytes).ok);
  EXPECT_EQ(bytes, "keep");
}

TEST_F(TeachFolderPaneTest, FilesDroppedOnAFolderAreCopiedUnderAFreeName) {
  ChooseFolder(Lesson("1"));
  platform::ForceDirectories(Lesson("2"));
  // The target folder already has an a.png with other content, which forces the copy to take a
  // free name.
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
  // The drag offers both copy and move, so it is the list that has to settle on copying.
  QDragEnterEvent enter(row.center(), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Pane().ListPath->viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(row.center()), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Pane().ListPath->viewport(), &drop);
  EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
  std::string bytes;
  // The copy gets a suffix before its extension, and the file already there keeps its old bytes.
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
  // The list runs against the numeric order, so opening folder 2 first shows that the list decides
  // and not the folder names.
  list.Add("2");
  list.Add("1");
  Pane().Teaching().SetLines(list);
  ASSERT_TRUE(recorder.OpenNextAutoTutorial());
  EXPECT_EQ(Pane().WorkFolder(), Lesson("2"));
  EXPECT_EQ(Editor().Model().TutorialFile(), Lesson("2", "b.tzp"));
  EXPECT_EQ(player.steps.Count(), 2);
  // The player is left at the first step of the newly opened tutorial.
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
  // An empty list stands for no tutor window, and triggering the item then neither starts
  // continuous mode nor moves on in the list.
  player.tutorShown.clear();
  start->trigger();
  EXPECT_TRUE(player.continuous.empty());
  player.tutorShown.push_back(false);
  start->trigger();
  // Folder 2 was opened last, so the next is 1. Had the trigger without a tutor window advanced
  // the list, this would be folder 2 again.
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
  // Two entries for two double clicks, given as full paths: selecting a file and the attach
  // without a step open nothing.
  EXPECT_EQ(document.opened, (std::vector<AnsiString>{Lesson("1", "001.hl"), Lesson("1", "002.sc")}));
  // 002.sc was opened later but does not replace 001.hl as the last document.
  EXPECT_EQ(Pane().LastDocument(), "001.hl");
  EXPECT_TRUE(Pane().Label().empty());  // a material empties the label
}

}  // namespace
}  // namespace hlxk
