// Frames per second of a recorded run of a full scene at 1280 x 720: 100
// moving elements over a picture background with two flying birds, rain
// and snow over the whole paper (the weather of two elements) and a
// narration crawl, each frame stepped, composed with its overlays and
// captured; beside it, the same 100 elements painted straight into a
// bitmap for as many frames, without background, weather or overlays, in
// the same run.  The ratio is what the scene's effects cost per frame.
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
#include "shapes/symbol_drawing.h"

namespace {

using namespace hlxk;
using namespace hlxk::literals;

constexpr int kW = 1280;
constexpr int kH = 720;
constexpr int kElements = 100;
constexpr int kFrames = 20;

AnsiString SquareText(std::string_view name, int x, int y, int w, int h, int colour) {
  return "G\r\nU=1\r\nLeft=" + IntToText(x) + "\r\nTop=" + IntToText(y) + "\r\nWidth=" +
         IntToText(w) + "\r\nHeight=" + IntToText(h) + "\r\nShape=0\r\nBrushColor=" +
         IntToText(colour) + "\r\nPo=0,0;0," + IntToText(h) + ";" + IntToText(w) + "," +
         IntToText(h) + ";" + IntToText(w) + ",0;\r\nUEnd\r\nGName=" + AnsiString(name) +
         "\r\nGEnd\r\n";
}

// 100 filled squares scattered with a fixed seed, each moving back and
// forth, so the frame step has its work.
std::unique_ptr<TP> MakePage() {
  auto page = std::make_unique<TP>(true);
  std::mt19937 rng(20270101);
  std::uniform_int_distribution<int> px(0, kW - 100), py(0, kH - 100), size(20, 100),
      colour(0, 0xFFFFFF);
  for (int i = 0; i < kElements; ++i) {
    const int s = size(rng);
    page->Current()->AddMaterial({}, {}, SquareText("e" + IntToText(i), px(rng), py(rng), s, s, colour(rng)),
                                 0, 0, false, false);
  }
  for (int i = 0; i < page->Current()->GroupCount; ++i) {
    TG& g = *page->Current()->Group(i);
    g.mode_style = "来回移动"_gbk;
    g.mode_ori = "右"_gbk;
    g.mode_continue = "连续"_gbk;
  }
  return page;
}

// Rain and snow over the whole paper: two see-through elements whose acts
// paint the weather every frame.
void AddWeather(TP& page) {
  for (const char* act : {"下雨", "下雪"}) {
    page.Current()->AddMaterial({}, {}, SquareText(platform::Utf8ToGbk(act), 0, 0, kW, kH, 0), 0,
                                0, false, false);
    TG& g = *page.Current()->Group(page.Current()->GroupCount - 1);
    g.act_name = platform::Utf8ToGbk(act);
    g.act_value = 20;
    g.mode_continue = "连续"_gbk;
    g.Unit(0)->BrushClear = true;
    g.Unit(0)->PenWidth = 0;
  }
}

void BM_RecordedSceneWithEffects(benchmark::State& state) {
  bench::EnsureApp();
  ResetProgramSwitches();
  auto run_page = MakePage();
  AddWeather(*run_page);
  auto plain_page = MakePage();
  platform::TBitmap background(kW, kH);
  FillBitmap(background, 0x8B5A2B);
  TRunContext run;
  TXK xk(run, run_page.get(), kW, kH);
  xk.BkPicture = &background;
  xk.EffectPictures = BuiltInEffectPictures();
  xk.BkEffect = "双飞鸟"_gbk;
  xk.SetUpSceneParticles();
  xk.SetNarrationText("第一行解说\x04第二行解说\x04第三行解说,黑体,24,中,下部,白色,2,2"_gbk);
  xk.NarrationB = 0;  // the crawl stays on the paper for every timed turn
  bench::TimeRecordedRunBesidePlainPage(state, xk, *plain_page, kFrames);
}
BENCHMARK(BM_RecordedSceneWithEffects)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
