// The block statements about the run itself: values stored on elements,
// one step of every element, the views of the variables and of the page's
// elements drawn over the frames, the debug text, the notes and segments
// that end the lives of elements, and the restart of the program.
#include "blocklang/graph_interpreter.h"
#include "blocklang/graph_keywords.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "runtime/runtime_object.h"

namespace hlxk {

using namespace graph_op;

namespace {

// The text's lines into the runtime's print lines, which every frame draws.
void ShowAsPrintLines(TXK& xk, const AnsiString& text) {
  TStringList& lines = xk.EnsurePrintLines();
  lines.Clear();
  lines.SetText(text);
}

AnsiString ElementListing(TXK& xk) { return xk.Page ? xk.Page->ListText() : AnsiString(); }

}  // namespace

void TPro_Graph::RunRunStatement(int op, TGraphCall& call, const TGraphLine& line,
                                 const std::vector<AnsiString>& values) {
  if (op == kDebugInfo) {
    DebugText += "\r\n";
    DebugText += VariableReport({}, "; ");
    if (Runtime) {
      Runtime->DebugInfo = true;
      DebugText += "\r\n\r\n";
      DebugText += ElementListing(*Runtime);
      const TStringList* hands = RunContext().MissingHandNames();
      if (hands && !hands->Empty()) DebugText += "\r\n\r\n不存在的手形:\r\n"_gbk + hands->Text();
    }
    // The editor shows the debug text on the highlight timer's tick.
    HighlightTag = 2;
    HighlightStarted = true;
    return;
  }
  if (op == kShowVariables || op == kShowElements) KeepRunning = true;
  if (!Runtime) return;
  TXK& xk = *Runtime;
  switch (op) {
    case kElementValue: {
      // With the mode 获取 the runtime answers the element's value and the
      // sign "1" in its error text.
      const TmyFun r = xk.Call("xk_set_value", line.values);
      if (r.ErrorText == "1") IdNumber = TextToInt(r.Value);
      break;
    }
    case kSingleStep:
      MotionPending = false;
      xk.ApplyPendingTrackMotion();
      xk.xk_run_one({});
      break;
    case kShowVariables:
      ShowAsPrintLines(xk, VariableReport(call.eventArgs, "\r\n"));
      break;
    case kShowElements:
      ShowAsPrintLines(xk, ElementListing(xk));
      break;
    case kNote:
      xk.ExpireLayerElements("下一备注"_gbk);
      break;
    case kSegment: {
      if (values.size() > 2 && !values[2].empty()) {
        RunContext().DrawingHandShown = false;
        DeleteByName(values[2]);
        PruneRegistry();
      }
      xk.ExpireLayerElements("下一分段"_gbk);
      // The segment's start second on the sound track.
      xk.SegmentTimes.Add(line.id + "=" + IntToText(RunContext().SoundClockFrames / 10));
      break;
    }
    case kRestart:
      xk.Call("xk_restart", {});
      break;
    default:
      break;
  }
}

}  // namespace hlxk
