// The main window as the user sees it, in the interface face and style: its
// menus keep every item whole, the element strips show each button's whole
// short name and stay inside a 1366-wide window, and the panels over the
// paper keep their labels readable.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QToolButton>

#include "document/group.h"
#include "document/group_rect_fixtures.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/ui/element_panel_host.h"
#include "editor/ui/element_panel_strip.h"
#include "editor/ui/text_panel_widget.h"
#include "main_window_fixture.h"
#include "platform/qt_text.h"
#include "shapes/shape.h"
#include "support/window_look.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using P = TElementPanel;

class WindowLookTest : public testing_support::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    window->SkipStartChoice();
    window->resize(1366, 738);
    window->show();
    QApplication::processEvents();
  }
  TForm1& Form() { return window->Form(); }
  void Select(int kind, int shapes) {
    TL& layer = *Form().CurrentPage()->Current();
    TG& g = *layer.Group(layer.AddGroup(0, 0));
    for (int i = 0; i < shapes; ++i) testing_groups::AddRect(g, 20 + 10 * i, 20, 80, 80).Shape = kind;
    g.UpdateBox();
    g.SelectWhole();
    Form().UpdateSelectionPanels();
    // The footer's new height reaches the window in turns of layout.
    for (int turn = 0; turn < 3; ++turn) QApplication::processEvents();
  }
  // Made before the window, so that it is built in the interface look.
  testing_support::ScopedInterfaceLook look;
};

TEST_F(WindowLookTest, EveryMenuKeepsItsItemsWhole) {
  // The backgrounds join their menu when it first opens.
  auto* backgrounds = window->findChild<QMenu*>(QStringLiteral("BKPopup"));
  ASSERT_NE(backgrounds, nullptr);
  Q_EMIT backgrounds->aboutToShow();
  // Every menu with its items, also those made as a menu first shows.
  platform::MakeMenuItems(*window);
  const QList<QMenu*> menus = window->findChildren<QMenu*>();
  ASSERT_GT(menus.size(), 20);
  for (const QMenu* menu : menus) {
    SCOPED_TRACE(menu->objectName().isEmpty() ? menu->title().toStdString() : menu->objectName().toStdString());
    EXPECT_EQ(testing_support::ElidedMenuItems(menu), QStringList());
  }
  // A background's name is shown as it is, without a trailing "_".
  bool named = false;
  for (const QAction* a : backgrounds->actions()) {
    EXPECT_FALSE(a->text().endsWith(QLatin1Char(' '))) << a->text().toStdString();
    named = named || a->text() == Q("蓝天白云"_gbk);
  }
  EXPECT_TRUE(named);
}

TEST_F(WindowLookTest, ElementStripButtonsShowTheirWholeShortNames) {
  for (int p = 0; p < kElementPanelCount; ++p) {
    ElementPanelStrip* strip = window->PanelHost()->Strip(P(p));
    SCOPED_TRACE(PanelLayout(P(p)).name);
    strip->BuildIfNeeded();
    QSet<QString> shown;
    for (int k = 0; k < strip->ButtonCount(); ++k) {
      const QToolButton* b = strip->Button(k);
      SCOPED_TRACE(b->toolTip().toStdString());
      EXPECT_FALSE(b->text().isEmpty() && b->icon().isNull()) << "a name or an icon";
      EXPECT_EQ(b->text(), Q(PanelCaptions(P(p))[static_cast<size_t>(k)]));
      EXPECT_EQ(testing_support::CaptionOverflow(b), 0) << b->text().toStdString() << " in " << b->width();
      shown.insert(b->text());
    }
    EXPECT_EQ(shown.size(), strip->ButtonCount()) << "no two buttons of a strip look alike";
  }
}

// The strips a selection shows stand whole inside the window, at the width
// of a 1366-pixel screen and beside the block editor (866): a strip that
// does not fit beside the others begins a new row of the footer, one wider
// than the window wraps its own buttons.
TEST_F(WindowLookTest, TheStripsOfASelectionStandWholeInTheWindow) {
  const struct {
    const char* name;
    int kind, shapes;
  } selections[] = {{"a filled area", 0, 1}, {"a line", 81, 1}, {"a group", 0, 3}, {"a figure", 2222, 1}};
  window->setWindowState(Qt::WindowNoState);
  for (int width : {1366, 866}) {
    window->resize(width, 738);
    for (const auto& s : selections) {
      SCOPED_TRACE(std::string(s.name) + " at " + std::to_string(width));
      Form().DropSelection();
      Select(s.kind, s.shapes);
      ASSERT_EQ(window->width(), width);
      int shown = 0;
      QWidget* host = window->PanelHost();
      for (QWidget* panel : host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (panel->isHidden()) continue;
        ++shown;
        SCOPED_TRACE(panel->objectName().toStdString());
        const QRect place(panel->mapTo(window.get(), QPoint(0, 0)), panel->size());
        EXPECT_TRUE(window->rect().contains(place)) << place.x() << "," << place.y() << " " << place.width();
        EXPECT_TRUE(host->rect().contains(panel->geometry()));
        // Each control of a panel whole inside it (a strip wider than the
        // window wraps its buttons).
        for (const QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
          if (!control->isHidden() && !control->isWindow()) {
            EXPECT_TRUE(panel->rect().contains(control->geometry())) << control->objectName().toStdString();
          }
      }
      EXPECT_GT(shown, 0);
      EXPECT_LE(window->PanelHost()->Rows(), width >= 1366 ? 2 : 3);
      EXPECT_EQ(window->height(), 738) << "the footer's rows never push the window past the screen";
    }
  }
}

// The drawing tool bar carries the buttons the material and insertion
// commands put on it (读取素材, 常用形状/甲骨文 …), each whole and inside a
// 1366-wide window.
TEST_F(WindowLookTest, TheDrawingToolBarShowsEveryButtonInTheWindow) {
  window->setWindowState(Qt::WindowNoState);
  window->resize(1366, 738);
  QApplication::processEvents();
  auto* bar = window->findChild<QWidget*>(QStringLiteral("Pn1"));
  ASSERT_NE(bar, nullptr);
  for (const char* name : {"SpeedButton15", "SpeedButton42", "SB_Shape", "SpeedButton35", "SB_MakePerson",
                           "SB_SC_Get", "SB_Save_SC", "SB_Auto"}) {
    SCOPED_TRACE(name);
    auto* button = bar->findChild<QToolButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    const QRect place(button->mapTo(window.get(), QPoint(0, 0)), button->size());
    EXPECT_TRUE(window->rect().contains(place)) << place.x() << "," << place.y() << " " << place.width();
  }
  EXPECT_EQ(bar->findChild<QToolButton*>(QStringLiteral("SB_Shape"))->toolTip(), Q("常用形状/甲骨文"_gbk));
}

// The block editor needs room at the right of the screen: the paper moves
// to the left of its area, the page list steps aside only when that is not
// enough, and both come back when the room is no longer needed.
TEST_F(WindowLookTest, ThePaperMakesRoomForAWindowAtTheRight) {
  const QRect available = window->screen()->availableGeometry();
  window->setWindowState(Qt::WindowNoState);
  window->setGeometry(available);
  Form().SetPaperSize(300, 200);
  QApplication::processEvents();
  const int right = available.left() + available.width();
  const auto paperRight = [&] { return window->Paper()->mapToGlobal(QPoint(window->Paper()->width(), 0)).x(); };

  const int wide = right - paperRight() + 1;  // the centred paper would be covered
  int clear = window->KeepPaperClearOf(wide);
  EXPECT_LE(clear, right - wide);
  EXPECT_EQ(clear, paperRight());
  EXPECT_TRUE(window->PagePanelShown()) << "moving the paper left was room enough";

  window->KeepPaperClearOf(0);
  const int lot = right - available.left() - window->Paper()->width() - 40;  // leaves no room beside the page list
  clear = window->KeepPaperClearOf(lot);
  EXPECT_FALSE(window->PagePanelShown());
  EXPECT_LE(clear, right - lot);

  window->KeepPaperClearOf(0);
  EXPECT_TRUE(window->PagePanelShown());
  const QWidget* area = window->findChild<QWidget*>(QStringLiteral("ScrollBox1"));
  const int middle = area->mapToGlobal(area->rect().center()).x();
  EXPECT_NEAR(window->Paper()->mapToGlobal(window->Paper()->rect().center()).x(), middle, 12) << "centred again";
}

// The text panel stands over the dark area around the paper: its labels
// and check boxes are dark on its own light colour (at least 4.5 : 1), as
// every other caption over the paper.
TEST_F(WindowLookTest, CaptionsOverThePaperAreaStandOutFromTheirBackground) {
  RefreshTextPanel(*window, Form());
  auto* text = window->findChild<QWidget*>(QStringLiteral("PnTxt"));
  ASSERT_NE(text, nullptr);
  int labels = 0;
  QWidget* area = window->findChild<QWidget*>(QStringLiteral("ScrollBox1"));
  ASSERT_NE(area, nullptr);
  for (QWidget* w : area->findChildren<QWidget*>()) {
    if (!qobject_cast<QLabel*>(w) && !qobject_cast<QCheckBox*>(w) && !qobject_cast<QRadioButton*>(w)) continue;
    SCOPED_TRACE(w->objectName().toStdString() + " " +
                 (qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text().toStdString() : std::string()));
    EXPECT_GE(testing_support::TextContrast(w), 4.5);
    labels += text->isAncestorOf(w);
  }
  EXPECT_GE(labels, 5) << "字体, 字号, 阴影, 竖向, 加粗";
}

}  // namespace
}  // namespace hlxk
