// What the control-flow, register and debug statements of the block
// language ask of the animation runtime TXK: frames played, rendered and
// captured, delays, the trace, the debug text, the page and selection words
// of conditions and loads, and the reset of a run.  The interpreter works
// without a runtime too (Runtime null): then these do nothing, so the
// control flow can be run and measured on its own.
#include <cmath>

#include "blocklang/graph_interpreter.h"
#include "blocklang/graph_keywords.h"
#include "blocklang/graph_speech.h"
#include "document/group.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "runtime/runtime_object.h"

namespace hlxk {

using namespace graph_op;

namespace {

// The selected element's name before "$".
AnsiString SelectedBaseName(TXK& xk) {
  const AnsiString name = xk.SelectedName();
  return name.substr(0, name.find('$'));
}

// After a delay a pending redraw is done.
void RedrawWhenAsked(TXK& xk) {
  if (!xk.RunContext().NeedsRedraw) return;
  xk.RenderFrame();
  xk.RunContext().NeedsRedraw = false;
}

}  // namespace

void TPro_Graph::PlayOneFrame() {
  if (!Runtime) return;
  Runtime->CaptionFrames = 0;
  Runtime->PlayFrames(1, false, false);
  RunContext().NeedsRedraw = false;
}

void TPro_Graph::CaptureFrame() {
  if (Runtime) Runtime->CaptureFrame(0);
}

void TPro_Graph::RenderFrame() {
  if (Runtime) Runtime->RenderFrame();
}

// The frame cache's index notes the frame each statement started at (the
// runtime keeps it only in its frame-cache mode).
void TPro_Graph::NoteCacheMark(int r) {
  if (Runtime) Runtime->NoteCacheMark(r, RunContext().RuntimeFrameCounter);
}

void TPro_Graph::Trace(std::string_view keyword, std::string_view text) {
  if (!Runtime || !Runtime->TraceMode || keyword.empty() || text.empty()) return;
  Runtime->AddDebugLine(AnsiString(keyword) + ":" + AnsiString(text));
}

bool TPro_Graph::SelectionOperand(std::string_view word, AnsiString& operand) {
  if (!Runtime) return false;
  if (word == "素材名称"_gbk) {
    operand = SelectedBaseName(*Runtime);
    return true;
  }
  if (word == "素材身份号"_gbk) {
    operand = Runtime->xk_get_value({}).Value;
    return true;
  }
  return false;
}

void TPro_Graph::RuntimeAccumulatorLoad(std::string_view name) {
  if (!Runtime) return;
  TXK& xk = *Runtime;
  TG* g = xk.SelectedGroup();
  if (EqualsNoCase(name, "鼠标X"_gbk)) {
    Accumulator = IntToText(xk.TargetX);
  } else if (EqualsNoCase(name, "鼠标Y"_gbk)) {
    Accumulator = IntToText(xk.TargetY);
  } else if (EqualsNoCase(name, "坐标X"_gbk) || EqualsNoCase(name, "坐标Y"_gbk)) {
    // The centre of the selection's bounds.
    if (!g) return;
    const TRectD b = g->GetBounds();
    const double c = EqualsNoCase(name, "坐标X"_gbk) ? (b.left + b.right) / 2 : (b.top + b.bottom) / 2;
    Accumulator = IntToText(FloorToInt(c));
  } else if (EqualsNoCase(name, "素材选择"_gbk)) {
    Accumulator = g ? "1" : "0";
  } else if (EqualsNoCase(name, "素材状态-显示"_gbk)) {
    Accumulator = g && !g->G_Hide ? "1" : "0";
  } else if (EqualsNoCase(name, "素材状态-隐藏"_gbk)) {
    Accumulator = g && g->G_Hide ? "1" : "0";
  }
}

void TPro_Graph::AppendRuntimeReport(AnsiString& out, std::string_view /*eventArgs*/,
                                     std::string_view separator) const {
  if (!Runtime) return;
  out += separator;
  out += "坐标="_gbk + IntToText(Runtime->TargetX) + "," + IntToText(Runtime->TargetY);
  out += separator;
  out += "图层号="_gbk + IntToText(Runtime->Page ? Runtime->Page->CurrentLayer : 0);
  out += separator;
  out += "素材名称="_gbk + SelectedBaseName(*Runtime);
}

void TPro_Graph::RunRuntimeStatement(int op, const std::vector<AnsiString>& values,
                                     const AnsiString& valuesText) {
  const AnsiString first = values.empty() ? AnsiString() : values[0];
  switch (op) {
    case kDelay:
      // A segment of its own, finished like every other.
      if (!Runtime) break;
      Runtime->RunSegment(SegmentFrames(TextToReal(first) * 10), false, false);
      RedrawWhenAsked(*Runtime);
      break;
    case kDelayMs:
      if (!Runtime) break;
      Runtime->WaitMs(WaitMsOfSeconds(TextToReal(first) / 1000));
      RedrawWhenAsked(*Runtime);
      break;
    case kShowCanvas:
      RenderFrame();
      break;
    case kNewPage:
      if (Runtime) Runtime->ExpireLayerElements("下一分段"_gbk);
      ResetRun(true);
      break;
    case kMotionMode:
      if (!Runtime) break;
      RunContext().DrawingHandShown = false;
      Runtime->SetMotionMode(valuesText);
      MotionPending = true;
      break;
    case kRunCount:
    case kRunSeconds:
      if (Runtime) RunMotionSegment(*this, currentIndex_, valuesText, op == kRunSeconds);
      break;
    default:
      break;
  }
}

void TPro_Graph::ResetRun(bool keepRecording) {
  RunContext().StopRequested = false;
  if (!Runtime) return;
  TXK& xk = *Runtime;
  xk.ResetForRun({});
  xk.BindActive = false;
  if (xk.PrintLines) xk.PrintLines->Clear();
  xk.TargetX = 0;
  xk.TargetY = 0;
  if (!keepRecording) {
    xk.RecordedPages.Clear();
    xk.SoundTrack.Clear();
    xk.ClipStartFrames.clear();
  }
  RunContext().NeedsRedraw = false;
  xk.CopyCounters.Clear();
  if (xk.Page) xk.Page->ResetToEmptyLayer();
}

}  // namespace hlxk
