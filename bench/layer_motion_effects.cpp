// Layer motion and layer effects over a 1,000-page document (the generated
// pages of three layers: pictures and areas, a skeleton figure and props,
// texts), each beside copying those pages once in the same run: every page
// written as its text and read back into a new page.  A page command must
// stay within twice the copy.  The layer moved is the figure's layer (1);
// the motion runs over every page from a first to a last place, the
// effects are a sway (0), a random zoom (8) and the crossing of layers (18).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "bench/bench_support.h"
#include "bench/main_window_form.h"
#include "bench/generated_document.h"
#include "document/document_file.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/settings_file.h"

namespace {

using namespace hlxk;

constexpr int kPages = 1000;

struct Fixture : bench::TBenchForm {
  Fixture() {
    AnsiString text = "quhuazone=33\r\nHL\r\nPages=" + IntToText(kPages) + "\r\n";
    for (int p = 0; p < kPages; ++p) text += "P\r\n" + bench::GeneratedPageBody(p) + "PEnd\r\n";
    text += "HLEnd\r\n\r\n";
    form.Doc.ParseDocument(text, true);
    for (int p = 0; p < kPages; ++p) form.Doc.Page(p)->ParseRawText();
    form.Doc.CurPage = 0;
    form.CurrentPage()->CurrentLayer = 1;
    // The last page's figure stands elsewhere, so that the motion moves it.
    form.Doc.Page(kPages - 1)->Layer(1)->MoveBy(200, 50);
  }
  // Every page written and read back into a new page.
  void CopyPages() {
    for (int p = 0; p < kPages; ++p) {
      TP copy;
      copy.InsertText(form.Doc.Page(p)->GetTextWithVoice(), 0, 0, false);
      benchmark::DoNotOptimize(copy.LayerCount);
    }
  }
};

Fixture& Shared() {
  static Fixture f;
  return f;
}

void BM_LayerMotion(benchmark::State& state) {
  Fixture& f = Shared();
  bench::TimeBeside(
      state, [&] { f.form.RunLayerMotion(1, static_cast<int>(state.range(0)), 10, 0, kPages - 1); },
      [&] { f.CopyPages(); }, 2.0);
}
BENCHMARK(BM_LayerMotion)->Arg(0)->Arg(3)->Arg(7)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LayerEffect(benchmark::State& state) {
  Fixture& f = Shared();
  bench::TimeBeside(
      state, [&] { f.form.RunLayerEffect(1, static_cast<int>(state.range(0)), 50); },
      [&] { f.CopyPages(); }, 2.0);
}
BENCHMARK(BM_LayerEffect)->Arg(0)->Arg(8)->Arg(18)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
