// Formatting of the Python-like language: format specifications
// ([[fill]align][sign][#][0][width][,][.precision][type]) for format(),
// str.format and f-strings, and the % operator on texts.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "textlang/py_engine.h"

namespace hlxk {

namespace {

// One parsed format specification: ParseSpec fills it, FormatValue picks the digits from it, and
// Align does the padding. The defaults stand for parts the text left out.
struct Spec {
  // An align or type of 0 means none was written, so the kind of value decides.
  char fill = ' ', align = 0, sign = '-', type = 0;
  bool alternate = false, zero = false, grouping = false;
  // -1 means not given, which differs from a written 0: ".0f" asks for no decimals, "f" gets the
  // usual six.
  int width = -1, precision = -1;
};

// Widths and precisions stop growing past the largest value a text may be,
// so reading them cannot overflow; FormatValue refuses them.
constexpr int kWidthCap = static_cast<int>(kPyMaxRepeatSize) + 1;

// Reads the parts in their fixed order, each optional, with n at the next unread character. False
// when a dot has no digit after it or when anything is left over, so parts in the wrong order are
// refused. Example: "*^+9.2f" gives fill *, align ^, sign +, width 9, precision 2, type f.
bool ParseSpec(const AnsiString& s, Spec& out) {
  size_t n = 0;
  auto isAlign = [](char c) { return c == '<' || c == '>' || c == '^' || c == '='; };
  // The second character is looked at first, because a fill may itself be an alignment sign: "<>5"
  // is fill < with align >, not align < followed by rubbish.
  if (s.size() >= 2 && isAlign(s[1])) {
    out.fill = s[0];
    out.align = s[1];
    n = 2;
  } else if (!s.empty() && isAlign(s[0])) {
    out.align = s[0];
    n = 1;
  }
  if (n < s.size() && (s[n] == '+' || s[n] == '-' || s[n] == ' ')) out.sign = s[n++];
  if (n < s.size() && s[n] == '#') out.alternate = true, ++n;
  // Must come before the width: "05" is the zero flag and width 5, while "10" does not start with
  // 0 and is simply width 10.
  if (n < s.size() && s[n] == '0') out.zero = true, ++n;
  if (n < s.size() && std::isdigit(static_cast<unsigned char>(s[n]))) {
    out.width = 0;
    while (n < s.size() && std::isdigit(static_cast<unsigned char>(s[n])))
      out.width = std::min(out.width * 10 + (s[n++] - '0'), kWidthCap);
  }
  if (n < s.size() && (s[n] == ',' || s[n] == '_')) out.grouping = true, ++n;
  if (n < s.size() && s[n] == '.') {
    ++n;
    out.precision = 0;
    if (n >= s.size() || !std::isdigit(static_cast<unsigned char>(s[n]))) return false;
    while (n < s.size() && std::isdigit(static_cast<unsigned char>(s[n])))
      out.precision = std::min(out.precision * 10 + (s[n++] - '0'), kWidthCap);
  }
  if (n < s.size()) out.type = s[n++];
  return n == s.size();
}

// Puts a comma before each group of three digits counted from the right of the whole part; what
// follows the dot is copied unchanged. For "1234567.5" whole is 7, so commas go in before i = 1
// and i = 4: "1,234,567.5".
AnsiString Group(const AnsiString& digits) {
  AnsiString out;
  const size_t dot = digits.find('.');
  const size_t whole = dot == AnsiString::npos ? digits.size() : dot;
  for (size_t i = 0; i < whole; ++i) {
    if (i && (whole - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out + digits.substr(whole);
}

// The digits of a magnitude without sign or prefix, last digit first, each put in front of the
// ones before. 255 in base 16 gives f, then f again: "ff". Bases up to 16 have digits here.
AnsiString IntDigits(uint64_t v, int base, bool upper) {
  // The loop below would give an empty text for zero.
  if (v == 0) return "0";
  const char* d = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  AnsiString out;
  while (v) {
    out.insert(out.begin(), d[v % static_cast<uint64_t>(base)]);
    v /= static_cast<uint64_t>(base);
  }
  return out;
}

// Python's %g: precision p significant digits, trailing zeros dropped.
AnsiString GeneralDigits(double v, int p, bool alternate) {
  if (p == 0) p = 1;
  char buf[512];
  std::snprintf(buf, sizeof buf, alternate ? "%#.*g" : "%.*g", p, v);
  return buf;
}

AnsiString FixedDigits(double v, int p) {
  // The largest double has 309 digits before the point, so the buffer holds it with the usual six
  // decimals.
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*f", p, v);
  return buf;
}

AnsiString ExpDigits(double v, int p, bool upper) {
  char buf[512];
  std::snprintf(buf, sizeof buf, upper ? "%.*E" : "%.*e", p, v);
  return buf;
}

// Pads body and sign to the width. The sign comes separately so that '=' can put the fill between
// it and the digits: -42 with "05" has length 3, so two zeros go in and give "-0042". An alignment
// that was written wins over the zero flag, which wins over the caller's default.
AnsiString Align(const AnsiString& body, const AnsiString& signText, const Spec& spec, char defaultAlign) {
  const char align = spec.align ? spec.align : (spec.zero ? '=' : defaultAlign);
  const char fill = spec.align ? spec.fill : (spec.zero ? '0' : ' ');
  const int len = DbcsCharCount(signText + body);
  // Also covers a width that was not given (-1); below here extra is at least 1.
  if (spec.width <= len) return signText + body;
  const size_t extra = static_cast<size_t>(spec.width - len);
  switch (align) {
    case '<': return signText + body + AnsiString(extra, fill);
    // An odd remainder puts the larger part on the right: 5 becomes 2 and 3.
    case '^': return AnsiString(extra / 2, fill) + signText + body + AnsiString(extra - extra / 2, fill);
    case '=': return signText + AnsiString(extra, fill) + body;
    default: return AnsiString(extra, fill) + signText + body;
  }
}

}  // namespace

PyValue PyEngine::FormatValue(const PyValue& v, const AnsiString& specText) {
  if (specText.empty()) return PyValue::Str(StrText(v));
  Spec spec;
  if (!ParseSpec(specText, spec)) Raise("ValueError", "格式说明错误:"_gbk + specText);
  // Refuses a huge width or precision before any padding is made. The 0 keeps two missing values
  // (-1) from turning into an enormous unsigned size.
  CheckSize(static_cast<uint64_t>(std::max({0, spec.width, spec.precision})));
  char type = spec.type;
  if (v.type == PyType::Str || (!v.IsNumber() && type == 0)) {
    if (type && type != 's') Raise("ValueError", "格式说明错误:"_gbk + specText);
    AnsiString s = StrText(v);
    // For a text the precision is the most characters kept; it is cut by the items PyIterItems
    // gives, not by bytes.
    if (spec.precision >= 0) {
      PyItems chars;
      PyIterItems(PyValue::Str(s), chars);
      s.clear();
      for (size_t i = 0; i < chars.size() && static_cast<int>(i) < spec.precision; ++i) s += chars[i].s;
    }
    return PyValue::Str(Align(s, "", spec, '<'));
  }
  if (!v.IsNumber()) Raise("TypeError", "格式说明错误:"_gbk + specText);
  if (type == 'c') {
    return PyValue::Str(Align(AnsiString(1, static_cast<char>(IntOf(v, "c"))), "", spec, '<'));
  }
  // A whole number with a precision but no type stays typeless and takes the real-number path
  // below.
  if (type == 0 && v.IsIntLike() && spec.precision < 0) type = 'd';
  // signbit also catches -0.0, which is not less than 0.
  const bool negative = v.Num() < 0 || (v.type == PyType::Float && std::signbit(v.f));
  AnsiString body;
  if (type == 'd' || type == 'x' || type == 'X' || type == 'o' || type == 'b' || type == 'n') {
    if (!v.IsIntLike()) Raise("ValueError", "格式说明错误:"_gbk + specText + "要整数"_gbk);
    // Negating the smallest 64-bit number would overflow, so 1 is added before the negation and
    // given back in unsigned arithmetic: -5 becomes 4, then 5.
    const uint64_t mag = v.i < 0 ? static_cast<uint64_t>(-(v.i + 1)) + 1 : static_cast<uint64_t>(v.i);
    const int base = type == 'x' || type == 'X' ? 16 : type == 'o' ? 8 : type == 'b' ? 2 : 10;
    body = IntDigits(mag, base, type == 'X');
    if (spec.grouping && base == 10) body = Group(body);
    if (spec.alternate && base != 10) body = AnsiString("0") + (type == 'X' ? 'X' : type) + body;
  } else {
    const double x = std::fabs(v.Num());
    const int p = spec.precision >= 0 ? spec.precision : 6;
    // Handled before the types, so each of them, unknown letters included, gives "inf" or "nan"
    // here.
    if (!std::isfinite(x)) {
      body = std::isnan(x) ? "nan" : "inf";
    } else if (type == 'f' || type == 'F') {
      body = FixedDigits(x, p);
    } else if (type == 'e' || type == 'E') {
      body = ExpDigits(x, p, type == 'E');
    } else if (type == '%') {
      body = FixedDigits(x * 100, p) + "%";
    } else if (type == 'g' || type == 'G') {
      body = GeneralDigits(x, p, spec.alternate);
    } else if (type == 0) {
      // Without a type, a precision counts significant digits: 3.14159 with ".3" gives "3.14".
      body = spec.precision >= 0 ? GeneralDigits(x, p, false) : FloatRepr(x);
    } else {
      Raise("ValueError", "格式说明错误:"_gbk + specText);
    }
    if (spec.grouping) body = Group(body);
  }
  AnsiString signText;
  if (negative) signText = "-";
  else if (spec.sign == '+') signText = "+";
  else if (spec.sign == ' ') signText = " ";
  // Numbers go to the right unless told otherwise: 1234567 with "+12," is ten characters long and
  // gets two spaces in front.
  return PyValue::Str(Align(body, signText, spec, '>'));
}

// Copies the text and replaces each {field!conversion:spec}, taking the value from args and
// leaving its formatting to FormatValue.
AnsiString PyEngine::StrFormat(const AnsiString& format, PyArgs& args) {
  AnsiString out;
  size_t autoIndex = 0;
  for (size_t n = 0; n < format.size(); ++n) {
    const char c = format[n];
    if (c == '{' && n + 1 < format.size() && format[n + 1] == '{') {
      out += '{';
      ++n;
      continue;
    }
    if (c == '}' && n + 1 < format.size() && format[n + 1] == '}') {
      out += '}';
      ++n;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    // The first } ends the field, so a specification cannot hold a field of its own.
    const size_t close = format.find('}', n);
    if (close == AnsiString::npos) Raise("ValueError", "format缺少}"_gbk);
    AnsiString field = format.substr(n + 1, close - n - 1);
    n = close;
    AnsiString spec;
    // The colon is split off before the ! is looked for, so in "{:!>5}" the ! stays a fill
    // character instead of starting a conversion.
    const size_t colon = field.find(':');
    if (colon != AnsiString::npos) {
      spec = field.substr(colon + 1);
      field = field.substr(0, colon);
    }
    char conversion = 0;
    if (const size_t bang = field.find('!'); bang != AnsiString::npos) {
      conversion = bang + 1 < field.size() ? field[bang + 1] : 0;
      field = field.substr(0, bang);
    }
    // The field's name, then .attr and [index] parts are not needed by
    // children's programs beyond a plain position or keyword.
    PyValue value;
    // Only empty fields move autoIndex on, so "{} {0} {}" with a and b gives "a a b".
    if (field.empty()) {
      if (autoIndex >= args.pos.size()) Raise("IndexError", "format的参数不够"_gbk);
      value = args.pos[autoIndex++];
    } else if (std::isdigit(static_cast<unsigned char>(field[0]))) {
      const size_t i = static_cast<size_t>(TextToInt(field));
      if (i >= args.pos.size()) Raise("IndexError", "format的参数不够"_gbk);
      value = args.pos[i];
    } else {
      const PyValue* kw = args.Kw(field.c_str());
      if (!kw) Raise("KeyError", "format没有参数"_gbk + field);
      value = *kw;
    }
    // The value is a text from here on, so the specification is applied by the rules for texts.
    if (conversion == 'r') value = PyValue::Str(ReprText(value));
    out += FormatValue(value, spec).s;
  }
  return out;
}

// Rewrites each % item as a specification for FormatValue, so both styles share one formatter. A
// tuple supplies one value per item; any other value is a single argument.
AnsiString PyEngine::PercentFormat(const AnsiString& format, const PyValue& values) {
  const PyItems items = values.type == PyType::Tuple ? *values.items : PyItems{values};
  size_t next = 0;
  AnsiString out;
  for (size_t n = 0; n < format.size(); ++n) {
    const char c = format[n];
    if (c != '%') {
      out += c;
      continue;
    }
    if (n + 1 < format.size() && format[n + 1] == '%') {
      out += '%';
      ++n;
      continue;
    }
    // %[flags][width][.precision]type
    size_t m = n + 1;
    AnsiString flags;
    while (m < format.size() && std::strchr("-+ 0#", format[m])) flags += format[m++];
    AnsiString width;
    while (m < format.size() && std::isdigit(static_cast<unsigned char>(format[m]))) width += format[m++];
    AnsiString precision;
    bool hasPrecision = false;
    if (m < format.size() && format[m] == '.') {
      hasPrecision = true;
      ++m;
      while (m < format.size() && std::isdigit(static_cast<unsigned char>(format[m]))) precision += format[m++];
    }
    if (m >= format.size()) Raise("ValueError", "%格式不完整"_gbk);
    char type = format[m];
    // Moves on to the type letter; the loop's own step then passes it.
    n = m;
    if (next >= items.size()) Raise("TypeError", "%格式的参数不够"_gbk);
    const PyValue& v = items[next++];
    // The flags may come in any order, but ParseSpec wants them in its own, so they are written
    // out again one by one: "%0+6d" becomes "+06d".
    AnsiString spec;
    const bool left = flags.find('-') != AnsiString::npos;
    if (left) spec += "<";
    if (flags.find('+') != AnsiString::npos) spec += "+";
    else if (flags.find(' ') != AnsiString::npos) spec += " ";
    if (flags.find('#') != AnsiString::npos) spec += "#";
    // A - flag cancels the 0 flag, so no zeros follow a number set to the left.
    if (flags.find('0') != AnsiString::npos && !left) spec += "0";
    spec += width;
    // "%.f" means precision 0, but ParseSpec refuses a dot without digits.
    if (hasPrecision) spec += "." + (precision.empty() ? AnsiString("0") : precision);
    if (type == 'c') {  // a character, or the character of a code
      const PyValue ch = v.type == PyType::Str ? v : PyValue::Str(AnsiString(1, static_cast<char>(IntOf(v, "%c"))));
      out += FormatValue(ch, spec.empty() ? AnsiString() : (left ? spec : ">" + spec)).s;
      continue;
    }
    if (type == 's' || type == 'r') {
      const PyValue text = PyValue::Str(type == 'r' ? ReprText(v) : StrText(v));
      // Texts go left by default in FormatValue but right in % formats, hence the added >. It also
      // makes a 0 flag pad with spaces, as a written alignment wins in Align: "%05s" of "ab" gives
      // three spaces and "ab".
      out += FormatValue(text, spec.empty() ? AnsiString() : (left ? spec : ">" + spec)).s;
      continue;
    }
    // FormatValue does not know these two letters.
    if (type == 'i' || type == 'u') type = 'd';
    PyValue num = v;
    if (type == 'd' || type == 'x' || type == 'X' || type == 'o') {
      if (!v.IsNumber()) Raise("TypeError", "%d的参数要数字"_gbk);
      // A real is cut, so "%d" of 3.7 gives 3; one outside the 64-bit range raises OverflowError.
      num = PyValue::Int(v.IsIntLike() ? v.i : WholeOf(v.f));
      if (hasPrecision) spec = spec.substr(0, spec.find('.'));
    } else if (!v.IsNumber()) {
      Raise("TypeError", "%f的参数要数字"_gbk);
    } else {
      // FormatValue's whole-number types refuse a real, so "%b" ends in its ValueError even for a
      // whole number.
      num = PyValue::Float(v.Num());
    }
    out += FormatValue(num, spec + type).s;
  }
  // Known only once the whole format is read: "%d" with (1, 2) leaves next at 1 of 2.
  if (next < items.size() && values.type == PyType::Tuple) Raise("TypeError", "%格式的参数太多"_gbk);
  return out;
}

}  // namespace hlxk
