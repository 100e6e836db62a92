// The main window's render of the current page: one 1280 x 720 page of 500
// groups (one shape each, a fixed mix of kinds) rendered into the paper
// picture with back colour, frame, selection marks and the page thumbnail,
// beside the page painting alone into a bitmap, so that the renderer's own
// share (background cache, frame, marks, thumbnail) shows.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <random>

#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/settings_file.h"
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

// A data folder of its own, a created main-window model on a 1280 x 720
// paper, and one page of 500 groups.
struct Fixture {
  QTemporaryDir dir;
  TMainSettings* settings = nullptr;
  TForm1 form;
  Fixture() {
    App();
    setenv("HLXK_HOME", dir.path().toUtf8().constData(), 1);
    settings = new TMainSettings();
    form.FormCreate(*settings);
    form.SetPaperSize(1280, 720);
    std::mt19937 rng(20240601);
    std::uniform_int_distribution<int> px(0, 1160), py(0, 620), size(20, 110);
    std::uniform_int_distribution<int> colour(0, 0xFFFFFF);
    const int mix[] = {0, 1, 2, 3, 5, 6, 7, 9};
    TP* page = form.CurrentPage();
    for (int i = 0; i < kShapes; ++i)
      page->AddShape(px(rng), py(rng), size(rng), size(rng), mix[i % 8], colour(rng), {}, {}, 0, 0,
                     false, false);
    page->Current()->Group(0)->G_select = 1;
    form.RenderPage();  // first paints measure the boxes
  }
  ~Fixture() {
    form.FormDestroy();
    delete settings;
  }
};

Fixture& Shared() {
  static Fixture f;
  return f;
}

void BM_RenderPage(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    f.form.RenderPage();
    benchmark::DoNotOptimize(f.form.PaperBmp->Image().constBits());
  }
}
BENCHMARK(BM_RenderPage)->Unit(benchmark::kMillisecond);

void BM_PagePaintOnly(benchmark::State& state) {
  Fixture& f = Shared();
  platform::TBitmap bmp(1280, 720);
  for (auto _ : state) {
    bmp.Canvas->Brush->Color = platform::clWhite;
    bmp.Canvas->FillRect(TRect{0, 0, 1280, 720});
    f.form.CurrentPage()->Paint(bmp, f.form.Doc.SideStream(), false);
    benchmark::DoNotOptimize(bmp.Image().constBits());
  }
}
BENCHMARK(BM_PagePaintOnly)->Unit(benchmark::kMillisecond);

}  // namespace
