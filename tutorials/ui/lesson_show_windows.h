// Tdlg_show_txt: the window in which the tutorial player shows a step's
// text — a borderless rich-text memo in 24-pixel letters, always on top.
// Its menu copies, sizes the letters and the window, and hands the whole
// text to the C-like program editor (Space does the same, Esc closes;
// the wheel with Ctrl or Shift sizes the window).
//
// Tdlg_show_Img: the window in which the player draws a step's page text
// (its elements painted on white, zoomed by the wheel about the mouse and
// dragged by the mouse) and offers a step's example document ("打 开 示 例":
// opened untitled in the main window and played in a loop from the first
// page).
#pragma once

#include <QDialog>
#include <QImage>
#include <memory>

#include "platform/gbk.h"

class QPushButton;
class QTextEdit;

namespace hlxk {

class TMainDisplay;
class TOpenDocument;
class TP;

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
  // The text shown.
  AnsiString StepText() const;
  // Every line black, then lines first … last (from 1) red and line `show`
  // scrolled into view; first 0 leaves them all black.
  void ColourLines(int first, int last, int show);

  QTextEdit* Memo = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int fontPixels_ = 24;
};

class Tdlg_show_Img : public QDialog {
  Q_OBJECT

 public:
  Tdlg_show_Img(TOpenDocument& document, TMainDisplay& display, const AnsiString& tempFolder,
                QWidget* parent = nullptr);
  ~Tdlg_show_Img() override;

  // Step field Imgtxt: the page emptied, the text (bytes 7 and 8 back to CR
  // and LF) read into it, painted and shown.
  void ShowPageText(std::string_view text);
  // Step field Filetxt: the example document's text; "打 开 示 例" shows for
  // one that is not blank.
  void SetExample(std::string_view text);
  // The page emptied and the picture white.
  void ClearPage();
  // "打 开 示 例"; false when the save question was cancelled.
  bool OpenExample();
  // A wheel notch at the point (window pixels): down 0.9, up 1.1.
  void ZoomAt(QPoint point, bool up);
  void GrowWindow();
  void ShrinkWindow();

  TP& Page() { return *page_; }
  const QImage& Picture() const { return picture_; }
  QPushButton* SBOpen = nullptr;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Repaint();
  TOpenDocument& document_;
  TMainDisplay& display_;
  AnsiString temp_;
  std::unique_ptr<TP> page_;
  QImage picture_;
  AnsiString example_;
  bool pressed_ = false;
  QPoint last_;
};

// The one text window, made at its first use.
Tdlg_show_txt& TutorialTextWindow();
// Closes and clears it when it was made and shows; true when it showed.
bool CloseTutorialTextWindow();
// Whether it has been made.
bool TutorialTextWindowMade();

}  // namespace hlxk
