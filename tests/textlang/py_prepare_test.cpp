// Preparation of Python-like programs: statement lines, comments and
// strings, ";" and continuation lines, end markers, imports and the line map.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/paths.h"
#include "textlang/py_interpreter.h"

namespace hlxk {
namespace {

// The prepared statement lines joined by "|"; the source lines of `utf8`
// are separated by "\n" and sent with CR LF as the editor does.
AnsiString Prepare(TPro_p& p, std::string_view utf8, bool* ok = nullptr) {
  AnsiString text;
  for (char c : platform::Utf8ToGbk(utf8)) {
    if (c == '\n') text += "\r\n";
    else text += c;
  }
  TStringList program;
  const bool ready = p.TokenizePySource(text, program);
  if (ok) *ok = ready;
  AnsiString out;
  for (const AnsiString& l : program) out += (out.empty() ? "" : "|") + platform::GbkToUtf8(l);
  return out;
}

struct PrepareCase {
  const char* name;
  const char* text;
  const char* lines;
};

class PyPrepare : public ::testing::TestWithParam<PrepareCase> {};

TEST_P(PyPrepare, GivesNumberedStatementLinesWithEndMarkers) {
  TPro_p p;
  bool ok = false;
  EXPECT_EQ(Prepare(p, GetParam().text, &ok), GetParam().lines);
  EXPECT_TRUE(ok);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, PyPrepare,
    ::testing::Values(
        PrepareCase{"comment_ends_the_line", "x = 1 # one\ny = 2\n", "1=x = 1|2=y = 2"},
        PrepareCase{"hash_inside_string", "s = \"a#b\"  \nt = 'c;d'\n", "1=s = \"a#b\"|2=t = 'c;d'"},
        // A backslash does not protect the quote: the string ends there and
        // the following "#" starts a comment.
        PrepareCase{"backslash_before_quote", "s = 'a\\'#b'  # c\n", "1=s = 'a\\'#b'"},
        PrepareCase{"semicolons_stay_in_block",
                    "if a:\n    x = 1;  y = 2 ;z=3\nw = 4\n",
                    "1=if a:|2=x = 1|2=y = 2|2=z=3|3=endif:|3=w = 4"},
        PrepareCase{"docstring_lines_removed",
                    "a = 1\n\"\"\"first\nsecond\nthird\"\"\"\nb = 2\n", "1=a = 1|5=b = 2"},
        // Three quotes after code open a text: a value of one line.
        PrepareCase{"text_over_lines_as_a_value", "a = '''x\ny'''\nb = 2\nf(\"\"\"\"q\\\"\"\"\")\n",
                    "1=a = 'x\\ny'|3=b = 2|4=f(\"\\\"q\\\"\")"},
        PrepareCase{"continuation_line", "total = 1 + \\\n    2\nz = 0\n",
                    "2=total = 1 +     2|3=z = 0"},
        PrepareCase{"inner_if_closed_before_outer_else",
                    "if a:\n    if b:\n        x = 1\nelse:\n    y = 2\n",
                    "1=if a:|2=if b:|3=x = 1|4=endif:|4=else:|5=y = 2|5=endif:"},
        PrepareCase{"for_else", "for i in range(0,9,1):\n    x = i\nelse:\n    y = 1\n",
                    "1=for i in range(0,9,1):|2=x = i|3=else_for:|4=y = 1|4=endfor:"},
        PrepareCase{"while_else_with_its_body_on_the_line", "while n:\n  n = 0\nelse: pass\n",
                    "1=while n:|2=n = 0|3=else_while:|3=pass|3=endwhile:"},
        PrepareCase{"nested_blocks_at_end",
                    "def f(x):\n    while x:\n        if x:\n            x = 0\n",
                    "1=def f(x):|2=while x:|3=if x:|4=x = 0|4=endif:|4=endwhile:|4=enddef:"},
        PrepareCase{"head_without_body", "if a:\nb = 1\n", "1=if a:|2=endif:|2=b = 1"},
        PrepareCase{"tabs_count_four", "if a:\n\tb = 1\n    c = 2\nd = 3\n",
                    "1=if a:|2=b = 1|3=c = 2|4=endif:|4=d = 3"},
        PrepareCase{"try_except_finally",
                    "try:\n    x = 1\nexcept:\n    x = 2\nfinally:\n    x = 3\n",
                    "1=try:|2=x = 1|3=except:|4=x = 2|5=endtry:|5=finally:|6=x = 3"},
        PrepareCase{"elif_stays_in_if", "if a:\n  x=1\nelif b:\n  x=2\nelse:\n  x=3\ny=0\n",
                    "1=if a:|2=x=1|3=elif b:|4=x=2|5=else:|6=x=3|7=endif:|7=y=0"},
        PrepareCase{"other_colon_lines_open_nothing", "class A:\n    v = 1\nw = 2\n",
                    "1=class A:|2=v = 1|3=w = 2"},
        PrepareCase{"chinese_text_kept", "print(\"你好\") # 注释\n", "1=print(\"你好\")"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailCase {
  const char* text;
  const char* message;
  const char* lines;  // emitted before the failure
};

TEST(PyPrepare, UnterminatedCommentOrStringStopsWithMessageAtItsLine) {
  const FailCase cases[] = {
      {"a = 1\nb = 2 '''open\nnever closed\n", "[行:2]注释没有结尾", "1=a = 1"},
      {"a = 1\n\nb = \"open\nc = 3\"\n", "[行:3]字符串没有结尾", "1=a = 1"},
  };
  for (const FailCase& c : cases) {
    TPro_p p;
    bool ok = true;
    EXPECT_EQ(Prepare(p, c.text, &ok), c.lines) << c.text;
    EXPECT_FALSE(ok) << c.text;
    TStringList expected;
    expected.Add(platform::Utf8ToGbk(c.message));
    TStringList messages;
    p.Messages = &messages;
    Prepare(p, c.text);
    EXPECT_EQ(messages, expected) << c.text;
  }
}

TEST(PyPrepare, MergesImportedFileBesideProgramAndMapsItsLines) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto write = [&](const char* name, const char* text) {
    QFile f(QDir(dir.path()).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  };
  // A module file with LF line ends, one named exactly "turtle", and a
  // blank one; "helper" without ".py" names no file.
  write("helper.py", "def twice(v):\n    return v * 2\n");
  write("blank.py", "  \r\n");
  write("helper", "h = 1\r\n");
  TPro_p p;
  p.FileName = platform::QPathToModel(QDir(dir.path()).filePath("main.py"));
  const AnsiString lines =
      Prepare(p, "import helper.py\nimport blank.py\nimport ../../etc/passwd\nimport random\n"
                 "x = twice(2)\n");
  EXPECT_EQ(lines,
            "1=import helper.py|2=import blank.py|3=import ../../etc/passwd|4=import random|"
            "5=x = twice(2)|7=def twice(v):|8=return v * 2|8=enddef:");
  EXPECT_EQ(p.ModuleLines.Text(), "helper.py\t6\r\n");
  EXPECT_EQ(p.ModuleFile, platform::QPathToModel(QDir(dir.path()).filePath("blank.py")));

  // The first line of the module is its line 1; the empty separator line
  // and everything above belong to the main program.
  const std::pair<int, const char*> map[] = {{5, ""}, {6, ""}, {7, "helper.py"}, {20, "helper.py"}};
  for (const auto& [line, file] : map) EXPECT_EQ(p.FileOfLine(line), file) << line;
  TStringList messages;
  p.Messages = &messages;
  p.AddMessage(8, "x");
  p.AddMessage(5, "y");
  EXPECT_EQ(messages.Text(), platform::Utf8ToGbk("[helper.py行:2]x\r\n[行:5]y\r\n"));

  // A bare name reads only a file of exactly that name.
  EXPECT_EQ(Prepare(p, "import helper\n"), "1=import helper|3=h = 1");
}

}  // namespace
}  // namespace hlxk
