#include "textlang/script_runtime.h"

#include "foundation/program_switches.h"
#include "platform/clock.h"
#include "platform/ui_services.h"

namespace hlxk {

ScriptResult ScriptRuntime::Call(const AnsiString&, const AnsiString&) { return {}; }

void ScriptRuntime::ResetForRun(const AnsiString&) { LineWidth = 1; }

void ScriptRuntime::WaitMs(int ms) {
  const uint32_t start = platform::Clock().TickCount();
  while (!StopRequested && static_cast<int64_t>(platform::Clock().TickCount() - start) < ms)
    platform::Ui().PumpEvents();
}

bool ScriptRuntime::PressButtonAt(int, int) { return false; }

AnsiString ScriptRuntime::ReleaseButtonAt(int, int) { return {}; }

namespace {

ScriptRuntime*& InstalledRuntime() {
  static ScriptRuntime* runtime = nullptr;
  return runtime;
}

}  // namespace

ScriptRuntime& TextRuntime() {
  static ScriptRuntime fallback;
  ScriptRuntime* installed = InstalledRuntime();
  return installed ? *installed : fallback;
}

void SetTextRuntime(ScriptRuntime* runtime) { InstalledRuntime() = runtime; }

}  // namespace hlxk
