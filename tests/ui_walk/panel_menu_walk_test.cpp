// Every item of the main window's tool-button and panel menus reacts: the
// background button's menu, the colour mixer's natural colours, the element
// panels' menus (border, shadow, skeleton parts and dots, the drawing
// animation and its amplitude), the decoration and flow-chart buttons'
// menus, the character panel's replacement menu, the repair lens's menu,
// the pinned strip's menu, the tracing frames' menu, the footer's voice
// menu and the 头像 button's menu.  Each is opened as the program opens it
// (the button's press, the panel's handler, the menu's aboutToShow), on the
// documents its items act on and on one they cannot act on; each item
// starts from the document made afresh.  It must change the document, the
// window or the clipboard, or show a message, a dialog, a popup or a
// window, or be greyed (or hidden) while its menu is open.
//
// Every menu of the main window is walked here, by the menu bar walk or
// by the popup walk, or named below with the reason it is not.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "document/layer.h"
#include "document/page.h"
#include "editor/drawing_animation_menus.h"
#include "editor/element_panels.h"
#include "editor/pinned_strip.h"
#include "editor/tool_modes.h"
#include "shapes/figure/figure_services.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "ui_walk/menu_walker.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using P = TElementPanel;

// What the page holds before each item.
enum class TStart {
  kEmpty,      // one empty page, nothing selected
  kShape,      // a filled shape selected
  kShapes,     // two shapes selected together
  kNamedPart,  // a shape named as a person's part, not selected
  kMoving,     // a shape selected that has a drawing motion
  kMovingGroup,// two shapes selected that have a group motion
  kFigure,     // a standard figure selected
  kFigureHead, // the figure with its head chosen in the character panel
  kFigurePart, // the figure with its head chosen, a shape copied
  kClipShape,  // a figure selected, a shape's text on the clipboard
  kPinned,     // an element pinned to the strip
  kTracing,    // the frames of a traced video listed, none chosen
  kTraced,     // the middle frame chosen and put under the page
  kBackground, // the pages coloured, a picture background
  kSound,      // a background sound and narrated pages
};

const char* StartName(TStart s) {
  switch (s) {
    case TStart::kEmpty: return "an empty page";
    case TStart::kShape: return "a shape selected";
    case TStart::kShapes: return "two shapes selected";
    case TStart::kNamedPart: return "a named part";
    case TStart::kMoving: return "a shape with a motion";
    case TStart::kMovingGroup: return "shapes with a group motion";
    case TStart::kFigure: return "a figure selected";
    case TStart::kFigureHead: return "a figure's head chosen";
    case TStart::kClipShape: return "a figure selected, a shape copied";
    case TStart::kFigurePart: return "a figure's head chosen, a shape copied";
    case TStart::kPinned: return "an element pinned";
    case TStart::kTracing: return "tracing frames listed";
    case TStart::kTraced: return "a tracing frame chosen";
    case TStart::kBackground: return "a background";
    case TStart::kSound: return "a background sound";
  }
  return "";
}

class PanelMenuWalk : public testing_support::MainWindowWalk {
 public:
  TForm1& Form() { return window->Form(); }
  QMenu* Menu(const char* name) { return window->findChild<QMenu*>(QString::fromLatin1(name)); }

  // The document and the window as the start says, made afresh.
  void Make(TStart start) {
    TForm1& f = Form();
    f.Doc.DocModified = false;
    f.NewDocument();
    QGuiApplication::clipboard()->clear();
    ClearPinnedElements(f.TempDir);
    if (!f.TracingFolder.empty()) f.CloseTracingFrames();
    f.SpeedButton6Click();  // the mixer closed
    switch (start) {
      case TStart::kEmpty: break;
      case TStart::kShape: f.AddElement(300, 300, 60, 60, 2, {}, {}, true, true); break;
      case TStart::kNamedPart: {
        f.AddElement(300, 300, 60, 60, 2, {}, {}, true, true);
        TL* layer = f.CurrentPage()->Current();
        layer->Group(layer->GroupCount - 1)->Unit(0)->KUName = "left_eye";
        f.DropSelection();
        break;
      }
      case TStart::kMoving:
      case TStart::kMovingGroup:
        Make(start == TStart::kMoving ? TStart::kShape : TStart::kShapes);
        EXPECT_TRUE(DrawTxItemClick(f, start == TStart::kMovingGroup,
                                    platform::Utf8ToGbk(DrawTxMotionItems().front().caption)));
        break;
      case TStart::kShapes:
        f.AddElement(200, 300, 60, 60, 2, {}, {}, true, true);
        f.AddElement(400, 300, 60, 60, 2, {}, {}, true, false);
        f.M_SelectAllClick();
        break;
      case TStart::kFigure:
      case TStart::kFigureHead:
      case TStart::kFigurePart:
      case TStart::kClipShape: {
        TP* page = f.CurrentPage();
        page->ParseRawText();
        if (start == TStart::kClipShape || start == TStart::kFigurePart) {
          // A shape copied as the copy button copies it, and gone again.
          f.AddElement(100, 100, 40, 40, 2, {}, {}, true, true);
          f.BN_CopyClick();
          f.DeleteSelection();
          EXPECT_TRUE(TForm1::HasShapeBlock(ClipboardText()));
        }
        page->Current()->AddMaterial({}, {}, StandardBodyForAngle(0), 300, 300, true, false);
        page->Current()->Group(page->Current()->GroupCount - 1)->G_select = 1;
        f.UpdateSelectionPanels();
        f.RenderPage();
        if (start == TStart::kFigureHead || start == TStart::kFigurePart) {
          f.ShowCharacterPanel();
          f.BodyPartMouseDown(kHeadJoint);
        }
        break;
      }
      case TStart::kPinned:
        f.AddElement(300, 300, 60, 60, 2, {}, {}, true, true);
        EXPECT_TRUE(f.SB_HangClick());
        break;
      case TStart::kTracing: {
        const AnsiString folder = platform::JoinPath(f.TempDir, "trace_walk");
        platform::ForceDirectories(folder);
        for (int i = 1; i <= 3 && !platform::FileExists(platform::JoinPath(folder, "00003.jpg")); ++i) {
          QImage frame(64, 48, QImage::Format_RGB32);
          frame.fill(QColor(40 * i, 80, 120));
          frame.save(platform::ModelToQPath(platform::JoinPath(folder, "0000" + IntToText(i) + ".jpg")), "JPG");
        }
        f.LoadTracingFrames(folder);
        break;
      }
      case TStart::kTraced:
        Make(TStart::kTracing);
        // The middle thumbnail clicked, then double-clicked.
        f.PickTracingFrame(f.LayerListTop + (f.LayerThumbHeight + 6) + 2);
        EXPECT_EQ(f.TraceFrameIndex, 1);
        EXPECT_TRUE(f.PutTracingFrameUnderPage());
        break;
      case TStart::kBackground:
        f.AppendNewPage();
        f.Backgrounds.GeneralBackgroundClick(0);
        f.ShowPage(0);
        break;
      case TStart::kSound: {
        for (int i = 0; i < 2; ++i) f.AppendNewPage();
        for (int i = 0; i < f.Doc.PageCount; ++i) {
          TP* page = f.Doc.Page(i);
          page->ParseRawText();
          page->HasVoice = true;
          page->voice_txt = "你好"_gbk;
        }
        f.SetDocumentSound(WalkSound());
        f.ShowPage(0);
        break;
      }
    }
    // The window shows the selection's state, as after a user's step.
    f.UpdateSelectionPanels();
    f.Doc.DocModified = false;
    QApplication::processEvents();
  }

  // A short sound file of the walk's own.
  AnsiString WalkSound() {
    const AnsiString path = platform::JoinPath(Form().TempDir, "walk.wav");
    if (!platform::FileExists(path)) {
      std::string wav = "RIFF";
      const auto u32 = [&wav](uint32_t v) {
        for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xff);
      };
      const auto u16 = [&wav](uint16_t v) {
        wav += static_cast<char>(v & 0xff);
        wav += static_cast<char>(v >> 8);
      };
      const uint32_t samples = 800;
      u32(36 + samples * 2);
      wav += "WAVEfmt ";
      u32(16);
      u16(1);
      u16(1);
      u32(8000);
      u32(16000);
      u16(2);
      u16(16);
      wav += "data";
      u32(samples * 2);
      wav.append(samples * 2, '\0');
      EXPECT_TRUE(platform::WriteWholeFile(path, wav));
    }
    return path;
  }

  // Opens the menu through `open` (as the program does) and closes the
  // popup the program showed: the items are then chosen as from the open
  // menu.  The program's path must have shown this very menu.
  void OpenAsProgram(QMenu* menu, const std::function<void()>& open, bool pops) {
    open();
    if (pops) {
      EXPECT_TRUE(menu->isVisible()) << menu->objectName().toStdString() << " not shown by its opener";
      // The popup closed, its items as they are while it is open.
      menu->hide();
    }
    Open(menu);
    QApplication::processEvents();
  }

  struct TCase {
    const char* menu;
    const char* way;  // how it is opened, where there are several ways
    std::vector<TStart> starts;
    std::function<void(PanelMenuWalk&)> open;  // as the program opens it
    bool pops = true;  // the opener pops the menu (or it opens by its aboutToShow)
    // An item that plays frames is watched while it acts, for so long
    // (0: as the walker watches).
    int playsMs = 0;
  };

  static void Press(QWidget* w, Qt::MouseButton button) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), w->mapToGlobal(QPointF(4, 4)), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(4, 4), w->mapToGlobal(QPointF(4, 4)), button,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
  }
  void Click(const char* button) {
    auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
  }

  static std::vector<TCase> Cases() {
    return {
        {"BKPopup", "", {TStart::kEmpty, TStart::kShape, TStart::kBackground}, [](PanelMenuWalk&) {}, false},
        {"ColorMenu", "", {TStart::kEmpty, TStart::kShape},
         [](PanelMenuWalk& t) {
           t.Form().SpeedButton3Click();
           QApplication::processEvents();
           t.Click("SpeedButton12");
         }},
        {"Draw_tx_Menu", "LightPanel", {TStart::kShape, TStart::kMoving}, [](PanelMenuWalk& t) { t.Form().ElementPanelMove(P::kLight, 21); }},
        {"Draw_tx_Menu", "GroupPanel", {TStart::kShapes, TStart::kMovingGroup},
         [](PanelMenuWalk& t) { t.Form().ElementPanelMove(P::kGroup, 21); }},
        {"Draw_tx_Size_Menu", "", {TStart::kShape},
         [](PanelMenuWalk& t) {
           // The amplitude follows the choice of a motion.
           QMenu* motions = t.Menu("Draw_tx_Menu");
           t.Form().ElementPanelMove(P::kLight, 21);
           motions->hide();
           motions->actions().first()->trigger();
         }},
        {"DZPopup", "", {TStart::kEmpty, TStart::kShape}, [](PanelMenuWalk& t) { t.Form().SpeedButton29Click(); }},
        {"Flow_Box_Menu", "", {TStart::kEmpty, TStart::kShape}, [](PanelMenuWalk& t) { t.Form().SpeedButton35Click(); }},
        {"add_border_Menu", "", {TStart::kShape},
         [](PanelMenuWalk& t) { t.Form().ElementPanelDown(P::kLight, 22, TMouseButton::kLeft); }},
        {"Shadow_Menu", "SkeletonPanel", {TStart::kFigure},
         [](PanelMenuWalk& t) { t.Form().ElementPanelClick(P::kSkeleton, 21); }},
        {"Shadow_Menu", "GroupPanel", {TStart::kShapes},
         [](PanelMenuWalk& t) { t.Form().ElementPanelClick(P::kGroup, 14); }},
        {"Skeleton_sel_Menu", "", {TStart::kFigure},
         [](PanelMenuWalk& t) { t.Form().ElementPanelClick(P::kSkeleton, 22); }},
        {"Skeleton_Menu1", "", {TStart::kFigure, TStart::kFigureHead}, [](PanelMenuWalk& t) { t.Form().ElementPanelClick(P::kSkeleton, 3); }},
        {"Skeleton_Menu2", "", {TStart::kFigure, TStart::kFigureHead}, [](PanelMenuWalk& t) { t.Form().ElementPanelClick(P::kSkeleton, 4); }},
        {"replace_unit_Menu", "ReplaceButton", {TStart::kFigureHead},
         [](PanelMenuWalk& t) { t.Form().SB_Replace_unitClick(); }},
        {"replace_unit_Menu", "EditButtonsRightPress", {TStart::kFigure, TStart::kFigureHead},
         [](PanelMenuWalk& t) { t.Form().SB_Edit_unitMouseDown(TMouseButton::kRight); }},
        {"RepairMenu1", "", {TStart::kClipShape, TStart::kFigurePart}, 
         [](PanelMenuWalk& t) {
           // The repair lens over the figure, its 替换.
           t.Form().Lens.SB_RepairClick();
           t.Form().Lens.RepairBarClick(2, TMouseButton::kLeft);
         }},
        {"HangMenu", "", {TStart::kPinned},
         [](PanelMenuWalk& t) {
           // The pointer over the button shows the strip, the right button
           // on the strip opens its menu.
           QWidget* strip = t.window->findChild<QWidget*>(QStringLiteral("Pn_Hang"));
           QEvent enter(QEvent::Enter);
           QApplication::sendEvent(t.window->findChild<QWidget*>(QStringLiteral("SB_Hang")), &enter);
           ASSERT_TRUE(strip->isVisible());
           Q_EMIT strip->customContextMenuRequested(QPoint(4, 4));
         }},
        {"PopupMenu_act_jpg", "", {TStart::kTracing, TStart::kTraced},
         [](PanelMenuWalk& t) { Press(t.window->LayerListView(), Qt::RightButton); }, true, 300},
        {"Voice_Menu", "", {TStart::kEmpty, TStart::kSound}, [](PanelMenuWalk&) {}, false},
        {"Person_Menu", "", {TStart::kEmpty, TStart::kShape, TStart::kFigure, TStart::kNamedPart}, [](PanelMenuWalk& t) { t.Click("SpeedButton40"); }},
    };
  }
};

// The menus of the main window walked elsewhere, or not walked, and why.
bool WalkedElsewhere(const QMenu* m, const QMenuBar* bar) {
  if (bar->actions().contains(m->menuAction())) return true;  // the menu bar walk
  // Qt's own overflow menus: the tool bars' buttons and the menu bar's
  // menus that do not fit (each walked where it stands).
  if (m->parentWidget()->inherits("QToolBarExtension")) return true;
  const QList<QAction*> items = m->actions(), top = bar->actions();
  if (m->parentWidget() == bar && !items.isEmpty() &&
      std::all_of(items.begin(), items.end(), [&top](QAction* a) { return a->isSeparator() || top.contains(a); }))
    return true;
  static const std::set<QString> kNamed = {
      QStringLiteral("PagePopup"), QStringLiteral("LayerPopup"), QStringLiteral("PopupMenu1"),  // the popup walk
      QStringLiteral("TestMenu"),  // the developer's, opened only with the developer's switch file
  };
  return kNamed.count(m->objectName()) != 0;
}

class PanelMenuWalkTest : public PanelMenuWalk, public ::testing::WithParamInterface<size_t> {};

TEST_P(PanelMenuWalkTest, EveryItemReacts) {
  const TCase c = Cases().at(GetParam());
  if (c.playsMs > 0) {
    actingMs = c.playsMs;
    watchWhileActing = true;
  }
  QMenu* menu = Menu(c.menu);
  std::vector<std::string> tried;
  for (TStart start : c.starts) {
    SCOPED_TRACE(std::string(c.menu) + ", " + StartName(start));
    // A menu made at its first opening is there after it.
    if (menu == nullptr) {
      Make(start);
      c.open(*this);
      menu = Menu(c.menu);
      ASSERT_NE(menu, nullptr);
      menu->hide();
    }
    EXPECT_THAT(WalkPopup(
                    menu, [&] { Make(start); }, [&] { OpenAsProgram(menu, [&] { c.open(*this); }, c.pops); },
                    &tried),
                ::testing::IsEmpty());
  }
  EXPECT_FALSE(tried.empty()) << c.menu;
}

INSTANTIATE_TEST_SUITE_P(Menus, PanelMenuWalkTest, ::testing::Range<size_t>(0, PanelMenuWalk::Cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           const PanelMenuWalk::TCase c = PanelMenuWalk::Cases().at(info.param);
                           return std::string(c.menu) + (*c.way != 0 ? "_" + std::string(c.way) : std::string());
                         });

using PanelMenuCoverageTest = PanelMenuWalk;

TEST_F(PanelMenuCoverageTest, EveryMenuOfTheMainWindowIsWalked) {
  // The menus made at their first opening are made.
  for (const TCase& c : Cases()) {
    Make(c.starts.front());
    c.open(*this);
    if (QMenu* m = Menu(c.menu)) m->hide();
  }
  std::set<QString> here;
  for (const TCase& c : Cases()) here.insert(QString::fromLatin1(c.menu));
  for (QMenu* m : WindowMenus(window)) {
    if (WalkedElsewhere(m, window->menuBar())) continue;
    EXPECT_TRUE(here.count(m->objectName()) != 0)
        << "menu " << m->objectName().toStdString() << " [" << m->title().toStdString() << "] of "
        << m->parentWidget()->metaObject()->className() << " " << m->parentWidget()->objectName().toStdString()
        << (m->actions().isEmpty() ? std::string() : " first item " + m->actions().first()->text().toStdString())
        << " walked by no walk";
  }
}

}  // namespace
}  // namespace hlxk
