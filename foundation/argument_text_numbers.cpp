// Number texts: the value of a hexadecimal digit.
#include "foundation/argument_text.h"

namespace hlxk {

int HexDigitValue(char c) {
  if (c >= '1' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

}  // namespace hlxk
