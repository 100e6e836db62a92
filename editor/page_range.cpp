#include "editor/page_range.h"

#include <algorithm>

namespace hlxk {

TPageRange PageRangeFor(int kind, int current, int count, int from1, int to1) {
  if (count <= 0) return {};
  const int last = count - 1;
  const int c = std::clamp(current, 0, last);
  switch (kind) {
    case kRangeAllPages: return {0, last};
    case kRangeBelowCurrent: return {c, last};
    case kRangeAboveCurrent: return {0, c};
    case kRangeChosen: {
      const int a = std::clamp(from1 - 1, 0, last), b = std::clamp(to1 - 1, 0, last);
      return {std::min(a, b), std::max(a, b)};
    }
    default: return {c, c};
  }
}

}  // namespace hlxk
