// Rendering one 1280 x 720 page of 500 mixed shapes through the shapes'
// drawing entry, beside the same outlines filled straight with QPainter
// (antialiasing off), in the same run. The ratio of the two is what counts: it is the price
// of the drawing rules (integer outlines, anti-aliased edges, glyphs, light)
// over plain polygon filling.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "bench/bench_support.h"
#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace {

using namespace hlxk;

constexpr int kPageW = 1280;
constexpr int kPageH = 720;
constexpr int kShapes = 500;

// 500 shapes of a fixed mix: areas, ellipses, lines, curves, dots, rounded
// boxes, symbol boxes and eyes, scattered over the page with a fixed seed.
std::vector<std::unique_ptr<TU>> MakeShapes() {
  std::mt19937 rng(20240601);
  std::uniform_int_distribution<int> px(0, kPageW - 120);
  std::uniform_int_distribution<int> py(0, kPageH - 100);
  std::uniform_int_distribution<int> size(20, 110);
  std::uniform_int_distribution<int> colour(0, 0xFFFFFF);
  const int mix[] = {0, 0, 0, 0, 2, 2, 81, 1, 9, 251, 3100, 100, 0, 2, 81, 0};
  std::vector<std::unique_ptr<TU>> shapes;
  for (int i = 0; i < kShapes; ++i) {
    auto u = std::make_unique<TU>();
    u->Shape = mix[i % std::size(mix)];
    u->Left = px(rng);
    u->Top = py(rng);
    const int w = size(rng);
    const int h = size(rng);
    u->PenColor = colour(rng);
    u->BrushColor = colour(rng);
    u->PenWidth = 1 + i % 3;
    u->Po.clear();
    const int n = u->Shape == TShapeKind::kLine || u->Shape == TShapeKind::kBezier ? 7 : 12;
    for (int k = 0; k < n; ++k) {
      const double a = 2 * std::numbers::pi * k / n;
      const double r = 0.75 + 0.25 * std::sin(3 * a);
      u->Po.push_back({w / 2.0 + std::cos(a) * r * w / 2, h / 2.0 + std::sin(a) * r * h / 2});
    }
    if (u->Shape == TShapeKind::kSymbolBox) u->light = 1 + i % 12;
    if (u->Shape == TShapeKind::kDots) u->dot_xi = 0.5;
    u->Normalize();
    shapes.push_back(std::move(u));
  }
  return shapes;
}

void BM_PageThroughShapeDraw(benchmark::State& state) {
  hlxk::bench::EnsureApp();
  EdgeSmoothing = true;
  auto shapes = MakeShapes();
  TBitmap page;
  page.SetSize(kPageW, kPageH);
  std::vector<QPolygon> polygons;
  for (auto& u : shapes) {
    QPolygon p;
    for (const TPointD& q : u->Po) p << QPoint(static_cast<int>(std::floor(u->Left + q.x)),
                                               static_cast<int>(std::floor(u->Top + q.y)));
    polygons.push_back(p);
  }
  QImage raw(kPageW, kPageH, QImage::Format_RGB32);
  hlxk::bench::TimeBeside(
      state,
      [&] {
        page.Canvas->Brush->Color = clWhite;
        page.Canvas->Brush->Style = bsSolid;
        page.Canvas->FillRect({0, 0, kPageW, kPageH});
        for (auto& u : shapes) u->Draw(page, nullptr);
        benchmark::DoNotOptimize(page.ScanLine(kPageH / 2));
      },
      [&] {
        // The same polygons filled straight with QPainter.
        raw.fill(Qt::white);
        QPainter painter(&raw);
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (size_t i = 0; i < polygons.size(); ++i) {
          painter.setPen(QColor::fromRgb(ColorToQRgb(shapes[i]->PenColor)));
          painter.setBrush(QColor::fromRgb(ColorToQRgb(shapes[i]->BrushColor)));
          painter.drawPolygon(polygons[i]);
        }
        painter.end();
        benchmark::DoNotOptimize(raw.constScanLine(kPageH / 2));
      },
      0);
  state.counters["shapes/s"] = benchmark::Counter(static_cast<double>(kShapes) * state.iterations(),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PageThroughShapeDraw)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
