// Writing and reading shape blocks: the inner loop of saving and opening a
// document.
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/text_helpers.h"
#include "platform/string_list.h"
#include "shapes/shape.h"

namespace {

using hlxk::AnsiString;
using hlxk::TU;
using namespace hlxk::literals;

constexpr int kShapes = 2000;

// A document-like mix: areas, lines, arcs, dots, text, pictures and figures.
std::vector<std::unique_ptr<TU>> MakeShapes() {
  std::vector<std::unique_ptr<TU>> shapes;
  shapes.reserve(kShapes);
  // 2000 shapes over 8 kinds give 250 of each.
  for (int i = 0; i < kShapes; ++i) {
    auto u = std::make_unique<TU>();
    const int kind = i % 8;
    u->Left = i * 1.25;
    u->Top = (i % 97) * 3.5;
    u->PenColor = i * 7919;
    u->BrushColor = 0x8000 + i;
    // Point counts run from 4 to 27. As 24 is a multiple of 8, each kind meets just three of them:
    // kind 3 gets 7, 15 or 23.
    const int n = 4 + i % 24;
    u->Po.clear();
    // For i = 7 and k = 8 the point is (25 + 2, 14 + 1) = (27, 15). The fractions make the
    // coordinates more than plain whole numbers.
    for (int k = 0; k < n; ++k) u->Po.push_back({k * 3.125 + (i % 5), (k * k) % 50 + 0.5 * (k % 3)});
    switch (kind) {
      case 0: break;
      case 1: u->SetShape(81); u->light_type = i % 3; break;
      case 2:
        u->arc_mode = true;
        for (size_t k = 0; k < u->Po.size(); ++k) u->Po_3.push_back({u->Po[k].x, u->Po[k].y, int(k % 2)});
        break;
      case 3:
        u->Shape = 9;
        // One size for each point, so this has to come after Po is filled.
        u->Dot_Size.assign(u->Po.size(), 0.3);
        u->po_del = {1, 3};
        break;
      case 4:
        u->Shape = 4;
        u->Text = "第一行\r\n第二行 text"_gbk;
        u->FontSize = 24;
        break;
      case 5: u->Shape = 3; u->png_name = "pic" + hlxk::IntToText(i); break;
      case 6:
        u->Shape = 2222;
        u->bones_text = "G\r\nU=1\r\nPo=0,0;4,4;\r\nUEnd\r\np_idx1=9\r\np_idx2=0\r\nGEnd\r\n";
        u->Hand_L = "hand";
        u->Hand_L_Ang = 12.5;
        break;
      case 7:
        u->Shape = 77;
        u->light = 21;
        u->light_per = 80;
        u->angle = 30;
        break;
    }
    // Runs once the kind's fields are set, and while the shapes are being made, so its cost stays
    // out of both timed loops.
    u->Normalize();
    shapes.push_back(std::move(u));
  }
  return shapes;
}

AnsiString WriteAll(std::vector<std::unique_ptr<TU>>& shapes) {
  AnsiString out;
  for (auto& u : shapes) out += u->BlockText("");
  return out;
}

void BM_WriteShapeBlocks(benchmark::State& state) {
  auto shapes = MakeShapes();
  int64_t bytes = 0;
  for (auto _ : state) {
    AnsiString out = WriteAll(shapes);
    // Summed over all iterations, since SetBytesProcessed expects the total for the run and not
    // the size of one pass.
    bytes += static_cast<int64_t>(out.size());
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(bytes);
  state.counters["shapes"] = kShapes;
}
BENCHMARK(BM_WriteShapeBlocks)->Unit(benchmark::kMillisecond);

void BM_ReadShapeBlocks(benchmark::State& state) {
  auto shapes = MakeShapes();
  // The text is written once before the loop, so the timing covers splitting it into lines,
  // parsing the keys and creating the shapes, but no writing.
  const AnsiString text = WriteAll(shapes);
  int64_t bytes = 0;
  for (auto _ : state) {
    std::vector<std::unique_ptr<TU>> read;
    read.reserve(kShapes);
    hlxk::TStringList lines(text);
    for (const AnsiString& line : lines) {
      const std::string_view l(line);
      // Only the first equals sign splits the line: a=b=c gives key a and value b=c. Without one,
      // the whole line is the key and the value is empty. Both views point into the line and hold
      // only while it lives.
      const size_t eq = l.find('=');
      const std::string_view key = l.substr(0, eq);
      const std::string_view value = eq == std::string_view::npos ? std::string_view() : l.substr(eq + 1);
      // A U line starts a new shape, and the keys after it go to that shape until the next U line.
      if (key == "U") {
        read.push_back(std::make_unique<TU>());
        continue;
      }
      // Lines ahead of the first U line have no shape to go to and are skipped; calling back() on
      // the empty vector would be undefined.
      if (!read.empty()) read.back()->ReadKey(key, value);
    }
    bytes += static_cast<int64_t>(text.size());
    benchmark::DoNotOptimize(read);
  }
  state.SetBytesProcessed(bytes);
  state.counters["shapes"] = kShapes;
}
BENCHMARK(BM_ReadShapeBlocks)->Unit(benchmark::kMillisecond);

}  // namespace
