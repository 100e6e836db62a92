// Rows of controls that wrap: items placed left to right, a new row begun
// where the next one would pass the width.  For bars whose controls must
// each stay whole when the window is narrower than all of them together.
#pragma once

#include <QRect>
#include <QSize>
#include <vector>

namespace hlxk {

struct TFlowRows {
  std::vector<QRect> places;  // one per item, in the items' order
  int width = 0;              // of the widest row
  int height = 0;             // of all rows with the spacing between them
  int rows = 0;
};

// The places of items of the given sizes in rows no wider than `width`
// (an item wider than that stands alone in its row), `spacing` apart both
// ways; each item stands vertically centred in its row, whose height is that
// of its tallest item.
TFlowRows FlowRows(const std::vector<QSize>& sizes, int width, int spacing);

}  // namespace hlxk
