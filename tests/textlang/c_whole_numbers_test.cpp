// Whole-number expressions give the same in their compiled form as
// evaluated as text: random expressions over int, double, char and array
// operands, in assignments, element writes, conditions and loops, each run
// both ways and compared with the values and messages it leaves.
#include <gtest/gtest.h>

#include <random>

#include "textlang/c_run_fixture.h"

namespace hlxk {
namespace {

using testing_support::CRun;

// An expression of the given depth; its leaves include reals, texts,
// missing elements, built-in constants and zeros to divide by.
// With calls, the leaves are numbers and calls of functions that give
// whole numbers, reals, nothing, or change a variable read elsewhere.
std::string RandomExpression(std::mt19937& g, int depth, bool calls = false) {
  static const char* const kLeaves[] = {"a", "b", "c", "0", "1", "2", "7", "-3", "z[1]",
                                        "z[a % 3]", "z[b]", "d", "true", "KEY_UP", "e",
                                        "q[1]", "s", "2147483647", "m[1][e - 2]"};
  static const char* const kCalls[] = {"twice", "half", "bump", "nothing", "abs"};
  if (calls && (depth <= 0 || std::uniform_int_distribution<int>(0, 99)(g) < 40)) {
    const int k = std::uniform_int_distribution<int>(0, 9)(g);
    if (k < 3) return std::to_string(k * 3 - 2);
    return std::string(kCalls[k % std::size(kCalls)]) + "(" + RandomExpression(g, 1) + ")";
  }
  static const char* const kOperators[] = {"+", "-", "*", "/", "%", "<", "<=", ">",
                                           ">=", "==", "!=", "&&", "||", "+", "-", "*"};
  std::uniform_int_distribution<int> percent(0, 99);
  auto pick = [&](const auto& list) { return std::string(list[percent(g) % std::size(list)]); };
  const int k = percent(g);
  if (depth <= 0 || k < 25) return pick(kLeaves);
  if (k < 35) return "(" + RandomExpression(g, depth - 1, calls) + ")";
  if (k < 40) return "-" + RandomExpression(g, depth - 1, calls);
  if (k < 44) return "!" + RandomExpression(g, depth - 1, calls);
  if (k < 47)
    return "! " + RandomExpression(g, depth - 1, calls) + " " + pick(kOperators) + " " +
           RandomExpression(g, depth - 1, calls);
  const std::string blank = percent(g) % 2 ? " " : "";
  return RandomExpression(g, depth - 1, calls) + blank + pick(kOperators) + blank +
         RandomExpression(g, depth - 1, calls);
}

struct Outcome {
  AnsiString r, z, a, b, c, messages;
  bool operator==(const Outcome&) const = default;
};

Outcome RunBothWays(const std::string& program, bool compiled) {
  CRun run;
  run.c.WholeNumbersCompiled = compiled;
  run.Run(program);
  return {run.Global("r"), run.Global("z"), run.Global("a"), run.Global("b"), run.Global("c"),
          run.Messages()};
}

TEST(CWholeNumbers, CompiledFormsGiveWhatTheTextGives) {
  std::mt19937 g(20270102);
  int differences = 0;
  for (int n = 0; n < 400 && differences < 5; ++n) {
    const bool calls = n % 2 == 1;
    const std::string e = RandomExpression(g, 4, calls), f = RandomExpression(g, 3, calls);
    const std::string program =
        "int a = 5, b = -2, c = 46000; double d = 2.5; char s = \"x\"; int r;\n"
        "int z[3] = {4, 0, 9}; double q[2] = {1.5, 2}; int m[2][2];\n"
        "int twice(int x) { return x * 2; }\ndouble half(int x) { return x / 2.0; }\n"
        "int bump(int x) { a = a + x; return a; }\nvoid nothing(int x) { b = x; }\n"
        "int main() {\nint e = 3;\nm[1][1] = 6;\nr = " + e + ";\n"
        "if (" + f + ") { e = 1; } else if (" + e + ") { e = 2; }\n"
        "z[e % 3] = " + f + ";\nr = r * 10 + e;\n"
        "for (int i = 0; i < 3 && " + f + "; i++) { a++; b--; }\n"
        "a += " + f + ";\nz[1] -= " + e + ";\nz[b % 3] *= a;\nb %= " + f + ";\nc /= " + e + ";\n}\n";
    const Outcome compiled = RunBothWays(program, true), text = RunBothWays(program, false);
    if (!(compiled == text)) {
      ++differences;
      ADD_FAILURE() << program << "\ncompiled: r=" << compiled.r << " z=" << compiled.z
                    << " a=" << compiled.a << " b=" << compiled.b << " c=" << compiled.c << "\n"
                    << compiled.messages << "\ntext: r=" << text.r << " z=" << text.z
                    << " a=" << text.a << " b=" << text.b << " c=" << text.c << "\n" << text.messages;
    }
  }
}

// A random expression over the function's ints and numbers (some beyond
// what whole numbers hold once multiplied, some zero to divide by), with
// calls where `calls` allows them.
std::string FunctionExpression(std::mt19937& g, int depth, const std::vector<const char*>& leaves,
                               bool calls) {
  static const char* const kOperators[] = {"+", "-", "*", "/", "%", "<", "<=", ">", ">=", "==",
                                           "!=", "&&", "||", "+", "-", "*"};
  std::uniform_int_distribution<int> percent(0, 99);
  const int k = percent(g);
  if (calls && k < 20) {
    static const char* const kCalls[] = {"f(n - 1, ", "half(", "twice(", "f(n - 2, ", "abs("};
    return std::string(kCalls[percent(g) % std::size(kCalls)]) + FunctionExpression(g, 1, leaves, false) + ")";
  }
  if (depth <= 0 || k < 35) return leaves[static_cast<size_t>(percent(g)) % leaves.size()];
  if (k < 42) return "(" + FunctionExpression(g, depth - 1, leaves, calls) + ")";
  if (k < 46) return "-" + FunctionExpression(g, depth - 1, leaves, calls);
  if (k < 49) return "!" + FunctionExpression(g, depth - 1, leaves, calls);
  return FunctionExpression(g, depth - 1, leaves, calls) + " " + kOperators[percent(g) % std::size(kOperators)] +
         " " + FunctionExpression(g, depth - 1, leaves, calls);
}

// Functions over ints run in number slots: recursive calls and loops whose
// values leave the whole numbers, divide by zero or come back as reals give, with
// the compiled forms, the values, messages and statement count the text
// evaluation gives.
TEST(CWholeNumbers, FunctionsOfIntsGiveWhatTheTextGives) {
  std::mt19937 g(20270103);
  const std::vector<const char*> head = {"n", "k", "0", "1", "2", "7", "-3", "2147483647", "46341"};
  const std::vector<const char*> all = {"n", "k", "t", "u", "w", "0", "1", "2", "7", "-3", "46341"};
  int differences = 0;
  auto compare = [&](const std::string& program) {
    std::pair<Outcome, long long> outcomes[2];
    for (const bool compiled : {true, false}) {
      CRun run;
      run.c.WholeNumbersCompiled = compiled;
      run.Run(program);
      outcomes[compiled ? 0 : 1] = {Outcome{run.Global("r"), {}, {}, {}, {}, run.Messages()},
                                    run.c.LoopGuard.Statements()};
    }
    if (!(outcomes[0] == outcomes[1])) {
      ++differences;
      ADD_FAILURE() << program << "\ncompiled: r=" << outcomes[0].first.r << " statements "
                    << outcomes[0].second << "\n" << outcomes[0].first.messages << "\ntext: r="
                    << outcomes[1].first.r << " statements " << outcomes[1].second << "\n"
                    << outcomes[1].first.messages;
    }
  };
  // The depth limit, more arguments than a call hands over as numbers, a
  // function that reads a global.
  compare("int r = 0;\nint d(int n) {\nif (n < 0) return 0;\nreturn d(n + 1) + 1;\n}\nint main() {\nr = d(0);\n}\n");
  compare("int r = 0;\nint s(int a, int b, int c, int d, int e) { if (a <= 0) return e; return s(a - 1, b, c, d, e + b + c + d); }\n"
          "int main() {\nr = s(4, 1, 2, 3, 0);\n}\n");
  compare("int r = 0, g = 5;\nint f(int n) { if (n <= 0) return g; return f(n - 1) * 2; }\nint main() {\nr = f(3);\n}\n");
  for (int n = 0; n < 400 && differences < 5; ++n) {
    auto e = [&](const std::vector<const char*>& leaves, bool calls) {
      return FunctionExpression(g, 3, leaves, calls);
    };
    const std::string program =
        "int r = 0;\ndouble half(int x) { return x / 2.0; }\nint twice(int x) { return x * 2; }\n"
        "int f(int n, int k) {\nint t = " + e(head, false) + ", u, w = 0;\n"
        "if (n < 0) return k;\n"
        "while (w < n + 2) {\nw++;\nif (" + e(all, false) + ") continue;\nt = t + " + e(all, false) + ";\n"
        "if (" + e(all, false) + ") break;\n}\n"
        "if (" + e(all, false) + ") return " + e(all, true) + ";\n"
        "else if (" + e(all, false) + ") { u = " + e(all, false) + "; t += u; }\n"
        "else { t = " + e(all, false) + "; u++; }\n"
        "if (n <= 0) return t;\n"
        "return f(n - 1, t % 7) + " + e(all, true) + ";\n}\n"
        "int main() {\nr = f(" + std::to_string(n % 7) + ", 2);\n}\n";
    compare(program);
  }
}

}  // namespace
}  // namespace hlxk
