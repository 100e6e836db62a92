// The tiny yes/no popup that appears 20 pixels above the mouse cursor: a
// question with a tick and a cross button, or a note without buttons.
//
// While it is shown it watches every mouse button of the desktop: a left
// button released or a right button pressed anywhere starts a 200-ms timer
// that closes the popup (answer 2) unless a press on the popup itself came
// in between.  So a left click anywhere but on the two buttons closes it,
// a right click outside closes it too, and a right click on the popup
// leaves it open.  Enter answers 1.
#pragma once

#include <QDialog>

#include "platform/gbk.h"

class QLabel;
class QTimer;
class QToolButton;

namespace hlxk {

class Tdlg_yesno : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_yesno(QWidget* parent = nullptr);
  ~Tdlg_yesno() override;

  // 1 for yes or Enter, 2 for no or any other way of closing.
  int AskAtCursor(const AnsiString& question);
  // The note alone; 1 when closed with Enter, else 2.
  int ShowNoteAtCursor(const AnsiString& note);

  // Lays the popup out for the question (with buttons) or the note and
  // places it at the cursor, without showing it.
  void Prepare(const AnsiString& text, bool withButtons);

  // The mouse watch is on (only while the popup is shown).
  bool Watching() const { return watching_; }
  // A press on the popup was seen since the last release elsewhere.
  bool PressedInside() const { return pressedInside_; }

  QLabel* Label1 = nullptr;
  QToolButton* SB_YES = nullptr;
  QToolButton* SB_No = nullptr;
  QTimer* Timer1 = nullptr;

  // The timer's handler.
  void Timer1Timer();

 public Q_SLOTS:
  void done(int result) override;
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int Run();
  void StartWatch();
  void StopWatch();

  bool pressedInside_ = false;
  bool watching_ = false;
};

// The application's popup (class name "tdlg_yesno"), created on first use.
Tdlg_yesno* YesNoPopupInstance();

}  // namespace hlxk
