// The element panels in the real window: the strips that the selection
// shows, built at their first show, and synthetic presses on their buttons
// that reach the page; the floating panel and its timer.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "document/group.h"
#include "document/group_rect_fixtures.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/character_panel.h"
#include "editor/ui/character_panel_widget.h"
#include "editor/ui/element_panel_host.h"
#include "editor/ui/element_panel_strip.h"
#include "main_window_fixture.h"
#include "platform/canvas.h"
#include "platform/qt_text.h"
#include "shapes/shape.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using P = TElementPanel;

// Drives the element panels through a whole main window: a test adds a group with a chosen shape
// kind to the current layer, selects it, calls UpdateSelectionPanels and reads the strips that
// come up. Presses are hand-made mouse events sent straight to a button, so the handlers of the
// event have run when the call returns. The character panel is opened through the form and its
// parts are then looked up by object name. Timers are not waited out: their interval is checked
// and they are restarted with one millisecond.
void Press(QWidget* w, Qt::MouseButton button, bool release) {
  const QPoint at(5, 5);
  QMouseEvent down(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), button,
                   button, Qt::NoModifier);
  QApplication::sendEvent(w, &down);
  if (!release) return;
  QMouseEvent up(QEvent::MouseButtonRelease, QPointF(at), w->mapToGlobal(QPointF(at)), button,
                 Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &up);
}

class ElementPanelsWindowTest : public testing_support::MainWindowFixture {
 protected:
  void SetUp() override {
    // The base fixture has to run first, because the lines below already use window.
    MainWindowFixture::SetUp();
    window->SkipStartChoice();
    window->resize(1400, 900);
    // isVisible() is true only while the ancestors are shown too, so without this the strips would
    // count as hidden even after being switched on.
    window->show();
  }
  TForm1& Form() { return window->Form(); }
  TL& Layer() { return *Form().CurrentPage()->Current(); }
  // Makes a group of one shape, 60 by 60 with its corner at 20, 20, and selects it. The kind is
  // set before UpdateBox and SelectWhole so that both work on the final shape. It decides which
  // strip comes up: in these tests 77 brings kLine and 81 brings kLine1.
  TG& AddSelected(int kind) {
    TG& g = *Layer().Group(Layer().AddGroup(0, 0));
    testing_groups::AddRect(g, 20, 20, 80, 80).Shape = kind;
    g.UpdateBox();
    g.SelectWhole();
    return g;
  }
  ElementPanelStrip* Strip(P p) { return window->PanelHost()->Strip(p); }
};

TEST_F(ElementPanelsWindowTest, TheSelectionShowsItsStripsBuiltAtTheirFirstShow) {
  // Strip() hands out the strip object even before its first show; Built() tells whether the
  // buttons exist yet.
  EXPECT_FALSE(Strip(P::kLine)->Built()) << "a panel never shown has no buttons";
  AddSelected(77);
  Form().UpdateSelectionPanels();
  ASSERT_TRUE(Strip(P::kLine)->isVisible());
  EXPECT_EQ(Strip(P::kLine)->ButtonCount(), 13);
  EXPECT_EQ(Strip(P::kLine)->Button(1)->toolTip(), Q("线纹"_gbk));
  QApplication::processEvents();  // the footer lays the strip out
  EXPECT_EQ(Strip(P::kLine)->Button(1)->text(), Q("线纹"_gbk));
  // QRect::right() is the last pixel inside the button, hence the + 1: a button at x 0 and 50 wide
  // has right() 49, and its neighbour starts at 50 with no gap.
  EXPECT_EQ(Strip(P::kLine)->Button(1)->x(), Strip(P::kLine)->Button(0)->geometry().right() + 1);
  EXPECT_EQ(Strip(P::kLine)->Button(1)->height(), 22);
  EXPECT_FALSE(Strip(P::kLight)->isVisible());
  // Building goes strip by strip: showing kLine leaves the buttons of kLight unmade.
  EXPECT_FALSE(Strip(P::kLight)->Built());
  Form().DropSelection();
  Form().UpdateSelectionPanels();
  EXPECT_FALSE(Strip(P::kLine)->isVisible());
  EXPECT_EQ(Strip(P::kLine)->ButtonCount(), 13) << "buttons are kept";
}

TEST_F(ElementPanelsWindowTest, TheCharacterPanelDrawsItsPersonAndPlacesItsPartsAtItsFirstShow) {
  EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("PnMan")), nullptr) << "not made with the window";
  auto* panel = MakeCharacterPanel(*window, Form());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(MakeCharacterPanel(*window, Form()), panel) << "made once";
  EXPECT_FALSE(panel->isVisible());
  auto* picture = panel->findChild<QLabel*>(QStringLiteral("Image2"));
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->pixmap().isNull()) << "a panel never shown draws no person";
  Form().ShowCharacterPanel();
  ASSERT_TRUE(panel->isVisible());
  ASSERT_FALSE(picture->pixmap().isNull());
  // Each button over its bone's box in the picture (2 pixels in).
  platform::TBitmap person(picture->width(), picture->height());
  // Paints the same person at the same size into a separate bitmap, only to get the boxes that the
  // real buttons are compared with.
  const std::vector<TRect> boxes = PaintCharacterPanelPerson(person);
  const auto parts = BodyPartButtons();
  // Box i belongs to button i, so the lists must be equally long before the loop indexes both.
  ASSERT_EQ(boxes.size(), parts.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    auto* b = panel->findChild<QWidget*>(QString::fromLatin1(parts[i].name));
    ASSERT_NE(b, nullptr) << parts[i].name;
    // The offset of 2 goes on both axes: a box with left 30 and top 12 puts its button at 32, 14.
    EXPECT_EQ(b->geometry().topLeft(), QPoint(2 + boxes[i].left, 2 + boxes[i].top)) << parts[i].name;
  }
  EXPECT_EQ(picture->pixmap().toImage().pixelColor(0, 0), QColor(Qt::white));
  Form().CloseCharacterPanel();
  EXPECT_FALSE(panel->isVisible());
  Form().ShowCharacterPanel();
  EXPECT_TRUE(panel->isVisible());
}

// Every tool of the panel's right column lies inside the panel, and the
// head's replace menu holds both suit items and the hidden face builder.
TEST_F(ElementPanelsWindowTest, TheCharacterPanelToolsFitAndTheReplaceMenuHoldsTheSuitItems) {
  // Nothing in this test calls MakeCharacterPanel, so showing the panel must also make it.
  Form().ShowCharacterPanel();
  auto* panel = window->findChild<QWidget*>(QStringLiteral("PnMan"));
  ASSERT_NE(panel, nullptr);
  for (const char* name : {"SpeedButton43", "SpeedButton83", "SpeedButton90", "SpeedButton111"}) {
    auto* b = panel->findChild<QToolButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    // geometry() is in the parent's coordinates and rect() in the panel's own, so the comparison
    // holds for buttons that are direct children of the panel.
    EXPECT_TRUE(panel->rect().contains(b->geometry())) << name;
  }
  EXPECT_EQ(panel->findChild<QToolButton*>(QStringLiteral("SpeedButton90"))->toolTip(), Q("正面与背面"_gbk));
  EXPECT_EQ(panel->findChild<QToolButton*>(QStringLiteral("SpeedButton111"))->text(), QStringLiteral("i"));
  // findChildren returns every match, where findChild would stop at the first and let a second
  // menu of that name go unnoticed.
  const QList<QMenu*> menus = window->findChildren<QMenu*>(QStringLiteral("replace_unit_Menu"));
  ASSERT_EQ(menus.size(), 1) << "one menu for the head's parts and suits";
  // Looks items up by object name, so captions and order may change freely. It indexes menus[0]
  // and may be used only after the size check above.
  const auto item = [&](const char* name) { return menus[0]->findChild<QAction*>(QString::fromLatin1(name)); };
  for (const char* name : {"A13", "S12", "P9"}) {
    ASSERT_NE(item(name), nullptr) << name;
    EXPECT_TRUE(item(name)->isVisible()) << name;
  }
  ASSERT_NE(item("M10"), nullptr);
  // The hidden item must still exist: it is found by name first and only then asked for its
  // visibility.
  EXPECT_FALSE(item("M10")->isVisible());
}

// The head panel inside the character panel brings the hand palette
// below its buttons whenever it shows.
TEST_F(ElementPanelsWindowTest, TheHeadPanelOfTheWindowShowsTheHandPalette) {
  Form().ShowCharacterPanel();
  auto* head = window->findChild<QWidget*>(QStringLiteral("PnHead"));
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->findChild<QWidget*>(QStringLiteral("PnHandBk")), nullptr) << "made at its first showing";
  // Qt sends a child its show event only while its parent is visible, so the character panel has
  // to be open before this call for the palette to be made here.
  head->show();
  auto* hands = head->findChild<QWidget*>(QStringLiteral("PnHandBk"));
  ASSERT_NE(hands, nullptr);
  EXPECT_TRUE(hands->isVisible());
}

TEST_F(ElementPanelsWindowTest, AClickOnHideHidesTheGroupAndAnyPressActsOnPressButtons) {
  TG& g = AddSelected(77);
  Form().UpdateSelectionPanels();
  Press(Strip(P::kLine)->Button(11), Qt::LeftButton, true);
  EXPECT_TRUE(g.G_Hide) << "隐藏 of the patterned stroke hides its group";
  EXPECT_FALSE(Strip(P::kLine)->isVisible()) << "the selection went, so did the strip";
  // A right press on the group strip's bulge is its right-button variant;
  // the click of a press-only button does nothing more.
  TG& two = AddSelected(0);
  testing_groups::AddRect(two, 100, 20, 140, 60);
  two.GName = "pair";
  // Selected again because the second rectangle joined the group after AddSelected had already
  // selected it.
  two.SelectWhole();
  Form().UpdateSelectionPanels();
  ASSERT_TRUE(Strip(P::kGroup)->isVisible());
  // The page has no undo step yet, in spite of the hiding and the added groups, so the step found
  // after the press comes from the bulge.
  EXPECT_FALSE(Form().CurrentPage()->CanUndo());
  Press(Strip(P::kGroup)->Button(16), Qt::RightButton, true);
  EXPECT_TRUE(Form().CurrentPage()->CanUndo()) << "the bulge pushed its undo step";
  EXPECT_EQ(window->PanelHost()->GroupNameBox()->text(), QStringLiteral("pair"));
  EXPECT_TRUE(window->PanelHost()->GroupNamePanel()->isVisible());
}

TEST_F(ElementPanelsWindowTest, ThePartNameBoxNamesTheShapeAndHidesTheGroup) {
  TG& g = AddSelected(81);
  Form().UpdateSelectionPanels();
  QComboBox* box = Strip(P::kLine1)->PartNameBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->count(), 22);
  // A combo box reports a new index only when it really changes, so this works as a user's choice
  // only if the box does not already stand at 7. The one choice both names the shape and hides its
  // group.
  box->setCurrentIndex(7);  // 鼻子
  EXPECT_EQ(g.Unit(0)->KUName, "鼻子"_gbk);
  EXPECT_TRUE(g.G_Hide);
}

TEST_F(ElementPanelsWindowTest, TheFloatingPanelShowsAndItsTimerHidesIt) {
  Form().Messages.ShowFloatMessage("未选元素"_gbk);
  QLabel* panel = window->FloatPanel();
  ASSERT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->text(), Q("未选元素"_gbk));
  // A long message is shown whole in the panel's font (here larger than
  // the one the model measures with), about the same centre.
  const int centre = panel->geometry().center().x();
  QFont large = panel->font();
  large.setPointSize(24);
  panel->setFont(large);
  Form().Messages.ShowFloatMessage("该素材文件中没有其他侧面"_gbk);
  EXPECT_GE(panel->width(), panel->fontMetrics().horizontalAdvance(panel->text()));
  // The slack of 2 covers whole-pixel rounding: from x 100, a width of 50 has its centre at 124
  // and a width of 51 at 125.
  EXPECT_NEAR(panel->geometry().center().x(), centre, 2);
  auto* timer = window->findChild<QTimer*>(QStringLiteral("Timer_Float"));
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 3000);
  Form().Messages.ShowFloatLink("新版本"_gbk);
  EXPECT_EQ(timer->interval(), 10000);
  // start(1) also replaces the interval, so the 10000 had to be checked before it. The wait below
  // runs the event loop and ends as soon as the panel is hidden, after 2 seconds at the latest.
  timer->start(1);  // its tick, now
  EXPECT_TRUE(QTest::qWaitFor([panel] { return !panel->isVisible(); }, 2000));
  Form().SB_R2MouseMove();
  auto* foot = window->findChild<QTimer*>(QStringLiteral("Timer_FootHint"));
  ASSERT_NE(foot, nullptr);
  EXPECT_EQ(foot->interval(), 5000);
  EXPECT_TRUE(foot->isActive());
  EXPECT_EQ(window->FootHint()->text(), Q("右旋10度(按鼠标右键可输任意角度)"_gbk));
  foot->start(1);
  EXPECT_TRUE(QTest::qWaitFor([this] { return window->FootHint()->text().isEmpty(); }, 2000));
  // A hint of another part of the program stays through floating messages.
  platform::Ui().ShowStatusHint("磁盘已满"_gbk);
  Form().Messages.ShowFloatMessage("好"_gbk);
  // The footer was emptied by the timer just before, so this text can only come from
  // ShowStatusHint; the floating message must not overwrite it.
  EXPECT_EQ(window->FootHint()->text(), Q("磁盘已满"_gbk));
}


TEST_F(ElementPanelsWindowTest, ButtonsThatFollowTheSelectionAndTheFigurePartMenu) {
  // Buttons of the window's tools follow the selection by their names.
  auto* unlock = new QAction(window.get());
  unlock->setObjectName(QStringLiteral("SB_Lock"));
  auto* cut = new QAction(window.get());
  cut->setObjectName(QStringLiteral("BN_Cut"));
  auto* centre_lines = hlxk::platform::FindMenuAction(*window, QStringLiteral("M_ShowXY"));
  ASSERT_NE(centre_lines, nullptr);
  EXPECT_FALSE(centre_lines->isEnabled());
  TG& g = AddSelected(2222);
  Form().UpdateSelectionPanels();
  EXPECT_TRUE(cut->isEnabled());
  EXPECT_TRUE(centre_lines->isEnabled());
  // A new QAction starts out visible, so it was the update that hid this one while no shape was
  // locked.
  EXPECT_FALSE(unlock->isVisible());
  // Two things change before the next update: a shape gets locked and the selection goes. The cut
  // action follows the selection, while the unlock action shows although nothing is selected.
  g.Unit(0)->locked = true;
  Form().DropSelection();
  Form().UpdateSelectionPanels();
  EXPECT_FALSE(cut->isEnabled());
  EXPECT_TRUE(unlock->isVisible());
  // The figure part menu holds the twenty parts; each selects its joint's part.
  auto* menu = window->findChild<QMenu*>(QStringLiteral("Skeleton_sel_Menu"));
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 20);
  EXPECT_EQ(menu->actions().front()->text(), Q("脸(&A)"_gbk));
  EXPECT_EQ(menu->actions().back()->objectName(), QStringLiteral("S5"));
}

}  // namespace
}  // namespace hlxk
