// Lit body parts, light patches and eyes of page size, each beside the same
// outline filled straight with QPainter (antialiasing off) in the same run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include "bench/bench_support.h"

#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "shapes/figure/body_part.h"

namespace {

using namespace hlxk;
using hlxk::bench::EnsureApp;

// A rounded outline of w x h, relative to its box.
TmyPo Outline(int w, int h) {
  // Integer division rounds each corner down; at 1000 x 600 the points are (200,0), (800,0),
  // (1000,200), (900,600), (100,600), (0,200). The last point does not repeat the first, because
  // drawPolygon closes the outline itself.
  return {{w / 5, 0}, {w * 4 / 5, 0}, {w, h / 3}, {w * 9 / 10, h}, {w / 10, h}, {0, h / 3}};
}

void Baseline(QImage& raw, const TmyPo& points, int dx, int dy) {
  QPolygon polygon;
  for (const TPoint& p : points) polygon << QPoint(p.x + dx, p.y + dy);
  QPainter painter(&raw);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::red);
  painter.setBrush(Qt::red);
  painter.drawPolygon(polygon);
  // Ending the painter before the pixels are looked at makes sure that all drawing has reached the
  // image.
  painter.end();
  benchmark::DoNotOptimize(raw.constScanLine(0));
}

// The bitmaps, outline and part are built once, before TimeBeside is called, so the two callbacks
// hold only drawing. Neither callback clears its target, so each turn paints over the one before.
void PartLight(benchmark::State& state, int light, bool patch) {
  EnsureApp();
  EdgeSmoothing = false;
  TBitmap page(1280, 720);
  QImage raw(1280, 720, QImage::Format_RGB32);
  raw.fill(Qt::white);
  const TmyPo points = Outline(1000, 600);
  TKU part;
  part.BrushColor = RGB(220, 60, 40);
  part.light = light;
  part.light_per = patch ? 12 : 3;
  part.PenWidth = 2;
  part.light_shadow = 1;
  part.Po.clear();
  // DrawLit is handed the integer outline as an argument, but DrawSoftLight is not, so the part
  // must carry the same points itself, as doubles.
  for (const TPoint& p : points) part.Po.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
  // The offset (140, 60) centres the outline: (1280 - 1000) / 2 = 140 and (720 - 600) / 2 = 60.
  // Both halves must use the same one.
  hlxk::bench::TimeBeside(
      state,
      [&] {
        if (patch)
          part.DrawSoftLight(page, 0, 0, 140, 60);
        else
          part.DrawLit(page, points, 0, 0, 140, 60);
        benchmark::DoNotOptimize(page.ScanLine(0));
      },
      [&] { Baseline(raw, points, 140, 60); }, 0);
}

void BM_PartLightRadial(benchmark::State& s) { PartLight(s, 21, false); }
void BM_PartLightRowMiddle(benchmark::State& s) { PartLight(s, 23, false); }
void BM_PartLightFixed(benchmark::State& s) { PartLight(s, 12, false); }
void BM_PartLightPatch(benchmark::State& s) { PartLight(s, 1, true); }

void BM_PartEye(benchmark::State& state) {
  EnsureApp();
  TBitmap page(1280, 720);
  QImage raw(1280, 720, QImage::Format_RGB32);
  raw.fill(Qt::white);
  TKU eye;
  eye.SetPoText("0,300;500,0;1000,300;500,600;");
  eye.CenterLight = 40;
  eye.tears = 2;
  eye.eyelash = 30;
  // These corners repeat the text given to SetPoText; change both together, or the two halves no
  // longer cover the same diamond.
  const TmyPo points{{0, 300}, {500, 0}, {1000, 300}, {500, 600}};
  hlxk::bench::TimeBeside(
      state,
      [&] {
        eye.DrawEye(page, 0, 0, 140, 20);
        benchmark::DoNotOptimize(page.ScanLine(0));
      },
      [&] { Baseline(raw, points, 140, 20); }, 0);
}

BENCHMARK(BM_PartLightRadial)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartLightRowMiddle)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartLightFixed)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartLightPatch)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartEye)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
