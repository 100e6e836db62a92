// Style and effect commands: what each word leaves in the shape's fields,
// in the remembered program-wide values and what they answer, and that
// what they set survives the shape's text block.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shape_test_support.h"

#include "foundation/program_switches.h"
#include "platform/gbk.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using testing_support::ReadShape;

AnsiString Gbk(std::string_view utf8) { return platform::Utf8ToGbk(utf8); }

// Keeps the program-wide values the commands change.
class StyleCommandTest : public fakes::SwitchesReset {
 protected:
  StyleCommandTest() { u.select = 1; }
  AnsiString Run(std::string_view utf8) { return u.DoStyleCommand(Gbk(utf8)); }

  TU u;
};

// One word on one integer field: its value before and after.
struct FieldCase {
  const char* command;
  int TU::*field;
  int before;
  int after;
};

class StyleFieldTest : public StyleCommandTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(StyleFieldTest, WordSetsItsField) {
  const FieldCase c = GetParam();
  u.*c.field = c.before;
  EXPECT_EQ(Run(c.command), "");
  EXPECT_EQ(u.*c.field, c.after) << c.command << " from " << c.before;
}

INSTANTIATE_TEST_SUITE_P(
    Words, StyleFieldTest,
    ::testing::Values(
        FieldCase{"平淡", &TU::light, 31, 0}, FieldCase{"标准", &TU::light, 5, 0},
        FieldCase{"平面与线框", &TU::light, 13, 14}, FieldCase{"平面与线框", &TU::light, 14, 0},
        FieldCase{"line1_line", &TU::light_type, 2, 0},
        FieldCase{"line1_up_down", &TU::light_type, 0, 1},
        FieldCase{"LINE1_Left_Right", &TU::light_type, 0, 2},  // ASCII case ignored
        FieldCase{"line1_color_change", &TU::light_type, 1, 11},
        FieldCase{"line1_color_change", &TU::light_type, 11, 1},
        FieldCase{"line1_color_change", &TU::light_type, 2, 12},
        FieldCase{"line1_color_change", &TU::light_type, 12, 2},
        FieldCase{"line1_color_change", &TU::light_type, 7, 1},
        FieldCase{"line1_color_add", &TU::light_per, 2, 210},
        FieldCase{"line1_color_add", &TU::light_per, 390, 400},
        FieldCase{"line1_color_add", &TU::light_per, 400, 400},
        FieldCase{"line1_color_add", &TU::light_per, 0, 10},
        FieldCase{"line1_color_add", &TU::light_per, 401, 210},
        FieldCase{"line1_color_add", &TU::light_per, -5, 210},
        FieldCase{"line1_color_dec", &TU::light_per, 2, 190},
        FieldCase{"line1_color_dec", &TU::light_per, 0, 0},
        FieldCase{"line1_color_dec", &TU::light_per, 10, 0},
        FieldCase{"line1_to_area", &TU::Shape, 81, 0},
        FieldCase{"leaf_area", &TU::light, 1, 0}, FieldCase{"leaf_lines", &TU::light, 0, 1},
        FieldCase{"边缘加大", &TU::light_border, 12, 13},
        FieldCase{"边缘减小", &TU::light_border, 12, 11},
        FieldCase{"边缘减小", &TU::light_border, 1, 1},
        FieldCase{"中间发亮/发暗/透明", &TU::light, 0, 21},
        FieldCase{"边缘发亮/发暗/透明", &TU::light, 30, 31},
        FieldCase{"边缘发亮/发暗/透明", &TU::light, 31, 32},
        FieldCase{"边缘发亮/发暗/透明", &TU::light, 33, 31},
        FieldCase{"边缘发亮/发暗/透明", &TU::light, 40, 31},
        FieldCase{"线纹", &TU::light_type, 0, 1}, FieldCase{"面纹", &TU::light_type, 1, 0},
        FieldCase{"亮纹", &TU::light, 0, 1}, FieldCase{"色纹", &TU::light, 0, 2},
        FieldCase{"暗纹", &TU::light, 2, 0},
        FieldCase{"纹深加大", &TU::light_shadowH, 3, 2},
        FieldCase{"纹深加大", &TU::light_shadowH, 1, 1},
        FieldCase{"纹深减小", &TU::light_shadowH, 7, 8},
        FieldCase{"纹深减小", &TU::light_shadowH, 8, 8},
        FieldCase{"中间焦点左移", &TU::light_x, -9, -10},
        FieldCase{"中间焦点左移", &TU::light_x, -10, -10},
        FieldCase{"中间焦点右移", &TU::light_x, 9, 10},
        FieldCase{"中间焦点右移", &TU::light_x, 10, 10},
        FieldCase{"中间焦点上移", &TU::light_y, -9, -10},
        FieldCase{"中间焦点下移", &TU::light_y, 10, 10},
        FieldCase{"中间点光亮调节", &TU::light_per, 5, 6},
        FieldCase{"中间点光亮调节", &TU::light_per, 6, 0},
        FieldCase{"渐变加大", &TU::light_per, 10, 0}, FieldCase{"渐变加大", &TU::light_per, 2, 3},
        FieldCase{"渐变减小", &TU::light_per, 1, 0}, FieldCase{"渐变减小", &TU::light_per, 0, 0},
        FieldCase{"聚光/散光/透明", &TU::light_type, 2, 0},
        FieldCase{"聚光/散光/透明", &TU::light_type, 0, 1},
        FieldCase{"阴影", &TU::light_shadow, 4, 0}, FieldCase{"阴影", &TU::light_shadow, 3, 4},
        FieldCase{"阴影程度", &TU::light_shadowH, 4, 0},
        FieldCase{"纹理调节", &TU::light_textureH, 1, 2},
        FieldCase{"纹理调节", &TU::light_textureH, 4, 0},
        FieldCase{"透视", &TU::light_landscape_bl, 0, 1},
        FieldCase{"透视", &TU::light_landscape_bl, 1, 0},
        FieldCase{"透视加大", &TU::light_landscape, 19, 20},
        FieldCase{"透视加大", &TU::light_landscape, 20, 20},
        FieldCase{"透视减小", &TU::light_landscape, -19, -20},
        FieldCase{"透视减小", &TU::light_landscape, -20, -20},
        FieldCase{"纹理排列", &TU::light_texture_type, 0, 1},
        FieldCase{"纹理排列", &TU::light_texture_type, 1, 0},
        FieldCase{"颜色渐变", &TU::light, 21, 121}, FieldCase{"颜色渐变B", &TU::light, 21, 152},
        FieldCase{"颜色渐变", &TU::light, 152, 21}));

// The stripe width follows the stripe kind: a line stripe widens its
// margin, an area stripe its ramp.
TEST_F(StyleCommandTest, StripeWidthDependsOnStripeKind) {
  u.light_type = 1;
  u.light_border = 1;
  u.light_per = 5;
  Run("纹宽加大");
  EXPECT_EQ(u.light_border, 2);
  Run("纹宽减小");
  Run("纹宽减小");
  EXPECT_EQ(u.light_border, 1);
  EXPECT_EQ(u.light_per, 5);
  u.light_type = 0;
  Run("纹宽加大");
  EXPECT_EQ(u.light_per, 6);
  u.light_per = 1;
  Run("纹宽减小");
  EXPECT_EQ(u.light_per, 1);
  EXPECT_EQ(u.light_border, 1);
}

TEST_F(StyleCommandTest, TransparencyCyclesAndReportsTheLight) {
  u.light = 0;
  for (int expected : {11, 12, 13, 14, 0}) {
    EXPECT_EQ(Run("透明"), "light=" + std::to_string(expected));
    EXPECT_EQ(u.light, expected);
  }
  u.light = 25;
  Run("透明");
  EXPECT_EQ(u.light, 11);
}

TEST_F(StyleCommandTest, BandStrengthStepsAreRemembered) {
  LastLightPer = -1;
  u.light_per = 2;
  Run("line1_color_add");
  EXPECT_EQ(LastLightPer, 210);
  Run("line1_color_dec");
  Run("line1_color_dec");
  EXPECT_EQ(u.light_per, 190);
  EXPECT_EQ(LastLightPer, 190);
  // No step at the ends: nothing remembered either.
  u.light_per = 0;
  LastLightPer = 77;
  Run("line1_color_dec");
  EXPECT_EQ(LastLightPer, 77);
}

TEST_F(StyleCommandTest, BorderTogglesThePenAndRemembersItsWidth) {
  u.PenWidth = 0.5;
  u.border_width = 3;
  Run("边框");
  EXPECT_EQ(u.PenWidth, 0);
  EXPECT_EQ(u.border_width, 0);
  EXPECT_EQ(LastPenWidth, 0);
  Run("边框");
  EXPECT_EQ(u.PenWidth, 1.0);
  EXPECT_EQ(LastPenWidth, 1);

  u.PenWidth = 3.5;
  Run("边框_有");
  EXPECT_EQ(u.PenWidth, 1.0);
  Run("边框_无");
  EXPECT_EQ(u.PenWidth, 0);
  EXPECT_EQ(LastPenWidth, 1);  // only "边框" remembers
}

TEST_F(StyleCommandTest, PinTogglesOnTheSelectedVertex) {
  u.po_idx = 2;
  Run("place_nail");
  EXPECT_EQ(u.nail_idx, 2);
  Run("大头钉");
  EXPECT_EQ(u.nail_idx, -1);
  Run("大头钉");
  u.po_idx = 4;
  Run("place_nail");  // the pin moves to the new vertex
  EXPECT_EQ(u.nail_idx, 4);
}

TEST_F(StyleCommandTest, HiddenEdgesToggleAndClear) {
  u.po_idx = 1;
  Run("消除选择点两边边线");
  EXPECT_EQ(u.po_del, std::vector<int>{1});
  u.po_idx = 3;
  Run("消除选择点两边边线");
  EXPECT_EQ(u.po_del, (std::vector<int>{1, 3}));
  Run("消除选择点两边边线");
  EXPECT_EQ(u.po_del, std::vector<int>{1});
  Run("消除选择点两边边线_B");
  EXPECT_TRUE(u.po_del.empty());
}

TEST_F(StyleCommandTest, AreaBecomesALineThatEndsWhereItBegan) {
  u.Shape = 0;
  u.Po = {{0, 0}, {10, 0}, {10, 10}};
  Run("变为线");
  EXPECT_EQ(u.Shape, 81);
  EXPECT_EQ(u.Po, (TmyPoD{{0, 0}, {10, 0}, {10, 10}, {0, 0}}));

  // Already closed: nothing is added.
  u.Shape = 0;
  Run("变为线");
  EXPECT_EQ(u.Po.size(), 4u);
  EXPECT_EQ(u.Shape, 81);

  // A stripe.
  Run("变为纹路");
  EXPECT_EQ(u.Shape, 77);
  EXPECT_EQ(u.light, 2);
}

TEST_F(StyleCommandTest, AreaToLineInArcModeKeepsTheArcListInStep) {
  u.Shape = 0;
  u.Po = {{0, 0}, {40, 0}, {40, 40}};
  u.ResetPo3();
  u.Po_3[1].flag = 1;
  u.arc_mode = true;
  Run("变为线");
  ASSERT_EQ(u.Po_3.size(), 4u);
  EXPECT_EQ(u.Po_3[3], (TPo3Point{0, 0, 0}));
  EXPECT_EQ(u.Po_3[1].flag, 1);
}

TEST_F(StyleCommandTest, TabFormsSetTheTexture) {
  Run("纹理图片\t89504E47\tAB");
  EXPECT_EQ(u.light_texture, 1010);
  EXPECT_EQ(u.light, 31);
  EXPECT_EQ(u.light_png_txt, "89504E47\tAB");  // everything after the first TAB

  Run("纹理\t0\t1");
  EXPECT_EQ(u.light_texture, 0);
  EXPECT_TRUE(u.light_png_txt.empty());
  EXPECT_EQ(u.light_texture_type, 1);

  u.DoStyleCommand(Gbk("纹理\t1\t0\t常用7"));
  EXPECT_NE(u.light_texture, 0);
  EXPECT_EQ(u.light_texture_type, 0);

  LastLightValue = -1;
  Run("颜色渐变设置\t141");
  EXPECT_EQ(u.light, 141);
  EXPECT_EQ(LastLightValue, 141);
}

TEST_F(StyleCommandTest, GradientCycleTakesTheRememberedValues) {
  LastLightValue = 143;
  LastLightPer = 7;
  u.light = 0;
  u.light_per = 2;
  Run("颜色渐变");
  EXPECT_EQ(u.light, 143);
  EXPECT_EQ(u.light_per, 7);
}

TEST_F(StyleCommandTest, ArcWords) {
  u.Po = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
  u.po_idx = 1;
  EXPECT_EQ(Run("modi_to_arc"), "1");
  EXPECT_TRUE(u.arc_mode);
  EXPECT_EQ(Run("Clear_All_Arc"), "");
  EXPECT_FALSE(u.arc_mode);
  EXPECT_TRUE(u.Po_3.empty());
}

TEST_F(StyleCommandTest, OnlyLiveSelectedShapesChange) {
  const AnsiString before = u.BlockText("");
  for (const char* word : {"透明", "边框", "line1_color_add", "纹理图片\tAB", "颜色渐变设置\t30"}) {
    u.select = 0;
    Run(word);
    EXPECT_EQ(u.BlockText(""), before) << word;
    u.select = 1;
    u.deleted = true;
    Run(word);
    u.deleted = false;
    EXPECT_EQ(u.BlockText(""), before) << word;
  }
  // Unknown words and the group's own colour merge do nothing.
  for (const char* word : {"color_merge", "无此命令", "", "透明x"}) {
    Run(word);
    EXPECT_EQ(u.BlockText(""), before) << word;
  }
}

TEST_F(StyleCommandTest, WhatTheWordsSetSurvivesTheBlock) {
  u.po_idx = 1;
  for (const char* word : {"line1_up_down", "line1_color_add", "边缘加大", "阴影", "纹深减小",
                           "中间焦点右移", "透视", "透视加大", "纹理\t1\t1\t草坪", "消除选择点两边边线"})
    Run(word);
  u.light_shadowH = 3;
  u.Normalize();
  auto back = ReadShape(u.BlockText(""));
  EXPECT_EQ(back->light_type, 1);
  EXPECT_EQ(back->light_per, 210);
  EXPECT_EQ(back->light_border, 13);
  EXPECT_EQ(back->light_shadow, 1);
  EXPECT_EQ(back->light_shadowH, 3);
  EXPECT_EQ(back->light_x, 1);
  EXPECT_EQ(back->light_landscape_bl, 1);
  EXPECT_EQ(back->light_landscape, 11);
  EXPECT_EQ(back->light_texture, u.light_texture);
  EXPECT_EQ(back->light_texture_type, 1);
  EXPECT_EQ(back->light_png_txt, u.light_png_txt);
  EXPECT_EQ(back->po_del, std::vector<int>{1});
  EXPECT_EQ(back->BlockText(""), u.BlockText(""));
}

}  // namespace
}  // namespace hlxk
