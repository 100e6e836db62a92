// The countdown, the score, buttons, grey boxes, element values, the script
// dialog and the restart of the runtime.
#include <gtest/gtest.h>

#include <vector>

#include "platform/canvas.h"
#include "runtime/runtime_fixture.h"
#include "runtime/script_dialog.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Counts the frames the runtime shows and the restarts it asks for.
struct CountingHost : TRuntimeHost {
  void ShowFrame(const platform::TBitmap&) override { ++frames; }
  void RestartProgram() override { ++restarts; }
  int frames = 0;
  int restarts = 0;
};

class GameWidgetsTest : public fakes::RuntimeFixture {
 protected:
  // The runtime gets a plain pointer to the counting host, so frames and restarts it asks for land
  // in the two counters the tests read.
  GameWidgetsTest() { xk_->SetHost(&host_); }
  // host_ belongs to this class and is destroyed before the base fixture that holds xk_, so the
  // pointer is taken back first; otherwise the runtime would still point at a dead host.
  ~GameWidgetsTest() override { xk_->SetHost(nullptr); }

  // The text of a named label's text shape; "-" when there is none.
  AnsiString LabelText(std::string_view name) {
    // A missing group or one without shapes gives the dash, so a failed lookup shows up as a text
    // mismatch and not as a crash.
    TG* g = Named(name);
    return g != nullptr && g->UnitCount > 0 ? g->Unit(0)->Text : AnsiString("-");
  }
  int CountNamed(std::string_view name) {
    // Deleted groups can still sit in the layer's slots, so they are skipped; a count of 1 after a
    // repeated call shows that the label was reused.
    int n = 0;
    for (int i = 0; i < Layer().GroupCount; ++i)
      if (!Layer().Group(i)->Deleted && Layer().Group(i)->GName == name) ++n;
    return n;
  }
  static TPointD Centre(const TG& g) {
    const TRectD b = g.GetBounds();
    return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
  }

  // Inked pixels of a shape drawn alone on a white bitmap.
  static int InkOf(TU& u) {
    // The shape is drawn at its own page coordinates, so what falls outside the paper is not
    // counted, and white strokes count as nothing. The caller has to give the shape a dark colour
    // first.
    platform::TBitmap bmp(kW, kH);
    bmp.Canvas->Brush->Color = platform::RGB(255, 255, 255);
    bmp.Canvas->FillRect({0, 0, kW, kH});
    u.Draw(bmp, nullptr);
    int ink = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) ink += bmp.Canvas->Pixels(x, y) != platform::RGB(255, 255, 255);
    return ink;
  }

  CountingHost host_;
};

TEST_F(GameWidgetsTest, CountdownShowsItsSecondsAndEndsAtZero) {
  // The values are the seconds, the start word and the action kept for the end of the countdown.
  xk_->xk_timer("3,启动,结束"_gbk);
  TG* label = Named("_sys_timerb");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(LabelText("_sys_timerb"), "3");
  EXPECT_EQ(Centre(*label).x, 30);
  EXPECT_EQ(Centre(*label).y, 20);
  EXPECT_EQ(xk_->LabelFontSize, 20) << "later labels keep the countdown's size";
  EXPECT_TRUE(xk_->CountdownRunning);
  EXPECT_EQ(xk_->CountdownAction, "结束"_gbk);

  // A second call only restarts the timer.
  xk_->xk_timer("3,启动"_gbk);
  EXPECT_EQ(CountNamed("_sys_timerb"), 1);

  // Creating the label may already have shown frames, so the ticks are counted as a difference.
  const int framesBefore = host_.frames;
  // From 3 the ticks give 2, 1 and 0. The return value is true just on the tick that reaches zero,
  // and that tick also stops the timer.
  EXPECT_FALSE(xk_->CountdownTick());
  EXPECT_FALSE(xk_->CountdownTick());
  EXPECT_EQ(LabelText("_sys_timerb"), "1");
  EXPECT_TRUE(xk_->CountdownTick()) << "zero is reached";
  EXPECT_EQ(LabelText("_sys_timerb"), "0");
  EXPECT_FALSE(xk_->CountdownRunning);
  EXPECT_EQ(host_.frames - framesBefore, 3) << "a frame each second";
  EXPECT_FALSE(xk_->CountdownTick()) << "a stopped timer does not tick";

  // xk_timer_run starts it again from its seconds; another word stops it.
  xk_->xk_timer_run("\"启动\""_gbk);
  // The start word is taken in quotes here, while the stop word below comes bare.
  EXPECT_TRUE(xk_->CountdownRunning);
  EXPECT_EQ(xk_->CountdownTag, 3);
  xk_->xk_timer_run("停止"_gbk);
  EXPECT_FALSE(xk_->CountdownRunning);

  // Seconds of zero or less change nothing but the action.
  xk_->xk_timer("0,启动"_gbk);
  EXPECT_FALSE(xk_->CountdownRunning);
  // The refused 0 leaves the earlier 3 in place, so a later start still has a usable number of
  // seconds.
  EXPECT_EQ(xk_->CountdownSeconds, 3);
}

TEST_F(GameWidgetsTest, ScoreLabelIsMadeOnceAndAddsUp) {
  xk_->xk_score_v("5");
  EXPECT_FALSE(xk_->HasScoreLabel()) << "adding before the score is set up does nothing";
  EXPECT_EQ(xk_->GetScore(), 0);

  xk_->xk_score("\"3\"");
  ASSERT_TRUE(xk_->HasScoreLabel());
  // The score label sits 30 in from the right edge of the paper, at 50 on a width of 80.
  EXPECT_EQ(Centre(*Named("_sys_score")).x, kW - 30);
  xk_->xk_score_v("5");
  xk_->xk_score_v("0");
  xk_->xk_score_v("-2");
  // The additions run 3 + 5 + 0 - 2 = 6; the 5 sent before the label existed is not made up for.
  EXPECT_EQ(xk_->GetScore(), 6);
  // xk_score sets the value and does not add to it: 6 becomes 1, in the same label.
  xk_->xk_score("1");
  EXPECT_EQ(LabelText("_sys_score"), "1");
  EXPECT_EQ(CountNamed("_sys_score"), 1);
}

// A score that changes grows: drawn 20 % larger, it shrinks back to its own
// size over ten frames; setting the score does not start it.
TEST_F(GameWidgetsTest, AChangedScoreGrowsAndShrinksBack) {
  // The score starts as 35 so that the plain ink count is taken from the same digits that 30 + 5
  // shows later; other digits would make the two counts incomparable.
  xk_->xk_score("35");
  TG* label = Named("_sys_score");
  ASSERT_NE(label, nullptr);
  TU& text = *label->Unit(0);
  // Black letters of a size that shows in the small paper.
  text.BrushColor = platform::RGB(0, 0, 0);
  text.FontSize = 16;
  const int plain = InkOf(text);
  // With no ink at all in the plain drawing, the comparison for the enlarged one would say little.
  ASSERT_GT(plain, 0);
  xk_->xk_score("30");
  EXPECT_EQ(text.GrowingSize(), 0);
  xk_->xk_score_v("5");
  EXPECT_EQ(text.Text, "35");
  EXPECT_EQ(text.GrowingSize(), 20.0);
  EXPECT_GT(InkOf(text), plain) << "drawn larger";
  std::vector<double> sizes;
  // Growth falls by 2 a frame, from 20 to 0 in ten frames. The eleventh frame checks that it stays
  // at 0 and does not go negative.
  for (int f = 0; f < 11; ++f) {
    xk_->StepFrame(f, false);
    sizes.push_back(text.GrowingSize());
  }
  EXPECT_EQ(sizes, (std::vector<double>{18, 16, 14, 12, 10, 8, 6, 4, 2, 0, 0}));
  EXPECT_EQ(InkOf(text), plain) << "back to its own size";
}

TEST_F(GameWidgetsTest, ButtonsArePlacedByTheirArguments) {
  struct Case {
    const char* args;
    int x, y;
    const char* function;
    int light;
  };
  // The fifth value picks the light: 边框 gives 1, 透明 gives 2, blank gives 0. The sixth is the
  // function name, and once a seventh follows, the same sixth value is also read as x: "go" is no
  // number and gives 0, while "15" serves as both name and x.
  const Case cases[] = {
      {"开,20,10,12,边框", kW / 2, kH / 2, "", 1},
      {"开,20,10,12,透明,go", kW / 2, kH / 2, "go", 2},
      {"开,20,10,12,,go,40", 0, 40, "go", 0},  // a name as the sixth is read as x too
      {"开,20,10,12,,15,25", 15, 25, "15", 0},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(xk_->xk_button(platform::Utf8ToGbk(c.args)).ErrorText, "") << c.args;
    TG* b = xk_->SelectedGroup();
    ASSERT_NE(b, nullptr) << c.args;
    EXPECT_EQ(b->GName, "按钮-开"_gbk);
    ASSERT_EQ(b->UnitCount, 1);
    EXPECT_EQ(b->Unit(0)->Shape, 4005);
    EXPECT_EQ(b->Unit(0)->light, c.light) << c.args;
    EXPECT_EQ(b->Unit(0)->PenColor, 0x00B400) << "green without a pen colour";
    EXPECT_EQ(b->button_fun, c.function) << c.args;
    EXPECT_EQ(Centre(*b).x, c.x) << c.args;
    EXPECT_EQ(Centre(*b).y, c.y) << c.args;
  }
  // The target point is used once.
  xk_->PlaceAtTarget = true;
  // The target point replaces the paper's centre for one button. The call clears PlaceAtTarget
  // itself, so the next button is placed by its arguments again.
  xk_->TargetX = 12;
  xk_->TargetY = 14;
  xk_->xk_button("t,4,4,12,,,,5");
  EXPECT_EQ(Centre(*xk_->SelectedGroup()).x, 12);
  EXPECT_EQ(xk_->SelectedGroup()->program_idx, 5) << "the interpreter's statement index";
  EXPECT_FALSE(xk_->PlaceAtTarget);
  EXPECT_EQ(xk_->Call("xk_button", "a,1,2").ErrorText, "函数xk_button参数不对"_gbk);
}

TEST_F(GameWidgetsTest, OverlappingButtonsOnTwoLayersPressTogetherAndReleaseTheLast) {
  xk_->xk_button("a,20,20,12,,,30,30");  // no sixth value: the paper's centre
  TG& first = *xk_->SelectedGroup();
  // The second button goes on a new layer, 1, at the same spot as the first, so one point hits a
  // button on both layers.
  page_->CurrentLayer = page_->AddLayer();
  xk_->xk_button("b,20,20,12,,,,");
  TG& second = *xk_->SelectedGroup();
  ASSERT_NE(&first, &second);
  // Pressing moves the buttons, so their resting centres are noted first.
  const TPointD a = Centre(first), b = Centre(second);

  const int framesBefore = host_.frames;
  // Both buttons sink, but the result names one hit as layer and group: the button on the later
  // layer, group 0 of layer 1.
  EXPECT_EQ(xk_->PressButtonAt(kW / 2, kH / 2), (std::pair<int, int>{1, 0}));
  EXPECT_TRUE(first.button_pressed);
  EXPECT_TRUE(second.button_pressed);
  EXPECT_EQ(Centre(first).x, a.x + 10);
  EXPECT_EQ(host_.frames - framesBefore, 1);
  // A second press does not sink a pressed button further.
  xk_->PressButtonAt(kW / 2 + 10, kH / 2 + 10);
  EXPECT_EQ(Centre(second).y, b.y + 10);

  EXPECT_EQ(xk_->ReleaseButtonAt(kW / 2 + 10, kH / 2 + 10), (std::pair<int, int>{1, 0}));
  EXPECT_FALSE(first.button_pressed);
  EXPECT_FALSE(second.button_pressed);
  EXPECT_EQ(Centre(first).x, a.x);
  EXPECT_EQ(Centre(second).x, b.x);
  EXPECT_EQ(xk_->PressButtonAt(1, 1), (std::pair<int, int>{-1, -1}));

  // A release elsewhere lets a pressed button go without a hit.
  xk_->PressButtonAt(kW / 2, kH / 2);
  // The point misses both buttons, hence -1, -1, yet the release still puts pressed buttons back.
  // Without that, a button would stay sunk when the pointer leaves it.
  EXPECT_EQ(xk_->ReleaseButtonAt(1, 1), (std::pair<int, int>{-1, -1}));
  EXPECT_FALSE(first.button_pressed);
  EXPECT_EQ(Centre(first).x, a.x);
}

TEST_F(GameWidgetsTest, GreyBoxAndPromptButtonAreCentred) {
  xk_->AddGreyBox("a,b,c");
  TG* box = xk_->SelectedGroup();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Unit(0)->Shape, 4006);
  const TRectD bounds = box->GetBounds();
  // The box keeps its width of 200 although the paper is just 80 wide; it is centred, not shrunk
  // to fit.
  EXPECT_EQ(bounds.right - bounds.left, 200);
  EXPECT_EQ(Centre(*box).x, kW / 2);
  // With the longer list the sixth value, 10, becomes the x of the centre in place of the middle
  // of the paper.
  xk_->AddGreyBox("a,b,c,d,60,10,12");
  EXPECT_EQ(Centre(*xk_->SelectedGroup()).x, 10);

  xk_->AddPromptButton("ok");
  TG* prompt = xk_->SelectedGroup();
  EXPECT_EQ(prompt->Unit(0)->Shape, 4005);
  EXPECT_EQ(prompt->GetBounds().right - prompt->GetBounds().left, 56);
  EXPECT_EQ(prompt->Unit(0)->Text, "ok");
}

TEST_F(GameWidgetsTest, ElementValuesAndStates) {
  EXPECT_EQ(xk_->xk_get_value("").Value, "0") << "no selection";
  AddSquare("cat", 0, 0, 10);
  AddSquare("dog$0", 20, 0, 10);
  AddSquare("dog$1", 40, 0, 10);
  xk_->xk_select("cat");
  xk_->xk_set_value("7");
  EXPECT_EQ(xk_->xk_get_value("").Value, "7");
  // With the second word the call reads and does not write: the 0 is not stored, and the element
  // still holds 7 afterwards. ErrorText carries a sign here, so a text in it does not by itself
  // mean failure.
  const TmyFun fetched = xk_->xk_set_value("0,获取"_gbk);
  EXPECT_EQ(fetched.Value, "7");
  EXPECT_EQ(fetched.ErrorText, "1") << "the sign that a value was fetched";
  EXPECT_EQ(Named("cat")->G_Value, 7);

  xk_->xk_select("dog$0");
  // The selection names one copy, but the value is spread over the family: dog$1 gets 4 as well.
  xk_->xk_set_value("4");
  EXPECT_EQ(Named("dog$1")->G_Value, 4) << "a family name gives every copy the value";

  struct Case { const char* word; bool hidden; const char* value; };
  // The word asks whether the element is in that state: "1" for yes, an empty text, not "0", for
  // no. A word that is no state, such as "sideways", also gives the empty text.
  const Case cases[] = {{"show", false, "1"}, {"SHOW", true, ""}, {"hide", true, "1"},
                        {"hide", false, ""},  {"显示", false, "1"}, {"sideways", false, ""}};
  xk_->xk_select("cat");
  for (const Case& c : cases) {
    Named("cat")->G_Hide = c.hidden;
    EXPECT_EQ(xk_->xk_state(platform::Utf8ToGbk(c.word)).Value, c.value) << c.word << c.hidden;
  }
  EXPECT_EQ(xk_->xk_state("show,hide").ErrorText, "函数xk_state参数不对"_gbk);
  EXPECT_EQ(xk_->xk_hide_act("").ErrorText, "");
  EXPECT_EQ(xk_->Call("xk_hide_act", "a,b").ErrorText, "函数xk_hide_act参数不对"_gbk);

  xk_->xk_restart("");
  EXPECT_EQ(host_.restarts, 1);
}

// Answers every dialog with what it was told and remembers the set-up.
struct ScriptedDialogs : TScriptDialogService {
  TScriptDialogResult Show(const TScriptDialogSetup& setup) override {
    shown = setup;
    return answer;
  }
  // Holds the latest set-up, so a test can check what the runtime passed on to the window.
  TScriptDialogSetup shown;
  TScriptDialogResult answer;
};

TEST(ScriptDialogTest, ModesChoosePanelsAndAnswers) {
  // The values are the prompt, the mode word and the starting text. 输入 opens the edit panel, 提示
  // the message panel, and 选择 the choice panel with the prompt split at semicolons into items.
  const TScriptDialogSetup edit = ScriptDialogSetup("名字"_gbk, "输入"_gbk, "小明"_gbk);
  EXPECT_EQ(edit.panel, TScriptDialogSetup::TPanel::Edit);
  EXPECT_EQ(edit.editLabel, "名字"_gbk);
  EXPECT_EQ(edit.editText, "小明"_gbk);
  EXPECT_EQ(ScriptDialogSetup("好", "提示"_gbk, "").panel, TScriptDialogSetup::TPanel::Message);
  const TScriptDialogSetup choice = ScriptDialogSetup("a;b;c", "选择"_gbk, "");
  EXPECT_EQ(choice.panel, TScriptDialogSetup::TPanel::Choice);
  EXPECT_EQ(choice.items.Count(), 3);

  ScriptedDialogs dialogs;
  // The service is registered through a free function and lives on this test's stack, so it has to
  // be unregistered before the test ends.
  SetScriptDialogs(&dialogs);
  TP page(true);
  TRunContext run;
  TXK xk(run, &page, 80, 60);
  // One answer serves both kinds of dialog: a choice returns the index 1, counted from 0, and an
  // edit returns the text with its outer blanks trimmed.
  dialogs.answer = {true, 1, " text "};
  EXPECT_EQ(xk.xk_dialog("\"a;b;c\",选择"_gbk).Value, "1") << "the second item chosen";
  EXPECT_EQ(dialogs.shown.items.Count(), 3);
  EXPECT_EQ(xk.xk_dialog("\"你叫什么\",\"输入\",\"小明\""_gbk).Value, "text");
  EXPECT_EQ(dialogs.shown.editText, "小明"_gbk);
  EXPECT_EQ(xk.xk_dialog("\"好\",提示"_gbk).Value, "text") << "the edit box keeps its last text";
  dialogs.answer.confirmed = false;
  // The answer still holds a text, but an unconfirmed dialog returns an empty one.
  EXPECT_EQ(xk.xk_dialog("\"a\",输入"_gbk).Value, "");
  SetScriptDialogs(nullptr);
  EXPECT_EQ(xk.xk_dialog("\"a\",输入"_gbk).Value, "") << "without a window every dialog is cancelled";
}

}  // namespace
}  // namespace hlxk
