// Scene operations of the page: wrappers over the layers, the named
// look-up, the element pickers, counting, selecting at a point, the debug
// listing and the operations on whole layers.
#include <gtest/gtest.h>

#include "document/page.h"
#include "document/scene_fixtures.h"
#include "foundation/run_context.h"
#include "platform/gbk.h"
#include "shapes/shape.h"
#include "support/fake_clock.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using scene_fixtures::LayerText;
using scene_fixtures::MakePage;
using scene_fixtures::Named;

using Pair = TP::TLayerGroup;

TEST(PageSceneTest, FindNamedGroupWithAnEmptyNameFindsNothing) {
  auto p = MakePage({LayerText({Named("a", 0, 0)})});
  // Preset to a wrong value, so that the checks for -1 prove the search resets both fields even
  // when it has no name to look for.
  p->FoundLayer = 3;
  p->FoundGroup = 3;
  EXPECT_EQ(p->FindNamedGroup(""), TRectD{});
  EXPECT_EQ(p->FoundLayer, -1);
  EXPECT_EQ(p->FoundGroup, -1);
}

TEST(PageSceneTest, FindNamedGroupStopsAtTheFirstLayerThatHasIt) {
  auto p = MakePage({LayerText({Named("b", 0, 0)}),
                     LayerText({Named("x", 0, 0), Named("a$2", 20, 0, 20)}),
                     LayerText({Named("a", 90, 0)})});
  // "A" finds a$2, so neither case nor the $ number counts. The square of size 20 at (20, 0) gives
  // the rectangle 20, 0, 40, 20. The group on layer 2 also matches but is not reached.
  EXPECT_EQ(p->FindNamedGroup("A"), (TRectD{20, 0, 40, 20}));
  EXPECT_EQ(p->FoundLayer, 1);
  EXPECT_EQ(p->FoundGroup, 1);
  EXPECT_EQ(p->FindNamedGroup("zz"), TRectD{}) << "the last layer's answer";
  EXPECT_EQ(p->FoundLayer, -1);
}

// Elements A, B, B$1, B$2, C over two layers, after a background layer.
std::unique_ptr<TP> Elements() {
  // The B family crosses from layer 1 to layer 2, and an unnamed group stands between B$2 and C.
  // The walks below must therefore cross a layer border and pass over a group without a name.
  return MakePage({LayerText({Named("bk1", 0, 0)}, true),
                   LayerText({Named("A", 0, 0), Named("B", 0, 0), Named("B$1", 0, 0)}),
                   LayerText({Named("B$2", 0, 0), Named("", 0, 0), Named("C", 0, 0)})});
}

TEST(PageSceneTest, NextAndPreviousSkipTheSelectedFamily) {
  auto p = Elements();
  EXPECT_EQ(p->NextElement(), (Pair{-1, -1})) << "nothing selected";
  p->Layer(1)->Group(0)->G_select = 1;  // A
  EXPECT_EQ(p->NextElement(), (Pair{1, 1})) << "B";
  p->Layer(1)->Group(0)->G_select = 0;
  p->Layer(1)->Group(1)->G_select = 1;  // B
  // From B at (1, 1) the walk passes B$1 at (1, 2) and B$2 at (2, 0), which belong to the same
  // family, then the unnamed group at (2, 1), and stops at C.
  EXPECT_EQ(p->NextElement(), (Pair{2, 2})) << "C, past B$1 and B$2";
  EXPECT_EQ(p->PreviousElement(), (Pair{1, 0})) << "A";
  p->Layer(1)->Group(1)->G_select = 0;
  p->Layer(2)->Group(2)->G_select = 1;  // C
  EXPECT_EQ(p->NextElement(), (Pair{-1, -1})) << "none after it";
  // Going backwards it stops at the nearest named group of another family. That is B$2, not the
  // family's first member B.
  EXPECT_EQ(p->PreviousElement(), (Pair{2, 0})) << "B$2";
}

TEST(PageSceneTest, FirstAndLastElementSkipBackgroundsAndIneligibleGroups) {
  auto p = Elements();
  EXPECT_EQ(p->FirstElement(), (Pair{1, 0}));
  EXPECT_EQ(p->LastElement(), (Pair{2, 2}));
  p->Layer(2)->Group(2)->G_Hide = true;
  p->Layer(1)->Group(0)->bl_as_bk = true;
  // With A marked as background and C hidden, the ends move inwards: the first is B at (1, 1), and
  // the last is B$2 at (2, 0), because (2, 1) has no name.
  EXPECT_EQ(p->FirstElement(), (Pair{1, 1}));
  EXPECT_EQ(p->LastElement(), (Pair{2, 0}));
}

TEST(PageSceneTest, PickRandomGroupSkipsBackgroundLayers) {
  auto bk_only = MakePage({LayerText({Named("a", 0, 0)}, true)});
  // The search has to end with an answer when there is no layer to pick from. Redrawing until a
  // usable layer came up would not finish here.
  EXPECT_EQ(bk_only->PickRandomGroup(), (Pair{-1, -1}));

  auto p = Elements();
  // Layer 0 (background), then layer 2; its groups 1 (unnamed), then 2.
  fakes::ScriptedRandom random({0, 2, 1, 2});
  // The scripted numbers replace the random source while this object is in scope. They are used up
  // in the order of the draws, so an extra or a missing draw in the code under test shifts every
  // later pick.
  fakes::ScopedRandom use(random);
  EXPECT_EQ(p->PickRandomGroup(), (Pair{2, 2}));
}

TEST(PageSceneTest, PickRandomGroupInLayerTakesHiddenGroups) {
  auto p = Elements();
  p->CurrentLayer = -1;
  EXPECT_EQ(p->PickRandomGroupInLayer(), (Pair{-1, -1}));
  p->CurrentLayer = 2;
  p->Layer(2)->Group(0)->G_Hide = true;
  // The first draw, 1, hits the unnamed group and is rejected. The second, 0, hits the hidden
  // group B$2 and is accepted, unlike in LastElement, which passes over hidden groups.
  fakes::ScriptedRandom random({1, 0});
  fakes::ScopedRandom use(random);
  EXPECT_EQ(p->PickRandomGroupInLayer(), (Pair{2, 0}));
}

TEST(PageSceneTest, CountElementsCountsAFamilyOnce) {
  auto p = MakePage({LayerText({Named("X", 0, 0), Named("Y$1", 0, 0), Named("Y$2", 0, 0)}),
                     LayerText({Named("y$3", 0, 0), Named("Z", 0, 0), Named("", 0, 0)}),
                     LayerText({Named("W", 0, 0)}, true)});
  p->Layer(1)->Group(1)->Deleted = true;
  // X is one element, and Y$1, Y$2 and y$3 make another, across layers and without regard to case.
  // The deleted Z, the unnamed group and W on the background layer do not count.
  EXPECT_EQ(p->CountElements(0), 2);
  p->Layer(0)->Group(0)->G_Hide = true;
  EXPECT_EQ(p->CountElements(1), 1) << "visible only: the Y family";
  EXPECT_EQ(p->CountElements(2), 1) << "hidden only: X";
  p->CurrentLayer = 1;
  EXPECT_EQ(p->CountElements(100), 1) << "the current layer: y$3";
  p->CurrentLayer = -1;
  // On layer 0 the hidden X still counts beside the Y family, so mode 100 limits the layer but not
  // the visibility.
  EXPECT_EQ(p->CountElements(100), 2) << "layer 0 without a current layer";
}

TEST(PageSceneTest, SelectAtPointPicksTheFurthestCentre) {
  // A point 40 px from the big box's centre and 10 px from the small one's.
  auto p = MakePage({LayerText({Named("big", 10, 10, 160), Named("small", 40, 70, 40)}),
                     LayerText({Named("other", 300, 300)})});
  p->Layer(1)->Group(0)->G_select = 1;
  // The centres are at 10 + 160 / 2 = 90 and 40 + 40 / 2 = 60 across, both at 90 down. From (50,
  // 90) that is 40 against 10, so the big box wins although the small one is nearer.
  EXPECT_TRUE(p->SelectAtPoint(50, 90, 0, false));
  EXPECT_EQ(p->Layer(0)->Group(0)->G_select, 1);
  EXPECT_EQ(p->Layer(0)->Group(1)->G_select, 0);
  EXPECT_EQ(p->Layer(1)->Group(0)->G_select, 0) << "everything else deselected";

  EXPECT_FALSE(p->SelectAtPoint(500, 500, 0, false));
  EXPECT_EQ(p->Layer(0)->Group(0)->G_select, 1) << "no winner, no deselect switch";
  // The last argument decides what a miss does: with true the old selection is cleared. The answer
  // is false either way, so it does not tell whether the selection changed.
  EXPECT_FALSE(p->SelectAtPoint(500, 500, 0, true));
  EXPECT_EQ(p->Layer(0)->Group(0)->G_select, 0);

  p->Layer(0)->Group(0)->G_Hide = true;
  EXPECT_TRUE(p->SelectAtPoint(50, 90, 0, false));
  EXPECT_EQ(p->Layer(0)->Group(1)->G_select, 1) << "mode 0 passes over hidden groups";
  EXPECT_TRUE(p->SelectAtPoint(50, 90, 2, false));
  EXPECT_EQ(p->Layer(0)->Group(0)->G_select, 1) << "mode 2 measures hidden groups as shown";
}

TEST(PageSceneTest, ListText) {
  auto p = MakePage({LayerText({Named("bg", 0, 0)}, true),
                     LayerText({Named("a", 0, 0, 10, "G_Value=5\r\n"),
                                Named("b$1", 20, 0, 20, "G_Hide=1\r\n"), Named("c", 40, 0)})});
  p->CurrentLayer = 1;
  TG& a = *p->Layer(1)->Group(0);
  a.G_select = 1;
  a.mode_style = "移动"_gbk;
  a.mode_ori = "左"_gbk;
  a.act_name = "跳"_gbk;
  p->Layer(1)->Group(2)->Deleted = true;
  p->Layer(1)->Group(2)->bl_as_bk = true;
  // The round brackets hold the centre and the square ones the size: a square of 10 at (0, 0)
  // reads (5,5)[10,10]. The hidden b$1 keeps its size but shows its centre as (0,0), and the
  // deleted c shows zeros for both.
  const AnsiString expected = "图层0:背景,\r\n"
                              "    bg:(5,5)[10,10]\r\n"
                              "图层1:√\r\n"
                              "    a:(5,5)[10,10][状态1][身份号5][移动-左](跳)\r\n"
                              "    b$1:(0,0)[20,20]隐藏\r\n"
                              "    c:(0,0)[0,0]删除背景\r\n"_gbk;
  // Both sides are converted to UTF-8 so that a mismatch is printed as readable text.
  EXPECT_EQ(platform::GbkToUtf8(p->ListText()), platform::GbkToUtf8(expected));
}

TEST(PageSceneTest, WrappersVisitEveryLayer) {
  auto p = MakePage({LayerText({Named("猫$1"_gbk, 0, 0)}), LayerText({Named("猫$2"_gbk, 0, 0)}),
                     LayerText({Named("猫"_gbk, 0, 0)})});
  // The answer is false even though two groups were deleted, so it cannot be used to find out
  // whether anything happened. The group without a $ number is kept.
  EXPECT_FALSE(p->DeleteFamilyClearName("猫"_gbk)) << "still false";
  EXPECT_TRUE(p->Layer(0)->Group(0)->Deleted);
  EXPECT_TRUE(p->Layer(1)->Group(0)->Deleted);
  EXPECT_FALSE(p->Layer(2)->Group(0)->Deleted);
  EXPECT_TRUE(p->MoveNamedBy("猫"_gbk, 5, 0));
  EXPECT_FALSE(p->MoveNamedBy("狗"_gbk, 5, 0));
  EXPECT_EQ(p->Layer(2)->Group(0)->GetBounds().left, 5);
}

TEST(PageSceneTest, UnionsAndFirstAnswers) {
  auto p = MakePage({LayerText({Named("a$1", 0, 0)}), LayerText({Named("a$2", 50, 50)})});
  // The union runs from the first square, 0 to 10, to the second, 50 to 60, which gives 0, 0, 60,
  // 60.
  EXPECT_EQ(p->FamilyBounds("a"), (TRectD{0, 0, 60, 60}));
  EXPECT_EQ(p->NamedGroupsBounds("zz"), kEmptyUnionBounds);
  EXPECT_EQ(p->FindGroupByName("a$2"), (Pair{1, 0}));
  // FindGroupByName wants the full name: "a" does not find a$1 here, while FamilyBounds takes both
  // members for the same name.
  EXPECT_EQ(p->FindGroupByName("a"), (Pair{-1, -1}));
  EXPECT_EQ(p->FirstSelectedGroup(), (Pair{-1, -1}));
  p->Layer(1)->Group(0)->G_select = 1;
  EXPECT_EQ(p->FirstSelectedGroup(), (Pair{1, 0}));
  EXPECT_EQ(p->SelectedGroupName(), "a$2");
  EXPECT_EQ(p->FirstGroupName(), "a$1");
  TStringList list;
  list.Add("old");
  p->CollectFamilyText("a", list);
  EXPECT_EQ(list.Count(), 2) << "emptied first, one line per member";
}

TEST(PageSceneTest, SelectByNameMakesItsLayerCurrent) {
  auto p = MakePage({LayerText({Named("a", 0, 0)}, true), LayerText({Named("b", 0, 0)}),
                     LayerText({Named("a", 0, 0)})});
  p->CurrentLayer = 1;
  // Layer 1 is current before the call and has no group of this name, so the search is not limited
  // to the current layer.
  EXPECT_TRUE(p->SelectByName("a", {}));
  EXPECT_EQ(p->CurrentLayer, 2) << "the background layer is passed over";
  EXPECT_EQ(p->Layer(0)->Group(0)->G_select, 0);
  EXPECT_FALSE(p->SelectFamilyMember("a", {}));
  TRunContext run;
  // Unlike SelectByName, this also works on the background layer. The groups named a on layers 0
  // and 2 both match, and layer 0 becomes current as the first of them.
  EXPECT_TRUE(p->SetMotionMode(run, "a", "移动"_gbk, {}, {}, {}, {}, {}));
  EXPECT_EQ(p->CurrentLayer, 0) << "every layer, the first that matched";
  EXPECT_EQ(p->Layer(2)->Group(0)->mode_style, "移动"_gbk);
}

TEST(PageSceneTest, NameByValueAndFigureSearches) {
  auto p = MakePage({LayerText({Named("a$3", 0, 0, 10, "G_Value=7\r\n")})});
  p->Layer(0)->Group(0)->Deleted = true;
  EXPECT_EQ(p->NameByValue(7), "a") << "deleted groups count, the base answers";
  // The value 0 answers an empty name, so it cannot serve to look up a group.
  EXPECT_EQ(p->NameByValue(0), "");
  EXPECT_EQ(p->FirstFigureGroup(), (Pair{-1, -1}));
  EXPECT_EQ(p->FindFigureGroup(), (Pair{-1, -1}));
  EXPECT_EQ(p->FindNamedFigure("a$3"), TP::TFoundFigure{});
}

TEST(PageSceneTest, CopyCurrentLayerOfAOneLayerPage) {
  auto p = MakePage({LayerText({Named("a", 0, 0)})});
  p->CurrentLayer = 0;
  // The answer is the index of the new layer, which also becomes current. Only the copy is shifted
  // by (30, 5), from 0, 0, 10, 10 to 30, 5, 40, 15.
  EXPECT_EQ(p->CopyCurrentLayer(30, 5), 1);
  ASSERT_EQ(p->LayerCount, 2);
  EXPECT_EQ(p->CurrentLayer, 1);
  EXPECT_EQ(p->Layer(1)->Group(0)->GetBounds(), (TRectD{30, 5, 40, 15}));
  EXPECT_EQ(p->Layer(0)->Group(0)->GetBounds(), (TRectD{0, 0, 10, 10}));
  p->CurrentLayer = -1;
  EXPECT_EQ(p->CopyCurrentLayer(0, 0), -1);
}

TEST(PageSceneTest, CopyOfALayerLeavesItsLightCurvesOut) {
  auto p = MakePage({LayerText({Named("a", 0, 0)})});
  p->CurrentLayer = 0;
  TG& g = *p->Layer(0)->Group(0);
  g.AddUnit();
  TU& curve = *g.Unit(g.UnitCount - 1);
  curve.SetShape(81);
  curve.light_type = 11;
  curve.Po = {{0, 0}, {10, 10}};
  // Checks the setup first: if the shape did not count as a light curve, the copy would have
  // nothing to leave out and the counts below would say little.
  ASSERT_TRUE(curve.IsLightCurve());
  const int shapes = g.UnitCount;
  EXPECT_EQ(p->CopyCurrentLayer(0, 0), 1);
  ASSERT_EQ(p->LayerCount, 2);
  EXPECT_EQ(p->Layer(1)->Group(0)->UnitCount, shapes - 1);
  EXPECT_EQ(p->Layer(0)->Group(0)->UnitCount, shapes);
  // The curve must be left out of the copy without being removed from the source, so the source
  // text still has to contain it.
  EXPECT_NE(p->Layer(0)->GetText().find("light_type=11"), AnsiString::npos);
}

TEST(PageSceneTest, MoveLayerToTopOrBottom) {
  auto p = MakePage({LayerText({Named("a", 0, 0)}), LayerText({Named("b", 0, 0)}),
                     LayerText({Named("c", 0, 0)})});
  // With three layers the highest index is 2, so 3 is refused and the order stays a, b, c.
  EXPECT_FALSE(p->MoveLayerToTopOrBottom(3, true));
  // Taking a from index 0 to the top gives b, c, a. Index 1 is then c, and moving it to the bottom
  // gives c, b, a.
  EXPECT_TRUE(p->MoveLayerToTopOrBottom(0, true));
  EXPECT_EQ(p->Layer(2)->Group(0)->GName, "a");
  EXPECT_TRUE(p->MoveLayerToTopOrBottom(1, false));
  EXPECT_EQ(p->Layer(0)->Group(0)->GName, "c");
  EXPECT_EQ(p->Layer(1)->Group(0)->GName, "b");
}

TEST(PageSceneTest, ShowHiddenWithActionSkipsShownFamilies) {
  auto p = MakePage({LayerText({Named("猫$1"_gbk, 0, 0), Named("猫$2"_gbk, 0, 0, 10, "G_Hide=1\r\n"),
                                Named("狗"_gbk, 0, 0, 10, "G_Hide=1\r\n")}),
                     LayerText({Named("bk", 0, 0, 10, "G_Hide=1\r\n")}, true)});
  // The answer counts what was brought into view. Of the three hidden groups only 狗 qualifies: 猫$2
  // has a visible family member in 猫$1, and bk is on a background layer.
  EXPECT_EQ(p->ShowHiddenWithAction("跳"_gbk), 1);
  const TG& dog = *p->Layer(0)->Group(2);
  EXPECT_FALSE(dog.G_Hide);
  EXPECT_EQ(dog.act_name, "跳"_gbk);
  EXPECT_EQ(dog.act_value, 30);
  EXPECT_TRUE(p->Layer(0)->Group(1)->G_Hide) << "猫 is already shown";
  EXPECT_TRUE(p->Layer(1)->Group(0)->G_Hide) << "background layers stay";
}

}  // namespace
}  // namespace hlxk
