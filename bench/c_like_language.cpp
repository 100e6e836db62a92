// Statements per second of the C-like interpreter on two programs, a
// counting loop and a nested loop with arithmetic, beside the same programs
// compiled with gcc -O0 and the equivalent in python3.  The compiled program
// and python3 are child processes that time their own loops and print the
// seconds.  A statement is counted as the interpreter counts it (loop
// tests, braces and steps included); the other two are given the same
// count, so the ratios compare the time of the same work.  When gcc or
// python3 is missing its half is skipped with a note.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>

#include "bench_support.h"
#include "platform/gbk.h"
#include "platform/string_list.h"
#include "platform/ui_services.h"
#include "textlang/c_interpreter.h"

namespace {

struct Program {
  const char* name;
  const char* cLike;   // the interpreter's program; main leaves the result in r
  const char* c;       // the same as C: prints the seconds of its loop
  const char* python;  // the same in python3: prints the seconds of its loop
  const char* result;  // r afterwards
};

constexpr int kCount = 200000;
constexpr int kSide = 300;

const Program kPrograms[] = {
    {"counting",
     "int r = 0;\nint main() {\nint i;\nfor (i = 0; i < 200000; i++) {\nr = r + 1;\n}\n}\n",
     "#include <stdio.h>\n#include <time.h>\nint main(void) {\n"
     "struct timespec a, b; int r = 0; int i;\nclock_gettime(CLOCK_MONOTONIC, &a);\n"
     "for (i = 0; i < 200000; i++) { r = r + 1; }\nclock_gettime(CLOCK_MONOTONIC, &b);\n"
     "printf(\"%.9f %d\\n\", (b.tv_sec - a.tv_sec) + (b.tv_nsec - a.tv_nsec) / 1e9, r);\n}\n",
     "import time\nt = time.perf_counter()\nr = 0\nfor i in range(200000):\n    r = r + 1\n"
     "print(time.perf_counter() - t, r)\n",
     "200000"},
    {"nested_arithmetic",
     "int r = 0;\nint main() {\nint i, j;\nfor (i = 0; i < 300; i++) {\nfor (j = 0; j < 300; j++) {\n"
     "r = r + (i * j + 3) % 7 - j / 5;\n}\n}\n}\n",
     "#include <stdio.h>\n#include <time.h>\nint main(void) {\n"
     "struct timespec a, b; int r = 0; int i, j;\nclock_gettime(CLOCK_MONOTONIC, &a);\n"
     "for (i = 0; i < 300; i++) { for (j = 0; j < 300; j++) { r = r + (i * j + 3) % 7 - j / 5; } }\n"
     "clock_gettime(CLOCK_MONOTONIC, &b);\n"
     "printf(\"%.9f %d\\n\", (b.tv_sec - a.tv_sec) + (b.tv_nsec - a.tv_nsec) / 1e9, r);\n}\n",
     "import time\nt = time.perf_counter()\nr = 0\nfor i in range(300):\n    for j in range(300):\n"
     "        r = r + (i * j + 3) % 7 - int(j / 5)\nprint(time.perf_counter() - t, r)\n",
     nullptr},
};

using Timed = hlxk::bench::InterpreterRun;

// One run of a C-like program whose main leaves its result in the global r.
Timed RunCLikeText(const char* program) {
  using namespace hlxk;
  hlxk::bench::GuardCountingUi ui;
  TPro_c c;
  TStringList lines, messages;
  c.Lines = &lines;
  c.Messages = &messages;
  Timed t;
  t.seconds = hlxk::bench::SecondsUnderUi(ui, [&] { return c.RunMain(program) && messages.Empty(); });
  t.statements = static_cast<double>(c.LoopGuard.Statements());
  for (const AnsiString& e : c.Globals)
    if (e.compare(0, 2, "r=") == 0) t.result = e.substr(e.find('=', 2) + 1);
  return t;
}

Timed RunCLike(const Program& p) { return RunCLikeText(p.cLike); }

std::pair<double, QString> GccSeconds(const Program& p, QTemporaryDir& dir) {
  const QString gcc = QStandardPaths::findExecutable("gcc");
  if (gcc.isEmpty() || !dir.isValid()) return {-1, {}};
  const QString source = QDir(dir.path()).filePath(QString(p.name) + ".c");
  const QString binary = QDir(dir.path()).filePath(p.name);
  QFile f(source);
  if (!f.open(QIODevice::WriteOnly)) return {-1, {}};
  f.write(p.c);
  f.close();
  QProcess compile;
  compile.start(gcc, {"-O0", "-o", binary, source});
  if (!compile.waitForFinished(120000) || compile.exitCode() != 0) return {-1, {}};
  return hlxk::bench::ChildSeconds(binary, {});
}

void BM_CLikeProgram(benchmark::State& state) {
  const Program& p = kPrograms[state.range(0)];
  state.SetLabel(p.name);
  QTemporaryDir dir;
  double interp = 0, gcc = 0, python = 0, statements = 0;
  int gccRuns = 0, pythonRuns = 0;
  QString gccResult, pythonResult;
  for (auto _ : state) {
    const Timed t = RunCLike(p);
    if (t.seconds < 0 || (p.result && t.result != p.result)) {
      state.SkipWithError("the C-like program did not run to its result");
      return;
    }
    interp += t.seconds;
    statements = t.statements;
    state.SetIterationTime(t.seconds);
    if (const auto [s, r] = GccSeconds(p, dir); s > 0) {
      gcc += s;
      ++gccRuns;
      gccResult = r;
    }
    if (const auto [s, r] = hlxk::bench::PythonChildSeconds(p.python); s > 0) {
      python += s;
      ++pythonRuns;
      pythonResult = r;
    }
  }
  const double n = static_cast<double>(state.iterations());
  if (n <= 0 || interp <= 0) return;
  const double rate = statements * n / interp;
  state.counters["c_like_stmts_per_s"] = rate;
  std::string label = p.name;
  // One half beside the interpreter: its rate and the interpreter's ratio
  // to it, or a note when its tool is missing.
  auto beside = [&](const char* name, const char* tool, int runs, double seconds) {
    if (runs == 0) {
      label += std::string("; ") + tool + " not found: its half skipped";
      return;
    }
    const double other = statements * runs / seconds;
    state.counters[std::string(name) + "_stmts_per_s"] = other;
    state.counters[std::string("ratio_to_") + name] = rate / other;
  };
  beside("gcc_O0", "gcc", gccRuns, gcc);
  beside("python", "python3", pythonRuns, python);
  if (gccRuns > 0 && pythonRuns > 0 && gccResult != pythonResult) label += "; results differ";
  state.SetLabel(label);
}
BENCHMARK(BM_CLikeProgram)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// The C-like language beside CPython on the same programs: each ratio is
// CPython's seconds over the C-like language's (1.0: as fast as CPython),
// printed beside its goal; the results are compared.  Then the growth of a
// cost with the work: the seconds of 4,000 elements over those of 1,000.
namespace {

struct BesidePython {
  const char* name;
  const char* cLike;   // main leaves the result in the global r
  const char* python;  // the same work; leaves the result in r
};

const BesidePython kBeside[] = {
    {"counting", "int r = 0;\nint main() {\nint i;\nfor (i = 0; i < 200000; i++) {\nr = r + 1;\n}\n}\n",
     "r = 0\nfor i in range(200000):\n    r = r + 1\n"},
    {"nested_loops",
     "int r = 0;\nint main() {\nint i, j;\nfor (i = 0; i < 300; i++) {\nfor (j = 0; j < 300; j++) {\n"
     "r = r + (i * j + 3) % 7;\n}\n}\n}\n",
     "r = 0\nfor i in range(300):\n    for j in range(300):\n        r = r + (i * j + 3) % 7\n"},
    {"fib25",
     "int r = 0;\nint fib(int n) {\nif (n < 2) return n;\nreturn fib(n - 1) + fib(n - 2);\n}\n"
     "int main() {\nr = fib(25);\n}\n",
     "def fib(n):\n    if n < 2:\n        return n\n    return fib(n - 1) + fib(n - 2)\nr = fib(25)\n"},
    {"string_appends_20000",
     "int r = 0;\nint main() {\nchar s[] = \"\";\nint i;\nfor (i = 0; i < 20000; i++) {\ns = s + \"ab\";\n}\n"
     "r = strlen(s);\n}\n",
     "s = ''\nfor i in range(20000):\n    s = s + 'ab'\nr = len(s)\n"},
    {"array_sort_2000",
     // A shell sort of 2,000 numbers from a fixed sequence; r is a checksum
     // of the sorted order.
     "int r = 0;\nint a[2000];\nint main() {\nint n = 2000, i, j, gap, t;\nint x = 1;\n"
     "for (i = 0; i < n; i++) {\nx = (x * 1103 + 12345) % 65536;\na[i] = x;\n}\n"
     "for (gap = n / 2; gap > 0; gap = gap / 2) {\nfor (i = gap; i < n; i++) {\nt = a[i];\nj = i;\n"
     "while (j >= gap && a[j - gap] > t) {\na[j] = a[j - gap];\nj = j - gap;\n}\na[j] = t;\n}\n}\n"
     "for (i = 0; i < n; i++) {\nr = (r * 31 + a[i]) % 1000003;\n}\n}\n",
     "n = 2000\na = [0] * n\nx = 1\nfor i in range(n):\n    x = (x * 1103 + 12345) % 65536\n    a[i] = x\n"
     "gap = n // 2\nwhile gap > 0:\n    for i in range(gap, n):\n        t = a[i]\n        j = i\n"
     "        while j >= gap and a[j - gap] > t:\n            a[j] = a[j - gap]\n            j = j - gap\n"
     "        a[j] = t\n    gap = gap // 2\nr = 0\nfor i in range(n):\n    r = (r * 31 + a[i]) % 1000003\n"},
};

constexpr double kGoalRatioToPython = 0.5;
constexpr double kGoalGrowth = 4.5;

void BM_CLikeBesidePython(benchmark::State& state) {
  const BesidePython& p = kBeside[state.range(0)];
  hlxk::bench::BesidePython(state, p.name, [&] { return RunCLikeText(p.cLike); }, p.python,
                            kGoalRatioToPython);
}
BENCHMARK(BM_CLikeBesidePython)
    ->DenseRange(0, static_cast<int>(std::size(kBeside)) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The programs whose work grows with n: filling and summing an array of n
// elements, and n appends to a text.
std::string GrowingProgram(int kind, int n) {
  const std::string count = std::to_string(n);
  if (kind == 0)
    return "int r = 0;\nint a[" + count + "];\nint main() {\nint i;\nfor (i = 0; i < " + count +
           "; i++) {\na[i] = i % 7;\n}\nfor (i = 0; i < " + count + "; i++) {\nr = r + a[i];\n}\n}\n";
  return "int r = 0;\nint main() {\nchar s[] = \"\";\nint i;\nfor (i = 0; i < " + count +
         "; i++) {\ns = s + \"ab\";\n}\nr = strlen(s);\n}\n";
}

void BM_CLikeGrowth(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  double small = 0, large = 0;
  for (auto _ : state) {
    const Timed a = RunCLikeText(GrowingProgram(kind, 1000).c_str());
    const Timed b = RunCLikeText(GrowingProgram(kind, 4000).c_str());
    if (a.seconds < 0 || b.seconds < 0) {
      state.SkipWithError("the C-like program did not run to its end");
      return;
    }
    small += a.seconds;
    large += b.seconds;
    state.SetIterationTime(b.seconds);
  }
  const double growth = large / small;
  state.counters["growth_1000_to_4000"] = growth;
  state.counters["goal"] = kGoalGrowth;
  char text[160];
  std::snprintf(text, sizeof text, "%s; 1,000 -> 4,000 costs %.2fx beside goal <= %.1fx: %s",
                kind == 0 ? "array_fill_and_sum" : "string_appends", growth, kGoalGrowth,
                growth <= kGoalGrowth ? "goal met" : "goal missed");
  state.SetLabel(text);
}
BENCHMARK(BM_CLikeGrowth)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
