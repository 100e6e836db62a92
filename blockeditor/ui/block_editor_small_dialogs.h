// The block editor's two small modal dialogs, each made on first use and
// kept: Tdlg_split_page asks how a program file added to the open program
// is separated from it ("分  段" No, "分  页" Yes, "取  消" Cancel; a press
// on its body drags it), and Tdlg_word_memo ("字幕编辑") edits timed
// subtitles, one "分:秒 文字" line a subtitle.
#pragma once

#include <QDialog>
#include <optional>

#include "platform/gbk.h"

class QPlainTextEdit;
class QToolButton;

namespace hlxk {

class Tdlg_split_page : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_split_page(QWidget* parent = nullptr);
  // Esc and a close: Cancel (2).
  void reject() override;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  QPoint from_;
};

class Tdlg_word_memo : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_word_memo(QWidget* parent = nullptr);
  // "+": one more line "0:30 文字".
  void SpeedButton1Click();

  QPlainTextEdit* Memo1 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
};

Tdlg_split_page& SplitPageDialog();
Tdlg_word_memo& WordMemoDialog();

// The split dialog shown modally, centred: No (7), Yes (6) or Cancel (2).
int AskSplitPage();
// EditTimedSubtitles: the value's subtitles in Tdlg_word_memo; the edited
// value after OK, nothing after any other answer.
std::optional<AnsiString> EditTimedSubtitles(const AnsiString& value);

}  // namespace hlxk
