// Editing a bone's parts as a set: scaling the selection in place, pens,
// picks of the current and the hit part, box, tagged and main parts, and
// the locate points.
#include <gtest/gtest.h>

#include <memory>

#include "characters/body_part.h"
#include "figure_fixtures.h"
#include "foundation/text_helpers.h"
#include "shapes/bone.h"

namespace hlxk {
namespace {

using figure_fixtures::BoneWithParts;
using figure_fixtures::Part;
using figure_fixtures::SquarePart;


double Width(const TKU& u) { return u.Bounds().right - u.Bounds().left; }

TEST(BonePartEditing, ScalingTheSelectionInPlace) {
  // The only Eye_L part scales alone, about its own centre.
  auto one = BoneWithParts(SquarePart(0, 0, 10, "Eye_L") + SquarePart(20, 0, 10, "Eye_L_B") + SquarePart(40, 0, 10));
  one->current_part = 0;
  one->ScaleSelection(true, 2);
  EXPECT_EQ(Width(*one->parts[0]), 20);
  EXPECT_EQ(one->parts[0]->Centre().x, 5);
  EXPECT_EQ(Width(*one->parts[1]), 10);
  // Two Eye_L parts: the whole family, eyeball included.
  auto two = BoneWithParts(SquarePart(0, 0, 10, "Eye_L") + SquarePart(0, 0, 10, "Eye_L") + SquarePart(20, 0, 10, "Eye_L_B") +
                    SquarePart(40, 0, 10));
  two->current_part = 0;
  two->ScaleSelectionBy(2);
  EXPECT_EQ(Width(*two->parts[2]), 20);
  EXPECT_EQ(Width(*two->parts[3]), 10);
  // No current part: every part, about the bone's centre.
  auto all = BoneWithParts(SquarePart(0, 0, 10) + SquarePart(30, 0, 10));
  all->ScaleSelection(true, 2);
  const TRectD b = all->Bounds();
  EXPECT_EQ(b.left, -20);
  EXPECT_EQ(b.right, 60);
}

TEST(BonePartEditing, PenWidthsAndColours) {
  auto bone = BoneWithParts(SquarePart(0, 0, 10, nullptr, "PenWidth=2.7\r\nBrushColor=100\r\n") + SquarePart(0, 0, 5));
  EXPECT_EQ(bone->CurrentBrushColor(), 16777215);
  bone->current_part = 0;
  bone->AddPenWidth(1);
  EXPECT_EQ(bone->parts[0]->PenWidth, 3);
  bone->AddPenWidth(-5);
  EXPECT_EQ(bone->parts[0]->PenWidth, 0);
  EXPECT_EQ(bone->CurrentBrushColor(), 100);
  bone->SetPenWidth(4);
  EXPECT_EQ(bone->parts[1]->PenWidth, 4);
  bone->DarkenCurrent(50);
  EXPECT_NE(bone->parts[0]->BrushColor, 100);
  EXPECT_FALSE(bone->FirstPartBrushClear());
  EXPECT_TRUE(BoneWithParts({})->FirstPartBrushClear());
}

TEST(BonePartEditing, PicksTheSmallestOrTheNearestPart) {
  // Equal areas overlapping: the later part is picked.
  auto bone = BoneWithParts(SquarePart(0, 0, 20) + SquarePart(5, 5, 20) + SquarePart(100, 100, 5));
  bone->SelectPartAt({10, 10}, {0, 0});
  EXPECT_EQ(bone->current_part, 1);
  bone->SelectPartAt({500, 500}, {0, 0});
  EXPECT_EQ(bone->current_part, -1);
  EXPECT_TRUE(bone->HitNearestByBox({8, 8}, {0, 0}));
  EXPECT_EQ(bone->hit_part, 0);  // centre (10, 10) is nearer than (15, 15)
  EXPECT_FALSE(bone->HitNearestByBox({60, 60}, {0, 0}));
  EXPECT_EQ(bone->hit_part, -1);
  EXPECT_TRUE(bone->HitNearestByEllipse(TRectD{95, 95, 110, 110}, {102, 102}, {0, 0}));
  EXPECT_EQ(bone->hit_part, 2);
}

TEST(BonePartEditing, BoxTaggedAndMainParts) {
  auto bone = BoneWithParts(SquarePart(0, 0, 10, nullptr, "tag=100\r\ngroup=3\r\n") + SquarePart(0, 0, 30, nullptr, "Shape=2\r\n") +
                     SquarePart(0, 0, 20) + SquarePart(0, 0, 25));
  EXPECT_EQ(bone->LargestPlainPart(), 3);  // kind 0, untagged, the largest
  EXPECT_EQ(bone->MaxGroupNumber(), 3);
  bone->EnsureMainPart();
  EXPECT_TRUE(bone->parts[1]->bl_main_u);  // the first untagged part
  EXPECT_TRUE(bone->parts[1]->bl_main_u_d);
  bone->RemovePartsByTag(100);
  EXPECT_EQ(bone->LivePartCount(), 3);
  bone->MakeBoxPart(41, 21);
  ASSERT_EQ(bone->parts.size(), 1u);
  EXPECT_TRUE(bone->parts[0]->BrushClear);
  EXPECT_EQ(bone->parts[0]->Bounds(), (TRectD{-20, -10, 20, 10}));
  EXPECT_EQ(bone->current_part, 0);
  EXPECT_TRUE(bone->FirstPartBrushClear());
}

TEST(BonePartEditing, LocatePoints) {
  auto bone = BoneWithParts(Part("0,0;40,0;40,200;0,200;"));
  EXPECT_EQ(bone->LocateLength(4), 50);
  EXPECT_EQ(bone->locate1.y, 75);
  EXPECT_EQ(bone->locate2.y, 125);
  bone->SetLocatePoints({10, 30}, {10, 10});
  EXPECT_EQ(bone->locate1.y, 10);  // the higher point first
  EXPECT_EQ(bone->LocateLength(4), 20);
  bone->ClearLocatePoints();
  EXPECT_FALSE(bone->HasLocatePo());
  auto flat = BoneWithParts(Part("0,0;40,0;"));
  EXPECT_EQ(flat->LocateLength(4), 1);  // no height: 1, never 0
}

}  // namespace
}  // namespace hlxk
