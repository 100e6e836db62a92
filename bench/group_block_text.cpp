// Writing and reading group blocks (G ... GEnd), beside a plain line split
// of the same bytes: the group level of saving and opening a document.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "document/group.h"
#include "platform/string_list.h"
#include "shapes/shape.h"

namespace {

using hlxk::AnsiString;
using hlxk::TG;
using namespace hlxk::literals;

constexpr int kGroups = 3000;

// Groups of one to six shapes with names, motion keys and texts.
AnsiString MakeGroupsText() {
  AnsiString text;
  for (int i = 0; i < kGroups; ++i) {
    TG g;
    // The shape count cycles through 1 to 6, so 3000 groups hold 500 cycles of 21 shapes, 10500 in
    // all.
    const int shapes = 1 + i % 6;
    for (int k = 0; k < shapes; ++k) {
      // Kinds repeat as 0, 81, 4, so a text shape first appears in groups of three or more.
      const int kind = (k % 3 == 0) ? 0 : (k % 3 == 1 ? 81 : 4);
      g.AddUnit(i % 800, k * 20, 0, 0, kind, i * 31, {}, {}, 0, 0, false);
      if (kind == 4) g.Unit(k)->Text = "小猫\r\n钓鱼"_gbk;
    }
    g.GName = "元素"_gbk + std::to_string(i);
    if (i % 4 == 0) g.mode_style = "左右移动"_gbk;
    // Every third group is turned and every fourth has a mode_style, so groups 0, 12, 24 and so on
    // carry both.
    g.G_Ang = i % 3 ? 0 : 12.5;
    g.Locate_Po[1] = {static_cast<double>(i % 7), 3};
    text += g.WriteText(true, "");
  }
  return text;
}

// Splits a text of several blocks and reads each into a group.
std::vector<std::unique_ptr<TG>> ReadGroups(const AnsiString& text) {
  // Blocks are cut at the next "GEnd" line end, without looking at nesting. The text must
  // therefore hold no other line ending in those letters, or a block would be cut short.
  std::vector<std::unique_ptr<TG>> groups;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("GEnd\r\n", start);
    // An unclosed last block is dropped, and the loop ends instead of searching again from the
    // same place.
    if (end == AnsiString::npos) break;
    // Steps over the six characters of the end line, so the block includes it and the next one
    // starts right behind.
    end += 6;
    auto g = std::make_unique<TG>();
    g->LoadFirstBlock(std::string_view(text).substr(start, end - start), 0, 0, false, false);
    groups.push_back(std::move(g));
    start = end;
  }
  return groups;
}

const AnsiString& Text() {
  // Built on the first call and kept until the program ends. The benchmarks fetch it before their
  // loops, so making it is not timed.
  static const AnsiString text = MakeGroupsText();
  return text;
}

void BM_PlainLineSplit(benchmark::State& state) {
  const AnsiString& text = Text();
  for (auto _ : state) {
    hlxk::TStringList lines(text);
    benchmark::DoNotOptimize(lines.Count());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_PlainLineSplit)->Unit(benchmark::kMillisecond);

void BM_ReadGroupBlocks(benchmark::State& state) {
  const AnsiString& text = Text();
  for (auto _ : state) {
    // The groups are destroyed at the end of each pass, so freeing them is part of the measured
    // time.
    auto groups = ReadGroups(text);
    benchmark::DoNotOptimize(groups.size());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadGroupBlocks)->Unit(benchmark::kMillisecond);

void BM_WriteGroupBlocks(benchmark::State& state) {
  const AnsiString& text = Text();
  auto groups = ReadGroups(text);
  size_t bytes = 0;
  for (auto _ : state) {
    AnsiString out;
    for (auto& g : groups) out += g->WriteText(true, "");
    // The rate counts the bytes actually written, which need not equal the length of the text that
    // was read.
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_WriteGroupBlocks)->Unit(benchmark::kMillisecond);

}  // namespace
