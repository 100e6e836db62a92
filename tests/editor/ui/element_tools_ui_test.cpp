// The element tools in the window (offscreen): menu items and keys, the
// element tool bar with both mouse buttons, the coordinate boxes, the
// decoration menu and the text panel, driven by synthetic Qt events.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QComboBox>
#include <QDialog>
#include <QSpinBox>
#include <QTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include "document/group_rect_fixtures.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/ui/main_window_fixture.h"
#include "editor/ui/element_tools_ui.h"
#include "editor/ui/text_panel_widget.h"
#include "platform/gbk.h"
#include "platform/qt_text.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Runs the element commands from the window's own menu items, tool buttons and edit boxes, then
// checks in the document and the form what they did. Controls are found by object name, so those
// names are part of what is tested. A test that changes the selection itself calls
// UpdateSelectionPanels before it uses controls that depend on it. Only the focus test shows the
// window, so elsewhere visibility is asked with isVisibleTo, which tells whether a widget would
// appear if the window did.
class ElementToolsUiTest : public testing_support::MainWindowFixture {
 protected:
  TForm1& Form() { return window->Form(); }
  TL& Layer() { return *Form().CurrentPage()->Current(); }
  // Takes edges, not a size: 20, 20, 60, 60 is a 40 by 40 rectangle. Groups are appended, so the
  // first call makes group 0 and the next group 1. With select false the earlier selection is left
  // as it was.
  TG& AddRect(double l, double t, double r, double b, bool select) {
    TG& g = *Layer().Group(Layer().AddGroup(0, 0));
    testing_groups::AddRect(g, l, t, r, b);
    g.UpdateBox();
    if (select) g.SelectWhole();
    return g;
  }
  template <class T>
  T* Find(const char* name) {
    // Gives null when no child has both this name and the type T, so a button that became another
    // kind of widget is not found either.
    return window->findChild<T*>(QString::fromLatin1(name));
  }
  // The menu bar's item (the paper's menu has items of the same names).
  QAction* MenuItem(const char* name) {
    return window->menuBar()->findChild<QAction*>(QString::fromLatin1(name));
  }
};

TEST_F(ElementToolsUiTest, MenuItemsAndTheirKeysReachTheCommands) {
  AddRect(0, 0, 10, 10, true);
  QAction* down = MenuItem("N_ToLayer");
  ASSERT_NE(down, nullptr);
  EXPECT_EQ(down->shortcut(), QKeySequence(Qt::Key_F4));
  down->trigger();
  // The page starts with one layer; the command adds a second and makes it current. Layers count
  // from 0, so the new one is 1.
  EXPECT_EQ(Form().CurrentPage()->LayerCount, 2);
  EXPECT_EQ(Form().CurrentPage()->CurrentLayer, 1);
  ASSERT_NE(MenuItem("Y_Get"), nullptr);
  EXPECT_EQ(MenuItem("Y_Get")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
  MenuItem("Y_Get")->trigger();
  EXPECT_EQ(Form().ToolMode, kToolDropHeld);
  // These items are only checked to exist under their names; none is triggered.
  for (const char* name : {"L4", "M3", "A6", "N_Layer_Hide", "N_Layer_H", "E6", "F5", "S16",
                           "N_Lock", "N_Lock_no", "D18", "SB_Group", "S3", "B3", "T_Dot"})
    EXPECT_NE(MenuItem(name), nullptr) << name;
}

TEST_F(ElementToolsUiTest, TheOrderButtonGoesAllTheWayWithTheRightButton) {
  AddRect(0, 0, 40, 40, true);
  AddRect(20, 20, 60, 60, false);
  AddRect(200, 200, 240, 240, false);
  Form().UpdateSelectionPanels();  // the buttons follow the selection
  auto* front = Find<QToolButton>("SB_place_B");
  ASSERT_NE(front, nullptr);
  QTest::mouseClick(front, Qt::RightButton);
  // Three groups lie at 0, 1 and 2, and only group 0 was selected. A single step forward would
  // have left it at 1; finding the selection at 2 shows that it went all the way.
  EXPECT_GT(Layer().Group(2)->G_select, 0) << "straight to the front";
  auto* merge = Find<QToolButton>("SB_Merger");
  // After the move, index 0 holds another rectangle than the one at the front. Selecting it as
  // well gives two selected groups out of three, so the merge leaves the merged one and the
  // untouched one.
  Layer().Group(0)->SelectWhole();
  Form().UpdateSelectionPanels();
  QTest::mouseClick(merge, Qt::LeftButton);
  int live = 0;
  // GroupCount includes groups marked Deleted, so the live ones are counted one by one.
  for (int i = 0; i < Layer().GroupCount; ++i) live += Layer().Group(i)->Deleted ? 0 : 1;
  EXPECT_EQ(live, 2);
}

TEST_F(ElementToolsUiTest, TheZoomAndTurnButtonsExplainThemselvesInTheFooter) {
  const std::pair<const char*, const char*> cases[] = {
      {"Bn_Zoom", "左键放大,右键缩小,或滚轮滚动，按住可拖动"},
      {"SB_R1", "左旋10度(按鼠标右键可输任意角度)"},
      {"SB_R2", "右旋10度(按鼠标右键可输任意角度)"},
  };
  for (const auto& [name, hint] : cases) {
    auto* button = Find<QToolButton>(name);
    ASSERT_NE(button, nullptr) << name;
    // The event goes straight to the button and no pointer moves; the three points are the local,
    // window and global position.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(window->FootHint()->text(), QString::fromUtf8(hint)) << name;
  }
}

TEST_F(ElementToolsUiTest, TheLocateLineSwitchNamesWhatItDoesNext) {
  QAction* hide = MenuItem("M_locateline_hide");
  ASSERT_NE(hide, nullptr);
  hide->trigger();
  EXPECT_TRUE(Form().M_locateline_hide);
  EXPECT_TRUE(hide->isChecked());
  // The caption names the next action, not the state: while the lines are hidden it offers to show
  // them.
  EXPECT_EQ(hide->text(), Q("显示定位线"_gbk));
  hide->trigger();
  EXPECT_FALSE(Form().M_locateline_hide);
  EXPECT_EQ(hide->text(), Q("隐藏定位线"_gbk));
  // Adding a locate line shows them again; the menu says so when it opens.
  hide->trigger();
  Form().H7Click();
  auto* view = qobject_cast<QMenu*>(hide->parent());
  ASSERT_NE(view, nullptr);
  // Emits the menu's signal by name, which runs whatever refreshes the items without opening a
  // popup that would wait for input.
  QMetaObject::invokeMethod(view, "aboutToShow");
  EXPECT_FALSE(hide->isChecked());
  EXPECT_EQ(hide->text(), Q("隐藏定位线"_gbk));
}

TEST_F(ElementToolsUiTest, APastedPictureOffersToBecomeTheBackground) {
  QImage picture(200, 100, QImage::Format_RGB32);
  picture.fill(QColor(10, 200, 30));
  QGuiApplication::clipboard()->setImage(picture);
  Form().Clip_PasteClick();
  auto* asBack = Find<QToolButton>("SB_As_Back");
  ASSERT_NE(asBack, nullptr);
  EXPECT_TRUE(asBack->isVisibleTo(window.get()));
  EXPECT_EQ(asBack->text(), Q("作为背景"_gbk));
  // Over the picture's top right corner: its right edge at the picture's.
  const TRectD b = Layer().GetSelectionBounds();
  // The last pixel of the button plus one is its outer edge. With b.right at 200.6 the cast gives
  // 200, so the button's last pixel has to be 199.
  EXPECT_EQ(asBack->geometry().right() + 1, static_cast<int>(b.right));
  QTest::mouseClick(asBack, Qt::LeftButton);
  EXPECT_FALSE(asBack->isVisibleTo(window.get()));
  EXPECT_EQ(Form().CurrentPage()->Bk_File, "Bmp") << "the picture is the page's background now";
}

TEST_F(ElementToolsUiTest, EnterInTheWidthBoxResizesAndTabGoesRound) {
  AddRect(10, 10, 50, 50, true);
  window->show();
  auto* w = Find<QLineEdit>("Ed_W");
  auto* h = Find<QLineEdit>("Ed_H");
  auto* x = Find<QLineEdit>("Ed_X");
  ASSERT_NE(w, nullptr);
  w->setFocus();
  w->setText(QStringLiteral("120"));
  QTest::keyClick(w, Qt::Key_Return);
  const TRectD b = Layer().Group(0)->GetBounds();
  EXPECT_NEAR(b.right - b.left, 120, 1);
  h->setFocus();
  QTest::keyClick(h, Qt::Key_Tab);
  // focusWidget() names the child that has the focus within this window, even when the window is
  // not the active one.
  EXPECT_EQ(window->focusWidget(), x) << "Ed_H passes the focus round to Ed_X";
}

TEST_F(ElementToolsUiTest, TheDecorationMenuArmsItsStamps) {
  QMenu* menu = BuildDecorationMenu(window.get(), Form());
  QAction* leaf = menu->findChild<QAction*>(QStringLiteral("C3"));
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->text(), platform::GbkToQString("一般树叶(&A)"_gbk));
  leaf->trigger();
  EXPECT_TRUE(Form().DrawArmed);
  EXPECT_EQ(Form().ToolMode, kToolDraw);
  EXPECT_EQ(Form().ArmedShapeKind(), 32);
  EXPECT_TRUE(Form().DecorationSeparable);
  // The leaf action is a child of the menu and goes with it, so this comes after its last use.
  delete menu;
}

TEST_F(ElementToolsUiTest, TheTextPanelFillsWithoutSendingAndSendsTheUsersChanges) {
  // The returned number is the group's index in the layer and is used below to reach the text's
  // shape.
  const int g = Form().AddElement(10, 10, 0, 0, 4, "FontSize=20\ttext=abc", {}, true, false);
  Form().UpdateSelectionPanels();
  RefreshTextPanel(*window, Form());
  auto* panel = Find<TextPanelWidget>("PnTxt");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisibleTo(window.get()));
  auto* text = panel->findChild<QLineEdit*>(QStringLiteral("EdTxt"));
  EXPECT_EQ(text->text(), QStringLiteral("abc"));
  // Setting a box from code can fire the same change signals as typing. If the panel passed them
  // on, the text would be changed by its own values and an undo step would appear.
  EXPECT_FALSE(Form().CanUndo()) << "filling the panel sends nothing back";

  auto* size = panel->findChild<QComboBox*>(QStringLiteral("FontSize"));
  // Starts one above the lower limit, so the first press of the button goes from 3 to 2 and the
  // second has to stay at 2.
  size->setCurrentText(QStringLiteral("3"));
  EXPECT_EQ(Layer().Group(g)->Unit(0)->FontSize, 3);
  QTest::mouseClick(panel->findChild<QToolButton*>(QStringLiteral("SpeedButton28")), Qt::LeftButton);
  EXPECT_EQ(size->currentText(), QStringLiteral("2"));
  QTest::mouseClick(panel->findChild<QToolButton*>(QStringLiteral("SpeedButton28")), Qt::LeftButton);
  EXPECT_EQ(size->currentText(), QStringLiteral("2")) << "no smaller than 2";
  QTest::mouseClick(panel->findChild<QCheckBox*>(QStringLiteral("FontStyle")), Qt::LeftButton);
  EXPECT_TRUE(Layer().Group(g)->Unit(0)->FontStyle);
  EXPECT_TRUE(Form().TextFontStyle) << "remembered for the next text";

  Form().DropSelection();
  Form().UpdateSelectionPanels();
  EXPECT_FALSE(panel->isVisibleTo(window.get()));
}

// The light panel's 描边 opens the border menu; its items and the light and
// dark layer keys paint over the selection.
TEST_F(ElementToolsUiTest, TheBorderMenuAndTheLayerKeysPaintOverTheSelection) {
  TG& g = AddRect(0, 0, 40, 40, true);
  g.Unit(0)->select = 1;
  auto* border = Find<QMenu>("add_border_Menu");
  ASSERT_NE(border, nullptr);
  QStringList captions;
  for (QAction* a : border->actions()) captions << a->text();
  EXPECT_EQ(captions, QStringList({"小边", "中边", "大边", "特大边"}));
  // Index 1 is the second caption, 中边. The border comes as a group of its own, so the count goes
  // from 1 to 2, and the dark layer below makes it 3.
  border->actions()[1]->trigger();
  EXPECT_EQ(Layer().GroupCount, 2);
  EXPECT_EQ(MenuItem("M_add_light")->shortcut(), QKeySequence(Qt::Key_F9));
  EXPECT_EQ(MenuItem("M_add_dark")->shortcut(), QKeySequence(Qt::Key_F10));
  MenuItem("M_add_dark")->trigger();
  EXPECT_EQ(Layer().GroupCount, 3);
  EXPECT_NE(MenuItem("W2"), nullptr);
  // The page and layer copies.
  MenuItem("A5")->trigger();
  EXPECT_EQ(Form().Doc.PageCount, 2);
  // Pages count from 0: the copy is the second page and has become the current one.
  EXPECT_EQ(Form().Doc.CurPage, 1);
  ASSERT_NE(MenuItem("L2"), nullptr);
}

TEST_F(ElementToolsUiTest, TheTableCommandAsksRowsAndColumnsAndCancelKeepsTheTool) {
  // Has to be called before H1Click, which does not return until its dialog closes. The zero timer
  // fires inside the dialog's own event loop, fills the boxes and closes it. A row count of 0
  // stands for Cancel.
  const auto answer = [](int rows, int cols) {
    QTimer::singleShot(0, [rows, cols] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      if (rows == 0) return dialog->reject();
      // A spin box cuts a value to its range, so 2000 becomes 1000 here without any message.
      dialog->findChild<QSpinBox*>("EdRow")->setValue(rows);
      dialog->findChild<QSpinBox*>("edCol")->setValue(cols);
      dialog->accept();
    });
  };
  answer(4, 5);
  Form().H1Click();
  EXPECT_EQ(Form().TableRows, "4");
  EXPECT_EQ(Form().TableCols, "5");
  // Cancelled: the last table's size stays and nothing new is armed.
  answer(0, 0);
  Form().H1Click();
  EXPECT_EQ(Form().TableRows, "4");
  // The boxes start from the last confirmed size; 1000 is the most.
  answer(2000, 3);
  Form().H1Click();
  EXPECT_EQ(Form().TableRows, "1000");
  EXPECT_EQ(Form().TableCols, "3");
}

}  // namespace
}  // namespace hlxk
