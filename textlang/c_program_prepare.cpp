// Preparation of a C-like program: included files merged, comments
// removed, one statement per numbered line, one-statement bodies braced,
// globals and structure types declared, functions and blocks found.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "platform/bounded_read.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "textlang/c_interpreter.h"
#include "textlang/c_words.h"

namespace hlxk {

namespace {

bool IsBlank(std::string_view s) { return Trim(s).empty(); }

using c_words::AfterFirstBlank;
using c_words::FirstWord;

// The text of the program's lines, each ended by CR LF.
AnsiString JoinCrLf(const TStringList& lines) {
  AnsiString out;
  for (const AnsiString& l : lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

// The line of the "}" closing the "{" at the line; -1 when none.
int FindBlockEndIn(const TStringList& lines, int open) {
  if (open < 0 || open >= lines.Count() || SplitAfter("=", lines[open]) != "{") return -1;
  int depth = 0;
  for (int i = open; i < lines.Count(); ++i) {
    const AnsiString s = SplitAfter("=", lines[i]);
    if (s == "{") ++depth;
    if (s == "}" && --depth == 0) return i;
  }
  return -1;
}

bool StartsWithWord(const AnsiString& text, std::string_view word) {
  return text.size() > word.size() && text.compare(0, word.size(), word) == 0 &&
         text[word.size()] == ' ';
}

// The code of the character constant at the start of the text ('A', '\n',
// '\0', '\''), with its length; -1 when the text starts with none.
int CharacterConstant(std::string_view t, size_t& length) {
  if (t.size() < 3 || t[0] != '\'') return -1;
  if (t[1] != '\\') {
    if (t[2] != '\'' || t[1] == '\'') return -1;
    length = 3;
    return static_cast<unsigned char>(t[1]);
  }
  if (t.size() < 4) return -1;
  const char e = t[2];
  // An octal escape: up to three digits ('\0', '\101').
  if (e >= '0' && e <= '7') {
    int code = 0;
    size_t i = 2;
    for (; i < t.size() && i < 5 && t[i] >= '0' && t[i] <= '7'; ++i) code = code * 8 + (t[i] - '0');
    if (i >= t.size() || t[i] != '\'') return -1;
    length = i + 1;
    return code & 0xFF;
  }
  if (t[3] != '\'') return -1;
  length = 4;
  switch (e) {
    case 'n': return '\n';
    case 't': return '\t';
    case 'r': return '\r';
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'v': return '\v';
    case '\\': return '\\';
    case '\'': return '\'';
    case '"': return '"';
    case '?': return '?';
    default: return -1;
  }
}

// The position of the ")" closing the "(" at the position (outside
// quotes); npos when none.
size_t ClosingParen(const AnsiString& s, size_t open) {
  int depth = 0;
  bool quotes = false;
  for (size_t i = open; i < s.size(); ++i) {
    if (s[i] == '"') quotes = !quotes;
    if (quotes) continue;
    if (s[i] == '(') ++depth;
    if (s[i] == ')' && --depth == 0) return i;
  }
  return AnsiString::npos;
}

bool IsNameStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }

// The end of the operand that starts at the position: a group in
// parentheses, a number, a text, a name with its subscripts or its call's
// arguments, each after any signs; npos when none.
size_t OperandEnd(const AnsiString& t, size_t i) {
  while (i < t.size() && (t[i] == ' ' || t[i] == '-' || t[i] == '+' || t[i] == '!')) ++i;
  if (i >= t.size()) return AnsiString::npos;
  auto closing = [&](size_t open, char o, char c) -> size_t {
    int depth = 0;
    bool quotes = false;
    for (size_t k = open; k < t.size(); ++k) {
      if (t[k] == '"') quotes = !quotes;
      if (quotes) continue;
      if (t[k] == o) ++depth;
      if (t[k] == c && --depth == 0) return k + 1;
    }
    return AnsiString::npos;
  };
  if (t[i] == '(') return closing(i, '(', ')');
  if (t[i] == '"') {
    const size_t close = t.find('"', i + 1);
    return close == AnsiString::npos ? close : close + 1;
  }
  if (!IsNameChar(t[i]) && t[i] != '.') return AnsiString::npos;
  while (i < t.size() && (IsNameChar(t[i]) || t[i] == '.')) ++i;
  while (i < t.size() && (t[i] == '[' || t[i] == '(')) {
    i = closing(i, t[i], t[i] == '[' ? ']' : ')');
    if (i == AnsiString::npos) return i;
  }
  return i;
}

// The statement with C's number forms as decimal numbers: 0x1F is 31,
// 010 is 8, and the suffixes of 10L, 3000000000LL, 5u and 1.5f are dropped.
AnsiString RewriteNumbers(const AnsiString& t) {
  AnsiString out;
  out.reserve(t.size());
  bool quotes = false;
  for (size_t i = 0; i < t.size();) {
    const char c = t[i];
    if (c == '"') quotes = !quotes;
    const bool starts = !quotes && c >= '0' && c <= '9' &&
                        (i == 0 || (!IsNameChar(t[i - 1]) && t[i - 1] != '.'));
    if (!starts) {
      out += c;
      ++i;
      continue;
    }
    size_t e = i;
    while (e < t.size() && (IsNameChar(t[e]) || t[e] == '.' ||
                            ((t[e] == '+' || t[e] == '-') && (t[e - 1] == 'e' || t[e - 1] == 'E') &&
                             !(t[i] == '0' && i + 1 < t.size() && (t[i + 1] == 'x' || t[i + 1] == 'X')))))
      ++e;
    AnsiString number = t.substr(i, e - i);
    i = e;
    const bool hex = number.size() > 2 && number[0] == '0' && (number[1] == 'x' || number[1] == 'X');
    // Integer suffixes, and a real's f.
    while (!number.empty() && std::string_view("uUlL").find(number.back()) != std::string_view::npos)
      number.pop_back();
    if (!hex && number.size() > 1 && (number.back() == 'f' || number.back() == 'F') &&
        FindFirstOf(number, ".eE") != AnsiString::npos)
      number.pop_back();
    if (hex) {
      unsigned long long v = 0;
      bool ok = number.size() > 2;
      for (size_t k = 2; k < number.size() && ok; ++k) {
        const char h = number[k];
        const int d = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10
                                                       : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
        ok = d >= 0;
        v = v * 16 + static_cast<unsigned>(d < 0 ? 0 : d);
      }
      out += ok ? AnsiString(std::to_string(v)) : number;
      continue;
    }
    if (number.size() > 1 && number[0] == '0' &&
        number.find_first_not_of("01234567") == AnsiString::npos) {
      unsigned long long v = 0;
      for (size_t k = 1; k < number.size(); ++k) v = v * 8 + static_cast<unsigned>(number[k] - '0');
      out += AnsiString(std::to_string(v));
      continue;
    }
    out += number;
  }
  return out;
}

// The statement with C's casts, (int) x or (double)(a + b), written as
// calls of the conversion: __cast_int(x), __cast_double(a + b).
AnsiString RewriteCasts(const AnsiString& t) {
  if (t.find('(') == AnsiString::npos || t.find(')') == AnsiString::npos) return t;
  AnsiString out = t;
  bool quotes = false;
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '"') quotes = !quotes;
    if (quotes || out[i] != '(') continue;
    size_t before = i;
    while (before > 0 && out[before - 1] == ' ') --before;
    // A name right before the parenthesis makes it a call, except a
    // keyword: return (double)s / n casts.
    size_t word = before;
    while (word > 0 && IsNameChar(out[word - 1])) --word;
    const std::string_view name = std::string_view(out).substr(word, before - word);
    if (before > 0 && (out[before - 1] == ']' || (!name.empty() && name != "return" && name != "case")))
      continue;
    const size_t close = out.find(')', i);
    if (close == AnsiString::npos) break;
    AnsiString words = Trim(out.substr(i + 1, close - i - 1));
    if (words.empty()) continue;
    bool allTypes = true;
    for (AnsiString rest = words; !rest.empty() && allTypes; rest = AfterFirstBlank(rest))
      allTypes = c_words::IsTypeWord(FirstWord(rest));
    if (!allTypes) continue;
    const size_t end = OperandEnd(out, close + 1);
    if (end == AnsiString::npos) continue;
    const AnsiString operand = Trim(out.substr(close + 1, end - close - 1));
    out = out.substr(0, i) + "__cast_" + c_words::OneTypeWord(words) + "(" + operand + ")" +
          out.substr(end);
  }
  return out;
}

// The text with every name outside quotes that the table holds replaced by
// its text.
AnsiString ReplaceNames(const AnsiString& text, const std::vector<std::pair<AnsiString, AnsiString>>& table) {
  if (table.empty()) return text;
  AnsiString out;
  out.reserve(text.size());
  char quote = 0;
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (quote) {
      out += c;
      if (c == '\\' && i + 1 < text.size()) {
        out += text[i + 1];
        i += 2;
        continue;
      }
      if (c == quote) quote = 0;
      ++i;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      out += c;
      ++i;
      continue;
    }
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      out += text.substr(i);  // a comment keeps its words
      break;
    }
    if (!IsNameStart(c) || (i > 0 && IsNameChar(text[i - 1]))) {
      out += c;
      ++i;
      continue;
    }
    size_t e = i;
    while (e < text.size() && IsNameChar(text[e])) ++e;
    const std::string_view name(text.data() + i, e - i);
    const auto it = std::find_if(table.rbegin(), table.rend(),
                                 [&](const auto& d) { return d.first == name; });
    if (it != table.rend())
      out += it->second;
    else
      out.append(name);
    i = e;
  }
  return out;
}

}  // namespace

AnsiString TPro_c::StatementAt(int index) const {
  const AnsiString& line = L()[index];
  const size_t eq = line.find('=');
  return eq == AnsiString::npos ? line : line.substr(eq + 1);
}

int TPro_c::LineNumberAt(int index) const { return TextToInt(SplitBefore("=", L()[index])); }

TStringList TPro_c::CollectIncludeLines(const AnsiString& text) {
  TStringList lines(text), found;
  for (const AnsiString& raw : lines) {
    const AnsiString line = Trim(raw);
    if (line.empty()) continue;
    if (line[0] == '{' || line[0] == '}') break;
    if (line[0] == '#') found.Add(line);
  }
  return found;
}

AnsiString TPro_c::ReadIncludeFile(const AnsiString& line) {
  currentIncludePath_.clear();
  if (IsBlank(line)) return {};
  const size_t lt = line.find('<');
  if (lt == AnsiString::npos || !EqualsNoCase(Trim(line.substr(0, lt)), "#include")) return {};
  AnsiString name = Trim(SplitBefore(">", Trim(line.substr(lt + 1))));
  name = TrimUnquote(name);
  // Only a file beside the program: any folder part of the name is dropped.
  name = platform::ExtractFileName(name);
  if (name.empty() || name == "." || name == "..") return {};
  AnsiString folder = ProgramFile.empty() ? ProgramFolderPath
                                          : platform::ExtractFileDir(ProgramFile);
  const AnsiString path = platform::JoinPath(folder, name);
  if (!platform::FileExists(path)) return {};
  TStringList lines;
  if (!platform::ReadOutsideLines(platform::ModelToQPath(path), platform::kMaxProgramTextBytes,
                                  platform::kProgramTextLines, lines))
    return {};
  currentIncludePath_ = path;
  return JoinCrLf(lines);
}

namespace {
constexpr size_t kMaxDefineText = 4096;  // the longest text one name stands for
}  // namespace

AnsiString TPro_c::ReplaceDefines(const AnsiString& text) {
  // "#define NAME text": NAME is replaced by the text in the lines after
  // it, as C's preprocessor replaces it; a macro with parameters is not
  // supported.
  std::vector<std::pair<AnsiString, AnsiString>> table;
  TStringList lines(text);
  for (int i = 0; i < lines.Count(); ++i) {
    const AnsiString line = Trim(lines[i]);
    if (line.compare(0, 1, "#") == 0 && FirstWord(Trim(line.substr(1))) == "define") {
      AnsiString rest = Trim(AfterFirstBlank(Trim(line.substr(1))));
      size_t e = 0;
      while (e < rest.size() && IsNameChar(rest[e])) ++e;
      const AnsiString name = rest.substr(0, e);
      if (name.empty() || !IsNameStart(name[0]) || (e < rest.size() && rest[e] == '(')) {
        CurrentLine = IntToText(i + 1);
        Unsupported("不支持带参数的#define"_gbk);
        continue;
      }
      AnsiString value = rest.substr(e);
      for (const char* cut : {"//", "/*"})
        if (const size_t c = value.find(cut); c != AnsiString::npos) value = value.substr(0, c);
      value = Trim(ReplaceNames(value, table));
      if (value.size() > kMaxDefineText) {
        CurrentLine = IntToText(i + 1);
        Unsupported("#define的值太长"_gbk);
        return text;
      }
      table.emplace_back(name, value);
      continue;
    }
    if (!table.empty()) lines[i] = ReplaceNames(lines[i], table);
    if (lines[i].size() > kMaxDefineText * 16) {
      // Names that stand for names many times over.
      CurrentLine = IntToText(i + 1);
      Unsupported("#define替换后这一行太长"_gbk);
      return text;
    }
  }
  return table.empty() ? text : JoinCrLf(lines);
}

void TPro_c::Unsupported(const AnsiString& what) {
  StopWith(what);
  unsupported_ = true;
}

void TPro_c::SplitCSource(const AnsiString& text, TStringList& lines) {
  prepared_.clear();
  preparedCount_ = -1;
  cacheFor_ = nullptr;
  unsupported_ = false;
  lines.Clear();
  IncludeMap.Clear();
  TStringList work(text);
  for (const AnsiString& include : CollectIncludeLines(text)) {
    const AnsiString body = ReadIncludeFile(include);
    if (IsBlank(body)) continue;
    IncludeMap.Add(platform::ExtractFileName(currentIncludePath_) + "\t" +
                   IntToText(work.Count() + 1));
    work.SetText(JoinCrLf(work) + "\r\n" + body);
  }
  const AnsiString merged = ReplaceDefines(JoinCrLf(work));

  AnsiString piece, head;
  int lineNo = 1;
  bool lineComment = false, blockComment = false, quotes = false, headFlag = false;
  int initialiser = 0;  // brace depth of an initialiser being read
  int parens = 0;       // open parentheses: a for head keeps its empty parts
  // The heads of the open blocks, and whether the block closed last was a
  // do loop's (its "while (...);" is the loop's test).
  std::vector<AnsiString> heads;
  bool closedDo = false;
  auto emit = [&](const AnsiString& p) {
    const AnsiString t = RewriteCasts(RewriteNumbers(Trim(p)));
    if (!t.empty()) lines.Add(IntToText(lineNo) + "=" + t);
  };
  auto emitPiece = [&] {
    emit(piece);
    piece.clear();
  };
  const size_t n = merged.size();
  for (size_t i = 0; i < n; ++i) {
    const char c = merged[i];
    const char next = i + 1 < n ? merged[i + 1] : '\0';
    if (c == '\r') {
      if (!blockComment) {
        if (!Trim(piece).empty() && Trim(piece)[0] == '#')
          emitPiece();
        else
          piece += ' ';
      }
      ++lineNo;
      lineComment = false;
      quotes = false;  // a text ends with its line
      continue;
    }
    if (c == '\n') {
      lineComment = false;
      continue;
    }
    if (lineComment) continue;
    if (blockComment) {
      if (c == '*' && next == '/') {
        blockComment = false;
        piece += ' ';  // a comment inside a statement is a blank there
        ++i;
      }
      continue;
    }
    if (quotes) {
      if (c == '\\') {
        if (next == '"') {
          piece += '"';
          ++i;
          continue;
        }
        if (next == '\\') {
          piece += '\\';
          ++i;
          continue;
        }
        if (next == 't' || next == 'T' || next == 'n' || next == 'N' || next == 'r' || next == 'R') {
          piece += (next == 't' || next == 'T') ? '\t' : (next == 'n' || next == 'N') ? '\n' : '\r';
          ++i;
          continue;
        }
      }
      if (c == '"') quotes = false;
      piece += c;
      continue;
    }
    if (c == '/' && next == '*') {
      blockComment = true;
      ++i;
      continue;
    }
    if (c == '/' && next == '/') {
      lineComment = true;
      ++i;
      continue;
    }
    if (c == '\'') {
      // A character constant is its code, as C reads it.
      size_t length = 0;
      const int code = CharacterConstant(std::string_view(merged).substr(i), length);
      if (code >= 0) {
        piece += IntToText(code);
        i += length - 1;
        continue;
      }
    }
    if (c == ';') {
      AnsiString t = Trim(piece);
      const size_t paren = t.find('(');
      const bool whileHead = paren != AnsiString::npos && Trim(t.substr(0, paren)) == "while" &&
                             ClosingParen(t, paren) + 1 == t.size();
      if (whileHead && closedDo) {
        t = "dowhile" + t.substr(paren);
      } else if (whileHead) {
        // A while loop with an empty body.
        emit(t);
        lines.Add(IntToText(lineNo) + "={");
        lines.Add(IntToText(lineNo) + "=}");
        piece.clear();
        closedDo = false;
        continue;
      }
      closedDo = false;
      if (parens > 0 && t.empty()) {
        lines.Add(IntToText(lineNo) + "=");
        piece.clear();
        continue;
      }
      if (!headFlag && !t.empty() && StartsWithWord(Trim(head), "struct") &&
          !AfterFirstBlank(Trim(head)).empty())
        emit(Trim(head) + " " + t);
      else
        emit(t);
      piece.clear();
      if (!headFlag) head.clear();
      continue;
    }
    // A case label ends at its colon; a condition's a ? b : c keeps it.
    if (c == ':' && !initialiser && parens == 0 && piece.find('?') == AnsiString::npos) {
      piece += ':';
      emitPiece();
      continue;
    }
    if (c == '{') {
      const AnsiString t = Trim(piece);
      if (initialiser || (!t.empty() && t.back() == '=')) {
        // A brace initialiser; inner braces of a table's rows are commas.
        if (initialiser == 0) piece += "__dg_init(";
        else if (!t.empty() && t.back() != '(' && t.back() != ',') piece += ',';
        ++initialiser;
      } else {
        closedDo = false;
        parens = 0;
        head = piece;
        headFlag = true;
        heads.push_back(t);
        emitPiece();
        lines.Add(IntToText(lineNo) + "={");
      }
      continue;
    }
    if (c == '}') {
      if (initialiser) {
        if (--initialiser == 0) piece += ')';
      } else {
        parens = 0;
        headFlag = false;
        emitPiece();
        lines.Add(IntToText(lineNo) + "=}");
        closedDo = !heads.empty() && heads.back() == "do";
        if (!heads.empty()) heads.pop_back();
      }
      continue;
    }
    if (c == '"') quotes = true;
    if (c == '(') ++parens;
    if (c == ')' && parens > 0) --parens;
    piece += c;
  }
  WrapSingleStatements(lines);
}

namespace {

// Position right after the ")" closing the first top-level parenthesis
// group, skipping groups followed by "||" or "&&"; npos when none.
size_t AfterConditionGroup(const AnsiString& s) {
  int depth = 0;
  bool quotes = false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') quotes = !quotes;
    if (quotes) continue;
    if (c == '(') {
      ++depth;
    } else if (c == ')' && depth > 0 && --depth == 0) {
      const AnsiString rest = TrimLeft(s.substr(i + 1));
      if (rest.compare(0, 2, "||") == 0 || rest.compare(0, 2, "&&") == 0) continue;
      return i + 1;
    }
  }
  return AnsiString::npos;
}

size_t AfterFirstOutsideQuotes(const AnsiString& s, char ch) {
  bool quotes = false;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '"') quotes = !quotes;
    if (!quotes && s[i] == ch) return i + 1;
  }
  return AnsiString::npos;
}

// Position right after the first ")" not preceded by an unmatched "("
// (outside quotes): the end of a for head's step; npos when none.
size_t AfterUnopenedClose(const AnsiString& s) {
  int depth = 0;
  bool quotes = false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') quotes = !quotes;
    if (quotes) continue;
    if (c == '(') ++depth;
    if (c == ')' && depth-- == 0) return i + 1;
  }
  return AnsiString::npos;
}

enum class HeadKind { kNone, kIf, kWhile, kElseIf, kElse, kFor, kDo };

HeadKind HeadOf(const AnsiString& s) {
  if (s == "do") return HeadKind::kDo;
  const size_t paren = s.find('(');
  const AnsiString headWord = Trim(paren == AnsiString::npos ? s : s.substr(0, paren));
  if (headWord == "if") return HeadKind::kIf;
  if (headWord == "while") return HeadKind::kWhile;
  if (headWord == "for") return HeadKind::kFor;
  if (headWord == "else") return HeadKind::kElse;
  if (headWord.find(' ') != AnsiString::npos && FirstWord(headWord) == "else")
    return AfterFirstBlank(headWord) == "if" ? HeadKind::kElseIf : HeadKind::kElse;
  return HeadKind::kNone;
}

}  // namespace

void TPro_c::WrapSingleStatements(TStringList& lines) {
  auto stmt = [&](int i) { return SplitAfter("=", lines[i]); };
  auto num = [&](int i) { return SplitBefore("=", lines[i]); };
  const auto count = [&] { return lines.Count(); };
  // The line of a head whose body follows (a for head's step line).
  auto bodyAfter = [&](int i) { return HeadOf(stmt(i)) == HeadKind::kFor ? i + 2 : i; };
  // First: a statement written on its head's line gets a line of its own.
  for (int i = 0; i < count(); ++i) {
    const HeadKind kind = HeadOf(stmt(i));
    if (kind == HeadKind::kNone || kind == HeadKind::kDo) continue;
    const int at = bodyAfter(i);
    if (at >= count()) continue;
    const AnsiString text = stmt(at);
    size_t start = AnsiString::npos;
    if (kind == HeadKind::kFor)
      start = AfterUnopenedClose(text);
    else if (kind == HeadKind::kElse)
      start = AfterFirstOutsideQuotes(text, ' ');
    else
      start = AfterConditionGroup(text);
    if (start == AnsiString::npos || Trim(text.substr(start)).empty()) {
      i = at;
      continue;
    }
    const AnsiString n = num(at);
    lines[at] = n + "=" + Trim(text.substr(0, start));
    lines.Insert(at + 1, n + "=" + Trim(text.substr(start)));
    i = at;  // the statement moved out may be a head itself
  }
  // The last line of the statement that starts at the line.
  std::function<int(int)> extent = [&](int k) -> int {
    if (k >= count()) return count() - 1;
    const AnsiString s = stmt(k);
    if (s == "{") {
      const int end = FindBlockEndIn(lines, k);
      return end < 0 ? count() - 1 : end;
    }
    const HeadKind kind = HeadOf(s);
    if (kind == HeadKind::kNone) return k;
    int e = extent(bodyAfter(k) + 1);
    if (kind == HeadKind::kDo) {
      if (e + 1 < count() && ClassifyCStatement(stmt(e + 1)) == kCDoWhile) ++e;
    } else if (kind == HeadKind::kIf || kind == HeadKind::kElseIf) {
      if (e + 1 < count()) {
        const HeadKind after = HeadOf(stmt(e + 1));
        if (after == HeadKind::kElse || after == HeadKind::kElseIf) e = extent(e + 1);
      }
    }
    return e;
  };
  // Then, from the last head to the first, a body that is one statement is
  // braced (the heads inside it are braced already).
  for (int i = count() - 1; i >= 0; --i) {
    const HeadKind kind = HeadOf(stmt(i));
    if (kind == HeadKind::kNone) continue;
    const int body = bodyAfter(i) + 1;
    if (body >= count() || stmt(body) == "{") continue;
    const int end = extent(body);
    lines.Insert(end + 1, num(end) + "=}");
    lines.Insert(body, num(body) + "={");
  }
}

// --- Declarations -------------------------------------------------------------

AnsiString TPro_c::ConvertByType(const AnsiString& type, const AnsiString& value) {
  // The last word of the type (the whole type when it ends in a blank).
  const size_t blank = type.rfind(' ');
  std::string_view effective =
      blank == AnsiString::npos ? std::string_view() : TrimView(std::string_view(type).substr(blank + 1));
  if (effective.empty()) effective = TrimView(type);
  AnsiString v = TrimUnquote(value);
  if (EqualsNoCase(effective, "char")) {
    // A character's code is a number, as C's char is; a text stays a text.
    if (TrimView(value).compare(0, 1, "\"") != 0 && IsFloatText(v)) {
      const double d = TextToReal(v);
      return RealToText(d < 0 ? std::ceil(d) : std::floor(d));
    }
    if (v.size() >= 2 && v.front() == '\'' && v.back() == '\'') v = v.substr(1, v.size() - 2);
    return "\"" + v + "\"";
  }
  if (effective == "int" || effective == "long" || effective == "short" ||
      effective == "unsigned") {
    // C cuts a real stored into an integer toward zero: 3.9 gives 3.
    // (The cheap test first: most values are whole numbers already.)
    if (FindFirstOf(v, ".eE") != AnsiString::npos && IsFloatText(v)) {
      const double d = TextToReal(v);
      return RealToText(d < 0 ? std::ceil(d) : std::floor(d));
    }
    if (v == "-0") return "0";  // an integer has no negative zero
    return v;
  }
  if (effective == "bool" && IsFloatText(v)) return TextToReal(v) != 0 ? "1" : "0";
  return v;
}

namespace {

// The last word of a type ("int" of "const int").
AnsiString BaseTypeWord(const AnsiString& type) {
  const size_t blank = type.rfind(' ');
  return blank == AnsiString::npos ? type : type.substr(blank + 1);
}

int IndexOfName(const TStringList& vars, const AnsiString& name) {
  for (int i = 0; i < vars.Count(); ++i) {
    const AnsiString& e = vars[i];
    if (e.size() > name.size() && e[name.size()] == '=' && e.compare(0, name.size(), name) == 0)
      return i;
  }
  return -1;
}

}  // namespace

int TPro_c::Declare(const AnsiString& type, const AnsiString& declarators, TStringList& vars) {
  if (IsBlank(declarators)) return -1;
  TStringList items;
  c_words::SplitTopLevel(declarators, items);
  for (const AnsiString& item : items) {
    const int eq = PosOutsideDQuotes('=', item);
    // The sizes an array is declared with (a[5], m[2][3]).
    declaredSizes_.clear();
    const AnsiString declarator = eq < 1 ? item : item.substr(0, static_cast<size_t>(eq - 1));
    if (Trim(declarator).compare(0, 1, "*") == 0) {
      Unsupported("不支持指针"_gbk);
      return -1;
    }
    for (size_t open = declarator.find('['); open != AnsiString::npos;
         open = declarator.find('[', open + 1)) {
      const size_t close = declarator.find(']', open);
      if (close == AnsiString::npos) break;
      const AnsiString size = Trim(declarator.substr(open + 1, close - open - 1));
      declaredSizes_.push_back(size.empty() ? 0
                                            : static_cast<int>(TextToReal(EvalNumeric(
                                                  size, &vars == &Globals ? nullptr : &vars))));
    }
    if (!declaredSizes_.empty()) {
      auto& list = arraySizes_[&vars];
      const AnsiString name = Trim(SplitBefore("[", declarator));
      // A block's array shadows an outer one of its name until the block
      // ends; outside blocks a declaration replaces the name's sizes.
      const bool inBlock = blockDeclarations_.locals == &vars;
      if (!inBlock)
        list.erase(std::remove_if(list.begin(), list.end(), [&](const ArraySizes& a) { return a.name == name; }),
                   list.end());
      list.push_back({name, declaredSizes_, inBlock});
    }
    if (eq < 1) {
      const AnsiString name = Trim(SplitBefore("[", item));
      // A number not given a value is 0 (an array starts without elements).
      const bool number = item.find('[') == AnsiString::npos && !EqualsNoCase(BaseTypeWord(type), "char");
      if (!name.empty() && !DeclaredEntry(vars, name)) AddDeclared(vars, name + "=" + type + "=" + (number ? "0" : ""));
      continue;
    }
    const AnsiString name = Trim(SplitBefore("[", item.substr(0, static_cast<size_t>(eq - 1))));
    declaredName_ = name;
    declaredType_ = type;
    initConsumed_ = false;
    // Declare into this list while the value is evaluated (a brace
    // initialiser stores the array itself).
    TStringList* target = &vars;
    std::swap(target, declaringList_);
    const AnsiString value = EvalNumeric(item.substr(static_cast<size_t>(eq)),
                                         &vars == &Globals ? nullptr : &vars);
    std::swap(target, declaringList_);
    if (initConsumed_) {
      initConsumed_ = false;
      continue;
    }
    if (DeclaredEntry(vars, name)) {
      StoreVariable(name, value, &vars == &Globals ? nullptr : &vars);
    } else {
      AddDeclared(vars, name + "=" + type + "=" + ConvertByType(type, value));
    }
  }
  return 0;
}

AnsiString* TPro_c::DeclaredEntry(TStringList& vars, const AnsiString& name) {
  // Inside a block only the block's own variables count: an outer one of
  // the name is shadowed, not declared again.
  const bool block = blockDeclarations_.locals == &vars;
  const int count = block ? blockDeclarations_.own : vars.Count();
  for (int i = 0; i < count; ++i) {
    AnsiString& e = vars[i];
    if (e.size() > name.size() && e[name.size()] == '=' && e.compare(0, name.size(), name) == 0) return &e;
  }
  return nullptr;
}

void TPro_c::AddDeclared(TStringList& vars, AnsiString entry) {
  if (blockDeclarations_.locals != &vars) {
    vars.Add(std::move(entry));
    return;
  }
  // A block's variables stand before the call's others, the innermost
  // first, so that a name finds the innermost; the block's end drops them.
  vars.Insert(0, std::move(entry));
  ++blockDeclarations_.own;
  ++*blockDeclarations_.count;
  ++listsEpoch_;
}

int TPro_c::DeclareConst(const AnsiString& type, const AnsiString& declarators, TStringList& vars) {
  constDeclaration_ = true;
  const int r = Declare("const " + type, declarators, vars);
  constDeclaration_ = false;
  return r;
}

int TPro_c::DeclareStruct(int index, TStringList& vars) {
  const AnsiString s = StatementAt(index);
  const AnsiString rest = AfterFirstBlank(s);
  const AnsiString typeName = FirstWord(rest);
  const AnsiString variables = AfterFirstBlank(rest);
  if (!variables.empty()) {
    AnsiString members;
    bool found = false;
    for (const TStringList* list : {static_cast<const TStringList*>(&vars),
                                    static_cast<const TStringList*>(&Globals)}) {
      for (const AnsiString& e : *list) {
        const AnsiString name = SplitBefore("=", e);
        const AnsiString after = SplitAfter("=", e);
        if (EqualsNoCase(name, typeName) && EqualsNoCase(SplitBefore("=", after), "struct def")) {
          members = SplitAfter("=", after);
          found = true;
          break;
        }
      }
      if (found) break;
    }
    if (!found) return -1;
    TStringList names;
    SplitCommaQuoted(variables, names);
    for (const AnsiString& raw : names) {
      const AnsiString name = Trim(raw);
      if (name.empty()) continue;
      if (IndexOfName(vars, name) >= 0) {
        AddMessage("结构名称 "_gbk + name + " 有重复"_gbk);
        return -1;
      }
      vars.Add(name + "=struct=" + members);
    }
    return index;
  }
  if (index + 1 >= L().Count() || StatementAt(index + 1) != "{") return -1;
  AnsiString members;
  int i = index + 2;
  for (; i < L().Count() && StatementAt(i) != "}"; ++i) {
    const AnsiString member = Trim(SplitBefore("[", AfterFirstBlank(StatementAt(i))));
    if (!member.empty()) members += member + "=\t";
  }
  if (i >= L().Count() || members.empty()) return -1;
  if (IndexOfName(vars, typeName) >= 0) {
    AddMessage("结构名称 "_gbk + typeName + " 有重复"_gbk);
    return -1;
  }
  vars.Add(typeName + "=struct def=" + members);
  return i;
}

void TPro_c::DeclareGlobal(const AnsiString& statement) {
  AnsiString s = Trim(statement);
  bool isConst = false;
  if (FirstWord(s) == "const") {
    isConst = true;
    s = AfterFirstBlank(s);
  }
  if (!c_words::IsTypeWord(FirstWord(s))) return;
  AnsiString type, declarators;
  c_words::SplitDeclaration(s, type, declarators);
  if (isConst)
    DeclareConst(type, declarators, Globals);
  else
    Declare(type, declarators, Globals);
}

void TPro_c::PrepareGlobals() {
  ++listsEpoch_;
  Globals.Clear();
  int depth = 0;
  for (int i = 0; i < L().Count(); ++i) {
    CurrentLine = IntToText(LineNumberAt(i));
    CurrentStatement = i;
    const AnsiString s = StatementAt(i);
    if (s.empty()) continue;
    if (s[0] == '{') {
      ++depth;
      continue;
    }
    if (s[0] == '}') {
      if (depth > 0) --depth;
      continue;
    }
    if (s[0] == '#' || depth > 0) continue;
    // Function heads and calls are no declarations; a declaration whose
    // value has a call or a brace initialiser is one.
    const int paren = PosOutsideDQuotes('(', s);
    if (paren > 0 && s.substr(0, static_cast<size_t>(paren - 1)).find('=') == AnsiString::npos)
      continue;
    if (FirstWord(s) == "struct") {
      const int last = DeclareStruct(i, Globals);
      if (last < 0) {
        AddMessage("结构定义错误"_gbk);
        return;
      }
      i = last;
      continue;
    }
    DeclareGlobal(s);
  }
}

// --- Functions, blocks and the line map ----------------------------------------

void TPro_c::CheckLineCaches() const {
  // The caches hold for one statement list as it was filled.
  if (cacheFor_ == Lines && cacheCount_ == L().Count()) return;
  cacheFor_ = Lines;
  cacheCount_ = L().Count();
  blockEnds_.assign(static_cast<size_t>(cacheCount_), kUnknownLine);
  functions_.clear();
  params_.clear();
}

int TPro_c::FindFunction(std::string_view name) const {
  CheckLineCaches();
  const AnsiString key(name);
  if (const auto it = functions_.find(key); it != functions_.end()) return it->second;
  const int found = SearchFunction(name);
  functions_.emplace(key, found);
  return found;
}

int TPro_c::SearchFunction(std::string_view name) const {
  int depth = 0;
  for (int i = 0; i < L().Count(); ++i) {
    const AnsiString s = StatementAt(i);
    if (s == "{") {
      ++depth;
      continue;
    }
    if (s == "}") {
      --depth;
      continue;
    }
    if (depth != 0) continue;
    AnsiString candidate = Trim(SplitBefore("(", s));
    const size_t start = candidate.find_last_of(" *");
    if (start != AnsiString::npos) candidate = Trim(candidate.substr(start + 1));
    // A prototype (a head without a body) is no definition.
    if (candidate == name && s.find('(') != AnsiString::npos && i + 1 < L().Count() &&
        StatementAt(i + 1) == "{")
      return i;
  }
  return -1;
}

int TPro_c::FindBlockStart(int index) const {
  if (index < 0) return -1;
  for (int i = index; i < L().Count(); ++i) {
    // The statement after the line's "=", read in place.
    const std::string_view line = L()[i];
    const size_t eq = line.find('=');
    if ((eq == std::string_view::npos ? line : line.substr(eq + 1)) == "{") return i;
  }
  return -1;
}

int TPro_c::FindBlockEnd(int index) const {
  if (index < 0 || index >= L().Count()) return -1;
  CheckLineCaches();
  int& known = blockEnds_[static_cast<size_t>(index)];
  if (known != kUnknownLine) return known;
  known = FindBlockEndIn(L(), index);
  return known;
}

std::pair<AnsiString, int> TPro_c::FileOfLine(int line) const {
  AnsiString name;
  int start = 0;
  for (const AnsiString& entry : IncludeMap) {
    const int s = TextToInt(SplitAfter("\t", entry));
    if (line >= start && line <= s) return {name, start};
    name = SplitBefore("\t", entry);
    start = s;
  }
  return {name, start};
}

}  // namespace hlxk
