// The two windows a playing tutorial shows a step's material in, both
// always on top, made at their first use and kept:
//  * Tdlg_show_txt, the step text window: a rich-text memo in a 24-pixel
//    font; the player sets its text, colours its lines and clears it;
//  * Tdlg_show_Img, the step picture window: element blocks drawn as a page
//    on a white picture, and the button "打 开 示 例" that opens the step's
//    example document and plays it.
// Esc closes either.
#pragma once

#include <QWidget>
#include <memory>

#include "platform/gbk.h"

class QTextEdit;
class QToolButton;

namespace hlxk {

class TMainDisplay;
class TOpenDocument;
class TP;
class TWorkFolders;
namespace platform {
class TBitmap;
}

class Tdlg_show_txt : public QWidget {
 public:
  explicit Tdlg_show_txt(QWidget* parent = nullptr);
  // The text (CR LF breaks) shown, scrolled to its end.
  void SetStepText(const AnsiString& text);
  AnsiString StepText() const;
  void SetFontSize(int size);
  // Lines first … last (1-based) red, the others black, line `show` in
  // view; first 0: all black.
  void ColourLines(int first, int last, int show);
  // Emptied and black again.
  void Clear();
  QTextEdit* Memo() const { return memo_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QTextEdit* memo_ = nullptr;
};

class Tdlg_show_Img : public QWidget {
 public:
  Tdlg_show_Img(TOpenDocument& document, TMainDisplay& display, const TWorkFolders& folders,
                QWidget* parent = nullptr);
  ~Tdlg_show_Img() override;
  // The page emptied, the element blocks (CR LF breaks) put into it and
  // drawn on white.
  void ShowPageText(const AnsiString& text);
  // The example document's text; the button shows when it is not blank.
  void SetExample(const AnsiString& text);
  // The page emptied, the picture white.
  void ClearPage();
  // "打 开 示 例": after the save question the example opens as an untitled
  // document and plays in a loop from its first page; the window closes.
  // False when cancelled or the example could not be opened.
  bool OpenExample();
  QToolButton* SBOpen() const { return open_; }
  const AnsiString& ExampleText() const { return example_; }
  const platform::TBitmap& Picture() const { return *picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Render();
  TOpenDocument& document_;
  TMainDisplay& display_;
  const TWorkFolders& folders_;
  std::unique_ptr<TP> page_;
  std::unique_ptr<platform::TBitmap> picture_;
  AnsiString example_;
  QToolButton* open_ = nullptr;
};

}  // namespace hlxk
