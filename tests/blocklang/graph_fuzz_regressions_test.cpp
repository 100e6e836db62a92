// The inputs the block interpreter's fuzz target once stopped on
// (fuzz/regressions/block_run), each run as a block program on a page of
// its own as the target runs it: the run must end soon after Stop, and
// every clock it touches keeps a value in range.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <stdexcept>

#include "blocklang/graph_runtime_fixture.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

// Pumps of the event loop before the run is asked to stop, and the pumps
// after which a run that did not stop counts as hanging.
constexpr int kStopAfterPumps = 200;
constexpr int kHangingAfterPumps = 100000;

class GraphFuzzRegressions : public testing_graph::GraphOnPaperTest {
 protected:
  GraphFuzzRegressions() : GraphOnPaperTest(10) {
    ui_.onPump = [this] {
      clock_.Advance(10);
      run_.InputEvent = kInputKey;
      run_.InputKey = 'A';
      if (ui_.pumps >= kStopAfterPumps) run_.StopRequested = true;
      if (ui_.pumps >= kHangingAfterPumps) throw std::runtime_error("the run did not stop");
    };
    ui_.answers.assign(1000, platform::kIdYes);
  }
};

TEST_F(GraphFuzzRegressions, EveryKeptInputEndsSoonAfterStop) {
  const QDir folder(QStringLiteral(HLXK_SOURCE_DIR "/fuzz/regressions/block_run"));
  const QStringList names = folder.entryList(QDir::Files);
  ASSERT_FALSE(names.isEmpty());
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    program_.SetText(file.readAll().toStdString());
    ui_.pumps = 0;
    run_.StopRequested = false;
    graph_.ResetRun(false);
    try {
      RunProgram();
    } catch (const std::runtime_error& e) {
      ADD_FAILURE() << e.what();
    }
    EXPECT_LT(ui_.pumps, kStopAfterPumps + 50);
    EXPECT_GE(run_.SoundClockMs, 0);
  }
}

}  // namespace
}  // namespace hlxk
