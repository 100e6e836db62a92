// Point texts "x,y;x,y;...".
#include <cmath>

#include "foundation/argument_text.h"
#include "foundation/text_helpers.h"

namespace hlxk {

AnsiString ScalePointText(std::string_view text, double factor) {
  AnsiString out;
  AnsiString number;
  for (const char c : text) {
    if (c == ',' || c == ';') {
      if (!number.empty()) {  // a separator without a number before it is dropped
        out += RealToText(TextToReal(number) * factor);
        out += c;
      }
      number.clear();
    } else {
      number += c;
    }
  }
  if (!number.empty()) out += RealToText(TextToReal(number) * factor);
  return out;
}

}  // namespace hlxk
