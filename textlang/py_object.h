// Run-time values of the Python-like language.  A value knows its own kind;
// its text form (ReprText, StrText) is what the program prints and what a
// runtime or shared built-in call receives.  Lists, dictionaries and sets
// are shared by reference as in Python; texts, numbers and tuples are
// copied.  Containers are written without blanks after their commas.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "platform/gbk.h"

// The small operations of values, scopes and the evaluator that every
// statement runs are the library's own and always inlined: never a call
// through the table of shared symbols, and a library or program that uses
// one makes its own copy.  Those of the evaluator are defined in
// py_engine.cpp, the only place that uses them.
#define HLXK_PY_LOCAL __attribute__((visibility("hidden"), always_inline)) inline
// The parts of the evaluator kept out of the functions that every call of a
// program function goes through (and recursion repeats), so that their
// stack frames stay small.
#define HLXK_PY_OUT_OF_LINE __attribute__((noinline))

namespace hlxk {

enum class PyType : uint8_t {
  None, Bool, Int, Float, Str, List, Tuple, Dict, Set, Range, Function, Builtin, Module, File,
  Bound, Exception,
};

struct PyValue;
using PyItems = std::vector<PyValue>;
struct PyDictData;
struct PyFunctionData;
class PyIntSetTable;

struct PyValue {
  PyType type = PyType::None;
  int64_t i = 0;  // Bool, Int; Range start; File handle
  double f = 0;   // Float
  AnsiString s;   // Str; the name of a Builtin, Module or Bound method; an Exception's text
  std::shared_ptr<PyItems> items;     // List, Tuple, Set; Range: its bounds; Bound: self; Exception: its class
  std::shared_ptr<PyDictData> dict;   // Dict
  std::shared_ptr<PyFunctionData> fn; // Function

  // Copies and moves touch the text and the shared parts only when a value
  // has them: numbers, None and truth values, the most copied values, never
  // do and go as their bytes.
  PyValue() = default;
  HLXK_PY_LOCAL PyValue(const PyValue& o) : type(o.type), i(o.i), f(o.f) {
    if (!o.IsPlain()) CopyParts(o);
  }
  HLXK_PY_LOCAL PyValue(PyValue&& o) noexcept : type(o.type), i(o.i), f(o.f) {
    if (!o.IsPlain()) MoveParts(std::move(o));
  }
  HLXK_PY_LOCAL PyValue& operator=(const PyValue& o) {
    if (this == &o) return *this;
    const bool plain = IsPlain() && o.IsPlain();
    type = o.type;
    i = o.i;
    f = o.f;
    if (!plain) CopyParts(o);
    return *this;
  }
  HLXK_PY_LOCAL PyValue& operator=(PyValue&& o) noexcept {
    if (this == &o) return *this;
    const bool plain = IsPlain() && o.IsPlain();
    type = o.type;
    i = o.i;
    f = o.f;
    if (!plain) MoveParts(std::move(o));
    return *this;
  }
  // A whole number in place of what the value held.
  HLXK_PY_LOCAL void SetInt(int64_t v) {
    if (!IsPlain()) DropParts();
    type = PyType::Int;
    i = v;
    f = 0;
  }
  HLXK_PY_LOCAL ~PyValue() = default;

  static PyValue Int(int64_t v) { PyValue r; r.type = PyType::Int; r.i = v; return r; }
  static PyValue Float(double v) { PyValue r; r.type = PyType::Float; r.f = v; return r; }
  static PyValue Bool(bool v) { PyValue r; r.type = PyType::Bool; r.i = v ? 1 : 0; return r; }
  static PyValue Str(AnsiString v) {
    PyValue r;
    r.type = PyType::Str;
    r.s = std::move(v);
    return r;
  }
  static PyValue List(PyItems v = {});
  static PyValue Tuple(PyItems v = {});
  static PyValue Set(PyItems v = {});  // repeated items dropped
  // A set of whole numbers in its table's order (py_set_table.h).
  static PyValue Set(PyIntSetTable table);
  static PyValue Dict();
  static PyValue Range(int64_t start, int64_t stop, int64_t step);
  static PyValue Named(PyType type, AnsiString name) {
    PyValue r;
    r.type = type;
    r.s = std::move(name);
    return r;
  }

  // None, a truth value or a number: a value without text or shared parts.
  bool IsPlain() const { return type <= PyType::Float; }
  bool IsNone() const { return type == PyType::None; }
  bool IsNumber() const { return type == PyType::Int || type == PyType::Float || type == PyType::Bool; }
  bool IsIntLike() const { return type == PyType::Int || type == PyType::Bool; }
  bool IsSeq() const { return type == PyType::List || type == PyType::Tuple; }
  double Num() const { return type == PyType::Float ? f : static_cast<double>(i); }

 private:
  // The text and the shared parts of o, as this value's (o's type and
  // numbers already taken).
  void CopyParts(const PyValue& o);
  void MoveParts(PyValue&& o) noexcept;
  // None in place of a value with a text or shared parts.
  void DropParts();
};

// The containers made while an arena is in use — lists, sets, dictionaries,
// and the variables a closure keeps — are known to it, and when the arena
// ends it empties those still alive.  Values that hold one another in a
// cycle (a = []; a.append(a)), which their shared counts alone never free,
// are freed with the arena.  Tuples, texts and numbers need no arena: a
// cycle always passes through a container that changes.
class PyValueArena {
 public:
  PyValueArena() = default;
  PyValueArena(const PyValueArena&) = delete;
  PyValueArena& operator=(const PyValueArena&) = delete;
  ~PyValueArena();

  // Containers made on this thread while it lives go to the arena.
  class Use {
   public:
    explicit Use(PyValueArena& arena);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

   private:
    PyValueArena* previous_;
  };

  // The arena in use on this thread; nullptr when none.
  static PyValueArena* Current();
  // Records a container and how it is emptied.
  void Track(std::weak_ptr<void> container, void (*empty)(void*));
  // The recorded containers still alive.
  size_t LiveCount() const;

 private:
  struct Entry {
    std::weak_ptr<void> container;
    void (*empty)(void*);
  };
  std::vector<Entry> entries_;
  size_t compactAt_ = 1024;  // entries that end are dropped when the list reaches this
};

// A dictionary's entries in the order they were made, found by hash: read
// entries freely, change them only by the methods.  A set of anything but
// whole numbers keeps one as the index of its items (PyValue::dict), the
// values None; a set of whole numbers keeps its table there instead.
struct PyDictData {
  std::vector<std::pair<PyValue, PyValue>> entries;
  // Of a set holding whole numbers only: the items, in the order CPython's
  // table keeps them (null for any other set, and for a dictionary).  Its
  // adds, removals and look-ups touch the table alone; the set's item list
  // (PyValue::items) is made from it when next read (SetItems).
  std::shared_ptr<PyIntSetTable> wholeOrder;
  bool itemsBehind = false;  // the table changed since the item list was made
  int Find(const PyValue& key) const;
  PyValue* Get(const PyValue& key);
  void Put(const PyValue& key, PyValue value);
  bool Erase(const PyValue& key);
  std::pair<PyValue, PyValue> PopLast();
  void Clear();

 private:
  int Probe(const PyValue& key, uint64_t hash) const;
  void Rebuild() const;
  // Open addressing over the entries of a larger dictionary: an entry's
  // number, -1 free, -2 an entry that was taken out.  Empty: not built.
  mutable std::vector<int32_t> table_;
  mutable size_t taken_ = 0;         // table places not free
  std::vector<uint64_t> hashes_;     // one per entry
};
// A set's items in its order: read them only through this (a set of whole
// numbers makes its list anew here, in one walk of its table, when it
// changed since the last read).
const PyItems& SetItems(const PyValue& set);
// How many items a set holds, without making its list.
size_t SetSize(const PyValue& set);
// Whether a set holds an item equal to x (1, 1.0 and True alike).
bool SetHas(const PyValue& set, const PyValue& x);
// The whole number x equals, as a set of whole numbers looks it up; false
// when x equals none.
bool WholeKeyOf(const PyValue& x, int64_t& key);

// Python's hash: equal values (1, 1.0, True) hash alike.
uint64_t PyHash(const PyValue& v);

// name == literal with the literal's length known when compiled: the test
// the built-ins, methods and modules find a name by, one after another.
template <size_t N>
HLXK_PY_LOCAL bool NameIs(const AnsiString& name, const char (&literal)[N]) {
  return name.size() == N - 1 && std::memcmp(name.data(), literal, N - 1) == 0;
}

// Python's == for values (1 == 1.0 == True; containers item by item).
bool PyEquals(const PyValue& a, const PyValue& b);
// Python's truth.
bool PyTruthOf(const PyValue& v);
// "int", "str", "list" …, as type() names them.
AnsiString PyTypeName(const PyValue& v);
// Python's repr with containers written without blanks: 'a', [1,'b'], {'k':2}.
AnsiString ReprText(const PyValue& v);
// Python's str: a text without quotes, everything else as ReprText.
AnsiString StrText(const PyValue& v);
// A float as Python writes it: the shortest digits that read back the same.
AnsiString FloatRepr(double v);
// The text a shared built-in or runtime operation receives: texts in double
// quotes, numbers and containers in their text form, True and False as 1 and 0.
AnsiString ArgText(const PyValue& v);
// A value text coming back from a shared built-in or runtime operation: a
// quoted text, a number, the empty text (None), else the text itself.
PyValue FromValueText(const AnsiString& text);
// The items a for loop or a container built-in walks: a text's characters
// (a double-byte character whole), a container's items, a dictionary's keys.
bool PyIterItems(const PyValue& v, PyItems& out);
// How many numbers a range gives.
int64_t PyRangeLength(const PyValue& range);
// Python's < for two numbers or two texts; false when they do not compare.
bool PyLess(const PyValue& a, const PyValue& b, bool& comparable);

}  // namespace hlxk
