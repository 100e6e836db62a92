/*
 * Draws the form model's picture and hands Qt's mouse events to that model, keeping no drawing
 * state in the widget. A handler first lets the model change, then queues a repaint with update(),
 * and paintEvent reads the model's fields afresh. Presses, releases and guide drags beside the
 * paper reach the model through eventFilter, which sits on the scroll area's viewport. The context
 * menu starts without items; they must be made before their visibility or check mark can be set,
 * which PopupMenu1Popup sees to.
 */
#include "editor/ui/paper_widget.h"

#include <QAction>
#include <QColor>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QBitmap>
#include <QPen>
#include <QScrollArea>

#include <map>
#include <string>

#include "document/layer.h"
#include "document/page.h"
#include "editor/element_popup_menu.h"
#include "editor/ui/drawing_tools_bar.h"
#include "editor/ui/mouse_state.h"
#include "platform/gbk.h"
#include "platform/ui/menu_item_enable.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {

namespace {

// The cast cuts the fraction off towards zero, so 12.9 becomes pixel 12.
int Px(const QMouseEvent* event) { return static_cast<int>(event->position().x()); }
int Py(const QMouseEvent* event) { return static_cast<int>(event->position().y()); }

}  // namespace

PaperWidget::PaperWidget(TForm1& form, QWidget* parent) : QWidget(parent), form_(form) {
  setObjectName(QStringLiteral("Paper"));
  // Without tracking, Qt reports moves only while a button is held, and the hover mark and the
  // replace cursor need them with none down.
  setMouseTracking(true);
  // Qt no longer clears the widget before paintEvent, so what is drawn there has to cover it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The cast looks at the constructor's parent, so the filter is installed only when the paper is
  // created directly with the scroll area as parent.
  if (auto* box = qobject_cast<QScrollArea*>(parent)) box->viewport()->installEventFilter(this);
  BuildPopupMenu();
}

QMenu* PaperWidget::PopupMenu1() const {
  platform::MakeMenuItems(*popupMenu_);
  return popupMenu_;
}

void PaperWidget::ShowPopupMenu() {
  PopupMenu1Popup();
  popupMenu_->exec(QCursor::pos() + QPoint(2, 2));
  update();
}

void PaperWidget::HidePinnedStrip() {
  // The strip is looked up by object name at each call; a window without one is left as it is.
  if (QWidget* pinned = window()->findChild<QWidget*>(QStringLiteral("Pn_Hang"))) pinned->hide();
}

void PaperWidget::BuildPopupMenu() {
  popupMenu_ = new QMenu(this);
  popupMenu_->setObjectName(QStringLiteral("PopupMenu1"));
  platform::MakeItemsWhenNeeded(popupMenu_, [this](QMenu& menu) { MakePopupItems(menu); });
}

void PaperWidget::MakePopupItems(QMenu& menu) {
  std::map<std::string, QMenu*> submenus;
  for (const TPopupMenuItem& item : PopupMenuItems()) {
    const QString name = QString::fromLatin1(item.name);
    // A submenu's row must stand before the rows that name it as parent, because a name not yet in
    // the map yields a null menu.
    QMenu* into = item.parent != nullptr ? submenus[item.parent] : &menu;
    // Null fields choose the kind of row: no caption makes a separator, a caption without run a
    // submenu, and both together a command.
    if (item.caption == nullptr) {
      into->addSeparator()->setObjectName(name);
      continue;
    }
    const QString caption = QString::fromUtf8(item.caption);
    if (item.run == nullptr) {
      QMenu* sub = into->addMenu(caption);
      // The name goes on the submenu's action, since PopupMenu1Popup searches for actions by name
      // to show or hide them.
      sub->menuAction()->setObjectName(name);
      submenus[item.name] = sub;
      continue;
    }
    QAction* action = into->addAction(caption);
    action->setObjectName(name);
    const auto run = item.run;
    // The layer item keeps the layer button in step.
    const bool alone = name == QLatin1String("N_Layer");
    action->setCheckable(alone);
    if (const auto can = item.can) EnableWhileOpen(&menu, action, [this, can] { return can(form_); });
    connect(action, &QAction::triggered, this, [this, run, alone] {
      // Set before the command starts, so the flag is already true while the command runs.
      form_.PaperMenuCommandRan = true;
      if (alone)
        ToggleLayerAlone(*window(), form_);
      else
        run(form_);
      update();
    });
  }
}

void PaperWidget::PopupMenu1Popup() {
  platform::MakeMenuItems(*popupMenu_);
  for (const TPopupItemShown& item : PopupMenuShown(PopupMenuStateOf(form_))) {
    const QString name = QString::fromLatin1(item.name);
    // findChildren also descends into submenus, so nested items are reached like top-level ones.
    for (QAction* a : popupMenu_->findChildren<QAction*>(name)) a->setVisible(item.visible);
  }
  if (QAction* a = popupMenu_->findChild<QAction*>(QStringLiteral("N_Layer")))
    a->setChecked(form_.N_Layer);
}

bool PaperWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && watched != this) {
    auto* press = static_cast<QMouseEvent*>(event);
    // In paper coordinates: left of the paper is negative.
    const QPoint at = press->position().toPoint() - pos();
    // With the paper at (20, 10) in the viewport, a press at (5, 30) arrives as (-15, 20).
    form_.ScrollBox1MouseDown(ButtonOf(press), ShiftOf(press), at.x(), at.y());
    update();
    return true;
  }
  // A guide line pulled out of the margin follows the mouse.
  if (event->type() == QEvent::MouseMove && watched != this && form_.BoxDragActive) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint() - pos();
    // Unlike the press, the move is given with the paper's offset added back: (-15, 20) with
    // PaperLeft 20 and PaperTop 10 becomes (5, 30). A repaint follows only when the model returns
    // true.
    if (form_.ScrollBox1MouseMove(at.x() + form_.PaperLeft, at.y() + form_.PaperTop)) update();
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease && watched != this) {
    form_.ScrollBox1MouseUp(ButtonOf(static_cast<QMouseEvent*>(event)));
    update();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void PaperWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Either picture may be null or empty; then nothing is drawn for it, and the marks below still
  // are.
  const TBitmap* source = form_.N_Layer ? form_.UnderlayBmp.get() : form_.PaperBmp.get();
  if (source != nullptr && !source->Empty()) p.drawImage(0, 0, source->Image());
  if (form_.ToolMode == kToolColourReplace && form_.ReplaceCursorBmp && !form_.ReplaceCursorBmp->Empty()) {
    // Black is the cursor picture's transparent colour.
    QPixmap cursor = QPixmap::fromImage(form_.ReplaceCursorBmp->Image());
    cursor.setMask(cursor.createMaskFromColor(Qt::black));
    // The picture's pixel (3, 27) lies under the pointer: with the mouse at (100, 100) its corner
    // goes to (97, 73).
    p.drawPixmap(form_.MouseX - 3, form_.MouseY - 27, cursor);
  }
  if (form_.HoverMarkShown) {
    p.setPen(QColor(255, 0, 0));
    p.drawLine(form_.HoverMark.left, form_.HoverMark.top, form_.HoverMark.right,
               form_.HoverMark.bottom);
    TP* page = form_.CurrentPage();
    TL* layer = page != nullptr ? page->Layer(form_.HoverMarkLayer) : nullptr;
    TG* group = layer != nullptr ? layer->Group(form_.HoverMarkGroup) : nullptr;
    // The red line needs no group; only the cross of 11 by 11 pixels at the centre does.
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
    // Qt draws a one-pixel outline at left plus width, so a rectangle from 10 to 30 has its sides
    // at columns 10 and 30.
    p.drawRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
  }
}

void PaperWidget::mousePressEvent(QMouseEvent* event) {
  form_.PaperMouseDown(ButtonOf(event), ShiftOf(event), Px(event), Py(event));
  update();
  event->accept();  // handled here, not by the scroll box
}

void PaperWidget::mouseMoveEvent(QMouseEvent* event) {
  // Stored before the model calls, because paintEvent places the replace cursor from these fields.
  form_.MouseX = Px(event);
  form_.MouseY = Py(event);
  form_.UpdateHoverMark(form_.MouseX, form_.MouseY);
  form_.PaperMouseMove(ShiftOf(event), form_.MouseX, form_.MouseY);
  // A plain move without the left button or the replace tool asks for no repaint here.
  if (form_.ToolMode == kToolColourReplace || (event->buttons() & Qt::LeftButton) != 0) update();
  event->accept();  // handled here, not by the scroll box
}

void PaperWidget::mouseReleaseEvent(QMouseEvent* event) {
  form_.PaperMouseUp(ButtonOf(event), ShiftOf(event), Px(event), Py(event));
  if (event->button() == Qt::LeftButton) form_.PaperClick();
  update();
  // Comes last, after the release and the click have had their chance to change the tool.
  ShowArmedTool(*window(), form_);
  event->accept();  // handled here, not by the scroll box
}

void PaperWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt sends the second press of a double click here instead of to mousePressEvent, while its
  // release still goes through mouseReleaseEvent.
  form_.PaperDblClick(ButtonOf(event), ShiftOf(event), Px(event), Py(event));
  update();
  event->accept();  // handled here, not by the scroll box
}

}  // namespace hlxk
