// Regular layout of a layer's material (TL::LayoutMaterials): the material
// text is laid out in copies over the paper, row by row from the bottom.
#include <algorithm>
#include <vector>

#include "document/group.h"
#include "document/layer.h"
#include "shapes/colour_math.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// The most copies across and down (a count from a slider or a text box
// never makes an unbounded layer).
constexpr int kMaxLayoutCount = 60;

// The scale of row r of rows (0 the front row) in the kinds that go back
// towards the horizon: the back row half the size of the front one.
double BackScale(int r, int rows) { return rows <= 1 ? 1.0 : 1.0 - 0.5 * r / (rows - 1); }

bool GoesBack(int kind) { return kind == 3 || kind == 5 || kind == 6 || kind == 7; }

// Every shape of the group lighter (amount > 0) or darker.
void Tint(TG& g, int amount) {
  if (amount == 0) return;
  for (int k = 0; k < g.UnitCount; ++k) {
    TU& u = *g.Unit(k);
    u.PenColor = amount > 0 ? LightenColor(u.PenColor, amount) : DarkenColor(u.PenColor, -amount);
    u.BrushColor = amount > 0 ? LightenColor(u.BrushColor, amount) : DarkenColor(u.BrushColor, -amount);
  }
}

}  // namespace

bool TL::LayoutMaterials(int kind, int columns, std::string_view text, int paper_height, int paper_width,
                         int rows) {
  if (kind < 0 || kind > 9 || columns < 1 || rows < 1 || paper_width < 1 || paper_height < 1) return false;
  columns = std::min(columns, kMaxLayoutCount);
  rows = std::min(rows, kMaxLayoutCount);
  // The material as it comes, to measure it.
  TL material;
  material.AddMaterial({}, {}, text, 0, 0, false, false);
  const TRectD whole = material.GetBounds();
  if (!RectHasArea(whole) || material.GroupCount < 1) return false;
  const double mw = whole.right - whole.left, mh = whole.bottom - whole.top;

  // The rows' heights from the bottom: equal, or shrinking towards the back
  // within the whole paper (5, 3), its lower two thirds (6) or third (7).
  const double band = kind == 6 ? paper_height * 2.0 / 3 : kind == 7 ? paper_height / 3.0 : paper_height;
  std::vector<double> heights(static_cast<size_t>(rows));
  double total = 0;
  for (int r = 0; r < rows; ++r) total += heights[static_cast<size_t>(r)] = GoesBack(kind) ? BackScale(r, rows) : 1;
  std::vector<double> bottoms(static_cast<size_t>(rows));
  double y = paper_height;
  for (int r = 0; r < rows; ++r) {
    heights[static_cast<size_t>(r)] *= band / total;
    bottoms[static_cast<size_t>(r)] = y;
    y -= heights[static_cast<size_t>(r)];
  }

  FreeGroups();
  const double cw = static_cast<double>(paper_width) / columns;
  // The back rows first: the front ones are painted over them.
  for (int r = rows - 1; r >= 0; --r) {
    const double ch = heights[static_cast<size_t>(r)];
    const double row_scale = GoesBack(kind) ? BackScale(r, rows) : 1;
    const double cell_w = cw * row_scale;
    double shift = 0;
    if (kind == 1 && r % 2 == 1) shift = cw / 2;  // 横竖错位排列
    if (kind == 2) shift = -r * cw / 3;           // 左倾
    if (kind == 4) shift = r * cw / 3;            // 右倾
    // Kinds going back keep their rows centred as they narrow.
    const double row_left = (paper_width - cell_w * columns) / 2 + shift;
    const double k = std::min(cell_w / mw, ch / mh) * 0.9;
    int tint = 0;
    if (rows > 1 && kind == 8) tint = 120 * r / (rows - 1);   // 从下至上颜色变淡
    if (rows > 1 && kind == 9) tint = -120 * r / (rows - 1);  // 从下至上颜色变深
    for (int c = 0; c < columns; ++c) {
      const double cx = row_left + (c + 0.5) * cell_w;
      const double cy = bottoms[static_cast<size_t>(r)] - ch / 2;
      const int first = GroupCount;
      AddMaterial({}, {}, text, 0, 0, false, false);
      for (int i = first; i < GroupCount; ++i) {
        TG& g = *Group(i);
        const TRectD b = g.GetBounds();
        if (!RectHasArea(b)) continue;
        // The group's place in the material, scaled into the cell.
        const TRectD to{cx + (b.left - whole.left - mw / 2) * k, cy + (b.top - whole.top - mh / 2) * k,
                        cx + (b.right - whole.left - mw / 2) * k, cy + (b.bottom - whole.top - mh / 2) * k};
        g.FitToRect(to, b.right - b.left >= b.bottom - b.top);
        Tint(g, tint);
      }
    }
  }
  return true;
}

}  // namespace hlxk
