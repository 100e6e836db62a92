// The hand palette inside the head panel: the shape buttons added one at
// a time in rows of the panel's width, a shape pressed on the selected
// person showing the tool strip, and the 头像 menu on the tool bar.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/ui/hand_palette_widget.h"
#include "foundation/material_lookup.h"
#include "foundation/vocabulary.h"
#include "main_window_fixture.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class HandPaletteWindowTest : public testing_support::MainWindowFixture {};

TEST_F(HandPaletteWindowTest, ShapeButtonsFillTheAreaAndAPressShowsTheTools) {
  TForm1& form = window->Form();
  TL& layer = *form.Doc.Page(0)->Layer(0);
  layer.AddMaterial({}, {}, StandardBodyForAngle(0), 0, 0, false, false);
  layer.Group(layer.GroupCount - 1)->G_select = 1;

  QWidget head;
  head.setObjectName(QStringLiteral("PnHead"));
  head.resize(161, 326);
  WatchHeadPanel(&head, form);
  head.show();  // the head panel opened
  auto* hand = head.findChild<QWidget*>(QStringLiteral("PnHand"));
  ASSERT_NE(hand, nullptr) << "made on the head panel's first opening";
  const int shapes = form.HandNames().Count();
  ASSERT_GT(shapes, 4);
  QList<QToolButton*> buttons;
  for (int i = 0; i < 200 && buttons.size() < shapes; ++i) {
    QTest::qWait(20);
    buttons = hand->findChildren<QToolButton*>();
  }
  ASSERT_EQ(buttons.size(), shapes) << "one button per hand material";
  EXPECT_EQ(buttons[0]->geometry(), QRect(0, 0, 40, 40));
  EXPECT_EQ(buttons[4]->geometry(), QRect(0, 42, 40, 40)) << "four to a row of 161 pixels";
  EXPECT_EQ(hand->height(), ((shapes + 3) / 4) * 42);
  head.hide();
  head.show();
  EXPECT_EQ(hand->findChildren<QToolButton*>().size(), shapes) << "a second opening adds none";

  auto* tools = head.findChild<QWidget*>(QStringLiteral("PnHand_Fun"));
  ASSERT_NE(tools, nullptr);
  EXPECT_TRUE(tools->isHidden());
  QTest::mouseClick(buttons[1], Qt::LeftButton);
  EXPECT_EQ(form.HandFunTag, 4);
  EXPECT_FALSE(tools->isHidden()) << "the tool strip stands above the pointer";
  EXPECT_LE(tools->geometry().right(), head.width());
}

TEST_F(HandPaletteWindowTest, ThePersonMenuHangsOnTheToolBar) {
  ASSERT_NE(window->findChild<QToolButton*>(QStringLiteral("SpeedButton40")), nullptr);
  auto* menu = window->findChild<QMenu*>(QStringLiteral("Person_Menu"));
  ASSERT_NE(menu, nullptr);
  QStringList names;
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) names << a->objectName();
  EXPECT_EQ(names, (QStringList{"N253", "H12", "D18", "A3", "N248"}));

  TForm1& form = window->Form();
  form.MotionPersonName = "小明"_gbk;
  auto* change = hlxk::platform::FindMenuAction(*window, QStringLiteral("H11"));
  ASSERT_NE(change, nullptr);
  change->trigger();
  EXPECT_EQ(form.MotionPersonName, StandardPersonName()) << "更换人物: the motions' person is the standard one again";
}

}  // namespace
}  // namespace hlxk
