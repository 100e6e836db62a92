#include "shapes/light_rendering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "foundation/text_helpers.h"
#include "platform/parallel_bands.h"
#include "shapes/cache_prefetch.h"
#include "shapes/colour_math.h"
#include "shapes/pixel_effects.h"
#include "shapes/pixel_rows.h"

namespace hlxk {

using pixel_rows::ClampByte;
using pixel_rows::FloorDiv;
using pixel_rows::PixelAt;

namespace {

constexpr std::int64_t kDrawLimit = std::int64_t{1} << 24;

// Rows per band of the work split across the cores: bands of at least
// 256k cells, so that all but page-sized shapes stay on one thread.
int BandRows(int width) { return std::max(1, (1 << 18) / std::max(width, 1)); }

int ClampToInt(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min() / 2,
                                                   std::numeric_limits<int>::max() / 2));
}

// First and last x of the outline's pixels on row y (full-box coordinates),
// from its segments; false when no segment reaches the row.
bool OutlineRowExtent(std::span<const TPoint> outline, int y, int& first, int& last) {
  const std::size_t n = outline.size();
  bool found = false;
  double lo = 0;
  double hi = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const TPoint p = outline[i];
    const TPoint q = outline[(i + 1) % n];
    const double y0 = std::min(p.y, q.y);
    const double y1 = std::max(p.y, q.y);
    const double a = std::max<double>(y - 0.5, y0);
    const double b = std::min<double>(y + 0.5, y1);
    if (a > b) continue;
    double xa;
    double xb;
    if (p.y == q.y) {
      xa = p.x;
      xb = q.x;
    } else {
      const double slope = static_cast<double>(q.x - p.x) / (q.y - p.y);
      xa = p.x + (a - p.y) * slope;
      xb = p.x + (b - p.y) * slope;
    }
    const double mn = std::min(xa, xb);
    const double mx = std::max(xa, xb);
    if (!found) {
      lo = mn;
      hi = mx;
      found = true;
    } else {
      lo = std::min(lo, mn);
      hi = std::max(hi, mx);
    }
  }
  if (!found) return false;
  first = ClampToInt(static_cast<std::int64_t>(std::floor(lo + 0.5)));
  last = ClampToInt(static_cast<std::int64_t>(std::floor(hi + 0.5)));
  return true;
}

// The same for column x, with the roles of x and y swapped.
bool OutlineColumnExtent(std::span<const TPoint> outline, int x, int& first, int& last) {
  std::vector<TPoint> swapped(outline.size());
  for (std::size_t i = 0; i < outline.size(); ++i) swapped[i] = {outline[i].y, outline[i].x};
  return OutlineRowExtent(swapped, x, first, last);
}

enum class DistanceRule {
  None,
  Centre,
  RowMiddle,
  ColumnMiddle,
  Column,
  Row,
  Diagonal,
  AntiDiagonal
};

DistanceRule RuleOf(int light) {
  switch (light) {
    case 21:
    case 22:
    case 121:
    case 151:
    case 152:
      return DistanceRule::Centre;
    case 23:
    case 24:
    case 123:
      return DistanceRule::RowMiddle;
    case 25:
    case 26:
    case 125:
      return DistanceRule::ColumnMiddle;
    case 27:
    case 28:
    case 127:
      return DistanceRule::Column;
    case 29:
    case 30:
    case 129:
      return DistanceRule::Row;
    case 41:
    case 42:
    case 141:
      return DistanceRule::Diagonal;
    case 43:
    case 44:
    case 143:
      return DistanceRule::AntiDiagonal;
    default:
      return DistanceRule::None;
  }
}

// One run of the edge map: cells k … e of a line, cell i at
// line[i × stride]. Assign: the ramps are set; else the smaller value stays
// and zero cells stay zero.
template <bool kAssign>
void RampRun(int k, int e, int n, std::int32_t* line, std::ptrdiff_t stride) {
  const int len = e - k + 1;
  int m = n;
  if (2 * static_cast<std::int64_t>(n) > len)
    m = n - static_cast<int>((2 * static_cast<std::int64_t>(n) - len) / 2);
  if (m <= 0) return;
  auto put = [&](int i, int v) {
    std::int32_t& c = line[i * stride];
    v = std::max(v, 1);
    if constexpr (kAssign) {
      c = v;
    } else if (c != 0) {
      c = std::min(c, static_cast<std::int32_t>(v));
    }
  };
  // c × 100 div m as quotient q and remainder r, stepped one c at a time.
  const int step_q = 100 / m;
  const int step_r = 100 % m;
  int q = 0;
  int r = 0;
  for (int c = 1; c <= m; ++c) {
    q += step_q;
    r += step_r;
    if (r >= m) {
      ++q;
      r -= m;
    }
    const int i = k + c - 1;
    if (i > e) break;
    put(i, q);
  }
  q = 100;  // c = m
  r = 0;
  for (int c = m; c >= 1; --c) {
    const int i = e - c + 1;
    if (i >= k) put(i, q);
    q -= step_q;
    r -= step_r;
    if (r < 0) {
      --q;
      r += m;
    }
  }
}

}  // namespace

TLightBox MakeLightBox(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
                       int target_width, int target_height, int margin) {
  // Limited so that sums of positions and sizes never overflow.
  constexpr std::int64_t kLimit = std::int64_t{1} << 60;
  TLightBox box;
  box.left = std::clamp(left, -kLimit, kLimit);
  box.top = std::clamp(top, -kLimit, kLimit);
  box.width = std::clamp<std::int64_t>(width, 0, kLimit);
  box.height = std::clamp<std::int64_t>(height, 0, kLimit);
  margin = std::max(margin, 0);
  const std::int64_t l = std::max<std::int64_t>(box.left, -static_cast<std::int64_t>(margin));
  const std::int64_t t = std::max<std::int64_t>(box.top, -static_cast<std::int64_t>(margin));
  const std::int64_t r = std::min<std::int64_t>(box.left + box.width,
                                                static_cast<std::int64_t>(target_width) + margin);
  const std::int64_t b = std::min<std::int64_t>(box.top + box.height,
                                                static_cast<std::int64_t>(target_height) + margin);
  if (target_width <= 0 || target_height <= 0 || r <= l || b <= t) {
    box.work_left = 0;
    box.work_top = 0;
    return box;
  }
  box.work_left = static_cast<int>(l);
  box.work_top = static_cast<int>(t);
  box.work_width = static_cast<int>(r - l);
  box.work_height = static_cast<int>(b - t);
  return box;
}

TLightBox WidenLightBox(const TLightBox& box, bool rows, bool columns, int target_width,
                        int target_height) {
  if (box.Empty()) return box;
  const std::int64_t budget = std::max<std::int64_t>(
      std::int64_t{4} << 20,
      2 * static_cast<std::int64_t>(std::max(target_width, 0)) * std::max(target_height, 0));
  TLightBox out = box;
  if (rows && box.width <= budget && box.width * box.work_height <= budget) {
    out.work_left = static_cast<int>(box.left);
    out.work_width = static_cast<int>(box.width);
  }
  if (columns && box.height <= budget && box.height * out.work_width <= budget) {
    out.work_top = static_cast<int>(box.top);
    out.work_height = static_cast<int>(box.height);
  }
  return out;
}

bool IsRowMiddleLight(int light) { return RuleOf(light) == DistanceRule::RowMiddle; }
bool IsColumnMiddleLight(int light) { return RuleOf(light) == DistanceRule::ColumnMiddle; }

TLightMap::TLightMap(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

bool LightMapFromMask(const TBitmap& mask, TLightMap& map) {
  if (mask.Empty()) {
    map = TLightMap();
    return false;
  }
  map = TLightMap(mask.Width(), mask.Height());
  const int w = mask.Width();
  for (int y = 0; y < mask.Height(); ++y) {
    const std::uint8_t* row = mask.ScanLine(y);
    std::int32_t* cells = map.Row(y);
    for (int x = 0; x < w; ++x) cells[x] = row[x * TBitmap::kBytesPerPixel] != 0 ? 100 : 0;
  }
  return true;
}

bool IsDistanceLight(int light) { return RuleOf(light) != DistanceRule::None; }
bool IsEdgeLight(int light) { return light >= 31 && light <= 39; }

namespace {

// Offsets up to this size keep squared distances (sums of two squares)
// below 2^51: exact in 64-bit integers and in doubles, where the square
// root rounded down is the integer square root.
constexpr std::int64_t kExactOffset = std::int64_t{1} << 25;

// The weight a cell keeps after losing `loss`: at least 1.
inline std::int32_t WeightAfterLoss(std::int32_t a, double loss) {
  const double v = static_cast<double>(a) - loss;
  return v < 1 ? 1 : static_cast<std::int32_t>(v);
}
inline std::int32_t WeightAfterLoss(std::int32_t a, std::int32_t loss) {
  const std::int64_t v = static_cast<std::int64_t>(a) - loss;
  return v < 1 ? 1 : static_cast<std::int32_t>(v);
}

// A distance rule set up for one work part: the focus, the loss per unit of
// distance and where the work part lies in the full box.
struct DistanceSetup {
  DistanceRule rule = DistanceRule::None;
  std::int64_t w = 0;  // the full box
  std::int64_t h = 0;
  std::int64_t cx = 0;  // the focus in the full box
  std::int64_t cy = 0;
  std::int64_t ox = 0;  // the work part in the full box
  std::int64_t oy = 0;
  double k = 0;  // weight lost per unit of distance
  // floor(d × k) for the distances d up to about the box's size.
  std::vector<std::int32_t> loss_by_distance;
  // The centre rule's loss by squared distance n = dx² + dy², for every n
  // of the work part: floor(floor(sqrt(n)) × k), held to 100 (a weight of
  // at most 100 drops to 1 at any loss of 100 or more). Empty where the
  // work part reaches too far from the focus for a table of about its size.
  std::vector<std::uint8_t> loss_by_square;

  // floor(d × k) (d × k >= 0); beyond the int range every weight drops to
  // 1 either way.
  std::int32_t LossAt(std::int64_t d) const {
    if (d >= 0 && d < static_cast<std::int64_t>(loss_by_distance.size()))
      return loss_by_distance[static_cast<std::size_t>(d)];
    return FloorToInt(static_cast<double>(d) * k);
  }
  void Lose(std::int32_t& a, std::int64_t d) const {
    if (a != 0) a = WeightAfterLoss(a, LossAt(d));
  }
};

// The setup of the light's rule; rule None when the light has no distance
// rule or no strength.
DistanceSetup SetUpDistance(const TLightBox& box, const TDistanceLight& s) {
  DistanceSetup d;
  const DistanceRule rule = RuleOf(s.light);
  d.w = box.width;
  d.h = box.height;
  const std::int64_t half = std::max(d.w, d.h) / 2;
  if (rule == DistanceRule::None || half <= 0 || s.light_per <= 0) return d;
  d.rule = rule;
  d.k = s.light_per * 25.0 / static_cast<double>(half);
  auto focus = [&](int shift, std::int64_t side) -> std::int64_t {
    if (shift == 0) return 0;
    if (s.focus_by_product) return FloorDiv(shift * side, 20);
    return static_cast<std::int64_t>(std::floor(shift * (static_cast<double>(side) / 20.0)));
  };
  d.cx = d.w / 2 + focus(s.light_x, d.w);
  d.cy = d.h / 2 + focus(s.light_y, d.h);
  d.ox = box.OffsetX();
  d.oy = box.OffsetY();
  // Most distances within the box are below its width plus its height.
  constexpr std::int64_t kTableLimit = 1 << 16;
  const std::int64_t n = std::min(d.w + d.h + 2, kTableLimit);
  d.loss_by_distance.resize(static_cast<std::size_t>(n));
  for (std::int64_t i = 0; i < n; ++i)
    d.loss_by_distance[static_cast<std::size_t>(i)] = FloorToInt(static_cast<double>(i) * d.k);
  if (rule == DistanceRule::Centre) {
    // The farthest cell of the work part from the focus, per axis.
    const std::int64_t fx =
        std::max(std::llabs(d.ox - d.cx), std::llabs(d.ox + box.work_width - 1 - d.cx));
    const std::int64_t fy =
        std::max(std::llabs(d.oy - d.cy), std::llabs(d.oy + box.work_height - 1 - d.cy));
    const std::int64_t cells = static_cast<std::int64_t>(box.work_width) * box.work_height;
    const std::int64_t budget = std::max<std::int64_t>(std::int64_t{1} << 16, 2 * cells);
    if (fx <= kExactOffset && fy <= kExactOffset && fx * fx + fy * fy < budget) {
      const std::int64_t squares = fx * fx + fy * fy + 1;
      d.loss_by_square.resize(static_cast<std::size_t>(squares));
      // The squares of root r are r² … (r + 1)² - 1.
      for (std::int64_t r = 0; r * r < squares; ++r) {
        const std::int32_t loss = std::min(d.LossAt(r), 100);
        std::fill(d.loss_by_square.begin() + r * r,
                  d.loss_by_square.begin() + std::min((r + 1) * (r + 1), squares),
                  static_cast<std::uint8_t>(loss));
      }
    }
  }
  return d;
}

// The centre rule on one row: every inside cell (x, y) loses floor(d × k),
// d = floor(sqrt(dx² + dy²)) its distance to the centre, dx = x + dx0,
// dy = y + dy0. Along the row the distance is kept as an integer square
// root, moved by whole steps (the steps add up to at most the row's width),
// and the loss is worked out again only when the distance changes; where
// the setup has the losses by squared distance, each cell looks its loss
// up at once. Rows too far from the centre for exact integers take the
// square root of each cell.
void CentreRowLoss(std::int32_t* cells, int mw, int lo, int hi, std::int64_t dx0, std::int64_t dy,
                   const DistanceSetup& setup) {
  const double k = setup.k;
  const std::int64_t far_x = std::max(std::llabs(dx0), std::llabs(dx0 + mw - 1));
  if (std::llabs(dy) > kExactOffset || far_x > kExactOffset) {
    for (int x = lo; x <= hi; ++x) {
      if (cells[x] == 0) continue;
      const double fx = static_cast<double>(x + dx0);
      const double fy = static_cast<double>(dy);
      const double d = std::floor(std::sqrt(fx * fx + fy * fy));
      cells[x] = WeightAfterLoss(cells[x], std::floor(d * k));
    }
    return;
  }
  const std::int64_t dy2 = dy * dy;
  if (!setup.loss_by_square.empty()) {
    // Every cell of the row looked up by its squared distance.
    const std::uint8_t* loss = setup.loss_by_square.data();
    std::int64_t dx = lo + dx0;
    std::int64_t n = dx * dx + dy2;
    for (int x = lo; x <= hi; ++x) {
      const std::int32_t a = cells[x];
      const std::int32_t v = std::max(a - static_cast<std::int32_t>(loss[n]), 1);
      cells[x] = a != 0 ? v : 0;
      n += 2 * dx + 1;
      ++dx;
    }
    return;
  }
  std::int64_t d = -1;  // the distance of the last inside cell; -1 before the first
  std::int64_t loss_at = -1;
  std::int32_t loss = 0;
  for (int x = lo; x <= hi; ++x) {
    if (cells[x] == 0) continue;
    const std::int64_t dx = x + dx0;
    const std::int64_t n = dx * dx + dy2;
    if (d < 0) d = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
    while (d * d > n) --d;
    while ((d + 1) * (d + 1) <= n) ++d;
    if (d != loss_at) {
      loss_at = d;
      loss = setup.LossAt(d);
    }
    cells[x] = WeightAfterLoss(cells[x], loss);
  }
}

// The rules that reshape each row on its own (all but the column middles),
// row y of the work part at a time.
class DistanceRows {
 public:
  DistanceRows(const TLightBox& box, const TDistanceLight& s, std::span<const TPoint> outline)
      : d_(SetUpDistance(box, s)), box_(box), outline_(outline) {}
  // Whether rows change at all and need no whole columns.
  bool Active() const {
    return d_.rule != DistanceRule::None && d_.rule != DistanceRule::ColumnMiddle;
  }
  const DistanceSetup& Setup() const { return d_; }

  // Row y of the work part, mw cells, all 0 outside lo … hi.
  void Reshape(std::int32_t* cells, int mw, int y, int lo, int hi) const {
    const std::int64_t Y = y + d_.oy;
    auto each_cell = [&](auto distance) {
      for (int x = lo; x <= hi; ++x) {
        if (cells[x] == 0) continue;
        d_.Lose(cells[x], distance(x + d_.ox));
      }
    };
    switch (d_.rule) {
      case DistanceRule::Centre:
        CentreRowLoss(cells, mw, lo, hi, d_.ox - d_.cx, Y - d_.cy, d_);
        break;
      case DistanceRule::RowMiddle:
        RowMiddleLoss(cells, mw, y, lo, hi);
        break;
      case DistanceRule::Column:
        each_cell([&](std::int64_t X) { return std::llabs(X - d_.cx); });
        break;
      case DistanceRule::Row: {
        const std::int64_t d = std::llabs(Y - d_.cy);
        each_cell([d](std::int64_t) { return d; });
        break;
      }
      case DistanceRule::Diagonal:
        each_cell([&](std::int64_t X) {
          const std::int64_t yd = d_.w > 0 ? FloorDiv(X * d_.h, d_.w) : 0;
          return std::llabs(Y - yd);
        });
        break;
      case DistanceRule::AntiDiagonal:
        each_cell([&](std::int64_t X) {
          const std::int64_t yd = d_.w > 0 ? FloorDiv((d_.w - X) * d_.h, d_.w) : 0;
          return std::llabs(Y - yd);
        });
        break;
      default:
        break;
    }
  }

 private:
  // Distance to the middle of the row's inside cells; where the work part
  // cuts the row the ends come from the outline.
  void RowMiddleLoss(std::int32_t* cells, int mw, int y, int lo, int hi) const {
    int first = lo;
    while (first <= hi && cells[first] == 0) ++first;
    if (first > hi) return;
    int last = hi;
    while (cells[last] == 0) --last;
    std::int64_t f = first + d_.ox;
    std::int64_t l = last + d_.ox;
    int of = 0;
    int ol = 0;
    const bool cut_left = first == 0 && box_.ClippedLeft();
    const bool cut_right = last == mw - 1 && box_.ClippedRight();
    if ((cut_left || cut_right) && OutlineRowExtent(outline_, ClampToInt(y + d_.oy), of, ol)) {
      if (cut_left) f = std::max<std::int64_t>(of, 0);
      if (cut_right) l = std::min<std::int64_t>(ol, d_.w - 1);
    }
    const std::int64_t m = (f + l) / 2;
    const std::int64_t near = first + d_.ox - m;
    const std::int64_t far = last + d_.ox - m;
    if (std::max(std::llabs(near), std::llabs(far)) <
        static_cast<std::int64_t>(d_.loss_by_distance.size())) {
      // Every distance within the loss table: each cell looked up at once.
      const std::int32_t* loss = d_.loss_by_distance.data();
      std::int64_t d = near;
      for (int x = first; x <= last; ++x, ++d) {
        const std::int32_t a = cells[x];
        const std::int32_t v = WeightAfterLoss(a, loss[d < 0 ? -d : d]);
        cells[x] = a != 0 ? v : 0;
      }
      return;
    }
    for (int x = first; x <= last; ++x)
      d_.Lose(cells[x], std::llabs(x + d_.ox - m));
  }

  DistanceSetup d_;
  TLightBox box_;
  std::span<const TPoint> outline_;
};

// The column middles: distance to the middle of each column's inside cells.
void ColumnMiddleLoss(TLightMap& map, const TLightBox& box, const DistanceSetup& d,
                      std::span<const TPoint> outline) {
  const int mw = map.Width();
  const int mh = map.Height();
  for (int x = 0; x < mw; ++x) {
    int first = -1;
    int last = -1;
    for (int y = 0; y < mh; ++y) {
      if (map.At(x, y) != 0) {
        if (first < 0) first = y;
        last = y;
      }
    }
    if (first < 0) continue;
    std::int64_t f = first + d.oy;
    std::int64_t l = last + d.oy;
    int of = 0;
    int ol = 0;
    if (((first == 0 && box.ClippedTop()) || (last == mh - 1 && box.ClippedBottom())) &&
        OutlineColumnExtent(outline, ClampToInt(x + d.ox), of, ol)) {
      if (first == 0 && box.ClippedTop()) f = std::max<std::int64_t>(of, 0);
      if (last == mh - 1 && box.ClippedBottom()) l = std::min<std::int64_t>(ol, d.h - 1);
    }
    const std::int64_t m = (f + l) / 2;
    for (int y = 0; y < mh; ++y) d.Lose(map.At(x, y), std::llabs(y + d.oy - m));
  }
}

}  // namespace

void ApplyDistanceMap(TLightMap& map, const TLightBox& box, const TDistanceLight& s,
                      std::span<const TPoint> outline) {
  if (map.Empty()) return;
  const DistanceRows rows(box, s, outline);
  if (rows.Setup().rule == DistanceRule::ColumnMiddle) {
    ColumnMiddleLoss(map, box, rows.Setup(), outline);
    return;
  }
  if (!rows.Active()) return;
  // Rows are independent: large maps are worked on in bands across the
  // cores.
  const int mw = map.Width();
  platform::ParallelBands(map.Height(), BandRows(mw), [&](int first, int last) {
    for (int y = first; y < last; ++y) rows.Reshape(map.Row(y), mw, y, 0, mw - 1);
  });
}

void ApplyEdgeMap(TLightMap& map, int n) {
  if (n <= 0 || map.Empty()) return;
  const int mw = map.Width();
  const int mh = map.Height();
  // Columns, top to bottom: the ramps are assigned. The rows are read in
  // memory order, each column's run followed by where it started; a run's
  // ramps touch only rows already read.
  std::vector<int> run_start(static_cast<std::size_t>(mw), -1);
  const std::ptrdiff_t stride = mw;
  auto column_ramps = [&](int x, int s, int e) {
    RampRun<true>(s == 0 ? s : s - 1, e, n, map.Row(0) + x, stride);
  };
  for (int y = 0; y < mh; ++y) {
    const std::int32_t* row = map.Row(y);
    for (int x = 0; x < mw; ++x) {
      int& s = run_start[static_cast<std::size_t>(x)];
      if ((row[x] != 0) == (s >= 0)) continue;
      if (s < 0) {
        s = y;
      } else {
        column_ramps(x, s, y - 1);
        s = -1;
      }
    }
  }
  for (int x = 0; x < mw; ++x)
    if (const int s = run_start[static_cast<std::size_t>(x)]; s >= 0) column_ramps(x, s, mh - 1);
  // Rows, left to right: the smaller value stays, zero cells stay zero.
  for (int y = 0; y < mh; ++y) {
    std::int32_t* row = map.Row(y);
    int x = 0;
    while (x < mw) {
      if (row[x] == 0) {
        ++x;
        continue;
      }
      const int s = x;
      while (x < mw && row[x] != 0) ++x;
      RampRun<false>(s == 0 ? s : s - 1, x - 1, n, row, 1);
    }
  }
}

int EdgeMapMargin(int n) {
  if (n <= 0) return 2;
  return static_cast<int>(std::min<std::int64_t>(2 * static_cast<std::int64_t>(n) + 2, 256));
}

namespace {

// F + floor((B - F)(100 - A) / 100), the blend of most lights, looked up by
// A (0 … 100) and B - F (-255 … 255) in a table made once; other values
// are worked out.
struct MixByWeight {
  std::int64_t operator()(std::int64_t F, std::int64_t B, std::int64_t A) const {
    const std::int64_t d = B - F;
    if (A >= 0 && A <= 100 && d >= -255 && d <= 255) return F + table[A * 511 + d + 255];
    return F + FloorDiv(d * (100 - A), 100);
  }
  const std::int16_t* table = Table();
  // floor(d (100 - A) / 100) for d = -255 … 255 at [d], A = 0 … 100.
  const std::int16_t* LossesAt(int A) const { return table + A * 511 + 255; }
  static const std::int16_t* Table() {
    static const std::vector<std::int16_t> table = [] {
      std::vector<std::int16_t> t(101 * 511);
      for (int a = 0; a <= 100; ++a)
        for (int d = -255; d <= 255; ++d)
          t[static_cast<std::size_t>(a * 511 + d + 255)] =
              static_cast<std::int16_t>(FloorDiv(static_cast<std::int64_t>(d) * (100 - a), 100));
      return t;
    }();
    return table.data();
  }
};

// MixByWeight's blend of a fill byte F over a page byte B worked out
// without its table, keep = 100 - A (A = 0 … 100): F + floor((B - F) ×
// keep ÷ 100) as F - 255 + ((B - F) × keep + 25500) div 100, whose
// numerator is never negative and at most 51,000, where (n × 83887) >> 23
// is n div 100. Rows of it need no look-up: the compiler works on several
// pixels at once.
inline std::uint32_t MixChannel(int F, std::uint32_t B, int keep) {
  const auto n = static_cast<std::uint32_t>((static_cast<int>(B) - F) * keep + 25500);
  return (static_cast<std::uint32_t>(F - 255) + (n * 83887u >> 23)) & 0xFF;
}

// Of a row blend at pixel x: the pixel there now (`old`) and the page
// pixel under it (`under`), the same one when the page is the row itself.
template <bool InPlace>
[[gnu::always_inline]] inline void ReadRowPixel(const std::uint8_t* out, const std::uint8_t* page, int x,
                                                std::uint32_t& old, std::uint32_t& under) {
  constexpr int kBpp = TBitmap::kBytesPerPixel;
  std::memcpy(&old, out + x * kBpp, kBpp);
  if constexpr (InPlace) {
    under = old;
  } else {
    std::memcpy(&under, page + x * kBpp, kBpp);
  }
}

// row(in_place) with in_place std::true_type when the page is read from the
// row being written (`page` is `out`), else std::false_type.
template <typename Row>
[[gnu::always_inline]] inline void ForPageOfRow(const std::uint8_t* out, const std::uint8_t* page, Row&& row) {
  if (page == out) {
    row(std::true_type{});
  } else {
    row(std::false_type{});
  }
}

#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#define HLXK_ROW_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define HLXK_ROW_CLONES
#endif

// The brush F0 … F2 blended over the page by MixByWeight at the weights of
// `cells` (0 … 100), pixels from … to - 1 of the row `out`, the page read
// from `page` (which may be `out` itself); a cell of weight 0 keeps its
// pixel. The pad byte of a blended pixel is set.
HLXK_ROW_CLONES void MixBrushRow(std::uint8_t* out, const std::uint8_t* page,
                                 const std::int32_t* cells, int from, int to, int F0, int F1,
                                 int F2) {
  constexpr int kBpp = TBitmap::kBytesPerPixel;
  auto row = [&](auto in_place) {
    for (int x = from; x < to; ++x) {
      const std::int32_t a = cells[x];
      std::uint32_t old;
      std::uint32_t under;
      ReadRowPixel<decltype(in_place)::value>(out, page, x, old, under);
      const int keep = 100 - a;
      const std::uint32_t word = MixChannel(F0, under & 0xFF, keep) |
                                 MixChannel(F1, under >> 8 & 0xFF, keep) << 8 |
                                 MixChannel(F2, under >> 16 & 0xFF, keep) << 16 | 0xFF000000u;
      const std::uint32_t v = a != 0 ? word : old;
      std::memcpy(out + x * kBpp, &v, kBpp);
    }
  };
  ForPageOfRow(out, page, row);
}

// The same over a whole map's row: the brush where the mask is set, the
// colour beyond elsewhere, "or"-ed onto the pixel there.
HLXK_ROW_CLONES void MixEdgeRow(std::uint8_t* out, const std::uint8_t* page,
                                const std::uint8_t* mask, const std::int32_t* cells, int from,
                                int to, const std::uint8_t (&brush)[3],
                                const std::uint8_t (&beyond)[3]) {
  constexpr int kBpp = TBitmap::kBytesPerPixel;
  const int B0 = brush[0], B1 = brush[1], B2 = brush[2];
  const int Y0 = beyond[0], Y1 = beyond[1], Y2 = beyond[2];
  auto row = [&](auto in_place) {
    for (int x = from; x < to; ++x) {
      const std::int32_t a = cells[x];
      std::uint32_t old;
      std::uint32_t under;
      std::uint32_t shape;
      ReadRowPixel<decltype(in_place)::value>(out, page, x, old, under);
      std::memcpy(&shape, mask + x * kBpp, kBpp);
      const bool inside = (shape & 0xFF) != 0;
      const int keep = 100 - a;
      const std::uint32_t word = MixChannel(inside ? B0 : Y0, under & 0xFF, keep) |
                                 MixChannel(inside ? B1 : Y1, under >> 8 & 0xFF, keep) << 8 |
                                 MixChannel(inside ? B2 : Y2, under >> 16 & 0xFF, keep) << 16 |
                                 0xFF000000u;
      const std::uint32_t v = a == 0 ? old : inside ? word : word | old;
      std::memcpy(out + x * kBpp, &v, kBpp);
    }
  };
  ForPageOfRow(out, page, row);
}

// Calls use(rule) with the channel rule of light t: rule(F, B, A) is the
// blended value of fill F over background B at weight A, before it is held
// to a byte. One place for the formulas, with the rule chosen once per
// blend (BlendLitFill, and the row blends of PaintLitFill).
template <typename Use>
void WithLitRule(int t, Use use) {
  using I = std::int64_t;
  switch (t) {
    case 11:
      use([](I F, I B, I) { return F + FloorDiv(B - F, 4); });
      return;
    case 12:
      use([](I F, I B, I) { return F + FloorDiv(B - F, 2); });
      return;
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
      use([](I F, I B, I) { return F + FloorDiv(3 * (B - F), 4); });
      return;
    case 21:
    case 23:
    case 25:
    case 27:
    case 29:
    case 41:
    case 43:
    case 31:
      use(MixByWeight{});
      return;
    case 121:
    case 123:
    case 125:
    case 127:
    case 129:
    case 141:
    case 143:
      use([](I F, I, I A) { return F + FloorDiv((255 - F) * (100 - A), 100); });
      return;
    case 22:
    case 24:
    case 26:
    case 28:
    case 30:
    case 42:
    case 44:
      use([](I F, I, I A) { return FloorDiv(200 * F - F * (100 - A), 200); });
      return;
    case 32:
      use([](I F, I, I A) { return FloorDiv(100 * F + F * (100 - A), 100); });
      return;
    case 33:
    case 34:
    case 35:
    case 36:
    case 37:
    case 38:
    case 39:
      use([](I F, I, I A) { return FloorDiv(100 * F - F * (100 - A), 100); });
      return;
    case 151:
      use([](I, I B, I A) { return FloorDiv(2 * B + A, 2); });
      return;
    case 152:
      use([](I, I B, I A) { return FloorDiv(2 * B - A, 2); });
      return;
    default:
      if (t >= 200 && t <= 250) {
        const I k = t - 200;
        use([k](I F, I B, I) { return F + FloorDiv((B - F) * k, 20); });
      } else {
        use([](I F, I, I) { return F; });
      }
      return;
  }
}

}  // namespace

void BlendLitFill(TBitmap& out, const TBitmap* fill, const TBitmap& background,
                  const TLightMap& map, int light) {
  const int w = std::min({map.Width(), out.Width(), background.Width()});
  const int h = std::min({map.Height(), out.Height(), background.Height()});
  if (fill != nullptr && (fill->Width() < w || fill->Height() < h)) return;
  if (w <= 0 || h <= 0) return;
  // The rows are fetched here, on the calling thread; the bands only touch
  // pixels.
  std::vector<std::uint8_t*> out_rows(static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) out_rows[static_cast<std::size_t>(y)] = out.ScanLine(y);
  WithLitRule(light, [&](auto rule) {
    constexpr int kBpp = TBitmap::kBytesPerPixel;
    platform::ParallelBands(h, BandRows(w), [&](int first, int last) {
      for (int y = first; y < last; ++y) {
        std::uint8_t* o = out_rows[static_cast<std::size_t>(y)];
        const std::uint8_t* b = background.ScanLine(y);
        const std::uint8_t* f = fill != nullptr ? fill->ScanLine(y) : b;
        const std::int32_t* cells = map.Row(y);
        for (int x = 0; x < w; ++x) {
          const std::int64_t a = cells[x];
          if (a == 0) continue;
          std::uint8_t* op = o + x * kBpp;
          const std::uint8_t* bp = b + x * kBpp;
          const std::uint8_t* fp = f + x * kBpp;
          op[0] = ClampByte(rule(fp[0], bp[0], a));
          op[1] = ClampByte(rule(fp[1], bp[1], a));
          op[2] = ClampByte(rule(fp[2], bp[2], a));
        }
      }
    });
  });
}

void PaintLitFill(TBitmap& target, const TLightBox& box, const TLitFillSources& sources,
                  const TDistanceLight& settings, int light_border,
                  std::span<const TPoint> outline) {
  const TBitmap* mask = sources.mask;
  if (mask == nullptr || box.Empty() || target.Empty()) return;
  const int mw = std::min(mask->Width(), box.work_width);
  const int mh = std::min(mask->Height(), box.work_height);
  if (mw <= 0 || mh <= 0) return;
  if (sources.fill != nullptr && (sources.fill->Width() < mw || sources.fill->Height() < mh))
    return;
  if (sources.background != nullptr &&
      (sources.background->Width() < mw || sources.background->Height() < mh))
    return;
  // The pixels written: the work part within the target's clip, in work
  // coordinates.
  const TRect clip = target.Canvas->ClipRect();
  const int x0 = std::max(0, clip.left - box.work_left);
  const int x1 = std::min(mw, clip.right - box.work_left);
  const int y0 = std::max(0, clip.top - box.work_top);
  const int y1 = std::min(mh, clip.bottom - box.work_top);
  if (x0 >= x1 || y0 >= y1) return;

  const int light = settings.light;
  // Edge ramps and column middles need whole columns: their weights are
  // made for the whole work part first. The other rules reshape each row
  // as it is painted.
  TLightMap map;
  const DistanceRows rows(box, settings, outline);
  const bool whole_map = IsEdgeLight(light) || rows.Setup().rule == DistanceRule::ColumnMiddle;
  if (whole_map) {
    LightMapFromMask(*mask, map);
    if (IsEdgeLight(light)) {
      ApplyEdgeMap(map, light_border);
    } else {
      ColumnMiddleLoss(map, box, rows.Setup(), outline);
    }
  }
  const bool reshape_rows = !whole_map && rows.Active();

  // The rows are fetched here, on the calling thread; the bands only touch
  // pixels.
  std::vector<std::uint8_t*> out_rows(static_cast<std::size_t>(y1 - y0));
  for (int y = y0; y < y1; ++y)
    out_rows[static_cast<std::size_t>(y - y0)] = target.ScanLine(y + box.work_top);
  // Colours as the bytes of a pixel: blue, green, red.
  auto bytes = [](TColor colour, std::uint8_t (&out)[3]) {
    const TColor rgb = ColorToRGB(colour);
    out[0] = static_cast<std::uint8_t>(GetBValue(rgb));
    out[1] = static_cast<std::uint8_t>(GetGValue(rgb));
    out[2] = static_cast<std::uint8_t>(GetRValue(rgb));
  };
  std::uint8_t brush[3];
  std::uint8_t beyond[3];
  bytes(sources.brush, brush);
  bytes(sources.beyond, beyond);
  constexpr int kBpp = TBitmap::kBytesPerPixel;
  constexpr int kRowsAhead = 2;
  // The pad byte of a written pixel, as the copy modes leave it.
  constexpr std::uint32_t kPadWord = 0xFF000000u;
  WithLitRule(light, [&](auto rule) {
    // A plain fill at full weight depends on the page's byte alone: looked
    // up per channel where most weights are full (no distance rule).
    std::array<std::uint8_t, 3 * 256> full_weight;
    const bool plain = sources.fill == nullptr && !reshape_rows;
    if (plain)
      for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 256; ++v)
          full_weight[static_cast<std::size_t>(c * 256 + v)] = ClampByte(rule(brush[c], v, 100));
    // Where no byte of the page changes the blend at full weight and every
    // weight is full, the shape is one colour: the page is not read.
    bool solid = plain && !whole_map;
    for (int c = 0; c < 3 && solid; ++c) {
      const auto channel = full_weight.begin() + c * 256;
      solid = std::all_of(channel, channel + 256, [&](std::uint8_t v) { return v == *channel; });
    }
    const std::uint32_t solid_word = static_cast<std::uint32_t>(full_weight[0]) |
                                     static_cast<std::uint32_t>(full_weight[256]) << 8 |
                                     static_cast<std::uint32_t>(full_weight[512]) << 16 | kPadWord;
    platform::ParallelBands(y1 - y0, BandRows(mw), [&](int first, int last) {
      std::vector<std::int32_t> row_cells(!reshape_rows ? 0 : static_cast<std::size_t>(mw));
      for (int i = first; i < last; ++i) {
        const int y = i + y0;
        // The page rows ahead are asked for while this one is blended: a
        // blend reads the page, which is seldom cached by then.
        if (!solid && i + kRowsAhead < last) {
          const std::uint8_t* ahead = sources.background != nullptr
                                          ? sources.background->ScanLine(y + kRowsAhead) + x0 * kBpp
                                          : out_rows[static_cast<std::size_t>(i + kRowsAhead)] +
                                                (box.work_left + x0) * kBpp;
          PrefetchBytes(ahead, static_cast<std::size_t>(x1 - x0) * kBpp);
        }
        const std::uint8_t* m = mask->ScanLine(y);
        std::uint8_t* o = out_rows[static_cast<std::size_t>(i)] + box.work_left * kBpp;
        const std::uint8_t* b = sources.background != nullptr ? sources.background->ScanLine(y) : o;
        const std::uint8_t* f = sources.fill != nullptr ? sources.fill->ScanLine(y) : nullptr;
        // The blend of pixel x at weight a, inside the shape or beyond, as
        // a pixel word.
        auto blended = [&](int x, std::int64_t a, bool inside) -> std::uint32_t {
          const std::uint8_t* bp = b + x * kBpp;
          std::uint32_t v0;
          std::uint32_t v1;
          std::uint32_t v2;
          if (plain && inside && a == 100) {
            v0 = full_weight[bp[0]];
            v1 = full_weight[256 + bp[1]];
            v2 = full_weight[512 + bp[2]];
          } else {
            const std::uint8_t* fp = f != nullptr ? f + x * kBpp : inside ? brush : beyond;
            bool done = false;
            if constexpr (std::is_same_v<decltype(rule), MixByWeight>) {
              // Between the fill and the page: no bytes to hold.
              if (a >= 0 && a <= 100) {
                const std::int16_t* t = rule.LossesAt(static_cast<int>(a));
                v0 = static_cast<std::uint8_t>(fp[0] + t[bp[0] - fp[0]]);
                v1 = static_cast<std::uint8_t>(fp[1] + t[bp[1] - fp[1]]);
                v2 = static_cast<std::uint8_t>(fp[2] + t[bp[2] - fp[2]]);
                done = true;
              }
            }
            if (!done) {
              v0 = ClampByte(rule(fp[0], bp[0], a));
              v1 = ClampByte(rule(fp[1], bp[1], a));
              v2 = ClampByte(rule(fp[2], bp[2], a));
            }
          }
          return v0 | v1 << 8 | v2 << 16 | kPadWord;
        };
        auto put = [&](int x, std::uint32_t word) { std::memcpy(o + x * kBpp, &word, kBpp); };
        if (whole_map) {
          // Edge ramps start on the pixel before each run, outside the
          // shape: there the blend is "or"-ed onto the page.
          const std::int32_t* cells = map.Row(y);
          if constexpr (std::is_same_v<decltype(rule), MixByWeight>) {
            // Edge ramps and column middles keep every weight within 0 … 100.
            if (f == nullptr) {
              MixEdgeRow(o, b, m, cells, x0, x1, brush, beyond);
              continue;
            }
          }
          for (int x = x0; x < x1; ++x) {
            if (cells[x] == 0) continue;
            const bool inside = m[x * kBpp] != 0;
            std::uint32_t word = blended(x, cells[x], inside);
            if (!inside) {
              std::uint32_t page;
              std::memcpy(&page, o + x * kBpp, kBpp);
              word |= page;
            }
            put(x, word);
          }
          continue;
        }
        // The inside of the row: [lo, hi].
        int lo = 0;
        while (lo < mw && m[lo * kBpp] == 0) ++lo;
        if (lo == mw) continue;
        int hi = mw - 1;
        while (m[hi * kBpp] == 0) --hi;
        const int to = std::min(hi + 1, x1);
        if (solid) {
          for (int x = std::max(lo, x0); x < to; ++x)
            if (m[x * kBpp] != 0) put(x, solid_word);
          continue;
        }
        if (!reshape_rows) {
          for (int x = std::max(lo, x0); x < to; ++x)
            if (m[x * kBpp] != 0) put(x, blended(x, 100, true));
          continue;
        }
        // The rule reshapes the cells lo … hi only.
        std::int32_t* cells = row_cells.data();
        for (int x = lo; x <= hi; ++x) cells[x] = m[x * kBpp] != 0 ? 100 : 0;
        rows.Reshape(cells, mw, y, lo, hi);
        if constexpr (std::is_same_v<decltype(rule), MixByWeight>) {
          // The brush over the page; every reshaped weight is 1 … 100.
          if (f == nullptr) {
            MixBrushRow(o, b, cells, std::max(lo, x0), to, brush[0], brush[1], brush[2]);
            continue;
          }
        }
        for (int x = std::max(lo, x0); x < to; ++x)
          if (cells[x] != 0) put(x, blended(x, cells[x], true));
      }
    });
  });
}

void BlendStripeLight(TBitmap& out, const TBitmap& background, const TLightMap& map,
                      const TLightBox& box, int light, int shadow_h, TColor brush) {
  const int w = std::min({map.Width(), out.Width(), background.Width()});
  const int h = std::min({map.Height(), out.Height(), background.Height()});
  const std::int64_t full_h = box.height;
  const std::int64_t q = full_h > 3 ? full_h / 4 : 0;
  const double divisor = shadow_h <= 0 ? 100.0 : 100.0 * shadow_h;
  const TColor rgb = ColorToRGB(brush);
  const int tint[3] = {GetBValue(rgb), GetGValue(rgb), GetRValue(rgb)};
  for (int y = 0; y < h; ++y) {
    const std::int64_t r = y + box.OffsetY();
    double v = 1.0;
    if (q > 0) {
      if (r < q) {
        v = static_cast<double>(r) / static_cast<double>(q);
      } else if (r > full_h - q) {
        v = static_cast<double>(full_h - r) / static_cast<double>(q);
      }
    }
    std::uint8_t* o = out.ScanLine(y);
    const std::uint8_t* bk = background.ScanLine(y);
    for (int x = 0; x < w; ++x) {
      const int a = map.At(x, y);
      if (a == 0) continue;
      const double e = v * a / divisor;
      std::uint8_t* op = PixelAt(o, x);
      const std::uint8_t* bp = PixelAt(bk, x);
      for (int c = 0; c < 3; ++c) {
        const double B = bp[c];
        double res;
        if (light == 1) {
          res = B + (255.0 - B) * e;
        } else if (light == 2) {
          res = B + (tint[c] - B) * e;
        } else {
          res = B - B * e;
        }
        op[c] = ClampByte(static_cast<std::int64_t>(std::floor(res)));
      }
    }
  }
}

void VerticalFadeInBox(TBitmap& fill, const TLightBox& box, int amount) {
  if (amount == 0 || fill.Empty() || box.height <= 0) return;
  if (box.OffsetY() == 0 && fill.Height() == box.height) {
    VerticalFade(fill, amount);
    return;
  }
  const double H = static_cast<double>(box.height);
  const double a = std::abs(static_cast<double>(amount));
  for (int y = 0; y < fill.Height(); ++y) {
    const double Y = static_cast<double>(y + box.OffsetY());
    const double g = ((H - Y) * 255.0 * a) / (20.0 * H);
    std::uint8_t* row = fill.ScanLine(y);
    for (int x = 0; x < fill.Width(); ++x) {
      std::uint8_t* px = PixelAt(row, x);
      for (int c = 0; c < 3; ++c) {
        const double v = amount > 0 ? std::floor(px[c] + g) : std::floor(px[c] - g);
        px[c] = static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
      }
    }
  }
}

TmyPo ClipPolygonToDrawRange(std::span<const TPoint64> points, std::int64_t dx, std::int64_t dy) {
  struct P {
    double x;
    double y;
  };
  std::vector<P> poly;
  poly.reserve(points.size());
  bool inside = true;
  for (const TPoint64& p : points) {
    const std::int64_t x = p.x + dx;
    const std::int64_t y = p.y + dy;
    inside = inside && x >= -kDrawLimit && x <= kDrawLimit && y >= -kDrawLimit && y <= kDrawLimit;
    poly.push_back({static_cast<double>(x), static_cast<double>(y)});
  }
  TmyPo out;
  if (inside) {
    for (const P& p : poly) out.push_back({static_cast<int>(p.x), static_cast<int>(p.y)});
    return out;
  }
  const double lim = static_cast<double>(kDrawLimit);
  // Sutherland-Hodgman against the four sides of the square.
  for (int side = 0; side < 4 && !poly.empty(); ++side) {
    auto in = [side, lim](const P& p) {
      switch (side) {
        case 0:
          return p.x >= -lim;
        case 1:
          return p.x <= lim;
        case 2:
          return p.y >= -lim;
        default:
          return p.y <= lim;
      }
    };
    auto cross = [side, lim](const P& a, const P& b) {
      const double edge = (side == 0 || side == 2) ? -lim : lim;
      if (side < 2) {
        const double t = (edge - a.x) / (b.x - a.x);
        return P{edge, a.y + (b.y - a.y) * t};
      }
      const double t = (edge - a.y) / (b.y - a.y);
      return P{a.x + (b.x - a.x) * t, edge};
    };
    std::vector<P> next;
    for (std::size_t i = 0; i < poly.size(); ++i) {
      const P& a = poly[i];
      const P& b = poly[(i + 1) % poly.size()];
      const bool ia = in(a);
      const bool ib = in(b);
      if (ia) next.push_back(a);
      if (ia != ib) next.push_back(cross(a, b));
    }
    poly.swap(next);
  }
  for (const P& p : poly)
    out.push_back(ClampDrawPoint(static_cast<std::int64_t>(std::floor(p.x)),
                                 static_cast<std::int64_t>(std::floor(p.y))));
  return out;
}

TBox64 BoxOfPoints(std::span<const TPoint64> points) {
  if (points.empty()) return {};
  TBox64 box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const TPoint64& p : points) {
    box.left = std::min(box.left, p.x);
    box.top = std::min(box.top, p.y);
    box.right = std::max(box.right, p.x);
    box.bottom = std::max(box.bottom, p.y);
  }
  return box;
}

std::vector<TPoint64> WidePoints(std::span<const TPoint> points, std::int64_t dx, std::int64_t dy) {
  std::vector<TPoint64> out;
  out.reserve(points.size());
  for (const TPoint& p : points) out.push_back({p.x + dx, p.y + dy});
  return out;
}

TPoint64 LightShadowOffset(std::int64_t w, int light_shadow) {
  switch (light_shadow) {
    case 1:
      return {w, w};
    case 2:
      return {-w, w};
    case 3:
      return {-w, -w};
    default:
      return {w, -w};
  }
}

TColor LightShadowColour(int shadow_h) {
  // Beyond 9 the grey is white already; the limit keeps the product in range.
  return LightenColor(clBlack, std::clamp(shadow_h, -1000, 1000) * 30);
}

TPoint ClampDrawPoint(std::int64_t x, std::int64_t y) {
  return {static_cast<int>(std::clamp(x, -kDrawLimit, kDrawLimit)),
          static_cast<int>(std::clamp(y, -kDrawLimit, kDrawLimit))};
}

}  // namespace hlxk
