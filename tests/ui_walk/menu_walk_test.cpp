// Every menu item of the main window reacts: each is triggered, once with
// nothing selected and once with a shape selected on the page, in the
// program's windows as the program installs them, and must change the
// document, the window or the clipboard, or show a message, a dialog or a
// window; an item that cannot act is greyed while its menu is open (and so
// not triggered).  The same holds for every menu of the block editor and of
// the two text editors, opened as the program opens them, with an empty
// program and with a program whose lines are selected; there each item's
// menu opens anew before it, and the program or text of the window, its
// picture, the items of its menus and the rows of its lists count too.  The
// block editor's file panel is open on the folder the user chose for it,
// with a file selected beside selected lines.  What the windows show while
// an item acts counts (a run plays its frames and ends on the picture it
// began with).  Message boxes and file questions are answered "cancel" as
// they come; dialogs and windows that open are closed again before the next
// item.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "blockeditor/ui/material_picker_panel.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "textlang/ui/program_editor_window.h"
#include "ui_walk/menu_walker.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class MenuWalkTest : public testing_support::MainWindowWalk {
 protected:
  MenuWalkTest() { watchWhileActing = true; }

  AnsiString project;  // the block editor's file panel folder
  // Sets the tool window up for one item, after the program is set up.
  std::function<void(QAction*)> beforeItem;
  int materialsAdded = 0;

  // Walks every item of the main window's menu bar; with `selected`, a
  // shape is placed and selected on the page before each item when none is.
  // Returns the items that did not react.
  std::vector<std::string> Walk(bool selected) {
    TForm1& f = window->Form();
    const auto select = [&] {
      if (selected && !f.HasSelection()) f.AddElement(300, 300, 60, 60, 2, {}, {}, true, true);
    };
    select();
    std::vector<std::pair<QString, QPointer<QAction>>> items;
    for (QAction* top : window->menuBar()->actions())
      if (top->menu() != nullptr && top->isVisible()) OpenAndCollect(top->menu(), top->text(), items);
    EXPECT_GT(items.size(), 100u);
    std::vector<std::string> silent;
    QString menu;
    for (auto& [path, action] : items) {
      if (action.isNull()) continue;
      // With a selection each menu starts on a new document, so what the
      // items of one menu did does not hide what the next one does.
      if (const QString top = path.section(QStringLiteral(" / "), 0, 0); selected && top != menu) {
        menu = top;
        f.Doc.DocModified = false;
        f.NewDocument();
        QApplication::processEvents();
      }
      select();
      const std::string how = Trigger(action);
      Record(path, how, silent);
    }
    return silent;
  }

  // The menus an item is in, from the outermost.
  static std::vector<QMenu*> MenusOf(QAction* action) {
    std::vector<QMenu*> menus;
    const auto menuOf = [](QAction* a) -> QMenu* {
      for (QObject* o : a->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o)) return m;
      return nullptr;
    };
    for (QMenu* m = menuOf(action); m != nullptr; m = menuOf(m->menuAction())) menus.insert(menus.begin(), m);
    return menus;
  }

  // Walks every item of the tool window's menus; `prepare` sets the window's
  // program up before each item.  Returns the items that did not react.
  std::vector<std::string> WalkTool(const std::function<void()>& prepare) {
    QApplication::setCursorFlashTime(0);  // a blinking cursor is no reaction
    OpenTool();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(tool));
    prepare();  // the items greyed as they are for this program
    std::vector<std::pair<QString, QPointer<QAction>>> items;
    for (QMenu* m : WindowMenus(tool)) {
      // A menu without a name is named by its first item.
      QString name = m->objectName().isEmpty() ? m->title() : m->objectName();
      if (name.isEmpty() && !m->actions().isEmpty()) name = QStringLiteral("[%1 …]").arg(m->actions().first()->text());
      OpenAndCollect(m, name, items);
    }
    EXPECT_GT(items.size(), 10u);
    std::vector<std::string> silent;
    for (auto& [path, action] : items) {
      if (action.isNull()) continue;
      prepare();
      if (beforeItem) beforeItem(action);
      QApplication::processEvents();
      // The item's menu opens (with the menus it is in) and decides what
      // is greyed now; the menus close after the item.
      const std::vector<QMenu*> menus = MenusOf(action);
      for (QMenu* m : menus) Q_EMIT m->aboutToShow();
      if (action.isNull()) continue;
      const std::string how = action->isEnabled() ? Trigger(action) : "greyed";
      for (auto m = menus.rbegin(); m != menus.rend(); ++m) Q_EMIT (*m)->aboutToHide();
      Record(path, how, silent);
    }
    return silent;
  }

  // The block editor as "少儿编程" opens it, with its file panel open on
  // the folder the user chose at the panel's first opening.
  void OpenBlockEditor() {
    tool = &program->blockEditor->Window();
    project = MakeProjectFolder();
    toolLetter.clear();
    // A refresh shows what changed on disk since its list was read: the
    // material list is open, as a statement's material field opens it, and
    // a material was added to the user's resource folder.  Other items find
    // the list closed.
    beforeItem = [this](QAction* action) {
      TMaterialPickerPanel& picker = program->blockEditor->Window().PnSort();
      if (action->text() != QStringLiteral("刷新(&R)")) {
        if (picker.isVisible()) picker.HidePicker();
        return;
      }
      picker.EnterEditor("sc", {});
      QFile material(platform::ModelToQPath(UserResourceFolder) +
                     QStringLiteral("/新素材%1.sc").arg(++materialsAdded));
      EXPECT_TRUE(material.open(QIODevice::WriteOnly));
      material.write("1");
    };
  }
  // A project folder with a file of each kind the panel tells apart, each
  // newer than the one before it by name, so that sorting by time (newest
  // first) changes the order.
  static AnsiString MakeProjectFolder() {
    const AnsiString folder = platform::JoinPath(platform::ProgramFolderModelPath(), "作品"_gbk);
    const QDir dir(platform::ModelToQPath(folder));
    EXPECT_TRUE(QDir().mkpath(dir.path()));
    const QDateTime now = QDateTime::currentDateTime();
    int age = 6;
    for (const char* name : {"a.mp4", "b.png", "c.mp3", "d.sc", "e.txt", "f.g"}) {
      QFile file(dir.filePath(QString::fromLatin1(name)));
      if (QString::fromLatin1(name).endsWith(QStringLiteral(".png"))) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        EXPECT_TRUE(picture.save(&file, "PNG"));
      } else {
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("1");
      }
      file.close();
      EXPECT_TRUE(file.open(QIODevice::ReadWrite));
      file.setFileTime(now.addSecs(-60 * age--), QFileDevice::FileModificationTime);
      file.close();
    }
    return folder;
  }
  // The panel opened as its button opens it; the folder question that its
  // first opening asks is answered with the project folder.
  void OpenFilePanel() {
    Tdlg_program_graph& editor = program->blockEditor->Window();
    if (editor.findChild<QWidget*>("PnLeft")->isVisible()) return;
    ui.folderAnswer = project;
    editor.findChild<QToolButton*>("SB_Left")->click();
    ui.folderAnswer.clear();
  }
  // The panel shows the whole project folder, with the picture selected or
  // nothing.
  void PrepareFilePanel(bool fileSelected) {
    Tdlg_program_graph& editor = program->blockEditor->Window();
    OpenFilePanel();
    TFilePanelModel& panel = editor.FilePanel();
    if (DiffersNoCase(panel.CurrentFolder, project) || panel.Rows.Text() != panel.AllRows.Text() || !panel.Sorted)
      editor.SetCurrentFolder(project);
    if (fileSelected) {
      editor.SelectFileInPanel("b.png");
    } else {
      panel.Selected = -1;
      editor.ListFile()->setCurrentRow(-1);
    }
  }
  // A program of two statements that draw, both selected, run on a new
  // document.
  void PutBlockProgram() {
    Tdlg_program_graph& editor = program->blockEditor->Window();
    editor.Model.AppendProgramText(
        TStringList("背景=背景:--天蓝灰--,位置与移动:,动画:,速度:,|底色:\r\n字幕=秒数:1,字幕:你好"_gbk), true);
    editor.Model.SelStart = 0;
    editor.Model.SelEnd = 1;
    editor.update();
    PrepareFilePanel(true);
    TForm1& f = window->Form();
    f.Doc.DocModified = false;
    f.NewDocument();
  }
  void EmptyBlockProgram() {
    Tdlg_program_graph& editor = program->blockEditor->Window();
    editor.Model.AppendProgramText(TStringList(), true);
    editor.Model.SelStart = editor.Model.SelEnd = -1;
    editor.update();
    PrepareFilePanel(false);
  }

  // The C-like ("c") or Python-like ("p") editor as the program opens it.
  void OpenTextEditor(const char* letter) {
    TProgramEditorWindow& editor = Editor(letter);
    tool = &editor;
    toolLetter = letter;
  }
  // The tool window opened again: the block editor (with its file panel)
  // or the text editor of toolLetter.
  void OpenTool() override {
    if (!toolLetter.empty()) {
      program->textEditors->OpenLanguage(toolLetter);
      return;
    }
    program->blockEditor->OpenProgramming();
    OpenFilePanel();
  }
  // The block editor's program and its copy buffer (the editor's own
  // clipboard), or the text editor's text.
  std::string ToolText() override {
    if (!toolLetter.empty()) return std::string(Editor(toolLetter.c_str()).MemoText());
    return std::string(program->blockEditor->ProgramText() + "\n" +
                       program->blockEditor->Window().Model.CopyBuffer.Text());
  }
  std::string toolLetter;  // "c" or "p" for a text editor, empty: the block editor
  TProgramEditorWindow& Editor(const char* letter) {
    if (std::string(letter) == "p") return program->textEditors->PyEditor();
    return program->textEditors->CEditor();
  }
  // A short program whose first line is selected.
  void PutText(const char* letter, bool withText) {
    TProgramEditorWindow& editor = Editor(letter);
    TStringList lines;
    if (withText) {
      lines.Add("int a = 1;");
      lines.Add("print(a);");
    }
    editor.SetMemoLines(lines);
    QTextCursor cursor = editor.Memo1->textCursor();
    cursor.movePosition(QTextCursor::Start);
    if (withText) cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    editor.Memo1->setTextCursor(cursor);
  }
};

TEST_F(MenuWalkTest, EveryMainWindowItemReactsWithoutASelection) {
  EXPECT_THAT(Walk(false), ::testing::IsEmpty());
}

TEST_F(MenuWalkTest, EveryMainWindowItemReactsWithASelection) {
  EXPECT_THAT(Walk(true), ::testing::IsEmpty());
}

TEST_F(MenuWalkTest, EveryBlockEditorItemReactsWithoutAProgram) {
  OpenBlockEditor();
  EXPECT_THAT(WalkTool([this] { EmptyBlockProgram(); }), ::testing::IsEmpty());
}

TEST_F(MenuWalkTest, EveryBlockEditorItemReactsWithSelectedStatements) {
  OpenBlockEditor();
  EXPECT_THAT(WalkTool([this] { PutBlockProgram(); }), ::testing::IsEmpty());
}

TEST_F(MenuWalkTest, EveryTextEditorItemReactsWithAndWithoutAText) {
  for (const char* letter : {"c", "p"})
    for (bool withText : {false, true}) {
      SCOPED_TRACE(std::string(letter) + (withText ? " with a text" : " empty"));
      OpenTextEditor(letter);
      EXPECT_THAT(WalkTool([&] { PutText(letter, withText); }), ::testing::IsEmpty());
    }
}

}  // namespace
}  // namespace hlxk
