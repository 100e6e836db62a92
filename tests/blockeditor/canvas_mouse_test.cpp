// Mouse and key gestures on the block canvas, driven through the model's
// press, move and release handlers (Paper coordinates).
#include <gtest/gtest.h>

#include <vector>

#include "blockeditor/program_graph_model.h"
#include "blocklang/statement_line_text.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "support/fake_program_graph_view.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Drives the block canvas model without a window: each test fills the program with short lines,
// sends press, move and release points, then reads back the lines, the selection or the scroll
// position. A gesture's outcome is the action returned by the release, and its lasting effect is
// in ProgramLines, HoldLines, SelStart and SelEnd. The selection survives from one gesture to the
// next, so the order of clicks within a test matters. Edits are also checked through Undo, which
// must bring back the earlier lines.
constexpr int kColumn = 50;  // the block column at the left

// Gives the middle of a row, counted from the top of the canvas, so it matches a program line only
// while TopRow is 0. A row number past the last line gives a point below the program, which the
// drop tests use for appending.
int RowY(int row) { return kRowStep / 2 + row * kRowStep; }

class CanvasMouseTest : public fakes::SwitchesReset {
 protected:
  void SetUp() override { model.LayoutCanvas(600, 400); }
  // Builds a program line from its catalogue row by putting \x03 and the id before the first tab:
  // "K\tattributes" with id a becomes "K\x03a\tattributes". A keyword that has no row becomes just
  // the keyword, \x03 and the id.
  AnsiString Line(const char* utf8, const char* id) const {
    const AnsiString keyword = platform::Utf8ToGbk(utf8);
    const int index = IndexOfKey(keyword, model.CatalogueLines);
    if (index < 0) return keyword + "\x03" + id;
    const AnsiString row = model.CatalogueLines[index];
    const size_t tab = row.find('\t');
    return row.substr(0, tab) + "\x03" + id + (tab == AnsiString::npos ? "" : row.substr(tab));
  }
  // Replaces the lines only. The selection stays as it was, so a test that refills the program has
  // to reset SelStart and SelEnd itself.
  void Program(std::initializer_list<std::pair<const char*, const char*>> lines) {
    model.ProgramLines.Clear();
    for (const auto& [keyword, id] : lines) model.ProgramLines.Add(Line(keyword, id));
  }
  std::vector<AnsiString> Ids() const {
    std::vector<AnsiString> out;
    for (const AnsiString& line : model.ProgramLines) out.emplace_back(StatementLineId(line));
    return out;
  }
  // No move is sent between press and release, and ctrl is reported only at the release.
  TProgramGraphModel::TCanvasAction Click(int x, int y, bool ctrl = false) {
    model.MouseDown(false, x, y);
    return model.MouseUp(x, y, ctrl);
  }
  // Press at the first point, move through the others (left button held),
  // release at the last.
  TProgramGraphModel::TCanvasAction Drag(std::initializer_list<TPoint> points, bool ctrl = false) {
    // The first point is sent as a move as well as the press, so the moves begin with one of zero
    // distance.
    const TPoint first = *points.begin();
    model.MouseDown(false, first.x, first.y);
    TPoint last = first;
    for (const TPoint& p : points) {
      model.MouseMove(p.x, p.y, true, ctrl);
      last = p;
    }
    return model.MouseUp(last.x, last.y, ctrl);
  }
  // A point on palette row `row` (found by the palette's own hit test).
  TPoint PalettePoint(int row) {
    // Scrolls the palette to its top, then tries each y downwards. The hit test leaves the row it
    // found in PaletteHitRow, which is why that is read right after the call. If the row isn't
    // found the test is marked failed but runs on with a default point.
    model.PaletteTop = 0;
    const int x = model.ProgramWidth() + kPaletteColumn;
    for (int y = 0; y < model.PaperHeight(); ++y)
      if (model.PaletteHitTest(x, y) && model.PaletteHitRow == row) return {x, y};
    ADD_FAILURE() << "palette row " << row << " not found";
    return {};
  }
  TProgramGraphModel model;
};

TEST_F(CanvasMouseTest, ClicksSelectRowsStructuresAndRanges) {
  Program({{"说话", "a"}, {"条件", "b"}, {"字幕", "c"}, {"endif", "d"}, {"配音", "e"}, {"说话", "f"}});
  struct Case {
    const char* name;
    int x, y;
    bool ctrl;
    int selStart, selEnd;
  };
  // The cases form a chain, each starting from the selection the one before it left. The click on
  // row 2 sets the start, so ctrl on row 5 gives 2 to 5, and ctrl on row 0 then runs from 0 to the
  // old start, 2.
  const std::vector<Case> cases = {
      {"row", kColumn, RowY(0), false, 0, 0},
      {"closing row selects the opener", kColumn, RowY(3), false, 1, 1},
      {"statement inside the block", kColumn, RowY(2), false, 2, 2},
      {"ctrl extends downwards", kColumn, RowY(5), true, 2, 5},
      {"ctrl above the start", kColumn, RowY(0), true, 0, 2},
      {"ctrl on an opener selects it alone", kColumn, RowY(1), true, 1, 1},
      {"empty space clears", 300, RowY(0), false, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Click(c.x, c.y, c.ctrl);
    EXPECT_EQ(model.SelStart, c.selStart);
    EXPECT_EQ(model.SelEnd, c.selEnd);
  }
  // The bracket's side bar counts for its opener too.
  const int right = kColumn - 2 + 68;
  // The bar is hit at x = 50 - 2 + 68 - 5 = 111. At the height of row 2 this answers row 1, the
  // opener, and not the statement inside.
  EXPECT_EQ(model.RowAt(right - 5, RowY(2)), 1);
  EXPECT_EQ(Click(300, 380), TProgramGraphModel::TCanvasAction::ClickedEmpty);
}

TEST_F(CanvasMouseTest, APressWaitsWhileTheTeacherIsDragging) {
  Program({{"说话", "a"}, {"字幕", "b"}});
  fakes::FakeProgramGraphView view;
  model.SetView(&view);
  const std::vector<AnsiString>& shown = view.floatMessages;
  // A program-wide switch, so it is put back right after the click for the second click to be
  // accepted.
  WaitTeacherEnd = true;
  Click(kColumn, RowY(1));
  WaitTeacherEnd = false;
  EXPECT_EQ(model.SelStart, -1) << "the press is ignored";
  EXPECT_EQ(shown, std::vector<AnsiString>{"等老师点完结束位置后再点"_gbk});
  Click(kColumn, RowY(1));
  EXPECT_EQ(model.SelStart, 1);
  EXPECT_EQ(shown.size(), 1u);
  // The view is a local and the model belongs to the fixture, so the pointer is cleared before the
  // view is destroyed.
  model.SetView(nullptr);
}

TEST_F(CanvasMouseTest, MovingAStatementCanBeUndone) {
  Program({{"说话", "a"}, {"字幕", "b"}, {"配音", "c"}});
  const AnsiString before = model.ProgramLines.Text();
  // Dropped below the last row: appended.
  EXPECT_EQ(Drag({{kColumn, RowY(0)}, {kColumn, RowY(1)}, {kColumn, RowY(3)}}),
            TProgramGraphModel::TCanvasAction::Dropped);
  // Moving a to the end turns a, b, c into b, c, a, and the selection follows the moved line to
  // row 2.
  EXPECT_EQ(model.ProgramLines.Count(), 3);
  EXPECT_EQ(StatementLineId(model.ProgramLines[0]), "b");
  EXPECT_EQ(StatementLineId(model.ProgramLines[1]), "c");
  EXPECT_EQ(StatementParamText(model.ProgramLines[2]), StatementParamText(Line("说话", "a")));
  EXPECT_TRUE(model.Modified);
  EXPECT_EQ(model.SelStart, 2);
  model.Undo();
  EXPECT_EQ(model.ProgramLines.Text(), before);
}

TEST_F(CanvasMouseTest, DraggingInsideARangeCarriesTheRangeAndAnOpenerItsBlock) {
  Program({{"说话", "a"}, {"字幕", "b"}, {"配音", "c"}, {"说话", "d"}});
  model.SelStart = 0;
  model.SelEnd = 1;
  // Dropping on a row inserts before it.
  Drag({{kColumn, RowY(1)}, {kColumn, RowY(1) + 10}, {kColumn, RowY(1)}});
  // Pressing row 1 lifts both selected rows, a and b, leaving c and d. Row 1 is then d, and
  // inserting before it gives c, a, b, d.
  EXPECT_EQ(model.ProgramLines.Count(), 4);
  EXPECT_EQ(StatementLineId(model.ProgramLines[3]), "d");
  EXPECT_EQ(StatementLineId(model.ProgramLines[0]), "c");

  Program({{"循环", "a"}, {"说话", "b"}, {"endloop", "c"}, {"字幕", "d"}});
  // Clears the range left by the first half, so that the opener alone decides what is carried: its
  // three lines up to endloop.
  model.SelStart = model.SelEnd = -1;
  Drag({{kColumn, RowY(0)}, {kColumn, RowY(0) + 12}, {kColumn, RowY(5)}});
  std::vector<AnsiString> keywords;
  for (const AnsiString& line : model.ProgramLines) keywords.emplace_back(StatementKeyword(line));
  EXPECT_EQ(keywords, (std::vector<AnsiString>{"字幕"_gbk, "循环"_gbk, "说话"_gbk, "endloop"}));
}

TEST_F(CanvasMouseTest, APaletteStatementDroppedIntoTheProgram) {
  Program({{"说话", "a"}});
  const TPoint p = PalettePoint(0);
  const AnsiString keyword(StatementKeyword(model.PaletteLines[0]));
  // The drop on row 0 goes in before "a". The new line takes its keyword from the palette row and
  // must have an id of its own.
  EXPECT_EQ(Drag({p, {p.x - 10, p.y}, {kColumn, RowY(0)}}), TProgramGraphModel::TCanvasAction::Dropped);
  ASSERT_GE(model.ProgramLines.Count(), 2);
  EXPECT_EQ(StatementKeyword(model.ProgramLines[0]), keyword);
  EXPECT_FALSE(StatementLineId(model.ProgramLines[0]).empty());
  EXPECT_EQ(model.SelStart, 0);
  model.Undo();
  EXPECT_EQ(Ids(), (std::vector<AnsiString>{"a"}));
  // A palette statement let go outside the program simply vanishes.
  Drag({p, {p.x - 10, p.y}, {p.x, p.y + 20}});
  EXPECT_EQ(Ids(), (std::vector<AnsiString>{"a"}));
}

TEST_F(CanvasMouseTest, StatementsDraggedOntoThePaletteFallAwayAndUndoBringsThemBack) {
  Program({{"说话", "a"}, {"字幕", "b"}});
  // 40 pixels past the program's right edge, which is over the palette.
  const int x = model.ProgramWidth() + 40;
  EXPECT_EQ(Drag({{kColumn, RowY(1)}, {kColumn + 20, RowY(1)}, {x, 100}}),
            TProgramGraphModel::TCanvasAction::FellAway);
  EXPECT_EQ(Ids(), (std::vector<AnsiString>{"a"}));
  EXPECT_TRUE(model.Modified);
  model.Undo();
  EXPECT_EQ(Ids(), (std::vector<AnsiString>{"a", "b"}));
}

TEST_F(CanvasMouseTest, ParkedStatementsComeBackAsAGroup) {
  Program({{"说话", "a"}, {"字幕", "b"}, {"配音", "c"}});
  model.SelStart = 0;
  model.SelEnd = 1;
  EXPECT_EQ(Drag({{kColumn, RowY(0)}, {kColumn, RowY(0) + 10}, {-1500, 50}}),
            TProgramGraphModel::TCanvasAction::Parked);
  EXPECT_EQ(Ids(), (std::vector<AnsiString>{"c"}));
  EXPECT_EQ(model.HoldLines.Count(), 2);
  // Two rows parked from hold row 0 give the entry 0=2.
  EXPECT_EQ(model.HoldGroups[0], "0=2");
  // The parked rows stand at the left edge; taking the second takes both.
  // (The block column is moved to the centre so the hold rows are free.)
  model.BlockColumnLeft = false;
  // Asked for after BlockColumnLeft is switched off, since the drop has to land on the column's
  // new place.
  const int centre = model.ColumnCentre(model.ProgramWidth());
  Drag({{10, RowY(1)}, {10, RowY(1) + 10}, {centre, RowY(3)}});
  EXPECT_EQ(model.HoldLines.Count(), 0);
  EXPECT_TRUE(model.HoldGroups.Empty());
  EXPECT_EQ(model.ProgramLines.Count(), 3);
  // One Undo reverses only the last drag: the two lines leave the program again, but the parking
  // before it stands.
  model.Undo();
  EXPECT_EQ(Ids(), (std::vector<AnsiString>{"c"}));
}

TEST_F(CanvasMouseTest, CtrlDragDrawsABoxSelection) {
  Program({{"说话", "a"}, {"字幕", "b"}, {"配音", "c"}, {"说话", "d"}});
  // The box starts inside row 0 and ends inside row 2, so row 3 stays out of the selection.
  // Nothing is moved.
  EXPECT_EQ(Drag({{0, 5}, {200, RowY(2) + 5}}, true), TProgramGraphModel::TCanvasAction::Selected);
  EXPECT_EQ(model.SelStart, 0);
  EXPECT_EQ(model.SelEnd, 2);
  EXPECT_FALSE(model.BoxSelecting);
  EXPECT_EQ(model.ProgramLines.Count(), 4);
}

TEST_F(CanvasMouseTest, DraggingOnEmptySpaceScrollsOnlyWithASidewaysMove) {
  for (int i = 0; i < 30; ++i) model.ProgramLines.Add(Line("说话", "x"));
  model.TopRow = 10;
  Drag({{300, 100}, {300, 200}});
  EXPECT_EQ(model.TopRow, 10);
  // Three pixels sideways are enough to let the 88 pixels downwards scroll. Dragging down brings
  // earlier rows into view, here from 10 to 6.
  Drag({{300, 100}, {303, 188}});
  EXPECT_EQ(model.TopRow, 6);
}

TEST_F(CanvasMouseTest, KeysAndWheelStayWithinTheProgram) {
  for (int i = 0; i < 25; ++i) model.ProgramLines.Add(Line("说话", "x"));
  using K = TProgramGraphModel::TCanvasKey;
  struct Case {
    K key;
    int from, to;
  };
  // With 25 lines the keys stop at top row 15. A page is 9 rows, so PageDown from 9 ends at 15 and
  // not 18, and PageUp from 5 ends at 0 and not -4.
  const std::vector<Case> cases = {
      {K::PageDown, 0, 9},  {K::PageDown, 9, 15}, {K::Down, 15, 15}, {K::Up, 15, 14},
      {K::PageUp, 14, 5},   {K::PageUp, 5, 0},    {K::End, 0, 15},   {K::Home, 15, 0},
  };
  for (const Case& c : cases) {
    model.TopRow = c.from;
    model.CanvasKey(c.key);
    EXPECT_EQ(model.TopRow, c.to) << static_cast<int>(c.key) << " from " << c.from;
  }
  // The wheel is not held to the keys' limit of 15: from 25 it goes no further down, and one notch
  // up gives 24.
  model.TopRow = 25;
  model.Wheel(true, false);
  EXPECT_EQ(model.TopRow, 25);
  model.Wheel(false, false);
  EXPECT_EQ(model.TopRow, 24);
  model.PaletteTop = 0;
  // The second argument turns the wheel on the palette, which also stops at 0.
  model.Wheel(false, true);
  EXPECT_EQ(model.PaletteTop, 0);
  model.Wheel(true, true);
  EXPECT_EQ(model.PaletteTop, 1);
}

}  // namespace
}  // namespace hlxk
