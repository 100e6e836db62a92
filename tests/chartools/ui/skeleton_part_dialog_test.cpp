// The skeleton part editor from the main window's side: the selected
// figure's bone opened as cards, its variants edited by the card buttons and
// the face buttons, and written back only on OK.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>

#include "chartools/ui/character_tools.h"
#include "chartools/ui/skeleton_part_dialog.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/material_lookup.h"
#include "shapes/figure/bone.h"
#include "shapes/shape.h"
#include "support/fake_character_tool_hosts.h"
#include "support/fake_ui_services.h"
#include "support/modal_answers.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class SkeletonPartDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    layer().AddMaterial({}, {}, StandardBodyForAngle(0), 0, 0, true, false);
    layer().Group(0)->G_select = 1;
    figure = layer().SelectedFigure(false);
    ASSERT_NE(figure, nullptr);
    figure->select = 1;  // selected whole: the head bone is edited
  }
  TL& layer() { return *hosts.open.doc.Page(0)->Layer(0); }
  AnsiString HeadText() {
    return figure->bones[static_cast<size_t>(figure->FindBoneByEndJoint(20))]->BlockText();
  }
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  fakes::FakeCharacterToolHosts hosts;
  TCharacterTools tools{hosts.Hosts(), nullptr};
  TU* figure = nullptr;
};

TEST_F(SkeletonPartDialogTest, WithoutAFigureThePartIsAskedFor) {
  layer().Group(0)->G_select = 0;
  EXPECT_FALSE(tools.EditSelectedBonePart());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "未选部位"_gbk);
}

TEST_F(SkeletonPartDialogTest, CardsAreEditedAndOnlyOkWritesTheBone) {
  const AnsiString before = HeadText();
  AnsiString changed;
  testing_support::ModalAnswers cancel({[this, &changed](QWidget* w) {
    auto* d = qobject_cast<Tdlg_skeleton_sc_edit*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("脸"));
    ASSERT_EQ(d->Variants().Count(), 1);
    EXPECT_EQ(d->Variants().Current(), 0);
    EXPECT_TRUE(d->findChild<QWidget*>(QStringLiteral("PnFace"))->isVisibleTo(d)) << "the head's face strip";
    // The face buttons reach the editor through the main window's route.
    EXPECT_TRUE(tools.RouteToEditor("mouth_open", "2,12"));
    changed = d->Variants().Variant(0);
    d->done(2);
  }});
  EXPECT_FALSE(tools.EditSelectedBonePart());
  EXPECT_NE(changed, "");
  EXPECT_EQ(HeadText(), before) << "cancel leaves the bone";
  EXPECT_FALSE(tools.RouteToEditor("mouth_open", "2,12")) << "no editor open";

  testing_support::ModalAnswers ok({[](QWidget* w) {
    auto* d = qobject_cast<Tdlg_skeleton_sc_edit*>(w);
    ASSERT_NE(d, nullptr);
    d->DuplicateClick(-1);
    ASSERT_EQ(d->Variants().Count(), 2);
    EXPECT_EQ(d->Variants().Current(), 1) << "the copy becomes current";
    d->MoveClick(false);
    EXPECT_EQ(d->Variants().Current(), 1) << "the last card does not move right";
    d->ApplyCommand("mouth_open", "2,12");
    EXPECT_NE(d->Variants().Variant(1), d->Variants().Variant(0));
    d->MoveClick(true);
    EXPECT_EQ(d->Variants().Current(), 0);
    d->DeleteClick(1);
    ASSERT_EQ(d->Variants().Count(), 1);
    d->done(1);
  }});
  EXPECT_TRUE(tools.EditSelectedBonePart());
  EXPECT_NE(HeadText(), before) << "the opened mouth is the head now";
  EXPECT_FALSE(hosts.display.calls.empty());
  EXPECT_EQ(hosts.display.calls.back(), "RenderPage");
  EXPECT_TRUE(hosts.open.doc.DocModified);
}

TEST_F(SkeletonPartDialogTest, ClearingLeavesOneEmptyCardAndOtherBonesHaveNoFaceStrip) {
  figure->select = 2;
  figure->selected_joint = 8;
  testing_support::ModalAnswers answers({[](QWidget* w) {
    auto* d = qobject_cast<Tdlg_skeleton_sc_edit*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("右手"));
    EXPECT_FALSE(d->findChild<QWidget*>(QStringLiteral("PnFace"))->isVisibleTo(d));
    d->ClearClick();
    EXPECT_EQ(d->GetVariants(), "1=\r\n");
    EXPECT_FALSE(d->EditClick(5)) << "no such card";
    d->done(2);
  }});
  EXPECT_FALSE(tools.EditSelectedBonePart());
}

}  // namespace
}  // namespace hlxk
