// Hands, feet and clothing put on a figure's bones: the hand material's
// size, place and kept colours, the torso, skirt and shoe rules, mirrored
// limb pieces on a figure seen from behind, face parts swapped in their
// box, the skirt placeholder and skin parts coloured like the face.
#include <gtest/gtest.h>

#include <cmath>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"
#include "shapes/figure_fixtures.h"
#include "shapes/shape.h"
#include "support/material_text_lookups.h"

namespace hlxk {
namespace {

using figure_fixtures::Bone;
using figure_fixtures::Figure;
using figure_fixtures::Part;

// The standard figure with one small part on each of its bones.
struct Dressed : Figure {
  Dressed() {
    AnsiString text;
    for (const auto& b : figure_fixtures::kBones)
      text += Bone(b[0], b[1], Part("0,0;4,0;4,4;0,4;", nullptr, "BrushColor=123\r\nPenColor=45\r\n"));
    ReadBones(text);
  }
  TKG& At(int joint) { return *bones[static_cast<size_t>(FindBoneByEndJoint(joint))]; }
  double Length(int from, int to) {
    return std::hypot(Po[to].x - Po[from].x, Po[to].y - Po[from].y);
  }
};

TRectD Box(TKG& bone) { return bone.PlacedBounds(false); }
double Cx(const TRectD& r) { return (r.left + r.right) / 2; }
double Cy(const TRectD& r) { return (r.top + r.bottom) / 2; }

TEST(FigureClothing, HandMaterialSizedPlacedAndColouredLikeTheOldHand) {
  Dressed f;
  const AnsiString name = "掌01"_gbk;
  ASSERT_FALSE(HandMaterialText(name).empty());
  f.SetHandMaterialByName(name, true, false);
  EXPECT_EQ(f.Hand_L, name);
  EXPECT_EQ(f.selected_joint, 4);
  TKG& hand = f.At(4);
  ASSERT_GT(hand.parts.size(), 1u);
  const TRectD b = Box(hand);
  // A hanging hand: its fingers down, 1.2 bone lengths high (turned by the
  // bone's slight slant), between the joints.
  EXPECT_NEAR(b.bottom - b.top, 1.2 * f.Length(3, 4), 1.0);
  EXPECT_LT(b.right - b.left, b.bottom - b.top);
  EXPECT_NEAR(Cx(b), (f.Po[3].x + f.Po[4].x) / 2, 1e-6);
  EXPECT_NEAR(Cy(b), (f.Po[3].y + f.Po[4].y) / 2, 1e-6);
  for (const auto& part : hand.parts) EXPECT_EQ(part->BrushColor, 123);
  EXPECT_TRUE(f.Hand_R.empty());
  // A pose line's hand descriptor puts the material the same way up.
  Dressed posed;
  ASSERT_TRUE(posed.ApplyHandMaterial("Name:" + name + ";", false));
  const TRectD r = Box(posed.At(8));
  EXPECT_LT(r.right - r.left, r.bottom - r.top);
  EXPECT_NEAR(r.bottom - r.top, 1.2 * posed.Length(7, 8), 1.0);
  // An unknown name changes nothing.
  const AnsiString before = f.At(8).BlockText();
  f.SetHandMaterialByName("没有这种手"_gbk, false, true);
  EXPECT_EQ(f.At(8).BlockText(), before);
}

TEST(FigureClothing, TorsoSkirtAndShoesBySuitCode) {
  const AnsiString piece = Part("0,0;100,0;100,50;0,50;");
  Dressed f;
  ASSERT_TRUE(f.PutBoneMaterial(0, piece, false));
  const TRectD torso = Box(f.At(0));
  EXPECT_NEAR(torso.right - torso.left, 1.2 * f.Length(1, 5), 1e-6);
  EXPECT_NEAR(torso.top, (f.Po[0].y + f.Po[19].y) / 2, 1e-6);
  EXPECT_NEAR(Cx(torso), f.Po[0].x, 1e-6);

  ASSERT_TRUE(f.PutBoneMaterial(10, piece, false));
  const TRectD skirt = Box(f.At(10));
  EXPECT_NEAR(skirt.right - skirt.left, 2 * f.Length(11, 15), 1e-6);
  EXPECT_NEAR(skirt.top, (f.Po[10].y + f.Po[9].y) / 2, 1e-6);

  ASSERT_TRUE(f.PutBoneMaterial(14, piece, false));
  const TRectD shoe = Box(f.At(14));
  EXPECT_NEAR(Cx(shoe), (f.Po[13].x + f.Po[14].x) / 2, 1e-6);

  // A torso without a box part on a figure facing -90: twice the spine.
  Dressed side;
  side.Body_Ori = -90;
  ASSERT_TRUE(side.PutBoneMaterial(100, piece, false));
  const TRectD t = Box(side.At(0));
  EXPECT_NEAR(t.bottom - t.top, 2 * side.Length(0, 9), 1e-6);

  EXPECT_FALSE(f.PutBoneMaterial(0, "", false));
  EXPECT_FALSE(f.PutBoneMaterial(99, piece, false));  // no bone ends there
}

TEST(FigureClothing, LimbPiecesMirrorForAFigureSeenFromBehind) {
  // A right triangle with its right angle at the top left.
  const AnsiString piece = Part("0,0;40,0;0,100;");
  struct Case {
    int facing;
    bool mirror;
    bool mirrored;
  };
  for (const Case c : {Case{0, false, false}, Case{0, true, true}, Case{180, false, true},
                       Case{180, true, false}}) {
    Dressed f;
    f.Po[5] = {50, 50};
    f.Po[6] = {50, 150};  // the upper arm hangs straight down
    f.Body_Ori = c.facing;
    ASSERT_TRUE(f.PutBoneMaterial(6, piece, c.mirror));
    const TKU& p = *f.At(6).parts[0];
    const TRectD b = p.Bounds();
    // The corner of the right angle is on the left, or on the right once mirrored.
    EXPECT_NEAR(p.Po[0].x, c.mirrored ? b.right : b.left, 1e-6) << c.facing << c.mirror;
    EXPECT_NEAR(b.bottom - b.top, 120, 1e-6);
  }
}

TEST(FigureClothing, FacePartsSwapInTheirBoxAndSkinFollowsTheFace) {
  Dressed f;
  f.At(20).ReplaceParts(Part("0,0;60,0;60,80;0,80;", "Face", "BrushColor=500\r\nPenColor=600\r\n") +
                        Part("20,30;40,30;40,50;20,50;", "Nose"));
  ASSERT_TRUE(f.PutBoneMaterial(1004, Part("0,0;10,0;10,5;0,5;"), false));
  const TRectD nose = f.At(20).PartBoundsByName("Nose");
  EXPECT_NEAR(nose.right - nose.left, 20, 1e-6);
  EXPECT_NEAR(Cx(nose), 30, 1e-6);
  EXPECT_NEAR(Cy(nose), 40, 1e-6);
  EXPECT_EQ(f.At(20).CountPartsNamed("Nose"), 1);

  ASSERT_TRUE(f.PutBoneMaterial(7, Part("0,0;10,0;10,30;", nullptr, "bl_skin=1\r\n") + Part("0,0;5,5;0,9;"), false));
  EXPECT_EQ(f.At(7).parts[0]->BrushColor, 500);
  EXPECT_EQ(f.At(7).parts[0]->PenColor, 600);
  EXPECT_NE(f.At(7).parts[1]->BrushColor, 500);
}

TEST(FigureClothing, NoSkirtLeavesAPlaceholderAndNoSuitText) {
  Dressed f;
  EXPECT_FALSE(f.BoneSuitText(10).empty());
  const TRectD foot = Box(f.At(18));
  f.ReorderBonesForFacing(false, true, true, false);
  TKG& hips = f.At(10);
  ASSERT_EQ(hips.parts.size(), 1u);
  EXPECT_TRUE(hips.parts[0]->BrushClear);
  const int w = static_cast<int>(std::floor(std::fabs(f.Po[11].x - f.Po[15].x)));
  EXPECT_EQ(hips.parts[0]->Bounds().right - hips.parts[0]->Bounds().left, 2 * (w / 2));
  EXPECT_EQ(f.BoneSuitText(10), "");
  // Shoes move a tenth of the shin down.
  const TRectD moved = Box(f.At(18));
  EXPECT_NEAR(moved.top - foot.top, (f.Po[17].y - f.Po[16].y) / 10, 1e-6);
  const AnsiString suit = f.BoneSuitText(18);
  EXPECT_EQ(suit.substr(0, 15), "G\r\nsuitStyle=18");
}

TEST(FigureClothing, ABuiltInSuitDressesTheSelectedFigure) {
  TStringList names;
  ListMaterialBlockNames(BuiltInMaterialList(BuiltInMaterials::Suits), names);
  ASSERT_GE(names.Count(), 3);
  Dressed body;
  TP page;
  page.RawText = "L\r\nG\r\nU=1\r\nShape=2222\r\nPo=" + AnsiString(figure_fixtures::kJoints) +
                 "\r\nKG=" + EscapeBreaks56(body.WriteBones({})) + "\r\nUEnd\r\nGEnd\r\nLEnd\r\n";
  page.ParseRawText();
  TL& layer = *page.Current();
  layer.Group(0)->G_select = 1;
  const AnsiString suit = testing_support::SuitMaterialText(names[0]);
  ASSERT_FALSE(suit.empty());
  EXPECT_GT(page.DressFigure(suit, 0), 0);
  TU& f = *layer.SelectedFigure(false);
  const auto colour_at = [&](int joint) {
    return f.bones[static_cast<size_t>(f.FindBoneByEndJoint(joint))]->parts.front()->BrushColor;
  };
  // The school suit: a blue shirt, dark blue skirt, dark shoes.
  EXPECT_EQ(colour_at(0), platform::RGB(33, 150, 243));
  EXPECT_EQ(colour_at(10), platform::RGB(25, 55, 120));
  EXPECT_EQ(colour_at(14), platform::RGB(40, 40, 40));
  EXPECT_EQ(colour_at(18), platform::RGB(40, 40, 40));
  // Taken off again, the shirt comes back as suit material.
  EXPECT_EQ(f.BoneSuitText(0).substr(0, 14), "G\r\nsuitStyle=0");
}

}  // namespace
}  // namespace hlxk
