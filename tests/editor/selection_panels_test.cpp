// The main window's element panels on a real page: which panels the
// selection shows, how routed commands reach the page or the skeleton part
// editor, and panel buttons that change the page.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "editor_form_fixture.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using P = TElementPanel;

// The face and figure commands that reach the groups.
std::vector<std::string> g_commands;
std::optional<AnsiString> RecordCommand(TG& g, std::string_view name, std::string_view value) {
  if (g.G_select > 0) g_commands.push_back(std::string(name) + "|" + std::string(value));
  return std::nullopt;
}

class SelectionPanelsTest : public testing_support::EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    g_commands.clear();
  }
  void TearDown() override {
    layer_face_commands::SetHandler(nullptr);
    EditorFormTest::TearDown();
  }
  // A selected one-shape group of the kind.
  TG& AddKind(int kind, double x = 10) {
    TG& g = AddRect(x, 10, x + 40, 50, platform::RGB(255, 0, 0), true);
    g.Unit(0)->Shape = kind;
    return g;
  }
  std::vector<std::string> ShownPanels() {
    std::vector<std::string> shown;
    for (int p = 0; p < kElementPanelCount; ++p)
      if (form.ElementPanels.shown[static_cast<size_t>(p)])
        shown.push_back(PanelLayout(static_cast<P>(p)).name);
    if (form.ElementPanels.groupNameShown) shown.push_back("PnG");
    if (form.ElementPanels.textShown) shown.push_back("PnTxt");
    return shown;
  }
  using Names = std::vector<std::string>;
};

TEST_F(SelectionPanelsTest, ThePanelSetFollowsTheSelectedKind) {
  // (A figure's group may be named: its name panel shows beside it.)
  struct Case {
    int kind;
    Names panels;
  };
  const Case cases[] = {
      {0, {"PnLight"}},       {2, {"PnLight"}},      {200, {"PnLight"}},  {201, {"PnLight"}},
      {81, {"PnLine1"}},      {77, {"PnLine"}},      {78, {"PnLeaf"}},    {3, {"PnBmp"}},
      {2222, {"PnSkeleton", "PnG"}}, {5, {"PnLightDot"}},   {8, {"PnLightDot"}}, {15, {"PnLightDot"}},
      {16, {"PnLightDot"}},   {4, {"PnTxt"}},        {3000, {"PnTxt"}},   {3100, {"PnTxt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Layer().FreeGroups();
    AddKind(c.kind);
    form.UpdateSelectionPanels();
    EXPECT_EQ(ShownPanels(), c.panels);
    EXPECT_EQ(form.SelectionState.LastSelectedKind, c.kind);
    EXPECT_TRUE(form.SelectionState.ElementButtonsEnabled);
    EXPECT_EQ(form.SkeletonPanelVisible, c.kind == 2222);
  }
}

TEST_F(SelectionPanelsTest, NamesToolModesAndSeveralElementsDecideTheOtherPanels) {
  // A named group of several shapes: the group panels, its name in PnG.
  TG& named = AddRect(10, 10, 50, 50, 0, true);
  testing_groups::AddRect(named, 60, 10, 90, 40);
  named.GName = "tree";
  named.SelectWhole();
  form.UpdateSelectionPanels();
  EXPECT_EQ(ShownPanels(), (Names{"PnG1", "PnMulSel", "PnG"}));
  EXPECT_EQ(form.ElementPanels.groupName, "tree");
  EXPECT_EQ(form.SelectionState.LastGroupName, "tree");
  // A face group shows the face panel, not its name.
  for (const char* face : {"face", "head_FACE"}) {
    SCOPED_TRACE(face);
    named.GName = face;
    form.UpdateSelectionPanels();
    EXPECT_EQ(ShownPanels(), (Names{"PnFace", "PnMulSel"}));
    EXPECT_EQ(form.SelectionState.LastFaceName, "face");
    EXPECT_EQ(form.SelectionState.LastGroupName, "");
  }
  // Two shapes of different groups: several elements, no kind panel.
  Layer().FreeGroups();
  AddKind(0, 10);
  AddKind(81, 100);
  form.UpdateSelectionPanels();
  EXPECT_EQ(form.SelectionState.LastSelectedKind, -1);
  EXPECT_EQ(ShownPanels(), (Names{"PnMulSel"}));
  // Point entry shows only the dot panel among the kind panels; its width
  // button is pressed; the position fields keep their text.
  Layer().FreeGroups();
  AddKind(0);
  form.SelectionState.PositionFields = {"1", "2", "3", "4"};
  form.DotWidth = 12;
  form.ToolMode = kToolPointEntry;
  form.UpdateSelectionPanels();
  EXPECT_EQ(ShownPanels(), (Names{"PnDot"}));
  EXPECT_TRUE(form.ElementPanels.Pressed(P::kDot, 5));
  EXPECT_EQ(form.SelectionState.PositionFields[0], "1");
  // Dropping lifted elements shows the put-down options.
  form.ToolMode = kToolDropHeld;
  form.UpdateSelectionPanels();
  EXPECT_EQ(ShownPanels(), (Names{"PnGetPut"}));
  // Detail repair shows its panel; the free-bend circle changes nothing.
  form.ToolMode = kToolDetailRepair;
  form.UpdateSelectionPanels();
  EXPECT_TRUE(form.ElementPanels.Shown(P::kRepair));
  form.ToolMode = kToolFreeBend;
  const int updates = view.selectionPanelUpdates;
  form.ElementPanels.Show(P::kRepair, false);
  form.UpdateSelectionPanels();
  EXPECT_FALSE(form.ElementPanels.Shown(P::kRepair));
  EXPECT_EQ(view.selectionPanelUpdates, updates);
}

TEST_F(SelectionPanelsTest, WithNothingSelectedTheUnlockButtonShowsForLockedShapes) {
  TG& g = AddKind(0);
  form.UpdateSelectionPanels();
  EXPECT_FALSE(form.SelectionState.UnlockButtonShown) << "hidden with a selection";
  g.Unit(0)->locked = true;
  g.G_select = 0;
  g.Unit(0)->select = 0;
  form.UpdateSelectionPanels();
  EXPECT_TRUE(ShownPanels().empty());
  EXPECT_FALSE(form.SelectionState.ElementButtonsEnabled);
  EXPECT_TRUE(form.SelectionState.UnlockButtonShown);
}

TEST_F(SelectionPanelsTest, RoutedCommandsCarryTheirTargetCode) {
  AddKind(0);
  layer_face_commands::SetHandler(&RecordCommand);
  struct Editor : TCharacterToolServices {
    std::vector<std::string> taken;
    bool RouteToEditor(const AnsiString& name, const AnsiString& args) override {
      taken.push_back(name + "|" + args);
      return true;
    }
  } editor;
  fakes::ScopedCharacterTools use(editor);
  struct Case {
    int code;
    const char* reaches;  // the page's command, empty when it goes to the part editor
    bool redraws;
  };
  const Case cases[] = {
      {0, "face_smile|0,12", true},
      {3, "face_smile|12", false},
      {50, "face_smile|50,12", true},
      {2, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    g_commands.clear();
    form.Doc.DocModified = false;
    const int paints = view.paperPaints;
    form.RouteNamedCommand("face_smile", "12", c.code);
    EXPECT_EQ(g_commands, c.reaches[0] ? std::vector<std::string>{c.reaches}
                                       : std::vector<std::string>{});
    EXPECT_EQ(view.paperPaints > paints, c.redraws);
    EXPECT_TRUE(form.Doc.DocModified);
  }
  EXPECT_EQ(editor.taken, std::vector<std::string>{"face_smile|2,12"});
  // Without a page only the part editor takes commands.
  form.Doc.CurPage = -1;
  form.Doc.DocModified = false;
  form.RouteNamedCommand("face_smile", "12", 0);
  EXPECT_FALSE(form.Doc.DocModified);
  form.RouteNamedCommand("face_smile", "12", 2);
  EXPECT_EQ(editor.taken.size(), 2u);
}

TEST_F(SelectionPanelsTest, FaceButtonsReachTheSelectedGroupThroughThePage) {
  AddKind(0).GName = "face";
  layer_face_commands::SetHandler(&RecordCommand);
  form.ElementPanelClick(P::kFace, 14);
  EXPECT_EQ(g_commands, std::vector<std::string>{"face_smile|0,12"});
  EXPECT_FALSE(form.CurrentPage()->CanUndo()) << "face buttons record no undo step";
}

TEST_F(SelectionPanelsTest, HideAndLockButtonsHideAndLockTheSelectedGroup) {
  struct Case {
    P panel;
    int hide, lock;
  };
  const Case cases[] = {{P::kLine, 11, 12}, {P::kLine1, 10, 11}, {P::kLight, 26, 27},
                        {P::kLightDot, 4, 5}, {P::kPicture, 5, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(PanelLayout(c.panel).name);
    Layer().FreeGroups();
    TG& hidden = AddKind(77);
    if (c.panel == P::kLight)
      form.ElementPanelDown(c.panel, c.hide, TMouseButton::kLeft);
    else
      form.ElementPanelClick(c.panel, c.hide);
    EXPECT_TRUE(hidden.G_Hide);
    EXPECT_EQ(form.SelectedCount(), 0) << "the selection is dropped";
    TG& locked = AddKind(77, 100);
    if (c.panel == P::kLight)
      form.ElementPanelDown(c.panel, c.lock, TMouseButton::kLeft);
    else
      form.ElementPanelClick(c.panel, c.lock);
    EXPECT_TRUE(locked.Unit(0)->locked);
    EXPECT_FALSE(locked.G_Hide);
    EXPECT_TRUE(form.SelectionState.UnlockButtonShown) << "the panels followed";
  }
}

TEST_F(SelectionPanelsTest, ToggleAndWidthButtonsSetTheFormsOptions) {
  form.ShowPanel(P::kGetPut, true);
  form.ElementPanelClick(P::kGetPut, 0);
  form.ElementPanelClick(P::kGetPut, 0);
  EXPECT_TRUE(form.PutRandomSize);
  form.ElementPanelClick(P::kGetPut, 1);
  EXPECT_FALSE(form.PutRandomSize);
  form.ElementPanelClick(P::kGetPut, 6);
  EXPECT_TRUE(form.PutColourMelt);
  EXPECT_TRUE(form.ElementPanels.Pressed(P::kGetPut, 6));
  form.ShowDotPanel(true);
  form.ElementPanelClick(P::kDot, 8);
  form.ElementPanelClick(P::kDot, 11);
  EXPECT_EQ(form.DotWidth, 30);
  EXPECT_EQ(form.DotSmoothEdges, 1);
  // Showing the dot panel presses the current width; an unknown width
  // leaves the buttons as they were.
  form.DotWidth = 4;
  form.ShowDotPanel(true);
  EXPECT_TRUE(form.ElementPanels.Pressed(P::kDot, 8));
}

TEST_F(SelectionPanelsTest, SlantsAndRotationsAskTheSmallAngleBox) {
  AddKind(2222);
  layer_face_commands::SetHandler(&RecordCommand);
  view.smallInputs = {"30", "abc"};
  form.ElementPanelDown(P::kSkeleton, 14, TMouseButton::kRight);
  form.ElementPanelDown(P::kSkeleton, 13, TMouseButton::kRight);
  EXPECT_EQ(view.smallInputDefaults, (std::vector<AnsiString>{"5", "5"}));
  EXPECT_EQ(view.smallInputPrompts.front(), "输入角度"_gbk);
  EXPECT_EQ(g_commands, std::vector<std::string>{"skeleton_rotate|0,-30"})
      << "a text that is no number sends nothing";
  EXPECT_TRUE(form.CurrentPage()->CanUndo()) << "the undo step stays";
  EXPECT_EQ(form.AskText("名称"_gbk, "  猫 "_gbk, 0), "猫"_gbk) << "cancelled: the default";
}

TEST_F(SelectionPanelsTest, SkeletonPartMenuSelectsTheJointsPart) {
  AddKind(2222);
  layer_face_commands::SetHandler(&RecordCommand);
  form.SkeletonSelectMenuClick(20);
  EXPECT_EQ(g_commands, std::vector<std::string>{"skeleton_select_one|0,20"});
  form.ElementPanelClick(P::kSkeleton, 22);
  EXPECT_EQ(view.panelMenus, std::vector<AnsiString>{"Skeleton_sel_Menu 0"});
}


TEST_F(SelectionPanelsTest, TheSelectionStateFillsThePositionFieldsColoursAndButtons) {
  form.ShowSelectionState("10,20,30,40,50");
  EXPECT_EQ(form.SelectionState.PositionFields, (std::array<AnsiString, 4>{"10", "20", "30", "40,50"}))
      << "the fourth field takes the rest";
  // One shape selected in a whole group: its colours become the current
  // ones (the pen's with a pen, else the fill's).
  TG& g = AddKind(0);
  g.Unit(0)->PenColor = platform::RGB(1, 2, 3);
  g.Unit(0)->BrushColor = platform::RGB(4, 5, 6);
  form.UpdateSelectionPanels();
  EXPECT_EQ(form.BorderColour, platform::RGB(1, 2, 3));
  EXPECT_EQ(form.CurColour, platform::RGB(4, 5, 6));
  EXPECT_FALSE(form.SelectionState.MergeButtonEnabled);
  EXPECT_FALSE(form.SelectionState.SplitButtonEnabled);
  g.Unit(0)->PenWidth = 0;
  form.UpdateSelectionPanels();
  EXPECT_EQ(form.BorderColour, platform::RGB(4, 5, 6));
  // A styled shape may be split (tag 1); a group of several shapes too (tag 0).
  g.Unit(0)->Ustyle = 1;
  form.UpdateSelectionPanels();
  EXPECT_TRUE(form.SelectionState.SplitButtonEnabled);
  EXPECT_EQ(form.SelectionState.SplitButtonTag, 1);
  testing_groups::AddRect(g, 60, 10, 90, 40);
  g.SelectWhole();
  form.UpdateSelectionPanels();
  EXPECT_EQ(form.SelectionState.SplitButtonTag, 0);
  // Two groups may be merged.
  AddKind(0, 200);
  form.UpdateSelectionPanels();
  EXPECT_TRUE(form.SelectionState.MergeButtonEnabled);
}

TEST_F(SelectionPanelsTest, ASelectedTextFillsTheTextPanel) {
  TG& g = AddKind(4);
  TU& u = *g.Unit(0);
  u.FontName = "黑体"_gbk;
  u.FontV = true;
  form.TextFontName = "宋体"_gbk;
  form.UpdateSelectionPanels();
  EXPECT_TRUE(form.ElementPanels.textShown);
  EXPECT_TRUE(form.ElementPanels.textBoxEnabled);
  EXPECT_EQ(form.TextFontName, "黑体"_gbk);
  EXPECT_TRUE(form.TextVertical);
  EXPECT_FALSE(form.TextHollow);
  // A flow arrow shows the panel with an empty disabled box, but not
  // while the right-hand panel is shown.
  u.Shape = 3100;
  form.UpdateSelectionPanels();
  EXPECT_TRUE(form.ElementPanels.textShown);
  EXPECT_FALSE(form.ElementPanels.textBoxEnabled);
  EXPECT_TRUE(form.SelectionState.SelectedTextShown.empty());
  form.SelectionState.RightPanelVisible = true;
  form.UpdateSelectionPanels();
  EXPECT_FALSE(form.ElementPanels.textShown);
}

}  // namespace
}  // namespace hlxk
