// The material zoom of the place tool: factor from the track bar (positions
// below 1 ignored), repeated texts in group order, the first group's size
// and centre, and a material's zoom kept while the same one is set up.
#include <gtest/gtest.h>

#include "document/group.h"
#include "pages/material_zoom.h"

namespace hlxk {
namespace {

const char* const kA = "G\r\nU=1\r\nShape=0\r\nLeft=10\r\nTop=20\r\nWidth=40\r\nHeight=20\r\nPo=0,0;40,0;40,20;0,20;\r\nUEnd\r\nGEnd\r\n";
const char* const kB = "G\r\nU=1\r\nShape=0\r\nLeft=0\r\nTop=0\r\nWidth=10\r\nHeight=10\r\nPo=0,0;10,0;10,10;0,10;\r\nUEnd\r\nGEnd\r\n";

TRectD BoundsOf(const AnsiString& text) {
  TG g;
  g.ReplaceFromText(text);
  return g.GetBounds();
}

TEST(MaterialZoomTest, RepeatsEachGroupAndMeasuresTheFirst) {
  TMaterialZoom zoom;
  ASSERT_TRUE(zoom.SetUp("m", {}, true, AnsiString(kA) + kB));
  const TStringList texts = zoom.GroupTexts(3);
  ASSERT_EQ(texts.Count(), 6);
  EXPECT_EQ(texts[0], texts[2]);
  EXPECT_EQ(texts[3], texts[5]);
  EXPECT_NE(texts[2], texts[3]) << "A, A, A, B, B, B";
  EXPECT_EQ(zoom.Width, 40);
  EXPECT_EQ(zoom.Height, 20);
  EXPECT_EQ(zoom.CentreX, 30);
  EXPECT_EQ(zoom.CentreY, 30);
  EXPECT_EQ(zoom.GroupTexts(0).Count(), 2) << "at least once";
}

TEST(MaterialZoomTest, TheTrackBarScalesAndTheSameMaterialKeepsItsZoom) {
  TMaterialZoom zoom;
  zoom.SetUp("m", {}, false, kA);
  zoom.SetPosition(200);
  zoom.SetPosition(0);  // ignored
  EXPECT_DOUBLE_EQ(zoom.Factor(), 2.0);
  TStringList texts = zoom.GroupTexts(1);
  const TRectD b = BoundsOf(texts[0]);
  EXPECT_NEAR(b.right - b.left, 80, 0.5);
  EXPECT_EQ(zoom.Width, 80);
  EXPECT_FALSE(zoom.SetUp("m", {}, false, kA)) << "the same material";
  EXPECT_DOUBLE_EQ(zoom.Factor(), 2.0);
  EXPECT_TRUE(zoom.SetUp("m", {}, true, kA)) << "all groups now";
  EXPECT_DOUBLE_EQ(zoom.Factor(), 1.0);
}

TEST(MaterialZoomTest, AQuarterTurnSwapsTheSize) {
  TMaterialZoom zoom;
  zoom.SetUp("m", {}, false, kA);
  zoom.Transform("rotate_right90");
  zoom.GroupTexts(1);
  EXPECT_NEAR(zoom.Width, 20, 1);
  EXPECT_NEAR(zoom.Height, 40, 1);
}

}  // namespace
}  // namespace hlxk
