// Compares a drawn picture pixel for pixel with a picture in tests/data/.
//
// After a deliberate change of a drawer, write the pictures again with
//   HLXK_UPDATE_FIXTURES=1 <test program> --gtest_filter=...
// and look at them before keeping them.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <cstdlib>
#include <string>

namespace hlxk::testing_pictures {

inline bool UpdatingFixtures() {
  const char* update = std::getenv("HLXK_UPDATE_FIXTURES");
  return update != nullptr && std::string(update) == "1";
}

// Success when `picture` has the size and the colours of tests/data/`name`;
// with HLXK_UPDATE_FIXTURES=1 the file is written from `picture` instead.
inline ::testing::AssertionResult MatchesGoldenPicture(const QImage& picture, const char* name) {
  const QString path = QStringLiteral(HLXK_TEST_DATA "/") + QString::fromUtf8(name);
  if (UpdatingFixtures()) {
    if (!picture.save(path, "PNG")) return ::testing::AssertionFailure() << "cannot write " << name;
    return ::testing::AssertionSuccess() << "written";
  }
  const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
  if (expected.isNull()) return ::testing::AssertionFailure() << "missing fixture " << name;
  if (expected.size() != picture.size())
    return ::testing::AssertionFailure() << name << " has another size";
  int differing = 0;
  int first_x = -1;
  int first_y = -1;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if ((expected.pixel(x, y) & 0xFFFFFF) != (picture.pixel(x, y) & 0xFFFFFF) && differing++ == 0) {
        first_x = x;
        first_y = y;
      }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " pixels differ from " << name
                                       << ", the first at (" << first_x << ", " << first_y << ")";
}

}  // namespace hlxk::testing_pictures
