// The partial runs' lists, the design preview's list, the time and the
// background sound before a statement, pack-module replays, segment times
// written back and the main page's elements of a statement.
#include <gtest/gtest.h>

#include "blockeditor/partial_runs.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "platform/gbk.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Plain literals here are UTF-8, while the code under test works on GBK, so each line is converted
// on the way in. Literals marked _gbk must not go through this.
TStringList Program(std::initializer_list<const char*> utf8) {
  TStringList lines;
  for (const char* l : utf8) lines.Add(platform::Utf8ToGbk(l));
  return lines;
}

// The way back: results become UTF-8 so that whole lists can be compared with plain literals.
std::vector<std::string> Utf8(const TStringList& lines) {
  std::vector<std::string> out;
  for (const AnsiString& l : lines) out.push_back(platform::GbkToUtf8(l));
  return out;
}

// Frames are tenths of a second. Before statement 3 stand 12 tenths of motion and a 3-second
// caption: 4.2 seconds, which is frame 42 but 5 whole seconds.
TEST(PartialRunsTest, TimeAndBackgroundSoundBeforeAStatement) {
  const TStringList p = Program({"背景音=文件:bk.mp3,音量:80", "运动次数=次数:12", "字幕=秒:3,文字:好",
                                 "停顿=秒:2,a:,b:,方式:按键", "停顿=秒:1", "变量初值=变量:变量1,值:1"});
  EXPECT_EQ(SecondsBefore(p, 3), 5) << "3 + 12 tenths rounded up";
  // The pause for a key does count here: 1.2 + 3 + 2 + 1 = 7.2 seconds, which gives 8. The frame
  // below leaves its 2 seconds out: 42 + 10 = 52.
  EXPECT_EQ(SecondsBefore(p, 6), 8);
  const TBackgroundFromHere at3 = BackgroundSoundFromHere(p, 3);
  EXPECT_TRUE(at3.play);
  EXPECT_EQ(at3.frame, 42);
  EXPECT_EQ(at3.args, "bk.mp3,80");
  EXPECT_EQ(BackgroundSoundFromHere(p, 6).frame, 52) << "a pause that waits for a key takes no time";
  // Nothing stands above statement 0, so there is no sound to take up.
  EXPECT_FALSE(BackgroundSoundFromHere(p, 0).play);

  TStringList speaks = p;
  // Inserted at 2, the speech shifts the later statements by one; 4 is the statement that was 3.
  speaks.Insert(2, "说话=发音人:,说话:你好"_gbk);
  EXPECT_FALSE(BackgroundSoundFromHere(speaks, 4).play) << "a program that speaks starts no background sound";
  EXPECT_EQ(FindKeywordBefore(p, 5, "停顿"_gbk), 4);
  EXPECT_EQ(FindKeywordBefore(p, 4, "停顿"_gbk), 3) << "the search starts above the line";
  EXPECT_EQ(FindKeywordBefore(p, 0, "背景音"_gbk), -1);
}

// The end is the index of the next 分段 when one follows, otherwise that of the last statement.
// SegmentFollows tells the two apart, so a caller knows whether the end itself belongs to the
// segment.
TEST(PartialRunsTest, SegmentsAroundTheSelection) {
  const TStringList p = Program({"背景=图片:a", "分段=名称:一,秒:0", "位置=x:1,y:1", "分段=名称:二,秒:0",
                                 "位置=x:2,y:2", "位置=x:3,y:3"});
  struct Case { int selected; int start, end; bool follows; };
  // Selecting a 分段 itself, as in the case of 3, starts the range there and not at the segment
  // before.
  const Case cases[] = {{0, 0, 1, true}, {2, 1, 3, true}, {3, 3, 5, false}, {5, 3, 5, false}};
  for (const Case& c : cases) {
    const TSegmentRange r = SegmentAround(p, c.selected);
    EXPECT_EQ(r.start, c.start) << c.selected;
    EXPECT_EQ(r.end, c.end) << c.selected;
    EXPECT_EQ(SegmentFollows(p, c.selected), c.follows) << c.selected;
  }
  const TStringList plain = Program({"位置=x:1,y:1", "位置=x:2,y:2"});
  EXPECT_EQ(SegmentAround(plain, 1).start, 0);
  EXPECT_EQ(SegmentAround(plain, 1).end, 1) << "the last statement without 分段: the whole program";
  EXPECT_FALSE(SegmentFollows(plain, 1));
}

// The background, background sound and caption settings in force are put ahead of the selection.
// Attributes behind the tab are cut off, but the ids stay.
TEST(PartialRunsTest, SelectedStatementsRunWithWhatIsInForce) {
  const TStringList p = Program({"背景=图片:a\x03id1\tc=1", "背景音=文件:b.mp3,音量:50", "字幕设置=字号:20",
                                 "字幕=秒:4,文字:甲", "位置=x:1,y:1\x03id5\tc=2", "位置=x:2,y:2",
                                 "位置=x:3,y:3"});
  // The 4-second caption above the selection is not run; its time goes into 中途背景音 as 秒:4, so the
  // sound starts at the right place.
  EXPECT_EQ(Utf8(SelectedStatementsList(p, 4, 5)),
            (std::vector<std::string>{"背景=图片:a\x03id1", "中途背景音=秒:4,文件:b.mp3,音量:50",
                                      "字幕设置=字号:20", "位置=x:1,y:1\x03id5", "位置=x:2,y:2"}));
  EXPECT_EQ(SelectedStatementsList(p, -1, 2).Count(), 0);
  // A selected background is not put in a second time as the one in force.
  EXPECT_EQ(Utf8(SelectedStatementsList(p, 0, 0)), (std::vector<std::string>{"背景=图片:a\x03id1"}));
}

// The numbers beside the statements are their indexes, which the calls below use as the selection.
TEST(PartialRunsTest, DesignPreviewStartsFromTheSegmentAndLeavesOutTimedStatements) {
  const TStringList p = Program({
      "背景=图片:草地",                   // 0
      "调出素材=名称:兔子",               // 1
      "分段=名称:一",                     // 2
      "说话=发音人:,说话:你好",           // 3
      "分段=名称:二",                     // 4
      "画布清空=方式:全部",               // 5
      "运动秒数=秒:2,文字:走",            // 6
      "配音=文件:a.wav,a:,字幕:来了",     // 7
      "轨迹线=\"1,2;3,4\"",               // 8
      "标签=文字:天,方向:横向",           // 9
      "相对移动=x:5,y:0",                 // 10
      "中断=",                            // 11
      "调出素材=名称:猫",                 // 12
  });
  // Statement 9 lies in the segment from 4, so the rabbit of statement 1 is absent. Of 运动秒数 and 配音
  // the captions 走 and 来了 remain, with one 假运动= between them.
  EXPECT_EQ(Utf8(DesignPreviewList(p, 9)),
            (std::vector<std::string>{"背景=图片:草地", "删除所有标签", "删除所有箭头", "删除所有素材",
                                      "设计画布清空", "字幕指示=走", "假运动=", "字幕指示=来了",
                                      "标签=文字:天,方向:横向"}))
      << "the background set before the segment leads; the track line is left out when not selected";
  // A track line is kept when it is the selected statement itself, and the list ends with it.
  EXPECT_EQ(Utf8(DesignPreviewList(p, 8)).back(), "轨迹线=\"1,2;3,4\"");
  // Nothing selected: the whole program up to its 中断.
  const TStringList whole = DesignPreviewList(p, -1);
  EXPECT_EQ(platform::GbkToUtf8(whole[0]), "背景=图片:草地");
  EXPECT_EQ(platform::GbkToUtf8(whole[1]), "调出素材=名称:兔子");
  // 相对移动 at 10 is left out although it stands before 中断; the cat at 12 comes after it.
  EXPECT_EQ(platform::GbkToUtf8(whole[whole.Count() - 1]), "标签=文字:天,方向:横向");
  EXPECT_EQ(Utf8(DesignPreviewList(p, 99)), Utf8(whole)) << "beyond the program counts as no selection";
}

// The order holds zero-based item indexes, with a whole pass finished before the next begins. No
// items or no passes give an empty order.
TEST(PartialRunsTest, PackModulesReplayPassAfterPass) {
  EXPECT_EQ(PackReplayOrder(2, 2), (std::vector<int>{0, 1, 0, 1}));
  EXPECT_EQ(PackReplayOrder(3, 1), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(PackReplayOrder(2, 0).empty());
  EXPECT_TRUE(PackReplayOrder(0, 3).empty());

  // Blank items are skipped and the others trimmed. The offset part moves from the end to the
  // front as 模块偏移, because it has to apply before the items run.
  EXPECT_EQ(Utf8(PackReplayStatements("包名=猫\x05调出素材=名称:猫\x05\x05 移动=x:1 \x0B" "100,50,0.5"_gbk)),
            (std::vector<std::string>{"画布清空=方式:不含背景", "模块偏移=X:100,Y:50,Scale:0.5", "包名=猫",
                                      "调出素材=名称:猫", "移动=x:1", "偏移恢复="}));
  // 偏移恢复= closes the list even when there was no offset.
  EXPECT_EQ(Utf8(PackReplayStatements("延时=秒:1"_gbk)),
            (std::vector<std::string>{"画布清空=方式:不含背景", "延时=秒:1", "偏移恢复="}));
  // With only blank items the clearing and restoring lines are omitted as well.
  EXPECT_TRUE(PackReplayStatements("\x05 \x05").Empty());

  EXPECT_EQ(platform::GbkToUtf8(PackModuleFromText("跳"_gbk, "页面=1\r\n调出素材=名称:猫\r\n绘画笔=2\r\n延时=秒:1\r\n"_gbk)),
            "打包模块=包名=跳\x05调出素材=名称:猫\x05延时=秒:1");
  // A text without usable statements gives an empty string, not an empty pack.
  EXPECT_EQ(PackModuleFromText("x", "页面=1\r\n"_gbk), "");
}

// Times are matched by id and not by position, so s3 may come before s2. s1 has no entry and keeps
// its 0.
TEST(PartialRunsTest, SegmentTimesAreWrittenIntoTheSecondValue) {
  TStringList p = Program({"分段=名称:一,开始:0\x03s1\tcolor=1", "位置=x:1,y:1\x03s2", "分段=名称:二,开始:0\x03s3"});
  TStringList times;
  times.Add("s3=12");
  // s2 belongs to a 位置 statement; its time is ignored because only segments take one.
  times.Add("s2=5");
  EXPECT_TRUE(WriteSegmentTimes(p, times));
  EXPECT_EQ(Utf8(p), (std::vector<std::string>{"分段=名称:一,开始:0\x03s1\tcolor=1", "位置=x:1,y:1\x03s2",
                                               "分段=名称:二,开始:12\x03s3"}));
  EXPECT_FALSE(WriteSegmentTimes(p, times)) << "nothing changes a second time";
}

// The result tells whether any selection changed, so marking the same statement twice gives false.
TEST(PartialRunsTest, StatementElementsAreSelectedOnThePage) {
  TP page(true);
  TL& layer = *page.Current();
  for (const char* name : {"cat", "Dog", "bird"}) {
    layer.AddMaterial({}, {}, "G\r\nGEnd\r\n", 0, 0, false, false);
    // The material just added is the layer's last group, hence GroupCount - 1.
    layer.Group(layer.GroupCount - 1)->GName = name;
  }
  layer.Group(0)->id = "id7";
  // The bird is selected beforehand to show that marking also clears elements the statement does
  // not mean.
  layer.Group(2)->G_select = 1;
  EXPECT_TRUE(MarkStatementElements(page, "位置=x:1,y:1\x03id7"_gbk));
  EXPECT_EQ(layer.Group(0)->G_select, 1);
  EXPECT_EQ(layer.Group(2)->G_select, 0);
  EXPECT_FALSE(MarkStatementElements(page, "位置=x:1,y:1\x03id7"_gbk)) << "nothing changed";
  // The speaker dog finds the group Dog, so case does not matter, and id7 is passed over.
  EXPECT_TRUE(MarkStatementElements(page, "说话=发音人:,说话:好,a:,b:,c:,说话人:dog\x03id7"_gbk));
  EXPECT_EQ(layer.Group(0)->G_select, 0) << "a speech statement marks its speaker, not its id";
  EXPECT_EQ(layer.Group(1)->G_select, 1);
  // The speaker is value 3 of 字幕 and value 4 of 配音, counted from 0; quotes around it are removed.
  EXPECT_EQ(StatementSpeaker("字幕=秒数:4,字幕:好,a:,说话人:\"猫\""_gbk), "猫"_gbk);
  EXPECT_EQ(StatementSpeaker("配音=文件名:a,字幕:,音量:1,a:,说话人:狗"_gbk), "狗"_gbk);
  EXPECT_EQ(StatementSpeaker("位置=x:1,y:1"_gbk), "");
}

// A placement needs the 调出素材 above it to have something to show, while a pack runs from its own
// items.
TEST(PartialRunsTest, DoubleClickPreviewsAPackOrAPlacementFromItsElement) {
  TStringList p = Program({"调出素材=素材:猫,x:1", "字幕=秒数:2", "位置=x:5,y:6\x03id7\tcolor=1",
                           "说话=说话:好"});
  p.Add("打包模块=包名=跳舞\x05"_gbk + platform::Utf8ToGbk("运动模式=模式:跳\x05运动秒数=秒数:1") +
        "\x0B" + "1,2,1\x03id9\tcolor=2");
  // The caption between the material and the placement is kept; the id and attributes are cut off.
  EXPECT_EQ(Utf8(DoubleClickPreviewList(p, 2)),
            (std::vector<std::string>{"调出素材=素材:猫,x:1", "字幕=秒数:2", "位置=x:5,y:6"}));
  // A timed motion of 10 seconds is added at the end, and the pack's offset does not appear.
  EXPECT_EQ(Utf8(DoubleClickPreviewList(p, 4)),
            (std::vector<std::string>{"包名=跳舞", "运动模式=模式:跳", "运动秒数=秒数:1", "定时运动=秒数:10,速度:中速"}));
  EXPECT_TRUE(DoubleClickPreviewList(p, 3).Empty()) << "no preview of its own";
  EXPECT_TRUE(DoubleClickPreviewList(Program({"大小=w:1"}), 0).Empty()) << "no element above";
  EXPECT_TRUE(DoubleClickPreviewList(p, 9).Empty());
}

// An action is previewed with the material of its person and the next 说话 below it.
TEST(PartialRunsTest, ActionPreviewTakesItsPersonAndTheNextSpeech) {
  // The digits after \x03 stand in literals of their own, or the escape would swallow them.
  const TStringList p = Program({"调出素材=名称:小明\x03" "1", "调出素材=名称:小红\x03" "2",
                                 "动作表情=人物:小明,动作:挥手\x03" "3\tcolor=1", "背景=背景:\x03" "4",
                                 "说话=说话:好\x03" "5", "字幕=秒数:1\x03" "6", "动作表情=人物:,动作:跳\x03" "7"});
  // 小明 is chosen by name although 小红 is nearer, and the background before the speech is skipped.
  EXPECT_EQ(Utf8(DoubleClickPreviewList(p, 2)),
            (std::vector<std::string>{"调出素材=名称:小明", "动作表情=人物:小明,动作:挥手", "说话=说话:好"}));
  EXPECT_EQ(Utf8(BuildActionPreview(p, 6)), (std::vector<std::string>{"调出素材=名称:小红", "动作表情=人物:,动作:跳"}))
      << "no person: the nearest material; nothing spoken after it";
  // Statement 4 is a speech and no action, so there is nothing to build.
  EXPECT_TRUE(BuildActionPreview(p, 4).Empty());
}

// The speaker is sought in order: the one named in the statement, then the person of an action
// above, then the nearest material.
TEST(PartialRunsTest, SpeechPreviewRunsTheSpeakersMaterialsFirst) {
  // 字幕's speaker is item 3, 配音's item 4, 说话's item 5.
  const TStringList p = Program({"调出素材=名称:小明\x03" "1", "调出素材=名称:桌子\x03" "2",
                                 "调出素材=名称:小红\x03" "3", "字幕=秒数:1,文字:好,位置:,说话人:小明\x03" "4\tcolor=1",
                                 "动作表情=人物:小红,动作:跳\x03" "5", "配音=文件:a.wav,a:,b:,c:,说话人:\x03" "6",
                                 "说话=发音人:,说话:嗨,a:,b:,c:,说话人:_所有_\x03" "7"});
  // The callback gives 2 for the table and 0 for other names, which keeps the table out of the
  // list for everyone below.
  const auto groups = [](std::string_view name) { return name == "桌子"_gbk ? 2 : 0; };
  // The material of 小明 is farther up than two others but is the one that matches.
  EXPECT_EQ(Utf8(BuildSpeechPreview(p, 3, groups)),
            (std::vector<std::string>{"调出素材=名称:小明", "字幕=秒数:1,文字:好,位置:,说话人:小明"}))
      << "the nearest material of the speaker's name";
  EXPECT_EQ(Utf8(BuildSpeechPreview(p, 5, groups)),
            (std::vector<std::string>{"调出素材=名称:小红", "动作表情=人物:小红,动作:跳",
                                      "配音=文件:a.wav,a:,b:,c:,说话人:"}))
      << "no speaker: the action above names it";
  // The action of 小红 is not taken along here, unlike in the case before.
  EXPECT_EQ(Utf8(BuildSpeechPreview(p, 6, groups)),
            (std::vector<std::string>{"调出素材=名称:小明", "调出素材=名称:小红", "说话=发音人:,说话:嗨,a:,b:,c:,说话人:_所有_"}))
      << "everyone: every figure above, in program order";
  EXPECT_EQ(Utf8(BuildSpeechPreview(Program({"调出素材=名称:猫", "调出素材=名称:狗", "说话=说话:嗨"}), 2, groups)),
            (std::vector<std::string>{"调出素材=名称:狗", "说话=说话:嗨"}))
      << "neither speaker nor action: the nearest material";
  EXPECT_TRUE(BuildSpeechPreview(p, 9, groups).Empty());
}

}  // namespace
}  // namespace hlxk
