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

Timed RunCLike(const Program& p) {
  using namespace hlxk;
  hlxk::bench::GuardCountingUi ui;
  TPro_c c;
  TStringList lines, messages;
  c.Lines = &lines;
  c.Messages = &messages;
  Timed t;
  t.seconds = hlxk::bench::SecondsUnderUi(ui, [&] { return c.RunMain(p.cLike) && messages.Empty(); });
  t.statements = static_cast<double>(c.LoopGuard.Statements());
  for (const AnsiString& e : c.Globals)
    if (e.compare(0, 2, "r=") == 0) t.result = e.substr(e.find('=', 2) + 1);
  return t;
}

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

std::pair<double, QString> PythonSeconds(const Program& p) {
  const QString python = QStandardPaths::findExecutable("python3");
  if (python.isEmpty()) return {-1, {}};
  return hlxk::bench::ChildSeconds(python, {"-c", p.python});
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
    if (const auto [s, r] = PythonSeconds(p); s > 0) {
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
