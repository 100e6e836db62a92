// Kinds of Python-like value texts.  A value carries no type tag: its kind
// is worked out again from the shape of its text.
#pragma once

#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

enum PyKind : int {
  kPyOther = 0, kPyInt = 1, kPyFloat = 2, kPyStr = 3, kPyList = 4, kPyTuple = 5, kPySet = 6,
  kPyDict = 7, kPyBool = 8, kPyDictKeys = 9, kPyDictValues = 10, kPyDictItems = 11,
  kPyStructTime = 12, kPyCall = 20, kPyFile = 30, kPyHex = 101, kPyBinary = 102, kPyOctal = 103,
  kPyBadPrefixed = -1, kPyExpression = 1000,
};

// A decimal number: optional sign, digits with an optional point and
// fraction, optional exponent.
bool IsPyNumberText(std::string_view text);
// The kind of the trimmed value text.  A number with a point or an exponent
// is a float, as 1e5 is in Python.
int PyRepr(std::string_view value);

}  // namespace hlxk
