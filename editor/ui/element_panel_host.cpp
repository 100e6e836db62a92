#include "editor/ui/element_panel_host.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <algorithm>
#include <limits>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSignalBlocker>

#include "editor/main_window_model.h"
#include "editor/ui/element_panel_strip.h"
#include "platform/qt_text.h"
#include "platform/ui/flow_rows.h"

namespace hlxk {

namespace {

constexpr int kMargin = 2;
constexpr int kSpacing = 2;

}  // namespace

ElementPanelHost::ElementPanelHost(TForm1& form, QWidget* parent) : QWidget(parent), form_(form) {
  setObjectName(QStringLiteral("PnHint"));
  for (int p = 0; p < kElementPanelCount; ++p)
    strips_[static_cast<size_t>(p)] = new ElementPanelStrip(form, static_cast<TElementPanel>(p), this);
  groupNamePanel_ = new QWidget(this);
  groupNamePanel_->setObjectName(QStringLiteral("PnG"));
  auto* name_row = new QHBoxLayout(groupNamePanel_);
  name_row->setContentsMargins(2, 0, 10, 0);
  auto* label = new QLabel(Q("素材名:"_gbk), groupNamePanel_);
  label->setObjectName(QStringLiteral("G_Lab"));
  groupNameBox_ = new QLineEdit(groupNamePanel_);
  groupNameBox_->setObjectName(QStringLiteral("G_Name_Edit"));
  groupNameBox_->setFixedWidth(120);
  // The user's typing names the selected group (the panels' own writes are
  // kept quiet in Refresh).
  connect(groupNameBox_, &QLineEdit::textChanged, this,
          [this](const QString& text) { form_.G_Name_EditChange(platform::QStringToGbk(text)); });
  name_row->addWidget(label);
  name_row->addWidget(groupNameBox_);
  groupNamePanel_->hide();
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
  // The footer gives the bar its width for the panels shown now before they
  // are placed: rows worked out for the width of the panels shown before
  // would make the window grow for nothing.
  updateGeometry();
  if (QLayout* footer = parentWidget() != nullptr ? parentWidget()->layout() : nullptr) footer->activate();
  Arrange(width());
}

std::vector<QWidget*> ElementPanelHost::Shown() const {
  std::vector<QWidget*> shown;
  for (ElementPanelStrip* strip : strips_)
    if (!strip->isHidden()) shown.push_back(strip);
  if (!groupNamePanel_->isHidden()) shown.push_back(groupNamePanel_);
  return shown;
}

QSize ElementPanelHost::sizeHint() const {
  const TFlowRows one = FlowRows(ShownSizes(std::numeric_limits<int>::max()), std::numeric_limits<int>::max(), kSpacing);
  return {one.width + 2 * kMargin, std::max(arrangedHeight_, one.height)};
}

QSize ElementPanelHost::minimumSizeHint() const {
  // As narrow as the window needs; as tall as the rows at the width given.
  return {0, arrangedHeight_};
}

void ElementPanelHost::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Arrange(width());
}

std::vector<QSize> ElementPanelHost::ShownSizes(int room) const {
  std::vector<QSize> sizes;
  for (const QWidget* w : Shown()) {
    const QSize s = w->sizeHint();
    // A strip wider than the bar wraps its own buttons.
    const int width = std::min(s.width(), room);
    sizes.emplace_back(width, width < s.width() && w->hasHeightForWidth() ? w->heightForWidth(width) : s.height());
  }
  return sizes;
}

void ElementPanelHost::Arrange(int width) {
  const int room = std::max(width - 2 * kMargin, 1);
  const std::vector<QWidget*> shown = Shown();
  const TFlowRows rows = FlowRows(ShownSizes(room), room, kSpacing);
  for (size_t i = 0; i < shown.size(); ++i) shown[i]->setGeometry(rows.places[i].translated(kMargin, 0));
  rows_ = std::max(rows.rows, 1);
  if (rows.height != arrangedHeight_) {
    // The bar takes the height of its rows.
    arrangedHeight_ = rows.height;
    updateGeometry();
  }
}

}  // namespace hlxk
