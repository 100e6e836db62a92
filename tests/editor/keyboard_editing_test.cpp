// The editor's key map (TForm1::Edit1KeyDown): programs that wait for or
// handle keys take them before the map; list targets decide what Delete,
// Up and Down do; Esc disarms a tool before it drops the selection; the
// arrows nudge the selection or the locate line.
#include <gtest/gtest.h>

#include "blocklang/block_program_events.h"
#include "editor/editor_form_fixture.h"
#include "foundation/program_switches.h"
#include "support/scoped_services.h"
#include <array>
#include "textlang/text_program_events.h"

namespace hlxk {
namespace {

using testing_support::EditorFormTest;

// These match the Windows virtual-key codes; 187 and 189 are the plus and minus keys of the main
// keyboard, not those of the number pad.
constexpr int kTab = 9, kEnter = 13, kEsc = 27, kSpace = 32, kHome = 36, kEnd = 35,
              kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kDelete = 46, kA = 65,
              kPlus = 187, kMinus = 189;

// Tests drive the form directly, with no window: a test sets form state, presses keys and reads
// the result from the model or from what the fixture's view recorded.
class KeyboardEditingTest : public EditorFormTest {
 protected:
  // Presses the key; the key as the handler left it.
  int Press(int key, TShiftState shift = {}) {
    // The handler changes key in place, and it is this function's own copy, so the return value is
    // the only way a test sees the change. A result of 0 means the key was consumed.
    form.Edit1KeyDown(key, shift);
    return key;
  }
  static TShiftState Ctrl() {
    TShiftState s;
    s.ctrl = true;
    return s;
  }
};

// The selected rectangle is the bait: had the map run, Delete would have marked it Deleted, so the
// last check proves that the key stopped at the waiting program.
TEST_F(KeyboardEditingTest, WaitingProgramRecordsTheKeyAndTheMapIsNotApplied) {
  TG& g = AddRect(10, 10, 50, 50, platform::RGB(255, 0, 0), true);
  form.RunContext().WaitingForInput = true;
  TShiftState shift;
  // Ctrl stays off while Shift and Alt are on, so a handler that mixed up the flags would fail one
  // of the three checks below.
  shift.shift = shift.alt = true;
  Press(kDelete, shift);
  EXPECT_EQ(form.RunContext().InputEvent, kInputKey);
  EXPECT_EQ(form.RunContext().InputKey, kDelete);
  EXPECT_TRUE(form.RunContext().InputShift);
  EXPECT_FALSE(form.RunContext().InputCtrl);
  EXPECT_TRUE(form.RunContext().InputAlt);
  EXPECT_FALSE(g.Deleted);
}

// Records the keys a text-language program's handler receives.
class KeyRecorder : public TextProgramEvents {
 public:
  // The vector belongs to the test and is held by reference, so it must outlive the recorder. The
  // test can then read the keys after handing the recorder's ownership away.
  explicit KeyRecorder(std::vector<int>& keys) : keys_(keys) {}
  void FireKey(TShiftState, int key) override { keys_.push_back(key); }

 private:
  std::vector<int>& keys_;
};

// Block programs use a separate interface whose FireKey carries no shift state, so KeyRecorder
// cannot serve for them.
class BlockKeyRecorder : public BlockProgramEvents {
 public:
  explicit BlockKeyRecorder(std::vector<int>& keys) : keys_(keys) {}
  void FireKey(int key) override { keys_.push_back(key); }

 private:
  std::vector<int>& keys_;
};

// The counts live in the test, because SetTextEditors takes the object over and the test keeps no
// pointer to it.
class StopCounter : public TextProgramEditors {
 public:
  StopCounter(int& stops, int& pyStops) : stops_(stops), pyStops_(pyStops) {}
  void StopCLike() override { ++stops_; }
  void StopPyLike() override { ++pyStops_; }

 private:
  int& stops_;
  int& pyStops_;
};

TEST_F(KeyboardEditingTest, ProgramsHandlingKeysGetThemAndEscStopsTheirRun) {
  struct Case {
    const char* what;
    // Points at the flag in the run context itself: the loop switches the case on through it, and
    // later compares the address to tell which case is running.
    bool* active;
  };
  const Case cases[] = {{"block", &form.RunContext().BlockEventsActive},
                        {"python-like", &form.RunContext().PyLikeEventsActive},
                        {"c-like", &form.RunContext().CLikeEventsActive}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each pass ends with Esc, which leaves a stop request behind, so the input state is reset
    // before the next pass presses its keys.
    ResetProgramInput();
    form.RunContext().ResetInput();
    TG& g = AddRect(10, 10, 50, 50, platform::RGB(255, 0, 0), true);
    // One list serves the block, Python-like and C-like recorders alike, so a key delivered to two
    // programs would show up twice.
    std::vector<int> fired;
    int block_stops = 0, c_stops = 0, py_stops = 0;
    SetBlockProgram(std::make_unique<BlockKeyRecorder>(fired));
    struct BlockEditor : TBlockEditorServices {
      explicit BlockEditor(int& stops) : stops_(stops) {}
      void Stop() override { ++stops_; }
      int& stops_;
    } block_editor(block_stops);
    // Declared after block_editor, so it is destroyed first and never refers to an editor that is
    // already gone.
    fakes::ScopedBlockEditor use_block_editor(block_editor);
    SetPyLikeProgram(std::make_unique<KeyRecorder>(fired));
    SetCLikeProgram(std::make_unique<KeyRecorder>(fired));
    SetTextEditors(std::make_unique<StopCounter>(c_stops, py_stops));
    *c.active = true;
    Press(kDelete);
    EXPECT_FALSE(g.Deleted) << "the editor's own map is not applied";
    form.RunContext().EventHandlerBusy = true;  // a handler runs: the key is dropped
    Press(kA);
    form.RunContext().EventHandlerBusy = false;
    // A single entry shows two things: Delete reached one program only, and the A pressed while a
    // handler was busy was not queued for later.
    EXPECT_EQ(fired, std::vector<int>{kDelete});
    Press(kEsc);
    EXPECT_TRUE(form.RunContext().StopRequested);
    EXPECT_TRUE(form.EscPressed);
    // The expectations differ by language: Esc stops the block editor in the first two cases,
    // while the matching text editor is stopped only for its own language.
    if (c.active == &form.RunContext().BlockEventsActive) {
      EXPECT_EQ(block_stops, 1);
      EXPECT_EQ(form.RunContext().InputKey, kEsc);
    } else if (c.active == &form.RunContext().PyLikeEventsActive) {
      // The Python-like case expects the block editor's Stop as well as StopPyLike, with both
      // active flags off afterwards.
      EXPECT_EQ(block_stops, 1);
      EXPECT_FALSE(form.RunContext().BlockEventsActive);
      EXPECT_EQ(py_stops, 1) << "the Python-like program's run ends too";
      EXPECT_FALSE(form.RunContext().PyLikeEventsActive);
    } else {
      EXPECT_EQ(c_stops, 1);
      EXPECT_FALSE(form.RunContext().CLikeEventsActive);
    }
    // Adding the counters catches a stop sent to the wrong text language, which the branch checks
    // above would miss.
    EXPECT_EQ(c_stops + py_stops, c.active == &form.RunContext().BlockEventsActive ? 0 : 1)
        << "only the program whose events these are";
    // The recorders and the stop counter refer to locals of this pass, so they are unhooked before
    // those locals go out of scope. EXPECT lets the pass run on to here after a failure; an ASSERT
    // in the loop would return early and skip this.
    SetBlockProgram(nullptr);
    SetPyLikeProgram(nullptr);
    SetCLikeProgram(nullptr);
    SetTextEditors(nullptr);
  }
}

// KeyTarget chooses what Delete acts on: 1 is the page list, 2 the layer list and 0 the paper. The
// same key is pressed under each value in turn.
TEST_F(KeyboardEditingTest, DeleteFollowsTheListTarget) {
  TG& g = AddRect(10, 10, 50, 50, platform::RGB(255, 0, 0), true);
  PagesUpTo(2);
  form.CurrentPage()->AddLayer();
  form.KeyTarget = 1;
  // Answers are used up in order: 2 is no, for the page question, and 1 is yes, for the layer
  // question.
  view.yesNoAnswers = {2, 1};
  Press(kDelete);  // answered no
  EXPECT_EQ(form.Doc.PageCount, 2);
  EXPECT_FALSE(g.Deleted) << "the page list's Delete deletes pages, not shapes";
  form.KeyTarget = 2;
  Press(kDelete);  // yes: the layer goes
  EXPECT_EQ(form.CurrentPage()->LayerCount, 1);
  // Both questions are recorded, the refused one too, which shows that each list asks with its own
  // wording before it deletes.
  EXPECT_EQ(view.yesNoQuestions,
            (std::vector<AnsiString>{"删除所选页面吗?"_gbk, "删除所选图层吗?"_gbk}));
  form.KeyTarget = 0;
  // A new shape is drawn for the paper case, since the layer deleted above may have been the one
  // holding g.
  TG& h = AddRect(10, 10, 50, 50, platform::RGB(255, 0, 0), true);
  Press(kDelete);
  EXPECT_TRUE(h.Deleted);
  // Still two questions: deleting a shape on the paper asks nothing.
  EXPECT_EQ(view.yesNoQuestions.size(), 2u);
  EXPECT_TRUE(form.Doc.DocModified);
}

// The selected lists hold indexes into the line lists, not positions. Index 1 of {100, 200, 300}
// names 200, so 100 and 300 remain.
TEST_F(KeyboardEditingTest, DeleteWithoutSelectionRemovesTheSelectedLocateLines) {
  form.Doc.LocateLinesX = {100, 200, 300};
  form.Doc.LocateLinesY = {50};
  form.Guides.SelectedLocateLinesX = {1};
  form.Guides.SelectedLocateLinesY = {0};
  Press(kDelete);
  EXPECT_EQ(form.Doc.LocateLinesX, (std::vector<double>{100, 300}));
  EXPECT_TRUE(form.Doc.LocateLinesY.empty());
  // The selection must be emptied with the lines: a leftover index 1 would now name the line at
  // 300.
  EXPECT_TRUE(form.Guides.SelectedLocateLinesX.empty());
}

// Right moves the vertical lines in LocateLinesX and Up the horizontal ones in LocateLinesY, each
// by 1, leaving the other axis alone. The selection lists both valid and stale indexes.
TEST_F(KeyboardEditingTest, ArrowsWithoutSelectionNudgeTheSelectedLocateLines) {
  std::vector<std::array<int, 4>>& shown = view.coordinates;
  form.Doc.LocateLinesX = {100, 200};
  form.Doc.LocateLinesY = {50, 60};
  form.Guides.SelectedLocateLinesX = {1, 7, 0};  // 7 names no line
  form.Guides.SelectedLocateLinesY = {0};
  // Cleared first, so that the flag checked after the key press can only come from the nudge.
  form.Doc.DocModified = false;
  Press(kRight);
  EXPECT_EQ(form.Doc.LocateLinesX, (std::vector<double>{101, 201}));
  EXPECT_EQ(form.Doc.LocateLinesY, (std::vector<double>{50, 60}));
  ASSERT_EQ(shown.size(), 1u) << "only the first line moved is shown";
  // The coordinates read left, top, width, height: a vertical line is shown as a box 1 wide and as
  // high as the paper. Index 1 comes first in the selection, so 201 is shown and not 101.
  EXPECT_EQ(shown[0], (std::array<int, 4>{201, 0, 1, form.PaperHeight}));
  EXPECT_TRUE(form.Doc.DocModified);
  shown.clear();
  Press(kUp);
  EXPECT_EQ(form.Doc.LocateLinesY, (std::vector<double>{49, 60}));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], (std::array<int, 4>{0, 49, form.PaperWidth, 1}));
  // Nothing selected that exists: nothing moves and the document stays unchanged.
  form.Guides.SelectedLocateLinesX = {5};
  // LocateLinesY still has a valid selected line here, but Left looks at the vertical lines only,
  // so the stale index 5 leaves it nothing to move.
  form.Doc.DocModified = false;
  Press(kLeft);
  EXPECT_EQ(form.Doc.LocateLinesX, (std::vector<double>{101, 201}));
  EXPECT_FALSE(form.Doc.DocModified);
}

TEST_F(KeyboardEditingTest, ArrowsNudgeTheSelectionAndAreConsumed) {
  TG& g = AddRect(10, 10, 50, 50, platform::RGB(255, 0, 0), true);
  // The starting edges are read back from the unit, so the checks depend on the change and not on
  // exactly where AddRect put the shape.
  const double left = g.Unit(0)->Left, top = g.Unit(0)->Top;
  EXPECT_EQ(Press(kLeft), 0);
  EXPECT_DOUBLE_EQ(g.Unit(0)->Left, left - 1);
  EXPECT_EQ(Press(kRight), 0);
  EXPECT_EQ(Press(kRight), 0);
  // One step left and two right: left - 1 + 2 = left + 1.
  EXPECT_DOUBLE_EQ(g.Unit(0)->Left, left + 1);
  EXPECT_EQ(Press(kDown), 0);
  EXPECT_DOUBLE_EQ(g.Unit(0)->Top, top + 1);
  // Left and Right ignore the list target.
  form.KeyTarget = 1;
  // Back from left + 1 to left. With the page list as target, Up and Down would change the page
  // instead.
  Press(kLeft);
  EXPECT_DOUBLE_EQ(g.Unit(0)->Left, left);
  EXPECT_TRUE(form.CurrentPage()->CanUndo()) << "each nudge pushes a layer undo step";
}

// A line is selected on both axes, so each arrow has to pick the axis it belongs to: Right turns x
// 100 into 101 and Up turns y 40 into 39.
TEST_F(KeyboardEditingTest, ArrowsWithoutSelectionNudgeTheSelectedLocateLine) {
  form.Doc.LocateLinesX = {100};
  form.Doc.LocateLinesY = {40};
  form.Guides.SelectedLocateLinesX = {0};
  form.Guides.SelectedLocateLinesY = {0};
  Press(kRight);
  EXPECT_DOUBLE_EQ(form.Doc.LocateLinesX[0], 101);
  EXPECT_EQ(view.coordinates.back(), (std::array<int, 4>{101, 0, 1, form.PaperHeight}));
  Press(kUp);
  EXPECT_DOUBLE_EQ(form.Doc.LocateLinesY[0], 39);
  EXPECT_EQ(view.coordinates.back(), (std::array<int, 4>{0, 39, form.PaperWidth, 1}));
}

TEST_F(KeyboardEditingTest, UpAndDownMoveThroughPagesWhenThePageListIsTheTarget) {
  PagesUpTo(3);
  form.Doc.CurPage = 1;
  form.KeyTarget = 1;
  Press(kUp);
  EXPECT_EQ(form.Doc.CurPage, 0);
  Press(kUp);
  EXPECT_EQ(form.Doc.CurPage, 0) << "nothing before the first page";
  // From page 0 three presses give 1, 2 and again 2: the last page holds just as the first one
  // does.
  Press(kDown);
  Press(kDown);
  Press(kDown);
  EXPECT_EQ(form.Doc.CurPage, 2);
  // The highlighted row has to follow the current page; in this list page i sits in row i.
  EXPECT_EQ(form.CurPageRow, 2);
}

// Home and End go to the list's ends only when the list is scrolled or
// does not fit: with every page in the box they change nothing.
TEST_F(KeyboardEditingTest, HomeAndEndGoToTheFirstAndLastPageOnlyWhenTheListDoesNotFit) {
  PagesUpTo(3);
  form.Doc.CurPage = 1;
  form.KeyTarget = 1;
  Press(kEnd);
  EXPECT_EQ(form.Doc.CurPage, 1) << "all pages in the box";
  Press(kHome);
  EXPECT_EQ(form.Doc.CurPage, 1) << "the list at its top";

  // Twelve pages in a box 300 high no longer fit, so the same two keys now take effect.
  PagesUpTo(12);
  form.PageListBmp->SetSize(form.PageListWidth, 300);
  // Each page takes its row height plus 6, the pitch used to work out the expected scroll
  // position.
  const int row = form.PageRowHeight + 6;
  Press(kEnd);
  EXPECT_EQ(form.Doc.CurPage, 11);
  // PageListTop is where the first row starts, negative once scrolled. Here the twelve rows end at
  // 300 - 30, leaving 30 free below the last one.
  EXPECT_EQ(form.PageListTop, 300 - 12 * row - 30);
  Press(kHome);
  EXPECT_EQ(form.Doc.CurPage, 0);
  EXPECT_EQ(form.PageListTop, 2);
}

TEST_F(KeyboardEditingTest, PageUpAndPageDownScrollThePageListByItsHeight) {
  PagesUpTo(12);
  form.PageListBmp->SetSize(form.PageListWidth, 300);
  form.PageListTop = 2;
  form.KeyTarget = 1;
  constexpr int kPageDown = 34, kPageUp = 33;
  Press(kPageDown);
  // One press scrolls by the full height of the box, from 2 to -298.
  EXPECT_EQ(form.PageListTop, 2 - 300);
  // Page down stops once the rows end inside the box, the last entry
  // still in it.
  const int h = form.PageRowHeight, row = h + 6;
  // Ten presses are far more than the list needs, so the result is the stop position and not a
  // multiple of 300.
  for (int i = 0; i < 10; ++i) Press(kPageDown);
  EXPECT_EQ(form.PageListTop, h - 12 * row);
  for (int i = 0; i < 10; ++i) Press(kPageUp);
  // Scrolling up by pages ends at 0, whereas Home sets the top to 2.
  EXPECT_EQ(form.PageListTop, 0);
  EXPECT_EQ(form.Doc.CurPage, 0) << "scrolling keeps the current page";
  form.KeyTarget = 0;
  Press(kPageDown);
  EXPECT_EQ(form.PageListTop, 0) << "on the paper the list keys do nothing";
}

TEST_F(KeyboardEditingTest, UpAndDownMoveThroughLayersWhenTheLayerListIsTheTarget) {
  TP& page = *form.CurrentPage();
  page.AddLayer();
  page.AddLayer();
  page.CurrentLayer = 2;
  form.KeyTarget = 2;
  // From layer 2 the three presses give 1, 0 and again 0: moving up lowers the index and stops at
  // the first layer.
  Press(kUp);
  Press(kUp);
  Press(kUp);
  EXPECT_EQ(page.CurrentLayer, 0);
  Press(kDown);
  EXPECT_EQ(page.CurrentLayer, 1);
}

TEST_F(KeyboardEditingTest, EscWithAToolArmedOnlyDisarmsItThenDropsTheSelection) {
  // The line tool, and the flat-area tool (kind 0).
  for (const int kind : {81, 0}) {
    TG& g = AddRect(10, 10, 50, 50, platform::RGB(255, 0, 0), true);
    // Kind 0 is a real tool, so the number alone cannot stand for "nothing armed"; ToolMode has to
    // tell. The loop runs both kinds to hold that apart.
    form.ArmShapeKind(kind);
    form.DrawArmed = true;
    Press(kEsc);
    EXPECT_EQ(form.ToolMode, kToolSelect) << kind;
    EXPECT_FALSE(form.DrawArmed) << kind;
    EXPECT_GT(g.G_select, 0) << "the first Esc keeps the selection; kind " << kind;
    Press(kEsc);
    EXPECT_EQ(g.G_select, 0) << kind;
  }
}

// The mixer comes before the tool in the order Esc works through: one press hides it and switches
// its timer off, while the armed line tool stays ready to draw.
TEST_F(KeyboardEditingTest, EscWithTheMixerShownOnlyHidesIt) {
  form.ArmShapeKind(81);
  form.Mixer.MixerVisible = true;
  form.Mixer.Timer_ColorOn = true;
  Press(kEsc);
  EXPECT_FALSE(form.Mixer.MixerVisible);
  EXPECT_FALSE(form.Mixer.Timer_ColorOn);
  EXPECT_EQ(form.ToolMode, kToolDraw);
  EXPECT_EQ(form.ArmedShapeKind(), 81);
}

// Enter steps to the next shape and Shift+Tab back to the previous one. Each returns 0, as does
// Space, for which nothing else is checked.
TEST_F(KeyboardEditingTest, EnterAndTabCycleTheSelection) {
  TG& a = AddRect(10, 10, 50, 50);
  TG& b = AddRect(100, 10, 150, 50);
  a.SelectWhole();
  EXPECT_EQ(Press(kEnter), 0);
  EXPECT_EQ(a.G_select, 0);
  EXPECT_GT(b.G_select, 0);
  TShiftState shift;
  shift.shift = true;
  EXPECT_EQ(Press(kTab, shift), 0);
  EXPECT_GT(a.G_select, 0);
  EXPECT_EQ(b.G_select, 0);
  EXPECT_EQ(Press(kSpace), 0);
}

TEST_F(KeyboardEditingTest, PlusAndMinusZoomAboutThePaperCentre) {
  TG& g = AddRect(100, 100, 200, 200);
  const auto width = [&g] { return g.GetBounds().right - g.GetBounds().left; };
  const double before = width();
  Press(kPlus);
  // The steps are not inverses: a width of 100 grows to 110 and then shrinks to 99, not back to
  // 100. The tolerance of 1 allows for rounding in the bounds.
  EXPECT_NEAR(width(), before * 1.1, 1.0);
  Press(kMinus);
  EXPECT_NEAR(width(), before * 1.1 * 0.9, 1.0);
}

TEST_F(KeyboardEditingTest, CtrlASelectsAllAndTellsHowMany) {
  TG& a = AddRect(10, 10, 50, 50);
  TG& b = AddRect(100, 10, 150, 50);
  Press(kA);
  EXPECT_EQ(a.G_select, 0) << "A without Ctrl does nothing";
  Press(kA, Ctrl());
  EXPECT_GT(a.G_select, 0);
  EXPECT_GT(b.G_select, 0);
  using namespace hlxk::literals;
  // Exactly one message, so the A pressed without Ctrl announced nothing either.
  ASSERT_EQ(view.floatMessages.size(), 1u);
  EXPECT_EQ(view.floatMessages[0], "基本元素: 2 项"_gbk);
}

TEST_F(KeyboardEditingTest, ListClampKeepsTheRowsInView) {
  // 10 rows of 100 in a list of 300: from 2 (first row at the top) down to
  // the last row at the bottom.
  EXPECT_EQ(TForm1::ClampListTop(50, 10, 100, 300), 2);
  // Ten rows of 100 in a box of 300 give a lowest top of 300 - 1000 - 2 = -702; -2000 is raised to
  // that, while -100 below lies in range and is kept.
  EXPECT_EQ(TForm1::ClampListTop(-2000, 10, 100, 300), 300 - 1000 - 2);
  EXPECT_EQ(TForm1::ClampListTop(-100, 10, 100, 300), -100);
  EXPECT_EQ(TForm1::ClampListTop(-100, 2, 100, 300), 2) << "rows that fit do not scroll";
}

// One press closes both the head panel and the HandFun panel but leaves the character panel open,
// and the view hears of it once, not once for each panel.
TEST_F(KeyboardEditingTest, EscClosesTheHeadPanelAndTheWindowHidesIt) {
  form.CharacterPanelVisible = form.HeadPanelVisible = form.HandFunPanelVisible = true;
  const int changes = view.sidePanelChanges;
  Press(kEsc);
  EXPECT_FALSE(form.HeadPanelVisible);
  EXPECT_FALSE(form.HandFunPanelVisible);
  EXPECT_TRUE(form.CharacterPanelVisible);
  EXPECT_EQ(view.sidePanelChanges, changes + 1);
}

}  // namespace
}  // namespace hlxk
