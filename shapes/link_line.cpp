// Cutting two outlines where they cross.
#include "shapes/link_line.h"

#include <cmath>

#include "foundation/ellipse_geometry.h"
#include "foundation/text_helpers.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

using TCrossing = TLink_Line::TCrossing;

// The two pieces of a closed outline cut at two crossings, lo on segment
// lo_seg and hi on segment hi_seg (lo_seg <= hi_seg): the stretch from lo
// forward to hi, and the rest of the outline walked backwards from lo
// round to hi.
void CutOutline(const TmyPoD& line, TPointD lo, int lo_seg, TPointD hi, int hi_seg,
                TmyPoD& forward, TmyPoD& backward) {
  const int n = static_cast<int>(line.size());
  forward.clear();
  forward.push_back(lo);
  for (int i = lo_seg + 1; i <= hi_seg; ++i) forward.push_back(line[static_cast<size_t>(i)]);
  forward.push_back(hi);

  backward.clear();
  backward.push_back(lo);
  for (int i = lo_seg; i >= 0; --i) backward.push_back(line[static_cast<size_t>(i)]);
  for (int i = n - 1; i >= hi_seg + 1; --i) backward.push_back(line[static_cast<size_t>(i)]);
  backward.push_back(hi);
}

int CountOutside(const TmyPoD& points, const TRectD& box) {
  int n = 0;
  for (const TPointD& p : points)
    if (!RealPointInRealBox(p, box)) ++n;
  return n;
}

// Index of the first crossing with the smallest (or largest) key.
template <typename Key>
int FirstExtreme(const std::vector<TCrossing>& list, Key key, bool largest) {
  int best = 0;
  for (int i = 1; i < static_cast<int>(list.size()); ++i) {
    const int k = key(list[static_cast<size_t>(i)]);
    const int b = key(list[static_cast<size_t>(best)]);
    if (largest ? k > b : k < b) best = i;
  }
  return best;
}

}  // namespace

AnsiString MyPoDToText(const TmyPoD& points) { return RealPointsToText(points); }

bool TLink_Line::Cut() {
  piece_a1.clear();
  piece_a2.clear();
  piece_b1.clear();
  piece_b2.clear();
  a1_chosen = a2_chosen = b1_chosen = b2_chosen = 0;
  chosen_p = chosen_q = -1;
  crossings.clear();
  crossings.reserve(kMaxCrossings);

  const int na = static_cast<int>(line_a.size());
  const int nb = static_cast<int>(line_b.size());
  for (int k = 0; k + 1 < nb && static_cast<int>(crossings.size()) < kMaxCrossings; ++k) {
    for (int j = 0; j + 1 < na; ++j) {
      TPointD at;
      if (!SegmentsCross(line_a[static_cast<size_t>(j)], line_a[static_cast<size_t>(j + 1)],
                         line_b[static_cast<size_t>(k)], line_b[static_cast<size_t>(k + 1)], at))
        continue;
      crossings.push_back({at.x, at.y, j, k});
      if (static_cast<int>(crossings.size()) >= kMaxCrossings) break;
    }
  }
  if (crossings.size() < 2) return false;

  // The two crossings that span the most segments of one of the outlines.
  if (crossings.size() == 2) {
    chosen_p = 0;
    chosen_q = 1;
  } else {
    auto by_a = [](const TCrossing& c) { return c.seg_a; };
    auto by_b = [](const TCrossing& c) { return c.seg_b; };
    const int min_a = FirstExtreme(crossings, by_a, false);
    const int max_a = FirstExtreme(crossings, by_a, true);
    const int min_b = FirstExtreme(crossings, by_b, false);
    const int max_b = FirstExtreme(crossings, by_b, true);
    const int span_a = crossings[static_cast<size_t>(max_a)].seg_a - crossings[static_cast<size_t>(min_a)].seg_a;
    const int span_b = crossings[static_cast<size_t>(max_b)].seg_b - crossings[static_cast<size_t>(min_b)].seg_b;
    if (span_b > span_a) {
      chosen_p = min_b;
      chosen_q = max_b;
    } else {
      chosen_p = min_a;
      chosen_q = max_a;
    }
  }
  const TCrossing& p = crossings[static_cast<size_t>(chosen_p)];
  const TCrossing& q = crossings[static_cast<size_t>(chosen_q)];
  const TPointD pp{p.x, p.y};
  const TPointD qp{q.x, q.y};

  // On equal segments Q counts as the later crossing.
  if (q.seg_a < p.seg_a)
    CutOutline(line_a, qp, q.seg_a, pp, p.seg_a, piece_a1, piece_a2);
  else
    CutOutline(line_a, pp, p.seg_a, qp, q.seg_a, piece_a1, piece_a2);
  if (q.seg_b < p.seg_b)
    CutOutline(line_b, qp, q.seg_b, pp, p.seg_b, piece_b1, piece_b2);
  else
    CutOutline(line_b, pp, p.seg_b, qp, q.seg_b, piece_b1, piece_b2);

  // Each outline keeps the piece that lies inside the other's box: B1 wins
  // a tie, A2 wins a tie.
  const TRectD box_a = MyPoDBounds(line_a);
  b1_chosen = CountOutside(piece_b2, box_a) >= CountOutside(piece_b1, box_a) ? 1 : 0;
  b2_chosen = b1_chosen ? 0 : 1;
  const TRectD box_b = MyPoDBounds(line_b);
  a1_chosen = CountOutside(piece_a1, box_b) < CountOutside(piece_a2, box_b) ? 1 : 0;
  a2_chosen = a1_chosen ? 0 : 1;
  return true;
}

AnsiString TLink_Line::PieceAText() const { return MyPoDToText(a1_chosen ? piece_a1 : piece_a2); }

AnsiString TLink_Line::PieceBText() const { return MyPoDToText(b1_chosen ? piece_b1 : piece_b2); }

bool TLink_Line::NearPoint(double x, double y, double tolerance) const {
  for (const TmyPoD* line : {&line_a, &line_b})
    for (const TPointD& p : *line)
      if (std::abs(p.x - x) <= tolerance && std::abs(p.y - y) <= tolerance) return true;
  return false;
}

TLink_Line& TU::LineCrosser() {
  if (!line_crosser) line_crosser = std::make_shared<TLink_Line>();
  return *line_crosser;
}

}  // namespace hlxk
