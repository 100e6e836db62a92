// A block program and the Python-like text generated from it, each run by
// its own interpreter, end with the same variable values.
#include <gtest/gtest.h>

#include "blocklang/code_generator.h"
#include "blocklang/graph_test_support.h"
#include "textlang/py_run_support.h"

namespace hlxk {
namespace {

using testing_graph::G;
using testing_graph::U;

// Runs one block program and the Python-like text generated from it, then compares all five
// variables, so a change of meaning in the generator shows up as a differing value.
class BlockToPyRunTest : public testing_graph::GraphTest {};

TEST_F(BlockToPyRunTest, LoopsModulesSwapsAndConditionsMeanTheSame) {
  // The swap turns 3 and 8 into 8 and 3. Adding 5 gives 13, which is over 10, so the second
  // variable becomes 3 * 2 = 6 and the else part is skipped.
  Run({"变量初值=变量:变量1,值:3",
       "变量初值=变量:变量2,值:8",
       "变量初值=变量:变量3,值:0",
       "变量初值=变量:变量4,值:0",
       "变量交换=变量:变量1,变量:变量2",
       "运算-数字=变量:变量1,运算:加,数字:5",
       "循环=次数:4",
       "运算-数字=变量:变量3,运算:加,数字:2",
       "调用模块=模块:加一",
       "endloop=",
       "条件=变量:变量1,关系:大于,值:10",
       "运算-数字=变量:变量2,运算:乘,数字:2",
       "否则=",
       "运算-数字=变量:变量2,运算:加,数字:100",
       "endif=",
       "运算器取值=来源:变量3",
       "运算器存值=变量:变量5",
       "运算-变量=变量:变量5,运算:加,变量:变量4",
       "模块=名称:加一",
       "运算-数字=变量:变量4,运算:加,数字:1",
       "endblock="});
  ASSERT_EQ(Var(1), "13");
  ASSERT_EQ(Var(2), "6");
  // Each of the 4 passes adds 2 here and calls the module once, and 8 + 4 makes the 12 below.
  ASSERT_EQ(Var(3), "8");
  ASSERT_EQ(Var(4), "4");
  ASSERT_EQ(Var(5), "12");

  TStringList text;
  GeneratePython(program, {}, text);
  TPro_p py;
  const pytest::Run run = pytest::RunPy(py, text.Text());
  ASSERT_TRUE(run.finished) << U(text.Text()) << U(run.messages.Text());
  // Variable i is reg(i-1) in the text, so variable 5 is read from reg4.
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(U(py.GlobalText(G("reg" + std::to_string(i - 1)))), Var(i)) << i << "\n" << U(text.Text());
}

}  // namespace
}  // namespace hlxk
