// The Python-like language's modules (time with an injected clock, random,
// turtle strokes), open() for reading, events, timers, sleep and the
// debugger's steps.
#include <climits>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "document/page.h"
#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "runtime/runtime_object.h"
#include "support/fake_clock.h"
#include "support/golden_picture.h"
#include "support/program_switches_reset.h"
#include "textlang/py_run_support.h"
#include "textlang/debug_stepper_fixture.h"
#include "textlang/c_interpreter.h"

namespace hlxk {
namespace {

using pytest::RunPy;
using testing_support::RecordingStepper;

AnsiString Utf8(const AnsiString& gbk) { return platform::GbkToUtf8(gbk); }

TEST(PyModules, TimeReadsTheInjectedClockAsPythonDoes) {
  // 2025-08-01 and a time of day, in seconds since 1970.
  const double when = 1754052345.5;
  const char* program =
      "import time\n"
      "t = time.time()\n"
      "print(t)\n"
      "lt = time.localtime(t)\n"
      "print(lt[:6], lt.tm_wday, lt.tm_yday)\n"
      "print(time.ctime(t))\n"
      "print(time.strftime('%Y-%m-%d %H:%M:%S %B %b %A %a %j', lt))\n"
      "print(time.mktime(lt) == int(t))\n";
  TPro_p p;
  p.Engine().clock = [when] { return when; };
  const pytest::Run ours = RunPy(p, program);
  EXPECT_TRUE(ours.messages.Empty()) << Utf8(ours.messages.Text());
  QString py = QString::fromUtf8(program);
  py.replace("t = time.time()", "t = 1754052345.5");
  const QStringList expected = pytest::PythonOutputs({py});
  if (expected.size() != 1) GTEST_SKIP() << "python3 did not answer";
  EXPECT_EQ(ours.printed, expected[0].toStdString());
  EXPECT_NE(ours.printed.find("August"), AnsiString::npos);
}

TEST(PyModules, RandomDrawsStayInPythonsRanges) {
  const pytest::Run r = RunPy(
      "import random\nfrom random import randint\n"
      "ok = True\n"
      "for i in range(300):\n"
      "    a = randint(1, 6)\n"
      "    b = random.randrange(0, 10, 2)\n"
      "    c = random.random()\n"
      "    d = random.choice('ab')\n"
      "    e = random.uniform(1, 5)\n"
      "    ok = ok and 1 <= a <= 6 and b in [0, 2, 4, 6, 8] and 0 <= c < 1 and d in 'ab' and 1 <= e <= 5\n"
      "s = [1, 2, 3, 4]\nrandom.shuffle(s)\n"
      "print(ok, sorted(s), len(random.sample([1, 2, 3], 2)), random.randint(5, 5))\n");
  EXPECT_EQ(r.printed, "True [1,2,3,4] 2 5\n") << Utf8(r.messages.Text());
  // Without a from-import the bare name is unknown.
  const pytest::Run bare = RunPy("import random\nx = randint(1, 6)");
  ASSERT_EQ(bare.messages.Count(), 1);
  EXPECT_EQ(Utf8(bare.messages[0]), "[行:2]函数randint不存在");
}

// strptime reads each field up to the format's next character; mktime and
// strptime refuse impossible dates and times, getrandbits sets its top bit
// and stays within 31 bits.
TEST(PyModules, TimeTextsAndRandomBitsAreChecked) {
  const pytest::Run read = RunPy(
      "import time\nfrom random import getrandbits\n"
      "print(time.strptime('2023-03-15', '%Y-%m-%d')[:7])\n"
      "t = time.strptime('2023/3/5 7:08:09', '%Y/%m/%d %H:%M:%S')\nprint(t[:6], time.mktime(t) > 0)\n"
      "ok = True\nfor i in range(50):\n    ok = ok and 4 <= getrandbits(3) <= 7\n"
      "print(getrandbits(1), ok, getrandbits(31) >= 2 ** 30)\n");
  EXPECT_TRUE(read.messages.Empty()) << Utf8(read.messages.Text());
  EXPECT_EQ(read.printed, "(2023,3,15,0,0,0,2)\n(2023,3,5,7,8,9) True\n1 True True\n");

  struct Case {
    const char* program;
    const char* message;
  };
  const Case cases[] = {
      {"import time\ntime.strptime('2023-03-15')", "[行:2]strptime参数个数不对"},
      {"import time\ntime.strptime('12:30', '%H:%M')", "[行:2]strptime日期参数错误:0,0,0"},
      {"import time\ntime.strptime('2023-02-29', '%Y-%m-%d')", "[行:2]strptime日期参数错误:2023,2,29"},
      {"import time\ntime.strptime('2024-02-29 24:00', '%Y-%m-%d %H:%M')", "[行:2]strptime时间参数错误:24,0,0"},
      {"import time\ntime.mktime((2020, 13, 1, 0, 0, 0, 0, 0, 0))", "[行:2]mktime日期参数错误:2020,13,1"},
      {"import time\ntime.mktime((2020, 1, 1, 8, 60, 0, 0, 0, 0))", "[行:2]mktime时间参数错误:8,60,0"},
      {"import random\nrandom.getrandbits(0)", "[行:2]getrandbits参数不能为0"},
      {"import random\nrandom.getrandbits(32)", "[行:2]二进制数据太大"},
  };
  for (const Case& c : cases) {
    const pytest::Run r = RunPy(c.program);
    ASSERT_FALSE(r.messages.Empty()) << c.program;
    EXPECT_EQ(Utf8(r.messages[0]), c.message) << c.program;
  }
}

// The strokes the turtle leaves on the default runtime.
std::vector<ScriptRuntime::Stroke> Strokes(const char* program, AnsiString* printed = nullptr) {
  const pytest::Run r = RunPy(program);
  EXPECT_TRUE(r.messages.Empty()) << Utf8(r.messages.Text());
  if (printed) *printed = r.printed;
  return TextRuntime().Strokes;
}

TEST(PyModules, TurtleStrokesBecomeElementsOfThePage) {
  AnsiString printed;
  // A square from the centre (400, 300 on the 800 x 600 paper), y upward.
  auto square = Strokes(
      "import turtle\nt = turtle.Turtle()\nfor i in range(4):\n    t.forward(100)\n    t.left(90)\n"
      "print(t.position(), t.heading())",
      &printed);
  ASSERT_EQ(square.size(), 4u);
  EXPECT_EQ(square[0].kind, 81);
  EXPECT_EQ(square[0].lines, "po=400,300;500,300;\r\nlinewidth=1\r\nturtle=1");
  EXPECT_EQ(square[1].lines.substr(0, 19), "po=500,300;500,200;");
  EXPECT_EQ(printed, "(0.0,0.0) 0.0\n");

  // Pen up moves draw nothing; goto with the pen down draws; colours and width.
  auto moves = Strokes(
      "from turtle import *\npenup()\ngoto(10, 20)\npendown()\npensize(3)\ncolor('red')\n"
      "goto(10, -20)\nprint(pos(), isdown())");
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].lines, "po=410,280;410,320;\r\nlinewidth=3\r\nturtle=1");
  EXPECT_EQ(moves[0].colour, 255);

  // A filled triangle adds its polygon with the fill colour after the lines.
  auto filled = Strokes(
      "import turtle as t\nt.fillcolor(0, 0, 255)\nt.begin_fill()\nfor i in range(3):\n"
      "    t.forward(50)\n    t.left(120)\nt.end_fill()");
  ASSERT_EQ(filled.size(), 4u);
  EXPECT_EQ(filled[3].kind, 0);
  EXPECT_EQ(filled[3].colour, 255 * 65536);
  EXPECT_EQ(filled[3].lines.substr(0, 3), "po=");

  // circle ends where Python's does, a dot is a disc, write a text box.
  auto round = Strokes(
      "import turtle\nturtle.circle(50)\nprint(round(turtle.xcor(), 6), round(turtle.ycor(), 6))\n"
      "turtle.dot(10)\nturtle.write('hi')",
      &printed);
  ASSERT_EQ(round.size(), 3u);
  EXPECT_EQ(printed, "0.0 0.0\n");
  EXPECT_EQ(round[1].kind, 2);
  EXPECT_EQ(round[1].width, 10);
  EXPECT_EQ(round[2].kind, 4004);
  EXPECT_NE(round[2].lines.find("Text=hi\t"), AnsiString::npos);
}

// A turtle program on the runtime object of a private page of 200 x 150.
class PyTurtleOnRuntime : public ::testing::Test {
 protected:
  PyTurtleOnRuntime() { clock.autoAdvanceMs = 10; }

  pytest::Run Run(const char* source) {
    txk = std::make_unique<TXK>(run, &page, 200, 150, &clock);
    runtime = std::make_unique<TxkScriptRuntime>(*txk);
    p.Runtime = runtime.get();
    return RunPy(p, source);
  }
  // Pure red pixels of the last frame: the marker's colour.
  int RedPixels() {
    platform::TBitmap& frame = txk->Frame();
    int n = 0;
    for (int y = 0; y < frame.Height(); ++y)
      for (int x = 0; x < frame.Width(); ++x) n += frame.Canvas->Pixels(x, y) == platform::clRed;
    return n;
  }
  bool RedAt(int x, int y) { return txk->Frame().Canvas->Pixels(x, y) == platform::clRed; }

  fakes::ScopedSwitchesReset switches;
  fakes::FakeClock clock;
  TP page{true};
  TRunContext run;
  std::unique_ptr<TXK> txk;
  std::unique_ptr<TxkScriptRuntime> runtime;
  TPro_p p;
};

// The strokes are elements of the page; the marker is painted on the frame
// only, as an arrow head at the turtle's last place pointing its heading.
TEST_F(PyTurtleOnRuntime, TheMarkerIsPaintedOnTheFrameNotIntoThePage) {
  const pytest::Run r = Run(
      "import turtle as t\nt.pensize(2)\nt.color('blue')\nfor i in range(4):\n"
      "    t.forward(40)\n    t.left(90)\nt.penup()\nt.goto(-50, -30)\nt.left(135)\n");
  ASSERT_TRUE(r.messages.Empty()) << Utf8(r.messages.Text());
  EXPECT_TRUE(testing_pictures::MatchesGoldenPicture(txk->Frame().Image(), "py_turtle_square_200x150.png"));
  int elements = 0;
  for (int li = 0; li < page.LayerCount; ++li) elements += page.Layer(li)->GroupCount;
  EXPECT_EQ(elements, 4);
  // The marker never reaches the page: painted again without it, the
  // frame has no red left.
  run.TurtleVisible = false;
  txk->RenderFrame();
  EXPECT_EQ(RedPixels(), 0);
}

// The same program measured from its own numbers, beside the golden frame:
// the square's corners are the centre (100, 75) and 40 pixels right and up,
// its pen is blue and 2 wide; the marker sits at (-50, -30) from the centre,
// its tip 15 pixels ahead along the heading of 135 degrees.
TEST_F(PyTurtleOnRuntime, TheSquareAndMarkerLieWhereTheProgramPutsThem) {
  const pytest::Run r = Run(
      "import turtle as t\nt.pensize(2)\nt.color('blue')\nfor i in range(4):\n"
      "    t.forward(40)\n    t.left(90)\nt.penup()\nt.goto(-50, -30)\nt.left(135)\n");
  ASSERT_TRUE(r.messages.Empty()) << Utf8(r.messages.Text());
  const QImage frame = txk->Frame().Image();
  auto blue = [&](int x, int y) {
    const QRgb c = frame.pixel(x, y);
    return qBlue(c) > 150 && qRed(c) < 100 && qGreen(c) < 100;
  };
  auto blue_near = [&](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (blue(x + dx, y + dy)) return true;
    return false;
  };
  // Along every side, every fourth pixel, the line is within a pixel.
  for (int k = 0; k <= 40; k += 4) {
    EXPECT_TRUE(blue_near(100 + k, 75)) << "bottom " << k;
    EXPECT_TRUE(blue_near(140, 75 - k)) << "right " << k;
    EXPECT_TRUE(blue_near(100 + k, 35)) << "top " << k;
    EXPECT_TRUE(blue_near(100, 75 - k)) << "left " << k;
  }
  // No blue beyond two pixels of the outline, inside or outside.
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      const bool near_outline = x >= 98 && x <= 142 && y >= 33 && y <= 77 &&
                                !(x > 102 && x < 138 && y > 37 && y < 73);
      if (!near_outline) { ASSERT_FALSE(blue(x, y)) << x << "," << y; }
    }
  // The marker: red at the turtle's place and towards its tip, not behind.
  EXPECT_TRUE(RedAt(50, 105));
  EXPECT_TRUE(RedAt(45, 100));
  EXPECT_FALSE(RedAt(58, 113));
  EXPECT_FALSE(RedAt(30, 85)) << "beyond the tip";
}

TEST_F(PyTurtleOnRuntime, TheMarkerFollowsHeadingPlaceAndVisibility) {
  // The paper's centre is (100, 75); the tip lies 15 pixels ahead.
  struct Case {
    const char* program;
    bool shown;
    int tipX, tipY;  // a pixel near the tip, inside the marker
    int backX, backY;  // a pixel behind the turtle, outside it
  };
  const Case cases[] = {
      {"import turtle\n", true, 110, 75, 90, 75},
      {"import turtle\nturtle.left(90)\n", true, 100, 65, 100, 85},
      {"from turtle import *\nright(180)\n", true, 90, 75, 110, 75},
      {"from turtle import *\npenup()\ngoto(-50, 20)\n", true, 60, 55, 40, 55},
      {"import turtle\nturtle.hideturtle()\n", false, 0, 0, 0, 0},
      {"import turtle\nturtle.ht()\nturtle.showturtle()\n", true, 110, 75, 90, 75},
      {"import turtle\nturtle.hideturtle()\nturtle.reset()\n", true, 110, 75, 90, 75},
      {"x = 1\n", false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const pytest::Run r = Run(c.program);
    ASSERT_TRUE(r.messages.Empty()) << c.program << Utf8(r.messages.Text());
    if (!c.shown) {
      EXPECT_EQ(RedPixels(), 0) << c.program;
      continue;
    }
    EXPECT_TRUE(RedAt(c.tipX, c.tipY)) << c.program;
    EXPECT_FALSE(RedAt(c.backX, c.backY)) << c.program;
  }
  // Another run's reset takes the marker away.
  Run("import turtle\n");
  ASSERT_GT(RedPixels(), 0);
  txk->ResetForRun({});
  txk->RenderFrame();
  EXPECT_EQ(RedPixels(), 0);
}

TEST(PyModules, OpenReadsFilesOfTheProgramFolderOnly) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile f(QDir(dir.path()).filePath("data.txt"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("a b\r\nsecond\r\n");
  f.close();
  TPro_p p;
  p.FileName = platform::QPathToModel(QDir(dir.path()).filePath("main.py"));
  const pytest::Run r = RunPy(
      p,
      "f = open('data.txt')\nprint(repr(f.read()))\nf.seek(0)\nprint(f.readline().strip())\n"
      "print(f.readlines())\nf.close()\n"
      "with open('data.txt') as g:\n    for line in g:\n        print(line.strip())\n"
      "try:\n    open('missing.txt')\nexcept FileNotFoundError:\n    print('missing')\n"
      "try:\n    open('data.txt', 'w')\nexcept PermissionError:\n    print('read only')\n"
      "try:\n    open('../data.txt')\nexcept OSError:\n    print('outside')\n");
  EXPECT_EQ(r.printed, "'a b\\nsecond\\n'\na b\n['second\\n']\na b\nsecond\nmissing\nread only\noutside\n")
      << Utf8(r.messages.Text());
  EXPECT_TRUE(r.messages.Empty());
}

TEST(PyEvents, HandlersGetTheirValuesAndTimersTick) {
  TPro_p p;
  const pytest::Run r = RunPy(
      p,
      "def down(button, shift, ctrl, x, y):\n    print('down', button, shift, ctrl, x, y)\n"
      "def moved():\n    print('move', x, y, shift)\n"
      "def key(s, c, k):\n    print('key', k, s)\n"
      "count = 0\n"
      "def tick():\n    global count\n    count += 1\n    print('tick', count)\n"
      "onmousedown(down)\nonmousemove('moved')\nonkey(key)\ntimer(100, 'tick')\n");
  EXPECT_TRUE(r.messages.Empty()) << Utf8(r.messages.Text());
  EXPECT_TRUE(p.KeepRunning());
  EXPECT_TRUE(TextRuntime().RunContext().PyLikeEventsActive);
  EXPECT_EQ(p.TimerInterval(), 100);
  TStringList messages;
  p.Messages = &messages;
  TextRuntime().PrintLines.Clear();
  p.FireMouseDown(TMouseButton::kRight, TShiftState{true, false, false}, 12, 34);
  p.FireMouseMove(TShiftState{}, 5, 6);
  p.FireKey(TShiftState{false, true, false}, 65);
  EXPECT_TRUE(p.TimerTick());
  EXPECT_TRUE(p.TimerTick());
  EXPECT_EQ(TextRuntime().PrintLines.Text(), "down 2 1 0 12 34\r\nmove 5 6 0\r\nkey 65 0\r\ntick 1\r\ntick 2\r\n");
  EXPECT_TRUE(messages.Empty()) << Utf8(messages.Text());
  p.FinishRun();
  EXPECT_FALSE(TextRuntime().RunContext().PyLikeEventsActive);
  EXPECT_FALSE(p.TimerTick());
  p.Messages = nullptr;
}

// A runtime whose wait is cut short by the Stop button.
struct StoppingRuntime : ScriptRuntime {
  std::vector<int> waits;
  void WaitMs(int ms) override {
    waits.push_back(ms);
    RunContext().StopRequested = true;
  }
};

TEST(PyEvents, SleepWaitsInTheRuntimeAndStopEndsTheRun) {
  fakes::ScopedSwitchesReset switches_reset;
  StoppingRuntime rt;
  TPro_p p;
  p.Runtime = &rt;
  const pytest::Run r = RunPy(p, "import time\nprint('a')\ntime.sleep(1.5)\nprint('b')");
  EXPECT_FALSE(r.finished);
  EXPECT_EQ(rt.waits, std::vector<int>{1500});
  EXPECT_EQ(rt.PrintLines.Text(), "a\r\n");
}

// A wait longer than an int of milliseconds holds waits as long as one can
// (Stop ends it), instead of a number out of range.
TEST(PyEvents, AHugeSleepWaitsTheLongestWaitThereIs) {
  StoppingRuntime rt;
  TPro_p p;
  p.Runtime = &rt;
  const pytest::Run r = RunPy(p, "import time\ntime.sleep(1e10)\nprint('b')");
  EXPECT_FALSE(r.finished);
  EXPECT_EQ(rt.waits, std::vector<int>{INT_MAX});
}

TEST(PyEvents, DebuggerStepsThroughThePreparedLines) {
  RecordingStepper stepper;
  SetDebugStepper(&stepper);
  TPro_p p;
  p.DebugMode = true;
  TStringList program;
  const pytest::Run r = RunPy(p, "x = 1\nif x:\n    x = 2\nprint(x)");
  EXPECT_TRUE(r.finished);
  EXPECT_EQ(stepper.loaded, 5);  // four lines and the end of the if
  EXPECT_EQ(stepper.indexes, (std::vector<int>{0, 1, 2, 4}));
  EXPECT_NE(stepper.memos[2].find("x=var=1"), std::string::npos) << stepper.memos[2];

  RecordingStepper stop;
  stop.answers = {2, 3};
  SetDebugStepper(&stop);
  TPro_p q;
  q.DebugMode = true;
  const pytest::Run broken = RunPy(q, "x = 1\nx = 2\nx = 3");
  EXPECT_FALSE(broken.finished);
  EXPECT_EQ(q.GlobalText("x"), "1");
  SetDebugStepper(nullptr);
}

}  // namespace
}  // namespace hlxk
