/*
 * Checks the TKU body part without painting a bitmap: its text block, its geometry and its point
 * editing. The block tests write a part with BlockText or WriteBlock and feed the lines back
 * through ReadKey, so that two texts or two outlines can be compared. The geometry tests depend on
 * order: BindToBone records the current outline as the design, and the follow and scale calls then
 * recompute Po from that design. The editing tests hold their state in SelectedPoint, which one
 * click sets and the next click or drag uses.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/ellipse_geometry.h"
#include "foundation/program_switches.h"
#include "support/program_switches_reset.h"
#include "shapes/figure/body_part.h"

namespace hlxk {
namespace {

// The line break follows the last line too, so an expected block has to end in "\r\n" after UEnd
// to compare equal.
AnsiString Lines(std::initializer_list<const char*> lines) {
  AnsiString out;
  for (const char* l : lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

// Reads a block the way the bone reader does: every line after "U=1" goes
// to ReadKey, split at its first "=".
void ReadBlock(TKU& u, std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    // A last line without a break runs to the end of the text; start then lands beyond
    // text.size(), which ends the loop.
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    const size_t eq = line.find('=');
    const std::string_view key = line.substr(0, eq);
    // Without an "=", eq is npos: the whole line becomes the key and the value stays empty. UEnd
    // is such a line, and it is skipped below like the opening U.
    const std::string_view value = eq == std::string_view::npos ? "" : line.substr(eq + 1);
    if (key != "U" && key != "UEnd") u.ReadKey(key, value);
    start = end + 2;
  }
}

// --- Record and text block -------------------------------------------------------------

TEST(BodyPartBlock, NewPartWritesTheDefaultBlock) {
  TKU u;
  EXPECT_EQ(u.BlockText(), Lines({"U=1", "Left=0", "Top=0", "Width=100", "Height=100",
                                  "Po=0,0;0,100;100,100;100,0;", "PenWidth=1", "PenColor=0",
                                  "BrushColor=16777215", "Shape=0", "BrushClear=0", "UEnd"}));
}

TEST(BodyPartBlock, PartsWithoutAnOutlineWriteNothing) {
  TKU one;
  // A single point makes no outline, so the block is empty rather than a header with one point.
  one.SetPoText("3,4;");
  EXPECT_EQ(one.BlockText(), "");
  TKU removed;
  removed.Removed = true;
  EXPECT_EQ(removed.BlockText(), "");
  TKU box;
  box.Shape = kPartBox;
  EXPECT_NE(box.BlockText(), "");
  // The same box part that writes a block by default writes none once the last argument is true.
  EXPECT_EQ(box.WriteBlock(true, false, false, 0, 0, true), "");
}

TEST(BodyPartBlock, OptionalKeysAreWrittenOnlyAwayFromTheirDefaults) {
  TKU u;
  // 2 and 12 are the defaults, so neither key appears. The zeros set further down differ from them
  // and are written, which keeps a deliberate 0 from reading back as the default.
  u.light_per = 2;
  u.light_border = 12;
  EXPECT_EQ(u.BlockText().find("light_"), AnsiString::npos);
  u.light_per = 0;
  u.light_border = 0;
  u.po_del = {1, 3};
  u.UName = "Eye_L";
  u.group = 2;
  u.tears = 3;
  u.no_eyeball = true;
  u.b_Po = {{1, 2}};
  const AnsiString text = u.BlockText();
  EXPECT_NE(text.find("\r\nlight_per=0\r\n"), AnsiString::npos);
  EXPECT_NE(text.find("\r\nlight_border=0\r\n"), AnsiString::npos);
  EXPECT_NE(text.find("\r\npo_del=1,3,\r\nPenWidth=1\r\n"), AnsiString::npos);
  EXPECT_NE(text.find("\r\nUName=Eye_L\r\ngroup=2\r\ntears=3\r\nno_eyeball=1\r\n"),
            AnsiString::npos);
  EXPECT_EQ(text.find("b_po"), AnsiString::npos);  // only two-outline parts carry it
  u.Shape = kPartTwoOutlines;
  EXPECT_NE(u.BlockText().find("\r\nb_po=1,2;\r\n"), AnsiString::npos);
  // Without names, neither name nor group.
  EXPECT_EQ(u.WriteBlock(false, false, false, 0, 0).find("UName"), AnsiString::npos);
}

TEST(BodyPartBlock, PlainBlockReadsBackToTheSameBlock) {
  TKU u;
  u.Left = 2.5;
  u.Top = -3;
  u.SetPoText("0.25,1;10,0;10,20;");
  u.PenWidth = 0.5;
  u.PenColor = 255;
  u.BrushColor = 65280;
  u.Shape = 15;
  u.UName = "Mouth_U";
  u.po_break = "1,";
  u.light = 21;
  u.angle = -30;
  u.light_shadowH = 4;
  u.Hide = true;
  u.bl_skin = true;
  // ReadKey does not take Width from the text, so both parts are measured from their points before
  // the two texts are compared.
  u.UpdateSize();
  const AnsiString text = u.BlockText();
  TKU back;
  ReadBlock(back, text);
  back.UpdateSize();
  EXPECT_EQ(back.BlockText(), text);
  EXPECT_EQ(back.Po, u.Po);
  EXPECT_TRUE(back.Hide);
  EXPECT_EQ(back.light_shadowH, 4);
}

TEST(BodyPartBlock, ArcModeCarriesPo3AndReadsBackInArcMode) {
  TKU u;
  // Each Po_3 entry is x,y:flag. Both outlines are given here, three points and then four, so a
  // size of 4 shows that Po_3 replaced the earlier Po.
  ReadBlock(u, Lines({"Po=0,0;40,0;40,30;", "Po_3=0,0:0;20,-10:1;40,0:0;40,30:0;"}));
  EXPECT_TRUE(u.ArcMode);
  ASSERT_EQ(u.Po.size(), 4u);  // the last outline read wins
  const AnsiString text = u.BlockText();
  EXPECT_EQ(text.find("\r\nPo="), AnsiString::npos);
  EXPECT_NE(text.find("\r\nPo_3=0,0:0;20,-10:1;40,0:0;40,30:0;\r\n"), AnsiString::npos);
  TKU back;
  ReadBlock(back, text);
  EXPECT_TRUE(back.ArcMode);
  EXPECT_EQ(back.Po, u.Po);
  // An ellipse part leaves arc mode when written.
  u.Shape = kPartEllipse;
  EXPECT_NE(u.BlockText().find("\r\nPo=0,0;20,-10;40,0;40,30;\r\n"), AnsiString::npos);
  // Writing changes the part: the BlockText call above is what switched arc mode off, so this
  // check must come after it.
  EXPECT_FALSE(u.ArcMode);
}

TEST(BodyPartBlock, TemplateFormIsAGreyWholePixelOutlineAtTheDrawnPlace) {
  TKU u;
  u.Left = 10.5;
  u.Top = 5.5;
  u.SetPoText("0.7,0.2;20,0;20,30.9;");
  u.Shape = kPartEye;
  u.PenColor = 1;
  u.BrushColor = 2;
  // Traced for the last point: x = 100 + 10.5 + 20 = 130.5, giving 130; y = 5 + 200 + 30.9 =
  // 235.9, giving 235. Without rounding Top down first, y would be 236.4 and give 236. The eye's
  // own shape is replaced by 0 as well.
  const AnsiString text = u.WriteBlock(true, true, false, 100, 200);
  EXPECT_NE(text.find("U=1\r\nLeft=0\r\nTop=0\r\n"), AnsiString::npos);
  // x: floor(100 + 10.5 + x); y: floor(floor(5.5) + 200 + y).
  EXPECT_NE(text.find("\r\nPo=111,205;130,205;130,235;\r\n"), AnsiString::npos) << text;
  EXPECT_NE(text.find("\r\nPenColor=8421504\r\nBrushColor=8421504\r\nShape=0\r\n"),
            AnsiString::npos);
}

TEST(BodyPartBlock, BoundedFormPutsTheBoxCornerIntoLeftTop) {
  TKU u;
  u.Left = 1;
  u.Top = 2;
  u.SetPoText("10,20;30,20;30,50;");
  // The outline's box corner is (10, 20), so Left = 100 + 1 + 10 = 111 and Top = 200 + 2 + 20 =
  // 222. The points lose that corner but keep the part's offset (1, 2): (30, 50) becomes (21, 32).
  const AnsiString text = u.WriteBlock(true, false, true, 100, 200);
  EXPECT_NE(text.find("U=1\r\nLeft=111\r\nTop=222\r\n"), AnsiString::npos) << text;
  EXPECT_NE(text.find("\r\nPo=1,2;21,2;21,32;\r\n"), AnsiString::npos) << text;
}

TEST(BodyPartBlock, PointTextsReadWithTheirFallbacks) {
  TKU u;
  u.SetPoText("1,2;3,4;5,6");  // the last pair lacks its ';'
  EXPECT_EQ(u.Po, (TmyPoD{{1, 2}, {3, 4}}));
  // An unreadable coordinate counts as 0 and its pair is kept, so the number of points does not
  // change.
  u.SetPoText("x,7;");  // not a number
  EXPECT_EQ(u.Po, (TmyPoD{{0, 7}}));
  u.SetPoDelText("2,5,");
  EXPECT_EQ(u.po_del, (std::vector<int>{2, 5}));
  // Keys match regardless of case; the block itself spells this one b_po.
  u.ReadKey("B_PO", "1,1;2,2;");
  EXPECT_EQ(u.b_Po.size(), 2u);
  // Unreadable text gives 0, not the default of 2.
  u.ReadKey("light_per", "zz");
  EXPECT_EQ(u.light_per, 0);
  u.ReadKey("BrushClear", "true");
  EXPECT_TRUE(u.BrushClear);
  u.ReadKey("Width", "55");  // measured, never read
  EXPECT_EQ(u.Width, 100);
}

TEST(BodyPartRecord, SnapshotToggleAndPureWhite) {
  TKU u;
  u.TakeSnapshot();
  u.MoveBy(5, 5);
  u.Left = 3;
  u.ToggleSnapshot();  // same point count: restores
  EXPECT_EQ(u.Po[0], (TPointD{0, 0}));
  EXPECT_EQ(u.Left, 0);
  u.SnapshotPo.clear();
  u.MoveBy(1, 1);
  u.ToggleSnapshot();  // emptied snapshot: takes one
  EXPECT_EQ(u.SnapshotPo, u.Po);
  // This is 0xFFFFFF, which is also the default BrushColor; that is why both colours move to
  // 0xFEFEFE below.
  u.PenColor = 16777215;
  u.AvoidPureWhite();
  EXPECT_EQ(u.PenColor, 0xFEFEFE);
  EXPECT_EQ(u.BrushColor, 0xFEFEFE);
  // The default outline has four points, and the closed one has one more.
  EXPECT_EQ(u.ClosedOutline().size(), 5u);
}

// --- Geometry ---------------------------------------------------------------------------

TEST(BodyPartGeometry, FollowingTheBoneKeepsOverhangsAndScalesBetweenTheJoints) {
  TKU u;
  // Bone from (0,0) to (100,0); a point halfway 10 below, one 10 beyond the
  // end, one 5 behind the start.
  u.SetPoText("50,10;110,0;-5,-3;");
  u.BindToBone({0, 0}, {100, 0});
  // The joints round down to (0, 0) and (100, 0), the ones bound above, so the outline returns to
  // the design exactly, without rounding drift.
  u.FollowBone({0, 0}, {100, 0}, {0.4, 0.2}, {100.9, 0.5});  // same whole pixels
  EXPECT_EQ(u.Po, u.DesignPo);
  // The bone doubles in length: 50 along it becomes 100, while the 10 beyond the end and the 5
  // behind the start keep their size, giving 210 and -5. Distances across the bone are not scaled.
  u.FollowBone({0, 0}, {100, 0}, {0, 0}, {200, 0});
  EXPECT_NEAR(u.Po[0].x, 100, 1e-9);
  EXPECT_NEAR(u.Po[0].y, 10, 1e-9);
  EXPECT_NEAR(u.Po[1].x, 210, 1e-9);
  EXPECT_NEAR(u.Po[2].x, -5, 1e-9);
  EXPECT_NEAR(u.Po[2].y, -3, 1e-9);
  // Turned to point down: the side of the bone is kept.
  u.FollowBoundBone({0, 0}, {0, 100});
  EXPECT_NEAR(u.Po[0].x, -10, 1e-9);
  EXPECT_NEAR(u.Po[0].y, 50, 1e-9);
  EXPECT_NEAR(u.Po[1].y, 110, 1e-9);
}

TEST(BodyPartGeometry, AnOutlineLongerThanItsDesignIsFollowedSafely) {
  TKU u;
  u.SetPoText("50,10;60,10;");
  u.BindToBone({0, 0}, {100, 0});
  u.Po.push_back({70, 10});  // a point inserted after binding
  u.Po.push_back({80, 10});
  // Points 2 and 3 have no counterpart in DesignPo and stay where they are; points 0 and 1 follow
  // the bone.
  u.FollowBone({0, 0}, {100, 0}, {0, 0}, {200, 0});
  EXPECT_NEAR(u.Po[0].x, 100, 1e-9);
  EXPECT_EQ(u.Po[2], (TPointD{70, 10}));
  EXPECT_EQ(u.Po[3], (TPointD{80, 10}));
  u.DesignPo.clear();
  // Po is rebuilt from the design, so an empty design leaves an empty outline.
  u.ScaleDesign(2, 2);
  EXPECT_TRUE(u.Po.empty());
}

TEST(BodyPartGeometry, EllipsePartKeepsItsBoxWhileFollowingAndFlips) {
  TKU u;
  u.Shape = kPartEllipse;
  u.SetPoText("40,-10;60,10;");
  u.BindToBone({0, 0}, {100, 0});
  // The two points are corners of a 20 x 20 box centred at (50, 0). Only the centre follows the
  // bone, to halfway down its 200 pixels; turning the corners themselves would distort the box.
  u.FollowBone({0, 0}, {100, 0}, {0, 0}, {0, 200});
  EXPECT_NEAR(u.Po[1].x - u.Po[0].x, 20, 1e-9);
  EXPECT_NEAR(u.Po[1].y - u.Po[0].y, 20, 1e-9);
  EXPECT_NEAR((u.Po[0].y + u.Po[1].y) / 2, 100, 1e-9);
  u.angle = 30;
  u.FlipHorizontal();
  EXPECT_EQ(u.angle, -30);
}

TEST(BodyPartGeometry, ScalesMovesAndTurns) {
  TKU line;
  line.Shape = 81;
  line.PenWidth = 3;
  line.SetPoText("0,0;10,10;");
  line.BindToBone({}, {});
  line.Left = 2;
  // The pen goes from 3 to 6, which is 3 times the square root of 4 x 1, and Left scales along
  // with the points from 2 to 8.
  line.ScaleDesignAndPen(4, 1);
  EXPECT_DOUBLE_EQ(line.PenWidth, 6);
  EXPECT_EQ(line.Po[1], (TPointD{40, 10}));
  EXPECT_EQ(line.Left, 8);
  // The offset is folded into the points: Left 8 plus 1 gives x = 9, and Left returns to 0.
  // Normalize then does the reverse and moves the box corner back into Left.
  line.MoveAndCommit(1, 2);
  EXPECT_EQ(line.Left, 0);
  EXPECT_EQ(line.Po[0], (TPointD{9, 2}));
  line.Normalize();
  EXPECT_EQ(line.Left, 9);
  EXPECT_EQ(line.Po[0], (TPointD{0, 0}));
  EXPECT_EQ(line.Width, 40);

  TKU u;
  u.SetPoText("10,0;20,0;");
  u.RotateAbout(0, 0, 0, 0, 90);  // counter-clockwise on the page: x to -y
  EXPECT_NEAR(u.Po[0].x, 0, 1e-9);
  EXPECT_NEAR(u.Po[0].y, -10, 1e-9);
  // Mirroring in the line y = x swaps the coordinates, so (0, -10) becomes (-10, 0).
  u.MirrorAcrossLine({0, 0}, {1, 1});
  EXPECT_NEAR(u.Po[0].x, -10, 1e-9);
  EXPECT_NEAR(u.Po[0].y, 0, 1e-9);
  u.StretchDesign(0, 0, 0, 0, -1, 1);  // a non-positive factor changes nothing
  EXPECT_NEAR(u.Po[0].x, -10, 1e-9);
}

TEST(BodyPartGeometry, RoundingDropsRepeatsAndRemovesCollapsedParts) {
  TKU u;
  // Coordinates are rounded down, so (0.6, 0.9) also becomes (0, 0) and is dropped as a repeat. In
  // the second outline both points become (1, 1); the single point left marks the part as removed.
  u.SetPoText("0.4,0.4;0.6,0.9;5,5;");
  u.OptimizePoints();
  EXPECT_EQ(u.Po, (TmyPoD{{0, 0}, {5, 5}}));
  EXPECT_FALSE(u.Removed);
  u.SetPoText("1.2,1;1.7,1.5;");
  u.OptimizePoints();
  EXPECT_TRUE(u.Removed);
}

TEST(BodyPartGeometry, ArcPolygonClearsTheFlagOfANeighbouringArc) {
  TKU u;
  u.ArcMode = true;
  u.SetPoText("0,0;40,0;60,30;40,60;0,60;");
  // Po_3 is filled from Po, so this call comes after SetPoText and before the flags are set.
  u.Po3FromPo();
  u.Po_3[2].flag = 1;
  u.Po_3[3].flag = 1;
  u.BuildArcPolygon();
  EXPECT_EQ(u.Po_3[3].flag, 0);
  EXPECT_GT(u.ArcPolygon.size(), 5u);
  // An arc whose neighbour lies at its own height does not come about.
  TKU flat;
  flat.SetPoText("0,0;20,0;40,10;");
  flat.Po3FromPo();
  flat.Po_3[1].flag = 1;
  flat.BuildArcPolygon();
  EXPECT_EQ(flat.ArcPolygon, (TmyPo{{0, 0}, {20, 0}, {40, 10}}));
}

TEST(BodyPartGeometry, EllipsePolygonIsTurnedByItsAngle) {
  TKU u;
  u.Shape = kPartEllipse;
  u.SetPoText("0,0;40,20;");
  u.BuildEllipse();
  EXPECT_EQ(u.ArcPolygon.size(), 80u);
  u.angle = 90;
  u.BuildEllipse();
  // Turning the 40 x 20 ellipse by 90 degrees should give about 20 x 40; the limits 22 and 38
  // leave two pixels for rounding.
  const TRect b = PointsBoundsRect(u.ArcPolygon);
  EXPECT_LE(b.right - b.left, 22);  // now taller than wide
  EXPECT_GE(b.bottom - b.top, 38);
}

TEST(BodyPartGeometry, DrawingPointsRoundTheTopOffsetFirst) {
  TKU u;
  u.Left = 0.5;
  u.Top = 0.5;
  u.SetPoText("0.6,0.6;");
  u.ToScreen(0, 0, 0, 0);
  // x = floor(0.5 + 0.6) = 1, y = floor(floor(0.5) + 0.6) = 0.
  EXPECT_EQ(u.ScreenPo, (TmyPo{{1, 0}}));
}

// --- Point editing ------------------------------------------------------------------------

TEST(BodyPartEditing, AClickNearButNotOnAPointLeavesPointEditing) {
  TKU u;
  u.SetPoText("0,0;50,0;50,50;");
  u.SelectedPoint = 0;
  u.SelectPointAt(55, 0, 0, 0, 0, 0);  // 5 pixels off, tolerance 6
  EXPECT_EQ(u.SelectedPoint, -1);
  EXPECT_TRUE(u.NearPoint);
  EXPECT_FALSE(u.DragTo(true, 80, 80, 1, 1, 0, 0, 0, 0));
  u.SelectedPoint = 0;
  // Taking off the (50, 50) offset gives (52, 2), close enough to point 1 at (50, 0) to select it.
  // The drag below is converted the same way: (60, 70) becomes (10, 20).
  u.SelectPointAt(102, 52, 50, 50, 0, 0);
  EXPECT_EQ(u.SelectedPoint, 1);
  EXPECT_TRUE(u.DragTo(true, 60, 70, 0, 0, 50, 50, 0, 0));
  EXPECT_EQ(u.Po[1], (TPointD{10, 20}));
}

TEST(BodyPartEditing, InsertingAndDeletingPoints) {
  TKU u;
  u.SetPoText("0,0;100,0;100,100;0,100;");
  u.SelectedPoint = 0;
  // (0, 50) lies between the last point (0, 100) and the first (0, 0), so appending it keeps the
  // outline's order.
  u.EditPointAt(0, 50, 0, 0, 0, 0);  // on the closing edge: appended at the end
  ASSERT_EQ(u.Po.size(), 5u);
  EXPECT_EQ(u.Po[4], (TPointD{0, 50}));
  EXPECT_EQ(u.SelectedPoint, 4);
  u.po_del = {1};
  u.EditPointAt(1, 51, 0, 0, 0, 0);  // on the selected point: deleted
  EXPECT_EQ(u.Po.size(), 4u);
  EXPECT_EQ(u.SelectedPoint, 3);  // the new last point
  EXPECT_TRUE(u.po_del.empty());
  u.DeleteSelectedPoint();
  EXPECT_EQ(u.SelectedPoint, 2);
  // Box shapes have no editable points.
  TKU box;
  box.Shape = 5;
  box.SelectedPoint = 0;
  box.EditPointAt(50, 0, 0, 0, 0, 0);
  EXPECT_EQ(box.Po.size(), 4u);
}

TEST(BodyPartEditing, EdgeHandlesNeedABoxWiderThanTenPixels) {
  TKU u;
  u.SetPoText("0,0;10,0;10,30;0,30;");
  // The box is exactly 10 wide, so its right edge offers no handle; at 11 wide the same edge does.
  EXPECT_EQ(u.HitHandle(10, 15, 0, 0, 0, 0), -1);
  u.SetPoText("0,0;11,0;11,30;0,30;");
  EXPECT_EQ(u.HitHandle(11, 15, 0, 0, 0, 0), kPartHitRightEdge);
  EXPECT_EQ(u.HitHandle(5, 31, 0, 0, 0, 0), kPartHitBottomEdge);
  u.SelectedPoint = 0;
  EXPECT_EQ(u.HitHandle(2, 2, 0, 0, 0, 0), kPartHitPoint);
  // Stretching by the right edge doubles the width of the design.
  u.BindToBone({}, {});
  // The edge moves from 11 to 22, a factor of 2. The bind before it makes the present outline the
  // design that gets stretched.
  EXPECT_TRUE(u.ResizeByHandle(kPartHitRightEdge, 22, 0, 0, 0, 0, 0));
  EXPECT_EQ(u.Po[1], (TPointD{22, 0}));
  EXPECT_TRUE(u.HitBox(22, 30, 0, 0, 0, 0));
  EXPECT_EQ(u.Width, 22);
}

TEST(BodyPartEditing, TheRubberWithKeepNearestNeverTakesTheWholeOutline) {
  TKU u;
  u.SetPoText("0,0;3,0;3,3;0,3;");
  // All four points are within the rubber's reach of (1, 1). The nearest, (0, 0), is kept and
  // selected; without that option the same click removes the part and returns false.
  EXPECT_TRUE(u.ErasePointsNear(1, 1, true, 0, 0, 0, 0));
  EXPECT_FALSE(u.Removed);
  EXPECT_EQ(u.Po, (TmyPoD{{0, 0}}));
  EXPECT_EQ(u.SelectedPoint, 0);
  TKU all;
  all.SetPoText("0,0;3,0;3,3;");
  EXPECT_FALSE(all.ErasePointsNear(1, 1, false, 0, 0, 0, 0));
  EXPECT_TRUE(all.Removed);
}

TEST(BodyPartEditing, KeyboardSelectionStepsToTheNextPointInTheDirection) {
  TKU u;
  u.SetPoText("0,0;50,0;50,50;0,50;");
  // With nothing selected yet, the first call picks point 0 whatever the direction; only later
  // calls step.
  u.SelectNextPoint(-1, 0);
  EXPECT_EQ(u.SelectedPoint, 0);  // starts at point 0
  u.SelectNextPoint(-1, 0);       // nothing left of the leftmost point
  EXPECT_EQ(u.SelectedPoint, 0);
  u.SelectNextPoint(1, 0);
  EXPECT_EQ(u.SelectedPoint, 1);
  u.SelectNextPoint(0, 1);
  EXPECT_EQ(u.SelectedPoint, 2);
  u.SelectNextPoint(-1, 0);
  EXPECT_EQ(u.SelectedPoint, 3);
}

}  // namespace
}  // namespace hlxk
