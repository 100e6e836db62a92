/*
 * Shows a red arrow window whose tip marks a screen point, and turns step result texts into its
 * movements. TArrowStepPointer parses a text and calls PointAt, GlideFromTo or its own RubberBand.
 * Placing the tip settles direction, position and mask; the timers then move the window around
 * home_, its resting place, until CloseArrow stops them and hides it. Follow puts event filters on
 * the window and control under the tip, and Shift adds their movement to home_, tip_ and the
 * window alike. Code that places the tip must renew home_ before Timer1 ticks, or the nudging
 * jumps back to the old spot.
 */
#include "tutorials/ui/arrow_window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QScreen>
#include <QTimer>

#include "editor/step_target_host.h"
#include "foundation/file_helpers.h"
#include "tutorials/step_target_paths.h"
#include "tutorials/tutorial_capture.h"

namespace hlxk {

namespace {

// The mask and the painting share this outline, so the shown and the clickable part agree.
QPolygon ArrowShape(int direction) {
  QPolygon shape;
  for (const TPoint& p : ArrowPolygon(direction)) shape << QPoint(p.x, p.y);
  return shape;
}

}  // namespace

Tdlg_teacher_arrow::Tdlg_teacher_arrow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
  setObjectName(QStringLiteral("Tdlg_teacher_arrow"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(kArrowSize, kArrowSize);
  // Black is the transparent colour: only the arrow itself is the window.
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(500);
  connect(Timer1, &QTimer::timeout, this, &Tdlg_teacher_arrow::Timer1Timer);
  Timer2 = new QTimer(this);
  Timer2->setObjectName(QStringLiteral("Timer2"));
  Timer2->setInterval(1000);
  Timer2->setSingleShot(true);
  connect(Timer2, &QTimer::timeout, this, &Tdlg_teacher_arrow::Timer2Timer);
  Timer_Move = new QTimer(this);
  Timer_Move->setObjectName(QStringLiteral("Timer_Move"));
  Timer_Move->setInterval(200);
  // Each glide step starts the next one itself, so a slow frame capture delays the following step
  // instead of overlapping it.
  Timer_Move->setSingleShot(true);
  connect(Timer_Move, &QTimer::timeout, this, &Tdlg_teacher_arrow::Timer_MoveTimer);
  menu_ = new QMenu(this);
  menu_->setObjectName(QStringLiteral("ArrowMenu"));
  menu_->addAction(QString::fromUtf8("关闭"), this, [this] { CloseArrow(); });
  setContextMenuPolicy(Qt::DefaultContextMenu);
}

QSize Tdlg_teacher_arrow::ScreenSize() const {
  if (screenSize.isValid()) return screenSize;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry().size() : QSize(1366, 768);
}

void Tdlg_teacher_arrow::PlaceTip(int x, int y, bool keepDirection) {
  if (!keepDirection) {
    const QSize s = ScreenSize();
    direction_ = ArrowDirectionFor(x, y, s.width(), s.height());
  }
  // Direction 0 stands for no arrow at this point; tip_ then keeps its last value.
  if (direction_ == 0) {
    if (isVisible()) CloseArrow();
    return;
  }
  tip_ = {x, y};
  const TPoint corner = ArrowWindowFor(direction_, x, y);
  move(corner.x, corner.y);
  setMask(QRegion(ArrowShape(direction_)));
  update();
}

void Tdlg_teacher_arrow::SetOnTop(bool on) {
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on) return;
  const bool shown = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, on);
  if (shown) show();  // a changed flag hides the window
}

void Tdlg_teacher_arrow::PointAt(int x, int y) {
  // A glide still under way would otherwise carry the tip off the new point.
  Timer_Move->stop();
  PlaceTip(x, y, false);
  if (direction_ == 0) return;
  SetOnTop(true);
  home_ = pos();
  nudges_ = 0;
  out_ = true;
  Timer1->start();
  show();
  raise();
  repaint();
  Timer2->start();
  Follow(QPoint(x, y));
}

void Tdlg_teacher_arrow::GlideFromTo(int x1, int y1, int x2, int y2) {
  Timer1->stop();
  glideStep_ = GlideStep(x1, y1, x2, y2);
  PlaceTip(x1, y1, true);
  SetOnTop(true);
  home_ = pos();
  show();
  raise();
  CaptureTutorialFrame(false);
  glideTicks_ = 0;
  Timer_Move->start();
  // The end point decides what is followed. If that window moves during the glide, Shift corrects
  // tip_ and the remaining steps go on from there.
  Follow(QPoint(x2, y2));
}

void Tdlg_teacher_arrow::Timer_MoveTimer() {
  PlaceTip(tip_.x + glideStep_.x, tip_.y + glideStep_.y, true);
  ++glideTicks_;
  CaptureTutorialFrame(false);
  // With the frame taken at the start, the five moves make six captured frames per glide.
  if (glideTicks_ >= 5) {
    home_ = pos();
    nudges_ = 0;
    out_ = true;
    Timer1->start();
  } else {
    Timer_Move->start();
  }
}

// Both positions are counted from home_, so nothing drifts. Odd ticks go out and even ones return;
// the 20th rests at home and the 21st, after 10.5 seconds, closes the arrow.
void Tdlg_teacher_arrow::Timer1Timer() {
  if (++nudges_ > 20) {
    CloseArrow();
    return;
  }
  if (out_) {
    const TPoint d = ArrowNudge(direction_);
    move(home_ + QPoint(d.x, d.y));
  } else {
    move(home_);
  }
  out_ = !out_;
}

void Tdlg_teacher_arrow::Timer2Timer() {
  if (!stayOnTop_) SetOnTop(false);
}

void Tdlg_teacher_arrow::CloseArrow() {
  Timer1->stop();
  Timer2->stop();
  Timer_Move->stop();
  StopFollowing();
  hide();
}

void Tdlg_teacher_arrow::StopFollowing() {
  if (followed_) followed_->removeEventFilter(this);
  if (control_) control_->removeEventFilter(this);
  followed_ = nullptr;
  control_ = nullptr;
}

void Tdlg_teacher_arrow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  p.setPen(Qt::red);
  p.setBrush(Qt::red);
  p.drawPolygon(ArrowShape(direction_));
}

void Tdlg_teacher_arrow::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    menu_->exec(event->globalPosition().toPoint());
    return;
  }
  CloseArrow();
}

// The window the tip points into (the smallest shown one holding the
// point): when it moves, the arrow moves with it.
void Tdlg_teacher_arrow::Follow(const QPoint& tip) {
  // The old filters go first, since the pointers to their widgets are about to be overwritten.
  StopFollowing();
  QWidget* best = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == this || !w->isVisible() || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup) continue;
    if (!w->frameGeometry().contains(tip)) continue;
    const auto area = [](const QWidget* v) { return qint64(v->width()) * v->height(); };
    // Area decides, not stacking order: a 400 x 300 dialog (120000) wins over a 1366 x 768 main
    // window (1049088) when both hold the point. Of equal areas the first found stays.
    if (best == nullptr || area(w) < area(best)) best = w;
  }
  if (best == nullptr) return;
  followed_ = best;
  followedAt_ = best->pos();
  best->installEventFilter(this);
  if (QWidget* control = best->childAt(best->mapFromGlobal(tip))) {
    control_ = control;
    controlAt_ = control->mapToGlobal(QPoint(0, 0));
    control->installEventFilter(this);
  }
}

void Tdlg_teacher_arrow::Shift(const QPoint& delta) {
  if (delta.isNull() || !isVisible()) return;
  home_ += delta;
  tip_ = {tip_.x + delta.x(), tip_.y + delta.y()};
  move(pos() + delta);
}

bool Tdlg_teacher_arrow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == followed_ && event->type() == QEvent::Move) {
    const QPoint delta = followed_->pos() - followedAt_;
    followedAt_ = followed_->pos();
    // A child gets no move event when its window moves, so its stored screen position is carried
    // along here. Without this, a window move of 30 pixels followed by a layout move of 10 would
    // shift the arrow by 30 and then by 40.
    if (control_) controlAt_ += delta;
    Shift(delta);
  } else if (watched == control_ && event->type() == QEvent::Move) {
    const QPoint now = control_->mapToGlobal(QPoint(0, 0));
    const QPoint delta = now - controlAt_;
    controlAt_ = now;
    Shift(delta);
  }
  return QWidget::eventFilter(watched, event);
}

// --- The step pointer ----------------------------------------------------------

TArrowStepPointer::~TArrowStepPointer() { delete arrow_.data(); }

// The arrow has no parent widget, so the pointer object deletes it; if it was destroyed elsewhere,
// the QPointer is null and a new one is made.
Tdlg_teacher_arrow& TArrowStepPointer::Arrow() {
  if (arrow_.isNull()) arrow_ = new Tdlg_teacher_arrow();
  return *arrow_;
}

void TArrowStepPointer::HidePointer() {
  if (arrow_) arrow_->CloseArrow();
}

void TArrowStepPointer::ApplyStepResult(const AnsiString& result) {
  const TStepResult r = ParseStepResult(result);
  switch (r.kind) {
    case TStepResultKind::kNothing:
      return;
    case TStepResultKind::kEnd:
      HidePointer();
      return;
    case TStepResultKind::kGlide:
      Arrow().GlideFromTo(r.n[0], r.n[1], r.n[2], r.n[3]);
      return;
    case TStepResultKind::kRubberBand:
      RubberBand(r.n[0], r.n[1], r.n[2], r.n[3]);
      return;
    case TStepResultKind::kPoint:
      // Timer2 reads this flag a second later. A glide does not set it, so the value of the last
      // point stays in force.
      Arrow().SetStayOnTop(r.stayOnTop);
      Arrow().PointAt(r.n[0], r.n[1]);
      return;
  }
}

void TArrowStepPointer::RubberBand(int x1, int y1, int x2, int y2) {
  host_.ClearPaperSelection();
  CaptureTutorialFrame(false);
  const std::array<TRect, 5> steps = RubberBandSteps(x1, y1, x2, y2);
  for (size_t i = 0; i < steps.size(); ++i) {
    // Four pauses between five selections, 400 ms in all by default. Events are pumped meanwhile,
    // so the window repaints while the caller waits.
    if (i > 0 && rubberBandPauseMs > 0) WaitPumping(static_cast<uint32_t>(rubberBandPauseMs));
    host_.RubberBandSelect(steps[i].left, steps[i].top, steps[i].right, steps[i].bottom);
    CaptureTutorialFrame(false);
  }
  host_.EndRubberBand();
  CaptureTutorialFrame(false);
  host_.MergeSelection();
  CaptureTutorialFrame(false);
  // Then the arrow shows where the merging was done.
  const TStepResult merge = ParseStepResult(targets_.ResolveStepTarget("图标-合并"_gbk));
  // The target is resolved only after the merge. When it gives no point the arrow stays as it was,
  // and the last frame is captured all the same.
  if (merge.kind == TStepResultKind::kPoint) {
    Arrow().SetStayOnTop(merge.stayOnTop);
    Arrow().PointAt(merge.n[0], merge.n[1]);
  }
  CaptureTutorialFrame(false);
}

}  // namespace hlxk
