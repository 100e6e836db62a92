// The motion chooser: the built-in actions and expressions, playing them on
// a person, the factors, reading track and expression files (damaged ones
// refused with nothing changed), the frames as groups and the two saves.
#include <gtest/gtest.h>

#include "chartools/motion_chooser.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "foundation/model_temp_folder.h"
#include "foundation/work_files.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Gives each test a chooser prepared with the standard body at angle 0 on a 400 x 300 paper. The
// name lists are asserted in SetUp, since a fatal failure there keeps the test body from running,
// and the tests pick entry 0 without checking.
class MotionChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(chooser.ActionNames().empty());
    ASSERT_FALSE(chooser.ExpressionNames().empty());
    chooser.Prepare(StandardBodyForAngle(0), {}, 400, 300);
  }
  // Every frame played, as the timer would.
  int PlayAll() {
    // Counts the ticks that showed a frame; the last one, which returns false, is not counted, so
    // the result equals the frame count. Use it only with repeat off: a repeating chooser goes on
    // returning true and the loop would not end.
    int shown = 0;
    while (chooser.Tick()) ++shown;
    return shown;
  }
  TMotionChooser chooser;
};

TEST_F(MotionChooserTest, StandardActionPlaysAndGivesOneGroupPerFrame) {
  EXPECT_EQ(chooser.CaptionLine, "提示：以标准直立人为基础"_gbk);
  EXPECT_EQ(chooser.SelectedActionName(), "");
  ASSERT_TRUE(chooser.PlayStandardAction());  // the first when none is chosen
  EXPECT_EQ(chooser.SelectedAction, 0);
  EXPECT_EQ(chooser.CaptionLine, chooser.ActionNames()[0]);
  const int frames = chooser.Player().FrameCount();
  ASSERT_GT(frames, 1);
  EXPECT_EQ(PlayAll(), frames);
  EXPECT_EQ(chooser.Player().BuiltTracks.Count(), frames);
  chooser.SetRepeat(true);
  // Turning repeat on after the action has run out starts it again from frame 0.
  EXPECT_EQ(chooser.NextFrame(), 0);
  for (int i = 0; i < frames + 3; ++i) EXPECT_TRUE(chooser.Tick());  // wraps round
  TStringList groups;
  chooser.FrameGroups("人_1"_gbk, groups);
  TStringList split;
  // The groups are joined to one text and split again, which shows that each frame's group is
  // complete enough to be told from the next.
  SplitMaterialGroups(groups.Text(), split);
  EXPECT_EQ(split.Count(), frames);
}

TEST_F(MotionChooserTest, FactorsAndBarHints) {
  for (int i = 0; i < 4; ++i) chooser.ChangeFatness(-1);
  EXPECT_DOUBLE_EQ(chooser.Player().PartScale, 0.8);
  // The hint shows the factor with two decimals, and the shoulder bar leaves the hip factor alone.
  EXPECT_EQ(chooser.SetShoulderBar(80), "肩宽调节1.50"_gbk);
  EXPECT_DOUBLE_EQ(chooser.Player().ShoulderFactor, 1.5);
  EXPECT_DOUBLE_EQ(chooser.Player().HipFactor, 1.0);
  // The factor is set directly, so one step is enough to land on 2.0 here and on 0.02 below.
  chooser.ZoomFactor = 1.9;
  chooser.ChangeZoom(true);
  EXPECT_DOUBLE_EQ(chooser.ZoomFactor, 2.0);
  chooser.ZoomFactor = 0.022;
  chooser.ChangeZoom(false);
  EXPECT_DOUBLE_EQ(chooser.ZoomFactor, 0.02);
}

TEST_F(MotionChooserTest, TrackFilesWithAndWithoutNameAndDamagedOnes) {
  ASSERT_TRUE(chooser.ClickAction(0));
  // A copy, not a reference: the reads below replace the player's frames, while these lines are
  // still needed as input and for their count.
  const TStringList standard = chooser.Player().Frames;
  const AnsiString track = "name=跳\r\n"_gbk + standard[0] + "\r\n" + standard[1] + "\r\n\r\n";
  EXPECT_EQ(chooser.ReadTrackText(track, "c:\\a.trk"), "");
  EXPECT_TRUE(chooser.FileTrack);
  EXPECT_EQ(chooser.Player().Frames.Count(), 2);
  EXPECT_EQ(chooser.CaptionLine, "c:\\a.trk");
  // With the marker set 瘦一点 replays the file's track.
  chooser.ChangeFatness(-1);
  // Still the file's two frames: a replay of the standard action would have brought back its full
  // count.
  EXPECT_EQ(chooser.Player().Frames.Count(), 2);
  // Without a name= line the marker stays off: the standard action returns.
  chooser.ClickAction(0);
  EXPECT_EQ(chooser.ReadTrackText(standard[0] + "\r\n", "b.trk"), "");
  EXPECT_FALSE(chooser.FileTrack);
  chooser.ChangeFatness(1);
  EXPECT_EQ(chooser.Player().Frames.Count(), standard.Count());
  // Damaged: binary bytes, or no frame line at all; nothing changes.
  for (const std::string& bad : {std::string("\x89PNG\r\n\x1a\n\0\0", 10), std::string("name=x\r\nfoo=1\r\n")}) {
    // The first text is not a track at all; the second has a name, but foo= is no frame line, so a
    // name alone does not make a track valid.
    const AnsiString why = chooser.ReadTrackText(bad, "d.trk");
    EXPECT_NE(why.find("动作文件已损坏"_gbk), AnsiString::npos);
    EXPECT_EQ(chooser.Player().Frames.Count(), standard.Count());
  }
  EXPECT_NE(chooser.ReadExpressionText("garbage"), "");
  EXPECT_EQ(chooser.ReadExpressionText("name=e\r\nface=Eye:1;\r\nface=Mouth:2;\r\n"), "");
  // Only the key goes: "face=Eye:1;" is kept as "Eye:1;", in the order of the file.
  EXPECT_EQ(chooser.Player().Expressions.Lines(), (std::vector<AnsiString>{"Eye:1;", "Mouth:2;"}))
      << "the descriptors, so that the first item of each is not lost";
  ASSERT_TRUE(chooser.ClickExpression(0));
  ASSERT_GT(chooser.Player().Expressions.Count(), 0);
  for (const AnsiString& face : chooser.Player().Expressions) EXPECT_EQ(face.find('='), AnsiString::npos) << face;
}

TEST_F(MotionChooserTest, SavesMaterialAndTrackOrSaysWhyNot) {
  testing_support::ModelTempFolder folder;
  ASSERT_TRUE(folder.Valid());
  const AnsiString material = folder.Model("跳.sc"_gbk);
  const AnsiString track = folder.Model("跳.trk"_gbk);
  // Asked before an action is chosen, the save answers with the reason and must not leave an empty
  // file behind.
  EXPECT_EQ(chooser.SaveMaterial(material), "未选动作"_gbk);
  EXPECT_FALSE(platform::FileExists(material));
  ASSERT_TRUE(chooser.ClickAction(0));
  PlayAll();
  EXPECT_EQ(chooser.SaveMaterial(material), "");
  TStringList groups;
  SplitMaterialGroups(ReadTextFile(material), groups);
  EXPECT_EQ(groups.Count(), chooser.Player().FrameCount());
  EXPECT_EQ(chooser.SaveTrack(track), "");
  // A second chooser has none of the first one's frames, so what it holds after reading can only
  // come from the saved file.
  TMotionChooser again;
  again.Prepare(StandardBodyForAngle(0), {}, 400, 300);
  EXPECT_EQ(again.ReadTrackFile(track), "");
  EXPECT_EQ(again.Player().Frames.Count(), chooser.Player().FrameCount());
  // Reading a path that does not exist gives a message here, where the browser's Choose stays
  // silent.
  EXPECT_NE(again.ReadTrackFile(track + ".missing"), "");
}

}  // namespace
}  // namespace hlxk
