// The C-like language: preparing and running a program text, with a quiet
// runtime and the loop guard ending long runs.
#include "fuzz/fuzz_support.h"
#include "fuzz/quiet_run.h"
#include "textlang/c_interpreter.h"

namespace {

// The one call into the interpreter.
void RunProgram(const hlxk::AnsiString& text, hlxk::fuzz::QuietRun& run) {
  hlxk::TPro_c c;
  hlxk::TStringList lines, messages;
  c.Lines = &lines;
  c.Messages = &messages;
  c.Runtime = &run.runtime;
  (void)c.RunMain(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hlxk;
  if (size > 4096) return 0;
  fuzz::QuietRun run;
  RunProgram(AnsiString(fuzz::Bytes(data, size)), run);
  return 0;
}
