#include "media/ui/mp4_merger_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QToolButton>

#include "media/ui/dialog_parts.h"
#include "media/ui/named_button.h"
#include "platform/qt_text.h"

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
  const auto button = [this, side](const AnsiString& caption, const char* name, auto&& slot) {
    QPushButton* b = AddNamedButton(this, side, caption, name);
    connect(b, &QPushButton::clicked, this, slot);
    return b;
  };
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
    if (model_.MergeList()) accept();
  });
  connect(AddNamedButton(this, bottom, "关闭"_gbk, "BnClose"), &QPushButton::clicked, this, &QDialog::reject);
  if (close) connect(close, &QToolButton::clicked, this, &QDialog::reject);
  column->addLayout(bottom);
  resize(420, 360);
  SetMergeKind(TMp4Merger::kShortVideos);
}

void Tdlg_Mp4_merger::SetMergeKind(int kind) {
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
  model_.Merged = false;
  return QDialog::exec();
}

void Tdlg_Mp4_merger::ShowRows(int selected) {
  list_->clear();
  for (int i = 0; i < model_.Rows.Count(); ++i) list_->addItem(Q(model_.Rows[i]));
  list_->setCurrentRow(selected);
}

Tdlg_Mp4_merger& Mp4MergerDialog(QWidget* parent) {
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
  return d.Model().Merged ? d.Model().OutputFile : AnsiString();
}

}  // namespace hlxk
