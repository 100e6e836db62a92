// TPro_c, the interpreter of the C-like children's language.
//
// Before a run the program text becomes a flat list of numbered statement
// lines "<n>=<statement>", one statement per line and every block opened and
// closed by lines of its own (c_program_prepare.cpp); the executor walks
// these lines by index (c_statements.cpp); every value is a text and every
// variable one name=type=value entry of a locals or globals list
// (c_expressions.cpp).  Expressions over whole numbers are compiled once
// into small trees and computed as integers (c_whole_numbers.cpp), with the
// text evaluation's results; each statement keeps where its compiled
// expressions found their variables while the lists stand as they were, and
// a program function called with whole numbers gets them bound at once and
// hands a whole-number result back as the number.  A call's frame is reused
// by a later call.  A function whose variables are all ints runs such a
// call in a frame of number slots instead, its names found once as slot
// indices (c_slot_calls.cpp), and goes on in the text executor from the
// statement whose values leave the whole numbers.
// An array read and written element by element keeps its elements apart
// from its entry meanwhile, each found in one step; it is written back into
// the entry's TAB-joined text whenever the array is used whole and whenever
// the run hands control back (SettleArrays).
// Calls go through one dispatcher (c_builtins.cpp) to the built-ins, the
// runtime and the program's own functions; events, input waits, messages
// (c_events.cpp) and packing a program's files (c_file_collection.cpp)
// complete it.
//
// Where the teaching language's own rules would give a child a result that
// C does not give, the interpreter gives C's: operators have C's precedence,
// any non-zero value is true, a value stored into an int variable or array
// element is cut to an integer, a division by zero stops the program, a
// character constant is its code, an array parameter stands for the
// caller's array, a variable declared inside a block is the block's, a call
// of a function the program does not have stops the run.  A construct the language does not have (pointers, a
// #define with parameters) stops the run with a message naming its line.
//
// Everything runs on the user-interface thread.  The main function runs as a
// step machine (StartMain / StepMain): each step runs one statement, so the
// editor can advance a run from its event loop; RunMain runs it whole (the
// tests, the benchmark and the fuzzer drive the language that way).  A stop
// request ends a run at its next statement.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/gbk.h"
#include "platform/string_list.h"
#include "textlang/loop_guard.h"
#include "textlang/script_runtime.h"
#include "textlang/text_program_events.h"

namespace hlxk {

struct CWholeExpr;    // an expression over whole numbers (c_whole_numbers.cpp)
struct CWholeAssign;  // a statement storing one

// The window that steps a debugged program (the debugger window installs
// itself; the default lets the program run on).
class CDebugStepper {
 public:
  virtual ~CDebugStepper() = default;
  // Loads the statements of a freshly prepared program.
  virtual void LoadStatements(const TStringList& /*lines*/) {}
  // Shows the state before the next statement; returns 1 (stop debugging
  // and run on), 2 (next statement) or 3 (stop the function).
  virtual int ShowState(int /*nextIndex*/, int /*level*/, const AnsiString& /*memoText*/) {
    return 2;
  }
};
CDebugStepper& DebugStepper();
// The caller keeps it alive; nullptr restores the default.
void SetDebugStepper(CDebugStepper* stepper);

// The memo text of the debugger window: the include map, the globals and
// the locals each under its heading when not empty, then the level and the
// loop text.
AnsiString DebugMemoText(const TStringList& includeMap, const TStringList& globals,
                         const TStringList& locals, int level, const AnsiString& loopText);

// Statement kinds of ClassifyCStatement.
enum CStatementKind : int {
  kCOther = 0, kCDeclare = 1, kCAssign = 2, kCCall = 3, kCReturnValue = 4, kCIf = 5,
  kCElseIf = 6, kCElse = 7, kCFor = 8, kCDo = 9, kCWhile = 10, kCDoWhile = 11, kCIncrement = 12,
  kCDecrement = 13, kCAddTo = 14, kCSubtractFrom = 15, kCSwitch = 16, kCBreak = 17,
  kCContinue = 18, kCReturn = 19, kCConst = 20, kCExit = 21, kCMultiplyBy = 22, kCDivideBy = 23,
  kCRemainderBy = 24, kCStruct = 25, kCHash = 26, kCLong = 27, kCShort = 28, kCUnsigned = 29,
  kCVoid = 30, kCOpen = 100, kCClose = 101,
};

// The limits that keep a run bounded.
inline constexpr int kCMaxMessages = 100;             // message lines before a call ends
inline constexpr int kCMaxLevel = 30;                 // block levels of one call
inline constexpr int kCMaxCallDepth = 200;            // nested program function calls

class TPro_c : public TextProgramEvents {
 public:
  TPro_c();
  ~TPro_c() override;

  // --- Lent by the editor ----------------------------------------------------
  TStringList* Lines = nullptr;      // the statement list
  TStringList* Messages = nullptr;   // the message box lines
  ScriptRuntime* Runtime = nullptr;  // nullptr: TextRuntime()
  AnsiString ProgramFile;            // empty while unsaved
  bool Debugging = false;            // the debugger window steps the run

  // --- Preparation -----------------------------------------------------------
  // Clears and fills the statement list from the program text (includes
  // merged, comments removed, one statement per line, one-statement bodies
  // braced); rebuilds the include map.
  void SplitCSource(const AnsiString& text, TStringList& lines);
  // The global list from the statement lines outside function bodies.
  void PrepareGlobals();
  int FindFunction(std::string_view name) const;
  int FindBlockStart(int index) const;
  int FindBlockEnd(int index) const;
  // The file section of a merged line: file name (empty for the main
  // program) and the section's start line.
  std::pair<AnsiString, int> FileOfLine(int line) const;
  int Declare(const AnsiString& type, const AnsiString& declarators, TStringList& vars);
  int DeclareConst(const AnsiString& type, const AnsiString& declarators, TStringList& vars);
  int DeclareStruct(int index, TStringList& vars);
  void DeclareGlobal(const AnsiString& statement);
  static AnsiString ConvertByType(const AnsiString& type, const AnsiString& value);

  // --- Execution -------------------------------------------------------------
  static int ClassifyCStatement(const AnsiString& statement);
  // Runs the function whose head line is at the index with the parameter
  // declaration and the evaluated, comma-joined arguments; its return value.
  AnsiString RunCFunction(int head, const AnsiString& params, const AnsiString& args,
                          const AnsiString& rawArgs = {}, TStringList* callerLocals = nullptr);
  // An array parameter (a[], *a) is bound to the variable its raw argument
  // names in the caller's list, as C passes an array.
  bool BindParameters(const AnsiString& params, const AnsiString& args, TStringList& locals,
                      const AnsiString& rawArgs = {}, TStringList* callerLocals = nullptr);

  // Resets, prepares the text, finds main ("无主函数main()" when missing) and
  // runs it to its end.  False when nothing ran.
  bool RunMain(const AnsiString& text);
  // The same as a step machine: StartMain prepares and enters main (false
  // when nothing runs); StepMain runs up to `statements` statements (nested
  // calls whole) and returns false once main has finished.
  bool StartMain(const AnsiString& text);
  bool StepMain(int statements);
  // The run keeps going after main: events, a timer, a countdown or buttons.
  bool KeepRunning() const { return keepRunning_; }
  // The editor's stop: the run ends, events and buttons are off.
  void FinishRun();

  // --- Values ----------------------------------------------------------------
  // Expressions over whole numbers run in their compiled form; off, every
  // expression is evaluated as text (the two give the same results, which
  // the tests compare).
  bool WholeNumbersCompiled = true;
  AnsiString EvalExpression(const AnsiString& text, TStringList* locals, bool textMode);
  AnsiString EvalNumeric(const AnsiString& text, TStringList* locals) {
    return EvalExpression(text, locals, false);
  }
  static int ClassifyValue(const AnsiString& text);
  // The value text of a built-in constant (PI, KEY_ESC ...), empty for
  // any other name.
  static AnsiString BuiltinConstant(const AnsiString& name);
  AnsiString EvalArguments(const AnsiString& function, const AnsiString& args, TStringList* locals);
  AnsiString ValueOfName(const AnsiString& name, TStringList* locals);
  AnsiString EvalArithmetic(const AnsiString& text, TStringList* locals);
  AnsiString EvalText(const AnsiString& text, TStringList* locals);
  bool EvalCondition(const AnsiString& text, TStringList* locals);
  // The values of a condition and of a relation: "1" or "0" for a relation or logic, the
  // number of a bit operation.
  AnsiString EvalConditionValue(const AnsiString& text, TStringList* locals);
  AnsiString EvalRelationValue(const AnsiString& text, TStringList* locals);
  bool AssignValue(const AnsiString& ref, const AnsiString& value, TStringList* locals);
  bool StoreVariable(const AnsiString& name, const AnsiString& value, TStringList* locals);
  // The entry (locals first, then globals) of that exact name, or nullptr;
  // an array kept as elements is written back into its entry text first.
  AnsiString* FindEntry(const AnsiString& name, TStringList* locals);
  // Every array of the globals (and of the locals, when given) kept as
  // elements written back into its entry text, so that the lists read as
  // name=type=value entries with TAB-joined "key=value" arrays.
  void SettleArrays(TStringList* locals = nullptr);
  AnsiString FillBracketNames(const AnsiString& text, TStringList* locals);
  // The expression with its x++, x--, ++x and --x done and replaced by
  // their values.
  AnsiString ApplyIncrements(const AnsiString& text, TStringList* locals);
  // Of a top-level a ? b : c, the branch its condition picks; false for
  // a text without one.
  bool ChooseTernary(const AnsiString& text, TStringList* locals, AnsiString& branch);

  // --- Calls -----------------------------------------------------------------
  // Resolves and runs one call name(arguments).
  AnsiString CallCBuiltin(const AnsiString& name, const AnsiString& args, TStringList* locals);

  // --- Events, input and messages ---------------------------------------------
  void FireMouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void FireMouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void FireMouseMove(TShiftState shift, int x, int y) override;
  void FireKey(TShiftState shift, int key) override;
  void FireClick(int x, int y) override;
  void FireDblClick(int x, int y) override;
  void ElementMouseDown(int x, int y) override;
  void ElementMouseUp(int x, int y) override;
  // The program timer's tick: runs the timer function; false when the
  // timer is to stay off.
  bool TimerTick();
  void CallByName(const AnsiString& name);
  void ClearEventHandlers();
  void ResetRuntime();
  void AddMessage(const AnsiString& text);
  AnsiString WaitKey(const AnsiString& arg);
  AnsiString GetKey();
  AnsiString KeyOrMouse();
  AnsiString GetMouse();

  // --- State a run shares (read by the tests and the editor) -------------------
  TStringList Globals;
  TStringList IncludeMap;
  AnsiString CurrentLine;
  AnsiString CurrentFunction;
  int CurrentStatement = 0;
  TLoopGuard LoopGuard;  // counts the run's statements, asks about endless loops
  AnsiString TimerFunction;
  int TimerInterval = 0;
  bool TimerEnabled = false;
  bool TimerStopTag = true;
  bool MouseButtonDown = false;
  // Handler names: mouse down, move, up, key, click, double click.
  AnsiString OnMouseDown, OnMouseMove, OnMouseUp, OnKey, OnClick, OnDblClick;
  // Set once a run is to end (stop request, loop guard, a stopping error).
  bool RunStopped = false;

 private:
  // A whole number handed over as the number, not as its text.
  struct WholeValue {
    bool given = false;
    long long value = 0;
  };
  // Where the names of one compiled expression were found, by node: kept
  // while the lists stand as they stood then (no call began or ended, no
  // variable was added), so that a loop finds its variables once.
  struct ElementStore;
  // A name's entry as found, with what its name and type (which never
  // change) tell: where the value starts, whether the type is int, a real
  // or char, and the elements of an array once taken apart.
  struct Slot {
    AnsiString* entry = nullptr;
    ElementStore* store = nullptr;
    size_t valueAt = 0;
    bool typeInt = false, baseReal = false, baseChar = false;
    unsigned long long stamp = 0;  // the slots' stamp when it was found
  };
  struct WholeSlots {
    std::vector<Slot> entries;
    unsigned long long epoch = 0;
    unsigned long long stamp = 0;  // new whenever the lists may have changed
    const TStringList* locals = nullptr;
    const AnsiString* localsData = nullptr;
    const AnsiString* globalsData = nullptr;
    size_t localsCount = 0, globalsCount = 0;
  };
  // A statement line as the executor reads it.
  struct Prepared {
    AnsiString number;     // the line number as text
    AnsiString statement;  // the text after "="
    int kind = 0;          // ClassifyCStatement
    // The whole-number forms of the statement, compiled with it: of an
    // assignment (=, op=, ++, --), of an if's or a loop's condition.
    std::shared_ptr<const CWholeAssign> assign;
    std::shared_ptr<const CWholeExpr> condition;
    AnsiString returned;  // a return's expression
    std::shared_ptr<const CWholeExpr> value;  // of a return's expression or a call
    // Where their names were found (of the assignment's target and value).
    mutable WholeSlots targetSlots, valueSlots, conditionSlots;
  };
  // A for loop's test and its step statements.
  struct ForLoop {
    AnsiString condition;  // blank: always true
    bool blankCondition = true;
    std::shared_ptr<const CWholeExpr> test;  // the condition's whole-number form
    mutable WholeSlots testSlots;
    std::vector<Prepared> steps;
  };
  // The loop or switch of one block level.  A level never entered shows
  // head 0; a finished loop is cleared to head -1.
  struct Level {
    int kind = 0;  // 0 none, 1 for, 2 do, 3 while, 4 switch
    int head = 0;
    std::shared_ptr<const ForLoop> loop;  // of a for loop
    void Clear() { *this = Level{0, -1, nullptr}; }
  };
  // One parameter of a function head: an array's name, or a value's name
  // and the type it is stored with.
  struct ParamDecl {
    bool array = false;
    AnsiString name, stored;
    bool structured = false;   // a struct or union, bound as it is given
    bool unknownType = false;  // reported at each call
  };
  struct Frame;
  friend struct Frame;
  void CompileStatement(Prepared& p);
  // The statement lines as the executor reads them, made once for a
  // statement list (and again when the list changed under the run).
  const Prepared& PreparedAt(int index) {
    if (preparedFor_ != Lines || preparedCount_ != Lines->Count()) PrepareLines();
    return prepared_[static_cast<size_t>(index)];
  }
  void PrepareLines();
  int preparedCount_ = -1;

  ScriptRuntime& Rt() { return Runtime ? *Runtime : TextRuntime(); }
  const TStringList& L() const { return *Lines; }
  AnsiString StatementAt(int index) const;
  int LineNumberAt(int index) const;

  // Preparation pieces.
  TStringList CollectIncludeLines(const AnsiString& text);
  AnsiString ReadIncludeFile(const AnsiString& line);
  void WrapSingleStatements(TStringList& lines);
  // The text with its "#define NAME text" names replaced.
  AnsiString ReplaceDefines(const AnsiString& text);
  // A construct the language does not support: its message, and the run
  // does not start (or stops).
  void Unsupported(const AnsiString& message);

  // Execution pieces.
  // A frame for the function whose body spans the lines, taken from the
  // frames of calls that have ended when there is one; RecycleFrame gives
  // a call's frame back as the call ends.
  std::unique_ptr<Frame> NewFrame(int head, int end);
  void RecycleFrame(std::unique_ptr<Frame> f);
  std::vector<std::unique_ptr<Frame>> framePool_;
  // Runs the frame's call to its end; its result (a whole number in
  // `whole` when given and the call returned one).
  // `begun`: the first statement is counted already.
  AnsiString RunFrame(std::unique_ptr<Frame> f, WholeValue* whole = nullptr, bool begun = false);
  // A program function called with whole numbers only, each parameter a
  // plain value: the call made as CallProgramFunction makes it, with the
  // numbers bound at once.  False, with nothing done, for any other call.
  bool CallWholeFunction(const AnsiString& name, const long long* values, size_t count,
                         AnsiString& result, WholeValue& whole);
  struct SlotProgram;
  struct WholeFunction {
    int head = -1, end = -1;
    std::shared_ptr<const std::vector<ParamDecl>> decls;
    bool plain = false;  // every parameter a value of a known type
    // The function as it runs in number slots, when it can (null: it
    // cannot).
    std::shared_ptr<const SlotProgram> slots;
  };
  // The same for the function found, with its count of parameters.
  void CallWholeFunction(const WholeFunction& fn, const AnsiString& name, const long long* values,
                         size_t count, AnsiString& result, WholeValue& whole);
  // Calls in number slots (c_slot_calls.cpp).  An expression with the slot
  // of each of its names.
  struct SlotExpr;
  // The slots of the form's names among the variables declared so far;
  // false when the form is none or reads anything else.
  static bool SlotsOfNames(SlotExpr& e, const std::vector<AnsiString>& names);
  // The function as it runs in slots, or null when it cannot.
  std::shared_ptr<const SlotProgram> MakeSlotProgram(int head, int end,
                                                     const std::vector<ParamDecl>& decls);
  // A call of it with the argument numbers; its result as a call's.
  void RunSlotCall(const SlotProgram& p, const long long* values, size_t count, AnsiString& result,
                   WholeValue& whole);
  // A return's expression with calls: kDone with the result (the number
  // in `whole`), kNotBegun with nothing done, or kCallsMade with the text
  // left to evaluate in `result`.
  enum class SlotAnswer { kDone, kNotBegun, kCallsMade };
  SlotAnswer SlotReturnWithCalls(const SlotProgram& p, int index, size_t base, AnsiString& result,
                                 WholeValue& whole);
  std::vector<long long> slotValues_;  // the slots of the calls running, innermost last
  // A slot call going on in the text executor from the statement at the
  // index (counted already): its first `declared` slots as int locals, its
  // block level, if flags and the while line each level runs (-1: none);
  // the call's result.
  AnsiString ContinueSlotCall(int head, int end, const std::vector<AnsiString>& names,
                              const long long* slots, size_t declared, int index, int level,
                              int deepest, const bool* ifFlags, const int* loops, WholeValue& whole);
  // The slots as name=int=value entries.
  static void SlotLocals(const std::vector<AnsiString>& names, const long long* slots, size_t declared,
                         TStringList& locals);
  // Before a statement: counted, the interface given its turn; false when
  // the run is to stop.
  bool BeginStatement(ScriptRuntime& rt);
  // Found once per statement list (null for a name that is no program
  // function yet known to be no built-in).
  const WholeFunction* WholeFunctionNamed(const AnsiString& name);
  std::unordered_map<AnsiString, WholeFunction> wholeFunctions_;
  const TStringList* wholeFunctionsFor_ = nullptr;
  int wholeFunctionsCount_ = 0;
  // The declarations of a parameter text, read once for the text.
  static std::shared_ptr<const std::vector<ParamDecl>> ParamDecls(const AnsiString& params);
  std::unique_ptr<Frame> EnterFunction(int head, const AnsiString& params, const AnsiString& args,
                                       const AnsiString& rawArgs = {},
                                       TStringList* callerLocals = nullptr);
  // The declared sizes of an array of the list (empty when not declared
  // with them).
  std::vector<int> DeclaredSizes(const TStringList* list, const AnsiString& name) const;
  AnsiString SizeOf(const AnsiString& args, TStringList* locals);
  // The list and name an array parameter of the list stands for.
  struct ArrayRef {
    AnsiString name;
    TStringList* list = nullptr;
    AnsiString target;
  };
  struct ArraySizes {
    AnsiString name;
    std::vector<int> sizes;
    bool inBlock = false;  // dropped with its block; shadows an outer one
  };
  // Kept for the lists of the calls running; a call's are dropped with it.
  std::unordered_map<const TStringList*, std::vector<ArrayRef>> refs_;
  std::unordered_map<const TStringList*, std::vector<ArraySizes>> arraySizes_;
  std::vector<int> declaredSizes_;  // of the array being declared
  AnsiString callArgsText_;         // the raw arguments of the call being made
  TStringList* callLocals_ = nullptr;
  bool Step(Frame& f);
  // The line, when given, holds the statement's compiled forms.
  void Execute(Frame& f, int kind, const AnsiString& s, const Prepared* line = nullptr);
  AnsiString ParseForHead(int index, Frame& f);
  bool ForStepAndTest(Frame& f, Level& lv, bool withStep);
  // The condition of an if or a loop line: its compiled form when it holds,
  // else the text in its parentheses.
  bool Condition(const Prepared* line, const AnsiString& s, TStringList* locals);
  void RunSwitch(Frame& f, const AnsiString& s);
  void SkipBody(Frame& f, const char* errorText);
  int DebugStep(Frame& f);
  void StopWith(const AnsiString& message);
  // The run's keep-running, button, capture and timer switches off.
  void SwitchOffRun();
  void PumpNow();
  AnsiString Input(const char* name);

  // Values pieces.
  // An array's elements, kept apart from its entry while the run reads and
  // writes them one by one: in the order they were first given, each found
  // by its key ("3", or "1-2" for a table) in one step.  The entry's value
  // then holds kArrayMark and the store's number instead of the text.
  struct ElementStore {
    std::vector<std::pair<AnsiString, AnsiString>> items;
    std::unordered_map<AnsiString, size_t> at;
    std::vector<int> lengths;  // the highest index plus one, per position
    bool openEnd = false;      // the text's last item had no TAB after it
    // Of a key written as a whole number 0, 1, 2 ...: its item's place
    // plus one (0: none), found without the key's text.
    std::vector<int> plain;
    // The item of the key written as the number, or nullptr.
    AnsiString* Plain(long long index);
    // False when the key is there already.
    bool Add(const AnsiString& key, const AnsiString& value);
    // What ScriptArrayLength gives for the array's text.
    int Length(int position) const;
  };
  static constexpr char kArrayMark = '\x01';
  // The entry as FindEntry finds it, its array left as elements.
  AnsiString* LocateEntry(const AnsiString& name, TStringList* locals);
  // The elements of the array entry, taken out of its text on first use;
  // nullptr for a value that is not a plain array text (a quoted text, a
  // structure's members).
  ElementStore* ElementsOf(AnsiString& entry);
  // The entry's array text written back and its store dropped.
  void SettleEntry(AnsiString& entry);
  // The stores of the list's arrays dropped with the list (a call's
  // locals as the call ends).
  void DropStores(const TStringList& list);
  std::unordered_map<int, ElementStore> elementStores_;
  int nextStore_ = 0;
  // Expressions over whole numbers, compiled once per text: each answer
  // is what the text evaluation gives, or false (nothing changed, nothing
  // reported) where the compiled form does not hold, and the caller
  // evaluates the text.
  static std::shared_ptr<const CWholeExpr> CompiledWhole(const AnsiString& text);
  // Whether the form is one (its text an expression over whole numbers).
  static bool HoldsWhole(const CWholeExpr* form);
  bool EvalWhole(const CWholeExpr* x, TStringList* locals, long long& out,
                 WholeSlots* slots = nullptr);
  // The entry of the name at the node of the expression the slots are
  // of (without slots: LocateEntry).
  // Null when the name is no variable; `scratch` holds it without slots.
  Slot* SlotOf(WholeSlots* slots, const CWholeExpr& x, int node, TStringList* locals, Slot& scratch);
  void FillSlot(Slot& slot, const AnsiString& name, TStringList* locals);
  // The elements of the slot's array (see ElementsOf).
  ElementStore* SlotElements(Slot& slot);
  // Changes whenever a call begins or ends or the globals are made anew.
  unsigned long long listsEpoch_ = 1;
  unsigned long long slotStamps_ = 0;
  // The same for an expression that may call functions (their arguments
  // and results whole numbers or not): kWhole with the value, kText once
  // calls were made and the rest is the text's to evaluate (the calls'
  // results standing in their places; empty when the run stopped), kNone
  // when nothing was done.
  enum class WholeAnswer { kNone, kWhole, kText };
  // The form, when given, is the text's compiled one.
  WholeAnswer EvalWholeWithCalls(const AnsiString& text, const CWholeExpr* form, TStringList* locals,
                                 long long& out, AnsiString& rest, WholeSlots* slots = nullptr);
  // EvalExpression with the text's compiled form at hand (null: found by
  // the text).
  // Where `whole` is given, a whole number the compiled form gives is
  // handed over as the number (the text then empty).
  AnsiString EvalExpressionWith(const AnsiString& text, const CWholeExpr* form, TStringList* locals,
                                bool textMode, WholeSlots* slots = nullptr,
                                WholeValue* whole = nullptr);
  // The form's text with each call's result text in the call's place, as
  // the text evaluation reads on once the calls are made.
  static AnsiString TextWithCallResults(const CWholeExpr& x, const AnsiString* results);
  // The part of EvalExpressionWith after the compiled form: the source is
  // the text itself or what the compiled form's calls left of it.
  AnsiString EvalSourceText(const AnsiString& text, const AnsiString& source, TStringList* locals,
                            bool textMode);
  const long long* wholeCallValues_ = nullptr;  // the calls' results meanwhile
  bool EvalWholeNode(const CWholeExpr& x, int at, TStringList* locals, long long& out,
                     WholeSlots* slots);
  // The value of an integer-typed variable holding a whole number.
  static bool WholeEntryValue(const Slot* slot, long long& out);
  // The element key ("3", "1-2") of an element node.
  bool WholeElementKey(const CWholeExpr& x, int node, TStringList* locals, AnsiString& key,
                       WholeSlots* slots);
  // The whole-number form of a statement of the kind that stores into an
  // int variable or element: =, op=, ++ and --; null for any other.
  static std::shared_ptr<const CWholeAssign> CompiledAssignment(const AnsiString& statement,
                                                               int kind);
  bool AssignWhole(const CWholeAssign* a, TStringList* locals, WholeSlots* targetSlots = nullptr,
                   WholeSlots* valueSlots = nullptr);
  AnsiString Reduce(std::vector<AnsiString>& tokens, bool textMode, bool condition,
                    TStringList* locals);
  AnsiString NumberText(double v) const;
  bool Compare(const AnsiString& op, const AnsiString& left, const AnsiString& right);
  bool Truth(const AnsiString& value) const;

  // Calls pieces.
  AnsiString CallProgramFunction(const AnsiString& name, const AnsiString& args);
  AnsiString CallInputOrEvent(const AnsiString& name, const AnsiString& args, bool& handled,
                              TStringList* locals);
  void InitArray(const AnsiString& args);
  void RunHandler(const AnsiString& name, const AnsiString& params, const AnsiString& args);

  // Where the declaration being made inside a block puts its variables:
  // the call's locals, the block's count of them so far and the call's
  // count of block variables (none: not inside a block).
  struct BlockDeclarations {
    TStringList* locals = nullptr;
    int own = 0;
    int* count = nullptr;
  };
  BlockDeclarations blockDeclarations_;
  // The entry a declaration into the list finds already there (inside a
  // block: among the block's own), or nullptr.
  AnsiString* DeclaredEntry(TStringList& vars, const AnsiString& name);
  void AddDeclared(TStringList& vars, AnsiString entry);
  // The variables of the blocks deeper than the level dropped, as the
  // blocks are left.
  void LeaveBlocks(Frame& f, int level);
  AnsiString declaredName_, declaredType_;
  TStringList* declaringList_ = nullptr;  // where a brace initialiser stores
  bool initConsumed_ = false;
  bool constDeclaration_ = false;
  bool unsupported_ = false;  // the prepared program holds an unsupported construct
  bool keepRunning_ = false;
  int callDepth_ = 0;
  int evalDepth_ = 0;
  uint32_t lastPump_ = 0;
  AnsiString currentIncludePath_;
  std::unique_ptr<Frame> main_;
  std::vector<Prepared> prepared_;
  // Block ends and function heads found once per statement list.
  static constexpr int kUnknownLine = -2;
  void CheckLineCaches() const;
  int SearchFunction(std::string_view name) const;
  mutable const TStringList* cacheFor_ = nullptr;
  mutable int cacheCount_ = 0;
  mutable std::vector<int> blockEnds_;
  mutable std::unordered_map<AnsiString, int> functions_;
  mutable std::unordered_map<int, AnsiString> params_;  // by function head
  // The parameter declaration of the function whose head line is at the
  // index, found once for the statement list.
  const AnsiString& ParamsAt(int head) const;
  // Names that no built-in takes, met in calls.
  std::unordered_set<AnsiString> programFunctionNames_;
  const TStringList* preparedFor_ = nullptr;
  TStringList ownLines_, ownMessages_;
};

}  // namespace hlxk
