// The canvas calls a page repaint is made of: page fills, polygons, small
// and large ellipses, text, and the black-hole-then-or copy of lit shapes.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "platform/canvas.h"

namespace {

using namespace hlxk;

// Each benchmark calls this before its timed loop, so allocating the bitmap is not part of the
// measured time.
std::unique_ptr<TBitmap> Page() {
  auto bmp = std::make_unique<TBitmap>();
  bmp->SetSize(1280, 720);
  return bmp;
}

void BM_FillPage(benchmark::State& state) {
  auto page = Page();
  page->Canvas->Brush->Color = RGB(200, 220, 240);
  for (auto _ : state) page->Canvas->FillRect(TRect{0, 0, 1280, 720});
}
BENCHMARK(BM_FillPage);

void BM_Polygon(benchmark::State& state) {
  auto page = Page();
  TmyPo pts;
  // The offset from x = 400 cycles through +150, +75, -150, -75 while i * 3 drifts right and y
  // wraps within 300 to 499: the points start (550,300), (478,337), (256,374), (334,411), so the
  // edges cross each other.
  for (int i = 0; i < 40; ++i) pts.push_back(TPoint{400 + (i % 2 ? 150 : 300) * (i % 4 < 2 ? 1 : -1) / 2 + i * 3,
                                               300 + (i * 37) % 200});
  page->Canvas->Brush->Color = clRed;
  for (auto _ : state) page->Canvas->Polygon(pts);
}
BENCHMARK(BM_Polygon);

void BM_SmallDots(benchmark::State& state) {
  auto page = Page();
  page->Canvas->Brush->Color = clBlue;
  for (auto _ : state)
    for (int i = 0; i < 100; ++i) page->Canvas->Ellipse(i * 12, 100, i * 12 + 6, 106);
}
BENCHMARK(BM_SmallDots);

void BM_LargeEllipse(benchmark::State& state) {
  auto page = Page();
  page->Canvas->Brush->Color = clLime;
  for (auto _ : state) page->Canvas->Ellipse(100, 50, 1100, 650);
}
BENCHMARK(BM_LargeEllipse);

void BM_TextOut(benchmark::State& state) {
  bench::EnsureApp();  // fonts need an application object
  auto page = Page();
  page->Canvas->Brush->Style = bsClear;
  page->Canvas->Font->SetSize(24);
  const AnsiString text = "智能趣画短片软件制作"_gbk;
  for (auto _ : state) page->Canvas->TextOut(100, 100, text);
}
BENCHMARK(BM_TextOut);

void BM_OrCopyOfALitBox(benchmark::State& state) {
  auto page = Page();
  TBitmap box;
  box.SetSize(300, 300);
  // The corners around the ellipse must be black, because or-ing black leaves the page's pixels
  // unchanged.
  box.Canvas->Brush->Color = clBlack;
  box.Canvas->FillRect(TRect{0, 0, 300, 300});
  box.Canvas->Brush->Color = RGB(90, 160, 40);
  box.Canvas->Ellipse(0, 0, 300, 300);
  for (auto _ : state) {
    // The hole covers the square the box is drawn on, 200 to 500 both ways; without it the page's
    // old colour bits would mix into the lit shape.
    page->Canvas->Brush->Color = clBlack;
    page->Canvas->Pen->Color = clBlack;
    page->Canvas->Ellipse(200, 200, 500, 500);
    page->Canvas->CopyMode = cmSrcPaint;
    page->Canvas->Draw(200, 200, box);
    page->Canvas->CopyMode = cmSrcCopy;
  }
}
BENCHMARK(BM_OrCopyOfALitBox);

void BM_StretchDraw(benchmark::State& state) {
  auto page = Page();
  TBitmap picture;
  picture.SetSize(640, 360);
  // Both sides double, so the picture keeps its proportions.
  for (auto _ : state) page->Canvas->StretchDraw(TRect{0, 0, 1280, 720}, picture);
}
BENCHMARK(BM_StretchDraw);

}  // namespace
