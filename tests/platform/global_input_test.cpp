// Which sessions can record the screen: an X11 session can; a Wayland
// session cannot, also for a program that runs through XWayland, and the
// user is told to choose an X11 session; without a desktop there is no
// screen to record.
#include <gtest/gtest.h>

#include "platform/global_input.h"

namespace hlxk::platform {
namespace {

using namespace hlxk::literals;

TEST(ScreenSessionProblem, OnlyAnX11SessionRecords) {
  struct Case {
    const char* platform;
    const char* session;
    const char* wayland;
    int expected;  // 0 none, 1 the Wayland message, 2 no screen
  } cases[] = {
      {"xcb", "x11", "", 0},          {"xcb", "", "", 0},
      {"wayland", "wayland", "wayland-0", 1}, {"wayland-egl", "", "", 1},
      {"xcb", "wayland", "", 1},      {"xcb", "x11", "wayland-0", 1},
      {"offscreen", "", "", 2},       {"minimal", "x11", "", 2},
  };
  for (const Case& c : cases) {
    const AnsiString problem = ScreenSessionProblem(QString::fromLatin1(c.platform), c.session, c.wayland);
    SCOPED_TRACE(std::string(c.platform) + "/" + c.session + "/" + c.wayland);
    switch (c.expected) {
      case 0: EXPECT_EQ(problem, ""); break;
      case 1:
        EXPECT_NE(problem.find("X会话"_gbk), std::string::npos);
        EXPECT_NE(problem.find("Wayland"), std::string::npos);
        break;
      default: EXPECT_EQ(problem, "没有可以录制的屏幕：程序没有在X桌面上运行。"_gbk);
    }
  }
}

// The tests run on the offscreen platform: the desktop's input says why it
// cannot start, and nothing needs giving back.
TEST(GlobalInput, RefusesWithoutADesktop) {
  struct Listener final : TGlobalInputListener {
    void GlobalKey(TGlobalKey) override {}
    void GlobalClick(TGlobalButton, int, int) override {}
  } listener;
  EXPECT_FALSE(GlobalInput().Start(listener).empty());
  GlobalInput().Stop();
}

}  // namespace
}  // namespace hlxk::platform
