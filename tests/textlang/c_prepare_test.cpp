// Preparation of C-like programs: statement lines, globals, includes,
// functions and blocks.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/paths.h"
#include "textlang/c_run_fixture.h"

namespace hlxk {
namespace {

using testing_support::CRun;

// The statement lines, joined by "|".
AnsiString Split(CRun& run, std::string_view utf8) {
  // The splitter works on GBK text, so the source is converted on the way in and each line on the
  // way out. The lines stay in run.lines, where the function and block searches of a later test
  // find them.
  run.c.SplitCSource(platform::Utf8ToGbk(utf8), run.lines);
  AnsiString out;
  for (const AnsiString& l : run.lines) out += (out.empty() ? "" : "|") + platform::GbkToUtf8(l);
  return out;
}

struct SplitCase {
  const char* text;
  const char* lines;
};

class CSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CSplit, GivesNumberedStatementLines) {
  CRun run;
  EXPECT_EQ(Split(run, GetParam().text), GetParam().lines) << GetParam().text;
}

// The cases also fix the rewriting that later stages rely on: a single statement after if, else,
// for or while gets its own braces, a do loop's condition becomes a "dowhile" line, a for header
// becomes three lines, and an array's braces become a __dg_init call. Semicolons in texts and
// comments do not split, and a statement without its semicolon is dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, CSplit,
    ::testing::Values(
        SplitCase{"a = 1; b = 2;", "1=a = 1|1=b = 2"},
        SplitCase{"c =\r\na + b;", "2=c = a + b"},
        SplitCase{"x = 5 // note\r\n;", "2=x = 5"},
        SplitCase{";;", ""},
        SplitCase{"x = 1 /* a; b */ ; y = 2;", "1=x = 1|1=y = 2"},
        SplitCase{"do { a--; } while(a > 0);", "1=do|1={|1=a--|1=}|1=dowhile(a > 0)"},
        SplitCase{"if (a > b) max = a;", "1=if (a > b)|1={|1=max = a|1=}"},
        SplitCase{"if (a > b) max = a;\r\nelse max = b;",
                  "1=if (a > b)|1={|1=max = a|1=}|2=else|2={|2=max = b|2=}"},
        SplitCase{"if (a > b)\r\n  max = a;", "2=if (a > b)|2={|2=max = a|2=}"},
        SplitCase{"printf(\"a;b\");", "1=printf(\"a;b\")"},
        SplitCase{"s = \"x\\\"y\\tz\";", "1=s = \"x\"y\tz\""},
        SplitCase{"x = 1", ""},
        SplitCase{"switch (a) { case 1: x = 2; break; default: x = 3; }",
                  "1=switch (a)|1={|1=case 1:|1=x = 2|1=break|1=default:|1=x = 3|1=}"},
        SplitCase{"int a[3] = {1, 2, 3};", "1=int a[3] = __dg_init(1, 2, 3)"},
        SplitCase{"struct point { int x; int y; } p1, p2;",
                  "1=struct point|1={|1=int x|1=int y|1=}|1=struct point p1, p2"},
        SplitCase{"for (i = 0; i < 3; i++) s += i;",
                  "1=for (i = 0|1=i < 3|1=i++)|1={|1=s += i|1=}"},
        SplitCase{"#include <fun.c>\r\nint main() { }", "1=#include <fun.c>|2=int main()|2={|2=}"},
        SplitCase{"while (a > 0) a--;", "1=while (a > 0)|1={|1=a--|1=}"}));

// Entries keep the order of declaration. An int without a value starts as 0, a real given to an
// int is cut (3.7 becomes 3), and a struct variable takes over the member list of its definition.
// The local of main must not show up among the globals.
TEST(CPrepare, GlobalsAreNameTypeValueEntries) {
  CRun run;
  run.Run("int a[3] = {1, 2, 3};\nint b, c = 2;\nint x = 3.7;\nchar s = \"hi\";\nconst int K = 5;\n"
          "struct point { int x; int y; };\nstruct point p1,p2;\ndouble d = 1.5;\n"
          "int main() { int local = 1; }\n");
  EXPECT_EQ(run.c.Globals.Text(),
            "a=int=0=1\t1=2\t2=3\t\r\nb=int=0\r\nc=int=2\r\nx=int=3\r\ns=char=\"hi\"\r\n"
            "K=const int=5\r\npoint=struct def=x=\ty=\t\r\np1=struct=x=\ty=\t\r\n"
            "p2=struct=x=\ty=\t\r\nd=double=1.5\r\n");
  EXPECT_EQ(run.Messages(), "");
}

// A repeated variable name gives two messages, the specific one and the general one, while an
// unknown structure gives only the general one.
TEST(CPrepare, StructureErrorsAreReported) {
  CRun run;
  run.Run("struct point { int x; };\nstruct point p, p;\nint after;\nint main() { }\n");
  EXPECT_EQ(run.Messages(), "[行:2]结构名称 p 有重复\n[行:2]结构定义错误\n");
  EXPECT_EQ(run.Global("after"), "<none>");  // the scan stops there
  CRun other;
  other.Run("struct nothing q;\nint main() { }\n");
  EXPECT_EQ(other.Messages(), "[行:1]结构定义错误\n");
}

// Results are indexes into the split lines, counted from 0, not source line numbers. An empty
// function takes three lines (header, opening and closing brace), so f lies 3 and main 6 lines
// after draw.
TEST(CPrepare, FindsFunctionsAndBlocks) {
  CRun run;
  Split(run, "int max(int a, int b) { if (a > b) { return a; } return b; }\nvoid draw(int x) { }\n"
             "unsigned int f() { }\nint main() { }\n");
  EXPECT_EQ(run.c.FindFunction("max"), 0);
  const int draw = run.c.FindFunction("draw");
  EXPECT_GT(draw, 0);
  EXPECT_EQ(run.c.FindFunction("main"), draw + 6);
  EXPECT_EQ(run.c.FindFunction("f"), draw + 3);  // a two-word return type
  EXPECT_EQ(run.c.FindFunction("Max"), -1);
  EXPECT_EQ(run.c.FindBlockStart(0), 1);
  // The search must pass over the inner braces of the if and stop at the brace that closes max,
  // the line just before draw. Started on a line that is no opening brace, as below, it gives -1.
  EXPECT_EQ(run.c.FindBlockEnd(1), draw - 1);
  EXPECT_EQ(run.c.FindBlockEnd(0), -1);
}

TEST(CPrepare, MissingMainRunsNothing) {
  CRun run;
  EXPECT_FALSE(run.Run("int x = 1;\nvoid f() { }\n"));
  EXPECT_EQ(run.Messages(), "无主函数main()\n");
}

TEST(CPrepare, IncludesMergeFilesBesideTheProgramAndMapTheirLines) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // ASSERT_TRUE returns from the function it stands in, so a failure here leaves only the lambda,
  // and the lambda must return void.
  auto write = [&](const char* name, const char* text) {
    QFile f(QDir(dir.path()).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  };
  write("fun.c", "int twice(int v)\r\n{\r\n  return v * 2 + nothing;\r\n}\r\n");
  const QString outside = QDir(dir.path()).filePath("sub");
  QDir().mkpath(outside);
  CRun run;
  // Includes are looked up beside this path, so it must be set before Run.
  run.c.ProgramFile = platform::QPathToModel(QDir(dir.path()).filePath("main.c"));
  // Folder parts of an include name are dropped: only files beside the
  // program are read.
  ASSERT_TRUE(run.Run("#include <fun.c>\n#include <../../etc/passwd>\n#include \"x.c\"\n"
                      "int r;\nint main() {\nr = twice(4);\nr = r + nope;\n}\n"));
  EXPECT_EQ(run.c.IncludeMap.Text(), "fun.c\t9\r\n");
  // The run stops inside twice, before the assignment, so r keeps 0 and the unknown name on the
  // next line is never reported.
  EXPECT_EQ(run.Global("r"), "0");
  EXPECT_EQ(run.Messages(), "[fun.c行:3]变量nothing不存在\n");
  // FileOfLine gives the file's offset, not the line within it; a line of the program itself gives
  // an empty name and 0.
  EXPECT_EQ(run.c.FileOfLine(12), (std::pair<AnsiString, int>{"fun.c", 9}));
  EXPECT_EQ(run.c.FileOfLine(5), (std::pair<AnsiString, int>{"", 0}));
}

}  // namespace
}  // namespace hlxk
