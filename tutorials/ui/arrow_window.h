// The pointing arrow Tdlg_teacher_arrow: a borderless red arrow, 40 x 40,
// floating over every window with its tip on the spot the learner must
// click.  It nudges back and forth (Timer1, 500 ms) for about ten seconds
// and then goes; it glides between two points (Timer_Move, 200 ms, five
// steps); after its first second (Timer2) it stays on top only when its
// target window does.  It follows the window its tip points into when that
// window moves, and the control under its tip when the window's layout
// moves it (a footer that grows a hint).  Any mouse press on it closes it.
//
// TArrowStepPointer is the tutorials' TStepPointer over it: it reads a step
// result text (tutorials/step_target_paths.h) as the tutor window hands it
// on (Tdlg_teacher.ApplyStepResult), including the simulated rubber-band
// selection on the paper.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/gbk.h"
#include "platform/points.h"
#include "tutorials/step_targets.h"

class QMenu;
class QTimer;

namespace hlxk {

class TStepTargetHost;

class Tdlg_teacher_arrow : public QWidget {
  Q_OBJECT
 public:
  explicit Tdlg_teacher_arrow(QWidget* parent = nullptr);

  // Points the tip at a screen point: direction chosen, on top, nudging.
  void PointAt(int x, int y);
  // Glides the tip from one screen point to the other, then nudges.
  void GlideFromTo(int x1, int y1, int x2, int y2);
  // Puts the tip at (x, y); unless keepDirection the direction is chosen
  // by the screen half (direction 0 closes a showing arrow).
  void PlaceTip(int x, int y, bool keepDirection);
  // Stops the timers and hides the arrow.
  void CloseArrow();

  int Direction() const { return direction_; }
  void SetDirection(int direction) { direction_ = direction; }
  TPoint Tip() const { return tip_; }
  QPoint Home() const { return home_; }
  bool KeepsOnTop() const { return stayOnTop_; }
  void SetStayOnTop(bool on) { stayOnTop_ = on; }
  // The screen the direction is chosen on (tests set one; empty: the
  // primary screen's size).
  QSize screenSize;

  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;
  QTimer* Timer_Move = nullptr;

  // The ticks, as the timers run them.
  void Timer1Timer();
  void Timer2Timer();
  void Timer_MoveTimer();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetOnTop(bool on);
  void Follow(const QPoint& tip);
  void StopFollowing();
  void Shift(const QPoint& delta);
  QSize ScreenSize() const;

  int direction_ = 2;
  TPoint tip_;
  QPoint home_;
  int nudges_ = 0;
  bool out_ = false;  // Timer1's tag: the "out" phase comes next
  TPoint glideStep_;
  int glideTicks_ = 0;  // Timer_Move's tag
  bool stayOnTop_ = false;
  QPointer<QWidget> followed_;
  QPoint followedAt_;
  QPointer<QWidget> control_;  // the control under the tip, in followed_
  QPoint controlAt_;           // its top left on the screen
  QMenu* menu_ = nullptr;
};


class TArrowStepPointer : public TStepPointer {
 public:
  TArrowStepPointer(TStepTargetHost& host, TStepTargets& targets) : host_(host), targets_(targets) {}
  ~TArrowStepPointer() override;

  void ApplyStepResult(const AnsiString& result) override;
  void HidePointer() override;

  // The arrow, made at its first use and kept.
  Tdlg_teacher_arrow& Arrow();
  // Pause before each rubber-band step after the first (tests set 0).
  int rubberBandPauseMs = 100;

 private:
  void RubberBand(int x1, int y1, int x2, int y2);

  TStepTargetHost& host_;
  TStepTargets& targets_;
  QPointer<Tdlg_teacher_arrow> arrow_;
};

}  // namespace hlxk
