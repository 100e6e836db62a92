/*
 * Shows a frozen picture of the screen at full size and lets the user mark a rectangle on it with
 * the mouse. RunScreenGrab drives one grab: StartGrab hands the picture to grab_, the mouse
 * handlers feed it positions, and Redraw has it draw into work_, which paintEvent copies to the
 * window. The dialog is reused, so each grab ends with ReleaseBitmaps, after the results have been
 * read.
 */
#include "media/ui/screen_grab_overlay.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "foundation/ui/form_lookup.h"
#include "foundation/ui/selection_zone_cursor.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

Tdlg_screen_cut::Tdlg_screen_cut(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Tdlg_screen_cut"));
  // Without tracking, moves would arrive only while a button is held, and the cursor could not
  // follow the zones before a drag.
  setMouseTracking(true);
  ButtonPanel = new QWidget(this);
  ButtonPanel->setObjectName(QStringLiteral("Panel1"));
  ButtonPanel->setAutoFillBackground(true);
  auto* row = new QHBoxLayout(ButtonPanel);
  row->setContentsMargins(2, 2, 2, 2);
  OkButton = new QPushButton(Q("确定"_gbk), ButtonPanel);
  CancelButton = new QPushButton(Q("取消"_gbk), ButtonPanel);
  row->addWidget(OkButton);
  row->addWidget(CancelButton);
  ButtonPanel->adjustSize();
  connect(OkButton, &QPushButton::clicked, this, [this] { done(1); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { done(2); });
}

Tdlg_screen_cut::~Tdlg_screen_cut() { ReleaseBitmaps(); }

void Tdlg_screen_cut::StartGrab(const platform::TBitmap& screen, int mode) {
  // The buffer takes its size only when none exists, so a new screen size needs ReleaseBitmaps
  // first.
  if (!work_) work_ = std::make_unique<platform::TBitmap>(screen.Width(), screen.Height());
  grab_.Start(screen, mode);
  // The frozen screen covers the whole screen, above every panel.
  setGeometry(0, 0, screen.Width(), screen.Height());
  setWindowState(windowState() | Qt::WindowFullScreen);
  PlaceButtons();
  Redraw();
}

void Tdlg_screen_cut::ReleaseBitmaps() {
  work_.reset();
  grab_.Forget();
}

void Tdlg_screen_cut::Redraw() {
  if (work_) grab_.DrawOverlay(*work_);
  update();
}

void Tdlg_screen_cut::PlaceButtons() {
  const TRect r = grab_.Selection();
  // With the selection's right at 500 and a panel 100 wide, the panel starts at x = 392, directly
  // under the selection.
  ButtonPanel->move(r.right - ButtonPanel->width() - 8, r.bottom);
}

void Tdlg_screen_cut::paintEvent(QPaintEvent*) {
  if (!work_) return;
  QPainter painter(this);
  painter.drawImage(0, 0, work_->Image());
}

void Tdlg_screen_cut::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  grab_.Press(p.x(), p.y());
}

void Tdlg_screen_cut::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (!grab_.Dragging()) {
    setCursor(SelectionZoneCursor(grab_.ZoneAt(p.x(), p.y())));
    return;
  }
  if (grab_.Move(p.x(), p.y())) Redraw();
}

void Tdlg_screen_cut::mouseReleaseEvent(QMouseEvent*) {
  grab_.Release();
  PlaceButtons();
}

bool RunScreenGrab(const platform::TBitmap& screen, int mode, TRect& chosen, int& colour) {
  Tdlg_screen_cut& dialog = *FindOrCreateForm<Tdlg_screen_cut>("Tdlg_screen_cut");
  dialog.StartGrab(screen, mode);
  // Cancel gives 2 and Esc gives 0, so both leave chosen and colour untouched.
  const bool ok = dialog.exec() == 1;
  if (ok) {
    chosen = dialog.Chosen();
    colour = static_cast<int>(dialog.PickedColour());
  }
  dialog.ReleaseBitmaps();
  return ok;
}

}  // namespace hlxk
