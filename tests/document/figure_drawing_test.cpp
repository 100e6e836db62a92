// Skeleton figures painting bone by bone: the turned head, the hold-parts
// flag, held groups, single bones, the stick figure, the overlays, the
// limb shapes, damaged bones, and the standard figure of a whole document
// against its golden picture.
//
// The golden picture is written on purpose only:
//   HLXK_UPDATE_FIXTURES=1 hlxk_test_characters --gtest_filter='StandardFigure.*'
#include <gtest/gtest.h>

#include <QImage>

#include "../document/document_file_fixtures.h"
#include "document/document_file.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/held_group_source.h"
#include "shapes/figure_fixtures.h"
#include "support/fake_ui_services.h"
#include "support/golden_picture.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using figure_fixtures::Bone;
using figure_fixtures::ColouredPart;
using figure_fixtures::Figure;
using figure_fixtures::Part;
using platform::TBitmap;

constexpr int kWhite = 0xFFFFFF;
constexpr int kFaceColour = 0x3080F0;
constexpr int kEyeColour = 0x202020;
constexpr int kEarColour = 0x50A0F8;
constexpr int kHairColour = 0x104060;
constexpr int kBodyColour = 0xC06020;

struct FigurePainting : ::testing::Test {
  fakes::ScopedSwitchesReset reset;
  TBitmap bmp{120, 120};
  FigurePainting() {
    EdgeSmoothing = false;  // exact colours: every edge in the part's own pen
    Clear();
  }
  void Clear() {
    bmp.Canvas->Brush->Style = platform::bsSolid;
    bmp.Canvas->Brush->Color = kWhite;
    bmp.Canvas->FillRect({0, 0, bmp.Width(), bmp.Height()});
  }
  int At(int x, int y) const { return static_cast<int>(bmp.Canvas->Pixels(x, y)); }
};

// A head bone (19 -> 20) whose parts lie where the test looks: face 10..40,
// eye at (17, 17), ear at (5, 23), hair across the top.
AnsiString HeadBone(bool with_hair) {
  AnsiString parts = ColouredPart("2,20;9,20;9,27;2,27;", kEarColour, "Ear_L") +
                     ColouredPart("10,10;40,10;40,40;10,40;", kFaceColour, "Face") +
                     ColouredPart("15,15;20,15;20,20;15,20;", kEyeColour, "Eye_L");
  if (with_hair) {
    parts += ColouredPart("12,2;38,2;38,6;12,6;", 0x00FF00, "Hair");  // the smaller one
    parts += ColouredPart("10,2;40,2;40,9;10,9;", kHairColour, "hair");
  }
  return Bone(19, 20, parts);
}

TEST_F(FigurePainting, HeadTurnedAwayShowsEarsFaceInHairColoursAndHair) {
  struct Case {
    const char* label;
    int body_ori;
    bool hair;
    int eye;   // colour at the eye
    int face;  // colour inside the face
    int top;   // colour in the hair band
  };
  const Case cases[] = {
      {"facing", 0, true, kEyeColour, kFaceColour, kHairColour},
      // Up to a full profile the face is still seen, drawn for its side.
      {"side", -30, true, kEyeColour, kFaceColour, kHairColour},
      {"profile", 90, true, kEyeColour, kFaceColour, kHairColour},
      {"turned away", -120, true, kHairColour, kHairColour, kHairColour},
      {"back", 180, true, kHairColour, kHairColour, kHairColour},
      {"back, no hair", 150, false, 0, 0, kWhite},
  };
  for (const Case& c : cases) {
    Clear();
    Figure u;
    u.ReadBones(HeadBone(c.hair));
    u.Body_Ori = c.body_ori;
    u.Draw(bmp, nullptr);
    EXPECT_EQ(At(17, 17), c.eye) << c.label;
    EXPECT_EQ(At(30, 30), c.face) << c.label;
    EXPECT_EQ(At(25, 4), c.top) << c.label;
    EXPECT_EQ(At(5, 23), kEarColour) << c.label;
    // The face's own colours are put back after the turned drawing.
    const TKU& face = *u.bones[0]->parts[1];
    EXPECT_EQ(face.BrushColor, kFaceColour) << c.label;
  }
}

// The built-in standard bodies: a side body shows its face in skin colour,
// the bodies turned away only the back of the head (an ear at most).
TEST_F(FigurePainting, StandardSideBodiesShowTheirFaces) {
  constexpr int kSkin = 255 + 222 * 256 + 196 * 65536;  // the standard face
  for (int angle : {-30, -60, -90, 30, 60, 90, -120, 150, 180}) {
    TP page;
    page.InsertText("L\r\n" + StandardBodyForAngle(angle) + "LEnd\r\n", 0, 0, true);
    TG& g = *page.Layer(0)->Group(0);
    TU& body = *g.Unit(g.FindShape(2222));
    TBitmap paper(800, 600);
    paper.Canvas->Brush->Style = platform::bsSolid;
    paper.Canvas->Brush->Color = kWhite;
    paper.Canvas->FillRect({0, 0, 800, 600});
    body.Draw(paper, nullptr);
    int skin = 0;  // in the rows of the head, above the neck
    const int top = static_cast<int>(body.Top);
    for (int y = top; y < top + 40; ++y)
      for (int x = 0; x < 800; ++x) skin += static_cast<int>(paper.Canvas->Pixels(x, y)) == kSkin;
    if (std::abs(angle) <= 90)
      EXPECT_GT(skin, 400) << angle;
    else
      EXPECT_LT(skin, 100) << angle;
  }
}

TEST_F(FigurePainting, HeadBoneTakesTheTearsLevel) {
  Figure u;
  u.ReadBones(HeadBone(true) + Bone(9, 0, Part("0,0;1,1;")));
  u.KG_Smile_Tears = 2;
  u.Draw(bmp, nullptr);
  EXPECT_EQ(u.bones[0]->tears_level, 2);
  EXPECT_EQ(u.bones[1]->tears_level, 0);
}

TEST_F(FigurePainting, PartsFollowTheirStartJointUnlessPartsAreHeld) {
  for (bool hold : {false, true}) {
    Clear();
    Figure u;
    u.ReadBones(Bone(9, 0, ColouredPart("20,60;40,60;40,80;20,80;", kBodyColour)));
    u.Po[9].x += 30;  // the start joint moved since the bone was anchored
    u.hold_parts = hold;
    u.Draw(bmp, nullptr);
    EXPECT_EQ(At(25, 70), hold ? kBodyColour : kWhite) << hold;
    EXPECT_EQ(At(65, 70), hold ? kWhite : kBodyColour) << hold;
  }
}

TEST_F(FigurePainting, SingleBonesPaintAlone) {
  Figure u;
  u.Left = 10;
  u.ReadBones(Bone(9, 0, ColouredPart("0,60;20,60;20,80;0,80;", kBodyColour)) +
              Bone(19, 20, ColouredPart("40,0;60,0;60,20;40,20;", kFaceColour)));
  u.DrawBone(bmp, 7);  // no bone ends there
  EXPECT_EQ(At(20, 70), kWhite);
  u.DrawBone(bmp, 20);
  EXPECT_EQ(At(60, 10), kFaceColour);
  EXPECT_EQ(At(20, 70), kWhite);
}

// A layer's paint-order list interleaves one figure's bones with another
// group: the neck bone under the square, the head bone over it.
TEST_F(FigurePainting, PaintOrderInterleavesBonesWithOtherGroups) {
  const AnsiString bones = Bone(0, 19, ColouredPart("10,10;50,10;50,50;10,50;", kBodyColour)) +
                           Bone(19, 20, ColouredPart("60,10;100,10;100,50;60,50;", kFaceColour));
  TP page;
  page.RawText = "L\r\nPaintOrder=1,19;2,0;1,20;\r\nG\r\nU=1\r\nShape=2222\r\nPo=" +
                 AnsiString(figure_fixtures::kJoints) + "\r\nKG=" + EscapeBreaks56(bones) +
                 "\r\nUEnd\r\nOrder=1\r\nGEnd\r\nG\r\nU=1\r\nShape=0\r\n"
                 "Po=30,30;80,30;80,45;30,45;\r\nPenColor=65280\r\nBrushColor=65280\r\nUEnd\r\n"
                 "Order=2\r\nGEnd\r\nLEnd\r\n";
  page.ParseRawText();
  ASSERT_EQ(page.Layer(0)->PaintOrder.size(), 3u);
  page.Paint(bmp, nullptr, false);
  EXPECT_EQ(At(40, 40), 0x00FF00) << "the square over the neck bone";
  EXPECT_EQ(At(70, 40), kFaceColour) << "the head bone over the square";
  EXPECT_EQ(At(20, 20), kBodyColour);
}

// A page whose layer 0 holds three groups; group 2 is a green square.
struct HeldPage : HeldGroupSource {
  TP page;
  HeldPage() {
    page.RawText =
        "L\r\nG\r\nGEnd\r\nG\r\nGEnd\r\nG\r\nU=1\r\nShape=0\r\nPo=30,60;50,60;50,80;30,80;\r\n"
        "PenColor=65280\r\nBrushColor=65280\r\nUEnd\r\nGEnd\r\nLEnd\r\n";
    page.ParseRawText();
  }
  void PaintHeldGroup(int layer, int group, platform::TBitmap& bitmap) override {
    TL* held_layer = page.Layer(layer);
    TG* held = held_layer != nullptr ? held_layer->Group(group) : nullptr;
    if (held != nullptr) held->Paint(bitmap, nullptr);
  }
};

TEST_F(FigurePainting, HeldGroupIsPaintedBehindOrInFrontOfTheParts) {
  HeldPage held;
  SetHeldGroupSource(&held);
  struct Case {
    int layer, group;
    bool behind;
    int colour;  // where the part and the group overlap
  };
  for (const Case& c : {Case{0, 2, true, kBodyColour}, Case{0, 2, false, 0x00FF00},
                        Case{0, 7, false, kBodyColour}, Case{3, 2, false, kBodyColour},
                        Case{-1, 2, false, kBodyColour}}) {
    Clear();
    Figure u;
    u.ReadBones(Bone(9, 0, ColouredPart("20,60;40,60;40,80;20,80;", kBodyColour)));
    u.bones[0]->held_layer = c.layer;
    u.bones[0]->held_group = c.group;
    u.bones[0]->held_behind = c.behind;
    u.Draw(bmp, nullptr);
    EXPECT_EQ(At(35, 70), c.colour) << c.layer << "/" << c.group << " behind " << c.behind;
  }
  SetHeldGroupSource(nullptr);
}

TEST_F(FigurePainting, BonesWithJointsOutsideTheListPaintWhereTheirPartsLie) {
  Figure u;
  u.ReadBones(Bone(30, -4, ColouredPart("20,60;40,60;40,80;20,80;", kBodyColour)) +
              Bone(99, 20, ColouredPart("50,0;60,0;60,10;50,10;", kFaceColour)));
  u.Draw(bmp, nullptr);
  EXPECT_EQ(At(30, 70), kBodyColour);
  EXPECT_EQ(At(55, 5), kFaceColour);
  // The overlays name such bones too and draw nothing beside them.
  u.select = 2;
  u.joint_mode = true;
  u.selected_joint = -4;
  u.DrawSelection(bmp, true);
  u.selected_joint = 20;
  u.part_editing = true;
  u.bones[1]->current_part = 0;
  u.DrawSelection(bmp, true);
}

TEST_F(FigurePainting, OrientationTickLiesOnTheSideOfTheOrientFlag) {
  // The left hand bone (3 -> 4) pointing straight down from (60, 40).
  for (bool orient : {false, true}) {
    Clear();
    Figure u;
    u.Po[3] = {60, 40};
    u.Po[4] = {60, 80};
    u.ReadBones(Bone(3, 4, Part("0,0;1,1;"), orient ? "orient=1\r\n" : ""));
    u.selected_joint = 4;
    u.DrawBoneOverlay(*bmp.Canvas, 0, 0);
    // Down is (0, 1); beside is the middle plus 15 * (-1, 0) without the flag.
    EXPECT_EQ(At(orient ? 70 : 50, 60), 0x00FF00) << orient;
    EXPECT_EQ(At(orient ? 50 : 70, 60), kWhite) << orient;
  }
}

TEST_F(FigurePainting, BoneOverlayOutlinesThePartsOrDropsTheCurrentPart) {
  Figure u;
  u.ReadBones(Bone(9, 0, Part("20,60;40,60;40,80;20,80;") + Part("50,60;60,60;60,70;50,70;")));
  TKG& bone = *u.bones[0];
  bone.current_part = 1;
  u.selected_joint = 0;
  u.DrawBoneOverlay(*bmp.Canvas, 0, 0);
  EXPECT_EQ(bone.current_part, -1) << "without bone editing";
  EXPECT_EQ(At(30, 60), kWhite);
  u.joint_mode = true;
  u.DrawBoneOverlay(*bmp.Canvas, 0, 0);
  EXPECT_EQ(At(30, 60), clRed);  // every part's outline
  EXPECT_EQ(At(55, 60), clRed);
  bone.current_part = 1;
  u.part_editing = true;
  Clear();
  u.DrawBoneOverlay(*bmp.Canvas, 0, 0);
  EXPECT_EQ(bone.parts[1]->HandleColor, clBlue);
  EXPECT_EQ(At(30, 60), kWhite) << "only the current part's marks";
}

TEST_F(FigurePainting, StickFigurePaintsItsGraphAndLimbOutlines) {
  TU u;
  u.Shape = 2777;
  u.light_x = 4;
  u.SetPoText("50,30;60,35;60,45;50,50;40,45;40,35;50,20;50,10;70,35;80,35;90,35;70,45;80,45;90,"
              "45;50,60;50,70;50,80;30,35;20,35;10,35;");
  u.PenColor = clBlue;  // the dispatcher's pen
  u.Draw(bmp, nullptr);
  EXPECT_EQ(At(80, 35), clBlue);  // the limb line in the canvas pen
  EXPECT_EQ(At(80, 31), 0);       // the black limb outline 4 pixels off
  TU short_one;
  short_one.Shape = 2777;
  short_one.SetPoText("0,0;10,10;20,20;");
  Clear();
  short_one.Draw(bmp, nullptr);
  EXPECT_EQ(At(10, 10), kWhite) << "fewer than 20 joints is not a stick figure";
}

TEST(FigureLimbShapes, OneGroupPerSegment) {
  auto count = [](const AnsiString& text, const AnsiString& what) {
    int n = 0;
    for (size_t at = text.find(what); at != AnsiString::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  Figure u;
  u.light_x = 17;
  const AnsiString limbs = u.LimbShapesText();
  EXPECT_EQ(count(limbs, "G\r\nU=1\r\nshape=201\r\npo="), 20);
  EXPECT_EQ(count(limbs, "BrushColor=4966143\r\nUEnd\r\nGEnd\r\n"), 20);
  EXPECT_EQ(count(limbs, ";"), 20 * 18);
  // The first segment runs from joint 0 to joint 1 in page pixels.
  u.Left = 100.7;
  const AnsiString moved = u.LimbShapesText();
  EXPECT_EQ(moved.find("\r\npo="), moved.find("\r\npo=126,48;103,48;"));
  TU stick;
  stick.Shape = 2777;
  stick.light_x = 20;
  stick.Po.assign(20, TPointD{});
  for (int i = 0; i < 20; ++i) stick.Po[static_cast<size_t>(i)] = {i * 10.0, i * 3.0};
  const AnsiString sticks = stick.StickLimbShapesText();
  EXPECT_EQ(count(sticks, "shape=201"), 15);
  EXPECT_EQ(count(sticks, ";"), 6 + 14 * 16);
  EXPECT_EQ(sticks.find("\r\npo="), sticks.find("\r\npo=0,0;10,3;20,6;30,9;40,12;50,15;\r\n"));
  TU few;
  few.Shape = 2222;
  few.SetPoText("0,0;1,1;");
  EXPECT_EQ(few.LimbShapesText(), "");
}

// --- The standard figure of a whole document ------------------------------------------------

class StandardFigure : public ::testing::Test {
 protected:
  void SetUp() override { dir.Setup(doc); }
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  fakes::ScopedSwitchesReset reset;
  docfile_fixtures::TempProgramFolder dir;
  TDocument doc;

  AnsiString Open() {
    const AnsiString path = dir.Path("figure.hl");
    docfile_fixtures::WriteAll(path, figure_fixtures::DocumentFixture("standard_figure.hl"));
    doc.DocFileName = path;
    EXPECT_TRUE(doc.OpenDocumentFile(false));
    return path;
  }
};

TEST_F(StandardFigure, SavedBackIdenticallyAndAfterAChangeKeepsEveryBone) {
  const std::string fixture = figure_fixtures::DocumentFixture("standard_figure.hl");
  ASSERT_FALSE(fixture.empty());
  Open();
  TP& page = *doc.Page(0);
  page.ParseRawText();
  TBitmap paper(320, 320);
  page.Paint(paper, nullptr, false);  // painting changes nothing that is saved
  const AnsiString saved = dir.Path("saved.hl");
  ASSERT_TRUE(doc.SaveDocument(saved, true));
  EXPECT_EQ(docfile_fixtures::ReadAll(saved), fixture);

  TU& figure = *page.Layer(0)->Group(0)->Unit(0);
  ASSERT_EQ(figure.bones.size(), 16u);
  EXPECT_EQ(page.Layer(0)->Group(0)->ElementCount(), 1 + 25) << "the figure and its parts";
  figure.bones[2]->parts[0]->BrushColor = 1;
  ASSERT_TRUE(doc.SaveDocument(saved, true));
  TDocument again;
  dir.Setup(again);
  again.DocFileName = saved;
  ASSERT_TRUE(again.OpenDocumentFile(false));
  again.Page(0)->ParseRawText();
  const TU& back = *again.Page(0)->Layer(0)->Group(0)->Unit(0);
  ASSERT_EQ(back.bones.size(), 16u);
  for (size_t i = 0; i < 16; ++i) {
    EXPECT_EQ(back.bones[i]->p_idx2, figure.bones[i]->p_idx2);
    EXPECT_EQ(back.bones[i]->parts.size(), figure.bones[i]->parts.size());
  }
  EXPECT_EQ(back.bones[2]->parts[0]->BrushColor, 1);
}

TEST_F(StandardFigure, PaintsAsTheGoldenPicture) {
  Open();
  TP& page = *doc.Page(0);
  page.ParseRawText();
  TBitmap paper(180, 300);
  paper.Canvas->Brush->Color = kWhite;
  paper.Canvas->FillRect({0, 0, 180, 300});
  page.Paint(paper, nullptr, false);
  EXPECT_TRUE(testing_pictures::MatchesGoldenPicture(paper.Image(), "standard_figure.png"));

  // Measured from the document's own numbers, beside the golden picture:
  // the figure's box is (100, 40) ... (158, 285); its joints lie at the box
  // origin plus their stored points.
  auto joint = [](int x, int y) { return TPoint{100 + x, 40 + y}; };
  auto any_near = [&](TPoint at, int reach, auto&& wanted) {
    for (int y = at.y - reach; y <= at.y + reach; ++y)
      for (int x = at.x - reach; x <= at.x + reach; ++x)
        if (x >= 0 && y >= 0 && x < 180 && y < 300 && wanted(static_cast<int>(paper.Canvas->Pixels(x, y))))
          return true;
    return false;
  };
  constexpr int kSkin = 10537200;  // the face's and hands' brush
  auto skin = [](int c) { return c == kSkin; };
  auto dark = [](int c) { return (c & 0xFF) < 80 && ((c >> 8) & 0xFF) < 80 && ((c >> 16) & 0xFF) < 80; };
  EXPECT_TRUE(any_near(joint(26, 12), 6, skin)) << "the face between the head joints";
  EXPECT_TRUE(any_near(joint(2, 136), 6, skin)) << "the left hand";
  EXPECT_TRUE(any_near(joint(53, 141), 6, skin)) << "the right hand";
  EXPECT_TRUE(any_near(joint(17, 242), 6, dark)) << "the left foot";
  EXPECT_TRUE(any_near(joint(42, 245), 6, dark)) << "the right foot";
  EXPECT_FALSE(any_near(joint(26, 70), 3, [](int c) { return c == kWhite; })) << "the body is covered";
  // Nothing is painted far from the figure's box.
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 180; ++x)
      if (x < 90 || x > 168 || y < 28) { ASSERT_EQ(static_cast<int>(paper.Canvas->Pixels(x, y)), kWhite) << x << "," << y; }
}

}  // namespace
}  // namespace hlxk
