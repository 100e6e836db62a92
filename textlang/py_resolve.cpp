// Where the names of a loaded Python-like program are found.  Each function
// (and the module) gets a slot for every name its own text stores; a name
// read there is marked with the slot it reads, so a run reaches its
// variables by number instead of looking their names up.  A name stored in
// no slot, or one an inner function reads from the function around it, is
// looked up by name at run time as before.
#include <algorithm>
#include <unordered_set>

#include "textlang/py_syntax.h"

namespace hlxk {

namespace {

// Built-ins that call back no program code and change no variable: a
// statement "x = x + …" whose value calls only these cannot see x change
// while the value is worked out.
bool IsQuietBuiltin(const AnsiString& name) {
  static const char* const kNames[] = {"str", "chr", "repr", "int", "float", "len", "format", "abs",
                                       "round", "hex", "bin", "oct", "ord"};
  for (const char* n : kNames)
    if (name == n) return true;
  return false;
}

class Resolver {
 public:
  explicit Resolver(PySuite& module) : module_(module) {}

  std::shared_ptr<PySlotLayout> Run() {
    auto layout = std::make_shared<PySlotLayout>();
    moduleLayout_ = layout.get();
    // Names declared global anywhere are the module's variables.
    DeclaredGlobals(module_);
    for (const AnsiString& n : everGlobal_) layout->Add(n);
    Scope scope;
    scope.layout = layout.get();
    scope.module = true;
    CollectSuite(module_, scope);
    MarkSuite(module_, scope);
    for (PyStmtP& st : module_) MarkAppendsOf(*st);
    return layout;
  }

 private:
  struct Scope {
    PySlotLayout* layout = nullptr;
    bool module = false;
    bool hasOuter = false;  // a function around it
    std::unordered_set<AnsiString> globals, nonlocals;
  };

  void DeclaredGlobals(const PySuite& s) {
    for (const PyStmtP& st : s) {
      if (st->kind == PyStmtKind::Global)
        for (const AnsiString& n : st->names) everGlobal_.insert(n);
      if (st->kind == PyStmtKind::FromImport)
        for (const AnsiString& n : st->names) fromStar_ = fromStar_ || n == "*";
      ForEachSuite(*st, [&](const PySuite& inner) { DeclaredGlobals(inner); });
    }
  }
  template <class F>
  static void ForEachSuite(const PyStmt& st, F&& f) {
    f(st.body);
    f(st.orelse);
    f(st.finalbody);
    for (const PySuite& b : st.bodies) f(b);
    for (const PyHandler& h : st.handlers) f(h.body);
  }

  // --- What a scope stores ---------------------------------------------------------------
  void Store(const AnsiString& name, Scope& scope) {
    stored_.insert(name);
    if (scope.globals.count(name) || scope.nonlocals.count(name)) return;
    scope.layout->Add(name);
  }
  void CollectTarget(const PyExpr& t, Scope& scope) {
    switch (t.kind) {
      case PyExprKind::Name: Store(t.name, scope); return;
      case PyExprKind::TupleLit:
      case PyExprKind::ListLit:
        for (const PyExprP& k : t.kids) CollectTarget(*k, scope);
        return;
      case PyExprKind::Starred: CollectTarget(*t.kids[0], scope); return;
      default: CollectExpr(t, scope);
    }
  }
  // Comprehension variables are stored in the scope the comprehension runs in.
  void CollectExpr(const PyExpr& e, Scope& scope) {
    if (e.kind == PyExprKind::Lambda) {
      for (const PyParam& p : e.params)
        if (p.defaultValue) CollectExpr(*p.defaultValue, scope);
      return;
    }
    for (const PyCompClause& c : e.clauses) {
      CollectTarget(*c.target, scope);
      CollectExpr(*c.iter, scope);
      for (const PyExprP& i : c.ifs) CollectExpr(*i, scope);
    }
    for (const PyExprP& k : e.kids)
      if (k) CollectExpr(*k, scope);
  }
  void CollectSuite(const PySuite& s, Scope& scope) {
    for (const PyStmtP& st : s) CollectStmt(*st, scope);
  }
  void CollectStmt(const PyStmt& st, Scope& scope) {
    switch (st.kind) {
      case PyStmtKind::Global:
        for (const AnsiString& n : st.names) scope.globals.insert(n);
        break;
      case PyStmtKind::Nonlocal:
        for (const AnsiString& n : st.names) scope.nonlocals.insert(n);
        break;
      case PyStmtKind::Assign:
      case PyStmtKind::For:
      case PyStmtKind::Del:
        for (const PyExprP& t : st.targets) CollectTarget(*t, scope);
        break;
      case PyStmtKind::AugAssign:
        if (st.targets[0]->kind == PyExprKind::Name) Store(st.targets[0]->name, scope);
        else CollectExpr(*st.targets[0], scope);
        break;
      case PyStmtKind::Def:
        Store(st.name, scope);
        for (const PyParam& p : st.params)
          if (p.defaultValue) CollectExpr(*p.defaultValue, scope);
        return;  // its body is a scope of its own
      case PyStmtKind::Import:
        Store(st.alias, scope);
        for (const AnsiString& more : st.names) {
          const size_t eq = more.find('=');
          Store(eq == AnsiString::npos ? more : more.substr(eq + 1), scope);
        }
        break;
      case PyStmtKind::FromImport:
        for (const AnsiString& n : st.names) {
          const size_t eq = n.find('=');
          stored_.insert(eq == AnsiString::npos ? n : n.substr(eq + 1));
        }
        break;
      default: break;
    }
    for (const PyHandler& h : st.handlers)
      if (!h.asName.empty()) Store(h.asName, scope);
    if (st.value) CollectExpr(*st.value, scope);
    for (const PyExprP& c : st.conds) CollectExpr(*c, scope);
    ForEachSuite(st, [&](const PySuite& inner) { CollectSuite(inner, scope); });
  }

  // --- Marking the names read ------------------------------------------------------------
  void MarkName(PyExpr& e, const Scope& scope) {
    e.where = PyWhere::Dynamic;
    e.slot = -1;
    e.moduleSlot = moduleLayout_->Find(e.name);
    if (scope.nonlocals.count(e.name)) return;
    const int global = e.moduleSlot;
    if (scope.module || scope.globals.count(e.name)) {
      if (global >= 0) e.where = PyWhere::GlobalStore, e.slot = global;
      return;
    }
    if (const int local = scope.layout->Find(e.name); local >= 0) {
      e.where = PyWhere::Local;
      e.slot = local;
      return;
    }
    if (!scope.hasOuter && global >= 0) e.where = PyWhere::Global, e.slot = global;
  }
  // A function's own scope: its parameters first, then what its body stores.
  Scope FunctionScope(PySlotLayout& layout, const std::vector<PyParam>& params, const Scope& around) {
    Scope inner;
    inner.layout = &layout;
    inner.hasOuter = !around.module;
    for (const PyParam& p : params) layout.Add(p.name);
    return inner;
  }
  void MarkExpr(PyExpr& e, const Scope& scope) {
    if (e.kind == PyExprKind::Name) {
      MarkName(e, scope);
      e.arithmetic = true;
      e.wholeForm = e.where == PyWhere::Local ? PyWholeForm::Local : PyWholeForm::Name;
      return;
    }
    if (e.kind == PyExprKind::Const) {
      e.arithmetic = e.value.type == PyType::Int;
      if (e.arithmetic) e.wholeForm = PyWholeForm::Const;
    }
    if (e.kind == PyExprKind::Lambda) {
      for (PyParam& p : e.params)
        if (p.defaultValue) MarkExpr(*p.defaultValue, scope);
      e.layout = std::make_shared<PySlotLayout>();
      Scope inner = FunctionScope(*e.layout, e.params, scope);
      CollectExpr(*e.kids[0], inner);
      MarkExpr(*e.kids[0], inner);
      return;
    }
    for (PyCompClause& c : e.clauses) {
      MarkExpr(*c.target, scope);
      MarkExpr(*c.iter, scope);
      for (PyExprP& i : c.ifs) MarkExpr(*i, scope);
    }
    for (PyExprP& k : e.kids)
      if (k) MarkExpr(*k, scope);
    if (e.kind == PyExprKind::Call)
      e.positional = std::all_of(e.keywords.begin() + 1, e.keywords.end(),
                                 [](const AnsiString& k) { return k.empty(); });
    if (e.kind == PyExprKind::Binary)
      e.arithmetic = (e.op == PyOp::Add || e.op == PyOp::Sub || e.op == PyOp::Mul || e.op == PyOp::FloorDiv ||
                      e.op == PyOp::Mod) &&
                     e.kids[0]->arithmetic && e.kids[1]->arithmetic;
    if (e.arithmetic && e.kind == PyExprKind::Binary) e.wholeForm = PyWholeForm::Binary;
    if (e.kind == PyExprKind::Compare)
      e.wholeCompare = e.ops.size() == 1 && e.ops[0] >= PyOp::Lt && e.ops[0] <= PyOp::Ne &&
                       e.kids[0]->arithmetic && e.kids[1]->arithmetic;
  }
  void MarkSuite(PySuite& s, const Scope& scope) {
    for (PyStmtP& st : s) MarkStmt(*st, scope);
  }
  void MarkStmt(PyStmt& st, const Scope& scope) {
    if (st.kind == PyStmtKind::Def) {
      for (PyParam& p : st.params)
        if (p.defaultValue) MarkExpr(*p.defaultValue, scope);
      st.layout = std::make_shared<PySlotLayout>();
      Scope inner = FunctionScope(*st.layout, st.params, scope);
      CollectSuite(st.body, inner);
      MarkSuite(st.body, inner);
      return;
    }
    for (PyExprP& t : st.targets) MarkExpr(*t, scope);
    if (st.value) MarkExpr(*st.value, scope);
    for (PyExprP& c : st.conds) MarkExpr(*c, scope);
    ForEachSuite(st, [&](PySuite& inner) { MarkSuite(inner, scope); });
  }
  template <class F>
  static void ForEachSuite(PyStmt& st, F&& f) {
    f(st.body);
    f(st.orelse);
    f(st.finalbody);
    for (PySuite& b : st.bodies) f(b);
    for (PyHandler& h : st.handlers) f(h.body);
  }

  // --- Texts that grow in place ----------------------------------------------------------
  // True when working the value out runs no program code: no call but of a
  // quiet built-in the program never redefines, no lambda.
  bool Quiet(const PyExpr& e) const {
    if (e.kind == PyExprKind::Lambda || !e.clauses.empty()) return false;
    if (e.kind == PyExprKind::Call) {
      const PyExpr& callee = *e.kids[0];
      if (callee.kind != PyExprKind::Name || !IsQuietBuiltin(callee.name) || stored_.count(callee.name) ||
          fromStar_)
        return false;
      for (const AnsiString& k : e.keywords)
        if (!k.empty()) return false;
    }
    for (const PyExprP& k : e.kids)
      if (k && !Quiet(*k)) return false;
    return true;
  }
  void MarkAppendsOf(PyStmt& st) {
    ForEachSuite(st, [&](PySuite& inner) {
      for (PyStmtP& k : inner) MarkAppendsOf(*k);
    });
    if (st.kind == PyStmtKind::AugAssign && st.op == PyOp::Add && st.targets[0]->kind == PyExprKind::Name) {
      st.appendsInPlace = Quiet(*st.value);
      return;
    }
    if (st.kind != PyStmtKind::Assign || st.targets.size() != 1) return;
    const PyExpr& t = *st.targets[0];
    const PyExpr& v = *st.value;
    if (t.kind != PyExprKind::Name || v.kind != PyExprKind::Binary || v.op != PyOp::Add) return;
    if (v.kids[0]->kind != PyExprKind::Name || v.kids[0]->name != t.name) return;
    st.appendsInPlace = Quiet(*v.kids[1]);
  }

  PySuite& module_;
  PySlotLayout* moduleLayout_ = nullptr;
  std::unordered_set<AnsiString> everGlobal_;
  std::unordered_set<AnsiString> stored_;  // every name the program stores, anywhere
  bool fromStar_ = false;                  // "from module import *" may bring any name
};

}  // namespace

std::shared_ptr<PySlotLayout> ResolvePyNames(PySuite& module) { return Resolver(module).Run(); }

}  // namespace hlxk
