// Scene operations of the layer: the name rules and the operations that
// find, select, show, move, rename, recolour and delete groups by name.
#include <gtest/gtest.h>

#include "document/layer.h"
#include "document/scene_fixtures.h"
#include "platform/gbk.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using scene_fixtures::MakeLayer;
using scene_fixtures::Named;

// Makes a group with a name and no shapes, which is enough for the name rules, as they compare
// names.
std::unique_ptr<TG> NamedGroup(std::string_view name) {
  auto g = std::make_unique<TG>();
  g->GName.assign(name);
  return g;
}

// The tag is what follows the first $, and a name without one is all base with an empty tag. The
// category ends at the hyphen instead, and a name without a hyphen is its own category.
TEST(SceneNamesTest, BaseTagAndCategory) {
  EXPECT_EQ(scene_names::BaseOf("cat$3"), "cat");
  EXPECT_EQ(scene_names::TagOf("cat$3"), "3");
  EXPECT_EQ(scene_names::BaseOf("cat"), "cat");
  EXPECT_EQ(scene_names::TagOf("cat"), "");
  EXPECT_EQ(scene_names::BaseOf("a$b$c"), "a") << "the first $ splits";
  EXPECT_EQ(scene_names::TagOf("a$b$c"), "b$c");
  EXPECT_EQ(scene_names::CategoryOf("标签-1"_gbk), "标签"_gbk);
  EXPECT_EQ(scene_names::CategoryOf("cat"), "cat");
}

TEST(SceneNamesTest, RulesTable) {
  struct Case {
    const char* group;
    const char* name;
    // The whole rule wants equal full names. The base rule wants equal parts before the $. The
    // family rule also wants the group to have a tag that isn't empty, while the tag of the name
    // asked for doesn't matter.
    bool whole, family, base;
  };
  // For example, group cat$1 asked for as cat$7 fails the whole rule, but passes family and base
  // since both bases are cat. Group cat$ has an empty tag and so passes the base rule alone. Case
  // is ignored, as the Cat$1 row shows.
  const Case cases[] = {
      {"cat", "cat", true, false, true},     {"CAT", "cat", true, false, true},
      {"cat$1", "cat", false, true, true},   {"cat$1", "cat$7", false, true, true},
      {"Cat$1", "cAT$7", false, true, true}, {"cat$", "cat", false, false, true},
      {"cat", "cat$7", false, false, true},  {"dog$1", "cat$1", false, false, false},
      {"cat$1", "cat$1", true, true, true},
  };
  for (const Case& c : cases) {
    const auto gp = NamedGroup(c.group);
    const TG& g = *gp;
    EXPECT_EQ(scene_names::MatchesWhole(g, c.name), c.whole) << c.group << " / " << c.name;
    EXPECT_EQ(scene_names::MatchesFamily(g, c.name), c.family) << c.group << " / " << c.name;
    EXPECT_EQ(scene_names::MatchesBase(g, c.name), c.base) << c.group << " / " << c.name;
  }
  // Only ASCII letters fold: GBK bytes compare exactly.
  const auto catp = NamedGroup("猫$1"_gbk);
  const TG& cat = *catp;
  EXPECT_TRUE(scene_names::MatchesFamily(cat, "猫$9"_gbk));
  EXPECT_FALSE(scene_names::MatchesFamily(cat, "狗$1"_gbk));
}

// 猫 at x 0, 猫$1 at x 20, 猫$2 at x 40.
std::unique_ptr<TL> Cats() {
  // The squares are 10 wide, so they cover 0 to 10, 20 to 30 and 40 to 50 with gaps between them.
  return MakeLayer({Named("猫"_gbk, 0, 0), Named("猫$1"_gbk, 20, 0), Named("猫$2"_gbk, 40, 0)});
}

TEST(LayerSceneTest, FamilyWholeAndBaseRulesPickTheRightCats) {
  auto l = Cats();
  // No group has the tag 7, but the base matches, so both tagged cats move down. The plain 猫 has
  // no tag and isn't part of its own family.
  EXPECT_TRUE(l->MoveFamilyBy("猫$7"_gbk, 0, 5));
  EXPECT_EQ(l->Group(0)->GetBounds().top, 0);
  EXPECT_EQ(l->Group(1)->GetBounds().top, 5);
  EXPECT_EQ(l->Group(2)->GetBounds().top, 5);

  // The whole rule reaches the plain 猫 alone, so 猫$1 stays at 20.
  EXPECT_TRUE(l->MoveNamedBy("猫"_gbk, 100, 0));
  EXPECT_EQ(l->Group(0)->GetBounds().left, 100);
  EXPECT_EQ(l->Group(1)->GetBounds().left, 20);
  EXPECT_FALSE(l->MoveNamedBy("狗"_gbk, 1, 1));

  // HotSpotGroup is set as a side effect to the index of the group whose bounds are returned, so
  // it must be read before the next search.
  const TRectD b = l->FindNamedBounds("猫$7"_gbk);
  EXPECT_EQ(l->HotSpotGroup, 0) << "the base rule finds 猫 first";
  EXPECT_EQ(b.left, 100);
}

// The lookups treat hidden groups differently. IndexOfNamed and IsNamedVisible stop at the hidden
// group 0, so the name counts as not visible although group 1 is shown. FindNamedBounds goes on to
// group 1.
TEST(LayerSceneTest, LookUpsSkipDeletedAndHidden) {
  auto l = MakeLayer({Named("a", 0, 0, 10, "G_Hide=1\r\n"), Named("a", 50, 0), Named("b", 0, 0)});
  l->Group(2)->Deleted = true;
  EXPECT_EQ(l->IndexOfNamed("A"), 0);
  EXPECT_FALSE(l->IsNamedVisible("a")) << "the first match decides";
  EXPECT_FALSE(l->HasNamed("b")) << "deleted";
  l->FindNamedBounds("a");
  EXPECT_EQ(l->HotSpotGroup, 1) << "hidden groups are passed over";
  // A failed search returns an empty rectangle and also resets HotSpotGroup to -1, so the index of
  // an earlier hit doesn't linger.
  EXPECT_EQ(l->FindNamedBounds("zz"), TRectD{});
  EXPECT_EQ(l->HotSpotGroup, -1);
}

TEST(LayerSceneTest, UnionsOfBounds) {
  auto l = Cats();
  // When no group matches, the result is a special constant and not a usable rectangle; a caller
  // should compare with it before using the bounds.
  EXPECT_EQ(l->NamedBounds("nobody"), kEmptyUnionBounds);
  // The union runs from the left of 猫$1 at 20 to the right of 猫$2 at 50. The plain 猫 at 0 is left
  // out by the family rule.
  EXPECT_EQ(l->FamilyBounds("猫"_gbk), (TRectD{20, 0, 50, 10}));
  EXPECT_EQ(l->NamedBounds("猫"_gbk), (TRectD{0, 0, 10, 10}));
}

TEST(LayerSceneTest, SelectFamilyMemberEmptiesTheFrontListEvenWhenNothingMatches) {
  auto l = Cats();
  // An entry put there beforehand, so that the two functions can be told apart by whether it
  // survives a failed search.
  l->FrontList.Add("7");
  EXPECT_FALSE(l->SelectByName("狗"_gbk, "最前面"_gbk));
  EXPECT_EQ(l->FrontList.Count(), 1) << "SelectByName leaves it alone";
  EXPECT_FALSE(l->SelectFamilyMember("狗"_gbk, "最前面"_gbk));
  EXPECT_EQ(l->FrontList.Count(), 0);

  // The second word asks for the back, so the index of the chosen group goes into BackList as
  // text. Index 1 is the first cat with a tag.
  EXPECT_TRUE(l->SelectFamilyMember("猫"_gbk, "最后面"_gbk));
  ASSERT_EQ(l->BackList.Count(), 1);
  EXPECT_EQ(l->BackList[0], "1");
  EXPECT_EQ(l->Group(1)->G_select, 1);
  EXPECT_EQ(l->Group(2)->G_select, 0) << "first match only";

  // The full name picks the plain cat at index 0, and the word for the front puts that index in
  // FrontList.
  EXPECT_TRUE(l->SelectByName("猫"_gbk, "最前面"_gbk));
  ASSERT_EQ(l->FrontList.Count(), 1);
  EXPECT_EQ(l->FrontList[0], "0");
  EXPECT_EQ(l->Group(0)->G_select, 1);
}

// The steps build on each other: the family is hidden, 猫$2 alone is shown again and selected, and
// the plain 猫 stays visible for the touch checks. Moving a step changes what the later ones can
// find.
TEST(LayerSceneTest, ShowHideAndTouch) {
  auto l = Cats();
  EXPECT_TRUE(l->ShowFamily("猫"_gbk, false));
  EXPECT_FALSE(l->Group(0)->G_Hide);
  EXPECT_TRUE(l->Group(1)->G_Hide && l->Group(2)->G_Hide);
  EXPECT_TRUE(l->ShowNamedSelect("猫$2"_gbk, true, true));
  EXPECT_FALSE(l->Group(2)->G_Hide);
  EXPECT_EQ(l->Group(2)->G_select, 1);

  // The rectangle touches 猫 (0..10) only.
  const TRectD r{2, 2, 8, 8};
  EXPECT_EQ(l->TouchedName(r, 1.0), "猫"_gbk);
  EXPECT_EQ(l->HideTouched(r, 1.0), "1");
  EXPECT_TRUE(l->Group(0)->G_Hide);
  EXPECT_EQ(l->HideTouched(r, 1.0), "") << "nothing visible left there";
  // A hidden group of shapes has no bounds, so it cannot be revealed.
  EXPECT_EQ(l->RevealTouched(r, 1.0), "");
  EXPECT_EQ(l->TouchedName(TRectD{9, 2, 11, 4}, 3.0), "") << "the others are hidden";
  // Shows 猫$1 again, while the plain 猫 stays hidden since it has no tag. 猫$2 scaled by 3 about its
  // centre 45 covers 30 to 60 and doesn't reach the rectangle at 9 to 11, so 猫$1 is the one match.
  l->ShowFamily("猫"_gbk, true);
  // Scaled bounds: 猫$1 (20..30) scaled by 3 reaches 10..40.
  EXPECT_EQ(l->TouchedName(TRectD{9, 2, 11, 4}, 3.0), "猫$1"_gbk);
}

// The new name gives just its base: 狗$9 turns 猫$2 into 狗$2. The plain 猫 isn't in the family and
// keeps its name. The renamed group is found under its new family name straight away.
TEST(LayerSceneTest, RenameFamilyKeepsEachTag) {
  auto l = MakeLayer({Named("猫$2"_gbk, 0, 0), Named("猫"_gbk, 20, 0)});
  EXPECT_TRUE(l->RenameFamily("猫"_gbk, "狗$9"_gbk));
  EXPECT_EQ(l->Group(0)->GName, "狗$2"_gbk);
  EXPECT_EQ(l->Group(1)->GName, "猫"_gbk);
  EXPECT_TRUE(l->SetFamilyValue("狗"_gbk, 7));
  EXPECT_EQ(l->Group(0)->G_Value, 7);
  l->Group(1)->G_select = 1;
  EXPECT_TRUE(l->RenameSelected("x"));
  EXPECT_EQ(l->Group(1)->GName, "x");
}

TEST(LayerSceneTest, SetNamedTextChangesTextBoxesOnly) {
  auto l = MakeLayer({Named("t", 0, 0)});
  TG& g = *l->Group(0);
  // Adds a second shape of kind 4, a text box, beside the plain square, so one call meets both
  // kinds in the same group.
  g.AddUnit(0, 0, 50, 20, 4, 0, {}, {}, 0, 0, false);
  ASSERT_EQ(g.Unit(1)->Shape, 4);
  // The font size comes in as text and is stored as the number 24.
  EXPECT_TRUE(l->SetNamedText("t", "hello", "24"));
  EXPECT_EQ(g.Unit(1)->Text, "hello");
  EXPECT_EQ(g.Unit(1)->FontSize, 24);
  EXPECT_EQ(g.Unit(0)->Text, "") << "a plain shape keeps its text";
  EXPECT_FALSE(l->SetNamedText("u", "x", ""));
}

TEST(LayerSceneTest, MarkAsBackgroundByWord) {
  // Builds a new layer for each row, as marks set by one word would otherwise still be there for
  // the next.
  const auto make = [] {
    return MakeLayer({Named("标签-1"_gbk, 0, 0), Named("视频-a.mp4"_gbk, 0, 0), Named("cat", 0, 0)});
  };
  struct Case {
    AnsiString word;
    bool marks[3];
  };
  // 所有素材 leaves out the groups whose names begin with 标签- and 视频-, which leaves cat. A word that
  // isn't known falls back to the selection, so the last row marks group 1, the one selected
  // below.
  const Case cases[] = {{"所有"_gbk, {true, true, true}},
                        {"所有素材"_gbk, {false, false, true}},
                        {"所有标签"_gbk, {true, false, false}},
                        {"别的"_gbk, {false, true, false}}};
  for (const Case& c : cases) {
    auto l = make();
    l->Group(1)->G_select = 1;
    l->MarkAsBackground(c.word);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(l->Group(i)->bl_as_bk, c.marks[i]) << i;
  }
}

// Deleting sets a flag and leaves the group in the list, so the indexes used here stay valid to
// the end of the test.
TEST(LayerSceneTest, DeletingByFamilyAndCategory) {
  auto l = MakeLayer({Named("猫$1"_gbk, 0, 0), Named("猫"_gbk, 0, 0), Named("封面-1"_gbk, 0, 0),
                      Named("cat-x", 0, 0, 10, "bl_as_bk=1\r\n"), Named("cat-y", 0, 0)});
  // Returns false although a group was deleted. The name is emptied too, so the deleted group
  // can't match by name later, and the untagged 猫 is kept.
  EXPECT_FALSE(l->DeleteFamilyClearName("猫"_gbk));
  EXPECT_TRUE(l->Group(0)->Deleted);
  EXPECT_EQ(l->Group(0)->GName, "");
  EXPECT_FALSE(l->Group(1)->Deleted);
  // Compares the part before the hyphen, so cat-x and cat-y both match; bl_as_bk then protects the
  // first of them.
  l->DeleteCategory("cat");
  EXPECT_FALSE(l->Group(3)->Deleted) << "background groups stay";
  EXPECT_TRUE(l->Group(4)->Deleted);
  l->DeleteCategory("封面"_gbk);
  EXPECT_TRUE(l->Group(2)->Deleted);
  // Takes the plain 猫, which the calls above had left, and spares the background group.
  l->DeleteNonBackground();
  EXPECT_TRUE(l->Group(1)->Deleted);
  EXPECT_FALSE(l->Group(3)->Deleted);
}

TEST(LayerSceneTest, ExpireByEventWords) {
  struct Case {
    AnsiString word;
    int code;
    const char* marker;
    bool ends;
  };
  // A group can end through its code alone or through code -1 together with a fitting marker. For
  // 下一视频, code -5 ends it with no marker, and code -1 ends it with "-10" but not with "-11".
  const Case cases[] = {
      {"下一个"_gbk, -1, "", true},      {"下一个"_gbk, -2, "", false},
      {"下一视频"_gbk, -1, "-10", true}, {"下一视频"_gbk, -1, "-11", false},
      {"下一视频"_gbk, -5, "", true},    {"下一标签"_gbk, -6, "", true},
      {"下一箭头"_gbk, -1, "-13", true}, {"下一按钮"_gbk, -8, "", true},
      {"下一动作"_gbk, -9, "", true},    {"下一表情"_gbk, -10, "", true},
      {"下一分段"_gbk, -1, "", true},    {"下一备注"_gbk, -22, "", true},
      {"下一背景"_gbk, -3, "", true},    {"下一背景"_gbk, -4, "", false},
      {"别的"_gbk, 5, "", true},
  };
  for (const Case& c : cases) {
    // A new layer for each row, as a group that has ended stays deleted.
    auto l = MakeLayer({Named("a", 0, 0)});
    l->Group(0)->LifetimeCode = c.code;
    l->Group(0)->RunMarker = c.marker;
    EXPECT_EQ(l->ExpireByEvent(c.word), c.ends ? 0 : -1) << platform::GbkToUtf8(c.word) << " " << c.code;
    EXPECT_EQ(l->Group(0)->Deleted, c.ends);
  }
}

// The first call with this word leaves the group alive and the second ends it, so something must
// be remembered between the calls; a caller can't take one -1 as the final answer. The background
// group has the same code and survives both.
TEST(LayerSceneTest, ExpireByEventSpeechEndsOnTheSecondCall) {
  auto l = MakeLayer({Named("a", 0, 0), Named("bk", 0, 0, 10, "bl_as_bk=1\r\n")});
  l->Group(0)->LifetimeCode = -11;
  l->Group(1)->LifetimeCode = -11;
  EXPECT_EQ(l->ExpireByEvent("下一说话"_gbk), -1);
  EXPECT_FALSE(l->Group(0)->Deleted);
  EXPECT_EQ(l->ExpireByEvent("下一说话"_gbk), 0);
  EXPECT_TRUE(l->Group(0)->Deleted);
  EXPECT_FALSE(l->Group(1)->Deleted) << "background groups are passed over";
}

// Both groups carry the code -4 and differ just in graph_file, so the file name is what decides
// whether an ended group shows in the result. A caller can't conclude from the result that no
// other group was deleted.
TEST(LayerSceneTest, ExpireNextMaterialCountsOnlyPictures) {
  auto l = MakeLayer({Named("a", 0, 0), Named("b", 0, 0)});
  l->Group(0)->LifetimeCode = -4;
  l->Group(0)->graph_file = "x.png";
  l->Group(1)->LifetimeCode = -4;
  EXPECT_EQ(l->ExpireByEvent("下一素材"_gbk), 0) << "the second ends but does not count";
  EXPECT_TRUE(l->Group(1)->Deleted);
}

}  // namespace
}  // namespace hlxk
