// The page operations routed to layers: defaults without a current layer,
// routing to the current layer (not another one), and the every-layer and
// listed-layer operations with their combined answers.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "document/layer_page_fixtures.h"
#include "document/page.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using layer_fixtures::Lines;
using layer_fixtures::SquareGroup;

AnsiString Str(int v) { return std::to_string(v); }
AnsiString Str(bool v) { return v ? "true" : "false"; }
AnsiString Str(const std::pair<int, int>& v) { return Str(v.first) + "," + Str(v.second); }
AnsiString Str(const TRectD& r) {
  return std::to_string(static_cast<int>(r.left)) + "," + std::to_string(static_cast<int>(r.top)) +
         "," + std::to_string(static_cast<int>(r.right)) + "," +
         std::to_string(static_cast<int>(r.bottom));
}

// A square group whose shape is of another kind (frame rectangle,
// positioning block).
AnsiString KindGroup(int x, int y, int size, int kind, std::string_view extra = {}) {
  AnsiString text = SquareGroup(x, y, size, extra);
  const size_t at = text.find("Shape=0");
  text.replace(at, 7, "Shape=" + std::to_string(kind));
  return text;
}

AnsiString LayerOf(const AnsiString& groups) { return "L\r\n" + groups + "LEnd\r\n"; }

// Two layers: layer 0 holds squares at (0, 0) and (100, 0), layer 1 one at
// (200, 200), all selected.
std::unique_ptr<TP> TwoSelectedLayers(int current) {
  auto page = std::make_unique<TP>();
  page->InsertText(LayerOf(SquareGroup(0, 0, 20, "GName=a\r\n") + SquareGroup(100, 0, 20, "GName=b\r\n")) +
                       LayerOf(SquareGroup(200, 200, 30, "GName=c\r\n")),
                   0, 0, true);
  page->CurrentLayer = current;
  return page;
}

struct DefaultCase {
  const char* name;
  std::function<AnsiString(TP&)> call;
  AnsiString expected;
};

// Without a current layer every current-layer member answers its default
// and leaves the layers as they were, even when the page has layers.
TEST(PageOperations, WithoutCurrentLayerAnswerTheDefaultAndChangeNothing) {
  const std::vector<DefaultCase> cases = {
      {"ClickSelect", [](TP& p) { p.ClickSelect(5, 5, 0, false); return AnsiString("-"); }, "-"},
      {"LeaveVertexMode", [](TP& p) { return Str(p.LeaveVertexMode()); }, "false"},
      {"DeselectCurrentLayer", [](TP& p) { return Str(p.DeselectCurrentLayer()); }, "false"},
      {"PointOnSelection", [](TP& p) { return Str(p.PointOnSelection(5, 5)); }, "false"},
      {"HandleAt", [](TP& p) { return Str(p.HandleAt(0, 0)); }, "-1"},
      {"ClickPoints", [](TP& p) { return Str(p.ClickPoints(5, 5)); }, "false"},
      {"FirstShapeSelectState", [](TP& p) { return Str(p.FirstShapeSelectState()); }, "0"},
      {"SetBrushColour", [](TP& p) { return Str(p.SetBrushColour(255)); }, "false"},
      {"ToggleSelectAt", [](TP& p) { return Str(p.ToggleSelectAt(5, 5)); }, "false"},
      {"SelectInRect", [](TP& p) { return Str(p.SelectInRect(0, 0, 500, 500)); }, "false"},
      {"SelectAll", [](TP& p) { return Str(p.SelectAll()); }, "0"},
      {"SelectedShapeKind", [](TP& p) { return Str(p.SelectedShapeKind()); }, "-1"},
      {"SelectedShapeMode", [](TP& p) { return Str(p.SelectedShapeMode()); }, "-1"},
      {"SelectedColour", [](TP& p) { return Str(p.SelectedColour()); }, "0"},
      {"SelectedColours", [](TP& p) { return Str(p.SelectedColours()); }, "0,16777215"},
      {"SelectedTextBoxText", [](TP& p) { return p.SelectedTextBoxText(); }, ""},
      {"SelectedGroupCount", [](TP& p) { return Str(p.SelectedGroupCount()); }, "0"},
      {"HasSelection", [](TP& p) { return Str(p.HasSelection()); }, "false"},
      {"SelectShapesInEllipse", [](TP& p) { return Str(p.SelectShapesInEllipse(0, 0, 500, 500)); }, "-1"},
      {"MoveSelectedShapesBy", [](TP& p) { return Str(p.MoveSelectedShapesBy(5, 5)); }, "false"},
      {"SelectNext", [](TP& p) { p.SelectNext(); return AnsiString("-"); }, "-"},
      {"ToggleSelectedSkin", [](TP& p) { p.ToggleSelectedSkin(); return AnsiString("-"); }, "-"},
      {"ExecEditCommand", [](TP& p) { return Str(p.ExecEditCommand(nullptr, "zoom_out_a=1")); }, "false"},
      {"QueryCommand", [](TP& p) { return p.QueryCommand(nullptr, "GetRect"); }, ""},
      {"GetSelectionText", [](TP& p) { return p.GetSelectionText(); }, ""},
      {"GetShadowText", [](TP& p) { return p.GetShadowText(); }, ""},
      {"GetSelectedUnitsText", [](TP& p) { return p.GetSelectedUnitsText(); }, ""},
      {"FirstMultiShapeSelected", [](TP& p) { return Str(p.FirstMultiShapeSelected()); }, "-1"},
      {"SelectedShapeIndices", [](TP& p) { TStringList l; return Str(p.SelectedShapeIndices(l)); }, "-1"},
      {"SetGroupName", [](TP& p) { return Str(p.SetGroupName(nullptr, "GName", "x")); }, "false"},
      {"AddMaterial", [](TP& p) { return Str(p.AddMaterial(SquareGroup(1, 1, 5), 0, 0, true)); }, "-1"},
      {"AddNamedMaterial",
       [](TP& p) { return Str(p.AddNamedMaterial("n", "f", SquareGroup(1, 1, 5), 0, 0, true)); },
       "-1,-1"},
      {"DeleteSelection", [](TP& p) { return Str(p.DeleteSelection(nullptr)); }, "false"},
      {"CutSelection", [](TP& p) { return Str(p.CutSelection(nullptr)); }, "false"},
      {"ErasePointsNear", [](TP& p) { return Str(p.ErasePointsNear(0, 0, false)); }, "false"},
      {"DragHandle", [](TP& p) { return Str(p.DragHandle(5, 5, 3, false)); }, "false"},
      {"MoveSelectionBy", [](TP& p) { return Str(p.MoveSelectionBy(5, 5)); }, "false"},
      {"PressForTransform", [](TP& p) { p.PressForTransform(5, 5); return AnsiString("-"); }, "-"},
      {"FinishEditCurrent", [](TP& p) { return Str(p.FinishEditCurrent()); }, "false"},
      {"SetPenColour", [](TP& p) { return Str(p.SetPenColour(255)); }, "false"},
      {"SelectedFigureJoint", [](TP& p) { return Str(p.SelectedFigureJoint()); }, "-1"},
      {"GetBoneRect",
       [](TP& p) { const TRect r = p.GetBoneRect(4); return Str(TRectD{double(r.left), double(r.top), double(r.right), double(r.bottom)}); },
       "0,0,0,0"},
      {"HeadPartRect", [](TP& p) { return Str(p.HeadPartRect("Face")); }, "0,0,0,0"},
      {"FigureHeadText", [](TP& p) { return p.FigureHeadText(); }, ""},
      {"SetFigureBoneItem", [](TP& p) { return Str(p.SetFigureBoneItem(6, "x", false)); }, "false"},
      {"FirstGroupWithStyleOne", [](TP& p) { return Str(p.FirstGroupWithStyleOne()); }, "-1"},
      {"SetSelectedShapeStyle", [](TP& p) { return Str(p.SetSelectedShapeStyle(1)); }, "-1"},
      {"SplitSelectionText", [](TP& p) { return p.SplitSelectionText(true); }, ""},
      {"RegionStepFive", [](TP& p) { return Str(p.RegionStepFive({10, 10, 50, 50, 1})); }, "false"},
      {"CheckMergeSelection", [](TP& p) { return p.CheckMergeSelection(); }, ""},
      {"MirrorCurrentLayer", [](TP& p) { p.MirrorCurrentLayer(nullptr, 0, 800); return AnsiString("-"); }, "-"},
  };
  for (bool with_layers : {false, true}) {
    for (const DefaultCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (with_layers ? " (layers, none current)" : " (no layers)"));
      auto page = with_layers ? TwoSelectedLayers(-1) : std::make_unique<TP>();
      const AnsiString before = page->GetText(true);
      EXPECT_EQ(c.call(*page), c.expected);
      EXPECT_EQ(page->GetText(true), before);
    }
  }
}

struct RouteCase {
  const char* name;
  std::function<AnsiString(TP&)> through_page;
  std::function<AnsiString(TL&)> on_layer;
};

// With a current layer the page answers what that layer answers to the same
// call, and the change lands on that layer (compared on a twin page).
TEST(PageOperations, CurrentLayerMembersActOnTheCurrentLayer) {
  const std::vector<RouteCase> cases = {
      {"SelectedGroupCount", [](TP& p) { return Str(p.SelectedGroupCount()); },
       [](TL& l) { return Str(l.SelectedGroupCount()); }},
      {"DeselectCurrentLayer", [](TP& p) { return Str(p.DeselectCurrentLayer()); },
       [](TL& l) { return Str(l.Deselect()); }},
      {"QueryCommand", [](TP& p) { return p.QueryCommand(nullptr, "GetRect"); },
       [](TL& l) { return l.QueryCommand(nullptr, "GetRect"); }},
      {"SelectedColours", [](TP& p) { return Str(p.SelectedColours()); },
       [](TL& l) { std::pair<int, int> c{0, kWhite}; l.SelectedColours(c.first, c.second); return Str(c); }},
      {"GetSelectionText", [](TP& p) { return p.GetSelectionText(); },
       [](TL& l) { return l.WriteSelectionText(); }},
      {"HandleAt", [](TP& p) { return Str(p.HandleAt(200, 200)); },
       [](TL& l) { return Str(l.HandleAt(200, 200)); }},
      {"ExecEditCommand", [](TP& p) { return Str(p.ExecEditCommand(nullptr, "zoom_out_a=1")); },
       [](TL& l) { return Str(l.ExecEditCommand(nullptr, "zoom_out_a=1")); }},
      {"MoveSelectedShapesBy", [](TP& p) { return Str(p.MoveSelectedShapesBy(7, 3)); },
       [](TL& l) { return Str(l.MoveSelectedShapesBy(7, 3)); }},
      {"CutSelection", [](TP& p) { return Str(p.CutSelection(nullptr)); },
       [](TL& l) { return Str(l.DeleteSelectedShapes(nullptr)); }},
      {"SetBrushColour", [](TP& p) { return Str(p.SetBrushColour(255)); },
       [](TL& l) { return Str(l.SetBrushColour(255)); }},
      {"MoveSelectionBy", [](TP& p) { return Str(p.MoveSelectionBy(4, 6)); },
       [](TL& l) { return Str(l.MoveSelectionBy(4, 6)); }},
      {"SetPenColour", [](TP& p) { return Str(p.SetPenColour(255)); },
       [](TL& l) { return Str(l.SetPenColour(255)); }},
      {"SplitSelectionText", [](TP& p) { return p.SplitSelectionText(false); },
       [](TL& l) { return l.SplitSelectionText(false); }},
  };
  for (const RouteCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto page = TwoSelectedLayers(1);
    auto twin = TwoSelectedLayers(1);
    ASSERT_EQ(twin->Layer(1)->SelectedGroupCount(), 1);
    EXPECT_EQ(c.through_page(*page), c.on_layer(*twin->Layer(1)));
    EXPECT_EQ(page->GetText(true), twin->GetText(true));
  }
}

TEST(PageOperations, AddMaterialGoesOnTopOfTheCurrentLayer) {
  auto page = TwoSelectedLayers(0);
  EXPECT_EQ(page->AddMaterial(SquareGroup(5, 5, 5), 0, 0, false), 0);
  EXPECT_EQ(page->Layer(0)->GroupCount, 3);
  EXPECT_EQ(page->Layer(1)->GroupCount, 1);
  EXPECT_EQ(page->AddNamedMaterial("star", "", SquareGroup(5, 5, 5) + SquareGroup(9, 9, 5), 0, 0,
                                   false),
            std::make_pair(0, 4));
  EXPECT_EQ(page->Layer(0)->Group(4)->GName, "star");
  EXPECT_EQ(page->Layer(0)->Group(3)->GName, "star");
}

TEST(PageOperations, DeselectAllIsTrueWhenOnlyAnotherLayerHadASelection) {
  auto page = TwoSelectedLayers(0);
  page->Layer(0)->Deselect();
  EXPECT_TRUE(page->DeselectAll());
  EXPECT_FALSE(page->Layer(1)->HasSelection());
  EXPECT_FALSE(page->DeselectAll());
}

TEST(PageOperations, EveryLayerAnswersAreCombined) {
  auto page = TwoSelectedLayers(0);
  EXPECT_EQ(page->CountDrawPoints(),
            page->Layer(0)->CountDrawPoints() + page->Layer(1)->CountDrawPoints());
  EXPECT_EQ(page->CountDrawPoints(), 3);
  EXPECT_TRUE(page->HasNoPictures());
  EXPECT_FALSE(page->HasLightCurve());
  EXPECT_EQ(page->FirstFrameLayer(), -1);
  EXPECT_EQ(page->FirstPositionBlockLayer(), -1);
  EXPECT_EQ(Str(page->PositionBlockBounds()), "0,0,0,0");

  // Only the second layer holds a frame rectangle and a positioning block.
  page->Layer(1)->AddMaterial({}, {}, KindGroup(10, 10, 40, 2020) + KindGroup(50, 60, 20, 5000), 0,
                              0, false, false);
  EXPECT_EQ(page->FirstFrameLayer(), 1);
  EXPECT_EQ(page->FirstPositionBlockLayer(), 1);
  EXPECT_EQ(page->PositionBlockBounds(), page->Layer(1)->PositionBlockBounds());
  EXPECT_FALSE(page->PositionBlockBounds() == TRectD{});

  // Named look-ups cross the layers.
  TStringList names;
  page->CollectGroupNames(names);
  EXPECT_EQ(names.Count(), 3);
  EXPECT_TRUE(page->DeleteNamedGroups("C"));
  EXPECT_TRUE(page->Layer(1)->Group(0)->Deleted);
  EXPECT_FALSE(page->DeleteNamedGroups("nobody"));
  EXPECT_TRUE(page->SelectGroupsByName("b"));
  EXPECT_FALSE(page->SelectGroupsByName("nobody"));
  EXPECT_TRUE(page->RenameGroups("a", "z"));
  EXPECT_EQ(page->Layer(0)->Group(0)->GName, "z");
}

TEST(PageOperations, FirstAnswerOfTheLayersInOrder) {
  auto page = TwoSelectedLayers(0);
  // Only the second layer holds a group named c.
  EXPECT_EQ(page->NamedGroupCopyText("c"), page->Layer(1)->NamedGroupCopyText("c"));
  EXPECT_NE(page->NamedGroupCopyText("c"), "");
  EXPECT_EQ(page->NamedGroupCopyText("nobody"), "");
  EXPECT_TRUE(page->AddShadowOf("c", SquareGroup(0, 0, 5), 0));
  EXPECT_EQ(page->Layer(1)->Group(0)->GName, "c_阴影"_gbk);
  EXPECT_FALSE(page->AddShadowOf("nobody", SquareGroup(0, 0, 5), 0));
  EXPECT_EQ(page->FirstPoseLine(), "");
  EXPECT_EQ(page->FirstExpressionText(), "");
}

TEST(PageOperations, CollectGroupNamesParsesAnUnparsedPage) {
  TP page;
  page.RawText = LayerOf(SquareGroup(0, 0, 10, "GName=a\r\n"));
  TStringList names;
  page.CollectGroupNames(names);
  EXPECT_TRUE(page.IsParsed());
  ASSERT_EQ(names.Count(), 1);
  EXPECT_EQ(names[0], "A");
}

TEST(PageOperations, ListedLayersSkipBadIndices) {
  auto page = TwoSelectedLayers(0);
  const AnsiString layer0 = page->Layer(0)->GetText();
  page->ScaleLayerPositionsAbout({-1, 1, 7}, 0, 0, 2, 2);
  EXPECT_EQ(page->Layer(0)->GetText(), layer0);
  EXPECT_EQ(page->Layer(1)->Group(0)->BoxLeft(), 415);  // centre 215 doubled, width kept

  // Deleting by area: only the listed layer loses the groups inside.
  EXPECT_FALSE(page->DeleteByAreaInLayers({5}, 10, 10, 50, 50, false, false));
  EXPECT_TRUE(page->DeleteByAreaInLayers({-3, 0}, 10, 10, 50, 50, false, false));
  EXPECT_TRUE(page->Layer(0)->Group(0)->Deleted);
  EXPECT_FALSE(page->Layer(0)->Group(1)->Deleted);

  EXPECT_FALSE(page->DeleteGroupAt(9, 0));
  EXPECT_TRUE(page->DeleteGroupAt(1, 0));
  EXPECT_TRUE(page->Layer(1)->Group(0)->Deleted);
}

TEST(PageOperations, FlipHorizontalMirrorsEveryLayerMirrorCurrentOnlyOne) {
  auto page = TwoSelectedLayers(1);
  page->MirrorCurrentLayer(nullptr, 0, 800);
  EXPECT_EQ(page->Layer(0)->Group(0)->BoxLeft(), 0);
  EXPECT_EQ(page->Layer(1)->Group(0)->BoxLeft(), 800 - 230);
  page->FlipHorizontal(nullptr, 0, 800);
  EXPECT_EQ(page->Layer(0)->Group(0)->BoxLeft(), 780);
  EXPECT_EQ(page->Layer(1)->Group(0)->BoxLeft(), 200);
}

}  // namespace
}  // namespace hlxk
