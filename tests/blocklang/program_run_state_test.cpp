// The block-program run state: the temporary material folder kept between
// sessions and the resource folder of a run over a folder's programs.
#include "blocklang/program_run_state.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "foundation/program_switches.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

class ProgramRunStateTest : public fakes::SwitchesReset {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    const char* old = std::getenv("HLXK_HOME");
    had_old_ = old != nullptr;
    if (had_old_) old_ = old;
    setenv("HLXK_HOME", dir_.path().toStdString().c_str(), 1);
  }
  void TearDown() override {
    if (had_old_) {
      setenv("HLXK_HOME", old_.c_str(), 1);
    } else {
      unsetenv("HLXK_HOME");
    }
  }
  QByteArray StageFileBytes() const {
    QFile f(dir_.path() + "/_sc_path_.ini");
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll();
  }

  QTemporaryDir dir_;
  bool had_old_ = false;
  std::string old_;
};

TEST_F(ProgramRunStateTest, StageFolderIsKeptInTheProgramFolder) {
  EXPECT_EQ(MaterialStageFile(), "C:\\hlxk\\_sc_path_.ini");
  const AnsiString folder = "D:\\素材\\暂存"_gbk;
  EXPECT_TRUE(EnterMaterialStageFolder(folder));
  EXPECT_EQ(MaterialStageFolder, folder);
  EXPECT_EQ(StageFileBytes().toStdString(), folder);
  EXPECT_EQ(StoredMaterialStageFolder(), folder);

  EXPECT_TRUE(LeaveMaterialStageFolder());
  EXPECT_EQ(MaterialStageFolder, "");
  EXPECT_EQ(StageFileBytes().toStdString(), "");
  EXPECT_EQ(StoredMaterialStageFolder(), "");
}

TEST_F(ProgramRunStateTest, LeavingWithoutAKeptFolderWritesNothing) {
  MaterialStageFolder = "X";
  EXPECT_TRUE(LeaveMaterialStageFolder());
  EXPECT_EQ(MaterialStageFolder, "");
  EXPECT_EQ(StageFileBytes(), "<missing>");
}

TEST_F(ProgramRunStateTest, RunOverAFolderPointsTheResourcesThereAndBack) {
  PointResourcesAtRunFolder("E:\\progs");
  EXPECT_EQ(UserResourceFolder, "E:\\progs");
  RestoreResourceFolder();
  EXPECT_EQ(UserResourceFolder, "C:\\hlxk\\"_gbk + "我的资源"_gbk);
}

}  // namespace
}  // namespace hlxk
