// Values of statement lines, variables, look-ups and the register
// statements of the block interpreter.
#include <gtest/gtest.h>

#include "blocklang/graph_test_support.h"
#include "support/fake_clock.h"

namespace hlxk {
namespace {

using testing_graph::G;
using testing_graph::GraphTest;
using testing_graph::U;

// Checks how TPro_Graph reads statement text and changes its registers. The first tests make a
// graph of their own and call its text helpers: splitting labelled arguments, putting variables
// into text, turning names into indexes and finding lines by keyword. The later ones use the
// GraphTest fixture, whose program and graph are joined in SetUp; they either run lines through
// the interpreter or set registers and call one method. Rows of a table share one graph, so a
// register a row depends on must be set before the row runs or be left unchanged by the others.
TEST(GraphValues, StripArgLabelsReadsItemsByPosition) {
  struct Case {
    const char* args;
    const char* values;
  } cases[] = {
      {"名称:兔子,大小:150,坐标X:,坐标Y:,|存活:,前后位置:,进入模式:,同名替换:是",
       "兔子,150,,,,,,是"},
      {"", ""},                                    // 画布显示=: no items, no values
      {"名称:\"兔子,小\",大小:3", "\"兔子,小\",3"},  // a quoted comma does not split
      {"无标签,大小:3", ",3"},                      // an unlabelled item: empty value
      {"大小:3,无标签", "3"},                       // ... and as the last item: no value
      {"时间:a:b", "b"},                            // the text after the last ":"
      {"名称:\"未闭合", "\"未闭合"},                 // an open quote runs to the end
  };
  TPro_Graph graph;
  for (const Case& c : cases) EXPECT_EQ(U(graph.StripArgLabels(G(c.args))), c.values) << c.args;
}

TEST(GraphValues, VariablesTakeThePlaceOfLabelledValues) {
  TPro_Graph graph;
  // Slot i holds the variable numbered i + 1, so 变量1 is slot 0 and reads "v1", and 变量10 is slot 9.
  for (int i = 0; i < 10; ++i) graph.Variables[static_cast<size_t>(i)] = "v" + std::to_string(i + 1);
  graph.VariablesAsArgs = true;
  // An empty argument text has no labelled last item: the request waits.
  EXPECT_EQ(graph.StripArgLabels(""), "");
  // The request is used up by one labelled text: it survives the empty text above, replaces 1, 2
  // and 3 below, and must be set again before the next call.
  EXPECT_TRUE(graph.VariablesAsArgs);
  EXPECT_EQ(graph.StripArgLabels("a:1,b:2,c:3"), "v1,v2,v3");
  EXPECT_FALSE(graph.VariablesAsArgs);
  graph.VariablesAsArgs = true;
  // Twelve items meet ten variables: the result ends at v10, and the last two items give neither a
  // value nor a comma.
  EXPECT_EQ(graph.StripArgLabels("a:1,a:2,a:3,a:4,a:5,a:6,a:7,a:8,a:9,a:10,a:11,a:12"),
            "v1,v2,v3,v4,v5,v6,v7,v8,v9,v10");
  graph.VariablesAsArgs = true;
  // The comma inside quotes does not start a second item, so one variable is used.
  EXPECT_EQ(graph.StripArgLabels("a:\"x,y\""), "v1");
}

TEST(GraphValues, LabelledValueAndCommaItemKeepQuotes) {
  struct Case {
    int n;
    const char* text;
    const char* labelled;
    const char* comma;
  } cases[] = {
      {0, "名称:\"兔子,小\",大小:3", "\"兔子,小\"", "名称:\"兔子,小\""},
      {1, "名称:\"兔子,小\",大小:3", "3", "大小:3"},
      {2, "名称:a,大小:3", "", ""},
      {1, "a:1,b", "", "b"},
  };
  for (const Case& c : cases) {
    // Positions count from 0, and one past the end gives an empty text. For "a:1,b" at position 1
    // there is no label, so LabelledValue gives nothing while CommaItem still returns "b".
    EXPECT_EQ(U(TPro_Graph::LabelledValue(c.n, G(c.text))), c.labelled) << c.n << c.text;
    EXPECT_EQ(U(TPro_Graph::CommaItem(c.n, G(c.text))), c.comma) << c.n << c.text;
  }
}

TEST(GraphValues, SubstituteVariablesAndVariableNames) {
  TPro_Graph graph;
  graph.Variables[0] = "3";
  graph.Variables[1] = "4";
  graph.Accumulator = "acc";
  // The brackets go with the name: slots 0 and 1 hold 3 and 4, giving "3+4". A name that is no
  // variable reads the accumulator, and an unclosed bracket drops the rest of the text.
  EXPECT_EQ(U(graph.SubstituteVariables(G("[变量1]+[变量2]等于多少?"))), "3+4等于多少?");
  EXPECT_EQ(U(graph.SubstituteVariables(G("值[其他]"))), "值acc");
  EXPECT_EQ(U(graph.SubstituteVariables(G("前[变量1"))), "前");

  struct Name {
    const char* name;
    int index;
  } names[] = {{"变量1", 0}, {"变量9", 8}, {"变量10", 9}, {"变量11", -1}, {"变量0", -1},
               {"变量", -1}, {" 变量1", -1}, {"运算器", -1}};
  // Numbers 1 to 10 map to 0 to 9; a number outside that range, a missing number or a leading
  // space gives -1.
  for (const Name& n : names) EXPECT_EQ(TPro_Graph::VariableIndex(G(n.name)), n.index) << n.name;
  graph.SetVariable(G("其他"), "x");
  EXPECT_EQ(graph.Accumulator, "x");
}

TEST(GraphValues, LinesAreFoundByKeyword) {
  TStringList program;
  // The literal is split after \x03 because a hex escape takes in the hex digits that follow it;
  // joined, the digits would become part of the escape. The search must match the keyword despite
  // this tail.
  program.Add(G("延时=秒数:1\x03" "20260101_1\tcolor=1"));
  program.Add(G("endloop\x03" "20260101_2"));
  program.Add(G("循环=次数:2\x03"));
  TPro_Graph graph;
  graph.Program = &program;
  EXPECT_EQ(graph.FindStatement("ENDLOOP"), 1);
  EXPECT_EQ(graph.FindStatementFrom(2, G("循环")), 2);
  EXPECT_EQ(graph.FindStatementFrom(0, G("分支")), -1);
}

// --- Register statements ------------------------------------------------------------------------

using GraphRegisters = GraphTest;

TEST_F(GraphRegisters, ArithmeticTable) {
  struct Case {
    const char* start;  // 变量1 before
    const char* op;
    const char* number;
    const char* result;
  } cases[] = {
      {"7", "加", "2.5", "9.5"},  {"7", "减", "10", "-3"},   {"7", "乘", "3", "21"},
      {"7", "除", "2", "3.5"},    {"7.9", "整除", "2", "3"}, {"-7", "余数", "3", "-1"},
      {"7", "余数", "-3", "1"},   {"7", "整除", "0", "0"},   {"7", "余数", "0.5", "0"},
      {"-2.5", "取整", "", "-3"}, {"7", "未知", "1", "7"},   {"abc", "加", "1", "1"},
      {"1", "等于", " 0.50 ", " 0.50 "},
  };
  for (const Case& c : cases) {
    // The start value is set anew for each row. Text that is no number counts as 0, so "abc" plus
    // 1 is 1; dividing whole by 0 gives 0; an unknown operation leaves the 7; 等于 copies the text
    // with its spaces.
    graph.Variables[0] = G(c.start);
    graph.ApplyArithmetic(G("变量1"), G(c.op), G(c.number));
    EXPECT_EQ(Var(1), c.result) << c.start << c.op << c.number;
  }
}

TEST_F(GraphRegisters, RegistersAreIntegersAndOtherNamesMeanTheAccumulator) {
  Run({"变量初值=变量:分支变量,值:7",
       "运算-数字=变量:分支变量,运算:乘,数字:1.5",
       "变量初值=变量:运算器,值:\"1,5\"",
       "运算-数字=变量:未定义,运算:加,数字:2",
       "变量初值=变量:变量2,值:4",
       "变量交换=变量:变量2,变量:身份号",
       "运算-变量=变量:变量3,运算:等于,变量:分支变量",
       "运算-函数=变量:变量4,运算:等于,函数:round",
       "变量初值=变量:其他,值:9"});
  EXPECT_EQ(graph.BranchValue, 10);  // 7 * 1.5 = 10.5, floored
  EXPECT_EQ(U(graph.Accumulator), "2");  // "1,5" is no number: 0 + 2
  // The swap gives the 4 of 变量2 to 身份号, whose 0 comes back as the "0" checked below.
  EXPECT_EQ(graph.IdNumber, 4);
  EXPECT_EQ(Var(2), "0");
  EXPECT_EQ(Var(3), "10");
  EXPECT_EQ(Var(4), "2");  // round of the accumulator
}

TEST_F(GraphRegisters, FunctionsOfTheAccumulator) {
  struct Case {
    const char* acc;
    const char* function;
    const char* result;
  } cases[] = {{"2.5", "round", "2"}, {"3.5", "round", "4"}, {"-2.5", "floor", "-3"},
               {"16", "sqrt", "4"},   {"-3", "abs", "3"},    {"0", "cos", "1"},
               {"2", "未知", "0"}};
  // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. An unknown function gives 0.
  for (const Case& c : cases) {
    graph.Accumulator = G(c.acc);
    graph.Variables[0].clear();
    program.Clear();
    program.Add(G(std::string("运算-函数=变量:变量1,运算:等于,函数:") + c.function));
    // Run is not used here because it calls ResetRegisters first, and the accumulator set above is
    // the input.
    graph.RunGraphStatements(0, {});
    EXPECT_EQ(Var(1), c.result) << c.acc << c.function;
  }
}

TEST_F(GraphRegisters, RandomNumbersGoToTheirRegister) {
  fakes::ScriptedRandom random({7, 3, 5});
  fakes::ScopedRandom useRandom(random);
  Run({"产生随机数=变量:分支变量,范围:10", "产生随机数=变量:定时次数,范围:10",
       "产生随机数=变量:变量1,范围:0"});
  EXPECT_EQ(graph.BranchValue, 7);
  EXPECT_EQ(graph.TimerCount, 0);  // 定时次数 writes the accumulator
  EXPECT_EQ(U(graph.Accumulator), "3");
  // A range of 0 gives 0, though the script's next number is 5; the generator is still seeded once
  // for this statement, making three calls.
  EXPECT_EQ(Var(1), "0");
  EXPECT_EQ(random.randomizeCalls, 3);
}

TEST_F(GraphRegisters, ConditionsCompareTextOrNumbers) {
  struct Case {
    const char* values;
    bool result;
  } cases[] = {
      {"运算器,等于,1", true},        {"运算器,等于,1.0", false},   {"运算器,大于等于,1.0", true},
      {"变量1,大于,变量2", true},      {"变量1,大于,5", false},       {"变量1,不等于,3", false},
      {"变量3,相似,兔", true},         {"变量3,是,兔子1", true},      {"分支变量,小于,1", false},
      {"变量1,小于等于,3", true},      {"运算器,未知,1", false},      {"变量3,等于,\"a,b\"", false},
      {"鼠标坐标X,等于,12", true},     {"鼠标坐标Y,等于,34", true},
  };
  graph.Accumulator = "1";
  graph.Variables[0] = "3";
  graph.Variables[1] = "2";
  graph.Variables[2] = G("兔子1");
  graph.BranchValue = 1;
  // The second argument is the mouse position, x then y. 等于 compares text, so "1" differs from
  // "1.0", while 大于等于 compares numbers and accepts them; 相似 finds 兔 within 兔子1.
  for (const Case& c : cases) EXPECT_EQ(graph.EvalGraphCondition(G(c.values), "12,34"), c.result) << c.values;
}

TEST_F(GraphRegisters, AccumulatorLoadsAndStores) {
  graph.Variables[4] = "42";
  graph.BranchValue = 5;
  // The quotes around the name are removed before the look-up, so this reads slot 4.
  graph.AccumulatorLoad(G("\"变量5\""));
  EXPECT_EQ(graph.Accumulator, "42");
  graph.AccumulatorStore(G("身份号"));
  EXPECT_EQ(graph.IdNumber, 42);
  graph.AccumulatorLoad(G("分支变量"));
  EXPECT_EQ(graph.Accumulator, "5");
  graph.AccumulatorStore(G("变量1"));
  EXPECT_EQ(Var(1), "5");
  graph.AccumulatorStore(G("别的"));  // nothing
  EXPECT_EQ(Var(1), "5");
}

}  // namespace
}  // namespace hlxk
