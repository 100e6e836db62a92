// The shared function table: built-ins, the formatter, list functions and
// the runtime names as a C-like program calls them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "foundation/program_switches.h"
#include "platform/paths.h"
#include "support/fake_clock.h"
#include "textlang/c_run_fixture.h"
#include "textlang/function_table.h"

namespace hlxk {
namespace {

using testing_support::CRun;

// The first character of expected picks the variable: a quote means the result goes into char s,
// anything else into double r. Whole results therefore read "3" and not "3.0", although r is a
// double.
struct BuiltinCase {
  const char* call;      // evaluated in a C-like program
  const char* expected;  // the stored value (a double r, or char s when quoted)
};

class CBuiltins : public ::testing::TestWithParam<BuiltinCase> {};

// An empty message list is required too, so a built-in that gives the right value but reports an
// error fails.
TEST_P(CBuiltins, GiveCsResults) {
  const BuiltinCase& v = GetParam();
  const bool text = v.expected[0] == '"';
  CRun run;
  ASSERT_TRUE(run.Run(std::string("double r; char s;\nint main() {\n") + (text ? "s = " : "r = ") +
                      v.call + ";\n}\n"));
  EXPECT_EQ(platform::GbkToUtf8(run.Global(text ? "s" : "r")), v.expected) << v.call << "\n"
                                                                            << run.Messages();
  EXPECT_EQ(run.Messages(), "") << v.call;
}

// The second argument of round is a power of ten: -2 keeps two decimals, 2 rounds to hundreds.
// Equal texts give 0 from strcmp but 1 from stricmp. strlen counts GBK bytes, so two Chinese
// characters are 4. substr counts from 1, split from 0, and split trims blanks and gives an empty
// text past the last part. rgb puts red in the lowest byte: 1 + 2 * 256 + 3 * 65536 = 197121.
// inttostr and strtoint give 0 for a value that is not whole.
INSTANTIATE_TEST_SUITE_P(
    Table, CBuiltins,
    ::testing::Values(
        // Halves away from zero; abs of an int, fabs of a real.
        BuiltinCase{"round(2.5)", "3"}, BuiltinCase{"round(3.5)", "4"}, BuiltinCase{"round(-2.5)", "-3"},
        BuiltinCase{"round(3.14159, -2)", "3.14"}, BuiltinCase{"round(1234, 2)", "1200"},
        BuiltinCase{"abs(-7)", "7"}, BuiltinCase{"abs(-2.5)", "2"},
        BuiltinCase{"fabs(-2.5)", "2.5"},
        BuiltinCase{"pow(2, 0.5)", "1.4142135623731"}, BuiltinCase{"pow(2, 10)", "1024"},
        BuiltinCase{"atan(1)", "0.785398163397448"}, BuiltinCase{"sqrt(16) + floor(2.7) + ceil(2.1)", "9"},
        BuiltinCase{"strcmp(\"a\", \"a\")", "0"}, BuiltinCase{"strcmp(\"a\", \"b\")", "-1"},
        BuiltinCase{"strcmp(\"b\", \"a\")", "1"}, BuiltinCase{"stricmp(\"Ab\", \"aB\")", "1"},
        BuiltinCase{"strlen(\"你好\")", "4"}, BuiltinCase{"substr(\"abcdefg\", 2, 3)", "\"bcd\""},
        BuiltinCase{"strcat(\"ab\", \"cd\")", "\"abcd\""},
        BuiltinCase{"toupper(\"abc你\")", "\"ABC你\""}, BuiltinCase{"rgb(1, 2, 3)", "197121"},
        BuiltinCase{"rgb(\"red\")", "255"}, BuiltinCase{"inttostr(42)", "\"42\""},
        BuiltinCase{"strtoint(\"12\") + 1", "13"}, BuiltinCase{"split(\"a, b ,c\", \",\", 1)", "\"b\""},
        BuiltinCase{"split(\"a,b,c\", \",\", 5)", "\"\""},
        BuiltinCase{"splitcount(\"a,b,c\", \",\")", "3"}, BuiltinCase{"list_count()", "0"},
        BuiltinCase{"inttostr(3.7)", "\"0\""}, BuiltinCase{"strtoint(\"3.7\")", "0"},
        BuiltinCase{"floattostr(2.5)", "\"2.5\""}, BuiltinCase{"strtofloat(\"2.5\") + 1", "3.5"},
        BuiltinCase{"split(\"a;;b\", \";\", 1)", "\"\""}, BuiltinCase{"list_data(0)", "\"\""}));

TEST(CBuiltins, DateAndTimeTextsHaveNoLeadingZeros) {
  fakes::FakeClock clock;
  // The whole part counts days and the fraction is the time of day: 25689 seconds out of 86400.
  clock.now = 45000.0 + (7 * 3600 + 8 * 60 + 9) / 86400.0;  // 2023-03-15 07:08:09
  fakes::ScopedClock useClock(clock);
  CRun run;
  ASSERT_TRUE(run.Run("char d; char t; char b;\nint main() { d = getdate(); t = gettime(); b = getdatetime(); }\n"));
  EXPECT_EQ(run.Global("d"), "\"2023-3-15\"");
  EXPECT_EQ(run.Global("t"), "\"7:8:9\"");
  EXPECT_EQ(run.Global("b"), "\"2023-3-15 7:8:9\"");
}

TEST(CBuiltins, WrongArgumentCountsAreReported) {
  CRun run;
  ASSERT_TRUE(run.Run("int r;\nint main() {\nr = strcmp(\"a\");\nr = substr(\"a\", 1);\n"
                      "r = inttostr(1, 2);\ntimer(100);\nonkey();\n}\n"));
  EXPECT_EQ(run.Messages(),
            "[行:3]函数strcmp参数错误\n[行:4]函数substr参数错误\n[行:5]函数inttostr参数不对\n"
            "[行:6]参数个数不对\n[行:7]参数个数不对\n");
}

// The counts of the built-in table: another count answers the built-in's
// text without calling it.
TEST(CBuiltins, TheTableJudgesEveryArgumentCount) {
  // The arguments are given as one comma-separated text, without quotes. On a wrong count rgb
  // still answers a number, "0", while the text functions answer an empty value.
  const struct {
    const char* name;
    const char* args;
    const char* value;
    const char* error;
  } cases[] = {
      {"rgb", "1,2", "0", "函数rgb参数错误"},
      {"rgb", "1,2,3", "197121", ""},
      {"rgb", "red", "255", ""},
      {"splitcount", "a b, ,x", "", "函数splitcount参数不对"},
      {"split", "a b, ", "", "函数split参数不对"},
      {"strtoint", "", "0", ""},  // an empty text is one argument
      {"strcat", "a,b,c", "", "函数strcat参数错误"},
  };
  for (const auto& c : cases) {
    ScriptResult r;
    // The return value tells that the name is a built-in, also when the count is wrong; the
    // failure itself is found in ErrorText.
    ASSERT_TRUE(CallTextBuiltin(c.name, platform::Utf8ToGbk(c.args), r)) << c.name;
    EXPECT_EQ(platform::GbkToUtf8(r.Value), c.value) << c.name << "(" << c.args << ")";
    EXPECT_EQ(platform::GbkToUtf8(r.ErrorText), c.error) << c.name << "(" << c.args << ")";
  }
}

TEST(CBuiltins, RandIsSeededOncePerRun) {
  // The same seed gives the same numbers: rand does not seed again on each
  // call, and Randomize at the start of a run is the only seeding.
  class CountingRandom : public platform::RandomSource {
   public:
    // Counting up makes every draw predictable: three draws below 10 give 0, 1 and 2.
    int Random(int n) override { return n > 0 ? (next_++ % n) : 0; }
    double RandomReal() override { return 0; }
    void Randomize() override { ++seeded; }
    int seeded = 0;

   private:
    int next_ = 0;
  } random;
  CRun run;
  // This has to follow the construction of run, whose constructor installs its own random source.
  // The destructor of run clears the source again before random goes out of scope.
  platform::SetRandom(&random);
  ASSERT_TRUE(run.Run("int a; int b; int c;\nint main() { a = rand(10); b = rand(10); c = rand(10); }\n"));
  EXPECT_EQ(random.seeded, 1);
  // The globals are texts, so the plus signs join "0", "1" and "2" to "012".
  EXPECT_EQ(run.Global("a") + run.Global("b") + run.Global("c"), "012");
}

// Each printf adds one line to PrintLines and answers the length it printed, 1 for "5". sprintf
// fills its variable and adds no line.
TEST(CBuiltins, PrintfFillsThePrintedLinesAndStartsAfreshAfterThirty) {
  CRun run;
  ASSERT_TRUE(run.Run("int r; char s; int x = 5;\nint main() {\nr = printf(\"%d\", 5);\n"
                      "printf(\"x: \" + x);\nprintf(\"[%05d|%5d|%-3s|%8.2f|%x|%X]\", 42, 42, \"ab\", "
                      "3.14159, 255, 255);\nsprintf(s, \"%d-%d\", 1, 2);\nprintf(\"a\" + \"b\");\n}\n"));
  EXPECT_EQ(run.Global("r"), "1");
  EXPECT_EQ(run.Global("s"), "\"1-2\"");
  EXPECT_EQ(run.Printed(), "5\nx: 5\n[00042|   42|ab |    3.14|ff|FF]\nab\n");

  CRun many;
  // The thirty-first call finds thirty lines, empties the list and adds its own, so just the line
  // for i = 30 is left.
  ASSERT_TRUE(many.Run("int main() { for (int i = 0; i < 31; i++) printf(\"%d\", i); }\n"));
  EXPECT_EQ(many.runtime.PrintLines.Count(), 1);
  EXPECT_EQ(many.Printed(), "30\n");

  CRun bad;
  ASSERT_TRUE(bad.Run("int main() {\nsprintf(nothing, \"%d\", 12);\n}\n"));
  EXPECT_EQ(bad.Messages(), "[行:2]函数sprintf变量nothing不存在\n");
}

// The count is 2 before saving and 2 again after clearing and loading, so n ends as 4. Positions
// count from 0, which makes list_data(1) the second entry. A position past the end gives an empty
// text without a message, unlike a wrong count, an unknown list function or a missing file.
TEST(CBuiltins, ListFunctionsKeepOneListAndSaveIt) {
  QTemporaryDir dir;
  // The path as a C-like text: "\t" would be a TAB there.
  const std::string file = QDir(dir.path()).filePath("l.txt").toStdString();
  CRun run;
  // Saving is allowed beside the program, so the program's path must be set before the run. Its
  // folder is what counts; main.c itself is not created here.
  run.c.ProgramFile = platform::QPathToModel(QDir(dir.path()).filePath("main.c"));
  ASSERT_TRUE(run.Run("char d; char e; int n;\nint main() {\nlist_add(\"a\");\nlist_add(\"b\");\n"
                      "d = list_data(1);\nn = list_count();\nlist_save(\"" + file +
                      "\");\nlist_clear();\nlist_load(\"" + file + "\");\nn = n + list_count();\n"
                      "list_data(1, 2);\nlist_nope(1);\nlist_load(\"" + file + ".none\");\n"
                      "e = list_data(7);\n}\n"));
  EXPECT_EQ(run.Global("d"), "\"b\"");
  EXPECT_EQ(run.Global("e"), "\"\"");
  EXPECT_EQ(run.Global("n"), "4");
  EXPECT_EQ(run.Messages(), "[行:11]函数list_data参数不对\n[行:12]函数list_nope不存在\n"
                            "[行:13]函数list_load调用文件" + file + ".none不存在\n");
}

// The relative name lands in the program's folder. The two refused names are checked on disk as
// well as by message, because a refusal must come before anything is written.
TEST(CBuiltins, ListSaveWritesOnlyBesideTheProgramOrInTheResourceFolder) {
  // The program's folder inside a folder of the test's own, so that the
  // folder above it holds nothing but what the run may write.
  QTemporaryDir above, elsewhere;
  ASSERT_TRUE(QDir(above.path()).mkdir("program"));
  const QDir dir(QDir(above.path()).filePath("program"));
  CRun run;
  run.c.ProgramFile = platform::QPathToModel(dir.filePath("main.c"));
  const std::string outside = QDir(elsewhere.path()).filePath("x.txt").toStdString();
  ASSERT_TRUE(run.Run("int main() {\nlist_add(\"a\");\nlist_save(\"scores.txt\");\n"
                      "list_save(\"../up.txt\");\nlist_save(\"" + outside + "\");\n}\n"));
  EXPECT_TRUE(QFile::exists(dir.filePath("scores.txt")));
  EXPECT_FALSE(QFile::exists(QDir(above.path()).filePath("up.txt")));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(outside)));
  EXPECT_EQ(run.Messages(), "[行:4]函数list_save不能保存到../up.txt：只能保存在程序或资源文件夹中\n"
                            "[行:5]函数list_save不能保存到" + outside + "：只能保存在程序或资源文件夹中\n");
}

// A relative name means the same file to list_save and list_load: the one
// beside the program, never one in the process's current folder; a name
// that climbs out or lies elsewhere is refused for reading as for writing.
TEST(CBuiltins, ListLoadReadsWhereListSaveWrote) {
  QTemporaryDir dir, current, elsewhere;
  const QString before = QDir::currentPath();
  // The current folder is moved away from the program's, as otherwise a name resolved against the
  // wrong one could still find its file.
  ASSERT_TRUE(QDir::setCurrent(current.path()));
  // A file with this name exists in the current folder but not beside the program. The "does not
  // exist" message for it proves which folder list_load looks in.
  QFile decoy(QDir(current.path()).filePath("other.txt"));
  ASSERT_TRUE(decoy.open(QIODevice::WriteOnly));
  decoy.write("x\r\n");
  decoy.close();
  const std::string outside = QDir(elsewhere.path()).filePath("x.txt").toStdString();
  // This file really exists, so the refusal to read it can be due to its place alone.
  QFile outsideFile(QString::fromStdString(outside));
  ASSERT_TRUE(outsideFile.open(QIODevice::WriteOnly));
  outsideFile.write("y\r\n");
  outsideFile.close();
  CRun run;
  run.c.ProgramFile = platform::QPathToModel(QDir(dir.path()).filePath("main.c"));
  ASSERT_TRUE(run.Run("int n;\nint main() {\nlist_add(\"a\");\nlist_add(\"b\");\nlist_save(\"l.txt\");\n"
                      "list_clear();\nlist_load(\"l.txt\");\nn = list_count();\nlist_load(\"other.txt\");\n"
                      "list_load(\"../l.txt\");\nlist_load(\"" + outside + "\");\n}\n"));
  // The current folder belongs to the whole process: it is put back for the tests that follow and
  // before the temporary folder is removed.
  QDir::setCurrent(before);
  EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("l.txt")));
  EXPECT_FALSE(QFile::exists(QDir(current.path()).filePath("l.txt")));
  EXPECT_EQ(run.Global("n"), "2");
  EXPECT_EQ(run.Messages(), "[行:9]函数list_load调用文件other.txt不存在\n"
                            "[行:10]函数list_load不能读取../l.txt：只能读取程序或资源文件夹中的文件\n"
                            "[行:11]函数list_load不能读取" + outside + "：只能读取程序或资源文件夹中的文件\n");
}

TEST(CBuiltins, SizeofCountsArrayElementsByPosition) {
  CRun run;
  // m[1][1] and the last two elements of a get no value here and are still counted, giving 4 and
  // 5. The stored elements of m reach an extent of 2, so the joined digits read "425".
  ASSERT_TRUE(run.Run("int m[2][2]; int a[5] = {1, 2, 3}; int r0; int r1; int ra;\nint main() {\n"
                      "m[0][0] = 1; m[0][1] = 2; m[1][0] = 3;\nr0 = sizeof(m); r1 = sizeof(m, 1); "
                      "ra = sizeof(a);\n}\n"));
  // sizeof counts elements: the declared ones of the whole array (four of
  // m, five of a, as C's sizeof(x) / sizeof(element)); with a position, the
  // extent the stored elements reach there.
  EXPECT_EQ(run.Global("r0") + run.Global("r1") + run.Global("ra"), "425");
}

// Some names go to Call with evaluated arguments. Others, such as xk_path, xk_line_width, delay
// and paint, act on the runtime's fields or its other methods and leave no record in calls.
TEST(CRuntimeNames, EveryNameReachesTheRuntimeWithItsArguments) {
  CRun run;
  // Each answer holds a value and an error text. The error of xk_load becomes a message with its
  // line number, while the one given for xk_score is dropped.
  run.runtime.answers = {{"xk_select", {"1", ""}},
                         {"xk_layer_get", {"L1", ""}},
                         {"xk_get_value", {"7.9", ""}},
                         {"xk_load", {"", "函数xk_load中素材猫不存在"_gbk}},
                         {"xk_score", {"", "ignored"}}};
  ASSERT_TRUE(run.Run("int a; char l; int v; int w;\nint main() {\na = xk_select(\"cat\");\n"
                      "l = xk_layer_get();\nv = xk_get_value();\nxk_load(\"猫\");\nxk_score(3);\n"
                      "xk_move(1 + 2, -4);\nw = xk_w() + xk_h();\nxk_path(\"d:\\m\");\n"
                      "xk_line_width(3);\nxk_voice(\"v1\");\nxk_new(1);\nxk_new();\npaint();\n"
                      "delay(250);\nxk_mouse_select(1);\nxk_rotate_at(1, 2);\nxk_shadow(\"12\");\n"
                      "xk_move_arc(1);\n}\n"));
  EXPECT_EQ(run.Global("a"), "1");
  EXPECT_EQ(run.Global("l"), "\"L1\"");
  EXPECT_EQ(run.Global("v"), "0");  // 7.9 is no whole number
  // The sum of xk_w() and xk_h(), neither of which appears among the recorded calls.
  EXPECT_EQ(run.Global("w"), "1400");
  // The program text holds a single backslash before the m. As that pair is no escape, it is kept,
  // and the folder is stored without the quotes.
  EXPECT_EQ(run.runtime.MaterialDir, "d:\\m");
  EXPECT_EQ(run.runtime.LineWidth, 3);
  EXPECT_EQ(run.runtime.RunContext().DefaultVoice, "v1");
  // Both xk_new calls are recorded, but the one with an argument draws no frame.
  EXPECT_EQ(run.runtime.frames, 2);  // xk_new() and paint()
  EXPECT_EQ(run.runtime.waitedMs, 250);
  AnsiString calls;
  for (const auto& c : run.runtime.calls) calls += platform::GbkToUtf8(c.name + "(" + c.args + ")") + ";";
  // Expressions arrive worked out, 1 + 2 as 3. Texts keep their quotes for xk_select and xk_load,
  // whereas xk_shadow gets the bare 12. The refused xk_rotate_at and the unknown xk_move_arc do
  // not reach the runtime.
  EXPECT_EQ(calls,
            "xk_select(\"cat\");xk_layer_get();xk_get_value();xk_load(\"猫\");xk_score(3);"
            "xk_move(3,-4);xk_new(1);xk_new();xk_mouse_select(1);xk_shadow(12);");
  // The runtime's table judges xk_mouse_select's count (2 or more); the
  // language judges only xk_rotate_at's, in the runtime's words.
  EXPECT_EQ(run.Messages(),
            "[行:6]函数xk_load中素材猫不存在\n[行:18]函数xk_rotate_at参数不对\n"
            "[行:20]函数xk_move_arc不存在\n");
}

TEST(CRuntimeNames, TheTableHoldsEachNameOnce) {
  std::vector<std::string_view> names = RuntimeNames();
  // adjacent_find compares neighbours, so equal names have to be sorted next to each other first.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
  // An empty table would pass the check for duplicates; these samples make it fail.
  for (std::string_view n : {"xk_rotate_v", "xk_draw_trap", "xk_layer_bottom", "xk_put_layer",
                             "xk_timer_run", "xk_body_place", "xk_gradual_size"})
    EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
}

// ScriptFormat takes the argument list of a call as written: the quoted format, then the values
// separated by commas.
TEST(ScriptFormat, FollowsCPadding) {
  EXPECT_EQ(ScriptFormat("\"a\""), "a");
  // Without a percent sign in the text nothing is filled in, and a list of several arguments comes
  // back whole, quotes included.
  EXPECT_EQ(ScriptFormat("\"a\",1,\"b\""), "\"a\",1,\"b\"");
  EXPECT_EQ(ScriptFormat("\"%5d|%05d|%-3u|\",42,-42,3"), "   42|-0042|3  |");
  EXPECT_EQ(ScriptFormat("\"%d%%\",50"), "50%");
  EXPECT_EQ(ScriptFormat("\"100%%\""), "100%");
  EXPECT_EQ(ScriptFormat("\"%c%d\",65,1"), "A1");
  // A directive with no value left prints nothing, so the bars around %s stand side by side.
  EXPECT_EQ(ScriptFormat("\"%4x|%s|\",10"), "   a||");
  // The length letters are read and the precision kept, as gcc prints.
  EXPECT_EQ(ScriptFormat("\"%x|%.2lf|%6.1lf|%lld|%ld|%hd\",10,3.14159,2.25,12,7,3"),
            "a|3.14|   2.2|12|7|3");
  // %u reads -3 as an unsigned 32-bit number, 4294967296 - 3 = 4294967293, and %5c pads the
  // character with code 66 to five places.
  EXPECT_EQ(ScriptFormat("\"%u|%o|%#x|%+d|%e|%g|%.3s|%5c|\",-3,8,255,5,12345.678,0.0001,\"abcdef\",66"),
            "4294967293|10|0xff|+5|1.234568e+04|0.0001|abc|    B|");
}

}  // namespace
}  // namespace hlxk
