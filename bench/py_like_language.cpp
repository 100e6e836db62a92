// Statements per second of the Python-like interpreter on the loops of the
// C-like benchmark (a counting loop and a nested loop with arithmetic),
// beside python3 running the same source.  python3 is a child process that
// times its own loop and prints the seconds.  A statement is counted as
// the interpreter counts it (each executed line); python3 is given the same
// count, so the ratio compares the time of the same work.  When python3 is
// missing its half is skipped with a note.
#include <benchmark/benchmark.h>

#include <QStandardPaths>
#include <chrono>

#include "bench_support.h"
#include "platform/gbk.h"
#include "platform/string_list.h"
#include "platform/ui_services.h"
#include "textlang/py_engine.h"
#include "textlang/py_interpreter.h"

namespace {

struct Program {
  const char* name;
  const char* body;  // the loop; it leaves its result in r
  const char* result;
};

const Program kPrograms[] = {
    {"counting", "r = 0\nfor i in range(200000):\n    r = r + 1\n", "200000"},
    {"nested_arithmetic",
     "r = 0\nfor i in range(300):\n    for j in range(300):\n        r = r + (i * j + 3) % 7 - int(j / 5)\n",
     nullptr},
};

using Timed = hlxk::bench::InterpreterRun;

Timed RunPyLike(const Program& p) {
  using namespace hlxk;
  hlxk::bench::GuardCountingUi ui;
  TPro_p py;
  TStringList lines, messages;
  py.Program = &lines;
  py.Messages = &messages;
  Timed t;
  t.seconds = hlxk::bench::SecondsUnderUi(ui, [&] { return py.RunProgram(p.body) && messages.Empty(); });
  t.statements = static_cast<double>(py.Engine().loopGuard.Statements());
  t.result = py.GlobalText("r");
  return t;
}

// Seconds and result printed by python3; -1 when it failed.
std::pair<double, QString> PythonSeconds(const Program& p) {
  const QString python = QStandardPaths::findExecutable("python3");
  if (python.isEmpty()) return {-1, {}};
  const QString script = QString("import time\nt = time.perf_counter()\n") + p.body +
                         "print(time.perf_counter() - t, r)\n";
  return hlxk::bench::ChildSeconds(python, {"-c", script});
}

void BM_PyLikeProgram(benchmark::State& state) {
  const Program& p = kPrograms[state.range(0)];
  double interp = 0, python = 0, statements = 0;
  int pythonRuns = 0;
  QString pythonResult;
  hlxk::AnsiString ours;
  for (auto _ : state) {
    const Timed t = RunPyLike(p);
    if (t.seconds < 0 || (p.result && t.result != p.result)) {
      state.SkipWithError("the Python-like program did not run to its result");
      return;
    }
    interp += t.seconds;
    statements = t.statements;
    ours = t.result;
    state.SetIterationTime(t.seconds);
    if (const auto [s, r] = PythonSeconds(p); s > 0) {
      python += s;
      ++pythonRuns;
      pythonResult = r;
    }
  }
  const double n = static_cast<double>(state.iterations());
  if (n <= 0 || interp <= 0) return;
  const double rate = statements * n / interp;
  state.counters["py_like_stmts_per_s"] = rate;
  std::string label = p.name;
  if (pythonRuns == 0) {
    label += "; python3 not found: its half skipped";
  } else {
    const double other = statements * pythonRuns / python;
    state.counters["python_stmts_per_s"] = other;
    state.counters["ratio_to_python"] = rate / other;
    if (pythonResult.toStdString() != ours) label += "; results differ";
  }
  state.SetLabel(label);
}
BENCHMARK(BM_PyLikeProgram)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
