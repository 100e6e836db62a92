// The block interpreter: the input's lines (GBK, one statement line each)
// run as a block program on a runtime of its own with a small private page,
// then a click, a key and a timer tick reach its event blocks.  Nothing
// waits and nothing leaves the process: the clock moves on at every look,
// so waits and frames end; the event pump brings a key press, so a program
// waiting for a key goes on; commands (speech, conversions) are refused and
// sounds are silent.  The step bound: a run is asked to stop once it has
// counted kStatementBound statements, pumped kPumpBound times, made its
// page hold more than kElementBound elements (every frame paints them all)
// or run for kSecondsBound seconds of real time, and the loop guard's
// question is answered Yes.
#include <chrono>
#include <memory>

#include "blocklang/graph_interpreter.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/command_runner.h"
#include "foundation/run_context.h"
#include "fuzz/fuzz_support.h"
#include "platform/clock.h"
#include "platform/sound_output.h"
#include "platform/ui_services.h"
#include "runtime/runtime_object.h"

namespace {

using namespace hlxk;

constexpr int kStatementBound = 5000;
constexpr int kPumpBound = 1000;
constexpr int kElementBound = 200;
constexpr auto kSecondsBound = std::chrono::seconds(1);
constexpr int kPaperWidth = 160;
constexpr int kPaperHeight = 120;

class MovingClock : public platform::ClockSource {
 public:
  uint32_t TickCount() override { return tick_ += 10; }
  double Now() override { return 45000.0 + tick_ / 86400000.0; }

 private:
  uint32_t tick_ = 0;
};

class RefusingExecutor : public CommandExecutor {
 public:
  bool Execute(const CommandLine&, const QString&, bool,
               const std::function<void(const QByteArray&)>&, bool& exitOk) override {
    exitOk = false;
    return false;
  }
};

// Answers every question Yes (the loop guard's ends the run) and stops a
// run at its bound.
class BoundedUi : public platform::HeadlessUiServices {
 public:
  BoundedUi(TRunContext& run, const TPro_Graph& graph, TP& page)
      : run_(run), graph_(graph), page_(page) {}
  int ShowMessage(const AnsiString&, const AnsiString&, int) override { return platform::kIdYes; }
  void PumpEvents() override {
    run_.InputEvent = kInputKey;
    run_.InputKey = 'A';
    if (++pumps >= kPumpBound || graph_.StatementCount >= kStatementBound || Elements() > kElementBound ||
        std::chrono::steady_clock::now() - started >= kSecondsBound)
      run_.StopRequested = true;
  }
  int pumps = 0;
  std::chrono::steady_clock::time_point started;

 private:
  int Elements() {
    int n = 0;
    for (int i = 0; i < page_.LayerCount; ++i) n += page_.Layer(i)->GroupCount;
    return n;
  }
  TRunContext& run_;
  const TPro_Graph& graph_;
  TP& page_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;
  TStringList program;
  program.SetText(AnsiString(fuzz::Bytes(data, size)));

  static MovingClock* clock = new MovingClock;
  static RefusingExecutor* executor = new RefusingExecutor;
  platform::SetClock(clock);
  SetCommandExecutor(executor);
  platform::InstallSoundOutputs(
      [](int) { return std::make_unique<platform::TSoundOutput>(); });

  TRunContext run;
  TP page(true);
  TXK xk(run, &page, kPaperWidth, kPaperHeight, clock, nullptr);
  TPro_Graph graph;
  graph.Program = &program;
  graph.Runtime = &xk;
  BoundedUi ui(run, graph, page);
  platform::SetUi(&ui);

  const auto bounded = [&](auto&& step) {
    ui.pumps = 0;
    ui.started = std::chrono::steady_clock::now();
    graph.StatementCount = 0;
    run.StopRequested = false;
    step();
  };
  graph.ResetRegisters();
  graph.ResetRun(false);
  bounded([&] { graph.RunGraphStatements(0, {}); });
  bounded([&] { graph.FireClick(kPaperWidth / 2, kPaperHeight / 2); });
  bounded([&] { graph.FireKey('A'); });
  bounded([&] { graph.TimerTick(); });

  platform::SetUi(nullptr);
  SetCommandExecutor(nullptr);
  platform::SetClock(nullptr);
  fuzz::ClearScratch();
  return 0;
}
