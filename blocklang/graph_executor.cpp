// The executor of the block language: the dispatch loop over the statement
// lines, the block structure (条件, 分支, 循环, 模块, the event blocks), module
// calls and the call stack, the loop guard and the live run's steps.
#include <unordered_map>

#include "blocklang/graph_interpreter.h"
#include "blocklang/graph_keywords.h"
#include "blocklang/statement_line_text.h"
#include "foundation/argument_text.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/ui_services.h"
#include "runtime/runtime_object.h"

namespace hlxk {

using namespace graph_op;

namespace {

// The words are written as UTF-8 and converted to GBK once, on first use, because the program
// lines are looked up as GBK bytes. Several words may share a code, as 运动 and 运动次数 do, so a case
// in the dispatch can stand for more than one spelling.
const std::unordered_map<AnsiString, int>& KeywordTable() {
  static const std::unordered_map<AnsiString, int> table = [] {
    std::unordered_map<AnsiString, int> t;
    const std::pair<const char*, int> rows[] = {
        {"#", kSkip},          {"!", kSkip},           {"条件", kIf},
        {"否则", kElse},       {"endif", kEndIf},      {"分支", kCase},
        {"endcase", kEndCase}, {"循环", kLoop},        {"循环中断", kLoopBreak},
        {"endloop", kEndLoop}, {"模块", kModule},      {"自定义模块", kModule},
        {"鼠标单击", kEventHead}, {"鼠标双击", kEventHead}, {"鼠标按下", kEventHead},
        {"鼠标弹起", kEventHead}, {"鼠标移动", kEventHead}, {"按键", kEventHead},
        {"定时器", kTimerHead}, {"按钮", kButtonHead},  {"endblock", kEndBlock},
        {"调用模块", kCallModule}, {"调用自定义模块", kCallModule}, {"中断", kBreak},
        {"变量初值", kSetVariable}, {"运算-数字", kArithNumber}, {"运算-变量", kArithVariable},
        {"运算-函数", kArithFunction}, {"产生随机数", kRandomNumber},
        {"变量交换", kSwapVariables}, {"变量参数", kVariablesAsArgs},
        {"运算器存值", kAccStore}, {"运算器取值", kAccLoad}, {"延时", kDelay},
        {"毫秒延时", kDelayMs}, {"画布显示", kShowCanvas}, {"调试信息", kDebugInfo},
        {"分页", kNewPage},    {"运动模式", kMotionMode}, {"运动", kRunCount},
        {"运动次数", kRunCount}, {"运动秒数", kRunSeconds}, {"定时运动", kRunSeconds},
        {"素材身份号", kElementValue}, {"素材存值", kElementValue}, {"单次运动", kSingleStep},
        {"看变量值", kShowVariables}, {"看素材值", kShowElements}, {"备注", kNote},
        {"分段", kSegment},    {"重新运行", kRestart},
    };
    for (const auto& [word, code] : rows) t.emplace(platform::Utf8ToGbk(word), code);
    return t;
  }();
  return table;
}

// Texts of the bounds, in the program's own words.
AnsiString LoopGuardQuestion() { return "循环太多，可能是死循环，退出吗？"_gbk; }
AnsiString LoopNestingText() {
  return "循环嵌套太多（最多19层），程序已停止。"_gbk;
}
AnsiString CallDepthText() { return "模块调用嵌套太深，程序已停止。"_gbk; }

}  // namespace

// With a runtime attached, the stop, pause and event flags live in its context, so a stop set
// there is seen here and the other way round; without one, the graph falls back on its own
// ownRun_.
TRunContext& TPro_Graph::RunContext() { return Runtime ? Runtime->RunContext() : ownRun_; }

// Words the table doesn't know give kNone, which the dispatch doesn't treat as an error: it tries
// them as event block heads and then offers them to the statement families.
int GraphKeywordCode(std::string_view keyword) {
  const auto& table = KeywordTable();
  const auto it = table.find(AnsiString(keyword));
  return it == table.end() ? kNone : it->second;
}

bool GraphKeywordIsBlockHead(std::string_view keyword) { return BlockCloserOf(keyword) == "endblock"; }

// --- Lines ----------------------------------------------------------------------------------

const TGraphLine& TPro_Graph::LineAt(int r) {
  if (lines_.size() != static_cast<size_t>(Program->Count()))
    lines_.resize(static_cast<size_t>(Program->Count()));
  TGraphLine& line = lines_[static_cast<size_t>(r)];
  const AnsiString& text = (*Program)[r];
  // An empty text never counts as a hit, because a slot that was never filled has an empty text as
  // well.
  if (line.text == text && !line.text.empty()) return line;
  line = TGraphLine{};
  line.text = text;
  StatementLineParts parts = SplitStatementLine(text);
  line.id = std::move(parts.id);
  line.keyword = std::move(parts.keyword);
  line.args = std::move(parts.params);
  line.values = hlxk::StripArgLabels(line.args, &line.lastLabelled);
  TStringList items;
  SplitCommaQuoted(line.values, items);
  for (const AnsiString& item : items) line.items.push_back(TrimUnquote(item));
  line.op = GraphKeywordCode(line.keyword);
  return line;
}

// The cached items serve unless VariablesAsArgs is on and the line has lastLabelled set; then the
// member StripArgLabels is run again at each execution. That result sits in the shared argValues_,
// which the next such call overwrites, so callers must not hold on to it.
const std::vector<AnsiString>& TPro_Graph::CurrentValues(const TGraphLine& line) {
  if (!VariablesAsArgs || !line.lastLabelled) return line.items;
  const AnsiString values = StripArgLabels(line.args);
  TStringList items;
  SplitCommaQuoted(values, items);
  argValues_.clear();
  for (const AnsiString& item : items) argValues_.push_back(TrimUnquote(item));
  return argValues_;
}

// --- Bounds ---------------------------------------------------------------------------------

void TPro_Graph::StopWithMessage(const AnsiString& text) {
  RunContext().StopRequested = true;
  if (stoppedByBound_) return;
  stoppedByBound_ = true;
  platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk);
}

// False means the user chose to quit. Answering No sets the count back to 0, so the question
// returns after another kLoopGuardStatements statements instead of at the next one.
bool TPro_Graph::LoopGuard() {
  if (++StatementCount <= kLoopGuardStatements) return true;
  const int answer = platform::Ui().ShowMessage(LoopGuardQuestion(), "提示"_gbk, platform::kMsgYesNo);
  if (answer == platform::kIdYes) return false;
  StatementCount = 0;
  return true;
}

// --- Calls ----------------------------------------------------------------------------------

void TPro_Graph::BeginCall(TGraphCall& call, int start, std::string_view eventArgs) {
  call = TGraphCall{};
  call.r = start;
  call.eventArgs = AnsiString(eventArgs);
  call.timerWasOn = ScriptTimerOn;
  call.mainPass = start == 0;
  ScriptTimerOn = false;
  call.finished = start < 0 || !Program;
}

void TPro_Graph::EndCall(TGraphCall& call) {
  call.finished = true;
  if (!call.endedByBlock) NoteCacheMark(call.r);
  ScriptTimerOn = call.timerWasOn;
}

// callDepth_ bounds runs nested on the native stack; 调用模块 inside one run uses CallStack instead
// and has its own bound. Past the return at the depth check, BeginCall and EndCall must stay
// paired, or the timer would remain off.
void TPro_Graph::RunGraphStatements(int start, std::string_view eventArgs) {
  if (start < 0) return;
  if (callDepth_ >= kMaxGraphCallDepth) {
    StopWithMessage(CallDepthText());
    return;
  }
  ++callDepth_;
  TGraphCall call;
  BeginCall(call, start, eventArgs);
  while (ExecuteStatement(call)) {
  }
  EndCall(call);
  --callDepth_;
}

// The call is kept in live_ between slices. A bad start isn't reported here: the first
// AdvanceLiveRun finds the call finished, closes it and returns false.
void TPro_Graph::BeginLiveRun(int start, std::string_view eventArgs) {
  live_.emplace();
  BeginCall(*live_, start, eventArgs);
}

// Runs one slice of the live call and returns true while there is more to run. The slice counts as
// one level of callDepth_, so runs nested in it meet the same bound as elsewhere.
bool TPro_Graph::AdvanceLiveRun() {
  if (!live_) return false;
  ++callDepth_;
  platform::ClockSource& clock = platform::Clock();
  const uint32_t t0 = clock.TickCount();
  bool goesOn = true;
  for (int n = 1;; ++n) {
    if (!ExecuteStatement(*live_)) {
      goesOn = false;
      break;
    }
    // The clock is asked every few statements: reading it costs more than
    // most statements do.
    if ((n & 63) == 0 && clock.TickCount() - t0 >= 100) break;
  }
  --callDepth_;
  if (!goesOn) {
    EndCall(*live_);
    live_.reset();
  }
  return goesOn;
}

// --- One statement ------------------------------------------------------------------------------

bool TPro_Graph::ExecuteStatement(TGraphCall& call) {
  if (call.finished) return false;
  if (!Program || call.r < 0 || call.r >= Program->Count()) return false;
  // The guard comes after the range check, so running off the end of the program isn't counted as
  // a statement.
  if (!LoopGuard() || RunContext().StopRequested) return false;
  // The interface gets a turn every few milliseconds whatever the
  // statements are (an empty loop plays no frame), so the window stays
  // alive and Stop reaches the run.
  if ((StatementCount & 255) == 0) {
    const uint32_t now = platform::Clock().TickCount();
    if (now - lastPump_ >= 20) {
      lastPump_ = now;
      platform::Ui().PumpEvents();
      if (RunContext().StopRequested) return false;
    }
  }
  NoteCacheMark(call.r);
  const TGraphLine& line = LineAt(call.r);
  const std::vector<AnsiString>& v = CurrentValues(line);
  // The editor's 程序暂停: a key is waited for before the statement runs.
  if (RunContext().PauseRequested) {
    WaitForKey({});
    RunContext().PauseRequested = false;
    if (RunContext().StopRequested) return false;
  }
  // A missing argument reads as an empty text. The lambda returns a reference, hence the static
  // empty string, which outlives the call.
  const auto value = [&v](size_t n) -> const AnsiString& {
    static const AnsiString kEmpty;
    return n < v.size() ? v[n] : kEmpty;
  };
  const int count = Program->Count();
  // Jumps to a closer that is missing end the call (the editor keeps
  // openers and closers paired; a damaged program must not run a body it
  // should skip).
  const auto jumpTo = [&](int j) { call.r = j >= 0 ? j : count; };
  static const AnsiString kIfWord = "条件"_gbk;
  static const AnsiString kCaseWord = "分支"_gbk;

  switch (line.op) {
    case kIf:
      // A false condition lands on 否则 if there is one, so its body runs next, otherwise on endif.
      // A true one falls into the body, and meeting 否则 at its end means the other body must be
      // skipped, which is what kElse does.
      if (!EvalGraphCondition(line.values, call.eventArgs)) {
        const int e = FindElse(call.r + 1);
        jumpTo(e >= 0 ? e : FindBlockClose(call.r + 1, "endif", kIfWord));
      }
      break;
    case kElse:
      jumpTo(FindBlockClose(call.r + 1, "endif", kIfWord));
      break;
    case kCase:
      if (TextToInt(value(0)) != BranchValue) jumpTo(FindBlockClose(call.r + 1, "endcase", kCaseWord));
      break;
    case kLoop:
      if (call.loopDepth + 1 >= kLoopSlots) {
        StopWithMessage(LoopNestingText());
        return false;
      }
      // Slot 0 stays unused, since the depth is raised before storing and depth 0 means no loop is
      // open.
      call.loops[static_cast<size_t>(++call.loopDepth)] = TextToInt(value(0));
      MotionPending = false;
      break;
    case kEndLoop:
      if (call.loopDepth > 0) {
        int& counter = call.loops[static_cast<size_t>(call.loopDepth)];
        // The count is tested after the body. With 循环=3 the counter goes 3, 2, 1, 0 and the body
        // runs three times; a count of 0 or less still runs it once. Jumping to the head resumes
        // on the line after it, so the counter isn't loaded again.
        if (--counter > 0) {
          const int head = FindLoopHead(call.r);
          if (head >= 0) call.r = head;
          else --call.loopDepth;
        } else {
          --call.loopDepth;
        }
      }
      PlayOneFrame();
      break;
    case kLoopBreak:
      if (call.loopDepth > 0) {
        // The jump skips endloop itself, so the loop's level has to be closed here.
        jumpTo(FindLoopEnd(call.r + 1));
        --call.loopDepth;
      }
      break;
    case kModule:
      jumpTo(FindEndblock(call.r + 1));
      break;
    case kEventHead:
      // Only the main pass registers the event blocks; every run skips
      // their bodies.
      if (call.mainPass) {
        RunContext().BlockEventsActive = true;
        KeepRunning = true;
      }
      jumpTo(FindEndblock(call.r + 1));
      break;
    case kTimerHead:
      if (Runtime) Runtime->ApplyPendingTrackMotion();
      MotionPending = false;
      if (call.mainPass) {
        ScriptTimerInterval = TextToInt(value(0));
        // ScriptTimerOn is off during the call, so the timer is armed through timerWasOn and
        // starts when EndCall restores it, after the main pass.
        if (!call.timerStopped) call.timerWasOn = true;
        if (Runtime) Runtime->Prepared = false;
        TimerCount = 0;
        ScriptTimerTag = 0;
        KeepRunning = true;
      }
      jumpTo(FindEndblock(call.r + 1));
      break;
    case kButtonHead:
      RunButtonHead(call.r, line);
      KeepRunning = true;
      jumpTo(FindEndblock(call.r + 1));
      break;
    case kEndBlock:
      if (CallStack.Empty()) break;
      {
        const AnsiString mark = CallStack[CallStack.Count() - 1];
        CallStack.Delete(CallStack.Count() - 1);
        // A mark of -1 ends this call after a last frame; other marks are the line number of the
        // calling statement, and execution resumes on the line after it.
        if (mark == "-1") {
          RenderFrame();
          call.endedByBlock = true;
          call.finished = true;
          return false;
        }
        call.r = TextToInt(mark);
      }
      break;
    case kCallModule: {
      int target = FindModule(value(0));
      if (target < 0) target = FindStatement(value(0));
      if (target < 0) break;
      if (CallStack.Count() >= kMaxGraphCallStack) {
        StopWithMessage(CallDepthText());
        return false;
      }
      // The calling line is pushed before the jump. Landing on the module's head and stepping past
      // it matters: executing the head would skip the body.
      CallStack.Add(IntToText(call.r));
      call.r = target;
      break;
    }
    case kBreak:
      MotionPending = false;
      return false;
    case kNone:
      if (GraphKeywordIsBlockHead(line.keyword)) {
        // The touch and element event blocks run on their events.
        KeepRunning = true;
        jumpTo(FindEndblock(call.r + 1));
        break;
      }
      // The families are tried in order and the first that returns true takes the statement; one
      // may also finish the call. A word that none of them takes has no effect and the run goes
      // on.
      for (const TStatementFamily& family : families_)
        if (family(*this, call, line, v)) break;
      if (call.finished) return false;
      break;
    case kSkip:
    case kEndIf:
    case kEndCase:
      break;
    case kDebugInfo:
    case kElementValue:
    case kSingleStep:
    case kShowVariables:
    case kShowElements:
    case kNote:
    case kSegment:
    case kRestart:
      RunRunStatement(line.op, call, line, v);
      break;
    default:
      currentIndex_ = call.r;
      RunRegisterStatement(line.op, v, line.values);
      if (RunContext().StopRequested) return false;
      break;
  }
  // A hand-over run leaves the loop at its first timed statement.
  if (leaveCall_) {
    leaveCall_ = false;
    return false;
  }
  CaptureFrame();
  ++call.r;
  return true;
}

}  // namespace hlxk
