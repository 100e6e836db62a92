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

#include "bench/generated_document.h"
#include "document/page.h"
#include "foundation/text_helpers.h"

namespace {

using hlxk::AnsiString;
using hlxk::IntToText;
using hlxk::TP;
using namespace hlxk::literals;

constexpr int kPages = 300;

struct Document {
  std::vector<AnsiString> bodies;
  AnsiString text;  // every page block, as the document file holds them
  std::string path;
};

const Document& TheDocument() {
  static const Document doc = [] {
    Document d;
    for (int p = 0; p < kPages; ++p) {
      d.bodies.push_back(hlxk::bench::GeneratedPageBody(p));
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
