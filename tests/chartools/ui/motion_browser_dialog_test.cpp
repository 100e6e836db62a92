// The motion and expression browser window and the direction chooser as
// the main window opens them: a click in the motion list plays the entry on
// the paper, the folder panel opens for a folder without files and Esc
// closes it before the window; the chooser's buttons set the page's facing
// and leaving it changes nothing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include "chartools/ui/body_direction_dialog.h"
#include "chartools/ui/character_tools.h"
#include "chartools/ui/motion_browser_dialog.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/material_lookup.h"
#include "platform/paths.h"
#include "support/fake_character_tool_hosts.h"
#include "support/fake_ui_services.h"
#include "support/modal_answers.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using B = TMotionBrowser;

// Runs the motion browser and the direction chooser against fake hosts whose document, display and
// folders stand in for the main window's. The steps inside a window go into a ModalAnswers
// callback, because OpenMotionBrowser and ChangeBodyDirection return only after the window is
// left. Proof of playing comes from display.calls, a running list of call names, which has to be
// cleared before the wait so that earlier painting does not count.
class MotionBrowserDialogTest : public ::testing::Test {
 protected:
  MotionBrowserDialogTest() {
    platform::ForceDirectories(hosts.folders.TempFolder());
    hosts.display.paper.SetSize(800, 600);
  }
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  fakes::FakeCharacterToolHosts hosts;
  // Takes its host references from hosts, which therefore has to be declared above it.
  TCharacterTools tools{hosts.Hosts(), nullptr};
};

TEST_F(MotionBrowserDialogTest, ListClickPlaysOnThePaperAndEscClosesThePanelFirst) {
  TL& layer = *hosts.open.doc.Page(0)->Layer(0);
  layer.AddMaterial({}, {}, StandardBodyForAngle(0), 0, 0, true, false);
  // One figure stands on the page and its group is selected before the browser opens. The final
  // count of one group shows that playing left no extra figure behind.
  layer.Group(0)->G_select = 1;
  bool played = false;
  testing_support::ModalAnswers answers({[&](QWidget* w) {
    auto* d = qobject_cast<Tdlg_motion_smile*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("动作与表情"));
    EXPECT_TRUE(d->SystemButton[B::kMotions]->isChecked());
    EXPECT_FALSE(d->FolderButtons[B::kMotions]->isVisibleTo(d)) << "folder buttons only for files";
    ASSERT_GT(d->List[B::kMotions]->count(), 0);
    ASSERT_GT(d->List[B::kExpressions]->count(), 0);

    d->FileButton[B::kMotions]->click();  // the program folder holds no .trk
    EXPECT_TRUE(d->FolderPanelShown());
    EXPECT_FALSE(d->FolderButtons[B::kMotions]->isHidden());
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible()) << "Esc closes the folder panel first";
    EXPECT_FALSE(d->FolderPanelShown());
    // Back to the built-in list, since the file list just opened has no entry 0 to choose.
    d->SystemButton[B::kMotions]->click();

    // Cleared first, so that the check found afterwards can only come from choosing the entry.
    d->Check[B::kMotions]->setChecked(false);
    d->EntryClicked(B::kMotions, 0, false);
    EXPECT_TRUE(d->Check[B::kMotions]->isChecked()) << "choosing checks 动作 again";
    EXPECT_TRUE(d->Browser().Timer.Enabled);
    hosts.display.calls.clear();
    // Three intervals and 50 ms more leave time for several ticks. qWait keeps events running
    // meanwhile; a plain sleep would hold the timer back too.
    QTest::qWait(3 * d->Browser().Timer.Interval + 50);
    played = d->Browser().NextFrame() > 0 &&
             std::count(hosts.display.calls.begin(), hosts.display.calls.end(), "PaintPaper") > 0;
    // With the panel already closed this Esc reaches the window itself, and OpenMotionBrowser can
    // return.
    QTest::keyClick(d, Qt::Key_Escape);
  }});
  tools.OpenMotionBrowser();
  EXPECT_TRUE(played) << "frames shown on the paper by the window's timer";
  // The tools keep the dialog after it closes, so its timer can still be looked at. Closing must
  // stop that timer and draw the page again as the last display call.
  Tdlg_motion_smile* d = tools.MotionBrowserDialog();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->isVisible());
  EXPECT_FALSE(d->Browser().Timer.Enabled);
  EXPECT_EQ(hosts.display.calls.back(), "RenderPage");
  EXPECT_EQ(layer.GroupCount, 1);
}

TEST_F(MotionBrowserDialogTest, DirectionChooserSetsThePageFacing) {
  TP& page = *hosts.open.doc.Page(0);
  struct TCase {
    const char* button;  // nullptr: left with Esc
    int facing;
  };
  // The cases share one page and build on each other: the Esc row expects 180 because
  // SpeedButton12 has just set it, so their order matters.
  const TCase cases[] = {{"SpeedButton9", -90}, {"SpeedButton12", 180}, {nullptr, 180}, {"SB0", 0}};
  for (const TCase& c : cases) {
    testing_support::ModalAnswers answers({[&c](QWidget* w) {
      auto* d = qobject_cast<Tdlg_body_ori*>(w);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->windowTitle(), QString::fromUtf8("方向选择"));
      if (c.button == nullptr) QTest::keyClick(d, Qt::Key_Escape);
      else d->findChild<QToolButton*>(QString::fromLatin1(c.button))->click();
    }});
    // The same arguments each time, so a different facing can only come from the button.
    tools.ChangeBodyDirection(4, 30);
    EXPECT_EQ(page.suit_ori, c.facing) << (c.button ? c.button : "Esc");
  }
}

}  // namespace
}  // namespace hlxk
