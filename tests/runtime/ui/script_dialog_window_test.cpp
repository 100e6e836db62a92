// The script dialog window: its panels by mode, its answers, and the form
// made once and reused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "document/page.h"
#include "foundation/ui/form_lookup.h"
#include "platform/gbk.h"
#include "platform/qt_text.h"
#include "runtime/runtime_object.h"
#include "runtime/ui/script_dialog_window.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Runs the action on the shown dialog once its modal loop has started.
void WhenShown(std::function<void(Tdlg_pro&)> action) {
  QTimer::singleShot(0, [action] {
    for (QObject* f : ApplicationForms())
      if (auto* dlg = qobject_cast<Tdlg_pro*>(f); dlg && dlg->isVisible()) action(*dlg);
  });
}

TEST(ScriptDialogWindow, ShowsOnePanelByModeAndAnswersThroughTheRuntime) {
  InstallScriptDialogWindow();
  TP page(true);
  TRunContext run;
  TXK xk(run, &page, 80, 60);

  // A choice: three radio items, the second chosen and confirmed.
  WhenShown([](Tdlg_pro& dlg) {
    EXPECT_TRUE(dlg.Pn1->isVisible());
    EXPECT_FALSE(dlg.Pn2->isVisible());
    EXPECT_FALSE(dlg.Pn3->isVisible());
    ASSERT_EQ(dlg.Items.size(), 3u);
    EXPECT_EQ(dlg.Items[2]->text(), QStringLiteral("丙"));
    dlg.Items[1]->setChecked(true);
    dlg.SpeedButton1->click();
  });
  EXPECT_EQ(xk.xk_dialog("\"甲;乙;丙\",选择"_gbk).Value, "1");

  // Text input: the prompt labels the edit box, Enter confirms the trimmed text.
  WhenShown([](Tdlg_pro& dlg) {
    EXPECT_TRUE(dlg.Pn2->isVisible());
    EXPECT_FALSE(dlg.Pn1->isVisible());
    EXPECT_EQ(dlg.Edit1Label->text(), QStringLiteral("名字"));
    EXPECT_EQ(dlg.Edit1->text(), QStringLiteral("小明"));
    dlg.Edit1->setText(QStringLiteral("  小红 "));
    QTest::keyClick(dlg.Edit1, Qt::Key_Return);
  });
  EXPECT_EQ(xk.xk_dialog("\"名字\",输入,小明"_gbk).Value, "小红"_gbk);

  // A message; the close button cancels; the form is the same one.
  int forms = 0;
  WhenShown([&forms](Tdlg_pro& dlg) {
    for (QObject* f : ApplicationForms()) forms += HasClassName(f, "tdlg_pro") ? 1 : 0;
    EXPECT_TRUE(dlg.Pn3->isVisible());
    EXPECT_EQ(dlg.Pn3Caption->text(), QStringLiteral("你好"));
    EXPECT_EQ(dlg.SpeedButton43->toolTip(), QStringLiteral("关闭"));
    dlg.SpeedButton43->click();
  });
  EXPECT_EQ(xk.xk_dialog("\"你好\",提示"_gbk).Value, "");
  EXPECT_EQ(forms, 1);

  // Confirmed in 提示 mode: the edit box's last text is the answer.
  WhenShown([](Tdlg_pro& dlg) { dlg.SpeedButton1->click(); });
  EXPECT_EQ(xk.xk_dialog("\"你好\",提示"_gbk).Value, "小红"_gbk);
  SetScriptDialogs(nullptr);
}

// The borderless dialog moves with a drag on its caption strip.
TEST(ScriptDialogWindow, DraggingTheCaptionStripMovesTheDialog) {
  Tdlg_pro dlg;
  dlg.show();
  const QPoint before = dlg.pos();
  QTest::mousePress(dlg.PnT, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  QMouseEvent move(QEvent::MouseMove, QPointF(40, 30), dlg.PnT->mapToGlobal(QPointF(40, 30)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(dlg.PnT, &move);
  QTest::mouseRelease(dlg.PnT, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
  EXPECT_EQ(dlg.pos(), before + QPoint(30, 20));
}

}  // namespace
}  // namespace hlxk
