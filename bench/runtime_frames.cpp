// Frames per second of a recorded run of 50 moving elements on an 800 x 600
// paper (step, compose with back colour and overlays, capture), beside
// painting the same 50 elements straight into a bitmap for as many frames,
// in the same run.  The ratio is the runtime's price per frame over the
// page painting it cannot avoid.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "bench/recorded_run_support.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/run_context.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/gbk.h"
#include "runtime/runtime_object.h"

namespace {

using namespace hlxk;
using namespace hlxk::literals;

constexpr int kW = 800;
constexpr int kH = 600;
constexpr int kElements = 50;
constexpr int kFrames = 20;

// 50 filled five-point outlines scattered with a fixed seed, each given a
// motion mode, so the frame step has its work.
std::unique_ptr<TP> MakePage() {
  auto page = std::make_unique<TP>(true);
  std::mt19937 rng(20261231);
  std::uniform_int_distribution<int> px(0, kW - 80), py(0, kH - 80), size(20, 80),
      colour(0, 0xFFFFFF);
  for (int i = 0; i < kElements; ++i) {
    const AnsiString s = IntToText(size(rng));
    const AnsiString text = "G\r\nU=1\r\nLeft=" + IntToText(px(rng)) + "\r\nTop=" +
                            IntToText(py(rng)) + "\r\nWidth=" + s + "\r\nHeight=" + s +
                            "\r\nShape=0\r\nBrushColor=" + IntToText(colour(rng)) +
                            "\r\nPo=0,0;0," + s + ";" + s + "," + s + ";" + s + ",0;5,2;\r\nUEnd\r\n" +
                            "GName=e" + IntToText(i) + "\r\nGEnd\r\n";
    page->Current()->AddMaterial({}, {}, text, 0, 0, false, false);
  }
  for (int i = 0; i < page->Current()->GroupCount; ++i) {
    TG& g = *page->Current()->Group(i);
    g.mode_style = "来回移动"_gbk;
    g.mode_ori = "右"_gbk;
    g.mode_continue = "连续"_gbk;
  }
  return page;
}

void BM_RecordedRunFrames(benchmark::State& state) {
  bench::EnsureApp();
  ResetProgramSwitches();
  auto run_page = MakePage();
  auto plain_page = MakePage();
  TRunContext run;
  TXK xk(run, run_page.get(), kW, kH);
  bench::TimeRecordedRunBesidePlainPage(state, xk, *plain_page, kFrames);
}
BENCHMARK(BM_RecordedRunFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
