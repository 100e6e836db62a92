#include <gtest/gtest.h>

#include <vector>

#include "shape_test_support.h"
#include "support/fake_ui_services.h"

#include "foundation/program_switches.h"
#include "shapes/colour_math.h"
#include "shapes/shape.h"
#include "shapes/shape_text_draw.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using testing_support::ReadShape;
using testing_support::ScopedSwitches;

void MakeBox(TU& u, double left, double top, int w, int h) {
  u.Left = left;
  u.Top = top;
  u.Po = {{0, 0}, {static_cast<double>(w), 0}, {static_cast<double>(w), static_cast<double>(h)},
          {0, static_cast<double>(h)}};
  u.Normalize();
}

TmyPoD AbsolutePoints(const TU& u) {
  TmyPoD out;
  for (const TPointD& p : u.Po) out.push_back({u.Left + p.x, u.Top + p.y});
  return out;
}

void ExpectPointsNear(const TmyPoD& got, const TmyPoD& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << what << " point " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << what << " point " << i;
  }
}

class StretchTest : public fakes::SwitchesReset {
 protected:
  void SetUp() override {
    VertexGripRadius = 6;
    MakeBox(u, 100, 100, 10, 10);
    u.select = 2;
  }
  // Picks the vertex at (x, y) twice, so that the drag turns about the pin.
  void PickTwice(int x, int y) {
    u.MouseDown(x, y, {});
    u.MouseDown(x, y, {});
    ASSERT_TRUE(u.repeated_pick);
  }
  fakes::FakeUiServices ui_;  // the picks show vertex distances
  fakes::ScopedUi use_ui_{ui_};
  TU u;
};

// --- About the pinned vertex ----------------------------------------------------------

TEST_F(StretchTest, DraggingAlongAnEdgeStretchesAwayFromThePin) {
  u.nail_idx = 0;
  PickTwice(110, 100);
  u.MouseDrag(120, 100, 10, 0);
  ExpectPointsNear(AbsolutePoints(u), {{100, 100}, {120, 100}, {120, 110}, {100, 110}}, "along x");
}

TEST_F(StretchTest, DraggingTheOppositeCornerStretchesAlongTheDiagonal) {
  u.nail_idx = 0;
  PickTwice(110, 110);
  u.MouseDrag(120, 120, 10, 10);
  ExpectPointsNear(AbsolutePoints(u), {{100, 100}, {115, 105}, {120, 120}, {105, 115}}, "diagonal");
}

TEST_F(StretchTest, DraggingPastTheBoxStillFollowsTheMouse) {
  // The drag moves the box's top-left; the stretch is measured from the
  // pin to the mouse all the same.
  u.nail_idx = 2;
  PickTwice(100, 100);
  u.MouseDrag(90, 90, -10, -10);
  ExpectPointsNear(AbsolutePoints(u), {{90, 90}, {105, 95}, {110, 110}, {95, 105}}, "up-left");
}

TEST_F(StretchTest, DraggingRoundThePinTurnsTheOutline) {
  u.nail_idx = 0;
  PickTwice(110, 100);
  u.MouseDrag(100, 120, -10, 20);
  ExpectPointsNear(AbsolutePoints(u), {{100, 100}, {100, 120}, {90, 120}, {90, 100}}, "turned");
}

TEST_F(StretchTest, OnlyARepeatedPickWithAPinTurnsTheOutline) {
  u.nail_idx = 0;
  u.MouseDown(110, 110, {});  // first pick
  u.MouseDrag(120, 120, 10, 10);
  ExpectPointsNear(AbsolutePoints(u), {{100, 100}, {110, 100}, {120, 120}, {100, 110}}, "first pick");

  TU v;
  MakeBox(v, 100, 100, 10, 10);
  v.select = 2;
  v.MouseDown(110, 110, {});
  v.MouseDown(110, 110, {});
  v.MouseDrag(120, 120, 10, 10);  // no pin
  ExpectPointsNear(AbsolutePoints(v), {{100, 100}, {110, 100}, {120, 120}, {100, 110}}, "no pin");
}

TEST_F(StretchTest, StretchAlongThePinFromTheEditCommands) {
  EXPECT_FALSE(u.StretchAlongPin(1.1));  // no pin: the command does something else
  ExpectPointsNear(AbsolutePoints(u), {{100, 100}, {110, 100}, {110, 110}, {100, 110}}, "unchanged");

  u.nail_idx = 0;
  u.po_idx = 2;
  EXPECT_TRUE(u.StretchAlongPin(2));
  ExpectPointsNear(AbsolutePoints(u), {{100, 100}, {115, 105}, {120, 120}, {105, 115}}, "diagonal");

  TU line;
  line.Po = {{0, 0}, {10, 10}};
  line.Normalize();
  line.nail_idx = 0;
  line.po_idx = 1;
  EXPECT_FALSE(line.StretchAlongPin(2));
}

// --- About the centre -----------------------------------------------------------------------

TEST_F(StretchTest, CentreStretchActsOnlyInStretchMode) {
  StretchMode = false;
  EXPECT_TRUE(u.BeginCentreStretch(115, 105));
  EXPECT_FALSE(u.CentreStretchTo(125, 105));
  EXPECT_EQ(u.Width, 10);
}

TEST_F(StretchTest, CentreStretchTurnsAndStretchesAboutTheCentre) {
  StretchMode = true;
  struct Case {
    int x, y;
    double left, top;
    int w, h;
  } cases[] = {
      {125, 105, 95, 100, 20, 10},  // twice as far along x
      {105, 125, 100, 95, 10, 20},  // twice as far, turned a quarter
      {115, 105, 100, 100, 10, 10},  // at the grab point: the base outline
  };
  for (const auto& c : cases) {
    MakeBox(u, 100, 100, 10, 10);
    u.BeginCentreStretch(115, 105);
    EXPECT_TRUE(u.CentreStretchTo(c.x, c.y)) << c.x << "," << c.y;
    EXPECT_NEAR(u.Left, c.left, 1e-9) << c.x << "," << c.y;
    EXPECT_NEAR(u.Top, c.top, 1e-9) << c.x << "," << c.y;
    EXPECT_EQ(u.Width, c.w) << c.x << "," << c.y;
    EXPECT_EQ(u.Height, c.h) << c.x << "," << c.y;
  }
  // Repeated steps of one drag do not accumulate.
  MakeBox(u, 100, 100, 10, 10);
  u.BeginCentreStretch(115, 105);
  u.CentreStretchTo(125, 105);
  u.CentreStretchTo(125, 105);
  EXPECT_EQ(u.Width, 20);
}

TEST_F(StretchTest, CentreStretchAtTheGrabPointCentresTheBaseOutlineOnTheCentre) {
  StretchMode = true;
  TU t;
  t.Left = 100;
  t.Top = 100;
  t.Po = {{0, 0}, {11, 0}, {0, 11}};
  t.Normalize();
  t.BeginCentreStretch(120, 105);
  EXPECT_EQ(t.Work().centre_stretch_centre, (TPoint{105, 105}));
  EXPECT_TRUE(t.CentreStretchTo(120, 105));
  ExpectPointsNear(t.Po, {{0, 0}, {11, 0}, {0, 11}}, "base outline");
  EXPECT_NEAR(t.Left + t.Width / 2.0, 105, 1e-9);
  EXPECT_NEAR(t.Top + t.Height / 2.0, 105, 1e-9);

  // A grab at the centre gives no direction.
  t.BeginCentreStretch(105, 105);
  EXPECT_FALSE(t.CentreStretchTo(130, 105));
}

// --- Rectangles and ellipses -------------------------------------------------------------------

TEST(ShapeStretch, SetRectPlacesTheCornersOnThePage) {
  TU u;
  u.Left = 500;
  EXPECT_TRUE(u.SetRect(10, 20, 50, 80));
  EXPECT_EQ(u.Left, 10);
  EXPECT_EQ(u.Top, 20);
  EXPECT_EQ(u.Width, 40);
  EXPECT_EQ(u.Height, 60);
  EXPECT_EQ(u.Po, (TmyPoD{{0, 0}, {0, 60}, {40, 60}, {40, 0}}));
}

TEST(ShapeStretch, EllipsesBecomePolygonsOfTheirOutline) {
  for (double angle : {0.0, 30.0}) {
    TU u;
    u.Shape = 2;
    u.arc_mode = true;
    u.Left = 10;
    u.Top = 20;
    u.Po = {{0, 0}, {40, 20}};
    u.Normalize();
    u.angle = angle;
    const TmyPo outline = u.EllipseOutline();
    ASSERT_FALSE(outline.empty());
    EXPECT_TRUE(u.EllipseToPolygon());
    EXPECT_EQ(u.Shape, 0);
    EXPECT_FALSE(u.arc_mode);
    TmyPoD want;
    for (const TPoint& p : outline) want.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
    EXPECT_EQ(AbsolutePoints(u), want) << angle;
  }
}

TEST(ShapeStretch, OnlyEllipsesWithAnOutlineAreConverted) {
  TU rect;
  MakeBox(rect, 0, 0, 10, 10);
  const TmyPoD before = rect.Po;
  EXPECT_FALSE(rect.EllipseToPolygon());
  EXPECT_EQ(rect.Po, before);
  EXPECT_EQ(rect.Shape, 0);

  TU dot;
  dot.Shape = 2;
  dot.Po = {{0, 0}, {1, 1}};
  dot.Normalize();
  EXPECT_FALSE(dot.EllipseToPolygon());
  EXPECT_EQ(dot.Shape, 2);
  EXPECT_EQ(dot.Po.size(), 2u);
}

// --- Colour bands --------------------------------------------------------------------------------

TEST(ShapeStretch, ColourBandsAlongTheFourSides) {
  TU u;
  MakeBox(u, 0, 0, 100, 100);
  const AnsiString tail =
      "\r\ncenter=50,50\r\ncolor=" + std::to_string(DarkenColor(u.BrushColor, 30)) + "\r\nPenWidth=0\r\n\t";
  AnsiString out = "stale";
  u.ColourBandsText(1, out);
  EXPECT_EQ(out, "po=6,6;94,6;94,94;85,85;85,15;15,15;" + tail +
                     "po=94,94;6,94;6,6;94,6;85,15;15,15;15,85;85,85;" + tail +
                     "po=94,6;94,94;6,94;6,6;15,15;15,85;85,85;85,15;" + tail +
                     "po=6,6;15,15;" + tail);
}

TEST(ShapeStretch, ColourBandsWidenWithEachCall) {
  TU u;
  MakeBox(u, 0, 0, 100, 100);
  const char* first_points[] = {"po=6,6;", "po=16,16;", "po=26,26;", "po=36,36;", "po=6,6;"};
  for (const char* want : first_points) {
    const AnsiString text = u.ColourBandsText(0);
    EXPECT_EQ(text.substr(0, std::string(want).size()), want);
    EXPECT_NE(text.find("color=" + std::to_string(LightenColor(u.BrushColor, 30))), AnsiString::npos);
  }
  TU flat;
  flat.Width = 0;
  EXPECT_EQ(flat.ColourBandsText(0), "");
}

// --- Saved after editing ---------------------------------------------------------------------------

TEST_F(StretchTest, StretchedAndConvertedShapesSurviveTheBlockText) {
  ScopedSwitches keep;
  u.nail_idx = 0;
  PickTwice(110, 110);
  u.MouseDrag(120, 120, 10, 10);
  auto back = ReadShape(u.BlockText(""));
  EXPECT_NEAR(back->Left, u.Left, 1e-9);
  ExpectPointsNear(back->Po, u.Po, "stretched");

  TU e;
  e.Shape = 2;
  e.Po = {{0, 0}, {40, 20}};
  e.Normalize();
  e.EllipseToPolygon();
  auto e_back = ReadShape(e.BlockText(""));
  EXPECT_EQ(e_back->Shape, 0);
  EXPECT_EQ(e_back->Po, e.Po);
}

}  // namespace
}  // namespace hlxk
