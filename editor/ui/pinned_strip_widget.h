// The pinned strip Pn_Hang at the right edge of the drawing area and its
// button SB_Hang "挂起" on the drawing tool bar: the button pins the
// selection; moving the mouse over it slides the strip in with the
// thumbnails (the newest at the top, 10 pixels apart); a left click on one
// takes that element back into the hand; the strip closes 11 ticks of
// Timer_Hang (30 ms) after the pointer left it and the button.
#pragma once

#include <QWidget>
#include <vector>

class QLabel;
class QMenu;
class QScrollArea;
class QTimer;
class QToolBar;
class QToolButton;

namespace hlxk {

class TForm1;

class TPinnedStrip : public QWidget {
  Q_OBJECT
 public:
  TPinnedStrip(TForm1& form, QScrollArea* paperArea, QWidget* parent);
  // ShowPinnedStrip: nothing while it shows; the thumbnails are loaded again
  // when they were marked stale; without any it stays hidden.
  void ShowStrip();
  // The strip is to be rebuilt at its next showing (its width 119).
  void MarkStale();
  // Every thumbnail moves down by the pixels (up when negative); false when
  // that would move the last one past the top or the first below it.
  bool Scroll(int pixels);
  // Timer_Hang's tick: pointerInside tells whether the pointer is over the
  // strip or the button.
  void HangTick(bool pointerInside);
  const std::vector<QLabel*>& Thumbs() const { return thumbs_; }
  QToolButton* SB_Hang = nullptr;
  QTimer* Timer_Hang = nullptr;
  QMenu* HangMenu = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool LoadThumbs();
  TForm1& form_;
  QScrollArea* paperArea_;
  std::vector<QLabel*> thumbs_;
  int closeCount_ = 0;
};

// The strip on the window and its button on the tool bar.
TPinnedStrip* InstallPinnedStrip(TForm1& form, QScrollArea* paperArea, QToolBar* toolBar, QWidget* window);

}  // namespace hlxk
