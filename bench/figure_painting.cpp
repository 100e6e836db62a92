// A page of 20 standard skeleton figures at 1280 x 720, painted bone by
// bone, beside the same page with every part of the figures as a plain
// shape of its own, in the same run.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "bench/bench_support.h"

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "shapes/figure/body_part.h"

namespace {

using namespace hlxk;
using hlxk::bench::EnsureApp;

constexpr int kFigures = 20;

// The figure's group block of the standard figure document.
std::string FigureGroup() {
  std::ifstream in(HLXK_TEST_DATA "/document/standard_figure.hl", std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(in), {});
  const size_t start = text.find("\r\nG\r\n");
  const size_t end = text.find("GEnd\r\n", start);
  if (start == std::string::npos || end == std::string::npos) return {};
  return text.substr(start + 2, end + 6 - start - 2);
}

// Twenty copies in two rows of ten.
AnsiString FigurePage(const std::string& group) {
  AnsiString out = "L\r\n";
  for (int i = 0; i < kFigures; ++i) {
    std::string g = group;
    const size_t left = g.find("Left=100\r\n");
    const size_t top = g.find("Top=40\r\n");
    if (left == std::string::npos || top == std::string::npos) return {};
    g.replace(top, 8, "Top=" + std::to_string(40 + (i / 10) * 340) + "\r\n");
    g.replace(left, 10, "Left=" + std::to_string(20 + (i % 10) * 125) + "\r\n");
    out += g;
  }
  return out + "LEnd\r\n";
}

// Every part of every figure as a plain shape at its page place.
AnsiString PlainPartsPage(TP& figures) {
  AnsiString out = "L\r\nG\r\n";
  TL& layer = *figures.Layer(0);
  for (int g = 0; g < layer.GroupCount; ++g) {
    const TU& u = *layer.Group(g)->Unit(0);
    for (const auto& bone : u.bones)
      for (const auto& part : bone->parts) {
        out += "U=1\r\nShape=0\r\nLeft=" + RealToText(u.Left) + "\r\nTop=" + RealToText(u.Top) +
               "\r\nPo=" + part->PoText() + "\r\nPenColor=" + IntToText(part->PenColor) +
               "\r\nBrushColor=" + IntToText(part->BrushColor) + "\r\nUEnd\r\n";
      }
  }
  return out + "GEnd\r\nLEnd\r\n";
}

void BM_FigurePage(benchmark::State& state) {
  EnsureApp();
  TP figures;
  figures.RawText = FigurePage(FigureGroup());
  if (figures.RawText.empty()) {
    state.SkipWithError("the standard figure document is missing");
    return;
  }
  figures.ParseRawText();
  TP plain;
  plain.RawText = PlainPartsPage(figures);
  plain.ParseRawText();
  TBitmap page(1280, 720);
  TBitmap baseline(1280, 720);
  hlxk::bench::TimeBeside(
      state,
      [&] {
        figures.Paint(page, nullptr, false);
        benchmark::DoNotOptimize(page.ScanLine(0));
      },
      [&] {
        plain.Paint(baseline, nullptr, false);
        benchmark::DoNotOptimize(baseline.ScanLine(0));
      },
      0);
}
BENCHMARK(BM_FigurePage)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
