/*
 * Turns C-like text into one style per byte, and a style into a colour with bold and italic flags.
 * CKeywords builds the word set that ColourCSource looks runs up in, and LookOf gives the look of
 * each style it returns. The scan moves forward once, with three state flags and the start of the
 * open run. Nothing is kept between calls, so an edit means scanning the whole text again.
 */
#include "textlang/c_syntax_colouring.h"

#include "foundation/text_helpers.h"

namespace hlxk {

namespace {

constexpr const char* kFixedKeywords[] = {
    "for",   "if",     "else",    "do",     "while",  "continue", "break",  "return", "exit",
    "switch", "case",  "default", "main",   "long",   "short",    "int",    "char",   "float",
    "double", "const", "bool",    "void",   "PI",     "struct",   "sizeof", "union",  "typedef",
    "goto",  "auto",   "signed",  "unsigned", "static", "extern", "enum",   "true",   "false"};

TCodeStyle SeparatorStyle(char c) {
  switch (c) {
    case '{':
    case '}':
      return TCodeStyle::Brace;
    case '(':
    case ')':
      return TCodeStyle::Paren;
    case '=':
    case '>':
    case '<':
    case '!':
    case '|':
    case '&':
      return TCodeStyle::Operator;
    default:
      return TCodeStyle::Plain;
  }
}

}  // namespace

TCodeStyleLook LookOf(TCodeStyle style) {
  switch (style) {
    case TCodeStyle::Keyword: return {0x000000, true, false};
    case TCodeStyle::Comment: return {0x585858, false, true};
    case TCodeStyle::String: return {0xFF0000, false, false};
    case TCodeStyle::Brace: return {0x0000FF, true, false};
    // Packed blue, green, red: 57, 81, 200 give 0x3951C8.
    case TCodeStyle::Paren: return {(57 << 16) | (81 << 8) | 200, true, false};
    case TCodeStyle::Operator: return {0xFF00FF, true, false};
    case TCodeStyle::Plain: break;
  }
  return {};
}

bool IsWordSeparator(unsigned char c) {
  return c == 9 || c == 10 || c == 13 || (c >= 32 && c <= 34) || (c >= 36 && c <= 45) || c == 47 ||
         (c >= 58 && c <= 64) || (c >= 91 && c <= 94) || c == 96 || (c >= 123 && c <= 126);
}

std::set<AnsiString> CKeywords(const TStringList& completionEntries) {
  std::set<AnsiString> words(std::begin(kFixedKeywords), std::end(kFixedKeywords));
  for (const AnsiString& entry : completionEntries) {
    AnsiString word = Trim(SplitBefore("(", entry));
    // An entry such as "(x)" leaves no word and is skipped; one that repeats a fixed keyword
    // changes nothing, as the set holds it once.
    if (!word.empty()) words.insert(std::move(word));
  }
  return words;
}

std::vector<TCodeStyle> ColourCSource(std::string_view text, const std::set<AnsiString>& keywords) {
  const int n = static_cast<int>(text.size());
  std::vector<TCodeStyle> styles(text.size(), TCodeStyle::Plain);
  if (TrimView(text).empty()) return styles;
  bool lineComment = false, blockComment = false, inString = false;
  int runStart = 0;
  // A run takes the style of the state at its end.
  const auto colourRun = [&](int from, int to) {
    if (to <= from) return;
    TCodeStyle style = TCodeStyle::Plain;
    // Comment is tested before string, so a quote inside a comment does not change the comment's
    // style.
    if (lineComment || blockComment)
      style = TCodeStyle::Comment;
    else if (inString)
      style = TCodeStyle::String;
    else if (keywords.count(AnsiString(text.substr(from, to - from))))
      style = TCodeStyle::Keyword;
    for (int k = from; k < to; ++k) styles[k] = style;
  };
  // A two-byte token needs its second byte before the text's last one.
  const auto pair = [&](int i, char a, char b) {
    // This bound also keeps i + 2 within n - 1, so the branches that step two bytes never pass the
    // end of the scan.
    return i + 1 < n - 1 && text[i] == a && text[i + 1] == b;
  };
  int i = 0;
  while (i < n - 1) {
    const char c = text[i];
    if (c == '"') {
      if (inString) {
        // The flag flips only after this call, so the closing quote is still coloured as string;
        // an opening quote starts the new run instead.
        colourRun(runStart, i + 1);
        runStart = i + 1;
      } else {
        colourRun(runStart, i);
        runStart = i;
      }
      inString = !inString;
      ++i;
    } else if (c == '\\' && inString && i + 1 < n - 1 &&
               (text[i + 1] == '"' || text[i + 1] == 'n' || text[i + 1] == 'r' ||
                text[i + 1] == 't')) {
      // Stepping over both bytes keeps an escaped quote from ending the string, and the backslash,
      // itself a separator, from cutting the run.
      i += 2;
    } else if (pair(i, '/', '/')) {
      // The text before the token is coloured first, while the old state holds: in "a//b" the "a"
      // must not become comment.
      colourRun(runStart, i);
      lineComment = true;
      runStart = i;
      i += 2;
    } else if (pair(i, '/', '*')) {
      colourRun(runStart, i);
      blockComment = true;
      runStart = i;
      i += 2;
    } else if (pair(i, '*', '/')) {
      colourRun(runStart, i + 2);
      blockComment = false;
      runStart = i + 2;
      i += 2;
    } else if (c == '\r') {
      if (lineComment) {
        colourRun(runStart, i);
        lineComment = false;
        runStart = i;
      }
      ++i;
    } else if (IsWordSeparator(static_cast<unsigned char>(c))) {
      // Reached only after quotes and comment tokens are ruled out, since their bytes are
      // separators too. In "if (a)" the blank closes the run "if", which is looked up as a
      // keyword.
      colourRun(runStart, i);
      styles[i] = SeparatorStyle(c);
      runStart = i + 1;
      ++i;
    } else {
      ++i;
    }
  }
  // Closes the run still open at the end, such as an unfinished comment.
  colourRun(runStart, n - 1);
  return styles;
}

}  // namespace hlxk
