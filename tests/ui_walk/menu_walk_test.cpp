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
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "blockeditor/ui/material_picker_panel.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/desktop_opener.h"
#include "foundation/ui/qt_ui_services.h"
#include "media/phone_shares.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "textlang/ui/program_editor_window.h"
#include "ui_walk/program_windows.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The windowed services with every question answered "cancel" and noted.
class AnsweringUi : public platform::QtUiServices {
 public:
  int ShowMessage(const AnsiString& text, const AnsiString&, int type) override {
    Note("message " + text);
    return Cancel(type);
  }
  int ShowMessageWithDetails(const AnsiString& text, const AnsiString&, const AnsiString&, int type) override {
    Note("message " + text);
    return Cancel(type);
  }
  void ShowStatusHint(const AnsiString& text) override {
    if (!text.empty()) Note("hint " + text);
    QtUiServices::ShowStatusHint(text);
  }
  AnsiString AskOpenFileName(platform::FileDialogRequest&) override {
    Note("open-file question");
    return {};
  }
  std::vector<AnsiString> AskOpenFileNames(platform::FileDialogRequest&) override {
    Note("open-files question");
    return {};
  }
  AnsiString AskSaveFileName(platform::FileDialogRequest&) override {
    Note("save-file question");
    return {};
  }
  AnsiString AskFolderName(const AnsiString&, const AnsiString&) override {
    Note("folder question");
    return folderAnswer;
  }
  void ProgressStart(const AnsiString& caption, int steps) override {
    Note("progress " + caption);
    QtUiServices::ProgressStart(caption, steps);
  }
  std::string Take() { return std::exchange(noted_, {}); }
  // The folder a folder question is answered with (none: cancelled).
  AnsiString folderAnswer;
  // What the desktop was asked to show (a folder, a page).
  bool Open(const QUrl& url) {
    if (noted_.empty()) noted_ = "desktop " + url.toString().toStdString();
    return true;
  }

 private:
  static int Cancel(int type) {
    switch (type) {
      case platform::kMsgYesNo: return platform::kIdNo;
      case platform::kMsgOk: return platform::kIdOk;
      default: return platform::kIdCancel;
    }
  }
  void Note(const AnsiString& what) {
    if (noted_.empty()) noted_ = platform::GbkToUtf8(what);
  }
  std::string noted_;
};

// What a user could see of the program: the document, the page and layer
// in use, the windows that show and the main window's picture.
struct TSeen {
  std::string document;
  int page = -1, layer = -1, pages = 0;
  QSet<QWidget*> windows;
  QImage picture;
  QString title;
  std::string toolText;  // the tool window's program or text
  QImage toolPicture;
  QString toolMenus;  // the items of the tool window's menus, as they open next
  QString toolLists;  // the rows of its lists that show, scrolled to or not
  QStringList clipboard;  // the formats and the text
  int tool = 0;           // the armed tool, with its cursor
};

class MenuWalkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPhoneShareAddressSource([] { return AnsiString("127.0.0.1"); });
    SetPhoneSharePort(0);
    SetDesktopOpener([this](const QUrl& url) { return ui.Open(url); });
    program = std::make_unique<testing_support::ProgramWindows>(&ui);
    window = program->window.get();
    window->SkipStartChoice();
    window->setWindowState(Qt::WindowNoState);
    window->resize(1366, 768);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::processEvents();
    // Dialogs that open modally are closed at once, popups too.
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [this] {
      if (QWidget* popup = QApplication::activePopupWidget()) {
        NoteShown("popup", popup);
        popup->close();
      }
      if (QWidget* modal = QApplication::activeModalWidget()) {
        NoteShown("dialog", modal);
        if (auto* d = qobject_cast<QDialog*>(modal))
          d->reject();
        else
          modal->close();
      }
    });
    closer.start();
  }
  void TearDown() override {
    closer.stop();
    program.reset();
    SetPhoneShareAddressSource(nullptr);
    SetPhoneSharePort(kPhonePort);
    SetDesktopOpener(nullptr);
  }

  void NoteShown(const char* kind, QWidget* w) {
    if (shown.empty())
      shown = std::string(kind) + " " + w->metaObject()->className() + " " + w->windowTitle().toStdString();
  }

  TSeen See() {
    TForm1& f = window->Form();
    TSeen s;
    s.document = f.Doc.DocumentFileBytes(f.Doc.WriteAllPages());
    s.page = f.Doc.CurPage;
    s.pages = f.Doc.PageCount;
    if (TP* p = f.CurrentPage()) s.layer = p->CurrentLayer;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w != window) s.windows.insert(w);
    s.picture = window->grab().toImage();
    s.title = window->windowTitle();
    s.tool = f.ToolMode;
    if (tool != nullptr) {
      s.windows.remove(tool);
      s.toolText = toolText();
      s.toolPicture = tool->grab().toImage();
      for (QMenu* m : WindowMenus(tool)) AppendItems(m, s.toolMenus);
      for (QListWidget* list : tool->findChildren<QListWidget*>()) {
        if (!list->isVisible()) continue;
        s.toolLists += list->objectName() + QStringLiteral(":");
        for (int i = 0; i < list->count(); ++i) s.toolLists += list->item(i)->text() + QStringLiteral("\n");
      }
    }
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData()) {
      s.clipboard = data->formats();
      s.clipboard << data->text();
      if (data->hasImage()) s.clipboard << QString::number(qvariant_cast<QImage>(data->imageData()).cacheKey());
    }
    return s;
  }

  // How the program reacted to the item; empty when it did not.
  std::string Trigger(QAction* action) {
    TForm1& f = window->Form();
    f.Messages.PnFloat.caption.clear();
    f.Messages.PnFootHint.caption.clear();
    ui.Take();
    shown.clear();
    const bool checked = action->isChecked();
    // Choosing the chosen one of a set of choices is no change to see.
    if (checked && action->actionGroup() != nullptr && action->actionGroup()->isExclusive()) return "chosen";
    const TSeen before = See();
    // What the windows show while the item acts (a run shows its frames
    // and ends on the picture it started from).
    bool shownWhileActing = false;
    QTimer watch;
    watch.setInterval(40);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (shownWhileActing) return;
      shownWhileActing = window->grab().toImage() != before.picture ||
                         (tool != nullptr && tool->isVisible() && tool->grab().toImage() != before.toolPicture);
    });
    watch.start();
    action->trigger();
    QTest::qWait(tool != nullptr ? 60 : 150);
    watch.stop();
    std::string said = ui.Take();
    if (said.empty() && !shown.empty()) said = shown;
    if (said.empty() && !f.Messages.PnFloat.caption.empty())
      said = "float " + platform::GbkToUtf8(f.Messages.PnFloat.caption);
    if (said.empty() && !f.Messages.PnFootHint.caption.empty())
      said = "foot " + platform::GbkToUtf8(f.Messages.PnFootHint.caption);
    const TSeen after = See();
    // New windows are closed again.
    for (QWidget* w : after.windows) {
      if (before.windows.contains(w)) continue;
      if (said.empty()) said = std::string("window ") + w->metaObject()->className();
      w->close();
    }
    QApplication::processEvents();
    if (!window->isVisible()) {
      window->show();
      if (said.empty()) said = "closed";
    }
    if (tool != nullptr && !tool->isVisible()) {
      openTool();
      if (said.empty()) said = "closed";
    }
    if (!said.empty()) return said;
    if (action->isChecked() != checked) return "checked";
    if (after.document != before.document) return "document";
    if (after.page != before.page || after.layer != before.layer || after.pages != before.pages) return "page";
    if (after.title != before.title) return "title";
    if (after.picture != before.picture) return "picture";
    if (after.clipboard != before.clipboard) return "clipboard";
    if (after.tool != before.tool) return "tool";
    if (after.toolText != before.toolText) return "program";
    if (after.toolPicture != before.toolPicture) return "picture";
    if (after.toolMenus != before.toolMenus) return "menu";
    if (after.toolLists != before.toolLists) return "list";
    if (shownWhileActing) return "shown while acting";
    return {};
  }

  // The captions of a menu's items and of its submenus' items.
  static void AppendItems(QMenu* menu, QString& out) {
    for (QAction* a : menu->actions()) {
      if (a->isSeparator()) continue;
      out += a->text() + (a->isVisible() ? QStringLiteral("\n") : QStringLiteral(" (hidden)\n"));
      if (a->menu() != nullptr) AppendItems(a->menu(), out);
    }
  }

  // Every item of the menu and its submenus, with its path.
  void Collect(QMenu* menu, const QString& path, std::vector<std::pair<QString, QPointer<QAction>>>& out) {
    Q_EMIT menu->aboutToShow();  // menus filled as they open
    for (QAction* a : menu->actions()) {
      if (a->isSeparator() || !a->isVisible()) continue;
      const QString here = path + " / " + a->text();
      if (a->menu() != nullptr) {
        if (a->isEnabled()) Collect(a->menu(), here, out);  // a greyed submenu does not open
      } else if (a->isEnabled()) {
        out.emplace_back(here, a);
      }
    }
  }

  AnsweringUi ui;
  std::unique_ptr<testing_support::ProgramWindows> program;
  MainWindow* window = nullptr;
  QTimer closer;
  std::string shown;
  // The tool window walked, how it is opened and what its program is.
  QWidget* tool = nullptr;
  std::function<void()> openTool;
  std::function<std::string()> toolText;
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
      if (top->menu() != nullptr && top->isVisible()) Collect(top->menu(), top->text(), items);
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
      if (std::getenv("HLXK_MENU_WALK_LOG") != nullptr)
        std::printf("%-70s %s\n", path.toStdString().c_str(), how.empty() ? "-- NOTHING" : how.c_str());
      if (how.empty()) silent.push_back(path.toStdString());
    }
    return silent;
  }

  // Every menu of the tool window that is no submenu of another: its popup
  // menus and its buttons' menus (not the developer's).
  static std::vector<QMenu*> WindowMenus(QWidget* w) {
    std::vector<QMenu*> menus;
    QSet<QAction*> inner;
    const QList<QMenu*> all = w->findChildren<QMenu*>();
    for (QMenu* m : all)
      for (QAction* a : m->actions())
        if (a->menu() != nullptr) inner.insert(a->menu()->menuAction());
    for (QMenu* m : all)
      // The developer's menus open only with the developer's switch file.
      if (m->objectName() != QStringLiteral("TestMenu") && !inner.contains(m->menuAction()) && m->parentWidget() != nullptr && m->parentWidget()->window() == w)
        menus.push_back(m);
    return menus;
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
    openTool();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(tool));
    prepare();  // the items greyed as they are for this program
    std::vector<std::pair<QString, QPointer<QAction>>> items;
    for (QMenu* m : WindowMenus(tool)) {
      // A menu without a name is named by its first item.
      QString name = m->objectName().isEmpty() ? m->title() : m->objectName();
      if (name.isEmpty() && !m->actions().isEmpty()) name = QStringLiteral("[%1 …]").arg(m->actions().first()->text());
      Collect(m, name, items);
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
      if (std::getenv("HLXK_MENU_WALK_LOG") != nullptr)
        std::printf("%-70s %s\n", path.toStdString().c_str(), how.empty() ? "-- NOTHING" : how.c_str());
      if (how.empty()) silent.push_back(path.toStdString());
    }
    return silent;
  }

  // The block editor as "少儿编程" opens it, with its file panel open on
  // the folder the user chose at the panel's first opening.
  void OpenBlockEditor() {
    tool = &program->blockEditor->Window();
    project = MakeProjectFolder();
    openTool = [this] {
      program->blockEditor->OpenProgramming();
      OpenFilePanel();
    };
    // Its copy buffer is the editor's own clipboard.
    toolText = [this] {
      return std::string(program->blockEditor->ProgramText() + "\n" +
                         program->blockEditor->Window().Model.CopyBuffer.Text());
    };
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
    openTool = [this, l = std::string(letter)] { program->textEditors->OpenLanguage(l); };
    toolText = [&editor] { return std::string(editor.MemoText()); };
  }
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
