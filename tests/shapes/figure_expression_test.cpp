// Expressions of a skeleton figure: stepping the values with wrapping and
// the mouth groups, the descriptor written and read, the values applied to
// the head bone's parts (eyes, mouth arcs, eyeballs, nose, brows), the face
// turned and tilted, and faces too small to divide by left unharmed.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "figure_fixtures.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"

namespace hlxk {
namespace {

using figure_fixtures::Bone;
using figure_fixtures::Figure;
using figure_fixtures::Part;

constexpr const char* kBoxPart = "Shape=5000\r\n";

// A head bone: face 0..140 square, eyes 20 wide and 10 high with their
// eyeballs, brows, nose, the two lips on a mouth box centred at (70, 100).
AnsiString HeadParts() {
  return Part("0,0;140,0;140,140;0,140;", "Face") + Part("20,40;60,40;60,50;20,50;", "Eye_L") +
         Part("36,42;44,42;44,48;36,48;", "Eye_L_B") + Part("80,40;120,40;120,50;80,50;", "Eye_R") +
         Part("96,42;104,42;104,48;96,48;", "Eye_R_B") + Part("20,25;50,25;50,30;20,30;", "Brow_L") +
         Part("90,25;120,25;120,30;90,30;", "Brow_R") + Part("65,55;75,55;75,75;65,75;", "Nose") +
         Part("20,100;70,95;120,100;", "Mouth_U") + Part("20,100;70,106;120,100;", "Mouth_D") +
         Part("20,90;120,110;", "Mouth", kBoxPart);
}

struct HeadFigure : Figure {
  explicit HeadFigure(const AnsiString& head = HeadParts()) { ReadBones(Bone(19, 20, head)); }
  TKG& Head() { return *bones[static_cast<size_t>(HeadBoneIndex())]; }
  TKU& Named(const char* name) {
    for (auto& p : Head().parts)
      if (p->UName == name) return *p;
    throw std::runtime_error(name);
  }
  std::vector<TmyPoD> Outlines() {
    std::vector<TmyPoD> out;
    for (auto& p : Head().parts) out.push_back(p->Po);
    return out;
  }
  void Press(int eye, int mouth, bool tears = false) {
    StepExpression(20, eye, mouth, 0, 0, 0, 0, 0, tears);
  }
};

double Height(const TKU& u) { return u.Bounds().bottom - u.Bounds().top; }

TEST(ExpressionSteps, ValuesWrapAndMouthGroupsCycle) {
  struct Case {
    const char* what;
    int eye, mouth;
    bool tears;
    int TU::*field;
    std::vector<int> values;
  };
  const Case cases[] = {
      {"eye up wraps to -5", 1, 0, false, &TU::KG_Smile_Eye, {1, 2, 3, 4, 5, -5, -4}},
      {"eye down wraps to 5", -1, 0, false, &TU::KG_Smile_Eye, {-1, -2, -3, -4, -5, 5}},
      {"open mouth", 0, 20, false, &TU::KG_Smile_Mouth, {1, 2, 3, 4, 5, 0, 1}},
      {"open mouth backwards", 0, -20, false, &TU::KG_Smile_Mouth, {5, 4, 3, 2, 1, 0, 5}},
      {"big laugh", 0, 40, false, &TU::KG_Smile_Mouth, {17, 18, 19, 0, 17}},
      {"big laugh backwards", 0, -40, false, &TU::KG_Smile_Mouth, {19, 18, 17, 0, 19}},
      {"pout", 0, 60, false, &TU::KG_Smile_Mouth, {20, 21, 22, 23, 24, 25, 0}},
      {"single mouth step down", 0, -1, false, &TU::KG_Smile_Mouth, {22, 21}},
      {"tears", 0, 0, true, &TU::KG_Smile_Tears, {1, 2, 3, 4, 5, 0}},
  };
  for (const Case& c : cases) {
    HeadFigure u;
    std::vector<int> seen;
    for (size_t i = 0; i < c.values.size(); ++i) {
      u.Press(c.eye, c.mouth, c.tears);
      seen.push_back(u.*c.field);
    }
    EXPECT_EQ(seen, c.values) << c.what;
  }
}

TEST(ExpressionSteps, SingleMouthStepWrapsAfterTwentyTwoAndClearKeepsTears) {
  HeadFigure u;
  u.KG_Smile_Mouth = 22;
  u.Press(0, 1);
  EXPECT_EQ(u.KG_Smile_Mouth, 0);
  u.KG_Smile_Tears = 3;
  u.KG_Smile_Eye = 2;
  u.KG_Smile_oriH = 1;
  u.KG_Smile_Brow = 4;
  u.Press(0, 1000);
  EXPECT_EQ(u.ExpressionText(), "Tears:3;");
}

TEST(ExpressionSteps, NothingWithoutAHeadBone) {
  Figure u;
  u.ReadBones(Bone(9, 10, Part("0,0;10,0;10,10;")));
  u.StepExpression(20, 1, 20, 1, 1, 1, 1, 1, true);
  EXPECT_EQ(u.ExpressionText(), "");
}

TEST(ExpressionSteps, PressesOnOneFeatureStartFromTheSameSnapshot) {
  HeadFigure u;
  ASSERT_DOUBLE_EQ(Height(u.Named("Eye_L")), 10);
  u.Press(1, 0);
  EXPECT_DOUBLE_EQ(Height(u.Named("Eye_L")), 12);
  u.Press(1, 0);  // 1.4 times the original, not 1.4 times the stretched eye
  EXPECT_DOUBLE_EQ(Height(u.Named("Eye_L")), 14);
  EXPECT_EQ(u.Work().expression_step_key, "e1m0eb0n0b0s0d0");
  for (int i = 0; i < 4; ++i) u.Press(1, 0);  // 5 presses on: -5 closes the eyes
  EXPECT_EQ(u.KG_Smile_Eye, -5);
  EXPECT_DOUBLE_EQ(Height(u.Named("Eye_L")), 0);
  EXPECT_DOUBLE_EQ(Height(u.Named("Eye_R")), 0);
}

TEST(ExpressionDescriptor, WritesNonZeroValuesInOrder) {
  Figure u;
  EXPECT_EQ(u.ExpressionText(), "");
  u.KG_Smile_Eye = -2;
  u.KG_Smile_Mouth = 7;
  EXPECT_EQ(u.ExpressionText(), "Eye:-2;Mouth:7;");
  u.KG_Smile_Brow = 3;
  u.KG_Smile_Tears = 1;
  u.KG_Smile_oriV = -1;
  u.KG_Smile_Eye_ball = 8;
  EXPECT_EQ(u.ExpressionText(), "Tears:1;oriV:-1;Eye:-2;Mouth:7;Eye_ball:8;Brow:3;");
}

TEST(ExpressionDescriptor, ReadingSetsClearsAndRoundTrips) {
  struct Case {
    const char* descriptor;
    bool known;
    const char* after;  // the descriptor written back
  };
  const Case cases[] = {
      {"Eye:2;eye:-1", true, "Tears:5;Eye:-1;"},
      {"Tears:3", true, "Tears:3;"},
      {"EYE_BALL:4;;oriH:x;Nose:2;", true, "Tears:5;Eye_ball:4;Nose:2;"},
      {"Smile:3;Foo", false, "Tears:5;"},
      {"", false, "Tears:5;"},
      {"Tears:1;oriH:-2;oriV:3;Eye:-4;Mouth:25;Eye_ball:8;Nose:6;Brow:5;", true,
       "Tears:1;oriH:-2;oriV:3;Eye:-4;Mouth:25;Eye_ball:8;Nose:6;Brow:5;"},
  };
  for (const Case& c : cases) {
    Figure u;  // no head bone: the values are still set
    u.KG_Smile_Tears = 5;
    u.KG_Smile_Mouth = 7;
    EXPECT_EQ(u.ReadExpressionText(c.descriptor), c.known) << c.descriptor;
    EXPECT_EQ(u.ExpressionText(), c.after) << c.descriptor;
  }
  TU other;
  other.Shape = 1;
  EXPECT_FALSE(other.ReadExpressionText("Eye:1;"));
  EXPECT_EQ(other.KG_Smile_Eye, 0);
}

TEST(ExpressionDescriptor, UnknownKeysLeaveThePartsAlone) {
  HeadFigure u;
  const auto before = u.Outlines();
  EXPECT_FALSE(u.ReadExpressionText("Grin:3;"));
  EXPECT_EQ(u.Outlines(), before);
  EXPECT_TRUE(u.ReadExpressionText("Mouth:1;"));
  EXPECT_NE(u.Outlines(), before);
}

TEST(FaceGenerators, OpenMouthBendsTheLipsAlongArcsAndDropsTheCheeks) {
  HeadFigure u;
  u.Head().MouthArcShape(1);  // r = 180 on a chord 100 wide: arcs 7.08 off it
  const TmyPoD upper = u.Named("Mouth_U").Po;
  const TmyPoD lower = u.Named("Mouth_D").Po;
  EXPECT_EQ(upper[0], (TPointD{20, 100}));
  EXPECT_EQ(upper[1], (TPointD{70, 87}));
  EXPECT_EQ(upper[2], (TPointD{120, 100}));
  EXPECT_EQ(lower[1], (TPointD{70, 113}));
  const TmyPoD face = u.Named("Face").Po;
  EXPECT_DOUBLE_EQ(face[0].y, 0);     // above the mouth centre
  EXPECT_DOUBLE_EQ(face[2].y, 144.2); // below it: 0.6 x the lower arc's depth
}

TEST(FaceGenerators, EyeballsLookAndBrowsAndNoseKeepTheirPlace) {
  HeadFigure u;
  u.Head().EyeballLook(5);  // eyes 40 wide: the eyeballs move W / 10 apart
  EXPECT_DOUBLE_EQ(u.Named("Eye_L_B").Po[0].x, 40);
  EXPECT_DOUBLE_EQ(u.Named("Eye_R_B").Po[0].x, 92);
  EXPECT_DOUBLE_EQ(u.Named("Eye_L").Po[0].x, 20);  // the eye itself stays

  const TRectD nose = u.Named("Nose").Bounds();
  u.Head().NoseShape(4);  // 1.2 per cent wider about its centre, same top
  const TRectD wider = u.Named("Nose").Bounds();
  EXPECT_NEAR(wider.right - wider.left, 10.12, 1e-9);
  EXPECT_NEAR((wider.left + wider.right) / 2, (nose.left + nose.right) / 2, 1e-9);
  EXPECT_NEAR(wider.top, nose.top, 1e-9);

  const auto before = u.Outlines();
  u.Head().BrowShape(6);
  u.Head().BrowShape(0);
  EXPECT_EQ(u.Outlines(), before);
  u.Head().BrowShape(1);  // raised by an eighth of the distance to the eye
  const TRectD brow = u.Named("Brow_L").Bounds();
  EXPECT_NEAR((brow.top + brow.bottom) / 2, 27.5 - 17.5 / 8, 1e-9);
  EXPECT_NEAR((brow.left + brow.right) / 2, 35, 1e-9);
}

TEST(FaceGenerators, FacesTooSmallToDivideStayUnchanged) {
  // Points and lines without a box, and a mouth one pixel square.
  const AnsiString tiny = Part("5,5;5,5;", "Face") + Part("5,5;5,5;", "Eye_L") +
                          Part("6,6;6,6;", "Eye_L_B") + Part("5,9;5,9;", "Brow_L") +
                          Part("5,7;5,7;", "Nose") + Part("5,8;6,8;6,9;", "Mouth_U") +
                          Part("5,8;6,8;6,9;", "Mouth_D");
  for (int mouth = 1; mouth <= 25; ++mouth) {
    HeadFigure u(tiny);
    u.ApplyExpressionState(20, 3, mouth, 2, 4, 2, 2, -3);
    u.ApplyExpressionState(20, -5, mouth, 7, 1, 5, -1, 2);
    for (auto& p : u.Head().parts)
      for (const TPointD& q : p->Po) ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y)) << mouth;
  }
  // The smallest radii round down to 0: no circle reaches both corners.
  for (int type : {4, 5}) {
    HeadFigure u(tiny);
    const auto before = u.Outlines();
    u.Head().MouthArcShape(type);
    EXPECT_EQ(u.Outlines(), before) << type;
  }
}

TEST(FaceTurn, TurnsAboutTheVerticalAxisAndTiltsTheMiddle) {
  HeadFigure u;
  u.TurnFace(20, 2, 0);  // 10 degrees about the centre of all parts (0..140)
  const TmyPoD& face = u.Named("Face").Po;
  EXPECT_NEAR(face[0].x, 0, 1e-9);  // turned past the edge: held on it
  EXPECT_NEAR(face[1].x, 70 + 70 * std::sin(80 * M_PI / 180), 1e-9);
  EXPECT_NEAR(u.Named("Nose").Po[0].x, 70 + 70 * std::sin(std::asin(-5.0 / 70) - 10 * M_PI / 180),
              1e-9);

  HeadFigure v;
  v.TurnFace(20, 4, 1);  // oriH 4 turns nothing; oriV 1 lifts the middle
  EXPECT_EQ(v.Named("Face").Po, HeadFigure().Named("Face").Po);
  // Nose point (65, 55): bend -w/30 by (70 - 5) / 70, shift -h/20.
  EXPECT_NEAR(v.Named("Nose").Po[0].y, 55 - 140.0 / 30 * 65 / 70 - 7, 1e-9);
  // The face itself is neither bent nor shifted.
  EXPECT_DOUBLE_EQ(v.Named("Face").Po[2].y, 140);
}

TEST(FaceTurn, HeadTiltTurnsByOnePressAndWraps) {
  HeadFigure u;
  const auto angle = [&] {
    const TPointD neck = u.Po[19], top = u.Po[20];
    return std::atan2(-(top.y - neck.y), top.x - neck.x) * 180 / M_PI;
  };
  const double upright = angle();
  std::vector<int> tilts;
  for (int i = 0; i < 7; ++i) {
    u.TurnHead(20, 100, 0);
    tilts.push_back(u.Work().head_tilt);
    // The head always stands at its tilt, whatever the presses before.
    EXPECT_NEAR(angle() - upright, u.Work().head_tilt, 1e-9) << i;
  }
  EXPECT_EQ(tilts, (std::vector<int>{-5, -10, -15, -20, -25, -30, 30}));
  u.TurnHead(20, -100, 0);
  EXPECT_EQ(u.Work().head_tilt, -30);

  // The small steps turn and nod the face with wrapping.
  u.KG_Smile_oriH = 3;
  u.TurnHead(20, 1, -1);
  EXPECT_EQ(u.KG_Smile_oriH, -3);
  EXPECT_EQ(u.KG_Smile_oriV, -1);
  u.TurnHead(20, -7, 0);
  EXPECT_EQ(u.KG_Smile_oriH, 3);
}

}  // namespace
}  // namespace hlxk
