// Word helpers of the C-like language's statement texts.
#pragma once

#include "foundation/text_helpers.h"
#include "platform/gbk.h"

namespace hlxk::c_words {

// The trimmed text before the first blank (the whole text without one).
inline AnsiString FirstWord(const AnsiString& s) { return Trim(SplitBefore(" ", s)); }
// The trimmed text after the first blank; empty without one.
inline AnsiString AfterFirstBlank(const AnsiString& s) {
  const size_t p = s.find(' ');
  return p == AnsiString::npos ? AnsiString() : Trim(s.substr(p + 1));
}

}  // namespace hlxk::c_words
