// Bone parts of the standard figure exchanged for part lists: fitted to the
// limb's length by the locate points, fitted into the old box, families
// replaced, the export texts, and the limb seams.
#include <gtest/gtest.h>

#include <cmath>

#include "document/figure_part_services.h"
#include "document/group.h"
#include "document/layer.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/figure_services.h"
#include "shapes/figure_fixtures.h"
#include "standard_figure_fixture.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using platform::TBitmap;

using figure_fixtures::Part;

class PartReplacement : public figure_fixtures::StandardFigureTest {
 protected:
  double Length(int joint) {
    const TKG& b = Bone(joint);
    const TPointD p = f->Po[static_cast<size_t>(b.p_idx1)], q = f->Po[static_cast<size_t>(b.p_idx2)];
    return std::hypot(q.x - p.x, q.y - p.y);
  }
  static double Height(const TRectD& b) { return b.bottom - b.top; }
  static TPointD Centre(const TRectD& b) { return {(b.left + b.right) / 2, (b.top + b.bottom) / 2}; }
};

TEST_F(PartReplacement, ALimbMaterialSpansTheBoneByItsLocateLength) {
  // A 10 x 28 part without locate points: its locate length is its height
  // over the factor, so it ends factor x the bone's length high.
  const struct {
    int joint;
    double factor;
  } cases[] = {{18, 1.4}, {14, 1.4}, {8, 1.2}, {4, 1.2}, {20, 1.2}};
  for (const auto& c : cases) {
    const TPointD old_centre = Centre(Bone(c.joint).PlacedBounds(false));
    f->ReplaceBonePartsFitted(c.joint, Part("0,0;10,0;10,28;0,28;"));
    const TRectD box = Bone(c.joint).PlacedBounds(false);
    EXPECT_NEAR(Height(box), Length(c.joint) * c.factor, 1e-9) << c.joint;
    EXPECT_NEAR(Centre(box).x, old_centre.x, 1e-9) << c.joint;
    EXPECT_NEAR(Centre(box).y, old_centre.y, 1e-9) << c.joint;
  }
  // Locate points in the list decide the scale, whatever its height.
  f->ReplaceBonePartsFitted(18, Part("0,0;10,0;10,28;0,28;") + "Locate_Po=0,0;0,10\r\n");
  EXPECT_NEAR(Height(Bone(18).PlacedBounds(false)), 28 * Length(18) / 10, 1e-9);
}

TEST_F(PartReplacement, AHeadInTheOldBoxKeepsMouthAcrossAndFaceDown) {
  const TPointD mouth = Centre(Bone(20).PlacedBoundsOfMouth("Mouth"));
  const TPointD face = Centre(Bone(20).PlacedBoundsOfMouth("Face"));
  const AnsiString head = Part("0,0;80,0;80,90;0,90;", "Face") + Part("50,60;70,60;70,70;50,70;", "Mouth");
  EXPECT_TRUE(f->ReplaceBonePartsInBox(20, head, false, false));
  EXPECT_NEAR(Centre(Bone(20).PlacedBoundsOfMouth("Mouth")).x, mouth.x, 1e-9);
  EXPECT_NEAR(Centre(Bone(20).PlacedBoundsOfMouth("Face")).y, face.y, 1e-9);
  EXPECT_EQ(Bone(20).current_part, -1);

  f->Hand_L = "open";
  EXPECT_FALSE(f->ReplaceBonePartsInBox(4, Part("0,5;10,5;20,5;"), false, false))
      << "parts without height are not fitted";
  EXPECT_EQ(Bone(4).parts[0]->PoText(), "0,5;10,5;20,5;");
  EXPECT_EQ(f->Hand_L, "") << "the hand material is dropped";
}

TEST_F(PartReplacement, ANewFaceFamilyGoesToTheFront) {
  const size_t before = Bone(20).parts.size();
  f->ReplacePartGroupScaled(20, "Face", 1, Part("0,0;40,0;40,40;0,40;") + Part("5,5;10,5;10,10;"));
  TKG& head = Bone(20);
  EXPECT_EQ(head.parts.size(), before + 1);
  EXPECT_EQ(head.parts[0]->UName, "Face");
  EXPECT_EQ(head.parts[1]->UName, "Face");
  EXPECT_EQ(head.current_part, 0);
  EXPECT_TRUE(f->part_editing && f->joint_mode);
  EXPECT_EQ(f->select, 2);
}

TEST_F(PartReplacement, LineFlagsAndSeamsOfUnfilledParts) {
  Bone(4).parts[0]->BrushClear = true;
  EXPECT_EQ(f->LineFlagsText("4\r\n  \r\n20\r\n"), "4=1=0\r\n20=0=0\r\n");
  EXPECT_FALSE(f->JoinLimbSeam(3, 4, false, true)) << "one main part has no fill";
  EXPECT_TRUE(Bone(3).parts[0]->SeamLines.empty());
  EXPECT_TRUE(f->JoinLimbSeam(2, 3, false, true));
  EXPECT_TRUE(f->ClearFirstPartSeam(2));
  EXPECT_TRUE(Bone(2).parts[0]->SeamLines.empty());
  EXPECT_FALSE(f->ClearFirstPartSeam(1)) << "no bone ends at 1";
}

TEST_F(PartReplacement, SeamsAreRebuiltAtEveryPaintNotPiledUp) {
  ASSERT_TRUE(f->JoinLimbSeam(0, 2, true, true));
  const size_t seams = Bone(2).parts[0]->SeamLines.size();
  EXPECT_EQ(seams, 1u) << "the torso's edge crosses the upper arm twice";
  EXPECT_EQ(Bone(0).parts[0]->SeamLines.size(), 1u);
  TBitmap paper(200, 300);
  f->DrawFigure(paper);
  const size_t painted = Bone(2).parts[0]->SeamLines.size();
  EXPECT_EQ(painted, 2u) << "from the torso and from the forearm";
  f->DrawFigure(paper);
  EXPECT_EQ(Bone(2).parts[0]->SeamLines.size(), painted);
}

TEST_F(PartReplacement, TheLayersFigureServicesReachTheFigure) {
  Figures().ColourFigureParts(*f, "头发"_gbk, 0x010203);
  EXPECT_EQ(Bone(20).parts.back()->BrushColor, 0x010203) << "the hair";
  EXPECT_GT(Figures().BoneDrawPointCount(*f), 0);
  EXPECT_EQ(FigureParts().CurrentPartNumber(*f), -1);
  f->select = 1;
  f->SelectBone(4);
  f->SelectBone(4);
  EXPECT_EQ(FigureParts().CurrentPartNumber(*f), 0);
  FigureParts().DeleteFigurePart(*f);
  EXPECT_TRUE(Bone(4).parts[0]->Removed);
  EXPECT_TRUE(Figures().FitBoneParts(*f, 8, Part("0,0;10,0;10,10;0,10;"), false, false));
  const double width = Bone(8).PlacedBounds(false).right - Bone(8).PlacedBounds(false).left;
  Figures().ScaleBonePartsAt(*f, 8, 2);
  EXPECT_NEAR(Bone(8).PlacedBounds(false).right - Bone(8).PlacedBounds(false).left, 2 * width, 1e-9);
}

TEST_F(PartReplacement, ThinningAFigureThinsItsPartsAndKeepsItsJoints) {
  Bone(19).parts[0]->SetPoText("0,0;1,0;1,1;2,2;3,3;10,0;10,10;");
  f->ThinPoints();
  EXPECT_EQ(f->Po.size(), 21u);
  EXPECT_EQ(Bone(19).parts[0]->PoText(), "0,0;2,2;10,0;10,10;");
  f->OptimizePoints();
  EXPECT_EQ(f->Po.size(), 21u);
  EXPECT_FALSE(f->deleted);
}

}  // namespace
}  // namespace hlxk
