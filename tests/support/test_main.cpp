// Test entry: a QGuiApplication exists for every test, so that fonts, images
// and painters work; the offscreen platform keeps it headless.  Every test
// starts with every program-wide switch at its start value.
#include <gtest/gtest.h>
#include <QApplication>
#include <cstdlib>
#include <unistd.h>

#include "foundation/program_switches.h"
#include "platform/resources.h"
#include "platform/sound_output.h"

namespace {

class SwitchesResetBeforeEachTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { hlxk::ResetProgramSwitches(); }
};

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The browser window's engine refuses to start its sandbox for root,
  // as test machines often run; the pages the tests show are their own.
  if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  hlxk::platform::ChooseMediaBackend();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  hlxk::platform::InitResources();
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new SwitchesResetBeforeEachTest);
  return RUN_ALL_TESTS();
}
