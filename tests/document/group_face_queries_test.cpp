// Group face, figure and query operations: the face turn, body-part
// points, expression and export texts, the selection texts, the picture
// commands, paint-order entries, counts and the per-frame light pulses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "document/figure_part_services.h"
#include "document/group.h"
#include "document/layer_page_fixtures.h"
#include "foundation/program_switches.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using layer_fixtures::Lines;
using layer_fixtures::SquareUnit;

// A U block of a square with a part name.
AnsiString NamedSquare(std::string_view name, int x, int y, int size) {
  AnsiString u = SquareUnit(x, y, size);
  if (!name.empty()) u.insert(u.rfind("UEnd"), "UName=" + AnsiString(name) + "\r\n");
  return u;
}

// A drawn face: every named part, and one unnamed shape (a hat).
void LoadFace(TG& g, bool with_brow_r = true) {
  AnsiString text = "G\r\n" + NamedSquare("Face", 0, 0, 100) + NamedSquare("Eye_L", 20, 30, 10) +
                    NamedSquare("Eye_R", 70, 30, 10) + NamedSquare("Nose", 45, 45, 10) +
                    NamedSquare("Mouth_U", 35, 70, 30) + NamedSquare("Mouth_D", 35, 80, 30) +
                    NamedSquare("Brow_L", 20, 20, 10) + NamedSquare("", 10, -20, 80);
  if (with_brow_r) text += NamedSquare("Brow_R", 70, 20, 10);
  text += "GEnd\r\n";
  g.LoadText(text, 0, 0, false, true);
  g.StoreBase();
}

std::vector<TmyPoD> Outlines(const TG& g) {
  std::vector<TmyPoD> out;
  for (int i = 0; i < g.UnitCount; ++i) {
    TmyPoD abs = g.Unit(i)->Po;
    for (TPointD& p : abs) {
      p.x += g.Unit(i)->Left;
      p.y += g.Unit(i)->Top;
    }
    out.push_back(abs);
  }
  return out;
}

TEST(GroupFaceTurn, NeedsEveryFacePart) {
  TG g;
  LoadFace(g, false);
  const auto before = Outlines(g);
  g.TurnFace(true);
  EXPECT_EQ(Outlines(g), before);
  EXPECT_EQ(g.Unit(g.FindUnitByUName("Face"))->face_turn_angle, 0);
}

TEST(GroupFaceTurn, StepsRunRoundAndComeBackToTheBaseOutline) {
  TG g;
  LoadFace(g);
  const auto before = Outlines(g);
  TU& face = *g.Unit(g.FindUnitByUName("Face"));
  const std::vector<int> right = {5, 10, 15, 0};
  for (int expected : right) {
    g.TurnFace(true);
    EXPECT_EQ(face.face_turn_angle, expected);
    if (expected != 0) {
      EXPECT_NE(Outlines(g), before);
    }
  }
  EXPECT_EQ(Outlines(g), before);
  const std::vector<int> left = {-5, -10, -15, 0};
  for (int expected : left) {
    g.TurnFace(false);
    EXPECT_EQ(face.face_turn_angle, expected);
  }
  EXPECT_EQ(Outlines(g), before);
  // The box stays where it was.
  EXPECT_EQ(g.BoxLeft(), 0);
  EXPECT_EQ(g.BoxTop(), -20);
}

TEST(GroupFigures, BodyPartPointAndExportsWithoutAFigure) {
  TG g;
  g.LoadText("G\r\n" + SquareUnit(10, 20, 40) + "GEnd\r\n", 0, 0, false, true);
  for (const AnsiString& place : {"左边"_gbk, "胸前"_gbk, "右手"_gbk}) {
    const TG::TBodyPartPoint p = g.BodyPartPoint(place);
    EXPECT_EQ(p.x, 30);
    EXPECT_EQ(p.y, 40);
    EXPECT_EQ(p.figure, -1);
    EXPECT_EQ(p.bone, -1);
  }
  EXPECT_EQ(g.SkeletonExportText({}), "");
  EXPECT_EQ(g.FigureExportText("4,8"), "");
  EXPECT_EQ(g.FirstPoseLine(), "");
  EXPECT_EQ(g.FigureSpineLength(), 0);
  EXPECT_FALSE(g.AnimateFigureFace(10, 10));
  EXPECT_EQ(g.FigurePartToFront(), -1);
}

TEST(GroupFigures, SpineLengthAndExportOfAFigure) {
  TG g;
  g.AddUnit();
  TU& f = *g.Unit(0);
  f.Shape = 2222;
  f.Po.assign(21, TPointD{0, 0});
  f.Po[9] = {3, 4};
  EXPECT_EQ(g.FigureSpineLength(), 5);
  const AnsiString text = g.SkeletonExportText({});
  EXPECT_EQ(text.rfind("old_track=", 0), 0u);
  EXPECT_NE(text.find("\r\nKG="), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  EXPECT_EQ(text, g.FigureExportText({}));
}

// Records which bones a body-part look-up marks behind or in front.
class RecordingParts : public FigurePartServices {
 public:
  void SetBoneBehind(TU&, int bone, bool behind) override {
    marks += std::to_string(bone) + (behind ? "b " : "f ");
  }
  void AnimateHeadParts(TU&, int eye, int mouth) override {
    marks += "face " + std::to_string(eye) + "," + std::to_string(mouth) + " ";
  }
  AnsiString marks;
};

// A figure at (100, 50) whose bones end at the joints given.
void LoadFigure(TG& g, std::initializer_list<int> end_joints) {
  g.AddUnit();
  TU& f = *g.Unit(0);
  f.Shape = 2222;
  f.Left = 100;
  f.Top = 50;
  f.Po.assign(21, TPointD{0, 0});
  for (int joint : end_joints) {
    f.bones.push_back(std::make_unique<TKG>());
    f.bones.back()->p_idx2 = joint;
    f.bones.back()->tagname = "bone" + std::to_string(joint);
  }
}

TEST(GroupFigures, BodyPartPointPicksTheBoneByPlaceAndFacing) {
  RecordingParts parts;
  SetFigurePartServices(&parts);
  TG g;
  LoadFigure(g, {20, 6, 4, 10, 8});
  TU& f = *g.Unit(0);

  TG::TBodyPartPoint p = g.BodyPartPoint("右手"_gbk);  // slot 4
  EXPECT_EQ(p.figure, 0);
  EXPECT_EQ(p.bone, 2);
  EXPECT_EQ(p.x, 100);  // parts' centre (none: 0) plus the figure's origin
  EXPECT_EQ(p.y, 50);

  // Facing front: the chest front is the last chest bone, each chest bone
  // marked behind; the back is bone 0, in front.
  p = g.BodyPartPoint("胸前"_gbk);
  EXPECT_EQ(p.bone, 3);
  EXPECT_EQ(parts.marks, "1b 3b ");
  parts.marks.clear();
  EXPECT_EQ(g.BodyPartPoint("背后"_gbk).bone, 0);
  EXPECT_EQ(parts.marks, "0f ");

  // Turned: the back is the last bone, the chest front bone 0.
  f.Body_Ori = -90;
  parts.marks.clear();
  EXPECT_EQ(g.BodyPartPoint("背后"_gbk).bone, 4);
  EXPECT_EQ(g.BodyPartPoint("胸前"_gbk).bone, 0);
  EXPECT_EQ(parts.marks, "4b 0f ");
  SetFigurePartServices(nullptr);
}

TEST(GroupFigures, FaceStepsGoToTheFigure) {
  RecordingParts parts;
  SetFigurePartServices(&parts);
  TG g;
  LoadFigure(g, {4});
  EXPECT_FALSE(g.AnimateFigureFace(10, 20));
  EXPECT_EQ(parts.marks, "");  // no head bone
  TG head;
  LoadFigure(head, {4, 20});
  EXPECT_FALSE(head.AnimateFigureFace(10, 20));
  EXPECT_EQ(parts.marks, "face 10,20 ");

  SetFigurePartServices(nullptr);
}

// The head bone of a figure loaded by LoadFigure gets a named square part
// bound to its design outline.
TKU& AddHeadSquare(TG& g, std::string_view name, int x, int y, int size) {
  TKG& head = *g.Unit(0)->bones[static_cast<size_t>(g.Unit(0)->HeadBoneIndex())];
  const std::string p = [&] {
    auto xy = [](int a, int b) { return std::to_string(a) + "," + std::to_string(b) + ";"; };
    return xy(x, y) + xy(x + size, y) + xy(x + size, y + size) + xy(x, y + size);
  }();
  TKU& part = *head.parts[static_cast<size_t>(head.AddPart(0, 0, 3, 0, p))];
  part.UName = AnsiString(name);
  part.DesignPo = part.Po;
  return part;
}

double Width(const TKU& part) {
  double lo = part.Po.front().x, hi = lo;
  for (const TPointD& p : part.Po) {
    lo = std::min(lo, p.x);
    hi = std::max(hi, p.x);
  }
  return hi - lo;
}

TEST(GroupFigures, FaceStepsScaleTheEyesAndTheMouthFromTheirDesign) {
  TG g;
  LoadFigure(g, {4, 20});
  AddHeadSquare(g, "Face", 0, 0, 100);
  TKU& eye_l = AddHeadSquare(g, "Eye_L", 20, 30, 10);
  TKU& eye_r = AddHeadSquare(g, "Eye_R", 70, 30, 10);
  TKU& mouth = AddHeadSquare(g, "Mouth", 40, 70, 20);
  const TmyPoD mouth_design = mouth.Po;

  // The motion preview's head steps: eyes only, then the mouth only; every
  // step starts from the design, so two equal steps do not compound.
  struct Step { int eye, mouth; double eye_width, mouth_width; };
  for (const Step s : {Step{-30, 0, 7, 20}, Step{-30, 0, 7, 20}, Step{70, 0, 17, 20},
                       Step{0, 10, 10, 22}, Step{0, 10, 10, 22}}) {
    EXPECT_FALSE(g.AnimateFigureFace(s.eye, s.mouth));
    EXPECT_NEAR(Width(eye_l), s.eye_width, 1e-9) << s.eye << "," << s.mouth;
    EXPECT_NEAR(Width(eye_r), s.eye_width, 1e-9);
    EXPECT_NEAR(Width(mouth), s.mouth_width, 1e-9);
  }
  // Eyes keep their centres; the mouth, inside the face, moves left by a
  // tenth of its width before it grows about its centre.
  EXPECT_NEAR(eye_l.Po[0].x, 20 + 5 - 5, 1e-9);
  EXPECT_NEAR(mouth.Po[0].x, mouth_design[0].x - 2 - 1, 1e-9);
  EXPECT_NEAR(mouth.Po[0].y, mouth_design[0].y - 1, 1e-9);
}

TEST(GroupFigures, FaceStepKeepsTheMouthInsideTheFace) {
  TG g;
  LoadFigure(g, {20});
  AddHeadSquare(g, "Face", 0, 0, 100);
  TKU& mouth = AddHeadSquare(g, "Mouth", 85, 95, 20);  // crosses the right and bottom edges
  TKU& loose = AddHeadSquare(g, "", 5, 5, 10);
  loose.DesignPo.clear();  // never bound: kept as it stands
  g.AnimateFigureFace(0, 10);
  // Margin 2: pushed to end at 98 across and down, then 2 left, then grown
  // by a tenth about its centre.
  EXPECT_NEAR(mouth.Po[0].x, 78 - 2 - 1, 1e-9);
  EXPECT_NEAR(mouth.Po[0].y, 78 - 1, 1e-9);
  EXPECT_NEAR(Width(mouth), 22, 1e-9);
  EXPECT_EQ(loose.Po.size(), 4u);
  EXPECT_EQ(loose.Po[0], (TPointD{5, 5}));
}

TEST(GroupFigures, BackAndChestFrontMarkTheHeldGroupBehindOrInFront) {
  TG g;
  LoadFigure(g, {20, 6, 4, 10, 8});
  TU& f = *g.Unit(0);
  auto behind = [&] {
    std::string out;
    for (const auto& bone : f.bones) out += bone->held_behind ? 'b' : '-';
    return out;
  };
  g.BodyPartPoint("胸前"_gbk);  // facing front: every chest bone behind
  EXPECT_EQ(behind(), "-b-b-");
  g.BodyPartPoint("背后"_gbk);  // bone 0 in front
  EXPECT_EQ(behind(), "-b-b-");
  f.Body_Ori = -90;
  g.BodyPartPoint("背后"_gbk);  // turned: the last bone behind
  EXPECT_EQ(behind(), "-b-bb");
  f.bones[0]->held_behind = true;
  g.BodyPartPoint("胸前"_gbk);  // turned: bone 0 in front
  EXPECT_EQ(behind(), "-b-bb");
}

TEST(GroupFigures, FaceExpressionTextListsTheNonZeroItemsInOrder) {
  TG g;
  g.LoadText("G\r\n" + SquareUnit(0, 0, 5) + SquareUnit(0, 0, 5) + "GEnd\r\n", 0, 0, false, true);
  EXPECT_EQ(g.FaceExpressionText(), "");
  g.Unit(1)->KG_Smile_Brow = -2;
  g.Unit(1)->KG_Smile_Tears = 1;
  g.Unit(1)->KG_Smile_Eye = 3;
  EXPECT_EQ(g.FaceExpressionText(), "Tears:1;Eye:3;Brow:-2;");
  g.Deleted = true;
  EXPECT_EQ(g.FaceExpressionText(), "");
}

// Two squares named "cat"; the second shape selected.
void LoadPair(TG& g) {
  g.LoadText("G\r\n" + SquareUnit(0, 0, 10) + SquareUnit(20, 0, 10) + "GName=cat\r\nGEnd\r\n", 0, 0,
             false, true);
  g.Unit(1)->select = 1;
  g.G_select = 2;
}

TEST(GroupTexts, SplitSelectionGivesThePartOrTheRest) {
  TG g;
  LoadPair(g);
  const AnsiString part = g.SplitSelectionText(true);
  EXPECT_EQ(part, "G\r\n" + g.Unit(1)->BlockText({}) + "GName=cat\r\nGEnd\r\n");
  EXPECT_FALSE(g.Deleted);
  const AnsiString rest = g.SplitSelectionText(false);
  EXPECT_EQ(rest, "G\r\n" + g.Unit(0)->BlockText({}) + "GName=cat\r\nGEnd\r\n");
  EXPECT_TRUE(g.Deleted);

  TG unnamed;
  unnamed.LoadText("G\r\n" + SquareUnit(0, 0, 10) + "GEnd\r\n", 0, 0, false, true);
  EXPECT_EQ(unnamed.SplitSelectionText(true), "");
  EXPECT_EQ(unnamed.SplitSelectionText(false), "G\r\n" + unnamed.Unit(0)->BlockText({}) + "GEnd\r\n");
}

TEST(GroupTexts, QueriesNamesAndDebugText) {
  TG g;
  LoadPair(g);
  EXPECT_EQ(g.QueryName("get_gname"), "cat");
  EXPECT_EQ(g.QueryName("GetRect"), "");
  g.G_select = 0;
  EXPECT_EQ(g.QueryName("Get_GName"), "");
  EXPECT_EQ(g.DebugText(), Lines({"G----(0,0,30,10)", "GName=cat", "G_delete=0", "G_Hide=0",
                                  "G_Select=0", "shape=0,U_delete=0", "shape=0,U_delete=0"}));
}

TEST(GroupTexts, PictureCommands) {
  fakes::ScopedSwitchesReset switches_reset;
  TG g;
  g.GName = "boy_face";
  EXPECT_EQ(g.PictureCommand("GName", "girl"), std::nullopt);
  EXPECT_EQ(g.GName, "girl_face");
  g.GName = "tree";
  g.PictureCommand("gname", "bush");
  EXPECT_EQ(g.GName, "bush");

  g.LoadText("G\r\n" + SquareUnit(0, 0, 10) + "GEnd\r\n", 0, 0, false, true);
  g.Unit(0)->Shape = 3;
  g.Unit(0)->big_png_name = "big.png";
  EXPECT_EQ(g.PictureCommand("get_bmp_big_name", ""), "big.png");
  EXPECT_EQ(g.PictureCommand("set_bmp_big_name_to", "new.png"), "");
  EXPECT_EQ(g.Unit(0)->png_name, "new.png");
  g.Unit(0)->Shape = 0;
  EXPECT_EQ(g.PictureCommand("get_bmp_big_name", ""), "");
}

TEST(GroupCounts, ElementCount) {
  TG g;
  LoadPair(g);
  g.Unit(0)->deleted = true;
  EXPECT_EQ(g.ElementCount(), 1);
  g.Deleted = true;
  EXPECT_EQ(g.ElementCount(), 0);
}

struct PulseCase {
  int frame;
  int period;
  int shadow_h;  // PulseShadow result
};

TEST(GroupPulses, FollowTheFrameWithinThePeriod) {
  const PulseCase cases[] = {
      {3, 10, 3},    // rising half
      {5, 10, 0},    // the middle
      {8, 10, 3},    // falling half: d = a - h
      {55, 60, 25},
      {0, 10, 0},
  };
  for (const PulseCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.frame) + "/" + std::to_string(c.period));
    TG g;
    g.LoadText("G\r\n" + SquareUnit(0, 0, 5) + SquareUnit(0, 0, 5) + "GEnd\r\n", 0, 0, false, true);
    g.PulseShadow(c.frame, c.period);
    EXPECT_EQ(g.Unit(0)->light_shadow, 1);
    EXPECT_EQ(g.Unit(0)->light_shadowH, c.shadow_h);
  }
  TG still;
  still.LoadText("G\r\n" + SquareUnit(0, 0, 5) + "GEnd\r\n", 0, 0, false, true);
  still.PulseShadow(7, 0);
  EXPECT_EQ(still.Unit(0)->light_shadow, 0);
  EXPECT_EQ(still.Unit(0)->light_shadowH, 0);
}

}  // namespace
}  // namespace hlxk
