// The drawing-animation menus on the window (offscreen): the values their
// items send in group and in shape mode, and the checks they show.
#include <gtest/gtest.h>

#include <QAction>
#include <algorithm>
#include <QMenu>

#include "document/group.h"
#include "document/group_rect_fixtures.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/drawing_animation_menus.h"
#include "editor/ui/main_window_fixture.h"
#include "platform/qt_text.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {
namespace {

// Works the two drawing-animation menus against a group of two rectangles and reads the motion and
// amplitude back from the shapes. The menu's "tag" property carries the mode: 1 addresses the
// whole group, 0 the selected shape. Opening refreshes the checks, and choosing a motion passes
// the mode on to the amplitude menu. Two shapes are needed because only the second one shows
// whether a choice went to the group or to one shape.
class DrawingAnimationMenu : public testing_support::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    window->SkipStartChoice();
    TForm1& form = window->Form();
    TL& layer = *form.CurrentPage()->Current();
    group = layer.Group(layer.AddGroup(0, 0));
    testing_groups::AddRect(*group, 10, 10, 50, 50);
    testing_groups::AddRect(*group, 60, 10, 90, 50);
    group->UpdateBox();
    group->SelectWhole();
    menu = window->findChild<QMenu*>(QStringLiteral("Draw_tx_Menu"));
    sizes = window->findChild<QMenu*>(QStringLiteral("Draw_tx_Size_Menu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(sizes, nullptr);
  }
  QAction* Item(QMenu* in, const char* name) {
    return platform::FindMenuAction(*in, QString::fromLatin1(name));
  }
  // Sets the mode first and then emits aboutToShow by hand, so the handlers connected to it run
  // without a menu on the screen.
  void Open(int tag) {
    menu->setProperty("tag", tag);
    QMetaObject::invokeMethod(menu, "aboutToShow");
  }
  // Gives the object names in the order the actions are found, so a caller expecting several has
  // to sort them.
  std::vector<QString> Checked(QMenu* in) {
    std::vector<QString> on;
    for (QAction* a : platform::FindMenuActions(*in))
      if (a->isChecked()) on.push_back(a->objectName());
    return on;
  }
  TG* group = nullptr;
  QMenu* menu = nullptr;
  QMenu* sizes = nullptr;
};

TEST(DrawingAnimationValues, ACaptionsValueIsWhatStandsBeforeTheAmpersand) {
  EXPECT_EQ(DrawTxValue("左右晃动& "_gbk), "左右晃动"_gbk);
  EXPECT_EQ(DrawTxValue("动作幅度"_gbk), "动作幅度"_gbk);
  // The text is cut at the ampersand and then taken from behind the dash: "动作幅度-特大& " gives "特大".
  EXPECT_EQ(DrawTxSizeMenuValue("动作幅度-特大& "_gbk), "特大"_gbk);
  EXPECT_EQ(DrawTxMotionItems().size(), 22u);
}

TEST_F(DrawingAnimationMenu, GroupModeSetsEveryShapeAndTheChecksFollow) {
  Open(1);
  EXPECT_EQ(Checked(menu), std::vector<QString>{QStringLiteral("N241")})
      << "no motion checked, 特小 checked";
  Item(menu, "N225")->trigger();  // "左右来回"
  for (int i = 0; i < group->UnitCount; ++i)
    EXPECT_EQ(group->Unit(i)->draw_tx_mode, "左右来回"_gbk) << "every shape in group mode";
  EXPECT_EQ(sizes->property("tag").toInt(), 1) << "the amplitude menu follows in the same mode";
  // Choosing a motion pops the amplitude menu up, so it is hidden before the test goes on.
  sizes->hide();
  // This amplitude is chosen in the separate menu, yet it must show as a check in the main one:
  // N238 in the list below.
  Item(sizes, "N243")->trigger();  // "动作幅度-大"
  EXPECT_EQ(group->Unit(1)->draw_tx_size, "大"_gbk);
  Item(menu, "N_Draw_Quick")->trigger();
  Open(1);
  std::vector<QString> on = Checked(menu);
  std::sort(on.begin(), on.end());
  EXPECT_EQ(on, (std::vector<QString>{QStringLiteral("N225"), QStringLiteral("N238"),
                                      QStringLiteral("N_Draw_Quick")}));
  // "清除动作" sends the empty value and offers no amplitude.
  sizes->setProperty("tag", -1);
  // The -1 set just before is a mark. Had the amplitude menu been offered, its tag would have been
  // overwritten with the mode, as happened after N225.
  Item(menu, "N235")->trigger();
  EXPECT_TRUE(group->Unit(0)->draw_tx_mode.empty());
  EXPECT_EQ(sizes->property("tag").toInt(), -1);
}

TEST_F(DrawingAnimationMenu, ShapeModeActsOnTheFirstSelectedShapeOnly) {
  // The whole-group selection from SetUp is dropped and a shape selection is put in by hand, with
  // only the first shape marked.
  group->Deselect();
  group->G_select = 2;
  group->Unit(0)->select = 1;
  Open(0);
  Item(menu, "N249")->trigger();  // "掉下来"
  EXPECT_EQ(group->Unit(0)->draw_tx_mode, "掉下来"_gbk);
  EXPECT_TRUE(group->Unit(1)->draw_tx_mode.empty());
  sizes->hide();
  // The submenu's amplitude, then a hover over the group button: the same
  // menu now speaks to the whole group.
  Item(menu, "N239")->trigger();  // "中"
  EXPECT_EQ(group->Unit(0)->draw_tx_size, "中"_gbk);
  Open(1);
  Item(menu, "N239")->trigger();
  // The first shape already had this amplitude from the step before, so only the second one proves
  // that the group was addressed.
  EXPECT_EQ(group->Unit(1)->draw_tx_size, "中"_gbk);
}

}  // namespace
}  // namespace hlxk
