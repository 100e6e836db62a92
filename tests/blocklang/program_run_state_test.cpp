// The temporary material folder kept between sessions.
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

// Checks where the kept material folder is stored and how it is read back. HLXK_HOME is pointed at
// a temporary folder before the test and put back afterwards, because the environment is shared by
// the whole process.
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
    // An unset variable is removed again, since setting it to an empty text would leave it
    // defined.
    if (had_old_) {
      setenv("HLXK_HOME", old_.c_str(), 1);
    } else {
      unsetenv("HLXK_HOME");
    }
  }
  QTemporaryDir dir_;
  bool had_old_ = false;
  std::string old_;
};

TEST_F(ProgramRunStateTest, TheKeptStageFolderIsReadFromTheProgramFolder) {
  EXPECT_EQ(MaterialStageFile(), "C:\\hlxk\\_sc_path_.ini");
  EXPECT_EQ(StoredMaterialStageFolder(), "") << "none kept";
  QFile f(dir_.path() + "/_sc_path_.ini");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The spaces and line end must be trimmed from the path read.
  f.write(QByteArray::fromStdString(" D:\\素材\\暂存 \r\n"_gbk));
  f.close();
  EXPECT_EQ(StoredMaterialStageFolder(), "D:\\素材\\暂存"_gbk);
}

}  // namespace
}  // namespace hlxk
