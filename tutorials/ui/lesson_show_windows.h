// Tdlg_show_txt: the window in which the tutorial player shows a step's
// text — a borderless rich-text memo in 24-pixel letters, always on top.
// Its menu copies, sizes the letters and the window, and hands the whole
// text to the C-like program editor (Space does the same, Esc closes;
// the wheel with Ctrl or Shift sizes the window).
#pragma once

#include <QDialog>

#include "platform/gbk.h"

class QTextEdit;

namespace hlxk {

class Tdlg_show_txt : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_show_txt(QWidget* parent = nullptr);

  // The step's text shown, the window raised and scrolled to the end.
  void ShowStepText(const AnsiString& text);
  // The text emptied and its colour black again; closed.
  void CloseAndClear();
  void SetTextColour(const QColor& colour);
  void SetFontPixels(int pixels);
  int FontPixels() const { return fontPixels_; }
  void GrowWindow();
  void ShrinkWindow();
  // "复制到程序编辑框": the C-like editor takes the whole text.
  bool CopyToProgramEditor();

  QTextEdit* Memo = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int fontPixels_ = 24;
};

// The one text window, made at its first use.
Tdlg_show_txt& TutorialTextWindow();
// Closes and clears it when it was made and shows; true when it showed.
bool CloseTutorialTextWindow();

}  // namespace hlxk
