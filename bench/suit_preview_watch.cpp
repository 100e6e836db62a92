// The suit preview's watch of a hand motion document of 100 pages while
// nothing changes (its tick once a second) beside one file-time check (the
// last-write time of a file read afresh), in one run.  Goal: within 3x of
// the file-time check.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryFile>

#include "bench/bench_support.h"
#include "chartools/ui/character_tools.h"
#include "chartools/ui/suit_view_dialog.h"
#include "document/layer.h"
#include "document/page.h"
#include "support/fake_character_tool_hosts.h"

namespace {

using namespace hlxk;

void EnsureWidgets() {
  static int argc = 1;
  static char name[] = "hlxk_bench";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance() != nullptr) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication app(argc, argv);
}

void BM_SuitPreviewIdleWatch(benchmark::State& state) {
  EnsureWidgets();
  fakes::FakeCharacterToolHosts hosts;
  TDocument& doc = hosts.open.doc;
  doc.FreeAllPages(true);
  const AnsiString square =
      "G\r\nU=1\r\nLeft=0\r\nTop=0\r\nWidth=40\r\nHeight=40\r\nShape=0\r\nPo=0,0;0,40;40,40;40,0;\r\nUEnd\r\nGEnd\r\n";
  for (int i = 0; i < 100; ++i) {
    TP* page = doc.Page(doc.AppendPage(true));
    page->suitStyle = i % 2 == 0 ? "1100" : "1101";
    page->Layer(0)->AddMaterial({}, {}, square, 100 + i, 100, false, false);
  }
  doc.CurPage = 50;
  TCharacterTools tools(hosts.Hosts(), nullptr);
  tools.SuitPreviewClick();
  Tdlg_suit_view& view = tools.SuitView();
  view.Watch();  // the first look builds the frame
  QTemporaryFile file;
  file.open();
  file.write("x");
  file.flush();
  const QString path = file.fileName();
  hlxk::bench::TimeBeside(
      state, [&] { benchmark::DoNotOptimize(view.Watch()); },
      [&] { benchmark::DoNotOptimize(QFileInfo(path).lastModified()); }, 3.0);
  view.close();
}
BENCHMARK(BM_SuitPreviewIdleWatch)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
