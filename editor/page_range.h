// The page range of the page and layer dialogs: "所有页", "当前页",
// "当前页以下", "当前页以上" or "自选页" with the boxes 开始页 and 结束页
// (numbered from 1), as a run of page indexes from 0.
#pragma once

namespace hlxk {

// The choices in the order the dialogs offer them.
enum TPageRangeKind { kRangeAll = 0, kRangeCurrent = 1, kRangeBelow = 2, kRangeAbove = 3, kRangeChosen = 4 };

struct TPageRange {
  int first = 0, last = -1;  // inclusive; last < first for an empty document
  int Count() const { return last >= first ? last - first + 1 : 0; }
};

// kind (TPageRangeKind, anything else reads as the current page), the
// current page (0-based), the page count and the two boxes as the user
// typed them (1-based, 0 for a text that is not a number); every result is
// clamped to the existing pages.
TPageRange PageRangeFor(int kind, int current, int count, int from1, int to1);

}  // namespace hlxk
