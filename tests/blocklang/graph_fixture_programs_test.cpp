// Block programs under tests/data/blocklang/ that check themselves while a
// person walks and while clicks arrive: each leaves 通过 in 变量10 when every
// comparison held (else 失败 and the step).  The person walker is the
// standard figure, its track walk four frame lines, both in the user
// resource folder.
#include <gtest/gtest.h>

#include <QFile>

#include "blocklang/block_program_events.h"
#include "blocklang/graph_runtime_fixture.h"
#include "blocklang/graph_test_support.h"
#include "document/group.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "runtime/runtime_fixture.h"
#include "shapes/figure_fixtures.h"

namespace hlxk {
namespace {

using testing_graph::U;

class FixturePrograms : public testing_graph::GraphOnPaperTest {
 protected:
  FixturePrograms() : GraphOnPaperTest(5) {}
  void SetUp() override {
    ASSERT_TRUE(home_.Valid());
    UserResourceFolder = platform::ProgramFolderModelPath() + "\\res";
    ASSERT_TRUE(platform::ForceDirectories(UserResourceFolder));
    ASSERT_TRUE(platform::WriteWholeFile(UserResourceFolder + "\\walker.sc",
                                         figure_fixtures::StandardFigureGroupText()));
    ASSERT_TRUE(platform::WriteWholeFile(UserResourceFolder + "\\walk.trk",
                                         "frame=0\r\nframe=1\r\nframe=2\r\nframe=3\r\n"));
  }
  void RunFixture(const char* name) {
    QFile file(QString(HLXK_TEST_DATA) + "/blocklang/" + name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const QByteArray bytes = file.readAll();
    program_.SetText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    RunProgram();
  }
  std::string Var(int i) const { return U(graph_.Variables[static_cast<size_t>(i - 1)]); }
};

// The walk starts where the program placed the walker (the paper's
// centre), not where its material file had it: six steps of 20.
TEST_F(FixturePrograms, AWalkingPersonGoesItsWayPlayingItsTrack) {
  RunFixture("person_walking.txt");
  EXPECT_EQ(Var(10), "通过") << "moved " << Var(2) << ", frame " << Var(3);
  EXPECT_EQ(run_.FramesPlayed, 6);
  EXPECT_TRUE(ui_.messages.empty());
}

// The main pass only registers the click block; each click handed on by
// the main window counts and plays two frames.
TEST_F(FixturePrograms, ACountingClickCountsTheClicksItIsGiven) {
  RunFixture("counting_click.txt");
  EXPECT_TRUE(graph_.KeepRunning);
  ASSERT_TRUE(run_.BlockEventsActive);
  EXPECT_EQ(Var(10), "失败-没有单击");
  auto events = MakeGraphProgramEvents(graph_);
  for (int click = 1; click <= 3; ++click) {
    events->FireMouseUp(100 * click, 50);
    EXPECT_EQ(Var(1), std::to_string(click));
    EXPECT_EQ(run_.FramesPlayed, 2 * click);
    EXPECT_EQ(Var(10), click < 3 ? "失败-单击次数" : "通过") << click;
  }
}

}  // namespace
}  // namespace hlxk
