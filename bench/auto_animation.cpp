// An automatic animation of 300 frames written onto the pages (one group
// per frame: the item put into each page's empty layer, named, fitted into
// its frame's rectangle and turned) beside copying the same groups onto the
// same pages (the item put into each page's empty layer as it is), in one
// run.  Both start from a document of one page and append the other 299 as
// copies of it.  Goal: within 2x of the copy.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "chartools/auto_animation.h"
#include "chartools/auto_animation_output.h"
#include "document/document_file.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/open_document.h"
#include "foundation/material_lookup.h"

namespace {

using namespace hlxk;
using namespace hlxk::literals;

constexpr int kFrames = 300;

// The open document as the animation sees it: a document of one page with
// a background group.
class BenchDocument : public TOpenDocument {
 public:
  BenchDocument() {
    doc.PaperWidth = 800;
    doc.PaperHeight = 600;
    doc.AppendPage(true);
    doc.CurPage = 0;
    doc.Page(0)->Layer(0)->AddMaterial({}, {}, FirstMaterialGroup(GetMaterialText("小鸟"_gbk)), 10, 10, false,
                                       false);
  }
  TDocument& Document() override { return doc; }
  const TDocument& Document() const override { return doc; }
  bool IsDocumentEmpty() const override { return false; }
  void SetDocumentSound(const AnsiString&) override {}
  int AppendNewPage() override { return doc.AppendPage(true); }
  bool AskSaveChanges() override { return true; }
  bool OpenDocumentAsked(const AnsiString&) override { return false; }
  int PushLayerUndo() override { return 0; }
  TDocument doc;
};

AnsiString Item() {
  const AnsiString text = FirstMaterialGroup(GetMaterialText("小鸟"_gbk));
  return text.empty() ? AnsiString("G\r\nU=1\r\nLeft=0\r\nTop=0\r\nWidth=50\r\nHeight=50\r\nShape=0\r\n"
                                   "Po=0,0;0,50;50,50;50,0;\r\nUEnd\r\nGEnd\r\n")
                      : text;
}

void BM_AutoAnimation300Frames(benchmark::State& state) {
  hlxk::bench::EnsureApp();
  const AnsiString item = Item();
  TAutoAnimation animation;
  animation.Prepare(0, 12, 800, 600);
  animation.FramesMode = true;
  animation.TotalText = "300";
  animation.Kind = static_cast<int>(state.range(0));
  animation.Items = {item};
  hlxk::bench::TimeBeside(
      state,
      [&] {
        BenchDocument open;
        TAutoAnimationRun run;
        run.groupName = "~auto_bench_0101120000";
        benchmark::DoNotOptimize(WriteAutoAnimation(open, animation, run));
      },
      [&] {
        BenchDocument open;
        TDocument& doc = open.doc;
        const AnsiString last = doc.Page(0)->GetText(false);
        for (int i = 0; i < kFrames; ++i) {
          TP* page = i < doc.PageCount ? doc.Page(i) : doc.Page(open.AppendNewPage());
          if (i > 0) page->InsertText(last, 0, 0, false);
          int at = page->FirstEmptyLayer();
          if (at < 0) at = page->AddLayer();
          page->Layer(at)->AddMaterial("~auto_bench_0101120000", {}, item, 0, 0, false, false);
        }
        benchmark::DoNotOptimize(doc.PageCount);
      },
      2.0);
}
// Every kind, 平移 (0) to 减速移动 (15): plain moves, turns, flaps, stretches
// and shears each frame.
BENCHMARK(BM_AutoAnimation300Frames)->DenseRange(kAutoSlide, kAutoMotionKinds - 1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
