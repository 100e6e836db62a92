// Test entry: a QGuiApplication exists for every test, so that fonts, images
// and painters work; the offscreen platform keeps it headless.
#include <gtest/gtest.h>
#include <QApplication>
#include <cstdlib>
#include <unistd.h>

#include "platform/resources.h"
#include "platform/sound_output.h"
#include "runtime/group_motion.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The browser window's engine refuses to start its sandbox for root,
  // as test machines often run; the pages the tests show are their own.
  if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  hlxk::platform::ChooseMediaBackend();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  hlxk::platform::InitResources();
  // The groups move and pose their figures by the runtime's rules, as the
  // program installs them at start.
  hlxk::TRuntimeGroupMotion groupMotion;
  hlxk::SetGroupMotion(&groupMotion);
  ::testing::InitGoogleTest(&argc, argv);
  const int rc = RUN_ALL_TESTS();
  hlxk::SetGroupMotion(nullptr);
  return rc;
}
