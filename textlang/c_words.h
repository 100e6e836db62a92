// Word helpers of the C-like language's statement texts.
#pragma once

#include "foundation/text_helpers.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk::c_words {

// The trimmed text before the first blank (the whole text without one).
inline AnsiString FirstWord(const AnsiString& s) { return Trim(SplitBefore(" ", s)); }
// The trimmed text after the first blank; empty without one.
inline AnsiString AfterFirstBlank(const AnsiString& s) {
  const size_t p = s.find(' ');
  return p == AnsiString::npos ? AnsiString() : Trim(s.substr(p + 1));
}

// Splits at commas outside double quotes and parentheses (the items of a
// declaration, of a for step); items untrimmed.
inline void SplitTopLevel(const AnsiString& text, TStringList& items) {
  items.Clear();
  AnsiString cur;
  bool quotes = false;
  int depth = 0;
  for (const char c : text) {
    if (c == '"') quotes = !quotes;
    if (!quotes) {
      if (c == '(') ++depth;
      if (c == ')' && depth > 0) --depth;
      if (c == ',' && depth == 0) {
        items.Add(cur);
        cur.clear();
        continue;
      }
    }
    cur += c;
  }
  items.Add(cur);
}

inline bool IsTypeWord(const AnsiString& w) {
  return w == "int" || w == "char" || w == "float" || w == "double" || w == "bool" ||
         w == "long" || w == "short" || w == "unsigned" || w == "signed";
}

// The one word a declaration's type words store as (long long, long int
// and unsigned long long are long; unsigned int is unsigned).
inline AnsiString OneTypeWord(const AnsiString& words) {
  for (const char* w : {"double", "float", "char", "bool", "long", "short", "unsigned"})
    for (AnsiString rest = words; !rest.empty(); rest = AfterFirstBlank(rest))
      if (FirstWord(rest) == w) return w;
  return "int";
}

// A declaration's type (as one word) and its declarators.
inline void SplitDeclaration(const AnsiString& s, AnsiString& type, AnsiString& declarators) {
  AnsiString words = FirstWord(s);
  declarators = AfterFirstBlank(s);
  while (IsTypeWord(FirstWord(declarators)) && declarators.find(' ') != AnsiString::npos) {
    words += " " + FirstWord(declarators);
    declarators = AfterFirstBlank(declarators);
  }
  type = OneTypeWord(words);
}

}  // namespace hlxk::c_words
