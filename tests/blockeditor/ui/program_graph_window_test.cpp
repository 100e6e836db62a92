// The block editor window: its sizing and auto-hide rules, the read-only
// teacher view, and mouse events on its canvas reaching the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include "blockeditor/editor_frame.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blocklang/statement_line_text.h"
#include "foundation/text_helpers.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

TEST(EditorFrameTest, WidthsFollowTheRoomBesideThePaper) {
  struct Case {
    const char* name;
    int paperRight;
    bool teacher, maximised;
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
    TEditorFrameInput in{1920, 1080, 40, c.paperRight, c.teacher, c.filePanel};
    const TEditorFrame f = EditorFrameFor(in, c.maximised);
    EXPECT_EQ(f.width, c.width);
    EXPECT_EQ(f.left, 1920 - c.width);
    EXPECT_EQ(f.top, 0);
    EXPECT_EQ(f.height, 1040);
  }
}

TEST(EditorFrameTest, AutoHideShrinksToAStripAndComesBack) {
  TAutoHide s{700, 0, false};
  s = AutoHideTick(s, true);
  EXPECT_EQ(s.height, 700);
  s = AutoHideTick(s, false);
  EXPECT_EQ(s.height, kEditorHiddenHeight);
  EXPECT_EQ(s.savedHeight, 700);
  EXPECT_TRUE(s.hidden);
  s = AutoHideTick(s, true);  // the pointer on the strip keeps the height
  EXPECT_EQ(s.height, kEditorHiddenHeight);
  EXPECT_FALSE(s.hidden);
  s = Unhide(s);
  EXPECT_EQ(s.height, 700);
}

void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

class ProgramGraphWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.show();
    window.SB_WinClick();
    QApplication::processEvents();
  }
  AnsiString Line(const AnsiString& keyword, const char* id) const {
    const AnsiString row = window.Model.CatalogueLines[IndexOfKey(keyword, window.Model.CatalogueLines)];
    const size_t tab = row.find('\t');
    return row.substr(0, tab) + "\x03" + id + row.substr(tab);
  }
  Tdlg_program_graph window;
};

TEST_F(ProgramGraphWindowTest, SizeButtonsAndTheCaptionDoubleClick) {
  window.SB_MaxClick();
  EXPECT_TRUE(window.Maximised);
  EXPECT_TRUE(window.SB_Max()->isHidden());
  EXPECT_TRUE(window.SB_Win()->isHidden());
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), window.PnCaption()->mapToGlobal(QPointF(5, 5)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.PnCaption(), &dbl);
  EXPECT_FALSE(window.Maximised);
  EXPECT_FALSE(window.SB_Max()->isHidden());
  EXPECT_EQ(window.width(), kEditorNarrowWidth);
  window.SetTeacherStripVisible(true);
  window.ReapplyWindowSize();
  EXPECT_EQ(window.width(), kEditorWideWidth);
}

TEST_F(ProgramGraphWindowTest, AutoHideWhileThePagePanelShowsStops) {
  const int full = window.height();
  window.PagePanelVisible = [] { return true; };
  window.SpeedButton25Click();
  EXPECT_EQ(window.height(), kEditorHiddenHeight);
  window.Timer_auto_hideTimer(false);
  EXPECT_FALSE(window.Timer_auto_hide()->isActive());
  window.PnCaptionDblClick();
  EXPECT_EQ(window.height(), full);
}

TEST_F(ProgramGraphWindowTest, TeacherViewTurnsThePanelReadOnlyUntilTheOverlayIsClicked) {
  window.SetTeacherMode(true);
  window.EnableStatementPanel(false);
  EXPECT_FALSE(window.PnB()->isEnabled());
  EXPECT_TRUE(window.Overlay()->isVisible());
  EXPECT_EQ(window.Overlay()->geometry(), window.PnB()->geometry());
  window.OverlayClick();
  EXPECT_FALSE(window.Model.TeacherMode);
  EXPECT_TRUE(window.PnB()->isEnabled());
  EXPECT_FALSE(window.Overlay()->isVisible());
}

TEST_F(ProgramGraphWindowTest, MouseOnTheCanvasSelectsAndMovesStatements) {
  TProgramGraphModel& m = window.Model;
  m.ProgramLines.Add(Line("说话"_gbk, "a"));
  m.ProgramLines.Add(Line("字幕"_gbk, "b"));
  m.ProgramLines.Add(Line("配音"_gbk, "c"));
  m.Refresh();
  QWidget* paper = window.Paper();
  const int x = m.ColumnCentre(m.ProgramWidth());
  const auto rowY = [](int r) { return kRowStep / 2 + r * kRowStep; };

  Send(paper, QEvent::MouseButtonPress, {x, rowY(1)}, Qt::LeftButton, Qt::LeftButton);
  Send(paper, QEvent::MouseButtonRelease, {x, rowY(1)}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(m.SelStart, 1);

  const AnsiString before = m.ProgramLines.Text();
  Send(paper, QEvent::MouseButtonPress, {x, rowY(0)}, Qt::LeftButton, Qt::LeftButton);
  Send(paper, QEvent::MouseMove, {x, rowY(0) + 15}, Qt::NoButton, Qt::LeftButton);
  Send(paper, QEvent::MouseMove, {x, rowY(4)}, Qt::NoButton, Qt::LeftButton);
  Send(paper, QEvent::MouseButtonRelease, {x, rowY(4)}, Qt::LeftButton, Qt::NoButton);
  ASSERT_EQ(m.ProgramLines.Count(), 3);
  EXPECT_EQ(StatementLineId(m.ProgramLines[0]), "b");
  EXPECT_EQ(StatementKeyword(m.ProgramLines[2]), "说话"_gbk);
  m.Undo();
  EXPECT_EQ(m.ProgramLines.Text(), before);
}

}  // namespace
}  // namespace hlxk
