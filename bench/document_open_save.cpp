// Opening and saving a whole document beside a plain read and a plain write
// of the same bytes, measured in the same run.  The document is generated:
// 1,000 pages (and 3,000, to show that both stay linear) of three layers with
// pictures, areas with real coordinates, a skeleton figure and texts.
// "Open" reads and checks the file and then builds every page (the editor
// builds a page when it is first shown); "save" writes every built page
// again through the document's atomic save.  Each benchmark prints its
// ratio to the plain read or write as the counter "x_plain".  The saved
// bytes are checked to be the file's own.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "document/document_file.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace {

using hlxk::AnsiString;
using hlxk::IntToText;
using hlxk::TDocument;
using namespace hlxk::literals;

void Add(AnsiString& out, std::string_view line) {
  out += line;
  out += "\r\n";
}

// n points, some of them off the whole-pixel grid as turned shapes are.
AnsiString Outline(int n, int seed) {
  AnsiString po;
  for (int k = 0; k < n; ++k) {
    po += IntToText((k * 37 + seed * 11) % 200);
    if ((k + seed) % 3 == 0) {
      po += '.';
      po += IntToText(1 + (k * 7 + seed) % 99);
    }
    po += ',';
    po += IntToText((k * k * 13 + seed * 7) % 150);
    if ((k + seed) % 4 == 0) po += ".25";
    po += ';';
  }
  return po;
}

AnsiString Shape(int kind, int left, int top, int seed, int points) {
  AnsiString u;
  Add(u, "U=1");
  Add(u, "Left=" + IntToText(left) + ".5");
  Add(u, "Top=" + IntToText(top));
  Add(u, "Width=200");
  Add(u, "Height=150");
  Add(u, "BrushClear=0");
  Add(u, "border_width=1");
  Add(u, "Shape=" + IntToText(kind));
  Add(u, "PenWidth=" + IntToText(1 + seed % 3));
  Add(u, "PenColor=" + IntToText(seed * 7919 % 16777216));
  Add(u, "BrushColor=" + IntToText(seed * 104729 % 16777216));
  if (kind == 4) Add(u, "FontName=" + "黑体"_gbk);
  Add(u, kind == 4 ? "FontSize=28" : "FontSize=50");
  Add(u, "FontShadeW=3");
  if (kind == 3) Add(u, "png_name=pic_" + IntToText(seed % 50) + ".png");
  Add(u, "dot_xi=1");
  Add(u, "Po=" + Outline(points, seed));
  if (seed % 4 == 0) {
    Add(u, "angle=12.5");
    Add(u, "light=2");
    Add(u, "light_per=30");
  }
  if (kind == 4) Add(u, "Text=" + "第"_gbk + IntToText(seed) + "页\x05\x06小猫去上学"_gbk);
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

AnsiString PageBlock(int p) {
  AnsiString b = "P\r\n";
  Add(b, "BackColor=" + IntToText(16777215 - p));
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
    b += Shape(g == 0 ? 3 : 0, g * 50, 400, ++seed, g == 0 ? 4 : 40);
    b += Shape(2, g * 50 + 20, 420, ++seed, 2);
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
  b += Shape(2222, 300 + p % 50, 200, ++seed, 21);
  Add(b, "GName=" + "小猫"_gbk);
  Add(b, "long_live=0");
  Add(b, "cartoon=0");
  Add(b, "Order=1");
  Add(b, "mode_style=" + "走路"_gbk);
  Add(b, "GEnd");
  for (int g = 0; g < 6; ++g) {
    Add(b, "G");
    for (int k = 0; k < 3; ++k) b += Shape(k == 2 ? 81 : 0, 100 + g * 60, 100 + k * 30, ++seed, 24);
    Add(b, "GName=" + "道具"_gbk + IntToText(g));
    Add(b, "long_live=0");
    Add(b, "cartoon=0");
    Add(b, "Order=" + IntToText(g + 2));
    Add(b, "GEnd");
  }
  Add(b, "LEnd");
  Add(b, "L");
  Add(b, "LName=" + "文字"_gbk);
  for (int g = 0; g < 3; ++g) {
    Add(b, "G");
    b += Shape(4, 40, 20 + g * 60, ++seed, 4);
    Add(b, "GName=" + "标题"_gbk + IntToText(g));
    Add(b, "long_live=0");
    Add(b, "cartoon=0");
    Add(b, "id=t" + IntToText(g));
    Add(b, "GEnd");
  }
  Add(b, "LEnd");
  b += "PEnd\r\n";
  return b;
}

// A document file of `pages` pages, as the program writes it.
struct DocumentFile {
  QTemporaryDir dir;
  AnsiString root = hlxk::platform::FsToModelPath(dir.path().toStdString());
  AnsiString path;
  QByteArray bytes;
  explicit DocumentFile(int pages) : path(root + "\\doc" + IntToText(pages) + ".hl") {
    TDocument doc;
    doc.ExeDir = root;
    AnsiString text = "quhuazone=33\r\nHL\r\nPages=" + IntToText(pages) + "\r\n";
    for (int p = 0; p < pages; ++p) text += PageBlock(p);
    text += "HLEnd\r\n\r\n";
    doc.ParseDocument(text, true);
    // Written once from built pages, so that the file holds what the writer
    // writes and an open and save give back the same bytes.
    for (int p = 0; p < doc.PageCount; ++p) doc.Page(p)->ParseRawText();
    doc.SaveDocument(path, true);
    QFile f(hlxk::platform::ModelToQPath(path));
    f.open(QIODevice::ReadOnly);
    bytes = f.readAll();
  }
};

DocumentFile& File(int pages) {
  static std::map<int, std::unique_ptr<DocumentFile>> files;
  auto& f = files[pages];
  if (!f) f = std::make_unique<DocumentFile>(pages);
  return *f;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

// The median of a few runs of f, in seconds.
template <typename F>
double Median(F&& f) {
  std::vector<double> times;
  for (int i = 0; i < 7; ++i) {
    const auto a = Clock::now();
    f();
    times.push_back(Seconds(a, Clock::now()));
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

void PlainRead(const DocumentFile& file) {
  QFile f(hlxk::platform::ModelToQPath(file.path));
  f.open(QIODevice::ReadOnly);
  QByteArray bytes = f.readAll();
  benchmark::DoNotOptimize(bytes.data());
}

void PlainWrite(const DocumentFile& file) {
  QFile f(hlxk::platform::ModelToQPath(file.root + "\\plain.hl"));
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(file.bytes);
  f.close();
}

std::unique_ptr<TDocument> OpenAllPages(const DocumentFile& file) {
  auto doc = std::make_unique<TDocument>();
  doc->ExeDir = file.root;
  doc->DocFileName = file.path;
  doc->OpenDocumentFile(false);
  for (int p = 0; p < doc->PageCount; ++p) doc->Page(p)->ParseRawText();
  benchmark::DoNotOptimize(doc->PageCount);
  return doc;
}

void BM_PlainRead(benchmark::State& state) {
  const DocumentFile& file = File(static_cast<int>(state.range(0)));
  for (auto _ : state) PlainRead(file);
  state.SetBytesProcessed(int64_t(state.iterations()) * file.bytes.size());
}
BENCHMARK(BM_PlainRead)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_PlainWrite(benchmark::State& state) {
  const DocumentFile& file = File(static_cast<int>(state.range(0)));
  for (auto _ : state) PlainWrite(file);
  state.SetBytesProcessed(int64_t(state.iterations()) * file.bytes.size());
}
BENCHMARK(BM_PlainWrite)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

// Open with every page built; x_plain = its time over a plain read.  The
// document is closed outside the measured time.
void BM_OpenAllPages(benchmark::State& state) {
  const DocumentFile& file = File(static_cast<int>(state.range(0)));
  const double plain = Median([&] { PlainRead(file); });
  double total = 0;
  for (auto _ : state) {
    const auto a = Clock::now();
    std::unique_ptr<TDocument> doc = OpenAllPages(file);
    total += Seconds(a, Clock::now());
    state.PauseTiming();
    doc.reset();
    state.ResumeTiming();
  }
  state.counters["x_plain"] = total / static_cast<double>(state.iterations()) / plain;
  state.counters["MB"] = static_cast<double>(file.bytes.size()) / 1e6;
}
BENCHMARK(BM_OpenAllPages)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Save of a document whose every page is built, over its own file as the
// save command does; x_plain = its time over a plain write of the same
// bytes, x_atomic over the atomic whole-file write (synced and renamed) of
// them, the floor of any safe save.
void BM_SaveAllPages(benchmark::State& state) {
  const DocumentFile& file = File(static_cast<int>(state.range(0)));
  std::unique_ptr<TDocument> doc = OpenAllPages(file);
  const double plain = Median([&] { PlainWrite(file); });
  const std::string_view bytes(file.bytes.constData(), static_cast<size_t>(file.bytes.size()));
  const double atomic = Median([&] { hlxk::platform::WriteWholeFile(file.root + "\\atomic.hl", bytes); });
  double total = 0;
  for (auto _ : state) {
    const auto a = Clock::now();
    const bool saved = doc->SaveDocument(file.path, true);
    total += Seconds(a, Clock::now());
    if (!saved) state.SkipWithError("the document was not saved");
  }
  QFile saved(hlxk::platform::ModelToQPath(file.path));
  saved.open(QIODevice::ReadOnly);
  if (saved.readAll() != file.bytes) state.SkipWithError("the saved bytes differ from the file's");
  const double each = total / static_cast<double>(state.iterations());
  state.counters["x_plain"] = each / plain;
  state.counters["x_atomic"] = each / atomic;
  state.counters["MB"] = static_cast<double>(file.bytes.size()) / 1e6;
}
BENCHMARK(BM_SaveAllPages)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
