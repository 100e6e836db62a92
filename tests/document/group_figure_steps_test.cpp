// The figure-specific steps of group transforms: a skeleton figure hands
// each transform of its group on to the figure services.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/group.h"
#include "document/layer.h"
#include "document/layer_page_fixtures.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using layer_fixtures::SquareGroup;

// The constructor installs the object as the program's figure services and the destructor sets
// them back to null, so two recorders must not be alive at once. Each override appends one line of
// text to calls, and the tests compare those lines.
class RecordingFigures : public FigureServices {
 public:
  RecordingFigures() { SetFigureServices(this); }
  ~RecordingFigures() override { SetFigureServices(nullptr); }
  void MoveCurrentFigureParts(TU&, double dx, double dy) override {
    calls.push_back("move " + Num(dx) + "," + Num(dy));
  }
  // The vertical distance is left out of the record, so a test using this line sees only the joint
  // and the horizontal distance: (14, 7, 0) becomes "bone 14 7".
  void MoveFigureParts(TU&, int joint, double dx, double) override {
    calls.push_back("bone " + Num(joint) + " " + Num(dx));
  }
  void ScaleBonePartsAt(TU&, int joint, double k) override {
    calls.push_back("scale bone " + Num(joint) + " " + Num(k));
  }
  void ScaleAllBoneParts(TU&, double k) override { calls.push_back("scale parts " + Num(k)); }
  void RotateCurrentBone(TU&, double a) override { calls.push_back("turn bone " + Num(a)); }
  bool ScaleFigure(TU&, double k) override {
    calls.push_back("scale figure " + Num(k));
    return false;
  }
  bool ReplaceCurrentBonePart(TU&, std::string_view, double) override {
    calls.push_back("replace part");
    return true;
  }
  bool FlipFigurePartsVertical(TU&, double, double) override {
    calls.push_back("flip parts");
    return true;
  }
  // The cast cuts fractions off, so 2.9 would read "2"; the expected texts work because the cases
  // pass whole numbers.
  static std::string Num(double v) { return std::to_string(static_cast<int>(v)); }
  std::vector<std::string> calls;
};

// A group whose only shape is a skeleton figure (its joints a square).
void MakeFigureGroup(TG& g, const char* name) {
  // The text loads an ordinary square. Changing its kind afterwards keeps the four corners, which
  // then serve as joints, and the box is measured again last.
  g.LoadText(SquareGroup(0, 0, 40, std::string("GName=") + name + "\r\n"), 0, 0, false, true);
  g.Unit(0)->Shape = kSkeletonFigureKind;
  g.UpdateBox();
}

TEST(GroupFigureSteps, TransformsHandTheFigureOn) {
  const struct {
    const char* what;
    std::function<void(TG&)> act;
    const char* call;
  } cases[] = {
      {"moving selected shapes", [](TG& g) { g.MoveSelectedUnitsBy(3, 4); }, "move 3,4"},
      {"a region drag", [](TG& g) { g.RegionDragStep(0, 0, 0, 0, 5, 6); }, "move 5,6"},
      {"a region turn", [](TG& g) { g.RegionRotate(0, 0, 0, 0, 30); }, "turn bone 30"},
      {"a region scale", [](TG& g) { g.RegionScale(0, 0, 0, 0, 2); }, "scale figure 2"},
      {"a bone of a named group", [](TG& g) { g.ScaleNamed("fig", "8", 3); }, "scale bone 8 3"},
      {"the figure's parts", [](TG& g) { g.ScaleFigureParts(2); }, "scale parts 2"},
      {"the parts of one bone", [](TG& g) { g.MoveFigureParts(14, 7, 0); }, "bone 14 7"},
      {"part editing takes a material",
       [](TG& g) {
         // Part editing has to be on before the material arrives; the services then receive it as
         // a bone part and the figure is not replaced.
         g.Unit(0)->part_editing = true;
         g.ReplaceSelectedUnits(SquareGroup(0, 0, 5), 1);
       },
       "replace part"},
      {"upside down", [](TG& g) { g.ExecEditCommand(nullptr, "rotate_ver="); }, "flip parts"},
  };
  for (const auto& c : cases) {
    // A fresh recorder for each case starts with no calls. It is declared before the group, so the
    // group is destroyed first, while the services are still installed.
    RecordingFigures figures;
    TG g;
    MakeFigureGroup(g, "fig");
    g.G_select = 1;
    g.Unit(0)->select = 1;
    c.act(g);
    // The assertion stops the test before front() would read an empty vector. Only the first call
    // is compared, so a transform may make further ones.
    ASSERT_FALSE(figures.calls.empty()) << c.what;
    EXPECT_EQ(figures.calls.front(), c.call) << c.what;
    EXPECT_FALSE(g.Unit(0)->deleted) << c.what << ": the figure stays";
  }
}

// No recorder is alive here, so nothing receives the move, and the shape's own Left must still not
// change.
TEST(GroupFigureSteps, FiguresMovePartsOnlyWithoutServices) {
  TG g;
  MakeFigureGroup(g, "fig");
  g.Unit(0)->select = 1;
  const double left = g.Unit(0)->Left;
  g.MoveSelectedUnitsBy(10, 0);
  EXPECT_DOUBLE_EQ(g.Unit(0)->Left, left) << "the joints stay, the parts would move";
}

TEST(GroupFigureSteps, LayerMovesOneBoneOfNamedGroups) {
  RecordingFigures figures;
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(0, 0, 40, "GName=fig\r\n"), 0, 0, false, false);
  // The kind is set after loading because the material text describes a plain square. The layer
  // then finds the group by name and passes joint 4 and distance 9 on.
  layer.Group(0)->Unit(0)->Shape = kSkeletonFigureKind;
  EXPECT_TRUE(layer.MoveNamedGroups("fig", 4, 9, 0));
  ASSERT_EQ(figures.calls.size(), 1u);
  EXPECT_EQ(figures.calls[0], "bone 4 9");
  // With no group of that name the layer reports false.
  EXPECT_FALSE(layer.MoveNamedGroups("other", 4, 9, 0));
}

}  // namespace
}  // namespace hlxk
