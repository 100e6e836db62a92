// The main window's shared file operations: material files as named
// blocks, the program folder's backup, temporary sizes and the narration
// list.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "document/document_file.h"
#include "document/page.h"
#include "editor/main_window_files.h"
#include "foundation/packed_file.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "foundation/file_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Exercises free functions that read and write real files: each test builds its own input tree in
// a fresh temporary folder, makes the calls and reads back what they left on disk. P() turns a
// name under that folder into the model's path form, and longer paths are made by joining
// backslash tails to it. Chinese text goes through _gbk or Utf8ToGbk, since the functions take GBK
// bytes while these literals are UTF-8. The folder belongs to the fixture object, so no test sees
// another's files.
class MainWindowFiles : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  AnsiString P(const char* name) const { return platform::QPathToModel(dir.filePath(QString::fromUtf8(name))); }
  QTemporaryDir dir;
};

TEST_F(MainWindowFiles, MaterialsBecomeBlocksNamedByTheirFiles) {
  // Only the first block line takes the file's name: old becomes 猫, while second further down
  // stays as written.
  ASSERT_TRUE(SaveTextFile(P("猫.sc"), "____log=动物\r\n____HL_Block=old\r\nG\r\n____HL_Block=second\r\n"_gbk));
  ASSERT_TRUE(SaveTextFile(P("b.sc"), "____HL_Block=x\r\nGEnd\r\n"));
  ASSERT_TRUE(SaveTextFile(P("c.txt"), "not a material"));
  AnsiString joined;
  JoinFolderMaterials(platform::QPathToModel(dir.path()), joined);
  EXPECT_NE(joined.find("____HL_Block=b\r\nGEnd\r\n"), AnsiString::npos);
  // The leading line break makes sure that the block's header starts on a line of its own in the
  // joined text.
  EXPECT_NE(joined.find("\r\n____HL_Block=猫\r\nG\r\n____HL_Block=second\r\n"_gbk), AnsiString::npos);
  EXPECT_EQ(joined.find("not a material"), AnsiString::npos);
}

TEST_F(MainWindowFiles, BackupLeavesProgramsAndSubfoldersOut) {
  const AnsiString exe = P("prog");
  ASSERT_TRUE(platform::ForceDirectories(exe + "\\sub"));
  ASSERT_TRUE(platform::WriteWholeFile(exe + "\\hlxk.ini", "a").ok);
  // The upper-case extension shows that programs are recognised whatever the case of their ending.
  ASSERT_TRUE(platform::WriteWholeFile(exe + "\\tool.EXE", "b").ok);
  ASSERT_TRUE(platform::WriteWholeFile(exe + "\\sub\\x.txt", "c").ok);
  // With the program folder itself as the destination the call returns an empty name instead of a
  // target folder.
  EXPECT_EQ(BackupProgramFiles(exe, exe, 46000), "");
  // The backups folder does not exist yet, so the call has to create it too. Month and day go into
  // the name without leading zeros.
  const AnsiString target = BackupProgramFiles(exe, P("backups"), 45658);  // 2025-01-01
  EXPECT_EQ(target, P("backups") + "\\hlxk_2025_1_1");
  EXPECT_TRUE(platform::FileExists(target + "\\hlxk.ini"));
  EXPECT_FALSE(platform::FileExists(target + "\\tool.EXE"));
  EXPECT_FALSE(platform::DirectoryExists(target + "\\sub"));
}

TEST_F(MainWindowFiles, TheBuiltInListsAreMadeFromTheSystemMaterialFolders) {
  const AnsiString exe = P("prog");
  const AnsiString system = exe + "\\系统素材\\"_gbk;
  ASSERT_TRUE(platform::ForceDirectories(system + "通用"_gbk));
  ASSERT_TRUE(platform::ForceDirectories(system + "常用图形"_gbk));
  ASSERT_TRUE(SaveTextFile(system + "通用\\猫.sc"_gbk, "____HL_Block=x\r\nG\r\nGEnd\r\n____HL_BlockEnd\r\n"));
  ASSERT_TRUE(SaveTextFile(system + "常用图形\\圆.sc"_gbk, "____HL_Block=y\r\nG\r\nGEnd\r\n____HL_BlockEnd\r\n"));
  ASSERT_TRUE(SaveTextFile(exe + "\\files.res", "cache"));
  // One call leaves the same list twice, as plain text and packed, and block x is renamed 猫 after
  // its file.
  ASSERT_TRUE(BuildMaterialScPackage(exe));
  EXPECT_NE(ReadTextFile(exe + "\\material_sc.txt").find("____HL_Block=猫"_gbk), AnsiString::npos);
  EXPECT_NE(UnpackTextFile(exe + "\\material_sc.wzp").find("____HL_Block=猫"_gbk), AnsiString::npos);
  EXPECT_FALSE(platform::FileExists(exe + "\\files.res")) << "the cache goes";
  ASSERT_TRUE(PackShapeLibrary(exe, "常用图形"_gbk, "shapes"));
  EXPECT_NE(ReadTextFile(system + "常用图形\\material.txt"_gbk).find("____HL_Block=圆"_gbk), AnsiString::npos);
  // The packed list must unpack to exactly the text beside it, so the two cannot drift apart.
  EXPECT_EQ(UnpackTextFile(exe + "\\material_shapes.wzp"), ReadTextFile(exe + "\\material_shapes.txt"));
  // A ready list only when it is there; the help only with program_help.txt.
  EXPECT_FALSE(PackReadyMaterialList(exe, "人脸"_gbk, "person"));
  // A refused call must not leave an empty package behind either.
  EXPECT_FALSE(platform::FileExists(exe + "\\material_person.wzp"));
  ASSERT_TRUE(SaveTextFile(exe + "\\python_help.txt", "py"));
  EXPECT_FALSE(PackProgramHelp(exe));
  EXPECT_FALSE(platform::FileExists(exe + "\\python_help.wzp"));
  ASSERT_TRUE(SaveTextFile(exe + "\\program_help.txt", "c"));
  EXPECT_TRUE(PackProgramHelp(exe));
  // Trim keeps a line end added on the way through saving and packing from failing the comparison.
  EXPECT_EQ(Trim(UnpackTextFile(exe + "\\python_help.wzp")), "py");

  // Where the open file goes.
  const struct {
    // The extension alone picks the kind, in either case: .TRK is a track and keeps its spelling
    // in the target, while .hl is a material whose target ends in .sc.
    const char* file;
    TSystemMaterialCopy::Kind kind;
    const char* target;  // under 系统素材, empty for none
  } cases[] = {{"d:\\a\\走.TRK", TSystemMaterialCopy::Track, "运动轨迹线\\走.TRK"},
               {"d:\\a\\笑.hap", TSystemMaterialCopy::Expression, "表情\\笑.hap"},
               {"d:\\a\\猫.sc", TSystemMaterialCopy::Material, "通用\\猫.sc"},
               {"d:\\a\\画.hl", TSystemMaterialCopy::Material, "通用\\画.sc"},
               {"d:\\a\\x.png", TSystemMaterialCopy::None, ""},
               {"", TSystemMaterialCopy::None, ""}};
  for (const auto& c : cases) {
    const TSystemMaterialCopy copy = SystemMaterialCopyOf(exe, platform::Utf8ToGbk(c.file));
    EXPECT_EQ(copy.kind, c.kind) << c.file;
    // Where nothing is to be copied only the kind is checked, not what target holds.
    if (*c.target) { EXPECT_EQ(copy.target, system + platform::Utf8ToGbk(c.target)) << c.file; }
  }
  // An .hl document without its .sc has nothing to copy.
  EXPECT_TRUE(SystemMaterialCopyOf(exe, P("画.hl")).source.empty());
}

TEST_F(MainWindowFiles, TemporaryFileSizes) {
  EXPECT_DOUBLE_EQ(MegabytesToGigabytes(1536), 1.5);
  // 1000 / 1024 is 0.9766, so the result is rounded to two decimals.
  EXPECT_DOUBLE_EQ(MegabytesToGigabytes(1000), 0.98);
  const AnsiString exe = P("prog");
  ASSERT_TRUE(platform::ForceDirectories(exe + "\\speak"));
  // 1048576 bytes are 1024 * 1024, exactly one megabyte. The other folder passed below does not
  // exist and must count as zero rather than fail.
  ASSERT_TRUE(platform::WriteWholeFile(exe + "\\speak\\a.wav", std::string(1048576, 'x')).ok);
  EXPECT_DOUBLE_EQ(TempFilesSizeMB(exe, P("no temp")), 1.0);
}

}  // namespace
}  // namespace hlxk
