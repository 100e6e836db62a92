// The windows of these tests open on a laptop's screen of 1366 x 768 with
// window frames: the offscreen platform is given that screen before the
// application object starts.  A run on a real display (QT_QPA_PLATFORM=xcb)
// keeps its own screen.
#include <cstdlib>
#include <string_view>

namespace {

const bool kLaptopScreen = [] {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform == nullptr || std::string_view(platform) == "offscreen")
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" HLXK_TEST_DATA "/ui_walk/screen_1366x768.json", 1);
  return true;
}();

}  // namespace
