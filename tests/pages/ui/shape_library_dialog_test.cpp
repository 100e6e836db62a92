// The shape library dialog: one library shown at a time and each read once,
// the search inside the shown library only, and the results of 确定, Enter
// and Esc.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>

#include "foundation/material_lookup.h"
#include "pages/ui/shape_library_dialog.h"
#include "platform/qt_text.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

void PressKey(QWidget* target, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
}

TEST(ShapeLibraryDialogTest, ShowsOneLibraryAtATimeAndReadsEachOnce) {
  Tdlg_shapes dialog;
  EXPECT_EQ(dialog.ShownLibrary(), TShapeLibrary::Common);
  EXPECT_EQ(dialog.Fills(TShapeLibrary::Oracle), 0);
  EXPECT_GT(dialog.View(TShapeLibrary::Common)->count(), 0);
  dialog.SB_oracle->click();
  dialog.SB_oracle->click();
  EXPECT_EQ(dialog.Fills(TShapeLibrary::Oracle), 1);
  EXPECT_EQ(dialog.ShownLibrary(), TShapeLibrary::Oracle);
  EXPECT_FALSE(dialog.View(TShapeLibrary::Oracle)->isHidden());
  EXPECT_TRUE(dialog.View(TShapeLibrary::Common)->isHidden());
  EXPECT_EQ(dialog.View(TShapeLibrary::Oracle)->count(), ShapeLibraryCaptions(TShapeLibrary::Oracle).Count());
  dialog.SB_Shapes->click();
  EXPECT_EQ(dialog.Fills(TShapeLibrary::Common), 1);
  EXPECT_TRUE(dialog.View(TShapeLibrary::Oracle)->isHidden());
}

TEST(ShapeLibraryDialogTest, SearchLooksInTheShownLibraryOnlyAndKeepsTheSelectionWhenNothingMatches) {
  Tdlg_shapes dialog;
  dialog.SB_classical->click();
  QListWidget* view = dialog.View(TShapeLibrary::Classical);
  // 心形 is a common shape: nothing in the classical patterns.
  dialog.Ed->setText(Q("心形"_gbk));
  EXPECT_FALSE(dialog.SearchTyped());
  EXPECT_TRUE(view->selectedItems().isEmpty());
  dialog.Ed->setText(Q("回纹"_gbk));
  PressKey(dialog.Ed, Qt::Key_Return);
  ASSERT_EQ(view->selectedItems().size(), 1);
  const QString found = view->selectedItems()[0]->text();
  EXPECT_TRUE(found.contains(Q("回纹"_gbk)));
  EXPECT_EQ(dialog.GetSelectedShapeText(), ShapeEntryText(TShapeLibrary::Classical, platform::QStringToGbk(found)));
  dialog.Ed->setText(QStringLiteral("nothing like it"));
  EXPECT_FALSE(dialog.SearchTyped());
  ASSERT_EQ(view->selectedItems().size(), 1);
  EXPECT_EQ(view->selectedItems()[0]->text(), found);
  // By initials: 太极图.
  dialog.Ed->setText(QStringLiteral("TJT"));
  EXPECT_TRUE(dialog.SearchTyped());
  EXPECT_EQ(view->selectedItems()[0]->text(), Q("太极图"_gbk));
}

TEST(ShapeLibraryDialogTest, ResultsOfOkEnterAndEscape) {
  Tdlg_shapes dialog;
  // 确定 with nothing selected: result 1 and no text.
  QTimer::singleShot(0, &dialog, [&] { dialog.SpeedButton2->click(); });
  EXPECT_EQ(dialog.exec(), 1);
  EXPECT_TRUE(dialog.GetSelectedShapeText().empty());
  // Enter on a selected entry.
  QListWidget* view = dialog.View(TShapeLibrary::Common);
  view->setCurrentRow(0);
  QTimer::singleShot(0, &dialog, [&] { PressKey(view, Qt::Key_Return); });
  EXPECT_EQ(dialog.exec(), 1);
  EXPECT_EQ(dialog.GetSelectedShapeText(),
            ShapeEntryText(TShapeLibrary::Common, ShapeLibraryCaptions(TShapeLibrary::Common)[0]));
  // Esc in the search box and 取消 cancel.
  QTimer::singleShot(0, &dialog, [&] { PressKey(dialog.Ed, Qt::Key_Escape); });
  EXPECT_EQ(dialog.exec(), 2);
  QTimer::singleShot(0, &dialog, [&] { dialog.SpeedButton1->click(); });
  EXPECT_EQ(dialog.exec(), 2);
}

}  // namespace
}  // namespace hlxk
