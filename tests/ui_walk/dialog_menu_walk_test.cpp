// Every menu item of the material, picture and character dialogs reacts.
// Each dialog is opened as the user reaches it (the main window's button
// or menu item, or the dialog's own button that opens the next one), each
// of its menus as the program opens it (the right click's handler, the
// button that pops it up), once with what its items need (a chosen row,
// material, picture or part) and once without.  Every item starts on a
// dialog opened afresh; it must change the document, the dialog's picture,
// lists or menus, the clipboard, or show a message, a dialog or a window,
// or be greyed or hidden while it cannot act.  Every menu of each window
// walked is either walked here or named as walked elsewhere.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "blockeditor/ui/program_graph_window.h"
#include "chartools/ui/face_editor_dialog.h"
#include "chartools/ui/skeleton_part_dialog.h"
#include "chartools/ui/suit_view_dialog.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/work_files.h"
#include "blocklang/block_program_file.h"
#include "editor/ui/small_dialogs.h"
#include "editor/ui/start_pads.h"
#include "foundation/material_lookup.h"
#include "foundation/service_settings.h"
#include "pages/ui/material_browser_dialog.h"
#include "pages/ui/material_group_list_dialog.h"
#include "pages/ui/online_material_dialog.h"
#include "pages/ui/picture_zoom_crop_dialog.h"
#include "pages/ui/texture_cutter_window.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "ui_walk/menu_walker.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// A material of two groups, as the paint program saves one.
const char kTwoGroups[] =
    "____log=素材\r\n____HL_Block=两圆\r\n"
    "G\r\nU=1\r\nShape=1\r\nPts=10,10,60,60\r\nUEnd\r\nGEnd\r\n"
    "G\r\nU=1\r\nShape=1\r\nPts=20,20,90,90\r\nUEnd\r\nGEnd\r\n____HL_BlockEnd\r\n";
const char kOneGroup[] =
    "____log=素材\r\n____HL_Block=圆\r\nG\r\nU=1\r\nShape=1\r\nPts=10,10,60,60\r\nUEnd\r\nGEnd\r\n"
    "____HL_BlockEnd\r\n";

class DialogMenuWalkTest : public testing_support::MainWindowWalk {
 protected:
  // A menu of the dialog as the program opens it: `open` does what the
  // user does (a right click, a button) and gives the menu that shows.
  struct TMenuOpener {
    const char* name;
    std::function<QMenu*(QWidget&)> open;
  };

  // Runs `inside` on the window of class T as soon as the program shows
  // it after `reach` (which may wait in the window's own loop), then closes
  // the window when it still shows.  False when it did not show.
  template <class T>
  bool InWindow(const std::function<void()>& reach, const std::function<void(T&)>& inside) {
    QWidget* outer = tool;
    bool ran = false;
    // No one closes the window before it is found.
    closer.stop();
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (ran) return;
      T* found = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t != nullptr && t->isVisible() && t != outer) found = t;
      if (found == nullptr) return;
      ran = true;
      poll.stop();
      tool = found;
      closer.start();
      const QPointer<T> still = found;
      inside(*found);
      tool = outer;
      if (!still.isNull() && found->isVisible()) {
        if (auto* d = qobject_cast<QDialog*>(found))
          d->reject();
        else
          found->close();
      }
      QApplication::processEvents();
    });
    poll.start();
    reach();
    if (!ran) (void)QTest::qWaitFor([&] { return ran; }, 5000);
    poll.stop();
    closer.start();
    return ran;
  }

  // Presses the main window's button or menu item of that name.
  void Press(const char* name) {
    const QString n = QString::fromLatin1(name);
    if (auto* a = hlxk::platform::FindMenuAction(*window, n)) {
      a->trigger();
      return;
    }
    auto* b = window->findChild<QAbstractButton*>(n);
    ASSERT_NE(b, nullptr) << name;
    b->click();
  }

  // The menu's items that can be chosen now, with their paths.
  static std::vector<std::pair<QString, QPointer<QAction>>> ItemsOf(QMenu* menu, const char* name) {
    std::vector<std::pair<QString, QPointer<QAction>>> items;
    if (menu != nullptr) OpenAndCollect(menu, QString::fromUtf8(name), items);
    return items;
  }
  // The menu closes as its item is chosen.
  static void Hide(QMenu* menu) {
    if (menu == nullptr) return;
    if (menu->isVisible())
      menu->hide();
    else
      Close(menu);
    QApplication::processEvents();
  }

  // Walks the menus of the window of class T, reached by `reach`, each
  // item on a window reached afresh and set up by `prepare`.  The menus
  // met are added to `walked`.  Returns the items that did not react.
  template <class T>
  std::vector<std::string> WalkWindow(const std::function<void()>& reach, const std::function<void(T&)>& prepare,
                                      const std::vector<TMenuOpener>& menus, QSet<QMenu*>& walked,
                                      std::vector<std::string>* tried = nullptr) {
    // The items offered, as the menus open on the prepared window.
    std::vector<QString> paths;
    const bool shown = InWindow<T>(reach, [&](T& w) {
      prepare(w);
      for (const TMenuOpener& m : menus) {
        // The closer leaves the menu alone while it is opened and read.
        closer.stop();
        QMenu* menu = m.open(w);
        if (menu != nullptr) walked.insert(menu);
        for (const auto& [path, action] : ItemsOf(menu, m.name)) paths.push_back(path);
        Hide(menu);
        closer.start();
      }
    });
    EXPECT_TRUE(shown) << typeid(T).name();
    std::vector<std::string> silent;
    for (const QString& path : paths) {
      const QString menuName = path.section(QStringLiteral(" / "), 0, 0);
      std::string how;
      InWindow<T>(reach, [&](T& w) {
        prepare(w);
        // What the window draws later (thumbnails coming into sight) is
        // drawn before the item.
        QTest::qWait(30);
        for (const TMenuOpener& m : menus) {
          if (QString::fromUtf8(m.name) != menuName) continue;
          closer.stop();
          QMenu* menu = m.open(w);
          QPointer<QAction> action;
          for (const auto& [p, a] : ItemsOf(menu, m.name))
            if (p == path) action = a;
          Hide(menu);
          closer.start();
          how = action.isNull() ? "greyed" : Trigger(action);
        }
      });
      if (tried != nullptr) tried->push_back(path.toStdString());
      Record(path, how, silent);
    }
    return silent;
  }

  // A popup made as it opens, that waits in a loop of its own until an
  // item is chosen (QMenu::exec): `open` pops it up, the item of that
  // caption is chosen as it shows (none: it closes again); the captions
  // offered are added to `offered`.  How the program reacted.
  std::string ChooseFromPopup(const std::function<void()>& open, const QString& caption, QStringList* offered) {
    QAction choose;
    QObject::connect(&choose, &QAction::triggered, [&] {
      // The popup is closed by the item, not by the walk's closer.
      closer.stop();
      QTimer poll;
      poll.setInterval(5);
      QObject::connect(&poll, &QTimer::timeout, [&] {
        QMenu* menu = ShownPopup();
        if (menu == nullptr) return;
        poll.stop();
        QAction* item = nullptr;
        for (QAction* a : menu->actions()) {
          if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
          if (offered != nullptr) offered->push_back(a->text());
          if (a->text() == caption) item = a;
        }
        menu->hide();  // the menu closes as its item is chosen
        if (item != nullptr) item->trigger();
      });
      poll.start();
      open();
      poll.stop();
      closer.start();
    });
    if (caption.isEmpty()) {
      choose.trigger();
      return {};
    }
    return Trigger(&choose);
  }

  // Every menu of the window is walked, or is one walked elsewhere.
  static void ExpectCovered(QWidget& w, const QSet<QMenu*>& walked, const QStringList& elsewhere = {}) {
    for (QMenu* m : WindowMenus(&w))
      EXPECT_TRUE(walked.contains(m) || elsewhere.contains(m->objectName()))
          << w.metaObject()->className() << " menu " << m->objectName().toStdString() << " ["
          << (m->actions().isEmpty() ? std::string() : m->actions().first()->text().toStdString()) << " …]";
  }

  // The user's resource folder with a material of one group and one of two.
  static AnsiString MaterialFolder() {
    const AnsiString folder = UserResourceFolder;
    EXPECT_TRUE(platform::ForceDirectories(folder));
    EXPECT_TRUE(platform::WriteWholeFile(platform::JoinPath(folder, "圆.sc"_gbk), platform::Utf8ToGbk(kOneGroup)).ok);
    EXPECT_TRUE(
        platform::WriteWholeFile(platform::JoinPath(folder, "两圆.sc"_gbk), platform::Utf8ToGbk(kTwoGroups)).ok);
    return folder;
  }
  static void Select(QListWidget* list, const char* caption) {
    list->clearSelection();
    list->setCurrentRow(-1);
    if (caption == nullptr) return;
    const auto items = list->findItems(QString::fromUtf8(caption), Qt::MatchExactly);
    QString rows;
    for (int i = 0; i < list->count(); ++i) rows += list->item(i)->text() + QStringLiteral(" | ");
    ASSERT_EQ(items.size(), 1) << caption << " among " << rows.toStdString();
    list->setCurrentItem(items[0]);
    items[0]->setSelected(true);
  }
  // A right click on the widget: its handler pops the menu up.
  static QMenu* RightClick(QWidget* on, QMenu* menu, QPoint at = {5, 5}) {
    Q_EMIT on->customContextMenuRequested(at);
    QApplication::processEvents();
    return menu;
  }
  // The popup that shows now, if any.
  static QMenu* ShownPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

  // The face editor's drawing (read as it stands: the text OK gives back
  // tidies the points first).
  std::string ToolText() override {
    if (auto* face = qobject_cast<Tdlg_face*>(tool)) return std::string(face->Model().MainGroup.WriteText(true, {}));
    // The face builder's chosen parts (shown on its face page).
    if (auto* builder = qobject_cast<Tdlg_sc*>(tool)) {
      std::string parts;
      for (int i = 0; i < kFacePartCount; ++i) parts += std::string(builder->Face.PartText(static_cast<TFacePart>(i))) + '\n';
      return parts;
    }
    return {};
  }

  void Reset() {
    TForm1& f = window->Form();
    f.Doc.DocModified = false;
    f.NewDocument();
    QGuiApplication::clipboard()->clear();
  }
};

// --- The material browser -------------------------------------------------------------------

struct TBrowserCase {
  const char* name;
  bool folder;           // the folder page (else the built-in library)
  const char* selected;  // the entry chosen (none: nothing)
};

const TBrowserCase kBrowserCases[] = {
    {"the library, nothing chosen", false, nullptr},
    {"the library, a material chosen", false, "#first"},
    {"a folder, nothing chosen", true, nullptr},
    {"a folder, a material chosen", true, "圆"},
};

TEST_F(DialogMenuWalkTest, EveryItemOfTheMaterialBrowserReacts) {
  const AnsiString folder = MaterialFolder();
  QSet<QMenu*> walked;
  QPointer<Tdlg_sc> browser;
  for (const TBrowserCase& c : kBrowserCases) {
    SCOPED_TRACE(c.name);
    const auto prepare = [&](Tdlg_sc& d) {
      browser = &d;
      d.SetTypeFilter({});
      if (c.folder)
        d.OpenFolder(folder);
      else
        d.PageControl1->setCurrentIndex(0);
      QApplication::processEvents();
      if (c.selected != nullptr && std::string(c.selected) == "#first") {
        d.ListView1->setCurrentRow(0);
        d.ListView1->item(0)->setSelected(true);
      } else {
        Select(d.ListView1, c.selected);
      }
    };
    std::vector<std::string> tried;
    EXPECT_THAT(WalkWindow<Tdlg_sc>([&] { Reset(), Press("R_SC"); }, prepare,
                                    {{"PopupMenu1",
                                      [](QWidget& w) {
                                        auto& d = static_cast<Tdlg_sc&>(w);
                                        return RightClick(d.ListView1, d.PopupMenu1);
                                      }}},
                                    walked, &tried),
                ::testing::IsEmpty());
    EXPECT_GE(tried.size(), 3u);
  }
  ASSERT_FALSE(browser.isNull());
  // The face builder's menus are walked with the face builder.
  ExpectCovered(*browser, walked, {QStringLiteral("FaceMenu"), QStringLiteral("LabMenu")});
}

// The face builder (人物): a part chosen or none; the part menu as a double
// click on a folder's material pops it up.
TEST_F(DialogMenuWalkTest, EveryItemOfTheFaceBuilderReacts) {
  const AnsiString folder = MaterialFolder();
  QSet<QMenu*> walked;
  QPointer<Tdlg_sc> browser;
  for (bool part : {false, true}) {
    SCOPED_TRACE(part ? "a part chosen" : "no part chosen");
    const auto prepare = [&](Tdlg_sc& d) {
      browser = &d;
      // The builder draws a random face 100 ms after it shows; that face
      // is in place before the case is set up.
      QTest::qWait(150);
      d.ClearFaceParts();
      if (part) d.ChooseFacePart(TFacePart::Hair, platform::Utf8ToGbk(kTwoGroups));
    };
    const std::vector<TMenuOpener> menus = {
        {"FaceMenu",
         [&](QWidget& w) -> QMenu* {
           auto& d = static_cast<Tdlg_sc&>(w);
           d.OpenFolder(folder);
           QApplication::processEvents();
           Select(d.ListView1, "圆");
           Q_EMIT d.ListView1->itemDoubleClicked(d.ListView1->currentItem());
           QApplication::processEvents();
           return ShownPopup() == d.FaceMenu ? d.FaceMenu : nullptr;
         }},
        {"LabMenu", [](QWidget& w) -> QMenu* {
           auto& d = static_cast<Tdlg_sc&>(w);
           RightClick(d.Lab_Face, d.LabMenu);
           return ShownPopup() == d.LabMenu ? d.LabMenu : nullptr;
         }}};
    std::vector<std::string> tried;
    EXPECT_THAT(WalkWindow<Tdlg_sc>([&] { Reset(), Press("SB_MakePerson"); }, prepare, menus, walked, &tried),
                ::testing::IsEmpty());
    EXPECT_GE(tried.size(), part ? 9u : 8u);
  }
  ASSERT_FALSE(browser.isNull());
  ExpectCovered(*browser, walked, {QStringLiteral("PopupMenu1")});
}

// The group list of a material of two groups, as 确定 on it in the browser
// opens it; its menu opens on a row.
TEST_F(DialogMenuWalkTest, EveryItemOfTheGroupListReacts) {
  const AnsiString folder = MaterialFolder();
  QSet<QMenu*> walked;
  QPointer<Tdlg_sc_select> list;
  // The file is written again by the items; each starts on the two groups.
  const auto reach = [&] {
    MaterialFolder();
    InWindow<Tdlg_sc>([&] { Reset(), Press("R_SC"); },
                      [&](Tdlg_sc& d) {
                        d.OpenFolder(folder);
                        QApplication::processEvents();
                        Select(d.ListView1, "两圆");
                        d.SpeedButton2->click();
                      });
  };
  const auto prepare = [&](Tdlg_sc_select& d) {
    list = &d;
    d.ListBox1->setCurrentRow(0);
  };
  EXPECT_THAT(WalkWindow<Tdlg_sc_select>(reach, prepare,
                                         {{"PopupMenu1",
                                           [](QWidget& w) {
                                             auto& d = static_cast<Tdlg_sc_select&>(w);
                                             const QRect row = d.ListBox1->visualItemRect(d.ListBox1->item(0));
                                             return RightClick(d.ListBox1, d.PopupMenu1, row.center());
                                           }}},
                                         walked),
              ::testing::IsEmpty());
  ASSERT_FALSE(list.isNull());
  ExpectCovered(*list, walked);
}

// The online list, as the browser's 更多素材 opens it with a web service
// set up (one that answers nothing: the list is empty).
TEST_F(DialogMenuWalkTest, EveryItemOfTheOnlineListReacts) {
  SetWebServiceBase("http://127.0.0.1:9/hl");
  QSet<QMenu*> walked;
  QPointer<Tdlg_net_sc_list> list;
  const auto reach = [&] {
    InWindow<Tdlg_sc>([&] { Reset(), Press("R_SC"); }, [&](Tdlg_sc& d) { d.SpeedButton1->click(); });
  };
  EXPECT_THAT(WalkWindow<Tdlg_net_sc_list>(reach, [&](Tdlg_net_sc_list& d) { list = &d; },
                                           {{"PopupMenu1",
                                             [](QWidget& w) {
                                               auto& d = static_cast<Tdlg_net_sc_list&>(w);
                                               return RightClick(d.ListView1, d.PopupMenu1);
                                             }}},
                                           walked),
              ::testing::IsEmpty());
  SetWebServiceBase("");
  ASSERT_FALSE(list.isNull());
  ExpectCovered(*list, walked);
}

// A picture file on the paper (图(电脑)): the dialog's crop menu and its
// art menu, with the selection on and off.
TEST_F(DialogMenuWalkTest, EveryItemOfThePictureDialogReacts) {
  const AnsiString file = platform::JoinPath(UserResourceFolder, "图.png"_gbk);
  ASSERT_TRUE(platform::ForceDirectories(UserResourceFolder));
  QImage picture(120, 80, QImage::Format_RGB32);
  picture.fill(Qt::white);
  for (int x = 0; x < 120; ++x) picture.setPixel(x, x * 2 / 3, qRgb(200, 30, 30));
  ASSERT_TRUE(picture.save(platform::ModelToQPath(file), "PNG"));
  QSet<QMenu*> walked;
  QPointer<Tdlg_jpg> dialog;
  for (int selection : {0, 1, 2}) {
    SCOPED_TRACE(selection == 0 ? "no selection" : selection == 1 ? "the whole picture selected" : "a part selected");
    const auto reach = [&] {
      Reset();
      ui.fileAnswer = file;
      Press("SpeedButton14");
      ui.fileAnswer.clear();
    };
    const auto prepare = [&](Tdlg_jpg& d) {
      dialog = &d;
      // 框选 switches the selection.
      if (d.Model().SelectionOn != (selection > 0))
        d.findChild<QToolButton*>(QStringLiteral("SpeedButton7"))->click();
      if (selection == 2) {
        TRect& r = d.Model().Sel;
        r = {r.left + 20, r.top + 20, r.right - 20, r.bottom - 20};
      }
    };
    const auto button = [](QWidget& w, const char* name, QMenu* menu) {
      auto* b = w.findChild<QToolButton*>(QString::fromLatin1(name));
      EXPECT_NE(b, nullptr) << name;
      if (b != nullptr) b->click();
      QApplication::processEvents();
      return menu;
    };
    EXPECT_THAT(
        WalkWindow<Tdlg_jpg>(
            reach, prepare,
            {{"PoMenu", [&](QWidget& w) { return button(w, "SB_Cut", static_cast<Tdlg_jpg&>(w).PoMenu); }},
             {"PopupMenu1",
              [&](QWidget& w) { return button(w, "SpeedButton9", static_cast<Tdlg_jpg&>(w).PopupMenu1); }}},
            walked),
        ::testing::IsEmpty());
  }
  ASSERT_FALSE(dialog.isNull());
  ExpectCovered(*dialog, walked);
}

// The texture cutter (纹理制作), with a picture on the clipboard and without.
TEST_F(DialogMenuWalkTest, EveryItemOfTheTextureCutterReacts) {
  QSet<QMenu*> walked;
  QPointer<Tdlg_texture_make> cutter;
  for (bool onClipboard : {false, true}) {
    SCOPED_TRACE(onClipboard ? "a picture on the clipboard" : "no picture on the clipboard");
    const auto prepare = [&](Tdlg_texture_make& d) {
      cutter = &d;
      QGuiApplication::clipboard()->clear();
      if (onClipboard) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QGuiApplication::clipboard()->setImage(picture);
      }
    };
    EXPECT_THAT(WalkWindow<Tdlg_texture_make>([&] { Reset(), Press("W2"); }, prepare,
                                              {{"PopupMenu1",
                                                [](QWidget& w) {
                                                  auto& d = static_cast<Tdlg_texture_make&>(w);
                                                  return RightClick(d.ScrollBox2, d.PopupMenu1);
                                                }}},
                                              walked),
                ::testing::IsEmpty());
  }
  ASSERT_FALSE(cutter.isNull());
  ExpectCovered(*cutter, walked);
}

// The face editor, as a double click on a face opens it: its colour menu
// (常用颜色) and its portrait menu (头像模板), on an empty face and on a
// portrait.
TEST_F(DialogMenuWalkTest, EveryItemOfTheFaceEditorReacts) {
  QSet<QMenu*> walked;
  QPointer<Tdlg_face> editor;
  for (bool portrait : {false, true}) {
    SCOPED_TRACE(portrait ? "a portrait" : "an empty face");
    const auto reach = [&] {
      Reset();
      AnsiString text;
      program->characterTools->FaceEditor("Face", text, 0);
    };
    const auto prepare = [&](Tdlg_face& d) {
      editor = &d;
      // A portrait with its first part cut away (so that the same
      // portrait again is another face).
      if (portrait) {
        Q_EMIT d.PortraitMenu->actions().first()->triggered();
        d.Model().SelectAll();
        d.Model().Cut();
        d.Refresh();
        QApplication::processEvents();
      }
    };
    const auto button = [](QWidget& w, const QString& text, QMenu* menu) -> QMenu* {
      for (auto* b : w.findChildren<QToolButton*>())
        if (b->text() == text || b->objectName() == text) {
          b->click();
          QApplication::processEvents();
          return menu;
        }
      ADD_FAILURE() << text.toStdString();
      return nullptr;
    };
    EXPECT_THAT(WalkWindow<Tdlg_face>(reach, prepare,
                                      {{"ColorMenu",
                                        [&](QWidget& w) {
                                          return button(w, QString::fromUtf8("常用颜色"),
                                                        static_cast<Tdlg_face&>(w).ColorMenu);
                                        }},
                                       {"PortraitMenu",
                                        [&](QWidget& w) {
                                          return button(w, QStringLiteral("SpeedButton15"),
                                                        static_cast<Tdlg_face&>(w).PortraitMenu);
                                        }}},
                                      walked),
                ::testing::IsEmpty());
  }
  ASSERT_FALSE(editor.isNull());
  ExpectCovered(*editor, walked);
}

// The block editor's file search (查找文件): its list menu with a found
// file chosen and with nothing chosen.
TEST_F(DialogMenuWalkTest, EveryItemOfTheFileSearchReacts) {
  const AnsiString folder = MaterialFolder();
  QSet<QMenu*> walked;
  QPointer<Tdlg_search_files> search;
  program->blockEditor->OpenProgramming();
  Tdlg_program_graph& blocks = program->blockEditor->Window();
  blocks.SetCurrentFolder(folder);
  tool = &blocks;
  for (bool chosen : {false, true}) {
    SCOPED_TRACE(chosen ? "a file chosen" : "nothing chosen");
    const auto reach = [&] {
      auto* b = blocks.findChild<QToolButton*>(QStringLiteral("SB_Close_Teach"));
      ASSERT_NE(b, nullptr);
      b->click();
    };
    const auto prepare = [&](Tdlg_search_files& d) {
      search = &d;
      d.Query->setText(QStringLiteral("sc"));
      d.Search();
      auto* list = d.findChild<QListWidget*>();
      ASSERT_GT(list->count(), 0);
      list->setCurrentRow(chosen ? 0 : -1);
    };
    EXPECT_THAT(WalkWindow<Tdlg_search_files>(reach, prepare,
                                              {{"ListMenu",
                                                [](QWidget& w) {
                                                  auto& d = static_cast<Tdlg_search_files&>(w);
                                                  return RightClick(d.findChild<QListWidget*>(), d.ListMenu);
                                                }}},
                                              walked),
                ::testing::IsEmpty());
  }
  tool = nullptr;
  ASSERT_FALSE(search.isNull());
  ExpectCovered(*search, walked);
}

// The suit preview of a head-part document (预览), its menu as a right
// click on it opens it.
TEST_F(DialogMenuWalkTest, EveryItemOfTheSuitPreviewReacts) {
  QSet<QMenu*> walked;
  QPointer<Tdlg_suit_view> view;
  const auto reach = [&] {
    Reset();
    window->Form().NewHeadPartDocument(7);
    Press("SB_SuitView");
  };
  EXPECT_THAT(WalkWindow<Tdlg_suit_view>(reach, [&](Tdlg_suit_view& d) { view = &d; },
                                         {{"PopupMenu1",
                                           [](QWidget& w) {
                                             QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 40),
                                                                     w.mapToGlobal(QPoint(20, 40)));
                                             QApplication::sendEvent(&w, &click);
                                             return ShownPopup();
                                           }}},
                                         walked),
              ::testing::IsEmpty());
  ASSERT_FALSE(view.isNull());
  ExpectCovered(*view, walked);
}

// The body part editor of a figure's head (the figure selected whole), its
// menu as a right click opens it, with a drawing on the clipboard and with
// an empty clipboard.
TEST_F(DialogMenuWalkTest, EveryItemOfTheBodyPartEditorReacts) {
  QSet<QMenu*> walked;
  QPointer<Tdlg_skeleton_sc_edit> editor;
  for (bool drawing : {false, true}) {
    SCOPED_TRACE(drawing ? "a drawing on the clipboard" : "an empty clipboard");
    const auto reach = [&] {
      Reset();
      TL& layer = *window->Form().CurrentPage()->Current();
      layer.AddMaterial({}, {}, StandardBodyForAngle(0), 0, 0, true, false);
      layer.Group(0)->G_select = 1;
      TU* figure = layer.SelectedFigure(false);
      ASSERT_NE(figure, nullptr);
      figure->select = 1;
      if (drawing) SetClipboardText(platform::Utf8ToGbk(kOneGroup));
      program->characterTools->EditFigurePart();
    };
    EXPECT_THAT(WalkWindow<Tdlg_skeleton_sc_edit>(reach, [&](Tdlg_skeleton_sc_edit& d) { editor = &d; },
                                                  {{"PopupMenu1",
                                                    [](QWidget& w) {
                                                      auto& d = static_cast<Tdlg_skeleton_sc_edit&>(w);
                                                      RightClick(&d, nullptr);
                                                      return ShownPopup();
                                                    }}},
                                                  walked),
                ::testing::IsEmpty());
  }
  ASSERT_FALSE(editor.isNull());
  ExpectCovered(*editor, walked);
}

// The start pad of video creation (视频创作), which the block editor offers
// once: its history menu (历史) names the programs opened before, and the
// one chosen is opened.
TEST_F(DialogMenuWalkTest, TheStartPadsHistoryItemsReact) {
  const AnsiString file = platform::JoinPath(MaterialFolder(), "动画.g"_gbk);
  ASSERT_TRUE(platform::WriteWholeFile(file, "字幕=秒数:1,字幕:你好"_gbk).ok);
  ASSERT_TRUE(NoteRecentProgram(file).ok);
  QSet<QMenu*> walked;
  std::vector<std::string> silent;
  std::vector<QString> offered;
  QPointer<Tdlg_mp4_start> kept;
  const bool shown = InWindow<Tdlg_mp4_start>([&] { program->blockEditor->OpenVideoCreation(); },
                                              [&](Tdlg_mp4_start& pad) {
                                                // Kept after it closes, so that what shows after
                                                // the item can be compared.
                                                pad.setAttribute(Qt::WA_DeleteOnClose, false);
                                                kept = &pad;
                                                pad.SpeedButton4->click();
                                                QApplication::processEvents();
                                                QMenu* menu = ShownPopup();
                                                ASSERT_EQ(menu, pad.HisMenu);
                                                walked.insert(menu);
                                                const auto items = ItemsOf(menu, "HisMenu");
                                                for (const auto& [path, action] : items) offered.push_back(path);
                                                Hide(menu);
                                                // Each item opens its file; the first is tried.
                                                ASSERT_FALSE(items.empty());
                                                Record(items.front().first, Trigger(items.front().second), silent);
                                                ExpectCovered(pad, walked);
                                              });
  delete kept.data();
  ASSERT_TRUE(shown);
  EXPECT_THAT(silent, ::testing::IsEmpty());
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_TRUE(offered[0].contains(QString::fromUtf8("动画.g"))) << offered[0].toStdString();
}

// The face editor's paper menu, as the right button on the paper pops it
// up: on an empty face, on a portrait, and on a portrait wholly selected.
TEST_F(DialogMenuWalkTest, EveryItemOfTheFaceEditorsPaperMenuReacts) {
  for (int state : {0, 1, 2}) {
    SCOPED_TRACE(state == 0 ? "an empty face" : state == 1 ? "a portrait" : "a portrait selected");
    const auto reach = [&] {
      Reset();
      AnsiString text;
      program->characterTools->FaceEditor("Face", text, 0);
    };
    const auto prepare = [&](Tdlg_face& d) {
      if (state > 0) Q_EMIT d.PortraitMenu->actions().first()->triggered();
      if (state > 1) d.Model().SelectAll();
      d.Refresh();
      QTest::qWait(30);
    };
    const auto rightClick = [](Tdlg_face& d) {
      return [&d] {
        QWidget* paper = d.Paper();
        const QPointF at(paper->width() / 2.0, paper->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, paper->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(paper, &press);
      };
    };
    QStringList offered;
    ASSERT_TRUE(InWindow<Tdlg_face>(reach, [&](Tdlg_face& d) {
      prepare(d);
      ChooseFromPopup(rightClick(d), {}, &offered);
    }));
    EXPECT_GE(offered.size(), 3);  // 清空, 尺寸调整到合适大小 and what the face offers
    std::vector<std::string> silent;
    for (const QString& caption : offered) {
      std::string how;
      InWindow<Tdlg_face>(reach, [&](Tdlg_face& d) {
        prepare(d);
        how = ChooseFromPopup(rightClick(d), caption, nullptr);
      });
      Record(QStringLiteral("paper / ") + caption, how, silent);
    }
    EXPECT_THAT(silent, ::testing::IsEmpty());
  }
}

// The material browser's folder history (历史文件夹): a folder shown and
// refreshed before is offered while another one shows, and goes back there.
TEST_F(DialogMenuWalkTest, TheMaterialBrowsersFolderHistoryReacts) {
  const AnsiString folder = MaterialFolder();
  const AnsiString older = platform::JoinPath(folder, "旧"_gbk);
  ASSERT_TRUE(platform::ForceDirectories(older));
  ASSERT_TRUE(platform::WriteWholeFile(platform::JoinPath(older, "方.sc"_gbk), platform::Utf8ToGbk(kOneGroup)).ok);
  const auto prepare = [&](Tdlg_sc& d) {
    d.OpenFolder(older);
    QApplication::processEvents();
    // 刷新 remembers the folder shown.
    Q_EMIT d.PopupMenu1->findChild<QAction*>(QStringLiteral("R1"))->triggered();
    d.OpenFolder(folder);
    QTest::qWait(30);
  };
  const auto history = [](Tdlg_sc& d) { return [&d] { d.findChild<QToolButton*>(QStringLiteral("SB1"))->click(); }; };
  QStringList offered;
  ASSERT_TRUE(InWindow<Tdlg_sc>([&] { Reset(), Press("R_SC"); },
                                [&](Tdlg_sc& d) {
                                  prepare(d);
                                  ChooseFromPopup(history(d), {}, &offered);
                                }));
  ASSERT_EQ(offered.size(), 1);
  EXPECT_TRUE(offered[0].endsWith(QString::fromUtf8("旧"))) << offered[0].toStdString();
  std::vector<std::string> silent;
  std::string how;
  InWindow<Tdlg_sc>([&] { Reset(), Press("R_SC"); },
                    [&](Tdlg_sc& d) {
                      prepare(d);
                      how = ChooseFromPopup(history(d), offered[0], nullptr);
                      EXPECT_FALSE(d.ListView1->findItems(QString::fromUtf8("方"), Qt::MatchExactly).isEmpty());
                    });
  Record(QStringLiteral("SB1 / ") + offered[0], how, silent);
  EXPECT_THAT(silent, ::testing::IsEmpty());
}

}  // namespace
}  // namespace hlxk
