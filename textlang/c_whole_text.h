// Whole numbers as the C-like interpreter's compiled forms read and write
// them: the range in which they agree with the text evaluation digit for
// digit, their texts, and the compiled forms themselves (made in
// c_whole_numbers.cpp, run there and in c_slot_calls.cpp).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/gbk.h"

namespace hlxk::c_whole {

// Values at or beyond it leave the compiled forms: below it the text
// evaluation's reals hold every result exactly and write it as its digits.
inline constexpr long long kLimit = 1LL << 31;

// The whole number a text is written as: digits with an optional minus,
// no leading zero and no blank, so that writing the number back gives the
// same text; false for any other text.
inline bool FromText(std::string_view t, long long& out) {
  const char* p = t.data();
  const char* const end = p + t.size();
  const bool minus = p != end && *p == '-';
  if (minus) ++p;
  const size_t count = static_cast<size_t>(end - p);
  if (count == 0 || count > 10 || (*p == '0' && (count > 1 || minus))) return false;
  long long v = 0;
  for (; p != end; ++p) {
    const unsigned digit = static_cast<unsigned char>(*p) - static_cast<unsigned>('0');
    if (digit > 9) return false;
    v = v * 10 + digit;
  }
  if (v >= kLimit) return false;
  out = minus ? -v : v;
  return true;
}

// The digits of the number written backwards from the end of the
// buffer; where they start.
inline char* WriteBackwards(long long v, char* end) {
  unsigned long long u = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  char* p = end;
  do {
    *--p = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  if (v < 0) *--p = '-';
  return p;
}

inline AnsiString Text(long long v) {
  char text[24];
  char* const end = text + sizeof text;
  const char* const start = WriteBackwards(v, end);
  return AnsiString(start, static_cast<size_t>(end - start));
}

}  // namespace hlxk::c_whole

namespace hlxk {

// An expression over whole numbers as a tree of nodes, with the calls it
// makes.
struct CWholeExpr {
  enum Op : unsigned char {
    kNumber, kName, kElement, kNegate, kNot, kComplement, kAdd, kSub, kMul, kDiv, kMod,
    kLess, kLessEqual, kGreater, kGreaterEqual, kEqual, kNotEqual, kAnd, kOr, kCall,
  };
  struct Node {
    Op op = kNumber;
    long long number = 0;  // a number's value, a call's place in `calls`
    int left = -1, right = -1;
    AnsiString name;
    std::vector<int> indices;  // of an element; a call's arguments
  };
  // A call, in the order the text evaluation makes them: its text's span,
  // and its arguments as that evaluation hands them on.
  struct Call {
    int node = -1;
    size_t start = 0, end = 0;
    AnsiString rawArgs;
  };
  std::vector<Node> nodes;
  std::vector<Call> calls;
  AnsiString text;
  int root = -1;  // -1: the text is no expression over whole numbers
};

// A statement that stores a whole number: the target (a name or an
// element) and the expression of its new value, both compiled.
struct CWholeAssign {
  std::shared_ptr<const CWholeExpr> target, value;
};

// The binary operator applied as the compiled forms compute it: false
// where they give up and the text evaluation is to answer (a division by
// zero, whose message that evaluation gives, or a result outside the
// whole numbers).
inline bool ApplyWholeOperator(CWholeExpr::Op op, long long l, long long r, long long& out) {
  using E = CWholeExpr;
  switch (op) {
    case E::kAdd: out = l + r; break;
    case E::kSub: out = l - r; break;
    case E::kMul: out = l * r; break;
    case E::kDiv:
    case E::kMod:
      if (r == 0) return false;
      out = op == E::kDiv ? l / r : l % r;
      break;
    case E::kLess: out = l < r; break;
    case E::kLessEqual: out = l <= r; break;
    case E::kGreater: out = l > r; break;
    case E::kGreaterEqual: out = l >= r; break;
    case E::kEqual: out = l == r; break;
    case E::kNotEqual: out = l != r; break;
    case E::kAnd: out = l != 0 && r != 0; break;
    case E::kOr: out = l != 0 || r != 0; break;
    default: return false;
  }
  return out > -c_whole::kLimit && out < c_whole::kLimit;
}

}  // namespace hlxk
