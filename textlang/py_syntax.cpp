// Reading prepared Python-like statement lines into the syntax tree:
// a tokenizer for one statement text, expressions with Python's precedence,
// statements, and the block structure given by the end markers.
#include "textlang/py_syntax.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "foundation/text_helpers.h"

namespace hlxk {

namespace {

// Turns prepared statement lines into a tree of statements and expressions. ProgramReader walks
// the lines with one cursor, pairs block heads with their end markers, and hands the text of a
// head or a simple statement to a Parser, which cuts it into tokens before descending through the
// precedence levels. A syntax error travels as a SyntaxFail exception to the nearest place that
// knows the line; there it is recorded and reading goes on, so one pass can report several errors.
// ParsePyExpression uses the same Parser for a single expression and gives back null with the
// error's text instead.
enum class Tok : uint8_t { Name, Number, String, Op, End };

// For a string, text holds the literal as written, with prefix and quotes, while value holds what
// it means with its escapes read. Error messages quote text.
struct Token {
  Tok type = Tok::End;
  AnsiString text;
  PyValue value;     // Number, String
  // The braces of an f-string are still plain characters in value; Strings() takes them apart
  // later.
  bool fstring = false;
};

// Carries no line, because a Parser sees just one text; whoever catches it adds the index.
struct SyntaxFail {
  AnsiString text;
};

// Being noreturn lets functions such as Atom() end in a call of it without a return value.
[[noreturn]] void Fail(const AnsiString& text) { throw SyntaxFail{text}; }

// The parameter is unsigned because std::isalpha is undefined for negative values, which bytes
// from 0x80 up become where char is signed.
bool IsNameStart(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
bool IsNameChar(unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; }

// Answers for hexadecimal digits whatever the literal's base; the tokenizer compares the result
// with the base itself.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The text of a string literal between its quotes, escapes read unless raw.
AnsiString ReadStringBody(const AnsiString& s, size_t& n, char quote, bool raw) {
  // On entry n stands after the opening quote, on return just past the closing one, so the caller
  // can cut the whole literal out of s.
  AnsiString out;
  while (true) {
    if (n >= s.size()) Fail("字符串没有结尾"_gbk);
    const unsigned char c = static_cast<unsigned char>(s[n]);
    // The second byte of a GBK character can be 0x5C, the backslash; read alone it would start an
    // escape.
    if (IsGbkLeadByte(c) && n + 1 < s.size()) {  // a double-byte character whole
      out += s[n];
      out += s[n + 1];
      n += 2;
      continue;
    }
    if (c == static_cast<unsigned char>(quote)) {
      ++n;
      return out;
    }
    if (c == '\\' && n + 1 < s.size()) {
      const char e = s[n + 1];
      // A raw text keeps the backslash and the character after it, and a quote in that position
      // does not end the literal: r"\"" holds a backslash and a quote.
      if (raw) {
        out += '\\';
        out += e;
        n += 2;
        continue;
      }
      n += 2;
      switch (e) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '0': out += '\0'; break;
        case '\\': out += '\\'; break;
        case '\'': out += '\''; break;
        case '"': out += '"'; break;
        case 'x':
          // Here n already stands after the x. \x41 gives 4 * 16 + 1 = 65, the letter A; without
          // two hexadecimal digits the \x stays as text and the characters after it are read
          // normally.
          if (n + 1 < s.size() && HexDigit(s[n]) >= 0 && HexDigit(s[n + 1]) >= 0) {
            out += static_cast<char>(HexDigit(s[n]) * 16 + HexDigit(s[n + 1]));
            n += 2;
          } else {
            out += "\\x";
          }
          break;
        default:
          // An unknown escape keeps its backslash, as in Python: "\d" is two characters.
          out += '\\';
          out += e;
      }
      continue;
    }
    out += static_cast<char>(c);
    ++n;
  }
}

// The result ends with an End token even for an empty text, and Parser::Peek relies on that last
// element.
std::vector<Token> Tokenize(const AnsiString& s) {
  std::vector<Token> out;
  size_t n = 0;
  // Longer signs are tried before shorter ones; otherwise **= would be cut into ** and =.
  static const char* const kOps3[] = {"**=", "//=", ">>=", "<<=", "..."};
  static const char* const kOps2[] = {"**", "//", "==", "!=", "<=", ">=", "<>", "+=", "-=", "*=",
                                      "/=", "%=", "&=", "|=", "^=", "->", "<<", ">>", ":="};
  while (n < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[n]);
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++n;
      continue;
    }
    Token t;
    if (IsNameStart(c)) {
      size_t e = n;
      while (e < s.size() && IsNameChar(static_cast<unsigned char>(s[e]))) ++e;
      AnsiString word = s.substr(n, e - n);
      // String prefixes: r, b, f, u and their pairs.
      if (e < s.size() && (s[e] == '"' || s[e] == '\'') && word.size() <= 2) {
        // A short word that is no prefix falls through and becomes a name, so in"ab" still reads
        // as the word in followed by a string.
        const AnsiString lw = LowerAscii(word);
        if (lw == "r" || lw == "b" || lw == "f" || lw == "u" || lw == "rb" || lw == "br" ||
            lw == "fr" || lw == "rf") {
          const char q = s[e];
          size_t m = e + 1;
          t.type = Tok::String;
          t.fstring = lw.find('f') != AnsiString::npos;
          // The b and u prefixes change nothing in the value: it is the same Str an unprefixed
          // literal gives.
          t.value = PyValue::Str(ReadStringBody(s, m, q, lw.find('r') != AnsiString::npos));
          t.text = s.substr(n, m - n);
          out.push_back(std::move(t));
          n = m;
          continue;
        }
      }
      t.type = Tok::Name;
      t.text = std::move(word);
      out.push_back(std::move(t));
      n = e;
      continue;
    }
    // A point begins a number only when a digit follows, as in .5; otherwise it is the sign of an
    // attribute.
    if (std::isdigit(c) || (c == '.' && n + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[n + 1])))) {
      size_t e = n;
      t.type = Tok::Number;
      if (c == '0' && n + 1 < s.size() && std::strchr("xXbBoO", s[n + 1])) {
        const int base = (s[n + 1] == 'x' || s[n + 1] == 'X') ? 16 : (s[n + 1] == 'b' || s[n + 1] == 'B') ? 2 : 8;
        e = n + 2;
        // A literal past the integers' range becomes a float, as a long
        // decimal one does.
        int64_t v = 0;
        double wide = 0;
        bool past = false;
        size_t digits = 0;
        // Hexadecimal digits are taken for each base, so that 0b12 fails at the 2 instead of
        // ending as 0b1 with a stray 2 behind it.
        while (e < s.size() && (HexDigit(s[e]) >= 0 || s[e] == '_')) {
          if (s[e] != '_') {
            const int d = HexDigit(s[e]);
            if (d >= base) Fail("数字格式不对:"_gbk + s.substr(n, e - n + 1));
            // Once past is true the || skips the checked arithmetic and v no longer matters; wide
            // goes on collecting. 0x8000000000000000 is 2**63, one more than int64_t holds, and
            // becomes a float.
            past = past || __builtin_mul_overflow(v, base, &v) || __builtin_add_overflow(v, d, &v);
            wide = wide * base + d;
            ++digits;
          }
          ++e;
        }
        // Refuses a bare 0x, and 0x_ as well, since underscores are not counted as digits.
        if (!digits) Fail("数字格式不对:"_gbk + s.substr(n, e - n));
        t.value = past ? PyValue::Float(wide) : PyValue::Int(v);
      } else {
        bool real = false;
        AnsiString digits;
        while (e < s.size() && (std::isdigit(static_cast<unsigned char>(s[e])) || s[e] == '_')) {
          // Underscores are dropped before conversion, because strtod and strtoll would stop at
          // them: 1_000 is read as 1000.
          if (s[e] != '_') digits += s[e];
          ++e;
        }
        if (e < s.size() && s[e] == '.') {
          // A point makes the number a float even with no digit after it: 1. is 1.0.
          real = true;
          digits += s[e++];
          while (e < s.size() && std::isdigit(static_cast<unsigned char>(s[e]))) digits += s[e++];
        }
        if (e < s.size() && (s[e] == 'e' || s[e] == 'E')) {
          // The e belongs to the number only if a digit follows, with or without a sign. Otherwise
          // e stays where it was, and the check below refuses a text like 1e.
          size_t m = e + 1;
          if (m < s.size() && (s[m] == '+' || s[m] == '-')) ++m;
          if (m < s.size() && std::isdigit(static_cast<unsigned char>(s[m]))) {
            real = true;
            while (m < s.size() && std::isdigit(static_cast<unsigned char>(s[m]))) ++m;
            digits += s.substr(e, m - e);
            e = m;
          }
        }
        if (real) {
          t.value = PyValue::Float(std::strtod(digits.c_str(), nullptr));
        } else {
          const long long v = std::strtoll(digits.c_str(), nullptr, 10);
          t.value = PyValue::Int(v);
          // Eighteen digits fit an int64_t, whose largest value has nineteen. A longer literal
          // becomes a float, replacing what strtoll gave.
          if (digits.size() > 18) t.value = PyValue::Float(std::strtod(digits.c_str(), nullptr));
        }
      }
      // A letter glued to a number is an error rather than the start of a name, so 12ab is not
      // read as two tokens.
      if (e < s.size() && IsNameChar(static_cast<unsigned char>(s[e])))
        Fail("数字格式不对:"_gbk + s.substr(n, e - n + 1));
      t.text = s.substr(n, e - n);
      out.push_back(std::move(t));
      n = e;
      continue;
    }
    if (c == '"' || c == '\'') {
      size_t m = n + 1;
      t.type = Tok::String;
      t.value = PyValue::Str(ReadStringBody(s, m, static_cast<char>(c), false));
      t.text = s.substr(n, m - n);
      out.push_back(std::move(t));
      n = m;
      continue;
    }
    t.type = Tok::Op;
    bool matched = false;
    for (const char* op : kOps3)
      if (s.compare(n, 3, op) == 0) {
        t.text = op;
        matched = true;
        break;
      }
    if (!matched)
      for (const char* op : kOps2)
        if (s.compare(n, 2, op) == 0) {
          t.text = op;
          matched = true;
          break;
        }
    if (!matched) {
      if (!std::strchr("+-*/%()[]{},:.;=<>&|^~@!", c)) Fail("不能识别的符号:"_gbk + AnsiString(1, static_cast<char>(c)));
      t.text = AnsiString(1, static_cast<char>(c));
    }
    // Moves on by the length of the sign that matched, one to three characters.
    n += t.text.size();
    out.push_back(std::move(t));
  }
  out.push_back(Token{});
  return out;
}

PyExprP Make(PyExprKind kind) {
  auto e = std::make_unique<PyExpr>();
  e->kind = kind;
  return e;
}

// A recursive descent parser: each level reads its operands through the next tighter one and
// leaves pos_ on the first token it does not use. Reading an expression therefore says nothing
// about what follows it, and a caller that wants the whole text used calls ExpectEnd() afterwards.
class Parser {
 public:
  // Cutting into tokens can already throw SyntaxFail, so a Parser has to be built inside the try
  // block that handles the error.
  explicit Parser(const AnsiString& text) : toks_(Tokenize(text)) {}

  // Looking past the end gives the End token, so lookahead needs no range check of its own.
  const Token& Peek(size_t ahead = 0) const {
    const size_t n = pos_ + ahead;
    return n < toks_.size() ? toks_[n] : toks_.back();
  }
  bool AtEnd() const { return Peek().type == Tok::End; }
  bool IsOp(const char* op, size_t ahead = 0) const {
    const Token& t = Peek(ahead);
    return t.type == Tok::Op && t.text == op;
  }
  // Keywords are ordinary Name tokens told apart by their text; the type check keeps the string
  // "if" from passing for the word.
  bool IsWord(const char* w, size_t ahead = 0) const {
    const Token& t = Peek(ahead);
    return t.type == Tok::Name && t.text == w;
  }
  bool Accept(const char* op) {
    if (!IsOp(op)) return false;
    ++pos_;
    return true;
  }
  bool AcceptWord(const char* w) {
    if (!IsWord(w)) return false;
    ++pos_;
    return true;
  }
  void Expect(const char* op) {
    if (!Accept(op)) Fail("缺少"_gbk + "\"" + op + "\"" + Near());
  }
  AnsiString Near() const {
    return AtEnd() ? AnsiString() : "(在"_gbk + Peek().text + "附近)"_gbk;
  }
  AnsiString Name() {
    if (Peek().type != Tok::Name) Fail("缺少名字"_gbk + Near());
    return toks_[pos_++].text;
  }
  void ExpectEnd() {
    if (!AtEnd()) Fail("语法错误"_gbk + Near());
  }

  // expression list: a, b → tuple
  PyExprP ExprList(bool allowStar = true) {
    // Without a comma the single expression is returned itself. With one it becomes a tuple, even
    // when nothing follows: "a," gives a tuple of one.
    PyExprP first = StarOr(allowStar);
    if (!IsOp(",")) return first;
    auto t = Make(PyExprKind::TupleLit);
    t->kids.push_back(std::move(first));
    while (Accept(",")) {
      if (EndsList()) break;
      t->kids.push_back(StarOr(allowStar));
    }
    return t;
  }
  // Asked after a comma, to tell a trailing one from a list that goes on: in "x, = y" the = ends
  // the list after x.
  bool EndsList() const {
    if (AtEnd() || IsOp("=") || IsOp(")") || IsOp("]") || IsOp("}") || IsOp(":") ||
        IsWord("in") || IsOp(";"))
      return true;
    // An augmented assignment sign (+= …) ends the list as well.
    const Token& t = Peek();
    // Comparison signs end in = too but do not close a list, so "a, == b" is reported at the ==
    // instead of being taken as a tuple.
    return t.type == Tok::Op && t.text.size() >= 2 && t.text.back() == '=' && !IsOp("==") &&
           !IsOp("!=") && !IsOp("<=") && !IsOp(">=");
  }
  PyExprP StarOr(bool allowStar) {
    if (allowStar && IsOp("*")) {
      // The operand is read at the level of "or", so a conditional after the star needs brackets
      // of its own.
      ++pos_;
      auto s = Make(PyExprKind::Starred);
      s->kids.push_back(Or());
      return s;
    }
    return Test();
  }

  PyExprP Test() {
    if (IsWord("lambda")) return Lambda();
    PyExprP e = Or();
    // noIfExp_ leaves the word if unread for the caller.
    if (IsWord("if") && !noIfExp_) {
      ++pos_;
      auto x = Make(PyExprKind::IfExp);
      PyExprP cond = Or();
      if (!AcceptWord("else")) Fail("缺少else"_gbk);
      // The condition comes first among the kids: "a if c else b" is stored as c, a, b. The last
      // part is read by Test(), so chained conditionals nest to the right.
      x->kids.push_back(std::move(cond));
      x->kids.push_back(std::move(e));
      x->kids.push_back(Test());
      return x;
    }
    return e;
  }
  PyExprP Lambda() {
    ++pos_;
    auto l = Make(PyExprKind::Lambda);
    // Annotations are switched off because the colon here ends the parameter list.
    l->params = Params(":", false);
    Expect(":");
    l->kids.push_back(Test());
    return l;
  }
  // Stops at the closing sign without taking it, also after a trailing comma. A star of 1 marks
  // *name and 2 marks **name; a parameter without a default keeps defaultValue as it was made.
  std::vector<PyParam> Params(const char* close, bool annotations = true) {
    std::vector<PyParam> ps;
    while (!IsOp(close)) {
      PyParam p;
      if (Accept("**")) p.star = 2;
      else if (Accept("*")) p.star = 1;
      p.name = Name();
      if (annotations && Accept(":")) Test();  // an annotation is read and dropped
      if (Accept("=")) p.defaultValue = Test();
      ps.push_back(std::move(p));
      if (!Accept(",")) break;
    }
    return ps;
  }
  // One level of "or" or "and": operands of the next level joined left to right.
  PyExprP BoolChain(const char* word, PyOp op, PyExprP (Parser::*next)()) {
    PyExprP e = (this->*next)();
    while (IsWord(word)) {
      ++pos_;
      auto b = Make(PyExprKind::BoolOp);
      b->op = op;
      b->kids.push_back(std::move(e));
      b->kids.push_back((this->*next)());
      e = std::move(b);
    }
    return e;
  }
  // Or, And and Not call one another from loosest to tightest: "a or b and not c" becomes a or (b
  // and (not c)).
  PyExprP Or() { return BoolChain("or", PyOp::Or, &Parser::And); }
  PyExprP And() { return BoolChain("and", PyOp::And, &Parser::Not); }
  // Stands above Comparison, so "not a == b" negates the comparison; calling itself allows "not
  // not a".
  PyExprP Not() {
    if (IsWord("not")) {
      ++pos_;
      auto u = Make(PyExprKind::Unary);
      u->op = PyOp::Not;
      u->kids.push_back(Not());
      return u;
    }
    return Comparison();
  }
  // Takes the operator and sets op when it returns true; on false neither pos_ nor op has changed.
  bool CompareOp(PyOp& op) {
    const Token& t = Peek();
    if (t.type == Tok::Op) {
      static const std::pair<const char*, PyOp> kOps[] = {
          {"<", PyOp::Lt},  {">", PyOp::Gt},  {"<=", PyOp::Le}, {">=", PyOp::Ge},
          {"==", PyOp::Eq}, {"!=", PyOp::Ne}, {"<>", PyOp::Ne}};
      for (const auto& [text, o] : kOps)
        if (t.text == text) {
          op = o;
          ++pos_;
          return true;
        }
      return false;
    }
    if (IsWord("in")) {
      // While a for target is read, the word in belongs to the for and must stay unread.
      if (noIn_) return false;
      op = PyOp::In;
      ++pos_;
      return true;
    }
    // Needs the second word as well: after an operand, not by itself is no operator.
    if (IsWord("not") && IsWord("in", 1)) {
      op = PyOp::NotIn;
      pos_ += 2;
      return true;
    }
    if (IsWord("is")) {
      ++pos_;
      op = AcceptWord("not") ? PyOp::IsNot : PyOp::Is;
      return true;
    }
    return false;
  }
  PyExprP Comparison() {
    PyExprP e = BitOr();
    PyOp op;
    if (!CompareOp(op)) return e;
    // A chain is one node with one more kid than ops: a < b <= c has the kids a, b, c and the ops
    // Lt, Le. Nesting it like the binary operators would compare the result of a < b with c.
    auto c = Make(PyExprKind::Compare);
    c->kids.push_back(std::move(e));
    do {
      c->ops.push_back(op);
      c->kids.push_back(BitOr());
    } while (CompareOp(op));
    return c;
  }
  PyExprP Binary(PyOp op, PyExprP l, PyExprP r) {
    auto b = Make(PyExprKind::Binary);
    b->op = op;
    b->kids.push_back(std::move(l));
    b->kids.push_back(std::move(r));
    return b;
  }
  // One level of binary operators, joined left to right over operands of
  // the next level.
  PyExprP BinaryLevel(std::initializer_list<std::pair<const char*, PyOp>> ops, PyExprP (Parser::*next)()) {
    PyExprP e = (this->*next)();
    // After a match the signs are tried again from the first, so + and - mix freely at one level:
    // 1 - 2 + 3 is (1 - 2) + 3.
    while (true) {
      bool matched = false;
      for (const auto& [text, op] : ops)
        if (Accept(text)) {
          e = Binary(op, std::move(e), (this->*next)());
          matched = true;
          break;
        }
      if (!matched) return e;
    }
  }
  // From here to Factor() each method names the next tighter level, which is all that sets the
  // precedence: 1 | 2 + 3 * 4 becomes 1 | (2 + (3 * 4)).
  PyExprP BitOr() { return BinaryLevel({{"|", PyOp::BitOr}}, &Parser::BitXor); }
  PyExprP BitXor() { return BinaryLevel({{"^", PyOp::BitXor}}, &Parser::BitAnd); }
  PyExprP BitAnd() { return BinaryLevel({{"&", PyOp::BitAnd}}, &Parser::Shift); }
  PyExprP Shift() { return BinaryLevel({{"<<", PyOp::LShift}, {">>", PyOp::RShift}}, &Parser::Arith); }
  PyExprP Arith() { return BinaryLevel({{"+", PyOp::Add}, {"-", PyOp::Sub}}, &Parser::Term); }
  PyExprP Term() {
    return BinaryLevel({{"*", PyOp::Mul}, {"/", PyOp::Div}, {"//", PyOp::FloorDiv}, {"%", PyOp::Mod}},
                       &Parser::Factor);
  }
  PyExprP Factor() {
    PyOp op;
    if (IsOp("-")) op = PyOp::Neg;
    else if (IsOp("+")) op = PyOp::Pos;
    else if (IsOp("~")) op = PyOp::Invert;
    else return Power();
    ++pos_;
    // The operand takes in any power, so -2 ** 2 is the negation of 2 ** 2, which is -4; that
    // operand is no constant and is not folded.
    PyExprP operand = Factor();
    // A negative number literal folds at once.
    if (op == PyOp::Neg && operand->kind == PyExprKind::Const && operand->value.IsNumber() &&
        operand->value.type != PyType::Bool) {
      if (operand->value.type == PyType::Int) operand->value.i = -operand->value.i;
      else operand->value.f = -operand->value.f;
      return operand;
    }
    auto u = Make(PyExprKind::Unary);
    u->op = op;
    u->kids.push_back(std::move(operand));
    return u;
  }
  PyExprP Power() {
    PyExprP e = Primary();
    // The right side goes back to Factor(), which allows a sign, as in 2 ** -1, and groups to the
    // right: 2 ** 3 ** 2 is 2 ** 9, or 512.
    if (Accept("**")) return Binary(PyOp::Pow, std::move(e), Factor());
    return e;
  }
  PyExprP Primary() {
    PyExprP e = Atom();
    // Each suffix wraps what has been read so far, so in f(x)[0].y the attribute is the outermost
    // node and the call the innermost.
    while (true) {
      if (Accept("(")) {
        auto c = Make(PyExprKind::Call);
        c->kids.push_back(std::move(e));
        // An empty entry for the callee in kids[0] keeps keywords and kids in step; the name of
        // kids[n] is keywords[n].
        c->keywords.push_back("");
        CallArgs(*c);
        e = std::move(c);
      } else if (Accept("[")) {
        auto s = Make(PyExprKind::Subscript);
        s->kids.push_back(std::move(e));
        s->kids.push_back(SubscriptList());
        Expect("]");
        e = std::move(s);
      } else if (Accept(".")) {
        auto a = Make(PyExprKind::Attr);
        a->name = Name();
        a->kids.push_back(std::move(e));
        e = std::move(a);
      } else {
        return e;
      }
    }
  }
  // Begins after the opening bracket and takes the closing one. Each argument adds one entry to
  // both lists: f(a, k=1, *b) ends with the keywords "", "", "k", "*", the first being the
  // callee's.
  void CallArgs(PyExpr& c) {
    while (!IsOp(")")) {
      if (Accept("**")) {
        c.keywords.push_back("**");
        c.kids.push_back(Test());
      } else if (Accept("*")) {
        c.keywords.push_back("*");
        c.kids.push_back(Test());
      } else if (Peek().type == Tok::Name && IsOp("=", 1)) {
        c.keywords.push_back(Name());
        ++pos_;
        c.kids.push_back(Test());
      } else {
        PyExprP a = Test();
        // A generator as an argument is stored as a list comprehension, so sum(x for x in y) has
        // the same tree as sum([x for x in y]).
        if (IsWord("for")) a = Comprehension(PyExprKind::ListComp, std::move(a), nullptr);
        c.keywords.push_back("");
        c.kids.push_back(std::move(a));
      }
      if (!Accept(",")) break;
    }
    Expect(")");
  }
  PyExprP SliceItem() {
    PyExprP lo;
    // Without a colon the item is an ordinary index and is returned as it is, not as a Slice.
    if (!IsOp(":")) {
      lo = Test();
      if (!IsOp(":")) return lo;
    }
    auto s = Make(PyExprKind::Slice);
    ++pos_;  // the ":"
    // A Slice has three kids, with null for a bound left out: [1:] gives 1, null, null and [::2]
    // gives null, null, 2. Code that walks kids has to expect these nulls.
    s->kids.push_back(std::move(lo));
    s->kids.push_back(IsOp("]") || IsOp(":") || IsOp(",") ? nullptr : Test());
    if (Accept(":")) s->kids.push_back(IsOp("]") || IsOp(",") ? nullptr : Test());
    else s->kids.push_back(nullptr);
    return s;
  }
  PyExprP SubscriptList() {
    PyExprP first = SliceItem();
    // An index with commas becomes one tuple, so a Subscript node keeps exactly two kids.
    if (!IsOp(",")) return first;
    auto t = Make(PyExprKind::TupleLit);
    t->kids.push_back(std::move(first));
    while (Accept(",") && !IsOp("]")) t->kids.push_back(SliceItem());
    return t;
  }
  PyExprP Comprehension(PyExprKind kind, PyExprP element, PyExprP value) {
    auto c = Make(kind);
    // The first kid is the element, or the key in a dictionary comprehension, which alone has its
    // value as a second kid. Clauses are kept in the order written.
    c->kids.push_back(std::move(element));
    if (value) c->kids.push_back(std::move(value));
    while (AcceptWord("for")) {
      PyCompClause clause;
      // Without this flag the target and the iterable of "for x in xs" would be read together as
      // the comparison x in xs.
      noIn_ = true;
      clause.target = ExprList(false);
      noIn_ = false;
      if (!AcceptWord("in")) Fail("for语句错误，没有in"_gbk);
      noIfExp_ = true;
      // Read by Or() and not by Test(), so that an if after the iterable is left to begin a
      // filter.
      clause.iter = Or();
      while (AcceptWord("if")) clause.ifs.push_back(Or());
      noIfExp_ = false;
      c->clauses.push_back(std::move(clause));
    }
    return c;
  }
  PyExprP Atom() {
    const Token& t = Peek();
    if (t.type == Tok::Number) {
      auto c = Make(PyExprKind::Const);
      c->value = t.value;
      ++pos_;
      return c;
    }
    if (t.type == Tok::String) return Strings();
    if (t.type == Tok::Name) {
      static const char* const kKeywords[] = {"if", "else", "elif", "for", "while", "in", "and",
                                              "or", "not", "def", "return", "import", "from",
                                              "is", "try", "except", "finally", "class",
                                              "pass", "break", "continue", "global", "del",
                                              "raise", "with", "yield", "assert"};
      // A keyword where an operand belongs is an error at once; taken as a name, it would move the
      // complaint to some later token.
      for (const char* k : kKeywords)
        if (t.text == k) Fail("语法错误"_gbk + Near());
      auto c = Make(PyExprKind::Name);
      if (t.text == "True" || t.text == "False" || t.text == "None") {
        c->kind = PyExprKind::Const;
        // None sets nothing: it is the value a new Const node already has.
        if (t.text != "None") c->value = PyValue::Bool(t.text == "True");
      } else {
        c->name = t.text;
      }
      ++pos_;
      return c;
    }
    if (Accept("(")) {
      if (Accept(")")) return Make(PyExprKind::TupleLit);
      PyExprP first = StarOr(true);
      if (IsWord("for")) {
        // A generator expression in brackets also becomes a list comprehension.
        PyExprP c = Comprehension(PyExprKind::ListComp, std::move(first), nullptr);
        Expect(")");
        return c;
      }
      // The comma makes the tuple, not the brackets: (a) is a itself and (a,) a tuple of one.
      if (Accept(")")) return first;  // a grouping
      auto tuple = Make(PyExprKind::TupleLit);
      tuple->kids.push_back(std::move(first));
      while (Accept(",")) {
        if (IsOp(")")) break;
        tuple->kids.push_back(StarOr(true));
      }
      Expect(")");
      return tuple;
    }
    if (Accept("[")) {
      auto list = Make(PyExprKind::ListLit);
      if (Accept("]")) return list;
      PyExprP first = StarOr(true);
      if (IsWord("for")) {
        PyExprP c = Comprehension(PyExprKind::ListComp, std::move(first), nullptr);
        Expect("]");
        return c;
      }
      list->kids.push_back(std::move(first));
      while (Accept(",")) {
        if (IsOp("]")) break;
        list->kids.push_back(StarOr(true));
      }
      Expect("]");
      return list;
    }
    if (Accept("{")) {
      // Empty braces are a dictionary, as in Python. Otherwise the token after the first
      // expression decides: a colon means a dictionary, anything else a set.
      if (Accept("}")) return Make(PyExprKind::DictLit);
      PyExprP first = Test();
      if (Accept(":")) {
        PyExprP value = Test();
        if (IsWord("for")) {
          PyExprP c = Comprehension(PyExprKind::DictComp, std::move(first), std::move(value));
          Expect("}");
          return c;
        }
        // Keys and values alternate in kids: {1: 2, 3: 4} is stored as 1, 2, 3, 4.
        auto d = Make(PyExprKind::DictLit);
        d->kids.push_back(std::move(first));
        d->kids.push_back(std::move(value));
        while (Accept(",")) {
          if (IsOp("}")) break;
          d->kids.push_back(Test());
          Expect(":");
          d->kids.push_back(Test());
        }
        Expect("}");
        return d;
      }
      if (IsWord("for")) {
        PyExprP c = Comprehension(PyExprKind::SetComp, std::move(first), nullptr);
        Expect("}");
        return c;
      }
      auto s = Make(PyExprKind::SetLit);
      s->kids.push_back(std::move(first));
      while (Accept(",")) {
        if (IsOp("}")) break;
        s->kids.push_back(Test());
      }
      Expect("}");
      return s;
    }
    // A text that stops too early gets its own message, since there is no token to name as the
    // place.
    if (AtEnd()) Fail("表达式不完整"_gbk);
    Fail("语法错误"_gbk + Near());
  }
  // Adjacent literals join; an f-string becomes its parts.
  PyExprP Strings() {
    auto joined = Make(PyExprKind::FString);
    bool anyF = false;
    AnsiString plain;
    while (Peek().type == Tok::String) {
      const Token& t = toks_[pos_++];
      if (t.fstring) {
        anyF = true;
        // Plain text gathered so far goes in before the f-string's parts to keep the order: "a"
        // f"{x}" "b" gives the constant a, the field x and the constant b.
        if (!plain.empty()) {
          auto c = Make(PyExprKind::Const);
          c->value = PyValue::Str(plain);
          joined->kids.push_back(std::move(c));
          plain.clear();
        }
        FStringParts(t.value.s, *joined);
      } else {
        plain += t.value.s;
      }
    }
    // With no f-string among the literals the prepared FString node is dropped, and one constant
    // holds the joined text.
    if (!anyF) {
      auto c = Make(PyExprKind::Const);
      c->value = PyValue::Str(plain);
      return c;
    }
    if (!plain.empty()) {
      auto c = Make(PyExprKind::Const);
      c->value = PyValue::Str(plain);
      joined->kids.push_back(std::move(c));
    }
    return joined;
  }
  static void FStringParts(const AnsiString& s, PyExpr& into) {
    AnsiString lit;
    // Closes the literal run before a field and at the end; an empty run adds no kid.
    auto flush = [&] {
      if (lit.empty()) return;
      auto c = Make(PyExprKind::Const);
      c->value = PyValue::Str(lit);
      into.kids.push_back(std::move(c));
      lit.clear();
    };
    for (size_t n = 0; n < s.size(); ++n) {
      const char c = s[n];
      // Doubled braces stand for one brace and must be tested before the single {, which opens a
      // field.
      if (c == '{' && n + 1 < s.size() && s[n + 1] == '{') {
        lit += '{';
        ++n;
      } else if (c == '}' && n + 1 < s.size() && s[n + 1] == '}') {
        lit += '}';
        ++n;
      } else if (c == '{') {
        flush();
        // Finds where the field ends. Signs inside quotes or brackets do not count, so the colon
        // in {a[1:2]} belongs to the expression; the first one at depth 0 begins the format.
        int depth = 0;
        size_t m = n + 1, colon = AnsiString::npos, bang = AnsiString::npos;
        char q = 0;
        for (; m < s.size(); ++m) {
          const char d = s[m];
          if (q) {
            if (d == q) q = 0;
            continue;
          }
          if (d == '\'' || d == '"') q = d;
          else if (d == '(' || d == '[' || d == '{') ++depth;
          else if ((d == ')' || d == ']' || d == '}') && depth > 0) --depth;
          else if (d == '}') break;
          else if (d == ':' && depth == 0 && colon == AnsiString::npos) colon = m;
          else if (d == '!' && depth == 0 && colon == AnsiString::npos && m + 1 < s.size() &&
                   s[m + 1] != '=')
            bang = m;
        }
        if (m >= s.size()) Fail("f字符串缺少}"_gbk);
        // The expression ends at the conversion sign if there is one, else at the colon, else at
        // the brace: {x!r:>10} gives the expression x, the conversion r and the format >10.
        const size_t exprEnd = bang != AnsiString::npos ? bang : colon != AnsiString::npos ? colon : m;
        auto field = Make(PyExprKind::Field);
        if (bang != AnsiString::npos && bang + 1 < s.size()) field->conversion = s[bang + 1];
        // The format is kept as raw text, including a nested field such as {w}.
        if (colon != AnsiString::npos) field->name = s.substr(colon + 1, m - colon - 1);
        // The expression gets a Parser of its own, so an empty field {} fails there as an
        // incomplete expression and leftover tokens are refused.
        Parser sub(s.substr(n + 1, exprEnd - n - 1));
        field->kids.push_back(sub.ExprList(false));
        sub.ExpectEnd();
        into.kids.push_back(std::move(field));
        // Leaves n on the closing brace; the loop's own step passes it.
        n = m;
      } else {
        lit += c;
      }
    }
    flush();
  }

  size_t pos_ = 0;
  // Switches for words that mean something else to the surrounding construct: noIn_ stops
  // CompareOp() at in, noIfExp_ stops Test() at if. Whoever sets one clears it after the part it
  // guards.
  bool noIn_ = false, noIfExp_ = false;
  std::vector<Token> toks_;
};

// --- Statements -------------------------------------------------------------------------

struct Line {
  AnsiString statement;
  // The position in the prepared program list, not the source line number written before the =.
  // Statements and errors carry this value.
  int index;
  int indent;  // of its source line
};

// Tells whether an expression may stand left of = or after for. Tuples and lists are checked to
// any depth: (a, b[0]) passes, (a, 1) does not.
bool IsTarget(const PyExpr& e) {
  switch (e.kind) {
    case PyExprKind::Name:
    case PyExprKind::Attr:
    case PyExprKind::Subscript: return true;
    case PyExprKind::TupleLit:
    case PyExprKind::ListLit:
      for (const PyExprP& k : e.kids)
        if (!IsTarget(*k)) return false;
      return true;
    case PyExprKind::Starred: return IsTarget(*e.kids[0]);
    default: return false;
  }
}

// Works through lines_ with the single cursor pos_, shared by the nested calls: a block's reader
// leaves it on the line that stopped it, and the enclosing reader goes on from there.
class ProgramReader {
 public:
  ProgramReader(const TStringList& program, const std::vector<int>& lineIndents,
                std::vector<PySyntaxError>& errors)
      : errors_(errors) {
    for (int n = 0; n < program.Count(); ++n) {
      const AnsiString& l = program[n];
      const size_t eq = l.find('=');
      const int number = TextToInt(l.substr(0, eq));
      // The prepared statements have lost their indentation, so it is looked up by source line
      // number; a number outside the table counts as not indented.
      const int indent = number >= 0 && number < static_cast<int>(lineIndents.size())
                             ? lineIndents[static_cast<size_t>(number)]
                             : 0;
      lines_.push_back({eq == AnsiString::npos ? l : l.substr(eq + 1), n, indent});
    }
  }

  PySuite Module() {
    PySuite body;
    while (pos_ < lines_.size()) {
      const AnsiString& s = lines_[pos_].statement;
      // At the top level no block is open, so a marker here is passed over without an error, while
      // Suite() reports one that does not fit.
      if (IsMarker(s)) {
        ++pos_;  // a stray marker
        continue;
      }
      // Statement() takes at least one line, which is what brings this loop to an end.
      body.push_back(Statement());
    }
    return body;
  }

 private:
  // The lines else_for: and else_while: are not among these; the loop statements look for them by
  // name.
  static bool IsMarker(const AnsiString& s) {
    return s == "endif:" || s == "endfor:" || s == "endwhile:" || s == "enddef:" ||
           s == "endtry:";
  }
  static AnsiString HeadWord(const AnsiString& s) {
    const size_t end = s.find_first_of(" \t(:");
    return end == AnsiString::npos ? s : s.substr(0, end);
  }
  void Error(int index, const AnsiString& text) { errors_.push_back({index, text}); }

  // The suite up to one of the stop lines (not consumed).
  PySuite Suite(std::initializer_list<const char*> stops) {
    PySuite body;
    while (pos_ < lines_.size()) {
      const AnsiString& s = lines_[pos_].statement;
      const AnsiString w = HeadWord(s);
      // A stop can match the whole line, as endif: does, or the first word, as elif does, whose
      // line goes on with a condition.
      for (const char* stop : stops)
        if (s == stop || w == stop) return body;
      if (IsMarker(s)) {
        // The marker of some other block is reported and skipped, so the body after it is still
        // read as part of this suite.
        Error(lines_[pos_].index, "语法错误"_gbk);
        ++pos_;
        continue;
      }
      body.push_back(Statement());
    }
    return body;
  }
  // The suite of a compound statement: like Python, an empty one (no
  // indented line, or only comments) is refused at the head's line, so a
  // loop never spins without a statement of its own.
  PySuite Block(int index, std::initializer_list<const char*> stops) {
    PySuite body = Suite(stops);
    if (body.empty()) Error(index, "缺少缩进的语句"_gbk);
    return body;
  }
  // The head's text between its keyword and the final colon.
  AnsiString HeadText(const AnsiString& s, size_t keyword, int index) {
    // keyword is the length of the head's word: "if x > 1:" with 2 gives "x > 1". If the colon is
    // missing, the error is recorded and the text is returned all the same, so the caller can go
    // on with the block.
    AnsiString t = Trim(s.substr(keyword));
    if (t.empty() || t.back() != ':') {
      Error(index, "缺少\":\"号"_gbk);
      return t;
    }
    t.pop_back();
    return Trim(t);
  }
  PyExprP ParseExpr(const AnsiString& text, int index) {
    // Caught here and not in Statement(), so that a bad condition costs one error and the block's
    // body and end marker are still read in their places.
    try {
      Parser p(text);
      PyExprP e = p.ExprList();
      p.ExpectEnd();
      return e;
    } catch (const SyntaxFail& f) {
      Error(index, f.text);
      // A constant stands in for the failed expression, so conds keeps one entry for each body.
      return Make(PyExprKind::Const);
    }
  }

  // Gives back a statement even after an error, when it holds just the parts read before the
  // failure; the caller learns of the error from errors_ alone.
  PyStmtP Statement() {
    const Line line = lines_[pos_++];
    auto st = std::make_unique<PyStmt>();
    st->index = line.index;
    AnsiString s = line.statement;
    // A bracket left open continues on the following lines.
    while (OpenBrackets(s) > 0 && pos_ < lines_.size() && !IsMarker(lines_[pos_].statement))
      s += " " + lines_[pos_++].statement;
    // Taken after the continuation lines have been joined on, so the heads below are cut from the
    // complete text.
    const AnsiString w = HeadWord(s);
    try {
      if (w == "if") {
        st->kind = PyStmtKind::If;
        // conds[n] belongs to bodies[n], the if itself being 0 and each elif adding one to both;
        // the else body goes to orelse.
        st->conds.push_back(ParseExpr(HeadText(s, 2, line.index), line.index));
        st->bodies.push_back(Block(line.index, {"elif", "else:", "else", "endif:"}));
        while (pos_ < lines_.size()) {
          const Line& l = lines_[pos_];
          const AnsiString hw = HeadWord(l.statement);
          if (hw == "elif") {
            ++pos_;
            st->conds.push_back(ParseExpr(HeadText(l.statement, 4, l.index), l.index));
            st->bodies.push_back(Block(l.index, {"elif", "else:", "else", "endif:"}));
          } else if (hw == "else") {
            ++pos_;
            // Called for its check of the colon; an else has no text to keep.
            HeadText(l.statement, 4, l.index);
            st->orelse = Block(l.index, {"endif:"});
          } else {
            break;
          }
        }
        CloseWith("endif:", *st);
      } else if (w == "while") {
        st->kind = PyStmtKind::While;
        st->value = ParseExpr(HeadText(s, 5, line.index), line.index);
        st->body = Block(line.index, {"else_while:", "endwhile:"});
        // A loop's else arrives renamed by the block preparation, which keeps it apart from the
        // else of an if inside the loop's body.
        if (pos_ < lines_.size() && lines_[pos_].statement == "else_while:") {
          ++pos_;
          st->orelse = Block(line.index, {"endwhile:"});
        }
        CloseWith("endwhile:", *st);
      } else if (w == "for") {
        st->kind = PyStmtKind::For;
        ForHead(HeadText(s, 3, line.index), *st, line.index);
        st->body = Block(line.index, {"else_for:", "endfor:"});
        if (pos_ < lines_.size() && lines_[pos_].statement == "else_for:") {
          ++pos_;
          st->orelse = Block(line.index, {"endfor:"});
        }
        CloseWith("endfor:", *st);
      } else if (w == "def") {
        st->kind = PyStmtKind::Def;
        const AnsiString head = HeadText(s, 3, line.index);
        Parser p(head);
        st->name = p.Name();
        p.Expect("(");
        st->params = p.Params(")");
        p.Expect(")");
        // The return annotation is read so that its syntax is checked, then dropped.
        if (p.Accept("->")) p.Test();
        p.ExpectEnd();
        st->body = Block(line.index, {"enddef:"});
        CloseWith("enddef:", *st);
      } else if (w == "try") {
        st->kind = PyStmtKind::Try;
        HeadText(s, 3, line.index);
        st->body = Block(line.index, {"except", "except:", "else:", "finally:", "endtry:"});
        while (pos_ < lines_.size()) {
          const Line& l = lines_[pos_];
          const AnsiString hw = HeadWord(l.statement);
          if (hw == "except") {
            ++pos_;
            PyHandler h;
            h.index = l.index;
            const AnsiString spec = HeadText(l.statement, 6, l.index);
            // A bare except leaves types empty. "(ValueError, TypeError) as e" gives the two type
            // names and asName e; they are kept as text, not as expressions.
            if (!spec.empty()) {
              AnsiString types = spec;
              const size_t as = spec.find(" as ");
              if (as != AnsiString::npos) {
                types = Trim(spec.substr(0, as));
                h.asName = Trim(spec.substr(as + 4));
              }
              if (!types.empty() && types.front() == '(' && types.back() == ')')
                types = types.substr(1, types.size() - 2);
              TStringList parts;
              SplitToList(",", types, parts);
              for (const AnsiString& part : parts)
                if (!Trim(part).empty()) h.types.push_back(Trim(part));
            }
            h.body = Block(l.index, {"except", "except:", "else:", "finally:", "endtry:"});
            st->handlers.push_back(std::move(h));
          } else if (hw == "else") {
            ++pos_;
            st->orelse = Block(l.index, {"finally:", "endtry:"});
          } else if (hw == "finally") {
            ++pos_;
            st->finalbody = Block(l.index, {"endtry:"});
          } else {
            break;
          }
        }
        CloseWith("endtry:", *st);
        // A finally line stands after the end marker; its body is the run of
        // following lines indented deeper than it.
        if (pos_ < lines_.size() && lines_[pos_].statement == "finally:") {
          const int indent = lines_[pos_].indent;
          ++pos_;
          // These lines have no end marker of their own. A nested block is taken whole by
          // Statement(), marker included, so a marker met here belongs to an enclosing block.
          while (pos_ < lines_.size() && !IsMarker(lines_[pos_].statement) &&
                 lines_[pos_].indent > indent)
            st->finalbody.push_back(Statement());
        }
      } else {
        Simple(s, *st);
      }
    } catch (const SyntaxFail& f) {
      // When the head of a def or for throws, its body has not been read yet: those lines come
      // next as ordinary statements of the enclosing suite, and their end marker is met there
      // without its head.
      Error(line.index, f.text);
    }
    return st;
  }
  // Counts opening minus closing brackets outside quotes, so a closing one too many makes it
  // negative.
  static int OpenBrackets(const AnsiString& s) {
    int depth = 0;
    char q = 0;
    for (size_t n = 0; n < s.size(); ++n) {
      const unsigned char c = static_cast<unsigned char>(s[n]);
      // The second byte of a GBK character can be a bracket such as [ or {, so the pair is skipped
      // whole.
      if (IsGbkLeadByte(c)) {
        ++n;
        continue;
      }
      if (q) {
        if (c == '\\') ++n;
        else if (c == static_cast<unsigned char>(q)) q = 0;
        continue;
      }
      if (c == '\'' || c == '"') q = static_cast<char>(c);
      else if (c == '(' || c == '[' || c == '{') ++depth;
      else if (c == ')' || c == ']' || c == '}') --depth;
    }
    return depth;
  }
  // On success the marker's index is kept as the block's end. If another line stands here, the
  // error goes to the head and that line is left for the caller.
  void CloseWith(const char* marker, PyStmt& st) {
    if (pos_ < lines_.size() && lines_[pos_].statement == marker) {
      st.endIndex = lines_[pos_].index;
      ++pos_;
      return;
    }
    Error(st.index, "语句块没有结尾"_gbk);
  }
  void ForHead(const AnsiString& head, PyStmt& st, int index) {
    Parser p(head);
    // As in a comprehension, the word in must not be read as a comparison while the target is
    // parsed.
    p.noIn_ = true;
    st.targets.push_back(p.ExprList(false));
    p.noIn_ = false;
    if (!p.AcceptWord("in")) {
      // Recorded instead of thrown, so Statement() goes on to read the loop's body and its marker.
      Error(index, "for语句错误，没有in"_gbk);
      return;
    }
    // The iterable may be a bare tuple, as in "for x in 1, 2".
    st.value = p.ExprList(false);
    p.ExpectEnd();
    if (!IsTarget(*st.targets[0])) Error(index, "for语句错误"_gbk);
  }
  // Chooses by the first word where there is one; a line that matches no keyword is read as an
  // expression, and the sign after it tells an assignment from a plain expression.
  void Simple(const AnsiString& s, PyStmt& st) {
    Parser p(s);
    const AnsiString w = p.Peek().type == Tok::Name ? p.Peek().text : AnsiString();
    if (w == "finally" && s == "finally:") {
      // The finally body follows the try statement as ordinary lines.
      st.kind = PyStmtKind::Pass;
      return;
    }
    static const char* const kHeads[] = {"elif", "else", "except", "finally"};
    // These words belong to a block's reader; arriving here means there is no block for them to
    // continue.
    for (const char* h : kHeads)
      if (w == h) Fail("语法错误"_gbk + "(" + w + ")");
    if (w == "pass") {
      p.Name();
      p.ExpectEnd();
      st.kind = PyStmtKind::Pass;
      return;
    }
    if (w == "break" || w == "continue") {
      p.Name();
      p.ExpectEnd();
      st.kind = w == "break" ? PyStmtKind::Break : PyStmtKind::Continue;
      return;
    }
    // Matches exit and exit(...), whose arguments are not read; a line such as exit = 1 goes on to
    // the assignment below.
    if (w == "exit" && (p.IsOp("(", 1) || p.Peek(1).type == Tok::End) && !p.IsOp("=", 1)) {
      st.kind = PyStmtKind::Exit;
      return;
    }
    if (w == "return") {
      p.Name();
      st.kind = PyStmtKind::Return;
      // value stays null for a bare return, while "return a, b" gives a tuple.
      if (!p.AtEnd()) st.value = p.ExprList();
      p.ExpectEnd();
      return;
    }
    if (w == "global" || w == "nonlocal") {
      p.Name();
      st.kind = PyStmtKind::Global;
      do st.names.push_back(p.Name());
      while (p.Accept(","));
      p.ExpectEnd();
      return;
    }
    if (w == "del") {
      p.Name();
      st.kind = PyStmtKind::Del;
      // Each item is a target of its own, not one tuple.
      do st.targets.push_back(p.Test());
      while (p.Accept(","));
      p.ExpectEnd();
      return;
    }
    if (w == "raise") {
      p.Name();
      st.kind = PyStmtKind::Raise;
      if (!p.AtEnd()) st.value = p.Test();
      // The cause after from is checked for syntax and dropped.
      if (p.AcceptWord("from")) p.Test();
      p.ExpectEnd();
      return;
    }
    if (w == "assert") {
      p.Name();
      st.kind = PyStmtKind::Assert;
      st.value = p.Test();
      // The message of an assert is kept in targets[0]; without one, targets is empty.
      if (p.Accept(",")) st.targets.push_back(p.Test());
      p.ExpectEnd();
      return;
    }
    if (w == "import") {
      p.Name();
      st.kind = PyStmtKind::Import;
      st.name = DottedName(p);
      // The first module has its own fields and further ones go into names, an alias after an =:
      // "import a.b as c, d as e" gives the name a.b, the alias c and the entry "d=e". No dotted
      // name contains an =, so the entry can be split again.
      st.alias = p.AcceptWord("as") ? p.Name() : st.name;
      while (p.Accept(",")) {  // further modules of the same line
        st.names.push_back(DottedName(p));
        if (p.AcceptWord("as")) st.names.back() += "=" + p.Name();
      }
      p.ExpectEnd();
      return;
    }
    if (w == "from") {
      p.Name();
      st.kind = PyStmtKind::FromImport;
      st.name = DottedName(p);
      if (!p.AcceptWord("import")) Fail("缺少import"_gbk);
      // The bracket also permits a trailing comma: the loop ends when a closing bracket follows
      // the comma.
      const bool paren = p.Accept("(");
      if (p.Accept("*")) {
        st.names.push_back("*");
      } else {
        do {
          AnsiString n = p.Name();
          if (p.AcceptWord("as")) n += "=" + p.Name();
          st.names.push_back(n);
        } while (p.Accept(",") && !p.IsOp(")"));
      }
      if (paren) p.Expect(")");
      p.ExpectEnd();
      return;
    }
    if (w == "with") {
      // with X as name: binds name to X; the body runs as the following lines.
      p.Name();
      // "with open(p) as f:" is stored as f = open(p). The block preparation opens no block for
      // with, so there is no marker to wait for.
      PyExprP value = p.Test();
      st.kind = PyStmtKind::Expr;
      if (p.AcceptWord("as")) {
        st.kind = PyStmtKind::Assign;
        auto target = Make(PyExprKind::Name);
        target->name = p.Name();
        st.targets.push_back(std::move(target));
      }
      st.value = std::move(value);
      p.Expect(":");
      p.ExpectEnd();
      return;
    }
    // Refused by name, since Atom() would give just a general syntax error for this word.
    if (w == "class") Fail("不支持class语句"_gbk);
    PyExprP first = p.ExprList();
    static const std::pair<const char*, PyOp> kAug[] = {
        {"+=", PyOp::Add},      {"-=", PyOp::Sub},     {"*=", PyOp::Mul},    {"/=", PyOp::Div},
        {"//=", PyOp::FloorDiv}, {"%=", PyOp::Mod},    {"**=", PyOp::Pow},   {"&=", PyOp::BitAnd},
        {"|=", PyOp::BitOr},    {"^=", PyOp::BitXor},  {">>=", PyOp::RShift}, {"<<=", PyOp::LShift}};
    for (const auto& [text, op] : kAug)
      if (p.IsOp(text)) {
        p.Accept(text);
        // Unlike a plain assignment, this takes a single place to store to: "a, b += 1" is
        // refused.
        if (first->kind != PyExprKind::Name && first->kind != PyExprKind::Attr &&
            first->kind != PyExprKind::Subscript)
          Fail("赋值语句错误"_gbk);
        st.kind = PyStmtKind::AugAssign;
        st.op = op;
        st.targets.push_back(std::move(first));
        st.value = p.ExprList();
        p.ExpectEnd();
        return;
      }
    if (p.IsOp(":") && first->kind == PyExprKind::Name) {  // an annotated name
      p.Accept(":");
      p.Test();
      // "x: int" alone does nothing and becomes Pass. With a value the = comes next, and first
      // still holds the name for the assignment below.
      if (p.AtEnd()) {
        st.kind = PyStmtKind::Pass;
        return;
      }
    }
    if (p.IsOp("=")) {
      st.kind = PyStmtKind::Assign;
      st.targets.push_back(std::move(first));
      while (p.Accept("=")) {
        PyExprP next = p.ExprList();
        st.targets.push_back(std::move(next));
      }
      // In "a = b = 3" the loop has gathered a, b and 3; the last one is the value. Its emptied
      // slot has to be removed before the check below, which dereferences each target.
      st.value = std::move(st.targets.back());
      st.targets.pop_back();
      for (const PyExprP& t : st.targets)
        if (!IsTarget(*t)) Fail("赋值语句错误"_gbk);
      p.ExpectEnd();
      return;
    }
    // Refuses leftovers, so a line like "a b" is an error and not the expression a.
    p.ExpectEnd();
    st.kind = PyStmtKind::Expr;
    st.value = std::move(first);
  }
  static AnsiString DottedName(Parser& p) {
    AnsiString n = p.Name();
    while (p.Accept(".")) n += "." + p.Name();
    return n;
  }

  // Filled by the constructor and not changed afterwards, so references to a line stay valid while
  // nested blocks are read and pos_ moves on.
  std::vector<Line> lines_;
  size_t pos_ = 0;
  std::vector<PySyntaxError>& errors_;
};

}  // namespace

// Gives back a tree even when lines were wrong; errors are appended to the caller's vector, which
// is not cleared first and has to be looked at before the tree is used.
PySuite ParsePyProgram(const TStringList& program, const std::vector<int>& lineIndents,
                       std::vector<PySyntaxError>& errors) {
  ProgramReader reader(program, lineIndents, errors);
  return reader.Module();
}

// Null means failure, with the reason in error; on success error is left untouched. The text has
// to be one whole expression, though a bare tuple such as "a, b" is accepted.
PyExprP ParsePyExpression(const AnsiString& text, AnsiString& error) {
  try {
    Parser p(text);
    PyExprP e = p.ExprList();
    p.ExpectEnd();
    return e;
  } catch (const SyntaxFail& f) {
    error = f.text;
    return nullptr;
  }
}

}  // namespace hlxk
