// Kinds of Python-like value texts and the built-ins that look at them; the
// expected results of the built-ins come from the system's python3.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include "foundation/text_helpers.h"
#include "platform/gbk.h"
#include "textlang/py_interpreter.h"
#include "textlang/py_values.h"

namespace hlxk {
namespace {

TEST(PyValues, KindOfValueTextFollowsItsShape) {
  const std::pair<const char*, int> cases[] = {
      {"12", kPyInt},          {"-3", kPyInt},           {" 2.5 ", kPyFloat},
      {"1e5", kPyFloat},       {"1.5E-3", kPyFloat},     {"\"ab\"", kPyStr},
      {"'a\"b'", kPyStr},      {"\"ab'", kPyOther}, {"\"ab", kPyOther},
      {"[1, 2]", kPyList},     {"(1+2)", kPyTuple},      {"{}", kPySet},
      {"{1,'a:b'}", kPySet},   {"{'a':1}", kPyDict},     {"True", kPyBool},
      {"true", kPyOther},      {"0x1F", kPyHex},         {"0x1G", kPyBadPrefixed},
      {"0x", kPyOther},        {"0b101", kPyBinary},     {"0b12", kPyBadPrefixed},
      {"0o17", kPyOctal},      {"0o8", kPyBadPrefixed},  {"dict_keys(['a'])", kPyDictKeys},
      {"dict_values([1])", kPyDictValues},               {"dict_items([('a',1)])", kPyDictItems},
      {"time.struct_time(tm_year=2026)", kPyStructTime}, {"len(a)", kPyCall},
      {"!file?=3", kPyFile},   {"x+1", kPyExpression},   {"a b", kPyExpression},
      {"name", kPyOther},      {"", kPyOther},           {"1.2.3", kPyOther},
      {"-", kPyExpression},    {"5.", kPyFloat},         {"1e", kPyOther},
  };
  for (const auto& [text, kind] : cases) EXPECT_EQ(PyRepr(text), kind) << "[" << text << "]";
}

TEST(PyValues, TypeTextOfValueOrVariable) {
  TPro_p p;
  p.Globals.Add("g=var=[1,2]");
  p.Globals.Add("w=var=other");
  TStringList locals;
  locals.Add("g=var=2.5");
  const std::pair<const char*, const char*> cases[] = {
      {"[1,2]", "<class 'list'>"}, {"5", "<class 'int'>"},     {"'x'", "<class 'str'>"},
      {"{1:2}", "<class 'dict'>"}, {"!file?=1", "<class 'file'>"},
      {"g", "<class 'float'>"},  // the local list comes first
      {"w", "<class ''>"},         {"nobody", ""},
  };
  for (const auto& [arg, text] : cases) EXPECT_EQ(p.TypeText(arg, &locals), text) << arg;
  EXPECT_EQ(p.TypeText("g", nullptr), "<class 'list'>");
}

// Each line of `script` printed by python3 with repr(); blanks after commas
// removed, as this language writes containers.
QStringList PythonResults(const QStringList& expressions) {
  QString script;
  for (const QString& e : expressions) script += "print(repr(" + e + "))\n";
  QProcess py;
  py.start("python3", {"-c", script});
  if (!py.waitForFinished(30000) || py.exitCode() != 0) return {};
  QString out = QString::fromUtf8(py.readAllStandardOutput());
  out.replace(", ", ",");
  return out.split('\n', Qt::SkipEmptyParts);
}

struct BuiltinCase {
  const char* python;  // the call as python3 runs it
  AnsiString (*ours)(TPro_p&, const AnsiString&);
  const char* args;  // the evaluated argument text this language hands over
};

AnsiString Bin(TPro_p&, const AnsiString& a) { return TPro_p::BinText(a); }
AnsiString Oct(TPro_p&, const AnsiString& a) { return TPro_p::OctText(a); }
AnsiString Cplx(TPro_p&, const AnsiString& a) { return TPro_p::ComplexText(a); }
AnsiString DivMod(TPro_p& p, const AnsiString& a) { return p.DivModText(a); }
AnsiString Bool(TPro_p& p, const AnsiString& a) { return p.BoolOf(a); }
AnsiString All(TPro_p&, const AnsiString& a) { return TPro_p::AllTrue(a); }
AnsiString Any(TPro_p&, const AnsiString& a) { return TPro_p::AnyTrue(a); }

TEST(PyValues, BuiltinsGiveWhatPythonGives) {
  const BuiltinCase cases[] = {
      {"bin(10)", Bin, "10"},           {"bin(0)", Bin, "0"},
      {"bin(-5)", Bin, "-5"},           {"oct(8)", Oct, "8"},
      {"oct(0)", Oct, "0"},             {"oct(-64)", Oct, "-64"},
      {"complex(1,2)", Cplx, "1,2"},    {"complex(1,-2)", Cplx, "1,-2"},
      {"complex()", Cplx, ""},          {"complex(0,3)", Cplx, "0,3"},
      {"complex(1.5,2)", Cplx, "1.5,2"}, {"complex(4)", Cplx, "4"},
      {"divmod(7,2)", DivMod, "7,2"},   {"divmod(-7,2)", DivMod, "-7,2"},
      {"divmod(7,-2)", DivMod, "7,-2"}, {"divmod(-8,2)", DivMod, "-8,2"},
      {"divmod(7.5,2)", DivMod, "7.5,2"}, {"divmod(-7.5,2)", DivMod, "-7.5,2"},
      {"bool(-1)", Bool, "-1"},         {"bool(0)", Bool, "0"},
      {"bool(0.0)", Bool, "0.0"},       {"bool(2.5)", Bool, "2.5"},
      {"bool('abc')", Bool, "\"abc\""}, {"bool('')", Bool, "\"\""},
      {"bool('False')", Bool, "'False'"}, {"bool(True)", Bool, "True"},
      {"bool(False)", Bool, "False"},   {"bool([])", Bool, "[]"},
      {"bool([0])", Bool, "[0]"},       {"bool({'a':1})", Bool, "{'a':1}"},
      {"bool()", Bool, ""},             {"all([True,True])", All, "[True,True]"},
      {"all([1,0])", All, "[1,0]"},     {"all([])", All, "[]"},
      {"all(['a',''])", All, "['a','']"}, {"all('')", All, "\"\""},
      {"any([0,0,1])", Any, "[0,0,1]"}, {"any([])", Any, "[]"},
      {"any((0,0.0,''))", Any, "(0,0.0,'')"}, {"any('ab')", Any, "'ab'"},
      {"any('')", Any, "''"},           {"all({1:2})", All, "{1:2}"},
  };
  QStringList calls;
  for (const BuiltinCase& c : cases) calls << c.python;
  const QStringList expected = PythonResults(calls);
  if (expected.size() != calls.size()) GTEST_SKIP() << "python3 did not answer";
  for (int i = 0; i < calls.size(); ++i) {
    TPro_p p;
    TStringList messages;
    p.Messages = &messages;
    EXPECT_EQ(cases[i].ours(p, cases[i].args), expected[i].toStdString()) << cases[i].python;
    EXPECT_TRUE(messages.Empty()) << cases[i].python;
  }
}

TEST(PyValues, WrongArgumentsRaiseErrors) {
  struct ErrorCase {
    AnsiString (*call)(TPro_p&, const AnsiString&);
    const char* args;
    const char* message;
  };
  const ErrorCase cases[] = {
      {DivMod, "7,0", "divmod被零除"},   {DivMod, "7", "divmod参数错误"},
      {DivMod, "1,2,3", "divmod参数错误"}, {Bool, "len(a)", "bool参数错误"},
      {Bool, "!file?=2", "bool参数错误"},
  };
  for (const ErrorCase& c : cases) {
    TPro_p p;
    TStringList messages;
    p.Messages = &messages;
    p.CurrentLine = 4;
    EXPECT_EQ(c.call(p, c.args), "") << c.args;
    EXPECT_TRUE(p.ErrorRaised) << c.args;
    ASSERT_EQ(messages.Count(), 1) << c.args;
    EXPECT_EQ(messages[0], platform::Utf8ToGbk(std::string("[行:4]") + c.message));
  }
}

// Each print call's line as python3 prints it.
QStringList PythonPrinted(const QStringList& calls) {
  QProcess py;
  py.start("python3", {"-c", calls.join('\n')});
  if (!py.waitForFinished(30000) || py.exitCode() != 0) return {};
  return QString::fromUtf8(py.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

TEST(PyValues, PrintShowsLineAsPythonDoes) {
  // python3's call, then the evaluated arguments as this language hands
  // them over (the evaluator has already turned \n into a line break).
  const std::pair<const char*, const char*> cases[] = {
      {"print('x =', 5)", "'x =', 5"},
      {"print(\"a\", \"b\", 2.5)", "\"a\",\"b\",2.5"},
      {"print([1, 'a'])", "[1, 'a']"},
      {"print(1, 2, sep='-')", "1,2,sep='-'"},
      {"print('a', end='!\\n')", "'a',end='!\n'"},
      {"print(end='z\\n')", "end='z\n'"},
      {"print('%d', 5)", "'%d',5"},
      {"print('a,b', (1,2))", "'a,b',(1, 2)"},
      {"print('end=3')", "'end=3'"},
  };
  QStringList calls;
  for (const auto& c : cases) calls << c.first;
  const QStringList expected = PythonPrinted(calls);
  if (expected.size() != calls.size()) GTEST_SKIP() << "python3 did not answer";
  for (int i = 0; i < calls.size(); ++i)
    EXPECT_EQ(TPro_p::PrintArgs(cases[i].second), expected[i].toStdString()) << cases[i].first;
}

TEST(PyValues, PrintfFormatsItsArguments) {
  EXPECT_EQ(TPro_p::PrintArgs("\"%d apples %s\",3,\"red\"", true), "3 apples red");
  EXPECT_EQ(TPro_p::PrintArgs("\"n=%d\",4,end=\"!\"", true), "n=4!");
}

TEST(PyValues, AssignSignOutsideDoubleQuotesOnly) {
  EXPECT_TRUE(TPro_p::HasAssignSign("font=(\"a\",12)"));
  EXPECT_FALSE(TPro_p::HasAssignSign("\"a=b\""));
  EXPECT_FALSE(TPro_p::HasAssignSign("(1,2)"));
}

}  // namespace
}  // namespace hlxk
