/*
 * Tests path stamps from the text of one path line up to whole stamped shapes. TGP parses a line
 * into a head of attributes, an origin and points relative to it; the shape's colours fill in what
 * the head leaves open, PlaceAt turns the points into page positions and Paint draws those. TU
 * keeps a list of such pieces, and its Draw methods choose lines by vertex flag, scale them and
 * centre their common box on each vertex. Most checks read single pixels of a small page, so their
 * coordinates follow from origin, scale and box size. The last test writes the pieces out as
 * separate shapes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/canvas.h"
#include "shapes/colour_math.h"
#include "shapes/outline_tables.h"
#include "shapes/path_piece.h"
#include "shapes/shape.h"
#include "shapes/shape_test_support.h"

namespace hlxk {
namespace {

// Grey at 100 can move both ways, so brightening and darkening stripes are both visible. The pen
// and brush colours differ from each other and from white, black and red, which lets the tests
// tell by colour alone who painted a pixel.
constexpr TColor kPage = RGB(100, 100, 100);
constexpr TColor kShapePen = RGB(200, 100, 50);
constexpr TColor kShapeBrush = RGB(40, 160, 220);

// A page of one colour.
std::unique_ptr<TBitmap> Page(int w, int h, TColor colour = clWhite) {
  auto bmp = std::make_unique<TBitmap>();
  bmp->SetSize(w, h);
  bmp->Canvas->Brush->Color = colour;
  bmp->Canvas->Brush->Style = platform::bsSolid;
  bmp->Canvas->FillRect({0, 0, w, h});
  return bmp;
}

int CountColour(const TBitmap& bmp, TColor c) {
  int n = 0;
  for (int y = 0; y < bmp.Height(); ++y)
    for (int x = 0; x < bmp.Width(); ++x) n += bmp.Canvas->Pixels(x, y) == c;
  return n;
}

// A path-stamp shape with its stamp positions at the given page points
// (flags as given) and the path lines in Text.
std::unique_ptr<TU> StampShape(int kind, std::vector<TPo3Point> vertices, std::string_view text) {
  // Po_3 carries the flag of each vertex and Po repeats its x and y, so the two lists have equal
  // length and order. Dot_Size stays unset, and a test that wants a scale per vertex fills it in
  // afterwards.
  auto u = std::make_unique<TU>();
  u->Shape = kind;
  u->Left = 0;
  u->Top = 0;
  u->PenColor = kShapePen;
  u->BrushColor = kShapeBrush;
  u->arc_mode = true;
  u->Po_3 = std::move(vertices);
  u->Po.clear();
  for (const auto& v : u->Po_3) u->Po.push_back({v.x, v.y});
  u->Text = AnsiString(text);
  return u;
}

// --- Path lines ---------------------------------------------------------------

TEST(PathPiece, PercentColoursAndZeroPenWidth) {
  TU u;
  u.PenColor = kShapePen;
  u.BrushColor = kShapeBrush;
  // AddPathPiece resolves the percentages against the shape's colours at once, so PenColor and
  // BrushColor have to be set before the call. A negative percentage darkens and a positive one
  // lightens.
  u.AddPathPiece("0,0,-30%,-30%=131,59;3,84;0,101;", true);
  ASSERT_EQ(u.path_pieces.size(), 1u);
  TGP& p = *u.path_pieces[0];
  EXPECT_EQ(p.code, 0);
  EXPECT_EQ(p.origin, (TPoint{131, 59}));
  EXPECT_EQ(p.points, (TmyPo{{3, 84}, {0, 101}}));
  // The extent is the largest x and the largest y taken separately, so it need not be one of the
  // points: (3,84) and (0,101) give (3,101).
  EXPECT_EQ(p.extent, (TPoint{3, 101}));
  EXPECT_EQ(p.pen_width, 0.0);
  // Zero is a width that the line states, not an absent one, which would become 1; the flag keeps
  // the two apart.
  EXPECT_TRUE(p.pen_width_given);
  EXPECT_FALSE(p.pen_color_given);
  EXPECT_EQ(p.pen_percent, -30);
  EXPECT_EQ(p.brush_percent, -30);
  EXPECT_EQ(p.pen_color, DarkenColor(kShapePen, 30));
  EXPECT_EQ(p.brush_color, DarkenColor(kShapeBrush, 30));
  // PlaceAt adds the origin and the given offset to each point, here 131 + 3 = 134 and 59 + 84 =
  // 143. Paint draws the placed points, so PlaceAt has to come first.
  p.PlaceAt(0, 0);
  EXPECT_EQ(p.placed, (TmyPo{{134, 143}, {131, 160}}));

  // Pen width 0 paints a one-pixel line in the brush colour.
  auto page = Page(200, 200);
  p.Paint(*page);
  EXPECT_EQ(page->Canvas->Pixels(134, 143), p.brush_color);
  EXPECT_EQ(page->Canvas->Pixels(135, 143), clWhite);
  EXPECT_EQ(CountColour(*page, p.pen_color), 0);
}

TEST(PathPiece, PositionalAttributes) {
  // The head is read by position: code, pen width, pen colour, brush colour, light, light_per,
  // light_shadowH, light_type, light_border. After the '=' comes the origin, then the points, each
  // closed by a semicolon.
  TGP p("77,1,0,32768,1,20,2,1,2=132,243;0,5;8,0;15,5;26,1;35,5;42,1;", true);
  EXPECT_EQ(p.code, 77);
  EXPECT_EQ(p.pen_width, 1.0);
  EXPECT_EQ(p.pen_color, 0);
  EXPECT_TRUE(p.pen_color_given);
  EXPECT_EQ(p.brush_color, 32768);
  EXPECT_TRUE(p.brush_color_given);
  EXPECT_EQ(p.light, 1);
  EXPECT_EQ(p.light_per, 20);
  EXPECT_EQ(p.light_shadowH, 2);
  EXPECT_EQ(p.light_type, 1);
  EXPECT_EQ(p.light_border, 2);
  EXPECT_EQ(p.origin, (TPoint{132, 243}));
  EXPECT_EQ(p.points.size(), 6u);
  EXPECT_EQ(p.extent, (TPoint{42, 5}));
}

TEST(PathPiece, ParsingTable) {
  struct Case {
    const char* line;
    bool has_code;
    int code;
    TPoint origin;
    TmyPo points;
    double pen_width;
    int pen_color;
    bool pen_given;
    int light_type;
  };
  // The first pair after the '=' is the origin, so "5,6;1,1;" has a single point. In
  // "x=1,a;b,2;7,7" the unreadable x, a and b become 0, which gives code 0, origin (1,0) and the
  // point (0,2); the last pair lacks its semicolon and is dropped. With has_code false the text
  // has no head and its first pair is the origin straight away.
  const Case cases[] = {
      // Empty positional fields keep the defaults.
      {"81,,255,,,,,1=1,2;3,4;", true, 81, {1, 2}, {{3, 4}}, 1.0, 255, true, 1},
      // Key form, ASCII case ignored, unknown keys skipped.
      {"2,PENWIDTH:3,pencolor:255,foo:9,LIGHT_TYPE:1=10,10;0,0;20,10;", true, 2, {10, 10},
       {{0, 0}, {20, 10}}, 3.0, 255, true, 1},
      // Only a code: default attributes.
      {"81=5,6;1,1;", true, 81, {5, 6}, {{1, 1}}, 1.0, 0, false, 0},
      // Malformed numbers count as 0; text after the last ';' is ignored.
      {"x=1,a;b,2;7,7", true, 0, {1, 0}, {{0, 2}}, 1.0, 0, false, 0},
      // A line without '=' has no points.
      {"81,2", true, 81, {0, 0}, {}, 2.0, 0, false, 0},
      // A bare point list.
      {"5,5;1,2;-3,4;", false, 0, {5, 5}, {{1, 2}, {-3, 4}}, 1.0, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TGP p(c.line, c.has_code);
    EXPECT_EQ(p.code, c.code);
    EXPECT_EQ(p.origin, c.origin);
    EXPECT_EQ(p.points, c.points);
    EXPECT_EQ(p.pen_width, c.pen_width);
    EXPECT_EQ(p.pen_color, c.pen_color);
    EXPECT_EQ(p.pen_color_given, c.pen_given);
    EXPECT_EQ(p.light_type, c.light_type);
  }
}

TEST(PathPiece, GivenColoursStayAndPercentagesFollowTheShape) {
  // A colour written as a number belongs to the piece, and the shape's colour does not replace it.
  // A percentage stays tied to the shape even at 0%, which gives the shape's colour unchanged.
  TGP given("0,1,255,65280=0,0;1,1;", true);
  given.ApplyShapePenColour(kShapePen);
  given.ApplyShapeBrushColour(kShapeBrush);
  EXPECT_EQ(given.pen_color, 255);
  EXPECT_EQ(given.brush_color, 65280);

  TGP lighter("0,1,20%,0%=0,0;1,1;", true);
  lighter.ApplyShapePenColour(kShapePen);
  lighter.ApplyShapeBrushColour(kShapeBrush);
  EXPECT_EQ(lighter.pen_color, LightenColor(kShapePen, 20));
  EXPECT_EQ(lighter.brush_color, kShapeBrush);
}

TEST(PathPiece, ScaleRoundsDown) {
  // Negative values show that this is a floor and not a cut towards zero: -3 * 0.5 = -1.5 becomes
  // -2, while 7 * 0.5 = 3.5 becomes 3.
  TGP p("0=3,5;-3,4;7,1;", true);
  p.Scale(0.5);
  EXPECT_EQ(p.origin, (TPoint{1, 2}));
  EXPECT_EQ(p.points, (TmyPo{{-2, 2}, {3, 0}}));
  EXPECT_EQ(p.extent, (TPoint{3, 2}));
}

// --- Painting -------------------------------------------------------------------

TEST(PathPiece, KeyFormEllipseIsOutlinedRedInTheBoxOfItsFirstTwoPlacedPoints) {
  // With the origin (10,10) the points (0,0) and (30,20) span the box (10,10)-(40,30). The head
  // names no brush, so the shape's white is applied by hand; on the black page it shows the filled
  // inside apart from the red outline.
  TGP p("2,penColor:255=10,10;0,0;30,20;50,50;", true);
  p.ApplyShapeBrushColour(clWhite);
  p.PlaceAt(0, 0);
  auto page = Page(80, 80, clBlack);
  p.Paint(*page);
  EXPECT_EQ(page->Canvas->Pixels(10, 20), clRed);   // left end of the box (10,10)-(40,30)
  EXPECT_EQ(page->Canvas->Pixels(25, 10), clRed);   // top
  EXPECT_EQ(page->Canvas->Pixels(25, 20), clWhite); // inside: brush
  EXPECT_EQ(page->Canvas->Pixels(45, 45), clBlack); // the third point plays no part
  EXPECT_EQ(page->Canvas->Pixels(9, 20), clBlack);
}

TEST(PathPiece, PolygonLineAndBlobByCode) {
  auto page = Page(100, 100);
  // Colour numbers hold red in the lowest byte, so 255 is red, 65280 green and 16711680 blue.
  TGP poly("0,1,255,65280=10,10;0,0;20,0;20,20;0,20;", true);
  poly.PlaceAt(0, 0);
  poly.Paint(*page);
  EXPECT_EQ(page->Canvas->Pixels(10, 10), clRed);
  EXPECT_EQ(page->Canvas->Pixels(20, 20), 65280);

  TGP line("81,1,16711680=50,10;0,0;0,20;", true);
  line.PlaceAt(0, 0);
  line.Paint(*page);
  EXPECT_EQ(page->Canvas->Pixels(50, 15), clBlue);
  EXPECT_EQ(page->Canvas->Pixels(51, 15), clWhite);

  // The twelve points run clockwise from the top and mirror each other about x = 10, the axis from
  // (10,0) to (10,20). The centre lands on (70,70), where the lightened copies lie on top: red is
  // already at 255 and stays there, so the lightening shows in the green channel.
  TGP blob("78,1,0,255=60,60;10,0;17,2;20,5;22,10;20,15;17,18;10,20;3,18;0,15;-2,10;0,5;3,2;",
           true);
  blob.PlaceAt(0, 0);
  auto blob_page = Page(100, 100);
  blob.Paint(*blob_page);
  EXPECT_GT(CountColour(*blob_page, clRed), 0);  // the outer blob in the brush colour
  const TColor centre = blob_page->Canvas->Pixels(70, 70);
  EXPECT_EQ(GetRValue(centre), 255);  // lighter copies towards the axis
  EXPECT_GT(GetGValue(centre), 0);
  EXPECT_EQ(blob_page->Canvas->Pixels(90, 90), clWhite);
}

TEST(PathPiece, LineStripeBrightensOrDarkensThePageAlongTheLine) {
  // weight 80, strength 80 / (100 * 2) = 0.4
  for (int light : {1, 0}) {
    SCOPED_TRACE(light);
    auto page = Page(60, 40, kPage);
    TGP p("77,1,0,32768," + std::to_string(light) + ",20,2,1,2=10,20;0,0;40,0;", true);
    p.PlaceAt(0, 0);
    p.Paint(*page);
    // Light 1 moves a channel towards 255 and light 0 towards 0, both by the strength 0.4: 100 +
    // 155 * 0.4 = 162 and 100 - 100 * 0.4 = 60. The pixels checked below lie 10 under the line and
    // 5 left of its start, both out of the stripe's reach.
    const int v = light == 1 ? 100 + 155 * 4 / 10 : 60;
    EXPECT_EQ(page->Canvas->Pixels(30, 20), RGB(v, v, v));
    EXPECT_EQ(page->Canvas->Pixels(30, 30), kPage);
    EXPECT_EQ(page->Canvas->Pixels(5, 20), kPage);
    // The light map is working storage for one Paint and is empty again afterwards.
    EXPECT_TRUE(p.light_map.Empty());
  }
}

TEST(PathPiece, AreaStripeFadesInFromItsEdges) {
  auto page = Page(60, 60, kPage);
  // A 40 x 40 square, ramp of 4 cells, full strength inside.
  TGP p("77,1,0,32768,1,4,0,0,0=10,10;0,0;40,0;40,40;0,40;", true);
  p.PlaceAt(0, 0);
  p.Paint(*page);
  EXPECT_EQ(page->Canvas->Pixels(30, 30), clWhite);
  EXPECT_EQ(page->Canvas->Pixels(5, 5), kPage);
  // The square's left edge is at x = 10, so x = 11 lies inside the ramp of 4 cells and is
  // brightened only in part, between the page's 100 and full white.
  const TColor edge = page->Canvas->Pixels(11, 30);
  EXPECT_GT(GetRValue(edge), 100);
  EXPECT_LT(GetRValue(edge), 255);
}

TEST(PathPiece, StripeTooSmallOrFarOffThePageLeavesItAlone) {
  auto page = Page(40, 40, kPage);
  // Both points coincide, so the area has no size and the page keeps its 40 * 40 = 1600 grey
  // pixels. The second stripe has a length but lies thousands of pixels away.
  TGP flat("77,1,0,0,1,1,0,0,0=10,10;0,0;0,0;", true);
  flat.PlaceAt(0, 0);
  flat.Paint(*page);
  EXPECT_EQ(CountColour(*page, kPage), 1600);
  TGP far("77,1,0,0,1,1,0,1,2=5000,5000;0,0;40,0;", true);
  far.PlaceAt(0, 0);
  far.Paint(*page);
  EXPECT_EQ(CountColour(*page, kPage), 1600);
}

TEST(PathPiece, HugeStripeIsWorkedOnlyNearThePage) {
  auto page = Page(50, 50, kPage);
  // The square has sides of 200000000, and a light map for the whole of it would need 4 * 10^16
  // cells. The test can finish only if the work is limited to the surroundings of the page before
  // the map is built.
  TGP p("77,1,0,0,1,1,0,0,0=-100000000,-100000000;0,0;200000000,0;200000000,200000000;0,200000000;",
        true);
  p.PlaceAt(0, 0);
  p.Paint(*page);
  EXPECT_EQ(page->Canvas->Pixels(25, 25), clWhite);
}

// --- Writing a piece as a shape -------------------------------------------------

TEST(PathPiece, WriteBlock) {
  TGP p("0,2.5,255,65280,1,5,0,1=10,20;3,4;6,1;", true);
  // Left and Top are the offset plus the origin, 100 + 10 and 200 + 20, while Po keeps the
  // relative points and Width and Height repeat the extent. The light_shadowH of 0 gets no line of
  // its own. The plain piece below shows the defaults that are written out: width 1, pen 0, brush
  // 32768 and light_per 1.
  EXPECT_EQ(p.WriteBlock(100, 200),
            testing_support::Block({"U=1", "Left=110", "Top=220", "Width=6", "Height=4",
                                    "Shape=0", "PenWidth=2.5", "PenColor=255",
                                    "BrushColor=65280", "Po=3,4;6,1;", "light=1", "light_per=5",
                                    "light_type=1", "UEnd"}));
  TGP plain("81=1,2;5,5;", true);
  EXPECT_EQ(plain.WriteBlock(0, 0),
            testing_support::Block({"U=1", "Left=1", "Top=2", "Width=5", "Height=5", "Shape=81",
                                    "PenWidth=1", "PenColor=0", "BrushColor=32768", "Po=5,5;",
                                    "light_per=1", "UEnd"}));
}

TEST(PathPiece, WriteBlockOfAPieceWithoutPoints) {
  // A polygon or a line without points gives no block at all, whereas the ellipse code 2 still
  // does. PathPiecesToGroup depends on this empty result.
  EXPECT_EQ(TGP("81=5,5;", true).WriteBlock(0, 0), "");
  EXPECT_EQ(TGP("0=5,5;", true).WriteBlock(0, 0), "");
  EXPECT_NE(TGP("2=5,5;", true).WriteBlock(0, 0), "");
}

// --- The shape's piece list -----------------------------------------------------

TEST(PathStamps, PiecesBoundsAndStampScale) {
  TU u;
  // Without pieces the box is inside out, with left greater than right. The far piece lies beyond
  // 100000, so these start values must not take part in the box once a piece exists, or its left
  // edge would come out as 100000.
  EXPECT_EQ(u.PiecesBounds(), (TRect{100000, 100000, -100000, -100000}));
  u.AddPathPiece("0=5,7;10,3;", true);
  u.AddPathPiece("81=-2,9;4,20;", true);
  // Each piece counts from its origin to origin plus extent: (5,7)-(15,10) and (-2,9)-(2,29),
  // joined to (-2,7)-(15,29).
  EXPECT_EQ(u.PiecesBounds(), (TRect{-2, 7, 15, 29}));
  TU far;
  far.AddPathPiece("0=200000,300000;10,5;", true);
  EXPECT_EQ(far.PiecesBounds(), (TRect{200000, 300000, 200010, 300005}));
  u.ClearPathPieces();
  EXPECT_TRUE(u.path_pieces.empty());

  u.dot_xi = 2.0;
  // A negative entry, or an index outside the list, falls back to dot_xi. Zero is a size of its
  // own and is returned as 0, not replaced.
  u.Dot_Size = {-1, 0.5, 0};
  EXPECT_EQ(u.StampScaleAt(0), 2.0);
  EXPECT_EQ(u.StampScaleAt(1), 0.5);
  EXPECT_EQ(u.StampScaleAt(2), 0.0);
  EXPECT_EQ(u.StampScaleAt(3), 2.0);
  EXPECT_EQ(u.StampScaleAt(-1), 2.0);
}

TEST(PathStamps, AddPathPieceNormalisesAShapeWithoutSize) {
  TU u;
  // The points span x from 5 to 25, so normalising moves Left to 10 + 5 = 15 and sets Width to 20.
  // Adding a piece thus changes the geometry of a shape whose Width is still 0.
  u.Left = 10;
  u.Width = 0;
  u.SetPoText("5,5;25,15;");
  u.AddPathPiece("0=0,0;1,1;", true, 7);
  EXPECT_EQ(u.Left, 15);
  EXPECT_EQ(u.Width, 20);
  EXPECT_EQ(u.path_pieces.size(), 1u);
}

// Two pieces whose bounds are (0,0)-(40,20), stamped at the vertex (100,100).
constexpr std::string_view kTwoPieces = "0=0,0;0,0;40,0;40,20;0,20;\t81=10,5;0,0;20,10;";

TEST(PathStamps, StampIsCentredOnTheVertex) {
  // The fractions tell how the position is rounded: vertex and Left are cut to whole numbers
  // before they are added, 0 + 100 = 100, where the sum 0.9 + 100.7 = 101.6 would give 101. The
  // common box of 40 by 20 then starts at (80,90), and both pieces move by that one offset, so
  // they keep their places relative to each other.
  auto u = StampShape(34, {{0.9, 0.5, 0}}, kTwoPieces);
  u->Left = 100.7;
  u->Top = 100.2;
  auto page = Page(200, 200);
  u->DrawPathStamps(*page);
  ASSERT_EQ(u->path_pieces.size(), 2u);
  EXPECT_EQ(u->path_pieces[0]->placed, (TmyPo{{80, 90}, {120, 90}, {120, 110}, {80, 110}}));
  EXPECT_EQ(u->path_pieces[1]->placed, (TmyPo{{90, 95}, {110, 105}}));
  EXPECT_EQ(page->Canvas->Pixels(80, 90), kShapePen);
  EXPECT_EQ(page->Canvas->Pixels(85, 100), kShapeBrush);
  EXPECT_EQ(page->Canvas->Pixels(79, 100), clWhite);
  EXPECT_EQ(page->Canvas->Pixels(121, 100), clWhite);
}

TEST(PathStamps, FlagPicksTheVariantAndDotSizeScales) {
  // Variant 0: a 10 x 10 square, variant 1: a 20 x 4 bar.
  auto u = StampShape(34, {{20, 20, 0}, {60, 20, 1}, {100, 20, 5}, {20, 60, 0}},
                      "0=0,0;0,0;10,0;10,10;0,10;\r0=0,0;0,0;20,0;20,4;0,4;");
  // The entries run parallel to the vertices, so the 2.0 belongs to the fourth one: its square of
  // 10 becomes 20 and reaches from (10,50) to (30,70). The entries of -1 leave the others at the
  // shape's own scale.
  u->Dot_Size = {-1, -1, -1, 2.0};
  auto page = Page(140, 100);
  u->DrawPathStamps(*page);
  EXPECT_EQ(page->Canvas->Pixels(15, 15), kShapePen);   // square round (20,20)
  EXPECT_EQ(page->Canvas->Pixels(50, 18), kShapePen);   // bar round (60,20)
  EXPECT_EQ(page->Canvas->Pixels(60, 16), clWhite);     // the bar is only 4 high
  EXPECT_EQ(page->Canvas->Pixels(10, 50), kShapePen);   // square of 20 round (20,60)
  EXPECT_EQ(page->Canvas->Pixels(20, 60), kShapeBrush);
  // No variant 5: nothing round (100,20).
  for (int y = 0; y < 40; ++y)
    for (int x = 85; x < 115; ++x) ASSERT_EQ(page->Canvas->Pixels(x, y), clWhite) << x << "," << y;
}

// Damaged stamp sizes and positions: a size that is no number falls back to
// the shape's own scale, a stamp far off the page leaves the page alone, a
// stamp grown past the page covers it with its brush, and coordinates at the
// edge of the integers paint nothing but the shape's own colours and the
// black that the second line's head writes for its pen and brush.
TEST(PathStamps, DamagedScalesAndCoordinatesStayWithinReason) {
  const char* kSquare = "0=0,0;0,0;10,0;10,10;0,10;";
  const char* kHuge =
      "0=2147483000,2147483000;2147483000,5;-2147483000,9;\t77,1,0,0,1,1,0,1,3=0,0;"
      "2000000000,0;0,2000000000;";
  // SquareAtScaleOne expects the square from (15,15) to (25,25) and white around it. Covered
  // expects brush on each pixel, since the grown outline lies beyond the page. OnlyShapeColours
  // leaves open where paint lands and only rules out foreign colours.
  enum class Want { Blank, SquareAtScaleOne, Covered, OnlyShapeColours };
  struct Case {
    const char* name;
    std::vector<TPo3Point> at;
    const char* text;
    double size;
    Want want;
  };
  const Case cases[] = {
      {"far off the page", {{1e15, -1e15, 0}}, kSquare, -1, Want::Blank},
      {"far off, huge size", {{-1e15, 1e15, 0}}, kSquare, 1e12, Want::Blank},
      {"size no number", {{20, 20, 0}}, kSquare, std::nan(""), Want::SquareAtScaleOne},
      {"size past the page", {{20, 20, 0}}, kSquare, 1e12, Want::Covered},
      {"huge coordinates", {{5, 5, 0}, {10, 10, 0}}, kHuge, -1, Want::OnlyShapeColours},
      {"huge coordinates, huge size", {{5, 5, 0}, {10, 10, 0}}, kHuge, 1e12, Want::OnlyShapeColours},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto u = StampShape(34, c.at, c.text);
    u->Dot_Size.assign(c.at.size(), c.size);
    auto page = Page(40, 40);
    u->DrawPathStamps(*page);
    ASSERT_EQ(page->Width(), 40);
    ASSERT_EQ(page->Height(), 40);
    const int pen = CountColour(*page, kShapePen);
    const int brush = CountColour(*page, kShapeBrush);
    const int white = CountColour(*page, clWhite);
    switch (c.want) {
      case Want::Blank:
        EXPECT_EQ(white, 40 * 40);
        break;
      case Want::SquareAtScaleOne:
        EXPECT_EQ(page->Canvas->Pixels(15, 15), kShapePen);
        EXPECT_EQ(page->Canvas->Pixels(20, 20), kShapeBrush);
        EXPECT_EQ(page->Canvas->Pixels(14, 20), clWhite);
        EXPECT_EQ(page->Canvas->Pixels(26, 20), clWhite);
        for (int y = 0; y < 40; ++y)
          for (int x = 0; x < 40; ++x)
            if (x < 15 || x > 25 || y < 15 || y > 25) { ASSERT_EQ(page->Canvas->Pixels(x, y), clWhite) << x << "," << y; }
        break;
      case Want::Covered:
        EXPECT_EQ(brush, 40 * 40);
        break;
      case Want::OnlyShapeColours:
        EXPECT_EQ(pen + brush + white + CountColour(*page, clBlack), 40 * 40);
        break;
    }
  }
  // An outline stamp whose outline and scale are at the integers' edge.
  auto u = StampShape(30, {{5, 5, 0}, {1e15, -1e15, 0}, {10, 10, 0}},
                      "2147483000,2147483000;-2147483000,5;0,0;");
  // Kind 30 has no Dot_Size entries here, so dot_xi supplies the scale for its three vertices.
  u->dot_xi = 1e9;
  auto page = Page(40, 40);
  u->DrawOutlineStamps(*page);
  EXPECT_EQ(CountColour(*page, kShapePen) + CountColour(*page, kShapeBrush) + CountColour(*page, clWhite),
            40 * 40);
}

TEST(PathStamps, Kind29DrawsItsGroupOfBareLinesWithTheCanvasPen) {
  // 23 bare lines: 0-6 for flag 1, 7-13 for flag 2, 14-22 otherwise.
  AnsiString text;
  for (int i = 0; i < 23; ++i) {
    if (i) text += '\t';
    if (i == 3) text += "0,0;0,0;10,0;";       // flag 1: horizontal
    else if (i == 8) text += "0,0;0,0;0,10;";  // flag 2: vertical
    else if (i == 20) text += "0,0;0,0;10,10;";  // others: diagonal
    else text += "0,0;";
  }
  auto u = StampShape(29, {{20, 20, 0}, {50, 20, 1}, {80, 20, 2}}, text);
  auto page = Page(100, 40);
  // Kind 29 leaves the canvas pen as it finds it, so red is set here and the shape's own PenColor
  // plays no part.
  page->Canvas->Pen->Color = clRed;
  page->Canvas->Pen->Width = 1;
  u->DrawStampsKind29(*page);
  EXPECT_EQ(page->Canvas->Pixels(15, 15), clRed);  // diagonal from (15,15)
  EXPECT_EQ(page->Canvas->Pixels(20, 20), clRed);
  EXPECT_EQ(page->Canvas->Pixels(45, 20), clRed);  // horizontal (45,20)-(55,20)
  EXPECT_EQ(page->Canvas->Pixels(50, 19), clWhite);
  EXPECT_EQ(page->Canvas->Pixels(80, 15), clRed);  // vertical (80,15)-(80,25)
  // A drawn line leaves out its end point, so a length of 10 covers 10 pixels and not 11; the
  // horizontal one runs from x 45 to 54.
  EXPECT_EQ(CountColour(*page, clRed), 30);        // three 10-pixel lines
}

TEST(PathStamps, Kind32ScalesByPenWidthAndFillsOnlyTheFirstPiece) {
  AnsiString text;
  for (int i = 0; i < 18; ++i) {
    if (i) text += '\t';
    if (i == 12) text += "0,0;0,0;10,0;10,10;0,10;";
    else if (i == 13) text += "0,0;0,12;10,12;";
    else text += "0,0;";
  }
  auto u = StampShape(32, {{50, 50, 0}}, text);
  u->PenWidth = 80;  // scale 2
  auto page = Page(100, 100);
  u->DrawStampsKind32(*page);
  // Union (0,0)-(10,12) doubled = (0,0)-(20,24), centred: offset (40, 38).
  EXPECT_EQ(page->Canvas->Pixels(40, 38), kShapePen);
  EXPECT_EQ(page->Canvas->Pixels(50, 48), kShapeBrush);
  EXPECT_EQ(page->Canvas->Pixels(45, 62), kShapePen);  // the open line at y 38 + 24
  // The filled square ends at y 38 + 20 = 58 and the open line lies at y 62, so y 60 falls into
  // the gap between them.
  EXPECT_EQ(page->Canvas->Pixels(45, 60), clWhite);    // not filled

  // At this width the scale would be 0.0125 and the 12 pixels of height would shrink to 0.15; the
  // expected result is an untouched page, without even a dot.
  u->PenWidth = 0.5;
  auto untouched = Page(100, 100);
  u->DrawStampsKind32(*untouched);
  EXPECT_EQ(CountColour(*untouched, clWhite), 10000);
}

TEST(PathStamps, Kind30FillsTheChosenOutlineScaledAndCentred) {
  // Kind 30 differs from the other kinds: a tab separates the outlines for flags 0 and 1, and the
  // first pair is already a corner, not an origin. Doubled and centred, the bar of 20 by 4 covers
  // (50,26)-(90,34).
  auto u = StampShape(30, {{30, 30, 0}, {70, 30, 1}},
                      "0,0;10,0;10,10;0,10;\t0,0;20,0;20,4;0,4;");
  u->dot_xi = 2.0;
  auto page = Page(100, 60);
  u->DrawOutlineStamps(*page);
  EXPECT_EQ(page->Canvas->Pixels(20, 20), kShapePen);  // square of 20 round (30,30)
  EXPECT_EQ(page->Canvas->Pixels(30, 30), kShapeBrush);
  EXPECT_EQ(page->Canvas->Pixels(50, 26), kShapePen);  // bar 40 x 8 round (70,30)
  EXPECT_EQ(page->Canvas->Pixels(70, 30), kShapeBrush);
  EXPECT_EQ(page->Canvas->Pixels(70, 24), clWhite);
}

TEST(PathStamps, StampShapeSurvivesItsBlockAndIsDrawnByTheDispatcher) {
  // The square drawing: variant 0 a 40 x 40 square, 1 the same turned, 2 smaller.
  auto u = StampShape(74, {{10, 10, 0}, {70, 10, 1}, {130, 10, 2}}, OutlineTables(74));
  u->Left = 20;
  u->Top = 30;
  u->Normalize();
  // The drawing holds tabs and carriage returns, so the block has to carry both through writing
  // and reading; otherwise the variants for flags 1 and 2 would be lost.
  const AnsiString block = u->BlockText("");
  auto back = testing_support::ReadShape(block);
  EXPECT_EQ(back->Text, u->Text);
  ASSERT_EQ(back->Po_3.size(), 3u);
  EXPECT_EQ(back->Po_3[1].flag, 1);

  auto a = Page(200, 100);
  auto b = Page(200, 100);
  // Left and Top shift the vertices to (30,40), (90,40) and (150,40). The full square covers
  // (10,20)-(50,60) and the small one (138,28)-(162,52), hence the white pixels at x 136 and 164.
  u->Draw(*a, nullptr);
  back->Draw(*b, nullptr);
  EXPECT_EQ(a->Image(), b->Image());
  EXPECT_EQ(a->Canvas->Pixels(30, 40), kShapeBrush);   // centre of the square at (30,40)
  EXPECT_EQ(a->Canvas->Pixels(10, 20), kShapePen);     // its top-left corner
  EXPECT_EQ(a->Canvas->Pixels(70, 20), clWhite);       // turned: the corner is empty
  EXPECT_EQ(a->Canvas->Pixels(90, 40), kShapeBrush);
  EXPECT_EQ(a->Canvas->Pixels(150, 40), kShapeBrush);  // small square of 24 at (150,40)
  EXPECT_EQ(a->Canvas->Pixels(140, 40), kShapeBrush);
  EXPECT_EQ(a->Canvas->Pixels(136, 40), clWhite);
  EXPECT_EQ(a->Canvas->Pixels(164, 40), clWhite);
}

// --- Splitting a stamp into separate shapes -------------------------------------

TEST(PathStamps, PiecesToGroup) {
  TU u;
  EXPECT_EQ(u.PathPiecesToGroup(0, 0), "");
  // Its one pair is the origin, so the piece has no points and writes no block. The result is then
  // an empty string and not a pair of G and GEnd lines with nothing between.
  u.AddPathPiece("81=1,1;", true);  // no block of its own
  EXPECT_EQ(u.PathPiecesToGroup(0, 0), "");

  u.PenColor = kShapePen;
  u.BrushColor = kShapeBrush;
  u.ClearPathPieces();
  u.AddPathPiece(kTwoPieces.substr(0, kTwoPieces.find('\t')), true);
  u.AddPathPiece(kTwoPieces.substr(kTwoPieces.find('\t') + 1), true);
  // (80,90) is the offset that the centred stamp at (100,100) gives these two pieces. The second
  // piece has its origin at (10,5) and therefore comes back at Left 90 and Top 95.
  const AnsiString group = u.PathPiecesToGroup(80, 90);
  ASSERT_TRUE(group.starts_with("G\r\nU=1\r\n"));
  ASSERT_TRUE(group.ends_with("UEnd\r\nGEnd\r\n"));

  // Each block reads back as a shape where the stamp put the piece.
  const size_t second = group.find("U=1", 4);
  auto area = testing_support::ReadShape(group.substr(3, second - 3));
  auto line = testing_support::ReadShape(group.substr(second));
  EXPECT_EQ(area->Shape, 0);
  EXPECT_EQ(area->Left, 80);
  EXPECT_EQ(area->Top, 90);
  EXPECT_EQ(area->Width, 40);
  EXPECT_EQ(area->BrushColor, kShapeBrush);
  EXPECT_EQ(area->Po, (TmyPoD{{0, 0}, {40, 0}, {40, 20}, {0, 20}}));
  EXPECT_EQ(line->Shape, 81);
  EXPECT_EQ(line->Left, 90);
  EXPECT_EQ(line->Top, 95);
  EXPECT_EQ(line->PenColor, kShapePen);
  EXPECT_EQ(line->Po, (TmyPoD{{0, 0}, {20, 10}}));
}

}  // namespace
}  // namespace hlxk
