// The detail repair lens's bar and its steps: where the bar is hit, going
// through and picking the selected shapes, separating, turning as one undo
// step and the figure's replace button.
#include <gtest/gtest.h>

#include "editor/character_tool_services.h"
#include "editor/editor_form_fixture.h"
#include "foundation/material_lookup.h"
#include "foundation/work_files.h"
#include "shapes/figure/figure_services.h"
#include "support/fake_ui_services.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_support::EditorFormTest;

class DetailRepairBarTest : public EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    form.SetPaperSize(800, 600);
  }
  // Three shapes in one group round (400, 300): a big square, a small one
  // inside it, and one off to the side; the lens opened over them.
  TG& OpenOnThreeShapes() {
    TG& g = AddRect(350, 250, 450, 350);
    testing_groups::AddRect(g, 390, 290, 410, 310);
    testing_groups::AddRect(g, 440, 280, 460, 300);
    g.UpdateBox();
    g.SelectWhole();
    form.Lens.SB_RepairClick();
    EXPECT_EQ(form.ToolMode, kToolDetailRepair);
    return g;
  }
  void Click(int x, int y, TMouseButton button = TMouseButton::kLeft) {
    form.PaperMouseMove({}, x, y);
    form.PaperMouseDown(button, {}, x, y);
    form.PaperMouseUp(button, {}, x, y);
  }
  // The centre of a bar button.
  TPoint Button(int index) const {
    const int top = form.Lens.RepairBarTop() + 10;
    if (index >= 11) {
      static constexpr int kMiddle[] = {40, 120, 173};
      return {form.Lens.RepairLeft + (form.Lens.RepairWidth - 186) / 2 + kMiddle[index - 11], top};
    }
    return {form.Lens.RepairLeft + (form.Lens.RepairWidth - 216) / 2 + index * 27 + 13, top};
  }
  std::vector<int> Selected(const TG& g) const {
    std::vector<int> on;
    for (int i = 0; i < g.UnitCount; ++i)
      if (g.Unit(i)->select > 0) on.push_back(i);
    return on;
  }
};

TEST_F(DetailRepairBarTest, TheBarSitsAboveTheLensOrBelowItAtThePaperTopAndIsHitThere) {
  form.Lens.SB_RepairClick();
  form.Lens.RepairTop = 100;
  EXPECT_EQ(form.Lens.RepairBarTop(), 78);
  form.Lens.RepairTop = 21;
  EXPECT_EQ(form.Lens.RepairBarTop(), 21 + 200 + 2) << "no room above: below the lens";
  const int x0 = form.Lens.RepairLeft + (216 - 216) / 2, y = form.Lens.RepairBarTop();
  struct Case {
    bool separate;
    int x, y, button;
  } cases[] = {
      {false, x0, y, 0},           {false, x0 + 26, y + 20, 0},  // edges included
      {false, x0 + 27 * 7 + 26, y, 7}, {false, x0 + 27 * 8, y, -1},
      {false, x0, y - 1, -1},      {true, x0 + 15, y, 11},
      {true, x0 + 15 + 80, y + 20, 11},  // the shared edge goes to the first
      {true, x0 + 15 + 81, y, 12}, {true, x0 + 15 + 186, y, 13},
      {true, x0 + 15 + 187, y, -1},
  };
  for (const Case& c : cases) {
    form.Lens.RepairSeparateBar = c.separate;
    EXPECT_EQ(form.Lens.RepairBarButtonAt(c.x, c.y), c.button) << c.x << "," << c.y;
  }
}

TEST_F(DetailRepairBarTest, GoingBackwardsVisitsEveryShapeAndWrapsAndAClickPicksTheSmaller) {
  TG& g = OpenOnThreeShapes();
  ASSERT_EQ(form.Lens.RepairShapes.Count(), 3);
  std::vector<std::vector<int>> visited;
  for (int i = 0; i < 4; ++i) {
    form.Lens.CycleLensSelection(true);
    visited.push_back(Selected(g));
  }
  EXPECT_EQ(visited, (std::vector<std::vector<int>>{{2}, {1}, {0}, {2}}));
  form.Lens.CycleLensSelection(false);
  EXPECT_EQ(Selected(g), std::vector<int>{0}) << "forwards wraps past the end";
  // A click in the lens on the two overlapping squares takes the small one.
  Click(400, 300);
  EXPECT_EQ(Selected(g), std::vector<int>{1});
  // A click outside the lens ellipse goes on to the next shape.
  Click(form.Lens.RepairLeft + 2, form.Lens.RepairTop + 2);
  EXPECT_EQ(Selected(g), std::vector<int>{1}) << "the next after the cycle's place (0)";
}

TEST_F(DetailRepairBarTest, SeparationKeepsTheWholeGroupInItsUndoStep) {
  TG& g = OpenOnThreeShapes();
  form.Lens.CycleLensSelection(false);  // the big square alone
  Click(Button(2).x, Button(2).y);  // "分离"
  ASSERT_TRUE(form.Lens.RepairSeparateBar);
  Click(Button(11).x, Button(11).y);  // "分离到本图层"
  EXPECT_EQ(form.ToolMode, kToolSelect);
  TL& layer = Layer();
  int live = 0;
  for (int i = 0; i < layer.GroupCount; ++i)
    if (!layer.Group(i)->Deleted) ++live;
  EXPECT_EQ(live, 2) << "the rest and the separated square";
  EXPECT_EQ(layer.Group(layer.FirstSelectedGroup(true))->UnitCount, 1);
  EXPECT_TRUE(g.Deleted || &g != layer.Group(0)) << "the old group is gone";
  form.UndoStep();
  TL& back = Layer();
  live = 0;
  for (int i = 0; i < back.GroupCount; ++i)
    if (!back.Group(i)->Deleted) {
      ++live;
      EXPECT_EQ(back.Group(i)->UnitCount, 3);
    }
  EXPECT_EQ(live, 1) << "one undo brings the group back whole";
}

TEST_F(DetailRepairBarTest, TurningInTheLensIsOneUndoStep) {
  TG& g = OpenOnThreeShapes();
  form.Lens.CycleLensSelection(false);
  const TRectD before = g.Unit(0)->GetBounds();
  Click(Button(0).x, Button(0).y);  // "左旋" by 5 degrees
  EXPECT_NE(Layer().Group(0)->Unit(0)->GetBounds(), before);
  form.UndoStep();
  EXPECT_EQ(Layer().Group(0)->Unit(0)->GetBounds(), before);
}

TEST_F(DetailRepairBarTest, ReplaceOffersTheRepairMenuOnlyForElementText) {
  struct Tools : TCharacterToolServices {
    int browsed = 0;
    void ReplaceFigurePart(int, const AnsiString&, const AnsiString&) override { ++browsed; }
  } tools;
  fakes::ScopedCharacterTools use_tools(tools);
  fakes::FakeUiServices ui;
  fakes::ScopedUi use_ui(ui);
  // A standard figure with its left hand's bone chosen.
  Layer().AddMaterial({}, {}, StandardBodyForAngle(0), 0, 0, true, false);
  TU& figure = *Layer().SelectedFigure(false);
  figure.select = 2;
  figure.selected_joint = 13;
  form.Lens.SB_RepairClick();
  form.Lens.RepairKind = kSkeletonFigureKind;
  ASSERT_TRUE(SetClipboardText("U=1\r\nShape=0\r\nUEnd\r\n"));
  form.Lens.RepairBarClick(2, TMouseButton::kLeft);
  EXPECT_EQ(view.panelMenus, std::vector<AnsiString>{"RepairMenu1 0"});
  EXPECT_EQ(tools.browsed, 0);
  ASSERT_TRUE(SetClipboardText("just words"));
  form.Lens.RepairBarClick(2, TMouseButton::kLeft);
  EXPECT_EQ(view.panelMenus.size(), 1u);
  EXPECT_EQ(tools.browsed, 1) << "other text opens the material browser at once";
  EXPECT_TRUE(ui.messages.empty());
  // The menu's 读取素材 without a chosen part tells the user, browses nothing.
  figure.select = 1;
  figure.selected_joint = -1;
  figure.po_idx = -1;
  form.S9Click();
  EXPECT_EQ(tools.browsed, 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages.back().text, "未选部位"_gbk);
}

}  // namespace
}  // namespace hlxk
