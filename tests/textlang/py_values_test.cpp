// Kinds of Python-like value texts and the text of complex(); the expected
// texts come from the system's python3.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include "foundation/text_helpers.h"
#include "platform/gbk.h"
#include "textlang/py_interpreter.h"
#include "textlang/py_values.h"

namespace hlxk {
namespace {

// The kind depends on the text's shape alone, and near neighbours mark the borders: {'a':1} is a
// dict, but {1,'a:b'} stays a set because its colon lies inside a string; 0x1G has a bad digit
// after its prefix, while 0x with no digits is kPyOther.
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
  // The brackets in the failure message make an empty text or outer blanks visible.
  for (const auto& [text, kind] : cases) EXPECT_EQ(PyRepr(text), kind) << "[" << text << "]";
}

// Each line of `script` printed by python3 with repr(); blanks after commas
// removed, as this language writes containers.
QStringList PythonResults(const QStringList& expressions) {
  QString script;
  // One print per expression keeps the answers in the order of the calls.
  for (const QString& e : expressions) script += "print(repr(" + e + "))\n";
  QProcess py;
  py.start("python3", {"-c", script});
  // A python3 that cannot start also fails this wait, and one raising expression spoils the exit
  // code, so the caller gets all answers or none.
  if (!py.waitForFinished(30000) || py.exitCode() != 0) return {};
  QString out = QString::fromUtf8(py.readAllStandardOutput());
  out.replace(", ", ",");
  // The last line break would otherwise add an empty entry and upset the caller's size check.
  return out.split('\n', Qt::SkipEmptyParts);
}

// ComplexText receives just the arguments: "1,-2" must give (1-2j), and a zero real part drops the
// parentheses, so "0,3" gives 3j.
TEST(PyValues, ComplexGivesWhatPythonGives) {
  const std::pair<const char*, const char*> cases[] = {
      {"complex(1,2)", "1,2"},    {"complex(1,-2)", "1,-2"},
      {"complex()", ""},          {"complex(0,3)", "0,3"},
      {"complex(1.5,2)", "1.5,2"}, {"complex(4)", "4"},
  };
  QStringList calls;
  for (const auto& c : cases) calls << c.first;
  const QStringList expected = PythonResults(calls);
  // This also keeps expected[i] within range below.
  if (expected.size() != calls.size()) GTEST_SKIP() << "python3 did not answer";
  for (int i = 0; i < calls.size(); ++i)
    EXPECT_EQ(TPro_p::ComplexText(cases[i].second), expected[i].toStdString()) << cases[i].first;
}

}  // namespace
}  // namespace hlxk
