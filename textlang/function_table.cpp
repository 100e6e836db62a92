/*
 * Evaluates the built-in functions that the script languages share: maths, text, conversions,
 * colours, dates, printf formatting, list functions and array lengths. CallTextBuiltin looks a
 * name up in one static table, splits the argument text, checks the argument count against the
 * name's row and only then calls the row's function. Results go back as value texts, with text
 * results put in double quotes by most functions, while ScriptFormat returns its output bare.
 * Failures come back as an error text in the ScriptResult. ScriptFormat and RunListFunction work
 * beside the table and split their own arguments; RunListFunction is the part that changes the
 * caller's list and touches files.
 */
#include "textlang/function_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "foundation/file_helpers.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "textlang/script_paths.h"

namespace hlxk {

// Quotes are stripped only after the split, since the splitter needs them to tell a comma inside a
// text from a separator.
void SplitScriptArgs(std::string_view args, TStringList& items) {
  SplitCommaQuoted(args, items);
  for (AnsiString& item : items) item = TrimUnquoteArg(item);
}

namespace {

AnsiString Quoted(std::string_view text) {
  AnsiString out;
  out.reserve(text.size() + 2);
  out += '"';
  out += text;
  out += '"';
  return out;
}

// A missing argument reads as an empty text, so functions whose row sets no argument count can ask
// for any non-negative position without checking first.
AnsiString Arg(const TStringList& items, int i) {
  return i < items.Count() ? items[i] : AnsiString();
}


// The date and time texts without leading zeros.
AnsiString DateOrTime(std::string_view name) {
  // The clock is read once, so the date and the time in a combined text belong to the same moment.
  const double now = platform::Clock().Now();
  if (name == "getdate") return DateText(now);
  if (name == "gettime") return TimeText(now);
  return DateTimeText(now);
}

using Builtin = AnsiString (*)(std::string_view name, const TStringList& a, std::string_view whole,
                               AnsiString& error);

double X(const TStringList& a, int i = 0) { return TextToReal(Arg(a, i)); }

AnsiString Real(double v) { return RealToText(v); }

// One function serves many table names and picks the operation by name. The last return is ceil,
// so a new name pointed here without its own branch would silently answer as ceil.
AnsiString MathOne(std::string_view name, const TStringList& a, std::string_view, AnsiString&) {
  const double x = X(a);
  if (name == "sin") return Real(std::sin(x));
  if (name == "cos") return Real(std::cos(x));
  if (name == "tan") return Real(std::tan(x));
  if (name == "asin") return Real(std::asin(x));
  if (name == "acos") return Real(std::acos(x));
  // With 1.0 as the second argument atan2 gives the plain arctangent, between -pi/2 and pi/2.
  if (name == "atan") return Real(std::atan2(x, 1.0));
  if (name == "exp") return Real(std::exp(x));
  if (name == "log") return Real(std::log(x));
  if (name == "log10") return Real(std::log10(x));
  if (name == "sqrt") return Real(std::sqrt(x));
  // C's abs takes an int (abs(-2.5) is 2); fabs is the real one.
  if (name == "abs") return Real(std::fabs(std::trunc(x)));
  if (name == "fabs") return Real(std::fabs(x));
  if (name == "floor") return Real(std::floor(x));
  return Real(std::ceil(x));
}

AnsiString RoundBuiltin(std::string_view, const TStringList& a, std::string_view, AnsiString&) {
  const double x = X(a);
  // Halves away from zero, as C's round: round(2.5) is 3.
  if (a.Count() < 2) return Real(std::round(x));
  // The second argument is the power of ten to round to, not a number of decimals: round(1234, 2)
  // computes 12.34, then 12, and gives 1200, while -2 as the second argument keeps hundredths.
  // nearbyint follows the current rounding mode, by default halves to even, unlike the
  // one-argument form above.
  const double scale = std::pow(10.0, TextToInt(Arg(a, 1)));
  return Real(std::nearbyint(x / scale) * scale);
}

// x to the power y with y read as a real, as C's pow: pow(2, 0.5) is the
// square root of 2.
AnsiString PowBuiltin(std::string_view, const TStringList& a, std::string_view, AnsiString&) {
  // The table sets no count for pow, so the check is made here; with fewer than two arguments the
  // value is empty and no error is reported.
  if (a.Count() < 2) return {};
  return Real(std::pow(X(a, 0), X(a, 1)));
}

AnsiString RandBuiltin(std::string_view, const TStringList& a, std::string_view, AnsiString&) {
  return IntToText(platform::Random().Random(TextToInt(Arg(a, 0))));
}

// Three parts or one colour text (the table refuses any other count).
AnsiString RgbBuiltin(std::string_view, const TStringList& a, std::string_view whole, AnsiString&) {
  // The first part lands in the lowest byte: rgb(1,2,3) is 1 + 512 + 196608 = 197121. The parts
  // are not limited to 0..255, so a larger one carries into the next byte.
  if (a.Count() == 3)
    return IntToText(TextToInt(a[0]) + 256 * TextToInt(a[1]) + 65536 * TextToInt(a[2]));
  return IntToText(ParseColorText(TrimUnquoteArg(whole)));
}

// Works on the whole argument text instead of the split items, so commas outside quotes belong to
// the text: toupper(a,b) gives "A,B".
AnsiString CaseBuiltin(std::string_view name, const TStringList&, std::string_view whole,
                       AnsiString&) {
  const AnsiString s = TrimUnquoteArg(whole);
  return Quoted(name == "toupper" ? UpperAscii(s) : LowerAscii(s));
}

// Counts bytes of the whole argument text, commas included; a double-byte GBK character therefore
// counts as two.
AnsiString StrlenBuiltin(std::string_view, const TStringList&, std::string_view whole, AnsiString&) {
  return IntToText(static_cast<int>(TrimUnquoteArg(whole).size()));
}

// The sign convention of C's strcmp: below 0, 0 or above 0 as the first
// text sorts before, equal to or after the second (bytes compared unsigned).
AnsiString StrcmpBuiltin(std::string_view name, const TStringList& a, std::string_view,
                         AnsiString&) {
  // Indexing a directly relies on the table row, which lets exactly two arguments through. stricmp
  // answers whether the texts are equal, not which one sorts first.
  if (name == "stricmp") return BoolToText(EqualsNoCase(a[0], a[1]));
  const int c = a[0].compare(a[1]);
  return IntToText(c < 0 ? -1 : (c > 0 ? 1 : 0));
}

AnsiString SubstrBuiltin(std::string_view, const TStringList& a, std::string_view, AnsiString&) {
  const AnsiString& s = a[0];
  // Positions count from 1, so substr("hello", 2, 3) is "ell". A start below 1 is raised to 1
  // without shortening the length.
  const int start = std::max(1, TextToInt(a[1]));
  // A negative length must become 0 here, because the cast to size_t below would turn it into a
  // huge count and return the rest of the text.
  const int len = std::max(0, TextToInt(a[2]));
  // Keeps the offset passed to substr inside the text; an empty text always ends here, as start is
  // at least 1.
  if (start > static_cast<int>(s.size())) return Quoted("");
  return Quoted(s.substr(static_cast<size_t>(start - 1), static_cast<size_t>(len)));
}

AnsiString StrcatBuiltin(std::string_view, const TStringList& a, std::string_view, AnsiString&) {
  return Quoted(a[0] + a[1]);
}

AnsiString SplitBuiltin(std::string_view name, const TStringList& a, std::string_view, AnsiString&) {
  const bool count = name == "splitcount";
  TStringList parts;
  if (!a[1].empty()) {
    SplitToList(a[1], a[0], parts);
  } else {
    // An empty separator cuts nothing: the whole text is the single part, number 0.
    parts.Add(a[0]);
  }
  for (AnsiString& p : parts) p = Trim(p);
  // splitcount has to return before a[2] is read, since its row admits only two arguments.
  if (count) return IntToText(parts.Count());
  const int n = TextToInt(a[2]);
  // Parts count from 0, and a number outside the range gives an empty quoted text instead of an
  // error.
  return Quoted(n >= 0 && n < parts.Count() ? parts[n] : AnsiString());
}

// The two conversions to text quote their result; the two to numbers return it bare, so it reads
// on as a number.
AnsiString ConvertBuiltin(std::string_view name, const TStringList& a, std::string_view,
                          AnsiString&) {
  if (name == "inttostr") return Quoted(IntToText(TextToInt(a[0])));
  if (name == "floattostr") return Quoted(RealToText(TextToReal(a[0])));
  if (name == "strtoint") return IntToText(TextToInt(a[0]));
  return RealToText(TextToReal(a[0]));
}

AnsiString DateBuiltin(std::string_view name, const TStringList&, std::string_view, AnsiString&) {
  return Quoted(DateOrTime(name));
}

// A built-in and the argument counts it takes (an empty argument text is
// one empty argument): from min to max (max < 0: no bound), or for rgb one
// or three.  Another count answers "函数<name>参数不对" (the string functions
// strcmp ... strcat and rgb say "函数<name>参数错误", as they always have) and
// the value wrongValue, without calling the built-in.
struct BuiltinRow {
  // Called only after TakesCount has accepted the count. Functions in rows with a fixed count may
  // index the items directly; those in Any rows must go through Arg or check the count themselves.
  Builtin call;
  int min = 0;
  int max = -1;
  // When set, min and max are not consulted.
  bool oneOrThree = false;
  const char* wrongWord = "参数不对";
  const char* wrongValue = "";
};

// Leaves min at 0 and max at -1, so every count passes.
constexpr BuiltinRow Any(Builtin f) { return {f}; }
constexpr BuiltinRow Exactly(Builtin f, int n) { return {f, n, n}; }
constexpr BuiltinRow Erring(Builtin f, int n) { return {f, n, n, false, "参数错误"}; }

// Built on first use and then shared. The keys are views of string literals, which live as long as
// the program; a key viewing a temporary text would dangle.
const std::unordered_map<std::string_view, BuiltinRow>& Builtins() {
  static const std::unordered_map<std::string_view, BuiltinRow> table = {
      {"sin", Any(MathOne)},        {"cos", Any(MathOne)},        {"tan", Any(MathOne)},
      {"asin", Any(MathOne)},       {"acos", Any(MathOne)},       {"atan", Any(MathOne)},
      {"exp", Any(MathOne)},        {"log", Any(MathOne)},        {"log10", Any(MathOne)},
      {"sqrt", Any(MathOne)},       {"abs", Any(MathOne)},        {"fabs", Any(MathOne)},
      {"floor", Any(MathOne)},
      {"ceil", Any(MathOne)},       {"round", Any(RoundBuiltin)}, {"pow", Any(PowBuiltin)},
      {"rand", Any(RandBuiltin)},   {"rgb", {RgbBuiltin, 1, 3, true, "参数错误", "0"}},
      {"toupper", Any(CaseBuiltin)}, {"tolower", Any(CaseBuiltin)},
      {"strlen", Any(StrlenBuiltin)}, {"strcmp", Erring(StrcmpBuiltin, 2)},
      {"stricmp", Erring(StrcmpBuiltin, 2)}, {"substr", Erring(SubstrBuiltin, 3)},
      {"strcat", Erring(StrcatBuiltin, 2)}, {"split", Exactly(SplitBuiltin, 3)},
      {"splitcount", Exactly(SplitBuiltin, 2)}, {"inttostr", Exactly(ConvertBuiltin, 1)},
      {"floattostr", Exactly(ConvertBuiltin, 1)}, {"strtoint", Exactly(ConvertBuiltin, 1)},
      {"strtofloat", Exactly(ConvertBuiltin, 1)}, {"getdate", Any(DateBuiltin)},
      {"gettime", Any(DateBuiltin)}, {"getdatetime", Any(DateBuiltin)},
  };
  return table;
}

bool TakesCount(const BuiltinRow& row, int n) {
  if (row.oneOrThree) return n == 1 || n == 3;
  return n >= row.min && (row.max < 0 || n <= row.max);
}

}  // namespace

bool CallTextBuiltin(std::string_view name, std::string_view args, ScriptResult& out) {
  const auto it = Builtins().find(name);
  // An unknown name leaves out untouched, so the caller can go on to try the name elsewhere.
  if (it == Builtins().end()) return false;
  TStringList items;
  SplitScriptArgs(args, items);
  out.ErrorText.clear();
  const BuiltinRow& row = it->second;
  if (!TakesCount(row, items.Count())) {
    // The row holds its word as a plain UTF-8 literal, so it is converted here to match the GBK
    // texts around it.
    out.ErrorText = "函数"_gbk + AnsiString(name) + platform::Utf8ToGbk(row.wrongWord);
    out.Value = row.wrongValue;
    // Still true: the name is a built-in, and the caller learns of the wrong count from ErrorText.
    return true;
  }
  // Both the split items and the whole argument text are handed over, as some built-ins treat
  // commas as part of their text.
  out.Value = row.call(name, items, args, out.ErrorText);
  return true;
}

// --- The formatter ---------------------------------------------------------

AnsiString ScriptFormat(std::string_view args) {
  TStringList raw;
  SplitCommaQuoted(args, raw);
  // Only the format is unquoted at this point. The other items keep their quotes, which the c
  // conversion needs to tell a character from a code.
  const AnsiString format = TrimUnquoteArg(raw.Count() ? raw[0] : AnsiString(args));
  if (raw.Count() <= 1 && format.find('%') == AnsiString::npos) return TrimUnquoteArg(args);
  if (format.find('%') == AnsiString::npos) {
    AnsiString out;
    for (int i = 0; i < raw.Count(); ++i) {
      if (i) out += ',';
      out += raw[i];
    }
    return out;
  }
  // For example, the format "%05.1f|%s" with 3.14159 and "ab" gives 003.1|ab.
  AnsiString out;
  // Item 0 is the format itself.
  int next = 1;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      out += format[i];
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    // A conversion as C reads it: flags, width, precision, a length
    // (h, l, ll, L: all values are of one kind here) and the letter.
    size_t j = i + 1;
    // Rebuilds the field for snprintf from flags, width and precision alone. The length letters
    // are left out, and the cases below add the one that fits the type they really pass.
    AnsiString spec = "%";
    while (j < format.size() && std::string_view("-+ #0").find(format[j]) != std::string_view::npos)
      spec += format[j++];
    while (j < format.size() && format[j] >= '0' && format[j] <= '9') spec += format[j++];
    if (j < format.size() && format[j] == '.') {
      spec += format[j++];
      while (j < format.size() && format[j] >= '0' && format[j] <= '9') spec += format[j++];
    }
    bool wide = false;  // l or ll: a 64-bit unsigned value
    for (; j < format.size() && std::string_view("hlLqjzt").find(format[j]) != std::string_view::npos; ++j)
      wide = wide || format[j] == 'l' || format[j] == 'q' || format[j] == 'j' || format[j] == 'z';
    if (j >= format.size() || std::string_view("diouxXfFeEgGcsp").find(format[j]) == std::string_view::npos) {
      // Not a known conversion: the characters read so far are copied as they stand and no
      // argument is used up. Stepping back to j - 1 lets the loop's increment resume at the
      // unknown letter, so "%5y" comes out unchanged.
      out += format.substr(i, j - i);
      i = j - 1;
      if (j >= format.size()) break;
      continue;
    }
    const char conv = format[j];
    i = j;
    // A field beyond the last argument gets an empty text, so the items are never read out of
    // range.
    const AnsiString value = next < raw.Count() ? Trim(raw[next]) : AnsiString();
    ++next;
    const AnsiString text = TrimUnquoteArg(value);
    const bool number = IsFloatText(Trim(text));
    char buffer[512];
    // The type of v must match the conversion at the end of f, since snprintf cannot check it.
    auto print = [&](const AnsiString& f, auto v) {
      const int n = std::snprintf(buffer, sizeof buffer, f.c_str(), v);
      // snprintf returns the length it wanted, which may exceed the buffer, or a negative number
      // on failure. The clamp keeps the copy within 0 to 511 bytes, so a longer field is cut off.
      out += AnsiString(buffer, static_cast<size_t>(std::clamp(n, 0, static_cast<int>(sizeof buffer) - 1)));
    };
    switch (conv) {
      case 'd':
      case 'i':
        // A value that is no number is printed as text in the same field instead of becoming 0.
        if (number)
          print(spec + "lld", static_cast<long long>(TextToReal(text)));
        else
          print(spec + "s", text.c_str());
        break;
      case 'u':
      case 'o':
      case 'x':
      case 'X':
        // Without l the value is cut to 32 bits: -1 under %x gives ffffffff, under %llx sixteen f
        // digits.
        if (wide)
          print(spec + "ll" + conv, static_cast<unsigned long long>(static_cast<long long>(TextToReal(text))));
        else
          print(spec + conv, static_cast<unsigned>(static_cast<long long>(TextToReal(text))));
        break;
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
        print(spec + conv, TextToReal(text));
        break;
      case 'c': {
        // Judged on the value before unquoting: '7' prints the character 7, while a bare 65 is
        // taken as a code and prints A. A quoted empty text gives code 0.
        const bool isText = !value.empty() && (value[0] == '"' || value[0] == '\'');
        const int code = isText ? (text.empty() ? 0 : static_cast<unsigned char>(text[0]))
                                : static_cast<int>(TextToReal(text));
        print(spec + "c", code);
        break;
      }
      case 's':
        print(spec + "s", text.c_str());
        break;
      // The field prints nothing but has already taken its argument, so later fields stay in step.
      default:  // p: no addresses here
        break;
    }
  }
  return out;
}

// --- The list functions ------------------------------------------------------

ScriptResult RunListFunction(std::string_view name, std::string_view args, TStringList& list,
                             std::string_view baseFolder,
                             const std::vector<AnsiString>& programFolders) {
  ScriptResult r;
  const AnsiString bad = "函数"_gbk + AnsiString(name) + "参数不对"_gbk;
  // Clearing and counting are answered before the arguments are split, so anything passed to them
  // is ignored.
  if (name == "list_clear") {
    list.Clear();
    return r;
  }
  if (name == "list_count") {
    r.Value = IntToText(list.Count());
    return r;
  }
  // Unknown names are refused before the count check, so the message says the function does not
  // exist rather than blaming its arguments.
  if (name != "list_save" && name != "list_load" && name != "list_add" && name != "list_data") {
    r.ErrorText = "函数"_gbk + AnsiString(name) + "不存在"_gbk;
    return r;
  }
  TStringList items;
  SplitScriptArgs(args, items);
  // A text containing a comma must be quoted to count as one argument.
  if (items.Count() != 1) {
    r.ErrorText = bad;
    return r;
  }
  const AnsiString& a = items[0];
  if (name == "list_add") {
    list.Add(a);
  } else if (name == "list_data") {
    const int n = TextToInt(a);
    // Entries count from 0; a number outside the list gives an empty quoted text and no error.
    r.Value = "\"" + (n >= 0 && n < list.Count() ? list[n] : AnsiString()) + "\"";
  } else if (name == "list_save") {
    const AnsiString path = ProgramFilePathFor(a, baseFolder, programFolders);
    // An empty path is the refusal from ProgramFilePathFor, and nothing is written in that case.
    if (path.empty()) {
      r.ErrorText = "函数list_save不能保存到"_gbk + Trim(a) + "：只能保存在程序或资源文件夹中"_gbk;
      return r;
    }
    const platform::FileResult w = platform::WriteWholeFile(path, list.Text());
    if (!w.ok) r.ErrorText = platform::SaveFailedMessage(w, path);
  } else {
    const AnsiString path = ProgramFilePathFor(a, baseFolder, programFolders);
    if (path.empty()) {
      r.ErrorText = "函数list_load不能读取"_gbk + Trim(a) + "：只能读取程序或资源文件夹中的文件"_gbk;
      return r;
    }
    // The file is read into a separate buffer, so a failed read leaves the list as it was.
    std::string bytes;
    if (!platform::FileExists(path) || !platform::ReadWholeFile(path, bytes).ok) {
      r.ErrorText = "函数"_gbk + AnsiString(name) + "调用文件"_gbk + a + "不存在"_gbk;
    } else {
      list.SetText(bytes);
    }
  }
  return r;
}

// The value is a tab-separated row of key=value entries. The result follows the highest index, not
// the number of entries: keys 0 and 3 give 4, and keys 1-2 and 0-5 give 6 at position 1.
int ScriptArrayLength(std::string_view arrayValue, int position) {
  TStringList entries;
  SplitTabs(TrimUnquote(arrayValue), entries);
  int highest = -1;
  for (const AnsiString& e : entries) {
    if (e.empty()) continue;
    const std::vector<int> at = ScriptArrayKeyIndices(SplitBefore("=", e));
    // Keys with too few indices for the position, and a negative position, contribute nothing; if
    // no key counts, highest stays -1 and the length is 0.
    if (position >= 0 && static_cast<size_t>(position) < at.size())
      highest = std::max(highest, at[static_cast<size_t>(position)]);
  }
  return highest + 1;
}

// The minus separates positions and is never a sign, so "1-2" gives 1 and 2, and a key cannot hold
// a negative index.
std::vector<int> ScriptArrayKeyIndices(std::string_view key) {
  TStringList parts;
  SplitToList("-", key, parts);
  std::vector<int> at;
  at.reserve(static_cast<size_t>(parts.Count()));
  for (const AnsiString& p : parts) at.push_back(TextToInt(p));
  return at;
}

}  // namespace hlxk
