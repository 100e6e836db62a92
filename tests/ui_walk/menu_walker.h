// Walking menus of the program's windows: the windows as the program makes
// them, with the windowed services answering every question "cancel" and
// noting it; each item is triggered and what a user could see before and
// after is compared (the document, the page and layer in use, the windows,
// the main window's picture and title, the clipboard, the armed tool, the
// sounds played, and
// of the tool window walked its program, picture, menus and lists).
// Dialogs and popups that open are closed at once, windows that open are
// closed before the next item.
#pragma once

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/page.h"
#include "foundation/ui/desktop_opener.h"
#include "foundation/ui/qt_ui_services.h"
#include "media/phone_shares.h"
#include "platform/gbk.h"
#include "support/noting_sound_output.h"
#include "ui_walk/program_windows.h"

namespace hlxk::testing_support {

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
    return fileAnswer;
  }
  std::vector<AnsiString> AskOpenFileNames(platform::FileDialogRequest&) override {
    Note("open-files question");
    if (fileAnswer.empty()) return {};
    return {fileAnswer};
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
  // The file an open-file question is answered with (none: cancelled).
  AnsiString fileAnswer;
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
struct TWindowSeen {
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

// The program's main window shown at the laptop's size, with the walk's
// answers installed.
class MainWindowWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPhoneShareAddressSource([] { return AnsiString("127.0.0.1"); });
    SetPhoneSharePort(0);
    SetDesktopOpener([this](const QUrl& url) { return ui.Open(url); });
    program = std::make_unique<ProgramWindows>(&ui);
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
      // The yes/no popup at the cursor waits in a loop of its own.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("hlxk::Tdlg_yesno")) {
          NoteShown("popup", w);
          qobject_cast<QDialog*>(w)->reject();
        }
      // The tool window walked may itself be modal.
      if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != tool) {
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

  TWindowSeen See() {
    TForm1& f = window->Form();
    TWindowSeen s;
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
      s.toolText = ToolText();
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
    const TWindowSeen before = See();
    // What the windows show while the item acts (a run shows its frames
    // and ends on the picture it started from), when watched.
    bool shownWhileActing = false;
    QTimer watch;
    watch.setInterval(40);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (shownWhileActing) return;
      shownWhileActing = window->grab().toImage() != before.picture ||
                         (tool != nullptr && tool->isVisible() && tool->grab().toImage() != before.toolPicture);
    });
    if (watchWhileActing) watch.start();
    // An item of a menu made afresh (recent files) may be gone after it acted.
    const QPointer<QAction> stays(action);
    const size_t heard = sounds.size();
    action->trigger();
    QTest::qWait(tool != nullptr ? 60 : actingMs);
    watch.stop();
    std::string said = ui.Take();
    if (said.empty() && !shown.empty()) said = shown;
    if (said.empty() && !f.Messages.PnFloat.caption.empty())
      said = "float " + platform::GbkToUtf8(f.Messages.PnFloat.caption);
    if (said.empty() && !f.Messages.PnFootHint.caption.empty())
      said = "foot " + platform::GbkToUtf8(f.Messages.PnFootHint.caption);
    // A sound played is heard.
    for (size_t i = heard; said.empty() && i < sounds.size(); ++i)
      if (!sounds[i].file.empty()) said = "sound " + platform::GbkToUtf8(sounds[i].file);
    const TWindowSeen after = See();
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
      OpenTool();
      if (said.empty()) said = "closed";
    }
    if (!said.empty()) return said;
    if (stays && action->isChecked() != checked) return "checked";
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

  // The menu and its submenus as they open (filled, greyed and shown as
  // their owners set them) and as they close again.
  static void Open(QMenu* menu) {
    Q_EMIT menu->aboutToShow();
    for (QAction* a : menu->actions())
      if (a->menu() != nullptr && a->isVisible() && a->isEnabled()) Open(a->menu());
  }
  static void Close(QMenu* menu) {
    for (QAction* a : menu->actions())
      if (a->menu() != nullptr) Close(a->menu());
    Q_EMIT menu->aboutToHide();
  }
  // Every item of the open menu and its open submenus that can be chosen,
  // with its path.
  static void Collect(QMenu* menu, const QString& path, std::vector<std::pair<QString, QPointer<QAction>>>& out) {
    for (QAction* a : menu->actions()) {
      if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
      const QString here = path + " / " + a->text();
      if (a->menu() != nullptr)
        Collect(a->menu(), here, out);
      else
        out.emplace_back(here, a);
    }
  }
  // The menu opened (and left open) and its items collected.
  static void OpenAndCollect(QMenu* menu, const QString& path, std::vector<std::pair<QString, QPointer<QAction>>>& out) {
    Open(menu);
    Collect(menu, path, out);
  }

  // Notes how the item reacted (printed with HLXK_MENU_WALK_LOG set) and
  // adds it to `silent` when it did not.
  static void Record(const QString& path, const std::string& how, std::vector<std::string>& silent) {
    if (std::getenv("HLXK_MENU_WALK_LOG") != nullptr)
      std::printf("%-70s %s\n", path.toStdString().c_str(), how.empty() ? "-- NOTHING" : how.c_str());
    if (how.empty()) silent.push_back(path.toStdString());
  }

  // Opens the popup as `open` does, after `prepare`, and triggers each item
  // it offers, each on a popup opened again after `prepare`; an item greyed
  // or hidden then is skipped.  Returns the items that did not react (each
  // noted with HLXK_MENU_WALK_LOG set) and adds each item tried to `tried`.
  template <class Prepare, class Open>
  std::vector<std::string> WalkPopup(QMenu* popup, const Prepare& prepare, const Open& open,
                                     std::vector<std::string>* tried = nullptr) {
    std::vector<std::pair<QString, QPointer<QAction>>> items;
    prepare();
    open();
    Collect(popup, popup->objectName(), items);
    Close(popup);
    std::vector<std::string> silent;
    for (const auto& [path, action] : items) {
      if (action.isNull()) continue;
      prepare();
      QApplication::processEvents();
      open();
      std::string how;
      if (action->isEnabled() && action->isVisible()) {
        Close(popup);  // the menu closes as the item is chosen
        how = Trigger(action);
      } else {
        Close(popup);
        how = "greyed";
      }
      if (tried != nullptr) tried->push_back(path.toStdString());
      Record(path, how, silent);
    }
    return silent;
  }

  AnsweringUi ui;
  // What the players were asked to play (nothing is played aloud).
  std::vector<fakes::NotedSound> sounds;
  fakes::ScopedNotingSound notingSound{sounds};
  std::unique_ptr<ProgramWindows> program;
  MainWindow* window = nullptr;
  QTimer closer;
  std::string shown;
  // The tool window walked beside the main window (none: the main window
  // alone); a walk with a tool window says how it is opened again and
  // what its program is.
  QWidget* tool = nullptr;
  virtual void OpenTool() {}
  virtual std::string ToolText() { return {}; }
  // Whether what the windows show while an item acts counts.
  bool watchWhileActing = false;
  // How long the main window is watched after an item (a player's second
  // frame comes later).
  int actingMs = 150;
};

}  // namespace hlxk::testing_support
