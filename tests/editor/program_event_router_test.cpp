// The hand-off of canvas and key events to the running programs of the
// three languages: which language takes them and which handlers run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "blocklang/block_program_events.h"
#include "editor/program_event_router.h"
#include "foundation/program_switches.h"
#include "foundation/run_context.h"
#include "platform/input_events.h"
#include "textlang/text_program_events.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using Log = std::vector<std::string>;

// Sends mouse and key events through the router and checks which fake program receives them. The
// fixture registers one fake per language, and all three write into one shared log, so a single
// comparison shows the language, the handlers and their order. The active flags in the run decide
// the language, and its busy flag decides whether handlers are called at all.
class BlockLog : public BlockProgramEvents {
 public:
  explicit BlockLog(Log& log) : log_(log) {}
  void FireMouseDown(int x, int) override { log_.push_back("b.down" + std::to_string(x)); }
  void FireMouseMove(int x, int) override { log_.push_back("b.move" + std::to_string(x)); }
  void FireMouseUp(int x, int) override { log_.push_back("b.up" + std::to_string(x)); }
  void ElementMouseDown(int, int) override { log_.push_back("b.element_down"); }
  void FireElementClick(int, int) override { log_.push_back("b.element_click"); }
  void FireKey(int key) override { log_.push_back("b.key" + std::to_string(key)); }

 private:
  Log& log_;
};

// Serves both text languages; the name given at construction, "p" or "c", tells their entries
// apart in the shared log. The suffixes "r" for the right button and "c" for Ctrl show that the
// button and the shift state arrive unchanged.
class TextLog : public TextProgramEvents {
 public:
  TextLog(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
  void FireMouseDown(TMouseButton b, TShiftState, int x, int) override {
    log_.push_back(name_ + ".down" + std::to_string(x) + (b == TMouseButton::kRight ? "r" : ""));
  }
  void FireMouseUp(TMouseButton, TShiftState, int x, int) override {
    log_.push_back(name_ + ".up" + std::to_string(x));
  }
  void FireMouseMove(TShiftState s, int x, int) override {
    log_.push_back(name_ + ".move" + std::to_string(x) + (s.ctrl ? "c" : ""));
  }
  void FireKey(TShiftState, int key) override { log_.push_back(name_ + ".key" + std::to_string(key)); }
  void ElementMouseDown(int, int) override { log_.push_back(name_ + ".element_down"); }
  void ElementMouseUp(int, int) override { log_.push_back(name_ + ".element_up"); }

 private:
  Log& log_;
  std::string name_;
};

class ProgramEventRouterTest : public fakes::SwitchesReset {
 protected:
  void SetUp() override {
    SetBlockProgram(std::make_unique<BlockLog>(log));
    SetPyLikeProgram(std::make_unique<TextLog>(log, "p"));
    SetCLikeProgram(std::make_unique<TextLog>(log, "c"));
  }
  // The registered fakes hold a reference to the fixture's log, so they are taken out before that
  // log is destroyed.
  void TearDown() override {
    SetBlockProgram(nullptr);
    SetPyLikeProgram(nullptr);
    SetCLikeProgram(nullptr);
  }
  Log log;
  TRunContext run;  // the run under way
};

TEST_F(ProgramEventRouterTest, BlockGoesBeforePythonLikeBeforeCLike) {
  EXPECT_EQ(EventLanguage(run), TEventLanguage::kNone);
  EXPECT_EQ(RouteProgramMouseDown(run, TMouseButton::kLeft, {}, 1, 1), TEventLanguage::kNone);
  EXPECT_EQ(RouteProgramKey(run, 65, {}), TEventLanguage::kNone);
  EXPECT_TRUE(log.empty()) << "no program handles events: nothing is called";

  // The flags are switched on from the lowest rank to the highest and none is cleared, so each
  // check shows the new language overtaking those still active.
  run.CLikeEventsActive = true;
  EXPECT_EQ(EventLanguage(run), TEventLanguage::kCLike);
  run.PyLikeEventsActive = true;
  EXPECT_EQ(EventLanguage(run), TEventLanguage::kPyLike);
  run.BlockEventsActive = true;
  EXPECT_EQ(EventLanguage(run), TEventLanguage::kBlock);
  EXPECT_EQ(RouteProgramMouseMove(run, {}, 7, 7), TEventLanguage::kBlock);
  EXPECT_EQ(log, Log{"b.move7"}) << "only the first language gets the event";
}

// Each language's handlers for a press, a move, a release and a key, in
// their order; the block and the Python-like programs find the key in
// InputKey, the C-like program does not.
TEST_F(ProgramEventRouterTest, EachLanguageGetsItsHandlersInOrder) {
  struct Case {
    // Points at the flag in the fixture's run, so the loop can activate a language without a
    // switch.
    bool* active;
    Log expected;
    int input_key;
  };
  const Case cases[] = {
      {&run.BlockEventsActive,
       {"b.down10", "b.element_down", "b.move11", "b.up12", "b.element_click", "b.key65"},
       65},
      {&run.PyLikeEventsActive,
       {"p.down10r", "p.element_down", "p.move11c", "p.up12", "p.element_up", "p.key65"},
       65},
      {&run.CLikeEventsActive,
       {"c.down10r", "c.element_down", "c.move11c", "c.up12", "c.element_up", "c.key65"},
       0},
  };
  for (const Case& c : cases) {
    // The cases share one run. The block flag of the first case must be off before the second, or
    // block, which ranks higher, would take the Python-like events too.
    run.ResetInput();
    log.clear();
    *c.active = true;
    TShiftState ctrl;
    ctrl.ctrl = true;
    RouteProgramMouseDown(run, TMouseButton::kRight, {}, 10, 0);
    RouteProgramMouseMove(run, ctrl, 11, 0);
    RouteProgramMouseUp(run, TMouseButton::kLeft, {}, 12, 0);
    RouteProgramKey(run, 65, {});
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(run.InputKey, c.input_key);
    // The busy flag must be down again after the handlers, otherwise the next event would be
    // dropped.
    EXPECT_FALSE(run.EventHandlerBusy);
  }
}

TEST_F(ProgramEventRouterTest, AnEventWhileAHandlerRunsIsDropped) {
  run.PyLikeEventsActive = true;
  // Set by hand to stand for a handler still under way, as when an event arrives from inside it.
  run.EventHandlerBusy = true;
  EXPECT_EQ(RouteProgramMouseDown(run, TMouseButton::kLeft, {}, 1, 1), TEventLanguage::kPyLike)
      << "the program still takes it";
  EXPECT_TRUE(log.empty());
  // The router leaves up a flag that it did not raise; clearing it here would let further events
  // into the handler that is still running.
  EXPECT_TRUE(run.EventHandlerBusy);
}

}  // namespace
}  // namespace hlxk
