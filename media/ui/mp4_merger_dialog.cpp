/*
 * Runs two modal dialogs that join media files in an order the user sets, one over a plain list
 * and one over a check list of a project folder's videos. The model holds the rows: a button
 * changes them there, the model returns the row to select, and ShowRows rebuilds the list widget.
 * In the check list the user's ticks live in the widget until TakeTicks copies them back, which
 * must happen before rows are moved, merged or redrawn. Both dialogs are kept for reuse, so the
 * callers load them before exec and read the result from the model afterwards.
 */
#include "media/ui/mp4_merger_dialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QToolButton>

#include "foundation/command_runner.h"
#include "media/ui/dialog_parts.h"
#include "media/ui/named_button.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

Tdlg_Mp4_merger::Tdlg_Mp4_merger(QWidget* parent) : QDialog(parent) {
  setObjectName("Tdlg_Mp4_merger");
  setWindowTitle(Q("视频合并"_gbk));
  auto* column = new QVBoxLayout(this);
  QToolButton* close = nullptr;
  column->addLayout(TitleStrip(this, "视频合并"_gbk, title_, &close));
  hint_ = new QLabel(this);
  hint_->setObjectName("PnHint");
  column->addWidget(hint_);
  auto* middle = new QHBoxLayout;
  list_ = new QListWidget(this);
  list_->setObjectName("ListBox1");
  middle->addWidget(list_, 1);
  auto* side = new QVBoxLayout;
  // Builds one side button and connects it; the button is returned because the silence button has
  // to be kept for later.
  const auto button = [this, side](const AnsiString& caption, const char* name, auto&& slot) {
    QPushButton* b = AddNamedButton(this, side, caption, name);
    connect(b, &QPushButton::clicked, this, slot);
    return b;
  };
  // currentRow is -1 when nothing is selected and is passed on as it is, so the model's row
  // methods have to cope with -1. The row they return becomes the new selection.
  button("上移"_gbk, "BnUp", [this] { ShowRows(model_.MoveUp(list_->currentRow())); });
  button("下移"_gbk, "BnDown", [this] { ShowRows(model_.MoveDown(list_->currentRow())); });
  button("不要选择文件"_gbk, "BnDel", [this] { ShowRows(model_.RemoveRow(list_->currentRow())); });
  button("复制一份"_gbk, "BnCopy", [this] { ShowRows(model_.CopyRow(list_->currentRow())); });
  silence_ = button("插入一秒静音"_gbk, "BnSilence", [this] { ShowRows(model_.InsertSilence(list_->currentRow())); });
  side->addStretch();
  middle->addLayout(side);
  column->addLayout(middle, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  connect(AddNamedButton(this, bottom, "合并"_gbk, "BnMerge"), &QPushButton::clicked, this, [this] {
    // The dialog closes only when the merge reports success; otherwise it stays open with its
    // rows.
    if (model_.MergeList()) accept();
  });
  connect(AddNamedButton(this, bottom, "关闭"_gbk, "BnClose"), &QPushButton::clicked, this, &QDialog::reject);
  if (close) connect(close, &QToolButton::clicked, this, &QDialog::reject);
  column->addLayout(bottom);
  resize(420, 360);
  // Must come after the widgets are made, since it writes to title_, hint_ and silence_, which are
  // null until then.
  SetMergeKind(TMp4Merger::kShortVideos);
}

void Tdlg_Mp4_merger::SetMergeKind(int kind) {
  // The model goes first: the title, the hint and the silence button's visibility below are read
  // from what it sets for this kind.
  model_.SetMergeKind(kind);
  title_->setText(Q(model_.Title));
  hint_->setText(Q(model_.Hint));
  silence_->setVisible(model_.SilenceButton);
}

void Tdlg_Mp4_merger::SetRows(const TStringList& rows) {
  model_.Rows = rows;
  ShowRows(-1);
}

int Tdlg_Mp4_merger::exec() {
  // The dialog is reused, so without this reset a cancelled run would still show the success of an
  // earlier one, and ShowMp4Merger would return the old file.
  model_.Merged = false;
  return QDialog::exec();
}

void Tdlg_Mp4_merger::ShowRows(int selected) {
  list_->clear();
  for (int i = 0; i < model_.Rows.Count(); ++i) list_->addItem(Q(model_.Rows[i]));
  // clear has dropped the selection, so it is set again here; -1 leaves no row selected.
  list_->setCurrentRow(selected);
}

Tdlg_Mp4_merger& Mp4MergerDialog(QWidget* parent) {
  // The QPointer turns null if the parent destroys the dialog, and the next call then makes a new
  // one. The parent counts only when the dialog is made.
  static QPointer<Tdlg_Mp4_merger> dialog;
  if (!dialog) dialog = new Tdlg_Mp4_merger(parent);
  return *dialog;
}

AnsiString ShowMp4Merger(QWidget* parent, int kind, const AnsiString& folder, const AnsiString& exeDir,
                         const TStringList& rows) {
  Tdlg_Mp4_merger& d = Mp4MergerDialog(parent);
  d.SetRows(rows);
  d.SetMergeKind(kind);
  d.Model().Folder = folder;
  d.Model().ExeDir = exeDir;
  d.exec();
  // Judged by Merged, which exec cleared, and not by the dialog's return value.
  return d.Model().Merged ? d.Model().OutputFile : AnsiString();
}

Tdlg_proj_merge::Tdlg_proj_merge(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("Tdlg_proj_merge");
  setWindowTitle(Q("视频项目合并"_gbk));
  // The name selector keeps the border on the dialog itself; a rule without it would pass to the
  // child widgets too.
  setStyleSheet(QStringLiteral("#Tdlg_proj_merge{border:3px solid navy;}"));
  auto* column = new QVBoxLayout(this);
  QLabel* title = nullptr;
  column->addLayout(TitleStrip(this, "视频项目合并"_gbk, title, nullptr));
  auto* hint = new QLabel(Q("提示：所有要合并的视频尺寸必须一致。"_gbk), this);
  hint->setObjectName("PnHint");
  column->addWidget(hint);
  auto* middle = new QHBoxLayout;
  list_ = new QListWidget(this);
  list_->setObjectName("ListBox1");
  middle->addWidget(list_, 1);
  auto* side = new QVBoxLayout;
  connect(AddNamedButton(this, side, "上移"_gbk, "BnUp"), &QPushButton::clicked, this, [this] {
    // ShowRows redraws the check boxes from the model, so ticks made since the last redraw would
    // be lost without this.
    TakeTicks();
    ShowRows(model_.MoveUp(list_->currentRow()));
  });
  connect(AddNamedButton(this, side, "下移"_gbk, "BnDown"), &QPushButton::clicked, this, [this] {
    TakeTicks();
    ShowRows(model_.MoveDown(list_->currentRow()));
  });
  side->addStretch();
  middle->addLayout(side);
  column->addLayout(middle, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  connect(AddNamedButton(this, bottom, "合并"_gbk, "BnMerge"), &QPushButton::clicked, this, [this] { MergeChecked(); });
  connect(AddNamedButton(this, bottom, "关闭"_gbk, "BnClose"), &QPushButton::clicked, this, &QDialog::reject);
  column->addLayout(bottom);
  resize(420, 360);
}

void Tdlg_proj_merge::LoadFolder(const AnsiString& folder) {
  model_.LoadFolder(folder);
  ShowRows(-1);
}

void Tdlg_proj_merge::TakeTicks() {
  // Item i belongs to row i because ShowRows fills the list in model order. The second limit keeps
  // the index inside Rows if the two counts differ.
  for (int i = 0; i < list_->count() && i < static_cast<int>(model_.Rows.size()); ++i)
    model_.Rows[static_cast<size_t>(i)].ticked = list_->item(i)->checkState() == Qt::Checked;
}

void Tdlg_proj_merge::ShowRows(int selected) {
  list_->clear();
  for (const TProjectMerge::TRow& row : model_.Rows) {
    // Giving list_ as the parent already appends the item and makes the list its owner, so there
    // is no addItem call.
    auto* item = new QListWidgetItem(Q(TProjectMerge::RowText(row)), list_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Needed for unticked rows as well: Qt draws no check box for an item without a check state.
    item->setCheckState(row.ticked ? Qt::Checked : Qt::Unchecked);
  }
  list_->setCurrentRow(selected);
}

void Tdlg_proj_merge::MergeChecked() {
  TakeTicks();
  // Override cursors stack, so this must be matched by one restore; that comes before the message
  // box, which then shows the normal cursor.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  CommandLog log;
  // The model borrows the address of a local log. It is set back to null after the merge, so the
  // kept model holds no pointer to a dead object.
  model_.Log = &log;
  const AnsiString said = model_.MergeChecked();
  model_.Log = nullptr;
  QApplication::restoreOverrideCursor();
  // An empty text means there is nothing to tell: no message appears and the dialog stays open.
  if (said.empty()) return;
  // An empty OutputName marks a merge that made no file. Its message carries the command log as
  // details and the dialog stays open; otherwise the dialog closes once the message is dismissed.
  if (model_.OutputName.empty())
    platform::Ui().ShowMessageWithDetails(said, log.Text(), "提示"_gbk, platform::kMsgOk);
  else
    platform::Ui().ShowMessage(said, "提示"_gbk, platform::kMsgOk);
  if (!model_.OutputName.empty()) accept();
}

AnsiString MergeProjectVideos(QWidget* parent, const AnsiString& folder, const AnsiString& exeDir) {
  static QPointer<Tdlg_proj_merge> dialog;
  if (!dialog) dialog = new Tdlg_proj_merge(parent);
  dialog->Model().ExeDir = exeDir;
  // Reloads the rows on each call, so the ticks and order of the previous showing do not carry
  // over from the widget.
  dialog->LoadFolder(folder);
  if (dialog->exec() != QDialog::Accepted) return {};
  return dialog->Model().OutputName;
}

}  // namespace hlxk
