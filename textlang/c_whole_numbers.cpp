// Expressions over whole numbers, compiled once per text.
//
// Most of what a child's loop computes is whole numbers in int variables:
// counters, sums, subscripts, tests.  Such an expression is parsed once into
// a small tree and computed with 64-bit integers, giving exactly what the
// text evaluation (c_expressions.cpp) gives for it: its operators and their
// precedence as that evaluation reads them, every operand evaluated (&& and
// || included), a whole-number division cut toward zero.  Whenever a value
// is not a whole number of an integer-typed variable, a result leaves the
// range where the two agree digit for digit, or the text evaluation would
// report something (a missing variable, a division by zero), the compiled
// form gives up before anything changed, and the caller evaluates the text.
// Calls are made from the compiled form where every variable it reads is
// in a call's arguments: the calls are made in the text evaluation's order,
// and a result that is no whole number leaves the rest, with the results in
// the calls' places, to the text evaluation.
#include <algorithm>
#include <array>

#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "textlang/c_entry_text.h"
#include "textlang/c_interpreter.h"
#include "textlang/c_parse_cache.h"
#include "textlang/c_whole_text.h"

namespace hlxk {

namespace {

bool NameStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}
bool NameChar(char c) { return NameStart(c) || (c >= '0' && c <= '9'); }
bool Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

namespace {

// Recursive descent over the text with the text evaluation's levels:
// || && (== !=) (< <= > >=), + -, * / %, a sign, ! or ~, and names,
// elements, numbers and parentheses.
class WholeParser {
 public:
  using Expr = CWholeExpr;
  explicit WholeParser(std::string_view text, Expr& out) : t_(text), out_(out) {}

  bool Parse() {
    const int root = Or();
    Blanks();
    if (root < 0 || at_ != t_.size()) return false;
    // With calls, every variable is read in an argument, when its call is
    // made, as the text evaluation reads it.
    if (!out_.calls.empty() && readOutsideCalls_) return false;
    out_.root = root;
    return true;
  }

 private:
  void Blanks() {
    while (at_ < t_.size() && (t_[at_] == ' ' || t_[at_] == '\t')) ++at_;
  }
  char Peek(size_t ahead = 0) {
    Blanks();
    return at_ + ahead < t_.size() ? t_[at_ + ahead] : '\0';
  }
  bool Take(std::string_view op) {
    Blanks();
    if (t_.substr(at_, op.size()) != op) return false;
    at_ += op.size();
    return true;
  }
  int Add(Expr::Op op, int left, int right = -1) {
    if (left < 0 || (right < 0 && op != Expr::kNegate && op != Expr::kNot && op != Expr::kComplement))
      return -1;
    Expr::Node n;
    n.op = op;
    n.left = left;
    n.right = right;
    out_.nodes.push_back(std::move(n));
    return static_cast<int>(out_.nodes.size()) - 1;
  }

  int Or() {
    int l = And();
    while (l >= 0 && Take("||")) l = Add(Expr::kOr, l, And());
    return l;
  }
  int And() {
    int l = Equality();
    while (l >= 0 && Take("&&")) l = Add(Expr::kAnd, l, Equality());
    return l;
  }
  int Equality() {
    int l = Relation();
    while (l >= 0) {
      if (Take("==")) {
        l = Add(Expr::kEqual, l, Relation());
      } else if (Take("!=")) {
        l = Add(Expr::kNotEqual, l, Relation());
      } else {
        break;
      }
    }
    return l;
  }
  int Relation() {
    int l = Operand();
    while (l >= 0) {
      const char c = Peek(), n = Peek(1);
      if ((c != '<' && c != '>') || n == c || (c == '<' && n == '>')) break;
      at_ += n == '=' ? 2 : 1;
      const Expr::Op op = c == '<' ? (n == '=' ? Expr::kLessEqual : Expr::kLess)
                                   : (n == '=' ? Expr::kGreaterEqual : Expr::kGreater);
      l = Add(op, l, Operand());
    }
    return l;
  }
  // A relation's operand: the arithmetic up to the next relation.
  int Operand() { return Sum(); }
  int Sum() {
    int l = Product();
    while (l >= 0) {
      const char c = Peek();
      if ((c != '+' && c != '-') || Peek(1) == c || Peek(1) == '=') break;
      ++at_;
      l = Add(c == '+' ? Expr::kAdd : Expr::kSub, l, Product());
    }
    return l;
  }
  int Product() {
    int l = Sign();
    while (l >= 0) {
      const char c = Peek();
      if ((c != '*' && c != '/' && c != '%') || Peek(1) == '=') break;
      ++at_;
      l = Add(c == '*' ? Expr::kMul : c == '/' ? Expr::kDiv : Expr::kMod, l, Sign());
    }
    return l;
  }
  // A sign, ! or ~ takes the operand right after it, as C's unary
  // operators do: !a + 1 is (!a) + 1, x - !y * 2 is x - (!y) * 2.
  int Sign() {
    if (Peek() == '-' && Peek(1) != '-' && Peek(1) != '=') {
      ++at_;
      return Add(Expr::kNegate, Sign());
    }
    if (Peek() == '!' && Peek(1) != '=') {
      ++at_;
      return Add(Expr::kNot, Sign());
    }
    if (Peek() == '~') {
      ++at_;
      return Add(Expr::kComplement, Sign());
    }
    return Primary();
  }
  int Primary() {
    const char c = Peek();
    if (c == '(') {
      ++at_;
      const int inner = Or();
      return inner >= 0 && Take(")") ? inner : -1;
    }
    if (Digit(c)) {
      const size_t start = at_;
      while (at_ < t_.size() && Digit(t_[at_])) ++at_;
      if (at_ < t_.size() && (NameChar(t_[at_]) || t_[at_] == '.')) return -1;
      Expr::Node n;
      if (!c_whole::FromText(t_.substr(start, at_ - start), n.number)) return -1;
      out_.nodes.push_back(std::move(n));
      return static_cast<int>(out_.nodes.size()) - 1;
    }
    if (!NameStart(c)) return -1;
    const size_t start = at_;
    while (at_ < t_.size() && NameChar(t_[at_])) ++at_;
    Expr::Node n;
    n.name = AnsiString(t_.substr(start, at_ - start));
    n.op = Expr::kName;
    if (Peek() == '(') return Call(std::move(n), start);
    if (inArguments_ == 0) readOutsideCalls_ = true;
    while (Peek() == '[') {
      ++at_;
      const int index = Or();
      if (index < 0 || !Take("]")) return -1;
      n.indices.push_back(index);
      n.op = Expr::kElement;
    }
    if (Peek() == '(' || Peek() == '.') return -1;  // calls and members are the text's
    if (n.op == Expr::kName) {
      // A built-in constant is read before any variable of its name.
      const AnsiString constant = TPro_c::BuiltinConstant(n.name);
      if (!constant.empty()) {
        n.op = Expr::kNumber;
        if (!c_whole::FromText(constant, n.number)) return -1;
      }
    }
    out_.nodes.push_back(std::move(n));
    return static_cast<int>(out_.nodes.size()) - 1;
  }

  // name(arguments): each argument an expression without calls or
  // parentheses.  sizeof
  // reads its argument's text and sprintf its first one: theirs stay the
  // text evaluation's.
  int Call(Expr::Node n, size_t start) {
    if (inArguments_ > 0 || n.name == "sizeof" || n.name == "sprintf") return -1;
    ++at_;
    ++inArguments_;
    const size_t open = at_;
    if (Peek() != ')') {
      do {
        const size_t from = at_;
        const int argument = Or();
        if (argument < 0 || !AsWritten(t_.substr(from, at_ - from))) return -1;
        n.indices.push_back(argument);
      } while (Take(","));
    }
    --inArguments_;
    const size_t close = at_;
    // Parentheses in the arguments are reduced by the text evaluation
    // before its call sees them: such a call stays the text's.
    if (!Take(")") || t_.substr(open, close - open).find('(') != std::string_view::npos) return -1;
    Expr::Call call;
    call.start = start;
    call.end = at_;
    call.rawArgs = JoinedArguments(t_.substr(open, close - open));
    n.op = Expr::kCall;
    n.number = static_cast<long long>(out_.calls.size());
    out_.nodes.push_back(std::move(n));
    call.node = static_cast<int>(out_.nodes.size()) - 1;
    out_.calls.push_back(std::move(call));
    return call.node;
  }
  // A number is handed on as it is written ("-0"): a whole number written
  // otherwise is the text's.
 public:
  static bool AsWritten(std::string_view argument) {
    long long number = 0;
    const std::string_view written = TrimView(argument);
    return !IsFloatText(written) || c_whole::FromText(written, number);
  }

 private:
  // The arguments' text as the text evaluation joins its tokens back: no
  // blanks outside subscripts, one between two signs alike.
  static AnsiString JoinedArguments(std::string_view args) {
    AnsiString out;
    int subscript = 0;
    for (const char c : args) {
      if (c == '[') ++subscript;
      if (c == ']') --subscript;
      if (subscript == 0 && (c == ' ' || c == '\t')) continue;
      if (subscript == 0 && (c == '+' || c == '-') && !out.empty() && out.back() == c) out += ' ';
      out += c;
    }
    return out;
  }

  std::string_view t_;
  Expr& out_;
  size_t at_ = 0;
  int inArguments_ = 0;
  bool readOutsideCalls_ = false;
};

}  // namespace

std::shared_ptr<const CWholeExpr> TPro_c::CompiledWhole(const AnsiString& text) {
  thread_local ParseCache<CWholeExpr> seen;
  return seen.Get(text, [&] {
    auto form = std::make_shared<CWholeExpr>();
    // A number is given as it is written ("-0", "007"), a whole number
    // computed is written as its digits.
    if (!WholeParser(text, *form).Parse() || !WholeParser::AsWritten(text)) form->root = -1;
    form->text = text;
    return std::shared_ptr<const CWholeExpr>(std::move(form));
  });
}

bool TPro_c::HoldsWhole(const CWholeExpr* form) { return form && form->root >= 0; }

void TPro_c::FillSlot(Slot& slot, const AnsiString& name, TStringList* locals) {
  slot = Slot{};
  slot.entry = LocateEntry(name, locals);
  std::string_view type;
  if (!slot.entry || !c_entry::TypeAndValueStart(*slot.entry, type, slot.valueAt)) {
    slot.entry = nullptr;
    return;
  }
  const std::string_view base = c_entry::BaseType(type);
  slot.typeInt = type == "int";
  slot.baseReal = base == "double" || base == "float";
  slot.baseChar = base == "char";
}

TPro_c::Slot* TPro_c::SlotOf(WholeSlots* slots, const CWholeExpr& x, int node, TStringList* locals,
                            Slot& scratch) {
  if (!slots) {
    FillSlot(scratch, x.nodes[static_cast<size_t>(node)].name, locals);
    return scratch.entry ? &scratch : nullptr;
  }
  const std::vector<AnsiString>* const localLines = locals ? &locals->Lines() : nullptr;
  const AnsiString* const localsData = localLines ? localLines->data() : nullptr;
  const size_t localsCount = localLines ? localLines->size() : 0;
  const std::vector<AnsiString>& globalLines = Globals.Lines();
  if (slots->epoch != listsEpoch_ || slots->locals != locals ||
      slots->localsCount != localsCount || slots->localsData != localsData ||
      slots->globalsCount != globalLines.size() || slots->globalsData != globalLines.data()) {
    if (slots->entries.size() != x.nodes.size()) slots->entries.assign(x.nodes.size(), Slot{});
    slots->stamp = ++slotStamps_;  // every slot found before is stale
    slots->epoch = listsEpoch_;
    slots->locals = locals;
    slots->localsCount = localsCount;
    slots->localsData = localsData;
    slots->globalsCount = globalLines.size();
    slots->globalsData = globalLines.data();
  }
  Slot& slot = slots->entries[static_cast<size_t>(node)];
  if (slot.stamp != slots->stamp || !slot.entry) {
    FillSlot(slot, x.nodes[static_cast<size_t>(node)].name, locals);
    slot.stamp = slots->stamp;
  }
  return slot.entry ? &slot : nullptr;
}

TPro_c::ElementStore* TPro_c::SlotElements(Slot& slot) {
  // A store, once found, stays the entry's until it is settled, which
  // lets every slot go.
  if (!slot.store) slot.store = ElementsOf(*slot.entry);
  return slot.store;
}

bool TPro_c::WholeEntryValue(const Slot* slot, long long& out) {
  return slot && !slot->baseReal && slot->valueAt <= slot->entry->size() &&
         c_whole::FromText(std::string_view(*slot->entry).substr(slot->valueAt), out);
}

bool TPro_c::WholeElementKey(const CWholeExpr& x, int node, TStringList* locals, AnsiString& key,
                             WholeSlots* slots) {
  key.clear();
  for (const int index : x.nodes[static_cast<size_t>(node)].indices) {
    long long i = 0;
    if (!EvalWholeNode(x, index, locals, i, slots)) return false;
    if (!key.empty()) key += '-';
    key += c_whole::Text(i);
  }
  return true;
}

bool TPro_c::EvalWholeNode(const CWholeExpr& x, int at, TStringList* locals, long long& out,
                           WholeSlots* slots) {
  using E = CWholeExpr;
  const E::Node& n = x.nodes[static_cast<size_t>(at)];
  switch (n.op) {
    case E::kNumber:
      out = n.number;
      return true;
    case E::kName: {
      Slot scratch;
      return WholeEntryValue(SlotOf(slots, x, at, locals, scratch), out);
    }
    case E::kElement: {
      // One subscript is found by its number; more by their key text.
      long long index = 0;
      AnsiString key;
      const bool single = n.indices.size() == 1;
      if (single ? !EvalWholeNode(x, n.indices[0], locals, index, slots)
                 : !WholeElementKey(x, at, locals, key, slots))
        return false;
      Slot scratch;
      Slot* slot = SlotOf(slots, x, at, locals, scratch);
      if (!slot || slot->baseReal || slot->baseChar) return false;
      const AnsiString& e = *slot->entry;
      if (slot->valueAt < e.size() && e[slot->valueAt] == '"') return false;
      ElementStore* elements = SlotElements(*slot);
      if (!elements) return false;
      if (single) {
        if (const AnsiString* item = elements->Plain(index)) return c_whole::FromText(*item, out);
        key = c_whole::Text(index);
      }
      const auto it = elements->at.find(key);
      if (it == elements->at.end()) {
        out = 0;  // an element never given a value is 0
        return true;
      }
      return c_whole::FromText(elements->items[it->second].second, out);
    }
    case E::kNegate:
      if (!EvalWholeNode(x, n.left, locals, out, slots)) return false;
      out = -out;
      return true;
    case E::kNot:
      if (!EvalWholeNode(x, n.left, locals, out, slots)) return false;
      out = out == 0;
      return true;
    case E::kComplement:
      if (!EvalWholeNode(x, n.left, locals, out, slots)) return false;
      out = ~out;
      return true;
    case E::kCall:
      if (!wholeCallValues_) return false;
      out = wholeCallValues_[static_cast<size_t>(n.number)];
      return true;
    default:
      break;
  }
  // A name on the left and a number on the right are read in place
  // (i < 10, r + 1).
  long long l = 0, r = 0;
  const E::Node& right = x.nodes[static_cast<size_t>(n.right)];
  if (x.nodes[static_cast<size_t>(n.left)].op == E::kName) {
    Slot scratch;
    if (!WholeEntryValue(SlotOf(slots, x, n.left, locals, scratch), l)) return false;
  } else if (!EvalWholeNode(x, n.left, locals, l, slots)) {
    return false;
  }
  if (right.op == E::kNumber)
    r = right.number;
  else if (!EvalWholeNode(x, n.right, locals, r, slots))
    return false;
  return ApplyWholeOperator(n.op, l, r, out);
}

bool TPro_c::EvalWhole(const CWholeExpr* x, TStringList* locals, long long& out, WholeSlots* slots) {
  return WholeNumbersCompiled && x && x->root >= 0 && x->calls.empty() &&
         EvalWholeNode(*x, x->root, locals, out, slots);
}

TPro_c::WholeAnswer TPro_c::EvalWholeWithCalls(const AnsiString& text, const CWholeExpr* form,
                                              TStringList* locals, long long& out,
                                              AnsiString& rest, WholeSlots* slots) {
  if (!WholeNumbersCompiled) return WholeAnswer::kNone;
  std::shared_ptr<const CWholeExpr> held;
  if (!form) held = CompiledWhole(text);
  const CWholeExpr& x = form ? *form : *held;
  if (x.root < 0) return WholeAnswer::kNone;
  // Slots are of the form they were made for.
  if (!form) slots = nullptr;
  if (x.calls.empty())
    return EvalWholeNode(x, x.root, locals, out, slots) ? WholeAnswer::kWhole : WholeAnswer::kNone;
  // The calls in their order, each with its arguments evaluated right
  // before it, as text where they are no whole numbers.
  constexpr size_t kFew = 4;  // most expressions make one or two calls
  std::array<AnsiString, kFew> fewResults;
  std::array<long long, kFew> fewValues{};
  std::vector<AnsiString> manyResults;
  std::vector<long long> manyValues;
  const size_t callCount = x.calls.size();
  if (callCount > kFew) {
    manyResults.resize(callCount);
    manyValues.resize(callCount);
  }
  AnsiString* results = callCount > kFew ? manyResults.data() : fewResults.data();
  long long* values = callCount > kFew ? manyValues.data() : fewValues.data();
  // The calls that gave a whole number as the number (their text empty).
  std::array<bool, kFew> fewKnown{};
  std::vector<char> manyKnown(callCount > kFew ? callCount : 0, 0);
  const auto known = [&](size_t k) -> bool {
    return callCount > kFew ? manyKnown[k] != 0 : fewKnown[k];
  };
  for (size_t k = 0; k < callCount; ++k) {
    const CWholeExpr::Call& c = x.calls[k];
    const CWholeExpr::Node& n = x.nodes[static_cast<size_t>(c.node)];
    // The arguments as whole numbers, while they are.
    std::array<long long, kFew> numbers{};
    bool whole = n.indices.size() <= kFew;
    for (size_t i = 0; i < n.indices.size() && whole; ++i)
      whole = EvalWholeNode(x, n.indices[i], locals, numbers[i], slots);
    if (WholeValue given; whole && CallWholeFunction(n.name, numbers.data(), n.indices.size(), results[k], given)) {
      if (RunStopped) {
        rest.clear();
        return WholeAnswer::kText;
      }
      if (given.given) {
        values[k] = given.value;
        if (callCount > kFew)
          manyKnown[k] = 1;
        else
          fewKnown[k] = true;
      }
      continue;
    }
    AnsiString args;
    if (whole) {
      for (size_t i = 0; i < n.indices.size(); ++i) {
        if (i > 0) args += ',';
        args += c_whole::Text(numbers[i]);
      }
    } else {
      args = EvalArguments(n.name, c.rawArgs, locals);
    }
    if (RunStopped) {
      rest.clear();
      return WholeAnswer::kText;
    }
    callArgsText_ = c.rawArgs;
    callLocals_ = locals;
    results[k] = CallCBuiltin(n.name, args, locals);
    if (RunStopped) {
      rest.clear();
      return WholeAnswer::kText;
    }
  }
  bool whole = true;
  for (size_t i = 0; i < callCount && whole; ++i) whole = known(i) || c_whole::FromText(results[i], values[i]);
  if (whole) {
    wholeCallValues_ = values;
    const bool done = EvalWholeNode(x, x.root, locals, out, slots);
    wholeCallValues_ = nullptr;
    if (done) return WholeAnswer::kWhole;
  }
  // The rest is the text's: the calls' results in their places.
  for (size_t i = 0; i < callCount; ++i)
    if (known(i)) results[i] = c_whole::Text(values[i]);
  rest = TextWithCallResults(x, results);
  return WholeAnswer::kText;
}

AnsiString TPro_c::TextWithCallResults(const CWholeExpr& x, const AnsiString* results) {
  AnsiString rest;
  size_t from = 0;
  auto append = [&](std::string_view piece) {
    if (!rest.empty() && !piece.empty() && (piece[0] == '+' || piece[0] == '-') && rest.back() == piece[0])
      rest += ' ';
    rest.append(piece);
  };
  for (size_t i = 0; i < x.calls.size(); ++i) {
    append(std::string_view(x.text).substr(from, x.calls[i].start - from));
    append(results[i]);
    from = x.calls[i].end;
  }
  append(std::string_view(x.text).substr(from));
  return rest;
}


// Of "target = expression", "target += expression" (and -= *= /= %=),
// "target++" and "target--": the compiled form, or null.
std::shared_ptr<const CWholeAssign> TPro_c::CompiledAssignment(const AnsiString& statement, int kind) {
  if (kind != kCAssign && kind != kCIncrement && kind != kCDecrement && kind != kCAddTo &&
      kind != kCSubtractFrom && kind != kCMultiplyBy && kind != kCDivideBy && kind != kCRemainderBy)
    return nullptr;
  std::string_view target = statement, value;
  char op = 0;
  if (kind == kCIncrement || kind == kCDecrement) {
    if (statement.size() < 2) return nullptr;
    target = target.substr(0, target.size() - 2);
    op = kind == kCIncrement ? '+' : '-';
    value = "1";
  } else {
    const size_t eq = statement.find('=');
    if (eq == AnsiString::npos) return nullptr;
    target = target.substr(0, eq);
    value = std::string_view(statement).substr(eq + 1);
    if (kind != kCAssign) {
      if (target.empty()) return nullptr;
      op = target.back();
      target.remove_suffix(1);
    }
  }
  auto form = std::make_shared<CWholeAssign>();
  form->target = CompiledWhole(AnsiString(target));
  const CWholeExpr& t = *form->target;
  if (t.root < 0 || (t.nodes[static_cast<size_t>(t.root)].op != CWholeExpr::kName &&
                     t.nodes[static_cast<size_t>(t.root)].op != CWholeExpr::kElement))
    return nullptr;
  // x op= e computes x op (e), as the statement does with e's value.
  form->value = CompiledWhole(
      op ? AnsiString(target) + " " + op + " (" + AnsiString(value) + ")" : AnsiString(value));
  if (form->value->root < 0 || !form->value->calls.empty() || !form->target->calls.empty())
    return nullptr;
  return form;
}

bool TPro_c::AssignWhole(const CWholeAssign* a, TStringList* locals, WholeSlots* targetSlots,
                         WholeSlots* valueSlots) {
  if (!a || !WholeNumbersCompiled) return false;
  const CWholeExpr& t = *a->target;
  const CWholeExpr::Node& ref = t.nodes[static_cast<size_t>(t.root)];
  // The target's own type decides: an int variable or an int array keeps
  // the value as it is computed.
  Slot scratch;
  Slot* slot = SlotOf(targetSlots, t, t.root, locals, scratch);
  if (!slot || !slot->typeInt) return false;
  AnsiString* e = slot->entry;
  const size_t at = slot->valueAt;
  if (at < e->size() && (*e)[at] == '"') return false;
  long long v = 0;
  if (!EvalWhole(a->value.get(), locals, v, valueSlots)) return false;
  char digits[24];
  const char* const start = c_whole::WriteBackwards(v, digits + sizeof digits);
  const std::string_view number(start, static_cast<size_t>(digits + sizeof digits - start));
  if (ref.op == CWholeExpr::kName) {
    if (at < e->size() && (*e)[at] == kArrayMark) return false;  // an array given a number
    // The digits written over the old ones.
    e->resize(at + number.size());
    std::copy(number.begin(), number.end(), e->begin() + static_cast<std::ptrdiff_t>(at));
    return true;
  }
  long long index = 0;
  AnsiString key;
  const bool single = ref.indices.size() == 1;
  if (single ? !EvalWholeNode(t, ref.indices[0], locals, index, targetSlots)
             : !WholeElementKey(t, t.root, locals, key, targetSlots))
    return false;
  ElementStore* elements = SlotElements(*slot);
  if (!elements) return false;
  if (single) {
    if (AnsiString* item = elements->Plain(index)) {
      item->assign(number);
      return true;
    }
    key = c_whole::Text(index);
  }
  if (const auto it = elements->at.find(key); it != elements->at.end()) {
    elements->items[it->second].second.assign(number);
  } else {
    elements->Add(key, AnsiString(number));
    elements->openEnd = false;
  }
  return true;
}

void TPro_c::CompileStatement(Prepared& p) {
  p.assign = CompiledAssignment(p.statement, p.kind);
  if (p.kind == kCReturnValue) p.value = CompiledWhole(p.returned);
  if (p.kind == kCCall) p.value = CompiledWhole(p.statement);
  if (p.kind == kCIf || p.kind == kCElseIf || p.kind == kCWhile || p.kind == kCDoWhile) {
    const size_t open = p.statement.find('(');
    if (open != AnsiString::npos) {
      p.condition = CompiledWhole(p.statement.substr(open));
      if (p.condition->root < 0 || !p.condition->calls.empty()) p.condition.reset();
    }
  }
}

}  // namespace hlxk
