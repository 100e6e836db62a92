// Reading and writing the text of a whole document: 300 pages of layers,
// groups and shapes, a few MB.  Parsing builds every page from its body (the
// lazy parse), writing gives every parsed page's block again; a plain read
// of the same bytes from a file is the floor both are measured against.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "document/page.h"
#include "foundation/text_helpers.h"

namespace {

using hlxk::AnsiString;
using hlxk::IntToText;
using hlxk::TP;
using namespace hlxk::literals;

constexpr int kPages = 300;

void Add(AnsiString& out, std::string_view line) {
  out += line;
  out += "\r\n";
}

// An outline of n points round (cx, cy), moved a little by the seed.
AnsiString Outline(int n, int seed) {
  AnsiString po;
  for (int k = 0; k < n; ++k) {
    po += IntToText((k * 37 + seed * 11) % 200);
    po += ',';
    po += IntToText((k * k * 13 + seed * 7) % 150);
    po += ';';
  }
  return po;
}

AnsiString Unit(int kind, int left, int top, int seed, int points) {
  AnsiString u;
  Add(u, "U=1");
  Add(u, "Left=" + IntToText(left) + ".5");
  Add(u, "Top=" + IntToText(top));
  Add(u, "Width=200");
  Add(u, "Height=150");
  Add(u, "Shape=" + IntToText(kind));
  Add(u, "PenWidth=" + IntToText(1 + seed % 3));
  Add(u, "PenColor=" + IntToText(seed * 7919 % 16777216));
  Add(u, "BrushColor=" + IntToText(seed * 104729 % 16777216));
  if (kind == 4) {
    Add(u, "FontName=" + "黑体"_gbk);
    Add(u, "FontSize=28");
    Add(u, "Text=" + "第"_gbk + IntToText(seed) + "页\x05\x06小猫去上学"_gbk);
  }
  if (kind == 3) Add(u, "png_name=pic_" + IntToText(seed) + ".png");
  if (seed % 4 == 0) {
    Add(u, "light=2");
    Add(u, "light_per=30");
  }
  Add(u, "Po=" + Outline(points, seed));
  if (kind == 2222) {
    AnsiString bones;
    for (int b = 0; b < 16; ++b) {
      bones += "KG\x05\x06p_idx1=" + IntToText(b) + "\x05\x06p_idx2=" + IntToText(b + 1) +
               "\x05\x06U=1\x05\x06Po=" + Outline(12, seed + b) + "\x05\x06UEnd\x05\x06KGEnd\x05\x06";
    }
    Add(u, "KG=" + bones);
  }
  Add(u, "UEnd");
  return u;
}

// The body of page p: background keys, a note, narration and three layers
// (background pictures, characters with a figure, texts and props).
AnsiString PageBody(int p) {
  AnsiString b;
  Add(b, "BackColor=" + IntToText(16777215 - p));
  Add(b, "Bk_File=Res");
  Add(b, "Bk_data=aa_bk_sky");
  Add(b, "Note=" + "第"_gbk + IntToText(p) + "页"_gbk);
  Add(b, "voice_txt=" + "从前有一只小猫，它每天都去上学。"_gbk);
  Add(b, "voice_name=cmn-latn-pinyin");
  Add(b, "voice_nameb=" + "小明"_gbk);
  Add(b, "voice_speed=" + "中速"_gbk);
  Add(b, "voice_rate=0");
  Add(b, "voice_type=0");
  int seed = p * 100;
  Add(b, "L");
  Add(b, "LName=" + "背景"_gbk);
  Add(b, "bl_as_bk=1");
  for (int g = 0; g < 4; ++g) {
    Add(b, "G");
    b += Unit(g == 0 ? 3 : 0, g * 50, 400, ++seed, g == 0 ? 4 : 40);
    b += Unit(2, g * 50 + 20, 420, ++seed, 2);
    Add(b, "GName=" + "房子-"_gbk + IntToText(g));
    Add(b, "long_live=0");
    Add(b, "cartoon=0");
    Add(b, "GEnd");
  }
  Add(b, "LEnd");
  Add(b, "L");
  Add(b, "LName=" + "人物"_gbk);
  Add(b, "PaintOrder=1,1;1,2;1,3;2,0;3,0;");
  Add(b, "G");
  b += Unit(2222, 300 + p % 50, 200, ++seed, 21);
  Add(b, "GName=" + "小猫"_gbk);
  Add(b, "Order=1");
  Add(b, "mode_style=" + "走路"_gbk);
  Add(b, "GEnd");
  for (int g = 0; g < 6; ++g) {
    Add(b, "G");
    for (int k = 0; k < 3; ++k) b += Unit(k == 2 ? 81 : 0, 100 + g * 60, 100 + k * 30, ++seed, 24);
    Add(b, "GName=" + "道具"_gbk + IntToText(g));
    Add(b, "Order=" + IntToText(g + 2));
    Add(b, "GEnd");
  }
  Add(b, "LEnd");
  Add(b, "L");
  Add(b, "LName=" + "文字"_gbk);
  for (int g = 0; g < 3; ++g) {
    Add(b, "G");
    b += Unit(4, 40, 20 + g * 60, ++seed, 4);
    Add(b, "GName=" + "标题"_gbk + IntToText(g));
    Add(b, "id=t" + IntToText(g));
    Add(b, "GEnd");
  }
  Add(b, "LEnd");
  return b;
}

struct Document {
  std::vector<AnsiString> bodies;
  AnsiString text;  // every page block, as the document file holds them
  std::string path;
};

const Document& TheDocument() {
  static const Document doc = [] {
    Document d;
    for (int p = 0; p < kPages; ++p) {
      d.bodies.push_back(PageBody(p));
      d.text += "P\r\n" + d.bodies.back() + "PEnd\r\n";
    }
    d.path = "/tmp/hlxk_bench_document_text.hl";
    std::ofstream out(d.path, std::ios::binary);
    out << d.text;
    return d;
  }();
  return doc;
}

// Reading the bytes of the document from its file.
void BM_PlainRead(benchmark::State& state) {
  const Document& doc = TheDocument();
  for (auto _ : state) {
    std::ifstream in(doc.path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    AnsiString bytes = ss.str();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(doc.text.size()));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

// Building every page's layers, groups and shapes from its body.
void BM_ParsePages(benchmark::State& state) {
  const Document& doc = TheDocument();
  for (auto _ : state) {
    std::vector<std::unique_ptr<TP>> pages;
    pages.reserve(doc.bodies.size());
    for (const AnsiString& body : doc.bodies) {
      auto page = std::make_unique<TP>();
      page->RawText = body;
      page->ParseRawText();
      pages.push_back(std::move(page));
    }
    benchmark::DoNotOptimize(pages.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(doc.text.size()));
}
BENCHMARK(BM_ParsePages)->Unit(benchmark::kMillisecond);

// Writing every parsed page's block again.
void BM_WritePages(benchmark::State& state) {
  const Document& doc = TheDocument();
  std::vector<std::unique_ptr<TP>> pages;
  for (const AnsiString& body : doc.bodies) {
    auto page = std::make_unique<TP>();
    page->RawText = body;
    page->ParseRawText();
    pages.push_back(std::move(page));
  }
  size_t written = 0;
  for (auto _ : state) {
    AnsiString out;
    out.reserve(doc.text.size() + doc.text.size() / 8);
    for (auto& page : pages) out += page->GetTextWithVoice();
    written = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(written));
  state.counters["MB"] = double(written) / 1e6;
}
BENCHMARK(BM_WritePages)->Unit(benchmark::kMillisecond);

// Writing pages never opened: their bodies go back as they came.
void BM_WriteUnparsedPages(benchmark::State& state) {
  const Document& doc = TheDocument();
  std::vector<std::unique_ptr<TP>> pages;
  for (const AnsiString& body : doc.bodies) {
    auto page = std::make_unique<TP>();
    page->RawText = body;
    pages.push_back(std::move(page));
  }
  for (auto _ : state) {
    AnsiString out;
    out.reserve(doc.text.size());
    for (auto& page : pages) out += page->GetTextWithVoice();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(doc.text.size()));
}
BENCHMARK(BM_WriteUnparsedPages)->Unit(benchmark::kMillisecond);

}  // namespace
