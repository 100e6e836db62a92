// Model text on screen: menu items named by data show their names whole.
#include "platform/qt_text.h"

#include <gtest/gtest.h>

#include <QMenu>

#include "support/window_look.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

TEST(MenuItemText, DoublesAmpersandsAndDropsTheClosingNoShortcutMark) {
  const std::pair<AnsiString, const char*> cases[] = {
      {"森林& "_gbk, "森林"},             // a background name as the menu made it
      {"猫&狗"_gbk, "猫&&狗"},            // an "&" of the name is shown, not a shortcut
      {"猫&狗& "_gbk, "猫&&狗"},
      {"R&D & 美术& "_gbk, "R&&D && 美术"},
      {"比例:1.5"_gbk, "比例:1.5"},
      {"&"_gbk, "&&"},
      {""_gbk, ""},
  };
  for (const auto& [caption, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(MenuItemText(caption), QString::fromUtf8(text));
  }
  // As drawn: the name itself, nothing underlined and nothing lost.
  QMenu menu;
  QAction* item = menu.addAction(MenuItemText("猫&狗& "_gbk));
  EXPECT_EQ(testing_support::ShownCaption(item->text()), QString::fromUtf8("猫&狗"));
}

}  // namespace
}  // namespace hlxk
