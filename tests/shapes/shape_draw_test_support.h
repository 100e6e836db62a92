// Shapes and bitmaps for the drawing tests: a shape of a kind with a box and
// an outline, page bitmaps of one colour, and pixel comparisons.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "platform/canvas.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk::draw_testing {

// A shape of the kind at (left, top) with the outline (relative points); the
// box is the extent of the points.
inline std::unique_ptr<TU> MakeShape(int code, double left, double top,
                                     std::initializer_list<TPointD> points) {
  auto u = std::make_unique<TU>();
  u->Shape = code;
  u->Left = left;
  u->Top = top;
  u->Po.assign(points.begin(), points.end());
  double w = 0, h = 0;
  for (const TPointD& p : u->Po) {
    w = std::max(w, p.x);
    h = std::max(h, p.y);
  }
  u->Width = static_cast<int>(w);
  u->Height = static_cast<int>(h);
  return u;
}

// A shape whose outline is its box (four corners).
inline std::unique_ptr<TU> MakeBoxShape(int code, double left, double top, int w, int h) {
  return MakeShape(code, left, top,
                   {{0, 0}, {0, static_cast<double>(h)}, {static_cast<double>(w), static_cast<double>(h)},
                    {static_cast<double>(w), 0}});
}

inline std::unique_ptr<TBitmap> Page(int w, int h, TColor colour = clWhite) {
  auto bmp = std::make_unique<TBitmap>();
  bmp->Canvas->Brush->Color = colour;
  bmp->SetSize(w, h);
  bmp->Canvas->FillRect({0, 0, w, h});
  return bmp;
}

inline bool SamePixels(const TBitmap& a, const TBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Canvas->Pixels(x, y) != b.Canvas->Pixels(x, y)) return false;
  return true;
}

// Pixels of the colour in the box [l, r) x [t, b) (the whole bitmap when r
// is 0).
inline int CountColour(const TBitmap& bmp, TColor c, int l = 0, int t = 0, int r = 0, int b = 0) {
  if (r == 0) r = bmp.Width();
  if (b == 0) b = bmp.Height();
  int n = 0;
  for (int y = t; y < b; ++y)
    for (int x = l; x < r; ++x)
      if (bmp.Canvas->Pixels(x, y) == c) ++n;
  return n;
}

// Bounding box [l, r) x [t, b) of the pixels that differ from the
// background; all -1 when there are none.
inline TRect InkBox(const TBitmap& bmp, TColor background = clWhite) {
  TRect r{-1, -1, -1, -1};
  for (int y = 0; y < bmp.Height(); ++y)
    for (int x = 0; x < bmp.Width(); ++x) {
      if (bmp.Canvas->Pixels(x, y) == background) continue;
      if (r.left < 0) {
        r = {x, y, x + 1, y + 1};
        continue;
      }
      r.left = std::min(r.left, x);
      r.top = std::min(r.top, y);
      r.right = std::max(r.right, x + 1);
      r.bottom = std::max(r.bottom, y + 1);
    }
  return r;
}

inline int CountOther(const TBitmap& bmp, TColor background) {
  return bmp.Width() * bmp.Height() - CountColour(bmp, background);
}

// The drawing-hand switch and points (with every other switch) at their
// start values for the scope.
using ScopedDrawingHand = fakes::ScopedSwitchesReset;

}  // namespace hlxk::draw_testing
