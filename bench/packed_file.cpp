// Packing and restoring a folder of about 50 MB (half generated text, half
// random bytes) through the folder archive, beside plain zlib compress2 /
// uncompress of the same bytes at the same level.  The counters give the
// throughput in bytes of the folder per second and the compressed size
// relative to the input.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <random>
#include <string>
#include <vector>

#include "foundation/folder_archive.h"
#include "platform/paths.h"

namespace {

using hlxk::AnsiString;

// One instance serves all four benchmarks. The archive and the restored copy are placed inside dir
// too, next to the generated folder.
struct Corpus {
  QTemporaryDir dir;
  AnsiString folder;   // model path of the generated folder
  AnsiString archive;  // model path of the archive the benchmarks write
  std::string all;     // every file's bytes, in packing order
};

// Draws words at random from a short list, so the text repeats itself and deflates well. The
// Chinese words are GBK bytes, written as escapes.
std::string GeneratedText(std::size_t n, std::mt19937& rng) {
  static const char* words[] = {"page", "layer", "shape", "track", "name=", "value", "0.5", "128",
                                "\xd0\xa1\xc3\xa8",  // 小猫
                                "\xc5\xdc\xb2\xbd",  // 跑步
                                "x=", "y=", "color", "\r\n", "light", "1"};
  std::string s;
  s.reserve(n);
  // Both ends of the range are inclusive, hence the minus one: 16 words give the indexes 0 to 15.
  std::uniform_int_distribution<std::size_t> pick(0, std::size(words) - 1);
  while (s.size() < n) {
    s += words[pick(rng)];
    s += ' ';
  }
  // The last word usually runs past n. The cut gives exactly n bytes, even if it splits a word or
  // a two-byte character.
  s.resize(n);
  return s;
}

// Built on the first call and then shared. Each benchmark calls it before its loop, so building
// stays out of the timing.
Corpus& TheCorpus() {
  static Corpus* c = [] {
    auto* corpus = new Corpus;
    const QString root = corpus->dir.path();
    std::mt19937 rng(42);
    constexpr int kFiles = 40;
    constexpr std::size_t kFileSize = 1'250'000;  // 40 x 1.25 MB = 50 MB
    for (int i = 0; i < kFiles; ++i) {
      // Five subfolders of eight files, each half text and half random: file 7 becomes
      // work/2/f07.png.
      const QString sub = root + "/work/" + QString::number(i % 5);
      QDir().mkpath(sub);
      const bool text = i % 2 == 0;
      std::string data;
      if (text) {
        data = GeneratedText(kFileSize, rng);
      } else {
        data.resize(kFileSize);
        // Random bytes hardly deflate, so with half the corpus made of them the size ratio stays
        // near 0.5 or above.
        for (auto& b : data) b = static_cast<char>(rng() & 0xFF);
      }
      QFile f(sub + QString("/f%1.%2").arg(i, 2, 10, QChar('0')).arg(text ? "txt" : "png"));
      f.open(QIODevice::WriteOnly);
      f.write(data.data(), static_cast<qint64>(data.size()));
    }
    corpus->folder = hlxk::platform::QPathToModel(root + "/work");
    // The archive lies beside work, not in it, so packing never picks up its own output.
    corpus->archive = hlxk::platform::QPathToModel(root + "/work.fzp");
    hlxk::TStringList names;
    hlxk::ListFolderFiles(corpus->folder, names);
    for (const auto& n : names) {
      QFile f(hlxk::platform::ModelToQPath(hlxk::platform::JoinPath(corpus->folder, n)));
      f.open(QIODevice::ReadOnly);
      const QByteArray b = f.readAll();
      corpus->all.append(b.constData(), static_cast<std::size_t>(b.size()));
    }
    return corpus;
  }();
  return *c;
}

// PackFolder reports success as 1, UnpackFolder as 0. Every turn writes the same archive path, and
// the ratio is read from the file the last turn left.
void BM_PackFolder(benchmark::State& state) {
  Corpus& c = TheCorpus();
  for (auto _ : state) {
    if (hlxk::PackFolder(c.folder, c.archive) != 1) state.SkipWithError("PackFolder failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.all.size()));
  state.counters["ratio"] = static_cast<double>(QFileInfo(hlxk::platform::ModelToQPath(c.archive)).size()) /
                            static_cast<double>(c.all.size());
}

void BM_UnpackFolder(benchmark::State& state) {
  Corpus& c = TheCorpus();
  // Packs its own archive first, untimed, so this benchmark also works when run alone.
  if (hlxk::PackFolder(c.folder, c.archive) != 1) state.SkipWithError("PackFolder failed");
  const AnsiString target = hlxk::platform::JoinPath(hlxk::platform::QPathToModel(c.dir.path()), "restored");
  for (auto _ : state) {
    if (hlxk::UnpackFolder(target, c.archive) != 0) state.SkipWithError("UnpackFolder failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.all.size()));
}

void BM_Compress2(benchmark::State& state) {
  Corpus& c = TheCorpus();
  std::vector<Bytef> out(compressBound(static_cast<uLong>(c.all.size())));
  uLongf len = 0;
  for (auto _ : state) {
    // len carries the buffer's capacity in and the compressed size out, so it must be set again
    // before each call.
    len = static_cast<uLongf>(out.size());
    if (compress2(out.data(), &len, reinterpret_cast<const Bytef*>(c.all.data()),
                  static_cast<uLong>(c.all.size()), 9) != Z_OK)
      state.SkipWithError("compress2 failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.all.size()));
  state.counters["ratio"] = static_cast<double>(len) / static_cast<double>(c.all.size());
}

// The input is packed once, untimed. Zlib's uncompress needs the original size from its caller, so
// out is sized from the corpus.
void BM_Uncompress(benchmark::State& state) {
  Corpus& c = TheCorpus();
  std::vector<Bytef> packed(compressBound(static_cast<uLong>(c.all.size())));
  uLongf packedLen = static_cast<uLongf>(packed.size());
  compress2(packed.data(), &packedLen, reinterpret_cast<const Bytef*>(c.all.data()),
            static_cast<uLong>(c.all.size()), 9);
  std::vector<Bytef> out(c.all.size());
  for (auto _ : state) {
    uLongf len = static_cast<uLongf>(out.size());
    if (uncompress(out.data(), &len, packed.data(), packedLen) != Z_OK) state.SkipWithError("uncompress failed");
  }
  // Counts restored bytes, not packed ones, to compare with packing: 5 turns make 250,000,000
  // bytes.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.all.size()));
}

// Fixed turn counts bound the run, as every turn handles 50 MB. Each folder operation is followed
// by its zlib baseline.
BENCHMARK(BM_PackFolder)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Compress2)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_UnpackFolder)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Uncompress)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
