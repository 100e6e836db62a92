// TPro_Graph, the interpreter of the block language.  A block program is a
// list of statement lines (blocklang/statement_line_text.h); the interpreter
// reads each line as keyword, id and positional values (the text after the
// last ":" of each label:value item), keeps ten text variables beside the
// registers 运算器, 分支变量, 定时次数 and 身份号, and walks the lines with
// one executor (RunGraphStatements) that knows the block structure of 条件,
// 分支, 循环 and 模块.
//
// The executor is a step machine: a run is a TGraphCall (statement index,
// loop counters, event arguments) that ExecuteStatement advances by one
// line.  Nested runs (a module called while a wait pumps events, an event
// block) run to their end at once; the editor's live run advances from the
// event loop, one frame's worth of statements per tick (AdvanceLiveRun), so
// the window stays responsive and Stop ends the run within one frame.
//
// Every bound has a message instead of a crash: a 循环 nested beyond the
// loop-counter stack, executor calls nested beyond kMaxGraphCallDepth and a
// module call stack beyond kMaxGraphCallStack stop the run and say so; a
// runaway program is asked about every kLoopGuardStatements statements.
//
// The methods are spread over files by topic:
//   graph_interpreter.cpp   construction, values, variables, look-ups, reset
//   graph_executor.cpp      the dispatch loop, blocks, loops, modules, live runs
//   graph_registers.cpp     register, arithmetic, condition and debug statements
//   graph_conditions.cpp    the page's condition words, selection words
//   graph_materials.cpp     material statements and the name registry
//   graph_events.cpp        event entry points, module calls, timer ticks, key waits
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/run_context.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TXK;

// Statements between two questions of the loop guard.
inline constexpr int kLoopGuardStatements = 300000;
// Slots of the loop-counter stack of one executor call; slot 0 is never
// used, so at most kLoopSlots - 1 loops are open at once.
inline constexpr int kLoopSlots = 20;
// Executor calls nested in one another (modules called from a touch,
// events arriving while a wait pumps messages) at most.
inline constexpr int kMaxGraphCallDepth = 32;
// Return marks on the call stack (module calls not yet returned) at most.
inline constexpr int kMaxGraphCallStack = 1000;

// One statement line as the executor reads it, kept while the line's text
// stays the same.
struct TGraphLine {
  AnsiString text;     // the line it was read from
  AnsiString keyword;  // before "=" (closers: before byte 03)
  AnsiString id;       // between byte 03 and TAB
  AnsiString args;     // the labelled argument text
  AnsiString values;   // StripArgLabels of args, before 变量参数
  std::vector<AnsiString> items;  // the values one by one, trimmed and unquoted
  bool lastLabelled = false;  // the last item has a label
  int op = 0;                 // the executor's code of the keyword
};

// One call of the executor in progress.
struct TGraphCall {
  int r = 0;                 // index of the statement to run next
  AnsiString eventArgs;      // "x,y" of a paper event, a key code, or empty
  std::array<int, kLoopSlots> loops{};
  int loopDepth = 0;
  bool timerWasOn = false;   // the script timer's state at the call's start
  bool finished = false;
  bool endedByBlock = false;  // an endblock popped the end mark "-1"
  bool mainPass = false;      // the run started at the program's first line
  bool timerStopped = false;  // 定时器停止 ran in this call
};

class TPro_Graph {
 public:
  TPro_Graph();
  TPro_Graph(const TPro_Graph&) = delete;
  TPro_Graph& operator=(const TPro_Graph&) = delete;

  // --- Registers and lists -----------------------------------------------------
  AnsiString DebugText;
  bool KeepRunning = false;
  AnsiString Accumulator;  // 运算器
  int OtherEngineVoice = 0;
  int IdNumber = 0;        // 身份号
  int TimerCount = 0;      // 定时次数
  int BranchValue = 0;     // 分支变量
  TStringList VoiceNames;
  TStringList VoiceTable;
  TStringList CallStack;     // return marks: caller indexes, "-1" end marks
  TStringList NameRegistry;  // program name "=" element name
  TStringList* Program = nullptr;  // borrowed: the statement lines being run
  int TimedStatementIndex = -1;
  int PreviewStopIndex = -1;
  int StatementCount = 0;
  bool HighlightOn = false;
  bool MouseDown = false;
  bool MotionPending = false;
  bool VariablesAsArgs = false;
  std::array<AnsiString, 10> Variables;  // 变量1 … 变量10
  TXK* Runtime = nullptr;  // borrowed; without one the runtime calls are skipped
  // The state of the run: the runtime's run context, or without a runtime
  // the interpreter's own.
  TRunContext& RunContext();
  // The script timer (the editor's Timer_pro) as the executor sees it: its
  // enabled state, switched off during a call and given back afterwards,
  // its interval and its Tag (1: a 定时器停止 ended the ticking).
  bool ScriptTimerOn = false;
  int ScriptTimerInterval = 200;
  int ScriptTimerTag = 0;
  // The highlight timer's Tag (0 highlight, 1 key wait, 2 debug text) and
  // whether it was started.
  int HighlightTag = 0;
  bool HighlightStarted = false;

  // --- Values of statement lines ----------------------------------------------
  // The values of all items joined by ","; with 变量参数 pending and a
  // labelled last item, the texts of 变量1 … 变量n instead (n the number of
  // values, at most 10) and the request is used up.
  AnsiString StripArgLabels(std::string_view args);
  static AnsiString LabelledValue(int n, std::string_view args);
  static AnsiString CommaItem(int n, std::string_view text);
  // Every [name] replaced by GetVariable(name); an unclosed "[" drops the rest.
  AnsiString SubstituteVariables(std::string_view text) const;

  // --- Variables ---------------------------------------------------------------
  static int VariableIndex(std::string_view name);
  const AnsiString& GetVariable(std::string_view name) const;
  void SetVariable(std::string_view name, std::string_view value);

  // --- Finding lines -----------------------------------------------------------
  int FindStatementFrom(int i, std::string_view keyword) const;
  int FindStatement(std::string_view keyword) const { return FindStatementFrom(0, keyword); }
  // The first 模块 or 自定义模块 head named so (ASCII case ignored); -1.
  int FindModule(std::string_view name) const;

  // Block searches from line `from` (the line after the opener).
  int FindElse(int from) const;
  int FindBlockClose(int from, std::string_view closer, std::string_view opener) const;
  int FindLoopHead(int endloop) const;
  int FindLoopEnd(int from) const;
  int FindEndblock(int from) const;

  // keyword ":" text on the runtime's trace when tracing is on.
  void Trace(std::string_view keyword, std::string_view text);

  // --- Runs ----------------------------------------------------------------------
  // Registers back to their start values before a run (the editor's reset).
  void ResetRegisters();
  // The runtime prepared for a run (or a new page of it, keepRecording on).
  void ResetRun(bool keepRecording);

  // Runs the program from `start` to its end, 中断, a stop request or the
  // endblock of an event run.  A negative start returns at once.
  void RunGraphStatements(int start, std::string_view eventArgs);

  // The editor's live run: Begin sets it up, each Advance runs statements
  // until the run ends or one frame's time (100 ms on the clock) has passed,
  // and tells whether the run goes on.  Stop requests are met at the next
  // statement.
  void BeginLiveRun(int start, std::string_view eventArgs);
  bool AdvanceLiveRun();
  bool LiveRunActive() const { return live_.has_value(); }

  // One statement of a call; false when the call has ended.
  bool ExecuteStatement(TGraphCall& call);
  // A call set up and ended (the timer's state, the last frame mark).
  void BeginCall(TGraphCall& call, int start, std::string_view eventArgs);
  void EndCall(TGraphCall& call);

  // Statements of other families (materials, motion, speech ...): called
  // for every keyword the executor itself does not know, with the line and
  // its values; a family that takes the keyword returns true.
  using TStatementFamily = std::function<bool(TPro_Graph&, TGraphCall&, const TGraphLine&,
                                              const std::vector<AnsiString>& values)>;
  void AddStatementFamily(TStatementFamily family) { families_.push_back(std::move(family)); }

  // The run was stopped by one of the bounds (the message was shown).
  bool StoppedByBound() const { return stoppedByBound_; }
  // The statement being run ends the executor call after itself (a
  // hand-over run's first timed statement).
  void LeaveCall() { leaveCall_ = true; }

  // --- Voices, speech settings, subtitle style (graph_speech.cpp) --------------
  // VoiceTable ("<display name>=<voice id>") and VoiceNames from the
  // foundation's voice list, when empty.
  void LoadVoiceTable();
  // The voice of a display name: the table's id; "--默认--" empty; any other
  // name the text after "]" (OtherEngineVoice 1, else 0).
  AnsiString ResolveVoice(std::string_view displayName);
  // The voice of a speech statement, with the runtime's speech route and
  // the run's DefaultVoice set from it (nothing for "--默认--").
  AnsiString SelectVoice(std::string_view displayName);
  // 说话 (args: the labelled arguments); a non-empty override replaces the
  // speed or the voice; the clip's path goes to answer.
  void ApplySpeechSettings(std::string_view args, std::string_view speedOverride = {},
                           AnsiString* answer = nullptr, std::string_view voiceOverride = {});
  // 语音解说: speech with timed subtitles.
  void SpeakNarration(std::string_view args, std::string_view speedOverride = {},
                      std::string_view voiceOverride = {});
  // 字幕设置: the caption font, size, place, colour and effect.
  void ApplySubtitleStyle(std::string_view args);
  // 封面 and 设计封面 (graph_cover.cpp): the title's lines (split at ";")
  // centred on the paper in the largest font that fits, in the colour
  // (红色 when empty), named 封面-标签<i>; with the mode 有底 or empty over a
  // see-through white box 封面-透明底.  A blank title lays out nothing.
  void LayoutCover(std::string_view title, std::string_view colour, std::string_view mode);
  // Extra frames of the caption of 字幕 statement r: the seconds of the
  // later 字幕 statements captioned "..", up to the first with another
  // caption; 0 when r itself is captioned "..".
  int ContinuedCaptionFrames(int r);

  // --- Register statements (graph_registers.cpp) --------------------------------
  void ApplyArithmetic(std::string_view name, std::string_view operation, std::string_view value);
  bool EvalGraphCondition(std::string_view values, std::string_view eventArgs);
  void AccumulatorLoad(std::string_view source);
  void AccumulatorStore(std::string_view destination);
  AnsiString VariableReport(std::string_view eventArgs, std::string_view separator) const;

  // --- Selection words and the page's operands (graph_conditions.cpp) -----------
  // 上一个素材, 下一个素材, 第一个素材, 最后一个素材, 随机选择,
  // 随机从图层选择, 身份号: true when an element was selected.
  bool SelectMaterialByWord(std::string_view word);
  static bool IsSelectionWord(std::string_view word);
  int HasSelection() const;

  // --- Name registry (graph_materials.cpp) ----------------------------------------
  // The element name registered for a program name (ASCII case ignored);
  // found false: the name itself.
  AnsiString RegisteredElement(std::string_view name, bool* found = nullptr) const;
  // The registry line keyed by name replaced, or added.
  void Register(std::string_view name, std::string_view element);
  // Selects through the registry: "name,extra" handed to the runtime's
  // select; the runtime's answer.
  AnsiString SelectRegistered(std::string_view nameAndExtra);
  void DeleteByName(std::string_view word);
  void PruneRegistry();
  bool NameIsLive(std::string_view name) const;
  void NameMaterial(std::string_view newName);
  void RenameFamilyEntries(std::string_view elementName, std::string_view newName);

  // --- Events, modules and timers (graph_events.cpp) -----------------------------
  // The main window's paper and key events; each runs the first block of
  // its kind (every matching 按键 block) as an event run.
  void FireClick(int x, int y);
  void FireDblClick(int x, int y);
  void FireMouseDown(int x, int y);
  void ElementMouseDown(int x, int y);
  void FireMouseMove(int x, int y);
  void FireMouseUp(int x, int y);
  void FireElementClick(int x, int y);
  void FireKey(int code);
  // The module of that name as a run of its own (素材接触, a countdown's end).
  void CallModule(std::string_view name);
  // One tick of the script timer: the first 定时器 block's body once, one
  // frame; the timer goes on unless the body stopped it.
  void TimerTick();
  // Waits for a key (the mode 含 or 含鼠标按键: a press on the paper ends
  // it too): the key code in decimal, empty for a press or a stop request.
  AnsiString WaitForKey(std::string_view mode);

 private:
  const TGraphLine& LineAt(int r);
  // The line's values, or under 变量参数 the variables' texts.
  const std::vector<AnsiString>& CurrentValues(const TGraphLine& line);
  // The run ends with a message (a bound was met).
  void StopWithMessage(const AnsiString& text);
  bool LoopGuard();
  // valuesText: the values as one text (quotes kept), for the runtime calls.
  void RunRegisterStatement(int op, const std::vector<AnsiString>& values,
                            const AnsiString& valuesText);
  // What the statements of this family ask of the runtime
  // (graph_runtime_calls.cpp); without a runtime they do nothing.
  void PlayOneFrame();
  void CaptureFrame();
  void RenderFrame();
  void NoteCacheMark(int r);
  void RunRuntimeStatement(int op, const std::vector<AnsiString>& values,
                           const AnsiString& valuesText);
  // Statements about the run (graph_run_statements.cpp): element values,
  // the single step, the views of variables and elements, the debug text,
  // notes, segments and the restart.
  void RunRunStatement(int op, TGraphCall& call, const TGraphLine& line,
                       const std::vector<AnsiString>& values);
  // Operands read from the runtime page: the 运算-变量 words 素材名称 and
  // 素材身份号, the condition words of the page and the selection, the
  // accumulator's page sources; false when the word is none of them.
  bool SelectionOperand(std::string_view word, AnsiString& operand);
  bool RuntimeConditionOperand(std::string_view word, std::string_view eventArgs, AnsiString& left);
  void RuntimeAccumulatorLoad(std::string_view name);
  void AppendRuntimeReport(AnsiString& out, std::string_view eventArgs,
                           std::string_view separator) const;

  // An event run of the block at head: the end mark pushed, the body run.
  void RunBlockBody(int head, std::string_view eventArgs);
  void FireMouseEvent(std::string_view keyword, int x, int y);
  // 按钮: the button made with its head as handler (graph_events.cpp).
  void RunButtonHead(int head, const TGraphLine& line);

  std::vector<TGraphLine> lines_;
  std::vector<AnsiString> argValues_;  // the variables' texts under 变量参数
  std::vector<TStatementFamily> families_;
  std::optional<TGraphCall> live_;
  int callDepth_ = 0;
  int currentIndex_ = 0;  // the statement being run
  bool stoppedByBound_ = false;
  bool leaveCall_ = false;
  uint32_t lastPump_ = 0;  // the clock's tick at the executor's last event pump
  TRunContext ownRun_;
};

class BlockProgramEvents;
// The interpreter as the main window's receiver of paper and key events
// (blocklang/block_program_events.h); a release on the paper is also the
// block language's click.
std::unique_ptr<BlockProgramEvents> MakeGraphProgramEvents(TPro_Graph& graph);

// Codes of the keywords the executor handles itself (0: none of them).
int GraphKeywordCode(std::string_view keyword);
// Heads of blocks that end with endblock: 模块, 自定义模块, the six mouse and
// key events, 定时器 and 按钮.
bool GraphKeywordIsBlockHead(std::string_view keyword);

}  // namespace hlxk
