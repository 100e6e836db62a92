// The skeleton part editor from the main window's side: the selected
// figure's bone opened as cards, its variants edited by the card buttons and
// in the face editor, and written back only on OK.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QToolButton>

#include "chartools/ui/character_tools.h"
#include "chartools/ui/skeleton_part_dialog.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "shapes/figure/bone.h"
#include "shapes/shape.h"
#include "document/group_rect_fixtures.h"
#include "support/fake_character_tool_hosts.h"
#include "support/fake_ui_services.h"
#include "support/modal_answers.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Opens the part editor on the figure's selected bone and checks what reaches that bone. The
// figure's select and selected_joint values decide which bone is meant. Inside the modal callback
// the cards are changed through the dialog's click methods, and the window ends with done(1) for
// OK or done(2) for cancel. Bones are compared by their block text, read afresh after each call,
// and the square made here is the drawing that goes through the clipboard.
AnsiString Square(int size) { return testing_groups::SquareGroupText(size); }

// Starts each test with a standard body whose head would be edited; a test that wants another bone
// changes the selection itself. The tools are built from the hosts, so the hosts come first.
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
  // Looks the bone up on each call instead of keeping a reference. The index is used as it comes,
  // so the figure must have a bone ending at joint 20.
  TKG& Head() { return *figure->bones[static_cast<size_t>(figure->FindBoneByEndJoint(20))]; }
  AnsiString HeadText() { return Head().BlockText(); }
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  fakes::FakeCharacterToolHosts hosts;
  TCharacterTools tools{hosts.Hosts(), nullptr};
  // Points into the layer, which owns the figure; set in SetUp.
  TU* figure = nullptr;
};

TEST_F(SkeletonPartDialogTest, WithoutAFigureThePartIsAskedFor) {
  // Takes back SetUp's group selection. The figure is still on the page, so it is the missing
  // selection that brings the message.
  layer().Group(0)->G_select = 0;
  EXPECT_FALSE(tools.EditSelectedBonePart());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "未选部位"_gbk);
}

TEST_F(SkeletonPartDialogTest, CardsAreEditedAndOnlyOkWritesTheBone) {
  const AnsiString before = HeadText();
  // Copied out now, because the old head's place and size are needed after OK has replaced it.
  const TRectD box = Head().PlacedBounds(false);
  // A drawing pasted as a second variant and put in use, then the dialog
  // cancelled or confirmed.
  const auto paste = [](int result) {
    // The result is captured by value: the callback runs when the window opens, long after this
    // function's parameter is gone.
    return [result](QWidget* w) {
      auto* d = qobject_cast<Tdlg_skeleton_sc_edit*>(w);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->windowTitle(), QString::fromUtf8("脸"));
      ASSERT_EQ(d->Variants().Count(), 1);
      EXPECT_EQ(d->Variants().Current(), 0);
      d->DuplicateClick(-1);
      ASSERT_EQ(d->Variants().Count(), 2);
      EXPECT_EQ(d->Variants().Current(), 1) << "the copy becomes current";
      // The copy is card 1 of 0 and 1, so it has nowhere to go on the right; moving left takes it
      // to 0, and the current index follows it.
      d->MoveClick(false);
      EXPECT_EQ(d->Variants().Current(), 1) << "the last card does not move right";
      d->MoveClick(true);
      EXPECT_EQ(d->Variants().Current(), 0);
      // The copy now stands first, so this removes the original and leaves its duplicate.
      d->DeleteClick(1);
      ASSERT_EQ(d->Variants().Count(), 1);
      // The clipboard is shared with everything else on the desktop, so the test sets it before
      // each paste and does not rely on what was there.
      ASSERT_TRUE(SetClipboardText(""));
      d->PasteClick();
      EXPECT_EQ(d->Variants().Count(), 1) << "no text, no variant";
      ASSERT_TRUE(SetClipboardText(Square(300)));
      d->PasteClick();
      ASSERT_EQ(d->Variants().Count(), 2);
      EXPECT_EQ(d->Variants().Current(), 1);
      EXPECT_FALSE(d->EditClick(7)) << "no such card";
      d->done(result);
    };
  };
  // Cancel comes first, on the untouched bone. The second run begins by expecting one variant
  // again, which also shows that nothing pasted was carried over.
  testing_support::ModalAnswers cancel({paste(2)});
  EXPECT_FALSE(tools.EditSelectedBonePart());
  EXPECT_EQ(HeadText(), before) << "cancel leaves the bone";
  EXPECT_TRUE(hosts.display.calls.empty());

  testing_support::ModalAnswers ok({paste(1)});
  EXPECT_TRUE(tools.EditSelectedBonePart());
  ASSERT_EQ(Head().parts.size(), 1u) << "the pasted drawing is the head now";
  const TRectD now = Head().PlacedBounds(false);
  // Centres are compared, not edges, because a square need not have the old head's outline.
  EXPECT_NEAR((now.left + now.right) / 2, (box.left + box.right) / 2, 1) << "in the old head's place";
  EXPECT_LT(now.right - now.left, 2 * (box.right - box.left)) << "at the old head's size";
  ASSERT_FALSE(hosts.display.calls.empty());
  EXPECT_EQ(hosts.display.calls.back(), "RenderPage");
  EXPECT_TRUE(hosts.open.doc.DocModified);
  EXPECT_EQ(hosts.open.layerUndos, 1) << "cancel took no undo step, OK one";
  // The undo step gives the old head back.
  ASSERT_TRUE(hosts.open.doc.Page(0)->Undo());
  ASSERT_GT(layer().GroupCount, 0);
  // Fetched from the layer again, since the pointer taken in SetUp may no longer lead to the
  // figure on the page after an undo.
  TU* restored = layer().Group(0)->Unit(layer().Group(0)->FirstLiveUnit());
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->bones[static_cast<size_t>(restored->FindBoneByEndJoint(20))]->BlockText(), before);
}

// The head bone's face buttons change the drawing in use; on OK the bone
// keeps both drawings, and the editor opens on them again.  Other bones
// show no face buttons.
TEST_F(SkeletonPartDialogTest, FaceButtonsChangeTheCurrentDrawingAndEveryDrawingIsKept) {
  const AnsiString before = HeadText();
  testing_support::ModalAnswers first({[](QWidget* w) {
    auto* d = qobject_cast<Tdlg_skeleton_sc_edit*>(w);
    ASSERT_NE(d, nullptr);
    ASSERT_FALSE(d->FaceStrip()->isHidden());
    const QList<QToolButton*> buttons = d->FaceStrip()->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 18);
    // The copy takes the turn, so the first drawing stays as it was and the bone ends up with two
    // different ones to keep.
    d->DuplicateClick(-1);
    const AnsiString copy = d->Variants().Variant(1);
    // Found by its tip text; if no button matches, the null stops the callback below.
    QToolButton* turn = nullptr;
    for (QToolButton* b : buttons)
      if (b->toolTip() == QString::fromUtf8("左转")) turn = b;
    ASSERT_NE(turn, nullptr);
    turn->click();
    EXPECT_NE(d->Variants().Variant(1), copy) << "the copy in use is turned";
    EXPECT_EQ(d->Variants().Current(), 1);
    d->done(1);
  }});
  EXPECT_TRUE(tools.EditSelectedBonePart());
  EXPECT_NE(HeadText(), before);
  // Opening the editor a second time reads the variants back from the bone, and with them which
  // one was in use.
  testing_support::ModalAnswers second({[](QWidget* w) {
    auto* d = qobject_cast<Tdlg_skeleton_sc_edit*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Variants().Count(), 2) << "both drawings kept on the bone";
    EXPECT_EQ(d->Variants().Current(), 1);
    d->done(2);
  }});
  EXPECT_FALSE(tools.EditSelectedBonePart());
  // With select at 2 the chosen joint decides the bone, not the whole figure. Joint 8 is the right
  // hand, as the window title in the next test shows.
  figure->select = 2;
  figure->selected_joint = 8;
  testing_support::ModalAnswers hand({[](QWidget* w) {
    auto* d = qobject_cast<Tdlg_skeleton_sc_edit*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->FaceStrip()->isHidden());
    d->done(2);
  }});
  EXPECT_FALSE(tools.EditSelectedBonePart());
}

TEST_F(SkeletonPartDialogTest, ClearingLeavesOneEmptyCard) {
  figure->select = 2;
  figure->selected_joint = 8;
  testing_support::ModalAnswers answers({[](QWidget* w) {
    auto* d = qobject_cast<Tdlg_skeleton_sc_edit*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("右手"));
    d->ClearClick();
    // Clearing does not go down to zero variants: entry 1 stays, with nothing after its equals
    // sign.
    EXPECT_EQ(d->GetVariants(), "1=\r\n");
    EXPECT_FALSE(d->EditClick(5)) << "no such card";
    d->done(2);
  }});
  EXPECT_FALSE(tools.EditSelectedBonePart());
}

}  // namespace
}  // namespace hlxk
