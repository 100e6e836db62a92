// Test entry: a QGuiApplication exists for every test, so that fonts, images
// and painters work; the offscreen platform keeps it headless.
#include <gtest/gtest.h>
#include <QApplication>
#include <cstdlib>

#include "platform/resources.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  hlxk::platform::InitResources();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
