// The Python-like interpreter beside python3 on the same programs: a
// counting loop, nested loops with arithmetic, fib(25), 20,000 text appends
// and a 2,000-item list sort.  python3 is a child process that times its
// own program and prints the seconds and the result; the results must be
// equal.  ratio_to_python is python3's time over ours (1.0: as fast as
// python3; the goal is at least 1.0).  The second benchmark shows that the
// cost grows with the work alone: the same program on 4 times the items
// takes at most 4.5 times as long.  When python3 is missing its half is
// skipped with a note.
#include <benchmark/benchmark.h>

#include <QStandardPaths>
#include <chrono>
#include <cstdio>
#include <string>

#include "bench_support.h"
#include "platform/gbk.h"
#include "platform/string_list.h"
#include "platform/ui_services.h"
#include "textlang/py_engine.h"
#include "textlang/py_interpreter.h"

namespace {

struct Program {
  const char* name;
  std::string body;  // leaves its result in r
};

const Program kPrograms[] = {
    {"counting", "r = 0\nfor i in range(300000):\n    r = r + 1\n"},
    {"nested_loops",
     "r = 0\nfor i in range(300):\n    for j in range(300):\n        r = r + (i * j + 3) % 7 - j // 5\n"},
    {"fib_25",
     "def fib(n):\n    if n < 2:\n        return n\n    return fib(n - 1) + fib(n - 2)\nr = fib(25)\n"},
    {"string_appends", "s = ''\nfor i in range(20000):\n    s = s + 'ab'\nr = len(s)\n"},
    {"list_sort_2000",
     "a = []\nx = 12345\nfor i in range(2000):\n    x = (x * 1103515245 + 12345) % 2147483648\n    a.append(x % 100000)\n"
     "for k in range(20):\n    b = list(a)\n    b.sort()\nr = 0\nfor i in range(0, 2000, 100):\n    r = r + b[i]\n"},
};

// A program that does `n` items of work, for the cost-growth benchmark.
struct Scaled {
  const char* name;
  std::string (*body)(int n);
};

const Scaled kScaled[] = {
    {"list_build_and_read",
     [](int n) {
       return "r = 0\nfor k in range(40):\n    a = []\n    for i in range(" + std::to_string(n) +
              "):\n        a.append(i * 7 % 1000)\n    for i in range(len(a)):\n        r = r + a[i]\n";
     }},
    {"string_appends",
     [](int n) {
       return "s = ''\nfor i in range(" + std::to_string(n * 50) + "):\n    s = s + 'ab'\nr = len(s)\n";
     }},
    {"dict_and_set_growth",
     [](int n) {
       return "r = 0\nfor k in range(20):\n    d = {}\n    s = set()\n    for i in range(" + std::to_string(n) +
              "):\n        d[i] = i\n        s.add(i * 3)\n    r = r + len(d) + len(s)\n";
     }},
};

using Timed = hlxk::bench::InterpreterRun;

Timed RunPyLike(const std::string& body) {
  using namespace hlxk;
  hlxk::bench::GuardCountingUi ui;
  TPro_p py;
  TStringList lines, messages;
  py.Program = &lines;
  py.Messages = &messages;
  Timed t;
  t.seconds = hlxk::bench::SecondsUnderUi(ui, [&] { return py.RunProgram(AnsiString(body)) && messages.Empty(); });
  t.statements = static_cast<double>(py.Engine().loopGuard.Statements());
  t.result = py.GlobalText("r");
  return t;
}

void BM_PyLikeBesidePython(benchmark::State& state) {
  const Program& p = kPrograms[state.range(0)];
  hlxk::bench::BesidePython(state, p.name, [&] { return RunPyLike(p.body); },
                            QString::fromStdString(p.body), 1.0);
}
BENCHMARK(BM_PyLikeBesidePython)
    ->DenseRange(0, 4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_PyLikeCostGrowsWithTheWork(benchmark::State& state) {
  const Scaled& p = kScaled[state.range(0)];
  const std::string small = p.body(1000), large = p.body(4000);
  double smallSeconds = 0, largeSeconds = 0;
  for (auto _ : state) {
    const Timed a = RunPyLike(small), b = RunPyLike(large);
    if (a.seconds < 0 || b.seconds < 0) {
      state.SkipWithError("the Python-like program did not run to its end");
      return;
    }
    smallSeconds += a.seconds;
    largeSeconds += b.seconds;
    state.SetIterationTime(b.seconds);
  }
  if (smallSeconds <= 0) return;
  const double growth = largeSeconds / smallSeconds;
  state.counters["ms_1000"] = smallSeconds / static_cast<double>(state.iterations()) * 1000;
  state.counters["growth_1000_to_4000"] = growth;
  state.counters["goal"] = 4.5;
  state.SetLabel(std::string(p.name) + "; " + hlxk::bench::GoalLabel(growth, 4.5));
}
BENCHMARK(BM_PyLikeCostGrowsWithTheWork)
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
