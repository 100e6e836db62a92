// The selected skeleton figure: the layer's look-up (with and without the
// selection refresh) and the hand-off of each tool call to the figure
// services.
#include <gtest/gtest.h>

#include <vector>

#include "document/layer.h"
#include "document/layer_page_fixtures.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using layer_fixtures::SquareGroup;

// Records which figure got which call.
class RecordingFigures : public FigureServices {
 public:
  // Installs itself as the services in use and takes itself out again when destroyed, so that no
  // later call reaches a dead object; FigureServicesDefaults below counts on that.
  RecordingFigures() { SetFigureServices(this); }
  ~RecordingFigures() override { SetFigureServices(nullptr); }
  void ReplaceBoneParts(TU& f, int joint, std::string_view) override { calls.push_back({&f, joint}); }
  // A head turn names no joint, so -1 is recorded, which tells it apart from the 20 of
  // HeadBoneText.
  void TurnHead(TU& f, int, int, int) override { calls.push_back({&f, -1}); }
  AnsiString HeadBoneText(TU& f) override {
    calls.push_back({&f, 20});
    return "head";
  }
  // Leaves no record: it accepts one name, so its answer shows whether the layer got as far as
  // asking.
  bool SelectBonePartByName(TU&, int, std::string_view name) override { return name == "Eye_L"; }
  struct Call {
    TU* figure;
    int joint;
  };
  std::vector<Call> calls;
};

class LayerFigureOpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Group 0 a plain square, group 1 a square and a skeleton figure.
    layer.AddMaterial({}, {}, SquareGroup(0, 0, 10) + SquareGroup(50, 0, 10), 0, 0, false, false);
    TG& g = *layer.Group(1);
    // Appends to the group's square, which makes the new shape Unit(1); changing its kind to 2222
    // turns it into a figure that still has no bones.
    g.LoadText(SquareGroup(60, 0, 10), 0, 0, false, false);
    g.Unit(1)->Shape = 2222;
    figure = g.Unit(1);
  }
  TL layer;
  // Points into layer, which owns the shape, so it holds only while group 1 keeps it.
  TU* figure = nullptr;
  RecordingFigures figures;
};

TEST_F(LayerFigureOpsTest, WithoutAFigureEveryOperationAnswersEmpty) {
  layer.Group(0)->G_select = 1;  // the first selected group has no figure
  EXPECT_EQ(layer.FigureHeadText(), "");
  EXPECT_EQ(layer.SelectedFigureJoint(), -1);
  EXPECT_EQ(layer.SelectedFigureBodyOri(), 0);
  EXPECT_EQ(layer.GetBoneRect(4), TRect{});
  EXPECT_EQ(layer.HeadPartRect("Face"), TRectD{});
  EXPECT_FALSE(layer.ReplaceFigureBoneParts(4, "p", false, false));
  // The fake would accept this name, so the false is the layer's own answer.
  EXPECT_FALSE(layer.SelectHeadPartByName("Eye_L"));
  layer.TurnFigureHead(1, 2, 3);
  EXPECT_TRUE(figures.calls.empty());
}

TEST_F(LayerFigureOpsTest, FigureSelectedWholeEditsTheHead) {
  layer.Group(1)->G_select = 1;
  figure->select = 1;
  figure->selected_joint = 8;
  EXPECT_EQ(layer.SelectedFigureJoint(), 20);
  EXPECT_EQ(figure->selected_joint, 20);
  // In this state the stored joint counts: 8 stays 8, and only -1 falls back to 20.
  figure->select = 2;
  figure->selected_joint = 8;
  EXPECT_EQ(layer.SelectedFigureJoint(), 8);
  figure->selected_joint = -1;
  EXPECT_EQ(layer.SelectedFigureJoint(), 20) << "no edited joint answers the head";
}

TEST_F(LayerFigureOpsTest, RefreshingOperationsFindAGroupSelectedThroughAShape) {
  figure->select = 1;  // the group itself is not selected
  // Has to come before TurnFigureHead: that call refreshes the selection, after which the group
  // could be found here too.
  EXPECT_EQ(layer.FigureHeadText(), "");
  EXPECT_TRUE(figures.calls.empty()) << "no refresh: not found";
  layer.TurnFigureHead(1, 2, 3);
  ASSERT_EQ(figures.calls.size(), 1u);
  EXPECT_EQ(figures.calls[0].figure, figure);
}

TEST_F(LayerFigureOpsTest, HeadPartSelectionNeedsAHeadBone) {
  layer.Group(1)->G_select = 1;
  EXPECT_FALSE(layer.SelectHeadPartByName("Eye_L"));
  auto head = std::make_unique<TKG>();
  head->p_idx2 = 20;
  figure->bones.push_back(std::move(head));
  // The bone with p_idx2 20 is what was lacking; success also leaves the figure in joint editing
  // with joint 20 current.
  EXPECT_TRUE(layer.SelectHeadPartByName("Eye_L"));
  EXPECT_EQ(figure->selected_joint, 20);
  EXPECT_EQ(figure->select, 2);
  EXPECT_TRUE(figure->joint_selected && figure->joint_mode);
  EXPECT_FALSE(layer.SelectHeadPartByName("Nose"));
}

TEST(FigureServicesDefaults, BoneTextsComeFromTheBones) {
  TU u;
  u.Shape = 2222;
  auto bone = std::make_unique<TKG>();
  bone->p_idx1 = 3;
  bone->p_idx2 = 4;
  u.bones.push_back(std::move(bone));
  FigureServices& f = Figures();
  // The bone is found by its p_idx2: 4 matches, 8 does not. The line is the text of BoneText with
  // 1= before it, its line breaks written as \x05\x06 and one real break at the end.
  EXPECT_EQ(f.BoneLine(u, 4), "1=G\x05\x06p_idx1=3\x05\x06p_idx2=4\x05\x06GEnd\x05\x06\r\n");
  EXPECT_EQ(f.BoneLine(u, 8), "");
  EXPECT_EQ(f.BoneText(u, 4), "G\r\np_idx1=3\r\np_idx2=4\r\nGEnd\r\n");
  EXPECT_EQ(f.BoneSuitMaterial(u, 4), "") << "a bone without parts gives no material";
  EXPECT_EQ(f.BoneRect(u, 4), TRect{});
  // Turning the current hand keeps the hand's own angle.
  u.selected_joint = 8;
  f.RotateCurrentBone(u, 15);
  EXPECT_DOUBLE_EQ(u.Hand_R_Ang, 15);
  EXPECT_DOUBLE_EQ(u.Hand_L_Ang, 0);
}

}  // namespace
}  // namespace hlxk
