/*
 * Builds a frameless popup dialog on the stack for each question, opens it at the mouse and runs
 * it with exec, so the caller waits for the answer. The three questions share PlaceAtCursor and
 * AddButton, whose buttons end the dialog with a fixed result code. The row must be complete
 * before PlaceAtCursor runs, because the box is sized from its contents. The caller's variables
 * are written only after an accepted result.
 */
#include "editor/ui/small_input_boxes.h"

#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "platform/gbk.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// At the cursor, moved left and up where the box would leave the work area.
void PlaceAtCursor(QDialog& box) {
  // The size has to be settled first, as the sums below use it. With a work area whose right edge
  // is 1919 and a box 200 wide, a cursor at x 1800 would reach 2000, so the box moves to 1719.
  // When no screen holds the cursor, its position is used unchanged.
  box.adjustSize();
  QPoint at = QCursor::pos();
  if (const QScreen* screen = QGuiApplication::screenAt(at)) {
    const QRect area = screen->availableGeometry();
    if (at.x() + box.width() > area.right()) at.setX(area.right() - box.width());
    if (at.y() + box.height() > area.bottom()) at.setY(area.bottom() - box.height());
  }
  box.move(at);
}

QPushButton* AddButton(QDialog& box, QHBoxLayout& row, const QString& caption, int result) {
  auto* button = new QPushButton(caption, &box);
  row.addWidget(button);
  // The result is captured by value, the box by reference; the button is a child of the box, so
  // the connection can't outlive it.
  QObject::connect(button, &QPushButton::clicked, &box, [&box, result] { box.done(result); });
  return button;
}

}  // namespace

bool AskAtCursor(QWidget* parent, const QString& prompt, QString& text, int width) {
  QDialog box(parent, Qt::Popup | Qt::FramelessWindowHint);
  box.setObjectName(QStringLiteral("Tdlg_ang_in"));
  auto* row = new QHBoxLayout(&box);
  row->setContentsMargins(4, 4, 4, 4);
  row->addWidget(new QLabel(prompt, &box));
  auto* edit = new QLineEdit(text, &box);
  edit->setObjectName(QStringLiteral("Ed"));
  edit->setFixedWidth(width > 0 ? width : 30);
  edit->selectAll();
  row->addWidget(edit);
  QPushButton* ok = AddButton(box, *row, platform::GbkToQString("确定"_gbk), QDialog::Accepted);
  ok->setDefault(true);
  AddButton(box, *row, platform::GbkToQString("取消"_gbk), QDialog::Rejected);
  PlaceAtCursor(box);
  // Typing goes straight into the box: the popup takes the keyboard when it opens.
  box.setFocusProxy(edit);
  // The zero timer fires once exec runs its event loop, when the popup is already shown and can
  // take the focus.
  QTimer::singleShot(0, edit, [edit] {
    edit->activateWindow();
    edit->setFocus(Qt::PopupFocusReason);
  });
  if (box.exec() != QDialog::Accepted) return false;
  text = edit->text();
  return true;
}

bool AskGridAtCursor(QWidget* parent, int& width, int& height) {
  QDialog box(parent, Qt::Popup | Qt::FramelessWindowHint);
  box.setObjectName(QStringLiteral("Tdlg_grid_in"));
  auto* row = new QHBoxLayout(&box);
  row->setContentsMargins(4, 4, 4, 4);
  const auto spacing = [&box, row](const char* name, const AnsiString& label, int value) {
    row->addWidget(new QLabel(platform::GbkToQString(label), &box));
    auto* edit = new QLineEdit(QString::number(value), &box);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFixedWidth(40);
    row->addWidget(edit);
    return edit;
  };
  QLineEdit* w = spacing("EdW", "横向像素"_gbk, width);
  QLineEdit* h = spacing("EdH", "纵向像素"_gbk, height);
  QPushButton* ok = AddButton(box, *row, platform::GbkToQString("确定"_gbk), QDialog::Accepted);
  ok->setDefault(true);
  AddButton(box, *row, platform::GbkToQString("取消"_gbk), QDialog::Rejected);
  PlaceAtCursor(box);
  box.setFocusProxy(w);
  QTimer::singleShot(0, w, [w] {
    w->activateWindow();
    w->setFocus(Qt::PopupFocusReason);
    w->selectAll();
  });
  if (box.exec() != QDialog::Accepted) return false;
  // toInt gives 0 for what it can't read: " 40 " becomes 40, while "abc" and an empty box become
  // 0.
  width = w->text().trimmed().toInt();
  height = h->text().trimmed().toInt();
  return true;
}

int ConfirmAtCursor(QWidget* parent, const QString& question) {
  QDialog box(parent, Qt::Popup | Qt::FramelessWindowHint);
  box.setObjectName(QStringLiteral("Tdlg_info"));
  auto* row = new QHBoxLayout(&box);
  row->setContentsMargins(4, 4, 12, 4);
  row->setSpacing(12);
  row->addWidget(new QLabel(question, &box));
  AddButton(box, *row, platform::GbkToQString("确定"_gbk), 1)->setDefault(true);
  AddButton(box, *row, platform::GbkToQString("否"_gbk), 7);
  PlaceAtCursor(box);
  const int result = box.exec();
  // A click outside ends exec with 0, which is turned into 2 and so differs from No.
  return result == 1 || result == 7 ? result : 2;
}

}  // namespace hlxk
