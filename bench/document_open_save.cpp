// Opening and saving a whole document beside a plain read and a plain write
// of the same bytes, measured in the same run.  The document is generated:
// 10, 100, 1,000 and 3,000 pages (small documents pay no fixed cost, large
// ones stay linear) of three layers with pictures, areas with real
// coordinates, a skeleton figure and texts.
// "Open" reads and checks the file and then builds every page, as an export
// does (the editor builds a page when it is first shown); "save" writes every built page
// again through the document's atomic save.  Each benchmark prints its
// ratio to the plain read or write as the counter "x_plain"; the plain
// write is followed by one fsync of its bytes (a save must survive a crash,
// so its baseline does too), as the save lines' label says.  The saved
// bytes are checked to be the file's own.  The pictures the pages name are
// in the document's side file, so that an open is a sound one (no missing
// picture to report).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/bench_support.h"
#include "bench/generated_document.h"
#include "document/document_file.h"
#include "document/side_file_check.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "shapes/picture_store.h"
#include "shapes/png_image.h"

namespace {

using hlxk::AnsiString;
using hlxk::bench::GoalLabel;
using hlxk::IntToText;
using hlxk::TDocument;
using namespace hlxk::literals;

// A document file of `pages` pages, as the program writes it.
struct DocumentFile {
  QTemporaryDir dir;
  AnsiString root = hlxk::platform::FsToModelPath(dir.path().toStdString());
  AnsiString path;
  QByteArray bytes;
  // others: that many other files beside it, as in a full documents folder.
  explicit DocumentFile(int pages, int others = 0) : path(root + "\\doc" + IntToText(pages) + ".hl") {
    for (int i = 0; i < others; ++i) {
      QFile other(dir.filePath(QString("other%1.txt").arg(i)));
      other.open(QIODevice::WriteOnly);
    }
    TDocument doc;
    doc.ExeDir = root;
    doc.TempDir = TempDir();
    AnsiString text = "quhuazone=33\r\nHL\r\nPages=" + IntToText(pages) + "\r\n";
    for (int p = 0; p < pages; ++p) text += "P\r\n" + hlxk::bench::GeneratedPageBody(p) + "PEnd\r\n";
    text += "HLEnd\r\n\r\n";
    doc.ParseDocument(text, true);
    // Written once from built pages, so that the file holds what the writer
    // writes and an open and save give back the same bytes.
    for (int p = 0; p < doc.PageCount; ++p) doc.Page(p)->ParseRawText();
    doc.SaveDocument(path, true);
    QFile f(hlxk::platform::ModelToQPath(path));
    f.open(QIODevice::ReadOnly);
    bytes = f.readAll();
    StorePictures(text);
  }

  // The documents' own temporary folder (never made: no undo snapshot of
  // another run is read by a save).
  AnsiString TempDir() const { return root + "\\temp"; }

  // Every picture the text names, each once, into the side file beside it.
  void StorePictures(std::string_view text) const {
    std::vector<AnsiString> names;
    hlxk::AddPictureNames(text, names);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(qRgb(200, 120, 40));
    hlxk::TPngImage picture;
    picture.SetImage(image);
    QFile side(hlxk::platform::ModelToQPath(hlxk::platform::ChangeFileExt(path, ".hlt")));
    side.open(QIODevice::ReadWrite | QIODevice::Truncate);
    for (const AnsiString& name : names) hlxk::PictureStoreAddPng(&side, name, picture);
  }
};

DocumentFile& File(int pages, int others = 0) {
  static std::map<std::pair<int, int>, std::unique_ptr<DocumentFile>> files;
  auto& f = files[{pages, others}];
  if (!f) f = std::make_unique<DocumentFile>(pages, others);
  return *f;
}

using Clock = std::chrono::steady_clock;

// The most an open (every page built) may take over a plain read of the
// file, and a save over a plain write of its bytes.
constexpr double kOpenGoal = 15;
constexpr double kSaveGoal = 2;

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

// A plain write followed by one fsync of the same bytes: the least a write
// that must survive a crash costs, the fair baseline of a safe save.
void PlainWrite(const DocumentFile& file) {
  QFile f(hlxk::platform::ModelToQPath(file.root + "\\plain.hl"));
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(file.bytes);
  f.flush();
  ::fsync(f.handle());
  f.close();
}

std::unique_ptr<TDocument> OpenAllPages(const DocumentFile& file) {
  auto doc = std::make_unique<TDocument>();
  doc->ExeDir = file.root;
  doc->TempDir = file.TempDir();
  doc->DocFileName = file.path;
  doc->OpenDocumentFile(false);
  doc->ParseAllPages();
  benchmark::DoNotOptimize(doc->PageCount);
  return doc;
}

void BM_PlainRead(benchmark::State& state) {
  const DocumentFile& file = File(static_cast<int>(state.range(0)));
  for (auto _ : state) PlainRead(file);
  state.SetBytesProcessed(int64_t(state.iterations()) * file.bytes.size());
}
BENCHMARK(BM_PlainRead)->Arg(10)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_PlainWrite(benchmark::State& state) {
  const DocumentFile& file = File(static_cast<int>(state.range(0)));
  for (auto _ : state) PlainWrite(file);
  state.SetBytesProcessed(int64_t(state.iterations()) * file.bytes.size());
  state.SetLabel("write + fsync");
}
BENCHMARK(BM_PlainWrite)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

// Open with every page built; x_plain = its time over a plain read, the
// read timed right before each open (the machine is shared: both then meet
// the same load).  The document is closed outside the measured time.
void BM_OpenAllPages(benchmark::State& state) {
  const DocumentFile& file = File(static_cast<int>(state.range(0)));
  double total = 0;
  double plain = 0;
  for (auto _ : state) {
    const auto p = Clock::now();
    PlainRead(file);
    const auto a = Clock::now();
    std::unique_ptr<TDocument> doc = OpenAllPages(file);
    const auto b = Clock::now();
    plain += Seconds(p, a);
    total += Seconds(a, b);
    state.SetIterationTime(Seconds(a, b));
    doc.reset();
  }
  const double ratio = plain > 0 ? total / plain : 0;
  state.counters["x_plain"] = ratio;
  state.counters["goal"] = kOpenGoal;
  state.counters["MB"] = static_cast<double>(file.bytes.size()) / 1e6;
  state.SetLabel(GoalLabel(ratio, kOpenGoal));
}
BENCHMARK(BM_OpenAllPages)->Arg(10)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->UseManualTime();

// The same open in a folder that also holds 20,000 other files, beside the
// open in an empty folder timed right before it: x_empty_folder is what the
// full folder costs (a name an open looks up that does not exist yet is
// searched for in every letter case).  No goal: how the open grows with the
// user's folder.
void BM_OpenInFullFolder(benchmark::State& state) {
  const DocumentFile& file = File(static_cast<int>(state.range(0)), 20000);
  const DocumentFile& alone = File(static_cast<int>(state.range(0)));
  double full = 0;
  double empty = 0;
  for (auto _ : state) {
    const auto p = Clock::now();
    OpenAllPages(alone).reset();
    const auto a = Clock::now();
    std::unique_ptr<TDocument> doc = OpenAllPages(file);
    const auto b = Clock::now();
    empty += Seconds(p, a);
    full += Seconds(a, b);
    state.SetIterationTime(Seconds(a, b));
    doc.reset();
  }
  state.counters["x_empty_folder"] = empty > 0 ? full / empty : 0;
}
BENCHMARK(BM_OpenInFullFolder)->Arg(10)->Unit(benchmark::kMillisecond)->UseManualTime();

// The same save in a folder that also holds 20,000 other files, beside the
// save in an empty folder timed right before it: x_empty_folder is what the
// full folder costs (the writer looks through the folder for leftovers of
// the file).  No goal: how the save grows with the user's folder.
void BM_SaveInFullFolder(benchmark::State& state) {
  const DocumentFile& file = File(static_cast<int>(state.range(0)), 20000);
  const DocumentFile& alone = File(static_cast<int>(state.range(0)));
  std::unique_ptr<TDocument> doc = OpenAllPages(file);
  std::unique_ptr<TDocument> doc_alone = OpenAllPages(alone);
  double full = 0;
  double empty = 0;
  for (auto _ : state) {
    const auto p = Clock::now();
    const bool saved_alone = doc_alone->SaveDocument(alone.path, true);
    const auto a = Clock::now();
    const bool saved = doc->SaveDocument(file.path, true);
    const auto b = Clock::now();
    if (!saved || !saved_alone) state.SkipWithError("the document was not saved");
    empty += Seconds(p, a);
    full += Seconds(a, b);
    state.SetIterationTime(Seconds(a, b));
  }
  state.counters["x_empty_folder"] = empty > 0 ? full / empty : 0;
}
BENCHMARK(BM_SaveInFullFolder)->Arg(10)->Unit(benchmark::kMillisecond)->UseManualTime();

// Save of a document whose every page is built, over its own file as the
// save command does; x_plain = its time over a plain write of the same
// bytes followed by one fsync (goal: 2), x_atomic over the atomic
// whole-file write (synced and renamed) of them, the floor of any safe save.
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
  state.counters["goal"] = kSaveGoal;
  state.counters["MB"] = static_cast<double>(file.bytes.size()) / 1e6;
  state.SetLabel(GoalLabel(each / plain, kSaveGoal) + " (x_plain: over write + fsync)");
}
BENCHMARK(BM_SaveAllPages)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
