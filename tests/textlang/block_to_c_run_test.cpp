// A block program and the C-like text generated from it, each run by its own
// interpreter, end with the same variable values.
#include <gtest/gtest.h>

#include "blocklang/code_generator.h"
#include "blocklang/graph_test_support.h"
#include "textlang/c_run_fixture.h"

namespace hlxk {
namespace {

using testing_graph::G;
using testing_graph::U;

class BlockToCRunTest : public testing_graph::GraphTest {};

TEST_F(BlockToCRunTest, SwapArithmeticAndThreeValueConditionMeanTheSame) {
  Run({"变量初值=变量:变量1,值:3",
       "变量初值=变量:变量2,值:8",
       "变量交换=变量:变量1,变量:变量2",
       "运算-数字=变量:变量1,运算:加,数字:5",
       "条件=变量:变量1,关系:大于,值:10",
       "运算-数字=变量:变量2,运算:乘,数字:2",
       "endif=",
       "条件=变量:变量1,关系:小于,值:5",
       "运算-数字=变量:变量2,运算:加,数字:100",
       "endif="});
  ASSERT_EQ(Var(1), "13");
  ASSERT_EQ(Var(2), "6");

  TStringList text;
  GenerateC(program, {}, text);
  testing_support::CRun c;
  ASSERT_TRUE(c.Run(U(text.Text()))) << c.Messages();
  EXPECT_EQ(c.Global("reg0"), G(Var(1))) << U(text.Text());
  EXPECT_EQ(c.Global("reg1"), G(Var(2))) << U(text.Text());
}

}  // namespace
}  // namespace hlxk
