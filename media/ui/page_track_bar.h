// PnP: the narrow strip beside the page list that maps its track (180
// pixels, media/page_track.h) to the whole document.  Pointing tells the
// page and its time in the strip's hint, a click or a drag of the red knob
// goes to that page, "第一页" / "最后一页" go to the ends, "到第几秒" and
// "到第几页" ask a number.  It shows while the mouse is over the page list
// and hides again (Timer_PnP, 2 s) once the mouse is over neither.
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/gbk.h"

class QToolButton;

namespace hlxk {

class TDocument;
class TMainDisplay;
class TOpenDocument;

class TPageTrackBar : public QWidget {
 public:
  // Placed on the page list's right edge, in the page list's parent.
  TPageTrackBar(TOpenDocument& document, TMainDisplay& display, QWidget* pageList);

  // The knob at the current page.
  void PlaceTrackKnob();
  void GoToTrackY(int y);
  void ShowTrackHint(int y);
  // Shows the strip (and starts the timer that hides it).
  void Reveal();
  // Timer_PnP's tick: the strip hides (and the timer stops) once the mouse
  // is over neither the page list nor the strip.
  void HideWhenLeft();

  QToolButton* SpeedButton44 = nullptr;  // "第一页"
  QToolButton* SpeedButton45 = nullptr;  // "最后一页"
  QToolButton* SB_Go = nullptr;          // "到第几秒"
  QToolButton* SB_Go1 = nullptr;         // "到第几页"
  QWidget* Image1 = nullptr;             // the track
  QWidget* PnPB = nullptr;               // the knob
  QTimer Timer_PnP;
  // The number dialog (the main window's; tests answer themselves).
  std::function<bool(const AnsiString& caption, int& value)> AskNumber;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void Place();
  TOpenDocument& document_;
  TMainDisplay& display_;
  QWidget* pageList_;
  bool dragging_ = false;
};

}  // namespace hlxk
