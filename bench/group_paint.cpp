// Painting groups and asking them what lies under the mouse: 100 groups of
// five shapes each painted onto one page bitmap with their selection marks,
// and the hit and handle tests over the same groups.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "document/group.h"
#include "platform/canvas.h"
#include "shapes/shape.h"

namespace {

using hlxk::TG;

constexpr int kGroups = 100;
constexpr int kShapesPerGroup = 5;

std::vector<std::unique_ptr<TG>> MakeGroups() {
  std::vector<std::unique_ptr<TG>> groups;
  for (int i = 0; i < kGroups; ++i) {
    auto g = std::make_unique<TG>();
    for (int k = 0; k < kShapesPerGroup; ++k) {
      const int kind = (k % 2 == 0) ? 0 : 2;  // areas and ellipses
      g->AddUnit((i % 10) * 80 + k * 7, (i / 10) * 60 + k * 5, 60, 40, kind, i * 31 + k, {}, {}, 0,
                 0, false);
    }
    g->UpdateBox();
    g->G_select = (i % 4 == 0) ? 1 : 0;
    groups.push_back(std::move(g));
  }
  return groups;
}

void BM_PaintGroupsWithSelection(benchmark::State& state) {
  auto groups = MakeGroups();
  hlxk::platform::TBitmap page(900, 700);
  for (auto _ : state) {
    page.Canvas->Brush->Color = 0xFFFFFF;
    page.Canvas->FillRect(hlxk::TRect{0, 0, 900, 700});
    for (auto& g : groups) g->Paint(page, nullptr);
    for (auto& g : groups) g->PaintSelection(page, true);
    benchmark::DoNotOptimize(page.ScanLine(0));
  }
  state.SetItemsProcessed(state.iterations() * kGroups * kShapesPerGroup);
}
BENCHMARK(BM_PaintGroupsWithSelection);

void BM_HitAndHandleTests(benchmark::State& state) {
  auto groups = MakeGroups();
  int hits = 0;
  for (auto _ : state) {
    for (int y = 0; y < 700; y += 35)
      for (int x = 0; x < 900; x += 45)
        for (auto& g : groups) {
          hits += g->HitTest(x, y) ? 1 : 0;
          hits += g->HandleAt(x, y) > 0 ? 1 : 0;
        }
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * 20 * 20 * kGroups);
}
BENCHMARK(BM_HitAndHandleTests);

}  // namespace
