// Paired face parts drawn as both sides: the side of a key, and a group
// or material text cut down to one side's shapes.
#include <gtest/gtest.h>

#include <string>

#include "document/face_part_sides.h"
#include "document/group.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

std::string Shape(const char* name) {
  return std::string("U=1\r\nShape=0\r\nLeft=0\r\nTop=0\r\nWidth=10\r\nHeight=10\r\nPo=0,0;10,0;10,10;0,10;\r\n") +
         (*name ? std::string("UName=") + name + "\r\n" : std::string()) + "UEnd\r\n";
}

TEST(FacePartSides, TheSideOfAKey) {
  const struct {
    const char* name;
    char side;
  } cases[] = {{"Eye_L", 'L'}, {"eye_r", 'R'}, {"Eye_L_B", 'L'}, {"Brow_R", 'R'}, {"Ear_L", 'L'},
               {"Face", 0},    {"Mouth_U", 0}, {"Hair", 0},      {"Lips_Low", 0}, {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(FacePartSide(c.name), c.side) << c.name;
}

TEST(FacePartSides, OnlyAPartOfBothSidesIsCutDown) {
  const std::string both = "G\r\n" + Shape("Eye_L") + Shape("Eye_L_B") + Shape("Eye_R") + Shape("") + "GEnd\r\n";
  AnsiString left;
  ASSERT_TRUE(FacePartSideText(both, 'L', left));
  TG g;
  g.ReplaceFromText(left);
  std::vector<AnsiString> names;
  for (int i = 0; i < g.UnitCount; ++i)
    if (!g.Unit(i)->deleted) names.push_back(g.Unit(i)->UName);
  // The other side goes; unnamed shapes stay with both.
  EXPECT_EQ(names, (std::vector<AnsiString>{"Eye_L", "Eye_L_B", ""}));
  AnsiString out = "kept";
  EXPECT_FALSE(FacePartSideText("G\r\n" + Shape("Eye_R") + Shape("Eye_R_B") + "GEnd\r\n", 'L', out));
  EXPECT_EQ(out, "kept");
}

}  // namespace
}  // namespace hlxk
