// A posed figure's bones put in another order give the bones their text,
// written in that order and read back, would give: the same parts, points
// and anchors for every order a track brings, a part list or a list with
// unknown joints.
#include <gtest/gtest.h>

#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "shapes/figure/joint_list.h"
#include "standard_figure_fixture.h"

namespace hlxk::figure_fixtures {
namespace {

// The pose lines of the built-in tracks (the text after "track="), the
// bone order field kept apart.
struct TPose {
  AnsiString line, order;
};
std::vector<TPose> BuiltInPoses(size_t most) {
  std::vector<TPose> poses;
  for (const AnsiString& line : BuiltInMaterialList(BuiltInMaterials::Tracks)) {
    if (!EqualsNoCase(MaterialLineKey(line), "track") || poses.size() == most) continue;
    TPose p;
    const AnsiString value = SplitAfter("=", line);
    for (const AnsiString& field : TStringList(ReplaceChar(value, '\t', '\n'))) {
      if (EqualsNoCase(SplitBefore("=", field), "pidx_sno")) p.order = SplitAfter("=", field);
      else p.line += (p.line.empty() ? "" : "\t") + field;
    }
    poses.push_back(p);
  }
  return poses;
}

// A bone text without the parts' Width and Height lines: sizes measured
// from the points when a part is read, not read back (a text given back as
// it was read may still carry the sizes from before a pose).
AnsiString WithoutSizes(const AnsiString& text) {
  AnsiString out;
  for (const AnsiString& line : TStringList(text)) {
    const AnsiString key = SplitBefore("=", line);
    if (!EqualsNoCase(key, "Width") && !EqualsNoCase(key, "Height")) out += line + "\r\n";
  }
  return out;
}

class BoneOrderTest : public StandardFigureTest {
 protected:
  void SetUp() override {
    StandardFigureTest::SetUp();
    other.AddMaterial({}, {}, StandardFigureGroupText(), 0, 0, false, false);
    g = other.Group(0)->Unit(0);
  }
  void Pose(TU& figure, const AnsiString& line) {
    double sx = 1, sy = 1;
    figure.ApplyPoseLine(line, {}, sx, sy, 1, 1, false);
  }
  // The order as a text written and read back.
  static void ReorderByText(TU& figure, std::string_view order) {
    AnsiString text;
    for (int joint : ParseJointList(order)) {
      const int i = figure.FindBoneByEndJoint(joint);
      if (i >= 0) text += figure.bones[static_cast<size_t>(i)]->BlockText();
    }
    figure.ReadBones(text);
  }
  TL other;
  TU* g = nullptr;
};

TEST_F(BoneOrderTest, DirectOrderGivesTheTextRoundTripsBones) {
  const std::vector<TPose> poses = BuiltInPoses(40);
  ASSERT_GT(poses.size(), 10u);
  std::vector<AnsiString> orders;
  for (const TPose& p : poses)
    if (!p.order.empty()) orders.push_back(p.order);
  ASSERT_FALSE(orders.empty()) << "the built-in tracks carry bone orders";
  orders.push_back("20,19,0,10");           // some bones only
  orders.push_back("99,18,-1,4,abc,8");     // unknown joints among them
  for (size_t k = 0; k < orders.size(); ++k) {
    SCOPED_TRACE(orders[k]);
    const TPose& pose = poses[k % poses.size()];
    layer.Group(0)->ReplaceFromText(StandardFigureGroupText());
    other.Group(0)->ReplaceFromText(StandardFigureGroupText());
    f = layer.Group(0)->Unit(0);
    g = other.Group(0)->Unit(0);
    Pose(*f, pose.line);
    Pose(*g, pose.line);
    f->ReorderBones(orders[k]);
    ReorderByText(*g, orders[k]);
    ASSERT_EQ(f->bones.size(), g->bones.size());
    EXPECT_EQ(f->BoneOrderText({}), g->BoneOrderText({}));
    EXPECT_EQ(WithoutSizes(f->WriteBones({}, false)), WithoutSizes(g->WriteBones({}, false)));
    for (size_t b = 0; b < f->bones.size(); ++b) {
      EXPECT_EQ(f->bones[b]->anchor_x, g->bones[b]->anchor_x);
      EXPECT_EQ(f->bones[b]->anchor_y, g->bones[b]->anchor_y);
    }
  }
}

TEST_F(BoneOrderTest, ABoneListedTwiceIsNotDoubled) {
  f->ReorderBones("20,20,19,20");
  ASSERT_EQ(f->bones.size(), 2u);
  EXPECT_EQ(f->bones[0]->p_idx2, 20);
  EXPECT_EQ(f->bones[1]->p_idx2, 19);
}

}  // namespace
}  // namespace hlxk::figure_fixtures
