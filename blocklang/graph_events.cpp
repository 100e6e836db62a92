// Events, module runs and timers of the block language: the entry points
// the main window calls with paper and key events, module runs started by
// a touch or a countdown, the script timer's tick, the key wait, and the
// interactive, timer, countdown and score statements.
//
// Every such run starts at the line after a block head with the end mark
// "-1" on the call stack, so the block's endblock ends it.  Runs nested in
// one another (an event arriving while a wait pumps messages, a module
// called by 素材接触 inside the module it calls) are executor calls nested
// in one another: RunGraphStatements bounds their depth with a message, and
// a run that ends without reaching its endblock takes its end mark back.
#include <unordered_map>

#include "blocklang/block_program_events.h"
#include "blocklang/graph_interpreter.h"
#include "blocklang/graph_statements.h"
#include "blocklang/statement_line_text.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/ui_services.h"
#include "runtime/runtime_object.h"

namespace hlxk {

using graph_statements::ValueAt;

namespace {

AnsiString PointText(int x, int y) { return IntToText(x) + "," + IntToText(y); }

// The statement's first value with its label dropped: a key block's key word.
AnsiString FirstValueOfLine(std::string_view line) {
  const StatementLineParts parts = SplitStatementLine(line);
  return TrimUnquote(TPro_Graph::LabelledValue(0, parts.params));
}

}  // namespace

// --- Runs of blocks --------------------------------------------------------------------

void TPro_Graph::RunBlockBody(int head, std::string_view eventArgs) {
  if (head < 0) return;
  const int mark = CallStack.Count();
  CallStack.Add("-1");
  RunGraphStatements(head + 1, eventArgs);
  // A run stopped before its endblock (a stop request, a bound) leaves its
  // mark and whatever its module calls pushed: they are taken back here so
  // the next event run starts on the stack it should.
  while (CallStack.Count() > mark) CallStack.Delete(CallStack.Count() - 1);
}

void TPro_Graph::FireMouseEvent(std::string_view keyword, int x, int y) {
  const int head = FindStatement(keyword);
  if (head < 0) return;
  if (Runtime) {
    Runtime->TargetX = x;
    Runtime->TargetY = y;
  }
  RunBlockBody(head, PointText(x, y));
}

void TPro_Graph::FireClick(int x, int y) { FireMouseEvent("鼠标单击"_gbk, x, y); }
void TPro_Graph::FireDblClick(int x, int y) { FireMouseEvent("鼠标双击"_gbk, x, y); }

void TPro_Graph::FireMouseDown(int x, int y) {
  MouseDown = true;
  FireMouseEvent("鼠标按下"_gbk, x, y);
}

void TPro_Graph::FireMouseMove(int x, int y) {
  if (RunContext().WaitingForInput) return;
  FireMouseEvent("鼠标移动"_gbk, x, y);
}

void TPro_Graph::FireMouseUp(int x, int y) {
  MouseDown = false;
  FireMouseEvent("鼠标弹起"_gbk, x, y);
}

void TPro_Graph::ElementMouseDown(int x, int y) {
  if (!RunContext().ButtonsActive || !Runtime) return;
  Runtime->TargetX = x;
  Runtime->TargetY = y;
  Runtime->PressButtonAt(x, y);
}

void TPro_Graph::FireElementClick(int x, int y) {
  if (!RunContext().ButtonsActive || !Runtime || !Runtime->Page) return;
  // The button released under the point: its handler is the index of its
  // 按钮 head, kept on the element.
  const auto [li, gi] = Runtime->ReleaseButtonAt(x, y);
  TL* layer = Runtime->Page->Layer(li);
  const TG* button = layer != nullptr ? layer->Group(gi) : nullptr;
  if (button == nullptr || button->program_idx < 0) return;
  Runtime->TargetX = x;
  Runtime->TargetY = y;
  RunBlockBody(button->program_idx, PointText(x, y));
}

void TPro_Graph::RunButtonHead(int head, const TGraphLine& line) {
  RunContext().ButtonsActive = true;
  RunContext().BlockEventsActive = true;
  if (!Runtime) return;
  TXK& xk = *Runtime;
  xk.ExpireLayerElements("下一按钮"_gbk);
  xk.ApplyPendingTrackMotion();
  xk.Call("xk_button", line.values);
  if (TG* button = xk.SelectedGroup()) button->program_idx = head;
  graph_statements::TagSelection(xk, line.id, "0", graph_statements::kButtonKind);
}

void TPro_Graph::FireKey(int code) {
  if (!Program || RunContext().WaitingForInput) return;
  static const AnsiString kKey = "按键"_gbk;
  // Every matching key block runs, in program order; the program may not
  // change under the runs, but a run may end the program (a stop request).
  for (int k = 0; k < Program->Count() && !RunContext().StopRequested; ++k) {
    if (StatementKeyword((*Program)[k]) != kKey) continue;
    if (!KeyMatchesName(code, FirstValueOfLine((*Program)[k]))) continue;
    RunBlockBody(k, IntToText(code));
  }
}

void TPro_Graph::CallModule(std::string_view name) {
  if (Trim(name).empty()) return;
  RunBlockBody(FindModule(Trim(name)), {});
}

void TPro_Graph::TimerTick() {
  ScriptTimerOn = false;
  const int head = FindStatement("定时器"_gbk);
  if (head < 0) return;
  ScriptTimerTag = 0;
  RunBlockBody(head, {});
  if (Runtime) {
    Runtime->CaptionFrames = 0;
    Runtime->PlayFrames(1, false, false);
  }
  ++TimerCount;
  if (ScriptTimerTag == 0 && !RunContext().StopRequested) ScriptTimerOn = true;
}

AnsiString TPro_Graph::WaitForKey(std::string_view mode) {
  const AnsiString m = TrimUnquote(mode);
  const bool withMouse = m == "含"_gbk || m == "含鼠标按键"_gbk;
  RunContext().WaitingForInput = true;
  RunContext().InputEvent = kInputNone;
  RunContext().InputKey = 0;
  AnsiString result;
  while (!RunContext().StopRequested) {
    platform::Ui().PumpEvents();
    if (RunContext().InputEvent == kInputKey) {
      const int key = RunContext().InputKey;
      RunContext().InputEvent = kInputNone;
      RunContext().InputKey = 0;
      // Shift, Ctrl and Alt alone do not end the wait.
      if (key != 0 && key != 16 && key != 17 && key != 18) {
        result = IntToText(key);
        break;
      }
    } else if (withMouse && (RunContext().InputEvent == kInputLeftPress || RunContext().InputEvent == kInputRightPress)) {
      break;
    } else if (RunContext().InputEvent != kInputNone) {
      RunContext().InputEvent = kInputNone;
    }
  }
  RunContext().WaitingForInput = false;
  RunContext().InputEvent = kInputNone;
  return result;
}

// --- Statements ----------------------------------------------------------------------------

namespace {

enum class Ev : int {
  kTimerStop,
  kTimerStart,
  kWaitKey,
  kMouseSelect,
  kGetTarget,
  kDrag,
  kTouch,
  kDialog,
  kCountdown,
  kCountdownRun,
  kScoreSetUp,
  kScore,
};

const std::unordered_map<AnsiString, Ev>& EventTable() {
  static const graph_statements::TKeywordRow<Ev> kRows[] = {
      {"定时器停止", Ev::kTimerStop}, {"定时器启动", Ev::kTimerStart},
      {"等待按键", Ev::kWaitKey},    {"鼠标选中", Ev::kMouseSelect},
      {"获取坐标", Ev::kGetTarget},  {"获取目标", Ev::kGetTarget},
      {"拖动素材", Ev::kDrag},       {"素材接触", Ev::kTouch},
      {"对话框", Ev::kDialog},       {"计时器", Ev::kCountdown},
      {"启动计时器", Ev::kCountdownRun}, {"计分器", Ev::kScoreSetUp},
      {"计分", Ev::kScore},
  };
  static const auto table = graph_statements::KeywordMap(kRows);
  return table;
}

// The event point of the run ("x,y"), and "x,y," before the values.
AnsiString WithEventPoint(const TGraphCall& call, std::string_view values) {
  const std::string_view e = call.eventArgs;
  const size_t comma = e.find(',');
  const AnsiString x(comma == std::string_view::npos ? e : e.substr(0, comma));
  const AnsiString y(comma == std::string_view::npos ? std::string_view() : e.substr(comma + 1));
  return x + "," + y + "," + AnsiString(values);
}

}  // namespace

bool RunEventStatement(TPro_Graph& g, TGraphCall& call, const TGraphLine& line,
                       const std::vector<AnsiString>& v) {
  const auto it = EventTable().find(line.keyword);
  if (it == EventTable().end()) return false;
  TXK* xk = g.Runtime;
  const AnsiString values = graph_statements::JoinValues(v);
  switch (it->second) {
    case Ev::kTimerStop:
      if (xk) xk->Prepared = false;
      g.ScriptTimerTag = 1;
      call.timerWasOn = false;
      call.timerStopped = true;
      g.TimerCount = 0;
      break;
    case Ev::kTimerStart:
      if (xk) xk->Prepared = false;
      g.ScriptTimerTag = 0;
      call.timerWasOn = true;
      break;
    case Ev::kWaitKey: {
      g.KeepRunning = true;
      const AnsiString mode = TrimUnquoteEither(ValueAt(v, 0));
      const AnsiString prompt = TrimUnquoteEither(ValueAt(v, 1));
      if (xk && !prompt.empty()) {
        xk->FillColor = 0;
        xk->LabelFontSize = 20;
        xk->AddPromptButton(prompt);
      }
      if (xk) xk->RenderFrame();
      g.HighlightTag = 1;
      g.HighlightStarted = true;
      g.Accumulator = g.WaitForKey(mode);
      break;
    }
    case Ev::kMouseSelect:
      if (xk) g.Accumulator = IntToText(TextToInt(xk->Call("xk_mouse_select", WithEventPoint(call, values)).Value));
      break;
    case Ev::kGetTarget:
      if (xk) xk->Call("xk_cursor", WithEventPoint(call, values));
      break;
    case Ev::kDrag:
      if (xk && g.MouseDown && xk->Page) {
        const size_t comma = call.eventArgs.find(',');
        if (comma != AnsiString::npos)
          xk->Page->MoveSelectedCentersTo(TextToInt(call.eventArgs.substr(0, comma)),
                                          TextToInt(call.eventArgs.substr(comma + 1)));
        g.RunContext().NeedsRedraw = true;
      }
      break;
    case Ev::kTouch: {
      const AnsiString name = TrimUnquote(TPro_Graph::LabelledValue(0, line.args));
      const AnsiString module = TrimUnquote(TPro_Graph::LabelledValue(1, line.args));
      if (!xk) break;
      g.Accumulator = xk->Call("xk_touch", name + ",0.7").Value;
      if (g.Accumulator == "1") g.CallModule(module);
      break;
    }
    case Ev::kDialog: {
      const AnsiString text = g.SubstituteVariables(TrimUnquote(TPro_Graph::CommaItem(0, values)));
      if (xk) g.Accumulator = xk->Call("xk_dialog", "\"" + text + "\"," + TPro_Graph::CommaItem(1, values)).Value;
      break;
    }
    case Ev::kCountdown:
      if (xk) {
        xk->ApplyPendingTrackMotion();
        g.RunContext().RunLanguage = "g";
        xk->Call("xk_timer", values);
      }
      g.KeepRunning = true;
      break;
    case Ev::kCountdownRun:
      g.RunContext().RunLanguage = "g";
      if (xk) xk->Call("xk_timer_run", values);
      g.KeepRunning = true;
      break;
    case Ev::kScoreSetUp:
      if (xk) {
        xk->ApplyPendingTrackMotion();
        xk->Call("xk_score", values);
      }
      break;
    case Ev::kScore:
      if (xk) {
        if (!xk->HasScoreLabel()) {
          xk->ApplyPendingTrackMotion();
          xk->Call("xk_score", {});
        }
        xk->Call("xk_score_v", values);
      }
      break;
  }
  return true;
}

// --- The editor's seam ---------------------------------------------------------------------

namespace {

// The interpreter behind the main window's event hand-off.
class TGraphProgramEvents final : public BlockProgramEvents {
 public:
  explicit TGraphProgramEvents(TPro_Graph& graph) : graph_(graph) {}
  void FireMouseDown(int x, int y) override { graph_.FireMouseDown(x, y); }
  void FireMouseMove(int x, int y) override { graph_.FireMouseMove(x, y); }
  void FireMouseUp(int x, int y) override {
    graph_.FireMouseUp(x, y);
    // A release on the paper is the block language's click.
    graph_.FireClick(x, y);
  }
  void ElementMouseDown(int x, int y) override { graph_.ElementMouseDown(x, y); }
  void FireElementClick(int x, int y) override { graph_.FireElementClick(x, y); }
  void FireKey(int key) override { graph_.FireKey(key); }
  void FireDblClick(int x, int y) override { graph_.FireDblClick(x, y); }

 private:
  TPro_Graph& graph_;
};

}  // namespace

std::unique_ptr<BlockProgramEvents> MakeGraphProgramEvents(TPro_Graph& graph) {
  return std::make_unique<TGraphProgramEvents>(graph);
}

}  // namespace hlxk
