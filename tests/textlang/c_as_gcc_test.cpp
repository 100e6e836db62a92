// Textbook C programs in the C-like language: what each prints is what the
// same program compiled with gcc prints (written beside it as the expected
// text), construct by construct.
#include <gtest/gtest.h>

#include "textlang/c_run_fixture.h"

namespace hlxk {
namespace {

using testing_support::CRun;

// Runs small C programs through the C-like interpreter and compares what they print with the text
// noted beside them. Each row of the table becomes one test, which runs its program twice, with
// whole-number compilation on and off, joins the printed pieces and also demands an empty message
// list. A second test covers the other side: programs with refused constructs must report one
// exact message with its line and leave a global at its starting value. No compiler is called
// here, so a new row needs its expected text taken from gcc beforehand.
struct GccCase {
  // Shown with every failure, because the generated test name holds only the row's position in the
  // table.
  const char* construct;
  // A whole program with its own main, handed over as source text. C++ resolves the escapes first,
  // so '\\0' in the literal reaches the interpreter as '\0', while a single \n in the literal is a
  // real line end of the program.
  const char* program;
  // Compared in full, blanks and line ends included: the three blanks that %5d puts before 42
  // count as much as the digits.
  const char* gccPrints;  // the output of the program compiled with gcc
};

// The printed texts one after another, as a terminal shows them.
AnsiString PrintedText(const CRun& run) {
  // Nothing is put between the pieces, so a line end appears only where the program printed one:
  // puts("hello"), puts("x") and putchar('!') give hello, a line end, x, a line end and the
  // exclamation mark.
  AnsiString out;
  // The pieces are held in GBK and turned into UTF-8 before joining, so that they can be compared
  // with the literals in this source.
  for (const AnsiString& l : run.runtime.PrintLines) out += platform::GbkToUtf8(l);
  return out;
}

class CAsGcc : public ::testing::TestWithParam<GccCase> {};

// In the compiled whole-number path and in the text evaluation alike.
TEST_P(CAsGcc, PrintsWhatGccPrints) {
  const GccCase& c = GetParam();
  // Both settings must give the same text for every row. With the switch on, whole-number code can
  // take the compiled path; with it off, the text evaluation does the work. In the row of bit
  // operators, 1 + 2 << 1 has to be (1 + 2) << 1 = 6 both times, as a shift binds less tightly
  // than +.
  for (const bool compiled : {true, false}) {
    // A new interpreter for each pass, so that globals, printed pieces and messages of the
    // compiled pass cannot reach the text pass.
    CRun run;
    // Has to be set before Run, as the whole program, main included, executes inside that call.
    run.c.WholeNumbersCompiled = compiled;
    // Tells which of the two passes went wrong, since both share one row and one test name.
    const char* path = compiled ? " (compiled)" : " (text)";
    // A failed run leaves the test at once, so the text pass is not tried after a failed compiled
    // pass. The two comparisons below only record a failure, so both can be reported together and
    // the loop goes on.
    ASSERT_TRUE(run.Run(c.program)) << c.construct << path << "\n" << run.Messages();
    // Example: where a block variable shadows a global, main prints "3 " from the inner y and then
    // "1 13". The global y is 1 again after the block, and f(3) adds 6 + 4 + 2 and, from f(0), the
    // global 1. Joined, the pieces read "3 1 13".
    EXPECT_EQ(PrintedText(run), c.gccPrints) << c.construct << path << "\n" << run.Messages();
    // Right output is not enough: a message reported along the way fails the row too.
    EXPECT_EQ(run.Messages(), "") << c.construct << path;
  }
}

// Test names number the rows by position, so a row inserted in the middle renumbers those after
// it. Line ends inside the programs matter: the one after "// four" ends that comment, and each
// #define needs its own line. In several rows a wrong reading would give another number. TWO_N
// stands for N * 2, so TWO_N + 1 is 5 * 2 + 1 = 11. In x & 1 == 0 the comparison comes first,
// giving 6 & 0 = 0, while (x & 1) == 0 gives 1.
INSTANTIATE_TEST_SUITE_P(
    Table, CAsGcc,
    ::testing::Values(
        GccCase{"abs takes an int, fabs the real",
                "int main() { printf(\"%d %g %d\", abs(-2.5), fabs(-2.5), abs(-7)); }",
                "2 2.5 7"},
        GccCase{"! inside a run of operands",
                "int main() { int b = 0, e = 3, x = 7, y = 0; int a[3] = {0, 5, 0};\n"
                "printf(\"%d %d %d %d %d %d %d %d\", 1 + !b, e * !e, x - !y * 2, 4 - !!e, 10 + !a[1] + !a[2], !b + !e * 3, 2 * !(e - 3) + 1, x > 1 + !y);\n"
                "int r = 1 + !b; if (e * !e == 0 && x - !y * 2 == 5) r += 10; printf(\" %d\", r); }",
                "2 0 5 3 11 1 3 1 12"},
        GccCase{"round halves away from zero",
                "int main() { printf(\"%g %g %g\", round(2.5), round(-2.5), round(3.4)); }",
                "3 -3 3"},
        GccCase{"nested subscripts",
                "int main() { int a[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 3}; int data[5] = {1, 2, 1, 3, 1}; int cnt[4] = {0}; int i;\n"
            "for (i = 0; i < 5; i++) cnt[data[i]]++;\n"
            "printf(\"%d %d%d%d\", a[a[9]], cnt[1], cnt[2], cnt[3]); }",
                "3 311"},
        GccCase{"return with parentheses",
                "double avg(int a, int b, int c) { return (a + b + c) / 3.0; }\n"
            "int add(int a, int b) { return (a + b); }\n"
            "int main() { printf(\"%.2f %d\", avg(1, 2, 4), add(2, 3) * 2); }",
                "2.33 10"},
        GccCase{"prototypes before main",
                "int is_even(int n);\n"
            "int is_odd(int n);\n"
            "int main() { printf(\"%d%d\", is_odd(7), is_even(7)); }\n"
            "int is_even(int n) { if (n == 0) return 1; return is_odd(n - 1); }\n"
            "int is_odd(int n) { if (n == 0) return 0; return is_even(n - 1); }",
                "10"},
        GccCase{"int parameters cut their argument",
                "int twice(int x) { return x * 2; }\n"
            "double half(double x) { return x / 2; }\n"
            "int main() { printf(\"%d %g\", twice(2.7), half(3)); }",
                "4 1.5"},
        GccCase{"numbers never given a value are 0",
                "int g;\n"
            "int main() { int a[5] = {1, 2}; printf(\"%d %d %d\", a[4], g, a[1]); }",
                "0 0 2"},
        GccCase{"sizeof of an array and of an element",
                "int main() { int a[7] = {1, 2, 3}; double d[4]; int m[3][5];\n"
            "printf(\"%d %d %d\", (int)(sizeof(a) / sizeof(a[0])), (int)(sizeof(d) / sizeof(d[0])), (int)(sizeof(m) / sizeof(m[0]))); }",
                "7 4 3"},
        GccCase{"printf conversions",
                "int main() { printf(\"%x %X %.2lf %6.1lf|%5d|%-5d|%05d|%c|%s|%o|%%\", 10, 255, 3.14159, 2.25, 42, 42, 42, 'A', \"hi\", 8); }",
                "a FF 3.14    2.2|   42|42   |00042|A|hi|10|%"},
        GccCase{"prefix increments",
                "int main() { int i = 5; ++i; ++i; --i; int r = ++i * 10; int s = i-- + 1; printf(\"%d %d %d\", i, r, s); }",
                "6 70 8"},
        GccCase{"increments inside subscripts",
                "int main() { int a[3]; int i = 0; a[i++] = 5; a[i++] = 7; int b = a[--i]; printf(\"%d %d %d %d\", i, a[0], a[1], b); }",
                "1 5 7 7"},
        GccCase{"characters of a text",
                "int main() { char s[] = \"abc\"; int n = 0; int i;\n"
            "for (i = 0; s[i] != '\\0'; i++) n++;\n"
            "s[0] = 'X';\n"
            "printf(\"%d %d %c %s\", s[1], n, s[2], s); }",
                "98 3 c Xbc"},
        GccCase{"arrays passed to a function",
                "void fill(int a[], int n) { int i; for (i = 0; i < n; i++) a[i] = i * i; }\n"
            "void twice(int v[], int n) { fill(v, n); v[0] = 42; }\n"
            "int main() { int b[4]; fill(b, 4); int c[3]; twice(c, 3); printf(\"%d %d %d\", b[3], c[0], c[2]); }",
                "9 42 4"},
        GccCase{"do while written with a blank",
                "int main() { int x = 0; do { x++; } while (x < 5); int y = 9; do { y++; } while (y < 5); printf(\"%d %d\", x, y); }",
                "5 10"},
        GccCase{"texts holding comment marks and braces",
                "int main() { printf(\"http://a.b/*c*/ {x} ;\"); }",
                "http://a.b/*c*/ {x} ;"},
        GccCase{"a comment inside a statement",
                "int main() { int r = 1 + /* two */ 2; int s = 4 // four\n"
            " + 1; printf(\"%d %d\", r, s); }",
                "3 5"},
        GccCase{"character constants",
                "int main() { char c = 'A'; int star = '*'; int z = '\\0'; int nl = '\\n';\n"
            "if (c == 'A') printf(\"%c%c%d %d %d %d\", c, c + 2, c + 1, star, z, nl); }",
                "AC66 42 0 10"},
        GccCase{"long long and long int",
                "long long fact(int n) { long long f = 1; int i; for (i = 1; i <= n; i++) f *= i; return f; }\n"
            "int main() { long int x = 100000; unsigned long long u = 5; long long big = fact(15);\n"
            "printf(\"%lld %ld %llu\", big, x * 3, u * u); }",
                "1307674368000 300000 25"},
        GccCase{"#define names",
                "#define PI 3.1416\n"
            "#define N 5\n"
            "#define TWO_N N * 2\n"
            "int main() { int a[N]; int i; for (i = 0; i < N; i++) a[i] = i; printf(\"%.4f %d %d\", PI, a[N - 1], TWO_N + 1); }",
                "3.1416 4 11"},
        GccCase{"puts",
                "int main() { puts(\"hello\"); puts(\"x\"); putchar('!'); }",
                "hello\n"
            "x\n"
            "!"},
        GccCase{"nested for loops without braces",
                "int main() { int r = 0, s = 0, i, j;\n"
            "for (i = 0; i < 3; i++)\n"
            "  for (j = 0; j < 4; j++)\n"
            "    r++;\n"
            "for (i = 0; i < 3; i++)\n"
            "  if (i != 1)\n"
            "    for (j = 0; j < 2; j++) s += 10;\n"
            "  else\n"
            "    s += 1;\n"
            "printf(\"%d %d\", r, s); }",
                "12 41"},
        GccCase{"while (t--)",
                "int main() { int t = 3, r = 0; while (t--) r++; printf(\"%d %d\", r, t); }",
                "3 -1"},
        GccCase{"increments inside conditions",
                "int main() { int x = 0, r = 0; while (x++ < 5) r++; int y = 3; if (--y == 2) r += 100; printf(\"%d %d %d\", r, x, y); }",
                "105 6 2"},
        GccCase{"bit operators",
                "int main() { int x = 6;\n"
            "int a = (5 & 3) * 1000 + (5 | 3) * 100 + (5 ^ 3) * 10 + (1 << 3) + (16 >> 2);\n"
            "int b = 1 + 2 << 1;\n"
            "int c = x & 1 == 0;\n"
            "int even = (x & 1) == 0;\n"
            "x <<= 2; x |= 1; x ^= 3; x &= 30; x >>= 1;\n"
            "printf(\"%d %d %d %d %d\", a, b, c, even, x); }",
                "1772 6 0 1 13"},
        GccCase{"the complement ~",
                "int neg(int v) { return -v; }\n"
                "int main() { int x = 13, y = -3; int a = ~x, b = ~y + 1, c = ~~x, d = ~neg(4), e = ~(x - 3), f = 2 * ~x, g = ~-3;\n"
                "double h = 2.5; printf(\"%d %d %d %d %d %d %d %d %d %d\", a, b, c, d, e, f, g, ~0, x & ~1, ~x + (int)h); }",
                "-14 3 13 3 -11 -28 2 -1 12 -12"},
        GccCase{"a parameter list of void",
                "int counter = 0;\nvoid bump(void) { counter++; }\n"
                "int main(void) { int i; for (i = 0; i < 10; i++) { if (i % 3 == 0) continue; if (i == 8) break; bump(); } printf(\"%d\", counter); }",
                "5"},
        GccCase{"a cast right after return",
                "float avg(int s, int n) { return (float)s / n; }\n"
                "double quarter(int s) { return (double)(s) / 4; }\n"
                "int main() { printf(\"%.2f %.2f\", avg(11, 2), quarter(9)); }",
                "5.50 2.25"},
        GccCase{"character functions of ctype.h",
                "int main() { char s[] = \"Hi 5!\"; int i, d = 0, a = 0, l = 0, u = 0, w = 0, p = 0;\n"
                "for (i = 0; s[i]; i++) { printf(\"%c\", toupper(s[i])); if (isdigit(s[i])) d++; if (isalpha(s[i])) a++;\n"
                "if (islower(s[i])) l++; if (isupper(s[i])) u++; if (isspace(s[i])) w++; if (ispunct(s[i])) p++; }\n"
                "printf(\" %c %d%d%d%d%d%d %d\", tolower('Q'), d, a, l, u, w, p, isalnum('_') != 0); }",
                "HI 5! q 121111 0"},
        GccCase{"loops whose calls change globals, arrays and frames meanwhile",
                "int g = 5;\nint a[6];\n"
                "int bump(int k) { g = g + k; a[k] = a[k] + 1; return g; }\n"
                "void fill(int v[], int n) { int i; for (i = 0; i < n; i++) v[i] = v[i] + i; }\n"
                "int depth(int n) { int t[3]; t[0] = n; if (n == 0) return 0; return t[0] + depth(n - 1); }\n"
                "int main() { int i, r = 0, s = 0;\n"
                "for (i = 0; i < 6; i++) { r = r + g; if (i == 2) bump(3); a[i] = a[i] + i * 10; s = s + a[i];\n"
                "if (i == 3) fill(a, 6); if (i == 4) printf(\"%d \", (int)(sizeof(a) / sizeof(a[0]))); }\n"
                "for (i = 0; i < 6; i++) s = s * 3 + a[i] + depth(i);\n"
                "printf(\"%d %d %d %d\", r, s, g, a[3]); }",
                "6 39 118879 8 34"},
        GccCase{"conditional operator",
                "int main() { int a = 3, b = 8; int m = a > b ? a : b; int n = (a < b ? a : b) * 10; printf(\"%d %d %s\", m, n, a == 3 ? \"yes\" : \"no\"); }",
                "8 30 yes"},
        GccCase{"for with an empty start and other steps",
                "int main() { int i = 0, r = 0, k;\n"
            "for (; i < 4; i++) r++;\n"
            "for (k = 1; k < 100; k *= 3) r += k;\n"
            "for (i = 0, k = 10; i < k; i++, k--) r++;\n"
            "printf(\"%d\", r); }",
                "130"},
        GccCase{"strcpy and strcat write into their first variable",
                "int main(void) { char a[20] = \"ab\"; char b[20]; strcat(a, \"cd\"); strcpy(b, a);\n"
                "strcat(b, \"!\"); printf(\"%s %d %s\", a, (int)strlen(a), b); return 0; }",
                "abcd 4 abcd!"},
        GccCase{"counting letters by their codes",
                "int main() { int count[26] = {0}; char s[] = \"banana\";\n"
                "for (int i = 0; s[i]; i++) count[s[i] - 'a']++;\n"
                "printf(\"%d %d %d\", count[0], count[1], count[13]); }",
                "3 1 2"},
        GccCase{"a declaration inside a block is the block's",
                "int main() { int i = 5, s = 0; { int i = 10; s = s + i; i++; } s = s * 100 + i;\n"
                "for (int k = 0; k < 3; k++) { int i = k * 2; s = s + i; if (k == 1) { int s = 99; i = s; } }\n"
                "int t = 0; while (t < 4) { int d = t * 3; t++; if (d > 3) { int t = 100; d = d + t; } s = s + d; }\n"
                "printf(\"%d %d %d\", s, i, t); }",
                "1229 5 4"},
        GccCase{"block variables left by break, in switch cases and arrays",
                "int main() { int total = 0; int i; for (i = 0; i < 4; i++) { int x = i; int a[2] = {x, x * 10}; total = total + a[1];\n"
                "switch (i) { case 1: { int x = 50; total += x; break; } default: total += x; } }\n"
                "printf(\"%d %d\", total, i); }",
                "115 4"},
        GccCase{"a block variable shadows a global until the block ends",
                "int y = 1;\nint f(int n) { if (n > 0) { int y = n * 2; return y + f(n - 1); } return y; }\n"
                "int main() { { int y = 3; printf(\"%d \", y); } printf(\"%d %d\", y, f(3)); }",
                "3 1 13"},
        GccCase{"a block's array shadows an outer one's size until the block ends",
                "int main() { int a[10]; int n1 = sizeof(a) / sizeof(a[0]); { int a[3]; printf(\"%d \", (int)(sizeof(a) / sizeof(a[0]))); }\n"
                "printf(\"%d %d\", n1, (int)(sizeof(a) / sizeof(a[0]))); }",
                "3 10 10"},
        GccCase{"functions of ints with while loops, break and continue",
                "int gcd(int a, int b) { int t; while (b != 0) { t = b; b = a % b; a = t; } return a; }\n"
                "int digits(int n) { int s = 0; while (n > 0) { s += n % 10; n /= 10; } return s; }\n"
                "int prime(int n) { int d = 2; if (n < 2) return 0; while (d * d <= n) { if (n % d == 0) return 0; d++; } return 1; }\n"
                "int firstOver(int n, int limit) { int k = 0; while (1) { k++; if (k % 3 == 0) continue; if (k * n > limit) break; } return k; }\n"
                "int main() { int c = 0, i; for (i = 1; i < 50; i++) c += prime(i); printf(\"%d %d %d %d %d\", gcd(84, 36), digits(98765), c, firstOver(7, 60), gcd(17, 5)); }",
                "12 35 15 10 1"},
        GccCase{"hexadecimal, octal and suffixed numbers",
                "int main() { int x = 0x1F, y = 010; long long b = 3000000000LL; unsigned u = 7u; double f = 1.5f;\n"
                "printf(\"%d %d %lld %u %.1f\", x, y, b * 3, u, f * 2); }",
                "31 8 9000000000 7 3.0"}));

// What the language does not have stops the run at once with a message
// that names the line; nothing after it runs with a wrong value.
TEST(CAsGcc, AConstructNotSupportedStopsWithItsLine) {
  struct Case {
    const char* program;
    const char* message;
  } cases[] = {
      {"#define SQ(x) x * x\nint r = 1;\nint main() { r = SQ(3); }\n", "[行:1]不支持带参数的#define\n"},
      {"int r = 1;\nint main() {\nint x = 10;\nint *p = &x;\nr = 2;\n}\n", "[行:4]不支持指针\n"},
      {"int r = 1;\nvoid swap(int *a, int *b) { }\nint main() {\nint x = 1, y = 2;\nswap(&x, &y);\nr = 2;\n}\n",
       "[行:5]不支持指针和取地址&\n"},
      {"int r = 1;\nint main() {\nint x = 1 & ;\nr = 2;\n}\n", "[行:3]不能识别的运算符&\n"},
      // Names standing for names many times over grow past any program.
      {"#define A 1234567890123456789012345678901234567890\n#define B A A A A A A A A\n"
       "#define C B B B B B B B B\n#define D C C C C C C C C\nint r = 1;\nint main() { r = D; }\n",
       "[行:4]#define的值太长\n"},
      // A call of a function the program does not have, as a value and as
      // a statement.
      {"int r = 1;\nint main() {\nr = nothing(2) + 3;\nr = 2;\n}\n", "[行:3]函数nothing不存在\n"},
      {"int r = 1;\nint main() {\nint i;\nfor (i = 0; i < 3; i++) {\nnothing(i);\nr = 2;\n}\n}\n",
       "[行:5]函数nothing不存在\n"},
  };
  // Unlike the table test, this one leaves the compilation switch at its default and runs each
  // program once.
  for (const Case& c : cases) {
    CRun run;
    run.Run(c.program);
    // An exact match also rules out repeats: the unknown call nothing(i) stands in a loop of three
    // passes, but its message may appear only once.
    EXPECT_EQ(run.Messages(), c.message) << c.program;
    // Had nothing(2) counted as 0, r would have become 3 and then 2; neither can be mistaken for
    // the starting 1.
    EXPECT_EQ(run.Global("r"), "1") << c.program;
  }
}

}  // namespace
}  // namespace hlxk
