// The program-wide switches: their start values come back with one call and
// the paper's input group alone resets with ResetProgramInput.
#include <gtest/gtest.h>

#include "foundation/program_switches.h"
#include "platform/gbk.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The switches are shared by the whole program, so a value set in one test would reach the next
// unless it is put back; the tests therefore run on a fixture derived from SwitchesReset.
class ProgramSwitches : public fakes::SwitchesReset {};

// Every group away from its start values.
void ChangeEverything() {
  // A check after the reset proves something only if the value set here differs from the start
  // value, as with LastPenWidth 7 against 1 or GroupCounter 9 against 1. A new switch needs a line
  // here and one in the reset test.
  EdgeSmoothing = false;
  VertexGripRadius = 2;
  StretchMode = DebugOn = true;
  LastPenWidth = 7;
  LastLightPer = LastLightValue = 50;
  DrawnPoints = {1, 2, 3, 4};
  VideoCreationMode = true;
  WaitTeacherEnd = true;
  PointTaking = 5;
  HideSelectedGroups = PagePlaybackRunning = true;
  GroupCounter = 9;
  TracingZoom = 3;
  ProgramWorkFolder = MaterialStageFolder = UserResourceFolder = "D:\\x";
  // With an entry added there is a list to drop, which gives the later check for a null
  // TutorialMaterialList() its meaning.
  TutorialMaterials().Add("G");
  TutorialRecording = LessonMode = true;
  TutorialFrameNumber = 8;
  TutorialCaptionColour = 0;
  // A lambda that does nothing still counts as a set callback, so testing it as false afterwards
  // shows that it was cleared.
  TutorialPointerImages = [](bool) {};
  TutorialBlinkPhase = false;
  VideoCacheFolder = ProgramFolderPath = DebugText = MissingFilesText = "y";
  LastMaterialGroupCount = 3;
}

TEST_F(ProgramSwitches, ResetGivesEveryGroupItsStartValues) {
  ChangeEverything();
  ResetProgramSwitches();

  EXPECT_TRUE(EdgeSmoothing);
  EXPECT_EQ(VertexGripRadius, 6);
  EXPECT_FALSE(StretchMode || DebugOn);
  EXPECT_EQ(LastPenWidth, 1);
  EXPECT_EQ(LastLightPer, -1);
  EXPECT_EQ(LastLightValue, -1);
  EXPECT_EQ(DrawnPoints.last_x, -100);
  EXPECT_FALSE(VideoCreationMode);
  EXPECT_FALSE(WaitTeacherEnd);
  EXPECT_EQ(PointTaking, 0);
  EXPECT_FALSE(HideSelectedGroups || PagePlaybackRunning);
  EXPECT_EQ(GroupCounter, 1);
  EXPECT_EQ(TracingZoom, 0);
  EXPECT_TRUE(ProgramWorkFolder.empty() && MaterialStageFolder.empty());
  EXPECT_EQ(UserResourceFolder, "C:\\hlxk\\"_gbk + "我的资源"_gbk);
  EXPECT_EQ(TutorialMaterialList(), nullptr);
  EXPECT_FALSE(TutorialRecording || LessonMode);
  EXPECT_EQ(TutorialFrameNumber, 1);
  EXPECT_EQ(TutorialCaptionColour, kTutorialCaptionColourDefault);
  EXPECT_FALSE(TutorialPointerImages);
  EXPECT_TRUE(TutorialBlinkPhase);
  EXPECT_EQ(VideoCacheFolder, "C:\\hlxk\\temp\\tmpmp4");
  EXPECT_EQ(ProgramFolderPath, "C:\\hlxk");
  EXPECT_TRUE(DebugText.empty() && MissingFilesText.empty());
  EXPECT_EQ(LastMaterialGroupCount, 0);
}

TEST_F(ProgramSwitches, ProgramInputResetsThePapersInputAndTheStretchToolOnly) {
  SwallowNextClick = StretchMode = true;
  CanvasMode = 100;
  PointTaking = 4;
  // This flag and the pen width below are the counter-check: they must keep true and 3, while the
  // switches set above them return to their start values.
  VideoCreationMode = true;
  LastPenWidth = 3;
  ResetProgramInput();
  EXPECT_FALSE(SwallowNextClick || StretchMode);
  EXPECT_EQ(CanvasMode, 0);
  EXPECT_EQ(PointTaking, 0);
  EXPECT_TRUE(VideoCreationMode);
  EXPECT_EQ(LastPenWidth, 3);
}

TEST_F(ProgramSwitches, MainWindowStartLeavesTheWorkspaceFlag) {
  VideoCreationMode = StretchMode = true;
  LastPenWidth = 4;
  InitProgramState(true);
  // Here the flag survives, whereas ResetProgramSwitches sets it to false; the pen width goes back
  // to 1 in both.
  EXPECT_TRUE(VideoCreationMode);
  EXPECT_FALSE(StretchMode);
  EXPECT_EQ(LastPenWidth, 1);
  EXPECT_TRUE(DebugOn);
}

}  // namespace
}  // namespace hlxk
