// The runtime object: the argument text and the error texts of the call
// convention, the reset before a run, names and selection, and the caps on
// nested calls and runs.
#include <gtest/gtest.h>

#include "foundation/program_switches.h"
#include "runtime/runtime_fixture.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using fakes::RuntimeFixture;

TEST(XkArgsTest, SplitsAtCommasOutsideDoubleQuotesAndUnquotesEachItem) {
  struct Case {
    const char* text;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"", {""}},                          // an empty text is one empty argument
      {"a", {"a"}},
      {"a,\"b,c\"", {"a", "b,c"}},         // the comma in quotes stays
      {"a,b,c", {"a", "b", "c"}},          // the same without quotes: three
      {"a,b,", {"a", "b", ""}},            // a final comma: an empty last item
      {" 'x' ", {"x"}},                    // single quotes ...
      {" \"x\" ", {"x"}},                  // ... and double quotes alike
      {"\"x'", {"\"x'"}},                  // mixed quotes are kept
      {"\t12 , y", {"12", "y"}},
  };
  for (const Case& c : cases) {
    const TXKArgs a(c.text);
    ASSERT_EQ(a.Count(), static_cast<int>(c.items.size())) << c.text;
    for (int i = 0; i < a.Count(); ++i) EXPECT_EQ(a.Text(i), c.items[i]) << c.text;
    EXPECT_EQ(a.Text(a.Count()), "") << "beyond the end";
  }
  const TXKArgs n(" 12 , x, 2.5");
  EXPECT_EQ(n.Int(0), 12);
  EXPECT_EQ(n.Int(1), 0);
  EXPECT_DOUBLE_EQ(n.Real(2), 2.5);
  EXPECT_EQ(n.Raw(0), " 12 ");
}

class RuntimeObjectTest : public RuntimeFixture {};

TEST_F(RuntimeObjectTest, WrongArgumentCountsGiveTheFixedTexts) {
  AddSquare("a", 10, 10, 10);
  xk_->xk_select("a");
  struct Case {
    const char* name;
    const char* args;
    const char* error;
  };
  const Case cases[] = {
      {"xk_mode", "沿轨迹线,小", "函数xk_mode参数不对"},
      {"xk_layer_mode", "", "函数xk_layer_mode参数不对"},
      {"xk_rename", "a,b", "函数xk_rename参数不对"},
      {"xk_show", "a", "函数xk_show参数不对"},
      {"xk_trk_move", "1", "函数xk_trk_move参数不对"},
      {"xk_move_rect", "1,2,3", "函数xk_move_rect参数不对"},
      {"xk_load_all", "a,b", "函数xk_load_all参数不对"},
      {"xk_load", "", "函数xk_load中素材不存在"},
      {"xk_load", "没有的素材", "函数xk_load中素材没有的素材不存在"},
      {"xk_nothing", "", "函数xk_nothing不存在"},
      // The counts of the table, one text form for all.
      {"xk_layer_show", "0,1,1", "函数xk_layer_show参数不对"},
      {"xk_layer_move", "5", "函数xk_layer_move参数不对"},
      {"xk_layer_zoom", "2,3", "函数xk_layer_zoom参数不对"},
      {"xk_move_x", "5,6", "函数xk_move_xy参数不对"},
      {"xk_move_xy", "5", "函数xk_move_xy参数不对"},
      {"xk_draw_rect", "1,2,3", "函数参数不对"},
      {"xk_run", "1,2,3,4,5,6,7,8,9,10", "函数xk_run参数不对"},
      {"xk_delay_time", "1,2", "函数xk_delay_time参数不对"},
      {"xk_speak", "a,b,c", "函数xk_speak参数不对"},
      {"xk_mouse_select", "1", "函数xk_mouse_select参数不对"},
  };
  for (const Case& c : cases) {
    const TmyFun r = xk_->Call(c.name, platform::Utf8ToGbk(c.args), {});
    EXPECT_EQ(r.ErrorText, platform::Utf8ToGbk(c.error)) << c.name << "(" << c.args << ")";
    EXPECT_EQ(r.Value, "") << c.name;
  }
  // A wrong count changes nothing.
  EXPECT_EQ(Named("a")->mode_style, "");
  EXPECT_EQ(Named("a")->GName, "a");
  EXPECT_FALSE(Layer().bl_hide);
  EXPECT_FALSE(Named("a")->G_Hide);
  EXPECT_EQ(run_.FramesPlayed, 0);
  // The counts the table allows reach the operation.
  EXPECT_TRUE(xk_->Call("xk_layer_show", "0,1", {}).Ok());
  EXPECT_TRUE(Named("a")->G_Hide);
  EXPECT_TRUE(xk_->Call("xk_layer_show", "0", {}).Ok());
  EXPECT_TRUE(Layer().bl_hide);
}

TEST_F(RuntimeObjectTest, EveryOperationAnswersNothingWithoutALayer) {
  TP empty;
  TXK xk(run_, &empty, kW, kH, &clock_, &random_);
  for (const char* name : {"xk_select", "xk_load", "xk_load_file", "xk_load_all",
                           "xk_load_file_all", "xk_rename", "xk_del", "xk_mode",
                           "xk_layer_mode", "xk_layer_bk", "xk_trk_move", "xk_move_rect",
                           "xk_copy_to_trk", "xk_select_all", "xk_select_clear"}) {
    const TmyFun r = xk.Call(name, "a,b,c,d", {});
    EXPECT_EQ(r.Value, "") << name;
    EXPECT_EQ(r.ErrorText, "") << name;
  }
  EXPECT_EQ(empty.LayerCount, 0);
}

TEST_F(RuntimeObjectTest, AStopAskedOfOneRunLeavesAnotherRunning) {
  // A second runtime on a page of its own runs in a context of its own.
  TRunContext other_run;
  TP other_page(true);
  TXK other(other_run, &other_page, kW, kH, &clock_, &random_);
  run_.StopRequested = true;
  xk_->RunSegment(5);
  other.RunSegment(5);
  EXPECT_LE(run_.FramesPlayed, 1) << "the stopped run ends after the frame under way";
  EXPECT_EQ(other_run.FramesPlayed, 5);
  EXPECT_FALSE(other_run.StopRequested);
  EXPECT_EQ(&other.RunContext(), &other_run);
  EXPECT_EQ(&xk_->RunContext(), &run_);
}

TEST_F(RuntimeObjectTest, NamesAreFoundIgnoringAsciiCase) {
  EXPECT_TRUE(TXK::IsOperation("XK_Select"));
  EXPECT_FALSE(TXK::IsOperation("xk_selectx"));
  EXPECT_EQ(xk_->Call("XK_W", "", {}).Value, "80");
  EXPECT_EQ(xk_->Call("xk_h", "", {}).Value, "60");
}

TEST_F(RuntimeObjectTest, ResetGivesTheStartValuesAndLeavesTheRunsOwnState) {
  xk_->BkColor = 5;
  xk_->LineWidth = 7;
  xk_->LabelFontSize = 9;
  xk_->SizeFactor = 3;
  xk_->BlockOffsetX = 4;
  xk_->TrackText = "1,2;";
  xk_->PlaceAtTarget = true;
  xk_->Prepared = true;
  xk_->FrameDebt = 3;
  xk_->CaptionRevealPos = 8;
  xk_->DebugText = "x";
  run_.FramesPlayed = 4;
  run_.SoundClockMs = 900;
  run_.MarkerCounter = 6;
  run_.DrawingHandShown = true;
  DrawnPoints.last_x = DrawnPoints.last_y = 40;
  run_.RuntimeFrameCounter = 12;
  MissingFilesText = "f";
  // Left alone by the reset:
  xk_->CopyCounters.Add("a=2=1");
  xk_->SoundTrack.Add("1=3");
  xk_->TargetX = 33;
  run_.Recording = true;
  run_.StopRequested = true;
  clock_.tick = 5000;

  xk_->ResetForRun("prog.g");

  EXPECT_EQ(xk_->BkColor, 0xFFFFFF);
  EXPECT_EQ(xk_->LineWidth, 1);
  EXPECT_EQ(xk_->LabelFont, "黑体"_gbk);
  EXPECT_EQ(xk_->LabelFontSize, 50);
  EXPECT_DOUBLE_EQ(xk_->SizeFactor, 1.0);
  EXPECT_EQ(xk_->BlockOffsetX, 0);
  EXPECT_EQ(xk_->TrackText, "");
  EXPECT_FALSE(xk_->PlaceAtTarget);
  EXPECT_FALSE(xk_->Prepared);
  EXPECT_EQ(xk_->FrameDebt, 0);
  EXPECT_EQ(xk_->CaptionRevealPos, -1);
  EXPECT_EQ(xk_->DebugText, "");
  EXPECT_EQ(xk_->StartTick, 5000u);
  EXPECT_EQ(run_.RecordStartTick, 5000u);
  EXPECT_EQ(run_.FramesPlayed, 0);
  EXPECT_EQ(run_.SoundClockMs, 0);
  EXPECT_EQ(run_.MarkerCounter, 1);
  EXPECT_FALSE(run_.DrawingHandShown);
  EXPECT_EQ(DrawnPoints.last_x, -100);
  EXPECT_EQ(run_.RuntimeFrameCounter, 0);
  EXPECT_EQ(MissingFilesText, "");

  EXPECT_EQ(xk_->CopyCounters.Count(), 1);
  EXPECT_EQ(xk_->SoundTrack.Count(), 1);
  EXPECT_EQ(xk_->TargetX, 33);
  EXPECT_TRUE(run_.Recording);
  EXPECT_TRUE(run_.StopRequested);
}

TEST_F(RuntimeObjectTest, DefaultActionsInTheirOrderWithTheirRepeat) {
  ASSERT_EQ(xk_->DefaultActions.Count(), 61);
  EXPECT_EQ(xk_->DefaultActions[0], "再见,一次,,,"_gbk);
  EXPECT_EQ(xk_->DefaultActions[25], "正面走,连续,,,"_gbk);
  EXPECT_EQ(xk_->DefaultActions[29], "正面走-抱手,连续,,,"_gbk);
  EXPECT_EQ(xk_->DefaultActions[30], "站立-抬左手,一次,,,"_gbk);
  EXPECT_EQ(xk_->DefaultActions[60], "拥抱,一次,,,"_gbk);
  random_.ints = {15};
  EXPECT_EQ(xk_->RandomDefaultAction(), "挥手,一次,,,"_gbk);
  EXPECT_EQ(random_.asked.back(), 61);
}

TEST_F(RuntimeObjectTest, SelectByPlainNameAndByFamily) {
  TG& hidden = AddSquare("box", 0, 0, 10);
  hidden.G_Hide = true;
  TG& c0 = AddSquare("cat$0", 0, 0, 10);
  TG& c1 = AddSquare("cat$1", 0, 0, 10);
  c0.G_Hide = true;

  // A plain name selects hidden elements too.
  EXPECT_EQ(xk_->xk_select("box").Value, "1");
  EXPECT_EQ(hidden.G_select, 1);
  // A family name selects its first visible copy and clears the rest.
  EXPECT_EQ(xk_->xk_select("\"cat$all\"").Value, "2");
  EXPECT_EQ(hidden.G_select, 0);
  EXPECT_EQ(c0.G_select, 0);
  EXPECT_EQ(c1.G_select, 1);
  EXPECT_EQ(xk_->SelectedName(), "cat$1");
  // Every copy hidden: nothing is selected.
  c1.G_Hide = true;
  EXPECT_EQ(xk_->xk_select("cat$all").Value, "");
  EXPECT_EQ(xk_->SelectedName(), "");
  // Case of ASCII letters does not count; more than one argument selects
  // nothing.
  EXPECT_EQ(xk_->xk_select("BOX").Value, "1");
  EXPECT_EQ(xk_->xk_select("box,box").Value, "");
  EXPECT_EQ(xk_->xk_exists("box").Value, "1");
  EXPECT_EQ(xk_->xk_exists("nobody").Value, "");
}

TEST_F(RuntimeObjectTest, NestedRunsStopAtTheirCapWithOneMessage) {
  // An event that starts another run from inside every wait: without the
  // cap this would recurse until the stack ran out.
  int entered = 0;
  ui_.onPump = [&] {
    clock_.Advance(5);
    ++entered;
    xk_->RunSegment(2);
  };
  xk_->RunSegment(2);
  EXPECT_TRUE(run_.StopRequested);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, XkTooDeepText());
  EXPECT_GT(entered, 0);
}

// A host whose every shown frame asks for another render: calls nested
// inside calls.
class RenderAgain : public TRuntimeHost {
 public:
  explicit RenderAgain(TXK& xk) : xk_(xk) {}
  void ShowFrame(const platform::TBitmap&) override {
    ++depth;
    const TmyFun r = xk_.Call("xk_draw", "", {});
    if (!r.ErrorText.empty()) last_error = r.ErrorText;
  }
  int depth = 0;
  AnsiString last_error;

 private:
  TXK& xk_;
};

TEST_F(RuntimeObjectTest, NestedCallsStopAtTheirCapWithOneMessage) {
  RenderAgain host(*xk_);
  xk_->SetHost(&host);
  const TmyFun r = xk_->Call("xk_draw", "", {});
  EXPECT_EQ(r.ErrorText, "");
  EXPECT_EQ(host.depth, kMaxCallDepth);
  EXPECT_EQ(host.last_error, XkTooDeepText());
  EXPECT_TRUE(run_.StopRequested);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, XkTooDeepText());
}

}  // namespace
}  // namespace hlxk
