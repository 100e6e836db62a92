// Test entry: a QGuiApplication exists for every test, so that fonts, images
// and painters work; the offscreen platform keeps it headless.  Test
// programs of a floor with windows (built with HLXK_TEST_WIDGETS) make a
// QApplication; the others link no Qt Widgets at all.  Every test starts
// with every program-wide switch at its start value.
#include <gtest/gtest.h>
#if HLXK_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include <cstdlib>
#include <unistd.h>

#include "platform/resources.h"
#include "platform/sound_output.h"
#if HLXK_TEST_SWITCHES
#include "foundation/program_switches.h"
#endif
#if HLXK_TEST_SWITCHES && HLXK_TEST_WIDGETS
#include "foundation/ui/form_lookup.h"
#endif
#if HLXK_TEST_RUNTIME
#include "runtime/group_motion.h"
#endif

#if HLXK_TEST_SWITCHES
namespace {

class SwitchesResetBeforeEachTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { hlxk::ResetProgramSwitches(); }
};

}  // namespace
#endif

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The browser window's engine refuses to start its sandbox for root,
  // as test machines often run; the pages the tests show are their own.
  if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  hlxk::platform::ChooseMediaBackend();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  TestApplication app(argc, argv);
  hlxk::platform::InitResources();
#if HLXK_TEST_RUNTIME
  // The groups move and pose their figures by the runtime's rules, as the
  // program installs them at start.
  hlxk::TRuntimeGroupMotion groupMotion;
  hlxk::SetGroupMotion(&groupMotion);
#endif
  ::testing::InitGoogleTest(&argc, argv);
#if HLXK_TEST_SWITCHES
  ::testing::UnitTest::GetInstance()->listeners().Append(new SwitchesResetBeforeEachTest);
#endif
  const int rc = RUN_ALL_TESTS();
#if HLXK_TEST_SWITCHES && HLXK_TEST_WIDGETS
  // The forms the tests made and kept end with the application, as the
  // program's do.
  hlxk::DeleteRegisteredForms();
#endif
#if HLXK_TEST_RUNTIME
  hlxk::SetGroupMotion(nullptr);
#endif
  return rc;
}
