// Preparation of a C-like program: included files merged, comments
// removed, one statement per numbered line, one-statement bodies braced,
// globals and structure types declared, functions and blocks found.
#include <algorithm>

#include <cmath>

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

bool StartsWithWord(const AnsiString& text, std::string_view word) {
  return text.size() > word.size() && text.compare(0, word.size(), word) == 0 &&
         text[word.size()] == ' ';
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

void TPro_c::SplitCSource(const AnsiString& text, TStringList& lines) {
  prepared_.clear();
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
  const AnsiString merged = JoinCrLf(work);

  AnsiString piece, head;
  int lineNo = 1;
  bool lineComment = false, blockComment = false, quotes = false, headFlag = false,
       initialiser = false;
  auto emit = [&](const AnsiString& p) {
    const AnsiString t = Trim(p);
    if (!t.empty()) lines.Add(IntToText(lineNo) + "=" + t);
  };
  auto emitPiece = [&] {
    emit(piece);
    piece.clear();
  };
  auto comment = [&] { return lineComment || blockComment; };
  const size_t n = merged.size();
  for (size_t i = 0; i < n; ++i) {
    const char c = merged[i];
    const char next = i + 1 < n ? merged[i + 1] : '\0';
    if (c == '\r') {
      if (!comment()) {
        if (!Trim(piece).empty() && Trim(piece)[0] == '#')
          emitPiece();
        else
          piece += ' ';
      }
      ++lineNo;
      lineComment = false;
      continue;
    }
    if (c == '\n') {
      lineComment = false;
      continue;
    }
    if (c == '/' && next == '*' && !blockComment && !lineComment) {
      emitPiece();
      blockComment = true;
      ++i;
      continue;
    }
    if (c == '/' && next == '/' && !lineComment && !blockComment) {
      emitPiece();
      lineComment = true;
      ++i;
      continue;
    }
    if (c == '*' && next == '/' && blockComment) {
      blockComment = false;
      ++i;
      continue;
    }
    if (comment()) continue;
    if (c == '\\' && quotes) {
      if (next == '"') {
        piece += '"';
        ++i;
        continue;
      }
      if (next == 't' || next == 'T' || next == 'n' || next == 'N' || next == 'r' || next == 'R') {
        piece += (next == 't' || next == 'T') ? '\t' : (next == 'n' || next == 'N') ? '\n' : '\r';
        ++i;
        continue;
      }
      piece += c;
      continue;
    }
    if (c == ';' && !quotes) {
      AnsiString t = Trim(piece);
      const size_t paren = t.find('(');
      if (paren != AnsiString::npos && t.compare(0, paren, "while") == 0 && paren == 5)
        t = "do" + t;
      if (!headFlag && !t.empty() && StartsWithWord(Trim(head), "struct") &&
          !AfterFirstBlank(Trim(head)).empty())
        emit(Trim(head) + " " + t);
      else
        emit(t);
      piece.clear();
      if (!headFlag) head.clear();
      continue;
    }
    if (c == ':' && !quotes) {
      piece += ':';
      emitPiece();
      continue;
    }
    if (c == '{') {
      const AnsiString t = Trim(piece);
      if (!t.empty() && t.back() == '=') {
        piece += "__dg_init(";
        initialiser = true;
      } else {
        head = piece;
        headFlag = true;
        emitPiece();
        lines.Add(IntToText(lineNo) + "={");
      }
      continue;
    }
    if (c == '}') {
      if (initialiser) {
        initialiser = false;
        piece += ')';
      } else {
        headFlag = false;
        emitPiece();
        lines.Add(IntToText(lineNo) + "=}");
      }
      continue;
    }
    if (c == '"') quotes = !quotes;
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

// A ")" not preceded by an unmatched "(" (outside quotes).
bool HasUnopenedClose(const AnsiString& s) {
  int depth = 0;
  bool quotes = false;
  for (const char c : s) {
    if (c == '"') quotes = !quotes;
    if (quotes) continue;
    if (c == '(') ++depth;
    if (c == ')') {
      if (depth == 0) return true;
      --depth;
    }
  }
  return false;
}

}  // namespace

void TPro_c::WrapSingleStatements(TStringList& lines) {
  auto stmt = [&](int i) { return SplitAfter("=", lines[i]); };
  auto num = [&](int i) { return SplitBefore("=", lines[i]); };
  for (int i = 0; i < lines.Count(); ++i) {
    const AnsiString s = stmt(i);
    const size_t paren = s.find('(');
    const AnsiString headWord = Trim(paren == AnsiString::npos ? s : s.substr(0, paren));
    enum { kNone, kCondition, kLoop, kElse } kind = kNone;
    int at = i;
    if (headWord == "if" || headWord == "while") {
      kind = kCondition;
    } else if (headWord == "for") {
      kind = kLoop;
      if (i + 1 >= lines.Count()) continue;
      at = HasUnopenedClose(stmt(i + 1)) ? i + 1 : i + 2;
      if (at >= lines.Count()) continue;
    } else if (headWord.find(' ') != AnsiString::npos && FirstWord(headWord) == "else") {
      kind = AfterFirstBlank(headWord) == "if" ? kCondition : kElse;
    } else if (headWord == "else") {
      kind = kElse;
    }
    if (kind == kNone) continue;
    const AnsiString text = stmt(at);
    size_t start = AnsiString::npos;
    if (kind == kCondition)
      start = AfterConditionGroup(text);
    else if (kind == kLoop)
      start = AfterFirstOutsideQuotes(text, ')');
    else
      start = AfterFirstOutsideQuotes(text, ' ');
    if (start != AnsiString::npos && start + 2 <= text.size() && !Trim(text.substr(start)).empty()) {
      const AnsiString n = num(at);
      const AnsiString before = Trim(text.substr(0, start));
      const AnsiString rest = Trim(text.substr(start));
      lines[at] = n + "=" + before;
      lines.Insert(at + 1, n + "={");
      lines.Insert(at + 2, n + "=" + rest);
      lines.Insert(at + 3, n + "=}");
      i = at + 3;
      continue;
    }
    if (at + 1 < lines.Count() && stmt(at + 1) != "{") {
      const AnsiString m = num(at + 1);
      lines.Insert(at + 1, m + "={");
      lines.Insert(at + 3, m + "=}");
      i = at + 3;
    } else {
      i = at;
    }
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
    return v;
  }
  if (effective == "bool" && IsFloatText(v)) return TextToReal(v) != 0 ? "1" : "0";
  return v;
}

namespace {

// Splits at commas outside double quotes and parentheses; items untrimmed.
void SplitDeclarators(const AnsiString& text, TStringList& items) {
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
  SplitDeclarators(declarators, items);
  for (const AnsiString& item : items) {
    const int eq = PosOutsideDQuotes('=', item);
    if (eq < 1) {
      const AnsiString name = Trim(SplitBefore("[", item));
      if (!name.empty() && IndexOfName(vars, name) < 0) vars.Add(name + "=" + type + "=");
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
    if (IndexOfName(vars, name) >= 0) {
      StoreVariable(name, value, &vars == &Globals ? nullptr : &vars);
    } else {
      vars.Add(name + "=" + type + "=" + ConvertByType(type, value));
    }
  }
  return 0;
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
  const AnsiString type = FirstWord(s);
  static const char* const kTypes[] = {"int", "short", "long", "char", "float", "double", "bool"};
  if (std::none_of(std::begin(kTypes), std::end(kTypes), [&](const char* t) { return type == t; }))
    return;
  const AnsiString declarators = AfterFirstBlank(s);
  if (isConst)
    DeclareConst(type, declarators, Globals);
  else
    Declare(type, declarators, Globals);
}

void TPro_c::PrepareGlobals() {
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

int TPro_c::FindFunction(std::string_view name) const {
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
    if (candidate.find(' ') != AnsiString::npos) candidate = AfterFirstBlank(candidate);
    if (candidate == name && s.find('(') != AnsiString::npos) return i;
  }
  return -1;
}

int TPro_c::FindBlockStart(int index) const {
  if (index < 0) return -1;
  for (int i = index; i < L().Count(); ++i)
    if (StatementAt(i) == "{") return i;
  return -1;
}

int TPro_c::FindBlockEnd(int index) const {
  if (index < 0 || index >= L().Count() || StatementAt(index) != "{") return -1;
  int depth = 0;
  for (int i = index; i < L().Count(); ++i) {
    const AnsiString s = StatementAt(i);
    if (s == "{") ++depth;
    if (s == "}" && --depth == 0) return i;
  }
  return -1;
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
