// The group paste dialog: the arrows never take a box below 1 but typed
// values stay, Enter walks the boxes to 确定, and the kept dialog answers
// with the last values.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "editor/main_window_view.h"
#include "editor/ui/group_paste_dialog.h"

namespace hlxk {
namespace {

// Tests the group paste dialog in two ways: its box stepping directly on a dialog object, and its
// whole run through AskGroupPasteDialog. That call blocks until the dialog closes, so each answer
// is queued with a zero timer beforehand and runs inside the dialog's event loop. The three calls
// share one kept dialog, so their order matters: the second expects the values that the first one
// left.
void Press(QWidget* w, int key) {
  QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

TEST(GroupPasteDialogTest, ArrowsStopAtOneTypedValuesStay) {
  Tdlg_set_group d;
  const struct {
    const char* typed;
    bool up;
    // Text that is no number steps as 0, so "abc" goes up to 1. Stepping down from 2 gives 1,
    // while 1, 0 and -3 stay as they are.
    const char* after;
  } cases[] = {{"1", false, "1"}, {"2", false, "1"}, {"0", false, "0"}, {"-3", false, "-3"},
               {"abc", true, "1"}, {"5", true, "6"}};
  for (const auto& c : cases) {
    d.EdColW->setText(QString::fromLatin1(c.typed));
    Tdlg_set_group::StepBox(d.EdColW, c.up);
    EXPECT_EQ(d.EdColW->text(), QString::fromLatin1(c.after)) << c.typed;
  }
  d.EdColW->setText(QStringLiteral("x"));
  EXPECT_EQ(d.GetColumnSpacing(), 0);
}

TEST(GroupPasteDialogTest, EnterWalksTheBoxesAndTheKeptDialogAnswersWithTheLastValues) {
  TGroupPasteRequest first;
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<Tdlg_set_group*>(w);
      // Other top-level widgets and hidden dialogs of this type are passed over; only the one now
      // open is answered.
      if (d == nullptr || !d->isVisible()) continue;
      d->edCol->setFocus();
      d->edCol->setText(QStringLiteral("4"));
      Press(d->edCol, Qt::Key_Return);
      EXPECT_EQ(d->focusWidget(), d->EdColW);
      d->EdColW->setText(QStringLiteral("10"));
      Press(d->EdColW, Qt::Key_Return);
      Press(d->EdRow, Qt::Key_Return);
      Press(d->EdRowH, Qt::Key_Return);
      EXPECT_EQ(d->focusWidget(), d->OkButton);
      d->CBX->setChecked(true);
      d->OkButton->click();
    }
  });
  ASSERT_TRUE(AskGroupPasteDialog(nullptr, first));
  EXPECT_EQ(first.columns, "4");
  EXPECT_EQ(first.columnGap, "10");
  // Nothing was typed into the row box, so Enter passed through it and left its 2 alone.
  EXPECT_EQ(first.rows, "2");
  EXPECT_TRUE(first.staggerColumns);
  TGroupPasteRequest second;
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<Tdlg_set_group*>(w); d != nullptr && d->isVisible()) d->OkButton->click();
  });
  ASSERT_TRUE(AskGroupPasteDialog(nullptr, second));
  EXPECT_EQ(second.columns, "4");
  EXPECT_EQ(second.columnGap, "10");
  EXPECT_TRUE(second.staggerColumns);
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<Tdlg_set_group*>(w); d != nullptr && d->isVisible()) Press(d->edCol, Qt::Key_Escape);
  });
  // Escape must be reported as false, so that the caller can tell it from 确定.
  EXPECT_FALSE(AskGroupPasteDialog(nullptr, second));
}

}  // namespace
}  // namespace hlxk
