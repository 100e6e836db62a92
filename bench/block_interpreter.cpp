// Statements per second of the block interpreter on a tight counting loop
// (循环 / 运算-数字 加 1 / endloop, no runtime attached), beside the same
// loop in the system's python3, which times its own loop and prints the
// seconds.  Both count two statements a round (the loop step and the
// addition).  The ratio is block / python3; the aim is at least 0.1.  When
// python3 is missing the python half is skipped with a note.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <chrono>

#include "blocklang/graph_interpreter.h"
#include "platform/gbk.h"
#include "platform/string_list.h"
#include "platform/ui_services.h"

namespace {

constexpr int kRounds = 1000000;

double BlockSeconds() {
  using namespace hlxk;
  TStringList program;
  program.Add(platform::Utf8ToGbk("循环=次数:" + std::to_string(kRounds)));
  program.Add(platform::Utf8ToGbk("运算-数字=变量:变量1,运算:加,数字:1"));
  program.Add("endloop");
  TPro_Graph graph;
  graph.Program = &program;
  graph.ResetRegisters();
  const auto t0 = std::chrono::steady_clock::now();
  graph.RunGraphStatements(0, {});
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (graph.Variables[0] != std::to_string(kRounds)) return -1;  // the loop did not count
  return s;
}

// Seconds python3 spends on the same loop, timed by itself; -1 when there is
// no python3.
double PythonSeconds() {
  const QString python = QStandardPaths::findExecutable("python3");
  if (python.isEmpty()) return -1;
  const QString script = QString(
                             "import time\n"
                             "def run(n):\n"
                             "    v = 0\n"
                             "    t = time.perf_counter()\n"
                             "    for i in range(n):\n"
                             "        v = v + 1\n"
                             "    return time.perf_counter() - t\n"
                             "print(run(%1))\n")
                             .arg(kRounds);
  QProcess process;
  process.start(python, {"-c", script});
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return -1;
  return process.readAllStandardOutput().trimmed().toDouble();
}

void BM_BlockCountingLoop(benchmark::State& state) {
  // The loop guard asks every 300000 statements; "No" lets the loop go on.
  struct Ui : hlxk::platform::HeadlessUiServices {
    int ShowMessage(const hlxk::AnsiString&, const hlxk::AnsiString&, int) override {
      return hlxk::platform::kIdNo;
    }
  } ui;
  hlxk::platform::SetUi(&ui);
  double block = 0, python = 0;
  int pythonRuns = 0;
  for (auto _ : state) {
    const double b = BlockSeconds();
    if (b < 0) {
      state.SkipWithError("the block loop did not count");
      break;
    }
    block += b;
    state.SetIterationTime(b);
    const double p = PythonSeconds();
    if (p > 0) {
      python += p;
      ++pythonRuns;
    }
  }
  hlxk::platform::SetUi(nullptr);
  const double n = static_cast<double>(state.iterations());
  if (n <= 0 || block <= 0) return;
  const double statements = 2.0 * kRounds;
  const double blockRate = statements * n / block;
  state.counters["block_stmts_per_s"] = blockRate;
  if (pythonRuns == 0) {
    state.SetLabel("python3 not found: its half skipped");
    return;
  }
  const double pythonRate = statements * pythonRuns / python;
  state.counters["python_stmts_per_s"] = pythonRate;
  state.counters["ratio"] = blockRate / pythonRate;
  state.counters["goal"] = 0.1;
  state.SetLabel(blockRate / pythonRate >= 0.1 ? "goal met" : "goal missed");
}
BENCHMARK(BM_BlockCountingLoop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
