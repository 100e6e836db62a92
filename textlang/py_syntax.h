// The syntax tree of a prepared Python-like program.  Each statement line
// "<n>=<stmt>" is read once, with Python's grammar and precedence, into a
// statement node that keeps its line index (for messages and the debugger);
// the end markers of preparation ("endif:" …) close the blocks.
#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/gbk.h"
#include "platform/string_list.h"
#include "textlang/py_object.h"

namespace hlxk {

enum class PyOp : uint8_t {
  Add, Sub, Mul, Div, FloorDiv, Mod, Pow, BitAnd, BitOr, BitXor, LShift, RShift,
  // comparisons
  Lt, Gt, Le, Ge, Eq, Ne, In, NotIn, Is, IsNot,
  // unary
  Neg, Pos, Invert, Not, And, Or,
};

enum class PyExprKind : uint8_t {
  Const, Name, Unary, Binary, BoolOp, Compare, IfExp, Call, Attr, Subscript, Slice, ListLit,
  TupleLit, DictLit, SetLit, ListComp, SetComp, DictComp, Lambda, FString, Field, Starred,
};

class PyScope;

// The variables of a function (or of the module) that its text names, each
// with its slot; a function's parameters come first, in their order.
struct PySlotLayout {
  std::vector<AnsiString> names;
  std::unordered_map<AnsiString, int> index;
  int Find(const AnsiString& name) const {
    auto it = index.find(name);
    return it == index.end() ? -1 : it->second;
  }
  int Add(const AnsiString& name) {
    auto [it, added] = index.try_emplace(name, static_cast<int>(names.size()));
    if (added) names.push_back(name);
    return it->second;
  }
};

// Where a name of the tree is found, worked out once when the program is
// loaded: a slot of its function, a slot of the module (GlobalStore: the
// name is also stored there from here), or by name at run time.
enum class PyWhere : uint8_t { Dynamic, Local, Global, GlobalStore };

// How whole-number arithmetic reaches an expression's number: not at all, a
// constant's, a slot of the function's own, another name's, or + - * // %.
enum class PyWholeForm : uint8_t { None, Const, Local, Name, Binary };

struct PyExpr;
using PyExprP = std::unique_ptr<PyExpr>;
struct PyStmt;
using PyStmtP = std::unique_ptr<PyStmt>;
using PySuite = std::vector<PyStmtP>;

struct PyCompClause {
  PyExprP target, iter;
  std::vector<PyExprP> ifs;
};

struct PyParam {
  AnsiString name;
  PyExprP defaultValue;
  int star = 0;  // 1: *args, 2: **kwargs
};

struct PyExpr {
  PyExprKind kind = PyExprKind::Const;
  PyOp op = PyOp::Add;
  PyValue value;                 // Const
  AnsiString name;               // Name, Attr, Field (the format spec)
  std::vector<PyExprP> kids;     // operands, items, call arguments (callee first)
  std::vector<PyOp> ops;         // Compare
  std::vector<AnsiString> keywords;  // Call: a keyword per argument after the callee ("" positional, "*" starred)
  std::vector<PyCompClause> clauses;  // comprehensions
  std::vector<PyParam> params;   // Lambda
  char conversion = 0;           // Field: 'r', 's' or 0
  PyWhere where = PyWhere::Dynamic;  // Name
  int slot = -1;                     // Name: its slot there
  // Name: its slot in the module's layout, -1 when it has none there; -2
  // while names are not resolved (an expression read at run time).
  int moduleSlot = -2;
  // Name: whether it names a built-in function or an exception class (-1:
  // not looked up yet; worked out at its first use).
  mutable int8_t builtinName = -1;
  // A name, a whole-number constant, or + - * // % of such: what may be
  // worked out as whole-number arithmetic (set when names are resolved),
  // and how its whole number is reached.
  bool arithmetic = false;
  PyWholeForm wholeForm = PyWholeForm::None;
  // Compare: one of < > <= >= == != between such expressions.
  bool wholeCompare = false;
  bool positional = false;  // Call: every argument positional (set when names are resolved)
  std::shared_ptr<PySlotLayout> layout;  // Lambda: its variables
};

enum class PyStmtKind : uint8_t {
  Expr, Assign, AugAssign, Pass, Break, Continue, Return, If, While, For, Def, Try, Import,
  FromImport, Global, Nonlocal, Del, Raise, Assert, Exit, Nothing,
};

struct PyHandler {
  std::vector<AnsiString> types;  // empty: a bare except
  AnsiString asName;
  int index = 0;                  // its except line
  PySuite body;
};

struct PyStmt {
  PyStmtKind kind = PyStmtKind::Nothing;
  int index = 0;  // line index in the prepared program
  PyOp op = PyOp::Add;
  std::vector<PyExprP> targets;  // Assign (a = b = v: a and b), For target, Del targets
  PyExprP value;                 // the value, condition, iterable, return value
  std::vector<PyExprP> conds;    // If: one condition per branch
  std::vector<PySuite> bodies;   // If: one body per branch
  PySuite body, orelse, finalbody;
  std::vector<PyHandler> handlers;
  AnsiString name, alias;        // Def name; Import module and alias
  std::vector<AnsiString> names; // Global names; FromImport names
  std::vector<PyParam> params;   // Def
  int endIndex = 0;              // the line of the block's end marker
  std::shared_ptr<PySlotLayout> layout;  // Def: the function's variables
  // "x = x + <value>" or "x += <value>" whose value calls nothing but
  // built-ins: a text in x may grow where it is.
  bool appendsInPlace = false;
};

// The parameters and body a function value runs.
struct PyFunctionData {
  AnsiString name;
  const std::vector<PyParam>* params = nullptr;
  const PySuite* body = nullptr;   // a def
  const PyExpr* lambda = nullptr;  // a lambda's expression
  const PySlotLayout* layout = nullptr;  // its variables
  bool plainParams = false;  // parameters without * or **, given as the first slots
  // A def whose parameters are plain and which has slots: a call with as
  // many positional arguments puts them straight into its slots.
  bool direct = false;
  size_t paramCount = 0;
  std::vector<PyValue> defaults;   // evaluated defaults, one per parameter (None when none)
  // The variables of the functions it was made in, innermost first: it sees
  // them as they are when it runs, as Python's closures do.
  std::vector<std::shared_ptr<PyScope>> outer;
  int headIndex = -1;
};

// A syntax error: the line index and the message.
struct PySyntaxError {
  int index = 0;
  AnsiString text;
};

// Reads the prepared program into one suite (the module body).  Errors are
// collected; a program with errors does not run.
// The indentation of each physical line (by line number) places the body
// of a finally line, which preparation leaves after the try's end marker.
PySuite ParsePyProgram(const TStringList& program, const std::vector<int>& lineIndents,
                       std::vector<PySyntaxError>& errors);
// Works out where every name of a loaded program is found (PyWhere, the
// slot layouts of the module and of each function) and which statements may
// grow a text in place; gives the module's layout.
std::shared_ptr<PySlotLayout> ResolvePyNames(PySuite& module);
// One expression text (eval, f-string fields); nullptr and the message on error.
PyExprP ParsePyExpression(const AnsiString& text, AnsiString& error);

}  // namespace hlxk
