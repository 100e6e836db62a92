// Keyword colouring of the C-like editor: the styles of every byte of a
// program text (GBK, lines ended by CR LF), found in one scan that keeps a
// line-comment, a block-comment and an in-string state.
//
// A run of bytes between separators takes the style of the state at its
// end: comment, string, keyword (a whole run equal to a keyword) or plain.
// Each separator gets a style of its own (braces, parentheses, the
// comparison and logic signs, the rest plain), inside strings and comments
// too.  Quotes toggle the string state everywhere, also inside comments; a
// CR outside a line comment ends no run, so the last word of a line forms
// one run with its CR and is never a keyword.  Two-byte tokens ("//", "/*",
// "*/", escapes) count only when their second byte is not the text's last;
// the last byte keeps the plain style.
#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

enum class TCodeStyle : unsigned char {
  Plain,     // black regular
  Keyword,   // black bold
  Comment,   // RGB(88,88,88) italic
  String,    // blue regular
  Brace,     // red bold
  Paren,     // RGB(200,81,57) bold
  Operator,  // fuchsia bold: = > < ! | &
};

struct TCodeStyleLook {
  int colour = 0;  // 0x00BBGGRR
  bool bold = false;
  bool italic = false;
};
TCodeStyleLook LookOf(TCodeStyle style);

// The bytes that end identifiers: ASCII 9, 10, 13, 32–34, 36–45, 47,
// 58–64, 91–94, 96 and 123–126.  Letters, digits, "_", "#", "." and every
// byte above 127 belong to identifiers.
bool IsWordSeparator(unsigned char c);

// The fixed keywords and the trimmed text before "(" of every completion
// entry (the whole entry without one).
std::set<AnsiString> CKeywords(const TStringList& completionEntries);

// One style per byte of the text.
std::vector<TCodeStyle> ColourCSource(std::string_view text, const std::set<AnsiString>& keywords);

}  // namespace hlxk
