// The page list of a 1,000-page document (800 x 600 paper, 30 shapes a
// page): one scroll step of 40 px and the list's repaint, with the
// thumbnails of the rows in view already built (each row's thumbnail is
// built the first time it comes into view and kept), beside painting the
// same rows' thumbnails once from their pages.  The step must fit in one
// frame at 60 Hz; the ratio shows what the thumbnail cache saves.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <random>

#include "bench/bench_support.h"
#include "bench/main_window_form.h"
#include "document/document_file.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/settings_file.h"

namespace {

using namespace hlxk;

constexpr int kPages = 1000;
constexpr int kShapes = 30;
constexpr int kStep = 40;

struct Fixture : bench::TBenchForm {
  Fixture() {
    form.PageListBmp->SetSize(form.PageListWidth, 700);
    std::mt19937 rng(20250102);
    std::uniform_int_distribution<int> px(0, 700), py(0, 500), size(20, 110);
    std::uniform_int_distribution<int> colour(0, 0xFFFFFF);
    const int mix[] = {0, 1, 2, 3, 5, 6, 7, 9};
    for (int p = 0; p < kPages; ++p) {
      TP* page = p == 0 ? form.Doc.Page(0) : form.Doc.Page(form.Doc.AppendPage(true));
      for (int i = 0; i < kShapes; ++i)
        page->AddShape(px(rng), py(rng), size(rng), size(rng), mix[i % 8], colour(rng), {}, {}, 0, 0,
                       false, false);
    }
    form.Doc.CurPage = 0;
    form.RenderPage();
    // Once through the whole list: every row's thumbnail built as it comes
    // into view.
    for (form.PageListTop = 2; form.PageListTop > Bottom(); form.PageListTop -= 100) form.RefreshPageList();
    form.PageListTop = 2;
  }
  int Bottom() const { return form.PageListHeight - kPages * (form.PageRowHeight + 6); }
  // The pages whose rows are in view.
  std::vector<int> RowsInView() const {
    std::vector<int> pages;
    const int pitch = form.PageRowHeight + 6;
    for (int i = 0; i < kPages; ++i) {
      const int y = i * pitch + form.PageListTop;
      if (y + form.PageRowHeight >= 0 && y < form.PageListBmp->Height()) pages.push_back(i);
    }
    return pages;
  }
};

void BM_PageListScrollStep(benchmark::State& state) {
  static Fixture f;
  bench::TimeBeside(
      state,
      [&] {
        f.form.PageListTop -= kStep;
        if (f.form.PageListTop < f.Bottom()) f.form.PageListTop = 2;
        f.form.RefreshPageList();
        benchmark::DoNotOptimize(f.form.PageListBmp->Image().constBits());
      },
      [&] {
        // The same rows, their thumbnails painted afresh from their pages.
        for (int page : f.RowsInView()) f.form.Doc.Page(page)->ListThumb.reset();
        f.form.RefreshPageList();
        benchmark::DoNotOptimize(f.form.PageListBmp->Image().constBits());
      },
      0.25);
  state.counters["rows_in_view"] = static_cast<double>(f.RowsInView().size());
  state.counters["frame_ms"] = 1000.0 / 60;
}
BENCHMARK(BM_PageListScrollStep)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
