// Opening and saving a document file of 300 pages with its picture side
// file, beside a plain copy of the same two files.  Opening reads the file,
// checks it and shows the first page (the others stay unparsed); "all pages"
// then builds every page once.  Saving writes the whole file through a
// temporary file and looks up which side-file pictures are still used; the
// emergency copy writes one small document per page.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "document/document_file.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "shapes/picture_store.h"

namespace {

using hlxk::AnsiString;
using hlxk::IntToText;
using hlxk::TDocument;

constexpr int kPages = 300;

AnsiString PageText(int p) {
  AnsiString out = "P\r\nBackColor=16777215\r\nL\r\nLName=a\r\n";
  for (int g = 0; g < 20; ++g) {
    out += "G\r\nGName=g" + IntToText(g) + "\r\n";
    for (int u = 0; u < 3; ++u) {
      const int x = (p * 7 + g * 13 + u * 5) % 700;
      out += "U=1\r\nLeft=" + IntToText(x) + "\r\nTop=" + IntToText(g * 20) +
             "\r\nWidth=30\r\nHeight=30\r\nShape=0\r\nPo=0,0;0,30;30,30;30,0;\r\nUEnd\r\n";
    }
    if (g == 0) {
      out += "U=1\r\nLeft=0\r\nTop=0\r\nWidth=64\r\nHeight=64\r\nShape=3\r\npng_name=pic" +
             IntToText(p % 50) + "\r\nPo=0,0;0,64;64,64;64,0;\r\nUEnd\r\n";
    }
    out += "GEnd\r\n";
  }
  out += "LEnd\r\nPEnd\r\n";
  return out;
}

struct Files {
  QTemporaryDir dir;
  AnsiString root = hlxk::platform::FsToModelPath(dir.path().toStdString());
  AnsiString hl = root + "\\doc.hl";
  Files() {
    TDocument doc;
    doc.ExeDir = root;
    doc.NewSideFileName = root + "\\_new_tmp.hlt";
    AnsiString pages;
    for (int p = 0; p < kPages; ++p) pages += PageText(p);
    doc.ParseDocument("quhuazone=33\r\nHL\r\nPages=" + IntToText(kPages) + "\r\n" + pages + "HLEnd\r\n\r\n", true);
    doc.DocFileName = hl;
    doc.OpenSideFile();
    const AnsiString bytes = root + "\\pic.bin";
    QFile f(hlxk::platform::ModelToQPath(bytes));
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(20000, 'p'));
    f.close();
    for (int i = 0; i < 50; ++i) hlxk::PictureStoreAddFile(doc.SideStream(), "pic" + IntToText(i), bytes);
    doc.SaveDocument(hl, true);
  }
};

Files& TheFiles() {
  static Files files;
  return files;
}

void BM_OpenFirstPage(benchmark::State& state) {
  Files& files = TheFiles();
  for (auto _ : state) {
    TDocument doc;
    doc.ExeDir = files.root;
    doc.DocFileName = files.hl;
    benchmark::DoNotOptimize(doc.OpenDocumentFile(false));
  }
}
BENCHMARK(BM_OpenFirstPage)->Unit(benchmark::kMillisecond);

void BM_OpenAllPages(benchmark::State& state) {
  Files& files = TheFiles();
  for (auto _ : state) {
    TDocument doc;
    doc.ExeDir = files.root;
    doc.DocFileName = files.hl;
    doc.OpenDocumentFile(false);
    for (int p = 0; p < doc.PageCount; ++p) doc.Page(p)->ParseRawText();
  }
}
BENCHMARK(BM_OpenAllPages)->Unit(benchmark::kMillisecond);

void BM_SaveParsed(benchmark::State& state) {
  Files& files = TheFiles();
  TDocument doc;
  doc.ExeDir = files.root;
  doc.DocFileName = files.hl;
  doc.OpenDocumentFile(false);
  for (int p = 0; p < doc.PageCount; ++p) doc.Page(p)->ParseRawText();
  for (auto _ : state) benchmark::DoNotOptimize(doc.SaveDocument(files.hl, true));
}
BENCHMARK(BM_SaveParsed)->Unit(benchmark::kMillisecond);

// The autosave's emergency copy of the same document (one file per page),
// beside the save above: the time the window waits at each copy.
void BM_EmergencySaveParsed(benchmark::State& state) {
  Files& files = TheFiles();
  TDocument doc;
  doc.ExeDir = files.root;
  doc.TempDir = files.root + "\\temp";
  doc.DocFileName = files.hl;
  doc.OpenDocumentFile(false);
  for (int p = 0; p < doc.PageCount; ++p) doc.Page(p)->ParseRawText();
  for (auto _ : state) benchmark::DoNotOptimize(doc.EmergencySave());
}
BENCHMARK(BM_EmergencySaveParsed)->Unit(benchmark::kMillisecond);

void BM_PlainCopy(benchmark::State& state) {
  Files& files = TheFiles();
  const QString hl = hlxk::platform::ModelToQPath(files.hl);
  const QString hlt = hlxk::platform::ModelToQPath(hlxk::platform::ChangeFileExt(files.hl, ".hlt"));
  for (auto _ : state) {
    QFile::remove(hl + ".copy");
    QFile::remove(hlt + ".copy");
    QFile::copy(hl, hl + ".copy");
    QFile::copy(hlt, hlt + ".copy");
  }
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

}  // namespace
