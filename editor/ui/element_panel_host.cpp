#include "editor/ui/element_panel_host.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "editor/main_window_model.h"
#include "editor/ui/element_panel_strip.h"
#include "platform/qt_text.h"

namespace hlxk {

ElementPanelHost::ElementPanelHost(TForm1& form, QWidget* parent) : QWidget(parent), form_(form) {
  setObjectName(QStringLiteral("PnHint"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 0, 2, 0);
  row->setSpacing(2);
  for (int p = 0; p < kElementPanelCount; ++p) {
    strips_[static_cast<size_t>(p)] = new ElementPanelStrip(form, static_cast<TElementPanel>(p), this);
    row->addWidget(strips_[static_cast<size_t>(p)]);
  }
  groupNamePanel_ = new QWidget(this);
  groupNamePanel_->setObjectName(QStringLiteral("PnG"));
  auto* name_row = new QHBoxLayout(groupNamePanel_);
  name_row->setContentsMargins(2, 0, 10, 0);
  auto* label = new QLabel(Q("素材名:"_gbk), groupNamePanel_);
  label->setObjectName(QStringLiteral("G_Lab"));
  groupNameBox_ = new QLineEdit(groupNamePanel_);
  groupNameBox_->setObjectName(QStringLiteral("G_Name_Edit"));
  groupNameBox_->setFixedWidth(120);
  name_row->addWidget(label);
  name_row->addWidget(groupNameBox_);
  groupNamePanel_->hide();
  row->addWidget(groupNamePanel_);
  row->addStretch(1);
}

void ElementPanelHost::Refresh() {
  const TElementPanelSet& set = form_.ElementPanels;
  for (ElementPanelStrip* strip : strips_) {
    const bool shown = set.Shown(strip->Panel());
    if (shown) strip->BuildIfNeeded();
    strip->Sync();
    strip->setVisible(shown);
  }
  {
    const QSignalBlocker quiet(groupNameBox_);  // the program's own write
    groupNameBox_->setText(Q(set.groupName));
  }
  groupNamePanel_->setVisible(set.groupNameShown);
}

}  // namespace hlxk
