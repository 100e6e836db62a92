// Floating messages (3 s, links 10 s) and footer hints (5 s) of the main
// window on a fake clock: their places, their timers, and what replaces
// or extends them.
#include <gtest/gtest.h>

#include "editor_form_fixture.h"
#include "shapes/graphics_helpers.h"
#include "support/fake_clock.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class MessagePanelsTest : public testing_support::EditorFormTest {
 protected:
  // The clock moves on by ms; the timers that are due fire.
  void After(uint32_t ms) {
    clock.Advance(ms);
    form.Messages.PollMessageTimers();
  }
  static int Width(const AnsiString& text) { return TextWidthInFont(text, platform::TFont{}); }
  fakes::FakeClock clock;
  fakes::ScopedClock useClock{clock};
};

TEST_F(MessagePanelsTest, AFloatingMessageShowsCentredAtTheBottomForThreeSeconds) {
  form.Messages.ClientWidth = 800;
  form.Messages.ClientHeight = 600;
  const AnsiString text = "未选元素"_gbk;
  form.Messages.ShowFloatMessage(text);
  const TMessagePanels::TFloatPanel& panel = form.Messages.PnFloat;
  EXPECT_TRUE(panel.visible);
  EXPECT_EQ(panel.caption, text);
  EXPECT_EQ(panel.width, Width(text) + 10);
  EXPECT_EQ(panel.left, (800 - panel.width) / 2);
  EXPECT_EQ(panel.top, 600 - 25 - 26);
  EXPECT_EQ(panel.tag, 0);
  EXPECT_EQ(form.Messages.Timer_Float.Interval, 3000);
  After(2999);
  EXPECT_TRUE(panel.visible);
  After(1);
  EXPECT_FALSE(panel.visible);
  // A second message within the three seconds stays three seconds from its
  // own start.
  form.Messages.ShowFloatMessage("一"_gbk);
  After(2000);
  form.Messages.ShowFloatMessage("二"_gbk);
  After(2000);
  EXPECT_TRUE(panel.visible);
  EXPECT_EQ(panel.caption, "二"_gbk);
  After(1000);
  EXPECT_FALSE(panel.visible);
}

TEST_F(MessagePanelsTest, ALinkMessageStaysTenSecondsUntilTheNextMessage) {
  form.Messages.ShowFloatLink("升级"_gbk);
  EXPECT_EQ(form.Messages.PnFloat.width, 160) << "a short link is 160 wide";
  EXPECT_EQ(form.Messages.PnFloat.tag, -1);
  EXPECT_EQ(form.Messages.PnFloat.height, 80);
  EXPECT_TRUE(form.Messages.PnFloat.link);
  After(9999);
  EXPECT_TRUE(form.Messages.PnFloat.visible);
  After(1);
  EXPECT_FALSE(form.Messages.PnFloat.visible);
  AnsiString wide;
  while (Width(wide) < 200) wide += "m";
  form.Messages.ShowFloatLink(wide);
  EXPECT_EQ(form.Messages.PnFloat.width, Width(wide) + 40);
  // At the cursor the panel keeps the link's interval; a plain message
  // sets three seconds again.
  view.cursor = {300, 200};
  form.Messages.ShowFloatAtCursor(0, -24, "半透明"_gbk);
  EXPECT_EQ(form.Messages.PnFloat.left, 300);
  EXPECT_EQ(form.Messages.PnFloat.top, 200 - 24 - 26);
  EXPECT_EQ(form.Messages.Timer_Float.Interval, 10000);
  form.Messages.ShowFloatMessage("好"_gbk);
  EXPECT_EQ(form.Messages.Timer_Float.Interval, 3000);
  EXPECT_FALSE(form.Messages.PnFloat.link);
}

TEST_F(MessagePanelsTest, AFooterHintShowsFiveSecondsAndTheSameHintDoesNotExtendIt) {
  form.SB_R1MouseMove();
  EXPECT_TRUE(form.Messages.PnFootHint.visible);
  EXPECT_EQ(form.Messages.PnFootHint.caption, "左旋10度(按鼠标右键可输任意角度)"_gbk);
  After(3000);
  form.SB_R1MouseMove();
  After(2000);
  EXPECT_FALSE(form.Messages.PnFootHint.visible) << "moving over the same button again did not extend it";
  EXPECT_TRUE(form.Messages.PnFootHint.caption.empty());
  // Another button's hint replaces it at once and runs its own five seconds.
  form.Bn_ZoomMouseMove();
  After(3000);
  form.SB_R2MouseMove();
  EXPECT_EQ(form.Messages.PnFootHint.caption, "右旋10度(按鼠标右键可输任意角度)"_gbk);
  After(4999);
  EXPECT_TRUE(form.Messages.PnFootHint.visible);
  After(1);
  EXPECT_FALSE(form.Messages.PnFootHint.visible);
  // The panels' update enables the timer of a shown hint without
  // restarting a running one.
  form.Messages.ShowFootMessage("提示"_gbk);
  After(4000);
  form.UpdateSelectionPanels();
  After(1000);
  EXPECT_FALSE(form.Messages.PnFootHint.visible);
}

}  // namespace
}  // namespace hlxk
