// Display texts of program rows: the text beside each block, its style and
// whether the row is timed, keyword by keyword.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <vector>

#include "blockeditor/program_graph_model.h"
#include "blockeditor/statement_display_text.h"
#include "foundation/caches.h"
#include "foundation/sound_files.h"
#include "foundation/vocabulary.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using Style = TDisplayStyle;

// Sound lengths, voices and speech files by table.
class TableSources : public TDisplayTextSources {
 public:
  // Tests fill these directly. Both are keyed by exact text, and seconds serves sound files as
  // well as the made-up keys that SpeechFile returns.
  std::map<AnsiString, AnsiString> seconds, voices;
  // An empty result means the length is unknown, and the row is then shown without one. The flag
  // is ignored, so the table answers alike whichever way it is asked.
  AnsiString SoundSeconds(const AnsiString& path, bool) override {
    const auto it = seconds.find(path);
    return it == seconds.end() ? AnsiString() : it->second;
  }
  // An empty result means the name does not resolve, which makes the caller keep the voice in
  // force.
  AnsiString ResolveVoice(const AnsiString& name) override {
    const auto it = voices.find(name);
    return it == voices.end() ? AnsiString() : it->second;
  }
  // Joins the three inputs instead of naming a real file, so a test can enter a length under a key
  // such as "v1|你好|中速" and see at once if the wrong voice, text or speed was used.
  AnsiString SpeechFile(const AnsiString& voice, const AnsiString& text, const AnsiString& speed) override {
    return voice + "|" + text + "|" + speed;
  }
};

// "<keyword>=p0:<v0>,p1:<v1>,..." with an id and attributes.
AnsiString L(const AnsiString& keyword, std::initializer_list<AnsiString> values) {
  AnsiString line = keyword + "=";
  int n = 0;
  for (const AnsiString& v : values) {
    // The comma goes before every value but the first, so an empty list gives just "<keyword>="
    // followed by the id.
    if (n > 0) line += ",";
    // The labels are p0, p1 and so on instead of real ones, so the expected texts can only come
    // from the position of a value. L("位置", {"400", "300"}) gives "位置=p0:400,p1:300" before the
    // id.
    line += "p" + IntToText(n++) + ":" + v;
  }
  // Every row built here has the same id, 46000.1_2_3, which the segment test uses as its key. The
  // literal is split so that the hex escape \x03 does not swallow the digits of the id.
  return line + "\x03" "46000.1_2_3\tcolor=1,2,3\tico=9";
}

// timed comes last with a default, so only the rows expected to be timed have to name it.
struct Case {
  AnsiString line;
  AnsiString text;
  Style style;
  bool timed = false;
};

// Runs each line through StatementDisplayText with the same voice and layer. The sources are
// passed by reference, so what a test sets on them between two calls takes effect in the next one.
void Check(const std::vector<Case>& cases, TDisplayTextSources& sources, const AnsiString& voice = "v0",
           int layer = 1) {
  for (const Case& c : cases) {
    const TStatementDisplay d = StatementDisplayText({c.line, voice, layer}, sources);
    EXPECT_EQ(d.text, c.text) << c.line;
    // Compared as integers so that a mismatch prints readable numbers; the failing line is printed
    // with it.
    EXPECT_EQ(static_cast<int>(d.style), static_cast<int>(c.style)) << c.line;
    EXPECT_EQ(d.timed, c.timed) << c.line;
  }
}

// Optional parts disappear together with their brackets when the value is empty. 运动模式 with an
// empty sixth value drops "(旋转-10)" even though the seventh is still 10, and an empty fifth drops
// the "[兔子]". Texts holding \x04 are cut at the first one and end in "...", so "第一行\x04第二行" shows
// as "第一行...".
TEST(StatementDisplayTextTest, PlainTexts) {
  // Left without entries: none of the rows below expects a sound length.
  TableSources s;
  const std::vector<Case> cases = {
      {L("调用模块"_gbk, {"跳舞"_gbk}), "调用模块=跳舞"_gbk, Style::PlainBlack},
      {L("运动模式"_gbk, {"随机移动"_gbk, "小"_gbk, "中速"_gbk, "连续"_gbk, "兔子"_gbk, "旋转"_gbk, "10"}),
       "运动模式=随机移动,小,中速,连续[兔子](旋转-10)"_gbk, Style::PlainBlack},
      {L("运动模式"_gbk, {"a", "b", "c", "d", "", "", "10"}), "运动模式=a,b,c,d"_gbk, Style::PlainBlack},
      {L("素材动作"_gbk, {"旋转"_gbk, "30", "兔子"_gbk}), "素材动作=旋转,30[兔子]"_gbk, Style::PlainBlack},
      {L("素材动作"_gbk, {"旋转"_gbk, "30", ""}), "素材动作=旋转,30"_gbk, Style::PlainBlack},
      {L("位置"_gbk, {"400", "300"}), "位置=400,300"_gbk, Style::PlainBlack},
      {L("大小"_gbk, {"150"}), "大小=150"_gbk, Style::PlainBlack},
      {L("背景"_gbk, {"\"d:\\图\\sky.jpg\""_gbk, "居中"_gbk, "飘动"_gbk}), "背景=sky.jpg,居中,飘动"_gbk,
       Style::PlainBlack},
      {L("旋转"_gbk, {"30"}), "旋转=30"_gbk, Style::PlainBlack},
      {L("拉伸"_gbk, {"150", "120"}), "拉伸=150,120"_gbk, Style::PlainBlack},
      {L("图层运动模式"_gbk, {"移动"_gbk, "右"_gbk, "中速"_gbk, "连续"_gbk}), "图层运动模式=移动,右,中速"_gbk,
       Style::PlainBlack},
      {L("图层显示与隐藏"_gbk, {"显示"_gbk, "图层"_gbk}), "层显隐=显示"_gbk, Style::PlainBlack},
      {L("图层选择"_gbk, {"2"}), "选图层=2"_gbk, Style::PlainBlack},
      {L("放到人物"_gbk, {"熊"_gbk, "右手"_gbk, "前"_gbk}), "放到人物=右手"_gbk, Style::PlainBlack},
      {L("显示与隐藏"_gbk, {"兔子"_gbk, "隐藏"_gbk}), "显示与隐藏=隐藏"_gbk, Style::PlainBlack},
      {L("人物摆放"_gbk, {"左手抱"_gbk, "前"_gbk}), "人物摆放=左手抱"_gbk, Style::PlainBlack},
      {L("人物摆放"_gbk, {"右手"_gbk, "前"_gbk}), "人物摆放=右手:前"_gbk, Style::PlainBlack},
      {L("人物动作"_gbk, {"挥手"_gbk, "连续"_gbk, "", "", "中速"_gbk, "添加"_gbk}),
       "人物动作=挥手,[+],连续,中速"_gbk, Style::PlainBlack},
      {L("人物动作"_gbk, {"挥手"_gbk, "连续"_gbk, "", "", "中速"_gbk, "替换"_gbk}), "人物动作=挥手,连续,中速"_gbk,
       Style::PlainBlack},
      {L("人物动作"_gbk, {"----无----"_gbk, "连续"_gbk}), "人物动作=----无----"_gbk, Style::PlainBlack},
      {L("人物表情"_gbk, {"笑"_gbk, "连续"_gbk, "中速"_gbk, "替换"_gbk, "闭合"_gbk}),
       "人物表情=笑,连续,中速<闭合>"_gbk, Style::PlainBlack},
      {L("人物表情"_gbk, {"笑"_gbk, "一次"_gbk, "慢速"_gbk, "添加"_gbk, ""}), "人物表情=笑,[+],一次,慢速"_gbk,
       Style::PlainBlack},
      {L("分页"_gbk, {""}), "分页"_gbk, Style::PlainBlack},
      {L("分页"_gbk, {"第二页"_gbk}), "分页=第二页"_gbk, Style::PlainBlack},
      {L("碰撞"_gbk, {"a", "b", "轻"_gbk, "e1", "e2"}), "碰撞=a->b[轻]e1,e2"_gbk, Style::PlainNavy},
      {L("人物碰撞"_gbk, {"a", "b", "c", "d", "e", "f", "g"}), "人物碰撞=a->b[c](d,e,f)g"_gbk, Style::PlainNavy},
      {L("文字解说"_gbk, {"第一行\x04第二行"_gbk}), "文字解说=第一行..."_gbk, Style::PlainNavy},
      {L("字幕解说"_gbk, {"标题=正文\x04更多"_gbk}), "字幕解说=正文..."_gbk, Style::PlainNavy},
      {L("图片解说"_gbk, {"a.png"}), "图片解说=a.png"_gbk, Style::PlainNavy},
      {L("运动"_gbk, {"5", ""}), "运动=5"_gbk, Style::PlainNavy, true},
      {L("定时运动"_gbk, {"5", "3"}), "定时运动=5,3"_gbk, Style::PlainNavy, true},
      {L("删除"_gbk, {"兔子"_gbk}), "删除=兔子"_gbk, Style::PlainGreen},
      {L("复制一个"_gbk, {"50", "60"}), "复制一个=50,60"_gbk, Style::PlainGreen},
      {L("计时器"_gbk, {"30", "启动"_gbk, ""}), "计时器=30,启动,"_gbk, Style::PlainGreen},
      {L("追加图片"_gbk, {"兔子"_gbk, "快速"_gbk}), "追加图片=兔子,快速"_gbk, Style::PlainGreen},
      {L("颜色调亮"_gbk, {"0"}), "颜色调亮=恢复"_gbk, Style::PlainGreen},
      {L("颜色调亮"_gbk, {"20"}), "颜色调亮=20%"_gbk, Style::PlainGreen},
      {L("封面"_gbk, {"3秒"_gbk, "题目"_gbk}), "封面=3秒,题目"_gbk, Style::PlainGreen},
      {L("选择素材"_gbk, {"兔子"_gbk, ""}), "选择素材=兔子"_gbk, Style::PlainGreen},
      {L("选择素材"_gbk, {"兔子"_gbk, "最前面"_gbk}), "选择素材=兔子,最前面"_gbk, Style::PlainGreen},
      {L("图层作为背景"_gbk, {"-1"}), "图层作为背景=当前图层"_gbk, Style::PlainGreen},
      {L("图层作为背景"_gbk, {"2"}), "图层作为背景=2"_gbk, Style::PlainGreen},
      {L("活动范围"_gbk, {"1", "2", "3", "4"}), "活动范围=1,2,3,4"_gbk, Style::PlainGreen},
      {L("素材接触"_gbk, {"兔子"_gbk, ""}), "素材接触=运算器=1/0"_gbk, Style::PlainGreen},
      {L("鼠标选中"_gbk, {"是"_gbk, "不含"_gbk}), "鼠标选中=是,不含,存运算器"_gbk, Style::PlainGreen},
      {L("运算-函数"_gbk, {"运算器"_gbk, "等于"_gbk, "sin"}), "运算-函数=运算器,等于,sin(运算器)"_gbk,
       Style::PlainGreen},
      {L("变量参数"_gbk, {}), "变量参数=变量1,变量2,..."_gbk, Style::PlainGreen},
      {L("画布清空"_gbk, {"不含背景"_gbk}), "画布清空"_gbk, Style::CaptionOnly},
      {L("循环中断"_gbk, {}), "循环中断"_gbk, Style::CaptionOnly},
      {L("轨迹线"_gbk, {}), "轨迹线"_gbk, Style::TrackMark},
      {"轨迹线=10,10;20,20\x03" "1"_gbk, "轨迹线"_gbk, Style::TrackMark},
      {L("形状修剪"_gbk, {"圆"_gbk, "1,1;2,2"}), "形状修剪"_gbk, Style::ShapeMark},
      // A temporarily deleted row shows what it shows when active.
      {"#=大小=大小:150\x03" "1"_gbk, "大小=150"_gbk, Style::PlainBlack},
  };
  // Some values are replaced, not copied: 颜色调亮 shows 恢复 for 0 but 20% for 20, and 图层作为背景 shows
  // 当前图层 for -1 but the number itself for 2. A row with "#=" in front must give the same text as
  // the row behind the prefix.
  Check(cases, s);
}

// A tab in the expected text starts the next line of the block. It stays even when nothing
// follows, as with 标签 and a time of 0, which gives "标签=你好\t" and not "<0>".
TEST(StatementDisplayTextTest, TwoLineAndColourTexts) {
  TableSources s;
  // Keyed by the full path, while the row shows just b.mp4. The rows with c.mp4 have no entry and
  // so show no length.
  s.seconds["a\\b.mp4"] = "12";
  const std::vector<Case> cases = {
      {L("视频"_gbk, {"a\\b.mp4", "不要"_gbk, "是"_gbk, "特效"_gbk, "300", "", "", "-1", "5", "10", "是"_gbk}),
       "视频=12,b.mp4\t<10>特效[O][=][倒放][静止]"_gbk, Style::Media},
      {L("视频"_gbk, {"c.mp4", "", "否"_gbk, "", "300", "", "", "2", "5", "", ""}), "视频=c.mp4\t[B2][E5]"_gbk,
       Style::Media},
      {L("视频"_gbk, {"c.mp4", "", "", "", "", "", "", "0", "", "", ""}), "视频=c.mp4\t[B0][静止]"_gbk,
       Style::Media},
      {L("标签"_gbk, {"你好"_gbk, "中"_gbk, "", "", "", "", "", "", "5"}), "标签=你好\t<5>"_gbk, Style::Placed},
      {L("标签"_gbk, {"你好"_gbk, "中"_gbk, "", "", "", "", "", "", "0"}), "标签=你好\t"_gbk, Style::Placed},
      {L("箭头"_gbk, {"右"_gbk, "特大"_gbk, "是"_gbk, "1", "2", "0"}), "箭头=右,特大,闪动\t"_gbk, Style::Placed},
      {L("箭头"_gbk, {"右"_gbk, "特大"_gbk, "否"_gbk, "1", "2", "3"}), "箭头=右,特大,不闪\t<3>"_gbk, Style::Placed},
      {L("调出素材"_gbk, {"兔子"_gbk, "150", "", "", "5", "最前面"_gbk, "飞入"_gbk, "新名"_gbk}),
       "调出素材=兔子[新名],150,\t<5>前飞入"_gbk, Style::Placed},
      {L("调出素材"_gbk, {"兔子"_gbk, "150", "", "", "0", "最后面"_gbk, "静止"_gbk, "是"_gbk}),
       "调出素材=兔子,150,\t后"_gbk, Style::Placed},
      {L("颜色"_gbk, {"10", "20", "30"}), "颜色="_gbk + IntToText(10 + 20 * 256 + 30 * 65536), Style::ColourDot},
      {L("边框颜色"_gbk, {"x", "1", ""}), "边框颜色=256"_gbk, Style::ColourDot},
      {L("绑定移动"_gbk, {"熊"_gbk, "右手"_gbk, "不转"_gbk, "5", "6", "兔子"_gbk, "跟随"_gbk, "2", "落下"_gbk}),
       "绑定移动=兔子->熊,右手,不转[跟随]\t5,6<2>[落下]"_gbk, Style::Actor},
      {L("绑定移动"_gbk, {"熊"_gbk, "右手"_gbk, "不转"_gbk, "5", "6", "", "", "0", ""}),
       "绑定移动=熊,右手,不转\t5,6"_gbk, Style::Actor},
      {L("字幕设置"_gbk, {"黑体"_gbk, "24", "上部"_gbk, "红色"_gbk, "涂色"_gbk}),
       "字幕设置="_gbk + IntToText(ColorOfChineseName("红色"_gbk)) + ",上部,黑体,24[涂色]"_gbk,
       Style::ColourDotText},
      {L("画线"_gbk, {"1", "2", "3", "4", "1/2/3"}), "画线="_gbk + IntToText(platform::RGB(1, 2, 3)),
       Style::ColourDotText},
      {L("画长方形"_gbk, {"1", "2", "3", "4", "直角"_gbk, "0/0/255"}), "画长方形="_gbk + IntToText(platform::RGB(0, 0, 255)),
       Style::ColourDotText},
      {L("画饼"_gbk, {"1", "2", "3", "4", "30", "60", "4/5/6"}), "画饼="_gbk + IntToText(platform::RGB(4, 5, 6)),
       Style::ColourDotText},
      {L("颜色替换"_gbk, {"1", "2", "3"}), "颜色替换=1,2,3"_gbk, Style::RgbDot},
      {L("动作表情"_gbk, {"熊"_gbk, "隐藏"_gbk}), "动作表情=熊,隐藏"_gbk, Style::Actor, true},
      {L("动作表情"_gbk, {"熊"_gbk, "挥手"_gbk, "连续"_gbk, "中速"_gbk, "笑"_gbk, "一次"_gbk, "慢速"_gbk, "中"_gbk,
                          "添加"_gbk, "闭合"_gbk}),
       "动作表情=熊,挥手,连续,中速\t笑,一次,慢速,中[+添加]<闭合>"_gbk, Style::Actor, true},
  };
  // Colour rows carry the colour as one number with red in the lowest byte: 10, 20, 30 becomes 10
  // + 20 * 256 + 30 * 65536 = 1971210. Parts that are not numbers or are empty count as 0, so "x",
  // "1", "" gives 256. 颜色替换 is the exception and keeps its three numbers as text.
  Check(cases, s);
}

TEST(StatementDisplayTextTest, SpeechRowsShowLengthsOfTheirSoundsAndVoices) {
  TableSources s;
  // The full name with its bracket is what gets resolved, though the row shows only 小明, the part
  // before the bracket.
  s.voices["小明[女声]"_gbk] = "v1";
  // The key has to be spelled the way SpeechFile joins it, with the resolved voice v1 and not the
  // name in the row. The second row below holds the text with spaces around it and still expects
  // 2.5, so the text is trimmed before the key is made.
  s.seconds["v1|你好|中速"_gbk] = "2.5";
  s.seconds["d:\\a.wav"] = "3";  // paths are stored quoted: they hold ":"
  // Entered without quotes, while the rows hold the path in quotes; they have to be taken off
  // before the length is looked up.
  s.seconds["d:\\m.mp3"] = "40";
  const std::vector<Case> cases = {
      {L("说话"_gbk, {"小明[女声]"_gbk, "你好"_gbk, "中速"_gbk, "", "--无--"_gbk}), "说话=2.5,你好\t[小明]"_gbk,
       Style::Speech, true},
      // A 字幕 is shown instead of the spoken text.
      {L("说话"_gbk, {"小明[女声]"_gbk, " 你好 "_gbk, "中速"_gbk, "大家好"_gbk, "兔子"_gbk, "熊"_gbk, "挥手"_gbk,
                      "连续"_gbk, "中速"_gbk}),
       "说话=2.5,[X],大家好\t[小明]\t熊\t挥手,连续,中速"_gbk, Style::Speech, true},
      // A voice that does not resolve: the voice in force, whose speech has no length yet.
      {L("说话"_gbk, {"", "你好"_gbk, "中速"_gbk, "", "", "熊"_gbk, ""}), "说话=你好\t[]\t熊"_gbk, Style::Speech, true},
      {L("配音"_gbk, {"\"d:\\a.wav\"", "字幕"_gbk, "100", "", "兔子"_gbk, "挥手"_gbk, "连续"_gbk, "中速"_gbk}),
       "配音=3,a.wav;字幕\t\t兔子\t挥手,连续,中速"_gbk, Style::Speech, true},
      {L("配音"_gbk, {"\"d:\\a.wav\"", "字幕"_gbk, "0", "", ""}), "配音=3,a.wav;字幕"_gbk, Style::Speech, true},
      {L("背景音"_gbk, {"\"d:\\m.mp3\"", "100"}), "背景音=40,m.mp3"_gbk, Style::PlainBlack},
      {L("语音解说"_gbk, {"你好\x04再见"_gbk, "小明[女声]"_gbk, "中速"_gbk}), "语音解说=你好..."_gbk, Style::PlainNavy},
      {L("停顿"_gbk, {"2", "字幕"_gbk, "兔子"_gbk, "熊"_gbk, "挥手"_gbk, "连续"_gbk, "中速"_gbk, "3", "闭合"_gbk}),
       "停顿=2,[X],字幕\t\t熊\t挥手,连续,中速(3)<闭合>"_gbk, Style::Speech, true},
      {L("运动次数"_gbk, {"10", "", "--无--"_gbk, "", "挥手"_gbk}), "运动次数=10"_gbk, Style::Speech, true},
      {L("字幕"_gbk, {"4", "你好"_gbk, "", "熊"_gbk, ""}), "字幕=4,你好\t\t熊"_gbk, Style::Speech, true},
  };
  // The third row resolves no voice, so it asks for "v0|你好|中速", finds no length and shows "[]".
  // [X] appears when the row names something to delete; both an empty value and --无-- leave it
  // out. An action needs a named actor: 运动次数 has 挥手 but no actor and shows just 10.
  Check(cases, s);

  // The voice in force passes from row to row.
  EXPECT_EQ(VoiceAfterRow(L("说话"_gbk, {"小明[女声]"_gbk}), "v0", s), "v1");
  // --默认-- is not in the table, so it does not resolve and the earlier voice stays.
  EXPECT_EQ(VoiceAfterRow(L("说话"_gbk, {"--默认--"_gbk}), "v0", s), "v0");
  // The voice is the second value in this kind of row and the first in 说话, so its position depends
  // on the keyword.
  EXPECT_EQ(VoiceAfterRow(L("语音解说"_gbk, {"字", "小明[女声]"_gbk}), "v0", s), "v1");
  // The value would resolve to v1, but a row of this keyword does not speak and must leave the
  // voice alone.
  EXPECT_EQ(VoiceAfterRow(L("大小"_gbk, {"小明[女声]"_gbk}), "v0", s), "v0");
  TProgramGraphModel model;
  // The model keeps a pointer, so the sources must outlive it; s is declared first and is
  // therefore destroyed after the model.
  model.Sources = &s;
  model.CurrentVoice = "v9";
  TStringList lines;
  lines.Add(L("大小"_gbk, {"1"}));
  lines.Add(L("说话"_gbk, {"小明[女声]"_gbk, "a"}));
  lines.Add(L("大小"_gbk, {"1"}));
  // With no row above it, the answer is the model's CurrentVoice.
  EXPECT_EQ(model.VoiceBeforeRow(lines, 0), "v9");
  // The 说话 row at index 1 does not count for itself, since only the rows above are walked. Its
  // voice shows from index 2 on.
  EXPECT_EQ(model.VoiceBeforeRow(lines, 1), "v9");
  EXPECT_EQ(model.VoiceBeforeRow(lines, 2), "v1");
}

TEST(StatementDisplayTextTest, SegmentsAndLayerNumbers) {
  TableSources s;
  const std::vector<Case> cases = {
      {L("分段"_gbk, {"开头"_gbk, "65", ""}), "分段=开头=01:05"_gbk, Style::Segment},
      {L("分段"_gbk, {"开头"_gbk, "", "兔子"_gbk}), "分段=开头=00:00[兔子]"_gbk, Style::Segment},
      {L("分段"_gbk, {"开头"_gbk, "abc", ""}), "分段=开头=00:00"_gbk, Style::Segment},
      {"!=" + L("分段"_gbk, {"开头"_gbk, "3725", ""}), "分段=[折叠]开头=01:02:05"_gbk, Style::Segment},
  };
  // No run times are set yet, so the time comes from the row. 65 gives 01:05 without hours, 3725
  // is 3600 + 2 * 60 + 5 and gives 01:02:05, and an empty or non-numeric value counts as 0. The
  // "!=" prefix shows as [折叠]. This check has to come before SegmentTimes is set.
  Check(cases, s);
  // Times of the last run win when there are any; a segment missing there shows 0.
  TStringList times;
  // The name is the id that L puts into every row and the value is in seconds.
  times.Add("46000.1_2_3=7");
  // Only the address is stored, so the list has to stay alive for every later check that uses
  // these sources.
  s.SegmentTimes = &times;
  // The first row shows 7 seconds although it holds 65. The second has the id "other", which is
  // not in the list, and shows 00:00; its own 65 is not used as a fallback.
  Check({{L("分段"_gbk, {"开头"_gbk, "65", ""}), "分段=开头=00:07"_gbk, Style::Segment},
         {"分段=说明:开头,开始时间:65\x03" "other"_gbk, "分段=开头=00:00"_gbk, Style::Segment}},
        s);
  // The row has no values, so the 3 can only come from the layer argument.
  Check({{L("图层添加"_gbk, {}), "图层添加=3"_gbk, Style::PlainGreen}}, s, "v0", 3);
}

TEST(StatementDisplayTextTest, PackModulesAreNamedAndBlue) {
  TableSources s;
  const TStatementDisplay d =
      StatementDisplayText({"打包模块=名称=我的模块\x05大小=大小:1,位置=x:1"_gbk, "", 1}, s);
  // The name ends at \x05, and the statements packed behind it are replaced by "...". Without that
  // cut, 大小=大小:1 and the rest would run into the text beside the block.
  EXPECT_EQ(d.text, "打包模块=我的模块..."_gbk);
  // The flag tells that colour is to be used for this row in place of the colour its style
  // implies, so the two have to be checked together.
  EXPECT_TRUE(d.ownColour);
  EXPECT_EQ(d.colour, platform::RGB(0, 0, 255));
}

// The default sources measure a speech file that has appeared and record its
// length; the row shows it from the next paint on.
TEST(StatementDisplayTextTest, SpeechLengthIsMeasuredOnceTheFileExists) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Has to match the second folder given to InitWorkCaches below, since the speech file is written
  // by this test and opening it does not create folders.
  QDir(dir.path()).mkpath("temp");
  const AnsiString folder = platform::QPathToModel(dir.path());
  // Points the work folders, which are shared by the whole process, into the temporary directory,
  // so that the speech file lands there and not in the program folder.
  InitWorkCaches(folder, folder + "\\temp");
  // A length remembered from an earlier test would make the first expectation below fail.
  ClearSoundSecondsCache();
  // The base class itself, not the table: this test needs real file access and the real cache of
  // lengths.
  TDisplayTextSources sources;
  const AnsiString line = L("说话"_gbk, {"", "你好"_gbk, "中速"_gbk});
  // No speech file exists yet, so the length is left out and the row still has its text. The empty
  // voice in the row makes v0 the one that counts.
  EXPECT_EQ(StatementDisplayText({line, "v0", 1}, sources).text, "说话=你好\t[]"_gbk);

  // 1.5 seconds of 8 kHz mono 8-bit sound.
  const AnsiString wav = sources.SpeechFile("v0", "你好"_gbk, "中速"_gbk);
  // The explicit length takes exactly the 16 characters of the literal. The four dots stand where
  // the RIFF size belongs, so the measurement must not depend on that field.
  QByteArray bytes("RIFF....WAVEfmt ", 16);
  // WAV numbers are stored with the lowest byte first: 8000 is 0x1F40 and is written as 40 1F 00
  // 00.
  const auto le32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) bytes.append(static_cast<char>(v >> (8 * i))); };
  const auto le16 = [&](quint16 v) { for (int i = 0; i < 2; ++i) bytes.append(static_cast<char>(v >> (8 * i))); };
  // The format chunk in its fixed order: chunk size 16, PCM, one channel, 8000 samples a second,
  // 8000 bytes a second, 1 byte per sample frame, 8 bits. The comma operator evaluates left to
  // right, which keeps the fields in sequence.
  le32(16), le16(1), le16(1), le32(8000), le32(8000), le16(1), le16(8);
  bytes.append("data", 4);
  // 12000 bytes at 8000 bytes a second are the 1.5 seconds expected below. This size and the
  // number of bytes appended next have to stay equal.
  le32(12000);
  // 8-bit WAV samples are unsigned, so 0x80 is the midpoint and the sound is silent.
  bytes.append(QByteArray(12000, '\x80'));
  QFile f(platform::ModelToQPath(wav));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  // Closing writes out what QFile still buffers; the file must be complete before the next display
  // text measures it.
  f.close();

  // The same call stands here twice on purpose. The first finds the new file and records its
  // length but still returns the text without it; the second reads the recorded value. Merging the
  // two would lose the check that the length appears one paint later.
  EXPECT_EQ(StatementDisplayText({line, "v0", 1}, sources).text, "说话=你好\t[]"_gbk);
  EXPECT_EQ(StatementDisplayText({line, "v0", 1}, sources).text, "说话=1.5,你好\t[]"_gbk);
  ClearSoundSecondsCache();
  // Puts the shared folders back to the program folder, because the temporary directory is deleted
  // when dir goes out of scope and later tests would otherwise work on a missing path.
  InitWorkCaches(platform::kProgramFolderModelPath, AnsiString(platform::kProgramFolderModelPath) + "\\temp");
}

}  // namespace
}  // namespace hlxk
