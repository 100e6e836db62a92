// Material block text and material files: the grammar every reader shares,
// the layouts the writers produce, and what the readers of user files and
// packages refuse.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "foundation/material_lookup.h"
#include "foundation/packed_file.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/material_files.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The sources hold UTF-8 while the model works on GBK bytes, so inputs and expected texts go
// through the same conversion.
AnsiString G(std::string_view utf8) { return platform::Utf8ToGbk(utf8); }

// --- The grammar ---------------------------------------------------------------------

TEST(MaterialGrammar, ReadingByNameAndListingNames) {
  // Each text is both read by name and listed, since the two follow different rules. Reading runs
  // from the named header to the next end line; listing pairs an end line with the last header
  // before it. For a, 1, b, 2, end, reading "a" gives 1 and 2, while the list has only "b", and a
  // block without an end line is readable but not listed.
  struct Case {
    const char* what;
    std::string list;   // UTF-8, turned into GBK
    const char* wanted;
    const char* data;   // FindMaterialBlock's answer
    const char* names;  // ListMaterialBlockNames, one per line
  } cases[] = {
      {"ASCII case of the name", "____HL_Block=abc\r\nd\r\n____HL_BlockEnd\r\n", "ABC", "d\r\n", "abc\r\n"},
      {"key in lower case", "____hl_block=x\r\nd\r\n____hl_blockend\r\n", "x", "d\r\n", "x\r\n"},
      {"leading blank: a data line", "____HL_Block=a\r\n ____HL_Block=x\r\n____HL_BlockEnd\r\n", "a",
       " ____HL_Block=x\r\n", "a\r\n"},
      {"end line with =", "____HL_Block=a\r\nd\r\n____HL_BlockEnd=\r\nafter\r\n", "a", "d\r\n", "a\r\n"},
      {"first of two names wins", "____HL_Block=Cat\r\n1\r\n____HL_BlockEnd\r\n____HL_Block=cat\r\n2\r\n____HL_BlockEnd\r\n",
       "CAT", "1\r\n", "Cat\r\ncat\r\n"},
      {"header inside the block", "____HL_Block=a\r\n1\r\n____HL_Block=b\r\n2\r\n____HL_BlockEnd\r\n", "a",
       "1\r\n2\r\n", "b\r\n"},
      {"empty name", "____HL_Block=\r\ne\r\n____HL_BlockEnd\r\n", "", "e\r\n", "\r\n"},
      {"category lines anywhere", "____log=x\r\n____HL_Block=a\r\n____log=y\r\nd\r\n____LOG=z\r\n____HL_BlockEnd\r\n",
       "a", "d\r\n", "a\r\n"},
      {"types and speeds are data", "____HL_Block=a\r\nSC_Type=鸟类\r\nSC_Speed=3\r\nG\r\n____HL_BlockEnd\r\n", "a",
       "SC_Type=鸟类\r\nSC_Speed=3\r\nG\r\n", "a\r\n"},
      {"lines before the first header", "G\r\nx\r\n____HL_Block=a\r\nd\r\n____HL_BlockEnd\r\n", "a", "d\r\n", "a\r\n"},
      {"no end line: to the next end", "____HL_Block=a\r\n1\r\n____HL_Block=b\r\n2\r\n____HL_BlockEnd\r\n", "a",
       "1\r\n2\r\n", "b\r\n"},
      {"no end line at all", "____HL_Block=a\r\n1\r\n2\r\n", "a", "1\r\n2\r\n", ""},
      {"lone CR", "____HL_Block=a\r1\r____HL_BlockEnd\r", "a", "1\r\n", "a\r\n"},
      {"lone LF", "____HL_Block=a\n1\n\n____HL_BlockEnd\n", "a", "1\r\n\r\n", "a\r\n"},
      {"mixed breaks", "____HL_Block=a\r\n1\r2\n____HL_BlockEnd", "a", "1\r\n2\r\n", "a\r\n"},
      {"NUL ends the text", std::string("____HL_Block=a\r\n1\r\n") + '\0' + "____HL_BlockEnd\r\n", "a", "1\r\n", ""},
      {"trailing blank in the key", "____HL_Block =a\r\n____HL_Block=b\r\nd\r\n____HL_BlockEnd\r\n", "a", "", "b\r\n"},
      {"name not trimmed", "____HL_Block= a\r\nd\r\n____HL_BlockEnd\r\n", "a", "", " a\r\n"},
      {"GBK bytes compare exactly", "____HL_Block=猫\r\nd\r\n____HL_BlockEnd\r\n", "猫", "d\r\n", "猫\r\n"},
  };
  for (const Case& c : cases) {
    const TStringList list(G(c.list));
    EXPECT_EQ(FindMaterialBlock(list, G(c.wanted)), G(c.data)) << c.what;
    TStringList names;
    // The names come back as written in the file, not as they were asked for: "Cat" and "cat" are
    // both listed, though a search for either finds the first.
    ListMaterialBlockNames(list, names);
    EXPECT_EQ(names.Text(), G(c.names)) << c.what;
  }
}

TEST(MaterialGrammar, GroupsAndThePersonMark) {
  TStringList groups;
  // Two groups; lines between them dropped; the mark is the value 2222 of
  // the key Shape in any case.
  EXPECT_TRUE(SplitMaterialGroups("x\r\nG\r\nU=1\r\nSHAPE=2222\r\nUEnd\r\nGEND\r\nbetween\r\nG\r\n  b  \r\n", groups));
  // The lines "x" and "between" stand outside the groups and are dropped. The true result above
  // comes from the mark in the first group alone.
  ASSERT_EQ(groups.Count(), 2);
  EXPECT_EQ(groups[0], "G\r\nU=1\r\nSHAPE=2222\r\nUEnd\r\nGEND\r\n");
  EXPECT_EQ(groups[1], "G\r\n  b\r\n");  // a last group without GEnd, trimmed
  // "GEnd=" is no end of a group (only a line that is exactly GEnd).
  SplitMaterialGroups("G\r\na\r\nGEnd=\r\nG\r\nb\r\nGEnd\r\n", groups);
  // The list held two groups before this call, so each call replaces the content. The second G
  // line opens no new group while the first is still open.
  EXPECT_EQ(groups.Count(), 1);
  // The value is compared untrimmed: "2222 " with a trailing blank is not the mark.
  EXPECT_FALSE(SplitMaterialGroups("G\r\nShape=2222 \r\nGEnd\r\n", groups));
  SplitMaterialGroups("U=1\r\nUEnd\r\n", groups);
  EXPECT_EQ(groups.Count(), 1);  // no G line: the whole text is one group
}

// --- Layouts -------------------------------------------------------------------------

TEST(MaterialLayouts, MaterialFileAsTheSaveCommandWritesIt) {
  const AnsiString groups = "G\r\nU=1\r\nUEnd\r\nGEnd\r\n";
  // Speed 0 writes no SC_Speed line at all; the 3 in the next check does.
  EXPECT_EQ(MaterialFileLayout("猫"_gbk, 0, "", groups),
            "____log=素材\r\n____HL_Block=猫\r\nG\r\nU=1\r\nUEnd\r\nGEnd\r\n____HL_BlockEnd\r\n"_gbk);
  // Bare LF becomes CR LF, and the missing last line end is added, so the end line starts on a
  // line of its own.
  EXPECT_EQ(MaterialFileLayout("a", 3, "", "G\nGEnd"), "____log=素材\r\n____HL_Block=a\r\nSC_Speed=3\r\nG\r\nGEnd\r\n____HL_BlockEnd\r\n"_gbk);
  // Added to an existing file: its markers emptied, its groups inside the
  // new block, before the new ones.
  const AnsiString old = "____log=素材\r\n____HL_Block=old\r\nG\r\nold\r\nGEnd\r\n____HL_BlockEnd\r\n"_gbk;
  // The old category line and the old header each leave an empty line, hence the two after the new
  // header. The old end line leaves the one between the old group and the new one.
  const AnsiString added = MaterialFileLayout("new", 0, old, groups);
  EXPECT_EQ(added, "____log=素材\r\n____HL_Block=new\r\n\r\n\r\nG\r\nold\r\nGEnd\r\n\r\nG\r\nU=1\r\nUEnd\r\nGEnd\r\n"
                   "____HL_BlockEnd\r\n"_gbk);
  TStringList read;
  // Reading back has to reach both groups. This is why the old markers are emptied: a leftover end
  // line would close the new block after the first group.
  SplitMaterialGroups(FindMaterialBlock(TStringList(added), "NEW"), read);
  EXPECT_EQ(read.Count(), 2);
}

TEST(MaterialLayouts, WholeBlocksAndGroupListFilesReadBack) {
  const AnsiString data = "SC_Type=鸟类\r\nG\r\nGEnd\r\n"_gbk;
  const AnsiString block = WholeMaterialBlock("鸟"_gbk, data);
  // An empty line is put between the data and the end line, even though the data already ends with
  // a line end. Reading back therefore gives the data plus one empty line.
  EXPECT_EQ(block, "____HL_Block=鸟\r\nSC_Type=鸟类\r\nG\r\nGEnd\r\n\r\n____HL_BlockEnd\r\n"_gbk);
  // With the block doubled, reading stops at the first end line and returns one copy.
  EXPECT_EQ(FindMaterialBlock(TStringList(block + block), "鸟"_gbk), data + "\r\n");

  TStringList groups;
  groups.Add("G\r\na\r\nGEnd\r\n");
  groups.Add("G\r\nb\r\nGEnd\r\n");
  // The block name comes from the path: folder and extension are dropped, so "花.sc" gives "花". No
  // category line is written in this layout.
  const AnsiString file = GroupListFileText("d:\\素材\\花.sc"_gbk, groups);
  EXPECT_EQ(file, "____HL_Block=花\r\nG\r\na\r\nGEnd\r\n\r\nG\r\nb\r\nGEnd\r\n\r\n____HL_BlockEnd\r\n"_gbk);
  TStringList back;
  SplitMaterialGroups(FindMaterialBlock(TStringList(file), "花"_gbk), back);
  // Splitting drops the empty line written after each group, so the groups come back unchanged.
  EXPECT_EQ(back.Text(), groups.Text());
}

TEST(MaterialLayouts, SettingTheType) {
  // The type line goes before the first G or U line. An SC_Type line met before that point is
  // replaced in any case of its key, while one after it stays, as in the third case. "GX=1" is not
  // a G line, so there is no place to insert: the text stays as it was and the result is false.
  const struct {
    const char* text;
    bool changed;
    const char* after;
  } cases[] = {
      {"____HL_Block=a\r\nG\r\nGEnd\r\n", true, "____HL_Block=a\r\nSC_Type=鸟类\r\nG\r\nGEnd\r\n"},
      {"____HL_Block=a\r\nsc_type=x\r\nG\r\n", true, "____HL_Block=a\r\nSC_Type=鸟类\r\nG\r\n"},
      {"____HL_Block=a\r\nU=1\r\nSC_Type=x\r\n", true, "____HL_Block=a\r\nSC_Type=鸟类\r\nU=1\r\nSC_Type=x\r\n"},
      {"____HL_Block=a\r\nGX=1\r\n", false, "____HL_Block=a\r\nGX=1\r\n"},
  };
  for (const auto& c : cases) {
    TStringList lines(G(c.text));
    EXPECT_EQ(SetMaterialTypeLine(lines, "鸟类"_gbk), c.changed) << c.text;
    EXPECT_EQ(lines.Text(), G(c.after)) << c.text;
  }
}

TEST(MaterialLayouts, SuitStyleOfAGroup) {
  // An existing line is replaced as a whole, so "SUITSTYLE=1" also gets the usual spelling of the
  // key. A group without a G line gets the new line at its very start.
  const struct {
    const char* group;
    const char* after;
  } cases[] = {
      {"G\r\nsuitStyle=10\r\nU=1\r\nUEnd\r\nGEnd\r\n", "G\r\nsuitStyle=6\r\nU=1\r\nUEnd\r\nGEnd\r\n"},
      {"G\r\nSUITSTYLE=1\r\nGEnd\r\n", "G\r\nsuitStyle=6\r\nGEnd\r\n"},
      // None: after the last line whose key is G.
      {"G\r\nname=a\r\nG=2\r\nU=1\r\nGEnd\r\n", "G\r\nname=a\r\nG=2\r\nsuitStyle=6\r\nU=1\r\nGEnd\r\n"},
      {"U=1\r\nUEnd\r\n", "suitStyle=6\r\nU=1\r\nUEnd\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(GroupWithSuitStyle(c.group, 6), c.after) << c.group;
}

// --- Files ---------------------------------------------------------------------------

class MaterialFiles : public fakes::SwitchesReset {
 protected:
  // A fatal failure here keeps the test body from running without its folder.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  // Gives a path inside the test's own folder in the model's form, the one the functions under
  // test take.
  AnsiString P(std::string_view name) const { return platform::JoinPath(platform::QPathToModel(dir_.path()), name); }
  // Missing folders are made first, so a test can write straight into a subfolder. A failed ASSERT
  // ends this helper only, not the test that called it.
  static void Put(const AnsiString& path, std::string_view bytes) {
    ASSERT_TRUE(platform::ForceDirectories(platform::ExtractFileDir(path)));
    ASSERT_TRUE(platform::WriteWholeFile(path, bytes).ok);
  }
  // EXPECT is used because ASSERT cannot stand in a function that returns a value.
  static std::string Bytes(const AnsiString& path) {
    std::string b;
    EXPECT_TRUE(platform::ReadWholeFile(path, b).ok);
    return b;
  }
  // GoogleTest makes a new fixture for each test, so each gets a fresh folder, which is deleted
  // with the fixture.
  QTemporaryDir dir_;
};

TEST_F(MaterialFiles, WrittenFilesReadBack) {
  const AnsiString path = P("猫.sc"_gbk);
  ASSERT_TRUE(WriteMaterialFile(path, "猫"_gbk, 2, "G\r\nU=1\r\nUEnd\r\nGEnd\r\n", false).ok);
  TMaterialFileRead read = ReadMaterialFile(path);
  ASSERT_TRUE(read) << read.message;
  EXPECT_EQ(read.name, "猫"_gbk);
  EXPECT_EQ(FindMaterialBlock(TStringList(read.text), "猫"_gbk), "SC_Speed=2\r\nG\r\nU=1\r\nUEnd\r\nGEnd\r\n");

  // Adding keeps the old groups; the speed line of the old file stays a
  // data line.
  ASSERT_TRUE(WriteMaterialFile(path, "猫"_gbk, 0, "G\r\nU=2\r\nUEnd\r\nGEnd\r\n", true).ok);
  read = ReadMaterialFile(path);
  ASSERT_TRUE(read) << read.message;
  TStringList groups;
  SplitMaterialGroups(read.text, groups);
  EXPECT_EQ(groups.Count(), 2);
  // This write passed speed 0, so the SC_Speed=2 here can only be the old file's line. It follows
  // the two empty lines left by the old category line and header.
  EXPECT_NE(read.text.find("____HL_Block=猫\r\n\r\n\r\nSC_Speed=2\r\n"_gbk), AnsiString::npos);

  ASSERT_TRUE(SetMaterialFileType(path, "动物类"_gbk).ok);
  // The type is inserted after the speed line, directly before the first group.
  EXPECT_NE(Bytes(path).find("SC_Speed=2\r\nSC_Type=动物类\r\nG\r\nU=1\r\n"_gbk), std::string::npos);
  TStringList two;
  // Only the second group, the one with U=2, is kept for the rewrite.
  two.Add(groups[1]);
  ASSERT_TRUE(RewriteGroupListFile(path, two).ok);
  // Rewriting starts from the group list alone: category, speed and type lines are gone, and the
  // block name is taken from the file name.
  EXPECT_EQ(Bytes(path), "____HL_Block=猫\r\nG\r\nU=2\r\nUEnd\r\nGEnd\r\n\r\n____HL_BlockEnd\r\n"_gbk);
}

TEST_F(MaterialFiles, AFailedWriteLeavesTheOldFile) {
  const AnsiString path = P("a.sc");
  const std::string old = "____HL_Block=a\r\nG\r\nGEnd\r\n____HL_BlockEnd\r\n";
  Put(path, old);
  {
    // The budget is far smaller than the new text and ends with this block, so the check after it
    // runs without a limit.
    platform::ScopedWriteBudget full(10);
    const platform::FileResult r = WriteMaterialFile(path, "a", 0, "G\r\nU=1\r\nUEnd\r\nGEnd\r\n", true);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.reason.empty());
  }
  // The old bytes must be complete, although the failed call was an adding one that had to read
  // this file first.
  EXPECT_EQ(Bytes(path), old);
}

TEST_F(MaterialFiles, BadFilesAreRefusedWithAMessage) {
  // Already GBK, so the cut cases can slice it by byte position. Each cut stops right before the
  // marker it searches for.
  const std::string whole = "____log=素材\r\n____HL_Block=a\r\nG\r\nU=1\r\nUEnd\r\nGEnd\r\n____HL_BlockEnd\r\n"_gbk;
  std::string binary(300, '\0');
  // 37 is odd and so shares no factor with 256. The sequence 11, 48, 85 and so on meets all 256
  // byte values within the 300 bytes, NUL and line ends included.
  for (size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>((i * 37 + 11) % 256);
  const struct {
    const char* what;
    std::string bytes;
    const char* says;  // a piece of the message (UTF-8)
  } cases[] = {
      {"binary", binary, "没有素材"},
      {"a document, not a material", "P\r\nL\r\nLEnd\r\nPEnd\r\n", "没有素材"},
      {"empty", "", "没有素材"},
      {"cut in its group", whole.substr(0, whole.find("UEnd")), "不完整"},
      {"cut before its end line", whole.substr(0, whole.find("____HL_BlockEnd")), "不完整"},
      {"a missing picture", "____HL_Block=a\r\nG\r\ngraph_file=nowhere\\gone.png\r\nGEnd\r\n____HL_BlockEnd\r\n",
       "图片找不到"},
  };
  for (const auto& c : cases) {
    // All cases reuse one path, and each overwrites the file of the case before.
    const AnsiString path = P("bad.sc");
    Put(path, c.bytes);
    const TMaterialFileRead read = ReadMaterialFile(path);
    EXPECT_FALSE(read) << c.what;
    // A refused file hands out no text, so a caller cannot go on with half a material by mistake.
    EXPECT_TRUE(read.text.empty()) << c.what;
    EXPECT_NE(read.message.find(G(c.says)), AnsiString::npos) << c.what << ": " << platform::GbkToUtf8(read.message);
    EXPECT_NE(read.message.find("bad.sc"), AnsiString::npos) << c.what;
  }
  EXPECT_NE(ReadMaterialFile(P("none.sc")).message.find("不存在"_gbk), AnsiString::npos);

  // Past the bound (a sparse file: nothing of it is on the disk).
  QFile huge(platform::ModelToQPath(P("huge.sc")));
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  // The file starts with a whole, valid material, so its size is the only reason left to refuse
  // it.
  huge.write(whole.data(), static_cast<qint64>(whole.size()));
  // One byte over the bound is the smallest size that must be refused.
  ASSERT_TRUE(huge.resize(kMaxMaterialFileBytes + 1));
  huge.close();
  EXPECT_NE(ReadMaterialFile(P("huge.sc")).message.find("太大"_gbk), AnsiString::npos);
  // Small, but nothing but line ends: refused before the lines are made;
  // the same inside a package, where it packs to almost nothing.
  const std::string lineEnds(4'000'001, '\n');
  Put(P("lines.sc"), lineEnds);
  EXPECT_NE(ReadMaterialFile(P("lines.sc")).message.find("太大"_gbk), AnsiString::npos);
  // The packed file is tiny on the disk, so the check has to be made on the unpacked text.
  Put(P("lines.scp"), PackBytes(lineEnds, ".txt"));
  EXPECT_NE(ReadMaterialPackage(P("lines.scp")).message.find("太大"_gbk), AnsiString::npos);
}

TEST_F(MaterialFiles, PicturesAreFoundInTheMaterialFolders) {
  // Both folders are set before the look-up, because the text names sun.png and moon.png without a
  // folder. One is found in each.
  UserResourceFolder = P("user");
  MaterialStageFolder = P("stage");
  Put(platform::JoinPath(UserResourceFolder, "sun.png"), "png");
  Put(platform::JoinPath(MaterialStageFolder, "moon.png"), "png");
  Put(P("here.png"), "png");
  const AnsiString text = "G\r\ngraph_file=sun.png\r\ngsc_file=moon.png\r\nGEnd\r\nG\r\nGRAPH_FILE=" + P("here.png") +
                          "\r\ngraph_file=--红色--\r\ngsc_file=run.gsc\r\ngsc_file=run.gsc\r\ngraph_file=\r\nGEnd\r\n"_gbk;
  // here.png is found by its full path. The value in double dashes and the empty one do not count
  // as files. run.gsc is named twice but reported once.
  EXPECT_EQ(MissingMaterialPictures(text).Text(), "run.gsc\r\n");
}

// --- Packages ------------------------------------------------------------------------

TEST_F(MaterialFiles, PackagesRoundTripAndRestore) {
  // The category line between the blocks belongs to neither material, and the second block carries
  // a header line inside its data.
  const AnsiString blocks = WholeMaterialBlock("猫"_gbk, "G\r\nGEnd\r\n") + "____log=素材\r\n"_gbk +
                            WholeMaterialBlock("dog", "G\r\n____HL_Block=inner\r\nGEnd\r\n");
  ASSERT_TRUE(WriteMaterialPackage(P("p.scp"), blocks).ok);
  const TMaterialPackageRead read = ReadMaterialPackage(P("p.scp"));
  ASSERT_TRUE(read) << read.message;
  ASSERT_EQ(read.materials.size(), 2u);
  EXPECT_EQ(read.materials[0].name, "猫"_gbk);
  EXPECT_EQ(read.materials[0].block, WholeMaterialBlock("猫"_gbk, "G\r\nGEnd\r\n"));
  // The inner header is dropped and the material keeps the name of its first header, "dog".
  // Listing names works the other way and would give "inner".
  EXPECT_EQ(read.materials[1].block, "____HL_Block=dog\r\nG\r\nGEnd\r\n\r\n____HL_BlockEnd\r\n");

  const AnsiString folder = P("out");
  // A file already stands under the name of the second material, so the overwrite flag decides
  // what happens to it.
  Put(platform::JoinPath(folder, "dog.sc"), "mine");
  TPackageRestore restored = RestoreMaterialPackage(P("p.scp"), folder, false);
  ASSERT_TRUE(restored) << restored.message;
  // Without overwriting, only written files count: "猫.sc" is new, "dog.sc" is skipped, and that is
  // still a success.
  EXPECT_EQ(restored.written, 1);
  EXPECT_EQ(Bytes(platform::JoinPath(folder, "dog.sc")), "mine");
  EXPECT_TRUE(ReadMaterialFile(platform::JoinPath(folder, "猫.sc"_gbk)));
  restored = RestoreMaterialPackage(P("p.scp"), folder, true);
  // With overwriting both count, including "猫.sc", which the first restore had just written.
  EXPECT_EQ(restored.written, 2);
  EXPECT_EQ(Bytes(platform::JoinPath(folder, "dog.sc")), read.materials[1].block);
}

TEST_F(MaterialFiles, BadPackagesWriteNothing) {
  const std::string good = PackBytes(WholeMaterialBlock("a", "G\r\nGEnd\r\n"), ".txt");
  std::string flipped = good;
  // An exclusive or with a value other than zero always changes the byte, so the copy surely
  // differs from the good package.
  flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x55);
  // Everything but the name is valid here, so a refusal can only come from the name.
  const auto packed = [](const AnsiString& name) {
    return PackBytes("____HL_Block=" + name + "\r\nG\r\nGEnd\r\n____HL_BlockEnd\r\n", ".txt");
  };
  const struct {
    const char* what;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"not packed", "____HL_Block=a\r\n____HL_BlockEnd\r\n", "损坏"},
      {"damaged", flipped, "损坏"},
      {"cut off", good.substr(0, good.size() - 6), "损坏"},
      {"no material", PackBytes("hello\r\n", ".txt"), "没有素材"},
      {"block without end", PackBytes("____HL_Block=a\r\nG\r\nGEnd\r\n", ".txt"), "不完整"},
      {"parent folder", packed(".."), "文件名"},
      {"folder part", packed("..\\..\\evil"), "文件名"},
      {"slash", packed("x/y"), "文件名"},
      {"absolute", packed("/tmp/evil"), "文件名"},
      {"drive", packed("c:evil"), "文件名"},
      {"empty name", packed(""), "文件名"},
  };
  const AnsiString folder = P("out");
  for (const auto& c : cases) {
    Put(P("bad.scp"), c.bytes);
    // Overwriting is allowed, so an existing file cannot be the reason that nothing is written.
    const TPackageRestore r = RestoreMaterialPackage(P("bad.scp"), folder, true);
    EXPECT_FALSE(r) << c.what;
    EXPECT_EQ(r.written, 0) << c.what;
    EXPECT_NE(r.message.find(G(c.says)), AnsiString::npos) << c.what << ": " << platform::GbkToUtf8(r.message);
  }
  // The target folder itself must not appear either: the checks come before it is made.
  EXPECT_FALSE(QFile::exists(platform::ModelToQPath(folder)));

  // Good materials beside bad names: nothing is written, and every bad
  // name is told.
  Put(P("mixed.scp"), PackBytes("____HL_Block=..\\..\\evil\r\nG\r\n____HL_BlockEnd\r\n____HL_Block=good\r\nG\r\n"
                                "GEnd\r\n____HL_BlockEnd\r\n____HL_Block=/tmp/evil\r\n____HL_BlockEnd\r\n",
                                ".txt"));
  const TPackageRestore mixed = RestoreMaterialPackage(P("mixed.scp"), folder, true);
  // The good block stands between the two bad ones and is still not written, so every name has to
  // be checked before the first write.
  EXPECT_EQ(mixed.written, 0);
  EXPECT_NE(mixed.message.find("..\\..\\evil，/tmp/evil"_gbk), AnsiString::npos) << platform::GbkToUtf8(mixed.message);
  EXPECT_FALSE(QFile::exists(platform::ModelToQPath(folder)));
  // A package past the bound is refused before it is read (a sparse file).
  {
    // The inner block closes the file before the restore looks at its size.
    QFile big(platform::ModelToQPath(P("big.scp")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(kMaxMaterialFileBytes + 1));
  }
  const TPackageRestore huge = RestoreMaterialPackage(P("big.scp"), folder, true);
  EXPECT_EQ(huge.written, 0);
  EXPECT_NE(huge.message.find("太大"_gbk), AnsiString::npos);
  EXPECT_FALSE(QFile::exists(platform::ModelToQPath(folder)));
  // A GBK name whose trail byte is 0x5C ("\") is a plain name.
  Put(P("ok.scp"), packed("\xD3\x5C"));
  // In GBK these two bytes are one character. A search for separators has to step by character,
  // since a search byte by byte would find a folder part here.
  EXPECT_EQ(RestoreMaterialPackage(P("ok.scp"), folder, true).written, 1);
}

}  // namespace
}  // namespace hlxk
