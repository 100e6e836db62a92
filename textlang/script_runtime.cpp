#include "textlang/script_runtime.h"

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "platform/clock.h"
#include "platform/ui_services.h"

namespace hlxk {

ScriptResult ScriptRuntime::Call(const AnsiString&, const AnsiString&) { return {}; }

void ScriptRuntime::ResetForRun(const AnsiString&) {
  LineWidth = 1;
  Strokes.clear();
}

void ScriptRuntime::WaitMs(int ms) {
  const uint32_t start = platform::Clock().TickCount();
  while (!RunContext().StopRequested && static_cast<int64_t>(platform::Clock().TickCount() - start) < ms)
    platform::Ui().PumpEvents();
}

void ScriptRuntime::Print(const AnsiString& text, bool continuing) {
  if (continuing && PrintLines.Count() > 0) {
    PrintLines[PrintLines.Count() - 1] += text;
  } else {
    if (PrintLines.Count() >= kMaxPrintLines) PrintLines.Clear();
    PrintLines.Add(text);
  }
  Printed(text, continuing);
}

bool ScriptRuntime::PressButtonAt(int, int) { return false; }

AnsiString ScriptRuntime::ReleaseButtonAt(int, int) { return {}; }

ScriptRuntime& TextRuntime() {
  static ScriptRuntime fallback;
  return fallback;
}

TxkScriptRuntime::TxkScriptRuntime(TXK& txk) : txk_(txk) { txk_.PrintLines = &PrintLines; }

ScriptResult TxkScriptRuntime::Call(const AnsiString& name, const AnsiString& args) {
  // The settings the language keeps reach the runtime before each call.
  txk_.MaterialDir = MaterialDir;
  txk_.LineWidth = LineWidth;
  txk_.SpeechCount = SpeechCount;
  CaptureFrame();
  ScriptResult r = txk_.Call(name, args, MaterialDir);
  SpeechCount = txk_.SpeechCount;
  return r;
}

void TxkScriptRuntime::ResetForRun(const AnsiString& sourceFile) {
  txk_.ResetForRun(sourceFile);
  LineWidth = txk_.LineWidth;
}

// The frames due before a picture changes get the picture they showed.
void TxkScriptRuntime::RenderFrame() {
  CaptureFrame();
  txk_.RenderFrame();
}

void TxkScriptRuntime::CaptureFrame() {
  // A frame is due every kFrameMs of the run.  The frames due since the
  // last numbered one get the picture shown meanwhile (the frame as last
  // rendered), so a recording lasts as long as the run and a delay holds
  // its picture as long as it waited.  The runtime's own frame loops (xk_run)
  // number their frames themselves; the time runs on from their last one.
  if (!RunContext().Recording || !RunContext().FrameRendered) return;
  const uint32_t now = txk_.Clock().TickCount();
  if (RunContext().RuntimeFrameCounter == 0) {
    // The first frame began with the recording.
    RunContext().RuntimeFrameCounter = 1;
    lastNumber_ = RunContext().RuntimeFrameCounter;
    numberSince_ = RunContext().RecordStartTick;
    txk_.CaptureFrame();
  } else if (RunContext().RuntimeFrameCounter != lastNumber_) {
    lastNumber_ = RunContext().RuntimeFrameCounter;
    numberSince_ = now;
    return;
  }
  while (now - numberSince_ >= static_cast<uint32_t>(kFrameMs) && RunContext().RuntimeFrameCounter < kMaxRecordedFrame) {
    ++RunContext().RuntimeFrameCounter;
    numberSince_ += kFrameMs;
    txk_.CaptureFrame();
  }
  lastNumber_ = RunContext().RuntimeFrameCounter;
}

void TxkScriptRuntime::CaptureLastFrame() {
  CaptureFrame();
  if (!RunContext().Recording || !RunContext().FrameRendered) return;
  // The frame under way shows how the run ended.
  if (!RunContext().RecordPagesMode) {
    txk_.CaptureFrame();
  } else if (txk_.Page != nullptr && txk_.RecordedPages.Count() > 0) {
    txk_.RecordedPages[txk_.RecordedPages.Count() - 1] = txk_.Page->GetTextWithVoice();
  }
}

void TxkScriptRuntime::WaitMs(int ms) {
  txk_.WaitMs(ms);
  CaptureFrame();
}

bool TxkScriptRuntime::PressButtonAt(int x, int y) { return txk_.PressButtonAt(x, y).first >= 0; }

AnsiString TxkScriptRuntime::ReleaseButtonAt(int x, int y) {
  const auto [layer, group] = txk_.ReleaseButtonAt(x, y);
  TL* l = txk_.Page != nullptr ? txk_.Page->Layer(layer) : nullptr;
  const TG* g = l != nullptr ? l->Group(group) : nullptr;
  return g != nullptr ? g->button_fun : AnsiString();
}

void TxkScriptRuntime::AddStroke(const Stroke& stroke) {
  if (!txk_.Page) return;
  txk_.Page->DeselectAll();
  txk_.Page->AddShape(stroke.x, stroke.y, stroke.width, stroke.height, stroke.kind, stroke.colour,
                      stroke.lines, {}, 0, 0, false, true);
  RenderFrame();
}

void TxkScriptRuntime::ClearPage() { Call("xk_new", "1"); }

int TxkScriptRuntime::PaperWidth() const { return txk_.PaperWidth; }

int TxkScriptRuntime::PaperHeight() const { return txk_.PaperHeight; }

}  // namespace hlxk
