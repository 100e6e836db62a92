/*
 * Lets the user pick an element of an application window and turns the choice into a text path.
 * The left list gives the window, the radio group the kind and the right list the item; FillItems
 * rebuilds the right list from the other two, and GetTargetPath joins all three. Windows are
 * identified by caption alone, both in the path and when FillItems looks them up again.
 * AskWindowTargetPath wraps it all in one modal call.
 */
#include "tutorials/ui/win_select_dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"

namespace hlxk {

namespace {

QString Q(const AnsiString& gbk) { return platform::GbkToQString(gbk); }

constexpr int kLines = 4;  // 行数

// The index is both the radio button's id and the kind number tested in ControlTexts, FillItems
// and GetTargetPath, so the order must agree with those tests and with kLines. The words also
// become part of the path. These are UTF-8 literals, hence fromUtf8 where they are used.
const char* const kKinds[] = {"标签", "按钮", "图标", "位置", "行数"};
const char* const kPositions[] = {"中心", "左上顶点", "左下顶点", "右上顶点", "右下顶点"};

// Radio buttons and check boxes are QAbstractButtons as well, but are left out here because they
// count as labels.
bool IsButtonControl(const QWidget* w) { return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w); }

// The texts of the window's controls of the kind, in the order of the
// object tree (panels and scroll boxes searched too); blank texts skipped.
QStringList ControlTexts(QWidget* form, int kind) {
  QStringList out;
  for (QWidget* w : form->findChildren<QWidget*>()) {
    QString text;
    if (kind == 0) {
      if (qobject_cast<QLabel*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w) ||
          (w->property(kCaptionProperty).isValid() && !IsButtonControl(w)))
        text = Q(ControlCaption(w));
    } else if (kind == 1 && IsButtonControl(w)) {
      text = static_cast<QAbstractButton*>(w)->text();
    } else if (kind == 2 && IsButtonControl(w)) {
      // Icons are known by their tool tips, so a button with the text "保存" and the tip "保存文件" is
      // listed by the first as a button and by the second as an icon.
      text = w->toolTip();
    }
    // Trimming serves only the test; the text is listed with its spaces, and equal texts are
    // listed repeatedly.
    if (!text.trimmed().isEmpty()) out << text;
  }
  return out;
}

}  // namespace

Tdlg_win_select::Tdlg_win_select(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tdlg_win_select"));
  setWindowTitle(QString::fromUtf8("窗口内元素选择"));
  auto* outer = new QVBoxLayout(this);
  auto* lists = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel(QString::fromUtf8("窗口列表"), this));
  ListWindows = new QListWidget(this);
  ListWindows->setObjectName(QStringLiteral("ListWindows"));
  left->addWidget(ListWindows);
  lists->addLayout(left);
  auto* kinds = new QVBoxLayout;
  RadioGroup1 = new QButtonGroup(this);
  for (int i = 0; i < 5; ++i) {
    auto* radio = new QRadioButton(QString::fromUtf8(kKinds[i]), this);
    // The id given here is what checkedId() returns later, so it has to equal the index in kKinds.
    RadioGroup1->addButton(radio, i);
    kinds->addWidget(radio);
  }
  RadioGroup1->button(0)->setChecked(true);
  kinds->addStretch(1);
  lists->addLayout(kinds);
  ListItems = new QListWidget(this);
  ListItems->setObjectName(QStringLiteral("ListItems"));
  lists->addWidget(ListItems);
  outer->addLayout(lists);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = new QPushButton(QString::fromUtf8("确定"), this);
  auto* cancel = new QPushButton(QString::fromUtf8("取消"), this);
  ok->setDefault(true);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  outer->addLayout(buttons);
  resize(520, 360);

  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ListWindows, &QListWidget::itemDoubleClicked, this, [this] { FillItems(); });
  connect(ListItems, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { FillItems(); });
  FillWindows();
}

// Untitled windows are skipped. Of two windows with one caption only the one the look-up finds is
// listed, since a path holding that caption could not lead to the other.
void Tdlg_win_select::FillWindows() {
  ListWindows->clear();
  for (QObject* f : ApplicationForms()) {
    auto* w = qobject_cast<QWidget*>(f);
    if (w == nullptr || w->windowTitle().trimmed().isEmpty()) continue;
    // The same dialogs as the look-up by caption finds (the first of a caption).
    if (FindDialogByCaption(platform::QStringToGbk(w->windowTitle())) == w)
      ListWindows->addItem(w->windowTitle());
  }
}

int Tdlg_win_select::Kind() const { return RadioGroup1->checkedId(); }

void Tdlg_win_select::SetKind(int kind) {
  // An unknown kind has no button and leaves the selection as it was. setChecked does not emit
  // idClicked, which comes from user clicks only, so the list has to be refilled here.
  if (QAbstractButton* b = RadioGroup1->button(kind)) b->setChecked(true);
  FillItems();
}

void Tdlg_win_select::FillItems() {
  ListItems->clear();
  const int kind = Kind();
  if (kind == kLines) {
    for (int i = 1; i <= 100; ++i) ListItems->addItem(QString::number(i));
    return;
  }
  if (kind == 3) {
    for (const char* p : kPositions) ListItems->addItem(QString::fromUtf8(p));
    return;
  }
  const QListWidgetItem* chosen = ListWindows->currentItem();
  // Only the kinds 0 to 2 need a window; positions and line numbers are fixed lists and have
  // returned by now.
  if (chosen == nullptr) return;
  if (QWidget* form = FindDialogByCaption(platform::QStringToGbk(chosen->text())))
    ListItems->addItems(ControlTexts(form, kind));
}

AnsiString Tdlg_win_select::GetTargetPath() const {
  const QListWidgetItem* item = ListItems->currentItem();
  const int kind = Kind();
  // Tested before the window, because this path needs none: item 12 gives "提示窗-行数-12", and no item
  // gives "提示窗-行数-1".
  if (kind == kLines) return "提示窗-行数-"_gbk + (item != nullptr ? platform::QStringToGbk(item->text()) : "1");
  const QListWidgetItem* window = ListWindows->currentItem();
  // A negative kind means that no radio button is checked; it must not reach kKinds as an index.
  if (window == nullptr || item == nullptr || kind < 0) return {};
  // With window "设置", kind 3 and item "中心" the path is "设置-位置-中心".
  return platform::QStringToGbk(window->text() + QLatin1Char('-') + QString::fromUtf8(kKinds[kind]) +
                                QLatin1Char('-') + item->text());
}

void Tdlg_win_select::keyPressEvent(QKeyEvent* event) {
  // Modifiers are not looked at, so Ctrl+Enter accepts too, which QDialog itself would not do.
  // Other keys go on to QDialog, where Escape cancels.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// The empty result stands both for cancelling and for OK without a complete choice; the caller
// cannot tell them apart.
AnsiString AskWindowTargetPath(QWidget* parent) {
  Tdlg_win_select dialog(parent);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.GetTargetPath();
}

}  // namespace hlxk
