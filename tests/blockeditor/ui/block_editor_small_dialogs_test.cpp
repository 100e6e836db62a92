// The split dialog's answers and the timed-subtitle dialog.
#include "blockeditor/ui/block_editor_small_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "blockeditor/timed_subtitle_value.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Runs `act` on the dialog once it shows.
void WhenShown(QDialog& dialog, std::function<void()> act) {
  // This must be called before the blocking call that opens the dialog: the zero timer fires only
  // once that call's event loop runs. The action is copied into the timer's lambda because this
  // function has returned by then. A dialog that is not visible is ended with 0.
  QTimer::singleShot(0, &dialog, [&dialog, act] {
    if (dialog.isVisible()) act();
    else dialog.done(0);
  });
}

// The caption must match exactly, including the two blanks inside captions such as "分  段"; without
// a match the result is null.
QPushButton* Button(QWidget& w, const QString& text) {
  for (auto* b : w.findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

TEST(SplitPageDialogTest, OnlyItsButtonsAnswerAndItsBodyDragsIt) {
  Tdlg_split_page& dialog = SplitPageDialog();
  EXPECT_EQ(&dialog, &SplitPageDialog()) << "made once and kept";
  EXPECT_EQ(dialog.size(), QSize(233, 314));
  const std::pair<const char*, int> answers[] = {
      {"分  段", platform::kIdNo}, {"分  页", platform::kIdYes}, {"取  消", platform::kIdCancel}};
  for (const auto& [caption, answer] : answers) {
    SCOPED_TRACE(caption);
    // The init-capture is needed because a structured binding cannot be captured by its plain name
    // before C++20.
    WhenShown(dialog, [&dialog, caption = caption] { Button(dialog, QString::fromUtf8(caption))->click(); });
    EXPECT_EQ(AskSplitPage(), answer);
  }
  // A press and a move on the body move the window and end nothing; Esc
  // then cancels.
  bool stillOpen = false;
  QPoint moved;
  WhenShown(dialog, [&] {
    const QPoint start = dialog.pos();
    const QPointF inside(5, 5);
    // The press at (5,5) sets the grip and the move goes to (25,45), so the window has to shift by
    // (20,40). The button is passed as held during the move, as in a real drag.
    QMouseEvent press(QEvent::MouseButtonPress, inside, dialog.mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&dialog, &press);
    const QPointF away(25, 45);
    QMouseEvent move(QEvent::MouseMove, away, dialog.mapToGlobal(away), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&dialog, &move);
    // Visibility and position are read while the dialog is still open and checked after
    // AskSplitPage returns.
    stillOpen = dialog.isVisible();
    moved = dialog.pos() - start;
    dialog.reject();
  });
  EXPECT_EQ(AskSplitPage(), platform::kIdCancel);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(moved, QPoint(20, 40));
}

TEST(TimedSubtitlesTest, ValueBytesStandForBlanksColonsAndLineBreaks) {
  // Byte 06 stands for a colon, 07 for a blank and 08 for a line break. The literals are split
  // because a hex escape would otherwise swallow the digits after it, as in "\x06" "05".
  const AnsiString value = "0\x06" "05\x07" "你好\x08" "0\x06" "10\x07" "再见\x07" "了\x08" "1\x06" "00\x07" "完"_gbk;
  const TStringList lines = DecodeTimedSubtitles(value);
  ASSERT_EQ(lines.Count(), 3);
  EXPECT_EQ(lines[0], "0:05 你好"_gbk);
  EXPECT_EQ(lines[1], "0:10 再见 了"_gbk);
  EXPECT_EQ(lines[2], "1:00 完"_gbk);
  EXPECT_EQ(EncodeTimedSubtitles(lines), value);
  // Empty lines are kept, blanks round a line trimmed.
  EXPECT_EQ(DecodeTimedSubtitles("\x07" "a\x07\x08\x08" "b").Count(), 3);
  // The text decodes to " a ", an empty line and "b": three lines, with the first trimmed to "a".
  EXPECT_EQ(DecodeTimedSubtitles("\x07" "a\x07\x08\x08" "b")[0], "a");
}

class WordMemoTest : public ::testing::Test {
 protected:
  Tdlg_word_memo& dialog = WordMemoDialog();
  // Relies on the OK button being the first in the button box.
  QAbstractButton* Ok() { return dialog.findChild<QDialogButtonBox*>()->buttons().at(0); }
};

TEST_F(WordMemoTest, ThreeLinesShowAsThreeAndComeBackUnchanged) {
  EXPECT_EQ(dialog.windowTitle(), Q("字幕编辑"_gbk));
  const AnsiString value = "0\x06" "05\x07" "你好\x08" "0\x06" "10\x07" "再见\x08" "1\x06" "00\x07" "完"_gbk;
  QString shown;
  WhenShown(dialog, [&] {
    // The text is copied before OK is clicked, so it shows what the user sees, colons and blanks
    // instead of the stored bytes.
    shown = dialog.Memo1->toPlainText();
    Ok()->click();
  });
  EXPECT_EQ(EditTimedSubtitles(value), value);
  EXPECT_EQ(shown, Q("0:05 你好\n0:10 再见\n1:00 完"_gbk));
}

TEST_F(WordMemoTest, PlusAddsALineEachPressAndCancelGivesNothing) {
  WhenShown(dialog, [&] {
    // Each press appends a "0:30 文字" line, so two presses give two equal lines after the original.
    dialog.SpeedButton1->click();
    dialog.SpeedButton1->click();
    Ok()->click();
  });
  EXPECT_EQ(EditTimedSubtitles("0\x06" "01\x07" "a"),
            "0\x06" "01\x07" "a\x08" "0\x06" "30\x07" "文字\x08" "0\x06" "30\x07" "文字"_gbk);
  EXPECT_EQ(dialog.SpeedButton1->toolTip(), Q("添加一行"_gbk));
  WhenShown(dialog, [&] {
    // The memo is changed before the cancel to show that the edit is dropped. The result is no
    // value at all, which a caller can tell apart from an emptied text.
    dialog.Memo1->setPlainText("changed");
    dialog.reject();
  });
  EXPECT_FALSE(EditTimedSubtitles("0\x06" "01\x07" "a").has_value());
}

}  // namespace
}  // namespace hlxk
