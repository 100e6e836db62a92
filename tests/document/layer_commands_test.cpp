// The layer's command and query channels: act_layer alignments, even
// spreads and size equalising, name queries and the face-command hand-off.
#include <gtest/gtest.h>

#include "document/layer.h"
#include "document/layer_page_fixtures.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using layer_fixtures::SquareGroup;

class LayerCommandsTest : public ::testing::Test {
 protected:
  // Squares of size 10 with their left edges at the given x values.
  void Build(std::initializer_list<int> xs, std::initializer_list<int> selected) {
    // Nothing is cleared here, so a test that builds a second time calls FreeGroups first;
    // otherwise its indexes would not start at the new squares.
    AnsiString text;
    for (int x : xs) text += SquareGroup(x, 0, 10);
    layer.AddMaterial({}, {}, text, 0, 0, false, false);
    for (int i : selected) layer.Group(i)->G_select = 1;
  }
  double Left(int i) const { return layer.Group(i)->GetBounds().left; }
  double CentreX(int i) const { return layer.Group(i)->CenterXY().x; }
  TL layer;
};

TEST_F(LayerCommandsTest, AlignWithOneSelectedGroupMovesNothing) {
  Build({0, 50}, {1});
  // The sub-command is the part after the comma. What stands before it, be it "anything", "x" or
  // nothing, makes no difference in these tests.
  layer.ExecCommand("act_layer", "anything,set_align_left");
  EXPECT_DOUBLE_EQ(Left(1), 50);
}

TEST_F(LayerCommandsTest, AlignEdgesOfTheSelection) {
  const struct {
    const char* sub;
    double left1, left2;
  } cases[] = {{"set_align_left", 20, 20}, {"SET_ALIGN_RIGHT", 70, 70}};
  for (const auto& c : cases) {
    layer.FreeGroups();
    Build({0, 20, 70}, {1, 2});
    // The selected squares span 20 to 80. Aligning left puts both left edges at 20; aligning right
    // puts both right edges at 80, which is a left edge of 70 for a width of 10. The upper-case
    // name works as well.
    layer.ExecCommand("act_layer", std::string(",") + c.sub);
    EXPECT_DOUBLE_EQ(Left(0), 0) << c.sub << ": unselected groups stay";
    EXPECT_DOUBLE_EQ(Left(1), c.left1) << c.sub;
    EXPECT_DOUBLE_EQ(Left(2), c.left2) << c.sub;
  }
}

TEST_F(LayerCommandsTest, EvenSpreadNeedsThreeGroups) {
  Build({-5, 95}, {0, 1});
  // With only two groups both are outer ones, and there is none between them to move.
  layer.ExecCommand("act_layer", "x,set_layout_h");
  EXPECT_DOUBLE_EQ(CentreX(0), 0);
  EXPECT_DOUBLE_EQ(CentreX(1), 100);
  layer.FreeGroups();
  // Centres 0, 100 and 10, listed out of order: the middle one goes to 50.
  Build({-5, 95, 5}, {0, 1, 2});
  // The middle group is found by position, not by index: sorted, the centres are 0, 10 and 100, so
  // group 2 moves and group 1 stays.
  layer.ExecCommand("act_layer", "x,set_layout_h");
  EXPECT_DOUBLE_EQ(CentreX(0), 0);
  EXPECT_DOUBLE_EQ(CentreX(1), 100);
  EXPECT_DOUBLE_EQ(CentreX(2), 50);
}

TEST_F(LayerCommandsTest, EqualWidthsScaleAboutTheirOwnCentres) {
  layer.AddMaterial({}, {}, SquareGroup(0, 0, 10) + SquareGroup(100, 100, 40), 0, 0, false,
                    false);
  layer.Group(0)->G_select = 1;
  layer.Group(1)->G_select = 1;
  layer.ExecCommand("act_layer", ",set_width_eq");
  // The narrower square takes the width of 40 from the other one. Its centre stays at 5, so it now
  // reaches from -15 to 25.
  const TRectD b = layer.Group(0)->GetBounds();
  EXPECT_DOUBLE_EQ(b.right - b.left, 40);
  EXPECT_DOUBLE_EQ((b.left + b.right) / 2, 5);
}

TEST_F(LayerCommandsTest, OtherSelectInvertsAndHideSelectHides) {
  Build({0, 20}, {0});
  layer.ExecCommand("act_layer", ",other_select");
  EXPECT_EQ(layer.Group(0)->G_select, 0);
  EXPECT_EQ(layer.Group(1)->G_select, 1);
  // This acts on the selection the inversion has just left, so group 1 is hidden and group 0,
  // selected at the start, is not.
  layer.ExecCommand("act_layer", ",hide_select");
  EXPECT_FALSE(layer.Group(0)->G_Hide);
  EXPECT_TRUE(layer.Group(1)->G_Hide);
}

// The handler is a plain function and can carry no state of its own, so the count lives outside it
// and the test sets it to 0 before use.
int g_face_calls = 0;
std::optional<AnsiString> CountFaceCall(TG&, std::string_view, std::string_view) {
  ++g_face_calls;
  return std::nullopt;
}

TEST_F(LayerCommandsTest, UnknownNamesGoToEveryGroup) {
  Build({0, 20, 40}, {});
  g_face_calls = 0;
  layer_face_commands::SetHandler(&CountFaceCall);
  layer.ExecCommand("KG_something", "1");
  // The handler is not tied to this layer, so it is taken out again; left in place it would also
  // be called by the command below and by later tests.
  layer_face_commands::SetHandler(nullptr);
  EXPECT_EQ(g_face_calls, 3) << "even with no group selected";
  layer.ExecCommand("KG_something", "1");  // no handler: an unknown name changes nothing
}

TEST_F(LayerCommandsTest, NameQueriesNeedASingleSelection) {
  Build({0, 20}, {0, 1});
  layer.Group(0)->GName = "A";
  // With two groups selected the query answers empty and the setter refuses, so neither picks one
  // of them on its own.
  EXPECT_EQ(layer.QueryCommand(nullptr, "Get_GName"), "");
  EXPECT_FALSE(layer.SetGroupName(nullptr, "Set_GName", "x"));
  layer.Group(1)->G_select = 0;
  EXPECT_EQ(layer.QueryCommand(nullptr, "get_gname"), "A");
  EXPECT_TRUE(layer.SetGroupName(nullptr, "Set_GName", "tree$2"));
  // The name given through the command is stored in upper case, unlike one assigned to GName
  // directly.
  EXPECT_EQ(layer.Group(0)->GName, "TREE$2");
  EXPECT_EQ(layer.QueryCommand(nullptr, "Edit_GName"), "") << "one plain shape";
  EXPECT_NE(layer.QueryCommand(nullptr, "Get_G_toText").find("GEnd"), AnsiString::npos);
}

}  // namespace
}  // namespace hlxk

namespace hlxk {
namespace {

// Text-box queries and text properties reach the group whose single
// selected shape is a text box: the query the last such group, the property
// only when exactly one group qualifies.
TEST(LayerTextBoxRouting, QueriesAndPropertiesFollowTheSelectedTextBoxes) {
  TL layer;
  layer.AddMaterial({}, {}, layer_fixtures::SquareGroup(0, 0, 10) + layer_fixtures::SquareGroup(50, 0, 10) +
                                layer_fixtures::SquareGroup(100, 0, 10),
                    0, 0, false, false);
  // Kinds 4 and 3000 both count as text boxes; kind 0 is the plain shape that must be passed over
  // even though it has a text and is selected.
  const int kinds[] = {4, 3000, 0};
  for (int i = 0; i < 3; ++i) {
    TU& u = *layer.Group(i)->Unit(0);
    u.Shape = kinds[i];
    u.Text = "t" + IntToText(i);
    // The shape's own selection is what counts here; none of the groups is selected.
    u.select = 1;
  }
  // Groups 0 and 1 both qualify and the later one wins. Group 2 comes after them but holds a plain
  // shape, so it does not answer.
  EXPECT_EQ(layer.QueryCommand(nullptr, "txt"), "t1") << "the last text box answers";
  EXPECT_FALSE(layer.SetTextProperty(nullptr, "txt", "x")) << "two text boxes";
  EXPECT_EQ(layer.Group(0)->Unit(0)->Text, "t0");

  // Now group 0 alone qualifies, so the same property call that was refused above goes through.
  layer.Group(1)->Unit(0)->select = 0;
  EXPECT_EQ(layer.QueryCommand(nullptr, "txt"), "t0");
  EXPECT_TRUE(layer.SetTextProperty(nullptr, "txt", "x"));
  EXPECT_EQ(layer.Group(0)->Unit(0)->Text, "x");

  // Only the plain shape is still selected, so the query has no text box to ask and the property
  // none to set.
  layer.Group(0)->Unit(0)->select = 0;
  EXPECT_EQ(layer.QueryCommand(nullptr, "txt"), "") << "a plain shape is no text box";
  EXPECT_FALSE(layer.SetTextProperty(nullptr, "txt", "y"));
}

}  // namespace
}  // namespace hlxk
