// Tiling a layer into a pattern that fills the paper: grids, brick grids,
// receding floors, strips cut at a horizon and shading from top to bottom.
#include <cmath>
#include <vector>

#include "document/group.h"
#include "document/layer.h"

namespace hlxk {

namespace {

// Turns a layer into a pattern by copying its groups until there is one per grid cell, then moving
// each to its cell and, for some layouts, projecting or cutting the result. Copies are made by
// writing groups as text and reading that text back, so group pointers and indices taken before a
// tiling call must not be used after it. An answer of 0 from the grid step stops the steps that
// build on it. Shading works on the groups already present.
int Floor(double v) { return static_cast<int>(std::floor(v)); }

// The grid cell from the largest group's box and the gap divisors; false
// when the cell is empty.
bool CellSize(const TL& layer, int gap_x, int gap_y, int& cw, int& ch) {
  const int big = layer.LargestGroup();
  if (big < 0) return false;
  const TRectD b = layer.Group(big)->GetBounds();
  cw = Floor(b.right - b.left);
  ch = Floor(b.bottom - b.top);
  // The gap is a divisor of the cell, not a distance: a width of 100 with gap_x 4 gives 125, and a
  // larger gap_x gives a smaller gap. 0 means no gap.
  if (gap_x != 0) cw += cw / gap_x;
  if (gap_y != 0) ch += ch / gap_y;
  // TileCells divides by both sizes, so neither may be 0.
  return cw > 0 && ch > 0;
}

int TileCells(TL& layer, int gap_x, int gap_y, int paper_width, int paper_height,
              bool staggered) {
  int cw = 0, ch = 0;
  if (!CellSize(layer, gap_x, gap_y, cw, ch)) return 0;
  // The extra row covers the remainder: height 1000 with cells of 300 gives 4 rows, centred at 0,
  // 300, 600 and 900.
  const int rows = paper_height / ch + 1;
  const int columns = paper_width / cw + 1;
  layer.ReplicateGroups(rows * columns);
  for (int i = 0; i < layer.GroupCount; ++i) {
    // Cells fill column by column: with 4 rows, group 5 lands in row 1, column 1.
    const int row = i % rows;
    int x = cw * (i / rows);
    if (staggered && row % 2 == 1) x += cw / 2;
    layer.Group(i)->MoveCenterTo(x, ch * row);
  }
  return 1;
}

}  // namespace

int TL::LargestGroup() const {
  int best = -1;
  long long best_area = 0;
  for (int i = 0; i < GroupCount; ++i) {
    const TRectD b = Group(i)->GetBounds();
    const long long area =
        static_cast<long long>(Floor(b.right - b.left)) * Floor(b.bottom - b.top);
    // The first group is taken even with area 0, and on a tie the lower index stays.
    if (best < 0 || area > best_area) {
      best = i;
      best_area = area;
    }
  }
  return best;
}

int TL::ReplicateGroups(int n) {
  if (n == GroupCount || GroupCount < 1) return 0;
  // The texts must be collected before FreeGroups. They are then repeated in turn, so blocks A and
  // B with n = 5 give A B A B A, and a small n drops the later blocks.
  std::vector<AnsiString> blocks;
  for (int i = 0; i < GroupCount; ++i) {
    AnsiString t = Group(i)->WriteText(true, {});
    if (!t.empty()) blocks.push_back(std::move(t));
  }
  AnsiString text;
  if (!blocks.empty())
    for (int k = 0; k < n; ++k) text += blocks[static_cast<size_t>(k) % blocks.size()];
  FreeGroups();
  AddMaterial({}, {}, text, 0, 0, false, false);
  return 1;
}

int TL::TileGrid(int gap_x, int gap_y, int paper_width, int paper_height) {
  return TileCells(*this, gap_x, gap_y, paper_width, paper_height, false);
}

int TL::TileStaggered(int gap_x, int gap_y, int paper_width, int paper_height) {
  return TileCells(*this, gap_x, gap_y, paper_width, paper_height, true);
}

// The perspective grids recede toward the paper's top edge, vanishing at
// x = 0, the middle or the right edge (PerspectiveToTop's X, Y, W, H).
int TL::TileGridPerspective(int gap_x, int gap_y, int paper_width, int paper_height) {
  if (TileGrid(gap_x, gap_y, paper_width, paper_height) == 0) return 0;
  ApplyPerspective(true, 0, 0, paper_width, paper_height);
  return 1;
}

int TL::TileGridPerspectiveMid(int gap_x, int gap_y, int paper_width, int paper_height) {
  if (TileGrid(gap_x, gap_y, paper_width, paper_height) == 0) return 0;
  ApplyPerspective(true, paper_width / 2, 0, paper_width, paper_height);
  return 1;
}

int TL::TileGridPerspectiveFull(int gap_x, int gap_y, int paper_width, int paper_height) {
  if (TileGrid(gap_x, gap_y, paper_width, paper_height) == 0) return 0;
  ApplyPerspective(true, paper_width, 0, paper_width, paper_height);
  return 1;
}

int TL::TileStrip(int gap, int gap_y, int paper_width, int paper_height, int cut_line) {
  if (TileGrid(gap, gap_y, paper_width, paper_height) == 0) return 0;
  // Read once before the loop, so all four side copies repeat the same tiled pattern.
  const AnsiString text = GetText();
  const TRectD b = GetBounds();
  const int s = Floor(b.right - b.left + gap);
  for (int shift : {-s, -2 * s, s, 2 * s}) AddMaterial({}, {}, text, shift, 0, false, false);
  ApplyPerspective(true, paper_width / 2, 0, paper_width, paper_height);
  if (DeleteGroupsOutside(0, cut_line, paper_width, paper_height) > 0) {
    const AnsiString own = GetText();
    FreeGroups();
    AddMaterial({}, {}, own, 0, 0, false, false);
  }
  return 1;
}

int TL::ShadeByHeight(int sign, int paper_height) {
  // A paper height of 0 gives no shading rather than a division by zero.
  if (paper_height == 0) return 1;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    const TPoint p = g.CenterPoint();
    // The step falls from 50 at the top edge to 0 at the bottom: with height 1000, y = 250 gives
    // 37.5, floored to 37. Below the paper it turns negative.
    const int c = Floor((50.0 / paper_height) * (paper_height - p.y));
    g.AdjustBrightness(sign * c);
  }
  return 1;
}

// Height comes before width here, the reverse of the tiling methods, and gap_y is last. Layouts 8
// and 9 ignore source and shade the current groups.
int TL::LayoutTiles(int layout, int gap_x, std::string_view source, int paper_height,
                    int paper_width, int gap_y) {
  if (layout < 0 || layout > 9) return 0;
  if (layout <= 7) {
    FreeGroups();
    AddMaterial({}, {}, source, 0, 0, false, false);
  }
  switch (layout) {
    case 0: return TileGrid(gap_x, gap_y, paper_width, paper_height);
    case 1: return TileStaggered(gap_x, gap_y, paper_width, paper_height);
    case 2: return TileGridPerspective(gap_x, gap_y, paper_width, paper_height);
    case 3: return TileGridPerspectiveMid(gap_x, gap_y, paper_width, paper_height);
    case 4: return TileGridPerspectiveFull(gap_x, gap_y, paper_width, paper_height);
    case 5: return TileStrip(gap_x, gap_y, paper_width, paper_height, 0);
    case 6: return TileStrip(gap_x, gap_y, paper_width, paper_height, paper_height / 3);
    case 7: return TileStrip(gap_x, gap_y, paper_width, paper_height, paper_height * 2 / 3);
    case 8: return ShadeByHeight(1, paper_height);
    default: return ShadeByHeight(-1, paper_height);
  }
}

}  // namespace hlxk
