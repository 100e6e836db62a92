// The Python-like language within bounds: every growth of a value stops
// with MemoryError at the size limit, values that hold one another in a
// cycle are freed with the run, and the fuzzing finds end under the step
// bound.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "textlang/py_run_support.h"

namespace hlxk {
namespace {

using pytest::RunPy;

// A run in which a value may hold at most 1000 characters, items or entries.
pytest::Run RunLimited(const char* program) {
  TPro_p p;
  p.Engine().sizeLimit = 1000;
  return RunPy(p, platform::Utf8ToGbk(program));
}

// Each program grows one value past a limit of 1000 characters, items or
// entries; the run stops at the growing line with MemoryError.
TEST(PyBounds, EveryGrowthStopsAtTheSizeLimit) {
  struct Case {
    const char* program;
    const char* message;
  };
  const Case cases[] = {
      {"a = []\nwhile True:\n    a.append(0)", "[行:3]MemoryError:数据太大(超过1000)"},
      {"a = [0]\nwhile True:\n    a.extend(a)", "[行:3]MemoryError:数据太大(超过1000)"},
      {"a = []\nwhile True:\n    a.insert(0, 1)", "[行:3]MemoryError:数据太大(超过1000)"},
      {"a = [0]\nwhile True:\n    a += a", "[行:3]MemoryError:数据太大(超过1000)"},
      {"a = [0]\nwhile True:\n    a = a + a", "[行:3]MemoryError:数据太大(超过1000)"},
      {"a = [0]\nwhile True:\n    a[0:0] = a", "[行:3]MemoryError:数据太大(超过1000)"},
      {"t = (0,)\nwhile True:\n    t = t + t", "[行:3]MemoryError:数据太大(超过1000)"},
      {"a = [1]\nwhile True:\n    a = [*a, *a]", "[行:3]MemoryError:数据太大(超过1000)"},
      {"s = 'ab'\nwhile True:\n    s += s", "[行:3]MemoryError:数据太大(超过1000)"},
      {"s = 'x'\nwhile True:\n    s = s + 'y'", "[行:3]MemoryError:数据太大(超过1000)"},
      {"s = 'ab'\nwhile True:\n    s = '-'.join([s, s])", "[行:3]MemoryError:数据太大(超过1000)"},
      {"s = 'ab'\nwhile True:\n    s = s.replace('a', 'aa')", "[行:3]MemoryError:数据太大(超过1000)"},
      {"s = 'a'.ljust(5000)", "[行:1]MemoryError:数据太大(超过1000)"},
      {"s = '7'.zfill(5000)", "[行:1]MemoryError:数据太大(超过1000)"},
      {"s = '%5000d' % 1", "[行:1]MemoryError:数据太大(超过1000)"},
      {"s = '{:>99999999999999}'.format(1)", "[行:1]MemoryError:数据太大(超过1000)"},
      {"s = f'{2.5:.5000f}'", "[行:1]MemoryError:数据太大(超过1000)"},
      {"d = {}\ni = 0\nwhile True:\n    d[i] = i\n    i += 1", "[行:4]MemoryError:数据太大(超过1000)"},
      {"d = {}\nfor i in range(10**9):\n    d.setdefault(i, 0)", "[行:3]MemoryError:数据太大(超过1000)"},
      {"d = {}\nfor i in range(10**9):\n    d.update({i: 0})", "[行:3]MemoryError:数据太大(超过1000)"},
      {"s = set()\nfor i in range(10**9):\n    s.add(i)", "[行:3]MemoryError:数据太大(超过1000)"},
      {"s = set()\nfor i in range(10**9):\n    s.update([i])", "[行:3]MemoryError:数据太大(超过1000)"},
      {"a = [i for i in range(10**9)]", "[行:1]MemoryError:数据太大(超过1000)"},
      {"a = [0 for i in range(999) for j in range(2)]", "[行:1]MemoryError:数据太大(超过1000)"},
      {"d = {i: 0 for i in [0] * 999 + list(range(2000))}", "[行:1]MemoryError:数据太大(超过1000)"},
      {"a = list(range(10**9))", "[行:1]MemoryError:数据太大(超过1000)"},
      {"x = [0] * 1001", "[行:1]MemoryError:重复的结果太大(超过1000)"},
  };
  for (const Case& c : cases) {
    const pytest::Run r = RunLimited(c.program);
    EXPECT_FALSE(r.finished) << c.program;
    ASSERT_FALSE(r.messages.Empty()) << c.program;
    EXPECT_EQ(platform::GbkToUtf8(r.messages[0]), c.message) << c.program;
  }
  // At the limit itself a value is whole, and a range is counted, not walked.
  const pytest::Run r = RunLimited(
      "a = [0] * 999\na.append(1)\ns = 'a' * 999 + 'b'\nd = {i: i for i in range(1000)}\n"
         "print(len(a), len(s), len(d), 10**9 in range(10**10), 7 in range(0, 10**12, 7), "
         "8 in range(0, 10**12, 7), range(10**12)[-1], len(range(0, 10**12, 7)), 3.0 in range(5))");
  EXPECT_TRUE(r.finished) << platform::GbkToUtf8(r.messages.Text());
  EXPECT_EQ(r.printed, "1000 1000 1000 True True False 999999999999 142857142858 True\n");
}

// A list that holds itself, and a function that is a variable of the scope
// it keeps, outlive their last outside reference; the next run frees them.
TEST(PyBounds, ValuesInACycleAreFreedWithTheRun) {
  TPro_p p;
  const pytest::Run r = RunPy(
      p, "a = []\na.append(a)\nd = {}\nd['me'] = d\n"
         "def make():\n    def again():\n        return again\n    return again\ng = make()\n"
         "def leak():\n    x = [1]\n    x.append(x)\nfor i in range(100):\n    leak()\nprint(a, d)");
  ASSERT_TRUE(r.finished) << platform::GbkToUtf8(r.messages.Text());
  EXPECT_EQ(r.printed, "[[...]] {'me':{...}}\n");
  PyEngine& e = p.Engine();
  const std::weak_ptr<PyItems> list = e.globals.Find("a")->items;
  const std::weak_ptr<PyDictData> dict = e.globals.Find("d")->dict;
  ASSERT_FALSE(e.globals.Find("g")->fn->outer.empty());
  const std::weak_ptr<PyScope> scope = e.globals.Find("g")->fn->outer.front();
  EXPECT_GE(e.LiveContainers(), 100u);  // the lists leak() made hold themselves
  const pytest::Run next = RunPy(p, "b = 1");
  ASSERT_TRUE(next.finished);
  EXPECT_TRUE(list.expired());
  EXPECT_TRUE(dict.expired());
  EXPECT_TRUE(scope.expired());
  EXPECT_EQ(p.Engine().LiveContainers(), 0u);
}

// The loop guard's question answered Yes: the run ends there (the step bound
// of the fuzz target).
struct StoppingUi : platform::HeadlessUiServices {
  int questions = 0;
  int ShowMessage(const AnsiString&, const AnsiString&, int) override {
    ++questions;
    return platform::kIdYes;
  }
  void PumpEvents() override {}
};

TEST(PyBounds, FuzzRegressionInputsEndUnderTheStepBound) {
  const QDir dir(QStringLiteral(HLXK_SOURCE_DIR "/fuzz/regressions/py_program"));
  const QStringList files = dir.entryList(QDir::Files, QDir::Name);
  ASSERT_FALSE(files.isEmpty());
  for (const QString& name : files) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray bytes = f.readAll();
    StoppingUi ui;
    platform::SetUi(&ui);
    TPro_p p;
    TStringList program, messages;
    p.Program = &program;
    p.Messages = &messages;
    const bool finished = p.RunProgram(AnsiString(bytes.constData(), static_cast<size_t>(bytes.size())));
    platform::SetUi(nullptr);
    // Refused with a message, or stopped by the guard's first question.
    EXPECT_FALSE(finished) << name.toStdString();
    EXPECT_LE(ui.questions, 1) << name.toStdString();
    EXPECT_LE(p.Engine().loopGuard.Statements(), 100001) << name.toStdString();
    EXPECT_FALSE(messages.Empty() && ui.questions == 0) << name.toStdString();
  }
}

}  // namespace
}  // namespace hlxk
