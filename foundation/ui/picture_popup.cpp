/*
 * Shows a picture in a frameless window of exactly its size and splits presses by height into
 * dragging and opening the link. ShowPicture replaces the displayed picture only after the new one
 * has decoded, and leaves showing the window to the caller. Gif is the state the methods share: it
 * is set while Image1 holds a movie and null for a still picture. The show, hide and close
 * handlers start and stop that movie, and StopGif is where it is deleted.
 */
#include "foundation/ui/picture_popup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include "foundation/popup_placement.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/desktop_opener.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kDragBand = 20;  // the top band that drags the window
constexpr int kCloseSize = 20;

QIcon CloseIcon() {
  QPixmap pm(14, 14);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(3, 3), QPointF(11, 11));
  p.drawLine(QPointF(11, 3), QPointF(3, 11));
  return QIcon(pm);
}

}  // namespace

Tdlg_gif::Tdlg_gif(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Tdlg_gif"));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0, 0, 128));
  setPalette(pal);
  setAutoFillBackground(true);
  // Moves must arrive with no button held, or UpdateCursor would not follow the pointer.
  setMouseTracking(true);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  // The label covers the whole window, so mouse events have to pass through it to the dialog's
  // handlers.
  Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
  Image1->setGeometry(0, 0, width(), height());

  SB = new QToolButton(this);
  SB->setObjectName(QStringLiteral("SB"));
  SB->setAutoRaise(true);
  SB->setFocusPolicy(Qt::NoFocus);
  SB->setIcon(CloseIcon());
  SB->setToolTip(platform::GbkToQString("关闭"_gbk));
  // Its own cursor, or the button would inherit the hand that UpdateCursor may have set on the
  // window.
  SB->setCursor(Qt::ArrowCursor);
  SB->resize(kCloseSize, kCloseSize);
  connect(SB, &QToolButton::clicked, this, [this] { close(); });
}

Tdlg_gif::~Tdlg_gif() { StopGif(); }

// A host is required besides the scheme, so a bare "http:" is refused, as are file and mailto
// links.
bool Tdlg_gif::IsOpenableLink(const AnsiString& link) {
  const QUrl url(platform::GbkToQString(Trim(link)), QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// The label lets go of the movie before it is deleted. With no movie this does nothing, so it can
// be called before every change of picture.
void Tdlg_gif::StopGif() {
  if (!Gif) return;
  Gif->stop();
  Image1->setMovie(nullptr);
  delete Gif;
  Gif = nullptr;
}

bool Tdlg_gif::ShowPicture(const AnsiString& path, const AnsiString& link, int position) {
  path_ = path;
  link_ = link;
  if (!platform::FileExists(path)) return false;
  const QString fs = platform::ModelToQPath(path);

  QSize size;
  // The extension alone chooses the branch, in either case of letters; any other file is read as
  // one still image.
  if (EqualsNoCase(platform::ExtractFileExt(path), ".gif")) {
    auto* movie = new QMovie(fs, QByteArray("gif"), this);
    // Decoding frame 0 here gives the size needed below. A broken GIF is dropped before StopGif
    // runs, so the earlier picture stays.
    if (!movie->isValid() || !movie->jumpToFrame(0) || movie->currentImage().isNull()) {
      delete movie;
      return false;
    }
    // Must come before Gif is assigned, because StopGif deletes whatever Gif points to.
    StopGif();
    Gif = movie;
    size = movie->currentImage().size();
    // Always loop, whatever the file says.
    connect(movie, &QMovie::finished, movie, &QMovie::start);
    Image1->setPixmap(QPixmap());
    Image1->setMovie(movie);
    movie->start();
  } else {
    QImageReader reader(fs, QByteArray("jpeg"));
    const QImage image = reader.read();
    if (image.isNull()) return false;
    StopGif();
    Image1->setMovie(nullptr);
    Image1->setPixmap(QPixmap::fromImage(image));
    size = image.size();
  }

  Image1->setGeometry(0, 0, size.width(), size.height());
  setFixedSize(size);
  // Without a screen the picture's own size stands in for both areas.
  QRect screen(0, 0, size.width(), size.height());
  QRect work = screen;
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    screen = s->geometry();
    work = s->availableGeometry();
  }
  // The right edge counts from the screen's origin: x 1920 and width 1280 give 3200.
  move(PicturePopupTopLeft(position, size, screen.x() + screen.width(), work));
  // Two pixels from the right edge: a picture 300 wide puts the 20-pixel button at x 278.
  SB->move(size.width() - SB->width() - 2, 2);
  SB->raise();
  return true;
}

// The limit matches mousePressEvent: y 19 shows the arrow and drags, y 20 shows the hand and opens
// the link.
void Tdlg_gif::UpdateCursor(int y) {
  setCursor(y < kDragBand ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void Tdlg_gif::OpenLink() {
  if (IsOpenableLink(link_)) OpenWithDesktop(QUrl(platform::GbkToQString(Trim(link_))));
}

void Tdlg_gif::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QDialog::mousePressEvent(event);
  event->accept();
  if (event->position().y() < kDragBand) {
    // When the window system takes over the move, dragging_ stays false and mouseMoveEvent leaves
    // the window alone. Otherwise the offset is kept: a window at (100, 50) pressed at (130, 60)
    // stores (30, 10).
    if (QWindow* handle = windowHandle(); handle && handle->startSystemMove()) return;
    dragOffset_ = event->globalPosition().toPoint() - pos();
    dragging_ = true;
    return;
  }
  OpenLink();
}

void Tdlg_gif::mouseMoveEvent(QMouseEvent* event) {
  // The button is tested as well, so a release that never arrived does not leave the window
  // following the pointer.
  if (dragging_ && (event->buttons() & Qt::LeftButton)) {
    move(event->globalPosition().toPoint() - dragOffset_);
    return;
  }
  UpdateCursor(static_cast<int>(event->position().y()));
  QDialog::mouseMoveEvent(event);
}

void Tdlg_gif::mouseReleaseEvent(QMouseEvent* event) {
  dragging_ = false;
  QDialog::mouseReleaseEvent(event);
}

void Tdlg_gif::closeEvent(QCloseEvent* event) {
  // The movie is only stopped, not deleted, so showEvent can start it again when the window
  // reopens.
  if (Gif) Gif->stop();
  QDialog::closeEvent(event);
}

void Tdlg_gif::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (Gif && Gif->state() != QMovie::Running) Gif->start();
}

// Also covers hiding without closing, so no frames play unseen.
void Tdlg_gif::hideEvent(QHideEvent* event) {
  if (Gif) Gif->stop();
  QDialog::hideEvent(event);
}

}  // namespace hlxk
