// The main window's render of the current page: one 1280 x 720 page of 500
// groups (one shape each, a fixed mix of kinds) rendered into the paper
// picture with back colour, frame, selection marks and the page thumbnail,
// beside the page painting alone into a bitmap, so that the renderer's own
// share (background cache, frame, marks, thumbnail) shows.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <random>

#include "document/document_file.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/headless_main_window.h"
#include "editor/main_display.h"
#include "editor/open_document.h"
#include "platform/canvas.h"
#include "platform/paths.h"

namespace {

using namespace hlxk;

constexpr int kShapes = 500;

QGuiApplication& App() {
  static int argc = 1;
  static char name[] = "hlxk_bench_canvas_render";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  return app;
}

// A data folder of its own, the main window's model created headless on a
// 1280 x 720 paper, and one page of 500 groups.
struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<THeadlessMainWindow> main;
  Fixture() {
    App();
    setenv("HLXK_HOME", dir.path().toUtf8().constData(), 1);
    main = std::make_unique<THeadlessMainWindow>(1280, 720);
    std::mt19937 rng(20240601);
    std::uniform_int_distribution<int> px(0, 1160), py(0, 620), size(20, 110);
    std::uniform_int_distribution<int> colour(0, 0xFFFFFF);
    const int mix[] = {0, 1, 2, 3, 5, 6, 7, 9};
    TP* page = main->Document().Document().Current();
    for (int i = 0; i < kShapes; ++i)
      page->AddShape(px(rng), py(rng), size(rng), size(rng), mix[i % 8], colour(rng), {}, {}, 0, 0,
                     false, false);
    page->Current()->Group(0)->G_select = 1;
    main->Display().RenderPage();  // first paints measure the boxes
  }
};

Fixture& Shared() {
  static Fixture f;
  return f;
}

void BM_RenderPage(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    f.main->Display().RenderPage();
    benchmark::DoNotOptimize(f.main->Display().PaperBitmap()->Image().constBits());
  }
}
BENCHMARK(BM_RenderPage)->Unit(benchmark::kMillisecond);

void BM_PagePaintOnly(benchmark::State& state) {
  Fixture& f = Shared();
  platform::TBitmap bmp(1280, 720);
  for (auto _ : state) {
    bmp.Canvas->Brush->Color = platform::clWhite;
    bmp.Canvas->FillRect(TRect{0, 0, 1280, 720});
    const TDocument& doc = f.main->Document().Document();
    doc.Current()->Paint(bmp, doc.SideStream(), false);
    benchmark::DoNotOptimize(bmp.Image().constBits());
  }
}
BENCHMARK(BM_PagePaintOnly)->Unit(benchmark::kMillisecond);

}  // namespace
