// Operations on one face family of a bone: in-place scaling and one-sided
// stretches, shears and bends, the width at a height, the turned-face
// taper and cuts, the family's colours and pen, skin colours, selection,
// and the tear drops drawn under the eyes for a figure's tears level.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "figure_fixtures.h"
#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using figure_fixtures::Bone;
using figure_fixtures::ColouredPart;
using figure_fixtures::Figure;
using figure_fixtures::BoneWithParts;
using figure_fixtures::Part;
using figure_fixtures::SquarePart;


TRectD Box(const TKG& bone, const char* name) { return bone.PartBoundsByName(name); }

TEST(FaceFamily, ScalingInPlaceKeepsTheCentreAndSkipsAMissingFamily) {
  auto bone = BoneWithParts(SquarePart(40, 60, 20, "Mouth") + SquarePart(44, 58, 4, "Mouth_U") +
                    SquarePart(44, 78, 4, "Mouth_D") + SquarePart(0, 0, 10, "Nose"));
  bone->ScaleFamily("Mouth", 2, 1);
  const TRectD m = Box(*bone, "Mouth");
  EXPECT_NEAR(m.right - m.left, 40, 1e-9);
  EXPECT_NEAR((m.left + m.right) / 2, 50, 1e-9);
  EXPECT_NEAR((m.top + m.bottom) / 2, 70, 1e-9);  // the lips reach 58..82
  EXPECT_EQ(Box(*bone, "Nose"), (TRectD{0, 0, 10, 10}));
  auto plain = BoneWithParts(SquarePart(0, 0, 10, "Nose"));
  plain->ScaleFamilyBy("Mouth", 3);
  EXPECT_EQ(Box(*plain, "Nose"), (TRectD{0, 0, 10, 10}));
}

TEST(FaceFamily, OneSidedStretchesAboutTheFlooredCentre) {
  // Bounds 0..21: centre x and y floor to 10.
  auto bone = BoneWithParts(Part("0,0;10,0;21,21;0,21;", "Eye_L"));
  bone->StretchFamilyX("Eye_L", 0.5, 2);
  const TmyPoD& p = bone->parts[0]->Po;
  EXPECT_EQ(p[0].x, 5);
  EXPECT_EQ(p[1].x, 10);  // on the centre: stays
  EXPECT_EQ(p[2].x, 32);
  bone->StretchFamilyY("Eye_L", 1, 0.5);
  EXPECT_EQ(p[2].y, 15.5);
  EXPECT_EQ(p[0].y, 0);
  // About a level a quarter of the way down: floor(0 + 15.5 / 4) = 3.
  bone->StretchFamilyYAt("Eye_L", 2, 1, 25);
  EXPECT_EQ(p[0].y, -3);
  EXPECT_EQ(p[2].y, 15.5);
}

TEST(FaceFamily, BendAboutTheFamily) {
  auto mouth = BoneWithParts(Part("0,0;50,0;100,0;", "Mouth"));
  mouth->BulgeFamily("Mouth", TRectD{0, 0, 100, 10}, -8);
  EXPECT_NEAR(mouth->parts[0]->Po[1].y, -8, 1e-9);
  EXPECT_NEAR(mouth->parts[0]->Po[0].y, 0, 1e-9);
}

TEST(FaceFamily, WidthAtAHeightSpansTheFamily) {
  // The left end from the face outline, the right end from a second face
  // part sticking out; the ear is no face part.
  auto bone = BoneWithParts(Part("30,0;70,0;100,50;70,100;30,100;0,50;", "Face") +
                     Part("90,20;120,20;120,30;90,30;", "Face") + SquarePart(300, 0, 50, "Ear_L"));
  const TSpanX s = bone->FamilyWidthAtY("Face", 50, 25);
  EXPECT_EQ(s.left, 15);
  EXPECT_EQ(s.right, 105);
  const TSpanX none = bone->FamilyWidthAtY("Mouth", 7, 20);
  EXPECT_EQ(none.left, 7);
  EXPECT_EQ(none.right, 7);
}

TEST(FaceFamily, TurnedFaceTaperCutAndNotch) {
  auto bone = BoneWithParts(Part("0,0;100,0;100,100;0,100;", "Face") + Part("0,0;100,0;", "Hair"));
  const TRectD box = Box(*bone, "Face");
  bone->TurnFamilyHalf("Face", box, 0.5, 80);
  // The left side squeezed onto itself stays; the corner below 80 left of
  // the centre is cut away.
  const TmyPoD& p = bone->parts[0]->Po;
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[2].x, 100);
  bone->CutFamilyCorner("Hair", 200, -1);
  EXPECT_TRUE(bone->parts[1]->Removed);

  auto nose = BoneWithParts(Part("0,0;100,0;100,100;0,100;0,50;", "Face") +
                    Part("0,0;100,0;100,100;0,100;0,50;", "Face"));
  nose->NotchFirstOfFamily("Face", 10, 8, 40, 60);
  EXPECT_EQ(nose->parts[0]->Po.size(), 7u);
  EXPECT_EQ(nose->parts[1]->Po.size(), 5u);  // only the first part is cut

  auto jaw = BoneWithParts(Part("20,10;80,90;", "Face"));
  jaw->TurnFamilyOutline("Face", TRectD{0, 0, 100, 100}, 0.5);
  EXPECT_EQ(jaw->parts[0]->Po[0].x, 10);
  EXPECT_NEAR(jaw->parts[0]->Po[1].x, 48, 1e-9);
}

TEST(FaceFamily, ColoursOfTheLargestPart) {
  const AnsiString colours = "PenColor=1\r\nBrushColor=2\r\n";
  const AnsiString larger = "PenColor=3\r\nBrushColor=4\r\n";
  auto bone = BoneWithParts(SquarePart(0, 0, 10, "Face", colours) + SquarePart(0, 0, 20, "Face", larger) +
                    SquarePart(0, 0, 20, "Face", colours));
  const TFamilyColours c = bone->FamilyColours("Face");
  EXPECT_TRUE(bone->colours_found);
  EXPECT_EQ(c.brush, 4);  // the larger part; the later equal one does not win
  EXPECT_EQ(c.pen, 3);

  // A family of box parts only answers its first part's colours.
  auto boxes = BoneWithParts(SquarePart(0, 0, 10, "Nose", colours + "Shape=5000\r\n") +
                     SquarePart(0, 0, 50, "Nose", larger + "Shape=5000\r\n"));
  EXPECT_EQ(boxes->FamilyColours("Nose").brush, 2);

  auto none = BoneWithParts(SquarePart(0, 0, 10, "Nose", colours));
  none->colours_found = true;
  const TFamilyColours d = none->FamilyColours("Eye_L");
  EXPECT_FALSE(none->colours_found);
  EXPECT_EQ(d.brush, 16777215);
  EXPECT_EQ(d.pen, 0);
}

TEST(FaceFamily, SelectingAFamilyByNameMakesItsFirstPartCurrent) {
  TU figure;
  figure.Shape = 2222;
  figure.bones.push_back(BoneWithParts(SquarePart(0, 0, 10, "Face") + SquarePart(0, 0, 10, "Eye_L") +
                                       SquarePart(5, 0, 10, "Eye_L")));
  FigureServices services;
  EXPECT_TRUE(services.SelectBonePartByName(figure, 0, "Eye_L"));
  EXPECT_EQ(figure.bones[0]->current_part, 1);
  EXPECT_FALSE(services.SelectBonePartByName(figure, 0, "Mouth"));
  EXPECT_EQ(figure.bones[0]->current_part, 1) << "an empty family changes nothing";
  EXPECT_FALSE(services.SelectBonePartByName(figure, 1, "Face")) << "no such bone";
}

TEST(FaceFamily, PensAndSkinColours) {
  auto from = BoneWithParts(SquarePart(0, 0, 10, "Brow_L", "PenWidth=3\r\nPenColor=255\r\n"));
  const TPenRecord pen = from->FamilyPen("Brow_L");
  ASSERT_TRUE(pen.found);
  EXPECT_FALSE(from->FamilyPen("Nose").found);

  auto to = BoneWithParts(SquarePart(0, 0, 10, "Eye_L", "PenWidth=1\r\n") +
                  SquarePart(0, 0, 10, "Eye_L", "PenWidth=0\r\n") +
                  SquarePart(0, 0, 10, "Nose", "PenWidth=0\r\nbl_skin=1\r\n"));
  to->SetFamilyPen("Eye_L", pen);
  EXPECT_EQ(to->parts[0]->PenWidth, 3);
  EXPECT_EQ(to->parts[0]->PenColor, 255);
  EXPECT_EQ(to->parts[1]->PenWidth, 0);  // drawn without an outline: stays so
  to->SetFamilyPen("Eye_L", TPenRecord{});
  EXPECT_EQ(to->parts[0]->PenWidth, 3);

  EXPECT_TRUE(to->SetSkinColours(30, 40));
  EXPECT_EQ(to->parts[2]->BrushColor, 30);
  EXPECT_EQ(to->parts[2]->PenColor, 40);
  EXPECT_FALSE(from->SetSkinColours(30, 40));
}

struct Tears : ::testing::Test {
  fakes::ScopedSwitchesReset reset;
  platform::TBitmap bmp{120, 120};
  static constexpr int kBackground = 0x00FF00;
  Tears() { EdgeSmoothing = false; }
  int At(int x, int y) const { return static_cast<int>(bmp.Canvas->Pixels(x, y)); }
};

TEST_F(Tears, LevelsDrawAColumnOrOneDropFurtherDown) {
  // The left eye spans x 10..46 down to y 20: drops of radius 6 centred at
  // x 28, slot k at y 28 + 18 k. The right eye has no width: no drops.
  struct Case {
    int level;
    bool slots[3];
  };
  const Case cases[] = {{0, {false, false, false}}, {1, {true, false, false}},
                        {2, {true, true, false}},   {3, {true, true, true}},
                        {4, {false, true, false}},  {5, {false, false, true}},
                        {-2, {false, false, false}}};
  for (const Case& c : cases) {
    bmp.Canvas->Brush->Style = platform::bsSolid;
    bmp.Canvas->Brush->Color = kBackground;
    bmp.Canvas->FillRect({0, 0, bmp.Width(), bmp.Height()});
    Figure u;
    u.ReadBones(Bone(19, 20, ColouredPart("10,10;46,10;46,20;10,20;", 0x202020, "Eye_L") +
                                 ColouredPart("80,10;80,20;", 0x202020, "Eye_R")));
    u.KG_Smile_Tears = c.level;
    u.Draw(bmp, nullptr);
    for (int k = 0; k < 3; ++k) {
      const int y = 28 + 18 * k;
      EXPECT_EQ(At(28, y), c.slots[k] ? 0xFFFFFF : kBackground) << c.level << " slot " << k;
      // The grey rim on the left, the black edge one pixel lower right.
      if (c.slots[k]) {
        EXPECT_EQ(At(22, y), 0x7A7A7A) << c.level << " slot " << k;
        EXPECT_EQ(At(34, y + 1), 0) << c.level << " slot " << k;
      }
    }
    EXPECT_EQ(At(80, 28), kBackground) << c.level;
  }
}

// The family gives way to the text's parts where it stood: the other parts
// keep their order, a family with more parts (the mouth and its lips) goes
// whole, a family the bone lacks comes on top, and a text without parts
// changes nothing.
TEST(FaceFamily, ReplacingAFamilyKeepsItsPlaceAmongTheParts) {
  auto bone = BoneWithParts(SquarePart(0, 0, 40, "Face") + SquarePart(40, 60, 20, "Mouth") +
                            SquarePart(44, 58, 4, "Mouth_U") + SquarePart(10, 10, 5, "Nose"));
  for (auto& part : bone->parts) part->UpdateSize();  // as a figure read from a document has them
  const AnsiString nose = bone->FamilyText("Nose");
  ASSERT_TRUE(bone->ReplaceFamily("Mouth", SquarePart(1, 2, 3, {})));
  ASSERT_EQ(bone->parts.size(), 3u);
  EXPECT_EQ(bone->parts[0]->UName, "Face");
  EXPECT_EQ(bone->parts[1]->UName, "Mouth") << "an unnamed part takes the family's name";
  EXPECT_EQ(Box(*bone, "Mouth"), (TRectD{1, 2, 4, 5}));
  EXPECT_EQ(bone->FamilyText("Nose"), nose);
  EXPECT_TRUE(bone->ReplaceFamily("Hair", SquarePart(0, 0, 50, "Hair")));
  EXPECT_EQ(bone->parts.back()->UName, "Hair");
  const AnsiString before = bone->BlockText();
  EXPECT_FALSE(bone->ReplaceFamily("Nose", "\r\n"));
  EXPECT_EQ(bone->BlockText(), before);
  // The family's own text puts back what was there.
  const AnsiString face = bone->FamilyText("Face");
  bone->ScaleFamily("Face", 2, 2);
  ASSERT_TRUE(bone->ReplaceFamily("Face", face));
  EXPECT_EQ(bone->BlockText(), before);
}

}  // namespace
}  // namespace hlxk
