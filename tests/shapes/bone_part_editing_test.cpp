// Editing a bone's parts as a set: scaling, turning and stretching the
// selection, the cylinder turn, pens, picks of the current and the hit
// part, the click that keeps a selection, hidden edges, frame parts, the
// selection's texts, pure white, box, tagged and main parts, and the
// locate points.
#include <gtest/gtest.h>

#include <memory>

#include "figure_fixtures.h"
#include "foundation/text_helpers.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"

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
  two->ScaleSelection(true, 2);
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
  bone->current_part = 0;
  bone->AddPenWidth(1);
  EXPECT_EQ(bone->parts[0]->PenWidth, 3);
  bone->AddPenWidth(-5);
  EXPECT_EQ(bone->parts[0]->PenWidth, 0);
  bone->SetPenWidth(4);
  EXPECT_EQ(bone->parts[1]->PenWidth, 4);
  bone->DarkenCurrent(50);
  EXPECT_EQ(bone->parts[0]->BrushColor, 50) << "red 100 loses half";
  EXPECT_EQ(bone->parts[1]->BrushColor, BoneWithParts(SquarePart(0, 0, 5))->parts[0]->BrushColor);
  EXPECT_FALSE(bone->FirstPartBrushClear());
  EXPECT_TRUE(BoneWithParts({})->FirstPartBrushClear());
}

TEST(BonePartEditing, PicksTheNearestPart) {
  auto bone = BoneWithParts(SquarePart(0, 0, 20) + SquarePart(5, 5, 20) + SquarePart(100, 100, 5));
  EXPECT_TRUE(bone->HitNearestByBox({8, 8}, {0, 0}));
  EXPECT_EQ(bone->hit_part, 0);  // centre (10, 10) is nearer than (15, 15)
  EXPECT_FALSE(bone->HitNearestByBox({60, 60}, {0, 0}));
  EXPECT_EQ(bone->hit_part, -1);
  EXPECT_TRUE(bone->HitNearestByEllipse(TRectD{95, 95, 110, 110}, {102, 102}, {0, 0}));
  EXPECT_EQ(bone->hit_part, 2);
}

TEST(BonePartEditing, BoxAndTaggedParts) {
  auto bone = BoneWithParts(SquarePart(0, 0, 10, nullptr, "tag=100\r\ngroup=3\r\n") + SquarePart(0, 0, 30, nullptr, "Shape=2\r\n") +
                     SquarePart(0, 0, 20) + SquarePart(0, 0, 25));
  EXPECT_EQ(bone->LargestPlainPart(), 3);  // kind 0, untagged, the largest
  EXPECT_EQ(bone->MaxGroupNumber(), 3);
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
  bone->locate1 = {10, 10};
  bone->locate2 = {10, 30};
  EXPECT_EQ(bone->LocateLength(4), 20);
  bone->ClearLocatePoints();
  EXPECT_FALSE(bone->HasLocatePo());
  auto flat = BoneWithParts(Part("0,0;40,0;"));
  EXPECT_EQ(flat->LocateLength(4), 1);  // no height: 1, never 0
}

// A rectangle part w x h with its top-left corner at (x, y).
AnsiString RectPart(int x, int y, int w, int h, const char* name = nullptr) {
  const AnsiString x0 = IntToText(x), y0 = IntToText(y), x1 = IntToText(x + w), y1 = IntToText(y + h);
  const AnsiString po = x0 + "," + y0 + ";" + x1 + "," + y0 + ";" + x1 + "," + y1 + ";" + x0 + "," + y1 + ";";
  return Part(po.c_str(), name);
}

double Height(const TKU& u) { return u.Bounds().bottom - u.Bounds().top; }

TEST(BonePartEditing, TurningTheSelection) {
  // (wanted, current part) -> which parts turn: a 20 x 10 part turned by 90
  // degrees stands 10 x 20.
  const struct {
    bool wanted;
    int current;
    bool turned[4];
  } cases[] = {
      {true, 0, {true, true, false, false}},   // named: both Eye_L parts, not the eyeball
      {true, 3, {false, false, false, true}},  // unnamed: itself, in its own box
      {true, -1, {true, true, true, true}},    // no current part: all
      {false, 0, {true, true, true, true}},    // no selection wanted: all
  };
  for (const auto& c : cases) {
    auto bone = BoneWithParts(RectPart(0, 0, 20, 10, "Eye_L") + RectPart(0, 20, 20, 10, "Eye_L") +
                              RectPart(30, 0, 20, 10, "Eye_L_B") + RectPart(60, 0, 20, 10));
    bone->current_part = c.current;
    const TPointD family = RectCentre(bone->PartBoundsByName("Eye_L"));
    const TPointD own = bone->parts[3]->Centre();
    bone->RotateSelection(c.wanted, 90, 0, 0, 7, 9);
    for (size_t i = 0; i < 4; ++i)
      EXPECT_NEAR(Height(*bone->parts[i]), c.turned[i] ? 20 : 10, 1e-9) << c.current << " part " << i;
    if (c.wanted && c.current == 0) {
      const TPointD now = RectCentre(bone->PartBoundsByName("Eye_L"));
      EXPECT_NEAR(now.x, family.x, 1e-9) << "the family keeps its centre";
      EXPECT_NEAR(now.y, family.y, 1e-9);
    }
    if (c.wanted && c.current == 3) {
      EXPECT_NEAR(bone->parts[3]->Centre().x, own.x, 1e-9);
      EXPECT_NEAR(bone->parts[3]->Centre().y, own.y, 1e-9);
    }
    if (c.current < 0 || !c.wanted) {
      // About (0, 0): the first part's corner (20, 10) turns to (10, -20).
      EXPECT_NEAR(bone->parts[0]->Bounds().right, 10, 1e-9);
      EXPECT_NEAR(bone->parts[0]->Bounds().top, -20, 1e-9);
    }
  }
}

TEST(BonePartEditing, TurningAboutAnUprightAxis) {
  // Axis 100, radius 20: x -> new x for a quarter turn and for none.
  const struct {
    double angle;
    double x;
    double want;
  } cases[] = {
      {90, 100, 80},   // on the axis: to the left rim
      {90, 120, 100},  // the right rim comes to the axis
      {90, 90, 80},    // the left half lands on the left rim
      {90, 81, 80},
      {90, 150, 100},  // beyond the rim: clamped onto it first
      {90, 40, 80},
      {0, 110, 110},   // no turn: unchanged
      {0, 150, 120},
      {30, 100, 90},   // sin(-30) * 20
  };
  for (const auto& c : cases) {
    auto bone = BoneWithParts(Part((RealToText(c.x) + ",5;" + RealToText(c.x) + ",9;").c_str()));
    bone->TurnPartsAboutAxis(100, 20, c.angle);
    EXPECT_NEAR(bone->parts[0]->Po[0].x, c.want, 1e-9) << c.angle << " " << c.x;
    EXPECT_EQ(bone->parts[0]->Po[1].y, 9) << "y stays";
  }
  // No radius: every x goes to the axis.
  auto flat = BoneWithParts(Part("3,5;170,9;"));
  flat->TurnPartsAboutAxis(100, 0, 45);
  EXPECT_EQ(flat->parts[0]->PoText(), "100,5;100,9;");
}

TEST(BonePartEditing, StretchingTheSelectionByItsHandles) {
  // A named family scales from its design outlines: dragging twice to the
  // same place gives the same width.
  auto bone = BoneWithParts(RectPart(10, 10, 20, 10, "Mouth") + RectPart(10, 30, 20, 10, "Mouth") +
                            RectPart(50, 0, 10, 10));
  for (auto& part : bone->parts) part->BindToBone({0, 0}, {0, 100});
  bone->current_part = 0;
  const TPointD origin{100, 200};
  for (int drag = 0; drag < 2; ++drag) {
    ASSERT_TRUE(bone->ResizeSelectionByHandle(true, 1007, {100 + 50, 215}, origin));
    const TRectD b = bone->PartBoundsByName("Mouth");
    EXPECT_NEAR(b.left, 10, 1e-9) << "the top-left stays, drag " << drag;
    EXPECT_NEAR(b.right - b.left, 40, 1e-9) << "drag " << drag;
    EXPECT_NEAR(b.bottom - b.top, 30, 1e-9);
  }
  EXPECT_NEAR(Width(*bone->parts[2]), 10, 1e-9) << "other parts stay";
  // The bottom edge without a selection stretches every part down.
  ASSERT_TRUE(bone->ResizeSelectionByHandle(false, 1008, {0, 200 + 80}, origin));
  EXPECT_NEAR(bone->Bounds().bottom - bone->Bounds().top, 80, 1e-9);
  EXPECT_NEAR(bone->Bounds().top, 0, 1e-9);
  // Other handles, and boxes without extent, change nothing.
  EXPECT_FALSE(bone->ResizeSelectionByHandle(true, 20, {150, 215}, origin));
  auto line = BoneWithParts(Part("0,5;0,40;"));
  EXPECT_FALSE(line->ResizeSelectionByHandle(false, 1007, {50, 10}, {0, 0}));
  EXPECT_EQ(line->parts[0]->PoText(), "0,5;0,40;");
  auto lines = BoneWithParts(Part("0,5;0,40;", "Nose") + Part("0,9;0,20;", "Nose"));
  for (auto& part : lines->parts) part->BindToBone({0, 0}, {0, 100});
  lines->current_part = 1;
  EXPECT_FALSE(lines->ResizeSelectionByHandle(true, 1007, {50, 10}, {0, 0}));
  EXPECT_EQ(lines->parts[1]->PoText(), "0,9;0,20;");
}

TEST(BonePartEditing, AClickOnTheSelectionKeepsItForTheDrag) {
  // Two overlapping parts of equal area, drawn at (10, 10): pages boxes
  // 10..30 and 15..35.
  auto bone = BoneWithParts(SquarePart(0, 0, 20) + SquarePart(5, 5, 20) + SquarePart(100, 100, 5));
  const TPointD origin{10, 10};
  EXPECT_TRUE(bone->SelectPartAtPoint(false, {20, 20}, origin));
  EXPECT_EQ(bone->current_part, 0) << "equal areas: the earlier part";
  EXPECT_FALSE(bone->SelectPartAtPoint(false, {20, 20}, origin)) << "inside the selection";
  EXPECT_TRUE(bone->SelectPartAtPoint(false, {34, 34}, origin));
  EXPECT_EQ(bone->current_part, 1);
  EXPECT_FALSE(bone->SelectPartAtPoint(true, {8, 8}, origin)) << "up to 8 pixels beside, grown";
  EXPECT_EQ(bone->current_part, 1);
  EXPECT_TRUE(bone->SelectPartAtPoint(false, {12, 12}, origin)) << "not grown";
  EXPECT_EQ(bone->current_part, 0);
  EXPECT_FALSE(bone->SelectPartAtPoint(false, {400, 400}, origin)) << "nothing there";
  EXPECT_EQ(bone->current_part, 0);
  EXPECT_FALSE(BoneWithParts({})->SelectPartAtPoint(false, {0, 0}, origin));
}

TEST(BonePartEditing, DeletionMarksFramesTextsAndWhite) {
  auto bone = BoneWithParts(SquarePart(0, 0, 10, "Eye_L", "PenColor=16777215\r\nBrushColor=16777215\r\n") +
                            SquarePart(0, 0, 10, nullptr, "Shape=2020\r\n") + SquarePart(20, 0, 10, "Eye_L") +
                            SquarePart(40, 0, 4, "eye_l"));
  bone->current_part = 0;
  bone->parts[0]->SelectedPoint = 1;
  bone->TogglePoDelOfCurrent();
  bone->TogglePoDelOfCurrent();
  bone->TogglePoDelOfCurrent();
  EXPECT_EQ(bone->parts[0]->po_del, std::vector<int>{1});
  bone->ClearPoDelOfCurrent();
  EXPECT_TRUE(bone->parts[0]->po_del.empty());

  EXPECT_TRUE(bone->RemoveFrameParts());
  EXPECT_TRUE(bone->parts[1]->Removed);
  EXPECT_FALSE(bone->RemoveFrameParts()) << "only live frame parts count";

  // The named selection takes the exact name only, in part order.
  EXPECT_EQ(bone->SelectionText(), bone->parts[0]->BlockText() + bone->parts[2]->BlockText());
  bone->current_part = -1;
  EXPECT_EQ(bone->SelectionText(), bone->parts[0]->BlockText() + bone->parts[2]->BlockText() +
                                       bone->parts[3]->BlockText())
      << "all live parts (the removed frame writes nothing)";

  bone->AvoidPureWhite();
  EXPECT_EQ(bone->parts[0]->PenColor, 0xFEFEFE);
  EXPECT_EQ(bone->parts[0]->BrushColor, 0xFEFEFE);
}

}  // namespace
}  // namespace hlxk
