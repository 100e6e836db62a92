/*
 * Builds the name list with its hidden rename row, and the question box that answers with a plain
 * number. A rename takes two steps: RenameClicked stores the selected name in oldName_ and shows
 * the row, then ConfirmRename compares the edited text with it and hands both names to naming_.
 * oldName_ links the two steps and is emptied once a rename succeeds. Names are GBK in the program
 * and QString in the widgets, so they are converted at each crossing.
 */
#include "pages/ui/material_small_dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/page_services.h"
#include "foundation/text_helpers.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

Tdlg_sc_list::Tdlg_sc_list(TMaterialNaming& naming, QWidget* parent) : QDialog(parent), naming_(naming) {
  setObjectName(QStringLiteral("Tdlg_sc_list"));
  setWindowTitle(Q("素材列表"_gbk));
  auto* column = new QVBoxLayout(this);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  column->addWidget(ListBox1);
  PnRename = new QWidget(this);
  PnRename->setObjectName(QStringLiteral("PnRename"));
  auto* rename_row = new QHBoxLayout(PnRename);
  EdName = new QLineEdit(PnRename);
  EdName->setObjectName(QStringLiteral("EdName"));
  auto* confirm = new QPushButton(Q("确定"_gbk), PnRename);
  confirm->setObjectName(QStringLiteral("BtnOk"));
  rename_row->addWidget(EdName);
  rename_row->addWidget(confirm);
  PnRename->hide();
  column->addWidget(PnRename);
  auto* buttons = new QHBoxLayout;
  auto* rename = new QPushButton(Q("改名"_gbk), this);
  rename->setObjectName(QStringLiteral("BtnRename"));
  auto* close = new QPushButton(Q("关闭"_gbk), this);
  close->setObjectName(QStringLiteral("BtnClose"));
  buttons->addWidget(rename);
  buttons->addWidget(close);
  column->addLayout(buttons);
  connect(rename, &QPushButton::clicked, this, [this] { RenameClicked(); });
  connect(confirm, &QPushButton::clicked, this, [this] { ConfirmRename(); });
  connect(EdName, &QLineEdit::returnPressed, this, [this] { ConfirmRename(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  // Closes with result 1, while BtnClose goes through reject and gives 0.
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { done(1); });
  FillNames();
}

void Tdlg_sc_list::FillNames() {
  ListBox1->clear();
  for (const AnsiString& name : naming_.GroupNames()) ListBox1->addItem(Q(name));
  // clear() leaves no current item, so a row is selected again for RenameClicked to work on; an
  // empty list has none to select.
  if (ListBox1->count() > 0) ListBox1->setCurrentRow(0);
}

void Tdlg_sc_list::RenameClicked() {
  QListWidgetItem* item = ListBox1->currentItem();
  if (item == nullptr) return;
  // Trimmed like the text ConfirmRename reads, so that the two compare alike.
  oldName_ = Trim(platform::QStringToGbk(item->text()));
  EdName->setText(Q(oldName_));
  PnRename->show();
  EdName->setFocus();
}

bool Tdlg_sc_list::ConfirmRename() {
  const AnsiString now = Trim(platform::QStringToGbk(EdName->text()));
  // With "abc" stored, " ABC " trims to "ABC", counts as the same name and returns false; the row
  // stays open for another try.
  if (now.empty() || oldName_.empty() || EqualsNoCase(now, oldName_)) return false;
  PnRename->hide();
  if (!naming_.RenameEverywhere(oldName_, now)) return false;
  // Emptied so that a further confirm is refused until RenameClicked stores a name again; after a
  // failed rename it is kept.
  oldName_.clear();
  FillNames();
  return true;
}

int AskAddOrOverwriteMaterialDialog(QWidget* parent) {
  QMessageBox box(parent);
  box.setObjectName(QStringLiteral("Tdlg_sc_save"));
  box.setWindowTitle(Q("特别提示"_gbk));
  box.setText(Q("素材已存在，覆盖还是添加？"_gbk));
  QPushButton* add = box.addButton(Q("添加"_gbk), QMessageBox::AcceptRole);
  QPushButton* over = box.addButton(Q("覆盖"_gbk), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(Q("取消"_gbk), QMessageBox::RejectRole);
  box.setEscapeButton(cancel);
  // With cancel as the default, Enter pressed at once neither adds nor overwrites.
  box.setDefaultButton(cancel);
  box.exec();
  if (box.clickedButton() == add) return 6;
  if (box.clickedButton() == over) return 7;
  return 2;
}

}  // namespace hlxk
