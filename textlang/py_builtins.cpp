// The built-in functions of the Python-like language: Python's own, the
// names shared with the C-like language through the function table, and
// the runtime names (xk_…), events and timers.
#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_set>

#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "runtime/runtime_object.h"
#include "textlang/function_table.h"
#include "textlang/py_engine.h"
#include "textlang/py_set_table.h"
#include "textlang/py_interpreter.h"
#include "textlang/text_program_input.h"

namespace hlxk {

namespace {

// Names that CallBuiltin answers in its own branches. A name added here without a branch there
// reaches the end of CallBuiltin with found = false, unless a later table knows it. Exception
// classes are not listed, since IsExceptionClass recognises them by their spelling. The set is
// built once, on first use.
const std::unordered_set<AnsiString>& PythonNames() {
  static const std::unordered_set<AnsiString> names = {
      "print", "printf", "len", "range", "int", "float", "str", "bool", "list", "tuple", "dict",
      "set", "abs", "min", "max", "sum", "sorted", "reversed", "enumerate", "zip", "map",
      "filter", "round", "pow", "divmod", "type", "isinstance", "chr", "ord", "hex", "bin", "oct",
      "input", "open", "any", "all", "repr", "format", "eval", "exec", "complex", "sprint", "id",
      "hash", "iter", "next", "callable", "exit", "quit"};
  return names;
}

// Shared names of the function table that this language offers.
const std::unordered_set<AnsiString>& SharedNames() {
  // Doubles as the gate in front of CallTextBuiltin: a table function that is not listed here is
  // not called for this language. Several names, such as delay, timer and the mouse and key
  // events, are answered by branches of CallBuiltin before the table is asked.
  static const std::unordered_set<AnsiString> names = {
      "sin", "cos", "asin", "acos", "tan", "atan", "exp", "log", "log10", "sqrt", "floor", "ceil",
      "toupper", "tolower", "strlen", "strcmp", "stricmp", "substr", "strcat", "rand", "delay",
      "rgb", "paint", "timer", "onmousedown", "onmouseup", "onmousemove", "onkey", "onclick",
      "ondblclick", "getdate", "gettime", "getdatetime", "inttostr", "floattostr", "strtofloat",
      "strtoint", "split", "splitcount", "waitkey", "getkey", "getkey_ctrl", "getkey_shift",
      "getkey_alt", "key_mouse", "getmouse", "mouse_x", "mouse_y"};
  return names;
}

bool IsRuntimeName(const AnsiString& name) {
  static const std::unordered_set<AnsiString> names = [] {
    std::unordered_set<AnsiString> s;
    for (std::string_view n : RuntimeNames()) s.emplace(n);
    return s;
  }();
  return names.count(name) > 0;
}

// Counts positional arguments alone; keyword arguments pass unseen. Callers index a.pos straight
// after this check, so they depend on Raise leaving by an exception.
void NeedArgs(PyEngine& e, const AnsiString& name, const PyArgs& a, size_t least, size_t most) {
  if (a.pos.size() < least || a.pos.size() > most)
    e.Raise("TypeError", "函数"_gbk + name + "参数不对"_gbk);
}

// The whole number of a text, Python's int("12"); false when it is none.
bool ParseIntText(const AnsiString& text, int base, int64_t& out, bool& tooLarge) {
  AnsiString t = Trim(text);
  AnsiString digits;
  for (char c : t)
    if (c != '_') digits += c;
  if (digits.empty()) return false;
  size_t n = 0;
  bool negative = false;
  if (digits[0] == '-' || digits[0] == '+') {
    negative = digits[0] == '-';
    n = 1;
  }
  // The prefix is skipped for base 16 alone: "0x1F" gives 31 there, while in base 10 the x is no
  // digit and the text is refused. A lone "0x" leaves no digits and fails at the next test.
  if (base == 16 && digits.size() > n + 1 && digits[n] == '0' && (digits[n + 1] == 'x' || digits[n + 1] == 'X')) n += 2;
  if (n >= digits.size()) return false;
  // The value is built below zero because the negative range holds one number more. "12" goes 0,
  // -1, -12 and is negated at the end; "-12" is kept as it stands.
  int64_t v = 0;
  for (; n < digits.size(); ++n) {
    const char c = digits[n];
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'z') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'Z') d = c - 'A' + 10;
    if (d < 0 || d >= base) return false;
    // Digits gathered as a negative number reach -2^63 as well.
    if (__builtin_mul_overflow(v, base, &v) || __builtin_sub_overflow(v, d, &v)) tooLarge = true;
  }
  if (tooLarge) return false;
  // 2^63 without a minus sign has no int64_t form, and negating INT64_MIN would overflow, so
  // 9223372036854775808 is reported as too large while -9223372036854775808 is accepted.
  if (!negative && v == INT64_MIN) {
    tooLarge = true;
    return false;
  }
  out = negative ? v : -v;
  return true;
}

}  // namespace

// A name longer than five characters that ends in "Error" counts, so "ValueError" and a made-up
// "MyError" both pass, but "Error" alone does not. CallBuiltin uses this to build exception
// values.
bool PyEngine::IsExceptionClass(const AnsiString& name) {
  return NameIs(name, "Exception") || NameIs(name, "BaseException") ||
         (name.size() > 5 && name.compare(name.size() - 5, 5, "Error") == 0);
}

bool PyEngine::IsBuiltinName(const AnsiString& name) const {
  return PythonNames().count(name) || SharedNames().count(name) || IsRuntimeName(name);
}

void PyEngine::Print(const AnsiString& text, bool newline) {
  Rt().RunContext().NeedsRedraw = true;
  // A print that ended without a line break is continued by the next one.
  Rt().Print(text, printPending_);
  // Updated after the call, which needs the flag of the previous print: after print("a", end="")
  // the next Print passes true and continues that line.
  printPending_ = !newline;
}

void PyEngine::Wait(double seconds) {
  // A sleeper that is set replaces the whole wait, including the frame and the stop check below.
  if (sleeper) {
    sleeper(seconds);
    return;
  }
  if (!(seconds > 0)) return;  // also NaN
  Rt().RenderFrame();
  // A wait longer than the whole-number milliseconds hold waits that long
  // (Stop still ends it).
  Rt().WaitMs(WaitMsOfSeconds(seconds));
  // A stop request that came in during the wait ends the run here: the flag records it and the
  // exception unwinds the running statements. exit(), quit() and the key and mouse calls end a run
  // by the same pair.
  if (Rt().RunContext().StopRequested) {
    stopped = true;
    throw PyStopRun{};
  }
}

namespace {

// The key of every item: what key= gives for it, else the item itself.
std::vector<PyValue> KeysOf(PyEngine& engine, const PyItems& items, const PyValue* key) {
  // Slot i holds the key of items[i], and callers rely on that pairing. The key function runs once
  // per item in item order, however many comparisons follow.
  std::vector<PyValue> keys;
  keys.reserve(items.size());
  for (const PyValue& item : items) {
    if (key && !key->IsNone()) {
      PyArgs ka;
      ka.pos.push_back(item);
      keys.push_back(engine.Call(*key, ka));
    } else {
      keys.push_back(item);
    }
  }
  return keys;
}

// Python's < for two keys; TypeError with the message when they do not compare.
bool KeyLess(PyEngine& engine, const PyValue& x, const PyValue& y, const AnsiString& message) {
  bool comparable = false;
  const bool r = PyLess(x, y, comparable);
  if (!comparable) engine.Raise("TypeError", message);
  return r;
}

}  // namespace

// Sorts in place, taking key and reverse from the keyword arguments. Lists of one plain type take
// a fast path without key calls or KeyLess; the rest goes through both. On that path items is
// assigned only at the end, so an exception from a key or a comparison does not leave a
// half-sorted list.
void PyEngine::SortItems(PyItems& items, PyArgs& a) {
  const PyValue* key = a.Kw("key");
  const PyValue* rev = a.Kw("reverse");
  const bool reverse = rev && PyTruthOf(*rev);
  if (!key || key->IsNone()) {
    // Whole numbers alone, or texts alone: sorted as they are.
    bool ints = true, texts = true;
    // Bools have their own type, so a list with True in it takes the general path. An empty list
    // leaves ints true and returns unchanged.
    for (const PyValue& v : items) {
      ints = ints && v.type == PyType::Int;
      texts = texts && v.type == PyType::Str;
    }
    if (ints) {
      // Equal whole numbers cannot be told apart, so an unstable sort is enough, and writing back
      // the i field alone is enough as every item is an Int.
      std::vector<int64_t> numbers(items.size());
      for (size_t i = 0; i < items.size(); ++i) numbers[i] = items[i].i;
      if (reverse) std::sort(numbers.begin(), numbers.end(), std::greater<>());
      else std::sort(numbers.begin(), numbers.end());
      for (size_t i = 0; i < items.size(); ++i) items[i].i = numbers[i];
      return;
    }
    if (texts) {
      if (reverse) std::stable_sort(items.begin(), items.end(), [](const PyValue& x, const PyValue& y) { return y.s < x.s; });
      else std::stable_sort(items.begin(), items.end(), [](const PyValue& x, const PyValue& y) { return x.s < y.s; });
      return;
    }
  }
  // The key of every item first: a key function may change the list.
  const PyItems snapshot = items;
  const std::vector<PyValue> keys = KeysOf(*this, snapshot, key);
  const AnsiString message = "sorted数据类型不一致"_gbk;
  auto less = [&](const PyValue& x, const PyValue& y) { return KeyLess(*this, x, y, message); };
  // Positions are sorted instead of items, which keeps items and keys paired. Keys 3, 1, 2 give
  // the order 1, 2, 0, and the items are then copied out in that order.
  std::vector<size_t> order(snapshot.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Equal items keep their order, reversed or not, as in Python.
  if (reverse) std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) { return less(keys[y], keys[x]); });
  else std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) { return less(keys[x], keys[y]); });
  PyItems out;
  out.reserve(order.size());
  for (size_t i : order) out.push_back(snapshot[i]);
  items = std::move(out);
}

// Tries the names in a fixed order and the first match answers: this language's own functions,
// exception classes, timing and events, key and mouse input, the shared function table, then the
// runtime names. found turns false only when none of them took the call, which lets the caller
// tell an unknown name from a function with an empty result. The table and runtime calls get their
// arguments as one comma-separated text instead of PyValues.
PyValue PyEngine::CallBuiltin(const AnsiString& name, PyArgs& a, bool& found) {
  found = true;
  const size_t n = a.pos.size();
  // No bounds check: a branch must test n or call NeedArgs before it reads an argument.
  auto arg = [&](size_t i) -> const PyValue& { return a.pos[i]; };
  if (NameIs(name, "print") || NameIs(name, "printf")) {
    AnsiString sep = " ", end = "\n";
    if (const PyValue* s = a.Kw("sep")) sep = s->IsNone() ? AnsiString(" ") : StrText(*s);
    if (const PyValue* e = a.Kw("end")) end = e->IsNone() ? AnsiString("\n") : StrText(*e);
    AnsiString line;
    for (size_t i = 0; i < n; ++i) line += (i ? sep : AnsiString()) + StrText(arg(i));
    // Line breaks inside the text start new printed lines.
    const bool newline = !end.empty() && end.back() == '\n';
    AnsiString whole = line + (newline ? end.substr(0, end.size() - 1) : end);
    size_t from = 0;
    while (true) {
      const size_t br = whole.find('\n', from);
      if (br == AnsiString::npos) {
        Print(whole.substr(from), newline);
        break;
      }
      Print(whole.substr(from, br - from), true);
      from = br + 1;
    }
    return {};
  }
  if (NameIs(name, "len")) {
    NeedArgs(*this, name, a, 1, 1);
    const PyValue& v = arg(0);
    // Texts are counted in characters, so a double-byte character counts once; v.s.size() would
    // count bytes.
    if (v.type == PyType::Str) return PyValue::Int(DbcsCharCount(v.s));
    if (v.type == PyType::Dict) return PyValue::Int(static_cast<int64_t>(v.dict->entries.size()));
    if (v.type == PyType::List || v.type == PyType::Tuple) return PyValue::Int(static_cast<int64_t>(v.items->size()));
    if (v.type == PyType::Set) return PyValue::Int(static_cast<int64_t>(SetSize(v)));
    if (v.type == PyType::Range) return PyValue::Int(PyRangeLength(v));
    Raise("TypeError", PyTypeName(v) + "没有长度"_gbk);
  }
  if (NameIs(name, "range")) {
    NeedArgs(*this, name, a, 1, 3);
    const int64_t x = IntOf(arg(0), "range");
    if (n == 1) return PyValue::Range(0, x, 1);
    const int64_t step = n == 3 ? IntOf(arg(2), "range") : 1;
    if (step == 0) Raise("ValueError", "range的步长不能为0"_gbk);
    return PyValue::Range(x, IntOf(arg(1), "range"), step);
  }
  if (NameIs(name, "int")) {
    if (n == 0) return PyValue::Int(0);
    const PyValue& v = arg(0);
    if (v.IsIntLike()) return PyValue::Int(v.i);
    if (v.type == PyType::Float) {
      if (!std::isfinite(v.f)) Raise("OverflowError", "int参数不是有限的数"_gbk);
      return PyValue::Int(WholeOf(v.f));
    }
    if (v.type == PyType::Str) {
      int64_t out = 0;
      const int base = n > 1 ? static_cast<int>(IntOf(arg(1), "int")) : 10;
      bool tooLarge = false;
      if (ParseIntText(v.s, base, out, tooLarge)) return PyValue::Int(out);
      if (tooLarge) IntTooLarge();
      Raise("ValueError", "int参数不是整数:"_gbk + ReprText(v));
    }
    Raise("TypeError", "int参数错误"_gbk);
  }
  if (NameIs(name, "float")) {
    if (n == 0) return PyValue::Float(0);
    const PyValue& v = arg(0);
    if (v.IsNumber()) return PyValue::Float(v.Num());
    if (v.type == PyType::Str) {
      const AnsiString t = Trim(v.s);
      const PyValue parsed = FromValueText(t);
      if (parsed.IsNumber()) return PyValue::Float(parsed.Num());
      const AnsiString lt = LowerAscii(t);
      if (lt == "inf" || lt == "infinity") return PyValue::Float(HUGE_VAL);
      if (lt == "-inf") return PyValue::Float(-HUGE_VAL);
      Raise("ValueError", "float参数不是数:"_gbk + ReprText(v));
    }
    Raise("TypeError", "float参数错误"_gbk);
  }
  if (NameIs(name, "str")) return PyValue::Str(n ? StrText(arg(0)) : AnsiString());
  if (NameIs(name, "repr")) {
    NeedArgs(*this, name, a, 1, 1);
    return PyValue::Str(ReprText(arg(0)));
  }
  if (NameIs(name, "bool")) return PyValue::Bool(n && PyTruthOf(arg(0)));
  if (NameIs(name, "list")) return PyValue::List(n ? ItemsOf(arg(0)) : PyItems{});
  if (NameIs(name, "tuple")) return PyValue::Tuple(n ? ItemsOf(arg(0)) : PyItems{});
  if (NameIs(name, "set")) {
    // A set of whole numbers is copied as CPython copies it.
    if (n && arg(0).type == PyType::Set && arg(0).dict->wholeOrder)
      return PyValue::Set(PyIntSetTable::CopyOf(*arg(0).dict->wholeOrder));
    return PyValue::Set(n ? ItemsOf(arg(0)) : PyItems{});
  }
  if (NameIs(name, "dict")) {
    PyValue d = PyValue::Dict();
    if (n) {
      // The assignment copies the table behind the pointer rather than sharing it, so adding a key
      // to the new dict leaves the argument alone.
      if (arg(0).type == PyType::Dict) {
        *d.dict = *arg(0).dict;
      } else {
        for (const PyValue& pair : ItemsOf(arg(0))) {
          const PyItems kv = ItemsOf(pair);
          if (kv.size() != 2) Raise("ValueError", "dict参数错误"_gbk);
          d.dict->Put(kv[0], kv[1]);
        }
      }
    }
    for (const auto& [k, v] : a.kw) d.dict->Put(PyValue::Str(k), v);
    return d;
  }
  if (NameIs(name, "abs")) {
    NeedArgs(*this, name, a, 1, 1);
    const PyValue& v = arg(0);
    if (v.IsIntLike()) {
      // -2^63 has no positive counterpart in int64_t, so it is refused before the negation could
      // overflow.
      if (v.i == INT64_MIN) IntTooLarge();
      return PyValue::Int(v.i < 0 ? -v.i : v.i);
    }
    return PyValue::Float(std::fabs(NumOf(v, "abs")));
  }
  if (NameIs(name, "sorted")) {
    PyItems items = n ? ItemsOf(arg(0)) : PyItems{};
    SortItems(items, a);
    return PyValue::List(std::move(items));
  }
  if (NameIs(name, "min") || NameIs(name, "max")) {
    PyItems items = n == 1 ? ItemsOf(arg(0)) : a.pos;
    const std::vector<PyValue> keys = KeysOf(*this, items, a.Kw("key"));
    const AnsiString message = "关系错误"_gbk;
    auto less = [&](const PyValue& x, const PyValue& y) { return KeyLess(*this, x, y, message); };
    if (items.empty()) {
      if (const PyValue* d = a.Kw("default")) return *d;
      Raise("ValueError", name + "的参数是空的"_gbk);
    }
    size_t best = 0;
    // The comparison is strict, so the first of several equal items wins: max(3, 5, 5) moves best
    // to 1 and leaves it there.
    for (size_t i = 1; i < items.size(); ++i)
      if (NameIs(name, "min") ? less(keys[i], keys[best]) : less(keys[best], keys[i])) best = i;
    return items[best];
  }
  if (NameIs(name, "sum")) {
    NeedArgs(*this, name, a, 1, 2);
    PyValue total = n > 1 ? arg(1) : PyValue::Int(0);
    for (const PyValue& item : ItemsOf(arg(0))) {
      if (!item.IsNumber()) Raise("TypeError", "sum的数据要是数字"_gbk);
      total = Binary(PyOp::Add, total, item);
    }
    return total;
  }
  if (NameIs(name, "reversed")) {
    NeedArgs(*this, name, a, 1, 1);
    PyItems items = ItemsOf(arg(0));
    std::reverse(items.begin(), items.end());
    // Like enumerate, zip, map and filter, this hands back a finished list rather than a lazy
    // iterator; next() below takes its items from such a list.
    return PyValue::List(std::move(items));
  }
  if (NameIs(name, "enumerate")) {
    NeedArgs(*this, name, a, 1, 2);
    int64_t start = n > 1 ? IntOf(arg(1), "enumerate") : 0;
    // The keyword wins over a second positional argument.
    if (const PyValue* s = a.Kw("start")) start = IntOf(*s, "enumerate");
    PyItems out;
    for (const PyValue& item : ItemsOf(arg(0))) out.push_back(PyValue::Tuple({PyValue::Int(start++), item}));
    return PyValue::List(std::move(out));
  }
  if (NameIs(name, "zip")) {
    std::vector<PyItems> lists;
    size_t shortest = SIZE_MAX;
    for (const PyValue& v : a.pos) {
      lists.push_back(ItemsOf(v));
      shortest = std::min(shortest, lists.back().size());
    }
    PyItems out;
    // zip() without arguments leaves shortest at SIZE_MAX, so the test for empty lists keeps the
    // loop from running. Lengths 3 and 2 give two rows.
    for (size_t i = 0; !lists.empty() && i < shortest; ++i) {
      PyItems row;
      for (const PyItems& l : lists) row.push_back(l[i]);
      out.push_back(PyValue::Tuple(std::move(row)));
    }
    return PyValue::List(std::move(out));
  }
  if (NameIs(name, "map") || NameIs(name, "filter")) {
    NeedArgs(*this, name, a, 2, 8);
    PyItems out;
    if (NameIs(name, "filter")) {
      for (const PyValue& item : ItemsOf(arg(1))) {
        bool keep = PyTruthOf(item);
        if (!arg(0).IsNone()) {
          PyArgs fa;
          fa.pos.push_back(item);
          keep = PyTruthOf(Call(arg(0), fa));
        }
        if (keep) out.push_back(item);
      }
      return PyValue::List(std::move(out));
    }
    std::vector<PyItems> lists;
    size_t shortest = SIZE_MAX;
    for (size_t i = 1; i < n; ++i) {
      lists.push_back(ItemsOf(arg(i)));
      shortest = std::min(shortest, lists.back().size());
    }
    for (size_t i = 0; i < shortest; ++i) {
      PyArgs fa;
      for (const PyItems& l : lists) fa.pos.push_back(l[i]);
      out.push_back(Call(arg(0), fa));
    }
    return PyValue::List(std::move(out));
  }
  if (NameIs(name, "round")) {
    NeedArgs(*this, name, a, 1, 2);
    const PyValue& v = arg(0);
    if (n == 1 || arg(1).IsNone()) {
      if (v.IsIntLike()) return PyValue::Int(v.i);
      return PyValue::Int(WholeOf(std::nearbyint(NumOf(v, "round"))));  // halves to the even one
    }
    const int64_t digits = IntOf(arg(1), "round");
    if (v.IsIntLike() && digits >= 0) return PyValue::Int(v.i);
    // For digits below zero the scale is a fraction: round(1250, -2) gives x = 12.5, the half goes
    // to 12, and dividing by 0.01 gives 1200.
    const double scale = std::pow(10.0, static_cast<double>(digits));
    const double x = NumOf(v, "round") * scale;
    double r = std::nearbyint(x);  // halves to the even neighbour
    if (std::fabs(x - std::trunc(x)) != 0.5) r = std::round(x);
    // Python rounds the decimal text it shows: 2.675 is a little below 2.675.
    char buf[64];
    // For digits of zero or more this text gives the answer and r goes unused: round(2.675, 2)
    // prints "2.67".
    std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(std::max<int64_t>(0, digits)), NumOf(v, "round"));
    if (digits >= 0) {
      const double shown = std::strtod(buf, nullptr);
      return v.IsIntLike() ? PyValue::Int(static_cast<int64_t>(shown)) : PyValue::Float(shown);
    }
    const double back = r / scale;
    return v.IsIntLike() ? PyValue::Int(static_cast<int64_t>(back)) : PyValue::Float(back);
  }
  if (NameIs(name, "pow")) {
    NeedArgs(*this, name, a, 2, 3);
    PyValue r = Binary(PyOp::Pow, arg(0), arg(1));
    if (n == 3) r = Binary(PyOp::Mod, r, arg(2));
    return r;
  }
  if (NameIs(name, "divmod")) {
    NeedArgs(*this, name, a, 2, 2);
    return PyValue::Tuple({Binary(PyOp::FloorDiv, arg(0), arg(1)), Binary(PyOp::Mod, arg(0), arg(1))});
  }
  if (NameIs(name, "type")) {
    NeedArgs(*this, name, a, 1, 1);
    // The result is a Builtin carrying the type's name, the same kind of value isinstance looks
    // for in its second argument.
    return PyValue::Named(PyType::Builtin, PyTypeName(arg(0)));
  }
  if (NameIs(name, "isinstance")) {
    NeedArgs(*this, name, a, 2, 2);
    PyItems kinds = arg(1).type == PyType::Tuple ? *arg(1).items : PyItems{arg(1)};
    const AnsiString own = PyTypeName(arg(0));
    // A bool also passes as int, and "Exception" accepts any exception value. Entries that are not
    // Builtin values match nothing and raise no error.
    for (const PyValue& k : kinds)
      if (k.type == PyType::Builtin &&
          (k.s == own || (k.s == "int" && own == "bool") ||
           (k.s == "Exception" && arg(0).type == PyType::Exception)))
        return PyValue::Bool(true);
    return PyValue::Bool(false);
  }
  if (NameIs(name, "chr")) {
    NeedArgs(*this, name, a, 1, 1);
    const int64_t c = IntOf(arg(0), "chr");
    // Codes are the bytes of the GBK text, not Unicode: above 0xFF the high byte is written first,
    // so 0xB0A1 becomes the bytes B0 A1. ord reverses this with 0xB0 * 256 + 0xA1 = 45217.
    if (c < 0 || c > 0xFFFF) Raise("ValueError", "chr参数超出范围"_gbk);
    AnsiString s;
    if (c > 0xFF) s += static_cast<char>(c >> 8);
    s += static_cast<char>(c & 0xFF);
    return PyValue::Str(s);
  }
  if (NameIs(name, "ord")) {
    NeedArgs(*this, name, a, 1, 1);
    const PyValue& v = arg(0);
    if (v.type != PyType::Str || DbcsCharCount(v.s) != 1) Raise("TypeError", "ord的参数要一个字符"_gbk);
    const unsigned char c0 = static_cast<unsigned char>(v.s[0]);
    if (v.s.size() == 2) return PyValue::Int(c0 * 256 + static_cast<unsigned char>(v.s[1]));
    return PyValue::Int(c0);
  }
  if (NameIs(name, "hex") || NameIs(name, "bin") || NameIs(name, "oct")) {
    NeedArgs(*this, name, a, 1, 1);
    const int64_t v = IntOf(arg(0), name.c_str());
    const char* spec = NameIs(name, "hex") ? "#x" : NameIs(name, "bin") ? "#b" : "#o";
    return FormatValue(PyValue::Int(v), spec);
  }
  if (NameIs(name, "format")) {
    NeedArgs(*this, name, a, 1, 2);
    return FormatValue(arg(0), n > 1 ? StrText(arg(1)) : AnsiString());
  }
  if (NameIs(name, "any") || NameIs(name, "all")) {
    NeedArgs(*this, name, a, 1, 1);
    // One loop serves both: any stops at the first true item with True, all at the first false one
    // with False. An empty sequence falls through to False for any and True for all.
    for (const PyValue& item : ItemsOf(arg(0)))
      if (PyTruthOf(item) == (NameIs(name, "any"))) return PyValue::Bool(NameIs(name, "any"));
    return PyValue::Bool(NameIs(name, "all"));
  }
  if (NameIs(name, "eval")) {
    NeedArgs(*this, name, a, 1, 3);
    if (arg(0).type != PyType::Str) return arg(0);
    return Evaluate(arg(0).s);
  }
  if (NameIs(name, "exec")) {
    NeedArgs(*this, name, a, 1, 3);
    const AnsiString text = StrText(arg(0));
    // The position counts from 1 and 0 means none, as the two substr calls show: for "x=1" eq is
    // 2, the target is substr(0, 1) and the value substr(2). A text containing "==" anywhere is
    // evaluated as an expression instead.
    const size_t eq = PosOutsideQuotes('=', text);
    if (eq > 0 && text.find("==") == AnsiString::npos) {
      const AnsiString target = Trim(text.substr(0, eq - 1));
      globals.Set(target, Evaluate(text.substr(eq)));
    } else {
      Evaluate(text);
    }
    return {};
  }
  if (NameIs(name, "complex")) {
    AnsiString args;
    for (size_t i = 0; i < n; ++i) args += (i ? "," : "") + ArgText(arg(i));
    return PyValue::Str(TPro_p::ComplexText(args));
  }
  if (NameIs(name, "id")) return PyValue::Int(reinterpret_cast<intptr_t>(n && arg(0).items ? arg(0).items.get() : nullptr));
  if (NameIs(name, "hash")) return PyValue::Int(static_cast<int64_t>(std::hash<std::string>()(n ? ReprText(arg(0)) : "")));
  if (NameIs(name, "iter")) return n ? PyValue::List(ItemsOf(arg(0))) : PyValue::List();
  if (NameIs(name, "next")) {
    NeedArgs(*this, name, a, 1, 2);
    if (arg(0).type != PyType::List || arg(0).items->empty()) {
      if (n > 1) return arg(1);
      Raise("StopIteration", "StopIteration");
    }
    // Copied before erase destroys the element. The list behind the argument really shrinks, which
    // is how repeated calls advance; iter() makes a separate list, so the original stays whole.
    PyValue first = arg(0).items->front();
    arg(0).items->erase(arg(0).items->begin());
    return first;
  }
  if (NameIs(name, "callable")) {
    NeedArgs(*this, name, a, 1, 1);
    const PyType t = arg(0).type;
    return PyValue::Bool(t == PyType::Function || t == PyType::Builtin || t == PyType::Bound);
  }
  if (NameIs(name, "exit") || NameIs(name, "quit")) {
    stopped = true;
    throw PyStopRun{};
  }
  if (NameIs(name, "input")) {
    const AnsiString prompt = n > 0 ? StrText(arg(0)) : AnsiString();
    const AnsiString dflt = n > 1 ? StrText(arg(1)) : AnsiString();
    // The dialog takes its arguments as one text of quoted parts, and its answer comes back as a
    // Str, so a program that wants a number has to convert it.
    const ScriptResult r = Rt().Call("xk_dialog", "\"" + prompt + "\",\"输入\",\""_gbk + dflt + "\"");
    return PyValue::Str(TrimUnquoteArg(r.Value));
  }
  if (NameIs(name, "open")) return OpenFile(a);
  if (NameIs(name, "sprint")) {
    NeedArgs(*this, name, a, 2, 20);
    // The first argument names the global variable that receives the text, so formatting starts at
    // the second. The result is the length in bytes, unlike len.
    AnsiString args;
    for (size_t i = 1; i < n; ++i) args += (i > 1 ? "," : "") + ArgText(arg(i));
    const AnsiString text = ScriptFormat(args);
    globals.Set(StrText(arg(0)), PyValue::Str(text));
    return PyValue::Int(static_cast<int64_t>(text.size()));
  }
  if (IsExceptionClass(name)) {  // ValueError('text') makes an exception to raise
    PyValue e = PyValue::Named(PyType::Exception, n ? StrText(arg(0)) : AnsiString());
    // The message sits in s and the class name in the first item, so ValueError('x') keeps both.
    e.items = std::make_shared<PyItems>(PyItems{PyValue::Str(name)});
    return e;
  }
  // --- Shared names, events and the runtime ---------------------------------------------
  AnsiString args;
  for (size_t i = 0; i < n; ++i) args += (i ? "," : "") + ArgText(arg(i));
  if (NameIs(name, "delay")) {
    // Milliseconds become the seconds Wait expects: delay(500) waits 0.5.
    Wait(n ? NumOf(arg(0), "delay") / 1000.0 : 0);
    return n ? arg(0) : PyValue::Int(0);
  }
  if (NameIs(name, "timer")) {
    if (n != 2) {
      Message("参数个数不对"_gbk);
      return {};
    }
    timerInterval = static_cast<int>(NumOf(arg(0), "timer"));
    timerFunction = arg(1).type == PyType::Function ? arg(1).s : StrText(arg(1));
    keepRunning = true;
    return {};
  }
  // Picks the member that stores the handler's name, so the six events share one registration; a
  // second call for the same event replaces the first.
  AnsiString* handler = NameIs(name, "onmousedown")   ? &onMouseDown
                        : NameIs(name, "onmousemove") ? &onMouseMove
                        : NameIs(name, "onmouseup")   ? &onMouseUp
                        : NameIs(name, "onkey")       ? &onKey
                        : NameIs(name, "onclick")     ? &onClick
                        : NameIs(name, "ondblclick")  ? &onDblClick
                                                : nullptr;
  if (handler) {
    if (n != 1) {
      Message("参数个数不对"_gbk);
      return {};
    }
    *handler = arg(0).type == PyType::Function ? arg(0).s : StrText(arg(0));
    Rt().RunContext().PyLikeEventsActive = true;
    keepRunning = true;
    return {};
  }
  // These names are in SharedNames too, so this branch has to come before the table call to reach
  // ProgramInput with its stop flag.
  if (NameIs(name, "waitkey") || NameIs(name, "getkey") || NameIs(name, "key_mouse") || NameIs(name, "getmouse") ||
      NameIs(name, "getkey_ctrl") || NameIs(name, "getkey_shift") || NameIs(name, "getkey_alt") ||
      NameIs(name, "mouse_x") || NameIs(name, "mouse_y")) {
    bool stop = false;
    AnsiString r;
    ProgramInput(Rt().RunContext(), name, n ? StrText(arg(0)) : AnsiString(), r, stop);
    if (stop) {
      stopped = true;
      throw PyStopRun{};
    }
    return FromValueText(r);
  }
  ScriptResult r;
  if (SharedNames().count(name) && CallTextBuiltin(name, args, r)) {
    if (!r.ErrorText.empty()) Raise("Exception", r.ErrorText);
    return FromValueText(r.Value);
  }
  if (NameIs(name, "paint")) {
    Rt().RenderFrame();
    return {};
  }
  RuntimeCallContext context;
  context.runtime = &Rt();
  context.language = "p";
  context.statementIndex = currentIndex;
  context.mouseDown = mouseDown;
  AnsiString reported;
  // Errors are collected and raised only after CallRuntimeName has returned, so no exception is
  // thrown from inside the callback.
  context.report = [&reported](const AnsiString& e) { reported = e; };
  context.keepRunning = [this](bool button) {
    keepRunning = true;
    if (button) {
      Rt().RunContext().PyLikeEventsActive = true;
      Rt().RunContext().ButtonsActive = true;
    }
  };
  // With n = 5, "a[n]b" gives "a5b". An unknown name gives an empty text, and an opening bracket
  // without a closing one drops the rest. Lookups use the globals alone.
  context.fillNames = [this](const AnsiString& t) {
    // Every [name] is replaced by that variable's value.
    AnsiString out;
    size_t from = 0;
    while (true) {
      const size_t open = t.find('[', from);
      if (open == AnsiString::npos) return out + t.substr(from);
      const size_t close = t.find(']', open);
      if (close == AnsiString::npos) return out + t.substr(from, open - from);
      out += t.substr(from, open - from);
      const PyValue* v = globals.Find(t.substr(open + 1, close - open - 1));
      out += v ? StrText(*v) : AnsiString();
      from = close + 1;
    }
  };
  AnsiString result;
  if (IsRuntimeName(name) && CallRuntimeName(name, args, context, result)) {
    if (!reported.empty()) Raise("Exception", reported);
    return FromValueText(result);
  }
  found = false;
  return {};
}

}  // namespace hlxk
