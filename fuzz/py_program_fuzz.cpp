// The Python-like language: preparing and running a program text, with a
// quiet runtime and the loop guard ending long runs.  Texts naming open()
// or import are left out: a run reads only what the scratch folder holds.
#include "fuzz/fuzz_support.h"
#include "fuzz/quiet_run.h"
#include "textlang/py_interpreter.h"

namespace {

// The one call into the interpreter.
void RunProgram(const hlxk::AnsiString& text, hlxk::fuzz::QuietRun& run) {
  hlxk::TPro_p p;
  hlxk::TStringList program, messages;
  p.Program = &program;
  p.Messages = &messages;
  p.Runtime = &run.runtime;
  (void)p.RunProgram(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hlxk;
  if (size > 4096) return 0;
  const std::string_view text = fuzz::Bytes(data, size);
  if (text.find("open") != text.npos || text.find("import") != text.npos) return 0;
  fuzz::QuietRun run;
  RunProgram(AnsiString(text), run);
  return 0;
}
