// Lit fills of page-sized shapes: the distance, row-middle and edge lights,
// a textured fill, and a shape whose outline reaches far beyond the page.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "shapes/shape.h"

namespace {

using namespace hlxk;

void EnsureApp() {
  static int argc = 1;
  static char name[] = "hlxk_bench_light_fill";
  static char* argv[] = {name, nullptr};
  if (QGuiApplication::instance() != nullptr) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication app(argc, argv);
}

std::unique_ptr<TU> Hill(double left, double top, double w, double h) {
  auto u = std::make_unique<TU>();
  u->Po = {{0, h}, {w * 0.2, h * 0.3}, {w * 0.5, 0}, {w * 0.8, h * 0.25}, {w, h}};
  u->Left = left;
  u->Top = top;
  u->Normalize();
  u->BrushColor = RGB(60, 160, 60);
  return u;
}

TmyPo PagePoints(const TU& u) {
  TmyPo out;
  for (const TPointD& p : u.Po)
    out.push_back({static_cast<int>(u.Left + p.x), static_cast<int>(u.Top + p.y)});
  return out;
}

void LitFill(benchmark::State& state, int light, int texture, double scale) {
  EnsureApp();
  EdgeSmoothing = false;
  TBitmap page(1280, 720);
  auto u = Hill(-1280 * (scale - 1) / 2, 100, 1280 * scale, 600);
  u->light = light;
  u->light_per = 3;
  u->light_texture = texture;
  const TmyPo points = PagePoints(*u);
  for (auto _ : state) {
    u->DrawFill(page, points);
    benchmark::DoNotOptimize(page.ScanLine(0));
  }
}

void BM_LitFillCentre(benchmark::State& s) { LitFill(s, 21, 0, 1); }
void BM_LitFillRowMiddle(benchmark::State& s) { LitFill(s, 23, 0, 1); }
void BM_LitFillEdges(benchmark::State& s) { LitFill(s, 31, 0, 1); }
void BM_LitFillTextured(benchmark::State& s) { LitFill(s, 0, 2, 1); }
void BM_LitFillFarBeyondThePage(benchmark::State& s) { LitFill(s, 21, 0, 10000); }

BENCHMARK(BM_LitFillCentre)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LitFillRowMiddle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LitFillEdges)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LitFillTextured)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LitFillFarBeyondThePage)->Unit(benchmark::kMillisecond);

}  // namespace
