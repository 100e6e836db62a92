// What a bone does with its parts: selecting, duplicating, copying,
// reordering, deleting, boxes, moves and refits; and the face-part
// families, boxes and main parts on a bone.
#include <gtest/gtest.h>

#include <string>

#include "figure_fixtures.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"

namespace hlxk {
namespace {

using figure_fixtures::Part;

// A bone whose parts carry the names (nullptr: unnamed), part i a square of
// side 10 at (10 i, 0).
void Fill(TKG& bone, std::initializer_list<const char*> names) {
  int i = 0;
  AnsiString text;
  for (const char* name : names) {
    const std::string x0 = std::to_string(10 * i), x1 = std::to_string(10 * i + 10);
    // The corners run from the top left, so Po[0].x is 10 i. Order relies on that to recognise a
    // square after it has changed places.
    const std::string po = x0 + ",0;" + x1 + ",0;" + x1 + ",10;" + x0 + ",10;";
    text += Part(po.c_str(), name);
    ++i;
  }
  bone.ReadPartList("", text, 0);
}

// The parts' first x, which tells the squares apart.
std::vector<int> Order(const TKG& bone) {
  std::vector<int> out;
  // Dividing by the side length turns the first x back into the index Fill used, so this works
  // only while the parts have not been moved.
  for (const auto& part : bone.parts) out.push_back(static_cast<int>(part->Po[0].x) / 10);
  return out;
}

TEST(BoneParts, StepsOverRunsOfEqualNames) {
  TKG bone;
  Fill(bone, {"Face", "Eye_L", "eye_l", "Nose"});
  std::vector<int> visited;
  for (int k = 0; k < 4; ++k) {
    bone.SelectNextPart();
    visited.push_back(bone.current_part);
  }
  // Part 2 is passed over because its name equals part 1's when case is ignored. After the last
  // part the selection goes to -1, not straight back to 0.
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 3, -1}));
  visited.clear();
  for (int k = 0; k < 4; ++k) {
    bone.SelectPreviousPart();
    visited.push_back(bone.current_part);
  }
  // Going backwards enters the same run at its other end: part 2 is selected and part 1 is
  // skipped.
  EXPECT_EQ(visited, (std::vector<int>{3, 2, 0, -1}));
  TKG empty;
  empty.SelectNextPart();
  EXPECT_EQ(empty.current_part, -1);
  // A removed part keeps its slot in the list, so the first live part is index 1 and the indexes
  // do not shift.
  bone.parts[0]->Removed = true;
  bone.SelectFirstLivePart();
  EXPECT_EQ(bone.current_part, 1);
}

TEST(BoneParts, DuplicateCopiesOutlineAndLooksOnly) {
  TKG bone;
  bone.ReadPartList("", Part("0,0;20,0;20,30;", "Face", "PenColor=5\r\nBrushColor=7\r\ntag=3\r\n"), 0);
  bone.current_part = 0;
  bone.DuplicateCurrentPart();
  ASSERT_EQ(bone.parts.size(), 2u);
  TKU& copy = *bone.parts[1];
  // The outline is shifted by (10, 10), so the corner (20, 30) lands on (30, 40) and the copy does
  // not hide the original.
  EXPECT_EQ(copy.Po, (TmyPoD{{10, 10}, {30, 10}, {30, 40}}));
  EXPECT_EQ(copy.PenColor, 5);
  EXPECT_EQ(copy.BrushColor, 7);
  // With neither name nor tag taken over, the copy stays out of the original's family when parts
  // are picked by name or by tag.
  EXPECT_EQ(copy.UName, "");
  EXPECT_EQ(copy.tag, 0);
  // The copy becomes the current part, which the next check needs: it copies the text of whatever
  // is current.
  EXPECT_EQ(bone.current_part, 1);
  EXPECT_EQ(bone.CopyCurrentPartText(), copy.BlockText());
  bone.current_part = 0;
  EXPECT_EQ(bone.CopyCurrentPartText(), "") << "part 0 is never copied";
}

TEST(BoneParts, ReorderingAndDeletingKeepPartZeroFirst) {
  struct Case {
    const char* label;
    int current;
    void (TKG::*op)();
    std::vector<int> order;
    int after;
  };
  // Sending back stops at index 1, behind part 0, and the selection follows the moved part. After
  // a deletion the index stays and now means the part that moved up, so deleting 2 leaves 2 on the
  // old part 3; deleting the last part, 4, has to step down to 3.
  const Case cases[] = {
      {"send back", 3, &TKG::SendCurrentPartBack, {0, 3, 1, 2, 4}, 1},
      {"bring front", 1, &TKG::BringCurrentPartFront, {0, 2, 3, 4, 1}, 4},
      {"part 0 is not sent back", 0, &TKG::SendCurrentPartBack, {0, 1, 2, 3, 4}, 0},
      {"delete", 2, &TKG::DeleteCurrentPart, {0, 1, 3, 4}, 2},
      {"delete the last", 4, &TKG::DeleteCurrentPart, {0, 1, 2, 3}, 3},
      {"part 0 is only rebuilt", 0, &TKG::DeleteCurrentPart, {0, 1, 2, 3, 4}, 0},
  };
  for (const Case& c : cases) {
    TKG bone;
  Fill(bone, {"a", "b", "c", "d", "e"});
    bone.current_part = c.current;
    (bone.*c.op)();
    EXPECT_EQ(Order(bone), c.order) << c.label;
    EXPECT_EQ(bone.current_part, c.after) << c.label;
  }
  // With a selected point only that point goes.
  TKG bone;
  Fill(bone, {"a", "b", "c"});
  bone.current_part = 1;
  // Point 0 is a real selection, so a test for "no point" must not treat zero as none. The square
  // goes from four points to three and the part itself stays.
  bone.parts[1]->SelectedPoint = 0;
  bone.DeleteCurrentPart();
  EXPECT_EQ(bone.parts.size(), 3u);
  EXPECT_EQ(bone.parts[1]->Po.size(), 3u);
}

TEST(BoneParts, NewNamesAndOrnamentColours) {
  TKG bone;
  Fill(bone, {"UName_0", "uname_1", "UName_03"});
  // The lowest free number is taken. Were case not ignored, uname_1 would not count and the answer
  // would be UName_1.
  EXPECT_EQ(bone.NewPartName(), "UName_2");
  struct Case {
    int shape, colour, becomes;
  };
  // For these shapes the number itself carries the colour: white leads to 5, black to 6 and
  // another colour to 15. A shape that already matches its colour stays as it is.
  for (const Case& c : {Case{15, 0xFFFFFF, 5}, Case{15, 0, 6}, Case{5, 0x123456, 15},
                        Case{5, 0xFFFFFF, 5}, Case{6, 0, 6}}) {
    bone.current_part = 0;
    bone.parts[0]->Shape = c.shape;
    bone.SetSelectedPartBrushColour(c.colour);
    EXPECT_EQ(bone.parts[0]->Shape, c.becomes) << c.shape << " " << c.colour;
  }
}

TEST(BoneParts, BoxesOfPartsNamesAndPlaces) {
  TKG bone;
  bone.ReadPartList("", Part("5,5;") + Part("0,0;20,0;20,30;") + Part("40,40;50,50;", "Mouth_U") +
                            Part("60,40;70,50;", "Mouth") + Part("0,0;100,100;", nullptr, "Shape=5000\r\n"),
                    0);
  EXPECT_EQ(bone.Bounds(), (TRectD{0, 0, 100, 100}));
  // The part with shape 5000 is left out here, which shrinks the box from 100 x 100 to the 70 x 50
  // that the other parts cover.
  EXPECT_EQ(bone.PlacedBounds(true), (TRectD{0, 0, 70, 50}));
  EXPECT_EQ(bone.PartBoundsByName("Face"), TRectD{}) << "part 0 has no extent";
  // Asking for the mouth joins Mouth_U (40 to 50) and Mouth (60 to 70), while asking for Mouth_U
  // gives that part alone.
  EXPECT_EQ(bone.PartBoundsByName("mouth"), (TRectD{40, 40, 70, 50}));
  EXPECT_EQ(bone.PartBoundsByName("Mouth_U"), (TRectD{40, 40, 50, 50}));
  EXPECT_EQ(bone.PartBoundsByName("Hair"), (TRectD{0, 0, 100, 100})) << "the last part stands in";
  // Left moves a part without touching its points, and the placed boxes add it: 40..50 becomes
  // 45..55, so the joint mouth box now starts at 45.
  bone.parts[2]->Left = 5;
  EXPECT_EQ(bone.PlacedBoundsOfMouth("Mouth"), (TRectD{45, 40, 70, 50}));
  EXPECT_EQ(bone.PlacedBoundsOfMouth("Mouth_U"), (TRectD{45, 40, 55, 50}));
  TKG single;
  single.ReadPartList("", Part("5,5;"), 0);
  EXPECT_EQ(single.Bounds(), TRectD{});
  TKG face;
  face.ReadPartList("", Part("0,0;20,0;20,30;") + Part("1,1;2,2;", "Eye_L"), 0);
  EXPECT_EQ(face.PartBoundsByName("Face"), (TRectD{0, 0, 20, 30})) << "the first part stands in";
  EXPECT_EQ(face.Centre(), (TPointD{10, 15}));
  face.SetAnchor(5, 5);
  EXPECT_EQ(face.DistanceToCentre({18, 22}, {5, 5}, {3, 4}), 5);  // to (13, 19)
}

TEST(BoneParts, MovesFollowTheCurrentSelection) {
  TKG bone;
  Fill(bone, {"Eye_L", "Eye_L_B", nullptr});
  bone.current_part = 1;  // an eyeball's name is its own family
  bone.MoveCurrent(1, 2);
  EXPECT_EQ(bone.parts[0]->Po[0], (TPointD{0, 0}));
  EXPECT_EQ(bone.parts[1]->Po[0], (TPointD{11, 2}));
  bone.current_part = 0;  // the eye takes its eyeball along
  bone.MoveCurrent(1, 0);
  EXPECT_EQ(bone.parts[0]->Po[0], (TPointD{1, 0}));
  EXPECT_EQ(bone.parts[1]->Po[0], (TPointD{12, 2}));
  EXPECT_EQ(bone.parts[2]->Po[0], (TPointD{20, 0}));
  bone.current_part = 2;  // unnamed: itself
  bone.MoveCurrent(3, 0);
  EXPECT_EQ(bone.parts[2]->Po[0], (TPointD{23, 0}));
  bone.current_part = -1;
  bone.MoveCurrent(0, 1);
  EXPECT_EQ(bone.parts[1]->Po[0], (TPointD{12, 3}));
  // The parts of the name move together until the middle of their joint box is at the target.
  bone.CentreNamedPartsAt("Eye_L", 100, 100);
  const TRectD b = bone.PartBoundsByName("Eye_L");
  EXPECT_EQ((b.left + b.right) / 2, 100);
}

TEST(BoneParts, RefitScalesAndTheWorkingOutlineLongerThanItsDesign) {
  TKG bone;
  bone.ReadPartList("", Part("50,5;110,0;-10,0;"), 0);
  // Placing the bone records the design outline and the bone's length of 100, so it must come
  // before the extra point is added and before the refit.
  bone.PlaceBetween({0, 0}, {100, 0});
  // A point inserted after the binding: the outline is longer than its design.
  bone.parts[0]->Po.push_back({7, 7});
  bone.RefitPartsFromDesign({0, 0}, {200, 0});
  const TKU& u = *bone.parts[0];
  ASSERT_EQ(u.Po.size(), 4u);
  EXPECT_EQ(u.Po[0], (TPointD{100, 5}));   // halfway stays halfway
  EXPECT_EQ(u.Po[1], (TPointD{210, 0}));   // 10 beyond the end stays 10 beyond
  EXPECT_EQ(u.Po[2], (TPointD{-10, 0}));   // behind the start keeps its distance
  EXPECT_EQ(u.Po[3], (TPointD{7, 7}));     // no design point: left where it is
  bone.parts[0]->BrushClear = true;
  // Were this refit carried out, the halfway point would go to x 200 on a bone of length 400.
  bone.RefitParts({0, 0}, {200, 0}, {0, 0}, {400, 0});
  EXPECT_EQ(bone.parts[0]->Po[0], (TPointD{100, 5})) << "a clear base part refits nothing";
  // Scaling starts again from the design: 50 times 2 is 100, where the working outline's 100 would
  // have given 200. It also drops the added fourth point, since the design has three.
  bone.ScaleAllPartsFromDesign(2, 1);
  EXPECT_EQ(bone.parts[0]->Po.size(), 3u);
  EXPECT_EQ(bone.parts[0]->Po[0], (TPointD{100, 5}));
}

TEST(BoneParts, FigureScalesItsPartsFromTheirDesign) {
  figure_fixtures::Figure u;
  u.ReadBones(figure_fixtures::Bone(9, 0, Part("10,50;20,50;20,60;", nullptr, "Shape=81\r\nPenWidth=2\r\n")) +
              figure_fixtures::Bone(30, 31, Part("1,1;2,3;")));
  u.ScaleBones(2, 2);  // never bound: scaled as they stand, not emptied
  EXPECT_EQ(u.bones[0]->parts[0]->Po[1], (TPointD{40, 100}));
  EXPECT_EQ(u.bones[1]->parts[0]->Po[1], (TPointD{4, 6}));
  // Binding takes the outline as it stands now, already doubled, as the design: the first point is
  // stored as (20, 100). The edit below therefore comes too late to be part of it.
  u.FitPartsToBones();
  u.bones[0]->parts[0]->Po[0] = {0, 0};  // an edit after the binding is dropped
  u.ScaleBones(0.5, 0.5);
  EXPECT_EQ(u.bones[0]->parts[0]->Po[0], (TPointD{10, 50}));
  EXPECT_EQ(u.bones[0]->parts[0]->PenWidth, 1) << "a line's width follows the whole figure's scale";
  EXPECT_EQ(u.bones[0]->anchor_x, 26);
  // This scales from the design again and not from the halved outline: (20, 100) by (2, 1) is (40,
  // 100), where (10, 50) would have given (20, 50). The pen width is left alone.
  u.ScaleBoneParts(2, 1);
  EXPECT_EQ(u.bones[0]->parts[0]->Po[0], (TPointD{40, 100}));
  EXPECT_EQ(u.bones[0]->parts[0]->PenWidth, 1);
}

// --- Face-part look-ups ------------------------------------------------------------------------

TEST(FaceLookup, FamiliesAndTheirBoxes) {
  TKG bone;
  bone.ReadPartList("", Part("0,0;60,0;60,30;0,30;", "Eye_L") + Part("20,10;30,20;", "EYE_L_B") +
                            Part("0,50;100,50;100,100;0,100;", "Mouth") +
                            Part("10,60;20,70;", "MOUTH_U"),
                    0);
  EXPECT_TRUE(bone.HasFaceFamily("mouth"));
  EXPECT_FALSE(bone.HasFaceFamily("Nose"));
  EXPECT_EQ(bone.FamilyText("Eye_L"), bone.parts[0]->BlockText() + bone.parts[1]->BlockText());
  EXPECT_EQ(bone.PartOrNameBounds(1), (TRectD{20, 10, 30, 20}));
  // The box is 40 wide and starts at 10, so it is centred on 30, the middle of the eye's outline
  // (0 to 60), and not on the eyeball's 25.
  const TRectD eye = bone.EyeBoxBounds("Eye_L");
  EXPECT_EQ(eye.right - eye.left, 40);
  EXPECT_EQ(eye.left, 10);
  // Without a box part the box is worked out from the mouth's outline and box_found is false. It
  // is 90 wide about the middle, 50, and its height follows from the width in the ratio 35 to 50,
  // about 128.57.
  const TRectD fit = bone.FittingBox("Mouth");
  EXPECT_FALSE(bone.box_found);
  EXPECT_EQ(fit.left, 5);
  EXPECT_EQ(fit.right, 95);
  EXPECT_EQ(fit.top, 90);
  EXPECT_NEAR(fit.bottom - fit.top, 90.0 * 50 / 35, 1e-9);
  // A box part stands for its family.
  bone.ReadPartList("", Part("0,40;100,40;100,110;0,110;", "Mouth", "Shape=5000\r\n"), 0);
  EXPECT_EQ(bone.FittingBox("Mouth"), (TRectD{0, 40, 100, 110}));
  EXPECT_TRUE(bone.box_found);
  EXPECT_TRUE(bone.HasBoxPart());
  // Only the size of the given rectangle counts. The box keeps its centre (50, 75), so 20 x 10
  // gives 40..60 by 70..80.
  EXPECT_TRUE(bone.ResizeBoxPart({0, 0, 20, 10}));
  EXPECT_EQ(bone.BoxPartBounds(), (TRectD{40, 70, 60, 80}));
  EXPECT_FALSE(bone.ResizeBoxPart({0, 0, 0, 10}));
  EXPECT_EQ(bone.BoxOrTopPartBounds(), (TRectD{40, 70, 60, 80}));
  TKG plain;
  Fill(plain, {"a", "b"});
  // Raising part 1 makes it the topmost, so without a box part its own box is the answer, while
  // the next call joins both parts.
  plain.parts[1]->MoveBy(0, -5);
  EXPECT_EQ(plain.BoxOrTopPartBounds(), (TRectD{10, -5, 20, 5}));
  EXPECT_EQ(plain.BoxOrAllBounds(), (TRectD{0, -5, 20, 10}));
  EXPECT_EQ(TKG().FamilyBoxBounds("Face"), TRectD{});
}

TEST(FaceLookup, MainPartsNamesAndTheLargestHair) {
  TKG bone;
  Fill(bone, {nullptr, "x", nullptr});
  bone.parts[1]->bl_main_u_d = true;
  bone.parts[1]->ArcMode = true;
  // The look-up also changes the part it finds: ArcMode is switched off on it.
  EXPECT_EQ(bone.MainPartIndex(false), 1);
  EXPECT_FALSE(bone.parts[1]->ArcMode);
  EXPECT_EQ(bone.MainPartIndex(true), 0);
  bone.parts[1]->Removed = true;
  EXPECT_EQ(bone.MainPartIndex(false), 1) << "cached until the bone is cleared";
  // An empty bone answers 0 as well, so the index does not prove that a part exists.
  EXPECT_EQ(TKG().MainPartIndex(true), 0);

  TKG names;
  Fill(names, {nullptr, "Eye_L", nullptr});
  names.EnsureFaceHairNames();
  EXPECT_EQ(names.parts[0]->UName, "Face");
  EXPECT_EQ(names.parts[2]->UName, "Hair");
  std::vector<AnsiString> list{"AAA", "ZZZ"};
  // Names go in as upper case and at their sorted place between the entries already there.
  names.AddPartNames(list);
  EXPECT_EQ(list, (std::vector<AnsiString>{"AAA", "EYE_L", "FACE", "HAIR", "ZZZ"}));

  TKG hair;
  hair.ReadPartList("", Part("0,0;10,10;", "Hair") + Part("0,0;40,40;", "hair", "Shape=5000\r\n") +
                            Part("0,0;30,5;", "Hair") + Part("0,0;30,0;", "Hair"),
                    0);
  // Area decides: part 0 has 100, part 2 has 150 and part 3 has none although it is just as wide.
  // The 40 x 40 part is passed over for its shape 5000.
  EXPECT_EQ(hair.LargestHairPart(), 2);
  hair.parts[0]->Shape = 5000;
  hair.parts[2]->Shape = 5000;
  // The one part left that is not of shape 5000 has no area, and that does not count as a find.
  EXPECT_EQ(hair.LargestHairPart(), -1);
}

TEST(FaceLookup, PartPointTextsAreBoundedBeforeTheyAreAllocated) {
  TKU u;
  // Each separator stands for one entry, so this text asks for five more than the limit. The
  // surplus is cut off and the text is not refused as a whole.
  const std::string many(kMaxOutlinePoints + 5, ';');
  u.SetPoText(many);
  EXPECT_EQ(u.Po.size(), kMaxOutlinePoints);
  u.SetPo3Text(many);
  EXPECT_EQ(u.Po_3.size(), kMaxOutlinePoints);
  u.SetPoDelText(std::string(kMaxOutlinePoints + 5, ','));
  EXPECT_EQ(u.po_del.size(), kMaxOutlinePoints);
}

}  // namespace
}  // namespace hlxk
