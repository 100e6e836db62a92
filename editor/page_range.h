// The run of pages that the page and layer dialogs choose: 所有页, 当前页,
// 当前页以下, 当前页以上 or 自选页 with 开始页 and 结束页 (1-based in the boxes).
#pragma once

namespace hlxk {

// The kinds in the order the dialogs list them.
enum TPageRangeKind { kRangeAllPages = 0, kRangeCurrentPage, kRangeBelowCurrent, kRangeAboveCurrent, kRangeChosen };

// Page indexes from 0, first to last inclusive; empty (last < first) when the
// document has no page.
struct TPageRange {
  int first = 0, last = -1;
  bool Empty() const { return last < first; }
  int Count() const { return Empty() ? 0 : last - first + 1; }
};

// The run for that kind around the current page of a document of count
// pages; the chosen boxes from1 and to1 (1-based, either order) are clamped
// to the pages there are.  An unknown kind reads as the current page.
TPageRange PageRangeFor(int kind, int current, int count, int from1, int to1);

}  // namespace hlxk
