// The page commands over a 1,000-page document (the generated pages of the
// document benchmarks, three layers and about 30 shapes each), one of each
// kind: a sequence command ("所有页反向重复一次", 2,000 pages after it), a
// geometry command ("页面逐渐缩放" over all pages), a page motion ("随机移动"
// of the figure layer over all pages) and a page effect ("循环变色"); each
// beside copying those pages once (every page written as text and read back
// as a parsed page), in the same run.  Goal: within 2x the copy.  The
// document is read afresh before every turn, outside the timed part.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>

#include "bench/bench_support.h"
#include "bench/main_window_form.h"
#include "bench/generated_document.h"
#include "document/document_file.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/settings_file.h"

namespace {

using namespace hlxk;

constexpr int kPages = 1000;
constexpr double kGoal = 2.0;

// The headless view answering the page dialogs with fixed choices.
struct View : THeadlessWindowView {
  bool AskPageZoom(int, int, TPageZoomChoice& choice) override {
    choice = {0, 1};
    return true;
  }
};

struct Fixture : bench::TBenchForm {
  View view;
  AnsiString text;
  Fixture() {
    form.SetView(&view);
    for (int p = 0; p < kPages; ++p) {
      text += "P\r\n";
      text += bench::GeneratedPageBody(p);
      text += "PEnd\r\n";
    }
  }
  // A fresh document of the generated pages, page 0 current on its figure
  // layer.
  void Reset() {
    form.Doc.ParseDocument(text, false);
    form.Doc.CurPage = 0;
    TP& first = *form.Doc.Page(0);
    first.ParseRawText();
    first.CurrentLayer = 1;
  }
  // Every page written and read back as a parsed page of its own.
  void CopyPages() {
    std::vector<std::unique_ptr<TP>> copies;
    copies.reserve(kPages);
    for (int i = 0; i < form.Doc.PageCount; ++i) {
      TP& page = *form.Doc.Page(i);
      page.ParseRawText();
      auto copy = std::make_unique<TP>(false);
      copy->RawText = page.GetBody();
      copy->ParseRawText();
      copies.push_back(std::move(copy));
    }
    benchmark::DoNotOptimize(copies.data());
  }
};

Fixture& Shared() {
  static Fixture f;
  return f;
}

void Beside(benchmark::State& state, const std::function<void(TForm1&)>& command) {
  Fixture& f = Shared();
  bench::TimeBesideMeasured(
      state,
      [&] {
        f.Reset();
        return bench::Seconds([&] { command(f.form); });
      },
      [&] {
        f.Reset();
        return bench::Seconds([&] { f.CopyPages(); });
      },
      kGoal);
}

void BM_PageSequenceReverseRepeat(benchmark::State& state) {
  Beside(state, [](TForm1& form) { form.X3Click(); });
}

void BM_PageGeometryGradualZoom(benchmark::State& state) {
  Beside(state, [](TForm1& form) { form.GradualPageTransform(0); });
}

TPageRunChoice Run(int kind) {
  TPageRunChoice c;
  c.kind = kind;
  c.runPages = kPages;
  c.strength = 50;
  c.loop = true;
  return c;
}

void BM_PageMotionRandomMove(benchmark::State& state) {
  Beside(state, [](TForm1& form) { form.RunPageRun(true, Run(0)); });
}

void BM_PageEffectColourCycle(benchmark::State& state) {
  Beside(state, [](TForm1& form) { form.RunPageRun(false, Run(7)); });
}

BENCHMARK(BM_PageSequenceReverseRepeat)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PageGeometryGradualZoom)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PageMotionRandomMove)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PageEffectColourCycle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
