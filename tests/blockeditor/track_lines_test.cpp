// Track-line point commands, and the line edited on the main paper and
// written back into its statement.
#include "blockeditor/track_lines.h"

#include <gtest/gtest.h>

#include "blockeditor/program_graph_model.h"
#include "blocklang/statement_line_text.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/editor_form_fixture.h"
#include "foundation/program_switches.h"
#include "model_fixture.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Shorthand for a literal point list, so an expected line reads as plain coordinates.
TmyPoD Line(std::initializer_list<TPointD> points) { return TmyPoD(points); }

TEST(TrackLinePoints, UTurnsReplaceThePickedVertexByThree) {
  struct Case {
    TUTurn turn;
    TmyPoD expected;
  };
  // Indices count from zero, so picked 3 is the vertex (400,100). A turn puts two points 2 units
  // either side of it and a tip 20 units out: Left gives (400,98), (420,100), (400,102). Five
  // points become seven, and the old last point moves from index 4 to 6.
  const TmyPoD start = Line({{100, 100}, {200, 100}, {300, 100}, {400, 100}, {500, 100}});
  const Case cases[] = {
      {TUTurn::Left, Line({{100, 100}, {200, 100}, {300, 100}, {400, 98}, {420, 100}, {400, 102}, {500, 100}})},
      {TUTurn::Right, Line({{100, 100}, {200, 100}, {300, 100}, {400, 98}, {380, 100}, {400, 102}, {500, 100}})},
      {TUTurn::Up, Line({{100, 100}, {200, 100}, {300, 100}, {398, 100}, {400, 120}, {402, 100}, {500, 100}})},
      {TUTurn::Down, Line({{100, 100}, {200, 100}, {300, 100}, {398, 100}, {400, 80}, {402, 100}, {500, 100}})},
  };
  for (const Case& c : cases) {
    TmyPoD points = start;
    int picked = 3;
    EXPECT_EQ(TrackUTurn(points, picked, c.turn), "");
    EXPECT_EQ(points, c.expected);
    EXPECT_EQ(picked, 4) << "the tip is picked";
  }
  // Only the first pair names its type; the braces after it are converted to that type. With five
  // points, index 4 is the last one. A refused turn must leave the list exactly as it was, not
  // half edited.
  for (const auto& [picked0, refusal] : {std::pair{-1, "未选点"}, {0, "不能是第一个点"}, {4, "不能是最后一个点"}}) {
    TmyPoD points = start;
    int picked = picked0;
    EXPECT_EQ(TrackUTurn(points, picked, TUTurn::Up), platform::Utf8ToGbk(refusal));
    EXPECT_EQ(points, start);
  }
}

TEST(TrackLinePoints, PointSetsAndTheClosingPoint) {
  const auto xs = [](const TmyPoD& points) {
    std::vector<double> out;
    for (const TPointD& p : points) out.push_back(p.x);
    return out;
  };
  // Only the ends count for even spacing: 0 to 400 in five points is a step of 100, and the bend
  // at x 123 disappears.
  TmyPoD even = Line({{0, 0}, {123, 7}, {400, 0}});
  ASSERT_TRUE(TrackEvenPoints(even, 5));
  EXPECT_EQ(xs(even), (std::vector<double>{0, 100, 200, 300, 400}));
  // The gaps are 100, 100, 200 and 400: from the second on each is double the one before, and
  // together they fill the 800.
  TmyPoD faster = Line({{0, 0}, {800, 0}});
  ASSERT_TRUE(TrackAcceleratePoints(faster, 5));
  EXPECT_EQ(xs(faster), (std::vector<double>{0, 100, 200, 400, 800}));
  // The same gaps in reverse order, 400, 200, 100 and 100, so the points crowd towards the end.
  TmyPoD slower = Line({{0, 0}, {800, 0}});
  ASSERT_TRUE(TrackDeceleratePoints(slower, 5));
  EXPECT_EQ(xs(slower), (std::vector<double>{0, 400, 600, 700, 800}));
  // Two points are too few to ask for, and a line of a single point has no length to divide, so
  // both calls refuse.
  TmyPoD tooFew = Line({{0, 0}, {800, 0}});
  EXPECT_FALSE(TrackEvenPoints(tooFew, 2));
  TmyPoD one = Line({{5, 5}});
  EXPECT_FALSE(TrackAcceleratePoints(one, 5));
  // The closing point lies 2 units left of and above the first, (50-2, 60-2), rather than on top
  // of it.
  TmyPoD loop = Line({{50, 60}, {90, 90}});
  TrackCloseLoop(loop);
  EXPECT_EQ(loop.back(), (TPointD{48, 58}));
}

class TrackLineEditorTest : public testing_support::EditorFormTest {
 protected:
  // The program holds a single track line with id t1, and it is selected, so the write-back has a
  // statement to go to.
  void SetUp() override {
    EditorFormTest::SetUp();
    model.LayoutCanvas(600, 400);
    model.ProgramLines.Add(testing_support::CatalogueLine(model, "轨迹线"_gbk, "t1"));
    model.SelStart = model.SelEnd = 0;
  }
  // The model must be declared before the editor, because members are built in this order and the
  // editor is constructed from the model.
  TProgramGraphModel model;
  TTrackLineEditor editor{model, &form};
};

TEST_F(TrackLineEditorTest, TheLineOnThePaperIsWrittenBackAfterItIsSelected) {
  ASSERT_TRUE(editor.PlaceEditShape("100,100;200,150;"_gbk, kTrackLineShape));
  EXPECT_EQ(PointTaking, 100);
  const TEditGroupRef line = editor.TrackEditGroup;
  ASSERT_TRUE(line.IsSet());
  TG& g = *form.CurrentPage()->Layer(line.layer)->Group(line.group);
  // Deselecting the placed line forces the first path through SaveTrackLineEdit: it sets G_select
  // back to 1, returns false and writes nothing yet.
  g.G_select = 0;
  EXPECT_FALSE(editor.SaveTrackLineEdit()) << "the first release only selects the line";
  EXPECT_EQ(g.G_select, 1);
  // The command appends the closing point (100-2, 100-2) and writes the whole line into the
  // statement's parameter. The id and the attributes must survive, since only the parameter text
  // is replaced.
  ASSERT_TRUE(editor.Command("循环线接头"_gbk));
  EXPECT_EQ(StatementParamText(model.ProgramLines[0]), "100,100;200,150;98,98;");
  EXPECT_EQ(StatementLineId(model.ProgramLines[0]), "t1");
  EXPECT_NE(StatementAttributes(model.ProgramLines[0]), "") << "the catalogue attributes stay";

  model.TeacherMode = true;
  editor.Command("匀速线"_gbk, 3);
  EXPECT_EQ(StatementParamText(model.ProgramLines[0]), "100,100;200,150;98,98;")
      << "a tutorial's program is not written";
}

TEST_F(TrackLineEditorTest, AnEmptyLineRunsFromTheSelectedElementTowardsTheMiddle) {
  TG& element = AddRect(500, 400, 540, 440, platform::RGB(255, 0, 0), true);
  (void)element;
  ASSERT_TRUE(editor.PlaceEditShape({}, kTrackLineShape));
  // The centre of the selected rectangle, (500+540)/2 and (400+440)/2, is where the new line
  // starts.
  const int cx = 520, cy = 420;
  const int w = form.PaperWidth, h = form.PaperHeight;
  // The second point is 100 across and 50 up or down, each towards the middle of the paper. On a
  // paper of 800 by 600 the text would be "520,420;420,370;", as 520 is past 400 and 420 is past
  // 300.
  const AnsiString expected = IntToText(cx) + "," + IntToText(cy) + ";" + IntToText(cx > w / 2 ? cx - 100 : cx + 100) +
                              "," + IntToText(cy > h / 2 ? cy - 50 : cy + 50) + ";";
  EXPECT_EQ(SelectedShapePointsText(*form.CurrentPage(), kTrackLineShape), expected);
}

}  // namespace
}  // namespace hlxk
