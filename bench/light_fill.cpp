// Lit fills of page-sized shapes: the distance, row-middle and edge lights,
// a textured fill, and a shape whose outline reaches far beyond the page;
// each beside the same outline filled straight with QPainter (antialiasing
// off) in the same run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include "bench/bench_support.h"

#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "shapes/shape.h"

namespace {

using namespace hlxk;
using hlxk::bench::EnsureApp;

std::unique_ptr<TU> Hill(double left, double top, double w, double h) {
  auto u = std::make_unique<TU>();
  // For w 1280 and h 600 the outline is (0,600), (256,180), (640,0), (1024,150), (1280,600): a
  // peak over a flat base.
  u->Po = {{0, h}, {w * 0.2, h * 0.3}, {w * 0.5, 0}, {w * 0.8, h * 0.25}, {w, h}};
  u->Left = left;
  u->Top = top;
  u->Normalize();
  u->BrushColor = RGB(60, 160, 60);
  return u;
}

// Call this after Normalize, as it reads Left, Top and Po together. The sum is made before the
// cast drops the fraction, so 0.5 + 1.5 gives 2 and not 1.
TmyPo PagePoints(const TU& u) {
  TmyPo out;
  for (const TPointD& p : u.Po)
    out.push_back({static_cast<int>(u.Left + p.x), static_cast<int>(u.Top + p.y)});
  return out;
}

void LitFill(benchmark::State& state, int light, int texture, double scale) {
  EnsureApp();
  // This is a program-wide switch and stays off after the call. It has to match the painter's
  // antialiasing setting below, or the two sides would do different work.
  EdgeSmoothing = false;
  TBitmap page(1280, 720);
  // The shape widens about the page's middle: scale 1 gives left 0 and width 1280, scale 10000
  // gives left -6399360 and width 12800000, and the peak stays at x 640 both times.
  auto u = Hill(-1280 * (scale - 1) / 2, 100, 1280 * scale, 600);
  u->light = light;
  u->light_per = 3;
  u->light_texture = texture;
  // Both sides fill these same whole-pixel points, prepared once outside the timing.
  const TmyPo points = PagePoints(*u);
  QPolygon polygon;
  for (const TPoint& p : points) polygon << QPoint(p.x, p.y);
  QImage raw(1280, 720, QImage::Format_RGB32);
  raw.fill(Qt::white);
  hlxk::bench::TimeBeside(
      state,
      [&] {
        u->DrawFill(page, points);
        benchmark::DoNotOptimize(page.ScanLine(0));
      },
      [&] {
        QPainter painter(&raw);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QColor::fromRgb(ColorToQRgb(u->PenColor)));
        painter.setBrush(QColor::fromRgb(ColorToQRgb(u->BrushColor)));
        painter.drawPolygon(polygon);
        // Ending the painter here finishes the drawing inside the timed part, before the pixels
        // are read.
        painter.end();
        benchmark::DoNotOptimize(raw.constScanLine(0));
      },
      0);
}

void BM_LitFillCentre(benchmark::State& s) { LitFill(s, 21, 0, 1); }
void BM_LitFillRowMiddle(benchmark::State& s) { LitFill(s, 23, 0, 1); }
void BM_LitFillEdges(benchmark::State& s) { LitFill(s, 31, 0, 1); }
// Light 0 leaves the texture as the only setting that differs from an unlit fill.
void BM_LitFillTextured(benchmark::State& s) { LitFill(s, 0, 2, 1); }
// Uses the same light as the centre benchmark, so the difference between the two shows the cost of
// the far outline.
void BM_LitFillFarBeyondThePage(benchmark::State& s) { LitFill(s, 21, 0, 10000); }

BENCHMARK(BM_LitFillCentre)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LitFillRowMiddle)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LitFillEdges)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LitFillTextured)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LitFillFarBeyondThePage)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
