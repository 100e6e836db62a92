// The dispatcher of the C-like language's calls: the shared built-ins and
// runtime names, printf and sprintf, timers, event bindings, the input
// functions, brace initialisers, list functions, sizeof and the program's
// own functions.
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "textlang/c_interpreter.h"
#include "textlang/function_table.h"
#include "textlang/text_program_input.h"

namespace hlxk {

namespace {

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

}  // namespace

AnsiString TPro_c::CallCBuiltin(const AnsiString& name, const AnsiString& args,
                                TStringList* locals) {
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
  if (name == "sizeof") {
    TStringList items;
    SplitScriptArgs(args, items);
    if (items.Count() < 1 || items.Count() > 2) {
      AddMessage("函数sizeof参数不对"_gbk);
      return {};
    }
    const AnsiString* e = FindEntry(Trim(items[0]), locals);
    const AnsiString value = e ? SplitAfter("=", SplitAfter("=", *e)) : AnsiString();
    return IntToText(ScriptArrayLength(value, items.Count() == 2 ? TextToInt(items[1]) : 0));
  }
  return CallProgramFunction(name, args);
}

AnsiString TPro_c::CallProgramFunction(const AnsiString& name, const AnsiString& args) {
  const int head = FindFunction(name);
  if (head < 0) {
    AddMessage("函数"_gbk + name + "不存在"_gbk);
    return {};
  }
  CurrentFunction = name;
  const AnsiString savedLine = CurrentLine;
  const int savedStatement = CurrentStatement;
  const AnsiString result = RunCFunction(head, ParamsOfHead(StatementAt(head)), args);
  CurrentLine = savedLine;
  CurrentStatement = savedStatement;
  return result;
}

void TPro_c::InitArray(const AnsiString& args) {
  TStringList items;
  SplitCommaQuoted(args, items);
  if (items.Count() == 1 && Trim(items[0]).empty()) items.Clear();
  AnsiString value;
  for (int i = 0; i < items.Count(); ++i)
    value += IntToText(i) + "=" + ConvertByType(declaredType_, Trim(items[i])) + "\t";
  TStringList* target = constDeclaration_ ? &Globals : (declaringList_ ? declaringList_ : &Globals);
  AnsiString* e = nullptr;
  for (AnsiString& entry : *target)
    if (entry.size() > declaredName_.size() && entry[declaredName_.size()] == '=' &&
        entry.compare(0, declaredName_.size(), declaredName_) == 0)
      e = &entry;
  if (e) {
    *e = declaredName_ + "=" + SplitBefore("=", SplitAfter("=", *e)) + "=" + value;
  } else {
    target->Add(declaredName_ + "=" + declaredType_ + "=" + value);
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
