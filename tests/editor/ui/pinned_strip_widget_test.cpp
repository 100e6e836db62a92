// The pinned strip through the window's pieces: "挂起" pins the selection
// (and deletes it), the strip shows the thumbnails newest first, a click on
// one takes its element into the hand for one placement, and the strip
// closes eleven ticks after the pointer left it.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "editor/editor_form_fixture.h"
#include "editor/pinned_strip.h"
#include "editor/tool_modes.h"
#include "editor/ui/pinned_strip_widget.h"
#include "platform/paths.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

class PinnedStripWidgetTest : public testing_support::EditorFormTest {};

TEST_F(PinnedStripWidgetTest, PinShowTakeBackAndClose) {
  QWidget window;
  window.resize(800, 600);
  // The paper area stands inside the window's body, below the tool bars.
  auto* body = new QWidget(&window);
  body->setGeometry(0, 40, 800, 560);
  auto* area = new QScrollArea(body);
  area->setGeometry(0, 0, 700, 500);
  auto* bar = new QToolBar(&window);
  TPinnedStrip* strip = InstallPinnedStrip(form, area, bar, &window);
  ASSERT_NE(strip->SB_Hang, nullptr);
  window.show();

  EXPECT_FALSE(form.SB_HangClick()) << "nothing selected";
  strip->ShowStrip();
  EXPECT_FALSE(strip->isVisible()) << "nothing pinned";

  AddRect(10, 10, 410, 210, platform::RGB(255, 0, 0), true);
  QTest::mouseClick(strip->SB_Hang, Qt::LeftButton);  // the button takes its own press
  AddRect(0, 0, 50, 100, platform::RGB(0, 0, 255), true);
  strip->SB_Hang->click();
  EXPECT_EQ(PinnedNames(form.TempDir).Count(), 2);
  for (int g = 0; g < Layer().GroupCount; ++g)
    EXPECT_TRUE(Layer().Group(g)->Deleted) << "the pinned elements left the page";

  strip->ShowStrip();
  ASSERT_TRUE(strip->isVisible());
  EXPECT_EQ(strip->geometry(), QRect(580, 40, 120, 500)) << "at the paper area's right edge";
  ASSERT_EQ(strip->Thumbs().size(), 2u);
  QLabel* older = strip->Thumbs()[0];
  QLabel* newest = strip->Thumbs()[1];
  EXPECT_EQ(older->size(), QSize(100, 50)) << "400 x 200 at most 100 x 100";
  EXPECT_EQ(newest->y(), 0);
  EXPECT_EQ(older->y(), newest->height() + 10);

  QTest::mouseClick(older, Qt::LeftButton);
  EXPECT_FALSE(strip->isVisible());
  EXPECT_EQ(form.ToolMode, kToolDropHeld);
  EXPECT_TRUE(form.OneTimePlacement);
  EXPECT_EQ(form.HeldWidth, 400);
  EXPECT_FALSE(form.HeldMaterial.empty());

  strip->ShowStrip();
  for (int i = 0; i < 10; ++i) strip->HangTick(false);
  EXPECT_TRUE(strip->isVisible());
  strip->HangTick(true);
  for (int i = 0; i < 11; ++i) strip->HangTick(false);
  EXPECT_FALSE(strip->isVisible());

  // A press while the lists scroll by themselves only stops them.
  form.ToolMode = kToolSelect;
  strip->ShowStrip();
  form.ListScroll.Timer_ScrollOn = true;
  QTest::mouseClick(strip->Thumbs()[0], Qt::LeftButton);
  EXPECT_FALSE(form.ListScroll.Timer_ScrollOn);
  EXPECT_EQ(form.ToolMode, kToolSelect);
  EXPECT_TRUE(strip->isVisible());

  // 清空 empties the strip and its folder.
  QAction* clear = strip->HangMenu->findChild<QAction*>(QStringLiteral("C19"));
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ(clear->text(), QString::fromUtf8("清空(&C)"));
  clear->trigger();
  EXPECT_FALSE(strip->isVisible());
  EXPECT_EQ(PinnedNames(form.TempDir).Count(), 0);
  strip->ShowStrip();
  EXPECT_FALSE(strip->isVisible()) << "nothing pinned any more";
}

TEST_F(PinnedStripWidgetTest, TheTutorialMayTakeTheClickAndAGoneEntryOnlyClosesTheStrip) {
  struct Tutorial : TTutorialServices {
    AnsiString taken;
    bool ButtonClick(const AnsiString& button) override {
      taken = button;
      return true;
    }
  } tutorial;
  AddRect(10, 10, 60, 60, platform::RGB(255, 0, 0), true);
  {
    fakes::ScopedTutorials use(tutorial);
    EXPECT_FALSE(form.SB_HangClick());
  }
  EXPECT_EQ(tutorial.taken, "SB_Hang");
  EXPECT_EQ(PinnedNames(form.TempDir).Count(), 0);
  EXPECT_FALSE(Layer().Group(0)->Deleted) << "the selection stays";

  ASSERT_TRUE(form.SB_HangClick());
  const TStringList names = PinnedNames(form.TempDir);
  ASSERT_EQ(names.Count(), 1);
  ASSERT_TRUE(QFile::remove(platform::ModelToQPath(PinnedFolder(form.TempDir) + "\\" + names[0] + ".hl")));
  const int hides = view.pinnedStripHides;
  form.ToolMode = kToolSelect;
  EXPECT_FALSE(form.PickFromHangShelf(0));
  EXPECT_EQ(view.pinnedStripHides, hides + 1);
  EXPECT_EQ(form.ToolMode, kToolSelect);
  EXPECT_FALSE(form.PickFromHangShelf(1)) << "past the list";
  EXPECT_EQ(view.pinnedStripHides, hides + 1);
}

}  // namespace
}  // namespace hlxk
