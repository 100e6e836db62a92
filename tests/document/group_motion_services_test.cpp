// The group hands its motion steps and action frames to the installed
// motion; without one nothing moves and no frame is posed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/group.h"
#include "document/group_motion_services.h"
#include "document/layer.h"
#include "document/scene_services.h"
#include "foundation/run_context.h"
#include "platform/gbk.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

// Installs the motion for the test and gives back the one installed before.
class ScopedMotion {
 public:
  // before_ binds to the motion in force before the body replaces it. In the other order it would
  // refer to the test's own motion, and the destructor could not bring the earlier one back.
  explicit ScopedMotion(TGroupMotion* motion) : before_(GroupMotion()) { SetGroupMotion(motion); }
  ~ScopedMotion() { SetGroupMotion(&before_); }
  ScopedMotion(const ScopedMotion&) = delete;
  ScopedMotion& operator=(const ScopedMotion&) = delete;

 private:
  TGroupMotion& before_;
};

// Writes down each call as one line of text and returns fixed answers that a test can recognise on
// the far side of the group.
struct NotingMotion : TGroupMotion {
  std::vector<std::string> calls;
  TG::TMotionStepResult StepMotion(TG&, TRunContext&, int frame, int w, int h, QIODevice*,
                                   bool pace, AnsiString& name) override {
    calls.push_back("step " + std::to_string(frame) + " " + std::to_string(w) + "x" +
                    std::to_string(h) + (pace ? " paced" : ""));
    name = "moved";
    TG::TMotionStepResult r;
    // turn_h is left at its default, so a result whose two turn flags were swapped on the way back
    // would show.
    r.stepped = r.turn_v = true;
    return r;
  }
  int QueueActionTrack(TG&, std::string_view text, std::string_view mode,
                       std::string_view flip) override {
    calls.push_back("track " + std::string(text) + "|" + std::string(mode) + "|" +
                    std::string(flip));
    return 3;
  }
  bool StepActionFrame(TG&, int frame) override {
    calls.push_back("action " + std::to_string(frame));
    return true;
  }
  bool StepExpressionFrame(TG&, int frame) override {
    calls.push_back("expression " + std::to_string(frame));
    return true;
  }
};

// Checks both directions: the arguments reach the motion in order, and its answers come back
// unchanged through the group.
TEST(GroupMotionServices, TheGroupHandsItsStepsToTheInstalledMotion) {
  NotingMotion motion;
  ScopedMotion use(&motion);
  TG g;
  AnsiString name;
  TRunContext run;
  const TG::TMotionStepResult r = g.StepMotion(run, 4, 400, 300, nullptr, true, name);
  EXPECT_TRUE(r.stepped);
  EXPECT_FALSE(r.turn_h);
  EXPECT_TRUE(r.turn_v);
  EXPECT_EQ(name, "moved");
  EXPECT_EQ(g.QueueActionTrack("walk", "mode", "1"), 3);
  // ApplyActionTrack ends in the same QueueActionTrack call. Its empty second argument arrives as
  // the mode, and the flip arrives as "0", giving "track run||0".
  EXPECT_EQ(g.ApplyActionTrack("run", ""), 3);
  EXPECT_TRUE(g.StepActionFrame(7));
  EXPECT_TRUE(g.StepExpressionFrame(8));
  const std::vector<std::string> expected = {"step 4 400x300 paced", "track walk|mode|1",
                                             "track run||0", "action 7", "expression 8"};
  EXPECT_EQ(motion.calls, expected);
}

// The group has a mode word and an action frame, so there is something to act on. The steps still
// report false or 0.
TEST(GroupMotionServices, WithoutAnInstalledMotionNothingMoves) {
  ScopedMotion use(nullptr);
  TG g;
  g.GName = "cat";
  g.mode_style = "走动"_gbk;
  g.Runtime.action_frames.Add("G");
  AnsiString name;
  TRunContext run;
  const TG::TMotionStepResult r = g.StepMotion(run, 1, 400, 300, nullptr, false, name);
  EXPECT_FALSE(r.stepped);
  // The step's name is filled from GName even though nothing stepped.
  EXPECT_EQ(name, "cat");
  EXPECT_EQ(g.mode_idx, 0);
  // Two lines of track text are offered, yet none is counted and none lands in action_lines.
  EXPECT_EQ(g.QueueActionTrack("a\r\nb", {}, "0"), 0);
  EXPECT_EQ(g.Runtime.action_lines.Count(), 0);
  EXPECT_FALSE(g.StepActionFrame(1));
  EXPECT_FALSE(g.StepExpressionFrame(1));
  g.Deleted = true;
  // name still holds "cat" from the first step, so finding it empty shows that this call cleared
  // it.
  g.StepMotion(run, 2, 400, 300, nullptr, false, name);
  EXPECT_TRUE(name.empty()) << "a deleted group has no name for the step";
}

TEST(GroupMotionServices, TheSceneStopsAFiguresActionThroughTheInstalledMotion) {
  NotingMotion motion;
  ScopedMotion use(&motion);
  TL l;
  l.AddMaterial({}, {},
                "G\r\nU=1\r\nLeft=0\r\nTop=0\r\nWidth=10\r\nHeight=10\r\nShape=0\r\n"
                "Po=0,0;0,10;10,10;10,0;\r\nUEnd\r\nGName=p\r\nGEnd\r\n",
                0, 0, false, false);
  l.AddGroup(0, 0);
  // The block text loads a plain shape of kind 0. The kind is changed afterwards so that the group
  // holds a figure whose action can be stopped.
  l.Group(0)->Unit(0)->Shape = kSkeletonFigureKind;
  l.DeleteCategory("说话人动作"_gbk);
  // Stopping is itself a track: the no-action word with an empty mode and flip "0". A single entry
  // also shows that no step or frame call was made.
  const std::vector<std::string> expected = {"track " + NoActionWord() + "||0"};
  EXPECT_EQ(motion.calls, expected) << "only the figure's action is stopped";
}

}  // namespace
}  // namespace hlxk
