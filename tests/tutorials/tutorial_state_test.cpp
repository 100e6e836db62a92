// The open tutorial's materials and the recording set-up of the player.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "support/program_switches_reset.h"
#include "tutorials/tutorial_state.h"
#include "support/scoped_home.h"

namespace hlxk {
namespace {

// These tests drive the state a tutorial leaves in program-wide variables: the material list, the
// work folder and the recording settings. Opening a tutorial fills the list that material lookups
// read first. Beginning a recording resets the frame and caption variables and empties the frame
// folder, and ending it drops the pointer callback. TearDown ends a recording in every case, so a
// test that stops early leaves none running for the next.
class TutorialState : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.Valid());
  }
  void TearDown() override {
    EndTutorialRecording();
  }
  testing_support::ScopedHome home_;
  fakes::ScopedSwitchesReset switches_;
};

TEST_F(TutorialState, OpeningATutorialFillsItsMaterialList) {
  EXPECT_EQ(TutorialMaterialList(), nullptr);
  TutorialOpened("", "D:\\lessons");
  EXPECT_EQ(TutorialMaterialList(), nullptr);  // no materials: no list
  EXPECT_EQ(ProgramWorkFolder, "D:\\lessons");

  const AnsiString blocks = "____HL_Block=船\r\nG\r\nGEnd\r\n____HL_BlockEnd\r\n"_gbk;
  // The materials travel as one escaped text. The list must give back exactly the original lines,
  // so opening undoes what EscapeBreaks78 did.
  TutorialOpened(EscapeBreaks78(blocks), "C:\\hlxk\\teach");
  ASSERT_NE(TutorialMaterialList(), nullptr);
  EXPECT_EQ(TutorialMaterialList()->Text(), blocks);
  EXPECT_EQ(ProgramWorkFolder, "C:\\hlxk\\teach");
  EXPECT_EQ(FindMaterialBlock(*TutorialMaterialList(), "船"_gbk), "G\r\nGEnd\r\n");

  // The next tutorial with materials replaces them; one without keeps them.
  TutorialOpened(EscapeBreaks78("____HL_Block=车\r\n____HL_BlockEnd\r\n"_gbk), "x");
  // The list before had four lines and this text has two, so 2 proves a replacement, where
  // appending would give 6.
  EXPECT_EQ(TutorialMaterialList()->Count(), 2);
  TutorialOpened("", "y");
  EXPECT_EQ(TutorialMaterialList()->Count(), 2);
}

// The open tutorial's material list comes before the user's and the program
// folder's material files.
TEST_F(TutorialState, ItsMaterialListComesBeforeTheFolders) {
  const AnsiString root = platform::ProgramFolderModelPath();
  UserResourceFolder = root + "\\" + "我的资源"_gbk;
  ProgramWorkFolder = root + "\\prog";
  // The file is opened without text mode, so each \r\n reaches the disk unchanged. A failed ASSERT
  // leaves only this lambda, not the test.
  const auto write = [](const AnsiString& path, const AnsiString& text) {
    ASSERT_TRUE(platform::ForceDirectories(platform::ExtractFileDir(path)));
    QFile f(platform::ModelToQPath(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
  };
  // The three sources differ in GName (u, p and t), so the text returned tells which one was used.
  const AnsiString user_text = "____log=素材\r\n____HL_Block=猫\r\nG\r\nGName=u\r\nGEnd\r\n____HL_BlockEnd\r\n"_gbk;
  write(platform::JoinPath(UserResourceFolder, "猫.sc"_gbk), user_text);
  write(platform::JoinPath(ProgramWorkFolder, "猫.sc"_gbk), "G\r\nGName=p\r\nGEnd\r\n");
  // A material file is returned whole, with its log and block lines, while the tutorial's list
  // below gives only the lines inside the block.
  EXPECT_EQ(GetMaterialText("猫"_gbk), user_text);

  TutorialOpened(EscapeBreaks78("____HL_Block=猫\r\nG\r\nGName=t\r\nGEnd\r\n____HL_BlockEnd\r\n"_gbk),
                 ProgramWorkFolder);
  EXPECT_EQ(GetMaterialText("猫"_gbk), "G\r\nGName=t\r\nGEnd\r\n");
}

TEST_F(TutorialState, BeginRecordingPreparesAnEmptyFrameFolder) {
  // The extension is dropped, then each colon, backslash and dot becomes an underscore, so
  // "D:\课.程\第一课.hlt" gives the single folder name "D__课_程_第一课".
  EXPECT_EQ(TutorialFrameFolderFor("C:\\hlxk\\temp", "D:\\课.程\\第一课.hlt"_gbk),
            "C:\\hlxk\\temp\\D__课_程_第一课\\CaptureScreen\\bmp"_gbk);
  const AnsiString folder = TutorialFrameFolderFor("C:\\hlxk\\temp", "第一课.hlt"_gbk);
  ASSERT_TRUE(platform::ForceDirectories(folder));
  {
    QFile old(platform::ModelToQPath(folder + "\\00001.bmp"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  }
  // These values differ from the ones expected after the start, so a reset that is left out shows.
  TutorialFrameNumber = 9;
  TutorialCaption = "old";
  TutorialBlinkPhase = false;
  int switched = 0;
  ASSERT_TRUE(BeginTutorialRecording("C:\\hlxk\\temp", "第一课.hlt"_gbk, 100,
                                     [&](bool) { ++switched; }));
  EXPECT_TRUE(TutorialRecording);
  EXPECT_EQ(TutorialFrameFolder, folder);
  EXPECT_TRUE(QDir(platform::ModelToQPath(folder)).isEmpty());
  EXPECT_EQ(TutorialFrameNumber, 1);
  EXPECT_EQ(TutorialFrameInterval, 100);
  EXPECT_EQ(TutorialCaption, "");
  EXPECT_EQ(TutorialCaptionSize, 40);
  EXPECT_TRUE(TutorialBlinkPhase);
  EXPECT_EQ(TutorialCaptionColour, 0xFF0000);  // pure blue
  EXPECT_EQ(TutorialShadowColour, 0xFFFFFF);
  ASSERT_TRUE(TutorialPointerImages);
  TutorialPointerImages(true);
  // One call here gives 1, so beginning the recording stored the callback without calling it.
  EXPECT_EQ(switched, 1);

  EndTutorialRecording();
  EXPECT_FALSE(TutorialRecording);
  // The callback holds a reference to the local counter, so it must not outlive this test.
  EXPECT_FALSE(TutorialPointerImages);
}

}  // namespace
}  // namespace hlxk
