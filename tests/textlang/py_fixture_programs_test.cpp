// The fixture programs under tests/data/py_like check their own results:
// each counts its checks, a failed one prints its number, and the count
// must reach the number the program plans.  python3 runs them to the same
// silent end.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "textlang/py_run_support.h"

namespace hlxk {
namespace {

TEST(PyFixturePrograms, EveryProgramPassesItsOwnChecks) {
  const QDir dir(QStringLiteral(HLXK_TEST_DATA "/py_like"));
  const QStringList files = dir.entryList({QStringLiteral("*.py")}, QDir::Files, QDir::Name);
  ASSERT_FALSE(files.isEmpty());
  QStringList sources;
  for (const QString& name : files) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray gbk = f.readAll();  // the sources are GBK, as the editor saves them
    sources << QString::fromStdString(platform::GbkToUtf8(gbk.toStdString()));
    TPro_p p;
    const pytest::Run r = pytest::RunPy(p, gbk.toStdString());
    EXPECT_TRUE(r.finished) << name.toStdString();
    EXPECT_EQ(platform::GbkToUtf8(r.messages.Text()), "") << name.toStdString();
    EXPECT_EQ(r.printed, "") << name.toStdString();
    EXPECT_EQ(p.GlobalText("fails"), "0") << name.toStdString();
    EXPECT_EQ(p.GlobalText("checks"), p.GlobalText("planned")) << name.toStdString();
  }
  const QStringList python = pytest::PythonOutputs(sources);
  if (python.size() != sources.size()) GTEST_SKIP() << "python3 did not answer";
  for (int i = 0; i < files.size(); ++i) EXPECT_EQ(python[i].toStdString(), "") << files[i].toStdString();
}

}  // namespace
}  // namespace hlxk
