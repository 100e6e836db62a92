// Preparation of a Python-like program: imported files merged, the text cut
// into numbered statement lines, indentation turned into end markers.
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

  // Later statements of a line with ";" get the line's indentation.
  auto emit = [&](int line) {
    AnsiString stmt = TrimRight(pending);
    if (semicolons > 0) stmt = indent + TrimLeft(stmt);
    if (!Trim(stmt).empty()) program.Add(IntToText(line) + "=" + stmt);
    pending.clear();
  };
  auto takeSegment = [&](size_t end) { pending += text.substr(seg, end - seg); };

  size_t i = 0;
  while (i < n) {
    const char c = text[i];
    if (static_cast<unsigned char>(c) >= 0x81 && i + 1 < n) {
      i += 2;  // a double-byte character: its trail byte is no syntax
      continue;
    }
    if (c == '\r') {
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
      emit(PhysicalLine);
      const size_t cr = text.find('\r', i);
      if (cr == AnsiString::npos) {
        AddMessage(PhysicalLine, "注释没有结尾"_gbk);
        return false;
      }
      seg = i = cr;
    } else if ((c == '\'' || c == '"') && text.compare(i, 3, AnsiString(3, c)) == 0) {
      const int startLine = PhysicalLine;
      const size_t close = text.find(AnsiString(3, c), i + 3);
      if (close == AnsiString::npos) {
        AddMessage(startLine, "注释没有结尾"_gbk);
        return false;
      }
      for (size_t k = i + 3; k < close; ++k)
        if (text[k] == '\r') ++PhysicalLine;
      takeSegment(i);
      if (!Trim(pending).empty()) emit(PhysicalLine);
      pending.clear();
      seg = i = close + 3;
    } else if (c == '\'' || c == '"') {
      const size_t close = text.find(c, i + 1);
      const size_t cr = text.find('\r', i + 1);
      if (close == AnsiString::npos || (cr != AnsiString::npos && cr < close)) {
        AddMessage(PhysicalLine, "字符串没有结尾"_gbk);
        return false;
      }
      i = close + 1;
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

void TPro_p::RaiseError(const AnsiString& text) {
  AddMessage(CurrentLine, text);
  ErrorRaised = true;
}

}  // namespace hlxk
