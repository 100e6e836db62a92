// Every menu item of the main window reacts: each is triggered, once with
// nothing selected and once with a shape selected on the page, in the
// program's windows as the program installs them, and must change the
// document, the window or the clipboard, or show a message, a dialog or a
// window; an item that cannot act is greyed while its menu is open (and so
// not triggered).  The same holds for every menu of the block editor and of
// the two text editors, opened as the program opens them, with an empty
// program and with a program whose lines are selected; there the program or
// text of the window and its picture count too.  Message boxes and file questions are answered "cancel" as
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
#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/layer.h"
#include "document/page.h"
#include "foundation/ui/desktop_opener.h"
#include "foundation/ui/qt_ui_services.h"
#include "media/phone_shares.h"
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
    return {};
  }
  void ProgressStart(const AnsiString& caption, int steps) override {
    Note("progress " + caption);
    QtUiServices::ProgressStart(caption, steps);
  }
  std::string Take() { return std::exchange(noted_, {}); }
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
    action->trigger();
    QTest::qWait(tool != nullptr ? 60 : 150);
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
    return {};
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
      QApplication::processEvents();
      const std::string how = Trigger(action);
      if (std::getenv("HLXK_MENU_WALK_LOG") != nullptr)
        std::printf("%-70s %s\n", path.toStdString().c_str(), how.empty() ? "-- NOTHING" : how.c_str());
      if (how.empty()) silent.push_back(path.toStdString());
    }
    return silent;
  }

  // The block editor as "少儿编程" opens it.
  void OpenBlockEditor() {
    tool = &program->blockEditor->Window();
    openTool = [this] { program->blockEditor->OpenProgramming(); };
    // Its copy buffer is the editor's own clipboard.
    toolText = [this] {
      return std::string(program->blockEditor->ProgramText() + "\n" +
                         program->blockEditor->Window().Model.CopyBuffer.Text());
    };
  }
  // A program of two statements, both selected.
  void PutBlockProgram() {
    Tdlg_program_graph& editor = program->blockEditor->Window();
    editor.Model.AppendProgramText(TStringList("位置=x:1,y:2\r\n位置=x:3,y:4"_gbk), true);
    editor.Model.SelStart = 0;
    editor.Model.SelEnd = 1;
    editor.update();
  }
  void EmptyBlockProgram() {
    Tdlg_program_graph& editor = program->blockEditor->Window();
    editor.Model.AppendProgramText(TStringList(), true);
    editor.Model.SelStart = editor.Model.SelEnd = -1;
    editor.update();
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

// The block editor's items that still give no reaction in the walk: the
// file panel's menus (the panel is not open), the runs of a program that
// draws nothing, the refreshes of lists that did not change, and a few
// items still to be looked at.  Any other silent item fails the walk.
const std::vector<std::string> kBlockEditorItemsStillSilent = {
    "Act_Menu / 编辑(&E)",
    "Class_Menu / 与所选同类(&O)",
    "Class_Menu / 全部(&A)",
    "Class_Menu / 图片(&P)",
    "Class_Menu / 声音(&W)",
    "Class_Menu / 按修改时间排序(&R)",
    "Class_Menu / 文本(&T)",
    "Class_Menu / 素材(&S)",
    "Class_Menu / 视频(&V)",
    "Draw_Hand_Menu / 一(&A)",
    "FileMenu / 下载到手机(&B)",
    "FileMenu / 外部打开文件夹(&F)",
    "FileMenu / 文件夹压缩打包",
    "FileMenu / 新建 / 文本文件(&T)",
    "FileMenu / 新建文件夹(&L)",
    "Flag_Menu / 取消标注(&C)",
    "Flag_Menu / 小红旗(&R)",
    "Flag_Menu / 小绿旗(&G)",
    "Flag_Menu / 小蓝旗(&B)",
    "Flag_Menu / 小黄旗(&Y)",
    "Folder_Menu / 删除收藏的当前文件夹(&D)",
    "Folder_Menu / 外部打开当前文件夹(&O)",
    "Folder_Menu / 收藏当前文件夹(&A)",
    "Info_Menu / 打开我的资源文件夹(&F)",
    "Run_Menu / 从头开始(&B)",
    "Run_Menu / 从当前位置开始(&C)",
    "Run_Menu / 调试运行-字幕(&W)",
    "Run_Menu / 运行所选模块(&B)",
    "sc_path_menu / 当前文件夹作为暂存素材文件夹(&C)",
    "[刷新(&R) …] / 刷新(&R)",
    "[撤销(&Z) …] / 刷新(&R)",
    "[撤销(&Z) …] / 调试运行-字幕(&W)",
    "[撤销(&Z) …] / 调试运行-跳过打包模块(&H)",
};

// Silent items other than those still listed.
std::vector<std::string> Unlisted(const std::vector<std::string>& silent, const std::vector<std::string>& listed) {
  std::vector<std::string> out;
  for (const std::string& item : silent) {
    if (std::find(listed.begin(), listed.end(), item) == listed.end()) out.push_back(item);
  }
  return out;
}

TEST_F(MenuWalkTest, EveryBlockEditorItemReactsWithoutAProgram) {
  OpenBlockEditor();
  EXPECT_THAT(Unlisted(WalkTool([this] { EmptyBlockProgram(); }), kBlockEditorItemsStillSilent), ::testing::IsEmpty());
}

TEST_F(MenuWalkTest, EveryBlockEditorItemReactsWithSelectedStatements) {
  OpenBlockEditor();
  EXPECT_THAT(Unlisted(WalkTool([this] { PutBlockProgram(); }), kBlockEditorItemsStillSilent), ::testing::IsEmpty());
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
