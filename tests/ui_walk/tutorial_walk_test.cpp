// Every menu item of the tutorial windows reacts: the tutorial editor
// ("编写教程(&E)" of the tutorial menu) with its step list menu, its step
// panel's command and target menus, its drawing tools and its folder pane's
// file and folder menus; the tutor window with its video items; the pointing
// arrow; the cover screen; and the folder package window.  Each window is
// opened as the program opens it and its menus as their owners open them
// (the right button's handler, the menu's own preparation), on a state
// rebuilt before every item: without a tutorial, and with a tutorial in a
// work folder, a step selected, a file row and a folder row chosen.  An item
// must change the document, the window walked (its picture, what it holds,
// its lists or menus), the clipboard or the armed tool, or show a message,
// dialog, popup or window, or be greyed or hidden while its menu is open.
// Long runs (a whole tutorial filmed) are only started and stopped again; the
// ffmpeg the walk finds fails at once, so no video is encoded.
// Every menu of each window is walked or named as walked elsewhere, so that
// a new menu cannot escape the walk.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>
#include <functional>

#include "foundation/ffmpeg_commands.h"
#include "foundation/program_switches.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "tutorials/teach_edit.h"
#include "tutorials/tutorial_player.h"
#include "tutorials/ui/arrow_window.h"
#include "tutorials/ui/cover_window.h"
#include "tutorials/ui/folder_zip_window.h"
#include "tutorials/ui/lesson_memo_edit.h"
#include "tutorials/ui/teach_edit_commands.h"
#include "tutorials/ui/teach_folder_pane.h"
#include "tutorials/ui/tutor_window.h"
#include "tutorials/ui/tutorial_player_windows.h"
#include "tutorials/ui/tutorial_video_menu.h"
#include "textlang/ui/program_editor_window.h"
#include "ui_walk/menu_walker.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

QString Path(const AnsiString& model) { return platform::ModelToQPath(model); }

void WriteFile(const AnsiString& path, const QByteArray& bytes) {
  QFile file(Path(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
  file.write(bytes);
}

class TutorialWalkTest : public testing_support::MainWindowWalk {
 protected:
  void SetUp() override {
    for (QWidget* w : QApplication::topLevelWidgets()) before_.insert(w);
    MainWindowWalk::SetUp();
    // An ffmpeg that fails at once: a recording or a conversion started by
    // an item ends without encoding.
    const AnsiString fake = platform::JoinPath(platform::ProgramFolderModelPath(), "walk_ffmpeg");
    WriteFile(fake, "#!/bin/sh\nexit 1\n");
    QFile(Path(fake)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    savedFfmpeg_ = FfmpegTool().ffmpegPath;
    FfmpegTool().ffmpegPath = fake;
  }
  void TearDown() override {
    if (TTutorialVideoMenu* video = Tutor().VideoMenu()) video->Recorder().Stop();
    FfmpegTool().ffmpegPath = savedFfmpeg_;
    // The cover has no owner that takes it away; the program's later tests
    // find no window of this walk above them.
    delete CoverWindow();
    MainWindowWalk::TearDown();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && !before_.contains(w)) w->hide();
  }

  TTutorialWindowServices& Tutorials() { return *program->tutorials; }
  Tdlg_teach_edit& Editor() { return *Tutorials().TeachEditRecorder().Editor(); }
  Tdlg_teacher& Tutor() { return Tutorials().PlayerWindows().Teacher(); }
  TTutorialPlayer& Player() { return Tutorials().Player(); }
  QAction* MainItem(const char* name) { return hlxk::platform::FindMenuAction(*window, QString::fromLatin1(name)); }

  // --- The windows as the program opens them.
  enum class TWindow { kEditor, kTutor, kArrow, kCover, kFolderZip };
  TWindow walked_ = TWindow::kEditor;
  void OpenTool() override {
    switch (walked_) {
      case TWindow::kEditor: MainItem("i_teach_edit")->trigger(); break;  // "编写教程(&E)"
      case TWindow::kTutor: Tutorials().PlayerWindows().ShowTutorWindow(false); break;
      case TWindow::kArrow:
        Tutorials().PlayerWindows().Teacher().ApplyStepResult("500,400");
        break;
      case TWindow::kCover: Tutorials().PlayerWindows().ShowCover(false); break;
      case TWindow::kFolderZip: MainItem("J10")->trigger(); break;  // "文件夹压缩与解压(&J)"
    }
    QApplication::processEvents();
  }
  void Walk(TWindow which) {
    walked_ = which;
    OpenTool();
    switch (which) {
      case TWindow::kEditor: tool = &Editor(); break;
      case TWindow::kTutor: tool = &Tutor(); break;
      case TWindow::kArrow: tool = &static_cast<TArrowStepPointer*>(Tutorials().StepPointer())->Arrow(); break;
      case TWindow::kCover: tool = CoverWindow(); break;
      case TWindow::kFolderZip: tool = &FolderZipWindow({}, nullptr); break;
    }
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tool));
  }
  static Tdlg_cover* CoverWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* cover = qobject_cast<Tdlg_cover*>(w)) return cover;
    return nullptr;
  }

  // What the walked window holds besides its picture: the tutorial and the
  // editor's own clipboard, marks and settings, the folder pane's choices,
  // the tutor's mode and the player's step.
  std::string ToolText() override {
    std::string s;
    if (Tdlg_teach_edit* e = Tutorials().TeachEditRecorder().ExistingEditor()) {
      const TTeachEdit& m = e->Model();
      const TTutorialSettings& t = m.Settings();
      TTeachFolderPane& pane = e->FolderPane();
      s += m.Steps().Text() + "|" + m.TutorialFile() + "|" + std::to_string(m.Selected()) + "|" +
           std::to_string(m.LocatedRow()) + "|" + m.StepClipboard() + "|" + m.FindText() + "|" + m.MarkText() + "|" +
           t.language + std::to_string(t.showUrlAtEnd) + "|" + t.materials + "|" + t.backgroundMusic + "|" +
           std::to_string(t.speed) + "," + std::to_string(t.captionColour) + "|" + pane.WorkFolder() + "|" +
           pane.Label() + "|" + pane.EffectDocument() + "|" + pane.LastDocument() + "|" +
           e->EdVoice->text().toStdString() + "|" + e->EdArrow->text().toStdString() + "|" +
           e->EdTxt->toPlainText().toStdString() + "|" + pane.Teaching().List().Text() + "|" +
           pane.Teaching().Queue().Text();
    }
    // The program windows the editor hands its program texts to.
    s += "|programs " + std::string(program->blockEditor->ProgramText()) +
         std::string(program->textEditors->CEditor().MemoText()) + std::string(program->textEditors->PyEditor().MemoText());
    if (Tutorials().PlayerWindows().TutorWindowExists())
      s += "|tutor " + std::to_string(Tutor().Continuous()) + std::to_string(Tutor().ContinuousDelay()) +
           std::to_string(Tutor().Label1()->isVisible());
    s += "|player " + std::to_string(Player().TutorVoiceOff());
    if (walked_ == TWindow::kFolderZip) s += "|" + FolderZipWindow({}, nullptr).CurrentFolder();
    if (walked_ == TWindow::kCover) {
      if (Tdlg_cover* cover = CoverWindow())
        s += "|" + cover->ConfigText() + "|" + cover->CoverText + "|" + cover->HeldCover();
    }
    return s;
  }

  // --- The walk of one menu: opened as its owner opens it after `prepare`,
  // then each item on the menu opened again after `prepare`.
  std::vector<std::string> WalkMenu(QMenu* menu, const std::function<void()>& prepare,
                                    const std::function<void()>& open, std::vector<std::string>& tried) {
    std::vector<std::pair<QString, QPointer<QAction>>> items;
    prepare();
    open();
    Open(menu);
    Collect(menu, menu->objectName(), items);
    Close(menu);
    if (skip) std::erase_if(items, [&](const auto& item) { return skip(item.first); });
    std::vector<std::string> silent;
    for (const auto& [path, action] : items) {
      if (action.isNull()) continue;
      prepare();
      if (beforeItem) beforeItem(action);
      QApplication::processEvents();
      open();
      Open(menu);
      // Greyed or hidden as the menu opened; it closes as the item is chosen.
      const bool offered = action->isEnabled() && action->isVisible();
      Close(menu);
      const std::string how = offered ? Trigger(action) : "greyed";
      if (afterItem) afterItem();
      tried.push_back(path.toStdString());
      Record(path, how, silent);
    }
    return silent;
  }
  std::function<void(QAction*)> beforeItem;
  std::function<void()> afterItem;
  // Items left out of this walk (walked in another case already).
  std::function<bool(const QString& path)> skip;

  // Every menu of the window that is no submenu is walked or walked
  // elsewhere.
  void ExpectEveryMenuWalked(const QStringList& walked, const QStringList& elsewhere = {}) {
    for (QMenu* m : WindowMenus(tool))
      EXPECT_TRUE(walked.contains(m->objectName()) || elsewhere.contains(m->objectName()))
          << "menu not walked: " << m->objectName().toStdString() << " [" << m->title().toStdString() << "]";
  }

  // --- The tutorial editor's states.
  // The work folder "课件\第1课" with its tutorial 1.tzp of three steps,
  // the documents 001.hl (the sample) and 002.hl (loaded by a step), the
  // material 003.sc, a picture, a video and a text; beside it "第2课".
  AnsiString Lessons() { return platform::JoinPath(platform::ProgramFolderModelPath(), "课件"_gbk); }
  AnsiString Lesson(int n) { return platform::JoinPath(Lessons(), "第"_gbk + std::to_string(n) + "课"_gbk); }
  static TStringList SampleSteps() {
    TStringList steps;
    steps.Add("voice=写一行程序\ttxt=字幕=秒数:1,字幕:你好"_gbk);
    steps.Add("voice=打开素材\ttxt=[load_sc=002.hl]"_gbk);
    steps.Add("voice=点画笔\tarrow=图标-画笔"_gbk);
    return steps;
  }
  void MakeLessons() {
    QDir(Path(Lessons())).removeRecursively();
    for (int n : {1, 2}) ASSERT_TRUE(QDir().mkpath(Path(Lesson(n))));
    TTeachEditRecorder& recorder = Tutorials().TeachEditRecorder();
    TForm1& f = window->Form();
    f.Doc.DocModified = false;
    f.NewDocument();
    f.AddElement(200, 200, 60, 60, 2, {}, {}, false, false);
    for (const char* name : {"001.hl", "002.hl", "003.sc"})
      ASSERT_TRUE(recorder.SaveDocumentInto(platform::JoinPath(Lesson(1), name)));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(Path(platform::JoinPath(Lesson(1), "b.png")), "PNG"));
    WriteFile(platform::JoinPath(Lesson(1), "c.mp4"), "not a video");
    WriteFile(platform::JoinPath(Lesson(1), "d.txt"), "text");
    TTeachEdit& edit = Editor().Model();
    edit.SetSteps(SampleSteps());
    for (int n : {1, 2}) ASSERT_TRUE(edit.Save(platform::JoinPath(Lesson(n), "1.tzp"), {}).ok);
    f.Doc.DocModified = false;
    f.NewDocument();
  }
  // No tutorial: a new, empty one, no file chosen.
  void EmptyTutorial() {
    Tdlg_teach_edit& e = Editor();
    e.CancelInput();
    e.CancelStep();
    e.Model().StepClipboard().clear();
    e.Model().New(false);
    e.Refresh();
    e.FolderPane().ListFiles->setCurrentRow(-1);
    QGuiApplication::clipboard()->clear();
    NewMainDocument();
  }
  // The lesson's tutorial open in its folder, the middle step selected,
  // the file `file` chosen (none: empty), the folder list shown with the
  // other lesson chosen.
  void LessonTutorial(const char* file) {
    Tdlg_teach_edit& e = Editor();
    e.CancelInput();
    e.CancelStep();
    e.Model().StepClipboard().clear();
    e.Model().SetModified(false);
    MakeLessons();
    TTeachFolderPane& pane = e.FolderPane();
    pane.SetWorkFolder(Lesson(1));
    if (pane.PnLL->isHidden()) pane.ToggleFolderList();
    pane.FillFolders();
    pane.SelectFolder("第2课"_gbk);
    e.Model().Select(1);
    e.Refresh();
    pane.ListFiles->setCurrentRow(-1);
    if (*file != 0) pane.SelectFile(file);
    QGuiApplication::clipboard()->clear();
    NewMainDocument();
  }
  void NewMainDocument() {
    TForm1& f = window->Form();
    f.SetTutorialFullScreen(false);
    f.Doc.DocModified = false;
    f.NewDocument();
    QApplication::processEvents();
  }
  // A refresh shows what changed on disk since its list was read: a file
  // (a folder) added to the work folder (its parent) first.
  void AddToFolderBeforeRefresh() {
    int added = 0;
    beforeItem = [this, added](QAction* action) mutable {
      if (action->text() != Q("刷新(&R)"_gbk) && action->text() != Q("查找使用的文件(&S)"_gbk)) return;
      const AnsiString folder = Editor().FolderPane().WorkFolder();
      if (folder.empty()) return;
      ++added;
      WriteFile(platform::JoinPath(folder, "新"_gbk + std::to_string(added) + ".hl"), "1");
      QDir().mkpath(Path(platform::JoinPath(Lessons(), "第"_gbk + std::to_string(10 + added) + "课"_gbk)));
    };
  }

  AnsiString savedFfmpeg_;
  QSet<QWidget*> before_;  // the windows there before the walk
};

// The editor's menus and how their owners open them; the step panel's two
// menus are walked with the panel open.
const QStringList kEditorMenus = {QStringLiteral("ListMenu"), QStringLiteral("ToolMenu"), QStringLiteral("FileMenu"),
                                  QStringLiteral("PathMenu")};
const QStringList kStepPanelMenus = {QStringLiteral("EditMenu"), QStringLiteral("TargetMenu")};

TEST_F(TutorialWalkTest, EveryEditorItemReactsWithoutATutorial) {
  Walk(TWindow::kEditor);
  Tdlg_teach_edit& e = Editor();
  e.TargetMenu();  // made at its first opening
  ExpectEveryMenuWalked(kEditorMenus, kStepPanelMenus);
  std::vector<std::string> tried, silent;
  for (const QString& name : kEditorMenus) {
    SCOPED_TRACE(name.toStdString());
    QMenu* menu = e.findChild<QMenu*>(name);
    ASSERT_NE(menu, nullptr);
    for (const std::string& item : WalkMenu(
             menu, [&] { EmptyTutorial(); }, [] {}, tried))
      silent.push_back(item);
  }
  EXPECT_THAT(silent, ::testing::IsEmpty());
  EXPECT_GT(tried.size(), 40u);
}

TEST_F(TutorialWalkTest, EveryEditorItemReactsWithATutorialAStepAndAFile) {
  Walk(TWindow::kEditor);
  AddToFolderBeforeRefresh();
  Tdlg_teach_edit& e = Editor();
  std::vector<std::string> tried, silent;
  for (const char* file : {"", "002.hl", "c.mp4", "b.png"}) {
    for (const QString& name : kEditorMenus) {
      // Only the file list's menu looks at the file chosen: the others are
      // walked once.
      if (*file != 0 && name != QStringLiteral("FileMenu")) continue;
      SCOPED_TRACE(name.toStdString() + " with the file " + file);
      QMenu* menu = e.findChild<QMenu*>(name);
      for (const std::string& item : WalkMenu(
               menu, [&] { LessonTutorial(file); }, [] {}, tried))
        silent.push_back(item + " (" + file + ")");
    }
  }
  EXPECT_THAT(silent, ::testing::IsEmpty());
  EXPECT_GT(tried.size(), 100u);
}

TEST_F(TutorialWalkTest, EveryStepPanelItemReactsInEachBox) {
  Walk(TWindow::kEditor);
  Tdlg_teach_edit& e = Editor();
  std::vector<std::string> tried, silent;
  // The panel on the selected step, the focus (and the right button) in
  // each box in turn, blank or holding text.
  struct TBoxCase {
    const char* name;
    bool filled;  // on a step (the text box holds the first step's program)
  };
  const TBoxCase cases[] = {{"EdVoice", true}, {"EdVoice", false}, {"EdArrow", true}, {"EdTxt", false},
                            {"EdTxt", true}};
  for (const TBoxCase& c : cases) {
    const auto prepare = [&] {
      EmptyTutorial();
      e.Model().SetSteps(SampleSteps());
      e.Model().Select(std::string_view(c.name) == "EdTxt" ? 0 : 1);
      e.Refresh();
      if (c.filled) {
        e.EditStep();
      } else {
        e.StartStepEditor(kStepAppend);
      }
      QWidget* box = e.findChild<QWidget*>(QString::fromLatin1(c.name));
      box->setFocus();
      if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
      if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) memo->selectAll();
      QApplication::processEvents();
    };
    // The target menu and the ready commands fill their boxes alike from
    // any box: walked in the first case only; the edit commands in each.
    const bool first = &c == &cases[0];
    skip = [first](const QString& path) { return !first && path.count(QStringLiteral(" / ")) > 1; };
    for (const QString& name : kStepPanelMenus) {
      if (!first && name == QStringLiteral("TargetMenu")) continue;
      SCOPED_TRACE(name.toStdString() + " in " + c.name + (c.filled ? " filled" : " blank"));
      QMenu* menu = name == QStringLiteral("TargetMenu") ? e.TargetMenu() : e.Commands().EditMenu();
      for (const std::string& item : WalkMenu(menu, prepare, [] {}, tried))
        silent.push_back(item + " (" + c.name + (c.filled ? " filled)" : " blank)"));
    }
  }
  EXPECT_THAT(silent, ::testing::IsEmpty());
  EXPECT_GT(tried.size(), 150u);
}

// The tutor window as "编写教程(&E)" shows it beside the editor (the video
// items shown), without a tutorial, with an untitled one and with one in
// its file.
TEST_F(TutorialWalkTest, EveryTutorItemReactsWithAndWithoutATutorial) {
  Walk(TWindow::kEditor);
  Walk(TWindow::kTutor);
  ExpectEveryMenuWalked({QStringLiteral("PopupMenu1")});
  afterItem = [this] {
    // A whole tutorial filmed is started, then stopped between its steps.
    if (TTutorialVideoMenu* video = Tutor().VideoMenu()) video->Recorder().Stop();
  };
  std::vector<std::string> tried, silent;
  enum TCase { kNone, kUntitled, kFiled };
  for (TCase c : {kNone, kUntitled, kFiled}) {
    SCOPED_TRACE(c);
    const auto prepare = [&] {
      Tutor().SetContinuous(false);
      if (c == kNone) {
        EmptyTutorial();
      } else {
        LessonTutorial("");
        if (c == kUntitled) Editor().Model().SetTutorialFile({});
      }
      Editor().Model().SyncStepsToMain();
      Player().SetTeachStep(c == kNone ? 0 : 3);  // the tutorial played to its end
      Editor().Refresh();
    };
    // The voices are the same in every case, and alike: the first two of
    // the speech engine's and of the platform's are walked, once.
    int engineVoices = 0, platformVoices = 0;
    skip = [c, engineVoices, platformVoices](const QString& path) mutable {
      if (!path.contains(Q("选择语音"_gbk))) return false;
      if (c != kNone) return true;
      int& seen = path.contains(Q("[系统]"_gbk)) ? platformVoices : engineVoices;
      return ++seen > 2;
    };
    for (const std::string& item : WalkMenu(Tutor().PopupMenu1(), prepare, [] {}, tried))
      silent.push_back(item + " (case " + std::to_string(c) + ")");
  }
  EXPECT_THAT(silent, ::testing::IsEmpty());
  EXPECT_GT(tried.size(), 60u);
}

// "主窗口全屏" takes the main window's bars and lists away and writes the
// side notice down the paper's left; again, it brings them back.
// "全屏左边广告" edits that notice in the text editor and shows it.
TEST_F(TutorialWalkTest, TheFullScreenItemsActOnTheMainWindow) {
  Walk(TWindow::kEditor);
  Tdlg_teach_edit& e = Editor();
  EmptyTutorial();
  QMenu* menu = e.findChild<QMenu*>(QStringLiteral("ListMenu"));
  ASSERT_NE(menu, nullptr);
  const auto action = [menu](const AnsiString& text) {
    for (QAction* a : menu->actions())
      if (a->text() == Q(text)) return a;
    return static_cast<QAction*>(nullptr);
  };
  QAction* full = action("主窗口全屏"_gbk);
  QAction* notice = action("全屏左边广告"_gbk);
  ASSERT_NE(full, nullptr);
  ASSERT_NE(notice, nullptr);
  e.Model().Settings().sideNoticeText = "少儿编程"_gbk;
  full->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(window->menuBar()->isHidden());
  auto* label = window->findChild<QLabel*>(QStringLiteral("LabAdv"));
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->isHidden());
  EXPECT_EQ(label->text(), Q("少\n儿\n编\n程"_gbk));
  // The notice edited: the dialog answers with a new text.
  QTimer::singleShot(0, [] {
    Tdlg_memo_edit& memo = TextEditorWindow();
    memo.Memo->setPlainText(Q("画画"_gbk));
    memo.accept();
  });
  notice->trigger();
  EXPECT_EQ(e.Model().Settings().sideNoticeText, "画画"_gbk);
  EXPECT_TRUE(e.Model().Modified());
  EXPECT_EQ(label->text(), Q("画\n画"_gbk));
  full->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(window->menuBar()->isHidden());
  EXPECT_TRUE(label->isHidden());
  EXPECT_FALSE(window->Form().TutorialFullScreen());
}

TEST_F(TutorialWalkTest, TheArrowsItemReacts) {
  Walk(TWindow::kArrow);
  ExpectEveryMenuWalked({QStringLiteral("ArrowMenu")});
  std::vector<std::string> tried;
  QMenu* menu = tool->findChild<QMenu*>(QStringLiteral("ArrowMenu"));
  ASSERT_NE(menu, nullptr);
  EXPECT_THAT(WalkMenu(menu, [] {}, [] {}, tried), ::testing::IsEmpty());
  EXPECT_EQ(tried.size(), 1u);
}

// The cover as the tutor's "显示封面" shows it, with the editor open and
// without it.
TEST_F(TutorialWalkTest, EveryCoverItemReactsWithAndWithoutTheEditor) {
  for (bool editor : {false, true}) {
    SCOPED_TRACE(editor ? "with the editor" : "without the editor");
    if (editor) LessonTutorial("");
    Walk(TWindow::kCover);
    ExpectEveryMenuWalked({QStringLiteral("CoverMenu")});
    std::vector<std::string> tried;
    QMenu* menu = tool->findChild<QMenu*>(QStringLiteral("CoverMenu"));
    ASSERT_NE(menu, nullptr);
    const auto prepare = [this] {
      Tdlg_cover* cover = CoverWindow();
      cover->Pn->hide();
      cover->SetTextColour(255);
      cover->SetLayout(0);
      cover->SetCoverText("第一课"_gbk);
    };
    EXPECT_THAT(WalkMenu(menu, prepare, [] {}, tried), ::testing::IsEmpty());
    EXPECT_GT(tried.size(), 12u);
  }
}

// The folder package window as the media menu's "文件夹压缩与解压(&J)"
// shows it, on a folder with a folder and a package, no row, the folder or
// the package chosen.
TEST_F(TutorialWalkTest, EveryFolderPackageItemReactsOnEachRow) {
  Walk(TWindow::kFolderZip);
  ExpectEveryMenuWalked({QStringLiteral("FolderMenu")});
  auto& zip = FolderZipWindow({}, nullptr);
  const AnsiString folder = platform::JoinPath(platform::ProgramFolderModelPath(), "包"_gbk);
  ASSERT_TRUE(QDir().mkpath(Path(platform::JoinPath(folder, "art"))));
  WriteFile(platform::JoinPath(folder, "art.fzp"), "x");
  std::vector<std::string> tried, silent;
  for (const char* row : {"", "art", "art.fzp"}) {
    SCOPED_TRACE(row);
    const auto prepare = [&] {
      zip.SetCurrentFolder(folder);
      zip.SelectRow(row);
      if (*row == 0) zip.ListBox1->clearSelection();
    };
    for (const std::string& item : WalkMenu(zip.Menu, prepare, [&] { zip.PrepareMenu(); }, tried))
      silent.push_back(item + " (" + row + ")");
  }
  EXPECT_THAT(silent, ::testing::IsEmpty());
  EXPECT_GE(tried.size(), 4u);
}

}  // namespace
}  // namespace hlxk
