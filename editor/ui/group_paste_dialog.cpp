/*
 * Asks how many copies of a group to paste in columns and rows, their gaps and whether they are
 * staggered. The constructor builds four number boxes with arrow buttons; eventFilter leads Enter
 * from box to box and on to OK. AskGroupPasteDialog runs the dialog and lets Answer fill the
 * request only when it ended with 1. The boxes hold text throughout, turned into numbers by
 * BoxNumber where a number is needed.
 */
#include "editor/ui/group_paste_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/main_window_view.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

int BoxNumber(const QLineEdit* box) { return TextToInt(Trim(platform::QStringToGbk(box->text()))); }

}  // namespace

Tdlg_set_group::Tdlg_set_group(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tdlg_set_group"));
  setWindowTitle(Q("粘贴一组"_gbk));
  auto* column = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  // Each box takes three grid columns: label, edit and arrows. The first of a row starts at 0 and
  // the second at 3, which leaves column 6 for the check box.
  const auto box = [this, grid](int row, int col, const char* name, const AnsiString& label, const char* value) {
    grid->addWidget(new QLabel(Q(label), this), row, col);
    auto* edit = new QLineEdit(QString::fromLatin1(value), this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(60);
    // Sends the box's keys through this dialog's eventFilter; a box without it would drop out of
    // the Enter sequence.
    edit->installEventFilter(this);
    grid->addWidget(edit, row, col + 1);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    for (const bool up : {true, false}) {
      auto* b = new QToolButton(this);
      b->setObjectName(QString::fromLatin1(name) + (up ? QStringLiteral("_Up") : QStringLiteral("_Down")));
      b->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
      b->setFixedSize(16, 11);
      connect(b, &QToolButton::clicked, this, [edit, up] { StepBox(edit, up); });
      arrows->addWidget(b);
    }
    grid->addLayout(arrows, row, col + 2);
    return edit;
  };
  edCol = box(0, 0, "edCol", "横排数量"_gbk, "3");
  EdColW = box(0, 3, "EdColW", "间距"_gbk, "0");
  EdRow = box(1, 0, "EdRow", "竖排数量"_gbk, "2");
  EdRowH = box(1, 3, "EdRowH", "间距"_gbk, "0");
  CBX = new QCheckBox(Q("错位排列"_gbk), this);
  CBX->setObjectName(QStringLiteral("CBX"));
  CBY = new QCheckBox(Q("错位排列"_gbk), this);
  CBY->setObjectName(QStringLiteral("CBY"));
  grid->addWidget(CBX, 0, 6);
  grid->addWidget(CBY, 1, 6);
  column->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  OkButton = new QPushButton(Q("确定"_gbk), this);
  CancelButton = new QPushButton(Q("取消"_gbk), this);
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);
  column->addLayout(buttons);
  connect(OkButton, &QPushButton::clicked, this, [this] { done(1); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { done(2); });
}

int Tdlg_set_group::GetColumnSpacing() const { return BoxNumber(EdColW); }
int Tdlg_set_group::GetRowSpacing() const { return BoxNumber(EdRowH); }

// Counts from the number now in the box, typed or stepped. Down acts only from 2 upwards: 2
// becomes 1, while 1 and 0 stay.
void Tdlg_set_group::StepBox(QLineEdit* box, bool up) {
  const int n = BoxNumber(box);
  if (up)
    box->setText(QString::number(n + 1));
  else if (n >= 2)
    box->setText(QString::number(n - 1));
}

// The counts are passed on as typed, the gaps by way of a number, so a gap of " 5 " arrives as
// "5".
void Tdlg_set_group::Answer(TGroupPasteRequest& request) const {
  request.columns = platform::QStringToGbk(edCol->text());
  request.rows = platform::QStringToGbk(EdRow->text());
  request.columnGap = IntToText(GetColumnSpacing());
  request.rowGap = IntToText(GetRowSpacing());
  request.staggerColumns = CBX->isChecked();
  request.staggerRows = CBY->isChecked();
}

bool Tdlg_set_group::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
      // Ends with the same result as the cancel button.
      done(2);
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // The order is edCol, EdColW, EdRow, EdRowH, then OK. Consuming Enter also keeps it from
      // pressing a default button while the boxes are still being filled in.
      QWidget* next = watched == edCol ? EdColW : watched == EdColW ? EdRow : watched == EdRow ? EdRowH : nullptr;
      if (next != nullptr)
        next->setFocus();
      else
        OkButton->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool AskGroupPasteDialog(QWidget* parent, TGroupPasteRequest& request) {
  Tdlg_set_group& dialog = *FindOrCreateForm<Tdlg_set_group>("Tdlg_set_group");
  // setParent resets the window flags, so they are passed again with Qt::Dialog; otherwise the
  // form would become a plain child inside the parent.
  if (parent != nullptr && dialog.parentWidget() != parent) dialog.setParent(parent, dialog.windowFlags() | Qt::Dialog);
  // Only the OK button gives 1. Cancel and Escape give 2 and closing the window gives 0, all of
  // which leave the request untouched.
  if (dialog.exec() != 1) return false;
  dialog.Answer(request);
  return true;
}

}  // namespace hlxk
