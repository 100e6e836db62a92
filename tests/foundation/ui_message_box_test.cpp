/*
 * Shows the message box through its blocking calls and checks its answers, captions and geometry.
 * A modal test arms a polling timer before the call; the timer's action runs inside the box's
 * event loop, presses a key or button, and the effect comes back as the call's return value. Such
 * a test goes on once the action has closed the box. Layout tests build their own box and call
 * PrepareButtons, which lays it out without showing it. The modal tests share the box from
 * MsgBoxInstance, so state like the check box's tick carries over between showings.
 */
#include "foundation/ui/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "foundation/ui/form_lookup.h"
#include "foundation/ui/qt_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Runs the action as soon as the window is shown (inside its modal loop).
void WhenShown(QWidget* window, std::function<void()> action) {
  // The timer has no parent and deletes itself after firing. It has to be started before the
  // blocking call, because the 5 ms polls are served by that call's event loop.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, window, action] {
    if (!window->isVisible()) return;
    // Stopping first makes the action run once, even if it opens a loop of its own or leaves the
    // window visible. deleteLater instead of delete keeps the timer, and the lambda being
    // executed, alive until the action has returned.
    timer->stop();
    timer->deleteLater();
    action();
  });
  timer->start();
}

// The action runs on the application's box while the call shows it.
int WhileShown(std::function<void(Tdlg_msgbox&)> action, std::function<int()> call) {
  // MsgBoxInstance gives a pointer to wait on before the call has shown anything. This works
  // because the call shows that same object; on another window the action would not start.
  Tdlg_msgbox* box = MsgBoxInstance();
  WhenShown(box, [box, action] { action(*box); });
  return call();
}

// The texts keep the order of Buttons(), so one comparison checks the number, the order and the
// letter suffixes of the captions.
QStringList ButtonTexts(const Tdlg_msgbox& box) {
  QStringList out;
  for (QToolButton* b : box.Buttons()) out << b->text();
  return out;
}

// The cast turns a negative index into a huge one, so the bound check rejects that as well. A
// failed ASSERT leaves Click, not the calling test.
void Click(Tdlg_msgbox& box, int index) {
  ASSERT_LT(static_cast<size_t>(index), box.Buttons().size());
  QTest::mouseClick(box.Buttons()[static_cast<size_t>(index)], Qt::LeftButton);
}

// A click closes the box, so each type is shown once per button. Type 3, for example, is shown
// three times and has to answer 6, 7 and 2 in turn.
TEST(MessageBox, ButtonRowsAndClickResultsOfEveryType) {
  struct Case {
    int type;
    QStringList shown;
    // Results belong to the captions, not to the positions: 取消 is third in type 3 and second in
    // type 1 but gives 2 in both, as does 关闭 alone in its row.
    std::vector<int> results;
  } cases[] = {
      {0, {U("确定(O)")}, {1}},
      {1, {U("确定(O)"), U("取消(C)")}, {1, 2}},
      {2, {U("关闭(C)")}, {2}},
      {3, {U("是(Y)"), U("否(N)"), U("取消(C)")}, {6, 7, 2}},
      {4, {U("是(Y)"), U("否(N)")}, {6, 7}},
      {7, {U("关闭(C)")}, {2}},
  };
  for (const Case& c : cases) {
    for (size_t i = 0; i < c.results.size(); ++i) {
      QStringList shown;
      // Capturing the locals by reference works because WhileShown does not return until the box
      // is closed, so they outlive the action.
      const int result = WhileShown(
          [&](Tdlg_msgbox& box) {
            shown = ButtonTexts(box);
            Click(box, static_cast<int>(i));
          },
          [&] { return ShowMsgBox("保存吗？"_gbk, "提示"_gbk, c.type); });
      EXPECT_EQ(shown, c.shown) << "type " << c.type;
      EXPECT_EQ(result, c.results[i]) << "type " << c.type << " button " << i;
    }
  }
}

// Sends one key per showing. For type 3 with O, no caption carries that letter: the box stays
// visible, Esc then closes it, and the call returns 2 instead of the 0 in the table, which is just
// a marker.
TEST(MessageBox, KeysAnswerForTheirButtonsAndOtherKeysDoNothing) {
  struct Case {
    int type;
    Qt::Key key;
    int result;  // 0: the key does nothing, Esc closes afterwards
  } cases[] = {
      {3, Qt::Key_Y, 6}, {3, Qt::Key_N, 7}, {3, Qt::Key_C, 2}, {3, Qt::Key_O, 0},
      {0, Qt::Key_O, 1}, {0, Qt::Key_C, 0}, {1, Qt::Key_C, 2}, {4, Qt::Key_C, 0},
      {2, Qt::Key_C, 2}, {2, Qt::Key_Escape, 2}, {4, Qt::Key_Escape, 2},
      {0, Qt::Key_Space, 0},
      // Enter presses the default button, the first one.
      {4, Qt::Key_Return, 6}, {3, Qt::Key_Enter, 6}, {1, Qt::Key_Return, 1}, {2, Qt::Key_Return, 2},
  };
  for (const Case& c : cases) {
    bool stayedOpen = false;
    const int result = WhileShown(
        [&](Tdlg_msgbox& box) {
          QTest::keyClick(&box, c.key);
          // The result alone cannot tell whether the key under test closed the box, because the
          // Esc sent afterwards also gives 2. This flag separates type 2 closed by C from a C that
          // was ignored.
          stayedOpen = box.isVisible();
          if (stayedOpen) QTest::keyClick(&box, Qt::Key_Escape);
        },
        [&] { return ShowMsgBox("text"_gbk, "caption"_gbk, c.type); });
    if (c.result == 0) {
      EXPECT_TRUE(stayedOpen) << "type " << c.type << " key " << c.key;
      EXPECT_EQ(result, 2);
    } else {
      EXPECT_FALSE(stayedOpen) << "type " << c.type << " key " << c.key;
      EXPECT_EQ(result, c.result) << "type " << c.type << " key " << c.key;
    }
  }
  // Lower-case letters work as well.
  const int yes = WhileShown([](Tdlg_msgbox& box) { QTest::keyClicks(&box, "y"); },
                             [] { return ShowMsgBox("t"_gbk, "c"_gbk, 4); });
  EXPECT_EQ(yes, 6);
}

// Types 4 and 0 are used because none of their buttons answers 2, so a 2 must come from the
// closing itself and not from a button of the row.
TEST(MessageBox, TheCloseButtonAndClosingTheWindowGiveTwo) {
  EXPECT_EQ(WhileShown([](Tdlg_msgbox& box) { QTest::mouseClick(box.SpeedButton43, Qt::LeftButton); },
                       [] { return ShowMsgBox("t"_gbk, "c"_gbk, 4); }),
            2);
  EXPECT_EQ(WhileShown([](Tdlg_msgbox& box) { box.close(); },
                       [] { return ShowMsgBox("t"_gbk, "c"_gbk, 0); }),
            2);
  EXPECT_EQ(MsgBoxInstance()->SpeedButton43->toolTip(), U("关闭"));
  EXPECT_EQ(MsgBoxInstance()->SpeedButton43->size(), QSize(23, 22));
}

// Plain captions answer 1000 plus their position. 取消 is the exception: at position 2 it gives 2
// and not 1002, and it is shown with a (C) that the caption list does not contain.
TEST(MessageBox, ChoiceButtonsAnswerWithTheirIndex) {
  const AnsiString captions = "复制,移动,取消"_gbk;
  const int results[] = {1000, 1001, 2};
  for (int i = 0; i < 3; ++i) {
    QStringList shown;
    const int result = WhileShown(
        [&](Tdlg_msgbox& box) {
          shown = ButtonTexts(box);
          Click(box, i);
        },
        [&] { return ShowMsgBoxChoice("目标已有同名文件"_gbk, "提示"_gbk, captions); });
    EXPECT_EQ(shown, (QStringList{U("复制"), U("移动"), U("取消(C)")}));
    EXPECT_EQ(result, results[i]) << i;
  }
  // C answers for "取消"; the letters of the other buttons do nothing.
  EXPECT_EQ(WhileShown([](Tdlg_msgbox& box) { QTest::keyClick(&box, Qt::Key_C); },
                       [&] { return ShowMsgBoxChoice("t"_gbk, "c"_gbk, captions); }),
            2);
}

// Without captions there would be no button to answer with, so the box adds 关闭(C), which reacts to
// its letter like the same button in type 2.
TEST(MessageBox, AnEmptyCaptionListStillHasAClosingButton) {
  QStringList shown;
  const int result = WhileShown(
      [&](Tdlg_msgbox& box) {
        shown = ButtonTexts(box);
        QTest::keyClick(&box, Qt::Key_C);
      },
      [] { return ShowMsgBoxButtons("t"_gbk, "c"_gbk, ""); });
  EXPECT_EQ(shown, QStringList{U("关闭(C)")});
  EXPECT_EQ(result, 2);
}

// Pins the layout in pixels. Three buttons of 75 with gaps of 20 make a row of 3 * 75 + 2 * 20 =
// 265; in a box 343 wide it starts at (343 - 265) / 2 = 39, and each next button is 95 further
// right.
TEST(MessageBox, ShortTextGivesTheSmallestBoxAndButtonsAreCentred) {
  Tdlg_msgbox box;
  EXPECT_EQ(box.size(), QSize(335, 144)) << "size when created";
  box.PrepareButtons("好"_gbk, "提示"_gbk, "是,否,取消"_gbk);
  EXPECT_EQ(box.size(), QSize(343, 144));
  ASSERT_EQ(box.Buttons().size(), 3u);
  const int lefts[] = {39, 134, 229};  // a row of 265 pixels
  for (int i = 0; i < 3; ++i) {
    QToolButton* b = box.Buttons()[static_cast<size_t>(i)];
    EXPECT_EQ(b->parentWidget(), box.PnB);
    EXPECT_EQ(b->geometry(), QRect(lefts[i], 8, 75, 25)) << i;
    // The tag counts positions for these captions too, although 是, 否 and 取消 answer 6, 7 and 2 in a
    // modal showing. Tag and result are therefore different things.
    EXPECT_EQ(b->property("tag").toInt(), 1000 + i);
  }
  // QRect::right() is the last pixel inside the rectangle, left + width - 1, hence the + 1.
  const int right = box.Buttons()[2]->geometry().right() + 1;
  EXPECT_EQ(right - lefts[0], 265);

  // The width change centres the box horizontally and keeps its top.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(box.x(), screen.x() + (screen.width() - 343) / 2);
  EXPECT_EQ(box.y(), screen.y() + (screen.height() - 144) / 2);

  EXPECT_EQ(box.Lab->pos(), QPoint(24, 56));
  EXPECT_EQ(box.PnT->height(), 41);
  EXPECT_EQ(box.PnB->height(), 47);
  // bottom() is inclusive as well. With a height of 144 the panel's last row is 143 - 5 = 138,
  // which leaves five rows free below it.
  EXPECT_EQ(box.PnB->geometry().bottom(), box.height() - 1 - 5);
  EXPECT_EQ(box.TitleText->text(), U("提示"));
  EXPECT_EQ(box.Lab->text(), U("好"));
}

// A box larger than the minimum follows its label: 24 pixels on either side make the 48, and 112
// is the height around the text. The second PrepareButtons on the same object checks that nothing
// of the large layout remains.
TEST(MessageBox, LongTextsGrowTheBoxAndTheNextShowingReusesIt) {
  Tdlg_msgbox box;
  const AnsiString longLine(120, 'W');
  box.PrepareButtons(longLine + "\r\n" + longLine + "\r\n" + longLine, "c"_gbk, "确定"_gbk);
  EXPECT_EQ(box.width(), box.Lab->width() + 48);
  EXPECT_EQ(box.height(), box.Lab->height() + 112);
  EXPECT_GT(box.width(), 343);
  EXPECT_GT(box.height(), 144);
  // Three lines joined by two CR LF pairs must give two breaks; turning CR and LF into a break
  // each would give four.
  EXPECT_EQ(box.Lab->text().count(QLatin1Char('\n')), 2) << "CR LF shown as line breaks";
  const int firstLeft = (box.width() - 75) / 2;
  EXPECT_EQ(box.Buttons()[0]->x(), firstLeft);

  box.PrepareButtons("x"_gbk, "c"_gbk, "是,否"_gbk);
  EXPECT_EQ(box.size(), QSize(343, 144)) << "shrinks back for a short text";
  EXPECT_EQ(box.Buttons().size(), 2u) << "the buttons of the last showing are gone";
  // Counts the real child widgets, not just the list. No event loop runs between the two calls, so
  // old buttons still waiting for a deferred deletion would be found here.
  EXPECT_EQ(box.PnB->findChildren<QToolButton*>().size(), 2);
}

// A conversion log does not make the box wider than the screen: it waits
// behind "详细信息", which shows it in a scrolled box under the text; a long
// text wraps.  The next showing without details has neither.
TEST(MessageBox, DetailsWaitBehindTheirButtonAndTheBoxFitsTheScreen) {
  // The available geometry leaves out areas such as task bars, so it is the stricter limit for the
  // box.
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  Tdlg_msgbox box;
  AnsiString log;
  for (int i = 0; i < 300; ++i) log += "frame=" + AnsiString(400, 'x') + "\r\n";
  box.PrepareButtons("没有正确生成视频：视频转换程序ffmpeg没能把录下的画面做成视频。"_gbk, "提示"_gbk, "确定"_gbk,
                     log);
  EXPECT_LE(box.width(), room.width());
  EXPECT_LE(box.height(), room.height());
  // The box has not been shown, so isVisible() would be false for every child. isVisibleTo(&box)
  // tells whether the child would appear together with the box.
  EXPECT_TRUE(box.DetailsButton->isVisibleTo(&box));
  EXPECT_EQ(box.DetailsButton->text(), U("详细信息"));
  EXPECT_FALSE(box.Details->isVisibleTo(&box));
  ASSERT_EQ(box.Buttons().size(), 1u);
  // A row button's geometry is relative to PnB. Shifting it by the panel's position brings it into
  // the box's coordinates, where it can be compared with DetailsButton.
  EXPECT_FALSE(box.DetailsButton->geometry().intersects(box.Buttons()[0]->geometry().translated(box.PnB->pos())));
  // Kept to check that a second click on DetailsButton gives back exactly this height.
  const int closedHeight = box.height();

  box.DetailsButton->click();
  EXPECT_TRUE(box.Details->isVisibleTo(&box));
  EXPECT_GT(box.height(), closedHeight);
  EXPECT_LE(box.height(), room.height());
  EXPECT_TRUE(box.Details->geometry().bottom() < box.PnB->y()) << "above the buttons";
  EXPECT_TRUE(box.Details->geometry().top() >= box.Lab->geometry().bottom()) << "under the text";
  // Each of the 300 lines ends in CR LF, the last one too, so 300 breaks mean that the log is
  // complete and no CR was counted separately.
  EXPECT_EQ(box.Details->toPlainText().count(QLatin1Char('\n')), 300);
  box.DetailsButton->click();
  EXPECT_FALSE(box.Details->isVisibleTo(&box));
  EXPECT_EQ(box.height(), closedHeight);

  // The run of 2000 letters has no space, so breaking between words is not enough to fit it.
  // Calling without a log must also hide DetailsButton and empty the text of the last one.
  box.PrepareButtons(AnsiString(60, 'a') + " " + AnsiString(2000, 'b') + " c", "c"_gbk, "确定"_gbk);
  EXPECT_LE(box.width(), room.width()) << "a long text wraps";
  EXPECT_FALSE(box.DetailsButton->isVisibleTo(&box));
  EXPECT_TRUE(box.Details->toPlainText().isEmpty());
}

TEST(MessageBox, AMessageWiderThanTheScreenWrapsSoTheBoxFitsIt) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // An encoder's log line of some thousand pixels.
  AnsiString log;
  // The 150 pieces give one line of 1390 characters without a line break but with spaces to wrap
  // at.
  for (int i = 0; i < 150; ++i) log += "frame=" + std::to_string(i) + " ";
  Tdlg_msgbox box;
  box.PrepareButtons(log, "提示"_gbk, "确定"_gbk);
  EXPECT_TRUE(box.Lab->wordWrap());
  // Checks the position as well as the size, since a box that fits could still be placed partly
  // outside the screen.
  EXPECT_TRUE(screen.contains(box.geometry())) << box.width() << " x " << box.height();
  EXPECT_EQ(box.width(), box.Lab->width() + 48);
  EXPECT_EQ(box.height(), box.Lab->height() + 112);
  EXPECT_GE(box.Lab->height(), 3 * box.Lab->fontMetrics().height()) << "the whole text, wrapped";
  // A short message afterwards is one line again.
  box.PrepareButtons("好"_gbk, "提示"_gbk, "确定"_gbk);
  EXPECT_FALSE(box.Lab->wordWrap());
  EXPECT_EQ(box.size(), QSize(343, 144));
}

// The buttons are drawn as buttons, a frame around the caption, not as
// bare text on the panel until the mouse comes over them.
TEST(MessageBox, ButtonsAreDrawnAsButtons) {
  Tdlg_msgbox box;
  box.PrepareButtons("好"_gbk, "提示"_gbk, "是,否"_gbk);
  box.show();
  // The box is shown without a modal loop, so the test has to wait for the window system before it
  // grabs the buttons.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  const QColor panel = box.PnB->palette().color(QPalette::Window);
  for (QToolButton* b : box.Buttons()) {
    const QImage picture = b->grab().toImage();
    int framed = 0;  // edge pixels that are not the panel's colour
    for (int x = 0; x < picture.width(); ++x)
      for (int y : {0, 1, picture.height() - 2, picture.height() - 1})
        if (QColor(picture.pixel(x, y)) != panel) ++framed;
    // Two rows at the top and two at the bottom are sampled. One row can add at most the picture's
    // width, so a larger count means that at least two rows differ from the panel.
    EXPECT_GT(framed, picture.width()) << b->text().toStdString();
  }
  box.hide();
}

TEST(MessageBox, OpensCentredOnTheWindowThatAsks) {
  QWidget asking;
  asking.setGeometry(20, 30, 400, 300);
  asking.show();
  asking.activateWindow();
  // The asking window must be active before PrepareButtons, which chooses the position; the box
  // itself is not shown here.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&asking));
  Tdlg_msgbox box;
  box.PrepareButtons("好"_gbk, "提示"_gbk, "确定"_gbk);
  // Halving odd and even sizes can move a centre by a pixel, so a total distance of 2 across both
  // axes is allowed.
  EXPECT_LE((box.frameGeometry().center() - asking.frameGeometry().center()).manhattanLength(), 2);
}

TEST(MessageBox, ForAllShowsTheCheckBoxAndKeepsItsTick) {
  Tdlg_msgbox* box = MsgBoxInstance();
  // The box is shared and keeps its tick between showings, so the test sets a known start;
  // otherwise the click below could clear the tick instead of setting it.
  box->CB->setChecked(false);
  bool shownDuring = false;
  WhenShown(box, [&] {
    shownDuring = box->CB->isVisible();
    QTest::mouseClick(box->CB, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_Y);
  });
  MsgBoxForAllResult r = ShowMsgBoxForAll("覆盖吗？"_gbk, "提示"_gbk, "是,否"_gbk);
  EXPECT_TRUE(shownDuring);
  EXPECT_EQ(r.result, 6);
  EXPECT_EQ(r.ticked, 1);
  // Asked relative to PnT, because isVisible() would be false anyway once the box is closed.
  EXPECT_FALSE(box->CB->isVisibleTo(box->PnT)) << "closing hides the check box";
  EXPECT_EQ(box->CB->text(), U("全部同样选择"));

  // The next showing keeps the tick.
  WhenShown(box, [&] { QTest::keyClick(box, Qt::Key_N); });
  // The check box is not clicked this time, so a ticked of 1 comes from the showing before,
  // whatever button answers.
  r = ShowMsgBoxForAll("覆盖吗？"_gbk, "提示"_gbk, "是,否"_gbk);
  EXPECT_EQ(r.result, 7);
  EXPECT_EQ(r.ticked, 1);

  // An ordinary showing never shows it.
  bool shownPlain = true;
  // shownPlain starts as true, so the check below also fails if the action did not run.
  WhileShown(
      [&](Tdlg_msgbox& b) {
        shownPlain = b.CB->isVisible();
        QTest::keyClick(&b, Qt::Key_Escape);
      },
      [] { return ShowMsgBox("t"_gbk, "c"_gbk, 0); });
  EXPECT_FALSE(shownPlain);
}

TEST(MessageBox, IsCreatedOnceAndColouredAtCreation) {
  Tdlg_msgbox* box = MsgBoxInstance();
  EXPECT_TRUE(IsFormCreated("tdlg_msgbox"));
  EXPECT_EQ(MsgBoxInstance(), box);
  EXPECT_TRUE(box->windowFlags() & Qt::FramelessWindowHint);

  Tdlg_msgbox fresh;
  // The colour has red in its lowest byte: 0x00332211 is red 0x11, green 0x22 and blue 0x33, the
  // reverse of QColor's argument order in the expectation.
  fresh.ApplyColor(0x00332211);
  for (QWidget* w : {static_cast<QWidget*>(&fresh), fresh.PnT, fresh.PnClose, fresh.PnB})
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0x11, 0x22, 0x33)) << w->objectName().toStdString();
  EXPECT_EQ(fresh.Lab->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_EQ(fresh.Lab->font().pixelSize(), 16);
  EXPECT_TRUE(fresh.TitleText->font().bold());
}

// The shared box is busy with the outer question, so the inner call has to use a second one. The
// inner answer N gives 7 and the outer Y gives 6, which shows that the two results do not mix.
TEST(MessageBox, AQuestionAskedWhileTheBoxIsOpenGetsItsOwnBox) {
  Tdlg_msgbox* box = MsgBoxInstance();
  int inner = 0;
  WhenShown(box, [&] {
    // A second question from inside the first one (a timer, a nested call).
    QTimer::singleShot(0, [] {
      // The second box is not handed out, so it is searched among the top-level windows. The zero
      // timer is queued before the inner call and fires in that call's loop, when the box is
      // already visible.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* other = qobject_cast<Tdlg_msgbox*>(w); other && other != MsgBoxInstance() && other->isVisible())
          QTest::keyClick(other, Qt::Key_N);
    });
    inner = ShowMsgBox("inner"_gbk, "c"_gbk, 4);
    // Reached after the inner call has returned, so the key goes to the outer box, which is still
    // open.
    QTest::keyClick(box, Qt::Key_Y);
  });
  const int outer = ShowMsgBox("outer"_gbk, "c"_gbk, 4);
  EXPECT_EQ(inner, 7);
  EXPECT_EQ(outer, 6);
}

TEST(MessageBox, DraggingTheTitleMovesTheWindow) {
  Tdlg_msgbox box;
  box.PrepareButtons("t"_gbk, "c"_gbk, "确定"_gbk);
  box.show();
  const QPoint before = box.pos();
  // The press at (100, 20) is the grip point. Moving to (130, 45) differs from it by (30, 25), and
  // the window must move by the same amount.
  QTest::mousePress(box.PnT, Qt::LeftButton, {}, QPoint(100, 20));
  QTest::mouseMove(box.PnT, QPoint(130, 45));  // with the button held
  EXPECT_EQ(box.pos(), before + QPoint(30, 25));
  // Taken as a move, this point would shift the window by (30 - 100, 20 - 20) = (-70, 0); the
  // position must stay as it is.
  QTest::mouseRelease(box.PnT, Qt::LeftButton, {}, QPoint(30, 20));
  EXPECT_EQ(box.pos(), before + QPoint(30, 25)) << "the release ends the drag";
  box.hide();
}

// WhileShown waits for the box from MsgBoxInstance, so the answer can arrive only if the service
// shows that very box. The details must be in place and their button visible while it is open.
TEST(MessageBox, TheUiServicesShowDetailsInTheProgramsOwnBox) {
  platform::QtUiServices ui;
  QString details;
  bool button = false;
  const int result = WhileShown(
      [&](Tdlg_msgbox& box) {
        details = box.Details->toPlainText();
        button = box.DetailsButton->isVisible();
        Click(box, 0);
      },
      [&] { return ui.ShowMessageWithDetails("没有正确生成"_gbk, "log line"_gbk, "提示"_gbk, platform::kMsgOk); });
  EXPECT_EQ(result, platform::kIdOk);
  EXPECT_EQ(details, U("log line"));
  EXPECT_TRUE(button);
}

// Checks that the platform constants map to the box's own types and results: kMsgYesNoCancel gives
// the three captions of type 3, and N comes back as kIdNo.
TEST(MessageBox, TheUiServicesShowTheProgramsOwnBox) {
  platform::QtUiServices ui;
  QString title;
  QStringList shown;
  const int result = WhileShown(
      [&](Tdlg_msgbox& box) {
        title = box.TitleText->text();
        shown = ButtonTexts(box);
        QTest::keyClick(&box, Qt::Key_N);
      },
      [&] { return ui.ShowMessage("保存吗？"_gbk, "告知"_gbk, platform::kMsgYesNoCancel); });
  EXPECT_EQ(result, platform::kIdNo);
  EXPECT_EQ(title, U("告知"));
  EXPECT_EQ(shown, (QStringList{U("是(Y)"), U("否(N)"), U("取消(C)")}));
}

}  // namespace
}  // namespace hlxk
