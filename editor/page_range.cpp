/*
 * Maps a dialog's range choice to inclusive page indexes, each end clamped separately.
 */
#include "editor/page_range.h"

#include <algorithm>

namespace hlxk {

TPageRange PageRangeFor(int kind, int current, int count, int from1, int to1) {
  // Must come first: std::clamp below needs last >= 0.
  if (count <= 0) return {0, -1};
  const int last = count - 1;
  const int cur = std::clamp(current, 0, last);
  TPageRange r;
  switch (kind) {
    case kRangeAll: r = {0, last}; break;
    case kRangeBelow: r = {cur, last}; break;
    case kRangeAbove: r = {0, cur}; break;
    case kRangeChosen: r = {from1 - 1, to1 - 1}; break;
    default: r = {cur, cur}; break;
  }
  // With 5 pages, boxes 3 and 9 give {2, 8}, clamped to {2, 4}.
  r.first = std::clamp(r.first, 0, last);
  r.last = std::clamp(r.last, 0, last);
  return r;
}

}  // namespace hlxk
