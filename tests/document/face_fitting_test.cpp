// Face parts fitted onto the standard figure's head by face type, mirror
// and arch, and placed into their slots by the figure's facing.
#include <gtest/gtest.h>

#include <cmath>

#include "document/group.h"
#include "document/layer.h"
#include "foundation/text_helpers.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure_fixtures.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using figure_fixtures::Part;

// A 20 x 10 part list, wider on the right than on the left of its middle.
const AnsiString kLopsided = Part("0,0;20,0;20,10;14,10;0,4;");

class FaceFitting : public ::testing::Test {
 protected:
  fakes::ScopedSwitchesReset reset;
  TL layer;
  TU* f = nullptr;
  void SetUp() override { Fresh(); }
  void Fresh() {
    layer.FreeGroups();
    layer.AddMaterial({}, {}, figure_fixtures::StandardFigureGroupText(), 0, 0, false, false);
    f = layer.Group(0)->Unit(0);
  }
  TKG& Head() { return *f->bones[static_cast<size_t>(f->FindBoneByEndJoint(20))]; }
  TRectD Box(const char* name) { return Head().PlacedBoundsByName(name); }
  static double Width(const TRectD& b) { return b.right - b.left; }
  static double Height(const TRectD& b) { return b.bottom - b.top; }
  static double MidX(const TRectD& b) { return (b.left + b.right) / 2; }
};

TEST_F(FaceFitting, AProfileLeavesOutTheFarSideAndCutsTheNoseIntoTheFace) {
  f->PlaceFacePartForType(20, 3, false, kLopsided, "Eye_L", 0);
  EXPECT_FALSE(Head().HasFaceFamily("Eye_L")) << "removed, nothing added";
  f->PlaceFacePartForType(20, 1, false, kLopsided, "Ear_L", 0);
  EXPECT_FALSE(Head().HasFaceFamily("Ear_L"));

  const TRectD face = Box("Face");
  auto face_part = [&]() -> const TKU& {
    for (const auto& part : Head().parts)
      if (part->UName == "Face") return *part;
    return *Head().parts.front();
  };
  const size_t points = face_part().Po.size();
  f->PlaceFacePartForType(20, 3, false, kLopsided, "Nose", 0);
  EXPECT_FALSE(Head().HasFaceFamily("Nose"));
  const TKU& outline = face_part();
  ASSERT_EQ(outline.UName, "Face");
  EXPECT_NE(outline.Po.size(), points) << "the notch changes the outline";
  ASSERT_GE(outline.Po.size(), 2u);
  EXPECT_NEAR(outline.Po[0].x - outline.Po[1].x, Width(face) / 10, 1e-9) << "a step of W/10";
}

TEST_F(FaceFitting, EarsAreNarrowedByTheFaceType) {
  // Every type fits the ear to the same height; then narrows it.
  f->PlaceFacePartForType(20, 3, false, kLopsided, "Ear_R", 0);
  const double full = Width(Box("Ear_R"));
  const struct {
    int type;
    double ratio;
  } cases[] = {{0, 0.33}, {1, 0.5}, {2, 0.8}};
  for (const auto& c : cases) {
    Fresh();
    f->PlaceFacePartForType(20, c.type, false, kLopsided, "Ear_R", 0);
    EXPECT_NEAR(Width(Box("Ear_R")) / full, c.ratio, 0.02) << "type " << c.type;
    EXPECT_TRUE(f->part_editing && f->joint_mode) << "type " << c.type;
  }
}

TEST_F(FaceFitting, TurnedNoseMirroredEyeAndArchedMouth) {
  // Type 1: the nose's left half stays, its right half is drawn in to 0.8.
  f->PlaceFacePartForType(20, 0, false, kLopsided, "Nose", 0);
  const TRectD front = Box("Nose");
  Fresh();
  f->PlaceFacePartForType(20, 1, false, kLopsided, "Nose", 0);
  const TRectD turned = Box("Nose");
  EXPECT_LT(Width(turned), Width(front));
  EXPECT_NEAR(Height(turned), Height(front), 1e-9);

  // The mirrored right eye is the plain one turned over about its centre.
  Fresh();
  f->PlaceFacePartForType(20, 0, false, kLopsided, "Eye_R", 0);
  const TRectD plain = Box("Eye_R");
  const AnsiString plain_points = Head().parts.back()->PoText();
  Fresh();
  f->PlaceFacePartForType(20, 0, true, kLopsided, "Eye_R", 0);
  EXPECT_NEAR(MidX(Box("Eye_R")), MidX(plain), 1e-9);
  EXPECT_NE(Head().parts.back()->PoText(), plain_points);

  // Arch mode 2 bends the mouth down by up to a thirtieth of the face
  // width (most at the face's centre); ears are never bent.
  Fresh();
  f->PlaceFacePartForType(20, 0, false, kLopsided, "Mouth", 0);
  const TRectD flat = Box("Mouth");
  Fresh();
  const double w = Width(Box("Face"));
  f->PlaceFacePartForType(20, 0, false, kLopsided, "Mouth", 2);
  // The box moves down with the features; the bend adds at most W/30.
  const double bend = Height(Box("Mouth")) - Height(flat);
  EXPECT_GT(bend, 0);
  EXPECT_LE(bend, w / 30 + 1e-9);
  Fresh();
  f->PlaceFacePartForType(20, 0, false, kLopsided, "Ear_R", 0);
  const TRectD ear = Box("Ear_R");
  Fresh();
  f->PlaceFacePartForType(20, 0, false, kLopsided, "Ear_R", 2);
  EXPECT_NEAR(Box("Ear_R").bottom - Box("Ear_R").top, Height(ear), 1e-9);
}

TEST_F(FaceFitting, ATurnedFaceIsNarrowedAndTheNeckTakesItsColours) {
  const AnsiString face = figure_fixtures::ColouredPart("0,0;60,0;60,80;0,80;", 0x336699, "Face");
  const double old_height = Height(Box("Face"));
  f->PlaceFacePartForType(20, 0, false, face, "Face", 0);
  const TRectD front = Box("Face");
  EXPECT_NEAR(Height(front), old_height, 1e-9) << "fitted by height";
  Fresh();
  f->PlaceFacePartForType(20, 2, false, face, "Face", 0);
  // The outline is turned aside: its lower right corner drawn in halfway.
  const TRectD turned = Box("Face");
  const TKU& outline = *Head().parts[0];
  double lower_right = -1e9;
  for (const TPointD& p : outline.Po)
    if (p.y + outline.Top > (turned.top + turned.bottom) / 2) lower_right = std::max(lower_right, p.x + outline.Left);
  EXPECT_NEAR(lower_right, turned.left + Width(front) / 2, 1e-6);
  EXPECT_EQ(Head().parts[0]->UName, "Face") << "the face in front";
  const TKG& neck = *f->bones[static_cast<size_t>(f->FindBoneByEndJoint(19))];
  EXPECT_EQ(neck.parts[0]->BrushColor, 0x336699);
  EXPECT_EQ(neck.parts[0]->PenColor, 0x336699);
}

TEST_F(FaceFitting, APastedGroupIsShrunkToTheBoneButNeverEnlarged) {
  const double bone_width = Width(Head().PlacedBounds(false));
  f->AddPartGroupFitted(20, Part("0,0;400,0;400,40;0,40;"));
  EXPECT_NEAR(Width(Box("UName_0")), bone_width, 1e-6);
  f->AddPartGroupFitted(20, Part("0,0;4,0;4,4;"));
  EXPECT_NEAR(Width(Box("UName_1")), 4, 1e-9);
}

// A part text drawn far from the head, with a shape of its own name inside
// it (a face's cheek, a cap's badge): the shape comes along with the part
// and keeps its name.
TEST_F(FaceFitting, AShapeOfItsOwnNameComesAlongWithThePartItWasDrawnIn) {
  const struct {
    const char* family;
    bool hair;
  } cases[] = {{"Face", false}, {"Mouth", false}, {"Hair", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.family);
    Fresh();
    const AnsiString text = Part("300,300;340,300;340,340;300,340;") + Part("316,316;324,316;324,324;316,324;", "Other");
    if (c.hair)
      f->ReplaceHairFitted(20, false, false, {}, {}, text, c.family);
    else
      f->PlaceFacePartForType(20, 0, false, text, c.family, 0);
    const TRectD part = Box(c.family);
    ASSERT_GT(Width(part), 0);
    const TKU* inner = nullptr;
    for (const auto& p : Head().parts)
      if (p->UName == "Other") inner = p.get();
    ASSERT_NE(inner, nullptr) << "the inner shape keeps its name";
    const TRectD own = inner->BoundsWithOffset();
    EXPECT_NEAR((own.left + own.right) / 2, MidX(part), 0.5) << "still in the middle of its part";
    EXPECT_NEAR((own.top + own.bottom) / 2, (part.top + part.bottom) / 2, 0.5);
    EXPECT_NEAR(Width(own), Width(part) / 5, 0.5) << "scaled with it";
  }
}

}  // namespace
}  // namespace hlxk
