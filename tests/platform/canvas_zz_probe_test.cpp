/*
 * Prints small circles as text pictures for checking by eye; it asserts nothing about their shape.
 */
#include <gtest/gtest.h>
#include <iostream>
#include "platform/canvas.h"
#include "tests/platform/canvas_test_support.h"
namespace hlxk::platform {
TEST(Probe, Look) {
  using testing::Blank; using testing::Picture;
  for (int r : {1,2,3,4,6}) { auto b = Blank(16, 16); b->Canvas->Brush->Color = clRed; b->Canvas->Ellipse(8-r, 8-r, 8+r, 8+r); std::cout << "circle r=" << r << Picture(*b); }
  // The extra 1 makes the box odd: r=2 spans 6 to 11, five wide.
  for (int r : {2,4}) { auto b = Blank(16, 16); b->Canvas->Brush->Color = clRed; b->Canvas->Pen->Color=clRed; b->Canvas->Ellipse(8-r, 8-r, 8+r+1, 8+r+1); std::cout << "odd circle r=" << r << Picture(*b,clRed); }
}
}
