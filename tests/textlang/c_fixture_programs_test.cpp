// The fixture programs under tests/data/c_like check their own results:
// each counts its checks, the failed ones print their numbers, and the
// count must reach the number the program plans.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "textlang/c_run_fixture.h"

namespace hlxk {
namespace {

using testing_support::CRun;

TEST(CFixturePrograms, EveryProgramPassesItsOwnChecks) {
  const QDir dir(QStringLiteral(HLXK_TEST_DATA "/c_like"));
  const QStringList files = dir.entryList({QStringLiteral("*.c")}, QDir::Files, QDir::Name);
  ASSERT_FALSE(files.isEmpty());
  for (const QString& name : files) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray gbk = f.readAll();  // the sources are GBK, as the editor saves them
    CRun run;
    ASSERT_TRUE(run.c.RunMain(gbk.toStdString())) << name.toStdString();
    EXPECT_EQ(run.Messages(), "") << name.toStdString();
    EXPECT_EQ(run.Printed(), "") << name.toStdString();
    EXPECT_EQ(run.Global("fails"), "0") << name.toStdString();
    EXPECT_EQ(run.Global("checks"), run.Global("planned")) << name.toStdString();
  }
}

}  // namespace
}  // namespace hlxk
