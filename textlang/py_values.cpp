// Kinds and text forms of Python-like values, and the built-ins that look
// only at a value's kind: type, all, any, bool, bin, oct, complex, divmod.
#include "textlang/py_values.h"

#include <cctype>
#include <cmath>
#include <cstdint>

#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "textlang/function_table.h"
#include "textlang/py_interpreter.h"

namespace hlxk {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllOf(std::string_view s, std::string_view allowed) {
  for (char c : s)
    if (allowed.find(c) == std::string_view::npos) return false;
  return true;
}

// The inner list of dict_keys([…]) and its kin, or the text itself.
AnsiString ContainerPart(const AnsiString& t) {
  const size_t open = t.find("([");
  if (open != AnsiString::npos && t.size() >= open + 4 && t.compare(t.size() - 2, 2, "])") == 0)
    return t.substr(open + 1, t.size() - open - 2);
  return t;
}

bool IsContainerKind(int kind) {
  return (kind >= kPyList && kind <= kPyDict) ||
         (kind >= kPyDictKeys && kind <= kPyDictItems);
}

// Python's floor division and its remainder, which takes the sign of b.
void FloorDivMod(double a, double b, double& q, double& r) {
  q = std::floor(a / b);
  r = a - q * b;
}

}  // namespace

bool IsPyNumberText(std::string_view text) {
  const AnsiString t = Trim(text);
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t digits = 0;
  while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t exp = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++exp;
    if (exp == 0) return false;
  }
  return i == t.size();
}

int PyRepr(std::string_view value) {
  const AnsiString t = Trim(value);
  if (t.empty()) return kPyOther;
  const char first = t[0], last = t.back();
  if ((first == '"' || first == '\'') && t.size() >= 2 && last == first) return kPyStr;
  if (first == '[' && last == ']') return kPyList;
  if (first == '(' && last == ')') return kPyTuple;
  if (first == '{' && last == '}') return PosOutsideQuotes(':', t) > 0 ? kPyDict : kPySet;
  if (first == '0' && t.size() > 2) {
    const char p = static_cast<char>(std::tolower(static_cast<unsigned char>(t[1])));
    const std::string_view rest = std::string_view(t).substr(2);
    if (p == 'x') return AllOf(rest, "0123456789abcdefABCDEF") ? kPyHex : kPyBadPrefixed;
    if (p == 'b') return AllOf(rest, "01") ? kPyBinary : kPyBadPrefixed;
    if (p == 'o') return AllOf(rest, "01234567") ? kPyOctal : kPyBadPrefixed;
  }
  if (IsPyNumberText(t))
    return t.find_first_of(".eE") == AnsiString::npos ? kPyInt : kPyFloat;
  if (t == "True" || t == "False") return kPyBool;
  if (PosOutsideQuotes('(', t) > 0) {
    const AnsiString head = Trim(t.substr(0, t.find('(')));
    if (head == "dict_keys") return kPyDictKeys;
    if (head == "dict_values") return kPyDictValues;
    if (head == "dict_items") return kPyDictItems;
    if (head == "time.struct_time") return kPyStructTime;
    return kPyCall;
  }
  if (SplitBefore("=", t) == "!file?" || t == "!file?") return kPyFile;
  if (t.find_first_of(" +-*/") != AnsiString::npos) return kPyExpression;
  return kPyOther;
}

bool PyTruth(std::string_view value) {
  const AnsiString t = Trim(value);
  const int kind = PyRepr(t);
  if (kind == kPyInt || kind == kPyFloat) return TextToReal(t) != 0;
  if (kind == kPyStr) return t.size() > 2;
  if (kind == kPyBool) return t == "True";
  if (IsContainerKind(kind)) {
    TStringList items;
    return SplitContainerItems(ContainerPart(t), items) > 0;
  }
  return !t.empty();
}

AnsiString PyFloatText(double v) {
  AnsiString s = RealToText(v);
  if (std::isfinite(v) && s.find_first_of(".eE") == AnsiString::npos) s += ".0";
  return s;
}

AnsiString TPro_p::TypeNameOf(std::string_view value) {
  static const char* const kNames[] = {"",    "int",  "float",     "str",         "list",      "tuple",
                                       "set", "dict", "bool",      "dict_keys",   "dict_values",
                                       "dict_items"};
  const int kind = PyRepr(value);
  if (kind >= kPyInt && kind <= kPyDictItems) return kNames[kind];
  if (kind == kPyFile) return "file";
  return {};
}

AnsiString TPro_p::TypeText(const AnsiString& arg, const TStringList* locals) const {
  const AnsiString name = TypeNameOf(arg);
  if (!name.empty()) return "<class '" + name + "'>";
  const AnsiString word = Trim(arg);
  for (const TStringList* list : {locals, &Globals}) {
    if (!list) continue;
    for (const AnsiString& entry : *list) {
      // name=var=value
      const size_t eq = entry.find('=');
      if (eq == AnsiString::npos || entry.compare(0, eq, word) != 0) continue;
      const AnsiString value = SplitAfter("=", entry.substr(eq + 1));
      return "<class '" + TypeNameOf(value) + "'>";
    }
  }
  return {};
}

namespace {

// The values all() and any() look at: the items of one container
// argument, else the call's own arguments.
TStringList TruthPieces(const AnsiString& args) {
  TStringList pieces;
  const AnsiString t = Trim(args);
  if (IsContainerKind(PyRepr(t))) {
    SplitContainerItems(ContainerPart(t), pieces);
  } else {
    SplitArgsNested(t, pieces);
  }
  return pieces;
}

}  // namespace

AnsiString TPro_p::AllTrue(const AnsiString& args) {
  // A text is iterated by its characters, none of which is empty.
  if (PyRepr(args) == kPyStr) return "True";
  for (const AnsiString& piece : TruthPieces(args))
    if (!PyTruth(piece)) return "False";
  return "True";
}

AnsiString TPro_p::AnyTrue(const AnsiString& args) {
  if (PyRepr(args) == kPyStr) return PyTruth(args) ? "True" : "False";
  for (const AnsiString& piece : TruthPieces(args))
    if (PyTruth(piece)) return "True";
  return "False";
}

AnsiString TPro_p::BoolOf(const AnsiString& arg) {
  const int kind = PyRepr(arg);
  if (Trim(arg).empty()) return "False";
  if (kind == kPyBool || kind == kPyInt || kind == kPyFloat || kind == kPyStr ||
      IsContainerKind(kind))
    return PyTruth(arg) ? "True" : "False";
  RaiseError("bool参数错误"_gbk);
  return {};
}

namespace {

// '0b…' / '0o…' with Python's sign and its single 0 digit.
AnsiString PrefixedDigits(const AnsiString& arg, int bits, char prefix) {
  int64_t v = TextToInt(TrimUnquoteArg(arg));
  const bool negative = v < 0;
  if (negative) v = -v;
  AnsiString digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + (v & ((1 << bits) - 1))));
    v >>= bits;
  } while (v > 0);
  return AnsiString("'") + (negative ? "-" : "") + "0" + prefix + digits + "'";
}

}  // namespace

AnsiString TPro_p::BinText(const AnsiString& arg) { return PrefixedDigits(arg, 1, 'b'); }

AnsiString TPro_p::OctText(const AnsiString& arg) { return PrefixedDigits(arg, 3, 'o'); }

AnsiString TPro_p::ComplexText(const AnsiString& args) {
  TStringList parts;
  SplitArgsNested(args, parts);
  const double re = parts.Count() > 0 ? TextToReal(TrimUnquoteArg(parts[0])) : 0;
  const double im = parts.Count() > 1 ? TextToReal(TrimUnquoteArg(parts[1])) : 0;
  if (re == 0) return RealToText(im) + "j";
  const AnsiString sign = im < 0 ? "-" : "+";
  return "(" + RealToText(re) + sign + RealToText(std::fabs(im)) + "j)";
}

AnsiString TPro_p::DivModText(const AnsiString& args) {
  TStringList parts;
  SplitArgsNested(args, parts);
  if (parts.Count() != 2) {
    RaiseError("divmod参数错误"_gbk);
    return {};
  }
  const AnsiString a = TrimUnquoteArg(parts[0]), b = TrimUnquoteArg(parts[1]);
  const double x = TextToReal(a), y = TextToReal(b);
  if (y == 0) {
    RaiseError("divmod被零除"_gbk);
    return {};
  }
  double q = 0, r = 0;
  FloorDivMod(x, y, q, r);
  if (PyRepr(a) == kPyFloat || PyRepr(b) == kPyFloat)
    return "(" + PyFloatText(q) + "," + PyFloatText(r) + ")";
  const int64_t xi = TextToInt(a), yi = TextToInt(b);
  int64_t qi = xi / yi, ri = xi % yi;
  if (ri != 0 && ((ri < 0) != (yi < 0))) {
    --qi;
    ri += yi;
  }
  return "(" + std::to_string(qi) + "," + std::to_string(ri) + ")";
}

AnsiString TPro_p::PrintArgs(const AnsiString& args, bool printfStyle) {
  TStringList pieces;
  SplitArgsNested(args, pieces);
  AnsiString sep = " ", end, values;
  bool endSeen = false, sepSeen = false, first = true;
  TStringList kept;
  for (const AnsiString& piece : pieces) {
    const AnsiString name = Trim(SplitBefore("=", piece));
    // Only the first end=… and sep=… are keywords; later ones print as values.
    if (name == "end" && !endSeen && PosOutsideQuotes('=', piece) > 0) {
      endSeen = true;
      end = TrimUnquoteArg(SplitAfter("=", piece));
      continue;
    }
    if (name == "sep" && !sepSeen && PosOutsideQuotes('=', piece) > 0) {
      sepSeen = true;
      sep = TrimUnquoteArg(SplitAfter("=", piece));
      continue;
    }
    kept.Add(piece);
  }
  if (printfStyle) {
    AnsiString joined;
    for (const AnsiString& piece : kept) joined += (joined.empty() ? "" : ",") + piece;
    values = ScriptFormat(joined);
  } else {
    for (const AnsiString& piece : kept) {
      if (!first) values += sep;
      first = false;
      values += PyRepr(piece) == kPyStr ? TrimUnquoteArg(piece) : Trim(piece);
    }
  }
  // The line break of an end value ends the line anyway.
  while (!end.empty() && (end.back() == '\n' || end.back() == '\r')) end.pop_back();
  return values + end;
}

bool TPro_p::HasAssignSign(std::string_view text) { return PosOutsideDQuotes('=', text) > 0; }

}  // namespace hlxk
