// The face and skeleton commands of an element group on plain shapes and on
// the standard figure: the group-wide rests, the gate of the lead code, the
// shape commands, the bone and part selection ladder with Esc, the figure
// colours, and the part commands (adding, ordering, pasting, zooming).
#include <gtest/gtest.h>

#include "document/group.h"
#include "document/layer.h"
#include "foundation/program_switches.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure_fixtures.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using figure_fixtures::Bone;
using figure_fixtures::ColouredPart;
using figure_fixtures::Part;

// The extra lines go in ahead of UEnd, so they are read as properties of this shape and not of the
// group.
AnsiString ShapeBlock(int left, int top, const char* po, const char* extra = "") {
  return "U=1\r\nLeft=" + IntToText(left) + "\r\nTop=" + IntToText(top) + "\r\nShape=0\r\nPo=" +
         po + "\r\n" + extra + "UEnd\r\n";
}

// Gives each test an empty layer and program switches that are reset around it. The switch guard
// is declared first and therefore outlives the layer.
class FaceCommands : public ::testing::Test {
 protected:
  fakes::ScopedSwitchesReset reset;
  TL layer;

  // The reference points into the layer, which owns the group, so it must not be used after
  // FreeGroups.
  TG& AddGroup(const AnsiString& text) {
    layer.AddMaterial({}, {}, text, 0, 0, false, false);
    return *layer.Group(layer.GroupCount - 1);
  }
  // The standard figure's group, its figure selected whole.
  TG& StandardFigure() {
    TG& g = AddGroup(figure_fixtures::StandardFigureGroupText());
    g.G_select = 1;
    // For a figure, select 1 means chosen as a whole and 2 means that one of its bones is chosen;
    // the commands below behave differently for each.
    g.Unit(0)->select = 1;
    return g;
  }
  static TU& FigureOf(TG& g) { return *g.Unit(0); }
  // Bones are looked up by the joint they end at, because their place in the list changes with the
  // paint order. The joint must belong to a bone, as the result is used as an index unchecked.
  static TKG& BoneOf(TU& f, int joint) { return *f.bones[static_cast<size_t>(f.FindBoneByEndJoint(joint))]; }
};

// --- Rests, the gate and the shape commands ------------------------------------------------------

TEST_F(FaceCommands, ColourMergingTogglesEveryShapeOfASelectedGroupOnly) {
  // The two shapes start in opposite states, which shows that each one is toggled by itself: the
  // first goes on with 50 per cent, the second goes off and its 30 is cleared to 0.
  TG& g = AddGroup("G\r\n" + ShapeBlock(0, 0, "0,0;10,0;10,10;") +
                   ShapeBlock(20, 0, "0,0;10,0;10,10;", "color_merge=1\r\ncolor_merge_per=30\r\n") +
                   "GEnd\r\n");
  g.ExecFaceCommand("act_light", "50,color_merge");
  EXPECT_EQ(g.Unit(0)->color_merge, 0) << "an unselected group is left alone";
  g.G_select = 1;
  g.ExecFaceCommand("act_light", "50,color_merge");
  EXPECT_EQ(g.Unit(0)->color_merge, 1);
  EXPECT_EQ(g.Unit(0)->color_merge_per, 50);
  EXPECT_EQ(g.Unit(1)->color_merge, 0);
  EXPECT_EQ(g.Unit(1)->color_merge_per, 0);
  EXPECT_EQ(g.Unit(0)->light, 0) << "the style word is not applied";
}

TEST_F(FaceCommands, TheLeadCodeOpensTheGateOfAnUnselectedGroup) {
  // The first number of the argument is the lead code. 1, 2 and 3 let the command through to a
  // group that is not selected; 0 needs the selection, an empty argument works with it, and 4
  // opens nothing. One accepted press adds 3.
  const struct {
    const char* argument;
    bool selected;
    int steps;  // mouth-open value afterwards
  } cases[] = {{"0", false, 0}, {"1", false, 3}, {"2", false, 3}, {"3", false, 3},
               {"0", true, 3},  {"", true, 3},   {"4,x", false, 0}};
  for (const auto& c : cases) {
    layer.FreeGroups();
    TG& g = AddGroup("G\r\n" + ShapeBlock(0, 0, "0,0;40,0;40,40;0,40;", "UName=Face\r\n") + "GEnd\r\n");
    g.G_select = c.selected ? 1 : 0;
    // The upper-case spelling shows that command names are matched in any case.
    g.ExecFaceCommand("MOUTH_OPEN", c.argument);
    EXPECT_EQ(g.size_mouth_open, c.steps) << c.argument << (c.selected ? " selected" : "");
  }
}

TEST_F(FaceCommands, HidingByPartNameReachesEveryGroupOfTheLayer) {
  AddGroup("G\r\n" + ShapeBlock(0, 0, "0,0;10,0;10,10;", "KUName=Hand\r\n") + "GEnd\r\n");
  AddGroup("G\r\n" + ShapeBlock(0, 0, "0,0;10,0;10,10;") + "GEnd\r\n");
  TG& selected = AddGroup("G\r\n" + ShapeBlock(0, 0, "0,0;10,0;10,10;", "KUName=Foot\r\n") + "GEnd\r\n");
  selected.G_select = 1;
  // The command goes to the layer, not to one group, so groups that are not selected are reached
  // too. A shape's part name is what counts, and a hidden group also loses its selection.
  layer.ExecCommand("place_hide_uname", "0,place_hide_uname");
  EXPECT_TRUE(layer.Group(0)->G_Hide) << "not selected, still hidden";
  EXPECT_FALSE(layer.Group(1)->G_Hide) << "no part name";
  EXPECT_TRUE(selected.G_Hide);
  EXPECT_EQ(selected.G_select, 0);
}

TEST_F(FaceCommands, QuickDrawingNailsAndNames) {
  TG& g = AddGroup("G\r\n" + ShapeBlock(0, 0, "0,0;10,0;10,10;", "draw_tx_mode=fly\r\n") +
                   ShapeBlock(20, 0, "0,0;10,0;10,10;") + "GEnd\r\n");
  g.G_select = 1;
  TU& first = *g.Unit(0);
  first.select = 2;
  g.ExecFaceCommand("draw_tx", "快画"_gbk);
  EXPECT_TRUE(first.bl_quick_draw);
  EXPECT_EQ(first.draw_tx_mode, "fly");
  EXPECT_FALSE(g.Unit(1)->bl_quick_draw) << "only the first selected shape";
  // The group form takes the opposite of the first shape's state and gives it to all. The first
  // was on, so both end off; toggling each by itself would have switched the second one on.
  g.ExecFaceCommand("draw_tx_g", "快画"_gbk);
  EXPECT_FALSE(first.bl_quick_draw) << "all end as the opposite of the first shape";
  EXPECT_FALSE(g.Unit(1)->bl_quick_draw);

  // The nail is set at the current point, here 2. Pressing again takes it out, leaving -1, and a
  // third press puts it back.
  first.po_idx = 2;
  std::vector<int> nails;
  for (int i = 0; i < 3; ++i) {
    g.ExecFaceCommand("place_nail", "0");
    nails.push_back(first.nail_idx);
  }
  EXPECT_EQ(nails, (std::vector<int>{2, -1, 2})) << "on, off, on";

  // The name follows the comma. This form changes selected shapes only, while set_g_kuname names
  // every shape of the group.
  g.ExecFaceCommand("set_kuname", "0,Hat");
  EXPECT_EQ(first.KUName, "Hat");
  EXPECT_EQ(g.Unit(1)->KUName, "") << "not selected";
  g.ExecFaceCommand("set_g_kuname", "0,Cap");
  EXPECT_EQ(g.Unit(1)->KUName, "Cap");
}

// --- Bones and parts selected through the commands ----------------------------------------------

TEST_F(FaceCommands, PressingABoneStepsFromBoneToPartEditingAndThroughItsParts) {
  TG& g = StandardFigure();
  TU& f = FigureOf(g);
  // The number after the comma is the bone's end joint. The first press picks the bone and its
  // first part, the second turns on part editing, and further presses walk through the parts.
  g.ExecFaceCommand("skeleton_select_one", "0,4");
  EXPECT_EQ(f.select, 2);
  EXPECT_EQ(f.selected_joint, 4);
  EXPECT_TRUE(f.joint_mode);
  EXPECT_FALSE(f.part_editing);
  EXPECT_EQ(BoneOf(f, 4).current_part, 0) << "the first live part";
  g.ExecFaceCommand("skeleton_select_one", "0,4");
  EXPECT_TRUE(f.part_editing);
  EXPECT_EQ(f.CurrentPartIndex(), 0);
  g.ExecFaceCommand("skeleton_select_one", "0,20");
  EXPECT_FALSE(f.part_editing) << "another bone starts without part editing";
  g.ExecFaceCommand("skeleton_select_one", "0,20");
  // Third press on the head: the first chose the bone, the second opened part editing at part 0,
  // and this one moves on to part 1.
  g.ExecFaceCommand("skeleton_select_one", "0,20");
  EXPECT_EQ(BoneOf(f, 20).current_part, 1) << "the next part of the head";

  g.ExecFaceCommand("skeleton_select_one", "0,8");
  g.ExecFaceCommand("skeleton_select_one", "0,100");
  EXPECT_EQ(f.selected_joint, 8) << "100 keeps the bone";
}

TEST_F(FaceCommands, NextAndPreviousBonesWrapAndTheAnswerSaysWhetherABoneIsThere) {
  TG& g = StandardFigure();
  TU& f = FigureOf(g);
  // The answer is 0 while the figure is selected as a whole and 1 once select is 2, whichever bone
  // the joint number names.
  EXPECT_EQ(g.ExecFaceCommand("skeleton_select_next_may", "0"), "0") << "whole figure selected";
  g.ExecFaceCommand("skeleton_select_last", "0");
  EXPECT_EQ(f.selected_joint, f.bones.front()->p_idx2) << "nothing selected: bone 0";
  // Stepping back from bone 0 wraps to the last bone, just as stepping forward from the last one
  // wraps to bone 0.
  g.ExecFaceCommand("skeleton_select_last", "0");
  EXPECT_EQ(f.selected_joint, f.bones.back()->p_idx2);
  g.ExecFaceCommand("skeleton_select_next", "0");
  EXPECT_EQ(f.selected_joint, f.bones.front()->p_idx2) << "past the last bone: bone 0";
  g.ExecFaceCommand("skeleton_select_next", "0");
  EXPECT_EQ(f.selected_joint, f.bones[1]->p_idx2);
  f.select = 2;
  EXPECT_EQ(g.ExecFaceCommand("skeleton_select_next_may", "0"), "1");
  EXPECT_EQ(g.ExecFaceCommand("skeleton_get_KG_Po_Idx", "0"), IntToText(f.bones[1]->p_idx2));
}

TEST_F(FaceCommands, EscGivesUpOneSelectionLevelAtATime) {
  TG& g = StandardFigure();
  TU& f = FigureOf(g);
  // Two presses reach part editing, and a point is then picked by hand, so all levels are filled
  // before the first Esc.
  g.ExecFaceCommand("skeleton_select_one", "0,20");
  g.ExecFaceCommand("skeleton_select_one", "0,20");
  TKG& head = BoneOf(f, 20);
  head.parts[0]->SelectedPoint = 2;
  struct Level {
    int point, part;
    bool part_editing, bone_editing;
    int select;
  };
  // Each row is the state after one more Esc: the point goes first, then the part, part editing,
  // bone editing, and last the bone, which leaves the whole figure selected. The sixth row equals
  // the fifth, so Esc never gives up the figure itself.
  const Level after[] = {{-1, 0, true, true, 2},   {-1, -1, true, true, 2},
                         {-1, -1, false, true, 2}, {-1, -1, false, false, 2},
                         {-1, -1, false, false, 1}, {-1, -1, false, false, 1}};
  for (size_t i = 0; i < std::size(after); ++i) {
    g.ExecFaceCommand("skeleton_select_cancel", "0");
    EXPECT_EQ(head.parts[0]->SelectedPoint, after[i].point) << "Esc " << i + 1;
    EXPECT_EQ(head.current_part, after[i].part) << "Esc " << i + 1;
    EXPECT_EQ(f.part_editing, after[i].part_editing) << "Esc " << i + 1;
    EXPECT_EQ(f.joint_mode, after[i].bone_editing) << "Esc " << i + 1;
    EXPECT_EQ(f.select, after[i].select) << "Esc " << i + 1;
  }
}

TEST_F(FaceCommands, PointStepsWrapAndAutoNamesTakeTheSmallestFreeNumber) {
  TG& g = StandardFigure();
  TU& f = FigureOf(g);
  g.ExecFaceCommand("skeleton_select_one", "0,19");
  TKG& neck = BoneOf(f, 19);
  // The outline is cut to three points so that point 2 is the last one and the next step has to
  // wrap.
  neck.parts[0]->Po.resize(3);
  neck.parts[0]->SelectedPoint = 2;
  g.ExecFaceCommand("KG_EditB_Set", "0");
  EXPECT_EQ(neck.parts[0]->SelectedPoint, 0) << "three points: from 2 back to 0";
  EXPECT_TRUE(f.joint_mode && f.part_editing);
  // The B form does not step on when a point is already chosen, unlike the command before it.
  g.ExecFaceCommand("KG_EditB_Set_B", "0");
  EXPECT_EQ(neck.parts[0]->SelectedPoint, 0) << "kept once set";

  // Both parts are added behind the existing one. With 0 and 2 taken the free number is 1, and the
  // name goes to the current part, parts[0], not to the new ones.
  neck.ReadPartList("UName_0", Part("0,0;5,0;5,5;"), 0);
  neck.ReadPartList("UName_2", Part("0,0;5,0;5,5;"), 0);
  EXPECT_EQ(g.ExecFaceCommand("KG_get_uname_AutoAdd", "0"), "UName_1");
  EXPECT_EQ(neck.parts[0]->UName, "UName_1");
}

// --- Figure colours -----------------------------------------------------------------------------------

TEST_F(FaceCommands, ColourCategoriesRecolourTheirBonesAndNamedParts) {
  TG& g = StandardFigure();
  TU& f = FigureOf(g);
  // The named part is appended, so index 0 stays the figure's own part and index 1 is the collar.
  // The foot added to bone 14 sits behind the shoe in the same way.
  BoneOf(f, 0).ReadPartList("衣领"_gbk, Part("0,0;5,0;5,5;"), 0);
  BoneOf(f, 14).ReadPartList("脚"_gbk, Part("0,0;5,0;5,5;"), 0);
  // Each category below uses a colour of its own, kNew, then + 1, then + 2, so a part repainted by
  // the wrong category would show.
  constexpr int kNew = 0x123456;
  auto colour = [&](int joint, size_t part) { return BoneOf(f, joint).parts[part]->BrushColor; };
  const int collar_before = colour(0, 1);
  // Clothes cover the torso, arms and legs, but a part named as a collar keeps its colour even
  // though its bone belongs to the category.
  f.ColourFigureParts("衣服"_gbk, kNew);
  EXPECT_EQ(colour(0, 0), kNew) << "the unnamed torso part";
  EXPECT_EQ(colour(0, 1), collar_before) << "the collar";
  EXPECT_EQ(colour(2, 0), kNew);
  EXPECT_EQ(colour(10, 0), kNew);
  EXPECT_NE(colour(4, 0), kNew) << "hands are skin";

  // Skin goes by bone for the hands and neck, by part name for the foot on a shoe bone, and on the
  // head it reaches only the part named Face.
  f.ColourFigureParts("皮肤"_gbk, kNew + 1);
  EXPECT_EQ(colour(4, 0), kNew + 1);
  EXPECT_EQ(colour(8, 0), kNew + 1);
  EXPECT_EQ(colour(19, 0), kNew + 1);
  EXPECT_EQ(colour(14, 1), kNew + 1) << "the part named 脚";
  EXPECT_NE(colour(14, 0), kNew + 1) << "the shoe";
  TKG& head = BoneOf(f, 20);
  for (const auto& part : head.parts)
    EXPECT_EQ(part->BrushColor == kNew + 1, part->UName == "Face") << part->UName;

  // The hair category takes the brows along with the hair.
  f.ColourFigureParts("头发"_gbk, kNew + 2);
  for (const auto& part : head.parts)
    EXPECT_EQ(part->BrushColor == kNew + 2,
              part->UName == "Hair" || part->UName == "Brow_L" || part->UName == "Brow_R")
        << part->UName;

  // The whole bone text is compared, so a change to any written property would be noticed, not
  // just a colour.
  const AnsiString before = f.WriteBones({});
  f.ColourFigureParts("帽子"_gbk, 1);
  EXPECT_EQ(f.WriteBones({}), before) << "an unknown category";
}

TEST_F(FaceCommands, LighterAndDarkerStepsOnTheSelectionOrTheWholeFigure) {
  TG& g = StandardFigure();
  TU& f = FigureOf(g);
  TKU& neck = *BoneOf(f, 19).parts[0];
  TKU& hip = *BoneOf(f, 10).parts[0];
  // Both parts start at 128 per channel. One step down gives 118, which is 0x76, and one step up
  // from there returns to 128.
  neck.BrushColor = 0x808080;
  hip.BrushColor = 0x808080;
  const int figure_brush = f.BrushColor;

  // The figure selected whole: every part of every bone, its own brush kept.
  ASSERT_TRUE(g.ExecEditCommand(nullptr, "color_dark=1"));
  EXPECT_EQ(neck.BrushColor, 0x767676) << "at least 10 per channel";
  EXPECT_EQ(hip.BrushColor, 0x767676);
  EXPECT_EQ(f.BrushColor, figure_brush) << "a figure's own brush stays";

  // A part picked on a bone: that part alone.
  g.ExecFaceCommand("skeleton_select_one", "0,19");
  ASSERT_NE(f.select, 1);
  ASSERT_GE(BoneOf(f, 19).current_part, 0);
  ASSERT_TRUE(g.ExecEditCommand(nullptr, "color_light=1"));
  EXPECT_EQ(neck.BrushColor, 0x808080);
  EXPECT_EQ(hip.BrushColor, 0x767676) << "the other bones are left alone";

  TU square;
  square.BrushColor = 0x808080;
  // A small step of 2 still moves each channel by the minimum of 10. The shape needs no group or
  // layer for this.
  square.DarkenFill(2);
  EXPECT_EQ(square.BrushColor, 0x767676);
}

// --- Part commands --------------------------------------------------------------------------------------

// A figure with the bone 2 -> 3 from (10, 20) to (31, 61), selected on it.
class PartCommands : public FaceCommands {
 protected:
  // Both pointers refer to objects owned by the layer and are set anew for each test in SetUp.
  TG* g = nullptr;
  TU* f = nullptr;
  void SetUp() override {
    g = &AddGroup("G\r\nU=1\r\nShape=2222\r\nPo=" + AnsiString(figure_fixtures::kJoints) +
                  "\r\nUEnd\r\nGEnd\r\n");
    f = g->Unit(0);
    // The odd distances put the bone's middle at 20.5, 40.5. New parts are centred at 20, 40, so
    // the expected outlines below also pin down that the half is dropped.
    f->Po[2] = {10, 20};
    f->Po[3] = {31, 61};
    f->ReadBones(Bone(2, 3, Part("5,25;15,25;15,55;5,55;")));
    // The figure is moved away from the page origin so that page coordinates and the figure's own
    // differ by 100 and 40.
    f->Left = 100;
    f->Top = 40;
    g->G_select = 1;
    f->select = 1;
    // New parts go to the chosen bone, so one is selected here, by its end joint 3.
    g->ExecFaceCommand("skeleton_select_one", "0,3");
  }
  // Added parts are appended, so the newest is at the end. A returned reference may go stale once
  // another part is added.
  TKU& Last() { return *f->bones[0]->parts.back(); }
};

TEST_F(PartCommands, AddedPartsSitAtTheBoneMiddleWithTheirColours) {
  // Every outline spans 10 to each side of the middle 20, 40, which gives 10,30 to 30,50; the area
  // is a diamond in that box. The numbers after the lead code are brush and then pen, and a colour
  // that is not given ends as 0.
  const struct {
    const char* command;
    const char* argument;
    int shape;
    const char* outline;
    int brush, pen;
  } cases[] = {
      {"skeleton_add_circle", "1,255,0", 2, "10,30;30,50;", 255, 0},
      {"skeleton_add_line", "0,77", 81, "10,30;30,50;", 77, 0},
      {"skeleton_add_area", "0,5,6", 0, "20,30;10,40;20,50;30,40;", 5, 6},
      {"skeleton_add_light", "0,9,8", 5, "10,30;10,50;30,50;30,30;", 9, 8},
      {"skeleton_add_dark_texture", "0", 0, "10,30;10,50;30,50;30,30;", 0, 0},
  };
  for (const auto& c : cases) {
    // Cleared each time, so the check below proves that adding a part turns part editing on by
    // itself.
    f->part_editing = false;
    g->ExecFaceCommand(c.command, c.argument);
    EXPECT_EQ(Last().Shape, c.shape) << c.command;
    EXPECT_EQ(Last().PoText(), c.outline) << c.command;
    EXPECT_EQ(Last().BrushColor, c.brush) << c.command;
    EXPECT_EQ(Last().PenColor, c.pen) << c.command;
    EXPECT_TRUE(f->part_editing) << c.command;
    EXPECT_EQ(f->bones[0]->current_part, static_cast<int>(f->bones[0]->parts.size()) - 1);
  }
  // The loop's last part is the dark texture, and these light values come from its command, since
  // its argument carries none.
  EXPECT_EQ(Last().light, 152);
  EXPECT_EQ(Last().light_per, 5);
}

TEST_F(PartCommands, AnAreaOutlineIsGivenInPageCoordinates) {
  // The outline is stored relative to the figure at 100, 40: 110,60 becomes 10,20 and 120,70
  // becomes 20,30. 65280 serves as both brush and pen colour, and the 3 is the pen width.
  g->ExecFaceCommand("skeleton_add_areab", "1,65280,3,110,60;120,60;120,70;");
  EXPECT_EQ(Last().PoText(), "10,20;20,20;20,30;");
  EXPECT_EQ(Last().BrushColor, 65280);
  EXPECT_EQ(Last().PenColor, 65280);
  EXPECT_DOUBLE_EQ(Last().PenWidth, 3);
  EXPECT_EQ(Last().UStyle, 1);
}

TEST_F(PartCommands, CopyPasteAndTheEmptyPaste) {
  // A list of nothing but blanks is refused with the message that no element was copied, and no
  // part is added.
  EXPECT_EQ(g->ExecFaceCommand("skeleton_paste_to", "0,  "), "没有复制元素"_gbk);
  EXPECT_EQ(g->ExecFaceCommand("skeleton_copy_to", "0"), "") << "part 0 is not copied";
  // The new circle becomes the current part at index 1, so the next copy has something to return,
  // whereas part 0 gave an empty answer.
  g->ExecFaceCommand("skeleton_add_circle", "0,1,2");
  const AnsiString copied = g->ExecFaceCommand("skeleton_copy_to", "0").value_or("none");
  EXPECT_NE(copied.find("Shape=2"), AnsiString::npos);
  // A list three times wider than the bone's parts is shrunk to them.
  g->ExecFaceCommand("skeleton_paste_to", "0," + Part("0,0;60,0;60,10;0,10;"));
  // The pasted part was given the first free automatic name, so its bounds can be measured apart
  // from the others. After shrinking it is exactly as wide as all parts together.
  const TRectD pasted = f->bones[0]->PlacedBoundsByName("UName_0");
  const TRectD all = f->bones[0]->PlacedBounds(false);
  EXPECT_NEAR(pasted.right - pasted.left, all.right - all.left, 1e-6);
  EXPECT_EQ(f->bones[0]->parts.back()->UName, "UName_0");
}

TEST_F(PartCommands, ZoomKeepsTheCentreOfTheSelection) {
  TKU& part = *f->bones[0]->parts[0];
  const TPointD c0 = part.Centre();
  // Despite its name the command enlarges, by a tenth: the part of 10 by 30 becomes 11 by 33
  // around the same centre.
  g->ExecFaceCommand("skeleton_zoom_out", "0");
  const TRectD b = part.Bounds();
  EXPECT_NEAR(b.right - b.left, 11, 1e-9);
  EXPECT_NEAR(b.bottom - b.top, 33, 1e-9);
  EXPECT_NEAR(part.Centre().x, c0.x, 1e-9);
  EXPECT_NEAR(part.Centre().y, c0.y, 1e-9);
}

TEST_F(FaceCommands, PaintOrderOfAPartOrOfTheWholeBone) {
  TG& g = StandardFigure();
  TU& f = FigureOf(g);
  g.ExecFaceCommand("skeleton_select_one", "0,20");
  ASSERT_EQ(BoneOf(f, 20).current_part, 0);
  // Part 0 is already the first of its bone, so the whole bone moves to the front of the figure's
  // list instead. It is moved, not copied: there are still 16 bones.
  g.ExecFaceCommand("skeleton_place_before", "0");
  EXPECT_EQ(f.bones.front()->p_idx2, 20) << "the bone is painted first";
  EXPECT_EQ(BoneOf(f, 20).current_part, 0);
  EXPECT_EQ(f.bones.size(), 16u);

  BoneOf(f, 20).current_part = 2;
  const AnsiString face = BoneOf(f, 20).parts[2]->UName;
  // For a later part only its order inside the bone changes: part 2 moves to place 1 and the bone
  // stays where it is.
  g.ExecFaceCommand("skeleton_place_before", "0");
  EXPECT_EQ(BoneOf(f, 20).parts[1]->UName, face);

  // Bone editing is switched off by hand; with part 0 current the whole bone still goes to the end
  // of the list and is painted last.
  f.joint_mode = false;
  BoneOf(f, 20).current_part = 0;
  g.ExecFaceCommand("skeleton_place_back", "0");
  EXPECT_EQ(f.bones.back()->p_idx2, 20) << "the bone-edit flag is not needed";
}

TEST_F(FaceCommands, UnlistedAndAcceptedNamesChangeNothing) {
  TG& g = StandardFigure();
  TU& f = FigureOf(g);
  // A bone is selected first, so the commands below have a target and are not ignored merely for
  // want of a selection.
  g.ExecFaceCommand("skeleton_select_one", "0,7");
  const AnsiString before = f.WriteBones({});
  g.ExecFaceCommand("skeleton_KG_List_clear", "0");
  g.ExecFaceCommand("no_such_command", "1");
  // The text after the comma is not a number, so there is no angle to turn the bone by and the
  // figure must stay as it is.
  g.ExecFaceCommand("skeleton_rotate", "0,not a number");
  EXPECT_EQ(f.WriteBones({}), before);
}

}  // namespace
}  // namespace hlxk
