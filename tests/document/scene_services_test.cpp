// The group steps the scene operations use, the expression track a scene
// operation stops, and the scene services.
#include <gtest/gtest.h>

#include "document/group.h"
#include "document/layer.h"
#include "document/scene_services.h"
#include "foundation/packed_file.h"
#include "foundation/run_context.h"
#include "foundation/text_helpers.h"
#include "platform/gbk.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// A square of the size at (x, y) named name.
std::unique_ptr<TL> OneSquare(std::string_view name, int x, int y, int size) {
  // The outline points are relative to Left and Top, so the same list serves every position: size
  // 10 gives 0,0;0,10;10,10;10,0.
  const AnsiString s = IntToText(size);
  AnsiString text = "G\r\nU=1\r\nLeft=" + IntToText(x) + "\r\nTop=" + IntToText(y) + "\r\nWidth=" +
                    s + "\r\nHeight=" + s + "\r\nShape=0\r\nPo=0,0;0," + s + ";" + s + "," + s +
                    ";" + s + ",0;\r\nUEnd\r\n";
  // The name belongs to the group and not to its element, so it is written after UEnd. An empty
  // name leaves the line out.
  if (!name.empty()) text += "GName=" + AnsiString(name) + "\r\n";
  text += "GEnd\r\n";
  auto l = std::make_unique<TL>();
  l->AddMaterial({}, {}, text, 0, 0, false, false);
  return l;
}

TEST(SceneStepsTest, InMoveRangeUsesTheRectangleOrThreePapers) {
  auto l = OneSquare("a", 0, 0, 10);  // centre (5, 5)
  TG& g = *l->Group(0);
  // The moved centre must lie from one paper before the page to one after it, limits included. On
  // a width of 100 that is -100 to 200: 5 - 105 = -100 passes and 5 - 106 = -101 fails, just as 5
  // + 195 = 200 passes and 5 + 196 = 201 fails.
  EXPECT_TRUE(scene_steps::InMoveRange(g, -105, 0, 100, 100));
  EXPECT_FALSE(scene_steps::InMoveRange(g, -106, 0, 100, 100));
  EXPECT_TRUE(scene_steps::InMoveRange(g, 195, 195, 100, 100));
  EXPECT_FALSE(scene_steps::InMoveRange(g, 196, 0, 100, 100));
  // A rectangle of the group's own takes the place of the three papers, again with its edge
  // included: 5 + 15 = 20 is in, 5 + 16 = 21 is out.
  g.def_move_Rect = TRect{0, 0, 20, 20};
  EXPECT_TRUE(scene_steps::InMoveRange(g, 15, 15, 100, 100));
  EXPECT_FALSE(scene_steps::InMoveRange(g, 16, 0, 100, 100));
}

TEST(SceneStepsTest, MoveTrackPointsToShiftsEveryPoint) {
  TG g;
  EXPECT_EQ(scene_steps::MoveTrackPointsTo(g, 1, 1), 0);
  g.ParseTrackPoints("10,10;20,15;");
  // The first point goes to the target and the others keep their distance from it. Here the shift
  // is (-10, -5), which takes (20, 15) to (10, 10). The result is the number of points moved.
  EXPECT_EQ(scene_steps::MoveTrackPointsTo(g, 0, 5), 2);
  EXPECT_EQ(g.TrackPoints[0], (TPoint{0, 5}));
  EXPECT_EQ(g.TrackPoints[1], (TPoint{10, 10}));
}

TEST(SceneStepsTest, ResizeNamedOnlyForFamilyMembers) {
  auto plain = OneSquare("cat", 0, 0, 10);
  EXPECT_FALSE(plain->Group(0)->ResizeNamed("cat", 40, 20)) << "no tag";
  auto tagged = OneSquare("cat$2", 0, 0, 10);
  EXPECT_FALSE(tagged->Group(0)->ResizeNamed("dog", 40, 20));
  TG& g = *tagged->Group(0);
  g.G_Hide = true;
  // The family is the part before "$", compared without regard to case, so "CAT$9" reaches
  // "cat$2". A width of 40 and a height of 20 about (5, 5) give -15 to 25 and -5 to 15.
  EXPECT_TRUE(g.ResizeNamed("CAT$9", 40, 20));
  EXPECT_TRUE(g.G_Hide) << "hidden again after the measurement";
  g.G_Hide = false;
  EXPECT_EQ(g.GetBounds(), (TRectD{-15, -5, 25, 15})) << "about the old centre (5, 5)";
}

TEST(SceneStepsTest, ReplaceKeepingPlaceScalesTheNewContentIntoThePlace) {
  auto l = OneSquare("cat", 100, 100, 20);
  TG& g = *l->Group(0);
  g.G_select = 1;
  // New content 10 x 10: scaled by 1.5 x 2 = 3, centred on (110, 110).
  auto source = OneSquare("", 0, 0, 10);
  g.ReplaceKeepingPlace(source->Group(0)->WriteText(false, {}));
  // The factor 2 is the old size 20 over the new 10. The result is 30 wide, so its edges lie 15
  // from the centre, at 95 and 125. Name and selection stay those of the old group.
  EXPECT_EQ(g.GetBounds(), (TRectD{95, 95, 125, 125}));
  EXPECT_EQ(g.GName, "cat");
  EXPECT_EQ(g.G_select, 1);
  TG empty;
  empty.ReplaceKeepingPlace(source->Group(0)->WriteText(false, {}));
  EXPECT_EQ(empty.UnitCount, 0) << "no old place: nothing";
}

TEST(SceneStepsTest, ExplosionReplacesTheContent) {
  ASSERT_FALSE(ExplosionMaterialText().empty());
  auto l = OneSquare("cat", 100, 100, 40);
  TRunContext run;
  ASSERT_TRUE(l->SetAction(run, "cat", "爆炸"_gbk, 5));
  const TG& g = *l->Group(0);
  const TRectD b = g.GetBounds();
  // The old square ran from 100 to 140, so its centre was 120. Only the centre is compared, not
  // the size of the new content.
  EXPECT_NEAR((b.left + b.right) / 2, 120, 1);
  EXPECT_NEAR((b.top + b.bottom) / 2, 120, 1);
  EXPECT_EQ(g.act_name, "爆炸"_gbk);
  EXPECT_EQ(g.GName, "cat");
}

TEST(SceneStepsTest, ClampToPagePullsVerticesOntoThePage) {
  auto l = OneSquare("a", -5, 90, 20);
  TG& g = *l->Group(0);
  // The square spans -5 to 15 across and 90 to 110 down. Each vertex is clamped by itself, so the
  // shape is squashed to 15 x 10 and not moved as a whole.
  EXPECT_EQ(g.ClampToPage(100, 100), 1);
  EXPECT_EQ(g.GetBounds(), (TRectD{0, 90, 15, 100}));
  EXPECT_EQ(g.ClampToPage(100, 100), 0);
  g.G_Hide = true;
  g.MoveBy(-50, 0);
  EXPECT_EQ(g.ClampToPage(100, 100), 0) << "hidden groups are left";
  g.G_Hide = false;
  EXPECT_EQ(g.ClampToPage(-10, -10), 1) << "a negative page is an empty one";
  EXPECT_EQ(g.GetBounds(), (TRectD{0, 0, 0, 0}));
}

TEST(SceneStepsTest, SizeStepWords) {
  TG g;
  // The last word is not a known size and falls back to 30, the same step as 中.
  const std::pair<AnsiString, int> cases[] = {{"特大"_gbk, 80}, {"大"_gbk, 60},  {"中"_gbk, 30},
                                              {"小"_gbk, 20},   {"特小"_gbk, 10}, {"巨大"_gbk, 30}};
  for (const auto& [word, step] : cases) {
    g.mode_ori = word;
    EXPECT_EQ(g.SizeStep(), step) << platform::GbkToUtf8(word);
  }
}

TEST(SceneStepsTest, FigureAnchorWithoutAFigureIsTheOrigin) {
  auto l = OneSquare("a", 10, 10, 10);
  EXPECT_EQ(scene_steps::FigureAnchor(*l->Group(0)), TPointD{});
}

TEST(SceneStepsTest, ExpressionTrack) {
  TG g;
  EXPECT_EQ(g.ApplyExpressionTrack("a\r\nb", {}), 0) << "no action frames";
  // The queue is filled only for a group that has action frames, so one is added before the real
  // cases.
  g.Runtime.action_frames.Add("G");
  // Lines are trimmed and blank ones skipped. The result counts the lines added by this call,
  // while the queue keeps growing until 替换 replaces it or the no-action word empties it.
  EXPECT_EQ(g.ApplyExpressionTrack(" a \r\n\r\nb\r\n", {}), 2);
  EXPECT_EQ(g.Runtime.expression_queue.Count(), 2);
  EXPECT_EQ(g.Runtime.expression_queue[0], "a");
  EXPECT_EQ(g.ApplyExpressionTrack("c", {}), 1);
  EXPECT_EQ(g.Runtime.expression_queue.Count(), 3);
  EXPECT_EQ(g.ApplyExpressionTrack("d", "替换"_gbk), 1);
  EXPECT_EQ(g.Runtime.expression_queue.Count(), 1);
  EXPECT_EQ(g.ApplyExpressionTrack(NoActionWord(), {}), 0);
  EXPECT_EQ(g.Runtime.expression_queue.Count(), 0);
  // An expression file's lines: the name skipped, each face the text after
  // "=", an empty face a frame of its own.
  EXPECT_EQ(g.ApplyExpressionTrack("name=wink\r\nface=Eye:-3;\r\nface=\r\nFACE= Mouth:2; \r\n", "替换"_gbk), 3);
  ASSERT_EQ(g.Runtime.expression_queue.Count(), 3);
  EXPECT_EQ(g.Runtime.expression_queue[0], "Eye:-3;");
  EXPECT_EQ(g.Runtime.expression_queue[1], "");
  EXPECT_EQ(g.Runtime.expression_queue[2], "Mouth:2;");
}

// The layer's scaling of figure parts and the group's own reach the same
// figure operation: a figure implementation installs it once.
TEST(SceneServicesTest, LayerPartScalingIsTheFigureServices) {
  struct Scaling : FigureServices {
    double k = 0;
    void ScaleAllBoneParts(TU&, double f) override { k = f; }
  } figures;
  SetFigureServices(&figures);
  auto l = OneSquare("a", 0, 0, 10);
  // The kind is set by hand so that the layer takes the plain square for a figure and passes it to
  // the service.
  l->Group(0)->Unit(0)->Shape = kSkeletonFigureKind;
  l->ScaleFigureParts(1.5);
  // The service is a local object reached through a global setting, so it has to be taken out
  // before the test ends and the object is gone.
  SetFigureServices(nullptr);
  EXPECT_EQ(figures.k, 1.5);
}

}  // namespace
}  // namespace hlxk
