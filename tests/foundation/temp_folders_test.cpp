// Cleaning the temporary files deletes only the program's own, marked
// folders: a canary file in any other folder survives.
#include "foundation/temp_folders.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "foundation/file_helpers.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "support/scoped_home.h"

namespace hlxk {
namespace {

class TempFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data.Valid());
    ASSERT_TRUE(outside.isValid());
    program = platform::ProgramFolderModelPath();
  }
  static void Put(const QString& fsPath, const char* bytes = "x") {
    QDir().mkpath(QFileInfo(fsPath).absolutePath());
    QFile f(fsPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QString Data(const char* name) const { return data.Path() + QLatin1Char('/') + QString::fromUtf8(name); }
  AnsiString Model(const QString& fsPath) const { return platform::QPathToModel(fsPath); }

  testing_support::ScopedHome data;
  QTemporaryDir outside;
  AnsiString program;
};

TEST_F(TempFoldersTest, TheProgramsOwnFoldersGoAndTheTemporaryFolderComesBackMarked) {
  Put(Data("temp/play/p_1.bmp"));
  Put(Data("temp/pro/run.txt"));
  Put(Data("voice/v1.wav"));
  Put(Data("speak/temp/s.wav"));
  Put(Data("speak/cached.wav"));
  Put(Data("speak/keep.dat"));  // not one of the speech files
  TStringList stayed;
  CleanTempContent(program, program + "\\temp", stayed);
  EXPECT_EQ(stayed.Count(), 0);
  for (const char* gone : {"temp/play/p_1.bmp", "temp/pro/run.txt", "voice", "speak/temp", "speak/cached.wav"})
    EXPECT_FALSE(QFile::exists(Data(gone))) << gone;
  EXPECT_TRUE(QFile::exists(Data("speak/keep.dat")));
  for (const char* sub : {"temp", "temp/pro", "temp/tmpmp4", "temp/play"})
    EXPECT_TRUE(IsMarkedTempFolder(Model(Data(sub)))) << sub;
}

// A temporary folder set to a folder the program did not make, or to one
// that must never be emptied, is left as it is and reported, even with a
// marker planted in it.
TEST_F(TempFoldersTest, FoldersThatAreNotTheProgramsStayWithTheirCanary) {
  const QString home = outside.filePath(QStringLiteral("home"));
  QDir().mkpath(home);
  const QByteArray oldHome = qgetenv("HOME");
  qputenv("HOME", home.toUtf8());
  const struct {
    const char* name;
    QString folder;
    bool plantMarker;
  } cases[] = {
      {"the user's own folder", outside.filePath(QStringLiteral("work")), false},
      {"the home folder, marked", home, true},
      {"the data folder, marked", data.Path(), true},
      {"a folder holding the data folder, marked", QFileInfo(data.Path()).absolutePath(), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString canary = c.folder + QStringLiteral("/canary.txt");
    Put(canary);
    if (c.plantMarker) Put(c.folder + QLatin1Char('/') + QString::fromLatin1(kTempFolderMarker.data()));
    TStringList stayed;
    CleanTempContent(program, Model(c.folder), stayed);
    EXPECT_TRUE(QFile::exists(canary));
    ASSERT_EQ(stayed.Count(), 1);
    EXPECT_EQ(stayed[0], Model(c.folder));
    if (c.plantMarker) QFile::remove(c.folder + QLatin1Char('/') + QString::fromLatin1(kTempFolderMarker.data()));
    QFile::remove(canary);
  }
  qputenv("HOME", oldHome);
}

TEST_F(TempFoldersTest, AFolderTheProgramMakesIsMarkedOneThatExistedIsNot) {
  const QString made = outside.filePath(QStringLiteral("made/deep"));
  const QString existing = outside.filePath(QStringLiteral("existing"));
  QDir().mkpath(existing);
  EXPECT_TRUE(EnsureTempFolder(Model(made)));
  EXPECT_TRUE(EnsureTempFolder(Model(existing)));
  EXPECT_TRUE(IsMarkedTempFolder(Model(made)));
  EXPECT_FALSE(IsMarkedTempFolder(Model(existing)));
  EXPECT_EQ(DeleteTempFolder(Model(existing)), TempCleanResult::kRefused);
  EXPECT_EQ(DeleteTempFolder(Model(made)), TempCleanResult::kGone);
  EXPECT_FALSE(QFile::exists(made));
}

// The folder of the program file is never emptied: a link to it is refused
// as the folder itself (without the rule the link would be replaced by an
// empty folder; the program's folder is never touched either way).
TEST_F(TempFoldersTest, TheProgramsFolderIsRefused) {
  const QString link = outside.filePath(QStringLiteral("to_program"));
  ASSERT_TRUE(QFile::link(QCoreApplication::applicationDirPath(), link));
  EXPECT_FALSE(DeleteFolderTree(Model(link), false));
  EXPECT_TRUE(QFileInfo(link).isSymLink());
}

}  // namespace
}  // namespace hlxk
