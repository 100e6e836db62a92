// The program's start to the first paint of its main window, beside a
// minimal Qt program (a QMainWindow of the same size with an empty central
// widget, one menu and a footer label of Chinese text, as the program's
// window has; bench/minimal_window) from its start to its first paint, in
// the same run and on the same display: the offscreen platform unless QT_QPA_PLATFORM names another
// (an Xvfb display: QT_QPA_PLATFORM=xcb DISPLAY=:n).
//
// Both are real processes, timed from their start to the line they print
// at the first paint, in a data folder of the run: `hlxk --first-paint`
// (the program's own start, the empty document behind its start choice),
// `hlxk --first-paint --open DOC` (a document of 100 pages of 30 areas,
// ellipses, texts and lines each, opened in place of the start choice; the
// paint is the first with it shown) and hlxk_bench_minimal_window.
// Goals: 1.3 for the empty document, 1.6 for 100 pages.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "bench/bench_support.h"
#include "bench/shape_pages.h"
#include "document/document_file.h"
#include "document/page.h"
#include "editor/headless_main_window.h"
#include "editor/open_document.h"
#include "platform/paths.h"

namespace {

using namespace hlxk;

constexpr int kWidth = 1280, kHeight = 720;

// A document of `pages` pages saved in the folder.
QString DocumentOf(int pages, const QString& folder) {
  THeadlessMainWindow main(kWidth, kHeight);
  TDocument& doc = main.Document().Document();
  bench::FillWithShapePages(doc, pages);
  const QString path = folder + "/doc" + QString::number(pages) + ".hl";
  doc.SaveDocument(platform::QPathToModel(path), true);
  return path;
}

// Starts the program and answers the seconds to its "painted" line (0 when
// it never came).
double UntilPainted(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::SeparateChannels);
  p.setStandardErrorFile(QProcess::nullDevice());
  QElapsedTimer clock;
  clock.start();
  p.start(program, args);
  double seconds = 0;
  QByteArray out;
  while (p.waitForReadyRead(30000)) {
    out += p.readAllStandardOutput();
    if (out.contains(":painted")) {
      seconds = clock.nsecsElapsed() / 1e9;
      break;
    }
  }
  if (!p.waitForFinished(30000)) {
    p.kill();
    p.waitForFinished();
  }
  return seconds;
}

struct Starts {
  QTemporaryDir home, files;
  QString hlxk, minimal;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  Starts() {
    bench::EnsureApp();
    setenv("HLXK_HOME", home.path().toUtf8().constData(), 1);
    const QString dir = QCoreApplication::applicationDirPath();
    hlxk = dir + "/../app/hlxk";
    minimal = dir + "/hlxk_bench_minimal_window";
    env.insert("HLXK_HOME", home.path());
    if (!env.contains("QT_QPA_PLATFORM")) env.insert("QT_QPA_PLATFORM", "offscreen");
  }
};

void BM_StartToFirstPaint(benchmark::State& state) {
  static Starts starts;
  const int pages = static_cast<int>(state.range(0));
  QStringList args{"--first-paint"};
  if (pages > 0) args << "--open" << DocumentOf(pages, starts.files.path());
  bool failed = false;
  bench::TimeBesideMeasured(
      state,
      [&] {
        const double s = UntilPainted(starts.hlxk, args, starts.env);
        failed = failed || s <= 0;
        return s;
      },
      [&] {
        const double s = UntilPainted(starts.minimal, {QString::number(kWidth), QString::number(kHeight)},
                                      starts.env);
        failed = failed || s <= 0;
        return s;
      },
      pages == 0 ? 1.3 : 1.6);
  if (failed) state.SkipWithError("a start never painted");
}
BENCHMARK(BM_StartToFirstPaint)->Arg(0)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
