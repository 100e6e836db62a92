/*
 * Feeds bone texts to a figure or to a single bone and checks what is stored and what is written
 * back. ReadBones fills the bones, and WriteBones gives them back as text, either all of them or
 * those chosen by end joint. WriteBones also acts on the figure: it anchors bones at their start
 * joints, so some tests call it only for that effect. A bone text that nothing has changed comes
 * back character for character, while a changed one is composed afresh. The later tests work on
 * one TKG directly, through its part lists, replacement and filtered texts.
 */
#include <gtest/gtest.h>

#include "figure_fixtures.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using figure_fixtures::Bone;
using figure_fixtures::Figure;
using figure_fixtures::kBones;
using figure_fixtures::Part;

TEST(BoneText, StandardFigureRoundTrips) {
  Figure u;
  AnsiString text;
  for (const auto& b : kBones) {
    const AnsiString parts = Part("0,0;10,0;10,20;") + Part("1.5,2;3,4;", "Eye_L");
    // Only the bone ending at joint 4 gets the extra keys, so the later checks also show that they
    // don't leak to another bone.
    const char* extra = b[1] == 4 ? "orient=1\r\ntagname=hand\r\nLocate_Po=1,2;3,4\r\n" : "";
    text += Bone(b[0], b[1], parts, extra);
  }
  u.ReadBones(text);
  ASSERT_EQ(u.bones.size(), 16u);
  const TKG& hand = *u.bones[static_cast<size_t>(u.FindBoneByEndJoint(4))];
  EXPECT_TRUE(hand.orient);
  EXPECT_EQ(hand.tagname, "hand");
  EXPECT_FALSE(hand.HasLocatePo());  // the figure reader leaves locate points at 0
  EXPECT_EQ(hand.anchor_x, 0);       // joint 3 is (0, 124)
  EXPECT_EQ(hand.anchor_y, 124);
  EXPECT_EQ(u.HeadBoneIndex(), 2);

  Figure back;
  back.ReadBones(u.WriteBones(""));
  ASSERT_EQ(back.bones.size(), 16u);
  for (size_t i = 0; i < 16; ++i) {
    EXPECT_EQ(back.bones[i]->p_idx1, u.bones[i]->p_idx1);
    EXPECT_EQ(back.bones[i]->p_idx2, u.bones[i]->p_idx2);
    EXPECT_EQ(back.bones[i]->orient, u.bones[i]->orient);
    EXPECT_EQ(back.bones[i]->tagname, u.bones[i]->tagname);
    // Must hold before parts[1] is indexed below; an EXPECT would go on and read past the end.
    ASSERT_EQ(back.bones[i]->parts.size(), 2u);
    EXPECT_EQ(back.bones[i]->parts[1]->Po, u.bones[i]->parts[1]->Po);
    EXPECT_EQ(back.bones[i]->parts[1]->UName, "Eye_L");
  }
  // The list names end joints, not bone indexes: 20 picks bone 2 and 4 picks bone 5.
  EXPECT_EQ(u.WriteBones("20,4"), u.bones[2]->BlockText() + u.bones[5]->BlockText());
  // Joint 99 ends no bone and is passed over, and the blank after the comma does no harm.
  EXPECT_EQ(u.WriteBones("20, 99"), u.bones[2]->BlockText());
}

TEST(BoneText, BonesAreKeptVerbatimUntilTheyChange) {
  Figure u;
  // Keys in another order, an unknown part key and an "orient=0" line.
  const AnsiString text =
      "KG\r\np_idx1=9\r\np_idx2=10\r\norient=0\r\nU=1\r\nLeft=-12\r\nTop=-40\r\nmystery=1\r\n"
      "Po=0,0;0,40;24,40;24,0;\r\nUEnd\r\nKGEnd\r\n";
  u.ReadBones(text);
  EXPECT_EQ(u.WriteBones(""), text);
  EXPECT_EQ(u.WriteBones("10"), text) << "a list of every bone in order";
  EXPECT_EQ(u.WriteBones(""), text) << "the anchoring of a save changes nothing";
  // The field is set directly, with no call to tell the figure, so WriteBones has to notice the
  // change itself.
  u.bones[0]->parts[0]->BrushColor = 255;
  const AnsiString changed = u.WriteBones("");
  // Left and Top are folded into the points and then written as 0: with Left=-12 and Top=-40, the
  // point 24,40 becomes 12,0. The unknown key and orient=0 are gone, and the joints now follow the
  // parts.
  EXPECT_EQ(changed, "G\r\nU=1\r\nLeft=0\r\nTop=0\r\nWidth=24\r\nHeight=40\r\n"
                     "Po=-12,-40;-12,0;12,0;12,-40;\r\nPenWidth=1\r\nPenColor=0\r\nBrushColor=255\r\n"
                     "Shape=0\r\nBrushClear=0\r\nUEnd\r\np_idx1=9\r\np_idx2=10\r\nGEnd\r\n");
}

// A bone text kept verbatim is given back only while a save would write the
// same as right after the read: a page written as material still leaves
// its box parts out.
TEST(BoneText, BoxPartsLeaveAMaterialWriteOfBonesReadVerbatim) {
  Figure u;
  const AnsiString box = Part("0,0;10,0;10,10;", nullptr, "Shape=" + IntToText(kPartBox) + "\r\n");
  const AnsiString text = Bone(9, 0, Part("26,93;30,93;30,100;") + box);
  u.ReadBones(text);
  // The second argument asks for the material form. It has to be composed even though nothing
  // changed, because the kept text still holds the box part.
  const AnsiString as_material = u.WriteBones("", true);
  EXPECT_EQ(as_material.find("Shape=" + IntToText(kPartBox)), AnsiString::npos) << as_material;
  EXPECT_NE(as_material.find("Po=26,93;30,93;30,100;"), AnsiString::npos) << as_material;
  EXPECT_EQ(u.WriteBones(""), text);
  // Written as material first, then plainly: the box part is there again.
  Figure v;
  v.ReadBones(text);
  EXPECT_EQ(v.WriteBones("", true).find("Shape=" + IntToText(kPartBox)), AnsiString::npos);
  // Leaving the box out is a matter of that one write; the part itself must stay in the figure.
  EXPECT_NE(v.WriteBones("").find("Shape=" + IntToText(kPartBox)), AnsiString::npos);
}

TEST(BoneText, MovedStartJointPlacesThePartsOnSave) {
  Figure u;
  u.ReadBones(Bone(9, 0, Part("26,93;30,93;30,100;")));
  u.Po[9].x += 5;  // the parts are drawn shifted until the bone is anchored
  // The returned text is ignored; the call is made because writing anchors the bone. Joint 9 went
  // from x 26 to 31, so the anchor and the part's first point both move by 5.
  u.WriteBones("");
  EXPECT_EQ(u.bones[0]->anchor_x, 31);
  EXPECT_EQ(u.bones[0]->parts[0]->Po[0], (TPointD{31, 93}));
}

TEST(BoneText, BoneWithoutPartsIsNotLostOnSave) {
  Figure u;
  // Three kinds of bone: one with no part, one with a drawable part, and one whose part has a
  // single point.
  u.ReadBones(Bone(19, 20, "") + Bone(9, 0, Part("0,0;1,1;")) + Bone(3, 4, Part("5,5;")));
  const AnsiString once = u.WriteBones("");
  Figure back;
  back.ReadBones(once);
  ASSERT_EQ(back.bones.size(), 3u);
  EXPECT_EQ(back.bones[0]->p_idx2, 20);
  EXPECT_EQ(back.bones[2]->p_idx2, 4);
  EXPECT_TRUE(back.bones[2]->parts.size() == 1u);
  // Changing one part ends the verbatim copy for the whole text. The one-point part then drops out
  // of the third bone's block, but the bone keeps its place and its joints.
  back.bones[1]->parts[0]->BrushColor = 1;  // written afresh, bones still kept
  Figure again;
  again.ReadBones(back.WriteBones(""));
  EXPECT_EQ(again.bones.size(), 3u);
  EXPECT_EQ(again.bones[2]->BlockText(), "G\r\np_idx1=3\r\np_idx2=4\r\nGEnd\r\n");
}

TEST(BoneText, DamagedBoneTextsReadSafely) {
  Figure u;
  // KU opens no bone, so everything up to p_idx2=4 is dropped. The first bone is therefore the one
  // with joints 30 and -7, and the second is the G block whose Po line has no U=1 before it.
  u.ReadBones("U=1\r\nPo=0,0;1,1;\r\nUEnd\r\nKU\r\np_idx2=4\r\n" +
              Bone(30, -7, Part("0,0;1,1;")) + "G\r\nPo=5,5;6,6;\r\nGEnd\r\n");
  ASSERT_EQ(u.bones.size(), 2u);  // lines before the first bone are dropped
  EXPECT_EQ(u.bones[0]->anchor_x, 0);
  EXPECT_EQ(u.bones[0]->anchor_y, 0);
  EXPECT_EQ(u.BoneStartPoint(0), (TPointD{}));
  // Index 5 is past the two bones and gives the zero point, just as the unusable start joint 30
  // does for bone 0.
  EXPECT_EQ(u.BoneStartPoint(5), (TPointD{}));
  EXPECT_TRUE(u.bones[1]->parts.empty());  // a part line without a part
  u.WriteBones("");                         // no joint 30 to anchor at
  EXPECT_EQ(u.bones[0]->parts[0]->Po[1], (TPointD{1, 1}));
  // Reading replaces the earlier bones instead of adding to them, so an empty text clears the
  // figure.
  u.ReadBones("");
  EXPECT_TRUE(u.bones.empty());
}

TEST(BoneText, ShapeBlockCarriesTheBonesEscaped) {
  Figure u;
  const AnsiString text = Bone(19, 20, Part("0,0;4,4;"));
  // A shape block has one line per key, so the line breaks of the bone text must be escaped to fit
  // into KG.
  u.ReadKey("KG", EscapeBreaks56(text));
  ASSERT_EQ(u.bones.size(), 1u);
  EXPECT_EQ(u.bones[0]->parts[0]->Po[1], (TPointD{4, 4}));
  EXPECT_NE(u.BlockText("").find("\r\nKG=" + EscapeBreaks56(text) + "\r\n"), AnsiString::npos);
}

TEST(BoneText, PartListsTakeDefaultNamesAndFaceWords) {
  fakes::ScopedSwitchesReset switches_reset;
  TKG bone;
  // The empty UName falls back to the given name, 3 becomes the part's group, and the unreadable y
  // in "3,x" counts as 0.
  bone.ReadPartList("Face", "U=1\r\nUName=\r\nPo=0,0;1,1;\r\nUEnd\r\nlocate_po=1,2;3,x\r\norient=1\r\n"
                            "p_idx1=7\r\n", 3);
  ASSERT_EQ(bone.parts.size(), 1u);
  EXPECT_EQ(bone.parts[0]->UName, "Face");
  EXPECT_EQ(bone.parts[0]->group, 3);
  EXPECT_EQ(bone.p_idx1, 0);  // joints are not taken from a part list
  EXPECT_TRUE(bone.orient);
  EXPECT_EQ(bone.LocatePoText(), "1,2;3,0");
  // With the switch on, the given name Eye_R wins, although KUName holds the word for the left
  // eye. The next read, with the switch off and no given name, turns the word for the upper lip
  // into Mouth_U. Each call adds its part after the earlier ones.
  MakingPersonMaterial = true;
  bone.ReadPartList("Eye_R", "U=1\r\nKUName=" + AnsiString("左眼"_gbk) + "\r\nUEnd\r\n", 0);
  MakingPersonMaterial = false;
  EXPECT_EQ(bone.parts[1]->UName, "Eye_R");
  bone.ReadPartList("", "U=1\r\nKUName=" + AnsiString("嘴唇-上"_gbk) + "\r\nUEnd\r\n", 0);
  EXPECT_EQ(bone.parts[2]->UName, "Mouth_U");
}

TEST(BoneText, ReplacingPartsByTheirOwnTextKeepsTheBone) {
  TKG bone;
  bone.p_idx1 = 19;
  bone.p_idx2 = 20;
  bone.orient = true;
  bone.SetAnchor(3, 4);
  bone.ReadPartList("", Part("0,0;5,0;5,5;", "Face") + Part("1,1;2,2;", "Hair"), 0);
  bone.parts[0]->tag = 100;
  const AnsiString before = bone.BlockText();
  // Only the parts are replaced: joints, anchor and orient stay, tag 100 still finds the first
  // part, and no part is current afterwards.
  bone.ReplaceParts(bone.BlockText());
  EXPECT_EQ(bone.BlockText(), before);
  EXPECT_EQ(bone.anchor_x, 3);
  EXPECT_TRUE(bone.orient);
  EXPECT_EQ(bone.current_part, -1);
  // The tagged and excluding texts.
  EXPECT_EQ(bone.TaggedBlockText(100),
            "G\r\n" + bone.parts[0]->BlockText() + "p_idx1=19\r\np_idx2=20\r\norient=1\r\nGEnd\r\n");
  // Without a matching part the result is empty, not a bone block with no parts in it.
  EXPECT_EQ(bone.TaggedBlockText(7), "");
  EXPECT_EQ(bone.BlockTextExcept("hair").find("UName=Hair"), AnsiString::npos);
  bone.parts[0]->UName.clear();  // no Face: the first part stands for it
  EXPECT_EQ(bone.BlockTextExcept("Face").find("Po=0,0;5,0;5,5;"), AnsiString::npos);
  EXPECT_EQ(bone.CountPartsNamed("HAIR"), 1);
  // The first part's name has just been cleared, yet an empty name still matches nothing.
  EXPECT_EQ(bone.CountPartsNamed(""), 0);
}

TEST(BoneText, PartNameListIsUpperCasedSortedAndOnce) {
  Figure u;
  // Two spellings that differ only in case must merge into one entry.
  u.ReadBones(Bone(19, 20, Part("0,0;1,1;", "Eye_L") + Part("0,0;1,1;", "eye_l") +
                               Part("0,0;1,1;", "Face")));
  EXPECT_EQ(u.PartNameList(), "EYE_L\r\nFACE\r\n");
  TU other;
  EXPECT_EQ(other.PartNameList(), "");
}

}  // namespace
}  // namespace hlxk
