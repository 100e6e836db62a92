// Block programs translated to C-like text: the shared translation helpers,
// one line per keyword row, indentation and whole generated programs.
#include <gtest/gtest.h>

#include <vector>

#include "blocklang/code_generator.h"
#include "blocklang/operand_translation.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Statements are written as UTF-8 literals here while the generator works on GBK, so each line is
// converted on the way in. Expected output containing Chinese goes through the same conversion,
// since lines are compared byte for byte.
TStringList Program(std::initializer_list<const char*> utf8Lines) {
  TStringList lines;
  for (const char* line : utf8Lines) lines.Add(platform::Utf8ToGbk(line));
  return lines;
}

// Runs one whole generation with its own output list, so nothing carries over between calls. The
// voices are "name=id" lines; without them no speaker name can be looked up.
TStringList Generate(const TStringList& lines, const TStringList& voices = {}) {
  TStringList out;
  GenerateC(lines, voices, out);
  return out;
}

// The lines between "{" after int main() and its closing "}".
std::vector<AnsiString> MainBody(const TStringList& out) {
  std::vector<AnsiString> body;
  // If no line equals "int main()", the index runs to the end and the result is an empty body
  // rather than a read past the list.
  int i = 0;
  while (i < out.Count() && out[i] != "int main()") ++i;
  // The step of two passes over "int main()" and its "{". Only a "}" in the first column ends the
  // body: braces of nested blocks are indented, so they are collected like other lines.
  for (i += 2; i < out.Count() && out[i] != "}"; ++i) body.push_back(out[i]);
  return body;
}

// A label runs up to its colon and is dropped, while the commas between parts stay. A part without
// a colon therefore leaves an empty value, as "a,b:1" gives ",1". Inside quotes neither colon nor
// comma separates anything, and the quotes themselves are kept.
TEST(OperandTranslationTest, ValueListsDropLabelsAndKeepQuotedRuns) {
  struct Case { const char* part; const char* values; };
  const Case cases[] = {
      {"名称:兔子,位置调整:", "兔子,"},
      {"a,b:1", ",1"},
      {"文字:\"a,b:c\",字号:24", "\"a,b:c\",24"},
      {"坐标X:400,坐标Y:300", "400,300"},
      {"", ""},
  };
  for (const Case& c : cases) {
    GenerationState state;
    // A new state starts with this flag set, which would turn the values into register names; it
    // is cleared so that the real values come back.
    state.argsFromVariables = false;
    EXPECT_EQ(ArgValues(platform::Utf8ToGbk(c.part), state), platform::Utf8ToGbk(c.values)) << c.part;
  }
}

// The flag works once: the first call that has labelled values uses it up. Five values become reg0
// to reg4, and the next call gives the plain "1" again.
TEST(OperandTranslationTest, VariableArgumentsReplaceAtMostTenValuesOnce) {
  GenerationState state;
  EXPECT_EQ(ArgValues("a:1,b:2,c:3,d:4,e:5", state), "reg0,reg1,reg2,reg3,reg4");
  EXPECT_FALSE(state.argsFromVariables);
  EXPECT_EQ(ArgValues("a:1", state), "1");
  state.argsFromVariables = true;
  // Twelve values give only reg0 to reg9; the last two are dropped, not passed on as plain values.
  EXPECT_EQ(ArgValues("a:1,a:2,a:3,a:4,a:5,a:6,a:7,a:8,a:9,a:10,a:11,a:12", state),
            "reg0,reg1,reg2,reg3,reg4,reg5,reg6,reg7,reg8,reg9");
  state.argsFromVariables = true;
  EXPECT_EQ(ArgValues("", state), "");
  EXPECT_TRUE(state.argsFromVariables) << "a statement without labelled values keeps the flag";
}

// Each row names the converter to call. 变量N becomes reg(N-1), so 变量10 is reg9, and 运算器 becomes aa.
// A condition of two values compares aa, one of three names its left side first. An unknown
// relation or operator, or a wrong number of values, gives empty text.
TEST(OperandTranslationTest, ExpressionsOfConditionsArithmeticAndOperands) {
  struct Case { AnsiString (*code)(std::string_view); const char* values; const char* text; };
  const Case cases[] = {
      {CodeCondition, "大于等于,5", "if (aa>=5)"},
      {CodeCondition, "不等于,变量1", "if (aa!=变量1)"},
      {CodeCondition, "比较,5", ""},
      {CodeCondition, "变量1,等于,1", "if (reg0==1)"},
      {CodeCondition, "运算器,小于等于,7", "if (aa<=7)"},
      {CodeCondition, "变量2,像,1", ""},
      {CodeVariableOp, "变量1,加,变量2", "reg0=reg0+reg1"},
      {CodeVariableOp, "运算器,等于,变量3", "aa=reg2"},
      {CodeVariableOp, "变量1,余数,7", "reg0=reg0%aa"},
      {CodeVariableOp, "变量1,加", ""},
      {CodeVariableOp, "变量1,加,变量2,变量3", ""},
      {CodeFunctionOp, "变量1,等于,sin", "reg0=sin(aa)"},
      {CodeNumberOp, "变量2,乘,3", "reg1=reg1*3"},
      {CodeNumberOp, "变量2,开方,3", ""},
      {CodeOperand, "鼠标x", "aa=cursor_x"},
      {CodeOperand, "\"变量10\"", "aa=reg9"},
      {CodeOperand, "坐标Y", "aa=xk_select_cy()"},
      {CodeOperand, "素材身份号", "aa=xk_get_value()"},
      {CodeOperand, "素材状态-隐藏", "aa=xk_state(\"隐藏\")"},
      {CodeOperand, "5", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.code(platform::Utf8ToGbk(c.values)), platform::Utf8ToGbk(c.text)) << c.values;
}

TEST(OperandTranslationTest, IndentationNamesAndMaterials) {
  // The three arrays run in parallel. With false, C text is indented by 2 + 2 * depth and Python
  // text by 2 * depth. With true, both use 2 * depth but at least 2, so depth 2 gives 4 and depth
  // 0 still gives 2.
  const std::pair<int, bool> depths[] = {{0, false}, {1, false}, {2, false}, {0, true}, {1, true}, {2, true}, {3, true}};
  const int cWidths[] = {2, 4, 6, 2, 2, 4, 6};
  const int pyWidths[] = {0, 2, 4, 2, 2, 4, 6};
  for (size_t i = 0; i < std::size(depths); ++i) {
    EXPECT_EQ(IndentC(depths[i].first, depths[i].second).size(), static_cast<size_t>(cWidths[i])) << i;
    EXPECT_EQ(IndentPython(depths[i].first, depths[i].second).size(), static_cast<size_t>(pyWidths[i])) << i;
  }
  // The name must be non-empty, ASCII and not start with a digit. The generator keeps such a
  // module name as the function name; 走路 in the whole-program test becomes fun0 instead.
  EXPECT_TRUE(IsAsciiName("move1"));
  EXPECT_FALSE(IsAsciiName("1move"));
  EXPECT_FALSE(IsAsciiName("兔子"_gbk));
  EXPECT_FALSE(IsAsciiName(""));
  TStringList table;
  // The "$all" suffix is not part of the name, so 兔子 alone must find this row. The other row shows
  // that letter case is ignored.
  table.Add("sc0=Cat");
  table.Add("sc1="_gbk + "兔子"_gbk + "$all");
  EXPECT_EQ(FindMaterialVar("cat", table), 0);
  EXPECT_EQ(FindMaterialVar("兔子"_gbk, table), 1);
  EXPECT_EQ(FindMaterialVar("dog", table), -1);
}

// Each row is generated as a program of its own and its complete main body is compared,
// indentation included. An empty list means that the statement writes nothing, unlike {""}, which
// is one blank line. Numbers may be worked out beforehand: 比例:150 becomes 1.5, and 随机移动 with y:51
// subtracts from 25, the half rounded down.
TEST(CGeneratorTest, EachKeywordRowWritesItsLine) {
  struct Row { const char* statement; std::vector<const char*> lines; };
  const Row rows[] = {
      {"复制一个=数量:3", {"  xk_copy(3);//复制一个"}},
      {"放到图层=图层:2", {"  xk_put_layer(2);//放到图层"}},
      {"复制到轨迹线=名称:星", {"  xk_copy_to_trk(\"星\");//复制到轨迹线"}},
      {"删除素材=", {"  xk_del();//删除素材"}},
      {"背景=背景:", {"  xk_bk();//背景"}},
      {"运动模式=a:x,b:y,c:z,d:w", {"  xk_mode(\"x\",\"y\",\"z\",\"w\");//运动模式"}},
      {"运动秒数=秒:2,模式:快", {"  xk_run_time(2,\"快\");//运动秒数"}},
      {"字幕=秒:1,文字:好", {"  xk_run_time(1,\"好\");//字幕"}},
      {"单次运动=", {"  xk_run_one();//单次运动"}},
      {"比例缩放=比例:150", {"  xk_zoom(1.5);//比例缩放"}},
      {"图层缩放=比例:90", {"  xk_layer_zoom(0.9);//图层缩放"}},
      {"相对移动=x:10,y:-5", {"  xk_move(10,-5);//相对移动"}},
      {"移到坐标=速度:3,a:p,b:q", {"  xk_move_to_cursor(3,\"p\",\"q\");//移到坐标"}},
      {"素材动作=动作:走,次数:2", {"  xk_act_m(\"走\",2);//素材动作"}},
      {"取人物坐标=部位:手", {"  xk_body_cursor(\"手\");//取人物坐标"}},
      {"画长方形=x:0,y:0,w:10,h:5,c:红", {"  xk_draw_rect(0,0,10,5,\"红\");//画长方形"}},
      {"配音=文件:a.wav,次数:1", {"  xk_playsound(\"a.wav\",\"1\");//配音"}},
      {"接触显示=", {"  xk_touch_show(0.5);//接触显示"}},
      {"中断=", {"  exit;//中断"}},
      {"拖动素材=", {"  xk_drag_to(x,y);//拖动素材"}},
      {"自绘素材=名称:\"画\",模式:单幅", {"  xk_load_file(\"画\",'');//自绘素材"}},
      {"自绘素材=名称:画,模式:多幅", {"  xk_load_file_all(\"画\",'');//自绘素材"}},
      {"轨迹线=\"1,2;3,4\"", {"  xk_trk(\"1,2;3,4\");//轨迹线"}},
      {"随机移动=x:100,y:51", {"  int v0=50-rand(100);//产生随机数", "  int v1=25-rand(51);",
                                "  xk_move(v0,v1);//相对移动"}},
      {"随机旋转=角度:90", {"  int v0=45-rand(90);//产生随机数", "  xk_rotate(v0);//旋转"}},
      {"随机缩放=比例:20", {"  int v0=10-rand(20);//产生随机数", "  xk_zoom(1+v0/100);//缩放"}},
      {"延时=毫秒:200", {"  paint();//画布显示", "  delay(200);//延时"}},
      {"翻转=方向:水平", {"  xk_rotate_h();//水平翻转"}},
      {"翻转=方向:垂直", {"  xk_rotate_v();//垂直翻转"}},
      {"图层显示与隐藏=模式:显示,对象:素材", {"  xk_layer_show(1,1);//图层素材显示"}},
      {"图层显示与隐藏=模式:隐藏,对象:图层", {"  xk_layer_show(0,0);//图层隐藏"}},
      {"有无边框=边框:有", {"  xk_border(1);//加边框"}},
      {"有无边框=边框:无", {"  xk_border(0);//去边框"}},
      {"颜色渐变=程度:3", {"  xk_gradual();//颜色渐变", "  xk_gradual_size(3);//渐变程度"}},
      {"颜色渐变=程度:0", {"  xk_gradual();//颜色渐变"}},
      {"说话=发音人:小燕,说话:\"你好,朋友\"", {"  xk_voice(\"v-yan\");//选语音", "  xk_speak(\"你好,朋友\");//说话"}},
      {"素材接触=名称:球,模块:hit", {"  aa=xk_touch(\"球\",0.5);//素材接触", "  if(aa==1) hit();//素材接触"}},
      {"对话框=标题:问,文字:好", {"  aa=xk_dialog(\"问\",\"好\");//对话框"}},
      {"等待按键=键:回车", {"  aa=waitkey(\"回车\");//等待按键"}},
      {"标签=文字:天,方向:纵向", {"  xk_text(\"天\",11);//标签"}},
      {"标签=文字:天,方向:横向", {"  xk_text(\"天\",1);//标签"}},
      {"标签字号=字号:3", {}},
      {"标签字号=字号:1000", {}},
      {"标签字号=字号:4", {"  xk_text_set('',4,'');//标签字号设置"}},
      {"注释=说明:开始", {"  //开始"}},
      {"注释=说明:", {""}},
      {"分段=", {}},
      {"显示与隐藏=名称:未见,状态:隐藏", {}},
      {"产生随机数=变量:变量2,范围:10", {"  reg1=rand(10);//产生随机数"}},
      {"变量初值=变量:变量3,值:7", {"  reg2=7;"}},
      {"运算器存值=变量:变量1", {"  reg0=aa;"}},
      {"运算器取值=来源:鼠标Y", {"  aa=cursor_y;"}},
      {"运算-数字=变量:变量1,运算:加,数:5", {"  reg0=reg0+5;//运算-数字"}},
      {"运算-变量=变量:变量1,运算:减,变量:变量2", {"  reg0=reg0-reg1;//运算-变量"}},
      {"运算-函数=变量:变量1,运算:等于,函数:cos", {"  reg0=cos(aa);"}},
      {"变量交换=变量:变量1,变量:变量2", {"  double v0=reg0;reg0=reg1;reg1=v0;//变量交换"}},
      {"条件=变量:运算器,关系:等于,值:1", {"  if (aa==1)//条件", "  {"}},
      {"条件=变量:变量2,关系:大于,值:3", {"  if (reg1>3)//条件", "  {"}},
      {"分支=值:2", {"  if(aa==2)//条件", "  {"}},
      {"循环中断=", {"  break;"}},
      {"未知语句=a:1", {}},
  };
  TStringList voices;
  // Read by the 说话 row: speaker 小燕 is replaced by v-yan in the xk_voice line.
  voices.Add("小燕=v-yan"_gbk);
  for (const Row& row : rows) {
    // A leading statement takes the flag that every generation starts with.
    const TStringList out = Generate(Program({"开始=a:0", row.statement}), voices);
    std::vector<AnsiString> expected;
    for (const char* line : row.lines) expected.push_back(platform::Utf8ToGbk(line));
    std::vector<AnsiString> body = MainBody(out);
    // Comparing whole vectors also catches surplus lines, including any that the leading statement
    // might write.
    EXPECT_EQ(body, expected) << row.statement;
  }
}

// With no variables or materials in use there is no declaration line above main; the blank line
// after the closing brace is still written.
TEST(CGeneratorTest, EmptyProgramIsMainAlone) {
  const TStringList out = Generate({});
  EXPECT_EQ(out.Lines(), (std::vector<AnsiString>{"int main()", "{", "}", ""}));
}

TEST(CGeneratorTest, NestedBlocksIndentByDepth) {
  const TStringList out = Generate(Program({
      "开始=a:0", "条件=关系:大于,值:1", "循环=次数:5", "位置=x:1,y:2", "endloop=", "endif=",
      "否则=",
  }));
  const std::vector<AnsiString> expected = {
      "if (aa>1)//条件"_gbk, "{", "int v0;", "for(v0=0;v0<5;v0++)//循环"_gbk, "{",
      "xk_move_to(1,2);//位置"_gbk, "}", "}"};
  // Leading spaces of each expected line: 2 directly in main, 4 inside the condition, 6 inside the
  // loop.
  const std::vector<size_t> widths = {2, 2, 4, 4, 4, 6, 6, 2};
  const std::vector<AnsiString> body = MainBody(out);
  // Guards the indexing below. The body may be longer, because what 否则 writes after the closed
  // condition is not compared here.
  ASSERT_GE(body.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(body[i].substr(widths[i]), expected[i]) << i;
    // The line above cuts off the indentation without looking at it; this proves that the cut part
    // was all spaces and that no further space follows.
    EXPECT_EQ(body[i].find_first_not_of(' '), widths[i]) << i;
  }
}

// Covers what single rows cannot show. The id mark and attributes after 草地 must not reach the
// text. 走路 is called before it is defined, yet both places must say fun0. 变量参数 writes no line but
// turns the 400,300 of the next statement into reg0,reg1, after which the button has its own
// numbers again. Statements from the button to its endblock move out of main into button_0.
TEST(CGeneratorTest, FixtureProgramGivesItsWholeText) {
  const TStringList out = Generate(Program({
      "背景=背景:草地\x03" "1.5_1\tcolor=1",
      "调出素材=名称:兔子,大小:100",
      "调出素材=名称:星,模式:多幅",
      "选择素材=名称:兔子",
      "调用模块=模块:走路",
      "变量初值=变量:变量1,值:3",
      "变量参数=",
      "位置=坐标X:400,坐标Y:300",
      "按钮=文字:开,x:1,y:2,w:3,h:4",
      "说话=发音人:,说话:开",
      "endblock=",
      "模块=名称:走路",
      "相对移动=x:5,y:0",
      "endblock=",
      "模块=名称:move1",
      "endblock=",
      "手指按下=",
      "旋转=角度:30",
      "endblock=",
  }));
  // Materials are numbered in loading order, 兔子 as sc0 and 星 as sc1, but declared in reverse.
  // Selecting 兔子 uses its variable instead of the quoted name. Every function ends with paint(),
  // even the empty move1, and the empty speaker gives no xk_voice line.
  const TStringList expected = Program({
      "char sc1;",
      "char sc0;",
      "double aa,reg0;",
      "int main()",
      "{",
      "  xk_bk(\"草地\");//背景",
      "  sc0=xk_load(\"兔子\");//调出素材",
      "  sc1=xk_load_all(\"星\");//调出素材",
      "  aa=xk_select(sc0);//选择素材",
      "  fun0();//调用自定义函数",
      "  reg0=3;",
      "  xk_move_to(reg0,reg1);//位置",
      "  xk_button(\"开\",1,2,3,\"4\",\"button_0\");//按钮0",
      "}",
      "",
      "void button_0()//按钮0",
      "{",
      "  xk_speak(\"开\");//说话",
      "  paint();",
      "}",
      "void fun0()//自定义函数",
      "{",
      "  xk_move(5,0);//相对移动",
      "  paint();",
      "}",
      "void move1()//自定义函数",
      "{",
      "  paint();",
      "}",
      "void event_0()//手指按下",
      "{",
      "  xk_rotate(30);//旋转",
      "  paint();",
      "}",
  });
  // The full line lists are compared, so the order of declarations, main and functions counts, as
  // does the blank line after main.
  EXPECT_EQ(out.Lines(), expected.Lines());
}

}  // namespace
}  // namespace hlxk
