// Small helpers for the canvas tests: bitmaps of one colour, pixel counts
// and a text picture of a bitmap for failure messages.
#pragma once

#include <memory>
#include <string>

#include "platform/canvas.h"

namespace hlxk::platform::testing {

inline std::unique_ptr<TBitmap> Blank(int w, int h, TColor colour = clWhite) {
  auto bmp = std::make_unique<TBitmap>();
  bmp->Canvas->Brush->Color = colour;
  bmp->SetSize(w, h);
  return bmp;
}

// Pixels of colour c in the box [l, r) x [t, b) (the whole bitmap when r or b is 0).
inline int Count(const TBitmap& bmp, TColor c, int l = 0, int t = 0, int r = 0, int b = 0) {
  if (r == 0) r = bmp.Width();
  if (b == 0) b = bmp.Height();
  int n = 0;
  for (int y = t; y < b; ++y)
    for (int x = l; x < r; ++x)
      if (bmp.Canvas->Pixels(x, y) == c) ++n;
  return n;
}

// Pixels that differ from colour c.
inline int CountOther(const TBitmap& bmp, TColor c) {
  return bmp.Width() * bmp.Height() - Count(bmp, c);
}

// One character per pixel: '.' for `background`, '#' for `ink`, 'o' else.
inline std::string Picture(const TBitmap& bmp, TColor ink = clBlack, TColor background = clWhite) {
  std::string s = "\n";
  for (int y = 0; y < bmp.Height(); ++y) {
    for (int x = 0; x < bmp.Width(); ++x) {
      TColor p = bmp.Canvas->Pixels(x, y);
      s += p == background ? '.' : p == ink ? '#' : 'o';
    }
    s += '\n';
  }
  return s;
}

// Bounding box of the pixels that are not `background`; all -1 when none.
inline TRect InkBounds(const TBitmap& bmp, TColor background = clWhite) {
  TRect r{-1, -1, -1, -1};
  for (int y = 0; y < bmp.Height(); ++y)
    for (int x = 0; x < bmp.Width(); ++x) {
      if (bmp.Canvas->Pixels(x, y) == background) continue;
      if (r.left < 0) r = TRect{x, y, x + 1, y + 1};
      r.left = std::min(r.left, x);
      r.top = std::min(r.top, y);
      r.right = std::max(r.right, x + 1);
      r.bottom = std::max(r.bottom, y + 1);
    }
  return r;
}

}  // namespace hlxk::platform::testing
