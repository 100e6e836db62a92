// The teaching-example list: rows from the service's reply, the base names
// it shows, and the choices it closes with.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "platform/qt_text.h"
#include "tutorials/ui/demo_list_window.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Follows the example list from the service's reply to the result its dialog closes with.
// DemoListRows trims the lines and drops the blank ones, and DemoBaseName reduces a row to the
// name on display. The window offers both forms of the selected row, the full line and the base
// name.
TEST(DemoListWindow, RowsComeFromTheReplyAndShowTheirBaseNames) {
  const AnsiString reply = "  小猫跳舞.gpk=12\r\n\r\n\t \r\n画画.gpk\r\nplain\r\n"_gbk;
  const TStringList rows = DemoListRows(reply);
  ASSERT_EQ(rows.Count(), 3);
  EXPECT_EQ(rows[0], "小猫跳舞.gpk=12"_gbk);
  EXPECT_EQ(DemoBaseName(rows[0]), "小猫跳舞"_gbk);
  // The name is cut at its first dot, so "a.b.gpk=x.y" gives "a".
  EXPECT_EQ(DemoBaseName("a.b.gpk=x.y"), "a");
  EXPECT_EQ(DemoBaseName("plain"), "plain");
  EXPECT_TRUE(DemoListRows("").Empty()) << "no reply lists nothing";

  Tdlg_demo_list list;
  list.SetListText(reply);
  ASSERT_EQ(list.List->count(), 3);
  EXPECT_EQ(list.List->item(1)->text(), Q("画画"_gbk));
  EXPECT_EQ(list.SelectedRow(), "小猫跳舞.gpk=12"_gbk) << "the first row starts selected";
  EXPECT_EQ(list.SelectedBase(), "小猫跳舞"_gbk);
}

TEST(DemoListWindow, ButtonsCloseWithTheirChoice) {
  const struct {
    QPushButton* Tdlg_demo_list::*button;
    int result;
  } cases[] = {{&Tdlg_demo_list::BnWatch, 3}, {&Tdlg_demo_list::BnEdit, 1}, {&Tdlg_demo_list::BnPackage, 6}};
  // Each choice gets a window of its own, as the click ends the dialog.
  for (const auto& c : cases) {
    Tdlg_demo_list list;
    list.SetListText("a.gpk\r\nb.gpk");
    list.List->setCurrentRow(1);
    QPushButton* button = list.*c.button;
    // exec() blocks, so the click is queued first and runs inside the dialog's own event loop.
    QTimer::singleShot(0, button, &QPushButton::click);
    EXPECT_EQ(list.exec(), c.result);
    EXPECT_EQ(list.SelectedRow(), "b.gpk");
  }
  // Watching or editing needs a chosen example; a package file does not.
  Tdlg_demo_list empty;
  // This click comes first; had it closed the empty list, exec() would return 3 and not the 6 of
  // the later click.
  QTimer::singleShot(0, empty.BnWatch, &QPushButton::click);
  QTimer::singleShot(10, empty.BnPackage, &QPushButton::click);
  EXPECT_EQ(empty.exec(), 6);
}

}  // namespace
}  // namespace hlxk
