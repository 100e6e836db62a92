// An upward call fails the build: a small project of two floors, made by the
// same function the build makes its floor libraries with, links when the
// lower floor calls only itself, and fails with an undefined reference
// naming the function when the lower floor calls one the higher floor
// defines.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

namespace hlxk::house {
namespace {

struct CmakeRun {
  bool ok = false;
  QString output;
};

CmakeRun RunCmake(const QString& cmake, const QStringList& args) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(cmake, args);
  CmakeRun run;
  if (!p.waitForStarted() || !p.waitForFinished(120000)) {
    run.output = QStringLiteral("cmake did not run: ") + p.errorString();
    return run;
  }
  run.output = QString::fromLocal8Bit(p.readAll());
  run.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  return run;
}

TEST(Layering, ALowerFloorCallingAFunctionOfAHigherOneFailsTheBuild) {
  QString cmake = QStringLiteral(HLXK_CMAKE_COMMAND);
  if (!QFileInfo(cmake).isExecutable()) cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
  if (cmake.isEmpty()) GTEST_SKIP() << "cmake is not installed";

  QTemporaryDir build;
  ASSERT_TRUE(build.isValid());
  const QString source = QStringLiteral(HLXK_SOURCE_DIR "/tests/house/data/upward_link");
  ASSERT_TRUE(QFileInfo::exists(source + QStringLiteral("/CMakeLists.txt"))) << source.toStdString();
  const QStringList build_args = {QStringLiteral("--build"), build.path()};

  const CmakeRun configure = RunCmake(cmake, {QStringLiteral("-S"), source, QStringLiteral("-B"), build.path(),
                                         QStringLiteral("-DHLXK_SOURCE_DIR=" HLXK_SOURCE_DIR),
                                         QStringLiteral("-DCMAKE_CXX_COMPILER=" HLXK_CXX_COMPILER)});
  ASSERT_TRUE(configure.ok) << configure.output.toStdString();
  const CmakeRun downward = RunCmake(cmake, build_args);
  EXPECT_TRUE(downward.ok) << downward.output.toStdString();

  ASSERT_TRUE(RunCmake(cmake, {QStringLiteral("-DUPWARD_CALL=ON"), build.path()}).ok);
  const CmakeRun upward = RunCmake(cmake, build_args);
  EXPECT_FALSE(upward.ok) << upward.output.toStdString();
  // GNU ld: "undefined reference to `HighValue()'"; lld: "undefined symbol: HighValue()".
  EXPECT_TRUE(upward.output.contains(QStringLiteral("undefined")) &&
              upward.output.contains(QStringLiteral("HighValue()")))
      << upward.output.toStdString();
}

}  // namespace
}  // namespace hlxk::house
