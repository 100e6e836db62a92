// Malformed programs end with messages, never with a crash or a hang.
#include <gtest/gtest.h>

#include "textlang/c_run_fixture.h"

namespace hlxk {
namespace {

using testing_support::CRun;

TEST(CMalformed, ProgramsEndWithoutCrashOrHang) {
  // Besides cut-off headers, stray braces and missing operands, some entries are well formed but
  // never end by themselves: main calls itself, for(;;) only continues, and i+=0 leaves i at 0 so
  // that i<10 stays true. A few, such as the while (1) left by break, are ordinary programs that
  // must still end.
  const char* programs[] = {
      "int main() { for(",
      "int main() { for(i=0; }",
      "int main() { for(int i=0;i<3;i++) }",
      "int main() { if (",
      "int main() { if (1) }",
      "int main() { while (1) }",
      "int main() { do { } }",
      "int main() { } }",
      "} int main() { {",
      "int main() { x = ((((1; }",
      "int main() { x = 1)); }",
      "int main() { int a[; a[ = 3; }",
      "int main() { int a; a = \"unclosed; }",
      "int main() { switch (1) { } }",
      "int main() { switch (q) { case 1: break; } }",
      "int main() { case 1: break; }",
      "int main() { else x = 1; }",
      "int main() { return }",
      "int main() { struct; struct x y; }",
      "struct { } ; int main() { }",
      "int main() { f(; }",
      "int f(int a, int b) { return f(a); } int main() { f(1, 2); }",
      "int main() { int x = -; x = * 2; x = 3 % ; x = / ; }",
      "int main() { printf(\"%\"); printf(\"%5\", 1); printf(\"%.\", 1); }",
      "int main() { int x; x = x[1][2][3]; x.y.z = 1; }",
      "int main() { main(); }",
      "int main() { for(;;) { continue; } }",
      "int main() { while (1) { break; } do { continue; } while(0); }",
      "#include <\nint main() { }",
      "int main() { int i; for(i=0;i<10;i+=0) { } }",
  };
  for (const char* p : programs) {
    CRun run;
    run.ui.answers = {platform::kIdYes, platform::kIdYes};  // the loop guard ends endless ones
    // The result is ignored because either outcome is acceptable here; what counts is that the
    // call returns and that the number of messages stays bounded, even when an error repeats in a
    // loop.
    run.Run(p);
    EXPECT_LE(run.messages.Count(), kCMaxMessages + 1) << p;
  }
}

}  // namespace
}  // namespace hlxk
