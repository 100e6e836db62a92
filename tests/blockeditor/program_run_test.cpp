// Running the block program from the editor: the run list made from the
// statement lines, frames shown on the main paper, the run's page put into
// the document (after an undo snapshot, nothing else touched), and stop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>

#include "blockeditor/program_run.h"
#include "document/group.h"
#include "document/page.h"
#include "editor/editor_form_fixture.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "support/fake_clock.h"
#include "platform/gbk.h"
#include "platform/sound_output.h"
#include "support/fake_ui_services.h"
#include "support/scoped_home.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

TStringList Lines(std::initializer_list<AnsiString> lines) {
  TStringList out;
  for (const AnsiString& l : lines) out.Add(l);
  return out;
}

// Filler line n: a one-line statement that names nobody.
AnsiString Filler(int n) { return "变量初值=变量:变量1,值:"_gbk + IntToText(n); }

TEST(RunListTest, AStartInsideTheProgramKeepsBackgroundAndSpeakersInForce) {
  TStringList p;
  for (int i = 0; i < 13; ++i) p.Add(Filler(i) + "\x03id" + IntToText(i) + "\tcolor=1,2,3");
  // The literal is split after \x03 because a hex escape takes every hex digit that follows it:
  // "\x03a" would be the single character 0x3A and the statement would lose its id mark.
  p[2] = "调出素材=名称:小明\x03" "a"_gbk;
  p[3] = "调出素材=名称:小红"_gbk;
  p[4] = "背景音=文件:b.wav\tcolor=1"_gbk;
  p[5] = "调出素材=名称:小明,x:9"_gbk;
  p[7] = "背景=图片:x.jpg"_gbk;
  p[11] = "背景=图片:later.jpg"_gbk;  // after the start: not in force there
  p[10] = "说话=发音人:,说话:\"你好\",a:,b:,c:,说话人:小明\tico=3"_gbk;
  // Start index 10, end index -1 for "to the last line", and true to ask for the statements in
  // force above the start.
  const TStringList run = BuildRunList(p, 10, -1, true, false);
  const TStringList expected = Lines({"调出素材=名称:小明,x:9"_gbk, "背景=图片:x.jpg"_gbk,
                                      "背景音=文件:b.wav"_gbk,
                                      "说话=发音人:,说话:\"你好\",a:,b:,c:,说话人:小明"_gbk,
                                      "背景=图片:later.jpg"_gbk, Filler(12) + "\x03id12"});
  // Comparing the joined text checks the order and the number of lines at once, and a failure
  // prints both lists in full.
  EXPECT_EQ(run.Text(), expected.Text()) << "the latest load of 小明 above the start leads, ids kept, tabs cut";

  // From the top nothing is added; the end index and a 中断 end the list.
  EXPECT_EQ(BuildRunList(p, -1, 1, false, false).Count(), 2);
  // Index 6 becomes the break, so a run from 0 keeps indexes 0 to 5, which is six lines. A run
  // that starts on the break has no lines of its own, hence no speaker to load, and the background
  // at index 7 lies after the start; what remains is the sound from index 4.
  p[6] = "中断="_gbk;
  EXPECT_EQ(BuildRunList(p, 0, -1, false, false).Count(), 6);
  EXPECT_EQ(BuildRunList(p, 6, -1, true, false).Text(), Lines({"背景音=文件:b.wav"_gbk}).Text())
      << "only the background sound in force";
}

// A module is one line whose statements are separated by \x05, with an optional offset after \x0B.
// Unpacking trims each statement and drops empty ones. The canvas is cleared once, before the
// first module. Each module closes with 偏移恢复, even the second one, which has no offset and so gets
// no 模块偏移 line.
TEST(RunListTest, PackModulesBecomeTheirStatementsFramedByTheirOffset) {
  const TStringList p = Lines({
      Filler(0),
      "打包模块=包名=猫\x05调出素材=名称:猫\x05\x05 移动=x:1 \x0B" "100,50,0.5\x03id7\tcolor=1"_gbk,
      "打包模块=延时=秒:1"_gbk,
  });
  TRunListExtras extras;
  const TStringList run = BuildRunList(p, -1, -1, false, false, &extras);
  const TStringList expected = Lines({Filler(0), "画布清空=方式:不含背景"_gbk,
                                      "模块偏移=X:100,Y:50,Scale:0.5"_gbk, "包名=猫"_gbk,
                                      "调出素材=名称:猫"_gbk, "移动=x:1"_gbk, "偏移恢复="_gbk,
                                      "延时=秒:1"_gbk, "偏移恢复="_gbk});
  EXPECT_EQ(run.Text(), expected.Text());
  ASSERT_EQ(extras.packPlaylist.Count(), 2);
  // The playlist keeps the module's raw text, with the empty statement, the blanks and the offset
  // still in it. Just the 打包模块= prefix, the id after \x03 and the part after the tab are gone.
  EXPECT_EQ(extras.packPlaylist[0], "包名=猫\x05调出素材=名称:猫\x05\x05 移动=x:1 \x0B" "100,50,0.5"_gbk);

  // The fifth argument leaves the modules out of the list. The same extras object is passed in
  // again on purpose: its playlist held two entries and must come back empty, so the call resets
  // it and does not append.
  const TStringList skipped = BuildRunList(p, -1, -1, false, true, &extras);
  EXPECT_EQ(skipped.Text(), Lines({Filler(0)}).Text());
  EXPECT_EQ(extras.packPlaylist.Count(), 0);
}

// The filler statement takes no time and drops out, the part after the tab is cut, and the
// subtitle is missing because it stands behind the 中断 line, although it is a timed statement
// itself.
TEST(RunListTest, TimedRunListKeepsTheTimedStatementsUpToTheBreak) {
  const TStringList p = Lines({"背景=图片:a\tx"_gbk, Filler(1), "运动秒数=秒:2"_gbk, "说话=说话:\"a\""_gbk,
                               "中断="_gbk, "字幕=字幕:\"b\""_gbk});
  EXPECT_EQ(BuildTimedRunList(p).Text(),
            Lines({"背景=图片:a"_gbk, "运动秒数=秒:2"_gbk, "说话=说话:\"a\""_gbk}).Text());
}

// Notes every start and end of a run.
class TNotedRunStates : public TRunStateObserver {
 public:
  void RunningChanged(bool running) override { changes.push_back(running); }
  std::vector<bool> changes;
};

// Keeps the segment times a run hands on.
class TNotedSegmentTimes : public TSegmentTimesObserver {
 public:
  void SegmentTimesReached(const TStringList& times) override { seen = times; }
  TStringList seen;
};

class ProgramRunTest : public testing_support::EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    // Each look at the clock moves it on by 7 ms, so delays of seconds pass without real waiting
    // and the frame counts do not depend on the speed of the machine.
    clock.autoAdvanceMs = 7;
    form.RunContext().StopRequested = false;
  }
  // Turns the run timer until the statements are done.
  void RunToEnd(TBlockProgramRun& run) {
    // The turn limit makes a run that does not finish fail its test instead of hanging it. A
    // program with event blocks comes out of this loop still Alive, so callers check Running() or
    // State() afterwards.
    for (int i = 0; i < 100000 && run.Tick(); ++i) {
    }
  }
  platform::TColor Paper(int x, int y) const { return form.PaperBmp->Canvas->Pixels(x, y); }

  // Each fake is declared before the scope object that installs it. Members are destroyed in
  // reverse order, so the scope ends while its fake still exists.
  fakes::FakeClock clock;
  fakes::ScopedClock useClock{clock};
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
};

TEST_F(ProgramRunTest, ARunThatEndsReplacesOnlyTheCurrentPageAfterAnUndoSnapshot) {
  AddRect(100, 100, 200, 200, platform::RGB(255, 0, 0));
  PagesUpTo(2);
  // Page indexes start at 0, so this is the page that is not current. Its text is taken before the
  // run to compare with afterwards.
  const AnsiString secondPage = form.Doc.Page(1)->GetTextWithVoice();
  // Adding the shape and the page are edits too; with the flag cleared here, a true value at the
  // end can come from the run alone.
  form.Doc.DocModified = false;
  form.RenderPage();
  // Without this check the white pixel after the run would prove nothing, because the paper might
  // have been white from the beginning.
  ASSERT_EQ(Paper(150, 150), platform::RGB(255, 0, 0));

  TBlockProgramRun run(&form);
  TNotedRunStates noted;
  run.AddRunStateObserver(noted);
  const std::vector<bool>& changes = noted.changes;
  ASSERT_TRUE(run.Start(Lines({"画布显示="_gbk, "延时=秒:0.3"_gbk})));
  EXPECT_TRUE(run.Running());
  RunToEnd(run);
  EXPECT_FALSE(run.Running());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  // Ten frames make a second, so a delay of 0.3 seconds gives three frames; the run may add a
  // closing frame of its own, hence the lower bound.
  EXPECT_GE(run.FramesShown, 3) << "the frames of the delay were shown";

  // The run's page (an empty layer on white) is the current page now.
  EXPECT_EQ(Paper(150, 150), platform::RGB(255, 255, 255));
  EXPECT_TRUE(form.Doc.DocModified);
  EXPECT_EQ(form.Doc.PageCount, 2);
  EXPECT_EQ(form.Doc.Page(1)->GetTextWithVoice(), secondPage) << "other pages stay as they were";

  // A single undo has to be enough to bring the old page back, and the paper must be drawn again
  // as part of it, since the test does not call RenderPage here.
  form.Doc.UndoCommand();
  EXPECT_EQ(Paper(150, 150), platform::RGB(255, 0, 0)) << "the snapshot brings the page back";
}

TEST_F(ProgramRunTest, AProgramWithEventsStaysAliveShowingItsFramesUntilStop) {
  AddRect(100, 100, 200, 200, platform::RGB(255, 0, 0));
  form.RenderPage();
  const AnsiString before = form.CurrentPage()->GetTextWithVoice();
  form.Doc.DocModified = false;

  TBlockProgramRun run(&form);
  // The event block between 鼠标单击 and endblock is what keeps the run alive: once the statements are
  // through, it goes on waiting for the event and does not hand its page over.
  ASSERT_TRUE(run.Start(Lines({"画布显示="_gbk, "鼠标单击="_gbk, "延时=秒:1"_gbk, "endblock"})));
  RunToEnd(run);
  EXPECT_EQ(run.State(), TBlockProgramRun::TState::Alive);
  EXPECT_EQ(Paper(150, 150), platform::RGB(255, 255, 255)) << "the run's frame is on the paper";
  EXPECT_EQ(form.CurrentPage()->GetTextWithVoice(), before) << "the document is not touched yet";

  run.Stop();
  EXPECT_FALSE(run.Running());
  EXPECT_EQ(form.CurrentPage()->GetTextWithVoice(), before) << "a stopped run leaves the page";
  EXPECT_FALSE(form.Doc.DocModified);
}

TEST_F(ProgramRunTest, StopDuringAWaitEndsTheRunWithinOneFrame) {
  TBlockProgramRun run(&form);
  int shownAtStop = -1;
  // The hook is called from inside a tick while the delay is waiting, which is how a click on the
  // stop button would arrive. The test on shownAtStop makes sure Stop() is called just once.
  ui.onPump = [&] {
    if (shownAtStop < 0 && run.FramesShown >= 5) {
      shownAtStop = run.FramesShown;
      run.Stop();
    }
  };
  // 100 seconds would be 1000 frames, so a run that ends shortly after the fifth frame was ended
  // by the stop and not by the delay running out.
  ASSERT_TRUE(run.Start(Lines({"延时=秒:100"_gbk, "画布显示="_gbk})));
  RunToEnd(run);
  // The hook refers to locals of this test while ui belongs to the fixture and outlives them, so
  // it is taken out before the test returns. It must not act on the second run either.
  ui.onPump = nullptr;
  EXPECT_FALSE(run.Running());
  ASSERT_GE(shownAtStop, 5);
  EXPECT_LE(run.FramesShown - shownAtStop, 1) << "at most the frame under way follows the stop";

  // The next run starts afresh (the stop request is cleared).
  const int shown = run.FramesShown;
  ASSERT_TRUE(run.Start(Lines({"画布显示="_gbk})));
  RunToEnd(run);
  EXPECT_FALSE(run.Running());
  EXPECT_GT(run.FramesShown, shown);
}

TEST_F(ProgramRunTest, PlayPressedDuringARunEndsIt) {
  TBlockProgramRun run(&form);
  ASSERT_TRUE(run.Start(Lines({"鼠标单击="_gbk, "endblock"})));
  RunToEnd(run);
  ASSERT_TRUE(run.Running());
  // Start() during a run acts as a stop: it returns false, ends the run under way and does not
  // begin the new list. Playing the new program takes a second call.
  EXPECT_FALSE(run.Start(Lines({"画布显示="_gbk})));
  EXPECT_FALSE(run.Running());
}

TEST_F(ProgramRunTest, StopSilencesTheBackgroundMusicAndTheVoiceTheRunPlayed) {
  struct Player : platform::TSoundOutput {
    explicit Player(int& stops) : stops_(stops) {}
    void Stop() override { ++stops_; }
    int& stops_;
  };
  int voiceStops = 0, backgroundStops = 0;
  // The factory decides by channel which counter a player raises, so stops of the voice and of the
  // background music can be told apart.
  platform::InstallSoundOutputs([&](int channel) -> std::unique_ptr<platform::TSoundOutput> {
    return std::make_unique<Player>(channel == platform::kVoiceChannel ? voiceStops : backgroundStops);
  });
  TBlockProgramRun run(&form);
  for (const bool spoke : {false, true}) {
    ASSERT_TRUE(run.Start(Lines({"鼠标单击="_gbk, "endblock"})));
    RunToEnd(run);
    ASSERT_TRUE(run.Running());
    // The name of the last voice file tells the run whether it has played a voice. When it is
    // empty, Stop() leaves the voice channel alone; the background channel is stopped in both
    // cases.
    run.Runtime().LastVoiceFile = spoke ? AnsiString("C:\\hlxk\\a.wav") : AnsiString();
    // Starting a run may stop sounds as well, so the counts are taken right before Stop() and the
    // differences are compared, not the totals.
    const int before = voiceStops, backgroundBefore = backgroundStops;
    run.Stop();
    EXPECT_EQ(voiceStops - before, spoke ? 1 : 0) << spoke;
    EXPECT_EQ(backgroundStops - backgroundBefore, 1) << "the background music ends with the run";
  }
  // The installed factory refers to the two counters on this stack frame and has to be replaced
  // before they go away.
  platform::InstallSoundOutputs({});
}

TEST_F(ProgramRunTest, TheRecentRolesOfARunAreThereInTheNextSession) {
  testing_support::ScopedHome home;
  {
    TBlockProgramRun run(&form);
    // An empty list at the start shows that the temporary home holds no roles from elsewhere, so
    // the name found later was put there by this test.
    EXPECT_TRUE(run.Runtime().RecentActors.Empty());
    run.Runtime().RecentActors.Add("小明"_gbk);
    ASSERT_TRUE(run.Start(Lines({"变量初值=变量:变量1,值:1"_gbk})));
    RunToEnd(run);
    ASSERT_FALSE(run.Running());
  }
  // The first run object is gone when this one is built, so the role can reach it only by way of
  // what was stored, not through shared memory.
  TBlockProgramRun next(&form);
  ASSERT_EQ(next.Runtime().RecentActors.Count(), 1);
  EXPECT_EQ(next.Runtime().RecentActors[0], "小明"_gbk);
}

// When the statements are done, the run still shows what is left over before it ends. Two seconds
// of background sound at ten frames a second make the 20 frames of the last case; six pending
// frames make six.
TEST_F(ProgramRunTest, TheRunsTailPlaysThePendingFramesAndTheBackgroundSound) {
  struct Case {
    const char* name;
    int pendingFrames;
    int soundSeconds;
    int atLeast;
  };
  const Case cases[] = {
      {"nothing left", 0, 0, 1},
      {"frames a statement left pending", 6, 0, 6},
      {"the background sound's seconds", 0, 2, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBlockProgramRun run(&form);
    ASSERT_TRUE(run.Start(Lines({"变量初值=变量:变量1,值:1"_gbk})));
    // Both values are set after Start() and before the first tick, as if a statement of the list
    // had left them behind.
    form.RunContext().PendingRunFrames = c.pendingFrames;
    run.Runtime().BkSoundSeconds = c.soundSeconds;
    RunToEnd(run);
    EXPECT_FALSE(run.Running());
    EXPECT_GE(run.FramesShown, c.atLeast);
    if (c.atLeast == 1) {
      EXPECT_LE(run.FramesShown, 2) << "only the last frame";
    }
    // The tail has to use the pending frames up, otherwise the next run on this context would
    // begin with them.
    EXPECT_EQ(form.RunContext().PendingRunFrames, 0);
  }
}

// The seconds are driven by hand through SecondTick(), so no real timer is involved. With 秒数:2 the
// first call leaves one second and the second call reaches zero, where the block of the module
// named by 动作 is run. That block sets 变量1, which is Variables[0], to 9, and the run itself stays
// alive.
TEST_F(ProgramRunTest, TheCountdownRunsItsActionAtZeroOrEndsTheRun) {
  TBlockProgramRun run(&form);
  ASSERT_TRUE(run.Start(Lines({"计时器=秒数:2,方式:启动,动作:结束"_gbk, "模块=名称:结束"_gbk,
                               "变量初值=变量:变量1,值:9"_gbk, "endblock"})));
  RunToEnd(run);
  ASSERT_EQ(run.State(), TBlockProgramRun::TState::Alive) << "a countdown keeps the run alive";
  run.SecondTick();
  EXPECT_EQ(run.Graph().Variables[0], "") << "one second left";
  run.SecondTick();
  EXPECT_EQ(run.Graph().Variables[0], "9") << "the action ran at zero";
  EXPECT_TRUE(run.Running());
  run.Stop();

  // With one second and no 动作, the first SecondTick() reaches zero at once and the run ends
  // instead of staying alive.
  ASSERT_TRUE(run.Start(Lines({"计时器=秒数:1,方式:启动"_gbk})));
  RunToEnd(run);
  run.SecondTick();
  EXPECT_FALSE(run.Running()) << "without an action the run ends at zero";
}

TEST_F(ProgramRunTest, ARestartAskedByTheProgramStartsTheRunAgain) {
  TBlockProgramRun run(&form);
  TNotedRunStates noted;
  run.AddRunStateObserver(noted);
  const std::vector<bool>& changes = noted.changes;
  ASSERT_TRUE(run.Start(Lines({"鼠标单击="_gbk, "endblock"})));
  RunToEnd(run);
  ASSERT_EQ(run.State(), TBlockProgramRun::TState::Alive);
  // As an event block's statement would: the restart waits for the next second.
  run.Runtime().xk_restart("");
  EXPECT_EQ(run.State(), TBlockProgramRun::TState::Alive);
  // This is where the waiting restart is carried out. Observers hear an end and a new start, and
  // the state is Statements again because the new run's lines have not been ticked yet.
  run.SecondTick();
  EXPECT_EQ(run.State(), TBlockProgramRun::TState::Statements);
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
  // Ending the old run must not leave a stop request in the shared context, as it would end the
  // new run as well.
  EXPECT_FALSE(form.RunContext().StopRequested);
  RunToEnd(run);
  EXPECT_EQ(run.State(), TBlockProgramRun::TState::Alive);
  run.Stop();
}

// 重新运行 in a program: the statements under way end and the run starts
// again from its first line at the end of the tick, every time it is met.
TEST_F(ProgramRunTest, TheRestartStatementRunsTheProgramAgain) {
  TBlockProgramRun run(&form);
  TNotedRunStates noted;
  run.AddRunStateObserver(noted);
  const std::vector<bool>& changes = noted.changes;
  // The third line serves as a trap: if the statements went on after 重新运行, 变量2 would be set.
  ASSERT_TRUE(run.Start(Lines({"运算-数字=变量:变量1,运算:加,数字:1"_gbk, "重新运行="_gbk,
                               "变量初值=变量:变量2,值:没到"_gbk})));
  // Single ticks are used here instead of RunToEnd(), because this program restarts on each pass
  // and would not come to an end. Each restart adds two notes, an end and a start, to the first
  // one: three notes after one restart, five after two.
  for (int restarts = 1; restarts <= 2; ++restarts) {
    EXPECT_TRUE(run.Tick());
    EXPECT_EQ(run.State(), TBlockProgramRun::TState::Statements);
    EXPECT_EQ(changes.size(), 1u + 2u * static_cast<size_t>(restarts)) << "ended and started again";
    EXPECT_FALSE(form.RunContext().StopRequested);
    EXPECT_EQ(run.Graph().Variables[1], "") << "the line after the restart is not reached";
  }
  run.Stop();
  EXPECT_FALSE(run.Running());
}

// A background animation: each timed statement's frames are played by the
// main window's player from the event loop, then the program goes on with
// its next statement; the page is never put into the document.  Stop ends
// a segment at once.
TEST_F(ProgramRunTest, ABackgroundAnimationPlaysItsTimedStatementsOnTheMainWindow) {
  // Every look at the clock takes a frame's time: each frame is due at once.
  clock.autoAdvanceMs = kFrameMs;
  AddRect(100, 100, 200, 200, platform::RGB(255, 0, 0));
  const AnsiString before = form.CurrentPage()->GetTextWithVoice();
  form.Doc.DocModified = false;
  TBlockProgramRun run(&form);
  TTimedSegmentPlayer& player = form.Cover.TimedSegments;
  // Segments are played from timers, so the event loop has to turn for anything to happen. The
  // limit on the turns lets the test fail instead of hang when the condition is not met.
  const auto eventLoopUntil = [](const std::function<bool()>& done) {
    for (int turn = 0; turn < 100000 && !done(); ++turn)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  };
  ASSERT_TRUE(run.StartBackgroundAnimation(
      Lines({"变量初值=变量:变量1,值:前"_gbk, "运动秒数=秒数:1"_gbk, "变量初值=变量:变量1,值:中"_gbk,
             "停顿=秒数:2"_gbk, "变量初值=变量:变量1,值:后"_gbk})));
  // Ticking ends at the first timed statement: the state becomes HandedOver and the player owns
  // the next ten frames (one second). 变量1 still reads 前, so nothing behind the timed statement has
  // run yet.
  RunToEnd(run);
  ASSERT_EQ(run.State(), TBlockProgramRun::TState::HandedOver);
  EXPECT_TRUE(run.Runtime().KeepBackground);
  EXPECT_EQ(run.Graph().Variables[0], "前"_gbk);
  ASSERT_TRUE(player.Playing());
  EXPECT_EQ(player.FramesToPlay(), 10);

  const int shown = run.FramesShown;
  // A change of the segment's length from 10 to 20 frames shows that the second timed statement,
  // of two seconds, has taken over.
  eventLoopUntil([&] { return player.FramesToPlay() != 10; });
  // One turn of the event loop may already have shown the next segment's
  // first frame.
  EXPECT_EQ(run.FramesShown - shown, 10 + player.FramesPlayed());
  EXPECT_EQ(run.Graph().Variables[0], "中"_gbk) << "the program went on to the next timed statement";
  EXPECT_EQ(player.FramesToPlay(), 20);
  eventLoopUntil([&] { return !run.Running(); });
  // Ten frames of the first segment and twenty of the second, with nothing shown twice and no
  // closing frame added.
  EXPECT_EQ(run.FramesShown - shown, 30);
  EXPECT_EQ(run.Graph().Variables[0], "后"_gbk);
  EXPECT_FALSE(player.Playing());
  EXPECT_EQ(form.CurrentPage()->GetTextWithVoice(), before);
  EXPECT_FALSE(form.Doc.DocModified);

  // Stop during a segment: the player stops at once, nothing goes on.
  ASSERT_TRUE(run.StartBackgroundAnimation(Lines({"运动秒数=秒数:1"_gbk, "变量初值=变量:变量1,值:后"_gbk})));
  RunToEnd(run);
  QCoreApplication::processEvents();
  run.Stop();
  EXPECT_FALSE(run.Running());
  EXPECT_FALSE(player.Playing());
  // The extra turns give a timer that is still pending the chance to fire. 变量1 must stay empty,
  // which also shows that the new start cleared the 后 left by the run before.
  for (int turn = 0; turn < 50; ++turn) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  EXPECT_EQ(run.Graph().Variables[0], ""_gbk);

  // An ordinary run plays its timed statements itself.
  ASSERT_TRUE(run.Start(Lines({"运动秒数=秒数:1"_gbk})));
  RunToEnd(run);
  EXPECT_FALSE(run.Running());
  EXPECT_FALSE(player.Playing());
}

// The play button's runs keep their frames in the program's frame cache:
// the same program plays them from the cache, an edited one renders again
// from its first changed statement on (never a frame the old program
// made), and a run that does not cache reuses nothing.
TEST_F(ProgramRunTest, PlayedRunsReuseCachedFramesOnlyUpToTheFirstEditedStatement) {
  TBlockProgramRun run(&form);
  run.ProgramFileName = form.ExeDir + "\\cached.g";
  TStringList p = Lines({"延时=秒:0.5"_gbk, "延时=秒:0.3"_gbk});
  // The lambda refers to p, so each play sees the statements as last edited. FramesDrawn counts
  // the frames rendered in this run, in contrast to FramesShown, which also rises for frames from
  // the cache.
  const auto play = [&](bool cache) {
    EXPECT_TRUE(run.Start(p, false, cache));
    RunToEnd(run);
    EXPECT_FALSE(run.Runtime().FrameCacheMode) << "caching is switched off after the run";
    return form.RunContext().FramesDrawn;
  };
  // The rows build on one another, as each finds the cache the earlier ones left, so their order
  // matters. At ten frames a second, 0.5 and 0.3 seconds give 5 + 3 = 8 frames. After the edit to
  // 0.4 just the second statement's 4 are rendered, with room for one more, and without the cache
  // it is 5 + 4 = 9. The limit of 100 is merely a loose ceiling.
  const struct {
    const char* name;
    const char* second;  // the second statement, UTF-8
    bool cache;
    int drawnAtMost;
    int drawnAtLeast;
  } cases[] = {
      {"the first run renders every frame", "延时=秒:0.3", true, 100, 8},
      {"the same program comes from the cache", "延时=秒:0.3", true, 1, 0},
      {"an edited second statement renders its frames again", "延时=秒:0.4", true, 5, 4},
      {"the same again", "延时=秒:0.4", true, 1, 0},
      {"a run that does not cache renders every frame", "延时=秒:0.4", false, 100, 9},
  };
  for (const auto& c : cases) {
    p[1] = platform::Utf8ToGbk(c.second);
    const int drawn = play(c.cache);
    EXPECT_LE(drawn, c.drawnAtMost) << c.name;
    EXPECT_GE(drawn, c.drawnAtLeast) << c.name;
  }
  // Editing the first statement leaves nothing to reuse.
  p[0] = "延时=秒:0.2"_gbk;
  // 0.2 and 0.4 seconds give 2 + 4 = 6 frames. The second statement is unchanged but is rendered
  // again too, because its frames build on what the first one leaves.
  EXPECT_GE(play(true), 6);
}

TEST_F(ProgramRunTest, PartialRunsStartWhereTheSelectionSays) {
  TBlockProgramRun run(&form);
  const TStringList p = Lines({"背景=图片:a.jpg"_gbk, "分段=名称:一,开始:0"_gbk, "变量初值=变量:变量1,值:1"_gbk,
                               "分段=名称:二,开始:0"_gbk, "变量初值=变量:变量2,值:2"_gbk});
  // Index 4 is the last line, so the list holds that line alone, without the 背景 that a segment or
  // a selection takes along.
  ASSERT_TRUE(run.RunFromHere(p, 4));
  EXPECT_EQ(run.RunList.Text(), Lines({"变量初值=变量:变量2,值:2"_gbk}).Text())
      << "no backgrounds above the start";
  RunToEnd(run);
  ASSERT_TRUE(run.RunSegment(p, 2));
  // The four lines are 背景, 分段 一, the statement setting 变量1 and 分段 二: the next segment's heading
  // still belongs to the list, its statements do not.
  EXPECT_EQ(run.RunList.Count(), 4) << "the background, then the segment from its 分段 to the next";
  EXPECT_EQ(run.RunList[0], "背景=图片:a.jpg"_gbk);
  RunToEnd(run);
  EXPECT_FALSE(run.RunSegment(p, -1)) << "nothing without a selection";
  ASSERT_TRUE(run.RunSelected(p, 2, 2));
  // The selection is one line; the background in force above it is the second entry.
  EXPECT_EQ(run.RunList.Count(), 2);
  RunToEnd(run);
  EXPECT_EQ(run.Graph().Variables[0], "1");
}

// A single statement cannot play alone when it needs a figure on the canvas, so the load of the
// person it names is put in front. An action also takes the speech that follows it. Statement ids
// are cut from this list, whereas BuildRunList keeps them.
TEST_F(ProgramRunTest, TheSpeechPanelPlaysOnlySubtitlesAndActionsWithWhatTheyNeed) {
  TBlockProgramRun run(&form);
  const TStringList p = Lines({"调出素材=名称:小明\x03" "1"_gbk, "字幕=秒数:0,文字:好,位置:,说话人:小明\x03" "2"_gbk,
                               "动作表情=人物:小明,动作:挥手\x03" "3"_gbk, "说话=说话:好\x03" "4"_gbk});
  EXPECT_FALSE(run.PlayOneStatement(p, 3)) << "a 说话 has no panel button";
  EXPECT_FALSE(run.PlayOneStatement(p, -1));
  ASSERT_TRUE(run.PlayOneStatement(p, 1));
  EXPECT_EQ(run.RunList.Text(), Lines({"调出素材=名称:小明"_gbk, "字幕=秒数:0,文字:好,位置:,说话人:小明"_gbk}).Text());
  RunToEnd(run);
  ASSERT_TRUE(run.PlayOneStatement(p, 2));
  EXPECT_EQ(run.RunList.Count(), 3) << "the figure, the action and the speech after it";
  RunToEnd(run);
}

TEST_F(ProgramRunTest, ARunFromTheStartEndsTheDesignPictureAndAnyPointTaking) {
  TBlockProgramRun run(&form);
  // Both are switches shared by the whole program. Each start ends the taking of points, but only
  // a run from the top switches the design picture off.
  CanvasMode = 100;
  PointTaking = 100;
  ASSERT_TRUE(run.RunSelected(Lines({"变量初值=变量:变量1,值:1"_gbk}), 0, 0));
  EXPECT_EQ(PointTaking, 0);
  EXPECT_EQ(CanvasMode, 100) << "a part of the program leaves the design picture";
  RunToEnd(run);
  ASSERT_TRUE(run.Start(Lines({"变量初值=变量:变量1,值:1"_gbk})));
  EXPECT_EQ(CanvasMode, 0);
  RunToEnd(run);
}

TEST_F(ProgramRunTest, TheDesignPreviewPutsItsPageIntoTheDocumentOnlyWhenItsListChanged) {
  TBlockProgramRun run(&form);
  TStringList p = Lines({"画长方形=x:100,y:100,宽:80,高:60,颜色:红"_gbk, "运动秒数=秒:5"_gbk});
  const int framesBefore = run.FramesShown;
  // The preview runs through within this call, so no ticking follows. The five seconds of 运动秒数
  // would be 50 frames in a normal run; here none is shown and the shape is simply on the page.
  EXPECT_TRUE(run.DesignPreview(p, 1));
  EXPECT_FALSE(run.Running());
  EXPECT_EQ(run.FramesShown, framesBefore) << "no frames are shown";
  EXPECT_GT(form.CurrentPage()->Layer(0)->GroupCount, 0) << "the drawn shape is on the page";
  EXPECT_FALSE(run.DesignPreview(p, 1)) << "the same list runs nothing";
  p.Add("画圆=x:10,y:10,r:5"_gbk);
  EXPECT_TRUE(run.DesignPreview(p, 2));
  // An empty list with no selection runs nothing and also forgets the text of the last preview,
  // against which the next list is compared.
  EXPECT_FALSE(run.DesignPreview(TStringList{}, -1));
  EXPECT_EQ(run.LastPreviewText, "");
}

TEST_F(ProgramRunTest, TheRunResultMarkerIsSetWhenARunsPageGoesIntoTheDocumentAndClearedAtPlay) {
  TBlockProgramRun run(&form);
  EXPECT_EQ(run.RunResult(), 0);
  ASSERT_TRUE(run.Start(Lines({"画布显示="_gbk})));
  RunToEnd(run);
  EXPECT_EQ(run.RunResult(), 100) << "the ended run's page went into the document";
  ASSERT_TRUE(run.Start(Lines({"鼠标单击="_gbk, "endblock"})));
  EXPECT_EQ(run.RunResult(), 0) << "play clears it";
  RunToEnd(run);
  run.Stop();
  EXPECT_EQ(run.RunResult(), 0) << "an alive run that was stopped put nothing into the document";

  const TStringList p = Lines({"画长方形=x:100,y:100,宽:80,高:60,颜色:红"_gbk, "变量初值=变量:变量1,值:1"_gbk});
  // The marker is checked before any tick, as a run of a selection sets it at the start and not,
  // like a full run, when its page goes into the document.
  ASSERT_TRUE(run.RunSelected(p, 1, 1));
  EXPECT_EQ(run.RunResult(), 100) << "a run of the selected statements sets it as it starts";
  run.Stop();
  // A full run that is started and stopped at once brings the marker back to 0, so the 100 after
  // the preview can only come from the preview.
  ASSERT_TRUE(run.Start(Lines({"鼠标单击="_gbk, "endblock"})));
  run.Stop();
  ASSERT_EQ(run.RunResult(), 0);
  EXPECT_TRUE(run.DesignPreview(p, 0));
  EXPECT_EQ(run.RunResult(), 100) << "so does the design preview";
}

TEST_F(ProgramRunTest, PackModulesPlayMorePassesAndSegmentTimesComeBack) {
  TBlockProgramRun run(&form);
  run.PackLoopCount = 2;
  TNotedSegmentTimes noted;
  run.SetSegmentTimesObserver(&noted);
  const TStringList& seen = noted.seen;
  ASSERT_TRUE(run.Start(Lines({"分段=名称:一,开始:0\x03seg1"_gbk,
                               "打包模块=运算-数字=变量:变量1,运算:加,数字:1"_gbk,
                               "打包模块=运算-数字=变量:变量1,运算:加,数字:10"_gbk})));
  RunToEnd(run);
  EXPECT_FALSE(run.Running());
  // The two modules add 1 and 10, which is 11 a pass; the main pass and PackLoopCount = 2 further
  // ones give 3 * 11 = 33.
  EXPECT_EQ(run.Graph().Variables[0], "33") << "the main pass and two more passes of both modules";
  ASSERT_EQ(seen.Count(), 1);
  // The entry is keyed by the statement's id. The time behind the equals sign depends on how often
  // the clock was read, so it is not compared.
  EXPECT_EQ(seen[0].substr(0, 5), "seg1=");
  EXPECT_TRUE(run.Runtime().SegmentTimes.Empty());
}

TEST_F(ProgramRunTest, AStatementsElementsAreMarkedOnTheMainPage) {
  TG& mine = AddRect(100, 100, 200, 200, platform::RGB(255, 0, 0));
  TG& other = AddRect(300, 300, 350, 350, platform::RGB(0, 255, 0), true);
  mine.id = "s1";
  TBlockProgramRun run(&form);
  // The id after \x03 links the statement to the elements on the page. The return value tells
  // whether a selection changed, so the same call a second time gives false. A run without a
  // window has no page to mark and gives false as well.
  EXPECT_TRUE(run.MarkStatementElements("位置=x:1,y:1\x03s1"_gbk));
  EXPECT_EQ(mine.G_select, 1);
  EXPECT_EQ(other.G_select, 0);
  EXPECT_FALSE(run.MarkStatementElements("位置=x:1,y:1\x03s1"_gbk)) << "nothing to change";
  TBlockProgramRun headless(nullptr);
  EXPECT_FALSE(headless.MarkStatementElements("位置=x:1,y:1\x03s1"_gbk));
}

TEST_F(ProgramRunTest, AKeyPressedOnTheWindowReachesTheRunUnderWay) {
  TBlockProgramRun run(&form);
  // A run built without a form has its own context and serves as the counterpart: whatever the
  // window does must not show up there.
  TBlockProgramRun alone(nullptr);
  EXPECT_EQ(&run.RunContext(), &form.RunContext()) << "the window's runs share its context";
  EXPECT_NE(&alone.RunContext(), &form.RunContext());
  // The run waits for a key (its key-wait statement); the window's key
  // handler records the press in the run's context.
  run.RunContext().WaitingForInput = true;
  int key = 65;
  TShiftState shift;
  shift.ctrl = true;
  form.Edit1KeyDown(key, shift);
  EXPECT_EQ(run.RunContext().InputEvent, kInputKey);
  EXPECT_EQ(run.RunContext().InputKey, 65);
  EXPECT_TRUE(run.RunContext().InputCtrl);
  EXPECT_EQ(alone.RunContext().InputEvent, kInputNone) << "a run without the window hears nothing";
  // Esc on the window stops the run under way, and only it.
  run.RunContext().WaitingForInput = false;
  key = 27;
  form.Edit1KeyDown(key, {});
  EXPECT_TRUE(run.RunContext().StopRequested);
  EXPECT_FALSE(alone.RunContext().StopRequested);
}

}  // namespace
}  // namespace hlxk
