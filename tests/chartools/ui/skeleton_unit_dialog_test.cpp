// The part chooser "复制到": the preselection from a bone tag and a part
// name, the body-part buttons, the face-part rule, and its answers through
// the character tool services.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QTimer>
#include <QToolButton>

#include "chartools/ui/character_tools.h"
#include "support/fake_character_tool_hosts.h"
#include "chartools/ui/skeleton_unit_dialog.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Checks the part chooser by itself, with SelectTarget and the buttons, and then through
// ChooseFigurePart, whose choice carries the preset in and the answer out. The face-part box RG2
// depends on two things together: it shows only while the face, tag 20, is the target and
// replacing is chosen.
QToolButton* PartButton(Tdlg_skeleton_unit& d, const char* name) {
  return d.findChild<QToolButton*>(QString::fromLatin1(name));
}

TEST(SkeletonUnitDialogTest, SelectTargetPresetsTheFaceOrAnotherPart) {
  Tdlg_skeleton_unit d;
  EXPECT_EQ(d.TargetTag, 20);
  // Asked relative to the dialog, because the window is never shown here and plain isVisible would
  // be false throughout.
  EXPECT_FALSE(d.RG2->isVisibleTo(&d)) << "hidden at first";
  d.SelectTarget(20, "mouth");
  EXPECT_EQ(d.TargetTag, 20);
  EXPECT_EQ(d.RG1->title(), QString::fromUtf8("脸"));
  EXPECT_EQ(d.AddOrReplace(), 1);
  EXPECT_EQ(d.FacePart(), 6) << "嘴巴";
  EXPECT_TRUE(d.RG2->isVisibleTo(&d));
  d.SelectTarget(20, "Ear_L");
  EXPECT_EQ(d.FacePart(), 0) << "the ears have no entry: the whole head";
  d.SelectTarget(4, "Hand");
  EXPECT_EQ(d.TargetTag, 4);
  EXPECT_EQ(d.RG1->title(), QString::fromUtf8("左手"));
  EXPECT_FALSE(d.RG2->isVisibleTo(&d));
}

TEST(SkeletonUnitDialogTest, BodyPartButtonsAndTheAddOnTopChoice) {
  Tdlg_skeleton_unit d;
  ASSERT_EQ(d.PartButtons.size(), 16u);
  PartButton(d, "SpeedButton68")->click();
  EXPECT_EQ(d.TargetTag, 14);
  EXPECT_EQ(d.windowTitle(), QString::fromUtf8("复制到 左脚"));
  // Back to the face first; with the left foot as target, choosing to replace would not bring the
  // face parts up.
  PartButton(d, "BB_Man0")->click();
  d.RG1Items->button(1)->click();
  EXPECT_TRUE(d.RG2->isVisibleTo(&d)) << "replacing on the face";
  d.RG1Items->button(0)->click();
  EXPECT_FALSE(d.RG2->isVisibleTo(&d)) << "加在上面 hides it again";
}

TEST(SkeletonUnitDialogTest, TheServicesAnswerWithTheChosenPart) {
  fakes::FakeCharacterToolHosts hosts;
  TCharacterTools services(hosts.Hosts(), nullptr);
  TFigurePartChoice choice;
  choice.joint = 8;
  choice.partName = "Hand";
  // Queued before the blocking call: it fires once the chooser's event loop runs, and finds the
  // visible dialog among the top-level windows.
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<Tdlg_skeleton_unit*>(w);
      if (d == nullptr || !d->isVisible()) continue;
      EXPECT_EQ(d->TargetTag, 8) << "preset";
      d->findChild<QToolButton*>(QStringLiteral("SpeedButton59"))->click();
      d->RG1Items->button(1)->click();
      d->accept();
    }
  });
  // Joint 8 goes in as the preset and comes back as 2 from SpeedButton59. Button 1 means replace,
  // so addOnTop is false.
  ASSERT_TRUE(services.ChooseFigurePart(choice));
  EXPECT_EQ(choice.joint, 2) << "左上臂";
  EXPECT_FALSE(choice.addOnTop);
}

}  // namespace
}  // namespace hlxk
