/*
 * Keeps an ordered list of layout items and leaves the row arithmetic to FlowRows. Height queries
 * and real placement both go through Arrange, so the height reported for a width agrees with the
 * places given later at that width. Items that report themselves empty, such as hidden widgets and
 * the stretch, keep their index but take no room.
 */
#include "platform/ui/flow_layout.h"

#include <QWidget>
#include <algorithm>
#include <limits>
#include <vector>

#include "platform/ui/flow_rows.h"

namespace hlxk {

TFlowLayout::TFlowLayout(QWidget* parent, int spacing) : QLayout(parent), spacing_(spacing) {}

// The list owns the layout items, so they are deleted here; deleting a QWidgetItem leaves its
// widget alone.
TFlowLayout::~TFlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void TFlowLayout::addItem(QLayoutItem* item) { items_.append(item); }

void TFlowLayout::insertWidget(int index, QWidget* widget) {
  addChildWidget(widget);
  // An index outside the order is pulled in: with 3 items, -1 becomes 0 (the front, not the end as
  // in QBoxLayout) and 9 becomes 3.
  items_.insert(std::clamp(index, 0, static_cast<int>(items_.size())), new QWidgetItem(widget));
  invalidate();
}

void TFlowLayout::addStretch() {
  items_.append(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
  invalidate();
}

QLayoutItem* TFlowLayout::itemAt(int index) const {
  return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* TFlowLayout::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

QSize TFlowLayout::sizeHint() const {
  const QMargins m = contentsMargins();
  int width = 0, height = 0;
  for (const QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    const QSize s = item->sizeHint();
    // Spacing goes only between items: widths 30 and 40 with spacing 2 give 72 before the margins.
    width += (width > 0 ? spacing_ : 0) + s.width();
    height = std::max(height, s.height());
  }
  return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

QSize TFlowLayout::minimumSize() const {
  const QMargins m = contentsMargins();
  int width = 0, height = 0;
  for (const QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    width = std::max(width, item->sizeHint().width());
    height = std::max(height, item->sizeHint().height());
  }
  return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

// Only the width matters here: it decides the wrapping, and the height is the result.
int TFlowLayout::heightForWidth(int width) const { return Arrange(QRect(0, 0, width, 0), false); }

void TFlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  Arrange(rect, true);
}

int TFlowLayout::Arrange(const QRect& rect, bool move) const {
  const QRect inside = rect.marginsRemoved(contentsMargins());
  std::vector<QLayoutItem*> shown;
  std::vector<QSize> sizes;
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    shown.push_back(item);
    sizes.push_back(item->sizeHint());
  }
  // Margins wider than the rectangle would leave a negative width, so at least 1 is passed.
  const TFlowRows rows = FlowRows(sizes, std::max(inside.width(), 1), spacing_);
  if (move)
    for (size_t i = 0; i < shown.size(); ++i) shown[i]->setGeometry(rows.places[i].translated(inside.topLeft()));
  const QMargins m = contentsMargins();
  return rows.height + m.top() + m.bottom();
}

}  // namespace hlxk
