// Block programs translated to Python-like text: one line per keyword row,
// the program's shape (functions first, module-level statements), blocks by
// indentation and whole generated programs.
#include <gtest/gtest.h>

#include <vector>

#include "blocklang/code_generator.h"
#include "blocklang/graph_test_support.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_graph::FillProgram;

// Feeds short block programs to GeneratePython and compares the text it writes. Generate converts
// the lines to GBK and returns the whole output; Statements cuts off the register lines at its
// start and the empty line at its end, so the keyword table can look at one statement alone. The
// later tests compare whole outputs, where indentation, the order of functions and the register
// lines matter as well.
TStringList Generate(std::initializer_list<const char*> utf8Lines, const TStringList& voices = {}) {
  TStringList lines, out;
  FillProgram(lines, utf8Lines);
  GeneratePython(lines, voices, out);
  return out;
}

// The lines after the register lines, without the closing empty line.
std::vector<AnsiString> Statements(const TStringList& out) {
  std::vector<AnsiString> body;
  // Register lines such as "aa=0" or "reg0=0" end in "=0" and hold no space. A first statement of
  // that form would be skipped too, so a row whose result begins with one cannot be checked this
  // way; the table sets 变量3 to 7, giving "reg2=7".
  int i = 0;
  while (i < out.Count() && out[i].ends_with("=0") && out[i].find(' ') == AnsiString::npos) ++i;
  for (; i + 1 < out.Count(); ++i) body.push_back(out[i]);
  return body;
}

// The generator's output is GBK, so the expected lines, written in UTF-8, are converted before
// comparing.
std::vector<AnsiString> Gbk(const std::vector<const char*>& utf8) {
  std::vector<AnsiString> lines;
  for (const char* line : utf8) lines.push_back(platform::Utf8ToGbk(line));
  return lines;
}

TEST(PyGeneratorTest, EachKeywordRowWritesItsLine) {
  // An empty list means that the statement writes nothing, while a list with one empty text means
  // that it writes a blank line.
  struct Row { const char* statement; std::vector<const char*> lines; };
  // Some values are worked out on the way: a scale of 150 becomes 150 / 100 = 1.5, and a random
  // move halves its ranges, so 100 gives 50 and 51 gives 25 with the remainder dropped. 变量1 is
  // reg0, so 变量2 is reg1. A condition without a variable tests the accumulator, written aa, as 分支
  // does. Statements such as endloop and endif, and unknown keywords, write nothing.
  const Row rows[] = {
      {"复制一个=数量:3", {"xk_copy(3)#复制一个"}},
      {"删除素材=", {"xk_del()#删除素材"}},
      {"背景=背景:", {"xk_bk()#背景"}},
      {"背景=背景:草地", {"xk_bk(\"草地\")#背景"}},
      {"运动模式=a:x,b:y,c:z,d:w", {"xk_mode(\"x\",\"y\",\"z\",\"w\")#运动模式"}},
      {"运动=秒:2,模式:快", {"xk_run_time(2,\"快\")#运动"}},
      {"运动秒数=秒:2,模式:快", {}},
      {"字幕=秒:1,文字:好", {}},
      {"停顿=秒:1", {}},
      {"比例缩放=比例:150", {"xk_zoom(1.5)#比例缩放"}},
      {"中断=", {"exit#中断"}},
      {"画布显示=", {"paint()#画布显示"}},
      {"重新运行=", {"xk_restart()#重新运行"}},
      {"计时器=秒:10,方式:启动,动作:over", {"xk_timer(\"10\",\"启动\",\"over\")#计时器"}},
      {"自绘素材=名称:\"画\",模式:单幅", {"xk_load_file(\"画\",'')#自绘素材"}},
      {"轨迹线=\"1,2;3,4\"", {"xk_trk(\"1,2;3,4\")#轨迹线"}},
      {"随机移动=x:100,y:51", {"v0=50-rand(100)#产生随机数", "v1=25-rand(51)", "xk_move(v0,v1)#相对移动"}},
      {"随机旋转=角度:90", {"v0=45-rand(90)#产生随机数", "xk_rotate(v0)#旋转"}},
      {"随机缩放=比例:20", {"v0=10-rand(20)#产生随机数", "xk_zoom(1+v0/100)#缩放"}},
      {"延时=毫秒:200", {"paint()#画布显示", "delay(200)#延时"}},
      {"翻转=方向:垂直", {"xk_rotate_v()#垂直翻转"}},
      {"图层显示与隐藏=模式:显示,对象:素材", {"xk_layer_show(1,1)#图层素材显示"}},
      {"图层显示与隐藏=模式:隐藏,对象:图层", {"xk_layer_show(0,0)#图层隐藏"}},
      {"有无边框=边框:有", {"xk_border(1)#加边框"}},
      {"颜色渐变=程度:3", {"xk_gradual()#颜色渐变", "xk_gradual_size(3)#渐变程度"}},
      {"说话=发音人:小燕,说话:\"你好,朋友\"", {"xk_voice(\"v-yan\")#选语音", "xk_speak(\"你好,朋友\")#说话"}},
      {"素材接触=名称:球,模块:hit", {"aa=xk_touch(\"球\",0.5)#素材接触", "if(aa==1): hit()#素材接触"}},
      {"对话框=标题:问,文字:好", {"aa=xk_dialog(\"问\",\"好\")#对话框"}},
      {"鼠标选中=a:猫,b:狗", {"aa=xk_mouse_select(x,y,\"猫\",\"狗\")#鼠标选中"}},
      {"等待按键=键:回车", {"aa=waitkey(\"回车\")#等待按键"}},
      {"标签=文字:天,方向:纵向", {"xk_text(\"天\",11)#标签"}},
      {"标签字号=字号:4", {"xk_text_set('',4,'')#标签字号设置"}},
      {"标签字号=字号:1000", {}},
      {"标签字体=字体:黑体", {"xk_text_set(\"黑体\",0,'')#标签字体"}},
      {"注释=说明:开始", {"#开始"}},
      {"注释=说明:", {""}},
      {"显示与隐藏=名称:未见,状态:隐藏", {}},
      {"产生随机数=变量:变量2,范围:10", {"reg1=rand(10)#产生随机数"}},
      {"变量初值=变量:变量3,值:7", {"reg2=7"}},
      {"运算器存值=变量:变量1", {"reg0=aa"}},
      {"运算器取值=来源:鼠标Y", {"aa=cursor_y"}},
      {"运算-数字=变量:变量1,运算:加,数:5", {"reg0=reg0+5#运算-数字"}},
      {"运算-变量=变量:变量1,运算:减,变量:变量2", {"reg0=reg0-reg1"}},
      {"运算-变量=变量:变量1,运算:减", {""}},
      {"运算-函数=变量:变量1,运算:等于,函数:cos", {"reg0=cos(aa)"}},
      {"变量交换=变量:变量1,变量:变量2", {"reg0,reg1=reg1,reg0#变量交换"}},
      {"看变量=", {"printf(reg0)", "printf(reg1)", "printf(reg2)", "printf(reg3)", "printf(reg4)",
                   "printf(reg5)", "printf(reg6)", "printf(reg7)", "printf(reg8)", "printf(reg9)"}},
      {"看运算值=", {"print(aa)"}},
      {"看变量值=", {}},
      {"条件=变量:运算器,关系:等于,值:1", {"if (aa==1):#条件"}},
      {"条件=关系:等于,值:1", {"if (aa==1):#条件"}},
      {"分支=值:2", {"if(aa==2):#条件"}},
      {"循环=次数:5", {"for v0 in range(0,5):#循环"}},
      {"循环中断=", {"break"}},
      {"endloop=", {}},
      {"endif=", {}},
      {"未知语句=a:1", {}},
  };
  TStringList voices;
  // Voices are name=value lines: the speaker 小燕 in the 说话 row is looked up here and written as
  // "v-yan".
  voices.Add("小燕=v-yan"_gbk);
  for (const Row& row : rows) {
    // A leading statement takes the flag that every generation starts with.
    const TStringList out = Generate({"开始=a:0", row.statement}, voices);
    // The leading 开始 adds no statement line of its own, so what remains comes from the row.
    EXPECT_EQ(Statements(out), Gbk(row.lines)) << row.statement;
    ASSERT_FALSE(out.Empty());
    EXPECT_EQ(out[out.Count() - 1], "") << row.statement;
  }
}

TEST(PyGeneratorTest, EmptyProgramIsOneEmptyLine) {
  // Not even the "aa=0" line appears here: the output is one empty line, which callers can rely on
  // finding last.
  EXPECT_EQ(Generate({}).Lines(), std::vector<AnsiString>{""});
  // Statements without a Python-like line leave only the closing line.
  EXPECT_EQ(Generate({"运动秒数=秒:1", "运动秒数=秒:2"}).Lines(), std::vector<AnsiString>{""});
}

TEST(PyGeneratorTest, BlocksIndentByDepthWithoutClosingLines) {
  // The condition and the loop inside it each add two spaces, so the position in the loop stands
  // at four. endloop and endif write nothing but bring the depth back; 否则 steps out one level for
  // "else:" and in again for its body. The last position, after endif, is back at the margin,
  // which is how the text shows that the block has ended.
  const TStringList out = Generate({
      "开始=a:0", "条件=关系:大于,值:1", "循环=次数:5", "位置=x:1,y:2", "循环中断=", "endloop=",
      "否则=", "位置=x:3,y:4", "endif=", "位置=x:5,y:6",
  });
  EXPECT_EQ(out.Lines(), Gbk({
                             "aa=0",
                             "if (aa>1):#条件",
                             "  for v0 in range(0,5):#循环",
                             "    xk_move_to(1,2)#位置",
                             "    break",
                             "else:",
                             "  xk_move_to(3,4)#位置",
                             "xk_move_to(5,6)#位置",
                             "",
                         }));
}

TEST(PyGeneratorTest, FixtureProgramGivesItsWholeText) {
  // The literal is split after \x03 so that the digit after it does not join the escape; the style
  // text behind that mark must not reach the output. 变量参数 makes the next statement take variables
  // for its values, so 位置 is written with reg0 and reg1 instead of 400 and 300.
  const TStringList out = Generate({
      "背景=背景:草地\x03" "1.5_1\tcolor=1",
      "调用模块=模块:走路",
      "调出素材=名称:兔子,大小:100",
      "调出素材=名称:星,模式:多幅",
      "选择素材=名称:兔子",
      "变量初值=变量:变量1,值:3",
      "变量参数=",
      "位置=坐标X:400,坐标Y:300",
      "按钮=文字:开,x:1,y:2,w:3,h:4",
      "说话=发音人:,说话:开",
      "endblock=",
      "模块=名称:走路",
      "运算-数字=变量:变量1,运算:加,数:1",
      "endblock=",
      "鼠标单击=",
      "调出素材=名称:球",
      "endblock=",
      "定时器=毫秒:200",
      "endblock=",
      "手指按下=",
      "旋转=角度:30",
      "endblock=",
  });
  // Function bodies are gathered first, ending in paint(), and the module-level statements follow
  // the register lines. 走路 is called before it is defined, yet both places name it fun0. Loaded
  // materials are numbered in order of appearance: 兔子 is sc0, 星 is sc1 and 球, loaded inside the
  // click, is sc2, so selecting 兔子 by name becomes sc0. The empty speaker writes no xk_voice line,
  // and the button's own line names button_0, the function made from its block.
  EXPECT_EQ(out.Lines(), Gbk({
                             "def button_0():#按钮0",
                             "  global aa,reg0",
                             "  xk_speak(\"开\")#说话",
                             "  paint()",
                             "def fun0():#自定义函数",
                             "  global aa,reg0",
                             "  reg0=reg0+1#运算-数字",
                             "  paint()",
                             "def click():#鼠标单击",
                             "  global aa,reg0",
                             "  sc2=xk_load(\"球\")#调出素材",
                             "  paint()",
                             "def dotimer():#定时器",
                             "  global aa,reg0",
                             "  paint()",
                             "def event_0():#手指按下",
                             "  global aa,reg0",
                             "  xk_rotate(30)#旋转",
                             "  paint()",
                             "sc1=\"\"",
                             "sc0=\"\"",
                             "aa=0",
                             "reg0=0",
                             "xk_bk(\"草地\")#背景",
                             "fun0()#调用自定义函数",
                             "sc0=xk_load(\"兔子\")#调出素材",
                             "sc1=xk_load_all(\"星\")#调出素材",
                             "aa=xk_select(sc0)#选择素材",
                             "reg0=3",
                             "xk_move_to(reg0,reg1)#位置",
                             "xk_button(\"开\",1,2,3,\"4\",\"button_0\")#按钮0",
                             "onclick(\"click\")#鼠标单击",
                             "timer(200,\"dotimer\")#定时器",
                             "",
                         }));
}

}  // namespace
}  // namespace hlxk
