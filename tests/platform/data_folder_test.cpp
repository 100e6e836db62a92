/*
 * Checks how HLXK_HOME picks the data folder, how model paths map into it and which work folders
 * are created there. The fixture saves the variable before each test and puts it back afterwards,
 * so a test may set or clear it freely.
 */
#include "platform/data_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdlib>

#include "platform/paths.h"

using namespace hlxk;
using namespace hlxk::platform;

namespace {

class DataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    const char* old = std::getenv("HLXK_HOME");
    // Kept apart from the text so that an unset variable is not restored as an empty one.
    hadOld_ = old != nullptr;
    // Copied, because a later setenv may invalidate the pointer from getenv.
    if (old) old_ = old;
  }
  void TearDown() override {
    if (hadOld_) setenv("HLXK_HOME", old_.c_str(), 1);
    else unsetenv("HLXK_HOME");
  }
  QTemporaryDir tmp_;
  std::string old_;
  bool hadOld_ = false;
};

}  // namespace

TEST_F(DataFolder, ComesFromHlxkHomeOrTheHomeFolder) {
  const std::string home = tmp_.path().toStdString() + "/数据";
  setenv("HLXK_HOME", (home + "/").c_str(), 1);
  EXPECT_EQ(DataFolderFsPath(), home);  // no trailing "/"
  EXPECT_EQ(ProgramFolderFsPath(), home);
  EXPECT_EQ(ProgramFolderModelPath(), "C:\\hlxk");
  EXPECT_EQ(ModelToFsPath(ProgramFolderModelPath() + "\\temp"), home + "/temp");

  // An empty value counts as unset. The new result also shows that the variable is read again on
  // each call.
  setenv("HLXK_HOME", "", 1);
  EXPECT_EQ(DataFolderFsPath(), QDir::homePath().toStdString() + "/hlxk");
  unsetenv("HLXK_HOME");
  EXPECT_EQ(DataFolderFsPath(), QDir::homePath().toStdString() + "/hlxk");
}

TEST_F(DataFolder, RelativeHlxkHomeIsMadeAbsolute) {
  setenv("HLXK_HOME", "some/where/..", 1);
  EXPECT_EQ(DataFolderFsPath(), QDir::currentPath().toStdString() + "/some");
}

TEST_F(DataFolder, EnsureWorkFoldersCreatesTheWorkingFolders) {
  // The parent "new" does not exist yet, so missing parents must be created too.
  const std::string home = tmp_.path().toStdString() + "/new/hlxk";
  setenv("HLXK_HOME", home.c_str(), 1);
  ASSERT_TRUE(EnsureWorkFolders());
  for (const char* sub : {"", "/backup", "/我的资源", "/temp", "/temp/pro", "/temp/tmpmp4", "/temp/play"})
    EXPECT_TRUE(QFileInfo(QString::fromStdString(home + sub)).isDir()) << sub;
  EXPECT_TRUE(EnsureWorkFolders());  // a second time changes nothing
}

TEST_F(DataFolder, EnsureWorkFoldersReportsAFolderItCannotMake) {
  const std::string home = tmp_.path().toStdString() + "/blocked";
  QFile f(QString::fromStdString(home));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));  // a file where the folder should be
  f.close();
  setenv("HLXK_HOME", home.c_str(), 1);
  EXPECT_FALSE(EnsureWorkFolders());
}
