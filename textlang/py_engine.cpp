// Statement execution and expression evaluation of the Python-like
// language.
#include "textlang/py_engine.h"
#include "textlang/py_set_table.h"

#include <algorithm>
#include <cmath>

#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/memory_status.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "textlang/c_interpreter.h"
#include "textlang/py_interpreter.h"

namespace hlxk {

namespace {

// Python's // for whole numbers: the quotient rounded down.
int64_t FloorDivInt(int64_t a, int64_t b) {
  // Division in C++ rounds toward zero, so the quotient drops by one when there is a remainder and
  // the signs differ. For -7 and 2, q is -3 with remainder -1, and the result is -4. The caller
  // must rule out b == 0 and INT64_MIN with -1 beforehand, since both are undefined here.
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// a op b for whole numbers (+ - * // %); false when it would overflow or
// divide by 0, or for another operator.
__attribute__((always_inline)) inline bool WholeStep(PyOp op, int64_t a, int64_t b, int64_t& out) {
  switch (op) {
    case PyOp::Add: return !__builtin_add_overflow(a, b, &out);
    case PyOp::Sub: return !__builtin_sub_overflow(a, b, &out);
    case PyOp::Mul: return !__builtin_mul_overflow(a, b, &out);
    case PyOp::FloorDiv:
      // INT64_MIN divided by -1 would be 2^63, one more than int64_t holds, so it is refused
      // together with the zero divisor before FloorDivInt runs.
      if (b == 0 || (a == INT64_MIN && b == -1)) return false;
      out = FloorDivInt(a, b);
      return true;
    case PyOp::Mod:
      if (b == 0) return false;
      // The remainder takes the sign of b: -7 and 3 give a quotient of -3, and -7 - (-9) is 2. For
      // b == -1 the answer is 0 for any a, given directly because INT64_MIN / -1 would overflow
      // inside FloorDivInt.
      out = b == -1 ? 0 : a - FloorDivInt(a, b) * b;
      return true;
    default: return false;
  }
}

}  // namespace

// Reads one operand as a plain int64_t without building a PyValue. A false result is no error: it
// tells the caller that the fast path does not apply and the general evaluation must do the work,
// including raising whatever error is due.
bool PyEngine::WholeOperand(const PyExpr& e, PyFrame& f, int64_t& out) {
  const PyValue* v;
  switch (e.wholeForm) {
    case PyWholeForm::None: return false;
    case PyWholeForm::Const: out = e.value.i; return true;
    case PyWholeForm::Binary: return WholeArithmeticOf(e, f, out);
    case PyWholeForm::Local: v = f.Locals().Slot(e.slot); break;
    default: v = Peek(e, f); break;
  }
  // Bool is turned away too, although it counts as int-like elsewhere, so True + 1 goes through
  // Binary. A variable with no value also ends here, and the general path then reports it.
  if (!v || v->type != PyType::Int) return false;
  out = v->i;
  return true;
}

// Works out a whole expression tree in machine integers. With x = 3, x * 2 + 1 recurses into x *
// 2, gets 6, then adds the constant 1 to give 7. Since no program code runs on the way, a caller
// may drop a failed attempt and evaluate the same expression again without repeating side effects.
bool PyEngine::WholeArithmetic(const PyExpr& e, PyFrame& f, int64_t& out) {
  if (e.wholeForm != PyWholeForm::Binary) return WholeOperand(e, f, out);
  int64_t a = 0, b = 0;
  // The && chain stops at the first operand that is not a plain whole number, and WholeStep fails
  // on overflow or a zero divisor. In each case the general path starts over from the expression.
  return WholeOperand(*e.kids[0], f, a) && WholeOperand(*e.kids[1], f, b) && WholeStep(e.op, a, b, out);
}

bool PyEngine::WholeArithmeticOf(const PyExpr& e, PyFrame& f, int64_t& out) { return WholeArithmetic(e, f, out); }

// Moves a scope out of its frame, for example when an inner function must keep the variables.
// Cells borrowed from the cell stack cannot change owner, so their values go into a new array;
// cells the scope owns itself are handed over whole.
PyScope::PyScope(PyScope&& o) noexcept : layout_(o.layout_), count_(o.count_), extras_(std::move(o.extras_)) {
  if (o.stack_) {
    // The lent slots stay with o, which gives them back when it ends.
    owned_ = std::make_unique<PyCell[]>(o.count_);
    for (size_t k = 0; k < o.count_; ++k) {
      owned_[k].value = std::move(o.cells_[k].value);
      owned_[k].bound = o.cells_[k].bound;
      // The source slot is marked empty because its value was moved away; left bound, it would
      // read as a variable holding a moved-from value.
      o.cells_[k].bound = false;
    }
  } else {
    owned_ = std::move(o.owned_);
    o.cells_ = nullptr;
    o.count_ = 0;
  }
  cells_ = owned_.get();
}

// Called for a request that moves on to the next block. Blocks stay in the list once made and are
// used again, and since each is a separate allocation, growing the list does not move cells that
// running frames point to. A request larger than a block gets nullptr, so the caller has to find
// its cells elsewhere.
PyCell* PyCellStack::TakeInNextBlock(size_t n) {
  if (n > kBlock) return nullptr;
  if (block_ == blocks_.size()) blocks_.push_back(std::make_unique<PyCell[]>(kBlock));
  PyCell* cells = blocks_[block_++].get();
  end_ = cells + kBlock;
  top_ = cells + n;
  return cells;
}

void PyFrame::DropMore() { delete more_; }

PyScope& PyScope::operator=(PyScope&& o) noexcept {
  // Needed because the next step destroys this object; moving a scope onto itself would otherwise
  // read what was just torn down.
  if (this == &o) return *this;
  // The old content is ended by the destructor and the object rebuilt in place, so the move
  // constructor alone decides how borrowed and owned cells are treated. Nothing may touch the
  // members between these two steps.
  this->~PyScope();
  new (this) PyScope(std::move(o));
  return *this;
}

// Gives the scope one fresh cell for each name of the layout, then moves variables kept by name
// into their slots. Values in the previous cells are not carried over. With a null layout there
// are no cells and the named variables stay as they are.
void PyScope::SetLayout(const PySlotLayout* layout) {
  // Only a scope with slots of its own is given a layout.
  layout_ = layout;
  count_ = layout ? layout->names.size() : 0;
  owned_ = std::make_unique<PyCell[]>(count_);
  cells_ = owned_.get();
  if (!layout || !extras_) return;
  // A name must live in one place, either a slot or the extras; otherwise a lookup by slot and one
  // by name could give different values. Names without a slot are collected here in their old
  // order.
  std::vector<AnsiString> kept;
  for (const AnsiString& name : extras_->order) {
    const int slot = layout->Find(name);
    if (slot < 0) {
      kept.push_back(name);
      continue;
    }
    SetSlot(slot, std::move(extras_->vars[name]));
    extras_->vars.erase(name);
  }
  extras_->order = std::move(kept);
}

// Returns false when the variable has no value, which lets Delete go on to the globals or raise
// NameError. A name that has a slot is settled by that slot alone, and the extras are not searched
// for it.
bool PyScope::Erase(const AnsiString& name) {
  if (layout_)
    if (const int slot = layout_->Find(name); slot >= 0) {
      PyCell& c = cells_[static_cast<size_t>(slot)];
      if (!c.bound) return false;
      // Assigning an empty cell drops the value as well as the bound flag, so whatever the
      // variable held is released right away.
      c = PyCell{};
      return true;
    }
  if (!extras_ || !extras_->vars.erase(name)) return false;
  // The order list must lose the name along with the map, since AppendLines looks up each ordered
  // name with at(), which throws for a missing one.
  extras_->order.erase(std::find(extras_->order.begin(), extras_->order.end(), name));
  return true;
}

void PyScope::Clear() {
  std::fill(cells_, cells_ + count_, PyCell{});
  extras_.reset();
}

// Writes one line per variable as name=var=text, so a variable n holding 5 gives n=var=5. Slots
// come first in layout order, then the extras in their own order; functions and modules are left
// out.
void PyScope::AppendLines(TStringList& out) const {
  auto add = [&](const AnsiString& n, const PyValue& v) {
    if (v.type == PyType::Function || v.type == PyType::Module) return;
    out.Add(n + "=var=" + ReprText(v));
  };
  for (size_t slot = 0; slot < count_; ++slot)
    if (cells_[slot].bound) add(layout_->names[slot], cells_[slot].value);
  if (extras_)
    for (const AnsiString& n : extras_->order) add(n, extras_->vars.at(n));
}

// Keeps the address of the owner's debug flag rather than its value, so a change made during a run
// is seen at once. The owner must outlive the engine.
PyEngine::PyEngine(TPro_p& owner) : owner_(owner), debugMode_(&owner.DebugMode) {
  // Lists and dictionaries that grow and end, loop after loop, reuse the
  // heap's freed blocks instead of fresh pages from the system.
  platform::KeepFreedHeapForReuse();
  ResetTurtle();
}

PyEngine::~PyEngine() = default;

ScriptRuntime& PyEngine::Rt() { return owner_.Runtime ? *owner_.Runtime : TextRuntime(); }

void PyEngine::Message(const AnsiString& text) { owner_.ReportAt(currentIndex, text); }

// Throws and so does not come back; callers rely on that and go on without a return. The error
// carries the line that is current now, because currentIndex may have changed by the time a
// handler or Report looks at it.
void PyEngine::Raise(const char* type, const AnsiString& text) { throw PyRaise{type, text, currentIndex}; }

// A negative index means the error was raised without a line of its own, and the current one
// stands in.
void PyEngine::Report(const PyRaise& r) { owner_.ReportAt(r.index >= 0 ? r.index : currentIndex, r.text); }

void PyEngine::ResetTurtle() {
  // The position is cleared before publishing, so the interface sees the turtle back at the centre
  // of the paper and not at its last place.
  turtle = Turtle{};
  Rt().RunContext().TurtleVisible = false;
  PublishTurtle();
}

// Turns turtle coordinates, with the origin in the middle and y pointing up, into paper
// coordinates counted from the top left corner. On a paper of 800 by 600, the turtle at (100, 50)
// is published at (500, 250).
void PyEngine::PublishTurtle() {
  Rt().RunContext().TurtleX = Rt().PaperWidth() / 2.0 + turtle.x;
  Rt().RunContext().TurtleY = Rt().PaperHeight() / 2.0 - turtle.y;
  Rt().RunContext().TurtleHeading = turtle.heading;
}

AnsiString PyEngine::ProgramFolder() const {
  return owner_.FileName.empty() ? ProgramFolderPath : platform::ExtractFileDir(owner_.FileName);
}

// Parses the program and reports each syntax error instead of stopping at the first. Names are
// resolved to slots only for a program without errors. The result is false when there was any
// error, but the table of defs is filled either way.
bool PyEngine::Load(const TStringList& program) {
  std::vector<PySyntaxError> errors;
  module_ = ParsePyProgram(program, owner_.LineIndents, errors);
  for (const PySyntaxError& e : errors) owner_.ReportAt(e.index, e.text);
  if (errors.empty()) {
    moduleLayout_ = ResolvePyNames(module_);
    globals.SetLayout(moduleLayout_.get());
  }
  // The table holds raw pointers to statements of the parsed program, so entries from an earlier
  // load must go once module_ has been replaced.
  defs_.clear();
  // Every def, nested ones too, is known by its name for events and timers.
  std::function<void(const PySuite&)> collect = [&](const PySuite& s) {
    for (const PyStmtP& st : s) {
      // The first def of a name wins, in program order with an outer def before those nested in
      // it.
      if (st->kind == PyStmtKind::Def && !defs_.count(st->name)) defs_[st->name] = st.get();
      collect(st->body);
      collect(st->orelse);
      for (const PySuite& b : st->bodies) collect(b);
      for (const PyHandler& h : st->handlers) collect(h.body);
      collect(st->finalbody);
    }
  };
  collect(module_);
  return errors.empty();
}

bool PyEngine::HasFunction(const AnsiString& name) const {
  if (defs_.count(name)) return true;
  return false;
}

// Runs the top level of the program once. An uncaught error is reported here and makes the result
// false, as do a stop and a break or continue outside any loop.
bool PyEngine::RunModule() {
  const PyValueArena::Use use(arena_);
  // The run context is fetched once and kept, because the stop flag is read from it again and
  // again while statements run.
  run_ = &Rt().RunContext();
  auto frame = std::make_unique<PyFrame>();
  frame->module = true;
  moduleFrame_ = frame.get();
  stopped = false;
  callDepth_ = 0;
  // The pump clock starts with the run, so the first turn for the interface comes after 20 ms and
  // not at once.
  lastPump_ = platform::Clock().TickCount();
  bool ok = true;
  try {
    ok = !ReportStrayLoopFlow(Exec(module_, *frame));
  } catch (const PyRaise& r) {
    Report(r);
    ok = false;
  } catch (const PyStopRun&) {
    ok = false;
  }
  // moduleFrame_ stays a valid pointer because the frame is moved into keep_ as a pointer and its
  // address does not change. CallHandler and Evaluate depend on that after the module has ended.
  keep_.push_back(std::move(frame));  // functions defined there stay callable
  return ok && !stopped;
}

// Runs a function of the program for an event. Nothing happens when the module has not run yet or
// the name does not hold a function, so an event without a handler is not an error. Errors inside
// the handler are reported here and do not reach the caller.
void PyEngine::CallHandler(const AnsiString& name,
                           const std::vector<std::pair<AnsiString, PyValue>>& args) {
  if (!moduleFrame_) return;
  const PyValueArena::Use use(arena_);
  run_ = &Rt().RunContext();
  PyValue* fnValue = globals.Find(name);
  if (!fnValue || fnValue->type != PyType::Function) return;
  // A copy, because the handler may give its own name another value while it runs, and the
  // function data must live until it ends.
  const PyValue fn = *fnValue;
  const std::vector<PyParam>& params = *fn.fn->params;
  // Positional values for the handler's own parameters; the fixed names are
  // there as well, so a handler without parameters can read them.
  PyArgs a;
  // Takes no more values than the handler has parameters, so a shorter handler gets no error for
  // too many arguments. With x and y offered, a handler with one parameter is given x alone.
  for (size_t n = 0; n < args.size() && n < params.size(); ++n)
    if (params[n].star == 0) a.pos.push_back(args[n].second);
  stopped = false;
  try {
    PyFrame frame(fn.fn->layout, slotStack_);
    // Done before BindArgs, so that a value bound to a parameter replaces a fixed value of the
    // same name and not the other way round.
    for (const auto& [k, v] : args) frame.Locals().Set(k, v);
    BindArgs(*fn.fn, a, frame);
    ++callDepth_;
    struct Leave {
      int& d;
      // The depth goes down through a destructor so that it is also right after a PyRaise or
      // PyStopRun. A count left too high would make later calls fail as too deep.
      ~Leave() { --d; }
    } leave{callDepth_};
    ReportStrayLoopFlow(Exec(*fn.fn->body, frame));
  } catch (const PyRaise& r) {
    Report(r);
  } catch (const PyStopRun&) {
  }
}

// Catches a break or continue that no loop took up. The flow has travelled out of the whole suite
// by then, and currentIndex still names the statement that caused it.
bool PyEngine::ReportStrayLoopFlow(PyFlow flow) {
  if (flow != PyFlow::Break && flow != PyFlow::Continue) return false;
  owner_.ReportAt(currentIndex, flow == PyFlow::Break ? "break错误"_gbk : "continue错误"_gbk);
  return true;
}

// --- Statements ----------------------------------------------------------------------------

void PyEngine::BeforeStatementChecked(const PyStmt& st) {
  if (!run_) run_ = &Rt().RunContext();
  // Once stopped is set, each further statement checked here throws again. PyStopRun is no
  // PyRaise, so an except clause in the program cannot swallow it and carry on.
  if (stopped || run_->StopRequested) {
    stopped = true;
    throw PyStopRun{};
  }
  if (!loopGuard.Count()) {
    stopped = true;
    throw PyStopRun{};
  }
  // The interface gets a turn every few milliseconds, so the window stays
  // alive and a stop request reaches the run inside a long loop.
  if ((loopGuard.SinceQuestion() & 255) == 0 && platform::Clock().TickCount() - lastPump_ >= 20) {
    lastPump_ = platform::Clock().TickCount();
    platform::Ui().PumpEvents();
    // Pumping events can run the code behind a stop button, so the flag is read again here;
    // otherwise one more statement would run after the request.
    if (run_->StopRequested) {
      stopped = true;
      throw PyStopRun{};
    }
  }
  // Set after the pump, because a handler run from there may have moved currentIndex to a line of
  // its own.
  currentIndex = st.index;
  if (owner_.DebugMode) owner_.DebugBefore(st.index);
}

// Runs statements in order until one asks to leave. Break, Continue and Return are passed up
// unchanged, and the nearest construct that understands them acts: loops take the first two,
// RunFunction takes Return.
PyFlow PyEngine::Exec(const PySuite& suite, PyFrame& f) {
  for (const PyStmtP& st : suite) {
    const PyFlow flow = ExecOne(*st, f);
    if (flow != PyFlow::Normal) return flow;
  }
  return PyFlow::Normal;
}

PyFlow PyEngine::ExecOne(const PyStmt& st, PyFrame& f) {
  currentFrame_ = &f;
  BeforeStatement(st);
  // The kinds most run here; the others in ExecOther, so that a call going
  // through here, which recursion repeats, keeps a small stack frame.
  switch (st.kind) {
    case PyStmtKind::Nothing:
    case PyStmtKind::Pass: return PyFlow::Normal;
    case PyStmtKind::Expr: return ExecOther(st, f);
    case PyStmtKind::Assign:
      if (st.targets.size() == 1 && !st.appendsInPlace)
        if (int64_t whole = 0; WholeArithmetic(*st.value, f, whole)) {
          AssignWhole(*st.targets[0], whole, f);
          return PyFlow::Normal;
        }
      return ExecOther(st, f);
    case PyStmtKind::AugAssign: {
      const PyExpr& t = *st.targets[0];
      if (t.kind == PyExprKind::Name && !st.appendsInPlace) {
        int64_t a = 0, b = 0, whole = 0;
        // The variable, the right side and the result must all be plain whole numbers. With n = 4,
        // n += 3 stores 7; if the sum overflows, nothing has been stored and ExecOther raises the
        // proper error.
        if (WholeArithmetic(t, f, a) && WholeArithmetic(*st.value, f, b) && WholeStep(st.op, a, b, whole)) {
          AssignWhole(t, whole, f);
          return PyFlow::Normal;
        }
      }
      return ExecOther(st, f);
    }
    case PyStmtKind::Break: return PyFlow::Break;
    case PyStmtKind::Continue: return PyFlow::Continue;
    case PyStmtKind::Return:
      if (int64_t whole = 0; st.value && WholeArithmetic(*st.value, f, whole)) {
        returnValue_.SetInt(whole);
        return PyFlow::Return;
      }
      // With a call as the left operand, as in return f(n - 1) + n, the result is built straight
      // in returnValue_. The calls inside use that same member for their own results, so it may be
      // written only at the end.
      if (st.value && st.value->kind == PyExprKind::Binary && !Peek(*st.value->kids[0], f)) {
        EvalBinaryInto(*st.value, f, returnValue_);  // once both operands are worked out
        return PyFlow::Return;
      }
      return ExecOther(st, f);
    case PyStmtKind::If:
      // Conditions and bodies pair up by position, one pair for if and one for each elif. A later
      // condition is not evaluated once an earlier one is true.
      for (size_t n = 0; n < st.conds.size(); ++n)
        if (Truth(*st.conds[n], f)) return Exec(st.bodies[n], f);
      return st.orelse.empty() ? PyFlow::Normal : Exec(st.orelse, f);
    case PyStmtKind::While:
      while (true) {
        // The else part runs when the condition turns false, including before the first round.
        // Break skips it by leaving the loop below.
        if (!Truth(*st.value, f)) return st.orelse.empty() ? PyFlow::Normal : Exec(st.orelse, f);
        const PyFlow flow = Exec(st.body, f);
        if (flow == PyFlow::Break) break;
        if (flow == PyFlow::Return) return flow;
        // The body moved the current line on; it is set back so that an error in the next test of
        // the condition is shown at the while line. Continue needs nothing more than to arrive
        // here.
        currentIndex = st.index;
      }
      return PyFlow::Normal;
    case PyStmtKind::For: return ExecFor(st, f);
    default: return ExecOther(st, f);
  }
}

PyFlow PyEngine::ExecOther(const PyStmt& st, PyFrame& f) {
  switch (st.kind) {
    // The kinds ExecOne runs itself never come here.
    case PyStmtKind::Nothing:
    case PyStmtKind::Pass:
    case PyStmtKind::Break:
    case PyStmtKind::Continue:
    case PyStmtKind::If:
    case PyStmtKind::While:
    case PyStmtKind::For: break;
    case PyStmtKind::Expr: Eval(*st.value, f); break;
    case PyStmtKind::Assign: {
      // For s = s + x, kids[1] is the x being appended. When the variable holds no text,
      // AppendInPlace answers false without evaluating anything, and the ordinary assignment
      // follows.
      if (st.appendsInPlace && AppendInPlace(*st.targets[0], *st.value->kids[1], f)) break;
      if (st.targets.size() == 1) {
        if (int64_t whole = 0; WholeArithmetic(*st.value, f, whole)) AssignWhole(*st.targets[0], whole, f);
        else Assign(*st.targets[0], Eval(*st.value, f), f);
        break;
      }
      // With several targets, as in a = b = f(), the value is worked out once and then stored into
      // the targets from left to right.
      PyValue v = Eval(*st.value, f);
      for (const PyExprP& t : st.targets) Assign(*t, v, f);
      break;
    }
    case PyStmtKind::AugAssign: {
      const PyExpr& t = *st.targets[0];
      if (st.appendsInPlace && AppendInPlace(t, *st.value, f)) break;
      if (t.kind == PyExprKind::Name) {
        int64_t a = 0, b = 0, whole = 0;
        if (WholeArithmetic(t, f, a) && WholeArithmetic(*st.value, f, b) && WholeStep(st.op, a, b, whole)) {
          AssignWhole(t, whole, f);
          break;
        }
      }
      PyValue rhs = Eval(*st.value, f);
      if (t.kind == PyExprKind::Name) {
        PyValue cur = EvalName(t, f);
        if (st.op == PyOp::Add && cur.type == PyType::List) {
          // ItemsOf gives a list of its own, which makes x += x work: inserting a list's own range
          // into itself would read items while they are being moved.
          const PyItems more = ItemsOf(rhs);  // += extends the list itself
          CheckSize(cur.items->size() + more.size());
          cur.items->insert(cur.items->end(), more.begin(), more.end());
          break;
        }
        StoreNameAt(t, Binary(st.op, cur, rhs), f);
      } else if (t.kind == PyExprKind::Subscript) {
        PyValue obj = Eval(*t.kids[0], f);
        const PyValue cur = Subscript(obj, Eval(*t.kids[1], f));
        AssignSubscript(obj, *t.kids[1], Binary(st.op, cur, rhs), f);
      } else {
        Assign(t, Binary(st.op, Eval(t, f), rhs), f);
      }
      break;
    }
    case PyStmtKind::Return:
      // Eval is finished before the assignment, so calls inside the expression may use
      // returnValue_ freely. A return without a value must still clear it, or the result of an
      // earlier call would come back.
      returnValue_ = st.value ? Eval(*st.value, f) : PyValue{};
      return PyFlow::Return;
    case PyStmtKind::Def: StoreName(st.name, MakeFunction(st, f), f); break;
    case PyStmtKind::Try: return ExecTry(st, f);
    case PyStmtKind::Import:
    case PyStmtKind::FromImport: Import(st, f); break;
    case PyStmtKind::Global:
      for (const AnsiString& n : st.names) f.Declare(n, true);
      break;
    case PyStmtKind::Nonlocal:
      for (const AnsiString& n : st.names) {
        bool found = false;
        // The name must already have a value in some enclosing function when this statement runs;
        // otherwise a later store would find no variable to change.
        for (const auto& scope : f.Outer()) found = found || scope->Find(n);
        if (!found) Raise("SyntaxError", "nonlocal的变量"_gbk + n + "不在外层函数里"_gbk);
        f.Declare(n, false);
      }
      break;
    case PyStmtKind::Del:
      for (const PyExprP& t : st.targets) Delete(*t, f);
      break;
    case PyStmtKind::Raise: {
      if (!st.value) {
        // A bare raise inside an except block raises the caught error again.
        if (handling_.empty()) Raise("RuntimeError", "raise语句没有异常"_gbk);
        // Throws a copy of the error being handled, with its original type, text and line, so the
        // report points to where it first happened.
        throw PyRaise(handling_.back());
      }
      const PyExpr& e = *st.value;
      // raise ValueError("text") or raise ValueError
      if (e.kind == PyExprKind::Call && e.kids[0]->kind == PyExprKind::Name) {
        AnsiString text;
        if (e.kids.size() > 1) text = StrText(Eval(*e.kids[1], f));
        throw PyRaise{e.kids[0]->name, e.kids[0]->name + ":" + text, st.index};
      }
      // A name that is no variable is taken as an exception class and raised without further text.
      // If it has a value, such as e from an except clause, the value is examined below.
      if (e.kind == PyExprKind::Name && !f.Locals().Find(e.name) && !globals.Find(e.name))
        throw PyRaise{e.name, e.name, st.index};
      const PyValue v = Eval(e, f);
      if (v.type == PyType::Exception) throw PyRaise{PyTypeName(v), PyTypeName(v) + ":" + v.s, st.index};
      throw PyRaise{"Exception", StrText(v), st.index};
    }
    case PyStmtKind::Assert:
      if (!PyTruthOf(Eval(*st.value, f))) {
        AnsiString text = "AssertionError";
        // The optional message after the comma is kept as the first target and is evaluated only
        // when the assertion fails.
        if (!st.targets.empty()) text += ":" + StrText(Eval(*st.targets[0], f));
        throw PyRaise{"AssertionError", text, st.index};
      }
      break;
    case PyStmtKind::Exit:
      // Ends the whole run and not just the current function. The flag is set before the throw, so
      // RunModule reports that the run did not finish normally.
      stopped = true;
      throw PyStopRun{};
  }
  return PyFlow::Normal;
}

// Loops over three kinds of source: ranges are computed step by step, lists are read live by
// position, and anything else is turned into a list of items first. The else suite at the end is
// reached only when no break or return left the loop.
PyFlow PyEngine::ExecFor(const PyStmt& st, PyFrame& f) {
  // Holding the value here keeps the list or range alive even if the body gives its variable
  // another value.
  const PyValue iterable = Eval(*st.value, f);
  const PyExpr& target = *st.targets[0];
  // The body after the target got its item.
  auto runBody = [&](bool& leave) -> PyFlow {
    const PyFlow flow = Exec(st.body, f);
    currentIndex = st.index;
    if (flow == PyFlow::Break) {
      leave = true;
      return PyFlow::Normal;
    }
    if (flow == PyFlow::Return) {
      leave = true;
      return flow;
    }
    return PyFlow::Normal;
  };
  bool leave = false;
  if (iterable.type == PyType::Range) {
    // Counted, so the last step never passes the end of the whole numbers.
    const uint64_t a = static_cast<uint64_t>((*iterable.items)[0].i), s = static_cast<uint64_t>((*iterable.items)[2].i);
    const int64_t count = PyRangeLength(iterable);
    for (int64_t k = 0; k < count; ++k) {
      // Unsigned arithmetic wraps instead of overflowing, and the cast gives the right signed
      // value. For range(10, 0, -3) the count is 4, and k = 3 gives 10 - 9 = 1.
      AssignWhole(target, static_cast<int64_t>(a + static_cast<uint64_t>(k) * s), f);
      const PyFlow flow = runBody(leave);
      if (leave) return flow;
    }
  } else if (iterable.type == PyType::List) {
    // A list is walked by position, so items appended in the body are seen.
    for (size_t n = 0; n < iterable.items->size(); ++n) {
      Assign(target, (*iterable.items)[n], f);
      const PyFlow flow = runBody(leave);
      if (leave) return flow;
    }
  } else {
    // The items are a separate list, so changes the body makes to the container do not affect the
    // rounds still to come. They can be moved into the target because nobody else uses this list.
    PyItems items = ItemsOf(iterable);
    for (PyValue& item : items) {
      Assign(target, std::move(item), f);
      const PyFlow flow = runBody(leave);
      if (leave) return flow;
    }
  }
  return Exec(st.orelse, f);
}

namespace {

// The exception classes an except line names catch their own kind and the
// kinds below them.
bool Catches(const AnsiString& handlerType, const AnsiString& raised) {
  if (handlerType == raised || handlerType == "Exception" || handlerType == "BaseException")
    return true;
  if (handlerType == "ArithmeticError") return raised == "ZeroDivisionError" || raised == "OverflowError";
  if (handlerType == "LookupError") return raised == "IndexError" || raised == "KeyError";
  if (handlerType == "OSError" || handlerType == "IOError")
    return raised == "FileNotFoundError" || raised == "PermissionError";
  return false;
}

}  // namespace

PyFlow PyEngine::ExecTry(const PyStmt& st, PyFrame& f) {
  PyFlow flow = PyFlow::Normal;
  // Runs the finally suite, if there is one. When it ends normally, the value being returned is
  // put back; when it leaves by return, break or continue, that flow replaces the earlier one.
  auto runFinally = [&] {
    if (st.finalbody.empty()) return;
    PyValue returning = returnValue_;  // calls in the finally block return values too
    const PyFlow fin = Exec(st.finalbody, f);
    if (fin != PyFlow::Normal) flow = fin;
    else returnValue_ = std::move(returning);
  };
  try {
    flow = Exec(st.body, f);
  } catch (const PyRaise& r) {
    const PyHandler* handler = nullptr;
    for (const PyHandler& h : st.handlers) {
      // Clauses are tried in order and the first match wins. One without any type catches every
      // PyRaise. A stop is another type, so it passes by this whole catch.
      if (h.types.empty()) {
        handler = &h;
        break;
      }
      for (const AnsiString& t : h.types)
        if (Catches(t, r.type)) handler = &h;
      if (handler) break;
    }
    if (!handler) {
      // No clause fits: the finally suite still runs, and then the same error goes on to the next
      // try further out.
      runFinally();
      throw;
    }
    // Until the first statement of the handler runs, errors belong to the except line and no
    // longer to the line that failed.
    currentIndex = handler->index;
    if (!handler->asName.empty()) {
      // The name holds the exception's own text, without its class in front.
      const AnsiString prefix = r.type + ":";
      // The prefix is cut only when it is there. ValueError:bad becomes bad, while a text raised
      // without its class name stays whole.
      const bool own = r.text.compare(0, prefix.size(), prefix) == 0;
      PyValue e = PyValue::Named(PyType::Exception, own ? r.text.substr(prefix.size()) : r.text);
      e.items = std::make_shared<PyItems>(PyItems{PyValue::Str(r.type)});
      StoreName(handler->asName, std::move(e), f);
    }
    // The caught error goes on a stack so that a bare raise finds it. Handlers can nest, so the
    // innermost is at the back, and the destructor takes it off however the handler ends.
    handling_.push_back(r);
    struct Handled {
      std::vector<PyRaise>& list;
      ~Handled() { list.pop_back(); }
    } handled{handling_};
    try {
      flow = Exec(handler->body, f);
    } catch (const PyRaise&) {
      runFinally();
      throw;
    }
    runFinally();
    return flow;
  }
  // The else suite runs only after the try suite ended normally; a return, break or continue out
  // of it skips the else.
  if (flow == PyFlow::Normal) flow = Exec(st.orelse, f);
  runFinally();
  return flow;
}

void PyEngine::Import(const PyStmt& st, PyFrame& f) {
  auto known = [](const AnsiString& m) { return m == "random" || m == "time" || m == "turtle" || m == "math"; };
  auto record = [&](TStringList& list, const AnsiString& line) {
    // A repeated import must not add its line again, since these lists outlast the statement and
    // are searched when names are looked up.
    if (IndexOfTextNoCase(line, list) < 0) list.Add(line);
  };
  if (st.kind == PyStmtKind::Import) {
    // The first module is held in the statement itself, the further ones in names as name or
    // name=alias. For import a, b as c the list becomes a with its alias, then b stored under c.
    std::vector<std::pair<AnsiString, AnsiString>> modules{{st.name, st.alias}};
    for (const AnsiString& more : st.names) {
      const AnsiString name = SplitBefore("=", more);
      modules.emplace_back(name, more.find('=') != AnsiString::npos ? SplitAfter("=", more) : name);
    }
    for (const auto& [module, alias] : modules) {
      record(imports, module + "=" + alias);
      StoreName(alias, PyValue::Named(PyType::Module, module), f);
      if (module == "turtle") Rt().RunContext().TurtleVisible = true;
      if (!known(module) && !owner_.ModuleFileMerged(module))
        Raise("ModuleNotFoundError", "模块"_gbk + module + "不存在"_gbk);
    }
    return;
  }
  if (st.name == "turtle") Rt().RunContext().TurtleVisible = true;
  // No variable is made for a from import; a line such as math=sqrt is noted, and EvalName goes
  // through these lines when nothing nearer has the name.
  for (const AnsiString& n : st.names) record(fromImports, st.name + "=" + n);
}

// --- Functions -----------------------------------------------------------------------------

PyValue PyEngine::MakeFunction(const PyStmt& def, PyFrame& f) {
  PyValue v;
  v.type = PyType::Function;
  v.s = def.name;
  auto data = std::make_shared<PyFunctionData>();
  data->name = def.name;
  // Parameters, body and layout are pointers into the parsed program and not copies, so the
  // program tree must outlive each function made from it.
  data->params = &def.params;
  data->body = &def.body;
  data->layout = def.layout.get();
  data->headIndex = def.index;
  data->plainParams = true;
  for (const PyParam& p : def.params) {
    // Defaults are worked out once, when the def runs, and a list used as default is therefore the
    // same list in every call. A parameter without default gets an empty entry, so that defaults
    // and params share one index.
    data->defaults.push_back(p.defaultValue ? Eval(*p.defaultValue, f) : PyValue{});
    data->plainParams = data->plainParams && p.star == 0;
  }
  data->paramCount = def.params.size();
  // Marks functions whose arguments CallOf may write straight into slots: no star parameters, and
  // a layout to give the slots.
  data->direct = data->plainParams && data->layout;
  Capture(*data, f);
  v.fn = std::move(data);
  return v;
}

// Records the scopes an inner function can see, the nearest first, as EvalName and StoreName
// search them. Functions made at module level need none, because globals are looked up separately.
void PyEngine::Capture(PyFunctionData& fn, PyFrame& f) {
  // A function made inside a function sees that function's variables.
  if (f.module) return;
  // Asked before Share, which makes the scope shared. A frame that creates several functions must
  // hand its scope to the arena only once.
  const bool first = !f.Shared();
  const std::shared_ptr<PyScope>& scope = f.Share();
  if (first) {
    // The function may come to be one of its own variables: a cycle.
    arena_.Track(scope, [](void* p) {
      PyScope gone;
      // Swapping empties the scope first and destroys the old variables afterwards. If they
      // include the function that holds this scope, the cycle is broken while the scope itself is
      // already in a valid empty state.
      std::swap(gone, *static_cast<PyScope*>(p));
    });
  }
  const PyOuterScopes& around = f.Outer();
  fn.outer.reserve(around.size() + 1);
  fn.outer.push_back(scope);
  fn.outer.insert(fn.outer.end(), around.begin(), around.end());
}

PyValue PyEngine::MakeLambda(const PyExpr& e, PyFrame& f) {
  PyValue v;
  v.type = PyType::Function;
  v.s = "<lambda>";
  auto data = std::make_shared<PyFunctionData>();
  data->name = "<lambda>";
  data->params = &e.params;
  data->lambda = e.kids[0].get();
  data->layout = e.layout.get();
  // The defaults are evaluated now and in the surrounding frame, so lambda x=n: x keeps the n of
  // this moment.
  for (const PyParam& p : e.params)
    data->defaults.push_back(p.defaultValue ? Eval(*p.defaultValue, f) : PyValue{});
  Capture(*data, f);
  v.fn = std::move(data);
  return v;
}

// Distributes the arguments in three passes: positional ones from left to right, then keywords by
// name, then defaults for what is left. Too many, unknown, doubled or missing arguments raise
// TypeError. It may move values out of args, so the caller must not use them afterwards.
void PyEngine::BindArgs(const PyFunctionData& fn, PyArgs& args, PyFrame& frame) {
  const std::vector<PyParam>& params = *fn.params;
  if (fn.layout && fn.plainParams && args.kw.empty() && args.pos.size() == params.size()) {
    // The parameters are the first slots, in their order.
    for (size_t n = 0; n < params.size(); ++n) frame.Locals().SetSlot(static_cast<int>(n), std::move(args.pos[n]));
    return;
  }
  size_t next = 0;
  std::vector<bool> bound(params.size(), false);
  for (size_t n = 0; n < params.size(); ++n) {
    const PyParam& p = params[n];
    if (p.star == 1) {
      PyItems rest;
      while (next < args.pos.size()) rest.push_back(args.pos[next++]);
      frame.Locals().Set(p.name, PyValue::Tuple(std::move(rest)));
      bound[n] = true;
    } else if (p.star == 2) {
      // The keywords that name no parameter of their own.
      PyValue d = PyValue::Dict();
      std::vector<std::pair<AnsiString, PyValue>> named;
      for (auto& [k, v] : args.kw) {
        const bool own = std::any_of(params.begin(), params.end(),
                                     [&](const PyParam& q) { return q.star == 0 && q.name == k; });
        if (own) named.emplace_back(k, std::move(v));
        else d.dict->Put(PyValue::Str(k), std::move(v));
      }
      // Keywords that belong to real parameters are kept for the pass below; the others are now in
      // the dictionary and must not be reported there as unknown.
      args.kw = std::move(named);
      frame.Locals().Set(p.name, d);
      bound[n] = true;
    } else if (next < args.pos.size()) {
      frame.Locals().Set(p.name, args.pos[next++]);
      bound[n] = true;
    }
  }
  if (next < args.pos.size())
    Raise("TypeError", "函数"_gbk + fn.name + "参数不对"_gbk);
  for (auto& [k, v] : args.kw) {
    bool taken = false;
    for (size_t n = 0; n < params.size(); ++n)
      if (params[n].name == k && params[n].star == 0) {
        // A parameter already filled by position, or by the same keyword before, may not get a
        // second value.
        if (bound[n]) Raise("TypeError", "函数"_gbk + fn.name + "参数不对"_gbk);
        frame.Locals().Set(k, v);
        bound[n] = taken = true;
      }
    if (!taken) Raise("TypeError", "函数"_gbk + fn.name + "没有参数"_gbk + k);
  }
  for (size_t n = 0; n < params.size(); ++n) {
    if (bound[n]) continue;
    if (!params[n].defaultValue) Raise("TypeError", "函数"_gbk + fn.name + "参数不对"_gbk);
    frame.Locals().Set(params[n].name, fn.defaults[n]);
  }
}

PyValue PyEngine::CallFunction(const PyFunctionData& fn, PyArgs& args) {
  PyFrame frame(fn.layout, slotStack_);
  return RunFunction(fn, frame, &args);
}

// The quick way for a call. It applies when the callee is a variable holding a def with plain
// parameters and the counts agree; everything else, including calls with too few arguments that
// need defaults, goes to EvalCall.
PyValue PyEngine::CallOf(const PyExpr& e, PyFrame& f) {
  const PyValue* callee = Peek(*e.kids[0], f);
  if (!callee || callee->type != PyType::Function) return EvalCall(e, f);
  const PyFunctionData& fn = *callee->fn;
  const size_t count = e.kids.size() - 1;
  if (!fn.direct || !e.positional || fn.paramCount != count) return EvalCall(e, f);
  // A call of a def by name with as many positional arguments as it has
  // parameters: the arguments go straight into the new frame's slots.
  PyFrame frame(fn.layout, slotStack_);
  // The function stays alive while an argument runs code (that may give its
  // name another value) and while it runs; arguments of whole-number
  // arithmetic run none, and once its body runs it is not read.
  std::shared_ptr<PyFunctionData> keep;
  for (size_t n = 0; n < count; ++n) {
    const PyExpr& arg = *e.kids[n + 1];
    if (int64_t whole = 0; WholeArithmetic(arg, f, whole)) {
      frame.Locals().SetSlotInt(static_cast<int>(n), whole);
      continue;
    }
    // Taken before the first argument that may run code. callee points into a variable, and after
    // such code it may show another value or none, so it must not be read later than this.
    if (!keep) keep = callee->fn;
    SetArgument(frame, n, arg, f);
  }
  // A null args tells RunFunction that the slots are filled already and BindArgs is not needed.
  return RunFunction(fn, frame, nullptr);
}

void PyEngine::SetArgument(PyFrame& frame, size_t n, const PyExpr& arg, PyFrame& f) {
  frame.Locals().SetSlot(static_cast<int>(n), Eval(arg, f));
}

void PyEngine::CallsTooDeep() {
  Raise("RecursionError",
        "RecursionError:函数调用层次太深(超过"_gbk + IntToText(kPyMaxCallDepth) + "层)"_gbk);
}

inline PyValue PyEngine::RunFunction(const PyFunctionData& fn, PyFrame& frame, PyArgs* args) {
  // Checked before the count goes up, because Leave does not exist yet and a raise from here would
  // otherwise leave the count one too high. The limit turns endless recursion into an error the
  // program can catch.
  if (callDepth_ >= kPyMaxCallDepth) CallsTooDeep();
  ++callDepth_;
  struct Leave {
    int& d;
    int& index;
    int saved;
    // Restores the caller's line along with the depth, so that an error later in the calling
    // statement is reported there and not at the last line of the function.
    ~Leave() {
      --d;
      index = saved;
    }
  } leave{callDepth_, currentIndex, currentIndex};
  if (!fn.outer.empty()) frame.SetOuter(fn.outer);
  if (args) BindArgs(fn, *args, frame);
  if (fn.lambda) return Eval(*fn.lambda, frame);
  const PyFlow flow = Exec(*fn.body, frame);
  // The result is moved out before the frame ends. A body that runs to its end falls through and
  // gives an empty value instead of what some earlier call left in returnValue_.
  if (flow == PyFlow::Return) return std::move(returnValue_);
  ReportStrayLoopFlow(flow);
  return {};
}

PyValue PyEngine::Call(const PyValue& callee, PyArgs& args) {
  switch (callee.type) {
    case PyType::Function: return CallFunction(*callee.fn, args);
    case PyType::Builtin: {
      bool found = false;
      PyValue r = CallBuiltin(callee.s, args, found);
      if (!found) Raise("NameError", "函数"_gbk + callee.s + "不存在"_gbk);
      return r;
    }
    // A bound method keeps its object as first item and the method name in s, which is how
    // EvalName and EvalOther build it.
    case PyType::Bound: return CallMethod((*callee.items)[0], callee.s, args);
    default: Raise("TypeError", PyTypeName(callee) + "不能调用"_gbk);
  }
}

// --- Expressions ---------------------------------------------------------------------------

PyValue* PyEngine::VariableAt(const PyExpr& e, PyFrame& f) {
  switch (e.where) {
    case PyWhere::Local: return f.Locals().Slot(e.slot);
    case PyWhere::GlobalStore: return globals.Slot(e.slot);
    default: return nullptr;
  }
}

// Stores through the slot found when names were resolved. If the frame has no such slot, or the
// name was not resolved to one, StoreName decides by the global and nonlocal declarations.
void PyEngine::StoreNameAt(const PyExpr& target, PyValue value, PyFrame& f) {
  switch (target.where) {
    case PyWhere::Local:
      if (f.Locals().HasSlot(target.slot)) return f.Locals().SetSlot(target.slot, std::move(value));
      break;
    case PyWhere::GlobalStore: return globals.SetSlot(target.slot, std::move(value));
    default: break;
  }
  StoreName(target.name, std::move(value), f);
}

// Grows the text inside the variable, so a loop that builds a long text does not copy it in each
// round. False means that nothing was done and the caller must assign in the usual way.
bool PyEngine::AppendInPlace(const PyExpr& target, const PyExpr& more, PyFrame& f) {
  PyValue* v = VariableAt(target, f);
  if (!v || v->type != PyType::Str) return false;
  // The value calls no program code, so the variable stays where it is.
  const PyValue rhs = Eval(more, f);
  if (rhs.type != PyType::Str) {
    // Text plus anything else makes Binary raise the same TypeError as an ordinary +, so nothing
    // is stored.
    StoreNameAt(target, Binary(PyOp::Add, *v, rhs), f);
    return true;
  }
  CheckSize(v->s.size() + rhs.s.size());
  v->s += rhs.s;
  return true;
}



// Writes the number straight into the slot. Targets without a usable slot, such as a[0] or a name
// found by text only, go through Assign with a boxed value.
void PyEngine::AssignWhole(const PyExpr& target, int64_t value, PyFrame& f) {
  if (target.kind == PyExprKind::Name) switch (target.where) {
      case PyWhere::Local:
        if (f.Locals().HasSlot(target.slot)) return f.Locals().SetSlotInt(target.slot, value);
        break;
      case PyWhere::GlobalStore: return globals.SetSlotInt(target.slot, value);
      default: break;
    }
  Assign(target, PyValue::Int(value), f);
}

bool PyEngine::Truth(const PyExpr& e, PyFrame& f) {
  if (e.wholeCompare) {
    int64_t a = 0, b = 0;
    // Both sides must come out as plain whole numbers. If one does not, neither has had side
    // effects, and TruthOther evaluates the comparison from the start.
    if (WholeArithmetic(*e.kids[0], f, a) && WholeArithmetic(*e.kids[1], f, b)) switch (e.ops[0]) {
        case PyOp::Lt: return a < b;
        case PyOp::Gt: return a > b;
        case PyOp::Le: return a <= b;
        case PyOp::Ge: return a >= b;
        case PyOp::Eq: return a == b;
        default: return a != b;
      }
  }
  return TruthOther(e, f);
}

bool PyEngine::TruthOther(const PyExpr& e, PyFrame& f) {
  // A comparison of constants and variables answers without making a value.
  if (e.kind == PyExprKind::Compare && e.ops.size() == 1)
    if (const PyValue* a = Peek(*e.kids[0], f))
      if (const PyValue* b = Peek(*e.kids[1], f)) return CompareOp(e.ops[0], *a, *b);
  if (const PyValue* v = Peek(e, f)) return PyTruthOf(*v);
  return PyTruthOf(Eval(e, f));
}


// Looks a name up from the inside out: its resolved place, the function's own and enclosing
// scopes, the module, names from from imports, then built-ins. called is true when the name is
// about to be called, which allows the last resort of finding a def by name and changes the error
// text.
PyValue PyEngine::EvalName(const PyExpr& e, PyFrame& f, bool called) {
  switch (e.where) {
    case PyWhere::Local:
      if (PyValue* v = f.Locals().Slot(e.slot)) return *v;
      break;
    case PyWhere::Global:
      // Variables that the layout does not know are kept by name and come before the global of the
      // same name. The values CallHandler offers to a handler are an example of names set from
      // outside.
      if (PyValue* v = f.Locals().FindExtra(e.name)) return *v;
      if (PyValue* v = globals.Slot(e.slot)) return *v;
      break;
    case PyWhere::GlobalStore:
      if (PyValue* v = globals.Slot(e.slot)) return *v;
      break;
    case PyWhere::Dynamic: break;
  }
  if (!f.module && !f.IsGlobal(e.name)) {
    if (!f.IsNonlocal(e.name))
      if (PyValue* v = f.Locals().Find(e.name)) return *v;
    // The scopes run from the nearest function outward, so the first hit hides variables of the
    // same name further out.
    for (const auto& scope : f.Outer())
      if (PyValue* v = scope->Find(e.name)) return *v;
  }
  // Where the name was resolved, the module's layout is known to have it or not.
  PyValue* global = e.moduleSlot == -2 ? globals.Find(e.name)
                    : e.moduleSlot >= 0 ? globals.Slot(e.moduleSlot)
                                        : globals.FindExtra(e.name);
  if (global) return *global;
  // A program runs as the main module.
  if (e.name == "__name__") return PyValue::Str("__main__");
  // A name brought in by "from module import name" (or "as", or "*") comes
  // before the built-ins of the same name, as in Python.
  for (const AnsiString& line : fromImports) {
    const AnsiString module = SplitBefore("=", line), name = SplitAfter("=", line);
    AnsiString target;
    // A line reads module=name, module=name=alias or module=*. For math=sqrt=root, name is
    // sqrt=root: looking up root matches the alias and sets the target to sqrt.
    if (name == e.name || (name == "*" && ModuleHasName(module, e.name))) target = e.name;
    else if (name.find('=') != AnsiString::npos && SplitAfter("=", name) == e.name) target = SplitBefore("=", name);
    else continue;
    PyArgs none;
    bool constant = false;
    // The \x01 in front asks CallModule for a constant instead of a call. If there is none, the
    // name is returned as a function bound to its module, and Call later runs it from there.
    PyValue c = CallModule(module, "\x01" + target, none, constant);
    if (constant) return c;
    PyValue v = PyValue::Named(PyType::Bound, target);
    v.items = std::make_shared<PyItems>(PyItems{PyValue::Named(PyType::Module, module)});
    return v;
  }
  // The answer is stored in the expression, negative meaning not asked yet, so the tables are
  // searched once per place in the program.
  if (e.builtinName < 0) e.builtinName = IsBuiltinName(e.name) || IsExceptionClass(e.name);
  if (e.builtinName) return PyValue::Named(PyType::Builtin, e.name);
  // A function defined inside another one calls itself by its name.
  if (auto def = defs_.find(e.name); def != defs_.end() && called) return MakeFunction(*def->second, f);
  Raise("NameError", (called ? "函数"_gbk : "变量"_gbk) + e.name + "不存在"_gbk);
}

PyValue PyEngine::Eval(const PyExpr& e, PyFrame& f) {
  // The kinds most run here; the others in EvalOther, so that a call going
  // through here, which recursion repeats, keeps a small stack frame.
  switch (e.kind) {
    case PyExprKind::Const: return e.value;
    case PyExprKind::Name: return EvalName(e, f);
    case PyExprKind::Binary: {
      if (int64_t whole = 0; WholeArithmetic(e, f, whole)) return PyValue::Int(whole);
      // A constant or a variable in a slot is read where it is, not copied.
      if (const PyValue* pa = Peek(*e.kids[0], f))
        if (const PyValue* pb = Peek(*e.kids[1], f)) return Binary(e.op, *pa, *pb);
      PyValue v;
      EvalBinaryInto(e, f, v);
      return v;
    }
    case PyExprKind::Call: return CallOf(e, f);
    default: return EvalOther(e, f);
  }
}

// Evaluates left before right and writes out only at the end. out may be returnValue_, which the
// calls made here overwrite, so an earlier write would be lost.
void PyEngine::EvalBinaryInto(const PyExpr& e, PyFrame& f, PyValue& out) {
  const PyExpr& left = *e.kids[0];
  const PyValue a = left.kind == PyExprKind::Call ? CallOf(left, f) : Eval(left, f);
  const PyExpr& right = *e.kids[1];
  if (const PyValue* pb = Peek(right, f)) {
    out = Binary(e.op, a, *pb);
    return;
  }
  const PyValue b = right.kind == PyExprKind::Call ? CallOf(right, f) : Eval(right, f);
  if (a.type == PyType::Int && b.type == PyType::Int)
    if (int64_t whole = 0; WholeStep(e.op, a.i, b.i, whole)) return out.SetInt(whole);
  out = Binary(e.op, a, b);
}

PyValue PyEngine::EvalOther(const PyExpr& e, PyFrame& f) {
  switch (e.kind) {
    case PyExprKind::Const:
    case PyExprKind::Name:
    case PyExprKind::Binary:
    case PyExprKind::Call: return Eval(e, f);
    case PyExprKind::Unary: {
      const PyValue v = Eval(*e.kids[0], f);
      switch (e.op) {
        case PyOp::Not: return PyValue::Bool(!PyTruthOf(v));
        case PyOp::Neg:
          if (v.IsIntLike()) {
            // The positive counterpart of INT64_MIN is 2^63, which does not fit, so the negation
            // is refused instead of wrapping.
            if (v.i == INT64_MIN) IntTooLarge();
            return PyValue::Int(-v.i);
          }
          if (v.type == PyType::Float) return PyValue::Float(-v.f);
          Raise("TypeError", "运算错误"_gbk);
        case PyOp::Pos:
          // Plus turns a truth value into a number, so +True is 1 and no longer a Bool.
          if (v.IsNumber()) return v.type == PyType::Bool ? PyValue::Int(v.i) : v;
          Raise("TypeError", "运算错误"_gbk);
        default:
          // Works on the underlying number for Bool as well: ~True is ~1, which is -2.
          if (v.IsIntLike()) return PyValue::Int(~v.i);
          Raise("TypeError", "运算错误"_gbk);
      }
    }
    case PyExprKind::BoolOp: {
      PyValue a = Eval(*e.kids[0], f);
      const bool t = PyTruthOf(a);
      // Gives back the operand itself and not a truth value: 0 or 5 is 5, and 0 and f() is 0
      // without calling f.
      if (e.op == PyOp::And ? !t : t) return a;
      return Eval(*e.kids[1], f);
    }
    case PyExprKind::Compare: {
      if (e.ops.size() == 1)
        if (const PyValue* pa = Peek(*e.kids[0], f))
          if (const PyValue* pb = Peek(*e.kids[1], f)) return PyValue::Bool(CompareOp(e.ops[0], *pa, *pb));
      PyValue left = Eval(*e.kids[0], f);
      for (size_t n = 0; n < e.ops.size(); ++n) {
        PyValue right = Eval(*e.kids[n + 1], f);
        if (!CompareOp(e.ops[n], left, right)) return PyValue::Bool(false);
        // In a chain such as 1 < f() < 5 the middle value is evaluated once and becomes the left
        // side of the next comparison. The first false comparison ends the chain, and later
        // operands are not evaluated.
        left = std::move(right);
      }
      return PyValue::Bool(true);
    }
    case PyExprKind::IfExp:
      return PyTruthOf(Eval(*e.kids[0], f)) ? Eval(*e.kids[1], f) : Eval(*e.kids[2], f);
    case PyExprKind::Attr: {
      const PyValue obj = Eval(*e.kids[0], f);
      // By default an attribute is a method not yet called: its name with the object as first
      // item. Whether the object really has such a method shows only when it is called.
      PyValue v = PyValue::Named(PyType::Bound, e.name);
      v.items = std::make_shared<PyItems>(PyItems{obj});
      if (obj.type == PyType::Tuple && obj.items->size() == 9 && e.name.compare(0, 3, "tm_") == 0) {
        // The fields of a time.struct_time by name.
        static const char* const kFields[] = {"tm_year", "tm_mon",  "tm_mday", "tm_hour", "tm_min",
                                              "tm_sec",  "tm_wday", "tm_yday", "tm_isdst"};
        for (size_t k = 0; k < 9; ++k)
          if (e.name == kFields[k]) return (*obj.items)[k];
      }
      if (e.name == "__name__") {
        // The name of a class (type(x).__name__) or of a function.
        if (obj.type == PyType::Builtin || obj.type == PyType::Function) return PyValue::Str(obj.s);
        if (obj.type == PyType::Module) return PyValue::Str(obj.s);
        Raise("AttributeError", PyTypeName(obj) + "没有属性__name__"_gbk);
      }
      if (obj.type == PyType::Module) {
        // Module constants: math.pi and its kin.
        PyArgs none;
        bool found = false;
        PyValue c = CallModule(obj.s, "\x01" + e.name, none, found);
        if (found) return c;
      }
      return v;
    }
    case PyExprKind::Subscript: {
      // Slices are kept out because they are no values of their own: evaluating one raises
      // SyntaxError, and only SliceOf can read its parts.
      if (e.kids[1]->kind != PyExprKind::Slice)
        if (const PyValue* obj = Peek(*e.kids[0], f)) {
          if (const PyValue* index = Peek(*e.kids[1], f)) return Subscript(*obj, *index);
          const PyValue keep = *obj;  // working the index out may change the variable
          return Subscript(keep, Eval(*e.kids[1], f));
        }
      const PyValue obj = Eval(*e.kids[0], f);
      if (e.kids[1]->kind == PyExprKind::Slice) return SliceOf(obj, *e.kids[1], f);
      return Subscript(obj, Eval(*e.kids[1], f));
    }
    case PyExprKind::Slice: Raise("SyntaxError", "切片位置不对"_gbk);
    case PyExprKind::ListLit:
    case PyExprKind::TupleLit:
    case PyExprKind::SetLit: {
      PyItems items;
      // Items are evaluated from left to right, and a starred one is opened in its place, so [1,
      // *[2, 3], 4] has four items.
      for (const PyExprP& k : e.kids) {
        if (k->kind == PyExprKind::Starred) {
          const PyItems more = ItemsOf(Eval(*k->kids[0], f));
          CheckSize(items.size() + more.size());
          items.insert(items.end(), more.begin(), more.end());
        } else {
          items.push_back(Eval(*k, f));
        }
      }
      if (e.kind == PyExprKind::ListLit) return PyValue::List(std::move(items));
      if (e.kind == PyExprKind::TupleLit) return PyValue::Tuple(std::move(items));
      return PyValue::Set(std::move(items));
    }
    case PyExprKind::DictLit: {
      PyValue d = PyValue::Dict();
      // Keys and values alternate in kids, so n is a key and n + 1 its value. Lists, dictionaries
      // and sets are refused as keys because their content can change.
      for (size_t n = 0; n + 1 < e.kids.size(); n += 2) {
        PyValue k = Eval(*e.kids[n], f);
        if (k.type == PyType::List || k.type == PyType::Dict || k.type == PyType::Set)
          Raise("TypeError", "字典的键不能是"_gbk + PyTypeName(k));
        d.dict->Put(k, Eval(*e.kids[n + 1], f));
      }
      return d;
    }
    case PyExprKind::ListComp:
    case PyExprKind::SetComp:
    case PyExprKind::DictComp: return EvalComprehension(e, f);
    case PyExprKind::Lambda: return MakeLambda(e, f);
    case PyExprKind::FString: {
      AnsiString out;
      for (const PyExprP& k : e.kids) out += StrText(Eval(*k, f));
      return PyValue::Str(out);
    }
    case PyExprKind::Field: {
      PyValue v = Eval(*e.kids[0], f);
      // The conversion comes first and makes a text, so the format is then applied to that text
      // and not to the original value.
      if (e.conversion == 'r') v = PyValue::Str(ReprText(v));
      if (e.conversion == 's') v = PyValue::Str(StrText(v));
      return FormatValue(v, e.name);
    }
    case PyExprKind::Starred: Raise("SyntaxError", "*的位置不对"_gbk);
  }
  return {};
}

// The general call: any callee, star arguments and keywords. The callee is evaluated first, then
// the arguments from left to right, and only then is the call made.
PyValue PyEngine::EvalCall(const PyExpr& e, PyFrame& f) {
  PyArgs args;
  // The argument list comes from the calls that ended and goes back to them.
  struct Lend {
    std::vector<std::vector<PyValue>>& lists;
    std::vector<PyValue>& pos;
    Lend(std::vector<std::vector<PyValue>>& l, std::vector<PyValue>& p) : lists(l), pos(p) {
      if (!lists.empty()) {
        pos = std::move(lists.back());
        lists.pop_back();
      }
    }
    ~Lend() {
      // The values are dropped now, while the list keeps its memory for the next call. At most 64
      // lists are held. lend is declared after args, so it ends first and args.pos is still there
      // to be taken back.
      pos.clear();
      if (lists.size() < 64) lists.push_back(std::move(pos));
    }
  } lend{argLists_, args.pos};
  // As in Python, what is called (a function, or the object of a method) is
  // worked out before the arguments, and stays what it was while they are.
  const PyExpr& callee = *e.kids[0];
  // For obj.name(...) only the object is evaluated here, and the name goes to CallMethod or
  // CallModule directly. This saves building a bound value for every method call.
  const PyValue target = callee.kind == PyExprKind::Attr   ? Eval(*callee.kids[0], f)
                         : callee.kind == PyExprKind::Name ? EvalName(callee, f, true)
                                                           : Eval(callee, f);
  for (size_t n = 1; n < e.kids.size(); ++n) {
    // keywords runs parallel to kids, entry 0 belonging to the callee. An empty text marks a
    // positional argument, * and ** mark lists and dictionaries to open, and anything else is the
    // parameter name.
    const AnsiString& kw = e.keywords[n];
    if (kw.empty()) {
      if (int64_t whole = 0; WholeArithmetic(*e.kids[n], f, whole)) args.pos.emplace_back().SetInt(whole);
      else args.pos.push_back(Eval(*e.kids[n], f));
    } else if (kw == "*") {
      const PyItems more = ItemsOf(Eval(*e.kids[n], f));
      args.pos.insert(args.pos.end(), more.begin(), more.end());
    } else if (kw == "**") {
      const PyValue d = Eval(*e.kids[n], f);
      if (d.type != PyType::Dict) Raise("TypeError", "**后面要字典"_gbk);
      for (const auto& [k, v] : d.dict->entries) args.kw.emplace_back(StrText(k), v);
    } else {
      args.kw.emplace_back(kw, Eval(*e.kids[n], f));
    }
  }
  if (callee.kind == PyExprKind::Attr) {
    if (target.type == PyType::Module) {
      bool found = false;
      PyValue r = CallModule(target.s, callee.name, args, found);
      if (found) return r;
      return {};  // a module without that function gives nothing
    }
    return CallMethod(target, callee.name, args);
  }
  // A function called stays alive while it runs, even if its name is given
  // another value meanwhile.
  return Call(target, args);
}

// Nests the for clauses of a comprehension by recursion: each level walks one source and, for
// items that pass all its conditions, enters the next. Past the last clause one result is added,
// to dict when given and otherwise to out.
void PyEngine::CompLoop(const PyExpr& e, size_t clause, PyFrame& f, PyItems& out, PyValue* dict) {
  if (clause == e.clauses.size()) {
    if (dict) {
      PyValue k = Eval(*e.kids[0], f);
      // Checked for each result, so a comprehension that grows without bound is stopped during its
      // work and not when it is finished.
      CheckSize(dict->dict->entries.size() + 1);
      dict->dict->Put(k, Eval(*e.kids[1], f));
    } else {
      CheckSize(out.size() + 1);
      out.push_back(Eval(*e.kids[0], f));
    }
    return;
  }
  const PyCompClause& c = e.clauses[clause];
  // The source of an inner clause is evaluated again for each item of the outer one, so it may use
  // the outer variable, as in [y for x in rows for y in x].
  const PyItems items = ItemsOf(Eval(*c.iter, f));
  for (const PyValue& item : items) {
    Assign(*c.target, item, f);
    bool pass = true;
    for (const PyExprP& cond : c.ifs)
      if (!PyTruthOf(Eval(*cond, f))) {
        pass = false;
        break;
      }
    if (pass) CompLoop(e, clause + 1, f, out, dict);
  }
}

PyValue PyEngine::EvalComprehension(const PyExpr& e, PyFrame& f) {
  PyItems out;
  if (e.kind == PyExprKind::DictComp) {
    PyValue d = PyValue::Dict();
    CompLoop(e, 0, f, out, &d);
    return d;
  }
  CompLoop(e, 0, f, out, nullptr);
  return e.kind == PyExprKind::SetComp ? PyValue::Set(std::move(out)) : PyValue::List(std::move(out));
}

// Gives the items of anything that can be walked as a list of the caller's own, so that later
// changes to the source do not reach it. Values that cannot be walked raise TypeError.
PyItems PyEngine::ItemsOf(const PyValue& v) {
  PyItems items;
  if (v.type == PyType::File) {  // a file gives its lines
    PyArgs none;
    return *FileMethod(v, "readlines", none).items;
  }
  // A range is tiny until it is opened, so its length is checked before the items are made.
  if (v.type == PyType::Range) CheckSize(static_cast<uint64_t>(PyRangeLength(v)));
  if (!PyIterItems(v, items)) Raise("TypeError", PyTypeName(v) + "数据类型不对"_gbk);
  return items;
}

// what names the value in the error text and also decides how strict the check is: with a name, a
// Float is refused; with nullptr, it is cut to a whole number, so 2.9 becomes 2.
int64_t PyEngine::IntOf(const PyValue& v, const char* what) {
  if (v.IsIntLike()) return v.i;
  if (v.type == PyType::Float && what == nullptr) return WholeOf(v.f);
  Raise("TypeError", AnsiString(what ? what : "") + "要整数"_gbk);
}

double PyEngine::NumOf(const PyValue& v, const char* what) {
  if (v.IsNumber()) return v.Num();
  Raise("TypeError", AnsiString(what ? what : "") + "要数字"_gbk);
}


// Handles |, &, - and ^ for two sets that both carry a whole-number table. The order in which keys
// enter out decides the order in which the program later sees them, so these walks must not be
// rearranged. Both operands need wholeOrder, which Binary checks first.
PyValue PyEngine::WholeSetOperation(PyOp op, const PyValue& a, const PyValue& b) {
  // As CPython builds the result, so that it is in CPython's order.
  const PyIntSetTable& left = *a.dict->wholeOrder;
  const PyIntSetTable& right = *b.dict->wholeOrder;
  auto in = [](const PyValue& set, const PyIntSetTable::Key& k) { return set.dict->wholeOrder->Contains(k.value); };
  PyIntSetTable out;
  switch (op) {
    case PyOp::BitOr:
      out = PyIntSetTable::CopyOf(left);
      out.AddAll(right);
      break;
    case PyOp::BitAnd: {
      // The smaller set is walked.
      const bool swap = right.Size() > left.Size();
      const PyValue& walked = swap ? a : b;
      const PyValue& other = swap ? b : a;
      for (const PyIntSetTable::Key& k : walked.dict->wholeOrder->Order())
        if (in(other, k)) out.Add(k);
      break;
    }
    case PyOp::Sub:
      // When the left set is more than four times as large as the right, it is copied and the few
      // keys are taken out; otherwise the keys that remain are added one by one. Sizes 40 and 5
      // give 10 > 5, so the copy is used.
      if ((left.Size() >> 2) > right.Size()) {
        out = PyIntSetTable::CopyOf(left);
        for (const PyIntSetTable::Key& k : right.Order()) out.Discard(k.value);
      } else {
        for (const PyIntSetTable::Key& k : left.Order())
          if (!in(b, k)) out.Add(k);
      }
      break;
    default:  // ^
      out = PyIntSetTable::CopyOf(right);
      for (const PyIntSetTable::Key& k : left.Order())
        if (!out.Discard(k.value)) out.Add(k);
      break;
  }
  CheckSize(out.Size());
  return PyValue::Set(std::move(out));
}

// Applies an operator to two finished values. Whole numbers, with Bool counted among them, are
// tried first and raise on overflow; mixed numbers become Float; then come texts, lists, sets and
// dictionaries. Neither operand is changed, and an unfit pair raises TypeError.
PyValue PyEngine::Binary(PyOp op, const PyValue& a, const PyValue& b) {
  const bool nums = a.IsNumber() && b.IsNumber();
  const bool ints = a.IsIntLike() && b.IsIntLike();
  switch (op) {
    case PyOp::Add:
      if (ints) {
        int64_t r = 0;
        if (!__builtin_add_overflow(a.i, b.i, &r)) return PyValue::Int(r);
        IntTooLarge();
      }
      if (nums) return PyValue::Float(a.Num() + b.Num());
      if (a.type == PyType::Str && b.type == PyType::Str) {
        CheckSize(a.s.size() + b.s.size());
        return PyValue::Str(a.s + b.s);
      }
      if ((a.type == PyType::List && b.type == PyType::List) ||
          (a.type == PyType::Tuple && b.type == PyType::Tuple)) {
        CheckSize(a.items->size() + b.items->size());
        PyItems items;
        items.reserve(a.items->size() + b.items->size());
        items = *a.items;
        items.insert(items.end(), b.items->begin(), b.items->end());
        return a.type == PyType::List ? PyValue::List(std::move(items)) : PyValue::Tuple(std::move(items));
      }
      if (a.type == PyType::Str || b.type == PyType::Str)
        Raise("TypeError", "运算错误"_gbk + ":" + "文字不能和"_gbk + PyTypeName(a.type == PyType::Str ? b : a) +
                               "相加"_gbk);
      Raise("TypeError", "运算错误"_gbk);
    case PyOp::Sub:
      if (ints) {
        int64_t r = 0;
        if (!__builtin_sub_overflow(a.i, b.i, &r)) return PyValue::Int(r);
        IntTooLarge();
      }
      if (nums) return PyValue::Float(a.Num() - b.Num());
      if (a.type == PyType::Set && b.type == PyType::Set && a.dict->wholeOrder && b.dict->wholeOrder)
        return WholeSetOperation(op, a, b);
      if (a.type == PyType::Set && b.type == PyType::Set) {
        PyItems items;
        for (const PyValue& x : SetItems(a))
          if (!SetHas(b, x)) items.push_back(x);
        return PyValue::Set(std::move(items));
      }
      Raise("TypeError", "运算错误"_gbk);
    case PyOp::Mul:
      if (ints) {
        int64_t r = 0;
        if (!__builtin_mul_overflow(a.i, b.i, &r)) return PyValue::Int(r);
        IntTooLarge();
      }
      if (nums) return PyValue::Float(a.Num() * b.Num());
      {
        const PyValue* seq = (a.type == PyType::Str || a.IsSeq()) ? &a : (b.type == PyType::Str || b.IsSeq()) ? &b : nullptr;
        const PyValue* count = seq == &a ? &b : &a;
        if (seq && count->IsIntLike()) {
          // A negative count acts like 0, so "ab" * -1 is an empty text.
          const int64_t times = std::max<int64_t>(0, count->i);
          const int64_t unit =
              seq->type == PyType::Str ? static_cast<int64_t>(seq->s.size())
                                       : static_cast<int64_t>(seq->items->size());
          // Written as a division because times * unit could overflow before it is compared with
          // the limit.
          if (unit > 0 && times > sizeLimit / unit)
            Raise("MemoryError", "MemoryError:重复的结果太大(超过"_gbk + IntToText(static_cast<int>(sizeLimit)) + ")");
          if (seq->type == PyType::Str) {
            AnsiString out;
            for (int64_t n = 0; n < times; ++n) out += seq->s;
            return PyValue::Str(out);
          }
          PyItems items;
          for (int64_t n = 0; n < times; ++n) items.insert(items.end(), seq->items->begin(), seq->items->end());
          return seq->type == PyType::List ? PyValue::List(std::move(items)) : PyValue::Tuple(std::move(items));
        }
      }
      Raise("TypeError", "运算错误"_gbk);
    case PyOp::Div:
      if (!nums) Raise("TypeError", "运算错误"_gbk);
      if (b.Num() == 0) Raise("ZeroDivisionError", "ZeroDivisionError:除数不能为0"_gbk);
      // The result is a Float even for two whole numbers: 6 / 3 gives 2.0.
      return PyValue::Float(a.Num() / b.Num());
    case PyOp::FloorDiv:
      if (!nums) Raise("TypeError", "运算错误"_gbk);
      if (b.Num() == 0) Raise("ZeroDivisionError", "ZeroDivisionError:除数不能为0"_gbk);
      if (ints) {
        if (a.i == INT64_MIN && b.i == -1) IntTooLarge();
        return PyValue::Int(FloorDivInt(a.i, b.i));
      }
      return PyValue::Float(std::floor(a.Num() / b.Num()));
    case PyOp::Mod:
      // Comes before the number check, since % with a text on the left is formatting and b may be
      // any value there.
      if (a.type == PyType::Str) return PyValue::Str(PercentFormat(a.s, b));
      if (!nums) Raise("TypeError", "运算错误"_gbk);
      if (b.Num() == 0) Raise("ZeroDivisionError", "ZeroDivisionError:除数不能为0"_gbk);
      if (ints) return PyValue::Int(b.i == -1 ? 0 : a.i - FloorDivInt(a.i, b.i) * b.i);
      {
        const double r = std::fmod(a.Num(), b.Num());
        // fmod takes the sign of a, while the result here must take the sign of b. For -7.5 % 2, r
        // is -1.5, the signs differ, and adding 2 gives 0.5.
        return PyValue::Float(r != 0 && ((r < 0) != (b.Num() < 0)) ? r + b.Num() : r);
      }
    case PyOp::Pow:
      if (!nums) Raise("TypeError", "运算错误"_gbk);
      if (ints && b.i >= 0) {
        int64_t r = 1;
        bool overflow = false;
        // Plain repeated multiplication is enough: with a base of 2 or more in size the product
        // overflows within 64 steps, and the bases 0, 1 and -1 leave at the first step through the
        // test below. An exponent of 0 skips the loop and gives 1.
        for (int64_t e = 0; e < b.i && !overflow; ++e) {
          overflow = __builtin_mul_overflow(r, a.i, &r);
          if (r == 0 || r == 1 || (r == -1 && a.i == -1)) {  // the rest changes nothing but the sign
            // For a base of -1 only the parity of the exponent matters, so (-1) ** 1000001 is -1
            // without a million rounds.
            if (a.i == -1) r = (b.i % 2) ? -1 : 1;
            break;
          }
        }
        if (overflow) IntTooLarge();
        return PyValue::Int(r);
      }
      if (a.Num() == 0 && b.Num() < 0) Raise("ZeroDivisionError", "ZeroDivisionError:0不能有负数次方"_gbk);
      return PyValue::Float(std::pow(a.Num(), b.Num()));
    case PyOp::BitAnd:
    case PyOp::BitOr:
    case PyOp::BitXor:
      if (ints) {
        const int64_t r = op == PyOp::BitAnd ? (a.i & b.i) : op == PyOp::BitOr ? (a.i | b.i) : (a.i ^ b.i);
        // Two truth values give a truth value, so True & False is False; if either is a number,
        // the result is a number.
        return a.type == PyType::Bool && b.type == PyType::Bool ? PyValue::Bool(r != 0) : PyValue::Int(r);
      }
      if (a.type == PyType::Set && b.type == PyType::Set && a.dict->wholeOrder && b.dict->wholeOrder)
        return WholeSetOperation(op, a, b);
      if (a.type == PyType::Set && b.type == PyType::Set) {
        PyItems items;
        const PyItems& left = SetItems(a);
        const PyItems& right = SetItems(b);
        if (op == PyOp::BitAnd) {
          for (const PyValue& x : left)
            if (SetHas(b, x)) items.push_back(x);
        } else if (op == PyOp::BitOr) {
          items = left;
          items.insert(items.end(), right.begin(), right.end());
        } else {
          for (const PyValue& x : left)
            if (!SetHas(b, x)) items.push_back(x);
          for (const PyValue& x : right)
            if (!SetHas(a, x)) items.push_back(x);
        }
        return PyValue::Set(std::move(items));
      }
      if (op == PyOp::BitOr && a.type == PyType::Dict && b.type == PyType::Dict) {
        PyValue d = PyValue::Dict();
        *d.dict = *a.dict;
        for (const auto& [k, v] : b.dict->entries) d.dict->Put(k, v);
        return d;
      }
      Raise("TypeError", "运算错误"_gbk);
    case PyOp::LShift:
    case PyOp::RShift:
      if (!ints) Raise("TypeError", "运算错误"_gbk);
      if (b.i < 0) Raise("ValueError", "移位不能为负数"_gbk);
      // Shifting an int64_t by 64 or more is undefined in C++, so large counts are answered
      // directly: -1 for negative numbers and 0 for the others, which is what shifting all bits
      // out leaves.
      if (op == PyOp::RShift) return PyValue::Int(b.i >= 63 ? (a.i < 0 ? -1 : 0) : a.i >> b.i);
      if (a.i == 0) return PyValue::Int(0);
      if (b.i >= 63) IntTooLarge();
      {
        // The shifted number must come back whole when shifted back.
        const int64_t r = static_cast<int64_t>(static_cast<uint64_t>(a.i) << b.i);
        // For 3 << 62 the upper bit lands in the sign, shifting back gives -1 instead of 3, and
        // the result is refused.
        if (r >> b.i != a.i) IntTooLarge();
        return PyValue::Int(r);
      }
    default: break;
  }
  Raise("TypeError", "运算错误"_gbk);
}

bool PyEngine::Contains(const PyValue& container, const PyValue& item) {
  switch (container.type) {
    case PyType::Str:
      if (item.type != PyType::Str) Raise("TypeError", "in的左边要文字"_gbk);
      return container.s.find(item.s) != AnsiString::npos;
    case PyType::Dict: return container.dict->Find(item) >= 0;
    case PyType::Set: return SetHas(container, item);
    case PyType::List:
    case PyType::Tuple:
      for (const PyValue& x : *container.items)
        if (PyEquals(x, item)) return true;
      return false;
    case PyType::Range: {
      if (!item.IsNumber()) return false;
      // Counted, not walked: 10**9 in range(10**10) answers at once.
      int64_t v = item.i;
      if (item.type == PyType::Float) {
        // A Float can be in a range only if it has no fraction. The size limit stays below 2^63,
        // so the cast that follows is defined.
        if (item.f != std::floor(item.f) || std::fabs(item.f) >= 9.2e18) return false;
        v = static_cast<int64_t>(item.f);
      }
      const int64_t a = (*container.items)[0].i, s = (*container.items)[2].i;
      // A number before the start, seen in the direction of the step, is out at once. This also
      // makes the unsigned distance below a true distance and not a wrapped one.
      if (s > 0 ? v < a : v > a) return false;
      const uint64_t dist = s > 0 ? static_cast<uint64_t>(v) - static_cast<uint64_t>(a)
                                  : static_cast<uint64_t>(a) - static_cast<uint64_t>(v);
      const uint64_t step = s > 0 ? static_cast<uint64_t>(s) : 0 - static_cast<uint64_t>(s);
      // The number must lie on a step and before the end. In range(1, 10, 3), 7 has distance 6,
      // which is 2 steps and below the length 3; 10 has 3 steps and is out. The step must not be
      // 0.
      return dist % step == 0 && dist / step < static_cast<uint64_t>(PyRangeLength(container));
    }
    default: Raise("TypeError", PyTypeName(container) + "数据类型不对"_gbk);
  }
}

bool PyEngine::CompareOp(PyOp op, const PyValue& a, const PyValue& b) {
  switch (op) {
    case PyOp::Eq: return PyEquals(a, b);
    case PyOp::Ne: return !PyEquals(a, b);
    case PyOp::In: return Contains(b, a);
    case PyOp::NotIn: return !Contains(b, a);
    case PyOp::Is:
    case PyOp::IsNot: {
      bool same = a.type == b.type;
      if (same && (a.type == PyType::List || a.type == PyType::Set || a.type == PyType::Tuple)) same = a.items == b.items;
      else if (same && a.type == PyType::Dict) same = a.dict == b.dict;
      else if (same) same = PyEquals(a, b);
      return op == PyOp::Is ? same : !same;
    }
    default: break;
  }
  bool comparable = false;
  bool result = false;
  switch (op) {
    // The four orderings rest on PyLess alone, with the operands swapped or the answer reversed: a
    // <= b is not (b < a), so 3 <= 3 is true. The answer counts only if comparable was set, which
    // is checked afterwards.
    case PyOp::Lt: result = PyLess(a, b, comparable); break;
    case PyOp::Gt: result = PyLess(b, a, comparable); break;
    case PyOp::Le: result = !PyLess(b, a, comparable); break;
    case PyOp::Ge: result = !PyLess(a, b, comparable); break;
    default: break;
  }
  if (!comparable) Raise("TypeError", "关系错误"_gbk);
  return result;
}

namespace {

// A position counted from the end when negative; false when out of range.
bool IndexIn(int64_t& i, size_t size) {
  // With 5 items, -1 becomes 4, while -6 becomes -1 and is refused. i is changed even when the
  // result is false.
  if (i < 0) i += static_cast<int64_t>(size);
  return i >= 0 && i < static_cast<int64_t>(size);
}

}  // namespace

PyValue PyEngine::Subscript(const PyValue& obj, const PyValue& index) {
  switch (obj.type) {
    case PyType::List:
    case PyType::Tuple:
    case PyType::Str:
    case PyType::Range: {
      if (!index.IsIntLike()) Raise("TypeError", "下标要整数"_gbk);
      int64_t i = index.i;
      if (obj.type == PyType::Str) {
        PyItems chars;
        // A text is indexed by the pieces PyIterItems makes of it and not by bytes, which makes
        // each index cost a walk over the whole text.
        PyIterItems(obj, chars);
        if (!IndexIn(i, chars.size())) Raise("IndexError", "下标超出范围"_gbk);
        return chars[static_cast<size_t>(i)];
      }
      if (obj.type == PyType::Range) {
        if (!IndexIn(i, static_cast<size_t>(PyRangeLength(obj)))) Raise("IndexError", "下标超出范围"_gbk);
        // Computes the item without opening the range: range(10, 0, -3)[-1] has length 4, so i is
        // 3 and the result 10 - 9 = 1. Unsigned arithmetic keeps the middle steps free of signed
        // overflow.
        return PyValue::Int(static_cast<int64_t>(static_cast<uint64_t>((*obj.items)[0].i) +
                                                 static_cast<uint64_t>(i) * static_cast<uint64_t>((*obj.items)[2].i)));
      }
      if (!IndexIn(i, obj.items->size())) Raise("IndexError", "下标超出范围"_gbk);
      return (*obj.items)[static_cast<size_t>(i)];
    }
    case PyType::Dict: {
      const PyValue* v = obj.dict->Get(index);
      if (!v) Raise("KeyError", "字典没有键"_gbk + ReprText(index));
      return *v;
    }
    default: Raise("TypeError", PyTypeName(obj) + "数据类型不对"_gbk);
  }
}

// Turns start:stop:step into the list of positions, in the order in which they are visited. Bounds
// outside the sequence are clamped and do not raise; a step of 0 does. SliceOf, AssignSubscript
// and Delete all use it, so they agree on which items a slice names.
std::vector<size_t> PyEngine::SlicePositions(size_t count, const PyExpr& slice, PyFrame& f) {
  const int64_t size = static_cast<int64_t>(count);
  auto part = [&](size_t n, bool& given) -> int64_t {
    given = false;
    if (!slice.kids[n]) return 0;
    const PyValue v = Eval(*slice.kids[n], f);
    // An explicit None counts as a part left out, so a[None:2] is the same as a[:2].
    if (v.IsNone()) return 0;
    given = true;
    if (!v.IsIntLike()) Raise("TypeError", "切片要整数"_gbk);
    return v.i;
  };
  bool hasStart, hasStop, hasStep;
  int64_t start = part(0, hasStart), stop = part(1, hasStop), step = part(2, hasStep);
  if (!hasStep) step = 1;
  if (step == 0) Raise("ValueError", "切片的步长不能为0"_gbk);
  auto clamp = [&](int64_t v, bool given, int64_t dflt) {
    // The default must skip the correction for negative numbers: for [::-1] the stop is -1 and
    // means before the first item. A -1 written by the program means the last item and becomes
    // size - 1.
    if (!given) return dflt;
    if (v < 0) v += size;
    if (step > 0) return std::clamp<int64_t>(v, 0, size);
    return std::clamp<int64_t>(v, -1, size - 1);
  };
  start = clamp(start, hasStart, step > 0 ? 0 : size - 1);
  stop = clamp(stop, hasStop, step > 0 ? size : -1);
  std::vector<size_t> positions;
  // With 5 items, [::-1] runs from 4 down to 0 because stop is -1; [-2:] starts at 3 and gives 3
  // and 4; [10:] starts at 5 and gives nothing.
  for (int64_t i = start; step > 0 ? i < stop : i > stop; i += step) positions.push_back(static_cast<size_t>(i));
  return positions;
}

PyValue PyEngine::SliceOf(const PyValue& obj, const PyExpr& slice, PyFrame& f) {
  PyItems items;
  if (obj.type == PyType::Str || obj.type == PyType::Range) PyIterItems(obj, items);
  else if (obj.IsSeq()) items = *obj.items;
  else Raise("TypeError", PyTypeName(obj) + "数据类型不对"_gbk);
  PyItems out;
  for (size_t i : SlicePositions(items.size(), slice, f)) out.push_back(items[i]);
  if (obj.type == PyType::Str) {
    AnsiString s;
    for (const PyValue& c : out) s += c.s;
    return PyValue::Str(s);
  }
  // A slice of a range comes out as a list, since its items have been made already.
  return obj.type == PyType::Tuple ? PyValue::Tuple(std::move(out)) : PyValue::List(std::move(out));
}

// --- Assignment ----------------------------------------------------------------------------

void PyEngine::StoreName(const AnsiString& name, PyValue value, PyFrame& f) {
  if (f.module || f.IsGlobal(name)) {
    globals.Set(name, std::move(value));
    return;
  }
  if (f.IsNonlocal(name))
    for (const auto& scope : f.Outer())
      if (PyValue* v = scope->Find(name)) {
        *v = std::move(value);
        return;
      }
  f.Locals().Set(name, std::move(value));
}

void PyEngine::Assign(const PyExpr& target, PyValue value, PyFrame& f) {
  switch (target.kind) {
    case PyExprKind::Name: StoreNameAt(target, std::move(value), f); return;
    case PyExprKind::TupleLit:
    case PyExprKind::ListLit: {
      // All values are collected before the first one is stored, and nested targets recurse
      // through Assign, so a, (b, c) = 1, (2, 3) works.
      const PyItems items = ItemsOf(value);
      size_t star = target.kids.size();
      for (size_t n = 0; n < target.kids.size(); ++n)
        if (target.kids[n]->kind == PyExprKind::Starred) star = n;
      if (star == target.kids.size()) {
        if (items.size() != target.kids.size())
          Raise("ValueError", "赋值的个数不对:"_gbk + IntToText(static_cast<int>(target.kids.size())) + "个变量"_gbk +
                                  IntToText(static_cast<int>(items.size())) + "个值"_gbk);
        for (size_t n = 0; n < items.size(); ++n) Assign(*target.kids[n], items[n], f);
        return;
      }
      // For a, *b, c = 1, 2, 3, 4 the star is at 1 and one target follows it: a gets 1, the middle
      // [2, 3] goes to b, and c gets items[4 - 1 + 0], which is 4. The middle may be empty, but
      // the items must at least fill the plain targets.
      const size_t after = target.kids.size() - star - 1;
      if (items.size() < star + after) Raise("ValueError", "赋值的个数不对"_gbk);
      for (size_t n = 0; n < star; ++n) Assign(*target.kids[n], items[n], f);
      PyItems middle(items.begin() + static_cast<std::ptrdiff_t>(star), items.end() - static_cast<std::ptrdiff_t>(after));
      Assign(*target.kids[star]->kids[0], PyValue::List(std::move(middle)), f);
      for (size_t n = 0; n < after; ++n) Assign(*target.kids[star + 1 + n], items[items.size() - after + n], f);
      return;
    }
    case PyExprKind::Subscript: {
      // obj is a new value that shares the list or dictionary with the variable, so the change
      // made through it is seen by everyone who holds the same container.
      PyValue obj = Eval(*target.kids[0], f);
      AssignSubscript(obj, *target.kids[1], std::move(value), f);
      return;
    }
    case PyExprKind::Attr: Raise("AttributeError", "不能给"_gbk + target.name + "赋值"_gbk);
    default: Raise("SyntaxError", "赋值语句错误"_gbk);
  }
}

void PyEngine::AssignSubscript(PyValue& obj, const PyExpr& index, PyValue value, PyFrame& f) {
  if (obj.type == PyType::Dict) {
    PyValue k = Eval(index, f);
    if (k.type == PyType::List || k.type == PyType::Dict || k.type == PyType::Set)
      Raise("TypeError", "字典的键不能是"_gbk + PyTypeName(k));
    CheckSize(obj.dict->entries.size() + 1);
    obj.dict->Put(k, std::move(value));
    return;
  }
  // Tuples, texts and the remaining types are refused here, before the index is evaluated.
  if (obj.type != PyType::List) Raise("TypeError", PyTypeName(obj) + "不能修改"_gbk);
  PyItems& items = *obj.items;
  if (index.kind == PyExprKind::Slice) {
    const int64_t size = static_cast<int64_t>(items.size());
    auto part = [&](size_t n, int64_t dflt) {
      if (!index.kids[n]) return dflt;
      int64_t v = IntOf(Eval(*index.kids[n], f), nullptr);
      if (v < 0) v += size;
      return std::clamp<int64_t>(v, 0, size);
    };
    if (index.kids[2]) {
      // A slice with a step takes exactly as many items as it names.
      const std::vector<size_t> positions = SlicePositions(items.size(), index, f);
      const PyItems more = ItemsOf(value);
      if (more.size() != positions.size()) Raise("ValueError", "切片赋值的个数不对"_gbk);
      for (size_t k = 0; k < positions.size(); ++k) items[positions[k]] = more[k];
      return;
    }
    const int64_t a = part(0, 0);
    // The end is never before the start, so a[3:1] = [9] removes nothing and inserts at position
    // 3.
    const int64_t b = std::max(a, part(1, size));
    // A separate list, taken before the erase, so that a[1:2] = a puts in the old content. With 5
    // items, a[1:3] = [9] erases two and inserts one, leaving 4.
    const PyItems more = ItemsOf(value);
    CheckSize(items.size() - static_cast<size_t>(b - a) + more.size());
    items.erase(items.begin() + a, items.begin() + b);
    items.insert(items.begin() + a, more.begin(), more.end());
    return;
  }
  const PyValue iv = Eval(index, f);
  if (!iv.IsIntLike()) Raise("TypeError", "下标要整数"_gbk);
  int64_t i = iv.i;
  if (!IndexIn(i, items.size())) Raise("IndexError", "下标超出范围"_gbk);
  items[static_cast<size_t>(i)] = std::move(value);
}

void PyEngine::Delete(const PyExpr& target, PyFrame& f) {
  if (target.kind == PyExprKind::Name) {
    if (!f.module && f.Locals().Erase(target.name)) return;
    if (!globals.Erase(target.name)) Raise("NameError", "变量"_gbk + target.name + "不存在"_gbk);
    return;
  }
  if (target.kind != PyExprKind::Subscript) Raise("SyntaxError", "del语句错误"_gbk);
  PyValue obj = Eval(*target.kids[0], f);
  const PyExpr& index = *target.kids[1];
  if (obj.type == PyType::Dict) {
    const PyValue k = Eval(index, f);
    if (!obj.dict->Erase(k)) Raise("KeyError", "字典没有键"_gbk + ReprText(k));
    return;
  }
  if (obj.type != PyType::List) Raise("TypeError", PyTypeName(obj) + "不能修改"_gbk);
  if (index.kind == PyExprKind::Slice) {
    PyItems& items = *obj.items;
    // Positions may come in falling order or with gaps, so they are only marked first and the rest
    // is then kept in one pass. Erasing one by one would shift the positions still to come.
    std::vector<bool> drop(items.size(), false);
    for (size_t i : SlicePositions(items.size(), index, f)) drop[i] = true;
    PyItems kept;
    for (size_t n = 0; n < items.size(); ++n)
      if (!drop[n]) kept.push_back(items[n]);
    items = std::move(kept);
    return;
  }
  // Passing a name makes IntOf strict, so del a[1.0] raises TypeError instead of deleting item 1.
  int64_t i = IntOf(Eval(index, f), "del");
  if (!IndexIn(i, obj.items->size())) Raise("IndexError", "下标超出范围"_gbk);
  obj.items->erase(obj.items->begin() + i);
}

void PyEngine::ValueTooLarge() {
  Raise("MemoryError", "MemoryError:数据太大(超过"_gbk + IntToText(static_cast<int>(sizeLimit)) + ")");
}

void PyEngine::IntTooLarge() {
  Raise("OverflowError", "OverflowError:整数太大(超出64位整数的范围)"_gbk);
}

// Cuts the fraction toward zero, so -2.7 becomes -2. Infinity and NaN must be refused first,
// because casting them, or any value outside int64_t, is undefined in C++.
int64_t PyEngine::WholeOf(double v) {
  if (!std::isfinite(v)) Raise("OverflowError", "OverflowError:不是有限的数"_gbk);
  const double t = std::trunc(v);
  // 2^63 itself is already outside; -2^63 is the smallest whole number kept.
  if (t >= 9223372036854775808.0 || t < -9223372036854775808.0) IntTooLarge();
  return static_cast<int64_t>(t);
}

// Evaluates one expression given as text, with the variables of the module. A syntax error is
// raised as PyRaise, like errors during evaluation, so the caller must be ready to catch it.
PyValue PyEngine::Evaluate(const AnsiString& text) {
  AnsiString error;
  PyExprP e = ParsePyExpression(text, error);
  if (!e) Raise("SyntaxError", error);
  PyFrame* f = moduleFrame_;
  PyFrame scratch;
  // Before the module has run there is no frame to use; this empty one is marked as module level,
  // so names are looked up in the globals and not in local scopes.
  scratch.module = true;
  return Eval(*e, f ? *f : scratch);
}

}  // namespace hlxk
