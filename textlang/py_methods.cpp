// Methods of the Python-like language's texts, lists, tuples, dictionaries
// and sets, with Python's results.
#include <algorithm>

#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "textlang/py_engine.h"
#include "textlang/py_set_table.h"

namespace hlxk {

namespace {

// Checks the count of positional arguments only; keywords in `a.kw` are not looked at. Methods
// call it before they touch `a.pos[...]`, because nothing after it tests the index again.
void Need(PyEngine& e, const AnsiString& name, const PyArgs& a, size_t least, size_t most) {
  if (a.pos.size() < least || a.pos.size() > most)
    e.Raise("TypeError", "函数"_gbk + name + "参数不对"_gbk);
}

// The index must already be covered by a call of Need. The result refers into the arguments, so it
// is valid only while they are.
const AnsiString& TextArg(PyEngine& e, const PyArgs& a, size_t i, const AnsiString& name) {
  if (a.pos[i].type != PyType::Str) e.Raise("TypeError", name + "的参数要文字"_gbk);
  return a.pos[i].s;
}

// A fixed list of six bytes instead of the locale's isspace. No second byte of a GBK character is
// below 0x40, so cutting at these bytes cannot split a character.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The text with the characters of `chars` (blanks when none) taken off
// its left and/or right end.
AnsiString StripEnds(const AnsiString& s, const AnsiString* chars, bool left, bool right) {
  // A null `chars` means blanks, while an empty but present one matches nothing and so strips
  // nothing.
  auto strip = [&](char c) { return chars ? chars->find(c) != AnsiString::npos : IsSpace(c); };
  size_t b = 0, e = s.size();
  if (left)
    while (b < e && strip(s[b])) ++b;
  if (right)
    while (e > b && strip(s[e - 1])) --e;
  // Neither loop lets the ends cross: a text of blanks only moves b up to e, and the result is
  // empty. For "  ab " b is 2 and e is 4, which leaves "ab".
  return s.substr(b, e - b);
}

// Positions of double-byte characters are kept whole by the case changes.
AnsiString MapAscii(const AnsiString& s, int (*fn)(int)) {
  AnsiString out = s;
  for (size_t n = 0; n < out.size(); ++n) {
    const unsigned char c = static_cast<unsigned char>(out[n]);
    // The second byte of a GBK character can have the code of an ASCII letter. Without this skip,
    // upper or lower would turn the character into another one.
    if (IsGbkLeadByte(c)) {
      ++n;
      continue;
    }
    if (c < 0x80) out[n] = static_cast<char>(fn(c));
  }
  return out;
}

bool AllChars(const AnsiString& s, int (*test)(int)) {
  // As in Python, an empty text passes none of the is... tests.
  if (s.empty()) return false;
  for (size_t n = 0; n < s.size(); ++n) {
    const unsigned char c = static_cast<unsigned char>(s[n]);
    // Recognised by comparing the function pointer, so a new test that should accept Chinese
    // characters has to be named here. For digits and blanks such a character makes the result
    // false.
    if (IsGbkLeadByte(c)) {  // a Chinese character counts as a letter
      if (test != ::isalpha && test != ::isalnum) return false;
      ++n;
      continue;
    }
    if (!test(c)) return false;
  }
  return true;
}

// The width counts characters, not bytes, so a double-byte character takes one place. Any align
// other than '<' and '>' centres the text.
AnsiString Pad(const AnsiString& s, int64_t width, char fill, char align) {
  const int64_t len = DbcsCharCount(s);
  if (width <= len) return s;
  const size_t extra = static_cast<size_t>(width - len);
  if (align == '<') return s + AnsiString(extra, fill);
  if (align == '>') return AnsiString(extra, fill) + s;
  // Python's rule for an odd remainder: the spare fill goes left when the width is odd, else
  // right. "ab" in width 5 has extra 3 and gets 2 left, 1 right; "abc" in width 6 also has extra 3
  // but gets 1 left, 2 right.
  const size_t left = extra / 2 + ((extra % 2) && (width % 2) ? 1 : 0);
  return AnsiString(left, fill) + s + AnsiString(extra - left, fill);
}

}  // namespace

// Chooses the method table by the kind of the value. Tuples share the list code, which refuses the
// changing methods itself; for a module, `self.s` is its name.
PyValue PyEngine::CallMethod(const PyValue& self, const AnsiString& name, PyArgs& args) {
  switch (self.type) {
    case PyType::Str: return StrMethod(self, name, args);
    case PyType::List:
    case PyType::Tuple: return ListMethod(self, name, args);
    case PyType::Dict: return DictMethod(self, name, args);
    case PyType::Set: return SetMethod(self, name, args);
    case PyType::File: return FileMethod(self, name, args);
    case PyType::Module: {
      bool found = false;
      PyValue r = CallModule(self.s, name, args, found);
      return r;
    }
    default: break;
  }
  Raise("AttributeError", PyTypeName(self) + "没有方法"_gbk + name);
}

PyValue PyEngine::StrMethod(const PyValue& self, const AnsiString& name, PyArgs& a) {
  const AnsiString& s = self.s;
  const size_t n = a.pos.size();
  if (NameIs(name, "upper") || NameIs(name, "lower") || NameIs(name, "swapcase") || NameIs(name, "capitalize") || NameIs(name, "title")) {
    Need(*this, name, a, 0, 0);
    if (NameIs(name, "upper")) return PyValue::Str(MapAscii(s, ::toupper));
    if (NameIs(name, "lower")) return PyValue::Str(MapAscii(s, ::tolower));
    AnsiString out = s;
    bool startOfWord = true;
    for (size_t i = 0; i < out.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(out[i]);
      if (c >= 0x80) {
        startOfWord = false;
        continue;
      }
      // The three remaining case methods depend on the old case or on the position, so they cannot
      // go through MapAscii, which sees one character at a time.
      if (NameIs(name, "swapcase")) out[i] = static_cast<char>(std::isupper(c) ? std::tolower(c) : std::toupper(c));
      else if (NameIs(name, "capitalize")) out[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
      else {
        out[i] = static_cast<char>(startOfWord ? std::toupper(c) : std::tolower(c));
        // Every character that is not a letter starts a new word, as in Python's title: "it's 2nd"
        // becomes "It'S 2Nd".
        startOfWord = !std::isalpha(c);
      }
    }
    return PyValue::Str(out);
  }
  if (NameIs(name, "strip") || NameIs(name, "lstrip") || NameIs(name, "rstrip")) {
    Need(*this, name, a, 0, 1);
    // None counts as no argument, so strip(None) removes blanks.
    const AnsiString* chars = n && !a.pos[0].IsNone() ? &TextArg(*this, a, 0, name) : nullptr;
    // Each one-sided method switches off the opposite end; strip matches neither name and works on
    // both.
    return PyValue::Str(StripEnds(s, chars, !NameIs(name, "rstrip"), !NameIs(name, "lstrip")));
  }
  if (NameIs(name, "split") || NameIs(name, "rsplit")) {
    Need(*this, name, a, 0, 2);
    // A negative limit means no limit. The keyword on the next line wins over the positional
    // value.
    int64_t most = n > 1 ? IntOf(a.pos[1], "split") : -1;
    if (const PyValue* m = a.Kw("maxsplit")) most = IntOf(*m, "split");
    PyItems out;
    const PyValue* sepArg = n ? &a.pos[0] : a.Kw("sep");
    if (NameIs(name, "rsplit") && most >= 0) {
      // rsplit with a limit cuts from the right: the rest stays whole at the front.
      const bool blanks = !sepArg || sepArg->IsNone();
      if (!blanks && sepArg->type != PyType::Str) Raise("TypeError", "split的参数要文字"_gbk);
      const AnsiString sep = blanks ? AnsiString() : sepArg->s;
      if (!blanks && sep.empty()) Raise("ValueError", "split的分隔符不能是空的"_gbk);
      // `end` is the end of the part not yet cut. Pieces are collected from last to first and
      // turned round at the end.
      size_t end = s.size();
      while (true) {
        if (blanks) {
          while (end > 0 && IsSpace(s[end - 1])) --end;
          if (end == 0) break;
          // The limit is reached, so the rest becomes one piece; its trailing blanks are gone, its
          // leading ones stay. "a b c" with limit 1 first takes "c", then "a b".
          if (static_cast<int64_t>(out.size()) == most) {
            out.push_back(PyValue::Str(s.substr(0, end)));
            break;
          }
          size_t b = end;
          while (b > 0 && !IsSpace(s[b - 1])) --b;
          out.push_back(PyValue::Str(s.substr(b, end - b)));
          end = b;
          continue;
        }
        // Starting at `end - sep.size()` keeps a match from reaching past `end`. The test `end <
        // sep.size()` must come first, since the unsigned subtraction would wrap. "a,b,c" with
        // limit 1 finds the comma at 3, takes "c", then leaves "a,b" whole.
        const size_t at = static_cast<int64_t>(out.size()) == most || end < sep.size()
                              ? AnsiString::npos
                              : s.rfind(sep, end - sep.size());
        if (at == AnsiString::npos) {
          out.push_back(PyValue::Str(s.substr(0, end)));
          break;
        }
        out.push_back(PyValue::Str(s.substr(at + sep.size(), end - at - sep.size())));
        end = at;
      }
      std::reverse(out.begin(), out.end());
      return PyValue::List(std::move(out));
    }
    // Without a separator a run of blanks counts as one cut and the ends give no empty pieces, so
    // a text of blanks only returns an empty list.
    if (!sepArg || sepArg->IsNone()) {
      size_t i = 0;
      while (i < s.size()) {
        while (i < s.size() && IsSpace(s[i])) ++i;
        if (i >= s.size()) break;
        // The rest is taken from the next word on and keeps its trailing blanks: "a b c " with
        // limit 1 gives "a" and "b c ".
        if (most >= 0 && static_cast<int64_t>(out.size()) == most) {
          out.push_back(PyValue::Str(s.substr(i)));
          break;
        }
        size_t e = i;
        while (e < s.size() && !IsSpace(s[e])) ++e;
        out.push_back(PyValue::Str(s.substr(i, e - i)));
        i = e;
      }
      return PyValue::List(std::move(out));
    }
    if (sepArg->type != PyType::Str) Raise("TypeError", "split的参数要文字"_gbk);
    const AnsiString& sep = sepArg->s;
    // An empty separator would be found at `from` itself and `from` would never move on, so the
    // loop below would not end.
    if (sep.empty()) Raise("ValueError", "split的分隔符不能是空的"_gbk);
    size_t from = 0;
    while (true) {
      const size_t at = s.find(sep, from);
      // The last piece is added even when it is empty, so the list has at least one item: "" gives
      // [""], and "a,,b" gives "a", "" and "b".
      if (at == AnsiString::npos || (most >= 0 && static_cast<int64_t>(out.size()) == most)) {
        out.push_back(PyValue::Str(s.substr(from)));
        break;
      }
      out.push_back(PyValue::Str(s.substr(from, at - from)));
      from = at + sep.size();
    }
    return PyValue::List(std::move(out));
  }
  if (NameIs(name, "splitlines")) {
    PyItems out;
    size_t from = 0;
    while (from < s.size()) {
      size_t at = s.find_first_of("\r\n", from);
      if (at == AnsiString::npos) {
        out.push_back(PyValue::Str(s.substr(from)));
        break;
      }
      out.push_back(PyValue::Str(s.substr(from, at - from)));
      // "\r\n" is one line break: in "a\r\nb" the break is at 1 and the next line starts at 3. A
      // break at the very end ends the loop and adds no empty line.
      from = at + ((s[at] == '\r' && at + 1 < s.size() && s[at + 1] == '\n') ? 2 : 1);
    }
    return PyValue::List(std::move(out));
  }
  if (NameIs(name, "join")) {
    Need(*this, name, a, 1, 1);
    AnsiString out;
    bool first = true;
    for (const PyValue& item : ItemsOf(a.pos[0])) {
      if (item.type != PyType::Str) Raise("TypeError", "join的数据要是文字"_gbk);
      // The flag is needed because `out` may still be empty after the first item: joining "" and
      // "a" with "," must give ",a".
      if (!first) out += s;
      first = false;
      out += item.s;
      // Checked after each item, so a join that grows too large stops early instead of after the
      // whole text is built.
      CheckSize(out.size());
    }
    return PyValue::Str(out);
  }
  if (NameIs(name, "replace")) {
    Need(*this, name, a, 2, 3);
    const AnsiString& old = TextArg(*this, a, 0, name);
    const AnsiString& rep = TextArg(*this, a, 1, name);
    int64_t most = n > 2 ? IntOf(a.pos[2], "replace") : -1;
    AnsiString out;
    size_t from = 0;
    if (old.empty()) {
      // An empty old text stands before every character and at the end.
      PyItems chars;
      PyIterItems(self, chars);
      for (const PyValue& c : chars) {
        // "ab" with "-" for the empty text gives "-a-b-"; with limit 2 the count is used up before
        // the end and the result is "-a-b".
        if (most != 0) out += rep, --most;
        out += c.s;
        CheckSize(out.size());
      }
      if (most != 0) out += rep;
      return PyValue::Str(out);
    }
    // Without a limit `most` starts at -1 and only moves further from 0, so the search ends when
    // nothing more is found.
    while (most != 0) {
      const size_t at = s.find(old, from);
      if (at == AnsiString::npos) break;
      out += s.substr(from, at - from) + rep;
      CheckSize(out.size());
      // The search goes on behind the old text and never looks into the replacement: "aa" with "a"
      // replaced by "aa" gives "aaaa" and stops.
      from = at + old.size();
      --most;
    }
    return PyValue::Str(out + s.substr(from));
  }
  if (NameIs(name, "find") || NameIs(name, "index") || NameIs(name, "rfind") || NameIs(name, "rindex") || NameIs(name, "count")) {
    Need(*this, name, a, 1, 3);
    const AnsiString& sub = TextArg(*this, a, 0, name);
    int64_t start = n > 1 ? IntOf(a.pos[1], name.c_str()) : 0;
    int64_t end = n > 2 ? IntOf(a.pos[2], name.c_str()) : static_cast<int64_t>(s.size());
    const int64_t size = static_cast<int64_t>(s.size());
    // Negative bounds count from the end, as in a slice, and stop at 0 when they reach beyond the
    // front.
    if (start < 0) start = std::max<int64_t>(0, start + size);
    if (end < 0) end = std::max<int64_t>(0, end + size);
    end = std::min(end, size);
    const AnsiString part = start <= end ? s.substr(static_cast<size_t>(start), static_cast<size_t>(end - start)) : AnsiString();
    if (NameIs(name, "count")) {
      // An empty text is counted before each character and at the end, so "abc" gives 4.
      if (sub.empty()) return PyValue::Int(DbcsCharCount(part) + 1);
      int64_t count = 0;
      // Matches do not overlap, because the search resumes behind each one: "aa" is counted twice
      // in "aaaa".
      for (size_t at = part.find(sub); at != AnsiString::npos; at = part.find(sub, at + sub.size())) ++count;
      return PyValue::Int(count);
    }
    const size_t at = (NameIs(name, "rfind") || NameIs(name, "rindex")) ? part.rfind(sub) : part.find(sub);
    if (at == AnsiString::npos) {
      if (NameIs(name, "index") || NameIs(name, "rindex")) Raise("ValueError", "文字中没有"_gbk + sub);
      return PyValue::Int(-1);
    }
    // The search ran in `part`, so the start is added back: "hello".find("l", -2) searches "lo",
    // finds 0 and returns 3.
    return PyValue::Int(static_cast<int64_t>(at) + start);
  }
  if (NameIs(name, "startswith") || NameIs(name, "endswith")) {
    Need(*this, name, a, 1, 1);
    // A tuple offers several choices, one of which must fit; a single text is treated as a list of
    // one. An empty tuple gives False.
    PyItems options = a.pos[0].type == PyType::Tuple ? *a.pos[0].items : PyItems{a.pos[0]};
    for (const PyValue& o : options) {
      if (o.type != PyType::Str) Raise("TypeError", name + "的参数要文字"_gbk);
      // Also protects endswith below, where the subtraction of the sizes would wrap for a longer
      // option.
      if (o.s.size() > s.size()) continue;
      if (NameIs(name, "startswith") ? s.compare(0, o.s.size(), o.s) == 0
                               : s.compare(s.size() - o.s.size(), o.s.size(), o.s) == 0)
        return PyValue::Bool(true);
    }
    return PyValue::Bool(false);
  }
  // All three names share one test for the digits 0 to 9, so a sign or a decimal point gives
  // False.
  if (NameIs(name, "isdigit") || NameIs(name, "isnumeric") || NameIs(name, "isdecimal")) return PyValue::Bool(AllChars(s, ::isdigit));
  if (NameIs(name, "isalpha")) return PyValue::Bool(AllChars(s, ::isalpha));
  if (NameIs(name, "isalnum")) return PyValue::Bool(AllChars(s, ::isalnum));
  if (NameIs(name, "isspace")) return PyValue::Bool(AllChars(s, ::isspace));
  if (NameIs(name, "isupper") || NameIs(name, "islower")) {
    bool cased = false;
    for (char c : s) {
      if (std::isupper(static_cast<unsigned char>(c))) {
        if (NameIs(name, "islower")) return PyValue::Bool(false);
        cased = true;
      } else if (std::islower(static_cast<unsigned char>(c))) {
        if (NameIs(name, "isupper")) return PyValue::Bool(false);
        cased = true;
      }
    }
    // At least one letter is required: "A1" is upper, while "1" is neither upper nor lower.
    return PyValue::Bool(cased);
  }
  if (NameIs(name, "center") || NameIs(name, "ljust") || NameIs(name, "rjust")) {
    Need(*this, name, a, 1, 2);
    const char fill = n > 1 ? TextArg(*this, a, 1, name)[0] : ' ';
    // The limit is tested before Pad allocates anything. A negative width is raised to 0 first, as
    // the unsigned cast would make it enormous.
    CheckSize(static_cast<uint64_t>(std::max<int64_t>(0, IntOf(a.pos[0], name.c_str()))));
    return PyValue::Str(Pad(s, IntOf(a.pos[0], name.c_str()), fill,
                            NameIs(name, "center") ? '^' : NameIs(name, "ljust") ? '<' : '>'));
  }
  if (NameIs(name, "zfill")) {
    Need(*this, name, a, 1, 1);
    const int64_t width = IntOf(a.pos[0], "zfill");
    CheckSize(static_cast<uint64_t>(std::max<int64_t>(0, width)));
    if (static_cast<int64_t>(s.size()) >= width) return self;
    // The zeros go behind a leading sign: "-5" in width 4 keeps "-", adds two zeros and gives
    // "-005".
    const size_t signs = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    return PyValue::Str(s.substr(0, signs) + AnsiString(static_cast<size_t>(width) - s.size(), '0') + s.substr(signs));
  }
  if (NameIs(name, "format")) return PyValue::Str(StrFormat(s, a));
  if (NameIs(name, "partition") || NameIs(name, "rpartition")) {
    // partition cuts at the first separator, rpartition at the last; without
    // one the text stays whole at the front, or at the back.
    Need(*this, name, a, 1, 1);
    const AnsiString& sep = TextArg(*this, a, 0, name);
    if (sep.empty()) Raise("ValueError", name + "的分隔符不能是空的"_gbk);
    const bool fromRight = NameIs(name, "rpartition");
    const size_t at = fromRight ? s.rfind(sep) : s.find(sep);
    if (at == AnsiString::npos)
      return fromRight ? PyValue::Tuple({PyValue::Str(""), PyValue::Str(""), self})
                       : PyValue::Tuple({self, PyValue::Str(""), PyValue::Str("")});
    // The three parts joined give the text again. "a=b=c" cut at "=" is "a", "=", "b=c" with
    // partition and "a=b", "=", "c" with rpartition.
    return PyValue::Tuple({PyValue::Str(s.substr(0, at)), PyValue::Str(sep), PyValue::Str(s.substr(at + sep.size()))});
  }
  Raise("AttributeError", "str没有方法"_gbk + name);
}

PyValue PyEngine::ListMethod(const PyValue& self, const AnsiString& name, PyArgs& a) {
  // The items are reached through a pointer, so the methods change the list itself although `self`
  // is const.
  PyItems& items = *self.items;
  const size_t n = a.pos.size();
  if (NameIs(name, "index")) {
    Need(*this, name, a, 1, 3);
    for (size_t i = n > 1 ? static_cast<size_t>(std::max<int64_t>(0, IntOf(a.pos[1], "index"))) : 0; i < items.size(); ++i)
      if (PyEquals(items[i], a.pos[0])) return PyValue::Int(static_cast<int64_t>(i));
    Raise("ValueError", ReprText(a.pos[0]) + "不在列表中"_gbk);
  }
  if (NameIs(name, "count")) {
    Need(*this, name, a, 1, 1);
    int64_t c = 0;
    for (const PyValue& x : items)
      if (PyEquals(x, a.pos[0])) ++c;
    return PyValue::Int(c);
  }
  // The border between reading and changing: index and count above also serve tuples. A method
  // that changes items must stay below this line.
  if (self.type == PyType::Tuple) Raise("AttributeError", "tuple没有方法"_gbk + name);
  if (NameIs(name, "append")) {
    Need(*this, name, a, 1, 1);
    CheckSize(items.size() + 1);
    items.push_back(a.pos[0]);
    return {};
  }
  if (NameIs(name, "extend")) {
    Need(*this, name, a, 1, 1);
    // A copy of its own is needed because a list may be extended by itself; inserting a vector's
    // own range into it is not allowed.
    const PyItems more = ItemsOf(a.pos[0]);
    CheckSize(items.size() + more.size());
    items.insert(items.end(), more.begin(), more.end());
    return {};
  }
  if (NameIs(name, "insert")) {
    Need(*this, name, a, 2, 2);
    int64_t i = IntOf(a.pos[0], "insert");
    const int64_t size = static_cast<int64_t>(items.size());
    // Out-of-range positions are clamped, not refused. In a list of three, -1 becomes 2 (before
    // the last item), -10 becomes 0 and 99 becomes 3 (the end).
    if (i < 0) i = std::max<int64_t>(0, i + size);
    i = std::min(i, size);
    CheckSize(items.size() + 1);
    items.insert(items.begin() + i, a.pos[1]);
    return {};
  }
  if (NameIs(name, "pop")) {
    Need(*this, name, a, 0, 1);
    if (items.empty()) Raise("IndexError", "pop的列表是空的"_gbk);
    int64_t i = n ? IntOf(a.pos[0], "pop") : -1;
    if (i < 0) i += static_cast<int64_t>(items.size());
    // Unlike insert, pop raises an error for a position outside the list. The default -1 has
    // already become the last index here.
    if (i < 0 || i >= static_cast<int64_t>(items.size())) Raise("IndexError", "pop的下标超出范围"_gbk);
    PyValue v = items[static_cast<size_t>(i)];
    items.erase(items.begin() + i);
    return v;
  }
  if (NameIs(name, "remove")) {
    Need(*this, name, a, 1, 1);
    for (size_t i = 0; i < items.size(); ++i)
      if (PyEquals(items[i], a.pos[0])) {
        // Only the first equal item goes; returning at once also avoids walking on over shifted
        // positions.
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        return {};
      }
    Raise("ValueError", ReprText(a.pos[0]) + "不在列表中"_gbk);
  }
  if (NameIs(name, "reverse")) {
    std::reverse(items.begin(), items.end());
    return {};
  }
  if (NameIs(name, "clear")) {
    items.clear();
    return {};
  }
  if (NameIs(name, "copy")) return PyValue::List(items);
  if (NameIs(name, "sort")) {
    SortItems(items, a);
    return {};
  }
  Raise("AttributeError", "list没有方法"_gbk + name);
}

PyValue PyEngine::DictMethod(const PyValue& self, const AnsiString& name, PyArgs& a) {
  PyDictData& d = *self.dict;
  const size_t n = a.pos.size();
  // The entries are collected into a new list at the time of the call, so a loop over it does not
  // walk the dictionary's own storage.
  if (NameIs(name, "keys") || NameIs(name, "values") || NameIs(name, "items")) {
    PyItems out;
    for (const auto& [k, v] : d.entries)
      out.push_back(NameIs(name, "keys") ? k : NameIs(name, "values") ? v : PyValue::Tuple({k, v}));
    // A view: a list that shows and names itself as dict_keys and its kin.
    PyValue view = PyValue::List(std::move(out));
    // The text field, otherwise unused by a list, carries the name that marks this one as a view.
    view.s = "dict_" + name;
    return view;
  }
  if (NameIs(name, "get")) {
    Need(*this, name, a, 1, 2);
    // A missing key is not entered into the dictionary here; setdefault does that.
    if (const PyValue* v = d.Get(a.pos[0])) return *v;
    return n > 1 ? a.pos[1] : PyValue{};
  }
  if (NameIs(name, "pop")) {
    Need(*this, name, a, 1, 2);
    if (const PyValue* v = d.Get(a.pos[0])) {
      // Copied before Erase, since `v` points into the dictionary.
      PyValue r = *v;
      d.Erase(a.pos[0]);
      return r;
    }
    if (n > 1) return a.pos[1];
    Raise("KeyError", "字典没有键"_gbk + ReprText(a.pos[0]));
  }
  if (NameIs(name, "popitem")) {
    if (d.entries.empty()) Raise("KeyError", "字典是空的"_gbk);
    auto [k, v] = d.PopLast();
    return PyValue::Tuple({k, v});
  }
  if (NameIs(name, "clear")) {
    d.Clear();
    return {};
  }
  if (NameIs(name, "copy")) {
    // The whole data block is assigned, so the entries and what is needed to find them are copied
    // together.
    PyValue c = PyValue::Dict();
    *c.dict = d;
    return c;
  }
  if (NameIs(name, "update")) {
    if (n) {
      if (a.pos[0].type != PyType::Dict) Raise("TypeError", "update的参数要字典"_gbk);
      // The sum assumes that no key is shared, so it is an upper bound of the new size.
      CheckSize(d.entries.size() + a.pos[0].dict->entries.size());
      for (const auto& [k, v] : a.pos[0].dict->entries) d.Put(k, v);
    }
    CheckSize(d.entries.size() + a.kw.size());
    // Keywords are put in after the dictionary argument and therefore win when both hold the same
    // key.
    for (const auto& [k, v] : a.kw) d.Put(PyValue::Str(k), v);
    return {};
  }
  if (NameIs(name, "setdefault")) {
    Need(*this, name, a, 1, 2);
    if (const PyValue* v = d.Get(a.pos[0])) return *v;
    CheckSize(d.entries.size() + 1);
    d.Put(a.pos[0], n > 1 ? a.pos[1] : PyValue{});
    return n > 1 ? a.pos[1] : PyValue{};
  }
  Raise("AttributeError", "dict没有方法"_gbk + name);
}

// A set has two forms. While `order` is set, the table alone is right and `items` may lag, which
// `itemsBehind` records. Without it, `items` holds the order of arrival and `index` the same
// values for lookup, and every change must update both.
PyValue PyEngine::SetMethod(const PyValue& self, const AnsiString& name, PyArgs& a) {
  PyItems& items = *self.items;  // of a set of whole numbers: read through SetItems
  PyDictData& index = *self.dict;  // the items, found by hash
  // A set of whole numbers keeps its items in CPython's order, in its table
  // alone.
  std::shared_ptr<PyIntSetTable>& order = index.wholeOrder;
  auto add = [&](const PyValue& x) {
    if (order) {
      if (x.IsIntLike()) {
        // The flag remembers that the value came in as a truth value, so that pop can give back
        // True instead of 1.
        const PyIntSetTable::Key key{x.i, x.type == PyType::Bool};
        // The limit matters only for a new value; adding one that is already there to a full set
        // is allowed.
        if (order->Size() >= static_cast<size_t>(sizeLimit) && !order->Contains(key.value)) ValueTooLarge();
        if (order->Add(key)) index.itemsBehind = true;
        return;
      }
      if (SetHas(self, x)) return;  // 1.0 in {1}
      // Anything else: from now on the set keeps the order its items come
      // in, found by its index.
      SetItems(self);
      for (const PyValue& y : items) index.Put(y, PyValue{});
      order.reset();
    }
    if (index.Find(x) >= 0) return;
    CheckSize(items.size() + 1);
    index.Put(x, PyValue{});
    items.push_back(x);
  };
  if (NameIs(name, "add")) {
    Need(*this, name, a, 1, 1);
    add(a.pos[0]);
    return {};
  }
  if (NameIs(name, "remove") || NameIs(name, "discard")) {
    Need(*this, name, a, 1, 1);
    const PyValue& x = a.pos[0];
    if (order) {
      int64_t key = 0;
      // A value without a whole-number key cannot be in this form of the set, so it falls through
      // to the not-found handling below.
      if (WholeKeyOf(x, key) && order->Discard(key)) {
        index.itemsBehind = true;
        return {};
      }
    } else if (index.Erase(x)) {
      // The index has already dropped the value; this search removes it from `items` too, so that
      // both keep the same content.
      for (size_t i = 0; i < items.size(); ++i)
        if (PyEquals(items[i], x)) {
          items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
          break;
        }
      return {};
    }
    // Reached only when nothing was removed: remove reports it, discard stays silent.
    if (NameIs(name, "remove")) Raise("KeyError", "集合没有"_gbk + ReprText(x));
    return {};
  }
  if (NameIs(name, "pop")) {
    // Asks SetSize because `items` may be behind the table and its own size wrong.
    if (SetSize(self) == 0) Raise("KeyError", "集合是空的"_gbk);
    if (order) {
      PyIntSetTable::Key key;
      order->Pop(key);
      index.itemsBehind = true;
      return key.truth ? PyValue::Bool(key.value != 0) : PyValue::Int(key.value);
    }
    // In the other form the item that came in first leaves, and it is taken out of both `items`
    // and `index`.
    PyValue v = items.front();
    items.erase(items.begin());
    index.Erase(v);
    return v;
  }
  if (NameIs(name, "clear")) {
    items.clear();
    index.Clear();
    // A cleared set starts again with an empty table, even if it held texts before, so whole
    // numbers added next follow the table's order.
    order = std::make_shared<PyIntSetTable>();
    index.itemsBehind = false;
    return {};
  }
  // Copies from whichever side holds the current content; `items` cannot be used while a table
  // exists.
  if (NameIs(name, "copy")) return order ? PyValue::Set(PyIntSetTable::CopyOf(*order)) : PyValue::Set(items);
  static const std::pair<const char*, PyOp> kOps[] = {{"union", PyOp::BitOr},
                                                      {"intersection", PyOp::BitAnd},
                                                      {"difference", PyOp::Sub},
                                                      {"symmetric_difference", PyOp::BitXor}};
  for (const auto& [opName, op] : kOps)
    if (name == opName) {
      PyValue r = self;
      // Arguments are applied from left to right and may be any iterable: {1, 2,
      // 3}.difference([1], [2]) first leaves {2, 3}, then {3}.
      for (const PyValue& other : a.pos) r = Binary(op, r, PyValue::Set(ItemsOf(other)));
      // Without arguments `r` would still be the set itself; a new one is built so that later
      // changes to the result do not reach the original.
      if (a.pos.empty()) r = PyValue::Set(SetItems(self));
      return r;
    }
  if (NameIs(name, "update")) {
    for (const PyValue& other : a.pos) {
      // Tested anew for each argument, because `add` may have dropped the table while an earlier
      // one was merged.
      if (order && other.type == PyType::Set && other.dict->wholeOrder) {
        // Another set of whole numbers is merged as CPython merges it.
        order->AddAll(*other.dict->wholeOrder);
        index.itemsBehind = true;
        CheckSize(order->Size());
        continue;
      }
      for (const PyValue& x : ItemsOf(other)) add(x);
    }
    return {};
  }
  if (NameIs(name, "issubset") || NameIs(name, "issuperset")) {
    Need(*this, name, a, 1, 1);
    // Turning the argument into a set lets lists and other iterables be compared too.
    const PyValue other = PyValue::Set(ItemsOf(a.pos[0]));
    const PyValue& small = NameIs(name, "issubset") ? self : other;
    const PyValue& big = NameIs(name, "issubset") ? other : self;
    // Every item of the smaller side needs an equal partner in the bigger one; an empty smaller
    // side gives True.
    for (const PyValue& x : SetItems(small)) {
      bool found = false;
      for (const PyValue& y : SetItems(big))
        if (PyEquals(x, y)) found = true;
      if (!found) return PyValue::Bool(false);
    }
    return PyValue::Bool(true);
  }
  Raise("AttributeError", "set没有方法"_gbk + name);
}

}  // namespace hlxk
