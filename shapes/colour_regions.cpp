// Tracing a 16-colour picture into region outlines (BitmapToColourRegions).
#include <cstdint>
#include <vector>

#include "foundation/text_helpers.h"
#include "shapes/picture_loading.h"

namespace hlxk {

// Every cell not yet taken starts a region of its colour index v. The region
// takes the run of v through its start cell in that row, then continues in
// the next row at the first cell of v between the run's two ends (only that
// one cell, so a region follows a single chain of runs downwards). The
// outline is the runs' left ends from the top down, then their right ends
// from the bottom up.
AnsiString BitmapToColourRegions(TBitmap& bitmap) {
  if (bitmap.Empty()) return {};
  bitmap.SetPixelFormat(pf4bit);  // the platform's 16 colours
  bitmap.SetPixelFormat(pf8bit);  // one palette index per pixel
  const int w = bitmap.Width(), h = bitmap.Height();
  std::vector<std::int8_t> grid(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const TRGBQuad*>(bitmap.ScanLine(y));
    for (int x = 0; x < w; ++x)
      grid[static_cast<size_t>(y) * w + x] = static_cast<std::int8_t>(
          NearestSystemPalette16(RGB(row[x].rgbRed, row[x].rgbGreen, row[x].rgbBlue)) & 0x0F);
  }
  auto cell = [&](int x, int y) -> std::int8_t& { return grid[static_cast<size_t>(y) * w + x]; };

  AnsiString result;
  std::vector<TPoint> left, right;
  for (int y0 = 0; y0 < h; ++y0) {
    for (int x0 = 0; x0 < w; ++x0) {
      if (cell(x0, y0) < 0) continue;
      const int v = cell(x0, y0);
      left.clear();
      right.clear();
      int x = x0, y = y0;
      while (true) {
        int r = x;
        while (r < w && cell(r, y) == v) cell(r++, y) = -1;
        int l = x - 1;
        while (l >= 0 && cell(l, y) == v) cell(l--, y) = -1;
        left.push_back({l + 1, y});
        right.push_back({r - 1, y});
        if (y + 1 >= h) break;
        int next = -1;
        for (int c = l + 1; c <= r - 1; ++c)
          if (cell(c, y + 1) == v) {
            next = c;
            break;
          }
        if (next < 0) break;
        x = next;
        ++y;
      }
      result += IntToText(v) + "=";
      for (const TPoint& p : left) result += IntToText(p.x) + "," + IntToText(p.y) + ";";
      for (auto it = right.rbegin(); it != right.rend(); ++it)
        result += IntToText(it->x) + "," + IntToText(it->y) + ";";
      result += "\r\n";
    }
  }
  return result;
}

}  // namespace hlxk
