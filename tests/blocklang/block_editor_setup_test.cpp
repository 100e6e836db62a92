// What the block editor's creation does to the program-wide folders.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "blocklang/block_editor_setup.h"
#include "blocklang/program_run_state.h"
#include "foundation/program_switches.h"
#include "foundation/vocabulary.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "support/scoped_home.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

// Checks that setting up the block editor fills the program-wide work and material folders from
// small files kept in the program folder. Each test starts from a fresh home with known values in
// both settings.
class BlockEditorSetup : public fakes::SwitchesReset {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.Valid());
    ProgramWorkFolder.clear();
    // A leftover value, so the tests can tell that set-up really replaces or empties this setting.
    MaterialStageFolder = "stale";
  }
  static void Write(const AnsiString& path, const AnsiString& text) {
    QFile f(platform::ModelToQPath(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
  }
  testing_support::ScopedHome home_;
};

TEST_F(BlockEditorSetup, RestoresTheFoldersKeptInTheProgramFolder) {
  EXPECT_EQ(ProgramWorkFolderFile(), "C:\\hlxk\\_work_path.ini");
  // The blanks in front and the line end are to be trimmed off the path.
  Write(ProgramWorkFolderFile(), "  D:\\我的程序\r\n"_gbk);
  Write(MaterialStageFile(), "D:\\暂存\r\n"_gbk);
  SetUpBlockEditorState();
  EXPECT_EQ(ProgramWorkFolder, "D:\\我的程序"_gbk);
  EXPECT_EQ(MaterialStageFolder, "D:\\暂存"_gbk);
  EXPECT_EQ(ExpressionPresetFrames("微笑"_gbk).Count(), 17);

  // A program folder that is already open stays.
  ProgramWorkFolder = "E:\\open";
  SetUpBlockEditorState();
  // The file still names the other folder, but it is used only while the setting is empty.
  EXPECT_EQ(ProgramWorkFolder, "E:\\open");
}

TEST_F(BlockEditorSetup, WithoutKeptFoldersBothStayEmpty) {
  // Neither file exists in the fresh home, so the stale material folder has to be emptied.
  SetUpBlockEditorState();
  EXPECT_EQ(ProgramWorkFolder, "");
  EXPECT_EQ(MaterialStageFolder, "");
}

}  // namespace
}  // namespace hlxk
