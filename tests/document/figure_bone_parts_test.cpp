// The bone texts of a standard figure through the layer: the skeleton part
// editor's variant list written back, the head's named parts, and parts
// added on top of a bone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "document/group.h"
#include "document/layer.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "platform/string_list.h"
#include "shapes/figure/bone.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

AnsiString Square(int x, int size) {
  const AnsiString l = IntToText(x), r = IntToText(x + size), s = IntToText(size);
  return "G\r\nU=1\r\nLeft=0\r\nTop=0\r\nWidth=" + s + "\r\nHeight=" + s + "\r\nShape=0\r\nPo=" + l + ",0;" + l +
         "," + s + ";" + r + "," + s + ";" + r + ",0;\r\nUEnd\r\nGEnd\r\n";
}

class FigureBonePartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    layer.AddMaterial({}, {}, StandardBodyForAngle(0), 0, 0, true, false);
    ASSERT_EQ(layer.GroupCount, 1);
    layer.Group(0)->G_select = 1;
    figure = layer.SelectedFigure(false);
    ASSERT_NE(figure, nullptr);
  }
  TKG& Bone(int joint) { return *figure->bones[static_cast<size_t>(figure->FindBoneByEndJoint(joint))]; }
  TL layer;
  TU* figure = nullptr;
};

TEST_F(FigureBonePartsTest, TheVariantInUseBecomesTheBonesParts) {
  const AnsiString line = layer.FigureBoneLine(8);
  ASSERT_EQ(line.rfind("1=", 0), 0u);
  const AnsiString before = Bone(8).BlockText();
  const size_t parts = Bone(8).parts.size();
  ASSERT_GT(parts, 0u);
  // Given back unchanged (with other variants beside it) the bone stays.
  layer.SetBonePartsByJoint(8, "0=" + EscapeBreaks56(Square(0, 30)) + "\r\n" + line);
  EXPECT_EQ(Bone(8).InUseText(), before);
  // Another drawing in use takes the old parts' place and covers their box
  // (a 300 pixel square shrinks to the hand's size).
  const TRectD old_box = Bone(8).PlacedBounds(false);
  layer.SetBonePartsByJoint(8, "1=" + EscapeBreaks56(Square(0, 300)) + "\r\n" + "0" + line.substr(1));
  ASSERT_EQ(Bone(8).parts.size(), 1u);
  const TRectD box = Bone(8).PlacedBounds(false);
  EXPECT_NEAR((box.left + box.right) / 2, (old_box.left + old_box.right) / 2, 1);
  const double w = box.right - box.left, old_w = old_box.right - old_box.left;
  const double h = box.bottom - box.top, old_h = old_box.bottom - old_box.top;
  EXPECT_TRUE(std::fabs(w - old_w) < 1 || std::fabs(h - old_h) < 1) << w << " x " << h;
  EXPECT_LT(w, 2 * std::max(old_w, old_h));
  // Keys other than 1 and 0 are no variants; without any the bone is bare.
  layer.SetBonePartsByJoint(8, "x=" + EscapeBreaks56(Square(0, 30)) + "\r\n");
  EXPECT_TRUE(Bone(8).parts.empty());
  // A joint the figure has no bone for changes nothing.
  layer.SetBonePartsByJoint(99, line);
}

// Every drawing of the list stays with the bone, in its place, through a
// save and a read; a bone stored without spare drawings has only its own.
TEST_F(FigureBonePartsTest, EveryVariantIsKeptAndStoredWithTheFigure) {
  const AnsiString line = layer.FigureBoneLine(8);
  ASSERT_EQ(line.find("0="), AnsiString::npos) << "a standard body has one drawing a bone";
  const AnsiString list = "0=" + EscapeBreaks56(Square(0, 30)) + "\r\n" + line + "0=" +
                          EscapeBreaks56(Square(5, 40)) + "\r\n";
  layer.SetBonePartsByJoint(8, list);
  EXPECT_EQ(layer.FigureBoneLine(8), list);
  const AnsiString saved = layer.WriteGroupsText();
  TL read;
  read.AddMaterial({}, {}, saved, 0, 0, true, false);
  ASSERT_EQ(read.GroupCount, 1);
  read.Group(0)->G_select = 1;
  ASSERT_NE(read.SelectedFigure(false), nullptr);
  EXPECT_EQ(read.FigureBoneLine(8), list);
  EXPECT_EQ(read.FigureBoneLine(4).find("0="), AnsiString::npos);
  // Choosing the last drawing keeps the other two, the old one in use now
  // spare in its place.
  const AnsiString last_in_use = "0=" + EscapeBreaks56(Square(0, 30)) + "\r\n" + "0" + line.substr(1) + "1=" +
                                 EscapeBreaks56(Square(5, 40)) + "\r\n";
  read.SetBonePartsByJoint(8, last_in_use);
  const TStringList now(read.FigureBoneLine(8)), asked(last_in_use);
  ASSERT_EQ(now.Count(), 3);
  EXPECT_EQ(now[0], asked[0]);
  EXPECT_EQ(now[1], asked[1]);
  EXPECT_EQ(now[2].rfind("1=", 0), 0u);
  // An empty list leaves the bone bare, with no drawings kept.
  read.SetBonePartsByJoint(8, "");
  EXPECT_EQ(read.FigureBoneLine(8).find("0="), AnsiString::npos);
}

TEST_F(FigureBonePartsTest, HeadPartsByName) {
  const AnsiString face = layer.HeadPartText("Face");
  EXPECT_NE(face.find("UEnd"), AnsiString::npos);
  const TRectD box = layer.HeadPartRect("Face");
  EXPECT_GT(box.right, box.left);
  EXPECT_GT(box.bottom, box.top);
  EXPECT_EQ(layer.HeadPartText("NoSuchPart"), "");
}

TEST_F(FigureBonePartsTest, PartsAddedOnTopAreCentredOnTheBone) {
  const size_t parts = Bone(4).parts.size();
  const TRectD old_box = Bone(4).PlacedBounds(false);
  layer.AddBonePartText(4, Square(1000, 10), {});
  ASSERT_EQ(Bone(4).parts.size(), parts + 1);
  const TRectD box = Bone(4).PlacedBounds(false);
  EXPECT_NEAR((box.left + box.right) / 2, (old_box.left + old_box.right) / 2, 1) << "not at x 1000";
  layer.AddBonePartText(4, "", {});
  EXPECT_EQ(Bone(4).parts.size(), parts + 1) << "an empty text adds nothing";
}

}  // namespace
}  // namespace hlxk
