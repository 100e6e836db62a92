// The executor and evaluator of the Python-like language (used by TPro_p):
// statements of the syntax tree run one after another on the interface
// thread with Python's semantics; values are PyValue; a failing operation
// raises a PyRaise that a try statement can catch, and an uncaught one ends
// the run with its message line.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/gbk.h"
#include "platform/string_list.h"
#include "textlang/loop_guard.h"
#include "textlang/py_object.h"
#include "textlang/py_syntax.h"
#include "textlang/script_runtime.h"

namespace hlxk {

class TPro_p;

// A raised run-time error: its Python class name and the message shown.
struct PyRaise {
  AnsiString type;
  AnsiString text;
  int index = -1;  // the statement line it was raised at (-1: the current one)
};
// The run ends (stop request, the loop guard's "yes", exit()).
struct PyStopRun {};

// A variable's place: its value, and whether it has one.
struct PyCell {
  PyValue value;
  bool bound = false;
};

// The slots of calls that run one inside another, in blocks that stay: a
// call takes its slots at the top and gives them back, without values, when
// it ends, so a call asks for no memory.
class PyCellStack {
 public:
  static constexpr size_t kBlock = 2048;
  // Where the top was before a take.
  struct Mark {
    PyCell* top = nullptr;
    size_t block = 0;
  };
  // n cells without values at the top; nullptr when n is more than a block
  // holds (the scope then has its own).
  HLXK_PY_LOCAL PyCell* Take(size_t n, Mark& before) {
    before = {top_, block_};
    if (n <= static_cast<size_t>(end_ - top_)) {
      PyCell* cells = top_;
      top_ += n;
      return cells;
    }
    return TakeInNextBlock(n);
  }
  // The cells of the last take back, their values dropped; the top as it was.
  HLXK_PY_LOCAL void Give(PyCell* cells, size_t n, Mark before) {
    for (size_t k = 0; k < n; ++k) {
      if (!cells[k].value.IsPlain()) cells[k].value = PyValue{};
      cells[k].bound = false;
    }
    top_ = before.top;
    if (before.block != block_) {
      block_ = before.block;
      end_ = block_ ? blocks_[block_ - 1].get() + kBlock : nullptr;
    }
  }

 private:
  PyCell* TakeInNextBlock(size_t n);
  std::vector<std::unique_ptr<PyCell[]>> blocks_;
  // The top and the end of the block in use (blocks_[block_ - 1]; none yet
  // while block_ is 0).
  PyCell* top_ = nullptr;
  PyCell* end_ = nullptr;
  size_t block_ = 0;
};

// Variables: those the program names where it was read have a slot each
// (the layout worked out when it was loaded, reached by number); any other
// is kept by name.
class PyScope {
 public:
  PyScope() = default;
  explicit PyScope(const PySlotLayout* layout) { SetLayout(layout); }
  // A call's scope: its slots lent by the stack while the call runs.
  HLXK_PY_LOCAL PyScope(const PySlotLayout* layout, PyCellStack& stack) : layout_(layout) {
    const size_t n = layout ? layout->names.size() : 0;
    if (!n) return;
    cells_ = stack.Take(n, mark_);
    if (cells_) {
      stack_ = &stack;
    } else {
      owned_ = std::make_unique<PyCell[]>(n);
      cells_ = owned_.get();
    }
    count_ = n;
  }
  // A scope moved from one with lent slots takes their values into its own
  // (o keeps the slots, to give them back when it ends).  Only scopes with
  // slots of their own are assigned to: lent slots go back in the order
  // they were taken.
  PyScope(PyScope&& o) noexcept;
  PyScope& operator=(PyScope&& o) noexcept;
  HLXK_PY_LOCAL ~PyScope() {
    if (stack_) stack_->Give(cells_, count_, mark_);
  }
  // Gives the scope its slots; variables already kept by name move into them.
  void SetLayout(const PySlotLayout* layout);

  PyValue* Find(const AnsiString& name) {
    if (layout_)
      if (const int slot = layout_->Find(name); slot >= 0) return Slot(slot);
    return FindExtra(name);
  }
  const PyValue* Find(const AnsiString& name) const { return const_cast<PyScope*>(this)->Find(name); }
  void Set(const AnsiString& name, PyValue v) {
    if (layout_)
      if (const int slot = layout_->Find(name); slot >= 0) return SetSlot(slot, std::move(v));
    if (!extras_) extras_ = std::make_unique<Extras>();
    auto [it, added] = extras_->vars.try_emplace(name);
    if (added) extras_->order.push_back(name);
    it->second = std::move(v);
  }
  bool HasSlot(int slot) const { return static_cast<size_t>(slot) < count_; }
  // A slot's variable; nullptr while it has no value (or the scope has no
  // such slot).
  HLXK_PY_LOCAL PyValue* Slot(int slot) {
    if (!HasSlot(slot)) return nullptr;
    PyCell& c = cells_[static_cast<size_t>(slot)];
    return c.bound ? &c.value : nullptr;
  }
  HLXK_PY_LOCAL void SetSlot(int slot, PyValue v) {
    PyCell& c = cells_[static_cast<size_t>(slot)];
    c.value = std::move(v);
    c.bound = true;
  }
  HLXK_PY_LOCAL void SetSlotInt(int slot, int64_t v) {
    PyCell& c = cells_[static_cast<size_t>(slot)];
    c.value.SetInt(v);
    c.bound = true;
  }
  // A variable kept by name (one the program's text does not name here).
  HLXK_PY_LOCAL PyValue* FindExtra(const AnsiString& name) {
    if (!extras_) return nullptr;
    auto it = extras_->vars.find(name);
    return it == extras_->vars.end() ? nullptr : &it->second;
  }
  bool Erase(const AnsiString& name);
  void Clear();
  // name=var=value lines, as the debugger shows them: the slots in their
  // order, then the others in the order they were made.
  void AppendLines(TStringList& out) const;

 private:
  const PySlotLayout* layout_ = nullptr;
  PyCell* cells_ = nullptr;  // count_ of them: owned_'s, or lent by stack_
  size_t count_ = 0;
  std::unique_ptr<PyCell[]> owned_;
  PyCellStack* stack_ = nullptr;
  PyCellStack::Mark mark_;
  // The variables kept by name, in the order they were made; made when the
  // first one is.
  struct Extras {
    std::unordered_map<AnsiString, PyValue> vars;
    std::vector<AnsiString> order;
  };
  std::unique_ptr<Extras> extras_;
};

using PyOuterScopes = std::vector<std::shared_ptr<PyScope>>;

struct PyFrame {
  PyFrame(const PyFrame&) = delete;
  PyFrame& operator=(const PyFrame&) = delete;
  explicit PyFrame(const PySlotLayout* layout = nullptr) : own_(layout) {}
  // A call's frame, its slots lent by the stack.
  HLXK_PY_LOCAL PyFrame(const PySlotLayout* layout, PyCellStack& stack) : own_(layout, stack) {}
  HLXK_PY_LOCAL ~PyFrame() {
    if (more_) DropMore();
  }
  PyScope& Locals() { return *locals_; }
  bool Shared() const { return more_ && more_->shared; }
  const PyScope& Locals() const { return *locals_; }
  // The variables shared with a function made here: from then on they live
  // as long as that function still sees them.
  const std::shared_ptr<PyScope>& Share() {
    More& m = MoreParts();
    if (!m.shared) {
      m.shared = std::make_shared<PyScope>(std::move(own_));
      locals_ = m.shared.get();
    }
    return m.shared;
  }
  bool module = false;
  // The names its global and nonlocal statements declared.
  bool IsGlobal(const AnsiString& name) const { return more_ && more_->globals.count(name); }
  bool IsNonlocal(const AnsiString& name) const { return more_ && more_->nonlocals.count(name); }
  void Declare(const AnsiString& name, bool global) {
    (global ? MoreParts().globals : MoreParts().nonlocals).insert(name);
  }
  // The variables of the functions this one was made in, innermost first.
  const PyOuterScopes& Outer() const {
    static const PyOuterScopes none;
    return more_ ? more_->outer : none;
  }
  void SetOuter(const PyOuterScopes& outer) { MoreParts().outer = outer; }

 private:
  // What only some frames have, made when first needed.
  struct More {
    std::unordered_set<AnsiString> globals, nonlocals;
    std::shared_ptr<PyScope> shared;
    PyOuterScopes outer;
  };
  More& MoreParts() {
    if (!more_) more_ = new More;
    return *more_;
  }
  void DropMore();
  More* more_ = nullptr;  // owned
  PyScope own_;
  PyScope* locals_ = &own_;
};

struct PyArgs {
  std::vector<PyValue> pos;
  std::vector<std::pair<AnsiString, PyValue>> kw;
  const PyValue* Kw(const char* name) const {
    for (const auto& [k, v] : kw)
      if (k == name) return &v;
    return nullptr;
  }
};

// An opened file: its lines read at open, a read position.
struct PyOpenFile {
  AnsiString name;
  AnsiString text;
  size_t pos = 0;
  bool open = true;
};

enum class PyFlow : uint8_t { Normal, Break, Continue, Return };

inline constexpr int kPyMaxCallDepth = 400;
// The most a repetition (`"a" * n`, `[0] * n`) may make: characters of a
// text, items of a list or tuple.  A larger one raises MemoryError instead of
// taking the machine's memory; so does every other growth of a text, list,
// tuple, dictionary or set past it (CheckSize).
inline constexpr int64_t kPyMaxRepeatSize = 16 * 1024 * 1024;

class PyEngine {
  // First of the members, so it ends last: the containers of the runs,
  // cycles among them too, are emptied when the interpreter ends.
  PyValueArena arena_;
  // The slots of the calls that run.
  PyCellStack slotStack_;

 public:
  explicit PyEngine(TPro_p& owner);
  ~PyEngine();

  // Reads the prepared program; false after syntax messages.
  bool Load(const TStringList& program);
  // Runs the module body; false when the run ended by an error or a stop.
  bool RunModule();
  // Runs a program function by name with these arguments (events, timers,
  // buttons); nothing when no function has the name.
  void CallHandler(const AnsiString& name, const std::vector<std::pair<AnsiString, PyValue>>& args);
  bool HasFunction(const AnsiString& name) const;
  // The containers of the runs still alive (cycles among them included).
  size_t LiveContainers() const { return arena_.LiveCount(); }

  // --- State read by TPro_p and the tests -----------------------------------------------
  PyScope globals;
  TLoopGuard loopGuard;  // counts the run's statements, asks about endless loops
  int currentIndex = 0;  // the line index of the statement being run
  bool stopped = false;
  bool keepRunning = false;
  AnsiString timerFunction;
  int timerInterval = 0;
  AnsiString onMouseDown, onMouseUp, onMouseMove, onKey, onClick, onDblClick;
  bool mouseDown = false;
  // The clock of the time module, seconds since 1970 (injectable for tests).
  std::function<double()> clock;
  // Waits that long in seconds while the interface stays alive.
  std::function<void(double)> sleeper;
  // The most characters, items or entries a value may hold (kPyMaxRepeatSize;
  // smaller in tests).
  int64_t sizeLimit = kPyMaxRepeatSize;

  // --- Used by the built-ins, methods and modules -----------------------------------------
  [[noreturn]] void Raise(const char* type, const AnsiString& text);
  // Whole numbers are 64-bit: a result beyond that range raises
  // OverflowError instead of going on as a wrong number.
  [[noreturn]] void IntTooLarge();
  // MemoryError when a value would hold more than sizeLimit characters,
  // items or entries.
  void CheckSize(uint64_t size) {
    if (size > static_cast<uint64_t>(sizeLimit)) ValueTooLarge();
  }
  [[noreturn]] void ValueTooLarge();
  // A real cut to a whole number; OverflowError outside the 64-bit range.
  int64_t WholeOf(double v);
  ScriptRuntime& Rt();
  void Message(const AnsiString& text);
  void Report(const PyRaise& r);
  PyValue Call(const PyValue& callee, PyArgs& args);
  PyValue CallBuiltin(const AnsiString& name, PyArgs& args, bool& found);
  PyValue CallMethod(const PyValue& self, const AnsiString& name, PyArgs& args);
  PyValue CallModule(const AnsiString& module, const AnsiString& name, PyArgs& args, bool& found);
  // True when the built-in module has a function or constant of that name
  // (what "from module import *" brings in).
  static bool ModuleHasName(const AnsiString& module, const AnsiString& name);
  bool IsBuiltinName(const AnsiString& name) const;
  // Exception, and every name ending in "Error": the exception classes.
  static bool IsExceptionClass(const AnsiString& name);
  PyValue FormatValue(const PyValue& v, const AnsiString& spec);
  // sorted() and list.sort(): the items in order, by key= and reverse= of a.
  void SortItems(PyItems& items, PyArgs& a);
  AnsiString PercentFormat(const AnsiString& format, const PyValue& values);
  void Print(const AnsiString& text, bool newline);
  void Wait(double seconds);
  int64_t IntOf(const PyValue& v, const char* what);
  double NumOf(const PyValue& v, const char* what);
  PyItems ItemsOf(const PyValue& v);
  // s | t, s & t, s - t, s ^ t of two sets of whole numbers.
  PyValue WholeSetOperation(PyOp op, const PyValue& a, const PyValue& b);
  PyValue Evaluate(const AnsiString& text);
  PyValue OpenFile(PyArgs& args);
  PyValue FileMethod(const PyValue& self, const AnsiString& name, PyArgs& args);
  PyValue StrMethod(const PyValue& self, const AnsiString& name, PyArgs& args);
  PyValue ListMethod(const PyValue& self, const AnsiString& name, PyArgs& args);
  PyValue DictMethod(const PyValue& self, const AnsiString& name, PyArgs& args);
  PyValue SetMethod(const PyValue& self, const AnsiString& name, PyArgs& args);
  AnsiString StrFormat(const AnsiString& format, PyArgs& args);
  PyValue TurtleCall(const AnsiString& name, PyArgs& args, bool& found);

  std::map<int, PyOpenFile> files;
  int nextFile = 1;
  TStringList imports;      // module=alias
  TStringList fromImports;  // module=name
  // Turtle state (whether its marker shows is TurtleVisible).
  struct Turtle {
    double x = 0, y = 0, heading = 0;
    bool penDown = true, filling = false;
    int penColor = 0, fillColor = 16777215, width = 1;
    std::vector<std::pair<double, double>> fillPoints;
    int strokes = 0;
  } turtle;
  void ResetTurtle();
  // Hands the turtle's place and heading to the runtime's marker.
  void PublishTurtle();

 private:
  friend class TPro_p;
  PyFrame* CurrentFrame() const { return currentFrame_; }
  PyFlow Exec(const PySuite& suite, PyFrame& f);
  // A break or continue that left a call's body (no loop around it) is
  // reported with its line; the call ends there.  True when reported.
  bool ReportStrayLoopFlow(PyFlow flow);
  HLXK_PY_LOCAL PyFlow ExecOne(const PyStmt& st, PyFrame& f);
  // ExecOne of the kinds and forms it does not run itself.
  HLXK_PY_OUT_OF_LINE PyFlow ExecOther(const PyStmt& st, PyFrame& f);
  // The checks before each statement: a stop asked for, the loop guard, the
  // interface's turn and the debugger.
  HLXK_PY_LOCAL void BeforeStatement(const PyStmt& st) {
    // The usual statement: nothing asked for, the guard's count below its
    // limit and not at a turn of the interface, no debugger.
    const int since = loopGuard.SinceQuestion();
    if (run_ && !stopped && !run_->StopRequested && !*debugMode_ && since < kTextLoopGuardStatements &&
        ((since + 1) & 255) != 0) {
      loopGuard.Count();
      currentIndex = st.index;
      return;
    }
    BeforeStatementChecked(st);
  }
  void BeforeStatementChecked(const PyStmt& st);
  PyFlow ExecTry(const PyStmt& st, PyFrame& f);
  HLXK_PY_OUT_OF_LINE PyFlow ExecFor(const PyStmt& st, PyFrame& f);
  void Import(const PyStmt& st, PyFrame& f);

  PyValue Eval(const PyExpr& e, PyFrame& f);
  // Eval of a + - * … whose operands are not both constants or variables:
  // its value into out once both operands are worked out.
  HLXK_PY_OUT_OF_LINE void EvalBinaryInto(const PyExpr& e, PyFrame& f, PyValue& out);
  // Eval of the kinds it does not work out itself.
  HLXK_PY_OUT_OF_LINE PyValue EvalOther(const PyExpr& e, PyFrame& f);
  // A name's value; a missing one raises "变量…不存在", or "函数…不存在"
  // when it is called.
  PyValue EvalName(const PyExpr& e, PyFrame& f, bool called = false);
  // A call other than CallOf's own: arguments gathered into PyArgs.
  HLXK_PY_OUT_OF_LINE PyValue EvalCall(const PyExpr& e, PyFrame& f);
  PyValue EvalComprehension(const PyExpr& e, PyFrame& f);
  void CompLoop(const PyExpr& e, size_t clause, PyFrame& f, PyItems& out, PyValue* dict);
  PyValue Binary(PyOp op, const PyValue& a, const PyValue& b);
  bool CompareOp(PyOp op, const PyValue& a, const PyValue& b);
  bool Contains(const PyValue& container, const PyValue& item);
  PyValue Subscript(const PyValue& obj, const PyValue& index);
  PyValue SliceOf(const PyValue& obj, const PyExpr& slice, PyFrame& f);
  // The positions a slice takes from a sequence of that many items, in order.
  std::vector<size_t> SlicePositions(size_t count, const PyExpr& slice, PyFrame& f);
  void Assign(const PyExpr& target, PyValue value, PyFrame& f);
  void StoreName(const AnsiString& name, PyValue value, PyFrame& f);
  // Stores into the slot the name was given when the program was loaded,
  // else by name.
  void StoreNameAt(const PyExpr& target, PyValue value, PyFrame& f);
  // A whole number assigned to the target; into a slot's place without
  // making a value.
  HLXK_PY_OUT_OF_LINE void AssignWhole(const PyExpr& target, int64_t value, PyFrame& f);
  // The variable of a name with a slot; nullptr when it has none or no value.
  PyValue* VariableAt(const PyExpr& e, PyFrame& f);
  // The value of a constant, or of a name with a slot that has a value,
  // where it is; nullptr for anything else (worked out by Eval).  Valid
  // until the next statement changes variables: only for reading at once.
  HLXK_PY_LOCAL const PyValue* Peek(const PyExpr& e, PyFrame& f) {
    if (e.kind == PyExprKind::Const) return &e.value;
    if (e.kind != PyExprKind::Name) return nullptr;
    switch (e.where) {
      case PyWhere::Local: return f.Locals().Slot(e.slot);
      case PyWhere::GlobalStore: return globals.Slot(e.slot);
      case PyWhere::Global:
        if (f.Locals().FindExtra(e.name)) return nullptr;
        return globals.Slot(e.slot);
      case PyWhere::Dynamic: return nullptr;
    }
    return nullptr;
  }
  // Whole-number arithmetic (+ - * // %) of constants and variables that
  // hold whole numbers, worked out without making a value for each step.
  // False for any other expression or value, and for a step that would raise
  // or overflow: Eval then works it out (and raises) the ordinary way.
  HLXK_PY_LOCAL bool WholeArithmetic(const PyExpr& e, PyFrame& f, int64_t& out);
  // An operand of it: a constant's or a variable's number, or an operation
  // below (WholeArithmeticOf).
  HLXK_PY_LOCAL bool WholeOperand(const PyExpr& e, PyFrame& f, int64_t& out);
  // WholeArithmetic out of line, for the operations inside operations.
  bool WholeArithmeticOf(const PyExpr& e, PyFrame& f, int64_t& out);
  // Python's truth of the expression's value (conditions of if and while).
  HLXK_PY_LOCAL bool Truth(const PyExpr& e, PyFrame& f);
  // Truth of what is not a comparison of whole numbers.
  HLXK_PY_OUT_OF_LINE bool TruthOther(const PyExpr& e, PyFrame& f);
  // target = target + more, or target += more, for a text in a slot: the
  // text grows where it is.  False when target holds no text.
  bool AppendInPlace(const PyExpr& target, const PyExpr& more, PyFrame& f);
  void AssignSubscript(PyValue& obj, const PyExpr& index, PyValue value, PyFrame& f);
  void Delete(const PyExpr& target, PyFrame& f);
  PyValue CallFunction(const PyFunctionData& fn, PyArgs& args);
  // Runs the function in its frame, the arguments bound from args, or
  // already in the frame's slots when args is nullptr.  Reads nothing of fn
  // once its body runs.
  HLXK_PY_LOCAL PyValue RunFunction(const PyFunctionData& fn, PyFrame& frame, PyArgs* args);
  // The value of a call expression.  A call of a def by name with as many
  // positional arguments as it has parameters puts them straight into the
  // new frame's slots; any other goes through EvalCall.
  PyValue CallOf(const PyExpr& e, PyFrame& f);
  // The n-th argument of a direct call into the new frame's slot.
  HLXK_PY_OUT_OF_LINE void SetArgument(PyFrame& frame, size_t n, const PyExpr& arg, PyFrame& f);
  // RecursionError: more calls inside one another than kPyMaxCallDepth.
  [[noreturn]] HLXK_PY_OUT_OF_LINE void CallsTooDeep();
  PyValue MakeFunction(const PyStmt& def, PyFrame& f);
  PyValue MakeLambda(const PyExpr& e, PyFrame& f);
  void Capture(PyFunctionData& fn, PyFrame& f);
  void BindArgs(const PyFunctionData& fn, PyArgs& args, PyFrame& frame);
  AnsiString ProgramFolder() const;

  TPro_p& owner_;
  const bool* debugMode_;  // the owner's DebugMode
  PySuite module_;
  std::shared_ptr<PySlotLayout> moduleLayout_;
  PyValue returnValue_;  // what the return statement being left gives
  // Argument lists of calls that ended, kept with their room for the next.
  std::vector<std::vector<PyValue>> argLists_;
  TRunContext* run_ = nullptr;  // the runtime's run state, while a run goes on
  std::unordered_map<AnsiString, const PyStmt*> defs_;  // every def by name
  int callDepth_ = 0;
  uint32_t lastPump_ = 0;
  bool printPending_ = false;  // the last print ended without a line break
  PyFrame* moduleFrame_ = nullptr;
  PyFrame* currentFrame_ = nullptr;  // the frame of the statement being run
  std::vector<std::unique_ptr<PyFrame>> keep_;
  // The errors whose except blocks are running, innermost last: what a bare
  // raise raises again.
  std::vector<PyRaise> handling_;
};

}  // namespace hlxk
