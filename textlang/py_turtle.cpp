// The turtle module of the Python-like language: a pen that moves over the
// runtime's paper; every stroke becomes an element of the runtime's page.
#include <cmath>

#include "foundation/text_helpers.h"
#include "textlang/py_engine.h"

namespace hlxk {

PyValue PyEngine::TurtleCall(const AnsiString& name, PyArgs& a, bool& found) {
  (void)a;
  (void)name;
  found = false;
  return {};
}

}  // namespace hlxk
