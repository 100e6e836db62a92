/*
 * Asks a yes/no question, or shows a note, in a small frameless window near the cursor and holds
 * the caller in a local event loop until it closes. Prepare lays out and places the window; Run
 * then installs an application-wide event filter, shows the window and waits. The filter and the
 * popup's own handlers share pressedInside_, which the timer's handler reads to choose between
 * closing and staying open. Buttons, keys and timer all finish through done, which ends the watch
 * before the loop is released.
 */
#include "foundation/ui/yes_no_popup.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include "foundation/popup_placement.h"
#include "foundation/ui/form_lookup.h"
#include "platform/font_table.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kClientWidth = 278;
constexpr int kClientHeight = 31;
constexpr int kButtonWidth = 25;
constexpr int kButtonHeight = 20;

QIcon TickIcon() {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 150, 0), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const QPointF tick[] = {{3, 8.5}, {6.5, 12}, {13, 4}};
  p.drawPolyline(tick, 3);
  return QIcon(pm);
}

QIcon CrossIcon() {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(200, 0, 0), 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4, 4), QPointF(12, 12));
  p.drawLine(QPointF(12, 4), QPointF(4, 12));
  return QIcon(pm);
}

bool IsMouseButtonEvent(QEvent::Type t) {
  return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease ||
         t == QEvent::MouseButtonDblClick;
}

}  // namespace

Tdlg_yesno::Tdlg_yesno(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Tdlg_yesno"));
  QFont font(platform::FontFamilyFor("宋体"_gbk));
  font.setPixelSize(13);
  setFont(font);
  resize(kClientWidth, kClientHeight);

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setTextFormat(Qt::PlainText);
  Label1->move(8, 8);

  const int buttonTop = (kClientHeight - kButtonHeight) / 2;
  SB_YES = new QToolButton(this);
  SB_YES->setObjectName(QStringLiteral("SB_YES"));
  SB_No = new QToolButton(this);
  SB_No->setObjectName(QStringLiteral("SB_No"));
  for (QToolButton* b : {SB_YES, SB_No}) {
    b->setAutoRaise(true);
    // With no focus on the buttons, Enter and Esc go to the dialog's keyPressEvent instead of to a
    // button.
    b->setFocusPolicy(Qt::NoFocus);
    b->resize(kButtonWidth, kButtonHeight);
    b->move(b->x(), buttonTop);
  }
  SB_YES->setIcon(TickIcon());
  SB_No->setIcon(CrossIcon());
  // The release that makes this click has already passed eventFilter and started Timer1; done
  // stops it, so the timer can't turn the answer into 2.
  connect(SB_YES, &QToolButton::clicked, this, [this] {
    pressedInside_ = true;
    done(1);
  });
  connect(SB_No, &QToolButton::clicked, this, [this] {
    pressedInside_ = true;
    done(2);
  });

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(200);
  Timer1->setSingleShot(false);
  connect(Timer1, &QTimer::timeout, this, &Tdlg_yesno::Timer1Timer);
}

Tdlg_yesno::~Tdlg_yesno() { StopWatch(); }

void Tdlg_yesno::Prepare(const AnsiString& text, bool withButtons) {
  Label1->setText(platform::GbkToQString(text));
  Label1->adjustSize();
  // For a label 100 wide at x 8 this is 108: the tick goes to 116, the cross to 141, and the
  // window becomes 141 + 25 + 8 = 174 wide. A note of the same length gets 116.
  const int labelRight = Label1->x() + Label1->width();
  int width = labelRight + 8;
  if (withButtons) {
    SB_YES->move(labelRight + 8, SB_YES->y());
    SB_No->move(SB_YES->x() + SB_YES->width(), SB_No->y());
    width = SB_No->x() + SB_No->width() + 8;
  }
  SB_YES->setVisible(withButtons);
  SB_No->setVisible(withButtons);
  resize(width, kClientHeight);

  const QPoint cursor = QCursor::pos();
  // Holds the x of the primary screen's right edge, not a bare width; without a screen the popup's
  // own width stands in.
  int screenWidth = width;
  if (QScreen* screen = QGuiApplication::primaryScreen())
    screenWidth = screen->geometry().x() + screen->geometry().width();
  move(YesNoPopupTopLeft(cursor, size(), screenWidth));
}

int Tdlg_yesno::AskAtCursor(const AnsiString& question) {
  Prepare(question, true);
  return Run();
}

int Tdlg_yesno::ShowNoteAtCursor(const AnsiString& note) {
  Prepare(note, false);
  return Run();
}

int Tdlg_yesno::Run() {
  if (isVisible()) return 2;  // already asking: a second question cannot be answered here
  // The answer that stands if the loop ends without done, as when the application quits.
  setResult(2);
  pressedInside_ = false;
  // Not modal: the popup watches the clicks on the other windows itself and
  // keeps them from acting while it is open.  Asked from inside a modal
  // window it belongs to that window for the time, which would otherwise
  // block it.
  const Qt::WindowFlags flags = windowFlags();
  QWidget* modal = QApplication::activeModalWidget();
  const bool borrowed = modal && modal != this;
  // The flags are passed again because setParent without them would make the popup an embedded
  // child of the modal window. Changing the parent also hides a widget, so this comes before show.
  if (borrowed) setParent(modal, flags);
  StartWatch();
  show();
  activateWindow();
  QEventLoop loop;
  QPointer<Tdlg_yesno> self(this);
  connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
  loop.exec();
  // While borrowed, the popup is deleted together with the modal window. If that happens during
  // the loop, self is null and no member may be touched.
  if (!self) return 2;
  if (borrowed) setParent(nullptr, flags);
  return result();
}

void Tdlg_yesno::StartWatch() {
  if (watching_) return;
  qApp->installEventFilter(this);
  watching_ = true;
}

void Tdlg_yesno::StopWatch() {
  if (!watching_) return;
  // qApp is null when the destructor runs after the application object is gone.
  if (qApp) qApp->removeEventFilter(this);
  watching_ = false;
}

// Stopping the repeating timer makes each start count once. A press on the popup since that start
// has set pressedInside_ and keeps the window open.
void Tdlg_yesno::Timer1Timer() {
  Timer1->stop();
  if (!pressedInside_ && isVisible()) done(2);
}

void Tdlg_yesno::done(int result) {
  // Timer and filter go off before QDialog::done emits finished, which quits the loop in Run.
  Timer1->stop();
  StopWatch();
  QDialog::done(result);
}

void Tdlg_yesno::reject() { done(2); }

void Tdlg_yesno::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    done(1);
    return;
  }
  QDialog::keyPressEvent(event);  // Esc: reject, answer 2
}

void Tdlg_yesno::mousePressEvent(QMouseEvent* event) {
  pressedInside_ = true;
  event->accept();
}

bool Tdlg_yesno::eventFilter(QObject* watched, QEvent* event) {
  if (!watching_) return false;
  const QEvent::Type type = event->type();
  if (type == QEvent::ApplicationStateChange) {
    // A click on another program: the mouse went elsewhere.
    if (QGuiApplication::applicationState() != Qt::ApplicationActive) {
      pressedInside_ = false;
      Timer1->start();
    }
    return false;
  }
  if (!IsMouseButtonEvent(type)) return false;
  auto* me = static_cast<QMouseEvent*>(event);
  // A left click on the label closes the popup through this branch: its press sets pressedInside_,
  // but its release clears it again and restarts the 200 ms.
  if ((type == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton) ||
      (type == QEvent::MouseButtonPress && me->button() == Qt::RightButton)) {
    pressedInside_ = false;
    Timer1->start();
  }
  // The native window object sees a click before its widget does. It must pass here, or clicks
  // would not reach the popup's own widgets either.
  if (!watched->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(watched);
  if (w->window() == this) {
    // A right press on the popup was cleared just above and is set again here, so the running
    // timer leaves the window open.
    if (type == QEvent::MouseButtonPress && (w == this || w == Label1)) pressedInside_ = true;
    return false;
  }
  // The other windows stay inert while the popup is open.
  return true;
}

Tdlg_yesno* YesNoPopupInstance() {
  static Tdlg_yesno* kept = nullptr;  // the popup lives until the program ends
  kept = FindOrCreateForm<Tdlg_yesno>("tdlg_yesno");
  return kept;
}

}  // namespace hlxk
