// Values, variables and expressions of the C-like language, with C's
// results where the teaching rules would differ from C.
#include <gtest/gtest.h>

#include "textlang/c_run_fixture.h"

namespace hlxk {
namespace {

using testing_support::CRun;

struct ValueCase {
  const char* declarations;  // globals
  const char* body;          // statements of main
  const char* global;        // the global looked at afterwards
  const char* expected;      // its stored value text
};

class CValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(CValues, StoresTheResultOfC) {
  const ValueCase& v = GetParam();
  CRun run;
  ASSERT_TRUE(run.Run(std::string(v.declarations) + "\nint main() {\n" + v.body + "\n}\n"));
  EXPECT_EQ(run.Global(v.global), v.expected) << v.body << "\n" << run.Messages();
  EXPECT_EQ(run.Messages(), "") << v.body;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CValues,
    ::testing::Values(
        ValueCase{"int a = 1, b = 2, c;", "c = a + b;", "c", "3"},
        ValueCase{"int c;", "c = 1   +   2 ;", "c", "3"},
        // A global int keeps its type as a local one does.
        ValueCase{"int x;", "x = 7/2;", "x", "3"},
        // Whole numbers divide as C divides them; a real operand gives a
        // real quotient.
        ValueCase{"double x;", "x = 7/2;", "x", "3"},
        ValueCase{"double x;", "x = 7.0/2;", "x", "3.5"},
        ValueCase{"double x; double h = 7;", "x = h/2;", "x", "3.5"},
        ValueCase{"double x;", "x = 1.0/3;", "x", "0.333333333"},
        ValueCase{"int x;", "x = -7/2;", "x", "-3"},
        ValueCase{"int x;", "x = 10 % 3;", "x", "1"},
        ValueCase{"int x;", "x = -7 % 3;", "x", "-1"},
        ValueCase{"int x;", "x = 2*(3+4);", "x", "14"},
        ValueCase{"int x;", "x = (3-5)*2;", "x", "-4"},
        // A sign right after an operator belongs to the number.
        ValueCase{"int x;", "x = 2*(3-5);", "x", "-4"},
        ValueCase{"int x;", "x = 6/-2;", "x", "-3"},
        ValueCase{"int x;", "x = 2+3*4-1;", "x", "13"},
        ValueCase{"int x = 3.7;", "", "x", "3"},
        ValueCase{"int x = -3.9;", "", "x", "-3"},
        ValueCase{"char s = \"hi\";", "", "s", "\"hi\""},
        ValueCase{"char s; int n = 5;", "s = \"n=\" + n;", "s", "\"n=5\""},
        ValueCase{"int a[3] = {1, 2, 3};", "", "a", "0=1\t1=2\t2=3\t"},
        ValueCase{"int a[3];", "a[2] = 5; a[2] = 6; a[] = 7;", "a", "2=6\t3=7\t"},
        ValueCase{"int m[2][3];", "m[1][2] = 4;", "m", "1-2=4\t"},
        ValueCase{"double a[2] = {1, 2};", "a[0] = 2.5;", "a", "0=2.5\t1=2\t"},
        // The real stored into an int element is cut there alone.
        ValueCase{"int a[3] = {1, 2, 3}; int y;", "a[0] = 2.5; y = a[1] + a[2];", "y", "5"},
        ValueCase{"int a[3] = {1, 2, 3};", "a[0] = 2.5;", "a", "0=2\t1=2\t2=3\t"},
        // The same for a local array.
        ValueCase{"int y;", "int b[3] = {1, 2, 3}; b[1] = 7.5; y = b[0] * 100 + b[1] * 10 + b[2];",
                  "y", "173"},
        ValueCase{"int k = KEY_UP, m = MOUSE_RIGHTDOWN;", "k = k + m;", "k", "44"},
        ValueCase{"double x;", "x = 3.5; x++;", "x", "4.5"},
        ValueCase{"int x;", "x = 3; x++; x++; x--;", "x", "4"},
        ValueCase{"double x = 3;", "x *= 2; x += 1; x -= 0.5; x /= 2;", "x", "3.25"},
        ValueCase{"int x = 17;", "x %= 5;", "x", "2"},
        ValueCase{"int b;", "b = (3 > 2) + (2 > 3);", "b", "1"},
        ValueCase{"int b; int x = 20;", "b = x > 0 && x < 10;", "b", "0"},
        ValueCase{"int b; int x = 5;", "b = x > 0 && x < 10;", "b", "1"},
        ValueCase{"int b; int x = 0;", "b = !x;", "b", "1"},
        ValueCase{"int b; int x = 2;", "b = !x;", "b", "0"},
        ValueCase{"char s; char t = \"b\";", "s = \"a\" + t + \"c\";", "s", "\"abc\""},
        ValueCase{"struct point { int x; int y; }; struct point p;", "p.x = 4; p.y = p.x + 1;",
                  "p", "x=4\ty=5\t"},
        ValueCase{"int r;", "r = sizeof(q) + 0; ", "r", "0"},
        // Subscripts are whole names: their index may hold operators.
        ValueCase{"int v[3] = {4, 5, 6}; int k = 0; int r;", "r = v[k + 1] * 2 + v[2-k];", "r",
                  "16"},
        ValueCase{"int v[3] = {4, 5, 6}; int k = 1;", "v[k - 1] = v[k + 1];", "v",
                  "0=6\t1=5\t2=6\t"},
        // A call after a relation keeps its own name.
        ValueCase{"int r;", "r = abs(-2) == 2 && abs(-3) == 3;", "r", "1"}));

// Element reads and writes mixed with the uses that read an array whole:
// the array's text afterwards keeps its elements in the order first given.
INSTANTIATE_TEST_SUITE_P(
    ElementsAndWholeArrays, CValues,
    ::testing::Values(
        ValueCase{"int m[2][2];", "m[1][0] = 3; m[0][1] = m[1][0] + 1; m[1][0] = 5;", "m",
                  "1-0=5\t0-1=4\t"},
        ValueCase{"int a[2] = {1, 2};", "a[0]++; a[1] += 5; a[0] *= 3; ++a[1];", "a", "0=6\t1=8\t"},
        // The counting uses (sizeof, a[] = x) between element writes.
        ValueCase{"int a[3]; int n;", "a[1] = 4; n = sizeof(a) / sizeof(a[0]); a[] = n; a[0] = a[2] + 1;",
                  "a", "1=4\t2=3\t0=4\t"},
        // A function writing into the caller's array, called between reads.
        ValueCase{"int a[3]; void put(int b[], int i) { b[i] = b[i] + i * 2; }",
                  "a[1] = 1; put(a, 1); put(a, 2); a[0] = a[1] + a[2];", "a", "1=3\t2=4\t0=7\t"},
        // A whole array given a new text (its value leaves out the last
        // TAB), then written element by element.
        ValueCase{"int a[2] = {1, 2}; int b[2] = {7, 8};", "a[0] = 5; a = b; a[1] = a[0] + 1;", "a",
                  "0=7\t1=8"},
        ValueCase{"int a[2] = {1, 2}; int b[2] = {7, 8};", "a = b; a[2] = a[0] + 1;", "a",
                  "0=7\t1=8\t2=8\t"},
        // A local array of each call of a recursion is its own.
        ValueCase{"int r; int f(int n) { int t[2]; t[0] = n; if (n > 0) f(n - 1); r = r * 10 + t[0]; "
                  "return 0; }",
                  "f(3);", "r", "123"},
        ValueCase{"int m[2][3]; int n;", "m[1][2] = 4; m[0][0] = 1; n = sizeof(m, 1) * 10 + sizeof(m, 0);",
                  "n", "32"},
        ValueCase{"int a[3] = {1, 2, 3}; int s;",
                  "for (int i = 0; i < sizeof(a) / sizeof(a[0]); i++) { s = s * 10 + a[i]; a[i] = i * 2; }",
                  "s", "123"},
        ValueCase{"int a[2];", "a[] = 5; a[] = a[0] + 1; a[1] = 7;", "a", "0=5\t1=7\t"},
        // A text's characters are not array elements.
        ValueCase{"char s[] = \"abc\"; int c;", "s[1] = 'x'; c = s[1] + s[5 - 3];", "c", "219"}));

// Whole-number arithmetic near its edges: beyond the range of 32-bit
// values, with a real or a text among the operands, with missing elements,
// signs and the relations' levels.
INSTANTIATE_TEST_SUITE_P(
    WholeNumbers, CValues,
    ::testing::Values(
        ValueCase{"int x;", "x = 2147483647 + 1;", "x", "2147483648"},
        ValueCase{"int x = 46341; int y;", "y = x * x;", "y", "2147488281"},
        ValueCase{"int x = 2147483647;", "x++;", "x", "2147483648"},
        ValueCase{"int x = -2147483647;", "x--; x--;", "x", "-2147483649"},
        ValueCase{"int x; double d = 2;", "x = 7 / d;", "x", "3"},
        ValueCase{"int x; double d = 2.5; int a[2] = {1, 2};", "a[1] = d * 3;", "a", "0=1\t1=7\t"},
        ValueCase{"int x; char c = 65;", "x = c + 1;", "x", "66"},
        ValueCase{"int a[3] = {1, 2, 3}; int x;", "x = a[5] + a[-1] + a[2];", "x", "3"},
        ValueCase{"int x; int y = 5;", "x = y / 2 * 2 + y % 2;", "x", "5"},
        // ! takes the operand right after it, as C's unary operators do.
        ValueCase{"int x; int a = 5;", "x = !a + 1;", "x", "1"},
        ValueCase{"int x; int a = 0;", "x = !a * 3 - 1;", "x", "2"},
        ValueCase{"int x; int a = 0, b = 2;", "x = !a + b > 2;", "x", "1"},
        ValueCase{"int x; int a = 4;", "if (!a + 1 == 1) x = 7; else x = 9;", "x", "7"},
        ValueCase{"double x; double d = 0;", "x = !d + 1.5;", "x", "2.5"},
        ValueCase{"int x; int z[2] = {0, 3};", "x = !z[0] * z[1] + 10;", "x", "13"},
        ValueCase{"int x; int twice(int v) { return v * 2; }", "x = !twice(0) * 10 + 1;", "x", "11"},
        ValueCase{"int x; int y = -7;", "x = y / 2 + y % 2 * 10;", "x", "-13"},
        ValueCase{"int x;", "x = -(-3) - -2 * -(1 + 1);", "x", "-1"},
        ValueCase{"int b;", "b = 1 < 2 == 1 && 3 >= 3 || 0;", "b", "1"},
        ValueCase{"int b; int x = 3;", "b = !x == 0;", "b", "1"},
        ValueCase{"int b; int x = 3;", "b = (!x) + 1;", "b", "1"},
        ValueCase{"int x; const int k = 3; int i = 5;", "x = i * k;", "x", "15"},
        ValueCase{"int x = 1; int r;", "int x = 2; r = x * 10 + KEY_TAB;", "r", "29"},
        ValueCase{"int x = 5; double y;", "y = x / 2;", "y", "2"},
        ValueCase{"int x = 5; double y;", "y = x / 2.0;", "y", "2.5"},
        ValueCase{"int a[2][2]; int r;", "a[1][0] = 4; a[0][1] = a[1][0] * 2; r = a[0][1] - a[1][1];",
                  "r", "8"},
        // Calls among whole numbers: made in order, a real or no result
        // taken as the text takes it.
        ValueCase{"int a = 1; int r; int bump(int x) { a = a + x; return a; }",
                  "r = bump(1) * 10 + bump(2);", "r", "24"},
        ValueCase{"int r; int twice(int x) { return x * 2; } double half(int x) { return x / 2.0; }",
                  "r = twice(2) + half(3);", "r", "5"},
        ValueCase{"int r = 5; void nothing(int x) { } double half(int x) { return x / 2.0; }",
                  "r = nothing(7) - half(0);", "r", "0"}));

TEST(CValues, DivisionByZeroStopsTheProgramWithAMessage) {
  for (const char* body : {"x = 5/0;", "x = 5 % 0;", "x = 5; x /= 0;", "x = 5; x %= 0;"}) {
    CRun run;
    ASSERT_TRUE(run.Run(std::string("int x; int after;\nint main() {\n") + body +
                        "\nafter = 1;\n}\n"));
    EXPECT_EQ(run.Messages(), "[行:3]除数不能为0\n") << body;
    EXPECT_EQ(run.Global("after"), "0") << body;
  }
}

// A name, constant or member the program cannot have, or a condition C
// reads otherwise, stops the run at its line: nothing runs on with a
// made-up value.
TEST(CValues, WrongNamesConstantsAndMembersStopTheRun) {
  struct Case {
    const char* statement;
    const char* message;
  } cases[] = {
      {"y = nope + 1;", "[行:6]变量nope不存在\n"},
      {"nope = 1;", "[行:6]变量nope不存在\n"},
      {"nope++;", "[行:6]变量nope不存在\n"},
      {"nope += 2;", "[行:6]变量nope不存在\n"},
      {"y = ++nope;", "[行:6]变量nope不存在\n"},
      {"K = 6;", "[行:6]常量K不能赋值\n"},
      {"p.z = 4;", "[行:6]结构内没有z\n"},
      {"if (y = 1) y = 2;", "[行:6]关系符号错误，不是一个等号而是==\n"},
      {"if (\"b\" > \"abc\") y = 3;", "[行:6]关系错误\n"},
  };
  for (const Case& c : cases) {
    CRun run;
    ASSERT_TRUE(run.Run(std::string("const int K = 5;\nstruct pt { int x; };\nstruct pt p;\nint y;\nint main() {\n") +
                        c.statement + "\ny = 9;\n}\n"));
    EXPECT_EQ(run.Messages(), c.message) << c.statement;
    EXPECT_TRUE(run.c.RunStopped) << c.statement;
    EXPECT_EQ(run.Global("K"), "5") << c.statement;
    EXPECT_NE(run.Global("y"), "9") << c.statement << ": the run went on";
  }
}

TEST(CValues, AnOperatorWithoutItsOperandStopsTheRun) {
  for (const auto& [body, message] : {std::pair{"x = &;", "[行:3]不支持指针和取地址&\n"},
                                      std::pair{"x = 1 & ;", "[行:3]不能识别的运算符&\n"},
                                      std::pair{"x = << 2;", "[行:3]不能识别的运算符<<\n"}}) {
    CRun run;
    ASSERT_TRUE(run.Run(std::string("int x = 4; int after = 0;\nint main() {\n") + body +
                        "\nafter = 1;\n}\n"));
    EXPECT_EQ(run.Messages(), message) << body;
    EXPECT_EQ(run.Global("after"), "0") << body;
  }
}

struct ConditionCase {
  const char* setup;
  const char* condition;
  bool expected;
};

class CConditions : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(CConditions, FollowCPrecedenceAndTruth) {
  const ConditionCase& v = GetParam();
  CRun run;
  ASSERT_TRUE(run.Run(std::string("int r = 0;\nint main() {\n") + v.setup + "\nif (" +
                      v.condition + ") r = 1;\n}\n"));
  EXPECT_EQ(run.Global("r"), v.expected ? "1" : "0") << v.condition << "\n" << run.Messages();
}

// Logic alone inside a condition's parentheses, and a minus before a
// negative number, read as C reads them, for whole numbers and reals alike:
// no operand named "a||b", no a-- made of "a - -3".
TEST(CConditions, LogicInParenthesesAndSignsAfterMinus) {
  for (const char* type : {"int", "double"}) {
    for (const char* condition : {"(a || b) && b", "(b && a) || b", "a - -3 < 5 && (a - -3) < 5",
                                  "a + +3 < 5 && b - -1 > 2"}) {
      CRun run;
      ASSERT_TRUE(run.Run(std::string("int r = 0;\n") + type + " a = 1, b = 2;\nint main() {\nif (" +
                          condition + ") r = 1;\n}\n"));
      EXPECT_EQ(run.Global("r"), "1") << type << " " << condition << "\n" << run.Messages();
      EXPECT_EQ(run.Global("a"), "1") << type << " " << condition;
      EXPECT_EQ(run.Messages(), "") << type << " " << condition;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CConditions,
    ::testing::Values(ConditionCase{"int x = 20;", "x > 0 && x < 10", false},
                      ConditionCase{"int x = 5;", "x > 0 && x < 10", true},
                      ConditionCase{"int x = 2;", "x", true},
                      ConditionCase{"int x = 0;", "x", false},
                      ConditionCase{"int x = 2;", "!x", false},
                      ConditionCase{"int x = 0;", "!x", true},
                      ConditionCase{"int a = 2, b = 1;", "(a>1) && (b<2)", true},
                      ConditionCase{"int a = 0, b = 5;", "a == 1 || b == 5", true},
                      ConditionCase{"int a = 1, b = 0;", "a == 1 && b == 1 || a == 1", true},
                      ConditionCase{"int a = 1;", "a == 1 != 0", true},
                      ConditionCase{"int a = -2;", "a < -1", true},
                      ConditionCase{"int a = 3;", "a + 1 >= 2 * 2", true},
                      ConditionCase{"char s = \"abc\";", "s == \"abc\"", true},
                      ConditionCase{"char s = \"abd\";", "s != \"abc\"", true},
                      ConditionCase{"int a = 3;", "abs(a - 5) == 2", true}));

}  // namespace
}  // namespace hlxk
