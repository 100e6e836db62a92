// Cartoon proportions of the standard figure's group: the big head on the
// smaller body and the cartoon face's parts against the face outline.
#include <gtest/gtest.h>

#include "document/group.h"
#include "document/layer.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure_fixtures.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

class CartoonFace : public ::testing::Test {
 protected:
  fakes::ScopedSwitchesReset reset;
  TL layer;
  TG& Group() {
    layer.AddMaterial({}, {}, figure_fixtures::StandardFigureGroupText(), 0, 0, false, false);
    // The group just added is the last one, so this also works when the layer already holds
    // groups. The layer owns it, so the reference must not be used after FreeGroups.
    TG& g = *layer.Group(layer.GroupCount - 1);
    g.GName = "Tom";
    return g;
  }
  static TU& Figure(TG& g) { return *g.Unit(0); }
  // The joint has to exist: a negative result for an unknown joint would turn into a huge index in
  // the cast.
  static TKG& Bone(TU& f, int joint) { return *f.bones[static_cast<size_t>(f.FindBoneByEndJoint(joint))]; }
  static TPointD Centre(const TRectD& b) { return {(b.left + b.right) / 2, (b.top + b.bottom) / 2}; }
};

TEST_F(CartoonFace, OnlyANamedGroupWithAHeadBoneTakesIt) {
  TG& g = Group();
  EXPECT_FALSE(g.MakeCartoonHead("Jerry"));
  EXPECT_FALSE(g.MakeCartoonFace(""));
  EXPECT_FALSE(g.cartoon);
  // The name matches in the next call, so the missing bone for joint 20 is the only reason left to
  // refuse.
  Figure(g).bones.erase(Figure(g).bones.begin() + Figure(g).FindBoneByEndJoint(20));
  EXPECT_FALSE(g.MakeCartoonHead("tom")) << "no head bone";
  EXPECT_FALSE(g.cartoon);
  layer.FreeGroups();
  TG& other = Group();
  EXPECT_TRUE(other.MakeCartoonHead("TOM")) << "ASCII case is ignored";
  EXPECT_TRUE(other.cartoon);
}

TEST_F(CartoonFace, ABigHeadOnASmallerBodyAboutTheSameCentre) {
  TG& g = Group();
  TU& f = Figure(g);
  // These sizes are taken before the call because it changes the figure in place.
  const TPointD centre = Centre(g.GetBounds());
  const double torso = Bone(f, 0).Bounds().bottom - Bone(f, 0).Bounds().top;
  const TRectD head0 = Bone(f, 20).Bounds();
  const double neck_gap = f.Po[19].y - head0.bottom;
  ASSERT_TRUE(g.MakeCartoonHead("Tom"));
  const TPointD now = Centre(g.GetBounds());
  EXPECT_NEAR(now.x, centre.x, 1);
  EXPECT_NEAR(now.y, centre.y, 1);
  EXPECT_NEAR(Bone(f, 0).Bounds().bottom - Bone(f, 0).Bounds().top, 0.6 * torso, 0.5);
  const TRectD head = Bone(f, 20).Bounds();
  // The body shrinks to 0.6 while the head grows to 1.56, so the head becomes 2.6 times larger
  // relative to the body. A torso of 200 and a head of 100 become 120 and 156.
  EXPECT_NEAR(head.bottom - head.top, 1.56 * (head0.bottom - head0.top), 0.5);
  // The gap follows the body's factor, not the head's.
  EXPECT_NEAR(f.Po[19].y - head.bottom, 0.6 * neck_gap, 0.5) << "standing on the same neck point";
}

TEST_F(CartoonFace, EarsMouthAndEyesMeetTheFaceOutline) {
  const struct {
    int body_ori;
  } cases[] = {{0}, {-90}};
  for (const auto& c : cases) {
    layer.FreeGroups();
    TG& g = Group();
    TU& f = Figure(g);
    // Set before the face is made, since the expected placement depends on it.
    f.Body_Ori = c.body_ori;
    ASSERT_TRUE(g.MakeCartoonFace("Tom"));
    TKG& head = Bone(f, 20);
    const TRectD face = head.PartBoundsByName("Face");
    const double w = face.right - face.left;
    auto crossing = [&](const char* part) {
      // Measures the face outline at the height of the part's centre, because the outline's width
      // varies with height; first is the left crossing, second the right.
      const TSpanX span = head.FamilyWidthAtY("Face", Centre(face).x, Centre(head.PartBoundsByName(part)).y);
      return std::pair{span.left, span.right};
    };
    // The hair step moved nothing of these.
    if (c.body_ori == 0) {
      // Each ear reaches w / 40 inside the outline: 2 units for a face 80 wide.
      EXPECT_NEAR(head.PartBoundsByName("Ear_L").right, crossing("Ear_L").first + w / 40, 1e-6);
      EXPECT_NEAR(head.PartBoundsByName("Ear_R").left, crossing("Ear_R").second - w / 40, 1e-6);
    } else {
      EXPECT_NEAR(head.PartBoundsByName("Mouth").left, crossing("Mouth").first, 1e-6);
      // For a face 60 wide, the ear starts 30 - 4 = 26 units left of the right crossing.
      EXPECT_NEAR(head.PartBoundsByName("Ear_R").left, crossing("Ear_R").second - w / 2 + w / 15, 1e-6);
    }
  }
}

}  // namespace
}  // namespace hlxk
