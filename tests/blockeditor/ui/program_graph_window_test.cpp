// The block editor window: its sizing and auto-hide rules, the read-only
// teacher view, and mouse events on its canvas reaching the program.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>

#include "blockeditor/editor_frame.h"
#include "foundation/command_runner.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blockeditor/ui/statement_panel_view.h"
#include "blockeditor/model_fixture.h"
#include "blocklang/block_program_file.h"
#include "blocklang/statement_line_text.h"
#include "editor/scoped_data_folder.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"
#include "support/fake_ui_services.h"
#include "foundation/program_switches.h"
#include "foundation/run_context.h"
#include "support/program_switches_reset.h"
#include "support/fake_block_editor_main_window.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Two parts are tested: the width chosen from the room beside the paper, and the placing of that
// width against the right edge of the available area at its full height.
TEST(EditorFrameTest, WidthsFollowTheRoomBesideThePaper) {
  struct Case {
    const char* name;
    // The paper's right edge in screen pixels, from which the room follows. At 1390 on a
    // 1920-pixel screen there are 530 pixels; a maximised window takes 8 less, 522. At 800 the
    // result stops at the upper bound of 540, and at 1500, where only 420 remain, at the lower
    // bound of 500.
    int paperRight;
    // The teacher strip asks for 540 whether the window is restored or maximised, even with the
    // little room left by a paper ending at 1500.
    bool teacher, maximised;
    // Zero means the file panel is closed. An open one widens the window by its own width and 3
    // pixels more: 500 + 185 + 3 gives the 688 expected below.
    int filePanel;
    int width;
  };
  const std::vector<Case> cases = {
      {"maximised, much room", 800, false, true, 0, 540},
      {"maximised, little room", 1500, false, true, 0, 500},
      {"maximised, between", 1390, false, true, 0, 522},
      {"restored", 800, false, false, 0, 500},
      {"restored with teacher strip", 800, true, false, 0, 540},
      {"maximised with teacher strip, little room", 1500, true, true, 0, 540},
      {"file panel adds its width", 800, false, false, 185, 688},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A 1920 × 1080 screen less a task bar of 40 at its foot.
    TEditorFrameInput in{0, 0, 1920, 1040, c.paperRight, c.teacher, c.filePanel};
    // The input's first four numbers are left, top, width and height of the available area, not
    // its right and bottom edges: 48 + 1318 gives the 1366 used after the loop.
    const TEditorFrame f = EditorFrameFor(in, c.maximised);
    EXPECT_EQ(f.width, c.width);
    // The right edge is the fixed one, so a wider window grows to the left, towards the paper.
    EXPECT_EQ(f.left, 1920 - c.width);
    EXPECT_EQ(f.top, 0);
    EXPECT_EQ(f.height, 1040);
  }
  // A panel at the left and at the top of a 1366 × 768 screen: the window
  // keeps to the available area.
  const TEditorFrame f = EditorFrameFor({48, 24, 1318, 744, 900, false, 0}, true);
  EXPECT_EQ(f.left, 1366 - 500);
  EXPECT_EQ(f.top, 24);
  EXPECT_EQ(f.height, 744);
  // With its left edge at 866 the window lies over a paper that ends at 900. A paper ending at 858
  // leaves 8 pixels free, the same gap the width rule subtracts, and counts as uncovered.
  EXPECT_TRUE(EditorCoversPaper({48, 24, 1318, 744, 900, false, 0}, f));
  EXPECT_FALSE(EditorCoversPaper({48, 24, 1318, 744, 858, false, 0}, f));
}

// On a 1366-pixel screen beside an 800-pixel paper the file panel would
// cover the paper: the editor narrows to the room, never below its least
// width; a frame that covers nothing stays as it is.
TEST(EditorFrameTest, AFrameOverThePaperNarrowsToTheRoomBesideIt) {
  // The room is 1366 less the paper's right edge less 8, so a paper ending at 800 leaves 558. That
  // cuts the 688 of an open file panel down to 558 but leaves the plain 500 alone. At 1100 only
  // 258 are left, so the least width holds, with the file panel's 188 added on top of it.
  const struct {
    const char* name;
    int paperRight, filePanel, width;
  } cases[] = {
      {"file panel, room 558", 800, 185, 558},
      {"file panel, little room", 1100, 185, kEditorLeastWidth + 188},
      {"no file panel, room enough", 800, 0, 500},
      {"no file panel, no room", 1200, 0, kEditorLeastWidth},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TEditorFrameInput in{0, 0, 1366, 728, c.paperRight, false, c.filePanel};
    // Narrowing works on a finished frame and needs the same input again to know the paper and the
    // file panel. The left edge must move with the width, or the window would part from the
    // screen's right edge.
    const TEditorFrame f = NarrowedBesidePaper(in, EditorFrameFor(in, false));
    EXPECT_EQ(f.width, c.width);
    EXPECT_EQ(f.left, 1366 - c.width);
    EXPECT_EQ(f.height, 728);
  }
}

// The places are computed from three numbers without any widget: the strip's height, the file
// button's height and the bottom of the insertion buttons. The button goes two thirds down the
// free height unless the insertion buttons reach lower.
TEST(EditorFrameTest, LeftStripPutsTheFileButtonTwoThirdsDownAndTheBarsBelowIt) {
  struct Case {
    const char* name;
    int height, buttonsBottom;
    // In the tall strip the button stands at 2 * (600 - 15) / 3 = 390 and the bars start 27 below,
    // at 417, with 12 pixels kept free at the foot: 600 - 417 - 12 = 171. In the strip of 250 two
    // thirds would be 156, inside the insertion buttons, so the button moves to 200 + 3 = 203.
    int fileButtonY, barTop, barHeight, eachBar;
  };
  const std::vector<Case> cases = {
      {"tall strip: two thirds down", 600, 200, 390, 417, 171, 82},
      {"short strip: below the insertion buttons", 250, 200, 203, 230, 8, 1},
      {"no room for the bars", 220, 200, 203, 230, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TLeftStripPlaces p = LeftStripPlaces(c.height, 15, c.buttonsBottom);
    EXPECT_EQ(p.fileButtonY, c.fileButtonY);
    EXPECT_EQ(p.barTop, c.barTop);
    EXPECT_EQ(p.barHeight, c.barHeight);
    // Three gaps of 2 pixels come off the panel before it is halved: (171 - 6) / 2 gives 82 in
    // whole numbers and (8 - 6) / 2 gives 1. Without room the result is held at 0, since a
    // negative height is no use to a widget.
    EXPECT_EQ(p.eachBarHeight, c.eachBar);
    EXPECT_EQ(p.pBarY, 2);
    EXPECT_EQ(p.pBarBY, 2 + c.eachBar + 2);
  }
  // The teacher strip and the program column share what the left strip
  // and the palette leave.
  EXPECT_EQ(TeacherStripWidth(540), 194);
  // A window too narrow for the other columns gives 0, not a negative width.
  EXPECT_EQ(TeacherStripWidth(100), 0);
}

// The state is passed in and returned by value, so the rule can be stepped through without a timer
// or a window. The second argument of a tick tells whether the pointer is over the window.
TEST(EditorFrameTest, AutoHideShrinksToAStripAndComesBack) {
  TAutoHide s{700, 0, false};
  s = AutoHideTick(s, true);
  EXPECT_EQ(s.height, 700);
  s = AutoHideTick(s, false);
  EXPECT_EQ(s.height, kEditorHiddenHeight);
  // The full height is saved on the tick that shrinks the window; it is what Unhide later puts
  // back.
  EXPECT_EQ(s.savedHeight, 700);
  EXPECT_TRUE(s.hidden);
  s = AutoHideTick(s, true);  // the pointer on the strip keeps the height
  EXPECT_EQ(s.height, kEditorHiddenHeight);
  EXPECT_FALSE(s.hidden);
  // Only this step restores the height. The tick before it cleared the hidden flag but left the
  // window a strip, so the flag alone doesn't tell whether the window has its full height.
  s = Unhide(s);
  EXPECT_EQ(s.height, 700);
}

// Delivers the event straight to the widget, and its handlers have finished when the call returns,
// so checks can follow at once. A press names the button in both arguments; a release has it in
// button but no longer in held, and a move has it in held only.
void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

class ProgramGraphWindowTest : public ::testing::Test {
 protected:
  // The tests read real geometry, so the window is shown, set to its restored size and given a
  // turn of the event loop for pending layout work before the body runs.
  void SetUp() override {
    window.show();
    window.SB_WinClick();
    QApplication::processEvents();
  }
  AnsiString Line(const AnsiString& keyword, const char* id) const {
    return testing_support::CatalogueLine(window.Model, keyword, id);
  }
  // Puts several statements in the model with one of them selected, for tests that start from a
  // statement's panel and not from a click on the canvas.
  TProgramGraphModel& Program(std::initializer_list<std::pair<AnsiString, const char*>> lines, int selected) {
    return testing_support::AddStatements(window.Model, lines, selected);
  }
  Tdlg_program_graph window;
};

TEST_F(ProgramGraphWindowTest, SizeButtonsAndTheCaptionDoubleClick) {
  window.SB_MaxClick();
  EXPECT_TRUE(window.Maximised);
  EXPECT_TRUE(window.SB_Max()->isHidden());
  EXPECT_TRUE(window.SB_Win()->isHidden());
  // The event goes to the caption widget itself, so the test also covers the way from the widget
  // to the window's handler, which a direct call of PnCaptionDblClick would pass by.
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), window.PnCaption()->mapToGlobal(QPointF(5, 5)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.PnCaption(), &dbl);
  EXPECT_FALSE(window.Maximised);
  EXPECT_FALSE(window.SB_Max()->isHidden());
  EXPECT_EQ(window.width(), kEditorNarrowWidth);
  window.SetTeacherStripVisible(true);
  // Showing the teacher strip changes what width is due; this call applies it while the window
  // stays restored, so 500 becomes 540 without a size button being pressed.
  window.ReapplyWindowSize();
  EXPECT_EQ(window.width(), kEditorWideWidth);
}

TEST_F(ProgramGraphWindowTest, AutoHideWhileThePagePanelShowsStops) {
  // Taken before the window shrinks, since this is the height that the caption's double click has
  // to bring back at the end.
  const int full = window.height();
  fakes::FakeBlockEditorMainWindow mainWindow;
  mainWindow.pagePanelShown = true;
  window.MainWindow = &mainWindow;
  window.SpeedButton25Click();
  EXPECT_EQ(window.height(), kEditorHiddenHeight);
  // The tick is called by hand with the pointer away, so the test waits for no real time. With the
  // page panel showing, the tick stops the timer.
  window.Timer_auto_hideTimer(false);
  EXPECT_FALSE(window.Timer_auto_hide()->isActive());
  window.PnCaptionDblClick();
  EXPECT_EQ(window.height(), full);
  // The fake is a local of this test while the window belongs to the fixture and is destroyed
  // later. Without this line the window would keep a pointer to a dead object during its
  // destruction.
  window.MainWindow = nullptr;
}

TEST_F(ProgramGraphWindowTest, TeacherViewTurnsThePanelReadOnlyUntilTheOverlayIsClicked) {
  window.SetTeacherMode(true);
  window.EnableStatementPanel(false);
  EXPECT_FALSE(window.PnB()->isEnabled());
  EXPECT_TRUE(window.Overlay()->isVisible());
  // Qt gives a disabled widget no mouse clicks, so the overlay has to lie over the whole panel to
  // catch the click that ends the teacher view.
  EXPECT_EQ(window.Overlay()->geometry(), window.PnB()->geometry());
  window.OverlayClick();
  EXPECT_FALSE(window.Model.TeacherMode);
  EXPECT_TRUE(window.PnB()->isEnabled());
  EXPECT_FALSE(window.Overlay()->isVisible());
}

// The strip left of the canvas: the insertion buttons at its top, the
// pointer's coordinates under them, the file-panel buttons two thirds down,
// the progress panel hidden below.
TEST_F(ProgramGraphWindowTest, TheLeftStripHoldsTheInsertionAndFilePanelButtons) {
  QWidget* pnl = window.PNL();
  ASSERT_NE(pnl, nullptr);
  EXPECT_EQ(pnl->width(), kLeftStripWidth);
  QWidget* top = window.findChild<QWidget*>("PnTop");
  for (const char* name : {"SpeedButton34", "SpeedButton35", "SpeedButton31", "SpeedButton45", "SpeedButton22",
                           "SpeedButton27", "SpeedButton20", "SB_Cgh_SC", "SB_In", "SpeedButton33", "SB_DrawHand",
                           "SB_Left", "SB_Right"}) {
    SCOPED_TRACE(name);
    auto* b = window.findChild<QToolButton*>(name);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->parentWidget(), pnl);
    EXPECT_FALSE(top->isAncestorOf(b));
    EXPECT_LE(b->geometry().right(), pnl->width());
  }
  auto* sbLeft = window.findChild<QToolButton*>("SB_Left");
  auto* sbRight = window.findChild<QToolButton*>("SB_Right");
  // The same two-thirds rule as in LeftStripPlaces, as a lower limit only, because on a short
  // strip the insertion buttons push the file button further down.
  EXPECT_GE(sbLeft->y(), 2 * (pnl->height() - sbLeft->height()) / 3);
  EXPECT_GT(sbLeft->y(), window.LabY()->geometry().bottom());
  // The two buttons share one place and take turns: SB_Left shows while the file panel is closed,
  // SB_Right while it is open. Both visible at once would cover each other.
  EXPECT_EQ(sbRight->pos(), sbLeft->pos());
  EXPECT_TRUE(window.PnBar()->isHidden());
  EXPECT_GT(window.PnBar()->y(), sbLeft->geometry().bottom());
  // QRect's bottom is the last row inside the rectangle, one less than top plus height, so adding
  // 3 leaves a gap of 2. A bar at 2 with height 82 has its bottom at 83, and the second bar starts
  // at 86, which is 2 + 82 + 2.
  EXPECT_EQ(window.PBarB()->y(), window.PBar()->geometry().bottom() + 3);
  // A recording's joining shows on PBar, its panel with it.
  ASSERT_NE(window.Run->RecordProgress, nullptr);
  window.Run->RecordProgress->Step();
  EXPECT_FALSE(window.PnBar()->isHidden());
  EXPECT_FALSE(window.PBar()->isHidden());
  window.Run->RecordProgress->Finish();
  EXPECT_TRUE(window.PnBar()->isHidden());

  // The buttons work from the strip.
  window.findChild<QToolButton*>("SpeedButton34")->click();
  ASSERT_EQ(window.Model.ProgramLines.Count(), 1);
  EXPECT_EQ(StatementKeyword(window.Model.ProgramLines[0]), "说话"_gbk);
  EXPECT_TRUE(sbRight->isHidden());
  window.ShowFilePanel(true);
  EXPECT_FALSE(window.PnLeft()->isHidden());
  EXPECT_TRUE(sbLeft->isHidden());
  EXPECT_FALSE(sbRight->isHidden());
  window.ShowFilePanel(false);

  // The main paper's pointer.
  window.ShowPointerCoordinates(12, 345);
  EXPECT_EQ(window.LabX()->text(), "12");
  EXPECT_EQ(window.LabY()->text(), "345");
  window.Model.Modified = false;
}

// The teacher strip: as wide as the program column, painting the tutor's
// program; a click on one of its statements shows it read-only, a click
// beside them empties the panel.
TEST_F(ProgramGraphWindowTest, TeacherStripShowsTheTutorsStatementsReadOnly) {
  TProgramGraphModel& m = window.Model;
  m.TeacherLines.Add(Line("说话"_gbk, "t1"));
  m.TeacherLines.Add(Line("标签"_gbk, "t2"));
  window.SetTeacherStripVisible(true);
  QApplication::processEvents();
  QWidget* strip = window.PnLL();
  EXPECT_EQ(window.width(), kEditorWideWidth);
  EXPECT_EQ(strip->width(), TeacherStripWidth(kEditorWideWidth));
  // Both columns are cut from the same remaining width in whole pixels, so a difference of one is
  // allowed.
  EXPECT_LE(std::abs(strip->width() - m.ProgramWidth()), 1) << "the two columns match";
  EXPECT_EQ(m.TeacherBmp.Width(), strip->width());
  EXPECT_EQ(m.TeacherBmp.Height(), window.Paper()->height());

  const int x = strip->width() / 2;
  // Half a row step plus one whole step is the middle of row 1, the second teacher statement.
  Send(strip, QEvent::MouseButtonPress, {x, kRowStep / 2 + kRowStep}, Qt::LeftButton, Qt::LeftButton);
  Send(strip, QEvent::MouseButtonRelease, {x, kRowStep / 2 + kRowStep}, Qt::LeftButton, Qt::NoButton);
  EXPECT_TRUE(m.TeacherMode);
  EXPECT_EQ(m.TeacherSel, 1);
  EXPECT_EQ(m.PanelLine, 1) << "the panel shows the teacher's statement";
  EXPECT_FALSE(window.PnB()->isEnabled());
  EXPECT_TRUE(window.Overlay()->isVisible());
  EXPECT_TRUE(m.ProgramLines.Empty()) << "the child's program is untouched";

  // The height is that of row 0, which has a statement, but 2 pixels from the left edge lies
  // beside its block. The row alone must not be enough to hit a statement.
  Send(strip, QEvent::MouseButtonPress, {2, kRowStep / 2}, Qt::LeftButton, Qt::LeftButton);
  Send(strip, QEvent::MouseButtonRelease, {2, kRowStep / 2}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(m.PanelLine, -1) << "no statement under the pointer";
  window.OverlayClick();
  EXPECT_FALSE(m.TeacherMode);
  EXPECT_TRUE(window.PnB()->isEnabled());
}

TEST_F(ProgramGraphWindowTest, MouseOnTheCanvasSelectsAndMovesStatements) {
  TProgramGraphModel& m = window.Model;
  m.ProgramLines.Add(Line("说话"_gbk, "a"));
  m.ProgramLines.Add(Line("字幕"_gbk, "b"));
  m.ProgramLines.Add(Line("配音"_gbk, "c"));
  m.Refresh();
  QWidget* paper = window.Paper();
  const int x = m.ColumnCentre(m.ProgramWidth());
  // The middle of row r, counted from 0, so small changes in a block's height don't move the click
  // off it.
  const auto rowY = [](int r) { return kRowStep / 2 + r * kRowStep; };

  Send(paper, QEvent::MouseButtonPress, {x, rowY(1)}, Qt::LeftButton, Qt::LeftButton);
  Send(paper, QEvent::MouseButtonRelease, {x, rowY(1)}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(m.SelStart, 1);

  const AnsiString before = m.ProgramLines.Text();
  Send(paper, QEvent::MouseButtonPress, {x, rowY(0)}, Qt::LeftButton, Qt::LeftButton);
  Send(paper, QEvent::MouseMove, {x, rowY(0) + 15}, Qt::NoButton, Qt::LeftButton);
  // Row 4 lies past the last of the three statements, so the dropped one goes to the end: a, b, c
  // becomes b, c, a.
  Send(paper, QEvent::MouseMove, {x, rowY(4)}, Qt::NoButton, Qt::LeftButton);
  Send(paper, QEvent::MouseButtonRelease, {x, rowY(4)}, Qt::LeftButton, Qt::NoButton);
  ASSERT_EQ(m.ProgramLines.Count(), 3);
  EXPECT_EQ(StatementLineId(m.ProgramLines[0]), "b");
  EXPECT_EQ(StatementKeyword(m.ProgramLines[2]), "说话"_gbk);
  // A single Undo must take back the whole drag, although it came as several mouse events.
  m.Undo();
  EXPECT_EQ(m.ProgramLines.Text(), before);
}

TEST_F(ProgramGraphWindowTest, SelectingAStatementBuildsItsPanelAndItsButtons) {
  TProgramGraphModel& m = window.Model;
  m.ProgramLines.Add(Line("说话"_gbk, "a"));
  m.ProgramLines.Add(Line("标签"_gbk, "b"));
  m.Refresh();
  QWidget* paper = window.Paper();
  const int x = m.ColumnCentre(m.ProgramWidth());
  const int y = kRowStep / 2;
  Send(paper, QEvent::MouseButtonPress, {x, y}, Qt::LeftButton, Qt::LeftButton);
  Send(paper, QEvent::MouseButtonRelease, {x, y}, Qt::LeftButton, Qt::NoButton);
  ASSERT_EQ(m.SelStart, 0);
  EXPECT_EQ(m.PanelLine, 0);
  EXPECT_FALSE(window.PnPack()->isHidden());
  EXPECT_FALSE(window.PnBreak()->isHidden());

  auto* say = window.PnB()->findChild<QLineEdit*>("ed_say");
  ASSERT_NE(say, nullptr);
  EXPECT_EQ(say->text(), Q("你好"_gbk));
  say->setText(Q("早,上好"_gbk));
  // QLineEdit sends textEdited only for typing, not for setText, so the test sends it to let the
  // panel write the new text to the statement.
  Q_EMIT say->textEdited(say->text());
  // An ASCII comma separates arguments in a statement line, so a typed one is stored as the
  // full-width comma and can't split the speech in two. The edit itself keeps what was typed.
  EXPECT_EQ(TProgramGraphModel::StatementArg(m.ProgramLines[0], 1), "\"早，上好\""_gbk);
  EXPECT_TRUE(m.Modified);
  // The name is given in capitals while the widget is called ed_say, so the lookup must ignore
  // case.
  EXPECT_EQ(window.StatementPanel().GetEditorText("ED_SAY"), "早,上好"_gbk);
  auto* voice = window.PnB()->findChild<QComboBox*>("cb_say");
  ASSERT_NE(voice, nullptr);
  EXPECT_GT(voice->count(), 0) << "the voice list";

  // 删除选择项 from the 删除 button's menu.
  QAction* deleteLines = window.Del_Menu()->actions().at(0);
  deleteLines->trigger();
  ASSERT_EQ(m.ProgramLines.Count(), 1);
  EXPECT_EQ(StatementLineId(m.ProgramLines[0]), "b");
  EXPECT_TRUE(window.PnPack()->isHidden());
}

TEST_F(ProgramGraphWindowTest, TheEditBoxTypesADialogueOverTheCanvas) {
  TProgramGraphModel& m = window.Model;
  m.ProgramLines.Add(Line("说话"_gbk, "a"));
  m.Refresh();
  QWidget* paper = window.Paper();
  // Off the column's centre by 60 pixels, over the statement's text, where a click opens the edit
  // box.
  const QPoint text(m.ColumnCentre(m.ProgramWidth()) + 60, kRowStep / 2);
  Send(paper, QEvent::MouseButtonPress, text, Qt::LeftButton, Qt::LeftButton);
  Send(paper, QEvent::MouseButtonRelease, text, Qt::LeftButton, Qt::NoButton);
  QLineEdit* edd = window.Edd();
  ASSERT_FALSE(edd->isHidden());
  EXPECT_EQ(edd->text(), Q("你好"_gbk));
  edd->setText(Q("第一句"_gbk));
  Q_EMIT edd->textEdited(edd->text());
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(edd, &enter);
  // Return keeps the sentence in row 0, adds a second statement below and moves the open box
  // there, empty, so a dialogue can be typed line after line.
  ASSERT_EQ(m.ProgramLines.Count(), 2);
  EXPECT_EQ(TProgramGraphModel::StatementArg(m.ProgramLines[0], 1), "\"第一句\""_gbk);
  EXPECT_EQ(m.InPlaceRow, 1);
  EXPECT_FALSE(edd->isHidden());
  EXPECT_EQ(edd->text(), QString());
  EXPECT_EQ(edd->y(), m.InPlaceEditorBounds(1, 0, 0).top) << "the box stands over the new row";
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(edd, &down);
  EXPECT_TRUE(edd->isHidden()) << "no 说话 below: the box closes";
}

TEST_F(ProgramGraphWindowTest, DoubleClicksOnThePanelsEdits) {
  TProgramGraphModel& m = Program({{"说话"_gbk, "a"}, {"运动秒数"_gbk, "b"}}, 0);
  const auto dbl = [](QWidget* w) {
    QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  };
  auto* say = window.PnB()->findChild<QLineEdit*>("ed_say");
  auto* word = window.PnB()->findChild<QLineEdit*>("ed_word");
  ASSERT_TRUE(say && word);
  dbl(word);
  EXPECT_EQ(word->text(), Q("你好"_gbk)) << "the subtitle takes the speech";
  EXPECT_EQ(TProgramGraphModel::StatementArg(m.ProgramLines[0], 3), "\"你好\""_gbk);
  dbl(say);
  EXPECT_EQ(say->width(), 320) << "the first double click widens the speech edit";

  m.SelStart = m.SelEnd = 1;
  m.Refresh();
  // The null name matches any edit, and the search stays with the panel's direct children so that
  // an edit inside one of its lists isn't taken by mistake.
  auto* seconds = window.PnB()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(seconds, nullptr);
  dbl(seconds);
  EXPECT_EQ(TProgramGraphModel::StatementArg(m.ProgramLines[1], 0), "10.5");
}

// A list with a dropped width opens wider and takes its own width back
// when the focus leaves it or a value is chosen.
TEST_F(ProgramGraphWindowTest, DroppedListsWidenAndComeBack) {
  TProgramGraphModel& m = Program({{"动作表情"_gbk, "a"}}, 0);
  auto* manner = window.PnB()->findChild<QComboBox*>("cb_act");
  ASSERT_NE(manner, nullptr);
  ASSERT_EQ(manner->width(), 60);
  manner->showPopup();
  EXPECT_EQ(manner->width(), 80);
  manner->hidePopup();
  // The event is sent by hand because closing the list doesn't move the keyboard focus, and it is
  // the loss of focus that this half of the test is about.
  QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(manner, &leave);
  EXPECT_EQ(manner->width(), 60);

  manner->showPopup();
  ASSERT_EQ(manner->width(), 80);
  manner->setCurrentText(Q("二次"_gbk));
  EXPECT_EQ(manner->width(), 60);
  EXPECT_EQ(TProgramGraphModel::StatementArg(m.ProgramLines[0], 2), "二次"_gbk);
  manner->hidePopup();

  // A list without a dropped width keeps its width.
  auto* speed = window.PnB()->findChildren<QComboBox*>().at(2);
  const int own = speed->width();
  speed->showPopup();
  EXPECT_EQ(speed->width(), own);
  speed->hidePopup();
}

// A selected segment head offers its temporary deletion, then its
// restoration, in place of the segment button; its copy button opens the
// segment's copy menu.
TEST_F(ProgramGraphWindowTest, SegmentHeadsGetTheirOwnButtons) {
  TProgramGraphModel& m = Program({{"分段"_gbk, "h"}, {"说话"_gbk, "a"}}, 0);
  window.ShowStatementButtons();
  auto* del = window.PnBreak()->findChild<QToolButton*>("SB_P_Del");
  auto* restore = window.PnBreak()->findChild<QToolButton*>("SB_P_Restore");
  auto* seg = window.PnBreak()->findChild<QToolButton*>("SB_P");
  ASSERT_TRUE(del && restore && seg);
  EXPECT_TRUE(seg->isHidden());
  EXPECT_TRUE(restore->isHidden());
  del->click();
  // Temporary deletion keeps the lines and turns the keyword of the head and of the statement
  // inside it into #, so the restoration can bring them back in their places.
  EXPECT_EQ(StatementKeyword(m.ProgramLines[0]), "#");
  EXPECT_EQ(StatementKeyword(m.ProgramLines[1]), "#");
  EXPECT_FALSE(restore->isHidden());
  EXPECT_TRUE(del->isHidden());
  restore->click();
  EXPECT_EQ(StatementKeyword(m.ProgramLines[0]), "分段"_gbk);
  EXPECT_FALSE(window.PnPack()->findChild<QToolButton*>("Bn_Fold")->isHidden());
  EXPECT_TRUE(window.PnPack()->findChild<QToolButton*>("BnPack")->isHidden());

  window.PnPack()->findChild<QToolButton*>("BnCopy")->click();
  EXPECT_TRUE(window.Copy_Menu()->isVisible());
  // The segment is the head and its one statement, so the copy turns two lines into four.
  // Triggering an action from code doesn't close the menu, which is why it is hidden afterwards.
  window.Copy_Menu()->actions().at(2)->trigger();  // 分段内模块复制出一份
  window.Copy_Menu()->hide();
  EXPECT_EQ(m.ProgramLines.Count(), 4);

  m.SelStart = m.SelEnd = 1;
  // Writing the selection fields doesn't touch the widgets, so the buttons must be refreshed
  // before they are checked.
  window.ShowStatementButtons();
  EXPECT_FALSE(seg->isHidden());
  EXPECT_TRUE(del->isHidden());
}

// The toolbar's New asks before work is lost; closing the window writes the
// autosave, and a new showing lets the next close write it again.
TEST(ProgramGraphWindowFilesTest, NewAsksAndTheCloseWritesTheAutosave) {
  testing_support::ScopedDataFolder folder;
  ASSERT_TRUE(folder.Valid());
  fakes::ScopedSwitchesReset switches;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  // Declared after the folder, the switches and the fake services, so it is destroyed before them
  // and still has them while it goes.
  Tdlg_program_graph window;
  window.show();
  TProgramGraphModel& m = window.Model;
  ASSERT_GE(m.InsertStatement("停顿"_gbk), 0);
  auto* newButton = window.findChild<QToolButton*>("SBNew");
  ASSERT_NE(newButton, nullptr);
  // The answer must be in place before the click, because the question is asked and answered
  // within it. Cancel keeps the program; No, further down, drops it.
  ui.answers = {platform::kIdCancel};
  newButton->click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(m.ProgramLines.Count(), 1);
  ui.answers = {platform::kIdNo};
  newButton->click();
  EXPECT_TRUE(m.ProgramLines.Empty());

  ASSERT_GE(m.InsertStatement("标签"_gbk), 0);
  const AnsiString autosave = BlockAutosaveFile(m.VideoCreation);
  EXPECT_TRUE(window.close());
  EXPECT_TRUE(window.isHidden());
  AnsiString text;
  ASSERT_TRUE(platform::ReadWholeFile(autosave, text));
  EXPECT_NE(text.find("标签="_gbk), AnsiString::npos);
  // The first autosave is removed so that finding the file again can only come from the second
  // close.
  ASSERT_TRUE(QFile::remove(platform::ModelToQPath(autosave)));
  window.show();
  // Closing also lets go of the main window's paper.
  TRunContext& run = window.Run->RunContext();
  PointTaking = 2;
  run.BlockEventsActive = run.WaitingForInput = true;
  window.CloseEditor();
  EXPECT_TRUE(platform::FileExists(autosave));
  EXPECT_EQ(PointTaking, 0);
  EXPECT_FALSE(run.BlockEventsActive || run.WaitingForInput);

  // A hint of kind 1 is a link to the program's folder (an untitled program
  // has none); any other hint does nothing when clicked.
  window.show();
  // The questions asked by New are still in the list and would spoil the two counts that follow.
  ui.messages.clear();
  window.ShowHintMessage("提示"_gbk, 0);
  Send(window.PnHint(), QEvent::MouseButtonRelease, {2, 2}, Qt::LeftButton, Qt::NoButton);
  EXPECT_TRUE(ui.messages.empty());
  window.ShowHintMessage("提示"_gbk, 1);
  Send(window.PnHint(), QEvent::MouseButtonRelease, {2, 2}, Qt::LeftButton, Qt::NoButton);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "文件没有保存"_gbk);
}

}  // namespace
}  // namespace hlxk
