// The tracing underlay's popup through its items: a choice is written into
// the tracing folder and ticked, nothing changes without a folder, and the
// right press pops it up only while a folder is known.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "editor/tracing_settings.h"
#include "editor/ui/tracing_menu.h"
#include "foundation/program_switches.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/menu_items_maker.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

QAction* Item(QMenu* menu, const AnsiString& caption) {
  for (QAction* a : platform::FindMenuActions(*menu))
    if (a->text() == Q(caption)) return a;
  return nullptr;
}

QStringList Ticked(QMenu* menu) {
  QStringList out;
  for (QAction* a : platform::FindMenuActions(*menu))
    if (a->isChecked()) out << a->text();
  out.sort();
  return out;
}

TEST(TracingMenu, ChoicesAreWrittenAndTickedOnlyWithAFolder) {
  fakes::ScopedSwitchesReset switches_reset;
  QTemporaryDir dir;
  AnsiString folder;
  QWidget owner;
  QMenu* menu = MakeTracingMenu(&owner, [&folder] { return folder; });
  InstallTracingMenu(&owner, menu, [&folder] { return folder; });
  ASSERT_NE(Item(menu, "0.3倍(&C)"_gbk), nullptr);
  Item(menu, "0.3倍(&C)"_gbk)->trigger();
  EXPECT_EQ(TracingZoom, 0) << "no tracing folder: nothing changes";
  owner.show();
  QTest::mousePress(&owner, Qt::RightButton);
  EXPECT_FALSE(menu->isVisible());

  folder = platform::QPathToModel(dir.path());
  Item(menu, "0.3倍(&C)"_gbk)->trigger();
  Item(menu, "上2/10(&B)"_gbk)->trigger();
  EXPECT_EQ(ReadTextFile(folder + "\\copy_from.ini"), "zoom=3\r\npo=-2\r\nobscure=0\r\nspeed=1\r\n");
  QStringList expected{Q("0.3倍(&C)"_gbk), Q("上2/10(&B)"_gbk), Q("零级(&E)"_gbk), Q("图像减半(&S)"_gbk)};
  expected.sort();
  EXPECT_EQ(Ticked(menu), expected);
  Item(menu, "图像减半(&S)"_gbk)->trigger();
  EXPECT_EQ(TracingHalve, 0);
  EXPECT_FALSE(Item(menu, "图像减半(&S)"_gbk)->isChecked());
  QTest::mousePress(&owner, Qt::RightButton);
  EXPECT_TRUE(menu->isVisible());
  menu->hide();

  // A traced video's folder brings its own settings back.
  TracingZoom = 7;
  EXPECT_TRUE(OpenTracingFolder({}).empty());
  EXPECT_EQ(TracingZoom, 0) << "the start values";
}

}  // namespace
}  // namespace hlxk
