// What the control-flow, register and debug statements of the block
// language ask of the animation runtime: frames played, rendered and
// captured, delays, the trace, the debug text and the reset of a run.  The
// interpreter works without a runtime too (Runtime null): then these do
// nothing, so the control flow can be run and measured on its own.
#include "blocklang/graph_interpreter.h"
#include "blocklang/graph_keywords.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"

namespace hlxk {

using namespace graph_op;

void TPro_Graph::PlayOneFrame() {}

void TPro_Graph::CaptureFrame() {}

void TPro_Graph::RenderFrame() {}

void TPro_Graph::NoteCacheMark(int /*r*/) {}

void TPro_Graph::Trace(std::string_view /*keyword*/, std::string_view /*text*/) {}

bool TPro_Graph::SelectionOperand(std::string_view /*word*/, AnsiString& /*operand*/) { return false; }

bool TPro_Graph::RuntimeConditionOperand(std::string_view /*word*/, std::string_view /*eventArgs*/,
                                         AnsiString& /*left*/) {
  return false;
}

void TPro_Graph::RuntimeAccumulatorLoad(std::string_view /*name*/) {}

void TPro_Graph::AppendRuntimeReport(AnsiString& /*out*/, std::string_view /*eventArgs*/,
                                     std::string_view /*separator*/) const {}

void TPro_Graph::RunRuntimeStatement(int op, const std::vector<AnsiString>& /*values*/) {
  switch (op) {
    case kDebugInfo:
      DebugText += "\r\n";
      DebugText += VariableReport({}, "; ");
      break;
    case kNewPage:
      ResetRun(true);
      break;
    default:
      break;
  }
}

void TPro_Graph::ResetRun(bool /*keepRecording*/) { StopRequested = false; }

}  // namespace hlxk
