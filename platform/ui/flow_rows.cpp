/*
 * Fills rows greedily in a single pass: an item gets its x at once, but its top only in closeRow,
 * when the row's height is known.
 */
#include "platform/ui/flow_rows.h"

#include <algorithm>

namespace hlxk {

TFlowRows FlowRows(const std::vector<QSize>& sizes, int width, int spacing) {
  TFlowRows out;
  out.places.resize(sizes.size());
  size_t first = 0;  // of the row being filled
  int x = 0, y = 0, rowHeight = 0;
  const auto closeRow = [&](size_t end) {
    for (size_t i = first; i < end; ++i)
      out.places[i].moveTop(y + (rowHeight - sizes[i].height()) / 2);
    out.width = std::max(out.width, x - spacing);
    out.height = y + rowHeight;
    ++out.rows;
  };
  for (size_t i = 0; i < sizes.size(); ++i) {
    // Widths 40, 40, 40 with spacing 2 in 100: the third item finds x at 84, and 124 passes 100,
    // so it opens row two. The i > first test keeps an overwide item from closing an empty row.
    if (i > first && x + sizes[i].width() > width) {
      closeRow(i);
      first = i;
      x = 0;
      y += rowHeight + spacing;
      rowHeight = 0;
    }
    out.places[i] = QRect(QPoint(x, 0), sizes[i]);
    x += sizes[i].width() + spacing;
    rowHeight = std::max(rowHeight, sizes[i].height());
  }
  if (!sizes.empty()) closeRow(sizes.size());
  return out;
}

}  // namespace hlxk
