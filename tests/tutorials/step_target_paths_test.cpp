// Target paths, step result texts and the arithmetic of the arrow, the list
// spots and the rubber band.
#include <gtest/gtest.h>

#include "platform/gbk.h"
#include "tutorials/step_target_paths.h"
#include "tutorials/step_targets.h"

namespace hlxk {
namespace {

TEST(StepTargetPathsTest, PathsSplitIntoKindNameAndOffset) {
  struct Case {
    AnsiString path, kind, name;
    int dx, dy;
  };
  // The kind ends at the first hyphen and the name at the colon, so a name may contain hyphens
  // itself. Spaces around the name are dropped. An offset that is not a number reads as 0, and a
  // path without a hyphen is all kind.
  for (const Case& c : {Case{"图标-画笔"_gbk, "图标"_gbk, "画笔"_gbk, 0, 0},
                        Case{"图标- 画笔 :3,-4"_gbk, "图标"_gbk, "画笔"_gbk, 3, -4},
                        Case{"窗口-图形编程-图标-运行:5,x"_gbk, "窗口"_gbk, "图形编程-图标-运行"_gbk, 5, 0},
                        Case{"画布-移动:10,20,30,40"_gbk, "画布"_gbk, "移动"_gbk, 10, 20},
                        Case{"老师"_gbk, "老师"_gbk, "", 0, 0}}) {
    const TTargetPath p = ParseTargetPath(c.path);
    EXPECT_EQ(p.kind, c.kind) << c.path;
    EXPECT_EQ(p.name, c.name) << c.path;
    EXPECT_EQ(p.dx, c.dx) << c.path;
    EXPECT_EQ(p.dy, c.dy) << c.path;
  }
  // dx and dy are just the first two numbers; paths that describe a movement need all four.
  EXPECT_EQ(ParseTargetPath("画布-移动:10,20,30,40"_gbk).numbers, (std::vector<int>{10, 20, 30, 40}));
}

TEST(StepTargetPathsTest, HintsAreComparedUpToTheirParenthesis) {
  // The hint is cut at its parenthesis before the comparison, which ignores case. What is left
  // must match in full: the beginning of a hint is not enough.
  EXPECT_TRUE(HintAnswersTo("画笔(B)"_gbk, "画笔"_gbk));
  EXPECT_TRUE(HintAnswersTo("画笔(B)"_gbk, "画笔(B)"_gbk)) << "the path may repeat the part in parentheses";
  EXPECT_TRUE(HintAnswersTo("Pen(x)", "PEN"));
  EXPECT_FALSE(HintAnswersTo("画笔"_gbk, "画"_gbk));
  EXPECT_FALSE(HintAnswersTo("", "")) << "an empty name finds nothing";
}

TEST(StepTargetPathsTest, StepResultsAreReadInEachForm) {
  struct Case {
    AnsiString text;
    TStepResultKind kind;
    std::array<int, 4> n;
    bool onTop;
  };
  using K = TStepResultKind;
  // The word after the colon tells a glide from a rubber band, while a 1 there keeps a point on
  // top. A coordinate that is not a number becomes 0, but without a comma, as in "12:1", there is
  // no point at all.
  for (const Case& c : {Case{"10,20", K::kPoint, {10, 20, 0, 0}, false},
                        Case{"10,20:1", K::kPoint, {10, 20, 0, 0}, true},
                        Case{"1,2,30,40:移动"_gbk, K::kGlide, {1, 2, 30, 40}, false},
                        Case{"5,6,70,80:鼠标框选"_gbk, K::kRubberBand, {5, 6, 70, 80}, false},
                        Case{"a,7", K::kPoint, {0, 7, 0, 0}, false},
                        Case{"END", K::kEnd, {}, false}, Case{"no", K::kNothing, {}, false},
                        Case{"VSplit", K::kNothing, {}, false}, Case{"OK", K::kNothing, {}, false},
                        Case{"", K::kNothing, {}, false}, Case{"12:1", K::kNothing, {}, false}}) {
    const TStepResult r = ParseStepResult(c.text);
    EXPECT_EQ(r.kind, c.kind) << c.text;
    EXPECT_EQ(r.n, c.n) << c.text;
    EXPECT_EQ(r.stayOnTop, c.onTop) << c.text;
  }
  // The texts built by these two functions must be readable by the parser, since the kind travels
  // inside the text.
  EXPECT_EQ(ParseStepResult(GlideResult(1, 2, 3, 4)).kind, TStepResultKind::kGlide);
  EXPECT_EQ(ParseStepResult(RubberBandResult(1, 2, 3, 4)).kind, TStepResultKind::kRubberBand);
}

TEST(StepTargetPathsTest, ArrowDirectionKeepsItsBodyTowardTheScreenCentre) {
  struct Case {
    int x, y, direction;
    TPoint corner;
  };
  // The direction follows the quarter of the screen the target is in. The arrow's window is 40
  // wide and high and is shifted so that it reaches toward the middle: in the right half x is 900
  // - 40 = 860, in the lower half y is 700 - 40 = 660. A target exactly at the centre counts as
  // upper left.
  for (const Case& c : {Case{100, 100, 1, {100, 100}}, Case{900, 100, 2, {860, 100}}, Case{900, 700, 3, {860, 660}},
                        Case{100, 700, 4, {100, 660}}, Case{683, 384, 1, {683, 384}}}) {
    const int d = ArrowDirectionFor(c.x, c.y, 1366, 768);
    EXPECT_EQ(d, c.direction) << c.x << "," << c.y;
    EXPECT_EQ(ArrowWindowFor(d, c.x, c.y), c.corner) << c.x << "," << c.y;
  }
  EXPECT_EQ(ArrowNudge(3), (TPoint{-3, -3}));
  EXPECT_EQ(ArrowPolygon(7)[3], ArrowPolygon(1)[3]) << "other directions draw the first polygon";
  EXPECT_EQ(ArrowPolygon(2)[0], (TPoint{39, 0}));
}

TEST(StepTargetPathsTest, GlidesAndRubberBandsStepInFifths) {
  // A distance below 5 gives a step of 0, so a caller cannot wait for steps alone to reach the
  // target.
  EXPECT_EQ(GlideStep(0, 0, 4, 4), (TPoint{0, 0}));
  EXPECT_EQ(GlideStep(0, 0, -12, 27), (TPoint{-2, 5})) << "div rounds toward zero";
  // Each step adds a fifth of the way, 10 across and 20 down. The first rectangle is empty and the
  // fifth has grown four times: 10 + 40 = 50 and 10 + 80 = 90.
  const std::array<TRect, 5> band = RubberBandSteps(10, 10, 60, 110);
  EXPECT_EQ(band[0], (TRect{10, 10, 10, 10}));
  EXPECT_EQ(band[4], (TRect{10, 10, 50, 90})) << "the last rectangle reaches four fifths";
  // -12 / 5 is -2.4, which becomes -3 here but -2 in GlideStep above. The two must not be
  // exchanged for targets to the left or above.
  EXPECT_EQ(MaterialGlideStep({0, 0}, -12, 27), (TPoint{-3, 5})) << "the material's glide rounds down";
}

TEST(StepTargetPathsTest, ListSpotsFollowTheRowsAndTheListSize) {
  // A list 190 wide and 600 high. The fourth number shifts the rows: 2 puts row 0 at y = 2, and a
  // negative value means the list is scrolled.
  const TListMeasures list{190, 600, 100, 2, 100};
  TPoint at;
  ASSERT_TRUE(ListAreaSpot("上部"_gbk, list, at));
  // Both spots lie on the middle line, 190 / 2 = 95, and 100 away from the upper or lower edge.
  EXPECT_EQ(at, (TPoint{95, 100}));
  ASSERT_TRUE(ListAreaSpot("下部"_gbk, list, at));
  EXPECT_EQ(at, (TPoint{95, 500}));
  // A word that names no area gives no spot, so at must not be used after a false.
  EXPECT_FALSE(ListAreaSpot("加1页"_gbk, list, at));
  // Row 1 at y = 1 x 106 + 2; the strip 99 wide centred: (190 - 99) / 2 + 16.
  ASSERT_TRUE(ListRowButtonSpot(list, 1, 0, at));
  EXPECT_EQ(at, (TPoint{61, 118}));
  ASSERT_TRUE(ListRowButtonSpot(list, 1, 2, at));
  // Buttons are 33 apart: 61 + 2 x 33 = 127.
  EXPECT_EQ(at, (TPoint{127, 118}));
  // 6 x 106 + 2 = 638, beyond the limit of 580.
  EXPECT_FALSE(ListRowButtonSpot(list, 6, 0, at)) << "row 6 lies below height - 20";
  // 1 x 106 - 200 = -94, above the upper edge.
  EXPECT_FALSE(ListRowButtonSpot({190, 600, 100, -200, 100}, 1, 0, at)) << "scrolled above the list";
}

TEST(StepTargetPathsTest, DemonstrationTimesAndSizes) {
  EXPECT_EQ(DemonstrationElementTime(1), 500);
  EXPECT_EQ(DemonstrationElementTime(5), 200);
  EXPECT_EQ(DemonstrationElementTime(30), 100);
  const TScaleStep s = MaterialScaleStep(100, 50, 50, 100);
  // A step changes the factor by a fifth of the whole change. The width goes to half, 1 + (0.5 -
  // 1) / 5 = 0.9, and the height to double, 1 + (2 - 1) / 5 = 1.2.
  EXPECT_DOUBLE_EQ(s.fx, 0.9);
  EXPECT_DOUBLE_EQ(s.fy, 1.2);
  EXPECT_EQ(GrowStartSize(281), (TPoint{146, 91}));
  EXPECT_EQ(GrowStartSize(0), (TPoint{80, 80}));
  EXPECT_TRUE(IsProgramWord("检查程序"_gbk));
  EXPECT_FALSE(IsProgramWord("图标-画笔"_gbk));
}

}  // namespace
}  // namespace hlxk
