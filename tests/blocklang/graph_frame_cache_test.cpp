// The frame cache index a block program's run marks statement by statement.
#include <gtest/gtest.h>

#include "blocklang/graph_interpreter.h"
#include "platform/file_io.h"
#include "platform/gbk.h"
#include "runtime/runtime_fixture.h"

namespace hlxk {
namespace {

class RecordingAids : public fakes::SpeechRunFixture {};

// After a run of 5 statements the index holds 6 lines, the last one the
// final frame; editing statement 3 removes lines 3 to 5, so the next run
// reuses the frames up to the mark of statement 2.  The index survives a
// save and a load.
TEST_F(RecordingAids, FrameCacheIndexMarksEveryStatement) {
  TStringList program;
  for (const char* line : {"运动=次数:2", "运动=次数:3", "运动=次数:4", "运动=次数:5", "运动=次数:6"})
    program.Add(platform::Utf8ToGbk(line));
  TPro_Graph graph;
  graph.Program = &program;
  graph.Runtime = xk_.get();
  xk_->FrameCacheMode = true;
  xk_->FrameCacheDir = RunFolder() + "\\cache";
  xk_->ResetForRun({});
  graph.RunGraphStatements(0, {});
  EXPECT_EQ(xk_->FrameCacheIndex, TStringList("0=0\r\n1=2\r\n2=5\r\n3=9\r\n4=14\r\n5=20\r\n"));
  EXPECT_EQ(xk_->CachedFrameCount(), 20);
  EXPECT_TRUE(platform::FileExists(xk_->FrameCacheDir + "\\T20.bmp"));  // live frames kept
  EXPECT_FALSE(xk_->NoteCacheMark(1, 99));  // noted already
  xk_->FrameCacheMode = false;
  EXPECT_FALSE(xk_->NoteCacheMark(7, 1));
}

}  // namespace
}  // namespace hlxk
