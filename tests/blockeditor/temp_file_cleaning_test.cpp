// The block editor's rubbish menu: the temporary folder is emptied only
// when it is the program's own (a canary in a folder the user chose
// survives and is named), the speak folder loses only its speech files.
#include "blockeditor/temp_file_cleaning.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "editor/editor_form_fixture.h"
#include "editor/media_services.h"
#include "foundation/caches.h"
#include "foundation/temp_folders.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "support/fake_ui_services.h"
#include "support/scoped_home.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class TempFileCleaningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data.Valid());
    ASSERT_TRUE(outside.isValid());
    program = platform::ProgramFolderModelPath();
  }
  static void Put(const QString& fsPath) {
    QDir().mkpath(QFileInfo(fsPath).absolutePath());
    QFile f(fsPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  QString Data(const char* name) const { return data.Path() + QLatin1Char('/') + QString::fromUtf8(name); }

  testing_support::ScopedHome data;
  QTemporaryDir outside;
  AnsiString program;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
};

TEST_F(TempFileCleaningTest, OnlyTheProgramsOwnTemporaryFolderIsEmptied) {
  const AnsiString temp = program + "\\temp";
  EnsureTempFolders(program, temp);
  Put(Data("temp/tmpmp4/frame.jpg"));
  ui.answers = {platform::kIdNo};
  CleanTempPicturesAndVideos(program, temp);
  EXPECT_TRUE(QFile::exists(Data("temp/tmpmp4/frame.jpg"))) << "No keeps them";
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text.rfind("临时文件占用空间:0G,清理吗?"_gbk, 0), 0u);

  ui.messages.clear();
  ui.answers = {platform::kIdYes};
  CleanTempPicturesAndVideos(program, temp);
  EXPECT_FALSE(QFile::exists(Data("temp/tmpmp4/frame.jpg")));
  EXPECT_TRUE(IsMarkedTempFolder(program + "\\temp\\tmpmp4")) << "made again for the running program";
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "已清理"_gbk);

  // A temporary folder set to a folder of the user's: the canary stays and
  // the folder is named.
  const QString canary = outside.path() + QStringLiteral("/canary.txt");
  Put(canary);
  const AnsiString users = platform::QPathToModel(outside.path());
  ui.messages.clear();
  ui.answers = {platform::kIdYes};
  CleanTempPicturesAndVideos(program, users);
  EXPECT_TRUE(QFile::exists(canary));
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "以下文件没有清理:"_gbk + "\r\n" + users);
}

TEST_F(TempFileCleaningTest, TheSpeakFolderLosesOnlyItsSpeechFiles) {
  for (const char* name : {"speak/a.wav", "speak/b.MP3", "speak/c.ti", "speak/d.txt", "speak/keep.dat"})
    Put(Data(name));
  ui.answers = {platform::kIdYes};
  CleanTempSpeechFiles(program);
  for (const char* gone : {"speak/a.wav", "speak/b.MP3", "speak/c.ti", "speak/d.txt"})
    EXPECT_FALSE(QFile::exists(Data(gone))) << gone;
  EXPECT_TRUE(QFile::exists(Data("speak/keep.dat")));
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "已清理"_gbk);
}

}  // namespace
}  // namespace hlxk

namespace hlxk {
namespace {

class ChooseTempFolderTest : public testing_support::EditorFormTest {
 protected:
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
};

TEST_F(ChooseTempFolderTest, ChosenFolderBecomesTheTemporaryFolderAndIsKept) {
  const AnsiString chosen = form.ExeDir + "\\mytemp";
  ui.folderNames = {chosen};
  ui.answers = {platform::kIdYes};
  ASSERT_TRUE(ChooseTempFolder(form));
  ASSERT_EQ(ui.folderQuestions.size(), 1u);
  EXPECT_EQ(ui.messages.back().text, "将文件夹("_gbk + platform::DisplayPath(chosen) + ")作为临时文件夹？"_gbk);
  EXPECT_EQ(form.TempDir, chosen);
  EXPECT_EQ(form.ProTempDir, chosen + "\\pro");
  EXPECT_TRUE(platform::DirectoryExists(chosen + "\\tmpmp4"));
  TMainSettings reread(form.ExeDir);
  reread.ReadSettings();
  EXPECT_EQ(reread.TempDir, chosen);

  // 否, a cancelled picker and the program folder itself change nothing.
  ui.folderNames = {form.ExeDir + "\\other"};
  ui.answers = {platform::kIdNo};
  EXPECT_FALSE(ChooseTempFolder(form));
  EXPECT_FALSE(ChooseTempFolder(form));
  ui.folderNames = {form.ExeDir};
  EXPECT_FALSE(ChooseTempFolder(form));
  EXPECT_EQ(form.TempDir, chosen);
}

// The root, the home folder and the data folder never become the
// temporary folder, whose cleaning would empty them.
TEST_F(ChooseTempFolderTest, RootHomeAndDataFolderAreRefused) {
  const AnsiString before = form.TempDir;
  for (const AnsiString& folder : {platform::QPathToModel(QDir::rootPath()), platform::QPathToModel(QDir::homePath()),
                                   form.ExeDir, form.ExeDir + "\\"}) {
    SCOPED_TRACE(folder);
    ui.messages.clear();
    ui.folderNames = {folder};
    ui.answers = {platform::kIdYes};
    EXPECT_FALSE(ChooseTempFolder(form));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "这个文件夹不能作为临时文件夹"_gbk);
    EXPECT_EQ(form.TempDir, before);
  }
}

// "所有(&A)": below 0.1 GB only the sizes are told; above, the cleaning is
// asked first, and a Yes empties the temporary folder (made again), forgets
// the video cache's frame folders and says "已清理".
TEST_F(ChooseTempFolderTest, CleaningAllTellsSmallSizesAndAsksAboveThem) {
  struct Sized : TMediaServices {
    double gb = 0;
    double TempFilesSizeGB(const AnsiString&, const AnsiString&) override { return gb; }
  } sized;
  SetMediaServices(&sized);
  const AnsiString frame = form.TempDir + "\\tmpmp4\\f.jpg";
  ASSERT_TRUE(platform::WriteWholeFile(frame, "x").ok);

  sized.gb = 0.04;
  EXPECT_FALSE(CleanAllTempFiles(form));
  ASSERT_EQ(ui.messages.size(), 1u);
  const AnsiString sizes = ui.messages[0].text;
  EXPECT_EQ(ui.messages[0].type, platform::kMsgOk) << "nothing is asked";
  EXPECT_EQ(sizes.rfind("临时文件占用空间:0G,"_gbk, 0), 0u) << sizes;
  EXPECT_NE(sizes.find(",磁盘剩余空间:"_gbk), AnsiString::npos);
  EXPECT_EQ(sizes.find("清理吗"_gbk), AnsiString::npos);

  sized.gb = 0.5;
  ui.messages.clear();
  ui.answers = {platform::kIdNo};
  EXPECT_FALSE(CleanAllTempFiles(form));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].type, platform::kMsgYesNo);
  EXPECT_EQ(ui.messages[0].text.rfind("临时文件占用空间:0.5G,"_gbk, 0), 0u);
  EXPECT_NE(ui.messages[0].text.find("G,清理吗?"_gbk), AnsiString::npos);
  EXPECT_TRUE(platform::FileExists(frame));

  VideoCacheIndex().Add("1=" + frame);
  ui.messages.clear();
  ui.answers = {platform::kIdYes};
  EXPECT_TRUE(CleanAllTempFiles(form));
  EXPECT_FALSE(platform::FileExists(frame));
  EXPECT_TRUE(platform::DirectoryExists(form.TempDir + "\\tmpmp4")) << "made again";
  EXPECT_TRUE(VideoCacheIndex().Empty());
  EXPECT_EQ(ui.messages.back().text, "已清理"_gbk);
  SetMediaServices(nullptr);
}

// Emptying the temporary folder forgets the video cache's frame folders it
// held, so none is taken for one that is still there.
TEST_F(ChooseTempFolderTest, EmptyingTheTemporaryFolderForgetsTheVideoCache) {
  VideoCacheIndex().Add("1=C:\\a.mp4");
  EXPECT_TRUE(EmptyTempFolder(form.ExeDir, form.TempDir));
  EXPECT_TRUE(VideoCacheIndex().Empty());
}

}  // namespace
}  // namespace hlxk
