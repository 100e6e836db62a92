// What the benchmark programs share: a headless application for the code
// that needs one (fonts, pictures), and timing a subject beside its
// baseline in the same run.
//
// TimeBeside: Each iteration runs
// both, in turns (the order swapped every iteration, so neither always finds
// the caches warm), and the counters show the baseline's time per run, the
// ratio of the two and the goal the ratio should stay within (none when the
// goal given is 0). The machine is
// shared, so only the ratio counts, never the time alone.
//
//   void BM_Page(benchmark::State& state) {
//     TimeBeside(state, [&] { PaintPage(); }, [&] { PaintWithQPainter(); }, 3.0);
//   }
//   BENCHMARK(BM_Page)->UseManualTime()->Unit(benchmark::kMillisecond);
#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/ui_services.h"

namespace hlxk::bench {

// The application object fonts and pictures need; headless unless the
// environment chooses a platform.
inline void EnsureApp() {
  static int argc = 1;
  static char name[] = "hlxk_bench";
  static char* argv[] = {name, nullptr};
  if (QGuiApplication::instance() != nullptr) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication app(argc, argv);
}

// "goal met" when the ratio is within the goal, else how far above it.
inline std::string GoalLabel(double ratio, double goal) {
  if (ratio <= goal) return "goal met";
  char text[64];
  std::snprintf(text, sizeof text, "goal missed by %.2fx", ratio / goal);
  return text;
}

// TimeBeside for runs that time themselves (what they set up and tear
// down around the measured part stays out): each returns its seconds.
template <class Subject, class Baseline>
void TimeBesideMeasured(benchmark::State& state, Subject&& subject, Baseline&& baseline, double goal) {
  // One untimed turn of each: caches filled, fonts loaded.
  subject();
  baseline();
  double subjectTotal = 0;
  double baselineTotal = 0;
  bool subjectFirst = true;
  for (auto _ : state) {
    double s = 0;
    double b = 0;
    for (int turn = 0; turn < 2; ++turn) {
      if ((turn == 0) == subjectFirst)
        s = subject();
      else
        b = baseline();
    }
    subjectFirst = !subjectFirst;
    subjectTotal += s;
    baselineTotal += b;
    state.SetIterationTime(s);
  }
  const double n = static_cast<double>(state.iterations());
  if (n <= 0 || baselineTotal <= 0) return;
  const double ratio = subjectTotal / baselineTotal;
  state.counters["baseline_ms"] = baselineTotal / n * 1000;
  state.counters["ratio"] = ratio;
  if (goal <= 0) return;  // a ratio shown for information only
  state.counters["goal"] = goal;
  state.SetLabel(GoalLabel(ratio, goal));
}

// The seconds a run takes.
template <class Run>
double Seconds(Run&& run) {
  const auto t0 = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

template <class Subject, class Baseline>
void TimeBeside(benchmark::State& state, Subject&& subject, Baseline&& baseline, double goal) {
  using Clock = std::chrono::steady_clock;
  const auto timed = [](auto& run) {
    const auto t0 = Clock::now();
    run();
    return std::chrono::duration<double>(Clock::now() - t0).count();
  };
  TimeBesideMeasured(
      state, [&] { return timed(subject); }, [&] { return timed(baseline); }, goal);
}

// For the interpreters' benchmarks: the loop guard asks every so many
// statements; "No" lets the program go on, and each question stands for the
// statements counted before it.  Nothing is pumped.
struct GuardCountingUi : hlxk::platform::HeadlessUiServices {
  int questions = 0;
  int ShowMessage(const hlxk::AnsiString&, const hlxk::AnsiString&, int) override {
    ++questions;
    return hlxk::platform::kIdNo;
  }
  void PumpEvents() override {}
};

// One run of an interpreter's benchmark program: its seconds (-1 when it
// failed), the statements it ran and the value of its result variable.
struct InterpreterRun {
  double seconds = -1;
  double statements = 0;
  hlxk::AnsiString result;
};

// Times `run` (which answers whether the program ran without a message)
// under `ui`; -1 when it did not.
template <class Run>
double SecondsUnderUi(GuardCountingUi& ui, Run&& run) {
  hlxk::platform::SetUi(&ui);
  const auto t0 = std::chrono::steady_clock::now();
  const bool ran = run();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  hlxk::platform::SetUi(nullptr);
  return ran ? seconds : -1;
}

// The seconds and the result a child process prints as "<seconds> <result>"
// after timing its own loop; -1 when it failed.
inline std::pair<double, QString> ChildSeconds(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  if (!process.waitForFinished(120000) || process.exitCode() != 0) return {-1, {}};
  const QStringList parts = QString::fromUtf8(process.readAllStandardOutput()).trimmed().split(' ');
  if (parts.size() != 2) return {-1, {}};
  return {parts[0].toDouble(), parts[1]};
}

// ChildSeconds of python3 running `script`; -1 without python3.
inline std::pair<double, QString> PythonChildSeconds(const QString& script) {
  const QString python = QStandardPaths::findExecutable("python3");
  if (python.isEmpty()) return {-1, {}};
  return ChildSeconds(python, {"-c", script});
}

// The seconds python3 spends on `work` and the value it leaves in `r`; -1
// without python3.  The clock's start has a name of its own: the work may
// use any other.
inline std::pair<double, QString> TimedPythonWork(const QString& work) {
  return PythonChildSeconds("import time\nstart_of_work = time.perf_counter()\n" + work +
                            "print(time.perf_counter() - start_of_work, r)\n");
}

// A language's program beside python3 doing the same work: each iteration
// runs ours (`run` gives an InterpreterRun) and python3's `work`; the label
// gives the ratio of python3's seconds to ours beside `goal` and says when
// the results differ.
template <class Run>
void BesidePython(benchmark::State& state, const std::string& name, Run run, const QString& work,
                  double goal) {
  double ours = 0, python = 0;
  int pythonRuns = 0;
  QString pythonResult;
  hlxk::AnsiString result;
  for (auto _ : state) {
    const InterpreterRun t = run();
    if (t.seconds < 0) {
      state.SkipWithError("the program did not run to its end");
      return;
    }
    ours += t.seconds;
    result = t.result;
    state.SetIterationTime(t.seconds);
    if (const auto [s, r] = TimedPythonWork(work); s > 0) {
      python += s;
      ++pythonRuns;
      pythonResult = r;
    }
  }
  const double n = static_cast<double>(state.iterations());
  if (n <= 0 || ours <= 0) return;
  state.counters["ours_ms"] = ours / n * 1000;
  std::string label = name + "; result " + result;
  if (pythonRuns == 0) {
    state.SetLabel(label + "; python3 not found: no ratio");
    return;
  }
  const double ratio = (python / pythonRuns) / (ours / n);
  state.counters["python_ms"] = python / pythonRuns * 1000;
  state.counters["ratio_to_python"] = ratio;
  state.counters["goal"] = goal;
  if (pythonResult.toStdString() != result)
    label += "; RESULTS DIFFER (python3: " + pythonResult.toStdString() + ")";
  char text[96];
  std::snprintf(text, sizeof text, "; %.3fx CPython beside goal >= %.1fx: %s", ratio, goal,
                ratio >= goal ? "goal met" : "goal missed");
  state.SetLabel(label + text);
}

}  // namespace hlxk::bench
