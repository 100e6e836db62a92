#include "editor/ui/paper_widget.h"

#include <QColor>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QScrollArea>

#include "document/layer.h"
#include "document/page.h"

namespace hlxk {

namespace {

TMouseButton ButtonOf(const QMouseEvent* event) {
  switch (event->button()) {
    case Qt::RightButton:
      return TMouseButton::kRight;
    case Qt::MiddleButton:
      return TMouseButton::kMiddle;
    default:
      return TMouseButton::kLeft;
  }
}

TShiftState ShiftOf(const QMouseEvent* event) {
  TShiftState s;
  const Qt::KeyboardModifiers m = event->modifiers();
  s.shift = (m & Qt::ShiftModifier) != 0;
  s.ctrl = (m & Qt::ControlModifier) != 0;
  s.alt = (m & Qt::AltModifier) != 0;
  const Qt::MouseButtons b = event->buttons();
  s.left = (b & Qt::LeftButton) != 0;
  s.right = (b & Qt::RightButton) != 0;
  s.middle = (b & Qt::MiddleButton) != 0;
  return s;
}

int Px(const QMouseEvent* event) { return static_cast<int>(event->position().x()); }
int Py(const QMouseEvent* event) { return static_cast<int>(event->position().y()); }

}  // namespace

PaperWidget::PaperWidget(TForm1& form, QWidget* parent) : QWidget(parent), form_(form) {
  setObjectName(QStringLiteral("Paper"));
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (auto* box = qobject_cast<QScrollArea*>(parent)) box->viewport()->installEventFilter(this);
}

bool PaperWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && watched != this) {
    auto* press = static_cast<QMouseEvent*>(event);
    // In paper coordinates: left of the paper is negative.
    const QPoint at = press->position().toPoint() - pos();
    form_.ScrollBox1MouseDown(ButtonOf(press), ShiftOf(press), at.x(), at.y());
    update();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void PaperWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const TBitmap* source = form_.N_Layer ? form_.UnderlayBmp.get() : form_.PaperBmp.get();
  if (source != nullptr && !source->Empty()) p.drawImage(0, 0, source->Image());
  if (form_.ToolMode == 1313 && form_.ReplaceCursorBmp && !form_.ReplaceCursorBmp->Empty())
    p.drawImage(form_.MouseX - 3, form_.MouseY - 27, form_.ReplaceCursorBmp->Image());
  if (form_.HoverMarkShown) {
    p.setPen(QColor(255, 0, 0));
    p.drawLine(form_.HoverMark.left, form_.HoverMark.top, form_.HoverMark.right,
               form_.HoverMark.bottom);
    TP* page = form_.CurrentPage();
    TL* layer = page != nullptr ? page->Layer(form_.HoverMarkLayer) : nullptr;
    TG* group = layer != nullptr ? layer->Group(form_.HoverMarkGroup) : nullptr;
    if (form_.HoverMarkLayer >= 0 && form_.HoverMarkGroup >= 0 && group != nullptr) {
      const TPoint c = group->CenterPoint();
      p.drawLine(c.x - 5, c.y, c.x + 5, c.y);
      p.drawLine(c.x, c.y - 5, c.x, c.y + 5);
    }
  }
  // The drag rectangle of a drawing tool or the rubber band: black, dotted,
  // unfilled.
  if (form_.DragRectShown) {
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    const TRect& r = form_.DragRect;
    p.drawRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
  }
}

void PaperWidget::mousePressEvent(QMouseEvent* event) {
  form_.PaperMouseDown(ButtonOf(event), ShiftOf(event), Px(event), Py(event));
  update();
  event->accept();  // handled here, not by the scroll box
}

void PaperWidget::mouseMoveEvent(QMouseEvent* event) {
  form_.MouseX = Px(event);
  form_.MouseY = Py(event);
  form_.UpdateHoverMark(form_.MouseX, form_.MouseY);
  form_.PaperMouseMove(ShiftOf(event), form_.MouseX, form_.MouseY);
  if (form_.ToolMode == 1313 || (event->buttons() & Qt::LeftButton) != 0) update();
  event->accept();  // handled here, not by the scroll box
}

void PaperWidget::mouseReleaseEvent(QMouseEvent* event) {
  form_.PaperMouseUp(ButtonOf(event), ShiftOf(event), Px(event), Py(event));
  update();
  event->accept();  // handled here, not by the scroll box
}

void PaperWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  form_.PaperDblClick(ButtonOf(event), ShiftOf(event), Px(event), Py(event));
  update();
  event->accept();  // handled here, not by the scroll box
}

}  // namespace hlxk
