/*
 * Supplies the text work behind the program editor: completing names, producing code snippets,
 * aligning comments, finding indents and error lines, and working out an object's type. The
 * functions keep no state between calls; they take text and return new text, leaving the editing
 * to the caller. For completion, IdentifierBefore gives the typed prefix, FilterCompletion narrows
 * the entries, and CompletionInsertion works out what to insert. ObjectPartOf and ObjectTypeOf
 * serve names with a dot.
 */
#include "textlang/program_editor_edits.h"

#include <algorithm>

#include "foundation/text_helpers.h"
#include "textlang/c_syntax_colouring.h"
#include "textlang/py_interpreter.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Counted in bytes from 0, so two-byte GBK characters in the code take two columns.
constexpr int kCommentColumn = 24;

AnsiString Block(std::initializer_list<const char*> lines) {
  AnsiString out = "\r\n";
  for (const char* l : lines) out += AnsiString(l) + "\r\n";
  return out;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

// The first "." outside double or single quotes.
size_t FirstDotOutsideQuotes(std::string_view text) {
  // Holds the opening quote, so the other kind inside it does not close it: in "it's.x".y the dot
  // found is the one before y.
  char quote = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '.') {
      return i;
    }
  }
  return std::string_view::npos;
}

// A loose test: "-2.5" and "1e5" pass, while "-" and "." fail for want of a digit.
bool IsNumberText(std::string_view text) {
  if (text.empty()) return false;
  size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
  bool digit = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9')
      digit = true;
    else if (text[i] != '.' && text[i] != 'e' && text[i] != 'E')
      return false;
  }
  return digit;
}

bool IsPlainName(std::string_view text) {
  if (text.empty() || (text[0] >= '0' && text[0] <= '9')) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    return c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           static_cast<unsigned char>(c) > 127;
  });
}

}  // namespace

AnsiString IdentifierBefore(std::string_view line, int column) {
  // A caret outside the line is moved to its nearest end, so the walk back cannot leave the text.
  int start = std::clamp(column, 0, static_cast<int>(line.size()));
  const int end = start;
  while (start > 0 && !IsWordSeparator(static_cast<unsigned char>(line[start - 1]))) --start;
  return AnsiString(line.substr(start, end - start));
}

TStringList FilterCompletion(const TStringList& entries, std::string_view prefix) {
  TStringList out;
  for (const AnsiString& e : entries)
    if (StartsWithNoCase(e, prefix)) out.Add(e);
  return out;
}

TCompletionInsert CompletionInsertion(std::string_view entry, int prefixLength,
                                      std::string_view restOfLine) {
  TCompletionInsert out;
  // The typed part is cut off; the clamp matters because substr throws for a start beyond the end.
  std::string_view text = entry.substr(std::min<size_t>(std::max(prefixLength, 0), entry.size()));
  const std::string_view line = restOfLine.substr(0, restOfLine.find('\r'));
  // A bracket already on this line is reused. With pri typed of "printf(s)" and "ntf(x);" after
  // the caret, the answer is 3 to replace and "ntf" as the text, so no second bracket appears.
  const size_t paren = line.find('(');
  if (paren != std::string_view::npos) {
    out.replaceAfterCaret = static_cast<int>(paren);
    text = text.substr(0, text.find('('));
  }
  out.text = Trim(text);
  return out;
}

namespace {

// Characters, not bytes: a GBK lead byte and its trail byte are one.
int CharacterCount(std::string_view gbk) {
  int n = 0;
  for (size_t i = 0; i < gbk.size(); ++i, ++n)
    if (IsGbkLeadByte(static_cast<unsigned char>(gbk[i])) && i + 1 < gbk.size()) ++i;
  return n;
}

}  // namespace

bool CompletionOpens(std::string_view typed, bool requested, bool shown, bool memberList) {
  if (requested) return true;
  if (typed.empty()) return memberList;
  // One character, even a two-byte one, does not open the list by itself but keeps an open one
  // open.
  return shown || CharacterCount(typed) >= 2;
}

bool CompletionAccepts(TCompletionKey key, const TCompletionChoice& choice) {
  if (choice.entry.empty()) return false;
  // Once movedTo is set, the typed text and the key no longer matter; otherwise the entry must
  // begin with what was typed.
  if (choice.movedTo) return true;
  if (!StartsWithNoCase(choice.entry, choice.typed)) return false;
  // Tab needs only some typed text, whereas any other key accepts only a list that was asked for.
  if (key == TCompletionKey::Tab) return choice.requested || !choice.typed.empty();
  return choice.requested;
}

bool HoldsHtmlPage(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && text[first] == '<';
}

// An unknown name gives empty text, as do "do" and "switch" for the Python-like language.
AnsiString StatementTemplate(TProgramLanguage language, std::string_view name) {
  if (language == TProgramLanguage::PyLike) {
    if (name == "if") return Block({"if 2>1:", "  ", "elif 3>1:", "  ", "else:", "  "});
    if (name == "for") return Block({"for i in range(0,9,1):", "  "});
    if (name == "while") return Block({"while 2>1:", "  "});
    return {};
  }
  if (name == "if")
    return Block({" if(2>1)", " {", " }", " else if(3>1)", " {", " }", " else", " {", " }"});
  if (name == "for") return Block({" for(int i=0;i<10;i++)", " {", " }"});
  if (name == "while") return Block({" while(2>1)", " {", " }"});
  if (name == "do") return Block({" do", " {", " }while(2>1);"});
  if (name == "switch")
    return Block({" switch(i)", " {", "   case 1:", "     break;", "   case 2:", "     break;",
                  "   default:", " }"});
  return {};
}

TEventTemplate EventTemplate(TProgramLanguage language, std::string_view name) {
  struct Row {
    const char* name;
    const char* cHead;
    const char* pyHead;
    const char* print;
  };
  static const Row kRows[] = {
      {"onmousedown", "void mousedown(int button,int shift,int ctrl,int x,int y)",
       "def mousedown(button,shift,ctrl,x,y):", "printf(\"%d,%d\",x,y)"},
      {"onmousemove", "void mousemove(int shift,int ctrl,int x,int y)",
       "def mousemove(shift,ctrl,x,y):", "printf(\"%d,%d\",x,y)"},
      {"onmouseup", "void mouseup(int button,int shift,int ctrl,int x,int y)",
       "def mouseup(button,shift,ctrl,x,y):", "printf(\"%d,%d\",x,y)"},
      {"onkey", "void key(int shift,int ctrl,int key)", "def key(shift,ctrl,key):",
       "printf(\"shift=%d,key=%d\",shift,key)"},
      {"onclick", "void click()", "def click():", "printf(\"click\")"},
      {"ondblclick", "void dblclick()", "def dblclick():", "printf(\"dblclick\")"},
  };
  for (const Row& r : kRows) {
    if (name != r.name) continue;
    // Dropping "on" turns "onkey" into "key", which has to match the function name in the row's
    // two heads, since the registration refers to the handler by it.
    const AnsiString handlerName = AnsiString(name.substr(2));
    TEventTemplate t;
    if (language == TProgramLanguage::CLike) {
      t.registration = "\r\n  " + AnsiString(name) + "(\"" + handlerName + "\");\r\n";
      t.handler = "\r\n" + AnsiString(r.cHead) + "\r\n{\r\n  " + r.print + ";\r\n  paint();\r\n}\r\n";
    } else {
      t.registration = AnsiString(name) + "(\"" + handlerName + "\")";
      // The Python-like handler prints with print(…).
      const AnsiString print = "print" + AnsiString(r.print).substr(6);
      // Cutting the six letters of printf and prefixing print gives print("click") from
      // printf("click"). The indent is two blanks because the body belongs to the def.
      t.handler = AnsiString(r.pyHead) + "\r\n  " + print + "\r\n  paint()\r\n\r\n";
    }
    return t;
  }
  return {};
}

TStringList MainTemplate() {
  TStringList l;
  for (const char* s : {"int main()", "{", "  printf(\"123\");", "}"}) l.Add(s);
  return l;
}

TStringList HtmlTemplate() {
  TStringList l;
  for (const AnsiString& s :
       {AnsiString("<html>"), AnsiString("<head>"),
        AnsiString("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" />"),
        "<title>无标题文档</title>"_gbk, AnsiString("</head>"), AnsiString("<body>"),
        "你好，网页!"_gbk, AnsiString("</body>"), AnsiString("</html>")})
    l.Add(s);
  return l;
}

AnsiString MaterialCallLine(TProgramLanguage language, std::string_view file,
                            std::string_view name) {
  // A file name wins; the material name is used only when there is none.
  const AnsiString call = file.empty() ? "xk_load(\"" + AnsiString(name) + "\")"
                                       : "xk_load_file(\"" + AnsiString(file) + "\")";
  return "  " + call + (language == TProgramLanguage::CLike ? ";" : "");
}

AnsiString NameListInsertion(std::string_view name, int kind) {
  const AnsiString quoted = "\"" + AnsiString(name) + "\"";
  switch (kind) {
    case 1: return "xk_load(" + quoted + ");\r\n";
    case 2: return "xk_load_all(" + quoted + ");\r\n";
    case 3: return "xk_d(" + quoted + ");\r\n";
    default: return quoted;
  }
}

AnsiString VoiceCallLines(std::string_view voiceLine) {
  return "xk_voice(\"" + SplitAfter("=", voiceLine) + "\");\r\n  xk_speak(\"" + "你好，我会说话了"_gbk +
         "\");\r\n";
}

AnsiString LeadingBlanks(std::string_view line) {
  size_t n = 0;
  while (n < line.size() && (line[n] == ' ' || line[n] == '\t')) ++n;
  return AnsiString(line.substr(0, n));
}

// Walks up from the line above and stops at the first line without indent, an empty one included.
// Nothing is returned when no line passed on the way is indented less than the column.
std::optional<AnsiString> BackspaceIndent(const TStringList& lines, int line, int column) {
  std::optional<AnsiString> found;
  for (int j = line - 1; j >= 0 && j < lines.Count(); --j) {
    const AnsiString blanks = LeadingBlanks(lines[j]);
    if (blanks.empty()) break;
    if (static_cast<int>(blanks.size()) < column) found = blanks;
  }
  return found;
}

size_t FindLineComment(std::string_view line) {
  bool quoted = false;
  // The bound i + 1 keeps the look at the second slash inside the text, and also ends the loop at
  // once for an empty line.
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    else if (!quoted && line[i] == '/' && line[i + 1] == '/') return i;
  }
  return std::string_view::npos;
}

AnsiString AlignComment(std::string_view line) {
  const size_t at = FindLineComment(line);
  if (at == std::string_view::npos) return AnsiString(line);
  const AnsiString code = TrimRight(line.substr(0, at));
  // "x=1;" has 4 bytes and gets 20 blanks before its comment; code of 24 bytes or more is left as
  // it is. A line that is only a comment moves to column 24.
  if (static_cast<int>(code.size()) >= kCommentColumn) return AnsiString(line);
  return code + AnsiString(kCommentColumn - code.size(), ' ') + AnsiString(line.substr(at));
}

std::vector<int> OwnProgramErrorLines(const TStringList& messages) {
  std::vector<int> out;
  for (const AnsiString& m : messages) {
    if (m.empty() || m[0] != '[') continue;
    const size_t close = m.find(']');
    if (close == AnsiString::npos) continue;
    const AnsiString inside = m.substr(1, close - 1);
    const size_t colon = inside.find(':');
    // "[行:12]" at the start yields 12; another word before the colon, or a number not above 0, is
    // skipped.
    if (colon == AnsiString::npos || inside.substr(0, colon) != "行"_gbk) continue;
    const int n = TextToInt(Trim(inside.substr(colon + 1)));
    if (n > 0) out.push_back(n);
  }
  return out;
}

AnsiString ObjectPartOf(std::string_view identifier) {
  const size_t dot = FirstDotOutsideQuotes(identifier);
  return dot == std::string_view::npos ? AnsiString() : AnsiString(identifier.substr(0, dot));
}

// "a.b.c" splits into object "a" and member "b.c"; without a dot the whole text is the member.
AnsiString MemberPartOf(std::string_view identifier) {
  const size_t dot = FirstDotOutsideQuotes(identifier);
  return AnsiString(dot == std::string_view::npos ? identifier : identifier.substr(dot + 1));
}

AnsiString ObjectTypeOf(std::string_view object, const TStringList& sourceLines) {
  const AnsiString name = Trim(object);
  if (name.empty() || IsNumberText(name)) return {};
  // What is not a plain name, such as a quoted text, is typed directly instead of being searched
  // for.
  if (!IsPlainName(name)) return TPro_p::TypeNameOf(name);
  // Lines are read from the top and the first one that settles the name ends the search, so a
  // later reassignment has no effect.
  for (const AnsiString& raw : sourceLines) {
    const AnsiString line = Trim(raw);
    const int kind = TPro_p::ClassifyPyStatement(line);
    if (kind == 21) {
      TStringList words;
      SplitToListNonEmpty(" ", line, words);
      if (words.Count() == 2 && words[1] == name) return name;
      if (words.Count() == 4 && words[2] == "as" && words[3] == name) return words[1];
      continue;
    }
    if (kind != 13) continue;
    const size_t eq = line.find('=');
    if (Trim(line.substr(0, eq)) != name) continue;
    const AnsiString right = Trim(line.substr(eq + 1));
    if (Trim(SplitBefore("(", right)) == "open" && right.find('(') != AnsiString::npos) return "file";
    return IsNumberText(right) ? AnsiString() : TPro_p::TypeNameOf(right);
  }
  return {};
}

TFontSizeStep StepFontSize(int size, bool grow) {
  TFontSizeStep step{size, {}};
  // Sizes 17 and 9 still take a step, to 19 and 7; 18 cannot grow and 8 cannot shrink, and the
  // size then comes back unchanged.
  if (grow ? size <= 17 : size >= 9) {
    step.size = size + (grow ? 2 : -2);
    step.message = "大小:"_gbk + IntToText(step.size) + ",重新打开生效。"_gbk;
  } else {
    step.message = (grow ? "已达到最大:"_gbk : "已达到最小:"_gbk) + IntToText(size);
  }
  return step;
}

}  // namespace hlxk
