// Kinds and text forms of Python-like values, and the text of complex().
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

AnsiString TPro_p::TypeNameOf(std::string_view value) {
  static const char* const kNames[] = {"",    "int",  "float",     "str",         "list",      "tuple",
                                       "set", "dict", "bool",      "dict_keys",   "dict_values",
                                       "dict_items"};
  const int kind = PyRepr(value);
  if (kind >= kPyInt && kind <= kPyDictItems) return kNames[kind];
  if (kind == kPyFile) return "file";
  return {};
}

AnsiString TPro_p::ComplexText(const AnsiString& args) {
  TStringList parts;
  SplitArgsNested(args, parts);
  const double re = parts.Count() > 0 ? TextToReal(TrimUnquoteArg(parts[0])) : 0;
  const double im = parts.Count() > 1 ? TextToReal(TrimUnquoteArg(parts[1])) : 0;
  if (re == 0) return RealToText(im) + "j";
  const AnsiString sign = im < 0 ? "-" : "+";
  return "(" + RealToText(re) + sign + RealToText(std::fabs(im)) + "j)";
}

}  // namespace hlxk
