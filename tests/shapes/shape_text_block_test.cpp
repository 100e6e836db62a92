/*
 * Checks the text block of a shape in both directions: a block is fed to a new TU line by line
 * through ReadShape, and BlockText, BlockTextFiltered or WriteBlock turns the shape back into
 * text, which is compared whole or searched for neighbouring lines. The order of the lines is
 * therefore part of what is checked. The table kRoundTrips drives the round trip test and is also
 * read by index in later tests. The last tests leave the block aside and check other texts derived
 * from a shape: point lists, compact lines, source lines and pose lines.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "shape_test_support.h"

#include "foundation/text_helpers.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using testing_support::Block;
using testing_support::FeedLines;
using testing_support::ReadShape;
using testing_support::ScopedSwitches;

// The block of a shape nobody has touched.
const AnsiString kDefaultBlock = Block({
    "U=1", "Left=0", "Top=0", "Width=100", "Height=100", "BrushClear=0", "border_width=1",
    "Shape=0", "PenWidth=1", "PenColor=0", "BrushColor=32768", "FontSize=50", "FontShadeW=3",
    "dot_xi=1", "Po=0,40;15,80;65,80;80,40;40,0;", "UEnd",
});

class ShapeBlockTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so this member puts the switches back
  // before the body starts and holds them until it ends; no test sees what an earlier one changed.
  ScopedSwitches keep_;
};

TEST_F(ShapeBlockTest, NewShapeWritesTheDefaultBlockByteForByte) {
  TU u;
  // The outline of a new shape spans only 80 x 80, yet the block says 100 x 100: writing takes the
  // box from Width and Height and does not measure the points.
  EXPECT_EQ(u.BlockText(""), kDefaultBlock);
  EXPECT_EQ(u.BlockTextFiltered("", false), kDefaultBlock);
}

// The outline text kept from the last write is that of the outline as it
// is now: every way an outline changes between two writes shows.
TEST_F(ShapeBlockTest, EveryWriteGivesTheOutlineAsItIsNow) {
  TU u;
  // Cuts the value out of the Po line. The search text is five characters long (CR, LF, P, o, =),
  // hence the + 5, and the value runs to the next CR. The block must have a Po line: npos + 5
  // would wrap round to 4 and give a piece of some other line.
  const auto po_line = [&u] {
    const AnsiString block = u.BlockText("");
    const size_t at = block.find("\r\nPo=") + 5;
    return block.substr(at, block.find('\r', at) - at);
  };
  EXPECT_EQ(po_line(), "0,40;15,80;65,80;80,40;40,0;");
  EXPECT_EQ(po_line(), "0,40;15,80;65,80;80,40;40,0;");  // written twice, the same
  // Po is changed directly and no setter runs, so the writer has to notice by itself that its kept
  // text no longer fits.
  u.Po[1].x = 15.5;                                       // one coordinate, in place
  EXPECT_EQ(po_line(), "0,40;15.5,80;65,80;80,40;40,0;");
  // The stored number differs in its last bit, but the written digits do not. A kept text may be
  // made anew or reused here; the result has to be the same.
  u.Po[1].x = std::nextafter(15.5, 16.0);  // a change below the written digits
  EXPECT_EQ(po_line(), "0,40;15.5,80;65,80;80,40;40,0;");
  u.Po[4].y = 1e20;  // the general form
  EXPECT_EQ(po_line(), "0,40;15.5,80;65,80;80,40;40," + RealToText(1e20) + ";");
  // The four points left equal the first four of the last write, so comparing points alone would
  // find no difference; the count has to be compared as well.
  u.Po.pop_back();  // fewer points, the same leading ones
  EXPECT_EQ(po_line(), "0,40;15.5,80;65,80;80,40;");
  u.SetPoText("1,2;3,4;5,6;7,8;");  // as many points again, all new
  EXPECT_EQ(po_line(), "1,2;3,4;5,6;7,8;");
}

// A point text is read as its pieces read alone: a point's x is the last
// number a ',' ends (0 when none), its y the number its ';' ends, and text
// after the last ';' is left.  The usual form and every odd one agree.
TEST_F(ShapeBlockTest, PointTextsReadPointByPointWhateverTheirForm) {
  struct Case {
    const char* text;
    TmyPoD points;
  };
  // Two rows traced: in "1,2,3;" the first ',' sets x to 1, the second replaces it with 2, and the
  // ';' ends 3, giving (2, 3). In "1,2;3;" the second point has no ',' and its x is 0, not the 1
  // of the point before. The row with 17 digits is above 2^53, where a double cannot hold every
  // integer, so the reader must round just as the compiler rounds the literal.
  const Case cases[] = {
      {"", {}},
      {"1,2;3.5,-4.25;", {{1, 2}, {3.5, -4.25}}},
      {"1,2;3", {{1, 2}}},
      {"1,2,3;", {{2, 3}}},
      {"7;", {{0, 7}}},
      {"1;2;3;", {{0, 1}, {0, 2}, {0, 3}}},
      {"1,2;3;", {{1, 2}, {0, 3}}},
      {" 3 ,4 ;", {{3, 4}}},
      {"1e3,2E-1;", {{1000, 0.2}}},
      {"x,1;2,y;", {{0, 1}, {2, 0}}},
      {"12345678901234567,1;", {{12345678901234567.0, 1}}},
      {"1,2;;5,6;", {{1, 2}, {0, 0}, {5, 6}}},
  };
  for (const Case& c : cases) {
    TU u;
    u.SetPoText(c.text);
    // Stops the test on a wrong count, since the loop below indexes u.Po by the expected size.
    ASSERT_EQ(u.Po.size(), c.points.size()) << c.text;
    for (size_t i = 0; i < c.points.size(); ++i) {
      EXPECT_EQ(u.Po[i].x, c.points[i].x) << c.text << " point " << i;
      EXPECT_EQ(u.Po[i].y, c.points[i].y) << c.text << " point " << i;
    }
  }
}

TEST_F(ShapeBlockTest, DefaultBlockReadsBackToTheSameShape) {
  auto u = ReadShape(kDefaultBlock);
  // Reading the points normalises: the pentagon spans 80 x 80.
  EXPECT_EQ(u->Width, 80);
  // The block said 100 for both sides; the points win, as they run from 0 to 80 each way. This is
  // why the default block does not come back byte for byte and is not a row of kRoundTrips.
  EXPECT_EQ(u->Height, 80);
  EXPECT_EQ(u->Po.size(), 5u);
  // The block has no FontName line, so this is the name a new shape starts with.
  EXPECT_EQ(u->FontName, "宋体"_gbk);
}

// Blocks in the writer's own order: reading and writing them again gives the
// same bytes.
struct RoundTripCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  AnsiString block;
  // Passed on as tutorial_edit when writing. Without it the select, po_idx and nail_idx lines
  // would be missing from the output and their row would fail.
  bool tutorial_editor = false;
};

class ShapeBlockRoundTrip : public ::testing::TestWithParam<RoundTripCase> {
 protected:
  ScopedSwitches keep_;
};

// Reads a block, writes it, then reads and writes that output once more. The second pass catches a
// reader that shifts a value on each load.
TEST_P(ShapeBlockRoundTrip, WritesBackTheSameBytes) {
  TBlockWriteContext context;
  context.tutorial_edit = GetParam().tutorial_editor;
  auto u = ReadShape(GetParam().block);
  EXPECT_EQ(u->WriteBlock(0, 0, "", false, context), GetParam().block);
  // And once more, so nothing drifts between saves.
  auto again = ReadShape(u->WriteBlock(0, 0, "", false, context));
  EXPECT_EQ(again->WriteBlock(0, 0, "", false, context), GetParam().block);
  // Reading and writing a block make no work state: an open document's
  // shapes do not carry it.
  EXPECT_FALSE(u->HasWork());
  EXPECT_FALSE(again->HasWork());
}

// A whole group packed into one line: the pair 05 06 stands where CR LF would be, so splitting the
// block into lines leaves the value in one piece. Its inner "UEnd" is thus no line of its own and
// does not end the outer block. Its '=' signs do no harm either, because a line is split at the
// first one only. It must stay above kRoundTrips, which copies it during start-up in order of
// definition.
const AnsiString kKgValue =
    "G\x05\x06U=1\x05\x06Left=3\x05\x06Po=0,0;4,4;\x05\x06UEnd\x05\x06p_idx1=9\x05\x06p_idx2=0\x05\x06"
    "orient=1\x05\x06GEnd\x05\x06";

// Each row's Width and Height equal the span of its points, because reading takes the box from
// them: 0,0;3,4; goes with 3 and 4. A new row that breaks this comes back with another box. Later
// tests pick rows 0 to 4 and 6 by index, so new rows belong at the end. The literal "ab\x05\x06"
// "cd" is split because c and d are hexadecimal digits and would otherwise join the escape before
// them.
const RoundTripCase kRoundTrips[] = {
    {"ArcModeWritesPo3",
     Block({"U=1", "Left=10.5", "Top=20", "Width=40", "Height=30", "BrushClear=0", "border_width=1",
            "Shape=0", "PenWidth=1", "PenColor=0", "BrushColor=32768", "FontSize=50", "FontShadeW=3",
            "dot_xi=1", "Po_3=0,0:0;40,0:1;40,30:0;0,30:0;", "UEnd"})},
    {"DotsWithDeletedEdgesAndSizes",
     Block({"U=1", "Left=-7.25", "Top=3", "Width=3", "Height=4", "BrushClear=1", "border_width=0",
            "Shape=9", "PenWidth=1", "PenColor=255", "BrushColor=-16777201", "FontSize=50",
            "FontShadeW=3", "dot_xi=0.5", "Po=0,0;3,4;", "po_del=0,1,", "Dot_Size=0.2,0.3,", "UEnd"})},
    {"TextWithLineBreaks",
     Block({"U=1", "Left=1", "Top=2", "Width=100", "Height=100", "BrushClear=0", "border_width=1",
            "Shape=4", "PenWidth=1", "PenColor=0", "BrushColor=32768", "FontSize=24", "FontStyle=1",
            "FontShadeW=3", "dot_xi=1", "Po=0,0;100,0;100,100;", "Text=ab\x05\x06" "cd\x05\x06", "UEnd"})},
    {"SelectionLinesWhileTheTutorialEditorIsOpen",
     Block({"U=1", "Left=0", "Top=0", "Width=80", "Height=80", "BrushClear=0", "border_width=1",
            "select=2", "po_idx=1", "nail_idx=-1", "Shape=0", "PenWidth=1", "PenColor=0",
            "BrushColor=32768", "FontSize=50", "FontShadeW=3", "dot_xi=1",
            "Po=0,40;15,80;65,80;80,40;40,0;", "UEnd"}),
     true},
    {"EveryOptionalKey",
     Block({"U=1", "Left=5", "Top=6", "Width=30", "Height=20", "BrushClear=0", "border_width=7",
            "Hand_L=lh", "Hand_L_Ang=15.5", "Hand_L_Ang_old=0", "Hand_L_Rotate_H=1", "Hand_L_Rotate_V=0",
            "Hand_R_Ang=-3", "bl_quick_draw=1", "group_no=g1", "draw_tx_mode=mode", "draw_tx_size=big",
            "KUName=part", "tag=4", "Group=5", "Ustyle=1", "Shape=201", "b_po=1,2;3,4;", "PenWidth=2.5",
            "PenColor=1", "BrushColor=2", "UName=name", "FontSize=12.75", "FontHollow=1", "FontShade=1",
            "FontStyle=1", "FontShadeW=5", "FontV=1", "bl_skin=1", "dot_txt=dt", "png_name=pn",
            "big_png_name=bpn", "dot_xi=2", "Body_Ori=1", "KG_Smile_oriH=2", "KG_Smile_oriV=3",
            "KG_Smile_Tears=4", "KG_Smile_Eye=5", "KG_Smile_Mouth=6", "KG_Smile_Eye_ball=7",
            "KG_Smile_Nose=8", "KG_Smile_Brow=9", "Po=0,0;30,0;30,20;", "po_del=2,", "po_break=1,",
            "angle=12.5", "angle_BF=-1", "light=21", "light_per=50", "light_x=1", "light_y=2",
            "light_type=3", "CenterLight=4", "tears=5", "eyedltx=6", "eyedlty=7", "no_eyeball=1",
            "bl_main_u=1", "bl_main_u_d=1", "Hide=1", "Po_3B=0,0:1;", "color_merge=1",
            "color_merge_per=30", "light_shadow=2", "light_shadowH=3", "light_texture=1010",
            "light_border=3", "light_textureH=4", "light_landscape=-5", "light_landscape_bl=1",
            "light_texture_type=6", "Dot_Size=1,", "Text=t", "light_png_txt=89504E47", "UEnd"})},
    {"FacePicture",
     Block({"U=1", "Left=0", "Top=0", "Width=10", "Height=10", "BrushClear=0", "border_width=1",
            "Shape=133", "PenWidth=1", "PenColor=0", "BrushColor=32768", "FontSize=50", "FontShadeW=3",
            "dot_xi=1", "Po=0,0;10,10;", "face_png=89504E470D0A1A0A", "UEnd"})},
    {"SkeletonFigureKeepsItsBonesAndUnknownLines",
     Block({"U=1", "Left=100", "Top=50", "Width=20", "Height=40", "BrushClear=0", "border_width=1",
            "Shape=2222", "PenWidth=1", "PenColor=0", "BrushColor=32768", "FontSize=50", "FontShadeW=3",
            "dot_xi=1", "Po=10,0;0,20;20,40;", "KG=" + kKgValue, "figure_extra=1,2,3", "another=x=y",
            "UEnd"})},
    {"SkeletonFigureWithoutBonesWritesAnEmptyKgLine",
     Block({"U=1", "Left=0", "Top=0", "Width=1", "Height=1", "BrushClear=0", "border_width=1",
            "Shape=2222", "PenWidth=1", "PenColor=0", "BrushColor=32768", "FontSize=50", "FontShadeW=3",
            "dot_xi=1", "Po=0,0;1,1;", "KG=", "UEnd"})},
    {"StickFigureKeepsUnknownLines",
     Block({"U=1", "Left=0", "Top=0", "Width=5", "Height=5", "BrushClear=0", "border_width=1",
            "Shape=2777", "PenWidth=1", "PenColor=0", "BrushColor=32768", "FontSize=50", "FontShadeW=3",
            "dot_xi=1", "Po=0,0;5,5;", "stick_pose=abc", "UEnd"})},
};

// The function names each test after its row instead of its index, so a failure shows which block
// broke.
INSTANTIATE_TEST_SUITE_P(Blocks, ShapeBlockRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

// The round trip alone would pass if a value were merely carried as text, so this looks at the
// fields themselves.
TEST_F(ShapeBlockTest, ReadingRestoresTheFieldsBehindTheLines) {
  auto u = ReadShape(kRoundTrips[2].block);
  EXPECT_EQ(u->Text, "ab\r\ncd\r\n");
  EXPECT_TRUE(u->FontStyle);

  // ReadShape passes no write context, so the selection lines are read whether or not the tutorial
  // editor is open; only writing depends on it.
  auto sel = ReadShape(kRoundTrips[3].block);
  EXPECT_EQ(sel->select, 2);
  EXPECT_EQ(sel->po_idx, 1);
  EXPECT_EQ(sel->nail_idx, -1);

  // The block has a Po_3 line and no Po line. Po gets its four points from it, and the number
  // after each ':' goes to the flag: 40,0:1 gives the point (40, 0) with flag 1.
  auto arc = ReadShape(kRoundTrips[0].block);
  EXPECT_TRUE(arc->arc_mode);
  ASSERT_EQ(arc->Po.size(), 4u);
  EXPECT_EQ(arc->Po[1], (TPointD{40, 0}));
  EXPECT_EQ(arc->Po_3[1].flag, 1);
  EXPECT_EQ(arc->ArcOutlineText(), "0,0;40,0;40,30;0,30;");

  auto dots = ReadShape(kRoundTrips[1].block);
  EXPECT_EQ(dots->po_del, (std::vector<int>{0, 1}));
  EXPECT_EQ(dots->Dot_Size, (std::vector<double>{0.2, 0.3}));
  EXPECT_TRUE(dots->BrushClear);
  EXPECT_EQ(dots->BrushColor, -16777201);

  auto all = ReadShape(kRoundTrips[4].block);
  EXPECT_DOUBLE_EQ(all->Hand_L_Ang, 15.5);
  // The lines PenWidth=2.5, FontSize=12.75, FontShadeW=5, CenterLight=4 and dot_xi=2 fill these
  // ref and start fields as well as being written back.
  EXPECT_DOUBLE_EQ(all->ref_pen_width, 2.5);
  EXPECT_DOUBLE_EQ(all->ref_font_size, 12.75);
  EXPECT_EQ(all->ref_font_shade_w, 5);
  EXPECT_EQ(all->ref_center_light, 4);
  EXPECT_DOUBLE_EQ(all->start_dot_xi, 2);
  EXPECT_EQ(all->b_po.size(), 2u);
}

TEST_F(ShapeBlockTest, SkeletonFigureKeepsTheBoneTextUnescaped) {
  auto u = ReadShape(kRoundTrips[6].block);
  // In memory the bone text has real line breaks; the 05 06 pairs belong to the block only.
  // WriteBones gives the unescaped form, so a caller who puts it on a block line has to escape it
  // first.
  EXPECT_EQ(u->bones_text, UnescapeBreaks56(kKgValue));
  EXPECT_NE(u->bones_text.find("\r\np_idx2=0\r\n"), AnsiString::npos);
  EXPECT_EQ(u->WriteBones(""), u->bones_text);
}

TEST_F(ShapeBlockTest, FigureLinesReadInTheMiddleAreWrittenBeforeTheEndLine) {
  // mystery=1 arrives before Shape=2222, when the shape does not yet know it is a figure. The line
  // has to be held all the same, or it would be lost.
  auto u = ReadShape(Block({"U=1", "Left=0", "Top=0", "Width=5", "Height=5", "mystery=1", "Shape=2222",
                            "Po=0,0;5,5;", "later_key=2", "UEnd", "after_the_block=3"}));
  // The empty KG line comes first, then the unknown lines in the order they were read, then UEnd.
  // What follows UEnd in the input is not kept.
  const AnsiString out = u->BlockText("");
  EXPECT_NE(out.find("KG=\r\nmystery=1\r\nlater_key=2\r\nUEnd\r\n"), AnsiString::npos) << out;
  EXPECT_EQ(out.find("after_the_block"), AnsiString::npos);
}

// The counterpart of the figure test above: for kind 0 the same sort of lines, before and after
// the Shape line, must not reach the output.
TEST_F(ShapeBlockTest, OtherKindsIgnoreUnknownKeys) {
  auto u = ReadShape(Block({"U=1", "mystery=1", "Shape=0", "Po=0,0;5,5;", "later=2", "UEnd"}));
  const AnsiString out = u->BlockText("");
  EXPECT_EQ(out.find("mystery"), AnsiString::npos);
  EXPECT_EQ(out.find("later"), AnsiString::npos);
}

TEST_F(ShapeBlockTest, ShapesWithoutPoints) {
  struct Case {
    int kind;
    // Kinds 0 and 81 are nothing without an outline and give an empty text; kinds 9 and 4 give a
    // full block that just lacks its Po line.
    bool writes;
  } cases[] = {{0, false}, {81, false}, {9, true}, {4, true}};
  for (const auto& c : cases) {
    TU u;
    u.Shape = c.kind;
    u.Po.clear();
    const AnsiString out = u.BlockText("");
    EXPECT_EQ(!out.empty(), c.writes) << c.kind;
    if (c.writes) {
      EXPECT_EQ(out.find("Po="), AnsiString::npos);
      EXPECT_NE(out.find("UEnd\r\n"), AnsiString::npos);
    }
  }
}

TEST_F(ShapeBlockTest, DeletedShapeWritesNothing) {
  TU u;
  u.MarkDeleted(nullptr);
  EXPECT_TRUE(u.deleted);
  EXPECT_EQ(u.BlockText(""), "");
  // Marking a second time is allowed: it returns 0 and the shape stays deleted.
  EXPECT_EQ(u.MarkDeleted(nullptr), 0);
  EXPECT_TRUE(u.deleted);
  EXPECT_EQ(u.SummaryLine(), "");
}

TEST_F(ShapeBlockTest, GreyOptionWritesGreyForBothColours) {
  TU u;
  u.PenColor = 0x0000FF;
  u.BrushColor = 0x00FF00;
  const AnsiString grey = u.WriteBlock(0, 0, "", true);
  // 8421504 is 0x808080, the same in all three colour bytes. The grey goes into the text only; the
  // shape keeps its own colours, as the check of PenColor shows.
  EXPECT_NE(grey.find("PenColor=8421504\r\nBrushColor=8421504\r\n"), AnsiString::npos);
  EXPECT_EQ(u.PenColor, 0x0000FF);
  EXPECT_EQ(u.BlockTextFiltered("", true), grey);
}

TEST_F(ShapeBlockTest, OffsetsMoveOnlyTheWrittenBox) {
  TU u;
  u.Left = 10;
  u.Top = 20;
  // The offsets are added while writing: 10 + 2.5 gives 12.5 and 20 - 30 gives -10. Left in the
  // shape stays 10, so writing twice does not move it twice.
  const AnsiString out = u.WriteBlock(2.5, -30, "", false);
  EXPECT_NE(out.find("Left=12.5\r\nTop=-10\r\n"), AnsiString::npos);
  EXPECT_EQ(u.Left, 10);
}

TEST_F(ShapeBlockTest, FontNameIsWrittenOnlyWhenNotTheDefault) {
  TU u;
  EXPECT_EQ(u.BlockText("").find("FontName"), AnsiString::npos);
  u.FontName = "黑体"_gbk;
  const AnsiString out = u.BlockText("");
  // Searching for three lines in a row also fixes the place of FontName, between BrushColor and
  // FontSize.
  EXPECT_NE(out.find("BrushColor=32768\r\nFontName=" + "黑体"_gbk + "\r\nFontSize=50\r\n"), AnsiString::npos);
  EXPECT_EQ(ReadShape(out)->FontName, "黑体"_gbk);
}

TEST_F(ShapeBlockTest, SelectionLinesNeedTheTutorialEditorAndASelection) {
  struct Case {
    bool editor;
    int select;
    bool written;
  } cases[] = {{false, 2, false}, {true, 0, false}, {true, 1, true}};
  // Both conditions are needed: a selection of 2 without the editor writes nothing, nor does the
  // editor with a selection of 0.
  for (const auto& c : cases) {
    TBlockWriteContext context;
    context.tutorial_edit = c.editor;
    TU u;
    u.select = c.select;
    u.po_idx = 3;
    const AnsiString out = u.WriteBlock(0, 0, "", false, context);
    EXPECT_EQ(out.find("select=") != AnsiString::npos, c.written);
    EXPECT_EQ(out.find("po_idx=3\r\nnail_idx=-1\r\n") != AnsiString::npos, c.written);
  }
}

// Three things must come together before the shape is left out: BlockTextFiltered is called,
// layer_copy is set, and a shape of kind 81 has light_type 11. The other calls each take one of
// them away and get a block.
TEST_F(ShapeBlockTest, LightCurvesAreLeftOutOfALayerCopy) {
  TU u;
  u.SetShape(81);
  u.light_type = 11;
  EXPECT_FALSE(u.BlockTextFiltered("", false).empty());
  TBlockWriteContext layer_copy;
  layer_copy.layer_copy = true;
  EXPECT_EQ(u.BlockTextFiltered("", false, layer_copy), "");
  EXPECT_FALSE(u.BlockText("").empty());
  u.light_type = 3;
  EXPECT_FALSE(u.BlockTextFiltered("", false, layer_copy).empty());
}

TEST_F(ShapeBlockTest, QuickDrawFlagIsSetOnlyByExactlyOne) {
  // The key matches in any case, but the value must be 1: "True" does not count here, though it
  // does for Hide. A later 0 does not clear the flag, so the line can only switch it on.
  struct Case {
    const char* lines;
    bool expected;
  } cases[] = {
      {"bl_quick_draw=1\r\n", true},
      {"BL_QUICK_DRAW=1\r\n", true},
      {"bl_quick_draw=1\r\nbl_quick_draw=0\r\n", true},
      {"bl_quick_draw=True\r\n", false},
      {"bl_quick_draw=0\r\n", false},
  };
  for (const auto& c : cases) {
    auto u = ReadShape(c.lines);
    EXPECT_EQ(u->bl_quick_draw, c.expected) << c.lines;
  }
}

TEST_F(ShapeBlockTest, ValuesThatAreNoNumbersReadAsZero) {
  struct Case {
    const char* line;
    // A row sets one of the two member pointers and leaves the other null; the loop checks
    // whichever is set.
    double TU::*real;
    int TU::*integer;
    double expected;
  } cases[] = {
      {"angle=12.5", &TU::angle, nullptr, 12.5},
      {"angle=abc", &TU::angle, nullptr, 0},
      {"Left=x", &TU::Left, nullptr, 0},
      {"Width=1.5", nullptr, &TU::Width, 0},
      {"light_per=7", nullptr, &TU::light_per, 7},
      {"light_per=?", nullptr, &TU::light_per, 0},
      {"ustyle=1", nullptr, &TU::Ustyle, 1},
  };
  for (const auto& c : cases) {
    TU u;
    // Starting from 99 shows that a bad number really stores 0; a reader that skipped the line
    // would leave 99. Whole-number keys take no fraction: Width=1.5 gives 0, not 1.
    u.angle = 99;
    u.Left = 99;
    FeedLines(u, c.line);
    if (c.real) {
      EXPECT_DOUBLE_EQ(u.*c.real, c.expected) << c.line;
    }
    if (c.integer) {
      EXPECT_EQ(u.*c.integer, static_cast<int>(c.expected)) << c.line;
    }
  }
}

TEST_F(ShapeBlockTest, FlagsReadTrueOnlyForTrueOrOne) {
  for (const char* v : {"1", "True", "TRUE", "true"}) {
    EXPECT_TRUE(ReadShape(AnsiString("Hide=") + v)->Hide) << v;
  }
  for (const char* v : {"0", "2", "yes", ""}) {
    EXPECT_FALSE(ReadShape(AnsiString("Hide=") + v)->Hide) << v;
  }
}

// The _old lines are accepted and dropped, so the fields stay 0. That fits the writer's table row,
// where Hand_L_Ang_old=0 is written beside an angle of 15.5.
TEST_F(ShapeBlockTest, OldHandAnglesHaveNoEffectOnReading) {
  auto u = ReadShape(Block({"Hand_L_Ang_old=45", "Hand_R_Ang_old=30", "Hand_L_Ang=5"}));
  EXPECT_EQ(u->Hand_L_Ang_old, 0);
  EXPECT_EQ(u->Hand_R_Ang_old, 0);
  EXPECT_EQ(u->Hand_L_Ang, 5);
}

TEST_F(ShapeBlockTest, HandAngleAloneIsWrittenWithoutTheRestOfTheHand) {
  TU u;
  u.Hand_R_Ang = 7.5;
  const AnsiString out = u.BlockText("");
  // The neighbours on both sides are part of the search, so any further hand line between
  // border_width and Shape would make it fail.
  EXPECT_NE(out.find("border_width=1\r\nHand_R_Ang=7.5\r\nShape=0\r\n"), AnsiString::npos) << out;
}

// Three points do not suit kind 2, so they are replaced by two corners, (0, 0) and (60, 30), made
// from the Width and Height lines. The span of the bad points, 20 x 10, is not used.
TEST_F(ShapeBlockTest, EllipseWithTheWrongNumberOfPointsIsRepaired) {
  auto u = ReadShape(Block({"Width=60", "Height=30", "Shape=2", "Po=0,0;10,10;20,5;"}));
  ASSERT_EQ(u->Po.size(), 2u);
  EXPECT_EQ(u->Po[0], (TPointD{0, 0}));
  EXPECT_EQ(u->Po[1], (TPointD{60, 30}));
  EXPECT_EQ(u->Width, 60);
  EXPECT_EQ(u->Height, 30);
  // Any other kind keeps three points.
  EXPECT_EQ(ReadShape(Block({"Shape=0", "Po=0,0;10,10;20,5;"}))->Po.size(), 3u);
}

// The list ends with a ',' after its last number, and reading must stop there without taking in
// the next line: angle=3 still arrives. The key is read in any case and written as po_del.
TEST_F(ShapeBlockTest, PoDelLineEndsAndTheNextKeyIsRead) {
  auto u = ReadShape(Block({"Shape=0", "Po=0,0;5,0;5,5;", "Po_del=0,2,", "angle=3"}));
  EXPECT_EQ(u->po_del, (std::vector<int>{0, 2}));
  EXPECT_EQ(u->angle, 3);
  EXPECT_NE(u->BlockText("").find("po_del=0,2,\r\nangle=3\r\n"), AnsiString::npos);
}

TEST_F(ShapeBlockTest, ReadOffsetsAreAddedToTheBox) {
  TU u;
  // Set before the lines are fed, because each offset is added as its line is read: 1.5 + 100 =
  // 101.5 and 2 - 50 = -48.
  u.SetReadOffsets(100, -50);
  FeedLines(u, Block({"Left=1.5", "Top=2"}));
  EXPECT_DOUBLE_EQ(u.Left, 101.5);
  EXPECT_DOUBLE_EQ(u.Top, -48);
}

TEST_F(ShapeBlockTest, WidthAlsoSetsTheStartSize) {
  auto u = ReadShape(Block({"Height=40", "Width=70"}));
  EXPECT_EQ(u->start_width, 70);
  EXPECT_EQ(u->start_height, 40);
}

TEST_F(ShapeBlockTest, ArcPointsThatDoNotStartAtZeroDoNotDriftBetweenSaves) {
  const AnsiString block = Block({"Left=10", "Top=10", "Width=20", "Height=20", "Shape=0",
                                  "Po_3=5,5:0;25,5:1;25,25:0;"});
  auto first = ReadShape(block);
  // The smallest x, 5, moves from the points into Left: 10 + 5 = 15, and the points then start at
  // 0. The second read finds nothing left to move. Were the points not shifted as well, Left would
  // grow by 5 with each save.
  EXPECT_DOUBLE_EQ(first->Left, 15);
  EXPECT_EQ(first->Po3Text(), "0,0:0;20,0:1;20,20:0;");
  auto second = ReadShape(first->BlockText(""));
  EXPECT_DOUBLE_EQ(second->Left, 15);
  EXPECT_EQ(second->BlockText(""), first->BlockText(""));
}

TEST_F(ShapeBlockTest, KeysCompareWithoutRegardToAsciiCase) {
  auto u = ReadShape(Block({"shape=0", "PO=0,0;4,2;", "penwidth=3", "b_PO=1,1;", "DOT_XI=0.25"}));
  // b_PO must not be taken for PO: the two points stay in Po and the single one goes to b_po.
  EXPECT_EQ(u->Po.size(), 2u);
  EXPECT_EQ(u->PenWidth, 3);
  EXPECT_EQ(u->b_po.size(), 1u);
  EXPECT_EQ(u->dot_xi, 0.25);
}

// --- Derived texts ------------------------------------------------------------------

TEST(ShapeDerivedTexts, PointTexts) {
  TU u;
  u.Left = 10.5;
  u.Top = -2;
  u.Po = {{0, 0.5}, {-0.5, 3.25}};
  u.b_po = {{1, 2}};
  u.Po_3 = {{1, 2, 1}, {3.5, 4, 0}};
  u.arc_outline = {{1, -2}, {3, 4}};
  u.UName = "n";
  EXPECT_EQ(u.PoText(), "0,0.5;-0.5,3.25;");
  EXPECT_EQ(u.SecondPoText(), "1,2;");
  EXPECT_EQ(u.Po3Text(), "1,2:1;3.5,4:0;");
  // Whole numbers are rounded down, not cut towards zero: -0.5 becomes -1, while 0.5 becomes 0 and
  // 3.25 becomes 3.
  EXPECT_EQ(u.IntPoText(), "0,0;-1,3;");
  EXPECT_EQ(u.ArcOutlineText(), "1,-2;3,4;");
  EXPECT_EQ(u.SummaryLine(), "n=10,-2=0,0.5;-0.5,3.25;");
}

// The line is kind, pen width, pen colour and brush colour, then '=', the position and the points.
// Kind 81 is written as 1. Kinds 77 and 78 add more fields, the first of them light (21). Kind 2
// does not write its own two points. Left 3.7 becomes 3.
TEST(ShapeDerivedTexts, CompactLineByKind) {
  struct Case {
    int kind;
    const char* expected;
  } cases[] = {
      {0, "0,2,255,32768=3,4;0,0;10,5;"},
      {81, "1,2,255,32768=3,4;0,0;10,5;"},
      {77, "77,2,255,32768,21,2,0,0,12=3,4;0,0;10,5;"},
      {78, "78,2,255,32768,21,2,0,0,12=3,4;0,0;10,5;"},
      {2, "2,2,255,32768=3,4;0,1;100,100;"},
      {4, ""},
      {2222, ""},
  };
  for (const auto& c : cases) {
    TU u;
    u.Shape = c.kind;
    u.Left = 3.7;
    u.Top = 4;
    u.PenWidth = 2;
    u.PenColor = 255;
    u.light = 21;
    u.Po = {{0, 0}, {10, 5}};
    EXPECT_EQ(u.CompactLine(), c.expected) << c.kind;
  }
}

// Kind 281 is written as 1, and its points come from Po_3 with whole coordinates, so 5.5 becomes
// 5. With no Po_3 points, as for the shape of kind 200, the line is empty.
TEST(ShapeDerivedTexts, CompactLineOfWaveShapesUsesTheArcOutline) {
  TU u;
  u.Shape = 281;
  u.Po_3 = {{0, 0, 0}, {5.5, 5, 0}};
  EXPECT_EQ(u.CompactLine(), "1,1,0,32768=0,0;0,0;5,5;");
  TU empty;
  empty.Shape = 200;
  EXPECT_EQ(empty.CompactLine(), "");
}

TEST(ShapeDerivedTexts, SourceLineByKind) {
  TU u;
  u.Left = 1.9;
  u.Top = 2;
  u.Po = {{0, 0}, {3, 4}};
  u.Shape = 0;
  EXPECT_EQ(u.SourceLine(0), "  ss:=ss+#9+'0=1,2;0,0;3,4;';\r\n");
  // The argument is the kind asked for: a shape of another kind answers with an empty text, so a
  // caller can go through all shapes once per kind. Each answer is a Pascal statement that appends
  // to ss, where #9 is a tab.
  EXPECT_EQ(u.SourceLine(81), "");
  u.Shape = 77;
  EXPECT_EQ(u.SourceLine(77), "  ss:=ss+#9+'77,1,0,32768,0,2,0,0,12=1,2;0,0;3,4;';\r\n");
  u.Shape = 2777;
  EXPECT_EQ(u.SourceLine(2777), "  ss:=ss+#9+'0,0;3,4;';\r\n");
  u.deleted = true;
  EXPECT_EQ(u.SourceLine(2777), "");
}

TEST(ShapeDerivedTexts, PoseLineOfASkeletonFigure) {
  TU u;
  u.Shape = 2222;
  u.Left = 10;
  u.Top = 20.5;
  u.Po.assign(21, {});
  // Point i is (i, 2i), so any coordinate in the pose line tells which joint it came from.
  for (int i = 0; i < 21; ++i) u.Po[static_cast<size_t>(i)] = {i * 1.0, i * 2.0};
  u.normalised_once = true;
  AnsiString joints;
  for (int i = 0; i < 21; ++i) joints += IntToText(i) + "," + IntToText(2 * i) + ";";
  EXPECT_EQ(u.GetPoseLine(""), "10,20.5;" + joints);

  u.Body_Ori = 2;
  u.Hand_L = "hand";
  u.Hand_L_Ang = 30;
  u.Hand_L_Rotate_V = true;
  // Joint 3 (3, 6) to joint 4 (4, 8): ll = sqrt(5); no bone, so empty bounds.
  const AnsiString ll = RealToText(std::sqrt(5.0));
  // dx and dy are the middle between joints 3 and 4: (3 + 4) / 2 = 3.5 and (6 + 8) / 2 = 7.
  const AnsiString hand = "Name:hand;Ang:30;H:0;V:1;Xiw:0;Xih:0;dx:3.5;dy:7;ll:" + ll + ";";
  const AnsiString line = u.GetPoseLine("");
  EXPECT_EQ(line.substr(0, line.find('\t')), "10,20.5;" + joints);
  EXPECT_NE(line.find("\tbody_ori1=2\tHand_L=" + hand + "\tFoot_L="), AnsiString::npos) << line;
  // 17.5 and 35 are the middle between joints 17 and 18. The part is written for a foot that was
  // given no name, but without the name, angle and turn entries.
  EXPECT_NE(line.find("\tFoot_R=Xiw:0;Xih:0;dx:17.5;dy:35;"), AnsiString::npos) << line;

  // A new shape is not of kind 2222, and only that kind has a pose here.
  TU other;
  EXPECT_EQ(other.GetPoseLine(""), "");
}

}  // namespace
}  // namespace hlxk
