/*
 * Creates shapes by kind number through the group's AddUnit and checks the outline, colours,
 * widths and texts each kind starts with. The kind picks the defaults, the parameter text then
 * overrides them, and a given size scales the outline. Some fields go to the group instead of the
 * shape, such as GName and mode_style, and some kinds are stored under another number. The
 * fixture's group keeps growing within a test, and Add hands back the shape appended last. One
 * test builds a figure from a stored pose, which empties the group first.
 */
#include <gtest/gtest.h>

#include "document/group.h"
#include "foundation/program_switches.h"
#include "shapes/builtin_drawings.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

// Red sits in the lowest byte, so 255 is pure red, 65280 pure green and Rgb(0, 128, 0) is 32768.
// Channels must lie in 0 to 255, as a larger one would run into the next byte.
constexpr int Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

class ShapeFactory : public fakes::SwitchesReset {
 protected:

  // Shapes are placed at 7,9, which is where the Left and Top values in the tests come from. A
  // width and height of 0 leave the kind's own size. The stored kind can differ from the one asked
  // for, so tests that care read Shape from the result.
  TU& Add(int kind, int colour = 0, std::string_view params = {}, int w = 0, int h = 0,
          std::string_view points = {}) {
    g.AddUnit(7, 9, w, h, kind, colour, params, points, 0, 0, false);
    return *g.Unit(g.UnitCount - 1);
  }

  TG g;
};

TEST_F(ShapeFactory, ThePlainPolygonOfTheReader) {
  // This width lives outside the group and is picked up by the new shape, so it must be set before
  // AddUnit.
  LastPenWidth = 3;
  EXPECT_EQ(g.AddUnit(), 1);
  ASSERT_EQ(g.UnitCount, 1);
  const TU& u = *g.Unit(0);
  EXPECT_EQ(u.Shape, 0);
  EXPECT_EQ(u.PoText(), "0,40;15,80;65,80;80,40;40,0;");
  EXPECT_EQ(u.PenWidth, 3);
  EXPECT_EQ(u.BrushColor, 0);
  EXPECT_EQ(u.Left, 0);
  EXPECT_EQ(u.Width, 80);
  EXPECT_EQ(u.Height, 80);
  // The same shape as the general form makes for kind 0, also once the
  // lines of a block that keeps its outline are read into it.
  TG general;
  general.AddUnit(0, 0, 0, 0, 0, 0, {}, {}, 0, 0, false);
  EXPECT_EQ(g.Unit(0)->BlockText({}), general.Unit(0)->BlockText({}));
  for (TG* each : {&g, &general}) {
    each->ReadKey("Left", "12.5", 0, 0, false);
    each->ReadKey("Shape", "2222", 0, 0, false);
    each->Unit(0)->Normalize();
  }
  EXPECT_EQ(g.Unit(0)->BlockText({}), general.Unit(0)->BlockText({}));
}

// Kind 1 puts the call's colour on the pen and fills with its own green. Kind 2 puts it on the
// brush and leaves the pen at 0.
TEST_F(ShapeFactory, ColourGoesToThePenOfKindOneAndTheBrushOfOthers) {
  const TU& line = Add(1, 255);
  EXPECT_EQ(line.PenColor, 255);
  EXPECT_EQ(line.BrushColor, Rgb(0, 128, 0));
  const TU& ellipse = Add(2, 255);
  EXPECT_EQ(ellipse.BrushColor, 255);
  EXPECT_EQ(ellipse.PenColor, 0);
  EXPECT_EQ(ellipse.PenWidth, 1);
  EXPECT_EQ(ellipse.PoText(), "0,0;80,80;");
}

TEST_F(ShapeFactory, SizeScalesThePlacedShape) {
  const TU& u = Add(0, 0, {}, 200, 100);
  EXPECT_EQ(u.Left, 7);
  EXPECT_EQ(u.Top, 9);
  EXPECT_EQ(u.Width, 200);
  EXPECT_EQ(u.Height, 100);
  // The default outline is 80 by 80, so x grows by 200/80 = 2.5 and y by 100/80 = 1.25: the point
  // 15,80 becomes 37.5,100.
  EXPECT_EQ(u.PoText(), "0,50;37.5,100;162.5,100;200,50;100,0;");
}

TEST_F(ShapeFactory, PolygonParameters) {
  const TU& u = Add(0, 0,
                    "light=3\r\nrect=1\r\ncolor=255\r\npencolor=65280\r\nnot_fill=1\r\n"
                    "UStyle=1\r\ndx=10\r\ndy=-4");
  EXPECT_EQ(u.light, 3);
  EXPECT_EQ(u.PoText(), "0,0;0,100;100,100;100,0;");
  EXPECT_EQ(u.BrushColor, 255);
  EXPECT_EQ(u.PenColor, 65280);
  EXPECT_EQ(u.PenWidth, 1);
  EXPECT_TRUE(u.not_fill);
  EXPECT_EQ(u.Ustyle, 1);
  // dx and dy are added to the place given in the call: 7 + 10 = 17 and 9 - 4 = 5.
  EXPECT_EQ(u.Left, 17);
  EXPECT_EQ(u.Top, 5);

  const TU& c = Add(251, 0, "po=0,0;10,0;10,30;\r\ncenter=100,");
  EXPECT_EQ(c.Shape, 251);
  EXPECT_EQ(c.Left, 95);  // 100 - 10 div 2
  EXPECT_EQ(c.Top, 9);    // no y given
  EXPECT_EQ(c.Height, 30);
}

TEST_F(ShapeFactory, TablesTakeTheirRowsAndColumns) {
  EXPECT_EQ(Add(10101).Text, "1;1");
  // The text holds the row heights, then the column widths: two rows of 40 and three columns of
  // 120. A side that is not given stays at 1, as the next check shows for the columns.
  EXPECT_EQ(Add(10101, 0, "col=3\trow=2").Text, "40,40;120,120,120");
  EXPECT_EQ(Add(10101, 0, "row=1").Text, "40;1");
}

TEST_F(ShapeFactory, DottedGridBecomesAPathStampOfGridPoints) {
  // The grid can be written with names or as four bare numbers in the same order. Three columns 10
  // apart and two rows 20 apart give six points, listed row by row from 0,0.
  for (std::string_view grid : {"col=3;colw=10;row=2;rowh=20", "3;10;2;20"}) {
    const TU& u = Add(1011, 0, std::string(grid) + "\t12.5=0=5,5;0,0;3,3;");
    EXPECT_EQ(u.Shape, 1010);
    EXPECT_EQ(u.PoText(), "0,0;10,0;20,0;0,20;10,20;20,20;") << grid;
    EXPECT_EQ(u.Po_3.size(), 6u);
    EXPECT_TRUE(u.arc_mode);
    // The drawing field is split at its first equals sign: 12.5 becomes the pen width and the
    // rest, with its own equals sign, the text. light_x holds the same width as the whole number
    // 12.
    EXPECT_EQ(u.Text, "0=5,5;0,0;3,3;");
    EXPECT_EQ(u.PenWidth, 12.5);
    EXPECT_EQ(u.light_x, 12);
  }
  const TU& stamp = Add(1010, 0, "4=81=1,1;0,0;2,2;", 0, 0, "0,0;5,5;");
  EXPECT_EQ(stamp.Text, "81=1,1;0,0;2,2;");
  EXPECT_EQ(stamp.PoText(), "0,0;5,5;");
  EXPECT_EQ(stamp.PenWidth, 4);
}

TEST_F(ShapeFactory, PatternedFrameNeverTakesItsPenColourAsFill) {
  const TU& u = Add(3100, 0, "FontColor=0\tPenColor=0");
  // Fill and pen colour would both be 0, which would hide the text against its outline colour, so
  // the fill comes out red. A fill of 65280 is kept in the next case.
  EXPECT_EQ(u.BrushColor, Rgb(255, 0, 0));
  const TU& f = Add(3100, 0, "FontColor=65280\tmode=" + "飘动"_gbk + "\tflash=" + "是"_gbk +
                                 "\tGName=frame\tline_width=2");
  EXPECT_EQ(f.BrushColor, 65280);
  EXPECT_EQ(f.light_type, 2);
  EXPECT_EQ(f.PoText(), "0,0;0,100;100,100;100,0;");
  EXPECT_EQ(g.mode_style, "飘动"_gbk);
  EXPECT_EQ(g.mode_style_b, "闪动"_gbk);
  // No field in the text names a speed; the group gets this one along with the mode.
  EXPECT_EQ(g.mode_speed, "极低速"_gbk);
  EXPECT_EQ(g.GName, "frame");
}

TEST_F(ShapeFactory, TextFieldsSetTheShapeAndTheGroup) {
  const TU& plain = Add(4, 255);
  EXPECT_EQ(plain.Text, "文字"_gbk);
  const TU& u = Add(4004, 0,
                    "size=" + "中"_gbk + "\tFontColor=255\tFontName=" + "黑体"_gbk +
                        "\tFontStyle=1\tAlign=2\tText=" + "你好"_gbk +
                        "\tGName=btn\tprogram_idx=3\tbutton_fun=go");
  // Named sizes map to numbers, here to 30 and further down to 50, while a plain number is held to
  // at most 200, as 500 shows.
  EXPECT_EQ(u.FontSize, 30);
  EXPECT_EQ(u.BrushColor, 255);
  EXPECT_EQ(u.FontName, "黑体"_gbk);
  EXPECT_TRUE(u.FontStyle);
  // The alignment is kept in light_per, so for this kind that field must not be read as a lighting
  // value.
  EXPECT_EQ(u.light_per, 2);
  EXPECT_EQ(u.Text, "你好"_gbk);
  EXPECT_EQ(g.GName, "btn");
  EXPECT_EQ(g.program_idx, 3);
  EXPECT_EQ(g.button_fun, "go");
  EXPECT_EQ(Add(4, 0, "size=500").FontSize, 200);
  EXPECT_EQ(Add(4, 0, "FontSize=12\tsize=" + "大"_gbk).FontSize, 50);  // applied in order

  const TU& frame = Add(3000, 0, "text=" + "标题"_gbk + "\r\nlight=7");
  EXPECT_EQ(frame.Text, "标题"_gbk);
  EXPECT_EQ(frame.light, 7);
  EXPECT_EQ(frame.FontSize, 20);
}

TEST_F(ShapeFactory, LinesArcsAndLitOutlines) {
  // Unlike kind 1, kind 81 puts the call's colour on pen and brush alike, and linewidth goes to
  // border_width.
  const TU& line = Add(81, 255, "po=0,0;30,40;\r\nlinewidth=5\r\nturtle=1");
  EXPECT_EQ(line.PenColor, 255);
  EXPECT_EQ(line.BrushColor, 255);
  EXPECT_EQ(line.PoText(), "0,0;30,40;");
  EXPECT_EQ(line.border_width, 5);
  EXPECT_TRUE(line.turtle);

  const TU& arc = Add(250, 0, "pencolor=255\r\nang1=30\r\nang2=120.5", 60, 40);
  EXPECT_EQ(arc.PenColor, 255);
  // The two arc angles are stored in the hand angle fields, with fractions kept.
  EXPECT_EQ(arc.Hand_L_Ang, 30);
  EXPECT_EQ(arc.Hand_R_Ang, 120.5);
  EXPECT_EQ(arc.Width, 60);

  const TU& lit = Add(77);
  EXPECT_EQ(lit.PoText(), "16,13;7,30;0,68;18,35;31,21;62,0;");
  EXPECT_EQ(lit.light, 2);
  EXPECT_EQ(lit.light_per, 20);
  EXPECT_EQ(lit.light_border, 2);
  EXPECT_EQ(lit.Width, 62);
  EXPECT_EQ(Add(77, 0, "po=0,0;4,4;8,0;").PoText(), "0,0;4,4;8,0;");

  const TU& limb = Add(201);
  EXPECT_EQ(limb.SecondPoText(), "75,47;99,92;128,143;");
  // For this kind the whole parameter text is the pen width, without a key; empty text leaves 1.
  EXPECT_EQ(Add(281, 0, "6").PenWidth, 6);
  EXPECT_EQ(Add(281).PenWidth, 1);
}

TEST_F(ShapeFactory, PicturesTakeTheirStoreName) {
  const TU& pic = Add(33, 0, "cat.png", 40, 30);
  EXPECT_EQ(pic.png_name, "cat.png");
  EXPECT_EQ(pic.PoText(), "0,0;0,30;40,30;40,0;");
  const TU& p3 = Add(3, 0, "dog.png");
  EXPECT_EQ(p3.png_name, "dog.png");
  EXPECT_EQ(p3.PoText(), "0,0;0,180;180,180;180,0;");
}

TEST_F(ShapeFactory, SmallKindDefaults) {
  struct Case {
    int kind;
    double pen_width;
    int pen, brush;
  };
  // The call passes colour 0, so the colours other than 0 in this table must come from the kind's
  // own defaults.
  const Case cases[] = {
      {7, 15, 0, 0},
      {23, 1, 0, Rgb(255, 255, 0)},
      {25, 1, Rgb(255, 255, 0), Rgb(255, 255, 0)},
      {26, 1, Rgb(255, 255, 0), Rgb(255, 0, 0)},
      {31, 1, 0, Rgb(0, 128, 0)},
      {76, 1, 0, Rgb(22, 133, 179)},
      {17, 10, 0, 0},
      {3030, 1, 0, 0},
  };
  for (const Case& c : cases) {
    const TU& u = Add(c.kind, 0);
    EXPECT_EQ(u.PenWidth, c.pen_width) << c.kind;
    EXPECT_EQ(u.PenColor, c.pen) << c.kind;
    EXPECT_EQ(u.BrushColor, c.brush) << c.kind;
  }
  EXPECT_EQ(Add(2778).Shape, 2777);
  EXPECT_EQ(Add(2779).light_x, 20);
  EXPECT_EQ(Add(2777).Po.size(), 20u);
  EXPECT_EQ(Add(12345, 99).BrushColor, 99);  // a kind without defaults keeps the colour
}

TEST_F(ShapeFactory, BuiltInDrawingsBecomePathStamps) {
  struct Case {
    int kind;
    const char* points;  // empty: the default outline
    std::vector<int> flags;
    double pen_width;
    int brush;
    int light_x;
  };
  const Case cases[] = {
      {37, "", {0, 1, 2, 2, 0}, 30, Rgb(0, 128, 0), 0},
      {55, "491,40;0,44;242,0;", {0, 2, 1}, 40, Rgb(215, 227, 227), 0},
      {72, "0,65;160,8;413,0;309,103;", {0, 0, 1, 1}, 40, Rgb(237, 200, 192), 0},
      {301, "", {0, 2, 1, 2, 0}, 20, Rgb(255, 255, 255), 20},
      {305, "0,78;452,74;193,0;", {0, 0, 0}, 60, Rgb(0, 128, 0), 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The colour 123 turns up in no row, which shows that these drawings bring their own pen and
    // brush colours.
    const TU& u = Add(c.kind, 123);
    EXPECT_EQ(u.Shape, c.kind);
    EXPECT_EQ(u.Text, BuiltinDrawing(c.kind));
    if (*c.points) {
      EXPECT_EQ(u.PoText(), c.points);
    }
    // This check stops the test on a wrong count, so the loop below cannot read past the end of
    // Po_3.
    ASSERT_EQ(u.Po_3.size(), c.flags.size());
    for (size_t i = 0; i < c.flags.size(); ++i) EXPECT_EQ(u.Po_3[i].flag, c.flags[i]) << i;
    EXPECT_TRUE(u.arc_mode);
    EXPECT_EQ(u.PenWidth, c.pen_width);
    EXPECT_EQ(u.PenColor, 0);
    EXPECT_EQ(u.BrushColor, c.brush);
    EXPECT_EQ(u.light_x, c.light_x);
  }
  // Kind 29 keeps the colours of the call.
  const TU& branch = Add(29, 77);
  EXPECT_EQ(branch.BrushColor, 77);
  EXPECT_EQ(branch.Po_3[4].flag, 2);
}

TEST_F(ShapeFactory, StampDrawingsWithAWidthBecomeKind1010) {
  struct Case {
    int kind;
    int width;
  };
  for (const Case& c : {Case{404, 113}, Case{405, 274}, Case{406, 264}}) {
    const TU& u = Add(c.kind);
    const AnsiString drawing = BuiltinDrawing(c.kind);
    EXPECT_EQ(u.Shape, 1010);
    // The built-in text starts with the width and an equals sign. Only what follows is kept as
    // Text, while the width goes to PenWidth and light_x.
    EXPECT_EQ(u.Text, drawing.substr(drawing.find('=') + 1));
    EXPECT_EQ(u.PenWidth, c.width);
    EXPECT_EQ(u.light_x, c.width);
    EXPECT_EQ(u.dot_xi, 0.3);
    EXPECT_TRUE(u.arc_mode);
    EXPECT_EQ(u.Po_3.size(), 5u);
  }
}

TEST_F(ShapeFactory, ShapesAreAppendedOneByOne) {
  for (int i = 1; i <= 3; ++i) {
    Add(0);
    EXPECT_EQ(g.UnitCount, i);
  }
  // Deleting only marks the shape, so the live count drops to 2 while the list keeps its three
  // entries.
  g.Unit(1)->deleted = true;
  EXPECT_EQ(g.LiveUnitCount(), 2);
}

TEST_F(ShapeFactory, FigureWithoutAStoredPoseGivesZero) {
  // The 0 reports that no pose was found, not that nothing was made: the figure is still appended
  // and becomes the current shape.
  EXPECT_EQ(g.AddUnit(0, 0, 0, 0, 2222, 0, {}, {}, 1, 1, false), 0);
  EXPECT_EQ(g.UnitCount, 1);
  EXPECT_EQ(g.Unit(0)->Shape, 2222);
  EXPECT_EQ(g.CurrentUnit, 0);
  // A track without old_track is no pose either.
  EXPECT_EQ(g.AddUnit(0, 0, 0, 0, 2222, 0, "track=1,1;0,0;", {}, 1, 1, false), 0);
}

TEST_F(ShapeFactory, FigureFromAStoredPose) {
  Add(0);
  const AnsiString motion =
      "track=5,5;1,1;2,2;\r\nold_track=120,80;0,0;10,20;30,40;\tx\r\nsmile=smile=1\r\n"
      "left_top=3,4";
  EXPECT_EQ(g.AddFigureFromTrack(motion, false, 1, 1, 1, 1), 1);
  ASSERT_EQ(g.UnitCount, 1);  // the group was emptied first
  const TU& f = *g.Unit(0);
  EXPECT_EQ(f.Shape, 2222);
  // Place and outline come from old_track: its first point 120,80 is the position and the points
  // up to the tab are the outline. Neither the 5,5 of track nor left_top is used for them.
  EXPECT_EQ(f.Left, 120);
  EXPECT_EQ(f.Top, 80);
  EXPECT_EQ(f.light_x, 20);
  EXPECT_EQ(f.PoText(), "0,0;10,20;30,40;");
}

}  // namespace
}  // namespace hlxk
