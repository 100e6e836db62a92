// The debugger window: its statement list, memo, label and the answers of
// its buttons and frame.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "foundation/ui/form_lookup.h"
#include "platform/gbk.h"
#include "textlang/ui/debug_window.h"

namespace hlxk {
namespace {

// The row passed to ShowState counts from 0, and the label shows that same number. The window's
// own ShowState returns at once, so the test can read the widgets without answering a dialog.
TEST(DebugWindow, ShowsTheStatementsAndTheStateOfAStep) {
  Tdlg_debug dlg;
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("调试窗口"));
  EXPECT_EQ(dlg.size(), QSize(562, 449));
  TStringList lines;
  lines.Add("1=int main()");
  lines.Add("1={");
  // The part before the first equals sign is cut off for display; later ones belong to the
  // statement, so this row reads "int a=1".
  lines.Add("1=int a=1");
  lines.Add("1=}");
  dlg.LoadStatements(lines);
  ASSERT_EQ(dlg.ListBox1->count(), 4);
  EXPECT_EQ(dlg.ListBox1->item(2)->text(), QStringLiteral("int a=1"));
  dlg.ShowState(2, "局部变量******\r\na=int=1\r\n"_gbk);
  EXPECT_EQ(dlg.ListBox1->currentRow(), 2);
  EXPECT_EQ(dlg.Label1->text(), QStringLiteral("2"));
  EXPECT_EQ(dlg.Memo1->toPlainText(), QStringLiteral("局部变量******\na=int=1\n"));
  EXPECT_TRUE(dlg.Memo1->isReadOnly());
  EXPECT_EQ(dlg.Button1->text(), QStringLiteral("取消调试"));
  EXPECT_EQ(dlg.Button2->text(), QStringLiteral("下一步"));
  EXPECT_EQ(dlg.Button3->text(), QStringLiteral("打断"));
}

// Closing the frame must give 2, the same as the next-step button, and not the 0 with which Qt
// ends a rejected dialog.
TEST(DebugWindow, EachButtonAnswersItsResultAndTheFrameGoesOn) {
  Tdlg_debug dlg;
  struct Case {
    QPushButton* button;
    int result;
  } cases[] = {{dlg.Button1, 1}, {dlg.Button2, 2}, {dlg.Button3, 3}, {nullptr, 2}};
  for (const Case& c : cases) {
    // exec() blocks until the dialog ends, so the click is queued first and fires inside its event
    // loop.
    QTimer::singleShot(0, &dlg, [&] {
      if (c.button)
        c.button->click();
      else
        dlg.close();  // the frame's close button
    });
    EXPECT_EQ(dlg.exec(), c.result);
  }
}

// The stepper and the test must reach the same window through the class name. With a second window
// the click would land on the wrong one and ShowState would keep waiting.
TEST(DebugWindow, TheStepperUsesOneWindowFoundByItsClassName) {
  DebugWindowStepper stepper;
  TStringList lines;
  lines.Add("3=x = 1");
  stepper.LoadStatements(lines);
  EXPECT_TRUE(IsFormCreated("tdlg_debug"));
  auto* dlg = FindOrCreateForm<Tdlg_debug>("tdlg_debug");
  QTimer::singleShot(0, dlg, [dlg] { dlg->Button3->click(); });
  EXPECT_EQ(stepper.ShowState(0, 0, "m"), 3);
  EXPECT_EQ(dlg->ListBox1->count(), 1);
}

}  // namespace
}  // namespace hlxk
