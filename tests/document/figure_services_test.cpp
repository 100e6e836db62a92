// The figure services that pages and layers hand to the selected figure,
// tried through the layer on the standard figure: face parts fitted by face
// type, a part (hair) placed against the face it was drawn with, and the
// joint under the pointer.
#include <gtest/gtest.h>

#include "shapes/figure/body_part.h"
#include "shapes/figure/figure_services.h"
#include "standard_figure_fixture.h"

namespace hlxk {
namespace {

using figure_fixtures::Part;

// A 40 x 20 part list, its left half lower than its right.
const AnsiString kPart = Part("0,0;40,0;40,20;0,8;");

class FigureServicesSeam : public figure_fixtures::StandardFigureTest {
 protected:
  void SetUp() override {
    StandardFigureTest::SetUp();
    f->select = 1;  // the figure is selected
  }
  TKG& Head() { return Bone(kHeadJoint); }
  TRectD Box(const char* name) { return Head().PlacedBoundsByName(name); }
  static double Width(const TRectD& b) { return b.right - b.left; }
  static double Height(const TRectD& b) { return b.bottom - b.top; }
};

TEST_F(FigureServicesSeam, AFacePartIsFittedByItsFaceType) {
  const TRectD eye = Box("Eye_R");
  // A plain fit (face type -1) keeps the old part's height and centre.
  TFacePartRequest plain;
  plain.size_class = -1;
  plain.text = kPart;
  plain.part_name = "Eye_R";
  plain.option = -1;
  layer.SetFigureFacePart(plain);
  EXPECT_EQ(Head().CountPartsNamed("Eye_R"), 1);
  EXPECT_NEAR(Height(Box("Eye_R")), Height(eye), 1e-9);
  EXPECT_NEAR(RectCentre(Box("Eye_R")).x, RectCentre(eye).x, 1e-9);
  EXPECT_NEAR(RectCentre(Box("Eye_R")).y, RectCentre(eye).y, 1e-9);
  EXPECT_TRUE(f->part_editing) << "the fitted part is ready for editing";

  // In profile (face type 3) the far eye is left out; the mirror flag
  // makes the near one the mirror image of the list.
  TFacePartRequest profile = plain;
  profile.size_class = 3;
  profile.part_name = "Eye_L";
  layer.SetFigureFacePart(profile);
  EXPECT_EQ(Head().CountPartsNamed("Eye_L"), 0);
  TFacePartRequest front = plain;
  front.size_class = 0;
  front.mirror = true;
  layer.SetFigureFacePart(front);
  const TKU& mirrored = *Head().parts[static_cast<size_t>(Head().current_part)];
  EXPECT_LT(mirrored.Po[2].x, mirrored.Po[3].x) << "the low corner is now on the left";

  // Without a selected figure nothing happens.
  f->select = 0;
  layer.Group(0)->G_select = 0;
  const AnsiString before = Head().BlockText();
  layer.SetFigureFacePart(plain);
  EXPECT_EQ(Head().BlockText(), before);
}

TEST_F(FigureServicesSeam, HairKeepsItsPlaceAgainstTheFaceItWasDrawnWith) {
  const TRectD face = Box("Face");
  const double r = Width(face) / 100;
  // Drawn over a 100-wide face, as wide as it and reaching 70 above its
  // middle: on this face as wide as the face, reaching 70 r above its middle.
  for (const bool mirror : {false, true}) {
    layer.PlaceFigurePart(kHeadJoint, mirror, false, TRect{0, -20, 100, 30}, TRect{0, 0, 100, 100},
                          kPart, "Hair");
    const TRectD hair = Box("Hair");
    EXPECT_EQ(Head().CountPartsNamed("Hair"), 1);
    EXPECT_NEAR(Width(hair), Width(face), 1e-9);
    EXPECT_NEAR(RectCentre(hair).x, RectCentre(face).x, 1e-9);
    EXPECT_NEAR(hair.top, RectCentre(face).y - 70 * r, 1e-9);
    const TKU& part = *Head().parts[static_cast<size_t>(Head().current_part)];
    EXPECT_EQ(part.Po[2].x < part.Po[3].x, mirror) << "mirrored in place";
  }
  // An empty list takes the hair off.
  layer.PlaceFigurePart(kHeadJoint, true, false, {}, {}, "", "Hair");
  EXPECT_EQ(Head().CountPartsNamed("Hair"), 0);
  EXPECT_EQ(Head().CountPartsNamed("Face"), 1);
}

TEST_F(FigureServicesSeam, TheJointUnderThePointer) {
  const int x = static_cast<int>(f->Left + f->Po[kHeadJoint].x);
  const int y = static_cast<int>(f->Top + f->Po[kHeadJoint].y);
  EXPECT_FALSE(layer.FigureJointAt(x, y)) << "only a figure in point editing answers";
  f->select = 2;
  f->joint_mode = true;  // also while its bones are edited
  EXPECT_TRUE(layer.FigureJointAt(x, y));
  EXPECT_TRUE(layer.FigureJointAt(x + 2, y - 2));
  EXPECT_FALSE(layer.FigureJointAt(x + 20, y + 2));
  EXPECT_TRUE(Figures().JointAt(*f, x, y));
  f->Shape = 0;
  EXPECT_FALSE(Figures().JointAt(*f, x, y)) << "other shapes have no joints";
}

}  // namespace
}  // namespace hlxk
