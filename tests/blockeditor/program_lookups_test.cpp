// Questions about the program being edited and the value lists of the
// statement panel that are built from them.
#include <gtest/gtest.h>

#include <set>

#include "blockeditor/program_lookups.h"
#include "blockeditor/value_lists.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/program_switches_reset.h"

#include <QTemporaryDir>

namespace hlxk {
namespace {

using namespace hlxk::literals;

// A 调出素材 line naming a material, with its 同名替换 value.
AnsiString Load(const AnsiString& name, const AnsiString& replace = {}) {
  // The fillers a to f put 同名替换 at item 7, counting from 0. The literal "\x03id" works because "i"
  // is no hex digit; an id that began with a digit or a to f would be swallowed by the escape.
  return "调出素材=名称:"_gbk + name + ",a:,b:,c:,d:,e:,f:,同名替换:"_gbk + replace + "\x03id\tcolor=1";
}

AnsiString Say(const AnsiString& voice, const AnsiString& speaker) {
  // The voice is item 0 and the speaker item 5, with the quoted speech and three fillers between
  // them.
  return "说话=发音人:"_gbk + voice + ",说话:\"你好\",a:,b:,c:,说话人:"_gbk + speaker;
}

TStringList Lines(std::initializer_list<AnsiString> lines) {
  TStringList out;
  for (const AnsiString& l : lines) out.Add(l);
  return out;
}

TEST(ProgramLookupsTest, TheMaterialAboveOrTheProgramsFirst) {
  // Row 1 only names a material, so the search from row 2 passes over it and finds 兔子 in row 0.
  // From row 3 the row itself counts and gives 兔子3.
  const TStringList p = Lines({Load("兔子"_gbk), "命名素材=名称:兔子1"_gbk, "延时=秒:1"_gbk, Load("兔子3"_gbk)});
  EXPECT_EQ(MaterialAbove(p, 2), "兔子"_gbk);
  EXPECT_EQ(MaterialAbove(p, 3), "兔子3"_gbk);
  const TStringList late = Lines({"延时=秒:1"_gbk, Load("猫"_gbk)});
  // Nothing is loaded at or above row 0, so the plain lookup is empty, while the OrFirst variant
  // goes on to the load further down.
  EXPECT_EQ(MaterialAbove(late, 0), AnsiString());
  EXPECT_EQ(MaterialAboveOrFirst(late, 0), "猫"_gbk);
  EXPECT_EQ(MaterialAboveOrFirst(Lines({"延时=秒:1"_gbk}), 0), AnsiString());
}

// The figure a motion file opens on: the material of the nearest 调出素材
// at or above the row, else the program's first, else none.
TEST(ProgramLookupsTest, FigureOfARowIsTheMaterialAtOrAboveElseTheFirst) {
  // The loads are in rows 1 and 3. Row 0 falls back to the first load, row 2 finds 猫 above it, and
  // row 3 counts itself. Rows outside the program are accepted: -1 gives the first load and 99 the
  // last.
  const TStringList p = Lines({"延时=秒:1"_gbk, Load("猫"_gbk), "延时=秒:1"_gbk, Load("狗"_gbk, "兔"_gbk),
                               "说话=发音人:v"_gbk});
  const struct {
    int row;
    const char* figure;
  } cases[] = {{-1, "猫"}, {0, "猫"}, {1, "猫"}, {2, "猫"}, {3, "狗"}, {4, "狗"}, {99, "狗"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(MaterialAboveOrFirst(p, c.row), platform::Utf8ToGbk(c.figure)) << "the loaded name, not its 同名替换";
  }
  EXPECT_EQ(MaterialAboveOrFirst(Lines({"延时=秒:1"_gbk}), 0), AnsiString());
  EXPECT_EQ(MaterialAboveOrFirst(TStringList(), 0), AnsiString());
}

TEST(ProgramLookupsTest, NameListsGiveEachElementOnceSorted) {
  // The values 是 and 否 leave the loaded name, so both "a" lines give one entry, while the value
  // "c" takes the place of "x". Labels and buttons are listed with their kind in front, the video
  // under its bare name.
  const TStringList p = Lines({Load("b"), Load("a", "是"_gbk), Load("a", "否"_gbk), Load("x", "c"),
                               "标签=名称:标签"_gbk, "按钮=名称:开始"_gbk, "视频=名称:v"_gbk,
                               "命名素材=名称:n"_gbk, "延时=秒:1"_gbk});
  TStringList names;
  EXPECT_TRUE(ListElementNames(p, names));
  EXPECT_EQ(names.Text(), Lines({"a", "b", "c", "n", "v", "按钮-开始"_gbk, "标签-标签"_gbk}).Text());
  EXPECT_TRUE(ListMaterialNames(p, names));
  EXPECT_EQ(names.Text(), Lines({"a", "b", "c", "n"}).Text()) << "labels, buttons and videos are no materials";
  // The output list is emptied even when the answer is false, so callers never see names from an
  // earlier program.
  names.Add("stale");
  EXPECT_FALSE(ListMaterialNames(Lines({"延时=秒:1"_gbk}), names));
  EXPECT_TRUE(names.Empty());
}

TEST(ProgramLookupsTest, SpeakerVoiceModulesAndLabelledArgs) {
  const TStringList p = Lines({Say("v1", "小明"_gbk), Say("v2", "小红"_gbk), Say("v3", "小明"_gbk),
                               "延时=秒:1"_gbk, "自定义模块=名称: 飞 \x03m"_gbk, "按键=键:回车"_gbk,
                               "鼠标单击="_gbk, "模块=名称:"_gbk});
  // Unlike MaterialAbove, this search starts one row higher. From row 3 it finds v3 in row 2; from
  // row 2 it skips 小红 in row 1 and reaches v1.
  EXPECT_EQ(SpeakerVoiceAbove(p, 3, "小明"_gbk), "v3");
  EXPECT_EQ(SpeakerVoiceAbove(p, 2, "小明"_gbk), "v1") << "the line itself is not looked at";
  EXPECT_EQ(SpeakerVoiceAbove(p, 0, "小明"_gbk), AnsiString());
  // Spaces around the name and the id after \x03 are dropped, and a key handler counts as a module
  // under its key. The click line without parameters and the 模块 line with an empty name add
  // nothing.
  EXPECT_EQ(CollectModuleNames(p), "飞\r\n回车\r\n"_gbk);
}

TEST(ProgramLookupsTest, PersonsAreMaterialsThatHoldAFigure) {
  TPersonCache persons;
  EXPECT_FALSE(persons.IsPersonMaterial("没有这个素材"_gbk));
  TStringList out;
  out.Add("stale");
  // The result is true although no person is listed, unlike ListMaterialNames, which returns false
  // for an empty list. Callers have to look at the list itself.
  EXPECT_TRUE(persons.ListPersonNames(Lines({Load("没有这个素材"_gbk)}), out));
  EXPECT_TRUE(out.Empty()) << "a material without a figure is no person";
}

TEST(ValueListTest, FixedListsHoldTheirVocabulary) {
  const TStringList names = ValueListNames();
  ASSERT_EQ(names.Count(), kValueListCount);
  // The set drops repeated names, so this asks for 100 different ones. Adding a list means
  // changing this number too.
  EXPECT_EQ(std::set<AnsiString>(names.Lines().begin(), names.Lines().end()).size(), 100u);
  struct Case {
    const char* name;
    int count;
    const char* first;
    const char* last;
  };
  // The counts include an empty first item where a list has one, as 字幕颜色 does. 解绑秒数 runs from 0 to
  // 20, which makes 21.
  const Case cases[] = {
      {"关系", 8, "等于", "小于等于"},          {"人物部位", 17, "左眼", "右膝"},
      {"人物部位c", 23, "脸", "右腿夹"},        {"人物说话方式1", 34, "连续", "极慢十次"},
      {"字幕颜色", 26, "", "紫罗兰"},           {"修剪形状", 35, "", "聚焦"},
      {"结束嘴型", 9, "", "大哭"},              {"解绑秒数", 21, "0", "20"},
      {"来源", 19, "分支变量", "素材状态-隐藏"}, {"条件变量", 60, "活动素材", "变量10"},
      {"运算主体B", 16, "运算器", "素材身份号"}, {"视频特效", 85, "无", "黑白"},
      {"坐标来源", 28, "素材", "素材左下边"},    {"键值", 7, "空格", "任意"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TValueList list = FillValueList(platform::Utf8ToGbk(c.name), {});
    // These two stop the test before the items are indexed, since a missing or shorter list would
    // make the index of the last item invalid.
    ASSERT_TRUE(list.found);
    ASSERT_EQ(list.items.Count(), c.count);
    EXPECT_EQ(list.items[0], platform::Utf8ToGbk(c.first));
    EXPECT_EQ(list.items[c.count - 1], platform::Utf8ToGbk(c.last));
  }
  const TValueList parts = FillValueList("人物部位c"_gbk, {});
  const TValueList partsB = FillValueList("人物部位b"_gbk, {});
  // The first 18 of the 23 items must agree in both lists, so an edit to that shared part belongs
  // in both.
  for (int i = 0; i < 18; ++i) EXPECT_EQ(parts.items[i], partsB.items[i]);
  EXPECT_EQ(FillValueList("来源"_gbk, {}).items[10], "变量10"_gbk);
  EXPECT_EQ(FillValueList("画幅"_gbk, {}).componentName, "sc_num");
  // The picker kinds reach the picker, not a value list.
  EXPECT_FALSE(FillValueList("素材"_gbk, {}).found);
  EXPECT_TRUE(FillValueList("素材"_gbk, {}).items.Empty());
}

// One voice and one font.
class FakeSystemValues : public TSystemValueSource {
 public:
  // Both methods append to the list they are given and clear nothing.
  void ListVoices(TStringList& out) const override { out.Add("v1"); }
  void ListFonts(TStringList& out) const override { out.Add("Sans"); }
};

TEST(ValueListTest, ListsBuiltFromTheProgramAndTheSystem) {
  const TStringList empty;
  // An empty program and no system source leave just the 11 fixed items, which the later count
  // builds on.
  const TValueList none = FillValueList("删除素材"_gbk, {&empty, nullptr});
  ASSERT_EQ(none.items.Count(), 11);
  EXPECT_TRUE(std::is_sorted(none.items.Lines().begin(), none.items.Lines().end()));
  EXPECT_TRUE(none.sorted);

  const TStringList p = Lines({Load("猫"_gbk), "标签=名称:t"_gbk, "命名素材=名称:狗"_gbk,
                               "自定义模块=名称:飞"_gbk, "按键=键:回车"_gbk});
  const FakeSystemValues system;
  const TValueListSources sources{&p, &system};
  const TValueList pick = FillValueList("选择素材"_gbk, sources);
  // Three names come from the program (the label, 狗 and 猫), then seven fixed items in their own
  // order, so index 3 is the first fixed one.
  ASSERT_EQ(pick.items.Count(), 3 + 7);
  EXPECT_EQ(pick.items[0], "标签-t"_gbk);
  EXPECT_EQ(pick.items[3], "上一个素材"_gbk) << "the fixed items follow the names";
  const TValueList del = FillValueList("删除素材"_gbk, sources);
  // The 11 fixed items plus the same three names. Here names and fixed items are sorted together,
  // not one after the other as in 选择素材.
  EXPECT_EQ(del.items.Count(), 14);
  EXPECT_TRUE(std::is_sorted(del.items.Lines().begin(), del.items.Lines().end()));
  const TValueList speakers = FillValueList("选择说话人素材B"_gbk, sources);
  // The label is no material, so it is left out here although 选择素材 offers it.
  ASSERT_EQ(speakers.items.Count(), 4) << "the two materials, then 无 and _所有_";
  EXPECT_EQ(speakers.items[2], "无"_gbk);
  EXPECT_EQ(speakers.items[3], "_所有_"_gbk);
  EXPECT_EQ(FillValueList("模块名"_gbk, sources).items.Text(), Lines({"飞"_gbk, "回车"_gbk}).Text());
  EXPECT_EQ(FillValueList("语音"_gbk, sources).items.Text(), Lines({"v1"}).Text());
  EXPECT_EQ(FillValueList("字体名"_gbk, sources).items.Text(), Lines({"Sans"}).Text());
  EXPECT_TRUE(FillValueList("语音"_gbk, {&p, nullptr}).items.Empty()) << "no system, no voices";
}

TEST(ValueListTest, VoiceListPutsTheSystemVoicesAfterTheEngine) {
  TStringList out;
  // The blank voice name gives no entry, so Alice is last. The number of engine voices before it
  // is not fixed, which is why the check counts from the end.
  BuildVoiceList(Lines({"Alice", ""}), out);
  ASSERT_GE(out.Count(), 1);
  EXPECT_EQ(out[out.Count() - 1], "[系统]Alice"_gbk);
  for (int i = 0; i + 1 < out.Count(); ++i) EXPECT_EQ(out[i].find('='), AnsiString::npos);
}

TEST(ProgramLookupsTest, MaterialFilesComeFromTheProjectThenTheResourcesAndDocumentsFromTheListedFolder) {
  QTemporaryDir dir;
  const AnsiString root = platform::QPathToModel(dir.path());
  const AnsiString project = root + "\\proj", resources = root + "\\res", listed = root + "\\list";
  for (const AnsiString& f : {project, resources, listed}) ASSERT_TRUE(platform::ForceDirectories(f));
  // Stands before the assignment to UserResourceFolder, which is a global shared with other tests.
  fakes::ScopedSwitchesReset switches_reset;
  UserResourceFolder = resources;
  // 猫.sc lies in both folders so that the order of search shows. secret.sc really exists where
  // "..\secret" leads from the project folder, so its absence from the result cannot come from a
  // missing file.
  for (const AnsiString& f : {project + "\\猫.sc"_gbk, resources + "\\猫.sc"_gbk, resources + "\\狗.sc"_gbk,
                              listed + "\\a.hl", listed + "\\a.hlt", listed + "\\b.sc", root + "\\secret.sc"})
    ASSERT_TRUE(platform::WriteWholeFile(f, "x"));
  // A name that climbs out of the folders it is joined onto is no material.
  const TStringList program = Lines({Load("猫"_gbk), Load("狗"_gbk), Load("猫"_gbk), Load("没有"_gbk),
                                     Load("..\\secret"), Say("v", "猫"_gbk)});
  // 猫 is loaded twice but listed once, from the project; 狗 is found only in the resources, and 没有
  // has no file and is skipped. In the listed folder a.hlt must not pass for an .hl document.
  TProgramMaterialFiles files = ListProgramMaterialFiles(program, project, listed);
  EXPECT_EQ(files.materials.Text(), TStringList(project + "\\猫.sc\r\n"_gbk + resources + "\\狗.sc"_gbk).Text());
  EXPECT_EQ(files.documents.Text(), TStringList(listed + "\\a.hl").Text());
  // The root has a.hl only in a subfolder, so an empty result shows that subfolders are not
  // searched.
  EXPECT_TRUE(ListProgramMaterialFiles(program, project, root).documents.Empty());
  // A speech line loads nothing, so it contributes no material file.
  EXPECT_TRUE(ListProgramMaterialFiles(Lines({Say("v", "x")}), project, root).materials.Empty());
}

}  // namespace
}  // namespace hlxk
