// Lifetimes of elements: the words and their codes, the id and run marker,
// and which groups the layer's two lifetime commands reach.
#include <gtest/gtest.h>

#include "document/layer.h"
#include "document/layer_page_fixtures.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using layer_fixtures::SquareGroup;

TEST(GroupLifetimes, WordsSetTheCode) {
  // Table words keep long_live and give zero or a negative code. A plain number becomes the code
  // itself and clears the flag, so "-7" shares its code with a word and differs only by the flag.
  // An unknown word gives 0 with the flag cleared.
  const struct {
    AnsiString word;
    bool long_live;
    int code;
  } cases[] = {
      {"长期"_gbk, true, 0},      {"下一个"_gbk, true, -1},   {"下一分段"_gbk, true, -2},
      {"下一备注"_gbk, true, -22}, {"下一背景"_gbk, true, -3}, {"下一素材"_gbk, true, -4},
      {"下一视频"_gbk, true, -5},  {"下一标签"_gbk, true, -6}, {"下一箭头"_gbk, true, -7},
      {"下一按钮"_gbk, true, -8},  {"下一动作"_gbk, true, -9}, {"下一表情"_gbk, true, -10},
      {"下一说话"_gbk, true, -11}, {"下一字幕"_gbk, true, -12},
      {"25", false, 25},           {"-7", false, -7},         {"不知道"_gbk, false, 0},
  };
  for (const auto& c : cases) {
    TG g;
    g.long_live = true;  // only a word outside the table clears it
    g.SetLifetime("id7", c.word, "-10");
    EXPECT_EQ(g.long_live, c.long_live) << platform::GbkToUtf8(c.word);
    EXPECT_EQ(g.LifetimeCode, c.code) << platform::GbkToUtf8(c.word);
    EXPECT_EQ(g.id, "id7");
    EXPECT_EQ(g.RunMarker, "-10");
  }
}

TEST(GroupLifetimes, LayerCommandsReachSelectedOrTaggedGroups) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(0, 0, 10, "GName=cat$1\r\n") +
                                SquareGroup(0, 0, 10, "GName=CAT\r\n") +
                                SquareGroup(0, 0, 10, "GName=Cat$2\r\n"),
                    0, 0, false, false);
  // Only this group is selected, and its name carries no "$" tag, so each of the two commands
  // reaches a different set of groups.
  layer.Group(1)->G_select = 1;
  EXPECT_TRUE(layer.SetSelectedLifetime("a", "下一个"_gbk, "-1"));
  EXPECT_EQ(layer.Group(1)->LifetimeCode, -1);
  EXPECT_EQ(layer.Group(0)->LifetimeCode, 0);
  // The name is compared without regard to case and without the part from "$" on, so "cat$1" and
  // "Cat$2" both match.
  EXPECT_TRUE(layer.SetNamedTaggedLifetime("cat", "b", "下一视频"_gbk, "-10"));
  EXPECT_EQ(layer.Group(0)->LifetimeCode, -5);
  EXPECT_EQ(layer.Group(2)->LifetimeCode, -5);
  EXPECT_EQ(layer.Group(1)->LifetimeCode, -1) << "a group without a tag is not named with tag";
  EXPECT_EQ(layer.Group(2)->id, "b");
}

}  // namespace
}  // namespace hlxk
