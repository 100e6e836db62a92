#include "pages/ui/material_group_list_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/material_lookup.h"
#include "pages/ui/material_widgets.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

Tdlg_sc_select::Tdlg_sc_select(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlg_sc_select"));
  setWindowTitle(Q("素材列表"_gbk));
  auto* column = new QVBoxLayout(this);
  ListBox1 = MaterialThumbnailList(this, false);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  column->addWidget(ListBox1, 1);
  auto* row = new QHBoxLayout;
  Single = new QRadioButton(Q("单选"_gbk), this);
  All = new QRadioButton(Q("全选"_gbk), this);
  Single->setChecked(true);
  row->addWidget(Single);
  row->addWidget(All);
  row->addStretch(1);
  QToolButton* ok = MaterialTextButton(this, "确定"_gbk);
  QToolButton* cancel = MaterialTextButton(this, "取消"_gbk);
  row->addWidget(ok);
  row->addWidget(cancel);
  column->addLayout(row);
  connect(ok, &QToolButton::clicked, this, &QDialog::accept);
  connect(cancel, &QToolButton::clicked, this, &QDialog::reject);
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] {
    Single->setChecked(true);
    accept();
  });
  resize(kMaterialThumb + 160, 4 * kMaterialThumb + 60);
}

int Tdlg_sc_select::ListMaterialGroups(const AnsiString& name, const AnsiString& text) {
  ListBox1->clear();
  groups_.Clear();
  SplitMaterialGroups(text, groups_);
  if (groups_.Count() >= 2) {
    for (int i = 0; i < groups_.Count(); ++i)
      new QListWidgetItem(MaterialThumbnailIcon(groups_[i]), Q(name) + QStringLiteral(" %1").arg(i + 1), ListBox1);
    ListBox1->setCurrentRow(0);
  }
  return groups_.Count();
}

AnsiString Tdlg_sc_select::GetSelectedGroup() const {
  const int row = ListBox1->currentRow();
  if (AllChosen() || row < 0 || row >= groups_.Count()) return {};
  return groups_[row];
}

bool Tdlg_sc_select::AllChosen() const { return !All->isHidden() && All->isChecked(); }

}  // namespace hlxk
