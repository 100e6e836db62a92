// Opening the material browser on a folder of 1,000 material files: the
// folder view filled and its first screen of thumbnails drawn (the entries
// out of sight wait until they are scrolled to); beside listing the same
// folder's .sc files.  The materials are the built-in library's, written
// round and round under numbered names.  Only the ratio counts.
#include <QApplication>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>

#include "bench_support.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "pages/material_browser.h"
#include "pages/ui/material_browser_dialog.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace {

using namespace hlxk;

constexpr int kMaterials = 1000;

QApplication& App() {
  static int argc = 1;
  static char name[] = "hlxk_bench";
  static char* argv[] = {name, nullptr};
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication app(argc, argv);
  return app;
}

void BM_OpenFolderOfMaterials(benchmark::State& state) {
  App();
  QTemporaryDir dir;
  const AnsiString folder = platform::QPathToModel(dir.path());
  UserResourceFolder = folder;
  const std::vector<TLibraryEntry> library = ListLibraryEntries(BuiltInMaterialList(BuiltInMaterials::Common));
  for (int i = 0; i < kMaterials; ++i) {
    const TLibraryEntry& e = library[static_cast<size_t>(i) % library.size()];
    const AnsiString text = "____log=素材\r\n____HL_Block="_gbk + e.name + "\r\n" +
                            FindMaterialBlock(BuiltInMaterialList(BuiltInMaterials::Common), e.name) +
                            "____HL_BlockEnd\r\n";
    platform::WriteWholeFile(platform::JoinPath(folder, e.name + IntToText(i) + ".sc"), text);
  }
  Tdlg_sc browser;
  browser.show();
  browser.PageControl1->setCurrentIndex(1);
  QApplication::processEvents();
  int shown = 0;
  bench::TimeBeside(
      state,
      [&] {
        browser.OpenFolder(folder);
        shown = browser.PaintVisibleThumbnails();
      },
      [&] { benchmark::DoNotOptimize(platform::ListFolder(folder, "*.sc")); }, 3.0);
  state.counters["entries"] = browser.ListView1->count();
  state.counters["thumbnails"] = shown;
}
BENCHMARK(BM_OpenFolderOfMaterials)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
