// The tracing underlay's settings file and the menu items it ticks.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "editor/tracing_settings.h"
#include "foundation/program_switches.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Puts the tracing switches through a real copy_from.ini in a temporary folder. They are global
// variables, so a test sets them directly, saves or loads, and then checks the same variables and
// the menu captions that follow from them.
class TracingSettings : public fakes::SwitchesReset {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  AnsiString Folder() const { return platform::QPathToModel(dir.path()); }
  QTemporaryDir dir;
};

TEST_F(TracingSettings, ChosenItemsAreWrittenAndTicked) {
  TracingZoom = 3;       // "0.3倍(&C)"
  TracingPosition = -2;  // "上2/10(&B)"
  ASSERT_TRUE(SaveTracingSettings(Folder()));
  EXPECT_EQ(ReadTextFile(Folder() + "\\copy_from.ini"), "zoom=3\r\npo=-2\r\nobscure=0\r\nspeed=1\r\n");
  EXPECT_EQ(TracingMenuTicks(),
            (std::vector<AnsiString>{"0.3倍(&C)"_gbk, "上2/10(&B)"_gbk, "零级(&E)"_gbk, "图像减半(&S)"_gbk}));

  // Without this reset the load could read nothing and the checks below would still pass on the
  // values left in memory.
  ResetTracingSettings();
  ASSERT_TRUE(LoadTracingSettings(Folder()));
  EXPECT_EQ(TracingZoom, 3);
  EXPECT_EQ(TracingPosition, -2);
  EXPECT_EQ(TracingHalve, 1);
}

TEST_F(TracingSettings, OddFilesAndValues) {
  EXPECT_FALSE(LoadTracingSettings(Folder()));
  // The key in capitals still counts, the unknown one is passed over, and the last line has
  // neither a value nor a line end.
  ASSERT_TRUE(SaveTextFile(Folder() + "\\copy_from.ini", "ZOOM=10\r\npo=x\r\nother=5\r\nspeed=0\r\nobscure"));
  // Starts away from 0, so the 0 below shows that the load replaced it.
  TracingPosition = 4;
  ASSERT_TRUE(LoadTracingSettings(Folder()));
  EXPECT_EQ(TracingZoom, 10);
  EXPECT_EQ(TracingPosition, 0);  // not a number
  EXPECT_EQ(TracingHalve, 0);
  // A zoom of 10 ticks no zoom item; position 0 is "居中", halving is off.
  EXPECT_EQ(TracingMenuTicks(), (std::vector<AnsiString>{"居中(&J)"_gbk, "零级(&E)"_gbk}));
  EXPECT_EQ(TracingZoomItems().size(), 10u);
  EXPECT_EQ(TracingZoomItems()[8].caption, "0.9倍(&I)"_gbk);
}

}  // namespace
}  // namespace hlxk
