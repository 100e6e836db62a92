// Calls of program functions that work on int variables alone, made in a
// frame of number slots.
//
// A function qualifies when its parameters are ints, every local is an int
// declared at the top of its body (not inside a block), and each statement
// is a brace, an if / else if / else or a while (with break and
// continue) whose test is a whole-number expression, a return (with or without such an expression, which may call
// program functions), exit, or an assignment (=, op=, ++, --) or
// declaration of one of its variables by such an expression without calls.
// Every name such a statement reads is a parameter or a local declared
// before it, so each is found once, when the function is prepared, as a
// slot index; a call moves its argument numbers into the slots, and a
// whole-number result goes back as the number.
//
// The statements run one by one as Step runs them (each counted, its line
// shown, the interface given its turn, a stop request heeded), with the
// same results.  Where a statement cannot be done in numbers before it has
// changed anything (a value leaves the whole-number range, a division by
// zero, a call not yet known to be a program function), the slots become
// the call's name=type=value locals and the call goes on in the text
// executor from that statement; where the calls of a return have been made
// and their results are no whole numbers, the text evaluation finishes the
// return with the results in their places.
#include <algorithm>
#include <array>

#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "textlang/c_interpreter.h"
#include "textlang/c_whole_text.h"
#include "textlang/c_words.h"

namespace hlxk {

// An expression read over slots: the compiled form's nodes with each name
// as its slot, in a compact copy.
struct TPro_c::SlotExpr {
  struct Node {
    CWholeExpr::Op op = CWholeExpr::kNumber;
    int left = -1, right = -1;
    long long value = 0;  // a number; a name's slot; a call's place
  };
  std::shared_ptr<const CWholeExpr> form;
  std::vector<Node> nodes;  // as the form's
  // The value of the node over the slots and the calls' results; false
  // where the compiled form gives up.
  bool Value(int at, const long long* slots, const long long* calls, long long& out) const;
  bool Value(const long long* slots, long long& out, const long long* calls = nullptr) const {
    return Value(form->root, slots, calls, out);
  }
};

struct TPro_c::SlotProgram {
  struct Statement {
    int kind = 0;
    AnsiString number;  // the line number as text
    int skipTo = -1;    // of an if, else if or else: the line after its body
    SlotExpr value;     // the test, the returned or assigned value
    int target = -1;    // the slot assigned
    // The functions a return calls, found once all are known to be
    // program functions (they stay so while the statement list stands).
    mutable std::vector<const WholeFunction*> callees;
    // A declaration's variables in their order: the slot and its first
    // value (no form: 0).
    std::vector<std::pair<int, SlotExpr>> declared;
  };
  int head = 0, end = 0;
  int first = 0;  // the body's first statement line
  std::vector<AnsiString> names;  // the slots' variable names, the parameters first
  std::vector<Statement> body;    // by line, from `first`
};

namespace {

using E = CWholeExpr;

bool PlainName(std::string_view name) {
  const auto start = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  return !name.empty() && start(name[0]) &&
         std::all_of(name.begin(), name.end(), [&](char c) { return start(c) || (c >= '0' && c <= '9'); });
}


}  // namespace

// As EvalWholeNode computes it.
bool TPro_c::SlotExpr::Value(int at, const long long* slots, const long long* calls, long long& out) const {
  using E = CWholeExpr;
  const Node& n = nodes[static_cast<size_t>(at)];
  switch (n.op) {
    case E::kNumber:
      out = n.value;
      return true;
    case E::kName:
      out = slots[n.value];
      return true;
    case E::kNegate:
      if (!Value(n.left, slots, calls, out)) return false;
      out = -out;
      return true;
    case E::kNot:
      if (!Value(n.left, slots, calls, out)) return false;
      out = out == 0;
      return true;
    case E::kComplement:
      if (!Value(n.left, slots, calls, out)) return false;
      out = ~out;
      return true;
    case E::kCall:
      if (!calls) return false;
      out = calls[n.value];
      return true;
    case E::kElement:
      return false;
    default:
      break;
  }
  // A number or a name on either side is read in place.
  const auto operand = [&](int i, long long& v) {
    const Node& o = nodes[static_cast<size_t>(i)];
    if (o.op == E::kNumber) {
      v = o.value;
      return true;
    }
    if (o.op == E::kName) {
      v = slots[o.value];
      return true;
    }
    if (o.op == E::kCall && calls) {
      v = calls[o.value];
      return true;
    }
    return Value(i, slots, calls, v);
  };
  long long l = 0, r = 0;
  if (!operand(n.left, l) || !operand(n.right, r)) return false;
  return ApplyWholeOperator(n.op, l, r, out);
}

bool TPro_c::SlotsOfNames(SlotExpr& e, const std::vector<AnsiString>& names) {
  const CWholeExpr* x = e.form.get();
  if (!HoldsWhole(x)) return false;
  e.nodes.assign(x->nodes.size(), SlotExpr::Node{});
  for (size_t i = 0; i < x->nodes.size(); ++i) {
    const CWholeExpr::Node& n = x->nodes[i];
    SlotExpr::Node& to = e.nodes[i];
    to.op = n.op;
    to.left = n.left;
    to.right = n.right;
    to.value = n.number;
    if (n.op == CWholeExpr::kElement) return false;
    if (n.op != CWholeExpr::kName) continue;
    const auto it = std::find(names.begin(), names.end(), n.name);
    if (it == names.end()) return false;
    to.value = it - names.begin();
  }
  return true;
}

std::shared_ptr<const TPro_c::SlotProgram> TPro_c::MakeSlotProgram(int head, int end,
                                                                   const std::vector<ParamDecl>& decls) {
  auto p = std::make_shared<SlotProgram>();
  p->head = head;
  p->end = end;
  p->first = head + 2;
  for (const ParamDecl& d : decls) {
    if (d.stored != "int" || std::count(p->names.begin(), p->names.end(), d.name)) return nullptr;
    p->names.push_back(d.name);
  }
  int level = 0;
  for (int i = p->first; i < end; ++i) {
    const Prepared& line = PreparedAt(i);
    SlotProgram::Statement st;
    st.kind = line.kind;
    st.number = line.number;
    switch (line.kind) {
      case kCOpen:
        if (++level >= kCMaxLevel) return nullptr;
        break;
      case kCClose:
        if (--level < 0) return nullptr;
        break;
      case kCIf:
      case kCElseIf:
      case kCElse:
      case kCWhile: {
        if (line.kind != kCElse) {
          st.value.form = line.condition;
          if (!SlotsOfNames(st.value, p->names)) return nullptr;
        }
        const int close = FindBlockEnd(FindBlockStart(i));
        if (close < 0 || close >= end) return nullptr;
        st.skipTo = close + 1;
        break;
      }
      case kCReturnValue:
        st.value.form = line.value;
        if (!SlotsOfNames(st.value, p->names)) return nullptr;
        break;
      case kCReturn:
      case kCExit:
      case kCBreak:
      case kCContinue:
        break;
      case kCAssign:
      case kCIncrement:
      case kCDecrement:
      case kCAddTo:
      case kCSubtractFrom:
      case kCMultiplyBy:
      case kCDivideBy:
      case kCRemainderBy: {
        if (!line.assign) return nullptr;
        const CWholeExpr& t = *line.assign->target;
        const CWholeExpr::Node& ref = t.nodes[static_cast<size_t>(t.root)];
        const auto it = std::find(p->names.begin(), p->names.end(), ref.name);
        if (ref.op != CWholeExpr::kName || it == p->names.end()) return nullptr;
        st.target = static_cast<int>(it - p->names.begin());
        st.value.form = line.assign->value;
        if (!SlotsOfNames(st.value, p->names)) return nullptr;
        break;
      }
      case kCDeclare: {
        // int a, b = expression, ... at the top of the body.
        AnsiString type, declarators;
        c_words::SplitDeclaration(line.statement, type, declarators);
        if (level != 0 || c_words::FirstWord(line.statement) != "int" || type != "int") return nullptr;
        TStringList items;
        c_words::SplitTopLevel(declarators, items);
        for (const AnsiString& item : items) {
          const int eq = PosOutsideDQuotes('=', item);
          const AnsiString name = Trim(eq < 1 ? item : item.substr(0, static_cast<size_t>(eq - 1)));
          if (!PlainName(name) ||
              std::count(p->names.begin(), p->names.end(), name))
            return nullptr;
          SlotExpr init;
          if (eq >= 1) {
            init.form = CompiledWhole(item.substr(static_cast<size_t>(eq)));
            if (!SlotsOfNames(init, p->names) || !init.form->calls.empty()) return nullptr;
          }
          p->names.push_back(name);
          st.declared.emplace_back(static_cast<int>(p->names.size()) - 1, std::move(init));
        }
        if (st.declared.empty()) return nullptr;
        break;
      }
      default:
        return nullptr;
    }
    p->body.push_back(std::move(st));
  }
  return p;
}

void TPro_c::RunSlotCall(const SlotProgram& p, const long long* values, size_t count,
                         AnsiString& result, WholeValue& whole) {
  const size_t base = slotValues_.size();
  slotValues_.resize(base + p.names.size(), 0);
  std::copy(values, values + count, slotValues_.begin() + static_cast<std::ptrdiff_t>(base));
  size_t declared = count;  // the slots that are variables by now
  std::array<bool, kCMaxLevel + 1> ifFlags{};
  // Per level, the line of the while loop it runs (-1: none), as the
  // text executor's loop levels hold it.
  std::array<int, kCMaxLevel + 1> loops;
  loops.fill(-1);
  int level = 0, deepest = 0;
  int index = p.first;
  // The innermost level that runs a loop (-1: none).
  const auto loopLevel = [&] {
    int l = level;
    while (l >= 0 && loops[static_cast<size_t>(l)] < 0) --l;
    return l;
  };
  result.clear();
  whole = {};
  ScriptRuntime& rt = Rt();
  while (index < p.end && BeginStatement(rt)) {
    const SlotProgram::Statement& st = p.body[static_cast<size_t>(index - p.first)];
    CurrentStatement = index;
    CurrentLine = st.number;
    const long long* const slots = slotValues_.data() + base;
    bool jumped = false, done = false, toText = false;
    switch (st.kind) {
      case kCOpen:
        ++level;
        deepest = std::max(deepest, level);
        ifFlags[static_cast<size_t>(level)] = false;
        loops[static_cast<size_t>(level)] = -1;
        break;
      case kCClose:
        if (level > 0) --level;
        if (loops[static_cast<size_t>(level)] >= 0) {  // the loop's test again
          index = loops[static_cast<size_t>(level)];
          jumped = true;
        }
        break;
      case kCWhile: {
        long long v = 0;
        if (!st.value.Value(slots, v)) {
          toText = true;
          break;
        }
        loops[static_cast<size_t>(level)] = v != 0 ? index : -1;
        if (v == 0) {
          index = st.skipTo;
          jumped = true;
        }
        break;
      }
      case kCBreak:
      case kCContinue: {
        const int l = loopLevel();
        if (l < 0) {  // the text executor says what is wrong
          toText = true;
          break;
        }
        const SlotProgram::Statement& loop =
            p.body[static_cast<size_t>(loops[static_cast<size_t>(l)] - p.first)];
        if (st.kind == kCBreak) {
          // Past the loop's body, the loop over.
          level = l;
          loops[static_cast<size_t>(l)] = -1;
          index = loop.skipTo;
        } else {
          // To the body's closing brace, which takes the test again.
          level = std::min(l + 1, kCMaxLevel);
          index = loop.skipTo - 1;
        }
        jumped = true;
        break;
      }
      case kCIf:
      case kCElseIf: {
        bool& flag = ifFlags[static_cast<size_t>(level)];
        if (st.kind == kCElseIf && flag) {
          index = st.skipTo;
          jumped = true;
          break;
        }
        long long v = 0;
        if (!st.value.Value(slots, v)) {
          toText = true;
          break;
        }
        flag = v != 0;
        if (!flag) {
          index = st.skipTo;
          jumped = true;
        }
        break;
      }
      case kCElse:
        if (ifFlags[static_cast<size_t>(level)]) {
          index = st.skipTo;
          jumped = true;
        }
        break;
      case kCReturn:
      case kCExit:
        done = true;
        break;
      case kCDeclare: {
        for (const auto& [slot, init] : st.declared) {
          long long v = 0;
          if (init.form && !init.Value(slotValues_.data() + base, v)) {
            toText = true;
            break;
          }
          slotValues_[base + static_cast<size_t>(slot)] = v;
        }
        if (!toText) declared += st.declared.size();
        break;
      }
      case kCReturnValue: {
        done = true;
        const CWholeExpr& x = *st.value.form;
        if (x.calls.empty()) {
          long long v = 0;
          if (!st.value.Value(slots, v)) {
            toText = true;
            done = false;
            break;
          }
          whole = {true, v};
          break;
        }
        switch (SlotReturnWithCalls(p, index, base, result, whole)) {
          case SlotAnswer::kDone: break;
          case SlotAnswer::kNotBegun:
            toText = true;
            done = false;
            break;
          case SlotAnswer::kCallsMade: {
            // Finished by the text evaluation, the calls' results in their places.
            TStringList locals;
            SlotLocals(p.names, slotValues_.data() + base, declared, locals);
            ++evalDepth_;
            result = EvalSourceText(AnsiString(), result, &locals, false);
            --evalDepth_;
            break;
          }
        }
        break;
      }
      default: {  // an assignment
        long long v = 0;
        if (!st.value.Value(slots, v)) {
          toText = true;
          break;
        }
        slotValues_[base + static_cast<size_t>(st.target)] = v;
        break;
      }
    }
    if (toText) {
      // The statement is taken again there, as the text executor takes it.
      const std::vector<long long> kept(slotValues_.begin() + static_cast<std::ptrdiff_t>(base),
                                        slotValues_.end());
      slotValues_.resize(base);
      result = ContinueSlotCall(p.head, p.end, p.names, kept.data(), declared, index, level, deepest,
                                ifFlags.data(), loops.data(), whole);
      return;
    }
    if (RunStopped || done) break;
    if (!jumped) {
      ++index;
      if (Messages->Count() > kCMaxMessages) break;
      rt.CaptureFrame();
    }
  }
  slotValues_.resize(base);
}

TPro_c::SlotAnswer TPro_c::SlotReturnWithCalls(const SlotProgram& p, int index, size_t base,
                                               AnsiString& result, WholeValue& whole) {
  const SlotProgram::Statement& st = p.body[static_cast<size_t>(index - p.first)];
  const SlotExpr& e = st.value;
  const CWholeExpr& x = *e.form;
  const size_t callCount = x.calls.size();
  // As EvalWholeWithCalls makes the calls: each of a program function
  // known as such, given its numbers.
  constexpr size_t kFew = 4;
  if (st.callees.empty()) {
    std::vector<const WholeFunction*> found;
    for (const CWholeExpr::Call& c : x.calls) {
      const CWholeExpr::Node& n = x.nodes[static_cast<size_t>(c.node)];
      const WholeFunction* fn = WholeFunctionNamed(n.name);
      if (!fn || !fn->plain || fn->decls->size() != n.indices.size() || n.indices.size() > kFew)
        return SlotAnswer::kNotBegun;
      found.push_back(fn);
    }
    st.callees = std::move(found);
  }
  if (callCount > kFew) return SlotAnswer::kNotBegun;
  // Every argument, before any call: the calls cannot change this call's
  // variables, so each is what it would be right before its call.
  std::array<std::array<long long, kFew>, kFew> args;  // each set before it is read
  for (size_t k = 0; k < callCount; ++k) {
    const CWholeExpr::Node& n = x.nodes[static_cast<size_t>(x.calls[k].node)];
    for (size_t i = 0; i < n.indices.size(); ++i)
      if (!e.Value(n.indices[i], slotValues_.data() + base, nullptr, args[k][i])) return SlotAnswer::kNotBegun;
  }
  std::array<long long, kFew> values;  // each set before it is read
  std::array<AnsiString, kFew> texts;
  std::array<bool, kFew> known;  // given as the number
  bool allWhole = true;
  for (size_t k = 0; k < callCount; ++k) {
    const CWholeExpr::Node& n = x.nodes[static_cast<size_t>(x.calls[k].node)];
    WholeValue given;
    CallWholeFunction(*st.callees[k], n.name, args[k].data(), n.indices.size(), texts[k], given);
    if (RunStopped) {
      result.clear();
      return SlotAnswer::kDone;
    }
    known[k] = given.given;
    if (given.given)
      values[k] = given.value;
    else
      allWhole = allWhole && c_whole::FromText(texts[k], values[k]);
  }
  long long v = 0;
  if (allWhole && e.Value(slotValues_.data() + base, v, values.data())) {
    whole = {true, v};
    return SlotAnswer::kDone;
  }
  for (size_t k = 0; k < callCount; ++k)
    if (known[k]) texts[k] = c_whole::Text(values[k]);
  result = TextWithCallResults(x, texts.data());
  return SlotAnswer::kCallsMade;
}

}  // namespace hlxk
