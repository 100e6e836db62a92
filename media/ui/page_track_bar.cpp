/*
 * Maps mouse positions on a vertical strip to document pages and keeps a knob at the current one.
 * Mouse events of the page list, the track and the knob all come through eventFilter; the list's
 * events bring the strip up, and a timer takes it away again. Positions passed to GoToTrackY and
 * ShowTrackHint count from the track's top, so handlers that work in strip coordinates subtract
 * kTrackTop first. After a jump the knob is placed from the document's CurPage, which makes the
 * document, not the widget, the holder of the position.
 */
#include "media/ui/page_track_bar.h"

#include <QCursor>
#include <QMouseEvent>
#include <QToolButton>

#include "document/document_file.h"
#include "editor/main_display.h"
#include "editor/main_window_view.h"
#include "editor/open_document.h"
#include "media/page_track.h"
#include "media/ui/offered_command.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kTrackTop = 18;

QToolButton* Button(QWidget* parent, const char* name, const AnsiString& hint, const QString& text,
                    int top) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setToolTip(Q(hint));
  b->setText(text);
  b->setGeometry(0, top, 18, 16);
  return b;
}

}  // namespace

// The strip is a sibling of the page list, not its child, so Place can use the list's geometry
// unchanged. The document and display are held by reference and must outlive the strip.
TPageTrackBar::TPageTrackBar(TOpenDocument& document, TMainDisplay& display, QWidget* pageList)
    : QWidget(pageList->parentWidget()), document_(document), display_(display), pageList_(pageList) {
  setObjectName(QStringLiteral("PnP"));
  setFixedSize(18, 216);
  setMouseTracking(true);
  setAutoFillBackground(true);
  SpeedButton44 = Button(this, "SpeedButton44", "第一页"_gbk, QStringLiteral("\u25b2"), 0);
  SpeedButton45 = Button(this, "SpeedButton45", "最后一页"_gbk, QStringLiteral("\u25bc"), 200);
  Image1 = new QWidget(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(4, kTrackTop, 9, kTrackLength);
  Image1->setStyleSheet(QStringLiteral("background:#d0d0d0"));
  // Without tracking Qt reports moves only while a button is held, and the hint would not follow a
  // pointing mouse.
  Image1->setMouseTracking(true);
  Image1->installEventFilter(this);
  // Made after Image1 and therefore stacked above it: a press on the knob starts a drag instead of
  // a jump.
  PnPB = new QWidget(this);
  PnPB->setObjectName(QStringLiteral("PnPB"));
  PnPB->setGeometry(3, kTrackTop, 11, 5);
  PnPB->setStyleSheet(QStringLiteral("background:red"));
  PnPB->installEventFilter(this);
  SB_Go = Button(this, "SB_Go", "到第几秒"_gbk, QStringLiteral("s"), 200 - 34);
  SB_Go1 = Button(this, "SB_Go1", "到第几页"_gbk, QStringLiteral("p"), 200 - 17);
  // The buttons read this member when clicked, so a function assigned later takes effect.
  AskNumber = [this](const AnsiString& caption, int& value) {
    return display_.View().AskNumber(caption, value);
  };
  connect(SpeedButton44, &QToolButton::clicked, this, Offered("SpeedButton44", [this] {
    GoToTrackPage(document_.Document(), display_, 0);
    PlaceTrackKnob();
  }));
  connect(SpeedButton45, &QToolButton::clicked, this, Offered("SpeedButton45", [this] {
    GoToTrackPage(document_.Document(), display_, document_.Document().PageCount - 1);
    PlaceTrackKnob();
  }));
  connect(SB_Go, &QToolButton::clicked, this, Offered("SB_Go", [this] {
    int value = 0;
    if (AskNumber("请输入秒数"_gbk, value) && GoToSecond(document_.Document(), display_, value)) PlaceTrackKnob();
  }));
  connect(SB_Go1, &QToolButton::clicked, this, Offered("SB_Go1", [this] {
    int value = 0;
    if (AskNumber("请输入页数"_gbk, value) && GoToTrackPage(document_.Document(), display_, value)) PlaceTrackKnob();
  }));
  Timer_PnP.setInterval(2000);
  connect(&Timer_PnP, &QTimer::timeout, this, [this] { HideWhenLeft(); });
  pageList_->setMouseTracking(true);
  pageList_->installEventFilter(this);
  hide();
}

void TPageTrackBar::Place() {
  const QRect list = pageList_->geometry();
  // right() is the last pixel inside the list, hence the + 1: a list from x 100 with width 200 has
  // right() 299, and the 18 pixel strip starts at 282.
  move(list.right() - width() + 1, list.top());
  raise();
}

void TPageTrackBar::Reveal() {
  Place();
  PlaceTrackKnob();
  show();
  // Starting a running timer restarts it, so moves over the list keep putting the check off.
  Timer_PnP.start();
}

void TPageTrackBar::PlaceTrackKnob() {
  const int top = TrackKnobTop(document_.Document().CurPage, document_.Document().PageCount);
  // A negative top means there is no position to show; the knob stays where it is.
  if (top >= 0) PnPB->move(PnPB->x(), top);
}

void TPageTrackBar::GoToTrackY(int y) {
  if (GoToTrackPage(document_.Document(), display_, PageAtTrackY(document_.Document().PageCount, y))) PlaceTrackKnob();
}

void TPageTrackBar::ShowTrackHint(int y) {
  const AnsiString hint = TrackHint(PageAtTrackY(document_.Document().PageCount, y), document_.Document().FrameRate);
  if (!hint.empty() && toolTip() != Q(hint)) setToolTip(Q(hint));
}

void TPageTrackBar::HideWhenLeft() {
  const QPoint at = QCursor::pos();
  // List and strip are compared in screen coordinates, as the cursor position is. While either
  // contains the cursor, the timer runs on and asks again.
  const bool overList = QRect(pageList_->mapToGlobal(QPoint(0, 0)), pageList_->size()).contains(at);
  const bool overBar = QRect(mapToGlobal(QPoint(0, 0)), size()).contains(at);
  if (overList || overBar) return;
  Timer_PnP.stop();
  hide();
}

void TPageTrackBar::mousePressEvent(QMouseEvent* event) {
  // Reached by presses on the strip's own ground; a press at y 58 is track position 40.
  GoToTrackY(event->position().toPoint().y() - kTrackTop);
}

void TPageTrackBar::mouseMoveEvent(QMouseEvent* event) {
  ShowTrackHint(event->position().toPoint().y() - kTrackTop);
}

bool TPageTrackBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pageList_) {
    // The navigator helps only in a long document.
    if ((event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) &&
        document_.Document().PageCount >= 20)
      Reveal();
    // The list still gets its own mouse events.
    return false;
  }
  const auto* mouse = dynamic_cast<QMouseEvent*>(event);
  if (mouse == nullptr) return false;
  // Relative to the watched widget: for Image1 this already is the track position, with nothing to
  // subtract.
  const int y = mouse->position().toPoint().y();
  if (watched == Image1) {
    if (event->type() == QEvent::MouseButtonPress) GoToTrackY(y);
    if (event->type() == QEvent::MouseMove) ShowTrackHint(y);
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove;
  }
  if (watched == PnPB) {
    // The knob follows the cursor while dragged; the release goes there.
    const int inBar = PnPB->mapTo(this, mouse->position().toPoint()).y();
    // inBar is in strip coordinates because the knob moves under the cursor, which shifts its own
    // coordinates during the drag.
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        dragging_ = true;
        return true;
      case QEvent::MouseMove:
        if (dragging_) PnPB->move(PnPB->x(), inBar);
        return dragging_;
      case QEvent::MouseButtonRelease:
        if (!dragging_) return false;
        dragging_ = false;
        GoToTrackY(inBar - kTrackTop);
        return true;
      default:
        return false;
    }
  }
  return false;
}

}  // namespace hlxk
