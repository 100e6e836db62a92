// The built-in pictures of the scene effects, drawn once on black in the
// sizes the effects' bounds are measured by.
#include <memory>

#include "platform/canvas.h"
#include "runtime/runtime_object.h"

namespace hlxk {

namespace {

using platform::RGB;

// Paints twelve small bitmaps in memory on first use and hands out a table of plain pointers to
// them. Each builder gets a black bitmap from Blank, sets pen and brush to one colour with Solid
// and draws its shapes. Black acts as the see-through colour, because the effects OR the pictures
// into the frame. The sizes matter too: the effects read them to stretch marks and to keep moving
// ones inside their bounds.
std::unique_ptr<platform::TBitmap> Blank(int w, int h) {
  auto b = std::make_unique<platform::TBitmap>(w, h);
  TCanvas& c = *b->Canvas;
  c.Brush->Style = platform::bsSolid;
  c.Brush->Color = clBlack;
  c.FillRect({0, 0, w, h});
  return b;
}

void Solid(TCanvas& c, TColor colour) {
  c.Pen->Color = colour;
  c.Pen->Width = 1;
  c.Brush->Style = platform::bsSolid;
  c.Brush->Color = colour;
}

std::unique_ptr<platform::TBitmap> Cloud() {
  auto b = Blank(97, 38);
  TCanvas& c = *b->Canvas;
  Solid(c, clWhite);
  c.Ellipse(4, 14, 40, 37);
  c.Ellipse(24, 3, 66, 34);
  c.Ellipse(52, 9, 93, 36);
  c.Ellipse(14, 20, 86, 38);
  return b;
}

// Both wing positions must keep the same 20 by 6 size: the painter swaps them every frame and
// measures the bird's limits on the raised one alone.
std::unique_ptr<platform::TBitmap> Bird(bool raised) {
  auto b = Blank(20, 6);
  TCanvas& c = *b->Canvas;
  Solid(c, clWhite);
  if (raised) {
    c.Polyline({{0, 0}, {5, 3}, {10, 5}, {14, 3}, {19, 0}});
    c.Polyline({{1, 0}, {6, 3}, {13, 3}, {18, 0}});
  } else {
    c.Polyline({{0, 3}, {5, 2}, {10, 4}, {14, 2}, {19, 3}});
    c.Polyline({{9, 5}, {11, 5}});
  }
  return b;
}

std::unique_ptr<platform::TBitmap> Leaf(int h, TColor colour) {
  auto b = Blank(24, h);
  TCanvas& c = *b->Canvas;
  Solid(c, colour);
  // The shoulders and the tip follow h: with h = 30 they lie at y = 10 and 27, with h = 20 at y =
  // 6 and 17.
  c.Polygon({{12, 0}, {22, h / 3}, {18, h - 5}, {12, h - 3}, {6, h - 5}, {2, h / 3}});
  c.Pen->Color = RGB(120, 70, 20);
  c.MoveTo(12, 2);
  c.LineTo(12, h);
  return b;
}

std::unique_ptr<platform::TBitmap> Sparkle() {
  auto b = Blank(27, 32);
  TCanvas& c = *b->Canvas;
  Solid(c, clWhite);
  c.Polygon({{13, 0}, {16, 13}, {26, 16}, {16, 19}, {13, 31}, {10, 19}, {0, 16}, {10, 13}});
  return b;
}

std::unique_ptr<platform::TBitmap> Moon() {
  auto b = Blank(40, 39);
  TCanvas& c = *b->Canvas;
  Solid(c, RGB(250, 240, 170));
  c.Ellipse(2, 2, 38, 37);
  // The black ellipse bites the upper right out of the disc and leaves a crescent; under OR the
  // bitten part shows the background.
  Solid(c, clBlack);
  c.Ellipse(13, 0, 46, 31);
  return b;
}

std::unique_ptr<platform::TBitmap> Sun() {
  auto b = Blank(40, 39);
  TCanvas& c = *b->Canvas;
  Solid(c, RGB(255, 150, 20));
  c.Ellipse(6, 6, 34, 33);
  c.Pen->Color = RGB(255, 210, 60);
  // Only the first row names std::array; the list's element type is deduced from it, so whichever
  // row comes first must do so.
  for (const auto& [x1, y1, x2, y2] : {std::array{20, 0, 20, 5}, {20, 34, 20, 39}, {0, 19, 5, 19},
                                       {35, 19, 40, 19}, {5, 4, 9, 8}, {31, 30, 35, 34},
                                       {35, 4, 31, 8}, {9, 30, 5, 34}}) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
  }
  return b;
}

std::unique_ptr<platform::TBitmap> Fish() {
  auto b = Blank(32, 18);
  TCanvas& c = *b->Canvas;
  Solid(c, RGB(255, 120, 30));
  c.Ellipse(0, 3, 24, 15);
  c.Polygon({{22, 9}, {31, 2}, {31, 16}});
  Solid(c, clBlack);
  c.Ellipse(4, 6, 7, 9);
  return b;
}

std::unique_ptr<platform::TBitmap> Glint() {
  auto b = Blank(20, 12);
  TCanvas& c = *b->Canvas;
  Solid(c, clWhite);
  c.Polygon({{10, 0}, {19, 6}, {10, 11}, {0, 6}});
  return b;
}

std::unique_ptr<platform::TBitmap> Ripple() {
  auto b = Blank(39, 13);
  TCanvas& c = *b->Canvas;
  Solid(c, RGB(150, 200, 255));
  c.Polyline({{0, 9}, {6, 4}, {13, 2}, {19, 4}, {25, 9}, {32, 11}, {38, 8}});
  c.Polyline({{0, 10}, {6, 5}, {13, 3}, {19, 5}, {25, 10}, {32, 12}, {38, 9}});
  return b;
}

}  // namespace

const TEffectPictures& BuiltInEffectPictures() {
  // The order is the index order of the Picture enum in scene_picture_effects.cpp: clouds 0, birds
  // 1 and 2, leaves 3 to 5, up to the ripple at 11.
  static const std::array<std::unique_ptr<platform::TBitmap>, kEffectPictureCount> kept = {
      Cloud(),   Bird(true), Bird(false), Leaf(30, RGB(230, 110, 20)), Leaf(21, RGB(200, 40, 30)),
      Leaf(20, RGB(230, 190, 40)), Sparkle(), Moon(), Sun(), Fish(), Glint(), Ripple()};
  // Must come after kept, whose bitmaps it points into; kept owns them until the program ends, so
  // callers must not delete them.
  static const TEffectPictures pictures = [] {
    TEffectPictures p{};
    for (int i = 0; i < kEffectPictureCount; ++i) p[i] = kept[i].get();
    return p;
  }();
  return pictures;
}

}  // namespace hlxk
