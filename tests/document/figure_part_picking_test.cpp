// Picking bones and parts of the standard figure: the ellipse pick of a
// bone (and the pick of one of its parts on the next click), the region
// tools on the picked part, the two-click pick, pure white avoided on the
// parts, and the bones' paint order for the figure's facing.
#include <gtest/gtest.h>

#include <string>

#include "platform/canvas.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/figure_services.h"
#include "standard_figure_fixture.h"

namespace hlxk {
namespace {

using platform::TBitmap;

class FigurePartPicking : public figure_fixtures::StandardFigureTest {
 protected:
  // Where the bone's parts are drawn on the page.
  TRectD Drawn(int joint) {
    TKG& b = Bone(joint);
    const TPointD start = f->BonePaintStart(b);
    const TRectD r = b.Bounds();
    const double dx = f->Left + start.x - b.anchor_x, dy = f->Top + start.y - b.anchor_y;
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
  }
  TPoint CentreOf(int joint) {
    const TPointD c = RectCentre(Drawn(joint));
    return {static_cast<int>(c.x), static_cast<int>(c.y)};
  }
  // Index of the bone ending at the joint in paint order.
  size_t PaintPlace(int joint) { return static_cast<size_t>(f->FindBoneByEndJoint(joint)); }
};

TEST_F(FigurePartPicking, TheEllipsePicksTheNearestBoneThenAPartOfIt) {
  const TPoint torso = CentreOf(0);
  // The document's ellipse selection hands the figure the ellipse.
  ASSERT_EQ(layer.SelectShapesInEllipse(torso.x, torso.y, 60, 60), 0);
  EXPECT_EQ(f->selected_joint, 0) << "the torso's centre is the nearest";
  EXPECT_EQ(Bone(0).current_part, 0);
  EXPECT_TRUE(f->joint_mode);
  EXPECT_TRUE(f->part_editing);
  EXPECT_EQ(f->select, 2);

  // The next pick on the same bone stays on it.
  EXPECT_TRUE(f->PickBoneByEllipse(torso.x + 5, torso.y + 5, 5, 5));
  EXPECT_EQ(f->selected_joint, 0);
  // Elsewhere the ellipse picks the bone nearest its centre.
  const TPoint head = CentreOf(20);
  EXPECT_TRUE(f->PickBoneByEllipse(head.x, head.y, 25, 25));
  EXPECT_EQ(f->selected_joint, 20);
  EXPECT_EQ(f->picked_bone, 20);
  EXPECT_FALSE(f->PickBoneByEllipse(600, 600, 5, 5)) << "no part in the ellipse";
  f->deleted = true;
  EXPECT_FALSE(f->PickBoneByEllipse(head.x, head.y, 25, 25));
}

TEST_F(FigurePartPicking, RegionToolsReshapeThePickedPart) {
  const TPoint torso = CentreOf(0);
  ASSERT_TRUE(f->PickBoneByEllipse(torso.x, torso.y, 60, 60));
  const TRectD before = Bone(0).parts[0]->Bounds();
  const double w = before.right - before.left, h = before.bottom - before.top;
  // Kind -> the part's new width and height (2 per cent about its centre).
  const struct {
    int kind;
    double width;
    double height;
  } cases[] = {{0, w, h * 0.98}, {1, w, h * 1.02}, {2, w * 0.98, h}, {3, w * 1.02, h}};
  for (const auto& c : cases) {
    const AnsiString kept = Bone(0).parts[0]->PoText();
    // Through the shape's lens operation, as the repair lens sends it.
    EXPECT_TRUE(f->LensOperation(c.kind, {torso.x, torso.y}, {60, 60}, {0, 0}, {0, 0})) << c.kind;
    const TRectD b = Bone(0).parts[0]->Bounds();
    EXPECT_NEAR(b.right - b.left, c.width, 1e-9) << c.kind;
    EXPECT_NEAR(b.bottom - b.top, c.height, 1e-9) << c.kind;
    EXPECT_NEAR(RectCentre(b).x, RectCentre(before).x, 1e-9) << c.kind;
    Bone(0).parts[0]->SetPoText(kept);
  }
  EXPECT_FALSE(f->RegionToolOnSelectedPart(8)) << "no such region tool";
  f->part_editing = false;
  EXPECT_FALSE(f->RegionToolOnSelectedPart(0)) << "only in part editing";
  EXPECT_EQ(Bone(0).parts[0]->Bounds(), before);
}

TEST_F(FigurePartPicking, TwoClicksPickABoneThenItsParts) {
  f->select = 2;
  f->selected_joint = 20;
  const TPoint torso = CentreOf(0);
  EXPECT_TRUE(f->PickBoneAt(torso.x, torso.y)) << "first click: the bone under the point";
  EXPECT_EQ(f->selected_joint, 0);
  EXPECT_FALSE(f->part_editing);
  EXPECT_TRUE(f->PickBoneAt(torso.x, torso.y)) << "second click: its parts";
  EXPECT_TRUE(f->part_editing);
  EXPECT_EQ(Bone(0).current_part, 0);
  EXPECT_EQ(f->po_idx, 0);
  EXPECT_FALSE(f->PickBoneAt(torso.x, torso.y)) << "a click on the picked part keeps it";
  EXPECT_FALSE(f->PickBoneAt(600, 600));
  EXPECT_EQ(f->selected_joint, 0);
}

TEST_F(FigurePartPicking, PureWhitePartsBecomeNearlyWhite) {
  Bone(0).parts[0]->BrushColor = 0xFFFFFF;
  Bone(20).parts[0]->PenColor = 0xFFFFFF;
  Bone(20).parts[1]->BrushColor = 0xFFFFFE;
  f->ReplacePureWhite();
  EXPECT_EQ(Bone(0).parts[0]->BrushColor, 0xFEFEFE);
  EXPECT_EQ(Bone(20).parts[0]->PenColor, 0xFEFEFE);
  EXPECT_EQ(Bone(20).parts[1]->BrushColor, 0xFFFFFE) << "only pure white";
}

TEST_F(FigurePartPicking, BonesArePaintedInTheOrderOfTheFacing) {
  const struct {
    int facing;
    bool no_long_top;
    bool pants_top;
    const char* order;
  } cases[] = {
      {0, true, false, "19,20,2,6,12,16,0,14,13,18,17,10,3,4,7,8,"},
      {180, true, true, "19,20,2,6,10,12,16,0,14,13,18,17,3,4,7,8,"},
      {-90, true, false, "19,20,2,3,4,12,14,13,16,0,6,18,17,10,7,8,"},
      {-90, false, false, "19,20,2,3,4,12,14,13,10,16,0,6,7,8,18,17,"},
      {-30, false, true, "19,20,2,3,4,10,12,14,13,16,0,6,7,18,17,8,"},
  };
  for (const auto& c : cases) {
    f->Body_Ori = c.facing;
    f->ReorderBonesForFacing(true, false, c.no_long_top, c.pants_top);
    EXPECT_EQ(f->BoneOrderText({}), c.order) << c.facing;
    ASSERT_EQ(f->bones.size(), 16u);
  }
}

TEST_F(FigurePartPicking, TurnedToTheLeftTheFarArmIsBehindTheTorso) {
  // The left forearm laid over the torso, in red; the torso blue.
  const TRectD torso = Drawn(0), arm = Drawn(3);
  Bone(3).MoveAllParts(RectCentre(torso).x - RectCentre(arm).x, RectCentre(torso).y - RectCentre(arm).y);
  for (auto& part : Bone(3).parts) part->BrushColor = part->PenColor = 0x0000FF;
  for (auto& part : Bone(0).parts) part->BrushColor = part->PenColor = 0xFF0000;
  const TPoint at = CentreOf(0);
  auto painted = [&](int facing) {
    f->Body_Ori = facing;
    f->ReorderBonesForFacing(true, false, true, false);
    TBitmap paper(320, 320);
    f->Draw(paper, nullptr);
    return static_cast<int>(paper.Canvas->Pixels(at.x, at.y));
  };
  EXPECT_EQ(painted(0), 0x0000FF) << "facing the viewer the forearm is in front";
  EXPECT_EQ(painted(-90), 0xFF0000) << "turned left it is the far arm";
  EXPECT_LT(PaintPlace(2), PaintPlace(0));
  EXPECT_LT(PaintPlace(4), PaintPlace(0));
  EXPECT_GT(PaintPlace(7), PaintPlace(0)) << "the near arm stays in front";
  EXPECT_EQ(painted(0), 0x0000FF) << "and back";
}

TEST(FigureBoneOrder, BonesTheOrderDoesNotNameAreKept) {
  figure_fixtures::Figure f;
  // A shoulder bone (0 to 1) is no bone of the standard figure.
  f.ReadBones(figure_fixtures::Bone(0, 1, figure_fixtures::SquarePart(0, 0, 10)) +
              figure_fixtures::Bone(9, 0, figure_fixtures::SquarePart(0, 0, 10)) +
              figure_fixtures::Bone(19, 20, figure_fixtures::SquarePart(0, 0, 10)));
  ASSERT_EQ(f.bones.size(), 3u);
  f.ReorderBonesForFacing(true, false, true, false);
  EXPECT_EQ(f.BoneOrderText({}), "20,0,1,");
}

}  // namespace
}  // namespace hlxk
