// Statement execution of the C-like language: one function call walks its
// statement lines by index, block levels keep the loops and switches, jumps
// move the index.
#include <algorithm>
#include <charconv>
#include <string>
#include <utility>
#include <cmath>

#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/ui_services.h"
#include "textlang/c_entry_text.h"
#include "textlang/c_interpreter.h"
#include "textlang/c_parse_cache.h"
#include "textlang/c_whole_text.h"
#include "textlang/c_words.h"

namespace hlxk {

namespace {

using c_words::AfterFirstBlank;
using c_words::FirstWord;

using c_words::IsTypeWord;

// The statement as the executor reads it: ++x and --x as x++ and x--,
// x <<= n (and >>=, &=, |=, ^=) as x = x << (n), return(e) as return (e).
AnsiString NormalizeStatement(const AnsiString& s) {
  // The operator moves behind the name, so ++a[i] becomes a[i]++ and one form serves both
  // spellings. A text with = in it stays as it is, because the assignment case of Execute applies
  // increments in its target itself.
  if (s.size() > 2 && (s.compare(0, 2, "++") == 0 || s.compare(0, 2, "--") == 0) &&
      s.find('=') == AnsiString::npos)
    return Trim(s.substr(2)) + s.substr(0, 2);
  // substr(6) keeps the bracket, so return(a)+b becomes "return (a)+b" and the expression stays
  // whole.
  if (s.compare(0, 7, "return(") == 0) return "return " + s.substr(6);
  bool quotes = false;
  // The first = outside quotes decides and nothing after it is looked at. The scan starts at 1 so
  // that s[i - 1] exists, and ends before the last character so that something follows the =.
  for (size_t i = 1; i + 1 < s.size(); ++i) {
    if (s[i] == '"') quotes = !quotes;
    if (quotes || s[i] != '=') continue;
    size_t opStart = i;
    if (s[i - 1] == '&' || s[i - 1] == '|' || s[i - 1] == '^') {
      // The shift operators need both characters: in x <= 3 the single < leaves opStart at i and
      // the relation comes back unchanged.
      opStart = i - 1;
    } else if (i >= 2 && ((s[i - 1] == '<' && s[i - 2] == '<') || (s[i - 1] == '>' && s[i - 2] == '>'))) {
      opStart = i - 2;
    }
    if (opStart == i) return s;
    const AnsiString target = Trim(s.substr(0, opStart));
    // The brackets hold the right side together: x <<= n + 1 becomes x = x << (n + 1), where
    // without them whatever binds tighter or looser in the right side could regroup with the
    // target.
    return target + " = " + target + " " + s.substr(opStart, i - opStart) + " (" +
           Trim(s.substr(i + 1)) + ")";
  }
  return s;
}

// Blank outside double quotes.
size_t BlankOutsideQuotes(const AnsiString& s) {
  bool quotes = false;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '"') quotes = !quotes;
    if (!quotes && s[i] == ' ') return i;
  }
  return AnsiString::npos;
}

// Adds nothing to its base, so the answers of CDebugStepper itself apply while no other stepper is
// installed.
class DefaultStepper : public CDebugStepper {};

// The line number text copied over one of the same length in place (the
// next line's number mostly is), else assigned.
void CopyLineNumber(AnsiString& to, const AnsiString& from) {
  const size_t n = from.size();
  if (n != to.size()) {
    to = from;
    return;
  }
  char* const out = to.data();
  const char* const in = from.data();
  for (size_t i = 0; i < n; ++i) out[i] = in[i];
}

// Returned by reference so that SetDebugStepper can write the same static pointer that
// DebugStepper reads. Null means that none is installed.
CDebugStepper*& InstalledStepper() {
  static CDebugStepper* stepper = nullptr;
  return stepper;
}

}  // namespace

CDebugStepper& DebugStepper() {
  static DefaultStepper fallback;
  return InstalledStepper() ? *InstalledStepper() : fallback;
}

// The pointer is kept as given and never deleted here, so the stepper has to outlive its use.
// Passing null goes back to the fallback.
void SetDebugStepper(CDebugStepper* stepper) { InstalledStepper() = stepper; }

AnsiString DebugMemoText(const TStringList& includeMap, const TStringList& globals,
                         const TStringList& locals, int level, const AnsiString& loopText) {
  AnsiString out;
  auto section = [&](const char* heading, const TStringList& list) {
    // An empty list leaves out its heading as well, while the level and loop lines below are
    // written every time.
    if (list.Empty()) return;
    out += AnsiString(heading) + "\r\n" + list.Text();
  };
  section("包含文件******"_gbk.c_str(), includeMap);
  section("全局变量******"_gbk.c_str(), globals);
  section("局部变量******"_gbk.c_str(), locals);
  out += "其他内容******"_gbk + "\r\n";
  out += "层次="_gbk + IntToText(level) + "\r\n";
  out += "lv=" + loopText + "\r\n";
  return out;
}

// --- Classification ----------------------------------------------------------------

int TPro_c::ClassifyCStatement(const AnsiString& s) {
  // The order of the tests carries the result: whole words first, then return with a value, then
  // declarations, then the first = or ( outside quotes, and last the ++ and -- endings. A test
  // moved up can take over statements meant for a later one.
  if (s == "{") return kCOpen;
  if (s == "}") return kCClose;
  if (s == "else") return kCElse;
  if (s == "do") return kCDo;
  if (s == "break") return kCBreak;
  if (s == "continue") return kCContinue;
  if (s == "return") return kCReturn;
  if (s == "exit") return kCExit;
  // The character after the word is checked so that a name such as returned is not taken for a
  // return.
  if (s.compare(0, 6, "return") == 0 && s.size() > 6 && (s[6] == ' ' || s[6] == '('))
    return kCReturnValue;
  if (!s.empty() && s[0] == '#') return kCHash;
  const size_t blank = BlankOutsideQuotes(s);
  // A blank directly before a bracket, as in "if (a)" or "f (x)", does not separate a type from a
  // name, so such a statement passes by the declaration words and is sorted by the scan below.
  const bool callWithBlank = blank != AnsiString::npos && !AfterFirstBlank(s).empty() &&
                             AfterFirstBlank(s)[0] == '(';
  if (!callWithBlank && blank != AnsiString::npos) {
    const AnsiString w = FirstWord(s);
    if (w == "int" || w == "char" || w == "float" || w == "double" || w == "bool") return kCDeclare;
    if (w == "const") return kCConst;
    if (w == "long") return kCLong;
    if (w == "short") return kCShort;
    if (w == "unsigned" || w == "signed") return kCUnsigned;
    if (w == "void") return kCVoid;
    if (w == "return") return kCReturnValue;
    if (w == "struct") return kCStruct;
  }
  bool quotes = false;
  // Whichever of = and ( comes first outside quotes decides. In a[i] = f(x) the = comes first and
  // makes an assignment; in if (a == b) the bracket comes first and makes an if.
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') quotes = !quotes;
    if (quotes || c == '"') continue;
    if (c == '=') {
      // Without this return the switch below would read s[-1].
      if (i == 0) return kCAssign;
      // "==" and the relations are no assignments (a == b; is a call-free
      // expression and does nothing).
      if (i + 1 < s.size() && s[i + 1] == '=') return kCOther;
      // The character before the = tells the compound forms apart: x += 2 gives kCAddTo, x <= 2
      // gives kCOther. The shift and bit forms have already been rewritten to a plain = when
      // NormalizeStatement has run.
      switch (s[i - 1]) {
        case '%': return kCRemainderBy;
        case '*': return kCMultiplyBy;
        case '+': return kCAddTo;
        case '-': return kCSubtractFrom;
        case '/': return kCDivideBy;
        case '!': case '<': case '>': case '=': return kCOther;
        default: return kCAssign;
      }
    }
    if (c == '(') {
      // Trimming makes "f (" and "f(" the same. A blank left inside means two words, of which only
      // "else if" has a meaning here.
      const AnsiString before = Trim(s.substr(0, i));
      if (before.find(' ') == AnsiString::npos) {
        if (before == "if") return kCIf;
        if (before == "for") return kCFor;
        if (before == "while") return kCWhile;
        if (before == "dowhile") return kCDoWhile;
        if (before == "switch") return kCSwitch;
        return kCCall;
      }
      if (FirstWord(before) == "else" && AfterFirstBlank(before) == "if") return kCElseIf;
      return kCOther;
    }
  }
  // Reached only when no = or ( stood outside quotes, so a[i]++ arrives here while a statement
  // with a call in it was already sorted above.
  if (s.size() >= 2 && s.compare(s.size() - 2, 2, "++") == 0) return kCIncrement;
  if (s.size() >= 2 && s.compare(s.size() - 2, 2, "--") == 0) return kCDecrement;
  return kCOther;
}

// --- One call ------------------------------------------------------------------------

struct TPro_c::Frame {
  // Set by NewFrame and cleared by Release. A frame waiting in the pool has none, so its
  // destructor leaves the interpreter's tables alone.
  TPro_c* owner = nullptr;
  ~Frame() { Release(); }
  // What the call kept beside its locals is dropped with them.
  void Release() {
    if (!owner) return;
    // Counted up here, in NewFrame and in LeaveBlocks: whenever a list of locals begins, ends or
    // loses entries at its front.
    ++owner->listsEpoch_;
    // These tables are keyed by the address of the locals. A pooled frame keeps that address, so
    // an entry left behind would hand this call's array parameters and sizes to the next one.
    if (!owner->refs_.empty()) owner->refs_.erase(&locals);
    if (!owner->arraySizes_.empty()) owner->arraySizes_.erase(&locals);
    owner->DropStores(locals);
    owner = nullptr;
  }
  // As a new frame, for another call.
  void Reset() {
    // Head, end, index and owner are not reset here; NewFrame sets them right after. Only the
    // levels up to `deepest` are wiped, so code that enters a level must raise `deepest`, as the
    // opening brace and RunSwitch do.
    locals.Clear();
    // The levels a block has opened, and the function's own.
    for (int l = 0; l <= deepest; ++l) {
      levels[static_cast<size_t>(l)] = Level{};
      ifFlags[static_cast<size_t>(l)] = false;
      scopedAtOpen[static_cast<size_t>(l)] = 0;
    }
    scoped = 0;
    deepest = 0;
    level = 0;
    result.clear();
    whole = {};
    done = false;
    jumped = false;
    begun = false;
  }
  int head = 0;
  int end = 0;
  int index = 0;
  // One entry per variable, written name=type=value, as in n=int=5.
  TStringList locals;
  // levels[l] records the loop or switch standing at level l, whose body runs at l + 1. Kind 0 is
  // none, 1 for, 2 do, 3 while, 4 switch. The head is the index of the opening brace, but for a
  // while it is the while line itself, since the test has to run again.
  std::array<Level, kCMaxLevel + 1> levels{};
  // The outcome of the last if chain at each level, read by the else if and else that follow it. A
  // nested if writes the flag of its own level and leaves this one alone.
  std::array<bool, kCMaxLevel + 1> ifFlags{};
  // The variables declared inside blocks stand first in the locals:
  // `scoped` of them, of which the blocks up to each level held
  // scopedAtOpen[level] as it was opened.
  std::array<int, kCMaxLevel + 1> scopedAtOpen{};
  int scoped = 0;
  int level = 0;
  int deepest = 0;  // the deepest level entered
  AnsiString result;
  WholeValue whole;  // the result when it is a whole number (`result` empty)
  bool done = false;
  bool jumped = false;
  bool begun = false;  // the statement at the index is counted already
  // Keeps Step from adding one to the index, so the statement at i runs next.
  void JumpTo(int i) {
    index = i;
    jumped = true;
  }
};

void TPro_c::PrepareLines() {
  // One entry is made per line, blank of meaning or not, so that a statement's index is also its
  // index here. The number is turned into text once, and Step only has to copy it.
  prepared_.clear();
  prepared_.reserve(static_cast<size_t>(L().Count()));
  for (int i = 0; i < L().Count(); ++i) {
    Prepared p;
    p.number = IntToText(LineNumberAt(i));
    p.statement = NormalizeStatement(StatementAt(i));
    p.kind = ClassifyCStatement(p.statement);
    // The expression alone, without the word: "return (a)" leaves "(a)".
    if (p.kind == kCReturnValue) p.returned = Trim(p.statement.substr(6));
    CompileStatement(p);
    prepared_.push_back(std::move(p));
  }
  // The list's address and its count together mark what was prepared; WholeFunctionNamed compares
  // the same pair to notice another program.
  preparedFor_ = Lines;
  preparedCount_ = L().Count();
}

TPro_c::TPro_c() = default;
// Defined here because the unique_ptr members to Frame need the complete type when they are
// destroyed.
TPro_c::~TPro_c() = default;

// Splits a parameter list once per distinct text and thread; later calls with the same text share
// the constant result. Callers must treat it as read-only, since other calls may hold it too.
std::shared_ptr<const std::vector<TPro_c::ParamDecl>> TPro_c::ParamDecls(const AnsiString& params) {
  thread_local ParseCache<std::vector<ParamDecl>> seen;
  return seen.Get(params, [&] {
    TStringList decl;
    SplitCommaQuoted(params, decl);
    auto out = std::make_shared<std::vector<ParamDecl>>();
    for (const AnsiString& text : decl) {
      ParamDecl p;
      const AnsiString d = Trim(text);
      p.array = d.find('[') != AnsiString::npos || d.find('*') != AnsiString::npos;
      if (p.array) {
        // The name is what follows the last blank or star: "int a[10]" is cut to "int a" and gives
        // a, "char *s" gives s. No type is stored, because an array parameter refers to the
        // caller's array and has no entry of its own.
        const AnsiString declarator = Trim(SplitBefore("[", d));
        const size_t cut = declarator.find_last_of(" *");
        p.name = cut == AnsiString::npos ? declarator : Trim(declarator.substr(cut + 1));
      } else {
        AnsiString type = FirstWord(d);
        AnsiString name = AfterFirstBlank(d);
        // Collects types of several words: "unsigned int n" starts as unsigned and "int n", then
        // becomes "unsigned int" and n. The test for a blank leaves the last word to be the name
        // and ends the loop.
        while (IsTypeWord(FirstWord(name)) && name.find(' ') != AnsiString::npos) {
          type += " " + FirstWord(name);
          name = AfterFirstBlank(name);
        }
        p.name = Trim(SplitBefore("[", name));
        const AnsiString base = FirstWord(type);
        p.structured = base == "struct" || base == "union";
        p.unknownType = !IsTypeWord(base) && !p.structured;
        p.stored = p.structured ? SplitAfterLast(" ", type) : c_words::OneTypeWord(type);
      }
      out->push_back(std::move(p));
    }
    return std::shared_ptr<const std::vector<ParamDecl>>(std::move(out));
  });
}

// Fills the locals from the arguments, one entry for each value parameter and one reference for
// each array parameter. On false the locals may be partly filled, so the caller must discard the
// frame, as EnterFunction does.
bool TPro_c::BindParameters(const AnsiString& params, const AnsiString& args,
                            TStringList& locals, const AnsiString& rawArgs,
                            TStringList* callerLocals) {
  // f() and f(void) take no arguments.
  if (Trim(params).empty() || Trim(params) == "void") {
    if (Trim(args).empty()) return true;
    AddMessage("函数"_gbk + CurrentFunction + "参数不对"_gbk);
    return false;
  }
  const std::shared_ptr<const std::vector<ParamDecl>> decls = ParamDecls(params);
  TStringList values;
  SplitCommaQuoted(args, values);
  // Makes an empty argument text count as no values, whatever the split returned for it.
  if (Trim(args).empty()) values.Clear();
  if (static_cast<int>(decls->size()) != values.Count()) {
    AddMessage("函数"_gbk + CurrentFunction + "参数不对"_gbk);
    return false;
  }
  TStringList raw;  // the raw arguments, for the array parameters
  bool rawSplit = false;
  bool reported = false;
  for (int i = 0; i < values.Count(); ++i) {
    const ParamDecl& p = (*decls)[static_cast<size_t>(i)];
    if (p.array) {
      // Split at the first array parameter only, so calls without one do not pay for it.
      if (!std::exchange(rawSplit, true)) SplitCommaQuoted(rawArgs, raw);
      // The caller's array itself, not a copy: the function's writes stay.
      AnsiString target = i < raw.Count() ? Trim(raw[i]) : AnsiString();
      TStringList* list = callerLocals;
      // The raw and evaluated lists are matched by position, so a differing count means that
      // raw[i] may belong to another parameter and the argument is refused.
      const AnsiString* e = raw.Count() == values.Count() ? LocateEntry(target, callerLocals) : nullptr;
      if (!e || ClassifyValue(target) != 2 || target.find('[') != AnsiString::npos) {
        StopWith("函数"_gbk + CurrentFunction + "的数组参数要写数组的名字"_gbk);
        return false;
      }
      // An array that the caller itself received is followed to its origin. If main passes a to f
      // as b and f passes b to g as c, then c refers to main's a directly and no chain has to be
      // walked later.
      if (callerLocals) {
        if (const auto it = refs_.find(callerLocals); it != refs_.end())
          for (const ArrayRef& r : it->second)
            if (r.name == target) {
              list = r.list;
              target = r.target;
            }
      }
      bool local = false;
      if (list)
        for (const AnsiString& entry : *list)
          if (entry.size() > target.size() && entry[target.size()] == '=' &&
              entry.compare(0, target.size(), target) == 0)
            local = true;
      // LocateEntry found the name above, so one that is not in the chosen list is a global.
      if (!local) list = &Globals;
      // Keyed by the address of the new call's locals; Frame::Release removes it when the call
      // ends.
      refs_[&locals].push_back({p.name, list, target});
      continue;
    }
    // Reported once per call however many parameters it concerns, and the binding goes on.
    if (!reported && p.unknownType) {
      AddMessage("参数中有不能识别的数据类型"_gbk);
      reported = true;
    }
    // The value is converted by the parameter's type, as C converts an
    // argument: twice(2.7) with an int parameter binds 2.
    const AnsiString value = Trim(values[i]);
    locals.Add(p.name + "=" + p.stored + "=" + (p.structured ? value : ConvertByType(p.stored, value)));
  }
  return true;
}

std::unique_ptr<TPro_c::Frame> TPro_c::EnterFunction(int head, const AnsiString& params,
                                                      const AnsiString& args,
                                                      const AnsiString& rawArgs,
                                                      TStringList* callerLocals) {
  const int end = FindBlockEnd(FindBlockStart(head));
  if (end < 0) return nullptr;
  // The frame is made before the binding because its locals are the list to fill and their address
  // is the key of the array references. If the binding fails, recycling the frame removes the
  // references already made.
  std::unique_ptr<Frame> f = NewFrame(head, end);
  if (!BindParameters(params, args, f->locals, rawArgs, callerLocals)) {
    RecycleFrame(std::move(f));
    return nullptr;
  }
  return f;
}

std::unique_ptr<TPro_c::Frame> TPro_c::NewFrame(int head, int end) {
  ++listsEpoch_;
  std::unique_ptr<Frame> f;
  if (framePool_.empty()) {
    f = std::make_unique<Frame>();
  } else {
    f = std::move(framePool_.back());
    framePool_.pop_back();
    f->Reset();
  }
  f->owner = this;
  f->head = head;
  f->end = end;
  // Steps over the head line and the opening brace, so a function's own statements run at level 0.
  // The closing brace is `end`, where Step stops without executing it.
  f->index = head + 2;
  return f;
}

void TPro_c::RecycleFrame(std::unique_ptr<Frame> f) {
  if (!f) return;
  // Released before it is pooled, so that nothing in the interpreter still points to its locals.
  // Beyond kCMaxCallDepth waiting frames the frame is simply freed.
  f->Release();
  if (framePool_.size() < static_cast<size_t>(kCMaxCallDepth)) framePool_.push_back(std::move(f));
}

// Runs the frame to its end and takes it over. A whole result goes into *whole with an empty text
// returned when the caller gave a place for it; otherwise 7 comes back as the text "7".
AnsiString TPro_c::RunFrame(std::unique_ptr<Frame> f, WholeValue* whole, bool begun) {
  f->begun = begun;
  while (Step(*f)) {
  }
  // The result is taken out before the frame is recycled, since the next user of that frame resets
  // it.
  AnsiString result;
  if (!f->whole.given)
    result = std::move(f->result);
  else if (whole)
    *whole = f->whole;
  else
    result = AnsiString(std::to_string(f->whole.value));  // as the text evaluation writes it
  RecycleFrame(std::move(f));
  return result;
}

// Carries on, statement by statement, a call that began in slots: the numbers become ordinary
// locals and the levels are rebuilt. Each loop passed in is restored as a while with its line as
// head, so the closing brace goes back to that line and tests again.
AnsiString TPro_c::ContinueSlotCall(int head, int end, const std::vector<AnsiString>& names,
                                    const long long* slots, size_t declared, int index, int level,
                                    int deepest, const bool* ifFlags, const int* loops,
                                    WholeValue& whole) {
  std::unique_ptr<Frame> f = NewFrame(head, end);
  SlotLocals(names, slots, declared, f->locals);
  f->index = index;
  f->level = level;
  f->deepest = deepest;
  for (int l = 0; l <= deepest; ++l) {
    f->ifFlags[static_cast<size_t>(l)] = ifFlags[l];
    f->scopedAtOpen[static_cast<size_t>(l)] = 0;  // its variables are the function's
    if (loops[l] >= 0) f->levels[static_cast<size_t>(l)] = Level{3, loops[l], nullptr};
  }
  // The statement at the index is counted already.
  return RunFrame(std::move(f), &whole, true);
}

void TPro_c::SlotLocals(const std::vector<AnsiString>& names, const long long* slots, size_t declared,
                        TStringList& locals) {
  // Only the first `declared` names exist yet at this point; the others get no entry. A slot n
  // holding 5 becomes n=int=5.
  for (size_t k = 0; k < declared; ++k) locals.Add(names[k] + "=int=" + c_whole::Text(slots[k]));
}

const TPro_c::WholeFunction* TPro_c::WholeFunctionNamed(const AnsiString& name) {
  // The cache belongs to one program text, recognised by the list's address and count. Pointers
  // returned earlier do not survive the clear.
  if (wholeFunctionsFor_ != Lines || wholeFunctionsCount_ != L().Count()) {
    wholeFunctions_.clear();
    wholeFunctionsFor_ = Lines;
    wholeFunctionsCount_ = L().Count();
  }
  if (const auto it = wholeFunctions_.find(name); it != wholeFunctions_.end()) return &it->second;
  // Only a name the dispatcher has found to be no built-in.
  if (!programFunctionNames_.count(name)) return nullptr;
  WholeFunction fn;
  fn.head = FindFunction(name);
  // A function that was not found is remembered as well, with its negative head, so the search is
  // not repeated.
  if (fn.head >= 0) {
    fn.end = FindBlockEnd(FindBlockStart(fn.head));
    const AnsiString& params = ParamsAt(fn.head);
    const AnsiString trimmed = Trim(params);
    fn.decls = trimmed.empty() || trimmed == "void" ? std::make_shared<const std::vector<ParamDecl>>()
                                                     : ParamDecls(params);
    // Plain functions are those whose block is closed and whose parameters are all simple values
    // of known types. Only they can be called with bare numbers.
    fn.plain = fn.end >= 0 && std::none_of(fn.decls->begin(), fn.decls->end(), [](const ParamDecl& p) {
                 return p.array || p.structured || p.unknownType;
               });
    if (fn.plain) fn.slots = MakeSlotProgram(fn.head, fn.end, *fn.decls);
  }
  return &wholeFunctions_.emplace(name, std::move(fn)).first->second;
}

// False means that this way does not fit the call: no such function, parameters that are not
// plain, or another count. Nothing has been run or written then, so the caller can still make the
// call by text.
bool TPro_c::CallWholeFunction(const AnsiString& name, const long long* values, size_t count,
                               AnsiString& result, WholeValue& whole) {
  const WholeFunction* fn = WholeFunctionNamed(name);
  if (!fn || !fn->plain || fn->decls->size() != count) return false;
  CallWholeFunction(*fn, name, values, count, result, whole);
  return true;
}

// Saves the caller's function, line and statement, runs the call in slots or in a frame, and puts
// them back on every path, the refused one included. Without that, a later message would name the
// callee's position.
void TPro_c::CallWholeFunction(const WholeFunction& function, const AnsiString& name,
                               const long long* values, size_t count, AnsiString& result,
                               WholeValue& whole) {
  const WholeFunction* const fn = &function;
  // As CallProgramFunction and RunCFunction make the call (a function
  // calling itself is the current function already).
  const bool sameFunction = CurrentFunction == name;
  AnsiString savedFunction;
  if (!sameFunction) savedFunction = std::exchange(CurrentFunction, name);
  const AnsiString savedLine = CurrentLine;
  const int savedStatement = CurrentStatement;
  if (callDepth_ >= kCMaxCallDepth) {
    StopWith("函数调用层次太深(超过"_gbk + IntToText(kCMaxCallDepth) + "层)，程序停止"_gbk);
    result.clear();
  } else if (fn->slots && !Debugging) {
    ++callDepth_;
    RunSlotCall(*fn->slots, values, count, result, whole);
    --callDepth_;
  } else {
    ++callDepth_;
    std::unique_ptr<Frame> f = NewFrame(fn->head, fn->end);
    // Enough for any long long, which takes at most 20 characters: 19 digits and a sign.
    char digits[24];
    for (size_t i = 0; i < count; ++i) {
      const ParamDecl& p = (*fn->decls)[i];
      const auto written = std::to_chars(digits, digits + sizeof digits, values[i]);
      const std::string_view number(digits, static_cast<size_t>(written.ptr - digits));
      // A whole number is stored as it is written but by a char or bool
      // parameter, which converts it.
      const std::string_view base = p.stored;
      const bool asWritten = base == "int" || base == "long" || base == "short" ||
                             base == "unsigned" || base == "double" || base == "float";
      AnsiString entry;
      // The 2 stands for the two = signs, so the entry is built with a single allocation at most
      // when no conversion changes the length.
      entry.reserve(p.name.size() + p.stored.size() + number.size() + 2);
      entry += p.name;
      entry += '=';
      entry += p.stored;
      entry += '=';
      if (asWritten)
        entry += number;
      else
        entry += ConvertByType(p.stored, AnsiString(number));
      f->locals.Add(std::move(entry));
    }
    result = RunFrame(std::move(f), &whole);
    --callDepth_;
  }
  if (!sameFunction) CurrentFunction = std::move(savedFunction);
  CopyLineNumber(CurrentLine, savedLine);
  CurrentStatement = savedStatement;
}

AnsiString TPro_c::RunCFunction(int head, const AnsiString& params, const AnsiString& args,
                                const AnsiString& rawArgs, TStringList* callerLocals) {
  // Script calls nest on the C++ stack through RunFrame, Step and Execute, so endless recursion in
  // a script has to be stopped by this count before the stack is used up.
  if (callDepth_ >= kCMaxCallDepth) {
    StopWith("函数调用层次太深(超过"_gbk + IntToText(kCMaxCallDepth) + "层)，程序停止"_gbk);
    return {};
  }
  ++callDepth_;
  // Takes the depth back on both returns below, also when the parameters could not be bound.
  struct Leave {
    int& d;
    ~Leave() { --d; }
  } leave{callDepth_};
  std::unique_ptr<Frame> f = EnterFunction(head, params, args, rawArgs, callerLocals);
  if (!f) return {};
  return RunFrame(std::move(f));
}

void TPro_c::PumpNow() {
  // The tick is read before the events are handled, so the time they take counts toward the next
  // interval.
  lastPump_ = platform::Clock().TickCount();
  platform::Ui().PumpEvents();
}

// Reports and ends the whole run. AddMessage alone only reports; a case that wants to end just the
// current call adds f.done = true.
void TPro_c::StopWith(const AnsiString& message) {
  AddMessage(message);
  RunStopped = true;
}

// Asked before each statement; false means the run is over. RunStopped is set on each such path,
// so the calls further out end as well.
bool TPro_c::BeginStatement(ScriptRuntime& rt) {
  if (RunStopped || rt.RunContext().StopRequested) {
    RunStopped = true;
    return false;
  }
  if (!LoopGuard.Count()) {
    RunStopped = true;
    return false;
  }
  // The interface gets a turn every few milliseconds, so the window stays
  // alive and a stop request reaches the run inside a long loop.
  if ((LoopGuard.SinceQuestion() & 255) == 0 && platform::Clock().TickCount() - lastPump_ >= 20) {
    PumpNow();
    // Asked again because the events just handled may have set the request.
    if (rt.RunContext().StopRequested) {
      RunStopped = true;
      return false;
    }
  }
  return true;
}

// Executes the statement at the index and moves on. False ends the call: its end was reached, a
// return ran, the run was stopped, too many messages came up or the debugger ended it.
bool TPro_c::Step(Frame& f) {
  if (f.done || f.index >= f.end || f.index < 0) return false;
  ScriptRuntime& rt = Rt();
  // `begun` serves once: only the first statement after ContinueSlotCall skips the check, and
  // later ones are counted again.
  if (!std::exchange(f.begun, false) && !BeginStatement(rt)) return false;
  CurrentStatement = f.index;
  const Prepared& line = PreparedAt(f.index);
  CopyLineNumber(CurrentLine, line.number);
  f.jumped = false;
  Execute(f, line.kind, line.statement, &line);
  if (RunStopped) f.done = true;
  if (f.done) return false;
  // After a jump the index already points to the next statement, so it is not advanced; the
  // message limit, the debugger and the frame capture wait for the next statement that does not
  // jump.
  if (!f.jumped) {
    ++f.index;
    if (Messages->Count() > kCMaxMessages) return false;
    if (Debugging) {
      const int answer = DebugStep(f);
      // Answer 1 lets the run go on without the debugger, answer 3 ends this call, and other
      // answers step on.
      if (answer == 1) Debugging = false;
      if (answer == 3) return false;
    }
    rt.CaptureFrame();
  }
  return f.index < f.end;
}

int TPro_c::DebugStep(Frame& f) {
  AnsiString loop;
  // Only the four outermost levels are shown, each as [level:kind,head]; [0:3,12] is a while at
  // level 0 whose line has index 12.
  for (int i = 0; i < 4; ++i)
    loop += "[" + IntToText(i) + ":" + IntToText(f.levels[static_cast<size_t>(i)].kind) + "," +
            IntToText(f.levels[static_cast<size_t>(i)].head) + "]";
  SettleArrays(&f.locals);
  return DebugStepper().ShowState(f.index, f.level,
                                  DebugMemoText(IncludeMap, Globals, f.locals, f.level, loop));
}

// Jumps past the closing brace of the block that belongs to the statement at the index. The block
// is never opened, so the level stays unchanged. Without a matching brace the call ends with the
// given message.
void TPro_c::SkipBody(Frame& f, const char* errorText) {
  const int end = FindBlockEnd(FindBlockStart(f.index));
  if (end < 0) {
    AddMessage(errorText);
    f.done = true;
    return;
  }
  f.JumpTo(end + 1);
}

// --- Statements by kind -----------------------------------------------------------------

bool TPro_c::Condition(const Prepared* line, const AnsiString& s, TStringList* locals) {
  // Compiled whole-number evaluation is tried first. When it cannot serve, or no prepared line was
  // given, the text from the first bracket on is evaluated, brackets included.
  if (long long whole = 0; line && EvalWhole(line->condition.get(), locals, whole, &line->conditionSlots))
    return whole != 0;
  return EvalCondition(s.substr(s.find('(')), locals);
}

// Carries out one statement. `line` holds the compiled forms and may be null, as for the start of
// a for loop; the text in `s` is then evaluated instead.
void TPro_c::Execute(Frame& f, int kind, const AnsiString& s, const Prepared* line) {
  TStringList* locals = &f.locals;
  // The record of the level on entry. The cases that change f.level fetch their record again
  // afterwards, since this reference would still show the old level.
  Level& lv = f.levels[static_cast<size_t>(f.level)];
  switch (kind) {
    case kCDeclare:
    case kCLong:
    case kCShort:
    case kCUnsigned:
    case kCConst: {
      // Inside a block a declaration's variables are the block's.
      const BlockDeclarations saved = std::exchange(
          blockDeclarations_,
          f.level > 0 ? BlockDeclarations{&f.locals, f.scoped - f.scopedAtOpen[static_cast<size_t>(f.level)], &f.scoped}
                      : BlockDeclarations{});
      AnsiString type, rest;
      c_words::SplitDeclaration(kind == kCConst ? AfterFirstBlank(s) : s, type, rest);
      if (kind == kCConst)
        DeclareConst(type, rest, *locals);
      else
        Declare(type, rest, *locals);
      blockDeclarations_ = saved;
      break;
    }
    case kCStruct: {
      const int last = DeclareStruct(f.index, *locals);
      if (last < 0) {
        AddMessage("结构定义有错误"_gbk);
        f.done = true;
      } else {
        f.JumpTo(last + 1);
      }
      break;
    }
    case kCAssign: {
      // True means that the compiled form has done the assignment. Otherwise nothing more than the
      // text is relied on from here.
      if (line ? AssignWhole(line->assign.get(), locals, &line->targetSlots, &line->valueSlots)
               : AssignWhole(CompiledAssignment(s, kind).get(), locals))
        break;
      const size_t eq = s.find('=');
      const std::string_view whole(s);
      AnsiString target = Trim(whole.substr(0, eq));
      if (target.find("++") != AnsiString::npos || target.find("--") != AnsiString::npos) {
        // The increments in a target such as a[i++] are carried out here, once, and the text
        // returned is the target from then on, as it is looked up several times below.
        target = ApplyIncrements(target, locals);
        if (RunStopped) break;
      }
      const AnsiString expr = Trim(whole.substr(eq + 1));
      const AnsiString* e = FindEntry(target, locals);
      // The type between the entry's first two "=".
      std::string_view type;
      if (e) {
        // For s=char="ab" the first cut leaves =char="ab", the next char="ab" and the last char.
        type = std::string_view(*e).substr(std::min(e->find('='), e->size()));
        if (!type.empty()) type = type.substr(1);
        type = type.substr(0, type.find('='));
      }
      if (type.compare(0, 6, "const ") == 0) type = type.substr(6);
      // A char variable joins texts; one holding a code computes.
      const bool text = EqualsNoCase(type, "char") &&
                        (expr.find('"') != AnsiString::npos ||
                         (e && !IsFloatText(TrimUnquote(AnsiString(c_entry::ValueView(*e))))));
      // Only the shape s = s + more qualifies. With the target s and the expression s2 + x the
      // rest starts with 2 and not with +, so the test below turns it down.
      if (text && type.find(' ') == std::string_view::npos && type == std::string_view(c_entry::TypeView(*e)) &&
          expr.size() > target.size() && expr.compare(0, target.size(), target) == 0) {
        // s = s + more: the text grows where it is kept instead of being
        // copied whole for every piece.
        const std::string_view after = TrimView(std::string_view(expr).substr(target.size()));
        const std::string_view held = c_entry::ValueView(*e);
        if (after.size() > 1 && after[0] == '+' && held.size() >= 2 && held.front() == '"' &&
            held.back() == '"') {
          const AnsiString piece = TrimUnquote(EvalExpression(AnsiString(after.substr(1)), locals, true));
          if (RunStopped) break;
          // Looked up again, since evaluating the piece may have called a function or changed the
          // list and `e` need not be valid any more.
          if (AnsiString* grown = FindEntry(target, locals)) {
            // Inserted before the closing quote: "ab" grown by cd becomes "abcd".
            grown->insert(grown->size() - 1, piece);
            break;
          }
        }
      }
      const AnsiString value = EvalExpression(expr, locals, text);
      if (RunStopped) break;
      if (!AssignValue(target, value, locals)) StopWith("变量"_gbk + target + "不存在"_gbk);
      break;
    }
    case kCCall:
      EvalExpressionWith(s, line ? line->value.get() : nullptr, locals, false,
                         line ? &line->valueSlots : nullptr);
      break;
    case kCReturnValue:
      // A whole result is put into f.whole and not written as text; RunFrame decides which form
      // the caller gets.
      f.result = line ? EvalExpressionWith(line->returned, line->value.get(), locals, false,
                                           &line->valueSlots, &f.whole)
                      : EvalNumeric(Trim(s.substr(6)), locals);
      f.done = true;
      break;
    case kCReturn:
    case kCExit:
      f.done = true;
      break;
    case kCIf:
      // Kept under the current level while the body runs one level deeper, so it is still there
      // when the else after the body is reached.
      f.ifFlags[static_cast<size_t>(f.level)] = Condition(line, s, locals);
      if (!f.ifFlags[static_cast<size_t>(f.level)]) SkipBody(f, "条件语句错误"_gbk.c_str());
      break;
    case kCElseIf: {
      bool& flag = f.ifFlags[static_cast<size_t>(f.level)];
      // Once a branch has been taken the flag stays true, so the conditions of later branches are
      // not evaluated and their bodies are skipped.
      if (!flag) {
        flag = Condition(line, s, locals);
        if (flag) break;
      }
      SkipBody(f, "条件语句错误"_gbk.c_str());
      break;
    }
    case kCElse:
      if (f.ifFlags[static_cast<size_t>(f.level)]) SkipBody(f, "条件语句错误"_gbk.c_str());
      break;
    case kCFor: {
      const AnsiString head = ParseForHead(f.index, f);
      if (head.empty()) {
        // A stopped run has already given its own message.
        if (!RunStopped) AddMessage("for语句错误"_gbk);
        f.done = true;
        break;
      }
      const int body = TextToInt(head);
      // ParseForHead has stored the loop's test and steps in this record, so only kind and head
      // are filled in; assigning a new Level would lose them.
      Level& rec = f.levels[static_cast<size_t>(f.level)];
      rec.kind = 1;
      rec.head = body;
      if (ForStepAndTest(f, rec, false)) {
        f.JumpTo(body);
      } else {
        // A loop that never starts must not stay recorded, or a later break or closing brace at
        // this level would take it for a running one.
        rec.Clear();
        const int end = FindBlockEnd(body);
        if (end < 0) {
          AddMessage("for语句错误"_gbk);
          f.done = true;
        } else {
          f.JumpTo(end + 1);
        }
      }
      break;
    }
    case kCDo:
      lv = Level{2, FindBlockStart(f.index), nullptr};
      f.JumpTo(lv.head);
      break;
    case kCWhile:
      // Recorded before the test, and again on each pass, because the closing brace jumps back to
      // this line. When the test fails, the record is cleared and the body skipped.
      lv = Level{3, f.index, nullptr};
      if (!Condition(line, s, locals)) {
        f.levels[static_cast<size_t>(f.level)].Clear();
        SkipBody(f, "while语句错误"_gbk.c_str());
      }
      break;
    case kCDoWhile: {
      // Runs at the loop's own level, after the body's closing brace, which does nothing for a do.
      // The record check keeps the jump to loops that a do has really opened.
      const bool again = Condition(line, s, locals);
      if (again && lv.kind == 2 && lv.head >= 0) {
        f.JumpTo(lv.head);
      } else if (lv.kind == 2) {
        lv.Clear();
      }
      break;
    }
    case kCIncrement:
    case kCDecrement: {
      if (line && AssignWhole(line->assign.get(), locals, &line->targetSlots, &line->valueSlots)) break;
      const AnsiString name = Trim(s.substr(0, s.size() - 2));
      // The variable behind an element or a member: p.x[2] gives p. Its existence is tested, not
      // that of the part.
      const AnsiString base = Trim(SplitBefore(".", SplitBefore("[", name)));
      if (!LocateEntry(base, locals)) {
        StopWith("变量"_gbk + name + "不存在"_gbk);
        break;
      }
      const double v = TextToReal(TrimUnquote(ValueOfName(name, locals)));
      AssignValue(name, NumberText(v + (kind == kCIncrement ? 1 : -1)), locals);
      break;
    }
    case kCAddTo:
    case kCSubtractFrom:
    case kCMultiplyBy:
    case kCDivideBy:
    case kCRemainderBy: {
      if (line && AssignWhole(line->assign.get(), locals, &line->targetSlots, &line->valueSlots)) break;
      const size_t eq = s.find('=');
      const AnsiString name = Trim(s.substr(0, eq - 1));
      const AnsiString base = Trim(SplitBefore(".", SplitBefore("[", name)));
      // The right side is evaluated before the old value is read, so a change it makes to the
      // variable is seen.
      const double by = TextToReal(TrimUnquote(EvalNumeric(Trim(s.substr(eq + 1)), locals)));
      if (RunStopped) break;
      if (!LocateEntry(base, locals)) {
        StopWith("变量"_gbk + name + "不存在"_gbk);
        break;
      }
      const AnsiString old = ValueOfName(name, locals);
      // A text variable grows by += as a text does.
      if (kind == kCAddTo && ClassifyValue(old) == 0 && !IsFloatText(TrimUnquote(old))) {
        AssignValue(name, "\"" + TrimUnquote(old) + TrimUnquote(EvalText(Trim(s.substr(eq + 1)), locals)) + "\"",
                    locals);
        break;
      }
      double v = TextToReal(TrimUnquote(old));
      // Tested before the division, and the run ends with the variable unchanged.
      if ((kind == kCDivideBy || kind == kCRemainderBy) && by == 0) {
        StopWith("除数不能为0"_gbk);
        break;
      }
      switch (kind) {
        case kCAddTo: v += by; break;
        case kCSubtractFrom: v -= by; break;
        case kCMultiplyBy: v *= by; break;
        case kCDivideBy: v /= by; break;
        // Both sides lose their fractions first, and fmod keeps the sign of the left one as C
        // does: 7.9 by 3.2 gives 1, and -7 by 3 gives -1.
        default: v = std::fmod(std::trunc(v), std::trunc(by));
      }
      AssignValue(name, NumberText(v), locals);
      break;
    }
    case kCSwitch:
      RunSwitch(f, s);
      break;
    case kCBreak: {
      int l = f.level;
      // The break may stand inside blocks of ifs, so the search goes outward to the nearest level
      // with a loop or a switch.
      while (l >= 0 && !(f.levels[static_cast<size_t>(l)].kind != 0 &&
                         f.levels[static_cast<size_t>(l)].head >= 0))
        --l;
      if (l < 0) {
        AddMessage("break不对"_gbk);
        f.done = true;
        break;
      }
      Level& rec = f.levels[static_cast<size_t>(l)];
      LeaveBlocks(f, l);
      f.level = l;
      // For a while the head is the while line, so its opening brace is looked up first; the
      // result is the line after the closing brace.
      int past = FindBlockEnd(FindBlockStart(rec.head)) + 1;
      // A do loop is left past its closing test, as C leaves it.
      if (rec.kind == 2 && past < f.end && ClassifyCStatement(StatementAt(past)) == kCDoWhile) ++past;
      rec.Clear();
      f.JumpTo(past);
      break;
    }
    case kCContinue: {
      int l = f.level;
      while (l >= 0) {
        const Level& r = f.levels[static_cast<size_t>(l)];
        // Kind 4 is passed over: a continue inside a switch belongs to the loop around it.
        if (r.kind != 0 && r.kind != 4 && r.head >= 0) break;
        --l;
      }
      if (l < 0) {
        AddMessage("continue不对"_gbk);
        f.done = true;
        break;
      }
      Level& rec = f.levels[static_cast<size_t>(l)];
      if (rec.kind == 1) {
        LeaveBlocks(f, l);
        f.level = l;
        // A for runs its steps and test at once and returns to its body, without going through the
        // closing brace.
        if (ForStepAndTest(f, rec, true)) {
          f.JumpTo(rec.head);
        } else {
          const int end = FindBlockEnd(rec.head);
          rec.Clear();
          f.JumpTo(end + 1);
        }
      } else {
        LeaveBlocks(f, std::min(l + 1, kCMaxLevel));
        f.level = std::min(l + 1, kCMaxLevel);
        const int open = rec.kind == 2 ? rec.head : FindBlockStart(rec.head);
        // A while or do goes to the closing brace of its body. There the usual handling takes
        // over: the while line tests again, or the dowhile line that follows a do does.
        f.JumpTo(FindBlockEnd(open));
      }
      break;
    }
    case kCOpen:
      if (f.level >= kCMaxLevel) {
        StopWith("程序块嵌套太深(超过"_gbk + IntToText(kCMaxLevel) + "层)"_gbk);
        break;
      }
      ++f.level;
      f.deepest = std::max(f.deepest, f.level);
      // The level may have been used by an earlier block, whose loop record and if flag must not
      // show through.
      f.levels[static_cast<size_t>(f.level)] = Level{};
      f.ifFlags[static_cast<size_t>(f.level)] = false;
      // Remembers how many block variables there were, so that leaving the block can drop the ones
      // added since.
      f.scopedAtOpen[static_cast<size_t>(f.level)] = f.scoped;
      break;
    case kCClose: {
      if (f.level > 0) {
        if (f.scoped > f.scopedAtOpen[static_cast<size_t>(f.level)]) LeaveBlocks(f, f.level - 1);
        --f.level;
      }
      // Read after the level went down by one, since the record of the loop that owns the block
      // stands one level further out.
      Level& rec = f.levels[static_cast<size_t>(f.level)];
      if (rec.kind == 1) {
        if (rec.head < 0) {
          AddMessage("for循环错误"_gbk);
          f.done = true;
        } else if (ForStepAndTest(f, rec, true)) {
          // Goes to the body's brace and not to the for line, so the loop's start is not executed
          // again.
          f.JumpTo(rec.head);
        } else {
          rec.Clear();
        }
      } else if (rec.kind == 3) {
        if (rec.head < 0) {
          AddMessage("for循环错误"_gbk);
          f.done = true;
        } else {
          f.JumpTo(rec.head);
        }
      } else if (rec.kind == 4) {
        rec.Clear();  // the switch is over
      }
      break;
    }
    default:
      break;
  }
}

// Drops the variables of the blocks deeper than `level`. `keep` is the number that existed when
// the next deeper level was opened.
void TPro_c::LeaveBlocks(Frame& f, int level) {
  if (level < 0 || level >= kCMaxLevel) return;
  const int keep = f.scopedAtOpen[static_cast<size_t>(level) + 1];
  if (f.scoped <= keep) return;
  const int drop = f.scoped - keep;
  TStringList gone;
  for (int i = 0; i < drop; ++i) gone.Add(std::move(f.locals[i]));
  // The newest block variables stand at the front, so with 5 scoped and 2 to keep, the first three
  // entries go.
  f.locals.Lines().erase(f.locals.Lines().begin(), f.locals.Lines().begin() + drop);
  DropStores(gone);  // an array kept as elements goes with its variable
  if (const auto sizes = arraySizes_.find(&f.locals); sizes != arraySizes_.end()) {
    std::vector<ArraySizes>& list = sizes->second;
    for (const AnsiString& entry : gone) {
      const AnsiString name = entry.substr(0, entry.find('='));
      // Searched from the back, so an inner array goes before an outer one of the same name.
      const auto last = std::find_if(list.rbegin(), list.rend(),
                                     [&](const ArraySizes& a) { return a.inBlock && a.name == name; });
      // next(last).base() is the forward iterator to the very element that `last` points to.
      if (last != list.rend()) list.erase(std::next(last).base());
    }
  }
  f.scoped = keep;
  ++listsEpoch_;
}

// --- for heads ------------------------------------------------------------------------------

AnsiString TPro_c::ParseForHead(int index, Frame& f) {
  // The head's three lines: "for(<init>", "<test>", "<step>)".
  auto lineAt = [&](int i) { return i < L().Count() ? StatementAt(i) : AnsiString(); };
  const AnsiString init = Trim(SplitAfter("(", StatementAt(index)));
  const AnsiString condition = Trim(lineAt(index + 1));
  AnsiString stepLine = Trim(lineAt(index + 2));
  // Only the very last character is the head's own bracket: "i += f(2))" is left as "i += f(2)".
  if (stepLine.empty() || stepLine.back() != ')') {
    AddMessage("for语法有问题"_gbk);
    return {};
  }
  stepLine = Trim(stepLine.substr(0, stepLine.size() - 1));
  if (lineAt(index + 3) != "{") {
    AddMessage("没有循环体"_gbk);
    return {};
  }
  // The step: statements apart at commas, each one that changes a
  // variable (i++, ++i, i += 2, i = i * 2).
  TStringList steps;
  if (!stepLine.empty()) c_words::SplitTopLevel(stepLine, steps);
  AnsiString stepName;
  for (AnsiString& step : steps) {
    // These lines come from the raw statements, so the rewriting that PrepareLines does has to be
    // done here.
    step = NormalizeStatement(Trim(step));
    const int kind = ClassifyCStatement(step);
    if (kind != kCIncrement && kind != kCDecrement && kind != kCAssign && kind != kCAddTo &&
        kind != kCSubtractFrom && kind != kCMultiplyBy && kind != kCDivideBy &&
        kind != kCRemainderBy) {
      AddMessage("for语法有问题"_gbk);
      return {};
    }
    // The name before the first operator or index: i += 2 gives i, a[j]++ gives a. With several
    // steps the last one remains, which is why it is compared only when there is a single step.
    stepName = Trim(SplitBefore("[", step.substr(0, FindFirstOf(step, "+-*/%=<>&|^"))));
  }
  // The start: a declaration or assignments.
  AnsiString var;
  if (!init.empty()) {
    const int kind = ClassifyCStatement(init);
    if (kind != kCDeclare && kind != kCLong && kind != kCShort && kind != kCUnsigned &&
        kind != kCAssign) {
      AddMessage(init + "不能识别"_gbk);
      return {};
    }
    const AnsiString target = Trim(SplitBefore("=", init));
    // "int i = 0" gives the target "int i" and from it i.
    var = target.find(' ') == AnsiString::npos ? target : SplitAfterLast(" ", target);
    if (kind == kCAssign && !LocateEntry(Trim(SplitBefore("[", var)), &f.locals)) {
      StopWith("变量"_gbk + var + "不存在"_gbk);
      return {};
    }
    if (kind == kCAssign) {
      // i = 0, k = n: each assignment in turn.
      TStringList parts;
      c_words::SplitTopLevel(init, parts);
      for (const AnsiString& part : parts) {
        Execute(f, ClassifyCStatement(Trim(part)), Trim(part));
        if (RunStopped) return {};
      }
    } else {
      Execute(f, kind, init);
      if (RunStopped) return {};
    }
  }
  // With one variable started and one step, both have to concern the same name: i = 0 with the
  // step j++ is refused. Several starts or steps are not compared.
  if (steps.Count() == 1 && !var.empty() && init.find(',') == AnsiString::npos &&
      stepName != var) {
    AddMessage("变量"_gbk + stepName + "与"_gbk + var + "不一致"_gbk);
    return {};
  }
  Level& rec = f.levels[static_cast<size_t>(f.level)];
  auto loop = std::make_shared<ForLoop>();
  loop->condition = condition;
  // An empty test counts as blank too, so for(;;) runs until something leaves it.
  loop->blankCondition = std::all_of(condition.begin(), condition.end(),
                                     [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
  loop->test = CompiledWhole(condition);
  for (const AnsiString& step : steps) {
    Prepared p;
    p.statement = step;
    p.kind = ClassifyCStatement(step);
    CompileStatement(p);
    loop->steps.push_back(std::move(p));
  }
  // Stored only once the start has been executed and all parts are built, so a failed head leaves
  // no half-made loop.
  rec.loop = std::move(loop);
  return IntToText(index + 3);
}

// Gives whether the body is to run. On entry the steps are left out; the closing brace and
// continue ask for them. A stop inside a step returns false, which ends the loop for the callers.
bool TPro_c::ForStepAndTest(Frame& f, Level& lv, bool withStep) {
  // The steps are assignments and increments of this call: they change
  // no level of it, so the level's loop stays while they run.
  const ForLoop* const loop = lv.loop.get();
  if (!loop) return true;
  if (withStep) {
    for (const Prepared& step : loop->steps) {
      Execute(f, step.kind, step.statement, &step);
      if (RunStopped) return false;
    }
  }
  if (loop->blankCondition) return true;
  if (long long whole = 0; EvalWhole(loop->test.get(), &f.locals, whole, &loop->testSlots))
    return whole != 0;
  return EvalCondition(loop->condition, &f.locals);
}

// --- switch -------------------------------------------------------------------------------------

void TPro_c::RunSwitch(Frame& f, const AnsiString& s) {
  TStringList* locals = &f.locals;
  const int open = FindBlockStart(f.index);
  const int end = FindBlockEnd(open);
  if (end < 0) {
    AddMessage("switch错误"_gbk);
    f.done = true;
    return;
  }
  Level& rec = f.levels[static_cast<size_t>(f.level)];
  // Recorded before the search so that a break inside the body finds the switch and leaves it.
  rec = Level{4, open, nullptr};
  const size_t lp = s.find('(');
  const size_t rp = s.rfind(')');
  const AnsiString expr = Trim(s.substr(lp + 1, rp == AnsiString::npos || rp < lp ? AnsiString::npos
                                                                                   : rp - lp - 1));
  // The value is cut to a whole number, so 2.9 selects case 2.
  const int value = static_cast<int>(std::trunc(TextToReal(TrimUnquote(EvalNumeric(expr, locals)))));
  if (RunStopped) return;
  // The level of the case lines (one inside the switch's block).
  const int savedLevel = f.level;
  // Goes through the switch's lines by text, counting braces, until `match` accepts one. It then
  // sets f.level to that line's level, so the callers put savedLevel back before searching again
  // or giving up.
  auto walk = [&](auto&& match) -> int {
    int level = savedLevel;
    for (int i = f.index + 1; i < end; ++i) {
      const AnsiString t = StatementAt(i);
      if (t == "{") {
        if (level < kCMaxLevel) ++level;
        continue;
      }
      if (t == "}") {
        if (level > 0) --level;
        continue;
      }
      if (match(t, level)) {
        // The blocks entered on the way hold no variables yet.
        for (int l = savedLevel + 1; l <= level; ++l) f.scopedAtOpen[static_cast<size_t>(l)] = f.scoped;
        f.deepest = std::max(f.deepest, level);
        f.level = level;
        return i;
      }
    }
    return -1;
  };
  int caseLevel = -1;
  // The first case line fixes the level on which the labels of this switch stand; cases of a
  // switch nested deeper are then ignored.
  walk([&](const AnsiString& t, int level) {
    if (FirstWord(SplitBefore(":", t)) == "case") {
      caseLevel = level;
      return true;
    }
    return false;
  });
  f.level = savedLevel;
  if (caseLevel < 0) {
    AddMessage("switch错误"_gbk);
    f.done = true;
    return;
  }
  int found = walk([&](const AnsiString& t, int level) {
    if (level != caseLevel || FirstWord(SplitBefore(":", t)) != "case") return false;
    TStringList values;
    SplitCommaQuoted(Trim(SplitBefore(":", AfterFirstBlank(t))), values);
    for (const AnsiString& v : values) {
      const AnsiString c = Trim(v);
      // A quoted character counts by its code: 'A' is 65. Other labels are evaluated and truncated
      // like the switch value, and a label may list several, separated by commas.
      const int n = c.size() == 3 && c[0] == '\'' && c[2] == '\''
                        ? static_cast<unsigned char>(c[1])
                        : static_cast<int>(std::trunc(TextToReal(EvalNumeric(c, locals))));
      if (n == value) return true;
    }
    return false;
  });
  // Looked for only after every case has failed, so a default may stand before or between the
  // cases.
  if (found < 0) {
    f.level = savedLevel;
    found = walk([&](const AnsiString& t, int level) {
      return level == caseLevel && Trim(SplitBefore(":", t)) == "default";
    });
  }
  if (found < 0) {
    f.level = savedLevel;
    rec.Clear();
    f.JumpTo(end + 1);
    return;
  }
  // Starts behind the label. Labels met later are kCOther and do nothing, so without a break
  // control falls into the next case as in C.
  f.JumpTo(found + 1);
}

// --- Runs ----------------------------------------------------------------------------------------

bool TPro_c::StartMain(const AnsiString& text) {
  if (!Lines) Lines = &ownLines_;
  if (!Messages) Messages = &ownMessages_;
  // The old frame goes first, while the tables that its release cleans up are still those of its
  // own run.
  main_.reset();
  Messages->Clear();
  LoopGuard.Reset();
  Rt().RunContext().StopRequested = false;
  RunStopped = false;
  Rt().RunContext().CLikeEventsActive = false;
  TimerFunction.clear();
  ClearEventHandlers();
  ResetRuntime();
  refs_.clear();
  arraySizes_.clear();
  elementStores_.clear();
  // The order matters: the lines must exist before the globals are prepared, and both before main
  // is looked up and entered.
  SplitCSource(text, *Lines);
  PrepareGlobals();
  if (unsupported_) return false;
  CurrentFunction = "main";
  const int head = FindFunction("main");
  if (head < 0) {
    Messages->Add("无主函数main()"_gbk);
    return false;
  }
  if (Debugging) DebugStepper().LoadStatements(*Lines);
  // main counts as the first call, because StepMain runs its frame directly and does not pass
  // through RunCFunction.
  callDepth_ = 1;
  main_ = EnterFunction(head, "", "");
  return main_ != nullptr;
}

// Runs up to `statements` statements of main and returns whether more remain. A function called by
// one of them runs to its end within that one step.
bool TPro_c::StepMain(int statements) {
  if (!main_) return false;
  for (int i = 0; i < statements; ++i) {
    if (!Step(*main_)) {
      main_.reset();
      callDepth_ = 0;
      SettleArrays();
      return false;
    }
  }
  return true;
}

// Ends a run from outside, also in the middle of main: the frame is dropped with its locals, then
// the flags of the run are switched off.
void TPro_c::FinishRun() {
  main_.reset();
  callDepth_ = 0;
  SettleArrays();
  Rt().RunContext().CLikeEventsActive = false;
  SwitchOffRun();
}

void TPro_c::SwitchOffRun() {
  keepRunning_ = false;
  Rt().RunContext().ButtonsActive = false;
  Rt().RunContext().WaitingForInput = false;
  TimerEnabled = false;
  TimerStopTag = true;
}

// True says that the program could be started, not that it ended without errors; those are in
// Messages. The batch size of 1048576 only sets how often StepMain returns.
bool TPro_c::RunMain(const AnsiString& text) {
  if (!StartMain(text)) return false;
  while (StepMain(1 << 20)) {
  }
  return true;
}

}  // namespace hlxk
