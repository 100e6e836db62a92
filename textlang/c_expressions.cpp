// Values, variables and expressions of the C-like language: every value is a
// text; expressions are reduced innermost parenthesis first, then a flat
// rest is computed with C's precedence.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "textlang/c_entry_text.h"
#include "textlang/c_interpreter.h"
#include "textlang/c_parse_cache.h"
#include "textlang/function_table.h"

namespace hlxk {

namespace {

bool IsQuoted(std::string_view t) { return !t.empty() && t[0] == '"'; }

AnsiString GroupUnaryNots(std::string_view t);

// The text as the text evaluation reads it: its unary !s grouped with
// their operands (GroupUnaryNots); null when that changes nothing.
std::shared_ptr<const AnsiString> GroupedNots(const AnsiString& text) {
  if (text.find('!') == AnsiString::npos) return nullptr;
  thread_local ParseCache<AnsiString> seen;
  const std::shared_ptr<const AnsiString> grouped =
      seen.Get(text, [&] { return std::make_shared<const AnsiString>(GroupUnaryNots(text)); });
  return *grouped == text ? nullptr : grouped;
}

std::string_view UnquotedView(std::string_view t) {
  if (t.size() >= 2 && t.front() == '"' && t.back() == '"') return t.substr(1, t.size() - 2);
  if (t == "\"") return {};
  return t;
}

AnsiString Unquote(const AnsiString& t) { return AnsiString(UnquotedView(t)); }

AnsiString EntryName(const AnsiString& e) { return SplitBefore("=", e); }

// The number of an element store as its entry holds it after the mark.
int StoreNumber(std::string_view digits) {
  int n = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), n);
  return n;
}

using c_entry::BaseType;
using c_entry::TypeView;
using c_entry::ValueStart;
using c_entry::ValueView;
AnsiString EntryType(const AnsiString& e) { return AnsiString(TypeView(e)); }
AnsiString EntryValue(const AnsiString& e) { return AnsiString(ValueView(e)); }

// A name that is read as it stands: no subscript, member, sign or blank
// at its start.
bool IsPlainName(std::string_view t) {
  return !t.empty() && t[0] != '-' && static_cast<unsigned char>(t[0]) > 0x20 &&
         FindFirstOf(t, "[.") == std::string_view::npos;
}

// The text of a flat expression as its tokenizer leaves it: the stretches
// between operator characters trimmed and joined with the operators, and
// the count of tokens.  Only for texts without quotes, parentheses,
// commas and subscripts, where nothing else splits a token.
AnsiString JoinAroundOperators(std::string_view text, std::string_view ops, int& tokens) {
  AnsiString out;
  out.reserve(text.size());
  tokens = 0;
  size_t start = 0;
  auto stretch = [&](size_t end) {
    const std::string_view t = TrimView(text.substr(start, end - start));
    if (!t.empty()) {
      out.append(t);
      ++tokens;
    }
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (ops.find(text[i]) == std::string_view::npos) continue;
    stretch(i);
    out += text[i];
    ++tokens;
    start = i + 1;
  }
  stretch(text.size());
  return out;
}

// What JoinAroundOperators gives for a text: the text and the token count.
struct JoinedText {
  AnsiString text;
  int tokens = 0;
};

struct NameRef {
  enum Kind { kPlain, kMember, kSubscripts } kind = kPlain;
  AnsiString name, member;
  std::vector<AnsiString> indices;
};

NameRef ParseNameRef(const AnsiString& text) {
  NameRef r;
  const size_t bracket = text.find('[');
  if (bracket != AnsiString::npos) {
    r.name = Trim(text.substr(0, bracket));
    size_t open = bracket;
    while (open != AnsiString::npos) {
      // The "]" that closes this "[" (a subscript may hold subscripts).
      size_t close = open;
      for (int depth = 0; close < text.size(); ++close) {
        if (text[close] == '[') ++depth;
        if (text[close] == ']' && --depth == 0) break;
      }
      if (close >= text.size()) break;
      r.indices.push_back(Trim(text.substr(open + 1, close - open - 1)));
      open = text.find('[', close);
    }
    if (!r.indices.empty()) {
      r.kind = NameRef::kSubscripts;
      return r;
    }
  }
  const size_t dot = text.find('.');
  if (dot != AnsiString::npos) {
    r.kind = NameRef::kMember;
    r.name = Trim(text.substr(0, dot));
    r.member = Trim(text.substr(dot + 1));
    return r;
  }
  r.name = text;
  return r;
}

// The name reference of a text, parsed once for the text.
std::shared_ptr<const NameRef> CachedNameRef(const AnsiString& text) {
  thread_local ParseCache<NameRef> seen;
  return seen.Get(text, [&] { return std::make_shared<const NameRef>(ParseNameRef(text)); });
}

// Array and structure texts: TAB-joined key=value entries.
std::vector<AnsiString> Entries(const AnsiString& value) {
  std::vector<AnsiString> out;
  TStringList parts;
  SplitTabs(Unquote(value), parts);
  for (const AnsiString& p : parts)
    if (!p.empty()) out.push_back(p);
  return out;
}

// Where the value of the element with the key stands in an array text
// ("<key>=<value>" items each ended by a TAB); false when it has none.
bool ElementSpan(std::string_view text, std::string_view key, size_t& start, size_t& end) {
  for (size_t p = text.find(key); p != std::string_view::npos; p = text.find(key, p + 1)) {
    const size_t after = p + key.size();
    if (after >= text.size() || text[after] != '=' || (p > 0 && text[p - 1] != '\t')) continue;
    start = after + 1;
    end = text.find('\t', start);
    if (end == std::string_view::npos) end = text.size();
    return true;
  }
  return false;
}

AnsiString JoinEntries(const std::vector<AnsiString>& entries) {
  AnsiString out;
  for (const AnsiString& e : entries) {
    out += e;
    out += '\t';
  }
  return out;
}

// A quote toggles the quoted stretch; inside it a backslash before a
// double quote, t, n or r gives that character.  True when the character at
// i (and an escaped one after it) went into the current token.
bool TakeQuoted(const AnsiString& text, size_t& i, bool& quotes, AnsiString& cur) {
  const char c = text[i];
  if (c == '"') {
    quotes = !quotes;
    cur += c;
    return true;
  }
  if (!quotes) return false;
  if (c == '\\' && i + 1 < text.size()) {
    const char n = text[i + 1];
    if (n == '"' || n == 't' || n == 'n' || n == 'r') {
      cur += n == '"' ? '"' : n == 't' ? '\t' : n == 'n' ? '\n' : '\r';
      ++i;
      return true;
    }
  }
  cur += c;
  return true;
}

// Subscripts stay whole in a token: "[" opens, "]" closes; true when the
// character went into the current token.
bool TakeSubscript(char c, int& depth, AnsiString& cur) {
  if (c == '[') ++depth;
  if (depth == 0) return false;
  if (c == ']') --depth;
  cur += c;
  return true;
}

// A bit operator (& | ^ << >>, not && or ||) outside quotes.
bool HasBitOperator(std::string_view t) {
  bool quotes = false;
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '"') quotes = !quotes;
    if (quotes) continue;
    const char n = i + 1 < t.size() ? t[i + 1] : '\0';
    if (c == '^') return true;
    if ((c == '&' || c == '|') && n != c && (i == 0 || t[i - 1] != c)) return true;
    if ((c == '<' || c == '>') && n == c) return true;
  }
  return false;
}

AnsiString IntToText64(long long v) { return AnsiString(std::to_string(v)); }

// The tokens of an expression joined back into a text, a blank between two
// signs that would otherwise read as ++ or -- (a - -3 is no decrement).
void AppendToken(AnsiString& joined, const AnsiString& t) {
  if (!joined.empty() && !t.empty() && (t[0] == '+' || t[0] == '-') && joined.back() == t[0])
    joined += ' ';
  joined += t;
}

bool IsRelationOperator(const AnsiString& t) {
  // = > < ! alone, or >= == <= != <>.
  const auto relationByte = [](char c) { return c == '=' || c == '>' || c == '<' || c == '!'; };
  if (t.size() == 1) return relationByte(t[0]);
  return t.size() == 2 && relationByte(t[0]) && (t[1] == '=' || (t[0] == '<' && t[1] == '>'));
}

}  // namespace

// --- Classes and names ---------------------------------------------------------

namespace {

// An operator between quoted stretches ("a" + "b" is no single text).
bool OperatorOutsideQuotes(std::string_view t) {
  bool quotes = false;
  for (const char c : t) {
    if (c == '"') quotes = !quotes;
    else if (!quotes && std::string_view("+-*/%<>=!&|").find(c) != std::string_view::npos)
      return true;
  }
  return false;
}

}  // namespace

int TPro_c::ClassifyValue(const AnsiString& raw) {
  const std::string_view t = TrimView(raw);
  if (!t.empty() && t[0] == '"' && t.back() == '"' && (t.size() == 1 || !OperatorOutsideQuotes(t)))
    return 0;
  if (!t.empty() && IsFloatText(t)) return 1;
  bool arith = false, relation = false;
  int subscript = 0;  // what stands in a subscript is the index's own
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    const char n = i + 1 < t.size() ? t[i + 1] : '\0';
    if (c == '[') ++subscript;
    if (c == ']' && subscript > 0) --subscript;
    if (subscript > 0 || c == ']') continue;
    if (c == '&' || c == '|' || c == '^') {
      // Logic and the bit operators are read by the relation walk.
      relation = true;
      if (n == c) ++i;
    } else if (c == '%' || c == '*' || c == '+' || c == '-' || c == '/' || c == '~') {
      arith = true;
    } else if (c == '>' || c == '<' || c == '!' || c == '=') {
      relation = true;
    }
  }
  return relation ? 4 : arith ? 3 : 2;
}

namespace {

// The value text of a built-in constant, or nullptr.
const char* BuiltinConstantText(std::string_view name) {
  static const std::unordered_map<std::string_view, const char*> constants = {
      {"PI", "3.14159265358979"}, {"true", "1"}, {"false", "0"}, {"KEY_ESC", "27"},
      {"KEY_ACTIVE", "1"}, {"MOUSE_ACTIVE", "2"}, {"MOUSE_LEFTDOWN", "1"},
      {"MOUSE_LEFTUP", "2"}, {"MOUSE_MOVE", "3"}, {"MOUSE_WHEELUP", "4"},
      {"MOUSE_WHEELDOWN", "5"}, {"MOUSE_RIGHTDOWN", "6"}, {"MOUSE_RIGHTUP", "7"},
      {"KEY_LEFT", "37"}, {"KEY_RIGHT", "39"}, {"KEY_UP", "38"}, {"KEY_DOWN", "40"},
      {"KEY_PAGEUP", "33"}, {"KEY_PAGEDOWN", "34"}, {"KEY_HOME", "36"}, {"KEY_END", "35"},
      {"KEY_DELETE", "46"}, {"KEY_SPACE", "32"}, {"KEY_ENTER", "13"}, {"KEY_TAB", "9"},
      {"KEY_F1", "112"}, {"KEY_F2", "113"}, {"KEY_F3", "114"}, {"KEY_F4", "115"},
      {"KEY_F5", "116"}, {"KEY_F6", "117"}, {"KEY_F7", "118"}, {"KEY_F8", "119"},
      {"KEY_F9", "120"}, {"KEY_F10", "121"}, {"KEY_F11", "122"}, {"KEY_F12", "123"},
  };
  const auto it = constants.find(name);
  return it == constants.end() ? nullptr : it->second;
}

}  // namespace

AnsiString TPro_c::BuiltinConstant(const AnsiString& name) {
  const char* c = BuiltinConstantText(name);
  return c ? AnsiString(c) : AnsiString();
}

AnsiString* TPro_c::LocateEntry(const AnsiString& name, TStringList* locals) {
  if (locals && !refs_.empty()) {
    // An array parameter stands for the caller's variable.
    if (const auto it = refs_.find(locals); it != refs_.end())
      for (const ArrayRef& r : it->second)
        if (r.name == name) return LocateEntry(r.target, r.list == &Globals ? nullptr : r.list);
  }
  // Names are short: compared byte by byte in place.
  const size_t n = name.size();
  const char* const wanted = name.data();
  const auto named = [&](const AnsiString& e) {
    if (e.size() <= n || e[n] != '=') return false;
    const char* const have = e.data();
    for (size_t k = 0; k < n; ++k)
      if (have[k] != wanted[k]) return false;
    return true;
  };
  if (locals)
    for (AnsiString& e : *locals)
      if (named(e)) return &e;
  for (AnsiString& e : Globals)
    if (named(e)) return &e;
  return nullptr;
}

AnsiString* TPro_c::FindEntry(const AnsiString& name, TStringList* locals) {
  AnsiString* e = LocateEntry(name, locals);
  if (e && !elementStores_.empty()) SettleEntry(*e);
  return e;
}

bool TPro_c::ElementStore::Add(const AnsiString& key, const AnsiString& value) {
  if (!at.emplace(key, items.size()).second) return false;
  items.emplace_back(key, value);
  // A key written as a small whole number is kept by its number too.
  constexpr size_t kPlainLimit = 1 << 22;
  if (!key.empty() && key.size() <= 7 && (key[0] != '0' || key.size() == 1) &&
      key.find_first_not_of("0123456789") == AnsiString::npos) {
    const size_t index = static_cast<size_t>(std::stoul(key));
    if (index < kPlainLimit) {
      if (plain.size() <= index) plain.resize(std::min(std::max(index + 1, plain.size() * 2), kPlainLimit), 0);
      plain[index] = static_cast<int>(items.size());
    }
  }
  const std::vector<int> indices = ScriptArrayKeyIndices(key);
  if (lengths.size() < indices.size()) lengths.resize(indices.size(), 0);
  for (size_t d = 0; d < indices.size(); ++d) lengths[d] = std::max(lengths[d], indices[d] + 1);
  return true;
}

AnsiString* TPro_c::ElementStore::Plain(long long index) {
  if (index < 0 || static_cast<unsigned long long>(index) >= plain.size()) return nullptr;
  const int place = plain[static_cast<size_t>(index)];
  return place == 0 ? nullptr : &items[static_cast<size_t>(place - 1)].second;
}

int TPro_c::ElementStore::Length(int position) const {
  return position >= 0 && static_cast<size_t>(position) < lengths.size()
             ? lengths[static_cast<size_t>(position)]
             : 0;
}

TPro_c::ElementStore* TPro_c::ElementsOf(AnsiString& entry) {
  const size_t at = ValueStart(entry);
  const std::string_view value = std::string_view(entry).substr(at);
  if (!value.empty() && value[0] == kArrayMark) {
    const auto it = elementStores_.find(StoreNumber(value.substr(1)));
    return it == elementStores_.end() ? nullptr : &it->second;
  }
  if (at == entry.size() && entry.find('=') != AnsiString::npos &&
      entry.find('=', entry.find('=') + 1) == AnsiString::npos)
    return nullptr;  // an entry without a value part is left as it is
  if (!value.empty() && value[0] == '"') return nullptr;
  // The text is taken apart only when its items give it back unchanged:
  // "key=value" items between TABs, every key once.
  ElementStore store;
  store.openEnd = !value.empty() && value.back() != '\t';
  size_t start = 0;
  while (start < value.size()) {
    const size_t end = value.find('\t', start);
    const std::string_view item = value.substr(start, end - start);
    const size_t eq = item.find('=');
    if (eq == std::string_view::npos || eq == 0) return nullptr;
    if (!store.Add(AnsiString(item.substr(0, eq)), AnsiString(item.substr(eq + 1)))) return nullptr;
    start = end + 1;
  }
  const int id = nextStore_++;
  entry.replace(at, AnsiString::npos, kArrayMark + IntToText(id));
  return &elementStores_.emplace(id, std::move(store)).first->second;
}

void TPro_c::SettleEntry(AnsiString& entry) {
  const size_t at = ValueStart(entry);
  if (at >= entry.size() || entry[at] != kArrayMark) return;
  const auto it = elementStores_.find(StoreNumber(std::string_view(entry).substr(at + 1)));
  AnsiString text;
  if (it != elementStores_.end()) {
    for (const auto& [key, value] : it->second.items) {
      text += key;
      text += '=';
      text += value;
      text += '\t';
    }
    if (it->second.openEnd) text.pop_back();
    elementStores_.erase(it);
    ++listsEpoch_;  // the slots that held the store let go of it
  }
  entry.replace(at, AnsiString::npos, text);
}

void TPro_c::DropStores(const TStringList& list) {
  if (elementStores_.empty()) return;
  for (const AnsiString& e : list) {
    const size_t at = ValueStart(e);
    if (at < e.size() && e[at] == kArrayMark) elementStores_.erase(StoreNumber(std::string_view(e).substr(at + 1)));
  }
}

void TPro_c::SettleArrays(TStringList* locals) {
  if (elementStores_.empty()) return;
  for (TStringList* list : {locals, &Globals})
    if (list)
      for (AnsiString& e : *list) SettleEntry(e);
}

AnsiString TPro_c::ValueOfName(const AnsiString& name, TStringList* locals) {
  if (const char* constant = BuiltinConstantText(name)) return constant;
  if (IsPlainName(name)) {
    const AnsiString* e = FindEntry(name, locals);
    if (!e) {
      StopWith("变量"_gbk + name + "不存在"_gbk);
      return {};
    }
    return AnsiString(ValueView(*e));
  }
  if (Trim(name).empty()) return {};
  const std::shared_ptr<const NameRef> heldRef = CachedNameRef(name);
  const NameRef& ref = *heldRef;
  if (ref.kind == NameRef::kPlain) {
    AnsiString plain = ref.name;
    bool negate = false;
    if (!plain.empty() && plain[0] == '-') {
      negate = true;
      plain = Trim(plain.substr(1));
      const AnsiString c = BuiltinConstant(plain);
      if (!c.empty()) return NumberText(-TextToReal(c));
    }
    const AnsiString* e = FindEntry(plain, locals);
    if (!e) {
      StopWith("变量"_gbk + plain + "不存在"_gbk);
      return {};
    }
    const AnsiString v = EntryValue(*e);
    return negate ? NumberText(-TextToReal(Unquote(v))) : v;
  }
  AnsiString* e = LocateEntry(ref.name, locals);
  if (!e) {
    StopWith("变量"_gbk + ref.name + "不存在"_gbk);
    return {};
  }
  if (ref.kind == NameRef::kMember) {
    SettleEntry(*e);
    for (const AnsiString& m : Entries(EntryValue(*e)))
      if (EqualsNoCase(EntryName(m), ref.member)) return TrimUnquoteArg(SplitAfter("=", m));
    return {};
  }
  const std::string_view stored = ValueView(*e);
  if (IsQuoted(stored) && ref.indices.size() == 1) {
    // A character of a text is its code, as C reads it; the end is 0.
    const std::string_view chars = UnquotedView(stored);
    const double at = TextToReal(EvalNumeric(ref.indices[0], locals));
    if (RunStopped) return {};
    if (at < 0 || at > static_cast<double>(chars.size())) {
      StopWith("下标"_gbk + NumberText(at) + "超出了"_gbk + ref.name + "的范围"_gbk);
      return {};
    }
    const size_t i = static_cast<size_t>(at);
    return IntToText(i < chars.size() ? static_cast<unsigned char>(chars[i]) : 0);
  }
  AnsiString key;
  for (const AnsiString& index : ref.indices) {
    if (!key.empty()) key += '-';
    key += NumberText(TextToReal(EvalNumeric(index, locals)));
  }
  // The subscripts may have run a call that changed the lists.
  e = LocateEntry(ref.name, locals);
  if (!e) return {};
  if (const ElementStore* elements = ElementsOf(*e)) {
    if (const auto it = elements->at.find(key); it != elements->at.end())
      return elements->items[it->second].second;
  } else {
    const std::string_view text = ValueView(*e);
    size_t start = 0, end = 0;
    if (ElementSpan(text, key, start, end)) return AnsiString(text.substr(start, end - start));
  }
  // An element never given a value is 0, as in a C array that starts
  // filled with zeros.
  return BaseType(TypeView(*e)) == "char" ? AnsiString() : AnsiString("0");
}

AnsiString TPro_c::FillBracketNames(const AnsiString& text, TStringList* locals) {
  AnsiString out;
  size_t i = 0;
  while (i < text.size()) {
    const size_t open = text.find('[', i);
    if (open == AnsiString::npos) {
      out += text.substr(i);
      break;
    }
    out += text.substr(i, open - i);
    const size_t close = text.find(']', open);
    if (close == AnsiString::npos) break;
    out += Unquote(ValueOfName(Trim(text.substr(open + 1, close - open - 1)), locals));
    i = close + 1;
  }
  return out;
}

AnsiString TPro_c::NumberText(double v) const { return RealToText(RoundTo9(v)); }

bool TPro_c::Truth(const AnsiString& value) const {
  const std::string_view t = TrimView(value);
  if (IsQuoted(t) && !IsFloatText(UnquotedView(t))) return !UnquotedView(t).empty();
  return TextToReal(UnquotedView(t)) != 0;
}

// --- Reduction of parentheses and calls ------------------------------------------

AnsiString TPro_c::Reduce(std::vector<AnsiString>& tokens, bool textMode, bool condition,
                          TStringList* locals) {
  int open = -1;
  for (int i = static_cast<int>(tokens.size()) - 1; i >= 0; --i)
    if (tokens[static_cast<size_t>(i)] == "(") {
      open = i;
      break;
    }
  if (open < 0) return {};
  AnsiString inner;
  bool relation = false;
  for (size_t i = static_cast<size_t>(open) + 1; i < tokens.size(); ++i) {
    AppendToken(inner, tokens[i]);
    // Logic inside the parentheses of a condition is read as logic too:
    // if ((a || b) && c).
    if (IsRelationOperator(tokens[i]) || tokens[i] == "&&" || tokens[i] == "||") relation = true;
  }
  AnsiString before = open > 0 ? tokens[static_cast<size_t>(open - 1)] : AnsiString();
  // A ~ before a call applies to the call's result.
  AnsiString complement;
  while (!before.empty() && before[0] == '~') {
    complement += '~';
    before = Trim(before.substr(1));
  }
  static const std::vector<std::string_view> kNotNames = {"+", "-", "*", "%", "(", "/", ",",
                                                          "&&", "||", "&", "|", "^", "?", ":"};
  const bool isName = open > 0 && !before.empty() && std::find(kNotNames.begin(), kNotNames.end(), before) ==
                                      kNotNames.end() &&
                      !IsRelationOperator(before) && !IsQuoted(before) && !IsFloatText(before);
  if (isName) {
    const AnsiString args = before == "sizeof" ? inner : EvalArguments(before, inner, locals);
    if (RunStopped) return {};
    // A program function binds an array parameter to the variable named.
    callArgsText_ = inner;
    callLocals_ = locals;
    const AnsiString result = CallCBuiltin(before, args, locals);
    tokens.resize(static_cast<size_t>(open));
    tokens.back() = complement + result;
    return result;
  }
  AnsiString value;
  if (inner.find('?') != AnsiString::npos)
    value = EvalExpression(inner, locals, textMode);
  else if (condition)
    value = relation || HasBitOperator(inner) ? EvalRelationValue(inner, locals)
                                              : EvalArithmetic(inner, locals);
  else if (!textMode && ClassifyValue(inner) == 4 && !IsQuoted(Trim(inner)))
    value = EvalConditionValue(inner, locals);
  else
    value = textMode ? EvalText(inner, locals) : EvalArithmetic(inner, locals);
  tokens.resize(static_cast<size_t>(open) + 1);
  tokens.back() = value;
  return value;
}


namespace {

bool IsRefChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.' || static_cast<unsigned char>(c) >= 0x80;
}

// The start of the variable reference (a name with subscripts or members)
// that ends right before the position; npos when none.
size_t RefStartBefore(const AnsiString& t, size_t end) {
  size_t i = end;
  while (i > 0 && t[i - 1] == ' ') --i;
  const size_t last = i;
  while (i > 0) {
    const char c = t[i - 1];
    if (c == ']') {
      int depth = 0;
      size_t j = i;
      for (; j > 0; --j) {
        if (t[j - 1] == ']') ++depth;
        if (t[j - 1] == '[' && --depth == 0) break;
      }
      if (j == 0) return AnsiString::npos;
      i = j - 1;
      continue;
    }
    if (!IsRefChar(c)) break;
    --i;
  }
  if (i == last || (t[i] >= '0' && t[i] <= '9')) return AnsiString::npos;
  return i;
}

// The end of the variable reference that starts at the position.
size_t RefEndAfter(const AnsiString& t, size_t start) {
  size_t i = start;
  while (i < t.size() && t[i] == ' ') ++i;
  if (i >= t.size() || (t[i] >= '0' && t[i] <= '9') || !IsRefChar(t[i])) return AnsiString::npos;
  while (i < t.size()) {
    if (t[i] == '[') {
      int depth = 0;
      for (; i < t.size(); ++i) {
        if (t[i] == '[') ++depth;
        if (t[i] == ']' && --depth == 0) break;
      }
      if (i >= t.size()) return AnsiString::npos;
      ++i;
      continue;
    }
    if (!IsRefChar(t[i])) break;
    ++i;
  }
  return i;
}

// The position of the first "++" or "--" outside quotes; npos when none.
size_t FindStepOperator(const AnsiString& t) {
  bool quotes = false;
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i] == '"') quotes = !quotes;
    if (!quotes && (t[i] == '+' || t[i] == '-') && t[i + 1] == t[i]) return i;
  }
  return AnsiString::npos;
}

// The "?" of a top-level a ? b : c (outside quotes, parentheses and
// subscripts) and its ":"; npos when none.
size_t TernaryAt(std::string_view t, size_t& colon) {
  bool quotes = false;
  int depth = 0;
  size_t question = std::string_view::npos;
  int nested = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '"') quotes = !quotes;
    if (quotes) continue;
    if (c == '(' || c == '[') ++depth;
    if (c == ')' || c == ']') --depth;
    if (depth != 0) continue;
    if (c == '?') {
      if (question == std::string_view::npos)
        question = i;
      else
        ++nested;
    } else if (c == ':' && question != std::string_view::npos) {
      if (nested == 0) {
        colon = i;
        return question;
      }
      --nested;
    }
  }
  return std::string_view::npos;
}

}  // namespace

bool TPro_c::ChooseTernary(const AnsiString& text, TStringList* locals, AnsiString& branch) {
  size_t colon = 0;
  const size_t q = TernaryAt(text, colon);
  if (q == AnsiString::npos) return false;
  const bool yes = EvalCondition(text.substr(0, q), locals);
  branch = Trim(yes ? text.substr(q + 1, colon - q - 1) : text.substr(colon + 1));
  return true;
}

AnsiString TPro_c::ApplyIncrements(const AnsiString& text, TStringList* locals) {
  // x++ and x-- inside an expression give x and then change it; ++x and
  // --x change it first and give the new value, as in C.
  AnsiString t = text;
  for (size_t at; (at = FindStepOperator(t)) != AnsiString::npos;) {
    const double by = t[at] == '+' ? 1 : -1;
    size_t start = RefStartBefore(t, at), end = at + 2;
    bool post = start != AnsiString::npos;
    if (!post) {
      start = at;
      end = RefEndAfter(t, at + 2);
      if (end == AnsiString::npos) {
        StopWith("不能识别的运算符"_gbk + t.substr(at, 2));
        return {};
      }
    }
    const AnsiString ref = Trim(post ? t.substr(start, at - start) : t.substr(at + 2, end - at - 2));
    const AnsiString base = Trim(SplitBefore(".", SplitBefore("[", ref)));
    if (!LocateEntry(base, locals)) {
      StopWith("变量"_gbk + ref + "不存在"_gbk);
      return {};
    }
    const double old = TextToReal(TrimUnquote(ValueOfName(ref, locals)));
    if (RunStopped) return {};
    AssignValue(ref, NumberText(old + by), locals);
    const double v = post ? old : old + by;
    t = t.substr(0, start) + (v < 0 ? "(" + NumberText(v) + ")" : NumberText(v)) + t.substr(end);
  }
  return t;
}

AnsiString TPro_c::EvalExpression(const AnsiString& text, TStringList* locals, bool textMode) {
  return EvalExpressionWith(text, nullptr, locals, textMode);
}

AnsiString TPro_c::EvalExpressionWith(const AnsiString& text, const CWholeExpr* form,
                                      TStringList* locals, bool textMode, WholeSlots* slots,
                                      WholeValue* wholeOut) {
  // A text in compiled form holds no increments and no a ? b : c.
  const bool compiled = HoldsWhole(form);
  if (!compiled && FindStepOperator(text) != AnsiString::npos) {
    const AnsiString applied = ApplyIncrements(text, locals);
    return RunStopped ? AnsiString() : EvalExpression(applied, locals, textMode);
  }
  if (!compiled && text.find('?') != AnsiString::npos) {
    // a ? b : c gives b or c, only the chosen one evaluated.
    AnsiString branch;
    if (ChooseTernary(text, locals, branch))
      return RunStopped ? AnsiString() : EvalExpression(branch, locals, textMode);
  }
  if (evalDepth_ > 8 * kCMaxCallDepth) {
    StopWith("表达式嵌套太深"_gbk);
    return {};
  }
  struct Depth {
    int& d;
    explicit Depth(int& x) : d(x) { ++d; }
    ~Depth() { --d; }
  } depth(evalDepth_);
  // The text the tokens are read from: once the compiled form has made the
  // calls, the text with their results in their places, read on as the
  // reduction of the calls would leave it.
  AnsiString rest;
  const AnsiString* source = &text;
  if (!textMode) {
    long long whole = 0;
    switch (EvalWholeWithCalls(text, form, locals, whole, rest, slots)) {
      case WholeAnswer::kWhole:
        if (wholeOut) {
          *wholeOut = {true, whole};
          return {};
        }
        return IntToText64(whole);
      case WholeAnswer::kText:
        if (RunStopped) return {};
        source = &rest;
        break;
      case WholeAnswer::kNone: break;
    }
  }
  return EvalSourceText(text, *source, locals, textMode);
}

AnsiString TPro_c::EvalSourceText(const AnsiString& text, const AnsiString& sourceText,
                                  TStringList* locals, bool textMode) {
  const AnsiString* const source = &sourceText;
  if (const std::shared_ptr<const AnsiString> grouped = GroupedNots(*source))
    return EvalExpressionWith(*grouped, nullptr, locals, textMode);

  // A number, a text or a plain name needs no reduction; flat arithmetic
  // (no quotes, calls, subscripts or relations) is computed from its joined
  // tokens at once.  What the text is depends on the text alone.
  if (source == &text) {
    struct Shape {
      AnsiString trimmed;
      int cls = 0;             // ClassifyValue
      bool plainName = false;  // a name without calls or lists
      bool flat = false;
      JoinedText joined;  // of a flat text
    };
    thread_local ParseCache<Shape> shapes;
    const std::shared_ptr<const Shape> shape = shapes.Get(text, [&] {
      Shape sh;
      sh.trimmed = Trim(text);
      sh.cls = ClassifyValue(sh.trimmed);
      sh.plainName = sh.cls == 2 && sh.trimmed.find('(') == AnsiString::npos &&
                     sh.trimmed.find(',') == AnsiString::npos;
      sh.flat = FindFirstOf(sh.trimmed, "\"()[],=!<>&|^") == AnsiString::npos;
      if (sh.flat) sh.joined.text = JoinAroundOperators(sh.trimmed, "+-*/%", sh.joined.tokens);
      return std::make_shared<const Shape>(std::move(sh));
    });
    if (shape->cls == 1 || (shape->cls == 0 && !textMode)) return shape->trimmed;
    if (shape->plainName) return ValueOfName(shape->trimmed, locals);
    if (!textMode && shape->flat && shape->joined.tokens > 1)
      return EvalArithmetic(shape->joined.text, locals);
  }

  std::vector<AnsiString> tokens;
  AnsiString cur;
  bool quotes = false;
  auto flush = [&] {
    const AnsiString t = Trim(cur);
    if (!t.empty()) tokens.push_back(t);
    cur.clear();
  };
  int subscript = 0;
  const AnsiString& src = *source;
  for (size_t i = 0; i < src.size(); ++i) {
    const char c = src[i];
    if (c == '"') {
      quotes = !quotes;
      cur += c;
      continue;
    }
    if (quotes) {
      cur += c;
      continue;
    }
    if (TakeSubscript(c, subscript, cur)) continue;
    // Relations stand apart, so that a call after one keeps its own name
    // (f(1) == 2 && g(3)).
    if (c == '=' || c == '!' || c == '<' || c == '>' || c == '&' || c == '|') {
      flush();
      const char n = i + 1 < src.size() ? src[i + 1] : '\0';
      if (n == '=' || (c == '<' && n == '>') || ((c == '&' || c == '|') && n == c)) {
        tokens.push_back(AnsiString(1, c) + n);
        ++i;
      } else {
        tokens.push_back(AnsiString(1, c));
      }
      continue;
    }
    if (c == '+' || c == '(' || c == ',' || c == '^' || c == '?' || c == ':') {
      flush();
      tokens.push_back(AnsiString(1, c));
      continue;
    }
    if (c == '-' || c == '*' || c == '/' || c == '%') {
      if (textMode) {
        AddMessage("字符串运算中只支持加号+,不支持"_gbk + AnsiString(1, c));
        continue;
      }
      // A relation operator before a minus keeps it with its operand
      // (a > -1), so the flat text reads as the relation.
      flush();
      tokens.push_back(AnsiString(1, c));
      continue;
    }
    if (c == ')') {
      flush();
      Reduce(tokens, textMode, false, locals);
      if (RunStopped) return {};
      continue;
    }
    cur += c;
  }
  flush();
  if (tokens.size() == 1) {
    const AnsiString& t = tokens[0];
    switch (ClassifyValue(t)) {
      case 0:
      case 1:
        return t;
      case 2:
        return ValueOfName(t, locals);
      case 3:
        if (t == Trim(text)) return textMode ? EvalText(t, locals) : EvalArithmetic(t, locals);
        return EvalExpression(t, locals, textMode);
      default:
        return EvalConditionValue(t, locals);
    }
  }
  AnsiString joined;
  for (const AnsiString& t : tokens) AppendToken(joined, t);
  if (!textMode && ClassifyValue(joined) == 4 && !IsQuoted(Trim(joined)))
    return EvalConditionValue(joined, locals);
  return textMode ? EvalText(joined, locals) : EvalArithmetic(joined, locals);
}

AnsiString TPro_c::EvalArguments(const AnsiString& function, const AnsiString& args,
                                 TStringList* locals) {
  TStringList items;
  SplitCommaQuoted(args, items);
  if (items.Count() == 1 && Trim(items[0]).empty()) return {};
  AnsiString out;
  for (int i = 0; i < items.Count(); ++i) {
    const AnsiString item = Trim(items[i]);
    AnsiString v;
    switch (ClassifyValue(item)) {
      case 2:
        v = (i == 0 && function == "sprintf") ? item : ValueOfName(item, locals);
        break;
      case 3:
        v = EvalNumeric(item, locals);
        break;
      case 4:
        v = EvalConditionValue(item, locals);
        break;
      default:
        v = item;
    }
    if (RunStopped) return {};
    if (i) out += ',';
    out += v;
  }
  return out;
}

// --- Flat arithmetic ---------------------------------------------------------------

namespace {

// An operand or a binary operator of a flat arithmetic text.
struct ArithmeticItem {
  bool op = false;
  char c = 0;
  AnsiString text;
  bool negative = false;
  // An operand's text is a literal (quoted or a number), else a plain name
  // or a reference (subscripts, members, a sign).
  bool literal = false;
  bool plainName = false;
  int cls = 0;  // ClassifyValue of an operand's text
  bool complement = false;  // ~ before the operand (an odd number of them)
};
using ArithmeticItems = std::vector<ArithmeticItem>;

}  // namespace

AnsiString TPro_c::EvalArithmetic(const AnsiString& text, TStringList* locals) {
  // The items of a text are the same at every evaluation.
  thread_local ParseCache<ArithmeticItems> seen;
  const std::shared_ptr<const ArithmeticItems> held =
      seen.Get(text, [&]() -> std::shared_ptr<const ArithmeticItems> {
    // Operands and binary operators; a sign where an operand is expected
    // belongs to that operand (2*-3 is -6).
    ArithmeticItems items;
    AnsiString cur;
    bool quotes = false, pendingNegative = false;
    int subscript = 0;
    auto expectOperand = [&] { return items.empty() || items.back().op; };
    auto flush = [&] {
      AnsiString t = Trim(cur);
      cur.clear();
      if (t.empty()) return false;
      // ~ takes the operand after it as a whole number, as C's ~ an int.
      bool complement = false;
      while (!t.empty() && t[0] == '~') {
        complement = !complement;
        t = Trim(t.substr(1));
      }
      if (t.empty()) {
        AddMessage("不能识别的运算符~"_gbk);
        return false;
      }
      const bool literal = IsQuoted(t) || IsFloatText(t);
      items.push_back({false, 0, t, pendingNegative, literal, !literal && IsPlainName(t),
                       ClassifyValue(t), complement});
      pendingNegative = false;
      return true;
    };
    for (size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (TakeQuoted(text, i, quotes, cur)) continue;
      if (TakeSubscript(c, subscript, cur)) continue;
      if (c == '+' || c == '-' || c == '*' || c == '/' || c == '%') {
        // An exponent's sign stays in its number (1E-5).
        const std::string_view t = TrimView(cur);
        if ((c == '+' || c == '-') && t.size() >= 2 && (t.back() == 'E' || t.back() == 'e') &&
            IsFloatText(t.substr(0, t.size() - 1))) {
          cur += c;
          continue;
        }
        // So does the sign of the operand of a ~ (~-3).
        if ((c == '+' || c == '-') && !t.empty() && t.find_first_not_of("~ ") == std::string_view::npos) {
          cur += c;
          continue;
        }
        if (!flush() && expectOperand()) {
          if (c == '-') pendingNegative = !pendingNegative;
          continue;  // a sign, or an operator without a left operand
        }
        items.push_back({true, c, {}, false, false, false, 0, false});
        continue;
      }
      if (c == '&' || c == '|') {
        if (i + 1 < text.size() && text[i + 1] == c) {
          cur += c;
          cur += c;
          ++i;
          continue;
        }
        AddMessage("不能识别的运算符"_gbk + AnsiString(1, c));
        return nullptr;
      }
      cur += c;
    }
    flush();
    while (!items.empty() && items.back().op) items.pop_back();
    return std::make_shared<const ArithmeticItems>(std::move(items));
  });
  if (!held) return {};
  const ArithmeticItems& items = *held;
  using Item = ArithmeticItem;
  if (items.empty()) return {};
  if (items.size() == 1 && !items[0].negative && !items[0].complement) {
    const AnsiString& t = items[0].text;
    return items[0].cls == 2 ? ValueOfName(t, locals) : t;
  }

  // Each operand's value: a number, or a text (quoted, or a name holding
  // one).  A number is whole as C types it: a literal without a point or
  // exponent, or a variable of a whole-number type; whole divided by whole
  // is cut toward zero (7/2 is 3) as C divides.
  struct Value {
    bool isText = false;
    bool whole = false;
    double number = 0;
    AnsiString text;
  };
  auto wholeText = [](std::string_view t) {
    return FindFirstOf(t, ".eE") == std::string_view::npos;
  };
  auto valueOf = [&](const Item& it) {
    Value v;
    AnsiString t = it.text;
    bool realType = false;
    if (it.plainName) {
      // A plain name is found once for its type and its value.
      const AnsiString* e = FindEntry(t, locals);
      if (e) {
        const std::string_view base = BaseType(TypeView(*e));
        realType = base == "double" || base == "float";
      }
      if (const char* constant = BuiltinConstantText(t)) {
        t = constant;
      } else if (e) {
        t = AnsiString(ValueView(*e));
      } else {
        t = ValueOfName(t, locals);
      }
    } else if (!it.literal) {
      const std::shared_ptr<const NameRef> heldRef = CachedNameRef(t);
      const NameRef& ref = *heldRef;
      const AnsiString* e = LocateEntry(ref.kind == NameRef::kPlain ? Trim(ref.name) : ref.name, locals);
      if (e) {
        const std::string_view base = BaseType(TypeView(*e));
        realType = base == "double" || base == "float";
      }
      t = ValueOfName(t, locals);
    }
    if (IsQuoted(t)) {
      const AnsiString inner = Unquote(t);
      if (!inner.empty() && !IsFloatText(inner) && inner.find('.') == AnsiString::npos) {
        v.isText = true;
        v.text = inner;
        return v;
      }
      t = inner;
    }
    v.number = TextToReal(t);
    v.whole = !realType && wholeText(TrimView(t));
    if (it.complement) {
      v.number = static_cast<double>(~static_cast<long long>(v.number));
      v.whole = true;
    }
    if (it.negative) v.number = -v.number;
    v.text = t;
    return v;
  };
  std::vector<Value> values;
  std::vector<char> ops;
  values.push_back(valueOf(items[0]));
  for (size_t i = 1; i + 1 < items.size(); i += 2) {
    const char op = items[i].c;
    Value right = valueOf(items[i + 1]);
    if (op == '*' || op == '/' || op == '%') {
      Value& left = values.back();
      if ((op == '/' || op == '%') && right.number == 0 && !right.isText) {
        StopWith("除数不能为0"_gbk);
        return {};
      }
      if (op == '*') {
        left.number *= right.number;
      } else if (op == '/') {
        left.number = left.whole && right.whole ? std::trunc(left.number / right.number)
                                                : left.number / right.number;
      } else {
        left.number = std::fmod(std::trunc(left.number), std::trunc(right.number));
      }
      left.whole = left.whole && right.whole;
      left.isText = false;
    } else {
      ops.push_back(op);
      values.push_back(right);
    }
  }
  // A text operand turns the sum into a text: the numbers before it are
  // written first ("n=" + 5 is n=5, 2 + 3 + " apples" is 5 apples).
  double sum = 0;
  bool isText = false;
  AnsiString textOut;
  for (size_t i = 0; i < values.size(); ++i) {
    const Value& v = values[i];
    const char sign = i == 0 ? '+' : ops[i - 1];
    if (!isText && v.isText) {
      isText = true;
      if (i > 0) textOut = NumberText(sum);
    }
    if (isText) {
      textOut += v.isText ? v.text : NumberText(v.number);
      continue;
    }
    sum += sign == '-' ? -v.number : v.number;
  }
  if (isText) return textOut;
  return NumberText(sum);
}

AnsiString TPro_c::EvalText(const AnsiString& text, TStringList* locals) {
  std::vector<AnsiString> tokens;
  AnsiString cur;
  bool quotes = false;
  int subscript = 0;
  auto flush = [&] {
    const AnsiString t = Trim(cur);
    if (!t.empty()) tokens.push_back(t);
    cur.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (TakeQuoted(text, i, quotes, cur)) continue;
    if (TakeSubscript(c, subscript, cur)) continue;
    if (c == '+') {
      flush();
      tokens.push_back("+");
      continue;
    }
    if (c == '-' || c == '*' || c == '/' || c == '%') {
      AddMessage("字符串运算，只支持+号"_gbk);
      continue;
    }
    cur += c;
  }
  flush();
  if (tokens.empty()) return {};
  if (tokens.size() == 1) {
    const AnsiString& t = tokens[0];
    if (ClassifyValue(t) == 2) return ValueOfName(t, locals);
    if (IsQuoted(t) || IsFloatText(t)) return IsQuoted(t) ? t : "\"" + t + "\"";
    return t;
  }
  AnsiString out;
  for (const AnsiString& t : tokens) {
    if (t == "+") continue;
    const AnsiString v = IsQuoted(t) || IsFloatText(t) ? t : ValueOfName(t, locals);
    out += Unquote(v);
  }
  return "\"" + out + "\"";
}

// --- Conditions ----------------------------------------------------------------------

bool TPro_c::EvalCondition(const AnsiString& text, TStringList* locals) {
  long long whole = 0;
  AnsiString rest;
  switch (EvalWholeWithCalls(text, nullptr, locals, whole, rest)) {
    case WholeAnswer::kWhole: return whole != 0;
    case WholeAnswer::kText: return !RunStopped && EvalCondition(rest, locals);
    case WholeAnswer::kNone: break;
  }
  return Truth(EvalConditionValue(text, locals));
}

AnsiString TPro_c::EvalConditionValue(const AnsiString& text, TStringList* locals) {
  if (FindStepOperator(text) != AnsiString::npos) {
    const AnsiString applied = ApplyIncrements(text, locals);
    return RunStopped ? AnsiString() : EvalConditionValue(applied, locals);
  }
  if (text.find('?') != AnsiString::npos) {
    AnsiString branch;
    if (ChooseTernary(text, locals, branch))
      return RunStopped ? AnsiString() : EvalConditionValue(branch, locals);
  }
  if (const std::shared_ptr<const AnsiString> grouped = GroupedNots(text))
    return EvalConditionValue(*grouped, locals);
  // Without quotes, parentheses, commas, subscripts and logic the tokens
  // only lose the blanks around operators.
  // (Whether the text is of that kind, and its joined tokens, depend on the
  // text alone.)
  struct Shape {
    bool flat = false;
    JoinedText joined;  // of a flat text
  };
  thread_local ParseCache<Shape> shapes;
  const std::shared_ptr<const Shape> shape = shapes.Get(text, [&] {
    Shape sh;
    sh.flat = FindFirstOf(text, "\"()[],&|") == AnsiString::npos;
    if (sh.flat) sh.joined.text = JoinAroundOperators(text, "+-*/%=!<>", sh.joined.tokens);
    return std::make_shared<const Shape>(std::move(sh));
  });
  if (shape->flat) return EvalRelationValue(shape->joined.text, locals);
  std::vector<AnsiString> tokens;
  AnsiString cur;
  auto flush = [&] {
    const AnsiString t = Trim(cur);
    if (!t.empty()) tokens.push_back(t);
    cur.clear();
  };
  bool quotes = false;
  int subscript = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char n = i + 1 < text.size() ? text[i + 1] : '\0';
    if (c == '"') quotes = !quotes;
    if (quotes || c == '"') {
      cur += c;
      continue;
    }
    if (TakeSubscript(c, subscript, cur)) continue;
    if (c == '+' || c == '-' || c == '*' || c == '/' || c == '%' || c == '(' || c == ',' ||
        c == '^' || c == '?' || c == ':') {
      flush();
      tokens.push_back(AnsiString(1, c));
    } else if (c == '=' || c == '!' || c == '>' || c == '<') {
      flush();
      if (n == '=' || (c == '<' && n == '>')) {
        tokens.push_back(AnsiString(1, c) + n);
        ++i;
      } else {
        tokens.push_back(AnsiString(1, c));
      }
    } else if (c == '&' || c == '|') {
      flush();
      tokens.push_back(n == c ? AnsiString(2, c) : AnsiString(1, c));
      if (n == c) ++i;
    } else if (c == ')') {
      flush();
      Reduce(tokens, false, true, locals);
      if (RunStopped) return {};
    } else {
      cur += c;
    }
  }
  flush();
  AnsiString joined;
  for (const AnsiString& t : tokens) AppendToken(joined, t);
  return EvalRelationValue(joined, locals);
}

bool TPro_c::Compare(const AnsiString& op, const AnsiString& left, const AnsiString& right) {
  // Only a quoted value (trimmed) classifies as a text: the quick test first.
  const auto quoted = [](const AnsiString& v) {
    const std::string_view t = TrimView(v);
    return !t.empty() && t[0] == '"' && t.back() == '"';
  };
  if (quoted(left) && quoted(right) && ClassifyValue(left) == 0 && ClassifyValue(right) == 0 &&
      op != "&&" && op != "||") {
    if (op == "==") return left == right;
    if (op == "!=" || op == "<>") return left != right;
    StopWith("关系错误"_gbk);
    return false;
  }
  if (op == "=") {
    StopWith("关系符号错误，不是一个等号而是=="_gbk);
    return false;
  }
  const double l = TextToReal(UnquotedView(TrimView(left)));
  const double r = TextToReal(UnquotedView(TrimView(right)));
  const char first = op.empty() ? '\0' : op[0];
  const char second = op.size() == 2 ? op[1] : '\0';
  if (op.size() > 2) return false;
  switch (first) {
    case '=': return second == '=' && l == r;
    case '!': return second == '=' && l != r;
    case '>': return second == '\0' ? l > r : second == '=' && l >= r;
    case '<': return second == '\0' ? l < r : second == '=' ? l <= r : second == '>' && l != r;
    case '&': return second == '&' && Truth(left) && Truth(right);
    case '|': return second == '|' && (Truth(left) || Truth(right));
    default: return false;
  }
}

namespace {

// The operands and operators of a relation text (they alternate loosely);
// null, with the character in `bad`, for a lone & or |.
struct RelationTokens {
  std::vector<AnsiString> toks;
  std::vector<bool> isOp;
};

// The length of the operand an arithmetic text starts with: its signs,
// then a quoted text, a bracketed group, or a name or number with the calls
// and subscripts after it.  The whole text when it is one operand.
size_t LeadingOperandLength(std::string_view t) {
  size_t i = 0;
  const auto blanks = [&] {
    while (i < t.size() && t[i] == ' ') ++i;
  };
  const auto group = [&](char open, char close) {
    int depth = 0;
    for (; i < t.size(); ++i) {
      if (t[i] == open) ++depth;
      if (t[i] == close && --depth == 0) {
        ++i;
        return;
      }
    }
  };
  blanks();
  while (i < t.size() && (t[i] == '-' || t[i] == '+' || t[i] == '~')) {
    ++i;
    blanks();
  }
  if (i >= t.size()) return t.size();
  if (t[i] == '"' || t[i] == '\'') {
    const char quote = t[i];
    const size_t close = t.find(quote, i + 1);
    return close == std::string_view::npos ? t.size() : close + 1;
  }
  if (t[i] == '(') {
    group('(', ')');
    return i;
  }
  const bool number = t[i] >= '0' && t[i] <= '9';
  while (i < t.size()) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (std::isalnum(c) || c == '_' || c == '.' || c >= 0x80) {
      ++i;
    } else if (number && (c == '-' || c == '+') && (t[i - 1] == 'e' || t[i - 1] == 'E')) {
      ++i;  // an exponent's sign
    } else {
      break;
    }
  }
  for (;;) {
    size_t at = i;
    while (at < t.size() && t[at] == ' ') ++at;
    if (at >= t.size() || (t[at] != '(' && t[at] != '[')) break;
    i = at;
    group(t[at], t[at] == '(' ? ')' : ']');
  }
  return i;
}

// The text with every ! that stands inside a run of operands put in
// parentheses with the operand it takes, as C binds its unary operators:
// 1 + !b is 1 + (!b), x - !y * 2 is x - (!y) * 2.  A ! already alone in
// its parentheses, or standing before the whole text, is left as it is, so
// the text comes back unchanged once nothing is left to group.
AnsiString GroupUnaryNots(std::string_view t) {
  AnsiString out;
  out.reserve(t.size() + 8);
  const auto lastWritten = [&]() -> char {
    for (size_t k = out.size(); k > 0; --k)
      if (out[k - 1] != ' ') return out[k - 1];
    return '\0';
  };
  bool quotes = false;
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '"') quotes = !quotes;
    if (quotes || c == '"') {
      out += c;
      continue;
    }
    if (c == '\'') {
      // A character constant is copied whole.
      size_t close = i + 1;
      while (close < t.size() && t[close] != '\'') close += t[close] == '\\' ? 2 : 1;
      close = std::min(close, t.size() - 1);
      out.append(t.substr(i, close - i + 1));
      i = close;
      continue;
    }
    if (c != '!' || (i + 1 < t.size() && t[i + 1] == '=')) {
      out += c;
      continue;
    }
    // The operand: further !s, then one operand with its calls and
    // subscripts.
    size_t from = i + 1;
    while (from < t.size() && (t[from] == ' ' || (t[from] == '!' && (from + 1 >= t.size() || t[from + 1] != '='))))
      ++from;
    const size_t end = from + LeadingOperandLength(t.substr(from));
    size_t after = end;
    while (after < t.size() && t[after] == ' ') ++after;
    const char before = lastWritten();
    const bool alone = (before == '(' && after < t.size() && t[after] == ')') ||
                       (before == '\0' && after >= t.size());
    const AnsiString operand = GroupUnaryNots(t.substr(i + 1, end - i - 1));
    if (alone) {
      out += '!';
      out += operand;
    } else {
      out += "(!";
      out += operand;
      out += ')';
    }
    i = end - 1;
  }
  return out;
}

std::shared_ptr<const RelationTokens> TokenizeRelation(const AnsiString& text) {
  std::vector<AnsiString> toks;
  std::vector<bool> isOp;
  AnsiString cur;
  auto flush = [&] {
    const AnsiString t = Trim(cur);
    cur.clear();
    if (!t.empty()) {
      toks.push_back(t);
      isOp.push_back(false);
    }
  };
  auto op = [&](AnsiString o) {
    flush();
    toks.push_back(std::move(o));
    isOp.push_back(true);
  };
  bool quotes = false;
  int subscript = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char n = i + 1 < text.size() ? text[i + 1] : '\0';
    if (c == '"') quotes = !quotes;
    if (quotes || c == '"') {
      cur += c;
      continue;
    }
    if (TakeSubscript(c, subscript, cur)) continue;
    if ((c == '<' || c == '>') && n == c) {
      op(AnsiString(2, c));
      ++i;
    } else if (c == '=' || c == '!' || c == '>' || c == '<') {
      if (n == '=' || (c == '<' && n == '>')) {
        op(AnsiString(1, c) + n);
        ++i;
      } else {
        op(AnsiString(1, c));
      }
    } else if (c == '&' || c == '|') {
      op(n == c ? AnsiString(2, c) : AnsiString(1, c));
      if (n == c) ++i;
    } else if (c == '^') {
      op("^");
    } else {
      cur += c;
    }
  }
  flush();
  return std::make_shared<const RelationTokens>(RelationTokens{std::move(toks), std::move(isOp)});
}

}  // namespace

AnsiString TPro_c::EvalRelationValue(const AnsiString& text, TStringList* locals) {
  thread_local ParseCache<RelationTokens> seen;
  const std::shared_ptr<const RelationTokens> parsed = seen.Get(text, [&] { return TokenizeRelation(text); });
  const std::vector<AnsiString>& toks = parsed->toks;
  const std::vector<bool>& isOp = parsed->isOp;
  if (toks.empty()) return {};
  // One operand, or one relation between two: the same as the precedence
  // walk below gives, without it.
  if (toks.size() == 1 && !isOp[0]) return EvalArithmetic(toks[0], locals);
  if (toks.size() == 3 && !isOp[0] && isOp[1] && !isOp[2] && IsRelationOperator(toks[1]) &&
      toks[1] != "!") {
    const AnsiString left = EvalArithmetic(toks[0], locals);
    const AnsiString right = EvalArithmetic(toks[2], locals);
    return Compare(toks[1], left, right) ? "1" : "0";
  }

  size_t pos = 0;
  auto peekOp = [&](std::initializer_list<std::string_view> ops) -> AnsiString {
    if (pos < toks.size() && isOp[pos])
      for (std::string_view o : ops)
        if (toks[pos] == o) return toks[pos];
    return {};
  };
  // Values are texts: "1"/"0" for the results of relations, the operand's
  // arithmetic value otherwise.
  std::function<AnsiString()> orExpr, andExpr, bitOr, bitXor, bitAnd, eqExpr, relExpr, shiftExpr,
      unary;
  // The bit operators work on the values as whole numbers, as C's on ints.
  bool missing = false;
  auto whole = [&](const AnsiString& v, const AnsiString& o) -> long long {
    if (Trim(v).empty()) {
      if (!missing) StopWith("不能识别的运算符"_gbk + o);
      missing = true;
      return 0;
    }
    return static_cast<long long>(TextToReal(UnquotedView(TrimView(v))));
  };
  auto bitLevel = [&](std::function<AnsiString()>& next, std::string_view o,
                      auto&& apply) -> AnsiString {
    AnsiString left = next();
    while (!peekOp({o}).empty()) {
      ++pos;
      const AnsiString right = next();
      if (o == "&" && Trim(left).empty() && !missing) {
        StopWith("不支持指针和取地址&"_gbk);
        missing = true;
      }
      const long long l = whole(left, AnsiString(o)), r = whole(right, AnsiString(o));
      left = IntToText64(apply(l, r));
    }
    return left;
  };
  shiftExpr = [&]() -> AnsiString {
    AnsiString left = unary();
    for (AnsiString o; !(o = peekOp({"<<", ">>"})).empty();) {
      ++pos;
      const long long l = whole(left, o), r = whole(unary(), o);
      const long long by = r < 0 ? 0 : r > 63 ? 63 : r;
      left = IntToText64(o == "<<" ? static_cast<long long>(static_cast<unsigned long long>(l) << by)
                                   : l >> by);
    }
    return left;
  };
  bitAnd = [&] { return bitLevel(eqExpr, "&", [](long long l, long long r) { return l & r; }); };
  bitXor = [&] { return bitLevel(bitAnd, "^", [](long long l, long long r) { return l ^ r; }); };
  bitOr = [&] { return bitLevel(bitXor, "|", [](long long l, long long r) { return l | r; }); };
  unary = [&]() -> AnsiString {
    if (!peekOp({"!"}).empty()) {
      ++pos;
      // ! takes the operand right after it: of "a + 1" only a, the rest
      // of the arithmetic goes on from its result.
      if (pos < toks.size() && !isOp[pos]) {
        const AnsiString& chunk = toks[pos];
        const size_t lead = LeadingOperandLength(chunk);
        if (lead < chunk.size() && !Trim(std::string_view(chunk).substr(lead)).empty()) {
          ++pos;
          const AnsiString negated = Truth(EvalArithmetic(chunk.substr(0, lead), locals)) ? "0" : "1";
          return EvalArithmetic(negated + chunk.substr(lead), locals);
        }
      }
      return Truth(unary()) ? "0" : "1";
    }
    if (pos < toks.size() && !isOp[pos]) return EvalArithmetic(toks[pos++], locals);
    return {};
  };
  relExpr = [&]() -> AnsiString {
    AnsiString left = shiftExpr();
    for (AnsiString o; !(o = peekOp({"<", "<=", ">", ">="})).empty();) {
      ++pos;
      const AnsiString right = shiftExpr();
      left = Compare(o, left, right) ? "1" : "0";
    }
    return left;
  };
  eqExpr = [&]() -> AnsiString {
    AnsiString left = relExpr();
    for (AnsiString o; !(o = peekOp({"==", "!=", "<>", "="})).empty();) {
      ++pos;
      const AnsiString right = relExpr();
      left = Compare(o, left, right) ? "1" : "0";
    }
    return left;
  };
  andExpr = [&]() -> AnsiString {
    AnsiString left = bitOr();
    while (!peekOp({"&&"}).empty()) {
      ++pos;
      const AnsiString right = bitOr();
      left = Truth(left) && Truth(right) ? "1" : "0";
    }
    return left;
  };
  orExpr = [&]() -> AnsiString {
    AnsiString left = andExpr();
    while (!peekOp({"||"}).empty()) {
      ++pos;
      const AnsiString right = andExpr();
      left = Truth(left) || Truth(right) ? "1" : "0";
    }
    return left;
  };
  const AnsiString result = orExpr();
  if (missing) return {};
  return result;
}

// --- Storing ---------------------------------------------------------------------------

bool TPro_c::StoreVariable(const AnsiString& name, const AnsiString& value, TStringList* locals) {
  AnsiString* e = FindEntry(name, locals);
  if (!e) return false;
  const AnsiString type = EntryType(*e);
  if (type.find(' ') != AnsiString::npos) {
    StopWith("常量"_gbk + name + "不能赋值"_gbk);
    return true;
  }
  // Locals and globals alike keep their declared type: a global int holds
  // 3 after x = 7/2.
  c_entry::SetValue(*e, type == "struct" ? value : ConvertByType(type, value));
  return true;
}

bool TPro_c::AssignValue(const AnsiString& refText, const AnsiString& value, TStringList* locals) {
  if (IsPlainName(refText)) return StoreVariable(Trim(refText), value, locals);
  const std::shared_ptr<const NameRef> heldRef = CachedNameRef(refText);
  const NameRef& ref = *heldRef;
  if (ref.kind == NameRef::kPlain) return StoreVariable(Trim(ref.name), value, locals);
  AnsiString* e = LocateEntry(ref.name, locals);
  if (!e) return false;
  const AnsiString type = EntryType(*e);
  if (type.find(' ') != AnsiString::npos && type != "struct def") {
    StopWith("常量"_gbk + ref.name + "不能赋值"_gbk);
    return true;
  }
  if (ref.kind == NameRef::kMember) {
    SettleEntry(*e);
    std::vector<AnsiString> entries = Entries(EntryValue(*e));
    for (AnsiString& m : entries) {
      if (EqualsNoCase(EntryName(m), ref.member)) {
        m = EntryName(m) + "=" + value;
        c_entry::SetValue(*e, JoinEntries(entries));
        return true;
      }
    }
    // Reported once: the structure exists, its member does not.
    StopWith("结构内没有"_gbk + ref.member);
    return true;
  }
  if (IsQuoted(ValueView(*e)) && ref.indices.size() == 1) {
    // A character of a text: 0 ends the text there, as in C.
    AnsiString chars(UnquotedView(ValueView(*e)));
    const double at = TextToReal(EvalNumeric(ref.indices[0], locals));
    if (RunStopped) return true;
    if (at < 0 || at > static_cast<double>(chars.size())) {
      StopWith("下标"_gbk + NumberText(at) + "超出了"_gbk + ref.name + "的范围"_gbk);
      return true;
    }
    const std::string_view v = UnquotedView(TrimView(value));
    const int code = IsQuoted(TrimView(value)) && v.size() == 1 ? static_cast<unsigned char>(v[0])
                                                                 : static_cast<int>(TextToReal(v));
    const size_t i = static_cast<size_t>(at);
    if (code == 0)
      chars.resize(i);
    else if (i < chars.size())
      chars[i] = static_cast<char>(code);
    else
      chars += static_cast<char>(code);
    c_entry::SetValue(*e, "\"" + chars + "\"");
    return true;
  }
  AnsiString key;
  for (size_t d = 0; d < ref.indices.size(); ++d) {
    const AnsiString v = Trim(EvalNumeric(ref.indices[d], locals));
    double index = TextToReal(v);
    if (v.empty()) {
      // a[] = x: the element after the last.
      e = LocateEntry(ref.name, locals);
      if (!e) return false;
      const ElementStore* elements = ElementsOf(*e);
      index = elements ? elements->Length(static_cast<int>(d))
                       : ScriptArrayLength(EntryValue(*e), static_cast<int>(d));
    }
    if (!key.empty()) key += '-';
    key += NumberText(index);
  }
  // The element alone is converted by the array's type; it is replaced
  // where it stands, or added at the end.
  const AnsiString element = ConvertByType(AnsiString(BaseType(type)), value);
  e = LocateEntry(ref.name, locals);  // the subscripts may have run a call
  if (!e) return false;
  if (ElementStore* elements = ElementsOf(*e)) {
    if (const auto it = elements->at.find(key); it != elements->at.end()) {
      elements->items[it->second].second = element;
    } else {
      elements->Add(key, element);
      elements->openEnd = false;
    }
    return true;
  }
  const size_t first = e->find('=');
  size_t second = first == AnsiString::npos ? AnsiString::npos : e->find('=', first + 1);
  if (second == AnsiString::npos) {
    c_entry::SetValue(*e, "");
    second = e->find('=', e->find('=') + 1);
  }
  const size_t valueAt = second + 1;
  const std::string_view stored = std::string_view(*e).substr(valueAt);
  size_t start = 0, end = 0;
  if (ElementSpan(stored, key, start, end)) {
    e->replace(valueAt + start, end - start, element);
  } else {
    if (!stored.empty() && stored.back() != '\t') *e += '\t';
    *e += key;
    *e += '=';
    *e += element;
    *e += '\t';
  }
  return true;
}

}  // namespace hlxk
