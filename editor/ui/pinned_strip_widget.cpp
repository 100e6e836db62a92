/*
 * Shows thumbnails of the pinned elements over the right edge of the paper area while the pointer
 * stays near. The widget's own size carries its state: the width tells whether the thumbnails are
 * current, and a height of 1 that there is nothing to show. One event filter serves the strip, its
 * thumbnails and the button; Enter on the button leads to ShowStrip, which loads stale thumbnails
 * and starts the timer. closeCount_ is shared by the filter, the timer and ShowStrip, and hides
 * the strip once it runs past its limit.
 */
#include "editor/ui/pinned_strip_widget.h"

#include <QCursor>
#include <algorithm>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollArea>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "editor/main_window_model.h"
#include "editor/pinned_strip.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kStripWidth = 120;
// One pixel narrower than the real strip, which is enough for ShowStrip to see that it must load
// again.
constexpr int kStaleWidth = 119;
constexpr int kThumbGap = 10;

}  // namespace

TPinnedStrip::TPinnedStrip(TForm1& form, QScrollArea* paperArea, QWidget* parent)
    : QWidget(parent), form_(form), paperArea_(paperArea) {
  setObjectName(QStringLiteral("Pn_Hang"));
  setAutoFillBackground(true);
  resize(kStaleWidth, 1);
  hide();
  installEventFilter(this);
  // HangMenu: 清空 deletes every pinned element.
  HangMenu = new QMenu(this);
  HangMenu->setObjectName(QStringLiteral("HangMenu"));
  QAction* clear = HangMenu->addAction(Q("清空(&C)"_gbk));
  clear->setObjectName(QStringLiteral("C19"));
  connect(clear, &QAction::triggered, this, [this] {
    // The elements go first, so that the next load after MarkStale no longer finds them.
    ClearPinnedElements(form_.TempDir);
    MarkStale();
  });
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { HangMenu->popup(mapToGlobal(at)); });
  Timer_Hang = new QTimer(this);
  Timer_Hang->setObjectName(QStringLiteral("Timer_Hang"));
  Timer_Hang->setInterval(30);
  connect(Timer_Hang, &QTimer::timeout, this, [this] {
    // The global pointer position is polled because the strip and the button are separate widgets,
    // and passing from one to the other must not count as leaving.
    const QPoint at = QCursor::pos();
    const bool overStrip = rect().contains(mapFromGlobal(at));
    // SB_Hang stays null when the strip was installed without a tool bar.
    const bool overButton = SB_Hang != nullptr && SB_Hang->rect().contains(SB_Hang->mapFromGlobal(at));
    HangTick(overStrip || overButton);
  });
}

void TPinnedStrip::MarkStale() {
  for (QLabel* t : thumbs_) delete t;
  thumbs_.clear();
  resize(kStaleWidth, height());
  hide();
}

bool TPinnedStrip::LoadThumbs() {
  for (QLabel* t : thumbs_) delete t;
  thumbs_.clear();
  for (const TPinnedThumb& thumb : PinnedThumbs(form_.TempDir)) {
    QPixmap picture;
    if (!picture.load(platform::ModelToQPath(thumb.path))) continue;
    auto* label = new QLabel(this);
    label->setPixmap(picture);
    label->resize(picture.size());
    // The thumbnail's own index is kept, not its place in thumbs_, so a picture that failed to
    // load does not shift the picks of the others.
    label->setProperty("index", thumb.index);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
    // The newest on top: every earlier one moves down below it.
    label->move((kStripWidth - picture.width()) / 2, 0);
    // With heights 40, then 60, then 30, the first label ends at y 110, the second at 40 and the
    // third at 0.
    for (QLabel* older : thumbs_) older->move(older->x(), older->y() + picture.height() + kThumbGap);
    thumbs_.push_back(label);
    label->show();
  }
  return !thumbs_.empty();
}

void TPinnedStrip::ShowStrip() {
  if (isVisible()) return;
  if (width() != kStripWidth) {
    resize(kStripWidth, height());
    if (!LoadThumbs()) {
      // The width stays 120 here, so later calls skip the loading and stop at the height test
      // below until MarkStale resets the width.
      resize(width(), 1);
      return;
    }
    QPalette p = palette();
    p.setColor(QPalette::Window, platform::ColorToQColor(form_.UiColour));
    setPalette(p);
    // The paper area in the strip's parent (the area may stand deeper in it).
    const QRect area = paperArea_ != nullptr && parentWidget()->isAncestorOf(paperArea_)
                           ? QRect(paperArea_->mapTo(parentWidget(), QPoint(0, 0)), paperArea_->size())
                           : parentWidget()->rect();
    // QRect::right() is the last column inside: an area at 0 that is 800 wide gives 799, and the
    // strip starts at 680.
    setGeometry(area.right() + 1 - kStripWidth, area.top(), kStripWidth, area.height());
  }
  if (height() == 1) return;
  show();
  raise();
  closeCount_ = 0;
  Timer_Hang->start();
}

bool TPinnedStrip::Scroll(int pixels) {
  if (thumbs_.empty()) return false;
  int top = thumbs_.front()->y(), bottom = 0;
  for (QLabel* t : thumbs_) {
    top = std::min(top, t->y());
    bottom = std::max(bottom, t->y() + t->height());
  }
  // A step that goes too far is refused whole, not shortened. With the lowest edge at 100, -90 is
  // allowed and -95 is not; in a strip 400 high with its top at 0, 390 is allowed and 391 is not.
  if ((pixels < 0 && bottom + pixels < kThumbGap) || (pixels > 0 && top + pixels > height() - kThumbGap))
    return false;
  for (QLabel* t : thumbs_) t->move(t->x(), t->y() + pixels);
  return true;
}

void TPinnedStrip::HangTick(bool pointerInside) {
  ++closeCount_;
  if (pointerInside) closeCount_ = 0;
  // Ten ticks outside leave the strip open and the eleventh closes it, about 330 ms after the last
  // reset.
  if (closeCount_ > 10) {
    Timer_Hang->stop();
    hide();
  }
}

bool TPinnedStrip::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) closeCount_ = 0;
  // A press while the lists scroll by themselves only stops them.
  if (event->type() == QEvent::MouseButtonPress && watched != SB_Hang && form_.ListScroll.Timer_ScrollOn) {
    form_.ListScroll.Stop();
    return true;
  }
  // A left press on a thumbnail takes its element; the button keeps its own
  // presses.
  if (event->type() == QEvent::MouseButtonPress && watched != this && watched != SB_Hang &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    const QVariant index = watched->property("index");
    // The strip hides only when the model took the element; the press is swallowed either way.
    if (index.isValid() && form_.PickFromHangShelf(index.toInt())) hide();
    return true;
  }
  if (watched == SB_Hang && event->type() == QEvent::Enter) ShowStrip();
  return QWidget::eventFilter(watched, event);
}

TPinnedStrip* InstallPinnedStrip(TForm1& form, QScrollArea* paperArea, QToolBar* toolBar, QWidget* window) {
  auto* strip = new TPinnedStrip(form, paperArea, window);
  if (toolBar != nullptr) {
    strip->SB_Hang = new QToolButton(toolBar);
    strip->SB_Hang->setObjectName(QStringLiteral("SB_Hang"));
    strip->SB_Hang->setText(Q("挂起"_gbk));
    strip->SB_Hang->setToolTip(Q("挂起"_gbk));
    strip->SB_Hang->installEventFilter(strip);
    toolBar->addWidget(strip->SB_Hang);
    // The strip is the connection's context object, so the lambda is not called after the strip is
    // destroyed.
    QObject::connect(strip->SB_Hang, &QToolButton::clicked, strip, [strip, &form] {
      if (form.SB_HangClick()) strip->MarkStale();
    });
  }
  return strip;
}

}  // namespace hlxk
