// Preparation of a Python-like program: imported files merged, the text cut
// into numbered statement lines, indentation turned into end markers.
#include <cctype>
#include <utility>
#include <vector>

#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "textlang/py_interpreter.h"

namespace hlxk {

namespace {

// The lines of the text, each ended by CR LF (LF-only files read alike).
AnsiString JoinCrLf(const TStringList& lines) {
  AnsiString out;
  for (const AnsiString& l : lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

bool IsIndentChar(char c) { return c == ' ' || c == '\t'; }

// The blanks and TABs that begin the text at `from`.
AnsiString IndentAt(const AnsiString& text, size_t from) {
  size_t end = from;
  while (end < text.size() && IsIndentChar(text[end])) ++end;
  return text.substr(from, end - from);
}

// A blank counts 1 and a TAB 4, up to the first other character.
int IndentWidth(std::string_view s) {
  int w = 0;
  for (char c : s) {
    if (c == ' ') w += 1;
    else if (c == '\t') w += 4;
    else break;
  }
  return w;
}

// The statement's text up to the first blank, "(" or ":".
AnsiString FirstWordOf(std::string_view stmt) {
  const AnsiString t = Trim(stmt);
  const size_t end = t.find_first_of(" \t(:");
  return end == AnsiString::npos ? t : t.substr(0, end);
}

bool IsBlockHead(std::string_view w) {
  return w == "if" || w == "for" || w == "def" || w == "while" || w == "try";
}

bool ContinuesBlock(std::string_view w) { return w == "elif" || w == "else" || w == "except"; }

// The colon that ends a compound statement's head: the first one outside
// brackets and quotes; npos when there is none.
size_t HeadColon(std::string_view s) {
  int depth = 0;
  for (size_t n = 0; n < s.size(); ++n) {
    const char c = s[n];
    if (static_cast<unsigned char>(c) >= 0x81) {
      ++n;
    } else if (c == '\'' || c == '"') {
      for (++n; n < s.size() && s[n] != c; ++n)
        if (s[n] == '\\' || static_cast<unsigned char>(s[n]) >= 0x81) ++n;
    } else if (c == '(' || c == '[' || c == '{') {
      ++depth;
    } else if (c == ')' || c == ']' || c == '}') {
      --depth;
    } else if (c == ':' && depth == 0) {
      return n;
    }
  }
  return std::string_view::npos;
}

// A compound statement with its body on the same line ("if x: print(x)",
// "for i in range(3): print(i)") becomes its head and a body line one blank
// deeper, with the same number; the further statements of that line after
// ";" belong to the body as well.
void SplitOneLineBodies(TStringList& program) {
  TStringList out;
  AnsiString bodyNumber, bodyIndent;
  for (const AnsiString& line : program) {
    const size_t eq = line.find('=');
    const AnsiString number = line.substr(0, eq);
    AnsiString stmt = eq == AnsiString::npos ? AnsiString() : line.substr(eq + 1);
    if (!bodyNumber.empty() && number == bodyNumber) stmt = bodyIndent + TrimLeft(stmt);
    else bodyNumber.clear();
    while (true) {
      const AnsiString word = FirstWordOf(stmt);
      const bool head = IsBlockHead(word) || ContinuesBlock(word) || word == "finally" || word == "with";
      const size_t colon = head ? HeadColon(stmt) : AnsiString::npos;
      if (colon == AnsiString::npos || Trim(std::string_view(stmt).substr(colon + 1)).empty()) break;
      const AnsiString indent = IndentAt(stmt, 0) + " ";
      out.Add(number + "=" + stmt.substr(0, colon + 1));
      stmt = indent + Trim(std::string_view(stmt).substr(colon + 1));
      bodyNumber = number;
      bodyIndent = indent;
    }
    out.Add(number + "=" + stmt);
  }
  program = std::move(out);
}

// The body of a triple-quoted text as one quoted literal of a single line:
// its line ends as \n, a backslash before a line end dropped with it, the
// quote character escaped.  False for a raw text (r""" ... """) holding a
// line end or its quote, which one line cannot write.
bool TripleQuotedLiteral(std::string_view body, char quote, const AnsiString& before, AnsiString& out) {
  // The prefix letters right before the quotes.
  size_t from = before.size();
  while (from > 0 && std::isalnum(static_cast<unsigned char>(before[from - 1]))) --from;
  const AnsiString prefix = LowerAscii(std::string_view(before).substr(from));
  const bool raw = prefix.size() <= 2 && prefix.find('r') != AnsiString::npos;
  out.assign(1, quote);
  for (size_t k = 0; k < body.size(); ++k) {
    const char ch = body[k];
    if (static_cast<unsigned char>(ch) >= 0x81 && k + 1 < body.size()) {
      out += ch;
      out += body[++k];
    } else if (ch == '\\' && k + 1 < body.size() && body[k + 1] == '\r' && !raw) {
      ++k;  // the line goes on: no line end in the text
      if (k + 1 < body.size() && body[k + 1] == '\n') ++k;
    } else if (ch == '\\' && k + 1 < body.size()) {
      out += ch;
      out += body[++k];
    } else if (ch == '\r' || ch == '\n' || ch == quote) {
      if (raw) return false;
      if (ch == '\r' && k + 1 < body.size() && body[k + 1] == '\n') ++k;
      out += '\\';
      out += ch == quote ? quote : 'n';
    } else {
      out += ch;
    }
  }
  out += quote;
  return true;
}

}  // namespace

AnsiString TPro_p::MergeImports(const AnsiString& text) {
  AnsiString source = JoinCrLf(TStringList(text));
  const TStringList lines(text);
  for (const AnsiString& raw : lines) {
    const AnsiString line = Trim(raw);
    const size_t blank = line.find_first_of(" \t");
    if (blank == AnsiString::npos || line.compare(0, blank, "import") != 0) continue;
    // Only a file beside the program, named exactly as written.
    const AnsiString name = platform::ExtractFileName(Trim(line.substr(blank + 1)));
    if (name.empty() || name == "." || name == "..") continue;
    const AnsiString folder =
        FileName.empty() ? ProgramFolderPath : platform::ExtractFileDir(FileName);
    const AnsiString path = platform::JoinPath(folder, name);
    if (!platform::FileExists(path)) continue;
    std::string bytes;
    if (!platform::ReadWholeFile(path, bytes, 16 << 20)) continue;
    ModuleFile = path;
    if (Trim(bytes).empty()) continue;
    ModuleLines.Add(name + "\t" + IntToText(TStringList(source).Count() + 1));
    source += "\r\n";
    source += JoinCrLf(TStringList(bytes));
  }
  return source;
}

bool TPro_p::SplitStatements(const AnsiString& text, TStringList& program) {
  const size_t n = text.size();
  AnsiString pending;
  AnsiString indent = IndentAt(text, 0);
  int semicolons = 0;
  size_t seg = 0;
  PhysicalLine = 1;
  // Inside brackets a statement goes on over line ends, as in Python; it
  // keeps the number of its first line.
  int brackets = 0;
  int joinedFrom = 0;

  // Later statements of a line with ";" get the line's indentation.
  auto emit = [&](int line) {
    AnsiString stmt = TrimRight(pending);
    if (semicolons > 0) stmt = indent + TrimLeft(stmt);
    if (!Trim(stmt).empty()) program.Add(IntToText(joinedFrom ? joinedFrom : line) + "=" + stmt);
    pending.clear();
    joinedFrom = 0;
  };
  auto takeSegment = [&](size_t end) { pending += text.substr(seg, end - seg); };

  size_t i = 0;
  while (i < n) {
    const char c = text[i];
    if (static_cast<unsigned char>(c) >= 0x81 && i + 1 < n) {
      i += 2;  // a double-byte character: its trail byte is no syntax
      continue;
    }
    if (c == '\r' && brackets > 0) {
      takeSegment(i);
      pending += ' ';
      if (!joinedFrom) joinedFrom = PhysicalLine;
      ++PhysicalLine;
      seg = ++i;
      if (i < n && text[i] == '\n') seg = ++i;
    } else if (c == '\r') {
      takeSegment(i);
      emit(PhysicalLine);
      ++PhysicalLine;
      semicolons = 0;
      seg = ++i;
      indent = IndentAt(text, seg);
    } else if (c == '\n') {
      seg = ++i;
      semicolons = 0;
      indent = IndentAt(text, seg);
    } else if (c == '#') {
      takeSegment(i);
      if (brackets == 0) emit(PhysicalLine);
      const size_t cr = text.find('\r', i);
      if (cr == AnsiString::npos) {
        AddMessage(PhysicalLine, "注释没有结尾"_gbk);
        return false;
      }
      seg = i = cr;
    } else if ((c == '\'' || c == '"') && text.compare(i, 3, AnsiString(3, c)) == 0) {
      const int startLine = PhysicalLine;
      // The closing quotes: three not escaped by a backslash.
      size_t close = i + 3;
      while (close < n && text.compare(close, 3, AnsiString(3, c)) != 0)
        close += (text[close] == '\\' || static_cast<unsigned char>(text[close]) >= 0x81) && close + 1 < n ? 2 : 1;
      if (close >= n) close = AnsiString::npos;
      if (close == AnsiString::npos) {
        AddMessage(startLine, "注释没有结尾"_gbk);
        return false;
      }
      for (size_t k = i + 3; k < close; ++k)
        if (text[k] == '\r') ++PhysicalLine;
      takeSegment(i);
      if (brackets > 0 || !Trim(pending).empty()) {
        // A value (s = """...""", f("""...""")): the text as one literal
        // of one line, its line ends written as \n.
        AnsiString literal;
        if (!TripleQuotedLiteral(std::string_view(text).substr(i + 3, close - i - 3), c, pending, literal)) {
          AddMessage(startLine, "不支持多行的r字符串"_gbk);
          return false;
        }
        pending += literal;
        if (!joinedFrom && PhysicalLine != startLine) joinedFrom = startLine;
        seg = i = close + 3;
        continue;
      }
      // Standing alone it is a comment.
      if (!Trim(pending).empty()) emit(PhysicalLine);
      pending.clear();
      seg = i = close + 3;
    } else if (c == '\'' || c == '"') {
      // A backslash keeps the next character inside the text (\' and \\);
      // a double-byte character is passed whole.
      size_t k = i + 1;
      while (k < n && text[k] != c && text[k] != '\r') {
        if (static_cast<unsigned char>(text[k]) >= 0x81 && k + 1 < n) k += 2;
        else if (text[k] == '\\' && k + 1 < n && text[k + 1] != '\r') k += 2;
        else ++k;
      }
      if (k >= n || text[k] != c) {
        AddMessage(PhysicalLine, "字符串没有结尾"_gbk);
        return false;
      }
      i = k + 1;
    } else if (c == '(' || c == '[' || c == '{') {
      ++brackets;
      ++i;
    } else if (c == ')' || c == ']' || c == '}') {
      if (brackets > 0) --brackets;
      ++i;
    } else if (c == ';') {
      takeSegment(i);
      emit(PhysicalLine);
      ++semicolons;
      seg = ++i;
    } else if (c == '\\' && i + 1 < n && text[i + 1] == '\r') {
      takeSegment(i);
      i += 2;
      if (i < n && text[i] == '\n') ++i;
      ++PhysicalLine;
      seg = i;
    } else {
      ++i;
    }
  }
  takeSegment(n);
  emit(PhysicalLine);
  return true;
}

bool TPro_p::TokenizePySource(const AnsiString& text, TStringList& program) {
  program.Clear();
  ModuleLines.Clear();
  PhysicalLine = 1;
  const AnsiString source = MergeImports(text);
  LineIndents.assign(1, 0);
  for (size_t from = 0; from <= source.size();) {
    size_t end = source.find('\n', from);
    if (end == AnsiString::npos) end = source.size();
    LineIndents.push_back(IndentWidth(std::string_view(source).substr(from, end - from)));
    from = end + 1;
  }
  if (!SplitStatements(source, program)) return false;
  return IndentToBlocks(program);
}

bool TPro_p::IndentToBlocks(TStringList& program) {
  struct Open {
    AnsiString keyword;
    int width;
  };
  SplitOneLineBodies(program);
  std::vector<Open> open;
  TStringList out;
  AnsiString number;
  auto marker = [&](const Open& block) { return number + "=end" + block.keyword + ":"; };

  for (const AnsiString& line : program) {
    const size_t eq = line.find('=');
    number = line.substr(0, eq);
    const AnsiString stmt = eq == AnsiString::npos ? AnsiString() : line.substr(eq + 1);
    const int width = IndentWidth(stmt);
    const AnsiString word = FirstWordOf(stmt);

    if (!ContinuesBlock(word)) {
      while (!open.empty() && width <= open.back().width) {
        out.Add(marker(open.back()));
        open.pop_back();
      }
    }
    out.Add(number + "=" + Trim(stmt));
    if (ContinuesBlock(word)) {
      // Blocks deeper than this line end before it.
      while (!open.empty() && open.back().width > width) {
        out.Insert(out.Count() - 1, marker(open.back()));
        open.pop_back();
      }
    }
    if (IsBlockHead(word)) open.push_back({word, width});
    if (word == "else" && !open.empty() &&
        (open.back().keyword == "while" || open.back().keyword == "for"))
      out[out.Count() - 1] = number + "=else_" + open.back().keyword + ":";
  }
  while (!open.empty()) {
    out.Add(marker(open.back()));
    open.pop_back();
  }
  program = std::move(out);
  return true;
}

AnsiString TPro_p::FileOfLine(int line) {
  AnsiString name;
  int start = 0;
  for (const AnsiString& entry : ModuleLines) {
    const int next = TextToInt(SplitAfter("\t", entry));
    if (line <= next) break;
    name = SplitBefore("\t", entry);
    start = next;
  }
  LineOffset = start;
  return name;
}

void TPro_p::AddMessage(int line, const AnsiString& text) {
  const AnsiString file = FileOfLine(line);
  M().Add("[" + file + "行:"_gbk + IntToText(line - LineOffset) + "]" + text);
}

}  // namespace hlxk
