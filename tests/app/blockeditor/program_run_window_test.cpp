// The editor window's play and stop buttons: a run turns from the event
// loop, its frames reach the main window's paper, the buttons swap while
// it runs, and stop ends it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QElapsedTimer>
#include <QTimer>
#include <QTest>
#include <QToolButton>

#include "blockeditor/ui/block_editor_window_services.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blocklang/statement_line_text.h"
#include "editor/editor_form_fixture.h"
#include "foundation/program_switches.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/block_editor_hosts.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class ProgramRunWindowTest : public testing_support::EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    form.RunContext().StopRequested = false;
    // The runtime's waits serve the event loop, as the program's own
    // interface services do.
    ui.onPump = [] { QApplication::processEvents(); };
    window = std::make_unique<Tdlg_program_graph>(FormHosts(form));
    window->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    window.reset();
    EditorFormTest::TearDown();
  }
  // Serves the event loop until the condition holds (or a generous bound).
  template <typename Condition>
  bool ServeUntil(Condition done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
  }
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  std::unique_ptr<Tdlg_program_graph> window;
};

TEST_F(ProgramRunWindowTest, PlayRunsFromTheEventLoopAndStopEndsIt) {
  AddRect(100, 100, 200, 200, platform::RGB(255, 0, 0));
  form.RenderPage();
  const AnsiString page = form.CurrentPage()->GetTextWithVoice();
  window->Model.ProgramLines.Add("画布显示="_gbk);
  window->Model.ProgramLines.Add("延时=秒:60"_gbk);

  window->SB_PlayClick();
  EXPECT_TRUE(window->Run->Running());
  EXPECT_TRUE(window->Model.Running);
  EXPECT_FALSE(window->SB_Stop()->isHidden());
  EXPECT_TRUE(window->SB_Play()->isHidden());
  EXPECT_TRUE(window->RunTimer()->isActive()) << "the statements turn from the event loop";

  // The delay's frames reach the paper while the window serves its events
  // (the statements wait inside the turn of the run timer); a press on stop
  // from the event loop then ends the run.
  platform::TColor paperDuringRun = 0;
  QTimer watch;
  watch.setInterval(10);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (window->Run->FramesShown < 3) return;
    watch.stop();
    paperDuringRun = form.PaperBmp->Canvas->Pixels(150, 150);
    window->SB_Stop()->click();
  });
  watch.start();
  ASSERT_TRUE(ServeUntil([&] { return !window->Run->Running(); }));
  EXPECT_FALSE(window->Model.Running);
  EXPECT_EQ(paperDuringRun, platform::RGB(255, 255, 255)) << "the run's frame was on the paper";
  EXPECT_LT(window->Run->FramesShown, 100) << "stopped long before the delay's end";
  EXPECT_TRUE(window->SB_Stop()->isHidden());
  EXPECT_FALSE(window->SB_Play()->isHidden());
  EXPECT_EQ(form.CurrentPage()->GetTextWithVoice(), page) << "a stopped run leaves the document";
}

// Esc ends a run as 停止 does, whether the block editor's canvas or one of
// its buttons has the focus or the main window's paper: while statements
// play, and while the program's event blocks wait for keys.
TEST_F(ProgramRunWindowTest, EscEndsTheRunFromEitherWindow) {
  window.reset();  // the main window reaches the editor through its services
  TBlockEditorWindowServices services(FormHosts(form));
  fakes::ScopedBlockEditor useEditor(services);
  Tdlg_program_graph& w = services.Window();
  w.show();
  const std::vector<const char*> playing = {"画布显示=", "延时=秒:60"};
  const std::vector<const char*> waiting = {"画布显示=", "按键=键:回车", "endblock"};
  const auto mainPaper = [this](Tdlg_program_graph&) {
    int key = 27;
    form.Edit1KeyDown(key, {});
  };
  const struct {
    const char* where;
    const std::vector<const char*>& program;
    std::function<void(Tdlg_program_graph&)> press;
  } cases[] = {
      {"the editor's canvas", playing, [](Tdlg_program_graph& e) { QTest::keyClick(e.Paper(), Qt::Key_Escape); }},
      {"an editor button", playing,
       [](Tdlg_program_graph& e) { QTest::keyClick(e.findChild<QToolButton*>("SB_Block_Show"), Qt::Key_Escape); }},
      {"the main paper", playing, mainPaper},
      {"the main paper, events waiting", waiting, mainPaper},
      {"the editor's canvas, events waiting", waiting,
       [](Tdlg_program_graph& e) { QTest::keyClick(e.Paper(), Qt::Key_Escape); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    w.Model.ProgramLines.Clear();
    for (const char* line : c.program) w.Model.ProgramLines.Add(platform::Utf8ToGbk(line));
    w.SB_PlayClick();
    ASSERT_TRUE(w.Run->Running());
    // The delay waits inside the run's turn: Esc comes from the event loop.
    int framesAtEsc = -1;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (w.Run->FramesShown < 3 && w.Run->State() != TBlockProgramRun::TState::Alive) return;
      watch.stop();
      framesAtEsc = w.Run->FramesShown;
      c.press(w);
    });
    watch.start();
    EXPECT_TRUE(ServeUntil([&] { return !w.Run->Running(); }));
    ASSERT_GE(framesAtEsc, 0) << "Esc was pressed during the run";
    EXPECT_LE(w.Run->FramesShown - framesAtEsc, 1) << "ended at its next frame";
    EXPECT_TRUE(w.SB_Stop()->isHidden());
    EXPECT_FALSE(w.SB_Play()->isHidden());
    EXPECT_FALSE(form.RunContext().BlockEventsActive);
    form.EscPressed = false;
  }
}

// The debug window: opened from its menu item it says what a program
// needs to show anything; a 调试信息 statement opens it itself, with
// tracing on and the run's debug text.
TEST_F(ProgramRunWindowTest, TheDebugWindowShowsTheRunsDebugTextOrSaysWhatItNeeds) {
  QAction* open = nullptr;
  for (QAction* a : window->findChildren<QAction*>())
    if (a->objectName() == "N11111") open = a;
  ASSERT_NE(open, nullptr);
  open->trigger();
  ASSERT_NE(window->DebugWindow(), nullptr);
  auto* memo = window->DebugWindow()->findChild<QPlainTextEdit*>();
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("流程中要有【调试信息】模块"));
  window->DebugWindow()->hide();
  window->Run->Runtime().TraceMode = false;

  window->Model.ProgramLines.Add("画布显示="_gbk);
  window->Model.ProgramLines.Add("调试信息="_gbk);
  window->SB_PlayClick();
  ASSERT_TRUE(ServeUntil([&] { return !window->Run->Running(); }));
  EXPECT_TRUE(window->Run->Runtime().TraceMode);
  EXPECT_TRUE(window->DebugWindow()->isVisible());
  EXPECT_TRUE(memo->toPlainText().contains(QStringLiteral("运算器=")));
  EXPECT_EQ(window->DebugWindow()->property("Tag").toInt(), 0) << "last updated by the run's end";
  window->DebugWindow()->hide();
}

// While the run goes, the row of the statement being played is marked.
TEST_F(ProgramRunWindowTest, TheStatementBeingPlayedIsMarkedWhileTheRunGoes) {
  // Each statement goes in before the selected one.
  window->Model.InsertStatementWith("停顿"_gbk, {{0, "1"}});
  window->Model.InsertStatementWith("画布显示"_gbk);
  ASSERT_EQ(AnsiString(StatementKeyword(window->Model.ProgramLines[1])), "停顿"_gbk);
  window->Model.RunningRow = -1;
  window->SB_PlayClick();
  ASSERT_TRUE(ServeUntil([&] { return !window->Run->Running(); }));
  EXPECT_EQ(window->Model.RunningRow, 1);
}

TEST_F(ProgramRunWindowTest, ARunThatEndsLeavesItsPageInTheDocument) {
  AddRect(100, 100, 200, 200, platform::RGB(255, 0, 0));
  const AnsiString before = form.Doc.DocumentFileBytes(form.Doc.WriteAllPages());
  window->Model.ProgramLines.Add("画布显示="_gbk);
  window->SB_PlayClick();
  ASSERT_TRUE(ServeUntil([&] { return !window->Run->Running(); }));
  EXPECT_EQ(form.CurrentPage()->Current()->GroupCount, 0) << "the run's empty page replaced it";
  // One undo step gives the drawing back, to the byte.
  form.Doc.UndoCommand();
  EXPECT_EQ(form.CurrentPage()->Current()->GroupCount, 1);
  EXPECT_EQ(form.Doc.DocumentFileBytes(form.Doc.WriteAllPages()), before);
}

TEST_F(ProgramRunWindowTest, TheDebuggingRunsLeaveOutPacksOrKeepTheTimedStatements) {
  TStringList& p = window->Model.ProgramLines;
  p.Add("打包模块=延时=秒:0.1"_gbk);
  p.Add("背景=图片:x"_gbk);
  p.Add("画布显示="_gbk);
  const auto runList = [&] {
    EXPECT_TRUE(ServeUntil([&] { return !window->Run->Running(); }));
    return window->Run->RunList.Text();
  };
  const auto lines = [](std::initializer_list<AnsiString> l) {
    TStringList out;
    for (const AnsiString& s : l) out.Add(s);
    return out.Text();
  };
  window->N9Click();
  EXPECT_EQ(runList(), lines({"背景=图片:x"_gbk, "画布显示="_gbk})) << "without the pack modules";
  window->RunTimedOnly();
  EXPECT_EQ(runList(), lines({"背景=图片:x"_gbk}));
  window->SB_PlayClick();
  EXPECT_EQ(runList(), lines({"延时=秒:0.1"_gbk, "偏移恢复="_gbk, "背景=图片:x"_gbk, "画布显示="_gbk}))
      << "the play button runs the packs again";
}

// Save As under a .gsc name records the program into that frame sequence;
// the program keeps its own (here: no) file, and nothing is shared.
TEST_F(ProgramRunWindowTest, SaveAsAFrameSequenceRecordsTheProgramIntoIt) {
  window->Model.ProgramLines.Add("运动=次数:3"_gbk);
  const AnsiString gsc = platform::ProgramFolderModelPath() + "\\walk.gsc";
  window->SetCurrentFolder(platform::ProgramFolderModelPath());
  window->ShowFilePanel(true);
  ui.fileNames = {gsc};
  window->SB_SaveAsClick();
  ASSERT_TRUE(ServeUntil([&] { return !window->Run->Running(); }));
  EXPECT_EQ(window->FilePanel().SelectedRow(), "1=walk.gsc") << "the panel shows what the recording made";
  ASSERT_FALSE(ui.fileQuestions.empty());
  EXPECT_NE(ui.fileQuestions.back().request.filter.find("*.gsc"), AnsiString::npos);
  EXPECT_TRUE(platform::FileExists(gsc));
  EXPECT_TRUE(window->Model.ProgramFileName.empty());
  EXPECT_FALSE(form.RunContext().TransparentFrames);
  EXPECT_TRUE(ui.messages.empty());
}

// With nothing selected, a program with pack modules shows the loop box
// with its count; a run then takes the count and the program's file.
TEST_F(ProgramRunWindowTest, RunsTakeTheLoopCountShownWithNothingSelected) {
  TProgramGraphModel& m = window->Model;
  m.ProgramLines.Add("打包模块=延时=秒:0.1"_gbk);
  m.ProgramHeader.packLoopCount = 2;
  m.SelStart = m.SelEnd = -1;
  window->RefreshFloatingPanels();
  ASSERT_FALSE(window->PnLoop()->isHidden());
  auto* loop = window->PnLoop()->findChild<QSpinBox*>("EdLoop");
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(loop->value(), 2);

  m.ProgramFileName = platform::ProgramFolderModelPath() + "\\loops.g";
  window->SB_PlayClick();
  EXPECT_EQ(window->Run->PackLoopCount, 2);
  EXPECT_EQ(window->Run->ProgramFileName, m.ProgramFileName);
  ASSERT_TRUE(ServeUntil([&] { return !window->Run->Running(); }));

  m.ProgramLines.Clear();
  window->RefreshFloatingPanels();
  EXPECT_TRUE(window->PnLoop()->isHidden());
}

}  // namespace
}  // namespace hlxk
