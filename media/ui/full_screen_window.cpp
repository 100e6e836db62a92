/*
 * Draws one document page at a time into ViewPicture and copies that picture to the window when Qt
 * asks for a paint. Keys, mouse presses and the wheel go through Move, which gets a page index
 * from ViewerMoveTarget and hands it to ShowPage. The flag drawn_ tells whether the picture holds
 * a page of this showing; closing clears it. A single viewer is kept behind a QPointer and
 * reopened by ShowFullScreen.
 */
#include "media/ui/full_screen_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

#include "document/document_file.h"
#include "editor/open_document.h"

namespace hlxk {

namespace {
QPointer<Tdlg_full_scr> the_viewer;
}

Tdlg_full_scr::Tdlg_full_scr(const TOpenDocument& document, TPagePictures& pictures, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      document_(document),
      pictures_(pictures) {
  setObjectName(QStringLiteral("dlg_full_scr"));
  // Qt no longer clears the background before a paint, so paintEvent has to cover the whole
  // widget; ViewPicture is kept at the widget's size for that.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void Tdlg_full_scr::ShowCurrentPage() {
  PageIndex = document_.Document().CurPage;
  ShowPage(PageIndex);
}

void Tdlg_full_scr::Open() {
  move(0, 0);
  showMaximized();
  raise();
  activateWindow();
  drawn_ = true;
  ShowCurrentPage();
}

void Tdlg_full_scr::ShowPage(int index) {
  if (index < 0) return;
  PageIndex = index;
  if (ViewPicture.Width() != width() || ViewPicture.Height() != height())
    ViewPicture.SetSize(width(), height());
  view_.ShowPage(document_, pictures_, index, ViewPicture);
  update();
}

void Tdlg_full_scr::Move(TViewerMove move) {
  // A negative target means the move leads nowhere, so the page on screen stays.
  const int target = ViewerMoveTarget(move, PageIndex, document_.Document().PageCount);
  if (target >= 0) ShowPage(target);
}

void Tdlg_full_scr::paintEvent(QPaintEvent*) {
  // Covers a showing that came neither through Open nor through a resize: the page is drawn before
  // the copy.
  if (!drawn_) {
    drawn_ = true;
    ShowCurrentPage();
  }
  QPainter p(this);
  p.drawImage(0, 0, ViewPicture.Image());
}

void Tdlg_full_scr::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ViewPicture.SetSize(width(), height());
  ViewPicture.Canvas->Brush->Color = platform::clWhite;
  ViewPicture.Canvas->FillRect(TRect{0, 0, width(), height()});
  ShowCurrentPage();
  drawn_ = true;
}

void Tdlg_full_scr::closeEvent(QCloseEvent* event) {
  drawn_ = false;
  QWidget::closeEvent(event);
}

void Tdlg_full_scr::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Up:
      Move(TViewerMove::kPrevious);
      break;
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Down:
      Move(TViewerMove::kNext);
      break;
    case Qt::Key_Home:
      Move(TViewerMove::kFirst);
      break;
    case Qt::Key_End:
      Move(TViewerMove::kLast);
      break;
    case Qt::Key_Escape:
      close();
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void Tdlg_full_scr::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Move(TViewerMove::kNext);
  if (event->button() == Qt::RightButton) Move(TViewerMove::kPrevious);
}

// Qt delivers the first press of a double click as an ordinary press, so a left double click first
// tries to move on and then closes.
void Tdlg_full_scr::mouseDoubleClickEvent(QMouseEvent*) { close(); }

void Tdlg_full_scr::wheelEvent(QWheelEvent* event) {
  const int dy = event->angleDelta().y();
  if (dy > 0) Move(TViewerMove::kPrevious);
  if (dy < 0) Move(TViewerMove::kNext);
}

Tdlg_full_scr& ShowFullScreen(const TOpenDocument& document, TPagePictures& pictures, QWidget* parent) {
  // The arguments count only when the viewer is made; later calls reopen the existing one with the
  // document it was given first.
  if (!the_viewer) the_viewer = new Tdlg_full_scr(document, pictures, parent);
  the_viewer->Open();
  return *the_viewer;
}

}  // namespace hlxk
