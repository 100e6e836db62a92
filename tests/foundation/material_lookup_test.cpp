// Material look-ups: the search orders over the built-in lists, the
// tutorial's list and the user, stage and program folders (in a data folder
// of its own), the block and group texts, the suit frames, and the file
// helpers.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "foundation/file_helpers.h"
#include "foundation/material_files.h"
#include "foundation/material_lookup.h"
#include "foundation/packed_file.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "support/program_switches_reset.h"
#include "support/scoped_home.h"

namespace hlxk {
namespace {

// A data folder of its own with the three material folders pointed into it:
// 我的资源 (user), stage and prog; everything is put back afterwards.
class MaterialFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.Valid());
    UserResourceFolder = Root() + "\\" + "我的资源"_gbk;
    MaterialStageFolder = Root() + "\\stage";
    ProgramWorkFolder = Root() + "\\prog";
  }

  static AnsiString Root() { return platform::ProgramFolderModelPath(); }
  static void Write(const AnsiString& path, const AnsiString& text) {
    ASSERT_TRUE(platform::ForceDirectories(platform::ExtractFileDir(path)));
    QFile f(platform::ModelToQPath(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
  }
  static AnsiString In(const AnsiString& folder, std::string_view name) {
    return platform::JoinPath(folder, name);
  }

  testing_support::ScopedHome home_;
  fakes::ScopedSwitchesReset switches_;
};

// A built-in common material that every build ships.
const AnsiString& BuiltInName() { return "太阳"_gbk; }

TEST_F(MaterialFolders, GetMaterialTextSearchOrder) {
  // Built-in first: its data lines only, even when the user has a file of
  // that name.
  Write(In(UserResourceFolder, BuiltInName() + ".sc"), "____HL_Block=x\r\nG\r\nGEnd\r\n");
  const AnsiString built_in = GetMaterialText(BuiltInName());
  EXPECT_EQ(built_in, FindMaterialBlock(BuiltInMaterialList(BuiltInMaterials::Common), BuiltInName()));
  EXPECT_NE(built_in.find("G\r\n"), AnsiString::npos);
  EXPECT_EQ(built_in.find("____HL_Block"), AnsiString::npos);

  // The user file is returned whole, block lines included; it wins over the
  // program folder's file.
  const AnsiString user_text = "____log=素材\r\n____HL_Block=猫\r\nG\r\nGName=u\r\nGEnd\r\n____HL_BlockEnd\r\n"_gbk;
  Write(In(UserResourceFolder, "猫.sc"_gbk), user_text);
  Write(In(ProgramWorkFolder, "猫.sc"_gbk), "G\r\nGName=p\r\nGEnd\r\n");
  EXPECT_EQ(GetMaterialText("猫"_gbk), user_text);

  // (The tutorial's material list, which comes before the folders, is
  // tried in tests/tutorials/tutorial_state_test.cpp.)

  // An empty user file counts as missing; the program folder is asked last.
  Write(In(UserResourceFolder, "狗.sc"_gbk), "");
  Write(In(ProgramWorkFolder, "狗.sc"_gbk), "G\r\nGName=p\r\nGEnd\r\n");
  EXPECT_EQ(GetMaterialText("狗"_gbk), "G\r\nGName=p\r\nGEnd\r\n");
  ProgramWorkFolder.clear();
  EXPECT_EQ(GetMaterialText("狗"_gbk), "");

  EXPECT_EQ(GetMaterialText(""), "");
  EXPECT_EQ(GetMaterialText("没有这个"_gbk), "");
}

TEST_F(MaterialFolders, NamesFromProgramsStayInsideTheFolders) {
  // <data>\secret.sc sits one level above the program and user folders.
  Write(In(Root(), "secret.sc"), "G\r\nGName=secret\r\nGEnd\r\n");
  Write(In(Root(), "secret.png"), "png");
  for (const char* name : {"..\\secret", "../secret", "sub\\..\\..\\secret", "\\secret", "C:secret"})
    EXPECT_EQ(GetMaterialText(name), "") << name;
  EXPECT_EQ(GetTrackText("..\\secret"), "");
  EXPECT_EQ(GetExpressionText("..\\secret"), "");
  EXPECT_EQ(FindMaterialFile("..\\secret.png"), "..\\secret.png");  // not found there: name as given
  EXPECT_EQ(ExpandBareFileNameLogged(".."), "..");

  EXPECT_FALSE(IsContainedMaterialName(""));
  EXPECT_FALSE(IsContainedMaterialName(".."));
  EXPECT_FALSE(IsContainedMaterialName("a/../../b"));
  EXPECT_FALSE(IsContainedMaterialName("/etc/passwd"));
  EXPECT_FALSE(IsContainedMaterialName("D:\\x.png"));
  EXPECT_TRUE(IsContainedMaterialName("..a.png"));
  EXPECT_TRUE(IsContainedMaterialName("动物\\猫.sc"_gbk));
  // A sub-folder inside a material folder is fine.
  Write(In(UserResourceFolder, "动物\\猫.sc"_gbk), "G\r\nGName=sub\r\nGEnd\r\n");
  EXPECT_EQ(GetMaterialText("动物\\猫"_gbk), "G\r\nGName=sub\r\nGEnd\r\n");
}

TEST_F(MaterialFolders, ExpressionAndTrackSearchProgramFolderFirst) {
  const AnsiString built_in_smile = GetExpressionText("微笑"_gbk);
  EXPECT_NE(built_in_smile.find("face="), AnsiString::npos);
  Write(In(UserResourceFolder, "微笑.hap"_gbk), "name=微笑\r\nface=Mouth:7;\r\n"_gbk);
  EXPECT_EQ(GetExpressionText("微笑"_gbk), "name=微笑\r\nface=Mouth:7;\r\n"_gbk);
  Write(In(ProgramWorkFolder, "微笑.hap"_gbk), "face=Mouth:9;\r\n");
  EXPECT_EQ(GetExpressionText("微笑"_gbk), "face=Mouth:9;\r\n");

  const AnsiString built_in_walk = GetTrackText("走路"_gbk);
  EXPECT_EQ(built_in_walk.rfind("track=", 0), 0u);
  Write(In(UserResourceFolder, "走路.trk"_gbk), "track=1,1;\r\n");
  EXPECT_EQ(GetTrackText("走路"_gbk), "track=1,1;\r\n");
  Write(In(ProgramWorkFolder, "走路.trk"_gbk), "track=2,2;\r\n");
  EXPECT_EQ(GetTrackText("走路"_gbk), "track=2,2;\r\n");
  // Without a program folder its step is skipped (no file right under "\").
  ProgramWorkFolder.clear();
  EXPECT_EQ(GetTrackText("走路"_gbk), "track=1,1;\r\n");
  EXPECT_EQ(GetTrackText(""), "");
}

TEST_F(MaterialFolders, HandMaterials) {
  const AnsiString palm = HandMaterialText("掌01"_gbk);
  EXPECT_NE(palm.find("U=1"), AnsiString::npos);

  // Misses are recorded only while a runtime's list is set, once each.
  EXPECT_EQ(HandMaterialText("掌99"_gbk), "");
  TStringList missing;
  SetMissingHandList(&missing);
  EXPECT_EQ(HandMaterialText("掌99"_gbk), "");
  EXPECT_EQ(HandMaterialText("自定义-小手"_gbk), "");
  EXPECT_EQ(HandMaterialText("自定义-小手"_gbk), "");
  EXPECT_EQ(HandMaterialText("自定义-..\\..\\secret"_gbk), "");
  SetMissingHandList(nullptr);
  EXPECT_EQ(HandMaterialText("掌98"_gbk), "");
  ASSERT_EQ(missing.Count(), 3) << "nothing noted once the list is taken back";
  EXPECT_EQ(missing[0], "掌99"_gbk);
  EXPECT_EQ(missing[1], "自定义-小手"_gbk);

  // A custom hand: the data lines of the file's first block.
  Write(In(UserResourceFolder, "手\\小手.sc"_gbk),
        "____log=素材\r\nbefore\r\n____HL_Block=whatever\r\nU=1\r\nPo=0,0;1,1;\r\nUEnd\r\n"
        "____HL_BlockEnd\r\n____HL_Block=second\r\nU=1\r\nUEnd\r\n____HL_BlockEnd\r\n"_gbk);
  EXPECT_EQ(HandMaterialText("自定义-小手"_gbk), "U=1\r\nPo=0,0;1,1;\r\nUEnd\r\n");

  TStringList names;
  names.Add("stale");
  const int count = ListHandMaterials(names);
  EXPECT_EQ(count, names.Count());
  ASSERT_GE(count, 2);
  EXPECT_EQ(names[0], "掌01"_gbk);
  EXPECT_EQ(names[count - 1], "自定义-小手"_gbk);
  for (int i = 0; i < count - 1; ++i) EXPECT_NE(HandMaterialText(names[i]), "") << i;
}

TEST_F(MaterialFolders, StandardBodies) {
  for (int angle : {0, 180, -30, -60, -90, -120, -150, 30, 150}) {
    const AnsiString body = StandardBodyForAngle(angle);
    EXPECT_TRUE(HasSkeletonFigure(body)) << angle;
  }
  EXPECT_EQ(StandardBodyForAngle(45), StandardMaterialText("正面"_gbk));
  EXPECT_EQ(StandardMaterialText("没有"_gbk), "");
}

TEST_F(MaterialFolders, MaterialGroupCount) {
  Write(In(UserResourceFolder, "三组.sc"_gbk), "G\r\nGEnd\r\nG\r\nGEnd\r\nG\r\nU=1\r\nUEnd\r\n");
  EXPECT_EQ(MaterialGroupCount("三组"_gbk), 3);
  Write(In(UserResourceFolder, "人.sc"_gbk), "G\r\nU=1\r\nShape=2222\r\nKG=\r\nUEnd\r\nGEnd\r\n");
  EXPECT_EQ(MaterialGroupCount("人"_gbk), 0);
  EXPECT_EQ(MaterialGroupCount("没有"_gbk), 0);
}

TEST_F(MaterialFolders, FindMaterialFileSearchOrder) {
  EXPECT_EQ(FindMaterialFile("a.png"), "a.png");
  Write(In(ProgramWorkFolder, "a.png"), "p");
  EXPECT_EQ(FindMaterialFile("a.png"), In(ProgramWorkFolder, "a.png"));
  Write(In(MaterialStageFolder, "a.png"), "s");
  EXPECT_EQ(FindMaterialFile("a.png"), In(MaterialStageFolder, "a.png"));
  Write(In(UserResourceFolder, "a.png"), "u");
  EXPECT_EQ(FindMaterialFile("a.png"), In(UserResourceFolder, "a.png"));

  // The stage folder counts only while it is set.
  Write(In(MaterialStageFolder, "b.png"), "s");
  EXPECT_EQ(FindMaterialFile("b.png"), In(MaterialStageFolder, "b.png"));
  MaterialStageFolder.clear();
  EXPECT_EQ(FindMaterialFile("b.png"), "b.png");

  EXPECT_EQ(ResolveMaterialFile("--蓝色--"_gbk), "--蓝色--"_gbk);
  EXPECT_EQ(ResolveMaterialFile("a.png"), In(UserResourceFolder, "a.png"));
  EXPECT_TRUE(IsDashedName("--红--"_gbk));
  EXPECT_TRUE(IsDashedName("-----"));
  EXPECT_FALSE(IsDashedName("----"));
  EXPECT_FALSE(IsDashedName("--红色"_gbk));
}

TEST_F(MaterialFolders, ExpandBareFileNames) {
  EXPECT_EQ(ExpandBareFileName("D:\\pics\\none.png"), "D:\\pics\\none.png");
  EXPECT_EQ(ExpandBareFileName("sub\\none.png"), "sub\\none.png");
  EXPECT_EQ(ExpandBareFileName("none.png"), "none.png");
  Write(In(MaterialStageFolder, "s.png"), "s");
  EXPECT_EQ(ExpandBareFileName("s.png"), "s.png");  // the plain form does not look at the stage
  EXPECT_EQ(ExpandBareFileNameLogged("s.png"), In(MaterialStageFolder, "s.png"));
  Write(In(ProgramWorkFolder, "p.png"), "p");
  EXPECT_EQ(ExpandBareFileName("p.png"), In(ProgramWorkFolder, "p.png"));
  Write(In(UserResourceFolder, "p.png"), "u");
  EXPECT_EQ(ExpandBareFileName("p.png"), In(UserResourceFolder, "p.png"));

  EXPECT_EQ(MissingFilesText, "");
  EXPECT_EQ(ExpandBareFileNameLogged("无.png"_gbk), "无.png"_gbk);
  EXPECT_EQ(ExpandBareFileNameLogged("x.wav"), "x.wav");
  EXPECT_EQ(MissingFilesText, "无.png-不存在\r\nx.wav-不存在\r\n"_gbk);
  EXPECT_EQ(ExpandBareFileNameLogged("E:\\x.wav"), "E:\\x.wav");  // a path is not looked for
  EXPECT_EQ(MissingFilesText, "无.png-不存在\r\nx.wav-不存在\r\n"_gbk);
}

TEST_F(MaterialFolders, ShortenPaths) {
  EXPECT_EQ(ShortenMaterialPath(In(UserResourceFolder, "a.png")), "a.png");
  EXPECT_EQ(ShortenMaterialPath(In(ProgramWorkFolder, "b.png")), "b.png");
  EXPECT_EQ(ShortenMaterialPath(UpperAscii(In(ProgramWorkFolder, "b.png"))), "B.PNG");
  EXPECT_EQ(ShortenMaterialPath(In(ProgramWorkFolder, "sub\\b.png")), In(ProgramWorkFolder, "sub\\b.png"));
  EXPECT_EQ(ShortenMaterialPath("D:\\x\\c.png"), "D:\\x\\c.png");
  const AnsiString sound = Root() + "\\" + "声音素材\\叫声.wav"_gbk;
  EXPECT_EQ(ShortenSoundPath(sound), "叫声.wav"_gbk);
  EXPECT_EQ(ShortenMaterialPath(sound), sound);
  EXPECT_EQ(ShortenSoundPath(In(UserResourceFolder, "a.wav")), "a.wav");
}

TEST_F(MaterialFolders, ListingFolders) {
  const AnsiString folder = In(Root(), "lib");
  Write(In(folder, "a.sc"), "G\r\nU=1\r\nShape=2222\r\nKG=G\x05\x06GEnd\r\nUEnd\r\nGEnd\r\n");
  Write(In(folder, "b.SC"), "G\r\nU=1\r\nUEnd\r\nGEnd\r\n");
  Write(In(folder, "c.png"), "x");
  Write(In(folder, "d.Jpeg"), "x");
  Write(In(folder, "e.txt"), "x");
  Write(In(folder, "f.gif"), "x");

  TStringList out;
  out.Add("kept");
  ListSkeletonMaterials(folder, out);
  EXPECT_EQ(out.Text(), "kept\r\na.sc\r\n");
  out.Clear();
  ListMaterialAndPictureFiles(folder, out);
  EXPECT_EQ(out.Text(), "a.sc\r\nb.SC\r\nc.png\r\nd.Jpeg\r\nf.gif\r\n");
  ListPictureFiles(folder, out);  // appends
  EXPECT_EQ(out.Count(), 8);
  ListPictureFiles("", out);
  EXPECT_EQ(out.Count(), 8);
}

TEST_F(MaterialFolders, NormaliseAMaterialFile) {
  const AnsiString lib = Root() + "\\" + "系统素材\\通用"_gbk;
  Write(In(lib, "猫.sc"_gbk), "____log=素材\r\n____HL_Block=cat\r\nG\r\nGEnd\r\n____log=x\r\n____HL_BlockEnd\r\n"_gbk);
  Write(In(lib, "狗.sc"_gbk), "G\r\nGEnd\r\n");
  EXPECT_EQ(MaterialFileText(In(lib, "猫.sc"_gbk)),
            "\r\n____HL_Block=猫\r\nG\r\nGEnd\r\n____log=x\r\n____HL_BlockEnd\r\n"_gbk);
  // Past the material file bound (a sparse file): no text, as a file that
  // cannot be read.
  {
    QFile huge(platform::ModelToQPath(In(Root(), "huge.sc")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write("____HL_Block=x\r\n");
    ASSERT_TRUE(huge.resize(kMaxMaterialFileBytes + 1));
  }
  EXPECT_EQ(MaterialFileText(In(Root(), "huge.sc")), "");
}

// --- Texts only ------------------------------------------------------------------

TEST(MaterialBlocks, FindMaterialBlockTakesTheFirstBlockOfThatName) {
  const TStringList list(
      "pre\r\n____HL_Block=A\r\n____log=cat\r\nSC_Type=鸟类\r\na1\r\n____HL_BlockEnd\r\n"
      "____HL_Block=B\r\nb1\r\n____HL_Block=inner\r\nb2\r\n____HL_BlockEnd\r\n"
      "____HL_Block=a\r\nsecond\r\n____HL_BlockEnd=\r\n"_gbk);
  EXPECT_EQ(FindMaterialBlock(list, "a"), "SC_Type=鸟类\r\na1\r\n"_gbk);
  // A header inside the wanted block neither ends it nor is data.
  EXPECT_EQ(FindMaterialBlock(list, "B"), "b1\r\nb2\r\n");
  EXPECT_EQ(FindMaterialBlock(list, "C"), "");
  TStringList names;
  names.Add("x");
  ListMaterialBlockNames(list, names);
  EXPECT_EQ(names.Text(), "x\r\nA\r\ninner\r\na\r\n");
}

TEST(MaterialBlocks, MaterialIndexEntry) {
  const TStringList list("from=net\r\nname=走\r\ntrack=1\r\n\r\n  \r\nfrom=x\r\ntrack=2\r\nname=跑\r\ntrack=3\r\n"_gbk);
  EXPECT_EQ(MaterialIndexEntry(list, "走"_gbk), "track=1\r\ntrack=2\r\n");
  EXPECT_EQ(MaterialIndexEntry(list, "跑"_gbk), "track=3\r\n");
  EXPECT_EQ(MaterialIndexEntry(list, "跳"_gbk), "");
}

TEST(MaterialBlocks, SplitMaterialGroups) {
  TStringList groups;
  EXPECT_FALSE(SplitMaterialGroups("U=1\r\nUEnd\r\n", groups));
  EXPECT_EQ(groups.Text(), "U=1\r\nUEnd\r\n\r\n");  // one item: the whole text

  // Lines outside groups are dropped; a last group without GEnd counts; a G
  // inside a group does not start another.
  EXPECT_FALSE(SplitMaterialGroups("SC_Type=x\r\nG\r\n a \r\nG\r\nb\r\ngend\r\nout\r\nG=1\r\nc\r\n", groups));
  ASSERT_EQ(groups.Count(), 2);
  EXPECT_EQ(groups[0], "G\r\n a \r\nG\r\nb\r\ngend\r\n");
  EXPECT_EQ(groups[1], "G=1\r\nc\r\n");

  EXPECT_TRUE(SplitMaterialGroups("G\r\nU=1\r\nshape=2222\r\nUEnd\r\nGEnd\r\n", groups));
  EXPECT_FALSE(SplitMaterialGroups("G\r\nshape=22220\r\nGEnd\r\n", groups));

  EXPECT_EQ(FirstMaterialGroup("G\r\n1\r\nGEnd\r\nG\r\n2\r\nGEnd\r\nG\r\n3\r\nGEnd\r\n"), "G\r\n1\r\nGEnd\r\n");
  EXPECT_EQ(LastMaterialGroupCount, 3);
}

TEST(MaterialBlocks, SmallTextHelpers) {
  EXPECT_TRUE(HasSkeletonFigure("G\r\nkg=x\r\n"));
  EXPECT_FALSE(HasSkeletonFigure("G\r\nKGX=1\r\n"));
  EXPECT_EQ(BlankMaterialMarkers("____log=a\r\n____HL_Block=b\r\nG\r\n____HL_BlockEnd\r\n"), "\r\n\r\nG\r\n\r\n");

  const AnsiString suits = "G\r\nbody_ori=90\r\nsuit_ori=2\r\nGEnd\r\nG\r\nbody_ori=-30\r\nGEnd\r\nG\r\nGEnd\r\n";
  EXPECT_EQ(GroupForBodyOrientation(suits, -30), "G\r\nbody_ori=-30\r\nGEnd\r\n");
  EXPECT_EQ(GroupForBodyOrientation(suits, 0), "G\r\nGEnd\r\n");  // no key reads as 0
  EXPECT_EQ(GroupForBodyOrientation(suits, 45), "");
}

}  // namespace
}  // namespace hlxk

namespace hlxk {
namespace {

// The standard person's body file: one body per facing, each the standard
// body of that facing and found by its angle.
TEST(MaterialBlocks, StandardPersonHasABodyForEveryFacing) {
  const AnsiString bodies = StandardPersonBodies();
  TStringList groups;
  SplitMaterialGroups(bodies, groups);
  EXPECT_EQ(groups.Count(), 12);
  for (int angle : {0, 30, 90, 150, 180, -60, -120}) {
    const AnsiString group = GroupForBodyOrientation(bodies, angle);
    ASSERT_FALSE(group.empty()) << angle;
    EXPECT_NE(group.find(Trim(StandardBodyForAngle(angle)).substr(3, 200)), AnsiString::npos) << angle;
  }
}

}  // namespace
}  // namespace hlxk
