// Events, input waits, the timer, buttons, message lines and the debugger
// steps of the C-like language, and its runs on the runtime object.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/program_switches.h"
#include "support/fake_clock.h"
#include "textlang/c_run_fixture.h"
#include "textlang/debug_stepper_fixture.h"
#include "textlang/text_program_events.h"

#include "document/page.h"
#include "runtime/runtime_object.h"
#include "runtime/runtime_fixture.h"

namespace hlxk {
namespace {

using testing_support::CRun;
using testing_support::RecordingStepper;

// Drives the C-like interpreter from outside the program: main registers functions by name, and
// the tests then fire mouse, key, timer and button events and read the effect from the globals.
// Input waits are fed by a callback on the UI pump, which changes the run context while the
// program is waiting. Debugger steps go to a recording stepper that a test installs and has to
// take out again. The last group runs programs on a TXK object over a private page and checks the
// globals, the page and the reported lines.
constexpr const char* kHandlers =
    "char log;\n"
    "void down(int button, int shift, int ctrl, int x, int y) { log = log + \"d\" + button + shift + ctrl + x + y; }\n"
    "void up(int b, int s) { log = log + \"u\" + button + x; }\n"
    "void move(int a) { log = log + \"m\" + shift + ctrl + x + y; }\n"
    "void k(int z) { log = log + \"k\" + key; }\n"
    "void k_32() { log = log + \"space\"; }\n"
    "void click() { log = log + \"c\" + x + y; }\n"
    "int main() {\nonmousedown(\"down\");\nonmouseup(\"up\");\nonmousemove(\"move\");\n"
    "onkey(\"k\");\nonclick(\"click\");\nondblclick(\"nothing\");\n}\n";

// The names button, shift, ctrl, x, y and key are set for a handler whatever its own parameters
// are called: up declares b and s but reads button and x. A function named after the key code,
// here k_32, runs in place of k for that key.
TEST(CEvents, HandlersSeeTheFixedParameterNames) {
  CRun run;
  ASSERT_TRUE(run.Run(kHandlers));
  EXPECT_TRUE(run.c.KeepRunning());
  EXPECT_TRUE(run.runtime.RunContext().CLikeEventsActive);
  TShiftState shift;
  shift.shift = true;
  run.c.FireMouseDown(TMouseButton::kRight, shift, 10, 20);
  EXPECT_TRUE(run.c.MouseButtonDown);
  EXPECT_EQ(run.runtime.MouseX, 10);
  run.c.FireMouseMove({}, 3, 4);
  run.c.FireMouseUp(TMouseButton::kLeft, {}, 7, 8);
  EXPECT_FALSE(run.c.MouseButtonDown);
  run.c.FireKey({}, 32);
  run.c.FireKey({}, 65);
  run.c.FireClick(5, 6);
  run.c.FireDblClick(1, 1);  // a missing handler does nothing
  // Right button 2, shift 1, ctrl 0 and the point 10, 20 give d2101020; the move gives m0034, and
  // the left release at x = 7 gives u07. Key 32 adds only "space", key 65 adds k65 and the click
  // c56. The outer quotes belong to the stored value of a char variable.
  EXPECT_EQ(platform::GbkToUtf8(run.Global("log")), "\"d2101020m0034u07spacek65c56\"");
  EXPECT_EQ(run.Messages(), "");
}

TEST(CEvents, EventsPassThroughTheInstalledProgramOneAtATime) {
  CRun run;
  ASSERT_TRUE(run.Run("int n = 0;\nvoid k() { n++; }\nint main() { onkey(\"k\"); }\n"));
  // SetCLikeProgram takes ownership, but the interpreter is a member of a local object, so a small
  // forwarder that merely points to it is handed over.
  struct Borrowed : TextProgramEvents {
    TPro_c* c;
    explicit Borrowed(TPro_c* p) : c(p) {}
    void FireKey(TShiftState s, int key) override { c->FireKey(s, key); }
  };
  SetCLikeProgram(std::make_unique<Borrowed>(&run.c));
  EXPECT_TRUE(RunProgramHandler(run.runtime.RunContext(), [&] { CLikeProgram().FireKey({}, 1); }));
  // Set by hand to stand for a handler still at work: the next event is refused with false and not
  // run, so n stays at 1.
  run.runtime.RunContext().EventHandlerBusy = true;
  EXPECT_FALSE(RunProgramHandler(run.runtime.RunContext(), [&] { CLikeProgram().FireKey({}, 1); }));
  run.runtime.RunContext().EventHandlerBusy = false;
  // Has to happen before run goes out of scope, as the forwarder keeps a plain pointer into it.
  SetCLikeProgram(nullptr);
  EXPECT_EQ(run.Global("n"), "1");
}

TEST(CEvents, TheTimerRunsItsFunctionUntilStopped) {
  CRun run;
  ASSERT_TRUE(run.Run("int n = 0;\nvoid tick() { n++; if (n == 2) timer(0, \"\"); }\n"
                      "int main() { timer(50, \"tick\"); }\n"));
  EXPECT_EQ(run.c.TimerInterval, 50);
  EXPECT_TRUE(run.c.TimerEnabled);
  EXPECT_TRUE(run.c.KeepRunning());
  // TimerTick runs the function and tells whether the timer is still on. The first tick makes n 1;
  // the second makes it 2 and calls timer(0, ""), so the answer turns false.
  EXPECT_TRUE(run.c.TimerTick());
  EXPECT_FALSE(run.c.TimerTick());  // the function stopped it
  EXPECT_EQ(run.Global("n"), "2");
  run.c.FinishRun();
  EXPECT_FALSE(run.c.KeepRunning());
  EXPECT_FALSE(run.runtime.RunContext().CLikeEventsActive);
}

TEST(CEvents, ButtonsRunTheirFunctionOnRelease) {
  CRun run;
  ASSERT_TRUE(run.Run("int n = 0;\nvoid press(int x, int y) { n = x + y; }\n"
                      "int main() {\nxk_button(\"go\", 80, 30, 12);\n}\n"));
  ASSERT_FALSE(run.runtime.calls.empty());
  EXPECT_EQ(run.runtime.calls.back().args, "\"go\",80,30,12,,,,7");  // with the statement index
  EXPECT_TRUE(run.runtime.RunContext().ButtonsActive);
  // Tells the fake runtime which function the release shall name. That function gets the release
  // point, 3 + 4 = 7, not the 1 + 2 of the press.
  run.runtime.releasedFunction = "press";
  run.c.ElementMouseDown(1, 2);
  run.c.ElementMouseUp(3, 4);
  EXPECT_EQ(run.Global("n"), "7");
}

TEST(CEvents, WaitingInputReadsTheCapturedEvents) {
  CRun run;
  fakes::FakeClock clock;
  clock.autoAdvanceMs = 50;
  fakes::ScopedClock useClock(clock);
  // Counts the turns of the wait so that keys arrive in a fixed order: 16 on the second turn must
  // leave waitkey waiting, 65 on the fourth ends it. No later turn brings input, so the three
  // calls after it give empty values.
  int pumps = 0;
  run.ui.onPump = [&] {
    ++pumps;
    if (pumps == 2) run.runtime.RunContext().InputKey = 16;  // a modifier alone does not end the wait
    if (pumps == 4) run.runtime.RunContext().InputKey = 65;
  };
  ASSERT_TRUE(run.Run("int a; int b; int c; int m;\nint main() {\na = waitkey();\nb = getkey();\n"
                      "c = key_mouse();\nm = getmouse();\n}\n"));
  EXPECT_EQ(run.Global("a"), "65");
  EXPECT_EQ(run.Global("b"), "");
  EXPECT_EQ(run.Global("c"), "");
  EXPECT_EQ(run.Global("m"), "");
  EXPECT_TRUE(run.runtime.RunContext().WaitingForInput);  // getmouse leaves capture on

  CRun mouse;
  int turns = 0;
  // Here a mouse press ends the wait instead of a key, so a loses its 9 and becomes empty.
  mouse.ui.onPump = [&] {
    if (++turns == 2) mouse.runtime.RunContext().InputEvent = kInputRightPress;
  };
  ASSERT_TRUE(mouse.Run("int a = 9;\nint main() {\na = waitkey(\"含\");\n}\n"));
  EXPECT_EQ(mouse.Global("a"), "");

  // getmouse gives the state minus one: a right press is MOUSE_RIGHTDOWN.
  CRun right;
  right.ui.onPump = [&] { right.runtime.RunContext().InputEvent = kInputRightPress; };
  ASSERT_TRUE(right.Run("int m; int same;\nint main() {\nm = getmouse();\nsame = m == MOUSE_RIGHTDOWN;\n}\n"));
  EXPECT_EQ(right.Global("m"), "6");
  EXPECT_EQ(right.Global("same"), "1");
}

TEST(CEvents, AStopEndsAKeyWait) {
  CRun run;
  // Every turn asks for a stop, so the wait ends without a key. The rest of main is dropped, yet
  // Run still returns true, and capture is switched off, unlike after getmouse.
  run.ui.onPump = [&] { run.runtime.RunContext().StopRequested = true; };
  ASSERT_TRUE(run.Run("int after = 0;\nint main() { waitkey(); after = 1; }\n"));
  EXPECT_EQ(run.Global("after"), "0");
  EXPECT_FALSE(run.runtime.RunContext().WaitingForInput);
}

TEST(CMessages, NameTheFileAndTheLine) {
  CRun run;
  run.c.Lines = &run.lines;
  run.c.IncludeMap.Add("fun.c\t20");
  run.c.CurrentLine = "25";
  run.c.AddMessage("关系错误"_gbk);
  run.c.CurrentLine = "5";
  run.c.AddMessage("x"_gbk);
  EXPECT_EQ(run.Messages(), "[fun.c行:5]关系错误\n[行:5]x\n");
}

TEST(CDebug, StepsShowTheVariablesAndTheLoopLevels) {
  RecordingStepper stepper;
  SetDebugStepper(&stepper);
  CRun run;
  run.c.Debugging = true;
  ASSERT_TRUE(run.Run("int main() { int a=1; a++; }\n"));
  EXPECT_EQ(stepper.loaded, run.lines.Count());
  // One memo for each statement of main, taken after it has run: a is 1 after the declaration and
  // 2 after a++.
  ASSERT_EQ(stepper.memos.size(), 2u);
  EXPECT_EQ(stepper.memos[0],
            "局部变量******\r\na=int=1\r\n其他内容******\r\n层次=0\r\nlv=[0:0,0][1:0,0][2:0,0][3:0,0]\r\n");
  EXPECT_NE(stepper.memos[1].find("a=int=2"), std::string::npos);
  EXPECT_EQ(stepper.indexes[0], 3);

  RecordingStepper loop;
  SetDebugStepper(&loop);
  CRun looped;
  looped.c.Debugging = true;
  ASSERT_TRUE(looped.Run("int g = 1;\nint main() { for(int i=0;i<1;i++){ g = 2; } }\n"));
  // The step inside the loop is searched for among all memos, not expected at a fixed place. There
  // slot 0 of lv is filled and the other three stay at 0,0.
  bool sawLoop = false;
  for (const AnsiString& m : loop.memos)
    if (m.find("lv=[0:1,6][1:0,0][2:0,0][3:0,0]") != std::string::npos) sawLoop = true;
  EXPECT_TRUE(sawLoop) << loop.memos[0];
  EXPECT_NE(loop.memos[0].find("全局变量******\r\ng=int=1\r\n"), std::string::npos);

  // "取消调试" runs on without the window, "打断" ends the function.
  RecordingStepper stop;
  stop.answers = {3};
  SetDebugStepper(&stop);
  CRun broken;
  broken.c.Debugging = true;
  ASSERT_TRUE(broken.Run("int a = 0;\nint main() { a = 1; a = 2; }\n"));
  EXPECT_EQ(broken.Global("a"), "1");
  RecordingStepper off;
  off.answers = {1};
  SetDebugStepper(&off);
  CRun free;
  free.c.Debugging = true;
  ASSERT_TRUE(free.Run("int a = 0;\nint main() { a = 1; a = 2; }\n"));
  EXPECT_EQ(free.Global("a"), "2");
  EXPECT_EQ(off.memos.size(), 1u);
  // The steppers are locals, so the installed pointer must be cleared before they go.
  SetDebugStepper(nullptr);
}

// The lists read as entries with the array text while a run is shown
// and after a handler that wrote elements.
TEST(CDebug, ArraysReadAsTheirTextInTheMemoAndAfterAHandler) {
  RecordingStepper stepper;
  SetDebugStepper(&stepper);
  CRun run;
  run.c.Debugging = true;
  ASSERT_TRUE(run.Run("int g[2];\nvoid k() { g[1] = g[0] + 1; }\n"
                      "int main() { int t[2]; t[1] = 4; g[0] = t[1]; onkey(\"k\"); }\n"));
  ASSERT_GE(stepper.memos.size(), 3u);
  const AnsiString& memo = stepper.memos.back();
  // Behind name and type, an entry is index=value and a tab. Only written elements appear: g[0] =
  // 4 gives 0=4, and the untouched g[1] is missing.
  EXPECT_NE(memo.find("全局变量******\r\ng=int=0=4\t\r\n"), std::string::npos) << memo;
  EXPECT_NE(memo.find("t=int=1=4\t\r\n"), std::string::npos) << memo;
  SetDebugStepper(nullptr);
  run.c.Debugging = false;
  EXPECT_EQ(run.Global("g"), "0=4\t");
  run.c.FireKey({}, 65);
  // The second press stores g[0] + 1 = 5 again; the entry 1=5 is replaced, not added a second
  // time.
  run.c.FireKey({}, 65);
  EXPECT_EQ(run.Global("g"), "0=4\t1=5\t");
  EXPECT_EQ(run.Messages(), "");
}

TEST(CDebug, TheMemoLeavesOutEmptySections) {
  // The lists are passed as includes, globals and locals, in that order. The closing section with
  // the level is printed even when all of them are empty.
  TStringList none, globals, includes;
  globals.Add("g=int=1");
  includes.Add("fun.c\t9");
  EXPECT_EQ(platform::GbkToUtf8(DebugMemoText(none, none, none, 2, "[x]")),
            "其他内容******\r\n层次=2\r\nlv=[x]\r\n");
  EXPECT_EQ(platform::GbkToUtf8(DebugMemoText(includes, globals, none, 0, "")),
            "包含文件******\r\nfun.c\t9\r\n全局变量******\r\ng=int=1\r\n其他内容******\r\n层次=0\r\nlv=\r\n");
}

// A C-like program on the runtime object of a private page of 320 x 240.
class COnRuntime : public ::testing::Test {
 protected:
  COnRuntime() { clock.autoAdvanceMs = 10; }

  // Runs the program on the page as it stands now.
  bool Run(const char* source) {
    // Each run gets a new TXK and runtime, but the page stays, so a second run in one test finds
    // it as the first one left it.
    txk = std::make_unique<TXK>(run, &page, 320, 240, &clock);
    runtime = std::make_unique<TxkScriptRuntime>(*txk);
    c.Lines = &lines;
    c.Messages = &messages;
    c.Runtime = runtime.get();
    return c.RunMain(source);
  }

  fakes::ScopedSwitchesReset switches;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  fakes::FakeClock clock;
  TP page{true};
  TRunContext run;
  std::unique_ptr<TXK> txk;
  std::unique_ptr<TxkScriptRuntime> runtime;
  TPro_c c;
  TStringList lines, messages;
};

// The runtime names reach TXK's operations of the same names.
TEST_F(COnRuntime, RuntimeNamesReachTheRuntimeObject) {
  ASSERT_TRUE(Run("int w; int e; int s;\nint main() {\nw = xk_w() + xk_h();\n"
                  "e = xk_exists(\"nobody\");\ns = xk_select(\"nobody\");\nprintf(\"hi\");\n"
                  "xk_move_arc(1);\n}\n"));
  EXPECT_EQ(c.Globals.Text(), "w=int=560\r\ne=int=\r\ns=int=\r\n");
  ASSERT_NE(txk->PrintLines, nullptr);
  EXPECT_EQ(txk->PrintLines->Text(), "hi\r\n");
  EXPECT_EQ(platform::GbkToUtf8(messages.Text()), "[行:7]函数xk_move_arc不存在\r\n");
}

// The drawing and layer names reach the runtime's operations of the same
// names and their error texts.
TEST_F(COnRuntime, DrawingAndLayerNamesReachTheRuntimeObject) {
  ASSERT_TRUE(Run("int n;\nint main() {\nxk_color(255, 0, 0);\n"
                  "xk_draw_rect(0, 0, 10, 10);\nn = xk_layer_insert();\n"
                  "xk_draw_line(0, 0, 5);\n}\n"));
  EXPECT_EQ(txk->FillColor, 0x0000FF);
  // The rectangle was drawn before the insertion. The new layer takes index 0, the value n
  // receives, and moves the rectangle's layer up to 1.
  EXPECT_EQ(platform::GbkToUtf8(page.Layer(1)->Group(0)->GName), "画长方形");
  EXPECT_EQ(c.Globals.Text(), "n=int=0\r\n");
  EXPECT_EQ(platform::GbkToUtf8(messages.Text()),
            "[行:6]函数xk_draw_line参数不对,要求大于3且数量为偶数\r\n");
}

// The selection's sizes, moves and bounds answer by their names, their
// error texts reported with the line.
TEST_F(COnRuntime, SelectionOperationsAnswerByTheirNames) {
  page.Current()->AddMaterial({}, {}, fakes::SquareGroupText("ball", 10, 10, 10), 0, 0, false,
                              false);
  ASSERT_TRUE(Run("int x; int w;\nint main() {\nxk_select(\"ball\");\nxk_move_x(30);\n"
                  "x = xk_select_x();\nxk_zoom(2);\nw = xk_select_w(\"ball\");\n"
                  "xk_move_x(1, 2);\nxk_zoom_def_w(1, 2);\n}\n"));
  EXPECT_EQ(c.Globals.Text(), "x=int=30\r\nw=int=20\r\n");
  EXPECT_EQ(platform::GbkToUtf8(messages.Text()),
            "[行:8]函数xk_move_xy参数不对\r\n[行:9]函数xk_zoom_def_w参数不对\r\n");
}

// The touch tests and decorations answer through the C-like names; too few
// arguments and unknown decorations are reported with the line.
TEST_F(COnRuntime, TouchTestsAnswerByTheirNames) {
  page.Current()->AddMaterial({}, {}, fakes::SquareGroupText("ball", 10, 10, 20), 0, 0, false,
                              false);
  page.Current()->AddMaterial({}, {}, fakes::SquareGroupText("cat", 22, 10, 20), 0, 0, false,
                              false);
  ASSERT_TRUE(Run("int t; char n;\nint main() {\nxk_select(\"ball\");\nt = xk_touch(\"cat\", 0.7);\n"
                  "n = xk_touch_if(1);\nxk_touch(\"cat\");\nxk_d(\"nothing\");\n}\n"));
  EXPECT_EQ(c.Globals.Text(), "t=int=1\r\nn=char=\"ball\"\r\n");
  EXPECT_EQ(platform::GbkToUtf8(messages.Text()),
            "[行:6]函数xk_touch参数不对\r\n[行:7]没有这样的点缀 nothing\r\n");
}

// Copies, shadows, boxed placement and the element queries answer by their
// names; the shadow's name comes back as a text.
TEST_F(COnRuntime, CopiesAndElementQueriesAnswerByTheirNames) {
  page.Current()->AddMaterial({}, {}, fakes::SquareGroupText("ball", 10, 10, 10), 0, 0, false,
                              false);
  ASSERT_TRUE(Run("char s; int d; int e;\nint main() {\nxk_select(\"ball\");\n"
                  "xk_copy(100, 100);\ns = xk_shadow(30);\nd = xk_dis(\"ball\", \"ball_1\");\n"
                  "e = xk_exists(\"ball_1_s\");\nxk_select_move(\"nobody\", 1, 1);\n"
                  "xk_copys(1);\nxk_put();\n}\n"));
  // The copy is named ball_1 and becomes the selection, as the shadow's name ball_1_s is built
  // from it.
  EXPECT_EQ(c.Globals.Text(), "s=char=\"ball_1_s\"\r\nd=int=120\r\ne=int=1\r\n");
  EXPECT_EQ(platform::GbkToUtf8(messages.Text()),
            "[行:8]函数xk_select_move参数nobody不存在\r\n[行:9]函数xk_copys参数不对\r\n"
            "[行:10]没有用函数xk_load或xk_load_sys载入素材\r\n");
}

// xk_layer_merge makes one element of every element of the current layer
// and answers its name: the one given, or sc_<layer index> without one.
TEST_F(COnRuntime, LayerMergeMakesOneNamedElement) {
  for (const char* name : {"ball", "cat"})
    page.Current()->AddMaterial({}, {}, fakes::SquareGroupText(name, 10, 10, 10), 0, 0, false,
                                false);
  ASSERT_TRUE(Run("char a;\nint main() {\na = xk_layer_merge(\"pair\");\n}\n"));
  EXPECT_EQ(c.Globals.Text(), "a=char=\"pair\"\r\n");
  EXPECT_EQ(messages.Text(), "");
  TL& merged = *page.Layer(0);
  ASSERT_EQ(merged.GroupCount, 1);
  EXPECT_EQ(merged.Group(0)->GName, "pair");
  EXPECT_EQ(merged.Group(0)->UnitCount, 2);

  page.AddLayer();
  page.CurrentLayer = 1;
  page.Current()->AddMaterial({}, {}, fakes::SquareGroupText("dog", 0, 0, 10), 0, 0, false, false);
  // Globals start anew with this run, so a is gone and b stands alone, while layer 0 of the page
  // still holds the merged pair.
  ASSERT_TRUE(Run("char b;\nint main() {\nb = xk_layer_merge(\"\");\n}\n"));
  EXPECT_EQ(c.Globals.Text(), "b=char=\"sc_1\"\r\n");
  EXPECT_EQ(page.Layer(1)->Group(0)->GName, "sc_1");
}

}  // namespace
}  // namespace hlxk
