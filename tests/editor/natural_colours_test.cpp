// The natural colour menu's colours become the mixer's colour, shown by its
// value labels ("已满" at 255, "已空" at 0); the drawing colour stays.
#include <gtest/gtest.h>

#include <cstring>

#include "editor/editor_form_fixture.h"
#include "editor/natural_colours.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

const TNaturalColour& Colour(const char* name) {
  for (const TNaturalColour& c : kNaturalColours)
    if (std::strcmp(c.name, name) == 0) return c;
  ADD_FAILURE() << name;
  return kNaturalColours[0];
}

class NaturalColoursTest : public testing_support::EditorFormTest {
 protected:
  void Choose(const char* name) {
    const TNaturalColour& c = Colour(name);
    form.Mixer.SetMixColour(RGB(c.red, c.green, c.blue));
  }
};

TEST_F(NaturalColoursTest, TheLabelsShowFullAndEmptyChannels) {
  const int drawing = form.CurColour;
  Choose("N86");  // 秋菊红
  EXPECT_EQ(form.Mixer.MixColour, RGB(255, 100, 2));
  EXPECT_EQ(form.Mixer.MixLabels[0], "已满"_gbk);
  EXPECT_EQ(form.Mixer.MixLabels[1], "100");
  EXPECT_EQ(form.Mixer.MixLabels[2], "2");
  Choose("N80");  // 中蓝 of 蓝天
  EXPECT_EQ(form.Mixer.MixLabels[0], "已空"_gbk);
  EXPECT_EQ(form.CurColour, drawing);
}

TEST(NaturalColours, ThemesInMenuOrderAndTheTwoDeepBluesDiffer) {
  const TNaturalColour& sky = Colour("N79");
  const TNaturalColour& lake = Colour("N100");
  EXPECT_STREQ(sky.caption, lake.caption);
  EXPECT_NE(RGB(sky.red, sky.green, sky.blue), RGB(lake.red, lake.green, lake.blue));
  // Each theme's items stand together.
  std::string last;
  int themes = 0;
  for (const TNaturalColour& c : kNaturalColours)
    if (last != c.submenu) {
      last = c.submenu;
      ++themes;
    }
  EXPECT_EQ(themes, 6);
}

}  // namespace
}  // namespace hlxk
