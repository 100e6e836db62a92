#include "foundation/ui/qt_ui_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace hlxk;
using namespace hlxk::platform;

namespace {

std::vector<QString> VisibleButtonTexts(const QMessageBox& box) {
  std::vector<QString> out;
  for (QAbstractButton* b : box.buttons())
    if (!b->isHidden()) out.push_back(b->text());
  return out;
}

QAbstractButton* ButtonWithText(const QMessageBox& box, const char* utf8) {
  for (QAbstractButton* b : box.buttons())
    if (b->text() == QString::fromUtf8(utf8)) return b;
  return nullptr;
}

// Shows the box modally and lets `act` close it from inside the loop.  A box
// that ignores `act` is closed by a watchdog, and the answer is then -1.
int ExecAndAnswer(QMessageBox& box, std::function<void()> act) {
  bool stuck = false;
  QTimer::singleShot(0, &box, act);
  QTimer watchdog;  // ends with this call
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, &box, [&] {
    stuck = true;
    box.done(0);
  });
  watchdog.start(5000);
  box.exec();
  return stuck ? -1 : QtUiServices::MessageBoxResult(box);
}

}  // namespace

TEST(QtMessageBox, ShowsTheChineseButtonsOfEachType) {
  struct Case {
    int type;
    std::vector<const char*> texts;
  } cases[] = {
      {0, {"确定"}}, {1, {"确定", "取消"}}, {3, {"是", "否", "取消"}}, {4, {"是", "否"}}, {9, {"关闭"}},
  };
  for (const Case& c : cases) {
    auto box = QtUiServices::MakeMessageBox("要保存吗？"_gbk, "提示"_gbk, c.type, nullptr);
    EXPECT_EQ(box->windowTitle(), QString::fromUtf8("提示"));
    EXPECT_EQ(box->text(), QString::fromUtf8("要保存吗？"));
    std::vector<QString> want;
    for (const char* t : c.texts) want.push_back(QString::fromUtf8(t));
    auto got = VisibleButtonTexts(*box);
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << c.type;
  }
}

TEST(QtMessageBox, ButtonsAnswerTheirCodes) {
  struct Case {
    int type;
    const char* button;
    int result;
  } cases[] = {{0, "确定", 1}, {1, "取消", 2}, {3, "是", 6}, {3, "否", 7}, {4, "否", 7}, {9, "关闭", 2}};
  for (const Case& c : cases) {
    auto box = QtUiServices::MakeMessageBox("?", "t", c.type, nullptr);
    QAbstractButton* b = ButtonWithText(*box, c.button);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(ExecAndAnswer(*box, [b] { b->click(); }), c.result) << c.type << c.button;
  }
}

TEST(QtMessageBox, EscapeAndClosingGiveCancelForEveryType) {
  for (int type : {0, 1, 3, 4, 9}) {
    auto esc = QtUiServices::MakeMessageBox("?", "t", type, nullptr);
    QMessageBox* e = esc.get();
    EXPECT_EQ(ExecAndAnswer(*e,
                  [e] {
                    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QApplication::sendEvent(e, &key);
                  }),
              kIdCancel)
        << "Esc, type " << type;

    auto closed = QtUiServices::MakeMessageBox("?", "t", type, nullptr);
    QMessageBox* c = closed.get();
    EXPECT_EQ(ExecAndAnswer(*c, [c] { c->close(); }), kIdCancel) << "close, type " << type;
  }
}

TEST(QtFileDialog, FiltersBecomeQtNameFilters) {
  EXPECT_EQ(QtUiServices::ToQtNameFilters(
                "动画文件( *.hl )|*.hl|语音文件|*.wav;*.mp3|所有文件( *.* )|*.*"_gbk),
            (QStringList{QString::fromUtf8("动画文件( *.hl ) (*.hl)"),
                         QString::fromUtf8("语音文件 (*.wav *.mp3)"),
                         QString::fromUtf8("所有文件( *.* ) (*)")}));
  EXPECT_TRUE(QtUiServices::ToQtNameFilters("").isEmpty());
  EXPECT_EQ(QtUiServices::ToQtNameFilters("|*.png|图片"_gbk),
            (QStringList{QStringLiteral("*.png (*.png)"), QString::fromUtf8("图片 (*)")}));
}

TEST(QtUi, StatusHintsGoToTheHandler) {
  QtUiServices ui;
  ui.ShowStatusHint("没有人听"_gbk);  // no handler yet: nothing happens
  QString seen;
  ui.SetStatusHintHandler([&](const QString& s) { seen = s; });
  ui.ShowStatusHint("就绪"_gbk);
  EXPECT_EQ(seen, QString::fromUtf8("就绪"));
}

TEST(QtUi, ProgressCanStartStepAndFinishInAnyOrder) {
  QtUiServices ui;
  ui.ProgressStep(1);
  ui.ProgressFinish();
  ui.ProgressStart("复制"_gbk, 3);
  for (int i = 0; i < 5; ++i) ui.ProgressStep(1);  // beyond the end is held at the end
  ui.ProgressFinish();
  ui.ProgressStart("等待"_gbk, 0);
  ui.ProgressStep(1);
  ui.ProgressFinish();
  ui.PumpEvents();
}
