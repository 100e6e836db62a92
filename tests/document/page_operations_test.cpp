// The page operations over layers: the current-layer members' defaults
// without a current layer, the layer members' answers on an empty layer and
// on one layer of two, and the every-layer and listed-layer operations with
// their combined answers.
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

// The Str overloads turn answers of different types into one text form, so that one case table can
// hold members returning a number, a bool, a pair or a rectangle. The bool overload is needed as
// well: without it a bool would convert to int and print as 1 or 0, not as true or false.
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
  // Relies on SquareGroup writing "Shape=0". The first occurrence, seven characters long, is
  // replaced, so kind 2020 gives "Shape=2020". If the fixture stopped writing that text, find
  // would return npos and replace would throw instead of quietly leaving a plain square.
  AnsiString text = SquareGroup(x, y, size, extra);
  const size_t at = text.find("Shape=0");
  text.replace(at, 7, "Shape=" + std::to_string(kind));
  return text;
}

// Wraps group text in the markers of one layer. Results can be joined end to end, which is how a
// page text with two layers is built below.
AnsiString LayerOf(const AnsiString& groups) { return "L\r\n" + groups + "LEnd\r\n"; }

// Two layers: layer 0 holds squares at (0, 0) and (100, 0), layer 1 one at
// (200, 200), all selected.
std::unique_ptr<TP> TwoSelectedLayers(int current) {
  // The page is filled from text in one insertion, so both layers pass through the same parsing as
  // pasted material.
  auto page = std::make_unique<TP>();
  page->InsertText(LayerOf(SquareGroup(0, 0, 20, "GName=a\r\n") + SquareGroup(100, 0, 20, "GName=b\r\n")) +
                       LayerOf(SquareGroup(200, 200, 30, "GName=c\r\n")),
                   0, 0, true);
  // Set after the insertion, so that the caller's index stands whatever the insertion itself made
  // current. Passing -1 gives a page that has layers but no current one.
  page->CurrentLayer = current;
  return page;
}

// One row of the table: the name labels a failure, call runs one member and returns its answer as
// text, and expected is that text. Members without a result return "-", so for them the real check
// is that the page text did not change.
struct DefaultCase {
  const char* name;
  std::function<AnsiString(TP&)> call;
  AnsiString expected;
};

// Without a current layer the page's current-layer members answer their
// default and leave the layers as they were, even when the page has layers.
TEST(PageOperations, WithoutCurrentLayerAnswerTheDefaultAndChangeNothing) {
  // The defaults differ by return type: -1 for the layer index of AddMaterial, and -1 in both
  // places for the pair of AddNamedMaterial. The material passed in is valid, so the missing
  // current layer is the reason for the refusal.
  const std::vector<DefaultCase> cases = {
      {"ToggleSelectedSkin",
       [](TP& p) {
         p.ToggleSelectedSkin();
         return AnsiString("-");
       },
       "-"},
      {"AddMaterial", [](TP& p) { return Str(p.AddMaterial(SquareGroup(1, 1, 5), 0, 0, true)); },
       "-1"},
      {"AddNamedMaterial",
       [](TP& p) { return Str(p.AddNamedMaterial("n", "f", SquareGroup(1, 1, 5), 0, 0, true)); },
       "-1,-1"},
      {"MirrorCurrentLayer",
       [](TP& p) {
         p.MirrorCurrentLayer(nullptr, 0, 800);
         return AnsiString("-");
       },
       "-"},
  };
  // Each case runs twice, once on a page without layers and once on a page with two layers and
  // CurrentLayer at -1. The second run catches a member that falls back to layer 0 instead of
  // answering its default.
  for (bool with_layers : {false, true}) {
    for (const DefaultCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (with_layers ? " (layers, none current)" : " (no layers)"));
      // A new page for each case keeps a change made by one member from reaching the next one.
      auto page = with_layers ? TwoSelectedLayers(-1) : std::make_unique<TP>();
      // The text is taken before the call, because the comparison afterwards is what shows that
      // nothing was added, moved or deselected.
      const AnsiString before = page->GetText(true);
      EXPECT_EQ(c.call(*page), c.expected);
      EXPECT_EQ(page->GetText(true), before);
    }
  }
}

// The same kind of row as DefaultCase, but its call receives a single layer instead of the page.
struct LayerCase {
  const char* name;
  std::function<AnsiString(TL&)> call;
  AnsiString expected;
};

// On a layer with nothing in it the selection, command and figure members
// answer their empty value and leave the layer as it was.
TEST(LayerOperations, EmptyLayerAnswersTheEmptyValueAndChangesNothing) {
  // The empty value is not the same for every member. HandleAt, SelectedShapeKind,
  // SelectedShapeMode, SelectShapesInEllipse and SelectedFigureJoint answer -1, while SelectAll,
  // SelectedGroupCount, FirstShapeSelectState and SelectedColour answer 0. A caller that tests for
  // the wrong one would take an empty layer for a hit.
  const std::vector<LayerCase> cases = {
      {"ClickSelect",
       [](TL& l) {
         l.ClickSelect(5, 5, 0, false);
         return AnsiString("-");
       },
       "-"},
      {"LeaveVertexMode", [](TL& l) { return Str(l.LeaveVertexMode()); }, "false"},
      {"Deselect", [](TL& l) { return Str(l.Deselect()); }, "false"},
      {"PointOnSelection", [](TL& l) { return Str(l.PointOnSelection(5, 5)); }, "false"},
      {"HandleAt", [](TL& l) { return Str(l.HandleAt(0, 0)); }, "-1"},
      {"ClickPoints", [](TL& l) { return Str(l.ClickPoints(5, 5)); }, "false"},
      {"FirstShapeSelectState", [](TL& l) { return Str(l.FirstShapeSelectState()); }, "0"},
      {"SetBrushColour", [](TL& l) { return Str(l.SetBrushColour(255)); }, "false"},
      {"ToggleSelectAt", [](TL& l) { return Str(l.ToggleSelectAt(5, 5)); }, "false"},
      {"SelectInRect", [](TL& l) { return Str(l.SelectInRect(0, 0, 500, 500)); }, "false"},
      {"SelectAll", [](TL& l) { return Str(l.SelectAll()); }, "0"},
      {"SelectedShapeKind", [](TL& l) { return Str(l.SelectedShapeKind()); }, "-1"},
      {"SelectedShapeMode", [](TL& l) { return Str(l.SelectedShapeMode()); }, "-1"},
      {"SelectedColour", [](TL& l) { return Str(l.SelectedColour()); }, "0"},
      {"SelectedTextBoxText", [](TL& l) { return l.SelectedTextBoxText(); }, ""},
      {"SelectedGroupCount", [](TL& l) { return Str(l.SelectedGroupCount()); }, "0"},
      {"HasSelection", [](TL& l) { return Str(l.HasSelection()); }, "false"},
      {"SelectShapesInEllipse", [](TL& l) { return Str(l.SelectShapesInEllipse(0, 0, 500, 500)); },
       "-1"},
      {"MoveSelectedShapesBy", [](TL& l) { return Str(l.MoveSelectedShapesBy(5, 5)); }, "false"},
      {"SelectNext",
       [](TL& l) {
         l.SelectNext();
         return AnsiString("-");
       },
       "-"},
      {"ExecEditCommand", [](TL& l) { return Str(l.ExecEditCommand(nullptr, "zoom_out_a=1")); },
       "false"},
      {"QueryCommand", [](TL& l) { return l.QueryCommand(nullptr, "GetRect"); }, ""},
      {"WriteSelectionText", [](TL& l) { return l.WriteSelectionText(); }, ""},
      {"WriteShadowText", [](TL& l) { return l.WriteShadowText(); }, ""},
      {"SelectedUnitsAllText", [](TL& l) { return l.SelectedUnitsAllText(); }, ""},
      {"SetGroupName", [](TL& l) { return Str(l.SetGroupName(nullptr, "GName", "x")); }, "false"},
      {"DeleteSelection", [](TL& l) { return Str(l.DeleteSelection(nullptr)); }, "false"},
      {"DeleteSelectedShapes", [](TL& l) { return Str(l.DeleteSelectedShapes(nullptr)); }, "false"},
      {"ErasePointsNear", [](TL& l) { return Str(l.ErasePointsNear(0, 0, false)); }, "false"},
      {"DragHandle", [](TL& l) { return Str(l.DragHandle(5, 5, 3, false)); }, "false"},
      {"MoveSelectionBy", [](TL& l) { return Str(l.MoveSelectionBy(5, 5)); }, "false"},
      {"PressForTransform",
       [](TL& l) {
         l.PressForTransform(5, 5);
         return AnsiString("-");
       },
       "-"},
      {"Current", [](TL& l) { return Str(l.Current() != nullptr); }, "false"},
      {"SetPenColour", [](TL& l) { return Str(l.SetPenColour(255)); }, "false"},
      {"SelectedFigureJoint", [](TL& l) { return Str(l.SelectedFigureJoint()); }, "-1"},
      {"GetBoneRect",
       [](TL& l) {
         // GetBoneRect gives whole-number sides while Str takes a TRectD. The explicit conversions
         // are required, since brace initialisation does not allow an int variable to narrow to
         // double.
         const TRect r = l.GetBoneRect(4);
         return Str(TRectD{double(r.left), double(r.top), double(r.right), double(r.bottom)});
       },
       "0,0,0,0"},
      {"HeadPartRect", [](TL& l) { return Str(l.HeadPartRect("Face")); }, "0,0,0,0"},
      {"FigureHeadText", [](TL& l) { return l.FigureHeadText(); }, ""},
      {"SetFigureBoneItem", [](TL& l) { return Str(l.SetFigureBoneItem(6, "x", false)); }, "false"},
      {"SplitSelectionText", [](TL& l) { return l.SplitSelectionText(true); }, ""},
  };
  for (const LayerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Constructing with true has to leave a current layer, because the next line dereferences
    // Current() without a check. A page built without the argument serves as the page without
    // layers in the test above.
    TP page(true);
    TL& layer = *page.Current();
    const AnsiString before = page.GetText(true);
    EXPECT_EQ(c.call(layer), c.expected);
    EXPECT_EQ(page.GetText(true), before);
  }
}

// A layer member acts on its own layer only: the other layer of the page
// stays as it was, and the answer is the one of that layer's selection.
TEST(LayerOperations, MembersActOnTheirOwnLayerOnly) {
  // Expected answers come from layer 1 alone, which holds one selected square of size 30 at (200,
  // 200). GetRect therefore reads "200,200,30,30": left, top, width and height, not a right and
  // bottom of 230. A page-wide count would give 3 instead of 1.
  const std::vector<LayerCase> cases = {
      {"SelectedGroupCount", [](TL& l) { return Str(l.SelectedGroupCount()); }, "1"},
      {"Deselect", [](TL& l) { return Str(l.Deselect()); }, "true"},
      {"QueryCommand", [](TL& l) { return l.QueryCommand(nullptr, "GetRect"); }, "200,200,30,30"},
      {"WriteSelectionText",
       [](TL& l) { return AnsiString(l.WriteSelectionText().empty() ? "empty" : "text"); }, "text"},
      {"HandleAt", [](TL& l) { return Str(l.HandleAt(200, 200)); }, "-1"},
      {"ExecEditCommand", [](TL& l) { return Str(l.ExecEditCommand(nullptr, "zoom_out_a=1")); },
       "true"},
      {"MoveSelectedShapesBy", [](TL& l) { return Str(l.MoveSelectedShapesBy(7, 3)); }, "true"},
      {"DeleteSelectedShapes", [](TL& l) { return Str(l.DeleteSelectedShapes(nullptr)); }, "true"},
      {"SetBrushColour", [](TL& l) { return Str(l.SetBrushColour(255)); }, "true"},
      {"MoveSelectionBy", [](TL& l) { return Str(l.MoveSelectionBy(4, 6)); }, "true"},
      {"SetPenColour", [](TL& l) { return Str(l.SetPenColour(255)); }, "true"},
      {"SplitSelectionText",
       [](TL& l) { return AnsiString(l.SplitSelectionText(false).empty() ? "empty" : "text"); },
       "empty"},
  };
  for (const LayerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Layer 0 is selected too, and that matters: a member that wrongly worked on the selection of
    // the whole page would find squares there and change the text compared below.
    auto page = TwoSelectedLayers(1);
    const AnsiString other = page->Layer(0)->GetText();
    EXPECT_EQ(c.call(*page->Layer(1)), c.expected);
    EXPECT_EQ(page->Layer(0)->GetText(), other);
  }
}

TEST(PageOperations, AddMaterialGoesOnTopOfTheCurrentLayer) {
  // Layer 0 is current and starts with two groups, so new material lands at index 2 and upwards.
  auto page = TwoSelectedLayers(0);
  // The answer is the index of the layer that took the material, here 0. It is not the index of
  // the new group, which would be 2.
  EXPECT_EQ(page->AddMaterial(SquareGroup(5, 5, 5), 0, 0, false), 0);
  EXPECT_EQ(page->Layer(0)->GroupCount, 3);
  EXPECT_EQ(page->Layer(1)->GroupCount, 1);
  // The pair holds the layer index and the index of the last group added. Layer 0 has three groups
  // by now, so the two new ones take indices 3 and 4 and the answer is (0, 4). Both receive the
  // name, as the next checks show.
  EXPECT_EQ(page->AddNamedMaterial("star", "", SquareGroup(5, 5, 5) + SquareGroup(9, 9, 5), 0, 0,
                                   false),
            std::make_pair(0, 4));
  EXPECT_EQ(page->Layer(0)->Group(4)->GName, "star");
  EXPECT_EQ(page->Layer(0)->Group(3)->GName, "star");
}

TEST(PageOperations, DeselectAllIsTrueWhenOnlyAnotherLayerHadASelection) {
  auto page = TwoSelectedLayers(0);
  // Layer 0 is cleared first, so the true below can come from layer 1 alone. An answer taken only
  // from the current or the first layer would be false.
  page->Layer(0)->Deselect();
  EXPECT_TRUE(page->DeselectAll());
  EXPECT_FALSE(page->Layer(1)->HasSelection());
  // The second call finds no selection left, so true means that something was really deselected,
  // not merely that the call ran.
  EXPECT_FALSE(page->DeselectAll());
}

TEST(PageOperations, EveryLayerAnswersAreCombined) {
  auto page = TwoSelectedLayers(0);
  // Numbers are added up over the layers: two squares on layer 0 and one on layer 1 make 3. The
  // fixed number after it keeps the test from passing when both sides are wrong in the same way.
  EXPECT_EQ(page->CountDrawPoints(),
            page->Layer(0)->CountDrawPoints() + page->Layer(1)->CountDrawPoints());
  EXPECT_EQ(page->CountDrawPoints(), 3);
  EXPECT_TRUE(page->HasNoPictures());
  EXPECT_FALSE(page->HasLightCurve());
  // The first-layer searches answer a layer index, so 0 is a valid hit and -1 stands for none.
  EXPECT_EQ(page->FirstFrameLayer(), -1);
  EXPECT_EQ(page->FirstPositionBlockLayer(), -1);
  EXPECT_EQ(Str(page->PositionBlockBounds()), "0,0,0,0");

  // Only the second layer holds a frame rectangle and a positioning block.
  page->Layer(1)->AddMaterial({}, {}, KindGroup(10, 10, 40, 2020) + KindGroup(50, 60, 20, 5000), 0,
                              0, false, false);
  EXPECT_EQ(page->FirstFrameLayer(), 1);
  EXPECT_EQ(page->FirstPositionBlockLayer(), 1);
  // Layer 0 has no positioning block and must add nothing. If its empty rectangle were joined in,
  // the left and top of the result would be pulled to 0.
  EXPECT_EQ(page->PositionBlockBounds(), page->Layer(1)->PositionBlockBounds());
  // Keeps the comparison above from passing on two empty rectangles.
  EXPECT_FALSE(page->PositionBlockBounds() == TRectD{});

  // Named look-ups cross the layers.
  TStringList names;
  page->CollectGroupNames(names);
  // The page has five groups by now, but the two added from KindGroup were given no name and do
  // not add to the list, which leaves a, b and c.
  EXPECT_EQ(names.Count(), 3);
  // The upper-case "C" finds the group named c, so case does not count here. Deleting only marks
  // the group: it keeps its index and can still be reached through Group(0).
  EXPECT_TRUE(page->DeleteNamedGroups("C"));
  EXPECT_TRUE(page->Layer(1)->Group(0)->Deleted);
  // A name that no layer holds answers false, which lets a caller tell a missing name from a
  // completed operation.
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
  // Without this check, the comparison above would also hold if both look-ups found nothing.
  EXPECT_NE(page->NamedGroupCopyText("c"), "");
  EXPECT_EQ(page->NamedGroupCopyText("nobody"), "");
  EXPECT_TRUE(page->AddShadowOf("c", SquareGroup(0, 0, 5), 0));
  // After the call, index 0 of layer 1, where c stood, holds a group whose name is c with the
  // suffix added. Code that keeps group indices across AddShadowOf has to look them up again.
  EXPECT_EQ(page->Layer(1)->Group(0)->GName, "c_阴影"_gbk);
  EXPECT_FALSE(page->AddShadowOf("nobody", SquareGroup(0, 0, 5), 0));
  // The page holds only plain squares, so there is no figure to supply a pose line or an
  // expression and both answers are empty.
  EXPECT_EQ(page->FirstPoseLine(), "");
  EXPECT_EQ(page->FirstExpressionText(), "");
}

TEST(PageOperations, CollectGroupNamesParsesAnUnparsedPage) {
  TP page;
  // Assigning RawText does not parse it. CollectGroupNames has to do that itself, otherwise it
  // would see a page without layers and return an empty list.
  page.RawText = LayerOf(SquareGroup(0, 0, 10, "GName=a\r\n"));
  TStringList names;
  page.CollectGroupNames(names);
  EXPECT_TRUE(page.IsParsed());
  // ASSERT stops the test here when the list is empty, before names[0] is read.
  ASSERT_EQ(names.Count(), 1);
  // The collected name is in upper case although the group is named a, so the list suits look-ups
  // that ignore case but not the display of the original spelling.
  EXPECT_EQ(names[0], "A");
}

TEST(PageOperations, ListedLayersSkipBadIndices) {
  auto page = TwoSelectedLayers(0);
  // An index past the last layer answers null instead of failing, so callers with an unchecked
  // index must test the pointer before using it.
  EXPECT_EQ(page->Layer(9), nullptr);
  EXPECT_TRUE(page->Layer(1)->DeleteGroupAt(0));
  // The group stays in place with its Deleted mark set, so indices of later groups do not shift.
  EXPECT_TRUE(page->Layer(1)->Group(0)->Deleted);
}

TEST(PageOperations, FlipHorizontalMirrorsEveryLayerMirrorCurrentOnlyOne) {
  auto page = TwoSelectedLayers(1);
  page->MirrorCurrentLayer(nullptr, 0, 800);
  EXPECT_EQ(page->Layer(0)->Group(0)->BoxLeft(), 0);
  // The new left side is 800 minus the old right side. The square spans 200 to 230, so it moves to
  // 570. Layer 0 keeps its left side at 0 because it is not current.
  EXPECT_EQ(page->Layer(1)->Group(0)->BoxLeft(), 800 - 230);
  page->FlipHorizontal(nullptr, 0, 800);
  // Now both layers are mirrored. The square from 0 to 20 moves to 800 - 20 = 780, and the one
  // already mirrored, from 570 to 600, returns to 800 - 600 = 200.
  EXPECT_EQ(page->Layer(0)->Group(0)->BoxLeft(), 780);
  EXPECT_EQ(page->Layer(1)->Group(0)->BoxLeft(), 200);
}

}  // namespace
}  // namespace hlxk
