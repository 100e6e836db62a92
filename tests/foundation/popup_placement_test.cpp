#include "foundation/popup_placement.h"

#include <gtest/gtest.h>

namespace hlxk {
namespace {

TEST(PopupPlacement, YesNoPopupSitsAboveTheCursorAndStaysOnTheScreen) {
  const QSize popup(200, 31);
  struct Case {
    QPoint cursor;
    QPoint expected;
  } cases[] = {
      {{300, 400}, {300, 349}},   // 20 pixels above the cursor
      {{300, 51}, {300, 0}},      // exactly fits
      {{300, 10}, {300, 0}},      // a negative top becomes 0
      {{1900, 5}, {1720, 0}},     // top-right corner: left pulled in, top 0
      {{1720, 300}, {1720, 249}}, // right edge exactly at the screen's width
  };
  for (const Case& c : cases)
    EXPECT_EQ(YesNoPopupTopLeft(c.cursor, popup, 1920), c.expected) << c.cursor.x() << "," << c.cursor.y();
}

TEST(PopupPlacement, PicturePopupPositions) {
  const QSize popup(300, 200);
  const QRect work(0, 0, 1920, 1040);  // task bar of 40 below
  struct Case {
    int position;
    QPoint expected;
  } cases[] = {
      {1, {1620, 840}}, {2, {1620, 0}}, {3, {0, 0}},    {4, {810, 840}}, {5, {1620, 420}},
      {6, {810, 0}},    {7, {0, 420}},  {9, {0, 840}},  {0, {0, 840}},   {-3, {0, 840}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PicturePopupTopLeft(c.position, popup, 1920, work), c.expected) << c.position;
  // A work area that does not start at 0 shifts the bottom, and "middle" is
  // half of that bottom.
  EXPECT_EQ(PicturePopupTopLeft(1, popup, 1920, QRect(0, 30, 1920, 1050)), QPoint(1620, 880));
  EXPECT_EQ(PicturePopupTopLeft(7, popup, 1920, QRect(0, 30, 1920, 1050)), QPoint(0, 440));
}

}  // namespace
}  // namespace hlxk
