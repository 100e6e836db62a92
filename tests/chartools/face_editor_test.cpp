// The face editor's model: figure text in and out (element groups, 描字
// merge, locate points), selection and editing by the mouse, the brush,
// cut and undo, the locator grid and locate data, symmetric copy, part
// names, templates and the colour tools.
#include "chartools/face_editor.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "foundation/list_helpers.h"
#include "foundation/material_lookup.h"
#include "foundation/model_temp_folder.h"
#include "foundation/text_helpers.h"
#include "shapes/shape.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// A square shape block at (left, top) of side a.
AnsiString Square(int left, int top, int a, const char* name = "", int group = 0) {
  // Points are written relative to Left and Top, so a square of side 50 has
  // Po=0,0;50,0;50,50;0,50; wherever it stands.
  AnsiString s = "U=1\r\nShape=0\r\nLeft=" + IntToText(left) + "\r\nTop=" + IntToText(top) + "\r\nWidth=" +
                 IntToText(a) + "\r\nHeight=" + IntToText(a) + "\r\nPo=0,0;" + IntToText(a) + ",0;" +
                 IntToText(a) + "," + IntToText(a) + ";0," + IntToText(a) + ";\r\nBrushColor=255\r\n";
  // Without a name no UName line is written, and without a positive group number no Group line; a
  // shape without one is loaded into the main group.
  if (*name) s += AnsiString("UName=") + name + "\r\n";
  if (group > 0) s += "Group=" + IntToText(group) + "\r\n";
  return s + "UEnd\r\n";
}

// Wraps the shapes as one group text, the form BeginEdit, LoadText and PasteElementText are given
// in these tests.
AnsiString Block(const AnsiString& shapes) { return "G\r\n" + shapes + "GEnd\r\n"; }

// The value of the first line "key=..." of a text.
AnsiString ValueOf(const AnsiString& text, const AnsiString& key) {
  // The "=" is part of the searched prefix, so asking for "po" passes over a "po_break=" line. A
  // missing key and an empty value both give "", so a test for "" cannot tell them apart.
  const TStringList lines(text);
  for (const AnsiString& line : lines)
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  return {};
}

// Counts by prefix, not by whole line: "Group=1" would also count a "Group=10", so the tests keep
// to single-digit group numbers.
int CountLines(const AnsiString& text, const AnsiString& prefix) {
  int n = 0;
  for (const AnsiString& line : TStringList(text)) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
  return n;
}

// Googletest builds a new fixture for each test, so the editor, its undo snapshots and the
// collected messages start fresh. The tests drive the editor through its public methods and read
// what it told the user from ui_.messages.
class FaceEditorTest : public ::testing::Test {
 protected:
  // Members are built in the order of their declaration and destroyed in reverse: ui_ has to stay
  // above use_, which is constructed from it, and ed below both, so that the fake services outlast
  // the editor.
  FaceEditorTest() : use_(ui_) {}
  // An editor on an 800 x 800 canvas holding the figure.
  void Open(const AnsiString& shapes, const AnsiString& caption = {}, const AnsiString& mode = "Face") {
    // The mode decides how the editor treats the text and what it writes: "Face" is the default
    // here, other tests pass a body part or the tracing mode.
    ed.BeginEdit(caption, mode, Block(shapes));
  }
  fakes::FakeUiServices ui_;
  fakes::ScopedUi use_;
  TFaceEditor ed;
};

// --- Figure text ------------------------------------------------------------------------

TEST_F(FaceEditorTest, ElementGroupsTravelByTheirGroupNumbers) {
  // One square without a number and two pairs numbered 1 and 2: one shape for the main group and
  // two element groups of two shapes.
  Open(Square(10, 10, 50) + Square(100, 100, 40, "", 1) + Square(150, 100, 40, "", 1) +
       Square(300, 300, 30, "", 2) + Square(350, 300, 30, "", 2));
  ASSERT_EQ(ed.ElementGroups.size(), 2u);
  EXPECT_EQ(ed.MainGroup.LiveUnitCount(), 1);
  EXPECT_EQ(ed.ElementGroups[1]->LiveUnitCount(), 2);

  // The numbers have to come back in the written text, two lines for each pair; they are all that
  // tells a reader of the text which shapes belong together.
  const AnsiString text = ed.GetGroupText();
  EXPECT_EQ(CountLines(text, "Group=2"), 2);
  EXPECT_EQ(CountLines(text, "Group=1"), 2);
  EXPECT_EQ(text.rfind("G\r\n", 0), 0u);
  EXPECT_NE(text.find("GEnd\r\n"), AnsiString::npos);

  // The round trip: a second editor given the written text must find the same division into main
  // group and element groups.
  TFaceEditor again;
  again.BeginEdit({}, "Face", text);
  EXPECT_EQ(again.ElementGroups.size(), 2u);
  EXPECT_EQ(again.MainGroup.LiveUnitCount(), 1);
}

TEST_F(FaceEditorTest, FaceOutputDropsTheSeeThroughLightAndIsNamedFace) {
  Open(Square(100, 100, 200, "Face") + Square(150, 250, 40, "Mouth_U") + Square(200, 250, 40, "Nose"));
  // The light goes on all three shapes, so that the one line left in the output shows which shapes
  // the writing strips: face and mouth lose it, the nose does not.
  for (int i = 0; i < ed.MainGroup.UnitCount; ++i) ed.MainGroup.Unit(i)->light = 14;
  const AnsiString text = ed.GetGroupText();
  EXPECT_EQ(ValueOf(text, "GName"), "Face");
  // Only the nose keeps its light.
  EXPECT_EQ(CountLines(text, "light=14"), 1);

  // The same editor opened for a left foot must not carry the face's name over into this output.
  ed.BeginEdit("左脚"_gbk, "左脚"_gbk, Block(Square(10, 10, 50)));
  EXPECT_EQ(ValueOf(ed.GetGroupText(), "GName"), "");
}

TEST_F(FaceEditorTest, AFigureWithoutLocatePointsTakesTheGridsDefaults) {
  Open(Square(300, 200, 100));
  ASSERT_FALSE(ed.HasLocatePoints());
  const TPoint top = ed.DefaultTopPoint(), bottom = ed.DefaultBottomPoint();
  EXPECT_EQ(bottom.y - top.y, 360);  // 0.8 of the 450-pixel grid
  // Called for its side effect, the result is not needed: writing the text stores the default
  // points in a group that has none.
  ed.GetGroupText();
  ASSERT_TRUE(ed.MainGroup.HasLocatePoints());
  // Stored from the box origin, where the group's own hit test finds them.
  EXPECT_EQ(ed.MainGroup.LocatePointAt(top.x, top.y), 0);
  // LocatePointAt answers with the index of the point, 0 for the top one and 1 for the bottom one.
  EXPECT_EQ(ed.MainGroup.LocatePointAt(bottom.x, bottom.y), 1);
}

TEST_F(FaceEditorTest, TracingMergesEveryOutlineIntoOneShape) {
  // In this mode the third argument is the character to trace and the first the font, not a figure
  // text. The outlines made from it are cleared at once, so that the merge below works on known
  // point counts.
  ed.BeginEdit("宋体"_gbk, "描字"_gbk, "人"_gbk);
  ed.MainGroup.Clear();
  // A zigzag of n points: outline(4) gives 0,0;10,10;20,0;30,10;. The shape matters little, the
  // number of points is what the merge is checked by.
  const auto outline = [](int n) {
    AnsiString po;
    for (int i = 0; i < n; ++i) po += IntToText(i * 10) + "," + IntToText(i % 2 * 10) + ";";
    return "U=1\r\nShape=0\r\nLeft=0\r\nTop=0\r\nWidth=100\r\nHeight=10\r\nPo=" + po + "\r\nUEnd\r\n";
  };
  ed.MainGroup.LoadText(Block(outline(4) + outline(5) + outline(3)), 0, 0, false, false);
  const AnsiString text = ed.GetGroupText();
  // The breaks are running totals, the point count after each outline: 4, then 4 + 5 = 9, then 9 +
  // 3 = 12. A reader needs them to separate the outlines again inside the single point list.
  EXPECT_EQ(ValueOf(text, "po_break"), "4,9,12,");
  const AnsiString po = ValueOf(text, "po");
  // Each point ends with a semicolon, so twelve of them mean that no point was lost or added at
  // the joins.
  EXPECT_EQ(std::count(po.begin(), po.end(), ';'), 12);
  EXPECT_EQ(ValueOf(text, "PenColor"), "3352989");
  EXPECT_EQ(CountLines(text, "U=1"), 1);
}

TEST_F(FaceEditorTest, TracingTheSameTextKeepsTheOutlinesAnotherStartsAgain) {
  ed.BeginEdit("宋体"_gbk, "描字"_gbk, "人"_gbk);
  ASSERT_EQ(ed.MainGroup.LiveUnitCount(), 1);
  EXPECT_EQ(ed.MainGroup.Unit(0)->PenColor, 255);
  EXPECT_EQ(ed.MainGroup.Unit(0)->light, 14);
  // The square is a marker: LoadText adds it beside the traced outline, and whether it survives
  // the next opening tells if the outlines were kept or made again.
  ed.MainGroup.LoadText(Block(Square(10, 10, 30)), 0, 0, false, false);
  ed.BeginEdit("宋体"_gbk, "描字"_gbk, "人"_gbk);
  EXPECT_EQ(ed.MainGroup.LiveUnitCount(), 2);
  EXPECT_FALSE(ed.GridShown);
  // While tracing there is no locator to take hold of, not even where the default top point would
  // lie; -1 means nothing hit.
  EXPECT_EQ(ed.LocatorAt(ed.DefaultTopPoint().x, ed.DefaultTopPoint().y), -1);
  // Another font with the same character counts as another text: the marker square is gone and the
  // new outline stands alone.
  ed.BeginEdit("黑体"_gbk, "描字"_gbk, "人"_gbk);
  EXPECT_EQ(ed.MainGroup.LiveUnitCount(), 1);
}

TEST_F(FaceEditorTest, SaveAsProposesTheNameWithB) {
  ed.FigureFile = "C:\\work\\a.sc";
  EXPECT_EQ(ed.SaveAsProposal(), "C:\\work\\a_B.sc");
  // Clearing the figure also ends its tie to the file, so there is no name left to propose.
  ed.ClearFigure();
  EXPECT_EQ(ed.SaveAsProposal(), "");
}

TEST_F(FaceEditorTest, SavedFiguresOpenAgainAndBadFilesChangeNothing) {
  testing_support::ModelTempFolder tmp;
  Open(Square(10, 10, 50) + Square(100, 100, 40, "", 1) + Square(150, 100, 40, "", 1));
  const AnsiString saved = tmp.Model("face.sc");
  ASSERT_TRUE(ed.SaveToFile(saved));
  // The second bad file exists and can be read but holds no group, so it fails at a later step
  // than the path that was never written.
  ASSERT_TRUE(WriteTextFile("no figure here", tmp.Model("note.sc")) == 1);

  TFaceEditor other;
  // Two shapes in the main group, where the saved figure has one: the counts below show at once
  // which of the two figures is loaded.
  other.BeginEdit({}, "Face", Block(Square(1, 1, 5) + Square(20, 1, 5)));
  for (const AnsiString& bad : {tmp.Model("none.sc"), tmp.Model("note.sc")}) {
    // Cleared on each round, so that the count of 1 means one message for this very failure.
    ui_.messages.clear();
    EXPECT_FALSE(other.OpenFigureFile(bad));
    EXPECT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(other.MainGroup.LiveUnitCount(), 2);
    // The file name must not be taken over before the load has succeeded, or a later save could go
    // to the file that failed to open.
    EXPECT_EQ(other.FigureFile, "");
  }
  ASSERT_TRUE(other.OpenFigureFile(saved));
  EXPECT_EQ(other.FigureFile, saved);
  EXPECT_EQ(other.MainGroup.LiveUnitCount(), 1);
  EXPECT_EQ(other.ElementGroups.size(), 1u);
}

// --- Templates -------------------------------------------------------------------------------

TEST_F(FaceEditorTest, EveryTemplateOfTheMenuIsBuiltIn) {
  // Kept as plain UTF-8 strings, which also serve as the trace text; the conversion to GBK happens
  // at the call, since the template library is searched by GBK names.
  const char* const names[] = {"正面轮廓", "侧面轮廓1", "侧面轮廓2", "小弟弟", "小妹妹",
                               "大哥哥",   "大姐姐",    "叔叔",      "阿姨",   "老爷爷",
                               "老奶奶",   "正面鸟头",  "侧面鸟头",  "正面兽头", "侧面兽头"};
  for (const char* n : names) {
    SCOPED_TRACE(n);
    // An ASSERT, because the checks after it would otherwise look at the figure of the previous
    // template.
    ASSERT_TRUE(ed.LoadTemplate(platform::Utf8ToGbk(n), BuiltinFaceTemplates()));
    EXPECT_GE(ed.MainGroup.LiveUnitCount(), 3);
    EXPECT_GE(ed.MainGroup.FindUnitByUName("Face"), 0);
  }
  // Checked once after the loop: as nothing clears the messages, a complaint from any of the
  // templates would still be here.
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(FaceEditorTest, ADamagedOrMissingTemplateSaysSoAndKeepsTheFigure) {
  Open(Square(10, 10, 50) + Square(100, 100, 40, "", 1) + Square(150, 100, 40, "", 1));
  // The points are set by hand so that their loss would show; a figure without them would pass the
  // last check of the loop for no reason.
  ed.MainGroup.Locate_Po[0] = {1, 2};
  ed.MainGroup.Locate_Po[1] = {1, 50};
  // The cases fail at different depths: no library text, a text without blocks, a block that is
  // found but holds no group, and an intact library without the wanted name.
  const struct {
    const char* what;
    AnsiString library;
    AnsiString name;
  } cases[] = {
      {"missing library", "", "小弟弟"_gbk},
      {"damaged library", "G\r\nU=1\r\nno blocks at all\r\n", "小弟弟"_gbk},
      {"block without group", "____HL_Block=小弟弟\r\n____HL_BlockEnd\r\n"_gbk, "小弟弟"_gbk},
      {"unknown name", BuiltinFaceTemplates(), "外星人"_gbk},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui_.messages.clear();
    EXPECT_FALSE(ed.LoadTemplate(c.name, c.library));
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].caption, "提示"_gbk);
    // All three parts of the figure are looked at, main shape, element group and locate points,
    // because a load that cleared first and failed afterwards would lose them.
    EXPECT_EQ(ed.MainGroup.LiveUnitCount(), 1);
    EXPECT_EQ(ed.ElementGroups.size(), 1u);
    EXPECT_TRUE(ed.HasLocatePoints());
  }
}

TEST_F(FaceEditorTest, AnEmptyOpeningStartsFromTheLittleBrother) {
  ed.BeginEdit({}, "Face", {});
  const TFaceTemplate boy = FindFaceTemplate(BuiltinFaceTemplates(), "小弟弟"_gbk);
  // The expected count comes from loading the template into a bare group, so redrawing the
  // built-in figure does not break the test.
  TG expected;
  expected.LoadText(boy.text, 0, 0, false, true);
  EXPECT_EQ(ed.MainGroup.LiveUnitCount(), expected.LiveUnitCount());
  // The figure of the last opening stays when the next brings no text.
  ed.MainGroup.Unit(0)->deleted = true;
  // One shape fewer than the template has: if the second empty opening loaded the template again,
  // the count would go back up.
  const int kept = ed.MainGroup.LiveUnitCount();
  ed.BeginEdit({}, "Face", {});
  EXPECT_EQ(ed.MainGroup.LiveUnitCount(), kept);
}

// --- Selection and mouse -------------------------------------------------------------------

TEST_F(FaceEditorTest, APressInsideTheEditedShapeSwitchesOnlyToAShapeWhollyInside) {
  // The squares span 100 to 400, 150 to 190 and 380 to 480: the second lies wholly in the first,
  // the third sticks out of it at the lower right.
  Open(Square(100, 100, 300) + Square(150, 150, 40) + Square(380, 380, 100));
  ed.MouseDown(120, 120, TFaceButton::kLeft, {});
  ed.MouseUp(120, 120, TFaceButton::kLeft, {});
  ASSERT_EQ(ed.EditedIndex(), 0);
  // This point lies in both the first and the second square; the press leaves the edited one
  // because the second is entirely inside it.
  ed.MouseDown(170, 170, TFaceButton::kLeft, {});
  ed.MouseUp(170, 170, TFaceButton::kLeft, {});
  EXPECT_EQ(ed.EditedIndex(), 1);

  // Drops the current editing, so that the next press picks the big square afresh and the third
  // shape is tried under the same conditions.
  ed.ResetTools();
  ed.MouseDown(120, 120, TFaceButton::kLeft, {});
  ed.MouseUp(120, 120, TFaceButton::kLeft, {});
  // The third shape only overlaps the edited one: editing stays.
  ed.MouseDown(390, 390, TFaceButton::kLeft, {});
  ed.MouseUp(390, 390, TFaceButton::kLeft, {});
  EXPECT_EQ(ed.EditedIndex(), 0);
}

TEST_F(FaceEditorTest, OfEqualShapesTheUpperOneIsPicked) {
  // Equal sizes, spanning 100 to 150 and 120 to 170, with the point 140,140 in both: the size
  // cannot decide, so the later index, drawn on top, wins.
  Open(Square(100, 100, 50) + Square(120, 120, 50));
  EXPECT_EQ(ed.SmallestShapeAt(140, 140), 1);
}

TEST_F(FaceEditorTest, ASecondClickEntersVertexEditingExceptForBrushStrokes) {
  Open(Square(100, 100, 50) + Square(300, 300, 50));
  // Ustyle 1 marks a shape made by the brush; a finished stroke gets the same value.
  ed.MainGroup.Unit(1)->Ustyle = 1;
  const auto click = [this](int x, int y) {
    ed.MouseDown(x, y, TFaceButton::kLeft, {});
    ed.MouseUp(x, y, TFaceButton::kLeft, {});
  };
  click(120, 120);
  EXPECT_EQ(ed.MainGroup.Unit(0)->select, 2);
  click(320, 320);
  click(320, 320);
  // Still 1, selected as a whole, after two clicks: 2 would be vertex editing, which a brush
  // stroke does not enter.
  EXPECT_EQ(ed.MainGroup.Unit(1)->select, 1);
}

TEST_F(FaceEditorTest, DraggingAShapeMovesIt) {
  Open(Square(100, 100, 50));
  ed.MouseDown(120, 120, TFaceButton::kLeft, {});
  ed.MouseMove(150, 130, true, TFaceButton::kLeft, {});
  ed.MouseUp(150, 130, TFaceButton::kLeft, {});
  // The shape follows the distance from press to pointer, 30 right and 10 down: 100 becomes 130
  // and 110.
  const TRectD b = ed.MainGroup.Unit(0)->GetBounds();
  EXPECT_DOUBLE_EQ(b.left, 130);
  EXPECT_DOUBLE_EQ(b.top, 110);
}

TEST_F(FaceEditorTest, ADraggedToolAddsItsElementInVertexEditing) {
  Open(Square(100, 100, 300, "Face"));
  const int face = ed.MainGroup.Unit(0)->BrushColor;
  // With a tool chosen, the press inside the face starts a new element instead of moving the face
  // underneath.
  ed.SetTool(kFaceToolPolygon);
  ed.MouseDown(200, 200, TFaceButton::kLeft, {});
  ed.MouseMove(260, 240, true, TFaceButton::kLeft, {});
  ed.MouseUp(260, 240, TFaceButton::kLeft, {});
  ASSERT_EQ(ed.MainGroup.UnitCount, 2);
  TU* u = ed.MainGroup.Unit(1);
  EXPECT_EQ(u->select, 2);
  // The tool is good for one element: afterwards it is off, and the next press edits again.
  EXPECT_EQ(ed.EditTool, kFaceToolNone);
  const TRectD b = u->GetBounds();
  EXPECT_NEAR(b.left, 200, 1);
  EXPECT_NEAR(b.right, 260, 1);
  // The new element lies wholly inside the face, so in the same colour its area could not be told
  // from it.
  EXPECT_NE(u->BrushColor, face);
}

// --- Brush -------------------------------------------------------------------------------------

TEST_F(FaceEditorTest, ABrushStrokeOfTwoEntriesIsATriangleAPressAloneAddsNothing) {
  Open(Square(10, 10, 20));
  ed.ToggleBrush();
  ed.EditColour = 0x123456;
  // Press and release without a move leave a single stroke entry, which has no area, and no shape
  // is made of it.
  ed.MouseDown(100, 100, TFaceButton::kLeft, {});
  ed.MouseUp(100, 100, TFaceButton::kLeft, {});
  EXPECT_EQ(ed.MainGroup.UnitCount, 1);

  ed.MouseDown(100, 100, TFaceButton::kLeft, {});
  ed.MouseMove(140, 100, true, TFaceButton::kLeft, {});
  // Looked at before the release, which turns the stroke into a shape. Two entries give three
  // points, the fewest that enclose an area.
  ASSERT_EQ(ed.StrokePolygon(false).size(), 3u);
  ed.MouseUp(140, 100, TFaceButton::kLeft, {});
  ASSERT_EQ(ed.MainGroup.UnitCount, 2);
  TU* u = ed.MainGroup.Unit(1);
  EXPECT_EQ(u->Po.size(), 3u);
  EXPECT_EQ(u->Ustyle, 1);
  EXPECT_EQ(u->BrushColor, 0x123456);
}

TEST_F(FaceEditorTest, ALongStrokeIsAsWideAsThePen) {
  ed.SetPenWidthStep(20);
  // Six entries from 100 to 200 in steps of 20. The outline has ten points: one for each end and
  // four for the inner entries on either side.
  for (int x = 100; x <= 200; x += 20) ed.AddStrokePoint(x, 300);
  const std::vector<TPoint> polygon = ed.StrokePolygon(false);
  ASSERT_EQ(polygon.size(), 1u + 4 + 1 + 4);
  // The starting values lie beyond any coordinate the stroke can reach, so the first point
  // replaces both. As the stroke runs level, the height of the outline is its width.
  int top = 1000, bottom = -1000;
  for (const TPoint p : polygon) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  EXPECT_NEAR(bottom - top, 20, 1);
  // A thin stroke runs along the middle points.
  EXPECT_EQ(ed.StrokePolygon(true).size(), 6u);
}

// --- Cut and undo -------------------------------------------------------------------------------

TEST_F(FaceEditorTest, UndoKeepsFiftyOneSnapshotsAndStopsAtTheOldest) {
  AnsiString shapes;
  for (int i = 0; i < 60; ++i) shapes += Square(10 * i, 10, 8);
  Open(shapes);
  for (int i = 0; i < 60; ++i) {
    // No EditedUnit is set here, and each of these cuts leaves a snapshot, unlike the cut of an
    // edited whole shape in the next test.
    ed.MainGroup.Unit(i)->select = 1;
    ed.Cut();
  }
  EXPECT_EQ(ed.UndoCount(), kFaceUndoDepth);
  // More undos than there are snapshots: the surplus ones must leave the position at the last
  // index rather than run past it.
  for (int i = 0; i < 70; ++i) ed.Undo();
  EXPECT_EQ(ed.UndoPosition(), kFaceUndoDepth - 1);
  // The oldest snapshot was taken before the tenth cut.
  EXPECT_EQ(ed.MainGroup.LiveUnitCount(), 51);
  // Sixty cuts and 51 places drop the nine oldest snapshots. The oldest left therefore shows 60 -
  // 9 = 51 shapes, and one step forward is the state before the eleventh cut, with 50.
  ed.Redo();
  EXPECT_EQ(ed.MainGroup.LiveUnitCount(), 50);
}

TEST_F(FaceEditorTest, ACutOfAWholeShapeCannotBeUndoneOneInVertexEditingCan) {
  Open(Square(100, 100, 50) + Square(300, 300, 50));
  // EditedUnit and select have to agree: the index names the edited shape, select 1 says it is
  // taken as a whole.
  ed.MainGroup.EditedUnit = 0;
  ed.MainGroup.Unit(0)->select = 1;
  ed.Cut();
  EXPECT_EQ(ed.UndoCount(), 0);
  // A cut only flags the shape; it keeps its place in the list, so index 1 still means the second
  // square below.
  EXPECT_TRUE(ed.MainGroup.Unit(0)->deleted);

  ed.MainGroup.EditedUnit = 1;
  ed.MainGroup.Unit(1)->select = 2;
  // With po_idx at -1 no single point is picked, and the cut takes the whole shape although it is
  // in vertex editing.
  ed.MainGroup.Unit(1)->po_idx = -1;
  ed.Cut();
  EXPECT_EQ(ed.UndoCount(), 1);
  EXPECT_EQ(ed.MainGroup.LiveUnitCount(), 0);
  ed.Undo();
  // The snapshot was taken when the first square was already gone, so the undo brings back the
  // second one alone.
  EXPECT_EQ(ed.MainGroup.LiveUnitCount(), 1);
}

// --- Commands --------------------------------------------------------------------------------

// The paper menu greys what cannot act: 撤消 and 还原 without a snapshot to
// load, 剪切 with nothing to take, 全选 with everything selected, 去除多余的点
// when no point would go.
TEST_F(FaceEditorTest, ThePaperMenuKnowsWhatCanAct) {
  Open(Square(100, 100, 50) + Square(300, 300, 50));
  EXPECT_FALSE(ed.CanUndo());
  EXPECT_FALSE(ed.CanRedo());
  EXPECT_FALSE(ed.CanCut()) << "nothing selected";
  EXPECT_TRUE(ed.AnythingUnselected());
  EXPECT_FALSE(ed.HasCurvedShapes());
  EXPECT_FALSE(ed.ThinningChangesPoints()) << "whole points, none in a cell of another";
  ed.SelectAll();
  EXPECT_FALSE(ed.AnythingUnselected());
  EXPECT_TRUE(ed.CanCut());
  // Two cuts in vertex editing give two snapshots.
  for (int i = 0; i < 2; ++i) {
    ed.MainGroup.EditedUnit = i;
    ed.MainGroup.Unit(i)->select = 2;
    ed.MainGroup.Unit(i)->po_idx = -1;
    ed.Cut();
  }
  EXPECT_TRUE(ed.CanUndo());
  EXPECT_FALSE(ed.CanRedo()) << "the newest state has no snapshot";
  // The position starts at -1, the live state. The first undo goes to 0, the snapshot before the
  // second cut, with one shape; the second goes to 1, the one before the first cut, with two.
  // There undo ends, and redo leads back to 0.
  ed.Undo();
  EXPECT_FALSE(ed.CanRedo()) << "back to -1 loads nothing";
  ed.Undo();
  EXPECT_FALSE(ed.CanUndo());
  EXPECT_TRUE(ed.CanRedo());
  ed.Redo();
  EXPECT_EQ(ed.MainGroup.LiveUnitCount(), 1) << "the newer snapshot loaded";

  // A point half a pixel off its neighbour goes when thinned.
  Open("U=1\r\nShape=0\r\nLeft=10\r\nTop=10\r\nWidth=40\r\nHeight=40\r\n"
       "Po=0,0;0.5,0.5;40,0;40,40;0,40;\r\nUEnd\r\n");
  EXPECT_TRUE(ed.ThinningChangesPoints());
  // Thinning must reach a state it would not change again, or the menu entry would stay active
  // after use.
  ed.ThinPoints();
  EXPECT_FALSE(ed.ThinningChangesPoints());
}

TEST_F(FaceEditorTest, NextPartWalksTheShapesThenTheElementGroups) {
  Open(Square(10, 10, 20) + Square(50, 10, 20) + Square(100, 100, 20, "", 1) + Square(130, 100, 20, "", 1));
  ed.NextPart();
  EXPECT_EQ(ed.EditedIndex(), 0);
  ed.NextPart();
  EXPECT_EQ(ed.EditedIndex(), 1);
  // After the last shape the walk enters the element groups: CurElement takes over and no shape is
  // edited, so the two are not set together.
  ed.NextPart();
  EXPECT_EQ(ed.CurElement, 0);
  EXPECT_EQ(ed.EditedIndex(), -1);
  // Past the last element group the walk begins again at the first shape, with CurElement back at
  // -1.
  ed.NextPart();
  EXPECT_EQ(ed.CurElement, -1);
  EXPECT_EQ(ed.EditedIndex(), 0);
}

TEST_F(FaceEditorTest, PastedTextBecomesAShapeOrACentredElementGroup) {
  Open(Square(10, 10, 20));
  // A text with one shape joins the main group and becomes the edited shape; it is shifted by 20,
  // from 100 to 120.
  ed.PasteElementText(Block(Square(100, 100, 30)));
  ASSERT_EQ(ed.MainGroup.LiveUnitCount(), 2);
  EXPECT_EQ(ed.EditedIndex(), 1);
  EXPECT_DOUBLE_EQ(ed.MainGroup.Unit(1)->GetBounds().left, 120);

  // Two shapes make an element group of their own. It spans 0 to 200 by 0 to 100 and is moved
  // until its middle is that of the canvas, whatever the canvas size; the tolerance allows for
  // rounding.
  ed.PasteElementText(Block(Square(0, 0, 100) + Square(100, 0, 100)));
  ASSERT_EQ(ed.ElementGroups.size(), 1u);
  EXPECT_EQ(ed.CurElement, 0);
  const TRectD b = ed.ElementGroups[0]->GetBounds();
  EXPECT_NEAR((b.left + b.right) / 2, ed.CanvasWidth() / 2, 1);
  EXPECT_NEAR((b.top + b.bottom) / 2, ed.CanvasHeight() / 2, 1);
}

TEST_F(FaceEditorTest, DrawingOrderMovesTheEditedShapeAndKeepsTheJoints) {
  Open(Square(10, 10, 20, "Eye_L") + Square(50, 10, 20, "Nose") + Square(90, 10, 20, "Mouth"));
  ed.MainGroup.Locate_Po[0] = {5, 5};
  ed.MainGroup.Locate_Po[1] = {5, 50};
  ed.MainGroup.EditedUnit = 0;
  ed.MainGroup.Unit(0)->select = 1;
  // Reordering changes the indexes, so the editing has to follow the shape: the part name below is
  // still that of the left eye. The live-unit lookups are used because deleted shapes may still
  // occupy places in the list.
  ed.BringToFront();
  ASSERT_EQ(ed.MainGroup.LiveUnitCount(), 3);
  EXPECT_EQ(ed.MainGroup.Unit(ed.MainGroup.LastLiveUnit())->UName, "Eye_L");
  EXPECT_EQ(ed.EditedPartName(), "左眼"_gbk);
  EXPECT_DOUBLE_EQ(ed.MainGroup.Locate_Po[1].y, 50);
  ed.SendToBack();
  EXPECT_EQ(ed.MainGroup.Unit(ed.MainGroup.FirstLiveUnit())->UName, "Eye_L");
}

TEST_F(FaceEditorTest, BorderStepsGoToTheEditedShapeOrEveryShape) {
  Open(Square(10, 10, 20) + Square(50, 10, 20));
  ed.BorderThinner();  // nothing edited: every shape, not below 1
  // The lower limit holds at 1, so the next step up arrives at exactly 2 for both shapes.
  EXPECT_DOUBLE_EQ(ed.MainGroup.Unit(0)->PenWidth, 1);
  ed.BorderWider();
  EXPECT_DOUBLE_EQ(ed.MainGroup.Unit(0)->PenWidth, 2);
  EXPECT_DOUBLE_EQ(ed.MainGroup.Unit(1)->PenWidth, 2);
  ed.MainGroup.EditedUnit = 1;
  ed.MainGroup.Unit(1)->select = 1;
  // With a shape edited the step goes to it alone; the other stays at 2.
  ed.BorderWider();
  EXPECT_DOUBLE_EQ(ed.MainGroup.Unit(0)->PenWidth, 2);
  EXPECT_GT(ed.MainGroup.Unit(1)->PenWidth, 2);
}

TEST_F(FaceEditorTest, TurnsAndMirrorsOfTheWholeFigureKeepItsPlace) {
  // The figure spans 100 to 220 by 100 to 140. Mirrored in place, x becomes 320 - x, so the small
  // square moves from 200 to 100.
  Open(Square(100, 100, 40) + Square(200, 100, 20));
  const TRectD before = ed.FigureBounds();
  ed.MirrorHorizontal();
  TRectD after = ed.FigureBounds();
  EXPECT_NEAR(after.left, before.left, 1);
  EXPECT_NEAR(after.right, before.right, 1);
  // The small square is now on the left.
  EXPECT_NEAR(ed.MainGroup.Unit(1)->GetBounds().left, before.left, 1);
  // A quarter turn swaps the sides: the height becomes the former width of 120, give or take the
  // rounding of two operations.
  ed.RotateBy(90);
  after = ed.FigureBounds();
  EXPECT_NEAR(after.bottom - after.top, before.right - before.left, 2);
}

TEST_F(FaceEditorTest, NamedPartsCannotBeCopied) {
  Open(Square(100, 100, 50, "Eye_L"));
  ed.MainGroup.EditedUnit = 0;
  ed.MainGroup.Unit(0)->select = 1;
  // Both ways of copying refuse on their own and each gives its message, hence two; a copy would
  // leave two shapes with the same part name.
  EXPECT_FALSE(ed.CopyEditedShape());
  EXPECT_FALSE(ed.SymmetricCopy());
  ASSERT_EQ(ui_.messages.size(), 2u);
  EXPECT_EQ(ui_.messages[0].text, "五官不可复制"_gbk);
  EXPECT_EQ(ed.MainGroup.LiveUnitCount(), 1);
}

TEST_F(FaceEditorTest, ASymmetricCopyLandsMirroredAcrossTheCentreLine) {
  ed.SetCanvasSize(800, 800);
  // The mirror line is the middle of the grid, so the square is placed from it: it covers cx - 30
  // to cx - 10, and its mirror image cx + 10 to cx + 30.
  const int cx = ed.GridLeft + ed.GridWidth / 2;
  Open(Square(cx - 30, 100, 20));
  ed.MainGroup.EditedUnit = 0;
  ed.MainGroup.Unit(0)->select = 2;
  ASSERT_TRUE(ed.SymmetricCopy());
  ASSERT_EQ(ed.MainGroup.LiveUnitCount(), 2);
  EXPECT_DOUBLE_EQ(ed.MainGroup.Unit(1)->Left, cx + 10);
}

TEST_F(FaceEditorTest, ThePartBoxNamesTheEditedShape) {
  Open(Square(100, 100, 50, "Face"));
  TStringList names;
  ed.FillPartList(names);
  // Sixteen part names after an empty first entry, which stands for no part and lets the user take
  // a name away.
  EXPECT_EQ(names.Count(), 17);
  EXPECT_EQ(names[0], "");
  ed.MainGroup.EditedUnit = 0;
  // Set behind the editor's back to another part, so that choosing the face below is a real
  // change.
  ed.MainGroup.Unit(0)->UName = "Eye_L";
  // The box works with the displayed Chinese names, the shape stores the internal one; both
  // directions of the translation are checked.
  ed.SetEditedPartName("脸"_gbk);
  EXPECT_EQ(ed.MainGroup.Unit(0)->UName, "Face");
  EXPECT_EQ(ed.EditedPartName(), "脸"_gbk);
  ed.SetEditedPartName("");
  EXPECT_EQ(ed.MainGroup.Unit(0)->UName, "");

  ed.BeginEdit("胸部-衣"_gbk, "胸部-衣"_gbk, Block(Square(1, 1, 5)));
  // The same list is passed again each time: falling from 17 to 2 and then to none shows that
  // filling replaces the old entries, and that the choice depends on the kind of figure opened.
  ed.FillPartList(names);
  EXPECT_EQ(names.Count(), 2);
  ed.BeginEdit("帽子"_gbk, "帽子"_gbk, Block(Square(1, 1, 5)));
  ed.FillPartList(names);
  EXPECT_TRUE(names.Empty());
}

// --- Grid, locate points, fitting ----------------------------------------------------------------

TEST_F(FaceEditorTest, DraggingTheBottomDefaultPointStretchesTheGrid) {
  Open(Square(300, 300, 100));
  const TPoint top = ed.DefaultTopPoint(), bottom = ed.DefaultBottomPoint();
  ed.MouseDown(bottom.x, bottom.y, TFaceButton::kLeft, {});
  // The points lie 0.8 of the grid height apart. Pulling the lower one down by 80 makes 360 into
  // 440, and 440 / 0.8 = 550 is the new height, with the top point staying put.
  ed.MouseMove(bottom.x, bottom.y + 80, true, TFaceButton::kLeft, {});
  ed.MouseUp(bottom.x, bottom.y + 80, TFaceButton::kLeft, {});
  EXPECT_EQ(ed.GridHeight, 550);
  EXPECT_EQ(ed.DefaultTopPoint().y, top.y);
  EXPECT_EQ(ed.DefaultBottomPoint().y, bottom.y + 80);
  EXPECT_EQ(ed.GridMode, 1);
}

TEST_F(FaceEditorTest, TheGridMovesAndResizesByItsFrameInItsSecondMode) {
  Open(Square(10, 10, 20));
  ed.GridButton();
  ASSERT_EQ(ed.GridMode, 1);
  const int left = ed.GridLeft, top = ed.GridTop;
  // A press inside the grid, away from its frame, moves the whole grid; a press on the edge, as
  // further down, changes the width alone.
  ed.MouseDown(left + 100, top + 200, TFaceButton::kLeft, {});
  ed.MouseMove(left + 120, top + 190, true, TFaceButton::kLeft, {});
  ed.MouseUp(left + 120, top + 190, TFaceButton::kLeft, {});
  EXPECT_EQ(ed.GridLeft, left + 20);
  EXPECT_EQ(ed.GridTop, top - 10);
  // Read again after the move, since the old edge is no longer where the frame is.
  const int right = ed.GridLeft + ed.GridWidth;
  ed.MouseDown(right, ed.GridTop + 200, TFaceButton::kLeft, {});  // the right edge
  ed.MouseMove(right + 50, ed.GridTop + 200, true, TFaceButton::kLeft, {});
  EXPECT_EQ(ed.GridWidth, 450);
  ed.GridButton();
  ed.GridButton();
  EXPECT_EQ(ed.GridMode, 0);
}

TEST_F(FaceEditorTest, DraggingALocatePointSidewaysTakesTheOtherAlong) {
  Open(Square(300, 300, 100));
  // BoxX and BoxY are read below to turn the points into canvas positions, so the box has to be
  // brought up to date first.
  ed.MainGroup.UpdateBox();
  ed.MainGroup.Locate_Po[0] = {50, 10};
  ed.MainGroup.Locate_Po[1] = {50, 90};
  const int x = static_cast<int>(ed.MainGroup.BoxX) + 50, y = static_cast<int>(ed.MainGroup.BoxY) + 10;
  ed.MouseDown(x, y, TFaceButton::kLeft, {});
  ed.MouseMove(x + 30, y + 5, true, TFaceButton::kLeft, {});
  // The 30 sideways go to both points, which keeps them on one vertical line; the 5 down go to the
  // dragged one alone, and the other stays at 90.
  EXPECT_DOUBLE_EQ(ed.MainGroup.Locate_Po[0].x, 80);
  EXPECT_DOUBLE_EQ(ed.MainGroup.Locate_Po[0].y, 15);
  EXPECT_DOUBLE_EQ(ed.MainGroup.Locate_Po[1].x, 80);
  EXPECT_DOUBLE_EQ(ed.MainGroup.Locate_Po[1].y, 90);
}

TEST_F(FaceEditorTest, LocateDataPutOnAFigureTwiceAsWideDoublesTheX) {
  Open(Square(100, 100, 100));
  ed.PutLocateData();  // nothing taken yet
  EXPECT_FALSE(ed.HasLocatePoints());
  // Without points there is nothing to take: the call fails with a message, while the put above
  // passed in silence.
  EXPECT_FALSE(ed.TakeLocateData());
  EXPECT_EQ(ui_.messages.at(0).text, "没有定位点"_gbk);
  ed.MainGroup.Locate_Po[0] = {40, 10};
  ed.MainGroup.Locate_Po[1] = {40, 90};
  ASSERT_TRUE(ed.TakeLocateData());
  ed.LoadFigureText(Block("U=1\r\nShape=0\r\nLeft=0\r\nTop=0\r\nWidth=200\r\nHeight=100\r\n"
                          "Po=0,0;200,0;200,100;0,100;\r\nUEnd\r\n"));
  ed.PutLocateData();
  // The points travel in proportion to the figure's box: 40 of 100 becomes 80 of 200, while the
  // height is 100 in both figures and y stays 90.
  EXPECT_DOUBLE_EQ(ed.MainGroup.Locate_Po[0].x, 80);
  EXPECT_DOUBLE_EQ(ed.MainGroup.Locate_Po[1].x, 80);
  EXPECT_DOUBLE_EQ(ed.MainGroup.Locate_Po[1].y, 90);
}

TEST_F(FaceEditorTest, FittingFillsPartOfTheCanvasAndCentresTheFigure) {
  ed.SetCanvasSize(600, 600);
  // The element group counts for the size too: with it the figure reaches from 10 to 160, the main
  // shape alone would end at 60.
  Open(Square(10, 10, 50) + Square(100, 60, 40, "", 1) + Square(150, 60, 10, "", 1));
  EXPECT_DOUBLE_EQ(ed.FitToCanvas(0.85), 10);
  const TRectD b = ed.FigureBounds();
  // The width is the larger side, 150 against 90, and is brought to 0.85 × 600 = 510.
  EXPECT_NEAR(b.right - b.left, 510, 1);
  EXPECT_NEAR((b.left + b.right) / 2, 300, 1);
  EXPECT_NEAR((b.top + b.bottom) / 2, 300, 1);
  ed.ClearFigure();
  // An empty figure has no size to scale by, and the answer is 0.
  EXPECT_DOUBLE_EQ(ed.FitToCanvas(0.85), 0);
}

// --- Tracing picture ------------------------------------------------------------------------

QImage HalfRedHalfBlue(int w, int h) {
  // A new QImage has undefined contents, so the loops set every pixel. At width 200 the columns 0
  // to 99 are red and 100 to 199 blue.
  QImage image(w, h, QImage::Format_RGB32);
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) image.setPixelColor(x, y, x < w / 2 ? QColor(255, 0, 0) : QColor(0, 0, 255));
  return image;
}

TEST_F(FaceEditorTest, WithoutATracingPictureItsButtonsSaySo) {
  EXPECT_FALSE(ed.ToggleTraceEdit());
  EXPECT_FALSE(ed.ToggleTraceShown());
  EXPECT_FALSE(ed.RemoveTracePicture());
  // One message for each of the three buttons, counted before the failed load below can have any
  // influence.
  ASSERT_EQ(ui_.messages.size(), 3u);
  for (const auto& m : ui_.messages) EXPECT_EQ(m.text, "没有底图"_gbk);
  EXPECT_FALSE(ed.LoadTracePicture("/nowhere/none.png"));
  EXPECT_FALSE(ed.HasTracePicture());
}

TEST_F(FaceEditorTest, TheWheelZoomsTheTracingFrameWhileItIsEditedElseTheSelectedShapes) {
  ed.SetCanvasSize(800, 800);
  Open(Square(100, 100, 100, "Face"));
  ed.SetTracePicture(HalfRedHalfBlue(200, 100));
  ASSERT_TRUE(ed.TraceEditMode);
  // A new picture is laid into the canvas with a margin of 10 on either side: 800 leaves 10 to
  // 790.
  EXPECT_EQ(ed.TraceRect.left, 10);
  EXPECT_EQ(ed.TraceRect.right, 790);
  // The face is drawn as an outline over the picture and written without it.
  EXPECT_EQ(ed.MainGroup.Unit(0)->light, 14);
  EXPECT_EQ(CountLines(ed.GetGroupText(), "light=14"), 0);

  // A round 200 × 100 frame makes the step easy to read: one notch adds a tenth to each side, 220
  // × 110, so the proportions hold.
  ed.TraceRect = TRect{300, 300, 500, 400};
  ed.Wheel(400, 350, true);
  EXPECT_EQ(ed.TraceRect.right - ed.TraceRect.left, 220);
  EXPECT_EQ(ed.TraceRect.bottom - ed.TraceRect.top, 110);

  ed.ToggleTraceEdit();
  ed.MainGroup.EditedUnit = 0;
  ed.MainGroup.Unit(0)->select = 1;
  ed.Wheel(150, 150, true);
  // With frame editing off the wheel goes to the selected shape, and the frame keeps its 220.
  EXPECT_EQ(ed.TraceRect.right - ed.TraceRect.left, 220);
  const TRectD b = ed.MainGroup.Unit(0)->GetBounds();
  EXPECT_NEAR(b.right - b.left, 95, 1);
}

TEST_F(FaceEditorTest, TheTracingFrameIsDraggedByItsCodes) {
  ed.SetCanvasSize(800, 800);
  ed.SetTracePicture(HalfRedHalfBlue(40, 40));
  ed.TraceRect = TRect{100, 100, 300, 300};
  // Code 3 is the bottom right corner and 9 the inside, which drags the frame as a whole.
  EXPECT_EQ(ed.HandleCodeAt(300, 300), 3);
  EXPECT_EQ(ed.HandleCodeAt(200, 200), 9);
  ed.MouseDown(200, 200, TFaceButton::kLeft, {});
  ed.MouseMove(230, 210, true, TFaceButton::kLeft, {});
  ed.MouseUp(230, 210, TFaceButton::kLeft, {});
  EXPECT_EQ(ed.TraceRect.left, 130);
  EXPECT_EQ(ed.TraceRect.bottom, 310);
  // The frame now lies at 130,110 to 330,310, so its corner is pressed at its new place. Pulling
  // the corner to 50,60 moves left and top, and the right side stays at 330.
  ed.MouseDown(100 + 30, 100 + 10, TFaceButton::kLeft, {});  // the top-left corner
  ed.MouseMove(50, 60, true, TFaceButton::kLeft, {});
  EXPECT_EQ(ed.TraceRect.left, 50);
  EXPECT_EQ(ed.TraceRect.top, 60);
  EXPECT_EQ(ed.TraceRect.right, 330);
}

TEST_F(FaceEditorTest, ACropKeepsWhatShowedInsideTheInset) {
  ed.SetCanvasSize(400, 400);
  ed.SetTracePicture(HalfRedHalfBlue(200, 200));
  // Half of the picture out of the canvas on the left: only its blue half shows.
  ed.TraceRect = TRect{-200, 0, 200, 400};
  // The crop takes the canvas from 10 to 390, which gives 380 pixels. Its column 5 is canvas
  // column 15, inside the frame and in the blue half; column 300 is canvas column 310, past the
  // frame's end at 200.
  ed.CropTracePicture();
  EXPECT_EQ(ed.TraceRect.left, 10);
  ASSERT_TRUE(ed.HasTracePicture());
  const QImage& cropped = ed.TracePicture->Image();
  EXPECT_EQ(cropped.width(), 380);
  EXPECT_EQ(cropped.pixelColor(5, 190), QColor(0, 0, 255));
  // Right of the old frame the canvas was white.
  EXPECT_EQ(cropped.pixelColor(300, 190), QColor(255, 255, 255));
}

// --- Colours -----------------------------------------------------------------------------------

TEST_F(FaceEditorTest, AHeldGaugeStopsFull) {
  Open(Square(100, 100, 50, "Face"));
  ed.MainGroup.EditedUnit = 0;
  ed.MainGroup.Unit(0)->select = 1;
  ed.EditColour = 250;
  // More ticks than needed to fill the gauge: 255 is the top of the low byte, and one more would
  // carry into the next colour channel.
  for (int tick = 0; tick < 5; ++tick) ed.StepGauge(1, 1, true);
  EXPECT_EQ(ed.EditColour, 255);
  ed.StepGauge(1, 1, true);
  EXPECT_EQ(ed.EditColour, 255);
  EXPECT_EQ(ed.MainGroup.Unit(0)->BrushColor, 255);
}

TEST_F(FaceEditorTest, APaletteColourGoesToTheFillOrTheBorder) {
  Open(Square(100, 100, 50));
  ed.MainGroup.EditedUnit = 0;
  ed.MainGroup.Unit(0)->select = 1;
  // Remembered to show that colouring the border leaves the fill alone; the argument chooses
  // between them, 1 for the border and 0 for the fill.
  const int fill = ed.MainGroup.Unit(0)->BrushColor;
  ed.EditColour = 0x00FF00;
  ed.ApplyCurColour(1);
  EXPECT_EQ(ed.MainGroup.Unit(0)->PenColor, 0x00FF00);
  EXPECT_EQ(ed.MainGroup.Unit(0)->BrushColor, fill);
  ed.ApplyCurColour(0);
  EXPECT_EQ(ed.MainGroup.Unit(0)->BrushColor, 0x00FF00);
}

TEST_F(FaceEditorTest, AShortClickOnALightnessButtonIsOneStepAHoldRepeats) {
  Open(Square(100, 100, 50));
  ed.MainGroup.EditedUnit = 0;
  ed.MainGroup.Unit(0)->select = 1;
  // A middle grey leaves room above it, so both the single step and the repeated ones can show as
  // a rise.
  ed.MainGroup.Unit(0)->BrushColor = 0x404040;
  ed.LightRepeat.Press(kLightenStep);
  EXPECT_EQ(ed.LightRepeat.Timer_ColorBInterval, 200);
  // Released before any tick, so the release itself makes the one step.
  ed.LightRepeat.Release();
  const int once = ed.MainGroup.Unit(0)->BrushColor;
  EXPECT_GT(once & 255, 0x40);

  ed.LightRepeat.Press(kLightenStep);
  // The timer's handler is called directly, so the test needs no waiting. The first tick shortens
  // the interval from 200 to 20: a slow start, then a fast repeat.
  ed.LightRepeat.Timer_ColorBTimer();
  EXPECT_EQ(ed.LightRepeat.Timer_ColorBInterval, 20);
  ed.LightRepeat.Timer_ColorBTimer();
  ed.LightRepeat.Release();  // after ticks the release adds no step
  const int twice = ed.MainGroup.Unit(0)->BrushColor;
  EXPECT_GT(twice & 255, once & 255);
  // The current colour follows the shape, so the next use of it continues from the lightened tone.
  EXPECT_EQ(ed.EditColour, twice);
}

}  // namespace
}  // namespace hlxk
