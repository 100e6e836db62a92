// The dispatcher of the C-like language's calls: the shared built-ins and
// runtime names, printf and sprintf, timers, event bindings, the input
// functions, brace initialisers, list functions, sizeof and the program's
// own functions.
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>

#include "textlang/c_interpreter.h"
#include "textlang/c_words.h"
#include "textlang/function_table.h"
#include "textlang/text_program_input.h"

namespace hlxk {

namespace {

AnsiString FirstWordOf(const AnsiString& s) { return c_words::FirstWord(s); }

int ArgCount(const AnsiString& args) {
  TStringList items;
  SplitCommaQuoted(args, items);
  if (items.Count() == 1 && Trim(items[0]).empty()) return 0;
  return items.Count();
}

AnsiString ParamsOfHead(const AnsiString& head) {
  const size_t open = head.find('(');
  if (open == AnsiString::npos) return {};
  bool quotes = false;
  for (size_t i = open + 1; i < head.size(); ++i) {
    if (head[i] == '"') quotes = !quotes;
    if (!quotes && head[i] == ')') return head.substr(open + 1, i - open - 1);
  }
  return head.substr(open + 1);
}

// C's character functions of ctype.h over a character code: the tests
// give 1 or 0, toupper and tolower the changed code.  False for another
// name, and for toupper and tolower of a text, which change the text.
// `out` stays empty when the call has not one argument.
bool CharacterFunction(const AnsiString& name, const AnsiString& args, AnsiString& out) {
  static const char* const kTests[] = {"isdigit", "isalpha", "isalnum", "islower",
                                       "isupper", "isspace", "ispunct"};
  const bool caseChange = name == "toupper" || name == "tolower";
  if (!caseChange && std::find(std::begin(kTests), std::end(kTests), name) == std::end(kTests))
    return false;
  const AnsiString arg = Trim(args);
  const bool code = !arg.empty() && arg[0] != '"' && IsFloatText(arg);
  if (caseChange && !code) return false;
  if (ArgCount(args) != 1) return true;
  // A one-character text stands for its code.
  const AnsiString inner = TrimUnquoteArg(args);
  const int c = code ? TextToInt(arg) : inner.size() == 1 ? static_cast<unsigned char>(inner[0]) : -1;
  const bool ascii = c >= 0 && c < 128;
  if (name == "toupper") out = IntToText(ascii ? std::toupper(c) : c);
  else if (name == "tolower") out = IntToText(ascii ? std::tolower(c) : c);
  else if (!ascii) out = "0";
  else if (name == "isdigit") out = std::isdigit(c) ? "1" : "0";
  else if (name == "isalpha") out = std::isalpha(c) ? "1" : "0";
  else if (name == "isalnum") out = std::isalnum(c) ? "1" : "0";
  else if (name == "islower") out = std::islower(c) ? "1" : "0";
  else if (name == "isupper") out = std::isupper(c) ? "1" : "0";
  else if (name == "isspace") out = std::isspace(c) ? "1" : "0";
  else out = std::ispunct(c) ? "1" : "0";
  return true;
}

}  // namespace

AnsiString TPro_c::CallCBuiltin(const AnsiString& name, const AnsiString& args,
                                TStringList* locals) {
  if (name == "strcpy" || name == "strcat") {
    // C's strcpy and strcat write into the variable named first (and give
    // its new text); strcat of two texts only joins them.
    TStringList raw, values;
    SplitCommaQuoted(callArgsText_, raw);
    SplitScriptArgs(args, values);
    const AnsiString target = raw.Count() == 2 ? Trim(raw[0]) : AnsiString();
    const bool named = ClassifyValue(target) == 2 && LocateEntry(Trim(SplitBefore("[", target)), locals);
    if (named && values.Count() == 2) {
      const AnsiString text = "\"" + (name == "strcat" ? values[0] : AnsiString()) + values[1] + "\"";
      AssignValue(target, text, locals);
      return text;
    }
    if (name == "strcpy") {
      StopWith("函数strcpy的第一个参数要写变量的名字"_gbk);
      return {};
    }
  }
  // A name no built-in takes goes straight to the program's function.
  if (programFunctionNames_.count(name)) return CallProgramFunction(name, args);
  if (AnsiString character; CharacterFunction(name, args, character)) {
    if (character.empty()) AddMessage("函数"_gbk + name + "参数不对"_gbk);
    return character;
  }
  ScriptResult r;
  if (CallTextBuiltin(name, args, r)) {
    if (!r.ErrorText.empty()) AddMessage(r.ErrorText);
    return r.Value;
  }
  if (name == "printf") {
    const AnsiString text = ScriptFormat(args);
    Rt().RunContext().NeedsRedraw = true;
    Rt().Print(text, false);
    return IntToText(static_cast<int>(text.size()));
  }
  if (name.compare(0, 7, "__cast_") == 0) {
    // A cast converts as a declaration of the type does; a real keeps a
    // point so that it divides as a real.
    const AnsiString type = name.substr(7);
    const AnsiString v = ConvertByType(type, TrimUnquoteArg(args));
    if ((type == "double" || type == "float") && IsFloatText(v) && FindFirstOf(v, ".eE") == AnsiString::npos)
      return v + ".0";
    return v;
  }
  if (name == "puts" || name == "putchar") {
    // puts writes its text and a line end; putchar the character of a code.
    const AnsiString text = name == "puts" ? TrimUnquoteArg(args) + "\n"
                                           : AnsiString(1, static_cast<char>(TextToInt(TrimUnquoteArg(args))));
    Rt().RunContext().NeedsRedraw = true;
    Rt().Print(text, false);
    return name == "puts" ? AnsiString("1") : IntToText(TextToInt(TrimUnquoteArg(args)));
  }
  if (name == "sprintf") {
    TStringList items;
    SplitCommaQuoted(args, items);
    const AnsiString target = Trim(items[0]);
    const size_t comma = args.find(',');
    const AnsiString text = comma == AnsiString::npos ? AnsiString() : ScriptFormat(args.substr(comma + 1));
    if (!AssignValue(target, text, locals)) {
      AddMessage("函数sprintf变量"_gbk + target + "不存在"_gbk);
      return {};
    }
    return IntToText(static_cast<int>(text.size()));
  }
  bool handled = false;
  const AnsiString input = CallInputOrEvent(name, args, handled, locals);
  if (handled) return input;

  RuntimeCallContext context;
  context.runtime = &Rt();
  context.language = "c";
  context.statementIndex = CurrentStatement;
  context.mouseDown = MouseButtonDown;
  context.report = [this](const AnsiString& e) { AddMessage(e); };
  context.keepRunning = [this](bool button) {
    keepRunning_ = true;
    if (button) {
      Rt().RunContext().CLikeEventsActive = true;
      Rt().RunContext().ButtonsActive = true;
    }
  };
  context.fillNames = [this, locals](const AnsiString& t) { return FillBracketNames(t, locals); };
  AnsiString result;
  if (CallRuntimeName(name, args, context, result)) return result;

  if (name == "__dg_init") {
    InitArray(args);
    return {};
  }
  if (SplitBefore("_", name) == "list" && name.find('_') != AnsiString::npos) {
    // A program's files stay beside it or in the user's resource folder.
    const AnsiString base = ProgramFile.empty() ? ProgramFolderPath : platform::ExtractFileDir(ProgramFile);
    r = RunListFunction(name, args, Rt().ScriptList, base, {base, UserResourceFolder});
    if (!r.ErrorText.empty()) AddMessage(r.ErrorText);
    return r.Value;
  }
  if (name == "sizeof") return SizeOf(args, locals);
  // Every built-in above is known by its name alone.
  programFunctionNames_.insert(name);
  return CallProgramFunction(name, args);
}

AnsiString TPro_c::CallProgramFunction(const AnsiString& name, const AnsiString& args) {
  const AnsiString rawArgs = std::exchange(callArgsText_, AnsiString());
  TStringList* const callerLocals = std::exchange(callLocals_, nullptr);
  const int head = FindFunction(name);
  if (head < 0) {
    // Going on with an empty value would give a wrong result: the run stops.
    StopWith("函数"_gbk + name + "不存在"_gbk);
    return {};
  }
  // The caller's function, line and statement are the run's again once
  // the call is over.
  AnsiString savedFunction = std::exchange(CurrentFunction, name);
  const AnsiString savedLine = CurrentLine;
  const int savedStatement = CurrentStatement;
  const AnsiString result =
      RunCFunction(head, ParamsAt(head), args, rawArgs, callerLocals);
  CurrentFunction = std::move(savedFunction);
  CurrentLine = savedLine;
  CurrentStatement = savedStatement;
  return result;
}

const AnsiString& TPro_c::ParamsAt(int head) const {
  CheckLineCaches();
  const auto it = params_.find(head);
  if (it != params_.end()) return it->second;
  return params_.emplace(head, ParamsOfHead(StatementAt(head))).first->second;
}

std::vector<int> TPro_c::DeclaredSizes(const TStringList* list, const AnsiString& name) const {
  if (const auto it = arraySizes_.find(list); it != arraySizes_.end())
    for (auto a = it->second.rbegin(); a != it->second.rend(); ++a)  // the innermost first
      if (a->name == name) return a->sizes;
  return {};
}

AnsiString TPro_c::SizeOf(const AnsiString& args, TStringList* locals) {
  TStringList items;
  SplitScriptArgs(args, items);
  if (items.Count() < 1 || items.Count() > 2) {
    AddMessage("函数sizeof参数不对"_gbk);
    return {};
  }
  // sizeof counts in elements: an array's are its elements, an element's
  // or a type's are 1, so sizeof(a) / sizeof(a[0]) is the element count
  // as in C.
  const AnsiString item = Trim(items[0]);
  const AnsiString name = Trim(SplitBefore("[", item));
  int subscripts = 0;
  for (const char c : item) subscripts += c == '[';
  if (c_words::IsTypeWord(FirstWordOf(item))) return "1";
  // An array kept as elements is counted where it is kept.
  AnsiString* e = LocateEntry(name, locals);
  const ElementStore* elements = e ? ElementsOf(*e) : nullptr;
  const AnsiString value =
      e && !elements ? SplitAfter("=", SplitAfter("=", *e)) : AnsiString();
  const auto length = [&](int position) {
    return elements ? elements->Length(position) : ScriptArrayLength(value, position);
  };
  if (items.Count() == 2) return IntToText(length(TextToInt(items[1])));
  // The sizes the array was declared with, in the list it is found in.
  std::vector<int> sizes;
  for (TStringList* list : {locals, &Globals})
    if (list && sizes.empty() && e) sizes = DeclaredSizes(list, name);
  if (value.size() >= 2 && value.front() == '"') return subscripts ? "1" : IntToText(static_cast<int>(value.size()) - 1);
  if (sizes.empty()) {
    if (subscripts > 0) return "1";
    return IntToText(length(0));
  }
  int count = 1;
  for (size_t d = static_cast<size_t>(subscripts); d < sizes.size(); ++d) count *= sizes[d];
  if (subscripts == 0 && sizes.size() == 1) count = std::max(count, length(0));
  return IntToText(count);
}

void TPro_c::InitArray(const AnsiString& args) {
  TStringList items;
  SplitCommaQuoted(args, items);
  if (items.Count() == 1 && Trim(items[0]).empty()) items.Clear();
  AnsiString value;
  // A table's elements are keyed by row and column.
  const int columns = declaredSizes_.size() == 2 ? declaredSizes_[1] : 0;
  for (int i = 0; i < items.Count(); ++i) {
    const AnsiString key =
        columns > 0 ? IntToText(i / columns) + "-" + IntToText(i % columns) : IntToText(i);
    value += key + "=" + ConvertByType(declaredType_, Trim(items[i])) + "\t";
  }
  TStringList* target = constDeclaration_ ? &Globals : (declaringList_ ? declaringList_ : &Globals);
  if (AnsiString* e = DeclaredEntry(*target, declaredName_)) {
    *e = declaredName_ + "=" + SplitBefore("=", SplitAfter("=", *e)) + "=" + value;
  } else {
    AddDeclared(*target, declaredName_ + "=" + declaredType_ + "=" + value);
  }
  initConsumed_ = true;
}

AnsiString TPro_c::CallInputOrEvent(const AnsiString& name, const AnsiString& args, bool& handled,
                                    TStringList*) {
  handled = true;
  const AnsiString whole = TrimUnquoteArg(args);
  if (name == "timer") {
    if (ArgCount(args) != 2) {
      AddMessage("参数个数不对"_gbk);
      return {};
    }
    TStringList items;
    SplitScriptArgs(args, items);
    TimerStopTag = true;
    TimerEnabled = false;
    keepRunning_ = true;
    if (TextToInt(items[0]) > 0) TimerInterval = TextToInt(items[0]);
    TimerFunction = Trim(items[1]);
    if (!TimerFunction.empty()) {
      TimerStopTag = false;
      TimerEnabled = true;
    }
    return {};
  }
  AnsiString* handler = name == "onmousedown"   ? &OnMouseDown
                        : name == "onmousemove" ? &OnMouseMove
                        : name == "onmouseup"   ? &OnMouseUp
                        : name == "onkey"       ? &OnKey
                        : name == "onclick"     ? &OnClick
                        : name == "ondblclick"  ? &OnDblClick
                                                : nullptr;
  if (handler) {
    if (ArgCount(args) != 1) {
      AddMessage("参数个数不对"_gbk);
      return {};
    }
    *handler = whole;
    Rt().RunContext().CLikeEventsActive = true;
    keepRunning_ = true;
    return {};
  }
  if (name == "waitkey") return WaitKey(whole);
  AnsiString input;
  bool stopped = false;
  if (ProgramInput(Rt().RunContext(), name, whole, input, stopped)) return input;
  handled = false;
  return {};
}

}  // namespace hlxk
