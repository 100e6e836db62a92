// What the debugging aids read of a run: the debug window's text, the row
// of the statement being played and the developer marker.
#include <gtest/gtest.h>

#include "blockeditor/run_debug_aids.h"
#include "blocklang/graph_interpreter.h"
#include "document/page.h"
#include "editor/scoped_data_folder.h"
#include "foundation/run_context.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "runtime/runtime_object.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Checks how the debugging aids read a run: a run-list line is traced back to its program row
// through the id after the \x03 mark, and the interpreter's and the runtime's texts are joined for
// display.
TEST(RunDebugAids, RowOfThePlayedStatementIsFoundByItsId) {
  TStringList program, runList;
  // The literal is split after \x03 because a hex escape swallows following hex digits: "\x03a"
  // would be the single character 0x3A.
  program.Add("背景=\x03" "a\tattr");
  program.Add("停顿=\x03" "b\tattr");
  program.Add("标签=\x03" "c\tattr");
  runList.Add("背景=\x03" "a");
  runList.Add("标签=\x03" "c");
  runList.Add("停顿=");
  // The run list has no line for id b, so positions differ: run row 1 carries id c, which stands
  // in program row 2.
  EXPECT_EQ(ProgramRowOfRunLine(program, runList, 1), 2);
  EXPECT_EQ(ProgramRowOfRunLine(program, runList, 0), 0);
  EXPECT_EQ(ProgramRowOfRunLine(program, runList, 2), -1) << "a line without an id";
  EXPECT_EQ(ProgramRowOfRunLine(program, runList, 3), -1);
  EXPECT_EQ(ProgramRowOfRunLine(program, runList, -1), -1);
}

TEST(RunDebugAids, DebugWindowTextJoinsTheInterpretersAndTheRuntimesTrace) {
  fakes::ScopedSwitchesReset switches_reset;
  TP page;
  TRunContext run;
  TXK xk(run, &page, 80, 60);
  TPro_Graph graph;
  graph.DebugText = "g";
  // Without a trace there is no separator; with one, two blank lines stand between the texts.
  EXPECT_EQ(DebugWindowText(graph, xk), "g\r\n");
  xk.DebugText = "trace";
  EXPECT_EQ(DebugWindowText(graph, xk), "g\r\n\r\n\r\ntrace");
  xk.TargetX = 12;
  graph.NameRegistry.Add("猫=cat"_gbk);
  const AnsiString memo = DebugMemoText(xk, graph);
  EXPECT_NE(memo.find("坐标X=12\r\n"_gbk), AnsiString::npos);
  EXPECT_NE(memo.find("scname_list------\r\n猫=cat"_gbk), AnsiString::npos);
  EXPECT_LT(memo.find("scname_list"), memo.find("sc_all_list------"));
}

}  // namespace
}  // namespace hlxk
