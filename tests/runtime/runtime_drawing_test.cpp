// Colours and drawings of the runtime: the colour settings, each drawing's
// shape kind, points, colours and name, and the refused counts.
#include "runtime_fixture.h"

#include "shapes/coordinate_limit.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The shape's points on the paper, "x,y;" each.
AnsiString AbsolutePoints(const TU& unit) {
  AnsiString text;
  // PoText holds points relative to the unit's Left and Top, so adding both gives places on the
  // paper. A point 5,0 in a unit at Left 10, Top 20 comes out as "15,20;". The casts drop any
  // fraction of Left and Top.
  for (const TPoint& p : TXK::ParseTrackPoints(unit.PoText()))
    text += IntToText(p.x + static_cast<int>(unit.Left)) + "," +
            IntToText(p.y + static_cast<int>(unit.Top)) + ";";
  return text;
}

// The tests read each result through the selection, so they rely on a drawing command leaving its
// new element selected. The page starts empty for each test.
class RuntimeDrawing : public fakes::RuntimeFixture {
 protected:
  // The one selected element and its shape.
  TG& Drawn() {
    TG* g = xk_->SelectedGroup();
    EXPECT_NE(g, nullptr);
    return *g;
  }
};

TEST_F(RuntimeDrawing, ColourSettings) {
  // Colours are stored with red in the low byte and blue in the high one: "1, 2, 3" gives 3 *
  // 65536 + 2 * 256 + 1 = 0x030201. The quoted cases pass a name or a whole triple as one text
  // argument and must reach the same value.
  struct Case {
    const char* op;
    const char* args;
    int colour;
  } cases[] = {{"xk_color", "255, 0, 0", 0x0000FF},   {"xk_color", "\"blue\"", 0xFF0000},
               {"xk_color", "\"0,0,255\"", 0xFF0000}, {"xk_bcolor", "0, 255, 0", 0x00FF00},
               {"xk_bkcolor", "1, 2, 3", 0x030201}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.op) + "(" + c.args + ")");
    ASSERT_TRUE(xk_->Call(c.op, c.args).Ok());
    // The fill and pen colours belong to the runtime, the background colour to the page, so the
    // command decides where the result is read.
    const int got = std::string(c.op) == "xk_color"    ? xk_->FillColor
                    : std::string(c.op) == "xk_bcolor" ? xk_->PenColor
                                                       : page_->BackColor;
    EXPECT_EQ(got, c.colour);
  }
  // Two numbers are neither one colour text nor a full triple, and the error names the command
  // called.
  for (const char* op : {"xk_color", "xk_bcolor", "xk_bkcolor"})
    EXPECT_EQ(xk_->Call(op, "1, 2").ErrorText, XkWrongArgsText(op)) << op;
}

TEST_F(RuntimeDrawing, LineAndPolygonCounts) {
  xk_->LineWidth = 3;
  xk_->PenColor = 0x123456;
  ASSERT_TRUE(xk_->xk_draw_line("0, 0, 100, 100").Ok());
  TG& line = Drawn();
  EXPECT_EQ(platform::GbkToUtf8(line.GName), "画线");
  EXPECT_EQ(line.Unit(0)->Shape, 81);
  EXPECT_EQ(line.Unit(0)->PoText(), "0,0;100,100;");
  EXPECT_EQ(line.Unit(0)->PenColor, 0x123456);

  // Both halves of the rule are tried: "0, 0" is even but too short for a line, while three
  // numbers are odd. Likewise a polygon refuses four numbers as too few and five as odd. The
  // hexagon's message carries no command name.
  struct Refused {
    const char* op;
    const char* args;
    const char* text;
  } refused[] = {
      {"xk_draw_line", "0, 0, 100", "函数xk_draw_line参数不对,要求大于3且数量为偶数"},
      {"xk_draw_line", "0, 0", "函数xk_draw_line参数不对,要求大于3且数量为偶数"},
      {"xk_draw_poly", "0, 0, 10, 0", "函数xk_draw_poly参数不对,要求大于5且数量为偶数"},
      {"xk_draw_poly", "0, 0, 10, 0, 5", "函数xk_draw_poly参数不对,要求大于5且数量为偶数"},
      {"xk_draw_circle", "0, 0, 10", "函数xk_draw_circle参数不对"},
      {"xk_draw_pie", "0, 0, 10, 10, 5", "函数xk_draw_pie参数不对"},
      {"xk_draw_hex", "0, 0, 10", "函数参数不对"},
  };
  // Counted after the line above was drawn, so an element left behind by any refused call would
  // show.
  const int groups = Layer().GroupCount;
  for (const Refused& r : refused)
    EXPECT_EQ(platform::GbkToUtf8(xk_->Call(r.op, r.args).ErrorText), r.text) << r.op << r.args;
  EXPECT_EQ(Layer().GroupCount, groups);
}

TEST_F(RuntimeDrawing, ShapeFamilyPointsColoursAndNames) {
  xk_->PenColor = 0x111111;
  struct Case {
    const char* op;
    const char* args;
    int kind;
    // Corners in the order they are drawn, in paper coordinates. For the 48 x 24 hexagon the
    // corners are cut by 14 across and 7 down, hence 34 = 48 - 14 and 17 = 24 - 7.
    const char* points;
    // The expected pen colour: 0x111111 set above unless a colour word takes effect. The
    // parallelogram is given one and still keeps the runtime's pen.
    int colour;
    const char* name;
  } cases[] = {
      {"xk_draw_rect", "10, 10, 110, 60, \"圆角\", \"红色\"", 251, "10,10;110,10;110,60;10,60;",
       0x0000FF, "画长方形"},
      {"xk_draw_rect", "0, 0, 10, 10", 0, "0,0;10,0;10,10;0,10;", 0x111111, "画长方形"},
      {"xk_draw_ang", "0, 0, 10, 20, \"红色\"", 0, "5,0;0,20;10,20;", 0x0000FF, "画三角形"},
      {"xk_draw_dia", "0, 0, 10, 20", 0, "5,0;0,10;5,20;10,10;", 0x111111, "画棱形"},
      {"xk_draw_para", "0, 0, 30, 10, \"红色\"", 0, "10,0;0,10;30,10;40,0;", 0x111111,
       "画平行四边形"},
      {"xk_draw_hex", "0, 0, 48, 24", 0, "14,0;0,7;0,17;14,24;34,24;48,17;48,7;34,0;", 0x111111,
       "画六边形"},
      {"xk_draw_trap", "0, 0, 40, 10", 0, "10,0;0,10;40,10;30,0;", 0x111111, "画梯形"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.op) + "(" + c.args + ")");
    // The literals here are UTF-8 while the runtime works on GBK text, so arguments are converted
    // going in and names coming out.
    ASSERT_TRUE(xk_->Call(c.op, platform::Utf8ToGbk(c.args)).Ok());
    TG& g = Drawn();
    EXPECT_EQ(platform::GbkToUtf8(g.GName), c.name);
    EXPECT_EQ(g.Unit(0)->Shape, c.kind);
    EXPECT_EQ(AbsolutePoints(*g.Unit(0)), c.points);
    EXPECT_EQ(g.Unit(0)->PenColor, c.colour);
  }
  TL* layer = page_->Current();
  ASSERT_NE(layer, nullptr);
  // Seven drawings were made in a row, so a single selected element shows that each new one
  // replaced the selection before it.
  EXPECT_EQ(layer->SelectedGroupCount(), 1);
}

// Corners at the ends of the int range: the widths and the points worked
// out from them never run over, so each shape keeps its corners in order.
TEST_F(RuntimeDrawing, CornersAtTheEndsOfTheIntRangeKeepTheirOrder) {
  for (const char* op : {"xk_draw_rect", "xk_draw_hex", "xk_draw_para", "xk_draw_circle"}) {
    SCOPED_TRACE(op);
    // The width here is 2147483647 + 2147483648 = 4294967295, which an int can't hold; wrapped, it
    // would be -1 and the right edge would fall left of zero.
    ASSERT_TRUE(xk_->Call(op, "-2147483648, -2147483648, 2147483647, 2147483647").Ok());
    const TRectD b = Drawn().GetBounds();
    EXPECT_LT(b.left, 0);
    EXPECT_GT(b.right, 0);
    EXPECT_LT(b.top, 0);
    EXPECT_GT(b.bottom, 0);
  }
  // Points of lines and polygons are held the same way.
  for (const char* op : {"xk_draw_line", "xk_draw_poly"}) {
    SCOPED_TRACE(op);
    // Six numbers satisfy the count rule of both commands. The huge second point must end exactly
    // on the limit, with its sign kept: right at +kCoordinateLimit, top at -kCoordinateLimit.
    ASSERT_TRUE(xk_->Call(op, "0, 0, 1e300, -1e300, 5, 5").Ok());
    const TRectD b = Drawn().GetBounds();
    EXPECT_EQ(b.right, kCoordinateLimit);
    EXPECT_EQ(b.top, -kCoordinateLimit);
  }
}

TEST_F(RuntimeDrawing, CirclePieAndPoly) {
  xk_->FillColor = 0x00FF00;
  xk_->PenColor = 0x222222;
  ASSERT_TRUE(xk_->xk_draw_circle("10, 20, 50, 40, \"红色\""_gbk).Ok());
  TU& circle = *Drawn().Unit(0);
  EXPECT_EQ(circle.Shape, 2);
  // A colour word sets brush and pen alike, overriding both runtime colours; the polygon below has
  // none and takes each from its own setting.
  EXPECT_EQ(circle.BrushColor, 0x0000FF);
  EXPECT_EQ(circle.PenColor, 0x0000FF);

  ASSERT_TRUE(xk_->xk_draw_pie("0, 0, 20, 20, 30, 90").Ok());
  EXPECT_EQ(platform::GbkToUtf8(Drawn().GName), "画饼");
  EXPECT_EQ(Drawn().Unit(0)->Shape, 250);
  EXPECT_EQ(Drawn().Unit(0)->PenColor, 0x222222);

  ASSERT_TRUE(xk_->xk_draw_poly("0, 0, 10, 0, 5, 8").Ok());
  TU& poly = *Drawn().Unit(0);
  EXPECT_EQ(poly.Shape, 0);
  EXPECT_EQ(poly.BrushColor, 0x00FF00);
  EXPECT_EQ(poly.PenColor, 0x222222);
  EXPECT_EQ(poly.PoText(), "0,0;10,0;5,8;");
}

TEST_F(RuntimeDrawing, TrackDrawing) {
  const int groups = Layer().GroupCount;
  // An empty track is no error: the call succeeds and adds no element, unlike a wrong argument
  // count.
  EXPECT_TRUE(xk_->xk_draw_trk("\"面\""_gbk).Ok());  // no track: nothing
  EXPECT_EQ(Layer().GroupCount, groups);
  EXPECT_EQ(xk_->xk_draw_trk("a, b").ErrorText, XkWrongArgsText("xk_draw_trk"));
  xk_->TrackText = "0,0;20,0;20,20;";
  xk_->FillColor = 0x00FF00;
  xk_->PenColor = 0x0000FF;
  ASSERT_TRUE(xk_->xk_draw_trk("\"面\""_gbk).Ok());
  TG& area = Drawn();
  EXPECT_EQ(platform::GbkToUtf8(area.GName), "画轨迹线");
  EXPECT_EQ(area.Unit(0)->Shape, 0);
  EXPECT_EQ(area.Unit(0)->BrushColor, 0x00FF00);
  EXPECT_EQ(area.Unit(0)->PoText(), "0,0;20,0;20,20;");
  // The same track drawn as a line gets kind 81, the kind xk_draw_line gives, instead of the
  // filled kind 0.
  ASSERT_TRUE(xk_->xk_draw_trk("\"线\""_gbk).Ok());
  EXPECT_EQ(Drawn().Unit(0)->Shape, 81);
}

TEST_F(RuntimeDrawing, SelectionCommandsNeedOneCount) {
  for (const char* op : {"xk_border", "xk_gradual_size", "xk_d_size"}) {
    EXPECT_EQ(xk_->Call(op, "1, 2").ErrorText, XkWrongArgsText(op)) << op;
    // Nothing is selected on this empty page, so one argument is accepted even when there is no
    // element to change.
    EXPECT_TRUE(xk_->Call(op, "0").Ok()) << op;
  }
}

}  // namespace
}  // namespace hlxk
